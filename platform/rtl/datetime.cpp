/*
 * Encodes, decodes, formats and parses dates held as a double: the whole part counts days from
 * 1899-12-30, the size of the fraction is the time of day. Calendar work goes through
 * DaysFromCivil and CivilFromDays, and Split turns a double into a checked day and millisecond
 * pair for decoding and formatting. Below zero the fraction still counts forward from its day, so
 * day arithmetic detours through ToLinear and FromLinear. Formatting and parsing follow the shared
 * FormatSettings, so their results change with it. The Try functions report bad input by false,
 * their plain counterparts throw EConvertError.
 */
#include "platform/rtl/datetime.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/sysutils.h"

#include <cmath>
#include <ctime>

namespace rtl {

namespace {

// 24 * 60 * 60 * 1000. Times are rounded to whole milliseconds throughout, which hides the error
// of the binary fraction.
constexpr std::int64_t kMsPerDay = 86400000;
constexpr std::int64_t kFirstDay = -693593; // 0001-01-01
constexpr std::int64_t kLastDay = 2958465;  // 9999-12-31
constexpr std::int64_t kUnixEpoch = 25569;  // 1970-01-01

// Days since 1899-12-30 of a proleptic Gregorian date (any year, no range check).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so the leap day falls at the end and does not shift the months
    // after it. January and February belong to the year before.
    y -= m <= 2;
    // Subtracting 399 first makes the division round down for negative years, which keeps yoe
    // within 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Five months from March take 31 + 30 + 31 + 30 + 31 = 153 days, and the formula spreads them
    // in integers. For 1 January the month index is 10, giving 1532 / 5 = 306 days since 1 March.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years; 719468 moves the origin from 0000-03-01 to
    // 1970-01-01. For 1970-01-01 era is 4 and doe 135080, so 584388 + 135080 - 719468 leaves 0,
    // and the result is 25569.
    return era * 146097 + doe - 719468 + kUnixEpoch;
}

// Inverse of DaysFromCivil, by the same 400-year eras and March-based years. Day 25569 gives z =
// 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, which is day 1 of month 1; the year is
// 369 + 1600 + 1 = 1970.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    const std::int64_t z = days - kUnixEpoch + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out the leap days passed so far, so that dividing by 365 does not run
    // into the next year near the end of a long cycle.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the year before, so they get the 1 back.
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// A TDateTime split into day number and milliseconds of the day.
struct Stamp {
    // The other fields may be used only when this is set.
    bool valid = false;
    std::int64_t day = 0;
    std::int64_t ms = 0;
};

// Truncation goes toward zero and the fraction is taken by size, so -1.25 is day -1 at 06:00, not
// day -2 at 18:00.
Stamp Split(TDateTime dt) {
    Stamp s;
    if (!std::isfinite(dt)) return s;
    const double t = std::trunc(dt);
    // Compared as double before the cast, because converting a double outside the int64 range is
    // undefined.
    if (t < static_cast<double>(kFirstDay) || t > static_cast<double>(kLastDay)) return s;
    s.day = static_cast<std::int64_t>(t);
    s.ms = static_cast<std::int64_t>(std::nearbyint(std::fabs(dt - t) * static_cast<double>(kMsPerDay)));
    if (s.ms >= kMsPerDay) {
        // Rounded up to midnight: the start of the next day, not 24:00.
        s.ms = 0;
        ++s.day;
    }
    // Checked again because rounding on the last day can carry to the first day of year 10000.
    s.valid = s.day <= kLastDay;
    return s;
}

// The value on a straight time line (the fraction of a negative value counts forward
// from its day) and back.
double ToLinear(TDateTime dt) {
    // -1.25 is day -1 plus a quarter, which is -0.75 on the line; from there whole days can be
    // added without disturbing the time.
    if (dt >= 0) return dt;
    const double t = std::trunc(dt);
    return t + std::fabs(dt - t);
}

// Undoes ToLinear: -0.75 has floor -1 and 0.25 left over, and subtracting that gives -1.25 again.
TDateTime FromLinear(double x) {
    if (x >= 0) return x;
    const double d = std::floor(x);
    return d - (x - d);
}

// 24:00 and second 60 are refused, so the result stays below 1. 06:00 is 21600000 ms, or 0.25. On
// failure time is left alone.
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& time) {
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
        return false;
    time = static_cast<double>(((hour * 60LL + min) * 60 + sec) * 1000 + msec) / static_cast<double>(kMsPerDay);
    return true;
}

} // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The 0 makes any day number of such a month fail a check against it, and the return keeps
    // month - 1 inside the array.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The month is tested before the day, whose limit depends on it: 29 February passes for 2000 but
