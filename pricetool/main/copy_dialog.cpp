/*
 * Builds the dialog in code and reports the choice through Ziel and Anzahl, which the button
 * handlers set before the modal result ends the dialog. The caller reads them afterwards and has
 * to check Anzahl, because OK also closes the window when no target is ticked.
 */
#include "pricetool/main/copy_dialog.h"

#include "pricetool/main/language_keys.h"
#include "pricetool/main/multi_lang.h"

#include "platform/rtl/sysutils.h"

namespace tarifo {

TForm14::TForm14(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Form14");
    SetCaption(Key("#form14:Abschnitt kopieren#"));
    SetBorderStyle(vcl::bsDialog);
    SetPosition(vcl::poScreenCenter);
    SetClientWidth(360);
    SetClientHeight(330);
    Label1 = new vcl::TLabel(this);
    Label1->SetName("Label1");
    Label1->SetParent(this);
    Label1->SetBounds(12, 10, 336, 16);
    // The loop value is both the section number and the index into Ziele. Rows are 26 pixels
    // apart: target 2 sits at 34, target 10 at 34 + 8 * 26 = 242, above the buttons at 290.
    for (long t = 2; t <= 10; ++t) {
        auto* r = new vcl::TRadioButton(this);
        r->SetName("RadioButton" + rtl::IntToStr(t));
        r->SetParent(this);
        r->SetBounds(24, 34 + static_cast<int>(t - 2) * 26, 320, 22);
        Ziele[t] = r;
    }
    OkButton = new vcl::TButton(this);
    OkButton->SetName("OkButton");
    OkButton->SetParent(this);
    OkButton->SetBounds(96, 290, 80, 26);
    OkButton->SetCaption(Key("#form10.button:&Ok#"));
    OkButton->SetDefault(true);
    OkButton->OnClick = [this](vcl::TObject*) {
        // Cleared first, so an earlier choice does not survive an OK without a ticked target.
        Ziel = 0;
        Anzahl = 0;
        for (long t = 2; t <= 10; ++t)
            if (Ziele[t]->Checked()) {
                Ziel = static_cast<int>(t);
                ++Anzahl;
            }
        SetModalResult(vcl::mrOk);
    };
    AbbruchButton = new vcl::TButton(this);
    AbbruchButton->SetName("AbbruchButton");
    AbbruchButton->SetParent(this);
    AbbruchButton->SetBounds(188, 290, 80, 26);
    AbbruchButton->SetCaption(Key("#form10.button:A&bbruch#"));
    AbbruchButton->SetCancel(true);
    AbbruchButton->OnClick = [this](vcl::TObject*) {
        Ziel = 0;
        Anzahl = 0;
        SetModalResult(vcl::mrCancel);
    };
}

void TForm14::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

} // namespace tarifo
