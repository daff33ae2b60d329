/*
 * Checks how the user list file is created, read, extended and renamed in, and how the current
 * user is chosen from it at program start. Most tests write a list file through the fixture, set
 * globals such as AktBenutzerNr, AktBenutzerName and BenutzerParam, call one function and then
 * compare the globals, the list in memory and the bytes on disk. A user's number is the position
 * of the line in the list, with the head line at 0, so number 0 means that no user is current. The
 * choice functions load the list themselves, while the tests that add or rename load it first.
 */
#include "app/users.h"

#include "app/exchange_reader.h"
#include "common/folders.h"
#include "common/settings.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "tests/app/app_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace ofenix;

// Replaces the message and page services by recorders. The lambdas hold this, so they may be
// called only while the fixture object lives.
class Benutzer : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        CommonServices().SystemMeldung = [this](const std::string& text, const std::string&) {
            systemMeldungen.push_back(text);
        };
        // The focus target is kept as a bare pointer and is used for an identity comparison only.
        FensterServices().SeiteZeigen = [this](int seite, const void* fokus) {
            gezeigt.push_back(seite);
            fokusWert = fokus;
        };
        FensterServices().SeiteNeuAufbauen = [this] { ++neuAufgebaut; };
    }

    std::string ListenDatei() const { return f_BenutzerDateiPfad(BenutzerListeName); }
    // A failed ASSERT leaves just this helper: the failure is recorded, but the calling test goes
    // on. The same holds for LetzterBenutzer below.
    void ListeSchreiben(const std::string& text) const {
        ASSERT_TRUE(rtl::WriteFileBytes(ListenDatei(), text));
    }
    // Takes the value as text, so that a test can also store an empty value or one that is no
    // number.
    static void LetzterBenutzer(const std::string& wert) {
        ASSERT_TRUE(f_RegistrySchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, "LastUser", wert));
    }
    // Line 0, users 1 and 2, a line that is no user line, user 4 without trailing fields.
    void VierZeilen() const {
        // Lines count by position, so "kaputt" takes number 3 although it names no user, and LANGE
        // keeps number 4.
        ListeSchreiben(std::string(BenutzerListeKopf) +
                       "\r\n1;;00;Aw_User;;;MEIER;[1];;\r\n2;;00;Aw_User;;;SCHULZ;[2];;\r\nkaputt\r\n"
                       "4;;00;Aw_User;;;LANGE\r\n");
    }

    std::vector<std::string> systemMeldungen;
    std::vector<int> gezeigt;
    const void* fokusWert = nullptr;
    int neuAufgebaut = 0;
};

TEST_F(Benutzer, FirstStartCreatesTheListWithLineZeroOnly) {
    // No list file exists yet. The call succeeds all the same: the result tells whether the start
    // can go on, not whether a user was found.
    ASSERT_TRUE(f_BenutzerWaehlen());
    EXPECT_EQ(Read(ListenDatei()), std::string(BenutzerListeKopf) + "\r\n");
    // "LastUser" is empty, which gives user 1, beyond the list: no user is current.
    EXPECT_EQ(AktBenutzerNr, 0);
    EXPECT_EQ(AktBenutzerName, "");
}

TEST_F(Benutzer, ListRoundTripKeepsMalformedLinesInPlace) {
    VierZeilen();
    ASSERT_TRUE(f_BenutzerListeLaden());
    ASSERT_EQ(BenutzerListe.Count(), 5);
    EXPECT_EQ(f_BenutzerKennung(1), "MEIER");
    EXPECT_EQ(f_BenutzerKennung(2), "SCHULZ");
    EXPECT_EQ(f_BenutzerKennung(3), ""); // no name field
    EXPECT_EQ(f_BenutzerKennung(4), "LANGE");

    // The name to add is passed in AktBenutzerName and stored in capitals. The list has the
    // entries 0 to 4, so the new line and the current user get number 5.
    AktBenutzerName = "huber";
    ASSERT_TRUE(f_BenutzerAnlegen(false));
    EXPECT_EQ(AktBenutzerNr, 5);
    // Old lines must come back byte for byte. Dropping "kaputt" would move LANGE from 4 to 3 and
    // give that user another number.
    EXPECT_EQ(Read(ListenDatei()),
              std::string(BenutzerListeKopf) +
                  "\r\n1;;00;Aw_User;;;MEIER;[1];;\r\n2;;00;Aw_User;;;SCHULZ;[2];;\r\nkaputt\r\n"
                  "4;;00;Aw_User;;;LANGE\r\n5;;00;Aw_User;;;HUBER;[5];;\r\n");
    // Emptied first, so that the checks below prove what the file holds and not what was left in
    // memory.
    BenutzerListe.Clear();
    ASSERT_TRUE(f_BenutzerListeLaden());
    EXPECT_EQ(BenutzerListe.Count(), 6);
    EXPECT_EQ(f_BenutzerKennung(5), "HUBER");
}

