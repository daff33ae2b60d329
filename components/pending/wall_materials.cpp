// Placeholders until the module is written (see components/pending/pending.h).
#include "components/wall_materials.h"

#include "components/pending/pending.h"

namespace ofenix {

// The argument is not looked at, so every material number ends in the same call; with no return
// statement, that call must not come back.
bool f_IstLuftschichtMat50(int) {
    P_NochNichtGebaut("f_IstLuftschichtMat50");
}

bool f_RingspaltMatGruppe51bis53(int) {
    P_NochNichtGebaut("f_RingspaltMatGruppe51bis53");
}

// The final B in the literal is what tells this call apart from the one in
// f_RingspaltMatGruppe51bis53.
bool f_RingspaltMatGruppe51bis53B(int) {
    P_NochNichtGebaut("f_RingspaltMatGruppe51bis53B");
}

bool f_IstDaemmMaterialA(int) {
    P_NochNichtGebaut("f_IstDaemmMaterialA");
}

bool f_IstDaemmMaterialB(int) {
    P_NochNichtGebaut("f_IstDaemmMaterialB");
}

bool f_RingspaltMat501(int) {
    P_NochNichtGebaut("f_RingspaltMat501");
}

double f_Waermeleitfaehigkeit(int, double, double) {
    P_NochNichtGebaut("f_Waermeleitfaehigkeit");
}

double f_LuftschichtWiderstand(int, double, double) {
    P_NochNichtGebaut("f_LuftschichtWiderstand");
}

double f_LeitfaehigkeitAusWiderstand(double, double) {
    P_NochNichtGebaut("f_LeitfaehigkeitAusWiderstand");
}

double f_RauhigkeitStandard(int) {
    P_NochNichtGebaut("f_RauhigkeitStandard");
}

void P_AbsRauhigkeitSetzen(int, int) {
    P_NochNichtGebaut("P_AbsRauhigkeitSetzen");
}

// Neither double reference is assigned before the call, so a caller's variables keep whatever they
// held, including no value at all if they were never initialised.
void P_RauhigkeitBereich(int, double&, double&) {
    P_NochNichtGebaut("P_RauhigkeitBereich");
}

void P_WertebereichNachCode(int, double&, double&) {
    P_NochNichtGebaut("P_WertebereichNachCode");
}

int f_CodeGruppeZuKennung(int) {
    P_NochNichtGebaut("f_CodeGruppeZuKennung");
}

double f_AbsMittlereTemperatur(int) {
    P_NochNichtGebaut("f_AbsMittlereTemperatur");
}

double f_SchichtTemperatur(int, int, int, int) {
    P_NochNichtGebaut("f_SchichtTemperatur");
}

int f_AnzahlSchichten(int, int) {
    P_NochNichtGebaut("f_AnzahlSchichten");
}

// A void function could legally return here, unlike its neighbours with a result; nothing has been
// set by then.
void P_AbsWaermeleitSetzen(int, int) {
    P_NochNichtGebaut("P_AbsWaermeleitSetzen");
}

void P_ZusatzSchichtWaermeleitSetzen(int) {
    P_NochNichtGebaut("P_ZusatzSchichtWaermeleitSetzen");
}

} // namespace ofenix
