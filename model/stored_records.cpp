/*
 * Forwards four record types to the shared f_Daten and f_AusDaten, so that callers store and read
 * each one whole through a named pair; a reader's result tells whether the record was really
 * replaced.
 */
#include "model/stored_records.h"

namespace ofenix {

std::string f_AdresseDaten(const TAdresse& r) { return f_Daten(r); }
bool P_AdresseAusDaten(TAdresse& r, std::string_view daten) { return f_AusDaten(r, daten); }

std::string f_RuBEDaten(const TRuBE& r) { return f_Daten(r); }
bool P_RuBEAusDaten(TRuBE& r, std::string_view daten) { return f_AusDaten(r, daten); }

std::string f_TempWerzDaten(const TTempWerz& r) { return f_Daten(r); }
bool P_TempWerzAusDaten(TTempWerz& r, std::string_view daten) { return f_AusDaten(r, daten); }

std::string f_TempAKManDaten(const TTempAKMan& r) { return f_Daten(r); }
bool P_TempAKManAusDaten(TTempAKMan& r, std::string_view daten) { return f_AusDaten(r, daten); }

} // namespace ofenix
