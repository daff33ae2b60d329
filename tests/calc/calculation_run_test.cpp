// The calculation run between its input check and its result scripts: which systems it
// calculates and in what order, the abort, the validity of the results, the test log, the
// pairing of the secondary-air variants and the per-appliance summary. The whole run with
// the input check and the scripts is in calculation_run_e2e_test.cpp.
#include "calc/calculation_run.h"

#include "calc/calc_state.h"
#include "calc/post_check.h"
#include "common/folders.h"
#include "components/calculation_variants.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/user_config.h"
#include "tests/calc/run_fixture.h"
#include "tests/model/flue_concept.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace ofenix;
using namespace calctest;

namespace {

// Every file below a folder with its size and time of writing.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>
Dateien(const std::string& ordner) {
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> dateien;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner))
        if (e.is_regular_file()) dateien[e.path().string()] = {e.file_size(), e.last_write_time()};
    return dateien;
}

TEST_F(Lauf, GueltigeErgebnisseWerdenNichtNeuBerechnet) {
    P_Kesselanlage(1);
    ErgebnisseGueltig = 1;
    BemerkungenNeu = true;
    ErgebnisInfoAktiv = true;
    EXPECT_TRUE(f_BerechnungAusfuehren(true, ""));
    EXPECT_EQ(prozess.Starts, 0);
    EXPECT_EQ(BDaten->Block.AnzahlBelegt(), 0);
    EXPECT_EQ(PruefZeigeFehler.Wert, 0); // the input check did not run
    EXPECT_FALSE(BemerkungenNeu);
    EXPECT_FALSE(ErgebnisInfoAktiv);
}

TEST_F(Lauf, EinFeuerRechnetNurSeineVariantenBisFuenfzehn) {
    P_Kesselanlage(1);
    ASSERT_TRUE(f_RechneNachTeil1());
    EXPECT_TRUE(f_EinzelSystemeRechnen());
    EXPECT_TRUE(BerechnungLaeuft);
    // Without a secondary-air device the variants with it stay out; the others are all
    // calculated, as the pairing would copy from them.
    for (int V = 0; V <= SystemeMax; ++V) {
        SCOPED_TRACE(V);
        EXPECT_EQ(Berechnet(V), V <= 15 && (V & 2) == 0);
        if (V > 15) {
            EXPECT_FALSE(BDaten->Block.Belegt(V));
        }
    }
    const TBSystem& b = Block(0);
    EXPECT_TRUE(b.Konvergiert);
    EXPECT_EQ(BDaten->Fehler, 0);
    // The flue gas leaves the boiler at about 388 K and cools in the connecting piece and
    // the chimney; the draught of the 9 m chimney exceeds what the boiler needs.
    EXPECT_GT(b.TOb[1], 323);
    EXPECT_LT(b.TOb[1], b.Werz[1].T[2]);
    EXPECT_GT(b.PZ[1], b.PZe[1]);
    EXPECT_GT(b.ErgDruckCode[1], 0);
    EXPECT_TRUE(DruckfehlerVarianten.empty());

    // A system already calculated, and any outside 0..15, is left alone.
    prozess.Systeme.clear();
    for (int V : {0, 16, 20, 123, -1})
        P_EinzelSystemBerechnen(V);
    EXPECT_TRUE(prozess.Systeme.empty());
    EXPECT_FALSE(BDaten->Block.Belegt(16));
}

TEST_F(Lauf, DruckfehlerEinesSystemsWirdVermerkt) {
    P_Kesselanlage(1);
    EDaten->AKGeoE[1].H.Wert = EDaten->AKGeoE[1].L.Wert = 1; // a 1 m chimney cannot carry 24 kW
    EXPECT_TRUE(f_EinzelSystemeRechnen());
    ASSERT_LT(Block(0).ErgDruckCode[1], 1);
    EXPECT_NE(DruckfehlerVarianten.find('0'), std::string::npos);
}

TEST_F(Lauf, MehrereFeuerRechnenSystemNullZuletzt) {
    P_Kesselanlage(2);
    ASSERT_FALSE(f_RechneNachTeil1());
    EXPECT_TRUE(f_MehrfachSystemeRechnen());
    std::vector<int> erwartet;
    for (int V = 1; V <= SystemeMax; ++V)
        if (f_VarianteBerechnen(V)) erwartet.push_back(V);
    erwartet.push_back(0);
    ASSERT_GE(erwartet.size(), 3u);
    EXPECT_EQ(prozess.Systeme, erwartet);
    for (int V : erwartet)
        EXPECT_TRUE(Berechnet(V)) << V;
    EXPECT_TRUE(Block(0).Konvergiert);
    EXPECT_GT(Block(0).TOb[1], 300);
    // One step before the preparation and one before each system.
    EXPECT_EQ(prozess.Schritte, static_cast<int>(erwartet.size()) + 1);
}

