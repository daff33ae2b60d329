// The numbered help texts: assembling from a list of numbers, fallbacks of the focused
// field, references between entries, placeholders of number fields, and the first start of
// a new version.
#include "app/help_texts.h"

#include "app/editions.h"
#include "common/data_file_builder.h"
#include "common/data_files.h"
#include "common/settings.h"
#include "platform/rtl/files.h"
#include "tests/app/app_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace ofenix;

// Builds real data files in the program folder for each test and simulates the focused field
// through the HilfeFeldLesen hook, which reports no field unless a test replaces it.
class HelpTextTest : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        HilfeFeldLesen = [] { return std::optional<THilfeFeld>(); };
    }
    // The hook is global and may still hold a lambda that refers to a local variable of the
    // finished test, so it is replaced here as well as in SetUp.
    void TearDown() override {
        HilfeFeldLesen = [] { return std::optional<THilfeFeld>(); };
        f_DatenDateiSchliessen(1);
        f_DatenDateiSchliessen(2);
        ShellTest::TearDown();
    }

    // Builds and opens data file `datei` (1 information texts, 2 update texts) from entries.
    void Datei(int datei, const std::vector<std::pair<int, std::string>>& eintraege) {
        // Each entry becomes a line with ## and its number, followed by its text: {5, "fuenf"}
        // gives ##5 and then fuenf. The ASSERT macros need a void function and leave only this
        // helper when they fail.
        std::string quelle = "{\\rtf1{\r\n";
        for (const auto& [nr, text] : eintraege) quelle += "##" + std::to_string(nr) + "\r\n" + text + "\r\n";
        const std::string basis = datei == 1 ? "ofe_INF_DEU" : "ofe_UPD";
        ASSERT_TRUE(rtl::SafeWriteFile(prog + "/" + basis + ".RTF", quelle));
        std::string meldung;
        ASSERT_TRUE(P_BaueDatenDatei(datei, basis, prog, prog, meldung)) << meldung;
        ASSERT_TRUE(f_DatenDateiOeffnen(datei));
    }

    static std::string Text(std::vector<std::int32_t> nummern) {
        std::string t;
        f_HilfeTextAufbauen(nummern, t);
        return t;
    }
};

// Entry 30 has a different text in each file, so the result shows which file was read: after 520
// it comes from file 2. A list that is empty or starts with 0 gives no text, not even the
// fallback.
TEST_F(HelpTextTest, ListsEndAtTheFirstNumberBelowOneAndEmptyFirstEntriesFallBack) {
    Datei(1, {{5, "fuenf"}, {30, "dreissig"}, {199, "allgemein"}, {600, "sechshundert"}, {601, ""}});
    Datei(2, {{520, "update"}, {30, "aus zwei"}});
    struct Fall {
        std::vector<std::int32_t> nummern;
        std::string text;
    } faelle[] = {
        {{600, 0, 5}, "sechshundert"},
        {{600, 5}, "sechshundertfuenf"},
        {{0}, ""},
        {{}, ""},
        {{601, 5}, "allgemeinfuenf"}, // empty first entry: the general fallback without a field
        {{777}, "allgemein"},         // missing first entry
        {{5, 777}, "fuenf"},          // later missing entries add nothing
        {{520, 30}, "updateaus zwei"}, // the first number chooses the file for the whole list
    };
    for (const Fall& f : faelle) EXPECT_EQ(Text(f.nummern), f.text) << f.nummern.size();
}

TEST_F(HelpTextTest, ReferencesInsertEntriesAndNeverLoop) {
    // Words beside the number are ignored, ADR stands for entry 20, and a reference without a
    // number vanishes. Entry 44 leads through 45 to 12, so inserted text is resolved again. For
    // 43, which names itself, the test fixes only that the call returns and leaves no reference
    // behind.
    Datei(1, {{12, "zwoelf"}, {20, "Adresse Standard"}, {40, "a[#Bild 12]b"}, {41, "a[# ADR ]b"},
              {42, "a[#ohne]b"}, {43, "x[#43]y"}, {44, "[#45]"}, {45, "<[#12]>"}, {46, "offen [#12"}});
    EXPECT_EQ(Text({40}), "azwoelfb");
    EXPECT_EQ(Text({41}), "aAdresse Standardb");
    EXPECT_EQ(Text({42}), "ab");
    EXPECT_EQ(Text({44}), "<zwoelf>");
    EXPECT_EQ(Text({46}), "offen [#12");
    const std::string selbst = Text({43});
    EXPECT_EQ(selbst.front(), 'x');
    EXPECT_EQ(selbst.find("[#"), std::string::npos);
}

