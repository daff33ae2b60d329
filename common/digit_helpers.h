// Cutting and raising numbers to significant digits, decades, digits of integers, sums and
// searches over value lists, stepping through the positive entries of a list, and runs of
// the code alphabet.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ofenix {

// x cut toward zero, or raised in magnitude by one step, at n significant digits (n limited
// to 1..9). A value that already has n digits is still raised; 0 is raised to 1.
double f_SignifikantGekuerzt(int n, double x);
double f_SignifikantAufgerundet(int n, double x);
// Decade 10^e (e = log10 |x| toward zero) and the count of decade steps of x; both 0 for an
// undefined or zero x.
void P_Dekade(double x, double& dekade, int& anzahl);

// Sum of werte[erster..letzter], counted from 0; -1 stands for the first or the last index.
double f_SummeBereich(std::span<const double> werte, int erster, int letzter);

// Decimal digit of n at a position (0 units); negative n gives negative digits.
int f_Ziffer(std::int32_t n, int position);
// Replaces that digit; a result outside the int32 range leaves n unchanged.
void P_ZifferSetzen(std::int32_t& n, int position, int ziffer);

// First index (from 0) holding v; -1 when none.
int f_IntIndex(std::span<const std::int32_t> werte, std::int32_t v);
// Moves `aktuell` to the next (previous) positive entry after the current one, wrapping
// around; entry 0 ends every search, whatever its value. An empty list leaves it.
void P_NaechsterPositiverWert(std::span<const std::int32_t> werte, std::int32_t& aktuell);
void P_VorigerPositiverWert(std::span<const std::int32_t> werte, std::int32_t& aktuell);

// The code-alphabet characters of start, start + 1, ... (count of them).
std::string f_ZeichenFolge(int start, int anzahl);

} // namespace ofenix
