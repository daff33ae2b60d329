// Placeholders until the module is written (see components/pending/pending.h).
#include "components/room_air_grouping.h"

#include "components/pending/pending.h"

namespace ofenix {

void P_LvbBLoeschen(TLvbB&) {
    P_NochNichtGebaut("P_LvbBLoeschen");
}

void P_RaumBLoeschen(TRaumB&) {
    P_NochNichtGebaut("P_RaumBLoeschen");
}

void P_LvbRaumDaten(int) {
    P_NochNichtGebaut("P_LvbRaumDaten");
}

// Two outputs travel by reference, an int and a TRaumGruppen. The int& needs a real int variable;
// a literal or a variable of another type does not bind.
void P_LvbGruppenBilden(int, int, int&, TRaumGruppen&) {
    P_NochNichtGebaut("P_LvbGruppenBilden");
}

void P_LvbTuerGruppenBilden(int, int&, TRaumGruppen&) {
    P_NochNichtGebaut("P_LvbTuerGruppenBilden");
}

bool f_GruppenVereinigen(std::string&, std::string&) {
    P_NochNichtGebaut("f_GruppenVereinigen");
}

// Returns a string despite the P_ prefix, which elsewhere mostly marks void routines. Read the
// signature, not the prefix, to see whether there is a result.
std::string P_RaumWeg(int, int, int, bool) {
    P_NochNichtGebaut("P_RaumWeg");
}

// Both strings are writable references of the same type, so they can be swapped unnoticed, or even
// be one and the same object.
bool f_RaumWegSuchen(int, int, int, std::string&, std::string&) {
    P_NochNichtGebaut("f_RaumWegSuchen");
}

int f_RaumWegTuerKlasse(int, int, int) {
    P_NochNichtGebaut("f_RaumWegTuerKlasse");
}

bool f_RaumDirektO2(int, int, int) {
    P_NochNichtGebaut("f_RaumDirektO2");
}

std::string P_LvbRaumListe(int, int, int) {
    P_NochNichtGebaut("P_LvbRaumListe");
}

int f_LvbGruppeVonRaum(int, int) {
    P_NochNichtGebaut("f_LvbGruppeVonRaum");
}

int f_LvbAnzahlMarkiert(int, int) {
    P_NochNichtGebaut("f_LvbAnzahlMarkiert");
}

int f_LvbMaxVerbundTiefe(int) {
    P_NochNichtGebaut("f_LvbMaxVerbundTiefe");
}

} // namespace ofenix
