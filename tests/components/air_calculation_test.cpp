/*
 * Checks two steps of the combustion-air calculation on installation room 1: how MitBezugsWerz is
 * set from the room's appliances, and what laying out the openings changes outside categories 1
 * and 2. Each test fills the global EDaten through the fixture's helpers, runs the step and reads
 * the same records back. Aufstellraeume has to come before the other helpers, as it resets room
 * fields that they or the test fill in.
 */
#include "components/air_calculation.h"

#include "calc/calc_state.h"
#include "components/air_openings.h"
#include "tests/components/air_fixture.h"
#include "tests/model/flue_concept.h"

#include <gtest/gtest.h>

using namespace ofenix;

namespace {

class Bezugsgeraete : public airtest::LuftTest {
  protected:
    void SetUp() override {
        LuftTest::SetUp();
        modeltest::P_Konzept({{102, 1}}, 1); // one level with appliances 1 and 2
        Aufstellraeume(1, 1);
        Werz(1, 1, 10, 20);
        Werz(1, 2, 30, 15);
    }
    static std::int32_t& Mit() { return EDaten->LvbE[1].MitBezugsWerz.Wert; }
};

TEST_F(Bezugsgeraete, ZaehlenWennSieLeistungZeigen) {
    // Werz has already left this value at 2, so it starts from 1 to show that the call itself
    // raises it.
    Mit() = 1;
    P_LvbBezugsWerzSetzen(1);
    EXPECT_EQ(Mit(), 2);
}

TEST_F(Bezugsgeraete, VerborgeneLeistungOderEigeneLuftversorgung) {
    // Hiding the output of appliance 2 is enough to turn the 2 left by Werz into 1, although
    // appliance 1 still shows its own.
    EDaten->WerzE[2].xDispQN.Wert = 1;
    P_LvbBezugsWerzSetzen(1);
    EXPECT_EQ(Mit(), 1);

    EDaten->WerzE[2].xDispQN.Wert = 2;
    EDaten->KonzepE.Luftversorgung.Nr = 2;
    // The first call left 1 here; starting from 2 again makes Luftversorgung 2 the only cause of
    // the drop.
    Mit() = 2;
    P_LvbBezugsWerzSetzen(1);
    EXPECT_EQ(Mit(), 1);
}

// A further fireplace in room 1, or no output at all, leaves the previous choice.
TEST_F(Bezugsgeraete, VorigeWahlBleibt) {
    for (int vorher : {0, 1}) {
        Mit() = vorher;
        ZusFeu(1, 1, 1, 30, 1, 5);
        P_LvbBezugsWerzSetzen(1);
        EXPECT_EQ(Mit(), vorher);

        // Category and count of -1 take the further fireplace out again, so this half tests zero
        // output alone.
        ZusFeu(1, 1, 1, -1, -1, 0);
        EDaten->WerzE[1].QN[2].Wert = 0;
        EDaten->WerzE[2].QN[2].Wert = 0;
        P_LvbBezugsWerzSetzen(1);
        EXPECT_EQ(Mit(), vorher);
        // The second pass needs an appliance with output beside the fireplace again; appliance 2
        // stays at 0.
        EDaten->WerzE[1].QN[2].Wert = 20;
    }
}

class Auslegung : public airtest::LuftTest {};

// Outside categories 1 and 2 the layout only frees the openings from their windows.
TEST_F(Auslegung, ImRaumverbundNurFensteroeffnungenFrei) {
    Aufstellraeume(1, 3);
    Raum(1, 2, "Wohnen", 40);
    TRaumE& raum = EDaten->LvbE[1].RaumE[2];
    raum.RZulArtE.Nr = 12;
    raum.RLOeffBerE[1].OeffBerAuswahl.Nr = 1;
    raum.RLOeffBerE[1].KippFenBreite.Wert = 1.0;
    raum.RLOeffBerE[1].KippFenHoehe.Wert = 1.2;
    raum.RLOeffBerE[1].KippFenSpalt.Wert = 0.1;
    // The window must first have filled the opening, or the status of 0 expected below would prove
    // nothing.
    ASSERT_TRUE(f_OeffnungAusKippfenster(1, 2, 1));
    LvbErgebnisStatus[1] = 1;

    P_LvbOeffnungenAuslegen(1);
    EXPECT_EQ(raum.RLOeffBerE[1].OeffBerAuswahl.Nr, -1);
    EXPECT_EQ(raum.RLOeffE[1].QS.QA.Status, 0);
    EXPECT_DOUBLE_EQ(raum.RLOeffE[1].QS.QA.Wert, 0.14666); // the area stays as the user's
    EXPECT_EQ(raum.RZulArtE.Nr, 12);
    EXPECT_EQ(LvbErgebnisStatus[1], 1);
}

} // namespace
