#include "platform/rtl/datetime.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/reset.h"
#include "platform/rtl/sysutils.h"

#include <gtest/gtest.h>

#include <functional>

using namespace rtl;

namespace {

class RtlErrors : public ::testing::Test {
protected:
    void TearDown() override { ResetState(); }
};

std::string Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

// The conversions a user's input goes through report in the program's language, German
// unless the program chose English, with the text in question kept as typed.
TEST_F(RtlErrors, ConversionsSpeakTheProgramsLanguage) {
    const struct {
        std::function<void()> f;
        const char* german;
        const char* english;
    } cases[] = {
        {[] { StrToFloat("x1y"); }, "'x1y' ist kein g\xFCltiger Gleitkommawert",
         "'x1y' is not a valid floating point value"},
        {[] { StrToInt("12a"); }, "'12a' ist kein g\xFCltiger ganzzahliger Wert", "'12a' is not a valid integer value"},
        {[] { StrToDate("31.02.2026"); }, "'31.02.2026' ist kein g\xFCltiges Datum", "'31.02.2026' is not a valid date"},
        {[] { EncodeDate(2026, 13, 1); }, "Ung\xFCltiges Argument f\xFCr Datumscodierung",
         "Invalid argument to date encode"},
    };
    for (const auto& c : cases) {
        ResetState();
        EXPECT_EQ(Message(c.f), c.german);
        SetMessageLanguage(MessageLanguage::English);
        EXPECT_EQ(Message(c.f), c.english);
    }
    // A reset is a fresh start: German again.
    ResetState();
    EXPECT_EQ(CurrentMessageLanguage(), MessageLanguage::German);
}

TEST_F(RtlErrors, FileErrorsNameTheFileInBothLanguages) {
    EXPECT_EQ(ErrorText(RtlError::FileNotFound, "/p/Tabellen.dat"), "Datei nicht gefunden: /p/Tabellen.dat");
    EXPECT_EQ(ErrorText(RtlError::ReadBeyondEnd, "/p/Tabellen.dat"),
              "Die Datei ist unvollst\xE4ndig (Lesen \xFC" "ber das Dateiende hinaus): /p/Tabellen.dat");
    SetMessageLanguage(MessageLanguage::English);
    EXPECT_EQ(ErrorText(RtlError::FileNotFound, "/p/Tabellen.dat"), "File not found: /p/Tabellen.dat");
    EXPECT_EQ(ErrorText(RtlError::ReadBeyondEnd, "/p/Tabellen.dat"), "Read beyond end of file: /p/Tabellen.dat");
    // A subject with the marker character in it stays as it is.
    EXPECT_EQ(ErrorText(RtlError::FileNotWritten, "/p/100%.txt"), "File not written: /p/100%.txt");
}
