#include "components/system_concept.h"

#include "komponenten_test.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"

#include <functional>
#include <span>

using namespace ofenix;
using namespace komponententest;

namespace {

using TListe = rtl::Array<TE2BVar, 1, 5>;

std::span<TE2BVar> S(TListe& l) {
    return {l.data(), TListe::Count};
}

class Konzept : public KomponentenTest {
  protected:
    // One level per code, each with the given collecting sub-sections; the levels above
    // have one, as in a new project.
    static void Ebenen(std::initializer_list<std::pair<int, int>> ebenen) {
        TKonzepE& k = EDaten->KonzepE;
        for (TAuswahl& v : k.VerbSubAbs)
            v.Nr = 1;
        int i = 0;
        for (const auto& [code, teile] : ebenen) {
            ++i;
            k.AnzWiE[i].Nr = code;
            k.VerbSubAbs[i].Nr = teile;
        }
        k.xAnzE.Nr = i;
        k.SchoSubAbs.Nr = 1;
    }

    // Every list: one record per element, the record's data marked with the element's number.
    static void EigeneSaetze() {
        TE2B& e = EDaten->E2B;
        auto fuellen = [](auto& liste, std::int32_t& anzahl, char art) {
            const std::string alle = P_AlleElemente(art);
            anzahl = 0;
            for (char c : alle)
                liste[++anzahl].Text.assign(1, c);
        };
        fuellen(e.WerzES, e.WerzEN, 'W');
        fuellen(e.WARaumES, e.WARaumEN, 'W');
        fuellen(e.WAKES, e.WAKEN, 'W');
        fuellen(e.VManES, e.VManEN, 'V');
        fuellen(e.VGeoES, e.VGeoEN, 'V');
        fuellen(e.SManES, e.SManEN, 'S');
        fuellen(e.SGeoES, e.SGeoEN, 'S');
        fuellen(e.KnoES, e.KnoEN, 'K');
        for (int r = 1; r <= 30; ++r)
            EDaten->WerzE[r].Kategorie.Nr = r;
        for (int r = 1; r <= 62; ++r)
            EDaten->AKManE[r + 33].Tmax.Wert = r;
        for (int r = 1; r <= 60; ++r)
            EDaten->KnoE[r].Wid.Art.Nr = r;
    }

