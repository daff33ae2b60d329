/*
 * Computes the thermal resistance of a section: of a wall from its shell value or its layers, of
 * the annular gap and of additional outer layers, together with the classes these values fall
 * into. P_AbsWaermeDaten ties the parts together: it collects the hydraulic diameters and the wall
 * and gap resistances, then returns one wall's value, a sum or a class. Inputs come from the
 * global project record, and f_ZusatzSchichtTeilAktiv also writes to it. Data that cannot be
 * evaluated gives Undefiniert, while a wall or gap that does not exist gives 0, so the two results
 * must be kept apart.
 */
#include "components/thermal_resistance.h"

#include "common/numbers.h"
#include "components/component_services.h"
#include "components/cross_sections.h"
#include "components/operating_modes.h"
#include "components/wall_materials.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/cross_section_geometry.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ofenix {

namespace {

// Lower bounds of the classes, in ascending order. The searches run from index 4 down to 1 and
// stop at the first bound reached, so the order matters.
constexpr double KlassenTabelle[5] = {0, 0.12, 0.22, 0.4, 0.65};

// Null for a section number outside the list; the callers then answer 0.
const TAKManE* Bauart(int Abs) {
    return EDaten->AKManE.InRange(Abs) ? &EDaten->AKManE[Abs] : nullptr;
}

bool GueltigeNr(int Nr) {
    return Nr == 1 || Nr == 2;
}

// A cross-section grown outward by a wall keeps its shape: dimensions by twice the
// thickness, a rounded corner by the thickness.
struct TWachsenderQuerschnitt {
    int Form;
    double a, b, r;

    double Dh() const {
        return f_HydraulischerDurchmesser(f_QuerschnittsFlaeche(Form, a, b, r, 1), f_QuerschnittsUmfang(Form, a, b, r));
    }
    void Wachsen(double dicke) {
        a += 2 * dicke;
        b += 2 * dicke;
        r += dicke;
    }
};

// The cross-section as it stands, its corner radius normalised on a copy.
TWachsenderQuerschnitt Nackt(const TQuerschnittE& q) {
    TQuerschnittE n = q;
    P_QuerschnittNormieren(n);
    return {n.QForm.Nr, n.QX.Wert, n.QY.Wert, n.EckenRadius.Wert};
}

// Guards divisors and the arguments of logarithms; where it is true the callers return
// Undefiniert.
bool NichtPositiv(double x) {
    return !f_Groesser(x, 0);
}

int Abschnittsart(int Abs) {
    return f_AKArt2(Abs);
}

} // namespace

// A shell (2) needs material, thickness and its own resistance. For layers (1) a single complete
// record is enough, so true does not mean that the other used records are filled in.
bool f_WandAufbauVollstaendig(int MArt, const TMantelE& Mantel, const rtl::Array<TSchichtE, 1, 6>& Schichten) {
    if (MArt == 2)
        return Mantel.Bez.Nr >= 0 && f_Groesser(Mantel.Dicke.Wert, 0) && f_Groesser(Mantel.Wdw.Wert, 0);
    if (MArt != 1) return false;
    for (const TSchichtE& s : Schichten)
        if (s.Mat.Nr >= 0 && f_Groesser(s.Dicke.Wert, 0) && f_Groesser(s.Wlz.Wert, 0)) return true;
    return false;
}

double f_WandWiderstandEben(int MArt, const TMantelE& Mantel, const rtl::Array<TSchichtE, 1, 6>& Schichten) {
    if (MArt == 2) return Mantel.Wdw.Wert;
    if (MArt != 1) return 0;
    // Layers in series on a plane wall: 0.1 / 0.5 + 0.05 / 0.25 gives 0.4. One used layer without
    // a positive conductivity voids the whole sum.
    double R = 0;
    for (const TSchichtE& s : Schichten) {
        if (s.Mat.Nr < 0) continue;
        if (NichtPositiv(s.Wlz.Wert)) return Undefiniert;
        R += s.Dicke.Wert / s.Wlz.Wert;
    }
    return R;
}

