// The system's reason in a file error under a German desktop: its message texts come in the
// desktop's character set, the program's texts are 1252; so is the file name the message
// quotes, which the stream is given as the system's.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/rtl/files.h"
#include "platform/vcl/classes.h"
#include "tests/support/german_desktop.h"

namespace {

TEST(FileStream, TheSystemsGermanReasonIsShownInTheProgramsLetters) {
    const std::string folder = std::string(std::getenv("MIVO_ROOT")) + "/de-messages";
    const mivotest::GermanDesktop letters(folder, LC_CTYPE, "UTF-8");
    const mivotest::GermanDesktop messages(folder, LC_MESSAGES, "UTF-8");
    if (!letters.Active() || !messages.Active()) GTEST_SKIP() << "no German locale can be made here";
    if (std::string(std::strerror(ENXIO)).find("Ger\xC3\xA4t") == std::string::npos)
        GTEST_SKIP() << "the system has no German message texts";
    // A socket cannot be opened as a file: ENXIO, "Kein passendes Gerät ...".
    const std::string path = folder + "/steckdose";
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ::unlink(path.c_str());
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::string meldung;
    try {
        vcl::TFileStream f(path, vcl::fmOpenRead);
    } catch (const vcl::EFOpenError& e) {
        meldung = e.what();
    }
    ::close(s);
    EXPECT_NE(meldung.find("Kein passendes Ger\xE4t"), std::string::npos) << meldung;
    EXPECT_EQ(meldung.find('\xC3'), std::string::npos) << meldung;
}

// A file that is not there, opened or created, is named in the message by the program's name,
// not by its UTF-8 bytes ("BÃ¼ro").
TEST(FileStream, TheMessageNamesTheFileInTheProgramsLetters) {
    const std::string root = std::getenv("MIVO_ROOT");
    const char* const namen[] = {"B\xFCro M\xFCller & S\xF6hne/Wei\xDF.bmp", "Daten \xE4'\xF6/K\xFCche S\xFCd (2. OG).ofp",
                                 "Stra\xDFe/\xC4rger & O'Brien.jpg"};
    for (const char* name : namen) {
        SCOPED_TRACE(name);
        const std::string datei = root + "/fehlt/" + name; // its folder is missing too
        for (const unsigned mode : {vcl::fmOpenRead, vcl::fmCreate}) {
            std::string meldung;
            try {
                vcl::TFileStream f(rtl::OsName(datei), mode);
            } catch (const vcl::EFOpenError& e) {
                meldung = e.what();
            } catch (const vcl::EFCreateError& e) {
                meldung = e.what();
            }
            EXPECT_NE(meldung.find("\"" + datei + "\""), std::string::npos) << meldung;
            EXPECT_EQ(meldung.find('\xC3'), std::string::npos) << meldung;
        }
    }
}

} // namespace
