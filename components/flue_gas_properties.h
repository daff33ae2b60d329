// Fuels, flue gas and air: composition constants per fuel code, gas constants, specific
// heat, water vapour and dew point, transport properties, friction coefficients, air
// pressure and density, mass and volume flows. Temperatures in K (°C = K - 273), CO2 and
// O2 as volume fractions, mass flows kg/s, volume flows m³/h. The undefined value passes
// through every formula.
#pragma once

namespace ofenix {

// c_p coefficients A0..A3 of a fuel.
struct TAbgasKoeffizienten {
    double A0 = 0;
    double A1 = 0;
    double A2 = 0;
    double A3 = 0;
};

// Acid dew-point coefficients A and B of a fuel.
struct TSaeuretaupunktBeiwerte {
    double A = 0;
    double B = 0;
};

double f_Heizwert(int Bst); // kWh per kg or m³
double f_CO2Max(int Bst);
double f_GaskonstantenBeiwert(int Bst);                           // fR1
double f_GaskonstantenBeiwertKondens(int Bst);                    // fR2
double f_WasserdampfBeiwert(int Bst);                             // fw
double f_AbgasGaskonstante(int Bst, double CO2);                  // 288 (1 + fR1 CO2)
double f_AbgasGaskonstanteKondens(int Bst, double CO2);           // 288 (1 + fR2 CO2)
double f_WasserdampfAnteil(int Bst, double CO2);                  // volume fraction
double f_SaettigungsDampfdruck(double T);                         // Pa
double f_Wassergehalt(int Bst, double CO2, double T, double phi); // kg water per kg gas
double f_WerzWassergehalt(int Werz, int Stufe);
double f_TrockenGaskonstante(int Bst, double CO2);
// Rest: share of the water vapour still in the gas (1 = nothing condensed).
double f_FeuchtGaskonstante(int Bst, bool Kondens, double CO2, double phi, double Rest);
void P_AbgasKoeffizienten(int Bst, TAbgasKoeffizienten& Koeff);                  // unlisted fuels keep Koeff
// J/(kg K) of one gas at any temperature: what does not depend on it is taken once, for the
// heat transfer of a segment, which asks it six times a walk.
struct TAbgasWaermekapazitaet {
    TAbgasKoeffizienten K;
    double s, Nenner;
    TAbgasWaermekapazitaet(TAbgasKoeffizienten Koeff, double CO2)
        : K(Koeff), s(100 * CO2), Nenner(1 + Koeff.A3 * s) {}
    double operator()(double T) const {
        const double t = T - 273;
        return (1011 + 0.05 * t + 0.0003 * t * t + (K.A0 + K.A1 * t + K.A2 * t * t) * s) / Nenner;
    }
};
inline double f_AbgasWaermekapazitaet(TAbgasKoeffizienten K, double T, double CO2) {
    return TAbgasWaermekapazitaet(K, CO2)(T);
}
double f_AbgasWaermekapazitaetBst(int Bst, double T, double CO2);
double f_BrennstoffStandardWert(int Bst, int Teil); // A for Teil 1, B for Teil 2
void P_BrennstoffStandardWerte(int Bst, TSaeuretaupunktBeiwerte& Beiwerte);
// Acid dew-point increment in K; marks the calculation data when it applies one above 0.
double f_SaeuretaupunktErhoehung(TSaeuretaupunktBeiwerte Beiwerte);
double f_Taupunkt(TSaeuretaupunktBeiwerte Beiwerte, double x1, double x2); // K; x1 x2 the partial pressure
// Highest flue-gas temperature the property formulas are used for (K): the viscosity
// formula peaks there and would fall beyond it, which a gas's viscosity never does.
inline constexpr double AbgasTemperaturMax = 273 + 1175;
// W/(m K) and Pa s; inline as the specific heat.
inline double f_AbgasWaermeleitfaehigkeit(double T) {
    return 0.0223 + 6.5e-5 * (T - 273);
}
inline double f_AbgasViskositaet(double T) {
    // Held at its peak above the formula's range: beyond it the formula falls to zero and
    // below. As std::min(T, AbgasTemperaturMax), NaN passing through.
    const double t = (AbgasTemperaturMax < T ? AbgasTemperaturMax : T) - 273;
    return 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
}
double f_ReibungsbeiwertGlatt(double Re);
double f_Reibungsbeiwert(double Dh, double k, double Re);
double f_ReibungsbeiwertNaeherung(double k, double Dh); // air ducts and openings
double f_LuftTemperaturNachFall(int Fall);
double f_AussenluftTemperatur(int V, int Bedingung);   // condition index 0 or 1
double f_LuftdruckHoehe(double z, double T, double R); // Pa at altitude z
double f_LuftdruckHoehe288(double T);                  // Pa at the site altitude
double f_LuftDichte288(double p, double T);            // kg/m³
double f_AbgasMassenstrom(int Kat, int Bst, double QF, double CO2);
double f_O2AusCO2(int Bst, double CO2);
double f_CO2AusO2(int Bst, double O2);
bool f_KondensierenderBetrieb();
double f_AbgasNormDichte(int Bst, double CO2, double phi); // at 273 K and 101300 Pa
double f_VolumenstromAusMassenstrom(int Bst, double m, double CO2, double phi);
double f_MassenstromAusVolumenstrom(int Bst, double V, double CO2, double phi);
// Moist flue-gas state of a heat generator's stage; Schritt 0, 1 or 2 (2: after its heat
// exchanger).
void P_WerzFeuchteAbgasWerte(int Werz, int Stufe, int Schritt, double& R_tr, double& R, double& m_tr,
                             double& m_D, double& m, double& x, double& x_D);
// Moist flue-gas state for the solver.
void P_FeuchteAbgasWerte(int Bst, double& R, double& m, double CO2, double T, double phi, double KondensGrad1,
                         double KondensGrad2, double& x_D);
// What the moist state reads of fuel Bst and of the project (the method, the standard option,
// condensing operation): taken once by a caller that asks it at many states while neither
// changes. The function above is the one below with these read afresh.
struct TFeuchteBeiwerte {
    int Bst = 0;
    bool Luft = false;
    double fR1 = 0, fR2 = 0, fw = 0;
    bool Kondensierend = false;
};
TFeuchteBeiwerte f_FeuchteBeiwerte(int Bst);
void P_FeuchteAbgasWerte(const TFeuchteBeiwerte& Beiwerte, double& R, double& m, double CO2, double T, double phi,
                         double KondensGrad1, double KondensGrad2, double& x_D);

} // namespace ofenix