    // The markers of the data records that elements 1..n use now.
    static std::vector<int> Werz(int n) {
        std::vector<int> out;
        for (int w = 1; w <= n; ++w)
            out.push_back(EDaten->WerzE[f_WerzSatz(w)].Kategorie.Nr);
        return out;
    }
    static std::vector<int> Verb(int n) {
        std::vector<int> out;
        for (int v = 1; v <= n; ++v)
            out.push_back(static_cast<int>(EDaten->AKManE[f_VManSatz(v)].Tmax.Wert));
        return out;
    }
    static std::vector<int> Knoten(int n) {
        std::vector<int> out;
        for (int k = 1; k <= n; ++k)
            out.push_back(EDaten->KnoE[f_KnotenSatz(k)].Wid.Art.Nr);
        return out;
    }
};

// ---- element lists

TEST_F(Konzept, ElementeEinfuegenUndEntfernen) {
    struct Fall {
        const char* name;
        std::initializer_list<std::initializer_list<int>> vorher;
        std::function<void(TListe&, std::int32_t&)> schritt;
        std::vector<std::string> nachher;
    };
    const Fall faelle[] = {
        {"mode 0 shares the record that held the number",
         {{1, 2}, {3, 4}},
         [](TListe& l, std::int32_t& n) { P_ElementEinfuegen(3, S(l), n, 0, false, 5); },
         {E({1, 2}), E({3, 4, 5})}},
        {"mode 0 with a new record",
         {{1, 2}, {3, 4}},
         [](TListe& l, std::int32_t& n) { P_ElementEinfuegen(3, S(l), n, 0, true, 5); },
         {E({1, 2}), E({4, 5}), E({3})}},
        {"mode 0 of a number nobody holds",
         {{1}, {2}},
         [](TListe& l, std::int32_t& n) { P_ElementEinfuegen(3, S(l), n, 0, false, 5); },
         {E({1}), E({2}), E({3})}},
        {"mode 1 joins the record of the number below, shifting nothing",
         {{1, 2}, {4, 5}},
         [](TListe& l, std::int32_t& n) { P_ElementEinfuegen(3, S(l), n, 1, false, 5); },
         {E({3, 1, 2}), E({4, 5})}},
        {"numbers compare as numbers: A (10) and a (36) are different elements",
         {{10}, {36}},
         [](TListe& l, std::int32_t& n) { P_ElementEinfuegen(36, S(l), n, 0, false, 5); },
         {E({10}), E({36, 37})}},
        {"removing lowers the higher numbers",
         {{1, 2, 3}, {4, 5}},
         [](TListe& l, std::int32_t& n) { P_ElementEntfernen(2, S(l), n); },
         {E({1, 2}), E({3, 4})}},
        {"a removed record's entry stays, empty",
         {{1}, {2}, {3}},
         [](TListe& l, std::int32_t& n) { P_ElementEntfernen(2, S(l), n); },
         {E({1}), "", E({2})}},
        {"a string of numbers is removed last character first",
         {{1, 2, 3}, {4}, {5}},
         [](TListe& l, std::int32_t& n) {
             P_ElementeEntfernen(E({2, 4}), S(l), n);
         },
         {E({1, 2}), "", E({3})}},
        {"a string of numbers is inserted first character first",
         {{1}, {2}},
         [](TListe& l, std::int32_t& n) {
             P_ElementeEinfuegen(E({2, 3}), S(l), n, 0, false, 5);
         },
         {E({1}), E({3, 2, 4})}},
    };
    for (const Fall& f : faelle) {
        TListe liste;
        std::int32_t anzahl = 0;
        P_Saetze(liste, anzahl, f.vorher);
        f.schritt(liste, anzahl);
        EXPECT_EQ(f_Saetze(liste, anzahl), f.nachher) << f.name;
    }
}

TEST_F(Konzept, EinVollesListeNimmtKeinenSatzMehr) {
    TListe liste;
    std::int32_t anzahl = 0;
    P_Saetze(liste, anzahl, {{1}, {2}, {3}});
    P_ElementEinfuegen(2, S(liste), anzahl, 0, true, 3);
    // The numbers still move up; the element waits for the tidy step, and the user is told.
    EXPECT_EQ(anzahl, 3);
    EXPECT_EQ(f_Saetze(liste, anzahl), (std::vector<std::string>{E({1}), E({3}), E({4})}));
    EXPECT_EQ(liste[4].Text, "");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].Nr, 20178);

    // The list's own size is the limit when the caller names a larger one.
    rtl::Array<TE2BVar, 1, 2> klein;
    std::int32_t n = 2;
    klein[1].Text = E({1});
    klein[2].Text = E({2});
    P_ElementEinfuegen(3, {klein.data(), 2}, n, 1, false, 62);
    P_ElementEinfuegen(5, {klein.data(), 2}, n, 1, false, 62);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(klein[1].Text, E({1}));
    EXPECT_EQ(klein[2].Text, E({3, 2}));
}

// ---- limits and defaults

TEST_F(Konzept, GroessteZahlDerFeuerstaettenUndArtNeuerEbenen) {
    const std::pair<int, int> editionen[] = {{0, 10}, {31, 5}, {90, 10}};
    for (const auto& [edition, erwartet] : editionen) {
        Kundenversion(edition);
        EXPECT_EQ(f_MaxFeuerstaetten(), erwartet) << "edition " << edition;
    }
    Kundenversion(0);
    Varo(true);
    EXPECT_EQ(f_MaxFeuerstaetten(), 10);

    EDaten->KonzepE.Luftfuehrung.Nr = 24;
    EXPECT_EQ(f_EbenenArtVorgabe(), 100);
    EDaten->KonzepE.Luftfuehrung.Nr = 23;
    EXPECT_EQ(f_EbenenArtVorgabe(), 200);
}

// ---- levels

