// The start of the program: a fresh machine reaches the main window with its user, texts,
// settings and windows; the language of the command line and of the one-time language file;
// the failing starts end before the message loop with their start-up error.
#include "app/shell/chimney_info_form.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/settings.h"
#include "common/terminology.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "platform/win/registry.h"
#include "tests/app/shell/start_fixture.h"
#include "ui/framework/start_form.h"
#include "ui/framework/base_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;
using apptest::StartTest;

namespace {

std::string RegistryStandardWert(win::HKEY root, const std::string& schluessel) {
    win::TRegistry reg(root);
    return reg.OpenKeyReadOnly(schluessel) ? reg.ReadString("") : std::string();
}

// P_ProgrammStart with a command line.
int ProgrammStart(std::vector<std::string> argumente) {
    std::vector<const char*> argv;
    for (const std::string& a : argumente)
        argv.push_back(a.c_str());
    return P_ProgrammStart(static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST_F(StartTest, FreshMachineCreatesTheUserConfigurationAndReachesTheMainWindow) {
    ASSERT_TRUE(Starten());
    EXPECT_TRUE(Fenster.empty()) << Fenster.front();

    // The main window is the application's main form and is shown.
    ASSERT_NE(HauptForm, nullptr);
    EXPECT_EQ(vcl::Application->MainForm(), HauptForm);
    EXPECT_TRUE(HauptForm->Visible());
    EXPECT_EQ(vcl::Application->Title(), "Mivo-Ofenix");
    EXPECT_EQ(StartFenster, nullptr);
    EXPECT_FALSE(StartLaeuft || StartLaeuftZwei || FormularErzeugung);

    // The first user of a fresh machine: the user list, and the user configuration with its
    // defaults, which goes into the user's folder when the start page closes.
    EXPECT_TRUE(rtl::FileExists(f_BenutzerDateiPfad("ofe_USR.csv")));
    EXPECT_FALSE(UserCfgGelesen);
    EXPECT_EQ(UserCfg.Sprache.Nr, 1);
    EXPECT_FALSE(UserCfg.ProjektSuchOrdner.Text.empty());
    const std::string cfg = f_NutzerDateiPfad("ofe_USR.cfg");
    EXPECT_FALSE(rtl::FileExists(cfg));

    // Texts, messages and the selection lists of the program folder.
    EXPECT_EQ(Tst[TextTabelleLetzter], "ZZZ");
    EXPECT_GT(MeldungsListe.Count(), 0);
    EXPECT_GT(Katalog.Count(), 0);

    // The program folder and the file association, the program and the file quoted apart.
    EXPECT_EQ(f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "ProgDir", ""), prog);
    EXPECT_EQ(RegistryStandardWert(win::HKEY_CLASSES_ROOT, ".ofp"), "ofpfile");
    EXPECT_EQ(RegistryStandardWert(win::HKEY_CLASSES_ROOT, "ofpfile\\Shell\\Open\\Command"),
              "\"" + prog + "/ofenix\" \"/F%1\"");

    // The windows whose classes exist, the page windows showing the first input page and the
    // start page.
    for (int typ : {FormtypE2B, FormtypDat0, FormtypDat1, FormtypDat2, FormtypDat3, FormtypDat4, FormtypErg0,
                    FormtypErg1, FormtypMeld, FormtypProzess})
        EXPECT_NE(f_Formular(typ), nullptr) << typ;
    EXPECT_NE(SchoInfoForm, nullptr);
    EXPECT_EQ(f_Formular(FormtypDat0)->Seite, f_ErsteEingabeSeite());
    EXPECT_EQ(f_Formular(FormtypDat1)->Seite, 15);
    EXPECT_EQ(ProjektBez.Text, f_TextEinzahl(Tst[1429]));

    // Menu and toolbar.
    ASSERT_NE(HauptForm->HauptMenu, nullptr);
    EXPECT_EQ(HauptForm->HauptMenu->Items().Count(), 7);
    EXPECT_GT(SchalterAnzahl, 40);

    // What closing the start page asks for.
    FormDienste().BenutzerCfgAnlegen();
    EXPECT_TRUE(rtl::FileExists(cfg));
}

TEST_F(StartTest, LanguageOfTheCommandLineAndOfTheLanguageFile) {
    struct Fall {
        const char* datei; // nullptr: no language file
        std::vector<std::string> argumente;
        bool mapDatei;
        int sprache;
        bool dateiBleibt;
    };
    const Fall faelle[] = {
        {nullptr, {}, false, 1, false},
        {"eng\r\n", {}, false, 2, false},
        {"XYZ\r\n", {}, false, 1, true},
        {"\r\nDEU\r\n", {}, false, 1, true},
        {nullptr, {"/L3"}, false, 3, false},
        // The language file is read after the command line and wins.
        {"ITA", {"/L3"}, false, 4, false},
        // A developer's program folder keeps the file.
        {"fra", {}, true, 3, true},
    };
    const std::string datei = prog + "/ofe_lngini.txt";
    const std::string map = prog + "/ofenix.map";
    for (const Fall& f : faelle) {
        rtl::DeleteFile(datei);
        rtl::DeleteFile(map);
        if (f.datei) {
            ASSERT_TRUE(rtl::SafeWriteFile(datei, f.datei));
        }
        if (f.mapDatei) {
            ASSERT_TRUE(rtl::SafeWriteFile(map, ""));
        }
        std::vector<std::string> argumente = f.argumente;
        argumente.insert(argumente.begin(), prog + "/ofenix");
        P_KommandozeileSetzen(argumente);
        P_OfenixDiensteInstallieren();
        ASSERT_TRUE(f_StartVorbereiten());
        EXPECT_EQ(UserCfg.Sprache.Nr, f.sprache) << (f.datei ? f.datei : "-");
        EXPECT_EQ(rtl::FileExists(datei), f.dateiBleibt) << (f.datei ? f.datei : "-");
    }
}

TEST_F(StartTest, TextTableWithoutZZZEndsTheStartWithMessage100) {
    std::string inhalt = f_Verschleiert("Schluessel;DEU;ENG") + "\r\n";
    for (int i = 0; i <= TextTabelleLetzter; ++i)
        inhalt +=
            f_Verschleiert(";K" + std::to_string(i) + ";D" + std::to_string(i) + ";E" + std::to_string(i)) +
            "\r\n";
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_LNG.TX$", inhalt));

    EXPECT_EQ(ProgrammStart({prog + "/ofenix"}), 1);
    ASSERT_EQ(Fenster.size(), 1u);
    EXPECT_NE(Fenster[0].find(f_FehlerMeldungText(100, "")), std::string::npos) << Fenster[0];
    EXPECT_EQ(HauptForm, nullptr);
    EXPECT_FALSE(vcl::Application->Terminated());
}

TEST_F(StartTest, UnknownUserEndsTheStartWithMessage34) {
    EXPECT_EQ(ProgrammStart({prog + "/ofenix", "/U7"}), 1);
    ASSERT_EQ(Fenster.size(), 1u);
    EXPECT_NE(Fenster[0].find(f_FehlerMeldungText(34, "7")), std::string::npos) << Fenster[0];
    EXPECT_EQ(HauptForm, nullptr);
}

TEST_F(StartTest, UnwritableUserFolderEndsTheStartWithMessage33) {
    const std::string benutzer = f_BenutzerDateiPfad("");
    rtl::SetWriteFaultHook([benutzer](const std::string& pfad) {
        return pfad.rfind(benutzer, 0) == 0 && pfad.find("ofe_test.txt") != std::string::npos;
    });
    EXPECT_EQ(ProgrammStart({prog + "/ofenix"}), 1);
    rtl::SetWriteFaultHook(nullptr);
    ASSERT_EQ(Fenster.size(), 1u);
    EXPECT_NE(Fenster[0].find(f_FehlerMeldungText(33, benutzer)), std::string::npos) << Fenster[0];
    EXPECT_EQ(HauptForm, nullptr);
}

TEST_F(StartTest, UnwritableDataFolderIsPassedOver) {
    const std::string daten = f_DatenDateiPfad("");
    rtl::SetWriteFaultHook([daten](const std::string& pfad) {
        return pfad.rfind(daten, 0) == 0 && pfad.find("ofe_test.txt") != std::string::npos;
    });
    EXPECT_TRUE(Starten());
    rtl::SetWriteFaultHook(nullptr);
    // Error 32 is of a kind that is not shown.
    EXPECT_TRUE(Fenster.empty());
    EXPECT_NE(HauptForm, nullptr);
}

TEST_F(StartTest, MissingSharedSettingsFileIsReportedBeforeTheProgramEnds) {
    // A machine the setup never ran on has no path of the shared settings file.
    ASSERT_TRUE(f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, MivoSchluessel, "MivoIni", ""));
    struct Ende {};
    int code = 0;
    P_KommandozeileSetzen(std::vector<std::string>{prog + "/ofenix"});
    P_OfenixDiensteInstallieren();
    CommonServices().ProzessBeenden = [&code](int c) {
        code = c;
        throw Ende{};
    };
    EXPECT_THROW(f_StartVorbereiten(), Ende);
    EXPECT_EQ(code, 1);
    ASSERT_EQ(Fenster.size(), 1u);
    EXPECT_NE(Fenster[0].find(f_FehlerMeldungText(40, "MIVO.INI")), std::string::npos) << Fenster[0];
}

TEST_F(StartTest, DataFilesAreRebuiltFromSourcesInTheProgramFolder) {
    P_KommandozeileSetzen(std::vector<std::string>{prog + "/ofenix"});
    P_OfenixDiensteInstallieren();
    P_ParameterLesen();
    const std::string rtf = "{\\rtf1\r\n##7 \\par Text\r\nInhalt\r\n";
    auto quelle = [&](const std::string& name) { ASSERT_TRUE(rtl::SafeWriteFile(prog + "/" + name, rtf)); };
    auto gebaut = [&](const std::string& name) { return rtl::FileExists(prog + "/" + name + ".TX$"); };

    // Among the language variants the earlier code of the list wins.
    quelle("ofe_INF_ENG.RTF");
    quelle("ofe_INF_DEU.RTF");
    ProgrammOrdnerBeschreibbar = false;
    P_DatenDateienNeuErstellen();
    EXPECT_FALSE(gebaut("ofe_INF_DEU"));
    EXPECT_TRUE(Fenster.empty());

    ProgrammOrdnerBeschreibbar = true;
    P_DatenDateienNeuErstellen();
    EXPECT_TRUE(gebaut("ofe_INF_DEU"));
    EXPECT_FALSE(gebaut("ofe_INF_ENG"));
    ASSERT_EQ(Fenster.size(), 1u);
    EXPECT_NE(Fenster[0].find("Using language file ofe_INF_DEU.RTF!"), std::string::npos) << Fenster[0];

    // A source named with "XXX" itself comes first.
    quelle("ofe_INF_XXX.RTF");
    Fenster.clear();
    P_DatenDateienNeuErstellen();
    EXPECT_TRUE(gebaut("ofe_INF_XXX"));
    ASSERT_EQ(Fenster.size(), 1u);
    EXPECT_NE(Fenster[0].find("ofe_INF_XXX.RTF"), std::string::npos);
}

TEST_F(StartTest, AutomaticModeTwoShowsNothingAndBuildsNoMenu) {
    ASSERT_TRUE(Starten({"/A2"}));
    EXPECT_TRUE(Fenster.empty());
    ASSERT_NE(HauptForm, nullptr);
    EXPECT_FALSE(HauptForm->Visible());
    EXPECT_EQ(HauptForm->HauptMenu, nullptr);
    for (int typ = 1; typ <= FormtypAnzahl; ++typ) {
        if (TzqForm* f = f_Formular(typ)) {
            EXPECT_FALSE(f->Visible()) << typ;
        }
    }
    // Neither the message list nor the key filter of the interactive start.
    EXPECT_EQ(MeldungsListe.Count(), 0);
    EXPECT_EQ(KeyFilter, nullptr);
    EXPECT_EQ(StartFenster, nullptr);
}
