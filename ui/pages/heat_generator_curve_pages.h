// The remaining detail pages of a heat generator: the pressure values and characteristic
// curves with their diagram (page 63), the outlet and air-connection cross-sections (page
// 65) with the fitting at the outlet (page 66), the back-flow preventer with its fan
// characteristic (pages 68 and 69) and the flue-gas heat exchanger behind the appliance (page
// 70); their change reactions and the take-over targets of the accessories' product fields.
//
// Every page works on the record `AktWerzNr`, which its builder sets first; every change
// reaction ends by discarding the results the change makes invalid.
#pragma once

#include "model/diagram_record.h"
#include "model/value_records.h"
#include "platform/rtl/array.h"
#include "ui/framework/value_ref.h"

#include <array>
#include <cstdint>
#include <string>

namespace ofenix {

class TzqForm;

// Values of the pages that live for the whole run: the check of the pressure automatic, the
// pressure magnitudes of stage 1 and 2 shown on page 63 and the diagram range of page 69
// (m³/h).
extern TCheckWert WerzDruckAutomatik;
extern rtl::Array<TRealWert, 1, 2> WerzDruckBetragAnzeige;
extern TRealWert RSSDiagrammBereich;

// Catalogue columns of the heat exchanger's and the back-flow preventer's product fields, in
// column order, into `WTE`[n] and `RSSE`[n].
using TWTZiele = std::array<TWertRef, 12>;
using TRSSZiele = std::array<TWertRef, 8>;
void P_WTUebernahmeZiele(int n, TWTZiele& ziele);
void P_RSSUebernahmeZiele(int n, TRSSZiele& ziele);

// The class filter of the heat exchangers that fit the kind of record n: by the tens of its
// kind, "Ö1" oil and "G1" gas condensing, "Ö0" oil and "G0" gas, "F" solid fuel, else "X".
std::string P_WTTypFilter(int n);

// ---- change reactions -----------------------------------------------------------------------

// The pressure values follow the catalogue or the automatic (flag 1 of `PW`) or are entered.
void P_WerzDruckAutomatikSchalten();
// An outlet dimension changed: the air connection never exceeds the outlet unless it is
// separate; a changed outlet clears the section dimensions the classification set.
void P_WerzStutzenGeaendert();
// An air-connection dimension changed: the outlet is widened to it unless it is separate.
void P_WerzLuftStutzenGeaendert();
void P_RSSHerstellerGeaendert();
void P_RSSTypGeaendert();
void P_WTHerstellerGeaendert();
void P_WTTypGeaendert();

// ---- builders -------------------------------------------------------------------------------

// The pressure block of page 63: the automatic check and, per stage, fan or engine pressure,
// total pressure and the magnitude, stage 2 at column c1 and stage 1 at c2.
void P_WerzDruckFelder(TzqForm* form, std::int32_t& zeile, std::int32_t c1, int n, std::int32_t c2);
// The diagrams of curve set M (1 or 2) of record n.
void P_WerzDruckDiagramm(TDiagRec& diagramm, int n, int M);
void P_WerzTemperaturDiagramm(TDiagRec& diagramm, int n, int M);
void P_RSSDiagramm(TDiagRec& diagramm, int n);

void P_WerzKennlinienSeite(TzqForm* form);
void P_WerzStutzenSeite(TzqForm* form);
void P_WerzUebergangSeite(TzqForm* form);
void P_WerzRSSSeite(TzqForm* form);
void P_RSSKennlinieSeite(TzqForm* form);
void P_WerzWTSeite(TzqForm* form);

// Registers the builders of pages 63, 65, 66, 68, 69 and 70.
void P_WerzZubehoerSeitenRegistrieren();

} // namespace ofenix
