// The formula window: each conversion with hand-worked values, the calculations without a
// result, and the window driven offscreen with the built language table.
#include "tarifo_fixture.h"

#include "pricetool/config/formulas.h"
#include "pricetool/config/formulas_form.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"

#include <cmath>

using namespace tarifo;
namespace vt = vcl::testing;

namespace {
// The label between the first result and the bracketed area. It is handed to FormelErgebnisText
// from outside because it depends on the language: the English window shows "area" in the same
// place.
const std::string kFlaeche = rtl::FromUtf8(" (Fläche: ");
}

// In every row x stands for the first field and y for the second; the two perimeter conversions
// work from y alone, so their x is 0. R is compared to 1e-3 and A to 1e-2 because the expected
// values are rounded. For the ring and the angle the whole result is in R, A stays 0 and the text
// has no bracket.
TEST(Formulas, EachConversionWithHandWorkedValues) {
    const struct {
        int art;
        double x, y;
        double r, a;
        const char* text;
    } faelle[] = {
        // 200² / 250; pi 200² / 4
        {umKreisOval, 200, 250, 160, 31415.9265, "160,000 (Fläche: 31415,93)"},
        // sqrt(250 x 160); pi 250 x 160 / 4
        {umOvalKreis, 250, 160, 200, 31415.9265, "200,000 (Fläche: 31415,93)"},
        // sqrt(4 x 140 x 200 / pi) = sqrt(35650.7)
        {umRechteckKreis, 140, 200, 188.8140, 28000, "188,814 (Fläche: 28000,00)"},
        // 314.159 / pi = 100; pi 100² / 4
        {umUmfangKreis, 0, 314.159265, 100, 7853.98, "100,000 (Fläche: 7853,98)"},
        // pi x 150; pi 150² / 4
        {umKreisUmfang, 0, 150, 471.2389, 17671.4587, "471,239 (Fläche: 17671,46)"},
        // (300² - 200²) pi / 4
        {umKreisringflaeche, 200, 300, 39269.9082, 0, "39269,908"},
        // equal circles: no ring, area 0; a zero inner circle: the whole circle pi 300² / 4
        {umKreisringflaeche, 200, 200, 0, 0, "0,000"},
        {umKreisringflaeche, 0, 300, 70685.8347, 0, "70685,835"},
        // arctan(50 / 100) = 26.565°
        {umNeigungswinkel, 100, 50, 26.5651, 0, "26,57 °"},
        {umNeigungswinkel, 100, 100, 45, 0, "45,00 °"},
        {umNeigungswinkel, 0, 50, 90, 0, "90,00 °"},
    };
    for (const auto& f : faelle) {
        const TFormelErgebnis e = FormelBerechnen(f.art, f.x, f.y);
        EXPECT_NEAR(e.R, f.r, 1e-3) << f.art;
        EXPECT_NEAR(e.A, f.a, 1e-2) << f.art;
        // The text rounds by kind: lengths and ring areas get three decimals, the bracketed area
        // and the angle two, so 26.5651 reads "26,57 °".
        EXPECT_EQ(FormelErgebnisText(f.art, f.x, e, kFlaeche), rtl::FromUtf8(f.text)) << f.art;
    }
    EXPECT_FALSE(ErstesFeldGelesen(umUmfangKreis));
    EXPECT_FALSE(ErstesFeldGelesen(umKreisUmfang));
    EXPECT_TRUE(ErstesFeldGelesen(umKreisringflaeche));
}

