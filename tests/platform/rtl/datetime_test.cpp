/*
 * Pins down dates kept as a double: whole days counted from 1899-12-30, with the time of day as
 * the fraction. The tests take values through encoding, decoding, formatting, parsing, calendar
 * steps and the conversions to DOS and Unix time. Formatting and parsing read one shared
 * FormatSettings, which tests change freely, so the fixture puts it back before and after each of
 * them. Values before the epoch get their own cases, because there the fraction still runs forward
 * while the day number is negative.
 */
#include "platform/rtl/datetime.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/sysutils.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ctime>

using namespace rtl;

namespace {

// A changed format or century window would otherwise leak into the next test, since the settings
// are global.
class RtlDates : public ::testing::Test {
protected:
    void SetUp() override { ResetFormatSettings(); }
    void TearDown() override { ResetFormatSettings(); }
};

struct Ymd {
    int y, m, d;
    bool operator==(const Ymd&) const = default;
};

// Drops the time of day. A value that cannot be decoded comes back as {0, 0, 0}, which equals no
// real date and so fails a comparison plainly.
Ymd Decoded(TDateTime t) {
    Ymd r{};
    DecodeDate(t, r.y, r.m, r.d);
    return r;
}

int CurrentYear() { return Decoded(Now()).y; }

// 2024-03-05 14:07:09.045, a Tuesday.
TDateTime Sample() { return EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45); }

} // namespace

TEST_F(RtlDates, EncodeDecodeRoundTrips) {
    const struct {
        int y, m, d;
        double value;
    } cases[] = {
        {1899, 12, 30, 0},      {1899, 12, 31, 1},   {1900, 1, 1, 2},       {1900, 3, 1, 61},
        {1970, 1, 1, 25569},    {2000, 1, 1, 36526}, {2000, 2, 29, 36585},  {2024, 3, 5, 45356},
        {1, 1, 1, -693593},     {9999, 12, 31, 2958465},
    };
    // Each row is checked both ways. 1900-03-01 is 61 because 1900 has no leap day: 2 for January
    // 1st, plus 31, plus 28.
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.value) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(Decoded(c.value), (Ymd{c.y, c.m, c.d})) << c.value;
    }
    // The year must lie in 1 to 9999, and the day must exist in that month of that year.
    // TryEncodeDate answers false where EncodeDate throws.
    const Ymd invalid[] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 4, 31}, {2024, 13, 1},
                           {2024, 0, 1},  {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
    for (const auto& c : invalid) {
        TDateTime t = -1;
        EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, t)) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError);
    }
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2023, 2), 28);
    // A month that does not exist has no days; this is an answer, not an error.
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
    // Out of range and NaN decode as zeros.
    EXPECT_EQ(Decoded(1e9), (Ymd{0, 0, 0}));
    EXPECT_EQ(Decoded(std::nan("")), (Ymd{0, 0, 0}));
}

TEST_F(RtlDates, TimesAndNegativeValues) {
    int h, n, s, ms;
    DecodeTime(EncodeTime(12, 30, 15, 500), h, n, s, ms);
    EXPECT_EQ((std::array{h, n, s, ms}), (std::array{12, 30, 15, 500}));
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);

    // Before the epoch the fraction still counts forward: -1.25 is 1899-12-29 06:00.
    EXPECT_EQ(Decoded(-1.25), (Ymd{1899, 12, 29}));
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(FormatDateTime("dd.mm.yyyy hh:nn", -1.25), "29.12.1899 06:00");

    // A time that rounds up to midnight belongs to the next day, never 24:00.
    const TDateTime late = EncodeDate(2024, 1, 1) + 0.9999999999;
    // The value lies about 8.6 microseconds before midnight, less than the millisecond that
    // decoding can show. Date and time must round together, or the result would be January 1st at
    // 00:00, a whole day off.
    EXPECT_EQ(Decoded(late), (Ymd{2024, 1, 2}));
    DecodeTime(late, h, n, s, ms);
    EXPECT_EQ((std::array{h, n, s, ms}), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(FormatDateTime("dd.mm.yyyy hh:nn:ss.zzz", late), "02.01.2024 00:00:00.000");
    // The last full millisecond of a day must not be carried over in the same way.
    EXPECT_EQ(FormatDateTime("hh:nn:ss.zzz", EncodeDate(2024, 1, 1) + EncodeTime(23, 59, 59, 999)),
              "23:59:59.999");
}

