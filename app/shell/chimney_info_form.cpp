/*
 * Builds the window entirely in code, hidden and without border, and publishes it through the
 * global SchoInfoForm for as long as it lives.
 */
#include "app/shell/chimney_info_form.h"

#include "platform/vcl/stdctrls.h"
#include "ui/framework/design.h"

namespace ofenix {

using namespace vcl;

TSchoInfoForm* SchoInfoForm = nullptr;

TSchoInfoForm::TSchoInfoForm(TComponent* owner) : TForm(owner) {
    SchoInfoForm = this;
    SetVisible(false);
    SetBorderStyle(bsNone);
    SetBorderWidth(1);
    SetBorderIcons({});
    SetFormStyle(fsStayOnTop);
    // Beside the result list: the keyboard stays in the list.
    SetTakesFocus(false);
    SetColor(FarbeInfo);
    P_StandardSchrift(Font(), -1);
    HorzScrollBar().SetVisible(false);
    VertScrollBar().SetVisible(false);

    Memo = new TMemo(this);
    Memo->SetParent(this);
    Memo->SetDoubleBuffered(true);
    Memo->SetReadOnly(true);
    Memo->SetBorderStyle(bsNone);
    Memo->SetParentColor(true);
    Memo->SetParentFont(true);
    Memo->SetBounds(0, 6, 100, 100);

    for (int i = 1; i <= 8; ++i) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetParentColor(true);
        label->SetParentFont(true);
        // Four labels fill one column before the next starts: label 6 gives column 1 and row 1, so
        // it stands at 100, 122.
        const int spalte = (i - 1) / 4;
        const int zeile = (i - 1) % 4;
        label->SetBounds(spalte * 100, 106 + zeile * 16, 100, 16);
        Labels[i] = label;
    }
}

TSchoInfoForm::~TSchoInfoForm() {
    // A window created later has taken over the pointer; destroying the older one must not clear
    // it.
    if (SchoInfoForm == this) SchoInfoForm = nullptr;
}

} // namespace ofenix
