// The price lists of the systems: the matrix built from the working tables in the order of
// the price-list positions, written as a spreadsheet and read back from the saved package
// with unzip, independently of the writer.
#include "tarifo_fixture.h"

#include "pricetool/docs/price_list_form.h"
#include "pricetool/docs/price_lists.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/settings_file.h"
#include "pricetool/main/working_tables.h"

#include "platform/db/table.h"
#include "platform/office/excel.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/win/outside_programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <regex>

using namespace tarifo;
using namespace tarifo_test;

namespace {

// A member of a zip package as unzip extracts it.
std::string ZipGlied(const std::string& paket, const std::string& glied) {
    const std::string befehl = "unzip -p '" + paket + "' '" + glied + "' 2>/dev/null";
    std::string text;
    if (FILE* p = ::popen(befehl.c_str(), "r")) {
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;)
            text.append(puffer, n);
        ::pclose(p);
    }
    return text;
}

std::string XmlText(std::string s) {
    for (const auto& [e, c] : {std::pair{"&amp;", "&"}, std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}})
        for (std::size_t i; (i = s.find(e)) != std::string::npos;)
            s.replace(i, std::string(e).size(), c);
    return s;
}

struct Zelle {
    bool zahl = false;
    double wert = 0;
    std::string text; // UTF-8
    std::string stil;
};

// The cells of the first sheet of a saved workbook, by their A1 names.
std::map<std::string, Zelle> ZellenLesen(const std::string& paket) {
    std::vector<std::string> texte;
    const std::string shared = ZipGlied(paket, "xl/sharedStrings.xml");
    const std::regex si("<si>.*?<t[^>]*>([^<]*)</t>.*?</si>");
    for (std::sregex_iterator i(shared.begin(), shared.end(), si), e; i != e; ++i)
        texte.push_back(XmlText((*i)[1]));
    std::map<std::string, Zelle> zellen;
    const std::string blatt = ZipGlied(paket, "xl/worksheets/sheet1.xml");
    const std::regex c("<c r=\"([A-Z]+[0-9]+)\"([^>]*?)(/>|>(.*?)</c>)");
    const std::regex v("<v>([^<]*)</v>");
    for (std::sregex_iterator i(blatt.begin(), blatt.end(), c), e; i != e; ++i) {
        const std::string attribute = (*i)[2];
        const std::string inhalt = (*i)[4];
        Zelle z;
        std::smatch m;
        if (std::regex_search(attribute, m, std::regex("s=\"([0-9]+)\""))) z.stil = m[1];
        if (std::regex_search(inhalt, m, v)) {
            if (attribute.find("t=\"s\"") != std::string::npos)
                z.text = texte.at(static_cast<std::size_t>(std::stoi(m[1])));
            else {
                z.zahl = true;
                z.wert = std::stod(m[1]);
            }
        }
        zellen[(*i)[1]] = z;
    }
    return zellen;
}

class Preislisten : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        for (const char* name : {"0Artikel.dbf", "0SysArti.dbf"})
            fs::copy_file(fs::path(MIVO_SUITE_DIR) / name, ordner + name, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei, "[USER]\r\nadm=7\r\n[GENERAL]\r\nwindows_ver=10\r\n"));
        SystemTabelleLesen(ordner + "Tabellen.dat", systeme);
        SystemNamenSetzen(systeme);
        // The spreadsheet program records what it is given.
        protokoll = Wurzel() + "/geoeffnet.txt";
        const std::string skript = Wurzel() + "/oeffner.sh";
        ASSERT_TRUE(rtl::WriteFileBytes(skript, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + protokoll + "'\n"));
        ::chmod(skript.c_str(), 0755);
        win::TOutsidePrograms programme;
        programme.Spreadsheet = skript;
        ASSERT_TRUE(win::SaveOutsidePrograms(programme));
    }
    void TearDown() override { Aufraeumen(); }

    // A field of the working table's row of an article number.
    void Aendern(const std::string& tabelle, const std::string& artId, const char* feld, const std::string& wert) {
        db::TTable t;
        t.SetDatabaseName(ordner);
        t.SetTableName(tabelle);
        t.Open();
        for (t.First(); !t.Eof(); t.Next())
            if (rtl::Trim(t.FieldByName("ARTID").AsString()) == artId) {
                t.Edit();
                t.FieldByName(feld).SetAsString(wert);
                t.Post();
                return;
            }
        FAIL() << artId << " not in " << tabelle;
    }

    // The price of the article of that description in a working table.
    double TabellenPreis(const std::string& tabelle, const std::string& bezeichnung) {
        db::TTable t;
        t.SetDatabaseName(ordner);
        t.SetTableName(tabelle);
        t.Open();
        double preis = -1;
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("BEZEICH_1").AsString() == bezeichnung)
                preis = rtl::StrToFloat(rtl::Trim(t.FieldByName("PREIS").AsString()));
        return preis;
    }

    std::string ordner;
    std::string protokoll;
    TSystemTabelle systeme;
};

