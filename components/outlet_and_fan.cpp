/*
 * Supplies the resistance, wind deduction and characteristic value of outlet fittings, and the
 * pressure curve of the chimney fan with its diagram. A fitting's coefficient is a fixed number, a
 * function of a ratio, or a lookup in a product table over the diameter. The fan has one curve at
 * reference speed, which is scaled to other speeds and, if set, to the density of a system. The
 * diagram's curve functions receive only a flow, so the system they apply to travels through
 * KennlinienSystem, which P_SKVKennlinieDiagramm sets while it fills the record.
 */
#include "components/outlet_and_fan.h"

#include "common/common_services.h"
#include "common/digit_helpers.h"
#include "common/flag_words.h"
#include "common/interpolation.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/component_state.h"
#include "components/fitting_resistance.h"
#include "components/input_page_rules.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "model/calc_data.h"
#include "model/cross_section_geometry.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/sysutils.h"

#include <span>

namespace ofenix {

namespace {

// Product tables of outlet fittings: coefficient over the diameter in mm.
struct TPunkt {
    double D;
    double Zeta;
};

// The points of each table must stand in ascending diameter, because the lookup stops at the first
// point above the one sought. The coefficients themselves may rise and fall, as from 1.05 at 130
// to 1.07 at 150.
constexpr TPunkt Tabelle1297001[] = {{80, 1.78},  {100, 1.42}, {130, 1.05}, {150, 1.07}, {180, 0.99},
                                     {200, 0.97}, {250, 0.94}, {300, 0.91}, {350, 0.90}, {400, 0.93},
                                     {450, 0.88}, {500, 0.85}, {600, 0.80}};
constexpr TPunkt Tabelle1297004[] = {{80, 1.96},  {100, 1.57}, {130, 1.44}, {140, 1.34}, {150, 1.25},
                                     {180, 1.21}, {200, 1.09}, {250, 0.87}, {300, 0.72}, {350, 0.62},
                                     {400, 0.62}, {450, 0.55}, {500, 0.49}, {600, 0.41}};
constexpr TPunkt Tabelle1297005[] = {{80, 0.68},  {100, 0.74}, {130, 0.80}, {140, 0.81}, {150, 0.83},
                                     {180, 0.86}, {200, 0.87}, {250, 0.90}, {300, 0.91}, {350, 0.94},
                                     {400, 0.95}, {450, 0.95}, {500, 0.96}, {600, 0.97}};
constexpr TPunkt Tabelle1297007[] = {{80, 1.01}, {100, 0.81}, {130, 0.62}, {150, 0.54}};
constexpr TPunkt Tabelle1297008[] = {{155, 1.17}, {180, 1.01}, {200, 0.91}, {230, 0.79}, {280, 0.65}};
constexpr TPunkt Tabelle1297011[] = {{155, 1.14}, {180, 0.98}, {200, 0.89}, {230, 0.77}, {280, 0.63}};
constexpr TPunkt Tabelle1297013[] = {{150, 1.18}, {180, 0.98}, {200, 0.89}, {250, 0.71}, {300, 0.59}};
constexpr TPunkt Tabelle1297014[] = {{130, 1.37}, {180, 0.99}, {230, 0.77}};
constexpr TPunkt Tabelle1297017[] = {{80, 1.96},  {100, 1.57}, {130, 1.44}, {150, 1.25},
                                     {180, 1.21}, {200, 1.09}, {250, 0.87}, {300, 0.72}};
constexpr TPunkt Tabelle1297018[] = {{80, 0.68},  {100, 0.74}, {130, 0.80}, {150, 0.83},
                                     {180, 0.86}, {200, 0.87}, {250, 0.90}, {300, 0.91}};
constexpr TPunkt Tabelle1297019[] = {{80, 1.78},  {100, 1.42}, {130, 1.05}, {150, 1.07},
                                     {180, 0.99}, {200, 0.97}, {250, 0.94}, {300, 0.91}};

// The characteristic-curve lookup over a parsed table: the first value below the first
// point, the last beyond the last point, two decimals.
double Kennlinie(std::span<const TPunkt> t, double x) {
    // The table must hold at least one point, which f_MuendungZeta checks beforehand. With the
    // table for 1297007, 70 mm gives 1.01, 90 mm is interpolated between the points at 80 and 100,
    // and 200 mm gives 0.54.
    if (f_Undefiniert(x)) return Undefiniert;
    double y = t[0].Zeta;
    if (!f_Kleiner(x, t[0].D)) {
        for (std::size_t k = 1; k < t.size(); ++k) {
            if (f_Kleiner(x, t[k].D)) {
                y = f_Interpolation(x, t[k - 1].D, t[k].D, t[k - 1].Zeta, t[k].Zeta);
                break;
            }
            // Carries the value of the last point passed, so it is the result when no later point
            // lies above x.
            y = t[k].Zeta;
        }
    }
    return f_Gerundet(2, y);
}

// An empty span means that the kind has no table. The spans refer to constants of static lifetime,
// so callers may keep them.
std::span<const TPunkt> ProduktTabelle(int Art) {
    switch (Art) {
    case 1297001: return Tabelle1297001;
    case 1297004: return Tabelle1297004;
    case 1297005: return Tabelle1297005;
    case 1297007: return Tabelle1297007;
    case 1297008: return Tabelle1297008;
    case 1297011: return Tabelle1297011;
    case 1297013: return Tabelle1297013;
    case 1297014: return Tabelle1297014;
    case 1297017: return Tabelle1297017;
    case 1297018: return Tabelle1297018;
    case 1297019: return Tabelle1297019;
    default: return {};
    }
}

const TSKV& SKV() {
    return EDaten->KonzepE.SKV;
}

// Speed ratio against the reference speed; 1 when either speed is not above 0.
double DrehzahlFaktor(double n) {
    const double bezug = SKV().DrehzahlBezug.Wert;
    // For example 1400 against a reference of 2800 gives 0.5. Testing both speeds keeps the ratio
    // above 0, which f_SKVDruck needs because it divides by it and by its square.
    return f_Groesser(n, 0) && f_Groesser(bezug, 0) ? n / bezug : 1;
}

const TBSystem& Block(int V) {
    return static_cast<const TBBloecke&>(BDaten->Block)[V];
}

// Both limits belong to the range and move with the speed: limits of 100 and 1000 at reference
// speed become 50 and 500 at half speed.
bool ImBereich(double Q, double n) {
    return !f_Kleiner(Q, f_SKVDrehzahlSkaliert(SKV().Vmin0.Wert, n)) &&
           !f_Groesser(Q, f_SKVDrehzahlSkaliert(SKV().Vmax0.Wert, n));
}

constexpr std::int32_t Farbe(int r, int g, int b) {
    // Red goes into the lowest byte, so (216, 73, 64) becomes 0x4049D8. Each part must lie within
    // 0 to 255, or it spills into its neighbour.
    return r | (g << 8) | (b << 16);
}

} // namespace

std::string f_MuendungListenFilter() {
    std::string filter = f_ObersterAbsMitLuftspalt() ? "2" : "1";
    filter += CommonServices().IstVaroVersion() ? "R" : "N";
    // Either mode alone selects the first ending. The -1 stands for no particular system, so the
    // variant exception for wet operation does not apply here.
    filter += f_IstUeberdruckBetrieb(-1) || f_IstFeuchtBetrieb(-1) ? "\xDCW" : "UD";
    return filter;
}

void P_MuendungWiderstandSetzen() {
    TWidE& wid = EDaten->KonzepE.MuendWid;
    const int satz = f_SManSatz(f_SchornsteinAbsBis());
    // The diameter is that of the section f_SchornsteinAbsBis names. Without a valid record it
    // stays undefined, which matters only to kinds that have a product table.
    const double D = EDaten->AKManE.InRange(satz) ? f_QuerschnittDh(EDaten->AKManE[satz].QS[1]) : Undefiniert;
    // With no fitting chosen the flags are cleared, so the last step of this routine leaves the
    // coefficient alone.
    if (wid.Art.Nr == 0) wid.Zeta.Status = 0;
    const bool luftspalt = f_ObersterAbsMitLuftspalt();
    // The kinds 999901 and 999902 stand in for each other without and with an air gap; other kinds
    // stay as chosen. The swap must come before the coefficient is set, since the two differ: 1.6
    // and 2.0.
    if ((luftspalt && wid.Art.Nr == 999901) || (!luftspalt && wid.Art.Nr == 999902)) {
        wid.Art.Nr = luftspalt ? 999902 : 999901;
        wid.Art.Text = f_MeldungsText(1438000000LL + wid.Art.Nr);
    }
    // Writes the coefficient only while the flags allow it, so that a value held under another
    // status is kept.
    if (f_FlagsGesetzt(wid.Zeta.Status, 3)) wid.Zeta.Wert = f_MuendungZeta(wid.Art.Nr, wid.Win.Wert, D);
}

double f_MuendungZeta(int Art, double Verhaeltnis, double Dh) {
    switch (Art) {
    case 90: case 192001: case 1297002: case 1297009: case 1297020: case 13791104: case 13791203:
    case 13791204: case 13793101: case 13793201: case 13793301:
        return 0;
    case 91:
    case 92: {
        // The reciprocal is fixed at 9 for ratios up to 0.1, which also keeps 0 out of the
        // division. A ratio of 0.5 gives (1 + 2) * 0.5 = 1.5, one of 0.05 gives 5.
        const double kehrwert = f_KleinerGleich(Verhaeltnis, 0.1) ? 9 : 1 / Verhaeltnis;
        return (1 + kehrwert) * 0.5;
    }
    case 95: case 96: case 97: case 98: case 99: case 101101: case 106305: case 129705: case 999901:
        return 1.6;
    case 103601: case 106301:
        return 1.0;
    case 104801: case 106302: case 134301:
        return 0.2;
    case 106303: case 106304:
        return 0.1;
    case 999902: case 1297003: case 1297006: case 1297010: case 1297012: case 1297015: case 1297016: case 1297021:
        return 2.0;
    case 13791101: case 13791102: case 13791103: case 13791201: case 13791202: case 13791401: case 13791402:
        return 1.4;
    case 13792101: case 13792102: case 13792103: case 13792104: case 13792201: case 13792202: case 13792301:
    case 13792302:
        return 0.3;
    default:
        break;
    }
    const auto tabelle = ProduktTabelle(Art);
    if (tabelle.empty()) return Undefiniert;
    // The diameter arrives in m while the tables count in mm: 0.2 becomes 200.
    return Kennlinie(tabelle, Dh * 1000);
}

double f_MuendungAbzug(int Art, double Winddruck) {
    // Four kinds cancel the wind pressure completely, the others not at all. The return value is
    // what remains: 25 Pa gives 0 for 101101 and 25 for 103601, and a negative wind pressure gives
    // 0.
    const bool ganz = Art == 101101 || Art == 134301 || Art == 999901 || Art == 999902;
    const double abzug = ganz ? Winddruck : 0;
    const double rest = Winddruck - abzug;
    return f_Kleiner(rest, 0) ? 0 : rest;
}

double f_MuendungKennwert(int Art) {
    switch (Art) {
    case 103601: return 4.2;
    case 999901: return 0;
    case 999902: return 3.0;
    default: return 2.3;
    }
}

int f_HerstellerTextBasis(int Hersteller) {
    // The customer version takes precedence over the manufacturer, whose number is then ignored.
    if (f_IstKundenversion90()) return 34380;
    switch (Hersteller) {
    case 47: return 34380;
    case 63: return 64380;
    case 297: return 44380;
    case 379: return 54380;
    default: return 4380;
    }
}

double f_SKVDrehzahlSkaliert(double Wert, double Drehzahl) {
    // Volume flow grows in proportion to speed, so this factor enters once, whereas pressure takes
    // it squared.
    return DrehzahlFaktor(Drehzahl) * Wert;
}

double f_SKVDruck(int V, double Q, double Drehzahl) {
    const TSKV& skv = SKV();
    // Each coefficient absorbs its power of s, so Q can go in unscaled; in the quadratic term s
    // cancels out. At s = 0.5 and Q = 500 the sum equals the reference curve at 1000, multiplied
    // by 0.25.
    const double s = DrehzahlFaktor(Drehzahl);
    // Affinity law p(Q, n) = s² f(Q / s), the curve counted in thousands of m³/h.
    const double c[5] = {s * s * skv.a[0].Wert, s * skv.a[1].Wert * 1e-3, skv.a[2].Wert * 1e-6,
                         skv.a[3].Wert / s * 1e-9, skv.a[4].Wert / (s * s) * 1e-12};
    double k = 1;
    // The curve holds for a density of 1.2, and pressure follows density in proportion: 0.9 gives
    // the factor 0.75. Without a valid system index the curve stays uncorrected.
    if (skv.DichteAbhaengig.Wert == 2 && V >= 0 && V <= SystemeMax) k = Block(V).SKVDichte / 1.2;
    return k * f_Polynom(std::span<const double>(c, 5), Q);
}

double f_SKVKurveBezug(double Q) {
    const double n = SKV().DrehzahlBezug.Wert;
    // Outside the fan's flow range the polynomial is not evaluated and the curve reads 0.
    return ImBereich(Q, n) ? f_SKVDruck(KennlinienSystem, Q, n) : 0;
}

double f_SKVKurveBetrieb(double Q) {
    const double n = SKV().Drehzahl.Wert;
    return ImBereich(Q, n) ? f_SKVDruck(KennlinienSystem, Q, n) : 0;
}

double f_AnlagenKennlinie(double Q) {
    if (ErgebnisseGueltig <= 0) return 0;
    const TBSystem& b = Block(f_RechneNachTeil1() ? 0 : 1);
    // This also keeps a flow of 0 out of the division below.
    if (!f_Groesser(b.SKVVolumenstrom, 0)) return 0;
    // The parabola through the origin and the calculated operating point: with 50 Pa at 1000 m³/h,
    // a flow of 500 gives 12.5 Pa.
    return Q * Q * b.SKVDruck / (b.SKVVolumenstrom * b.SKVVolumenstrom);
}

void P_SKVKennlinieDiagramm(TDiagRec& Diagramm, int V) {
    const TSKV& skv = SKV();
    P_DiagrammKurvenVorbelegen(Diagramm);
    Diagramm.Breite = 236;
    Diagramm.Hoehe = 180;
    Diagramm.RandLinks = 40;
    Diagramm.RandUnten = 40;

    const double s = DrehzahlFaktor(skv.Drehzahl.Wert);
    Diagramm.XMin = f_SignifikantGekuerzt(2, s * skv.Vmin0.Wert);
    Diagramm.XMax = f_SignifikantAufgerundet(2, s * skv.Vmax0.Wert);
    P_LinienText(Diagramm.XMin, Diagramm.XMax, Diagramm.XLinien);

    // Without curve coefficients the pressure is undefined: the axis then starts as for
    // a fan that gives no pressure.
    double p = f_SKVDruck(V, skv.Vmin0.Wert, skv.Drehzahl.Wert);
    if (f_Undefiniert(p)) p = 0;
    const double pGanz = static_cast<double>(rtl::Round(p));
    Diagramm.YMin = 0;
    // A negative pressure is raised to 0 here, so the axis never ends below its start.
    Diagramm.YMax = f_SignifikantAufgerundet(2, pGanz > 0 ? pGanz : 0);
    P_LinienText(Diagramm.YMin, Diagramm.YMax, Diagramm.YLinien);

    Diagramm.XText = f_TextEinzahl(Tst[64]) + " (m\xB3/h)";
    Diagramm.YText = f_TextEinzahl(Tst[2085]) + " (Pa)";

    Diagramm.Kurve[1] = [](int, double q) { return f_SKVKurveBetrieb(q); };
    Diagramm.Farbe[1] = Farbe(216, 73, 64);
    Diagramm.LinienBreite[1] = 2;
    Diagramm.XVon[1] = f_SKVDrehzahlSkaliert(skv.Vmin0.Wert, skv.Drehzahl.Wert);
    Diagramm.XBis[1] = f_SKVDrehzahlSkaliert(skv.Vmax0.Wert, skv.Drehzahl.Wert);
    Diagramm.KurvenAnzahl = 1;

    if (ErgebnisseGueltig > 0 && V >= 0) {
        // Has to be set in both branches, because the operating curve reads it for its density
        // correction when it is evaluated, not when it is assigned here.
        KennlinienSystem = V;
        Diagramm.Kurve[2] = [](int, double q) { return f_AnlagenKennlinie(q); };
        Diagramm.Farbe[2] = Farbe(143, 151, 199);
        Diagramm.LinienBreite[2] = 1;
        Diagramm.XVon[2] = Diagramm.XMin;
        Diagramm.XBis[2] = Diagramm.XMax;
        Diagramm.KurvenAnzahl = 2;
    } else {
        KennlinienSystem = -1;
        // Without results the second curve shows the fan at reference speed. At equal speeds it
        // would cover the operating curve, so it is left out.
        if (!f_Gleich(skv.Drehzahl.Wert, skv.DrehzahlBezug.Wert)) {
            Diagramm.Kurve[2] = [](int, double q) { return f_SKVKurveBezug(q); };
            Diagramm.Farbe[2] = Farbe(197, 217, 239);
            Diagramm.LinienBreite[2] = 2;
            Diagramm.XVon[2] = f_SKVDrehzahlSkaliert(skv.Vmin0.Wert, skv.DrehzahlBezug.Wert);
            Diagramm.XBis[2] = f_SKVDrehzahlSkaliert(skv.Vmax0.Wert, skv.DrehzahlBezug.Wert);
            Diagramm.KurvenAnzahl = 2;
        }
    }
    Diagramm.Titel = f_TextMehrzahl(Tst[1075]);
}

} // namespace ofenix
