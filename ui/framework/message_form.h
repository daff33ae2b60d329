// The message window: the one window that shows numbered messages, modal for questions and
// confirmations, not modal for notices that close by themselves. Its 100 ms timer closes a
// notice after its tick limit and shows messages that were prepared while none could be
// shown.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/framework/base_form.h"

#include <cstdint>

namespace ofenix {

struct TMeldLayout;

class TMeldLabel : public vcl::TLabel {
  public:
    using vcl::TLabel::TLabel;
};

// The left button: OK or yes.
class TMeldOKButton : public vcl::TButton {
  public:
    using vcl::TButton::TButton;
    void Click() override;
    void KeyDown(std::uint16_t& key, vcl::TShiftState shift) override;
};

// The right button: no; Esc clicks it.
class TMeldCancelButton : public vcl::TButton {
  public:
    using vcl::TButton::TButton;
    void Click() override;
    void KeyDown(std::uint16_t& key, vcl::TShiftState shift) override;
};

class TMeldTimer : public vcl::TTimer {
  public:
    using vcl::TTimer::TTimer;
};

class TMeldForm : public TzqForm {
  public:
    explicit TMeldForm(vcl::TComponent* owner);

    void Ausrichten() override;
    void Activate() override;
    void DoClose(vcl::TCloseAction& action) override;
    // Every 100 ms.
    void MeldTimerEreignis(vcl::TObject* sender);

    vcl::TImage* Bild = nullptr;
    TMeldLabel* TitelLabel = nullptr;
    TMeldLabel* TextLabel = nullptr;
    TMeldOKButton* LinkerKnopf = nullptr;
    TMeldCancelButton* RechterKnopf = nullptr;
    TMeldTimer* Timer = nullptr;
};

// The window's counting: ticks since the notice was activated, the tick limit, whether it
// counts towards closing, and whether closing the window stops a spoken message.
extern std::int32_t MeldTakte;
extern std::int32_t MeldSchliessTakte;
extern bool MeldZaehlen;
extern bool MeldSpracheStoppen;

// The message window of the program, nullptr before it exists.
TMeldForm* f_MeldForm();
// Fills the window from a laid-out message and shows it, modal or not; the answer is true
// for the left button. Without the window, false.
bool f_MeldungImFensterZeigen(const TMeldLayout& layout);
// Makes the message service show its messages in the window (while it exists).
void P_MeldungsFensterInstallieren();

} // namespace ofenix