TEST_F(RtlDates, DayOfWeekCountsFromSunday) {
    EXPECT_EQ(DayOfWeek(0), 7);                        // 1899-12-30, Saturday
    EXPECT_EQ(DayOfWeek(1), 1);                        // Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 1)), 2);   // Monday
    EXPECT_EQ(DayOfWeek(Sample()), 3);                 // Tuesday
    EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2);      // Monday
    // The day number is the whole part cut toward zero, -1. Rounding down to -2 would give
    // Thursday.
    EXPECT_EQ(DayOfWeek(-1.25), 6);                    // 1899-12-29, Friday
}

TEST_F(RtlDates, FormatDateTimePatterns) {
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"dd.mm.yyyy", "05.03.2024"},
        {"DD.MM.YYYY", "05.03.2024"},
        {"d.m.yy", "5.3.24"},
        {"yyyymmdd", "20240305"},
        {"ddd dddd", "Di Dienstag"},
        {"mmm mmmm", "Mrz M\xE4rz"},
        {"d. mmmm yyyy", "5. M\xE4rz 2024"},
        {"dd. mm. yyyy", "05. 03. 2024"},
        {"hh:nn:ss", "14:07:09"},
        {"h:n:s", "14:7:9"},
        {"hh:mm", "14:07"}, // m right after an hour is the minute
        {"z zzz", "45 045"},
        {"h:mm am/pm", "2:07 pm"},
        {"h:mm AM/PM", "2:07 PM"},
        {"h a/p", "2 p"},
        {"h ampm|", "2 |"}, // German Windows has no designators
        {"'Tag' d", "Tag 5"},
        {"\"yyyy\" yyyy", "yyyy 2024"},
        {"yyyy/mm/dd", "2024.03.05"}, // "/" is the date separator
        {"c", "05.03.2024 14:07:09"},
        {"ddddd", "05.03.2024"},
        {"dddddd", "Dienstag, 5. M\xE4rz 2024"},
        {"t|tt", "14:07|14:07:09"},
        {"x#", "x#"},
    };
    // The format itself is printed on failure, as the rows differ in little else. Names and
    // separators come from the German defaults that SetUp restored.
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, Sample()), c.text) << c.format;

    const TDateTime halfPastMidnight = EncodeDate(2024, 3, 5) + EncodeTime(0, 30, 0, 0);
    // On a twelve-hour clock hour 0 is written as 12.
    EXPECT_EQ(FormatDateTime("h:nn am/pm", halfPastMidnight), "12:30 am");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), "05.03.2024"); // no time at midnight
    EXPECT_EQ(DateToStr(Sample()), "05.03.2024");
    EXPECT_EQ(TimeToStr(Sample()), "14:07:09");

    // A short date format that names itself must not recurse without end.
    FormatSettings().ShortDateFormat = "c";
    // The nested "c" contributes no date, only one more space, and the time appears once.
    EXPECT_EQ(FormatDateTime("c", Sample()), "  14:07:09");
    // The slash in a pattern stands for DateSeparator, so both settings are needed; with the
    // default dot the text would be 03.05.2024.
    FormatSettings().ShortDateFormat = "mm/dd/yyyy";
    FormatSettings().DateSeparator = '/';
    EXPECT_EQ(DateToStr(Sample()), "03/05/2024");
}

