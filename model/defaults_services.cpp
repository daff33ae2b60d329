#include "model/defaults_services.h"

#include "components/air_openings.h"
#include "components/air_routing.h"
#include "components/flue_gas_properties.h"
#include "components/heat_generator_predicates.h"
#include "components/load_stages.h"
#include "components/soot_fire_inputs.h"
#include "components/standard_options.h"
#include "components/surroundings.h"

namespace ofenix {

namespace {

TVorgabenDienste Modelle() {
    TVorgabenDienste d;
    d.StandardUmgebungsTempSetzen = P_StandardUmgebungsTempSetzen;
    d.UmgebungsTempFall = f_UmgebungsTempFall;
    d.WerzAbgasWerteSperren = P_WerzAbgasWerteSperren;
    d.LuftfuehrungAnwenden = P_LuftfuehrungAnwenden;
    d.TBQStandardwerte = P_TBQStandardwerte;
    d.StroemungsAnteil = f_StroemungsAnteil;
    d.VerhaeltnisGerundet = f_VerhaeltnisGerundet;
    d.O2AusCO2 = f_O2AusCO2;
    d.VolumenstromAusMassenstrom = f_VolumenstromAusMassenstrom;
    d.WerzKennlinienSetzen = P_WerzKennlinienSetzen;
    return d;
}

} // namespace

TVorgabenDienste& VorgabenDienste() {
    static TVorgabenDienste dienste = Modelle();
    return dienste;
}

void P_VorgabenDiensteStandard() {
    VorgabenDienste() = Modelle();
}

} // namespace ofenix
