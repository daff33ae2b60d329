#include "calc/room_air_check.h"

#include "calc/calc_state.h"
#include "tests/components/air_fixture.h"

#include <gtest/gtest.h>

using namespace ofenix;

namespace {

class Raumluftpruefung : public airtest::LuftTest {};

// A room whose air supply was already judged is not checked again: the counts start
// afresh, the messages of the last check stay and the room's network is not refilled.
TEST_F(Raumluftpruefung, BeurteilterRaumWirdNichtGeprueft) {
    for (int status : {1, -1}) {
        Aufstellraeume(1, 3);
        LvbErgebnisStatus[1] = status;
        PruefFehlerZahl = 3;
        PruefWarnungZahl = 2;
        PruefMeldungen.Add("300980;;00;Aw_Fehler;;;x:;");
        BDaten->LvbB[1].Kategorie = 7;
        EXPECT_EQ(f_VerbrennungsluftPruefen(1), 0);
        EXPECT_EQ(PruefFehlerZahl, 0);
        EXPECT_EQ(PruefWarnungZahl, 0);
        EXPECT_EQ(PruefMeldungen.Count(), 1);
        EXPECT_EQ(BDaten->LvbB[1].Kategorie, 7);
        PruefMeldungen.Clear();
    }
}

} // namespace
