// Tarifo's message box and input query, answered through the test responder: the answers
// of the buttons and of closing, the translated title and captions, and the layout in
// dialog units (icon, minimum height, text width, centred button row).
#include "tarifo_fixture.h"

#include <algorithm>
#include <bit>

#include "pricetool/main/language_keys.h"
#include "pricetool/main/msg_dlg.h"

#include "platform/vcl/application.h"
#include "platform/vcl/extctrls.h"

using namespace tarifo;
using namespace tarifo_test;

namespace {

class MsgDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The built table at language 2, as Tarifo uses it.
        vcl::testing::SetModalResponder([](vcl::TForm& f) { f.Close(); });
        ml = new TMultiLang(nullptr);
        ASSERT_TRUE(ml->LoadLanguageList(std::string(MIVO_SUITE_DIR) + "/custom.lng"));
        ml->SetLanguage(2);
        SetSprachKomponente(ml);
    }
    void TearDown() override {
        SetSprachKomponente(nullptr);
        delete ml;
        SetMsgDlgHilfe(nullptr);
        Aufraeumen();
    }

    // Shows the box, lets check look at it, then presses the named button (or closes it).
    int Zeigen(const std::string& text, vcl::TMsgDlgType art, TMsgKnoepfe knoepfe, const std::string& knopf,
               const std::function<void(vcl::TForm&)>& check = nullptr) {
        vcl::testing::SetModalResponder([&](vcl::TForm& f) {
            if (check) check(f);
            if (auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&f, knopf)))
                b->Click();
            else
                f.Close();
        });
        return MsgDlgAnzeigen(text, art, knoepfe, 0);
    }

    TMultiLang* ml = nullptr;
};

vcl::TButton* Knopf(vcl::TForm& f, const char* name) {
    return dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&f, name));
}

} // namespace

TEST_F(MsgDlgTest, AnswersAreTheModalResultsOfTheButtonsAndTwoWhenClosed) {
    const TMsgKnoepfe jnc = mbJa | mbNein | mbAbbrechen;
    const struct {
        TMsgKnoepfe knoepfe;
        const char* knopf;
        int antwort;
    } faelle[] = {
        {jnc, "Yes", 6},
        {jnc, "No", 7},
        {jnc, "Cancel", 2},
        {jnc, "", 2}, // closed by the system menu
        {mbOk, "OK", 1},
        {mbAbbruch, "Abort", 3},
        {mbWiederholen, "Retry", 4},
        {mbIgnorieren, "Ignore", 5},
        {mbAlle, "All", 8},
        {0, "", 2},
        {static_cast<TMsgKnoepfe>(0xFE00), "", 2}, // bits 9 to 15 ignored
    };
    for (const auto& f : faelle) {
        int anzahl = -1;
        EXPECT_EQ(Zeigen("Frage?", vcl::mtConfirmation, f.knoepfe, f.knopf,
                         [&](vcl::TForm& form) {
                             anzahl = 0;
                             for (int i = 0; i < form.ControlCount(); ++i)
                                 anzahl += dynamic_cast<vcl::TButton*>(form.Controls(i)) != nullptr;
                         }),
                  f.antwort)
            << f.knopf;
        EXPECT_EQ(anzahl, std::popcount(static_cast<unsigned>(f.knoepfe & 0x1FF))) << f.knopf;
    }
}

TEST_F(MsgDlgTest, TitleAndButtonsComeFromTheLanguageTable) {
    std::vector<std::string> beschriftungen;
    std::string titel;
    Zeigen("Frage?", vcl::mtConfirmation, mbJa | mbNein | mbAbbrechen, "No", [&](vcl::TForm& f) {
        titel = f.Caption();
        for (const char* n : {"Yes", "No", "Cancel"})
            beschriftungen.push_back(Knopf(f, n)->Caption());
        EXPECT_TRUE(Knopf(f, "Yes")->Default());
        EXPECT_TRUE(Knopf(f, "Cancel")->Cancel()); // Escape answers Cancel, not No
        EXPECT_FALSE(Knopf(f, "No")->Cancel());
    });
    EXPECT_EQ(titel, Key("Bestätigung"));
    EXPECT_EQ(beschriftungen, (std::vector<std::string>{"&Ja", "&Nein", "&Abbrechen"}));
    ml->SetLanguage(3);
    Zeigen("Achtung", vcl::mtWarning, mbOk, "OK", [&](vcl::TForm& f) {
        titel = f.Caption();
        EXPECT_EQ(Knopf(f, "OK")->Caption(), "&OK");
    });
    EXPECT_EQ(titel, "Warning");
    // Kind 4 takes the application's title, untranslated, and shows no icon.
    vcl::Application->SetTitle("Varo Kalkulation");
    Zeigen("Hinweis", vcl::mtCustom, mbOk, "OK", [&](vcl::TForm& f) {
        titel = f.Caption();
        EXPECT_EQ(vcl::testing::FindControl(&f, "Image"), nullptr);
    });
    EXPECT_EQ(titel, "Varo Kalkulation");
}

