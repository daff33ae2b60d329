/*
 * Builds page 162, a searchable list of approvals, and opens the PDF document of the marked one.
 * f_ZulassungsListeLaden reads the records, and P_ZulassungsListeFuellen filters them by
 * manufacturer and search text into AuswahlListe as lines split by semicolons. The page's fields
 * write the filters, and their callbacks set ListenNeuFuellen to have the list filled again. The
 * column order of the filled lines is shared with P_ZulassungsPdfOeffnen, which reads the PDF name
 * back from the marked entry. The page must be registered before P_ZulassungenZeigen can show it.
 */
#include "app/shell/approvals.h"

#include "app/shell/help_window.h"
#include "app/shell/start_up.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "model/component_descriptions.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/shell.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/field_items.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ofenix {

TAuswahl ZulassungHersteller{'A', 0, 0, ""};
TString ZulassungSuchText{'S', 0, ""};

namespace {

TAuswahl Auswahl{'L', 128, 1, ""};
// Second names for the two exported records, so the page and outside code work on the same
// filters.
TAuswahl& Hersteller = ZulassungHersteller;
TString& SuchText = ZulassungSuchText;

using TKuerzel = std::pair<const char*, int>;
// The carets on both sides belong to the key: they keep "^S^" from matching inside "^SF^". Entry 0
// stands for a plain "-" instead of a text number.
const TKuerzel Tabelle1[] = {{"^AL^", 2310},     {"^DI^", 2312},    {"^DS^", 2311},    {"^FS^", 2313},
                             {"^LAS^", 2314},    {"^QV^", 2318},    {"^RV^", 2319},    {"^S^", 2320},
                             {"^SF^", 2321},     {"^VA^", 2309},    {"^VM^", 2325},    {"^X^", 0},
                             {"^SCHO^", 2320},   {"^SYS-X^", 2322}, {"^SYS-A^", 2323}, {"^SYS-S^", 2324},
                             {"^MON-X^", 2315},  {"^MON-A^", 2316}, {"^MON-S^", 2317}, {"^Z_1856^", 2308}};
// Kept apart from the first table because some keys mean another text here: "^S^" is 1888, not
// 2320.
const TKuerzel Tabelle2[] = {{"^AG^", 186},   {"^ALU^", 184},  {"^AZ^", 231},  {"^B^", 371},   {"^BSG^", 429},
                             {"^ES^", 605},   {"^ETFE^", 686}, {"^FS^", 743},  {"^FZ^", 705},  {"^GE^", 904},
                             {"^GG^", 892},   {"^LB^", 1159},  {"^MF^", 1315}, {"^MS^", 1308}, {"^NB^", 1449},
                             {"^PEI^", 1589}, {"^PFA^", 1577}, {"^PPS^", 1596}, {"^PVDF^", 1651}, {"^S^", 1888},
                             {"^ST^", 1797},  {"^ZB^", 2296},  {"^X^", 0}};

// Turns a list of short keys into readable text. "^AL,FS^" becomes "^AL^, ^FS^" at the comma step,
// and each key is then replaced by its text from the table.
template <std::size_t N> void Aufloesen(const TKuerzel (&tabelle)[N], const std::string& text, std::string& ergebnis) {
    std::string t = rtl::StringReplace(rtl::Trim(text), " ", "", rtl::rfReplaceAll);
    // Joins a two-part key before the lookup: "^SYS^^X^" becomes "^SYS-X^", which the first table
    // knows. Only the first double caret is joined.
    if (const std::size_t p = t.find("^^"); p != std::string::npos) t.replace(p, 2, "-");
    t = rtl::StringReplace(t, ",", "^, ^", rtl::rfReplaceAll);
    for (const auto& [schluessel, eintrag] : tabelle)
        t = rtl::StringReplace(t, schluessel, eintrag == 0 ? std::string("-") : f_TextEinzahl(Tst[eintrag]),
                               rtl::rfReplaceAll);
    // Carets left by unknown keys go away, so "^ZZ^" is shown as "ZZ".
    t.erase(std::remove(t.begin(), t.end(), '^'), t.end());
    ergebnis = t;
}

// Returns 18 columns, 0 to 17, however short the line is; missing ones are empty. Callers can
// therefore use fixed indices. The last column takes whatever remains, further semicolons
// included.
std::vector<std::string> Spalten(const std::string& zeile) {
    std::vector<std::string> s;
    std::string rest = zeile;
    for (int i = 0; i < 17; ++i) {
        std::string f;
        if (!rest.empty()) P_SchneideFeldAb(rest, ";", f);
        s.push_back(f);
    }
    s.push_back(rest);
    return s;
}

std::string PdfOrdner() {
    return f_MitEndBackslash(rtl::ResolvePath(UserCfg.ZulassungsOrdner.Text));
}

} // namespace

