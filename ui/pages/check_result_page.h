// The check-result pages: the messages of the input check and the post-calculation check
// (page 115) and of the combustion-air check of an installation room (page 117) as a list
// with status pictures, errors above warnings, each group switched on or off; choosing a
// line explains it and opens the input page of the field it concerns.
#pragma once

#include "model/value_records.h"
#include "platform/rtl/stringlist.h"

#include <cstdint>
#include <string_view>

namespace ofenix {

class TzqForm;

// Columns 10 to 18 of the chosen line: page, element numbers 1 to 3, the identity of the
// marked value record, the shown value, the class, the explanation message and the
// fallback text.
struct TPruefZeilenWerte {
    TString Seite{'S'};
    TString Nr1{'S'};
    TString Nr2{'S'};
    TString Nr3{'S'};
    TString Wert{'S'};
    TString Gezeigt{'S'};
    TString Klasse{'S'};
    TString Erklaerung{'S'};
    TString Ersatz{'S'};
};
extern TPruefZeilenWerte PruefZeile;

// The width in columns of a page whose list field stands at column `listenSpalte` and shows
// `zeilen` (list lines of the selection-list form): wide enough for every line whole, as
// the list lays out its picture and three text columns, but not wider than the screen.
std::int32_t f_ListenSeitenSpalten(TzqForm* form, std::int32_t listenSpalte, const rtl::TStringList& zeilen);

void P_PruefSeiteFehler(TzqForm* form);
void P_PruefSeiteErgebnis(TzqForm* form);
void P_PruefSeiteStarten(TzqForm* form, int Art, int X);
void P_PruefSeiteAufbauen(TzqForm* form, std::int32_t& Zeile, std::int32_t Einzug);

// Refills the list of the page shown from the check messages; nothing when the page is not
// built.
void P_PruefErgebnisseAnzeigen();
// The list lines as the two switches let them through, errors first.
void P_PruefListeFuellen();
// Appends a line of the page's own to the list being filled.
void P_PruefListeZeile(int Code, std::string_view Bildschluessel, std::string_view Titel,
                       std::string_view Text, int ErklaerungNr, std::string_view Ersatztext);

void P_PruefFilterFehler();
void P_PruefFilterWarnungen();
void P_PruefZeileGewaehlt();
void P_PruefHilfe();

// Registers the builders of pages 115 and 117.
void P_PruefSeitenRegistrieren();

} // namespace ofenix
