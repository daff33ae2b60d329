#include "components/air_openings.h"

#include "common/numbers.h"
#include "model/cross_section_geometry.h"
#include "tests/components/air_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ofenix;

namespace {

class Oeffnungen : public airtest::LuftTest {};

// Area and output convert into each other around the base area for 50 kW; category 2 has
// the larger base.
TEST_F(Oeffnungen, FlaecheUndLeistung) {
    EXPECT_DOUBLE_EQ(f_LeistungAusOeffnungFlaeche(1, false, 0.015), 50);
    EXPECT_DOUBLE_EQ(f_LeistungAusOeffnungFlaeche(1, false, 0.01), 25);
    EXPECT_DOUBLE_EQ(f_LeistungAusOeffnungFlaeche(1, true, 0.01), 0);
    EXPECT_DOUBLE_EQ(f_LeistungAusOeffnungFlaeche(1, false, 0.001), 0); // never below 0
    EXPECT_DOUBLE_EQ(f_LeistungAusOeffnungFlaeche(2, false, 0.03), 50);

    EXPECT_DOUBLE_EQ(f_OeffnungFlaecheAusLeistung(2, true, 30), 0.03);
    EXPECT_NEAR(f_OeffnungFlaecheAusLeistung(2, false, 30), 0.026, 1e-12);
    EXPECT_NEAR(f_OeffnungFlaecheAusLeistung(1, false, 100), 0.025, 1e-12);
    EXPECT_DOUBLE_EQ(f_OeffnungFlaecheAusLeistung(1, false, -100), 0);

    EXPECT_DOUBLE_EQ(f_OeffnungFlaecheAusLeistungMin(1, 40), 0.015);
    EXPECT_NEAR(f_OeffnungFlaecheAusLeistungMin(1, 60), 0.017, 1e-12);
    EXPECT_TRUE(f_Undefiniert(f_LeistungAusOeffnungFlaeche(1, false, Undefiniert)));
}

// Air volume flows and opening areas of one or two openings are inverse to each other.
TEST_F(Oeffnungen, VolumenstromUndBedarfSindUmkehrungen) {
    struct Fall {
        int art;
        double flaeche;
        double volumenstrom;
    };
    for (const Fall f : {Fall{2, 0.025, 160}, Fall{1, 0.025, 180}}) {
        SCOPED_TRACE(f.art);
        EXPECT_NEAR(f_VolumenstromAusFlaeche(1, f.art, false, f.flaeche), f.volumenstrom, 1e-9);
        EXPECT_NEAR(f_LuftbedarfNachArt(1, f.art, false, f.volumenstrom), f.flaeche, 1e-12);
    }
    EXPECT_EQ(f_VolumenstromAusFlaeche(1, 3, false, 0.025), 0);
    EXPECT_EQ(f_LuftbedarfNachArt(1, 0, false, 100), 0);
    EXPECT_DOUBLE_EQ(f_LeistungAusVolumenstrom(160), 100);
}

TEST_F(Oeffnungen, Gitter) {
    struct Fall {
        int art;
        double steg, frei, anteil;
    };
    const Fall faelle[] = {
        {1, 0, 0.01, 0},                  // no bars block nothing
        {1, 0.001, 0, 1},                 // no gaps block everything
        {1, 0.00095445, 0.01, 0.1666665}, // the default grille
        {2, 0.002, 0.008, 0.2},
        {3, 0.002, 0.008, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f_StroemungsAnteil(f.art, f.steg, f.frei), f.anteil, 1e-6) << f.art << " " << f.steg;

    EXPECT_DOUBLE_EQ(f_WertMitGitter(true, 0.2, 0.05), 0.04);
    EXPECT_DOUBLE_EQ(f_WertMitGitter(false, 0.2, 0.05), 0.05);
    EXPECT_DOUBLE_EQ(f_WertOhneGitter(true, 0.2, 0.04), 0.05);
    EXPECT_TRUE(f_Undefiniert(f_WertMitGitter(true, 1, 0.05)));
    EXPECT_TRUE(f_Undefiniert(f_WertOhneGitter(true, 1, 0.05)));

    TKanalOeffnungen paar;
    paar[1].QS.GitterAnteil.Wert = 0.5; // no grille fitted: its share does not count
    paar[2].QS.GitterAnteil.Wert = 0.3;
    EXPECT_EQ(f_GitterAnteilMax(paar), 0);
    paar[2].QS.Gitter.Wert = 2;
    EXPECT_DOUBLE_EQ(f_GitterAnteilMax(paar), 0.3);
    EXPECT_DOUBLE_EQ(f_KanalFlaecheMitGitter(paar, 0.1), 0.07);
    paar[1].QS.Gitter.Wert = 2;
    EXPECT_DOUBLE_EQ(f_GitterAnteilMax(paar), 0.5);
}

TEST_F(Oeffnungen, FreieFlaecheUndDruckverlust) {
    Aufstellraeume(1);
    TQuerschnittE& q = EDaten->LvbE[1].RaumE[1].RLOeffE[1].QS;
    Oeffnung(q, 0.02);
    q.QZ.Nr = 2;
    q.Gitter.Wert = 2;
    q.GitterAnteil.Wert = 0.25;
    EXPECT_NEAR(f_OeffnungFreieFlaeche(1, 1), 0.03, 1e-12);

    // 0.015 m² lets 50 kW worth of air through at 3 Pa.
    const double q50 = 50 * 1.6 / 3600;
    EXPECT_NEAR(f_DruckverlustAusVolumenstrom(0.015, q50), 3, 1e-9);
    EXPECT_NEAR(f_DruckverlustAusVolumenstrom(0.015, 2 * q50), 12, 1e-9);
    EXPECT_EQ(f_DruckverlustAusVolumenstrom(0.005, q50), 999);
}

TEST_F(Oeffnungen, Kippfenster) {
    EXPECT_DOUBLE_EQ(f_KippFensterFlaeche1(1.0, 1.2, 0.1), 0.22);
    EXPECT_DOUBLE_EQ(f_KippFensterVolumenstrom1(1.0, 1.2, 0.1), 1133.3);
    // A gap wider than the window leaves the window's own area.
    EXPECT_DOUBLE_EQ(f_KippFensterFlaeche1(0.2, 0.3, 0.5), 0.06);
    // 0.014 m² free area lets nothing through.
    EXPECT_DOUBLE_EQ(f_KippFensterFlaeche1(1.0, 0.4, 0.01), 0.014);
    EXPECT_EQ(f_KippFensterVolumenstrom1(1.0, 0.4, 0.01), 0);
    EXPECT_EQ(f_KippFensterFlaeche1(0, 1.2, 0.1), 0);
    EXPECT_EQ(f_KippFensterFlaeche1(1.0, 1.2, Undefiniert), 0);

    Aufstellraeume(1);
    TRaumE& raum = EDaten->LvbE[1].RaumE[1];
    raum.RKippFenAnzE.Nr = 2;
    for (int k = 1; k <= 3; ++k) {
        raum.RKippFenE[k].KippFenBreite.Wert = 1.0;
        raum.RKippFenE[k].KippFenHoehe.Wert = 1.2;
        raum.RKippFenE[k].KippFenSpalt.Wert = 0.1;
    }
    EXPECT_EQ(f_KippFensterVolumenstrom(1, 1), 0); // not marked as having tilted windows
    raum.RKippFenVorhE.Wert = 2;
    EXPECT_NEAR(f_KippFensterVolumenstrom(1, 1), 2 * 1133.3, 1e-9); // only the first two count
    EXPECT_NEAR(f_KippFensterFlaeche(1, 1), 0.44, 1e-12);
    EDaten->LvbE[1].LvbKategorie.Nr = 2; // category 2 has no window air
    EXPECT_EQ(f_KippFensterVolumenstrom(1, 1), 0);
}

// The opening that stands in for a tilted window takes the window's flow; a window that
// lets nothing through gives no opening area at all.
TEST_F(Oeffnungen, OeffnungAusKippfenster) {
    Aufstellraeume(1);
    TRaumE& raum = EDaten->LvbE[1].RaumE[1];
    TOeffBerE& fenster = raum.RLOeffBerE[1];
    fenster.KippFenBreite.Wert = 1.0;
    fenster.KippFenHoehe.Wert = 1.2;
    fenster.KippFenSpalt.Wert = 0.1;
    EXPECT_DOUBLE_EQ(f_OeffnungFlaecheAusKippfenster(1, 1, 1), 0.14666);
    EXPECT_DOUBLE_EQ(f_KippFensterFlaecheNr(1, 1, 1), 0.22);

    TQuerschnittE& q = raum.RLOeffE[1].QS;
    q.Gitter.Wert = 2;
    q.QX.Status = 3;
    EXPECT_FALSE(f_OeffnungAusKippfenster(1, 1, 1)); // not chosen: entered values stay free
    EXPECT_EQ(q.QX.Status, 0);
    EXPECT_EQ(q.Gitter.Wert, 2);

    fenster.OeffBerAuswahl.Nr = 1;
    EXPECT_TRUE(f_OeffnungAusKippfenster(1, 1, 1));
    EXPECT_EQ(q.AlterXY.Nr, 2);
    EXPECT_EQ(q.QForm.Nr, 3);
    EXPECT_EQ(q.QZ.Nr, 1);
    EXPECT_EQ(q.Gitter.Wert, 1);
    EXPECT_DOUBLE_EQ(q.QA.Wert, 0.14666);
    EXPECT_NEAR(q.QX.Wert, std::sqrt(0.14666), 1e-5);
    for (const std::int32_t status :
         {q.QForm.Status, q.QZ.Status, q.QA.Status, q.QSV.Status, q.QX.Status, q.QY.Status, q.Gitter.Status})
        EXPECT_EQ(status, 129);

    fenster.KippFenSpalt.Wert = 0.01; // 0.01 m² free: no air
    fenster.KippFenBreite.Wert = 0.6;
    fenster.KippFenHoehe.Wert = 0.4;
    EXPECT_EQ(f_KippFensterVolumenstrom1(0.6, 0.4, 0.01), 0);
    EXPECT_EQ(f_OeffnungFlaecheAusKippfenster(1, 1, 1), 0);
    EXPECT_TRUE(f_OeffnungAusKippfenster(1, 1, 1));
    EXPECT_EQ(q.QA.Wert, 0);
    EXPECT_EQ(f_QuerschnittFlaeche(q, true), 0);

    EDaten->LvbE[1].LvbKategorie.Nr = 2;
    EXPECT_FALSE(f_OeffnungAusKippfenster(1, 1, 1));
    EXPECT_EQ(q.QA.Status, 0);
}

TEST_F(Oeffnungen, OeffnungUndGeblaeseAusBedarf) {
    Aufstellraeume(1);
    TQuerschnittE& q = EDaten->LvbE[1].RaumE[1].RLOeffE[2].QS;
    Oeffnung(q, 0);
    q.QZ.Nr = 2;
    q.Gitter.Wert = 2;
    q.GitterAnteil.Wert = 0.2;
    P_OeffnungAusBedarfSetzen(1, 1, 2, 0.04);
    EXPECT_DOUBLE_EQ(q.QA.Wert, 0.025);
    EXPECT_DOUBLE_EQ(q.QX.Wert, 0.15811); // dimensions to 5 decimals
    EXPECT_NEAR(f_OeffnungFreieFlaeche(2, 1), 0.04, 1e-12);

    // Below 50 kW a fan counts only where the room holds nothing but KKK appliances.
    P_GeblaeseAusBedarfSetzen(1, 1, 2, 0.025);
    EXPECT_DOUBLE_EQ(EDaten->LvbE[1].LGeblE[1].Volstrom.Wert, 160);
    P_GeblaeseAusBedarfSetzen(1, 2, 2, 0.01);
    EXPECT_DOUBLE_EQ(EDaten->LvbE[1].LGeblE[2].Volstrom.Wert, 40);
    Werz(1, 1, 30, 20);
    P_GeblaeseAusBedarfSetzen(1, 2, 2, 0.01);
    EXPECT_DOUBLE_EQ(EDaten->LvbE[1].LGeblE[2].Volstrom.Wert, 0);
}

TEST_F(Oeffnungen, ZulaessigeDruckdifferenz) {
    Aufstellraeume(1);
    TLvbE& lvb = EDaten->LvbE[1];
    lvb.dPLBasis.Wert = 2.5;
    EXPECT_EQ(f_ZulDruckdifferenzRaum(1), 2.5); // entered
    EXPECT_EQ(f_ZulDruckdifferenzRaum(-1), 4);

    lvb.dPLBasis.Status = 1;
    EXPECT_EQ(f_ZulDruckdifferenzRaum(1), 4);
    EXPECT_EQ(lvb.dPLBasis.Wert, 4);
    lvb.RaumE[1].RZulArtE.Nr = 12;
    EXPECT_EQ(f_ZulDruckdifferenzRaum(1), 3);
    EXPECT_EQ(lvb.dPLBasis.Wert, 3);

    EXPECT_EQ(f_LvbFaktorZuAbluft(1), 1.5);
    lvb.RaumE[1].RAblArtE.Nr = 13;
    EXPECT_EQ(f_LvbFaktorZuAbluft(1), 2.0);
}

TEST_F(Oeffnungen, ZuUndAbluftGleicherArt) {
    Aufstellraeume(1);
    struct Fall {
        int zu, ab, ergebnis;
    };
    for (const Fall f :
         {Fall{12, 12, 2}, Fall{13, 23, 2}, Fall{12, 13, 1}, Fall{14, 14, 1}, Fall{-1, -1, 1}}) {
        EDaten->LvbE[1].RaumE[1].RZulArtE.Nr = f.zu;
        EDaten->LvbE[1].RaumE[1].RAblArtE.Nr = f.ab;
        EXPECT_EQ(f_LvbZuAbGleicheArt(1, 1), f.ergebnis) << f.zu << "/" << f.ab;
    }
}

TEST_F(Oeffnungen, KanalLaengeAusFormstuecken) {
    TLKanE k;
    k.H.Wert = 2;
    k.L.Wert = 7;
    k.Wid[1].Anz.Nr = 1;
    k.Wid[1].dL.Wert = 0.5;
    k.Wid[1].Win.Wert = 90;
    k.Wid[2].Anz.Nr = 2;
    k.Wid[2].dL.Wert = 0.4;
    k.Wid[2].Win.Wert = 60;
    k.Wid[3].Anz.Nr = -1; // unused row
    k.Wid[3].dL.Wert = 5;
    k.Wid[5].Anz.Nr = 1; // beyond the first four rows
    k.Wid[5].dL.Wert = 5;
    k.L.Status = 1;
    P_KanalLaengeAutomatisch(k);
    EXPECT_EQ(k.L.Wert, 7); // only an automatic length that may be filled in changes
    k.L.Status = 3;
    P_KanalLaengeAutomatisch(k);
    EXPECT_DOUBLE_EQ(k.L.Wert, 2.7);
}

// One duct line prepared by hand: equal areas, no friction and no fittings.
struct Leitung {
    TKanalAbschnitte abschnitte;
    TKanalErgebnisse ergebnisse;
    TOeffErgebnisse oeffnungen;
    TKanalBeiwerte beiwerte;

    Leitung(int anzahl, double a, double rho) {
        for (int i = 1; i <= anzahl; ++i) {
            ergebnisse[i].A = a;
            ergebnisse[i].Dh = std::sqrt(a);
            ergebnisse[i].Rho1 = ergebnisse[i].Rho2 = rho;
            abschnitte[i].L.Wert = 1;
        }
        oeffnungen[1].A = oeffnungen[2].A = a;
        beiwerte.Rho0 = rho;
    }
};

// Without losses a duct line passes what Bernoulli gives for its outlet: the velocity
// changes along the line add up to the outlet's velocity pressure, counted once.
TEST(Luftkanal, VerlustfreieLeitungFolgtBernoulli) {
    const double rho = 1.2, dp = 4;
    Leitung eine(1, 0.01, rho);
    const double v = f_KanalVolumenstromAusWerten(1, eine.abschnitte, 2, dp, 1, eine.beiwerte,
                                                  eine.oeffnungen, eine.ergebnisse);
    EXPECT_NEAR(v, 3600 * 0.01 * std::sqrt(2 * dp / rho), 1e-9);

    // A narrow duct between wide end openings: still the outlet's velocity decides.
    Leitung eng(3, 0.01, rho);
    eng.oeffnungen[1].A = eng.oeffnungen[2].A = 0.04;
    const double w = f_KanalVolumenstromAusWerten(2, eng.abschnitte, 1, dp, 3, eng.beiwerte, eng.oeffnungen,
                                                  eng.ergebnisse);
    EXPECT_NEAR(w, 3600 * 0.04 * std::sqrt(2 * dp / rho), 1e-9);
}

// The pressures the line reports add up to the pressure that drives it.
TEST(Luftkanal, DruckanteileErgebenAntrieb) {
    Leitung l(2, 0.02, 1.2);
    l.ergebnisse[1].Psi = 0.03;
    l.ergebnisse[2].Psi = 0.03;
    l.ergebnisse[2].A = 0.015;
    l.ergebnisse[1].Zeta = 0.5;
    l.beiwerte.ZetaEin = 0.2;
    l.beiwerte.ZetaAus = 0.3;
    l.beiwerte.Rho0 = 1.29;
    l.abschnitte[1].H.Wert = 2;
    const double dp = 3;
    const double v =
        f_KanalVolumenstromAusWerten(2, l.abschnitte, 1, dp, 2, l.beiwerte, l.oeffnungen, l.ergebnisse);
    ASSERT_GT(v, 0);
    double summe = 0, auftrieb = 0;
    for (int i = 1; i <= 2; ++i) {
        summe += l.ergebnisse[i].PReibung + l.ergebnisse[i].PDyn;
        auftrieb += l.ergebnisse[i].PAuftrieb;
    }
    EXPECT_NEAR(auftrieb, 2 * 9.81 * 0.09, 1e-12); // line 2, kind 1: buoyancy helps
    EXPECT_NEAR(summe, dp + auftrieb, 1e-9);
    EXPECT_EQ(l.oeffnungen[1].PReibung, l.ergebnisse[2].PReibung);
    EXPECT_EQ(l.oeffnungen[2].PDyn, l.ergebnisse[2].PDyn);
}

TEST(Luftkanal, AuftriebGegenDruckUndFehlendeFlaeche) {
    // Line 1 drawn in with kind 1: warm air in a rising duct works against the supply.
    Leitung l(1, 0.02, 1.2);
    l.beiwerte.Rho0 = 1.29;
    l.abschnitte[1].H.Wert = 10;
    EXPECT_EQ(f_KanalVolumenstromAusWerten(1, l.abschnitte, 1, 4, 1, l.beiwerte, l.oeffnungen, l.ergebnisse),
              0);
    EXPECT_EQ(l.ergebnisse[1].PReibung, 0);
    EXPECT_GT(f_KanalVolumenstromAusWerten(1, l.abschnitte, 2, 4, 1, l.beiwerte, l.oeffnungen, l.ergebnisse),
              0);

    Leitung ohne(1, 0.02, 1.2);
    ohne.ergebnisse[1].A = 0;
    EXPECT_TRUE(f_Undefiniert(f_KanalVolumenstromAusWerten(1, ohne.abschnitte, 2, 4, 1, ohne.beiwerte,
                                                           ohne.oeffnungen, ohne.ergebnisse)));
    Leitung zu(1, 0.02, 1.2);
    zu.oeffnungen[2].A = 0;
    EXPECT_TRUE(f_Undefiniert(
        f_KanalVolumenstromAusWerten(1, zu.abschnitte, 2, 4, 1, zu.beiwerte, zu.oeffnungen, zu.ergebnisse)));
}

} // namespace
