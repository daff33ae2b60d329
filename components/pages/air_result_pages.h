// The combustion-air result pages of the installation room chosen in `LvbAuswahl`: page 131
// with the rows of the result (the overview and one row per judged room group), the chosen
// row's result table, remarks and where-to-find list; page 132 with the rooms of the
// installation room, their volumes, outputs, connections or openings and the weighted air
// of the chosen row.
#pragma once

#include "model/value_records.h"
#include "platform/rtl/array.h"

#include <cstdint>
#include <string>

namespace ofenix {

class TzqForm;

// The chosen row: 99 the overview, 100 + g open-connection group g, 200 + g door group g.
extern TAuswahl LvbErgebnisZeile;
// The row numbers in list order; 0 after the last.
extern rtl::Array<std::int32_t, 1, 20> LvbErgebnisZeilen;
// The where-to-find field and the columns of its chosen line: action, page, installation
// room, room, value and the identity of the field to focus.
extern TAuswahl LvbWoFindeAuswahl;
extern TRealWert LvbWoFindeAktion;
extern TRealWert LvbWoFindeSeite;
extern TRealWert LvbWoFindeLvb;
extern TRealWert LvbWoFindeRaum;
extern TRealWert LvbWoFindeWert;
extern TString LvbWoFindeFeld;

void P_LvbErgebnisListeFuellen();
void P_SeiteLvbErgebnis(TzqForm* form);
void P_SeiteLvbVerbund(TzqForm* form);
// The where-to-find lines of list 1 or 2 for the installation room shown.
void P_LvbWoFindeListe(int liste);
void P_LvbWoFindeListe1();
void P_LvbWoFindeListe2();
// One where-to-find line; the field is the identity of the value record to focus.
void P_WoFindeZeile(int aktion, int seite, const void* feld, std::int64_t meldung, int raum, int wert,
                    int aufstellraum);
void P_LvbErgebnisZeileGewaehlt();
void P_LvbBemerkungenTeil1Zeigen();
void P_LvbBemerkungenTeil2Zeigen();
void P_LvbNeuBerechnenKlick();

// Registers the builders of pages 131 and 132.
void P_LvbErgebnisSeitenRegistrieren();

} // namespace ofenix
