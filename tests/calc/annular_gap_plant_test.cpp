// Room-sealed condensing boilers with fans, one on each of four levels (20 kW, 5 kW
// smallest), drawing their air down the chimney's annular gap (air routing 21) through
// concentric connecting pieces, as a planner entered them: the systems with boilers off
// balance, with air passing from the gap through the idle boilers into the flue.
#include "calc/calculation_run.h"

#include "calc/calc_state.h"
#include "calc/mass_flow_balance.h"
#include "calc/network_iteration.h"
#include "common/digit_helpers.h"
#include "common/program_state.h"
#include "model/calc_data.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "tests/calc/check_project.h"
#include "tests/calc/run_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ofenix;
using namespace calctest;

namespace {

class Ringspalt : public Lauf {
  protected:
    void Pruefen(const std::string& datei);
};

TEST_F(Ringspalt, VierEbenenJedesSystemImGleichgewicht) {
    // As entered, and with the boiler of level 2 replaced by one of 24 kW.
    for (const char* name : {"mfh4_annular_gap.ofp", "mfh4_annular_gap_24kw.ofp"}) {
        SCOPED_TRACE(name);
        Pruefen(std::string(MIVO_SOURCE_DIR) + "/tests/calc/data/" + name);
    }
}

// The same plant as an exchange file gives it: routing 21 kept, but the connecting pieces
// of one cross-section and their sections without the air-space flag. The air drawn through
// every connecting piece has no cross-section there: the check refuses each piece as it
// refuses an annular gap of 0, and no system is calculated into NaN flows.
TEST_F(Ringspalt, VerbindungsstueckOhneLuftraumIstEingabefehler) {
    ASSERT_TRUE(f_DateiLaden(std::string(MIVO_SOURCE_DIR) + "/tests/calc/data/mfh4_annular_gap.ofp", '&', false));
    ASSERT_EQ(EDaten->KonzepE.Luftversorgung.Nr, 2);
    ASSERT_EQ(EDaten->KonzepE.Luftfuehrung.Nr, 21);
    const int stuecke = EDaten->E2B.VManEN;
    ASSERT_GE(stuecke, 1);
    for (int s = 34; s < 34 + stuecke; ++s) {
        TAKManE& m = EDaten->AKManE[s];
        P_ZifferSetzen(m.Kategorie.Nr, 3, 0);
        m.QS[2].QX.Wert = 0;
        m.QS[2].QY.Wert = 0;
    }
    for (int i = 34; i <= 95; ++i)
        EDaten->xLRVorhB[i] = 0;

    EXPECT_FALSE(f_BerechnungAusfuehren(false, "mfh4"));
    EXPECT_EQ(ErsterFehlerNr, 50800);
    for (int s = 34; s < 34 + stuecke; ++s)
        EXPECT_EQ(calctest::Anzahl(50800, &EDaten->AKManE[s].QS[2].QX), 1) << s << ": " << calctest::Liste();
    for (int V = 0; V <= SystemeMax; ++V) {
        if (!Berechnet(V)) continue;
        for (int n = 1; n <= 4; ++n)
            EXPECT_FALSE(std::isnan(Block(V).Iter[n].Massenstrom)) << V;
    }
}

void Ringspalt::Pruefen(const std::string& datei) {
    ASSERT_TRUE(f_DateiLaden(datei, '&', false));
    ASSERT_EQ(EDaten->KonzepE.Luftfuehrung.Nr, 21);
    EXPECT_TRUE(f_BerechnungAusfuehren(false, "mfh4"));
    int systeme = 0;
    for (int V = 0; V <= SystemeMax; ++V) {
        if (!Berechnet(V)) continue;
        SCOPED_TRACE(V);
        ++systeme;
        const TBSystem& b = Block(V);
        // What leaves at the outlet is what the four boilers pass.
        double summe = 0;
        int oben = 0;
        for (int n = 1; n <= 4; ++n)
            summe += b.Iter[n].Massenstrom;
        for (int s = 1; s <= AnzahlSegmente; ++s)
            if (b.Lage[s].Abschnitt != 0 && b.Lage[s].Nachfolger == 0 && b.Lage[s].FolgeKnotenArt == 'F') oben = s;
        ASSERT_GT(oben, 0);
        EXPECT_NEAR(b.Seg[oben].Massenstrom, summe, 1e-12);
        // The air entering the gap at the top is what the boilers' branches take from it,
        // flue gas pushed back into the gap counting negative.
        double luftOben = 0, luftZweige = 0;
        for (int s = 1; s <= AnzahlSegmente; ++s) {
            if (b.LuftLage[s].KnotenArt == 'F') luftOben += b.LuftSeg[s].Massenstrom;
            if (b.LuftLage[s].FolgeKnotenArt == 'W') luftZweige += b.LuftSeg[s].Massenstrom;
        }
        EXPECT_GT(luftOben, 0);
        EXPECT_NEAR(luftOben, luftZweige, 1e-12);
        EXPECT_EQ(b.Konvergiert, 1);
        EXPECT_LE(f_DruckResiduum(V), 0.05);
        EXPECT_LE(f_ZuluftResiduum(V), 0.05);
        // The gap holds air at 15 degC; where the outside air of the case is at 15 degC too,
        // a still column of it has no buoyancy: per metre at most the 1.2 g/m3 by which the
        // two densities differ (0.012 Pa/m), where a 0 degC reference gave 0.6 Pa/m.
        if (b.VarBit8 == 0) {
            for (int s = 1; s <= AnzahlSegmente; ++s) {
                const TBSegment& l = b.LuftSeg[s];
                if (l.Massenstrom == 0 || b.LuftLage[s].H == 0) continue;
                EXPECT_LE(std::fabs(l.PAuftrieb / b.LuftLage[s].H), 0.02) << "air segment " << s;
            }
        }
    }
    EXPECT_GE(systeme, 18);
}

} // namespace
