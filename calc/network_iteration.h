// The network iteration of one system: the recursive walk of every flue-gas and air chain,
// mixing at junctions, the mass-flow and secondary-air secants and the convergence test.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ofenix {

// Remark for a system whose iteration did not converge within its steps.
inline constexpr std::int64_t NichtKonvergiertMeldung = 92398;
inline constexpr std::int64_t NichtKonvergiertMeldungMehrere = 92399; // several systems
// Remark for a system shown to have no balance within the permitted flows.
inline constexpr std::int64_t OhneGleichgewichtMeldung = 92394;
inline constexpr std::int64_t OhneGleichgewichtMeldungMehrere = 92395; // several systems

// The weight of a flow in a mixture at a node: the flow itself when it comes in, 0 when it
// flows away from the node, and within a narrow band above zero a smooth passage between
// the two, so that the pressure balances do not kink where a flow turns. The band is this
// share of the flows meeting there.
inline constexpr double MischBand = 0.02;
double f_Mischgewicht(double m, double Band);

// Walks of the network (each ends in the pressure terms) and, of the heat-transfer
// computations, those of segments whose flow runs back, from the gas of the node that feeds
// them: counted for the bench.
extern long NetzGaenge;
extern long RueckstromRechnungen;

void P_NetzLoesen(int V);
// One walk of system V's network at the flows the step control plans, with its pressure terms.
void P_NetzGehen(int V);
// For the bench and tests: system V, set up, walked Gaenge times at the balance kept for it,
// as the steps of its solve walk (the first as its first step); the largest pressure residual
// of each walk, empty where no balance is kept.
// With Abweichung, every second walk takes the balance's flows times 1 + Abweichung.
std::vector<double> f_NetzGehenImGleichgewicht(int V, int Gaenge, double Abweichung = 0);
int f_NetzLaenge(int n); // positions of heat generator n's flue-gas chain
void P_AbgasNetzGehen(int V, int n, int i);
void P_LuftNetzGehen(int V, int n, int i);
// Air routing 23: every appliance draws its combustion air through its installation room's
// own ducts; a duct carries the air of every appliance of its room.
void P_LuftKanaeleGehen(int V);
void P_SegmentBerechnen(int V, int Segment, std::string_view Schritt);
// After the walk: segments whose flow runs back (towards a heat generator out of operation)
// carry the gas of the node that feeds them, cooling on its way back.
void P_RueckstromBerechnen(int V);
void P_UebernahmeWerz(int V, int n, int c, std::string_view Schritt);
void P_UebernahmeAbschnitt(int V, int b, int c, std::string_view Schritt);
void P_MischungFolge(int V, int b, int c, std::string_view Schritt);
void P_NebenluftMischen(int V, int b, int c, std::string_view Schritt);
double f_MassenstromNeu(int V, int n, int e, bool Aktiv);
bool f_Konvergiert(int V);
double f_DruckResiduum(int V);
double f_ZuluftResiduum(int V);
bool f_FruehAbbruch(int V, int Schritt);
void P_UeberdruckKorrektur(int V, double Erf, double Vorh);
double f_ZetaNebenluft(double x, double y);
double f_VerlustBisNLV(int V);

} // namespace ofenix