TEST_F(Konzept, NeueEbenenBekommenEigeneSaetzeUndTeilenDieSchornsteinBauart) {
    Ebenen({{201, 1}});
    EigeneSaetze();
    EDaten->AKManE[1].Kategorie.Nr = 36001;
    EDaten->KonzepE.xAnzE.Nr = 3;
    P_GeschosseElementeAendern(1, 3);

    const TE2B& e = EDaten->E2B;
    EXPECT_EQ(EDaten->KonzepE.AnzWiE[2].Nr, 201);
    EXPECT_EQ(EDaten->KonzepE.AnzWiE[3].Nr, 201);
    const std::pair<const char*, std::int32_t> anzahlen[] = {
        {"WerzEN", e.WerzEN}, {"WARaumEN", e.WARaumEN}, {"WAKEN", e.WAKEN}, {"VManEN", e.VManEN},
        {"VGeoEN", e.VGeoEN}, {"SGeoEN", e.SGeoEN},     {"KnoEN", e.KnoEN}};
    for (const auto& [name, anzahl] : anzahlen)
        EXPECT_EQ(anzahl, 3) << name;
    EXPECT_EQ(Werz(1), std::vector<int>{1}); // appliance 1 keeps its data
    EXPECT_EQ(e.SManEN, 1);
    EXPECT_EQ(e.SManES[1].Text, E({1, 2, 3}));
    EXPECT_EQ(EDaten->AKManE[1].Kategorie.Nr, 36001);
}

