// The action dispatcher: each action reaches the routine of the layer that owns it (read
// back through the recorders of the window services), the actions that need a free program
// wait for a running operation, the calculation actions on a real project, the file groups
// through the file layer with the dialog answered, the user configuration, the last
// session, the OEM files and the updater's command line.
#include "app/actions.h"

#include "app/command_line.h"
#include "app/update_check.h"
#include "calc/calc_state.h"
#include "common/folders.h"
#include "components/calculation_variants.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "components/soot_fire_inputs.h"
#include "model/common_data.h"
#include "model/file_access.h"
#include "model/project_record.h"
#include "model/sessions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "tests/app/action_fixture.h"
#include "tests/app/steel_wall.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

using namespace ofenix;
using apptest::AktionTest;

namespace {

using Eintraege = std::vector<std::string>;

} // namespace

TEST_F(AktionTest, EachActionReachesTheRoutineOfItsOwner) {
    DetailVarianten = "23AB";
    struct Fall {
        int aktion;
        int seite;
        int adresse;
        Eintraege erwartet;
    };
    const std::string web = "adresse http://www.mivo.example";
    const Fall faelle[] = {
        {1, 0, -1, {"schliessen"}},
        {2, 0, -1, {"hilfe 700 " + Einzahl(1205)}},
        {4, 0, -1, {"hilfe 720 " + Einzahl(472)}},
        {5, 0, -1, {"seite 17"}},
        {9, 0, -1, {"ausrichten"}},
        // The graphic window is hidden: its switches stay.
        {10, 0, -1, {}},
        {14, 0, -1, {}},
        {15, 0, -1, {"blaettern -1"}},
        {16, 0, -1, {"blaettern 1"}},
        // One pass of the automat without a job ends a program without windows.
        {23, 0, -1, {"schliessen"}},
        {26, 0, -1, {"seite 139"}},
        {27, 0, -1, {"netz", "neu"}},
        // The room calculation's driver answers that nothing was calculated.
        {30, 0, -1, {"luft 1"}},
        // Only on the room's result page.
        {31, 0, -1, {}},
        {50, 22, -1, {"seite 27", "oben 50"}},
        {50, 40, -1, {"oben 50"}},
        {50, 40, 3, {"seite 27", "oben 50"}},
        {51, 0, 2, {"seite 28/2", "oben 51"}},
        {51, 22, -1, {"oben 51"}},
        {77, 0, -1, {"f4"}},
        // Ctrl+F4 acts on the heat-generator page only.
        {78, 0, -1, {}},
        {79, 0, -1, {"f5"}},
        {80, 0, -1, {"liste 0"}},
        {81, 0, -1, {"liste -1"}},
        {83, 0, -1, {"hilfe 12300 " + Einzahl(98)}},
        {93, 0, -1, {web + "/index_deu_seminar.html"}},
        {96, 0, -1, {web + "/index_deu_faq.html"}},
        // No local manual: the maker's page.
        {97, 0, -1, {web + "/index_deu_manual.html"}},
        {98, 0, -1, {"adresse http://www.kaminportal.example/?nav=newland"}},
        {99, 0, -1, {"adresse http://www.pdfdrucker.example/?site=download"}},
        {101,
         0,
         -1,
         {"navi 33", "menue", "gruppe 1", "gruppe 2", "gruppe 3", "gruppe 4", "gruppe 5", "gruppe 6",
          "erste seite"}},
        {103, 0, -1, {"hilfe 511 " + Einzahl(2255)}},
        {107, 0, -1, {"hilfe 515 " + Einzahl(2255)}},
        {111, 0, -1, {"hilfe 519 " + Einzahl(2255)}},
        {114, 0, -1, {"taste 113"}},
        {115, 0, -1, {"taste 33"}},
        {116, 0, -1, {"taste 34"}},
        {117, 0, -1, {"schritt -1"}},
        {118, 0, -1, {"schritt 1"}},
        {119, 0, -1, {"editor 2"}},
        {120, 0, -1, {"editor 1"}},
        {121, 0, -1, {"editor 3"}},
        {122, 0, -1, {"editor 4"}},
        {123, 0, -1, {"listing 23AB"}},
        {124, 0, -1, {"kalender"}},
        // Without windows the field help shows nothing; without the remote-support tool
        // nothing starts.
        {84, 0, -1, {}},
        {86, 0, -1, {}},
        // The update texts (the news only in German).
        {3, 0, -1, {"hilfe 502 " + Einzahl(2140)}},
        {100, 0, -1, {"hilfe 500 " + Einzahl(2255)}},
        {28, 0, -1, {"adressart"}},
        // Owners not built yet (address pages), and the codes without an action.
        {52, 0, 2, {}},
        {0, 0, -1, {}},
        {6, 0, -1, {}},
        {7, 0, -1, {}},
        {8, 0, -1, {}},
        {18, 0, -1, {}},
        {40, 0, -1, {}},
        {44, 0, -1, {}},
        {45, 0, -1, {}},
        {48, 0, -1, {}},
        {49, 0, -1, {}},
        {125, 0, -1, {}},
        {255, 0, -1, {}},
    };
    for (const Fall& f : faelle) {
        log.clear();
        ProgrammEndet = false;
        seite = f.seite;
        adresse = f.adresse;
        P_AktiviereAktion(f.aktion, false);
        EXPECT_EQ(log, f.erwartet) << "action " << f.aktion << " on page " << f.seite;
    }
    EXPECT_TRUE(dialoge.empty());
    EXPECT_TRUE(fragen.empty());

    // A missing order form of the tiled-stove module is reported, not opened, in the user's
    // language: here an English text table and message list.
    Tst[367] = "Order form";
    Tst[898] = "masonry heater";
    MeldungsListe.Add("93340;;The document was not found.");
    for (int aktion : {94, 95}) {
        fragen.clear();
        fragenTitel.clear();
        P_AktiviereAktion(aktion, false);
        ASSERT_EQ(fragen.size(), 1u) << aktion;
        EXPECT_EQ(fragen[0], "The document was not found.");
        EXPECT_EQ(fragenTitel[0], "Order form masonry heater");
    }
    fragen.clear();

    // The address actions keep the address they found.
    adresse = 3;
    P_AktiviereAktion(51, false);
    EXPECT_EQ(AktAdresse, 3);

    // A menu or a button commits the edited field first; other callers do not.
    log.clear();
    P_AktiviereAktion(26, true);
    EXPECT_EQ(log, (Eintraege{"uebernehmen", "seite 139"}));

    // The FAQ page and the news are German only.
    UserCfg.Sprache.Nr = 2;
    log.clear();
    P_AktiviereAktion(96, false);
    P_AktiviereAktion(3, false);
    EXPECT_TRUE(log.empty());
}

