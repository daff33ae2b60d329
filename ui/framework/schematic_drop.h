// Rules by which the user reassigns elements of the flue-system schematic to data records:
// dragging one element onto another lets it share the other's record (or puts a heat
// generator into an installation room), and Ctrl + click gives an element a record of its
// own. The schematic hands over the kind and number of its elements.
#pragma once

#include <cstdint>
#include <string>

namespace ofenix {

// Element kinds the rules know.
enum : std::uint8_t {
    GrafArtEbene = 1,
    GrafArtSchornstein = 6,
    GrafArtVerb = 8,
    GrafArtVerb2 = 9,
    GrafArtFeuer = 12,
    GrafArtRaum = 13,
};

// An element of the schematic: its kind and its number (a room's number is its record).
struct TGrafElement {
    std::uint8_t Art = 0;
    std::int32_t Nr = 0;
};

// Whether `quelle` may be dropped on `ziel`, with the two texts shown while dragging
// (`titel` the first line, `detail` the second). Nothing is offered with one appliance or
// for an element dropped on itself.
bool f_GrafAblegenPruefen(const TGrafElement& quelle, const TGrafElement& ziel, bool& erlaubt,
                          std::string& detail, std::string& titel);
// Performs the drop; the texts confirm it (nothing is shown when `titel` is empty).
void P_GrafAblegenAusfuehren(const TGrafElement& quelle, const TGrafElement& ziel, std::string& titel,
                             std::string& detail);
// Gives the element its data record for itself alone.
void P_GrafElementEinordnen(const TGrafElement& element);
// The follow-up of the three above: tidies the element list's assignment, discards the
// results and shows the element list again.
void P_GrafZuordnungGeaendert(int seite, int satz, int element);

} // namespace ofenix
