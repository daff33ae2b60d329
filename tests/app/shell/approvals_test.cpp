// The approval documents search: which approvals are listed and how abbreviation keys read.
#include "app/shell/approvals.h"

#include "app/component_info.h"
#include "app/shell/start_up.h"
#include "common/data_file_builder.h"
#include "common/data_files.h"
#include "common/text_table.h"
#include "app/shell/state_reset.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "tests/app/app_fixture.h"
#include "ui/data/selection_lists.h"

#include <gtest/gtest.h>

namespace {

using namespace ofenix;

class ApprovalsTest : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Tst[1437] = "Nichts gefunden";
        Tst[2310] = "Abgasleitung";
        Tst[2312] = "Dichtheit";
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
        P_OfenixZuruecksetzen();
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

    ZulassungSuchText.Text = "3456, 1234";
    EXPECT_EQ(P_ZulassungsListeFuellen(), 2);
    EXPECT_EQ(Spalte(1), (std::vector<std::string>{"Z-7.1-3456", "Z-7.2-1234"}));
    EXPECT_EQ(Spalte(2), (std::vector<std::string>{"Keramo", "Musterrohr"}));
    EXPECT_EQ(Spalte(3), (std::vector<std::string>{"System (Schornstein)", "Abgasleitung"}));

    // Under a manufacturer its name is not repeated; short Z numbers, replaced approvals and
    // the excluded one never appear.
    ZulassungSuchText.Text.clear();
    ZulassungHersteller = {'A', 0, 2, "musterrohr"};
    EXPECT_EQ(P_ZulassungsListeFuellen(), 1);
    EXPECT_EQ(Spalte(1), std::vector<std::string>{"Z-7.2-1234"});
    EXPECT_EQ(Spalte(2), std::vector<std::string>{""});
    ZulassungHersteller = {'A', 0, 3, "Brantler"};
    EXPECT_EQ(P_ZulassungsListeFuellen(), 0);
    EXPECT_EQ(Spalte(1), std::vector<std::string>{"Nichts gefunden"});
}

TEST_F(ApprovalsTest, AbbreviationKeysExpand) {
    std::string t;
    f_ZulassungKuerzelText1(" ^AL, DI^ ", t);
    EXPECT_EQ(t, "Abgasleitung, Dichtheit");
    f_ZulassungKuerzelText1("^X^", t);
    EXPECT_EQ(t, "-");
    f_ZulassungKuerzelText2("^X^^ZZ^", t);
    EXPECT_EQ(t, "X-ZZ"); // the first "^^" is a dash
}

TEST_F(ApprovalsTest, TheShippedListKeepsEveryColumnAndFeedsTheInformationText) {
    ZulassungsListe.Clear();
    EXPECT_FALSE(f_ZulassungsListeLaden());
    ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_ZUL.TX$", prog + "/ofe_ZUL.TX$", false));
    ASSERT_TRUE(f_ZulassungsListeLaden());

    // Of the two Z-7.1 approvals one is replaced by the other and is not listed.
    ZulassungSuchText.Text = "z-7.1-";
    ASSERT_EQ(P_ZulassungsListeFuellen(), 1);
    EXPECT_EQ(Spalte(1), std::vector<std::string>{"Z-7.1-3456"});
    EXPECT_EQ(Spalte(2), std::vector<std::string>{"Beispiel Systemschornsteine"});
    EXPECT_EQ(Spalte(3), std::vector<std::string>{"KS 3 (Keramik-Systemschornstein, dreischalig)"});

    // The approval's information text takes the columns behind the entry's texts.
    std::string quelle = "{\\rtf1{\r\n##660\r\n%%|%%|%%|%%|%%|%%|%%|%%|%%\r\n";
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_INF_DEU.RTF", quelle));
    std::string meldung;
    ASSERT_TRUE(P_BaueDatenDatei(1, "ofe_INF_DEU", prog, prog, meldung)) << meldung;
    ASSERT_TRUE(f_DatenDateiOeffnen(1));
    TAuswRec rec;
    P_KatalogZeileLesen(AuswahlListe.Strings(0), 0, false, rec);
    bool bild = false;
    std::string text;
    f_ElementInfoText(8996, bild, true, text, "", &rec);
    f_DatenDateiSchliessen(1);
    const std::vector<std::string> teile = [&text] {
        std::vector<std::string> t;
        std::string rest = text, f;
        while (!rest.empty()) {
            const std::size_t p = rest.find('|');
            t.push_back(rest.substr(0, p));
            rest = p == std::string::npos ? std::string() : rest.substr(p + 1);
        }
        return t;
    }();
    ASSERT_EQ(teile.size(), 9u) << text;
    EXPECT_EQ(teile[0], "Allgemeine bauaufsichtliche Zulassung: Systemschornsteine mit Keramikinnenrohr");
    EXPECT_TRUE(rtl::StartsText("Z-7.1-3456", teile[1])) << teile[1];
    EXPECT_EQ(teile[2], "Beispiel Systemschornsteine");
    EXPECT_EQ(teile[3], "KS 3");
    EXPECT_EQ(teile[4], "T400 N1 D 3 G50");
    EXPECT_EQ(teile[5], "31.03.2030");
    EXPECT_EQ(teile[6], "CE-0000-CPR-2001");
    EXPECT_EQ(teile[7], "-");
    EXPECT_EQ(teile[8], "DIBt");

    // Under a manufacturer: all of its approvals that are in force, the Austrian one too.
    ZulassungSuchText.Text.clear();
    ZulassungHersteller = {'A', 0, 1, "Musterrohr Abgastechnik"};
    EXPECT_EQ(P_ZulassungsListeFuellen(), 4);
    EXPECT_EQ(Spalte(1),
              (std::vector<std::string>{"Z-7.2-1234", "Z-7.2-1235", "Z-7.4-1240", "\xD6TZ-2024/117/2"}));
}

} // namespace
