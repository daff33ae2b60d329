// The start information shown at the main window's activation while the setting asks for
// it, the windows placed in the middle of the screen, and a second copy of Tarifo handing
// its parameters to the first (two processes).
#include "tarifo_fixture.h"

#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/resubmission.h"
#include "pricetool/main/settings_file.h"
#include "pricetool/main/start_info.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/datetime.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/instance.h"
// Starts the helper of these tests, given to it as VCL_TEST_HELPER.
#include "tests/platform/vcl/helper_process.h"

using namespace tarifo;
using namespace tarifo_test;

namespace {

class StartInfo : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        vcl::testing::SetModalResponder([this](vcl::TForm& form) {
            if (auto* info = dynamic_cast<TStartInfoForm*>(&form)) {
                std::vector<std::string> zeilen;
                for (int i = 0; i < info->Memo1->Lines().Count(); ++i)
                    zeilen.push_back(info->Memo1->Lines().Strings(i));
                gezeigt.push_back(zeilen);
                hauptfensterDa.push_back(Form1 && Form1->Visible());
                if (Form1) hauptfensterOrt.push_back({Form1->Left(), Form1->Top()});
                info->CheckBox1->SetChecked(ankreuzen);
                info->Button1->Click();
                return;
            }
            modal.push_back(form.Name());
            form.Close();
        });
    }
    void TearDown() override {
        // The shared program folder keeps no start information for the tests after these.
        fs::remove(ordner + "StartInfo.txt");
        Aufraeumen();
    }

    void Einstellungen(const std::string& text) {
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei, text));
    }
    std::string Schalter() { return IniDateiLesen(ordner + kEinstellungsDatei, "GENERAL", "StartInfoForm"); }
    // A window in front closes: the main window is activated again.
    void WiederAktivieren() { vcl::ShowMessage("x"); }

    std::string ordner;
    bool ankreuzen = false;
    std::vector<std::vector<std::string>> gezeigt;
    // Whether the main window was on the screen when the start information came.
    std::vector<bool> hauptfensterDa;
    std::vector<std::pair<int, int>> hauptfensterOrt;
    // The other windows shown modally, by name.
    std::vector<std::string> modal;
};

TEST_F(StartInfo, ShownAtEachActivationUntilTheBoxIsTicked) {
    Einstellungen("[GENERAL]\r\nStartInfoForm=1\r\nwindows_ver=10\r\n");
    ASSERT_TRUE(
        rtl::WriteFileBytes(ordner + "StartInfo.txt", "Neu in dieser Version:\r\n- Preise 2024\r\n\r\n"));
    TForm1* f = TarifoStarten();
    f->Show();
    // Its own closing activates the main window again without showing it once more.
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0], (std::vector<std::string>{"Neu in dieser Version:", "- Preise 2024", ""}));
    EXPECT_EQ(Schalter(), "1");
    WiederAktivieren();
    EXPECT_EQ(gezeigt.size(), 2u);
    ankreuzen = true;
    WiederAktivieren();
    EXPECT_EQ(gezeigt.size(), 3u);
    EXPECT_EQ(Schalter(), "0");
    WiederAktivieren();
    EXPECT_EQ(gezeigt.size(), 3u);
}

// The main window is shown before the other windows are made: its activation then finds no
// start information window yet, and the information follows once the windows exist.
TEST_F(StartInfo, TheMainWindowComesFirstAndTheStartInformationFollowsOnceTheWindowsExist) {
    Einstellungen("[GENERAL]\r\nStartInfoForm=1\r\nwindows_ver=10\r\n");
    ASSERT_TRUE(
        rtl::WriteFileBytes(ordner + "StartInfo.txt", "Neu in dieser Version:\r\n- Preise 2024\r\n\r\n"));
    TForm1* f = HauptfensterStarten();
    EXPECT_EQ(vcl::Screen->FormCount(), 1);
    EXPECT_EQ(Fenster("TStartInfoForm"), nullptr);
    // The window already looks as the user first sees it.
    EXPECT_EQ(f->Caption(), "Varo Kalkulation");
    EXPECT_TRUE(f->ImageStart->Visible());
    EXPECT_TRUE(f->NeuerKundeButton->Visible());
    f->Show();
    EXPECT_TRUE(gezeigt.empty());
    StartVollenden(*f);
    for (std::string_view klasse : kFensterReihenfolge)
        if (FensterArt(klasse) && klasse != kFotobericht) {
            EXPECT_NE(Fenster(klasse), nullptr) << klasse;
        }
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0], (std::vector<std::string>{"Neu in dieser Version:", "- Preise 2024", ""}));
    // From then on each activation shows it, as at any time.
    WiederAktivieren();
    EXPECT_EQ(gezeigt.size(), 2u);
}

