// The result kinds around the result scripts: the list of the result page and its codes,
// the print order, the most unfavourable single-appliance variant, the variant count, the
// column positions and the callbacks of the result pages.
#include "calc/result_kinds.h"

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "common/common_services.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "components/calculation_variants.h"
#include "components/component_services.h"
#include "components/cross_sections.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/remarks.h"
#include "model/shell_services.h"
#include "tests/calc/calc_fixture.h"
#include "tests/components/component_fixture.h"
#include "tests/model/flue_concept.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ofenix;
using namespace calctest;

namespace {

// Fixture for the list of result kinds and the callbacks of the result pages. These work on global
// state, program texts and replaceable service hooks, so SetUp puts all three into a known
// condition, and the tests then switch on appliances and options through Feuer and AlleVierArten.
class Ergebnisarten : public testing::Test {
  protected:
    void SetUp() override {
        komponententest::P_ZustandLeeren();
        P_RechenGlobaleLeeren();
        P_ComponentServicesStandard();
        // The text table is shared by the whole program. The complete copy lets TearDown put it
        // back, whichever entries a test has changed.
        texte = *Tst;
        // Each text reads as its own number, so an expected line such as "1000;;00;;;;t33;;;"
        // shows directly which text was used.
        for (int i : {1338, 1538, 1540, 1342, 2375, 1807, 91,   377,  631, 1125, 1954, 2240, 1982, 57,
                      858,  557,  2000, 2089, 40,   1810, 1763, 1762, 379, 378,  33,   999,  2207})
            Tst[i] = "t" + std::to_string(i);
        // These need real words, because the list changes their first letter by position: "neuer
        // Schacht" becomes "Neuer Schacht" at the start, "Ohne Nebenluft" becomes "ohne Nebenluft"
        // after the comma.
        Tst[1338] = "neuer Schacht";
        Tst[1538] = "vorhandener Schacht";
        Tst[1540] = "Ohne Nebenluft";
        Tst[1342] = "Mit Nebenluft";
        Tst[2375] = "Weitere";
        // The real functions are hooked in, so the kinds offered follow from the project data a
        // test sets up. Single tests replace them.
        ModelServices().SchornsteinAlleRohrImSchacht = f_SchornsteinAlleRohrImSchacht;
        ModelServices().ErgebnisArtVerfuegbar = f_ErgebnisArtVerfuegbar;
        // Actions are only recorded, not carried out. Tests compare the collected numbers in the
        // order they were triggered.
        ShellServices().AktionAktivieren = [this](int a) { aktionen.push_back(a); };
    }
    void TearDown() override {
        *Tst = texte;
        komponententest::P_ZustandLeeren();
        P_RechenGlobaleLeeren();
        P_ComponentServicesStandard();
        TestModus = false;
    }

    // n heat generators on one level, each on its own record.
    static void Feuer(int n) {
        // Describes n appliances by a concept code and then gives position i the record i, written
        // as a single character. The value 2 marks each of them as connected.
        modeltest::P_Konzept({{100 + n, 1}}, 1);
        AktComData3.BerEfbAlsEfb.Nr = 2;
        EDaten->E2B.WerzEN = n;
        for (int i = 1; i <= n; ++i) {
            EDaten->E2B.WerzES[i].Text = std::string(1, f_ZahlZeichen(i));
            EDaten->WerzIstAngeschlossen[i].Wert = 2;
        }
    }
    // One heat generator offering all four kinds: with and without a secondary-air device,
    // new and existing chimney.
    static void AlleVierArten() {
        // Has to come first, since it sets up the concept that the lines below extend. Two choices
        // of two give the four kinds: with or without the device, new or existing chimney.
        Feuer(1);
        EDaten->KonzepE.NLVVorh.Wert = 2;
        AktComData3.BerAuchOhneNL.Wert = 2;
        EDaten->E2B.SManEN = 1;
        EDaten->AKManE[1].Kategorie.Nr = 5001; // pipe in a shaft
        AktComData3.BerAuchVorhS.Wert = 2;
    }
    // The codes of the selectable entries, without the unused zeros. Separators and headings such
    // as "-2" and "-3" appear in Zeilen but have no code here.
    static std::vector<int> Codes() {
        std::vector<int> c;
        for (int code : ErgebnisCodes)
            if (code != 0) c.push_back(code);
        return c;
    }
    static std::vector<std::string> Zeilen() {
        std::vector<std::string> z;
        for (int i = 0; i < ErgebnisArtenListe.Count(); ++i)
            z.push_back(ErgebnisArtenListe.Strings(i));
        return z;
    }

