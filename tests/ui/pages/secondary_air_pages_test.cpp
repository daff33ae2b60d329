// The secondary-air device pages 44, 45, 91 and 108 built for a new project with one boiler:
// the device placed and its working pressure entered, the reset of its position when the
// system loses what carries it, and its characteristic curve.
#include "ui/pages/secondary_air_pages.h"

#include "common/numbers.h"
#include "components/component_services.h"
#include "components/input_page_rules.h"
#include "model/component_rules.h"
#include "model/element_numbering.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/framework/field_controls.h"

#include <gtest/gtest.h>

namespace ofenix::testing {
namespace {

class NlvSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_NlvSeitenRegistrieren();
        Tabelle();
        // The curve page has a window of its own.
        daten3 = new TDat3Form(vcl::Application);
        EDaten->VerbstVorhanden.Wert = 2;
    }
    void TearDown() override {
        P_ComponentServicesStandard();
        EingabeSeitenTest::TearDown();
    }
    TDat3Form* daten3 = nullptr;
    static TKonzepE& K() { return EDaten->KonzepE; }
};

// The device's page ends with the button row to its curve: the 26-pixel button showed "K"
// of its text; the row's caption names it.
TEST_F(NlvSeiten, TheCurveButtonShowsNoCutText) {
    K().NLVVorh.Wert = 2;
    K().NLV.EinbauOrt.Nr = 1;
    Zeigen(44);
    ASSERT_NE(AktDatenForm, nullptr);
    EXPECT_EQ(KnopfzeilenOhneAbgeschnittenenText(AktDatenForm, "SB_Kennlinien"), 1);
}

// The device's group is one of four long list texts; in a 48-pixel box the device page and
// its curve page showed "Gruppe" of each, whichever group was chosen.
TEST_F(NlvSeiten, TheGroupShowsItsWholeText) {
    K().NLVVorh.Wert = 2;
    K().NLV.EinbauOrt.Nr = 1;
    K().NLV.Gruppe.Nr = 2;
    for (int seite : {44, 45}) {
        Zeigen(seite);
        ASSERT_NE(AktDatenForm, nullptr) << seite;
        TMV* gruppe = FeldZu(AktDatenForm, TWertRef(&K().NLV.Gruppe));
        ASSERT_NE(gruppe, nullptr) << seite;
        ASSERT_NE(gruppe->TextPanel(), nullptr) << seite;
        EXPECT_EQ(gruppe->TextPanel()->Caption(), "Gruppe 2 (mittlerer Luftdurchsatz)") << seite;
    }
}

// The check of the device said "Vorhanden" (fitted) beside the empty box and nothing once
// ticked.
TEST_F(NlvSeiten, TheCheckSaysFittedOnlyWhenTicked) {
    struct Fall {
        std::int32_t wert;
        bool vorhanden;
    };
    for (const Fall f : {Fall{1, false}, Fall{2, true}}) {
        SCOPED_TRACE(f.wert);
        K().NLVVorh.Wert = f.wert;
        K().NLV.EinbauOrt.Nr = 1;
        Zeigen(44);
        ASSERT_NE(AktDatenForm, nullptr);
        TMV* check = FeldZu(AktDatenForm, TWertRef(&K().NLVVorh));
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->FeldText.find("Vorhanden") != std::string::npos, f.vorhanden) << check->FeldText;
    }
}

TEST_F(NlvSeiten, PagesBuildAndPlacingTheDeviceShowsPositionAndProduct) {
    ASSERT_TRUE(f_NlvSeiteMoeglich());
    Zeigen(44);
    TzqForm* form = AktDatenForm;
    ASSERT_NE(form, nullptr);
    ASSERT_NE(FeldZu(form, TWertRef(&K().NLVVorh)), nullptr);
    EXPECT_EQ(FeldZu(form, TWertRef(&K().NLV.EinbauOrt)), nullptr) << "no device, no position";

    K().NLVVorh.Wert = 2;
    K().NLV.EinbauOrt.Nr = 1;
    K().NLV.EinbauAbsNr.Nr = 0;
    Zeigen(44);
    form = AktDatenForm;
    EXPECT_NE(FeldZu(form, TWertRef(&K().NLV.EinbauOrt)), nullptr);
    EXPECT_NE(FeldZu(form, TWertRef(&K().NLV.PNL)), nullptr);
    // One connecting piece: section 1, and no choice of the section is placed.
    EXPECT_EQ(K().NLV.EinbauAbsNr.Nr, 1);
    TMV* abs = FeldZu(form, TWertRef(&K().NLV.EinbauAbsNr));
    EXPECT_TRUE(abs == nullptr || !abs->Sichtbar());
    // Without a type the device's range is 10 to 50 Pa.
    EXPECT_DOUBLE_EQ(K().NLV.PNLmin.Wert, 10);
    EXPECT_DOUBLE_EQ(K().NLV.PNLmax.Wert, 50);

    Zeigen(45);
    EXPECT_NE(FeldZu(AktDatenForm, TWertRef(&K().NLV.a2)), nullptr);
    Zeigen(91);
    EXPECT_NE(FeldZu(AktDatenForm, TWertRef(&K().NLV.Typ)), nullptr);
    Zeigen(108);
    EXPECT_EQ(FeldZu(AktDatenForm, TWertRef(&K().NLV.Typ)), nullptr)
        << "the device sits in no chimney section";
}

