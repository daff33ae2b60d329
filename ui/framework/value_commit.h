// Reading a value record into a field and a field's edited value back into its record by
// the field's kind, recognising a change, the limits, and the fixed order of the reactions
// to a committed change.
#pragma once

#include "ui/framework/value_ref.h"

#include <cstdint>
#include <string>

namespace ofenix {

class TMV;
class TzqMultiEditItem;

// One remembered value.
struct TUrwert {
    double Wert = 0;
    std::int32_t Zahl = 0;
    std::string Text;
};
// The old and the new value of the last read field; the change callbacks compare them.
extern TUrwert AlterWert;
extern TUrwert NeuerWert;

// True except while a change callback runs; a callback clears it to keep the page as it is.
extern bool NeuAufbauErlaubt;
// True while the reaction to a value chosen from a list runs.
extern bool ListenUebernahme;
// The last commit changed its record.
extern bool LetzteUebernahmeGeaendert;

// A record as a field of the kind shows it.
struct TGelesenerWert {
    double Zahl = 0;
    std::string Text;
    std::uint8_t Gruppe = 0;
    std::int32_t Einheit = 1;
    std::string Zeichen;
    std::int32_t Zustand = 0;
};
// A null record, or one of another type than the kind reads, gives the defaults.
void P_WertLesen(const TWertRef& daten, char art, TGelesenerWert& wert);

// Reads the field's value into its record by kind; `geaendert` tells whether the record
// changed. With an entry the value is the chosen list entry's.
void P_FeldWertLesen(TMV& feld, bool& geaendert, TzqMultiEditItem* eintrag);
// The reaction to a committed change: the project is changed, a session copy is due, the
// change callback runs, the page is rebuilt unless forbidden, the menus are refreshed.
void P_FeldGeaendert(TMV& feld, bool neuAufbau);
// Commits the current field of the current window.
void P_FeldUebernehmen(bool neuAufbau);

// Checks a committed value: a number below `Min` or above `Max` is reported and set to the
// limit (false then); a value outside the recommended range gives the drop button its
// warning look.
bool f_FeldGrenzenPruefen(TMV* feld);
// Only the warning look of the field's value against its recommended band: entering a field
// must not check or change a value the user has not committed yet.
void P_FeldGrenzenZeigen(TMV* feld);

// The project address (1..4) one of whose 20 lines the current field is bound to, -1 when
// none; the second asks only the first five lines.
int f_AktuelleAdresse();
int f_AktuelleAdresseKopf();

} // namespace ofenix
