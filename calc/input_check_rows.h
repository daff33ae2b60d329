// The row form of the input check: every finding of one element shares its caption, page
// and element numbers; a row names the condition that must hold and the field it marks.
#pragma once

#include "calc/check_messages.h"
#include "common/numbers.h"
#include "model/value_records.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

struct TPruefStelle {
    std::string Caption;
    std::uint8_t Seite = 0;
    int Nr1 = -1;
    int Nr2 = -1;
    int Nr3 = -1;

    void Real(int Code, bool Ok, int MeldungNr, const TRealWert* Wert, std::string_view Ersatz,
              std::string_view WertText = {}) const {
        P_PruefRealFeld(Code, Ok, Caption, Ersatz, MeldungNr, WertText, "", Seite, Wert, Nr1, Nr2, Nr3);
    }
    void Auswahl(int Code, bool Ok, int MeldungNr, const TAuswahl* Wert, std::string_view Ersatz,
                 std::string_view WertText = {}) const {
        P_PruefAuswahlFeld(Code, Ok, Caption, Ersatz, MeldungNr, WertText, "", Seite, Wert, Nr1, Nr2, Nr3);
    }
    void Check(int Code, bool Ok, int MeldungNr, const TCheckWert* Wert, std::string_view Ersatz) const {
        P_PruefWertFeld(Code, Ok, Caption, Ersatz, MeldungNr, "", "", Seite, Wert, Nr1, Nr2, Nr3);
    }
};

// Element number of an assignment label: its first character in the code alphabet; -1 for
// an empty label.
inline int f_ElementNrAusZuordnung(const TE2BVar& Zuordnung) {
    return Zuordnung.Text.empty() ? -1 : f_ZeichenZahl(Zuordnung.Text.front());
}

} // namespace ofenix