TEST_F(Lauf, AbbruchLaesstErgebnisseUngueltig) {
    struct {
        int Feuer;
        int AbbruchBei;
    } faelle[] = {{1, 3}, {2, 3}, {2, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.Feuer << " at step " << f.AbbruchBei);
        Programmstart();
        prozess = TProzess{};
        prozess.Installieren();
        P_Kesselanlage(f.Feuer);
        prozess.AbbruchBei = f.AbbruchBei;
        const bool fertig = f.Feuer == 1 ? f_EinzelSystemeRechnen() : f_MehrfachSystemeRechnen();
        EXPECT_FALSE(fertig);
        // The step that saw the abort calculated nothing more; system 0 comes last with
        // several heat generators and so is never reached.
        EXPECT_EQ(static_cast<int>(prozess.Systeme.size()), std::max(f.AbbruchBei - 2, 0));
        if (f.Feuer == 2) {
            EXPECT_FALSE(Berechnet(0));
        }
        P_BerechnungAbschliessen();
        EXPECT_EQ(ErgebnisseGueltig, 0);
        EXPECT_TRUE(prozess.Beendet.empty());

        // The next run calculates again.
        prozess.AbbruchBei = 0;
        prozess.Abgebrochen = false;
        EXPECT_TRUE(f.Feuer == 1 ? f_EinzelSystemeRechnen() : f_MehrfachSystemeRechnen());
        EXPECT_TRUE(Berechnet(0));
        P_BerechnungAbschliessen();
        EXPECT_EQ(ErgebnisseGueltig, 1);
        ASSERT_EQ(prozess.Beendet.size(), 1u);
        EXPECT_EQ(prozess.Beendet[0], std::make_pair(true, true));
    }
}

TEST_F(Lauf, AbschlussSetztDieErgebnisArtDerSeite) {
    P_Kesselanlage(1);
    // The first kind offered: kind 0 without secondary-air device.
    P_BerechnungAbschliessen();
    EXPECT_EQ(ErgebnisAuswahl.Nr, 1000);
    // A recalculating callback noted its entry; the run takes it and empties the note.
    ErgebnisArtVormerkung = 1910;
    P_BerechnungAbschliessen();
    EXPECT_EQ(ErgebnisAuswahl.Nr, 1910);
    EXPECT_EQ(ErgebnisArtVormerkung, -1);
    // The cross-section optimisation keeps the window open for its own progress.
    prozess.Beendet.clear();
    OptimierungLaeuft = true;
    P_BerechnungAbschliessen();
    ASSERT_EQ(prozess.Beendet.size(), 1u);
    EXPECT_EQ(prozess.Beendet[0], std::make_pair(true, false));
}

TEST_F(Lauf, OhneTestprotokollSchreibtDerLaufNichts) {
    P_Kesselanlage(1);
    const auto vorher = Dateien(root);
    EXPECT_TRUE(f_EinzelSystemeRechnen());
    P_BerechnungAbschliessen();
    f_ErgebnisPruefen(true);
    EXPECT_EQ(ErgebnisseGueltig, 1);
    EXPECT_EQ(Dateien(root), vorher);

    // With the test log switched on the run saves it.
    Rechenprotokoll = std::make_unique<rtl::TStringList>();
    ErgebnisseGueltig = 0;
    EXPECT_TRUE(f_EinzelSystemeRechnen());
    Rechenprotokoll->Add("test line");
    P_BerechnungAbschliessen();
    const std::string pfad = f_TestCsvPfad();
    ASSERT_TRUE(std::filesystem::is_regular_file(pfad));
    rtl::TStringList gelesen;
    gelesen.LoadFromFile(pfad);
    EXPECT_EQ(gelesen.Text(), Rechenprotokoll->Text());

    // A log that cannot be written does not fail the run.
    std::filesystem::remove(pfad);
    std::filesystem::create_directory(pfad);
    ErgebnisseGueltig = 0;
    EXPECT_NO_THROW(P_BerechnungAbschliessen());
    EXPECT_EQ(ErgebnisseGueltig, 1);
}

// One heat generator with a secondary-air device, its blocks prepared: block V holds V in
// its draught at chimney section 1, so a copy shows where it came from.
class NebenluftPaarung : public Lauf {
  protected:
    void SetUp() override {
        Lauf::SetUp();
        modeltest::P_Konzept({{101, 1}}, 1);
        EDaten->E2B.WerzEN = 1;
        EDaten->E2B.WerzES[1].Text = "1";
        EDaten->E2B.SManEN = 1;
        EDaten->E2B.SManES[1].Text = "1";
        AktComData3.BerEfbAlsEfb.Nr = 2;
        EDaten->KonzepE.NLVVorh.Wert = 2;
        UserCfg.DruErgAuchOhneNL.Wert = 2;
        for (int V = 0; V <= 15; ++V) {
            TBSystem& b = BDaten->Block[V];
            b.PZ[1] = V;
            b.Berechnet = 1;
        }
    }
    static std::vector<std::int64_t> Hinweise(int slot) {
        std::vector<std::int64_t> nr;
        for (int i = 1; i <= Bemerkungen[slot].Anzahl; ++i)
            nr.push_back(Bemerkungen[slot].MeldungNr[i]);
        return nr;
    }
};

