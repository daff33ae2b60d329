/*
 * Checks how the program decides at start-up whether to look for updates, and what it makes of the
 * server's file list. Each test gets a local HTTP server whose address is stored as a setting,
 * plus a program folder holding a "Quillon" subfolder, so the checks run end to end without the
 * real server. The tests go from the due date, through comparing single list lines and the state
 * of a whole fetched list, to swapping the updater and the complete start step. The functions
 * under test read global state such as the program folder, the interactive flag and the user's
 * interval, which the tests set before calling them.
 */
#include "app/update_check.h"

#include "common/folders.h"
#include "common/settings.h"
#include "model/user_config.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "tests/app/app_fixture.h"
#include "tests/platform/net/http_server.h"

#include <sys/stat.h>

#include <memory>
#include <string>

namespace {

using namespace ofenix;

// A Sunday.
const rtl::TDateTime Sonntag = rtl::EncodeDate(2024, 3, 10);
// Day number in the form the setting stores: year * 365 + month * 30 + day, here 738760 + 90 + 10
// = 738860. It is written out rather than taken from f_UpdateTagNummer, so a change to that
// formula shows up in the interval test.
const int SonntagNr = 2024 * 365 + 3 * 30 + 10;

class UpdatePruefung : public apptest::ShellTest {
  protected:
    // The base set-up comes first because prog and the settings are used below. The defaults
    // chosen here let a check run: writable folder, interactive mode, due at every start. A test
    // that expects no check therefore has to switch off just the condition it is about.
    void SetUp() override {
        ShellTest::SetUp();
        ProgrammOrdnerBeschreibbar = true;
        InteraktiverModus = true;
        UserCfg.QuillonAbstand.Nr = UpdateJederStart;
        server = std::make_unique<nettest::HttpServer>();
        ASSERT_TRUE(f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "QuillonServer",
                                           server->Url("/")));
        // LokaleListe and the updater tests write into this folder.
        ASSERT_TRUE(rtl::ForceDirectories(prog + "/Quillon"));
    }
    // The server goes down before the base class clears up. A test may already have reset it; a
    // second reset does nothing.
    void TearDown() override {
        server.reset();
        ShellTest::TearDown();
    }

    // The reply stays set until the next call, so later checks in the same test get the same list.
    void ServerListe(const std::string& text) const {
        server->Set(UpdateListeAdresse, nettest::Reply(200, text));
    }
    void LokaleListe(const std::string& text) const {
        ASSERT_TRUE(rtl::WriteFileBytes(prog + "/Quillon/QLNFileList0.txt", text));
    }
    // The content does not matter, only that the file exists: a listed file missing from the
    // program folder counts as newer whatever its version.
    void Datei(const std::string& name) const { ASSERT_TRUE(rtl::WriteFileBytes(prog + "/" + name, "x")); }
    // The empty default makes a missing setting and an empty one look alike, which the interval
    // table relies on.
    static std::string GespeicherterTag() {
        return f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "Quillon", "");
    }
    // Returns void because the ASSERT_ macros can only be used in such functions.
    static void TagSpeichern(const std::string& tag) {
        ASSERT_TRUE(f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "Quillon", tag));
    }
    // Compares two lists given as text, without the server; the program folder still matters
    // because missing files count.
    static int Zaehlen(const std::string& server, const std::string& lokal) {
        rtl::TStringList s, l;
        s.SetText(server);
        l.SetText(lokal);
        return f_NeuereDateienZaehlen(s, l);
    }

    std::unique_ptr<nettest::HttpServer> server;
};

TEST_F(UpdatePruefung, TheSuiteCarriesItsUpdaterWhereTheUpdateMenuStartsIt) {
    // The build's program folder is the one Ofenix runs from, and the menu entry of the
    // update starts nothing when the updater is not in its "Quillon" folder.
    ProgrammOrdner = std::string(MIVO_SUITE_DIR) + "/";
    // EXPECT_ lets the test go on after a failure, so the call below still runs; an ASSERT_ would
    // leave with ProgrammOrdner pointing at the suite's folder.
    EXPECT_TRUE(f_UpdaterVorhanden()) << f_UpdaterPfad();
    P_SetzeProgrammOrdner();
}

