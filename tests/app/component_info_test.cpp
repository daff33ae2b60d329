// Information texts of catalogue lines: which column goes into which placeholder, the
// derived values of two-stage heat generators, the designation of flue products and the
// manufacturer's mail and web addresses.
#include "app/component_info.h"

#include "common/data_file_builder.h"
#include "common/data_files.h"
#include "common/numbers.h"
#include "common/text_table.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "platform/rtl/files.h"
#include "tests/app/app_fixture.h"
#include "ui/data/selection_lists.h"

#include <gtest/gtest.h>

namespace {

using namespace ofenix;

// A template of n placeholders separated by "|", so each fill value can be read back alone.
std::string Platzhalter(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += (i ? "|" : "") + std::string("%%");
    return t;
}

// A catalogue line whose columns are given by number; the others stay empty.
std::string Zeile(int anzahl, const std::vector<std::pair<int, std::string>>& spalten) {
    std::vector<std::string> c(static_cast<std::size_t>(anzahl));
    for (const auto& [nr, wert] : spalten) c[static_cast<std::size_t>(nr - 1)] = wert;
    std::string z;
    for (std::size_t i = 0; i < c.size(); ++i) z += (i ? ";" : "") + c[i];
    return z;
}

class ComponentInfoTest : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::string quelle = "{\\rtf1{\r\n";
        for (const auto& [nr, text] : std::vector<std::pair<int, std::string>>{
                 {620, Platzhalter(18)}, {631, Platzhalter(9)}, {632, Platzhalter(9)}, {902, Platzhalter(9)},
                 {903, "Angaben des Herstellers%%"}})
            quelle += "##" + std::to_string(nr) + "\r\n" + text + "\r\n";
        ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_INF_DEU.RTF", quelle));
        std::string meldung;
        ASSERT_TRUE(P_BaueDatenDatei(1, "ofe_INF_DEU", prog, prog, meldung)) << meldung;
        ASSERT_TRUE(f_DatenDateiOeffnen(1));
        for (auto [nr, text] : std::vector<std::pair<int, const char*>>{{411, "Bis"},
                                                                       {1417, "Leistung"},
                                                                       {1463, "Zugbedarf"},
                                                                       {1287, "Foerderdruck"},
                                                                       {2085, "Unterdruck"},
                                                                       {2049, "Ueberdruck bis %%"},
                                                                       {947, "Hochdruck bis %%"},
                                                                       {711, "trocken"},
                                                                       {788, "feucht"},
                                                                       {2377, "Hinweis|Hinweise"}})
            Tst[nr] = text;
    }
    void TearDown() override {
        f_DatenDateiSchliessen(1);
        InfoAdresseZeigen = [](const std::string&, const std::string&, const std::string&) {};
        AktAbs = 0;
        ShellTest::TearDown();
    }
    static std::vector<std::string> Teile(std::int32_t hilfeNr, const std::string& zeile) {
        bool bild = false;
        std::string text;
        f_ElementInfoText(hilfeNr, bild, false, text, zeile, nullptr);
        std::vector<std::string> t;
        std::size_t von = 0;
        for (std::size_t p; (p = text.find('|', von)) != std::string::npos; von = p + 1) t.push_back(text.substr(von, p - von));
        t.push_back(text.substr(von));
        return t;
    }
};

TEST_F(ComponentInfoTest, TwoStageHeatGeneratorsDeriveTheirSmallLoadValues) {
    // 10 and 25 kW, 453 K at nominal output and no temperature at the small load:
    // 293 + 160 * 10 / 25 = 357 K, 84 °C; the pressure 12 Pa * 0.4² = 1.92, 1.9 Pa.
    struct Fall {
        const char* stufen;
        std::string leistung, temperatur, druck;
    };
    const Fall faelle[] = {
        {"2", "10 bis 25 kW", "84 bis 180 \xB0" "C", f_ZahlText(1.9) + " bis 12 Pa"},
        {"1", "25 kW", "180 \xB0" "C", "12 Pa"}, // one stage: the nominal values only
    };
    for (const Fall& f : faelle) {
        const std::vector<std::string> t =
            Teile(620, Zeile(46, {{4, "25"}, {8, "453"}, {9, "12"}, {11, f.stufen}, {12, "10"}, {16, "0"}, {17, "0"},
                                  {38, "20240915"}, {39, "ABC1234567"}, {46, "77"}}));
        ASSERT_EQ(t.size(), 18u) << f.stufen;
        EXPECT_EQ(t[4], "") << "no remark column, no remark";
        EXPECT_EQ(t[7], "Leistung");
        EXPECT_EQ(t[8], f.leistung) << f.stufen;
        EXPECT_EQ(t[9], f.temperatur) << f.stufen;
        EXPECT_EQ(t[10], "Zugbedarf");
        EXPECT_EQ(t[11], f.druck) << f.stufen;
        EXPECT_EQ(t[15], "2024-0");
        EXPECT_EQ(t[16], "1234567");
        EXPECT_EQ(t[17], "77");
    }
    // A negative pressure names the delivery pressure and shows its amount.
    const std::vector<std::string> t = Teile(620, Zeile(46, {{4, "25"}, {8, "453"}, {9, "-15"}, {11, "1"}}));
    ASSERT_EQ(t.size(), 18u);
    EXPECT_EQ(t[10], "Foerderdruck");
    EXPECT_EQ(t[11], "15 Pa");
}

