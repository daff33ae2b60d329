/*
 * Tests a soot fire calculation on chimney walls, from input defaults to finished result texts.
 * Entered layers are first tabulated and checked, then cut into slices that become the nodes of a
 * heat flow model, and a run steps the node temperatures through operation, fire and cooling. The
 * steps share global state: EDaten holds the inputs, RubKnoten the nodes and RubErgebnis the
 * verdict per run number. A verdict blocks a further run with the same number, so tests that
 * calculate repeatedly discard it in between. The result tests fill the node table by hand and
 * skip the run.
 */
#include "common/text_table.h"
#include "components/soot_fire_inputs.h"
#include "components/soot_fire_results.h"
#include "components/soot_fire_run.h"

#include "russbrand_test.h"

#include <cmath>

using namespace ofenix;
using namespace komponententest;

namespace {

// Fixture with helpers for reading and building the node table. Node 0 stands for the flue gas,
// nodes 1 to n for the wall slices and node n + 1 for the outside air.
class Russbrand : public KomponentenTest {
  protected:
    void TearDown() override {
        // The table test fills 283, 292, 1002 and 1003. Emptying them here works even when a
        // failed ASSERT leaves the test body early, because TearDown still runs.
        for (int i : {32, 283, 292, 1002, 1003, 2060})
            Tst[i].clear();
        KomponentenTest::TearDown();
    }

    // Returns a reference into the vector, without a range check of its own. It goes stale as soon
    // as the node table is rebuilt, so copy a value that has to be compared across two runs.
    static const TRubLayer& K(int i) { return RubKnoten[static_cast<std::size_t>(i)]; }

    // A node table of the given materials (node 0 and n + 1 added), as a run leaves it.
    static void Knotentabelle(std::initializer_list<int> materialien) {
        // Starts with node 0 alone, which also drops whatever an earlier table held.
        RubKnoten.assign(1, TRubLayer{});
        for (int m : materialien) {
            TRubLayer k;
            k.Mat = m;
            k.Gruppe = m / 100;
            k.Name = "M" + std::to_string(m);
            RubKnoten.push_back(k);
        }
        // Has to be counted before the closing node is appended. Three materials give a size of 4
        // here and thus 3 nodes, while the vector ends up with 5 entries.
        RubKnotenAnzahl = static_cast<int>(RubKnoten.size()) - 1;
        RubKnoten.emplace_back();
    }