double f_WandWiderstandQuerschnitt(const TQuerschnittE& Querschnitt, int MArt, const TMantelE& Mantel, int n,
                                   const rtl::Array<TSchichtE, 1, 6>& Schichten) {
    if (MArt == 2) return Mantel.Wdw.Wert;
    if (MArt != 1) return 0;
    // Curved wall, referred to the inner surface by D0 / 2. A diameter growing from 0.2 to 0.3 at
    // conductivity 0.5 gives 0.1 * ln(1.5) / 0.5 = 0.081, times the shape factor y.
    const double y = f_FormBeiwert(Querschnitt.QForm.Nr);
    TWachsenderQuerschnitt q = Nackt(Querschnitt);
    const double D0 = q.Dh();
    if (NichtPositiv(D0)) return Undefiniert;
    double summe = 0, Dvorher = D0;
    // n = 0 takes the first record only, n = 5 all six. Empty records count towards n although
    // they add nothing.
    const int letzte = n + 1 < 6 ? n + 1 : 6;
    for (int i = 1; i <= letzte; ++i) {
        const TSchichtE& s = Schichten[i];
        if (s.Mat.Nr < 0) continue;
        if (f_RingspaltMatGruppe51bis53(s.Mat.Nr)) break; // a ventilated layer ends the wall
        // Grow first, then measure: Di is the diameter outside this layer and Dvorher the one
        // inside it.
        q.Wachsen(s.Dicke.Wert);
        const double Di = q.Dh();
        if (NichtPositiv(Dvorher) || NichtPositiv(Di) || NichtPositiv(s.Wlz.Wert)) return Undefiniert;
        summe += std::log(Di / Dvorher) / s.Wlz.Wert;
        Dvorher = Di;
    }
    return y * (D0 / 2) * summe;
}

double f_WandWiderstandAbs(int Abs, int Nr, bool NurErste) {
    const TAKManE* m = Bauart(Abs);
    if (!m || !GueltigeNr(Nr)) return 0;
    double R = f_WandWiderstandQuerschnitt(m->QS[Nr], m->MArt[Nr].Nr, m->Mantel[Nr], NurErste ? 0 : 5, m->Schicht[Nr]);
    if (f_Kleiner(R, 0.001)) R = 0;
    // Only a wall built from layers is reduced to its class value; the resistance entered for a
    // shell stays as it is.
    if (m->MArt[Nr].Nr == 1) R = f_WdwKlassenwert(Abschnittsart(Abs), R);
    return R;
}

double f_WdwKlassenwert(int Art, double R) {
    if (f_Undefiniert(R)) return Undefiniert;
    if (f_WdwGruppenwertVerwenden(Art)) {
        // With group values R drops to the highest bound it reaches: 0.3 becomes 0.22, and
        // anything below 0.12 becomes 0.
        for (int i = 4; i >= 1; --i)
            if (f_GroesserGleich(R, KlassenTabelle[i])) return KlassenTabelle[i];
        return 0;
    }
    // Taking off 0.005 before rounding cuts to two decimals instead of rounding up: 0.237 gives
    // 0.232 and then 0.23. Small values would turn negative and are returned as 0.
    const double k = f_Gerundet(2, R - 0.005);
    return f_KleinerGleich(k, 0) ? 0 : k;
}

double f_WdwKlassenTabelle(int i) {
    return KlassenTabelle[i < 0 ? 0 : i > 4 ? 4 : i];
}

int f_WdwKlassenIndex(double R) {
    // Toleranz keeps a value that lies a rounding error below a bound in the higher class.
    for (int i = 4; i >= 1; --i)
        if (R >= KlassenTabelle[i] - Toleranz) return i;
    return 0;
}

int f_WdwKennziffer(int Art, double R) {
    // With group values the code stands for the class, not for R itself: 0.3 is encoded as 0.22.
    if (f_WdwGruppenwertVerwenden(Art)) R = f_WdwKlassenwert(Art, R);
    // Saturates like the conversion: a huge resistance must not wrap to a negative code.
    return static_cast<int>(
        std::min<std::int64_t>(std::int64_t{f_ZuGanzzahl(100 * R + 0.5)} + 100, 2147483647));
}

double f_WdwAusKennziffer(int Code) {
    return f_KennzifferZuWert(Code);
}

int f_KennzifferAusWdw(double R) {
    // Encodes R as given, without the class step and the added 0.5 of f_WdwKennziffer; 0 gives
    // 100.
    return f_ZuGanzzahl(100 * R) + 100;
}