TEST_F(NlvSeiten, PlacingTheDeviceWritesItAndTheWorkingPressureKeepsToItsRange) {
    K().NLVVorh.Wert = 2;
    K().NLV.EinbauOrt.Nr = 1;
    K().NLV.EinbauAbsNr.Nr = 1;
    // Current results without air through the device give the lower end of its range; without
    // results a working pressure above the range of a device without type becomes its upper end.
    K().NLV.PNL.Wert = 60;
    Zeigen(44);
    EXPECT_DOUBLE_EQ(K().NLV.PNL.Wert, 10);
    ErgebnisseGueltig = 0;
    K().NLV.PNL.Wert = 60;
    Zeigen(44);
    EXPECT_DOUBLE_EQ(K().NLV.PNL.Wert, 50);
    TMV* pnl = FeldZu(AktDatenForm, TWertRef(&K().NLV.PNL));
    ASSERT_NE(pnl, nullptr);
    EXPECT_TRUE(pnl->Gesperrt) << "the program sets the working pressure";

    Berechnet();
    ASSERT_TRUE(Waehlen(AktDatenForm, TWertRef(&K().NLV.EinbauOrt), 12));
    EXPECT_EQ(K().NLV.EinbauOrt.Nr, 12);
    EXPECT_TRUE(AlleVerworfen());
    EXPECT_TRUE(Geaendert);
    EXPECT_EQ(K().NLV.EinbauAbsNr.Nr, 0) << "at the start of the flue system no section is counted";
}

TEST_F(NlvSeiten, ChangingThePositionDropsTheTypeAndDiscardsResults) {
    K().NLVVorh.Wert = 2;
    TNLV& n = K().NLV;
    n.EinbauOrt.Nr = 2;
    n.Typ.Nr = 7;
    n.Typ.Text = "T";
    n.TypInfo.Text = "info";
    Berechnet();
    AlterWert.Zahl = 1;
    NeuerWert.Zahl = 2;
    P_NlvOrtGeaendert();
    EXPECT_EQ(n.Typ.Nr, 0);
    EXPECT_TRUE(n.Typ.Text.empty());
    EXPECT_TRUE(n.TypInfo.Text.empty());
    EXPECT_TRUE(AlleVerworfen());
}

TEST_F(NlvSeiten, ResetRulesFollowTheConnectingPieces) {
    P_NlvSeitenRegistrieren();
    TNLV& n = K().NLV;
    struct Fall {
        const char* name;
        int verbst, ort, absNr;
        int vorhNachher, ortNachher, absNachher;
    } faelle[] = {
        {"device in the only connecting piece stays", 2, 1, 1, 2, 1, 1},
        {"section beyond the connecting pieces", 2, 1, 3, 1, 1, 1},
        {"connecting piece taken away", 1, 1, 1, 1, 2, 1},
        {"chimney section without connecting piece stays", 1, 2, 1, 2, 2, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EDaten->VerbstVorhanden.Wert = f.verbst;
        K().NLVVorh.Wert = 2;
        n.EinbauOrt.Nr = f.ort;
        n.EinbauAbsNr.Nr = f.absNr;
        n.Typ.Nr = 5;
        ComponentServices().NlvVorgabenPruefen();
        EXPECT_EQ(K().NLVVorh.Wert, f.vorhNachher);
        EXPECT_EQ(n.EinbauOrt.Nr, f.ortNachher);
        EXPECT_EQ(n.EinbauAbsNr.Nr, f.absNachher);
        EXPECT_EQ(n.Typ.Nr, 5) << "the product stays";
    }
}

TEST_F(NlvSeiten, CurveAndSectionQueries) {
    TNLV& n = K().NLV;
    n.a1.Wert = 0;
    n.a2.Wert = 1000;
    EXPECT_NEAR(f_NlvKennlinie(600), 40, 1e-9);
    n.a1.Wert = 100;
    EXPECT_NEAR(f_NlvKennlinie(600), 40 + 100 * 0.2, 1e-9);

    K().NLVVorh.Wert = 2;
    n.EinbauOrt.Nr = 12;
    n.EinbauAbsNr.Nr = 0;
    EXPECT_EQ(f_NlvElementIndex(), 0);
    n.EinbauOrt.Nr = 1;
    n.EinbauAbsNr.Nr = 1;
    EXPECT_EQ(f_NlvElementIndex(), 34);
    EXPECT_EQ(f_NlvElementInListe(1, "1"), 1);
    EXPECT_EQ(f_NlvElementInListe(2, "1"), -1);
    EXPECT_EQ(f_NlvElementInListe(1, "2"), -1);
    K().NLVVorh.Wert = 1;
    EXPECT_EQ(f_NlvElementIndex(), -1);
}

} // namespace
} // namespace ofenix::testing
