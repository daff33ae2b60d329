// The flue-gas pages 60, 61 and 67 of a heat generator built for a new project with one
// boiler, their stage columns, display switches and pressure sign driven through the window
// layer, and the values their change reactions write, derive and discard.
#include "ui/pages/heat_generator_flue_gas_pages.h"

#include "common/code_maps.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "components/flue_gas_properties.h"
#include "components/heat_generator_defaults.h"
#include "components/heat_generator_limits.h"
#include "components/load_stages.h"
#include "model/category_texts.h"
#include "model/designations.h"
#include "model/element_numbering.h"
#include "model/value_texts.h"
#include "platform/rtl/files.h"
#include "platform/vcl/testing.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/framework/field_items.h"
#include "ui/framework/page_controls.h"
#include "ui/pages/heat_generator_curve_pages.h"
#include "ui/pages/heat_generator_formulas.h"
#include "ui/pages/heat_generator_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ofenix::testing {
namespace {

class WerzAbgasSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_WaermeerzeugerSeitenRegistrieren();
        P_WerzAbgasSeitenRegistrieren();
        P_WerzZubehoerSeitenRegistrieren();
        Tabelle();
    }

    static TWerzE& W() { return EDaten->WerzE[1]; }

    // A gas condensing boiler with a fan, entered by hand: 20 kW nominal, 6 kW smallest output.
    static void Brennwertkessel() {
        TWerzE& w = W();
        w.KategorieVorwahl.Nr = w.Kategorie.Nr = 70;
        w.Brennstoff.Nr = 20;
        w.QNminAngegeben.Wert = 2;
        w.QN[2].Wert = 20;
        w.QN[1].Wert = 6;
        w.QF[2].Wert = 21.05;
        w.QF[1].Wert = 6.3;
        w.Co2W[2].Wert = 0.09;
        w.Co2W[1].Wert = 0.085;
        w.mW[2].Wert = 0.009;
        w.mW[1].Wert = 0.003;
        w.TW[2].Wert = 323;
        w.TW[1].Wert = 303;
        VonHand(w);
    }
};

TEST_F(WerzAbgasSeiten, PageSixtyPutsBothStagesOfEveryQuantityOnOneRow) {
    Brennwertkessel();
    Zeigen(60);
    ASSERT_EQ(AktDatenForm, daten1);
    EXPECT_EQ(AktWerzNr, 1);
    EXPECT_EQ(daten1->Caption(), " " + f_WaermeerzeugerTitel(1, Tst[1070], false));
    EXPECT_EQ(Texte(daten1, f_TextEinzahl(Tst[2148])), 1);
    EXPECT_EQ(Texte(daten1, f_TextEinzahl(Tst[1992])), 1);

    struct Zeile {
        TRealWert* stufe2;
        TRealWert* stufe1;
        int bezeichnung;
    };
    const Zeile zeilen[] = {
        {&W().QN[2], &W().QN[1], 1417}, {&W().QF[2], &W().QF[1], 739},  {&W().Co2W[2], &W().Co2W[1], 450},
        {&W().mW[2], &W().mW[1], 1270}, {&W().TW[2], &W().TW[1], 1997}, {&W().PWX[2], &W().PWX[1], 1287},
    };
    for (const Zeile& z : zeilen) {
        TMV* nenn = FeldZu(daten1, z.stufe2);
        TMV* klein = FeldZu(daten1, z.stufe1);
        ASSERT_NE(nenn, nullptr) << z.bezeichnung;
        ASSERT_NE(klein, nullptr) << z.bezeichnung;
        EXPECT_EQ(nenn->Spalte, 19) << z.bezeichnung;
        EXPECT_EQ(klein->Spalte, 25) << z.bezeichnung;
        EXPECT_EQ(nenn->Zeile, klein->Zeile) << z.bezeichnung;
        // The nominal stage carries the caption, the smallest stage the unit.
        EXPECT_TRUE(nenn->NameSichtbar) << z.bezeichnung;
        EXPECT_FALSE(klein->NameSichtbar) << z.bezeichnung;
        EXPECT_FALSE(nenn->EinheitSichtbar) << z.bezeichnung;
        EXPECT_TRUE(klein->EinheitSichtbar) << z.bezeichnung;
        EXPECT_EQ(nenn->Daten2, z.stufe1) << z.bezeichnung;
    }
    EXPECT_EQ(FeldZu(daten1, &W().Co2W[2])->Name->Caption(), f_TextEinzahl(Tst[450]));
    // The limits of the output row come from the component models.
    TMV* leistung = FeldZu(daten1, &W().QN[2]);
    EXPECT_DOUBLE_EQ(leistung->EmpfMin, f_WerzQNUntergrenze(1, 2));
    EXPECT_DOUBLE_EQ(leistung->Max, f_WerzQNObergrenzeEingabe(1, 2));
    EXPECT_EQ(leistung->Werte[0], 6210);
    // Without a product the output can be taken from steam data: the button opens page 61.
    EXPECT_EQ(leistung->Text2, "SB_F5Calc");
    ASSERT_NE(Knopf(daten1, "SB_F5Calc"), nullptr);
    EXPECT_NE(FeldZu(daten1, &W().QNminAngegeben), nullptr);
    // With several appliances' method off there is no curve button; a fan boiler asks nothing.
    EXPECT_EQ(FeldZu(daten1, &W().MitGeblaese), nullptr);
    EXPECT_FALSE(Geaendert);
    EXPECT_FALSE(AlleVerworfen());

    const std::string png = prog + "/seite60.png";
    ASSERT_TRUE(vcl::testing::GrabPng(daten1, png));
    EXPECT_GT(rtl::FileSize(png), 1000);
    if (const char* ziel = std::getenv("OFENIX_SEITE60_PNG")) vcl::testing::GrabPng(daten1, ziel);
}

