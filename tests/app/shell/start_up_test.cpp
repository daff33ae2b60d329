// The start of the program: a fresh machine reaches the main window with its user, texts,
// settings and windows; every layer's services are the real ones; the language of the
// command line and of the one-time language file; the failing starts end before the message
// loop with their start-up error; the automatic modes start from the graphic window's timer
// once the start is done.
#include "app/shell/approvals.h"
#include "app/shell/start_up.h"
#include "platform/rtl/files.h"
#include "platform/rtl/stringlist.h"
#include "ui/framework/value_field.h"
#include "app/shell/chimney_info_form.h"
#include "calc/calc_services.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/settings.h"
#include "common/terminology.h"
#include "model/file_services.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "output/details/formula_symbols.h"
#include "output/engine/output_services.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/graphic_services.h"
#include "output/graphic/schematic.h"
#include "output/printout/printout_composer.h"
#include "platform/win/registry.h"
#include "tests/app/shell/start_fixture.h"
#include "tests/calc/boiler_project.h"
#include "tests/support/read_only_folder.h"
#include "setup/core/main_program_setup.h"
#include "app/actions.h"
#include "app/exchange_writer.h"
#include "app/program_end.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"
#include "ui/framework/window_services.h"
#include "ui/framework/base_form.h"
#include "ui/framework/date_picker.h"
#include "ui/framework/editor_form.h"
#include "ui/framework/help_form.h"
#include "ui/framework/info_form.h"
#include "ui/framework/start_form.h"
#include "ui/pages/heat_generator_pages.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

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

    // Texts, messages, the selection lists and every catalogue of the program folder.
    for (int n = 1; n <= IndexDateiZeilen; ++n)
        EXPECT_TRUE(DatenDateien[n].Offen) << DatenDateien[n].DatName;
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

// A plant imported by /I is the project the start hands over: the start page names its file and
// goes on with it instead of offering a new project over it.
TEST_F(StartTest, AnExchangeFileFromTheCommandLineOpensOnTheProjectStartPage) {
    const std::string datei = root + "/anlage.txt";
    {
        rtl::TStringList l;
        l.Add("[Empf]");
        l.Add("Name1=Muster");
        l.SaveToFile(datei);
    }
    ASSERT_TRUE(Starten({"/I" + datei}));
    EXPECT_EQ(EDaten->AdrE.SubAdresse[1].Item[1].Text, "Muster");
    EXPECT_TRUE(rtl::FileExists(datei)) << "the user's own file is not taken away";
    TzqForm* start = f_Formular(FormtypDat1);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Seite, 16);
    std::vector<std::string> texte;
    for (int i = 1; i <= start->Texte.Benutzt; ++i)
        if (start->Texte[i]->Visible()) texte.push_back(start->Texte[i]->Caption());
    const auto steht = [&](const std::string& t) { return std::find(texte.begin(), texte.end(), t) != texte.end(); };
    EXPECT_TRUE(steht("anlage.txt")) << "the page names the file";
    std::string knopf;
    for (int i = 1; i <= start->Felder.Benutzt; ++i)
        if (start->Felder[i]->Feldart() == 'B' && start->Felder[i]->Bild == "SB_Neu") knopf = start->Felder[i]->Bezeichnung;
    EXPECT_EQ(knopf, Tst[1617]) << "its button goes on with the project";
}

