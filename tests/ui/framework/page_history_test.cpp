// The page history (back and forward) and the step-navigation list of the workflows, with
// the page lookups of the start of data entry.
#include "tests/ui/framework/page_fixture.h"

#include "components/classification_input.h"
#include "components/component_state.h"

namespace ofenix::testing {
namespace {

class Verlauf : public SeitenTest {
  protected:
    static std::vector<int> Seiten() {
        std::vector<int> s;
        for (const THistEintrag& e : Historie)
            s.push_back(e.Seite);
        while (!s.empty() && s.back() == 0)
            s.pop_back();
        return s;
    }
    // The page a step lands on. Recording it, as a display without `OhneHistorie` would,
    // adds nothing: the entry at HistPos is that page already.
    static int Zeigen() {
        const int seite = Historie[HistPos].Seite;
        P_HistorieMerken(seite, nullptr);
        return seite;
    }
};

TEST_F(Verlauf, APageIsRecordedOnceAndTheStartPagesNever) {
    int daten = 0;
    P_HistorieMerken(22, &daten);
    P_HistorieMerken(22, nullptr);
    for (int seite : {0, 15, 16, 21, 158, 163})
        P_HistorieMerken(seite, nullptr);
    P_HistorieMerken(13, nullptr); // undefined pages are recorded too
    EXPECT_EQ(Seiten(), (std::vector<int>{13, 22}));
    EXPECT_EQ(Historie[1].Daten, &daten);
    EXPECT_EQ(HistPos, 0);

    P_HistorieDatenSetzen(13, &daten);
    EXPECT_EQ(Historie[0].Daten, &daten);
    P_HistorieDatenSetzen(22, nullptr); // not the page shown
    EXPECT_EQ(Historie[1].Daten, &daten);
}

TEST_F(Verlauf, AfterTwentyOnePagesTheOldestIsDropped) {
    for (int seite = 30; seite <= 51; ++seite)
        P_HistorieMerken(seite, nullptr);
    const std::vector<int> s = Seiten();
    ASSERT_EQ(s.size(), 21u);
    EXPECT_EQ(s.front(), 51);
    EXPECT_EQ(s.back(), 31);
}

TEST_F(Verlauf, BackBackForwardShowsPreviousTheOneBeforeAndPreviousAgain) {
    for (int seite : {22, 29, 33})
        P_HistorieMerken(seite, nullptr);
    EXPECT_FALSE(f_SeiteVor(false));
    ASSERT_TRUE(f_SeiteZurueck(true));
    EXPECT_EQ(Zeigen(), 29);
    ASSERT_TRUE(f_SeiteZurueck(true));
    EXPECT_EQ(Zeigen(), 22);
    EXPECT_FALSE(f_SeiteZurueck(false)); // nothing older
    ASSERT_TRUE(f_SeiteVor(true));
    EXPECT_EQ(Zeigen(), 29);
    ASSERT_TRUE(f_SeiteVor(true));
    EXPECT_EQ(Zeigen(), 33);
    EXPECT_EQ(HistPos, 0);
    EXPECT_FALSE(f_SeiteVor(false));

    // A new page after steps back goes in front; the copies stay reachable.
    ASSERT_TRUE(f_SeiteZurueck(true));
    P_HistorieMerken(58, nullptr);
    EXPECT_EQ(HistPos, 0);
    EXPECT_EQ(Seiten().front(), 58);
    ASSERT_TRUE(f_SeiteZurueck(true));
    EXPECT_EQ(Zeigen(), 29);
}

TEST_F(Verlauf, NoStepBackFromPositionNineteenAndForwardWheneverAboveZero) {
    for (int seite = 30; seite <= 50; ++seite)
        P_HistorieMerken(seite, nullptr);
    HistPos = 19;
    EXPECT_FALSE(f_SeiteZurueck(false));
    HistPos = 18;
    EXPECT_TRUE(f_SeiteZurueck(true));
    EXPECT_EQ(HistPos, 20);
    EXPECT_EQ(Historie[0].Seite, Historie[HistPos].Seite);
    EXPECT_TRUE(f_SeiteVor(false));
    // An odd position, which the steps never make, still stays inside the list.
    HistPos = 1;
    EXPECT_TRUE(f_SeiteVor(true));
    EXPECT_EQ(HistPos, 0);
    P_HistorieDatenSetzen(Historie[0].Seite, nullptr);
}

TEST_F(Verlauf, BackAndForwardThroughTheDisplayRecordNothingNew) {
    FensterAnlegen();
    Registrieren({22, 29});
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    P_ZeigeSeite(29, false, false, nullptr, 0, -1, -1, -1);
    ASSERT_TRUE(f_SeiteZurueck(true));
    OhneHistorie = true;
    P_ZeigeSeite(Historie[HistPos].Seite, true, true, Historie[HistPos].Daten, 0, -1, -1, -1);
    EXPECT_FALSE(OhneHistorie);
    EXPECT_EQ(daten0->Seite, 22);
    EXPECT_EQ(Seiten(), (std::vector<int>{22, 29, 22}));
    EXPECT_EQ(HistPos, 2);
}

TEST_F(Verlauf, TheMainSequenceOfAFreshOneApplianceProjectWithoutConnectingPieces) {
    UserCfg.StartAbla.Nr = 1;
    UserCfg.AblaBlaetterFolge.Nr = 1;
    Anlage(1, false);
    ASSERT_FALSE(f_MitVerbindungsstueck());
    P_SeitenTabelleAufbauen(true);
    P_NaviListeAufbauen(58);
    std::vector<std::pair<int, bool>> liste;
    for (int i = 1; i <= NaviAnzahl; ++i)
        liste.emplace_back(NaviListe[i].Seite, NaviListe[i].Aktiv != 0);
    EXPECT_EQ(liste, (std::vector<std::pair<int, bool>>{{22, true},
                                                        {33, true},
                                                        {29, true},
                                                        {58, true},
                                                        {79, false},
                                                        {47, false},
                                                        {97, true},
                                                        {106, true},
                                                        {112, true},
                                                        {110, true},
                                                        {118, true}}));
    EXPECT_EQ(NaviListe[NaviAnzahl].Aktion, 20);
    EXPECT_EQ(NaviListe[NaviAnzahl + 1].Seite, 0);

    // A visit of the element list or the user's page order makes them steps.
    AblaTab[46].Besuche = 1;
    UserCfg.StartAbla.Nr = 2; // data entry starts on the site page: 22 counts by its visit
    P_NaviListeAufbauen(58);
    EXPECT_FALSE(NaviListe[1].Aktiv);
    EXPECT_TRUE(NaviListe[6].Aktiv);
    UserCfg.AblaBlaetterFolge.Nr = 2;
    P_NaviListeAufbauen(58);
    EXPECT_TRUE(NaviListe[1].Aktiv);
    EXPECT_TRUE(NaviListe[5].Aktiv);
    // Solid fuels only: the per-appliance items are never a step.
    EDaten->WerzE[1].Kategorie.Nr = 50;
    P_NaviListeAufbauen(58);
    EXPECT_EQ(NaviListe[5].Seite, 79);
    EXPECT_FALSE(NaviListe[5].Aktiv);
}

TEST_F(Verlauf, SeveralAppliancesWithConnectingPiecesListEveryStep) {
    UserCfg.AblaBlaetterFolge.Nr = 1;
    Anlage(2);
    P_SeitenTabelleAufbauen(true);
    P_NaviListeAufbauen(22); // group 0 keeps the list
    EXPECT_EQ(NaviAnzahl, 0);
    P_NaviListeAufbauen(29);
    std::vector<int> seiten;
    for (int i = 1; i <= NaviAnzahl; ++i)
        seiten.push_back(NaviListe[i].Seite);
    EXPECT_EQ(seiten, (std::vector<int>{22, 33, 29, 58, 79, 47, 81, 89, 97, 106, 95, 112, 110, 118}));
    EXPECT_TRUE(NaviListe[5].Aktiv); // several appliances: their item list is a step
    EXPECT_TRUE(NaviListe[6].Aktiv);

    P_NaviPositionSetzen(97);
    EXPECT_EQ(NaviPos, 9);
    P_NaviPositionSetzen(0);
    P_NaviPositionSetzen(120);
    EXPECT_EQ(NaviPos, 9);
}

TEST_F(Verlauf, TheOtherWorkflowsHaveTheirOwnShortLists) {
    P_SeitenTabelleAufbauen(true);
    const std::vector<std::tuple<int, std::vector<int>, int>> faelle{
        {141, {140, 141, 142, 143}, 0}, {133, {22, 133, 136}, 24}, {131, {22, 120, 131}, 30}};
    for (const auto& [seite, erwartet, aktion] : faelle) {
        P_NaviListeAufbauen(seite);
        std::vector<int> seiten;
        for (int i = 1; i <= NaviAnzahl; ++i)
            seiten.push_back(NaviListe[i].Seite);
        EXPECT_EQ(seiten, erwartet) << seite;
        EXPECT_EQ(NaviListe[NaviAnzahl].Aktion, aktion) << seite;
    }
}

TEST_F(Verlauf, TheSpecialInputModeListsOnlyItsPagesAndActions) {
    Anlage(2);
    P_SeitenTabelleAufbauen(true);
    SonderEingabeModus = 1;
    P_NaviListeAufbauen(33);
    std::vector<int> seiten;
    for (int i = 1; i <= NaviAnzahl; ++i)
        seiten.push_back(NaviListe[i].Seite);
    EXPECT_EQ(seiten, (std::vector<int>{33, 58, 81, 97}));
    // An entry whose page is not allowed keeps page 0 and only its allowed action.
    P_NaviEintrag(120, true, 38);
    EXPECT_EQ(NaviListe[NaviAnzahl].Seite, 0);
    EXPECT_EQ(NaviListe[NaviAnzahl].Aktiv, 0);
    EXPECT_EQ(NaviListe[NaviAnzahl].Aktion, 38);
    EXPECT_EQ(f_ErsteEingabeSeite(), 33);
    SonderEingabeModus = 0;
}

TEST_F(Verlauf, TheListIsCutAtThirtyEntries) {
    for (int i = 0; i < 35; ++i)
        P_NaviEintrag(22, true, 0);
    EXPECT_EQ(NaviAnzahl, 30);
}

TEST_F(Verlauf, DataEntryStartsOnThePageAndFieldOfTheStartSetting) {
    UserCfg.StartAbla.Nr = 1;
    EXPECT_EQ(f_ErsteEingabeSeite(), 22);
    void* leer = f_ErstesEingabeFeld();
    EXPECT_NE(leer, nullptr);
    UserCfg.StartAbla.Nr = 2;
    EXPECT_EQ(f_ErsteEingabeSeite(), 29);
    // The site page edits the program-wide site data, so its place field is found there.
    EXPECT_EQ(f_ErstesEingabeFeld(), &AktComData0.GeoOrt);
    UserCfg.StartAbla.Nr = 3;
    EXPECT_EQ(f_ErsteEingabeSeite(), 33);
    EXPECT_EQ(f_ErstesEingabeFeld(), &EDaten->KonzepE.xAnzE);
    UserCfg.StartAbla.Nr = 7;
    EXPECT_EQ(f_ErstesEingabeFeld(), leer);
}

TEST_F(Verlauf, ElementListsNameTheirDataPagesAndCountersAreCleared) {
    const std::map<int, int> paare{{46, 47}, {57, 58}, {78, 79}, {80, 81},
                                   {88, 89}, {94, 95}, {96, 97}, {105, 106}};
    for (int p = 0; p <= 255; ++p) {
        const auto it = paare.find(p);
        EXPECT_EQ(f_E2BDetailSeite(p), it == paare.end() ? 0 : it->second) << p;
    }
    AblaTab[0].Besuche = 4;
    AblaTab[163].Besuche = 9;
    P_SeitenZaehlerLoeschen();
    for (const TAblaRec& e : AblaTab)
        EXPECT_EQ(e.Besuche, 0);
}

} // namespace
} // namespace ofenix::testing
