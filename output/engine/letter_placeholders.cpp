/*
 * Fills the output document by replacing the markers in its text with project values.
 * P_PlatzhalterErsetzen handles keywords behind ">" or "<", P_KaestchenErsetzen the check boxes
 * behind "[]". Both copy the document to a string with one character per position, match a
 * keyword, let Lesen read an optional number and option, fetch the text through Wert or
 * KastenWert, and have Einsetzen swap it in. Positions shift with each replacement, so the copy is
 * taken anew every time. A marker that yields KeinWert stays in the document as it was typed.
 */
#include "output/engine/letter_placeholders.h"

#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/combustion_air.h"
#include "components/component_state.h"
#include "components/cross_sections.h"
#include "components/designations.h"
#include "components/heat_generator_predicates.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/steel_chimney_class.h"
#include "components/thermal_resistance.h"
#include "components/wall_materials.h"
#include "model/caption_texts.h"
#include "model/category_texts.h"
#include "model/common_data.h"
#include "model/component_descriptions.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/room_air_texts.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "output/engine/output_job.h"
#include "output/engine/output_services.h"
#include "output/engine/output_text.h"
#include "platform/rtf/text.h"
#include "platform/rtl/first_use.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ofenix {

// One flag per pass. A set flag swallows a single page break: Wert clears it as it does so, and
// the next page-break marker of that pass works again.
rtl::Array<bool, 1, 2> SeitenumbruchUnterdrueckt;