TEST_F(AktionTest, ActionsThatNeedAFreeProgramWaitForARunningOperation) {
    laeuft = true;
    P_SetzeGeaendert(true);
    SitzungAktuell = false;
    const int vorher = ErgebnisseGueltig;
    for (int aktion : {19, 20, 21, 22, 29, 30, 31, 38,  39,  42,  43,  53,  64, 65,
                       70, 71, 74, 77, 79, 80, 81, 119, 120, 121, 122, 123, 124}) {
        log.clear();
        seite = 131;
        P_AktiviereAktion(aktion, false);
        EXPECT_TRUE(log.empty()) << aktion;
    }
    EXPECT_TRUE(dialoge.empty());
    EXPECT_EQ(ErgebnisseGueltig, vorher);
    EXPECT_FALSE(rtl::FileExists(f_NummerierteProjektDatei(0)));
    EXPECT_FALSE(rtl::FileExists(f_NutzerDateiPfad("ofe_ACT.ofp")));
    // Help and pages need no free program.
    P_AktiviereAktion(26, false);
    EXPECT_EQ(log, Eintraege{"seite 139"});
}

TEST_F(AktionTest, GraphicSwitchesToggleWhileTheWindowIsVisible) {
    grafikSichtbar = true;
    struct Fall {
        int aktion;
        TCheckWert* wert;
        Eintraege an;
        Eintraege aus;
    };
    const Fall faelle[] = {
        {10, &UserCfg.GrafikSpiegeln, {"ton 2", "zeichnen", "unten 10"}, {"ton 2", "zeichnen", "oben 10"}},
        {11,
         &UserCfg.GrafikHints,
         {"ton 2", "hinweise an", "unten 11"},
         {"ton 2", "hinweise aus", "oben 11"}},
        {12,
         &AktComData0.DispGrafikMarker,
         {"ton 2", "zeichnen", "unten 12"},
         {"ton 2", "zeichnen", "oben 12"}},
        {13,
         &AktComData0.DispGrafikNummern,
         {"ton 2", "zeichnen", "unten 13"},
         {"ton 2", "zeichnen", "oben 13"}},
        {14,
         &AktComData0.DispGrafikTree,
         {"ton 2", "zeichnen", "unten 14", "gruppe 6"},
         {"ton 2", "zeichnen", "oben 14", "gruppe 6"}},
    };
    for (const Fall& f : faelle) {
        f.wert->Wert = 1;
        log.clear();
        P_AktiviereAktion(f.aktion, false);
        EXPECT_EQ(f.wert->Wert, 2) << f.aktion;
        EXPECT_EQ(log, f.an) << f.aktion;
        log.clear();
        P_AktiviereAktion(f.aktion, false);
        EXPECT_EQ(f.wert->Wert, 1) << f.aktion;
        EXPECT_EQ(log, f.aus) << f.aktion;
    }
}

