/*
 * Shows the stock file in an editable grid with a total, takes the user's changes back into the
 * file and prints lists from it. The file is what counts: Ansicht loads, sorts and displays it,
 * while the buttons read the grid through GridLesen, write the file and call Ansicht again.
 * gebunden_ tells whether the grid stands for a file that could be read; nothing is written from
 * the grid without it. anzahl_ is the number of grid rows that hold records. At the end, the
 * current section of the project is turned into stock records and the window is registered with
 * the document services.
 */
#include "pricetool/docs/stock_form.h"

#include "pricetool/docs/docs_services.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"
#include "pricetool/main/working_tables.h"

#include "platform/rtl/errors.h"
#include "platform/db/table.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"

#include <algorithm>
#include <array>
#include <utility>
#include "platform/win/outside_programs.h"
#include "platform/win/shell.h"

using namespace vcl;

namespace tarifo {

namespace {

constexpr int kSpalten = 10;
// Widths and titles go by the same column index. Ansicht, GridLesen and testeWert address the
// columns by plain numbers, so a column moved here must be moved in all three.
constexpr std::array<int, kSpalten> kBreiten = {60, 60, 60, 150, 40, 360, 70, 60, 60, 90};
constexpr std::array<const char*, kSpalten> kTitel = {
    "#formlager.grid:Anzahl#",      "#formlager.grid:Ist#",   "#formlager.grid:Soll#",  "#formlager.grid:System#",
    "#formlager.grid:DN#",          "#formlager.grid:Bezeichnung#", "#formlager.grid:ArtID#", "#formlager.grid:Preis#",
    "#formlager.grid:Rabatt#",      "#formlager.grid:G-Preis#"};

// Without a language component the German text of the key is used, so messages appear even before
// the languages are loaded.
std::string Uebersetzt(const char* key) {
    const std::string k = Key(key);
    const TMultiLang* sprache = SprachKomponente();
    return sprache ? sprache->Translate(k, 0) : DeutscherText(k);
}

std::string F(const char* format, double wert) {
    return rtl::Format(format, {wert});
}

} // namespace

TFormLager::TFormLager(TComponent* AOwner) : TForm(AOwner) {
    SetName("FormLager");
    SetCaption(SpaeterUebersetzt("#formlager:Lagerverwaltung#"));
    SetPosition(poScreenCenter);
    SetClientWidth(1040);
    SetClientHeight(640);
    SetWindowState(wsMaximized);
    Image1 = CreateControl<TImage>(this, "Image1", 8, 8, 40, 40);
    Label1 = CreateControl<TLabel>(this, "Label1", 60, 20, 300, 18);
    Label1->SetCaption(SpaeterUebersetzt("#formlager.label:Summe :#"));
    Label1->Font().SetStyle({fsBold});
    ComboBox1 = CreateControl<TComboBox>(this, "ComboBox1", 380, 16, 150, 22);
    ComboBox1->SetStyle(csDropDownList);
    for (const char* name : {"Courier New", "Lucida Console", "MS Sans Serif"})
        ComboBox1->Items().Add(name);
    // The first font and the third size are preselected, which matches the Courier New in size 10
    // given to the grid below.
    ComboBox1->SetItemIndex(0);
    ComboBox1->OnChange = [this](TObject*) { ComboBox1Change(); };
    ComboBox2 = CreateControl<TComboBox>(this, "ComboBox2", 540, 16, 60, 22);
    ComboBox2->SetStyle(csDropDownList);
    for (const char* groesse : {"8", "9", "10"})
        ComboBox2->Items().Add(groesse);
    ComboBox2->SetItemIndex(2);
    ComboBox2->OnChange = [this](TObject*) { ComboBox2Change(); };

    // Left edge of the next button. Each call of knopf moves it on by the button's width and a gap
    // of 4, so the order of the calls is the order on the screen.
    int links = 8;
    const auto knopf = [this, &links](const char* name, const std::string& caption, int breite,
                                      void (TFormLager::*handler)()) {
        auto* b = CreateControl<TButton>(this, name, links, 56, breite, 26);
        b->SetCaption(caption);
        // An exception from a handler, such as a file that cannot be written, is reported by the
        // application here and does not leave the click event.
        b->OnClick = [this, handler](TObject*) {
            try {
                (this->*handler)();
            } catch (...) {
                Application->HandleException(this);
            }
        };
        links += breite + 4;
        return b;
    };
    Rechne_ist = knopf("Rechne_ist", SpaeterUebersetzt("#formlager.button:Warenwerwert mit Rabatt_IST#"), 170, &TFormLager::Rechne_istClick);
    Rechne_ohne_Rabatt_ist =
        knopf("Rechne_ohne_Rabatt_ist", SpaeterUebersetzt("#formlager.button:Warenwert ohne Rabatt_IST#"), 170, &TFormLager::Rechne_ohne_Rabatt_istClick);
    Rechne_soll = knopf("Rechne_soll", SpaeterUebersetzt("#formlager.button:Warenwert mit Rabatt _SOLL#"), 170, &TFormLager::Rechne_sollClick);
    Rechne_ohne_soll = knopf("Rechne_ohne_soll", SpaeterUebersetzt("#formlager.button:Warenwert ohne Rabatt _SOLL#"), 170, &TFormLager::Rechne_ohne_sollClick);
    Pos_loeschen = knopf("Pos_loeschen", SpaeterUebersetzt("#formlager.button:Pos löschen#"), 80, &TFormLager::Pos_loeschenClick);
    Ist_Null = knopf("Ist_Null", SpaeterUebersetzt("#formlager.button:IST =  NULL#"), 80, &TFormLager::Ist_NullClick);
    const auto druckKnopf = [&](const char* name, const std::string& caption, int left,
                                void (TFormLager::*handler)()) {
        // The second row of buttons has fixed left edges, so the running edge is set before each
        // call; the new button is then moved down to 86.
        links = left;
        TButton* b = knopf(name, caption, 130, handler);
        b->SetTop(86);
        return b;
    };
    Drucken_zaehl = druckKnopf("Drucken_zaehl", SpaeterUebersetzt("#formlager.button:Drucken Zähl-Liste#"), 8, &TFormLager::Drucken_zaehlClick);
    Drucken_Bestell = druckKnopf("Drucken_Bestell", SpaeterUebersetzt("#formlager.button:Drucken Bestell-Liste#"), 142, &TFormLager::Drucken_BestellClick);
    druck = druckKnopf("druck", SpaeterUebersetzt("#formlager.button:Druck#"), 276, &TFormLager::druckClick);
    Ende = druckKnopf("Ende", "ESC", 410, &TFormLager::EndeClick);
    // Makes the Escape key press this button.
    Ende->SetCancel(true);

    StringGrid1 = CreateControl<TStringGrid>(this, "StringGrid1", 8, 120, 1020, 500);
    StringGrid1->SetColCount(kSpalten);
    StringGrid1->SetRowCount(3);
    StringGrid1->SetFixedCols(0);
    StringGrid1->SetFixedRows(2);
    StringGrid1->SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goEditing,
                             goTabs, goAlwaysShowEditor, goRowMoving});
    StringGrid1->Font().SetName("Courier New");
    StringGrid1->Font().SetSize(10);
    // Every click in the grid checks and reformats the numbers entered so far.
    StringGrid1->OnClick = [this](TObject*) { testeWert(); };
    // Each activation fills the grid from the file again, also after a message box has closed.
    OnActivate = [this](TObject*) { Zeigeclick(); };
    // Made before the language table is read: translated when shown.
    OnShow = [this](TObject*) {
        if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
    };
}

