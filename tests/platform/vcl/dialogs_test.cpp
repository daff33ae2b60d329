// Common dialogs answered by the dialog responder (with the dialog's own checks applied),
// the input query and message box answered through the modal responder, and the
// clipboard's text and rich-text flavours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/testing.h"

using namespace vcl;
namespace vt = vcl::testing;
namespace fs = std::filesystem;

namespace {
// Sets up a small project folder under MIVO_ROOT and lets callbacks play the user. A dialog
// responder fills in a common dialog and returns true for OK or false for cancel; Execute then
// checks the answer and may ask again. A modal responder gets the open form of an input or message
// box and has to close it by a click or a key. Within a test a responder serves until it is
// replaced, so one may answer several dialogs. Printers, the message language and the application
// title are shared state, which the tests put back themselves.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // MIVO_ROOT must be set for the test run: getenv gives null for an unset name, and a
        // std::string cannot be assigned from that.
        root = std::getenv("MIVO_ROOT");
        fs::create_directories(root + "/Projekte/alt");
        // The temporary stream closes at the end of the statement, so the file is on disk before
        // the test body starts.
        std::ofstream(root + "/Projekte/anlage.ofp") << "x";
    }
    void TearDown() override { vt::DestroyAllForms(); }
    std::string root;
};
} // namespace

TEST_F(Dialogs, OpenDialogAcceptsOnlyExistingFilesAndCompletesTheName) {
    TOpenDialog d(nullptr);
    d.SetFilter("Ofenix-Projekte (*.ofp)|*.ofp|Alle Dateien|*.*");
    d.SetInitialDir(root + "/Projekte");
    d.SetDefaultExt("ofp");
    // The filter alternates description and mask between the bars, so its four parts make two
    // pairs.
    EXPECT_EQ(d.FilterPairs().size(), 2u);
    EXPECT_EQ(d.FilterPairs()[0].second, "*.ofp");
    std::vector<std::string> answers = {"fehlt", "anlage"}; // the first is refused, the dialog asks again
    size_t asked = 0;
    // Both answers and asked are captured by reference, so the blocks below reload them and keep
    // using this responder. One question more than expected makes at() throw instead of looping.
    vt::SetDialogResponder([&](TCommonDialog& dlg) {
        // A save dialog comes through here as well, so this cast relies on TSaveDialog being a
        // kind of TOpenDialog.
        auto& od = dynamic_cast<TOpenDialog&>(dlg);
        EXPECT_EQ(od.InitialDir(), root + "/Projekte");
        od.SetFileName(answers.at(asked++));
        return true;
    });
    ASSERT_TRUE(d.Execute());
    EXPECT_EQ(asked, 2u);
    // The bare answer "anlage" has gained both the initial folder and the default extension.
    EXPECT_EQ(d.FileName(), root + "/Projekte/anlage.ofp");
    // A save dialog takes a new name, but not in a folder that does not exist.
    TSaveDialog s(nullptr);
    s.SetInitialDir(root + "/Projekte");
    // Given with its point here and without it above; either way the completed name has exactly
    // one.
    s.SetDefaultExt(".ofp");
    // A tail after a point that holds a blank is part of the name; a plain one is a file type.
    answers = {"Meier GmbH & Co. KG"};
    asked = 0;
    ASSERT_TRUE(s.Execute());
    // What follows the last point is " KG". Because of the blank it does not count as a file type,
    // so the default extension is added.
    EXPECT_EQ(s.FileName(), root + "/Projekte/Meier GmbH & Co. KG.ofp");
    answers = {"kessel.txt"};
    asked = 0;
    ASSERT_TRUE(s.Execute());
    // Here the tail "txt" is a plain file type and keeps the default extension away.
    EXPECT_EQ(s.FileName(), root + "/Projekte/kessel.txt");
    answers = {"neu"};
    asked = 0;
    ASSERT_TRUE(s.Execute());
    EXPECT_EQ(s.FileName(), root + "/Projekte/neu.ofp");
    // The same name is refused twice because its folder is missing, and the third question is
    // answered with cancel.
    answers = {"kein/ordner/neu.ofp", "kein/ordner/neu.ofp"};
    asked = 0;
    // This responder has to end the asking itself, since a refused answer makes the dialog ask
    // again.
    vt::SetDialogResponder([&](TCommonDialog& dlg) {
        if (asked >= answers.size()) return false; // the user gives up
        dynamic_cast<TOpenDialog&>(dlg).SetFileName(answers[asked++]);
        return true;
    });
    EXPECT_FALSE(s.Execute());
    EXPECT_EQ(asked, 2u);
    EXPECT_EQ(s.FileName(), root + "/Projekte/neu.ofp"); // a cancelled dialog keeps its name
}