TEST_F(AktionTest, CheckAndCalculationActionsOnAOneBoilerProject) {
    calctest::P_Kesselanlage(1);
    P_AktiviereAktion(19, false);
    EXPECT_EQ(PruefFehlerZahl, 0);
    EXPECT_EQ(ErgebnisseGueltig, 1);
    // The project passes, as the automat finds too.
    EXPECT_GT(ErgebnisZustand[f_ErsteErgebnisArt()], 0);
    EXPECT_GT(ErgebnisListen[0].Zusammenfassung.Count(), 0);
    EXPECT_EQ(log, Eintraege{"seite 115"});

    // Action 17 is 19 and forgets the warnings of the check.
    PruefWarnungenDa = true;
    log.clear();
    P_AktiviereAktion(17, false);
    EXPECT_FALSE(PruefWarnungenDa);
    EXPECT_EQ(log, Eintraege{"seite 115"});

    // 20 shows the results, 21 calculates without a page.
    P_ErgebnisVerwerfen();
    log.clear();
    P_AktiviereAktion(21, false);
    EXPECT_EQ(ErgebnisseGueltig, 1);
    EXPECT_TRUE(log.empty());
    P_ErgebnisVerwerfen();
    P_AktiviereAktion(20, false);
    EXPECT_EQ(ErgebnisseGueltig, 1);
    EXPECT_EQ(log, Eintraege{"seite 118"});

    // Ctrl+F4 on the heat-generator page of a boiler without catalogue product.
    AktWerz = 1;
    seite = 60;
    log.clear();
    P_AktiviereAktion(78, false);
    EXPECT_EQ(log, (Eintraege{"ton 2", "feld geaendert"}));
}

TEST_F(AktionTest, SootFireActionsShowTheResultPageWhileAResultExists) {
    apptest::P_StahlWandSetzen();
    for (int aktion : {24, 25}) {
        P_RussbrandErgebnisVerwerfen();
        log.clear();
        P_AktiviereAktion(aktion, false);
        ASSERT_NE(RubErgebnis[1], 0) << aktion;
        EXPECT_EQ(log, Eintraege{"seite 136"}) << aktion;
        // Pressed again with the result still valid: nothing is calculated, the result page
        // comes back.
        log.clear();
        P_AktiviereAktion(aktion, false);
        EXPECT_NE(RubErgebnis[1], 0) << aktion;
        EXPECT_EQ(log, Eintraege{"seite 136"}) << aktion;
    }

    // Without a usable wall there is no result: the page is rebuilt to show the warning.
    EDaten->RuBE.LayerE[3].Mat.Nr = 510;
    P_RussbrandErgebnisVerwerfen();
    log.clear();
    P_AktiviereAktion(24, false);
    EXPECT_EQ(RubErgebnis[1], 0);
    EXPECT_EQ(log, Eintraege{"neu"});
}

