// The list display's lines, the texts of the window and its reports, the command line.
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"
#include "platform/win/machine.h"
#include "updater/command_line.h"
#include "updater/list_display.h"
#include "updater/texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace fetchora;

namespace {

// The format settings are global and one test below swaps the separators, so every test puts them
// back on leaving. The expected sizes with a decimal comma rely on the reset state.
class UpdaterTexts : public ::testing::Test {
  protected:
    void TearDown() override { rtl::ResetFormatSettings(); }
};

TEST_F(UpdaterTexts, FileTypesByStemInTableOrder) {
    // The folder part and the letter case do not matter: "Daten\OFE_WRZ.TX$" still lands in slot
    // 7. Slot 0 takes every name without a type of its own, even ofe_idx.tx$, which has the usual
    // prefix and extension.
    const struct {
        const char* name;
        int slot;
    } cases[] = {
        {"ofe_akl.tx$", 1},
        {"Daten\\OFE_WRZ.TX$", 7},
        {"ofe_t.tx$", 24},
        {"ofe_wsrc.tx$", 25},
        {"quillon\\fetchora.exe", 29},
        {"ofenix.exe", 31},
        {"ofenix.hlp", 33},
        {"ofenix.chm", 34},
        {"ofp.ico", 35},
        {"liesmich.txt", 0},
        {"ofe_idx.tx$", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateiTypSuchen(c.name), c.slot) << c.name;
}

TEST_F(UpdaterTexts, ListLinesCountPerTypeAndShowSizes) {
    // One counter array runs through all the calls, so the number in each line depends on the
    // calls before it; reordering them changes the expected texts.
    TTypZaehler z{};
    auto one = [&](const char* name, std::int64_t size, int lang) {
        const std::vector<std::string> lines = ListenZeilen(name, size, lang, z);
        EXPECT_EQ(lines.size(), 1u) << name;
        return lines.empty() ? std::string() : lines[0];
    };
    // A line has 51 characters: the type name padded to 30, the running count in 3 and the size in
    // 18. 1536 bytes / 1024 gives 1,5 kByte.
    const std::string a = one("ofe_wrz.tx$", 1536, 1);
    EXPECT_EQ(a, "W\xE4rmeerzeuger                   1      1,5 kByte   ");
    EXPECT_EQ(a.size(), 51u);
    // The suffix _2 and the capitals still lead to slot 7, so this is number 2 of its type.
    // 2048000 / 1024 = 2000 also brings in the thousands separator.
    EXPECT_EQ(one("OFE_WRZ_2.TX$", 2048000, 1), "W\xE4rmeerzeuger                   2  2.000,0 kByte   ");
    // An unknown name is counted in slot 0. The language changes only the type name; the decimal
    // comma comes from the format settings.
    EXPECT_EQ(one("readme.txt", 100, 2), "Support File" + std::string(18, ' ') + "  1      0,1 kByte   ");
    // With size 0 the count and size columns stay blank, 3 + 18 = 21 spaces, yet the file is
    // counted: slot 7 reaches 3 below.
    const std::string noSize = one("ofe_wrz.tx$", 0, 2);
    EXPECT_EQ(noSize, "Appliances" + std::string(20 + 21, ' '));
    EXPECT_EQ(noSize.size(), 51u);
    EXPECT_EQ(z[7], 3);
    EXPECT_EQ(z[0], 1);

    // A dash gives a rule of 70 underscores followed by an empty line, the one case here with two
    // lines; a single blank is passed through as it is.
    EXPECT_EQ(ListenZeilen("-", 0, 1, z), (std::vector<std::string>{std::string(70, '_'), ""}));
    EXPECT_EQ(ListenZeilen(" ", 0, 1, z), (std::vector<std::string>{" "}));
    EXPECT_EQ(z[0], 1) << "separators count nothing";

    // The separators are read at each call, so changing them here is enough to turn 2.000,0 into
    // 2,000.0.
    rtl::FormatSettings().DecimalSeparator = '.';
    rtl::FormatSettings().ThousandSeparator = ',';
    TTypZaehler fresh{};
    EXPECT_EQ(ListenZeilen("ofe_t.tx$", 2048000, 2, fresh)[0],
              "Texts" + std::string(25, ' ') + "  1  2,000.0 kByte   ");
}

TEST_F(UpdaterTexts, WindowTextsByLanguage) {
    const TFensterTexte de = FensterTexte(1);
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
    // and the "b" of "ber" is one. The same holds for the "f" and "e" in the two texts below.
    EXPECT_EQ(de.Titel, "Aktualisierung von mivo-ofenix \xFC"
                        "ber das Internet");
    EXPECT_EQ(de.Schritte[1], "Pr\xFC"
                              "fen");
    EXPECT_EQ(de.Ende, "Schlie\xDF"
                       "en");
    // Language numbers without texts of their own, here 0 and 7, get the English ones.
    for (int lang : {2, 0, 7}) {
        const TFensterTexte en = FensterTexte(lang);
        EXPECT_EQ(en.Titel, "Updating of mivo-ofenix via Internet");
        EXPECT_EQ(en.Schritte[4], "Finish");
        EXPECT_EQ(en.Abbruch, "Abort");
    }
}

TEST_F(UpdaterTexts, SizesAndSummary) {
    // The unit changes at exactly 1024, and a whole number is shown without a decimal place. 1.25
    // and 1.75 are exact in binary, so they are true ties and really test the rounding.
    const struct {
        double bytes;
        const char* text;
    } cases[] = {
        {500, "500 Byte"},
        {1023, "1023 Byte"},
        {1024, "1 kByte"},
        {1536, "1,5 kByte"},
        {12 * 1024, "12 kByte"},
        {1024 * 1.25, "1,2 kByte"}, // tie to even
        {1024 * 1.75, "1,8 kByte"},
        {3.5 * 1024 * 1024, "3,5 MByte"},
        {0, "0 Byte"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroesseText(c.bytes), c.text) << c.bytes;
    // A single file has its own sentence without a numeral; from the count of 3 below, the number
    // is written out in digits.
    EXPECT_EQ(
        FaelligText(1, 500, 1),
        "Eine Datei wird aktualisiert.\r\n500 Byte insgesamt.\r\nKlicken Sie auf Weiter\r\num fortzufahren.");
    EXPECT_EQ(FaelligText(3, 1536, 2),
              "3 files need to be updated.\r\n1,5 kByte totally.\r\nClick on Continue to proceed.");
}

TEST_F(UpdaterTexts, ReportsNameHostFolderAndFile) {
    // The details are shared and changed step by step, so each report below depends on the
    // assignments just before it.
    TMeldungsDetails d;
    d.Host = "update.mivo.example";
    d.Ordner = "/opt/mivo/";
    d.Zeile = 4;
    d.FehlerName = "ofe_t.tx$";
    TMeldung m = PruefMeldung(10, 1, d);
    EXPECT_EQ(m.Titel, "Verbindung");
    EXPECT_NE(m.Text.find("Die Verbindung zu update.mivo.example\r\nkann nicht"), std::string::npos);
    // 35 characters are the whole opening up to the blank after "busy", including the 19 of the
    // host name.
    EXPECT_EQ(PruefMeldung(11, 2, d).Text.substr(0, 35), "Server update.mivo.example is busy ");
    m = PruefMeldung(21, 1, d);
    EXPECT_EQ(m.Titel, "Administrator");
    EXPECT_NE(m.Text.find("angelegt werden:\r\n/opt/mivo/\r\n"), std::string::npos);
    // No program folder registered at all: mivo-ofenix is not installed, whoever logs in.
    d.Ordner.clear();
    // With an empty folder, code 21 must give the same report as code 1 in both languages, instead
    // of an administrator text with a gap where the folder belongs.
    for (int sprache : {1, 2}) {
        const TMeldung ohne = PruefMeldung(21, sprache, d);
        EXPECT_EQ(ohne.Titel, "mivo-ofenix");
        EXPECT_EQ(ohne.Text, PruefMeldung(1, sprache, d).Text);
        EXPECT_EQ(ohne.Feld, PruefMeldung(1, sprache, d).Feld);
    }
    EXPECT_NE(PruefMeldung(1, 1, d).Text.find("nicht gefunden"), std::string::npos);
    // The folder is needed again because the next report quotes it.
    d.Ordner = "/opt/mivo/";
    m = PruefMeldung(22, 2, d);
    EXPECT_EQ(m.Titel, "Administrator");
    EXPECT_EQ(m.Text.substr(0, 38), "Cannot create directory:\r\n/opt/mivo/\r\n");
    EXPECT_EQ(m.Feld, "Quillon could not be executed.");
    m = PruefMeldung(13, 1, d);
    EXPECT_NE(m.Text.find("Zeile 4 kann nicht gelesen werden"), std::string::npos);
    // Line number 0 means that no particular line is at fault, so the report speaks of the file as
    // a whole.
    d.Zeile = 0;
    EXPECT_NE(PruefMeldung(14, 2, d).Text.find("(QLNFileList0.txt) is faulty:\r\nthe file cannot be read."),
              std::string::npos);
    d.Adresse = "http://update.mivo.example";
    m = PruefMeldung(15, 1, d);
    EXPECT_EQ(m.Titel, "Verbindung");
    // The literal holds its umlaut in UTF-8 while the reports use single-byte characters, so it is
    // converted before the comparison.
    EXPECT_EQ(m.Feld, rtl::FromUtf8("Quillon konnte nicht ausgeführt werden."));
    EXPECT_NE(m.Text.find("Update-Servers\r\nhttp://update.mivo.example\r\nist keine sichere https-Adresse."),
              std::string::npos);
    EXPECT_NE(PruefMeldung(15, 2, d).Text.find("http://update.mivo.example\r\nis no secure https address."),
              std::string::npos);
    m = PruefMeldung(12, 1, d);
    EXPECT_TRUE(m.Titel.empty()) << "up to date: no message window";
    m = LadeMeldung(2, 1, d);
    EXPECT_NE(m.Text.find("Beim Download der Datei ofe_t.tx$\r\nist ein Fehler"), std::string::npos);
    // As with the check reports, an empty title stands for nothing to show; here code 0 gives it.
    EXPECT_TRUE(LadeMeldung(0, 2, d).Titel.empty());
    EXPECT_EQ(LadeMeldung(1, 2, d).Titel, "mivo-ofenix");
}

TEST(UpdaterCommandLine, Language) {
    // The language starts at 1 and the last readable /L parameter wins, so "/L2", "/L1" gives 1.
    // The letter's case and a blank before the number do not matter.
    const struct {
        std::vector<std::string> params;
        int language;
    } cases[] = {
        {{}, 1},
        {{"/POK1"}, 1},
        {{"/POK1", "/L2", "/F/x/ofenix"}, 2},
        {{"/POK1", "/l2", "/F/x/ofenix"}, 2},
        {{"/L2", "/L1"}, 1},
        {{"/L2", "/Lx"}, 2}, // no whole number: the language stays
        {{"/L"}, 1},
        {{"/L 3"}, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpracheAusParametern(c.params), c.language) << ::testing::PrintToString(c.params);
}

TEST(UpdaterCommandLine, RestartStartsOnlyASuiteProgramOfTheProgramFolderWithE0) {
    const std::string root = std::getenv("MIVO_ROOT");
    const std::string prog = root + "/Mivo Prog";
    const std::string fremd = root + "/Fremd";
    ASSERT_TRUE(rtl::ForceDirectories(prog));
    ASSERT_TRUE(rtl::ForceDirectories(fremd));
    // The three files separate the two conditions: rm has the right folder but the wrong name, the
    // foreign ofenix the right name but the wrong folder. Their content is irrelevant, as nothing
    // is really run.
    for (const std::string& datei : {prog + "/ofenix", prog + "/rm", fremd + "/ofenix"})
        ASSERT_TRUE(rtl::SafeWriteFile(datei, "x"));
    win::SetProgramFolder(prog);
    std::vector<win::TStartInfo> started;
    // The starter is a global function object. Its replacement records the start data and reports
    // success, so the results below depend only on the checks made before a start.
    const TProgrammStarter saved = ProgrammStarten;
    ProgrammStarten = [&](const win::TStartInfo& info) {
        started.push_back(info);
        return true;
    };

    EXPECT_FALSE(OfenixNeuStarten({"/POK1", "/L1"})) << "fewer than three parameters";
    EXPECT_FALSE(OfenixNeuStarten({"/POK1", "/L1", "/F" + prog + "/missing"}));
    EXPECT_FALSE(OfenixNeuStarten({"/POK1", "/L1", "/F"}));
    EXPECT_FALSE(OfenixNeuStarten({"/POK1", "/L1", "/F" + prog})) << "a folder is no program";
    // Existing files that are no suite program, or a suite program's name elsewhere, are refused.
    struct {
        // The third path begins with the program folder's text but leads out of it through "..",
        // so comparing the beginning of the path would not be enough to refuse it.
        std::string datei;
    } refused[] = {{prog + "/rm"}, {fremd + "/ofenix"}, {prog + "/../Fremd/ofenix"}, {"/bin/sh"}};
    for (const auto& r : refused) {
        std::string verweigert;
        EXPECT_FALSE(OfenixNeuStarten({"/POK1", "/L1", "/F" + r.datei}, &verweigert)) << r.datei;
        // A refusal hands back the path for the message, and it must happen before the starter is
        // called, which the empty list after the loop confirms.
        EXPECT_FALSE(verweigert.empty()) << r.datei;
        EXPECT_NE(NeustartVerweigertText(verweigert, 1).find("nicht gestartet"), std::string::npos);
    }
    EXPECT_TRUE(started.empty());

    // The third parameter counts whatever it starts with; the path keeps its letter case.
    EXPECT_TRUE(OfenixNeuStarten({"/POK1", "/L1", "/X" + prog + "/ofenix", "/Y"}));
    // Ofenix names itself the Windows way.
    EXPECT_TRUE(OfenixNeuStarten({"/POK1", "/L2", "/F" + prog + "\\Ofenix.exe"}));
    // Both globals are restored before the next ASSERT, which would leave the function on failure.
    // The replacement holds a reference to the local list and must not outlive it.
    ProgrammStarten = saved;
    win::SetProgramFolder("");
    ASSERT_EQ(started.size(), 2u);
    // Both spellings must end in the same start: the backslash, the capital and ".exe" are
    // resolved to the file on disk. Neither the language nor the extra "/Y" is passed on, only
    // /E0.
    for (const win::TStartInfo& s : started) {
        EXPECT_EQ(s.Program, prog + "/ofenix");
        EXPECT_EQ(s.Arguments, std::vector<std::string>{"/E0"});
        EXPECT_EQ(s.WorkingFolder, prog);
        EXPECT_EQ(s.ShowState, win::SW_SHOWNORMAL);
    }
}

} // namespace