    // Thicknesses of the slices one layer is cut into.
    static std::vector<double> Scheiben(int mat, double dicke) {
        // Indices 0 to 6, with the layers from 1 on. The call below passes the full array of 7
        // entries but a layer count of 1, so the remaining entries stay at their defaults.
        rtl::Array<TRubLayer, 0, 6> schichten;
        schichten[1].Mat = mat;
        schichten[1].Gruppe = mat / 100;
        schichten[1].Dicke = dicke;
        std::vector<TRubLayer> knoten;
        int n = 0;
        P_RubSchichtenTeilen({schichten.data(), 7}, 1, 0.005, knoten, n);
        std::vector<double> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(knoten[static_cast<std::size_t>(i)].Dicke);
        // The slices sit between two border nodes, hence two entries more than n.
        EXPECT_EQ(knoten.size(), static_cast<std::size_t>(n + 2));
        return out;
    }
};

// ---- inputs

TEST_F(Russbrand, Standardwerte) {
    // Old verdicts for two run numbers, planted so that the zeros at the end prove that setting
    // the defaults discards results.
    RubErgebnis[1] = 1;
    RubErgebnis[3] = -1;
    // A thickness that differs from a fresh record, to show that the defaults leave the entered
    // layers alone.
    EDaten->RuBE.LayerE[2].Dicke.Wert = 0.07;
    P_TBQStandardwerte();
    const TRuBE& r = EDaten->RuBE;
    EXPECT_EQ(r.UmgTempE.Wert, 293);
    EXPECT_EQ(r.AbgTemp1E.Wert, 293);
    EXPECT_EQ(r.AbgTemp2E.Wert, 293);
    EXPECT_EQ(r.RubTempE.Wert, 1273);
    EXPECT_EQ(r.KriTempE.Wert, 353);
    EXPECT_EQ(r.AnstiegE.Wert, 10);
    EXPECT_EQ(r.DauerE.Wert, 30);
    EXPECT_EQ(r.AbfallE.Wert, 0);
    EXPECT_EQ(r.DurchmesserE.Wert, 0.2);
    EXPECT_EQ(r.AnzLayerE.Nr, 4);
    EXPECT_EQ(r.alfiE.Wert, 17);
    EXPECT_EQ(r.alfaE.Wert, 24);
    EXPECT_EQ(r.SchichtDmaxE.Wert, 0.005);
    EXPECT_EQ(r.MitGrenzschichtenE.Wert, 2);
    EXPECT_EQ(r.MitRussbrandVerlaufE.Wert, 2);
    EXPECT_EQ(r.LayerE[2].Dicke.Wert, 0.07);
    EXPECT_EQ(RubErgebnis[1], 0);
    EXPECT_EQ(RubErgebnis[3], 0);
}

TEST_F(Russbrand, SchichtenOhneMaterialFallenAus) {
    P_Wand({Stahl, Daemmung, Stahl});
    // Moves the outer two layers one place outwards to open a hole at 2. Layer 3 has to be copied
    // before it is overwritten, otherwise the outer steel would be lost.
    EDaten->RuBE.LayerE[4] = EDaten->RuBE.LayerE[3];
    EDaten->RuBE.LayerE[3] = EDaten->RuBE.LayerE[2];
    EDaten->RuBE.LayerE[2].Mat.Nr = -1;
    EXPECT_TRUE(f_RussbrandSchichtTabelle());
    // Four entries with one hole give three table rows numbered without a gap, so the insulation
    // entered at 3 is found at 2.
    ASSERT_EQ(RubEingabeAnzahl, 3);
    EXPECT_EQ(RubEingabeSchichten[1].Mat, 14571);
    EXPECT_EQ(RubEingabeSchichten[2].Mat, 421);
    // The group is the material number without its last two digits: 421 / 100 = 4.
    EXPECT_EQ(RubEingabeSchichten[2].Gruppe, 4);
    EXPECT_EQ(RubEingabeSchichten[2].Name, "Mineralwolle");
    EXPECT_EQ(RubEingabeSchichten[2].Dicke, 0.05);
    EXPECT_EQ(RubEingabeSchichten[3].Mat, 14571);
}

TEST_F(Russbrand, UnbrauchbareEingaben) {
    struct Fall {
        const char* name;
        std::function<void(TRuBE&)> aendern;
    };
    // A case spoils one aspect of a wall that is otherwise usable. Temperatures are in kelvin, so
    // the ambient case sits exactly on 0 °C and shows that the limit itself is already refused.
    const Fall faelle[] = {
        {"no layer",
         [](TRuBE& r) {
             for (TLayerE& l : r.LayerE)
                 l.Mat.Nr = -1;
         }},
        {"air gap outermost", [](TRuBE& r) { r.LayerE[3].Mat.Nr = 510; }},
        {"ambient at 0 degrees", [](TRuBE& r) { r.UmgTempE.Wert = 273; }},
        {"critical temperature below 0 degrees", [](TRuBE& r) { r.KriTempE.Wert = 250; }},
        {"layer without thickness", [](TRuBE& r) { r.LayerE[2].Dicke.Wert = 0; }},
        {"density at 1000 degrees missing", [](TRuBE& r) { r.LayerE[1].xRho[1].Wert = 0; }},
        {"heat capacity negative", [](TRuBE& r) { r.LayerE[2].xCp[0].Wert = -5; }},
        {"permitted temperature missing", [](TRuBE& r) { r.LayerE[1].xTmax2.Wert = 0; }},
        {"no slice thickness", [](TRuBE& r) { r.SchichtDmaxE.Wert = 0; }},
        {"rise time negative", [](TRuBE& r) { r.AnstiegE.Wert = -1; }},
        {"fall time negative", [](TRuBE& r) { r.AbfallE.Wert = -0.1; }},
        {"no duration", [](TRuBE& r) { r.DauerE.Wert = 0; }},
        {"no diameter", [](TRuBE& r) { r.DurchmesserE.Wert = 0; }},
        {"no inner coefficient", [](TRuBE& r) { r.alfiE.Wert = 0; }},
        {"no outer coefficient", [](TRuBE& r) { r.alfaE.Wert = -24; }},
    };
    P_Wand({Stahl, Daemmung, Stahl});
    // Without this check a broken basic wall would make the cases below pass for the wrong reason.
    ASSERT_TRUE(f_RussbrandSchichtTabelle());
    const TRuBE gut = EDaten->RuBE;
    for (const Fall& f : faelle) {
        // Restores the good inputs first, since spoiled values would otherwise pile up and hide
        // which one caused the refusal.
        EDaten->RuBE = gut;
        f.aendern(EDaten->RuBE);
        EXPECT_FALSE(f_RussbrandSchichtTabelle()) << f.name;
    }
    // Conductivities are not tested: 0 selects the material's own; a rise and fall of 0 are fine.
    EDaten->RuBE = gut;
    EDaten->RuBE.LayerE[1].xLam[0].Wert = 0;
    EDaten->RuBE.AnstiegE.Wert = 0;
    EXPECT_TRUE(f_RussbrandSchichtTabelle());
}

TEST_F(Russbrand, WaermeleitfaehigkeitDerDaemmstoffe) {
    // The temperature is in degrees Celsius. Taking the 900 degree sum quoted in the next test and
    // scaling its second term linearly and its third with the square gives 0.037 + 0.01604 +
    // 0.00591 = 0.05895, rounded to 0.059.
    EXPECT_DOUBLE_EQ(f_RubWaermeleitfaehigkeit(421, 0.05, 100), 0.059);
    EXPECT_DOUBLE_EQ(f_RubWaermeleitfaehigkeit(420, 0.05, 0), 0.039);
    // Two material numbers that have to give the same conductivity, compared with each other
    // instead of with a fixed number.
    EXPECT_DOUBLE_EQ(f_RubWaermeleitfaehigkeit(441, 0.05, 200), f_RubWaermeleitfaehigkeit(440, 0.05, 200));
    // 0.032 + 0.068 + 0.4 rounds to three decimals.
    EXPECT_DOUBLE_EQ(f_RubWaermeleitfaehigkeit(423, 0.05, 1000), 0.5);
}

TEST_F(Russbrand, StoffwerteUndLeitwerte) {
    // Two slices at 1 and 2 plus the border nodes 0 and 3. Node 0 contributes its contact
    // resistance to the first conductance.
    std::vector<TRubLayer> k(4);
    for (int i = 1; i <= 2; ++i) {
        k[i].Dicke = 0.01;
        k[i].xRho = {{100, 200}};
        k[i].xCp = {{1000, 1900}};
        k[i].xLam = {{0.05, 0.2}};
    }
    // Needed for the second half of the test, where this node falls back on its material's own
    // conductivity. Node 2 keeps entered values throughout and needs no material.
    k[1].Mat = 421;
    k[0].RKontakt = 1.0 / 17;
    k[1].RKontakt = 0.001;
    k[2].RKontakt = 1.0 / 24;
    // The two entered values of a property belong to 373 K and 1273 K. Node 1 sits on the first
    // point and node 2 halfway, as (823 - 373) / 900 = 0.5, which gives a density of 100 + 0.5 *
    // 100 = 150.
    k[1].T = 373;
    k[2].T = 823;
    P_RubStoffwerte(k, 2);
    EXPECT_DOUBLE_EQ(k[1].Lambda, 0.05);
    EXPECT_DOUBLE_EQ(k[2].Lambda, 0.125);
    EXPECT_DOUBLE_EQ(k[2].Rho, 150);
    EXPECT_DOUBLE_EQ(k[2].Cp, 1450);
    // A conductance G[i] joins node i to node i + 1: half a slice on either side plus the contact
    // resistance between them. The border nodes have no thickness, so one half slice and the
    // surface resistance remain. G[1] uses the conductivity of node 2, so the conductivities of
    // both neighbours must be known before it is formed.
    EXPECT_DOUBLE_EQ(k[0].G, 1 / (0.005 / 0.05 + 1.0 / 17));
    EXPECT_DOUBLE_EQ(k[1].G, 1 / (0.005 / 0.05 + 0.001 + 0.005 / 0.125));
    EXPECT_DOUBLE_EQ(k[2].G, 1 / (0.005 / 0.125 + 1.0 / 24));

    // Beyond 1273 K the straight line goes on; without an entered conductivity the
    // material's own is taken.
    k[1].T = 1173;
    // (1723 - 373) / 900 = 1.5 spans, so the density becomes 100 + 1.5 * 100 = 250 and the
    // conductivity 0.05 + 1.5 * 0.15 = 0.275.
    k[2].T = 1723;
    k[1].xLam = {{0, 0}};
    P_RubStoffwerte(k, 2);
    EXPECT_DOUBLE_EQ(k[1].Lambda, 0.66); // 0.037 + 0.14436 + 0.478791 at 900 degrees
    EXPECT_DOUBLE_EQ(k[2].Rho, 250);
    EXPECT_DOUBLE_EQ(k[2].Cp, 2350);
    EXPECT_DOUBLE_EQ(k[2].Lambda, 0.275);
}

// ---- the calculation

TEST_F(Russbrand, SchichtenInScheibenTeilen) {
    using V = std::vector<double>;
    struct Fall {
        int mat;
        double dicke;
        V scheiben;
    };
    // Up to 6 mm a layer is cut into equal slices. Above that a 2 mm slice stays at either face
    // and the rest is divided so that no slice exceeds the 5 mm limit: 9.5 mm leave 5.5 mm in the
    // middle, which become two slices of 2.75 mm. The gap materials 510 and 520 remain one slice
    // whatever their thickness.
    const Fall faelle[] = {
        {421, 0.002, {0.002}},
        {421, 0.004, {0.002, 0.002}},
        {421, 0.005, {0.0025, 0.0025}},
        {421, 0.006, {0.002, 0.002, 0.002}},
        {421, 0.009, {0.002, 0.005, 0.002}},
        {421, 0.0095, {0.002, 0.00275, 0.00275, 0.002}},
        {510, 0.05, {0.05}},
        {520, 0.001, {0.001}},
    };
    for (const Fall& f : faelle) {
        const V s = Scheiben(f.mat, f.dicke);
        // Ends the test on a wrong count, because the loop below indexes both vectors with the
        // same position.
        ASSERT_EQ(s.size(), f.scheiben.size()) << f.dicke;
        for (std::size_t i = 0; i < s.size(); ++i)
            EXPECT_NEAR(s[i], f.scheiben[i], 1e-12) << f.dicke << " " << i;
    }
    // For 0.05 m the middle is 0.046 m, and 0.046 / 0.005 = 9.2 is rounded up to 10 slices, 12
    // with the two faces. In the same way 0.1 m gives 20 + 2 and 1 m gives 200 + 2.
    const std::pair<double, std::size_t> dicke[] = {{0.05, 12}, {0.1, 22}, {1.0, 202}};
    for (const auto& [d, anzahl] : dicke) {
        const V s = Scheiben(421, d);
        ASSERT_EQ(s.size(), anzahl) << d;
        // The vector counts from 0, so s[1] is the first slice behind the inner face: 0.046 / 10 =
        // 0.0046 m for the 0.05 m layer.
        EXPECT_NEAR(s[1], (d - 0.004) / static_cast<double>(anzahl - 2), 1e-12) << d;
        double summe = 0;
        for (double x : s)
            summe += x;
        EXPECT_NEAR(summe, d, 1e-12) << d;
    }
}

TEST_F(Russbrand, KontaktWiderstaendeZwischenScheiben) {
    // Steel, insulation, steel, gap 510, steel, gap 520: one node each but the insulation
    // (two slices).
    rtl::Array<TRubLayer, 0, 6> s;
    const std::pair<int, double> schichten[] = {{14571, 0.001}, {421, 0.005},   {14571, 0.001},
                                                {510, 0.02},    {14571, 0.001}, {520, 0.02}};
    for (int i = 1; i <= 6; ++i) {
        s[i].Mat = schichten[i - 1].first;
        s[i].Gruppe = s[i].Mat / 100;
        s[i].Dicke = schichten[i - 1].second;
    }
    // The surface resistances enter through the layer table, at 0 for the inside and at the last
    // layer for the outside, and must come out at node 0 and at the last node.
    s[0].RKontakt = 1.0 / 17;
    s[6].RKontakt = 1.0 / 24;
    std::vector<TRubLayer> k;
    int n = 0;
    P_RubSchichtenTeilen({s.data(), 7}, 6, 0.005, k, n);
    ASSERT_EQ(n, 7);
    // Entry i is the resistance between node i and node i + 1. Layers of different material touch
    // with 0.001, the two insulation slices with 0, gap 510 (node 5) has 0.125 on both sides, and
    // the step into gap 520 (node 7) has 0.04348. The last entry is the outer surface, even though
    // a gap lies there.
    const double erwartet[] = {1.0 / 17, 0.001, 0, 0.001, 0.125, 0.125, 0.04348, 1.0 / 24};
    for (int i = 0; i <= n; ++i)
        EXPECT_DOUBLE_EQ(k[static_cast<std::size_t>(i)].RKontakt, erwartet[i]) << i;
}

TEST_F(Russbrand, GeometrieDerScheiben) {
    std::vector<TRubLayer> k(4);
    k[1].Dicke = 0.002;
    k[2].Dicke = 0.05;
    // The diameter is 0.2 m, so the first slice starts at radius 0.1 m and the next one at 0.102
    // m. The factors relate the radius of a face to that of the slice's middle: 0.1 / 0.101 inside
    // and 0.102 / 0.101 outside for slice 1.
    P_RubGeometrie(k, 2, 0.2);
    EXPECT_DOUBLE_EQ(k[1].rInnen, 0.1);
    EXPECT_DOUBLE_EQ(k[1].fInnen, 0.2 / 0.202);
    EXPECT_DOUBLE_EQ(k[1].fAussen, 0.204 / 0.202);
    EXPECT_DOUBLE_EQ(k[2].rInnen, 0.102);
    EXPECT_DOUBLE_EQ(k[2].fAussen, 2 * 0.152 / 0.254);
}

TEST_F(Russbrand, AbgastemperaturImVerlauf) {
    // Filled by position, so the order of the fields matters. The gas has 373 K before the fire,
    // 1273 K during it and 393 K afterwards, with 10 minutes of rise, 30 of plateau and 5 of fall.
    RubParameter = {293, 373, 393, 1273, 353, 10, 30, 5, 17, 24, 0.2};
    const std::pair<double, double> faelle[] = {
        {-60, 373},   {-1, 373},    {0, 373},    {300, 823},  {600, 1273},
        {2399, 1273}, {2400, 1273}, {2550, 833}, {2700, 393}, {9000, 393},
    };
    // Time is in seconds from the start of the rise, the durations in minutes. The plateau runs
    // from 600 to 2400 s and the fall ends at 2700 s. Halfway through the rise, at 300 s, the gas
    // has (373 + 1273) / 2 = 823 K, and halfway through the fall (1273 + 393) / 2 = 833 K.
    for (const auto& [t, T] : faelle)
        EXPECT_NEAR(f_RubGastemperatur(t), T, 1e-9) << t;

    // Without a rise or a fall the temperature jumps.
    RubParameter.Anstieg = 0;
    RubParameter.Abfall = 0;
    EXPECT_EQ(f_RubGastemperatur(-1), 373);
    // Both jumps belong to the later phase: at 0 s the fire temperature already applies, and at 30
    // * 60 = 1800 s the temperature after the fire.
    EXPECT_EQ(f_RubGastemperatur(0), 1273);
    EXPECT_EQ(f_RubGastemperatur(1799), 1273);
    EXPECT_EQ(f_RubGastemperatur(1800), 393);
}

TEST_F(Russbrand, BeharrungszustandVorDemRussbrand) {
    P_Wand({Stahl, Daemmung, Stahl});
    // Warmer than the ambient 293 K, so that a gradient exists before the fire. With the default
    // of 293 K on both sides no heat would flow and the test would prove nothing.
    EDaten->RuBE.AbgTemp1E.Wert = 473;
    EDaten->RuBE.KriTempE.Wert = 1273;
    ASSERT_NE(f_RussbrandStart(1), 0);
    const int n = RubKnotenAnzahl;
    // One node for either steel sheet and 12 for the 50 mm of insulation.
    ASSERT_EQ(n, 14);
    EXPECT_EQ(K(0).TStart, 473);
    EXPECT_EQ(K(n + 1).TStart, 293);
    // Falling from the flue gas to the air, with one heat flow per metre of chimney through
    // every conductance (those of the start temperatures, not of the end of the run): the
    // flux times the radius where it passes.
    std::vector<TRubLayer> start = RubKnoten;
    // Conductivity depends on temperature, so the start temperatures are put into a copy and the
    // conductances formed again. RubKnoten itself keeps the results of the run.
    for (TRubLayer& k : start)
        k.T = k.TStart;
    P_RubStoffwerte(start, n);
    // The reference flow, taken at the inner face of the wall. The loop compares the flow through
    // the outer face of each slice with it, up to the surface towards the air.
    const double strom = start[0].G * (473 - K(1).TStart) * K(1).rInnen;
    for (int i = 1; i <= n; ++i) {
        EXPECT_LT(K(i).TStart, K(i - 1).TStart) << i;
        const double radius = K(i).rInnen + K(i).Dicke;
        const double q = start[static_cast<std::size_t>(i)].G * (K(i).TStart - K(i + 1).TStart) * radius;
        EXPECT_NEAR(q, strom, 0.01 * strom) << i;
    }
}

TEST_F(Russbrand, RussbrandBestandenOderNicht) {
    P_Wand({Stahl, Daemmung, Stahl});
    // As high as the hottest flue gas, so the wall cannot exceed it and the verdict has to be 1.
    EDaten->RuBE.KriTempE.Wert = 1273;
    EDaten->RuBE.alfiE.Wert = 30;          // entered coefficients are not used ...
    EDaten->RuBE.SchichtDmaxE.Wert = 0.02; // ... and these are replaced
    EDaten->RuBE.MitGrenzschichtenE.Wert = 1;
    EXPECT_EQ(f_RussbrandStart(1), 1);
    EXPECT_EQ(RubErgebnis[1], 1);
    EXPECT_EQ(UserCfg.DruRUB.Wert, 2);
    EXPECT_EQ(EDaten->RuBE.SchichtDmaxE.Wert, 0.005);
    EXPECT_EQ(EDaten->RuBE.MitGrenzschichtenE.Wert, 2);
    const int n = RubKnotenAnzahl;
    // Copied as a number, since the second run below rebuilds the nodes.
    const double aussen = K(n).TMax;
    EXPECT_EQ(K(0).TMax, 1273);
    EXPECT_EQ(K(n + 1).TMax, 293);
    // The flue gas heats the wall from inside out.
    EXPECT_GT(K(1).TMax, K(n).TMax);
    EXPECT_GT(K(n).TMax, 293);
    EXPECT_EQ(K(n).tKritEin, 0);
    // Title, units, flue gas, two faces for each of the three layers, and air: 2 + 1 + 6 + 1 = 10
    // rows.
    EXPECT_EQ(RubErgebnisTabellen[0].Count(), 10);

    // Asked again with the same number: nothing is calculated and the results stay.
    EDaten->RuBE.KriTempE.Wert = 300;
    // 0 also stands for a run that could not be carried out. The stored verdict tells the two
    // apart: here it is still 1.
    EXPECT_EQ(f_RussbrandStart(1), 0);
    EXPECT_EQ(RubErgebnis[1], 1);
    EXPECT_EQ(K(n).TMax, aussen);

    // After the results are discarded the lower critical temperature fails the wall, from
    // the moment its outside passed it.
    P_RussbrandErgebnisVerwerfen();
    EDaten->RuBE.alfiE.Wert = 17;
    EXPECT_EQ(f_RussbrandStart(1), -1);
    // The same peak as before, although the entered inner coefficient went from 30 to 17. The
    // critical temperature affects the verdict and the time of passing, not the heat flow.
    EXPECT_EQ(K(n).TMax, aussen);
    EXPECT_GT(K(n).tKritEin, 0);
    // A wall passes the limit on its way up, so this moment lies before the time of its peak.
    EXPECT_LT(K(n).tKritEin, K(n).tMax);
}

TEST_F(Russbrand, DoppelwandAmKritischenWert) {
    // Standard soot fire on a double wall with a back-ventilated air gap: one millimetre more
    // mineral wool keeps the casing below 80 °C. Worked by hand through the whole run: 17
    // slices, the casing peaks 0.165 K above the limit and passes it at 40 min 50 s, or stays
    // 0.504 K below it.
    struct TFall {
        double wolle;
        int ergebnis;
        double aussenMax, kritEin;
    };
    // Limit 353 K: 353.1650 K fails, 352.4958 K passes. Times are in seconds, 40 * 60 + 50 = 2450,
    // and 0 means that the limit was not passed.
    const TFall faelle[] = {{0.062, -1, 353.1650, 2450}, {0.063, 1, 352.4958, 0}};
    for (const TFall& f : faelle) {
        P_DoppelwandMitLuftspalt(f.wolle);
        // The verdict of the previous thickness would otherwise make the start return 0 without
        // calculating.
        P_RussbrandErgebnisVerwerfen();
        EXPECT_EQ(f_RussbrandStart(1), f.ergebnis) << f.wolle;
        const int n = RubKnotenAnzahl;
        ASSERT_EQ(n, 17) << f.wolle;
        EXPECT_NEAR(K(n).TMax, f.aussenMax, 1e-3) << f.wolle;
        EXPECT_NEAR(K(n).tKritEin, f.kritEin, 1e-6) << f.wolle;
        // The air gap is node 16, with the casing behind it as node 17. Entry 15 is the resistance
        // into the gap and entry 16 the one out of it.
        EXPECT_EQ(K(16).RKontakt, 0.125);
        EXPECT_EQ(K(15).RKontakt, 0.125);
    }
}

TEST_F(Russbrand, DickeDaemmungImBetriebUndImLangenRussbrand) {
    // 100 mm ceramic fibre and 37 mm microporous insulation between a 1.4404 liner and an
    // aluminium casing on a 450 mm flue, in operation at 200 °C, then three hours at 1200 °C
    // after an hour's rise. Worked by hand: the operating state at the liner, both faces of
    // the two insulation layers and the casing, and the highest liner and casing temperatures.
    P_KatalogWand({{14404, 0.001, 8000, 7800, 15, 27, 500, 650, 873},
                   {423, 0.1, 128, 128, 0, 0, 1070, 1130, 1533},
                   {431, 0.037, 250, 250, 0, 0, 800, 1000, 1273},
                   {23000, 0.001, 2700, 2650, 200, 220, 900, 1050, 573}});
    TRuBE& r = EDaten->RuBE;
    // Diameter in metres, temperatures in kelvin (1473 K = 1200 °C) and times in minutes.
    r.DurchmesserE.Wert = 0.45;
    r.AbgTemp1E.Wert = 473;
    r.AbgTemp2E.Wert = 373;
    r.RubTempE.Wert = 1473;
    r.AnstiegE.Wert = 60;
    r.DauerE.Wert = 180;
    r.AbfallE.Wert = 60;
    EXPECT_EQ(f_RussbrandStart(1), 1);
    // Liner 1, ceramic fibre 22, microporous insulation 9 and casing 1. The 37 mm layer has 33 mm
    // between its face slices, and 33 / 5 = 6.6 is rounded up to 7.
    ASSERT_EQ(RubKnotenAnzahl, 33);
    // Nodes 2 and 23 are the face slices of the first insulation, 24 and 32 those of the second.
    const std::pair<int, double> betrieb[] = {{1, 468.5606},  {2, 467.2317},  {23, 341.9770},
                                              {24, 339.3590}, {32, 296.2106}, {33, 294.9372}};
    for (const auto& [i, T] : betrieb)
        EXPECT_NEAR(K(i).TStart, T, 1e-3) << i;
    EXPECT_NEAR(K(1).TMax, 1268.3013, 1e-3);
    EXPECT_NEAR(K(33).TMax, 295.6636, 1e-3);
}

TEST_F(Russbrand, TemperaturkurvenJeMinute) {
    P_Wand({Stahl, Daemmung});
    ASSERT_NE(f_RussbrandStart(1), 0);
    // About one point a minute from -10 to 71 minutes, the first at the first step.
    const std::string& kurve = K(1).Kurve;
    EXPECT_EQ(kurve.rfind("-10;", 0), 0u) << kurve.substr(0, 40);
    // A point is written as minute and temperature, both followed by a semicolon, so two
    // semicolons make one point.
    const auto punkte = std::count(kurve.begin(), kurve.end(), ';') / 2;
    EXPECT_GE(punkte, 80);
    EXPECT_LE(punkte, 83);
    EXPECT_EQ(std::count(K(0).Kurve.begin(), K(0).Kurve.end(), ';') / 2, punkte);
    // Node 0 is the flue gas: 1000 degrees on the plateau.
    EXPECT_NEAR(f_RubKurvenWert(0, 20), 1000, 1e-9);
    // The curves are in degrees Celsius: before the fire the gas has 293 K, shown as 20.
    EXPECT_NEAR(f_RubKurvenWert(0, -5), 20, 1e-9);
}

TEST_F(Russbrand, Laufnummer3RechnetUnterNormbedingungen) {
    P_Wand({Stahl, Daemmung, Stahl});
    EDaten->RuBE.AbgTemp1E.Wert = 473;
    EDaten->RuBE.RubTempE.Wert = 1373;
    EDaten->RuBE.DauerE.Wert = 5;
    // Planted verdict of run number 1, which has to be gone afterwards. It does not block this
    // start, since that asks for number 3.
    RubErgebnis[1] = 1;
    EXPECT_NE(f_RussbrandStart(3), 0);
    // None of the three values entered above reaches the calculation; the parameters hold the
    // defaults instead, such as a 30 minute duration rather than 5.
    EXPECT_EQ(RubParameter.TAbg1, 293);
    EXPECT_EQ(RubParameter.TRub, 1273);
    EXPECT_EQ(RubParameter.Dauer, 30);
    EXPECT_EQ(RubParameter.D, 0.2);
    EXPECT_EQ(K(0).TStart, 293);
    EXPECT_NE(RubErgebnis[3], 0);
    EXPECT_EQ(RubErgebnis[1], 0); // every run clears the user's result
}

TEST_F(Russbrand, UnbrauchbareEingabenRechnenNicht) {
    // An air gap as the outermost layer is refused by the layer table, so no nodes are built and
    // the result printout is not switched on.
    P_Wand({Stahl, {510, 0.02, "Luft"}});
    EXPECT_EQ(f_RussbrandStart(1), 0);
    EXPECT_TRUE(RubEingabeUngueltig);
    EXPECT_TRUE(RubKnoten.empty());
    EXPECT_EQ(RubErgebnis[1], 0);
    EXPECT_NE(UserCfg.DruRUB.Wert, 2);
}

TEST_F(Russbrand, DickeWaendeRechnenMitAllenScheiben) {
    // A metre of insulation needs 202 slices.
    P_Wand({{421, 1.0, "Mineralwolle"}});
    EXPECT_EQ(f_RussbrandStart(1), 1);
    EXPECT_EQ(RubKnotenAnzahl, 202);
    // 202 slices and the two border nodes.
    EXPECT_EQ(RubKnoten.size(), 204u);

    // Walls beyond any chimney count as unusable rather than eating memory.
    P_RussbrandErgebnisVerwerfen();
    P_Schicht(1, {421, 50.0, "Mineralwolle"});
    EXPECT_EQ(f_RussbrandStart(1), 0);
    EXPECT_TRUE(RubEingabeUngueltig);
    EXPECT_TRUE(RubKnoten.empty());
}

TEST_F(Russbrand, UndefinierteWerteBrechenDieSchrittweitenSteuerungAb) {
    // An undefined heat capacity passes the completeness test (no comparison holds for it)
    // but makes every increment undefined.
    P_Wand({Stahl, Daemmung});
    EDaten->RuBE.LayerE[2].xCp[0].Wert = Undefiniert;
    EXPECT_EQ(f_RussbrandStart(1), 0);
    // Tells this case from refused inputs: the wall was accepted and the run broke off later.
    // RubLaeuft must be reset on that way out too.
    EXPECT_FALSE(RubEingabeUngueltig);
    EXPECT_FALSE(RubLaeuft);
    EXPECT_EQ(RubErgebnis[1], 0);
    EXPECT_NE(UserCfg.DruRUB.Wert, 2);
}

// ---- results

TEST_F(Russbrand, PositionsCodesDerSchichtGrenzen) {
    struct Fall {
        const char* name;
        std::initializer_list<int> materialien;
        const char* codes;
    };
    // A code is the node number followed by 0 for its inner or 1 for its outer face. Neighbouring
    // nodes of one material form a block that yields its first and its last face, so steel on
    // nodes 1 to 3 and insulation on 4 to 15 give 10, 31, 40 and 151.
    const Fall faelle[] = {
        {"steel and insulation",
         {14571, 14571, 14571, 421, 421, 421, 421, 421, 421, 421, 421, 421, 421, 421, 421},
         "10;31;40;151"},
        {"two layers of one material form one block", {14571, 14571, 14571, 14571}, "10;41"},
        {"an air gap has no faces", {14571, 510, 421, 421}, "10;11;30;41"},
        // Behind an innermost gap no layer ends before the first face.
        {"innermost air gap", {510, 14571, 14571, 14571}, "20;41"},
        {"a single node", {14571}, "10;11"},
    };
    for (const Fall& f : faelle) {
        Knotentabelle(f.materialien);
        EXPECT_EQ(P_RubPositionsCodes(), f.codes) << f.name;
    }
}

TEST_F(Russbrand, ErgebnisTabellenUndPositionsliste) {
    Tst[283] = "aussen";
    Tst[1002] = "innen";
    Tst[292] = "Aussenseite";
    Tst[1003] = "Innenseite";
    Knotentabelle({14571, 421, 421});
    // In kelvin, for node 0 to node 4. The tables show whole degrees Celsius: 460.4 - 273 = 187.4
    // becomes 187 and 300.6 - 273 = 27.6 becomes 28.
    const double start[] = {473, 460.4, 400, 300.6, 293};
    const double maximum[] = {1273, 900.5, 700, 350.4, 293};
    for (int i = 0; i <= 4; ++i) {
        RubKnoten[static_cast<std::size_t>(i)].TStart = start[i];
        RubKnoten[static_cast<std::size_t>(i)].TMax = maximum[i];
    }
    RubKnoten[0].Name = "Abgas";
    RubKnoten[4].Name = "Luft";
    RubKnoten[3].Rho = 123.456;
    RubKnoten[3].Cp = 1049.7;
    RubKnoten[3].Lambda = 0.0712345;
    P_RussbrandTabellen();

    const rtl::TStringList& t = RubErgebnisTabellen[0];
    ASSERT_EQ(t.Count(), 8);
    // The literal is split after the degree sign because C is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    EXPECT_EQ(t.Strings(1), "KL0;;;;\xB0"
                            "C;\xB0"
                            "C;");
    EXPECT_EQ(t.Strings(2), "G;Abgas;;;200;1000;");
    // The steel has a single node, so its inner and outer rows show the same temperatures.
    EXPECT_EQ(t.Strings(3), "G;M14571;;innen;187;628;");
    EXPECT_EQ(t.Strings(4), "G;M14571;;aussen;187;628;");
    EXPECT_EQ(t.Strings(5), "G;M421;;innen;127;427;");
    EXPECT_EQ(t.Strings(6), "G;M421;;aussen;28;77;");
    EXPECT_EQ(t.Strings(7), "G;Luft;;;20;20;");
    EXPECT_EQ(t.Strings(0).rfind("K;[@F+]", 0), 0u);

