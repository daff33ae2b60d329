/*
 * Builds the result scripts for a plant of up to 30 heat generators and adds the matching
 * calculation remarks. A short-lived writer object caches the element codes, empties the global
 * lists and verdicts, then goes through the result kinds in a fixed order and appends lines made
 * from the stored result blocks and the per-generator sums. The row helpers take a kind's verdict
 * by reference, so writing a row with a code also updates that verdict. The overview has to run
 * before the temperature table, because it sets the section filter that the table reads. Many rows
 * are written twice, once plain and once behind a "$" key. The functions at the end turn system
 * numbers into readable load cases.
 */
#include "calc/script_multi.h"

#include "calc/calc_state.h"
#include "calc/mass_flow_balance.h"
#include "calc/network_iteration.h"
#include "calc/result_kinds.h"
#include "calc/script_lines.h"
#include "common/digit_helpers.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/calculation_variants.h"
#include "components/component_services.h"
#include "components/heat_generator_predicates.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "model/calc_data.h"
#include "model/caption_texts.h"
#include "model/common_data.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/project_record.h"
#include "model/value_texts.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace ofenix {

namespace {

constexpr int Alle = 99;
constexpr const char* Tabulatoren = "$Tab0|33.3|50|66.7|83.3";
// The literal is split because "C" is also a hex digit: written in one piece, "\xB0C" would be
// read as a single, too large escape. The degree sign is one byte here, not a UTF-8 sequence.
constexpr const char* GradKlammer = "(\xB0"
                                    "C)";

// One character stands for one element number, also above 9 (section 33 has one too). This is why
// the code strings below can be searched by character and their size taken as the number of
// elements.
std::string Zeichen(int n) {
    return std::string(1, f_ZahlZeichen(n));
}

// rfNone leaves out the replace-all flag, so a second "%%" in the text would stay as it is.
std::string ErsterPlatzhalter(std::string_view text, std::string_view wert) {
    return rtl::StringReplace(text, "%%", wert, rtl::rfNone);
}

rtl::TStringList& Liste(int art) {
    return ErgebnisListen[art].Zusammenfassung;
}

// "(a)" .. "(d)" of load cases 1..4.
std::string Buchstabe(int art) {
    return std::string("(") + static_cast<char>('a' + art - 1) + ")";
}

// Variant of load case art for heat generator k.
int LastfallVariante(int art, int k) {
    switch (art) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4 * k;
    default:
        return 4 * k + 1;
    }
}

// A view without ownership that begins at element 0. Rows built from it therefore pass 0 as
// ErstesElement, so that code character "1" reads entry 1.
std::span<const std::int32_t> AbsCodes(const TAbsCodes& codes) {
    return {codes.data(), TAbsCodes::Count};
}

// Caption and export keyword of chimney section s.
std::string AbschnittCaption(int s) {
    return s == 33 ? f_ErgebnisText(2133) : f_ErgebnisText(91) + " " + Zeichen(s);
}
std::string AbschnittSchluessel(int s) {
    return s == 33 ? "$Verlaengerung" : "$AbschnittSing " + Zeichen(s);
}

// Holds just the element codes and the temperature filter; values come from the result blocks and
// the finished lines go to the global lists. An object describes the plant as it was at
// construction, so build a new one after the plant data changes.
class TMehrfachSkript {
  public:
    TMehrfachSkript() {
        // The bound of 30 matches the code array in Uebersicht and the sum arrays, which are
        // indexed 1..30. A larger count would index past them.
        N = std::clamp(f_AnzahlFeuerstaetten(), 0, 30);
        WerzCodes = f_ZeichenFolge(1, N);
        TSchoListe liste;
        P_SchoListeFuellen(liste);
        // Negative entries of the section list are skipped. The others keep the list's order,
        // which sets the column order of the overview; the detail tables run through it backwards.
        for (const std::int32_t s : liste)
            if (s >= 0) SchoCodes += f_ZahlZeichen(s);
        EbenenCodes = f_ZeichenFolge(1, std::clamp(f_AnzahlEbenen(), 0, 30));
    }

    void Schreiben();

  private:
    int N = 0;
    std::string WerzCodes;
    std::string SchoCodes;
    std::string EbenenCodes;
    // Code characters of the sections whose temperature condition counts; empty means no
    // restriction. Uebersicht sets it and Temperatur reads it.
    std::string TempFilter;

    void Uebersicht();
    void Lastfall(int art);
    void Temperatur();
    void UnterdruckAnschluesse();
    void UnterdruckEbenen();
    void Geschwindigkeit();
    void Schlankheit();
    void Rueckstroemung(int art, int p);
    void Betriebsdruck(int art, int p);
    void Bemerkungen();

