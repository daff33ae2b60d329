// The chimney outlet in the calculation printout: the outlet fitting with its picture, and
// the block on the outlet's position above the roof (whether it lies where wind pressure
// has to be assumed) with the questions of the outlet-position page, answered or measured,
// and the two sketches that explain them.
#pragma once

namespace ofenix {

void P_DruckMuendung(int& y);
void P_DruckMuendungLage(int& y, bool mitTitel);

// The two outlet sketches on the print canvas with their top left at (x, y) in device units;
// drawn only in the printer's drawing pass. y does not move.
void P_DruckSchornsteinSkizze1(int y, int x);
void P_DruckSchornsteinSkizze2(int y, int x);

// Puts these writers into their slots of the printout's writer registration.
void P_MuendungSchreiberInstallieren();

} // namespace ofenix
