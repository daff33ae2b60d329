/*
 * Checks the labels and titles that name appliances, connecting pieces, chimney sections and
 * nodes. A label joins a noun from the text table, the element numbers and an optional suffix; the
 * number of objects in the project decides whether the numbers appear. Tests therefore set up the
 * concept in EDaten->KonzepE first, then the records in E2B that say which elements belong
 * together, and then compare the text. In the expectations T and P before a text number stand for
 * the first and second part of that entry.
 */
#include "model/designations.h"

#include "common/text_table.h"
#include "model/element_numbering.h"
#include "model/model_services.h"
#include "tests/model/project_text_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ofenix;
using ofenix::testing::ProjektTextTest;

namespace {

class Bezeichnungen : public ProjektTextTest {
  protected:
    void SetUp() override {
        ProjektTextTest::SetUp();
        // Number lists need a real word here. The expectations read "1 und 3", in lower case
        // although the entry is capitalised.
        Tst[2080] = "Und";
    }

    // A new concept of one level of `anzahl` appliances, each joining the collecting pipe at
    // its own node.
    static void Feuerstaetten(int anzahl) {
        // Replaces the whole concept so that no count from an earlier case remains. Whatever a
        // test changes in KonzepE, such as SchoSubAbs, must therefore be set after this call. E2B
        // is not touched.
        TKonzepE& k = EDaten->KonzepE;
        k = TKonzepE{};
        k.xAnzE.Nr = 1;
        k.SchoSubAbs.Nr = 1;
        // The count is stored as 100 + anzahl, so three appliances give 103; none is stored as 0.
        k.AnzWiE[1].Nr = anzahl > 0 ? 100 + anzahl : 0;
    }
};

TEST_F(Bezeichnungen, ObjektBezeichnung) {
    // teil picks the first or second noun pair and also the part of the suffix; within a pair,
    // more than one element selects the plural. With no elements the singular stands alone. A
    // suffix without a bar serves as it is, and a run such as 1 to 5 is shortened with dots.
    const struct {
        const char* elemente;
        int teil;
        const char* zusatz;
        const char* erwartet;
    } faelle[] = {
        {"135", 1, "", "Rohre 1, 3 und 5"},
        {"135", 2, "", "Rohrleitungen 1, 3 und 5"},
        {"7", 1, "", "Rohr 7"},
        {"7", 2, "", "Rohre 7"},
        {"", 1, "", "Rohr"},
        {"", 2, "", "Rohre"},
        {"A", 1, "", "Rohr A"}, // element 10 is written as its code character
        {"12345", 1, "", "Rohre 1...5"},
        {"7", 1, "innen|Innenseite", "Rohr 7 - innen"},
        {"7", 2, "innen|Innenseite", "Rohre 7 - Innenseite"},
        {"", 1, "innen", "Rohr - innen"},
        {"12", 1, "|nur Mehrzahl", "Rohre 1 und 2"}, // an empty suffix part leaves no " - "
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f_ObjektBezeichnung("Rohr|Rohre", "Rohre|Rohrleitungen", f.elemente, f.teil, f.zusatz), f.erwartet)
            << f.elemente << " " << f.teil << " " << f.zusatz;
}

// Every group label: without numbers while exactly one object of its kind exists, else the
// singular or plural noun with the numbers.
TEST_F(Bezeichnungen, GruppenNachAnzahl) {
    using TFunktion = std::string (*)(std::string_view, int, std::string_view);
    const auto feuer = [](bool eines) { Feuerstaetten(eines ? 1 : 3); };
    const auto verbindungen = [](bool eines) {
        Feuerstaetten(1);
        // The count of connecting pieces is one more than this value: 0 gives one piece, 2 gives
        // three.
        EDaten->KonzepE.VerbSubAbs[1].Nr = eines ? 0 : 2;
    };
    const auto schornstein = [](bool eines) {
        Feuerstaetten(1);
        EDaten->KonzepE.SchoSubAbs.Nr = eines ? 1 : 3;
    };
    // There is one node more than there are appliances, so none gives one node and two give three.
    const auto knoten = [](bool eines) { Feuerstaetten(eines ? 0 : 2); };
    // The table rows keep references to these function objects, so they must live as long as the
    // table.
    const std::function<int()> feuerAnzahl = f_AnzahlFeuerstaetten;
    const std::function<int()> verbAnzahl = [] { return f_AnzahlVerbindungsstuecke(-1); };
    const std::function<int()> schoAnzahl = f_AnzahlSchoAbschnitte;
    const std::function<int()> knotenAnzahl = f_AnzahlKnoten;
    // einzeln is the text number used while one object exists, einzahl and mehrzahl those used
    // with several. The three differ throughout for Raum (252, 250, 249); in the Werz row the
    // first two are both 2243.
    const struct {
        const char* name;
        TFunktion funktion;
        std::function<void(bool)> projekt;
        const std::function<int()>& anzahl;
        int einzeln, einzahl, mehrzahl;
    } faelle[] = {
        {"Werz", f_WaermeerzeugerBezeichnung, feuer, feuerAnzahl, 2243, 2243, 2240},
        {"Werz2", f_WaermeerzeugerBezeichnung2, feuer, feuerAnzahl, 2185, 2185, 2184},
        {"Wak", f_WakBezeichnung, feuer, feuerAnzahl, 44, 44, 43},
        {"Raum", f_AufstellraumBezeichnung, feuer, feuerAnzahl, 252, 250, 249},
        {"Verb", f_VerbindungsstueckBezeichnung, verbindungen, verbAnzahl, 2119, 2112, 2111},
        {"Scho", f_AbgasanlageBezeichnung, schornstein, schoAnzahl, 1824, 1815, 1814},
        {"Knoten", f_KnotenBezeichnung, knoten, knotenAnzahl, 632, 632, 631},
    };
    for (const auto& f : faelle) {
        const std::string t = std::to_string(f.einzeln);
        f.projekt(true);
        // Stops if the setup does not give the intended count, since the labels below would then
        // be compared for the wrong case.
        ASSERT_EQ(f.anzahl(), 1) << f.name;
        // The number is passed in but must not appear, because nothing else of the kind exists.
        EXPECT_EQ(f.funktion("1", 1, ""), "T" + t) << f.name;
        EXPECT_EQ(f.funktion("1", 2, "Z1|Z2"), "P" + t + " - Z2") << f.name;

        f.projekt(false);
        ASSERT_EQ(f.anzahl(), 3) << f.name;
        EXPECT_EQ(f.funktion("2", 1, ""), "T" + std::to_string(f.einzahl) + " 2") << f.name;
        EXPECT_EQ(f.funktion("13", 2, "Z1|Z2"), "P" + std::to_string(f.mehrzahl) + " 1 und 3 - Z2") << f.name;
        // Three objects exist, yet without element numbers the singular noun is used.
        EXPECT_EQ(f.funktion("", 1, ""), "T" + std::to_string(f.einzahl)) << f.name;
    }
}

TEST_F(Bezeichnungen, WaermeerzeugerTitel) {
    Feuerstaetten(3);
    EDaten->E2B.WerzEN = 2;
    // Each text lists the appliances one record stands for. Record 2 covers 2 and 3, so its title
    // takes the plural noun; record 1 covers a single one and takes the singular.
    EDaten->E2B.WerzES[1].Text = "1";
    EDaten->E2B.WerzES[2].Text = "23";
    Werz(2).Kategorie.Nr = 30;
    // Entry 30 of list 6010 names the category set above. The last argument decides whether that
    // name is put between the label and the suffix.
    listenTexte[{6010, 30}] = "Gaskessel";
    EXPECT_EQ(f_WaermeerzeugerTitel(2, "", false), "P2240 2 und 3");
    EXPECT_EQ(f_WaermeerzeugerTitel(2, "Daten|Datenblatt", true), "P2240 2 und 3 - Gaskessel - Datenblatt");
    EXPECT_EQ(f_WaermeerzeugerTitel(1, "Daten", false), "P2243 1 - Daten");
    // Record 2 still lists "23", but with one appliance in the project the numbers disappear.
    Feuerstaetten(1);
    EXPECT_EQ(f_WaermeerzeugerTitel(2, "", true), "P2243 - Gaskessel");
}

TEST_F(Bezeichnungen, VerbindungsstueckTitel) {
    Feuerstaetten(1);
    EDaten->KonzepE.VerbSubAbs[1].Nr = 2;
    ASSERT_EQ(f_AnzahlVerbindungsstuecke(-1), 3);
    // Connecting pieces share AKManE with the chimney sections, so the piece number must first be
    // turned into an index there.
    const int s = f_AKIndexVerb(1);
    EDaten->AKManE[s].Kategorie.Nr = 1001; // inner pipe and annular gap
    EXPECT_EQ(f_VerbindungsstueckTitel(s, 1, "X|Y", "12"), "P2111 1 und 2 - T50 - Y");
    EXPECT_EQ(f_VerbindungsstueckTitel(s, 2, "X|Y", "12"), "P2111 1 und 2 - T293 - Y");
    // There is no third flue to name, so that part and its dash drop out.
    EXPECT_EQ(f_VerbindungsstueckTitel(s, 3, "X|Y", "12"), "P2111 1 und 2 - Y");
    EDaten->AKManE[s].Kategorie.Nr = 1; // one flue: no flue name
    EXPECT_EQ(f_VerbindungsstueckTitel(s, 2, "X|Y", "12"), "P2111 1 und 2 - Y");
    EXPECT_EQ(f_VerbindungsstueckTitel(s, 2, "", "1"), "P2112 1");
}

TEST_F(Bezeichnungen, ZweigText) {
    const int verb = f_AKIndexVerb(1);
    // Flue 1 depends on the kind of section, and T50 for a chimney section needs industry and
    // solid fuel together. Flue 2 depends on the category: 1001 and 3001 give T293, 6001 and 7001
    // give T1794, while 4001, 5001 and 9001 give nothing.
    const struct {
        int s, zug;
        bool klammern;
        std::int32_t kategorie;
        bool industrie, festbrennstoff;
        const char* erwartet;
    } faelle[] = {
        {verb, 1, true, 1, false, false, "T2119 (T32)"},
        {verb, 1, false, 1, false, false, "T50"},
        {1, 1, false, 1, false, false, "T48"},
        {1, 1, false, 1, true, false, "T48"},
        {1, 1, false, 1, true, true, "T50"},
        {1, 1, true, 1, false, true, "T634"}, // brackets only name a connecting piece's flue
        {33, 1, false, 1, false, false, "T48"},
        {96, 1, false, 1, false, false, ""}, // no section kind
        {1, 2, false, 1, false, false, ""},
        {1, 2, false, 1001, false, false, "T293"},
        {1, 2, false, 3001, false, false, "T293"},
        {1, 2, false, 4001, false, false, ""},
        {1, 2, false, 5001, false, false, ""},
        {1, 2, false, 6001, false, false, "T1794"},
        {1, 2, false, 8001, true, false, "T293/T2022"},
        {1, 2, false, 9001, false, false, ""},
        {verb, 2, true, 7001, false, false, "T1794"},
        {1, 3, false, 1001, false, false, ""},
        {1, 0, false, 1001, false, false, ""},
    };
    bool fest = false;
    // The service reads fest by reference, so an assignment per row is enough to change its
    // answer.
    CommonServices().FestbrennstoffWerzVorhanden = [&fest] { return fest; };
    for (const auto& f : faelle) {
        // A section number outside the array has no record to write; such a row checks just the
        // function's own answer.
        if (EDaten->AKManE.InRange(f.s)) EDaten->AKManE[f.s].Kategorie.Nr = f.kategorie;
        EDaten->KonzepE.HausIndustrie.Nr = f.industrie ? 2 : 1;
        fest = f.festbrennstoff;
        EXPECT_EQ(f_ZweigText(f.s, f.zug, f.klammern), f.erwartet)
            << f.s << " " << f.zug << " " << f.kategorie << " " << f.industrie << " " << f.festbrennstoff;
        // The short form takes no flue or bracket argument and must agree with every flue 2 row.
        if (f.zug == 2) {
            EXPECT_EQ(f_ZweigText2(f.s), f.erwartet);
        }
    }
}

TEST_F(Bezeichnungen, ZweiterZweigAktiv) {
    TAKManE& a = EDaten->AKManE[2];
    // Category and KlassifizFuer already fit, so the first false can only come from the missing
    // service.
    a.Kategorie.Nr = 6001;
    a.KlassifizFuer.Nr = 1;
    // Without class tables no flue is designated on its own.
    EXPECT_FALSE(f_ZweiterZweigAktiv(2, 2));
    ModelServices().BezeichnungMoeglich = [](int s) { return s == 2; };
    EXPECT_TRUE(f_ZweiterZweigAktiv(2, 2));
    EXPECT_FALSE(f_ZweiterZweigAktiv(2, 1));
    a.Kategorie.Nr = 8001;
    EXPECT_TRUE(f_ZweiterZweigAktiv(2, 2));
    a.Kategorie.Nr = 1001; // annular gap, not a shaft
    EXPECT_FALSE(f_ZweiterZweigAktiv(2, 2));
    a.Kategorie.Nr = 6000; // the shaft alone: one cross-section
    EXPECT_FALSE(f_ZweiterZweigAktiv(2, 2));
    // Back to a category that passed, so the last false is due to KlassifizFuer alone.
    a.Kategorie.Nr = 6001;
    a.KlassifizFuer.Nr = 2;
    EXPECT_FALSE(f_ZweiterZweigAktiv(2, 2));
}

TEST_F(Bezeichnungen, AussenwortDesObersten) {
    Feuerstaetten(1);
    EDaten->KonzepE.SchoSubAbs.Nr = 2;
    // No record holds the topmost section yet.
    EXPECT_EQ(f_Text951Oder953(), "");
    EDaten->E2B.SManEN = 2;
    EDaten->E2B.SManES[1].Text = "1";
    // With two chimney sections the topmost is number 2, and this record holds it. The function
    // has to find the record through this text before it can read a category.
    EDaten->E2B.SManES[2].Text = "2";
    const struct {
        std::int32_t kategorie;
        const char* erwartet;
    } faelle[] = {{1001, "T951"}, {3001, "T951"}, {6001, "T953"}, {8001, "T953"}, {5001, ""}, {1, ""}};
    for (const auto& f : faelle) {
        EDaten->AKManE[2].Kategorie.Nr = f.kategorie;
        EDaten->AKManE[1].Kategorie.Nr = 6001; // the lower section does not count
        EXPECT_EQ(f_Text951Oder953(), f.erwartet) << f.kategorie;
    }
}

TEST_F(Bezeichnungen, Anschluss) {
    EXPECT_EQ(f_AnschlussArtText(1), "T2119");
    EXPECT_EQ(f_AnschlussArtText(2), "T1824");
    EXPECT_EQ(f_AnschlussArtText(3), "");

    Feuerstaetten(1);
    ASSERT_EQ(f_AnzahlVerbindungsstuecke(-1), 1);
    ASSERT_EQ(f_AnzahlSchoAbschnitte(), 1);
    // While one object of the kind exists there is nothing to tell apart, so the text stays empty.
    EXPECT_EQ(f_AnschlussNummerText(1, 12), "");
    EXPECT_EQ(f_AnschlussNummerText(2, 1), "");
    EDaten->KonzepE.VerbSubAbs[1].Nr = 1;
    ASSERT_EQ(f_AnzahlVerbindungsstuecke(-1), 2);
    // Numbers from 10 on are written as letters, A for 10, so 12 becomes C; 5 below stays a digit.
    EXPECT_EQ(f_AnschlussNummerText(1, 12), "T91 C");
    EXPECT_EQ(f_AnschlussNummerText(2, 1), "");
    EDaten->KonzepE.SchoSubAbs.Nr = 2;
    EXPECT_EQ(f_AnschlussNummerText(2, 5), "T91 5");
    EXPECT_EQ(f_AnschlussNummerText(3, 5), "");
}

TEST_F(Bezeichnungen, NummerierteFeuerstaetten) {
    Feuerstaetten(3);
    EDaten->E2B.WerzEN = 2;
    // Appliances 1 and 2 share record 1 and appliance 3 has record 2, so asking for 3 must return
    // the text for category 100 and not look at record 3.
    EDaten->E2B.WerzES[1].Text = "12";
    EDaten->E2B.WerzES[2].Text = "3";
    Werz(1).Kategorie.Nr = 30;
    Werz(2).Kategorie.Nr = 100;
    EXPECT_EQ(f_SystemNummerText(1), "T2244 1 (T57)");
    EXPECT_EQ(f_SystemNummerText(3), "T2244 3 (T1231)");
    EXPECT_EQ(f_SystemNummernText(11, 2), "T2244 B (T630 2)");
    EXPECT_EQ(f_IndexNameB(10), "bA");
    // Capital letters run from 10 to 35, so 36 is the first small one. A number without a code
    // character, such as 101, gives a question mark.
    EXPECT_EQ(f_IndexNameY(36), "ya");
    EXPECT_EQ(f_IndexNameB(101), "b?");
}

} // namespace
