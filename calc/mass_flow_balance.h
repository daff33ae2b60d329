// The step control of the mass flows of several heat generators in the network iteration.
// The first two steps are the iteration's own (nominal flows, then 10 % in the direction of
// each balance); from the third on all iterated mass flows move together: Newton steps on
// the pressure balances of the heat generators' chains within a trust region (dog-leg), the
// slopes taken from the pressure terms of the segments each pair of chains shares and the
// heat generators' curves, corrected along every step (Broyden) and, where steps keep
// failing, by walking the network once per heat generator. Where these steps stall, a few
// rounds balance each heat generator on its own in turn, and the coupled steps start again
// from there. An operated heat generator is never driven below a hundredth of its flow;
// heat generators out of operation may pass flow either way.
#pragma once

#include <functional>

namespace ofenix {

// Further walks of the network the step control made (for the slopes), counted for the bench.
extern long AbgleichGaenge;

// Before the first step of system V.
void P_AbgleichBeginnen(int V);
// After the pressure terms of a step of system V: records the balances reached and plans the
// mass flows of the next step.
void P_AbgleichSchritt(int V, const std::function<void()>& Gehen);
// The mass flow planned for heat generator n in the step being walked; false when the
// iteration's own rule applies.
bool f_AbgleichMassenstrom(int n, double& Massenstrom);
// The mass flow the walk gave heat generator n in this step, before moisture changes it.
void P_AbgleichVorgabe(int n, double Massenstrom);
// The system has no balance: an operated heat generator stays short of draught at its
// smallest flow while every other balance holds.
bool f_AbgleichOhneGleichgewicht();

} // namespace ofenix
