// Texts in the order of the machine's locale, as the address book sorts them.
#include "platform/rtl/locale.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/collation.h"

#include <gtest/gtest.h>

namespace {

int Vorzeichen(int c) {
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

TEST(Collation, UmlautsSortBesideTheirLettersAndCaseIsIgnored) {
    rtl::ResetFormatSettings();
    struct Fall {
        const char* a;
        const char* b;
        int erwartet;
    };
    const Fall faelle[] = {
        {"\xC4pfel", "Birnen", -1}, // Ä beside A, not after Z as its code point
        {"M\xFCller", "Mz", -1},    // ü beside u
        {"\xF6l", "Ol", 1},         // the accent only breaks the tie
        {"Zander", "\xC4pfel", 1},
        {"STRASSE", "strasse", 0}, // letter case ignored
        {"", "a", -1},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Vorzeichen(vcl::AnsiCompareTextLocale(f.a, f.b)), f.erwartet) << f.a << " / " << f.b;
        EXPECT_EQ(Vorzeichen(vcl::AnsiCompareTextLocale(f.b, f.a)), -f.erwartet) << f.b << " / " << f.a;
    }
    // The code-point comparison of the run-time library orders the umlaut last.
    EXPECT_GT(rtl::AnsiCompareText("\xC4pfel", "Birnen"), 0);
}

TEST(Collation, TheLocaleSettingChoosesTheOrder) {
    // Swedish sorts Ä after Z; German beside A.
    rtl::FormatSettings().LocaleName = "sv-SE";
    EXPECT_GT(vcl::AnsiCompareTextLocale("\xC4pple", "Zebra"), 0);
    rtl::FormatSettings().LocaleName = "de-DE";
    EXPECT_LT(vcl::AnsiCompareTextLocale("\xC4pfel", "Zebra"), 0);
    rtl::ResetFormatSettings();
}

} // namespace