TEST_F(Konzept, EntfernteEbeneNimmtIhrenEinmuendungsknotenMit) {
    // Level 1 with three appliances at their own junctions (nodes 4..6 after the three
    // entry nodes), levels 2 and 3 with one appliance each.
    Ebenen({{103, 1}, {201, 1}, {201, 1}});
    EigeneSaetze();
    ASSERT_EQ(f_AnzahlKnoten(), 6);
    EDaten->KonzepE.xAnzE.Nr = 2;
    P_GeschosseElementeAendern(3, 2);

    EXPECT_EQ(EDaten->KonzepE.AnzWiE[3].Nr, 0);
    EXPECT_EQ(EDaten->E2B.WerzEN, 4);
    // The junction nodes move down with their data: nodes 4..6 are now 3..5.
    EXPECT_EQ(Knoten(5), (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(Verb(5), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Konzept, WenigerFeuerstaettenInEinerEbene) {
    // A cascade of three: appliance pieces 1..3, collecting sections 4 and 5, junctions 2, 3.
    Ebenen({{203, 1}});
    EigeneSaetze();
    EDaten->KonzepE.AnzWiE[1].Nr = 202;
    ASSERT_TRUE(P_BelegungElementeAendern(1, 203, 202));

    // The number the highest appliance has after the change goes, with its piece, the
    // lower collecting section and its junction; the elements at the top keep their data.
    EXPECT_EQ(Werz(2), (std::vector<int>{1, 3}));
    EXPECT_EQ(Verb(3), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Knoten(2), (std::vector<int>{1, 3}));
    EXPECT_EQ(EDaten->E2B.WerzEN, 2);
    EXPECT_EQ(EDaten->E2B.VManEN, 3);

    // Down to one appliance the level has no collecting section and no junction left: the
    // ones it had go, and nothing else moves.
    Ebenen({{202, 1}});
    EigeneSaetze();
    EDaten->KonzepE.AnzWiE[1].Nr = 201;
    ASSERT_TRUE(P_BelegungElementeAendern(1, 202, 201));
    EXPECT_EQ(Werz(1), std::vector<int>{2});
    EXPECT_EQ(EDaten->E2B.VManEN, 1);
    EXPECT_EQ(Verb(1), std::vector<int>{2});
    EXPECT_EQ(EDaten->E2B.KnoEN, 1);
    EXPECT_EQ(Knoten(1), std::vector<int>{1});
}

TEST_F(Konzept, MehrFeuerstaettenLassenDieKnotenDerOberenEbenenAnIhremPlatz) {
    // Level 1: one appliance; level 2: a cascade of two with its junction node 3.
    Ebenen({{201, 1}, {202, 1}});
    EigeneSaetze();
    ASSERT_EQ(f_AnzahlKnoten(), 3);
    EDaten->E2B.WARaumES[1].Text = E({1, 2, 3});
    EDaten->E2B.WARaumEN = 1;
    EDaten->KonzepE.AnzWiE[1].Nr = 202;
    ASSERT_TRUE(P_BelegungElementeAendern(1, 201, 202));

    // The new appliance and its piece share the records of the old ones; the new collecting
    // section and junction get records of their own.
    EXPECT_EQ(Werz(4), (std::vector<int>{1, 1, 2, 3}));
    const std::vector<int> verb = Verb(6);
    EXPECT_EQ(verb[0], 1);
    EXPECT_EQ(verb[1], 1);
    EXPECT_EQ((std::vector<int>(verb.begin() + 3, verb.end())), (std::vector<int>{2, 3, 4}));
    // Level 2's junction is node 4 now and still has its own record.
    ASSERT_EQ(f_AnzahlKnoten(), 4);
    const std::vector<int> knoten = Knoten(4);
    EXPECT_EQ(knoten[0], 1);
    EXPECT_EQ(knoten[1], 2);
    EXPECT_EQ(knoten[3], 3);
    EXPECT_NE(f_KnotenSatz(3), f_KnotenSatz(4));
    EXPECT_EQ(EDaten->E2B.KnoEN, 4);
}

TEST_F(Konzept, ArtwechselFuegtSammelstueckUndKnotenEinOderNimmtSieWeg) {
    Ebenen({{201, 1}});
    EigeneSaetze();
    EDaten->KonzepE.AnzWiE[1].Nr = 101;
    ASSERT_TRUE(P_BelegungElementeAendern(1, 201, 101));
    EXPECT_EQ(EDaten->E2B.VManEN, 2);
    EXPECT_EQ(EDaten->E2B.KnoEN, 2);
    EXPECT_EQ(Verb(1), std::vector<int>{1});

    EDaten->KonzepE.AnzWiE[1].Nr = 201;
    ASSERT_TRUE(P_BelegungElementeAendern(1, 101, 201));
    EXPECT_EQ(EDaten->E2B.VManEN, 1);
    EXPECT_EQ(EDaten->E2B.KnoEN, 1);
    EXPECT_EQ(Verb(1), std::vector<int>{1});
    EXPECT_EQ(Knoten(1), std::vector<int>{1});

    // An unchanged code changes nothing.
    ASSERT_TRUE(P_BelegungElementeAendern(1, 201, 201));
    EXPECT_EQ(EDaten->E2B.VManEN, 1);
}

TEST_F(Konzept, ZuVieleFeuerstaettenImRaumWerdenAbgelehnt) {
    Ebenen({{210, 1}});
    EigeneSaetze();
    EDaten->E2B.WARaumES[1].Text = P_AlleElemente('W');
    EDaten->E2B.WARaumEN = 1;
    const TE2B vorher = EDaten->E2B;
    EDaten->KonzepE.AnzWiE[1].Nr = 211;
    EXPECT_FALSE(P_BelegungElementeAendern(1, 210, 211));
    EXPECT_EQ(EDaten->KonzepE.AnzWiE[1].Nr, 210);
    EXPECT_EQ(f_Saetze(EDaten->E2B.WerzES, EDaten->E2B.WerzEN), f_Saetze(vorher.WerzES, vorher.WerzEN));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].Nr, 20170);
    EXPECT_EQ(meldungen[0].Parameter, "10");
}

TEST_F(Konzept, UeberZehnEbenenBleibtJedeEbeneBeiEinemTeilabschnitt) {
    // Eleven levels with one appliance each; level 2 has two and a second sub-section, so
    // its pieces are 2, 3 and the collecting sections 4 (the second sub-section) and 5.
    Ebenen({{201, 1},
            {202, 2},
            {201, 1},
            {201, 1},
            {201, 1},
            {201, 1},
            {201, 1},
            {201, 1},
            {201, 1},
            {201, 1},
            {201, 1}});
    EigeneSaetze();
    ASSERT_EQ(f_AnzahlVerbindungsstuecke(-1), 14);
    ComponentServices().FeldAenderung = [] { return TFeldAenderung{11, 11, 0}; };
    P_EbenenAnzahlGeaendert();

    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(EDaten->KonzepE.VerbSubAbs[i].Nr, 1) << "level " << i;
        EXPECT_EQ(EDaten->KonzepE.VerbSubAbs[i].Status, 129) << "level " << i;
    }
    // The second sub-section left; the one at the chimney and every later piece kept their data.
    EXPECT_EQ(EDaten->E2B.VManEN, 13);
    EXPECT_EQ(Verb(13), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));

    // Back at ten levels the fields are free again.
    EDaten->KonzepE.xAnzE.Nr = 10;
    EDaten->KonzepE.AnzWiE[11].Nr = 0;
    ComponentServices().FeldAenderung = [] { return TFeldAenderung{10, 10, 0}; };
    P_EbenenAnzahlGeaendert();
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(EDaten->KonzepE.VerbSubAbs[i].Status, 0) << "level " << i;
}