    rtl::Array<std::string, 0, TextTabelleLetzter> texte;
    std::vector<int> aktionen;
};

TEST_F(Ergebnisarten, EinFeuerMitAllenVierArten) {
    AlleVierArten();
    // The index is the kind, and the entry code is 1000 plus the kind. Positive states (2 and 3)
    // give the OK picture, -1 the other one, and kind 3, left without a state, gets none.
    ErgebnisZustand[1] = 2;
    ErgebnisZustand[0] = -1;
    ErgebnisZustand[2] = 3;
    // The remembered selection is used up by building the list and is then reset to -1.
    ErgebnisArtVormerkung = 1001;
    P_ErgebnisArtenListeAufbauen(true);
    const std::vector<std::string> erwartet = {
        "1001;;00;Aw_ErgOK1;;;Neuer Schacht, ;<mit Nebenluft;;",
        "-2",
        "1000;;00;Aw_ErgNOK1;;;Neuer Schacht, ;<ohne Nebenluft;;",
        "1003;;00;;;;Vorhandener Schacht, ;<mit Nebenluft;;",
        "1002;;00;Aw_ErgOK1;;;Vorhandener Schacht, ;<ohne Nebenluft;;",
    };
    EXPECT_EQ(Zeilen(), erwartet); // the heading of the further results had no entry and went
    EXPECT_EQ(Codes(), (std::vector<int>{1001, 1000, 1003, 1002}));
    EXPECT_EQ(ErgebnisArtVormerkung, -1);
    // The print order is not the order of the page: the existing chimney comes first, and within
    // each chimney the kind without the device, whereas the page starts with 1001.
    EXPECT_EQ(P_VariantenFolge(), "2301");

    // Positive pressure without a heat generator for it: no verdict on any kind.
    P_ErgebnisArtenListeAufbauen(false);
    for (const std::string& z : Zeilen())
        EXPECT_EQ(z.find("Aw_Erg"), std::string::npos) << z;
    // The same codes in the same order without a remembered selection, so that selection does not
    // decide the order.
    EXPECT_EQ(Codes(), (std::vector<int>{1001, 1000, 1003, 1002}));
}

TEST_F(Ergebnisarten, EinFeuerOhneZusatztexte) {
    Feuer(1);
    P_ErgebnisArtenListeAufbauen(true);
    // With a single kind there is nothing to tell apart: the entry gets a general caption, and no
    // separator follows it.
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"1000;;00;;;;t33;;;"}));
    EXPECT_EQ(P_VariantenFolge(), "0");
}

TEST_F(Ergebnisarten, MehrereFeuerInDerMusterfolge) {
    Feuer(3);
    // Every kind offered: the list follows the pattern, kinds without a caption (9, 14) are
    // left out.
    ModelServices().ErgebnisArtVerfuegbar = [](int) { return true; };
    P_ErgebnisArtenListeAufbauen(true);
    // The pattern is not ascending: 1012 and 1013 stand before 1010 and 1011, and all four before
    // 1005.
    EXPECT_EQ(Codes(), (std::vector<int>{1000, 1001, 1002, 1003, 1004, 1012, 1013, 1010, 1011, 1005, 1006,
                                         1007, 1008}));
    std::vector<std::string> arten;
    // Cuts each line at its first ";", which keeps the "-2" separators and so checks the grouping
    // as well as the order.
    for (const std::string& z : Zeilen())
        arten.push_back(z.substr(0, z.find(';')));
    EXPECT_EQ(arten,
              (std::vector<std::string>{"1000", "-2", "1001", "1002", "1003", "1004", "-2", "1012", "1013",
                                        "1010", "1011", "-2", "1005", "1006", "1007", "1008"}));
    EXPECT_EQ(ErgebnisArtenListe.Strings(0), "1000;;00;;;;t858;;;");

    // The print order takes the kinds the components offer.
    ModelServices().ErgebnisArtVerfuegbar = f_ErgebnisArtVerfuegbar;
    std::string erwartet;
    for (char c : std::string("012345678ECDAB"))
        if (f_ErgebnisArtVerfuegbar(f_ZeichenZahl(c))) erwartet += c;
    // Both strings are sorted because this comparison is about which kinds are included. The
    // beginning of the order is checked separately below.
    std::string folge = P_VariantenFolge();
    std::sort(folge.begin(), folge.end());
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(folge, erwartet);
    EXPECT_EQ(P_VariantenFolge().substr(0, 2), "01");
}

