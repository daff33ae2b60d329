// The help window: built once with its parts, the picture and the buttons by the flag
// pictures, a rich text shown read-only, the buttons' mail, web and save actions, Esc, the
// smallest size, and the display mode the placement reads.
#include "tests/ui/framework/framework_fixture.h"

#include "common/messages.h"
#include "platform/rtf/reader.h"
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "ui/framework/help_form.h"
#include "ui/framework/window_services.h"

#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

using namespace vcl;
namespace vt = vcl::testing;

// Each test builds its own window with Neu and looks only at that one. The flag picture files, the
// window service hooks and the save dialog's answers are the inputs that vary, and a test sets
// them before the step that reads them.
class Hilfe : public FrameworkTest {
  protected:
    void SetUp() override {
        // The base goes first because it starts from an empty text table; an entry written before
        // it would be lost.
        FrameworkTest::SetUp();
        InteraktiverModus = true;
        // The window's caption is the part after the bar, so this entry gives "Hilfetexte".
        Tst[1114] = "Hilfe|Hilfetexte";
    }

    void TearDown() override {
        // The tests' hooks capture their locals by reference, and those are gone by now, so the
        // hooks are reset before the base destroys the windows.
        P_FensterDiensteStandard();
        FrameworkTest::TearDown();
    }

    // The window belongs to Application and is freed by the base's TearDown, so tests don't delete
    // it. Flag picture files have to be written before this call.
    THilfeForm* Neu() { return new THilfeForm(Application); }
};

TEST_F(Hilfe, WithoutFlagPicturesThePictureIsHiddenAndTheButtonsLineUpTopRight) {
    // One of the two files is not enough.
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_FLG.idx", "x"));
    THilfeForm* f = Neu();
    EXPECT_FALSE(FlaggenBilder);
    EXPECT_FALSE(f->Bild->Visible());
    // The buttons follow the right edge when the client width changes. At 500 they start at 320,
    // 380 and 440; being 59 wide in steps of 60, they leave one pixel between them and after the
    // last.
    f->SetClientWidth(500);
    EXPECT_EQ(f->SpeichernKnopf->Left(), 500 - 180);
    EXPECT_EQ(f->MailKnopf->Left(), 500 - 120);
    EXPECT_EQ(f->WebKnopf->Left(), 500 - 60);
    for (const TControl* k : {f->SpeichernKnopf, f->MailKnopf, f->WebKnopf}) {
        EXPECT_EQ(k->Top(), 1);
        EXPECT_EQ(k->Width(), 59);
        EXPECT_EQ(k->Height(), 28);
        EXPECT_FALSE(k->Visible()) << "the shell shows the buttons it needs";
    }
    // The picture is placed even while hidden.
    EXPECT_EQ(f->Bild->Left(), 500 - 260);

    // The window itself.
    EXPECT_EQ(f_HilfeForm(), f);
    EXPECT_EQ(f->Caption(), "Hilfetexte");
    EXPECT_EQ(f->FormStyle(), fsStayOnTop);
    EXPECT_EQ(f->Anzeigemodus, HilfeModusKlein);
    // Window types 2 to 9 are in the set of types that close the help. The cast prints a failing
    // type as a number, not as a character.
    for (std::uint8_t typ = 2; typ <= 9; ++typ)
        EXPECT_TRUE(f->SchliessenBei.Contains(typ)) << int(typ);
    EXPECT_FALSE(f->SchliessenBei.Contains(FormtypVCL));
    EXPECT_TRUE(f->Text->ReadOnly());
    EXPECT_EQ(f->Text->ScrollBars(), ssVertical);
    EXPECT_EQ(f->Titel->Height(), 30);
    EXPECT_EQ(f->Rand->Width(), 10);
}

