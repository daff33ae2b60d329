// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/network_iteration.h"

#include "components/pending/pending.h"

namespace ofenix {

// Reports the name of whichever solver routine is called, without iterating or touching a network.
// The routines share no state and need no order among themselves. The reported name is a plain
// string literal, so renaming a function means changing its literal too; the compiler ties the two
// together nowhere.
void P_NetzLoesen(int) {
    P_NochNichtGebaut("P_NetzLoesen");
}

int f_NetzLaenge(int) {
    P_NochNichtGebaut("f_NetzLaenge");
}

void P_AbgasNetzGehen(int, int, int) {
    P_NochNichtGebaut("P_AbgasNetzGehen");
}

void P_LuftNetzGehen(int, int, int) {
    P_NochNichtGebaut("P_LuftNetzGehen");
}

void P_SegmentBerechnen(int, int, std::string_view) {
    P_NochNichtGebaut("P_SegmentBerechnen");
}

void P_UebernahmeWerz(int, int, int, std::string_view) {
    P_NochNichtGebaut("P_UebernahmeWerz");
}

void P_UebernahmeAbschnitt(int, int, int, std::string_view) {
    P_NochNichtGebaut("P_UebernahmeAbschnitt");
}

void P_MischungFolge(int, int, int, std::string_view) {
    P_NochNichtGebaut("P_MischungFolge");
}

void P_NebenluftMischen(int, int, int, std::string_view) {
    P_NochNichtGebaut("P_NebenluftMischen");
}

// A double is promised but no return statement follows. Running off the end of a non-void function
// is undefined behaviour, so the call has to leave by another way than returning.
double f_MassenstromNeu(int, int, int, bool) {
    P_NochNichtGebaut("f_MassenstromNeu");
}

bool f_Konvergiert(int) {
    P_NochNichtGebaut("f_Konvergiert");
}

double f_DruckResiduum(int) {
    P_NochNichtGebaut("f_DruckResiduum");
}

double f_ZuluftResiduum(int) {
    P_NochNichtGebaut("f_ZuluftResiduum");
}

bool f_FruehAbbruch(int, int) {
    P_NochNichtGebaut("f_FruehAbbruch");
}

void P_UeberdruckKorrektur(int, double, double) {
    P_NochNichtGebaut("P_UeberdruckKorrektur");
}

double f_ZetaNebenluft(double, double) {
    P_NochNichtGebaut("f_ZetaNebenluft");
}

double f_VerlustBisNLV(int) {
    P_NochNichtGebaut("f_VerlustBisNLV");
}

} // namespace ofenix