// A level's connecting piece in more or fewer sub-sections: the level's collecting sections
// are numbered above its appliances' pieces, the one at the chimney highest. A new one shares
// the record of the piece it was split from; the pieces of the levels above move up by one
// and keep their records, and move down again when a sub-section goes.
TEST_F(Konzept, TeilabschnitteEinerEbeneNummerierenNurIhreVerbindungsstuecke) {
    struct Fall {
        const char* name;
        std::initializer_list<std::pair<int, int>> ebenen;
        int ebene, alt, neu;
        std::vector<int> saetze; // the record markers of pieces 1..n afterwards
    };
    const Fall faelle[] = {
        // Level 1: piece 1; level 2: piece 2, then 3 split from it.
        {"upper level split in two", {{201, 1}, {201, 1}}, 2, 1, 2, {1, 2, 2}},
        // Level 1: pieces 1 and 2 (the new one); level 2's piece moves to 3.
        {"lower level split in two", {{201, 1}, {201, 1}}, 1, 1, 2, {1, 1, 2}},
        // Level 1 of two appliances: their pieces 1, 2 and collecting section 3; two more
        // sub-sections 4, 5 at the chimney from 3; level 2's piece 4 moves to 6.
        {"two appliances, three sub-sections", {{202, 1}, {201, 1}}, 1, 1, 3, {1, 2, 3, 3, 3, 4}},
        // Level 1 pieces 1, 2, 3; back to one sub-section: level 2's piece 4 becomes 2.
        {"back to one", {{201, 3}, {201, 1}}, 1, 3, 1, {1, 4}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Ebenen(f.ebenen);
        EigeneSaetze();
        // The field holds the new count and carries its level.
        EDaten->KonzepE.VerbSubAbs[f.ebene].Nr = f.neu;
        ComponentServices().FeldAenderung = [a = f.alt, n = f.neu, e = f.ebene] { return TFeldAenderung{a, n, e}; };
        P_VerbTeilabschnitteGeaendert();
        EXPECT_EQ(EDaten->KonzepE.VerbSubAbs[f.ebene].Nr, f.neu);
        ASSERT_EQ(f_AnzahlVerbindungsstuecke(-1), static_cast<int>(f.saetze.size()));
        EXPECT_EQ(Verb(static_cast<int>(f.saetze.size())), f.saetze);
    }
}

// ---- reactions

TEST_F(Konzept, KnotenArtenWerdenVorgegeben) {
    Ebenen({{103, 1}});
    TE2B& e = EDaten->E2B;
    P_Saetze(e.KnoES, e.KnoEN, {{1}, {2}, {3}, {4}});
    EDaten->KnoE[1].Wid.Art.Nr = 52;
    EDaten->KnoE[2].Wid.Art.Nr = 11;
    EDaten->KnoE[3].Wid.Art.Nr = 145;
    EDaten->KnoE[4].Wid.Art.Nr = 30;
    P_KnotenArtenVorgeben();
    EXPECT_EQ(EDaten->KnoE[1].Wid.Art.Nr, 46);
    EXPECT_EQ(EDaten->KnoE[2].Wid.Art.Nr, 46);
    EXPECT_EQ(EDaten->KnoE[3].Wid.Art.Nr, 145); // a junction kind stays
    EXPECT_EQ(EDaten->KnoE[4].Wid.Art.Nr, 46);

    Kundenversion(90);
    EDaten->KnoE[2].Wid.Art.Nr = 11;
    P_KnotenArtenVorgeben();
    EXPECT_EQ(EDaten->KnoE[2].Wid.Art.Nr, 47);

    // One node: nothing is preset.
    Ebenen({{201, 1}});
    EDaten->KnoE[1].Wid.Art.Nr = 55;
    P_KnotenArtenVorgeben();
    EXPECT_EQ(EDaten->KnoE[1].Wid.Art.Nr, 55);
}

TEST_F(Konzept, EinzelanlageHatKeinZubehoerAmWaermeerzeuger) {
    Ebenen({{202, 1}});
    EDaten->WAKE[3].Vorh.Wert = 2;
    P_WAKBeiEinzelanlageAus();
    EXPECT_EQ(EDaten->WAKE[3].Vorh.Wert, 2);

    Ebenen({{201, 1}});
    P_WAKBeiEinzelanlageAus();
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(EDaten->WAKE[k].Vorh.Wert, 1) << k;
}

} // namespace
