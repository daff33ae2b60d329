// TProgrammierer, the first-settings window: the choice between the control characters
// and the price generation, which the main window's command then carries out.
#pragma once

#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TProgrammierer : public vcl::TForm {
  public:
    explicit TProgrammierer(vcl::TComponent* AOwner);
    // Translates the window.
    void FormCreate();

    void SteuerzeichenClick();
    void DateienErstellenClick();
    void EndeClick();
    // The caller clears the flags before the window is shown.
    void FlagsLeeren() { Abbruch = Steuerzeichen = PreiseGenerieren = false; }

    bool Abbruch = false;
    bool Steuerzeichen = false;
    bool PreiseGenerieren = false;

    vcl::TButton* Button2 = nullptr; // control characters
    vcl::TButton* Button3 = nullptr; // price generation
    vcl::TButton* EndeButton = nullptr;
};

TProgrammierer* Programmierer();

} // namespace tarifo