// Without a main window the current folder takes the place of the program folder.
std::string TFormLager::Datei() const {
    const std::string ordner = Form1 ? Form1->ProgrammPfad : rtl::IncludeTrailingPathDelimiter(rtl::GetCurrentDir());
    return rtl::ResolvePath(ordner + kLagerDatei);
}

// ist chooses between the actual and the target quantity for the row values and the total. netto
// affects the total and its label only; the last column is computed without it.
void TFormLager::Ansicht(bool ist, bool netto) {
    if (!Form1 || !Form1->ProjektOffen) return;
    const std::string datei = Datei();
    if (!rtl::FileExists(datei)) {
        // Without a file there is nothing to bind to. The grid keeps its contents, and the buttons
        // that write do nothing.
        gebunden_ = false;
        return;
    }
    std::vector<TLagerNeuSatz> saetze;
    std::string fehler;
    if (!LagerLesen(datei, saetze, fehler)) {
        // A damaged file is neither shown nor written over. It is reported once: closing
        // the message activates this window again.
        gebunden_ = false;
        // The file size is part of the remembered text, so a damaged file that has changed in size
        // since the last message is reported again.
        const std::string meldung = fehler + "#" + std::to_string(rtl::FileSize(datei));
        if (meldung != gemeldet_) {
            gemeldet_ = meldung;
            Form1->MeldungWarnung(Uebersetzt("#formlager.showMsg:Lagerdatei beschädigt, sie bleibt unverändert:#") +
                                  "\r\n" + fehler);
        }
        return;
    }
    gemeldet_.clear();
    gebunden_ = true;
    // The file is written back only if sorting changed the order, so looking at a list that is
    // already sorted leaves the file alone.
    const std::vector<TLagerNeuSatz> vorher = saetze;
    LagerSortieren(saetze);
    if (saetze != vorher && !LagerSchreiben(datei, saetze))
        throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));

    TStringGrid& g = *StringGrid1;
    // The grid needs a row below its two fixed ones: an empty list shows it blank.
    anzahl_ = static_cast<int>(saetze.size());
    g.SetRowCount(std::max(anzahl_, 1) + 2);
    for (int c = 0; c < kSpalten; ++c)
        g.SetCells(c, 2, "");
    int breite = 0;
    for (int c = 0; c < kSpalten; ++c) {
        g.SetColWidths(c, kBreiten[static_cast<std::size_t>(c)]);
        // One pixel per column is added for the grid line: the widths add up to 1010, and with 10
        // columns the grid becomes 1020 wide.
        breite += kBreiten[static_cast<std::size_t>(c)] + 1;
        g.SetCells(c, 0, Uebersetzt(kTitel[static_cast<std::size_t>(c)]));
        g.SetCells(c, 1, "");
    }
    g.SetWidth(breite);
    // The second fixed row shows the number of records under the first title.
    g.SetCells(0, 1, std::to_string(saetze.size()));
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        const TLagerNeuSatz& s = saetze[i];
        const int r = static_cast<int>(i) + 2;
        // The running number in column 0 and the value in column 9 are computed for display.
        // GridLesen reads neither of them back.
        g.SetCells(0, r, std::to_string(i + 1));
        g.SetCells(1, r, F("%7.2f", s.Ist));
        g.SetCells(2, r, F("%7.2f", s.Soll));
        g.SetCells(3, r, s.System);
        g.SetCells(4, r, s.DN);
        g.SetCells(5, r, s.Bezeichnung);
        g.SetCells(6, r, s.ArtID);
        g.SetCells(7, r, F("%7.2f", s.Preis));
        g.SetCells(8, r, F("%7.2f", s.Rabatt));
        // The row value follows the chosen quantity, so it changes between the two actual views
        // and the two target views.
        g.SetCells(9, r, F("%8.2f", Zeilenwert(s, ist)));
    }
    const char* prefix = ist ? (netto ? "#formlager.label:Summe Netto IST :#" : "#formlager.label:Summe Liste IST :#")
                             : (netto ? "#formlager.label:Summe Netto SOLL :#" : "#formlager.label:Summe Liste SOLL :#");
    Label1->SetCaption(Uebersetzt(prefix) + " " + rtl::Trim(F("%10.2f", LagerSumme(saetze, ist, netto))));
}

