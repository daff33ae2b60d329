/*
 * Checks how lengths and heights of flue and chimney sections are derived, added up and split into
 * three zones, and which wind pressure results at the outlet. The tests write their inputs
 * straight into the shared EDaten and AktComData records, call a function, and read its return
 * value or the fields it wrote back. Tests of chimney totals set up the system with flue::Anlage
 * and then file section geometry through GeoSatz. The extension piece has the fixed position 33
 * and joins in only while Verlaengerung is 2. Within a test, later expectations build on the
 * values left by earlier steps.
 */
#include "components/section_lengths.h"

#include "flue_section_fixture.h"

using namespace ofenix;
using flue::E;

namespace {

class Laengen : public flue::FlueTest {
  protected:
    // Chimney geometry records: record i holds the sections of element string s with length L.
    static void GeoSatz(int i, const std::string& elemente, double L, double H) {
        EDaten->E2B.SGeoES[i].Text = elemente;
        // The record count only ever grows to the highest index used, so records may be filed in
        // any order, but a lower index does not shorten the list.
        if (EDaten->E2B.SGeoEN < i) EDaten->E2B.SGeoEN = i;
        EDaten->AKGeoE[i].L.Wert = L;
        EDaten->AKGeoE[i].H.Wert = H;
    }
};

// With L.Status 1 the length comes from the height plus dL * (1 - cos angle) per fitting row: 3 +
// 0.5 * (1 - cos 45) = 3.146. With Status 0 the entered length is taken instead. Lengths and
// heights come back rounded to three decimals.
TEST_F(Laengen, AbschnittslaengeAusFormstuecken) {
    TAKGeoE& g = EDaten->AKGeoE[5];
    g.H.Wert = 3;
    g.L.Status = 1;
    g.Wid[1].Anz.Nr = 2; // the count does not multiply
    g.Wid[1].Win.Wert = 45;
    g.Wid[1].dL.Wert = 0.5;
    // A count of 0 switches the row off; otherwise its 90 degrees would add the full dL of 1.
    g.Wid[2].Anz.Nr = 0;
    g.Wid[2].Win.Wert = 90;
    g.Wid[2].dL.Wert = 1;
    g.Wid[5].Anz.Nr = 1; // only rows 1..4 count
    g.Wid[5].Win.Wert = 90;
    g.Wid[5].dL.Wert = 1;
    EXPECT_EQ(f_AbsLaenge(5), 3.146);
    g.L.Status = 0;
    g.L.Wert = 4.12345;
    EXPECT_EQ(f_AbsLaenge(5), 4.123);
    g.H.Wert = 3.14159;
    EXPECT_EQ(f_AbsHoehe(5), 3.142);
}

TEST_F(Laengen, SchornsteinSummenUndVerlaengerung) {
    flue::Anlage(1, 3);
    GeoSatz(1, E({1, 2}), 3, 2.8);
    GeoSatz(2, E({3}), 2.5, 2.5);
    EDaten->AKGeoE[33].L.Wert = 1.2;
    EDaten->AKGeoE[33].H.Wert = 1.1;
    // A record's length counts once for every section its string names: 2 * 3 + 2.5 = 8.5, and for
    // the heights 2 * 2.8 + 2.5 = 8.1.
    EXPECT_NEAR(f_SchornsteinLaengeGesamt(0), 8.5, 1e-12);
    EXPECT_NEAR(f_SchornsteinHoeheGesamt(0), 8.1, 1e-12);
    EXPECT_NEAR(f_SchornsteinLaengeMitVerlaengerung(0), 8.5, 1e-12);
    // The extension adds its own 1.2 of length and 1.1 of height, giving 9.7 and 9.2.
    EDaten->KonzepE.Verlaengerung.Wert = 2;
    EXPECT_NEAR(f_SchornsteinLaengeMitVerlaengerung(0), 9.7, 1e-12);
    EXPECT_NEAR(f_SchornsteinHoeheMitVerlaengerung(0), 9.2, 1e-12);
}

TEST_F(Laengen, HoehendifferenzNichtFuerBestehendenSchornstein) {
    flue::Anlage(1, 1);
    EDaten->E2B.SManEN = 1;
    EDaten->E2B.SManES[1].Text = E({1});
    EDaten->AKManE[1].Kategorie.Nr = 36001;
    GeoSatz(1, E({1}), 5, 5);
    // A non-zero difference, so that the zeros below come from the rules and not from an empty
    // input.
    EDaten->HueS.Wert = 0.5;
    EXPECT_EQ(f_HoehenDifferenzS(4), 0); // the existing-chimney variant
    EXPECT_EQ(f_HoehenDifferenzS(-1), 0);
    EXPECT_NEAR(f_SchornsteinLaengeGesamt(4), 5, 1e-12);
    EXPECT_EQ(f_HoehenDifferenzElement(4, 1), 0);
    // It needs a top section of two cross-sections and no extension piece.
    EDaten->AKManE[1].Kategorie.Nr = 1;
    EXPECT_FALSE(f_HoehenDifferenzGilt());
    EXPECT_EQ(f_HoehenDifferenzS(0), 0);
    // The category is put back, which leaves the extension as the only reason for the refusal.
    EDaten->AKManE[1].Kategorie.Nr = 36001;
    EDaten->KonzepE.Verlaengerung.Wert = 2;
    EXPECT_FALSE(f_HoehenDifferenzGilt());
}

TEST_F(Laengen, OberhalbDerGeschosse) {
    // Two levels with a section above the top level and an extension piece: sections 2, 3
    // and 33 count.
    flue::Anlage(1, 2);
    EDaten->KonzepE.xAnzE.Nr = 2;
    EDaten->KonzepE.AnzWiE[2].Nr = 101;
    EDaten->KonzepE.Verlaengerung.Wert = 2;
    GeoSatz(1, E({1}), 3, 2.9);
    GeoSatz(2, E({2, 3}), 2.5, 2.4);
    EDaten->AKGeoE[33].L.Wert = 1.2;
    EDaten->AKGeoE[33].H.Wert = 1.0;
    // Sections 2 and 3 share one record: 2 * 2.5 + 1.2 = 6.2, and 2 * 2.4 + 1.0 = 5.8 for the
    // height. Section 1 stays out.
    EXPECT_NEAR(f_SchornsteinLaengeOberhalbGeschosse(), 6.2, 1e-12);
    EXPECT_NEAR(f_SchornsteinHoeheOberhalbGeschosse(), 5.8, 1e-12);
}

TEST_F(Laengen, ObersterAbschnitt) {
    flue::Anlage(1, 3);
    EXPECT_EQ(f_SchornsteinAbsBis(), 3);
    // The result is the section just below the topmost one, even when there is no extension: 2
    // under 3 here, and 3 under 33 further down.
    EXPECT_EQ(f_SchornsteinAbsOhneVerlaengerung(), 2);
    EXPECT_TRUE(f_IstObersterSchornsteinAbs(3));
    EXPECT_FALSE(f_IstObersterSchornsteinAbs(33));
    EDaten->KonzepE.Verlaengerung.Wert = 2;
    EXPECT_EQ(f_SchornsteinAbsBis(), 33);
    EXPECT_EQ(f_SchornsteinAbsOhneVerlaengerung(), 3);
    EXPECT_TRUE(f_IstObersterSchornsteinAbs(33));
    EXPECT_TRUE(f_IstVerlaengerungsPos(33));
    EXPECT_FALSE(f_IstVerlaengerungsPos(3));
    flue::Anlage(1, 1);
    EDaten->KonzepE.Verlaengerung.Wert = 1;
    // A single section without an extension has nothing below it, which is reported as -1.
    EXPECT_EQ(f_SchornsteinAbsOhneVerlaengerung(), -1);
}

// In mode 1 the lengths of zones 1 and 2 lead and the shares follow, in mode 2 the reverse. Zone 3
// takes what is left, also after rounding the shares to four decimals: 0.3333 twice leaves 0.3334.
TEST_F(Laengen, ZonenEinesAbschnitts) {
    struct Fall {
        int modus;
        double L, len1, len2, ant1, ant2;
        double erwLen[3], erwAnt[3];
    };
    const Fall faelle[] = {
        // Lengths 4 and 3 of 6: share 3 would be -0.1667 and goes into share 2, length 3
        // would be -1 and goes into length 2.
        {1, 6, 4, 3, 0, 0, {4, 2, 0}, {0.6667, 0.3333, 0}},
        {1, 6, 7, 0, 0, 0, {6, 0, 0}, {1, 0, 0}}, // carried on into zone 1
        {1, 3, 1, 1, 0, 0, {1, 1, 1}, {0.3333, 0.3333, 0.3334}},
        {2, 6, 0, 0, 0.5, 0.25, {3, 1.5, 1.5}, {0.5, 0.25, 0.25}},
        {1, 0, 2, 1, 0.2, 0.3, {0, 0, 0}, {0.2, 0.3, 0.5}}, // no length: shares kept
    };
    for (const Fall& f : faelle) {
        AktComData0.AlterAKObfLenAnt.Nr = f.modus;
        TAKGeoE& g = EDaten->AKGeoE[34];
        // The call writes into the same fields it reads, so the results of the previous case must
        // be cleared first.
        g = {};
        g.L.Wert = f.L;
        g.LenFKW[1].Wert = f.len1;
        g.LenFKW[2].Wert = f.len2;
        g.AntFKW[1].Wert = f.ant1;
        g.AntFKW[2].Wert = f.ant2;
        EXPECT_EQ(f_AbsZonenAbgleichen(34), f.L);
        for (int z = 1; z <= 3; ++z) {
            EXPECT_NEAR(g.LenFKW[z].Wert, f.erwLen[z - 1], 1e-9) << f.L << " " << f.len1 << " zone " << z;
            EXPECT_NEAR(g.AntFKW[z].Wert, f.erwAnt[z - 1], 1e-9) << f.L << " " << f.len1 << " zone " << z;
        }
    }
}

// The course (verlauf) decides both the zones and the contact code. Course 2 leaves zone 3 empty
// and keeps a contact of 150, but replaces 200 or 4 by 125; course 1 gives 200 and course 3 gives
// 100. An entirely free chimney puts everything into zone 1 with contact 100, whatever lengths
// were entered.
TEST_F(Laengen, ZonenDesSchornsteinsUndHauskontakt) {
    struct Fall {
        int verlauf, modus, ganzFrei, kontaktVorher;
        double x, len1, len2, ant1, ant2;
        double erwLen[3], erwAnt[3];
        int kontakt;
    };
    const Fall faelle[] = {
        {1, 1, 2, 150, 10, 3, 3, 0, 0, {10, 0, 0}, {1, 0, 0}, 100},       // entirely free
        {1, 1, 1, 150, 12, 6, 3, 0, 0, {6, 3, 3}, {0.5, 0.25, 0.25}, 200}, // course 1: contact 200
        {2, 1, 1, 200, 10, 4, 5, 0, 0, {4, 6, 0}, {0.4, 0.6, 0}, 125},     // course 2: the rest in zone 2
        {2, 2, 1, 150, 10, 0, 0, 0.3, 0.1, {3, 7, 0}, {0.3, 0.7, 0}, 150},
        {2, 2, 1, 4, 10, 0, 0, 0.3, 0.1, {3, 7, 0}, {0.3, 0.7, 0}, 125}, // no contact code: a quarter
        {3, 2, 1, 200, 8, 0, 0, 0.25, 0.25, {2, 2, 4}, {0.25, 0.25, 0.5}, 100},
        {1, 1, 1, 200, 3, 1, 0, 0, 0, {1, 0, 2}, {0.3333, 0, 0.6667}, 200},
    };
    for (const Fall& f : faelle) {
        EDaten->KonzepE.LageVerlauf.Nr = f.verlauf;
        AktComData0.AlterSObfLenAnt.Nr = f.modus;
        // Both flags start with status 5 so that the reset to 0 checked at the end is visible.
        EDaten->SObfGanzFrei = {'C', 5, f.ganzFrei};
        EDaten->SVObfGanzFrei.Status = 5;
        EDaten->SHausKontakt.Nr = f.kontaktVorher;
        EDaten->SLenFKW[1].Wert = f.len1;
        EDaten->SLenFKW[2].Wert = f.len2;
        EDaten->SAntFKW[1].Wert = f.ant1;
        EDaten->SAntFKW[2].Wert = f.ant2;
        P_ZonenAnteileAbgleichen(1, f.x);
        for (int z = 1; z <= 3; ++z) {
            EXPECT_NEAR(EDaten->SLenFKW[z].Wert, f.erwLen[z - 1], 1e-9) << f.verlauf << " " << f.x << " zone " << z;
            EXPECT_NEAR(EDaten->SAntFKW[z].Wert, f.erwAnt[z - 1], 1e-9) << f.verlauf << " " << f.x << " zone " << z;
        }
        EXPECT_EQ(EDaten->SHausKontakt.Nr, f.kontakt) << f.verlauf << " " << f.x;
        // The contact fraction follows from the code: 125 gives 0.25, 100 gives 0.
        EXPECT_NEAR(EDaten->SObfHausKontakt.Wert, (f.kontakt - 100) / 100.0, 1e-12);
        EXPECT_EQ(EDaten->SObfGanzFrei.Status, 0);
        EXPECT_EQ(EDaten->SVObfGanzFrei.Status, 0);
    }
}

TEST_F(Laengen, ZonenDerVerlaengerung) {
    flue::Anlage(1, 1);
    GeoSatz(1, E({1}), 6, 6);
    EDaten->KonzepE.LageVerlauf.Nr = 1;
    AktComData0.AlterSObfLenAnt.Nr = 1;
    EDaten->SLenFKW[1].Wert = 2;
    EXPECT_EQ(f_VerlaengerungZonenAbgleichen(), 0); // no extension piece
    EXPECT_NEAR(f_SchornsteinZonenAbgleichen(0), 6, 1e-12);
    EXPECT_NEAR(EDaten->SAntFKW[1].Wert, 0.3333, 1e-12);
    EXPECT_NEAR(EDaten->SLenFKW[3].Wert, 4, 1e-12);

    EDaten->KonzepE.Verlaengerung.Wert = 2;
    AktComData0.AlterSVObfLenAnt.Nr = 2;
    TAKGeoE& v = EDaten->AKGeoE[33];
    v.L.Wert = 2;
    v.AntFKW[1].Wert = 0.3;
    v.AntFKW[2].Wert = 0.3;
    // Aligning the chimney also aligns the extension, whose zone lengths change here without a
    // call of its own: 0.3 * 2 = 0.6, and 0.4 * 2 = 0.8 for the rest. The returned length of 6
    // leaves the extension out.
    EXPECT_NEAR(f_SchornsteinZonenAbgleichen(0), 6, 1e-12);
    EXPECT_NEAR(v.LenFKW[1].Wert, 0.6, 1e-12);
    EXPECT_NEAR(v.LenFKW[3].Wert, 0.8, 1e-12);
    EXPECT_NEAR(v.AntFKW[3].Wert, 0.4, 1e-12);
    // Entirely free overrides the entered shares of 0.3, so zone 1 takes the whole 2 m.
    EDaten->SVObfGanzFrei.Wert = 2;
    EXPECT_NEAR(f_VerlaengerungZonenAbgleichen(), 2, 1e-12);
    EXPECT_EQ(v.AntFKW[1].Wert, 1);
    EXPECT_EQ(v.LenFKW[1].Wert, 2);
    // Only the chimney's own zones 1 and 2 count here; the extension's 2 m in zone 1 are not
    // added.
    EXPECT_NEAR(f_SchornsteinLaengeZone12(), 2, 1e-12);
    EXPECT_NEAR(f_SchornsteinAnteilZone12(), 0.3333, 1e-12);
}

TEST_F(Laengen, WinddruckAnDerMuendung) {
    flue::Anlage(1, 1);
    TMuendung& m = EDaten->KonzepE.MuendungE;
    m.PL.Wert = 12;
    EXPECT_EQ(f_Winddruck(), 12); // entered
    // Status 1 gives up the entered 12, and the pressure is derived from the answers, the region
    // and the standard option.
    m.PL.Status = 1;
    m.L_GT_15.Wert = 1;
    m.HW_GT_10.Wert = 2;
    m.BW_GT_30.Wert = 2;
    m.Region.Nr = 2;
    AktComData2.NormEFB[1].Nr = 111;
    ASSERT_TRUE(f_MuendungKriterium2());
    EXPECT_EQ(f_Winddruck(), 0); // first standard option
    AktComData2.NormEFB[1].Nr = 211;
    EXPECT_EQ(f_Winddruck(), 25);
    m.Region.Nr = 1;
    EXPECT_EQ(f_Winddruck(), 40);
    m.L_GT_15.Wert = 2;
    EXPECT_EQ(f_Winddruck(), 0); // no criterion

    // Answers are 1 for no and 2 for yes. Criterion 1 needs a no to both h40 and d230, and then
    // either a yes to w40 or a yes to w25, first and s100 together.
    struct Kriterium {
        int h40, d230, w40, w25, first, s100;
        bool erfuellt;
    };
    const Kriterium faelle[] = {
        {1, 1, 2, 1, 1, 1, true}, {1, 1, 1, 2, 2, 2, true},  {1, 1, 1, 2, 2, 1, false},
        {2, 1, 2, 2, 2, 2, false}, {1, 2, 2, 2, 2, 2, false}, {1, 1, 1, 1, 2, 2, false},
    };
    for (const Kriterium& k : faelle) {
        m.H_GE_40.Wert = k.h40;
        m.D_GE_230.Wert = k.d230;
        m.W_GT_40.Wert = k.w40;
        m.W_GT_25.Wert = k.w25;
        m.M_First_VBR.Wert = k.first;
        m.S_GT_100.Wert = k.s100;
        EXPECT_EQ(f_MuendungKriterium1(), k.erfuellt);
        // L_GT_15 is still 2 from above, which rules out criterion 2, so wind relevance depends on
        // criterion 1 alone.
        EXPECT_EQ(f_MuendungWindrelevant(), k.erfuellt);
    }
    EXPECT_EQ(f_KennzifferZuWert(125), 0.25);
}

} // namespace