TEST_F(Preislisten, RecordsKeepTheirFieldsAtTheirPlaces) {
    TPLPreisSatz p{"130", "11130001", "EW-130-01", "Bogen 45\xB0", "   44,80"};
    const std::string rec = PLPreisSatzSchreiben(p);
    ASSERT_EQ(rec.size(), 112u);
    EXPECT_EQ(rec.substr(4, 4), "\x03" "130");
    EXPECT_EQ(rec.substr(8, 9), "\x08" "11130001");
    EXPECT_EQ(rec[17], 9);
    EXPECT_EQ(rec[38], 9);
    EXPECT_EQ(rec.substr(89, 9), "\x08   44,80");
    const TPLPreisSatz zurueck = PLPreisSatzLesen(rec);
    EXPECT_EQ(zurueck.Bezeichnung, p.Bezeichnung);
    EXPECT_EQ(zurueck.NavNr, p.NavNr);

    TPreislisteSatz z;
    z.Bezeichnung = std::string(60, 'x'); // cut to 50
    z.Liste1[20] = "12,50";
    z.Liste3[1] = "L0815";
    const std::string r = PreislisteSatzSchreiben(z);
    ASSERT_EQ(r.size(), 1311u);
    EXPECT_EQ(static_cast<unsigned char>(r[0]), 50);
    EXPECT_EQ(r.substr(51 + 19 * 21, 6), "\x05" "12,50");
    EXPECT_EQ(r.substr(891, 6), "\x05L0815");
    EXPECT_EQ(PreislisteSatzLesen(r).Liste1[20], "12,50");

    EXPECT_EQ(WertSpalte(1), "D");
    EXPECT_EQ(MarkSpalte(1), "C");
    EXPECT_EQ(WertSpalte(12), "Z");
    EXPECT_EQ(WertSpalte(13), "AB");
    EXPECT_EQ(WertSpalte(20), "AP");
    EXPECT_EQ(MarkSpalte(20), "AO");
    EXPECT_EQ(ListenDatei("11", false), "PL-EW_FU_06.xlsx");
    EXPECT_EQ(ListenDatei("40", true), "LL-DW_FU.xlsx");
    EXPECT_EQ(ListenDokument("94"), "PL-LAS.Doc");
    EXPECT_EQ(ListenDatei("81", false), "");
}

