// The heat-generator pages 63, 65, 66, 68, 69 and 70 built for a new project with one boiler:
// pressure values and curves with their diagram, outlet and air connection, the fitting at
// the outlet, the back-flow preventer with its fan characteristic and the heat exchanger,
// with their change reactions and product take-over lists.
#include "ui/pages/heat_generator_curve_pages.h"

#include "common/flag_words.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "components/component_state.h"
#include "components/heat_generator_predicates.h"
#include "components/load_stages.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/manufacturer_filter.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/testing.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/framework/page_controls.h"
#include "ui/pages/heat_generator_flue_gas_pages.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/picture_panels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

class WerzZubehoerSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_WaermeerzeugerSeitenRegistrieren();
        P_WerzAbgasSeitenRegistrieren();
        P_WerzZubehoerSeitenRegistrieren();
        Tabelle();
    }
    void TearDown() override {
        HerstellerFilter.clear();
        TestModus = false;
        SonderEingabeModus = 0;
        WerzDruckAutomatik.Wert = 1;
        RSSDiagrammBereich.Wert = 50;
        EingabeSeitenTest::TearDown();
    }

    static TWerzE& W() { return EDaten->WerzE[1]; }
    static TRSS& R() { return EDaten->RSSE[1]; }
    static TWT& T() { return EDaten->WTE[1]; }

    // A gas condensing boiler with a fan, entered by hand, 20 kW without smallest output.
    static void Brennwertkessel() {
        TWerzE& w = W();
        w.KategorieVorwahl.Nr = w.Kategorie.Nr = 70;
        w.Brennstoff.Nr = 20;
        w.QN[2].Wert = 20;
        w.TW[2].Wert = 323;
        VonHand(w);
    }

    // The diagram drawn at (0, 0) on a white bitmap of its size.
    void Zeichnen(const TDiagRec& d) {
        bild.SetPixelFormat(vcl::pf24bit);
        bild.SetSize(d.Breite, d.Hoehe);
        bild.Canvas().Brush().SetColor(vcl::clWhite);
        bild.Canvas().FillRect(vcl::Rect(0, 0, d.Breite, d.Hoehe));
        std::int32_t y = 0;
        P_DiagrammZeichnen(1, bild.Canvas(), y, d, 0);
    }
    // Rows of the drawing where column x has that colour.
    std::vector<int> Zeilen(int x, std::int32_t farbe) {
        std::vector<int> zeilen;
        for (int y = 0; y < bild.Height(); ++y)
            if (bild.Canvas().Pixels(x, y) == static_cast<vcl::TColor>(farbe)) zeilen.push_back(y);
        return zeilen;
    }

    vcl::TBitmap bild;
};

constexpr std::int32_t Rot = 64 << 16 | 73 << 8 | 216;
constexpr std::int32_t Blau = 199 << 16 | 151 << 8 | 143;

