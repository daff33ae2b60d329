/*
 * Checks how Windows-style ini files are read and written, through TIniFile, which writes to disk
 * with each WriteString, and TMemIniFile, which holds its changes until UpdateFile. Tests mostly
 * go one way: Put lays down exact bytes, an ini object reads or changes them, and Text compares
 * the whole file afterwards, so an unwanted change to a comment, blank line or line end shows up
 * too. The tests share one piece of global state, the write fault hook of rtl, which makes writes
 * to a chosen path fail. Put has to come before the hook is set.
 */
#include "platform/rtl/files.h"
#include "platform/win/inifile.h"
#include "platform/win/machine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace win;
using namespace std::string_literals;

namespace {

// Gives each test its own file, named after the test, so that tests do not meet each other's data.
class WinIni : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = std::string(std::getenv("MIVO_ROOT")) + "/" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        // A file left by an earlier run would break tests that start without one, such as the
        // first-write test.
        rtl::DeleteFile(path_);
    }
    // The hook outlives a test, and the lambdas set here reach path_ through the fixture, so it
    // must go before the fixture does. TearDown also runs when an ASSERT ends the test early.
    void TearDown() override { rtl::SetWriteFaultHook(nullptr); }

    // An ASSERT in a helper ends only the helper: the failure is recorded, but the calling test
    // runs on.
    void Put(const std::string& text) { ASSERT_TRUE(rtl::SafeWriteFile(path_, text)); }
    std::string Text() const {
        std::string s;
        rtl::ReadFileBytes(path_, s);
        return s;
    }

    std::string path_;
};

// The profile rules, read through both kinds of ini file.
TEST_F(WinIni, ReadingFollowsTheProfileRules) {
    // The keys name1 and Name1 differ only in case, and the first one wins. The line "[ broken"
    // opens no section, so tessy still belongs to [general]. A key ends at the first "=", which
    // leaves "a=b=c" as the value of formula.
    Put("; Tarifo settings\r\n"
        "orphan=before any section\r\n"
        "[USER]\r\n"
        "  name1 =  Meine Firma  \r\n"
        "Name1=second, never seen\r\n"
        "mwst=19\r\n"
        "quoted=\"  kept blanks  \"\r\n"
        "single='x'\r\n"
        "half=\"open\r\n"
        "formula=a=b=c\r\n"
        "empty=\r\n"
        "no value line\r\n"
        "[general]\r\n"
        "doubleInstance=Ja\n"  // a lone LF ends a line as well
        "[ broken\r\n"
        "tessy=1\r\n"
        "[User]\r\n"
        "logo=2\r\n");
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"user", "NAME1", "Meine Firma"},
        {"User", "mwst", "19"},
        {"USER", "quoted", "  kept blanks  "},
        {"USER", "single", "x"},
        {"USER", "half", "\"open"},
        {"USER", "formula", "a=b=c"},
        {"USER", "empty", ""},
        {"USER", "logo", "<default>"},    // only the first [USER] counts
        {"USER", "orphan", "<default>"},
        {"USER", "no value line", "<default>"},
        {"GENERAL", "doubleinstance", "Ja"},
        {"general", "tessy", "1"},       // a header without "]" is no header
        {"missing", "x", "<default>"},
    };
    TIniFile ini(path_);
    TMemIniFile mem(path_);
    // The casts give both pointers one type; without them the element type of the braced list
    // cannot be deduced.
    for (const TCustomIniFile* f : {static_cast<const TCustomIniFile*>(&ini), static_cast<const TCustomIniFile*>(&mem)})
        for (const auto& c : cases)
            EXPECT_EQ(f->ReadString(c.section, c.key, "<default>"), c.expected) << c.section << "/" << c.key;

    // Names come back in file order and as spelled in the file, and the second [User] is not
    // listed again.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"USER", "general"}));
    // Listing keys does not drop duplicates: both spellings of name1 appear, though only the first
    // can be read. The line without "=" is no key.
    EXPECT_EQ(mem.ReadSection("user"),
              (std::vector<std::string>{"name1", "Name1", "mwst", "quoted", "single", "half", "formula", "empty"}));
    EXPECT_EQ(ini.ReadSectionValues("GENERAL"), (std::vector<std::string>{"doubleInstance=Ja", "tessy=1"}));
    EXPECT_TRUE(ini.SectionExists("general"));
    EXPECT_FALSE(ini.SectionExists("broken"));
    // A key with an empty value exists, so reading it gives "" and not the default.
    EXPECT_TRUE(mem.ValueExists("USER", "EMPTY"));
    EXPECT_FALSE(mem.ValueExists("USER", "logo"));
}

