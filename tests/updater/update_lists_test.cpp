// Reading the server and local lists, and the names that the server gives.
#include "platform/rtl/files.h"
#include "updater/checksum.h"
#include "updater/update_lists.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace fetchora;

namespace {

// Written in small letters, the form in which Pruefsumme is expected even when the line has
// capitals.
const std::string kSum =
    "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"; // SHA-256 of "test"

TEST(UpdateLists, ServerLines) {
    // The error names the first field that cannot be read: "a.dat;1" has a good version and fails
    // at the absent size. A blank before a number is accepted, one after it is not. 99999999999 is
    // refused because it is beyond the 2147483647 that a 32-bit int can hold.
    const struct {
        std::string line;
        TZeilenFehler error;
        const char* name;
        int version;
        std::int64_t size;
        std::string sum;
    } cases[] = {
        {"ofe_t.tx$;12;2048", TZeilenFehler::Keiner, "ofe_t.tx$", 12, 2048, ""},
        {"Quillon\\Fetchora.exe;3;1000", TZeilenFehler::Keiner, "Quillon\\Fetchora.exe", 3, 1000, ""},
        // Text after the fields a reader needs is ignored; a fourth field is the checksum.
        {"a.dat;1;10;", TZeilenFehler::Keiner, "a.dat", 1, 10, ""},
        {"a.dat;1;10;" + kSum + ";later use", TZeilenFehler::Keiner, "a.dat", 1, 10, kSum},
        {"a.dat;1;10;9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08", TZeilenFehler::Keiner,
         "a.dat", 1, 10, kSum},
        {"a.dat; 7;0", TZeilenFehler::Keiner, "a.dat", 7, 0, ""},
        // Malformed: a version or size that is no whole decimal number, a bad checksum.
        {"a.dat", TZeilenFehler::Version, "a.dat", 0, 0, ""},
        {"a.dat;;10", TZeilenFehler::Version, "a.dat", 0, 0, ""},
        {"a.dat;1.5;10", TZeilenFehler::Version, "a.dat", 0, 0, ""},
        {"a.dat;$10;10", TZeilenFehler::Version, "a.dat", 0, 0, ""},
        {"a.dat;99999999999;10", TZeilenFehler::Version, "a.dat", 0, 0, ""},
        {"a.dat;1", TZeilenFehler::Groesse, "a.dat", 1, 0, ""},
        {"a.dat;1;10 ", TZeilenFehler::Groesse, "a.dat", 1, 0, ""},
        {"a.dat;1;-10", TZeilenFehler::Groesse, "a.dat", 1, 0, ""},
        {"a.dat;1;10;abc", TZeilenFehler::Pruefsumme, "a.dat", 1, 10, ""},
        {"a.dat;1;10;" + kSum.substr(1), TZeilenFehler::Pruefsumme, "a.dat", 1, 10, ""},
        // Names that would leave the program folder.
        {";1;10", TZeilenFehler::Name, "", 0, 0, ""},
        {"..\\ofenix.exe;1;10", TZeilenFehler::Name, "", 0, 0, ""},
        {"daten\\..\\..\\x;1;10", TZeilenFehler::Name, "", 0, 0, ""},
        {"\\etc\\passwd;1;10", TZeilenFehler::Name, "", 0, 0, ""},
        {"/etc/passwd;1;10", TZeilenFehler::Name, "", 0, 0, ""},
        {"c:\\windows\\x.dll;1;10", TZeilenFehler::Name, "", 0, 0, ""},
        {"c:x.dll;1;10", TZeilenFehler::Name, "", 0, 0, ""},
        {"daten/../../x;1;10", TZeilenFehler::Name, "", 0, 0, ""},
        {"daten\\\\x;1;10", TZeilenFehler::Name, "", 0, 0, ""},
        {"daten\\;1;10", TZeilenFehler::Name, "", 0, 0, ""},
        {".;1;10", TZeilenFehler::Name, "", 0, 0, ""},
        {"...\\x;1;10", TZeilenFehler::Name, "", 0, 0, ""},
        {"a\x01"
         "b;1;10",
         TZeilenFehler::Name, "", 0, 0, ""},
        {"a?b;1;10", TZeilenFehler::Name, "", 0, 0, ""},
    };
    for (const auto& c : cases) {
        // A new entry for each line, so no field can pass with a value left by the line before.
        TServerEintrag e;
        EXPECT_EQ(ServerZeileLesen(c.line, e), c.error) << c.line;
        // For a refused line only the error code is compared; the field values in its row of the
        // table are not checked.
        if (c.error == TZeilenFehler::Keiner) {
            EXPECT_EQ(e.Name, c.name) << c.line;
            EXPECT_EQ(e.Version, c.version) << c.line;
            EXPECT_EQ(e.Groesse, c.size) << c.line;
            EXPECT_EQ(e.Pruefsumme, c.sum) << c.line;
            // The due list carries what the check read, and reads back the same.
            TServerEintrag back;
            // Compares fields and not text, since "a.dat; 7;0" need not be written back with its
            // blank. ASSERT ends the test here because the fields of an entry that was not read
            // mean nothing.
            ASSERT_EQ(ServerZeileLesen(FaelligZeile(e), back), TZeilenFehler::Keiner) << c.line;
            EXPECT_EQ(back.Name, e.Name);
            EXPECT_EQ(back.Version, e.Version);
            EXPECT_EQ(back.Groesse, e.Groesse);
            EXPECT_EQ(back.Pruefsumme, e.Pruefsumme);
        }
    }
}

TEST(UpdateLists, NamesInPathsAndAddresses) {
    // Blanks around the folder are dropped, a missing slash is added and the backslashes of the
    // list become slashes.
    EXPECT_EQ(DateiPfad(" /x/prog ", "Daten\\a.dat"), "/x/prog/Daten/a.dat");
    EXPECT_EQ(DateiPfad("/x/prog/", "a.dat"), "/x/prog/a.dat");
    EXPECT_EQ(DateiPfad("/x/prog", ""), "/x/prog/");
    // An empty folder gets no slash; "/a.dat" would point to the root of the file system.
    EXPECT_EQ(DateiPfad("", "a.dat"), "a.dat");
    EXPECT_EQ(NameInAdresse("Quillon\\Fetchora.exe"), "Quillon/Fetchora.exe");
    EXPECT_EQ(NameInAdresse("ofe_t.tx$"), "ofe_t.tx$");
    // "#" has to be encoded because it would begin the fragment and cut the name short, and "%"
    // because it introduces an encoded byte itself: the blank becomes %20, "%" becomes %25 and "#"
    // becomes %23.
    EXPECT_EQ(NameInAdresse("Hilfe 2%#1.txt"), "Hilfe%202%25%231.txt");
    // The single byte E4 becomes the two UTF-8 bytes C3 A4, and each is encoded on its own.
    EXPECT_EQ(NameInAdresse("W\xE4rme.dat"), "W%C3%A4rme.dat") << "code page 1252 name sent as UTF-8";
}

TEST(UpdateLists, ProgramFilesOfTheSuiteAndExistingLetterCase) {
    const std::string prog = std::string(std::getenv("MIVO_ROOT")) + "/prog/";
    ASSERT_TRUE(rtl::ForceDirectories(prog + "Daten"));
    // Stored in capitals below "Daten", while the lookups further down ask for "daten" and small
    // letters. On a file system that respects case, a plain join of the names would miss it and
    // leave two copies side by side.
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "Daten/OFE_T.TX$", "x"));
    // The suite's own programs lose their ".exe", and Fetchora.exe also its capital. The next but
    // one case shows that this depends on the whole name: ofenix.hlp keeps its ending.
    EXPECT_EQ(ProgrammDateiPfad(prog, "ofenix.exe"), prog + "ofenix");
    EXPECT_EQ(ProgrammDateiPfad(prog, "Quillon\\Fetchora.exe"), prog + "Quillon/fetchora");
    EXPECT_EQ(ProgrammDateiPfad(prog, "ofenix.hlp"), prog + "ofenix.hlp");
    EXPECT_EQ(ProgrammDateiPfad(prog, "daten\\ofe_t.tx$"), prog + "Daten/OFE_T.TX$")
        << "the installed file is replaced";
    // Folder and file are matched separately: the existing "Daten" is used although the file is
    // new, and the new file keeps the spelling of the list.
    EXPECT_EQ(ProgrammDateiPfad(prog, "daten\\neu.dat"), prog + "Daten/neu.dat");
}

