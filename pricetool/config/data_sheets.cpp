/*
 * Turns a chosen EN 1856-1 designation into the texts of a chimney plate. The designation comes
 * from the sheet's list and is cut by character columns into the parts of the system designation,
 * while its place in the list picks the wall choice and with it the thermal resistance. These
 * results meet in TSchildDaten, become six lines and are typed into a Word document. No state is
 * kept besides constant tables built on first use, but the order and spacing of the list entries
 * are bound to the code that reads them.
 */
#include "pricetool/config/data_sheets.h"

#include "pricetool/config/classification.h"

#include "platform/office/word.h"
#include "platform/rtf/text.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"

namespace tarifo {

namespace {

// The literals are UTF-8; after the conversion an umlaut takes one byte, as the code page 1252
// texts here need.
std::vector<std::string> Liste(std::initializer_list<const char*> utf8) {
    std::vector<std::string> l;
    for (const char* s : utf8)
        l.push_back(rtl::FromUtf8(s));
    return l;
}

} // namespace

bool IstEinwandig(TDatenblatt blatt) {
    return blatt == TDatenblatt::Einwandig || blatt == TDatenblatt::EinwandigZelon;
}

// The tables are built at the first call and live until the program ends, so the returned
// reference stays valid. Order and blanks are part of the logic: WandwahlFuer goes by the place in
// the list, BezeichnungsZeileAbleiten by character columns. A new entry must keep the double
// blanks, and one put in before the V3 entries moves their places.
const std::vector<std::string>& DatenblattBezeichnungen(TDatenblatt blatt) {
    static const std::vector<std::string> dw = Liste({
        "EN 1856-1 T120 P1 W  V2 L50050  O10",
        "EN 1856-1 T400 N1 W  V2 L50050  O40",
        "EN 1856-1 T400 N1 D  V2 L50050  G60",
    });
    static const std::vector<std::string> dwZelon = Liste({
        "EN 1856-1 T200 P1 W  V2 L50050  O20",
        "EN 1856-1 T400 H1 W  V2 L50050  O40",
        "EN 1856-1 T400 N1 D  V2 L50050  G60",
        "EN 1856-1 T600 H1 D  V2 L50050  G60",
        "EN 1856-1 T600 H1 W  V2 L50050  O50",
    });
    static const std::vector<std::string> ew = Liste({
        "EN 1856-1 T120 P1 W  V2 L50060  O20 mit Hinterlüftung",
        "EN 1856-1 T120 P1 W  V2 L50100  O20 mit Hinterlüftung",
        "EN 1856-1 T200 N1 W  V2 L50060  O50 mit Hinterlüftung",
        "EN 1856-1 T200 N1 W  V2 L50100  O50 mit Hinterlüftung",
        "EN 1856-1 T400 N1 D  V2 L50060  G300",
        "EN 1856-1 T400 N1 D  V2 L50100  G300",
        "EN 1856-1 T400 N1 D  V3 L50060  G300",
        "EN 1856-1 T400 N1 D  V3 L50100  G300",
        "EN 1856-1 T400 N1 W  V2 L50060  O80",
        "EN 1856-1 T400 N1 W  V2 L50100  O80",
    });
    static const std::vector<std::string> ewZelon = Liste({
        "EN 1856-1 T200 P1 W  V2 L50060  O50 mit Hinterlüftung",
        "EN 1856-1 T200 P1 W  V2 L50100  O50 mit Hinterlüftung",
        "EN 1856-1 T400 N1 D  V2 L50060  G300",
        "EN 1856-1 T400 N1 D  V2 L50100  G300",
        "EN 1856-1 T400 N1 D  V3 L50060  G300",
        "EN 1856-1 T400 N1 D  V3 L50100  G300",
        "EN 1856-1 T400 N1 W  V2 L50060  O80",
        "EN 1856-1 T400 N1 W  V2 L50100  O80",
        "EN 1856-1 T600 H1 D  V2 L50060  G300",
        "EN 1856-1 T600 H1 D  V2 L50100  G300",
        "EN 1856-1 T600 H1 D  V3 L50060  G300",
        "EN 1856-1 T600 H1 D  V3 L50100  G300",
        "EN 1856-1 T600 H1 W  V2 L50060  O150",
        "EN 1856-1 T600 H1 W  V2 L50100  O150",
    });
    switch (blatt) {
    case TDatenblatt::Einwandig:
        return ew;
    case TDatenblatt::EinwandigZelon:
        return ewZelon;
    case TDatenblatt::Doppelwandig:
        return dw;
    case TDatenblatt::DoppelwandigZelon:
        break;
    }
    return dwZelon;
}

// The index is the wandwahl that Waermedurchlass expects, so the order here must match the values
// there: 0 for 0,12, 1 for 0,41, and 2 for the entry that changes nothing.
const std::array<std::string, 3>& Wandwahlen() {
    static const std::array<std::string, 3> wahlen = {
        rtl::FromUtf8("Mauerziegel >= 11,5 cm  ohne Dämmschale                                 0,12m²K/W"),
        rtl::FromUtf8("Mauerziegel >= 11,5 cm  mit     Dämmschale                                 0,41m²K/W"),
        std::string(),
    };
    return wahlen;
}

// Works by fixed 1-based columns. "EN 1856-1 T400 N1 W  V2 L50060  O80" on a single-wall sheet
// gives "T400 N1 ", "W 2", "O" and "50". The blank at the end of the first part is kept on
// purpose, since Systembezeichnung puts none of its own behind it.
TBezeichnungsZeile BezeichnungsZeileAbleiten(TDatenblatt blatt, const std::string& s) {
    TBezeichnungsZeile z;
    z.TempDruck = rtl::Copy(s, 11, 8);
    const std::string kondensat = rtl::Copy(s, 19, 1);
    // The digit follows from the letter, not from the V class further on: D gives "D 3" for V2 and
    // V3 entries alike. Another character passes through unchanged.
    z.Kondensat = kondensat == "W" ? "W 2" : kondensat == "D" ? "D 3" : kondensat;
    z.Russbrand = rtl::Copy(s, 33, 1);
    if (!IstEinwandig(blatt)) {
        // Double-wall entries carry the distance as the two digits behind the letter: O10 gives
        // "10", G60 gives "60".
        z.Abstand = rtl::Copy(s, 34, 2);
    } else if (z.Russbrand == "O") {
        // Single-wall entries give only "50" or "00". O150 has three digits, so two characters
        // would read "15"; it is compared separately, and only for the sheet that lists it. O20
        // and O50 end as "00".
        const bool breit = rtl::Copy(s, 34, 2) == "80" ||
                           (blatt == TDatenblatt::EinwandigZelon && rtl::Copy(s, 34, 3) == "150");
        z.Abstand = breit ? "50" : "00";
    } else if (z.Russbrand == "G") {
        z.Abstand = "50";
    }
    return z;
}

// These are the 1-based places of the V3 entries in DatenblattBezeichnungen, 7 and 8 in one list,
// 5, 6, 11 and 12 in the other. Change both functions together.
int WandwahlFuer(TDatenblatt blatt, int position) {
    switch (blatt) {
    case TDatenblatt::Einwandig:
        return position == 7 || position == 8 ? 1 : 0;
    case TDatenblatt::EinwandigZelon:
        return position == 5 || position == 6 || position == 11 || position == 12 ? 1 : 0;
    default:
        return -1;
    }
}

// The row of the O80 example above becomes "DIN V-18160 T400 N1 W 2 O50 L90" on a single-wall
// sheet.
std::string Systembezeichnung(TDatenblatt blatt, const TBezeichnungsZeile& z) {
    return "DIN V-18160 " + z.TempDruck + z.Kondensat + " " + z.Russbrand + z.Abstand + " " +
           (IstEinwandig(blatt) ? "L90" : "L00");
}

// A wandwahl other than 0 or 1, such as the empty entry or no selection, hands bisher back, so the
// caller must pass the value it holds now. Double-wall sheets ignore both arguments.
std::string Waermedurchlass(TDatenblatt blatt, int wandwahl, const std::string& bisher) {
    static const std::string r012 = rtl::FromUtf8("0,12 m²K/W");
    static const std::string r041 = rtl::FromUtf8("0,41 m²K/W");
    if (!IstEinwandig(blatt)) return r041;
    if (wandwahl == 0) return r012;
    if (wandwahl == 1) return r041;
    return bisher;
}

// Only the last line's own text has an umlaut and is converted. The fields of d are joined as they
// are, so they must already be in code page 1252.
std::array<std::string, 6> Schildzeilen(const TSchildDaten& d) {
    return {"TYP :..." + d.Produktlinie + "....Zulassungen/CE-Zertifikation  ...." + d.Zertifikat,
            "Produktbezeichnung :............." + d.Produkt,
            "Abgasanlagenbezeichnung :............." + d.Systembezeichnung,
            "Nenndurchmesser :............." + d.Nennweite + " mm",
            "Abstand zu brennbaren Baustoffen :............." + d.Abstand + " mm",
            rtl::FromUtf8("Wärmedurchlasswiderstand :.............") + d.Waermedurchlass};
}

// The second column starts at character 27 and is lined up with blanks alone; a changed text must
// keep that width.
std::vector<std::string> Legende() {
    return Liste({
        "///  Legende  ///",
        "",
        "Temperaturklasse          Txxx",
        "Druckklasse               N-Unterdruck",
        "                          P-Überdruck",
        "                          H-Überdruck",
        "Rußbrandklasse            O-nicht rußbrandbeständig",
        "                          S-rußbrandbeständig (Montageschornstein)",
        "                          G-rußbrandbeständig (Systemschornstein)",
        "FU-Klasse                 D= nur Trockenbetrieb (dry)",
        "                          W=auch feuchte Betriebsweise(wet)",
        "Korrosionsbest.klasse     1- gasförmig Brennstoffe",
        "                          2-gasförmig/flüssig",
        "                          3-fest,gasförmig,flüssig",
        "Feuerwiderstandsklasse    Lxx- Zeit in Minuten in der das Bauprodukt",
        "                          bei Brandbeanspruchung widersteht",
        "Wärmedurchlasswidstd.     Wert in m²K/W",
        "Abstandsklasse            Abstand in mm von der Aussenfläche",
        "                          zu brennbaren Bauteilen-- ist nach der",
        "                          Rußbrandklasse abzulesen",
    });
}

std::string SchildblattDrucken(office::TWordApplication& word, const std::array<std::string, 6>& zeilen,
                               const std::string& ordner) {
    office::TWordDocument& dokument = SchildDokumentAnlegen(word);
    rtf::Selection& sel = dokument.Selection();
    sel.SetFontColorIndex(5);
    sel.SetFontColorIndex(2);
    // Each text ends its own paragraph, so an empty string gives a blank line. Text goes in as
    // code page 1252 and is converted here once.
    const auto zeile = [&sel](const std::string& ansi) { sel.TypeText(rtf::FromAnsi(ansi + "\r\n")); };
    zeile("VARO-Abgasanlage" + std::string(17, '.') + kHerstellerName);
    // Set after the heading is typed, so the small size holds for the lines below it only.
    sel.SetFontSize(8);
    zeile("");
    for (const std::string& z : zeilen)
        zeile(z);
    zeile("");
    zeile("Einbauer........");
    zeile("");
    zeile("Einbaudatum.....");
    return SchildDokumentSpeichern(dokument, ordner);
}

} // namespace tarifo