TEST_F(Dialogs, WithoutAnAnswerOffscreenDialogsCountAsCancelled) {
    TOpenDialog d(nullptr);
    d.SetFileName("bleibt");
    // With no responder set, Execute returns false at once instead of waiting for a user who
    // cannot answer.
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(d.FileName(), "bleibt");
    TFontDialog f(nullptr);
    EXPECT_FALSE(f.Execute());
}

TEST_F(Dialogs, FolderChooserStaysBelowItsRootAndKeepsTheFolderWhenCancelled) {
    std::string dir = root + "/Projekte";
    // The first answer lies above the root and is refused, so the dialog asks again and gets the
    // folder below it.
    std::vector<std::string> answers = {"/", root + "/Projekte/alt"};
    size_t asked = 0;
    vt::SetDialogResponder([&](TCommonDialog& dlg) {
        auto& fd = dynamic_cast<TFolderDialog&>(dlg);
        // The umlaut is the single byte E4, so the title is expected back in the same one-byte
        // encoding.
        EXPECT_EQ(fd.Title(), "Ordner w\xE4hlen");
        fd.SetDirectory(answers.at(asked++));
        return true;
    });
    ASSERT_TRUE(SelectDirectory("Ordner w\xE4hlen", root, dir));
    EXPECT_EQ(dir, root + "/Projekte/alt");
    vt::SetDialogResponder([](TCommonDialog& dlg) {
        // Changes the folder and then cancels, so the caller's variable must still hold the
        // earlier choice.
        dynamic_cast<TFolderDialog&>(dlg).SetDirectory("/tmp");
        return false;
    });
    EXPECT_FALSE(SelectDirectory("x", "", dir));
    EXPECT_EQ(dir, root + "/Projekte/alt");
}

TEST_F(Dialogs, FontDialogAnswerKeepsWithinTheSizeLimits) {
    TFontDialog d(nullptr);
    d.Font().SetName("Arial");
    d.Font().SetSize(10);
    d.SetMaxFontSize(24);
    vt::SetDialogResponder([](TCommonDialog& dlg) {
        auto& fd = dynamic_cast<TFontDialog&>(dlg);
        // Runs before the answer changes anything, so it shows that the dialog opens with the font
        // set by the caller.
        EXPECT_EQ(fd.Font().Size(), 10);
        fd.Font().SetName("Courier New");
        fd.Font().SetSize(72);
        fd.Font().SetStyle({fsItalic});
        return true;
    });
    ASSERT_TRUE(d.Execute());
    EXPECT_EQ(d.Font().Name(), "Courier New");
    // The answer of 72 is cut to the maximum of 24, while name and style are taken as given.
    EXPECT_EQ(d.Font().Size(), 24);
    EXPECT_TRUE(d.Font().Style().Contains(fsItalic));
    vt::SetDialogResponder([](TCommonDialog& dlg) {
        dynamic_cast<TFontDialog&>(dlg).Font().SetName("Arial");
        return false;
    });
    EXPECT_FALSE(d.Execute());
    // The name set by the cancelled answer is dropped, and the font from the confirmed run stays.
    EXPECT_EQ(d.Font().Name(), "Courier New");
}

