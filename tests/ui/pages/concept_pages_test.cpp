// The concept page (33) and the accessory pages (36 to 42) on a new project: the occupancy
// filter of a level, the fixed sub-sections of many levels, the edition's lists, the fan's
// operating speed and the outlet fitting's area-ratio field.
#include "ui/pages/concept_pages.h"

#include "common/common_services.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "components/input_page_rules.h"
#include "components/outlet_and_fan.h"
#include "components/system_concept.h"
#include "model/element_numbering.h"
#include "model/new_project.h"
#include "model/shell_services.h"
#include "platform/rtl/files.h"
#include "tests/ui/pages/pages_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ofenix::testing {
namespace {

class KonzeptSeiten : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_KonzeptSeitenRegistrieren();
        Tabelle();
        daten3 = new TDat3Form(vcl::Application);
    }
    static TKonzepE& K() { return EDaten->KonzepE; }
    // The function row of the window that opens the page; nullptr for none.
    static TMV* ZeileZu(const TzqForm* form, int seite) {
        for (TMV* feld : Felder(form))
            if (feld->Feldart() == 'F' && feld->Seite == seite && feld->Sichtbar()) return feld;
        return nullptr;
    }
    TDat3Form* daten3 = nullptr;
};

TEST_F(KonzeptSeiten, TheOccupancyOfALevelOffersWhatTheConnectingPiecesLeave) {
    // One level of three appliances in a cascade and one sub-section: five connecting pieces;
    // the level may grow by min((62 - 5) / 2 - 1, 30 - 3, 10) = 10, which is limited to ten
    // appliances, so the filter is "Ü" and the code character of 10.
    const std::int32_t alt = K().AnzWiE[1].Nr;
    K().AnzWiE[1].Nr = 203;
    P_GeschossBelegungAendern(1, alt, 203);
    ASSERT_EQ(f_AnzahlVerbindungsstuecke(0), 5);
    EXPECT_EQ(f_BelegungsFilter(1), std::string("\xDC") + "A");

    Zeigen(33);
    TMV* belegung = FeldZu(daten0, TWertRef(&K().AnzWiE[1]));
    ASSERT_NE(belegung, nullptr);
    EXPECT_EQ(belegung->Filter, f_BelegungsFilter(1));
    EXPECT_EQ(belegung->Listen[0], 4020);
    EXPECT_EQ(belegung->Wert2, 1) << "the occupancy field carries its level";
    EXPECT_NE(FeldZu(daten0, TWertRef(&K().xAnzE)), nullptr);
    EXPECT_NE(ZeileZu(daten0, 36), nullptr);
    EXPECT_NE(ZeileZu(daten0, 38), nullptr);
}

TEST_F(KonzeptSeiten, ElevenLevelsFixTheSubSectionsAndDropTheCountsRow) {
    // The user chooses eleven levels on the concept page.
    Zeigen(33);
    ASSERT_TRUE(Waehlen(daten0, TWertRef(&K().xAnzE), 11));
    ASSERT_EQ(f_AnzahlEbenen(), 11);
    Zeigen(33);
    EXPECT_EQ(ZeileZu(daten0, 36), nullptr);

    Zeigen(36);
    int felder = 0;
    for (int i = 1; i <= 11; ++i) {
        TMV* feld = FeldZu(daten1, TWertRef(&K().VerbSubAbs[i]));
        ASSERT_NE(feld, nullptr) << i;
        EXPECT_EQ(K().VerbSubAbs[i].Nr, 1) << i;
        EXPECT_TRUE(feld->Gesperrt) << i;
        ++felder;
    }
    EXPECT_EQ(felder, 11);
    EXPECT_EQ(FeldZu(daten1, TWertRef(&K().SchoSubAbs)), nullptr);
}

