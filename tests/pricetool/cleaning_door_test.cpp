// The cleaning-door check: hydraulic diameters, the three rules in their order, the coupling
// of the two lists, and the window driven offscreen.
#include "tarifo_fixture.h"

#include "pricetool/config/cleaning_door.h"
#include "pricetool/config/cleaning_door_form.h"

#include "platform/rtl/codepage.h"
#include "platform/vcl/application.h"

using namespace tarifo;
using tarifo_test::Waehlen;
namespace vt = vcl::testing;

// Sizes count from 1: 1 to 3 are rectangular, 4 to 13 round. A rectangle gives 2ab / (a + b), so
// 150 x 300 gives 90000 / 450 = 200 and 200 x 300 gives 120000 / 500 = 240. A round size gives its
// own diameter.
TEST(CleaningDoor, HydraulicDiametersBySize) {
    EXPECT_NEAR(HydraulischerDurchmesser(1), 2.0 * 140 * 200 / 340, 1e-12); // 164.70588...
    EXPECT_DOUBLE_EQ(HydraulischerDurchmesser(2), 200);
    EXPECT_DOUBLE_EQ(HydraulischerDurchmesser(3), 240);
    const double rund[] = {80, 100, 113, 120, 130, 140, 150, 160, 180, 200};
    for (int i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(HydraulischerDurchmesser(4 + i), rund[i]) << kReinigungsGroessen[4 + i];
    EXPECT_STREQ(kReinigungsGroessen[1], "140 x 200 mm");
    EXPECT_STREQ(kReinigungsGroessen[13], "200 mm");
}

TEST(CleaningDoor, RulesInTheirOrder) {
    using B = TReinigungsBefund;
    // With a for the door and b for the inner opening, D1 is checked first, then D2 against 2b,
    // then L against (a - b) / 3. A value equal to its limit passes. The cap of 360 holds for D1
    // only, as b = 200 still allows D2 = 400. For sizes 1/13 the last limit is (164.71 - 200) / 3,
    // below zero, so even L = 0 fails.
    const struct {
        int aussen, innen;
        double D1, D2, L;
        B befund;
    } faelle[] = {
        {1, 1, 330, 20, 0, B::D1VerringernDRA}, // 330 > 2 x 164.71 = 329.41
        {1, 1, 329, 20, 0, B::AlleWerteOk},
        {3, 3, 361, 20, 0, B::D1Verringern}, // above 180 the limit is 360, not 2a = 480
        {3, 3, 360, 20, 0, B::AlleWerteOk},
        {2, 2, 115, 400, 0, B::AlleWerteOk}, // b = 200: D2 up to 400
        {2, 2, 115, 401, 0, B::D2VerringernDRI},
        {2, 2, 115, 20, 0.5, B::LVerringern}, // (200 - 200) / 3 = 0
        {3, 7, 115, 20, 40, B::AlleWerteOk},  // (240 - 120) / 3 = 40
        {3, 7, 115, 20, 40.01, B::LVerringern},
        {1, 13, 115, 20, 0, B::LVerringern},       // a below b: no distance at all
        {1, 4, 400, 500, 100, B::D1VerringernDRA}, // every rule fails: the first one speaks
        {1, 4, 115, 500, 100, B::D2VerringernDRI},
    };
    for (const auto& f : faelle) {
        const double a = HydraulischerDurchmesser(f.aussen);
        const double b = HydraulischerDurchmesser(f.innen);
        EXPECT_EQ(ReinigungPruefen(a, b, f.D1, f.D2, f.L), f.befund)
            << f.aussen << "/" << f.innen << " D1 " << f.D1 << " D2 " << f.D2 << " L " << f.L;
    }
    // The advice follows the limit that was hit. Under 2a a larger door raises the limit, so the
    // text offers that too; at the fixed 360 only a smaller D1 helps.
    EXPECT_EQ(BefundText(B::D1Verringern), "D1 verringern");
    EXPECT_EQ(BefundText(B::D1VerringernDRA), rtl::FromUtf8("D1 verringern oder DRA vergrößern"));
    EXPECT_EQ(BefundText(B::D2VerringernDRI), rtl::FromUtf8("D2 verringern oder DRI vergrößern"));
    EXPECT_EQ(BefundText(B::LVerringern), rtl::FromUtf8("L, DRI verringern oder DRA vergrößern"));
    EXPECT_EQ(BefundText(B::AlleWerteOk), "Alle Werte sind Ok");
}

TEST(CleaningDoor, ListsCoupleOnlyOverRectangularSizes) {
    EXPECT_EQ(InnenNachAussen(3, 2), 3); // a rectangular inner opening follows the door
    EXPECT_EQ(InnenNachAussen(3, 5), 5); // a round one stays
    // The opposite direction: the inner choice 2 moves the door to 2, while the round choice 5 has
    // no counterpart among the doors and leaves it at 1.
    EXPECT_EQ(AussenNachInnen(1, 2), 2);
    EXPECT_EQ(AussenNachInnen(1, 5), 1);
}

namespace {

class CleaningDoorWindow : public ::testing::Test {
  protected:
    // The answers are installed before the form is created, so a message raised during creation
    // would not block the test.
    void SetUp() override {
        antworten.Einsetzen();
        form = new TRVTuer_Form(vcl::Application);
        form->Show();
    }
    void TearDown() override { tarifo_test::Aufraeumen(); }

    std::string Testen() {
        // Texts left from earlier inputs are dropped first, so the returned message belongs to
        // this click. No message at all gives an empty string, which matches none of the expected
        // results.
        antworten.texte.clear();
        vt::Click(form->Button1);
        return antworten.texte.empty() ? std::string() : antworten.texte.back();
    }

    tarifo_test::Antworten antworten;
    TRVTuer_Form* form = nullptr;
};

} // namespace

TEST_F(CleaningDoorWindow, StartsWithTheFirstSizesAndTheDesignValues) {
    EXPECT_EQ(form->Caption(), rtl::FromUtf8("Obere Reinigungsöffnung prüfen"));
    // The door offers only the three rectangular sizes, the inner opening these and the ten round
    // ones.
    EXPECT_EQ(form->ComboBox1->Items().Count(), 3);
    EXPECT_EQ(form->ComboBox2->Items().Count(), 13);
    EXPECT_EQ(form->ComboBox1->Text(), "140 x 200 mm");
    EXPECT_EQ(form->ComboBox2->Text(), "140 x 200 mm");
    EXPECT_EQ(form->Label6->Caption(), "Dh   164,71 mm");
    EXPECT_EQ(form->D1, 115);
    EXPECT_EQ(form->D2, 20);
    EXPECT_EQ(form->L, 0);
    EXPECT_EQ(Testen(), "Alle Werte sind Ok");
    // Testen returns only the last text, so the count is needed to show that the click raised no
    // second message.
    EXPECT_EQ(antworten.texte.size(), 1u);
}

TEST_F(CleaningDoorWindow, ChoosingSizesCouplesTheListsAndTestingAdvises) {
    // List indexes start at 0, so index 1 is size 2 of the calculation.
    Waehlen(form->ComboBox2, 1); // inner 150 x 300 takes the outer door along
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 1);
    EXPECT_EQ(form->Label7->Caption(), "Dh   200,00 mm");
    Waehlen(form->ComboBox1, 2); // the door 200 x 300 takes the rectangular opening along
    EXPECT_EQ(form->ComboBox2->ItemIndex(), 2);
    Waehlen(form->ComboBox2, 6); // round 120 mm: the door stays
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 2);
    EXPECT_EQ(form->Label7->Caption(), "Dh   120,00 mm");

    form->Edit3->SetText("40");
    EXPECT_EQ(Testen(), "Alle Werte sind Ok");
    // Door 200 x 300 and round 120 allow (240 - 120) / 3 = 40, so 40 passed and 41 does not.
    form->Edit3->SetText("41");
    EXPECT_EQ(Testen(), rtl::FromUtf8("L, DRI verringern oder DRA vergrößern"));
    // L still stands at 41 and would fail as well, but D1 = 361 exceeds 360 and is checked first.
    // The focus then moves to the field that has to be corrected.
    form->Edit1->SetText("361");
    EXPECT_EQ(Testen(), "D1 verringern");
    EXPECT_EQ(form->ActiveControl(), form->Edit1);
}

