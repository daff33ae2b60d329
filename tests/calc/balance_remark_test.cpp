// The remark on systems without a pressure balance, in the program's own message texts: it
// names every such system with its load case as the result page offers it, and says that
// their conditions count as not met (they are marked failed), not that they are left
// unassessed.
#include "calc/calculation_run.h"
#include "calc/script_multi.h"

#include "common/data_files.h"
#include "common/folders.h"
#include "common/messages.h"
#include "model/cross_section_geometry.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "platform/rtl/files.h"
#include "tests/calc/network_layouts.h"
#include "tests/calc/run_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ofenix;
using namespace calctest;

namespace {

class Gleichgewichtsbemerkung : public Lauf {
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
};

// Wood-burning boilers on a chimney of 1 m: neither system with both in operation (0 and 1)
// balances, and that is shown (a boiler is short of draught at every permitted flow), not
// merely left unfound. The boilers have no smallest output, so the temperature condition
// (system 0) is worked out at the nominal output too.
TEST_F(Gleichgewichtsbemerkung, NenntJedesSystemUndSagtNichtErfuellt) {
    TAnlage a{1, 2, false, 1, "short chimney", TFeuerArt::Fest};
    a.Hoehe = -3;
    P_Anlage(a);
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    const std::string text = P_BemerkungenKomponenteText(0, false);
    EXPECT_NE(text.find("F\xFCr die Systeme 0 (Temperaturbedingung: Alle Feuerst\xE4tten mit Nennw\xE4rmeleistung) "
                        "und 1 (Lastfall (a): Alle Feuerst\xE4tten mit Nennw\xE4rmeleistung) "
                        "gibt es nachweislich kein Druckgleichgewicht: je eine "
                        "Feuerst\xE4tte erh\xE4lt bei keinem zul\xE4ssigen Massenstrom den Zug, den sie braucht \x96 "
                        "ihre Bedingungen gelten als nicht erf\xFCllt."),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("gefunden"), std::string::npos) << text;
    EXPECT_EQ(text.find("nicht bewertet"), std::string::npos) << text;
}

// Each system of a several-appliance run by the result kind it belongs to, which heat
// generators run in it and at which load: three gas boilers with a smallest output. The
// plants are planned by the second standard option, which calls a heat generator
// "Feuerstätte".
TEST_F(Gleichgewichtsbemerkung, JedesSystemMitSeinemLastfall) {
    P_Anlage(TAnlage{1, 3, false, 0, "three gas boilers"});
    ASSERT_TRUE(f_RechneNachTeil2());
    const std::pair<int, const char*> faelle[] = {
        {0, "Temperaturbedingung: Alle Feuerst\xE4tten mit kleinster W\xE4rmeleistung"},
        {1, "Lastfall (a): Alle Feuerst\xE4tten mit Nennw\xE4rmeleistung"},
        {2, "Lastfall (b): Alle Feuerst\xE4tten mit kleinster W\xE4rmeleistung"},
        {3, ""}, // never calculated
        {4, "Lastfall (c): Feuerst\xE4tte 1 allein mit Nennw\xE4rmeleistung"},
        {9, "Lastfall (d): Feuerst\xE4tte 2 allein mit kleinster W\xE4rmeleistung"},
        {14, "R\xFC""ckstr\xF6mung bei Nennlast: alle au\xDF""er der Feuerst\xE4tte 3 mit Nennw\xE4rmeleistung"},
        {7, "R\xFC""ckstr\xF6mung bei kleinster Leistung: alle au\xDF""er der Feuerst\xE4tte 1 mit kleinster "
            "W\xE4rmeleistung"},
    };
    for (const auto& [V, text] : faelle)
        EXPECT_EQ(f_SystemFallText(V), text) << V;

    // Three systems in the remark: every one reaches the text the result page shows.
    const int alle[] = {0};
    const std::string liste[] = {f_SystemListeText({4, 5, 14})};
    P_BemerkungMelden(92399, alle, liste, true, 0);
    EXPECT_EQ(P_BemerkungenKomponenteText(0, false),
              "F\xFCr die Systeme 4 (Lastfall (c): Feuerst\xE4tte 1 allein mit Nennw\xE4rmeleistung), "
              "5 (Lastfall (d): Feuerst\xE4tte 1 allein mit kleinster W\xE4rmeleistung) und "
              "14 (R\xFC""ckstr\xF6mung bei Nennlast: alle au\xDF""er der Feuerst\xE4tte 3 mit Nennw\xE4rmeleistung) "
              "wurde kein Druckgleichgewicht gefunden \x96 ihre Werte sind nicht gesichert, ihre Bedingungen "
              "gelten als nicht erf\xFCllt.");
}

// Room-air gas boilers on two levels, each room supplied through an air duct whose pressure
// loss counts (pressure difference "nach Norm"). The balance assumes the room's permitted
// pressure difference (3 Pa), so the duct must pass the boiler's air within it. By hand, at
// the site's 200 m (air 94600 / 288² = 1.14 kg/m³): the lower room's duct, 250 mm and 0.5 m, is
// worth about 0.04 m² of opening, far above the base 0.015 m² (150 cm², 50 kW), and loses
// about 0.1 Pa at the boiler's air flow; the upper room's duct, 60 mm and 2 m, passes
// 12.4 m³/h at 3 Pa (friction factor 0.118 x 0.002^0.25 / 0.06^0.4 = 0.0769, one velocity
// head and 0.0769 x 2 / 0.06 = 2.56 of friction), an equivalent opening of 13 cm², below the
// base area, so its loss counts as beyond any permitted difference. The result names the
// upper boiler's room, and only it.
TEST_F(Gleichgewichtsbemerkung, NenntDenAufstellraumDessenZuluftleitungNichtReicht) {
    P_Anlage(TAnlage{2, 1, false, 0, "two gas boilers on room air"});
    ASSERT_TRUE(f_RechneNachTeil2());
    ASSERT_NE(f_RaumDesFeuers(1), f_RaumDesFeuers(2));
    const std::pair<int, double> kanaele[] = {{1, 0.25}, {2, 0.06}};
    for (const auto& [feuer, d] : kanaele) {
        TLvbE& lvb = EDaten->LvbE[f_RaumDesFeuers(feuer)];
        lvb.RaumE[1].RZulArtE.Nr = 13; // supply air through duct 1
        lvb.MitPLBer.Wert = 2;
        lvb.LKSubAbs[1].Nr = 1;
        TLKanE& kanal = lvb.LKanE[1][1];
        kanal.QS.AlterXY.Nr = 1;
        kanal.QS.QForm.Nr = 1;
        kanal.QS.QZ.Nr = 1;
        kanal.QS.QX.Wert = d;
        kanal.QS.QY.Wert = d;
        P_QuerschnittAbgleichen(kanal.QS); // the page derives the area from the diameter
        kanal.IWRauh.Wert = 0.002;
        kanal.L.Wert = feuer == 1 ? 0.5 : 2;
        kanal.H.Wert = 0;
        kanal.HX.Wert = 0;
    }
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    const std::string text = P_BemerkungenKomponenteText(0, false);
    EXPECT_NE(text.find("Aufstellraum von Feuerst\xE4tte 2: Der Druckverlust der Verbrennungsluftleitung "
                        "\xFC""berschreitet die zul\xE4ssige Druckdifferenz des Aufstellraums"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Feuerst\xE4tte 1:"), std::string::npos) << text;
    EXPECT_EQ(text.find("Feuerst\xE4tten"), std::string::npos) << text;
}

// A room is judged at its appliances' nominal air, not at a flow the balance passes through
// or ends at. Gas boilers under a tall chimney draw more than their nominal flow; the
// lower room's opening is sized by the opening rule so that the nominal air of its boiler
// loses 0.9 x the permitted 3 Pa: with V the nominal air (flue gas x Beta / 1.2 m³/kg), the
// opening must pass q = V x sqrt(3 / 2.7) at its rated output Q = q x 3600 / 1.6 kW, so its
// area is (Q - 50) x 2e-4 + 0.015 m². At the larger flow the balance settles at it would lose
// more than 3 Pa, yet the room's supply is proven and no remark names it.
TEST_F(Gleichgewichtsbemerkung, BeurteiltDieZuluftBeiNennlast) {
    TAnlage a{2, 1, false, 0, "two gas boilers under a tall chimney"};
    a.Hoehe = 20;
    P_Anlage(a);
    ASSERT_TRUE(f_RechneNachTeil2());
    const TWerzE& kessel = EDaten->WerzE[f_WerzSatz(1)];
    const double luft = kessel.mW[2].Wert * kessel.Beta.Wert / 1.2; // m³/s
    const double q = luft * std::sqrt(3 / 2.7);
    const double flaeche = (q * 3600 / 1.6 - 50) * 2e-4 + 0.015;
    for (int feuer = 1; feuer <= 2; ++feuer) {
        TLvbE& lvb = EDaten->LvbE[f_RaumDesFeuers(feuer)];
        lvb.RaumE[1].RZulArtE.Nr = 12; // supply air through an opening of its own
        lvb.MitPLBer.Wert = 2;
        TQuerschnittE& o = lvb.RaumE[1].RLOeffE[1].QS;
        o.AlterXY.Nr = 1;
        o.QForm.Nr = 1;
        o.QZ.Nr = 1;
        o.QX.Wert = o.QY.Wert = std::sqrt((feuer == 1 ? flaeche : 0.2) * 4 / 3.14159265358979);
        P_QuerschnittAbgleichen(o);
    }
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    // The case the test is about: with the lower boiler alone at nominal output (system 4,
    // load case (c)) it draws more than its nominal flow, at which the opening would lose
    // more than the permitted difference.
    ASSERT_TRUE(Berechnet(4));
    const TBSystem& allein = Block(4);
    const double ueber = allein.MIst[1] / allein.MNenn[1];
    ASSERT_GT(3 * 0.9 * ueber * ueber, 3.05) << ueber;
    const std::string text = P_BemerkungenKomponenteText(0, false);
    EXPECT_EQ(text.find("Aufstellraum von"), std::string::npos) << text;
}

} // namespace