TEST_F(ComponentInfoTest, FlueProductsNamePressureClassAndCondensate) {
    struct Fall {
        const char* druck;
        const char* kondensat;
        std::string bezeichnung;
    };
    const Fall faelle[] = {
        {"21", "W", "200 \xB0" "C, Ueberdruck bis 200 Pa, feucht"},
        {"35", "2", "200 \xB0" "C, Hochdruck bis 5000 Pa, feucht"},
        {"05", "", "200 \xB0" "C, trocken"},
        {"11", "D", "200 \xB0" "C, Unterdruck, trocken"},
    };
    AktAbs = 1; // a chimney section: template 632
    for (const Fall& f : faelle) {
        const std::vector<std::string> t =
            Teile(8050, Zeile(45, {{5, "473"}, {6, f.druck}, {7, f.kondensat}, {42, "Z-7.2-1"}, {43, "x"}}));
        ASSERT_EQ(t.size(), 9u) << f.druck;
        EXPECT_EQ(t[3], f.bezeichnung);
    }
    // Not taken from the catalogue: the stored approvals text, the other approval places a
    // dash, and the information text stays in its own place.
    EDaten->AKManE[1].Zulassungen = {'S', 0, "Z-7.9-5"};
    const std::vector<std::string> t = Teile(632, Zeile(45, {{5, "473"}, {42, "Z-7.2-1"}}));
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[4], "Z-7.9-5");
    EXPECT_EQ((std::vector<std::string>{t[5], t[6], t[7], t[8]}), (std::vector<std::string>{"-", "-", "-", "-"}));
    // From the catalogue (state flag 1): its columns, a dash for one of at most one character.
    EDaten->AKManE[1].Zulassungen.Status = 1;
    const std::vector<std::string> k = Teile(632, Zeile(45, {{42, "Z-7.2-1"}, {43, "x"}, {44, "2030"}, {45, "CE"}}));
    ASSERT_EQ(k.size(), 9u);
    EXPECT_EQ((std::vector<std::string>{k[4], k[5], k[6], k[7]}), (std::vector<std::string>{"Z-7.2-1", "-", "2030", "CE"}));
}

TEST_F(ComponentInfoTest, ManufacturerAddressesGiveMailWebAndPicture) {
    std::string mail, web, bild;
    InfoAdresseZeigen = [&](const std::string& m, const std::string& w, const std::string& b) {
        mail = m;
        web = w;
        bild = b;
    };
    struct Fall {
        const char* web;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{"Musterwerk.Example", "www.musterwerk.example"}, Fall{"WWW.Nordfeuer.example", "www.nordfeuer.example"},
                          Fall{"", ""}}) {
        const std::vector<std::string> t = Teile(
            8990, Zeile(10, {{1, "7"}, {2, "Musterwerk"}, {3, "Weg 1"}, {7, "DE"}, {8, " Info@Musterwerk.example "},
                             {9, f.web}, {10, "mw"}}));
        ASSERT_EQ(t.size(), 9u) << f.web;
        EXPECT_EQ(t[0], "Musterwerk");
        EXPECT_EQ(t[5], "DE");
        EXPECT_EQ(t[6], "info@musterwerk.example");
        EXPECT_EQ(t[7], f.erwartet);
        EXPECT_EQ(web, f.erwartet);
        EXPECT_EQ(mail, "info@musterwerk.example");
        EXPECT_EQ(bild, "mw");
        // No information column: only the closing note of entry 903 follows.
        EXPECT_EQ(t[8], "\\par Angaben des Herstellers");
    }
}

} // namespace
