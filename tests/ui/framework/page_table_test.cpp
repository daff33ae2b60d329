// The page table: every page's host window and parent, captions from the text table,
// relabelling by the element counts, and the builders the later parts register.
#include "tests/ui/framework/page_fixture.h"

#include <set>

namespace ofenix::testing {
namespace {

class Seitentabelle : public SeitenTest {};

// The table lists no page 18, 19 or 20 either.
const std::set<int> Undefiniert{13, 18, 19, 20, 34, 35, 62, 144};

TEST_F(Seitentabelle, EveryPageHasAHostWindowAndAParentChainThatEndsAtPageZero) {
    P_SeitenTabelleAufbauen(true);
    EXPECT_FALSE(f_SeiteDefiniert(0));
    int definiert = 0;
    for (int p = 1; p <= SeiteLetzte; ++p) {
        const TAblaRec& e = AblaTab[p];
        if (Undefiniert.count(p)) {
            EXPECT_EQ(e.Definiert, 0) << p;
            EXPECT_EQ(e.Aufbau, nullptr) << p;
            continue;
        }
        ++definiert;
        EXPECT_EQ(e.Definiert, 1) << p;
        EXPECT_NE(e.Aufbau, nullptr) << p;
        const bool seitenFenster = e.Formtyp >= FormtypE2B && e.Formtyp <= FormtypErg1;
        EXPECT_TRUE(seitenFenster || (p == 163 && e.Formtyp == FormtypWoFi)) << p;
        // A parent is a defined page on a lower window, so every chain ends.
        if (e.Eltern != 0) {
            EXPECT_TRUE(f_SeiteDefiniert(e.Eltern)) << p;
            EXPECT_LT(AblaTab[e.Eltern].Formtyp, e.Formtyp) << p;
        }
        int schritte = 0;
        for (int q = p; q != 0 && schritte <= SeiteLetzte; q = AblaTab[q].Eltern)
            ++schritte;
        EXPECT_LE(schritte, 5) << p;
        // One letter of each element kind, in the order E S V W K R.
        ASSERT_EQ(e.Modus.size(), 6u) << p;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(std::toupper(static_cast<unsigned char>(e.Modus[i])), "ESVWKR"[i]) << p;
        EXPECT_EQ(e.Rahmen.Links, -1) << p;
        EXPECT_EQ(e.Rahmen.Hoehe, -1) << p;
        EXPECT_EQ(e.Besuche, 0) << p;
    }
    EXPECT_EQ(definiert, 155);
}

TEST_F(Seitentabelle, GroupsModesAndStandalonePagesAreThoseOfTheTable) {
    P_SeitenTabelleAufbauen(true);
    const std::map<int, int> gruppen{{29, 1},  {33, 1},  {46, 1},  {47, 1},  {57, 1},  {58, 1},  {78, 1},
                                     {79, 1},  {80, 1},  {81, 1},  {88, 1},  {89, 1},  {93, 1},  {94, 1},
                                     {95, 1},  {96, 1},  {97, 1},  {105, 1}, {106, 1}, {113, 1}, {115, 1},
                                     {116, 1}, {117, 2}, {118, 1}, {119, 1}, {120, 2}, {131, 2}, {133, 3},
                                     {140, 4}, {141, 4}, {142, 4}, {143, 4}};
    for (int p = 0; p <= SeiteLetzte; ++p) {
        const auto it = gruppen.find(p);
        EXPECT_EQ(AblaTab[p].Gruppe, it == gruppen.end() ? 0 : it->second) << p;
        EXPECT_EQ(AblaTab[p].NaviStopp, p == 146 ? 1 : 0) << p;
    }
    EXPECT_EQ(AblaTab[0].Modus, "EsvWkr");
    EXPECT_EQ(AblaTab[1].Modus, "EsvWkr");
    EXPECT_EQ(AblaTab[36].Modus, "ESVwkr");
    EXPECT_EQ(AblaTab[94].Modus, "EsvwKr");
    EXPECT_EQ(AblaTab[132].Modus, "esvwkR");
    for (int p : {14,  15,  16,  17,  21,  27,  28,  59,  64,  83,  99,  115, 116,
                  117, 118, 130, 131, 145, 146, 156, 157, 158, 160, 161, 162, 163})
        EXPECT_EQ(AblaTab[p].Eigenstaendig, 1) << p;
    EXPECT_EQ(AblaTab[119].Eigenstaendig, 0);
    EXPECT_EQ(AblaTab[159].Eltern, 57);
}

TEST_F(Seitentabelle, CaptionsJoinTheSingularPartsOfTheirTexts) {
    for (int n : {2093, 2285, 33, 676, 494, 1121, 1125, 1076, 319, 2243, 2240, 1070, 1633, 1156})
        Tst[n] = "T" + std::to_string(n) + "|Tn" + std::to_string(n);
    Tst[2118] = "Stuecke";
    Tst[2119] = "Stueck";
    Tst[1824] = "Schorn|Schorne";
    Tst[57] = "Stutzen";
    Anlage(2);
    P_SeitenTabelleAufbauen(true);

    const std::pair<int, const char*> titel[] = {
        {22, "T1633"},
        {6, "T2093 - T2285"},
        {42, "T1121 - T1125 - T1076"},
        {119, "T33 - T676 T494"},
        {80, "Stuecke T319"},
        // The chimney's long label holds both forms; a caption is one line.
        {96, "Schorn T319"},
        {112, "Schorn - T1156"},
        {65, "T2243 - Stutzen"},
        {133, "TBQ"},
        {132, ""},
        {163, ""},
        // Several appliances and connecting pieces: the plural captions.
        {58, "T2240"},
        {60, "T2240 - T1070"},
        {81, "Stuecke T319"},
    };
    for (const auto& [seite, text] : titel)
        EXPECT_EQ(AblaTab[seite].Titel, text) << seite;
    // An empty text-table entry leaves its part out.
    Tst[2285].clear();
    P_SeitenTabelleAufbauen(false);
    EXPECT_EQ(AblaTab[6].Titel, "T2093");
}

TEST_F(Seitentabelle, OneApplianceMakesItsDataPagesParentlessAndASecondGivesTheListsBack) {
    Tst[2243] = "Erzeuger";
    Tst[2240] = "Erzeuger (alle)";
    Anlage(1);
    ASSERT_EQ(f_AnzahlFeuerstaetten(), 1);
    P_SeitenTabelleAufbauen(true);
    for (int p : {47, 58, 79})
        EXPECT_EQ(AblaTab[p].Eltern, 0) << p;
    EXPECT_EQ(AblaTab[58].Titel, "Erzeuger");

    // What a relabelling must not touch.
    TMV* feld = reinterpret_cast<TMV*>(&AblaTab); // any address stands for a field here
    AblaTab[58].FokusFeld = feld;
    AblaTab[58].Rahmen = {1, 2, 3, 4};
    AblaTab[58].Besuche = 7;
    AblaTab[158].Modus = "EsVwkr"; // copied by the element assignment page
    const TSeitenAufbau aufbau = AblaTab[58].Aufbau;

    Anlage(2);
    P_SeitenTabelleAufbauen(false);
    EXPECT_EQ(AblaTab[47].Eltern, 46);
    EXPECT_EQ(AblaTab[58].Eltern, 57);
    EXPECT_EQ(AblaTab[79].Eltern, 78);
    EXPECT_EQ(AblaTab[58].Titel, "Erzeuger (alle)");
    EXPECT_EQ(AblaTab[58].FokusFeld, feld);
    EXPECT_EQ(AblaTab[58].Rahmen.Breite, 3);
    EXPECT_EQ(AblaTab[58].Besuche, 7);
    EXPECT_EQ(AblaTab[58].Aufbau, aufbau);
    EXPECT_EQ(AblaTab[158].Modus, "EsVwkr");
    // The fixed parents stay as they are.
    EXPECT_EQ(AblaTab[60].Eltern, 58);
}

TEST_F(Seitentabelle, OneChimneySectionIsAloneOnlyWithoutTheExtension) {
    Anlage(2);
    ASSERT_EQ(f_AnzahlSchoAbschnitte(), 2);
    P_SeitenTabelleAufbauen(true);
    EXPECT_EQ(AblaTab[97].Eltern, 96);

    Anlage(1);
    ASSERT_EQ(f_AnzahlSchoAbschnitte(), 1);
    EDaten->KonzepE.Verlaengerung.Wert = 2;
    P_SeitenTabelleAufbauen(false);
    EXPECT_EQ(AblaTab[97].Eltern, 96);
    EXPECT_EQ(AblaTab[106].Eltern, 105);

    EDaten->KonzepE.Verlaengerung.Wert = 1;
    P_SeitenTabelleAufbauen(false);
    EXPECT_EQ(AblaTab[97].Eltern, 0);
    EXPECT_EQ(AblaTab[106].Eltern, 0);
}

TEST_F(Seitentabelle, RegisteredBuildersReplaceTheEmptyPage) {
    // Before the table is built, the registration waits for it.
    Registrieren({22});
    P_SeitenTabelleAufbauen(true);
    EXPECT_EQ(AblaTab[22].Aufbau, &SeitenTest::Bauen);
    EXPECT_EQ(AblaTab[23].Aufbau, &P_LeereSeiteAufbauen);
    // Afterwards the entry takes it at once; withdrawing it gives the empty page back.
    Registrieren({23});
    EXPECT_EQ(AblaTab[23].Aufbau, &SeitenTest::Bauen);
    P_SeitenAufbauRegistrieren(23, nullptr);
    EXPECT_EQ(AblaTab[23].Aufbau, &P_LeereSeiteAufbauen);
    // Undefined pages and numbers outside the table get none.
    P_SeitenAufbauRegistrieren(13, Bauen);
    P_SeitenAufbauRegistrieren(200, Bauen);
    EXPECT_EQ(AblaTab[13].Aufbau, nullptr);
    EXPECT_EQ(f_RegistrierterSeitenAufbau(200), nullptr);
}

TEST_F(Seitentabelle, HostWindowsAreTheWindowsOfTheirType) {
    FensterAnlegen();
    EXPECT_EQ(AblaTab[57].Form, liste);
    EXPECT_EQ(AblaTab[58].Form, daten0);
    EXPECT_EQ(AblaTab[60].Form, daten1);
    EXPECT_EQ(AblaTab[61].Form, daten2);
    EXPECT_EQ(AblaTab[42].Form, daten3);
    EXPECT_EQ(AblaTab[77].Form, daten4);
    EXPECT_EQ(AblaTab[118].Form, ergebnis0);
    EXPECT_EQ(AblaTab[119].Form, ergebnis1);
    // The navigator window is the shell's and does not exist here.
    EXPECT_EQ(AblaTab[163].Form, nullptr);
    EXPECT_EQ(f_SeitenForm(163), nullptr);
}

TEST_F(Seitentabelle, ReinitialisingRefreshesMenusToolbarAndCaptions) {
    Tst[887] = "Grafik|Grafiken";
    std::vector<int> gruppen;
    int menue = 0, menueAktualisiert = 0;
    ShellServices().SchalterAktualisieren = [&](int g) { gruppen.push_back(g); };
    SeitenDienste().HauptMenueAufbauen = [&] { ++menue; };
    SeitenDienste().MenueAktualisieren = [&] { ++menueAktualisiert; };
    P_SeitenNeuInitialisieren(true);
    EXPECT_EQ(menue, 1);
    EXPECT_EQ(menueAktualisiert, 1);
    EXPECT_EQ(gruppen, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(AblaTab[1].Definiert, 1);
    P_SeitenNeuInitialisieren(false);
    EXPECT_EQ(menue, 1); // only a complete build makes the menu
    EXPECT_EQ(menueAktualisiert, 2);
}

TEST_F(Seitentabelle, OpeningAProjectRelabelsAndResetsTheVisitCounters) {
    Anlage(1);
    P_SeitenTabelleAufbauen(true);
    AblaTab[22].Besuche = 3;
    Anlage(3);
    DateiServices().ProjektSeitenAufbauen();
    EXPECT_EQ(AblaTab[22].Besuche, 0);
    EXPECT_EQ(AblaTab[58].Eltern, 57);
}

} // namespace
} // namespace ofenix::testing