TEST_F(CleaningDoorWindow, WrongInputsKeepTheLastValueAndAreNotTestedAsOk) {
    form->Edit2->SetText("abc");
    // The message comes from the change of the text itself, before the test button is clicked.
    EXPECT_EQ(antworten.texte, (std::vector<std::string>{rtl::FromUtf8("Nur Zahlen möglich")}));
    EXPECT_EQ(form->D2, 20);
    // The check does not pass values the field does not show.
    EXPECT_EQ(Testen(), rtl::FromUtf8("Nur Zahlen möglich"));
    form->Edit2->SetText("30");
    EXPECT_EQ(form->D2, 30);

    // The list still holds the text of the last Testen call; it is emptied so that the exact
    // comparison sees only the message for "-5".
    antworten.texte.clear();
    form->Edit1->SetText("-5");
    EXPECT_EQ(antworten.texte, (std::vector<std::string>{"Wert ist kleiner 0"}));
    EXPECT_EQ(form->D1, 115) << "a negative thickness is not taken";
    EXPECT_EQ(Testen(), "Wert ist kleiner 0");
    EXPECT_EQ(form->ActiveControl(), form->Edit1);

    // An empty field keeps its value and is no error.
    form->Edit1->SetText("");
    // 115 is the value from before "-5": neither the refused number nor the empty field replaced
    // it. The test therefore runs with 115, 30 and 0, all within the limits of the first sizes.
    EXPECT_EQ(form->D1, 115);
    EXPECT_EQ(Testen(), "Alle Werte sind Ok");
}