TEST_F(MsgDlgTest, LayoutFollowsTheDialogUnitsOfTheMeasuredFont) {
    vcl::TForm mess(nullptr);
    mess.Canvas().Font().SetName("MS Sans Serif");
    mess.Canvas().Font().SetSize(8);
    const TZeichenGroesse z = MittlereZeichengroesse(mess.Canvas());
    ASSERT_GT(z.Breite, 0);
    const auto md = [](int v, int u, int d) { return (v * u + d / 2) / d; };
    const int randH = md(8, z.Breite, 4), randV = md(6, z.Hoehe, 8), abstandH = md(8, z.Breite, 4),
              abstandV = md(8, z.Hoehe, 8), knopfB = md(55, z.Breite, 4), knopfH = md(16, z.Hoehe, 8),
              knopfAbstand = md(8, z.Breite, 4);

    // The window layer learns a window's frame only once it is shown, so the client size
    // is read from the button row, which the box centres on the width it computed.
    // One short line with an icon: the width comes from the text, the height from the icon.
    Zeigen("Kurz", vcl::mtInformation, mbOk, "OK", [&](vcl::TForm& f) {
        auto* text = vcl::testing::FindControl(&f, "Message");
        auto* bild = vcl::testing::FindControl(&f, "Image");
        ASSERT_TRUE(text && bild);
        EXPECT_LT(text->Height(), 32);
        EXPECT_EQ(bild->Left(), randH);
        EXPECT_EQ(bild->Top(), randV);
        EXPECT_EQ(bild->Width(), 32);
        EXPECT_EQ(text->Left(), randH + 32 + abstandH);
        EXPECT_EQ(text->Top(), randV);
        const int breite = std::max({text->Width() + 32 + abstandH + 2 * randH, knopfB + 2 * randH,
                                     TitelleistenBreite(mess.Canvas(), f.Caption())});
        auto* ok = Knopf(f, "OK");
        EXPECT_EQ(ok->Left(), (breite - knopfB) / 2);
        EXPECT_EQ(ok->Top(), randV + 32 + abstandV); // below the icon, not below the text
        EXPECT_EQ(ok->Width(), knopfB);
        EXPECT_EQ(ok->Height(), knopfH);
    });
    // A short message under a long title: the box is as wide as the title bar needs, more
    // than the text and the button ask for.
    Zeigen("Ja", vcl::mtInformation, mbOk, "OK", [&](vcl::TForm& f) {
        const int titel = TitelleistenBreite(mess.Canvas(), f.Caption());
        auto* text = vcl::testing::FindControl(&f, "Message");
        ASSERT_GT(titel, text->Width() + 32 + abstandH + 2 * randH);
        ASSERT_GT(titel, knopfB + 2 * randH);
        EXPECT_EQ(Knopf(f, "OK")->Left(), (titel - knopfB) / 2);
    });
    // The title bar's need grows with the title.
    EXPECT_GT(TitelleistenBreite(mess.Canvas(), "Information"), TitelleistenBreite(mess.Canvas(), "Info"));
    EXPECT_GT(TitelleistenBreite(mess.Canvas(), "Information"), mess.Canvas().TextWidth("Information"));
    // Without an icon: three margins of width in total, the text at the left margin.
    Zeigen("Ein etwas längerer Hinweis ohne Symbol", vcl::mtCustom, mbOk, "OK", [&](vcl::TForm& f) {
        auto* text = vcl::testing::FindControl(&f, "Message");
        EXPECT_EQ(text->Left(), randH);
        EXPECT_EQ(Knopf(f, "OK")->Left(), (text->Width() + 3 * randH - knopfB) / 2);
        EXPECT_EQ(Knopf(f, "OK")->Top(), randV + text->Height() + abstandV);
    });
    // A row of three buttons wider than the text widens the box and stays centred.
    Zeigen("Ja?", vcl::mtConfirmation, mbJa | mbNein | mbAbbrechen, "Yes", [&](vcl::TForm& f) {
        EXPECT_EQ(Knopf(f, "Yes")->Left(), randH);
        EXPECT_EQ(Knopf(f, "No")->Left(), randH + knopfB + knopfAbstand);
        EXPECT_EQ(Knopf(f, "Cancel")->Left(), randH + 2 * (knopfB + knopfAbstand));
    });
    // A long message wraps at half the screen's width.
    std::string langerText;
    for (int i = 0; i < 40; ++i)
        langerText += "Abschnitt ";
    Zeigen(langerText, vcl::mtWarning, mbOk, "OK", [&](vcl::TForm& f) {
        auto* text = vcl::testing::FindControl(&f, "Message");
        EXPECT_LE(text->Width(), vcl::Screen->Width() / 2);
        EXPECT_GT(text->Height(), 2 * z.Hoehe);
    });
}

