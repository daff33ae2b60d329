// Werkhelfer's four formulas with hand-worked cases, their failures, and the menu with a
// calculator driven offscreen.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"
#include "tests/tools/tool_fixture.h"
#include "tools/calculators/core/calculators.h"
#include "tools/calculators/forms/calculator_forms.h"

using namespace werkhelfer;
namespace vt = vcl::testing;

namespace {
std::string F(const char* format, double v) {
    return rtl::Format(format, {v});
}
} // namespace

TEST(Calculators, OffsetOfAnOutdoorChimney) {
    // 400 / sin a - 120 - 70, and 120 + cos a x L + 70.
    const struct {
        int winkel;
        const char* laenge;
        const char* hoehe;
    } faelle[] = {{15, "1355,48", "1499,29"}, {30, " 610,00", " 718,28"}, {45, " 375,69", " 455,65"}};
    for (const auto& f : faelle) {
        const TVersatzErgebnis e = VersatzBerechnen(400, 120, 70, f.winkel);
        EXPECT_EQ(F("%7.2f", e.laenge), f.laenge) << f.winkel;
        EXPECT_EQ(F("%7.2f", e.hoehe), f.hoehe) << f.winkel;
    }
    // An offset too small for the allowances: a negative length, a height below A1 + A2.
    const TVersatzErgebnis klein = VersatzBerechnen(10, 120, 70, 15);
    EXPECT_NEAR(klein.laenge, 10 / std::sin(M_PI / 12) - 190, 1e-3);
    EXPECT_LT(klein.laenge, 0);
    EXPECT_LT(klein.hoehe, 190);
}

TEST(Calculators, HeightExpansionAndDiameter) {
    EXPECT_EQ(F("%7.2f", HoehenunterschiedBerechnen(3, 1000)), "  52,34"); // sin 3° x 1000 = 52.336
    EXPECT_EQ(F("%10.5f", DehnungBerechnen(1020, 130)), "   2,12160");     // 0.000016 x 1020 x 130
    EXPECT_EQ(F("%7.2f", DurchmesserBerechnen(1000, 8)), " 210,26");       // sqrt(4 x 125 / 3600 / pi) m
    EXPECT_EQ(F("%7.2f", DurchmesserBerechnen(3600, 1)), "1128,38");       // sqrt(4 / pi) m
    // Results are single-precision numbers.
    EXPECT_EQ(DehnungBerechnen(1020, 130), 0.000016f * 1020.0f * 130.0f);
}

TEST(Calculators, ImpossibleResultsAreErrorsNotNumbers) {
    EXPECT_THROW(DurchmesserBerechnen(1000, 0), ERechenFehler);  // velocity 0
    EXPECT_THROW(DurchmesserBerechnen(-1000, 8), ERechenFehler); // square root of a negative flow
    EXPECT_THROW(DehnungBerechnen(3e38f, 1e6f), ERechenFehler);  // beyond single precision
    EXPECT_THROW(EinfachLesen("1e39"), ERechenFehler);
    EXPECT_THROW(ZahlLesen("acht"), rtl::EConvertError);
    EXPECT_THROW(ZahlLesen(""), rtl::EConvertError);
    EXPECT_EQ(ZahlLesen(" 8,5 "), 8.5);
    // A fitter typing a point means the decimal point where it cannot group thousands.
    EXPECT_EQ(ZahlLesen("8.5"), 8.5);
    EXPECT_EQ(ZahlLesen("1.020,5"), 1020.5);
    EXPECT_THROW(ZahlLesen("1.020"), rtl::EConvertError);
}

namespace {
class WerkhelferForm : public tooltest::ToolFixture {};
} // namespace

TEST_F(WerkhelferForm, MenuOpensTheFlowCalculatorWhichComputesWhenShown) {
    auto* menu = new TForm1(vcl::Application);
    menu->Show();
    EXPECT_EQ(menu->Caption(), "Varo Spezial Hilfen");
    std::string shown, afterError;
    onModal = [&](vcl::TForm& f) {
        ASSERT_EQ(&f, menu->Form5);
        shown = menu->Form5->Button3->Caption();
        menu->Form5->Edit2->SetText("0");
        vt::Click(menu->Form5->Button2);
        afterError = menu->Form5->Button3->Caption();
        vt::Click(menu->Form5->Button1);
    };
    vt::Click(menu->Button4);
    EXPECT_EQ(shown, "Durchmesser  (rund)  in mm :  210,26");
    // A velocity of 0 is reported once and the result stays.
    EXPECT_EQ(afterError, shown);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(menu->Form5->Visible());

    // Opened again, it keeps its inputs and reports them once more.
    onModal = [&](vcl::TForm& f) { f.Close(); };
    vt::Click(menu->Button4);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(menu->Form5->Edit2->Text(), "0");
}

