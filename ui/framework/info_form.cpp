/*
 * Builds a small stay-on-top window with a fixed grid of labels and passes keys pressed in it back
 * to the list field that is current. The constructor enters the window in WerzInfoForm and lays
 * the grid out at its standard widths with empty captions. SpaltenAnpassen measures the captions
 * and places the columns again, so it has to run after captions and visibility are set. Both key
 * paths that leave the window go through ListeZurueck, which moves the focus before the list gets
 * the key.
 */
#include "ui/framework/info_form.h"

#include "ui/framework/design.h"
#include "ui/framework/field_lists.h"
#include "ui/framework/form_services.h"
#include "ui/framework/base_form.h"
#include "ui/framework/value_field.h"

#include <algorithm>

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
    // A window created later takes over the pointer, so only the window it still names may clear
    // it.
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
    // It shows the row the keyboard highlights in the result list, and leaves the keyboard there.
    SetTakesFocus(false);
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
        // One pixel stays free between columns, which puts the standard left edges at 10, 161, 212
        // and 293.
        links += SpaltenBreite[s] + 1;
    }
}

namespace {

// The list the window shows a row of, with the keyboard given back to it.
TzqMultiEditListBox* ListeZurueck() {
    TMV* feld = f_AktuellesFeld();
    // Without a current list field the result is nullptr and the focus stays where it is.
    if (!feld || feld->Feldart() != 'L') return nullptr;
    if (auto* seite = dynamic_cast<TForm*>(feld->Owner()); seite && seite->Visible()) seite->BringToFront();
    FormDienste().FeldFokusNehmen(feld);
    return feld->Liste();
}

} // namespace

void TWerzInfoForm::KeyDown(std::uint16_t& key, TShiftState shift) {
    TForm::KeyDown(key, shift);
    if (key == 0) return;
    if (key == VK_ESCAPE) {
        Hide();
        ListeZurueck();
        key = 0;
        return;
    }
    if (TzqMultiEditListBox* l = ListeZurueck()) {
        l->KeyDown(key, shift);
        // KeyPress below swallows the characters typed in this window, so the list would not get
        // the one for Enter; it is handed over here, unless the list's KeyDown has already used up
        // the key.
        if (key == VK_RETURN) {
            char c = '\r';
            l->KeyPress(c);
        }
    }
    key = 0;
}

void TWerzInfoForm::KeyPress(char& key) {
    TForm::KeyPress(key);
    key = 0;
}

int TWerzInfoForm::SpaltenAnpassen() {
    TCanvas& c = Canvas();
    // The canvas font is borrowed for measuring, since each label may have its own; this copy puts
    // it back at the end.
    const TFont alt = c.Font();
    int links = 10, rechts = links;
    for (int s = 0; s < InfoSpalten; ++s) {
        int breite = SpaltenBreite[s];
        bool sichtbar = false;
        for (int z = 0; z < InfoZeilen; ++z) {
            const TLabel* l = Label(s, z);
            c.Font().Assign(l->Font());
            breite = std::max(breite, c.TextWidth(l->Caption()) + 2);
            sichtbar = sichtbar || l->Visible();
        }
        for (int z = 0; z < InfoZeilen; ++z) Label(s, z)->SetBounds(links, ZeilenOben[z], breite, 16);
        // A column without a visible label still takes up its place but does not widen the window.
        // With standard widths and only the first two columns visible, the right edge is 161 + 50
        // = 211 and the result 221.
        if (sichtbar) rechts = links + breite;
        links += breite + 1;
    }
    c.Font().Assign(alt);
    return rechts + 10;
}

} // namespace ofenix
