/*
 * Shows the discount groups in a dialog, either with the customer discounts of a project or with
 * the purchase discounts of the settings file, and lets the user edit them. Modus, and for
 * customer discounts Kopf, must be set before showing, because the cells are filled on each show.
 * Three grids run side by side with one row per group, and their rows are kept in step. Edits stay
 * in the cells: nothing is written back here, and the opener can tell from Akzeptiert whether they
 * count.
 */
#include "pricetool/main/conditions_dialog.h"

#include "pricetool/main/dialog_windows.h"
#include "pricetool/main/discount_groups.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/msg_dlg.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/settings_file.h"

#include "platform/rtl/sysutils.h"
#include "platform/win/inifile.h"

namespace tarifo {

namespace {

constexpr std::size_t kRabattLaenge = 6; // of a purchase discount in [WG]

// Marks a cell that is no number until it is corrected.
constexpr const char* kKeineZahl = "###";

// LzProzent is compared with this text as a string, so a change of the format would also change
// how the check box is set.
std::string NullBetrag() {
    return rtl::Format("%3.2f", {0.0});
}

// An empty or "0" discount shows as the zero amount.
std::string Betrag(const std::string& text) {
    return text.empty() || text == "0" ? NullBetrag() : text;
}

// Creates a two-column grid with one heading row. The form is its owner and frees it. The grid has
// no scroll bars, so HoeheSetzen must make it tall enough for all rows.
vcl::TStringGrid* Gitter(vcl::TForm* form, const char* name, int left, int breite) {
    auto* g = new vcl::TStringGrid(form);
    g->SetName(name);
    g->SetParent(form);
    g->SetBounds(left, 8, breite, 400);
    g->SetColCount(2);
    g->SetFixedRows(1);
    g->SetScrollBars(vcl::ssNone);
    // Rows of the window's small font: all groups fit on a screen of 768 lines.
    g->SetDefaultRowHeight(18);
    return g;
}

} // namespace

TForm6::TForm6(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Form6");
    SetCaption(Key("#form6:Konditionen#"));
    SetBorderStyle(vcl::bsDialog);
    SetPosition(vcl::poScreenCenter);
    SetClientWidth(420);
    SetClientHeight(560);
    SetKeyPreview(true);

    StringGrid1 = Gitter(this, "StringGrid1", 8, 260);
    StringGrid1->SetColWidths(0, 180);
    StringGrid1->SetColWidths(1, 80);
    StringGrid1->SetOptions(StringGrid1->Options().Include(vcl::goRowSelect));
    StringGrid1->OnClick = [this](vcl::TObject*) { Row_1_Synchronize(); };

    // Both columns whole, with their grid lines and the border ("TZ %" was cut).
    StringGrid2 = Gitter(this, "StringGrid2", 272, 130);
    StringGrid2->SetColWidths(0, 60);
    StringGrid2->SetColWidths(1, 60);
    StringGrid2->SetOptions(StringGrid2->Options().Include(vcl::goEditing));
    StringGrid2->OnClick = [this](vcl::TObject*) { RowSynchronize(); };
    StringGrid2->OnExit = [this](vcl::TObject*) { RowSynchronize(); };

    // Hidden, yet filled for customer discounts with each group's number and article group, beside
    // the row they belong to.
    StringGrid3 = Gitter(this, "StringGrid3", 406, 10);
    StringGrid3->Hide();
    StringGrid3->OnClick = [this](vcl::TObject*) { RowSynchronize(); };
    StringGrid3->OnExit = [this](vcl::TObject*) { RowSynchronize(); };

    CheckBox1 = new vcl::TCheckBox(this);
    CheckBox1->SetName("CheckBox1");
    CheckBox1->SetParent(this);
    CheckBox1->SetBounds(8, 490, 400, 20);
    CheckBox1->SetCaption(Key("#form6.check:LZ in Einzelpreisen enthalten (kein LZ ausdrucken)#"));

    const auto knopf = [this](const char* name, const char* key, int left) {
        auto* b = new vcl::TButton(this);
        b->SetName(name);
        b->SetParent(this);
        b->SetBounds(left, 520, 90, 28);
        b->SetCaption(Key(key));
        return b;
    };
    Button1 = knopf("Button1", "#form10.button:&Ok#", 110);
    Button1->SetDefault(true);
    Button1->OnClick = [this](vcl::TObject*) { WeiterClick(); };
    Button2 = knopf("Button2", "#form10.button:A&bbruch#", 220);
    Button2->SetCancel(true);
    Button2->OnClick = [this](vcl::TObject*) { AbbruchClick(); };

    OnShow = [this](vcl::TObject*) { FormShow(); };
    // The close box takes the cells over as OK does, once they hold numbers.
    OnCloseQuery = [this](vcl::TObject*, bool& CanClose) { CanClose = abbruch_ || RowSynchronize(true); };
    OnClose = [this](vcl::TObject*, vcl::TCloseAction&) {
        if (!abbruch_) Akzeptiert = true;
    };
    // One row more than there are groups, for the headings.
    ZeilenSetzen(kGruppenSichtbar + 1);
}

void TForm6::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

void TForm6::ZeilenSetzen(int zeilen) {
    for (vcl::TStringGrid* g : {StringGrid1, StringGrid2, StringGrid3})
        g->SetRowCount(zeilen);
}

// Sizes the grids by their row count, each row taking one pixel more for its grid line. With 20
// rows of 18 pixels the height is 20 * 19 + 3 = 383; from top 8 the grids end at 391, the check
// box goes to 399, the buttons to 427 and the client height is 463.
void TForm6::HoeheSetzen() {
    const int hoehe = StringGrid1->RowCount() * (StringGrid1->DefaultRowHeight() + 1) + 3;
    for (vcl::TStringGrid* g : {StringGrid1, StringGrid2, StringGrid3}) {
        g->SetRowCount(StringGrid1->RowCount());
        g->SetHeight(hoehe);
    }
    // The check box and the buttons stay below the grids, whose height follows the groups.
    const int unten = StringGrid1->Top() + hoehe;
    CheckBox1->SetTop(unten + 8);
    Button1->SetTop(unten + 36);
    Button2->SetTop(unten + 36);
    SetClientHeight(unten + 72);
}

// Resets both result flags and refills the cells, so edits from an earlier, cancelled showing
// don't come back.
void TForm6::FormShow() {
    Akzeptiert = false;
    abbruch_ = false;
    HoeheSetzen();
    StringGrid1->SetCells(0, 0, "System");
    StringGrid1->SetCells(1, 0, "Warengruppe");
    StringGrid2->SetCells(0, 0, "Rabatt %");
    StringGrid2->SetCells(1, 0, "TZ %");
    StringGrid3->SetCells(0, 0, "Num");
    StringGrid3->SetCells(1, 0, "AGR");
    // One read of the settings file for all groups.
    const win::TMemIniFile ini(Modus == kEinkaufsKonditionen ? Einstellungsdatei : std::string());
    for (int r = 1; r <= GruppenAnzahl(); ++r) {
        // Grid rows and the section record's discounts count from 1, the group tables from 0.
        const auto i = static_cast<std::size_t>(r - 1);
        StringGrid1->SetCells(0, r, Key(kRabattGruppenNamen[i]));
        StringGrid1->SetCells(1, r, std::string(kRabattGruppenCodes[i]));
        if (Modus == kKundenKonditionen) {
            // Without a section record the groups show the zero amount.
            StringGrid2->SetCells(0, r, Betrag(Kopf ? Kopf->Rabatt.at(r) : std::string()));
            StringGrid2->SetCells(1, r, Betrag(Kopf ? Kopf->TZ.at(r) : std::string()));
            StringGrid3->SetCells(0, r, rtl::IntToStr(r));
            StringGrid3->SetCells(1, r, std::string(kArtikelgruppen[i]));
        } else {
            const std::string wert = ini.ReadString(kSektionWG, "W" + rtl::IntToStr(r), "");
            StringGrid2->SetCells(0, r, Betrag(wert.substr(0, kRabattLaenge)));
        }
    }
    // The box is ticked when the section's LzProzent is exactly the zero amount.
    if (Modus == kKundenKonditionen) CheckBox1->SetChecked(Kopf && Kopf->LzProzent == NullBetrag());
    StringGrid2->SetRow(1);
    StringGrid2->SetCol(0);
    SetActiveControl(Button1);
}

// Return inside the discount grid ends the cell's editing and moves one row down, instead of
// pressing the default button. On the last row it checks the cells. Other keys, and Return with a
// modifier, take the normal way.
bool TForm6::DialogKey(std::uint16_t key, vcl::TShiftState shift) {
    vcl::TWinControl* aktiv = ActiveControl();
    // While a cell is edited the focus is on the editor, a child of the grid, so the parent is
    // tested as well.
    const bool imGitter = aktiv && (aktiv == StringGrid2 || aktiv->Parent() == StringGrid2);
    if (key != vcl::VK_RETURN || !shift.Empty() || !imGitter) return vcl::TForm::DialogKey(key, shift);
    StringGrid2->SetEditorMode(false);
    if (StringGrid2->Row() + 1 < StringGrid2->RowCount()) StringGrid2->SetRow(StringGrid2->Row() + 1);
    else RowSynchronize();
    if (StringGrid2->CanFocus()) StringGrid2->SetFocus();
    return true;
}

// Brings the group grid to the discount grid's row, then checks every discount cell, first column
// first, and rewrites each number with two decimals. It stops at the first cell that is no number,
// marks it, selects its row and returns false; cells before it are already rewritten.
bool TForm6::RowSynchronize(bool endgueltig) {
    // Selecting rows here clicks the grids again.
    if (abgleich_) return true;
    abgleich_ = true;
    // Clears the flag on every return; if it stayed set, later calls would report success without
    // checking anything.
    struct Ende {
        bool& flag;
        ~Ende() { flag = false; }
    } ende{abgleich_};
    // Row 0 holds the headings and is never passed on.
    if (StringGrid2->Row() >= 1) StringGrid1->SetRow(StringGrid2->Row());
    for (int spalte = 0; spalte <= 1; ++spalte)
        for (int r = 1; r <= GruppenAnzahl(); ++r) {
            const std::string text = StringGrid2->Cells(spalte, r);
            // An empty cell is allowed. A marked cell is passed over in ordinary moves, so the
            // message doesn't return with each click, but with endgueltig it fails the conversion
            // below and blocks closing.
            if (text.empty() || (text == kKeineZahl && !endgueltig)) continue;
            double zahl = 0;
            if (!rtl::TryStrToFloat(text, zahl)) {
                StringGrid2->SetRow(r);
                StringGrid1->SetRow(r);
                StringGrid2->SetCells(spalte, r, kKeineZahl);
                MsgDlgAnzeigen(Form1 ? Form1->msgKeineZahl
                                     : Uebersetzt("#unit1.InitMsg:Keine gültige Zahl:#"),
                               vcl::mtInformation, mbOk, 0);
                return false;
            }
            StringGrid2->SetCells(spalte, r, rtl::Format("%2.2f", {zahl}));
        }
    return true;
}

// The opposite direction: a click on a group selects its discount row and moves the focus there
// for typing. The flag keeps the two grids from calling each other in turn.
void TForm6::Row_1_Synchronize() {
    if (abgleich_) return;
    StringGrid2->SetRow(StringGrid1->Row());
    if (StringGrid2->CanFocus()) StringGrid2->SetFocus();
}

void TForm6::WeiterClick() {
    // A cell that is no number is not taken over: the discounts applied later read them.
    if (!RowSynchronize(true)) return;
    SetModalResult(vcl::mrOk);
}

void TForm6::AbbruchClick() {
    // Must be set before the modal result, because the close query and the close handler read it
    // to skip the check and leave Akzeptiert false.
    abbruch_ = true;
    SetModalResult(vcl::mrCancel);
}

TForm6* Form6() {
    return EigenesFenster<TForm6>("TForm6");
}

} // namespace tarifo