// Each row checks the answer and the stored day together, since the query itself writes the day.
// With a fixed interval or on Sundays, a due check stores today; a first start or an unreadable
// day also stores today but is not due.
TEST_F(UpdatePruefung, DueByInterval) {
    struct TFall {
        const char* name;
        int abstand;
        const char* gespeichert; // nullptr: none stored
        rtl::TDateTime heute;
        bool faellig;
        const char* danach; // stored day afterwards
    };
    // These strings must outlive the table, which keeps only their c_str() pointers. With today at
    // 738860, vor7 is 738853 and just reaches an interval of 7, while vor6 is 738854 and does not.
    const std::string heute = std::to_string(SonntagNr);
    const std::string vor6 = std::to_string(SonntagNr - 6), vor7 = std::to_string(SonntagNr - 7);
    const TFall faelle[] = {
        {"every start", UpdateJederStart, nullptr, Sonntag, true, ""},
        {"never", UpdateNie, nullptr, Sonntag, false, ""},
        {"first start", 7, nullptr, Sonntag, false, heute.c_str()},
        {"7 days", 7, vor7.c_str(), Sonntag, true, heute.c_str()},
        {"6 days", 7, vor6.c_str(), Sonntag, false, vor6.c_str()},
        {"Sunday, stored today", UpdateSonntags, heute.c_str(), Sonntag, false, heute.c_str()},
        {"Sunday, stored before", UpdateSonntags, vor6.c_str(), Sonntag, true, heute.c_str()},
        {"Saturday", UpdateSonntags, vor7.c_str(), Sonntag - 1, false, vor7.c_str()},
        {"stored day no number", 7, "gestern", Sonntag, false, heute.c_str()},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TagSpeichern(f.gespeichert ? f.gespeichert : "");
        UserCfg.QuillonAbstand.Nr = f.abstand;
        EXPECT_EQ(f_UpdatePruefungFaellig(f.heute), f.faellig);
        EXPECT_EQ(GespeicherterTag(), f.danach);
    }
    // The 31st of January and the 1st of February are the same day here.
    EXPECT_EQ(f_UpdateTagNummer(rtl::EncodeDate(2024, 1, 31)),
              f_UpdateTagNummer(rtl::EncodeDate(2024, 2, 1)));
}

// The interval is still "every start", so the refusal comes from the folder alone. The empty
// request list shows that this is decided before the server is contacted.
TEST_F(UpdatePruefung, NothingIsDueOrCheckedInAReadOnlyProgramFolder) {
    ProgrammOrdnerBeschreibbar = false;
    EXPECT_FALSE(f_UpdatePruefungFaellig(Sonntag));
    EXPECT_EQ(f_UpdateStandErmitteln(), UpdateNichtGeprueft);
    EXPECT_TRUE(server->Requests().empty());
}

