// The certificate for the district chimney sweep ("VORO-Bescheinigung"): the mounted
// chimney of the open project with its customer, the sweep's address chosen in zazez, the
// mounting date of the order, the heat generator and chimney of the cross-section
// calculation, the system type and the approval text, filled into the template
// "_TAF_KLK.doc" and saved as "TF-<project>.doc" in the projects folder.
#pragma once

#include <string>

namespace tarifo {

class TForm1;

inline constexpr const char* kVorlageBescheinigung = "_TAF_KLK.doc";
// The calculation program's data of the last calculation, in the calculation folder.
inline constexpr const char* kBerechnungsDaten = "varokal.dat";

// "TF-" and the project file's name without folder, with ".doc" for its extension.
std::string BescheinigungName(const std::string& projektDatei);
// The system type text of the calculation's system code; any other code as it is.
std::string SystemTypText(const std::string& sys);

// `TForm1.TAFDrucken`: the certificate made and handed to the opener. Does nothing
// without an open project.
void TAFDrucken(TForm1& form);
// `TForm1.tafAnzeigen`: the stored certificate handed to the opener.
void tafAnzeigen(TForm1& form);

} // namespace tarifo