void TFormLager::Zeigeclick() {
    // A message of the view itself activates the window while it is being built.
    if (zeigt_) return;
    zeigt_ = true;
    try {
        Ansicht(true, true);
    } catch (...) {
        // The flag must also fall when Ansicht fails; otherwise later activations would no longer
        // fill the grid.
        zeigt_ = false;
        throw;
    }
    zeigt_ = false;
}

// Rebuilds the records from the grid, leaving out the grid row ohneZeile. Only the first anzahl_
// rows below the fixed ones are read, so the blank row of an empty list does not become a record.
// On false, saetze is incomplete and must not be written.
bool TFormLager::GridLesen(std::vector<TLagerNeuSatz>& saetze, int ohneZeile) {
    saetze.clear();
    const TStringGrid& g = *StringGrid1;
    for (int r = 2; r < anzahl_ + 2 && r < g.RowCount(); ++r) {
        if (r == ohneZeile) continue;
        TLagerNeuSatz s;
        for (const auto& [spalte, wert] : {std::pair{1, &s.Ist}, std::pair{2, &s.Soll}, std::pair{7, &s.Preis},
                                           std::pair{8, &s.Rabatt}}) {
            double zahl = 0;
            const std::string text = rtl::Trim(g.Cells(spalte, r));
            if (!rtl::TryStrToFloat(text, zahl)) {
                // Puts the cursor on the cell that is no number before the message appears, so the
                // user finds it at once.
                StringGrid1->SetCol(spalte);
                StringGrid1->SetRow(r);
                if (StringGrid1->CanFocus()) StringGrid1->SetFocus();
                Form1->MeldungInfo(Uebersetzt("#unit1.InitMsg:Keine gültige Zahl:#") + " " + text);
                return false;
            }
            *wert = static_cast<float>(zahl);
        }
        s.System = g.Cells(3, r).substr(0, 254);
        s.DN = g.Cells(4, r).substr(0, 254);
        s.Bezeichnung = g.Cells(5, r).substr(0, 254);
        s.ArtID = g.Cells(6, r).substr(0, 254);
        saetze.push_back(std::move(s));
    }
    return true;
}

