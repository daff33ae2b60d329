// Builds the scrambled data files (and the line index of the catalogue and text files)
// from their editable sources.
#pragma once

#include <string>
#include <string_view>

namespace ofenix {

// Builds the data file of row zeile (1..17) of the data-file table from
// basisName + source extension in quellOrdner into zielOrdner. The files are replaced
// only when the whole build succeeded; otherwise the old ones stay and the result is false.
// meldung: "Datei <source> ok", "Datei <source> nicht gefunden", or what went wrong.
bool P_BaueDatenDatei(int zeile, std::string_view basisName, std::string_view quellOrdner,
                      std::string_view zielOrdner, std::string& meldung);

} // namespace ofenix