TEST_F(WinIni, NumbersAndFlags) {
    // Blanks around a number are dropped, and "$" and "0x" both mark hexadecimal: $1F is 1 * 16 +
    // 15 = 31. Trailing letters, an empty value or a number too large for int give the default,
    // with no partial or wrapped result.
    Put("[n]\r\na=42\r\nb= -7 \r\nc=$1F\r\nd=0x10\r\ne=12abc\r\nf=99999999999\r\ng=\r\nh=yes\r\ni=0\r\n");
    TMemIniFile ini(path_);
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"a", 42}, {"b", -7}, {"c", 31}, {"d", 16}, {"e", -1}, {"f", -1}, {"g", -1}, {"missing", -1}};
    for (const auto& c : cases) EXPECT_EQ(ini.ReadInteger("N", c.key, -1), c.expected) << c.key;
    // Flags are read as numbers: 42 is true and 0 is false.
    EXPECT_TRUE(ini.ReadBool("n", "a", false));
    EXPECT_FALSE(ini.ReadBool("n", "i", true));
    // Asking with both defaults proves that "yes" itself decides nothing.
    EXPECT_TRUE(ini.ReadBool("n", "h", true)) << "not a number: the default";
    EXPECT_FALSE(ini.ReadBool("n", "h", false));
    ASSERT_TRUE(ini.WriteBool("n", "h", true));
    ASSERT_TRUE(ini.WriteInteger("n", "j", -12));
    // The object sees its own changes before any UpdateFile; a true flag is stored as "1".
    EXPECT_EQ(ini.ReadString("n", "h", ""), "1");
    EXPECT_EQ(ini.ReadString("n", "j", ""), "-12");
}

TEST_F(WinIni, WritingKeepsEverythingElseWhereItStands) {
    Put("; kept comment\r\n"
        "[GENERAL]\r\n"
        "version=351\r\n"
        "Tessy=1\r\n"
        "\r\n"
        "[PATH]\r\n"
        "kalkpath=C:\\Varokalk_38\\\r\n"
        "unknown line\r\n"
        " \r\n"
        " \r\n"
        "[USER]\r\n"
        "name1=Meine Firma\r\n");
    TIniFile ini(path_);
    // The key is found regardless of case, but the new line takes the caller's spelling: "Tessy=1"
    // becomes "TESSY=5".
    ASSERT_TRUE(ini.WriteString("general", "TESSY", "5"));        // replaced where it stands
    // The new line goes directly after kalkpath, ahead of "unknown line" and the blank lines,
    // because a line without "=" does not count as a key.
    ASSERT_TRUE(ini.WriteString("Path", "winpath", "C:\\WINDOWS\\")); // after the last key of its section
    ASSERT_TRUE(ini.WriteString("User", "EN13384", "Ofenix"));
    // A new section is set off from the text before it by an empty line.
    ASSERT_TRUE(ini.WriteString("WG", "W0", "0"));                  // new section at the end
    EXPECT_EQ(Text(), "; kept comment\r\n"
                      "[GENERAL]\r\n"
                      "version=351\r\n"
                      "TESSY=5\r\n"
                      "\r\n"
                      "[PATH]\r\n"
                      "kalkpath=C:\\Varokalk_38\\\r\n"
                      "winpath=C:\\WINDOWS\\\r\n"
                      "unknown line\r\n"
                      " \r\n"
                      " \r\n"
                      "[USER]\r\n"
                      "name1=Meine Firma\r\n"
                      "EN13384=Ofenix\r\n"
                      "\r\n"
                      "[WG]\r\n"
                      "W0=0\r\n");

    ini.DeleteKey("path", "KALKPATH");
    // Erasing takes the header, its keys and the empty line before [PATH]. The comment at the top
    // stands before the first header and stays.
    ini.EraseSection("general");
    EXPECT_EQ(Text(), "; kept comment\r\n"
                      "[PATH]\r\n"
                      "winpath=C:\\WINDOWS\\\r\n"
                      "unknown line\r\n"
                      " \r\n"
                      " \r\n"
                      "[USER]\r\n"
                      "name1=Meine Firma\r\n"
                      "EN13384=Ofenix\r\n"
                      "\r\n"
                      "[WG]\r\n"
                      "W0=0\r\n");
}