TEST_F(KonzeptSeiten, TheNumberOfLevelsShowsWhole) {
    // The field was four columns wide: "2 Ebenen" read "2 Ebene", "10 Ebenen" "10 Eben".
    for (int ebenen : {2, 10, 30}) {
        SCOPED_TRACE(ebenen);
        Zeigen(33);
        ASSERT_TRUE(Waehlen(daten0, TWertRef(&K().xAnzE), ebenen));
        Zeigen(33);
        TMV* feld = FeldZu(daten0, TWertRef(&K().xAnzE));
        ASSERT_NE(feld, nullptr);
        ASSERT_NE(feld->TextPanel(), nullptr);
        const std::string text = feld->TextPanel()->Volltext;
        EXPECT_EQ(text, std::to_string(ebenen) + " Ebenen");
        vcl::TCanvas& c = daten0->Canvas();
        c.Font().Assign(feld->TextPanel()->Font());
        EXPECT_LE(c.TextWidth(text), feld->TextPanel()->ClientWidth()) << text;
    }
}

TEST_F(KonzeptSeiten, SeveralLevelsKeepOneChimneySubSection) {
    // A project of two levels whose chimney above the top entry still has two sub-sections,
    // as an older file may hold it: the concept page makes it one and the chimney element
    // lists follow.
    K().SchoSubAbs.Nr = 2;
    P_TeilabschnitteEinfuegen('S', 1, 2);
    const int vorher = f_AnzahlSchoAbschnitte();
    K().xAnzE.Nr = 2;
    P_GeschosseEinfuegen(1, 2);
    K().SchoSubAbs.Nr = 2;
    Zeigen(33);
    EXPECT_EQ(K().SchoSubAbs.Nr, 1);
    EXPECT_LE(f_AnzahlSchoAbschnitte(), vorher);
    std::string elemente;
    for (int i = 1; i <= EDaten->E2B.SManEN; ++i)
        elemente += EDaten->E2B.SManES[i].Text;
    EXPECT_EQ(static_cast<int>(elemente.size()), f_AnzahlSchoAbschnitte()) << elemente;
}

TEST_F(KonzeptSeiten, TheRoutingListOffersOnlyTheRoutingsTheSystemKeeps) {
    // The routings a system keeps: room air 11 and 12; room-sealed with several levels only
    // 21 and 22; one level with one appliance 21 to 26; one level of several appliances all
    // but the outer-wall connection 25. A routing outside these would be replaced by the
    // first allowed one without a word, so the list must not offer it. A chosen routing
    // stays, except that a separate supply duct for a level of several appliances becomes
    // the collecting piece's annular gap (23 -> 24), as the level's occupancy rules say.
    struct Fall {
        const char* name;
        int versorgung, ebenen, belegung;
        std::vector<double> angebot, danach;
    };
    const Fall faelle[] = {
        {"room air", 1, 1, 0, {11, 12}, {11, 12}},
        {"room-sealed, four levels", 2, 4, 0, {21, 22}, {21, 22}},
        {"room-sealed, one appliance", 2, 1, 0, {21, 22, 23, 24, 25, 26}, {21, 22, 23, 24, 25, 26}},
        {"room-sealed, cascade of three", 2, 1, 203, {21, 22, 23, 24, 26}, {21, 22, 24, 24, 26}},
    };
    for (const Fall& f : faelle) {
        P_NeuesProjekt();
        Zeigen(33);
        if (f.ebenen != 1) ASSERT_TRUE(Waehlen(daten0, TWertRef(&K().xAnzE), f.ebenen)) << f.name;
        if (f.belegung != 0) {
            const std::int32_t alt = K().AnzWiE[1].Nr;
            K().AnzWiE[1].Nr = f.belegung;
            P_GeschossBelegungAendern(1, alt, f.belegung);
        }
        Zeigen(33);
        if (K().Luftversorgung.Nr != f.versorgung)
            ASSERT_TRUE(Waehlen(daten0, TWertRef(&K().Luftversorgung), f.versorgung)) << f.name;
        Zeigen(33);
        TMV* fuehrung = FeldZu(daten0, TWertRef(&K().Luftfuehrung));
        ASSERT_NE(fuehrung, nullptr) << f.name;
        EXPECT_EQ(Angebot(fuehrung), f.angebot) << f.name;
        for (std::size_t i = 0; i < f.angebot.size() && i < f.danach.size(); ++i) {
            ASSERT_TRUE(Waehlen(daten0, TWertRef(&K().Luftfuehrung), f.angebot[i])) << f.name;
            Zeigen(33);
            EXPECT_EQ(K().Luftfuehrung.Nr, static_cast<int>(f.danach[i])) << f.name << ", chosen " << f.angebot[i];
        }
    }
}