    static void Einleitung(rtl::TStringList& s, int caption, const std::string& text) {
        s.Add("T;" + f_TextFettOffen(f_ErgebnisText(caption)) + ";;" + text);
        s.Add("N");
        s.Add("Z;162");
    }
    // Opens an export block and must be paired with ExportEnde on every path. Functions that can
    // find their kind unavailable therefore either return before this call or write a message
    // inside the block.
    static void ExportBeginn(rtl::TStringList& s, std::string_view titel) {
        s.Add("$Beg2");
        s.Add(Tabulatoren);
        s.Add(std::string(titel) + ";H");
        s.Add("$");
        s.Add("$Lin1");
    }
    static void ExportEnde(rtl::TStringList& s) {
        s.Add("$Lin0");
        s.Add("$");
        s.Add("$End");
    }
    // The key is put directly in front of the row, so it has to bring its own ";": "$Feuerstaette
    // 2;" and a row give "$Feuerstaette 2;" followed by the unchanged row.
    static void Zwilling(rtl::TStringList& s, std::string_view schluessel, const std::string& zeile) {
        s.Add(zeile);
        s.Add(std::string(schluessel) + zeile);
    }
    // The header of a three-value table with its export twin.
    static void TabellenKopf(rtl::TStringList& s, const std::string& caption, std::string_view einheit,
                             std::string_view schluessel, int f1, int f2, int f3) {
        // The unit goes into the caption and into the key alike: "Pa" turns "$Unterdruck" into
        // "$Unterdruck (Pa);". Without a unit, as for the slenderness, no empty brackets appear.
        std::string klammer = einheit.empty() ? std::string() : " (" + std::string(einheit) + ")";
        const std::string zeile = "KL1;" + caption + klammer + ";;" + f_ErgebnisSymbol(f1, false) + ";" +
                                  f_ErgebnisSymbol(f2, false) + ";" + f_ErgebnisSymbol(f3, false);
        Zwilling(s, std::string(schluessel) + klammer + ";", zeile);
    }
};

// The writers only append lines and fold codes into the verdicts, so everything is reset first;
// otherwise a second run would double the lines and keep an earlier failure. Uebersicht comes
// before Temperatur because of TempFilter. If the overview is skipped, the filter stays empty and
// the temperature table is not restricted.
void TMehrfachSkript::Schreiben() {
    for (int art = 0; art <= 40; ++art) {
        ErgebnisListen[art].Zusammenfassung.Clear();
        ErgebnisListen[art].Detail.Clear();
        ErgebnisZustand[art] = 0;
    }
    // The heat generator rows and the section rows share one column count, so the longer code
    // string decides: 3 heat generators and 5 sections give 5.
    ErgebnisSpaltenAnzahl = static_cast<std::int32_t>(std::max(WerzCodes.size(), SchoCodes.size()));
    if (f_ErgebnisArtVerfuegbar(0)) Uebersicht();
    for (int art = 1; art <= 4; ++art)
        Lastfall(art);
    Temperatur();
    UnterdruckAnschluesse();
    UnterdruckEbenen();
    Geschwindigkeit();
    Schlankheit();
    // The second argument is the load index into the per-generator sums: 2 for kinds 10 and 12, 1
    // for kinds 11 and 13. The overview rows use the same pairing, and the two must stay in step
    // so that overview and detail show the same codes.
    Rueckstroemung(10, 2);
    Rueckstroemung(11, 1);
    Betriebsdruck(12, 2);
    Betriebsdruck(13, 1);
    Bemerkungen();
}