// A line reads name;version;size with an optional checksum. ofenix.exe is found as the file
// "ofenix", and names match regardless of case, as OFE_awl.tx$ in the local list shows.
TEST_F(UpdatePruefung, ServerLines) {
    Datei("ofenix");
    Datei("ofe_AWL.TX$");
    Datei("nur_hier.dll");
    const std::string lokal = "ofenix.exe;5\r\nOFE_awl.tx$;3\r\nQLNFileList0.txt;1\r\n";
    struct TFall {
        const char* name;
        const char* zeilen;
        int neuere;
    };
    // A file that exists but is not in the local list is treated as version 0: nur_hier.dll counts
    // with version 1 but not with 0. An unreadable size does not stop a line from counting, an
    // unreadable version does.
    const TFall faelle[] = {
        {"same versions", "ofenix.exe;5;100\r\n\r\nofe_AWL.TX$;3;10\r\n", 0},
        {"lower on the server", "ofenix.exe;4;100\r\n", 0},
        {"higher on the server", "ofenix.exe;6;100\r\n", 1},
        {"missing in the program folder", "fehlt.txt;1;10\r\nsub\\fehlt2.txt;0;10\r\n", 2},
        {"not in the local list", "nur_hier.dll;1;10\r\nnur_hier.dll;0;10\r\n", 1},
        {"the local list never counts", "Quillon\\QLNFileList0.txt;9;10\r\n", 0},
        {"a checksum after the size",
         "ofenix.exe;6;100;9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\r\n", 1},
        {"size no number", "ofenix.exe;6;viel\r\n", 1},
        {"version no number", "ofenix.exe;neu;100\r\nofenix.exe;-1;5\r\n", 0},
        {"names that leave the folder",
         "../../etc/passwd;9;1\r\n/etc/passwd;9;1\r\nC:\\x;9;1\r\n;9;1\r\nohne\r\n", 0},
        // Names the updater refuses to install are no update to announce (fuzz input
        // fuzz/corpus/update_check/colon_name).
        {"names the updater refuses", "ab:c.dll;9;1\r\nsub\\x:y;9;1\r\na|b;9;1\r\nwer?.txt;9;1\r\n\"q\";9;1\r\n", 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Zaehlen(f.zeilen, lokal), f.neuere);
    }
    // Without a local list every file counts whose version is above 0 or that is missing.
    EXPECT_EQ(Zaehlen("ofenix.exe;1;1\r\nofe_AWL.TX$;0;1\r\nfehlt.txt;0;1\r\n", ""), 2);

    // A file the updater downloaded but could not install (a full disk) is still due in the
    // version marked; an older offer than that is not.
    const TFall markiert[] = {
        {"marked, same version", "ofenix.exe;5;100\r\n", 1},
        {"marked, higher on the server", "ofenix.exe;6;100\r\n", 1},
        {"marked, lower on the server", "ofenix.exe;4;100\r\n", 0},
    };
    // With the mark an equal version is enough: 5 against 5 counts here, but not in the table
    // above.
    for (const TFall& f : markiert) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Zaehlen(f.zeilen, "ofenix.exe;5;[DLOK]\r\n"), f.neuere);
    }
    // Any other third field is no mark.
    EXPECT_EQ(Zaehlen("ofenix.exe;5;100\r\n", "ofenix.exe;5;x\r\n"), 0);

    // The name keeps its backslash, and a fourth field does not disturb the three before it.
    TUpdateZeile z;
    ASSERT_TRUE(f_UpdateZeileLesen("bin\\ofenix.exe;12;3456;abc", z));
    EXPECT_EQ(z.Name, "bin\\ofenix.exe");
    EXPECT_EQ(z.Version, 12);
    EXPECT_EQ(z.Groesse, 3456);
}

TEST_F(UpdatePruefung, StateFromTheServersList) {
    Datei("ofenix");
    LokaleListe("ofenix.exe;5\r\n");
    struct TFall {
        const char* name;
        const char* liste; // nullptr: the server has none
        int stand;
    };
    // The row without a list must stay first, because a reply once set is not taken back. A text
    // without a single readable line is no list, yet an empty one is valid and means up to date.
    const TFall faelle[] = {
        {"list missing on the server", nullptr, UpdateListeFehlt},
        {"up to date", "ofenix.exe;5;100\r\n", UpdateAktuell},
        {"newer file", "ofenix.exe;6;100\r\n", UpdateNeuer},
        {"newer file, list with checksums",
         "ofenix.exe;6;100;9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\r\n",
         UpdateNeuer},
        {"up to date, list with checksums",
         "ofenix.exe;5;100;9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\r\n",
         UpdateAktuell},
        // A maintenance page that came with status 200 is no list: not "up to date".
        {"an error page as the list",
         "<!DOCTYPE html>\r\n<html><head><title>Wartung</title></head>\r\n<body>Server in Wartung</body></html>\r\n",
         UpdateListeFehlt},
        {"an empty list", "", UpdateAktuell},
        {"one readable line among others", "<html>\r\nofenix.exe;5;100\r\n", UpdateAktuell},
    };
    int verarbeitet = 0;
    CommonServices().NachrichtenVerarbeiten = [&verarbeitet] { ++verarbeitet; };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.liste) ServerListe(f.liste);
        EXPECT_EQ(f_UpdateStandErmitteln(), f.stand);
        // The fetched list does not stay behind.
        EXPECT_FALSE(rtl::FileExists(f_BenutzerDateiPfad(UpdateServerListeName)));
    }
    // One call for each of the eight rows, including the one where the list is missing. The
    // further check below would raise the count, so it is compared here.
    EXPECT_EQ(verarbeitet, 8);
    EXPECT_EQ(server->Requests().back(), UpdateListeAdresse);

    // The updater downloaded version 5 but could not install it: not up to date.
    LokaleListe("ofenix.exe;5;[DLOK]\r\n");
    ServerListe("ofenix.exe;5;100\r\n");
    EXPECT_EQ(f_UpdateStandErmitteln(), UpdateNeuer);
}

