// Element-to-record assignment: the tidy of one list step by step with the data records it
// moves, the exact quicksort, the eight lists of the project, lookups, rooms, the room and
// node checks and the element-list window.
#include "common/common_services.h"
#include "common/text_table.h"
#include "common/program_state.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "tests/model/flue_concept.h"
#include "tests/model/global_state.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

using namespace ofenix;
using namespace modeltest;

namespace {

// ---- a list with a data array of its own, to follow every move of the tidy

std::array<int, 101> gDaten;
std::vector<std::tuple<int, int, bool>> gZuege;

void TestVerschieben(int a, int b, bool tauschen) {
    gZuege.emplace_back(a, b, tauschen);
    if (tauschen)
        std::swap(gDaten[static_cast<std::size_t>(a)], gDaten[static_cast<std::size_t>(b)]);
    else
        gDaten[static_cast<std::size_t>(b)] = gDaten[static_cast<std::size_t>(a)];
}

// Record i holds texte[i - 1]; data record i is i, the entry's Status 10 i.
std::vector<TE2BVar> Liste(int max, const std::vector<std::string>& texte) {
    std::vector<TE2BVar> liste(static_cast<std::size_t>(max));
    for (std::size_t i = 0; i < texte.size(); ++i)
        liste[i] = {'E', static_cast<std::int32_t>(10 * (i + 1)), texte[i]};
    for (int i = 0; i <= 100; ++i)
        gDaten[static_cast<std::size_t>(i)] = i;
    gZuege.clear();
    return liste;
}

std::vector<std::string> Texte(const std::vector<TE2BVar>& liste, int anzahl) {
    std::vector<std::string> out;
    for (int i = 0; i < anzahl; ++i)
        out.push_back(liste[static_cast<std::size_t>(i)].Text);
    return out;
}

std::vector<int> Daten(int anzahl) {
    return std::vector<int>(gDaten.begin() + 1, gDaten.begin() + 1 + anzahl);
}

struct TAufraeumFall {
    const char* Name;
    int Max;
    std::string Alle;
    std::vector<std::string> Saetze;
    int Anzahl;
    int Aktuell;
    std::vector<std::string> Erwartet; // records 1..count afterwards
    std::vector<int> DatenErwartet;    // original data record now behind record 1..count
};

TEST(E2BAufraeumen, StepsOfTheTidy) {
    const std::vector<TAufraeumFall> faelle = {
        // The user added appliance 1 to record 2: record 1 loses it, and the sort (last
        // character, highest first) leaves both in place.
        {"current record wins", 30, "123", {"13", "12"}, 2, 2, {"3", "12"}, {1, 2}},
        // The same with the records the other way round: the sort exchanges them, and the
        // data records travel along.
        {"data travel with the sort", 30, "123", {"12", "13"}, 2, 1, {"3", "12"}, {2, 1}},
        // Appliance 3 was taken out of record 1: a record of its own with a copy of record
        // 1's data.
        {"leftover gets a copy of the current data",
         30,
         "1234",
         {"12", "4"},
         2,
         1,
         {"4", "3", "12"},
         {2, 1, 1}},
        // A full list: the leftover joins the record after the current one ...
        {"full list, after the current record",
         3,
         "1234",
         {"1", "2", "3"},
         3,
         2,
         {"34", "2", "1"},
         {3, 2, 1}},
        // ... or record 1 after the last.
        {"full list, after the last record", 3, "1234", {"1", "2", "3"}, 3, 3, {"14", "3", "2"}, {1, 3, 2}},
        // A current record beyond the count is emptied first; its elements come back as
        // leftovers with its data.
        {"current record beyond the count",
         5,
         "1234",
         {"1", "2", "", "34"},
         2,
         4,
         {"34", "2", "1"},
         {4, 2, 1}},
        // Record 1 lost its only element to the current record: the later records move
        // down with their data.
        {"gaps closed", 30, "1234", {"1", "123", "4"}, 3, 2, {"4", "123"}, {3, 2}},
        // Blanks, repeats, order and elements that no longer exist.
        {"records normalised", 30, "123", {"3 1 13x", "2"}, 2, 2, {"13", "2"}, {1, 2}},
        {"empty list", 30, "123", {}, 0, 1, {"123"}, {1}},
        {"no elements", 30, "", {"1", "2"}, 2, 1, {}, {}},
        {"count beyond the list", 3, "123", {"1", "2", "3"}, 50, 1, {"3", "2", "1"}, {3, 2, 1}},
        // Record 2 of "1", "2", "3" was changed to "1": element 2 leaves the current record
        // and must keep the data it had there, not take those of the record that moved into
        // the current record's place.
        {"leftover of a current record that moved down",
         30,
         "123",
         {"1", "1", "3"},
         3,
         2,
         {"3", "2", "1"},
         {3, 2, 2}},
        // Record 2 repeats an element of record 1 and is emptied after the gaps were closed;
        // the records above it still count, and element 4 keeps its own data.
        {"record emptied by a repeated element",
         30,
         "1234",
         {"12", "1", "3", "4"},
         4,
         3,
         {"4", "3", "12"},
         {4, 3, 1}},
    };
    for (const auto& f : faelle) {
        std::vector<TE2BVar> liste = Liste(f.Max, f.Saetze);
        std::int32_t anzahl = f.Anzahl;
        P_E2BAufraeumen(f.Max, f.Alle, anzahl, liste, f.Aktuell, TestVerschieben);
        EXPECT_EQ(anzahl, static_cast<int>(f.Erwartet.size())) << f.Name;
        EXPECT_EQ(Texte(liste, anzahl), f.Erwartet) << f.Name;
        EXPECT_EQ(Daten(anzahl), f.DatenErwartet) << f.Name;
        for (int i = anzahl; i < f.Max; ++i)
            EXPECT_EQ(liste[static_cast<std::size_t>(i)].Text, "") << f.Name << ", record " << i + 1;
    }
}

TEST(E2BAufraeumen, EntriesKeepTheirStatusWhenTheyMove) {
    std::vector<TE2BVar> liste = Liste(5, {"1", "123", "4", "9"});
    std::int32_t anzahl = 3;
    P_E2BAufraeumen(5, "1234", anzahl, liste, 2, TestVerschieben);
    ASSERT_EQ(anzahl, 2);
    EXPECT_EQ(liste[0].Status, 30); // "4", formerly record 3
    EXPECT_EQ(liste[1].Status, 20); // "123", formerly record 2
    // Beyond the count: the freed place keeps its Status, the cleared records get 0.
    EXPECT_EQ(liste[2].Status, 30);
    EXPECT_EQ(liste[3].Status, 0);
}

TEST(E2BSortieren, EqualKeysInTheOrderOfThePartition) {
    // Worked by hand: pivot "13" ('3'); 1<->5, 2<->3; then 1..2 with pivot "23": 1<->2;
    // then 3..5 with pivot "2": 4 with itself. A stable sort would give "3", "13", "23".
    std::vector<TE2BVar> liste = Liste(5, {"1", "3", "13", "2", "23"});
    P_E2BSortieren(liste, 1, 5, TestVerschieben);
    EXPECT_EQ(Texte(liste, 5), (std::vector<std::string>{"13", "23", "3", "2", "1"}));
    EXPECT_EQ(Daten(5), (std::vector<int>{3, 5, 2, 4, 1}));
    using Z = std::tuple<int, int, bool>;
    EXPECT_EQ(gZuege, (std::vector<Z>{{1, 5, true}, {2, 3, true}, {1, 2, true}, {4, 4, true}}));
    // The entries are exchanged whole.
    EXPECT_EQ(liste[0].Status, 30);
    EXPECT_EQ(liste[4].Status, 10);
}

TEST(E2BSortieren, KeysAreUnsignedAndEmptyRecordsGoLast) {
    // Element 70 is an accented letter above 127; element 36 is "a", element 10 "A".
    std::vector<TE2BVar> liste = Liste(4, {"", E({10}), E({70}), E({36})});
    P_E2BSortieren(liste, 1, 4, TestVerschieben);
    EXPECT_EQ(Texte(liste, 4), (std::vector<std::string>{E({70}), E({36}), E({10}), ""}));
}

// ---- the project's eight lists

class Zuordnung : public GlobaleDaten {
  protected:
    std::vector<std::string> meldungen;

