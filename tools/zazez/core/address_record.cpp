/*
 * Converts an address to and from its 217-byte record, both ways driven by the AdressFelder table,
 * and sets and tests the deletion mark, which takes the place of the first name.
 */
#include "tools/zazez/core/address_record.h"

#include "platform/rtl/binrec.h"

#include <stdexcept>

namespace zazez {

std::string AdresseKodieren(const TZazezAdresse& adresse) {
    std::string record(AdressSatzGroesse, '\0');
    for (const AdressFeld& f : AdressFelder)
        rtl::WriteShortString(record, f.offset, FeldLaenge, adresse.*f.member);
    return record;
}

TZazezAdresse AdresseDekodieren(std::string_view record, std::size_t offset) {
    // Checked first, since substr would quietly return a shorter piece when the record ends early.
    if (!rtl::FitsAt(record.size(), offset, AdressSatzGroesse))
        throw std::out_of_range("zazez: short address record");
    const std::string_view satz = record.substr(offset, AdressSatzGroesse);
    TZazezAdresse adresse;
    for (const AdressFeld& f : AdressFelder)
        rtl::ReadShortString(satz, f.offset, FeldLaenge, adresse.*f.member);
    return adresse;
}

bool IstGeloescht(const TZazezAdresse& adresse) {
    return adresse.Vorname == GeloeschtMarke;
}

// Works on a copy, so the caller's address keeps its first name.
TZazezAdresse AlsGeloescht(TZazezAdresse adresse) {
    adresse.Vorname = std::string(GeloeschtMarke);
    return adresse;
}

} // namespace zazez