TEST_F(WerzAbgasSeiten, WithoutASmallestStageOnlyTheNominalColumnShowsWithItsUnits) {
    // The new project's boiler: a gas boiler without fan and without smallest output.
    Zeigen(60);
    EXPECT_EQ(W().Kategorie.Nr, 40);
    EXPECT_EQ(Texte(daten1, f_TextEinzahl(Tst[1416])), 1);
    EXPECT_EQ(Texte(daten1, f_TextEinzahl(Tst[1992])), 0);
    for (TRealWert* r : {&W().QN[2], &W().Co2W[2], &W().mW[2], &W().TW[2], &W().PWX[2]}) {
        TMV* feld = FeldZu(daten1, r);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->PosCode, "N.R.E");
        EXPECT_TRUE(feld->EinheitSichtbar);
    }
    for (TRealWert* r : {&W().QN[1], &W().Co2W[1], &W().mW[1], &W().TW[1], &W().PWX[1]})
        EXPECT_EQ(FeldZu(daten1, r), nullptr);
    // A boiler without fan: the fan question, no pressure sign, and the sign fixed to draught.
    EXPECT_NE(FeldZu(daten1, &W().MitGeblaese), nullptr);
    EXPECT_EQ(W().PWXFak.Nr, 1);
    EXPECT_TRUE(FeldZu(daten1, &W().PWX[2])->Text2.empty());
    EXPECT_EQ(FeldZu(daten1, &W().PWXFak), nullptr);
}

TEST_F(WerzAbgasSeiten, EnteringTheOutputWritesItDerivesTheHeatInputAndDiscardsTheResults) {
    Brennwertkessel();
    Zeigen(60);
    const double eta = W().Eta[2].Wert;
    ASSERT_DOUBLE_EQ(eta, f_Gerundet(4, 20 / 21.05));
    Eingeben(daten1, &W().QN[2], "19");
    EXPECT_DOUBLE_EQ(W().QN[2].Wert, 19);
    EXPECT_DOUBLE_EQ(W().QF[2].Wert, f_Gerundet(2, 19 / eta));
    EXPECT_DOUBLE_EQ(W().QF[1].Wert, 6.3); // the other stage keeps its input
    EXPECT_TRUE(Geaendert);
    EXPECT_TRUE(AlleVerworfen());
    // The page shows the derived values again.
    EXPECT_EQ(FeldZu(daten1, &W().QN[2])->Text(), "19");

    // The stage-1 field writes its own record.
    Berechnet();
    Eingeben(daten1, &W().QN[1], "5");
    EXPECT_DOUBLE_EQ(W().QN[1].Wert, 5);
    EXPECT_DOUBLE_EQ(W().QN[2].Wert, 19);
    EXPECT_TRUE(AlleVerworfen());
}

