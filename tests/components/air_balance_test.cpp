#include "components/air_balance.h"

#include "components/room_air_grouping.h"
#include "model/calc_data.h"
#include "tests/components/air_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ofenix;

namespace {

class Luftbilanz : public airtest::LuftTest {
  protected:
    static TLvbB& B() { return BDaten->LvbB[1]; }

    static void Bilanz(bool zuluft = true, bool abluft = true) {
        P_LvbRaumBilanz(1, zuluft, abluft);
        P_LvbVerbundBilanz(1, false);
    }

    // Share of the air of a room behind one closed door, x its volume / 4.
    static double TuerAnteil(double x) {
        const double q = 84.025 / (4 * x);
        return (std::sqrt(q * q + 39.153) - q) / x;
    }
};

// One installation room with a gas appliance of 20 kW: a window lets a quarter of the room
// volume count; the group is met up to 0.05 kW below its requirement.
TEST_F(Luftbilanz, RaumluftMitFenster) {
    struct Fall {
        double volumen;
        int fenster;
        int ergebnis;
    };
    const Fall faelle[] = {{80, 2, 1}, {79.8, 2, 1}, {79.7, 2, -1}, {80, 1, -1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.volumen);
        Leeren();
        Aufstellraeume(1, 1);
        Werz(1, 1, 30, 20);
        TRaumE& raum = Raum(1, 1, "Heizraum", f.volumen);
        raum.xRFenVorhE.Wert = f.fenster;
        P_LvbRaumDaten(1);
        Bilanz();
        const TRaumB& r = B().RaumB[1];
        EXPECT_DOUBLE_EQ(r.Angebot1[1], f.volumen);
        EXPECT_DOUBLE_EQ(r.Angebot2[1], f.fenster == 2 ? f.volumen / 4 : 0);
        EXPECT_EQ(r.QuelleAktiv2[1], f.fenster == 2);
        EXPECT_EQ(B().Bedarf[2][1], 20);
        EXPECT_EQ(B().Ergebnis[2][1], f.ergebnis);
        EXPECT_EQ(B().ErgebnisListe[2], f.ergebnis);
        // No appliance of kind 4: list 1 has no requirement and stays unjudged.
        EXPECT_EQ(B().Ergebnis[1][1], 0);
        EXPECT_EQ(B().ErgebnisListe[1], 0);
        EXPECT_EQ(B().Fensterluft[1], 1);
        EXPECT_EQ(B().FensterluftAlle, 1);
    }
}

// Category 2: a supply opening worth 30 kW for list 1 and an exhaust opening worth 40 kW
// count as a pair of 2 x 30 kW.
class Heizraum : public Luftbilanz {
  protected:
    void SetUp() override {
        Luftbilanz::SetUp();
        Aufstellraeume(1, 2);
        Werz(1, 1, 30, 80);
        TRaumE& raum = EDaten->LvbE[1].RaumE[1];
        raum.RZulArtE.Nr = 12;
        raum.RAblArtE.Nr = 12;
        Oeffnung(raum.RLOeffE[1].QS, 0.016);
        Oeffnung(raum.RLOeffE[2].QS, 0.015);
        P_LvbRaumDaten(1);
    }
};

TEST_F(Heizraum, OeffnungspaarZaehltDoppeltDasKleinere) {
    Bilanz();
    const TRaumB& r = B().RaumB[1];
    EXPECT_EQ(r.AnzZuAb, 2);
    EXPECT_NEAR(r.Angebot1[2], 60, 1e-9);
    EXPECT_EQ(r.Angebot1[1], 0);          // no room air in category 2
    EXPECT_NEAR(r.Angebot2[2], 55, 1e-9); // both areas together for list 2
    EXPECT_DOUBLE_EQ(r.ZuOeffFlaeche, 0.016);
    EXPECT_DOUBLE_EQ(r.AbOeffFrei, 0.015);
    EXPECT_TRUE(r.QuelleAktiv1[2]);
    EXPECT_TRUE(r.TeilAktiv2[2]);
    EXPECT_EQ(B().Bedarf[1][1], 80); // category 2 requires every kind on list 1 too
    EXPECT_EQ(B().Ergebnis[1][1], -1);
}

// The automatic layout draws several balances after one filling of the network: each one
// counts its pairs and sources afresh.
TEST_F(Heizraum, JedeBilanzZaehltNeu) {
    Bilanz();
    Bilanz();
    EXPECT_EQ(B().RaumB[1].AnzZuAb, 2);

    Bilanz(false, false);
    const TRaumB& r = B().RaumB[1];
    EXPECT_EQ(r.AnzZuAb, 0);
    EXPECT_FALSE(r.QuelleAktiv1[2]);
    EXPECT_FALSE(r.QuelleAktiv2[2]);
    EXPECT_FALSE(r.TeilAktiv2[2]);
    EXPECT_EQ(r.Angebot1[2], 0);
    EXPECT_EQ(B().QuellenAnzAngebot[2][1][2], 0);
}

// Further exhaust devices add to the requirement; without an interlocked exhaust fan their
// room's air counts fully for its door group.
TEST_F(Luftbilanz, AbluftgeraeteErhoehenBedarf) {
    for (int verriegelt : {0, 2}) {
        SCOPED_TRACE(verriegelt);
        Leeren();
        Aufstellraeume(1, 1);
        Werz(1, 1, 30, 20);
        TZusAblE& haube = EDaten->LvbE[1].RaumE[1].RZusAblE[1];
        haube.Kategorie.Nr = 1;
        haube.Volstrom.Wert = 80;
        EDaten->LvbE[1].LGeblE[2].Verriegelt.Wert = verriegelt;
        P_LvbRaumDaten(1);
        Bilanz();
        const TRaumB& r = B().RaumB[1];
        EXPECT_TRUE(r.TeilAktiv2[7]);
        EXPECT_DOUBLE_EQ(r.BedarfTeile2[7], 50);
        EXPECT_DOUBLE_EQ(r.BedarfTeile2[0], 70);
        EXPECT_DOUBLE_EQ(B().BedarfTeile[2][1][0], 70);
        EXPECT_DOUBLE_EQ(B().BedarfGewichtet[2][1][7], 50);
        EXPECT_DOUBLE_EQ(B().BedarfGewichtet[2][1][0], 70);
        EXPECT_EQ(B().QuellenAnzBedarf[2][1][7], 2); // summed, then weighted
        EXPECT_EQ(B().AblOhneVerriegelung[1], verriegelt != 2);
    }
}

// The window air of a room behind a closed door counts by the door-gap share.
TEST_F(Luftbilanz, LuftHinterTuerGewichtet) {
    Aufstellraeume(1, 3);
    Werz(1, 1, 30, 20);
    Raum(1, 2, "Wohnen", 40).xRFenVorhE.Wert = 2;
    Verbinden(1, 2, 1, 10);
    P_LvbRaumDaten(1);
    Bilanz();

    ASSERT_EQ(B().Gruppen[2][1], "12");
    const double anteil = TuerAnteil(10);
    EXPECT_DOUBLE_EQ(B().RaumB[2].Angebot2[1], 10);
    EXPECT_NEAR(B().RaumB[2].AngebotGewichtet2[1], 10 * anteil, 1e-9);
    EXPECT_NEAR(B().RaumB[2].AngebotGewichtet2[0], 10 * anteil, 1e-9);
    EXPECT_NEAR(B().Angebot[2][1][1], 10 * anteil, 1e-9);
    EXPECT_NEAR(B().Angebot[2][1][0], 10 * anteil, 1e-9);
    EXPECT_EQ(B().QuellenAnzAngebot[2][1][1], 1);
    EXPECT_EQ(B().Ergebnis[2][1], -1);
}

// Room 2 lies between two appliance rooms, each behind one closed door: it stays only in
// the door group that is worse off.
class GeteilterRaum : public Luftbilanz {
  protected:
    void SetUp() override {
        Luftbilanz::SetUp();
        Aufstellraeume(1, 3);
        Werz(1, 1, 30, 20);
        EDaten->LvbE[1].RaumE[1].xRFenVorhE.Wert = 2; // 40 m³: 10 kW
        Raum(1, 2, "Flur", 10);
        TRaumE& r3 = Raum(1, 3, "Wohnen", 200);
        r3.xRFenVorhE.Wert = 2; // 50 kW
        ZusFeu(1, 3, 1, 30, 1, 10);
        Verbinden(1, 2, 1, 10);
        Verbinden(1, 3, 2, 10);
        P_LvbRaumDaten(1);
        P_LvbRaumBilanz(1, true, true);
    }
};

TEST_F(GeteilterRaum, BleibtInDerSchwaecherenGruppe) {
    ASSERT_EQ(B().GruppenAnz[2], 2);
    ASSERT_EQ(B().Gruppen[2][1], "12");
    ASSERT_EQ(B().Gruppen[2][2], "23");

    P_LvbVerbundBilanz(1, true); // sums only
    EXPECT_EQ(B().Gruppen[2][2], "23");
    EXPECT_DOUBLE_EQ(B().Angebot[2][1][0], 10);
    EXPECT_DOUBLE_EQ(B().Angebot[2][2][0], 50);
    EXPECT_EQ(B().Ergebnis[2][1], 0);

    P_LvbVerbundBilanz(1, false);
    EXPECT_EQ(B().Gruppen[2][1], "12");
    EXPECT_EQ(B().Gruppen[2][2], "3");
    EXPECT_EQ(B().Ergebnis[2][1], -1);
    EXPECT_EQ(B().Ergebnis[2][2], 1);
    EXPECT_EQ(B().ErgebnisListe[2], -1);
}

} // namespace
