/*
 * Holds the table of flue systems with their product designations and turns a selection into the
 * classification and the text of the chimney plate. Klassifizieren looks up the values for a
 * system, a designation and a kind of installation; SchildVorschau combines them with the table
 * texts into label and value pairs, and SchildDrucken types those pairs into a new Word document
 * and saves it. The table is built once and only read afterwards. System and designation indexes
 * have to refer to the same selection in both lookups.
 */
#include "pricetool/config/classification.h"

#include "platform/office/word.h"
#include "platform/rtf/text.h"
#include "platform/rtl/codepage.h"

#include <stdexcept>
#include <utility>

namespace tarifo {

// These texts are values as well as labels: the table offers them as installations and
// Klassifizieren compares its argument with kOhneSchacht.
const std::string kOhneSchacht = "ohne Schacht";
const std::string kImSchacht = rtl::FromUtf8("im L 90 Schacht > 0,12 m²K/W");

namespace {

using K = TKlassifizierung;

// A designation whose values do not depend on the installation.
TProduktbezeichnung Fest(std::string text, K k) {
    return {std::move(text), k, k};
}

// Each row gives the designation, then one set of values with L00 and one with L90. A set is the
// class, the thermal resistance and the distance in mm, kept as text with a decimal comma because
// the plate shows them unchanged. The argument fills the wall code: "L50100" makes the second row
// "T200 N1 W V2 L50100 O(50)".
std::vector<TProduktbezeichnung> EinwandigFu(const char* l) {
    const std::string L(l);
    // The first designation is the same in both wall thicknesses.
    return {{"T120 P1 W V2 L50060 O(20)",
             {"T120 P1 W 2 L00 O20", "0,00", "20"},
             {"T120 P1 W 2 L90 O00", "0,00", "0"}},
            {"T200 N1 W V2 " + L + " O(50)",
             {"T200 N1 W 2 L00 O50", "0,00", "50"},
             {"T200 N1 W 2 L90 O50", "0,12", "0"}},
            {"T400 N1 D V2 " + L + " G(300)",
             {"T400 N1 D 3 L00 G300", "0,00", "300"},
             {"T400 N1 D 3 L90 G50", "0,12", "50"}},
            {"T400 N1 D V3 " + L + " G(300) mit 30 mm WD",
             {"T400 N1 D 3 L00 G300", "0,41", "300"},
             {"T400 N1 D 3 L90 G50", "0,41", "50"}},
            {"T400 N1 W V2 " + L + " O(80)",
             {"T400 N1 W 2 L00 O80", "0,00", "80"},
             {"T400 N1 W 2 L90 O50", "0,12", "50"}}};
}

// Same row layout as in EinwandigFu, but here the argument goes into every row. The T600
// designations are classed T400 in their L90 set, so the class cannot be derived from the
// designation text.
std::vector<TProduktbezeichnung> EinwandigZelon(const char* l) {
    const std::string L(l);
    return {{"T200 P1 W V2 " + L + " O(50)",
             {"T200 P1 W 2 L00 O50", "0,00", "50"},
             {"T200 P1 W 2 L90 O00", "0,00", "00"}},
            {"T400 N1 D V2 " + L + " G(300)",
             {"T400 N1 D 3 L00 G300", "0,00", "300"},
             {"T400 N1 D 3 L90 G50", "0,12", "50"}},
            {"T400 N1 D V3 " + L + " G(300) mit 30 mm WD",
             {"T400 N1 D 3 L00 G300", "0,41", "300"},
             {"T400 N1 D 3 L90 G50", "0,41", "50"}},
            {"T400 N1 W V2 " + L + " O(80)",
             {"T400 N1 W 2 L00 O80", "0,00", "80"},
             {"T400 N1 W 2 L90 O50", "0,12", "50"}},
            {"T600 H1 D V2 " + L + " G(300)",
             {"T600 H1 D 3 L00 G300", "0,00", "300"},
             {"T400 H1 D 3 L90 G50", "0,00", "50"}},
            {"T600 H1 D V3 " + L + " G(300) mit 30 mm WD",
             {"T600 H1 D 3 L00 G300", "0,41", "300"},
             {"T400 H1 D 3 L90 G50", "0,41", "50"}},
            {"T600 H1 W V2 " + L + " O(150)",
             {"T600 H1 W 2 L00 O150", "0,00", "150"},
             {"T400 H1 W 2 L90 G50", "0,00", "50"}}};
}

// The array index is the system number that callers pass in, so inserting or moving a row changes
// what a stored number means. The last member of each row lists the installations on offer; its
// order differs between systems and has no bearing on the order of the value sets.
std::array<TAbgasSystem, kAbgasSystemZeilen> SystemeAnlegen() {
    const std::vector<std::string> schachtZuerst = {kImSchacht, kOhneSchacht};
    const std::vector<std::string> ohneZuerst = {kOhneSchacht, kImSchacht};
    const std::vector<std::string> nurSchacht = {kImSchacht};
    std::array<TAbgasSystem, kAbgasSystemZeilen> s;
    s[0] = {"EW+EW/FU 0,6 mm", "0000-BPR-000001 / 2005", true, EinwandigFu("L50060"), schachtZuerst};
    s[1] = {"EW+EW/FU 1,0 mm", "0000-BPR-000001 / 2005", true, EinwandigFu("L50100"), schachtZuerst};
    s[2] = {"EW-Zelon 0,6 mm", "0000-BPR-000002 / 2005", true, EinwandigZelon("L50060"), schachtZuerst};
    s[3] = {"EW-Zelon 1,0 mm", "0000-BPR-000002 / 2005", true, EinwandigZelon("L50100"), schachtZuerst};
    s[4] = {"EW-Flex",
            "0000-CPD-0000001 / 2004",
            true,
            {Fest("T600 N1 W V2 L50010 G", {"T400 N1 W 2 L90 O50", "0,12", "50"})},
            nurSchacht};
    s[5] = {"DW+DW/FU",
            "0000-BPR-000003 / 2004",
            true,
            {{"T120 P1 W V2 L50050 O(10)",
              {"T120 P1 W 2 L00 O10", "0,41", "10"},
              {"T120 P1 W 2 L90 O00", "0,41", "0"}},
             {"T400 N1 D V3 L50050 G(60)",
              {"T400 N1 D 3 L00 G60", "0,41", "60"},
              {"T400 N1 D 3 L90 G50", "0,41", "50"}},
             {"T400 N1 W V2 L50050 O(40)",
              {"T400 N1 W 2 L00 O40", "0,41", "40"},
              {"T400 N1 W 2 L90 O40", "0,41", "40"}}},
            ohneZuerst};
    s[6] = {"DW-Zelon",
            "0000-BPR-000004 / 2004",
            true,
            {{"T200 P1 W V2 L50050 O(20)",
              {"T200 P1 W 2 L00 O20", "0,41", "20"},
              {"T200 P1 W 2 L90 O00", "0,41", "0"}},
             {"T400 N1 D V3 L50050 G(60)",
              {"T400 N1 D 3 L00 G60", "0,41", "60"},
              {"T400 N1 D 3 L90 G50", "0,41", "50"}},
             {"T400 H1 W V2 L50050 O(40)",
              {"T400 H1 W 2 L00 O40", "0,41", "40"},
              {"T400 H1 W 2 L90 O40", "0,41", "40"}},
             {"T600 H1 W V2 L50050 O(50)",
              {"T600 H1 W 2 L00 O50", "0,41", "50"},
              {"T400 H1 W 2 L90 G50", "0,41", "50"}},
             {"T600 H1 D V3 L50050 G(60)",
              {"T600 H1 D 3 L00 G60", "0,41", "60"},
              {"T400 H1 D 3 L90 G50", "0,41", "50"}}},
            ohneZuerst};
    // The rows without a certificate carry their approval number in the designation text, which
    // SchildVorschau then shows in place of the certificate.
    s[7] = {"Pyronal",
            "",
            false,
            {Fest("Z-7.4-9001 FU", {"T400 N1 W 2 L90 O50", "0,12", "50"}),
             Fest("Z-7.4-9002 FB", {"T400 N1 D 3 L90 G50", "0,12", "50"})},
            nurSchacht};
    s[8] = {"Luft-Abgas-System",
            "",
            false,
            {Fest("LAS Unterdruck konz. Z-7.5-9003", {"T200 N1 W 1 L90 O00", "0,00", "0"}),
             Fest("LAS Unterdruck konz. mit WD Z-7.5-9003", {"T200 N1 W 1 L90 O00", "0,40", "0"}),
             Fest(rtl::FromUtf8("LAS Überdruck konz. Z-7.5-9004"), {"T200 P1 W 1 L90 O00", "0,00", "0"}),
             Fest("LAS-FB konz. Z-7.1-9005", {"T400 N1 G 3 L90 G50", "0,40", "50"}),
             Fest("LAS-FB parallel Z-7.1-9006", {"T400 N1 G 3 L90 G50", "0,40", "50"})},
            nurSchacht};
    // Row 9 stays empty: the list's blank last entry.
    return s;
}

} // namespace

// Built on the first call and valid until the program ends. The table copies kOhneSchacht and
// kImSchacht, so a global initialised in another source file must not call this: the two strings
// might not be constructed yet.
const std::array<TAbgasSystem, kAbgasSystemZeilen>& AbgasSysteme() {
    static const std::array<TAbgasSystem, kAbgasSystemZeilen> systeme = SystemeAnlegen();
    return systeme;
}

// Counts systems from 0 but designations from 1, so a designation of 0 is refused. On false,
// ergebnis keeps its old content. System 1, designation 2 and "ohne Schacht" give "T200 N1 W 2 L00
// O50", "0,00" and "50". The blank row 9 has no designations and is refused too.
bool Klassifizieren(int system, int bezeichnung, const std::string& einbau, TKlassifizierung& ergebnis) {
    if (system < 0 || system >= kAbgasSystemZeilen) return false;
    const auto& liste = AbgasSysteme()[static_cast<std::size_t>(system)].Bezeichnungen;
    if (bezeichnung < 1 || bezeichnung > static_cast<int>(liste.size())) return false;
    const TProduktbezeichnung& b = liste[static_cast<std::size_t>(bezeichnung - 1)];
    // By meaning, not by list position: the rows list the two installations in either order.
    ergebnis = einbau == kOhneSchacht ? b.OhneSchacht : b.ImSchacht;
    return true;
}

// Expects k from Klassifizieren for the same selection and does not check that. A system outside
// the table makes at() throw std::out_of_range, while a designation out of range merely leaves its
// text empty. The order of the pairs is fixed, since SchildDrucken picks them by position.
TSchildVorschau SchildVorschau(int system, int bezeichnung, const std::string& nennweite,
                               const TKlassifizierung& k) {
    const TAbgasSystem& s = AbgasSysteme().at(static_cast<std::size_t>(system));
    const std::string text = bezeichnung >= 1 && bezeichnung <= static_cast<int>(s.Bezeichnungen.size())
                                 ? s.Bezeichnungen[static_cast<std::size_t>(bezeichnung - 1)].Text
                                 : std::string();
    return {{{s.Listentext, s.MitZertifikat ? "CE Reg.-Nr. " + s.Zertifikat : text},
             {"Produktkennzeichnung:", s.MitZertifikat ? "EN 1856-2 " + text : "-"},
             {"Abgasanlagenkennzeichnung:", "DIN V 18160-1 " + k.Klasse},
             {"Nennweite:", nennweite + " mm"},
             {rtl::FromUtf8("Wärmedurchlasswiderstand:"), k.Waermedurchlass + rtl::FromUtf8(" m²K/W")},
             {"Abstand zu brennbaren Baustoffen:", k.Abstand + " mm"},
             {"Erbauer:", ""},
             {"Einbaudatum:", ""}}};
}

// Connects to Word, shows it and sets up an empty document. The font set on the selection applies
// to the text typed next, so it has to come before any typing. A null document becomes an
// exception, which lets callers work with a reference.
office::TWordDocument& SchildDokumentAnlegen(office::TWordApplication& word) {
    word.Connect();
    word.SetVisible(true);
    office::TWordDocument* dokument = word.Documents().Add();
    if (!dokument) throw std::runtime_error("Das Textprogramm legt kein neues Dokument an.");
    rtf::Selection& sel = dokument->Selection();
    sel.SetFontName("Arial");
    sel.SetFontSize(10);
    rtf::PageSetup& seite = dokument->PageSetup();
    seite.marginTop = rtf::CmToTwips(1);
    seite.marginLeft = rtf::CmToTwips(2);
    seite.marginRight = rtf::CmToTwips(1);
    seite.footerDistance = rtf::CmToTwips(2);
    return *dokument;
}

// The name is fixed, so every plate in one folder goes to the same file. The folder needs its
// trailing separator. The path returned is the one the document reports after saving.
std::string SchildDokumentSpeichern(office::TWordDocument& dokument, const std::string& ordner) {
    const std::string datei = ordner + "schild.doc";
    if (!dokument.SaveAs(datei))
        throw std::runtime_error("Das Dokument " + datei + " kann nicht gespeichert werden.");
    return dokument.FullName();
}

// Despite the name, nothing is sent to a printer here: the document is filled, saved and left with
// Word. Exceptions from creating or saving it pass through to the caller.
std::string SchildDrucken(office::TWordApplication& word, const TSchildVorschau& v,
                          const std::string& ordner) {
    office::TWordDocument& dokument = SchildDokumentAnlegen(word);
    rtf::Selection& sel = dokument.Selection();
    // Takes ANSI text, converts it and ends the line, so an empty string gives a blank line.
    const auto zeile = [&sel](const std::string& ansi) { sel.TypeText(rtf::FromAnsi(ansi + "\r\n")); };
    zeile("Abgasanlage" + std::string(17, '.') + kHerstellerName + ", " + kHerstellerAnschrift);
    sel.SetFontSize(8);
    zeile("");
    // Runs of blanks separate label and value instead of tabs, with fewer blanks after longer
    // fixed labels: 40 after "Nennweite:" but 1 after "Abstand zu brennbaren Baustoffen:".
    // Changing a label or the font size calls for new counts.
    zeile(v[0].Links + std::string(26, ' ') + v[0].Rechts);
    zeile(v[1].Links + std::string(20, ' ') + v[1].Rechts);
    zeile(v[2].Links + std::string(9, ' ') + v[2].Rechts);
    zeile(v[3].Links + std::string(40, ' ') + v[3].Rechts);
    zeile(v[4].Links + std::string(12, ' ') + v[4].Rechts);
    zeile(v[5].Links + std::string(1, ' ') + v[5].Rechts);
    zeile("");
    zeile("Einbauer: ");
    zeile("");
    zeile("Einbaudatum: ");
    return SchildDokumentSpeichern(dokument, ordner);
}

} // namespace tarifo