TEST_F(Hilfe, WithBothFlagPicturesThePictureShowsAndTheButtonsStandInAColumn) {
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_FLG.idx", "x"));
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_FLG.jps", "x"));
    THilfeForm* f = Neu();
    EXPECT_TRUE(FlaggenBilder);
    EXPECT_TRUE(f->Bild->Visible());
    EXPECT_EQ(f->Bild->Width(), 260);
    EXPECT_EQ(f->Bild->Height(), 120);
    // The picture keeps to the right edge, 600 - 260 = 340, while the button column stays at 10 on
    // the left.
    f->SetClientWidth(600);
    EXPECT_EQ(f->Bild->Left(), 340);
    const std::pair<const TControl*, int> knoepfe[] = {
        {f->SpeichernKnopf, 1}, {f->MailKnopf, 31}, {f->WebKnopf, 61}};
    for (const auto& [k, oben] : knoepfe) {
        EXPECT_EQ(k->Left(), 10);
        EXPECT_EQ(k->Top(), oben);
    }
}

TEST_F(Hilfe, ShowsARichTextAndItsButtonsCallTheShellWithTheAddresses) {
    THilfeForm* f = Neu();
    // Each \par ends a paragraph, hence two lines. The blank after \b and \b0 only ends the
    // control word and is not text.
    f->Text->SetText("{\\rtf1\\ansi Hilfe zum \\b Feld\\b0\\par Zweite Zeile\\par}");
    f->MailAdresse = "info@example.com";
    f->WebAdresse = "www.example.com";
    for (TControl* k : {static_cast<TControl*>(f->MailKnopf), static_cast<TControl*>(f->WebKnopf)})
        k->SetVisible(true);
    f->Show();
    ASSERT_EQ(f->Text->Lines().Count(), 2);
    EXPECT_EQ(f->Text->Lines().Strings(0), "Hilfe zum Feld");
    // Positions count from 0: "Hilfe zum " takes 0 to 9, so the four characters from 10 are the
    // bold "Feld".
    f->Text->SetSelStart(10);
    f->Text->SetSelLength(4);
    EXPECT_TRUE(f->Text->SelAttributes().Style().Contains(fsBold));
    // Read only: typing changes nothing.
    vt::TypeText("xyz", f->Text);
    EXPECT_EQ(f->Text->Lines().Strings(0), "Hilfe zum Feld");

    std::vector<std::string> aufrufe;
    // The hooks record the calls instead of opening a program. Comparing the whole list afterwards
    // also proves that each button calls once, with its own address.
    FensterDienste().MailProgrammOeffnen = [&](TForm* form, const std::string& a) {
        EXPECT_EQ(form, f);
        aufrufe.push_back("mail " + a);
        return true;
    };
    FensterDienste().WebseiteOeffnen = [&](TForm* form, const std::string& a) {
        EXPECT_EQ(form, f);
        aufrufe.push_back("web " + a);
        return true;
    };
    vt::Click(f->MailKnopf);
    vt::Click(f->WebKnopf);
    EXPECT_EQ(aufrufe, (std::vector<std::string>{"mail info@example.com", "web www.example.com"}));
}

TEST_F(Hilfe, SaveWritesTheRichTextSafelyUnderTheFieldsHelpNumber) {
    THilfeForm* f = Neu();
    f->Text->SetText("{\\rtf1\\ansi Gespeicherte Hilfe\\par}");
    f->SpeichernKnopf->SetVisible(true);
    f->Show();
    // The suggested file name is built from this number: 4711 gives "4711.rtf".
    FensterDienste().FeldWert1 = [](TMV*) { return std::int32_t{4711}; };
    const std::string ziel = root + "/hilfe";
    ASSERT_TRUE(rtl::ForceDirectories(ziel));

    // Cancelled: nothing is written.
    std::string vorschlag;
    // Returning false stands for Cancel. The suggestion is copied out first, as the dialog is only
    // reachable inside the responder.
    vt::SetDialogResponder([&](TCommonDialog& d) {
        vorschlag = dynamic_cast<TSaveDialog&>(d).FileName();
        return false;
    });
    vt::Click(f->SpeichernKnopf);
    EXPECT_EQ(vorschlag, "4711.rtf");
    EXPECT_TRUE(rtl::FindFiles(ziel, "*").empty());

    vt::SetDialogResponder([&](TCommonDialog& d) {
        auto& s = dynamic_cast<TSaveDialog&>(d);
        EXPECT_NE(s.InitialDir().find("OfenixHilfe"), std::string::npos);
        s.SetFileName(ziel + "/4711.rtf");
        return true;
    });
    vt::Click(f->SpeichernKnopf);
    vt::SetDialogResponder(nullptr);
    std::string inhalt;
    ASSERT_TRUE(rtl::ReadFileBytes(ziel + "/4711.rtf", inhalt));
    // The file is parsed, not compared byte for byte, because the control writes RTF of its own
    // that need not match the source text.
    const auto doc = rtf::ReadRtf(inhalt);
    ASSERT_TRUE(doc);
    EXPECT_EQ(std::get<rtf::Paragraph>(doc->body[0]).items.at(0).text, "Gespeicherte Hilfe");
    EXPECT_EQ(rtl::FindFiles(ziel, "*").size(), 1u) << "no temporary file is left";
}

