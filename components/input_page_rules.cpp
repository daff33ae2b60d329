/*
 * Supplies the input pages with derived answers: the design area of a section, where accessories
 * sit, which air openings a room has, a few physical values, and texts, value lists and diagram
 * axes. The functions read the project in EDaten, and one also reads calculated results in BDaten;
 * P_AsdPruefenUndZuruecksetzen is the one that writes project data back. Several choices are
 * stored as codes whose last digit carries the meaning, so the tests compare that digit. The local
 * helpers turn an index out of range into a null pointer or -1, which the tests built on them
 * treat as no.
 */
#include "components/input_page_rules.h"

#include "common/digit_helpers.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/combustion_air.h"
#include "components/component_services.h"
#include "components/flue_gas_properties.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "model/calc_data.h"
#include "model/cross_section_geometry.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <cmath>

namespace ofenix {

namespace {

// 13 gives 3. Every negative code becomes -1, so an open choice matches no digit.
int Einer(int code) {
    return code >= 0 ? code % 10 : -1;
}

// The result points into EDaten and is null for a bad index, so callers test it before use.
const TRaumE* Raum(int a, int b) {
    if (!EDaten->LvbE.InRange(a) || b < 1 || b > 10) return nullptr;
    return &EDaten->LvbE[a].RaumE[b];
}

int ZuluftEiner(int a, int b) {
    const TRaumE* r = Raum(a, b);
    return r ? Einer(r->RZulArtE.Nr) : -1;
}

bool ProjektLuftOption() {
    return EDaten->KonzepE.Luftversorgung.Nr == 2;
}

const TASD* Asd(int n) {
    return EDaten->KonzepE.ASD.InRange(n) ? &EDaten->KonzepE.ASD[n] : nullptr;
}

} // namespace

// A dimension just above whole centimetres counts as those centimetres.
double f_MassGekappt(double x) {
    // 0.203 becomes 0.20, while 0.206 stays as it is because its excess reaches 0.005. Dimensions
    // that truncate to 0.01 or less are also returned unchanged, so that tiny values are not cut
    // down to 0.
    const double a = std::trunc(100 * x) / 100;
    if (f_GroesserGleich(x - a, 0.005) || f_KleinerGleich(a, 0.01)) return x;
    return a;
}

// ---- sections and accessories

double f_AbschnittBemessungswert(int Abs, bool MitMeldung) {
    // For each element of the section the outlet areas of the heat generators feeding it are added
    // up; the largest sum, at least the largest single outlet, is the result.
    const TE2B& e2b = EDaten->E2B;
    std::string elemente;
    int versatz = 0;
    switch (f_AKArt2(Abs)) {
    case 1:
        if (!e2b.VManES.InRange(Abs - 33)) return 0;
        elemente = e2b.VManES[Abs - 33].Text;
        // The texts number connecting pieces from 1, whereas element indices carry an offset of
        // 33. It is taken off to find the text and added again for each element in it.
        versatz = 33;
        break;
    case 2:
        if (!e2b.SManES.InRange(Abs)) return 0;
        elemente = e2b.SManES[Abs].Text;
        break;
    default:
        return 0;
    }

    double ergebnis = 0, groesster = 0;
    for (char element : elemente) {
        const std::string feuer = P_FeuerUeberAKElement(f_ZeichenZahl(element) + versatz);
        double summe = 0;
        for (char f : feuer) {
            const int r = f_WerzSatz(f_ZeichenZahl(f));
            // A heat exchanger sits behind the generator, so its outlet replaces the generator's.
            // A record out of range falls back to the empty cross-section, whose area then stops
            // the sizing below.
            const bool mitWT = EDaten->WTE.InRange(r) && EDaten->WTE[r].Vorh.Wert == 2;
            TQuerschnittE leer{};
            const TQuerschnittE& q =
                mitWT ? EDaten->WTE[r].QS[1] : (EDaten->WerzE.InRange(r) ? EDaten->WerzE[r].QS[1] : leer);
            const double flaeche = f_QuerschnittsFlaeche(q.QForm.Nr, f_MassGekappt(q.QX.Wert),
                                                         f_MassGekappt(q.QY.Wert), q.EckenRadius.Wert, 1.0) *
                                   q.QZ.Nr;
            // One missing outlet size ends the sizing with what the finished elements gave, which
            // is 0 if it occurs in the first one. The warning names the generator by its
            // character.
            if (!f_Groesser(flaeche, 0)) {
                if (MitMeldung)
                    P_MeldungNrVorbereiten(MeldungWarnung, f_TextEinzahl(Tst[1666]), 30006,
                                           {std::string(1, f)});
                return ergebnis;
            }
            groesster = f_Maximum(groesster, flaeche);
            summe += flaeche;
        }
        // Several generators on one element count with 80 percent of their sum: two outlets of
        // 0.02 give 0.032.
        if (feuer.size() > 1) summe *= 0.8;
        ergebnis = f_Maximum(ergebnis, summe);
    }
    // The reduction must not fall below the largest single outlet: 0.05 and 0.005 give 0.055 * 0.8
    // = 0.044, which is raised to 0.05.
    ergebnis = f_Maximum(ergebnis, groesster);
    ComponentServices().ErgebnisVerwerfen();
    return ergebnis;
}

// Sizing snaps to the section's size list and honours a freshly chosen product: both
// belong to the section pages.
bool f_AbsQuerschnitteErgaenzen(int Abs) {
    return ComponentServices().AbsQuerschnitteErgaenzen(Abs);
}

bool f_AsdAktiv() {
    return EDaten->KonzepE.ASDVorh.Wert == 2;
}

bool f_AsdDatenVollstaendig(int n) {
    const TASD* asd = Asd(n);
    return asd && asd->Hersteller.Nr >= 1 && asd->Typ.Nr >= 1;
}

bool f_AsdEingeschaltet(int n) {
    const TASD* asd = Asd(n);
    // Completeness is judged on device 1 for every n; only the extension field belongs to device
    // n.
    return asd && f_AsdAktiv() && f_AsdDatenVollstaendig(1) && asd->ErweiterungVorh.Wert == 2;
}

bool f_AsdImVerbindungsstueck(int n) {
    const TASD* asd = Asd(n);
    return asd && f_AsdAktiv() && asd->EinbauOrt.Nr % 10 == 1;
}

bool f_IstMsd(int n) {
    const TASD* asd = Asd(n);
    return asd && f_AsdAktiv() && asd->EinbauOrt.Nr % 10 == 2;
}

bool f_MsdImSchornstein(int n) {
    return f_IstMsd(n);
}

int f_AsdElementInText(int Art, const std::string& Elemente) {
    int nr = -1;
    if (Art == 2 && f_IstMsd(1)) nr = f_SchornsteinAbsBis();
    else if (Art == 1 && f_AsdImVerbindungsstueck(1)) nr = EDaten->KonzepE.ASD[1].EinbauAbsNr.Nr;
    if (nr < 0) return -1;
    // The element text holds one character per element, so the number is converted before the
    // search. A device outside these elements gives -1.
    return Elemente.find(f_ZahlZeichen(nr)) != std::string::npos ? nr : -1;
}

void P_AsdPruefenUndZuruecksetzen() {
    TKonzepE& k = EDaten->KonzepE;
    if (!f_AsdImVerbindungsstueck(1)) return;
    const bool mitVerbindung = f_MitVerbindungsstueck();
    // The device may stay while its connecting piece still exists, that is while the count has not
    // dropped below its number.
    if (mitVerbindung && f_AnzahlVerbindungsstuecke(-1) >= k.ASD[1].EinbauAbsNr.Nr) return;
    // Once the field is 1, f_AsdAktiv is false, so a second call returns at the first test and
    // changes nothing more.
    k.ASDVorh.Wert = 1;
    k.ASDAnzahl.Nr = -1;
    k.ASD[1].EinbauOrt.Nr = mitVerbindung ? 1 : 2;
    k.ASD[1].EinbauAbsNr.Nr = f_SchornsteinAbsBis();
}

int f_AsdElementIndex() {
    if (f_IstMsd(1)) return f_SchornsteinAbsBis();
    // The stored number counts connecting pieces only and has to be converted into an element
    // index.
    if (f_AsdImVerbindungsstueck(1)) return f_AKIndexVerb(EDaten->KonzepE.ASD[1].EinbauAbsNr.Nr);
    return -1;
}

int f_AsdNummerFuerElement(int a) {
    const TKonzepE& k = EDaten->KonzepE;
    if (!f_AsdAktiv() || k.ASDAnzahl.Nr <= 0) return -1;
    const int anzahl = k.ASDAnzahl.Nr < 31 ? k.ASDAnzahl.Nr : 31;
    const int art = f_AKArt2(a);
    int nummer = -1;
    for (int n = 1; n <= anzahl; ++n) {
        // Device 1 decides the kind of location for all devices; the section number is each
        // device's own. When several match, the last one wins.
        if (art == 1 && f_AsdImVerbindungsstueck(1) && k.ASD[n].EinbauAbsNr.Nr == f_VerbNrAusAKIndex(a))
            nummer = n;
        if (art == 2 && f_IstMsd(1) && a == f_SchornsteinAbsBis()) nummer = n;
    }
    return nummer;
}

double f_NlvArbeitswert(bool AusErgebnis) {
    const TNLV& nlv = EDaten->KonzepE.NLV;
    double w = nlv.PNL.Wert;
    // An automatic value is replaced by the largest one among the calculated systems with a mass
    // flow above 0. If there is none, w stays 0 and the limits below still apply.
    if ((nlv.PNL.Status & 1) != 0 && AusErgebnis) {
        w = 0;
        for (int v = 0; v <= SystemeMax; ++v) {
            if (!BDaten->Block.Belegt(v)) continue;
            const TBNebenluft& b = BDaten->Block[v].NLV;
            if (f_Groesser(b.Massenstrom, 0)) w = f_Maximum(w, b.PNL);
        }
    }
    // The limits hold for entered and calculated values alike: 0 with a minimum of 10 returns 10.
    if (f_Kleiner(w, nlv.PNLmin.Wert)) return nlv.PNLmin.Wert;
    if (f_Groesser(w, nlv.PNLmax.Wert)) return nlv.PNLmax.Wert;
    return w;
}

bool f_NlvArt1Aktiv() {
    const TKonzepE& k = EDaten->KonzepE;
    return k.NLVVorh.Wert == 2 && Einer(k.NLV.EinbauOrt.Nr) == 1;
}

bool f_NlvSeiteMoeglich() {
    return !(ProjektLuftOption() || f_IstUeberdruckBetrieb(-1) || f_AnzahlAufstellraeume() > 1);
}

// ---- air openings of an installation room

bool f_OeffnungObenEinzeln(int a, int b) {
    return ZuluftEiner(a, b) == 2;
}

bool f_OeffnungObenGemeinsam(int a, int b) {
    return ZuluftEiner(a, b) == 3;
}

bool f_OeffnungObenRaum(int a, int b) {
    return ZuluftEiner(a, b) == 4;
}

bool f_OeffnungObenVorhanden(int a, int b) {
    const int e = ZuluftEiner(a, b);
    return e == 2 || e == 3 || e == 4;
}

bool f_OeffnungUntenVorhanden(int a, int b) {
    return f_OeffnungUntenEinzeln(a, b) || f_OeffnungUntenGemeinsam(a, b) || f_OeffnungUntenRaum(a, b);
}

bool f_OeffnungUntenEinzeln(int a, int b) {
    const TRaumE* r = Raum(a, b);
    return r && Einer(r->RAblArtE.Nr) == 2;
}

bool f_OeffnungUntenGemeinsam(int a, int b) {
    const TRaumE* r = Raum(a, b);
    // Here the whole code counts, not just the last digit, so 23 does not match.
    return r && r->RAblArtE.Nr == 13;
}

bool f_OeffnungUntenRaum(int a, int b) {
    const TRaumE* r = Raum(a, b);
    return r && Einer(r->RAblArtE.Nr) == 4;
}

bool f_WerzRaumKennungJa(int a, int b) {
    const TRaumE* r = Raum(a, b);
    return r && !f_LvbKategorie2(a) && r->xRFenVorhE.Wert == 2;
}

std::string f_RaumLuftText(int a) {
    const TRaumE* r = Raum(a, 1);
    if (!r) return f_TextKeinWert();
    const std::string fenster = f_WerzRaumKennungJa(a, 1) ? f_TextEinzahl(Tst[722]) : std::string();
    const std::int32_t liste = 11110;
    const std::string zuluft =
        r->RZulArtE.Nr != -1
            ? ModelServices().AuswahlText(r->RZulArtE, std::span<const std::int32_t>(&liste, 1))
            : std::string();
    const std::string text = f_Verkette({fenster, ", ", zuluft});
    return text.empty() ? f_TextKeinWert() : text;
}

std::string f_RaumLuftText2(int a) {
    const TRaumE* r = Raum(a, 1);
    if (!r || r->RAblArtE.Nr == -1) return f_TextKeinWert();
    const std::int32_t liste = 11140;
    return ModelServices().AuswahlText(r->RAblArtE, std::span<const std::int32_t>(&liste, 1));
}

bool f_ProjektLuftOption() {
    return ProjektLuftOption();
}

bool f_ProjektLuftOptionArt() {
    const int fuehrung = EDaten->KonzepE.Luftfuehrung.Nr;
    return ProjektLuftOption() && (fuehrung == 23 || fuehrung == 24);
}

bool f_RaumObereOeffnungZaehlt(int r) {
    const int e = ZuluftEiner(r, 1);
    // Digit 4, the opening through a room, is left out here although f_OeffnungObenVorhanden
    // accepts it.
    return !ProjektLuftOption() && (e == 2 || e == 3);
}

bool f_RaumObereOeffnungAktiv(int r) {
    // The first test also guards the index: a room out of range gives -1 there, so LvbE[r] is not
    // reached.
    return f_RaumObereOeffnungZaehlt(r) && EDaten->LvbE[r].MitPLBer.Wert == 2;
}

bool f_RaumOhneObereOeffnung(int r) {
    // This is not the plain opposite of f_RaumObereOeffnungAktiv: with the project-wide air option
    // both are false.
    return !ProjektLuftOption() && !f_RaumObereOeffnungAktiv(r);
}

std::string f_LuftTextSchluessel(int Luftfuehrung) {
    // Adding 100 and keeping two digits pads with a zero: 5 becomes 105 and then "05".
    const std::string zahl = std::to_string(Luftfuehrung + 100);
    return "Aw_Luft" + zahl.substr(zahl.size() - 2);
}

// ---- physics

double f_DampfWaermeleistung(double N, double p, double T_SW) {
    if (f_Undefiniert(N) || f_Undefiniert(p) || f_Undefiniert(T_SW)) return Undefiniert;
    // Approximates the boiling temperature in °C from the gauge pressure in bar: p = 0 gives 100
    // and p = 15 gives 200.
    const double ts = 100 * f_Potenz(p + 1, 0.25);
    // Enthalpy of the steam in kJ/kg as a cubic in ts; at 100 °C it comes to about 2677.
    const double h = ((-1.243493e-5 * ts + 0.0006477733) * ts + 1.819057) * ts + 2500.757;
    // Both terms are in kWh/kg, and the feed water's heat is subtracted. N = 1000, p = 0 and T_SW
    // = 373 give 1000 * (0.7435 - 0.1163), about 627.
    return f_Gerundet(0, N * (h / 3600 - (T_SW - 273) * 0.001163));
}

double f_DruckWertBeiTemperatur(double Rho, double w, double T) {
    const double rhoL = f_LuftDichte288(f_LuftdruckHoehe288(T), T);
    // The air density is the divisor below, so a value that is not positive ends here with 0.
    if (!f_Groesser(rhoL, 0)) return 0;
    const double r = 3.0625 * Rho * w / rhoL;
    return f_Groesser(r, 0) ? r : 0.0;
}

double f_GeblaeseKennlinie(int n, double x) {
    if (f_Kleiner(x, 0) || !EDaten->RSSE.InRange(n)) return 0;
    const auto& a = EDaten->RSSE[n].a;
    return f_Polynom({a[0].Wert, a[1].Wert, a[2].Wert, a[3].Wert, a[4].Wert}, x);
}

double f_Gesamtdruck(double pStat, double Rho, double w) {
    // v adds a correction that matters only in fast flow: w = 30 gives 0.1 and raises the dynamic
    // part by 0.25 percent.
    const double v = w / 300;
    return pStat + Rho / 2 * w * w * (1 + v * v / 4);
}

double f_StroemungsSchallpegel(double w, double A) {
    double l = 0;
    // Logarithms need positive arguments, hence the test. The two formulas meet at w = 10, where
    // both add 55 to the area term, so the level does not jump.
    if (f_Groesser(A, 0) && f_Groesser(w, 0))
        l = f_Kleiner(w, 10) ? 10 * f_Log10(A) + 50 * f_Log10(w) + 5 : 10 * f_Log10(A) + 60 * f_Log10(w) - 5;
    return f_Groesser(l, 0) ? l : 0.0;
}

// ---- texts, keys and lists

std::string f_PruefSchluessel(bool Ok) {
    return Ok ? "CheckOk" : "CheckNOk";
}

std::string f_SechsstelligeNummer(std::int64_t n) {
    while (n > 9999999)
        n /= 10;
    // The added 1000000000 fixes the length at ten digits, of which the last six are kept: 42
    // gives "000042". Numbers above 9999999 lose their trailing digits first.
    return rtl::Copy(std::to_string(n + 1000000000), 5, 6);
}

void P_WerzWerteListe(int Werz, std::vector<TWertVerweis>& Liste) {
    // Clearing before the range check leaves an empty list, not an old one, for a bad number.
    Liste.clear();
    if (!EDaten->WerzE.InRange(Werz)) return;
    P_WerzWerteListe(EDaten->WerzE[Werz], Liste);
}

void P_WerzWerteListe(TWerzE& w, std::vector<TWertVerweis>& Liste) {
    Liste.clear();
    // The entries refer to fields of w, so w has to outlive the list. 36 is the exact count: 3
    // general values, 7 for each of two stages, 1 between the stages and 18 at the end.
    Liste.reserve(36);
    Liste.insert(Liste.end(), {&w.Kategorie, &w.Brennstoff, &w.ZulBstS});
    // Stage 2 comes before stage 1, with QNminAngegeben between them; anyone who reads the list by
    // position depends on this order.
    for (int s = 2; s >= 1; --s) {
        Liste.insert(Liste.end(), {&w.QN[s], &w.Eta[s], &w.Co2W[s], &w.mW[s], &w.TW[s], &w.PW[s], &w.HGV[s]});
        if (s == 2) Liste.push_back(&w.QNminAngegeben);
    }
    Liste.insert(Liste.end(),
                 {&w.QSAuto, &w.QS[1].QForm, &w.QS[1].QX, &w.QS[1].QY, &w.WLALage, &w.QS[2].QForm,
                  &w.QS[2].QX, &w.QS[2].QY, &w.OKSeiten, &w.OKOeForm, &w.OKBoForm, &w.OKBoA, &w.OKOeH,
                  &w.OKBoB, &w.MitGeblaese, &w.PWGeregelt, &w.BetriebOffen, &w.RSSVorh});
}

// ---- diagrams

void P_DiagrammKurvenVorbelegen(TDiagRec& Diagramm) {
    for (int k = 1; k <= 2; ++k) {
        Diagramm.Kurve[k] = KurveKeine;
        Diagramm.XSenkrecht[k] = Undefiniert;
        Diagramm.Farbe[k] = 0;
        Diagramm.LinienBreite[k] = 1;
        Diagramm.XVon[k] = 0;
        Diagramm.XBis[k] = 0;
    }
}

void P_AchsenTeilung(double& AchsenEnde, std::string& Linien, double Maximum) {
    double dekade = 0;
    int anzahl = 0;
    P_Dekade(Maximum, dekade, anzahl);
    Linien = "L1 0";
    // Without a count there is nothing to divide: a bare axis from 0.
    if (anzahl < 1) {
        AchsenEnde = 0;
        return;
    }
    // The index is the count of decades and the entry the number of steps. A count of 2 with a
    // decade of 100 gives 4 steps of 50; the entry at 0 is never used.
    static constexpr int Schritte[] = {0, 5, 4, 3, 4, 5, 6, 4, 4, 3, 10};
    const int k = anzahl <= 10 ? Schritte[anzahl] : 10;
    const double ende = anzahl * dekade;
    const double schritt = static_cast<double>(rtl::Round(ende / k));
    // The axis runs half a step past the last line: an end of 200 with steps of 50 gives 225.
    AchsenEnde = ende + schritt / 2;
    for (int i = 1; i <= k; ++i)
        Linien += ";L1 " + f_ZahlText(i * schritt);
}

void P_LinienText(double a, double b, std::string& Text) {
    Text = "L1 " + f_ZahlText(a) + ";L1 " + f_ZahlText(b);
}

} // namespace ofenix