TEST_F(AktionTest, InputErrorsLeaveTheCheckPageWithoutResults) {
    calctest::P_Kesselanlage(1);
    // A chimney without height.
    calctest::Eingeben(EDaten->AKGeoE[f_SGeoSatz(1)].H, 0);
    calctest::Eingeben(EDaten->AKGeoE[f_SGeoSatz(1)].L, 0);
    calctest::Eingeben(EDaten->AKGeoE[f_SGeoSatz(1)].HX, 0);
    P_AktiviereAktion(19, false);
    EXPECT_GT(PruefFehlerZahl, 0);
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_EQ(PruefZeigeFehler.Wert, 2);
    EXPECT_EQ(log, Eintraege{"seite 115"});
}

// Calculate with missing inputs ends on the list of errors, also when the check first opened a
// chimney page to complete a section of a two-boiler project.
TEST_F(AktionTest, CalculatingWithMissingInputsShowsTheErrorList) {
    for (const int kessel : {1, 2}) {
        SCOPED_TRACE(kessel);
        calctest::P_Kesselanlage(kessel);
        calctest::Eingeben(EDaten->AKGeoE[f_SGeoSatz(1)].H, 0);
        calctest::Eingeben(EDaten->AKGeoE[f_SGeoSatz(1)].L, 0);
        calctest::Eingeben(EDaten->AKGeoE[f_SGeoSatz(1)].HX, 0);
        std::vector<int> seiten;
        ComponentServices().ZeigeSeite = [&](int s, int) {
            seiten.push_back(s);
            log.push_back("seite " + std::to_string(s));
        };
        log.clear();
        P_AktiviereAktion(20, false);
        EXPECT_GT(PruefFehlerZahl, 0);
        EXPECT_EQ(ErgebnisseGueltig, 0);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "seite 115");
        P_ComponentServicesStandard();
    }
}

TEST_F(AktionTest, SaveAndOpenRoundTripAProjectThroughTheFileLayer) {
    calctest::P_Kesselanlage(1);
    EDaten->AdrE.Sachbearbeiter.Text = "Haus Meier";
    P_SetzeGeaendert(true);

    // A name with another extension is stored with the project's.
    antworten = {root + "/kessel.txt"};
    log.clear();
    P_AktiviereAktion(39, false);
    ASSERT_EQ(dialoge.size(), 1u);
    EXPECT_EQ(dialoge[0].Art, TDialogArt::Speichern);
    EXPECT_EQ(dialoge[0].DefaultExt, "ofp");
    const std::string datei = root + "/kessel.ofp";
    EXPECT_TRUE(rtl::FileExists(datei));
    EXPECT_FALSE(rtl::FileExists(root + "/kessel.txt"));
    EXPECT_FALSE(Geaendert);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(UserCfg.LastDialog[1].FileName.Text, datei);
    EXPECT_EQ(UserCfg.LastDialog[1].InitialDir.Text, root);
    EXPECT_EQ(UserCfg.ProjektSuchOrdner.Text, root);
    // The toolbar's file group shows the project unchanged.
    EXPECT_EQ(log, (Eintraege{"unten 39", "ton 2", "gruppe 1", "oben 39"}));

    // Another project, then the saved one opened again; the interface kind goes.
    P_NeuesProjekt();
    EXPECT_NE(EDaten->AdrE.Sachbearbeiter.Text, "Haus Meier");
    P_SetzeGeaendert(false);
    SchnittstellenArt = 2;
    UserCfg.ProjektSuchOrdner.Text.clear();
    antworten = {datei};
    log.clear();
    P_AktiviereAktion(38, false);
    ASSERT_EQ(dialoge.size(), 2u);
    EXPECT_EQ(dialoge[1].Art, TDialogArt::Oeffnen);
    EXPECT_EQ(dialoge[1].FileName, datei);
    EXPECT_EQ(EDaten->AdrE.Sachbearbeiter.Text, "Haus Meier");
    EXPECT_EQ(ProjektDatei.Text, "kessel");
    EXPECT_EQ(SchnittstellenArt, 0);
    EXPECT_EQ(UserCfg.ProjektSuchOrdner.Text, root);
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(log, (Eintraege{"unten 38", "ton 2", "oben 38", "neu"}));

    // Characters Windows forbids in a name become "_"; a name ending in a point gets the
    // extension.
    antworten = {root + "/a:b*c."};
    P_AktiviereAktion(39, false);
    EXPECT_TRUE(rtl::FileExists(root + "/a_b_c.ofp"));
}

