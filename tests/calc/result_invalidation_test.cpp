// Withdrawing results: which input change withdraws which of the four validity marks (the
// flue-gas results with the last optimisation, each installation room's combustion-air
// result, the soot-fire results), through the procedures, the hooks the lower layers call
// and real changes of a one-boiler project; and what a withdrawn mark does to the next
// calculation request.
#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/result_kinds.h"
#include "components/air_routing.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "components/soot_fire_inputs.h"
#include "model/file_services.h"
#include "model/new_project.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "tests/calc/run_fixture.h"

#include <functional>
#include <string>

using namespace ofenix;
using namespace calctest;

namespace {

// Fixture on a one-boiler project. The marks are global variables, so a test can set them by hand,
// make one change and read off what was withdrawn, without a calculation in between.
class Verwerfen : public Lauf {
  protected:
    void SetUp() override {
        Lauf::SetUp();
        P_Kesselanlage(1);
    }

    // Sets every mark to a value other than 0, the value that stands for withdrawn. Rooms and
    // soot-fire results alternate between 1 and -1 (room 1 gets 1, room 2 gets -1), so a
    // withdrawal that resets only one of the two values is noticed.
    static void AlleGueltig() {
        ErgebnisseGueltig = 1;
        OptimierungFertig = true;
        for (int n = 1; n <= 30; ++n)
            LvbErgebnisStatus[n] = n % 2 == 1 ? 1 : -1;
        RubErgebnis[1] = 1;
        RubErgebnis[2] = -1;
        RubErgebnis[3] = 1;
    }
};

// Rooms whose mark a change withdraws.
enum TRaeume { Keiner, Raum5, Raum30, Alle };

// Runs a table of changes against all marks. Each row states which marks must fall, and the others
// must survive, so a change that withdraws too much fails just like one that withdraws too little.
// Room numbers outside 1 to 30 (0, 31 and -1) withdraw all the rooms.
TEST_F(Verwerfen, JedeAenderungNimmtGenauIhreMarkenZurueck) {
    const std::string datei = root + "/Anlage";
    AktWerz = 1;
    AktAbs = f_AKIndexScho(1);
    // The changes are stored as callables because they may only run after the marks have been set;
    // building the table changes nothing.
    const struct {
        const char* ereignis;
        std::function<void()> aenderung;
        bool rauchgas; // flue-gas results and the optimisation
        TRaeume raeume;
        bool russbrand;
    } faelle[] = {
        {"P_ErgebnisVerwerfen", P_ErgebnisVerwerfen, true, Keiner, false},
        {"P_FeldErgebnisVerwerfen", P_FeldErgebnisVerwerfen, true, Keiner, false},
        {"P_RaumErgebnisVerwerfen(5)", [] { P_RaumErgebnisVerwerfen(5); }, false, Raum5, false},
        {"P_RaumErgebnisVerwerfen(30)", [] { P_RaumErgebnisVerwerfen(30); }, false, Raum30, false},
        {"P_RaumErgebnisVerwerfen(0)", [] { P_RaumErgebnisVerwerfen(0); }, false, Alle, false},
        {"P_RaumErgebnisVerwerfen(31)", [] { P_RaumErgebnisVerwerfen(31); }, false, Alle, false},
        {"P_RaumErgebnisVerwerfen(-1)", [] { P_RaumErgebnisVerwerfen(-1); }, false, Alle, false},
        {"P_RussbrandErgebnisVerwerfen", P_RussbrandErgebnisVerwerfen, false, Keiner, true},
        {"P_RussbrandEingabeGeaendert", P_RussbrandEingabeGeaendert, false, Keiner, true},
        {"P_AlleErgebnisseVerwerfen", P_AlleErgebnisseVerwerfen, true, Alle, true},
        // The hooks through which project data, component models and files withdraw.
        {"shell hook", [] { ShellServices().AlleErgebnisseVerwerfen(); }, true, Alle, true},
        {"component hook", [] { ComponentServices().ErgebnisVerwerfen(); }, true, Keiner, false},
        {"file hook, results", [] { DateiServices().ErgebnisVerwerfen(); }, true, Keiner, false},
        {"file hook, rooms", [] { DateiServices().RaumErgebnisVerwerfen(0); }, false, Alle, false},
        {"file hook, soot fire", [] { DateiServices().RussbrandEingabeGeaendert(); }, false, Keiner, true},
        // Changes of the project.
        {"extension switched", P_VerlaengerungGeaendert, true, Alle, true},
        {"detail value of the result page", P_DetailWertGeaendert, true, Keiner, false},
        {"soot-fire model basics reset", P_TBQStandardwerte, false, Keiner, true},
        {"project opened",
         [&] {
             // The file is written first, so that there is one to open and it holds the very data
             // already loaded: opening withdraws the results even when no value differs. A failing
             // ASSERT leaves only this lambda, and the marks are still checked afterwards.
             ASSERT_TRUE(f_DateiSpeichern(datei + ".ofp", DateiArtProjektSpeichern, false));
             ASSERT_TRUE(f_DateiLaden(datei + ".ofp", '&', false));
         },
         true, Alle, true},
        {"appliance file opened",
         [&] {
             // Saving and opening use different kind characters, the one for saving directly after
             // the one for opening: '7' and '6' here, '9' and '8' for flue sections, '=' and '<'
             // for soot fire.
             ASSERT_TRUE(f_DateiSpeichern(datei + ".wrz", '7', false));
             ASSERT_TRUE(f_DateiLaden(datei + ".wrz", '6', false));
         },
         true, Alle, false},
        {"flue-section file opened",
         [&] {
             // Opening a flue section leaves the room results standing, while opening an appliance
             // withdraws them as well.
             ASSERT_TRUE(f_DateiSpeichern(datei + ".sch", '9', false));
             ASSERT_TRUE(f_DateiLaden(datei + ".sch", '8', false));
         },
         true, Keiner, false},
        {"new project", P_NeuesProjekt, true, Alle, true},
        {"soot-fire file opened",
         [&] {
             ASSERT_TRUE(f_DateiSpeichern(datei + ".rub", '=', false));
             ASSERT_TRUE(f_DateiLaden(datei + ".rub", '<', false));
         },
         false, Keiner, true},
    };
    // The rows share one project and run in order. Only the marks are set anew for each row, so
    // rows after "project opened" or "new project" work on the data those left behind.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ereignis);
        AlleGueltig();
        f.aenderung();
        // Compares two truth values, so it covers both directions: withdrawn where the row says
        // so, kept where it does not.
        EXPECT_EQ(ErgebnisseGueltig == 0, f.rauchgas);
        EXPECT_EQ(!OptimierungFertig, f.rauchgas);
        for (int n = 1; n <= 30; ++n) {
            // For P_RaumErgebnisVerwerfen(5) this is true for n = 5 alone, and the other 29 rooms
            // must keep their mark; for Alle it is true for each n.
            const bool zurueck =
                f.raeume == Alle || (f.raeume == Raum5 && n == 5) || (f.raeume == Raum30 && n == 30);
            EXPECT_EQ(LvbErgebnisStatus[n] == 0, zurueck) << "room " << n;
        }
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(RubErgebnis[k] == 0, f.russbrand) << "soot fire " << k;
    }
}

