// The outlet position above the roof: which questions follow from the answers given so far,
// and the routine that keeps the yes/no answers and the measured dimensions of the outlet
// record consistent in the direction of the current input mode. No window layer: the page,
// its sketches and the printout all ask these.
#pragma once

#include <vector>

namespace ofenix {

// The input mode: answers (yes/no questions) or dimensions (measured values).
bool f_MuendungFragenModus();

// The chain of questions; each is false once the one before it is.
bool f_MuendungFrageH();
bool f_MuendungFrageD();
bool f_MuendungFrage40Grad();
bool f_MuendungFrage25Grad();
bool f_MuendungFrageNachbar();
bool f_MuendungFrageS();
bool f_MuendungFrageWinkel(); // not chained

// The two angles in degrees derived from L and the slant distances; not stored in the project.
extern double MuendungBeta;
extern double MuendungAlfa;

// Answers from dimensions (dimension mode) or dimensions moved to fit the answers (answer mode).
void P_MuendungAbgleichen();

// The proposals of the slant distances: s0, and s1/s2 (values in m from L upwards).
std::vector<double> f_MuendungAbstaende0(double L);
std::vector<double> f_MuendungAbstaende12(double L);

// Start values of the process-wide angles.
void P_MuendungZustandZuruecksetzen();

} // namespace ofenix