TEST_F(WinIni, FirstWriteCreatesTheFileAndValuesRoundTrip) {
    EXPECT_FALSE(rtl::FileExists(path_));
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("ofenix", "Create", "none"), "none");
    EXPECT_FALSE(rtl::FileExists(path_)) << "reading creates nothing";
    ASSERT_TRUE(ini.WriteString("ofenix", "Create", "17.05.2020 13:45:30"));
    EXPECT_EQ(Text(), "[ofenix]\r\nCreate=17.05.2020 13:45:30\r\n");

    // The literal is split after \xDF because the following "e" is a hex digit and would be read
    // as part of the escape.
    const std::string values[] = {"a=b==c", "Stra\xDF" "e \xE4\xF6\xFC", "  padded  ", "\"quoted\"", ";not a comment", ""};
    const std::string expected[] = {"a=b==c", "Stra\xDF" "e \xE4\xF6\xFC", "padded", "quoted", ";not a comment", ""};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        ASSERT_TRUE(ini.WriteString("ofenix", "v", values[i]));
        EXPECT_EQ(ini.ReadString("ofenix", "v", "<default>"), expected[i]) << values[i];
    }
}

// Seeded random values of every character a user can type on one line, written by both
// kinds of ini file and read back by the other: separators, comment and section marks and
// quotes inside a value stay; only blanks at its ends and one pair of quotes around it go,
// as the profile rules say.
TEST_F(WinIni, RandomValuesReadBackByTheProfileRules) {
    // Line breaks are left out because a value holding one is refused.
    const std::string zeichen = std::string(" =;[]\"'#\\/aZ09") + "\xE4\xF6\xFC\xDF\x80\xC4";
    // The expected result, worked out independently of the ini classes. Blanks go first, then one
    // pair of equal quotes, so blanks inside the quotes survive: " ' a' " becomes "' a'" and then
    // " a". The size check keeps a lone quote from counting as a pair.
    const auto regel = [](std::string v) {
        while (!v.empty() && v.front() == ' ') v.erase(0, 1);
        while (!v.empty() && v.back() == ' ') v.pop_back();
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
        return v;
    };
    // A fixed seed repeats the same values on every run, so a failure can be reproduced.
    std::mt19937 zufall(1252);
    int unveraendert = 0;
    for (int i = 0; i < 400; ++i) {
        std::string wert;
        const std::size_t n = zufall() % 12;
        for (std::size_t j = 0; j < n; ++j) wert += zeichen[zufall() % zeichen.size()];
        // With 17 keys for 400 writes, most writes replace an existing line. As 17 is odd, each
        // key is written in turn by both classes.
        const std::string key = "k" + std::to_string(i % 17);
        SCOPED_TRACE("[" + wert + "]");
        if (i % 2 == 0) {
            TIniFile ini(path_);
            ASSERT_TRUE(ini.WriteString("Sektion", key, wert));
        } else {
            TMemIniFile mem(path_);
            ASSERT_TRUE(mem.WriteString("Sektion", key, wert));
            mem.UpdateFile();
        }
        // Fresh objects are used so that the value must come from the disk.
        EXPECT_EQ(TMemIniFile(path_).ReadString("Sektion", key, "<fehlt>"), regel(wert));
        EXPECT_EQ(TIniFile(path_).ReadString("Sektion", key, "<fehlt>"), regel(wert));
        unveraendert += regel(wert) == wert;
    }
    // One character in 20 is a blank, so a longer value has none at either end in about 0.95 *
    // 0.95 = 90 percent of cases; 300 of 400 leaves room for chance.
    EXPECT_GT(unveraendert, 300); // most values hold no blank or quote at their ends
}

