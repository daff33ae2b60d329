// The program end: its logged steps in order, the project saved on request and handed back
// to a calling program, the last-session files rotated, the end after the updater's close,
// the automatic modes' silent end, and the log entries of the test mode.
#include "app/program_end.h"

#include "app/command_line.h"
#include "app/exchange_writer.h"
#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "common/folders.h"
#include "components/calculation_variants.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/sessions.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "tests/app/action_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ofenix;

namespace {

using Eintraege = std::vector<std::string>;

const std::string Regel(40, '_');

class ProgrammEnde : public apptest::AktionTest {
  protected:
    void SetUp() override {
        AktionTest::SetUp();
        Interaktiv = true;
        TestModus = true;
        CommonServices().SystemMeldung = [this](const std::string& text, const std::string&) {
            boxen.push_back(text);
        };
        CommonServices().ProtokollMeldung = [this](const std::string& text) { boxen.push_back(text); };
        AppServices().ProzessAbbrechen = [this](bool meldung) {
            Log(meldung ? "abbrechen mit" : "abbrechen");
        };
        AppServices().ExportVaro = [this](int ergebnis) {
            varo.push_back(ergebnis);
            return true;
        };
    }

    // The step texts of the boxes shown, in order.
    Eintraege Schritte() const {
        Eintraege s;
        for (const std::string& b : boxen)
            s.push_back(b.substr(b.rfind("\r\n") + 2));
        return s;
    }

    // The one-boiler project, unchanged since it was saved.
    void ProjektOffen() {
        calctest::P_Kesselanlage(1);
        P_SetzeGeaendert(false);
        SitzungAktuell = true;
    }

    Eintraege boxen;
    std::vector<int> varo;
};

} // namespace

TEST_F(ProgrammEnde, ModifiedProjectIsSavedOnRequestAndNoSessionRepeatsIt) {
    // Three sessions kept, files 0 to 2 there from earlier.
    UserCfg.AnzahlLetzteSitzungen.Nr = 3;
    for (int n = 0; n <= 2; ++n)
        ASSERT_TRUE(rtl::WriteFileBytes(f_NummerierteProjektDatei(n), "alt" + std::to_string(n)));
    calctest::P_Kesselanlage(1);
    EDaten->AdrE.Sachbearbeiter.Text = "Ende";
    P_SetzeGeaendert(true);
    SitzungAktuell = false;
    antworten = {root + "/ende.ofp"};
    log.clear();

    P_ProgrammEnde();

    const std::string stumm = "U_Aktion.P_AktiviereAktion(Ac_LetzteSitzungSpeichern)";
    // The saved project needs no session copy: the session action is not run.
    EXPECT_EQ(Schritte(),
              (Eintraege{"02 - Ac_UserCfgSpeichernStumm", "08 - ProjektSpeichern", "10 - Vor Export",
                         "11 - Nach Export", "12 - Vor Letzte Sitzung speichern",
                         "13 - Nach Letzte Sitzung speichern"}));
    ASSERT_EQ(boxen.size(), 6u);
    EXPECT_EQ(boxen[0], "LOG - INFORMATION\r\n" + Regel +
                            "\r\n\r\nU_Start.P_ProgrammEnde\r\n\r\n"
                            "02 - Ac_UserCfgSpeichernStumm");
    for (const std::string& b : boxen) EXPECT_EQ(b.find(stumm), std::string::npos) << b;
    EXPECT_EQ(fragen, Eintraege{"F10020"});
    // The edited field is committed before the configuration and the question; the save and
    // the session commit it again.
    EXPECT_EQ(log, (Eintraege{"abbrechen mit", "uebernehmen", "uebernehmen", "unten 39", "ton 2", "gruppe 1",
                              "oben 39", "ton 9", "uebernehmen"}));

    EXPECT_TRUE(rtl::FileExists(f_NutzerDateiPfad(UserCfgDateiName)));
    EXPECT_TRUE(rtl::FileExists(root + "/ende.ofp"));
    EXPECT_FALSE(Geaendert);
    // The sessions of earlier runs stay as they were: none rotated, none added.
    for (int n = 0; n <= 2; ++n) EXPECT_EQ(Read(f_NummerierteProjektDatei(n)), "alt" + std::to_string(n));
    EXPECT_FALSE(rtl::FileExists(f_NummerierteProjektDatei(3)));
    EXPECT_TRUE(ProgrammEndet);
}

