// The wizard window offscreen: texts by language, the buttons through the steps, the
// message window, and the restart of Ofenix when it closes.
#include "platform/rtl/end_request.h"
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/testing.h"
#include "tests/updater/update_fixture.h"
#include "updater/forms/fetchora_form.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

using namespace fetchora;
using namespace fetchoratest;
namespace vt = vcl::testing;

namespace {

// Copied out while the message window is open, so a test can still check the words after OK has
// closed it.
struct Shown {
    std::string caption, text;
};

class FetchoraWindow : public UpdateFixture {
  protected:
    // The base SetUp has to run first: it fills updater_ and prog_, creates the folders and
    // empties the registry branch that the server address is then written to.
    void SetUp() override {
        UpdateFixture::SetUp();
        ASSERT_TRUE(rtl::SetCurrentDir(updater_)) << "the updater runs in its own folder";
        // This address ends in a slash, unlike the one MakeUpdate passes; ServerAdresse drops a
        // closing slash when it reads the setting.
        WriteRegistry("SOFTWARE\\Mivo\\ofenix", "QuillonServer", server_.Url("/"));
        saved_ = ProgrammStarten;
        // Returning true tells the window that the start succeeded, while only the request is kept
        // and no process is launched. The lambda holds this fixture, so TearDown must put the
        // saved starter back.
        ProgrammStarten = [this](const win::TStartInfo& info) {
            started_.push_back(info);
            return true;
        };
        // Answers a modal message as a user would; without the click on OK the test would wait in
        // it. The text is read before the click, and other modal forms are left alone.
        vt::SetModalResponder([this](vcl::TForm& form) {
            if (&form != FormMeldung) return;
            shown_.push_back({form.Caption(), FormMeldung->LabelMeldung->Caption()});
            vt::Click(FormMeldung->ButtonOK);
        });
    }
    void TearDown() override {
        // The forms go while the recording starter is still in place, so a start set off by their
        // end would be recorded instead of carried out. The two global pointers are then cleared,
        // so that no later test meets a form of this one.
        vt::DestroyAllForms();
        FormFetchora = nullptr;
        FormMeldung = nullptr;
        ProgrammStarten = saved_;
        UpdateFixture::TearDown();
    }

    // Both forms are needed even if no message is expected, since messages go through FormMeldung
    // and the responder compares with it. The parameters stand for the command line: /L chooses
    // the language and /F names the program to start again at the end.
    void Open(const std::vector<std::string>& params) {
        vcl::Application->CreateForm(FormFetchora);
        vcl::Application->CreateForm(FormMeldung);
        FormFetchora->TexteSetzen(params);
        FormFetchora->Show();
    }
    // Returns copies, so a result taken before a click does not change with the list box.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        const auto& items = FormFetchora->ListBox1->Items();
        for (int i = 0; i < items.Count(); ++i)
            lines.push_back(items.Strings(i));
        return lines;
    }
    // Which of Start, Continue, Abort and Close are visible.
    std::string Buttons() const {
        // One character per button in a fixed order, "-" for a hidden one: "-WA-" means that
        // Continue and Abort show while Start and Close do not. One comparison thus also catches a
        // button that shows when it should not.
        std::string s;
        s += FormFetchora->ButtonStart->Visible() ? "S" : "-";
        s += FormFetchora->ButtonWeiter->Visible() ? "W" : "-";
        s += FormFetchora->ButtonAbbruch->Visible() ? "A" : "-";
        s += FormFetchora->ButtonEnde->Visible() ? "E" : "-";
        return s;
    }

    TProgrammStarter saved_;
    std::vector<win::TStartInfo> started_;
    std::vector<Shown> shown_;
};