TEST_F(AktionTest, AFailedSaveIsReportedAndKeepsTheProjectChanged) {
    calctest::P_Kesselanlage(1);
    P_SetzeGeaendert(true);
    antworten = {root + "/fehlt/kessel.ofp"};
    P_AktiviereAktion(39, false);
    EXPECT_FALSE(rtl::FileExists(root + "/fehlt/kessel.ofp"));
    EXPECT_TRUE(Geaendert);
    EXPECT_EQ(meldungen, Eintraege{"20050/kessel.ofp/kessel.ofp"});
}

// Two users of one data folder work on the same project: the second save must not throw
// the first user's work away unasked.
TEST_F(AktionTest, SavingOverAProjectAnotherUserSavedMeanwhileAsksFirst) {
    MeldungsListe.Add("10028;;F10028 %%");
    const std::string datei = root + "/gemeinsam.ofp";
    const auto inhalt = [&] {
        std::string bytes;
        EXPECT_TRUE(rtl::ReadFileBytes(datei, bytes));
        return bytes;
    };
    // The other user's save: their bytes replace the file, as their program writes it.
    calctest::P_Kesselanlage(1);
    EDaten->AdrE.Sachbearbeiter.Text = "Benutzer B";
    ASSERT_TRUE(f_DateiSpeichern(root + "/b.ofp", DateiArtProjektSpeichern, false));
    std::string vonB;
    ASSERT_TRUE(rtl::ReadFileBytes(root + "/b.ofp", vonB));

    EDaten->AdrE.Sachbearbeiter.Text = "Benutzer A";
    P_SetzeGeaendert(true);
    antworten = {datei};
    P_AktiviereAktion(39, false);
    EXPECT_NE(inhalt(), vonB);
    EXPECT_TRUE(fragen.empty());

    // A's own file saved again: no question.
    antworten = {datei};
    P_AktiviereAktion(39, false);
    EXPECT_TRUE(fragen.empty());

    ASSERT_TRUE(rtl::SafeWriteFile(datei, vonB));
    EDaten->AdrE.Bemerkung.Text = "A arbeitet weiter";
    P_SetzeGeaendert(true);

    // No: B's file stays and A's project stays changed; another name is saved unasked.
    ja = false;
    antworten = {datei};
    P_AktiviereAktion(39, false);
    EXPECT_EQ(fragen, Eintraege{"F10028 gemeinsam.ofp"});
    EXPECT_EQ(inhalt(), vonB);
    EXPECT_TRUE(Geaendert);
    EXPECT_TRUE(meldungen.empty());

    // Yes: A's project replaces it, and the next save asks no more.
    ja = true;
    antworten = {datei};
    P_AktiviereAktion(39, false);
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_NE(inhalt(), vonB);
    EXPECT_FALSE(Geaendert);
    antworten = {datei};
    P_AktiviereAktion(39, false);
    EXPECT_EQ(fragen.size(), 2u);

    // Opened by A, then saved by B: A's save asks too.
    P_NeuesProjekt();
    P_SetzeGeaendert(false);
    antworten = {datei};
    P_AktiviereAktion(38, false);
    EXPECT_EQ(EDaten->AdrE.Sachbearbeiter.Text, "Benutzer A");
    ASSERT_TRUE(rtl::SafeWriteFile(datei, vonB));
    ja = false;
    antworten = {datei};
    P_AktiviereAktion(39, false);
    EXPECT_EQ(fragen.size(), 3u);
    EXPECT_EQ(inhalt(), vonB);
}