// Assigns new values in place, since the page's fields hold pointers to these records.
void P_ZulassungenZuruecksetzen() {
    ZulassungHersteller = TAuswahl{'A', 0, 0, ""};
    ZulassungSuchText = TString{'S', 0, ""};
    Auswahl = TAuswahl{'L', 128, 1, ""};
}

bool f_ZulassungsListeLaden() {
    // One approval a line with all its columns: read as plain scrambled lines, since the
    // language list form would keep only three of them.
    return f_TextDateiLaden(f_ProgrammPfad("ofe_ZUL.TX$"), &ZulassungsListe, true, false, false);
}

// Stops at the first mask with a hit. The umlaut in the second mask is written as its single-byte
// code, as file names are in the program's own code page. The folder is searched anew at each
// call, so documents added meanwhile are noticed.
bool f_ZulassungsPdfsVorhanden() {
    if (UserCfg.ZulassungsOrdner.Text.empty()) return false;
    const std::string ordner = PdfOrdner();
    for (const char* maske : {"Z-7.*.PDF", "\xD6TZ-*.PDF", "CE*.PDF"})
        if (!rtl::FindFiles(ordner, maske).empty()) return true;
    return false;
}

void f_ZulassungKuerzelText1(const std::string& text, std::string& ergebnis) {
    Aufloesen(Tabelle1, text, ergebnis);
}

void f_ZulassungKuerzelText2(const std::string& text, std::string& ergebnis) {
    Aufloesen(Tabelle2, text, ergebnis);
}