// Writes one row per condition with one code per element: first the heat generators, then the flue
// sections and levels. All rows fold into the verdict of kind 0, so a single failed code anywhere
// makes the overview fail.
void TMehrfachSkript::Uebersicht() {
    rtl::TStringList& s = Liste(0);
    std::int32_t& zustand = ErgebnisZustand[0];
    const std::string werz = f_ErgebnisText(2243);
    if (f_IstEFB()) {
        s.Add("KL1;" + f_TextFettOffen(werz) + ";;");
    } else {
        std::string zeile = "KL1;" + f_TextFettOffen(werz + ": ") + ";;";
        // Each column heading is "bold number|description"; the part after the bar carries the
        // full name, since the number alone would not say what it counts.
        for (const char c : WerzCodes)
            zeile += f_TextFettOffen(std::string(1, c)) + "|" + werz + " " + c + ";";
        s.Add(zeile);
    }

    const std::string werzElemente = "W" + WerzCodes;
    // Scratch buffer for the rows that collect their codes per heat generator. Each of them
    // rewrites entries 0..N-1 and is turned into text at once, so reusing the buffer mixes nothing
    // up; entries from N on stay 0.
    std::array<std::int32_t, 30> codes{};
    const auto kennwertCodes = [&](int V) {
        const TBSystem& b = f_ErgebnisBlock(V);
        return std::span<const std::int32_t>(b.WerzKennwertCode.data(), 30);
    };
    // The code spans passed here start with heat generator 1, hence ErstesElement 1, unlike the
    // section rows, which start at element 0.
    const auto werzZeile = [&](const std::string& caption, std::span<const std::int32_t> c) {
        s.Add(P_ElementCodeZeile(caption, c, "", zustand, werzElemente, 1));
    };
    if (f_ErgebnisArtVerfuegbar(1)) werzZeile(P_TextFallA(0) + " " + Buchstabe(1), kennwertCodes(1));
    if (f_ErgebnisArtVerfuegbar(2)) werzZeile(P_TextFallB(0) + " " + Buchstabe(2), kennwertCodes(2));
    // Cases (c) and (d) have one system per heat generator, but the overview shows just the least
    // favourable one. Its number also names the heat generator: v = 12 gives 12 / 4 = 3 for the
    // caption.
    for (const int art : {3, 4}) {
        if (!f_ErgebnisArtVerfuegbar(art)) continue;
        const int v = f_UnguenstigsteEinzelVariante(art == 3 ? 2 : 1);
        // A negative number means there is no such system. A "G" line with an explanation takes
        // the place of the code row, and the verdict stays as it was.
        if (v < 0) {
            const std::string zeile = "G;" + f_ErgebnisText(art == 3 ? 1475 : 1474) + " " + Buchstabe(art);
            if (art == 3)
                Zwilling(s, "$NurEineFeuMitVollastAbk;", zeile);
            else
                s.Add(zeile);
            continue;
        }
        const std::string caption =
            ErsterPlatzhalter(f_ErgebnisText(art == 3 ? 1484 : 1482), Zeichen(v / 4)) + " " + Buchstabe(art);
        werzZeile(caption, kennwertCodes(v));
    }
    s.Add("Y;9");

    if (f_ErgebnisArtVerfuegbar(14)) {
        for (int k = 1; k <= N; ++k) {
            // The code is stored per path element, not per heat generator, so the number is
            // translated first. An element outside the array counts as 0, which leaves the verdict
            // unchanged.
            const int e = f_WegElementNachWerz2(k);
            codes[k - 1] = TAbsCodes::InRange(e) ? f_ErgebnisBlock(1).ErgUnterdruckRaumCode[e] : 0;
        }
        werzZeile(f_ErgebnisText(2089), codes);
    }
    const TWerzSumme& summe = BDaten->WerzSumme;
    const auto summenZeile = [&](int art, int caption,
                                 const rtl::Array<rtl::Array<std::int32_t, 1, 2>, 1, 30>& c, int p) {
        // For an unavailable kind no row is written at all, so codes left in the sums cannot reach
        // the verdict.
        if (!f_ErgebnisArtVerfuegbar(art)) return;
        for (int k = 1; k <= N; ++k)
            codes[k - 1] = c[k][p];
        werzZeile(f_ErgebnisText(caption), codes);
    };
    summenZeile(12, 379, summe.BCode, 2);
    summenZeile(13, 379, summe.BCode, 1);
    summenZeile(10, 1763, summe.DCode, 2);
    summenZeile(11, 1762, summe.DCode, 1);
    s.Add("Y;18");
    s.Add("-");

    // The extension piece is headed by its short label instead of its code character.
    const std::string anlage = f_TextEinzahl(f_TextAbgasanlage(2));
    const std::string abschnitt = f_ErgebnisText(91);
    if (SchoCodes.size() == 1) {
        s.Add("KL1;" + f_TextFettOffen(anlage) + ";;");
    } else {
        std::string zeile = "KL1;" + f_TextFettOffen(anlage + " " + abschnitt + ": ") + ";;";
        for (const char c : SchoCodes) {
            // The character is turned back into its number to recognise the extension piece;
            // comparing with a digit would not work, as 33 has no single digit.
            const std::string nr = f_ZeichenZahl(c) == 33 ? f_ErgebnisText(2134) : std::string(1, c);
            zeile += f_TextFettOffen(nr) + "|" + abschnitt + " " + nr + ";";
        }
        s.Add(zeile);
    }

    const std::string schoElemente = "S" + SchoCodes;
    if (f_ErgebnisArtVerfuegbar(5)) {
        const std::span<const std::int32_t> temp = AbsCodes(f_ErgebnisBlock(0).ErgTemperaturCode);
        const bool feucht = f_IstFeuchtBetrieb(0);
        const int oben = f_SchornsteinAbsBis();
        // In wet operation the condition is checked at the topmost section alone; otherwise the
        // empty filter lets all sections count.
        TempFilter = feucht ? Zeichen(oben) : std::string();
        s.Add(P_ElementCodeZeile(f_ErgebnisText(2000), temp, TempFilter, zustand, schoElemente, 0));
        // The flag is set from the limit temperature of the top section, and only when that
        // section failed. The range check has to come first, as it guards the array access.
        if (feucht && TAbsCodes::InRange(oben) && f_ErgebnisBlock(0).ErgTemperaturCode[oben] < 0)
            P_TemperaturFlagSetzen(f_ErgebnisBlock(0).TG[oben]);
        const int unten = f_SchornsteinAbsOhneVerlaengerung();
        if (f_ErgebnisArtVerlaengerungVerfuegbar(0) && unten != -1) {
            // With an extension, a second row covers both the last section below it and the top
            // one. The filter is overwritten on purpose: with sections 4 and 33 it then holds both
            // characters, and Temperatur lists both sections.
            TempFilter = feucht ? Zeichen(unten) + Zeichen(oben) : std::string();
            const std::string zeile =
                P_ElementCodeZeile(f_ErgebnisText(2000), temp, TempFilter, zustand, schoElemente, 0);
            if (feucht)
                Zwilling(s, "$Temperaturbedingung;", zeile);
            else
                s.Add(zeile);
        }
    }
    if (f_ErgebnisArtVerfuegbar(6))
        s.Add(P_ElementCodeZeile(f_ErgebnisText(2085), AbsCodes(f_ErgebnisBlock(1).ErgUnterdruckRaumCode), "",
                                 zustand, "E" + EbenenCodes, 0));
    if (f_ErgebnisArtNormOption1()) {
        if (f_ErgebnisArtVerfuegbar(7))
            s.Add(P_ElementCodeZeile(f_ErgebnisText(40), AbsCodes(f_ErgebnisBlock(1).ErgGeschwindigkeitCode),
                                     "", zustand, schoElemente, 0));
        if (f_ErgebnisArtVerfuegbar(8)) {
            // The slenderness has a single code for the whole installation. It is passed as a span
            // of one with element code "S1" and first element 1, so that it lands in the first
            // column.
            const std::int32_t code = f_ErgebnisBlock(1).ErgSchlankheitCode;
            s.Add(P_ElementCodeZeile(f_ErgebnisText(1810), std::span<const std::int32_t>(&code, 1), "",
                                     zustand, "S1", 1));
        }
    }
    P_GutachtenZeilen(0, false);
}

