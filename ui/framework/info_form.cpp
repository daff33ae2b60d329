#include "ui/framework/info_form.h"

#include "ui/framework/design.h"

namespace ofenix {

using namespace vcl;

namespace {

constexpr int SpaltenBreite[InfoSpalten] = {150, 50, 80, 80};
constexpr int ZeilenOben[InfoZeilen] = {10, 34, 52, 70, 88, 106, 124, 142};

} // namespace

TWerzInfoForm* WerzInfoForm = nullptr;

TWerzInfoForm::TWerzInfoForm(TComponent* owner) : TForm(owner) {
    WerzInfoForm = this;
    FormCreate(this);
}

TWerzInfoForm::~TWerzInfoForm() {
    if (WerzInfoForm == this) WerzInfoForm = nullptr;
}

void TWerzInfoForm::FormCreate(TObject*) {
    SetVisible(false);
    SetAutoScroll(false);
    HorzScrollBar().SetVisible(false);
    VertScrollBar().SetVisible(false);
    SetBorderIcons({});
    SetBorderStyle(bsSingle);
    SetBorderWidth(1);
    SetCaption("");
    SetColor(FarbeInfo);
    SetFormStyle(fsStayOnTop);
    P_StandardSchrift(Font(), -1);
    SetDoubleBuffered(true);

    int links = 10;
    for (int s = 0; s < InfoSpalten; ++s) {
        for (int z = 0; z < InfoZeilen; ++z) {
            auto* l = new TLabel(this);
            l->SetParent(this);
            l->SetAutoSize(false);
            l->SetBounds(links, ZeilenOben[z], SpaltenBreite[s], 16);
            l->SetParentColor(true);
            l->SetParentFont(true);
            l->SetCaption("");
            Labels[s * InfoZeilen + z] = l;
        }
        links += SpaltenBreite[s] + 1;
    }
}

} // namespace ofenix
