// The number and date format in force, as the Windows locale settings give it.
// Defaults are German Windows; the machine settings (platform/win) replace them at start,
// tests set them explicitly.
#pragma once

#include <string>

namespace rtl {

struct TFormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    char DateSeparator = '.';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "dd.mm.yyyy";
    std::string LongDateFormat = "dddd, d. mmmm yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
};

// The one instance every conversion reads.
TFormatSettings& FormatSettings();

// Restores the German defaults.
void ResetFormatSettings();

} // namespace rtl
