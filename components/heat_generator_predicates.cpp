/*
 * Answers questions about the heat generators stored in EDaten, lists the fuels of a category, and
 * turns stage values into characteristic curves. The curves take two steps: P_WerzKennlinienSetzen
 * fills the coefficients that are still automatic, and f_WerzKennlinien later copies them with the
 * stage values into a TWerzKennlinien, which the curve functions evaluate at a load ratio.
 * Evaluation uses whatever coefficients stand in the record, so the setter has to run again after
 * a change to the pressures, temperatures or category behind them. Functions with Werz expect a
 * record number, those with Pos map it through f_WerzSatz first.
 */
#include "components/heat_generator_predicates.h"

#include "common/code_maps.h"
#include "common/numbers.h"
#include "components/air_openings.h"
#include "components/flue_gas_properties.h"
#include "components/generator_access.h"
#include "components/load_stages.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <array>

namespace ofenix {

namespace {

// An empty project yields true because the loop never runs. Together with EinWerz this means that
// f_NurFestbrennstoffWerz and f_KeinFestbrennstoff both hold when there is no heat generator.
bool JederWerz(bool (*passt)(const TWerzE&)) {
    const int anzahl = werz::Anzahl();
    for (int r = 1; r <= anzahl; ++r)
        if (!passt(EDaten->WerzE[r])) return false;
    return true;
}

bool EinWerz(bool (*passt)(const TWerzE&)) {
    const int anzahl = werz::Anzahl();
    for (int r = 1; r <= anzahl; ++r)
        if (passt(EDaten->WerzE[r])) return true;
    return false;
}

bool Festbrennstoff(const TWerzE& w) {
    // Integer division leaves the tens group: 54 gives 5 and 80 gives 8, while 91 gives 9 and does
    // not count.
    const int g = w.Kategorie.Nr / 10;
    return g == 5 || g == 8;
}

// Coefficient set k of a curve as values, missing powers 0.
template <long N> std::array<double, 5> Werte(const rtl::Array<TRealWert, 0, N>& c) {
    // N must not exceed 4, since the loop writes index N into five places without a check.
    std::array<double, 5> w{};
    for (long i = 0; i <= N; ++i)
        w[static_cast<std::size_t>(i)] = c[i].Wert;
    return w;
}

} // namespace

bool f_WerzHerstellerGewaehlt(int Werz) {
    return werz::E(Werz).Hersteller.Nr > 0;
}

bool f_WerzProduktGewaehlt(int Werz) {
    const TWerzE& w = werz::E(Werz);
    return w.Hersteller.Nr >= 1 && w.Typ.Nr >= 1;
}

bool f_IstGrundofen(int Werz) {
    return werz::E(Werz).Kategorie.Nr == 91;
}

bool f_WerzIstMotor(int Werz, char Quelle) {
    // The last digit decides, so 16 and 26 both match whatever their tens.
    return werz::Quelle(Werz, Quelle).Kategorie.Nr % 10 == 6;
}

bool f_WerzMitGeblaese(int Werz, char Quelle) {
    const TWerzE& w = werz::Quelle(Werz, Quelle);
    // A category of group A counts as fan-assisted whatever the fan field says.
    return f_WKatGruppeA(w.Kategorie.Nr) || w.MitGeblaese.Wert == 2;
}

bool f_WerzGeblaeseGeregelt(int Werz) {
    // The regulation field counts only together with a fan; a value left over on a generator
    // without one has no effect.
    return f_WerzMitGeblaese(Werz, 'E') && werz::E(Werz).PWGeregelt.Wert == 2;
}

bool f_WerzOhneKategorie(int Werz, char Quelle) {
    return werz::Quelle(Werz, Quelle).Kategorie.Nr == 0;
}

bool f_WerzEOhneKategorie(int Werz) {
    return werz::E(Werz).Kategorie.Nr == 0;
}

bool f_WerzMechanischerZug(int Werz, char Quelle) {
    // The exclusion looks at the entered category even when Quelle is 'H', whereas the three tests
    // below read the chosen record. Categories 80 and 91 therefore stay false even with a fan
    // entered, and a missing category counts as mechanical.
    const int kat = werz::E(Werz).Kategorie.Nr;
    if (kat == 80 || kat == 91) return false;
    return f_WerzMitGeblaese(Werz, Quelle) || f_WerzIstMotor(Werz, Quelle) || f_WerzOhneKategorie(Werz, Quelle);
}

bool f_WerzMechanischerZugE(int Werz) {
    return f_WerzMechanischerZug(Werz, 'E');
}

bool f_WerzMitZugHilfe(int Werz) {
    // The last operand is a project-wide option: once it is set, the answer is true for every
    // Werz.
    return f_WerzIstMotor(Werz, 'E') || f_WerzGeblaeseGeregelt(Werz) || f_GutachterWerzKonstMass();
}

bool f_WerzMitZugHilfePos(int Pos) {
    return f_WerzMitZugHilfe(f_WerzSatz(Pos));
}

bool f_WerzKategorieGasOel(int Werz) {
    switch (werz::E(Werz).Kategorie.Nr) {
    case 10:
    case 16:
    case 20:
    case 26:
    case 30:
    case 40:
    case 60:
    case 70: return true;
    default: return false;
    }
}

bool f_WerzNichtGrundofenKat100(int Werz) {
    const int kat = werz::E(Werz).Kategorie.Nr;
    return kat != 91 && kat != 100;
}

bool f_KategorieNicht100(int Code) {
    return Code != 100;
}

bool f_KategorieIst100(int Code) {
    return Code == 100;
}

bool f_WerzNichtKat100(int Werz) {
    return werz::E(Werz).Kategorie.Nr != 100;
}

bool f_WerzKat100(int Werz) {
    return werz::E(Werz).Kategorie.Nr == 100;
}

bool f_WerzKat100Vorhanden() {
    return EinWerz([](const TWerzE& w) { return w.Kategorie.Nr == 100; });
}

bool f_FestbrennstoffWerzVorhanden() {
    return EinWerz(Festbrennstoff);
}

bool f_FestbrennstoffWerzVorhandenB() {
    return f_FestbrennstoffWerzVorhanden();
}

bool f_AbsFestbrennstoff(int) {
    return f_FestbrennstoffWerzVorhanden();
}

bool f_KeinFestbrennstoff() {
    return !f_FestbrennstoffWerzVorhanden();
}

bool f_AbsKeinFestbrennstoff(int) {
    return f_KeinFestbrennstoff();
}

bool f_NurFestbrennstoffWerz() {
    return JederWerz(Festbrennstoff);
}

bool f_GeblaeseUndNaturzugGemischt() {
    bool mechanisch = false, natur = false;
    const int anzahl = werz::Anzahl();
    for (int r = 1; r <= anzahl; ++r) {
        // Both kinds must occur, so a single heat generator is never mixed. There is no test for
        // category 0 here, unlike in f_WerzMechanischerZug.
        if (f_WerzMitGeblaese(r, 'E') || f_WerzIstMotor(r, 'E'))
            mechanisch = true;
        else
            natur = true;
    }
    return mechanisch && natur;
}

bool f_AnschlussOhneVerbindungsstueck(int Werz) {
    const int verlauf = EDaten->KonzepE.LageVerlauf.Nr;
    return Werz == 1 && (verlauf == 2 || verlauf == 3) && !f_MitVerbindungsstueck();
}

bool f_WerzMitCO2Teillast(int Werz) {
    const TWerzE& w = werz::E(Werz);
    const int kat = w.Kategorie.Nr;
    // Category 50 depends on its automatic fuel feed, while 51 to 58, 80 and 91 are excluded
    // outright.
    if (kat == 50) return w.AutoBstZufuhr.Wert == 2;
    if ((kat >= 51 && kat <= 58) || kat == 80 || kat == 91) return false;
    return true;
}

bool f_WerzQFAnzeigen(int Werz) {
    const TWerzE& w = werz::E(Werz);
    if (w.xDispQF.Wert != 2 || w.Kategorie.Nr == 100) return false;
    // The catalogue value is checked only once manufacturer and type are both chosen; without a
    // product the display field and the category alone decide.
    if (f_WerzProduktGewaehlt(Werz)) {
        const double qf = werz::H(Werz).QF[2].Wert;
        if (f_Undefiniert(qf) || f_KleinerGleich(qf, 0)) return false;
    }
    return true;
}

bool f_WTProduktGewaehlt(int Werz) {
    const TWT& wt = werz::WT(Werz);
    return wt.Hersteller.Nr > 0 && wt.Typ.Nr > 0;
}

bool f_WAKVorhanden(int Werz) {
    // The validity test has to come first, because it keeps WAKE from being indexed with a bad
    // number.
    return werz::Gueltig(Werz) && EDaten->WAKE[Werz].Vorh.Wert == 2;
}

double f_DruckklasseMaxDruck(int Code) {
    switch (Code) {
    case 20:
    case 21: return 200;
    case 30:
    case 31:
    case 32: return 5000;
    default: return 0;
    }
}

bool f_EinzelWerzOption() {
    return AktComData1.GutachterWerzFreieKategorie.Wert == 2 && f_RechneNachTeil1();
}

bool f_GutachterWerzKonstMass() {
    return AktComData1.GutachterWerzKonstMass.Wert == 2;
}

bool f_GutachterFensterAddierbar() {
    return AktComData1.GutachterZuluftFensterOeffnungenAddierbar.Wert == 2;
}

bool f_GutachterFensterUeber35kW() {
    return AktComData1.GutachterZuluftFensterAuchUeber35kW.Wert == 2;
}

double f_GutachterMaxBetriebsdruck() {
    return AktComData1.GutachterMaxBetriebsdruck.Wert;
}

int f_MaxAnzahl() {
    return 10;
}

void P_ZulBrennstoffe(int Kategorie, TZulBrennstoffe& Liste) {
    Liste.fill(0);
    auto setzen = [&Liste](std::initializer_list<std::uint8_t> codes) {
        // The list counts from 1 and has 21 places; the longest set below fills 11, and the rest
        // keep the 0 from the fill above.
        long i = 1;
        for (std::uint8_t c : codes)
            Liste[i++] = c;
    };
    // 91 has to be caught before the switch: 91 / 10 is 9, which has no case and would leave the
    // list empty.
    if (Kategorie == 91) {
        setzen({80, 81, 70, 50, 60, 85});
        return;
    }
    switch (Kategorie / 10) {
    case 1:
    case 3:
    // Category 16 differs from the other codes of these groups only in its first fuel, 11 instead
    // of 10.
    case 6: setzen({static_cast<std::uint8_t>(Kategorie == 16 ? 11 : 10), 12, 13, 14, 15}); break;
    case 2:
    case 4:
    case 7: setzen({20, 21, 30, 31, 40, 25}); break;
    case 5: setzen({80, 81, 85, 50, 60, 70, 86}); break;
    case 8: setzen({80, 81, 50, 30, 31, 40, 25, 60, 70, 20, 21}); break;
    case 10: setzen({101, 102}); break;
    default: break;
    }
}

void P_ZulBrennstoffKennung(int Kategorie, std::string& Text) {
    TZulBrennstoffe liste;
    P_ZulBrennstoffe(Kategorie, liste);
    std::string buchstaben;
    for (std::uint8_t c : liste)
        buchstaben += f_BrennstoffBuchstabe(c);
    // Clearing before the early return keeps a category without fuel letters from showing old text
    // or a lone plus sign.
    Text.clear();
    if (buchstaben.empty()) return;
    Text = '+';
    Text += buchstaben;
}

bool f_BrennstoffZulaessig(int Kategorie, int Code) {
    TZulBrennstoffe liste;
    P_ZulBrennstoffe(Kategorie, liste);
    for (std::uint8_t c : liste)
        if (c == Code) return true;
    return false;
}

double f_WerzAbgasTemperatur(int Werz, int Stufe) {
    const int s = f_Laststufe(Werz, Stufe);
    const TWT& wt = werz::WT(Werz);
    // With a heat exchanger present the flue gas leaves at its outlet temperature T2, otherwise at
    // the generator's own TW.
    return wt.Vorh.Wert == 2 ? wt.T2[s].Wert : werz::E(Werz).TW[s].Wert;
}

bool f_WerzStufe2Pruefen(int Werz) {
    return f_Gleich(werz::E(Werz).PW[2].Wert, 0) && f_Groesser(werz::WT(Werz).dP[2].Wert, 0);
}

// The stage is ignored: compensation is judged on the stage 2 values, so both stages get the same
// answer.
bool f_WTZugbedarfKompensiert(int Werz, int) {
    return f_WerzStufe2Pruefen(Werz) && werz::WT(Werz).ZugBedarfKompensieren.Wert == 2;
}

double f_WerzZugbedarf(int Werz, int Stufe) {
    const int s = f_Laststufe(Werz, Stufe);
    const TWT& wt = werz::WT(Werz);
    double p = werz::E(Werz).PW[s].Wert;
    // With PW = 0 and dP = 15 the requirement is 15 Pa, or 0 when the exchanger's loss is
    // compensated.
    if (wt.Vorh.Wert == 2 && !f_WTZugbedarfKompensiert(Werz, s)) p += wt.dP[s].Wert;
    return p;
}

double f_WerzMaxDruck(int Werz, int Stufe) {
    const int s = f_Laststufe(Werz, Stufe);
    const TWerzE& w = werz::E(Werz);
    // Category 80 starts from its draught value PW, the others from HGV.
    double p = w.Kategorie.Nr == 80 ? w.PW[s].Wert : w.HGV[s].Wert;
    if (!f_WTZugbedarfKompensiert(Werz, s)) p += werz::WT(Werz).dP[s].Wert;
    return p;
}

void P_WerzDruckStufe1Angleichen(int Werz) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    const double p1 = w.PW[1].Wert, p2 = w.PW[2].Wert;
    // A smallest output cannot change the sign of the draught requirement.
    if ((f_Kleiner(p1, 0) && f_Kleiner(0, p2)) || (f_Groesser(p1, 0) && f_Groesser(0, p2))) {
        // All three pressures move together so that stage 1 stays consistent in itself. PW[1] = -5
        // with PW[2] = 8 turns stage 1 into 8; a zero at either stage is no change of sign and
        // leaves everything alone.
        w.PWG[1] = w.PWG[2];
        w.HGV[1] = w.HGV[2];
        w.PW[1] = w.PW[2];
    }
}