TEST_F(WerzZubehoerSeiten, PageSixtyThreeShowsThePressureBlockTheCurveKindAndTheDiagram) {
    Brennwertkessel();
    W().PW[2].Wert = -30;
    W().HGV[2].Wert = 40;
    W().PWG[2].Wert = 70;
    Zeigen(63);
    ASSERT_EQ(AktDatenForm, daten2);
    EXPECT_EQ(daten2->Caption(), " " + f_WaermeerzeugerTitel(1, Tst[1076], false));
    TMV* automatik = FeldZu(daten2, &WerzDruckAutomatik);
    ASSERT_NE(automatik, nullptr);
    EXPECT_EQ(automatik->Name->Caption(), f_TextEinzahl(Tst[1455]));
    EXPECT_EQ(WerzDruckAutomatik.Wert, 1);
    TMV* geblaese = FeldZu(daten2, &W().PWG[2]);
    ASSERT_NE(geblaese, nullptr);
    EXPECT_EQ(geblaese->Spalte, 29);
    EXPECT_FALSE(geblaese->Gesperrt); // a boiler with a fan
    ASSERT_NE(FeldZu(daten2, &W().HGV[2]), nullptr);
    // The magnitude is shown, not entered here.
    TMV* betrag = FeldZu(daten2, &WerzDruckBetragAnzeige[2]);
    ASSERT_NE(betrag, nullptr);
    EXPECT_TRUE(betrag->Gesperrt);
    EXPECT_DOUBLE_EQ(WerzDruckBetragAnzeige[2].Wert, 30);
    EXPECT_TRUE(TextMit(daten2, f_InKlammern(f_TextEinzahl(Tst[2047]), "(", ")")));

    // Kind 12 is the pressure curve set 2 of a record without smallest output.
    TMV* art = FeldZu(daten2, &W().Kennlinie.Art);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->Filter, "V");
    EXPECT_EQ(W().Kennlinie.Art.Nr, 12);
    for (int i = 0; i <= 4; ++i) {
        TMV* erste = FeldZu(daten2, &W().Kennlinie.bi[2][i]);
        TMV* zweite = FeldZu(daten2, &W().Kennlinie.ba[2][i]);
        ASSERT_NE(erste, nullptr) << i;
        ASSERT_NE(zweite, nullptr) << i;
        EXPECT_EQ(erste->Zeile, zweite->Zeile) << i;
        EXPECT_EQ(zweite->Spalte, 35) << i;
        EXPECT_EQ(erste->Name->Caption(), f_IndexNameB(i)) << i;
        EXPECT_EQ(erste->Listen[0], 6520 + i) << i;
        EXPECT_TRUE(f_FlagsGesetzt(W().Kennlinie.bi[2][i].Status, 2)) << i;
        EXPECT_EQ(FeldZu(daten2, &W().Kennlinie.bi[1][i]), nullptr) << i;
    }
    TDatPanel* diagramm = Bild(daten2, f_AuswahlText(W().Kennlinie.Art, {6510}));
    ASSERT_NE(diagramm, nullptr);
    EXPECT_EQ(diagramm->Left(), 10);
    EXPECT_EQ(diagramm->Width(), 196);
    EXPECT_FALSE(Geaendert);

    // A total pressure entered balances fan pressure and draught requirement.
    Eingeben(daten2, &W().HGV[2], "50");
    EXPECT_DOUBLE_EQ(W().HGV[2].Wert, 50);
    EXPECT_DOUBLE_EQ(W().PW[2].Wert, 50 - W().PWG[2].Wert);
    EXPECT_TRUE(AlleVerworfen());

    const std::string png = prog + "/seite63.png";
    ASSERT_TRUE(vcl::testing::GrabPng(daten2, png));
    if (const char* ziel = std::getenv("OFENIX_SEITE63_PNG")) vcl::testing::GrabPng(daten2, ziel);
}

TEST_F(WerzZubehoerSeiten, TheCurveKindChoosesPressureOrTemperatureCurvesOfItsSet) {
    Brennwertkessel();
    struct Fall {
        std::int32_t art;
        int satz;
        bool druck;
    };
    // 13 is no kind of the list: a damaged record shows set 2 instead of failing.
    for (const Fall f :
         {Fall{12, 2, true}, Fall{11, 1, true}, Fall{21, 1, false}, Fall{22, 2, false}, Fall{13, 2, true}}) {
        W().Kennlinie.Art.Nr = f.art;
        Zeigen(63);
        TKennlinie& k = W().Kennlinie;
        EXPECT_EQ(FeldZu(daten2, &k.bi[f.satz][0]) != nullptr, f.druck) << f.art;
        EXPECT_EQ(FeldZu(daten2, &k.yi[f.satz][2]) != nullptr, !f.druck) << f.art;
        EXPECT_EQ(FeldZu(daten2, &k.ya[f.satz][0]) != nullptr, !f.druck) << f.art;
        EXPECT_EQ(FeldZu(daten2, &k.bi[3 - f.satz][0]), nullptr) << f.art;
        EXPECT_EQ(FeldZu(daten2, &k.yi[3 - f.satz][0]), nullptr) << f.art;
        if (!f.druck) EXPECT_EQ(FeldZu(daten2, &k.yi[f.satz][1])->Name->Caption(), f_IndexNameY(1)) << f.art;
    }
    // Without a defined draught requirement the coefficient rows stay away.
    W().Kennlinie.Art.Nr = 12;
    W().PW[2].Wert = Undefiniert;
    Zeigen(63);
    EXPECT_EQ(FeldZu(daten2, &W().Kennlinie.bi[2][0]), nullptr);
    EXPECT_NE(Bild(daten2, f_AuswahlText(W().Kennlinie.Art, {6510})), nullptr);
}