TEST_F(Preislisten, TheMatrixOfASystemIsWrittenAsASpreadsheetWithItsPrices) {
    // An article number with a leading zero behind its stock mark.
    Aendern(ArbeitsTabelle(1, 1), "11130001", "NAVNR", "L0815");
    std::string fehler;
    ASSERT_TRUE(PreislisteAufbauen(ordner, systeme, 1, false, fehler)) << fehler;
    const std::vector<TPreislisteSatz> saetze = PreislisteLesen(ordner + "Preisliste.dat");
    // The header and one row per description: fourteen kinds of article in every width and
    // the two articles of all widths.
    ASSERT_EQ(saetze.size(), 17u);
    EXPECT_EQ(saetze[0].Bezeichnung, "Bezeichnung");
    EXPECT_EQ(saetze[0].Liste1[1], "130");
    EXPECT_EQ(saetze[0].Liste1[3], "180");
    EXPECT_EQ(saetze[0].Liste1[4], "X");
    EXPECT_EQ(saetze[0].Liste1[20], "X");
    EXPECT_EQ(saetze[1].Bezeichnung, Ansi("Längenelement 1000 mm"));
    EXPECT_EQ(saetze[4].Bezeichnung, Ansi("Bogen 45°"));
    EXPECT_EQ(saetze[15].Bezeichnung, Ansi("Dichtungspaste hitzebeständig 250 g"));
    EXPECT_EQ(rtl::Trim(saetze[15].Liste1[2]), "12,80");

    office::TWorkbook mappe;
    ExcelZellenFuellen(mappe.ActiveSheet(), systeme[1].Name, saetze);
    const std::string datei = Wurzel() + "/PL-test.xlsx";
    ASSERT_TRUE(mappe.SaveAs(datei));
    const std::map<std::string, Zelle> z = ZellenLesen(datei);
    ASSERT_FALSE(z.empty()) << "unzip could not read " << datei;
    EXPECT_EQ(z.at("A1").text, "EW 0,6 mm");
    EXPECT_EQ(z.at("D2").text, "130");
    EXPECT_EQ(z.at("H2").text, "180");
    EXPECT_EQ(z.count("J2"), 0u);
    EXPECT_EQ(z.at("A3").text, "Längenelement 1000 mm");
    // Prices by hand from the catalogue: 62,40 at DN 130, in proportion to the width.
    EXPECT_TRUE(z.at("D3").zahl);
    EXPECT_DOUBLE_EQ(z.at("D3").wert, 62.40);
    EXPECT_DOUBLE_EQ(z.at("F3").wert, 72.00);
    EXPECT_DOUBLE_EQ(z.at("H3").wert, 86.40);
    EXPECT_DOUBLE_EQ(z.at("F9").wert, 51.69); // Bogen 45°: 44,80 x 150 / 130
    // The article number below its price stays text with its zero; its mark to the left.
    EXPECT_FALSE(z.at("D4").zahl);
    EXPECT_EQ(z.at("D4").text, "0815");
    EXPECT_EQ(z.at("C3").text, "L");
    EXPECT_EQ(z.at("F4").text, "W-150-01");
    EXPECT_EQ(z.at("A33").text, "Montageschlüssel für Klemmbänder");
    EXPECT_EQ(z.count("A35"), 0u);
    // The prices carry the number format with two decimals.
    const std::string stile = ZipGlied(datei, "xl/styles.xml");
    EXPECT_NE(stile.find("formatCode=\"#,##0.00\""), std::string::npos);
    EXPECT_FALSE(z.at("D3").stil.empty());

    // Every price of the sheet is the price of its description in its width's table.
    int geprueft = 0;
    for (const auto& [name, zelle] : z) {
        if (!zelle.zahl) continue;
        const std::smatch m = [&] {
            std::smatch t;
            std::regex_match(name, t, std::regex("([A-Z]+)([0-9]+)"));
            return t;
        }();
        const std::string spalte = m[1];
        const int zeile = std::stoi(m[2]);
        int breite = 0;
        for (int j = 1; j <= 3; ++j)
            if (WertSpalte(j) == spalte) breite = j;
        ASSERT_GT(breite, 0) << name;
        ASSERT_EQ(zeile % 2, 1) << name;
        const std::string bezeichnung = Ansi(z.at("A" + std::to_string(zeile)).text.c_str());
        EXPECT_NEAR(zelle.wert, TabellenPreis(ArbeitsTabelle(1, breite), bezeichnung), 1e-9) << name;
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 48);
}

TEST_F(Preislisten, StockMarksSameDescriptionsAndAMisplacedArticle) {
    // Two articles of one width under one description: the later one by position fills
    // the cell. An article without a number gets blank number cells.
    Aendern(ArbeitsTabelle(1, 1), "11130002", "BEZEICH_1", Ansi("Längenelement 1000 mm"));
    Aendern(ArbeitsTabelle(1, 2), "11150003", "NAVNR", "");
    std::string fehler;
    ASSERT_TRUE(PreislisteAufbauen(ordner, systeme, 1, false, fehler)) << fehler;
    std::vector<TPreislisteSatz> saetze = PreislisteLesen(ordner + "Preisliste.dat");
    EXPECT_EQ(rtl::Trim(saetze[1].Liste1[1]), "38,90");
    EXPECT_EQ(saetze[1].Liste3[1], "EW-130-02");
    EXPECT_EQ(rtl::Trim(saetze[2].Liste1[1]), "");
    EXPECT_EQ(saetze[3].Liste3[2], "  ");

    // With the stock marks the price cells hold the first letter of the number.
    ASSERT_TRUE(PreislisteAufbauen(ordner, systeme, 1, true, fehler)) << fehler;
    saetze = PreislisteLesen(ordner + "Preisliste.dat");
    EXPECT_EQ(saetze[4].Liste1[1], "E");
    office::TWorksheet blatt;
    ExcelZellenFuellen(blatt, systeme[1].Name, saetze);
    ASSERT_NE(blatt.Cell("D9"), nullptr);
    EXPECT_FALSE(blatt.Cell("D9")->IsNumber);
    EXPECT_EQ(blatt.Cell("D9")->Text, "E");

    // An article that is not where the system-article table has it: the build stops with
    // the message and the previous matrix stays.
    const std::string vorher = Lesen(ordner + "Preisliste.dat");
    Aendern(ArbeitsTabelle(1, 2), "11150004", "ARTID", "11150099");
    EXPECT_FALSE(PreislisteAufbauen(ordner, systeme, 1, false, fehler));
    EXPECT_EQ(fehler.rfind("Position not found: 11150099\r\n", 0), 0u) << fehler;
    EXPECT_NE(fehler.find("SysArt: 11150004"), std::string::npos) << fehler;
    EXPECT_EQ(Lesen(ordner + "Preisliste.dat"), vorher);
}

