#include "components/room_air_grouping.h"

#include "components/air_balance.h"
#include "model/calc_data.h"
#include "tests/components/air_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ofenix;

namespace {

class Raumgruppen : public airtest::LuftTest {
  protected:
    static TLvbB& B() { return BDaten->LvbB[1]; }
};

TEST_F(Raumgruppen, KategorieEinsUndZweiHabenEineGruppe) {
    for (int kategorie : {1, 2}) {
        SCOPED_TRACE(kategorie);
        Leeren();
        Aufstellraeume(1, kategorie);
        Werz(1, 1, 10, 20);
        Werz(1, 2, 40, 15);
        Raum(1, 2, "Flur", 30); // not looked at outside category 3
        Verbinden(1, 2, 1, 50);
        P_LvbRaumDaten(1);
        EXPECT_EQ(B().Kategorie, kategorie);
        EXPECT_EQ(B().GruppenAnz[1], 1);
        EXPECT_EQ(B().GruppenAnz[2], 1);
        EXPECT_EQ(B().Gruppen[1][1], "1");
        EXPECT_EQ(B().Gruppen[2][1], "1");
        const TRaumB& r = B().RaumB[1];
        EXPECT_EQ(r.Gruppe, "1");
        EXPECT_EQ(r.Name, "Heizraum");
        EXPECT_EQ(r.Volumen, 40);
        EXPECT_EQ(r.LeistungAlle, 35);
        // The requirement counts kind 4 only, in category 2 every kind.
        EXPECT_EQ(r.LeistungBedarf, kategorie == 2 ? 35 : 15);
        EXPECT_EQ(r.ZuRaum1, 1);
        EXPECT_EQ(r.AbRaum1, 1);
        EXPECT_TRUE(B().RaumB[2].Gruppe.empty());
        EXPECT_EQ(B().AnzWerz, 2);
        EXPECT_EQ(B().AnzWerz4, 1);
        EXPECT_EQ(B().Leistung4, 15);
    }
}

// Room 3 behind an open passage belongs to room 2, which a door joins to room 1.
TEST_F(Raumgruppen, DurchgangBildetEinenRaum) {
    Aufstellraeume(1, 3);
    Werz(1, 1, 10, 20);
    Raum(1, 2, "Flur", 30).RZulArtE.Nr = 12;
    Raum(1, 3, "Diele", 20).RZusAblE[1].Kategorie.Nr = 1;
    EDaten->LvbE[1].RaumE[3].RZusAblE[1].Volstrom.Wert = 100;
    Verbinden(1, 3, 2, 50);
    Verbinden(1, 2, 1, 10);
    P_LvbRaumDaten(1);

    const TRaumB& r2 = B().RaumB[2];
    EXPECT_EQ(B().RaumB[1].Gruppe, "1");
    EXPECT_EQ(r2.Gruppe, "23");
    EXPECT_TRUE(B().RaumB[3].Gruppe.empty());
    EXPECT_EQ(r2.NachRaum, 1);
    EXPECT_EQ(r2.NachArt, 10);
    EXPECT_EQ(B().Verbund[2], "21");
    EXPECT_EQ(B().Verbund[1], "12");
    EXPECT_EQ(r2.Volumen, 50);
    EXPECT_EQ(r2.ZuRaum1, 2);
    EXPECT_EQ(r2.AbRaum1, 2);
    EXPECT_EQ(r2.Abluft, 100);
    EXPECT_EQ(r2.Name, "Flur (1 und 2)");
    EXPECT_EQ(B().RaumB[3].Name, "Diele");
    EXPECT_EQ(P_RaumWeg(1, 1, 2, false), "12");
    EXPECT_EQ(P_RaumWeg(1, 2, 1, true), "2" + Zeichen({10}) + "1");
    EXPECT_EQ(P_RaumWeg(1, 1, 3, false), ""); // room 3 is no representative
}

// Rooms 1 - 2 - 3 in a row: room 3 joined to room 2 by kind a, room 2 to room 1 by kind b.
// The door class of the path from room 3 to room 1 reads the kinds in that order.
TEST_F(Raumgruppen, TuerklasseDesWeges) {
    struct Fall {
        int a, b, klasse;
        bool offen2 = false;
    };
    const Fall faelle[] = {
        {30, 10, 1},       {30, 11, 2}, {30, 20, 2}, {30, 12, 3},
        {30, 21, 3},       {30, 22, 4}, {40, 30, 4}, {30, 15, 4}, // held open
        {30, 10, 4, true},                                        // a door held open by its switch
        {10, 10, 0},                                              // two closed doors
        {10, 30, 0},                                              // the closed door is followed by an opening
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.a) + " " + std::to_string(f.b));
        Leeren();
        Aufstellraeume(1, 3);
        Raum(1, 2, "b", 10);
        Raum(1, 3, "c", 10);
        Verbinden(1, 3, 2, f.a);
        Verbinden(1, 2, 1, f.b);
        EDaten->LvbE[1].RaumE[2].RVerbTuerOffen.Wert = f.offen2 ? 2 : 1;
        P_LvbRaumDaten(1);
        EXPECT_EQ(f_RaumWegTuerKlasse(1, 1, 3), f.klasse);
    }
}