TEST_F(WinIni, WritesThatTheFileCannotHoldAreRefused) {
    Put("[s]\r\nk=old\r\n");
    const std::string before = Text();
    TIniFile ini(path_);
    TMemIniFile mem(path_);
    // Each entry would be read back as something else: a line break starts a new line, "=" ends
    // the key early, "]" ends the section name, and a leading "[" or ";" turns the key line into a
    // header or comment.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } refused[] = {
        {"s", "k", "two\r\nlines"}, {"s", "k", "lf\nonly"}, {"s", "k", "cr\ronly"}, {"s\r\n[x]", "k", "v"},
        {"s", "k\nx", "v"},         {"", "k", "v"},         {"s", "", "v"},         {"s", "  ", "v"},
        {"s", "a=b", "v"},          {"s]", "k", "v"},       {"s", "[k", "v"},       {"s", ";k", "v"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(ini.WriteString(r.section, r.key, r.value)) << r.section << "/" << r.key;
        EXPECT_FALSE(mem.WriteString(r.section, r.key, r.value)) << r.section << "/" << r.key;
    }
    // Writing out after the refusals shows that none of them left a pending change behind.
    mem.UpdateFile();
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(ini.ReadString("s", "k", ""), "old");
}

TEST_F(WinIni, AFailedWriteKeepsTheOldFileAndRaises) {
    Put("[s]\r\nk=old\r\n");
    rtl::SetWriteFaultHook([&](const std::string& p) { return p == path_; });
    // The text reaches the user as it stands (the settings dialogs show it): German.
    const std::string meldung = "Datei kann nicht geschrieben werden: " + path_;
    TIniFile ini(path_);
    try {
        ini.WriteString("s", "k", "new");
        ADD_FAILURE() << "no exception";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), meldung);
    }
    TMemIniFile mem(path_);
    // The change is accepted in memory, so here the error comes only from UpdateFile.
    ASSERT_TRUE(mem.WriteString("s", "k", "new"));
    try {
        mem.UpdateFile();
        ADD_FAILURE() << "no exception";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), meldung);
    }
    EXPECT_EQ(Text(), "[s]\r\nk=old\r\n");
}

TEST_F(WinIni, AValueWrittenAsItStandsLeavesTheFileAlone) {
    Put("[Ofenix]\r\nProgDir=C:\\Mivo\r\nWebAutomatTransit=..\\Transit\r\n");
    // Any write to the file fails now: only a write that changes nothing succeeds.
    rtl::SetWriteFaultHook([&](const std::string& p) { return p == path_; });
    TIniFile ini(path_);
    // With the hook set, schreibt tells whether the call has to attempt a write, which shows as an
    // exception.
    struct Fall {
        const char* section;
        const char* key;
        const char* value;
        bool schreibt;
    };
    const Fall faelle[] = {
        {"Ofenix", "ProgDir", "C:\\Mivo", false},
        {"Ofenix", "WebAutomatTransit", "..\\Transit", false},
        {"Ofenix", "webautomattransit", "..\\Transit", true}, // the line takes the key as written
        {"Ofenix", "ProgDir", "C:\\Mivo2", true},
        {"Ofenix", "ProgExe", "C:\\Mivo\\ofenix.exe", true}, // a new key
        {"Tarifo", "ProgDir", "C:\\Mivo", true},              // the same key in another section
    };
    for (const Fall& f : faelle) {
        if (f.schreibt)
            EXPECT_THROW(ini.WriteString(f.section, f.key, f.value), EIniFileException) << f.key << "=" << f.value;
        else
            EXPECT_TRUE(ini.WriteString(f.section, f.key, f.value)) << f.key << "=" << f.value;
    }
    EXPECT_EQ(Text(), "[Ofenix]\r\nProgDir=C:\\Mivo\r\nWebAutomatTransit=..\\Transit\r\n");
}

