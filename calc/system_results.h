// Results of a system: rounded values per section, heat generator and room, the margins
// of every condition and their result codes (positive met, negative failed, 0 not judged;
// |code| 1..3 the strength of the mark), and the flow noise.
#pragma once

#include <cstdint>
#include <span>

namespace ofenix {

void P_ErgebnisKennwerte(int V);
void P_ErgebnisReserve(int V); // does nothing
void P_ErgebnisWerte(int V);
// A system without a balance: its flows, pressures, temperatures and velocities undefined.
void P_ErgebnisWerteUngesichert(int V);
void P_ErgebnisBewertung(int V);
// A run begins: what the evaluation reads of the project, the same for every system of a
// run, is read again at its first use in it.
void P_ErgebnisLaufBeginnen();
void P_StroemungsrauschenWerte(int V);
// Art: the margin's letter; 0 when not judged.
std::int32_t f_ErgebnisCode(char Art, bool Bewerten, double x);
// The code of the band of x among five ascending thresholds.
std::int32_t f_StufenCode(std::span<const double, 5> Schwellen, std::span<const std::int32_t, 6> Codes,
                          double x);

} // namespace ofenix