TEST_F(WerzAbgasSeiten, TheOutputReactionFollowsTheInputChoiceAndLeavesAZeroEfficiencyAlone) {
    Brennwertkessel();
    AktWerzNr = 1;
    struct Fall {
        int alterQFEta;
        double eta, qf;
    };
    const Fall faelle[] = {
        {1, 0.9, f_Gerundet(2, 20 / 0.9)},
        {1, 0, 21.05},           // no efficiency: the heat input stays
        {1, Undefiniert, 21.05}, // nor with an undefined one
        {2, 0.9, 21.05},         // the efficiency is the input: the page derives the heat input
    };
    for (const Fall& f : faelle) {
        AktComData1.AlterQFEta.Nr = f.alterQFEta;
        W().Eta[2].Wert = f.eta;
        W().QF[2].Wert = 21.05;
        Berechnet();
        P_WerzLeistungGeaendert();
        EXPECT_DOUBLE_EQ(W().QF[2].Wert, f.qf) << f.alterQFEta << " " << f.eta;
        EXPECT_TRUE(AlleVerworfen());
    }
}

TEST_F(WerzAbgasSeiten, EnteringThePressureMagnitudeSignsItAndBalancesThePressureValues) {
    Brennwertkessel();
    W().PW[2].Wert = -10; // positive pressure: the magnitude is signed -1
    W().PW[1].Wert = -4;
    Zeigen(60);
    ASSERT_EQ(W().PWXFak.Nr, -1);
    EXPECT_DOUBLE_EQ(W().PWX[2].Wert, 10);
    Eingeben(daten1, &W().PWX[2], "50");
    EXPECT_DOUBLE_EQ(W().PWX[2].Wert, 50);
    EXPECT_DOUBLE_EQ(W().PW[2].Wert, -50);
    EXPECT_DOUBLE_EQ(W().HGV[2].Wert, W().PW[2].Wert + W().PWG[2].Wert);
    EXPECT_DOUBLE_EQ(W().PW[1].Wert, -4);
    EXPECT_TRUE(Geaendert);
    EXPECT_TRUE(AlleVerworfen());
    // The positive pressure is marked.
    EXPECT_NE(Bild(daten1, f_TextMehrzahl(Tst[2046])), nullptr);
}

TEST_F(WerzAbgasSeiten, TheSignButtonAndTheTwoWayChoiceSwitchThePressureSign) {
    Brennwertkessel();
    W().PW[2].Wert = 30;
    W().PW[1].Wert = 12;
    Zeigen(60);
    ASSERT_EQ(W().PWXFak.Nr, 1);
    TMV* druck = FeldZu(daten1, &W().PWX[2]);
    ASSERT_NE(druck, nullptr);
    EXPECT_EQ(druck->Text2, "SB_F5Alter1");
    EXPECT_EQ(druck->Name->Caption(), f_TextEinzahl(Tst[1463]));
    TMV* wahl = FeldZu(daten1, &W().PWXFak);
    ASSERT_NE(wahl, nullptr);
    EXPECT_EQ(wahl->Feldart(), 'B');
    EXPECT_EQ(wahl->Spalte, 19 + 14);
    EXPECT_EQ(wahl->Oben, druck->Oben - 3);

    // The button turns draught into positive pressure; the project changes with it.
    druck->F5Aktion();
    EXPECT_EQ(W().PWXFak.Nr, -1);
    EXPECT_DOUBLE_EQ(W().PW[2].Wert, -30);
    EXPECT_DOUBLE_EQ(W().PW[1].Wert, -12);
    EXPECT_TRUE(Geaendert);
    EXPECT_TRUE(AlleVerworfen());
    druck = FeldZu(daten1, &W().PWX[2]);
    EXPECT_EQ(druck->Text2, "SB_F5Alter2");
    EXPECT_EQ(druck->Name->Caption(), f_TextEinzahl(Tst[1287]));

    // The two-way choice switches it back through the commit.
    Berechnet();
    wahl = FeldZu(daten1, &W().PWXFak);
    P_FeldFokussieren(daten1, wahl);
    wahl->Ausloesen();
    EXPECT_EQ(W().PWXFak.Nr, 1);
    EXPECT_DOUBLE_EQ(W().PW[2].Wert, 30);
    EXPECT_TRUE(AlleVerworfen());

    // Pressures of 0 at both stages have no sign to switch.
    W().PW[2].Wert = W().PW[1].Wert = 0;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_TRUE(FeldZu(daten1, &W().PWX[2])->Text2.empty());
    EXPECT_EQ(FeldZu(daten1, &W().PWXFak), nullptr);
}