// The first window is drawn without what it does not show at once: the menu bar has its
// six menus with their Alt letters, their entries and the start picture follow before the
// other windows are made, translated and switched as the settings ask.
TEST_F(StartInfo, TheMenuEntriesAndTheStartPictureFollowTheFirstWindow) {
    Einstellungen("[GENERAL]\r\nwindows_ver=10\r\n[USER]\r\neditor=1\r\n");
    TForm1* f = HauptfensterStarten();
    const vcl::TMenuItem& leiste = f->Menu()->Items();
    std::vector<std::string> menues;
    for (int i = 0; i < leiste.Count(); ++i) {
        menues.push_back(leiste.Items(i)->Caption());
        EXPECT_EQ(leiste.Items(i)->Count(), 0) << leiste.Items(i)->Caption();
    }
    EXPECT_EQ(menues, (std::vector<std::string>{"&Datei", "&Abschnitt", "&Konditionen", "Be&rechnung",
                                                "&Weiteres", "?"}));
    EXPECT_EQ(f->ImageStart->Picture().Width(), 0);
    EXPECT_TRUE(f->ImageStart->Visible());
    StartVollenden(*f);
    EXPECT_EQ(f->ImageStart->Picture().Width(), 640);
    EXPECT_EQ(f->Datei1, leiste.Items(0));
    EXPECT_EQ(f->Beenden1->Parent(), f->Datei1);
    EXPECT_EQ(f->Beenden1->Caption(), "&Beenden");
    EXPECT_EQ(f->Info1->Parent(), f->Fragezeichen1);
    // The editor box of the settings: the plain-text offer instead of the first documents.
    EXPECT_TRUE(f->Drucken1->Items(0)->Visible());
    EXPECT_FALSE(f->Drucken1->Items(1)->Visible());
    EXPECT_FALSE(f->Anzeigen1->Items(0)->Visible());
    // A second run (the tests' start in one call after the two steps) adds nothing.
    const int eintraege = f->Datei1->Count();
    f->MenueEintraegeBauen();
    EXPECT_EQ(f->Datei1->Count(), eintraege);
}

// What measures text waits until the main window is on the screen, so the fonts load after
// it maps: until then the labels have a fixed size, the section list is empty and the search
// field not made. Once the window is on the screen, before anything else of the start, the
// labels fit their texts, the list has its ten rows and the search field stands before the
// search button in the keyboard's order; Alt+D opens the file menu right after the window
// shows.
TEST_F(StartInfo, WhatMeasuresTextFollowsOnceTheMainWindowIsOnTheScreen) {
    Einstellungen("[GENERAL]\r\nwindows_ver=10\r\n");
    TForm1* f = HauptfensterStarten();
    EXPECT_FALSE(f->Label16->AutoSize());
    EXPECT_EQ(f->ListBox1->Items().Count(), 0);
    EXPECT_EQ(f->such, nullptr);
    f->BeforeFirstDrawing([f] { f->VorDemErstenBild(); });
    f->Show();
    vcl::testing::SendKey('D', {vcl::ssAlt});
    EXPECT_EQ(vcl::testing::OpenMenuOfBar(f), f->Datei1);
    vcl::testing::CloseMenuOfBar(f);
    vcl::testing::Pump(20);
    EXPECT_TRUE(f->Label16->AutoSize());
    EXPECT_GT(f->Label16->Width(), 10);
    EXPECT_LT(f->Label16->Width(), 60) << "\"Liste:\" fits before the list's name";
    ASSERT_EQ(f->ListBox1->Items().Count(), 10);
    EXPECT_EQ(f->ListBox1->Items().Strings(9), "-----");
    ASSERT_NE(f->such, nullptr);
    EXPECT_EQ(f->such->Parent(), f->PanelLinks);
    EXPECT_LT(f->PosButton->TabOrder(), f->such->TabOrder());
    EXPECT_LT(f->such->TabOrder(), f->SButton->TabOrder());
    StartVollenden(*f);
    EXPECT_EQ(f->ListBox1->Items().Count(), 10);
    int felder = 0;
    for (int i = 0; i < f->PanelLinks->ControlCount(); ++i)
        felder += dynamic_cast<vcl::TEdit*>(f->PanelLinks->Controls(i)) ? 1 : 0;
    EXPECT_EQ(felder, 1);
}

// The program as started: the main window is on the screen, then the rest of the start runs
// before the message loop (which ends at once here).
TEST_F(StartInfo, TheProgramShowsItsMainWindowBeforeTheRestOfTheStart) {
    Einstellungen("[GENERAL]\r\nStartInfoForm=1\r\nwindows_ver=10\r\n");
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "StartInfo.txt", "Preise 2024\r\n\r\n"));
    vcl::Application->Terminate();
    EXPECT_EQ(TarifoAusfuehren({}), 0);
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0], (std::vector<std::string>{"Preise 2024", ""}));
    EXPECT_EQ(hauptfensterDa, std::vector<bool>{true});
    // It came up where its activation puts it: in the middle, 1024 x 700.
    const std::pair<int, int> mitte{vcl::Screen->Width() / 2 - 512, vcl::Screen->Height() / 2 - 350};
    ASSERT_EQ(hauptfensterOrt.size(), 1u);
    EXPECT_EQ(hauptfensterOrt[0], mitte);
    for (std::string_view klasse : kFensterReihenfolge)
        if (FensterArt(klasse) && klasse != kFotobericht) {
            EXPECT_NE(Fenster(klasse), nullptr) << klasse;
        }
}