TEST_F(WerzZubehoerSeiten, ThePressureDiagramDrawsBothCurvesAroundTheDraughtRequirement) {
    Brennwertkessel();
    W().PW[2].Wert = -30;
    AktWerzNr = 1;
    TKennlinie& k = W().Kennlinie;
    for (int i = 0; i <= 4; ++i) {
        k.bi[2][i].Wert = i == 0 ? -20 : 0; // Z + 10
        k.ba[2][i].Wert = i == 0 ? -40 : 0; // Z - 10
    }
    TDiagRec d;
    P_WerzDruckDiagramm(d, 1, 2);
    EXPECT_EQ(d.KurvenAnzahl, 2);
    EXPECT_DOUBLE_EQ(d.YMin, -50);
    EXPECT_DOUBLE_EQ(d.YMax, -10);
    EXPECT_EQ(d.YLinien, "L2 -30");
    EXPECT_EQ(d.XLinien, "L1 0,0;L2 1,0;L1 2,0");
    EXPECT_DOUBLE_EQ(d.XBis[1], 2.2);
    EXPECT_EQ(d.Farbe[1], Rot);
    EXPECT_EQ(d.Titel, f_AuswahlText(k.Art, {6510}));

    // The plot is 156 x 130 pixels from (40, 0): y -20 is a quarter down, -40 three quarters.
    Zeichnen(d);
    const int mitte = 40 + 78;
    const std::vector<int> rot = Zeilen(mitte, Rot), blau = Zeilen(mitte, Blau);
    ASSERT_FALSE(rot.empty());
    ASSERT_FALSE(blau.empty());
    EXPECT_NEAR(rot.front(), 130 / 4, 2);
    EXPECT_NEAR(blau.front(), 130 * 3 / 4, 2);

    // With draught assistance the first curve is a vertical line at load 1.
    W().KategorieVorwahl.Nr = W().Kategorie.Nr = 26; // a gas engine
    P_WerzDruckDiagramm(d, 1, 2);
    EXPECT_EQ(d.Kurve[1], &KurveSenkrecht);
    EXPECT_DOUBLE_EQ(d.XSenkrecht[1], 1.0);
    Zeichnen(d);
    const int x1 = 40 + 156 * 10 / 22;
    EXPECT_GE(Zeilen(x1, Rot).size(), 100u);
}

TEST_F(WerzZubehoerSeiten, TheTemperatureDiagramReachesTwiceTheFlueGasTemperature) {
    Brennwertkessel();
    W().TW[2].Wert = 473; // 200 degrees
    W().Kennlinie.ya[1][0].Wert = 180;
    TDiagRec d;
    P_WerzTemperaturDiagramm(d, 1, 1);
    EXPECT_DOUBLE_EQ(d.YMin, 0);
    EXPECT_DOUBLE_EQ(d.YMax, 400);
    EXPECT_EQ(d.YLinien, "T1 180;L2 200");
    W().TW[2].Wert = 373;
    P_WerzTemperaturDiagramm(d, 1, 1);
    EXPECT_DOUBLE_EQ(d.YMax, 300);
}

TEST_F(WerzZubehoerSeiten, ThePressureAutomaticSetsOrClearsTheAutomaticFlagOfBothStages) {
    Brennwertkessel();
    Zeigen(63);
    WerzDruckAutomatik.Wert = 2;
    P_WerzDruckAutomatikSchalten();
    EXPECT_TRUE(f_FlagsGesetzt(W().PW[2].Status, 1));
    EXPECT_TRUE(f_FlagsGesetzt(W().PW[1].Status, 1));
    EXPECT_TRUE(AlleVerworfen());
    Berechnet();
    WerzDruckAutomatik.Wert = 1;
    P_WerzDruckAutomatikSchalten();
    EXPECT_FALSE(f_FlagsGesetzt(W().PW[2].Status, 1));
    EXPECT_FALSE(f_FlagsGesetzt(W().PW[1].Status, 1));
    EXPECT_TRUE(AlleVerworfen());
}