TEST_F(MsgDlgTest, HelpDoesNotCloseTheBox) {
    std::vector<int> hilfe;
    SetMsgDlgHilfe([&](int kontext) { hilfe.push_back(kontext); });
    int offenNachHilfe = -1;
    vcl::testing::SetModalResponder([&](vcl::TForm& f) {
        Knopf(f, "Help")->Click();
        offenNachHilfe = f.ModalResult();
        Knopf(f, "OK")->Click();
    });
    EXPECT_EQ(MsgDlgAnzeigen("Hilfe?", vcl::mtInformation, mbOk | mbHilfe, 77), 1);
    EXPECT_EQ(offenNachHilfe, vcl::mrNone);
    EXPECT_EQ(hilfe, std::vector<int>{77});
}

TEST_F(MsgDlgTest, BoxIsPlacedAtTheGivenCornerUnlessANumberIsNegative) {
    vcl::testing::SetModalResponder([](vcl::TForm& f) {
        EXPECT_EQ(f.Left(), 40);
        EXPECT_EQ(f.Top(), 30);
        f.Close();
    });
    MsgDlgAnzeigenPos("Hier", vcl::mtInformation, mbOk, 0, 40, 30);
    vcl::testing::SetModalResponder([](vcl::TForm& f) {
        EXPECT_EQ(f.Position(), vcl::poScreenCenter);
        f.Close();
    });
    MsgDlgAnzeigenPos("Mitte", vcl::mtInformation, mbOk, 0, -1, 30);
}

TEST_F(MsgDlgTest, InputQueryKeepsTheValueUnlessConfirmed) {
    std::string wert = "3000";
    std::vector<std::string> gesehen;
    vcl::testing::SetModalResponder([&](vcl::TForm& f) {
        gesehen.push_back(f.Caption());
        auto* edit = dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&f, "Edit"));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->Text(), "3000");
        EXPECT_EQ(edit->MaxLength(), 255);
        EXPECT_EQ(Knopf(f, "OK")->Caption(), "&OK");
        EXPECT_EQ(Knopf(f, "Cancel")->Caption(), "&Abbrechen");
        edit->SetText("3500");
        Knopf(f, "Cancel")->Click();
    });
    EXPECT_FALSE(EingabeDialog("Legierungszuschlag", "[EUR/t]", wert));
    EXPECT_EQ(wert, "3000");
    vcl::testing::SetModalResponder([&](vcl::TForm& f) {
        dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&f, "Edit"))->SetText("3500");
        f.Close(); // the system menu: not confirmed
    });
    EXPECT_FALSE(EingabeDialog("Legierungszuschlag", "[EUR/t]", wert));
    EXPECT_EQ(wert, "3000");
    vcl::testing::SetModalResponder([&](vcl::TForm& f) {
        dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&f, "Edit"))->SetText("3500");
        Knopf(f, "OK")->Click();
    });
    EXPECT_TRUE(EingabeDialog("Legierungszuschlag", "[EUR/t]", wert));
    EXPECT_EQ(wert, "3500");
    std::string vorgabe = "alt";
    vcl::testing::SetModalResponder([&](vcl::TForm& f) {
        EXPECT_EQ(dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&f, "Edit"))->Text(), "neu");
        Knopf(f, "Cancel")->Click();
    });
    EXPECT_FALSE(EingabeDialogVorgabe("Titel", "Frage", "neu", vorgabe));
    EXPECT_EQ(vorgabe, "neu"); // the default was set before the dialog
    EXPECT_EQ(gesehen, std::vector<std::string>{"Legierungszuschlag"});
}
