/*
 * Builds the unit table once at start-up and converts values between base and display units
 * through it. Both conversions and the symbol lookup choose their entry with the same helper, so a
 * shown number and its symbol always belong together, even when an odd unit number falls back to
 * the base unit.
 */
#include "model/units.h"

#include "common/undefined.h"

namespace ofenix {

namespace {

using Tabelle = rtl::Array<TEinheitRec, 0, 3 * EinheitGruppen - 1>;

// The factors are exactly these decimals; existing projects show their values through them.
Tabelle BaueTabelle() {
    Tabelle t{};
    // Puts the three units of a group side by side. Group 9 fills indexes 27 to 29, so its unit 2
    // is index 28 and shows 1 kg/s as 3600 kg/h.
    auto setze = [&t](int g, const TEinheitRec& e1, const TEinheitRec& e2, const TEinheitRec& e3) {
        t[g * 3] = e1;
        t[g * 3 + 1] = e2;
        t[g * 3 + 2] = e3;
    };
    const TEinheitRec leer{};
    setze(0, {1, ""}, leer, leer);
    setze(1, {1, "m"}, {100, "cm"}, {1000, "mm"});
    setze(2, {1, "m\xB2"}, {10000, "cm\xB2"}, leer);
    setze(3, {1, "m"}, leer, leer);
    setze(4, {1, "m\xB2"}, leer, leer);
    setze(5, {1, "m\xB3"}, leer, leer);
    setze(6, {1, "m\xB3/h"}, leer, leer);
    setze(7, {1, "m\xB3/h"}, {1000, "l/h"}, leer);
    setze(8, {1, "kg"}, {1000, "g"}, leer);
    setze(9, {1, "kg/s"}, {3600, "kg/h"}, {1000, "g/s"});
    setze(10, {1, "kg/h"}, {0.001, "t/h"}, leer);
    setze(11, {1, "kW"}, {0.86, "Mcal/h"}, {860, "kcal/h"});
    // Offsets, not factors: 293 K is shown as 293 - 273 = 20 degrees. The symbol is split into two
    // literals because the C would otherwise be read as a further hex digit of the escape.
    setze(12, {0, "K"}, {-273, "\xB0" "C"}, leer);
    setze(13, {1, ""}, {100, "%"}, leer);
    setze(14, {1, "Pa"}, {0.01, "mbar"}, {0.1, "mmWS"});
    setze(15, {1, "W/mK"}, leer, leer);
    setze(16, {1, "m\xB2K/W"}, leer, leer);
    setze(17, {1, "\xB0"}, leer, leer);
    setze(18, {1, "bar"}, {1.0194, "at"}, {0.98694, "atm"});
    setze(19, {1, "m"}, {0.001, "km"}, leer);
    setze(20, {1, "pt"}, leer, leer);
    // The rounded factors show 120 s as 2.0000004 min; the way back divides by the same factor and
    // so returns to 120 apart from floating-point rounding.
    setze(21, {1, "s"}, {0.01666667, "min"}, {0.0002777778, "h"});
    setze(22, {1, "min"}, leer, leer);
    setze(23, {1, "h"}, leer, leer);
    setze(24, {1, "kg/m\xB3"}, leer, leer);
    setze(25, {1, "W/m\xB2K"}, leer, leer);
    setze(26, {1, "W"}, {0.001, "kW"}, {0.86, "kcal/h"});
    setze(27, {1, "dBA"}, leer, leer);
    setze(28, {1, "Pa(s/kg)"}, leer, leer);
    setze(29, {1, "Pa(s/kg)\xB2"}, leer, leer);
    setze(30, {1, "E-12"}, leer, leer);
    setze(31, {1, "E-9"}, leer, leer);
    setze(32, {1, "E-6"}, leer, leer);
    setze(33, {1, "E-3"}, leer, leer);
    setze(34, {1, "E+3"}, leer, leer);
    setze(35, {1, "E+6"}, leer, leer);
    setze(36, {1, "E+9"}, leer, leer);
    setze(37, {1, "1/min"}, leer, leer);
    setze(38, {1, "m/s"}, leer, leer);
    setze(39, {1, "kW/m\xB2"}, {1000, "W/m\xB2"}, {0.1, "W/cm\xB2"});
    return t;
}

// The entry a conversion uses, or nullptr where the value passes unchanged (unit 1 is the
// base unit of every group, so falling back to it never reads outside the table).
const TEinheitRec* Eintrag(int g, int u) {
    // Unit 1 returns nullptr as well, so base values skip the arithmetic and stay bit for bit the
    // same.
    if (g < 0 || g >= EinheitGruppen || u < 2 || u > 3) return nullptr;
    const TEinheitRec& e = Einheitentabelle[g * 3 + u - 1];
    if (e.Faktor == 0 && e.Zeichen.empty()) return nullptr;
    return &e;
}

} // namespace

// Filled during dynamic initialisation, so static initialisers of other source files must not rely
// on it.
const rtl::Array<TEinheitRec, 0, 3 * EinheitGruppen - 1> Einheitentabelle = BaueTabelle();

double f_InAnzeigeEinheit(int g, int u, double x) {
    // Tested before the conversion, which would turn the marker into an ordinary number.
    if (f_Undefiniert(x)) return Undefiniert;
    const TEinheitRec* e = Eintrag(g, u);
    if (!e) return x;
    return g == EinheitTemperatur ? x + e->Faktor : x * e->Faktor;
}

double f_AusAnzeigeEinheit(int g, int u, double x) {
    if (f_Undefiniert(x)) return Undefiniert;
    const TEinheitRec* e = Eintrag(g, u);
    if (!e) return x;
    // Divides by the factor, so a filled entry outside the temperature group must not have factor
    // 0.
    return g == EinheitTemperatur ? x - e->Faktor : x / e->Faktor;
}

const std::string& f_EinheitZeichen(int g, int u) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string leer;
    // Needed besides the test in Eintrag, whose nullptr does not tell a bad group from unit 1; the
    // fallback below would then index outside the table.
    if (g < 0 || g >= EinheitGruppen) return leer;
    const TEinheitRec* e = Eintrag(g, u);
    return e ? e->Zeichen : Einheitentabelle[g * 3].Zeichen;
}

} // namespace ofenix
