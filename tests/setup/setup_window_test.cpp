// The installation window offscreen: its defaults, the keys, the agreement, the folder
// chooser, a whole run to the success dialog, and the medium that is refused.
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/testing.h"
#include "setup/forms/install_form.h"
#include "setup/forms/setup_dialogs.h"
#include "tests/setup/setup_fixture.h"

#include <algorithm>
#include <functional>

using namespace montano;
using namespace montanotest;
namespace vt = vcl::testing;

namespace {

// Drives the installation window without a user: the tests open the forms over a complete medium,
// send clicks and keys, and check fields, messages and the files in the target. A modal responder
// set in SetUp answers the dialogs: message texts go to texte_, the agreement is handed to
// lizenz_, and the success dialog sets erfolg_. A whole run happens inside the click on
// Form1->Button1, so lizenz_ and any change to the medium have to be in place before it. Changes
// that affect the window's options must even precede Oeffnen().
class SetupWindow : public SetupFixture {
  protected:
    // The base must run first, because it sets medium_ and resets the services that
    // DiensteEinrichten() then sets up for the window. From there on messages appear as dialogs
    // and are collected in texte_, not in meldungen_. Free space is overridden last, so that the
    // run does not depend on the real disk.
    void SetUp() override {
        SetupFixture::SetUp();
        MediumAnlegen();
        DiensteEinrichten();
        SetupDienste().FreierPlatz = [](const std::string&) { return std::uintmax_t(4) << 30; };
        vt::SetModalResponder([this](vcl::TForm& f) {
            // A control named Message marks a message box, and a Yes button beside it marks a
            // question, which is answered with yes. The other dialogs are told apart by their
            // global pointers, so Oeffnen() must have set these.
            if (vcl::TControl* text = vt::FindControl(&f, "Message")) {
                texte_.push_back(text->Caption());
                f.SetModalResult(vt::FindControl(&f, "Yes") ? vcl::mrYes : vcl::mrOk);
            } else if (&f == Form2) {
                lizenz_(*Form2);
            } else if (&f == Form5) {
                erfolg_ = true;
                vt::Click(Form5->Button1);
            }
        });
    }
    // The global pointers are cleared after the forms are destroyed, so that the next test does
    // not meet dangling ones.
    void TearDown() override {
        vt::DestroyAllForms();
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form5 = nullptr;
        SetupFixture::TearDown();
    }
    // The source is set before the window is shown, and the other forms exist before Button1 can
    // be clicked, since a run reaches Form2 and Form5 through their globals.
    void Oeffnen() {
        vcl::Application->CreateForm(Form1);
        Form1->QuelleSetzen(medium_);
        vcl::Application->CreateForm(Form3);
        vcl::Application->CreateForm(Form2);
        vcl::Application->CreateForm(Form5);
        Form1->Show();
    }
    // CheckBox6 toggles the field, so a second call on the same window would lock it again and
    // fail at the ASSERT.
    void ZielEintippen(const std::string& ziel) {
        vt::Click(Form1->CheckBox6);
        ASSERT_TRUE(Form1->NachEdit->Enabled());
        Form1->NachEdit->SetText(ziel);
    }