TEST_F(WerzAbgasSeiten, TheDisplaySwitchesShowTheOtherRows) {
    Brennwertkessel();
    AktComData1.DispQNZulassen.Wert = 2;
    Zeigen(60);
    TMV* co2 = FeldZu(daten1, &W().Co2W[2]);
    ASSERT_NE(co2, nullptr);
    EXPECT_EQ(co2->Text2, "SB_F5Alter1");
    EXPECT_EQ(Bild(daten1, f_TextMehrzahl(Tst[1492])), nullptr);

    // CO2 to O2: the warning picture and the O2 values of the CO2 limits.
    co2->F5Aktion();
    EXPECT_EQ(AktComData1.AlterCo2O2.Nr, 2);
    EXPECT_EQ(FeldZu(daten1, &W().Co2W[2]), nullptr);
    TMV* o2 = FeldZu(daten1, &W().O2W[2]);
    ASSERT_NE(o2, nullptr);
    EXPECT_EQ(o2->Text2, "SB_F5Alter2");
    EXPECT_DOUBLE_EQ(o2->EmpfMin, f_O2ZuCO2Obergrenze(1, 2));
    EXPECT_DOUBLE_EQ(o2->EmpfMax, f_O2ZuCO2Untergrenze(1, 2));
    EXPECT_DOUBLE_EQ(o2->Max, f_O2ZuCO2Minimum(1, 2));
    EXPECT_LT(o2->EmpfMin, o2->EmpfMax);
    TDatPanel* achtung = Bild(daten1, f_TextMehrzahl(Tst[1492]));
    ASSERT_NE(achtung, nullptr);
    EXPECT_EQ(achtung->Left(), 10);
    EXPECT_EQ(achtung->Top(), o2->Oben);
    EXPECT_GT(achtung->Bild->Picture().Width(), 0);

    // Mass flow to volume flow, with the operating volume flow beneath.
    FeldZu(daten1, &W().mW[2])->F5Aktion();
    EXPECT_EQ(AktComData1.AltermV.Nr, 2);
    ASSERT_NE(FeldZu(daten1, &W().VW[2]), nullptr);
    std::string betrieb;
    P_BetriebsvolumenstromText(1, 2, betrieb);
    EXPECT_EQ(Texte(daten1, betrieb), 1);
    EXPECT_EQ(Texte(daten1, "(1013 hPa)"), 1);

    // Heat input to efficiency.
    FeldZu(daten1, &W().QF[2])->F5Aktion();
    EXPECT_EQ(AktComData1.AlterQFEta.Nr, 2);
    TMV* eta = FeldZu(daten1, &W().Eta[2]);
    ASSERT_NE(eta, nullptr);
    EXPECT_DOUBLE_EQ(eta->Max, 1.12); // condensing kinds may exceed 1
    // Display choices change no input.
    EXPECT_FALSE(Geaendert);

    // Hiding the output is a change of the record.
    TDatSB* schalter = Knopf(daten1, "SB_Switch0");
    ASSERT_NE(schalter, nullptr);
    schalter->Click();
    EXPECT_EQ(W().xDispQN.Wert, 1);
    EXPECT_EQ(FeldZu(daten1, &W().QN[2]), nullptr);
    EXPECT_TRUE(Geaendert);
    EXPECT_TRUE(AlleVerworfen());
    EXPECT_NE(Knopf(daten1, "SB_Switch1"), nullptr);
}