TEST_F(Verwerfen, NachDemZuruecknehmenRechnetDieNaechsteAnfrageNeu) {
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    ASSERT_EQ(ErgebnisseGueltig, 1);
    // The number of systems handed to the calculation serves as the counter: it grows only when a
    // request really calculates.
    const std::size_t einmal = prozess.Systeme.size();
    // With 0 systems the comparison with 2 * einmal below would hold without any calculation.
    ASSERT_GT(einmal, 0u);
    // Still valid: the request returns at once.
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    EXPECT_EQ(prozess.Systeme.size(), einmal);
    // Withdrawn although no input differs: the same systems are calculated again.
    P_ErgebnisVerwerfen();
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    EXPECT_EQ(ErgebnisseGueltig, 1);
    // Exactly twice the first count: the repeated request runs through the full set of systems
    // again, not just some of them.
    EXPECT_EQ(prozess.Systeme.size(), 2 * einmal);
}

TEST_F(Verwerfen, AllesZuruecknehmenLaesstDieEingabenUnberuehrt) {
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    // Taken after the calculation, so anything the calculation itself writes into the project
    // record is already part of the reference and only the withdrawing is measured.
    const std::string vorher = f_ProjektDaten(*EDaten);
    P_AlleErgebnisseVerwerfen();
    P_AlleErgebnisseVerwerfen(); // withdrawing twice is the same as once
    EXPECT_EQ(f_ProjektDaten(*EDaten), vorher);
    EXPECT_EQ(ErgebnisseGueltig, 0);
}

} // namespace
