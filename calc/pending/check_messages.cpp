// Placeholders until the module is written (see components/pending/pending.h).
#include "calc/check_messages.h"

#include "components/pending/pending.h"

namespace ofenix {

// Turns a request for a check message into a report of the routine's own name, leaving texts,
// numbers and field unread. The field pointer is untyped here and typed in the other three
// routines.
void P_PruefMeldung(int, char, const void*, bool, std::string_view, int, std::string_view, std::string_view,
                    std::uint8_t, int, int, int, std::string_view) {
    P_NochNichtGebaut("P_PruefMeldung");
}

// The bool tells whether the tested condition holds: KlassenPruefen passes the result of its
// comparison, VerengungPruefen a plain false.
void P_PruefRealFeld(int, bool, std::string_view, std::string_view, int, std::string_view, std::string_view,
                     std::uint8_t, const TRealWert*, int, int, int) {
    P_NochNichtGebaut("P_PruefRealFeld");
}

void P_PruefAuswahlFeld(int, bool, std::string_view, std::string_view, int, std::string_view,
                        std::string_view, std::uint8_t, const TAuswahl*, int, int, int) {
    P_NochNichtGebaut("P_PruefAuswahlFeld");
}

void P_PruefWertFeld(int, bool, std::string_view, std::string_view, int, std::string_view, std::string_view,
                     std::uint8_t, const TCheckWert*, int, int, int) {
    P_NochNichtGebaut("P_PruefWertFeld");
}

} // namespace ofenix
