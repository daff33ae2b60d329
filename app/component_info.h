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

// The stored manufacturer text of the component the template describes; installed by the
// pages' owner, empty by default.
extern std::function<std::string(std::int32_t vorlage)> InfoGespeicherterHersteller;

// The information text of a help number; empty for a number without template. With an
// empty line the columns come from the highlighted entry `markiert` (its rest), and type and
// information text from it too. `bild` is set when a picture was placed.
void f_ElementInfoText(std::int32_t hilfeNr, bool& bild, bool eintrag, std::string& text,
                       const std::string& zeile, const TAuswRec* markiert);

} // namespace ofenix