// Is called for all four load cases, available or not: an unavailable one still gets its heading
// and introduction, with a message in place of the table. The export block is opened by hand
// because load case 1 puts the title of the whole detail part in front of its own.
void TMehrfachSkript::Lastfall(int art) {
    rtl::TStringList& s = Liste(art);
    const std::string L = Buchstabe(art);
    s.Add("$Beg2");
    s.Add(Tabulatoren);
    if (art == 1) {
        s.Add("$Detailergebnis;H");
        s.Add("$");
    }
    s.Add("$DruckbedingungSing " + L + ";H");
    s.Add("$");
    s.Add("$Lin1");

    const bool efb = f_IstEFB();
    std::int64_t einleitung = 0;
    // Cases (a) and (b) have separate wording depending on f_IstEFB; cases (c) and (d) use one
    // text for both.
    switch (art) {
    case 1:
        einleitung = efb ? 40603 : 40602;
        break;
    case 2:
        einleitung = efb ? 40605 : 40604;
        break;
    case 3:
        einleitung = 40606;
        break;
    default:
        einleitung = 40608;
        break;
    }
    s.Add("T;" + f_TextFettOffen(f_ErgebnisText(557) + " " + L) + ";;" + f_MeldungsText(einleitung));
    s.Add("N");
    s.Add("Z;162");

    if (f_ErgebnisArtVerfuegbar(art)) {
        TabellenKopf(s, f_ErgebnisText(49), "g/s", "$Abgasmassenstrom", 13050, 13040, 13060);
        for (int k = N; k >= 1; --k) {
            // For (a) and (b) all rows come from the same block. For (c) and (d) each row has its
            // own: art 3 and k = 2 read entry 2 of block 8.
            const TBSystem& b = f_ErgebnisBlock(LastfallVariante(art, k));
            // The factor 1000 turns kg/s into the g/s of the table head, so 0.0125 is shown as
            // 12.5.
            const std::array<double, 3> werte{b.MIst[k] * 1000, b.MNenn[k] * 1000, b.WerzKennwert[k] * 1000};
            Zwilling(s, "$Feuerstaette " + Zeichen(k) + ";",
                     P_ElementWerteZeile(f_ErgebnisText(2243) + " " + Zeichen(k), f_WerzAngeschlossen(k),
                                         werte, ErgebnisZustand[art], b.WerzKennwertCode[k]));
        }
    } else {
        std::int64_t nr = 0;
        if (efb) {
            if (art == 2) nr = 40652;
            if (art == 3 || art == 4) nr = 40660;
        } else if (art == 2 || art == 4) {
            nr = 40650;
        }
        s.Add("T;;;" + f_MeldungMitParametern(nr, {L}));
        s.Add("$T_" + std::to_string(nr));
    }
    ExportEnde(s);
}

// Prints the limit check per section from block 0 and folds the codes into the verdict of kind 5.
// If the kind is unavailable, the reason comes from P_ErgebnisArt5Hinweis, and the export block is
// still closed.
void TMehrfachSkript::Temperatur() {
    rtl::TStringList& s = Liste(5);
    const std::int64_t nr = f_IstFeuchtBetrieb(0) ? 40614 : 40612;
    Einleitung(s, 2000,
               f_MeldungMitParametern(nr, {f_ErgebnisSymbolImText(20042), f_ErgebnisSymbolImText(20030)}));
    ExportBeginn(s, "$Temperaturbedingung");
    if (f_ErgebnisArtVerfuegbar(5)) {
        const std::string klammer = std::string(" ") + GradKlammer;
        const std::string zeile = "KL1;" + f_ErgebnisText(1997) + klammer + ";;" +
                                  f_ErgebnisSymbol(20042, false) + ";" + f_ErgebnisSymbol(20030, false) +
                                  ";" + f_ErgebnisSymbol(20044, false);
        Zwilling(s, "$Temperatur" + klammer + ";", zeile);
        const TBSystem& b = f_ErgebnisBlock(0);
        for (auto it = SchoCodes.rbegin(); it != SchoCodes.rend(); ++it) {
            // Sections outside the filter are dropped before their code is folded in. A failure at
            // a section that does not count therefore cannot turn this verdict against the one in
            // the overview.
            if (!TempFilter.empty() && TempFilter.find(*it) == std::string::npos) continue;
            const int a = f_ZeichenZahl(*it);
            // The two temperatures are stored in kelvin and shown in degrees Celsius; the third
            // value is passed unshifted. The offset is 273, the same figure that separates frost
            // from dew point, so a limit of exactly 273 K reads as 0.
            const std::array<double, 3> werte{b.TIob[a] - 273, b.TG[a] - 273, b.ErgTemperatur[a]};
            // A section without flue gas flow (velocity not above 0) is passed on as not to be
            // shown.
            Zwilling(s, AbschnittSchluessel(a) + ";",
                     P_ElementWerteZeile(AbschnittCaption(a), f_Groesser(b.WM[a], 0), werte,
                                         ErgebnisZustand[5], b.ErgTemperaturCode[a]));
        }
    } else {
        std::string text;
        P_ErgebnisArt5Hinweis(text);
        s.Add("T;;;" + text);
    }
    ExportEnde(s);
}

