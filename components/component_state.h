// The module state of the component models: the flags, switches and working tables that
// live for the whole run, with their start values. P_KomponentenZustandZuruecksetzen
// restores those start values (program start, and between tests).
#pragma once

#include "components/soot_fire_inputs.h"
#include "components/steel_chimney_class.h"
#include "components/wall_layer_table.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"
#include "platform/rtl/stringlist.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ofenix {

// Wall-layer table of the result detail page.
extern TSchichtT SchichtTabelle;

// Installation-room record and room that a navigation from the combustion-air result page
// preset for the current-room queries; -1 none.
extern int LvbSatzVorgabe;
extern int RaumNrVorgabe;

// Display of the air network on pages 120 and 132: 1 or 2 (1 at start); action 27
// switches it.
extern std::int32_t LvbNetzAnzeige;
// The combustion-air result tables of the installation rooms: per installation room a
// (1..30), kind j (0 the overview, 1 and 2 the balances of check 1 and 2) and room group k
// (1..10); an empty list outside those ranges. The output writes them, the result page of a
// room shows them, the printout prints them; emptied at program start and end.
rtl::TStringList& f_LvbErgebnisListe(int a, int j, int k);
void P_LvbErgebnisListenLeeren();

// A change altered the topology of the concept; the concept page consumes it.
extern std::uint8_t KonzeptGeaendert;
// Junction-kind switch of the junction page: 2 when junction 1 is a fitting of the 5x
// family; kind "C", state 0, value 1 at start.
extern TCheckWert KnotenArtSchalter;
// The result block whose system curve the fan diagram draws; -1 none.
extern std::int32_t KennlinienSystem;

// Section messages of the designation per section index: message and second message.
struct TAbsMeldung {
    std::int32_t Nr = 0;
    std::int32_t Nr2 = 0;
};
extern rtl::Array<TAbsMeldung, 0, 95> AbsBezeichnungMeldung;
// Working selection value of the designations: kind 'A', state 0, number -1, no text.
extern TAuswahl BezeichnungsAuswahl;

// Special input mode (0 at start; nothing sets another value) and the classification
// input switch of the manufacturer edition (on at start and for a new project; off after
// a calculation and after a project is read).
extern std::int32_t SonderEingabeModus;
extern bool KlassEingabeAktiv;

// Soot-fire model: input layers (0 the flue-gas side), nodes, parameters and results.
extern rtl::Array<TRubLayer, 0, 6> RubEingabeSchichten;
extern std::int32_t RubEingabeAnzahl;
extern std::vector<TRubLayer> RubKnoten; // 0 flue gas, 1..n slices, n + 1 ambient
extern std::int32_t RubKnotenAnzahl;
extern TRubParameter RubParameter;
extern rtl::Array<std::int32_t, 1, 3> RubErgebnis; // per run: 0 not calculated, 1 passed, -1 not
extern bool RubEingabeUngueltig;
extern std::int32_t RubSchrittZaehler;
extern bool RubLaeuft; // still below the step limit; true at start
// Result tables: 0 temperatures, 1 material values.
extern rtl::Array<rtl::TStringList, 0, 1> RubErgebnisTabellen;
// The position shown on the curve page (code 1 at start) and the table shown on the table
// page (code 10 at start; the table index is code mod 10).
extern TAuswahl RubPositionAuswahl;
extern TAuswahl RubTabellenAuswahl;
// The node whose curve the temperature diagram draws.
extern std::int32_t RubDiagrammKnoten;

// EN 13084-7 classification: the wall model and the result texts.
extern TModell TBQModellDaten;
extern double TBQTemperatur; // K, undefined when none
extern std::string TBQTemperaturText;
extern std::string TBQKlassenText;
extern std::string TBQDruckText;
extern std::string TBQKondensatText;
extern std::string TBQChemieText;
extern std::string TBQWerkstoffText;
extern std::string TBQRussbrandText;
extern std::string TBQRussbrandTemperaturText;
extern std::string TBQBezeichnung;

void P_KomponentenZustandZuruecksetzen();

} // namespace ofenix
