// The approval documents search: which approvals are listed and how abbreviation keys read.
#include "app/shell/approvals.h"

#include "app/shell/start_up.h"
#include "common/text_table.h"
#include "tests/app/app_fixture.h"
#include "ui/data/selection_lists.h"

#include <gtest/gtest.h>

namespace {

using namespace ofenix;

// Runs the approval search over five made-up catalogue records and checks the rows it leaves in
// AuswahlListe, then checks how abbreviation keys turn into text. The search takes its input from
// global variables, so a test sets ZulassungSuchText and ZulassungHersteller before each call and
// reads the rows back afterwards.
class ApprovalsTest : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Tst[1437] = "Nichts gefunden";
        Tst[2310] = "Abgasleitung";
        Tst[2312] = "Dichtheit";
        // Counting from 1, field 7 holds the approval number, field 11 the maker, and fields 12
        // and 17 feed the third column.
        for (const char* z : {
                 "1;;00;;;;Z-7.1-3456;;;;Keramo;System;;;;;Schornstein;Rest",
                 "2;;00;;;;Z-7.2-1234;;;;Musterrohr;;;;;;Abgasleitung",
                 "3;;00;;;;Z-7.2-99;;;;Musterrohr;;;;;;zu kurz",
                 "4;;00;;;;CE-0036-CPD-1;;;;Musterrohr;;;;;Z-9;ersetzt",
                 "5;;00;;;;Z-7.1-9007;;;;Brantler;;;;;;ausgenommen",
             })
            ZulassungsListe.Add(z);
    }
    void TearDown() override {
        // These globals outlive the fixture; a leftover search text or maker would break a test
        // that expects an empty list.
        ZulassungsListe.Clear();
        AuswahlListe.Clear();
        ZulassungHersteller = {'A', 0, 0, ""};
        ZulassungSuchText.Text.clear();
        ShellTest::TearDown();
    }
    static std::vector<std::string> Spalte(int n) {
        std::vector<std::string> w;
        for (int i = 0; i < AuswahlListe.Count(); ++i) {
            TAuswRec r;
            P_KatalogZeileLesen(AuswahlListe.Strings(i), 0, false, r);
            w.push_back(n == 1 ? r.Text1 : n == 2 ? r.Text2 : r.Text3);
        }
        return w;
    }
};

TEST_F(ApprovalsTest, ManufacturerAndTermsChooseTheApprovals) {
    // Neither manufacturer nor search text: an empty list, no clear entry.
    EXPECT_EQ(P_ZulassungsListeFuellen(), 0);
    EXPECT_EQ(AuswahlListe.Count(), 0);

    // One matching term is enough: no record contains both numbers, yet two are found.
    ZulassungSuchText.Text = "3456, 1234";
    EXPECT_EQ(P_ZulassungsListeFuellen(), 2);
    EXPECT_EQ(Spalte(1), (std::vector<std::string>{"Z-7.1-3456", "Z-7.2-1234"}));
    EXPECT_EQ(Spalte(2), (std::vector<std::string>{"Keramo", "Musterrohr"}));
    // With field 12 filled, field 17 follows in brackets; with it empty, field 17 stands alone.
    EXPECT_EQ(Spalte(3), (std::vector<std::string>{"System (Schornstein)", "Abgasleitung"}));

    // Under a manufacturer its name is not repeated; short Z numbers, replaced approvals and
    // the excluded one never appear.
    ZulassungSuchText.Text.clear();
    ZulassungHersteller = {'A', 0, 2, "musterrohr"};
    EXPECT_EQ(P_ZulassungsListeFuellen(), 1);
    EXPECT_EQ(Spalte(1), std::vector<std::string>{"Z-7.2-1234"});
    EXPECT_EQ(Spalte(2), std::vector<std::string>{""});
    ZulassungHersteller = {'A', 0, 3, "Brantler"};
    // The result counts hits, not rows: it is 0 although the list holds the message row from
    // Tst[1437].
    EXPECT_EQ(P_ZulassungsListeFuellen(), 0);
    EXPECT_EQ(Spalte(1), std::vector<std::string>{"Nichts gefunden"});
}

TEST_F(ApprovalsTest, AbbreviationKeysExpand) {
    std::string t;
    f_ZulassungKuerzelText1(" ^AL, DI^ ", t);
    EXPECT_EQ(t, "Abgasleitung, Dichtheit");
    // A key without a text becomes a dash here, whereas f_ZulassungKuerzelText2 keeps the key's
    // letters.
    f_ZulassungKuerzelText1("^X^", t);
    EXPECT_EQ(t, "-");
    f_ZulassungKuerzelText2("^X^^ZZ^", t);
    EXPECT_EQ(t, "X-ZZ"); // the first "^^" is a dash
}

} // namespace