// The approval documents' folder is one of this machine: the data folder's "Zulassungen"
// at a first start and for a configuration that still names the old Windows default; a
// folder the user chose stays.
TEST_F(StartTest, TheApprovalsFolderLiesInTheDataFolder) {
    ASSERT_TRUE(Starten());
    const std::string daten = f_DatenDateiPfad("Zulassungen");
    EXPECT_EQ(UserCfg.ZulassungsOrdner.Text, daten);
    EXPECT_EQ(daten.rfind(root, 0), 0u) << daten;
    EXPECT_EQ(daten.find(':'), std::string::npos) << daten;
    // A document put there is found.
    ASSERT_TRUE(rtl::ForceDirectories(daten));
    ASSERT_TRUE(rtl::WriteFileBytes(daten + "/Z-7.4-3456.PDF", "%PDF"));
    EXPECT_TRUE(f_ZulassungsPdfsVorhanden());

    const std::string cfg = f_NutzerDateiPfad(std::string(UserCfgDateiName));
    const struct {
        std::string gespeichert, gelesen;
    } faelle[] = {{"c:\\Zulassungen", daten}, {"C:\\ZULASSUNGEN", daten}, {root + "/Eigene", root + "/Eigene"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        UserCfg.ZulassungsOrdner.Text = f.gespeichert;
        ASSERT_TRUE(f_UserCfgSpeichern(cfg));
        UserCfg.ZulassungsOrdner.Text.clear();
        ASSERT_TRUE(f_BenutzerCfgLaden());
        EXPECT_EQ(UserCfg.ZulassungsOrdner.Text, f.gelesen);
    }
}

// The user configuration is read before the message texts: a damaged one is named with its
// message's text once they are there, and the start goes on with the defaults.
TEST_F(StartTest, ADamagedUserConfigurationIsNamedWithItsTextAndTheDefaultsServe) {
    ASSERT_TRUE(Starten());
    FormDienste().BenutzerCfgAnlegen();
    const std::string cfg = f_NutzerDateiPfad(std::string(UserCfgDateiName));
    std::string gut;
    ASSERT_TRUE(rtl::ReadFileBytes(cfg, gut));
    ASSERT_GT(gut.size(), 100u);
    const struct {
        const char* was;
        std::string inhalt; // written in place of the file; "/" makes a folder
    } faelle[] = {
        {"empty", ""},
        {"cut in the middle", gut.substr(0, gut.size() / 2)},
        {"other bytes", std::string(gut.size(), '\x9C')},
        {"a folder", "/"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        rtl::DeleteFile(cfg);
        rtl::RemoveDir(cfg);
        if (f.inhalt == "/") {
            ASSERT_TRUE(rtl::ForceDirectories(cfg));
        } else {
            ASSERT_TRUE(rtl::SafeWriteFile(cfg, f.inhalt));
        }
        // The start's steps that read the configuration and then the message texts.
        UserCfg.Sprache.Nr = 5;
        MeldRec = TMeldRec{};
        ASSERT_TRUE(f_StartVorbereiten());
        EXPECT_FALSE(UserCfgGelesen);
        EXPECT_EQ(UserCfg.Sprache.Nr, 1);
        ASSERT_TRUE(f_ListenLaden());
        EXPECT_TRUE(MeldRec.Vorbereitet);
        EXPECT_EQ(MeldRec.Art, MeldungFehler);
        EXPECT_NE(MeldRec.Text.find("Die Datei ofe_USR.cfg kann nicht gelesen werden."), std::string::npos)
            << MeldRec.Text;
    }
    // A sound file is read without a word.
    rtl::RemoveDir(cfg);
    ASSERT_TRUE(rtl::SafeWriteFile(cfg, gut));
    MeldRec = TMeldRec{};
    ASSERT_TRUE(f_StartVorbereiten());
    EXPECT_TRUE(UserCfgGelesen);
    ASSERT_TRUE(f_ListenLaden());
    EXPECT_FALSE(MeldRec.Vorbereitet) << MeldRec.Text;
}

TEST_F(StartTest, CataloguesThatDoNotOpenAreNamedAtStart) {
    // The installed program folder opens every catalogue without a word (the fresh start
    // above shows no window); without two of them the start names both and goes on.
    ASSERT_TRUE(rtl::DeleteFile(prog + "/ofe_SKV.TX$"));
    ASSERT_TRUE(rtl::DeleteFile(prog + "/ofe_RSS.IDX"));
    ASSERT_TRUE(Starten());
    ASSERT_EQ(Fenster.size(), 1u);
    EXPECT_NE(Fenster[0].find("ofe_SKV, ofe_RSS "), std::string::npos) << Fenster[0];
    EXPECT_NE(Fenster[0].find("Datendateien"), std::string::npos) << Fenster[0];
    EXPECT_NE(HauptForm, nullptr);
}

TEST_F(StartTest, EveryLayersServicesAndWindowsAreConnected) {
    // What a printout left behind does not reach the next start.
    FaxNummer.Text = "0711 4711";
    DruckUmfang2 = true;
    ASSERT_TRUE(Starten());
    EXPECT_TRUE(Fenster.empty()) << Fenster.front();
    EXPECT_TRUE(FaxNummer.Text.empty());
    EXPECT_FALSE(DruckUmfang2);

    // The shared windows and the graphic window, shown with its tree view, its trees planted
    // while the program started; its timer runs.
    for (int typ : {FormtypGraf, FormtypHilfe, FormtypKal, FormtypVCL})
        EXPECT_NE(f_Formular(typ), nullptr) << typ;
    ASSERT_NE(GrafForm, nullptr);
    EXPECT_TRUE(GrafForm->Visible());
    EXPECT_NE(GrafForm->Baum(), nullptr);
    EXPECT_NE(GrafForm->Baeume[1].Krone, nullptr);
    EXPECT_FALSE(ProgrammStartet);
    EXPECT_TRUE(GrafForm->Timer->Enabled());
    ASSERT_NE(WerzInfoForm, nullptr);
    EXPECT_FALSE(WerzInfoForm->Visible());

    // One service of each layer: the help and text editor windows of the framework, the
    // print engine's output editor, the formula symbols and detail lists of the output, the
    // graphic window's hooks, the heat-generator pages, the automat's tray icon.
    EXPECT_TRUE(FormDienste().HilfeKleinModus());
    f_HilfeForm()->Anzeigemodus = HilfeModusGross;
    EXPECT_FALSE(FormDienste().HilfeKleinModus());
    TTextFeld* ausgabe = DateiServices().TextEditor(4);
    ASSERT_NE(ausgabe, nullptr);
    EXPECT_EQ(ausgabe, &f_VCLForm()->Editoren[EditorAusdruck]->Feld);
    EXPECT_EQ(AusgabeDienste().AusgabeEditor(), ausgabe);
    EXPECT_EQ(CommonServices().FormelZeichen(3120, FormelNurSymbol), "CO[@T+]2[@T-]");
    UserCfg.DetailStufe.Nr = 10;
    EXPECT_TRUE(CalcServices().DetailwerteAktiv());
    AutomatModus = 3;
    EXPECT_EQ(GrafikDienste().AutomatModus(), 3);
    AutomatModus = 0;
    ASSERT_NE(f_SchalterZuAktion(20), nullptr);
    EXPECT_EQ(GrafikDienste().SchalterZuAktion(20), f_SchalterZuAktion(20));
    EXPECT_EQ(f_RegistrierterSeitenAufbau(58), &P_WerzAllgemeinSeite);
    EXPECT_EQ(AblaTab[58].Aufbau, &P_WerzAllgemeinSeite);
    EXPECT_EQ(AppServices().WerzKennungenZerlegen("12", 10), (std::vector<std::int32_t>{201210, 201216}));
    AppServices().AutomatSymbol(true, "ofenix /A1");
    EXPECT_TRUE(HauptForm->OfenixTrayIcon->Visible());
    EXPECT_EQ(HauptForm->OfenixTrayIcon->Hint(), "ofenix /A1");

    // A drop-down opens between the main window's top and the graphic window's bottom.
    const vcl::TRect raum = FeldDienste().KlappRaum(vcl::Rect(0, 0, 5000, 5000));
    EXPECT_EQ(raum.Top, HauptForm->Top());
    EXPECT_EQ(raum.Bottom, GrafForm->Top() + GrafForm->Height());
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
    // The start window shows before the texts are read, and goes with the failed start.
    EXPECT_EQ(StartFensterBeiMeldung, std::vector<bool>{true});
    EXPECT_EQ(StartFenster, nullptr);
    EXPECT_EQ(HauptForm, nullptr);
    EXPECT_FALSE(vcl::Application->Terminated());
}

TEST_F(StartTest, UnknownUserEndsTheStartWithMessage34) {
    EXPECT_EQ(ProgrammStart({prog + "/ofenix", "/U7"}), 1);
    ASSERT_EQ(Fenster.size(), 1u);
    EXPECT_NE(Fenster[0].find(f_FehlerMeldungText(34, "7")), std::string::npos) << Fenster[0];
    // Not before the user is known.
    EXPECT_EQ(StartFensterBeiMeldung, std::vector<bool>{false});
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
    EXPECT_EQ(StartFensterBeiMeldung, std::vector<bool>{true});
    EXPECT_EQ(StartFenster, nullptr);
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
    // A program folder with the information texts' sources only.
    for (const char* name : {"ofe_INF_DEU.TX$", "ofe_INF_DEU.IDX", "ofe_INF_ENG.TX$", "ofe_INF_ENG.IDX"})
        rtl::DeleteFile(prog + "/" + name);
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

TEST_F(StartTest, AutomaticModeThreeWorksItsJobsFromTheGraphicWindowsFirstTick) {
    ASSERT_TRUE(Starten({"/A3"}));
    ASSERT_NE(GrafForm, nullptr);
    EXPECT_FALSE(GrafForm->Visible());
    // A one-boiler project that the first job loads; the second ends the automat. Saving lets
    // messages through: the timer waits until the jobs are there.
    GrafForm->Timer->SetEnabled(false);
    calctest::P_Kesselanlage(1);
    const std::string projekt = f_DatenDateiPfad("kessel.ofp");
    ASSERT_TRUE(f_DateiSpeichern(projekt, DateiArtProjektSpeichern, false));
    P_NeuesProjekt();
    const std::string ordner = f_BenutzerDateiPfad("");
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "/ofe_autoimp_1.txt", "[Projekt]\r\nLOAD=" + projekt + "\r\n"));
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "/ofe_autoimp_2.txt", "[Programm]\r\nAUTO=0\r\n"));
    GrafForm->Timer->SetEnabled(true);

    vcl::testing::Pump(450);
    EXPECT_TRUE(rtl::FindFiles(ordner, "ofe_autoimp*").empty());
    std::string ergebnis;
    ASSERT_TRUE(rtl::ReadFileBytes(ordner + "/ofe_autoexp_1.txt", ergebnis));
    EXPECT_NE(ergebnis.find("\r\nERG=1\r\n"), std::string::npos) << ergebnis;
    EXPECT_NE(ergebnis.find("\r\nHGESAMT=9000\r\n"), std::string::npos) << ergebnis;
    EXPECT_TRUE(rtl::FileExists(ordner + "/ofe_autoexp_2.txt"));
    EXPECT_EQ(LetzteProjektDatei, projekt);
    // The automat ended, and with it the program.
    EXPECT_FALSE(AutomatLaeuft);
    EXPECT_TRUE(vcl::Application->Terminated());
    EXPECT_TRUE(Fenster.empty()) << Fenster.front();
}

