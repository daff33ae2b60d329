// The number and date format in force, as the Windows locale settings give it.
// Defaults are German Windows; the machine settings (platform/win) replace them at start,
// tests set them explicitly. Texts are code page 1252 bytes.
#pragma once

#include <array>
#include <string>

namespace rtl {

struct TFormatSettings {
    // The locale whose order locale-aware comparisons follow (a BCP 47 name).
    std::string LocaleName = "de-DE";
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    char DateSeparator = '.';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "dd.mm.yyyy";
    std::string LongDateFormat = "dddd, d. mmmm yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    // German Windows shows no AM/PM designators.
    std::string TimeAMString;
    std::string TimePMString;
    // Currency: "1.234,56 €" and "-1.234,56 €" (0x80 is the euro sign in 1252).
    std::string CurrencyString = "\x80";
    int CurrencyFormat = 3;
    int NegCurrFormat = 8;
    int CurrencyDecimals = 2;
    // Two-digit years fall into the window of this many years before the current year;
    // 0 puts them into the current century.
    int TwoDigitYearCenturyWindow = 50;
    std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                                "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    std::array<std::string, 12> LongMonthNames{"Januar", "Februar", "M\xE4rz",   "April",
                                               "Mai",    "Juni",    "Juli",      "August",
                                               "September", "Oktober", "November", "Dezember"};
    // Index 0 is Sunday, as DayOfWeek counts.
    std::array<std::string, 7> ShortDayNames{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    std::array<std::string, 7> LongDayNames{"Sonntag",  "Montag",  "Dienstag", "Mittwoch",
                                            "Donnerstag", "Freitag", "Samstag"};
};

// The one instance every conversion reads.
TFormatSettings& FormatSettings();

// Restores the German defaults.
void ResetFormatSettings();

} // namespace rtl