// A heat generator's row names its level. The junction node where its flue gas joins is no
// level: on a level with several heat generators it reads as a level the plant does not have.
std::string FeuerstaetteMitEbene(int k) { return f_SystemNummernText(k, f_EbeneDesFeuers(k)); }

// Lists the negative pressure where each heat generator joins, from the nominal block 1. Values
// are looked up by path element e, while caption and connection state go by heat generator k; the
// two indices must not be swapped.
void TMehrfachSkript::UnterdruckAnschluesse() {
    rtl::TStringList& s = Liste(14);
    Einleitung(s, 2085, f_MeldungsText(f_IstEFB() ? 40690 : 40692));
    if (!f_ErgebnisArtVerfuegbar(14)) {
        s.Add("T;;;" + f_MeldungsText(f_UeberdruckWerzVorhanden() ? 92340 : 92342));
        return;
    }
    TabellenKopf(s, f_ErgebnisText(2085), "Pa", "$Unterdruck", 16190, 16100, 16210);
    const TBSystem& b = f_ErgebnisBlock(1);
    for (int k = N; k >= 1; --k) {
        const int e = f_WegElementNachWerz2(k);
        const std::string caption = FeuerstaetteMitEbene(k);
        // Without a valid path element there is nothing to read, so the row keeps its caption and
        // leaves the values and the verdict alone.
        if (!TAbsWerte::InRange(e)) {
            s.Add("G;" + caption + ";;");
            continue;
        }
        const std::array<double, 3> werte{b.PZ[e], b.PLU[e], b.ErgUnterdruckRaum[e]};
        s.Add(P_ElementWerteZeile(caption, f_WerzAngeschlossen(k), werte, ErgebnisZustand[14],
                                  b.ErgUnterdruckRaumCode[e]));
    }
}

// Shows the same three quantities as UnterdruckAnschluesse, but at the levels of the flue system,
// so the level number itself is the array index.
void TMehrfachSkript::UnterdruckEbenen() {
    rtl::TStringList& s = Liste(6);
    Einleitung(s, 2085, f_MeldungsText(EbenenCodes.size() == 1 ? 40630 : 40632));
    ExportBeginn(s, "$UnterdruckAnDenAbgaseinfuehrungen");
    if (f_ErgebnisArtVerfuegbar(6)) {
        TabellenKopf(s, f_ErgebnisText(2085), "Pa", "$Unterdruck", 16190, 16100, 16210);
        const TBSystem& b = f_ErgebnisBlock(1);
        for (auto it = EbenenCodes.rbegin(); it != EbenenCodes.rend(); ++it) {
            const int a = f_ZeichenZahl(*it);
            const std::array<double, 3> werte{b.PZ[a], b.PLU[a], b.ErgUnterdruckRaum[a]};
            Zwilling(s, AbschnittSchluessel(a) + ";",
                     P_ElementWerteZeile(AbschnittCaption(a), f_Groesser(b.WM[a], 0), werte,
                                         ErgebnisZustand[6], b.ErgUnterdruckRaumCode[a]));
        }
    } else {
        const std::int64_t nr = f_UeberdruckWerzVorhanden() ? 92340 : 92342;
        s.Add("T;;;" + f_MeldungsText(nr));
        s.Add("$T_" + std::to_string(nr));
    }
    ExportEnde(s);
}

void TMehrfachSkript::Geschwindigkeit() {
    // Returning before the first line leaves list and verdict of the kind in their reset state.
    // Bemerkungen then explains the missing result when the standard option applies.
    if (!f_ErgebnisArtVerfuegbar(7)) return;
    rtl::TStringList& s = Liste(7);
    Einleitung(s, 40,
               f_MeldungMitParametern(40616, {f_ErgebnisSymbolImText(23050), f_ErgebnisSymbolImText(23070)}));
    ExportBeginn(s, "$Abgasgeschwindigkeit");
    TabellenKopf(s, f_ErgebnisText(40), "m/s", "$Abgasgeschwindigkeit", 23050, 23070, 23060);
    const TBSystem& b = f_ErgebnisBlock(1);
    for (auto it = SchoCodes.rbegin(); it != SchoCodes.rend(); ++it) {
        const int a = f_ZeichenZahl(*it);
        const std::array<double, 3> werte{b.WM[a], b.WMin[a], b.ErgGeschwindigkeit[a]};
        Zwilling(s, AbschnittSchluessel(a) + ";",
                 P_ElementWerteZeile(AbschnittCaption(a), f_Groesser(b.WM[a], 0), werte, ErgebnisZustand[7],
                                     b.ErgGeschwindigkeitCode[a]));
    }
    ExportEnde(s);
}

