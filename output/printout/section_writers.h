// Sections of the calculation printout about the system as a whole and its appliances: the
// system concept (full and compact), the surroundings, each heat-generator record with its
// heat exchanger, the per-appliance connection component WAK and each installation room.
// y is the job's vertical position, advanced by every writer; `mitTitel` asks for the
// section's heading.
#pragma once

namespace ofenix {

void P_DruckKonzept(int& y);
void P_DruckKonzeptKurz(int& y);
void P_DruckUmgebung(int& y, bool mitTitel);
// n: heat-generator record 1..30.
void P_DruckWaermeerzeuger(int n, int& y, bool mitTitel);
void P_DruckWaermetauscher(int n, int& y, bool mitTitel);
void P_DruckWak(int n, int& y, bool mitTitel);
// n: installation room 1..30.
void P_DruckAufstellraum(int n, int& y, bool mitTitel);

// Puts these writers into their slots of the printout's writer registration.
void P_AbschnittSchreiberInstallieren();

} // namespace ofenix
