// The pictures of the price tool's configurators and calculators below "Bitmaps" of the
// program folder, and the base picture "mivo.bmp" of the system picture: schematic
// drawings of our own.
#pragma once

#include <string>

namespace tarifodata {

void BilderSchreiben(const std::string& ordner);

} // namespace tarifodata