TEST_F(WerzAbgasSeiten, ResultLinesShowOnlyWhileTheResultsAreCurrent) {
    CommonServices().EinzelWerzOhneUeberdruck = [] { return true; };
    CommonServices().ErgebnisWertB = [](int v) { return v == 0 ? 12.5 : Undefiniert; };
    Zeigen(60);
    EXPECT_EQ(Texte(daten1, f_TextEinzahl(Tst[1981])), 1);
    EXPECT_EQ(Texte(daten1, "12,5"), 1);
    EXPECT_EQ(Texte(daten1, " Pa"), 1);

    ErgebnisseGueltig = 0;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(Texte(daten1, f_TextEinzahl(Tst[1981])), 0);
    EXPECT_EQ(Texte(daten1, "12,5"), 0);
}

TEST_F(WerzAbgasSeiten, KindHundredSplitsItsMassFlowIntoDryGasAndSteam) {
    W().KategorieVorwahl.Nr = W().Kategorie.Nr = 100;
    W().Brennstoff.Nr = 101;
    W().mW[2].Wert = 0.1;
    W().TW[2].Wert = 293;
    W().RelFeu[2].Wert = 0.5;
    Zeigen(60);
    EXPECT_NE(FeldZu(daten1, &W().RelFeu[2]), nullptr);
    EXPECT_EQ(FeldZu(daten1, &W().QN[2]), nullptr);
    EXPECT_EQ(FeldZu(daten1, &W().Co2W[2]), nullptr);
    const auto& a = WerzMassenstromAnteile[2];
    for (int i = 1; i <= 3; ++i) {
        TMV* feld = FeldZu(daten1, &WerzMassenstromAnteile[2][i]);
        ASSERT_NE(feld, nullptr) << i;
        EXPECT_TRUE(feld->Gesperrt) << i;
    }
    const double x = f_WerzWassergehalt(1, 2);
    ASSERT_GT(x, 0);
    EXPECT_DOUBLE_EQ(a[1].Wert, 0.1);
    EXPECT_DOUBLE_EQ(a[2].Wert, f_Gerundet(5, 0.1 / (1 + x)));
    EXPECT_DOUBLE_EQ(a[3].Wert, f_Gerundet(5, 0.1 * x / (1 + x)));
    EXPECT_EQ(FeldZu(daten1, &WerzMassenstromAnteile[2][2])->Name->Caption(), "Trockener Massenstrom");
    // A new humidity gives new parts at the next build.
    Eingeben(daten1, &W().RelFeu[2], "0");
    EXPECT_DOUBLE_EQ(a[2].Wert, 0.1);
    EXPECT_DOUBLE_EQ(a[3].Wert, 0);
}