double f_ZulDruckdifferenzNachLast(int, double, double) {
    // The project keeps no load curve of the permitted pressure difference per system, so the
    // standard value holds at every load.
    return f_ZulDruckdifferenzRaum(-1);
}

void P_KennlinieWerteSetzen(std::span<TRealWert> Koeffizienten, double c0, double c1, double c2, double c3,
                            double c4) {
    const double c[5] = {c0, c1, c2, c3, c4};
    // The shorter length ends the loop: a curve with three coefficients takes c0 to c2 and ignores
    // the rest.
    for (std::size_t k = 0; k < Koeffizienten.size() && k < 5; ++k)
        if (!f_Undefiniert(c[k]) && werz::Automatisch(Koeffizienten[k])) Koeffizienten[k].Wert = c[k];
}

void P_WerzKennlinienSetzen(int Werz, int Umg, bool Zuruecksetzen) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    TKennlinie& k = w.Kennlinie;
    // c is the filler for coefficients a curve does not use. On a reset it writes 0 there;
    // otherwise it is Undefiniert, which P_KennlinieWerteSetzen skips, so the old coefficient
    // stays.
    const double c = Zuruecksetzen ? 0.0 : Undefiniert;
    if (Zuruecksetzen) k.NachDIN.Wert = 2;
    // Temperature coefficients are kept in °C; f_WerzTemperaturKennlinie adds the 273 back.
    const double Ta = EDaten->UmgE.TuV[Umg].Wert - 273;
    // l is a switch key, not always a category: 54 becomes 50, or 501 with a fan. The expert
    // option overrides both with 9999, which has no case and so takes the default curves.
    int l = (w.Kategorie.Nr / 10) * 10;
    if (f_GutachterWerzKonstMass())
        l = 9999;
    else if (l == 50 && w.MitGeblaese.Wert == 2)
        l = 501;
    auto span = [](auto& a) { return std::span<TRealWert>(a.data(), a.Count); };
    for (int i = 1; i <= 2; ++i) {
        // s is mapped once more inside f_WerzMaxDruck and f_WerzAbgasTemperatur, so f_Laststufe
        // has to return an already mapped stage unchanged.
        const int s = f_Laststufe(Werz, i);
        const double Pm = f_WerzMaxDruck(Werz, s);
        const double Tx = f_WerzAbgasTemperatur(Werz, s) - 273;
        const double pwg = -w.PWG[s].Wert;
        auto& bi = k.bi[s];
        auto& ba = k.ba[s];
        auto& yi = k.yi[s];
        switch (l) {
        case 30:
            P_KennlinieWerteSetzen(span(bi), pwg, c, Pm, c, c);
            P_KennlinieWerteSetzen(span(ba), c, c, 13.5, c, c);
            P_KennlinieWerteSetzen(span(yi), Tx, c, c, c, c);
            break;
        case 40:
            P_KennlinieWerteSetzen(span(bi), pwg, c, Pm, c, c);
            P_KennlinieWerteSetzen(span(ba), c, c, 3.6, c, c);
            // The exponent -1 makes the temperature rise as the load falls. With Ta = 15 and Tx =
            // 115 it is 115 at full load and 15 + 100 / 0.5 = 215 at half load.
            P_KennlinieWerteSetzen(span(yi), Ta, Tx - Ta, -1, c, c);
            break;
        case 50:
        case 90:
            // Pm belongs to the fourth power here, not the square: at half load it contributes Pm
            // / 16 instead of Pm / 4.
            P_KennlinieWerteSetzen(span(bi), pwg, c, c, c, Pm);
            P_KennlinieWerteSetzen(span(ba), c, c, 13.5, c, c);
            P_KennlinieWerteSetzen(span(yi), c, Tx, 0.8, c, c);
            break;
        case 501:
            P_KennlinieWerteSetzen(span(bi), pwg, c, Pm, c, c);
            P_KennlinieWerteSetzen(span(ba), c, c, 13.5, c, c);
            P_KennlinieWerteSetzen(span(yi), c, Tx, 0.8, c, c);
            break;
        default:
            P_KennlinieWerteSetzen(span(bi), pwg, c, Pm, c, c);
            P_KennlinieWerteSetzen(span(ba), c, c, Pm, c, c);
            P_KennlinieWerteSetzen(span(yi), Tx, c, c, c, c);
            break;
        }
        P_KennlinieWerteSetzen(span(k.ya[s]), Ta, c, c, c, c);
        // This must follow the switch, which would otherwise overwrite the zeros. Literal zeros
        // are defined values, so they are written without a reset too, but only into automatic
        // coefficients.
        if (f_WerzMitZugHilfe(Werz)) P_KennlinieWerteSetzen(span(bi), 0, 0, 0, 0, 0);
    }
}