// The message tells the failures apart: 200² / 0 is a division by zero, a negative length or an
// impossible ring is an invalid operation, and pi x 1e308 exceeds the largest double, about
// 1.8e308. Equal circles are no error; they give area 0.
TEST(Formulas, CalculationsWithoutResultAreErrors) {
    const struct {
        int art;
        double x, y;
        const char* meldung;
    } faelle[] = {
        {umKreisOval, 200, 0, "Gleitkommadivision durch Null"},
        {umOvalKreis, -250, 160, "Ungültige Gleitkommaoperation"},
        {umRechteckKreis, 140, -200, "Ungültige Gleitkommaoperation"},
        {umKreisUmfang, 0, 1e308, "Gleitkommaüberlauf"},
        // A negative length is no size: squared or multiplied by a second negative one it
        // gave a positive result, alone a negative perimeter or angle.
        {umKreisOval, -200, 250, "Ungültige Gleitkommaoperation"},
        {umOvalKreis, -250, -160, "Ungültige Gleitkommaoperation"},
        {umRechteckKreis, -140, -200, "Ungültige Gleitkommaoperation"},
        {umUmfangKreis, 0, -314.159265, "Ungültige Gleitkommaoperation"},
        {umKreisUmfang, 0, -150, "Ungültige Gleitkommaoperation"},
        {umKreisringflaeche, -200, 300, "Ungültige Gleitkommaoperation"},
        {umKreisringflaeche, 200, -300, "Ungültige Gleitkommaoperation"},
        {umNeigungswinkel, -100, 50, "Ungültige Gleitkommaoperation"},
        {umNeigungswinkel, 100, -50, "Ungültige Gleitkommaoperation"},
        // An inner circle larger than the outer one leaves no ring.
        {umKreisringflaeche, 300, 200, "Ungültige Gleitkommaoperation"},
    };
    for (const auto& f : faelle) {
        try {
            // If this returns, the row is reported by its kind and the loop goes on. An exception
            // other than EFormelFehler is not caught here and ends the test as failed, leaving the
            // remaining rows unchecked.
            FormelBerechnen(f.art, f.x, f.y);
            ADD_FAILURE() << f.art;
        } catch (const EFormelFehler& e) {
            EXPECT_EQ(e.what(), rtl::FromUtf8(f.meldung)) << f.art;
        }
    }
    // Unreadable input is a different error type from an impossible calculation, and an empty text
    // counts as unreadable, not as 0.
    EXPECT_THROW(FormelZahl("zwei"), rtl::EConvertError);
    EXPECT_THROW(FormelZahl(""), rtl::EConvertError);
    EXPECT_EQ(FormelZahl("12,5"), 12.5);
}

namespace {

// The window takes its captions from the language component, so the component must be loaded and
// registered before a test opens the form through Oeffnen.
class FormulaWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string ordner = tarifo_test::ProgrammOrdner();
        sprache = new TMultiLang(vcl::Application);
        sprache->SetKeyFallback(true);
        // A failed assertion here leaves SetUp at once and the test body does not run; TearDown
        // still does.
        ASSERT_TRUE(sprache->LoadLanguageList(ordner + "custom.lng"));
        SetSprachKomponente(sprache);
        // From here on the messages the window shows land in antworten.texte, where the tests
        // compare them.
        antworten.Einsetzen();
    }
    void TearDown() override {
        // The registered pointer is global, so it is withdrawn before the clean-up and the next
        // test starts without this one's component.
        SetSprachKomponente(nullptr);
        tarifo_test::Aufraeumen();
    }
    // The language is chosen before the form exists, so that FormCreate already finds it. Number 2
    // gives the German captions, 3 the English ones.
    TForm13* Oeffnen(int sprachNummer) {
        sprache->SetLanguage(sprachNummer);
        auto* f = new TForm13(vcl::Application);
        f->FormCreate();
        f->Show();
        return f;
    }
    // Types into a field and presses Enter there.
    static void Eingeben(vcl::TEdit* feld, const std::string& text) {
        // SendKey names no control: the key goes to the focused one, so the focus must be set
        // first.
        feld->SetFocus();
        feld->SetText(text);
        vt::SendKey(vcl::VK_RETURN);
    }

    TMultiLang* sprache = nullptr;
    tarifo_test::Antworten antworten;
};

} // namespace

TEST_F(FormulaWindow, EnterMovesOnAndCalculatesAndAnErrorKeepsTheResult) {
    TForm13* f = Oeffnen(2);
    EXPECT_EQ(f->Caption(), "Berechnungsformeln");
    ASSERT_EQ(f->ComboBox1->Items().Count(), kUmrechnungen);
    EXPECT_EQ(f->ComboBox1->Text(), "Kreis => Oval");
    EXPECT_EQ(f->Label1->Caption(), "Kreis\r\nDurchmesser");
    EXPECT_EQ(f->Label5->Caption(), rtl::FromUtf8("Oval\r\nAchsenlänge 2"));
    EXPECT_EQ(f->ActiveControl(), f->ComboBox1);

    Eingeben(f->Edit1, "200");
    EXPECT_EQ(f->ActiveControl(), f->Edit2);
    EXPECT_EQ(f->Label6->Caption(), "") << "Enter in the first field does not calculate";
    Eingeben(f->Edit2, "250");
    EXPECT_EQ(f->Label6->Caption(), rtl::FromUtf8("160,000 (Fläche: 31415,93)"));
    EXPECT_TRUE(antworten.texte.empty());

    // Two failing calculations in a row: 200² / 0 fails in the formula, "x" already when the
    // number is read. Both only show a message, and Label6 must still hold the result of 200 and
    // 250.
    Eingeben(f->Edit2, "0");
    Eingeben(f->Edit2, "x");
    EXPECT_EQ(antworten.texte,
              (std::vector<std::string>{rtl::FromUtf8("Gleitkommadivision durch Null"),
                                        rtl::FromUtf8("'x' ist kein gültiger Gleitkommawert")}));
    EXPECT_EQ(f->Label6->Caption(), rtl::FromUtf8("160,000 (Fläche: 31415,93)"));
}