TEST_F(ProgrammEnde, AnswerNoSkipsOnlyTheSaveAndTheSessionKeepsTheChanges) {
    calctest::P_Kesselanlage(1);
    P_SetzeGeaendert(true);
    SitzungAktuell = false;
    ja = false;
    P_ProgrammEnde();
    EXPECT_TRUE(dialoge.empty());
    EXPECT_EQ(Schritte(), (Eintraege{"02 - Ac_UserCfgSpeichernStumm", "10 - Vor Export", "11 - Nach Export",
                                     "12 - Vor Letzte Sitzung speichern", "Vor der Ausf\xFChrung",
                                     "Nach der Ausf\xFChrung", "13 - Nach Letzte Sitzung speichern"}));
    EXPECT_TRUE(rtl::FileExists(f_NummerierteProjektDatei(0)));
}

TEST_F(ProgrammEnde, UnchangedProjectWritesNoSessionAndTheUpdatersEndSkipsTheLastSteps) {
    ProjektOffen();
    P_ProgrammEnde();
    EXPECT_TRUE(fragen.empty());
    EXPECT_FALSE(rtl::FileExists(f_NummerierteProjektDatei(0)));
    EXPECT_EQ(Schritte(),
              (Eintraege{"02 - Ac_UserCfgSpeichernStumm", "10 - Vor Export", "11 - Nach Export",
                         "12 - Vor Letzte Sitzung speichern", "13 - Nach Letzte Sitzung speichern"}));

    // After action 113: no question, no export, no sound and no session, even for a
    // changed project.
    boxen.clear();
    log.clear();
    EndeModus = 2;
    P_SetzeGeaendert(true);
    SitzungAktuell = false;
    ja = false;
    log.clear();
    P_ProgrammEnde();
    EXPECT_EQ(Schritte(), Eintraege{"02 - Ac_UserCfgSpeichernStumm"});
    // Only the edited field's commit before the configuration is saved.
    EXPECT_EQ(log, (Eintraege{"abbrechen mit", "uebernehmen"}));
    EXPECT_FALSE(rtl::FileExists(f_NummerierteProjektDatei(0)));
}

