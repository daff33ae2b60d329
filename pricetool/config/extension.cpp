/*
 * Prices a one-piece double-walled extension from a table with one column per diameter and one row
 * per length or part. On each showing the window loads the table file into an editable grid; from
 * then on the grid is the source, both for the price and for saving. A calculation gathers the
 * controls into TVerlEingabe, and a free function returns price and offer text. The flag Uebergabe
 * decides whether that result is also handed to the accessories window. The folder must be set
 * before the window is shown, since the table is read then.
 */
#include "pricetool/config/extension.h"

#include "pricetool/config/list_dialog.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/binrec.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

#include <iterator>

using namespace vcl;

namespace tarifo {

namespace {

// Bytes of one column in the file, 4 per row. With the sixteen rows listed below that is 64, so
// column 2, row 9 starts at 2 * 64 + 9 * 4 = 164.
constexpr std::size_t kSatz = kVerlZeilen * 4;

std::string A(const char* utf8) {
    return rtl::FromUtf8(utf8);
}

} // namespace

// The order is the row order of the table file: rows 0 to 8 are lengths, 9 to 15 parts.
// VerlaengerungRechnen addresses the parts by these numbers, so a row can't be moved here alone.
const std::array<const char*, kVerlZeilen>& VerlZeilen() {
    static const std::array<const char*, kVerlZeilen> zeilen = {
        "0,50",       "0,75",           "1,00",      "1,25",        "1,50",           "1,75",
        "2,00",       "2,50",           "3,00",      "Regenhaube",  "Regenhaube FFS", "Reinigung",
        "Abspannring", "Einschub eckig", "Abspannseil", "Abspannrohr"};
    return zeilen;
}

// A file that is too short raises the same error as one that can't be read, so a table is never
// half filled. Bytes beyond the table are ignored.
TVerlTabelle VerlaengerungLesen(const std::string& datei) {
    std::string bytes;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(datei), bytes) || bytes.size() < kSatz * kVerlSpalten)
        throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotFound, datei));
    TVerlTabelle t{};
    for (std::size_t s = 0; s < kVerlSpalten; ++s)
        for (std::size_t z = 0; z < kVerlZeilen; ++z)
            rtl::ReadLE(bytes, s * kSatz + z * 4, t[s][z]);
    return t;
}

// The exact counterpart of VerlaengerungLesen. The whole content is put together in memory first
// and written in one call; a failed write throws, so the caller can't take it for saved.
void VerlaengerungSchreiben(const std::string& datei, const TVerlTabelle& t) {
    std::string bytes(kSatz * kVerlSpalten, '\0');
    for (std::size_t s = 0; s < kVerlSpalten; ++s)
        for (std::size_t z = 0; z < kVerlZeilen; ++z)
            rtl::WriteLE(bytes, s * kSatz + z * 4, t[s][z]);
    if (!rtl::SafeWriteFile(rtl::ResolvePath(datei), bytes)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));
}

// The price is the length's cell plus the cells of the ticked parts plus metres times rate for
// rope and tube. With made-up prices, a length at 100,00, a rain cap at 20,00 and 5,00 m of rope
// at 1,50 give 127,50. The text grows in the same order, one line per item. A column or length
// outside the table throws through at().
TVerlErgebnis VerlaengerungRechnen(const TVerlTabelle& t, const TVerlEingabe& e) {
    const auto& spalte = t.at(static_cast<std::size_t>(e.Spalte));
    const std::string nl = "\r\n";
    TVerlErgebnis r;
    r.Text = e.Titel + nl + A("Einschublänge 250 mm") + nl + "Durchmesser in mm " +
             rtl::IntToStr(kVerlDurchmesser.at(static_cast<std::size_t>(e.Spalte))) + nl + A("Länge in m ") +
             VerlZeilen().at(static_cast<std::size_t>(e.Laenge)) + nl + nl + A("Zuschläge") + nl;
    r.Preis = spalte.at(static_cast<std::size_t>(e.Laenge));
    const struct {
        bool an;
        int zeile;
        const char* text;
    } zuschlaege[] = {{e.Regenhaube, 9, "Regenhaube"},
                      {e.RegenhaubeFFS, 10, "Schlitzhaube"},
                      {e.Reinigung, 11, "RV-Tür"},
                      {e.Abspannring, 12, "Abspannring"},
                      {e.EinschubEckig, 13, "Einschub eckig : xxx x xxx"}};
    for (const auto& z : zuschlaege)
        if (z.an) {
            r.Preis += spalte[static_cast<std::size_t>(z.zeile)];
            r.Text += A(z.text) + nl;
        }
    // Both fields are parsed even when unused, so they must hold a number; the window presets
    // "0,00" for that reason.
    const float seil = static_cast<float>(rtl::StrToFloat(e.Seil));
    const float rohr = static_cast<float>(rtl::StrToFloat(e.Rohr));
    // Zero and negative lengths add neither price nor text. The text repeats the length as typed,
    // not the parsed value.
    if (seil > 0) {
        r.Preis += seil * spalte[14];
        r.Text += "Abspannseil " + e.Seil + " lfm" + nl;
    }
    if (rohr > 0) {
        r.Preis += rohr * spalte[15];
        r.Text += "Abspannrohr " + e.Rohr + " lfm" + nl;
    }
    return r;
}

