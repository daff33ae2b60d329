/*
 * Checks rules for heat generators, open fireplaces, group values and chimney lists by writing
 * project data and asking the rule functions for their answer. Tables cover rules that depend on a
 * few inputs; the other tests move one record or switch through several states. Those steps build
 * on each other, because a value written to globals such as EDaten or AktComData2 stays in force
 * for later calls until it is overwritten.
 */
#include "model/component_rules.h"

#include "common/numbers.h"
#include "common/program_state.h"
#include "tests/model/global_state.h"

#include <gtest/gtest.h>

using namespace ofenix;

namespace {

class KomponentenRegeln : public modeltest::GlobaleDaten {
  protected:
    // Runs even when a test body ends early, so the global flag cannot stay on for the next test.
    void TearDown() override {
        ProgrammKonfigFlag = false;
        GlobaleDaten::TearDown();
    }
    static TWerzE& Werz(int r) { return EDaten->WerzE[r]; }
};

TEST_F(KomponentenRegeln, WaermeerzeugerMitKleinsterLeistung) {
    // Of the stated values, 2 is the one that counts: category 30 passes with 2 but not with 1 or
    // 0. Categories 80 and 91 fail in spite of the 2.
    const struct {
        std::int32_t kategorie, angegeben;
        bool kleinste, offen;
    } faelle[] = {
        {30, 2, true, false}, {30, 1, false, false}, {30, 0, false, false},
        {80, 2, false, true}, {91, 2, false, false}, {100, 2, true, false},
    };
    for (const auto& f : faelle) {
        Werz(3).Kategorie.Nr = f.kategorie;
        Werz(3).QNminAngegeben.Wert = f.angegeben;
        EXPECT_EQ(f_WerzMitKleinsterLeistung(3), f.kleinste) << f.kategorie << "/" << f.angegeben;
        EXPECT_EQ(f_IstOffenerKamin(3), f.offen) << f.kategorie;
    }
    // Numbers outside the records read as an empty record.
    EXPECT_FALSE(f_WerzMitKleinsterLeistung(-1));
    EXPECT_FALSE(f_IstOffenerKamin(31));
}

TEST_F(KomponentenRegeln, LeistungAnzeigen) {
    TWerzE& w = Werz(2);
    w.Kategorie.Nr = 20;
    EXPECT_FALSE(f_WerzQNAnzeigen(2)); // not asked for
    w.xDispQN.Wert = 2;
    EXPECT_TRUE(f_WerzQNAnzeigen(2));
    w.Kategorie.Nr = 100;
    EXPECT_FALSE(f_WerzQNAnzeigen(2));
    w.Kategorie.Nr = 20;
    // A catalogue product needs a positive nominal output of its own.
    w.Hersteller.Nr = 11;
    // With manufacturer and type both set, WerzH[2].QN[2] decides: undefined and 0 hide the
    // output, 24 shows it.
    w.Typ.Nr = 4;
    EDaten->WerzH[2].QN[2].Wert = Undefiniert;
    EXPECT_FALSE(f_WerzQNAnzeigen(2));
    EDaten->WerzH[2].QN[2].Wert = 0;
    EXPECT_FALSE(f_WerzQNAnzeigen(2));
    EDaten->WerzH[2].QN[2].Wert = 24;
    EXPECT_TRUE(f_WerzQNAnzeigen(2));
    w.Typ.Nr = 0; // manufacturer only: no product
    // Zero again, so the true result has to come from the missing type.
    EDaten->WerzH[2].QN[2].Wert = 0;
    EXPECT_TRUE(f_WerzQNAnzeigen(2));
    EXPECT_FALSE(f_WerzQNAnzeigen(0));
}

TEST_F(KomponentenRegeln, OeffnungsbreiteOffenerKamin) {
    const double a = 0.8, b = 0.5;
    // Form 4 adds straight sides: a = 0.8, a + b = 1.3, a + 2b = 1.8, 2a + 2b = 2.6. Form 2 takes
    // a quarter, a half or the whole of an ellipse. Other side counts and form 3 give 0.
    const struct {
        int seiten, form;
        double breite;
    } faelle[] = {
        {1, 4, 0.8},
        {2, 4, 1.3},
        {3, 4, 1.8},
        {4, 4, 2.6},
        {1, 2, 0.8},
        {2, 2, f_Gerundet(3, f_EllipsenUmfang(1.6, 1.0) / 4)},
        {3, 2, f_Gerundet(3, f_EllipsenUmfang(0.8, 1.0) / 2)},
        {4, 2, f_Gerundet(3, f_EllipsenUmfang(0.8, 0.5))},
        {5, 4, 0},
        {0, 4, 0},
        {2, 3, 0},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(f_QuerschnittHilfsmass(f.seiten, f.form, a, b), f.breite)
            << f.seiten << "/" << f.form;
    // A full ellipse of 0.8 by 0.5 is about 2.07 m round; the rounding keeps 3 decimals.
    EXPECT_NEAR(f_QuerschnittHilfsmass(4, 2, a, b), 2.07, 0.01);
    // 0.12345 + 0.1 = 0.22345, which rounds to 0.223.
    EXPECT_DOUBLE_EQ(f_QuerschnittHilfsmass(2, 4, 0.12345, 0.1), 0.223);
}

TEST_F(KomponentenRegeln, GruppenwertDerAnlagenNorm) {
    EDaten->KonzepE.HausIndustrie.Nr = 1;
    AktComData3.WdwGruppenWert[1].Wert = 2;
    EXPECT_FALSE(f_WdwGruppenwertVerwenden(1)); // plant standard not chosen
    AktComData2.UseAnlagenNorm[1].Wert = 2;
    EXPECT_TRUE(f_AnlagenNormGewaehlt());
    EXPECT_TRUE(f_WdwGruppenwertVerwenden(1));
    EXPECT_FALSE(f_WdwGruppenwertVerwenden(2));
    EXPECT_FALSE(f_WdwGruppenwertVerwenden(0));
    EXPECT_FALSE(f_WdwGruppenwertVerwenden(3));
    ProgrammKonfigFlag = true;
    EXPECT_FALSE(f_WdwGruppenwertVerwenden(1));
    ProgrammKonfigFlag = false;
    // The industrial plant reads the industrial switch.
    EDaten->KonzepE.HausIndustrie.Nr = 2;
    // Switch 1 still holds 2 but no longer matters, since HausIndustrie.Nr selects the entry.
    EXPECT_FALSE(f_AnlagenNormGewaehlt());
    AktComData2.UseAnlagenNorm[2].Wert = 2;
    EXPECT_TRUE(f_WdwGruppenwertVerwenden(1));
}

TEST_F(KomponentenRegeln, ListeDerSchornsteinKategorien) {
    EDaten->KonzepE.HausIndustrie.Nr = 1;
    EXPECT_EQ(f_AuswahlListe8014(), 8014);
    EDaten->KonzepE.HausIndustrie.Nr = 2;
    EXPECT_EQ(f_AuswahlListe8014(), 8016);
    // HausIndustrie.Nr is still 2, so the edition must win over the 8016 of the industrial plant.
    modeltest::P_Kundenversion(90);
    EXPECT_EQ(f_AuswahlListe8014(), 38014);
}

} // namespace
