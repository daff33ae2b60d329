// varoauslegung's main window offscreen: the start-up checks, a whole run with the stand-in
// Ofenix through the buttons, the message window and the price request, and "ENDE".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/testing.h"
#include "tests/tools/sizing/sizing_fixture.h"
#include "tools/sizing/forms/main_form.h"

using namespace varoauslegung;
using namespace sizingtest;
namespace vt = vcl::testing;

namespace {

// The tests build the main window on top of the shared fixture, press its buttons and read the
// results from its controls. Modal windows would wait for a user, so a responder closes each one
// and records its text for the test to check. Building the window already runs the start-up checks
// and starts Ofenix through the fixture's hook, which notes program and parameter. A start that
// was refused therefore shows as an empty startParameter.
class SizingForm : public SizingFixture {
  protected:
    void SetUp() override {
        SizingFixture::SetUp();
        vt::SetModalResponder([this](vcl::TForm& f) { Antworten(f); });
    }
    void TearDown() override {
        vt::DestroyAllForms();
        SizingFixture::TearDown();
    }
    // Texts are copied before the window is answered. A window with a "Message" control is taken
    // as a message box, the two known forms are closed through their own buttons, and anything
    // else is cancelled so that an unexpected dialog cannot block the test.
    void Antworten(vcl::TForm& f) {
        if (vcl::TControl* text = vt::FindControl(&f, "Message")) {
            boxen.push_back(text->Caption());
            f.SetModalResult(vcl::mrOk);
        } else if (auto* m = dynamic_cast<Tmsg*>(&f)) {
            fenster.push_back(m->msgl->Caption());
            vt::Click(m->Button1);
        } else if (auto* p = dynamic_cast<TForm2*>(&f)) {
            preisanfrage = p->Memo1->Text();
            vt::Click(p->Button2);
        } else {
            f.SetModalResult(vcl::mrCancel);
        }
    }
    std::vector<std::string> boxen;
    std::vector<std::string> fenster;
    std::string preisanfrage;
};

} // namespace

// Without the setup Ofenix has no folders: the job would go to the current folder, where no
// Ofenix answers. The start says the setup comes first, starts nothing and writes no job.
TEST_F(SizingForm, OfenixNotSetUpStopsTheStartWithTheSetupNamed) {
    win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey("SOFTWARE\\Mivo");
    // The fixture has already started the unit with the registry filled, so it is started again to
    // meet the deleted settings.
    mot::EinheitStarten();
    auto* form = new TForm1(vcl::Application);
    EXPECT_TRUE(form->StartFehler());
    ASSERT_EQ(boxen.size(), 1u);
    // rfind with position 0 tests whether the text begins with the sentence, leaving the rest of
    // the wording free.
    EXPECT_EQ(boxen[0].rfind("varoauslegung ist auf diesem Rechner noch nicht eingerichtet", 0), 0u) << boxen[0];
    EXPECT_NE(boxen[0].find("montano /S"), std::string::npos) << boxen[0];
    EXPECT_EQ(startParameter, "");
    // The fixture makes root the current folder, so a job written without a user folder would turn
    // up here.
    EXPECT_FALSE(std::filesystem::exists(root + "/ofe_autoimp.txt")) << "the job in the current folder";
}

TEST_F(SizingForm, MissingTableStopsTheStart) {
    // Removed after the fixture has written all tables, so this one file is the single difference
    // from a working start.
    std::filesystem::remove(arbeit + "/Daten/0artikel.csv");
    auto* form = new TForm1(vcl::Application);
    EXPECT_TRUE(form->StartFehler());
    EXPECT_EQ(boxen, std::vector<std::string>{"Datei fehlt : .\\Daten\\0artikel.csv --- Exit"});
    EXPECT_EQ(startParameter, ""); // Ofenix is not started
    EXPECT_EQ(form->Form2, nullptr);
}