double f_WdwKlasseZweischalig(double dSpalt, double dDaemm, double Raussen, double Rinnen) {
    // Both shells' class indices are added and the thicknesses shift the sum. Two shells of 0.12
    // give 1 + 1 + 1 = 3; a dSpalt of 0.02 raises this to 4, but being below 0.04 it takes one off
    // again, so the result is index 3, or 0.4.
    int i = f_WdwKlassenIndex(Rinnen) + f_WdwKlassenIndex(Raussen) + 1;
    if (f_GroesserGleich(dSpalt, 0.02)) ++i;
    if (f_GroesserGleich(dDaemm, 0.015)) ++i;
    if (f_GroesserGleich(dDaemm, 0.03)) ++i;
    // With the start value of 1 and the step at 0.02, dSpalt contributes 0 below 0.02, 1 from
    // there and 2 from 0.04 on. The index can exceed 4; the table lookup clamps it.
    if (f_Kleiner(dSpalt, 0.04)) --i;
    double R = f_WdwKlassenTabelle(i);
    // The top class is not returned as such: the result is 0.4 unless the outer shell alone
    // exceeds that, in which case its own value is used.
    if (f_Groesser(R, 0.4)) R = f_Groesser(Raussen, 0.4) ? Raussen : 0.4;
    return R;
}

double f_RingspaltWiderstand(int Abs) {
    if (!f_ZweiQuerschnitte(Abs)) return 0;
    const TAKManE& m = EDaten->AKManE[Abs];
    const int c = m.RiSpaMatE.Nr;
    const bool daemmend = f_IstDaemmMaterialA(c) || f_IstDaemmMaterialB(c);
    if (!daemmend) {
        const auto& gruppenWert = AktComData3.WdwGruppenWert;
        const int art = Abschnittsart(Abs);
        // The range test has to come before the index, because the section kind may lie outside
        // the list.
        if (c == 501 || (gruppenWert.InRange(art) && gruppenWert[art].Wert == 2)) return 0;
    }
    const double Di = f_HydraulischerDurchmesserAbs(Abs, 1, 1, 0);
    const double Do = f_HydraulischerDurchmesserAbs(Abs, 1, 2, 0);
    const double g = f_Ringspalt(Abs);
    // A gap of exactly 0 is accepted; filled with insulation it gives ln(1) = 0 and so no
    // resistance.
    if (NichtPositiv(Di) || NichtPositiv(Do) || f_Kleiner(g, 0)) return Undefiniert;
    const double Dg = Do + 2 * g;
    const double Tm = f_AbsMittlereTemperatur(Abs);
    // Both 0.125 terms are scaled by Di over the diameter on their side of the gap. Di 0.2, Do
    // 0.25 and g 0.03 give 0.1 and 0.125 * 0.2 / 0.31 = 0.081, plus the air layer.
    if (!daemmend) return 0.125 * Di / Do + f_LuftschichtWiderstand(c, Tm, g) + 0.125 * Di / Dg;
    const double lambda = f_Waermeleitfaehigkeit(c, Tm, g);
    if (NichtPositiv(lambda)) return Undefiniert;
    return f_FormBeiwert(m.QS[1].QForm.Nr) * (Di / 2) * std::log(Dg / Do) / lambda;
}

double f_DaemmDickeInnen(int Abs, int Nr) {
    const TAKManE* m = Bauart(Abs);
    if (!m || !GueltigeNr(Nr) || m->MArt[Nr].Nr != 1) return 0;
    double d = 0;
    for (const TSchichtE& s : m->Schicht[Nr])
        if (f_IstDaemmMaterialA(s.Mat.Nr)) d += s.Dicke.Wert;
    return d;
}

double f_RingspaltDaemmDicke(int Abs) {
    if (!f_ZweiQuerschnitte(Abs)) return 0;
    // The derivation has to run before the gap material is read, so that the lines below see the
    // data as it leaves them.
    ComponentServices().SchornsteinDatenAbleiten();
    const int c = EDaten->AKManE[Abs].RiSpaMatE.Nr;
    return f_IstDaemmMaterialA(c) || f_IstDaemmMaterialB(c) ? f_Ringspalt(Abs) : 0;
}