TEST_F(Ergebnisarten, WeitereErgebnisse) {
    Feuer(1);
    EDaten->KonzepE.SchoSubAbs.Nr = 12; // twelve chimney sections
    AktComData3.DispErgStroemungsrauschen.Wert = 2;
    TestModus = true;
    P_ErgebnisArtenListeAufbauen(true);
    const std::vector<std::string> z = Zeilen();
    ASSERT_GE(z.size(), 5u);
    // The heading stays here because entries follow it; in the test with four kinds it was removed
    // for lack of any.
    EXPECT_EQ(z[2], "-3;;00;;;;Weitere");
    EXPECT_EQ(z[4], "1910;;00;Aw_ZusErg;;;t1954;;;");
    EXPECT_EQ(z[5], "1920;;00;Aw_ZusErg;;;t1807 t91 1;;;");
    EXPECT_EQ(z[z.size() - 2], "-2");
    EXPECT_EQ(z.back(), "1990;;00;;;;Konvergenz;;;");
    // The wall layers of sections 1 to 10 only: the codes from 1930 on are other entries.
    std::vector<int> erwartet = {1000, 1910};
    // Section n has the code 1919 + n, so sections 1 to 10 take 1920 to 1929. Section 11 would get
    // 1930, which belongs to another entry, and the twelve sections set above therefore yield only
    // ten.
    for (int n = 1; n <= 10; ++n)
        erwartet.push_back(1919 + n);
    erwartet.push_back(1990);
    EXPECT_EQ(Codes(), erwartet);
}

TEST_F(Ergebnisarten, UnguenstigsteEinzelVariante) {
    Feuer(3);
    struct {
        const char* Fall;
        double W4, W8, W12;
        int Stufe;
        int Soll;
    } faelle[] = {
        {"smallest value, the lower variant among equals", 0.004, -0.002, -0.002, 2, 8},
        {"an undefined value wins at once", 0.004, Undefiniert, -0.5, 2, 8},
        {"no smallest output: no candidate", 0.004, -0.002, -0.002, 1, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Fall);
        // Appliance i on its own is calculated in variant 4 * i, and its value stands at index i
        // of that block. With 0.004, -0.002 and -0.002 the minimum occurs in variants 8 and 12,
        // and 8 is returned.
        BDaten->Block[4].WerzKennwert[1] = f.W4;
        BDaten->Block[8].WerzKennwert[2] = f.W8;
        BDaten->Block[12].WerzKennwert[3] = f.W12;
        // The result is a variant number, not an appliance number; -1 means that no variant
        // qualifies.
        EXPECT_EQ(f_UnguenstigsteEinzelVariante(f.Stufe), f.Soll);
    }
}

TEST_F(Ergebnisarten, AnzahlBerechneterVarianten) {
    Feuer(3);
    // 1 and each heat generator alone (4, 8, 12).
    EXPECT_EQ(f_AnzahlBerechneterVarianten(), 4);
    Feuer(1);
    // Variant 0 is not counted; the second condition (8) is.
    EXPECT_EQ(f_AnzahlBerechneterVarianten(), 1);
}