TEST_F(Dialogs, PrintDialogSelectsTheChosenPrinterAndCopies) {
    // Replaces the real printers with a recorded list; the last argument names the one that is
    // current at the start.
    vt::UseRecordingPrinters({{"Tobit Fax", 300, 0, 0}, {"HP LaserJet", 600, 0, 0}}, "HP LaserJet");
    TPrintDialog d(nullptr);
    d.SetMinPage(1);
    d.SetMaxPage(999);
    vt::SetDialogResponder([](TCommonDialog& dlg) {
        auto& pd = dynamic_cast<TPrintDialog&>(dlg);
        EXPECT_EQ(pd.PrinterName(), "HP LaserJet"); // starts on the current printer
        pd.SetPrinterName("Tobit Fax");
        pd.SetCopies(3);
        pd.SetPrintRange(prPageNums);
        pd.SetFromPage(2);
        pd.SetToPage(5);
        return true;
    });
    ASSERT_TRUE(d.Execute());
    // Confirming passes printer and copies on to the shared Printer object, while the page range
    // is read from the dialog.
    EXPECT_EQ(Printer()->PrinterName(), "Tobit Fax");
    EXPECT_EQ(Printer()->Copies(), 3);
    EXPECT_EQ(d.FromPage(), 2);
    // Cancelling changes nothing.
    vt::SetDialogResponder([](TCommonDialog& dlg) {
        dynamic_cast<TPrintDialog&>(dlg).SetCopies(9);
        return false;
    });
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(Printer()->Copies(), 3);
    // The cancelled 9 must reach neither the printer nor the dialog's own value.
    EXPECT_EQ(d.Copies(), 3);
    // Printer() is shared with other tests, so copies and selection are set back here.
    Printer()->SetCopies(1);
    Printer()->SetPrinterIndex(-1);
}

TEST_F(Dialogs, InputQueryTakesTheTextOnlyOnOk) {
    vt::SetModalResponder([](TForm& f) {
        auto* edit = dynamic_cast<TEdit*>(vt::FindControl(&f, "Edit"));
        // A failed assertion leaves only this callback, not the test, and the callback must return
        // void for it to compile.
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->Text(), "0,00");
        EXPECT_EQ(edit->MaxLength(), 255);
        edit->SetText("12,5");
        // The click on OK closes the box; only then does the edit's text reach the caller's
        // variable.
        vt::Click(vt::FindControl(&f, "OK"));
    });
    std::string v = "0,00";
    EXPECT_TRUE(InputQuery("Legierungszuschlag", "[EUR/t]", v));
    EXPECT_EQ(v, "12,5");
    vt::SetModalResponder([](TForm& f) {
        // The edit is changed before Esc, so an unchanged variable proves that the cancelled text
        // was thrown away.
        static_cast<TEdit*>(vt::FindControl(&f, "Edit"))->SetText("changed");
        vt::SendKey(VK_ESCAPE);
    });
    EXPECT_FALSE(InputQuery("Legierungszuschlag", "[EUR/t]", v));
    EXPECT_EQ(v, "12,5");
}

TEST_F(Dialogs, MessageBoxAnswersWithThePressedButtonAndHelpDoesNotClose) {
    std::vector<std::string> seen;
    vt::SetModalResponder([&](TForm& f) {
        // Looks for every candidate by name, so a button that was not asked for would show up too.
        // OK is missing from the expected list for that reason.
        for (const char* n : {"Yes", "No", "Cancel", "OK", "Help"})
            if (vt::FindControl(&f, n)) seen.push_back(n);
        // Help leaves the modal result at mrNone, so the box is still open and the click on No
        // gives the answer.
        vt::Click(vt::FindControl(&f, "Help"));
        EXPECT_EQ(f.ModalResult(), mrNone);
        vt::Click(vt::FindControl(&f, "No"));
    });
    EXPECT_EQ(MessageDlg("Projekt speichern?", mtConfirmation, {mbYes, mbNo, mbCancel, mbHelp}), mrNo);
    EXPECT_EQ(seen, (std::vector<std::string>{"Yes", "No", "Cancel", "Help"}));
    // Esc answers with the cancel button, or with No when there is none.
    vt::SetModalResponder([](TForm&) { vt::SendKey(VK_ESCAPE); });
    EXPECT_EQ(MessageDlg("?", mtConfirmation, {mbYes, mbNo, mbCancel}), mrCancel);
    EXPECT_EQ(MessageDlg("?", mtConfirmation, {mbYes, mbNo}), mrNo);
    vt::SetModalResponder([](TForm&) { vt::SendKey(VK_RETURN); });
    EXPECT_EQ(MessageDlg("?", mtInformation, {mbOK}), mrOk);
    // A box with OK alone (an error, a plain message) closes on Esc as well.
    vt::SetModalResponder([](TForm& f) {
        vt::SendKey(VK_ESCAPE);
        EXPECT_EQ(f.ModalResult(), mrOk) << "Esc left the box open";
        // Closes the box even when Esc had no effect, so that a failure is reported instead of
        // leaving the test waiting.
        if (f.ModalResult() == mrNone) vt::Click(vt::FindControl(&f, "OK"));
    });
    // The literal is split after F6 because the following letters "ff" would otherwise be read as
    // part of the hex escape.
    EXPECT_EQ(MessageDlg("Die Datei konnte nicht ge\xF6" "ffnet werden.", mtError, {mbOK}), mrOk);
    // A Help button beside OK makes no difference: Esc still answers with OK.
    EXPECT_EQ(MessageDlg("?", mtInformation, {mbOK, mbHelp}), mrOk);
}

