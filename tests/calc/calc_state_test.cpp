/*
 * Checks that the module state of the calculation and the components has its documented start
 * values, that the resets restore them, and that each way of discarding results clears just its
 * own share. One function compares the globals with their start values and a second moves them
 * away, so the same comparison serves before and after the resets. The discard tests set their own
 * results first. Since the state is global, the fixture resets it and the service hooks after each
 * test.
 */
#include "calc/calc_state.h"

#include "common/undefined.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "model/file_services.h"
#include "model/shell_services.h"

#include <gtest/gtest.h>

using namespace ofenix;

namespace {

// The start values of the module state, as the program starts and as the resets restore
// them.
void StartwertePruefen() {
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_FALSE(BerechnungLaeuft);
    // The log is owned through a pointer, so a reset has to release it; emptying its lines would
    // not be enough.
    EXPECT_EQ(Rechenprotokoll, nullptr);
    EXPECT_EQ(ErgebnisArtVormerkung, -1);
    EXPECT_EQ(ErgebnisArtenListe.Count(), 0);
    EXPECT_TRUE(ErgebnisSpalten.empty());
    // Large tables are sampled at single elements, several at high indices, so that a reset
    // covering only the front of a table shows up.
    EXPECT_EQ(ErgebnisListen[40].Detail.Count(), 0);
    EXPECT_EQ(ErgebnisListen[0].Zusammenfassung.Count(), 0);
    EXPECT_EQ(PruefMeldungen.Count(), 0);
    EXPECT_EQ(ErsterFehlerNr, 0);
    EXPECT_EQ(Bemerkungen[0].Anzahl, 0);
    EXPECT_FALSE(BemerkungenNeu);
    EXPECT_EQ(Abschnitttabelle[0].Art, ' ');
    EXPECT_EQ(Rechennetz[30].Luft.Segment[MaxNetzPositionen], 0);
    EXPECT_FALSE(OptimierungLaeuft);
    EXPECT_EQ(OptimierungKandidaten[20][33][2].QX.Wert, 0.0);
    EXPECT_EQ(BDaten->Block.AnzahlBelegt(), 0);

    EXPECT_EQ(KonzeptGeaendert, 0);
    EXPECT_EQ(KnotenArtSchalter.Art, 'C');
    EXPECT_EQ(KnotenArtSchalter.Status, 0);
    EXPECT_EQ(KnotenArtSchalter.Wert, 1);
    EXPECT_EQ(KennlinienSystem, -1);
    EXPECT_EQ(LvbSatzVorgabe, -1);
    EXPECT_EQ(RaumNrVorgabe, -1);
    EXPECT_EQ(BezeichnungsAuswahl.Art, 'A');
    EXPECT_EQ(BezeichnungsAuswahl.Nr, -1);
    EXPECT_EQ(SonderEingabeModus, 0);
    EXPECT_TRUE(KlassEingabeAktiv);
    EXPECT_FALSE(RubEingabeUngueltig);
    EXPECT_EQ(RubSchrittZaehler, 0);
    EXPECT_TRUE(RubLaeuft);
    EXPECT_TRUE(RubKnoten.empty());
    EXPECT_EQ(RubErgebnis[1], 0);
    EXPECT_EQ(RubPositionAuswahl.Nr, 1);
    EXPECT_EQ(RubTabellenAuswahl.Nr, 10);
    EXPECT_TRUE(f_Undefiniert(TBQTemperatur));
    EXPECT_EQ(TBQBezeichnung, "");
}

// Counterpart of StartwertePruefen: a global added there needs a differing value here, or the
// check after the resets passes without proving anything.
void ZustandVerstellen() {
    ErgebnisseGueltig = 1;
    BerechnungLaeuft = true;
    Rechenprotokoll = std::make_unique<rtl::TStringList>();
    Rechenprotokoll->Add(";BA1;");
    ErgebnisArtVormerkung = 1003;
    ErgebnisArtenListe.Add("1000;;00;");
    ErgebnisSpalten.assign(40, 6.0);
    ErgebnisListen[40][1].Add("G;x;;");
    ErgebnisListen[0][0].Add("KL0;y;;");
    PruefMeldungen.Add("300980;;00;Aw_Fehler;;;");
    ErsterFehlerNr = 50600;
    Bemerkungen[0].Anzahl = 1;
    BemerkungenNeu = true;
    Abschnitttabelle[0].Art = 'S';
    Rechennetz[30].Luft.Segment[MaxNetzPositionen] = 7;
    OptimierungLaeuft = true;
    OptimierungKandidaten[20][33][2].QX.Wert = 0.2;
    BDaten->Block[17].Berechnet = 1;

    KonzeptGeaendert = 1;
    KnotenArtSchalter = {'C', 1, 2};
    KennlinienSystem = 3;
    LvbSatzVorgabe = 2;
    RaumNrVorgabe = 4;
    BezeichnungsAuswahl.Nr = 8510;
    SonderEingabeModus = 1;
    // This flag and RubLaeuft start as true, so false is the value that disturbs them.
    KlassEingabeAktiv = false;
    RubEingabeUngueltig = true;
    RubSchrittZaehler = 100000;
    RubLaeuft = false;
    RubKnoten.resize(12);
    RubErgebnis[1] = -1;
    RubPositionAuswahl.Nr = 31;
    RubTabellenAuswahl.Nr = 11;
    TBQTemperatur = 673;
    TBQBezeichnung = "EN 13084-7";
}

class Modulzustand : public ::testing::Test {
  protected:
    void TearDown() override {
        P_RechenZustandZuruecksetzen();
        P_KomponentenZustandZuruecksetzen();
        P_ShellServicesStandard();
        P_ComponentServicesStandard();
        P_DateiServicesStandard();
    }
};

// The first check runs before any reset in this test, so it sees the program's own start values,
// or what an earlier test's TearDown left.
TEST_F(Modulzustand, StartwerteUndRuecksetzen) {
    {
        SCOPED_TRACE("at program start");
        StartwertePruefen();
    }
    ZustandVerstellen();
    // Both resets are needed before the second check, because the state is split between the
    // calculation and the components.
    P_RechenZustandZuruecksetzen();
    P_KomponentenZustandZuruecksetzen();
    SCOPED_TRACE("after the resets");
    StartwertePruefen();
}

TEST_F(Modulzustand, ErgebnisseVerwerfen) {
    // Refills the results before each discard so that no case profits from the previous one. Odd
    // rooms get 1 and even rooms -1, which makes every room nonzero and a cleared one
    // recognisable.
    const auto verstellen = [] {
        ErgebnisseGueltig = 1;
        OptimierungFertig = true;
        for (int r = 1; r <= 30; ++r)
            LvbErgebnisStatus[r] = r % 2 ? 1 : -1;
        RubErgebnis = {};
        RubErgebnis[1] = 1;
        RubErgebnis[3] = -1;
    };

    verstellen();
    // Only the validity and the finished search fall; the room results and RubErgebnis stay as
    // they were.
    P_ErgebnisVerwerfen();
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_FALSE(OptimierungFertig) << "a finished search is no longer current either";
    EXPECT_EQ(LvbErgebnisStatus[1], 1);
    EXPECT_EQ(RubErgebnis[1], 1);

    verstellen();
    // A valid room number clears that room alone: room 3 goes from 1 to 0 while its neighbours 2
    // and 4 keep -1, and the overall validity stays at 1.
    P_RaumErgebnisVerwerfen(3);
    EXPECT_EQ(LvbErgebnisStatus[3], 0);
    EXPECT_EQ(LvbErgebnisStatus[2], -1);
    EXPECT_EQ(LvbErgebnisStatus[4], -1);
    EXPECT_EQ(ErgebnisseGueltig, 1);

    // Numbers outside 1 to 30 mean all rooms; 0 and 31 are the values just beyond either end.
    for (int alle : {0, -1, 31}) {
        verstellen();
        P_RaumErgebnisVerwerfen(alle);
        for (int r = 1; r <= 30; ++r)
            EXPECT_EQ(LvbErgebnisStatus[r], 0) << alle << " room " << r;
    }

    verstellen();
    // The full discard joins both effects and also clears RubErgebnis, which the first discard
    // leaves alone.
    P_AlleErgebnisseVerwerfen();
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_FALSE(OptimierungFertig);
    EXPECT_EQ(LvbErgebnisStatus[30], 0);
    EXPECT_EQ(RubErgebnis[1], 0);
    EXPECT_EQ(RubErgebnis[3], 0);
}

// The shell's hook does nothing until the installer connects it to the discard, so the same call
// is made before and after. TearDown puts the standard shell services back, which keeps the
// connection out of later tests.
TEST_F(Modulzustand, ProjektaenderungVerwirftUeberDieShell) {
    ErgebnisseGueltig = 1;
    LvbErgebnisStatus[5] = 1;
    ShellServices().AlleErgebnisseVerwerfen();
    EXPECT_EQ(ErgebnisseGueltig, 1) << "nothing installed yet";

    P_ErgebnisVerwerfenInstallieren();
    ShellServices().AlleErgebnisseVerwerfen();
    EXPECT_EQ(ErgebnisseGueltig, 0);
    EXPECT_EQ(LvbErgebnisStatus[5], 0);
}

} // namespace