void P_AlleWerzKennlinienSetzen(int Umg, bool Zuruecksetzen) {
    const int anzahl = werz::Anzahl();
    for (int r = 1; r <= anzahl; ++r)
        P_WerzKennlinienSetzen(r, Umg, Zuruecksetzen);
}

namespace {

double CO2Faktor(int Brennstoff) {
    switch (Brennstoff) {
    case 10:
    case 11: return 0.9349593495934959;
    case 12: return 0.8469055374592834;
    case 13:
    case 14: return 0.851063829787234;
    case 15: return 0.9218436873747495;
    case 20: return 1.420911528150134;
    case 21: return 1.4555256064690028;
    case 25:
    case 101:
    case 102: return 0;
    case 30: return 1.8518518518518519;
    case 31: return 1.4882506527415145;
    case 40: return 1.1666666666666667;
    case 50: return 0.45390070921985815;
    case 60: return 0.5778491171749599;
    case 70: return 0.8320726172465961;
    case 80: return 1.1111111111111112;
    case 81: return 1.271186440677966;
    case 85:
    case 86: return 0.9172932330827067;
    default: return 1;
    }
}

} // namespace

TWerzKennlinien f_WerzKennlinien(int Pos, int Stufe) {
    const int Werz = f_WerzSatz(Pos);
    const int s = f_Laststufe(Werz, Stufe);
    const TWerzE& w = werz::E(Werz);
    TWerzKennlinien k;
    k.Konstant = w.Kategorie.Nr == 0;
    k.CO2 = w.Co2W[s].Wert;
    k.TW = w.TW[s].Wert;
    k.PW = w.PW[s].Wert;
    // The curve arrays stay zero on this path, which is why the curve functions test Konstant
    // before anything else.
    if (k.Konstant) return k;
    k.Teil1 = f_RechneNachTeil1();
    k.bi = Werte(w.Kennlinie.bi[s]);
    k.ba = Werte(w.Kennlinie.ba[s]);
    k.yi = Werte(w.Kennlinie.yi[s]);
    k.ya = Werte(w.Kennlinie.ya[s]);
    k.MitCO2Teillast = f_WerzMitCO2Teillast(Werz);
    k.CO2Faktor = CO2Faktor(w.Brennstoff.Nr);
    k.CO2Max = f_CO2Max(w.Brennstoff.Nr);
    return k;
}