namespace {

// Signals that a keyword or option has no meaning here, which leaves the marker untouched. It is
// compared by content, so a real value must never be this text. An empty string is different: it
// is a valid value and removes the marker.
const std::string KeinWert = "XXX";
constexpr std::int32_t Blau = rtf::Rgb(0, 0, 255);

std::string Eintrag(int n) {
    return f_TextEinzahl(Tst[n]);
}
// Used when the thing asked for does not exist, such as heat generator 3 of 2. The text is printed
// in place of the marker, unlike KeinWert.
std::string Fehlt() {
    return Eintrag(1446);
}
// Used when the thing exists but nothing usable was entered for it.
std::string KeineAngabe() {
    return Eintrag(1060);
}

// ---- the keyword tables ---------------------------------------------------------------------

// Keywords of the value rows, in the order they are tried; rows 12 to 20 have none.
struct TSchluesselZeile {
    // The row number is the case label in Wert and also decides through MitNummer and MitOption
    // what may follow the keyword.
    int Zeile;
    std::string_view Alternativen;
};
// The first keyword that matches and yields a value wins, so order counts. A longer form stands
// before its own beginning, or "EMPF" would match first and leave the rest of the word behind.
// Across rows KeinWert helps: ">BVBEZ" first matches "BV" in row 7 with an empty option, gets no
// value, and so reaches row 31.
constexpr TSchluesselZeile SchluesselZeilen[] = {
    {0, "NEUESEITE;NS"},
    {1, "W"},
    {2, "S"},
    {3, "VS"},
    {4, "AR"},
    {5, "EMPF\xC4NGER;EMPF"},
    {6, "ADRESSAT;ADR"},
    {7, "BETREIBER;BETR;BAUVORHABEN;BV;STANDORT;STO;PROJEKT;PRO"},
    {8, "BSM"},
    {9, "FIRMA"},
    {10, "TERMIN"},
    {11, "TBQ"},
    {21, "DATUM"},
    {22, "ORTDATUM"},
    {23, "ANREDE"},
    {24, "BELEGUNG"},
    {25, "NORM"},
    {26, "ABGASANLAGE"},
    {27, "LAGEVERLAUF"},
    {28, "BETRIEBSWEISE"},
    {29, "LUFTVERSORGUNG"},
    {30, "BEMERKUNGEN"},
    {31, "BVBEZ"},
    {32, "BEARBEITER;BEARB"},
};

// Only these rows read a number, and the same test makes Lesen reject a keyword that runs on into
// a longer word.
bool MitNummer(int zeile) {
    return zeile >= 1 && zeile <= 3;
}
// From row 21 on a hyphen is not read as an option: in ">DATUM-X" only ">DATUM" is replaced and
// "-X" stays as text.
bool MitOption(int zeile) {
    return zeile >= 0 && zeile <= 11;
}

// Check-box markers "[]" and their keywords.
enum class Kasten { K, W, S, VS, AR, Leer };
struct TKastenSchluessel {
    Kasten Art;
    std::string_view Wort;
};
constexpr TKastenSchluessel KastenSchluessel[] = {
    {Kasten::K, "K"},   {Kasten::W, "W"},   {Kasten::S, "S"},
    {Kasten::VS, "VS"}, {Kasten::AR, "AR"}, {Kasten::Leer, " "},
};

// ---- the text of the output as characters -----------------------------------------------------

std::u32string Zeichen(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    // NextChar moves i past the character it has read, so the loop has no step of its own.
    for (std::size_t i = 0; i < utf8.size();)
        out += rtf::NextChar(utf8, i);
    return out;
}

// Positions of the model: one per character, paragraph end, picture or field.
std::u32string DokumentZeichen(const rtf::Story& story) {
    // An index in this string is also a position in the story, which lets the search result go
    // straight into Einsetzen.
    return Zeichen(rtf::TextRange(story, 0, rtf::StoryLength(story)));
}

// Upper-case keywords of code page 1252 as characters.
std::u32string Wort(std::string_view ansi) {
    return Zeichen(rtf::FromAnsi(ansi));
}

bool GleichOhneFall(char32_t a, char32_t b) {
    return rtf::FoldCase(a) == rtf::FoldCase(b);
}

bool StehtBei(const std::u32string& text, std::size_t pos, const std::u32string& wort) {
    if (pos + wort.size() > text.size()) return false;
    for (std::size_t i = 0; i < wort.size(); ++i)
        if (!GleichOhneFall(text[pos + i], wort[i])) return false;
    return true;
}

// Accented Latin letters count as letters; the multiplication and division signs lie inside that
// range and are taken out.
bool IstBuchstabe(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// The number character at pos ("1" to "9", "A" for 10), 0 when there is none.
int NummerBei(const std::u32string& text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    // The character is folded first, so "a" also means 10. A "0" is no number, hence a number that
    // was read is at least 1.
    const char32_t c = rtf::FoldCase(text[pos]);
    if ((c >= '1' && c <= '9') || c == 'A') return f_ZeichenZahl(static_cast<char>(c));
    return 0;
}

// The hyphen itself is allowed, so an option may contain further hyphens. Blanks and punctuation
// end the option.
bool IstOptionsZeichen(char32_t c) {
    c = rtf::FoldCase(c);
    return c == '-' || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == 0xC4 || c == 0xD6 ||
           c == 0xDC;
}

// What a marker reads after its keyword: the number and the option (upper case, code page
// 1252, with its "-").
struct TGelesen {
    // Position just behind the last character read; the replacement runs up to it but does not
    // include it.
    std::size_t Ende = 0;
    int Nummer = 1;
    // Tells a written 1 from the default 1. Chimney markers need this, because without a number
    // they mean the last section and not the first.
    bool NummerGegeben = false;
    std::string Option;
};

// False when a one-letter keyword runs on into a longer word (">STANDORT" is no "S").
bool Lesen(const std::u32string& text, std::size_t pos, bool nummer, bool option, bool einBuchstabe,
           TGelesen& g) {
    g = TGelesen{};
    if (nummer)
        if (const int n = NummerBei(text, pos); n > 0) {
            // Example: ">W2-QN," gives number 2 and option "-QN", and Ende points at the comma,
            // which stays in the text.
            g.Nummer = n;
            g.NummerGegeben = true;
            ++pos;
        }
    // Checked after the number, so ">WASSER" first reads "A" as 10 and is then rejected for the
    // "S" that follows.
    if (einBuchstabe && pos < text.size() && IstBuchstabe(text[pos])) return false;
    if (option && pos < text.size() && text[pos] == '-')
        while (pos < text.size() && IstOptionsZeichen(text[pos])) {
            // Every character admitted here lies below 0x100 and has the same code in code page
            // 1252, so the cast to char loses nothing.
            g.Option += static_cast<char>(rtf::FoldCase(text[pos]));
            ++pos;
        }
    g.Ende = pos;
    return true;
}

bool Option(const std::string& option, std::string_view alternativen) {
    return f_OptionPasst(option, alternativen);
}

// ---- values -------------------------------------------------------------------------------

const TWerzE& Waermeerzeuger(int r) {
    // An invalid record number yields an empty record, so callers can read fields without a test
    // of their own.
    return EDaten->WerzE.InRange(r) ? EDaten->WerzE[r] : rtl::EmptyOnFirstUse<TWerzE>();
}

std::string WerzWert(int n, const std::string& o) {
    // The number in the marker counts heat generators from 1; only after this test is it turned
    // into a record number.
    if (n > f_AnzahlFeuerstaetten() || n < 1) return Fehlt();
    const int r = f_WerzSatz(n);
    const TWerzE& w = Waermeerzeuger(r);
    if (Option(o, "-KATEGORIE;-KAT")) return f_AuswahlText(w.Kategorie, {6010});
    if (Option(o, "-HERSTELLER;-HERST")) return w.Hersteller.Text;
    if (Option(o, "-TYP;-FABRIKAT")) return w.Typ.Text;
    // Heat output and firebox opening exclude each other: an open fireplace answers only the
    // opening, every other heat generator only the output.
    if (Option(o, "-QN;-NWL;-NENNW\xC4RMELEISTUNG;-W\xC4RMELEISTUNG;-NENNLEISTUNG;-LEISTUNG"))
        return f_IstOffenerKamin(r) ? Fehlt() : f_WaermeerzeugerBereichText(r);
    // The literal is split because a hex escape takes in all hex digits that follow; unsplit, the
    // two letters F would become part of the character code.
    if (Option(o, "-FEUERRAUM\xD6"
                  "FFNUNG;-FEUERRAUM;-AF"))
        return f_IstOffenerKamin(r) ? f_WaermeerzeugerMasseText(r) : Fehlt();
    if (Option(o, "-NWLMAX")) return f_WerzQNAnzeigen(r) ? f_MesswertMitEinheit(w.QN[2]) : KeineAngabe();
    if (Option(o, "-NWLMIN")) {
        // Two different answers for the minimum: no details when the output is not shown at all,
        // missing when this heat generator has no smallest output.
        if (!f_WerzQNAnzeigen(r)) return KeineAngabe();
        return f_WerzMitKleinsterLeistung(r) ? f_MesswertMitEinheit(w.QN[1]) : Fehlt();
    }
    if (Option(o, "-BRENNSTOFF;-BST")) return f_AuswahlText(w.Brennstoff, {6050});
    if (Option(o, "-ABGASTEMPERATUR;-TEMPERATUR;-TW")) return f_WaermeerzeugerBereich1(r);
    // The empty result is a value, so the marker disappears from the document without a
    // replacement.
    if (Option(o, "-ZULASSUNGEN;-ZULASSUNG")) return {};
    return KeinWert;
}

// Thermal resistance of the inner (S) or the outer part (VS) of a section.
double Waermewiderstand(int a, bool aussen) {
    const TAKManE& man = EDaten->AKManE[a];
    // False only when the section has more than one cross-section and the material of its gap
    // belongs to the group tested here.
    const bool kombiniert = !(f_AnzahlQuerschnitte(a) > 1 && f_RingspaltMatGruppe51bis53(man.RiSpaMatE.Nr));
    double R = 0, dhAussen = 0, dhAussenInnen = 0, dhInnen = 0;
    // The call fills four results, of which only R is used; the diameters are there because the
    // signature asks for them.
    P_AbsWaermeDaten(a, kombiniert, R, dhAussen, dhAussenInnen, dhInnen, aussen);
    return R;
}

std::string SchornsteinWert(int n, bool gegeben, const std::string& o, bool aussen) {
    const int anzahl = f_AnzahlSchoAbschnitte();
    const bool einmuendung = Option(o, "-EINM\xDCNDUNG;-EINM\xDCND");
    // Without a number the last section is meant, except for the inlet, which is taken from the
    // first. With three sections ">S-MAT" reads section 3 and ">S-EINMÜND" section 1. With no
    // sections at all both end in the test below.
    if (!gegeben) n = einmuendung ? 1 : anzahl;
    if (n > anzahl || n < 1) return Fehlt();
    const int a = f_SManSatz(n);
    if (!EDaten->AKManE.InRange(a)) return Fehlt();
    const TAKManE& man = EDaten->AKManE[a];
    const int abgas = f_AbgasQuerschnittNr(a);
    const int aussenNr = f_AussenQuerschnittNr(a);
    // The same options serve both keywords: S reads the flue-gas cross-section, VS the outer one.
    const int q = aussen ? aussenNr : abgas;
    const bool zwei = f_AnzahlQuerschnitte(a) == 2;
    // The material is that of layer 1 of the given cross-section; a number outside the layer table
    // gives an empty text.
    const auto material = [&man](int nr) {
        return man.Schicht.InRange(nr) ? f_AuswahlText8512(man.Schicht[nr][1].Mat) : std::string();
    };

    if (einmuendung) {
        const TKnoE& leer = rtl::EmptyOnFirstUse<TKnoE>();
        const int k = f_KnotenSatz(n);
        return f_WiderstandText(EDaten->KnoE.InRange(k) ? EDaten->KnoE[k].Wid : leer.Wid,
                                f_AuswahlListe8636(k));
    }
    if (Option(o, "-MATERIAL;-MAT;-INNENWANDMATERIAL;-INNENWANDMAT;-INNENWAND")) return material(q);
    if (Option(o, "-WIRKSAMEH\xD6HE;-H\xD6HE;-H")) {
        const int g = f_SGeoSatz(n);
        // With a number the height of that section is shown, or 0 if it has no geometry record.
        // Without a number it is the value for the chimney above the storeys, not that of the last
        // section. The length below follows the same rule.
        const double h = gegeben ? (EDaten->AKGeoE.InRange(g) ? EDaten->AKGeoE[g].H.Wert : 0)
                                 : f_SchornsteinHoeheOberhalbGeschosse();
        return f_AnzeigeWertMitEinheit(1, 1, h);
    }
    if (Option(o, "-GESTRECKTEL\xC4NGE;-L\xC4NGE;-L")) {
        const int g = f_SGeoSatz(n);
        const double l = gegeben ? (EDaten->AKGeoE.InRange(g) ? EDaten->AKGeoE[g].L.Wert : 0)
                                 : f_SchornsteinLaengeOberhalbGeschosse();
        return f_AnzeigeWertMitEinheit(1, 1, l);
    }
    if (Option(o, "-WDWKLASSE;-WDWGRUPPE")) return f_WaermewiderstandText(2, Waermewiderstand(a, aussen));
    if (Option(o, "-WDW")) return f_AnzeigeWertMitEinheit(16, 1, f_Gerundet(3, Waermewiderstand(a, aussen)));
    if (Option(o, "-Q")) return f_AbschnittQuerschnittText(0, q, a);
    // The options above apply to S and VS alike, those below to S only. An option added further
    // down is therefore unknown to VS, whose marker then stays in the text.
    if (aussen) return KeinWert;

    if (Option(o, "-SANIERUNG;-QUERSCHNITTSVERMINDERUNG;-QV")) return zwei ? f_TextJa() : f_TextNein();
    if (Option(o, "-KATEGORIE;-KAT")) {
        TAuswahl kopie;
        P_AuswahlKategorieKopie(man.Kategorie, kopie);
        return f_AuswahlText(kopie, {f_AuswahlListe8014()});
    }
    if (Option(o, "-HERSTELLER;-HERST")) return man.Hersteller.Text;
    if (Option(o, "-TYP;-FABRIKAT")) return man.Typ.Text;
    if (Option(o, "-Q1")) return f_AbschnittQuerschnittText(0, abgas, a);
    // A second cross-section is shown only when there are exactly two; otherwise the outer number
    // would not stand for a separate one.
    if (Option(o, "-Q2")) return zwei ? f_AbschnittQuerschnittText(0, aussenNr, a) : Fehlt();
    if (Option(o, "-MATERIAL2;-MAT2;-INNENWANDMATERIAL2;-INNENWANDMAT2;-INNENWAND2"))
        return zwei ? material(aussenNr) : Fehlt();
    if (Option(o, "-BESTELLNUMMER;-BESTELLNR")) return man.QS[1].BestellNummer.Text;
    if (Option(o, "-FU")) return f_Text734Oder735(man.FU.Nr);
    if (Option(o, "-MAXIMALTEMPERATUR;-MAXIMALTEMP;-TEMPERATUR;-MAXTEMP;-TEMP"))
        return f_MesswertMitEinheit(man.Tmax);
    if (Option(o, "-RUSSBRAND;-RUB")) return f_Text1441Oder1775(man.RussB.Nr);
    if (Option(o, "-MAXDRUCK;-DRUCK;-NPH")) return f_AuswahlText(man.NPH, {8130});
    if (Option(o, "-BRENNSTOFFE;-BRENNSTOFF;-BST")) return f_AuswahlText(man.Korr, {8170});
    if (Option(o, "-ZULASSUNGEN;-ZULASSUNG")) return f_ProduktNameText(man.Zulassungen.Text, "", "");
    if (Option(o, "-KLASSIFIZIERUNG;-KLASSIFIZ"))
        return f_BezeichnungMoeglich(a) ? f_ProduktBezeichnungNachModus(a) : f_ProduktBezeichnung(a);
    return KeinWert;
}

bool Gewaehlt(const TAuswahl& a) {
    // A number above 0 is an entry of the list, 0 with a text is free input. 0 without a text and
    // negative numbers count as not chosen.
    return a.Nr > 0 || (a.Nr == 0 && !a.Text.empty());
}

std::string RaumWert(const std::string& o) {
    // The marker has no number, so the values come from the first record and its first room.
    const TLvbE& lvb = EDaten->LvbE[1];
    const TRaumE& raum = lvb.RaumE[1];
    if (Option(o, "-BEZEICHNUNG;-BEZ")) {
        std::string text = f_AuswahlText(lvb.LvbKategorie, {11010});
        if (f_NutzungseinheitAngegeben(1) && Gewaehlt(raum.RBezE)) {
            // Designation 1 is not looked up in the list: it adds a fixed text, and only for the
            // category tested below. Any other designation comes from the list chosen by
            // AlterRaumBez, for example list 11042 when its number is 2.
            if (raum.RBezE.Nr != 1)
                text += " (" + f_AuswahlText(raum.RBezE, {11040 + AktComData0.AlterRaumBez.Nr}) + ")";
            else if (f_LvbKategorie1(1))
                text += " (" + f_ErsterKlein(Eintrag(171)) + ")";
        }
        return text;
    }
    if (Option(o, "-NUTZUNGSEINHEIT;-NUTZEINH")) {
        if (!f_NutzungseinheitAngegeben(1) || !Gewaehlt(lvb.Nutzungseinheit)) return KeineAngabe();
        std::string text = f_AuswahlText(lvb.Nutzungseinheit, {11020});
        if (!lvb.Nutzer.Text.empty()) text += " (" + Eintrag(1489) + ": " + lvb.Nutzer.Text + ")";
        return text;
    }
    if (Option(o, "-VOLUMEN;-VOL;-RAUMINHALT"))
        return f_Groesser(raum.RVolE.Wert, 0) ? f_MesswertMitEinheit(raum.RVolE) : KeineAngabe();
    // Number -1 means that there is no such opening, which is printed as missing and not looked up
    // in the list.
    const auto art = [](const TAuswahl& a, std::int32_t liste) {
        return a.Nr == -1 ? Fehlt() : f_AuswahlText(a, {liste});
    };
    // Direction 1 is the supply opening and 2 the exhaust opening. The size is shown only when the
    // area is above zero.
    const auto oeffnung = [](int richtung) {
        return f_Groesser(f_OeffnungsFlaeche(richtung, 1, 1, 1), 0) ? f_OeffnungText(richtung, 1, 1, true, 1)
                                                                    : KeineAngabe();
    };
    if (Option(o, "-ZULUFTART;-ZULUFT")) return art(raum.RZulArtE, 11110);
    if (Option(o, "-ZULUFTQUERSCHNITT;-ZULUFTQ")) return oeffnung(1);
    if (Option(o, "-ABLUFTART;-ABLUFT")) return art(raum.RAblArtE, 11140);
    if (Option(o, "-ABLUFTQUERSCHNITT;-ABLUFTQ")) return oeffnung(2);
    return KeinWert;
}

std::string AdressWert(int adresse, const std::string& o) {
    // A recipient number beyond the four addresses has no value.
    if (!EDaten->AdrE.SubAdresse.InRange(adresse)) return KeinWert;
    struct TFeld {
        std::string_view Optionen;
        int Item;
    };
    // Links each option to the index of its field in the address record, so a new option needs
    // only an entry here.
    static constexpr TFeld Felder[] = {
        {"-FIRMA", 1}, {"-NAME", 2},          {"-ZUSATZ", 3},        {"-STRASSE;-STR", 4},
        {"-ORT", 5},   {"-TELEFON;-TEL", 11}, {"-TELEFAX;-FAX", 12}, {"-EMAIL;-MAIL", 15},
    };
    for (const TFeld& f : Felder)
        if (Option(o, f.Optionen)) return EDaten->AdrE.SubAdresse[adresse].Item[f.Item].Text;
    return KeinWert;
}

std::string StahlWert(const std::string& o) {
    // The classification runs before any option is answered, because the TBQ texts returned below
    // are shared state and must be read after it.
    P_TBQKlassifizierung();
    const TRuBE& r = EDaten->RuBE;
    if (Option(o, "-AUFTRAGNUMMER")) return r.TBQAuftragnummer.Text;
    if (Option(o, "-AUFTRAGGEBER")) return r.TBQAuftraggeber.Text;
    if (Option(o, "-PRODUKT")) return r.TBQProdukt.Text;
    if (Option(o, "-WIRKSAMEH\xD6HE;-H\xD6HE;-H"))
        return f_AnzeigeWertMitEinheit(1, 3, EDaten->SBauhoehe.Wert);
    if (Option(o, "-DURCHMESSER;-DM")) return f_AnzeigeWertMitEinheit(1, 3, r.DurchmesserE.Wert);
    if (Option(o, "-MAXIMALTEMPERATUR;-MAXIMALTEMP;-TEMPERATUR;-MAXTEMP;-TEMP")) return TBQTemperaturText;
    if (Option(o, "-MAXDRUCK;-DRUCK;-NPH")) return TBQDruckText;
    if (Option(o, "-DW")) return TBQKondensatText;
    if (Option(o, "-CHEM")) return TBQChemieText.substr(0, 1);
    // The text holds two values in one: from "X12", -CHEM takes "X" and -DAUER takes "12". The
    // test for empty is needed because substr(1) throws on an empty string, while substr(0, 1)
    // does not.
    if (Option(o, "-DAUER")) return TBQChemieText.empty() ? std::string() : TBQChemieText.substr(1);
    if (Option(o, "-MATERIAL;-MAT;-INNENWANDMATERIAL;-INNENWANDMAT;-INNENWAND")) return TBQWerkstoffText;
    if (Option(o, "-RUSSBRAND;-RUB")) return TBQRussbrandText;
    if (Option(o, "-KLASSIFIZIERUNG;-KLASSIFIZ")) return TBQBezeichnung;
    return KeinWert;
}

// Leading and trailing line breaks go with the blanks.
std::string OhneRand(std::string text) {
    return rtl::Trim(text);
}

std::string Wert(int zeile, const TGelesen& g, int y, int durchgang) {
    const TAdrE& adr = EDaten->AdrE;
    switch (zeile) {
    case 0:
        // No break at the top of a page, where it would leave an empty one. This test comes first,
        // so a break dropped here does not use up the suppression flag.
        if (y <= DruCtrl.ObenY) return {};
        if (SeitenumbruchUnterdrueckt.InRange(durchgang) && SeitenumbruchUnterdrueckt[durchgang]) {
            SeitenumbruchUnterdrueckt[durchgang] = false;
            return {};
        }
        // The digit after the page-break mark is 0 only for option "-0"; every other option, known
        // or not, gives 1.
        return std::string(SeitenumbruchMarke) + (g.Option == "-0" ? "0" : "1");
    case 1:
        return WerzWert(g.Nummer, g.Option);
    case 2:
    case 3:
        return SchornsteinWert(g.Nummer, g.NummerGegeben, g.Option, zeile == 3);
    case 4:
        return RaumWert(g.Option);
    case 5:
        // The recipient is picked by the user's settings, while rows 6 to 9 name their address
        // directly through zeile - 5, so row 9 reads address 4.
        return AdressWert(UserCfg.AusdruckEmpfaenger.Nr, g.Option);
    case 6:
    case 7:
    case 8:
    case 9:
        return AdressWert(zeile - 5, g.Option);
    case 10:
        // Options "-1" to "-3" choose the date. An empty date prints the text for no details, any
        // other option leaves the marker.
        for (int i = 1; i <= 3; ++i)
            if (g.Option == "-" + std::to_string(i)) {
                const std::string t = rtl::Trim(adr.Termin[i].Text);
                return t.empty() ? KeineAngabe() : t;
            }
        return KeinWert;
    case 11:
        return StahlWert(g.Option);
    case 21:
        return adr.Tagesdatum.Text;
    case 22:
        return f_Verkette({rtl::Trim(UserCfg.DatumZusatz.Text), " ", adr.Tagesdatum.Text});
    case 23: {
        const std::string anrede = rtl::Trim(adr.SubAdresse[1].Item[9].Text);
        return anrede.empty() ? Eintrag(1865) : anrede;
    }
    case 24:
        return Eintrag(f_IstEFB() ? 618 : 1298);
    case 25:
        return f_SonderModusText();
    case 26:
        return f_ModusText916();
    case 27:
        return f_AuswahlText(EDaten->KonzepE.LageVerlauf, {4050});
    case 28:
        return f_SystemArtText();
    case 29:
        return f_AuswahlText(EDaten->KonzepE.Luftversorgung, {4120});
    case 30:
        return OhneRand(AusgabeDienste().BemerkungsText());
    case 31:
        return f_AdressArtText(1);
    case 32: {
        const std::string b = rtl::Trim(adr.Sachbearbeiter.Text);
        return b.empty() ? KeineAngabe() : b;
    }
    default:
        return KeinWert;
    }
}

struct TKastenWert {
    std::string Text;
    // True when the first byte of Text is the box symbol, which Einsetzen must set in the symbol
    // font. Plain messages such as the one for a missing item leave it false.
    bool IstKasten = false;
};

TKastenWert KastenWert(Kasten art, const TGelesen& g) {
    const auto kasten = [](bool an, std::string_view label) {
        TKastenWert w{{}, true};
        P_KaestchenText(an, label, w.Text);
        return w;
    };
    const std::string& o = g.Option;
    switch (art) {
    case Kasten::K:
        if (Option(o, "-\xDC"
                      "BERDRUCK"))
            return kasten(f_IstUeberdruckBetrieb(-1), Eintrag(2046));
        // The exact opposite of the box above, so with both markers in a document exactly one of
        // them is ticked.
        if (Option(o, "-UNTERDRUCK")) return kasten(!f_IstUeberdruckBetrieb(-1), Eintrag(2085));
        if (Option(o, "-RAUMLUFTUNABH\xC4NGIG"))
            return kasten(EDaten->KonzepE.Luftversorgung.Nr == 2, Eintrag(1710));
        break;
    case Kasten::W:
        if (Option(o, "-OFFENERKAMIN")) {
            // Only the upper limit needs a test, as the number read is at least 1.
            if (g.Nummer > f_AnzahlFeuerstaetten()) return {Fehlt(), false};
            return kasten(f_IstOffenerKamin(f_WerzSatz(g.Nummer)), Eintrag(1528));
        }
        break;
    case Kasten::S: {
        const bool schornstein = Option(o, "-SCHORNSTEIN");
        const bool leitung = Option(o, "-ABGASLEITUNG");
        const bool feucht = Option(o, "-FEUCHTEUNEMPFINDLICH;-FU");
        // Unknown options leave before the section is looked up. Otherwise they would print the
        // text for a missing item instead of keeping their marker.
        if (!schornstein && !leitung && !feucht) break;
        const int anzahl = f_AnzahlSchoAbschnitte();
        const int n = g.NummerGegeben ? g.Nummer : anzahl;
        if (n > anzahl || n < 1) return {Fehlt(), false};
        const int a = f_SManSatz(n);
        if (schornstein) return kasten(f_AbsFestbrennstoff(a), f_TextEinzahl(f_TextAbgasanlage(3)));
        if (leitung) return kasten(f_AbsKeinFestbrennstoff(a), Eintrag(48));
        // This box describes the whole system and does not use section a, yet the section number
        // in the marker must still be valid to get here.
        return kasten(f_IstFeuchtBetrieb(-1), Eintrag(735));
    }
    case Kasten::Leer:
        return kasten(false, "");
    default:
        break;
    }
    return {KeinWert, false};
}

// Replaces the positions [von, bis) of the output by a value in the format of their first
// character; returns the number of positions the value takes.
int Einsetzen(rtf::Story& story, int von, int bis, const std::string& wert, bool blau, bool kasten) {
    const int vorher = rtf::StoryLength(story);
    // The format has to be read before the deletion, because the character that carries it is gone
    // afterwards.
    rtf::CharFormat format = rtf::FormatAt(story, von + 1);
    if (blau) format.color = Blau;
    rtf::DeleteRange(story, von, bis);
    const int cp = AusgabeRichEdit().CodePage();
    int pos = von;
    std::string_view rest = wert;
    if (kasten && !rest.empty()) {
        rtf::CharFormat glyphe = format;
        glyphe.fontName = "Wingdings";
        glyphe.charset = rtf::kSymbolCharset;
        glyphe.halfPoints = 28;
        glyphe.color = Blau;
        std::string zeichen;
        // The first byte is the box symbol and is set on its own in the symbol font. Codes from
        // 0x80 are moved into the private range, so 253 becomes 0xF0FD, while "o" keeps its code.
        // The label behind it returns to the format of the marker.
        const auto code = static_cast<unsigned char>(rest.front());
        rtf::AppendChar(zeichen, code < 0x80 ? code : 0xF000 + code);
        pos = rtf::InsertText(story, pos, zeichen, glyphe);
        rest.remove_prefix(1);
    }
    if (!rest.empty()) rtf::InsertText(story, pos, rtf::FromAnsi(rest, cp), format);
    // Measured on the story and not on the bytes of the text: with 100 positions before, a marker
    // of 5 and 108 afterwards, the value takes 108 - 95 = 13.
    return rtf::StoryLength(story) - (vorher - (bis - von));
}

} // namespace

// Compares the whole option with each alternative, ignoring case. Since "-Q" therefore does not
// match "-Q1", the order in which callers test their options does not matter. An empty option fits
// no filled alternative, which is why a bare ">W" stays in the text.
bool f_OptionPasst(std::string_view option, std::string_view alternativen) {
    std::size_t von = 0;
    // The "<=" lets an empty last alternative be compared too; after the last one von is size + 1
    // and the loop ends.
    while (von <= alternativen.size()) {
        std::size_t bis = alternativen.find(';', von);
        if (bis == std::string_view::npos) bis = alternativen.size();
        if (rtl::AnsiSameText(option, alternativen.substr(von, bis - von))) return true;
        von = bis + 1;
    }
    return false;
}

void P_KaestchenText(bool angekreuzt, std::string_view label, std::string& text) {
    // The first byte is a symbol code that becomes a box only in the font set by Einsetzen. The
    // old content of text is overwritten before label is read, so label must not point into text.
    text.assign(1, angekreuzt ? static_cast<char>(253) : 'o');
    text += ' ';
    text += label;
}

void P_PlatzhalterErsetzen(int y, int durchgang) {
    struct TWortZeile {
        int Zeile;
        std::vector<std::u32string> Woerter;
    };
    // The keywords are split and converted once, on the first call, and kept for all later ones.
    static const std::vector<TWortZeile> zeilen = [] {
        std::vector<TWortZeile> z;
        for (const TSchluesselZeile& s : SchluesselZeilen) {
            TWortZeile w{s.Zeile, {}};
            for (std::size_t von = 0; von <= s.Alternativen.size();) {
                std::size_t bis = s.Alternativen.find(';', von);
                if (bis == std::string_view::npos) bis = s.Alternativen.size();
                w.Woerter.push_back(Wort(s.Alternativen.substr(von, bis - von)));
                von = bis + 1;
            }
            z.push_back(std::move(w));
        }
        return z;
    }();

    TAusgabeRichEdit& ausgabe = AusgabeRichEdit();
    rtf::Story& story = ausgabe.Dokument().body;
    // All ">" markers are replaced before the first "<" is looked for, so the second pass reads
    // the document as the first has left it. "<" inserts the same value with a small first letter.
    for (const char32_t marke : {U'>', U'<'}) {
        std::u32string text = DokumentZeichen(story);
        std::size_t p = 0;
        while ((p = text.find(marke, p)) != std::u32string::npos) {
            // If no keyword fits, the search goes on one character further, so ordinary ">" and
            // "<" signs in the text do no harm.
            std::size_t weiter = p + 1;
            bool ersetzt = false;
            for (const TWortZeile& z : zeilen) {
                for (const std::u32string& wort : z.Woerter) {
                    TGelesen g;
                    if (!StehtBei(text, p + 1, wort) || !Lesen(text, p + 1 + wort.size(), MitNummer(z.Zeile),
                                                               MitOption(z.Zeile), MitNummer(z.Zeile), g))
                        continue;
                    std::string wert = Wert(z.Zeile, g, y, durchgang);
                    // No value means trying the next keyword, not giving up the marker:
                    // ">BETRIEBSWEISE" matches "BETR" in row 7 first and gets its value only in
                    // row 28.
                    if (wert == KeinWert) continue;
                    if (marke == U'<') wert = f_ErsterKlein(wert);
                    // Inserted values turn blue, except for row 31, which keeps the colour of its
                    // marker. An empty value has length 0, so the search resumes at the same
                    // position and finds a marker that followed directly.
                    const int laenge = Einsetzen(story, static_cast<int>(p), static_cast<int>(g.Ende), wert,
                                                 z.Zeile != 31, false);
                    // The value is not searched again: a remark that holds its own
                    // placeholder would otherwise grow without end.
                    weiter = p + static_cast<std::size_t>(std::max(laenge, 0));
                    ersetzt = true;
                    break;
                }
                if (ersetzt) break;
            }
            if (ersetzt) {
                ausgabe.DokumentGeaendert();
                // The replacement has moved everything behind it, so positions in the old copy
                // would now point at the wrong characters.
                text = DokumentZeichen(story);
            }
            p = weiter;
        }
    }
}

// Works like P_PlatzhalterErsetzen, but in one pass, since boxes have no form with a small first
// letter. Neither argument affects the result.
void P_KaestchenErsetzen(int /*y*/, int /*durchgang*/) {
    static const std::vector<std::pair<Kasten, std::u32string>> woerter = [] {
        std::vector<std::pair<Kasten, std::u32string>> w;
        for (const TKastenSchluessel& k : KastenSchluessel)
            w.emplace_back(k.Art, Wort(k.Wort));
        return w;
    }();
    static const std::u32string marke = U"[]";

    TAusgabeRichEdit& ausgabe = AusgabeRichEdit();
    rtf::Story& story = ausgabe.Dokument().body;
    std::u32string text = DokumentZeichen(story);
    std::size_t p = 0;
    while ((p = text.find(marke, p)) != std::u32string::npos) {
        std::size_t weiter = p + 1;
        for (const auto& [art, wort] : woerter) {
            TGelesen g;
            // The same flag allows the number and turns on the test for a longer word. The blank
            // keyword takes no option: "[] " becomes an empty box, and the blank it uses up is
            // written back by P_KaestchenText.
            const bool nummer = art == Kasten::W || art == Kasten::S || art == Kasten::VS;
            if (!StehtBei(text, p + 2, wort) ||
                !Lesen(text, p + 2 + wort.size(), nummer, art != Kasten::Leer, nummer, g))
                continue;
            const TKastenWert w = KastenWert(art, g);
            if (w.Text == KeinWert) continue;
            // Box texts are always blue; IstKasten decides whether the first byte becomes a symbol
            // or the text goes in as plain words.
            const int laenge =
                Einsetzen(story, static_cast<int>(p), static_cast<int>(g.Ende), w.Text, true, w.IstKasten);
            weiter = p + static_cast<std::size_t>(std::max(laenge, 0));
            ausgabe.DokumentGeaendert();
            text = DokumentZeichen(story);
            break;
        }
        // Either behind the inserted box or, when nothing matched, one character further, so an
        // unknown "[]" marker stays as it is.
        p = weiter;
    }
}

} // namespace ofenix