TEST(UpdateLists, LocalLines) {
    rtl::TStringList lokal;
    // Two lines name the same file in different case, and an empty line ends the list; the search
    // has to cope with both.
    lokal.SetText("ofe_t.tx$;3\r\nOFE_WRZ.TX$;5;[DLOK]\r\nofe_wrz.tx$;6\r\n\r\n");
    EXPECT_EQ(LokaleZeileSuchen(lokal, "ofe_wrz.tx$"), 1) << "the first line of that name in any case";
    // The whole name must match: "ofe_t.tx" is only the beginning of the first entry, and -1 says
    // that no line was found.
    EXPECT_EQ(LokaleZeileSuchen(lokal, "ofe_t.tx"), -1);
    const TLokalEintrag e = LokaleZeileLesen(lokal.Strings(1));
    EXPECT_EQ(e.Name, "OFE_WRZ.TX$");
    // The version stays text at this point. Whether it is a number is decided by the check, which
    // reports a local line such as "A.DAT;one" as faulty.
    EXPECT_EQ(e.Version, "5");
    EXPECT_TRUE(e.Geladen());
    EXPECT_FALSE(LokaleZeileLesen("a;5;[dlok]").Geladen()) << "the mark is exactly [DLOK]";
    EXPECT_FALSE(LokaleZeileLesen(lokal.Strings(0)).Geladen());
}

TEST(UpdateLists, Sha256) {
    // Ties kSum to the function, so the checksum used in the table above is known to be a real
    // one.
    EXPECT_EQ(Sha256Hex("test"), kSum);
    // Empty input is valid and has a fixed sum of its own, so a file without content can be listed
    // with a checksum too.
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

} // namespace