double f_WerzDruckKennlinie(const TWerzKennlinien& k, bool ErsterSatz, double x) {
    if (k.Konstant) return k.PW;
    // At x = 1 the polynomial is simply the sum of its coefficients.
    if (k.Teil1) x = 1;
    return f_Polynom(ErsterSatz ? k.bi : k.ba, x);
}

double f_WerzTemperaturKennlinie(const TWerzKennlinien& k, bool ErsterSatz, double x) {
    if (k.Konstant) return k.TW;
    if (k.Teil1) x = 1;
    // Start value, factor and exponent are the three coefficients used. They are in °C, so the cap
    // is lowered by 273 before the sum is raised back to K.
    const std::array<double, 5>& y = ErsterSatz ? k.yi : k.ya;
    // A falling curve (the gas boiler with draught diverter) tends to infinity as the load
    // ratio tends to 0: capped at the highest temperature the flue-gas properties hold for.
    return f_PotenzAnsatz({y[0], y[1], y[2]}, x, AbgasTemperaturMax - 273) + 273;
}

double f_WerzCO2Teillast(const TWerzKennlinien& k, bool MitTeillast, double x) {
    const double co2 = k.CO2;
    if (k.Konstant) return co2;
    if (k.Teil1) x = 1;
    // A constant generator has already returned its CO2 even without part load. Values of 0 or
    // below must leave here, because co2 is a divisor further down.
    if (!MitTeillast || f_KleinerGleich(co2, 0)) return 0;
    if (!k.MitCO2Teillast) return co2;
    // h is the reciprocal of the CO2 content. With CO2 0.1, factor 0.935 and x = 0.9 it is 9 -
    // 0.0935 = 8.9065, which gives about 0.112 unless CO2Max is lower. At x = 1 the factor drops
    // out.
    const double h = x / co2 + (x - 1) * k.CO2Faktor;
    // At small ratios h reaches 0 or turns negative, where 1 / h would be meaningless: the same
    // values at x = 0.08 give 0.8 - 0.86. The cap stands in for it.
    if (f_KleinerGleich(h, 0)) return k.CO2Max;
    return f_Minimum(1 / h, k.CO2Max);
}

double f_WerzDruckKennlinie(int Pos, int Stufe, bool ErsterSatz, double x) {
    return f_WerzDruckKennlinie(f_WerzKennlinien(Pos, Stufe), ErsterSatz, x);
}

double f_WerzTemperaturKennlinie(int Pos, int Stufe, bool ErsterSatz, double x) {
    return f_WerzTemperaturKennlinie(f_WerzKennlinien(Pos, Stufe), ErsterSatz, x);
}

double f_WerzCO2Teillast(int Pos, int Stufe, bool MitTeillast, double x) {
    return f_WerzCO2Teillast(f_WerzKennlinien(Pos, Stufe), MitTeillast, x);
}

void P_Leer1() {}

void P_Leer2() {}

} // namespace ofenix