TEST_F(StartTest, TheAutomatWaitsUntilTheStartIsDone) {
    // Started with a project to open and a job that is there already; opening the project
    // takes a while and lets messages through.
    const std::string projekt = root + "/vorlage.ofp";
    ASSERT_TRUE(rtl::CopyFile(prog + "/ofe_INI.ofp", projekt, false));
    const std::string auftrag = f_BenutzerDateiPfad("ofe_autoimp.txt");
    ASSERT_TRUE(rtl::WriteFileBytes(auftrag, "[Programm]\r\nAUTO=0\r\n"));
    P_KommandozeileSetzen(std::vector<std::string>{prog + "/ofenix", "/A2", "/F" + projekt});
    P_OfenixDiensteInstallieren();
    bool geoeffnet = false, auftragImStart = false;
    DateiServices().ProjektSeitenAufbauen = [&] {
        geoeffnet = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        vcl::Application->ProcessMessages();
        auftragImStart = !rtl::FileExists(auftrag);
    };
    ASSERT_TRUE(f_StartAblauf());
    ASSERT_TRUE(geoeffnet);
    EXPECT_FALSE(auftragImStart);
    EXPECT_TRUE(rtl::FileExists(auftrag));

    vcl::testing::Pump(450);
    EXPECT_FALSE(rtl::FileExists(auftrag));
    EXPECT_TRUE(rtl::FileExists(f_BenutzerDateiPfad("ofe_autoexp.txt")));
    EXPECT_TRUE(vcl::Application->Terminated());
}

