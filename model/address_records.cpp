/*
 * Tests whether an address is filled; blank lines do not count, nor does a phone number alone.
 */
#include "model/address_records.h"

#include "platform/rtl/strings.h"

namespace ofenix {

bool f_AdresseVorhanden(const TAdresse& adresse) {
    for (int i = 1; i <= 5; ++i)
        if (!rtl::Trim(adresse.Item[i].Text).empty()) return true;
    return false;
}

} // namespace ofenix