// not for 1900. Midnight of 1900-01-01 comes out as 2.
bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    date = static_cast<double>(DaysFromCivil(year, month, day));
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime d;
    if (!TryEncodeDate(year, month, day, d)) throw EConvertError(ErrorText(RtlError::InvalidDateEncode));
    return d;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) {
    const Stamp s = Split(date);
    if (!s.valid) {
        // Zeros are no valid date, so a caller can tell an unusable value by month 0.
        year = month = day = 0;
        return;
    }
    CivilFromDays(s.day, year, month, day);
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
    TDateTime t;
    if (!TryEncodeTime(hour, min, sec, msec, t)) throw EConvertError(ErrorText(RtlError::InvalidTimeEncode));
    return t;
}

void DecodeTime(TDateTime time, int& hour, int& min, int& sec, int& msec) {
    // Only the fraction matters, so the day range does not limit the time.
    std::int64_t ms = 0;
    if (std::isfinite(time)) {
        ms = static_cast<std::int64_t>(std::nearbyint(std::fabs(time - std::trunc(time)) * static_cast<double>(kMsPerDay)));
        // A fraction that rounds up to a full day reads as 00:00. Split moves the date on in the
        // same case, so DecodeDate and DecodeTime agree on the value.
        if (ms >= kMsPerDay) ms = 0;
    }
    msec = static_cast<int>(ms % 1000);
    sec = static_cast<int>(ms / 1000 % 60);
    min = static_cast<int>(ms / 60000 % 60);
    hour = static_cast<int>(ms / 3600000);
}

// Gives 1 for Sunday to 7 for Saturday, 0 for a value outside the date range. The second + 7 in
// the formula corrects the negative remainder of days before 1899: day -8 gives -2, then 5, a
// Friday.
int DayOfWeek(TDateTime date) {
    const Stamp s = Split(date);
    if (!s.valid) return 0;
    // Day 0 (1899-12-30) was a Saturday.
    const std::int64_t k = ((s.day + 6) % 7 + 7) % 7; // 0 = Sunday
    return static_cast<int>(k) + 1;
}