TEST_F(Hilfe, AFailedSaveKeepsTheOldFileAndIsReported) {
    THilfeForm* f = Neu();
    f->Text->SetText("neu");
    const std::string ziel = root + "/alt.rtf";
    ASSERT_TRUE(rtl::SafeWriteFile(ziel, "alt"));
    vt::SetDialogResponder([&](TCommonDialog& d) {
        dynamic_cast<TSaveDialog&>(d).SetFileName(ziel);
        return true;
    });
    // Messages have to be on for the report to show up in MeldRec.
    MeldungenAktiv = true;
    // Set only after the old file is written, since the hook would make that write fail too. It
    // matches part of the path, so a longer name built on "alt.rtf" fails as well.
    rtl::SetWriteFaultHook([&](const std::string& p) { return p.find("alt.rtf") != std::string::npos; });
    // The handler is called directly, so neither the window nor its button has to be shown.
    f->TextSpeichernKlick(f);
    rtl::SetWriteFaultHook(nullptr);
    vt::SetDialogResponder(nullptr);
    std::string inhalt;
    ASSERT_TRUE(rtl::ReadFileBytes(ziel, inhalt));
    EXPECT_EQ(inhalt, "alt");
    EXPECT_TRUE(MeldRec.Vorbereitet) << "the failed write is reported";
}

TEST_F(Hilfe, EscInTheTextClosesTheWindow) {
    THilfeForm* f = Neu();
    f->Show();
    f->Text->SetFocus();
    vt::SendKey(VK_ESCAPE, {}, f->Text);
    EXPECT_FALSE(f->Visible());
    // Esc only hides the window: the same object is shown again, this time to send the key to the
    // form itself instead of the text.
    f->Show();
    vt::SendKey(VK_ESCAPE, {}, f);
    EXPECT_FALSE(f->Visible());
}

TEST_F(Hilfe, TheWindowCannotBeMadeSmallerThanItsMinimum) {
    THilfeForm* f = Neu();
    // Both sizes are below the minimum and are raised separately, 100 to 240 and 50 to 242; 400 by
    // 300 lies above it and is kept.
    f->SetBounds(f->Left(), f->Top(), 100, 50);
    EXPECT_EQ(f->Width(), 240);
    EXPECT_EQ(f->Height(), 242);
    f->SetBounds(f->Left(), f->Top(), 400, 300);
    EXPECT_EQ(f->Width(), 400);
}

TEST_F(Hilfe, ThePlacementReadsTheDisplayMode) {
    // Installed before a window exists, so that the answer without one can be checked first.
    P_HilfeFensterInstallieren();
    EXPECT_TRUE(FormDienste().HilfeKleinModus()) << "no window: small";
    THilfeForm* f = Neu();
    EXPECT_TRUE(FormDienste().HilfeKleinModus());
    // The mode is read from the window at each call, so changing the field takes effect without
    // installing again.
    f->Anzeigemodus = HilfeModusGross;
    EXPECT_FALSE(FormDienste().HilfeKleinModus());
}

} // namespace
} // namespace ofenix::testing