TEST_F(WerzAbgasSeiten, AnOpenFireplaceShowsItsOpeningAndFollowsItsDimensions) {
    Zeigen(58);
    TMV* art = FeldZu(daten0, &W().KategorieVorwahl);
    ASSERT_NE(art, nullptr);
    art->Eintraege().Leeren();
    P_AuswahlAktualisieren(*art, true);
    const int i = art->Eintraege().IndexVonWert(true, 80);
    ASSERT_GE(i, 0);
    art->AuswahlMarkiert(art->Eintraege().Eintrag(i));
    art->AuswahlUebernehmen(art->Eintraege().Eintrag(i));
    ASSERT_EQ(W().Kategorie.Nr, 80);

    Zeigen(60);
    EXPECT_TRUE(TextMit(daten1, f_MeldungsText(40022).substr(0, 20)));
    EXPECT_NE(FeldZu(daten1, &W().OKSeiten), nullptr);
    EXPECT_NE(FeldZu(daten1, &W().OKOeForm), nullptr);
    EXPECT_EQ(FeldZu(daten1, &W().OKBoForm), nullptr);
    EXPECT_EQ(FeldZu(daten1, &W().OKBoB), nullptr);
    EXPECT_EQ(Texte(daten1, "b"), 0);
    EXPECT_EQ(Texte(daten1, "a"), 1);
    EXPECT_EQ(Texte(daten1, "h"), 1);
    // Only the nominal rows, without load stages, output or pressure sign.
    EXPECT_EQ(FeldZu(daten1, &W().QN[2]), nullptr);
    TMV* co2 = FeldZu(daten1, &W().Co2W[2]);
    ASSERT_NE(co2, nullptr);
    EXPECT_EQ(co2->Zeile, 198);
    EXPECT_EQ(FeldZu(daten1, &W().Co2W[1]), nullptr);
    EXPECT_TRUE(FeldZu(daten1, &W().PWX[2])->Text2.empty());
    // The open side from above and the front of the opening.
    TDatPanel* seiten = Bild(daten1, f_TextMehrzahl(f_AuswahlText(W().OKSeiten, {6200})));
    ASSERT_NE(seiten, nullptr);
    EXPECT_EQ(seiten->Left(), 20);
    EXPECT_EQ(seiten->Top(), 12);
    EXPECT_GT(seiten->Bild->Picture().Width(), 0);

    // The flue-gas values follow the opening at once.
    Eingeben(daten1, &W().OKOeH, "50");
    Eingeben(daten1, &W().OKBoA, "80");
    EXPECT_DOUBLE_EQ(W().OKBoA.Wert, 0.8);
    const double vorher = W().mW[2].Wert;
    EXPECT_DOUBLE_EQ(vorher, f_OffenerKaminMassenstrom(1));
    EXPECT_GT(vorher, 0);
    Eingeben(daten1, &W().OKBoA, "100");
    EXPECT_DOUBLE_EQ(W().mW[2].Wert, f_OffenerKaminMassenstrom(1));
    EXPECT_GT(W().mW[2].Wert, vorher);
    EXPECT_TRUE(AlleVerworfen());
    std::string flaeche = f_TextEinzahl(Tst[1545]);
    flaeche.replace(flaeche.find("%%"), 2, f_AnzeigeWertMitEinheit(2, 2, 0.5));
    EXPECT_EQ(Texte(daten1, flaeche), 1);

    // Several open sides: a rectangular opening with depth b.
    W().OKSeiten.Nr = 3;
    W().OKOeForm.Nr = 6;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(W().OKOeForm.Nr, 4);
    EXPECT_NE(FeldZu(daten1, &W().OKBoForm), nullptr);
    EXPECT_NE(FeldZu(daten1, &W().OKBoB), nullptr);
    EXPECT_EQ(Texte(daten1, "b"), 1);
}

TEST_F(WerzAbgasSeiten, PageSixtyOneDerivesTheOutputFromTheSteamData) {
    Brennwertkessel();
    Zeigen(61);
    ASSERT_EQ(AktDatenForm, daten2);
    TMV* pruefen = FeldZu(daten2, &W().Check_Dampf);
    ASSERT_NE(pruefen, nullptr);
    EXPECT_EQ(W().Check_Dampf.Status, 0);
    EXPECT_EQ(daten2->Felder.Benutzt, 1); // without the steam check only the check field

    W().Check_Dampf.Wert = 2;
    P_SeiteAktualisieren(false, nullptr);
    ASSERT_NE(FeldZu(daten2, &W().Dampf_N[1]), nullptr);
    EXPECT_EQ(FeldZu(daten2, &W().Dampf_N[2])->Spalte, 21);
    EXPECT_EQ(FeldZu(daten2, &W().Dampf_N[1])->Spalte, 28);
    Eingeben(daten2, &W().Dampf_N[2], "1000");
    Eingeben(daten2, &W().Dampf_P[2], "0");
    Eingeben(daten2, &W().Dampf_TSW[2], "100"); // degrees Celsius
    EXPECT_DOUBLE_EQ(W().Dampf_TSW[2].Wert, 373);
    EXPECT_DOUBLE_EQ(W().QN[2].Wert, 627);
    EXPECT_EQ(W().QN[2].Status, 129);
    TMV* leistung = FeldZu(daten2, &W().QN[2]);
    ASSERT_NE(leistung, nullptr);
    EXPECT_TRUE(leistung->Gesperrt);
    EXPECT_TRUE(AlleVerworfen());

    // A catalogue product's output is not switchable: the check is locked to "no".
    W().Hersteller.Nr = 1;
    W().Typ.Nr = 1;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(W().Check_Dampf.Wert, 1);
    EXPECT_EQ(W().Check_Dampf.Status, 129);
    EXPECT_EQ(daten2->Felder.Benutzt, 1);
}

