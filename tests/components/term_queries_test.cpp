/*
 * Checks the project queries that choose wording in texts, first by calling them directly, then
 * through the text functions and CommonServices(). The queries read global records (EDaten,
 * AktComData2, AktComData3), which a test fills before asking. P_BegriffsAbfragenInstallieren
 * connects them to the services; until then the standard services answer, and the same project
 * gives different words. The three installation tests therefore compare answers before and after
 * that call.
 */
#include "components/term_queries.h"

#include "common/common_services.h"
#include "common/terminology.h"
#include "model/category_texts.h"
#include "model/common_data.h"
#include "model/project_record.h"
#include "model/shell_services.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ofenix;

namespace {

class BegriffsAbfragen : public ::testing::Test {
  protected:
    void SetUp() override { Leeren(); }
    void TearDown() override { Leeren(); }

    // Assigning through EDaten replaces the contents and keeps the address, and the fresh record
    // is built on the heap, not the stack. The two standard calls undo an installation; without
    // them the "before" expectations would depend on the order of the tests.
    static void Leeren() {
        *EDaten = *std::make_unique<TEDaten>();
        AktComData2 = {};
        AktComData3 = {};
        P_ShellServicesStandard();
        P_CommonServicesStandard();
    }

    // n heat generators on one level, domestic (1) or industrial (2).
    static void Anlage(int werz, int hausIndustrie) {
        TKonzepE& k = EDaten->KonzepE;
        k.xAnzE.Nr = 1;
        k.AnzWiE[1].Nr = 100 + werz;
        k.HausIndustrie.Nr = hausIndustrie;
        AktComData3.BerEfbAlsEfb.Nr = 2; // one heat generator is calculated as one
        EDaten->E2B.WerzEN = werz;
    }
};

// The kind of building picks index 1 or 2, and one heat generator picks NormEFB while two or three
// pick NormMFB. A code in the 200s means the second option. In the second row NormEFB[1] = 111
// decides, so the result is false although the other three codes are 2xx.
TEST_F(BegriffsAbfragen, ZweiteNormOptionDesRechenfalls) {
    struct Fall {
        int werz, hausIndustrie, efbHaus, mfbHaus, efbIndustrie, mfbIndustrie;
        bool erwartet;
    };
    const Fall faelle[] = {
        {1, 1, 211, 112, 121, 122, true},
        {1, 1, 111, 212, 221, 222, false}, // the other cases' options do not count
        {2, 1, 211, 212, 121, 122, true},
        {2, 1, 211, 112, 221, 222, false},
        {1, 2, 111, 112, 221, 122, true},
        {1, 2, 211, 212, 121, 222, false},
        {3, 2, 111, 112, 121, 222, true},
    };
    for (const Fall& f : faelle) {
        Leeren();
        Anlage(f.werz, f.hausIndustrie);
        AktComData2.NormEFB[1].Nr = f.efbHaus;
        AktComData2.NormMFB[1].Nr = f.mfbHaus;
        AktComData2.NormEFB[2].Nr = f.efbIndustrie;
        AktComData2.NormMFB[2].Nr = f.mfbIndustrie;
        EXPECT_EQ(f_NormOption2Gewaehlt(), f.erwartet) << f.werz << " heat generators, kind " << f.hausIndustrie;
    }
}

TEST_F(BegriffsAbfragen, KategorienDerWaermeerzeuger) {
    Anlage(2, 1);
    EDaten->WerzE[1].Kategorie.Nr = 30;
    EDaten->WerzE[2].Kategorie.Nr = 60;
    EXPECT_FALSE(f_WerzKat100Vorhanden());
    EXPECT_FALSE(f_FestbrennstoffWerzVorhanden());
    // Records beyond the count in use are not looked at.
    EDaten->WerzE[3].Kategorie.Nr = 100;
    // The count is still 2, so neither record 3 (100) nor record 4 (50) may change an answer.
    EDaten->WerzE[4].Kategorie.Nr = 50;
    EXPECT_FALSE(f_WerzKat100Vorhanden());
    EXPECT_FALSE(f_FestbrennstoffWerzVorhanden());
    EDaten->WerzE[2].Kategorie.Nr = 100;
    EXPECT_TRUE(f_WerzKat100Vorhanden());
    // The solid fuel categories seen here fit 50 to 59 and 80 to 89; the next loop tries the
    // neighbours on both sides. Record 2 holds 100 throughout and must not count as solid fuel.
    for (int kategorie : {50, 55, 59, 80, 89}) {
        EDaten->WerzE[1].Kategorie.Nr = kategorie;
        EXPECT_TRUE(f_FestbrennstoffWerzVorhanden()) << kategorie;
    }
    for (int kategorie : {49, 60, 79, 90, 91}) {
        EDaten->WerzE[1].Kategorie.Nr = kategorie;
        EXPECT_FALSE(f_FestbrennstoffWerzVorhanden()) << kategorie;
    }
    // A damaged count stays within the records.
    EDaten->E2B.WerzEN = 1000;
    EXPECT_TRUE(f_WerzKat100Vorhanden());
}

TEST_F(BegriffsAbfragen, InstalliertWaehlenSieDieBegriffe) {
    Anlage(1, 1);
    AktComData2.NormEFB[1].Nr = 211;
    EDaten->WerzE[1].Kategorie.Nr = 50;
    const char* text = "((Werz)), ((Schornx3, , dem, an))";
    EXPECT_EQ(f_TextMitBegriffen(text), "W\xE4rmeerzeuger, am Schornstein");
    P_BegriffsAbfragenInstallieren();
    // Second option: fireplace; solid fuel keeps the chimney.
    EXPECT_EQ(f_TextMitBegriffen(text), "Feuerst\xE4tte, am Schornstein");
    // No second installation follows: the queries read the project at the time of the call, so a
    // changed category shows in the next text.
    EDaten->WerzE[1].Kategorie.Nr = 30;
    EXPECT_EQ(f_TextMitBegriffen(text), "Feuerst\xE4tte, an der Abgasleitung");
    EDaten->WerzE[1].Kategorie.Nr = 100;
    EXPECT_EQ(f_TextMitBegriffen("((Werz2, , der))"), "des Ger\xE4ts");
}

// The category texts ask the operating modes of the project once installed.
TEST_F(BegriffsAbfragen, InstalliertDieBetriebsweisen) {
    Anlage(1, 1);
    EDaten->KonzepE.Betriebsweise.Nr = 2;
    EDaten->KonzepE.BetriebsweiseW.Nr = 2;
    EXPECT_EQ(f_Richtungsfaktor(), 1);
    EXPECT_FALSE(CommonServices().IstFeuchtBetrieb());
    P_BegriffsAbfragenInstallieren();
    EXPECT_EQ(f_Richtungsfaktor(), -1);
    EXPECT_TRUE(CommonServices().IstFeuchtBetrieb());
    // BetriebsweiseW stays at 2, so the factor's return to 1 shows that it follows Betriebsweise.
    EDaten->KonzepE.Betriebsweise.Nr = 1;
    EXPECT_EQ(f_Richtungsfaktor(), 1);
}

// The value texts ask the method and the pressure of the heat generator, the descriptions
// the chimney's additional outer layer, once installed.
TEST_F(BegriffsAbfragen, InstalliertDieFragenDerWertUndKategorieTexte) {
    Anlage(1, 1);
    EDaten->xSZusSchichtVorh[1].Wert = 2;
    // The reference is taken before the installation and must show the new answers afterwards, so
    // installing has to change this same object and not replace it with another.
    const TCommonServices& d = CommonServices();
    EXPECT_FALSE(d.EinzelWerzOhneUeberdruck());
    EXPECT_FALSE(d.ZusatzSchichtVorhanden(1));
    P_BegriffsAbfragenInstallieren();
    EXPECT_TRUE(d.EinzelWerzOhneUeberdruck());
    EXPECT_FALSE(d.EinzelWerzUeberdruck());
    EXPECT_TRUE(d.ZusatzSchichtVorhanden(1));
    EXPECT_FALSE(d.ZusatzSchichtVorhanden(2));
    EDaten->WerzE[1].PW[2].Wert = -20; // needs positive pressure
    EXPECT_TRUE(d.EinzelWerzUeberdruck());
    EXPECT_FALSE(d.EinzelWerzOhneUeberdruck());
}

} // namespace
