// The pages of the steel-chimney module: the main page with the chimney's layers and the
// soot-fire curve (133), the soot-fire parameters (134 and 135), the soot-fire result (136),
// the temperature curve of a layer face (137), the result tables (138) and the EN 13084-7
// classification (139).
#pragma once

#include <cstdint>

namespace ofenix {

class TzqForm;

void P_SeiteTBQ(TzqForm* form);
void P_SeiteRussbrandParameter(TzqForm* form);
void P_SeiteRussbrandErgebnis(TzqForm* form);
void P_SeiteRussbrandVerlauf(TzqForm* form);
void P_SeiteRussbrandTabelle(TzqForm* form);
void P_SeiteTBQKlassifizierung(TzqForm* form);

// The fields of the soot-fire curve (main page and parameter page); sets the critical
// temperature to 353 K, which has no field.
void P_RussbrandParameterFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte);
// The boundary conditions of the parameter page.
void P_RussbrandRandbedingungFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte);

// Button and change callbacks.
void P_TBQRussbrandRechnen();
void P_TBQKlassifizierungZeigen();
void P_TBQStandardwerteSeite();
void P_TBQEingabeGeaendert();

// Registers the builders of pages 133 to 139.
void P_StahlschornsteinSeitenRegistrieren();

} // namespace ofenix
