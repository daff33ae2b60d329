// The interface file between the price tool and Ofenix: the price tool writes its request
// sections and starts Ofenix; at the end Ofenix writes its result sections into the same
// ini file, beside the request, and sets the file inactive.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// Path of the interface file of the current start; empty when Ofenix was not started
// through it.
extern std::string SchnittstellenDatei;

// The system group of a chimney model number, by which the price tool picks its system.
std::int32_t f_SystemGruppe(std::int32_t typ);
// A diameter in metres with "0000" appended: the price tool takes characters 3 to 5 of it as
// the nominal width in millimetres.
std::string f_DhText(double durchmesser);
// A product designation without its standard, everything up to and including the first
// " - "; with `ohneR` also cut before the thermal-resistance part (" (R", " (TR", " R",
// " TR", the first of them found in that order).
std::string f_BezeichnungOhneNorm(std::string_view bezeichnung, bool ohneR);

// `U_Export.f_ExportVaro`: writes the result sections with the result code (above 0
// positive, 0 error, below 0 negative). False when no interface file is known or it could
// not be written; the file then keeps what it held.
bool f_ExportVaro(int ergebnis);

} // namespace ofenix
