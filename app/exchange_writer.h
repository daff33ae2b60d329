// The exchange text file "ofe_export.txt": the current project written for other programs
// at the program end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ofenix {

inline constexpr std::string_view ExportDateiName = "ofe_export.txt";

// The exchange text of the current project with result code `ergebnis` (above 0 positive,
// 0 missing, below 0 negative). `erweitert` writes the levels in the extended form.
// Raises the stored construction height to the chimney's height, as the export does.
// `nichtGanz` receives the values the format carries only up to a comment mark, one line
// each ("heading key: value").
// `schichten` receives the walls of several layers, which the file carries as one shell of
// the same thickness and thermal resistance without the further layers' materials: the
// section, the cross-section and its layers, one line each.
std::string f_ExportText(int ergebnis, bool formatiert, bool erweitert,
                         std::vector<std::string>* nichtGanz = nullptr,
                         std::vector<std::string>* schichten = nullptr);

// `U_Start.P_Export`: the price tool's interface file in its interface mode; otherwise the
// exchange file in the user's sub-folder (/X above 0) or in the user folder (user setting
// `DoExport` = 2 or an outside offer program started Ofenix), else nothing. True when a
// file was written; a failed write keeps the old file and is logged. Values the file carries
// only in part are named to the user (message 20086) or, without a user, in the end log, and
// so are walls of several layers (message 20085).
bool P_Export(int ergebnis);

} // namespace ofenix
