// The helper window of Roriz: created at start and never shown, it carries the routine
// that opens a command window in the stock folder.
#pragma once

#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

#include <string_view>

namespace roriz {

// The command interpreter of this system: Debian's name for the desktop's terminal.
inline constexpr std::string_view KommandoInterpreter = "x-terminal-emulator";

class TToolNeu : public vcl::TForm {
  public:
    explicit TToolNeu(vcl::TComponent* AOwner);

    vcl::TButton* Button1; // "Hallo"

    // Starts the command interpreter in the current folder without waiting; raises
    // ELagerFehler when it cannot be started.
    void MsDosClick();
    void Button1Click();
};

// The one instance, made at start.
extern TToolNeu* ToolNeu;

} // namespace roriz