TEST_F(WerkhelferForm, OffsetCalculatorFollowsTheAngle) {
    auto* menu = new TForm1(vcl::Application);
    menu->Show();
    std::string laenge15, laenge30, hoehe30;
    onModal = [&](vcl::TForm&) {
        TForm2* f = menu->Form2;
        laenge15 = f->Edit2->Text();
        vt::Click(f->RadioButton2, 6, 8);
        laenge30 = f->Edit2->Text();
        hoehe30 = f->Label2->Caption();
        vt::Click(f->Button1);
    };
    vt::Click(menu->Button1);
    EXPECT_EQ(laenge15, "1355,48");
    EXPECT_EQ(laenge30, " 610,00");
    EXPECT_EQ(hoehe30, " 718,28");
    EXPECT_TRUE(errors.empty());
}

TEST_F(WerkhelferForm, AnOffsetTooSmallForTheElbowsIsTold) {
    auto* menu = new TForm1(vcl::Application);
    menu->Show();
    std::string laenge, hoehe, hinweis15, hinweis30, hinweisPasst;
    onModal = [&](vcl::TForm&) {
        TForm2* f = menu->Form2;
        f->Edit4->SetText("0");
        vt::Click(f->Button2);
        laenge = f->Edit2->Text();
        hoehe = f->Label2->Caption();
        hinweis15 = f->Label3->Caption();
        vt::Click(f->RadioButton2, 6, 8);
        hinweis30 = f->Label3->Caption();
        f->Edit4->SetText("400");
        vt::Click(f->Button2);
        hinweisPasst = f->Label3->Caption();
        vt::Click(f->Button1);
    };
    vt::Click(menu->Button1);
    // 0 / sin 15° - 120 - 70 = -190; 120 + cos 15° x -190 + 70 = 6.47. The values stay, and
    // the window says that the elbows alone offset (120 + 70) x sin 15° = 49.18 mm.
    EXPECT_EQ(laenge, "-190,00");
    EXPECT_EQ(hoehe, "   6,47");
    EXPECT_EQ(hinweis15, rtl::FromUtf8("Versatz zu klein für 2 x 15°: die Bögen allein versetzen schon 49,18 mm."));
    EXPECT_NE(hinweis30.find("2 x 30"), std::string::npos); // (120 + 70) x sin 30° = 95
    EXPECT_NE(hinweis30.find("95,00 mm"), std::string::npos);
    EXPECT_EQ(hinweisPasst, "");
    // The hint wraps within the column of the inputs instead of shrinking to a word a line.
    EXPECT_EQ(menu->Form2->Label3->Width(), 258);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WerkhelferForm, HeightAndExpansionShowTheirResultTexts) {
    auto* menu = new TForm1(vcl::Application);
    menu->Show();
    std::string vorher, nachher, dehnung, dehnungPunkt;
    onModal = [&](vcl::TForm& f) {
        if (&f == menu->Form3) {
            vorher = menu->Form3->Label3->Caption(); // not computed on opening
            vt::Click(menu->Form3->Button2);
            nachher = menu->Form3->Label3->Caption();
        } else {
            dehnung = menu->Form4->Button3->Caption();
            menu->Form4->Edit1->SetText("1020.5");
            vt::Click(menu->Form4->Button2);
            dehnungPunkt = menu->Form4->Button3->Caption();
        }
        f.Close();
    };
    vt::Click(menu->Button2);
    vt::Click(menu->Button3);
    EXPECT_EQ(vorher, rtl::FromUtf8("Höhenunterschied h:"));
    EXPECT_EQ(nachher, rtl::FromUtf8("Höhenunterschied h:   52,34"));
    EXPECT_EQ(dehnung, "Ausdehnung in mm :      2,12160");
    // 0.000016 x 1020.5 x 130 = 2.122640, the length typed with a decimal point.
    EXPECT_EQ(dehnungPunkt, "Ausdehnung in mm :      2,12264");
    EXPECT_TRUE(errors.empty());
}

TEST_F(WerkhelferForm, OffsetAndHeightCalculatorsExplainTheirValuesInAPicture) {
    auto* menu = new TForm1(vcl::Application);
    for (vcl::TForm* f : {static_cast<vcl::TForm*>(menu->Form2), static_cast<vcl::TForm*>(menu->Form3)}) {
        vcl::TImage* bild = f == menu->Form2 ? menu->Form2->Image1 : menu->Form3->Image1;
        SCOPED_TRACE(f->Name());
        ASSERT_NE(bild, nullptr);
        vcl::TBitmap& b = bild->Picture().Bitmap();
        int gezeichnet = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                gezeichnet += b.Pixel(x, y) != vcl::clWhite;
        EXPECT_GT(gezeichnet, 500) << "the sketch is drawn";
        // Inside the window and under no input or button.
        EXPECT_LE(bild->Left() + bild->Width(), f->ClientWidth());
        EXPECT_LE(bild->Top() + bild->Height(), f->ClientHeight());
        const vcl::TRect r = bild->BoundsRect();
        for (int i = 0; i < f->ControlCount(); ++i) {
            const vcl::TControl* c = f->Controls(i);
            if (c == bild) continue;
            const vcl::TRect o = c->BoundsRect();
            EXPECT_TRUE(o.Left >= r.Right || o.Right <= r.Left || o.Top >= r.Bottom || o.Bottom <= r.Top)
                << c->Name() << " lies on the picture";
        }
    }
}