void TMehrfachSkript::Schlankheit() {
    if (!f_ErgebnisArtVerfuegbar(8)) return;
    rtl::TStringList& s = Liste(8);
    Einleitung(s, 1810,
               f_MeldungMitParametern(40640, {f_ErgebnisSymbolImText(19010), f_ErgebnisSymbolImText(19050)}));
    ExportBeginn(s, "$Schlankheit");
    TabellenKopf(s, f_ErgebnisText(1810), "", "$Schlankheit", 19010, 19050, 19060);
    const TBSystem& b = f_ErgebnisBlock(1);
    const std::array<double, 3> werte{b.Schlankheit, b.SchlankheitMax, b.ErgSchlankheit};
    Zwilling(s, "$NO;",
             P_ElementWerteZeile(f_TextEinzahl(f_TextAbgasanlage(2)), true, werte, ErgebnisZustand[8],
                                 b.ErgSchlankheitCode));
    ExportEnde(s);
}

// Compares the pressure of each heat generator with zero for load index p. Since these rows hold
// texts and not numbers, the verdict comes from the stored code alone and not from the wording
// chosen here.
void TMehrfachSkript::Rueckstroemung(int art, int p) {
    if (!f_ErgebnisArtVerfuegbar(art)) return;
    rtl::TStringList& s = Liste(art);
    Einleitung(s, art == 10 ? 1763 : 1762, f_MeldungsText(art == 10 ? 40670 : 40672));
    s.Add("KL1;;;" + f_ErgebnisSymbol(16210, false) + " (Pa);;" + f_ErgebnisText(1765) + "?");
    const TWerzSumme& summe = BDaten->WerzSumme;
    for (int k = N; k >= 1; --k) {
        const double d = summe.D[k][p];
        // A value the calculation did not reach ("?") is neither negative pressure nor
        // back flow; the remark on the missing pressure balance says why.
        const std::string druck = f_Undefiniert(d)   ? std::string()
                                  : f_Kleiner(d, 0) ? f_ErgebnisText(2046) + "!"
                                                    : f_ErgebnisText(2085);
        // The yes/no answer is stored once per heat generator, without a load index, so kinds 10
        // and 11 show the same one.
        const std::array<std::string, 3> texte{f_ZahlText(d), druck,
                                               "     " + (summe.F[k] != 0 ? f_TextJa() : f_TextNein())};
        s.Add(P_ElementTexteZeile(FeuerstaetteMitEbene(k), f_WerzAngeschlossen(k),
                                  texte, ErgebnisZustand[art], summe.DCode[k][p]));
    }
}

// Two stored values decide the remark. A not below 0 reads as negative pressure. A below 0 means
// positive pressure, and the sign of B then tells whether the permitted maximum is exceeded: A =
// -5 with B = 3 gives the plain warning, with B = -2 the one naming the maximum.
void TMehrfachSkript::Betriebsdruck(int art, int p) {
    if (!f_ErgebnisArtVerfuegbar(art)) return;
    rtl::TStringList& s = Liste(art);
    const std::string maximum = f_AnzeigeWertMitEinheit(14, 1, f_GutachterMaxBetriebsdruck());
    std::string auswahl;
    P_Auswahl1265Text(auswahl);
    Einleitung(s, art == 12 ? 379 : 378,
               f_MeldungMitParametern(art == 12 ? 40680 : 40682, {maximum, auswahl}));
    s.Add("KL1;;;" + f_ErgebnisSymbol(16210, false) + " (Pa);;");
    // The limit text follows another text in the same sentence, so its first letter is lowered
    // before the maximum is filled in.
    const std::string ueberschritten =
        f_ErgebnisText(2047) + " " + ErsterPlatzhalter(f_ErsterKlein(f_ErgebnisText(894)), maximum) + "!";
    const TWerzSumme& summe = BDaten->WerzSumme;
    for (int k = N; k >= 1; --k) {
        const double a = summe.A[k][p];
        // A value the calculation did not reach starts with an empty remark, so that it is not
        // presented as negative pressure.
        std::string bemerkung = f_Undefiniert(a) ? std::string() : f_ErgebnisText(2085);
        if (f_Kleiner(a, 0))
            bemerkung = f_Kleiner(summe.B[k][p], 0) ? ueberschritten : f_ErgebnisText(2046) + "!";
        const std::array<std::string, 3> texte{f_ZahlText(a), bemerkung, std::string()};
        s.Add(P_ElementTexteZeile(FeuerstaetteMitEbene(k), f_WerzAngeschlossen(k),
                                  texte, ErgebnisZustand[art], summe.BCode[k][p]));
    }
}

