/*
 * Exercises the cross-section rules of a section record on one connecting-piece record, index 34,
 * and in a few tests on chimney records 1 and 2. The tests write category codes, flue counts,
 * shapes and wall layers straight into the shared data that EDaten points to, then call the free
 * functions, which take just an index and read everything else from that data. Settings therefore
 * carry over from one step to the next within a test, and the order of the assignments matters.
 * The category decides whether a record has one or two cross-sections, and nearly all other
 * results depend on that. The later tests cover approvals, digit-coded categories and corrosion
 * codes.
 */
#include "components/cross_sections.h"

#include "common/text_table.h"
#include "flue_section_fixture.h"

#include <cmath>

using namespace ofenix;
using flue::E;

namespace {

constexpr double Pi = 3.141592653589793;

// The reference is bound while the fixture is constructed, before SetUp runs. EDaten must
// therefore point at its data by the end of the base constructor, and that data must not be
// replaced afterwards, or m would dangle.
class Querschnitte : public flue::FlueTest {
  protected:
    // Connecting piece record 1 (index 34): inner round pipe, outer rectangular shaft.
    TAKManE& m = EDaten->AKManE[34];
};

TEST_F(Querschnitte, NummernNachKategorie) {
    struct Fall {
        int kategorie;
        bool hat1, hat2;
        int anzahl, abgas, aussen;
        bool schacht2;
    };
    // With two cross-sections the flue gas runs in number 1 and number 2 is the outer one. With
    // one, both numbers name the same cross-section, as for 30001 and 36000. Code 30000 is the odd
    // case: neither cross-section exists, yet the count is 1, the flue-gas number is 1 and the
    // outer number is 0.
    const Fall faelle[] = {
        {30001, true, false, 1, 1, 1, false},
        {36000, false, true, 1, 2, 2, true}, // only the shaft, which then carries the flue gas
        {31001, true, true, 2, 1, 2, false},
        {38004, true, true, 2, 1, 2, true},
        {30000, false, false, 1, 0, 1, false},
    };
    for (const Fall& f : faelle) {
        m.Kategorie.Nr = f.kategorie;
        EXPECT_EQ(f_HatQuerschnitt(34, 1), f.hat1) << f.kategorie;
        EXPECT_EQ(f_HatQuerschnitt(34, 2), f.hat2) << f.kategorie;
        EXPECT_FALSE(f_HatQuerschnitt(34, 3));
        EXPECT_EQ(f_AnzahlQuerschnitte(34), f.anzahl) << f.kategorie;
        EXPECT_EQ(f_ZweiQuerschnitte(34), f.anzahl == 2);
        EXPECT_EQ(f_AbgasQuerschnittNr(34), f.abgas) << f.kategorie;
        EXPECT_EQ(f_AussenQuerschnittNr(34), f.aussen) << f.kategorie;
        EXPECT_EQ(f_IstAussenQuerschnittVonZwei(34, 2), f.anzahl == 2);
        EXPECT_EQ(f_QuerschnittIstSchacht(34, 2), f.schacht2) << f.kategorie;
    }
    // A shaft can also sit in cross-section 1, so the shaft test must look at the category and not
    // just at the number.
    m.Kategorie.Nr = 30007;
    EXPECT_TRUE(f_QuerschnittIstSchacht(34, 1));
    EXPECT_FALSE(f_HatQuerschnitt(96, 1)); // no such section
}

TEST_F(Querschnitte, RingspaltNachZugzahlen) {
    // Flues of 0.15 m with 0.01 m walls in a 0.4 m x 0.25 m shaft: one flue leaves
    // ½ max(min(0.23, 0.08), min(0.23, 0.08)) = 0.04, the two-flue rule 0.03.
    m.Kategorie.Nr = 37001;
    // With its wall the pipe measures 0.15 + 2 x 0.01 = 0.17, which leaves 0.4 - 0.17 = 0.23 and
    // 0.25 - 0.17 = 0.08 in the shaft. Two pipes side by side take 0.34 of the 0.4, and half of
    // the remaining 0.06 is the 0.03 of the table.
    flue::Rund(m.QS[1], 0.15);
    flue::Schichten(m, 1, {{210, 0.01, 58}});
    flue::Rechteck(m.QS[2], 0.4, 0.25);
    struct Fall {
        int aussen, innen;
        double spalt, aussenMass;
    };
    const double U = Undefiniert;
    // Outer counts that cannot be paired with the inner count, such as 2 around 3, give an
    // undefined gap and size. An outer count of 5 or an inner count of 0 gives plain zeros
    // instead, so callers have to tell the two results apart. Two outer around four inner flues
    // works like one around two: 0.03 and 0.34.
    const Fall faelle[] = {
        {1, 1, 0.04, 0.17}, {1, 2, 0.03, 0.34}, {1, 3, 0.03, 0.34}, {1, 4, 0.03, 0.34}, {2, 1, U, U},
        {2, 2, 0.04, 0.17}, {2, 3, U, U},       {2, 4, 0.03, 0.34}, {3, 2, U, U},       {3, 3, 0.04, 0.17},
        {4, 1, U, U},       {4, 4, 0.04, 0.17}, {5, 1, 0, 0},       {1, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        m.QS[2].QZ.Nr = f.aussen;
        m.QS[1].QZ.Nr = f.innen;
        const double spalt = f_Ringspalt(34), mass = f_AussenQuerschnittMass(34);
        if (f_Undefiniert(f.spalt)) {
            EXPECT_TRUE(f_Undefiniert(spalt)) << f.aussen << "/" << f.innen;
            EXPECT_TRUE(f_Undefiniert(mass)) << f.aussen << "/" << f.innen;
        } else {
            EXPECT_NEAR(spalt, f.spalt, 1e-12) << f.aussen << "/" << f.innen;
            EXPECT_NEAR(mass, f.aussenMass, 1e-12) << f.aussen << "/" << f.innen;
        }
    }
    // The counts are set back to a valid one-in-one pair, so the undefined result can come from
    // the missing inner size alone.
    m.QS[1].QX.Wert = Undefiniert;
    m.QS[1].QZ.Nr = 1;
    m.QS[2].QZ.Nr = 1;
    EXPECT_TRUE(f_Undefiniert(f_Ringspalt(34)));
    // The inner size is still undefined here, so the zeros show that the category is decisive
    // before any size is used.
    m.Kategorie.Nr = 30001; // no gap without two cross-sections
    EXPECT_EQ(f_Ringspalt(34), 0);
    EXPECT_EQ(f_AussenQuerschnittMass(34), 0);
}

TEST_F(Querschnitte, ZugzahlAbgleichenMitMeldung) {
    MeldungenAktiv = true;
    // The two placeholders take the inner and the outer count, in that order.
    MeldungsListe.Add("21084;;innen %% aussen %%");
    m.Kategorie.Nr = 37001;
    m.QS[1].QZ.Nr = 2;
    m.QS[2].QZ.Nr = 3;
    // The ten-thousands digit of this form code holds the flue count and the rest is the form.
    // Aligning 3 flues to 2 must turn 30004 into 20004, or count and form code would disagree.
    m.QS[2].QFormX.Nr = 30004;

    P_ZugZahlAbgleichen(34, false);
    EXPECT_EQ(m.QS[2].QZ.Nr, 2);
    EXPECT_EQ(m.QS[2].QFormX.Nr, 20004);
    EXPECT_FALSE(MeldRec.Vorbereitet);

    // The first call has already aligned the counts, so the mismatch is restored before the call
    // that may prepare a message. The text reports the outer count as it was before the change, 3
    // and not 2.
    m.QS[2].QZ.Nr = 3;
    P_ZugZahlAbgleichen(34, true);
    EXPECT_EQ(m.QS[2].QZ.Nr, 2);
    ASSERT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Text, "innen 2 aussen 3");
    EXPECT_EQ(MeldRec.Art, MeldungAchtung);
    // The prepared message is dropped here, because the next check expects that none is pending.
    P_MeldungZuruecksetzen();

    // One outer flue holds any inner count.
    m.QS[2].QZ.Nr = 1;
    P_ZugZahlAbgleichen(34, true);
    EXPECT_EQ(m.QS[2].QZ.Nr, 1);
    EXPECT_EQ(m.QS[2].QFormX.Nr, 10004);
    EXPECT_FALSE(MeldRec.Vorbereitet);

    // A product whose outer size is marked takes the inner count whatever fits.
    m.Hersteller.Nr = 3;
    m.Typ.Nr = 9;
    m.QS[2].QX.Status = 5;
    P_ZugZahlAbgleichen(34, true);
    EXPECT_EQ(m.QS[2].QZ.Nr, 2);
    EXPECT_TRUE(MeldRec.Vorbereitet);
}

TEST_F(Querschnitte, FlaecheUmfangUndDurchmesserMitWand) {
    m.Kategorie.Nr = 1;
    flue::Rund(m.QS[1], 0.2, 2);
    // The layers add up to a wall of 0.004 + 0.006 = 0.01, so the outside diameter is 0.2 + 2 x
    // 0.01 = 0.22 and its square is 0.0484. The third argument selects the side: 1 is the inner
    // surface, 2 the outer surface including the wall.
    flue::Schichten(m, 1, {{210, 0.004, 58}, {400, 0.006, 0.04}});
    EXPECT_NEAR(f_WandDicke(34, 1), 0.01, 1e-12);
    // Area and perimeter are totals over both flues. The hydraulic diameter is not: the count
    // cancels in 4 x area / perimeter, leaving 0.2.
    EXPECT_NEAR(f_QuerschnittFlaecheAbs(34, 1, 1, 0), 2 * Pi / 4 * 0.04, 1e-12);
    EXPECT_NEAR(f_QuerschnittFlaecheAbs(34, 1, 2, 0), 2 * Pi / 4 * 0.0484, 1e-12);
    EXPECT_NEAR(f_QuerschnittUmfangAbs(34, 1, 1, 0), 2 * Pi * 0.2, 1e-12);
    EXPECT_NEAR(f_HydraulischerDurchmesserAbs(34, 1, 1, 0), 0.2, 1e-12); // per flue
    EXPECT_NEAR(f_HydraulischerDurchmesserAbs(34, 1, 2, 0), 0.22, 1e-12);
    EXPECT_NEAR(f_QuerschnittKleinstesMass(34, 1, 2), 0.22, 1e-12);
    EXPECT_EQ(f_ZugZahl(34, 1), 2);

    // The corner radius grows with the wall: a square of 0.2 m with 0.02 m corners.
    m.QS[1].QForm.Nr = 3;
    m.QS[1].QZ.Nr = 1;
    m.QS[1].EckenRadius.Wert = 0.02;
    // Rounding four corners of radius r removes (4 - Pi) r² from a square. Inside r is 0.02,
    // outside 0.02 + 0.01 = 0.03, hence the factors 0.0004 and 0.0009.
    const double ecken = 4 - Pi;
    EXPECT_NEAR(f_QuerschnittFlaecheAbs(34, 1, 1, 0), 0.04 - 0.0004 * ecken, 1e-12);
    EXPECT_NEAR(f_QuerschnittFlaecheAbs(34, 1, 2, 0), 0.0484 - 0.0009 * ecken, 1e-12);

    // A shell counts by its own thickness.
    m.MArt[1].Nr = 2;
    m.Mantel[1].Dicke.Wert = 0.03;
    EXPECT_NEAR(f_QuerschnittGroesstesMass(34, 1, 2), 0.26, 1e-12);
}

TEST_F(Querschnitte, ZusatzschichtenVergroessernDenSchacht) {
    // Chimney section 1 with a shaft of 0.3 m: the outdoor layers count up to the first
    // ventilated layer.
    TAKManE& s = EDaten->AKManE[1];
    s.Kategorie.Nr = 36001;
    flue::Rund(s.QS[2], 0.3);
    flue::Schichten(s, 2, {{600, 0.05, 1}});
    EDaten->xSZusSchichtVorh[1].Wert = 2;
    EDaten->SZusSchichtImFreienBekannt.Wert = 2;
    auto& zusatz = EDaten->SZusSchicht[1];
    // Rows not filled below keep material -1, so they cannot take part in the sum.
    for (auto& z : zusatz)
        z.Mat.Nr = -1;
    // The shaft wall of 0.05 and the first extra layer of 0.03 make the 0.08 expected below. The
    // second layer is the ventilated one: it ends the sum and does not count itself, and neither
    // does the layer behind it.
    zusatz[1] = flue::Schicht(400, 0.03, 0.04);
    zusatz[2] = flue::Schicht(520, 0.05, 0);
    zusatz[3] = flue::Schicht(100, 0.02, 1);
    EXPECT_NEAR(f_HydraulischerDurchmesserAbs(1, 2, 2, 1), 0.3 + 2 * 0.08, 1e-12);
    // The last argument switches the extra layers on. With 0 just the shaft wall is added.
    EXPECT_NEAR(f_HydraulischerDurchmesserAbs(1, 2, 2, 0), 0.3 + 2 * 0.05, 1e-12);
    EDaten->SZusSchichtImFreienBekannt.Wert = 1; // outdoors layers of unknown make add nothing
    EXPECT_NEAR(f_HydraulischerDurchmesserAbs(1, 2, 2, 1), 0.4, 1e-12);
}

TEST_F(Querschnitte, InnenrauhigkeitDerAussenseite) {
    m.Kategorie.Nr = 1;
    m.IWRauh[1].Wert = 0.0007;
    flue::Schichten(m, 1, {{210, 0.004, 58}});
    EXPECT_EQ(f_InnenRauhigkeitAbs(34, 1, 2), 0.0007); // the only layer is layer 1
    // The empty middle row must not end the search for the outermost layer: the third row is
    // found. Its standard value applies to the outside, while side 1 keeps the entered 0.0007.
    flue::Schichten(m, 1, {{210, 0.004, 58}, {-1, 0, 0}, {700, 0.01, 1}});
    EXPECT_EQ(f_InnenRauhigkeitAbs(34, 1, 2), 0.005); // the outermost layer's standard value
    EXPECT_EQ(f_InnenRauhigkeitAbs(34, 1, 1), 0.0007);
    // With a shell the layers no longer decide, although they are still filled in, and the entered
    // roughness applies to the outside too.
    m.MArt[1].Nr = 2;
    EXPECT_EQ(f_InnenRauhigkeitAbs(34, 1, 2), 0.0007);
}

TEST_F(Querschnitte, KleinsteUndGroessteMasse) {
    m.Kategorie.Nr = 31001;
    flue::Rund(m.QS[1], 0.15);
    flue::Schichten(m, 1, {{210, 0.01, 58}});
    EXPECT_EQ(f_QuerschnittMinMass(34, 1), 0.05); // a connecting piece
    EXPECT_EQ(f_QuerschnittMaxMass(34, 1), 1.2);
    EXPECT_NEAR(f_QuerschnittMinMass(34, 2), 0.17, 1e-12); // around the inner pipe and its wall
    EXPECT_EQ(f_QuerschnittMaxMass(34, 2), 1.2);

    // The outer cross-section of a record whose section carries air is a free duct.
    EDaten->E2B.VManEN = 1;
    EDaten->E2B.VManES[1].Text = E({1});
    EDaten->xLRVorhB[34] = 1;
    EXPECT_EQ(f_QuerschnittMinMass(34, 2), 0.05);

    // A chosen product brings its own limits, but for cross-section 1 alone. The outer
    // cross-section keeps the general maximum of 1.2.
    m.Hersteller.Nr = 4;
    m.Typ.Nr = 2;
    EDaten->AKManH[34].Dmin.Wert = 0.08;
    EDaten->AKManH[34].Dmax.Wert = 0.3;
    EXPECT_EQ(f_QuerschnittMinMass(34, 1), 0.08);
    EXPECT_EQ(f_QuerschnittMaxMass(34, 1), 0.3);
    EXPECT_EQ(f_QuerschnittMaxMass(34, 2), 1.2);
    EXPECT_EQ(f_QuerschnittMinMass0(), 0);
    EXPECT_EQ(f_QuerschnittMaxMass10(), 10);
}

TEST_F(Querschnitte, KleinsterRingspaltNachMaterialUndAusgabe) {
    struct Fall {
        int material, aussenForm;
        bool varo;
        int fu;
        double minimum;
    };
    // The minimum depends on the gap material, the outer form and in part on FU. The Varo variant
    // allows 1 mm less, as in 0.02 against 0.019 for material 520, but a minimum of 0 is not
    // pushed below zero.
    const Fall faelle[] = {
        {520, 4, false, 1, 0.02}, {530, 3, false, 1, 0.02}, {530, 1, false, 1, 0.03}, {500, 1, false, 2, 0.01},
        {501, 1, true, 2, 0.019}, {500, 1, true, 1, 0.009}, {520, 4, true, 1, 0.019}, {400, 1, false, 1, 0},
        {400, 1, true, 1, 0},
    };
    m.Kategorie.Nr = 31001;
    for (const Fall& f : faelle) {
        // The flag is copied into the lambda because the service stays installed after the loop,
        // when a reference to the row would dangle.
        CommonServices().IstVaroVersion = [v = f.varo] { return v; };
        m.RiSpaMatE.Nr = f.material;
        m.QS[2].QForm.Nr = f.aussenForm;
        m.FU.Nr = f.fu;
        EXPECT_NEAR(f_RingspaltMinimum(34), f.minimum, 1e-12) << f.material << " " << f.varo;
    }
    m.Kategorie.Nr = 30001;
    EXPECT_EQ(f_RingspaltMinimum(34), 0);
}

TEST_F(Querschnitte, LuftraumArtVonBauartUndAbschnitt) {
    EXPECT_EQ(f_AbsLuftraumArt(-1), -1);
    // Two cross-sections give kind 1 whatever the flag says. With one, the flag decides between 2
    // and -1, and -1 is also the answer for an invalid index.
    m.Kategorie.Nr = 31001;
    EXPECT_EQ(f_AbsLuftraumArt(34), 1);
    m.Kategorie.Nr = 1;
    EXPECT_EQ(f_AbsLuftraumArt(34), -1);
    EDaten->xLRVorhB[34] = 1;
    EXPECT_EQ(f_AbsLuftraumArt(34), 2);

    // Connecting pieces 1 and 2 share record 1; the air-space flag belongs to each piece.
    EDaten->E2B.VManEN = 1;
    EDaten->E2B.VManES[1].Text = E({1, 2});
    // Index 34 stands for piece 1 and 35 for piece 2. The category is read from the shared record
    // and the flag from the piece itself, so the two pieces can differ.
    EDaten->xLRVorhB[34] = 0;
    EDaten->xLRVorhB[35] = 1;
    EXPECT_EQ(f_VerbLuftraumArt(1), -1);
    EXPECT_EQ(f_VerbLuftraumArt(2), 2);
    EXPECT_EQ(f_VerbLuftraumArt(3), -1); // no record
    m.Kategorie.Nr = 31001;
    EXPECT_EQ(f_VerbLuftraumArt(1), 1);

    EDaten->E2B.SManEN = 1;
    EDaten->E2B.SManES[1].Text = E({1, 2});
    EDaten->AKManE[1].Kategorie.Nr = 36001;
    // Chimney section 2 has no data of its own here; it is resolved through the list to record 1,
    // whose category has two cross-sections.
    EXPECT_EQ(f_SchornsteinLuftraumArt(2), 1);
}

TEST_F(Querschnitte, SchornsteinAlleRohrImSchacht) {
    // With no records there is nothing to contradict the statement, so it holds. Callers that need
    // at least one section must check that separately.
    EXPECT_TRUE(f_SchornsteinAlleRohrImSchacht()); // no records
    EDaten->E2B.SManEN = 2;
    EDaten->AKManE[1].Kategorie.Nr = 35001;
    EDaten->AKManE[2].Kategorie.Nr = 38002;
    EXPECT_TRUE(f_SchornsteinAlleRohrImSchacht());
    EDaten->AKManE[2].Kategorie.Nr = 34002; // an outer pipe, no shaft
    EXPECT_FALSE(f_SchornsteinAlleRohrImSchacht());
    EDaten->AKManE[2].Kategorie.Nr = 36000; // the shaft alone
    EXPECT_FALSE(f_SchornsteinAlleRohrImSchacht());
}

TEST_F(Querschnitte, ZulassungUndKlassifizierung) {
    // The text holds singular and plural, separated by a bar. An entry equal to one of them states
    // that there is no approval and must not count as one.
    Tst[1060] = "ohne Zulassung|ohne Zulassungen";
    m.Zulassungen.Text = "  Z-7.4-3012 ";
    EXPECT_TRUE(f_AbsMitZulassung(34));
    // Surrounding blanks do not spoil a full number, but this short beginning of one is not
    // accepted.
    m.Zulassungen.Text = " Z-7 ";
    EXPECT_FALSE(f_AbsMitZulassung(34));
    m.Zulassungen.Text = "ohne Zulassung";
    EXPECT_FALSE(f_AbsMitZulassung(34));
    Tst[1060].clear();

    m.Kategorie.Nr = 31001;
    m.KlassifizFuer.Nr = 1;
    EXPECT_EQ(f_AbsKlassifizFuer(34), 1);
    EXPECT_TRUE(f_AbsKlassifizGesamt(34));
    // Classification 1 covers the whole of pipe and outer cross-section, so it lapses to -1 once
    // the category has just one. Classification 2 remains valid.
    m.Kategorie.Nr = 1;
    EXPECT_EQ(f_AbsKlassifizFuer(34), -1);
    m.KlassifizFuer.Nr = 2;
    EXPECT_EQ(f_AbsKlassifizFuer(34), 2);
    EXPECT_TRUE(f_AbsKlassifizFuer2(34));
    EXPECT_FALSE(f_AbsProduktGewaehlt(34));
    m.Hersteller.Nr = 1;
    m.Typ.Nr = 1;
    EXPECT_TRUE(f_AbsProduktGewaehlt(34));
}

TEST(Kategorieziffern, Uebernehmen) {
    struct Fall {
        int ziel, code, ergebnis;
        bool geaendert;
    };
    // The ten-thousands digit of the target is kept. The units digit comes from the code, and so
    // does the thousands digit unless it is 0: code 2 turns 31001 into 31002, keeping the 1. The
    // return value tells whether the number changed, so applying 1006 a second time gives false.
    const Fall faelle[] = {
        {30001, 1006, 31006, true},
        {31006, 1006, 31006, false},
        {31234, 7000, 37000, true}, // units digit 0: all four digits cleared, thousands copied
        {30011, 20, 30000, true},
        {30001, 9001, 30001, false}, // a thousands digit 9 becomes 0
        {30001, 30, 30000, true},
        {31001, 2, 31002, true},
    };
    for (const Fall& f : faelle) {
        TAuswahl ziel;
        ziel.Nr = f.ziel;
        EXPECT_EQ(f_KategorieZiffernUebernehmen(ziel, f.code), f.geaendert) << f.ziel << " " << f.code;
        EXPECT_EQ(ziel.Nr, f.ergebnis) << f.ziel << " " << f.code;
    }
}

TEST_F(Querschnitte, DatensatzHilfen) {
    TAuswahl quelle{'A', 0, 11006, "Rohr"}, ziel;
    // The copy replaces the ten-thousands digit by 3, turning 11006 into 31006, and takes the text
    // over.
    P_AuswahlKategorieKopie(quelle, ziel);
    EXPECT_EQ(ziel.Nr, 31006);
    EXPECT_EQ(ziel.Text, "Rohr");

    struct Korrosion {
        int korr, pellets, ergebnis;
    };
    // Codes are reduced to their units digit, except 12, which is kept. A 2 becomes 12 when
    // FUPellets is 2. The second record has FUPellets 0, so a 2 stays 2 there, and 21 becomes 1 in
    // both.
    for (const Korrosion& k : {Korrosion{2, 2, 12}, Korrosion{2, 1, 2}, Korrosion{12, 1, 12}, Korrosion{13, 1, 3},
                               Korrosion{21, 2, 1}}) {
        EDaten->AKManE[34].Korr.Nr = k.korr;
        EDaten->AKManE[34].FUPellets.Nr = k.pellets;
        EDaten->AKManH[34].Korr.Nr = k.korr;
        EDaten->AKManH[34].FUPellets.Nr = 0;
        P_AbsKorrosionAbgleichen(34);
        EXPECT_EQ(EDaten->AKManE[34].Korr.Nr, k.ergebnis) << k.korr << " " << k.pellets;
        EXPECT_EQ(EDaten->AKManH[34].Korr.Nr, k.korr == 12 ? 12 : k.korr % 10);
    }

    TListenNummern liste;
    // The filler value makes leftovers visible: the function must also clear the entries behind
    // the one it writes.
    liste.fill(7);
    m.Kategorie.Nr = 31001;
    m.QS[1].QForm.Nr = 1;
    m.QS[2].QForm.Nr = 13;
    f_AbsFormKennung(34, 1, liste);
    EXPECT_EQ(liste[0], 90001);
    EXPECT_EQ(liste[25], 0);
    f_AbsFormKennung(34, 2, liste);
    EXPECT_EQ(liste[0], 90002);
    m.Hersteller.Nr = 1;
    m.Typ.Nr = 1;
    // The product's own number replaces 90001 for cross-section 1.
    EDaten->AKManH[34].DANr.Nr = 4711;
    f_AbsFormKennung(34, 1, liste);
    EXPECT_EQ(liste[0], 4711);
    f_AbsFormKennung(34, 2, liste); // the outer of two is never the product's
    EXPECT_EQ(liste[0], 90002);
}

} // namespace