    const rtl::TStringList& s = RubErgebnisTabellen[1];
    // Title, units and four faces. Flue gas and air have no material values and get no row here.
    ASSERT_EQ(s.Count(), 6);
    EXPECT_EQ(s.Strings(1), "KL0;;;;kg/m\xB3;J/kgK;W/mK;");
    // Density and heat capacity are rounded to whole numbers, the conductivity to four decimals
    // with a decimal comma.
    EXPECT_EQ(s.Strings(5), "G;M421;;aussen;123;1050;0,0712;");

    rtl::TStringList liste;
    // An old entry that has to disappear: the list is refilled, not extended, and holds just the
    // four face codes.
    liste.Add("alt");
    P_RubPositionsListe(liste);
    ASSERT_EQ(liste.Count(), 4);
    EXPECT_EQ(liste.Strings(0), "10;;00;;;;M14571;>Innenseite;;");
    EXPECT_EQ(liste.Strings(3), "31;;00;;;;M421;>Aussenseite;;");
}

TEST_F(Russbrand, KurvenwerteZwischenDenPunkten) {
    Knotentabelle({14571});
    RubKnoten[1].Kurve = "-10;20;-9;25;0;100;";
    // Between two points the value is interpolated: at -4.5 it lies halfway from 25 to 100, thus
    // 62.5. Before the first point the first value holds, after the last one the result is 0.
    const std::pair<double, double> faelle[] = {{-20, 20},    {-10, 20}, {-9.5, 22.5}, {-9, 25},
                                                {-4.5, 62.5}, {0, 100},  {0.5, 0}};
    for (const auto& [t, T] : faelle)
        EXPECT_NEAR(f_RubKurvenWert(1, t), T, 1e-9) << t;
    // The diagram function takes no node number and reads the node selected here.
    RubDiagrammKnoten = 1;
    EXPECT_NEAR(f_RubKurveSchicht(-9.5), 22.5, 1e-9);
    EXPECT_EQ(f_RubKurvenWert(7, 0), 0); // no such node
}

