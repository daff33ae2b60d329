/*
 * Sets up the windows that host pages: each constructor sets its window type, passes one row of
 * pool sizes to a shared set-up and then adjusts scrolling, border icons, colour or width. The
 * shared step has to come first, since it writes defaults that later lines replace. It also lists
 * the lower window types that close a higher one, which makes the numeric order of the types a
 * rule of the program. The two result windows can be closed together from here.
 */
#include "ui/framework/page_windows.h"

#include "ui/framework/design.h"

namespace ofenix {

using namespace vcl;

namespace {

// The constructors fill these by position, so the order must not change: {1, 10, 10, 70, 5, 4, 66,
// 0} asks for 70 texts, 4 buttons, 66 fields and no grid.
struct TPools {
    int spalten, zeilen, rahmen, texte, panels, knoepfe, felder, gitter;
};

// What the eight windows share: pools, the lower window types whose activation
// closes the window, dialog frame, empty caption, window colour and screen font.
void Einrichten(TzqForm& f, std::uint8_t typ, const TPools& p) {
    f.PoolsAnlegen(p.spalten, p.zeilen, p.rahmen, p.texte, p.panels, p.knoepfe, p.felder, p.gitter);
    // The range starts at FormtypE2B and stops before the window's own type, so the element list
    // adds nothing and no window lists itself.
    for (std::uint8_t t = FormtypE2B; t < typ; ++t)
        f.SchliessenBei.Include(t);
    f.SetBorderStyle(bsDialog);
    f.SetBorderWidth(0);
    f.SetCaption("");
    f.Grundfarbe = FarbeFenster;
    f.SetColor(FarbeFenster);
    P_StandardSchrift(f.Font(), -1);
    f.Seite = 0;
}

void SenkrechtRollen(TzqForm& f) {
    f.HorzScrollBar().SetVisible(false);
    TControlScrollBar& v = f.VertScrollBar();
    v.SetVisible(true);
    v.SetStyle(ssRegular);
    v.SetSmooth(true);
    v.SetTracking(true);
    v.SetSize(16);
}

const TBorderIcons MenueUndMaximieren{biSystemMenu, biMaximize};

} // namespace

TE2BForm::TE2BForm(TComponent* owner) : TzqForm(owner) {
    FormtypSetzen(FormtypE2B);
    Einrichten(*this, FormtypE2B, {1, 10, 10, 70, 5, 4, 66, 0});
    SetAutoScroll(true);
    SenkrechtRollen(*this);
    HorzScrollBar().SetSize(16);
    SetBorderIcons({});
    // Replaces the colour the shared set-up gave, so it has to follow that call.
    SetColor(FarbeFensterDunkel);
}

TDat0Form::TDat0Form(TComponent* owner) : TzqForm(owner) {
    FormtypSetzen(FormtypDat0);
    // 20 texts, not 10: the room table of page 120 with its air-supply columns places 11
    // headings and units, its caption and the two of the category note.
    Einrichten(*this, FormtypDat0, {1, 10, 10, 20, 10, 10, 90, 0});
    SetAutoScroll(false);
    SenkrechtRollen(*this);
    SetBorderIcons(MenueUndMaximieren);
}

TDat1Form::TDat1Form(TComponent* owner) : TzqForm(owner) {
    FormtypSetzen(FormtypDat1);
    Einrichten(*this, FormtypDat1, {1, 10, 10, 50, 10, 12, 25, 0});
    SetAutoScroll(false);
    HorzScrollBar().SetVisible(false);
    VertScrollBar().SetVisible(false);
    SetBorderIcons(MenueUndMaximieren);
}

bool TDat1Form::CloseQuery() {
    return true;
}

TDat2Form::TDat2Form(TComponent* owner) : TzqForm(owner) {
    FormtypSetzen(FormtypDat2);
    Einrichten(*this, FormtypDat2, {1, 10, 10, 30, 5, 5, 30, 1});
    SetBorderIcons(MenueUndMaximieren);
}

TDat3Form::TDat3Form(TComponent* owner) : TzqForm(owner) {
    FormtypSetzen(FormtypDat3);
    Einrichten(*this, FormtypDat3, {1, 10, 10, 10, 5, 3, 20, 0});
    SetBorderIcons(MenueUndMaximieren);
}

TDat4Form::TDat4Form(TComponent* owner) : TzqForm(owner) {
    FormtypSetzen(FormtypDat4);
    Einrichten(*this, FormtypDat4, {1, 10, 10, 70, 5, 12, 66, 0});
    SetBorderIcons(MenueUndMaximieren);
}

TErg0Form::TErg0Form(TComponent* owner) : TzqForm(owner) {
    FormtypSetzen(FormtypErg0);
    Einrichten(*this, FormtypErg0, {1, 10, 10, 100, 20, 9, 10, 2});
    SetBorderIcons(MenueUndMaximieren);
    SetWidth(SpaltenPixel * ErgebnisBreite);
}

TErg1Form::TErg1Form(TComponent* owner) : TzqForm(owner) {
    FormtypSetzen(FormtypErg1);
    Einrichten(*this, FormtypErg1, {1, 10, 10, 100, 5, 5, 10, 1});
    SetBorderIcons(MenueUndMaximieren);
}

void P_ErgebnisFensterSchliessen() {
    // A window not created yet or already hidden is passed over, so a second call changes nothing.
    for (int typ : {FormtypErg1, FormtypErg0})
        if (TzqForm* ergebnis = f_Formular(typ); ergebnis && ergebnis->Visible()) ergebnis->Close();
}

} // namespace ofenix
