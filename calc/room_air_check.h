// The combustion-air check of one installation room, run on its own.
#pragma once

namespace ofenix {

int f_VerbrennungsluftPruefen(int Nr); // returns the number of errors

} // namespace ofenix