// Only builds controls and handlers and reads no file, because Ordner is not set until after
// construction.
TForm31::TForm31(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form31");
    SetCaption(SpaeterUebersetzt("#form31:Doppelwandige Verlängerung einteilig#"));
    SetPosition(poScreenCenter);
    // The grid's width plus a margin of 12 on each side.
    SetClientWidth(13 * 60 + 95 + 24);
    SetClientHeight(640);

    Label1 = CreateControl<TLabel>(this, "Label1", 12, 12, 140, 16);
    Label1->SetCaption(SpaeterUebersetzt("#form31.label:Durchmesser in mm#"));
    ComboBox1 = CreateControl<TComboBox>(this, "ComboBox1", 12, 30, 110, 22);
    ComboBox1->SetStyle(csDropDownList);
    // Filled in table order, so the selected index is the table column.
    for (const int d : kVerlDurchmesser)
        ComboBox1->Items().Add(rtl::IntToStr(d));
    Label2 = CreateControl<TLabel>(this, "Label2", 160, 12, 140, 16);
    Label2->SetCaption(SpaeterUebersetzt("#form31.label:Länge in m#"));
    ComboBox2 = CreateControl<TComboBox>(this, "ComboBox2", 160, 30, 110, 22);
    ComboBox2->SetStyle(csDropDownList);
    // Offers only the first kVerlLaengen rows, the lengths; the index is then the table row as
    // well.
    for (int i = 0; i < kVerlLaengen; ++i)
        ComboBox2->Items().Add(VerlZeilen()[static_cast<std::size_t>(i)]);
    const auto box = [this](const char* name, const char* text, int left, int top) {
        TCheckBox* c = CreateControl<TCheckBox>(this, name, left, top, 150, 20);
        c->SetCaption(SpaeterUebersetzt(text));
        return c;
    };
    Regenhaube = box("Regenhaube", "#form31.check:Regenhaube#", 310, 14);
    Regenhaube_FFS = box("Regenhaube_FFS", "#form31.check:Regenhaube FFS#", 310, 38);
    Reinigung = box("Reinigung", "#form31.check:Reinigung#", 470, 14);
    Abspannring = box("Abspannring", "#form31.check:Abspannring#", 470, 38);
    Einschub_eckig = box("Einschub_eckig", "#form31.check:Einschub eckig#", 630, 14);
    Edit1 = CreateControl<TEdit>(this, "Edit1", 12, 70, 70, 22);
    Label3 = CreateControl<TLabel>(this, "Label3", 88, 74, 140, 16);
    Label3->SetCaption(SpaeterUebersetzt("#form31.label:Abspannseil   lfm#"));
    Edit2 = CreateControl<TEdit>(this, "Edit2", 230, 70, 70, 22);
    Label4 = CreateControl<TLabel>(this, "Label4", 306, 74, 140, 16);
    Label4->SetCaption(SpaeterUebersetzt("#form31.label:Abspannrohr  lfm#"));
    Label6 = CreateControl<TLabel>(this, "Label6", 470, 70, 300, 24);
    Label6->Font().SetSize(12);
    Label6->Font().SetStyle({fsBold});

    StringGrid1 = CreateControl<TStringGrid>(this, "StringGrid1", 12, 106, 13 * 60 + 95, 480);
    // Lets the user change prices in place. Changed cells count in the next calculation, but reach
    // the file only through SpeichernClick.
    StringGrid1->SetOptions(StringGrid1->Options() + TGridOptions{goEditing});

    const auto knopf = [this](const char* name, const char* text, int left) {
        TButton* b = CreateControl<TButton>(this, name, left, 600, 110, 28);
        b->SetCaption(SpaeterUebersetzt(text));
        return b;
    };
    BerechneButton = knopf("BerechneButton", "#form31.button:Berechne#", 12);
    BerechneButton->OnClick = [this](TObject*) { BerechneClick(); };
    AngebotButton = knopf("AngebotButton", "#form31.button:Angebot#", 132);
    AngebotButton->OnClick = [this](TObject*) { AngebotClick(); };
    SpeichernButton = knopf("SpeichernButton", "#form31.button:Speichern#", 252);
    SpeichernButton->OnClick = [this](TObject*) { SpeichernClick(); };
    // Right-aligned with the grid: left margin 12 plus the grid's width of 875, less the button's
    // 110, gives 777.
    AbbruchButton = knopf("AbbruchButton", "#form31.button:Abbruch#", 13 * 60 + 95 + 12 - 110);
    AbbruchButton->SetCancel(true);
    AbbruchButton->SetModalResult(mrCancel);
    OnShow = [this](TObject*) {
        // Made before the language table is read: translated when shown.
        if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
        // Runs after the translation because it ends in a calculation that takes the window
        // caption as the offer's title. A table that can't be read is reported here and the window
        // still opens.
        try {
            inistringgrid();
        } catch (const std::exception& e) {
            Application->ShowException(e);
        }
    };
}