TEST_F(StartTest, AReadOnlyProgramFolderStaysUntouchedByStartSaveExportAndEnd) {
    // Registered by the main program's setup: its folders in the user's folders.
    std::string fehler;
    ASSERT_TRUE(montano::HauptprogrammRegistrieren(prog, fehler)) << fehler;
    {
        mivotest::ReadOnlyFolder programm(prog);
        ASSERT_TRUE(Starten());
        EXPECT_TRUE(Fenster.empty()) << Fenster.front();
        calctest::P_Kesselanlage(1);
        P_SetzeGeaendert(true);
        // The save dialog proposes the project folder; the user only types a name.
        std::string vorgeschlagen;
        vcl::testing::SetDialogResponder([&vorgeschlagen](vcl::TCommonDialog& d) {
            auto& dialog = static_cast<vcl::TOpenDialog&>(d);
            vorgeschlagen = dialog.InitialDir();
            dialog.SetFileName(vorgeschlagen + "/Anlage Meier.ofp");
            return true;
        });
        P_AktiviereAktion(39, false);
        EXPECT_TRUE(rtl::FileExists(vorgeschlagen + "/Anlage Meier.ofp"));
        EXPECT_EQ(vorgeschlagen.rfind(win::DocumentsFolder() + "/", 0), 0u) << vorgeschlagen;
        UserCfg.DoExport.Wert = 2;
        EXPECT_TRUE(P_Export(1));
        EXPECT_TRUE(rtl::FileExists(f_BenutzerDateiPfad(std::string(ExportDateiName))));
        FormDienste().BenutzerCfgAnlegen();
        P_ProgrammEnde();
        vcl::testing::SetDialogResponder(nullptr);
        EXPECT_EQ(programm.Changes(), std::vector<std::string>{});
    }
    EXPECT_EQ(f_BenutzerDateiPfad("").rfind(win::AppDataFolder() + "/", 0), 0u);
    EXPECT_TRUE(rtl::FileExists(f_NutzerDateiPfad("ofe_USR.cfg")));
}

