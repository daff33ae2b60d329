/*
 * Hands the base layer its project queries by storing functions of the components in the shared
 * service table, so that layer can call them without including the component headers.
 */
#include "components/term_queries.h"

#include "common/common_services.h"
#include "components/calculation_variants.h"
#include "components/operating_modes.h"
#include "components/thermal_resistance.h"

namespace ofenix {

void P_BegriffsAbfragenInstallieren() {
    TCommonServices& d = CommonServices();
    d.NormOption2Gewaehlt = f_NormOption2Gewaehlt;
    d.WerzKat100Vorhanden = f_WerzKat100Vorhanden;
    d.FestbrennstoffWerzVorhanden = f_FestbrennstoffWerzVorhanden;
    // The service has no argument, so the lambda fixes it at -1.
    d.IstUeberdruckBetrieb = [] { return f_IstUeberdruckBetrieb(-1); };
    d.IstFeuchtBetrieb = [] { return f_IstFeuchtBetrieb(-1); };
    d.EinzelWerzUeberdruck = f_EinzelWerzUeberdruck;
    d.EinzelWerzOhneUeberdruck = f_EinzelWerzOhneUeberdruck;
    d.ZusatzSchichtVorhanden = f_ZusatzSchichtVorhanden;
}

} // namespace ofenix