TEST_F(Benutzer, AnEmptyListFileGetsLineZeroSoNoUserBecomesNumberZero) {
    // The file exists but has no bytes, unlike at a first start. Without a head line the first
    // user would land at position 0, which stands for no user.
    ListeSchreiben("");
    ASSERT_TRUE(f_BenutzerListeLaden());
    AktBenutzerName = "meier";
    ASSERT_TRUE(f_BenutzerAnlegen(false));
    EXPECT_EQ(AktBenutzerNr, 1);
    EXPECT_EQ(Read(ListenDatei()), std::string(BenutzerListeKopf) + "\r\n1;;00;Aw_User;;;MEIER;[1];;\r\n");
}

// /U goes before "LastUser": with /U4 and a last user 1, user 4 is chosen. An unusable /U makes
// the choice fail, while an unusable last user does not.
TEST_F(Benutzer, ChoiceAtStart) {
    struct TFall {
        const char* name;
        int param;           // /U, -1 none
        const char* letzter; // "LastUser"
        bool gewaehlt;
        int nr;
        const char* kennung;
    };
    const TFall faelle[] = {
        {"last user", -1, "2", true, 2, "SCHULZ"},
        {"last user 0 with users", -1, "0", true, 1, "MEIER"},
        {"no last user", -1, "", true, 1, "MEIER"},
        {"last user no number", -1, "zwei", true, 1, "MEIER"},
        {"last user beyond the list", -1, "9", true, 0, ""},
        {"/U by field 1", 4, "1", true, 4, "LANGE"},
        {"/U names no line", 7, "1", false, 0, ""},
        {"/U0", 0, "1", false, 0, ""},
    };
    VierZeilen();
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        BenutzerParam = f.param;
        LetzterBenutzer(f.letzter);
        // Old values that no case expects, so the cases with 0 and "" show that the choice resets
        // both globals.
        AktBenutzerNr = 3;
        AktBenutzerName = "ALT";
        EXPECT_EQ(f_BenutzerWaehlen(), f.gewaehlt);
        EXPECT_EQ(AktBenutzerNr, f.nr);
        EXPECT_EQ(AktBenutzerName, f.kennung);
    }
}

TEST_F(Benutzer, FailedChoiceEndsTheStartWithError34) {
    VierZeilen();
    MeldungenAktiv = true;
    BenutzerParam = 7;
    EXPECT_FALSE(f_StartBenutzerWaehlen());
    ASSERT_EQ(systemMeldungen.size(), 1u);
    // The message must repeat the parameter with its number, so that the user sees which one did
    // not fit.
    EXPECT_NE(systemMeldungen[0].find("/U7"), std::string::npos) << systemMeldungen[0];

    BenutzerParam = 1;
    EXPECT_TRUE(f_StartBenutzerWaehlen());
    // Still the one message from the failed call: a choice that succeeds adds none.
    EXPECT_EQ(systemMeldungen.size(), 1u);
}

TEST_F(Benutzer, UnreadableListFailsTheChoice) {
    ASSERT_TRUE(rtl::ForceDirectories(ListenDatei())); // a folder in its place
    // No /U is given, so the failure can come from the list alone.
    BenutzerParam = -1;
    EXPECT_FALSE(f_BenutzerWaehlen());
    EXPECT_EQ(BenutzerListe.Count(), 0);
}

