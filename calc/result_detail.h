// What the printout needs of the result detail page: one pressure row at a connection.
#pragma once

#include <string>

namespace ofenix {

// Nr: heat generator; Global reads through the global element table. Returns -1 when the
// positive pressure exceeds the permitted operating pressure, else 1.
int f_ErgebnisDruckZeile(int V, int Nr, bool Global, std::string& Caption, std::string& Wert,
                         std::string& Bemerkung);

} // namespace ofenix