TEST_F(SizingForm, RunThroughTheWindow) {
    mot::ToolsServices().NachrichtenVerarbeiten = [] { vcl::Application->ProcessMessages(); };
    auto* form = new TForm1(vcl::Application);
    form->Show();
    ASSERT_FALSE(form->StartFehler());
    // Ofenix is running before any button is pressed; the calculation further down only hands jobs
    // to it.
    EXPECT_EQ(startParameter, "/A3");
    EXPECT_EQ(form->Caption(), "SCHORNSTEINBERECHNUNG");
    EXPECT_EQ(form->ComboBox1->Items().Count(), 24);
    EXPECT_EQ(form->ComboBox1->Text(), "7");
    EXPECT_EQ(form->ComboBox3->Text(), "EW");
    // The field is locked for typing; its value follows the radio buttons, as the two clicks below
    // show.
    EXPECT_FALSE(form->ComboBox3->Enabled());
    for (vcl::TComboBox* feld : {form->ComboBox2, form->ComboBox5, form->ComboBox6}) {
        EXPECT_TRUE(feld->Visible());
        EXPECT_FALSE(feld->Enabled());
        EXPECT_EQ(feld->Items().Count(), 11);
        EXPECT_EQ(feld->Text(), "0");
    }
    EXPECT_FALSE(form->Memo1->Visible());
    // 8 is the width of the small bitmaps the fixture saves, so the picture really came from the
    // working folder.
    EXPECT_EQ(form->Image1->Picture().Width(), 8);

    vt::Click(form->RadioButton2, 6, 8);
    EXPECT_EQ(form->ComboBox3->Text(), "DW");
    vt::Click(form->RadioButton1, 6, 8);
    EXPECT_EQ(form->ComboBox3->Text(), "EW");

    // The click returns when the whole run is over, including the modal windows answered on the
    // way, so the lists can be checked at once.
    vt::Click(form->Button1);
    EXPECT_EQ(boxen, std::vector<std::string>{});
    EXPECT_EQ(form->ListBox1->Items().Count(), 6);
    EXPECT_EQ(form->ListBox1->Items().Strings(0), "Kessel_1  VaroTherm 24 24,9 180 0");
    EXPECT_EQ(form->ListBox2->Items().Count(), 5);
    // The parts table holds just the article number EW180-01 and the quantity; the description and
    // the price 49,90 come from the article table.
    EXPECT_EQ(form->ListBox2->Items().Strings(0), "Kessel_1;1;Kondensatschale DN 180;1;49,90");
    // The three widths follow from the connections 180, 125 and 260 in the appliance list: 180
    // stays, 125 goes to 113 and 260 goes up to 300.
    EXPECT_EQ(form->ComboBox2->Text(), "180");
    EXPECT_EQ(form->ComboBox5->Text(), "113");
    EXPECT_EQ(form->ComboBox6->Text(), "300");
    ASSERT_EQ(fenster.size(), 3u);
    EXPECT_EQ(fenster[0], "3 von 3 Kessel(n) -- Ergebnis ist positiv\r\n");
    // The price request shows the oversize list of boiler 3.
    EXPECT_NE(preisanfrage.find("\r\nKessel 3\r\n"), std::string::npos);
    EXPECT_NE(preisanfrage.find(" 6,00   DN 300  EW  Rohrelement 1m\r\n"), std::string::npos);
    // The responder took its copy from the request window, so this compares two different
    // controls: the request must repeat the main window's memo unchanged.
    EXPECT_EQ(preisanfrage, form->Memo1->Text());
    EXPECT_TRUE(rtl::FileExists(Korb()));

    // "Drucken" prints the window with its results, fitted to the page.
    vt::UseRecordingPrinters({{"Recorder", 300, 0, 0}}, "Recorder");
    // The recording printer must be installed and selected before the click, and the log emptied,
    // so that it holds this one print job.
    vcl::Printer()->SetPrinterByName("Recorder");
    vt::ClearPrinterLog();
    // Confirms the dialog that comes up on printing; the responder is removed again right after
    // the click.
    vt::SetDialogResponder([](vcl::TCommonDialog&) { return true; });
    vt::Click(form->Button2);
    vt::SetDialogResponder(nullptr);
    ASSERT_EQ(vt::PrinterLog().size(), 3u);
    EXPECT_EQ(vt::PrinterLog()[1].rfind("StretchDraw ", 0), 0u) << vt::PrinterLog()[1];
    // The size in the log must be the window's whole client area. The leading space keeps the
    // width from matching the tail of a longer number.
    EXPECT_NE(vt::PrinterLog()[1].find(" " + std::to_string(form->ClientWidth()) + "x" +
                                       std::to_string(form->ClientHeight())),
              std::string::npos)
        << vt::PrinterLog()[1];

    vt::Click(form->ENDE);
    EXPECT_TRUE(ofenix.AufEndeWarten(5000));
    EXPECT_EQ(ofenix.Auftraege().back(), "[Programm]\r\nAUTO=0\r\n");
    EXPECT_TRUE(mot::AutomatAbbruch);
    EXPECT_FALSE(form->Visible());
}