// Puts every input back and reloads the table at each showing, so grid changes that were not saved
// are dropped.
void TForm31::inistringgrid() {
    ComboBox1->SetItemIndex(0);
    ComboBox2->SetItemIndex(0);
    for (TCheckBox* c : {Regenhaube, Regenhaube_FFS, Reinigung, Abspannring, Einschub_eckig})
        c->SetChecked(false);
    Edit1->SetText("0,00");
    Edit2->SetText("0,00");
    // Cleared before the calculation at the end, so that merely opening the window hands nothing
    // over.
    Uebergabe = false;
    // One row and one column more than the table, for the headings; table cell (s, z) is therefore
    // grid cell (s + 1, z + 1) throughout.
    StringGrid1->SetRowCount(kVerlZeilen + 1);
    StringGrid1->SetColCount(kVerlSpalten + 1);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetDefaultColWidth(60);
    StringGrid1->SetColWidths(0, 130);
    StringGrid1->SetBounds(StringGrid1->Left(), StringGrid1->Top(), 13 * 60 + 95,
                           StringGrid1->DefaultRowHeight() * (kVerlZeilen + 1) + 20);
    StringGrid1->SetCells(0, 0, Uebersetzt("#form31.grid:Länge / DN#"));
    for (int s = 0; s < kVerlSpalten; ++s)
        StringGrid1->SetCells(s + 1, 0, "   " + rtl::IntToStr(kVerlDurchmesser[static_cast<std::size_t>(s)]));
    // The lengths as they are, the parts by the language table.
    static const char* const teile[] = {"#form31.check:Regenhaube#",  "#form31.check:Regenhaube FFS#",
                                        "#form31.check:Reinigung#",   "#form31.check:Abspannring#",
                                        "#form31.check:Einschub eckig#", "#form31.grid:Abspannseil#",
                                        "#form31.grid:Abspannrohr#"};
    // The seven parts are the last rows: 16 - 7 = 9 lengths come first, so row 9 takes teile[0].
    constexpr int kLaengen = kVerlZeilen - static_cast<int>(std::size(teile));
    for (int z = 0; z < kVerlZeilen; ++z)
        StringGrid1->SetCells(0, z + 1, z < kLaengen ? VerlZeilen()[static_cast<std::size_t>(z)]
                                                     : Uebersetzt(teile[z - kLaengen]));
    // If this throws, the price cells keep their former content and the calculation below is
    // skipped.
    const TVerlTabelle t = VerlaengerungLesen(Ordner + kVerlDatei);
    for (int s = 0; s < kVerlSpalten; ++s)
        for (int z = 0; z < kVerlZeilen; ++z)
            StringGrid1->SetCells(s + 1, z + 1,
                                  rtl::Format("%6.2f", {static_cast<double>(t[static_cast<std::size_t>(s)]
                                                                             [static_cast<std::size_t>(z)])}));
    BerechneClick();
}