// A concentric air connection surrounds the outlet (the input check wants it 20 mm wider):
// the reactions keep it at least as wide as the outlet and never force the two to one size.
TEST_F(WerzZubehoerSeiten, PageSixtyFiveKeepsTheOutletWithinTheAirConnection) {
    Zeigen(65);
    ASSERT_EQ(AktDatenForm, daten1);
    EXPECT_NE(FeldZu(daten1, &W().QS[1].QForm), nullptr);
    EXPECT_NE(FeldZu(daten1, &W().QS[1].QX), nullptr);
    TMV* formstueck = FeldZu(daten1, &W().UeWid.Art);
    ASSERT_NE(formstueck, nullptr);
    EXPECT_EQ(formstueck->Seite, 66);
    EXPECT_EQ(formstueck->Feldart(), 'F');
    EXPECT_NE(FeldZu(daten1, &W().WLAVorh), nullptr);
    EXPECT_EQ(FeldZu(daten1, &W().WLALage), nullptr);
    // The check of the outlet without own dimensions waits at the bottom.
    TMV* auto2 = FeldZu(daten1, &W().QSAuto);
    ASSERT_NE(auto2, nullptr);
    EXPECT_GT(auto2->Zeile, FeldZu(daten1, &W().WLAVorh)->Zeile);

    W().WLAVorh.Wert = 2;
    W().QS[1].QX.Wert = 0.13;
    P_SeiteAktualisieren(false, nullptr);
    ASSERT_NE(FeldZu(daten1, &W().WLALage), nullptr);
    ASSERT_NE(FeldZu(daten1, &W().QS[2].QX), nullptr);

    struct Fall {
        int lage;
        bool luft;
        double qx1, qx2, erwartet1, erwartet2;
    };
    const Fall faelle[] = {
        {1, false, 0.08, 0.125, 0.08, 0.125}, // a narrower outlet: the air connection stays
        {1, true, 0.08, 0.125, 0.08, 0.125},  // a wider air connection: the outlet stays
        {1, false, 0.13, 0.1, 0.13, 0.13},    // a wider outlet: the air connection grows with it
        {1, false, 0.08, 0, 0.08, 0},         // none entered yet: it stays empty, not 80/80
        {1, true, 0.13, 0.1, 0.1, 0.1},       // a narrower air connection: the outlet narrows
        {2, false, 0.13, 0.1, 0.13, 0.1},     {2, true, 0.13, 0.1, 0.13, 0.1}, // separate: both stay
    };
    for (const Fall& f : faelle) {
        W().WLALage.Nr = f.lage;
        W().QS[1].QX.Wert = f.qx1;
        W().QS[2].QX.Wert = f.qx2;
        Berechnet();
        if (f.luft)
            P_WerzLuftStutzenGeaendert();
        else
            P_WerzStutzenGeaendert();
        EXPECT_DOUBLE_EQ(W().QS[1].QX.Wert, f.erwartet1) << f.lage << " " << f.luft << " " << f.qx2;
        EXPECT_DOUBLE_EQ(W().QS[2].QX.Wert, f.erwartet2) << f.lage << " " << f.luft << " " << f.qx2;
        EXPECT_TRUE(AlleVerworfen());
    }

    // Entered through the page as a heating engineer does, outlet 80 mm in an air connection
    // of 125 mm: both keep what was typed. The outlet alone gives the air connection no size
    // that the input check would then call unfitting (80/80 mm).
    W().WLALage.Nr = 1;
    W().QS[1].QX.Wert = W().QS[2].QX.Wert = 0;
    P_SeiteAktualisieren(false, nullptr);
    Eingeben(daten1, &W().QS[1].QX, "80");
    EXPECT_DOUBLE_EQ(W().QS[1].QX.Wert, 0.08);
    EXPECT_DOUBLE_EQ(W().QS[2].QX.Wert, 0);
    Eingeben(daten1, &W().QS[2].QX, "125");
    EXPECT_DOUBLE_EQ(W().QS[1].QX.Wert, 0.08);
    EXPECT_DOUBLE_EQ(W().QS[2].QX.Wert, 0.125);
    Eingeben(daten1, &W().QS[1].QX, "80");
    EXPECT_DOUBLE_EQ(W().QS[2].QX.Wert, 0.125);

    // An outlet without own dimensions shows only its check.
    W().QSAuto.Wert = 2;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(daten1->Felder.Benutzt, 1);
    EXPECT_EQ(FeldZu(daten1, &W().QSAuto)->Zeile, f_ZeilenHoehe());
}

