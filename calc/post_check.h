// The check after a calculation: diameters, narrowing, temperatures and pressure classes
// against the results, corrosion. Appends warnings; writes nothing into the project.
#pragma once

namespace ofenix {

// Returns the warnings of the input check and this check together.
int f_ErgebnisPruefen(bool Pruefen);

} // namespace ofenix