TEST_F(FormulaWindow, KindsSetTheirCaptionsAndFields) {
    TForm13* f = Oeffnen(2);
    // Chooses a kind as the keyboard does: the item before it is set and one step down lands on
    // it, so the window reacts to a real change. A kind's number is also its index in the list.
    const auto waehlen = [f](int art) {
        f->ComboBox1->SetItemIndex(art - 1);
        f->ComboBox1->SetFocus();
        vt::SendKey(vcl::VK_DOWN);
    };
    waehlen(umUmfangKreis);
    EXPECT_FALSE(f->Edit1->Visible());
    EXPECT_EQ(f->ActiveControl(), f->Edit2);
    EXPECT_EQ(f->Label1->Caption(), "");
    EXPECT_EQ(f->Label3->Caption(), "Kreis\r\nUmfang");
    // No SetFocus is needed here, as choosing this kind has already put the focus into Edit2.
    f->Edit2->SetText("314,159265");
    vt::SendKey(vcl::VK_RETURN);
    EXPECT_EQ(f->Label6->Caption(), rtl::FromUtf8("100,000 (Fläche: 7853,98)"));

    waehlen(umKreisringflaeche);
    EXPECT_TRUE(f->Edit1->Visible()) << "the first field comes back";
    EXPECT_EQ(f->Label6->Caption(), "") << "a new kind clears the result";
    EXPECT_EQ(f->Label2->Caption(), ":");
    EXPECT_EQ(f->Label5->Caption(), rtl::FromUtf8("Kreisringfläche"));
    EXPECT_FALSE(f->Image1->Visible());

    waehlen(umNeigungswinkel);
    EXPECT_TRUE(f->Image1->Visible());
    EXPECT_EQ(f->Label1->Caption(), rtl::FromUtf8("\r\nLänge L"));
    EXPECT_EQ(f->Label5->Caption(), "\r\nNeigungswinkel a");
    // A length of 0 with a height of 50 is a vertical slope, so the angle is 90 degrees and no
    // division by zero is reported.
    f->Edit1->SetText("0");
    f->Edit2->SetText("50");
    f->Edit2->SetFocus();
    vt::SendKey(vcl::VK_RETURN);
    EXPECT_EQ(f->Label6->Caption(), "90,00 \xB0");

    // Opening the window again starts with the first kind.
    f->Close();
    f->Show();
    EXPECT_EQ(f->ComboBox1->ItemIndex(), umKreisOval);
    EXPECT_FALSE(f->Image1->Visible());
}

TEST_F(FormulaWindow, EnglishTextsComeFromTheLanguageTable) {
    TForm13* f = Oeffnen(3);
    EXPECT_EQ(f->Caption(), "Cross-section formulas");
    EXPECT_EQ(f->Label7->Caption(), "Conversion:");
    EXPECT_EQ(f->Button1->Caption(), "&Cancel");
    EXPECT_EQ(f->ComboBox1->Items().Strings(umKreisringflaeche), "Annulus area");
    EXPECT_EQ(f->Label1->Caption(), "Circle\r\nDiameter");
    f->Edit1->SetText("250");
    f->Edit2->SetText("160");
    f->ComboBox1->SetItemIndex(umOvalKreis);
    // Here the index is set directly and the change handler is called by hand. The fields were
    // filled before that, so the result also shows that a change of kind keeps their contents:
    // sqrt(250 x 160) = 200.
    f->ComboBox1Change();
    f->Edit2->SetFocus();
    vt::SendKey(vcl::VK_RETURN);
    // Only the words follow the language; the decimal comma stays.
    EXPECT_EQ(f->Label6->Caption(), "200,000 (area: 31415,93)");
}
