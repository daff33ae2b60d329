/*
 * Holds in one shared pointer which button looks hot: entering a button and the idle handler move
 * it, and the destructor empties it so that neither messages a freed button.
 */
#include "ui/framework/speed_button.h"

#include "platform/vcl/application.h"

namespace ofenix {

TzqSpeedButton* HeisserKnopf = nullptr;

TzqSpeedButton::~TzqSpeedButton() {
    if (HeisserKnopf == this) HeisserKnopf = nullptr;
}

void TzqSpeedButton::CMMouseEnter(vcl::TMessage& message) {
    if (HeisserKnopf && HeisserKnopf != this) HeisserKnopf->Perform(vcl::CM_MOUSELEAVE);
    HeisserKnopf = this;
    vcl::TSpeedButton::CMMouseEnter(message);
}

void P_HeissenKnopfPruefen(vcl::TObject*, bool& fertig) {
    fertig = true;
    if (!HeisserKnopf) return;
    if (vcl::FindDragTarget(vcl::Mouse->CursorPos(), true) != HeisserKnopf) {
        // Clears the pointer first, so code reached through Perform already finds no hot button.
        TzqSpeedButton* knopf = HeisserKnopf;
        HeisserKnopf = nullptr;
        knopf->Perform(vcl::CM_MOUSELEAVE);
    }
}

void P_SpeedButtonLeerlaufSetzen() {
    vcl::Application->OnIdle = P_HeissenKnopfPruefen;
}

} // namespace ofenix
