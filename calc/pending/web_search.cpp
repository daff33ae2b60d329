// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/web_search.h"

#include "components/pending/pending.h"

namespace ofenix {

// Reports the called search routine by name; no size is tried and no project value altered.
bool f_OptimierungStarten() {
    P_NochNichtGebaut("f_OptimierungStarten");
}

bool f_DimensionierungDreiTeile() {
    P_NochNichtGebaut("f_DimensionierungDreiTeile");
}

bool f_DimensionierungZweiTeile() {
    P_NochNichtGebaut("f_DimensionierungZweiTeile");
}

int f_SammlerDurchmesser(int, int) {
    P_NochNichtGebaut("f_SammlerDurchmesser");
}

int f_GroesseAbStufe(int, std::span<const int>, int) {
    P_NochNichtGebaut("f_GroesseAbStufe");
}

// Both results are handed back through references, the count and the list, which have to agree
// when a body fills them. Here both keep the caller's content.
void P_GroessenListeZerlegen(std::string_view, int&, std::vector<std::string>&) {
    P_NochNichtGebaut("P_GroessenListeZerlegen");
}

void P_GroessenWertSuchen(std::string_view, std::string_view, std::string&, std::string&) {
    P_NochNichtGebaut("P_GroessenWertSuchen");
}

} // namespace ofenix