// Reads the whole grid, not just the chosen column, so one cell that is no number stops a
// calculation even if it plays no part in it.
TVerlTabelle TForm31::GridTabelle() const {
    TVerlTabelle t{};
    for (int s = 0; s < kVerlSpalten; ++s)
        for (int z = 0; z < kVerlZeilen; ++z) {
            const std::string zelle = rtl::Trim(StringGrid1->Cells(s + 1, z + 1));
            // An empty cell counts as 0.
            t[static_cast<std::size_t>(s)][static_cast<std::size_t>(z)] =
                zelle.empty() ? 0.0f : static_cast<float>(rtl::StrToFloat(zelle));
        }
    return t;
}

// Serves the button, the first showing and the offer alike. Errors are shown here and not passed
// on, which AngebotClick relies on.
void TForm31::BerechneClick() {
    try {
        TVerlEingabe e;
        e.Titel = Caption();
        // Without a selection ItemIndex is -1, which would run outside the table; the first entry
        // is taken instead.
        e.Spalte = std::max(0, ComboBox1->ItemIndex());
        e.Laenge = std::max(0, ComboBox2->ItemIndex());
        e.Regenhaube = Regenhaube->Checked();
        e.RegenhaubeFFS = Regenhaube_FFS->Checked();
        e.Reinigung = Reinigung->Checked();
        e.Abspannring = Abspannring->Checked();
        e.EinschubEckig = Einschub_eckig->Checked();
        e.Seil = Edit1->Text();
        e.Rohr = Edit2->Text();
        const TVerlErgebnis r = VerlaengerungRechnen(GridTabelle(), e);
        const std::string preis = rtl::Format("%7.2f", {static_cast<double>(r.Preis)});
        Label6->SetCaption(Uebersetzt("#form31.label:Preis#") + "  " + preis);
        // Reached only after the calculation has succeeded, so a wrong input hands nothing over.
        if (Uebergabe) ZubehoerVorbelegtZeigen(r.Text, preis);
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
}

// Uebergabe is raised for this one calculation. BerechneClick handles its own errors, so the flag
// is lowered again after a failed one too, and a later plain calculation stays in this window.
void TForm31::AngebotClick() {
    Uebergabe = true;
    BerechneClick();
    Uebergabe = false;
    // Form1 may not exist yet; that counts as no open project.
    if (!Form1 || !Form1->ProjektOffen) ShowMessage(Uebersetzt("#form31.msg:Bitte Projekt öffnen  oder  erstellen !#"));
}

void TForm31::SpeichernClick() {
    try {
        // Every cell is read before the file is touched, so a cell that is no number leaves
        // the stored table whole.
        const TVerlTabelle t = GridTabelle();
        VerlaengerungSchreiben(Ordner + kVerlDatei, t);
        // Runs only after the write succeeded. Empty cells were stored as 0, and the grid now
        // shows the same.
        for (int s = 0; s < kVerlSpalten; ++s)
            for (int z = 0; z < kVerlZeilen; ++z)
                if (rtl::Trim(StringGrid1->Cells(s + 1, z + 1)).empty()) StringGrid1->SetCells(s + 1, z + 1, "0,00");
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
}

// Registers a factory, so the window is made on demand and belongs to the owner passed in. Ordner
// is filled right after construction, in time for the first showing; without Form1 it stays as the
// constructor left it.
void VerlaengerungAnmelden() {
    FensterAnmelden("TForm31", TFensterArt{[](TComponent* o) -> TForm* {
                                               auto* f = new TForm31(o);
                                               if (Form1) f->Ordner = Form1->ProgrammPfad;
                                               return f;
                                           },
                                           nullptr});
}

} // namespace tarifo