TEST_F(ProgrammEnde, TextsAreSavedOnRequestAndAChangedNoteChangesTheProject) {
    ProjektOffen();
    zuSichern = {TextEditorBriefkopf, TextEditorProjekt, TextEditorNotiz};
    // The project-text editor shows a listing: nothing of it to save.
    listing = true;
    editorSichtbar = true;
    ja = false;
    P_ProgrammEnde();
    // Letterhead asked and refused; the note changed the project, whose save is refused too.
    EXPECT_EQ(fragen, (Eintraege{"F10010", "F10020"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "editor zu"), log.end());
    EXPECT_TRUE(Geaendert);
    EXPECT_TRUE(rtl::FileExists(f_NummerierteProjektDatei(0)));

    // Yes to the letterhead: logged, and its save dialog runs.
    boxen.clear();
    fragen.clear();
    ProjektOffen();
    listing = false;
    editorSichtbar = false;
    ja = true;
    P_ProgrammEnde();
    EXPECT_EQ(fragen, (Eintraege{"F10010", "F10002"}));
    const Eintraege s = Schritte();
    ASSERT_GE(s.size(), 3u);
    EXPECT_EQ(s[1], "03 - Ac_FirKoSpeichern");
    EXPECT_EQ(s[2], "04 - Ac_TextSpeichern");
    ASSERT_EQ(dialoge.size(), 2u);
    EXPECT_EQ(dialoge[0].DefaultExt, "rtf");
}

TEST_F(ProgrammEnde, ThePriceToolGetsTheProjectAndItsResultsWithoutAQuestion) {
    ProjektOffen();
    SchnittstellenArt = 9;
    SchnittstellenProjektDatei = root + "/varo.ofp";
    ShellServices().IstTarifoSchnittstelle = [] { return true; };
    // The price tool asks for a product type of the chimney and its construction height.
    EDaten->AKManE[f_SManSatz(1)].Typ.Nr = 1;
    calctest::Eingeben(EDaten->SBauhoehe, 10);
    P_ProgrammEnde();
    EXPECT_TRUE(fragen.empty());
    EXPECT_TRUE(rtl::FileExists(root + "/varo.ofp"));
    EXPECT_EQ(ErgebnisseGueltig, 1);
    const Eintraege s = Schritte();
    ASSERT_GE(s.size(), 4u);
    EXPECT_EQ(s[1], "05 - Schnittstelle");
    EXPECT_EQ(s[2], "09 - Ausgabe Ergebnis St\xFC"
                    "ckliste");
    EXPECT_EQ(s[3], "10 - Vor Export");
    // The printout beside the project.
    EXPECT_NE(std::find(log.begin(), log.end(), "ausdruck 5"), log.end());
    // The interface file gets the verdict of the calculation, not the missing result's 0.
    ASSERT_EQ(varo.size(), 1u);
    EXPECT_NE(varo[0], 0);
    EXPECT_EQ(varo[0], ErgebnisZustand[f_ErsteErgebnisArt()]);
}

TEST_F(ProgrammEnde, APrintoutOfAnEarlierEndDoesNotPassForResultsThatCouldNotBeCalculated) {
    ProjektOffen();
    SchnittstellenArt = 9;
    SchnittstellenProjektDatei = root + "/varo.ofp";
    ShellServices().IstTarifoSchnittstelle = [] { return true; };
    // Left by an earlier hand-back, for another chimney.
    for (const char* endung : {".rtf", ".txt"})
        ASSERT_TRUE(rtl::WriteFileBytes(root + "/varo" + endung, "alte Berechnung"));
    // Without the construction height the price tool's edition cannot calculate.
    EDaten->AKManE[f_SManSatz(1)].Typ.Nr = 1;
    P_ProgrammEnde();
    ASSERT_EQ(varo.size(), 1u);
    EXPECT_EQ(varo[0], 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "ausdruck 5"), log.end());
    // The stand-in printout writes nothing: what is beside the project now is this end's.
    EXPECT_FALSE(rtl::FileExists(root + "/varo.rtf"));
    EXPECT_FALSE(rtl::FileExists(root + "/varo.txt"));
}

TEST_F(ProgrammEnde, BillOfMaterialsOnlyForResultsThatAreNotCurrent) {
    struct Fall {
        int erweitert;
        int gueltig;
        bool ausgabe;
    };
    for (const Fall f : {Fall{2, 0, true}, Fall{2, 1, false}, Fall{1, 0, false}}) {
        ProjektOffen();
        ErweitertParam = f.erweitert;
        ErgebnisseGueltig = f.gueltig;
        boxen.clear();
        log.clear();
        P_ProgrammEnde();
        const Eintraege s = Schritte();
        ASSERT_GE(s.size(), 2u);
        EXPECT_EQ(s[1], f.ausgabe ? "09 - Ausgabe Ergebnis St\xFC"
                                    "ckliste"
                                  : "10 - Vor Export")
            << f.erweitert << "/" << f.gueltig;
        EXPECT_EQ(std::find(log.begin(), log.end(), "ausdruck 5") != log.end(), f.ausgabe);
    }
}

TEST_F(ProgrammEnde, TheExchangeFileTellsHowTheCurrentResultsCameOut) {
    // A user who has the exchange file written at the end, without /X: the end calculates
    // nothing, so the file's result is that of the results the user has.
    for (const bool gerechnet : {true, false}) {
        ProjektOffen();
        UserCfg.DoExport.Wert = 2;
        ErweitertParam = 0;
        std::string erwartet = "ERG=0";
        if (gerechnet) {
            ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
            ASSERT_EQ(ErgebnisseGueltig, 1);
            const int verdikt = ErgebnisZustand[f_ErsteErgebnisArt()];
            ASSERT_NE(verdikt, 0);
            erwartet = verdikt < 0 ? "ERG=-1" : "ERG=1";
        }
        const std::string datei = f_BenutzerDateiPfad("ofe_export.txt");
        rtl::DeleteFile(datei);
        P_ProgrammEnde();
        std::string text;
        ASSERT_TRUE(rtl::ReadFileBytes(datei, text));
        EXPECT_NE(text.find("\r\n" + erwartet + "\r\n"), std::string::npos) << gerechnet;
    }
}