TEST_F(Ergebnisarten, Spaltenpositionen) {
    P_ErgebnisSpaltenEinzel(10);
    // The list has at least 31 positions, even though a page with few columns fills only the first
    // ones.
    ASSERT_EQ(ErgebnisSpalten.size(), 31u);
    // The 0 after the last position marks the end of the columns in use.
    EXPECT_EQ(std::vector<double>(ErgebnisSpalten.begin(), ErgebnisSpalten.begin() + 10),
              (std::vector<double>{10, 10, 10, 16, 21, 25, 30, 34, 36, 0}));

    P_ErgebnisSpaltenMehrfach(10, 3, 2);
    EXPECT_EQ(std::vector<double>(ErgebnisSpalten.begin(), ErgebnisSpalten.begin() + 8),
              (std::vector<double>{10, 10, 10, 16, 22, 31, 34, 0}));

    // Kind 0: the step from the window raster, limited to 1..5.
    P_ErgebnisSpaltenMehrfach(10, 0, 2);
    // Index 2 holds the first column, and the closing position lies one step beyond the regular
    // next one: left edge + step * (columns + 1). With two columns and the step capped at 5 this
    // is 10 + 5 * 3 = 25.
    EXPECT_EQ(std::vector<double>(ErgebnisSpalten.begin(), ErgebnisSpalten.begin() + 6),
              (std::vector<double>{10, 10, 10, 15, 25, 0}));
    P_ErgebnisSpaltenMehrfach(10, 0, 10);
    EXPECT_EQ(ErgebnisSpalten[1], 10);
    for (int i = 2; i <= 11; ++i)
        EXPECT_EQ(ErgebnisSpalten[i], 10 + 3 * (i - 2)) << i;
    // Ten columns at step 3 close at 10 + 3 * 11 = 43.
    EXPECT_EQ(ErgebnisSpalten[12], 43);
    P_ErgebnisSpaltenMehrfach(10, 0, 0);
    EXPECT_EQ(ErgebnisSpalten[2], 13); // three steps for no column

    // An overview of 30 heat generators needs 33 positions.
    P_ErgebnisSpaltenMehrfach(10, 0, 30);
    // The closing position has the index columns + 2, here 32, so the list must grow beyond its
    // usual 31 entries. The step is at its lower limit of 1.
    ASSERT_EQ(ErgebnisSpalten.size(), 33u);
    EXPECT_EQ(ErgebnisSpalten[31], 10 + 29);
    EXPECT_EQ(ErgebnisSpalten[32], 10 + 31);
}

// With one appliance, kind k covers the variants 2k, 2k + 1, 2k + 8 and 2k + 9, written as single
// characters with letters from 10 on: kind 1 gives 2, 3, 10 and 11, so "23AB". With three
// appliances an entry leads to one variant at most.
TEST_F(Ergebnisarten, DetailVariantenJeEintrag) {
    struct {
        int Feuer;
        int Eintrag;
        const char* Soll;
    } faelle[] = {
        {1, 1000, "0189"}, {1, 1001, "23AB"}, {1, 1002, "45CD"}, {1, 1003, "67EF"}, {1, 1004, ""},
        {1, 1910, ""},     {3, 1001, "1"},    {3, 1006, "1"},    {3, 1008, "1"},    {3, 1002, "1"},
        {3, 1003, "8"},    {3, 1004, ""},     {3, 1005, "0"},    {3, 1000, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.Feuer << " / " << f.Eintrag);
        Feuer(f.Feuer);
        // Needed for entry 1003 with three appliances, which shows the most unfavourable single
        // variant: -0.002 in variant 8 lies below 0.004 in variant 4, hence "8".
        BDaten->Block[4].WerzKennwert[1] = 0.004;
        BDaten->Block[8].WerzKennwert[2] = -0.002;
        // The recorder collects over the whole test, so it is emptied for each row.
        aktionen.clear();
        ErgebnisAuswahl.Nr = f.Eintrag;
        P_DetailWerteZeigen();
        EXPECT_EQ(DetailVarianten, f.Soll);
        // The detail page is opened by action 123 only if there is a variant to show; an empty
        // string triggers nothing.
        EXPECT_EQ(aktionen, std::string(f.Soll).empty() ? std::vector<int>{} : std::vector<int>{123});
    }
}

