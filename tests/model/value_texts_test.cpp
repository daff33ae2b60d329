/*
 * Checks how stored values become display text: base values are converted to the chosen unit,
 * written with a decimal comma, and shown as "?" when undefined. The first tests pass single
 * values and pairs straight to the formatting functions. The later ones fill two heat generator
 * records in SetUp and then change single fields, so the order of statements within a test
 * matters. The last test also replaces the service hooks that supply the result values and decide
 * which of them applies.
 */
#include "model/value_texts.h"

#include "common/numbers.h"
#include "model/component_rules.h"
#include "tests/model/project_text_fixture.h"

#include <gtest/gtest.h>

using namespace ofenix;
using ofenix::testing::ProjektTextTest;

namespace {

class Werttexte : public ProjektTextTest {};

// Every unit of a few groups, a value and the undefined value; the trailing blank of
// f_AnzeigeWertMitEinheit stays where the unit has no symbol, f_MesswertMitEinheit drops it.
TEST_F(Werttexte, JedeEinheitEinerGruppe) {
    const struct {
        std::uint8_t gruppe, einheit;
        double basis;
        const char* mitEinheit; // f_MesswertMitEinheit
        const char* anzeige;    // f_AnzeigeWertMitEinheit
    } faelle[] = {
        {1, 1, 0.25, "0,25 m", "0,25 m"},
        {1, 2, 0.25, "25 cm", "25 cm"},
        {1, 3, 0.25, "250 mm", "250 mm"},
        {1, 3, Undefiniert, "? mm", "? mm"},
        {12, 1, 293.15, "293,15 K", "293,15 K"},
        {12, 2, 293.15,
         "20,15 \xB0"
         "C",
         "20,15 \xB0"
         "C"}, // an offset, not a factor
        {12, 2, Undefiniert,
         "? \xB0"
         "C",
         "? \xB0"
         "C"},
        {13, 1, 0.25, "0,25", "0,25 "},
        {13, 2, 0.25, "25 %", "25 %"},
        {13, 1, Undefiniert, "?", "? "},
        {14, 1, 12.5, "12,5 Pa", "12,5 Pa"},
        {14, 2, 12.5, "0,125 mbar", "0,125 mbar"},
        {14, 3, 12.5, "1,25 mmWS", "1,25 mmWS"},
        {14, 2, Undefiniert, "? mbar", "? mbar"},
        {21, 3, 3600, "1,00000008 h", "1,00000008 h"}, // the stored factor, not 1/3600
        {2, 0, 0.5, "0,5 m\xB2", "0,5 m\xB2"},         // a unit never set shows the base unit
    };
    for (const auto& f : faelle) {
        const TRealWert w = Wert(f.basis, f.gruppe, f.einheit);
        // The unary plus promotes the std::uint8_t to int, so that a failure message prints the
        // number and not a character.
        EXPECT_EQ(f_MesswertMitEinheit(w), f.mitEinheit) << +f.gruppe << "/" << +f.einheit;
        EXPECT_EQ(f_MesswertKopieText(w), f.mitEinheit) << +f.gruppe << "/" << +f.einheit;
        EXPECT_EQ(f_AnzeigeWertMitEinheit(f.gruppe, f.einheit, f.basis), f.anzeige)
            << +f.gruppe << "/" << +f.einheit;
        // The text up to the first blank is the expected number without its unit. For "0,25" there
        // is no blank: find gives npos, and substr then returns the whole text.
        const std::string zahl = std::string(f.mitEinheit).substr(0, std::string(f.mitEinheit).find(' '));
        EXPECT_EQ(f_MesswertText(w), zahl);
        EXPECT_EQ(f_AnzeigeWert(f.gruppe, f.einheit, f.basis), zahl);
    }
}

TEST_F(Werttexte, ZahlenOhneEinheit) {
    EXPECT_EQ(f_ZahlAlsText(1.5), "1,5");
    EXPECT_EQ(f_ZahlAlsText(Undefiniert), "?");
    // A value within the tolerance of zero gives an empty text whatever its sign, while 0.001 is
    // still written and an undefined value stays "?".
    EXPECT_EQ(f_ZahlTextOhneNull(0.0000000001), "");
    EXPECT_EQ(f_ZahlTextOhneNull(-0.0000000001), "");
    EXPECT_EQ(f_ZahlTextOhneNull(0.001), "0,001");
    EXPECT_EQ(f_ZahlTextOhneNull(Undefiniert), "?");
}

TEST_F(Werttexte, WertepaarMitEinheit) {
    const TRealWert w100 = Wert(100, 14, 1), w200 = Wert(200, 14, 1);
    // The fourth argument asks for the pair; when it is false, only the second value appears.
    EXPECT_EQ(f_WertePaarMitEinheit(w100, w200, "bis", true, false), "100 bis 200 Pa");
    EXPECT_EQ(f_WertePaarMitEinheit(w100, w200, "bis", false, false), "200 Pa");
    EXPECT_EQ(f_WertePaarMitEinheit(w200, w200, "bis", true, false), "200 Pa");
    // The two values differ by 1e-10, which counts as equal, so the pair collapses to one value.
    EXPECT_EQ(f_WertePaarMitEinheit(w200, Wert(200.0000000001, 14, 1), "bis", true, false), "200 Pa");
    // A zero or undefined first value is dropped, but an undefined second value is kept as "?",
    // and then it stands alone without the first.
    EXPECT_EQ(f_WertePaarMitEinheit(Wert(0, 14, 1), w200, "bis", true, false), "200 Pa");
    EXPECT_EQ(f_WertePaarMitEinheit(Wert(Undefiniert, 14, 1), w200, "bis", true, false), "200 Pa");
    EXPECT_EQ(f_WertePaarMitEinheit(w100, Wert(Undefiniert, 14, 1), "bis", true, false), "? Pa");
    // Forced: the pair even for equal values.
    EXPECT_EQ(f_WertePaarMitEinheit(w200, w200, "x", true, true), "200 x 200 Pa");
    // Forcing has no effect when the pair is not asked for.
    EXPECT_EQ(f_WertePaarMitEinheit(w200, w200, "x", false, true), "200 Pa");
    // The first value in its own unit and without symbol, the symbol of the second.
    EXPECT_EQ(f_WertePaarMitEinheit(Wert(100, 14, 2), w200, "bis", true, false), "1 bis 200 Pa");
}

// Both records get the same values, so a test that changes one of them can tell from the text
// which record was read.
class Waermeerzeugertexte : public ProjektTextTest {
  protected:
    void SetUp() override {
        ProjektTextTest::SetUp();
        Tst[411] = "Bis";
        // The range texts show only the part before the bar, whereas the result value texts return
        // the entry whole.
        Tst[1060] = "k. A.|keine Angaben";
        // Appliances 1 and 2 use record 1, appliance 3 record 2.
        EDaten->E2B.WerzEN = 2;
        // Each digit names an appliance, so "12" stands for appliances 1 and 2.
        EDaten->E2B.WerzES[1].Text = "12";
        EDaten->E2B.WerzES[2].Text = "3";
        for (int r : {1, 2}) {
            TWerzE& w = Werz(r);
            w.Kategorie.Nr = 30;
            // With 2 here the range has a lower end; 1 leaves only the upper value, for
            // temperature as well as output.
            w.QNminAngegeben.Wert = 2;
            w.xDispQN.Wert = 2;
            // Index 1 holds the lower end of each range and index 2 the upper end.
            w.QN[1] = Wert(10, 11, 1);
            w.QN[2] = Wert(20, 11, 1);
            // Stored in kelvin and shown in °C as whole degrees: 393 - 273.15 = 119.85 appears as
            // 120, and 453 - 273.15 = 179.85 as 180.
            w.TW[1] = Wert(393, 12, 2);
            w.TW[2] = Wert(453, 12, 2);
            w.PWX[1] = Wert(4, 14, 1);
            w.PWX[2] = Wert(8, 14, 1);
            w.RelFeu[1] = Wert(0.5, 13, 2);
            w.RelFeu[2] = Wert(0.6, 13, 2);
        }
    }
};

TEST_F(Waermeerzeugertexte, LeistungsBereich) {
    EXPECT_EQ(f_WaermeerzeugerBereichText(1), "10 bis 20 kW");
    // The functions ending in Text2 take an appliance number and look up its record, here record 2
    // for appliance 3; the others take the record number itself.
    EXPECT_EQ(f_WaermeerzeugerBereichText2(3), "10 bis 20 kW");
    EXPECT_EQ(f_WaermeerzeugerBereich1(1), "120 bis 180 \xB0"
                                           "C");
    EXPECT_EQ(f_WaermeerzeugerBereich2(1), "4 bis 8 Pa");
    EXPECT_EQ(f_WaermeerzeugerBereich3(1), "50 bis 60 %");
    // No stated smallest output: the nominal output alone.
    Werz(1).QNminAngegeben.Wert = 1;
    EXPECT_EQ(f_WaermeerzeugerBereichText(1), "20 kW");
    EXPECT_EQ(f_WaermeerzeugerBereich1(1), "180 \xB0"
                                           "C");
    // Open fireplaces and tiled stoves never have one.
    Werz(2).Kategorie.Nr = 80;
    // Record 2 still has QNminAngegeben at 2, so the category alone removes the lower end.
    EXPECT_EQ(f_WaermeerzeugerBereichText2(3), "20 kW");
    EXPECT_EQ(f_WaermeerzeugerBereich2(2), "8 Pa");
    Werz(2).Kategorie.Nr = 91;
    EXPECT_EQ(f_WaermeerzeugerBereich3(2), "60 %");
}

TEST_F(Waermeerzeugertexte, LeistungNichtAngezeigt) {
    Werz(1).xDispQN.Wert = 1;
    EXPECT_EQ(f_WaermeerzeugerBereichText(1), "k. A.");
    EXPECT_EQ(f_WaermeerzeugerBereichText2(2), "k. A.");
    EXPECT_EQ(f_WaermeerzeugerBereichText2(3), "10 bis 20 kW");
    EXPECT_EQ(f_WaermeerzeugerBereichText2(9), "k. A."); // no record holds appliance 9
    // Category 100 hides the output even though xDispQN of this record is still 2.
    Werz(2).Kategorie.Nr = 100;
    EXPECT_EQ(f_WaermeerzeugerBereichText2(3), "k. A.");
}

TEST_F(Waermeerzeugertexte, OeffnungOffenerKamin) {
    TWerzE& w = Werz(2);
    w.Kategorie.Nr = 80;
    w.OKSeiten.Nr = 3;
    w.OKBoForm.Nr = 4;
    w.OKBoA = Wert(0.8, 1, 1);
    // The value is held in metres whatever its display unit, so the width is 0.8 + 2 * 0.5 = 1.8
    // m, shown as 180 in the centimetres of the height.
    w.OKBoB = Wert(0.5, 1, 3);
    w.OKOeH = Wert(0.6, 1, 2);
    // Width in the height's unit; the same width the fireplace model takes.
    EXPECT_EQ(f_WaermeerzeugerMasseText(2), "180 x 60 cm");
    EXPECT_DOUBLE_EQ(f_QuerschnittHilfsmass(3, 4, 0.8, 0.5), 1.8);
    EXPECT_EQ(f_WaermeerzeugerMasseText2(3), "180 x 60 cm");
    w.OKOeH.Wert = Undefiniert;
    EXPECT_EQ(f_WaermeerzeugerMasseText(2), "180 x ? cm");
}

TEST_F(Waermeerzeugertexte, ErgebnisWerte) {
    // Not a single heat generator with positive pressure: undefined, and the stored entry.
    EXPECT_TRUE(f_Undefiniert(f_ErgebnisWertA(1, false)));
    EXPECT_TRUE(f_Undefiniert(f_ErgebnisWertB(1, true)));
    EXPECT_EQ(f_ErgebnisWertAText(1), "k. A.|keine Angaben");
    EXPECT_EQ(f_ErgebnisWertBText(1), "k. A.|keine Angaben");

    // The stubs answer by their argument, so index 1 and index 2 give different results below.
    CommonServices().ErgebnisWertA = [](int s) { return s == 2 ? -12.3 : 0.0; };
    CommonServices().ErgebnisWertB = [](int s) { return s == 2 ? 4.5 : Undefiniert; };
    CommonServices().EinzelWerzUeberdruck = [] { return true; };
    // This factor is applied only when the second argument is true, turning -12.3 into 12.3; the
    // text functions use the scaled value.
    Werz(1).PWXFak.Nr = -1;
    EXPECT_DOUBLE_EQ(f_ErgebnisWertA(2, false), -12.3);
    EXPECT_DOUBLE_EQ(f_ErgebnisWertA(2, true), 12.3);
    EXPECT_EQ(f_ErgebnisWertAText(2), "12,3");
    EXPECT_TRUE(f_Undefiniert(f_ErgebnisWertB(2, false)));

    // Swapping the two hooks makes value B apply in place of value A.
    CommonServices().EinzelWerzUeberdruck = [] { return false; };
    CommonServices().EinzelWerzOhneUeberdruck = [] { return true; };
    EXPECT_DOUBLE_EQ(f_ErgebnisWertB(2, true), -4.5);
    EXPECT_EQ(f_ErgebnisWertBText(2), "-4,5");
    EXPECT_TRUE(f_Undefiniert(f_ErgebnisWertB(1, true))); // undefined stays undefined scaled
    // An applicable but undefined value reads "?", while a value that does not apply gives the
    // stored entry, as A does next.
    EXPECT_EQ(f_ErgebnisWertBText(1), "?");
    EXPECT_EQ(f_ErgebnisWertAText(2), "k. A.|keine Angaben");
}

} // namespace