bool f_AbsRingspaltPruefen(int Abs) {
    if (!f_IstUeberdruckBetrieb(0) || !f_ZweiQuerschnitte(Abs)) return false;
    const TAKManE& m = EDaten->AKManE[Abs];
    if (EDaten->SObfGanzFrei.Wert != 1) return false;
    // The contact code needed depends on the outer cross-section: a code of 150 leads to the
    // material test for a shaft but not for other forms.
    const int mindestKontakt = f_QuerschnittIstSchacht(Abs, f_AussenQuerschnittNr(Abs)) ? 101 : 200;
    if (EDaten->SHausKontakt.Nr < mindestKontakt) return false;
    return m.RiSpaMatE.Nr != 520 && m.RiSpaMatE.Nr != 530;
}

bool f_ZusatzSchichtTeilAktiv(int Teil) {
    const bool aktiv = Teil == 1 || (Teil == 2 && EDaten->KonzepE.LageVerlauf.Nr == 1);
    // A query with a side effect: asking about an inactive part resets its entry to 1. Part 3 is
    // never active, and part 2 only while LageVerlauf is 1.
    if (!aktiv && EDaten->xSZusSchichtVorh.InRange(Teil)) EDaten->xSZusSchichtVorh[Teil].Wert = 1;
    return aktiv;
}

bool f_ZusatzSchichtVorhanden(int Teil) {
    // The activity test comes first because it also limits Teil to 1 or 2 before the arrays are
    // indexed.
    if (!f_ZusatzSchichtTeilAktiv(Teil) || EDaten->xSZusSchichtVorh[Teil].Wert != 2) return false;
    // Outdoors the part needs no layer data unless it is entered layer by layer.
    if (Teil == 1 && (EDaten->SZusSchichtImFreienBekannt.Wert != 2 || EDaten->SZusSchichtImFreienWDW01.Wert == 2))
        return true;
    for (const TSchichtE& s : EDaten->SZusSchicht[Teil])
        if (s.Mat.Nr >= 0 && f_Groesser(s.Dicke.Wert, 0) && !f_Undefiniert(s.Wlz.Wert)) return true;
    return false;
}

double f_WandDickeMitZusatz(int Abs, int Nr, int Teil) {
    const TAKManE* m = Bauart(Abs);
    if (!m || !GueltigeNr(Nr)) return 0;
    double d = 0;
    if (m->MArt[Nr].Nr == 1) {
        for (const TSchichtE& s : m->Schicht[Nr])
            if (s.Mat.Nr >= 0) d += s.Dicke.Wert;
    } else if (m->MArt[Nr].Nr == 2) {
        d = m->Mantel[Nr].Dicke.Wert;
    }
    // Reads the stored entry directly instead of calling f_ZusatzSchichtVorhanden, so asking for a
    // thickness does not reset an inactive part. Part 1 counts only when its outdoor data is
    // marked as known.
    if (Abschnittsart(Abs) == 2 && Nr == 2 && Teil >= 1 && Teil <= 3 && EDaten->xSZusSchichtVorh[Teil].Wert == 2 &&
        (Teil != 1 || EDaten->SZusSchichtImFreienBekannt.Wert == 2)) {
        for (const TSchichtE& s : EDaten->SZusSchicht[Teil]) {
            if (s.Mat.Nr < 0) continue;
            // Additional layers count only up to the first ventilated one, as in
            // f_ZusatzSchichtWiderstand.
            if (f_RingspaltMatGruppe51bis53(s.Mat.Nr)) break;
            d += s.Dicke.Wert;
        }
    }
    return d;
}