TEST_F(WerzZubehoerSeiten, OnlyAChangedOutletClearsTheSectionDimensionsOfTheClassification) {
    const int a = f_VManSatz(1);
    ASSERT_GE(a, 0) << "the new project has a connecting piece";
    Zeigen(65);
    SonderEingabeModus = 1;
    TQuerschnittE& verbindung = EDaten->AKManE[a].QS[1];
    verbindung.QX.Wert = 0.15;

    // The air connection's position alone leaves them.
    W().WLAVorh.Wert = 2;
    P_WerzStutzenGeaendert();
    EXPECT_DOUBLE_EQ(verbindung.QX.Wert, 0.15);

    // A new outlet diameter clears them, once.
    W().QS[1].QX.Wert = W().QS[1].QX.Wert + 0.02;
    P_WerzStutzenGeaendert();
    EXPECT_DOUBLE_EQ(verbindung.QX.Wert, 0);
    verbindung.QX.Wert = 0.15;
    P_WerzStutzenGeaendert();
    EXPECT_DOUBLE_EQ(verbindung.QX.Wert, 0.15);

    // An outlet narrowed to a smaller air connection is a new outlet too.
    W().WLALage.Nr = 1;
    W().QS[2].QX.Wert = W().QS[1].QX.Wert - 0.01;
    P_WerzLuftStutzenGeaendert();
    EXPECT_DOUBLE_EQ(W().QS[1].QX.Wert, W().QS[2].QX.Wert);
    EXPECT_DOUBLE_EQ(verbindung.QX.Wert, 0);
}

TEST_F(WerzZubehoerSeiten, PageSixtySixShowsTheFittingItsAngleAndItsPicture) {
    Zeigen(66);
    ASSERT_EQ(AktDatenForm, daten2);
    TWidE& wid = W().UeWid;
    EXPECT_EQ(wid.Anz.Nr, 1);
    TMV* art = FeldZu(daten2, &wid.Art);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->Verknuepfungen[0], TWertRef(&wid.Win));
    EXPECT_EQ(art->Verknuepfungen[1], TWertRef(&wid.Zeta));
    TMV* winkel = FeldZu(daten2, &wid.Win);
    ASSERT_NE(winkel, nullptr);
    EXPECT_TRUE(winkel->Gesperrt); // a transition piece takes no angle
    TDatPanel* bild = Bild(daten2, f_TextMehrzahl(f_AuswahlText(wid.Art, {8634})));
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Left(), 10);
    EXPECT_GT(bild->Bild->Picture().Width(), 0);
    EXPECT_TRUE(TextMit(daten2, f_MeldungsText(40010).substr(0, 20)));
    EXPECT_EQ(FeldZu(daten2, &wid.Zeta), nullptr);

    // A bend takes its angle and coefficient from its line.
    art->Eintraege().Leeren();
    P_AuswahlAktualisieren(*art, true);
    const int i = art->Eintraege().IndexVonWert(true, 1);
    ASSERT_GE(i, 0);
    art->AuswahlMarkiert(art->Eintraege().Eintrag(i));
    art->AuswahlUebernehmen(art->Eintraege().Eintrag(i));
    EXPECT_EQ(wid.Art.Nr, 1);
    EXPECT_DOUBLE_EQ(wid.Win.Wert, 90);
    EXPECT_DOUBLE_EQ(wid.Zeta.Wert, 0.5);
    EXPECT_TRUE(AlleVerworfen());

    // The test mode of a one-appliance project shows the coefficient.
    TestModus = true;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_NE(FeldZu(daten2, &wid.Zeta), nullptr);
}

