/*
 * Checks the resistance values of fittings, from single table entries through junctions to the
 * values written into the fitting rows of sections and supply ducts. A kind code selects a fixed
 * value, an angle table or a formula in the area ratio; junctions also use the mass flows and, for
 * combining flows, the number of appliances set up beforehand with flue::Anlage. The last tests
 * cover the classification of kind codes, the counting of rows and the lookup of the first
 * junction and the topmost section. Missing input gives an undefined value in some functions and 0
 * in others, and the tests pin down which.
 */
#include "components/fitting_resistance.h"

#include "flue_section_fixture.h"

using namespace ofenix;
using flue::E;

namespace {

class Formstuecke : public flue::FlueTest {};

TEST(Zeta, FormstueckNachArt) {
    struct Fall {
        int art, bezug;
        double A1, A2, phi, zeta;
    };
    // Results are rounded to two decimals, which is why the tight tolerance works. For kind 53,
    // 0.81 x 0.25 x 9 / 4 = 0.4556 becomes 0.46. Referring a value to area 1 multiplies it by the
    // squared area ratio before rounding: 1.33 x 0.5² = 0.3325 becomes 0.33.
    const Fall faelle[] = {
        {11, 2, 1, 1, 90, 1.6},
        {11, 2, 1, 1, 75, 1.15},
        {11, 2, 1, 1, 120, 1.6}, // beyond the last angle
        {12, 2, 1, 1, 45, 0.3},
        {1, 2, 1, 1, 30, 0.25},
        {42, 2, 1, 1, 0, 0},
        {45, 2, 0.5, 1, 90, 1.49},   // 1.2 + Ta(0.5)
        {45, 2, 0.25, 1, 90, 2.03},  // 1.2 + Ta(0.25) = 2.0325
        {44, 2, 0.25, 1, 90, 1.02},  // kinds 41..44 take half, rounded afterwards
        {45, 2, 0, 0, 90, 1.2},      // no areas: ratio 1
        {45, 2, 100, 1, 0, 999},     // capped
        {53, 2, 2, 1, 0, 0.46},      // 0.81 (1 - 0.5)² x 3² / 4
        {53, 1, 2, 1, 0, 0.11},      // referred to area 1: x 1.5² / 4
        {50, 2, 2, 1, 0, 1.33},      // Tb(2)
        {50, 1, 2, 1, 0, 0.33},      // referred to area 1: x 0.5²
        {50, 2, 0.5, 1, 0, 0.29},    // Tc(0.5)
        {140, 2, 2, 1, 90, 1.83},    // 1.2 + Z1 F² / 4
        {147, 2, 2, 1, 90, 1.66},    // with Z2
        {143, 2, 0.25, 1, 0, 0.17},  // Tf
        {200, 2, 0.5, 1, 45, 0.05},  // between Td(0.5) at 30° and Te(0.5) at 60°
        {200, 2, 2, 1, 45, 0},
        {123, 2, 1, 1, 0, 20},
        {1098002, 2, 1, 1, 0, 0.7},
        {999, 2, 1, 1, 0, 0},        // no entry
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f_ZetaFormstueck(f.art, f.bezug, f.A1, f.A2, f.phi), f.zeta, 1e-12) << f.art << " " << f.A1;
    // Kind 0 means nothing was chosen and gives an undefined value, unlike the unknown kind 999,
    // which gives 0. A missing angle is passed on as undefined and not replaced by a default.
    EXPECT_TRUE(f_Undefiniert(f_ZetaFormstueck(0, 2, 1, 1, 0)));
    EXPECT_TRUE(f_Undefiniert(f_ZetaFormstueck(1, 2, 1, 1, Undefiniert)));
    EXPECT_TRUE(f_Undefiniert(f_ZetaFormstueck(11, 2, 1, 1, Undefiniert)));
}

TEST_F(Formstuecke, VereinigungNachVerfahren) {
    // A zero in the second or fourth argument gives 0 here, whereas f_ZetaKnotenAbzweig answers
    // the same zeros with an undefined value.
    EXPECT_EQ(f_ZetaVereinigung(45, 2, 1, 0, 1), 0);
    EXPECT_EQ(f_ZetaVereinigung(45, 0, 1, 2, 1), 0);
    EXPECT_EQ(f_ZetaVereinigungDurchgang(45, 2, 1, 0, 1), 0);
    EXPECT_NEAR(f_ZetaVereinigungDurchgang(45, 2, 1, 2, 1), 0.0122435072, 1e-9);

    flue::Anlage(1); // one appliance: the area ratio alone
    EXPECT_NEAR(f_ZetaVereinigung(45, 2, 1, 2, 1), 2.6100505063, 1e-9);
    EXPECT_NEAR(f_ZetaVereinigung(90, 0.5, 1, 2, 1), 1.49, 1e-9);
    // The arguments are the same as in the first call after the one-appliance setup, yet the
    // result drops from 2.61 to 0.80. The setup must therefore precede the call.
    flue::Anlage(3); // several: with the ratio of the mass flows
    EXPECT_NEAR(f_ZetaVereinigung(45, 2, 1, 2, 1), 0.7975126266, 1e-9);
}

TEST_F(Formstuecke, KnotenNachArtUndStroemen) {
    flue::Anlage(1);
    // Equal flows: the plain fitting value referred to area 2.
    EXPECT_EQ(f_ZetaKnoten(45, 90, 0.5, 1, 1, 1), 1.49);
    EXPECT_EQ(f_ZetaKnoten(53, 0, 2, 1, 1, 1), 0.46);
    // Combining kinds use the combining formula.
    EXPECT_NEAR(f_ZetaKnoten(41, 45, 2, 1, 2, 1), 2.6100505063, 1e-9);
    // Others: the combining formula with equal areas, plus the table value of a narrowing.
    EXPECT_NEAR(f_ZetaKnoten(145, 0, 0.5, 1, 2, 1), 0.0636363636, 1e-9);
    EXPECT_NEAR(f_ZetaKnoten(60, 90, 0.5, 1, 2, 1), 1.2, 1e-9);
    EXPECT_NEAR(f_ZetaKnoten(145, 90, 2, 1, 2, 1), 1.2, 1e-9);

    EXPECT_NEAR(f_ZetaKnotenAbzweig(45, 1, 0.5, 2, 1), 0.4284983733, 1e-9);
    EXPECT_EQ(f_ZetaKnotenWrapper(45, 1, 0.5, 2, 1), f_ZetaKnotenAbzweig(45, 1, 0.5, 2, 1));
    EXPECT_TRUE(f_Undefiniert(f_ZetaKnotenAbzweig(45, 1, 0.5, 0, 1)));
    EXPECT_TRUE(f_Undefiniert(f_ZetaKnotenAbzweig(45, 0, 0.5, 2, 1)));
}

TEST_F(Formstuecke, AutomatischeZetaDerZeilen) {
    TAKGeoE& g = EDaten->AKGeoE[2];
    g.Wid[1].Anz.Nr = 2;
    g.Wid[1].Art.Nr = 1;
    g.Wid[1].Win.Wert = 30;
    // Status 1 marks the value as automatic. Rows without it hold the user's entry and must
    // survive the call, like the 7 in row 2.
    g.Wid[1].Zeta.Status = 1;
    g.Wid[2].Anz.Nr = 1;
    g.Wid[2].Art.Nr = 11;
    g.Wid[2].Win.Wert = 45;
    g.Wid[2].Zeta.Wert = 7; // entered
    g.Wid[3].Anz.Nr = -1;
    g.Wid[3].Zeta.Status = 1;
    g.Wid[3].Zeta.Wert = 3;
    // Row 9 is calculated like the others, although the check for existing fittings leaves it out.
    g.Wid[9].Anz.Nr = 1;
    g.Wid[9].Art.Nr = 60;
    g.Wid[9].Zeta.Status = 1;
    P_FormstueckZetaSetzen('S', 2, 0, 0);
    EXPECT_EQ(g.Wid[1].Zeta.Wert, 0.5); // the count multiplies
    EXPECT_EQ(g.Wid[2].Zeta.Wert, 7);
    EXPECT_EQ(g.Wid[3].Zeta.Wert, 3);
    EXPECT_EQ(g.Wid[9].Zeta.Wert, 1.2);

    // A supply duct of 0.2 m followed by one of 0.1 m: E = 0.25, referred to the next duct.
    TLvbE& raum = EDaten->LvbE[1];
    flue::Rund(raum.LKanE[1][1].QS, 0.2);
    flue::Rund(raum.LKanE[1][2].QS, 0.1);
    TWidE& zeile = raum.LKanE[1][1].Wid[1];
    zeile.Anz.Nr = 1;
    zeile.Art.Nr = 45;
    zeile.Win.Wert = 90;
    zeile.Zeta.Status = 1;
    // The last argument is the number of ducts in the line. With 2 the first duct has a successor
    // to take the area from; with 1 it is itself the last.
    P_FormstueckZetaSetzen('z', 1, 1, 2);
    // The value must not be rounded before it is referred to the next duct: 2.03 x 16 would give
    // 32.48.
    EXPECT_NEAR(zeile.Zeta.Wert, 32.52, 1e-9); // 2.0325 x 4²
    P_FormstueckZetaSetzen('z', 1, 1, 1);       // the last duct: ratio 1
    EXPECT_NEAR(zeile.Zeta.Wert, 1.2, 1e-9);
    // The row is still automatic, so an unchanged 5 proves that the letters a and x do not reach
    // it.
    zeile.Zeta.Wert = 5;
    P_FormstueckZetaSetzen('a', 1, 1, 2); // another duct line
    P_FormstueckZetaSetzen('x', 1, 1, 2);
    EXPECT_EQ(zeile.Zeta.Wert, 5);
}

TEST_F(Formstuecke, ArtenUndZaehlung) {
    // The samples sit on the edges of the ranges with an angle: 49 against 50, 140 and 149 against
    // 139 and 150, and 1000000 against 999999.
    for (int art : {0, 11, 49, 140, 149, 1000000})
        EXPECT_TRUE(f_FormstueckMitWinkel(art)) << art;
    for (int art : {50, 60, 139, 150, 999999})
        EXPECT_FALSE(f_FormstueckMitWinkel(art)) << art;
    // The tens digit 4 makes a kind a combining one, whatever stands before it. A lone 4 is a
    // units digit and does not count.
    for (int art : {40, 45, 140, 1045})
        EXPECT_TRUE(f_IstVereinigungsArt(art)) << art;
    for (int art : {4, 50, 150})
        EXPECT_FALSE(f_IstVereinigungsArt(art)) << art;
    EXPECT_TRUE(f_KnotenArtZerlegen5(53).Passt);
    EXPECT_EQ(f_KnotenArtZerlegen5(53).Einer, 3);
    EXPECT_FALSE(f_KnotenArtZerlegen5(63).Passt);
    EXPECT_TRUE(f_RaumVerbArtZerlegen(29).Passt);
    EXPECT_EQ(f_RaumVerbArtZerlegen(29).Einer, 9);
    EXPECT_FALSE(f_RaumVerbArtZerlegen(30).Passt);

    rtl::Array<TWidE, 1, 9> zeilen;
    zeilen[9].Anz.Nr = 1; // row 9 does not count
    EXPECT_FALSE(f_FormstueckeVorhanden(zeilen));
    zeilen[4].Anz.Nr = 1;
    zeilen[4].Art.Nr = -1;
    EXPECT_FALSE(f_FormstueckeVorhanden(zeilen));
    zeilen[4].Art.Nr = 11;
    EXPECT_TRUE(f_FormstueckeVorhanden(zeilen));

    TAKGeoE& g = EDaten->AKGeoE[40];
    g.Wid[1].Anz.Nr = 2;
    g.Wid[2].Anz.Nr = 3;
    g.Wid[2].Art.Nr = -1;
    g.Wid[3].Anz.Nr = -1;
    g.Wid[4].Anz.Nr = 1;
    g.Wid[5].Anz.Nr = 7;
    // Only rows 1 and 4 count, 2 + 1 = 3. Row 2 has no kind, row 3 has no count, and the 7 in row
    // 5 is not included.
    EXPECT_EQ(f_AbsAnzahlFormstuecke(40), 3);
}

TEST_F(Formstuecke, ErsterKnotenUndObersterAbschnitt) {
    EXPECT_FALSE(f_Knoten1WidArtTest() || f_Knoten1WidArtGesetzt() || f_Knoten1WidArtZerlegt());
    EDaten->E2B.KnoEN = 2;
    EDaten->E2B.KnoES[1].Text = E({2});
    // Junction 1 stands in the second list, so its kind is read from record 2 and not from the
    // record with its own number.
    EDaten->E2B.KnoES[2].Text = E({1, 3});
    EDaten->KnoE[2].Wid.Art.Nr = 45;
    EXPECT_TRUE(f_Knoten1WidArtTest());
    EXPECT_FALSE(f_Knoten1WidArtGesetzt());
    EDaten->KnoE[2].Wid.Art.Nr = 53;
    EXPECT_TRUE(f_Knoten1WidArtGesetzt() && f_Knoten1WidArtGesetztB());
    EDaten->KnoE[2].Wid.Art.Nr = 21;
    EXPECT_TRUE(f_Knoten1WidArtZerlegt());

    flue::Anlage(1, 1);
    EDaten->E2B.SManEN = 1;
    EDaten->E2B.SManES[1].Text = E({1});
    TAKManE& s = EDaten->AKManE[1];
    s.Kategorie.Nr = 34001;
    s.RiSpaMatE.Nr = 530;
    EXPECT_TRUE(f_ObersterAbsMitLuftspalt());
    s.RiSpaMatE.Nr = 500;
    EXPECT_FALSE(f_ObersterAbsMitLuftspalt());
    s.RiSpaMatE.Nr = 520;
    EDaten->KonzepE.Verlaengerung.Wert = 2; // then the extension piece is the top
    // The extension piece uses record 33, which has no air gap yet. The material 520 set in record
    // 1 therefore has no effect until the record is copied there.
    EXPECT_FALSE(f_ObersterAbsMitLuftspalt());
    EDaten->AKManE[33] = s;
    EXPECT_TRUE(f_ObersterAbsMitLuftspalt());
}

} // namespace