TEST_F(Ergebnisarten, RueckrufeDerErgebnisseite) {
    Feuer(1);
    int nlvGeprueft = 0, aktualisiert = 0;
    ComponentServices().NlvVorgabenPruefen = [&] { ++nlvGeprueft; };
    ComponentServices().SeiteAktualisieren = [&] { ++aktualisiert; };

    // A changed detail value recalculates and comes back to the same entry.
    ErgebnisseGueltig = 1;
    ErgebnisAuswahl.Nr = 1920;
    P_DetailWertGeaendert();
    EXPECT_EQ(ErgebnisseGueltig, 0);
    // The entry is remembered before the recalculation so that the rebuilt list can select it
    // again.
    EXPECT_EQ(ErgebnisArtVormerkung, 1920);
    EXPECT_EQ(aktionen, std::vector<int>{20});

    // A changed operating mode discards every result and calculates silently.
    for (void (*rueckruf)() : {P_DruckBetriebGeaendert, P_FeuchtBetriebGeaendert}) {
        ErgebnisseGueltig = 1;
        LvbErgebnisStatus[3] = 1;
        aktionen.clear();
        rueckruf();
        EXPECT_EQ(ErgebnisseGueltig, 0);
        EXPECT_EQ(LvbErgebnisStatus[3], 0);
        EXPECT_EQ(aktionen, std::vector<int>{21});
    }
    EXPECT_EQ(nlvGeprueft, 2);

    // The info button shows the remarks of the kind shown.
    const int slot[] = {1};
    const std::string parameter[] = {"x"};
    Meldung(92398, "System %% nicht konvergiert");
    P_BemerkungMelden(92398, slot, parameter, true, 0);
    std::vector<int> hilfe;
    std::string titel, text;
    ShellServices().HilfeZeigen = [&](const std::vector<int>& h, const std::string& t, const std::string& x) {
        hilfe = h;
        titel = t;
        text = x;
    };
    ErgebnisAuswahl.Nr = 1001;
    P_ErgebnisInfoZeigen();
    // The flag was set when the remark was reported. Showing the remarks clears it, and the page
    // is refreshed once so that it can follow.
    EXPECT_FALSE(BemerkungenNeu);
    EXPECT_EQ(aktualisiert, 1);
    EXPECT_EQ(hilfe, std::vector<int>{850});
    EXPECT_EQ(titel, "t999");
    EXPECT_EQ(text, "System x nicht konvergiert");
    // A remark whose one parameter is empty reads without its slot marker.
    const std::string leer[] = {""};
    Meldung(92306, "Nur Nennlast.%%");
    P_BemerkungMelden(92306, slot, leer, false, 0);
    P_ErgebnisInfoZeigen();
    // The remarks of a slot are shown with a blank line between them, and the earlier one is still
    // there: showing does not delete.
    EXPECT_EQ(text, "System x nicht konvergiert\r\n\r\nNur Nennlast.");
    // A further result has no remark slot.
    ErgebnisAuswahl.Nr = 1910;
    P_ErgebnisInfoZeigen();
    EXPECT_EQ(text, "");

    // The hint of the further-actions field.
    MeldungenAktiv = true;
    Meldung(200311, "Eintrag wählen");
    P_ErgebnisMeldungZeigen();
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Art, MeldungFehler);
    EXPECT_EQ(MeldRec.Titel, "t2207");
    EXPECT_EQ(MeldRec.Text, "Eintrag wählen");
    // The switch is global and would otherwise stay on for the tests that follow.
    MeldungenAktiv = false;
}

TEST_F(Ergebnisarten, WeitereAktionen) {
    std::string argument = "-";
    int seitenArgumentGeloescht = 0;
    std::vector<std::pair<int, int>> seiten;
    CalcServices().AktionsArgumentSetzen = [&](const std::string& a) { argument = a; };
    CalcServices().SeitenArgumentLoeschen = [&] { ++seitenArgumentGeloescht; };
    ComponentServices().ZeigeSeite = [&](int s, int e) { seiten.emplace_back(s, e); };

    TErgebnisAktion eintrag;
    // The hook captures the entry by reference, so each later assignment to eintrag changes what
    // the next call finds selected.
    CalcServices().ErgebnisAktion = [&] { return eintrag; };
    // Action and page are both filled in, but only the action is carried out, after its argument
    // has been passed on.
    eintrag = {119, "abc", 84, 3}; // an action comes before a page
    P_ErgebnisAktionGewaehlt();
    EXPECT_EQ(argument, "abc");
    EXPECT_EQ(aktionen, std::vector<int>{119});
    EXPECT_TRUE(seiten.empty());

    // Action 0 means none, so the page is shown. The page argument is cleared on this path, so
    // that none left from earlier applies to it.
    eintrag = {0, "", 84, 3};
    P_ErgebnisAktionGewaehlt();
    EXPECT_EQ(seiten, (std::vector<std::pair<int, int>>{{84, 3}}));
    EXPECT_EQ(seitenArgumentGeloescht, 1);

    eintrag = {};
    // With neither action nor page nothing happens: both recorders keep the one entry they have
    // from the calls before.
    P_ErgebnisAktionGewaehlt();
    EXPECT_EQ(aktionen.size(), 1u);
    EXPECT_EQ(seiten.size(), 1u);
}

} // namespace