// False means that nothing was written, either because no file is bound or because a cell is no
// number. The records are sorted before writing, so the Ansicht that follows finds them in order
// and does not write a second time.
bool TFormLager::SpeichernClick() {
    if (!gebunden_) return false;
    std::vector<TLagerNeuSatz> saetze;
    if (!GridLesen(saetze)) return false;
    LagerSortieren(saetze);
    if (!LagerSchreiben(Datei(), saetze)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, Datei()));
    return true;
}

void TFormLager::Rechne_istClick() {
    // Edits are saved before the view is rebuilt, because Ansicht fills the grid from the file. If
    // a cell is refused, the view is not rebuilt and the entry can be corrected. An unbound grid
    // has nothing to save and goes straight to the attempt to load. The three handlers below work
    // the same way.
    if (gebunden_ && !SpeichernClick()) return;
    Ansicht(true, true);
}

void TFormLager::Rechne_ohne_Rabatt_istClick() {
    if (gebunden_ && !SpeichernClick()) return;
    Ansicht(true, false);
}

void TFormLager::Rechne_sollClick() {
    if (gebunden_ && !SpeichernClick()) return;
    Ansicht(false, true);
}

void TFormLager::Rechne_ohne_sollClick() {
    if (gebunden_ && !SpeichernClick()) return;
    Ansicht(false, false);
}

void TFormLager::Pos_loeschenClick() {
    // At least two records are needed, so the last remaining one cannot be deleted here.
    if (!gebunden_ || anzahl_ < 2) return;
    std::vector<TLagerNeuSatz> saetze;
    // Row() counts the fixed rows too, just as GridLesen does, so it can be passed on unchanged.
    // Edits in the other rows are saved along with the deletion.
    if (!GridLesen(saetze, StringGrid1->Row())) return;
    if (!LagerSchreiben(Datei(), saetze)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, Datei()));
    // The grid must be refilled before Rechne_istClick, which first saves the grid: with the old
    // contents still in place, the deleted record would be written back.
    Ansicht(true, true);
    Rechne_istClick();
}