TEST_F(RtlDates, StrToDateFollowsTheShortDateFormat) {
    // A text without a year, such as "5.3", is taken to mean the current one.
    const int cy = CurrentYear();
    const struct {
        const char* format;
        char separator;
        const char* text;
        bool ok;
        Ymd date;
    } cases[] = {
        {"dd.mm.yyyy", '.', "05.03.2024", true, {2024, 3, 5}},
        {"dd.mm.yyyy", '.', " 5 . 3 . 2024 ", true, {2024, 3, 5}},
        {"dd.mm.yyyy", '.', "5.3.2024.", true, {2024, 3, 5}},
        {"dd.mm.yyyy", '.', "29.2.2024", true, {2024, 2, 29}},
        {"dd.mm.yyyy", '.', "1.1.0024", true, {24, 1, 1}}, // four digits: no window
        {"dd.mm.yyyy", '.', "5.3", true, {cy, 3, 5}},
        {"DD.MM.YYYY", '.', "05.03.2024", true, {2024, 3, 5}},
        {"mm/dd/yyyy", '/', "03/05/2024", true, {2024, 3, 5}},
        {"yyyy-mm-dd", '-', "2024-03-05", true, {2024, 3, 5}},
        {"dd.mm.yyyy", '.', "29.2.2023", false, {}},
        {"dd.mm.yyyy", '.', "05-03-2024", false, {}},
        {"dd.mm.yyyy", '.', "05.03.2024 12:00", false, {}},
        {"dd.mm.yyyy", '.', "5.3.2024x", false, {}},
        {"dd.mm.yyyy", '.', "5", false, {}},
        {"dd.mm.yyyy", '.', "", false, {}},
        {"dd.mm.yyyy", '.', "1.1.12345", false, {}},
        {"dd.mm.yyyy", '.', "-1.1.2024", false, {}},
    };
    // The format decides the order of day, month and year, and the separator has to match the
    // text. Both are set for each row, so no row depends on the one before.
    for (const auto& c : cases) {
        FormatSettings().ShortDateFormat = c.format;
        FormatSettings().DateSeparator = c.separator;
        TDateTime t = -1;
        EXPECT_EQ(TryStrToDate(c.text, t), c.ok) << c.format << " '" << c.text << "'";
        if (c.ok) {
            EXPECT_EQ(Decoded(t), c.date) << c.text;
        }
    }
    // The loop leaves the settings of its last row behind.
    ResetFormatSettings();
    EXPECT_THROW(StrToDate("31.4.2024"), EConvertError);
    // DateToStr drops the time, so the round trip ends at midnight of the same day.
    EXPECT_EQ(StrToDate(DateToStr(Sample())), EncodeDate(2024, 3, 5));
}

TEST_F(RtlDates, TwoDigitYearsFallIntoTheCenturyWindow) {
    const int cy = CurrentYear();
    // The window says how many years back a two-digit year may reach. With 50 in the year 2024 the
    // range is 1974 to 2073, so "73" means 2073 and "74" means 1974.
    for (int window : {50, 79}) {
        FormatSettings().TwoDigitYearCenturyWindow = window;
        for (int yy = 0; yy < 100; ++yy) {
            // The precision pads to two digits, so 7 is passed on as "1.6.07".
            const TDateTime t = StrToDate(Format("1.6.%.2d", {yy}));
            const int y = Decoded(t).y;
            EXPECT_EQ(y % 100, yy);
            // The two bounds enclose exactly 100 years, so together with the last two digits they
            // allow a single result.
            EXPECT_GE(y, cy - window) << yy;
            EXPECT_LT(y, cy - window + 100) << yy;
        }
    }
    // Zero is a special case and not a window starting at the current year: in 2024 the "7" gives
    // 2007, where such a window would give 2107.
    FormatSettings().TwoDigitYearCenturyWindow = 0; // the current century
    EXPECT_EQ(Decoded(StrToDate("1.6.7")).y, cy / 100 * 100 + 7);
}

