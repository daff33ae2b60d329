// Placeholders until the module is written (see components/pending/pending.h).
#include "components/expert_assessment.h"

#include "components/pending/pending.h"

namespace ofenix {

void P_GutachtenGruende(std::string&) {
    P_NochNichtGebaut("P_GutachtenGruende");
}

void P_GutachtenGruendeText(std::string&) {
    P_NochNichtGebaut("P_GutachtenGruendeText");
}

} // namespace ofenix