TEST_F(FetchoraWindow, TextsByLanguageAndTheRestingState) {
    Open({});
    EXPECT_EQ(FormFetchora->Caption(), "   Quillon");
    // \xFC is the u umlaut in code page 1252. The literal is split because "b" and "e" are
    // hexadecimal digits and would otherwise be read as part of the escape.
    EXPECT_EQ(FormFetchora->LabelTitel->Caption(), "Aktualisierung von mivo-ofenix \xFC"
                                                   "ber das Internet");
    // The labels count from 0, so index 3 is step 4.
    EXPECT_EQ(FormFetchora->SchrittLabels[3]->Caption(), "Installieren");
    EXPECT_EQ(FormFetchora->ButtonAbbruch->Caption(), "Abbrechen");
    EXPECT_EQ(FormFetchora->ClientWidth(), 680);
    EXPECT_EQ(FormFetchora->ClientHeight(), 447);
    EXPECT_EQ(FormFetchora->ListBox1->Height(), 349);
    EXPECT_EQ(FormFetchora->MemoMeldung->Top(), 271);
    EXPECT_EQ(Buttons(), "S---");
    EXPECT_FALSE(FormFetchora->MemoMeldung->Visible());
    EXPECT_TRUE(FormFetchora->ButtonStart->Focused());
    EXPECT_EQ(FormFetchora->ListBox1->Font().Name(), "Courier New");
    ASSERT_NE(FormFetchora->Update(), nullptr);
    EXPECT_EQ(FormFetchora->Update()->Orte().ProgrammOrdner, prog_);
    vt::DestroyAllForms();

    // The language switch is given in lower case here and in capitals in the other tests; both
    // must be understood.
    Open({"/POK1", "/l2", "/F" + prog_ + "ofenix"});
    EXPECT_EQ(FormFetchora->Sprache(), 2);
    EXPECT_EQ(FormFetchora->LabelTitel->Caption(), "Updating of mivo-ofenix via Internet");
    EXPECT_EQ(FormFetchora->SchrittLabels[0]->Caption(), "Login");
    EXPECT_EQ(FormFetchora->ButtonWeiter->Caption(), "Continue");
    EXPECT_EQ(FormFetchora->ButtonEnde->Caption(), "Close");
}

TEST_F(FetchoraWindow, UpToDateLeavesOnlyClose) {
    // An empty list offers nothing, so the check jumps from its first step to step 5 without any
    // download.
    ServerList("");
    Open({});
    vt::Click(FormFetchora->ButtonStart);
    EXPECT_EQ(Buttons(), "---E");
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(FormFetchora->MemoMeldung->Visible());
    EXPECT_EQ(FormFetchora->MemoMeldung->Text(),
              "mivo-ofenix ist auf dem neuesten Stand.\r\nDie Aktualisierung ist nicht erforderlich.");
    EXPECT_FALSE(rtl::FileExists(updater_ + "QLNFileList.txt")) << "the server list copy is deleted";
    // Step 5 lit: red and bold, the steps before it green.
    EXPECT_EQ(FormFetchora->SchrittLabels[4]->Font().Color(), vcl::clRed);
    EXPECT_TRUE(FormFetchora->SchrittLabels[4]->Font().Style().Contains(vcl::fsBold));
    EXPECT_EQ(FormFetchora->SchrittPanels[4]->Color(), vcl::clInfoBk);
    EXPECT_EQ(FormFetchora->SchrittLabels[0]->Font().Color(), vcl::clGreen);
    EXPECT_EQ(FormFetchora->SchrittPanels[0]->Color(), HellGrau);
}

// A message naming a folder such as "Büro Müller & Söhne" shows its "&": drawn, the text
// differs from the same text with a blank in place of the "&".
TEST_F(FetchoraWindow, AMessageShowsTheAmpersandOfAFolder) {
    Open({});
    FormMeldung->Show();
    // Turns the drawn window into a string of pixel values. Both texts go through the same label,
    // so a difference between two results can only come from the caption.
    const auto bild = [](const std::string& text) {
        FormMeldung->LabelMeldung->SetCaption(text);
        vcl::TBitmap b;
        vt::GrabBitmap(FormMeldung, b);
        std::string pixel;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) pixel += std::to_string(b.Pixel(x, y)) + ",";
        return pixel;
    };
    // The second text is the first with the "&" taken out, which leaves two blanks. A label that
    // took "&" for a shortcut mark would swallow it in the same way.
    EXPECT_NE(bild("/home/anna/B\xFCro M\xFCller & S\xF6hne"), bild("/home/anna/B\xFCro M\xFCller  S\xF6hne"));
    FormMeldung->Hide();
}

TEST_F(FetchoraWindow, ReportsTheServerThatCannotBeReached) {
    // No ServerList call comes before this: the server runs but offers neither the list nor the
    // handshake file, which the check reports as a missing connection.
    Open({});
    vt::Click(FormFetchora->ButtonStart);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].caption, "Verbindung");
    EXPECT_EQ(shown_[0].text.substr(0, 28), "Die Verbindung zu 127.0.0.1\r");
    EXPECT_EQ(Buttons(), "---E");
    EXPECT_EQ(FormFetchora->MemoMeldung->Text(), "Quillon konnte nicht ausgef\xFChrt werden.");
}

