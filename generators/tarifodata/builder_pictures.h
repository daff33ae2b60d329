// The pictures of the chimney configurators: the build-up of a double-walled chimney
// from head to foot, and of a single-walled liner in its shaft, one bitmap per choice,
// drawn by us into "Bitmaps" of the program folder.
#pragma once

#include <string>

namespace tarifodata {

void KonfiguratorBilderSchreiben(const std::string& ordner);

} // namespace tarifodata