TEST_F(NebenluftPaarung, VariantenMitVorrichtungUebernehmenDieOhne) {
    struct Fall {
        const char* Name;
        std::string Druckfehler, Abbruch;
        bool OhneNL;             // the printout shows the results without the device
        bool VorhandenerSchacht; // existing chimney calculated and printed
        int Kleinstlast;         // 0 no smallest-output stage, 1 one not calculated, 2 calculated
        std::vector<std::pair<int, int>> Kopien; // block, copied from
        int Slot;
        std::vector<std::int64_t> Remarks;
    };
    const Fall faelle[] = {
        {"pressure failure at nominal load", "0", "", true, false, 0, {{2, 0}}, 1, {92383}},
        {"no remark unless printed without device", "0", "", false, false, 0, {{2, 0}}, 1, {}},
        {"second condition: copied, never remarked", "8", "", true, false, 0, {{10, 8}}, 5, {}},
        {"existing chimney not printed", "4", "", true, false, 0, {{6, 4}}, 3, {}},
        {"existing chimney printed", "4", "", true, true, 0, {{6, 4}}, 3, {92381}},
        {"smallest output not calculated", "1", "", true, false, 1, {{3, 1}}, 1, {}},
        {"smallest output calculated", "1", "", true, false, 2, {{3, 1}}, 1, {92382}},
        {"device iteration stopped early", "", "2", false, false, 0, {{2, 0}}, 1, {92373}},
        {"stopped early but already paired", "0", "2", true, false, 0, {{2, 0}}, 1, {92383}},
        {"stopped early, existing chimney printed", "", "6", false, true, 0, {{6, 4}}, 3, {92371}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        SetUp();
        DruckfehlerVarianten = f.Druckfehler;
        AbbruchVarianten = f.Abbruch;
        UserCfg.DruErgAuchOhneNL.Wert = f.OhneNL ? 2 : 1;
        if (f.VorhandenerSchacht) {
            EDaten->AKManE[1].Kategorie.Nr = 5001; // pipe in a shaft
            AktComData3.BerAuchVorhS.Wert = 2;
            UserCfg.DruErgAuchVorhS.Wert = 2;
        }
        if (f.Kleinstlast > 0) EDaten->WerzE[1].QNminAngegeben.Wert = 2;
        AktComData3.BerAuchMinLast.Wert = f.Kleinstlast == 2 ? 2 : 1;
        P_NebenluftVariantenAbgleichen();
        for (int V = 0; V <= 15; ++V) {
            int quelle = V;
            for (const auto& [block, von] : f.Kopien)
                if (block == V) quelle = von;
            EXPECT_EQ(Block(V).PZ[1], quelle) << "block " << V;
        }
        EXPECT_EQ(Hinweise(f.Slot), f.Remarks);
        EXPECT_EQ(BemerkungenNeu, !f.Remarks.empty());
        TearDown();
    }
}

TEST_F(NebenluftPaarung, NurBerechneteSystemeWerdenGepaart) {
    BDaten->Block[0].Berechnet = 0;
    BDaten->Block[6].Berechnet = 0;
    DruckfehlerVarianten = "0";
    AbbruchVarianten = "6";
    P_NebenluftVariantenAbgleichen();
    EXPECT_EQ(Block(2).PZ[1], 2);
    EXPECT_EQ(Block(6).PZ[1], 6);
    EXPECT_FALSE(f_BemerkungenVorhanden());
}

TEST_F(Lauf, ZusammenfassungJeFeuerstaette) {
    P_Kesselanlage(2);
    P_MehrfachBerechnungVorbereiten();
    // The value each block keeps at heat generator i's element.
    const auto element = [](int i) { return f_WegElementNachWerz2(i); };
    const double werte[][2] = {{-4, 3}, {2, -1}}; // blocks 4i+2 and 4i+3
    for (int i = 1; i <= 2; ++i)
        for (int k = 0; k < 2; ++k)
            BDaten->Block[4 * i + 2 + k].ErgUnterdruckRaum[element(i)] = werte[i - 1][k];
    // Heat generator record 1 has a fan and a non-return device: its back-flow always passes.
    P_WerzZusammenfassung();
    const TWerzSumme& s = BDaten->WerzSumme;
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.C[i][2], werte[i - 1][0]); // k = 2: block 4i + 2
        EXPECT_EQ(s.C[i][1], werte[i - 1][1]);
        EXPECT_EQ(s.D[i][2], s.C[i][2]);
        EXPECT_EQ(s.DCode[i][2], werte[i - 1][0] >= 0 ? 1 : -1);
        EXPECT_EQ(s.DCode[i][1], werte[i - 1][1] >= 0 ? 1 : -1);
        // Result kind 12 is not offered: no pressure at the heat generators.
        EXPECT_EQ(s.A[i][2], 0);
        EXPECT_EQ(s.BCode[i][2], 0);
        EXPECT_FALSE(s.F[i]);
    }
    EDaten->WerzE[1].Kategorie.Nr = 10; // fan-assisted
    EDaten->RSSE[1].Vorh.Wert = 2;
    P_WerzZusammenfassung();
    for (int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(s.F[i]);
        EXPECT_EQ(s.DCode[i][1], 1);
        EXPECT_EQ(s.DCode[i][2], 1);
    }
}

} // namespace
