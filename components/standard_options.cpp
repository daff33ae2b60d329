/*
 * Answers questions about the calculation case, the air routing and the results from the project
 * record and the global calculation data. The option queries compare the chosen code with the kind
 * of plant and the calculation part, and further decisions such as the ambient temperature case
 * build on them. The queries return a value or fill an output argument, while
 * P_DuesenErgebnisWerte stores the nozzle values in the calculation data. Indexes handed in for
 * results are checked against the table bounds before use.
 */
#include "components/standard_options.h"

#include "common/numbers.h"
#include "components/cross_sections.h"
#include "components/heat_generator_predicates.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <cmath>

namespace ofenix {

namespace {

// Option code of the calculation case: one or several heat generators, domestic or
// industrial.
bool Option(bool teil1, bool haus, int code) {
    // A code counts only when the current case matches it: the part selects the NormEFB or NormMFB
    // list, the plant kind the entry, 1 for domestic and 2 for industrial. A code left in a list
    // that does not apply gives false.
    const TCommonData2& d = AktComData2;
    if (teil1 != f_RechneNachTeil1()) return false;
    if (haus ? !f_IstHausanlage() : !f_IstIndustrieanlage()) return false;
    const int index = haus ? 1 : 2;
    return (teil1 ? d.NormEFB[index].Nr : d.NormMFB[index].Nr) == code;
}

const TBSystem& Block(int V) {
    return static_cast<const TBBloecke&>(BDaten->Block)[V];
}

} // namespace

// The digits of the code follow the arguments: the hundreds are the option, the tens 1 for
// domestic or 2 for industrial, the units 1 for part 1 and 2 otherwise.
bool f_NormOption111() {
    return Option(true, true, 111);
}
bool f_NormOption112() {
    return Option(false, true, 112);
}
bool f_NormOption121() {
    return Option(true, false, 121);
}
bool f_NormOption122() {
    return Option(false, false, 122);
}
bool f_NormOption211() {
    return Option(true, true, 211);
}
bool f_NormOption212() {
    return Option(false, true, 212);
}
bool f_NormOption221() {
    return Option(true, false, 221);
}
bool f_NormOption222() {
    return Option(false, false, 222);
}

namespace {

// Whether the option of the hundreds digit g is chosen for the calculation case at hand (the
// four codes g11, g12, g21, g22 at once: the calculation asks this for every segment).
bool OptionGewaehlt(int g) {
    const TCommonData2& d = AktComData2;
    const bool teil1 = f_RechneNachTeil1();
    const auto fall = [&](bool haus) {
        const int index = haus ? 1 : 2;
        // For g = 2, an industrial plant and part 1 this expects 200 + 20 + 1 = 221.
        return (teil1 ? d.NormEFB[index].Nr : d.NormMFB[index].Nr) == g * 100 + index * 10 + (teil1 ? 1 : 2);
    };
    return (f_IstHausanlage() && fall(true)) || (f_IstIndustrieanlage() && fall(false));
}

} // namespace

bool f_NormOption1Gewaehlt() {
    static TFestwert<bool> fest;
    return fest([] { return OptionGewaehlt(1); });
}

bool f_NormOption2Gewaehlt() {
    static TFestwert<bool> fest;
    return fest([] { return OptionGewaehlt(2); });
}

bool f_NormOption2() {
    return f_NormOption2Gewaehlt();
}

bool f_AnlagenNormAktiv() {
    return f_AnlagenNormGewaehlt();
}

// The order of the tests decides: an industrial plant gives 2 whatever else is set, and the
// operating mode is looked at only when option 2 is not chosen.
int f_UmgebungsTempFall() {
    if (f_IstIndustrieanlage()) return 2;
    const TEDaten& e = *EDaten;
    if (f_NormOption2Gewaehlt()) {
        // A negative index means there is no such section and must not reach the array. The lowest
        // section is tested before the top one, so 5 wins when both conditions hold.
        const int unten = f_SManSatz(1);
        if (unten >= 0 && e.AKManE[unten].RiSpaMatE.Nr == 530 && f_ZweiQuerschnitte(unten)) return 5;
        const int oben = f_SManSatz(f_SchornsteinAbsBis());
        if (oben >= 0 && e.AKManE[oben].RiSpaMatE.Nr == 520 && f_ZweiQuerschnitte(oben)) return 4;
        return 1;
    }
    if (f_IstFeuchtBetrieb(-1)) {
        if (!f_IstUeberdruckBetrieb(-1)) return 3;
        if (e.KonzepE.LageVerlauf.Nr == 2) return 6;
        if (f_IstLuftfuehrung21() || f_IstLuftfuehrung26()) return 5;
        return 4;
    }
    return 1;
}

bool f_LuftfuehrungRingspalt() {
    switch (EDaten->KonzepE.Luftfuehrung.Nr) {
    case 12:
    case 21:
    case 22:
    case 24:
    case 26: break;
    default: return false;
    }
    // The limit of 62 keeps n + 33 at 95 or below. One section with another kind of air space is
    // enough for false; with no sections the routing alone decides.
    const int anzahl = std::clamp<std::int32_t>(EDaten->E2B.VManEN, 0, 62);
    for (int n = 1; n <= anzahl; ++n)
        if (f_AbsLuftraumArt(n + 33) != 1) return false;
    return true;
}

bool f_LageVerlaufRingspalt() {
    switch (EDaten->KonzepE.LageVerlauf.Nr) {
    case 2:
    case 3: return true;
    case 1: {
        // The gap kind of the segment table tells a ventilated gap around chimney section 1.
        const int spalt = Abschnitttabelle[1].Spaltart;
        // In this case the gap must be of kind 1 or 2 in the segment table and the air space of
        // section 1 must be of kind 1 as well.
        return (spalt == 1 || spalt == 2) && f_SchornsteinLuftraumArt(1) == 1;
    }
    default: return false;
    }
}

bool f_LuftUeberRingspalt() {
    return f_LuftfuehrungRingspalt() && f_LageVerlaufRingspalt();
}

void P_LuftfuehrungQuerschnittKennung(int Abs, std::string& Kennung) {
    // An empty result means the routing sets no condition, and f_KategoriePasstZurLuftfuehrung
    // then accepts any code.
    Kennung.clear();
    const int routing = EDaten->KonzepE.Luftfuehrung.Nr;
    switch (f_AKArt(Abs)) {
    case 1:
        if (routing == 11 || routing == 23 || routing == 25) Kennung = "1";
        break;
    case 2:
        // Section 33 gets its mark whatever the routing is.
        if (Abs == 33)
            Kennung = "V";
        else if (routing == 21 || (routing == 26 && f_IstUntersterSManSatz(Abs)))
            Kennung = "2";
        break;
    default: break;
    }
}

bool f_KategoriePasstZurLuftfuehrung(int Abs, int Code) {
    std::string kennung;
    P_LuftfuehrungQuerschnittKennung(Abs, kennung);
    // A 0 in the last or the thousands digit leads to "1": 1200 and 203 do, while 1203 gives "2".
    const bool ohneZweiten = Code % 10 == 0 || (Code / 1000) % 10 == 0;
    std::string kandidat = ohneZweiten ? "1" : "2";
    // Without solid fuel the candidate can become "2V", so the mark of section 33 is found in it
    // too.
    if (f_AKArt(Abs) == 2 && f_KeinFestbrennstoff()) kandidat += 'V';
    if (kennung.empty() || kandidat.empty()) return true;
    return rtl::Pos(rtl::AnsiUpperCase(kennung), rtl::AnsiUpperCase(kandidat)) > 0;
}

bool f_NLVVorhandenB() {
    return f_NLVVorhanden();
}

bool f_DueseVorhanden() {
    return EDaten->KonzepE.DueseVorh.Wert == 2;
}

bool f_SKVProduktGewaehlt() {
    const TKonzepE& k = EDaten->KonzepE;
    // Manufacturer and type must both be chosen; the switch alone is not enough.
    return k.SKVVorh.Wert == 2 && k.SKV.Hersteller.Nr > 0 && k.SKV.Typ.Nr > 0;
}

bool f_SKVProduktGewaehlt2() {
    return f_SKVProduktGewaehlt();
}

void P_DuesenErgebnisWerte(int V) {
    if (V < 0 || V > SystemeMax) return;
    const TDuese& duese = EDaten->KonzepE.Duese;
    TBSystem& b = BDaten->Block[V];
    TBDuese& d = b.Duese;
    d.Art = duese.WidArt.Nr;
    d.KonusWin = duese.KonusWin.Wert;
    d.r = duese.Dh2_Dh1.Wert;
    d.r2 = d.r * d.r;
    const int oben = f_SchornsteinAbsBis();
    // When the top section is outside the table, A and Dh keep the values they had.
    if (oben >= 0 && oben <= 95) {
        d.A = b.Geo[oben].A;
        d.Dh = b.Geo[oben].Dh;
    }
    // Areas scale with the square of the diameter ratio: a ratio of 0.8 turns 0.05 m² into 0.032
    // m² and a diameter of 0.25 m into 0.2 m.
    d.r2A = d.r2 * d.A;
    d.rDh = d.r * d.Dh;
}

bool f_HinweisGutachtenDrucken() {
    return UserCfg.DruHinweisGut.Wert == 2;
}

bool f_ErgebnisFlag1Anzeigen() {
    // The stored flag counts only while the results are valid, so one left from an earlier
    // calculation is not shown.
    return UserCfg.DruHinweisFeu.Wert == 2 && ErgebnisseGueltig != 0 && BDaten->ErgFlagTaupunkt != 0;
}

bool f_ErgebnisFlag2Anzeigen() {
    return UserCfg.DruHinweisEis.Wert == 2 && ErgebnisseGueltig != 0 && BDaten->ErgFlagFrost != 0;
}

void P_Auswahl1265Text(std::string& Text) {
    static constexpr std::int32_t listen[] = {1265};
    Text = ModelServices().AuswahlText(AktComData1.GutachterMaxBetriebsdruckAuswahl, listen);
}

bool f_ElementIstAbschnitt(int Nr) {
    if (!Abschnitttabelle.InRange(Nr)) return false;
    const char art = Abschnitttabelle[Nr].Art;
    return art == 'V' || art == 'S';
}

bool f_ErgElementIstAbschnitt(int V, int Nr) {
    if (V < 0 || V > SystemeMax || Nr < 0 || Nr > SegmenteMax) return false;
    // Position Nr of system V is first translated into its section number; the section table then
    // decides.
    return f_ElementIstAbschnitt(Block(V).Lage[Nr].Abschnitt);
}

bool f_ErgWertUngleichNull(int V, int Nr) {
    if (V < 0 || V > SystemeMax || Nr < 0 || Nr > 95) return false;
    const double w = Block(V).ErgUnterdruckRaum[Nr];
    // An undefined value counts as not zero, and amounts up to 1e-9 count as zero.
    return f_Undefiniert(w) || std::fabs(w) > 1e-9;
}

void P_ErgebnisElementWert(int V, int Pos, int& Nr, bool Global, double& Wert, int& Marke) {
    if (Global) {
        // The junction of heat generator Pos is the chimney section its flue enters first;
        // several generators of one level share it. Without a path there is no element.
        Marke = -1;
        Nr = -1;
        if (Stroemungswege.InRange(Pos)) {
            const TWegFolge& weg = Stroemungswege[Pos].Abgasweg;
            // Element 0 ends the path. For elements of kinds V, V, S the third one is returned.
            for (int p = 1; p <= MaxWegPositionen && weg.Element[p] != 0; ++p)
                if (weg.Art[p] == 'S') {
                    Nr = weg.Element[p];
                    break;
                }
        }
    } else {
        Marke = f_WegElementNachWerz(Pos);
        Nr = f_WegElementNachWerz2(Pos);
    }
    // Nr is -1 when no section was found, which makes the value undefined instead of reading
    // outside the array.
    Wert = (V >= 0 && V <= SystemeMax && Nr >= 0 && Nr <= 95) ? Block(V).ErgUnterdruckRaum[Nr] : Undefiniert;
}

} // namespace ofenix