TEST_F(AktionTest, OpeningAsksToSaveAChangedProjectFirst) {
    const std::string alt = ProjektSpeichern("alt.ofp");
    calctest::P_Kesselanlage(1);
    EDaten->AdrE.Sachbearbeiter.Text = "geaendert";
    P_SetzeGeaendert(true);
    SchnittstellenArt = 9;

    // No: the changes go, the interface kind too, and the other project opens.
    ja = false;
    antworten = {alt};
    P_AktiviereAktion(38, false);
    EXPECT_EQ(fragen, Eintraege{"F10020"});
    ASSERT_EQ(dialoge.size(), 1u);
    EXPECT_EQ(SchnittstellenArt, 0);
    EXPECT_EQ(ProjektDatei.Text, "alt");

    // Yes, but the save dialog is cancelled: the changed project stays open.
    EDaten->AdrE.Sachbearbeiter.Text = "geaendert";
    P_SetzeGeaendert(true);
    SchnittstellenArt = 9;
    ja = true;
    dialoge.clear();
    antworten.clear();
    P_AktiviereAktion(38, false);
    ASSERT_EQ(dialoge.size(), 1u);
    EXPECT_EQ(dialoge[0].Art, TDialogArt::Speichern);
    EXPECT_EQ(EDaten->AdrE.Sachbearbeiter.Text, "geaendert");
    EXPECT_TRUE(Geaendert);
    EXPECT_EQ(SchnittstellenArt, 9);

    // Yes and saved: then the other project opens.
    dialoge.clear();
    antworten = {root + "/neu.ofp", alt};
    P_AktiviereAktion(38, false);
    ASSERT_EQ(dialoge.size(), 2u);
    EXPECT_TRUE(rtl::FileExists(root + "/neu.ofp"));
    EXPECT_EQ(ProjektDatei.Text, "alt");
    EXPECT_EQ(SchnittstellenArt, 0);
}

TEST_F(AktionTest, ChooseActionsKeepTheNameWithoutReadingTheFile) {
    antworten = {"/bilder/logo.bmp"};
    P_AktiviereAktion(71, false);
    EXPECT_EQ(GewaehlteDatei, "/bilder/logo.bmp");
    EXPECT_EQ(UserCfg.LastDialog[10].InitialDir.Text, "/bilder");
    EXPECT_EQ(log, (Eintraege{"unten 71", "ton 2", "oben 71", "neu"}));
    // A cancel clears the choice; the group keeps its folder.
    P_AktiviereAktion(71, false);
    EXPECT_EQ(GewaehlteDatei, "");
    EXPECT_EQ(UserCfg.LastDialog[10].InitialDir.Text, "/bilder");
    ASSERT_EQ(dialoge.size(), 2u);
    EXPECT_EQ(dialoge[1].FileName, "/bilder/logo.bmp");
}

TEST_F(AktionTest, SavingUnderTheNameOfAnOemFileProposesAnotherName) {
    OemDateiListe.Add(";Quelle;Ziel;Sprachen");
    OemDateiListe.Add(";Briefkopf\\brief_deu.rtf;$$FIRMA$$\\Kopf.rtf;/ALL;/STD");
    UserCfg.LastDialog[5].FileName.Text = "BRIEF_DEU.RTF";
    zuSichern = {TextEditorBriefkopf};
    P_AktiviereAktion(Ac_FirKoSpeichern, false);
    EXPECT_EQ(meldungen, Eintraege{"20070/" + Einzahl(674) + "/BRIEF_DEU.RTF"});
    ASSERT_EQ(dialoge.size(), 1u);
    EXPECT_EQ(dialoge[0].FileName, "XXX BRIEF_DEU.RTF");
}