TEST_F(KonzeptSeiten, TheSecondMethodGivesEveryApplianceWithoutKindAGasBoiler) {
    K().xAnzE.Nr = 1;
    const std::int32_t alt = K().AnzWiE[1].Nr;
    K().AnzWiE[1].Nr = 102;
    P_GeschossBelegungAendern(1, alt, 102);
    ASSERT_FALSE(f_RechneNachTeil1());
    for (TWerzE& w : EDaten->WerzE)
        w.KategorieVorwahl.Nr = 0;
    EDaten->WerzE[1].KategorieVorwahl.Nr = 60;
    std::string gezeigt;
    MeldungenAktiv = true;
    CommonServices().MeldungZeigen = [&gezeigt](const TMeldLayout& l) {
        gezeigt += l.Text;
        return true;
    };
    Zeigen(33);
    EXPECT_EQ(EDaten->WerzE[1].KategorieVorwahl.Nr, 60) << "a chosen kind stays";
    EXPECT_EQ(EDaten->WerzE[2].KategorieVorwahl.Nr, 40);
    EXPECT_EQ(EDaten->WerzE[2].Kategorie.Nr, 40);
    EXPECT_EQ(EDaten->WerzE[2].Brennstoff.Nr, 20);
    std::string ohneUmbruch;
    for (char c : gezeigt)
        if (c != '\r') ohneUmbruch += c == '\n' ? ' ' : c;
    EXPECT_NE(ohneUmbruch.find(f_MeldungsText(40110).substr(0, 20)), std::string::npos) << gezeigt;
}

TEST_F(KonzeptSeiten, TheMethodSwitchOfOneApplianceNamesTheMethodInForce) {
    // A new project has one appliance calculated as single occupancy (value 2); value 1
    // calculates it as a multiple occupancy.
    ASSERT_TRUE(f_IstEFB());
    ASSERT_TRUE(f_EfbNachTeil2Waehlbar());
    AktComData3.BerEfbAlsEfb.Nr = 2;
    ASSERT_TRUE(f_RechneNachTeil1());
    Zeigen(33);
    EXPECT_TRUE(TextMit(daten0, "Einzelbelegung nach EN 13384-1"));
    EXPECT_FALSE(TextMit(daten0, "13384-2"));

    AktComData3.BerEfbAlsEfb.Nr = 1;
    ASSERT_FALSE(f_RechneNachTeil1());
    Zeigen(33);
    EXPECT_TRUE(TextMit(daten0, "Mehrfachbelegung nach EN 13384-2"));
    EXPECT_FALSE(TextMit(daten0, "13384-1"));
}

TEST_F(KonzeptSeiten, EditionNinetyHasItsOccupancyListAndNoSecondaryAirRow) {
    Zeigen(38);
    const bool nlvZeile = ZeileZu(daten1, 44) != nullptr;
    EXPECT_EQ(nlvZeile, f_NlvSeiteMoeglich());
    EXPECT_NE(ZeileZu(daten1, 39), nullptr);
    EXPECT_NE(ZeileZu(daten1, 41), nullptr);

    ShellServices().Kundenversion = [] { return 90; };
    EXPECT_EQ(f_BelegungsListe(), 34020);
    Zeigen(38);
    EXPECT_EQ(ZeileZu(daten1, 44), nullptr);
    Zeigen(33);
    TMV* belegung = FeldZu(daten0, TWertRef(&K().AnzWiE[1]));
    ASSERT_NE(belegung, nullptr);
    EXPECT_EQ(belegung->Listen[0], 34020);
}

