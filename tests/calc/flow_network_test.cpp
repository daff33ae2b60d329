// Flow paths of flue gas and combustion air, and the calculation network built from them
// over a segment table.
#include "calc/flow_network.h"
#include "calc/network_iteration.h"

#include "calc/calc_state.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "tests/calc/calc_fixture.h"
#include "tests/model/flue_concept.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace ofenix;
using namespace calctest;
using modeltest::E;
using modeltest::P_Konzept;

namespace {

// One position of a path: element, kind, the node it begins at and the node it ends at.
struct TPos {
    int Element;
    char Art;
    int Knoten;
    char KnotenArt;
    int FolgeKnoten;
    char FolgeKnotenArt;
};

void WegPruefen(const TWegFolge& weg, const std::vector<TPos>& soll) {
    int p = 0;
    for (const TPos& s : soll) {
        ++p;
        SCOPED_TRACE("position " + std::to_string(p));
        EXPECT_EQ(weg.Element[p], s.Element);
        EXPECT_EQ(weg.Art[p], s.Art);
        EXPECT_EQ(weg.Knoten[p], s.Knoten);
        EXPECT_EQ(weg.KnotenArt[p], s.KnotenArt);
        EXPECT_EQ(weg.FolgeKnoten[p], s.FolgeKnoten);
        EXPECT_EQ(weg.FolgeKnotenArt[p], s.FolgeKnotenArt);
    }
    EXPECT_EQ(weg.Element[p + 1], 0) << "the path is longer than expected";
}

struct TSeg {
    int Segment;
    char Art;
    int Knoten;
    char KnotenArt;
    int FolgeKnoten;
    char FolgeKnotenArt;
};

void KettePruefen(const TNetzFolge& folge, const std::vector<TSeg>& soll) {
    int k = 0;
    for (const TSeg& s : soll) {
        ++k;
        SCOPED_TRACE("chain position " + std::to_string(k));
        EXPECT_EQ(folge.Segment[k], s.Segment);
        EXPECT_EQ(folge.Art[k], s.Art);
        EXPECT_EQ(folge.Knoten[k], s.Knoten);
        EXPECT_EQ(folge.KnotenArt[k], s.KnotenArt);
        EXPECT_EQ(folge.FolgeKnoten[k], s.FolgeKnoten);
        EXPECT_EQ(folge.FolgeKnotenArt[k], s.FolgeKnotenArt);
    }
    EXPECT_EQ(folge.Segment[k + 1], 0) << "the chain is longer than expected";
}

// A segment-table entry as the table builder writes it.
void Eintrag(int index, char art, std::initializer_list<int> segmente, int vorNlv = 0, int spaltart = -1) {
    TAbschnittEintrag& e = Abschnitttabelle[index];
    e.Art = art;
    e.AnzahlSeg = static_cast<int>(segmente.size());
    int k = 0;
    for (int s : segmente)
        e.Segment[++k] = s;
    if (vorNlv > 0) {
        e.MitNLV = 1;
        e.AnzahlVorNLV = vorNlv;
        e.AnzahlNachNLV = e.AnzahlSeg - vorNlv;
    }
    e.Luftraumart = spaltart > 0 ? 1 : -1;
    e.Spaltart = spaltart;
}

void Nlv(int einbauOrt, int absNr) {
    TKonzepE& k = EDaten->KonzepE;
    k.NLVVorh.Wert = 2;
    k.NLV.EinbauOrt.Nr = einbauOrt;
    k.NLV.EinbauAbsNr.Nr = absNr;
}

int V(int n) {
    return f_AKIndexVerb(n);
}

class Stroemungsweg : public Rechnung {};

TEST_F(Stroemungsweg, EinzelnesFeuerDurchZweiEbenen) {
    // One appliance on level 1, an empty level 2, no collecting pieces.
    P_Konzept({{1, 1}, {0, 1}}, 1);
    P_StroemungswegeAufbauen();
    EXPECT_EQ(Stroemungswege[1].Ebene, 1);
    WegPruefen(Stroemungswege[1].Abgasweg, {{V(1), 'V', 1, 'W', 1, 'T'}, //
                                            {1, 'S', 1, 'T', 2, 'D'},
                                            {2, 'S', 2, 'D', 0, 'F'}});
    std::string verb;
    P_VerbImWerzWeg(1, verb);
    EXPECT_EQ(verb, E({1}));
    P_VerbImWerzWeg(2, verb);
    EXPECT_EQ(verb, "");
}

TEST_F(Stroemungsweg, AbschnitteUeberDerObenstenEbeneUndVerlaengerung) {
    P_Konzept({{1, 1}}, 2);
    EDaten->KonzepE.Verlaengerung.Wert = 2;
    P_StroemungswegeAufbauen();
    WegPruefen(Stroemungswege[1].Abgasweg, {{V(1), 'V', 1, 'W', 1, 'T'},
                                            {1, 'S', 1, 'T', 0, 'U'},
                                            {2, 'S', 0, 'U', 0, 'U'},
                                            {33, 'S', 0, 'U', 0, 'F'}});

    // SchoSubAbs 1 adds nothing above the top level.
    EDaten->KonzepE.SchoSubAbs.Nr = 1;
    EDaten->KonzepE.Verlaengerung.Wert = 1;
    P_StroemungswegeAufbauen();
    WegPruefen(Stroemungswege[1].Abgasweg, {{V(1), 'V', 1, 'W', 1, 'T'}, {1, 'S', 1, 'T', 0, 'F'}});
}

TEST_F(Stroemungsweg, SammelstueckeUndKaskade) {
    // Level 1: appliances 3, 2, 1 at their junction nodes 5, 4, 3 behind one collecting
    // piece; level 2: a cascade of appliances 5, 4 behind two collecting pieces.
    modeltest::P_Beispielanlage();
    P_StroemungswegeAufbauen();
    // Appliance 1 (the farthest of level 1) passes collecting pieces 4, 5, 6.
    WegPruefen(Stroemungswege[1].Abgasweg, {{V(1), 'V', 1, 'W', 3, 'T'},
                                            {V(4), 'V', 3, 'T', 4, 'D'},
                                            {V(5), 'V', 4, 'D', 5, 'D'},
                                            {V(6), 'V', 5, 'D', 1, 'T'},
                                            {1, 'S', 1, 'T', 2, 'D'},
                                            {2, 'S', 2, 'D', 0, 'U'},
                                            {3, 'S', 0, 'U', 0, 'F'}});
    WegPruefen(Stroemungswege[3].Abgasweg, {{V(3), 'V', 3, 'W', 5, 'T'},
                                            {V(6), 'V', 5, 'T', 1, 'T'},
                                            {1, 'S', 1, 'T', 2, 'D'},
                                            {2, 'S', 2, 'D', 0, 'U'},
                                            {3, 'S', 0, 'U', 0, 'F'}});
    // The cascade: appliance 5 joins at node 6; appliance 4 at the far end passes it.
    WegPruefen(Stroemungswege[5].Abgasweg, {{V(8), 'V', 5, 'W', 6, 'T'},
                                            {V(9), 'V', 6, 'T', 0, 'U'},
                                            {V(10), 'V', 0, 'U', 2, 'T'},
                                            {2, 'S', 2, 'T', 0, 'U'},
                                            {3, 'S', 0, 'U', 0, 'F'}});
    WegPruefen(Stroemungswege[4].Abgasweg, {{V(7), 'V', 4, 'W', 6, 'D'},
                                            {V(9), 'V', 6, 'D', 0, 'U'},
                                            {V(10), 'V', 0, 'U', 2, 'T'},
                                            {2, 'S', 2, 'T', 0, 'U'},
                                            {3, 'S', 0, 'U', 0, 'F'}});
    EXPECT_EQ(Stroemungswege[4].Ebene, 2);
}

TEST_F(Stroemungsweg, NebenluftvorrichtungTeiltDasElement) {
    P_Konzept({{1, 1}}, 1);
    Nlv(11, 1); // in connecting piece 1
    P_StroemungswegeAufbauen();
    WegPruefen(Stroemungswege[1].Abgasweg, {{V(1), 'V', 1, 'W', 1, 'N'}, //
                                            {V(1), 'V', 1, 'N', 1, 'T'},
                                            {1, 'S', 1, 'T', 0, 'F'}});

    // At the chimney foot the first chimney entry is the device's node.
    Nlv(12, 0);
    P_StroemungswegeAufbauen();
    WegPruefen(Stroemungswege[1].Abgasweg, {{V(1), 'V', 1, 'W', 1, 'X'}, {1, 'S', 1, 'X', 0, 'F'}});
}

class Luftweg : public Rechnung {
  protected:
    void SetUp() override {
        Rechnung::SetUp();
        modeltest::P_Beispielanlage();
        // All five appliances in one installation room with two air ducts.
        EDaten->E2B.WARaumEN = 1;
        EDaten->E2B.WARaumES[1].Text = E({1, 2, 3, 4, 5});
        EDaten->LvbE[1].LKSubAbs[3].Nr = 2;
    }
    static void Fuehrung(int code) { EDaten->KonzepE.Luftfuehrung.Nr = code; }
};

TEST_F(Luftweg, DurchDieVerbindungsstueckeZurueck) {
    // Appliance 2's flue gas: V2, V5, V6 and the chimney; the air comes back through the
    // connecting pieces only, from the room (12) or from outside (22).
    for (auto [code, start] : {std::pair{12, 'R'}, std::pair{22, 'F'}}) {
        SCOPED_TRACE(code);
        Fuehrung(code);
        P_StroemungswegeAufbauen();
        WegPruefen(Stroemungswege[2].Luftweg,
                   {{V(6), 'V', 0, start, 5, 'D'}, {V(5), 'V', 5, 'D', 4, 'T'}, {V(2), 'V', 4, 'T', 2, 'W'}});
        EXPECT_EQ(f_LetztesLuftwegElement(2), 3);
    }
}

TEST_F(Luftweg, NurDieLuftkanaeleDesRaums) {
    Fuehrung(23);
    P_StroemungswegeAufbauen();
    // The air ducts are numbered after the largest element of the flue-gas paths (43).
    EXPECT_EQ(LuftElementBasis[1], 43);
    WegPruefen(Stroemungswege[4].Luftweg, {{44, 'L', 0, 'F', 0, 'U'}, {45, 'L', 0, 'U', 4, 'W'}});
    EXPECT_EQ(f_LetztesLuftwegElement(4), 2);

    // A second room's ducts follow the first room's.
    EDaten->E2B.WARaumEN = 2;
    EDaten->E2B.WARaumES[1].Text = E({4, 5});
    EDaten->E2B.WARaumES[2].Text = E({1, 2, 3});
    EDaten->LvbE[2].LKSubAbs[3].Nr = 1;
    P_StroemungswegeAufbauen();
    EXPECT_EQ(LuftElementBasis[1], 43);
    EXPECT_EQ(LuftElementBasis[2], 45);
    // Room 2 is record 1 (rooms run opposite to their records).
    WegPruefen(Stroemungswege[4].Luftweg, {{46, 'L', 0, 'F', 4, 'W'}});
    WegPruefen(Stroemungswege[1].Luftweg, {{44, 'L', 0, 'F', 0, 'U'}, {45, 'L', 0, 'U', 1, 'W'}});
}

TEST_F(Luftweg, UeberDieDuctsUndDenSammlerZumFeuer) {
    Fuehrung(24);
    P_StroemungswegeAufbauen();
    // Appliance 2 joins at node 4; behind it lies collecting piece 4 (node 3), then the
    // room's ducts; the air flows from the ducts back along that way.
    WegPruefen(Stroemungswege[2].Luftweg, {{44, 'L', 0, 'F', 0, 'U'},
                                           {45, 'L', 0, 'U', 3, 'D'},
                                           {V(4), 'V', 3, 'D', 4, 'T'},
                                           {V(2), 'V', 4, 'T', 2, 'W'}});
    // The farthest appliance has no piece behind its junction.
    WegPruefen(Stroemungswege[1].Luftweg,
               {{44, 'L', 0, 'F', 0, 'U'}, {45, 'L', 0, 'U', 3, 'T'}, {V(1), 'V', 3, 'T', 1, 'W'}});
}

TEST_F(Luftweg, AndereFuehrungOhneLuftweg) {
    Fuehrung(11);
    P_StroemungswegeAufbauen();
    EXPECT_EQ(Stroemungswege[2].Luftweg.Element[1], 0);
    EXPECT_EQ(f_LetztesLuftwegElement(2), 0);
    EXPECT_EQ(f_LetztesLuftwegElement(31), 0);
}

class Rechennetz_ : public Rechnung {};

TEST_F(Rechennetz_, AbgasketteMitNebenluftUndMehrerenSegmenten) {
    P_Konzept({{1, 1}}, 2);
    Nlv(11, 1);
    P_StroemungswegeAufbauen();
    Eintrag(1, 'S', {5, 6, 7});
    Eintrag(2, 'S', {8});
    Eintrag(V(1), 'V', {3, 4}, 1);
    P_RechenNetzAufbauen();

    EXPECT_EQ(Rechennetz[1].Ebene, 1);
    // The part before the device gets the segments before it, the part after it the rest;
    // a section of several segments carries its nodes at its ends.
    KettePruefen(Rechennetz[1].Abgas, {{3, 'V', 1, 'W', 1, 'N'},
                                       {4, 'V', 1, 'N', 1, 'T'},
                                       {5, 'S', 1, 'T', 0, 'U'},
                                       {6, 'S', 0, 'U', 0, 'U'},
                                       {7, 'S', 0, 'U', 0, 'U'},
                                       {8, 'S', 0, 'U', 0, 'F'}});
    EXPECT_EQ(f_NetzLaenge(1), 6);

    // Every result block the run can calculate gets the topology of the segments: by the
    // several-appliance method systems 0..7 for one appliance.
    for (int V : {0, 7}) {
        SCOPED_TRACE(V);
        const TBSystem& b = BDaten->Block[V];
        EXPECT_EQ(b.Lage[3].Abschnitt, f_AKIndexVerb(1));
        EXPECT_EQ(b.Lage[3].Vorgaenger, 0);
        EXPECT_EQ(b.Lage[3].Nachfolger, 4);
        EXPECT_EQ(b.Lage[4].KnotenArt, 'N');
        EXPECT_EQ(b.Lage[6].Abschnitt, 1);
        EXPECT_EQ(b.Lage[6].Vorgaenger, 5);
        EXPECT_EQ(b.Lage[6].Nachfolger, 7);
        EXPECT_EQ(b.Lage[8].Nachfolger, 0);
        EXPECT_EQ(b.Lage[8].FolgeKnotenArt, 'F');
        EXPECT_EQ(b.Lage[8].Spaltart, -1);
    }
    EXPECT_FALSE(BDaten->Block.Belegt(8)) << "no run calculates system 8";

    // By the single-appliance method systems 0..15.
    AktComData3.BerEfbAlsEfb.Nr = 2;
    P_BDatenFreigeben();
    P_RechenNetzAufbauen();
    EXPECT_EQ(BDaten->Block[15].Lage[6].Nachfolger, 7);
    EXPECT_EQ(BDaten->Block.AnzahlBelegt(), 16);
}

// A run builds the network more than once: blocks cleared in between get the topology
// again, and a changed network reaches every block.
TEST_F(Rechennetz_, JederAufbauErreichtJedenBlock) {
    P_Konzept({{1, 1}}, 2);
    P_StroemungswegeAufbauen();
    Eintrag(1, 'S', {5, 6});
    Eintrag(V(1), 'V', {3, 4}, 1);
    P_RechenNetzAufbauen();
    BDaten->Block.Leeren();
    P_RechenNetzAufbauen();
    for (int V : {0, 3, 7}) {
        EXPECT_EQ(BDaten->Block[V].Lage[5].Vorgaenger, 4) << V;
        EXPECT_EQ(BDaten->Block[V].Lage[6].Nachfolger, 0) << V;
    }
    Eintrag(1, 'S', {5, 6, 7});
    P_RechenNetzAufbauen();
    for (int V : {0, 3, 7}) {
        EXPECT_EQ(BDaten->Block[V].Lage[6].Nachfolger, 7) << V;
        EXPECT_EQ(BDaten->Block[V].Lage[7].Vorgaenger, 6) << V;
    }
}

// A build clears only as far as the chains reached: a shorter network after a longer one, and
// one appliance after two, must leave no position of the earlier chains behind.
TEST_F(Rechennetz_, KuerzeresNetzLaesstNichtsStehen) {
    const auto leer = [](const TNetzFolge& f, int ab) {
        for (int k = ab; k <= MaxNetzPositionen; ++k)
            if (f.Segment[k] != 0 || f.Art[k] != 0 || f.Knoten[k] != 0 || f.KnotenArt[k] != 0 ||
                f.FolgeKnoten[k] != 0 || f.FolgeKnotenArt[k] != 0)
                return k;
        return 0;
    };
    P_Konzept({{102, 1}}, 2);
    P_StroemungswegeAufbauen();
    Eintrag(1, 'S', {5, 6, 7});
    Eintrag(2, 'S', {8});
    Eintrag(V(1), 'V', {3});
    Eintrag(V(2), 'V', {4});
    Eintrag(V(3), 'V', {9});
    Eintrag(V(4), 'V', {10});
    P_RechenNetzAufbauen();
    ASSERT_GE(f_NetzLaenge(1), 5);
    ASSERT_GE(f_NetzLaenge(2), 5);

    P_Konzept({{1, 1}}, 1);
    Abschnitttabelle = {};
    P_StroemungswegeAufbauen();
    Eintrag(1, 'S', {2});
    Eintrag(V(1), 'V', {1});
    P_RechenNetzAufbauen();
    KettePruefen(Rechennetz[1].Abgas, {{1, 'V', 1, 'W', 1, 'T'}, {2, 'S', 1, 'T', 0, 'F'}});
    EXPECT_EQ(leer(Rechennetz[1].Abgas, 3), 0);
    EXPECT_EQ(leer(Rechennetz[1].Luft, 1), 0);
    EXPECT_EQ(leer(Rechennetz[2].Abgas, 1), 0) << "the second appliance is gone";
    EXPECT_EQ(Rechennetz[2].Ebene, 0);
    // The flow paths likewise.
    const auto wegLeer = [](const TWegFolge& w, int ab) {
        for (int p = ab; p <= MaxWegPositionen; ++p)
            if (w.Element[p] != 0 || w.Art[p] != 0 || w.Knoten[p] != 0 || w.KnotenArt[p] != 0 ||
                w.FolgeKnoten[p] != 0 || w.FolgeKnotenArt[p] != 0)
                return p;
        return 0;
    };
    EXPECT_EQ(wegLeer(Stroemungswege[1].Abgasweg, 3), 0);
    EXPECT_EQ(wegLeer(Stroemungswege[2].Abgasweg, 1), 0);
    EXPECT_EQ(wegLeer(Stroemungswege[2].Luftweg, 1), 0);
    EXPECT_EQ(Stroemungswege[2].Ebene, 0);
}

TEST_F(Rechennetz_, LuftketteImSpaltAbwaerts) {
    P_Konzept({{1, 1}}, 1);
    EDaten->KonzepE.Luftfuehrung.Nr = 22;
    P_StroemungswegeAufbauen();
    Eintrag(1, 'S', {1});
    Eintrag(V(1), 'V', {2, 3}, 0, 2);
    P_RechenNetzAufbauen();
    // The air runs down the gap: the section's segments in reverse order.
    KettePruefen(Rechennetz[1].Luft, {{3, 'V', 0, 'F', 0, 'U'}, {2, 'V', 0, 'U', 1, 'W'}});
    const TBSystem& b = BDaten->Block[3];
    EXPECT_EQ(b.LuftLage[3].Nachfolger, 2);
    EXPECT_EQ(b.LuftLage[2].Vorgaenger, 3);
    EXPECT_EQ(b.LuftLage[2].Spaltart, 2);
    EXPECT_EQ(b.LuftLage[2].FolgeKnoten, 1);
    // The flue side is unaffected by the air side's order.
    KettePruefen(Rechennetz[1].Abgas,
                 {{2, 'V', 1, 'W', 0, 'U'}, {3, 'V', 0, 'U', 1, 'T'}, {1, 'S', 1, 'T', 0, 'F'}});
}

TEST_F(Rechennetz_, AndererZuflussAmKnoten) {
    // Chains of three appliances meeting at segment 20.
    const int ketten[3][3] = {{10, 20, 30}, {11, 20, 30}, {12, 20, 30}};
    P_Konzept({{103, 1}}, 1);
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= 3; ++k)
            Rechennetz[n].Abgas.Segment[k] = ketten[n - 1][k - 1];
    // The other inflow of 20 seen from 10: the last appliance's wins.
    EXPECT_EQ(f_NetzVorgaenger(10, 20), 12);
    EXPECT_EQ(f_NetzVorgaenger(12, 20), 11);
    // Every chain reaches 30 from 20 itself: no other inflow.
    EXPECT_EQ(f_NetzVorgaenger(20, 30), 0);
    EXPECT_EQ(f_NetzVorgaenger(10, 10), 0);
}

} // namespace