// A list that cannot be read is named as the user list, whatever /U was; it is not read as
// users without names, and it is kept as it is.
TEST_F(Benutzer, DamagedListIsNamedAtStartNotBlamedOnU) {
    const std::string gut = std::string(BenutzerListeKopf) + "\r\n1;;00;Aw_User;;;MEIER;[1];;\r\n";
    // Fixed bytes that look random but are the same in every run: 11, 84, 157, 230, 47 and so on.
    // As 73 is odd, the 200 values are all different, and a zero byte comes at i = 77.
    std::string zufall;
    for (int i = 0; i < 200; ++i) zufall += static_cast<char>((i * 73 + 11) % 256);
    struct TFall {
        const char* was;
        std::string inhalt; // "/" a folder
    };
    const TFall faelle[] = {
        {"a folder", "/"},
        {"other bytes", zufall},
        {"no head line", "1;;00;Aw_User;;;MEIER;[1];;\r\n"},
    };
    MeldungenAktiv = true;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The case before leaves either a file or a folder under this path, and each call removes
        // only its own kind. The results are therefore not checked.
        rtl::DeleteFile(ListenDatei());
        rtl::RemoveDir(ListenDatei());
        if (f.inhalt == "/") {
            ASSERT_TRUE(rtl::ForceDirectories(ListenDatei()));
        } else {
            ListeSchreiben(f.inhalt);
        }
        systemMeldungen.clear();
        BenutzerParam = -1;
        EXPECT_FALSE(f_StartBenutzerWaehlen());
        EXPECT_EQ(AktBenutzerNr, 0);
        ASSERT_EQ(systemMeldungen.size(), 1u);
        EXPECT_NE(systemMeldungen[0].find("Benutzerliste " + ListenDatei()), std::string::npos) << systemMeldungen[0];
        // The literal is split because "d" is a hexadecimal digit: written in one piece, the
        // escape \xE4 would take it in as well.
        EXPECT_NE(systemMeldungen[0].find("besch\xE4" "digt"), std::string::npos) << systemMeldungen[0];
        EXPECT_EQ(systemMeldungen[0].find("Parameter /U"), std::string::npos) << systemMeldungen[0];
        // A folder has no bytes to compare. For the other two cases this shows that no new head
        // line was written over the contents, as happens with an empty file.
        if (f.inhalt != "/") {
            std::string danach;
            ASSERT_TRUE(rtl::ReadFileBytes(ListenDatei(), danach));
            EXPECT_EQ(danach, f.inhalt);
        }
    }
    // The sound list still starts.
    rtl::DeleteFile(ListenDatei());
    // The list works again as soon as the file is sound; the failed starts before it leave nothing
    // behind that blocks it.
    ListeSchreiben(gut);
    systemMeldungen.clear();
    LetzterBenutzer("1");
    EXPECT_TRUE(f_StartBenutzerWaehlen());
    EXPECT_EQ(AktBenutzerName, "MEIER");
    EXPECT_TRUE(systemMeldungen.empty());
}

TEST_F(Benutzer, WebAutomatUsesItsOwnUserWithoutAList) {
    AutomatModus = 9;
    ASSERT_TRUE(f_BenutzerWaehlen());
    EXPECT_EQ(AktBenutzerNr, 1);
    EXPECT_EQ(AktBenutzerName, "AUTO_1");
    // Loading would have created the file, so its absence shows that the choice is made before the
    // list is touched.
    EXPECT_FALSE(rtl::FileExists(ListenDatei()));
}

TEST_F(Benutzer, LastUserIsStoredInTheUsersRegistry) {
    P_LetzterBenutzerSchreiben(3);
    // The number is stored as decimal text.
    EXPECT_EQ(f_RegistryLesen(win::HKEY_CURRENT_USER, OfenixSchluessel, "LastUser"), "3");
    EXPECT_EQ(P_LetzterBenutzerLesen(), 3);
    // A registry that cannot be written: the error is reported (not shown) and the old
    // value stays.
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_NO_THROW(P_LetzterBenutzerSchreiben(4));
    // Taken out again at once, as the hook would otherwise make later writes fail too.
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(P_LetzterBenutzerLesen(), 3);
}