    std::vector<std::string> texte_;
    // By default the agreement is left unticked, and Button1 then means cancel; a test that wants
    // an installation has to replace this.
    std::function<void(TForm2&)> lizenz_ = [](TForm2& f) { vt::Click(f.Button1); };
    bool erfolg_ = false;
};

TEST_F(SetupWindow, DefaultsAndKeys) {
    Oeffnen();
    EXPECT_EQ(Form1->Caption(), "Installation");
    EXPECT_EQ(Form1->Width(), 641);
    EXPECT_EQ(Form1->Height(), 394);
    EXPECT_EQ(Form1->VonEdit->Text(), medium_);
    // The proposed target lies directly under the machine root, not in the test's own folder,
    // which is why tests that install type ziel_ instead.
    EXPECT_EQ(Form1->NachEdit->Text(), root_ + "/Varokalk_38/");
    EXPECT_EQ(Form1->Edit1->Text(), win::DesktopFolder());
    EXPECT_FALSE(Form1->CheckBox1->Visible()) << "the medium holds no setup of the main program";
    EXPECT_TRUE(Form1->CheckBox3->Checked());
    EXPECT_TRUE(Form1->CheckBox5->Checked());
    EXPECT_FALSE(Form1->NachEdit->Enabled());
    EXPECT_FALSE(Form1->Edit1->Enabled());

    vt::Click(Form1->CheckBox6);
    EXPECT_TRUE(Form1->NachEdit->Enabled());
    vt::Click(Form1->CheckBox6);
    EXPECT_FALSE(Form1->NachEdit->Enabled());

    EXPECT_FALSE(Form1->VonEdit->Enabled());
    // The first F10 goes to the button and the second to the source field itself: the key has to
    // work from either control, unlocking and focusing the field, then locking it.
    vt::SendKey(vcl::VK_F10, {}, Form1->Button1);
    EXPECT_TRUE(Form1->VonEdit->Enabled());
    EXPECT_TRUE(Form1->VonEdit->Focused());
    vt::SendKey(vcl::VK_F10, {}, Form1->VonEdit);
    EXPECT_FALSE(Form1->VonEdit->Enabled());

    // With the main program's setup on the medium its option is offered.
    Schreiben(medium_ + "4705/Mivo/Setup.exe", "");
    // The window is built anew so that it looks at the changed medium. An empty Setup.exe is
    // enough, as its presence decides.
    vt::DestroyAllForms();
    Oeffnen();
    EXPECT_TRUE(Form1->CheckBox1->Visible());
    EXPECT_TRUE(Form1->CheckBox1->Checked());
}

TEST_F(SetupWindow, TheAgreementMustBeAccepted) {
    Oeffnen();
    ZielEintippen(ziel_);
    std::vector<std::string> knopf;
    lizenz_ = [&](TForm2& f) {
        EXPECT_EQ(f.Caption(), "Lizenzvereinbarung");
        EXPECT_EQ(f.Memo1->Text(), "Lizenzbedingungen\r\nZeile zwei\r\n");
        EXPECT_EQ(f.CheckBox1->Caption(), "Ich akzeptiere die Lizenzbedingungen");
        EXPECT_EQ(f.Label1->Caption(), kHerstellerAnschrift);
        // Two rounds show that the caption follows the box both ways. They end with the box
        // unticked, so the click after the loop cancels.
        for (int i = 0; i < 2; ++i) {
            vt::Click(f.CheckBox1);
            knopf.push_back(f.Button1->Caption());
            vt::Click(f.CheckBox1);
            knopf.push_back(f.Button1->Caption());
        }
        vt::Click(f.Button1);
    };
    vt::Click(Form1->Button1);
    EXPECT_EQ(knopf, (std::vector<std::string>{"&Ok", "A&bbruch", "&Ok", "A&bbruch"}));
    EXPECT_FALSE(Form2->Akzeptiert());
    EXPECT_FALSE(rtl::DirectoryExists(ziel_)) << "nothing is installed";
    EXPECT_TRUE(Form1->Button1->Enabled());
}

TEST_F(SetupWindow, FolderChooserTakesTheChosenFolder) {
    Oeffnen();
    const std::string wahl = basis_ + "Gewaehlt";
    ASSERT_TRUE(rtl::ForceDirectories(wahl));
    std::string start;
    vt::SetDialogResponder([&](vcl::TCommonDialog& d) {
        auto& ordner = dynamic_cast<vcl::TFolderDialog&>(d);
        // The starting folder has to be read before SetDirectory replaces it.
        start = ordner.Directory();
        ordner.SetDirectory(wahl);
        return true;
    });
    vt::Click(Form1->DurchSuchen);
    EXPECT_EQ(start, "/") << "the target does not exist yet";
    // The dialog returned the folder without a closing slash; the field adds it.
    EXPECT_EQ(Form1->NachEdit->Text(), wahl + "/");
    EXPECT_FALSE(Form1->DurchSuchen->Checked());

    // Returning false stands for cancel: the field keeps the earlier choice, and the button must
    // not stay pressed in this case either.
    vt::SetDialogResponder([&](vcl::TCommonDialog& d) {
        start = dynamic_cast<vcl::TFolderDialog&>(d).Directory();
        return false;
    });
    vt::Click(Form1->DurchSuchen);
    EXPECT_EQ(start, wahl);
    EXPECT_EQ(Form1->NachEdit->Text(), wahl + "/");
    EXPECT_FALSE(Form1->DurchSuchen->Checked());
}

// The desktop's folder dialog works with the system's names (UTF-8), the field with the
// program's (code page 1252): a folder with umlauts, "&", an apostrophe or "ß" arrives in the
// field as it is named on disk, and the next search starts in it.
TEST_F(SetupWindow, FolderChooserKeepsNamesWithUmlautsAndSigns) {
    Oeffnen();
    // The escapes are single bytes of code page 1252; OsName turns them into UTF-8, for example FC
    // into C3 BC.
    const char* const namen[] = {"B\xFCro M\xFCller & S\xF6hne", "Daten \xE4'\xF6", "Wei\xDF & Co", "\xC4rger \xDF'"};
    for (const char* name : namen) {
        SCOPED_TRACE(name);
        const std::string wahl = basis_ + name;
        ASSERT_TRUE(rtl::ForceDirectories(wahl));
        vt::SetDialogResponder([&](vcl::TCommonDialog& d) {
            // Answers with the system's name, as the real dialog does, so the window has to
            // convert it back before it fills the field.
            dynamic_cast<vcl::TFolderDialog&>(d).SetDirectory(rtl::OsName(wahl));
            return true;
        });
        vt::Click(Form1->DurchSuchen);
        EXPECT_EQ(Form1->NachEdit->Text(), wahl + "/");

        // Declared inside the loop, so that the start folder of the previous name cannot satisfy
        // the check.
        std::string start;
        vt::SetDialogResponder([&](vcl::TCommonDialog& d) {
            start = dynamic_cast<vcl::TFolderDialog&>(d).Directory();
            return false;
        });
        vt::Click(Form1->DurchSuchen);
        EXPECT_EQ(start, rtl::OsName(wahl)) << "the search starts in the chosen folder";
        EXPECT_EQ(Form1->NachEdit->Text(), wahl + "/");
    }
}

TEST_F(SetupWindow, AcceptedRunEndsWithTheSuccessDialog) {
    Oeffnen();
    // Entered without the closing slash, so that the later comparison with ziel_ shows the window
    // adding it.
    ZielEintippen(rtl::ExcludeTrailingPathDelimiter(ziel_));
    lizenz_ = [](TForm2& f) {
        vt::Click(f.CheckBox1);
        vt::Click(f.Button1);
    };
    vt::Click(Form1->Button1);
    // The streamed front() is evaluated just when the expectation fails, and then the list has an
    // entry.
    EXPECT_TRUE(texte_.empty()) << texte_.front();
    EXPECT_TRUE(erfolg_);
    EXPECT_TRUE(Form1->EintragGemacht());
    EXPECT_FALSE(Form1->Visible()) << "the window closes after the success dialog";
    EXPECT_EQ(Form1->NachEdit->Text(), ziel_) << "with its trailing delimiter";
    EXPECT_TRUE(rtl::FileExists(ziel_ + "tarifo"));
    EXPECT_EQ(Form1->CheckBox3->Font().Color(), vcl::clGreen);
    EXPECT_EQ(Form5->Caption(), "Installation erfolgreich");
    // The message wraps in its box, above the signature, not word by word, and inside the
    // window, so the window needs no scroll bars.
    EXPECT_GT(Form5->Label1->Width(), 200);
    EXPECT_LE(Form5->Label1->Left() + Form5->Label1->Width(), Form5->ClientWidth());
    EXPECT_LE(Form5->Label1->Top() + Form5->Label1->Height(), Form5->Label2->Top());
}

// The status line names the files as they are copied: a name is data, so an "&" in it is
// shown and does not underline the letter after it.
TEST_F(SetupWindow, TheStatusLineShowsAFileNameAsItIs) {
    // The literal is split after FC because the following c is a hex digit and would be read as
    // part of the escape.
    const std::string name = "Bad & K\xFC" "che && Co.klx";
    Schreiben(medium_ + "VAROKALK/Projekte/" + name, "projekt");
    Oeffnen();
    ZielEintippen(ziel_);
    lizenz_ = [](TForm2& f) {
        vt::Click(f.CheckBox1);
        vt::Click(f.Button1);
    };
    // The window as it looks right after the line named the file.
    std::vector<std::string> spur;
    // Keeps a copy of the window's own service, which the wrapper calls first; the label must
    // already hold the new text when it is drawn.
    const auto zeile = SetupDienste().Statuszeile;
    SetupDienste().Statuszeile = [&](const std::string& text) {
        zeile(text);
        if (!text.ends_with(name)) return;
        vcl::TBitmap bild;
        // Recording is switched on for this one drawing and off again with nullptr, so spur holds
        // no text from other moments of the run.
        vt::RecordCanvas(Form1->LabelStatus->Canvas(), &spur);
        vt::GrabBitmap(Form1, bild);
        vt::RecordCanvas(Form1->LabelStatus->Canvas(), nullptr);
    };
    vt::Click(Form1->Button1);
    ASSERT_TRUE(erfolg_);
    ASSERT_TRUE(rtl::FileExists(ziel_ + "Projekte/" + name));
    // The text each drawing shows: marks are taken out unless the label draws without them.
    std::vector<std::string> gezeigt;
    for (const std::string& z : spur) {
        if (z.rfind("DrawText ", 0) != 0) continue;
        // The 7 skips " flags " itself, so that the number starts at f.
        const std::size_t f = z.find(" flags ") + 7;
        const unsigned flags = static_cast<unsigned>(std::stoul(z.substr(f)));
        // The text is what lies between the first two quotes after the flags. That works as long
        // as it has no quote of its own, which holds for the name used here.
        const std::size_t a = z.find('"', f), b = z.find('"', a + 1);
        const std::string text = z.substr(a + 1, b - a - 1);
        // Without DT_NOPREFIX a single "&" would vanish on screen, so it is stripped here too and
        // the comparison with the name then fails.
        gezeigt.push_back((flags & vcl::DT_NOPREFIX) ? text : vcl::StripHotkey(text));
    }
    EXPECT_TRUE(std::any_of(gezeigt.begin(), gezeigt.end(),
                            [&](const std::string& t) { return t.ends_with("  " + name); }))
        << (gezeigt.empty() ? std::string("nothing drawn") : gezeigt.back());
}

TEST_F(SetupWindow, ARunWithErrorsIsNoSuccess) {
    // Must happen before the run: the missing source folder makes one copying step fail while the
    // others can go on.
    std::filesystem::remove_all(rtl::OsName(medium_ + "VAROKALK/Images"));
    Oeffnen();
    ZielEintippen(ziel_);
    lizenz_ = [](TForm2& f) {
        vt::Click(f.CheckBox1);
        vt::Click(f.Button1);
    };
    vt::Click(Form1->Button1);
    EXPECT_FALSE(erfolg_);
    // An ASSERT, because the next lines index both entries: first the message of the failed step,
    // then the closing summary that names it again.
    ASSERT_EQ(texte_.size(), 2u);
    EXPECT_EQ(texte_[0], "Fehler: Kopieren bei \\Varokalk\\Images\\...");
    EXPECT_NE(texte_[1].find("Die Installation ist nicht vollst\xE4ndig."), std::string::npos);
    EXPECT_NE(texte_[1].find("Images"), std::string::npos);
    EXPECT_TRUE(Form1->Visible()) << "the window stays for another run";
    EXPECT_TRUE(Form1->Button1->Enabled());
}

TEST_F(SetupWindow, AMediumWithBothEditionsIsRefused) {
    ASSERT_TRUE(rtl::ForceDirectories(medium_ + "_VaroADM"));
    ASSERT_TRUE(rtl::ForceDirectories(medium_ + "_Tessara"));
    Oeffnen();
    ZielEintippen(ziel_);
    bool lizenzGezeigt = false;
    lizenz_ = [&](TForm2&) { lizenzGezeigt = true; };
    vt::Click(Form1->Button1);
    EXPECT_EQ(texte_, std::vector<std::string>{"CD-Ordner nicht korrekt angelegt, neue CD erstellen..."});
    EXPECT_FALSE(Form2->Akzeptiert());
    // Unlike a run with copying errors, which leaves the window open for another try, this refusal
    // closes it.
    EXPECT_FALSE(Form1->Visible());
    EXPECT_FALSE(rtl::DirectoryExists(ziel_));
}

} // namespace
