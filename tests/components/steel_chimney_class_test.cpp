#include "components/component_state.h"
#include "components/soot_fire_inputs.h"
#include "components/soot_fire_run.h"
#include "components/steel_chimney_class.h"

#include "russbrand_test.h"

using namespace ofenix;
using namespace komponententest;

namespace {

class Stahlschornstein : public KomponentenTest {
  protected:
    // Order data of a product with a weld proof, medium chemical load and 50 years.
    static void Auftrag() {
        TRuBE& r = EDaten->RuBE;
        r.TBQProdukt.Nr = 1001;
        r.TBQSchweissNachweisVorh.Wert = 2;
        r.TBQChemischeBelastung.Nr = 2;
        r.TBQEntwurfslebensdauer.Nr = 50;
        r.TBQBetriebstemperatur.Nr = -1;
        r.TBQMitRussbrandKlasse.Wert = 1;
    }

    // The margins of every layer face for a flue-gas temperature T; false when one is negative.
    static bool Zulaessig(double T) {
        P_TBQModellAufbauen(T, 293);
        EXPECT_TRUE(f_TBQModellRechnen());
        const TModell& m = TBQModellDaten;
        for (int k = 1; k <= m.Anzahl; ++k)
            if (m.TMax1[k] - m.T[k] < -1e-9 || m.TMax2[k] - m.T[k + 1] < -1e-9) return false;
        return true;
    }
};

TEST_F(Stahlschornstein, TemperaturKlassen) {
    const std::pair<double, const char*> faelle[] = {
        {1273, "T1000"}, {1272.9, "T900"}, {1173, "T900"},        {1172.9999999999, "T900"},
        {1023, "T750"},  {873, "T600"},    {673, "T400"},         {473, "T200"},
        {472, "T000"},   {200, "T000"},    {Undefiniert, "T???"},
    };
    for (const auto& [T, text] : faelle)
        EXPECT_EQ(P_TBQTemperaturKlasse(T), text) << T;
}

TEST_F(Stahlschornstein, ModellAusDenSchichtenNachPosition) {
    P_Wand({{421, 0.05, "Mineralwolle"}, {430, 0.03, "Steinwolle"}});
    EDaten->RuBE.LayerE[1].xTmax1.Wert = 900;
    // A count beyond the six layers of the record is limited to them.
    EDaten->RuBE.AnzLayerE.Nr = 8;
    P_TBQModellAufbauen(823, 293);
    const TModell& m = TBQModellDaten;
    EXPECT_EQ(m.Anzahl, 6);
    EXPECT_EQ(m.Mat[1], 421);
    EXPECT_EQ(m.Mat[3], -1); // rows without material take part
    EXPECT_EQ(m.TMax1[1], 900);
    EXPECT_EQ(m.TMax1[6], 353); // the outermost layer's faces are always limited
    EXPECT_EQ(m.TMax2[6], 353);
    EXPECT_EQ(m.A, 0.2);
    EXPECT_EQ(m.AlphaI, 17);

    EDaten->RuBE.AnzLayerE.Nr = 2;
    P_TBQModellAufbauen(823, 293);
    EXPECT_EQ(m.Anzahl, 2);
    EXPECT_EQ(m.TMax1[2], 353);
    EXPECT_EQ(m.TMax2[1], 1273);
    const double start[] = {823, 823, 646.3, 469.7, 293};
    for (int i = 0; i <= 4; ++i)
        EXPECT_DOUBLE_EQ(m.T[i], start[i]) << i;
}

TEST_F(Stahlschornstein, BeharrungszustandEinerDaemmschicht) {
    // 10 cm of mineral wool on a 20 cm flue, 100 degrees inside: worked by hand, the
    // conductivity settles at 0.047 in the second pass.
    P_Wand({{421, 0.1, "Mineralwolle"}});
    P_TBQModellAufbauen(373, 293);
    ASSERT_TRUE(f_TBQModellRechnen());
    const TModell& m = TBQModellDaten;
    EXPECT_DOUBLE_EQ(m.DhInnen, 0.2);
    EXPECT_DOUBLE_EQ(m.Lambda[1], 0.047);
    EXPECT_DOUBLE_EQ(m.T[1], 370.0);
    EXPECT_DOUBLE_EQ(m.T[2], 294.1);
    EXPECT_DOUBLE_EQ(m.T[3], 293);

    // No diameter, no model.
    EDaten->RuBE.DurchmesserE.Wert = 0;
    P_TBQModellAufbauen(373, 293);
    EXPECT_FALSE(f_TBQModellRechnen());
}

TEST_F(Stahlschornstein, KlassifizierungsTemperaturUndBezeichnung) {
    // A thick insulation with a limit of 400 degrees at its inner face, under a thin outer
    // layer that keeps its 80 degrees.
    P_Wand({{421, 0.1, "Mineralwolle"}, {421, 0.001, "Mineralwolle"}});
    EDaten->RuBE.LayerE[1].xTmax1.Wert = 673;
    Auftrag();
    P_TBQKlassifizierung();

    const double T = TBQTemperatur;
    ASSERT_FALSE(f_Undefiniert(T));
    EXPECT_TRUE(Zulaessig(T - 0.15)) << T;
    EXPECT_FALSE(Zulaessig(T + 0.15)) << T;
    EXPECT_EQ(TBQKlassenText, P_TBQTemperaturKlasse(T));
    EXPECT_EQ(TBQTemperaturText, f_ZahlText(f_Gerundet(0, T - 273)) + " \xB0"
                                                                      "C");
    EXPECT_EQ(TBQDruckText, "H1");
    EXPECT_EQ(TBQKondensatText, "D");
    EXPECT_EQ(TBQChemieText, "M50");
    EXPECT_EQ(TBQWerkstoffText, "Mineralwolle");
    EXPECT_EQ(TBQRussbrandText, "");
    // Without the soot-fire class the designation ends with a blank after the material.
    EXPECT_EQ(TBQBezeichnung, "DIN EN 13084-7 - " + TBQKlassenText + " H1 D M50 Mineralwolle ");

    // Complete, so it stays until an input changes.
    EXPECT_EQ(RubErgebnis[3], 1);
    EDaten->RuBE.TBQChemischeBelastung.Nr = 4;
    P_TBQKlassifizierung();
    EXPECT_EQ(TBQChemieText, "M50");
    P_RussbrandErgebnisVerwerfen();
    P_TBQKlassifizierung();
    EXPECT_EQ(TBQChemieText, "V50");
}

TEST_F(Stahlschornstein, SucheEndetAnDenGrenzenDesBereichs) {
    // One layer: its inner face is limited to 80 degrees, already passed at 100 degrees.
    P_Wand({{421, 0.05, "Mineralwolle"}});
    Auftrag();
    P_TBQKlassifizierung();
    EXPECT_GE(TBQTemperatur, 373);
    EXPECT_LT(TBQTemperatur, 373.2);
    EXPECT_EQ(TBQKlassenText, "T000");

    // A declared operating temperature of 300 degrees raises it.
    P_RussbrandErgebnisVerwerfen();
    EDaten->RuBE.TBQBetriebstemperatur.Nr = 300;
    P_TBQKlassifizierung();
    EXPECT_EQ(TBQTemperatur, 573);
    EXPECT_EQ(TBQKlassenText, "T200");
    EXPECT_EQ(TBQTemperaturText, "300 \xB0"
                                 "C");

    // Thick insulation under a thin cool skin: no face ever objects.
    P_RussbrandErgebnisVerwerfen();
    P_Wand({{421, 0.3, "Mineralwolle"}, {421, 0.001, "Mineralwolle"}});
    Auftrag();
    P_TBQKlassifizierung();
    EXPECT_GT(TBQTemperatur, 1272.8);
    EXPECT_LE(TBQTemperatur, 1273);
    EXPECT_EQ(TBQKlassenText, "T900"); // just below 1273 K
}

TEST_F(Stahlschornstein, DruckklasseNachSchweissnachweisUndProdukt) {
    P_Wand({{421, 0.05, "Mineralwolle"}});
    struct Fall {
        int schweiss, produkt;
        const char* text;
    };
    const Fall faelle[] = {{2, 1001, "H1"}, {2, 7, "H0"}, {1, 1001, "P1"}, {1, 7, "??"}};
    for (const Fall& f : faelle) {
        Auftrag();
        EDaten->RuBE.TBQSchweissNachweisVorh.Wert = f.schweiss;
        EDaten->RuBE.TBQProdukt.Nr = f.produkt;
        P_RussbrandErgebnisVerwerfen();
        P_TBQKlassifizierung();
        EXPECT_EQ(TBQDruckText, f.text) << f.schweiss << "/" << f.produkt;
    }
    // A designation with "??" is worked out again at every call.
    EXPECT_EQ(RubErgebnis[3], 0);
    EDaten->RuBE.TBQEntwurfslebensdauer.Nr = -1;
    P_TBQKlassifizierung();
    EXPECT_EQ(TBQChemieText, "M-");
}

TEST_F(Stahlschornstein, UnbrauchbareSchichtenMitRussbrandklasse) {
    // Stainless 1.4571 inside, an air gap outside: the soot-fire layers are unusable.
    P_Wand({Stahl, {510, 0.02, "Luft"}});
    Auftrag();
    EDaten->RuBE.TBQMitRussbrandKlasse.Wert = 2;
    EDaten->RuBE.TBQSchweissNachweisVorh.Wert = 1;
    EDaten->RuBE.TBQChemischeBelastung.Nr = 9;
    P_TBQKlassifizierung();
    EXPECT_TRUE(f_Undefiniert(TBQTemperatur));
    EXPECT_EQ(TBQTemperaturText, "??? \xB0"
                                 "C");
    EXPECT_EQ(TBQKlassenText, "T???");
    EXPECT_EQ(TBQKondensatText, "W");
    EXPECT_EQ(TBQRussbrandText, "?");
    EXPECT_EQ(TBQRussbrandTemperaturText, "??? \xB0"
                                          "C");
    EXPECT_EQ(TBQBezeichnung, "DIN EN 13084-7 - T??? P1 W L50 1.4571 ?");
    EXPECT_EQ(RubErgebnis[3], 0);

    EDaten->RuBE.LayerE[1].Mat.Text = "14";
    P_TBQKlassifizierung();
    EXPECT_EQ(TBQWerkstoffText, "?.????");
}

TEST_F(Stahlschornstein, MitRussbrandklasseAusDerNormpruefung) {
    P_Wand({{421, 0.05, "Mineralwolle"}, {421, 0.002, "Mineralwolle"}});
    Auftrag();
    EDaten->RuBE.TBQMitRussbrandKlasse.Wert = 2;
    RubErgebnis[1] = 1;
    P_TBQKlassifizierung();

    ASSERT_GE(RubKnotenAnzahl, 1);
    const double aussen = RubKnoten[static_cast<std::size_t>(RubKnotenAnzahl)].TMax;
    EXPECT_EQ(TBQRussbrandText, aussen > 353 ? "O" : "G");
    EXPECT_EQ(TBQRussbrandTemperaturText, f_ZahlText(f_Gerundet(0, aussen - 273)) + " \xB0"
                                                                                    "C");
    EXPECT_EQ(TBQBezeichnung,
              "DIN EN 13084-7 - " + TBQKlassenText + " H1 D M50 Mineralwolle " + TBQRussbrandText);
    // The user's own run is calculated again after the standard run; the complete
    // designation is kept.
    EXPECT_NE(RubErgebnis[1], 0);
    EXPECT_EQ(RubErgebnis[3], 1);
}

TEST_F(Stahlschornstein, KlassifizierungBehaeltDasEigeneRussbrandErgebnis) {
    P_Wand({Stahl, {421, 0.1, "Mineralwolle"}, Stahl});
    Auftrag();
    TRuBE& r = EDaten->RuBE;
    r.TBQMitRussbrandKlasse.Wert = 2;
    // The user's soot fire is milder than the standard one, so the two runs differ.
    r.RubTempE.Wert = 1073;
    const int eigen = f_RussbrandStart(1);
    ASSERT_NE(eigen, 0);
    ASSERT_GE(RubKnotenAnzahl, 1);
    const double aussen = RubKnoten[static_cast<std::size_t>(RubKnotenAnzahl)].TMax;
    const std::string tabelle = RubErgebnisTabellen[0].Text();

    P_TBQKlassifizierung();
    EXPECT_EQ(RubErgebnis[3], 1);
    // What the result pages and the printout read is still the user's run.
    EXPECT_EQ(RubErgebnis[1], eigen);
    ASSERT_GE(RubKnotenAnzahl, 1);
    EXPECT_DOUBLE_EQ(RubKnoten[static_cast<std::size_t>(RubKnotenAnzahl)].TMax, aussen);
    EXPECT_EQ(RubErgebnisTabellen[0].Text(), tabelle);
    EXPECT_NE(TBQRussbrandTemperaturText, f_ZahlText(f_Gerundet(0, aussen - 273)) + " \xB0"
                                                                                     "C");
}

TEST_F(Stahlschornstein, KlasseEinerDoppelwandMitLuftspalt) {
    // Worked by hand: the air gap takes its conductivity from its own resistance, the casing
    // steel (code above 9999) the constant 58, and each change of material adds its contact
    // resistance referred to the inner surface.
    P_DoppelwandMitLuftspalt(0.062);
    P_TBQModellAufbauen(823, 293);
    ASSERT_TRUE(f_TBQModellRechnen());
    const TModell& m = TBQModellDaten;
    const double temperaturen[] = {823, 772.3, 771.5, 395.4, 312.5, 312.5, 293};
    for (int i = 0; i <= 6; ++i)
        EXPECT_NEAR(m.T[i], temperaturen[i], 1e-9) << i;
    const double lambda[] = {58, 0.133, 0.415, 58};
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(m.Lambda[i], lambda[i - 1], 1e-9) << i;

    // The liner's 873 K stops the search.
    Auftrag();
    P_TBQKlassifizierung();
    EXPECT_NEAR(TBQTemperatur, 944.4264, 1e-3);
    EXPECT_EQ(TBQKlassenText, "T600");
}

TEST_F(Stahlschornstein, BetriebstemperaturAmKlassenrand) {
    // Four millimetres of stainless steel: the casing's 353 K allows only 441.25 K of flue gas
    // (worked by hand), so the declared operating temperature decides, exactly at the limits.
    const std::pair<int, const char*> faelle[] = {{-1, "T000"}, {400, "T400"}, {600, "T600"}};
    for (const auto& [betrieb, klasse] : faelle) {
        P_KatalogWand({{14571, 0.001, 8000, 7800, 15, 27, 500, 650, 873},
                       {14571, 0.001, 8000, 7800, 15, 27, 500, 650, 873},
                       {14571, 0.001, 8000, 7800, 15, 27, 500, 650, 873},
                       {14571, 0.001, 8000, 7800, 15, 27, 500, 650, 873}});
        Auftrag();
        EDaten->RuBE.TBQBetriebstemperatur.Nr = betrieb;
        P_RussbrandErgebnisVerwerfen();
        P_TBQKlassifizierung();
        EXPECT_NEAR(TBQTemperatur, betrieb < 0 ? 441.2526 : betrieb + 273, 1e-3) << betrieb;
        EXPECT_EQ(TBQKlassenText, klasse) << betrieb;
    }
}

} // namespace
