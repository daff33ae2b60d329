#include "tools/sizing/forms/message_form.h"

namespace varoauslegung {

using namespace vcl;

Tmsg::Tmsg(TComponent* AOwner) : TForm(AOwner) {
    SetName("msg");
    SetCaption("msg");
    SetFormStyle(fsStayOnTop);
    SetBorderStyle(bsDialog);
    SetBounds(10, 10, 900, 220);
    Font().SetSize(14);
    Font().SetStyle({fsBold});
    msgl = CreateControl<TLabel>(this, "msgl", 16, 16, 860, 120);
    // A fixed box: a word-wrapped label sized to its empty text would wrap every word.
    msgl->SetAutoSize(false);
    msgl->SetWordWrap(true);
    Button1 = CreateControl<TButton>(this, "Button1", 810, 150, 70, 30);
    Button1->SetCaption("OK");
    Button1->OnClick = [this](TObject*) { SetModalResult(mrOk); };
}

void Tmsg::Zeigen(const std::string& text) {
    msgl->SetCaption(text);
    ShowModal();
}

} // namespace varoauslegung