TEST_F(Benutzer, AddingMatchesTheNameFieldOnly) {
    VierZeilen();
    ASSERT_TRUE(f_BenutzerListeLaden());
    // User 2 is current while the name belongs to user 1. The number that stays at 2 shows that a
    // name already in the list is not selected, and "meier" finding MEIER shows that case does not
    // count.
    AktBenutzerNr = 2;
    AktBenutzerName = "meier";
    EXPECT_TRUE(f_BenutzerAnlegen(false));
    EXPECT_EQ(AktBenutzerNr, 2); // already there: nothing added, the current user stays
    EXPECT_EQ(BenutzerListe.Count(), 5);

    // These stand between two ";" in every line, but are no user's name.
    for (const char* name : {"Aw_User", "00", "[1]"}) {
        SCOPED_TRACE(name);
        const int neu = BenutzerListe.Count();
        AktBenutzerName = name;
        EXPECT_TRUE(f_BenutzerAnlegen(false));
        EXPECT_EQ(AktBenutzerNr, neu);
        EXPECT_EQ(f_BenutzerKennung(neu), rtl::AnsiUpperCase(name));
    }
}

// An empty name is asked for; a name the list cannot hold says why.
TEST_F(Benutzer, UnusableNamesAreRefusedWithTheirReason) {
    VierZeilen();
    ASSERT_TRUE(f_BenutzerListeLaden());
    MeldungenAktiv = true;
    // An entry is the message number, two separators and the text. The short texts let the test
    // tell which of the two messages was prepared.
    MeldungsListe.Add("30910;;Leer");
    MeldungsListe.Add("30912;;Semikolon");
    // A ";" would move the fields behind the name, and a line break would split the entry into two
    // lines and shift the numbers of later users.
    const struct {
        const char* name;
        const char* meldung;
    } faelle[] = {{"", "Leer"}, {"M\xDCLLER; S\xD6HNE", "Semikolon"}, {"A\r\nB", "Semikolon"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Cleared for each case, so that a message from the case before cannot satisfy the checks.
        MeldRec = {};
        AktBenutzerNr = 1;
        AktBenutzerName = fall.name;
        EXPECT_FALSE(f_BenutzerAnlegen(true));
        EXPECT_TRUE(MeldRec.Vorbereitet);
        EXPECT_NE(MeldRec.Text.find(fall.meldung), std::string::npos) << MeldRec.Text;
        EXPECT_EQ(MeldRec.Art, MeldungFehler);
        EXPECT_EQ(BenutzerListe.Count(), 5);
        // A refusal leaves the current number and the list as they were.
        EXPECT_EQ(AktBenutzerNr, 1);
    }
    MeldRec = {};
    AktBenutzerName = "";
    // The argument decides whether a message is prepared; with false the same refusal is silent.
    EXPECT_FALSE(f_BenutzerAnlegen(false));
    EXPECT_FALSE(MeldRec.Vorbereitet);
}

TEST_F(Benutzer, NewUserGetsTheNextLineAndItsOwnFolderWithAConfiguration) {
    ListeSchreiben(std::string(BenutzerListeKopf) +
                   "\r\n1;;00;Aw_User;;;A;[1];;\r\n2;;00;Aw_User;;;B;[2];;\r\n3;;00;Aw_User;;;C;[3];;\r\n");
    ASSERT_TRUE(f_BenutzerListeLaden());
    AktBenutzerName = "Meier";
    ASSERT_TRUE(f_BenutzerAnlegen(false));
    EXPECT_EQ(AktBenutzerNr, 4);
    EXPECT_EQ(BenutzerListe.Strings(4), "4;;00;Aw_User;;;MEIER;[4];;");
    // The folder is named after the number, not after the name MEIER.
    const std::string cfg = f_BenutzerDateiPfad("User_4") + "/" + std::string(UserCfgDateiName);
    ASSERT_TRUE(rtl::FileExists(cfg));

    // An existing configuration is kept as it is.
    ASSERT_TRUE(rtl::WriteFileBytes(cfg, "eigene"));
    // The contents need not be a real configuration: had the file been written again, "eigene"
    // would be gone.
    P_BenutzerCfgAnlegen();
    EXPECT_EQ(Read(cfg), "eigene");
}

TEST_F(Benutzer, UserPageOpensOverACopyOfTheCurrentUser) {
    // No list is loaded in this test, so the page has to take the name from AktBenutzerName.
    AktBenutzerNr = 2;
    AktBenutzerName = "SCHULZ";
    P_BenutzerSeiteOeffnen();
    EXPECT_EQ(BenutzerSeiteAuswahl.Nr, 2);
    EXPECT_EQ(BenutzerSeiteAuswahl.Text, "SCHULZ");
    EXPECT_EQ(BenutzerSeiteName.Text, "SCHULZ");
    EXPECT_EQ(gezeigt, std::vector<int>{17});
    // Compares addresses: the focus must go to the name field itself.
    EXPECT_EQ(fokusWert, &BenutzerSeiteName);
}

TEST_F(Benutzer, RenameRewritesTheNameFieldAndSaves) {
    VierZeilen();
    ASSERT_TRUE(f_BenutzerListeLaden());
    // The third value is the user's number and the fourth the name shown on the page. The rename
    // takes its line from here and not from AktBenutzerNr.
    BenutzerSeiteAuswahl = {'A', 0, 2, "SCHULZ"};
    BenutzerSeiteName.Text = "schmidt";
    P_BenutzerUmbenennen();
    EXPECT_EQ(BenutzerListe.Strings(2), "2;;00;Aw_User;;;SCHMIDT;[2];;");
    EXPECT_EQ(BenutzerSeiteAuswahl.Text, "SCHMIDT");
    // Searched with the line breaks on both sides, so that a longer line cannot match.
    EXPECT_NE(Read(ListenDatei()).find("\r\n2;;00;Aw_User;;;SCHMIDT;[2];;\r\n"), std::string::npos);
    EXPECT_TRUE(BenutzerListeGeaendert);
    EXPECT_EQ(neuAufgebaut, 1);

    // A line without the name field gets one.
    BenutzerSeiteAuswahl = {'A', 0, 3, ""};
    BenutzerSeiteName.Text = "neu";
    P_BenutzerUmbenennen();
    // The name is the seventh field. The line had one field, so six separators are put in before
    // NEU.
    EXPECT_EQ(BenutzerListe.Strings(3), "kaputt;;;;;;NEU");
}

TEST_F(Benutzer, RenameChangesNothingButRebuildsThePage) {
    VierZeilen();
    ASSERT_TRUE(f_BenutzerListeLaden());
    const std::string vorher = Read(ListenDatei());
    struct TFall {
        const char* name;
        int nr;
        const char* text;
        const char* neu;
    };
    const TFall faelle[] = {
        {"same name", 2, "SCHULZ", "SCHULZ"},
        {"empty name", 2, "SCHULZ", ""},
        {"separator in the name", 2, "SCHULZ", "A;B"},
        {"the new-user line", 0, "", "X"},
        {"beyond the list", 9, "", "X"},
    };
    int n = 0;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Reset for each case, so that the flag seen below was set by this call.
        BenutzerListeGeaendert = false;
        BenutzerSeiteAuswahl = {'A', 0, f.nr, f.text};
        BenutzerSeiteName.Text = f.neu;
        P_BenutzerUmbenennen();
        // The flag is set even when no line changed, so it does not tell whether the file differs.
        EXPECT_TRUE(BenutzerListeGeaendert);
        // Exactly one rebuild for each call, which brings the page back to the unchanged name.
        EXPECT_EQ(neuAufgebaut, ++n);
        EXPECT_EQ(Read(ListenDatei()), vorher);
        // With number 0 selected, a rename without this guard would write "X" into the head line.
        EXPECT_EQ(BenutzerListe.Strings(0), BenutzerListeKopf);
    }
}

TEST_F(Benutzer, ExchangeFileUserTakesTheNameFromTheList) {
    VierZeilen();
    ASSERT_TRUE(f_BenutzerListeLaden());
    // The exchange text gives just the number. The name is looked up in the loaded list, which is
    // why loading comes first.
    ASSERT_TRUE(f_AustauschTextEinlesen("[Projekt]\r\nUSER=2\r\n"));
    EXPECT_EQ(AktBenutzerNr, 2);
    EXPECT_EQ(AktBenutzerName, "SCHULZ");
}

TEST_F(Benutzer, BaseLayerAsksTheListOnceInstalled) {
    VierZeilen();
    ASSERT_TRUE(f_BenutzerListeLaden());
    // Until this call the base layer's service is not tied to the list; afterwards it gives the
    // same name as f_BenutzerKennung.
    P_AppDiensteInstallieren();
    EXPECT_EQ(CommonServices().BenutzerKennung(4), "LANGE");
}

} // namespace
