// The flat speed button whose hot look follows the mouse: entering one button takes the
// hot look from the button that had it, and the idle check clears it when the mouse left
// without the window system saying so.
#pragma once

#include "platform/vcl/buttons.h"

namespace ofenix {

class TzqSpeedButton : public vcl::TSpeedButton {
  public:
    using vcl::TSpeedButton::TSpeedButton;
    ~TzqSpeedButton() override;
    void CMMouseEnter(vcl::TMessage& message) override;
};

// The button under the mouse, or none.
extern TzqSpeedButton* HeisserKnopf;

// The application's idle handler: clears the hot button when the mouse is no longer over it.
void P_HeissenKnopfPruefen(vcl::TObject* sender, bool& fertig);
// Installs P_HeissenKnopfPruefen as the application's idle handler (once at start-up).
void P_SpeedButtonLeerlaufSetzen();

} // namespace ofenix
