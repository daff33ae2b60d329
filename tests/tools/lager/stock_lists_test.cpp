/*
 * Creates the order list, the count list and the text export from a small stock and checks the
 * files they leave. Liste runs ListeErstellen with a fixed place and date, Gespeichert reads the
 * saved document back, and Dump turns it into text that is compared with the rows built by Zeilen.
 * Both lists print a header wherever system or nominal width differs from the record before, so
 * the order of kBestand matters to the expected texts.
 */
#include "platform/office/word.h"
#include "platform/rtf/reader.h"
#include "platform/rtf/text.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/sysutils.h"
#include "tests/platform/rtf/rtf_test_util.h"
#include "tests/tools/lager/lager_fixture.h"
#include "tools/lager/core/stock_lists.h"

#include <sstream>

using namespace roriz;
using lagertest::Satz;
using rtf::test::Dump;

namespace {

// Fixed, because the order list carries the date in its file name, heading and footer.
const rtl::TDateTime kTag = rtl::EncodeDate(2027, 3, 5);
// The literal is split because "d" is a hexadecimal digit and would otherwise be read as part of
// the escape \xFC.
const std::string kLager = "Lager S\xFC"
                           "d";

// Two groups of one system, then a new system with the same nominal width, then a new width.
const std::vector<TLagerSatz> kBestand = {
    Satz("A1", "10", "10", "DW-FU", "150", "Rohr 1000"),
    Satz("A2", "10", "7,5", "DW-FU", "150", "Bogen 45\xB0"),
    Satz("A3", "4", "1", "EW-FU", "150", "Rohr 500"),
    Satz("A4", "3", "5", "EW-FU", "180", "Wandhalter verstellbar f\xFCr Dachdurchf\xFChrung"),
    Satz("A5", "2", "1,75", "EW-FU", "180", "Kondensatschale"),
};

class LagerListen : public lagertest::LagerTest {
  protected:
    // After a failed read an empty document is returned, so the caller's comparisons still run and
    // fail instead of reaching into an empty optional.
    rtf::Document Gespeichert(const std::string& name) {
        auto doc = rtf::ReadRtf(Content(Path(name)));
        EXPECT_TRUE(doc.has_value()) << name;
        return doc ? *doc : rtf::Document{};
    }
    // Returns the path of the saved document. Each call works with a Word object of its own, so
    // nothing carries over from one list to the next except the files in dir_.
    std::string Liste(TListenArt art, const std::vector<TLagerSatz>& saetze) {
        office::TWordApplication word;
        return ListeErstellen(word, art, saetze, kLager, kTag, dir_);
    }
    // Judges a paragraph by its last item. A paragraph without items is reported as a failure and
    // counts as not bold.
    static bool Fett(const rtf::Document& doc, int block) {
        const rtf::Paragraph& p = rtf::test::Para(doc, block);
        EXPECT_FALSE(p.items.empty()) << block;
        return !p.items.empty() && p.items.back().format.bold;
    }
};

// The expected rows are written in the ANSI code page while Dump gives UTF-8, hence the
// conversion; each row ends with a line feed, the last one too.
std::string Zeilen(std::initializer_list<std::string> zeilen) {
    std::string s;
    for (const std::string& z : zeilen)
        s += rtf::FromAnsi(z) + "\n";
    return s;
}

// Only Soll minus Ist above zero is listed: A1 gives 10 - 10 = 0 and A4 gives 3 - 5 = -2, so both
// are left out, while A2, A3 and A5 give 2,50, 3,00 and 0,25.
TEST_F(LagerListen, OrderListNamesWhatIsMissingByGroup) {
    EXPECT_EQ(Liste(TListenArt::Bestellung, kBestand), Path("05.03.2027.doc"));
    const rtf::Document doc = Gespeichert("05.03.2027.doc");
    // Target 10 and actual 10 is not missing; 7,5 of 10 gives 2,50 right-aligned in six
    // characters; the same width in a new system gets a header of its own.
    EXPECT_EQ(Dump(doc), Zeilen({
                             "\tBestellung        " + kLager + "    05.03.2027",
                             "",
                             "         Anzahl                                        Bezeichnung",
                             "",
                             "",
                             "",
                             "DN 150  DW-FU",
                             "",
                             "\t  2,50\t\tBogen 45\xB0",
                             "\t",
                             "",
                             "DN 150  EW-FU",
                             "",
                             "\t  3,00\t\tRohr 500",
                             "\t",
                             "",
                             "DN 180  EW-FU",
                             "",
                             "\t  0,25\t\tKondensatschale",
                             "\t",
                         }));
    // A new system switches bold for its lines; the headers after it stand in the other face.
    EXPECT_FALSE(Fett(doc, 8));
    // Blocks count from 0 like the rows expected above: 11 and 13 are the header and the article
    // of DN 150 EW-FU, 16 and 18 those of DN 180. The system is still EW-FU there, so the new
    // width alone does not switch the face.
    EXPECT_FALSE(Fett(doc, 11));
    EXPECT_TRUE(Fett(doc, 13));
    EXPECT_FALSE(Fett(doc, 16));
    EXPECT_TRUE(Fett(doc, 18));

    const rtf::Paragraph& erste = rtf::test::Para(doc, 0);
    EXPECT_EQ(erste.format.tabs, (std::vector<rtf::TabStop>{{rtf::CmToTwips(2), rtf::TabAlign::Right}}));
    EXPECT_EQ(rtf::test::Para(doc, 8).format.tabs, erste.format.tabs) << "the tab stop holds for the list";
    EXPECT_EQ(erste.items.at(0).format.fontName, "Arial");
    // RTF counts font sizes in half points: 20 is 10 point, and the 16 in the footer is 8 point.
    EXPECT_EQ(erste.items.at(0).format.halfPoints, 20);
    EXPECT_EQ(doc.page.marginLeft, rtf::CmToTwips(2));
    EXPECT_EQ(doc.page.marginRight, rtf::CmToTwips(2));
    EXPECT_EQ(doc.page.footerDistance, rtf::CmToTwips(0.8));

    EXPECT_EQ(Dump(doc.footer), "<page>   von   <numpages>     05.03.2027\n");
    const rtf::Paragraph& fuss = std::get<rtf::Paragraph>(doc.footer.at(0));
    EXPECT_EQ(fuss.items.back().format.halfPoints, 16);
}

// The quantity shown is the target, so A2 stands with 10,00 and not 7,50, and A4 is listed
// although more than its target is there.
TEST_F(LagerListen, CountListHasALineForEveryArticle) {
    EXPECT_EQ(Liste(TListenArt::ZaehlListe, kBestand), Path("Z\xE4hl_liste.doc"));
    const rtf::Document doc = Gespeichert("Z\xE4hl_liste.doc");
    const std::string ist = "\t\t____";
    // Names are filled with underscores to 37 characters, which keeps the blanks for the count in
    // one column: "Rohr 1000" has 9 and gets 28, "Kondensatschale" has 15 and gets 22.
    EXPECT_EQ(Dump(doc), Zeilen({
                             "\tZ\xE4hl_Liste   " + kLager + "   05.03.2027",
                             "",
                             "         Anzahl                                        Bezeichnung"
                             "                                  Ist     ",
                             "",
                             "",
                             "",
                             "DN 150  DW-FU",
                             "",
                             "\t 10,00\tRohr 1000" + std::string(28, '_') + ist,
                             "\t 10,00\tBogen 45\xB0" + std::string(28, '_') + ist,
                             "\t",
                             "",
                             "DN 150  EW-FU",
                             "",
                             "\t  4,00\tRohr 500" + std::string(29, '_') + ist,
                             "\t",
                             "",
                             "DN 180  EW-FU",
                             "",
                             // cut to 37 characters
                             "\t  3,00\tWandhalter verstellbar f\xFCr Dachdurchf" + ist,
                             "\t  2,00\tKondensatschale" + std::string(22, '_') + ist,
                             "\t",
                         }));
    // The footer ends with the document's name, which is the date only for the order list.
    EXPECT_EQ(Dump(doc.footer), "<page>   von   <numpages>     Z\xC3\xA4hl_liste\n");
}

TEST_F(LagerListen, OrderListOfTheSameDayIsReplaced) {
    Liste(TListenArt::Bestellung, kBestand);
    std::vector<TLagerSatz> geliefert = kBestand;
    // Now 2 of 2 are there, so the article must vanish; if it were still found, the second list
    // would not have replaced the first.
    geliefert[4].Ist = "2";
    Liste(TListenArt::Bestellung, geliefert);
    EXPECT_EQ(rtl::FindFiles(dir_, "*.doc"), std::vector<std::string>{"05.03.2027.doc"});
    EXPECT_EQ(Dump(Gespeichert("05.03.2027.doc")).find("Kondensatschale"), std::string::npos);
}

// A short date format with "/" names the file with dots, so it stays in the stock folder.
TEST_F(LagerListen, DateWithSlashesStaysAFileName) {
    rtl::FormatSettings().ShortDateFormat = "dd/mm/yyyy";
    rtl::FormatSettings().DateSeparator = '/';
    EXPECT_EQ(DokumentName(TListenArt::Bestellung, kTag), "05.03.2027");
    EXPECT_EQ(Liste(TListenArt::Bestellung, kBestand), Path("05.03.2027.doc"));
    // Only the file name changes to dots; the heading keeps the date as the user's format writes
    // it.
    EXPECT_EQ(rtf::test::Para(Gespeichert("05.03.2027.doc"), 0).items.at(0).text,
              "\tBestellung        " + rtf::FromAnsi(kLager) + "    05/03/2027");
}

TEST_F(LagerListen, NothingIsSavedForAnEmptyStockOrAStockOfNoNumber) {
    EXPECT_THROW(Liste(TListenArt::Bestellung, {}), ELagerFehler);
    std::vector<TLagerSatz> falsch = kBestand;
    // The bad number stands in the third record, behind two good ones, and still no document may
    // be left in the folder.
    falsch[2].Ist = "eins";
    EXPECT_THROW(Liste(TListenArt::Bestellung, falsch), rtl::EConvertError);
    falsch[2].Soll = "";
    EXPECT_THROW(Liste(TListenArt::ZaehlListe, falsch), rtl::EConvertError);
    EXPECT_TRUE(rtl::FindFiles(dir_, "*.doc").empty());
}

TEST_F(LagerListen, StockTypedWithADecimalPointCounts) {
    // Typed in the spreadsheet as "7.5" of "10": 2,50 are missing, as with "7,5".
    std::vector<TLagerSatz> bestand = kBestand;
    bestand[1].Ist = "7.5";
    bestand[1].Soll = "10.0";
    Liste(TListenArt::Bestellung, bestand);
    // Taken before the next call, which saves under the same name and replaces this document.
    const std::string mitPunkt = Dump(Gespeichert("05.03.2027.doc"));
    EXPECT_NE(mitPunkt.find(rtf::FromAnsi("\t  2,50\t\tBogen 45\xB0\n")), std::string::npos) << mitPunkt;
    Liste(TListenArt::Bestellung, kBestand);
    EXPECT_EQ(mitPunkt, Dump(Gespeichert("05.03.2027.doc")));
}

TEST_F(LagerListen, TextExportLines) {
    const std::vector<TLagerSatz> saetze = {
        Satz("DW-150-B45", "10", "7,5", "DW-FU", "150", "DW-FU Bogen 45\xB0", "88,3"),
        Satz("X", "1234,5", "-1", "S", "80", "", "0"),
    };
    // Quantities and price are right-aligned in six characters with two decimals, so "88,3"
    // becomes " 88,30" after the separating blank.
    EXPECT_EQ(TextZeile(saetze[0]), " 10,00   7,50 DW-FU 150 DW-FU Bogen 45\xB0 DW-150-B45  88,30");
    TextExportSchreiben(Path("lager.txt"), saetze);
    // A number wider than six characters is not cut: 1234,50 takes seven. The empty name leaves
    // two blanks before X, and the export adds CR LF after each line, the last included.
    EXPECT_EQ(Content(Path("lager.txt")), TextZeile(saetze[0]) + "\r\n1234,50  -1,00 S 80  X   0,00\r\n");
}

} // namespace