void TFormLager::Ist_NullClick() {
    if (!gebunden_) return;
    std::vector<TLagerNeuSatz> saetze;
    if (!GridLesen(saetze)) return;
    // Only the actual quantities are cleared. The other columns are stored as they stand in the
    // grid, edits included.
    for (TLagerNeuSatz& s : saetze)
        s.Ist = 0;
    if (!LagerSchreiben(Datei(), saetze)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, Datei()));
    Ansicht(true, true);
}

void TFormLager::Drucken(TLagerDruck art) {
    if (!Form1 || !Form1->ProjektOffen || !gebunden_) return;
    // The printout is made from the file, so the grid is saved first and a refused cell stops the
    // printing. The records are then read back from the file, in sorted order.
    if (!SpeichernClick()) return;
    Ansicht(true, true);
    std::vector<TLagerNeuSatz> saetze;
    std::string fehler;
    if (!LagerLesen(Datei(), saetze, fehler)) return;
    TLagerKopf kopf;
    const TAnwenderdaten& a = Form1->Anwenderdaten;
    // The user's own header texts are cut to 40 characters each.
    const auto user = [](const std::string& s) { return s.substr(0, 40); };
    kopf.Name1 = user(a.Name1);
    kopf.Name2 = user(a.Name2);
    kopf.Strasse = user(a.Strasse);
    kopf.Ort = user(a.Ort);
    kopf.Telefon = user(a.Telefon);
    kopf.Telefax = user(a.Telefax);
    kopf.Mobil = user(a.Mobil);
    // The date comes from the first section record, whichever section is current.
    kopf.Datum = Form1->Abschnitte[1].Datum.substr(0, 12);
    // An empty entry in the settings is replaced by the preset. Only the preset is converted,
    // because it stands in the source as UTF-8.
    const auto vertrieb = [](const std::string& wert, const char* vorgabe) {
        return wert.empty() ? rtl::FromUtf8(vorgabe) : wert;
    };
    kopf.Firma = vertrieb(Form1->IniLesen("VERTRIEB", "firma"), "Varo Schornsteintechnik GmbH");
    kopf.FirmaStrasse = vertrieb(Form1->IniLesen("VERTRIEB", "strasse"), "Am Werkhof 5");
    kopf.FirmaOrt = vertrieb(Form1->IniLesen("VERTRIEB", "ort"), "D-00000 Talbruck");
    // The list is the user's: it goes beside the project's documents, as the other
    // plain-text printouts do, never into the program folder.
    const std::string datei = rtl::ResolvePath(
        rtl::IncludeTrailingPathDelimiter(rtl::ExtractFilePath(Form1->ProjektDatei)) + "druck.txt");
    if (!rtl::SafeWriteFile(datei, LagerDruckText(art, kopf, saetze))) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));
    // The editor receives the full path, so it finds the file whatever its own working folder is.
    win::OpenWith(win::LoadOutsidePrograms().TextEditor, {rtl::ExpandFileName(datei)}, win::SW_SHOWMAXIMIZED);
}

void TFormLager::Drucken_zaehlClick() {
    Drucken(TLagerDruck::Zaehlliste);
}

void TFormLager::Drucken_BestellClick() {
    Drucken(TLagerDruck::Bestellliste);
}

void TFormLager::druckClick() {
    Drucken(TLagerDruck::Bestand);
}

void TFormLager::EndeClick() {
    Rechne_istClick();
    Close();
}

// Brings the target quantity, price and discount columns to two decimals; blank cells are passed
// over. The first entry that is no number is replaced by "###", reported, and ends the check. As
// "###" is no number either, GridLesen refuses to save until the cell is corrected. The actual
// quantity in column 1 is checked only there.
bool TFormLager::testeWert() {
    TStringGrid& g = *StringGrid1;
    for (const int spalte : {2, 7, 8})
        for (int r = 2; r < anzahl_ + 2 && r < g.RowCount(); ++r) {
            const std::string text = rtl::Trim(g.Cells(spalte, r));
            if (text.empty()) continue;
            double zahl = 0;
            if (rtl::TryStrToFloat(text, zahl)) {
                g.SetCells(spalte, r, F("%7.2f", zahl));
                continue;
            }
            if (g.CanFocus()) g.SetFocus();
            g.SetRow(r);
            g.SetCells(spalte, r, "###");
            if (Form1) Form1->MeldungInfo(Uebersetzt("#unit1.InitMsg:Keine gültige Zahl:#"));
            return false;
        }
    return true;
}