// What system V calculates, in the words of the result kinds the result page offers: the
// load case or check, which heat generators run and at which load. A system's number alone
// means nothing to the user.
std::string FallText(int V) {
    const auto fall = [](const std::string& kopf, const std::string& wer) {
        return f_Verkette({kopf, ": ", f_TextEinzahl(wer)});
    };
    // Load step 1 takes the wording of case (b), any other step that of case (a).
    const auto alle = [](int v) { return f_VarianteLaststufe(v) == 1 ? P_TextFallB(1) : P_TextFallA(1); };
    if (V == 0) return fall(f_ErgebnisText(2000), alle(0));
    if (V == 1 || V == 2) return fall(f_TextMitBuchstabe(V), alle(V));
    // Number 3 belongs to no system, as single-generator systems begin at 4 * 1. The empty text
    // tells callers to print the bare number, and the division below never yields heat generator
    // 0.
    if (V < 4) return {};
    const std::string werz(1, f_ZahlZeichen(V / 4));
    // The quotient is the heat generator and the remainder the kind of system: 13 gives heat
    // generator 3 and remainder 1, load case (d); 14 gives heat generator 3 and remainder 2, the
    // nominal-load back flow check.
    switch (V % 4) {
    case 0: return fall(f_TextMitBuchstabe(3), f_MeldungMitParametern(AlleinNennlastText, {werz}));
    case 1: return fall(f_TextMitBuchstabe(4), f_MeldungMitParametern(AlleinKleinstText, {werz}));
    case 2: return fall(f_ErgebnisText(1763), f_MeldungMitParametern(AusserNennlastText, {werz}));
    default: return fall(f_ErgebnisText(1762), f_MeldungMitParametern(AusserKleinstText, {werz}));
    }
}

// Every system without a pressure balance, by number and load case, in one remark: its
// values are not assured and its conditions count as not met. Systems shown to have none
// within the permitted flows are named apart from those for which none was found.
void OhneGleichgewichtMelden() {
    std::vector<int> gezeigt, offen;
    for (int V = 0; V <= SystemeMax; ++V) {
        // Blocks that were never filled are skipped, and so are those not calculated: their unset
        // convergence flag says nothing about the pressure balance.
        if (!BDaten->Block.Belegt(V)) continue;
        const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
        if (b.Berechnet && !b.Konvergiert) (f_OhneGleichgewichtNachgewiesen(V) > 0 ? gezeigt : offen).push_back(V);
    }
    if (!gezeigt.empty())
        P_ErgebnisBemerkung(gezeigt.size() == 1 ? OhneGleichgewichtMeldung : OhneGleichgewichtMeldungMehrere, {Alle},
                            {f_SystemListeText(gezeigt)}, true);
    if (!offen.empty())
        P_ErgebnisBemerkung(offen.size() == 1 ? NichtKonvergiertMeldung : NichtKonvergiertMeldungMehrere, {Alle},
                            {f_SystemListeText(offen)}, true);
}

// A room whose opening or duct cannot pass its appliances' air within the room's permitted
// pressure difference: the balance has assumed that difference, so the proof of the air
// supply fails there. Named by the appliances in those rooms, every one of them.
void ZuluftBemerkungen() {
    std::string oeffnung, leitung;
    bool negativOeffnung = false, negativLeitung = false;
    const int n = f_AnzahlFeuerstaetten();
    // The loop goes over heat generators and not over rooms, so a room with several contributes
    // each of them. With heat generators 1 and 3 in a room of code 12, the list becomes "13".
    for (int k = 1; k <= n; ++k) {
        if (!f_WerzAngeschlossen(k)) continue;
        const int r = f_RaumDesFeuers(k);
        if (!BDaten->ZuluftFehlerRaum.InRange(r)) continue;
        // The tens digit separates opening (1) from duct (2). The units digit decides the form: 1
        // leads to one general remark however many rooms have it, 2 to a remark that names the
        // heat generators.
        switch (BDaten->ZuluftFehlerRaum[r]) {
        case 11: negativOeffnung = true; break;
        case 12: oeffnung += f_ZahlZeichen(k); break;
        case 21: negativLeitung = true; break;
        case 22: leitung += f_ZahlZeichen(k); break;
        default: break;
        }
    }
    if (negativOeffnung) P_ErgebnisBemerkung(92811, {Alle}, {}, true);
    if (!oeffnung.empty())
        P_ErgebnisBemerkung(92813, {Alle}, {f_WaermeerzeugerBezeichnung(oeffnung, 1, "")}, true);
    if (negativLeitung) P_ErgebnisBemerkung(92821, {Alle}, {}, true);
    if (!leitung.empty())
        P_ErgebnisBemerkung(92823, {Alle}, {f_WaermeerzeugerBezeichnung(leitung, 1, "")}, true);
}