    void SetUp() override {
        GlobaleDaten::SetUp();
        P_CommonServicesStandard();
        AutomatikModus = false;
        CommonServices().MeldungNrVorbereiten = [this](int nr, int art, const std::string&,
                                                       const std::string& parameter) {
            meldungen.push_back(std::to_string(nr) + "/" + std::to_string(art) + ":" + parameter);
        };
        CommonServices().MeldungAnhaengen = [this] { meldungen.push_back("+"); };
        Tst[2080] = "Und";
        P_Beispielanlage();
    }
    void TearDown() override {
        Tst[2080].clear();
        P_CommonServicesStandard();
        AutomatikModus = false;
        GlobaleDaten::TearDown();
    }
};

// The tag of a pair of records (entered and catalogue data) that must move together; -1
// when they parted.
double Gleich(int e, int h) {
    return e == h ? e : -1;
}

// Per page: its list, its count, the kind of element and the data the sort must exchange.
struct TSeitenFall {
    int Seite;
    char Art;
    std::function<TE2BVar*()> Liste;
    std::function<std::int32_t&()> Anzahl;
    std::function<double(int satz)> Daten; // the tag of data record `satz`
    std::function<void(int satz, double tag)> Markieren;
};

std::vector<TSeitenFall> Seiten() {
    TEDaten& d = *EDaten;
    TE2B& e = d.E2B;
    return {
        {57, 'W', [&] { return e.WerzES.data(); }, [&]() -> std::int32_t& { return e.WerzEN; },
         [&](int s) { return Gleich(d.WerzE[s].Kategorie.Nr, d.WerzH[s].Kategorie.Nr); },
         [&](int s, double t) {
             d.WerzE[s].Kategorie.Nr = static_cast<int>(t);
             d.WerzH[s].Kategorie.Nr = static_cast<int>(t);
         }},
        {78, 'W', [&] { return e.WAKES.data(); }, [&]() -> std::int32_t& { return e.WAKEN; },
         [&](int s) { return static_cast<double>(d.WAKE[s].Typ.Nr); },
         [&](int s, double t) { d.WAKE[s].Typ.Nr = static_cast<int>(t); }},
        {46, 'W', [&] { return e.WARaumES.data(); }, [&]() -> std::int32_t& { return e.WARaumEN; },
         [&](int s) { return static_cast<double>(d.LvbE[s].LvbKategorie.Nr); },
         [&](int s, double t) { d.LvbE[s].LvbKategorie.Nr = static_cast<int>(t); }},
        {80, 'V', [&] { return e.VManES.data(); }, [&]() -> std::int32_t& { return e.VManEN; },
         [&](int s) { return Gleich(d.AKManE[s + 33].Kategorie.Nr, d.AKManH[s + 33].Kategorie.Nr); },
         [&](int s, double t) {
             d.AKManE[s + 33].Kategorie.Nr = static_cast<int>(t);
             d.AKManH[s + 33].Kategorie.Nr = static_cast<int>(t);
         }},
        {88, 'V', [&] { return e.VGeoES.data(); }, [&]() -> std::int32_t& { return e.VGeoEN; },
         [&](int s) { return d.AKGeoE[s + 33].L.Wert; },
         [&](int s, double t) { d.AKGeoE[s + 33].L.Wert = t; }},
        {96, 'S', [&] { return e.SManES.data(); }, [&]() -> std::int32_t& { return e.SManEN; },
         [&](int s) { return Gleich(d.AKManE[s].Kategorie.Nr, d.AKManH[s].Kategorie.Nr); },
         [&](int s, double t) {
             d.AKManE[s].Kategorie.Nr = static_cast<int>(t);
             d.AKManH[s].Kategorie.Nr = static_cast<int>(t);
         }},
        {105, 'S', [&] { return e.SGeoES.data(); }, [&]() -> std::int32_t& { return e.SGeoEN; },
         [&](int s) { return d.AKGeoE[s].L.Wert; }, [&](int s, double t) { d.AKGeoE[s].L.Wert = t; }},
        {94, 'K', [&] { return e.KnoES.data(); }, [&]() -> std::int32_t& { return e.KnoEN; },
         [&](int s) { return static_cast<double>(d.KnoE[s].Wid.Art.Nr); },
         [&](int s, double t) { d.KnoE[s].Wid.Art.Nr = static_cast<int>(t); }},
    };
}

// Record 1 holds every element but the last, record 2 the last: the sort exchanges them.
void ZweiSaetze(const TSeitenFall& f) {
    const std::string alle = P_AlleElemente(f.Art);
    f.Liste()[0].Text = alle.substr(0, alle.size() - 1);
    f.Liste()[1].Text = alle.substr(alle.size() - 1);
    f.Anzahl() = 2;
    f.Markieren(1, 1);
    f.Markieren(2, 2);
}

TEST_F(Zuordnung, EachPageTidiesItsListAndMovesItsData) {
    for (const TSeitenFall& f : Seiten()) {
        P_GlobaleDatenLeeren();
        P_Beispielanlage();
        for (const TSeitenFall& g : Seiten()) {
            g.Markieren(1, 1);
            g.Markieren(2, 2);
        }
        ZweiSaetze(f);
        const std::string alle = P_AlleElemente(f.Art);
        P_E2BZuordnungAufraeumen(f.Seite, 1);
        EXPECT_EQ(f.Liste()[0].Text, alle.substr(alle.size() - 1)) << "page " << f.Seite;
        EXPECT_EQ(f.Liste()[1].Text, alle.substr(0, alle.size() - 1)) << "page " << f.Seite;
        // The appliance connection records stay where they are.
        const bool bewegt = f.Seite != 78;
        EXPECT_EQ(f.Daten(1), bewegt ? 2 : 1) << "page " << f.Seite;
        EXPECT_EQ(f.Daten(2), bewegt ? 1 : 2) << "page " << f.Seite;
        // The other lists and their data are untouched.
        for (const TSeitenFall& g : Seiten()) {
            if (g.Seite == f.Seite) continue;
            EXPECT_EQ(g.Anzahl(), 0) << "page " << f.Seite << " touched " << g.Seite;
            EXPECT_EQ(g.Daten(1), 1) << "page " << f.Seite << " moved the data of " << g.Seite;
        }
    }
}

TEST_F(Zuordnung, OnlyElementListPagesOrTheAutomaticModeTidy) {
    const TSeitenFall f = Seiten()[0];
    ZweiSaetze(f);
    const std::string vorher = f.Liste()[0].Text;
    ShellServices().SeiteAufE2BForm = [](int) { return false; };
    P_E2BZuordnungAufraeumen(57, 1);
    EXPECT_EQ(f.Liste()[0].Text, vorher);
    P_E2BZuordnungAufraeumen(0, 1);
    EXPECT_EQ(f.Liste()[0].Text, vorher);

    AutomatikModus = true;
    P_E2BZuordnungAufraeumen(57, 1);
    EXPECT_NE(f.Liste()[0].Text, vorher);
}

TEST_F(Zuordnung, TidyAllRemovesTheExtensionAndNumbersThatNoLongerExist) {
    TE2B& e = EDaten->E2B;
    // Three chimney sections; section 33 and appliance 6 do not exist.
    e.SManES[1].Text = E({1, 2, 3, 33});
    e.SManEN = 1;
    e.WerzES[1].Text = E({1, 2, 3, 4, 5, 6});
    e.WerzEN = 1;
    P_AlleE2BZuordnungenAufraeumen();
    EXPECT_EQ(e.SManES[1].Text, E({1, 2, 3}));
    EXPECT_EQ(e.WerzES[1].Text, E({1, 2, 3, 4, 5}));
    // The nodes had no records: all of them got one.
    EXPECT_EQ(e.KnoEN, 1);
    EXPECT_EQ(e.KnoES[1].Text, E({1, 2, 3, 4, 5, 6}));
    // The extension uses record 33 whatever the lists hold.
    EXPECT_EQ(f_SManSatz(33), 33);
    EXPECT_EQ(f_SGeoSatz(33), 33);
}

// ---- lookups

TEST_F(Zuordnung, RecordLookups) {
    TE2B& e = EDaten->E2B;
    e.WerzES[1].Text = E({5, 4});
    e.WerzES[2].Text = E({1, 2, 3});
    e.WerzEN = 2;
    e.WAKES[1].Text = E({1, 2, 3, 4, 5});
    e.WAKEN = 1;
    e.VManES[1].Text = E({1, 2, 3, 4, 5, 6});
    e.VManES[2].Text = E({7, 8, 9, 10});
    e.VManEN = 2;
    e.VGeoES[1].Text = E({7, 8});
    e.VGeoES[2].Text = E({1, 2});
    e.VGeoES[3].Text = E({9, 10, 3, 4, 5, 6});
    e.VGeoEN = 3;
    e.SManES[1].Text = E({1, 2});
    e.SManES[2].Text = E({3});
    e.SManEN = 2;
    e.SGeoES[1].Text = E({2, 3});
    e.SGeoES[2].Text = E({1});
    e.SGeoEN = 2;
    e.KnoES[1].Text = E({1, 10});
    e.KnoES[2].Text = E({36});
    e.KnoES[3].Text = E({2}); // beyond the count
    e.KnoEN = 2;

    const std::vector<std::tuple<const char*, int, int>> faelle = {
        {"f_WerzSatz(4)", f_WerzSatz(4), 1},
        {"f_WerzSatz(2)", f_WerzSatz(2), 2},
        {"f_WerzSatz(6)", f_WerzSatz(6), -1},
        {"f_WAKEDatensatz(3)", f_WAKEDatensatz(3), 1},
        {"f_VManSatz(8)", f_VManSatz(8), 35},
        {"f_VManSatz(11)", f_VManSatz(11), -1},
        {"f_VGeoSatz(4)", f_VGeoSatz(4), 36},
        {"f_SManSatz(3)", f_SManSatz(3), 2},
        {"f_SGeoSatz(1)", f_SGeoSatz(1), 2},
        {"f_KnotenSatz(10)", f_KnotenSatz(10), 1},
        {"f_KnotenSatz(36)", f_KnotenSatz(36), 2},  // "a" and "A" are different nodes
        {"f_KnotenSatz(2)", f_KnotenSatz(2), -1},   // only records in use are searched
        {"f_BauartSatz(41)", f_BauartSatz(41), 35}, // connecting piece 8
        {"f_BauartSatz(2)", f_BauartSatz(2), 1},
        {"f_GeometrieSatz(36)", f_GeometrieSatz(36), 36}, // connecting piece 3
        {"f_GeometrieSatz(3)", f_GeometrieSatz(3), 1},
        // Geometry record 36 holds 9, 10, 3..6: no construction record covers it all.
        {"f_BauartSatzZuGeoSatz('V', 36)", f_BauartSatzZuGeoSatz('V', 36), -1},
        {"f_BauartSatzZuGeoSatz('V', 34)", f_BauartSatzZuGeoSatz('V', 34), 35},
        {"f_BauartSatzZuGeoSatz('V', 35)", f_BauartSatzZuGeoSatz('V', 35), 34},
        {"f_BauartSatzZuGeoSatz('S', 2)", f_BauartSatzZuGeoSatz('S', 2), 1},
        {"f_BauartSatzZuGeoSatz('S', 1)", f_BauartSatzZuGeoSatz('S', 1), -1},
        {"f_BauartSatzZuGeoSatz('K', 1)", f_BauartSatzZuGeoSatz('K', 1), -1},
        {"f_ErstesElementVMan(35)", f_ErstesElementVMan(35), 7},
        {"f_ErstesElementVMan(40)", f_ErstesElementVMan(40), 0},
        {"f_ErstesElementSMan(2)", f_ErstesElementSMan(2), 3},
        {"f_IstUntersterSManSatz(1)", f_IstUntersterSManSatz(1), 1},
        {"f_IstUntersterSManSatz(2)", f_IstUntersterSManSatz(2), 0},
    };
    for (const auto& [name, wert, erwartet] : faelle)
        EXPECT_EQ(wert, erwartet) << name;

    EXPECT_EQ(P_VManSatzElemente(35), E({7, 8, 9, 10}));
    EXPECT_EQ(P_VGeoSatzElemente(34), E({7, 8}));
    EXPECT_EQ(P_SGeoSatzElemente(2), E({1}));
    EXPECT_EQ(P_WerzSatzElemente(31), "");
}

TEST_F(Zuordnung, ElementsWithAnAirSpace) {
    TE2B& e = EDaten->E2B;
    e.VManES[1].Text = E({3, 1, 2});
    e.SManES[1].Text = E({1, 2});
    e.VManEN = e.SManEN = 1;
    EXPECT_EQ(P_VManElementeMitSpalt(34), "");
    EDaten->xLRVorhB[f_AKIndexVerb(2)] = 1;
    EDaten->xLRVorhB[f_AKIndexVerb(1)] = 1;
    EXPECT_EQ(P_VManElementeMitSpalt(34), E({1})); // first in string order after 3
    // The chimney record reads the chimney sections' own flags, not those of pieces 1, 2.
    EXPECT_EQ(P_SManElementeMitSpalt(1), "");
    EDaten->xLRVorhB[2] = 1;
    EXPECT_EQ(P_SManElementeMitSpalt(1), E({2}));
}

TEST(ZeichenAlleEnthalten, Cases) {
    EXPECT_TRUE(f_ZeichenAlleEnthalten("31", "123"));
    EXPECT_FALSE(f_ZeichenAlleEnthalten("14", "123"));
    EXPECT_TRUE(f_ZeichenAlleEnthalten("", "1"));
    EXPECT_FALSE(f_ZeichenAlleEnthalten("", ""));
    EXPECT_FALSE(f_ZeichenAlleEnthalten("a", "A"));
}

TEST_F(Zuordnung, LevelOfANodeRecord) {
    TE2B& e = EDaten->E2B;
    e.KnoES[1].Text = E({5, 3});
    e.KnoES[2].Text = E({5, 10, 2});
    e.KnoES[3].Text = E({6, 2, 1});
    EXPECT_EQ(f_EbeneDesKnotenSatzes(1), -1); // junction nodes only
    EXPECT_EQ(f_EbeneDesKnotenSatzes(2), 2);
    EXPECT_EQ(f_EbeneDesKnotenSatzes(3), 1);
    EXPECT_EQ(f_EbeneDesKnotenSatzes(61), -1);
}

// ---- installation rooms

TEST_F(Zuordnung, RoomsRunOppositeToTheirRecords) {
    TE2B& e = EDaten->E2B;
    e.WARaumEN = 3;
    EXPECT_EQ(f_RaumSatzIndex(1), 3);
    EXPECT_EQ(f_RaumNrAusSatz(3), 1);
    EXPECT_EQ(f_RaumSatzIndex(3), 1);
    e.WARaumEN = 31;
    EXPECT_EQ(f_AnzahlAufstellraeume(), 1);
}

TEST_F(Zuordnung, RoomQueries) {
    TE2B& e = EDaten->E2B;
    // Room 1 (record 2): level 1; room 2 (record 1): level 2.
    e.WARaumES[1].Text = E({4, 5});
    e.WARaumES[2].Text = E({1, 2, 3});
    e.WARaumEN = 2;
    const std::vector<std::tuple<const char*, int, int>> zahlen = {
        {"f_AnzahlAufstellraeume", f_AnzahlAufstellraeume(), 2},
        {"f_RaumSatzDesFeuers(4)", f_RaumSatzDesFeuers(4), 1},
        {"f_RaumDesFeuers(4)", f_RaumDesFeuers(4), 2},
        {"f_RaumDesFeuers(1)", f_RaumDesFeuers(1), 1},
        {"f_RaumDesFeuers(6)", f_RaumDesFeuers(6), 0},
        {"f_AnzahlFeuerImRaum(1)", f_AnzahlFeuerImRaum(1), 3},
        {"f_AnzahlFeuerImRaum(3)", f_AnzahlFeuerImRaum(3), 0},
        {"f_RaumSatzLaenge(2)", f_RaumSatzLaenge(2), 2},
        {"f_RaumDerEbene(2)", f_RaumDerEbene(2), 2},
        {"f_RaumDesSchoAbschnitts(3)", f_RaumDesSchoAbschnitts(3), 2}, // above the top level
        {"f_RaumDesSchoAbschnitts(1)", f_RaumDesSchoAbschnitts(1), 1},
        {"f_RaumDesVerbs(9)", f_RaumDesVerbs(9), 2},
        {"f_RaumDesVerbs(6)", f_RaumDesVerbs(6), 1},
        {"f_RaumDesAKElements(41)", f_RaumDesAKElements(41), 2}, // connecting piece 8
        {"f_RaumDesAKElements(2)", f_RaumDesAKElements(2), 2},   // chimney section 2
    };
    for (const auto& [name, wert, erwartet] : zahlen)
        EXPECT_EQ(wert, erwartet) << name;
    EXPECT_EQ(P_FeuerImRaum(1), E({3, 2, 1})); // position order
    EXPECT_EQ(P_FeuerImRaum(2), E({5, 4}));
    EXPECT_EQ(P_EbenenImRaum(2), E({2}));
    EXPECT_EQ(P_EbenenImRaum(3), "");
}

TEST_F(Zuordnung, RoomCheckTakesWholeLevels) {
    TE2B& e = EDaten->E2B;
    // Appliance 1 moved into the room of level 2 (record 1).
    e.WARaumES[1].Text = E({1, 4, 5});
    e.WARaumES[2].Text = E({2, 3});
    e.WARaumEN = 2;
    EDaten->LvbE[1].LvbKategorie.Nr = 11;
    EDaten->LvbE[2].LvbKategorie.Nr = 22;
    P_RaumZuordnungPruefen(1, true);
    EXPECT_EQ(e.WARaumEN, 1);
    EXPECT_EQ(e.WARaumES[1].Text, E({1, 2, 3, 4, 5}));
    EXPECT_EQ(e.WARaumES[2].Text, "");
    EXPECT_EQ(EDaten->LvbE[1].LvbKategorie.Nr, 11);
    // Named in position order of the level.
    EXPECT_EQ(meldungen, (std::vector<std::string>{"20060/1:3, 2 und 1"}));

    meldungen.clear();
    e.WARaumES[1].Text = E({1, 4, 5});
    e.WARaumES[2].Text = E({2, 3});
    e.WARaumEN = 2;
    P_RaumZuordnungPruefen(1, false);
    EXPECT_EQ(e.WARaumES[1].Text, E({1, 2, 3, 4, 5}));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Zuordnung, RoomCheckDropsWholeLevelsAboveTheMaximum) {
    // Level 1: appliances 9..1, level 2: 11 and 10, level 3: 12; twelve in one room. Without
    // level 3 eleven remain, so level 2 goes as well.
    P_Konzept({{109, 1}, {102, 1}, {101, 1}}, 1);
    TE2B& e = EDaten->E2B;
    e.WARaumES[1].Text = P_AlleElemente('W');
    e.WARaumEN = 1;
    EDaten->LvbE[1].LvbKategorie.Nr = 11;
    P_RaumZuordnungPruefen(1, true);
    EXPECT_EQ(meldungen, (std::vector<std::string>{"+", "20170/2:10"}));
    // Levels 2 and 3 left the room and got a record of their own with a copy of the room's
    // data.
    EXPECT_EQ(e.WARaumEN, 2);
    EXPECT_EQ(e.WARaumES[1].Text, E({10, 11, 12}));
    EXPECT_EQ(e.WARaumES[2].Text, E({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(EDaten->LvbE[1].LvbKategorie.Nr, 11);
    EXPECT_EQ(EDaten->LvbE[2].LvbKategorie.Nr, 11);
}

TEST_F(Zuordnung, NodeCheck) {
    TE2B& e = EDaten->E2B;
    struct Fall {
        const char* Name;
        std::string Satz1, Satz2;
        int Art; // fitting kind of record 1
        std::vector<std::string> Erwartet;
        std::vector<int> Arten;
        std::vector<std::string> Meldungen;
    };
    const std::vector<Fall> faelle = {
        {"node 1 alone", E({1}), E({2, 3, 4, 5, 6}), 10, {E({2, 3, 4, 5, 6}), E({1})}, {20, 10}, {}},
        {"junction fitting", E({1, 3}), E({2, 4, 5, 6}), 46, {E({2, 4, 5, 6}), E({1, 3})}, {20, 46}, {}},
        // Node 3 forms a record of its own with a copy of the data.
        {"other fitting",
         E({1, 3}),
         E({2, 4, 5, 6}),
         10,
         {E({2, 4, 5, 6}), E({3}), E({1})},
         {20, 10, 10},
         {"+", "20172/2:"}},
    };
    for (const Fall& f : faelle) {
        meldungen.clear();
        e.KnoES[1].Text = f.Satz1;
        e.KnoES[2].Text = f.Satz2;
        e.KnoES[3].Text.clear();
        e.KnoEN = 2;
        EDaten->KnoE[1].Wid.Art.Nr = f.Art;
        EDaten->KnoE[2].Wid.Art.Nr = 20;
        P_KnotenZuordnungPruefen(1, true);
        ASSERT_EQ(e.KnoEN, static_cast<int>(f.Erwartet.size())) << f.Name;
        for (int i = 1; i <= e.KnoEN; ++i) {
            EXPECT_EQ(e.KnoES[i].Text, f.Erwartet[static_cast<std::size_t>(i - 1)]) << f.Name << " " << i;
            EXPECT_EQ(EDaten->KnoE[i].Wid.Art.Nr, f.Arten[static_cast<std::size_t>(i - 1)])
                << f.Name << " " << i;
        }
        EXPECT_EQ(meldungen, f.Meldungen) << f.Name;
    }
}

TEST_F(Zuordnung, NodeCheckOfARecordBeyondTheCount) {
    TE2B& e = EDaten->E2B;
    e.KnoES[1].Text = E({2, 3, 4, 5, 6});
    e.KnoES[2].Text = E({1, 3});
    e.KnoEN = 1;
    // No record in use holds node 1: record 2's own fitting decides.
    EDaten->KnoE[1].Wid.Art.Nr = 46;
    EDaten->KnoE[2].Wid.Art.Nr = 10;
    P_KnotenZuordnungPruefen(2, true);
    EXPECT_EQ(e.KnoEN, 2);
    EXPECT_EQ(e.KnoES[1].Text, E({2, 3, 4, 5, 6}));
    EXPECT_EQ(e.KnoES[2].Text, E({1}));
    EXPECT_EQ(EDaten->KnoE[2].Wid.Art.Nr, 10);
    EXPECT_EQ(meldungen, (std::vector<std::string>{"+", "20172/2:"}));
    P_KnotenZuordnungPruefen(0, true);
    P_KnotenZuordnungPruefen(61, true);
    P_RaumZuordnungPruefen(31, true);
    EXPECT_EQ(e.KnoEN, 2);
}

// ---- element-list window

TEST_F(Zuordnung, ElementListWindow) {
    TE2BFensterStand stand;
    ShellServices().E2BFenster = [&] { return stand; };
    int aktuelleSeite = 58;
    ShellServices().AktuelleSeite = [&] { return aktuelleSeite; };
    ShellServices().SeitenEltern = [](int seite) { return seite == 58 ? 57 : seite == 200 ? 58 : 0; };

    EXPECT_TRUE(f_IstE2BSeite(57));
    EXPECT_TRUE(f_IstE2BSeite(200)); // through its parents
    EXPECT_TRUE(f_IstE2BSeite(158));
    EXPECT_FALSE(f_IstE2BSeite(22));
    EXPECT_FALSE(f_SeiteAufE2BForm(0));

    // No window yet.
    EXPECT_FALSE(f_E2BAuswahlAktiv());
    EXPECT_EQ(f_AktuellerE2BSatz(), 1);
    EXPECT_EQ(f_E2BLetzterSatz(), 1);
    EXPECT_EQ(P_E2BAuswahlText(), "");

    stand.Vorhanden = true;
    stand.Sichtbar = true;
    stand.FokusFeld = true;
    stand.FokusSatz = 3;
    stand.LetzterSatz = 4;
    stand.Felder = {{E({3}), 0}, {E({1, 2}), 0}, {E({4}), 1}};
    EXPECT_TRUE(f_E2BAuswahlAktiv());
    EXPECT_EQ(f_AktuellerE2BSatz(), 3);
    EXPECT_EQ(f_E2BLetzterSatz(), 4);
    EXPECT_EQ(P_E2BAuswahlText(), E({1, 2, 3}));

    std::array<TE2BVar, 3> liste{{{'E', 0, E({4})}, {'E', 0, E({1, 2})}, {'E', 0, E({3})}}};
    EXPECT_EQ(f_E2BSatzIndex(-1, liste), 3);
    EXPECT_EQ(f_E2BSatzIndex(2, liste), 2);
    EXPECT_EQ(f_E2BSatzIndex(5, liste), 1);

    // A page outside the element lists has no current record.
    aktuelleSeite = 22;
    EXPECT_FALSE(f_E2BAuswahlAktiv());
    EXPECT_EQ(f_AktuellerE2BSatz(), 1);
    EXPECT_EQ(f_E2BSatzIndex(-1, liste), 1);

    aktuelleSeite = 57;
    stand.FokusSatz = 0;
    EXPECT_EQ(f_AktuellerE2BSatz(), 1);
    stand.Sichtbar = false;
    EXPECT_EQ(P_E2BAuswahlText(), "");
}

} // namespace
