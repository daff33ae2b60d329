// Project queries that choose the variant of the terms in texts (heat generator or
// fireplace or appliance; chimney or flue-gas line or flue system) and the operating modes
// the category texts show. The base layer reaches them through its services once they are
// installed.
#pragma once

#include "components/heat_generator_predicates.h" // f_WerzKat100Vorhanden, f_FestbrennstoffWerzVorhanden
#include "components/standard_options.h"          // f_NormOption2Gewaehlt

namespace ofenix {

// Installs the term queries, the operating-mode tests and the questions of the value and
// category texts (one-appliance method with or without positive pressure, the chimney's
// additional outer layers) as services of the base layer.
void P_BegriffsAbfragenInstallieren();

} // namespace ofenix