TEST_F(KonzeptSeiten, TheFansOperatingSpeedFollowsItsSpeedControl) {
    TSKV& s = K().SKV;
    K().SKVVorh.Wert = 2;
    s.Hersteller.Nr = 1;
    s.Typ.Nr = 1;
    s.Drehzahl0.Wert = 1400;
    s.DrehzahlMin.Wert = 1000;
    s.DrehzahlMax.Wert = 2000;
    struct Fall {
        int regelbar;
        double drehzahl;
        double erwartet;
        bool gesperrt;
    };
    for (const Fall f : {Fall{1, 1700, 1400, true}, Fall{2, 400, 1400, false}, Fall{2, 600, 600, false},
                         Fall{2, 4100, 1400, false}, Fall{2, 3900, 3900, false}}) {
        s.Regelbar.Wert = f.regelbar;
        s.Drehzahl.Wert = f.drehzahl;
        s.Drehzahl.Status = 0;
        Zeigen(41);
        EXPECT_DOUBLE_EQ(s.Drehzahl.Wert, f.erwartet) << f.regelbar << " " << f.drehzahl;
        TMV* feld = FeldZu(daten2, TWertRef(&s.Drehzahl));
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->Gesperrt, f.gesperrt) << f.regelbar;
        EXPECT_EQ(s.Art.Status, 129) << "a chosen type locks the curve";
        bool kennlinie = false;
        for (TMV* f : Felder(daten2))
            kennlinie = kennlinie || (f->Feldart() == 'B' && f->Seite == 42);
        EXPECT_TRUE(kennlinie) << "the curve page's button row";
    }
    s.Typ.Nr = 0;
    Zeigen(41);
    EXPECT_EQ(FeldZu(daten2, TWertRef(&s.Drehzahl)), nullptr) << "no product, no speed";
}

TEST_F(KonzeptSeiten, TheShippedFanCatalogueFillsTheFanFromItsType) {
    for (const char* name : {"ofe_SCH.TX$", "ofe_SCH.IDX", "ofe_SKV.TX$", "ofe_SKV.IDX"})
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false))
            << name;
    ASSERT_TRUE(f_DatenDateiOeffnen(3));
    ASSERT_TRUE(f_DatenDateiOeffnen(10));
    TSKV& s = K().SKV;
    K().SKVVorh.Wert = 2;
    Zeigen(41);
    ASSERT_TRUE(Waehlen(daten2, &s.Hersteller, 801));
    EXPECT_EQ(s.Hersteller.Text, "Tarvela");
    Zeigen(41);
    ASSERT_TRUE(Waehlen(daten2, &s.Typ, 1));
    EXPECT_EQ(s.Typ.Text, "Abgasventilator AV 200");
    EXPECT_DOUBLE_EQ(s.D.Wert, 0.2);
    EXPECT_DOUBLE_EQ(s.Vmax0.Wert, 850);
    EXPECT_EQ(s.Regelbar.Wert, 2);
    EXPECT_DOUBLE_EQ(s.Drehzahl.Wert, 1400) << "the nominal speed";
    // 120 + 40 x 0.5 - 200 x 0.5^2 = 90 Pa at 500 m3/h and the reference speed; at half the
    // speed the affinity law gives p(250 m3/h) = 0.5^2 x p(500 m3/h) = 22.5 Pa.
    EXPECT_NEAR(f_SKVDruck(-1, 500, 1400), 90, 1e-9);
    EXPECT_NEAR(f_SKVDruck(-1, 250, 700), 22.5, 1e-9);
}

TEST_F(KonzeptSeiten, TheOutletFittingShowsItsAreaRatioOnlyForTheKindsThatHaveOne) {
    TWidE& m = K().MuendWid;
    for (const int art : {91, 92, 93, 95}) {
        m.Art.Nr = art;
        Zeigen(39);
        const bool verhaeltnis = FeldZu(daten2, TWertRef(&m.Win)) != nullptr;
        EXPECT_EQ(verhaeltnis, art == 91 || art == 92) << art;
        EXPECT_NE(FeldZu(daten2, TWertRef(&m.Zeta)), nullptr) << art;
    }
}

} // namespace
} // namespace ofenix::testing