// Returns the number of approvals found. Without any filter the list stays empty; with a filter
// but no hit it holds one placeholder line, and the result is still 0.
int P_ZulassungsListeFuellen() {
    const bool pdfs = f_ZulassungsPdfsVorhanden();
    // The folder is read once for the whole run instead of once per approval.
    const std::vector<std::string> dateien = pdfs ? rtl::FindFiles(PdfOrdner(), "*.PDF") : std::vector<std::string>{};
    AuswahlListe.Clear();
    const std::string suchText = P_SuchText(SuchText.Text);
    const std::string hersteller = rtl::Trim(Hersteller.Text);
    if (suchText.empty() && hersteller.empty()) return 0;
    int anzahl = 0;
    for (int i = 0; i < ZulassungsListe.Count(); ++i) {
        std::vector<std::string> s = Spalten(ZulassungsListe.Strings(i));
        const std::string nummer = f_ZulassungsNummer(rtl::UpperCase(rtl::Trim(s[6])));
        // These columns are tested or compared below, or put into the shown text, so blanks must
        // go first: a column 15 of blanks alone would otherwise drop the record.
        for (int k : {10, 11, 12, 14, 15, 16}) s[static_cast<std::size_t>(k)] = rtl::Trim(s[static_cast<std::size_t>(k)]);
        // Left out are records without a number, those with column 15 filled, and numbers starting
        // with Z that are too short: "Z-7.1-900" has 9 characters and goes, "Z-7.1-9007" has 10
        // and stays.
        if (nummer.empty() || (nummer[0] == 'Z' && nummer.size() < 10) || !s[15].empty()) continue;
        const std::string herstellerGross = rtl::UpperCase(s[10]);
        if ((herstellerGross == "BRANTLER" && f_GrossKleinPos(nummer, "Z-7.1-9007") > 0) ||
            (herstellerGross == "QUV" && f_GrossKleinPos(nummer, "\xD6TZ-2003/901/2") > 0))
            continue;
        // The manufacturer is shown only when the list is not filtered by it; otherwise every row
        // would repeat the same name.
        const std::string text2 = hersteller.empty() ? s[10] : std::string();
        // With "A" in column 11 and "B" in column 16 the text is "A (B)"; with column 11 empty it
        // is just "B".
        const std::string text3 = s[11].empty() ? s[16] : s[11] + " (" + s[16] + ")";
        // The manufacturer must match as a whole, apart from upper and lower case; part of a name
        // is not enough.
        if (!hersteller.empty() && herstellerGross != rtl::UpperCase(hersteller)) continue;
        // The search looks at the approval number only, and both sides pass through P_SuchText so
        // that they are compared in the same form.
        if (!suchText.empty() && !f_EinerEnthalten(suchText, P_SuchText(nummer))) continue;
        const std::string z15 = f_ZulassungsNummer(s[14]), z16 = f_ZulassungsNummer(s[15]);
        std::string bild1 = s[3], pdf;
        if (pdfs) {
            // Only the part before the first blank is looked for: "Z-7.1-9007 X" finds
            // "z-7.1-9007.pdf", since StartsText ignores case. A number without a blank is used
            // whole, and the first matching file wins.
            const std::string kopf = nummer.substr(0, nummer.find(' '));
            for (const std::string& d : dateien)
                if (rtl::StartsText(kopf, d)) {
                    pdf = d;
                    bild1 = "Aw_PDF";
                    break;
                }
        }
        // The PDF name is put in as column 10 and moves the source columns from 10 on back by one.
        // P_ZulassungsPdfOeffnen expects it at the start of the entry's rest, so the order here
        // must not change alone.
        AuswahlListe.Add(s[0] + ";" + s[1] + ";" + s[2] + ";" + bild1 + ";" + s[4] + ";" + s[5] + ";" + nummer + ";" +
                         text2 + ";" + text3 + ";" + s[9] + ";" + pdf + ";" + s[10] + ";" + s[11] + ";" + s[12] + ";" +
                         s[13] + ";" + z15 + ";" + z16 + ";" + s[17]);
        ++anzahl;
    }
    // The text sits in the number's column, and the leading -1 sets the line apart as no real
    // approval.
    if (anzahl == 0) AuswahlListe.Add("-1;;00;Aw_Loe;;;" + f_TextEinzahl(Tst[1437]) + ";;;");
    return anzahl;
}

