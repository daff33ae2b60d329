// The flue-gas pages of a heat generator: the flue-gas values per load stage with their
// display switches, the pressure sign and the result lines (page 60), the firebox opening of an
// open fireplace in their place, the output of a steam boiler from its steam data (page 61),
// and the combustion air and condensate (page 67).
//
// Stage 2 (nominal output) always stands in the field column, stage 1 (smallest output, only
// when the record has one) in the second column on the same rows. Every page works on the
// record `AktWerzNr`, which its builder sets first; every change reaction ends by discarding
// the results the change makes invalid.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

class TzqForm;

// Column, result partner stage, caption and position code of load stage s of record n: stage
// 2 in the field column, captioned "nominal load" with a smallest-output stage (its unit then
// shown by stage 1) and "operating values" without; stage 1 in the second column without
// caption.
void P_LaststufeSpalte(int n, int s, std::int32_t feldSpalte, std::int32_t zweiteSpalte, std::int32_t& spalte,
                       int& partner, std::string& bezeichnung, std::string& posCode);

// Builds the load stages of record n side by side: stage 2 first, then stage 1 when the record
// has it, each from the same row in its column, with its partner stage, caption and position
// code; the row ends below the lowest stage.
using TStufenAufbau =
    std::function<void(int s, int partner, std::int32_t spalte, const std::string& bezeichnung,
                       const std::string& posCode, std::int32_t& zeile)>;
void P_LaststufenAufbauen(int n, std::int32_t& zeile, std::int32_t feldSpalte, std::int32_t zweiteSpalte,
                          const TStufenAufbau& aufbau);

// ---- change and button reactions ------------------------------------------------------------

// `QN` changed: with the heat input as the entered value, `QF` follows `QN` / `Eta` of every
// stage with an efficiency above 0.
void P_WerzLeistungGeaendert();
// The output or the heat input shown or hidden (`xDispQN`, `xDispQF` between 1 and 2).
void P_WerzQNAnzeigeUmschalten();
void P_WerzQFAnzeigeUmschalten();
// `PWX` changed: the signed pressures, the balanced pressure values, the curves and the
// classification follow.
void P_WerzDruckBetragGeaendert();

// ---- pages ----------------------------------------------------------------------------------

void P_WerzAbgasSeite(TzqForm* form);
void P_WerzDampfSeite(TzqForm* form);
void P_WerzVerbrennungsluftSeite(TzqForm* form);

// The body of page 60 for record n, and its open-fireplace variant.
void P_WerzAbgasWerteFelder(TzqForm* form, int n);
void P_OffenerKaminFelder(TzqForm* form, int n);
// The rows of stage s from CO2 (or relative humidity) to the pressure and the result lines.
void P_WerzStufenWerte(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool mechanischerZug,
                       int partner, int s, int n, const std::string& posCode);
// The wet, dry and steam mass flows of stage s (kind 100), recomputed at every build.
void P_WerzMassenstromZeilen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int partner, int s,
                             int n, const std::string& posCode);

// Registers the builders of pages 60, 61 and 67.
void P_WerzAbgasSeitenRegistrieren();

} // namespace ofenix