TEST_F(ProgrammEnde, OtherCallingProgramsAreAskedOnlyWhenTheirFileExists) {
    struct Fall {
        bool vorhanden;
        bool antwort;
        const char* schritt;
        bool geschrieben;
    };
    const Fall faelle[] = {
        {false, false, "07 - Schnittstelle", true},
        {true, true, "06 - Schnittstelle", true},
        {true, false, "10 - Vor Export", false},
    };
    for (const Fall& f : faelle) {
        boxen.clear();
        fragen.clear();
        ProjektOffen();
        SchnittstellenArt = 2;
        SchnittstellenProjektDatei = root + "/angebot.ofp";
        rtl::DeleteFile(SchnittstellenProjektDatei);
        if (f.vorhanden) {
            ASSERT_TRUE(rtl::WriteFileBytes(SchnittstellenProjektDatei, "vorher"));
        }
        ja = f.antwort;
        P_ProgrammEnde();
        EXPECT_EQ(fragen.size(), f.vorhanden ? 1u : 0u) << f.schritt;
        const Eintraege s = Schritte();
        ASSERT_GE(s.size(), 2u);
        EXPECT_EQ(s[1], f.schritt);
        EXPECT_EQ(Read(SchnittstellenProjektDatei) != "vorher" && rtl::FileExists(SchnittstellenProjektDatei),
                  f.geschrieben)
            << f.schritt;
    }
}

// A project file of the price tool that could not be opened at the start is not written
// over unasked: a damaged project would be gone for good.
TEST_F(ProgrammEnde, ThePriceToolsUnreadableProjectIsWrittenOverOnlyOnRequest) {
    for (const bool antwort : {false, true}) {
        SCOPED_TRACE(antwort);
        boxen.clear();
        fragen.clear();
        varo.clear();
        ProjektOffen();
        SchnittstellenArt = 9;
        SchnittstellenProjektDatei = root + "/varo.ofp";
        SchnittstellenProjektUnlesbar = true;
        ShellServices().IstTarifoSchnittstelle = [] { return true; };
        ASSERT_TRUE(rtl::WriteFileBytes(SchnittstellenProjektDatei, "kaputt"));
        ja = antwort;
        P_ProgrammEnde();
        EXPECT_EQ(fragen.size(), 1u);
        EXPECT_EQ(Read(SchnittstellenProjektDatei) != "kaputt", antwort);
        // The price tool gets its interface file all the same.
        EXPECT_EQ(varo.size(), 1u);
    }
}

TEST_F(ProgrammEnde, AFailedWriteForTheCallingProgramIsReported) {
    ProjektOffen();
    SchnittstellenArt = 4;
    SchnittstellenProjektDatei = root + "/fehlt/angebot.ofp";
    P_ProgrammEnde();
    EXPECT_EQ(meldungen, Eintraege{"20050/angebot.ofp/angebot.ofp"});
    EXPECT_EQ(Schritte()[1], "05 - Schnittstelle");
}

TEST_F(ProgrammEnde, AutomaticModesOnlyAbortAndRelease) {
    Interaktiv = false;
    calctest::P_Kesselanlage(1);
    P_SetzeGeaendert(true);
    SitzungAktuell = false;
    OemDateiListe.Add("x");
    log.clear();
    P_ProgrammEnde();
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(log, Eintraege{"abbrechen mit"});
    EXPECT_FALSE(rtl::FileExists(f_NutzerDateiPfad(UserCfgDateiName)));
    EXPECT_FALSE(rtl::FileExists(f_NummerierteProjektDatei(0)));
    EXPECT_TRUE(ProgrammEndet);
    EXPECT_EQ(OemDateiListe.Count(), 0);
}

TEST_F(ProgrammEnde, LogIsShownOnlyInTheTestMode) {
    TestModus = false;
    P_EndeProtokoll(1, "R", "S");
    EXPECT_TRUE(boxen.empty());
    TestModus = true;
    P_EndeProtokoll(2, "R", "S");
    EXPECT_EQ(boxen, Eintraege{"LOG - INFORMATION\r\n" + Regel + "\r\n\r\nR\r\n\r\nS"});
}