// A resubmission due at start comes first; closing it activates the main window once more,
// and the start information is still shown once.
TEST_F(StartInfo, ADueResubmissionAtStartLeavesTheStartInformationShownOnce) {
    Einstellungen("[GENERAL]\r\nStartInfoForm=1\r\nwindows_ver=10\r\n[USER]\r\nWiedervorlage=1\r\n");
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "StartInfo.txt", "Preise 2024\r\n\r\n"));
    TWiedervorlageSatz satz;
    satz.Kunde = "Meier";
    satz.Vorlage = rtl::Date();
    WiedervorlageSchreiben(ordner + kWVDatei, {satz});
    vcl::Application->Terminate();
    EXPECT_EQ(TarifoAusfuehren({}), 0);
    EXPECT_EQ(modal, std::vector<std::string>{"Form33"});
    EXPECT_EQ(gezeigt.size(), 1u);
    fs::remove(ordner + kWVDatei);
}

TEST_F(StartInfo, TheResultWindowShowsThePageWithThePictureItNames) {
    Einstellungen("[GENERAL]\r\nwindows_ver=10\r\n");
    vcl::TBitmap bild;
    bild.SetSize(40, 30);
    bild.SaveToFile(ordner + "mivo.bmp");
    const std::string seite = "<html><head><title>QB</title></head><body><h2>Querschnitt</h2>Dh = 0,20 m<br>"
                              "<input type=\"image\" src=\"" + ordner + "mivo.bmp\"></body></html>";
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "qb.htm", seite));
    EXPECT_EQ(HtmlErstesBild(seite), ordner + "mivo.bmp");
    EXPECT_EQ(HtmlErstesBild("<p>ohne</p>"), "");
    TForm1* f = TarifoStarten();
    f->Show();
    auto* fenster = dynamic_cast<TForm35*>(Fenster("TForm35"));
    ASSERT_NE(fenster, nullptr);
    fenster->ini();
    EXPECT_EQ(fenster->Memo1->Lines().Strings(0), "Querschnitt");
    EXPECT_TRUE(fenster->Image1->Visible());
    EXPECT_EQ(fenster->Image1->Picture().Width(), 40);
    // Without the picture only the text is shown.
    fs::remove(ordner + "mivo.bmp");
    fenster->ini();
    EXPECT_FALSE(fenster->Image1->Visible());
}

TEST_F(StartInfo, AMissingFileShowsNothingAndTheWindowsAreCentred) {
    Einstellungen("[GENERAL]\r\nStartInfoForm=1\r\nwindows_ver=10\r\n");
    TForm1* f = TarifoStarten();
    f->SetBounds(0, 0, 1080, 700);
    f->Show();
    WiederAktivieren();
    EXPECT_TRUE(gezeigt.empty());
    EXPECT_EQ(f->Left(), vcl::Screen->Width() / 2 - 540);
    EXPECT_EQ(f->Top(), vcl::Screen->Height() / 2 - 350);
    // A window of the list that exists is placed too.
    vcl::TForm* kopieren = Fenster("TForm14");
    ASSERT_NE(kopieren, nullptr);
    EXPECT_EQ(kopieren->Position(), vcl::poDesigned);
    EXPECT_EQ(kopieren->Left(), vcl::Screen->Width() / 2 - kopieren->Width() / 2);
}

TEST_F(StartInfo, ASecondCopyHandsItsParametersToTheFirstAndEnds) {
    Einstellungen("[GENERAL]\r\nwindows_ver=10\r\n");
    std::vector<std::string> erhalten;
    vcl::SetInstanceHandOverHandler([&](const std::string& text) { erhalten.push_back(text); });
    TForm1* f = TarifoStarten();
    f->Show();
    EXPECT_EQ(helper::Run({ordner, "/daten/Projekt 1.klx"}), 0);
    EXPECT_EQ(erhalten, std::vector<std::string>{"/daten/Projekt 1.klx "});
    // Without parameters nothing is handed over, but the second copy ends all the same.
    EXPECT_EQ(helper::Run({ordner}), 0);
    EXPECT_EQ(erhalten.size(), 1u);
    // A second copy allowed by the settings starts.
    Einstellungen("[GENERAL]\r\nwindows_ver=10\r\ndoubleInstance=Ja\r\n");
    EXPECT_EQ(helper::Run({ordner, "/daten/Projekt 2.klx"}), 3);
    EXPECT_EQ(erhalten.size(), 1u);
    vcl::SetInstanceHandOverHandler(nullptr);
}

// The program's record files (resubmission list, article lists, configurator exchange)
// name a file they cannot write in the user's language, as the project file does.
TEST(RecordFiles, AFileThatCannotBeWrittenIsNamedInGerman) {
    const std::string datei = Wurzel() + "/kein Ordner/WV.dat";
    try {
        WiedervorlageSchreiben(datei, {TWiedervorlageSatz{}});
        ADD_FAILURE() << "written";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), "Datei kann nicht geschrieben werden: " + datei);
    }
    EXPECT_FALSE(fs::exists(rtl::OsName(datei)));
}

} // namespace