TEST(OemDatei, NamesTheFilesOfTheListAfterItsFirstLine) {
    OemDateiListe.Clear();
    EXPECT_FALSE(f_OemDatei("brief_deu.rtf"));
    OemDateiListe.Add(";kopf.rtf;kopf.rtf");
    // The first line is the list's heading.
    EXPECT_FALSE(f_OemDatei("kopf.rtf"));
    OemDateiListe.Add(";Briefkopf\\brief_deu.rtf;$$FIRMA$$\\Kopf.rtf;/ALL;/STD");
    struct Fall {
        const char* name;
        bool oem;
    };
    const Fall faelle[] = {
        {"brief_deu.rtf", true}, {"/home/u/Daten/BRIEF_DEU.rtf", true},
        {"kopf.RTF", true},      {"brief_eng.rtf", false},
        {"Briefkopf", false},    {"", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f_OemDatei(f.name), f.oem) << f.name;
    OemDateiListe.Clear();
}

TEST_F(AktionTest, UserConfigurationIsSavedAndLoadedAgain) {
    const std::string datei = f_NutzerDateiPfad(UserCfgDateiName);
    EXPECT_FALSE(f_UserCfgLaden());
    UserCfg.eMailNachricht.Text = "gespeichert";
    UserCfg.ProjektSuchOrdner.Text.clear();
    P_AktiviereAktion(Ac_UserCfgSpeichernStumm, false);
    ASSERT_TRUE(rtl::FileExists(datei));
    UserCfg.eMailNachricht.Text = "anders";
    UserCfg.ProjektSuchOrdner.Text = "/weg";
    P_AktiviereAktion(32, false);
    EXPECT_EQ(UserCfg.eMailNachricht.Text, "gespeichert");
    // An empty search folder becomes the data folder's project folder.
    EXPECT_EQ(UserCfg.ProjektSuchOrdner.Text, f_PfadMakrosErsetzen("$$PROJEKT$$"));
    EXPECT_TRUE(meldungen.empty());
}

// The end saves the configuration without a word; when it cannot (a file the user made
// read-only), the settings he changed would be lost unsaid.
TEST_F(AktionTest, AUserConfigurationTheEndCannotSaveIsReported) {
    const std::string datei = f_NutzerDateiPfad(UserCfgDateiName);
    P_AktiviereAktion(Ac_UserCfgSpeichernStumm, false);
    std::string vorher;
    ASSERT_TRUE(rtl::ReadFileBytes(datei, vorher));
    ASSERT_EQ(chmod(datei.c_str(), 0444), 0);
    UserCfg.eMailNachricht.Text = "neu";
    P_AktiviereAktion(Ac_UserCfgSpeichernStumm, false);
    chmod(datei.c_str(), 0644);
    EXPECT_EQ(meldungen, Eintraege{"20050/ofe_USR.cfg/ofe_USR.cfg"});
    std::string nachher;
    ASSERT_TRUE(rtl::ReadFileBytes(datei, nachher));
    EXPECT_EQ(nachher, vorher);
}

TEST_F(AktionTest, LastSessionAndTemplateActions) {
    calctest::P_Kesselanlage(1);
    // Nothing changed: no session file.
    P_AktiviereAktion(Ac_LetzteSitzungSpeichern, false);
    EXPECT_FALSE(rtl::FileExists(f_NummerierteProjektDatei(0)));
    P_SetzeGeaendert(true);
    SitzungAktuell = false;
    P_AktiviereAktion(Ac_LetzteSitzungSpeichern, false);
    EXPECT_TRUE(rtl::FileExists(f_NummerierteProjektDatei(0)));
    EXPECT_TRUE(SitzungAktuell);

    P_AktiviereAktion(43, false);
    EXPECT_TRUE(rtl::FileExists(f_NutzerDateiPfad("ofe_ACT.ofp")));

    const std::string vorlage = f_NutzerDateiPfad("ofe_INI.ofp");
    ja = false;
    P_AktiviereAktion(46, false);
    EXPECT_FALSE(rtl::FileExists(vorlage));
    ja = true;
    P_AktiviereAktion(46, false);
    EXPECT_TRUE(rtl::FileExists(vorlage));
    ja = false;
    P_AktiviereAktion(47, false);
    EXPECT_TRUE(rtl::FileExists(vorlage));
    ja = true;
    P_AktiviereAktion(47, false);
    EXPECT_FALSE(rtl::FileExists(vorlage));
    EXPECT_EQ(fragen, (Eintraege{"F10024", "F10024", "F10026", "F10026"}));
}

TEST_F(AktionTest, UpdaterStartsWithItsArgumentsOnceTheProgramEnds) {
    // A program folder with a blank: the path stays one argument.
    const std::string ordner = root + "/Mein Programm";
    ASSERT_TRUE(rtl::ForceDirectories(ordner + "/Quillon"));
    win::SetProgramFolder(ordner);
    P_SetzeProgrammOrdner();
    const std::string updater = ordner + "/Quillon/fetchora";
    ASSERT_TRUE(rtl::WriteFileBytes(updater, "#!/bin/sh\n"));
    ProgrammOrdnerBeschreibbar = true;
    UserCfg.Sprache.Nr = 3;

    int endeModusBeimSchliessen = -1;
    CommonServices().HauptFormSchliessen = [&] {
        endeModusBeimSchliessen = EndeModus;
        ProgrammEndet = schliessenErlaubt;
        return true;
    };
    struct Fall {
        int aktion;
        int endeModus;
    };
    for (const Fall f : {Fall{112, 0}, Fall{113, 2}}) {
        gestartet.clear();
        ProgrammEndet = false;
        EndeModus = 1;
        P_AktiviereAktion(f.aktion, false);
        EXPECT_EQ(endeModusBeimSchliessen, f.endeModus) << f.aktion;
        ASSERT_EQ(gestartet.size(), 1u) << f.aktion;
        EXPECT_EQ(gestartet[0].Program, updater);
        EXPECT_EQ(gestartet[0].Arguments, (Eintraege{"/POK1", "/L3", "/F" + ordner + "/ofenix"}));
        EXPECT_EQ(gestartet[0].WorkingFolder, ordner + "/Quillon");
    }

    // The close was refused: no updater, and the next close is an ordinary one.
    schliessenErlaubt = false;
    ProgrammEndet = false;
    gestartet.clear();
    P_AktiviereAktion(113, false);
    EXPECT_TRUE(gestartet.empty());
    EXPECT_EQ(EndeModus, 1);

    // Without an updater, or with a program folder that cannot be written, nothing happens.
    schliessenErlaubt = true;
    endeModusBeimSchliessen = -1;
    ProgrammOrdnerBeschreibbar = false;
    P_AktiviereAktion(112, false);
    ASSERT_TRUE(rtl::DeleteFile(updater));
    ProgrammOrdnerBeschreibbar = true;
    P_AktiviereAktion(112, false);
    EXPECT_EQ(endeModusBeimSchliessen, -1);
    EXPECT_TRUE(gestartet.empty());
    EXPECT_FALSE(ProgrammEndet);
}

TEST_F(AktionTest, ManualOpensTheLocalCopyWhenItExists) {
    const std::string handbuch = prog + "/Manual/ofe_manual_DEU_htm/ofe_manual_DEU_0.htm";
    EXPECT_EQ(P_HandbuchPfad(), handbuch);
    ASSERT_TRUE(rtl::ForceDirectories(rtl::ExtractFileDir(handbuch)));
    ASSERT_TRUE(rtl::WriteFileBytes(handbuch, "<html></html>"));
    P_AktiviereAktion(97, false);
    EXPECT_EQ(log, Eintraege{"adresse " + handbuch});
}

TEST_F(AktionTest, DownloadPageOpensInTheBrowserOnceConfirmed) {
    ja = false;
    P_AktiviereAktion(85, false);
    EXPECT_TRUE(log.empty());
    ja = true;
    P_AktiviereAktion(85, false);
    EXPECT_EQ(fragen, (Eintraege{"F42130", "F42130"}));
    EXPECT_EQ(log, Eintraege{"browser http://www.mivo.example/index_deu_download.html"});
}
