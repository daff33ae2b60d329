// The component models that the defaults of a new project call to derive values from the
// defaults just set. They sit above this layer, so they are reached through this table: the
// component models install themselves (`P_VorgabenModelleInstallieren`), and a test can put a
// stand-in in place of a model. Without them a new project keeps its defaults as set.
#pragma once

#include <functional>

namespace ofenix {

struct TVorgabenDienste {
    // Standard ambient temperatures of an ambient case, and the project's case.
    std::function<void(int fall)> StandardUmgebungsTempSetzen;
    std::function<int()> UmgebungsTempFall;
    // State of the flue-gas value fields of heat generator n.
    std::function<void(int werz)> WerzAbgasWerteSperren;
    // The concept's air routing applied to the flue sections.
    std::function<void()> LuftfuehrungAnwenden;
    // Standard numbers of the soot-fire check and its layer table.
    std::function<void()> TBQStandardwerte;
    // Blocked share of a grille of this kind with web and gap widths.
    std::function<double(int art, double steg, double frei)> StroemungsAnteil;
    // a / b to 4 decimals, undefined when b is 0.
    std::function<double(double a, double b)> VerhaeltnisGerundet;
    // O2 content of a fuel's flue gas with this CO2 content.
    std::function<double(int brennstoff, double co2)> O2AusCO2;
    // Volume flow in m³/h of a mass flow in kg/s.
    std::function<double(int brennstoff, double m, double co2, double phi)> VolumenstromAusMassenstrom;
    // Characteristic-curve data of heat generator n for both load stages.
    std::function<void(int werz, int umg, bool zuruecksetzen)> WerzKennlinienSetzen;
    // The chimney's derived data brought up to date after its defaults changed
    // (`P_SchornsteinAktualisieren`).
    std::function<void()> SchornsteinAktualisieren;
};

TVorgabenDienste& VorgabenDienste();
// Puts the defaults without the models back: nothing derived, undefined numbers.
void P_VorgabenDiensteStandard();

} // namespace ofenix