TEST_F(WerzZubehoerSeiten, PageSixtyEightOffersTheBackFlowPreventerOnlyWithAFan) {
    // A boiler without fan: locked to absent, with the reason.
    Zeigen(68);
    ASSERT_EQ(AktDatenForm, daten1);
    EXPECT_EQ(R().Vorh.Wert, 1);
    EXPECT_EQ(R().Vorh.Status, 129);
    EXPECT_TRUE(FeldZu(daten1, &R().Vorh)->Gesperrt);
    EXPECT_TRUE(TextMit(daten1, f_MeldungsText(72072).substr(0, 20)));
    ASSERT_NE(Bild(daten1, f_TextMehrzahl(Tst[1764])), nullptr);

    Brennwertkessel();
    R().Vorh.Wert = 2;
    R().ImWErz.Wert = 1;
    R().AlterZetaDP.Nr = 1;
    Zeigen(68);
    EXPECT_EQ(R().Vorh.Status, 0);
    EXPECT_FALSE(TextMit(daten1, f_MeldungsText(72072).substr(0, 20)));
    TMV* hersteller = FeldZu(daten1, &R().Hersteller);
    ASSERT_NE(hersteller, nullptr);
    EXPECT_EQ(hersteller->Listen[0], 100000);
    EXPECT_EQ(hersteller->Filter, "P");
    TMV* typ = FeldZu(daten1, &R().Typ);
    ASSERT_NE(typ, nullptr);
    EXPECT_EQ(typ->Listen[0], 900000);
    EXPECT_EQ(typ->Verknuepfungen[3], TWertRef(&R().a[0]));

    // Resistance coefficient or pressure difference: switching is a change.
    TMV* zeta = FeldZu(daten1, &R().Zeta);
    ASSERT_NE(zeta, nullptr);
    EXPECT_EQ(zeta->Text2, "SB_F5Alter1");
    zeta->F5Aktion();
    EXPECT_EQ(R().AlterZetaDP.Nr, 2);
    EXPECT_EQ(FeldZu(daten1, &R().Zeta), nullptr);
    ASSERT_NE(FeldZu(daten1, &R().dP), nullptr);
    EXPECT_TRUE(Geaendert);
    EXPECT_TRUE(AlleVerworfen());

    // Without a product the characteristic is no choice: it falls back to the pressure.
    R().AlterZetaDP.Nr = 3;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(R().AlterZetaDP.Nr, 2);
    // With a product its characteristic opens page 69.
    R().Hersteller.Nr = 4;
    R().Typ.Nr = 2;
    R().AlterZetaDP.Nr = 3;
    P_SeiteAktualisieren(false, nullptr);
    bool kennlinie = false;
    for (TMV* feld : Felder(daten1))
        kennlinie = kennlinie || (feld->Feldart() == 'B' && feld->Seite == 69);
    EXPECT_TRUE(kennlinie);

    // Built into the appliance: no product to choose.
    R().ImWErz.Wert = 2;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(FeldZu(daten1, &R().Hersteller), nullptr);
}

TEST_F(WerzZubehoerSeiten, TheEditionsManufacturerFilterReplacesAManufacturerOutsideIt) {
    Brennwertkessel();
    R().Vorh.Wert = 2;
    R().ImWErz.Wert = 1;
    R().Hersteller.Nr = 3;
    R().Typ.Nr = 8;
    R().Typ.Text = "alt";
    // The pages have no edition layer below them; the editions' own filter is tried through
    // the shell's wiring (tests/app/shell/installed_hooks_test.cpp).
    EingabeSeitenDienste().HerstellerFilterVorgabe = [] { return std::string("/7//9/"); };
    UserCfg.SchoHerListe.Nr = 1;
    Zeigen(68);
    EXPECT_EQ(HerstellerFilter, "/7//9/");
    EXPECT_EQ(UserCfg.SchoHerListe.Nr, 2);
    EXPECT_EQ(R().Hersteller.Nr, 7);
    EXPECT_EQ(R().Typ.Nr, 0);
    EXPECT_EQ(R().Typ.Text, "");
    // One inside the filter stays.
    R().Hersteller.Nr = 9;
    R().Typ.Nr = 8;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(R().Hersteller.Nr, 9);
    EXPECT_EQ(R().Typ.Nr, 8);
}