TEST_F(Russbrand, ErgebnisSaetze) {
    MeldungsListe.Add("40400;;Check (%%1).");
    MeldungsListe.Add("40410;;Failed (%%1).");
    MeldungsListe.Add("40412;;Max %%2 over %%3 (%%1).");
    MeldungsListe.Add("40416;;Max %%2 below %%3.");
    MeldungsListe.Add("40420;;Above %%3 after %%4 min.");
    MeldungsListe.Add("40442;;Layer max %%2.");
    Knotentabelle({14571, 421});
    // The sentences use whole numbers: 400.6 - 273 = 127.6 becomes 128, the limit 353 - 273 = 80,
    // and 1530 s / 60 = 25.5 becomes 26 minutes.
    RubKnoten[2].TMax = 400.6;
    RubKnoten[2].tKritEin = 1530;
    EDaten->RuBE.KriTempE.Wert = 353;

    // Kind -1 gives its sentence without a verdict, while kinds 0 and 1 stay empty until there is
    // one.
    EXPECT_EQ(P_RussbrandErgebnisText(-1, 2), "Check (106).");
    EXPECT_EQ(P_RussbrandErgebnisText(0, 2), ""); // no result yet
    EXPECT_EQ(P_RussbrandErgebnisText(1, 2), "");
    RubErgebnis[1] = -1;
    EXPECT_EQ(P_RussbrandErgebnisText(0, 2), "Failed (106).");
    EXPECT_EQ(P_RussbrandErgebnisText(1, 2), "Max 128 over 80 (106).");
    EXPECT_EQ(P_RussbrandErgebnisText(2, 2), "Above 80 after 26 min.");
    RubErgebnis[1] = 1;
    // The same kind of sentence as above, but a passed verdict selects message 40416 instead of
    // 40412.
    EXPECT_EQ(P_RussbrandErgebnisText(1, 2), "Max 128 below 80.");
    EXPECT_EQ(P_RussbrandErgebnisText(4, 2), "Layer max 128.");
}

TEST_F(Russbrand, TabellenSpalten) {
    // Wrong size and wrong contents on purpose: the procedure has to resize the vector to 31
    // entries and overwrite what was there.
    std::vector<double> spalten(3, 99);
    P_RubTabellenSpalten(5, 1, spalten);
    ASSERT_EQ(spalten.size(), 31u);
    EXPECT_EQ((std::vector<double>(spalten.begin(), spalten.begin() + 8)),
              (std::vector<double>{5, 5, 5, 13, 19, 27, 35, 0}));
    // Reuses the filled vector, so the 0 at position 6 also shows that the 35 from the call before
    // was cleared.
    P_RubTabellenSpalten(5, 0, spalten);
    EXPECT_EQ((std::vector<double>(spalten.begin(), spalten.begin() + 7)),
              (std::vector<double>{5, 5, 5, 15, 23, 31, 0}));
}

} // namespace