// The box's title and buttons speak the program's message language: German by default,
// English in the English program, and the input box's cancel button as well.
TEST_F(Dialogs, MessageBoxWordsFollowTheMessageLanguage) {
    struct Gesehen {
        std::string titel;
        std::vector<std::string> knoepfe;
    };
    const auto box = [](TMsgDlgType art) {
        Gesehen g;
        // The callback writes into g, which belongs to this call, so another box needs a responder
        // of its own. Both helpers set a new one each time.
        vt::SetModalResponder([&g](TForm& f) {
            g.titel = f.Caption();
            // The fixed order of names decides the order of the captions, which the expected lists
            // below have to follow.
            for (const char* n : {"Yes", "No", "OK", "Cancel", "Help"})
                if (TControl* c = vt::FindControl(&f, n)) g.knoepfe.push_back(c->Caption());
            vt::SendKey(VK_ESCAPE);
        });
        // All five buttons are requested, so a single box yields every caption.
        MessageDlg("?", art, {mbYes, mbNo, mbOK, mbCancel, mbHelp});
        return g;
    };
    const auto abbrechen = [] {
        std::string knopf;
        vt::SetModalResponder([&knopf](TForm& f) {
            if (TControl* c = vt::FindControl(&f, "Cancel")) knopf = c->Caption();
            vt::SendKey(VK_ESCAPE);
        });
        std::string v;
        // Only the caption of the cancel button matters here; Esc closes the box and the value is
        // not looked at.
        InputQuery("Titel", "Wert", v);
        return knopf;
    };
    Gesehen g = box(mtError);
    EXPECT_EQ(g.titel, "Fehler");
    EXPECT_EQ(g.knoepfe, (std::vector<std::string>{"&Ja", "&Nein", "OK", "Abbrechen", "&Hilfe"}));
    EXPECT_EQ(abbrechen(), "Abbrechen");

    rtl::SetMessageLanguage(rtl::MessageLanguage::English);
    // Every English box is opened and its words collected before the language goes back to German,
    // as the setting holds for the whole program. The checks then work on the copies.
    g = box(mtError);
    const Gesehen warnung = box(mtWarning), frage = box(mtConfirmation);
    const std::string knopf = abbrechen();
    rtl::SetMessageLanguage(rtl::MessageLanguage::German);
    EXPECT_EQ(g.titel, "Error");
    EXPECT_EQ(warnung.titel, "Warning");
    EXPECT_EQ(frage.titel, "Confirm");
    EXPECT_EQ(g.knoepfe, (std::vector<std::string>{"&Yes", "&No", "OK", "Cancel", "&Help"}));
    EXPECT_EQ(knopf, "Cancel");
    // One more box shows that switching back takes effect too.
    EXPECT_EQ(box(mtWarning).titel, "Warnung");
}

