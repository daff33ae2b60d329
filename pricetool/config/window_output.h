// What the calculator and configurator windows share: printing the window's image through
// the printer dialog, amounts written as the windows show them, and the hand-over text file
// that becomes an accessory's description.
#pragma once

#include <string>
#include <vector>

namespace vcl {
class TForm;
}

namespace tarifo {

// The printer dialog, then the window's image on the chosen printer; nothing when the
// dialog is cancelled.
void FensterDrucken(vcl::TForm& fenster);

// "%10.2f", without the leading blanks.
std::string Betrag(double wert);

// Writes the lines (code page 1252, CR LF) into the file anew and reads them back joined
// by CR LF, as the accessory's description.
std::string UebergabeTextSchreiben(const std::string& datei, const std::vector<std::string>& zeilen);

} // namespace tarifo
