// The calculation result page (118, and 119 with the detail tables): the chosen result
// kind with its verdict, the two operating-mode fields and the kind's result tables, or the
// prompt to run the check when the results are not current; and the further results of the
// result-kind list (chimney fan, flow noise, wall layers, connection pressures, actual values
// of the heat generators, convergence) laid out by the detail page.
#pragma once

#include "model/value_records.h"

#include <cstdint>

namespace ofenix {

class TzqForm;

// Load stage shown by the connection-pressure and actual-value entries: 2 nominal load,
// 1 smallest output.
extern TAuswahl ErgebnisLaststufe;
// The further-actions field of the result page and the columns of its chosen entry.
extern TAuswahl ErgebnisAktionAuswahl;
extern TRealWert ErgebnisAktionCode;
extern TString ErgebnisAktionArgument;
extern TRealWert ErgebnisAktionSeite;
extern TRealWert ErgebnisAktionElement;

void P_SeiteBerechnung(TzqForm* form, int Details);
void P_SeiteErgebnisOhneDetails(TzqForm* form);
void P_SeiteErgebnisMitDetails(TzqForm* form);
// Entry code 900 to 990 (the result-page selection minus 1000); Details 0 short, 1 detailed.
void P_SeiteErgebnisDetails(TzqForm* form, std::int32_t& Zeile, std::int32_t Spalte, int Code, int Details);

// Registers the builders of pages 118 and 119 and the further-actions entry the result
// page's callback reads.
void P_ErgebnisSeitenRegistrieren();

} // namespace ofenix