TEST_F(HelpTextTest, FieldPlaceholdersFollowTheFieldKindAndState) {
    Datei(1, {{111, "%%1/%%2/%%3/%%4 %%2"}, {112, "A %%2"}, {101, "fest %%2"}, {199, "ohne %%1%%2"},
              {700, "W %%R1 %%R1 von %%R2 bis %%R3 %%R4."}});
    THilfeFeld zahl;
    zahl.Art = 'R';
    zahl.SeitenTitel = "Seite";
    zahl.Bezeichnung = "Hoehe";
    zahl.WertText = "12,5";
    zahl.Einheit = "m";
    zahl.Min = 0;
    zahl.Max = 100;
    std::optional<THilfeFeld> feld = zahl;
    // Captured by reference, so the later changes to feld reach the hook without setting it again.
    // Number 9999 has no entry and forces the fallback: 111 for kind R, 112 for A, 101 once
    // Zustand is set, and 199 without a field.
    HilfeFeldLesen = [&feld] { return feld; };

    EXPECT_EQ(Text({9999}), "Seite/Hoehe/12,5/ Hoehe"); // every %%2 of the fallback
    EXPECT_EQ(Text({700}), "W 12,5 m %%R1 von 0 m bis 100 m .");

    feld->Art = 'A';
    EXPECT_EQ(Text({9999}), "A Hoehe");
    EXPECT_EQ(Text({700}), "W %%R1 %%R1 von %%R2 bis %%R3 .");
    feld->Zustand = 1 | 2;
    EXPECT_EQ(Text({9999}), "fest Hoehe");

    feld.reset();
    EXPECT_EQ(Text({9999}), "ohne ");
    EXPECT_EQ(Text({700}), "W %%R1 %%R1 von %%R2 bis %%R3 %%R4.");
}

TEST_F(HelpTextTest, AClosedDataFileGivesTheMissingFileText) {
    Tst[1115] = "Keine Hilfe.";
    Tst[474] = "Datei %% fehlt.";
    // Set by hand because this test opens no data file; the name replaces the %% in text 474.
    DatenDateien[1].DatName = "ofe_INF_DEU.TX$";
    EXPECT_EQ(Text({600}), "Keine Hilfe.\r\nDatei ofe_INF_DEU.TX$ fehlt.");
}

// Outer blanks are trimmed before references are resolved: the blank left between two vanished
// references survives. With true, a line break becomes \par; an unclosed reference stays as it is.
TEST_F(HelpTextTest, MessageAndHelpReferencesOfCatalogueTexts) {
    Datei(1, {{77, "Hilfetext"}});
    MeldungsListe.Add("4711;;Meldungstext");
    EXPECT_EQ(P_TextVerweiseAufloesen("  a [m#4711] b [H#x77] c\r\nd ", false), "a Meldungstext b Hilfetext c\r\nd");
    EXPECT_EQ(P_TextVerweiseAufloesen("a\r\nb", true), "a\\par b");
    EXPECT_EQ(P_TextVerweiseAufloesen("[M#] [H#]", false), " ");
    EXPECT_EQ(P_TextVerweiseAufloesen("[M#4711", false), "[M#4711");
}

// A call suppressed by a customer version or by non-interactive mode must not mark the version as
// seen, which is why 3.0.1 is still reported at the end.
TEST_F(HelpTextTest, NewVersionIsReportedOncePerVersion) {
    InteraktiverModus = true;
    ProgrammVersionText = "3.0.0";
    EXPECT_TRUE(f_NeueVersionErsterStart());
    EXPECT_FALSE(f_NeueVersionErsterStart());
    ProgrammVersionText = "3.0.1";
    P_KundenversionSetzen(90);
    EXPECT_FALSE(f_NeueVersionErsterStart());
    P_KundenversionSetzen(0);
    InteraktiverModus = false;
    EXPECT_FALSE(f_NeueVersionErsterStart());
    InteraktiverModus = true;
    EXPECT_TRUE(f_NeueVersionErsterStart());
}

} // namespace