TEST_F(WinIni, MemIniFileWritesOnlyOnUpdate) {
    Put("[Interface]\r\nSchnittstelle=VARO\r\nAktiv=Ja\r\n[Konzeption]\r\nFA=9\r\nalt=1\r\n");
    TMemIniFile mem(path_);
    // The section is erased and then written again, so it returns at the end of the file with FA
    // alone; "alt" must not come back.
    mem.EraseSection("KONZEPTION");
    ASSERT_TRUE(mem.WriteString("Interface", "Aktiv", "Nein"));
    ASSERT_TRUE(mem.WriteString("Konzeption", "FA", "1"));
    EXPECT_EQ(TIniFile(path_).ReadString("interface", "aktiv", ""), "Ja") << "nothing on disk yet";
    mem.UpdateFile();
    EXPECT_EQ(Text(), "[Interface]\r\nSchnittstelle=VARO\r\nAktiv=Nein\r\n\r\n[Konzeption]\r\nFA=1\r\n");
}

TEST_F(WinIni, NamesAreResolvedAndBareNamesLieInTheWindowsFolder) {
    ASSERT_TRUE(rtl::SafeWriteFile(WindowsFolder() + "/RUKLINK.INI", "[Installation]\r\nRuklink=C:\\RUK\\\r\n"));
    // The name has no folder and differs in case from the file on disk, yet FileName gives the
    // existing file's spelling.
    TIniFile ruklink("Ruklink.ini");
    EXPECT_EQ(ruklink.FileName(), WindowsFolder() + "/RUKLINK.INI");
    EXPECT_EQ(ruklink.ReadString("installation", "RUKLINK", ""), "C:\\RUK\\");
    ASSERT_TRUE(ruklink.WriteString("Installation", "MivoOfenix", "/opt/mivo/ofenix"));
    // A backslash before the name works as a folder separator too.
    EXPECT_EQ(TMemIniFile(WindowsFolder() + "\\ruklink.ini").ReadString("INSTALLATION", "mivoofenix", ""),
              "/opt/mivo/ofenix");
}

TEST_F(WinIni, DamagedFileNeverBreaksReading) {
    // The s suffix keeps the zero bytes; a plain literal would end at the first one.
    std::string junk = "\x00\x01\xff[\x00]\r\n"s + std::string(100000, 'x') + "=" + std::string(100000, 'y') +
                       "\r\n[ok]\r\n\x00key\x00=\x00v\r\n[ok]]\r\nk=v\r\n=novalue\r\n[]\r\na=b\r\n"s;
    Put(junk);
    TIniFile ini(path_);
    // The zero bytes around the key and before the value are dropped on reading, as blanks are.
    EXPECT_EQ(ini.ReadString("ok", "key", ""), "v");
    EXPECT_EQ(ini.ReadString("ok", "k", ""), "") << "\"[ok]]\" opens a second [ok], which is never read";
    // "[]" counts as a section with an empty name, although a write to such a section is refused.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"ok", ""}));
    ASSERT_TRUE(ini.WriteString("ok", "new", "1"));
    std::string after = Text();
    EXPECT_EQ(after.substr(0, 100), junk.substr(0, 100)) << "damaged lines are kept as they were";
    EXPECT_EQ(ini.ReadString("OK", "new", ""), "1");
}

} // namespace
