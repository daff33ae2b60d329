/*
 * Checks how the codes chosen for a chimney section turn into the class letters and the
 * designation text of the product standards. The tests climb from single class letters through the
 * prefix and value of one part to the whole designation, which joins such parts in the order each
 * standard needs. The fixture first marks the choices as not made and replaces the text lookup by
 * a small stub, so that a test sees just the parts it sets itself. Some classes are cut from the
 * front of the looked-up text, so the wording of the stub is part of the test data.
 */
#include "components/designations.h"

#include "komponenten_test.h"
#include "model/model_services.h"

#include <functional>

using namespace ofenix;
using namespace komponententest;

namespace {

class Bezeichnung : public KomponentenTest {
  protected:
    // The base setup runs first so that its own preparation cannot overwrite the stub and the
    // codes set here.
    void SetUp() override {
        KomponentenTest::SetUp();
        // The lines of lists 8130 and 8152 begin with the class letters.
        ModelServices().AuswahlText = [](const TAuswahl& wert,
                                         std::span<const std::int32_t> listen) -> std::string {
            if (listen[0] == 8130) {
                switch (wert.Nr) {
                case 10:
                    return "N1 - Unterdruck";
                case 11:
                    return "N2 - Unterdruck, erhoehte Leckrate";
                case 20:
                    return "P1 - Ueberdruck";
                default:
                    return "";
                }
            }
            if (listen[0] == 8152) return wert.Nr == 1 ? "D - trocken" : wert.Nr == 2 ? "W - feucht" : "";
            return "";
        };
        // Not chosen must be -1 and not 0, because 0 can be a real code: an XV of 0 yields the
        // letter m.
        for (TAuswahl* a : {&M().NPH, &M().FU, &M().Korr, &M().RussB, &M().XC, &M().XL, &M().XV, &M().XLMat,
                            &M().XLDicke, &M().XOrt, &M().XBrand, &M().XAussen, &M().XXL})
            a->Nr = -1;
    }

    // Chimney section 1.
    static TAKManE& M() { return EDaten->AKManE[1]; }

    // The section of the example: 673 K, N1, dry, corrosion 3, soot-fire resistant 50 mm
    // from combustible material, 90 minutes of fire resistance.
    static void Beispiel() {
        TAKManE& m = M();
        m.Tmax.Wert = 673;
        m.NPH.Nr = 10;
        m.FU.Nr = 1;
        m.Korr.Nr = 3;
        m.RussB.Nr = 2;
        m.XC.Nr = 50;
        // The fire-resistance part needs the text as well as the code. With an empty text it
        // disappears from the designation.
        m.XL.Nr = 1090;
        m.XL.Text = "90 min";
    }