TEST_F(Raumgruppen, DirekteDoppeloeffnungUndLuftfaktor) {
    Aufstellraeume(1, 3);
    Raum(1, 2, "b", 40);
    Raum(1, 3, "c", 10);
    Raum(1, 4, "d", 10);
    Verbinden(1, 2, 1, 40);
    Verbinden(1, 3, 2, 40);
    Verbinden(1, 4, 1, 10);
    P_LvbRaumDaten(1);

    EXPECT_TRUE(f_RaumDirektO2(1, 1, 2));
    EXPECT_TRUE(f_RaumDirektO2(1, 3, 3));
    EXPECT_FALSE(f_RaumDirektO2(1, 1, 3)); // two steps
    EXPECT_FALSE(f_RaumDirektO2(1, 1, 4)); // a door

    // The same room counts fully on both lists.
    EXPECT_EQ(f_RaumLuftFaktor(1, 1, 2, 10, 2), 1);
    EXPECT_EQ(f_RaumLuftFaktor(1, 2, 2, 10, 2), 1);
    EXPECT_EQ(f_RaumLuftFaktor(1, 1, 1, 10, 2), 1);
    EXPECT_EQ(f_RaumLuftFaktor(1, 1, 1, 10, 3), 0);
    // Behind one closed door (class 1) the share follows the door gap.
    const double x = 10, q = 84.025 / (4 * x);
    EXPECT_NEAR(f_RaumLuftFaktor(1, 2, 1, x, 4), (std::sqrt(q * q + 39.153) - q) / x, 1e-12);
    EXPECT_EQ(f_RaumLuftFaktor(1, 2, 1, 0, 4), 1);
    EXPECT_EQ(f_RaumLuftFaktor(1, 2, 1, x, 3), 1); // openings only
}

// Open-connection groups join rooms by two openings; door groups gather, around every room
// with appliances, the rooms behind at most one closed door.
TEST_F(Raumgruppen, OffeneUndTuerGruppen) {
    Aufstellraeume(1, 3);
    Werz(1, 1, 40, 20);
    Raum(1, 2, "b", 10);
    Raum(1, 3, "c", 10);
    Raum(1, 4, "d", 10);
    Raum(1, 5, "e", 10);
    ZusFeu(1, 5, 1, 30, 1, 10);
    Verbinden(1, 2, 1, 40);
    Verbinden(1, 3, 1, 10);
    Verbinden(1, 4, 3, 30); // behind the closed door of room 3
    Verbinden(1, 5, 1, 31);
    P_LvbRaumDaten(1);

    ASSERT_EQ(B().GruppenAnz[1], 4);
    EXPECT_EQ(B().Gruppen[1][1], "12");
    EXPECT_EQ(B().Gruppen[1][2], "3");
    EXPECT_EQ(B().Gruppen[1][3], "4");
    EXPECT_EQ(B().Gruppen[1][4], "5");
    EXPECT_EQ(f_LvbGruppeVonRaum(1, 2), 1);
    EXPECT_EQ(f_LvbGruppeVonRaum(1, 4), 3);
    EXPECT_EQ(f_LvbGruppeVonRaum(1, 7), -1);

    // Rooms 1 and 5 hold appliances and reach each other: one door group; room 4 lies
    // behind a closed door and an opening.
    ASSERT_EQ(B().GruppenAnz[2], 1);
    EXPECT_EQ(B().Gruppen[2][1], "1235");
    EXPECT_EQ(P_LvbRaumListe(1, 2, 3), "1");
    EXPECT_EQ(P_LvbRaumListe(1, 2, 4), "");
    EXPECT_EQ(P_LvbRaumListe(1, 1, 5), "4");

    B().Ergebnis[1][2] = -1;
    B().Ergebnis[1][4] = 1;
    EXPECT_EQ(f_LvbAnzahlMarkiert(1, 1), 2);
}

TEST_F(Raumgruppen, GruppenVereinigen) {
    std::string a = "13", b = "352", c = "47";
    EXPECT_TRUE(f_GruppenVereinigen(a, b));
    EXPECT_EQ(a, "1352");
    EXPECT_EQ(b, "");
    EXPECT_FALSE(f_GruppenVereinigen(a, c));
    EXPECT_EQ(c, "47");
    EXPECT_FALSE(f_GruppenVereinigen(a, b));
}

// The longest path between rooms that need air is known as soon as the network is filled,
// before any balance: the room check asks right then.
TEST_F(Raumgruppen, VerbundtiefeNachDemFuellen) {
    for (int raeume : {4, 5}) {
        SCOPED_TRACE(raeume);
        Leeren();
        Aufstellraeume(1, 3);
        Werz(1, 1, 10, 20);
        for (int r = 2; r <= raeume; ++r) {
            Raum(1, r, "r", 10);
            Verbinden(1, r, r - 1, 20);
        }
        ZusFeu(1, raeume, 1, 30, 1, 10);
        P_LvbRaumDaten(1);
        EXPECT_EQ(f_LvbMaxVerbundTiefe(1), raeume);
    }
    EDaten->LvbE[1].LvbKategorie.Nr = 1;
    EXPECT_EQ(f_LvbMaxVerbundTiefe(1), 1);
}

TEST_F(Raumgruppen, LoeschenSetztVerweiseZurueck) {
    TLvbB& b = B();
    b.Kategorie = 3;
    b.VerbZu[4] = 2;
    b.RaumB[7].ZuRaum2 = 3;
    b.RaumB[7].Name = "x";
    b.PLSystem[5] = 1;
    P_LvbBLoeschen(b);
    EXPECT_EQ(b.Kategorie, -1);
    EXPECT_EQ(b.VerbZu[4], -1);
    EXPECT_EQ(b.VerbArt[10], -1);
    EXPECT_EQ(b.RaumB[7].ZuRaum2, -1);
    EXPECT_EQ(b.RaumB[7].NachRaum, -1);
    EXPECT_EQ(b.RaumB[7].Name, "");
    EXPECT_EQ(b.PLSystem[5], 0);
}

} // namespace
