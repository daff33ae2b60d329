// Flow-path queries on paths laid out as the calculation's path builder writes them, the
// secondary-air node insertion and the fitting and device rules they rest on.
#include "model/component_rules.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "tests/model/flue_concept.h"
#include "tests/model/global_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace ofenix;
using namespace modeltest;

namespace {

struct TPos {
    int Element;
    char Art;
    int Knoten;
    char KnotenArt;
};

// Writes a flue-gas path position by position; each position ends at the next one's node.
void Weg(int n, const std::vector<TPos>& positionen) {
    TWegFolge& weg = Stroemungswege[n].Abgasweg;
    weg = {};
    int p = 0;
    for (const TPos& pos : positionen) {
        ++p;
        weg.Element[p] = pos.Element;
        weg.Art[p] = pos.Art;
        weg.Knoten[p] = pos.Knoten;
        weg.KnotenArt[p] = pos.KnotenArt;
        if (p > 1) {
            weg.FolgeKnoten[p - 1] = pos.Knoten;
            weg.FolgeKnotenArt[p - 1] = pos.KnotenArt;
        }
    }
    weg.FolgeKnotenArt[p] = 'F';
}

int V(int n) {
    return f_AKIndexVerb(n);
}

bool Gleich(const TWegFolge& a, const TWegFolge& b) {
    return a.Element == b.Element && a.Art == b.Art && a.Knoten == b.Knoten && a.KnotenArt == b.KnotenArt &&
           a.FolgeKnoten == b.FolgeKnoten && a.FolgeKnotenArt == b.FolgeKnotenArt;
}

class Wege : public GlobaleDaten {
  protected:
    void SetUp() override {
        GlobaleDaten::SetUp();
        P_Leeren();
        P_Beispielanlage();
        // Level 1 (kind 1, one collecting section before node 5): the appliance at position
        // k runs through its piece, collecting sections k..1 and the chimney from section 1.
        // Appliance 2 stands at position 2: sections 5 and 6, junction nodes 4 and 5.
        for (int k = 1; k <= 3; ++k) {
            const int a = f_FeuerNrInEbene(1, k);
            std::vector<TPos> weg = {{V(f_AnschlussVerbNr(1, k)), 'V', a, 'W'}};
            for (int s = k; s >= 1; --s) {
                const int stueck = f_SammelVerbNr(1, s);
                weg.push_back({V(stueck), 'V', f_KnotenAmSammelVerb(stueck), s == k ? 'T' : 'D'});
            }
            weg.push_back({1, 'S', 1, 'T'});
            weg.push_back({2, 'S', 2, 'D'});
            weg.push_back({3, 'S', 0, 'U'});
            Weg(a, weg);
        }
        // Level 2 (cascade): appliance 5 at its junction node 6, appliance 4 at the far end.
        Weg(5, {{V(8), 'V', 5, 'W'},
                {V(9), 'V', 6, 'T'},
                {V(10), 'V', 0, 'U'},
                {2, 'S', 2, 'T'},
                {3, 'S', 0, 'U'}});
        Weg(4, {{V(7), 'V', 4, 'W'},
                {V(9), 'V', 6, 'D'},
                {V(10), 'V', 0, 'U'},
                {2, 'S', 2, 'T'},
                {3, 'S', 0, 'U'}});
    }
    void TearDown() override {
        P_Leeren();
        GlobaleDaten::TearDown();
    }
    static void P_Leeren() {
        for (TStroemungsweg& w : Stroemungswege)
            w = {};
    }
    static void Nlv(int einbauOrt, int absNr) {
        TKonzepE& k = EDaten->KonzepE;
        k.NLVVorh.Wert = 2;
        k.NLV.EinbauOrt.Nr = einbauOrt;
        k.NLV.EinbauAbsNr.Nr = absNr;
    }
};

TEST_F(Wege, FirstJunctionOfAnAppliance) {
    // Position 2 of appliance 2 is collecting section 5, ending at its own junction node 4.
    ASSERT_EQ(f_SammelVerbNr(1, 2), 5);
    ASSERT_EQ(f_KnotenNr(1, 2), 4);
    EXPECT_EQ(f_WegElementNachWerz(2), 4);
    EXPECT_EQ(f_WegElementNachWerz2(2), V(5));
    // The cascade's far appliance passes node 6 without joining there first.
    EXPECT_EQ(f_WegElementNachWerz(4), 6);
    EXPECT_EQ(f_WegElementNachWerz2(4), V(9));

    // No junction on the path: -1, and the appliance's own piece.
    Weg(1, {{V(1), 'V', 1, 'W'}, {1, 'S', 1, 'X'}, {2, 'S', 0, 'U'}, {3, 'S', 0, 'U'}});
    EXPECT_EQ(f_WegElementNachWerz(1), -1);
    EXPECT_EQ(f_WegElementNachWerz2(1), V(1));
    // A zero node kind ends the search, whatever follows.
    Stroemungswege[1].Abgasweg.KnotenArt[2] = 0;
    Stroemungswege[1].Abgasweg.KnotenArt[3] = 'T';
    EXPECT_EQ(f_WegElementNachWerz(1), -1);
    EXPECT_EQ(f_WegElementNachWerz2(1), V(1));

    EXPECT_EQ(f_WegElementNachWerz(31), -1);
}

TEST_F(Wege, ApplianceAtAConnectingPiece) {
    EXPECT_EQ(f_FeuerAmVerb(2), 2);
    EXPECT_EQ(f_FeuerAmVerb(8), 5);
    EXPECT_EQ(f_FeuerAmVerb(6), -1); // a collecting section starts no path
    // Paths beyond the project's appliances are not read.
    Weg(6, {{V(11), 'V', 6, 'W'}});
    EXPECT_EQ(f_FeuerAmVerb(11), -1);
}

TEST_F(Wege, AppliancesOverASection) {
    EXPECT_EQ(P_FeuerUeberAKElement(1), E({1, 2, 3})); // chimney section 1
    EXPECT_EQ(P_FeuerUeberAKElement(3), E({1, 2, 3, 4, 5}));
    EXPECT_EQ(P_FeuerUeberAKElement(V(6)), E({1, 2, 3}));
    EXPECT_EQ(P_FeuerUeberAKElement(V(4)), E({1})); // collecting section 4 of the last node
    // Each once, though a device makes the section stand twice; an air duct of the same
    // number does not count.
    Weg(4, {{V(7), 'V', 4, 'W'}, {V(9), 'V', 6, 'D'}, {2, 'S', 2, 'T'}, {2, 'S', 1, 'N'}, {3, 'L', 0, 'U'}});
    EXPECT_EQ(P_FeuerUeberAKElement(2), E({1, 2, 3, 4, 5}));
    EXPECT_EQ(P_FeuerUeberAKElement(3), E({1, 2, 3, 5}));
}

TEST_F(Wege, SecondaryAirDeviceInAnOperatedConnectingPiece) {
    for (int a = 1; a <= 5; ++a)
        EDaten->WerzIstAngeschlossen[a].Wert = 2;
    struct Fall {
        const char* Name;
        int Vorh, EinbauOrt, AbsNr;
        int Getrennt; // an appliance not connected, 0 for none
        bool Erwartet;
    };
    const std::vector<Fall> faelle = {
        {"in piece 3 of appliance 3", 2, 11, 3, 0, true},
        {"in collecting section 5", 2, 21, 5, 0, true},
        {"appliance 3 disconnected", 2, 11, 3, 3, false},
        // Appliances 2 and 1 still pass section 5.
        {"collecting section 5, appliance 3 disconnected", 2, 11, 5, 3, true},
        {"in the chimney", 2, 12, 3, 0, false},
        {"not present", 1, 11, 3, 0, false},
        {"piece no path passes", 2, 11, 11, 0, false},
    };
    for (const Fall& f : faelle) {
        Nlv(f.EinbauOrt, f.AbsNr);
        EDaten->KonzepE.NLVVorh.Wert = f.Vorh;
        for (int a = 1; a <= 5; ++a)
            EDaten->WerzIstAngeschlossen[a].Wert = a == f.Getrennt ? 1 : 2;
        EXPECT_EQ(f_NLVImBetriebenenVerb(), f.Erwartet) << f.Name;
    }
}

TEST_F(Wege, DeviceNodeInserted) {
    // Device in chimney section 1.
    Nlv(2, 1);
    TWegFolge weg{};
    weg.Element[1] = V(3);
    weg.Art[1] = 'V';
    weg.Knoten[1] = 1;
    weg.KnotenArt[1] = 'W';
    weg.Element[2] = 1;
    weg.Art[2] = 'S';
    weg.Knoten[2] = 1;
    weg.KnotenArt[2] = 'T';
    weg.FolgeKnoten[1] = 1;
    weg.FolgeKnotenArt[1] = 'T';

    int i = 1;
    const auto vorher = std::make_unique<TWegFolge>(weg);
    P_NlvKnotenEinfuegen(i, weg);
    EXPECT_EQ(i, 1);
    EXPECT_TRUE(Gleich(weg, *vorher));

    i = 2;
    P_NlvKnotenEinfuegen(i, weg);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(weg.Element[3], 1);
    EXPECT_EQ(weg.Art[3], 'S');
    EXPECT_EQ(weg.Knoten[3], 1);
    EXPECT_EQ(weg.KnotenArt[3], 'N');
    EXPECT_EQ(weg.FolgeKnoten[3], 1);
    EXPECT_EQ(weg.FolgeKnotenArt[3], 'N');
    // The part before the device ends at the device's node.
    EXPECT_EQ(weg.FolgeKnoten[2], 1);
    EXPECT_EQ(weg.FolgeKnotenArt[2], 'N');
    EXPECT_EQ(weg.Element[1], V(3));

    // A full path does not grow.
    i = MaxWegPositionen;
    weg.Element[i] = 1;
    const auto voll = std::make_unique<TWegFolge>(weg);
    P_NlvKnotenEinfuegen(i, weg);
    EXPECT_EQ(i, MaxWegPositionen);
    EXPECT_TRUE(Gleich(weg, *voll));
}

TEST_F(Wege, WhereTheDeviceSits) {
    const std::vector<std::tuple<const char*, int, int, int, int, bool>> faelle = {
        // name, customer edition, mounting place, section number, section index, expected
        {"connecting piece 3", 0, 11, 3, V(3), true},
        {"connecting piece 3, other piece", 0, 11, 3, V(4), false},
        {"pieces are numbered within their kind", 0, 11, 36, 36, false},
        {"chimney section 2", 0, 22, 2, 2, true},
        {"chimney section 2 is not piece 2", 0, 22, 2, V(2), false},
        {"chimney foot", 0, 12, 5, 0, true},
        {"chimney foot, section 1", 0, 12, 1, 1, false},
        {"section 0 by number", 0, 2, 0, 0, true},
        {"outside the sections", 0, 10, -4, -4, false},
        {"edition 90 has no device", 90, 11, 3, V(3), false},
    };
    for (const auto& [name, ausgabe, ort, nr, index, erwartet] : faelle) {
        P_Kundenversion(ausgabe);
        Nlv(ort, nr);
        EXPECT_EQ(f_NlvAnAbschnitt(index), erwartet) << name;
    }
    P_Kundenversion(0);
    Nlv(11, 3);
    EDaten->KonzepE.NLVVorh.Wert = 1;
    EXPECT_FALSE(f_NlvAnAbschnitt(V(3)));
}

TEST(Formstuecke, GroupsAndNodeOneMarker) {
    const std::vector<std::pair<int, int>> gruppen = {
        {0, 1},  {39, 1},  {40, 2},  {46, 2},  {140, 2}, {55, 3},   {61, 4},   {75, 5},   {89, 5},
        {90, 6}, {205, 6}, {301, 6}, {110, 7}, {129, 7}, {100, -1}, {130, -1}, {-15, -1}, {999, -1}};
    for (const auto& [art, gruppe] : gruppen)
        EXPECT_EQ(f_FormstueckGruppe(art), gruppe) << art;
    EXPECT_EQ(f_MaxAnzahlB(), 10);
}

class Formstueck : public GlobaleDaten {};

TEST_F(Formstueck, FittingOfTheNodeOneRecord) {
    TE2B& e = EDaten->E2B;
    e.KnoES[1].Text = E({1});
    e.KnoES[2].Text = E({1, 3});
    e.KnoES[3].Text = E({3, 1}); // not node 1 alone either
    EXPECT_EQ(P_AbsTemperaturKennung(1), "");
    EXPECT_EQ(P_AbsTemperaturKennung(2), "T");
    EXPECT_TRUE(f_KategoriePasstZurTemperaturKennung(1, 10));
    EXPECT_TRUE(f_KategoriePasstZurTemperaturKennung(2, 46));
    EXPECT_FALSE(f_KategoriePasstZurTemperaturKennung(2, 10));
    EXPECT_FALSE(f_KategoriePasstZurTemperaturKennung(3, 55));
}

} // namespace