// Asking for the printer list loads the print system: the start leaves the printer slots as
// the configuration has them (a fresh one names the printer "?", which no system has) and
// the check comes after the start, from the message loop, or from whatever needs the slots
// first.
namespace {

void SlotsNennen(const std::string& drucker, const char* wann) {
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(UserCfg.Drucker[slot].Typ.Text, drucker) << wann << ", slot " << slot;
}

void DruckerNachStartPruefen(const std::function<void()>& zugriff) {
    ASSERT_NE(HauptForm, nullptr);
    EXPECT_TRUE(HauptForm->Visible());
    SlotsNennen("?", "after the start");
    zugriff();
    const std::string standard = vcl::Printer()->DefaultPrinterName();
    ASSERT_FALSE(standard.empty());
    SlotsNennen(standard, "after the first use");
    // Checked once: a slot set afterwards stays as the user set it until the next check.
    UserCfg.Drucker[1].Typ.Text = "Anderer";
    vcl::testing::Pump(30);
    EXPECT_EQ(UserCfg.Drucker[1].Typ.Text, "Anderer");
}

} // namespace

TEST_F(StartTest, PrinterSlotsAreCheckedByTheMessageLoopAfterTheStart) {
    ASSERT_TRUE(Starten());
    DruckerNachStartPruefen([] { vcl::testing::Pump(30); });
}

TEST_F(StartTest, ThePrinterPagesTakeThePrinterCheckTheStartLeft) {
    ASSERT_TRUE(Starten());
    // The printer set-up page, shown before the message loop ran.
    DruckerNachStartPruefen([] { P_ZeigeSeite(149, false, true, nullptr, 0, -1, -1, -1); });
}

TEST_F(StartTest, TheWindowsPrinterCheckTakesThePrinterCheckTheStartLeft) {
    ASSERT_TRUE(Starten());
    DruckerNachStartPruefen([] { FensterDienste().DruckerPruefen(false); });
}

TEST_F(StartTest, AfterTheStartAChangeOfUserChecksThePrintersAtOnce) {
    ASSERT_TRUE(Starten());
    vcl::testing::Pump(30);
    UserCfg.Drucker[2].Typ.Text = "Fehlt";
    P_DruckerSlotsPruefen();
    EXPECT_EQ(UserCfg.Drucker[2].Typ.Text, vcl::Printer()->DefaultPrinterName());
}

// The test mode's log of the program end: its steps are information, only an entry of the
// error kind comes in an error box.
TEST_F(StartTest, TestModeLogStepsComeInInformationBoxesAndErrorsInErrorBoxes) {
    P_KommandozeileSetzen(std::vector<std::string>{prog + "/ofenix", "/T1"});
    P_OfenixDiensteInstallieren();
    P_ParameterLesen();
    ASSERT_TRUE(TestModus);
    std::vector<std::pair<std::string, std::string>> boxen; // caption, text
    vcl::testing::SetModalResponder([&](vcl::TForm& form) {
        boxen.emplace_back(form.Caption(), FensterText(form));
        vcl::testing::SendKey(vcl::VK_RETURN);
    });
    P_EndeProtokoll(0, "U_Start.P_ProgrammEnde", "02 - Ac_UserCfgSpeichernStumm");
    P_EndeProtokoll(1, "Procedure U_Start.P_Export", "Fehler beim Schreiben der Exportdatei");
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].first, "Information");
    EXPECT_TRUE(boxen[0].second.starts_with("LOG - INFORMATION")) << boxen[0].second;
    EXPECT_EQ(boxen[1].first, "Fehler");
    EXPECT_TRUE(boxen[1].second.starts_with("ERROR * FEHLER")) << boxen[1].second;
}