TEST_F(FetchoraWindow, ContinueWaitsForOfenixToCloseThenInstalls) {
    ServerList(Offer("ofe_wrz.tx$", 3, "appliances") + "\r\n");
    Open({"/POK1", "/L1", "/F" + prog_ + "ofenix"});
    vt::Click(FormFetchora->ButtonStart);
    EXPECT_EQ(Buttons(), "-WA-");
    EXPECT_TRUE(FormFetchora->ButtonWeiter->Focused());
    EXPECT_EQ(FormFetchora->MemoMeldung->Text().substr(0, 31), "Eine Datei wird aktualisiert.\r\n");
    ASSERT_EQ(Lines().size(), 1u);
    // The row shows a readable name in place of ofe_wrz.tx$: 13 letters, 19 blanks and one digit
    // make the 33 characters compared.
    EXPECT_EQ(Lines()[0].substr(0, 33), "W\xE4rmeerzeuger                   1");

    // Makes Ofenix look as if it were running. The base TearDown puts the real process check back.
    HauptprogrammLaeuft = [](const TOrte&) { return true; };
    vt::Click(FormFetchora->ButtonWeiter);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].caption, "mivo-ofenix");
    EXPECT_EQ(shown_[0].text.substr(0, 39), "Quillon kann nicht ausgef\xFChrt werden,\r\n");
    // Continue stays visible after the refusal, so the user can close Ofenix and click again
    // without a new check.
    EXPECT_EQ(Buttons(), "-WA-");
    EXPECT_FALSE(rtl::FileExists(prog_ + "ofe_wrz.tx$"));

    HauptprogrammLaeuft = [](const TOrte&) { return false; };
    vt::Click(FormFetchora->ButtonWeiter);
    EXPECT_EQ(shown_.size(), 1u) << "success needs no message window";
    EXPECT_EQ(Buttons(), "---E");
    EXPECT_EQ(FormFetchora->MemoMeldung->Text(),
              "Quillon-Update beendet. Aktualisierung von mivo-ofenix abgeschlossen.");
    EXPECT_EQ(Read(prog_ + "ofe_wrz.tx$"), "appliances");
    const std::vector<std::string> lines = Lines();
    // The size is asserted before the rows are indexed. They are the download row, a rule of 70
    // underscores, a row not examined here and the installation row.
    ASSERT_EQ(lines.size(), 4u);
    // The result text starts at column 51, counted from 0; substr would throw on a row shorter
    // than that.
    EXPECT_EQ(lines[0].substr(51), "Download OK");
    EXPECT_EQ(lines[1], std::string(70, '_'));
    EXPECT_EQ(lines[3].substr(51), "Installiert");
    EXPECT_TRUE(started_.empty()) << "Ofenix starts only when the window closes";
}

TEST_F(FetchoraWindow, ClosingStartsOfenixAgainWithE0) {
    ServerList("");
    Open({"/POK1", "/L1", "/F" + prog_ + "ofenix"});
    // Start was never clicked, so the restart depends on closing the window and not on an update
    // having run.
    FormFetchora->Close();
    ASSERT_EQ(started_.size(), 1u) << "also when nothing was updated";
    EXPECT_EQ(started_[0].Program, prog_ + "ofenix");
    EXPECT_EQ(started_[0].Arguments, std::vector<std::string>{"/E0"});
    // The working folder is the program folder without its closing slash: "/x/prog/" becomes
    // "/x/prog".
    EXPECT_EQ(started_[0].WorkingFolder, prog_.substr(0, prog_.size() - 1));
}

TEST_F(FetchoraWindow, AnEndFromOutsideStartsOfenixNoMore) {
    // The session ends or the system shuts down: Ofenix is not started into it again.
    ServerList("");
    vcl::Application->Initialize();
    // Two ways to be ended from outside: first the signal SIGTERM, then the question at the end of
    // a session.
    for (const bool sitzung : {false, true}) {
        // Both rounds share one fixture object, so a start recorded in the first would otherwise
        // count in the second.
        started_.clear();
        Open({"/POK1", "/L1", "/F" + prog_ + "ofenix"});
        if (sitzung) {
            EXPECT_TRUE(vcl::Application->QueryEndSession([] { return true; }));
        } else {
            ::raise(SIGTERM);
            // Run has to come back by itself: the pending end request must end the message loop,
            // or the test would hang here.
            vcl::Application->Run();
        }
        EXPECT_TRUE(vcl::Application->Terminated()) << sitzung;
        EXPECT_FALSE(FormFetchora->Visible()) << sitzung;
        EXPECT_TRUE(started_.empty()) << sitzung;
        EXPECT_TRUE(shown_.empty()) << sitzung;
        vt::DestroyAllForms();
        // The end request belongs to the process and not to the forms, so it has to be taken back
        // before the next round or test.
        rtl::ClearEndRequest();
    }
}

TEST_F(FetchoraWindow, ClosingWithoutTheProgramParameterStartsNothing) {
    // Without /F there is no program to start again, although the registry does name the program
    // folder.
    Open({"/POK1", "/L1"});
    FormFetchora->Close();
    EXPECT_TRUE(started_.empty());
}

} // namespace
