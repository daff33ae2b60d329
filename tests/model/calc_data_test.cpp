/*
 * Checks how the global calculation results behind BDaten come into being, are cleared and are
 * released. Blocks for single systems are allocated on write access, so the tests read through a
 * const reference where the number of allocated blocks matters. P_BDatenInitialisieren empties the
 * results but keeps the combustion-air networks and the fireboxes, while P_BDatenFreigeben empties
 * those and the separate work tables too. The fixture resets results and project record around its
 * tests, since both are global.
 */
#include "model/calc_data.h"

#include "common/undefined.h"
#include "model/project_record.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ofenix;

namespace {

class Rechendaten : public ::testing::Test {
  protected:
    void SetUp() override { Leeren(); }
    void TearDown() override { Leeren(); }

    // Assigning a default record to *EDaten changes its contents but leaves the object in place,
    // so pointers to it stay valid. The temporary is built on the heap, which keeps its size off
    // the stack.
    static void Leeren() {
        P_BDatenFreigeben();
        *EDaten = *std::make_unique<TEDaten>();
    }
};

// Each test runs in its own process, so this sees the state the program starts with.
TEST(RechendatenStart, KeinBlockOhneBerechnung) {
    EXPECT_EQ(BDaten->Block.AnzahlBelegt(), 0);
    // The const reference selects the reading access: an unwritten block then shows zeros, even in
    // its last segment, and the count of allocated blocks stays 0.
    const TBDaten& d = *BDaten;
    EXPECT_EQ(d.Block[42].Berechnet, 0);
    EXPECT_EQ(d.Block[42].Seg[950].PZVorh, 0.0);
    EXPECT_EQ(BDaten->Block.AnzahlBelegt(), 0) << "reading must not allocate";
}

TEST_F(Rechendaten, BloeckeEntstehenBeimSchreiben) {
    // Taking a writable reference is what allocates block 5; its neighbour 4 stays unallocated.
    TBSystem& b = BDaten->Block[5];
    b.Berechnet = 1;
    b.Seg[950].PZVorh = 3.5;
    b.LuftGeo[185].A = 0.25;
    b.Seg[12].ZetaEintrittText.Setzen("T32");
    EXPECT_TRUE(BDaten->Block.Belegt(5));
    EXPECT_FALSE(BDaten->Block.Belegt(4));
    EXPECT_EQ(BDaten->Block.AnzahlBelegt(), 1);

    // A system's results may be copied over another block, which is then allocated.
    BDaten->Block[9] = BDaten->Block[5];
    EXPECT_EQ(BDaten->Block.AnzahlBelegt(), 2);
    const TBDaten& d = *BDaten;
    EXPECT_EQ(d.Block[9].Seg[950].PZVorh, 3.5);
    EXPECT_EQ(d.Block[9].LuftGeo[185].A, 0.25);
    EXPECT_EQ(d.Block[9].Seg[12].ZetaEintrittText.Text(), "T32");
    // The copy has storage of its own, so a later write to system 5 does not show in system 9.
    EXPECT_NE(&d.Block[9], &d.Block[5]);

    P_BDatenFreigeben();
    EXPECT_EQ(BDaten->Block.AnzahlBelegt(), 0);
}

TEST_F(Rechendaten, GrenzenDerTabellen) {
    // The numbering the other modules rely on: systems 0..123, segments 0..950 per side,
    // sections 0..95, segment-table entries 0..185, heat generators 1..30.
    TBSystem& b = BDaten->Block[SystemeMax];
    b.Seg[0].R = 1;
    b.Seg[SegmenteMax].R = 2;
    b.LuftSeg[SegmenteMax].R = 3;
    b.Lage[SegmenteMax].Nachfolger = 4;
    b.LuftLage[SegmenteMax].Vorgaenger = 5;
    b.Geo[95].L = 6;
    b.Aussen[95].Dha = 7;
    b.PZ[95] = 8;
    b.ErgDruckCode[0] = -1;
    b.LuftGeo[LuftGeoMax].L = 9;
    b.Werz[30].AnzahlStufen = 2;
    b.Iter[1].Massenstrom = 0.01;
    BDaten->LvbB[30].PLSystem[SystemeMax] = 10;
    Knotentabellen.Abgas[SegmenteMax].Quelle = 11;
    Verlauf[101].Massenstrom = 12;
    // The value is read back after the later writes to other table ends, so an overlap of those
    // entries with this one would show here. The node tables and the course table filled above do
    // not count as blocks.
    EXPECT_EQ(BDaten->Block[SystemeMax].LuftSeg[SegmenteMax].R, 3);
    EXPECT_EQ(BDaten->Block.AnzahlBelegt(), 1);
}

TEST_F(Rechendaten, BlockNummerAusserhalbBrichtAb) {
    // EXPECT_DEATH runs the access in a child process and matches the text against its error
    // output. Both the writing and the reading access must check the number, one past the end as
    // well as below zero.
    EXPECT_DEATH(BDaten->Block[SystemeMax + 1], "outside 0..123");
    const TBDaten& d = *BDaten;
    EXPECT_DEATH(d.Block[-1], "outside 0..123");
}

TEST_F(Rechendaten, KurzeTexteWerdenGekuerzt) {
    TBSegment s{};
    s.ZetaEintrittText.Setzen("Uebergang-lang");
    // The two fields differ in capacity: the entry text keeps 10 characters, the exit text 12.
    // Longer input is cut without an error, and an empty text replaces the old one completely.
    s.ZetaAustrittText.Setzen("Muendung-und-mehr");
    EXPECT_EQ(s.ZetaEintrittText.Text(), "Uebergang-");
    EXPECT_EQ(s.ZetaAustrittText.Text(), "Muendung-und");
    s.ZetaEintrittText.Setzen("");
    EXPECT_EQ(s.ZetaEintrittText.Text(), "");
}

TEST_F(Rechendaten, InitialisierenLeertErgebnisseUndBehaeltLuftnetze) {
    TBDaten& d = *BDaten;
    d.Fehler = 1;
    d.Nebenluft.T = 288;
    d.Nebenluft.H2O = 0.011;
    // First, middle and last system, so that clearing is checked at both ends of the block table.
    for (int v : {0, 3, SystemeMax}) {
        d.Block[v].Berechnet = 1;
        d.Block[v].Seg[7].PNetto = -2.5;
        d.Block[v].Iter[2].PW = 4;
    }
    d.ErgFlagTaupunkt = 1;
    d.ErgFlagFrost = 1;
    d.WerzSumme.A[4][2] = -12;
    d.WerzSumme.BCode[4][2] = 1;
    d.WerzSumme.F[4] = 1;
    d.SKVBereich = 2;
    d.SKVText[1] = "512";
    d.SKVText[2] = "480";
    d.SaeuretaupunktErhoeht = 1;
    d.ZuluftFehler = 21;
    d.Export.ExpErgArt = 1;
    d.Export.ExpWM.B = 3.2;
    d.LvbB[2].PL = 4;
    d.LvbB[2].PLSystem[17] = 1.5;
    d.LvbB[2].Gruppen[1][1] = "12";
    d.GO[1].KFaktor = 0.75;

    P_BDatenInitialisieren();

    EXPECT_EQ(d.Fehler, 0);
    EXPECT_EQ(d.Nebenluft.T, 0.0);
    EXPECT_EQ(d.Nebenluft.H2O, 0.0);
    for (int v : {0, 3, SystemeMax}) {
        // This check has to come before the reads below: d is not const, so indexing it may
        // allocate the block again.
        EXPECT_FALSE(d.Block.Belegt(v)) << "a cleared block counts as unwritten until a run writes it";
        EXPECT_EQ(d.Block[v].Berechnet, 0) << v;
        EXPECT_EQ(d.Block[v].Seg[7].PNetto, 0.0) << v;
        EXPECT_EQ(d.Block[v].Iter[2].PW, 0.0) << v;
    }
    EXPECT_EQ(d.ErgFlagTaupunkt, 0);
    EXPECT_EQ(d.ErgFlagFrost, 0);
    EXPECT_EQ(d.WerzSumme.A[4][2], 0.0);
    EXPECT_EQ(d.WerzSumme.BCode[4][2], 0);
    EXPECT_EQ(d.WerzSumme.F[4], 0);
    EXPECT_EQ(d.SKVBereich, 0);
    EXPECT_EQ(d.SKVText[1], "");
    EXPECT_EQ(d.SKVText[2], "");
    EXPECT_EQ(d.SaeuretaupunktErhoeht, 0);
    EXPECT_EQ(d.ZuluftFehler, 0);
    EXPECT_EQ(d.Export.ExpErgArt, 0);
    EXPECT_EQ(d.Export.ExpWM.B, 0.0);
    // The combustion-air networks belong to the room-air calculation, the fireboxes to the
    // heat-generator derivation.
    EXPECT_EQ(d.LvbB[2].PL, 4.0);
    EXPECT_EQ(d.LvbB[2].PLSystem[17], 1.5);
    EXPECT_EQ(d.LvbB[2].Gruppen[1][1], "12");
    EXPECT_EQ(d.GO[1].KFaktor, 0.75);
}

// Initialising also adjusts the project record: the lower limit becomes at most 10 and the upper
// at least 20. The range 10.5 to 19.5 therefore widens to 10 to 20, while 5 to 30 already contains
// it and stays. There is no lower bound for the minimum, so -3 is kept.
TEST_F(Rechendaten, NebenluftBereichWirdBegrenzt) {
    struct Fall {
        double min, max, minDanach, maxDanach;
    };
    const Fall faelle[] = {
        {15, 15, 10, 20}, {5, 30, 5, 30}, {10, 20, 10, 20}, {10.5, 19.5, 10, 20}, {-3, 0, -3, 20},
    };
    for (const Fall& f : faelle) {
        TNLV& nlv = EDaten->KonzepE.NLV;
        nlv.PNLmin.Wert = f.min;
        nlv.PNLmax.Wert = f.max;
        P_BDatenInitialisieren();
        EXPECT_EQ(nlv.PNLmin.Wert, f.minDanach) << f.min;
        EXPECT_EQ(nlv.PNLmax.Wert, f.maxDanach) << f.max;
    }
    // An empty setting stays empty.
    TNLV& nlv = EDaten->KonzepE.NLV;
    nlv.PNLmin.Wert = Undefiniert;
    nlv.PNLmax.Wert = Undefiniert;
    P_BDatenInitialisieren();
    EXPECT_TRUE(f_Undefiniert(nlv.PNLmin.Wert));
    EXPECT_TRUE(f_Undefiniert(nlv.PNLmax.Wert));
}

TEST_F(Rechendaten, FreigebenLeertAuchLuftnetzeUndArbeitstabellen) {
    TBDaten& d = *BDaten;
    d.Block[1].Berechnet = 1;
    d.LvbB[30].PLSystem[123] = 2;
    d.GO[30].Abbrandrate = 4;
    Knotentabellen.Abgas[1].Berechnet = 1;
    Knotentabellen.Luft[950].LuftGegangen = 1;
    Verlauf[1].DruckDifferenz = -0.3;
    // 25 lies above the 10 to which initialising would lower this limit, so an unchanged value
    // also shows that releasing does not run that adjustment.
    const double pnlMin = EDaten->KonzepE.NLV.PNLmin.Wert = 25;

    P_BDatenFreigeben();

    EXPECT_EQ(d.Block.AnzahlBelegt(), 0);
    EXPECT_EQ(d.LvbB[30].PLSystem[123], 0.0);
    EXPECT_EQ(d.GO[30].Abbrandrate, 0.0);
    EXPECT_EQ(Knotentabellen.Abgas[1].Berechnet, 0);
    EXPECT_EQ(Knotentabellen.Luft[950].LuftGegangen, 0);
    EXPECT_EQ(Verlauf[1].DruckDifferenz, 0.0);
    EXPECT_EQ(EDaten->KonzepE.NLV.PNLmin.Wert, pnlMin) << "the project is not touched";
}

} // namespace
