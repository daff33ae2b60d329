// The check after a calculation: diameters of silencer and chimney fan, narrowing and small
// diameters along the flow paths, temperature and pressure classes against the results,
// corrosion, mixed fan and natural draught, and the non-return device.
#include "calc/post_check.h"

#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/flow_network.h"
#include "common/program_state.h"
#include "common/undefined.h"
#include "common/text_assembly.h"
#include "components/calculation_variants.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "platform/rtl/strings.h"
#include "tests/calc/run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ofenix;
using namespace calctest;

namespace {

class Nachpruefung : public Lauf {
  protected:
    // The message numbers posted, in order (the line keeps the number of its explanation).
    static std::vector<int> Meldungen() {
        std::vector<int> nr;
        for (int i = 0; i < PruefMeldungen.Count(); ++i)
            nr.push_back(std::stoi(Feld(i, 17)) - 1);
        return nr;
    }
    static std::string Feld(int zeile, int feld) {
        std::string rest = PruefMeldungen.Strings(zeile);
        for (int f = 0; f < feld; ++f)
            rest.erase(0, rest.find(';') + 1);
        return rest.substr(0, rest.find(';'));
    }
    static std::vector<std::int64_t> Hinweise(int slot) {
        std::vector<std::int64_t> nr;
        for (int i = 1; i <= Bemerkungen[slot].Anzahl; ++i)
            nr.push_back(Bemerkungen[slot].MeldungNr[i]);
        return nr;
    }
    // The project of n boilers calculated; its sections judged by no class.
    static void KeineKlassen() {
        for (int abs : {1, 34, 35, 36}) {
            EDaten->AKManE[abs].Tmax.Wert = 673;
            EDaten->AKManE[abs].NPH.Nr = 30;
            EDaten->AKManE[abs].Korr.Nr = 0;
        }
    }
    void Gerechnet() {
        P_Kesselanlage(1);
        KeineKlassen();
        ASSERT_TRUE(f_EinzelSystemeRechnen());
    }
};

TEST_F(Nachpruefung, OhnePruefenNurDieZahlDerEingabepruefung) {
    P_Kesselanlage(1);
    EDaten->AKManE[1].QS[1].QX.Wert = 0.1; // narrower than the boiler's outlet
    for (bool automatik : {false, true}) {
        AutomatikLaeuft = automatik;
        PruefWarnungZahl = 3;
        PruefWarnungenDa = false;
        EXPECT_EQ(f_ErgebnisPruefen(automatik), 3); // Pruefen false, or the automatic mode
        EXPECT_TRUE(PruefWarnungenDa);
        EXPECT_EQ(PruefMeldungen.Count(), 0);
    }
    AutomatikLaeuft = false;
    PruefWarnungZahl = 0;
    EXPECT_EQ(f_ErgebnisPruefen(false), 0);
    EXPECT_FALSE(PruefWarnungenDa);
}

TEST_F(Nachpruefung, TemperaturklasseGegenDieEintrittstemperatur) {
    Gerechnet();
    const int s = Abschnitttabelle[1].Segment[1];
    const double T = f_Gerundet(1, Block(0).Seg[s].TE[0]);
    ASSERT_GT(T, 340);
    struct {
        double Tmax;
        bool Warnung;
    } faelle[] = {
        {T - 0.1, true}, {T, false},
        {T + 20, false}, {400, false}, // classes of 400 K and above are not judged
        {T - 100, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Tmax);
        PruefMeldungen.Clear();
        PruefWarnungZahl = 0;
        EDaten->AKManE[1].Tmax.Wert = f.Tmax;
        EXPECT_EQ(f_ErgebnisPruefen(true), f.Warnung ? 1 : 0);
        if (!f.Warnung) {
            EXPECT_TRUE(Meldungen().empty());
            continue;
        }
        EXPECT_EQ(Meldungen(), std::vector<int>{50862});
        EXPECT_EQ(Feld(0, 10), "100"); // page
        EXPECT_EQ(Feld(0, 11), "1");   // chimney section 1
        EXPECT_TRUE(PruefWarnungenDa);
    }
    // The connecting pieces by their own message, on their own page: the two boilers' own
    // pieces share one record, judged at nominal load.
    P_Kesselanlage(2);
    KeineKlassen();
    ASSERT_TRUE(f_MehrfachSystemeRechnen());
    PruefMeldungen.Clear();
    EDaten->AKManE[f_VManSatz(1)].Tmax.Wert = 353;
    f_ErgebnisPruefen(true);
    ASSERT_EQ(Meldungen(), (std::vector<int>{50860, 50860}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Feld(i, 10), "84");
        EXPECT_EQ(Feld(i, 11), std::to_string(i + 1));
    }
}

TEST_F(Nachpruefung, BeurteiltDieNennlastDerErstenErgebnisart) {
    // With a secondary-air device the first kind is 1, the device at nominal load
    // (variant 2); variant 1 is the smallest output without the device.
    P_Kesselanlage(1);
    EDaten->KonzepE.NLVVorh.Wert = 2;
    EDaten->WerzE[1].QNminAngegeben.Wert = 2;
    AktComData3.BerAuchMinLast.Wert = 2;
    EDaten->AKManE[1].Tmax.Wert = 353;
    EDaten->AKManE[34].Tmax.Wert = 673;
    ASSERT_EQ(f_ErsteErgebnisArt(), 1);
    P_StroemungswegeAufbauen();
    P_AbschnittTabelleAufbauen();
    P_RechenNetzAufbauen();
    const int s = Abschnitttabelle[1].Segment[1];
    BDaten->Block[2].Seg[s].TE[0] = 420;
    BDaten->Block[1].Seg[s].TE[0] = 330;
    f_ErgebnisPruefen(true);
    EXPECT_EQ(Meldungen(), std::vector<int>{50862});
}

TEST_F(Nachpruefung, DruckklasseGegenDenUeberdruck) {
    Gerechnet();
    TBSystem& b = BDaten->Block[0];
    // The boiler may push 50 Pa; chimney section 1 has 30 Pa positive pressure.
    b.Werz[1].Zugbedarf[2] = -50;
    b.ErgUnterdruckRaum[1] = -30;
    b.ErgUnterdruckRaum[34] = 10;
    struct {
        int NPH;
        double Unterdruck;
        bool Warnung;
        bool MitWert;
    } faelle[] = {
        {10, -30, true, true},   // class N: no positive pressure
        {20, -30, false, false}, // 200 Pa
        {10, -80, true, false},  // more than the boiler can push: limited, no value shown
        {10, 5, false, false},   // negative pressure
        // No pressure reached at the section (the variant found no balance): nothing to hold
        // the class against, so no "positive pressure (? Pa)" warning on a P class.
        {20, Undefiniert, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.NPH << " / " << f.Unterdruck);
        PruefMeldungen.Clear();
        EDaten->AKManE[1].NPH.Nr = f.NPH;
        b.ErgUnterdruckRaum[1] = f.Unterdruck;
        f_ErgebnisPruefen(true);
        EXPECT_EQ(Meldungen(), f.Warnung ? std::vector<int>{50872} : std::vector<int>{});
        if (f.Warnung) {
            EXPECT_EQ(Feld(0, 15).find("30") != std::string::npos, f.MitWert) << Feld(0, 15);
        }
    }
    // A boiler that needs draught: no pressure class is judged.
    PruefMeldungen.Clear();
    b.Werz[1].Zugbedarf[2] = 5;
    b.ErgUnterdruckRaum[1] = -30;
    f_ErgebnisPruefen(true);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(Nachpruefung, VerengungUndKleineDurchmesser) {
    struct {
        const char* Fall;
        int Kategorie, Brennstoff;
        double Verb, Scho;
        std::vector<int> Soll;
    } faelle[] = {
        {"gas, chimney narrower", 40, 20, 0.13, 0.12, {50894}},
        {"gas, connecting piece narrower", 40, 20, 0.12, 0.18, {50894}},
        {"gas, wide enough", 40, 20, 0.13, 0.18, {}},
        // Solid fuel: its own message, and the one without positive pressure as no
        // other appliance narrows; below 130 mm without pellets also the small diameter.
        {"wood, chimney narrower", 50, 80, 0.13, 0.12, {50880, 50890, 50940}},
        {"pellets, chimney narrower", 50, 85, 0.13, 0.12, {50880, 50940}},
        {"wood, chimney 140 mm on a 150 mm outlet", 50, 80, 0.15, 0.14, {50880, 50940}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Fall);
        Programmstart();
        P_Kesselanlage(1);
        TWerzE& k = EDaten->WerzE[1];
        k.Kategorie.Nr = f.Kategorie;
        k.Brennstoff.Nr = f.Brennstoff;
        k.QS[1].QX.Wert = k.QS[1].QY.Wert = std::max(f.Verb, 0.13);
        EDaten->AKManE[34].QS[1].QX.Wert = EDaten->AKManE[34].QS[1].QY.Wert = f.Verb;
        EDaten->AKManE[1].QS[1].QX.Wert = EDaten->AKManE[1].QS[1].QY.Wert = f.Scho;
        for (int abs : {1, 34}) {
            EDaten->AKManE[abs].Tmax.Wert = 673;
            EDaten->AKManE[abs].NPH.Nr = 30;
        }
        f_ErgebnisPruefen(true);
        EXPECT_EQ(Meldungen(), f.Soll);
        for (int i = 0; i < PruefMeldungen.Count(); ++i) {
            EXPECT_EQ(Feld(i, 11), "1");                     // the first appliance
            EXPECT_EQ(Feld(i, 15), f_NummernListeText("1")); // the list of appliances
            EXPECT_EQ(Feld(i, 10), Meldungen()[i] == 50890 ? "58" : "65");
        }
    }
}

TEST_F(Nachpruefung, MehrereFeuerstaettenMitVerengung) {
    P_Kesselanlage(2);
    TWerzE& k = EDaten->WerzE[1];
    k.Kategorie.Nr = 50;
    k.Brennstoff.Nr = 80;
    k.QS[1].QX.Wert = k.QS[1].QY.Wert = 0.2;
    for (int abs : {1, 34}) {
        EDaten->AKManE[abs].Tmax.Wert = 673;
        EDaten->AKManE[abs].NPH.Nr = 30;
    }
    f_ErgebnisPruefen(true);
    ASSERT_EQ(Meldungen(), (std::vector<int>{50882, 50942}));
    EXPECT_EQ(Feld(0, 15), f_NummernListeText("12"));
    EXPECT_EQ(Feld(0, 11), "1");
}

TEST_F(Nachpruefung, VentilatorDurchmesser) {
    P_Kesselanlage(1);
    P_SchornsteinEingeben(0.18, 0.25, 9);
    KeineKlassen();
    ASSERT_TRUE(f_EinzelSystemeRechnen());
    TKonzepE& k = EDaten->KonzepE;
    k.SKVVorh.Wert = 2;
    k.SKV.Hersteller.Nr = 1;
    k.SKV.Typ.Nr = 1;
    k.SKV.DCheck.Wert = 2;
    ASSERT_NEAR(Block(0).Geo[1].Dh, 0.18, 1e-9);
    struct {
        double D;
        bool Warnung;
    } faelle[] = {{0.2, true}, {0.19, false}, {0.16, true}, {0.17, false}, {0, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.D);
        PruefMeldungen.Clear();
        k.SKV.D.Wert = f.D;
        f_ErgebnisPruefen(true);
        EXPECT_EQ(Meldungen(), f.Warnung ? std::vector<int>{50212} : std::vector<int>{});
    }
    // Without the check switch no fan diameter is judged.
    PruefMeldungen.Clear();
    k.SKV.D.Wert = 0.2;
    k.SKV.DCheck.Wert = 1;
    f_ErgebnisPruefen(true);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(Nachpruefung, KorrosionBeiFestenBrennstoffen) {
    struct {
        const char* Fall;
        int Brennstoff;
        bool Produkt;
        std::int64_t Hinweis;
    } faelle[] = {
        {"wood", 80, false, 92492},
        {"pellets without product", 85, false, 92492},
        {"pellets on a product fit for pellets", 85, true, 92493},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Fall);
        Programmstart();
        P_Kesselanlage(1);
        EDaten->WerzE[1].Kategorie.Nr = 50;
        EDaten->WerzE[1].Brennstoff.Nr = f.Brennstoff;
        TAKManE& m = EDaten->AKManE[1];
        m.Korr.Nr = 1; // class 1 against a fuel of group 3
        m.FU.Nr = 2;   // wet operation
        m.Tmax.Wert = 673;
        m.NPH.Nr = 30;
        EDaten->AKManE[34].Tmax.Wert = 673;
        EDaten->AKManE[34].NPH.Nr = 30;
        if (f.Produkt) {
            m.Hersteller.Nr = 1;
            m.Typ.Nr = 1;
            m.FUPellets.Nr = 2;
        }
        f_ErgebnisPruefen(true);
        EXPECT_EQ(Hinweise(0), std::vector<std::int64_t>{f.Hinweis});
        for (int nr : Meldungen())
            EXPECT_TRUE(nr != 50864 && nr != 50866) << nr;
    }
}

TEST_F(Nachpruefung, GeblaeseUndNaturzugGemischt) {
    P_Kesselanlage(2);
    EDaten->E2B.WerzEN = 2;
    EDaten->E2B.WerzES[1].Text = "1";
    EDaten->E2B.WerzES[2].Text = "2";
    EDaten->WerzE[2] = EDaten->WerzE[1];
    EDaten->WerzE[1].Kategorie.Nr = 10; // with fan
    AktComData2.NormMFB[1].Nr = 112;
    for (int abs : {1, 34}) {
        EDaten->AKManE[abs].Tmax.Wert = 673;
        EDaten->AKManE[abs].NPH.Nr = 30;
    }
    f_ErgebnisPruefen(true);
    EXPECT_EQ(Meldungen(), std::vector<int>{50886});
    EXPECT_EQ(Feld(0, 10), "58");
    EXPECT_EQ(Feld(0, 11), "1");
    EXPECT_EQ(Hinweise(0), std::vector<std::int64_t>{50887});
}

TEST_F(Nachpruefung, RueckstromsicherungAusserhalbDerFeuerstaette) {
    P_Kesselanlage(1);
    EDaten->WerzE[1].Kategorie.Nr = 10;
    EDaten->RSSE[1].Vorh.Wert = 2;
    EDaten->RSSE[1].ImWErz.Wert = 1;
    f_ErgebnisPruefen(true);
    for (int slot = 0; slot <= 40; ++slot)
        EXPECT_EQ(Hinweise(slot), std::vector<std::int64_t>{9000000001}) << slot;
    P_BemerkungenLoeschen();
    EDaten->RSSE[1].ImWErz.Wert = 2; // built into the appliance
    f_ErgebnisPruefen(true);
    EXPECT_FALSE(f_BemerkungenVorhanden());
}

} // namespace
