// One appliance in positive-pressure operation: the balance is formed at the delivery
// pressure the appliance actually needs, so the permitted positive pressure at the flue
// inlet equals the existing one whenever the fan suffices. The detail script says so beside
// the two values.
#include "calc/calculation_run.h"

#include "calc/script_lines.h"
#include "calc/script_single.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/messages.h"
#include "components/calculation_variants.h"
#include "model/calc_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "platform/rtl/files.h"
#include "tests/calc/network_layouts.h"
#include "tests/calc/run_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace ofenix;
using namespace calctest;

namespace {

class UeberdruckDetail : public Lauf {
  protected:
    void SetUp() override {
        Lauf::SetUp();
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_MLD.TX$", prog + "/ofe_MLD.TX$", false));
        ASSERT_TRUE(f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true));
    }
    void TearDown() override {
        MeldungsListe.Clear();
        Lauf::TearDown();
    }
    // The detail line after the permitted pressure at the flue inlet, empty when none.
    static std::string ZeileNachZulaessigem() {
        const rtl::TStringList& d = ErgebnisListen[0].Detail;
        const std::string zeile = "G;" + f_ErgebnisText(1488) + ";";
        for (int i = 0; i + 1 < d.Count(); ++i)
            if (d.Strings(i).rfind(zeile, 0) == 0) return d.Strings(i + 1);
        return {};
    }
};

// A 24 kW gas boiler with fan, 70 Pa delivery pressure, flue gas at 50 °C (35 °C at smallest
// output), on a 10 m chimney of 80 mm in a room with a combustion-air opening: the chimney
// alone does not draw the flue gas, the boiler needs part of its fan pressure.
TEST_F(UeberdruckDetail, ZulaessigGleichVorhandenMitHinweis) {
    TAnlage a{1, 1, false, 1, "condensing boiler", TFeuerArt::GasGeblaese};
    P_Anlage(a);
    P_SchornsteinEingeben(0.08, 0.14, 10);
    for (char v : P_AnschlussVerbDerEbene(1))
        P_VerbindungsstueckEingeben(f_ZeichenZahl(v), 0.08, 1, 0.5);
    TWerzE& w = EDaten->WerzE[1];
    Eingeben(w.TW[2], 323);
    Eingeben(w.TW[1], 308);
    P_WerzAbgasWerteAbleiten(1);
    for (int s = 1; s <= 2; ++s) {
        w.PW[s].Wert = -70;
        w.PW[s].Status = 0;
    }
    P_WerzDruckBetragSetzen(1);
    TRaumE& raum = EDaten->LvbE[1].RaumE[1];
    raum.RZulArtE.Nr = 2;
    raum.RLOeffE[1].QS.QX.Wert = 0.15;
    raum.RLOeffE[1].QS.QY.Wert = 0.15;
    EDaten->KonzepE.Betriebsweise.Nr = 2;
    EDaten->KonzepE.Betriebsweise.Status = 0;
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    ASSERT_TRUE(f_EinzelWerzUeberdruck());

    // Nominal load: positive pressure at the inlet, the boiler uses less than its 70 Pa, and
    // the permitted pressure equals the existing one.
    const TBSystem& b = Block(0);
    const int S = f_AKIndexScho(1);
    EXPECT_GT(b.PZ[S], 0);
    EXPECT_LT(b.Iter[1].PWKorr, 0);
    EXPECT_GT(b.Iter[1].PWKorr, -70);
    EXPECT_DOUBLE_EQ(b.PZe[S], b.PZ[S]);

    const std::string zeile = ZeileNachZulaessigem();
    EXPECT_EQ(zeile.rfind("T;;;", 0), 0u) << zeile;
    EXPECT_NE(zeile.find("ist der zul\xE4ssige \xDC" "berdruck deshalb gleich dem vorhandenen"), std::string::npos)
        << zeile;
    // The reserves the conditions show are the margins to the maximum permitted pressure
    // (P_excess - P_ZO); the note names that margin, not the fan's unused delivery pressure.
    EXPECT_NE(zeile.find("Abstand zum maximal zul\xE4ssigen \xDC" "berdruck"), std::string::npos) << zeile;
    EXPECT_EQ(zeile.find("Unterschied zwischen F\xF6rderdruck"), std::string::npos) << zeile;
}

// Under negative pressure the two values are the draught and the draught required: no line.
TEST_F(UeberdruckDetail, UnterdruckOhneHinweis) {
    P_Anlage({1, 1, false, 1, "gas boiler"});
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    ASSERT_FALSE(f_EinzelWerzUeberdruck());
    const rtl::TStringList& d = ErgebnisListen[0].Detail;
    ASSERT_GT(d.Count(), 0);
    for (int i = 0; i < d.Count(); ++i)
        EXPECT_NE(d.Strings(i), "$T_" + std::to_string(UeberdruckGleichMeldung));
}

} // namespace
