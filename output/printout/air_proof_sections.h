// The combustion-air proof block of the calculation printout: its heading, and per
// installation room n its heading, the result tables of its two proofs and the description
// of the room, its fireplaces and its air supply (ducts, fans, openings, tilted windows,
// exhaust devices) with its remarks. Proofs p are 1 and 2; r is a room of the installation
// room's network (1..10, room 1 the installation room itself).
#pragma once

#include <string>

namespace ofenix {

void P_DruckVbrTitel(int& y, bool mitLeerzeilen);
void P_DruckVbrRaumTitel(int& y, int n, bool mitLeerzeilen);
void P_DruckLvbRaum(int& y, int n, bool mitTitel);
void P_DruckLvbFeuerstaetten(int& y, int n, bool mitTitel);
void P_DruckLvbVerbundFeuerstaetten(int& y, int n, bool mitTitel);
void P_DruckLuftversorgung(int& y, int n);
// Duct d (1..3); an empty heading names the duct by the room's supply or exhaust kind; c
// the tens of the supply kind.
void P_DruckLuftkanal(int& y, int n, int d, const std::string& titel, int c);
void P_DruckLuftgeblaese(int& y, int n, int f);
void P_DruckLueftungRaum(int& y, int n);
void P_DruckLueftungVerbund(int& y, int n);
void P_DruckZusatzAbluftRaum(int& y, int n);
void P_DruckZusatzAbluftVerbund(int& y, int n);
// art 1 the tilted windows of the room, 2 a supply opening calculated as a tilted window;
// in table form the lines go into the second column of a row.
void P_DruckKippfenster(int& y, int art, int n, bool tabelle, int r);
void P_DruckSZEntfaellt(int& y, int n, int p);
void P_SZTabulatoren();
void P_DruckSZRaumErgebnis(int& y, int n, int p, int r);
void P_DruckSZVerbund(int& y, int n, int p, bool mitTitel, int r);
void P_DruckLvbBemerkungen(int& y, int n);

// Puts these writers, and the combustion-air check before a printout, into their slots of
// the printout's writer registration.
void P_LuftnachweisSchreiberInstallieren();

} // namespace ofenix