TEST_F(UpdatePruefung, UnreachableServerGivesState1) {
    // The address has to be read while the server still exists.
    const std::string adresse = server->Url("/");
    server.reset(); // nothing listens on that port any more
    ASSERT_TRUE(f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "QuillonServer", adresse));
    EXPECT_EQ(f_UpdateStandErmitteln(), UpdateListeFehlt);
    // An address the download refuses is no better.
    ASSERT_TRUE(
        f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "QuillonServer", "file:///etc"));
    EXPECT_EQ(f_UpdateStandErmitteln(), UpdateListeFehlt);
}

// The new copy is copied over the old updater rather than moved, and the result must be
// executable.
TEST_F(UpdatePruefung, UpdaterIsSwappedForItsNewCopy) {
    const std::string neu = prog + "/Quillon/$Fetchora.exe", updater = prog + "/Quillon/fetchora";
    EXPECT_FALSE(f_UpdaterVorhanden());
    P_UpdaterTauschen(); // no new copy: nothing happens
    EXPECT_FALSE(rtl::FileExists(updater));

    ASSERT_TRUE(rtl::WriteFileBytes(updater, "alt"));
    ASSERT_TRUE(rtl::WriteFileBytes(neu, "neu"));
    P_UpdaterTauschen();
    EXPECT_EQ(Read(updater), "neu");
    EXPECT_EQ(Read(neu), "neu"); // the new copy stays
    struct stat st;
    ASSERT_EQ(::stat(updater.c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR);
    EXPECT_TRUE(f_UpdaterVorhanden());
}

// The updater may be swapped and the server asked only when no project is handed over, updates are
// allowed and the mode is interactive. The row that is checked comes last, because the swapped
// updater stays and would make the f_UpdaterVorhanden check fail for a later unchecked row.
TEST_F(UpdatePruefung, StartStep) {
    ServerListe("ofenix.exe;6;100\r\n");
    ASSERT_TRUE(rtl::WriteFileBytes(prog + "/Quillon/$Fetchora.exe", "neu"));
    struct TFall {
        const char* name;
        const char* projekt;
        bool erlaubt;
        bool interaktiv;
        int stand;
    };
    const TFall faelle[] = {
        {"project handed over", "a.ofp", true, true, UpdateNichtGeprueft},
        {"/E0", "", false, true, UpdateNichtGeprueft},
        {"automatic mode", "", true, false, UpdateNichtGeprueft},
        {"checked", "", true, true, UpdateNeuer},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A value none of the rows expects, so a step that leaves the state untouched fails.
        UpdateStand = 99;
        ProjektDateiParam = f.projekt;
        StartUpdateErlaubt = f.erlaubt;
        InteraktiverModus = f.interaktiv;
        P_UpdatePruefungStart();
        EXPECT_EQ(UpdateStand, f.stand);
        EXPECT_EQ(f_UpdaterVorhanden(), f.stand != UpdateNichtGeprueft); // swapped only when checked
    }
    // Only the last row may reach the server; the three before it must stop without a request.
    EXPECT_EQ(server->Requests().size(), 1u);
}

} // namespace