void P_ZulassungSeiteAufbauen(TzqForm* form) {
    std::int32_t knoepfe = -1;
    P_SeitenRahmen(form, -1, -1, 72, 24, knoepfe, true);
    const std::int32_t spalte = knoepfe;
    std::int32_t zeile = f_ZeilenHoehe();
    const std::int32_t knopfZeile = zeile;
    // Choosing the entry with number -1 means no manufacturer: the record is emptied, which
    // switches this filter off. The callback of the field below does the same at the moment of
    // choice.
    auto leeren = [](TAuswahl& a) {
        if (a.Nr == -1) a = {'A', 0, 0, ""};
    };
    leeren(Hersteller);
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[213], &Hersteller, -1, 2147483647, {8990}, {100000},
                  [] {
                      if (Hersteller.Nr == -1) Hersteller = {'A', 0, 0, ""};
                      ListenNeuFuellen = true;
                  },
                  {}, {}, "", "", 0, "Z", true, {}, 0, false);
    P_HalbeZeile(zeile);
    P_TextFeld(form, zeile, spalte, "N.X1", Tst[2341], &SuchText, {8992}, [] { ListenNeuFuellen = true; }, {}, {}, "",
               "", 0, true, 0);
    P_HalbeZeile(zeile);
    P_Trennlinie(form, zeile, spalte, true);
    // The typed text must be taken over before the page is rebuilt, because the rebuild decides by
    // the filter texts whether there is a list at all.
    P_SetzeButton(form, knopfZeile, 0, "SB_Search", f_TextEinzahl(Tst[598]), [] {
        ListenNeuFuellen = true;
        P_FeldUebernehmen(false);
        P_SeiteAktualisieren(false, nullptr);
    }, 0, 0, 0, true, 0, false, 25, 25);
    // The same condition under which P_ZulassungsListeFuellen does any work; with both filters
    // blank a message takes the place of the list.
    if (!rtl::Trim(Hersteller.Text).empty() || !rtl::Trim(SuchText.Text).empty()) {
        ListenNeuFuellen = true;
        const std::int32_t hoehe = f_RestHoehe(form ? form->InnenHoehe : 0, zeile, 1.5);
        P_ListenFeld(form, zeile, spalte, hoehe, "N.X", Tst[2340], &Auswahl, {8996}, {-1},
                     [] { P_FeldHilfeZeigen(true, true); }, [] { P_ZulassungsListeFuellen(); }, {}, "", "", 0, {}, "",
                     true, {}, 0, 0, 0);
        P_SetzeButton(form, knopfZeile + 27, 0, "SB_F1Hilfe", f_TextEinzahl(Tst[1114]) + " (F1)",
                      [] { P_FeldHilfeZeigen(true, true); }, 0, 0, 0, true, 0, false, 25, 25);
        // This button depends on whether the folder holds approval documents, where the two others
        // pass a fixed true.
        P_SetzeButton(form, knopfZeile + 54, 0, "SB_PDF", f_TextEinzahl(Tst[2330]), P_ZulassungsPdfOeffnen, 0, 0, 0,
                      f_ZulassungsPdfsVorhanden(), 0, false, 25, 25);
    } else {
        P_Text(form, zeile, spalte, f_MeldungsText(42314), true, 0);
    }
}

void P_ZulassungsPdfOeffnen() {
    TMV* feld = f_AktuellesFeld();
    // The marked index must lie within the entries; with nothing marked, or after the list has
    // become shorter, the call ends quietly.
    if (!feld || feld->MarkierterEintrag < 0 || feld->MarkierterEintrag >= feld->Eintraege().Count()) return;
    const TzqMultiEditItem* e = feld->Eintraege().Eintrag(feld->MarkierterEintrag);
    // The rest begins with the PDF column, empty when no document was found.
    std::string rest = e->Rest, pdf;
    P_SchneideFeldAb(rest, ";", pdf);
    const std::string nummer = e->Text1;
    // Without a PDF name the path ends in the approval number; the message below then names that
    // path.
    const std::string pfad = PdfOrdner() + (pdf.empty() ? nummer : pdf);
    // ShellExecute reports success with a value above 32. A missing file and a failed start both
    // lead to the message.
    if (rtl::FileExists(pfad) && win::ShellExecute("open", pfad) > 32) return;
    P_MeldungNrVorbereiten(MeldungAchtung, f_Verkette({f_TextMitBegriffen(f_TextEinzahl(Tst[2339])), " ", nummer}),
                           30100, {pfad});
    f_MeldungAnzeigen(true, 1);
}

void P_ZulassungenZeigen() {
    // Needs loaded project data and a current section within range; otherwise the page does not
    // open.
    if (!EDaten || !EDaten->AKManE.InRange(AktAbs)) return;
    // The manufacturer filter is cleared so that an earlier choice cannot hide the approvals named
    // by the current section, whose text becomes the search text.
    Hersteller = {'A', 0, 0, ""};
    SuchText.Text = EDaten->AKManE[AktAbs].Zulassungen.Text;
    P_ZeigeSeite(162, true, false, &Auswahl, 0, -1, -1, -1);
    // The page was opened with the list as its target field, so the current field is expected to
    // be the list; it is scrolled to its first entry if it has one.
    TMV* liste = f_AktuellesFeld();
    if (liste && liste->Eintraege().Count() > 0) P_ListeZeigeEintrag(*liste, 0);
}

void P_ZulassungSeiteRegistrieren() {
    // The number must be the one P_ZulassungenZeigen passes to P_ZeigeSeite.
    P_SeitenAufbauRegistrieren(162, P_ZulassungSeiteAufbauen);
}

} // namespace ofenix
