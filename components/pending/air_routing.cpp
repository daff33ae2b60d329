// Placeholders until the module is written (see components/pending/pending.h).
#include "components/air_routing.h"

#include "components/pending/pending.h"

namespace ofenix {

// There is no return value, so a result can reach the caller's variables only through the two
// references. This body writes to neither, and the string keeps whatever it held before the call.
void P_AnlagenCodeBilden(TAuswahl&, std::string&) {
    P_NochNichtGebaut("P_AnlagenCodeBilden");
}

void P_LuftfuehrungAnwenden() {
    P_NochNichtGebaut("P_LuftfuehrungAnwenden");
}

int f_RingspaltMatStandard(int) {
    // The literal repeats the function's name by hand. Renaming the function does not change it,
    // so both have to be edited together or the wrong name is reported.
    P_NochNichtGebaut("f_RingspaltMatStandard");
}

void P_LuftfuehrungGeaendert() {
    P_NochNichtGebaut("P_LuftfuehrungGeaendert");
}

void P_LuftversorgungGeaendert() {
    P_NochNichtGebaut("P_LuftversorgungGeaendert");
}

void P_SchornsteinZonenAnteile() {
    P_NochNichtGebaut("P_SchornsteinZonenAnteile");
}

void P_VerlaengerungZuordnen(int) {
    P_NochNichtGebaut("P_VerlaengerungZuordnen");
}

void P_VerlaengerungGeaendert() {
    P_NochNichtGebaut("P_VerlaengerungGeaendert");
}

void P_KonzeptNachAenderung() {
    P_NochNichtGebaut("P_KonzeptNachAenderung");
}

void P_HausIndustrieGewaehlt() {
    P_NochNichtGebaut("P_HausIndustrieGewaehlt");
}

std::string f_LageVerlaufFilter() {
    // No string is built here, not even an empty one, so a caller must not read this as "no
    // filter".
    P_NochNichtGebaut("f_LageVerlaufFilter");
}

void P_VerbindungsstueckSperren() {
    P_NochNichtGebaut("P_VerbindungsstueckSperren");
}

void P_KnotenArtAnwenden() {
    P_NochNichtGebaut("P_KnotenArtAnwenden");
}

void P_KnotenArtUmschalten() {
    P_NochNichtGebaut("P_KnotenArtUmschalten");
}

void P_KnotenArtGeaendert() {
    P_NochNichtGebaut("P_KnotenArtGeaendert");
}

} // namespace ofenix