TEST_F(WerzZubehoerSeiten, TheAccessoryProductReactionsKeepTheirInfoAndShowAMarkedRemarkOnce) {
    std::vector<TMeldLayout> meldungen;
    MeldungenAktiv = true;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        meldungen.push_back(l);
        return true;
    };
    AktWerzNr = 1;
    R().Hersteller = {'A', 0, 4, "Lufttechnik Beispiel"};
    R().Typ = {'A', 0, 2, "RS 150"};
    AuswRec = {};
    AuswRec.Rest = ";150;0,8";
    AuswRec.Info = "Klappe aus Edelstahl !<Nur senkrecht einbauen.>!";
    P_RSSTypGeaendert();
    EXPECT_EQ(R().TypInfo.Text, ";150;0,8");
    // The remark stays in the info, without its marks.
    EXPECT_EQ(R().TypZusInfo.Text, "Klappe aus Edelstahl Nur senkrecht einbauen.");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].Titel, "Lufttechnik Beispiel RS 150");
    EXPECT_NE(meldungen[0].Text.find("Nur senkrecht einbauen."), std::string::npos) << meldungen[0].Text;
    EXPECT_TRUE(AlleVerworfen());

    // The delete line of the manufacturer takes manufacturer and product.
    R().Hersteller.Nr = -1;
    P_RSSHerstellerGeaendert();
    EXPECT_EQ(R().Hersteller.Nr, 0);
    EXPECT_EQ(R().Hersteller.Text, "");
    EXPECT_EQ(R().Typ.Nr, 0);
    EXPECT_EQ(R().TypInfo.Text, "");

    // A manufacturer keeps its address, the rest column without the number.
    AuswRec.Rest = "4;Am Hang 3;34567 Tal";
    AuswRec.Info.clear();
    T().Hersteller.Nr = 4;
    T().Typ.Nr = 6;
    P_WTHerstellerGeaendert();
    EXPECT_EQ(T().HerstInfo.Text, "Am Hang 3;34567 Tal");
    EXPECT_EQ(T().Typ.Nr, 0);

    // Without an exchanger product nothing follows the catalogue any more.
    T().Zeta.Status = 5;
    T().T2[1].Status = 7;
    T().QS[1].QX.Status = 5;
    T().ZugBedarfKompensieren.Status = 1;
    T().Typ.Nr = -1;
    P_WTTypGeaendert();
    EXPECT_EQ(T().Typ.Nr, 0);
    EXPECT_EQ(T().Zeta.Status, 4);
    EXPECT_EQ(T().T2[1].Status, 6);
    EXPECT_EQ(T().QS[1].QX.Status, 4);
    EXPECT_EQ(T().ZugBedarfKompensieren.Status, 0);
}

TEST_F(WerzZubehoerSeiten, PageSixtyNineDrawsTheFanCharacteristicWithTheOperatingPoint) {
    Brennwertkessel();
    R().Hersteller.Text = "Lufttechnik Beispiel";
    R().Typ.Text = "RS 150";
    for (int i = 0; i <= 4; ++i)
        R().a[i].Wert = i == 2 ? 20000 : 0; // 20000 (V / 3600)^2 Pa
    W().VW[2].Wert = 30;
    W().TW[2].Wert = 364;
    AktWerzNr = 1;
    TDiagRec d;
    P_RSSDiagramm(d, 1);
    // 50 m³/h: six steps of 10 and half a step beyond.
    EXPECT_DOUBLE_EQ(d.XMax, 65);
    EXPECT_EQ(d.XLinien, "L1 0;L1 10;L1 20;L1 30;L1 40;L1 50;L1 60");
    EXPECT_NEAR(d.Kurve[1](1, 36), 20000 * 0.01 * 0.01, 1e-9);
    EXPECT_EQ(d.Kurve[2], &KurveSenkrecht);
    EXPECT_DOUBLE_EQ(d.XSenkrecht[2], 30 * 364.0 / 273);
    EXPECT_GT(d.YMax, f_GeblaeseKennlinie(1, 65.0 / 3600));
    EXPECT_EQ(d.Breite, 274);

    Zeigen(69);
    ASSERT_EQ(AktDatenForm, daten2);
    TMV* bereich = FeldZu(daten2, &RSSDiagrammBereich);
    ASSERT_NE(bereich, nullptr);
    EXPECT_DOUBLE_EQ(bereich->Min, 1);
    EXPECT_TRUE(TextMit(daten2, "Lufttechnik Beispiel RS 150"));
    TDatPanel* panel = Bild(daten2, f_TextEinzahl(Tst[1074]));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Left(), 19 * 12);
    // A larger range gives a longer axis at the next build.
    Eingeben(daten2, &RSSDiagrammBereich, "200");
    P_RSSDiagramm(d, 1);
    EXPECT_DOUBLE_EQ(d.XMax, 350); // 200: three steps of 100 and half a step beyond
}

