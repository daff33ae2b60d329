#include "model/defaults_services.h"

#include "common/undefined.h"

namespace ofenix {

namespace {

// Every entry gets a function, because calling an empty std::function throws. A new entry in the
// struct needs one here too.
TVorgabenDienste OhneModelle() {
    TVorgabenDienste d;
    d.StandardUmgebungsTempSetzen = [](int) {};
    d.UmgebungsTempFall = [] { return 1; };
    d.WerzAbgasWerteSperren = [](int) {};
    d.LuftfuehrungAnwenden = [] {};
    d.TBQStandardwerte = [] {};
    d.StroemungsAnteil = [](int, double, double) { return Undefiniert; };
    d.VerhaeltnisGerundet = [](double, double) { return Undefiniert; };
    d.O2AusCO2 = [](int, double) { return Undefiniert; };
    d.VolumenstromAusMassenstrom = [](int, double, double, double) { return Undefiniert; };
    d.WerzKennlinienSetzen = [](int, int, bool) {};
    d.SchornsteinAktualisieren = [] {};
    return d;
}

} // namespace

TVorgabenDienste& VorgabenDienste() {
    static TVorgabenDienste dienste = OhneModelle();
    return dienste;
}

void P_VorgabenDiensteStandard() {
    // Assigns into the existing table, so references already handed out stay valid.
    VorgabenDienste() = OhneModelle();
}

} // namespace ofenix