TEST_F(RtlDates, IncDayAndIncMonth) {
    const struct {
        Ymd from;
        int months;
        Ymd to;
    } cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},   {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2024, 3, 31}, -1, {2024, 2, 29}},  {{2024, 5, 15}, 12, {2025, 5, 15}},
        {{2024, 1, 15}, -13, {2022, 12, 15}}, {{2024, 10, 31}, 0, {2024, 10, 31}},
    };
    // A day the target month does not have is cut to its last day, and the steps may cross years:
    // 13 months back from January 2024 is December 2022.
    for (const auto& c : cases)
        EXPECT_EQ(Decoded(IncMonth(EncodeDate(c.from.y, c.from.m, c.from.d), c.months)), c.to)
            << c.from.y << "-" << c.from.m << "-" << c.from.d << " + " << c.months;
    // The time of day stays.
    EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 31) + 0.5, 1), EncodeDate(2024, 2, 29) + 0.5);
    // One month on would be the year 10000, outside the range that can be encoded.
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);

    EXPECT_EQ(IncDay(EncodeDate(2024, 2, 28), 2), EncodeDate(2024, 3, 1));
    EXPECT_EQ(IncDay(EncodeDate(2024, 3, 1) + 0.25, -1), EncodeDate(2024, 2, 29) + 0.25);
    // Across the epoch the time of day is kept: 1899-12-30 06:00 minus a day.
    EXPECT_EQ(FormatDateTime("dd.mm.yyyy hh:nn", IncDay(0.25, -1)), "29.12.1899 06:00");
    EXPECT_EQ(FormatDateTime("dd.mm.yyyy hh:nn", IncDay(-1.25, 1)), "30.12.1899 06:00");
}

TEST_F(RtlDates, DosFileDates) {
    // 2024-03-05 14:07:08: date word 0x5865, time word 0x70E4.
    const std::int32_t packed = 0x586570E4;
    EXPECT_EQ(FileDateToDateTime(packed), EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 8, 0));
    EXPECT_EQ(DateTimeToFileDate(EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 999)), packed); // odd second cut
    // The last year the format holds sets the sign bit.
    const TDateTime last = EncodeDate(2107, 12, 31) + EncodeTime(23, 59, 58, 0);
    const std::int32_t lastPacked = DateTimeToFileDate(last);
    EXPECT_LT(lastPacked, 0);
    EXPECT_EQ(FileDateToDateTime(lastPacked), last);
    // A date outside 1980 to 2107 packs to 0 without an exception, and 0 is itself no date that
    // can be unpacked.
    EXPECT_EQ(DateTimeToFileDate(EncodeDate(1979, 12, 31)), 0);
    EXPECT_EQ(DateTimeToFileDate(EncodeDate(2108, 1, 1)), 0);
    EXPECT_EQ(FileDateToDateTime(0x00210000), EncodeDate(1980, 1, 1));
    EXPECT_THROW(FileDateToDateTime(0), EConvertError);          // month 0
    EXPECT_THROW(FileDateToDateTime(0x0021001F), EConvertError); // 62 seconds
}

TEST_F(RtlDates, UnixTimeAndTheClock) {
    EXPECT_EQ(UnixToDateTime(0), 25569);
    // 45356 - 25569 is 19787 days of 86400 seconds, plus 50829 seconds for 14:07:09.
    EXPECT_EQ(DateTimeToUnix(EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0)), 1709647629);
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", UnixToDateTime(1709647629)), "2024-03-05 14:07:09");
    // Before 1899-12-30: 1899-12-29 06:00.
    EXPECT_EQ(DateTimeToUnix(-1.25), -2209226400);
    EXPECT_EQ(UnixToDateTime(-2209226400), -1.25);

    // Now is local time: its Unix reading differs from the system clock by the zone offset.
    const time_t sys = time(nullptr);
    tm local{};
    localtime_r(&sys, &local);
    // tm_gmtoff is the number of seconds east of UTC; taking it off turns the local reading back
    // into real Unix time. The two seconds allow for the clock moving on between the calls.
    EXPECT_NEAR(static_cast<double>(DateTimeToUnix(Now()) - local.tm_gmtoff), static_cast<double>(sys), 2.0);
    const TDateTime now = Now();
    // Date is the midnight that began the current day, and Time is the fraction alone, so it stays
    // below 1.
    EXPECT_LE(Date(), now);
    EXPECT_GT(Date() + 1, now);
    EXPECT_GE(Time(), 0.0);
    EXPECT_LT(Time(), 1.0);
}