// A box asked for with a kind carries that kind's standard symbol beside the text; a plain
// message has none. Text and buttons stay whole inside the box.
TEST_F(Dialogs, MessageBoxShowsTheSymbolOfItsKind) {
    // Pairs a kind of message with the system symbol its box should carry.
    struct Fall {
        TMsgDlgType art;
        int symbol; // 0: none
    };
    const Fall faelle[] = {{mtWarning, IDI_EXCLAMATION},
                           {mtError, IDI_HAND},
                           {mtInformation, IDI_ASTERISK},
                           {mtConfirmation, IDI_QUESTION},
                           {mtCustom, 0}};
    // Long enough to need wrapping, with blank lines of its own. The literals are split after F6
    // and FC because the next letters, c and b, are hex digits and would join the escape.
    const std::string lang =
        "Es wurde eine Vorversion gefunden.\r\n\r\nM\xF6"
        "chten Sie die Version im Ordner\r\n\r\n/home/anwender/Programme/Mivo/Varokalk_38/ mit einem sehr "
        "langen Namen, der weit \xFC" "ber die halbe Bildschirmbreite hinausgeht und umbrochen werden muss\r\n\r\n"
        "installieren oder erg\xE4nzen?";
    // With the short text the symbol is the taller part, with the long one the text is, so the
    // buttons have to clear either.
    for (const std::string& text : {std::string("OK"), lang}) {
        for (const Fall& f : faelle) {
            const std::string was = std::to_string(f.art) + " " + text.substr(0, 10);
            bool gesehen = false;
            // The checks run apart, so that a failed one still closes the box.
            const auto pruefen = [&](TForm& form) {
                auto* bild = dynamic_cast<TImage*>(vt::FindControl(&form, "Image"));
                TControl* meldung = vt::FindControl(&form, "Message");
                TControl* ja = vt::FindControl(&form, "Yes");
                ASSERT_NE(meldung, nullptr) << was;
                ASSERT_NE(ja, nullptr) << was;
                if (f.symbol == 0) {
                    EXPECT_EQ(bild, nullptr) << was;
                    // Without a symbol no space is kept for one, and the text begins at the left
                    // margin of 12.
                    EXPECT_EQ(meldung->Left(), 12) << was;
                } else {
                    ASSERT_NE(bild, nullptr) << was;
                    TBitmap soll;
                    // The expected picture comes from the same system icon, so the comparison does
                    // not depend on how that icon looks.
                    ASSERT_TRUE(LoadSystemIcon(f.symbol, soll));
                    TBitmap& ist = bild->Picture().Bitmap();
                    ASSERT_EQ(ist.Width(), 32) << was;
                    ASSERT_EQ(ist.Height(), 32) << was;
                    // Counting the matches gives one failure with a number instead of up to 1024
                    // separate ones.
                    int gleich = 0;
                    for (int y = 0; y < 32; ++y)
                        for (int x = 0; x < 32; ++x) gleich += ist.Pixel(x, y) == soll.Pixel(x, y);
                    EXPECT_EQ(gleich, 32 * 32) << was;
                    EXPECT_EQ(bild->Width(), 32) << was;
                    EXPECT_EQ(bild->Height(), 32) << was;
                    // The text starts right of the symbol, the buttons below both.
                    EXPECT_GE(meldung->Left(), bild->Left() + bild->Width() + 8) << was;
                    EXPECT_GE(ja->Top(), bild->Top() + bild->Height() + 8) << was;
                    EXPECT_LE(bild->Left() + bild->Width(), form.ClientWidth()) << was;
                }
                // Nothing is cut: the text's lines fit its label, label and buttons fit the box.
                TRect r = Rect(0, 0, meldung->Width(), 0);
                // The canvas must measure in the form's font, or the height would not be
                // comparable with the label's.
                form.Canvas().Font().Assign(form.Font());
                form.Canvas().DrawText(text, r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
                EXPECT_LE(r.Height(), meldung->Height()) << was;
                EXPECT_LE(meldung->Left() + meldung->Width(), form.ClientWidth()) << was;
                EXPECT_GE(ja->Top(), meldung->Top() + meldung->Height()) << was;
                TControl* nein = vt::FindControl(&form, "No");
                ASSERT_NE(nein, nullptr);
                EXPECT_LE(nein->Left() + nein->Width(), form.ClientWidth()) << was;
                EXPECT_LE(ja->Top() + ja->Height(), form.ClientHeight()) << was;
                EXPECT_LE(form.Width(), Screen->Width()) << was;
            };
            vt::SetModalResponder([&](TForm& form) {
                gesehen = true;
                pruefen(form);
                // Pressed after the checks whatever their outcome, because a failed assertion
                // returns from the checking lambda alone.
                vt::Click(vt::FindControl(&form, "Yes"));
            });
            EXPECT_EQ(MessageDlg(text, f.art, {mbYes, mbNo}), mrYes) << was;
            // Without this a box that never reached the responder would pass with none of its
            // checks run.
            EXPECT_TRUE(gesehen) << was;
        }
    }
    // ShowMessage is a plain message: no symbol.
    bool ohne = false;
    vt::SetModalResponder([&](TForm& form) {
        ohne = vt::FindControl(&form, "Image") == nullptr;
        vt::SendKey(VK_RETURN);
    });
    ShowMessage("Fertig.");
    EXPECT_TRUE(ohne);
}

// A short message or a narrow input box still leaves the window manager room for the
// whole title beside its icon and buttons.
TEST_F(Dialogs, AShortMessageLeavesRoomForTheWholeTitle) {
    int breite = 0, titel = 0;
    vt::SetModalResponder([&](TForm& f) {
        breite = f.ClientWidth();
        f.Canvas().Font().Assign(f.Font());
        // The title is measured in bold, which asks for more room than the form's normal weight
        // would.
        f.Canvas().Font().SetStyle({fsBold});
        titel = f.Canvas().TextWidth(f.Caption());
        vt::SendKey(VK_RETURN);
    });
    const std::string alt = Application->Title();
    Application->SetTitle("Varo Kalkulation");
    ShowMessage("OK");
    // The application's title is shared, so it is put back as soon as the box has closed.
    Application->SetTitle(alt);
    ASSERT_GT(titel, 0);
    // Beyond the title's own width at least 100 pixels must be left over.
    EXPECT_GE(breite, titel + 100);
    std::string v;
    // The same responder runs again and overwrites both numbers, so the checks below are about the
    // input box.
    InputQuery("Legierungszuschlag in EUR je Tonne Edelstahl", "[EUR/t]", v);
    ASSERT_GT(titel, 0);
    EXPECT_GE(breite, titel + 100);
}

TEST(ClipboardTest, TextAndRichTextTravelTogetherAndLineEndsComeBackAsCrLf) {
    TClipboard* c = Clipboard();
    // Plain text replaces the whole clipboard content, which is why no rich text may be found
    // afterwards.
    c->SetAsText("Stra\xDF" "e\r\nH\xF6he");
    EXPECT_TRUE(c->HasFormat(CF_TEXT));
    EXPECT_FALSE(c->HasFormat(CF_RTF));
    EXPECT_EQ(c->AsText(), "Stra\xDF" "e\r\nH\xF6he");
    const std::string rtf = "{\\rtf1\\ansi {\\b fett}\\par}";
    // Puts both flavours in with one call, so the rich text and its plain form are available side
    // by side.
    c->SetTextAndRtf("fett", rtf);
    EXPECT_TRUE(c->HasFormat(CF_RTF));
    EXPECT_EQ(c->AsRtf(), rtf);
    EXPECT_EQ(c->AsText(), "fett");
    // Between Open and Close the formats collect instead of replacing each other.
    TBitmap b;
    // The odd size of 3 by 2 makes the bitmap recognisable when it is read back.
    b.SetSize(3, 2);
    c->Open();
    c->SetAsText("mit Bild");
    c->SetBitmap(b);
    c->Close();
    EXPECT_EQ(c->AsText(), "mit Bild");
    TBitmap back;
    ASSERT_TRUE(c->GetBitmap(back));
    EXPECT_EQ(back.Width(), 3);
    // The group replaced what was there before as a whole: text and bitmap are new, and the
    // earlier rich text is gone.
    EXPECT_FALSE(c->HasFormat(CF_RTF));
    c->Clear();
    EXPECT_FALSE(c->HasFormat(CF_TEXT));
    EXPECT_EQ(c->AsText(), "");
}

TEST_F(Dialogs, PrinterSetUpOpensOnTheCurrentPrinterAndTakesTheAnswerOnlyWhenConfirmed) {
    vt::UseRecordingPrinters({{"Tobit Fax", 300, 0, 0}, {"HP LaserJet", 600, 0, 0}}, "HP LaserJet");
    TPrinterSetupDialog d(nullptr);
    std::vector<std::string> openedOn;
    auto answer = [&](const std::string& name, bool landscape, bool ok) {
        // Name, orientation and result are copied, because the callback runs after this helper has
        // returned. The list openedOn is reached by reference and collects across all runs.
        vt::SetDialogResponder([&, name, landscape, ok](TCommonDialog& dlg) {
            auto& sd = dynamic_cast<TPrinterSetupDialog&>(dlg);
            // Noted before the answer overwrites it, so the entry shows what the dialog opened
            // with.
            openedOn.push_back(sd.PrinterName() + (sd.Landscape() ? " quer" : " hoch"));
            sd.SetPrinterName(name);
            sd.SetLandscape(landscape);
            return ok;
        });
    };
    answer("Tobit Fax", true, true);
    ASSERT_TRUE(d.Execute());
    EXPECT_EQ(Printer()->PrinterName(), "Tobit Fax");
    EXPECT_EQ(Printer()->Orientation(), poLandscape);
    // The dialog opens on the fax in landscape, is changed to the other printer in portrait, and
    // the false result drops both changes.
    answer("HP LaserJet", false, false); // cancelled: nothing changes
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(d.PrinterName(), "Tobit Fax");
    EXPECT_TRUE(d.Landscape());
    EXPECT_EQ(Printer()->PrinterName(), "Tobit Fax");
    EXPECT_EQ(Printer()->Orientation(), poLandscape);
    // Chosen in code meanwhile: the dialog shows that one, and an unchanged answer keeps it.
    Printer()->SetPrinterByName("HP LaserJet");
    Printer()->SetOrientation(poPortrait);
    vt::SetDialogResponder([&](TCommonDialog& dlg) {
        auto& sd = dynamic_cast<TPrinterSetupDialog&>(dlg);
        openedOn.push_back(sd.PrinterName() + (sd.Landscape() ? " quer" : " hoch"));
        return true;
    });
    ASSERT_TRUE(d.Execute());
    EXPECT_EQ(Printer()->PrinterName(), "HP LaserJet");
    // One entry for each run so far, the cancelled one included: it opened on the choice confirmed
    // just before.
    EXPECT_EQ(openedOn, (std::vector<std::string>{"HP LaserJet hoch", "Tobit Fax quer", "HP LaserJet hoch"}));
    // A printer that is gone gives the default one.
    answer("Gone Printer", false, true);
    ASSERT_TRUE(d.Execute());
    EXPECT_EQ(Printer()->PrinterName(), "HP LaserJet");
    // Takes back the selection, since the printer object is shared.
    Printer()->SetPrinterIndex(-1);
}

TEST_F(Dialogs, ColourDialogTakesTheChosenColourOnlyWhenConfirmed) {
    TColorDialog d(nullptr);
    d.SetColor(clRed);
    // Starts with a colour other than the expected red, so the check below also proves that the
    // responder was called.
    TColor shown = clNone;
    vt::SetDialogResponder([&](TCommonDialog& dlg) {
        auto& cd = dynamic_cast<TColorDialog&>(dlg);
        shown = cd.Color();
        cd.SetColor(RGB(10, 20, 30));
        // The new colour is already set when the answer is cancel, so the dialog has to go back to
        // red.
        return false;
    });
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(shown, clRed);
    EXPECT_EQ(d.Color(), clRed);
    vt::SetDialogResponder([](TCommonDialog& dlg) {
        dynamic_cast<TColorDialog&>(dlg).SetColor(RGB(10, 20, 30));
        return true;
    });
    ASSERT_TRUE(d.Execute());
    EXPECT_EQ(d.Color(), RGB(10, 20, 30));
}
