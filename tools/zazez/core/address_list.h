// The address list: one fixed-width line per record that is not deleted, sorted by the
// whole line, and the text search over those lines.
#pragma once

#include "tools/zazez/core/address_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace zazez {

struct ListenZeile {
    std::string text;
    int nr = 0; // the record's number in the address file
};

// Last name, first name, street, post code, town, phone and fax filled with blanks and cut
// to 15, 15, 15, 6, 15, 15 and 15 characters, then the number right-aligned in 4.
std::string ListenZeileBilden(const TZazezAdresse& adresse, int nr);

// The lines of every record that is not deleted, numbered by file position and sorted by
// code point (code page 1252, letter case ignored). The window's sorted list box puts them
// into the locale's order.
std::vector<ListenZeile> ListeBilden(const std::vector<TZazezAdresse>& adressen);

// The search ignores the case of a to z only, as the search text and the lines are
// upper-cased by ASCII rules. An empty search text matches nothing.
bool ZeileEnthaelt(std::string_view zeile, std::string_view suchtext);
// The last line that contains the search text, -1 when none does.
int LetzterTreffer(const std::vector<std::string>& zeilen, std::string_view suchtext);

} // namespace zazez
