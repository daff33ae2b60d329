/*
 * Fills a Word template with the data of the open project and saves it as a certificate, or shows
 * the one already saved. TAFDrucken first checks its conditions, asks before overwriting and
 * fetches the sweep's address; then Ersetzungen gathers all values from the first section, the
 * settings, the calculation's data and the approval texts. Word is started only after that, and
 * the placeholders are replaced in the new document. Both commands take the path from Zieldatei,
 * so the one finds what the other wrote.
 */
#include "pricetool/docs/sweep_certificate.h"

#include "pricetool/docs/document_build.h"
#include "pricetool/docs/plain_printout.h"
#include "pricetool/docs/project_view.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"

#include "platform/office/document_files.h"
#include "platform/office/word.h"
#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <utility>
#include <vector>

namespace tarifo {

namespace {

using TErsetzungen = std::vector<std::pair<const char*, std::string>>;

// Common start of both commands: without an open project they end silently. The current section is
// saved before anything reads the form's sections.
bool Beginnen(TForm1& form) {
    if (!form.ProjektOffen) return false;
    form.AbschnittSichern();
    return true;
}

// An empty folder stays empty, since a lone delimiter would point to the root; Zieldatei relies on
// this to notice that no projects folder is set.
std::string MitTrenner(const std::string& ordner) {
    return ordner.empty() ? ordner : rtl::IncludeTrailingPathDelimiter(ordner);
}

// The certificate lies in the projects folder; without one, beside the project.
std::string Zieldatei(const TForm1& form) {
    std::string ordner = MitTrenner(form.ProjektPfad);
    if (ordner.empty()) ordner = MitTrenner(rtl::ExtractFilePath(form.ProjektDatei));
    return ordner + BescheinigungName(form.ProjektDatei);
}

// A number of the calculation's data, written with a point or a comma.
double Zahl(const std::string& schluessel, const std::string& wert) {
    // Points and commas alike become the decimal separator in force, so "0.18" and "0,18" read the
    // same on any system. Numbers must therefore come without thousands separators.
    std::string text = rtl::Trim(wert);
    for (char& c : text)
        if (c == '.' || c == ',') c = rtl::FormatSettings().DecimalSeparator;
    double zahl = 0;
    if (!rtl::TryStrToFloat(text, zahl))
        // The quoted part is what the main window's error display shows after its text.
        throw rtl::EConvertError("'" + schluessel + " = " + wert + "' in " + kBerechnungsDaten);
    return zahl;
}

// Two decimals, 7 giving 7 with two zeros. The width of 2 never pads, as the shortest result
// already has four characters.
std::string Zweistellig(double zahl) {
    return rtl::Format("%2.2f", {zahl});
}

// Every value of the template, read before anything is written: a value that cannot be
// read leaves no half-filled certificate behind.
TErsetzungen Ersetzungen(TForm1& form) {
    // Sections count from 1 here: index 1 is the first section, whose address lines, system code
    // and appointment go into the certificate.
    const TAbschnittSatz& kopf = form.Abschnitte[1];
    const zazez::TZazezAdresse& feger = form.ZazezAdresse;
    const std::string berechnung = MitTrenner(form.IniLesen("PATH", "dinpath")) + kBerechnungsDaten;
    // Reads from the calculation's data file, whereas user below reads the program's own settings.
    // Values come back trimmed, which the exact comparison in SystemTypText needs.
    const auto wert = [&](const char* sektion, const char* schluessel) {
        return rtl::Trim(form.IniDateiLesen(berechnung, sektion, schluessel));
    };
    const auto user = [&](const char* schluessel) { return form.IniLesen("USER", schluessel); };
    // Eight characters of day, month and year without separators, cut below at 2 and 4 and joined
    // with points. TAFDrucken has checked the length before; with fewer than four characters
    // substr would throw.
    const std::string& m = kopf.Montagetermin;

    // Dh is the inner diameter in metres.
    const std::string dh = rtl::IntToStr(static_cast<int>(rtl::Round(Zahl("Dh", wert("Schornstein_1", "Dh")) * 1000)));
    const std::string qn = Zweistellig(Zahl("Qn", wert("Waermeerzeuger", "Qn")));
    const std::string h = Zweistellig(Zahl("H", wert("Schornstein_1", "H")));
    const std::string l = Zweistellig(Zahl("L", wert("Schornstein_1", "L")));

    // The approval text: the line whose number is the system code of the first section.
    const std::vector<std::string> zulassungen = TextdateiLesen(form.ProgrammPfad + kZulassungen);
    // A code that is no number becomes 0 and fails the range test, as does one beyond the last
    // line; the approval text is then empty. Code 3 takes element 2, the third line.
    const int system = rtl::StrToIntDef(rtl::Trim(kopf.SystemNr), 0);
    const std::string zulassung =
        system >= 1 && static_cast<std::size_t>(system) <= zulassungen.size() ? zulassungen[system - 1] : "";

    return {
        {"{_K1}", kopf.Zeilen[4]},
        {"{_K2}", kopf.Zeilen[5]},
        {"{_K3}", kopf.Zeilen[6]},
        {"{_K4}", kopf.Zeilen[7]},
        {"{_B1}", kopf.Zeilen[10]},
        {"{_B2}", kopf.Zeilen[11]},
        {"{_B3}", kopf.Zeilen[12]},
        {"{_B4}", kopf.Zeilen[13]},
        {"{_A1}", user("name1")},
        {"{_A2}", user("name2")},
        {"{_A3}", user("strasse")},
        {"{_A4}", user("ort")},
        {"{_S1}", feger.Vorname + " " + feger.Nachname},
        {"{_S2}", feger.Strasse},
        {"{_S3}", feger.PLZ + " " + feger.Ort},
        {"{_T1}", m.substr(0, 2) + "." + m.substr(2, 2) + "." + m.substr(4, 4)},
        {"{_H1}", wert("Waermeerzeuger", "Typ")},
        {"{_H2}", wert("Waermeerzeuger", "Hersteller")},
        {"{_H4}", qn},
        {"{_H3}", wert("Waermeerzeuger", "Brennstoff")},
        {"{_Q1}", dh + " mm"},
        {"{_Q2}", h + " m"},
        {"{_Q3}", l + " m"},
        {"{_T2}", SystemTypText(wert("Schornstein_1", "Sys"))},
        {"{_Z1}", zulassung},
    };
}

} // namespace

// A project file "haus.abc" in any folder gives "TF-haus.doc". Projects that differ only in folder
// or extension share this name, and so one certificate when a projects folder is set.
std::string BescheinigungName(const std::string& projektDatei) {
    return "TF-" + rtl::ChangeFileExt(rtl::ExtractFileName(projektDatei), ".doc");
}

std::string SystemTypText(const std::string& sys) {
    static const std::pair<const char*, const char*> kTexte[] = {
        {"19", "EW, EW/FU"}, {"39", "EW-Zelon"},   {"35", "Flex"},
        {"36", "Flex"},      {"33", "Universal /Leichtbau"}, {"40", "Pyronal"},
        {"45", "DW-Zelon"},  {"26", "DW, DW/FU"},  {"30", "DW, DW/FU"},
        {"32", "Systemschacht L 30"}, {"31", "Systemschacht L 90"},
    };
    // The codes are compared as text, so "019" does not match "19". A code not in the table is
    // printed as it stands.
    for (const auto& [code, text] : kTexte)
        if (sys == code) return text;
    return sys;
}

void TAFDrucken(TForm1& form) {
    if (!Beginnen(form)) return;
    const std::string& termin = form.Abschnitte[1].Montagetermin;
    // An appointment counts as set when a '#' follows its eight date characters. The size is
    // tested first, so that index 8 exists.
    if (termin.size() < 9 || termin[8] != '#') {
        form.MeldungInfo(Uebersetzt("#docs.montage:Bitte erst Auftrag anlegen mit MontageTermin#"));
        return;
    }
    // Only the existence of this file, named after the project, is tested, as a sign that the
    // calculation was done; the figures themselves come from kBerechnungsDaten.
    const std::string px1 = MitTrenner(form.IniLesen("PATH", "dinpath")) +
                            rtl::ChangeFileExt(rtl::ExtractFileName(form.ProjektDatei), ".px1");
    if (!rtl::FileExists(rtl::ResolvePath(px1))) {
        form.MeldungWarnung(Uebersetzt("#docs.msg:Bitte erst Querschnittsberechnung durchführen !!#"));
        return;
    }
    const std::string ziel = Zieldatei(form);
    // Only the answer 6 goes on; any other ends the command with the existing certificate
    // untouched.
    if (rtl::FileExists(rtl::ResolvePath(ziel)) &&
        form.FrageJaNeinAbbrechen(ziel + " " + Uebersetzt("#unit1.frageMsg:vorhanden!#") + "\r\n\r\n" +
                                  Uebersetzt("#unit1.frageMsg:Überschreiben?#")) != 6)
        return;
    // No sweep chosen in zazez this time: nothing to certify to.
    if (!form.ZazezAdresseHolen()) return;
    // Must follow the address query, whose result it reads from the form, and precede Word: a
    // number that cannot be read throws here, before a document is opened or the old certificate
    // replaced.
    const TErsetzungen ersetzungen = Ersetzungen(form);

    office::TWordApplication word;
    word.Connect();
    word.SetVisible(true);
    const std::string vorlage = form.ProgrammPfad + kVorlageBescheinigung;
    // Add makes a new document based on the template, so the replacements do not touch the
    // template itself.
    office::TWordDocument* dokument = word.Documents().Add(vorlage);
    if (!dokument) throw EInOutError("Die Dokumentvorlage kann nicht gelesen werden: " + vorlage);
    const auto speichern = [&] {
        if (!dokument->SaveAs(ziel)) throw EInOutError("Das Dokument kann nicht gespeichert werden: " + ziel);
    };
    // Saved once before filling: a target that cannot be written ends the command here, not after
    // all the replacements.
    speichern();
    const TDokumentAngaben angaben;
    const TDokumentRueckfragen rueckfragen;
    TDokumentBau bau(dokument->Selection(), angaben, rueckfragen);
    for (const auto& [platzhalter, text] : ersetzungen)
        bau.AllesErsetzen(platzhalter, text);
    // Without this second save the file on disk would still show the placeholders.
    speichern();
    // The certificate stays with the user: the saved file goes to the desktop's opener.
    word.Activate();
    word.Disconnect();
}

// Creates nothing: when no certificate has been saved for this project, the user is told to make
// one first.
void tafAnzeigen(TForm1& form) {
    if (!Beginnen(form)) return;
    const std::string datei = rtl::ResolvePath(Zieldatei(form));
    if (!rtl::FileExists(datei)) {
        form.MeldungInfo(Uebersetzt("#docs.msg:Dokument nicht vorhanden, bitte erstellen#"));
        return;
    }
    // A document that cannot be shown is reported where it is handed on.
    office::ShowDocument(datei);
}

} // namespace tarifo
