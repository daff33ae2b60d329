/*
 * Writes the intermediate results of each calculation case as text tables, one list per case.
 * `P_DetailwerteAusgeben` selects the case through `DetailFall` and then calls the tables in their
 * display order. Their rows pass through `P_DetailZeile`, which joins the cells with semicolons
 * behind a level character, and `ListenZeile` appends them to the selected list. Headings also
 * leave their text in shared variables, so a table heading must come before the subheadings that
 * repeat it. The calculation reaches this code through the hooks set in
 * `P_DetailwerteInstallieren`.
 */
#include "output/details/detail_lists.h"

#include "calc/calc_services.h"
#include "calc/script_lines.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "components/calculation_variants.h"
#include "model/calc_data.h"
#include "model/category_texts.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "output/details/formula_symbols.h"
#include "output/details/section_details.h"
#include "platform/rtl/strings.h"

#include <algorithm>

namespace ofenix {

// Indexed by case number; list 1 also takes the lines of `P_TestZeile`, whatever case is being
// written.
rtl::Array<rtl::TStringList, 0, DetailListenMax> DetailListen;
// The case whose list receives the rows. At -1 it lies outside the lists and rows are dropped;
// after an output it stays on the last case.
int DetailFall = -1;
std::string DetailFallTitel;
// Set by `P_DetailUeberschrift` and put in front of each later subheading until the next table
// heading.
std::string DetailTabellenTitel;
std::string DetailUnterTitel;

namespace {

// The cell text of a value; in test mode a number gets two more decimals for every cell
// written so far on the line, itself included.
std::string ZellenText(const TDetailWert& wert, int nachkomma, int geschrieben) {
    // The numbers follow the order of the alternatives in `TDetailWert`: integer, bool, character,
    // floating-point number, text. A change of that order must be repeated here.
    switch (wert.index()) {
    case 0:
        return std::to_string(std::get<std::int32_t>(wert));
    case 1:
        return std::get<bool>(wert) ? "T" : "F";
    case 2:
        return std::string(1, std::get<char>(wert));
    case 3: {
        // A value with one decimal in the fourth written cell, as in the rows of
        // `P_DetailWertZeile`, gets 1 + 2 * 4 = 9 decimals in test mode.
        const int stellen = TestModus ? nachkomma + 2 * geschrieben : nachkomma;
        return f_ZahlText(f_Gerundet(stellen, std::get<double>(wert)));
    }
    default:
        return std::get<std::string>(wert);
    }
}

// True when the mask holds the character of column i; both cases are tried, so a mask may use
// small or capital letters.
bool InMaske(std::string_view maske, int i) {
    const char c = f_ZahlZeichen(i);
    const std::string klein = rtl::AnsiLowerCase(std::string_view(&c, 1));
    const std::string gross = rtl::AnsiUpperCase(std::string_view(&c, 1));
    return maske.find(klein) != std::string_view::npos || maske.find(gross) != std::string_view::npos;
}

void ListenZeile(const std::string& zeile) {
    if (!DetailListen.InRange(DetailFall)) return;
    rtl::TStringList& liste = DetailListen[DetailFall];
    // Repeated separator lines collapse.
    if (liste.Count() >= 2 && liste.Strings(liste.Count() - 1) == zeile) return;
    liste.Add(zeile);
}

void Sonderzeile(std::string_view zeichen, int ebene) {
    P_DetailZeile({std::string(zeichen)}, 0, {}, ebene);
}

// In test mode a heading names its case.
std::string MitFall(std::string_view text) {
    if (!TestModus) return std::string(text);
    return f_DetailText(358) + " " + f_ZahlOderText(DetailFall, "-") + " - " + std::string(text);
}

// A heading in upper case: its terms are resolved first, as their keys do not survive it.
std::string Gross(std::string_view text) {
    return rtl::AnsiUpperCase(f_TextEinzahl(text));
}

// Site and outside air; the outside-air set is the one of the case's condition.
void TabelleUmgebung(int V) {
    const TBSystem& b = f_ErgebnisBlock(V);
    // Index of the outside-air set in `TL`, `PL` and `RhoL`: 1 when `VarBit8` is set, else 0.
    const int c = b.VarBit8 ? 1 : 0;
    P_DetailUeberschrift(f_DetailText(899), 0);
    P_DetailZeichenZeile(850, 8040, 'm', b.HGeo, 0, 0);
    P_DetailWertZeile(831, 18080, "J/kgK", 288, 1, 0);
    P_DetailWertZeile(1883, 19020, {}, b.SE, 1, 0);
    P_DetailWertZeile(288, 20070, EinheitGradC, f_DetailCelsius(b.TL[c]), 1, 0);
    P_DetailWertZeile(287, 16090, "Pa", b.PL[c], 0, 0);
    P_DetailWertZeile(286, 18060, EinheitKgM3, b.RhoL[c], 3, 1);
    P_DetailWertZeile(2065, 20130, EinheitGradC, f_DetailCelsius(b.TuD), 1, 1);
    P_DetailWertZeile(2062, 20140, EinheitGradC, f_DetailCelsius(b.TuZone[1]), 1, 1);
    P_DetailWertZeile(2063, 20150, EinheitGradC, f_DetailCelsius(b.TuZone[2]), 1, 1);
    P_DetailWertZeile(2064, 20180, EinheitGradC, f_DetailCelsius(b.TuZone[3]), 1, 1);
}

// The coefficients of the fan characteristic of appliance record r, both stages.
void Kennlinie(int r) {
    if (!EDaten->WerzE.InRange(r)) return;
    const TKennlinie& k = EDaten->WerzE[r].Kennlinie;
    P_DetailStrich(0);
    const std::string zusatz = f_WaermeerzeugerZusatzText(r), stufe = f_TstText1992();
    // The empty first cell keeps the headings above their values, since column 1 holds the
    // coefficient names. The two columns after it are stage 2, the last two stage 1, as in the
    // rows below.
    P_DetailZeile({std::string(), zusatz, zusatz, stufe, stufe}, 0, {}, 0);
    P_DetailZeile(
        {f_DetailText(1076), f_DetailText(988), f_DetailText(299), f_DetailText(988), f_DetailText(299)}, 0,
        {}, 0);
    P_DetailStrich(0);
    const std::string beiwert = f_DetailText(1566);
    for (int i = 0; i <= 4; ++i)
        P_DetailZeile({beiwert + " b" + std::to_string(i), k.bi[2][i].Wert, k.ba[2][i].Wert, k.bi[1][i].Wert,
                       k.ba[1][i].Wert},
                      1, {}, 0);
    for (int i = 0; i <= 2; ++i)
        P_DetailZeile({beiwert + " y" + std::to_string(i), k.yi[2][i].Wert, k.ya[2][i].Wert, k.yi[1][i].Wert,
                       k.ya[1][i].Wert},
                      1, {}, 0);
}

void TabelleWaermeerzeuger(int V) {
    const TBSystem& b = f_ErgebnisBlock(V);
    const bool teil2 = f_RechneNachTeil2();
    // Any load stage other than 1 reads the values of stage 2.
    const int s = b.VarLaststufe == 1 ? 1 : 2;
    Sonderzeile(DetailTabs, 0);
    // At most 30 appliances are listed, even when the project has more.
    const int feuer = std::min(f_AnzahlFeuerstaetten(), 30);
    for (int n = 1; n <= feuer; ++n) {
        // Unconnected appliances are left out, but the others keep their own numbers in the
        // titles.
        if (!f_WerzAngeschlossen(n)) continue;
        const int r = f_WerzSatz(n);
        const TBWerz& w = b.Werz[n];
        const TBIteration& it = b.Iter[n];

        std::string titel = f_DetailText(2243) + " #";
        // The mark appended above ensures that the search finds one, so `replace` never gets an
        // invalid position.
        titel.replace(titel.find('#'), 1, f_ElementNrText(n));
        P_DetailUeberschrift(titel, 0);
        if (teil2) Kennlinie(r);

        P_DetailZwischentitel(f_DetailText(1425), 0);
        // Mass flows are held in kg/s, so 0.012 becomes 12 g/s; fractions such as CO2 are
        // multiplied by 100 for percent.
        P_DetailWertZeile(49, 13010, "g/s", f_DetailMal(w.Massenstrom[s], 1000), 1, 0);
        P_DetailZeichenZeile(451, 3120, '%', f_DetailMal(w.CO2[s], 100), 1, 0);
        P_DetailWertZeile(61, 20190, EinheitGradC, f_DetailCelsius(w.T[s]), 1, 0);
        const double pw = w.Zugbedarf[s];
        // A negative requirement is shown as a positive number under an entry and symbol of its
        // own: -5 Pa appears as 5 Pa.
        if (f_Kleiner(pw, 0))
            P_DetailWertZeile(1287, 16172, "Pa", -pw, 1, 0);
        else
            P_DetailWertZeile(1463, 16170, "Pa", pw, 1, 0);
        P_DetailWertZeile(922, 8050, "Pa", w.MaxDruck[s], 1, 3);

        // These rows come from the iteration record, not from the load stage `s` used above.
        if (teil2) {
            P_DetailZwischentitel(f_DetailText(1982), 0);
            P_DetailWertZeile(1271, 17030, {}, it.Lastverhaeltnis, 3, 0);
            P_DetailWertZeile(49, 13050, "g/s", f_DetailMal(it.Massenstrom, 1000), 1, 0);
            P_DetailZeichenZeile(451, 3020, '%', f_DetailMal(it.CO2, 100), 1, 0);
            P_DetailWertZeile(61, 20200, EinheitGradC, f_DetailCelsius(it.T), 1, 0);
            P_DetailWertZeile(1463, 16180, "Pa", it.PW, 1, 0);
        }

        P_DetailZwischentitel(f_TextEinzahl(f_WaermeerzeugerWort2(r)), 2);
        // Areas go from m² to cm²: 0.0314 becomes 314.
        P_DetailWertZeile(1177, 1060, EinheitCm2, f_DetailMal(w.AAustritt, 1e4), 1, 2);
        P_DetailWertZeile(770, 1070, EinheitCm2, f_DetailMal(w.AVerb, 1e4), 1, 3);
        P_DetailWertZeile(2052, 26020, {}, w.ZetaUebergang, 2, 3);
        P_DetailWertZeile(2251, 16080, "Pa", it.PUebergang, 2, 3);
        P_DetailWertZeile(1883, 19040, {}, it.SUebergang, 1, 3);
        P_DetailWertZeile(580, 16050, "Pa", it.PGUebergang, 2, 3);

        P_DetailZwischentitel(f_DetailText(1237), 2);
        P_DetailWertZeile(1177, 1060, EinheitCm2, f_DetailMal(w.ALuftAustritt, 1e4), 1, 2);
        P_DetailWertZeile(770, 1070, EinheitCm2, f_DetailMal(w.ALuft, 1e4), 1, 3);
        P_DetailWertZeile(2052, 26020, {}, w.ZetaLuftUebergang, 2, 3);

        P_DetailStrich(0);
        P_DetailWertZeile(1465, 16015, "Pa", it.PL, 2, 0);
        if (EDaten->KonzepE.Luftversorgung.Nr != 2) {
            const int raum = f_RaumDesFeuers(n);
            P_DetailZeile({f_DetailText(252), std::string(), std::string(), std::int32_t{raum}}, 0, {}, 3);
            // The case number also selects the entry in `PLSystem`. A room number outside `LvbB`
            // gives an undefined value instead of a read beyond the array.
            const double pl = BDaten->LvbB.InRange(raum) ? BDaten->LvbB[raum].PLSystem[V] : Undefiniert;
            P_DetailWertZeile(2090, 16100, "Pa", pl, 1, 0);
        }
    }
}

void TabelleNebenluft(int V) {
    const TBSystem& b = f_ErgebnisBlock(V);
    // Written before the test, so the line goes out even when no table follows.
    Sonderzeile(DetailTabs, 0);
    if (!b.VarArt1 || !f_NLVImBetriebenenVerb()) return;
    const TBNebenluft& nl = b.NLV;
    P_DetailUeberschrift(f_DetailText(1411), 0);
    P_DetailWertZeile(1567, 1010, "Pa", nl.PNL, 1, 0);
    P_DetailWertZeile(1567, 1020, "Pa(s/kg)", nl.a1, 1, 0);
    P_DetailWertZeile(1567, 1030, "Pa(s/kg)\xB2", nl.a2, 1, 0);
    P_DetailWertZeile(1412, 13020, "g/s", f_DetailMal(nl.Massenstrom, 1000), 1, 0);
    P_DetailWertZeile(1464, 16130, "Pa", nl.PErf, 1, 0);
    // Entry -1 leaves the description empty; the rows below with a literal name use the overload
    // that takes the text directly.
    P_DetailWertZeile(-1, 13030, "g/s", f_DetailMal(nl.MassenstromAbgas, 1000), 1, 9);
    P_DetailWertZeile(1465, 16110, "Pa", nl.PL, 1, 0);
    P_DetailWertZeile("NLV.PZ", 16190, "Pa", nl.PZVorh, 1, 9);
    P_DetailWertZeile("NLV.PZe", 16240, "Pa", nl.PZErf, 1, 9);
    P_DetailWertZeile("SchoGes.PZ", 16190, "Pa", b.NLVPZVorh, 1, 9);
    P_DetailWertZeile("SchoGes.PZe", 16240, "Pa", b.NLVPZErf, 1, 9);
    P_DetailWertZeile(2248, 26010, {}, nl.Zeta, 2, 2);
    P_DetailWertZeile(1884, 19030, {}, nl.SE, 1, 2);
    P_DetailWertZeile(584, 16010, "Pa", nl.PZeta, 2, 2);
}

} // namespace

// An entry number outside the text table gives an empty text.
std::string f_DetailText(int eintrag) {
    return TTextTabelle::InRange(eintrag) ? f_TextEinzahl(Tst[eintrag]) : std::string();
}

// Code 0 stands for a row without a symbol.
std::string f_DetailSymbol(std::int32_t code) {
    return code == 0 ? std::string() : f_FormelZeichen(code, FormelNurSymbol);
}

// Uses 273, not 273.15, so 293 K shows as 20. An undefined temperature passes unchanged and stays
// recognisable, which a subtraction would prevent.
double f_DetailCelsius(double kelvin) {
    return f_Undefiniert(kelvin) ? kelvin : kelvin - 273;
}

double f_DetailMal(double wert, double faktor) {
    return f_Undefiniert(wert) ? wert : wert * faktor;
}

// One undefined factor makes the product undefined.
double f_DetailProdukt(double a, double b) {
    return f_Undefiniert(a) || f_Undefiniert(b) ? Undefiniert : a * b;
}

// Only the lines go; the selected case and the stored titles stay.
void P_DetailListenLeeren() {
    for (rtl::TStringList& liste : DetailListen)
        liste.Clear();
}

// Detail levels below 10 switch the whole output off, as `P_DetailwerteAusgeben` asks here first.
bool f_DetailwerteAktiv() {
    return UserCfg.DetailStufe.Nr >= 10;
}

void P_DetailZeile(std::initializer_list<TDetailWert> werte, int nachkomma, std::string_view maske,
                   int ebene) {
    // The level character stands directly before the first cell, without a separator; a reader of
    // the lists must take it off first.
    std::string zeile(1, f_ZahlZeichen(ebene));
    int i = 0, geschrieben = 0;
    for (const TDetailWert& wert : werte) {
        // `i` counts every cell and is what the mask refers to; `geschrieben` counts only those
        // written and drives the extra decimals of test mode.
        ++i;
        if (!maske.empty() && !InMaske(maske, i)) continue;
        ++geschrieben;
        zeile += f_TextEinzahl(ZellenText(wert, nachkomma, geschrieben));
        zeile += ';';
    }
    // Empty cells at the end leave no separators behind, while those in the middle keep theirs so
    // that columns stay in place. The size test protects the level character, which is all that
    // remains of a row of empty cells.
    while (zeile.size() > 1 && zeile.back() == ';')
        zeile.pop_back();
    ListenZeile(zeile);
}

void P_DetailWertZeile(int eintrag, std::int32_t code, std::string_view einheit, double wert, int nachkomma,
                       int ebene) {
    P_DetailWertZeile(eintrag < 0 ? std::string() : f_DetailText(eintrag), code, einheit, wert, nachkomma,
                      ebene);
}

void P_DetailWertZeile(std::string_view beschreibung, std::int32_t code, std::string_view einheit,
                       double wert, int nachkomma, int ebene) {
    P_DetailZeile({std::string(beschreibung), f_DetailSymbol(code), std::string(einheit), wert}, nachkomma,
                  {}, ebene);
}

void P_DetailZeichenZeile(int eintrag, std::int32_t code, char einheit, double wert, int nachkomma,
                          int ebene) {
    // The unit goes in as a single character, a different alternative of the cell type than the
    // texts beside it.
    P_DetailZeile({f_DetailText(eintrag), f_DetailSymbol(code), einheit, wert}, nachkomma, {}, ebene);
}

void P_DetailStrich(int ebene) {
    Sonderzeile("-", ebene);
}

void P_DetailTitel(std::string_view text, int ebene) {
    DetailFallTitel = MitFall(text);
    Sonderzeile("*", ebene);
    // Once the list holds two lines, this repeat is dropped by `ListenZeile`, and a single line of
    // stars remains.
    Sonderzeile("*", ebene);
    Sonderzeile(Gross(DetailFallTitel), ebene);
    Sonderzeile("*", ebene);
    Sonderzeile("*", ebene);
}

void P_DetailUeberschrift(std::string_view text, int ebene) {
    // Kept in its original spelling, because subheadings reuse it; only the listed line is in
    // upper case.
    DetailTabellenTitel = MitFall(text);
    Sonderzeile("=", ebene);
    Sonderzeile(Gross(DetailTabellenTitel), ebene);
    Sonderzeile("=", ebene);
}

void P_DetailZwischentitel(std::string_view text, int ebene) {
    // In test mode both parts name the case, since the stored table title already carries it.
    DetailUnterTitel = f_Verkette({DetailTabellenTitel, " - ", MitFall(text)});
    Sonderzeile("-", ebene);
    Sonderzeile(DetailUnterTitel, ebene);
    Sonderzeile("-", ebene);
}

// Numbers up to 9 stand alone; from 10 on the element's character comes first and the number
// follows in brackets, such as (12).
std::string f_ElementNrText(int n) {
    if (n <= 9) return std::to_string(n);
    return f_Verkette({std::string(1, f_ZahlZeichen(n)), " ", "(" + std::to_string(n) + ")"});
}

std::string f_FallTitel(int V) {
    if (f_RechneNachTeil1()) {
        // Here V is a set of bits, each choosing one part of the title. V = 5 has bits 1 and 4 set
        // and takes the entries 555, 2241, 1540 and 1478.
        return f_Verkette({f_DetailText(V & 8 ? 2000 : 555), " - ", f_DetailText(V & 1 ? 2241 : 2242), " - ",
                           f_DetailText(V & 2 ? 1342 : 1540), " - ",
                           V & 4 ? f_DetailText(1478) : std::string()});
    }
    // Case 3 has no title in this numbering, nor has a negative one.
    if (V < 0 || V == 3) return {};
    // The stage text follows the load stage the case's values are of: case 1 is the nominal
    // load, cases 0 and 2 the smallest output when there is one.
    if (V <= 2)
        return f_Verkette({f_DetailText(V == 0 ? 2000 : 555), " - ",
                           f_DetailText(f_VarianteLaststufe(V) == 2 ? 163 : 166)});
    static constexpr int Eintraege[] = {1483, 1481, 160, 159};
    // From 4 on, the remainder picks the text and the quotient fills its placeholder: V = 6 takes
    // entry 160 with the character of 1.
    return rtl::StringReplace(f_DetailText(Eintraege[V % 4]), "%%", std::string(1, f_ZahlZeichen(V / 4)),
                              rtl::rfReplaceAll);
}

void P_DetailwerteAusgeben(int V) {
    if (!f_DetailwerteAktiv() || V < 0 || V > DetailListenMax) return;
    // Must come before the first row, as both the target list and the test-mode headings depend on
    // it.
    DetailFall = V;
    Sonderzeile(DetailTabs, 0);
    P_DetailTitel(f_FallTitel(V), 0);
    TabelleUmgebung(V);
    TabelleWaermeerzeuger(V);
    P_DetailAbschnitte();
    P_DetailLuftleitungen();
    TabelleNebenluft(V);
}

// Goes straight into list 1, without a level character, without regard to `DetailFall` and without
// dropping repeats. Empty texts at the start leave no separator, because one is added only once
// the line has content.
void P_TestZeile(std::initializer_list<std::string_view> texte) {
    if (!TestModus) return;
    std::string zeile;
    for (std::string_view t : texte) {
        if (!zeile.empty()) zeile += ';';
        zeile += t;
    }
    DetailListen[1].Add(zeile);
}

// The text "x" with section 3 gives "x A.3"; outside test mode nothing is written.
void P_DetailZeileMitAbschnitt(const std::string& text, int n) {
    P_TestZeile({text + " A." + std::to_string(n)});
}

// Must run before a calculation that is to fill the lists, since it reaches these functions
// through the hooks set here.
void P_DetailwerteInstallieren() {
    TCalcServices& s = CalcServices();
    s.DetailwerteAktiv = f_DetailwerteAktiv;
    s.DetailListenLeeren = P_DetailListenLeeren;
    s.DetailwerteAusgeben = P_DetailwerteAusgeben;
    s.DetailZeileMitAbschnitt = P_DetailZeileMitAbschnitt;
}

} // namespace ofenix