TEST_F(WerzAbgasSeiten, PageSixtySevenShowsTheCombustionAirAndTheCondensateOfGasAndOil) {
    Brennwertkessel();
    Zeigen(67);
    TMV* beta = FeldZu(daten1, &W().Beta);
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->Spalte, 23);
    EXPECT_TRUE(TextMit(daten1, f_AnzeigeWertMitEinheit(6, 1, f_WerzVerbrennungsluftStrom(1, 2))));
    EXPECT_TRUE(TextMit(daten1, f_AnzeigeWertMitEinheit(6, 1, f_WerzVerbrennungsluftStrom(1, 1))));
    EXPECT_EQ(Texte(daten1, f_TextEinzahl(Tst[1109])), 1);
    TMV* grad = FeldZu(daten1, &W().KondensGrad[2]);
    ASSERT_NE(grad, nullptr);
    EXPECT_EQ(FeldZu(daten1, &W().KondensGrad[1])->Spalte, 29);
    Eingeben(daten1, &W().KondensGrad[2], "40");
    EXPECT_DOUBLE_EQ(W().KondensGrad[2].Wert, 0.4);
    EXPECT_TRUE(AlleVerworfen());

    // A solid-fuel boiler has no condensate rows.
    W().KategorieVorwahl.Nr = W().Kategorie.Nr = 50;
    W().Brennstoff.Nr = 80;
    W().QNminAngegeben.Wert = 1;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(FeldZu(daten1, &W().KondensGrad[2]), nullptr);
    EXPECT_NE(FeldZu(daten1, &W().Beta), nullptr);
}

TEST_F(WerzAbgasSeiten, TheNominalStageStandsInTheFieldColumnTheSmallestInTheSecond) {
    TWerzE& w = W();
    struct Fall {
        int kategorie, qnMin, s;
        std::int32_t spalte;
        int partner;
        const char* posCode;
    };
    const Fall faelle[] = {
        {70, 2, 2, 19, 1, "N.R.0"},
        {70, 2, 1, 25, 2, "0.R.E"},
        {70, 1, 2, 19, 1, "N.R.E"},
        {80, 2, 2, 19, 1, "N.R.E"}, // an open fireplace has no smallest stage
    };
    for (const Fall& f : faelle) {
        w.Kategorie.Nr = f.kategorie;
        w.QNminAngegeben.Wert = f.qnMin;
        std::int32_t spalte = 0;
        int partner = 0;
        std::string bezeichnung, posCode;
        P_LaststufeSpalte(1, f.s, 19, 25, spalte, partner, bezeichnung, posCode);
        EXPECT_EQ(spalte, f.spalte) << f.kategorie << " " << f.s;
        EXPECT_EQ(partner, f.partner) << f.kategorie << " " << f.s;
        EXPECT_EQ(posCode, f.posCode) << f.kategorie << " " << f.s;
        EXPECT_EQ(bezeichnung, f_TextEinzahl(Tst[f.s == 1 ? 1992 : f.posCode[4] == '0' ? 2148 : 1416]));
    }
}

// With the several-appliance method page 60 ends with the button row to the pressure curves:
// its caption names it, and the 26-pixel button shows its whole text beside the glyph, or
// only the glyph (it showed "K").
TEST_F(WerzAbgasSeiten, TheCurvesButtonShowsNoCutText) {
    Brennwertkessel();
    AktComData3.BerEfbAlsEfb.Nr = 1;
    ASSERT_TRUE(f_RechneNachTeil2());
    Zeigen(60);
    EXPECT_EQ(KnopfzeilenOhneAbgeschnittenenText(daten1, "SB_Kennlinien"), 1);
}

} // namespace
} // namespace ofenix::testing