// Runs last and adds remarks only; script lines and verdicts stay untouched except through the
// shared helpers called here. The order of the calls is the order in which the remarks are handed
// over.
void TMehrfachSkript::Bemerkungen() {
    if (!f_KleinsteLeistungVorhanden())
        P_ErgebnisBemerkung(92308, {0}, {Buchstabe(2), Buchstabe(4)}, false);
    else if (AktComData3.BerAuchMinLast.Wert == 1)
        P_ErgebnisBemerkung(92309, {0}, {Buchstabe(2), Buchstabe(4)}, false);

    for (int art = 1; art <= 4; ++art) {
        if (!f_ErgebnisArtVerfuegbar(art)) continue;
        // One character is added per heat generator concerned, so the string's size is their
        // number and picks the singular or plural message. The same pattern is used for the other
        // lists below.
        std::string mangel;
        for (int k = 1; k <= N; ++k)
            if (f_ErgebnisBlock(LastfallVariante(art, k)).Iter[k].ZugMangel != 0) mangel += f_ZahlZeichen(k);
        if (mangel.empty()) continue;
        const std::string fall = f_TextMitBuchstabe(art);
        P_ErgebnisBemerkung(mangel.size() == 1 ? 92351 : 92352, {art},
                            {fall + " " + f_WaermeerzeugerBezeichnung(mangel, 1, ""), fall}, true);
    }
    ZuluftBemerkungen();
    P_NlvBemerkungMelden();
    // Written only when neither check finds the temperature kind available.
    if (!f_ErgebnisArtVerfuegbar(5) && !f_ErgebnisArt5Verfuegbar(0))
        P_ErgebnisBemerkung(92320, {0},
                            {f_ErgebnisSymbolImText(20044), f_AnzeigeWertMitEinheit(1, 1, 5),
                             f_Verkette({f_ErgebnisText(1885), " ", f_SonderModusText(), " ",
                                         f_ErgebnisText(1972), " ", "6."})},
                            true);
    if (f_ErgebnisArtNormOption1()) {
        if (!f_ErgebnisArtVerfuegbar(7))
            P_ErgebnisBemerkung(92312, {0}, {f_ErgebnisSymbol(23060, false)}, false);
        if (!f_ErgebnisArtVerfuegbar(8))
            P_ErgebnisBemerkung(92316, {0}, {f_ErgebnisSymbol(19060, false)}, false);
    }
    const TWerzSumme& summe = BDaten->WerzSumme;
    // Only a value the calculation reached shows back flow or a pressure beyond the limit; an
    // unreached one ("?") is named by the remark on the missing pressure balance instead.
    const auto liste = [&](const rtl::Array<rtl::Array<std::int32_t, 1, 2>, 1, 30>& codes,
                           const rtl::Array<TStufe, 1, 30>& werte) {
        std::string werz;
        for (int k = 1; k <= N; ++k)
            if (codes[k][2] < 0 && !f_Undefiniert(werte[k][2])) werz += f_ZahlZeichen(k);
        return werz;
    };
    if (f_ErgebnisArt10Verfuegbar()) {
        const std::string werz = liste(summe.DCode, summe.D);
        if (!werz.empty())
            P_ErgebnisBemerkung(werz.size() == 1 ? 92410 : 92412, {10, 11}, {f_NummernListeText(werz)}, true);
    }
    if (f_ErgebnisArt12Verfuegbar()) {
        // The failure comes from the code of B, but whether the value was reached is asked of A,
        // the pressure that the table in Betriebsdruck prints.
        const std::string werz = liste(summe.BCode, summe.A);
        if (!werz.empty()) {
            std::string auswahl;
            P_Auswahl1265Text(auswahl);
            P_ErgebnisBemerkung(werz.size() == 1 ? 92430 : 92432, {12, 13},
                                {f_NummernListeText(werz),
                                 f_AnzeigeWertMitEinheit(14, 1, f_GutachterMaxBetriebsdruck()), auswahl},
                                true);
        }
    }
    if (f_AnzahlAngeschlosseneWerz() < N) {
        std::string offen;
        for (int k = 1; k <= N; ++k)
            if (!f_WerzAngeschlossen(k)) offen += f_ZahlZeichen(k);
        P_ErgebnisBemerkung(offen.size() == 1 ? 92450 : 92452, {Alle}, {f_NummernListeText(offen)}, true);
    }
    OhneGleichgewichtMelden();
    P_SKVHinweisMelden();
    P_TaupunktUndGutachtenBemerkungen();
}

} // namespace

// The writer lives for this one call. What remains afterwards are the global lists, the verdicts,
// the column count and the remarks.
void P_ErgebnisTexteMehrfach() {
    TMehrfachSkript().Schreiben();
}

std::string f_SystemFallText(int V) {
    return FallText(V);
}

// "4 (Lastfall (c): ...), 5 (...) und 7 (...)". A remark keeps its parameters joined by ";",
// so the list holds none.
std::string f_SystemListeText(const std::vector<int>& systeme) {
    const std::string und = f_ErsterKlein(f_TextEinzahl(Tst[2080]));
    std::string text;
    for (std::size_t i = 0; i < systeme.size(); ++i) {
        // The last entry is joined by the word for "and", the earlier ones by commas. For 4, 5, 7
        // the index 1 gives ", " (2 < 3) and index 2 gives "und"; two systems get no comma, and an
        // empty list gives an empty text.
        if (i > 0) text += i + 1 < systeme.size() ? ", " : " " + und + " ";
        text += std::to_string(systeme[i]);
        const std::string fall = FallText(systeme[i]);
        // A number without a load case, such as 3, stands alone instead of being followed by empty
        // brackets.
        if (!fall.empty()) text += " (" + fall + ")";
    }
    return text;
}

} // namespace ofenix