void TFormLager::ComboBox1Change() {
    StringGrid1->Font().SetName(ComboBox1->Text());
}

void TFormLager::ComboBox2Change() {
    // A text that is no number falls back to size 10, the size set at the start.
    StringGrid1->Font().SetSize(rtl::StrToIntDef(ComboBox2->Text(), 10));
}

// Makes stock records of the articles in the current section. The result is empty when the
// section's system or width is no number or out of range.
std::vector<TLagerNeuSatz> AbschnittAlsLager(const TForm1& form) {
    std::vector<TLagerNeuSatz> neue;
    // AktAbschnitt counts from 0, the section records from 1.
    const TAbschnittSatz& satz = form.Abschnitte[form.AktAbschnitt + 1];
    int s = 0, w = 0;
    if (!rtl::TryStrToInt(satz.SystemNr, s) || !rtl::TryStrToInt(satz.DnIndex, w) || !TSystemTabelle::InRange(s) ||
        w < 1 || w > 19)
        return neue;
    std::string dn = form.SystemTabelle[s].DN[w];
    // "080" sorts before the three-digit widths.
    if (dn == "80") dn = "080";
    db::TTable t;
    t.SetDatabaseName(form.ProgrammPfad);
    t.SetTableName(ArbeitsTabelle(s, w));
    t.Open();
    const auto zahl = [&t](const char* feld) {
        double wert = 0;
        rtl::TryStrToFloat(rtl::Trim(t.FieldByName(feld).AsString()), wert);
        return static_cast<float>(wert);
    };
    int naechste = 1;
    // Both sequences are followed in one pass: a table row that is not the next stored article is
    // skipped. Stored articles A and C against the rows A, B, C give two records. This requires
    // the articles to be stored in table order. The second limit keeps naechste inside the slots
    // of ArtId, whatever count is stored.
    for (t.First(); !t.Eof() && naechste <= satz.PosAnzahl && naechste <= kPositionenMax; t.Next()) {
        if (rtl::Trim(t.FieldByName("ARTID").AsString()) != rtl::Trim(satz.ArtId[naechste])) continue;
        ++naechste;
        TLagerNeuSatz l;
        l.ArtID = rtl::Trim(t.FieldByName("ARTID").AsString());
        l.System = form.SystemTabelle[s].Name;
        l.DN = dn;
        l.Bezeichnung = t.FieldByName("BEZEICH_1").AsString();
        // The ordered quantity becomes the target quantity and is read from the working table, not
        // from the section record. Ist is not set here.
        l.Soll = zahl("ANZAHL");
        l.Preis = zahl("PREIS");
        l.Rabatt = zahl("A_RABATT");
        neue.push_back(std::move(l));
    }
    return neue;
}

// Has to run before the window or either service is used. The window is created through the
// registered function, and the two services let the rest of the program use the stock list without
// knowing this class.
void LagerFensterAnmelden() {
    FensterAnmelden("TFormLager", {[](TComponent* owner) -> TForm* { return new TFormLager(owner); }, {}});
    DokumentDienste().LagerZeigen = [] {
        if (TForm* fenster = Fenster("TFormLager")) fenster->ShowModal();
    };
    // Works without opening the stock window: the records are added straight to the file. When
    // LagerAnhaengen returns false, the user gets the same warning as in Ansicht, with the reason
    // below it.
    DokumentDienste().InLagerUebernehmen = [] {
        if (!Form1) return;
        std::string fehler;
        if (!LagerAnhaengen(Form1->ProgrammPfad + kLagerDatei, AbschnittAlsLager(*Form1), fehler))
            Form1->MeldungWarnung(Uebersetzt("#formlager.showMsg:Lagerdatei beschädigt, sie bleibt unverändert:#") +
                                  "\r\n" + fehler);
    };
}

} // namespace tarifo
