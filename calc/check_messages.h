// Check messages of the input check, the post-calculation check and the room check: one
// line per message in the selection-list form the check page shows, with counts and the
// first error. Class = code div 100000: 2 warning (200981), 3 error (300980).
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <string_view>

namespace ofenix {

inline constexpr int PruefFehlerCode = 300980;
inline constexpr int PruefWarnungCode = 200981;

// Posts nothing when BedingungErfuellt. Wert is the marked value record of field kind
// FeldArt (none: nullptr); Seite the input page that holds it.
void P_PruefMeldung(int Code, char FeldArt, const void* Wert, bool BedingungErfuellt,
                    std::string_view Caption, int MeldungNr, std::string_view WertText,
                    std::string_view ZusatzText, std::uint8_t Seite, int Nr1, int Nr2, int Nr3,
                    std::string_view ErsatzText);
void P_PruefRealFeld(int Code, bool BedingungErfuellt, std::string_view Caption, std::string_view ErsatzText,
                     int MeldungNr, std::string_view WertText, std::string_view ZusatzText,
                     std::uint8_t Seite, const TRealWert* Wert, int Nr1, int Nr2, int Nr3);
void P_PruefAuswahlFeld(int Code, bool BedingungErfuellt, std::string_view Caption,
                        std::string_view ErsatzText, int MeldungNr, std::string_view WertText,
                        std::string_view ZusatzText, std::uint8_t Seite, const TAuswahl* Wert, int Nr1,
                        int Nr2, int Nr3);
void P_PruefWertFeld(int Code, bool BedingungErfuellt, std::string_view Caption, std::string_view ErsatzText,
                     int MeldungNr, std::string_view WertText, std::string_view ZusatzText,
                     std::uint8_t Seite, const TCheckWert* Wert, int Nr1, int Nr2, int Nr3);

} // namespace ofenix
