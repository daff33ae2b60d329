/*
 * Supplies default efficiency, CO2, mass flow, temperature and pressures of a heat generator, and
 * the combustion-air flow and open-fireplace values derived from them. Defaults are chosen by
 * category, mostly by its tens digit, so single categories such as 91 or 100 are tested before the
 * group. A pairing without a default gives 0 in some functions and the undefined value in others,
 * and callers must tell these apart. The fireplace routine alone writes into the heat-generator
 * record, filling CO2, mass flow and temperature before the pressure computed from them.
 */
#include "components/heat_generator_defaults.h"

#include "common/code_maps.h"
#include "common/numbers.h"
#include "components/flue_gas_properties.h"
#include "components/generator_access.h"
#include "components/heat_generator_predicates.h"
#include "components/load_stages.h"
#include "components/standard_options.h"
#include "components/surroundings.h"
#include "model/cross_section_geometry.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <cmath>

namespace ofenix {

namespace {

// Exactly the codes of Holz and Kohle together. A code added to either must be added here too, or
// f_WerzBeta gives that fuel the flat 0.9.
bool Festbrennstoff(int Bst) {
    switch (Bst) {
    case 50:
    case 60:
    case 70:
    case 80:
    case 81:
    case 85:
    case 86: return true;
    default: return false;
    }
}

bool Holz(int Bst) {
    return Bst == 80 || Bst == 81 || Bst == 85 || Bst == 86;
}

bool Kohle(int Bst) {
    return Bst == 50 || Bst == 60 || Bst == 70;
}

// Keeps the logarithm formulas inside their output range: beyond it a default stays at its end
// value instead of running on.
double Begrenzen(double Q, double unten, double oben) {
    if (f_Kleiner(Q, unten)) return unten;
    if (f_Groesser(Q, oben)) return oben;
    return Q;
}

// Stricter than werz::Automatisch, which tests bit 0 alone: both low bits must be set before a
// fireplace value is overwritten.
bool Automatisch2(const TRealWert& w) {
    return (w.Status & 3) == 3;
}

} // namespace

// Evaluates a + b log10(Q) with Q held between 1 kW and Qmax. At 100 kW wood in group 5 gives
// 0.516 + 0.084 * 2 = 0.684. Category 91 comes first because it needs no output.
double f_WerzWirkungsgradStandard(int Kat, int Bst, double Q) {
    if (Kat == 91) return 0.75;
    if (!f_Groesser(Q, 0)) return Undefiniert;
    double a = 0.85, b = 0.01, Qmax = 1000;
    switch (Kat / 10) {
    case 5:
        if (Kohle(Bst)) {
            a = 0.6865;
            b = 0.0435;
            Qmax = 2000;
        } else if (Holz(Bst)) {
            a = 0.516;
            b = 0.084;
        } else {
            // Group 5 with neither coal nor wood ends as 0, not as undefined, once Q is above 0.
            a = b = 0;
        }
        break;
    case 6: a = 0.96; break;
    case 7: a = 0.98; break;
    case 10: a = b = 0; break;
    default: break;
    }
    return a + b * std::log10(Begrenzen(Q, 1, Qmax));
}

// Only the last digits 1 to 4 count here: 30 or 50 stays undefined, whereas f_WerzCO2Standard
// treats each group of ten as a whole.
double f_WerzCO2Fest(int Kat) {
    if (Kat == 91) return 0.08;
    if (Kat >= 31 && Kat <= 34) return 0.07;
    if (Kat >= 51 && Kat <= 54) return 0.081;
    return Undefiniert;
}

// Picks a row of coefficients, then evaluates it by its Form: 1 is F / (1 - E log10 Q), 2 is F + E
// log10 Q, 3 is the constant F. Group 1 at 10 kW gives 0.112 / (1 - 0.076) = 0.1212.
double f_WerzCO2Standard(int Kat, int Bst, double Q) {
    if (Kat == 100) return Bst == 102 ? 0.025 : 0.0;
    if (!f_Groesser(Q, 0)) return Undefiniert;
    struct TZeile {
        int Form;
        double F, E, Qlow, Qhigh;
    };
    // Chooses one of four rows by fuel; codes 20, 21 and 25 share the first. An unlisted fuel gets
    // a row with F = 0, which the check below turns into the result 0.
    auto gas = [Bst](TZeile a, TZeile b, TZeile c, TZeile d) -> TZeile {
        switch (Bst) {
        case 20:
        case 21:
        case 25: return a;
        case 30: return b;
        case 31: return c;
        case 40: return d;
        default: return {3, 0, 0, 0, 0};
        }
    };
    TZeile z{3, 0, 0, 0, 0};
    switch (Kat / 10) {
    case 1:
    case 6: z = {1, 0.112, 0.076, 10, 100}; break;
    case 2:
    case 7:
        z = gas({1, 0.086, 0.078, 10, 100}, {1, 0.085, 0.079, 10, 100}, {1, 0.089, 0.076, 10, 100},
                {1, 0.1, 0.08, 10, 100});
        break;
    case 3: z = {3, 0.07, 0, 0, 0}; break;
    case 4:
    case 5:
        if (Kat / 10 == 5 && Kohle(Bst))
            z = {2, 0.041, 0.027, 100, 2000};
        else if (Kat / 10 == 5 && Holz(Bst))
            z = {2, 0.06, 0.02, 10, 1000};
        else
            z = gas({1, 0.051, 0.075, 10, 100}, {1, 0.049, 0.078, 10, 100}, {1, 0.052, 0.074, 10, 100},
                    {1, 0.059, 0.079, 10, 100});
        break;
    default: break;
    }
    // F = 0 marks that no row applied. In the rows of form 1 the clamped logarithm is at most 2
    // and E at most 0.089, so the denominator stays above 0.8.
    if (z.F == 0) return 0;
    switch (z.Form) {
    case 1: return z.F / (1 - z.E * std::log10(Begrenzen(Q, z.Qlow, z.Qhigh)));
    case 2: return z.F + z.E * std::log10(Begrenzen(Q, z.Qlow, z.Qhigh));
    default: return z.F;
    }
}

double f_WerzMassenstromSpezifisch(int Kat, double Q) {
    if (Kat == 91) return 0;
    if (Kat >= 31 && Kat <= 34) return 0.00085 * Q;
    if (Kat >= 51 && Kat <= 54) return 0.0012 * Q;
    return Undefiniert;
}

double f_WerzTemperaturStandard(int Kat) {
    // Atmospheric gas appliances: 130 °C above the standard indoor temperature.
    if (Kat / 10 == 4) return (130 - (EDaten->UmgE.TuV[0].Wert - 273)) + 273;
    if (Kat == 91) return 923;
    if ((Kat >= 31 && Kat <= 34) || (Kat >= 50 && Kat <= 54)) return 523;
    if (Kat == 80 || Kat == 100) return 353;
    return Undefiniert;
}

// The motor test comes first, so a motor gets 1050 Pa whatever its category or the calculation
// method.
double f_WerzGeblaeseDruckStandard(int Werz, int Stufe) {
    const TWerzE& w = werz::E(Werz);
    const int kat = w.Kategorie.Nr;
    if (f_WerzIstMotor(Werz, 'E')) return 1050;
    if (kat == 80 || kat == 91) return 0;
    if (f_RechneNachTeil2()) {
        switch (kat / 10) {
        case 1:
        case 2:
        case 6:
        case 7: return 50;
        case 5: return w.MitGeblaese.Wert == 2 ? 9 : 0;
        default: return 0;
        }
    }
    // The conditional binds last, so either condition selects the stage's HGV value. That value is
    // read as it stands in the record and has to be settled beforehand.
    return f_WKatGruppeA(kat) || w.MitGeblaese.Wert == 2 ? w.HGV[Stufe].Wert : 0.0;
}

// The fuel and the fan do not change the default.
double f_WerzStandardDruck(int Kat, int, bool, double QStufe, double QNenn) {
    // The last digit 6 outranks both group and method: 16 and 36 each give 50 Pa.
    if (Kat % 10 == 6) return 50;
    if (Kat == 100) return 0;
    if (Kat == 91 || Kat == 80) return 1;
    const int g = Kat / 10;
    if (f_RechneNachTeil2()) {
        switch (g) {
        case 1:
        case 2:
        case 6:
        case 7: return 50;
        case 3: return 9;
        case 4: return 3.1;
        case 5: return 9;
        default: return Undefiniert;
        }
    }
    switch (g) {
    case 3: return f_DruckUmrechnen(QStufe, QNenn, 9);
    case 4: return f_DruckUmrechnen(QStufe, QNenn, 3.1);
    case 5: return f_DruckUmrechnen(QStufe, QNenn, 9);
    case 1:
    case 2:
    case 6:
    case 7:
        if (!f_Groesser(QStufe, 0)) return Undefiniert;
        // Rises by 38.5 Pa per tenfold output: 30 Pa at 100 kW and below, 68.5 Pa at 1000 kW.
        return -47 + 38.5 * std::log10(Begrenzen(QStufe, 100, 1000000));
    default: return Undefiniert;
    }
}

// An entered ratio wins over every rule below. The calculated one reads stage 2 only, so
// f_WerzVerbrennungsluftStrom applies the same ratio to each stage.
double f_WerzBeta(int Werz) {
    const TWerzE& w = werz::E(Werz);
    if (!werz::Automatisch(w.Beta)) return w.Beta.Wert;
    const int bst = w.Brennstoff.Nr;
    if (!Festbrennstoff(bst)) return 0.9;
    const int kat = w.Kategorie.Nr;
    if (kat == 80 || (f_EndetAuf2Oder4(kat) && w.BetriebOffen.Wert == 2)) return 0.864;
    const double m = w.mW[2].Wert;
    if (!f_Groesser(m, 0)) return Undefiniert;
    // QF over the heating value is fuel per hour; 12.5 makes it m³ of air per hour, and 1.2 / 3600
    // makes that kg/s. With 10 kW, 4 kWh/kg and m = 0.012 the air is 0.01042 kg/s and the ratio
    // 0.868.
    return (w.QF[2].Wert / f_Heizwert(bst) * 12.5 / 3600 * 1.2) / m;
}

double f_WerzVerbrennungsluftStrom(int Werz, int Stufe) {
    return f_Gerundet(1, f_WerzBeta(Werz) * werz::E(Werz).mW[Stufe].Wert / 1.2 * 3600);
}

double f_CO2TeillastBeiwert(int) {
    return 0;
}

// Fills a local cross-section record so that the general area function can be used; the project's
// own sections are not involved.
double f_QuerschnittFlaecheAusMassen(int n, int Form, int OeForm, double A, double B, double H) {
    TQuerschnittE q;
    q.AlterXY.Nr = 1;
    q.QForm.Nr = OeForm;
    q.QX.Wert = f_QuerschnittHilfsmass(n, Form, A, B);
    q.QY.Wert = H;
    q.QZ.Nr = 1;
    return f_Gerundet(4, f_QuerschnittFlaeche(q, false));
}

double f_OffenerKaminMassenstrom(int Werz) {
    const TWerzE& w = werz::E(Werz);
    const double flaeche = f_QuerschnittFlaecheAusMassen(w.OKSeiten.Nr, w.OKBoForm.Nr, w.OKOeForm.Nr, w.OKBoA.Wert,
                                                        w.OKBoB.Wert, w.OKOeH.Wert);
    double m = flaeche * 0.1388888888888889; // 500 m³/h per m² of opening, in kg/s
    // An opening higher than it is wide gets a fifth more flow: 0.5 m² gives 0.06944 kg/s, or
    // 0.08333 when taller.
    if (f_Groesser(w.OKOeH.Wert, f_QuerschnittHilfsmass(w.OKSeiten.Nr, w.OKBoForm.Nr, w.OKBoA.Wert, w.OKBoB.Wert)))
        m *= 1.2;
    return f_Gerundet(5, m);
}

void P_OffenerKaminWerteSetzen(int Werz, bool Katalog) {
    // Needed because the next line takes a writable reference into the array itself, without the
    // empty record that werz::E falls back on.
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    w.OKOeAF.Wert = f_QuerschnittFlaecheAusMassen(w.OKSeiten.Nr, w.OKBoForm.Nr, w.OKOeForm.Nr, w.OKBoA.Wert,
                                                  w.OKBoB.Wert, w.OKOeH.Wert);
    // For a catalogue call only the opening area is refreshed.
    if (Katalog) return;
    // These three may be replaced one by one; the pressure below uses whatever they then hold,
    // entered or default.
    if (Automatisch2(w.Co2W[2])) w.Co2W[2].Wert = 0.01;
    if (Automatisch2(w.mW[2])) w.mW[2].Wert = f_OffenerKaminMassenstrom(Werz);
    if (Automatisch2(w.TW[2])) w.TW[2].Wert = 353;
    if (Automatisch2(w.PW[2])) {
        P_StandardUmgebungsTempSetzen(f_UmgebungsTempFall());
        const double R = f_FeuchtGaskonstante(w.Brennstoff.Nr, false, w.Co2W[2].Wert, 0, 1);
        // Ideal gas law: the air pressure at the site over R times the flue-gas temperature, with
        // R taken for zero humidity.
        const double rho = f_LuftdruckHoehe288(288) / R / w.TW[2].Wert;
        TQuerschnittE qs = w.QS[1];
        const double A = f_QuerschnittFlaeche(qs, false);
        // Both are divisors below; without a usable outlet area the pressure becomes undefined.
        if (f_Groesser(A, 0) && f_Groesser(rho, 0)) {
            const double m = w.mW[2].Wert;
            // Velocity pressure m² / (2 rho A²) times SE. With m = 0.07, rho = 1, A = 0.05 and SE
            // = 1.5 it is 1.47, rounded to 1.5 Pa.
            w.PW[2].Wert = f_Gerundet(1, m * m * (EDaten->UmgE.SE.Wert * 0.5) / rho / (A * A));
        } else {
            w.PW[2].Wert = Undefiniert;
        }
    }
}

} // namespace ofenix
