// Last-session files and the current copy.
#include "model/sessions.h"

#include "common/folders.h"
#include "common/packed_string.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "tests/model/project_file_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace ofenix;
using namespace modeltest;

namespace {

// Works on the real numbered session files, where 0 is the newest. Old files hold "alt" and their
// original number, so their content shows where a rotation moved them.
class Sitzungen : public ProjektDateiTest {
  protected:
    static std::string Sitzung(int n) { return f_NummerierteProjektDatei(n); }

    // A failed ASSERT here leaves only this helper, not the calling test. The files go through the
    // same safe write that the fault hook blocks, so they must be created before a hook is set.
    static void Anlegen(const std::vector<int>& nummern) {
        for (int n : nummern)
            ASSERT_TRUE(rtl::SafeWriteFile(Sitzung(n), "alt " + std::to_string(n)));
    }

    // Content of every session file 0..12 there is; "neu" for a project file.
    static std::map<int, std::string> Bestand() {
        // Looks up to 12, past the limit of ten, so that a surplus file left behind or shifted too
        // far would show up.
        std::map<int, std::string> b;
        for (int n = 0; n <= 12; ++n) {
            if (!rtl::FileExists(Sitzung(n))) continue;
            const std::string inhalt = Read(Sitzung(n));
            b[n] = f_IstProjektKennung(inhalt) ? "neu" : inhalt;
        }
        return b;
    }
};

TEST_F(Sitzungen, RotationKeepsTheConfiguredNumberOfFiles) {
    struct Fall {
        std::int32_t anzahl;
        std::vector<int> vorhanden;
        std::map<int, std::string> danach;
    };
    // The configured number includes the new file: 3 leaves the new one plus "alt 0" and "alt 1",
    // and 0 still keeps the new one. Gaps move along with the files: 0, 2 and 3 become 1, 3 and 4.
    const Fall faelle[] = {
        {3, {0, 1, 2, 3, 4, 5}, {{0, "neu"}, {1, "alt 0"}, {2, "alt 1"}}},
        {0, {0, 1, 2, 3}, {{0, "neu"}}},
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {{0, "neu"}}},
        {2, {0, 1}, {{0, "neu"}, {1, "alt 0"}}},
        {5, {}, {{0, "neu"}}},
        {5, {0, 2, 3}, {{0, "neu"}, {1, "alt 0"}, {3, "alt 2"}, {4, "alt 3"}}},
        {10,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {{0, "neu"},
          {1, "alt 0"},
          {2, "alt 1"},
          {3, "alt 2"},
          {4, "alt 3"},
          {5, "alt 4"},
          {6, "alt 5"},
          {7, "alt 6"},
          {8, "alt 7"},
          {9, "alt 8"}}},
        // More than ten are kept as ten: nothing would ever delete an eleventh.
        {25,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {{0, "neu"},
          {1, "alt 0"},
          {2, "alt 1"},
          {3, "alt 2"},
          {4, "alt 3"},
          {5, "alt 4"},
          {6, "alt 5"},
          {7, "alt 6"},
          {8, "alt 7"},
          {9, "alt 8"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        for (int n = 0; n <= 12; ++n)
            rtl::DeleteFile(Sitzung(n));
        Anlegen(f.vorhanden);
        UserCfg.AnzahlLetzteSitzungen.Nr = f.anzahl;
        SitzungAktuell = false;
        ASSERT_TRUE(f_SitzungSichern());
        EXPECT_EQ(Bestand(), f.danach);
        EXPECT_TRUE(SitzungAktuell);
        // The new session is first written under this extra name; after success no such file may
        // remain.
        EXPECT_FALSE(rtl::FileExists(Sitzung(0) + ".neu"));
    }
    EXPECT_TRUE(meldungen.empty());
}

// A failed write must not cost an old session: all six files stay in place, even 3 to 5, which a
// successful save with a limit of 3 would remove. The flag stays false, so the change still counts
// as unsaved.
TEST_F(Sitzungen, FailedWriteKeepsEverySession) {
    UserCfg.AnzahlLetzteSitzungen.Nr = 3;
    Anlegen({0, 1, 2, 3, 4, 5});
    const std::map<int, std::string> vorher = Bestand();
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    SitzungAktuell = false;
    EXPECT_FALSE(f_SitzungSichern());
    // The hook is global and would make writes in later tests fail, so it is removed before the
    // results are checked.
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Bestand(), vorher);
    EXPECT_FALSE(SitzungAktuell);
    EXPECT_EQ(meldungen, std::vector<std::string>{"20050/3/T768 0.ofp/T768 0.ofp"});
    EXPECT_FALSE(rtl::FileExists(Sitzung(0) + ".neu"));
}

TEST_F(Sitzungen, SessionFileIsAnUnpackedProjectOpenedUnnamed) {
    P_VollesProjekt();
    AktComData0.GeoNat.Nr = 4242; // the working set goes into the copy
    EDaten->AdrE.xxxProjektBez.Text = "Heizung EG";
    UserCfg.AnzahlLetzteSitzungen.Nr = 3;
    ASSERT_TRUE(f_SitzungSichern());
    const std::string datei = Read(Sitzung(0));
    EXPECT_EQ(datei.substr(20, 6), "LOCPRO");
    EXPECT_EQ(datei.substr(26, 8), "1000000 ");
    // A packed project would have the pack mark where its data starts; a session must not.
    EXPECT_NE(datei.compare(ProjektDatenStart, PackMarke.size(), PackMarke), 0);

    // Taken before the project is emptied, so equal bytes afterwards can only come from the file.
    const std::string erwartet = Bytes();
    P_ProjektLeeren();
    ASSERT_TRUE(f_DateiLaden(Sitzung(0), ')', true));
    EXPECT_TRUE(Bytes() == erwartet);
    EXPECT_EQ(EDaten->ComData0.GeoNat.Nr, 4242);
    // The project was called "Heizung EG", but a session opens without name or file, so a plain
    // save cannot silently go to the session file. It counts as changed, yet as held by a session,
    // so no further backup is needed.
    EXPECT_EQ(ProjektBez.Text, "T1429");
    EXPECT_EQ(ProjektDatei.Text, "");
    EXPECT_TRUE(Geaendert);
    EXPECT_TRUE(SitzungAktuell);
}

// A backup is needed only if there are changes and no session holds them; the four rows cover
// every combination of the two flags.
TEST_F(Sitzungen, BackupIsNeededForAChangeNoSessionHolds) {
    struct Fall {
        bool geaendert, aktuell, noetig;
    };
    for (const Fall f : {Fall{true, false, true}, Fall{true, true, false}, Fall{false, false, false},
                         Fall{false, true, false}}) {
        Geaendert = f.geaendert;
        SitzungAktuell = f.aktuell;
        EXPECT_EQ(f_SicherungNoetig(), f.noetig) << f.geaendert << f.aktuell;
    }
}

// Unlike a session file, the current copy is packed, but it must restore the same bytes, including
// the working set put into ComData0.
TEST_F(Sitzungen, CurrentCopyIsPackedInTheUsersFolder) {
    P_VollesProjekt();
    AktComData0.GeoNat.Nr = 4243;
    ASSERT_TRUE(f_AktuelleKopieSpeichern());
    const std::string pfad = f_NutzerDateiPfad("ofe_ACT.ofp");
    const std::string datei = Read(pfad);
    EXPECT_TRUE(f_IstProjektKennung(datei));
    EXPECT_EQ(datei.compare(ProjektDatenStart, PackMarke.size(), PackMarke), 0);

    const std::string erwartet = Bytes();
    P_ProjektLeeren();
    ASSERT_TRUE(f_DateiLaden(pfad, '&', true));
    EXPECT_TRUE(Bytes() == erwartet);
    EXPECT_EQ(EDaten->ComData0.GeoNat.Nr, 4243);

    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_FALSE(f_AktuelleKopieSpeichern());
    rtl::SetWriteFaultHook(nullptr);
    // A failed write is reported with the bare file name, without the user's folder.
    EXPECT_EQ(meldungen, std::vector<std::string>{"20050/3/ofe_ACT.ofp/ofe_ACT.ofp"});
}

} // namespace
