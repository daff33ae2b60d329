// Dates and times as TDateTime (days since 1899-12-30, the fraction the time of day),
// with the Delphi runtime's conversions and formats. Valid years are 1 to 9999. Before
// 1899-12-30 the value is negative and its fraction still counts forward from midnight
// (-1.25 is 1899-12-29 06:00).
#pragma once

#include "platform/rtl/types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

bool IsLeapYear(int year);
// 0 for a month outside 1..12.
int DaysInMonth(int year, int month);

bool TryEncodeDate(int year, int month, int day, TDateTime& date);
TDateTime EncodeDate(int year, int month, int day); // EConvertError when invalid
// A value outside the valid years (or NaN) decodes as 0, 0, 0.
void DecodeDate(TDateTime date, int& year, int& month, int& day);
TDateTime EncodeTime(int hour, int min, int sec, int msec); // EConvertError when invalid
// The time of day rounded to the millisecond; a time that rounds up to midnight belongs
// to the next day, so it decodes as 0:00 here and DecodeDate gives that next day.
void DecodeTime(TDateTime time, int& hour, int& min, int& sec, int& msec);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime date);

// Local time of the machine.
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Adds days; adds months keeping the time and cutting the day to the month's length
// (31 January + 1 month = 28 or 29 February).
TDateTime IncDay(TDateTime date, int days = 1);
TDateTime IncMonth(TDateTime date, int months = 1);

// With FormatSettings(): short date format; long time format; both ("c", the time left
// out at midnight).
std::string DateToStr(TDateTime date);
std::string TimeToStr(TDateTime time);
std::string DateTimeToStr(TDateTime dateTime);

// Reads a date as day, month and year in the order of the short date format, separated
// by the date separator; blanks around the parts are allowed. Two numbers give a date
// of the current year. A year of one or two digits falls into the window of
// TwoDigitYearCenturyWindow years before the current year (0: the current century).
bool TryStrToDate(std::string_view s, TDateTime& date);
TDateTime StrToDate(std::string_view s); // EConvertError

// Specifiers (any letter case): c d dd ddd dddd ddddd dddddd m mm mmm mmmm (minutes
// right after an hour) yy yyyy h hh n nn s ss z zzz t tt am/pm a/p ampm, "/" the date
// separator, ":" the time separator, text in '' or "" as it stands; other characters are
// copied.
std::string FormatDateTime(std::string_view format, TDateTime dateTime);

// The packed DOS date and time of the file system: bits 25-31 year - 1980, 21-24 month,
// 16-20 day, 11-15 hour, 5-10 minute, 0-4 seconds / 2.
TDateTime FileDateToDateTime(std::int32_t fileDate); // EConvertError when invalid
// 0 for a date outside 1980..2107.
std::int32_t DateTimeToFileDate(TDateTime dateTime);

// Seconds since 1970-01-01 00:00, without time zone conversion.
std::int64_t DateTimeToUnix(TDateTime dateTime);
TDateTime UnixToDateTime(std::int64_t seconds);

} // namespace rtl