TDateTime Now() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    const time_t secs = ts.tv_sec;
    localtime_r(&secs, &local);
    const double day = static_cast<double>(DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
    // A leap second reported as 60 is held at 59, so the time cannot reach the next day while the
    // date still shows the old one.
    const std::int64_t ms = ((local.tm_hour * 60LL + local.tm_min) * 60 + (local.tm_sec > 59 ? 59 : local.tm_sec)) * 1000 +
                            ts.tv_nsec / 1000000;
    return day + static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

TDateTime Date() { return std::trunc(Now()); }

// Date and Time each read the clock, so calls on either side of midnight do not belong together;
// take one Now and split it when both parts are needed.
TDateTime Time() {
    const TDateTime n = Now();
    return n - std::trunc(n);
}

// Adding to the raw double would break times when the sign changes: -1.25 + 2 is 0.75, 18:00,
// while the line gives -0.75 + 2 = 1.25, still 06:00.
TDateTime IncDay(TDateTime date, int days) { return FromLinear(ToLinear(date) + days); }

TDateTime IncMonth(TDateTime date, int months) {
    const double t = std::trunc(date);
    const double frac = std::fabs(date - t);
    if (!std::isfinite(t) || t < static_cast<double>(kFirstDay) || t > static_cast<double>(kLastDay))
        throw EConvertError(ErrorText(RtlError::InvalidDateEncode));
    int y, m, d;
    CivilFromDays(static_cast<std::int64_t>(t), y, m, d);
    // Months counted from year 0, so year borders need no special case. 2024-01-31 plus 1 month
    // gives 24289, which is year 2024 and month 2; the day is then cut to 29.
    const std::int64_t total = static_cast<std::int64_t>(y) * 12 + (m - 1) + months;
    // Rounds down for negative totals, so nm stays within 1..12 even for a year refused below.
    const std::int64_t ny = total >= 0 ? total / 12 : (total - 11) / 12;
    const int nm = static_cast<int>(total - ny * 12) + 1;
    if (ny < 1 || ny > 9999) throw EConvertError(ErrorText(RtlError::InvalidDateEncode));
    const int dim = DaysInMonth(static_cast<int>(ny), nm);
    const double nd = EncodeDate(static_cast<int>(ny), nm, d > dim ? dim : d);
    // The fraction must point away from zero for a negative day, or the time of day would be
    // mirrored.
    return nd >= 0 ? nd + frac : nd - frac;
}

// ---------------------------------------------------------------- formatting

namespace {

// One moment taken apart for formatting. All numbers are 0 when valid is false, and dow runs from
// 1 for Sunday; the name lookups test month and dow for that 0.
struct Parts {
    bool valid;
    int year, month, day, hour, min, sec, msec, dow;
};

// Date and time come from a single Split, so rounding to midnight moves both together.
Parts PartsOf(TDateTime dt) {
    Parts p{};
    const Stamp s = Split(dt);
    p.valid = s.valid;
    if (s.valid) {
        CivilFromDays(s.day, p.year, p.month, p.day);
        p.dow = static_cast<int>(((s.day + 6) % 7 + 7) % 7) + 1;
        p.msec = static_cast<int>(s.ms % 1000);
        p.sec = static_cast<int>(s.ms / 1000 % 60);
        p.min = static_cast<int>(s.ms / 60000 % 60);
        p.hour = static_cast<int>(s.ms / 3600000);
    }
    return p;
}

inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// word has to be in capitals, since only fmt is folded. i must not exceed the length of fmt, or
// the subtraction wraps.
bool MatchesText(std::string_view fmt, std::size_t i, std::string_view word) {
    if (fmt.size() - i < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (Upper(fmt[i + k]) != word[k]) return false;
    return true;
}

// True when an am/pm specifier follows position i (outside quoted text).
bool TwelveHourClockAhead(std::string_view fmt, std::size_t i) {
    // Only the text after the hour is searched, so a designator placed before the hour leaves it
    // on the 24-hour clock.
    char quote = 0;
    for (; i < fmt.size(); ++i) {
        const char c = fmt[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if ((c == 'a' || c == 'A') &&
                   (MatchesText(fmt, i, "AM/PM") || MatchesText(fmt, i, "A/P") || MatchesText(fmt, i, "AMPM"))) {
            return true;
        }
    }
    return false;
}

// Pads but does not cut: 7 at width 2 gives 07, while 123 stays 123.
void AppendNumber(std::string& out, int value, int width) {
    const std::string digits = std::to_string(value);
    for (int k = static_cast<int>(digits.size()); k < width; ++k) out.push_back('0');
    out += digits;
}

// Nested formats (c, ddddd, t ...) expand one level deep, so a format that names
// itself cannot recurse without end.
void AppendFormatted(std::string& out, std::string_view fmt, const Parts& p, int level) {
    // The caller's format is level 0 and the setting it names is level 1. A setting that names a
    // further format adds nothing for it.
    if (level >= 2) return;
    const TFormatSettings& fs = FormatSettings();
    char lastToken = ' ';
    std::size_t i = 0;
    const std::size_t n = fmt.size();
    while (i < n) {
        const char c = fmt[i];
        char token = Upper(c);
        if (token >= 'A' && token <= 'Z') {
            // M right after an hour means minutes: in "hh:mm" the colon does not touch lastToken.
            // It then becomes N, so a later mm is the month again.
            if (token == 'M' && lastToken == 'H') token = 'N';
            lastToken = token;
        }
        // Runs are compared by exact character, so "Mm" is two specifiers of length 1.
        std::size_t count = 1;
        while (i + count < n && fmt[i + count] == c) ++count;
        switch (token) {
        case 'Y':
            if (count <= 2) AppendNumber(out, p.year % 100, 2);
            else AppendNumber(out, p.year, 4);
            i += count;
            break;
        case 'M':
            if (count <= 2) AppendNumber(out, p.month, static_cast<int>(count));
            else if (p.month >= 1)
                out += count == 3 ? fs.ShortMonthNames[static_cast<std::size_t>(p.month - 1)]
                                  : fs.LongMonthNames[static_cast<std::size_t>(p.month - 1)];
            i += count;
            break;
        case 'D':
            if (count <= 2) AppendNumber(out, p.day, static_cast<int>(count));
            else if (count <= 4) {
                if (p.dow >= 1)
                    out += count == 3 ? fs.ShortDayNames[static_cast<std::size_t>(p.dow - 1)]
                                      : fs.LongDayNames[static_cast<std::size_t>(p.dow - 1)];
            } else if (count == 5) AppendFormatted(out, fs.ShortDateFormat, p, level + 1);
            else AppendFormatted(out, fs.LongDateFormat, p, level + 1);
            i += count;
            break;
        case 'H': {
            int h = p.hour;
            if (TwelveHourClockAhead(fmt, i)) {
                // Hour 0 shows as 12 and 13 as 1; 12 itself stays.
                if (h == 0) h = 12;
                else if (h > 12) h -= 12;
            }
            AppendNumber(out, h, count == 1 ? 1 : 2);
            i += count;
            break;
        }
        case 'N':
            AppendNumber(out, p.min, count == 1 ? 1 : 2);
            i += count;
            break;
        case 'S':
            AppendNumber(out, p.sec, count == 1 ? 1 : 2);
            i += count;
            break;
        case 'Z':
            // z and zz print 7 ms as 7, three or more print 007.
            AppendNumber(out, p.msec, count <= 2 ? 1 : 3);
            i += count;
            break;
        case 'T':
            AppendFormatted(out, count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, p, level + 1);
            i += count;
            break;
        case 'C':
            AppendFormatted(out, fs.ShortDateFormat, p, level + 1);
            // Milliseconds are not tested, so a time of 00:00:00.500 prints as the date alone.
            if (p.hour != 0 || p.min != 0 || p.sec != 0) {
                out.push_back(' ');
                AppendFormatted(out, fs.LongTimeFormat, p, level + 1);
            }
            i += count;
            break;
        case 'A':
            // The designator keeps the letter case written in the format.
            if (MatchesText(fmt, i, "AM/PM")) {
                // The second half starts 3 characters on, after "AM/", so "am/pm" at 15:00 prints
                // pm.
                out.append(fmt.substr(p.hour >= 12 ? i + 3 : i, 2));
                i += 5;
            } else if (MatchesText(fmt, i, "A/P")) {
                out.push_back(fmt[p.hour >= 12 ? i + 2 : i]);
                i += 3;
            } else if (MatchesText(fmt, i, "AMPM")) {
                // Here the text comes from the settings, not from the format.
                out += p.hour >= 12 ? fs.TimePMString : fs.TimeAMString;
                i += 4;
            } else {
                out.push_back(c);
                ++i;
            }
            break;
        case '/':
            if (fs.DateSeparator != 0) out.push_back(fs.DateSeparator);
            ++i;
            break;
        case ':':
            if (fs.TimeSeparator != 0) out.push_back(fs.TimeSeparator);
            ++i;
            break;
        case '\'':
        case '"': {
            // A missing closing quote makes the rest of the format literal. Two quotes in a row
            // enclose nothing and print nothing.
            const std::size_t end = fmt.find(c, i + 1);
            if (end == std::string_view::npos) {
                out.append(fmt.substr(i + 1));
                i = n;
            } else {
                out.append(fmt.substr(i + 1, end - i - 1));
                i = end + 1;
            }
            break;
        }
        default:
            out.push_back(c);
            ++i;
            break;
        }
    }
}

} // namespace

std::string FormatDateTime(std::string_view format, TDateTime dateTime) {
    std::string out;
    out.reserve(format.size() + 8);
    AppendFormatted(out, format, PartsOf(dateTime), 0);
    return out;
}

std::string DateToStr(TDateTime date) { return FormatDateTime(FormatSettings().ShortDateFormat, date); }
std::string TimeToStr(TDateTime time) { return FormatDateTime(FormatSettings().LongTimeFormat, time); }
// Through "c" the time is dropped at exactly midnight, so the text may hold a date only.
std::string DateTimeToStr(TDateTime dateTime) { return FormatDateTime("c", dateTime); }

// ---------------------------------------------------------------- reading dates

namespace {

void ScanBlanks(std::string_view s, std::size_t& pos) {
    while (pos < s.size() && s[pos] == ' ') ++pos;
}

// Up to four significant digits (leading zeros do not count); `length` is the number
// of characters read.
bool ScanNumber(std::string_view s, std::size_t& pos, int& number, int& length) {
    // Blanks are skipped even when no number follows, so pos can move on failure.
    ScanBlanks(s, pos);
    std::size_t i = pos;
    int v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && v < 1000) v = v * 10 + (s[i++] - '0');
    if (i == pos) return false;
    // Leading zeros do count in length, which lets TryStrToDate tell "24" from "0024". Reading
    // stops once the value has four digits: "20245" gives 2024 and leaves the 5.
    length = static_cast<int>(i - pos);
    number = v;
    pos = i;
    return true;
}

bool ScanChar(std::string_view s, std::size_t& pos, char c) {
    ScanBlanks(s, pos);
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

enum class DateOrder { MDY, DMY, YMD };

// The first d, m or y in the format decides: "dd.mm.yyyy" is DMY, "yyyy-mm-dd" is YMD. Quoted text
// is not skipped.
DateOrder OrderOf(std::string_view format) {
    for (char c : format) {
        switch (Upper(c)) {
        case 'D': return DateOrder::DMY;
        case 'M': return DateOrder::MDY;
        case 'Y': return DateOrder::YMD;
        default: break;
        }
    }
    return DateOrder::MDY;
}

} // namespace

// Reads two or three numbers in the order of ShortDateFormat. date is set only when the whole text
// was used and names a real day.
bool TryStrToDate(std::string_view s, TDateTime& date) {
    const TFormatSettings& fs = FormatSettings();
    const DateOrder order = OrderOf(fs.ShortDateFormat);
    std::size_t pos = 0;
    int n1, n2, n3, l1, l2, l3;
    if (!ScanNumber(s, pos, n1, l1) || !ScanChar(s, pos, fs.DateSeparator) || !ScanNumber(s, pos, n2, l2))
        return false;
    int y, m, d;
    // Read from the clock only when needed: dates are read in sort comparisons.
    auto currentYear = [] {
        int cy, cm, cd;
        DecodeDate(Now(), cy, cm, cd);
        return cy;
    };
    // A second separator demands a third number, so "31.12." fails while "31.12.24." passes.
    if (ScanChar(s, pos, fs.DateSeparator)) {
        if (!ScanNumber(s, pos, n3, l3)) return false;
        int yearLength;
        switch (order) {
        case DateOrder::MDY: y = n3; yearLength = l3; m = n1; d = n2; break;
        case DateOrder::DMY: y = n3; yearLength = l3; m = n2; d = n1; break;
        default: y = n1; yearLength = l1; m = n2; d = n3; break;
        }
        // A year of one or two digits is placed in the 100 years from base. With 2025 and a window
        // of 50, base is 1975: 80 becomes 1980, while 24 becomes 1924, lies below base and moves
        // to 2024. With window 0 the current century is taken.
        if (yearLength <= 2) {
            const int window = fs.TwoDigitYearCenturyWindow;
            const int base = currentYear() - window;
            y += base / 100 * 100;
            if (window > 0 && y < base) y += 100;
        }
    } else {
        y = currentYear();
        if (order == DateOrder::DMY) {
            d = n1;
            m = n2;
        } else {
            // A year-first order also reads two numbers as month and day.
            m = n1;
            d = n2;
        }
    }
    ScanChar(s, pos, fs.DateSeparator); // a closing separator is allowed
    ScanBlanks(s, pos);
    // Leftover text, such as a time after the date, makes the whole string invalid.
    if (pos != s.size()) return false;
    return TryEncodeDate(y, m, d, date);
}

TDateTime StrToDate(std::string_view s) {
    TDateTime d;
    if (!TryStrToDate(s, d)) throw EConvertError(ErrorText(RtlError::NotADate, s));
    return d;
}

// ---------------------------------------------------------------- file and Unix times

TDateTime FileDateToDateTime(std::int32_t fileDate) {
    // Unsigned, so the shifts bring in zeros when the top bit is set.
    const auto v = static_cast<std::uint32_t>(fileDate);
    const std::uint32_t date = v >> 16, time = v & 0xFFFF;
    TDateTime d, t;
    // Date word: 7 bits of years since 1980, 4 of month, 5 of day; time word: 5 bits of hour, 6 of
    // minute, 5 of seconds in pairs. 22639 is 44, 3, 15, or 2024-03-15. The bits can hold month 0
    // or second 62, which the encoders refuse.
    if (!TryEncodeDate(static_cast<int>((date >> 9) + 1980), static_cast<int>((date >> 5) & 15),
                       static_cast<int>(date & 31), d) ||
        !TryEncodeTime(static_cast<int>(time >> 11), static_cast<int>((time >> 5) & 63),
                       static_cast<int>((time & 31) * 2), 0, t))
        throw EConvertError(ErrorText(RtlError::InvalidFileDate, std::to_string(fileDate)));
    return d + t;
}

std::int32_t DateTimeToFileDate(TDateTime dateTime) {
    const Parts p = PartsOf(dateTime);
    // Seven bits reach 1980 + 127 = 2107. The 0 returned otherwise has month 0, so
    // FileDateToDateTime throws when given it back.
    if (!p.valid || p.year < 1980 || p.year > 2107) return 0;
    const std::uint32_t date = (static_cast<std::uint32_t>(p.year - 1980) << 9) |
                               (static_cast<std::uint32_t>(p.month) << 5) | static_cast<std::uint32_t>(p.day);
    // Odd seconds drop to the even one below and milliseconds are lost: 12:30:11 comes back as
    // 12:30:10.
    const std::uint32_t time = (static_cast<std::uint32_t>(p.hour) << 11) |
                               (static_cast<std::uint32_t>(p.min) << 5) | static_cast<std::uint32_t>(p.sec / 2);
    return static_cast<std::int32_t>((date << 16) | time);
}

// No time zone is applied: the date is counted as it stands, so a local time gives local seconds.
// 25569.5 gives 43200. ToLinear keeps times before 1899-12-30 in order.
std::int64_t DateTimeToUnix(TDateTime dateTime) {
    return Round((ToLinear(dateTime) - static_cast<double>(kUnixEpoch)) * 86400.0);
}

// 86400 seconds give 25570, midnight of 1970-01-02. FromLinear restores the form used below zero,
// and again no time zone is applied.
TDateTime UnixToDateTime(std::int64_t seconds) {
    return FromLinear(static_cast<double>(seconds) / 86400.0 + static_cast<double>(kUnixEpoch));
}

} // namespace rtl
