// The address file "zazez.mbf" (records by number from 0, deleted ones keep their place)
// and the hand-over file "Dat4705.dat" (exactly one record). Every change rewrites the
// file through the safe write, so a failed write leaves the old file as it was.
#pragma once

#include "tools/zazez/core/address_record.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zazez {

inline constexpr const char* AdressDateiName = "zazez.mbf";
inline constexpr const char* UebergabeDateiName = "Dat4705.dat";

// A file that cannot be read or written, or a record number it does not hold. The
// message is German text in code page 1252.
class EDateiFehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Every whole record in file order, deleted ones included. A missing file holds none;
// bytes after the last whole record are ignored.
std::vector<TZazezAdresse> AdressenLesen(const std::string& datei);
TZazezAdresse AdresseLesen(const std::string& datei, int nr);
// Overwrites record nr, which must exist.
void AdresseErsetzen(const std::string& datei, int nr, const TZazezAdresse& adresse);
// Writes a new record behind the last whole one (the file is created when missing) and
// returns its number.
int AdresseAnhaengen(const std::string& datei, const TZazezAdresse& adresse);

// The hand-over file is made anew with the one record.
void UebergabeSchreiben(const std::string& datei, const TZazezAdresse& adresse);

} // namespace zazez
