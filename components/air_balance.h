// The air balance of an installation room: the air each room offers (room volume,
// openings, ducts, fans, windows) against the output it requires, summed and weighted per
// group, with the group marks and room remarks.
#pragma once

namespace ofenix {

// Without MitZuluft the supply kinds are ignored; without MitAbluft the exhaust kinds
// whose units digit is 2 or 3.
void P_LvbRaumBilanz(int n, bool MitZuluft, bool MitAbluft);
// Einmal: only the group sums.
void P_LvbVerbundBilanz(int n, bool Einmal);
// Share 0..1 of room g's air that counts for room c in list 1 or 2; x the volume of c / 4.
double f_RaumLuftFaktor(int n, int Liste, int c, double x, int g);

} // namespace ofenix
