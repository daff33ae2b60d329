// Information texts of catalogue entries and components: a template help entry whose "%%"
// placeholders are filled in order from the columns of a catalogue line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

struct TAuswRec;

std::string f_InfoZahl(double zahl);
std::string f_InfoZahlMitEinheit(const std::string& einheit, double zahl);
// "high unit", or "low to high unit" when the range flag is set and the ends differ.
std::string f_InfoBereichMitEinheit(const std::string& einheit, bool bereich, double tief, double hoch);

// The stored manufacturer text of the component the template describes; by default the
// current heat generator's (620) and flue section's (631, 632), empty for the others.
extern std::function<std::string(std::int32_t vorlage)> InfoGespeicherterHersteller;
// The hook back to its default.
void P_KomponentenInfoStandard();

// The mail address, web address and picture key of a manufacturer whose address text was
// just built; the help window installs the buttons and the picture. Default: nothing.
extern std::function<void(const std::string& mail, const std::string& web, const std::string& bildKey)>
    InfoAdresseZeigen;

// The information text of a help number; empty for a number without template. With an
// empty line the columns come from the highlighted entry `markiert` (its rest), and type and
// information text from it too. `bild` is set when a picture was placed.
void f_ElementInfoText(std::int32_t hilfeNr, bool& bild, bool eintrag, std::string& text,
                       const std::string& zeile, const TAuswRec* markiert);

} // namespace ofenix