double f_ZusatzSchichtWiderstand(int Abs, int Teil) {
    if (Abschnittsart(Abs) != 2 || !f_ZusatzSchichtVorhanden(Teil) || Teil < 1 || Teil > 3 ||
        f_AussenQuerschnittNr(Abs) != 2)
        return 0;
    const TQuerschnittE& aussen = EDaten->AKManE[Abs].QS[2];
    TWachsenderQuerschnitt q{aussen.QForm.Nr, aussen.QX.Wert, aussen.QY.Wert, 0};
    const double D0 = q.Dh();
    double summe = 0, Dvorher = D0;
    for (const TSchichtE& s : EDaten->SZusSchicht[Teil]) {
        if (f_RingspaltMatGruppe51bis53(s.Mat.Nr)) break;
        // Part 1 can be present without layer data; records without a material are passed over,
        // and if none has one the sum stays 0.
        if (s.Mat.Nr < 0) continue;
        q.Wachsen(s.Dicke.Wert);
        const double Di = q.Dh();
        if (NichtPositiv(Dvorher) || NichtPositiv(D0) || NichtPositiv(s.Wlz.Wert)) return Undefiniert;
        // A thin air layer adds no resistance, but the section still grows by it.
        if (!(f_IstLuftschichtMat50(s.Mat.Nr) && f_Kleiner(s.Dicke.Wert, 0.01)))
            summe += std::log(Di / Dvorher) / s.Wlz.Wert;
        Dvorher = Di;
    }
    return f_FormBeiwert(aussen.QForm.Nr) * (D0 / 2) * summe;
}

double f_RingspaltWiderstandAddieren(bool Flag, double Dh, double Rspalt, double R) {
    if (!Flag) return R;
    // Dh does not enter the sum; it only decides whether the result is defined.
    if (NichtPositiv(Dh)) return Undefiniert;
    return R + Rspalt;
}

void P_AbsWaermeDaten(int Abs, bool Kombiniert, double& R, double& DhAussen, double& DhAussenInnen,
                      double& DhInnen, bool NurAussen) {
    const int b = f_AbgasQuerschnittNr(Abs);
    const int c = f_AussenQuerschnittNr(Abs);
    const int art = Abschnittsart(Abs);
    const bool zwei = f_ZweiQuerschnitte(Abs);
    // Rspalt and Raussen start at 0 because not every branch below sets them.
    double Dw, Rinnen, Rspalt = 0, Raussen = 0;
    if (art == 1 || !zwei) {
        DhInnen = f_HydraulischerDurchmesserAbs(Abs, b, 1, 0);
        DhAussenInnen = DhInnen;
        DhAussen = f_HydraulischerDurchmesserAbs(Abs, b, 2, 0);
        Dw = DhAussen;
        Rinnen = f_WandWiderstandAbs(Abs, b, false);
    } else if (NurAussen) {
        DhInnen = f_HydraulischerDurchmesserAbs(Abs, c, 1, 0);
        DhAussenInnen = DhInnen;
        DhAussen = f_HydraulischerDurchmesserAbs(Abs, c, 2, 0);
        Dw = DhAussen;
        Raussen = f_WandWiderstandAbs(Abs, c, false);
        Rinnen = 0;
    } else {
        DhInnen = f_HydraulischerDurchmesserAbs(Abs, b, 1, 0);
        DhAussenInnen = f_HydraulischerDurchmesserAbs(Abs, c, 1, 0);
        Dw = f_HydraulischerDurchmesserAbs(Abs, b, 2, 0);
        Rinnen = f_WandWiderstandAbs(Abs, b, false);
        Raussen = f_WandWiderstandAbs(Abs, c, false);
        Rspalt = f_RingspaltWiderstand(Abs);
        // Kombiniert moves the outer diameter from the flue-gas shell to the outer shell.
        DhAussen = f_HydraulischerDurchmesserAbs(Abs, Kombiniert ? c : b, 2, 0);
    }

    // While a calculation runs, the outer shell of a chimney section keeps its own resistance;
    // this exit must stay ahead of the class branch.
    if (art == 2 && NurAussen && BerechnungLaeuft) {
        R = Raussen;
        return;
    }
    if (!zwei) {
        R = Rinnen;
        return;
    }
    const bool gruppenwert = f_WdwGruppenwertVerwenden(art);
    if (gruppenwert)
        R = f_WdwKlasseZweischalig(f_RingspaltDaemmDicke(Abs), f_DaemmDickeInnen(Abs, 1), Kombiniert ? Raussen : 0,
                                   f_WandWiderstandAbs(Abs, b, true));
    else if (Kombiniert)
        R = f_RingspaltWiderstandAddieren(true, DhAussenInnen, Raussen,
                                          f_RingspaltWiderstandAddieren(true, Dw, Rspalt, Rinnen));
    else
        R = Rinnen;
}

} // namespace ofenix