TEST_F(WerzZubehoerSeiten, PageSeventyTakesTheExchangerPerStage) {
    // None fitted: the one appliance has no exchanger.
    Zeigen(70);
    ASSERT_EQ(AktDatenForm, daten1);
    EXPECT_TRUE(TextMit(daten1, f_MeldungsText(40330).substr(0, 20)));
    EXPECT_EQ(daten1->Felder.Benutzt, 1);

    Brennwertkessel();
    T().Vorh.Wert = 2;
    T().dP[2].Wert = 15;
    Zeigen(70);
    TMV* hersteller = FeldZu(daten1, &T().Hersteller);
    ASSERT_NE(hersteller, nullptr);
    EXPECT_EQ(hersteller->Filter, "T");
    TMV* typ = FeldZu(daten1, &T().Typ);
    ASSERT_NE(typ, nullptr);
    EXPECT_EQ(typ->Listen[0], 400000);
    EXPECT_EQ(typ->Filter, "G1");
    EXPECT_EQ(typ->Verknuepfungen[4], TWertRef(&T().QS[1].QX));
    // The inlet is the appliance's flue gas.
    TMV* eintritt = FeldZu(daten1, &T().T1[2]);
    ASSERT_NE(eintritt, nullptr);
    EXPECT_TRUE(eintritt->Gesperrt);
    EXPECT_DOUBLE_EQ(T().T1[2].Wert, 323);
    ASSERT_NE(FeldZu(daten1, &T().T2[2]), nullptr);
    ASSERT_NE(FeldZu(daten1, &T().Q[2]), nullptr);
    EXPECT_DOUBLE_EQ(T().dPBrutto[2].Wert, f_WerzZugbedarf(1, 2));
    TMV* dp = FeldZu(daten1, &T().dP[2]);
    ASSERT_NE(dp, nullptr);
    EXPECT_GT(dp->Zeile, FeldZu(daten1, &T().Q[2])->Zeile);
    EXPECT_TRUE(TextMit(daten1, f_TextEinzahl(Tst[2298])));

    // The exchanger's outlet takes the appliance's outlet.
    W().QS[1].QForm.Nr = 1;
    W().QS[1].QX.Wert = W().QS[1].QY.Wert = 0.08;
    TMV* stutzen = FeldZu(daten1, &T().QS[1].QX);
    ASSERT_NE(stutzen, nullptr);
    EXPECT_EQ(stutzen->Text2, "SB_UeNa");
    stutzen->F5Aktion();
    EXPECT_DOUBLE_EQ(T().QS[1].QX.Wert, 0.08);
    EXPECT_DOUBLE_EQ(T().QS[1].QY.Wert, 0.08);
    EXPECT_TRUE(Geaendert);
    EXPECT_TRUE(AlleVerworfen());
}

TEST(WerzZubehoer, TheExchangerFilterFollowsTheTensOfTheKind) {
    struct Fall {
        std::int32_t art;
        const char* filter;
    };
    const Fall faelle[] = {{10, "\xD6"
                                "1"},
                           {16, "\xD6"
                                "1"},
                           {60, "\xD6"
                                "1"},
                           {20, "G1"},
                           {26, "G1"},
                           {70, "G1"},
                           {30, "\xD6"
                                "0"},
                           {34, "\xD6"
                                "0"},
                           {40, "G0"},
                           {52, "F"},
                           {80, "X"},
                           {91, "X"},
                           {100, "X"}};
    TWerzE& w = EDaten->WerzE[3];
    const std::int32_t vorher = w.Kategorie.Nr;
    for (const Fall& f : faelle) {
        w.Kategorie.Nr = f.art;
        EXPECT_EQ(P_WTTypFilter(3), f.filter) << f.art;
    }
    w.Kategorie.Nr = vorher;
    EXPECT_EQ(P_WTTypFilter(31), "X");
}

TEST(WerzZubehoer, TheProductFieldsLinksAreTheAccessoryRecordsInColumnOrder) {
    TWTZiele wt;
    P_WTUebernahmeZiele(2, wt);
    const TWT& t = EDaten->WTE[2];
    EXPECT_EQ(wt[0], TWertRef(const_cast<TAuswahl*>(&t.AlterZetaDP)));
    EXPECT_EQ(wt[2], TWertRef(const_cast<TRealWert*>(&t.dP[2])));
    EXPECT_EQ(wt[6], TWertRef(const_cast<TRealWert*>(&t.QNGrenz[1])));
    EXPECT_EQ(wt[11], TWertRef(const_cast<TRealWert*>(&t.T2[2])));
    TRSSZiele rss;
    P_RSSUebernahmeZiele(2, rss);
    const TRSS& r = EDaten->RSSE[2];
    EXPECT_EQ(rss[2], TWertRef(const_cast<TRealWert*>(&r.dP)));
    EXPECT_EQ(rss[7], TWertRef(const_cast<TRealWert*>(&r.a[4])));
    P_RSSUebernahmeZiele(0, rss);
    for (const TWertRef& z : rss)
        EXPECT_FALSE(z);
}

} // namespace
} // namespace ofenix::testing