TEST_F(Preislisten, AnArticleDescribedBezeichnungIsARowOfItsOwnBesideTheHeading) {
    std::string fehler;
    ASSERT_TRUE(PreislisteAufbauen(ordner, systeme, 1, false, fehler)) << fehler;
    const std::vector<TPreislisteSatz> vorher = PreislisteLesen(ordner + "Preisliste.dat");
    ASSERT_GE(vorher.size(), 3u);
    // The first description of the list is renamed in every width's table.
    const std::string erste = vorher[1].Bezeichnung;
    for (int k = 1; k <= 19; ++k) {
        if (systeme[1].DN[k] == "X" || !fs::exists(ordner + ArbeitsTabelle(1, k))) continue;
        db::TTable t;
        t.SetDatabaseName(ordner);
        t.SetTableName(ArbeitsTabelle(1, k));
        t.Open();
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("BEZEICH_1").AsString().substr(0, 50) == erste) {
                t.Edit();
                t.FieldByName("BEZEICH_1").SetAsString("Bezeichnung");
                t.Post();
            }
    }
    ASSERT_TRUE(PreislisteAufbauen(ordner, systeme, 1, false, fehler)) << fehler;
    const std::vector<TPreislisteSatz> nachher = PreislisteLesen(ordner + "Preisliste.dat");
    ASSERT_EQ(nachher.size(), vorher.size());
    // The heading keeps the width labels, the article row its prices.
    EXPECT_EQ(nachher[0].Bezeichnung, "Bezeichnung");
    EXPECT_EQ(nachher[0].Liste1, vorher[0].Liste1);
    EXPECT_EQ(nachher[1].Bezeichnung, "Bezeichnung");
    EXPECT_EQ(nachher[1].Liste1, vorher[1].Liste1);
}

TEST_F(Preislisten, TheWindowWritesTheListAndAsksBeforeReplacingIt) {
    std::vector<std::string> texte;
    std::deque<std::string> knoepfe;
    vcl::testing::SetModalResponder([&](vcl::TForm& form) {
        if (auto* fenster = dynamic_cast<TForm12*>(&form)) {
            ASSERT_GT(fenster->ComboBox1->Items().Count(), 0);
            EXPECT_EQ(fenster->ComboBox1->Items().Strings(0), "EW 0,6 mm");
            EXPECT_TRUE(fenster->CheckBox1->Visible());
            fenster->OKButton1->Click();
            return;
        }
        MeldungBeantworten(form, texte, knoepfe);
    });
    PreislistenFensterAnmelden();
    TForm1* f = TarifoStarten();
    ASSERT_NE(f, nullptr);
    const std::string liste = ordner + "preisliste/PL-EW_FU_06.xlsx";
    f->PreislisteClick();
    ASSERT_TRUE(fs::exists(liste));
    EXPECT_TRUE(texte.empty()) << texte.front();
    EXPECT_DOUBLE_EQ(ZellenLesen(liste).at("D3").wert, 62.40);
    // The saved list is handed to the spreadsheet program, which starts without waiting.
    for (int i = 0; i < 200 && Lesen(protokoll).empty(); ++i)
        ::usleep(10000);
    EXPECT_NE(Lesen(protokoll).find("PL-EW_FU_06.xlsx"), std::string::npos);

    // Asked again: No keeps the list as it is.
    Aendern(ArbeitsTabelle(1, 1), "11130001", "PREIS", "   99,00");
    knoepfe = {"No"};
    f->PreislisteClick();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_NE(texte[0].find("PL-EW_FU_06.xlsx"), std::string::npos) << texte[0];
    EXPECT_DOUBLE_EQ(ZellenLesen(liste).at("D3").wert, 62.40);
    knoepfe = {"Yes"};
    f->PreislisteClick();
    EXPECT_DOUBLE_EQ(ZellenLesen(liste).at("D3").wert, 99.00);
}

} // namespace
