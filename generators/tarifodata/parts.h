// The rows of the configurators' parts table "Gpack.dbf" for the sample catalogue's
// light-weight shaft of the air-flue system (code 94): per width the parts with the
// quantity fields its configurator counts.
#pragma once

#include <string>

namespace tarifodata {

// Appends the rows to "Gpack.dbf" of the folder, which is made (33 text columns) when it
// is not there.
void SchachtTeileSchreiben(const std::string& ordner);

} // namespace tarifodata
