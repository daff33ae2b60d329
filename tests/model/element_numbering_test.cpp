// Element numbering: the worked example of two levels, the limits of the data model, the
// method switch and the index lists.
#include "common/numbers.h"
#include "model/element_numbering.h"
#include "tests/model/global_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ofenix;
using namespace modeltest;

namespace {

// Code 103 is kind 1 with three appliances, each at a junction node of its own; 202 is kind 2, a
// cascade of two, which has one junction node fewer than appliances.
struct TEbene {
    int Code; // kind x 100 + appliances
    int V;    // collecting sections before the first junction node
};

class Nummerierung : public GlobaleDaten {
protected:
    // Writes a concept straight into the global project data. Only the levels passed in are
    // written, so entries left by a longer earlier concept stay in place; xAnzE then decides how
    // many levels count.
    static void Konzept(const std::vector<TEbene>& ebenen, int schoSubAbs, bool verlaengerung = false) {
        TKonzepE& k = EDaten->KonzepE;
        k.xAnzE.Nr = static_cast<int>(ebenen.size());
        for (std::size_t i = 0; i < ebenen.size(); ++i) {
            // The records count from 1, the vector from 0: ebenen[0] becomes level 1, the lowest.
            k.AnzWiE[static_cast<long>(i + 1)].Nr = ebenen[i].Code;
            k.VerbSubAbs[static_cast<long>(i + 1)].Nr = ebenen[i].V;
        }
        k.SchoSubAbs.Nr = schoSubAbs;
        // Yes/no fields of the project hold 2 for yes and 1 for no.
        k.Verlaengerung.Wert = verlaengerung ? 2 : 1;
    }
};

// Element string of the numbers given.
std::string E(std::initializer_list<int> nummern) {
    // One character per number, in the order given and without sorting, so the expected strings
    // also check the order in which a query lists its elements.
    std::string s;
    for (int n : nummern) s += f_ZahlZeichen(n);
    return s;
}

// Numbers 1..n.
std::string Aufsteigend(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += f_ZahlZeichen(i);
    return s;
}

// Numbers from `von` to `bis`, counting up or down.
std::string Folge(int von, int bis) {
    std::string s;
    // The comparison of the two bounds picks both the end condition and the step, so Folge(60, 31)
    // gives 30 characters counting down, and equal bounds give exactly one.
    for (int i = von; von <= bis ? i <= bis : i >= bis; i += von <= bis ? 1 : -1) s += f_ZahlZeichen(i);
    return s;
}

// The query is stored as a callable and runs only inside Pruefe, so the concept must be set up
// before Pruefe is called, not before the table is written.
struct TZahlFall {
    const char* Abfrage;
    std::function<int()> Wert;
    int Erwartet;
};
// The expression is also kept as text, so that a failure names the query. The cast lets yes/no
// queries share the table with counts, and the empty capture list means that an expression can't
// use local variables of the test.
#define ZAHL(ausdruck, erwartet) TZahlFall{#ausdruck, [] { return static_cast<int>(ausdruck); }, erwartet}

struct TTextFall {
    const char* Abfrage;
    std::function<std::string()> Wert;
    std::string Erwartet;
};
#define TEXT(ausdruck, erwartet) TTextFall{#ausdruck, [] { return ausdruck; }, erwartet}

// The row type named at the call selects between the two overloads, one for numbers and one for
// strings.
void Pruefe(const std::vector<TZahlFall>& faelle) {
    for (const auto& f : faelle) EXPECT_EQ(f.Wert(), f.Erwartet) << f.Abfrage;
}
void Pruefe(const std::vector<TTextFall>& faelle) {
    for (const auto& f : faelle) EXPECT_EQ(f.Wert(), f.Erwartet) << f.Abfrage;
}

// Level 1: three appliances each at its own junction node, one collecting section before the
// first node. Level 2: a cascade of two, two collecting sections. One chimney section above.
TEST_F(Nummerierung, BeispielZweierEbenen) {
    // Collecting sections of a level are its junction nodes plus V minus 1: 3 + 1 - 1 = 3 on level
    // 1 and 1 + 2 - 1 = 2 on level 2. With one connection per appliance, level 1 has pieces 1 to 6
    // and level 2 pieces 7 to 10, connections first. Nodes 1 and 2 are the chimney nodes of the
    // two levels, followed by junction nodes 3 to 5 and 6. Chimney sections are levels minus 1
    // plus SchoSubAbs: 2 - 1 + 2 = 3.
    Konzept({{103, 1}, {202, 2}}, 2);
    // Positions count from the chimney outwards while numbers fall, so position 1 of level 1 is
    // appliance 3; positions 0 and 9 are pulled to the nearest end. At node 5, section 6 arrives
    // from the chimney, connection 3 branches off and section 5 leads on to node 4. Node 3 is the
    // last, so nothing follows it. In the cascade the piece after last node 6 is 7, the connection
    // of the last appliance.
    Pruefe(std::vector<TZahlFall>{
        // appliances
        ZAHL(f_AnzahlEbenen(), 2),
        ZAHL(f_AnzahlFeuerInEbene(1), 3),
        ZAHL(f_AnzahlFeuerInEbene(2), 2),
        ZAHL(f_AnzahlFeuerInEbene(3), 0),
        ZAHL(f_AnzahlFeuerstaetten(), 5),
        ZAHL(f_FeuerNrInEbene(1, 1), 3),
        ZAHL(f_FeuerNrInEbene(1, 2), 2),
        ZAHL(f_FeuerNrInEbene(1, 3), 1),
        ZAHL(f_FeuerNrInEbene(1, 0), 3),
        ZAHL(f_FeuerNrInEbene(1, 9), 1),
        ZAHL(f_FeuerNrInEbene(2, 1), 5),
        ZAHL(f_FeuerNrInEbene(2, 2), 4),
        ZAHL(f_FeuerNrInEbene(3, 1), 0),
        // connecting pieces
        ZAHL(f_AnzahlSammelVerb(1), 3),
        ZAHL(f_AnzahlSammelVerb(2), 2),
        ZAHL(f_AnzahlSammelVerbRoh(2), 3),
        ZAHL(f_AnzahlVerbInEbene(1), 6),
        ZAHL(f_AnzahlVerbInEbene(2), 4),
        ZAHL(f_AnzahlVerbindungsstuecke(1), 6),
        ZAHL(f_AnzahlVerbindungsstuecke(-1), 10),
        ZAHL(f_AnzahlVerbindungsstuecke(0), 10),
        ZAHL(f_AnschlussVerbNr(1, 1), 3),
        ZAHL(f_AnschlussVerbNr(1, 2), 2),
        ZAHL(f_AnschlussVerbNr(1, 3), 1),
        ZAHL(f_AnschlussVerbNr(2, 1), 8),
        ZAHL(f_AnschlussVerbNr(2, 2), 7),
        ZAHL(f_SammelVerbNr(1, 1), 6),
        ZAHL(f_SammelVerbNr(1, 2), 5),
        ZAHL(f_SammelVerbNr(1, 3), 4),
        ZAHL(f_SammelVerbNr(2, 1), 10),
        ZAHL(f_SammelVerbNr(2, 2), 9),
        ZAHL(f_VerbNrInEbene(2, 2), 9),
        // nodes
        ZAHL(f_AnzahlVerbKnotenInEbene(1), 3),
        ZAHL(f_AnzahlVerbKnotenInEbene(2), 1),
        ZAHL(f_AnzahlKnotenInEbene(1), 4),
        ZAHL(f_AnzahlKnoten(), 6),
        ZAHL(f_KnotenNr(1, 0), 1),
        ZAHL(f_EinmuendungsKnoten(2), 2),
        ZAHL(f_KnotenNr(1, 1), 5),
        ZAHL(f_KnotenNr(1, 2), 4),
        ZAHL(f_KnotenNr(1, 3), 3),
        ZAHL(f_KnotenNr(2, 1), 6),
        // what meets at the nodes
        ZAHL(f_SammelVerbVorKnoten(5), 6),
        ZAHL(f_AnschlussVerbAmKnoten(5), 3),
        ZAHL(f_VerbNachKnoten(5), 5),
        ZAHL(f_VerbNachKnoten(3), 0),
        ZAHL(f_SammelVerbVorKnoten(6), 9),
        ZAHL(f_AnschlussVerbAmKnoten(6), 8),
        ZAHL(f_VerbNachKnoten(6), 7),
        ZAHL(f_KnotenAmSammelVerb(6), 5),
        ZAHL(f_KnotenAmSammelVerb(5), 4),
        ZAHL(f_KnotenAmSammelVerb(4), 3),
        ZAHL(f_KnotenAmSammelVerb(9), 6),
        ZAHL(f_KnotenAmSammelVerb(10), 0),
        ZAHL(f_KnotenAmSammelVerb(3), 0),
        ZAHL(f_KnotenPosInEbene(5), 1),
        ZAHL(f_KnotenPosInEbene(3), 3),
        ZAHL(f_KnotenPosInEbene(6), 1),
        ZAHL(f_KnotenPosInEbene(1), -1),
        ZAHL(f_KnotenPosInEbene(2), 0),
        // levels of elements
        ZAHL(f_EbeneDesFeuers(3), 1),
        ZAHL(f_EbeneDesFeuers(4), 2),
        ZAHL(f_EbeneDesFeuers(6), 0),
        ZAHL(f_EbeneDesFeuers(0), 0),
        ZAHL(f_FeuerInEbene(1, 1), 3),
        ZAHL(f_FeuerInEbene(2, 5), 1),
        ZAHL(f_FeuerInEbene(2, 1), 0),
        ZAHL(f_EbeneDesVerbs(6), 1),
        ZAHL(f_EbeneDesVerbs(7), 2),
        ZAHL(f_EbeneDesVerbs(11), 0),
        ZAHL(f_PosSammelVerbInEbene(1, 4), 3),
        ZAHL(f_PosSammelVerbInEbene(2, 9), 2),
        ZAHL(f_PosSammelVerbInEbene(1, 3), 0),
        ZAHL(f_EbeneDesKnotens(3), 1),
        ZAHL(f_EbeneDesKnotens(2), 2),
        ZAHL(f_EbeneDesKnotens(6), 2),
        ZAHL(f_EbeneDesKnotens(7), 0),
        // collecting sections between the chimney and the first junction node
        ZAHL(f_IstSammelVerb(6), true),
        ZAHL(f_IstSammelVerb(5), false),
        ZAHL(f_IstSammelVerb(10), true),
        ZAHL(f_IstSammelVerb(9), true),
        ZAHL(f_IstSammelVerb(3), false),
        ZAHL(f_VerbIstSammelVerb(4), true),
        ZAHL(f_VerbIstSammelVerb(9), true),
        ZAHL(f_VerbIstSammelVerb(8), false),
        ZAHL(f_EbeneArtS(1), true),
        ZAHL(f_EbeneArtK(2), true),
        ZAHL(f_EinzelFeuerInEbene(1), false),
        ZAHL(f_EineEbene(), false),
        // chimney sections
        ZAHL(f_AnzahlSchoAbschnitte(), 3),
        ZAHL(f_EbeneDesSchoAbschnitts(3), 2),
        ZAHL(f_EbeneDesSchoAbschnitts(2), 2),
        ZAHL(f_EbeneDesSchoAbschnitts(1), 1),
        ZAHL(f_EbeneDesSchoAbschnitts(0), 1),
        // nothing answers for numbers that are no element
        ZAHL(f_VerbNachKnoten(7), 0),
        ZAHL(f_AnschlussVerbAmKnoten(0), 0),
        ZAHL(f_SammelVerbVorKnoten(-1), 0),
    });
    // A level's pieces list the connections upwards and then the collecting sections downwards,
    // hence "123" and "654". Nodes start with the chimney node at position 0, so "1543" is node 1
    // and then positions 1 to 3. A start of -5 is pulled to 0, a reversed range gives an empty
    // string, and number 10 is written as A. Kinds are case-sensitive: 'k' matches nothing.
    Pruefe(std::vector<TTextFall>{
        TEXT(P_AlleFeuerDerEbene(1), "321"),
        TEXT(P_AlleFeuerDerEbene(2), "54"),
        TEXT(P_FeuerDerEbene(1, 2, 3), "21"),
        TEXT(P_FeuerDerEbene(1, 3, 2), ""),
        TEXT(P_FeuerDerEbene(3, 1, 99), ""),
        TEXT(P_AnschlussVerbDerEbene(1), "123"),
        TEXT(P_AnschlussVerbDerEbene(2), "78"),
        TEXT(P_SammelVerbDerEbene(1), "654"),
        TEXT(P_SammelVerbDerEbene(2), "A9"),
        TEXT(P_SammelVerbBereich(1, 3, 1), "456"),
        TEXT(P_VerbDerEbene(1), "123654"),
        TEXT(P_VerbDerEbene(2), "78A9"),
        TEXT(P_AlleKnotenDerEbene(1), "1543"),
        TEXT(P_AlleKnotenDerEbene(2), "26"),
        TEXT(P_KnotenDerEbene(1, -5, 1), "15"),
        TEXT(P_KnotenDerEbene(1, 2, 1), ""),
        TEXT(P_AlleElemente('K'), "123456"),
        TEXT(P_AlleElemente('S'), "123"),
        TEXT(P_AlleElemente('V'), "123456789A"),
        TEXT(P_AlleElemente('W'), "12345"),
        TEXT(P_AlleElemente('k'), ""),
    });
}

TEST_F(Nummerierung, LeeresKonzept) {
    // No concept is set here. The collecting count isn't held at 0: without junction nodes and
    // sections it comes to -1, so callers must not use it as a size unchecked. Zero appliances
    // aren't a single-appliance installation, therefore part 2 applies.
    Pruefe(std::vector<TZahlFall>{
        ZAHL(f_AnzahlEbenen(), 0),
        ZAHL(f_AnzahlFeuerstaetten(), 0),
        ZAHL(f_AnzahlVerbindungsstuecke(-1), 0),
        ZAHL(f_AnzahlKnoten(), 0),
        ZAHL(f_AnzahlSchoAbschnitte(), 0),
        ZAHL(f_AnzahlSammelVerb(0), -1),
        ZAHL(f_FeuerNrInEbene(1, 1), 0),
        ZAHL(f_SammelVerbNr(1, 1), 0),
        ZAHL(f_EbeneDesFeuers(1), 0),
        ZAHL(f_EbeneDesVerbs(1), 0),
        ZAHL(f_EbeneDesKnotens(1), 0),
        ZAHL(f_KnotenPosInEbene(1), 0),
        ZAHL(f_VerbNachKnoten(1), 0),
        ZAHL(f_KnotenAmSammelVerb(1), 0),
        ZAHL(f_IstEFB(), false),
        ZAHL(f_RechneNachTeil2(), true),
    });
    for (char art : {'K', 'S', 'V', 'W'}) EXPECT_EQ(P_AlleElemente(art), "") << art;
    EXPECT_EQ(P_AlleFeuerDerEbene(1), "");
    EXPECT_EQ(P_VerbDerEbene(1), "");

    TVerbListe verb;
    TSchoListe scho;
    P_VerbListeFuellen(verb);
    P_SchoListeFuellen(scho);
    // In these lists a slot holds its own index when the element exists and -1 otherwise, so an
    // empty concept leaves -1 throughout.
    for (long i = 0; i <= 62; ++i) EXPECT_EQ(verb[i], -1) << i;
    for (long i = 0; i <= 33; ++i) EXPECT_EQ(scho[i], -1) << i;
}

// Thirty appliances on one level use 60 of the 62 connecting pieces and 31 nodes.
TEST_F(Nummerierung, DreissigFeuerstaettenInEinerEbene) {
    // One chimney node and 30 junction nodes make 31; 30 connections and 30 + 1 - 1 collecting
    // sections make 60. The farthest section, 31, ends at the farthest node, 2, behind which no
    // piece follows.
    Konzept({{130, 1}}, 1);
    Pruefe(std::vector<TZahlFall>{
        ZAHL(f_AnzahlFeuerstaetten(), 30),
        ZAHL(f_AnzahlVerbindungsstuecke(-1), 60),
        ZAHL(f_AnzahlKnoten(), 31),
        ZAHL(f_KnotenNr(1, 1), 31),
        ZAHL(f_KnotenNr(1, 30), 2),
        ZAHL(f_SammelVerbNr(1, 1), 60),
        ZAHL(f_KnotenAmSammelVerb(31), 2),
        ZAHL(f_VerbNachKnoten(2), 0),
        ZAHL(f_EbeneDesVerbs(60), 1),
    });
    EXPECT_EQ(P_AlleFeuerDerEbene(1), Folge(30, 1));
    // Connections 1 to 30 come first, then the collecting sections from the chimney outwards, 60
    // down to 31.
    EXPECT_EQ(P_VerbDerEbene(1), Folge(1, 30) + Folge(60, 31));
    EXPECT_EQ(P_AlleElemente('V'), Aufsteigend(60));

    TVerbListe verb;
    P_VerbListeFuellen(verb);
    EXPECT_EQ(verb[0], -1);
    // The last piece in use is 60; the two remaining slots must stay at -1.
    EXPECT_EQ(verb[60], 60);
    EXPECT_EQ(verb[61], -1);
    EXPECT_EQ(verb[62], -1);
}

// Thirty levels of one appliance each: sixty connecting pieces and sixty nodes, and element
// numbers beyond 35 whose code characters differ from lower ones only in letter case.
TEST_F(Nummerierung, DreissigEbenen) {
    // Each level has one connection and one collecting section, so level n holds pieces 2n - 1 and
    // 2n: piece 36 belongs to level 18. Its chimney node is n and its junction node 30 + n.
    Konzept(std::vector<TEbene>(30, {101, 1}), 1);
    // Only the chimney node of the top level, here 30, reports position 0; those of lower levels,
    // such as 29, report -1.
    Pruefe(std::vector<TZahlFall>{
        ZAHL(f_AnzahlFeuerstaetten(), 30),
        ZAHL(f_EbeneDesFeuers(17), 17),
        ZAHL(f_AnzahlKnoten(), 60),
        ZAHL(f_KnotenNr(30, 1), 60),
        ZAHL(f_EbeneDesKnotens(60), 30),
        ZAHL(f_KnotenPosInEbene(60), 1),
        ZAHL(f_KnotenPosInEbene(30), 0),
        ZAHL(f_KnotenPosInEbene(29), -1),
        ZAHL(f_EbeneDesVerbs(10), 5),
        ZAHL(f_EbeneDesVerbs(36), 18),
        ZAHL(f_IstSammelVerb(36), true),
        ZAHL(f_IstSammelVerb(35), false),
        ZAHL(f_EbeneDesSchoAbschnitts(30), 30),
        ZAHL(f_AnzahlSchoAbschnitte(), 30),
    });
    EXPECT_EQ(P_VerbDerEbene(5), "9A");
    // Pieces 35 and 36: Z is the last capital and a follows it. A is number 10, so a comparison
    // that ignores case would take piece 36 for piece 10.
    EXPECT_EQ(P_VerbDerEbene(18), "Za");
    EXPECT_EQ(P_AlleKnotenDerEbene(30), E({30, 60}));
}

// While the project is held the levels of all pieces are read into one table at the first
// question: it answers as the search does, and a concept changed between two holds is read anew.
TEST_F(Nummerierung, EbeneDesVerbsBeiFestgehaltenemProjekt) {
    // Asks for the levels without the hold first and then under it, and expects the same answers.
    // The range from -1 to 64 includes numbers below the first piece and beyond the last slot, 62,
    // where a table lookup could leave its bounds.
    const auto wieOhne = [] {
        std::vector<int> frei;
        for (int a = -1; a <= 64; ++a)
            frei.push_back(f_EbeneDesVerbs(a));
        P_ProjektFesthalten(true);
        for (int a = -1; a <= 64; ++a)
            EXPECT_EQ(f_EbeneDesVerbs(a), frei[static_cast<std::size_t>(a + 1)]) << a;
        // The hold has to end before the next concept is written, as the levels are read only at
        // the first question of a hold.
        P_ProjektFesthalten(false);
        return frei;
    };
    Konzept(std::vector<TEbene>(30, {101, 1}), 1);
    const std::vector<int> dreissigEbenen = wieOhne();
    // The vector starts with piece -1, so piece 10 is at index 11. It lies on level 5 when every
    // level has two pieces, and on level 1 when one level has sixty.
    EXPECT_EQ(dreissigEbenen[10 + 1], 5);
    Konzept({{130, 1}}, 1);
    EXPECT_EQ(wieOhne()[10 + 1], 1);
}

TEST_F(Nummerierung, KaskadenOhneVerbindungsknoten) {
    // A cascade of one appliance has no junction node, and 0 + 1 - 1 leaves no collecting section
    // either. Each level is then just one connection and one chimney node, both carrying the
    // number of the level.
    Konzept(std::vector<TEbene>(30, {201, 1}), 1);
    EXPECT_EQ(f_AnzahlSammelVerb(7), 0);
    EXPECT_EQ(f_AnzahlVerbKnotenInEbene(7), 0);
    EXPECT_EQ(f_AnzahlKnoten(), 30);
    EXPECT_EQ(f_AnzahlVerbindungsstuecke(-1), 30);
    EXPECT_EQ(P_SammelVerbDerEbene(7), "");
    EXPECT_EQ(P_AlleKnotenDerEbene(7), E({7}));
    EXPECT_EQ(P_VerbDerEbene(7), E({7}));
}

// More levels than the arrays hold come from damaged files only; they must not reach past
// the arrays.
TEST_F(Nummerierung, EbenenzahlAusserhalbDerGrenzen) {
    Konzept(std::vector<TEbene>(30, {101, 1}), 1);
    const struct {
        int xAnzE, Ebenen;
    } faelle[] = {{31, 30}, {100000, 30}, {-4, 0}};
    for (const auto& f : faelle) {
        // The count is overwritten directly while the 30 filled levels stay, so the results show
        // the limiting of the count alone: too many levels become 30, a negative number becomes 0.
        EDaten->KonzepE.xAnzE.Nr = f.xAnzE;
        EXPECT_EQ(f_AnzahlEbenen(), f.Ebenen);
        EXPECT_EQ(f_AnzahlFeuerstaetten(), f.Ebenen);
        // Every level contributes its chimney node and one junction node.
        EXPECT_EQ(f_AnzahlKnoten(), 2 * f.Ebenen);
        EXPECT_EQ(f_AnzahlFeuerInEbene(31), 0);
        EXPECT_EQ(f_AnzahlSammelVerb(31), -1); // as for an empty level
        EXPECT_FALSE(f_EinzelFeuerInEbene(31));
        EXPECT_EQ(f_FeuerNrInEbene(31, 1), 0);
    }
}

// Liste33 is the expected content of slot 33 in the chimney list, which the extension piece and a
// 33rd section both use.
struct TSchornsteinFall {
    int Ebenen, SchoSubAbs;
    bool Verlaengerung;
    int Abschnitte;
    int Liste33;
};

TEST_F(Nummerierung, Schornsteinabschnitte) {
    // Sections are levels minus 1 plus SchoSubAbs: two levels with 0 give 1, one level with -5
    // gives 0. The count itself isn't capped at 32: 40 stays 40 and only the list is cut off. The
    // extension fills slot 33 even when there are no sections at all.
    const TSchornsteinFall faelle[] = {
        {1, 32, true, 32, 33},   // all 32 sections and the extension piece
        {1, 32, false, 32, -1},  //
        {1, 40, false, 40, 33},  // the list ends at 33
        {2, 0, false, 1, -1},    //
        {1, -5, true, 0, 33},    // never below 0
    };
    for (const auto& f : faelle) {
        P_GlobaleDatenLeeren();
        Konzept(std::vector<TEbene>(static_cast<std::size_t>(f.Ebenen), {101, 1}), f.SchoSubAbs, f.Verlaengerung);
        EXPECT_EQ(f_AnzahlSchoAbschnitte(), f.Abschnitte) << f.SchoSubAbs;
        EXPECT_EQ(P_AlleElemente('S'), Aufsteigend(f.Abschnitte));
        TSchoListe liste;
        P_SchoListeFuellen(liste);
        EXPECT_EQ(liste[0], -1);
        // Slot 33 is left out of this loop because the extension can fill it whatever the number
        // of sections.
        for (long i = 1; i <= 32; ++i) EXPECT_EQ(liste[i], i <= f.Abschnitte ? i : -1) << f.SchoSubAbs << "/" << i;
        EXPECT_EQ(liste[33], f.Liste33) << f.SchoSubAbs;
        // Sections above the top level belong to it.
        EXPECT_EQ(f_EbeneDesSchoAbschnitts(f.Abschnitte + 1), f.Ebenen);
    }
}

TEST_F(Nummerierung, ListenDerDatensaetze) {
    Konzept({{101, 1}}, 2, true);
    // These lists follow the record counts, not the concept: the concept has only two connecting
    // pieces and two chimney sections, yet five and three slots are filled. Slot 33 is set as well
    // because the concept has the extension.
    EDaten->E2B.VManEN = 5;
    EDaten->E2B.SManEN = 3;
    TVerbListe verb;
    TSchoListe scho;
    P_VManListeFuellen(verb);
    P_SManListeFuellen(scho);
    for (long i = 0; i <= 62; ++i) EXPECT_EQ(verb[i], i >= 1 && i <= 5 ? i : -1) << i;
    for (long i = 0; i <= 33; ++i) EXPECT_EQ(scho[i], (i >= 1 && i <= 3) || i == 33 ? i : -1) << i;

    // A count beyond the last slot, 62, must fill the list to its end and stop there.
    EDaten->E2B.VManEN = 70;
    P_VManListeFuellen(verb);
    EXPECT_EQ(verb[62], 62);
}

struct TVerfahrenFall {
    int Kundenversion;
    int Feuerstaetten;
    int BerEfbAlsEfb;
    bool Teil1;
};

TEST_F(Nummerierung, VerfahrenNachAnzahlUndEdition) {
    // With two appliances part 2 applies whatever the setting. With one appliance, editions 0 and
    // 11 use part 1 only when BerEfbAlsEfb is 2, while editions 10, 31 and 90 use it even with the
    // settings 0 or 1 tested here.
    const TVerfahrenFall faelle[] = {
        {0, 1, 2, true},   {0, 1, 1, false}, {0, 1, 0, false}, {11, 1, 2, true}, {11, 1, 1, false},
        {10, 1, 1, true},  {90, 1, 1, true}, {31, 1, 0, true},  {0, 2, 2, false}, {10, 2, 2, false},
    };
    for (const auto& f : faelle) {
        P_GlobaleDatenLeeren();
        P_Kundenversion(f.Kundenversion);
        Konzept({{100 + f.Feuerstaetten, 1}}, 1);
        AktComData3.BerEfbAlsEfb.Nr = f.BerEfbAlsEfb;
        const std::string fall = std::to_string(f.Kundenversion) + "/" + std::to_string(f.Feuerstaetten) + "/" +
                                 std::to_string(f.BerEfbAlsEfb);
        // The single-appliance query looks at the number of appliances alone; edition and setting
        // affect only the choice of method.
        EXPECT_EQ(f_IstEFB(), f.Feuerstaetten == 1) << fall;
        EXPECT_EQ(f_RechneNachTeil1(), f.Teil1) << fall;
        EXPECT_EQ(f_RechneNachTeil2(), !f.Teil1) << fall;
    }
}

TEST_F(Nummerierung, VerbindungsstueckeVorhanden) {
    // The field counts only for a single appliance, where 2 means that connecting pieces exist.
    // With two appliances they exist even though the field says 1.
    const struct {
        int Feuerstaetten, VerbstVorhanden;
        bool Mit;
    } faelle[] = {{1, 1, false}, {1, 0, false}, {1, 2, true}, {2, 1, true}};
    for (const auto& f : faelle) {
        Konzept({{100 + f.Feuerstaetten, 1}}, 1);
        EDaten->VerbstVorhanden.Wert = f.VerbstVorhanden;
        EXPECT_EQ(f_MitVerbindungsstueck(), f.Mit);
        for (int i = -1; i <= 96; ++i) {
            // Indexes 0 to 33 are chimney records and 34 to 95 connecting pieces 1 to 62, so index
            // = piece + 33. The answer doesn't depend on the number of pieces in the concept: one
            // appliance has two pieces, yet index 95 counts as present.
            const bool erwartet = (i >= 0 && i <= 33) || (i >= 34 && i <= 95 && f.Mit);
            EXPECT_EQ(f_AKElementVorhanden(i), erwartet) << f.Feuerstaetten << "/" << f.VerbstVorhanden << "/" << i;
        }
    }
    // Kind 2 is the chimney, 1 a connecting piece and 0 an index outside both ranges.
    EXPECT_EQ(f_AKArt(0), 2);
    EXPECT_EQ(f_AKArt(33), 2);
    EXPECT_EQ(f_AKArt2(34), 1);
    EXPECT_EQ(f_AKArt(95), 1);
    EXPECT_EQ(f_AKArt(96), 0);
    EXPECT_EQ(f_AKIndexVerb(62), 95);
    EXPECT_EQ(f_VerbNrAusAKIndex(34), 1);
}

TEST_F(Nummerierung, HausOderIndustrieanlage) {
    // Edition 0 follows the field: 1 is a house installation, 2 an industrial one, and 0 is
    // neither, so the two queries aren't opposites. Editions 31, 70 and 90 report a house
    // installation whatever the field holds in these rows.
    const struct {
        int Kundenversion, HausIndustrie;
        bool Haus, Industrie;
    } faelle[] = {{0, 1, true, false}, {0, 2, false, true}, {0, 0, false, false},
                  {90, 2, true, false}, {31, 2, true, false}, {70, 0, true, false}};
    for (const auto& f : faelle) {
        P_Kundenversion(f.Kundenversion);
        EDaten->KonzepE.HausIndustrie.Nr = f.HausIndustrie;
        EXPECT_EQ(f_IstHausanlage(), f.Haus) << f.Kundenversion << "/" << f.HausIndustrie;
        EXPECT_EQ(f_IstIndustrieanlage(), f.Industrie) << f.Kundenversion << "/" << f.HausIndustrie;
    }
}

TEST_F(Nummerierung, AngeschlosseneFeuerstaetten) {
    Konzept({{103, 1}, {202, 2}}, 2);
    // The concept has 3 + 2 = 5 appliances, so the flag of number 6 lies outside it on purpose. Of
    // the flags set to 2, only 1, 3 and 5 count.
    for (long n : {1, 3, 5, 6}) EDaten->WerzIstAngeschlossen[n].Wert = 2;
    EDaten->WerzIstAngeschlossen[2].Wert = 1;
    EXPECT_EQ(f_AnzahlAngeschlosseneWerz(), 3); // appliance 6 does not exist
    // The single query reads the flag without comparing the number with the concept, so 6 is
    // reported as connected although the count leaves it out. Numbers outside 1 to 30 answer
    // false.
    EXPECT_TRUE(f_WerzAngeschlossen(6));
    EXPECT_FALSE(f_WerzAngeschlossen(2));
    EXPECT_FALSE(f_WerzAngeschlossen(0));
    EXPECT_FALSE(f_WerzAngeschlossen(31));
}

} // namespace
