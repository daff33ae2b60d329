// The step control of the mass flows of several heat generators in the network iteration.
// A system starts from the balance of the nearest system of the run already solved (the
// same stage, the fewest heat generators whose operation differs; one whose operation
// differs takes its flow from the nearest system where it runs as here), else as the
// iteration starts (nominal flows, a tenth for those out of operation); where the steps from
// another system's balance stall, the system starts afresh. From there all iterated mass
// flows move together: Newton (Gauss-Newton) steps on the pressure balances of the heat
// generators' chains, the slopes taken from the pressure terms (the losses of the segments
// each pair of chains shares, the draught their warmer or cooler gas adds downstream of a
// junction, the heat generators' curves), corrected along every step (Broyden), and taken by
// walking the network once per heat generator whose gas runs back or rests where a step does
// not pay. Every step is cut back along its line until the sum of squares of the balances falls
// (Armijo), so the steps never climb; where even the slopes by differences give no falling
// step, damping turns it towards the steepest descent (Levenberg-Marquardt). A minimum of
// the sum of squares that is no balance is left once more by rounds that balance each heat
// generator on its own. Where the steps stall again, the system is reduced to the flow of the
// operated heat generator furthest from its balance, every other balance held at each of its
// flows: a change of sign of its residual over the allowed range is narrowed to the balance,
// one sign (short of draught) over the whole range shows that the system has none. An
// operated heat generator is never driven below a hundredth of its flow; heat generators out
// of operation may pass flow either way.
#pragma once

#include <functional>
#include <vector>

namespace ofenix {

// Further walks of the network the step control made (for the slopes), counted for the bench.
extern long AbgleichGaenge;

// For the bench: walks and processor time of each phase of the step control, from the last
// P_AbgleichPhasenNullen on. Phase 0 holds the coupled steps and all else the run does.
enum { PhaseSchritte, PhaseDifferenzen, PhaseSekanten, PhaseKlammern, PhaseReduziert, PhaseAusweg, PhasenAnzahl };
struct TAbgleichPhase {
    const char* Name = "";
    long Gaenge = 0;
    double Ms = 0;
};
const TAbgleichPhase* f_AbgleichPhasen();
void P_AbgleichPhasenNullen();

// Before the first step of system V; Warm: from the nearest system solved, where there is one;
// Vorsichtig: every slope taken again is taken by walking the network.
void P_AbgleichBeginnen(int V, bool Warm, bool Vorsichtig = false);
// The system started from another system's balance.
bool f_AbgleichWarm();
// The steps ended without a balance, and a start afresh may still find one: the system had
// started from another's balance, or slopes from the pressure terms stood for slopes by
// walking the network, and no shortfall was shown.
bool f_AbgleichNochmal();
// After the last step of system V: a balance reached is kept as a start for the systems of
// the run still to come.
void P_AbgleichBeenden(int V, bool Konvergiert);
// After the pressure terms of a step of system V: records the balances reached and plans the
// mass flows of the next step.
void P_AbgleichSchritt(int V, const std::function<void()>& Gehen);
// Each walk of the network made for the system being solved reports here.
void P_AbgleichGegangen();
// The steps of the system end: where the step control took the state of its base from the
// walk there instead of walking it again, and has not walked since, the base is walked now,
// so that the system ends on the state it ended on when the base was walked again.
void P_AbgleichNachholen(const std::function<void()>& Gehen);
// The mass flow planned for heat generator n in the step being walked; false when the
// iteration's own rule applies.
bool f_AbgleichMassenstrom(int n, double& Massenstrom);
// The mass flow the walk gave heat generator n in this step, before moisture changes it.
void P_AbgleichVorgabe(int n, double Massenstrom);
// The steps end without a balance: shown to have none (below) or none found.
bool f_AbgleichOhneGleichgewicht();
// The system has been shown to have no balance within the allowed flows: the heat generator
// whose reduced residual keeps one sign over its whole range, else 0.
int f_AbgleichOhneGleichgewichtNachgewiesen();
// The same, kept per system V of the run once it ended.
int f_OhneGleichgewichtNachgewiesen(int V);

// For the bench and tests: the walks that follow take the flows of the balance kept for
// system V, each times Faktor; false where none is kept.
bool f_AbgleichGleichgewichtPlanen(int V, double Faktor = 1);

// For the bench and tests: the slopes of the balances of system V against the load ratios of
// its iterated heat generators at their present flows, from the pressure terms (Geschaetzt)
// and by walking the network (Gehen, one walk) once per heat generator (Gegangen), row by
// row; the walk at the present flows is repeated at the end.
struct TSteigungen {
    int N = 0;
    std::vector<int> Feuer;
    std::vector<double> Geschaetzt, Gegangen;
};
TSteigungen f_SteigungenVergleichen(int V, const std::function<void()>& Gehen);

} // namespace ofenix