    // The bar keeps prefix and value apart, so a part with a letter but no value, such as "D|",
    // differs from an absent part, "|".
    static std::string Teil(int s, int teil) {
        std::string p, w;
        P_BezeichnungTeil(1, s, teil, p, w);
        return p + "|" + w;
    }
};

TEST_F(Bezeichnung, KlassenBuchstaben) {
    struct Fall {
        std::function<std::string(int)> f;
        int code;
        const char* text;
    };
    // The stub has no line for codes 21 and 30 to 32, so their letters must come from the function
    // itself. An unset code falls back to N1 for pressure and D for condensate, while unknown
    // codes of the other classes give an empty text.
    const Fall faelle[] = {
        {f_DruckKlasse, 10, "N1"},
        {f_DruckKlasse, 11, "N2"},
        {f_DruckKlasse, 20, "P1"},
        {f_DruckKlasse, 21, "P2"},
        {f_DruckKlasse, 30, "H1"},
        {f_DruckKlasse, 31, "H2"},
        {f_DruckKlasse, 32, "H0"},
        {f_DruckKlasse, -1, "N1"},
        {f_KondensatKlasse, 2, "W"},
        {f_KondensatKlasse, 1, "D"},
        {f_KondensatKlasse, -1, "D"},
        {f_KorrosionsKlasse, 1, "1"},
        {f_KorrosionsKlasse, 3, "3"},
        {f_KorrosionsKlasse, 12, "2"},
        {f_RussbrandKlasse, 2, "G"},
        {f_RussbrandKlasse, 3, "G"},
        {f_RussbrandKlasse, 1, "O"},
        {f_EinbauLage, 1, "I"},
        {f_EinbauLage, 2, "E"},
        {f_EinbauLage, 3, "B"},
        {f_EinbauLage, 4, ""},
        {f_BrandverhaltensKlasse, 11, "A1"},
        {f_BrandverhaltensKlasse, 12, "A2"},
        {f_BrandverhaltensKlasse, 20, "B"},
        {f_BrandverhaltensKlasse, 60, "F"},
        {f_BrandverhaltensKlasse, 70, ""},
        {f_LKlasse, 10, "L0"},
        {f_LKlasse, 20, "L"},
        {f_LKlasse, 30, "L1"},
        {f_LKlasse, 0, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.f(f.code), f.text) << f.code;
}

TEST_F(Bezeichnung, StufenDerMetallKorrosion) {
    struct Fall {
        int k, f, unten, oben;
    };
    // Each pair gives the lowest and highest step allowed, and -1 means there is none. For
    // corrosion 1 the second argument 2 lowers the upper step from 3 to 2. For corrosion 3 it
    // leaves no step at all.
    const Fall faelle[] = {
        {1, 1, 1, 3}, {1, 2, 1, 2}, {2, 1, 2, 3}, {2, 2, 2, 2}, {3, 1, 2, 3}, {3, 2, -1, -1}, {0, 1, -1, -1},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f_UntereStufeAusKorrosion(f.k, f.f), f.unten) << f.k << "/" << f.f;
        EXPECT_EQ(f_ObereStufeAusKorrosion(f.k, f.f), f.oben) << f.k << "/" << f.f;
    }
}

TEST_F(Bezeichnung, TeileDesBeispiels) {
    Beispiel();
    // The temperature is stored in kelvin and written in degrees Celsius: 673 - 273 = 400. It is
    // padded to three digits, so 353 K becomes 080.
    EXPECT_EQ(Teil(1, 1), "T|400");
    EXPECT_EQ(Teil(1, 2), "N|1");
    EXPECT_EQ(Teil(1, 5), "D|");
    EXPECT_EQ(Teil(1, 6), "K|3");
    EXPECT_EQ(Teil(1, 4), "G|50");
    EXPECT_EQ(Teil(1, 8), "EI|90");
    // Under DIN V 18160-1 the fire resistance reads L.
    EXPECT_EQ(Teil(2, 8), "L|90");

    M().Tmax.Wert = 353;
    EXPECT_EQ(Teil(1, 1), "T|080");
    // An undefined temperature keeps its part, with a question mark in the value, so the gap stays
    // visible in the text.
    M().Tmax.Wert = Undefiniert;
    EXPECT_EQ(Teil(1, 1), "T|00?");

    // Parts whose class is not chosen give nothing.
    M().FU.Nr = -1;
    M().Korr.Nr = -1;
    M().XL.Text.clear();
    EXPECT_EQ(Teil(1, 5), "|");
    EXPECT_EQ(Teil(1, 6), "|");
    EXPECT_EQ(Teil(1, 8), "|");
    M().NPH.Nr = 99; // a text shorter than two characters
    EXPECT_EQ(Teil(1, 2), "|");
    // The letter comes from the soot-fire choice and the number from the distance. Without a
    // distance the letter G therefore stays.
    M().XC.Nr = -1;
    EXPECT_EQ(Teil(1, 4), "G|");
}

TEST_F(Bezeichnung, TeileDerMetallUndKunststoffNormen) {
    M().XV.Nr = 2;
    EXPECT_EQ(Teil(10, 11), "V|2");
    for (int xv : {0, 4}) {
        M().XV.Nr = xv;
        EXPECT_EQ(Teil(10, 11), "V|m") << xv;
    }
    // The value joins the material in two digits and the thickness in three: 5 and 10 give 05 and
    // 010. Without the padding the two numbers could not be told apart.
    M().XLMat.Nr = 5;
    M().XLDicke.Nr = 10;
    EXPECT_EQ(Teil(10, 12), "L|05010");
    M().XOrt.Nr = 2;
    M().XBrand.Nr = 12;
    M().XAussen.Nr = 30;
    EXPECT_EQ(Teil(12, 13), "E|");
    EXPECT_EQ(Teil(12, 14), "A2|");
    EXPECT_EQ(Teil(12, 15), "L1|");
    M().RussB.Nr = 1;
    EXPECT_EQ(Teil(12, 3), "O|");
}

TEST_F(Bezeichnung, ProduktnormenUndIhreTeile) {
    // The word D3G is built from condensate class, corrosion class and soot-fire class. Each
    // change below alters this word, and with it the standard name in front.
    Beispiel();
    // EN 13063 writes no fire resistance, and its code word D3G names part 1.
    EXPECT_EQ(P_ProduktBezeichnung(1, 11), "EN 13063-1 - T400 N1 D 3 G50");

    // W3G drops the standard name; W2O names part 3 with combustion air from the flue system.
    M().FU.Nr = 2;
    EXPECT_EQ(P_ProduktBezeichnung(1, 11), "T400 N1 W 3 G50");
    M().Korr.Nr = 2;
    M().RussB.Nr = 1;
    M().XC.Nr = 1000; // code 1000 stands for 0 mm
    // With the same word W2O the air supply alone decides: 2 gives part 3, 1 gives part 2.
    EDaten->KonzepE.Luftversorgung.Nr = 2;
    EXPECT_EQ(P_ProduktBezeichnung(1, 11), "EN 13063-3 - T400 N1 W 2 O00");
    EDaten->KonzepE.Luftversorgung.Nr = 1;
    EXPECT_EQ(P_ProduktBezeichnung(1, 11), "EN 13063-2 - T400 N1 W 2 O00");

    // EN 14471 without part suffix.
    M().Tmax.Wert = 393;
    M().NPH.Nr = 20;
    M().XOrt.Nr = 1;
    M().XBrand.Nr = 12;
    M().XAussen.Nr = 30;
    // The soot-fire class appears twice: as a part of its own after the pressure class, and again
    // as the letter in front of the distance, O00.
    EXPECT_EQ(P_ProduktBezeichnung(1, 12), "EN 14471 - T120 P1 O W 2 O00 I A2 L1");

    // Classification code 99 suppresses the standard name.
    M().Klassifiz.Nr = 99;
    EXPECT_EQ(P_ProduktBezeichnung(1, 12), "T120 P1 O W 2 O00 I A2 L1");
}

TEST_F(Bezeichnung, OhneKlassenTabelleUndUnbekannteNormen) {
    // The example has corrosion, soot-fire and fire-resistance classes set, so their absence from
    // the text comes from the missing class table and not from missing choices.
    Beispiel();
    // No class table for chimney sections: temperature, pressure and condensate only.
    EXPECT_EQ(f_KlassenTabelleNr(1), -3);
    EXPECT_EQ(f_ProduktBezeichnung(1), "T400 N1 D");
    EXPECT_TRUE(f_KlasseErlaubt(1, 5));
    EXPECT_FALSE(f_KlasseErlaubt(1, 4));
    // Neither -1 nor 7 leads to a designation here, and the result is an empty text rather than a
    // partial one.
    EXPECT_EQ(P_ProduktBezeichnung(1, -1), "");
    EXPECT_EQ(P_ProduktBezeichnung(1, 7), "");
}

TEST_F(Bezeichnung, BezeichnungNurFuerSchornsteineMitKlassenTabelleUnterAnlagenNorm) {
    EXPECT_FALSE(f_HatKlassenTabelle(1));
    // A class table is necessary but not enough. Section 1 gets a designation once the two plant
    // settings below are made as well.
    AktComData0.AlterSystemKlass[2].Nr = 1;
    EXPECT_TRUE(f_HatKlassenTabelle(1));
    EXPECT_FALSE(f_HatKlassenTabelle(34));
    EXPECT_FALSE(f_BezeichnungMoeglich(1));

    EDaten->KonzepE.HausIndustrie.Nr = 1;
    AktComData2.UseAnlagenNorm[1].Wert = 2;
    EXPECT_TRUE(f_BezeichnungMoeglich(1));
    AktComData0.AlterSystemKlass[1].Nr = 1;
    EXPECT_FALSE(f_BezeichnungMoeglich(34)); // a connecting piece

    // Where no designation applies, the section's messages stay as they are.
    AbsBezeichnungMeldung[34].Nr = 30210;
    EXPECT_EQ(f_ProduktBezeichnungNachModus(34), "");
    EXPECT_EQ(AbsBezeichnungMeldung[34].Nr, 30210);
}

TEST_F(Bezeichnung, WaermewiderstandAlsKlasse) {
    EXPECT_EQ(f_WaermewiderstandText(1, 0.12), "R12");
    EXPECT_EQ(f_WaermewiderstandText(1, 0.05), "R05");
    EXPECT_EQ(f_WaermewiderstandText(1, 0.0), "R00");
    EXPECT_EQ(f_WaermewiderstandText(1, -0.3), "R00");
    EXPECT_EQ(f_WaermewiderstandText(1, 1.5), "R150");
    EXPECT_EQ(f_WaermewiderstandText(1, Undefiniert), "?");
}

} // namespace
