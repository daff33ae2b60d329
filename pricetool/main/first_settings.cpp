/*
 * Builds a modal dialog with three buttons and reports the choice through public flags. Each click
 * sets its own flag and a modal result, which ends the dialog. A click leaves the other two flags
 * as they are, so the caller has to clear them before showing the window and read them after it
 * closes.
 */
#include "pricetool/main/first_settings.h"

#include "pricetool/main/dialog_windows.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/multi_lang.h"

namespace tarifo {

TProgrammierer::TProgrammierer(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Programmierer");
    SetCaption(Key("#prog.caption:Ersteinstellungen#"));
    SetBorderStyle(vcl::bsDialog);
    SetPosition(vcl::poScreenCenter);
    SetClientWidth(300);
    SetClientHeight(150);
    const auto knopf = [this](const char* name, const char* key, int top) {
        auto* b = new vcl::TButton(this);
        b->SetName(name);
        b->SetParent(this);
        b->SetBounds(60, top, 180, 28);
        b->SetCaption(Key(key));
        return b;
    };
    Button2 = knopf("Button2", "#prog:button2:&Steuerzeichen#", 12);
    Button2->OnClick = [this](vcl::TObject*) { SteuerzeichenClick(); };
    Button3 = knopf("Button3", "#prog:button3:&Preise generieren#", 52);
    Button3->OnClick = [this](vcl::TObject*) { DateienErstellenClick(); };
    EndeButton = knopf("EndeButton", "#form10.button:A&bbruch#", 102);
    // The Escape key triggers this button too, so it runs EndeClick and sets Abbruch.
    EndeButton->SetCancel(true);
    EndeButton->OnClick = [this](vcl::TObject*) { EndeClick(); };
}

// The captions set by the constructor are still keys at this point; without a language component
// this does nothing.
void TProgrammierer::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

void TProgrammierer::SteuerzeichenClick() {
    Steuerzeichen = true;
    SetModalResult(vcl::mrOk);
}

void TProgrammierer::DateienErstellenClick() {
    PreiseGenerieren = true;
    SetModalResult(vcl::mrOk);
}

void TProgrammierer::EndeClick() {
    Abbruch = true;
    SetModalResult(vcl::mrCancel);
}

TProgrammierer* Programmierer() {
    return EigenesFenster<TProgrammierer>("TProgrammierer");
}

} // namespace tarifo
