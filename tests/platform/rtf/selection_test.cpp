#include "platform/rtf/reader.h"
#include "platform/rtf/selection.h"
#include "platform/rtf/writer.h"
#include "tests/platform/rtf/rtf_test_util.h"

#include <gtest/gtest.h>

using namespace rtf;
using namespace rtf::test;

namespace {

std::string Rows3(const char* rows) { return std::string("\\trowd\\cellx1000\\cellx2000\\cellx3000") + rows + "\\pard"; }

} // namespace

TEST(RtfSelection, ReplaceOneIgnoresCaseAndLeavesTheReplacementSelected) {
    Document doc = Doc("Hallo {\\b \\{_A}1\\}, \\{_a1\\} und \\{_A1\\}.");
    Selection sel(doc);
    sel.HomeKey();
    ASSERT_TRUE(sel.ReplaceOne("{_A1}", "Welt"));
    EXPECT_EQ(Dump(doc), "Hallo Welt, {_a1} und {_A1}.\n");
    EXPECT_EQ(sel.Text(), "Welt");
    // The replacement takes the format of the first replaced character (bold "{_A").
    EXPECT_TRUE(Para(doc, 0).items.at(1).format.bold);
    EXPECT_EQ(Para(doc, 0).items.at(1).text, "Welt");
    // The next search goes on from the selection.
    ASSERT_TRUE(sel.ReplaceOne("{_a1}", ""));
    EXPECT_EQ(sel.Start(), sel.End());
    EXPECT_EQ(sel.Start(), 12);
    EXPECT_EQ(Dump(doc), "Hallo Welt,  und {_A1}.\n");
    // Absent: nothing changes, the selection stays.
    EXPECT_FALSE(sel.ReplaceOne("{_XX}", "y"));
    EXPECT_FALSE(sel.ReplaceOne("", "y"));
    EXPECT_EQ(sel.Start(), 12);
    EXPECT_EQ(Dump(doc), "Hallo Welt,  und {_A1}.\n");
}

TEST(RtfSelection, SearchingWrapsAndFoldsTheCaseOfTheSuitesScripts) {
    Document doc = Doc("{\\fonttbl{\\f1\\fcharset238 Arial CE;}}\\f1 \\'a3\\'f3d\\'9f und \\u1046?\\u1080? "
                       "\\par\\trowd\\cellx900\\intbl \\'c4\\'d6\\'dc\\cell\\row\\pard end");
    Selection sel(doc);
    struct Case {
        const char* what;
        int start;
    } cases[] = {
        {"\xC5\x82\xC3\x93" "D\xC5\xB9", 0},      // łÓDŹ finds Łódź
        {"\xD0\xB6\xD0\x98", 9},                  // жИ finds Жи
        {"\xC3\xA4\xC3\xB6\xC3\xBC", 13},         // äöü in a table cell
        {"END", 17},
    };
    for (const Case& c : cases) {
        sel.HomeKey();
        ASSERT_TRUE(sel.Find(c.what)) << c.what;
        EXPECT_EQ(sel.Start(), c.start) << c.what;
    }
    // From behind the last match the search continues at the start.
    sel.SetRange(17, 17);
    ASSERT_TRUE(sel.Find("und"));
    EXPECT_EQ(sel.Start(), 5);
    EXPECT_FALSE(sel.Find("und und"));
}

TEST(RtfSelection, ReplaceAll) {
    Document doc = Doc("\\{_K5\\} a \\{_k5\\}\\par{\\i \\{_K}5\\} aXa");
    Selection sel(doc);
    sel.SetRange(9, 9); // inside the second match
    EXPECT_EQ(sel.ReplaceAll("{_K5}", "Telefon 0815"), 3);
    EXPECT_EQ(Dump(doc), "Telefon 0815 a Telefon 0815\nTelefon 0815 aXa\n");
    EXPECT_TRUE(Para(doc, 1).items.at(0).format.italic);
    // The selection follows the text: inside a replaced match it goes to the match's start.
    EXPECT_EQ(sel.Start(), 15);
    // A replacement holding the pattern is not searched again.
    EXPECT_EQ(sel.ReplaceAll("a", "aa"), 3);
    EXPECT_EQ(Dump(doc), "Telefon 0815 aa Telefon 0815\nTelefon 0815 aaXaa\n");
    EXPECT_EQ(sel.ReplaceAll("0815 ", ""), 2);
    EXPECT_EQ(Dump(doc), "Telefon aa Telefon 0815\nTelefon aaXaa\n");
}

TEST(RtfSelection, ReplacementsWithLineEndsMakeParagraphs) {
    Document doc = Doc("\\{_A8\\}\\par next");
    Selection sel(doc);
    sel.HomeKey();
    ASSERT_TRUE(sel.ReplaceOne("{_A8}", "Firma\rZusatz - Weg 1 - Ort"));
    EXPECT_EQ(Dump(doc), "Firma\nZusatz - Weg 1 - Ort\nnext\n");
    EXPECT_EQ(sel.Text(), "Firma\rZusatz - Weg 1 - Ort");
}

TEST(RtfSelection, MovingByCellSelectsTheCellAndAddsRowsAtTheEnd) {
    Document doc = Doc(Rows3("\\intbl \\{_AN\\}\\cell b\\cell c1\\par c2\\cell\\row"));
    Selection sel(doc);
    sel.HomeKey();
    ASSERT_TRUE(sel.ReplaceOne("{_AN}", ""));
    sel.TypeText("1");
    ASSERT_TRUE(sel.MoveRightCell());
    EXPECT_EQ(sel.Text(), "b");
    sel.TypeText("2 Stk");
    ASSERT_TRUE(sel.MoveRightCell());
    EXPECT_EQ(sel.Text(), "c1\rc2"); // the whole content, without the cell's end
    sel.TypeText("Rohr\r\nDN 150");
    // Right from the last cell: a new row like the last one.
    ASSERT_TRUE(sel.MoveRightCell());
    EXPECT_EQ(sel.Start(), sel.End());
    sel.TypeText("n");
    EXPECT_EQ(Dump(doc), "[1|2 Stk|Rohr/DN 150][n||]\n\n");
    const auto& rows = std::get<Table>(doc.body.at(0)).rows;
    EXPECT_EQ(rows.at(1).cells.at(2).rightEdge, 3000);
    // Left goes back across the row boundary; not before the first cell.
    ASSERT_TRUE(sel.MoveLeftCell());
    EXPECT_EQ(sel.Text(), "Rohr\rDN 150");
    sel.HomeKey();
    EXPECT_FALSE(sel.MoveLeftCell());
    // Outside a table nothing moves.
    Document plain = Doc("x");
    Selection outside(plain);
    EXPECT_FALSE(outside.MoveRightCell());
    EXPECT_FALSE(outside.MoveLeftCell());
}

TEST(RtfSelection, CutAndPasteBetweenCells) {
    Document doc = Doc(Rows3("\\intbl a\\cell b\\cell \\{_AN\\}\\cell\\row"));
    Selection sel(doc);
    sel.HomeKey();
    ASSERT_TRUE(sel.Find("{_AN}"));
    sel.MoveLeftCell();
    sel.MoveLeftCell();
    sel.Cut();
    sel.MoveRightCell();
    sel.MoveRightCell();
    sel.Paste();
    EXPECT_EQ(Dump(doc), "[|b|a]\n\n");
    sel.MoveLeftCell();
    sel.Copy();
    sel.MoveLeftCell();
    sel.Paste();
    EXPECT_EQ(Dump(doc), "[b|b|a]\n\n");
}

TEST(RtfSelection, MovingDownByLinesWhereALineIsAParagraphOrARow) {
    Document doc = Doc("L1\\par L2\\par" + Rows3("\\intbl r1a\\cell r1b\\cell r1c\\cell\\row\\intbl r2a\\cell r2b\\cell "
                                                 "r2c\\cell\\row") +
                       " L5\\par L6");
    Selection sel(doc);
    sel.HomeKey();
    EXPECT_EQ(sel.MoveDown(1, false), 1);
    EXPECT_EQ(sel.Start(), 3); // start of L2
    EXPECT_EQ(sel.MoveDown(2, true), 2);
    EXPECT_EQ(sel.Text(), "L2\rr1a\rr1b\rr1c\r"); // L2 and the first row, up to the second
    // Within a table a move keeps the cell's column.
    sel.SetRange(10, 10); // in r1b
    EXPECT_EQ(sel.MoveDown(1, false), 1);
    EXPECT_EQ(sel.Start(), CellStart(doc.body, 2, 1, 1));
    // Past the last line: the end of the story.
    EXPECT_EQ(sel.MoveDown(10, false), 2);
    EXPECT_EQ(sel.Start(), StoryLength(doc.body) - 1);
    sel.GoToLine(3);
    EXPECT_EQ(sel.Start(), 6);
    sel.GoToLine(1);
    EXPECT_EQ(sel.Start(), 0);
    // A body emptied behind the selection's back gets its paragraph again.
    doc.body.clear();
    sel.GoToLine(2);
    EXPECT_EQ(sel.MoveDown(1, false), 0);
    sel.TypeText("x");
    EXPECT_EQ(Dump(doc), "x\n");
}

TEST(RtfSelection, CopyingABlockOfLinesOncePerSection) {
    // The section block of a template: a heading and a table, then a separating line.
    Document doc = Doc("\\{_AB\\}\\par" + Rows3("\\intbl \\{_AN\\}\\cell\\cell\\cell\\row") + " \\par rest");
    Selection sel(doc);
    sel.HomeKey();
    ASSERT_TRUE(sel.Find("{_AB}"));
    sel.MoveDown(2, true);
    sel.Copy();
    EXPECT_EQ(Dump(sel.Clipboard().blocks), "{_AB}\n[{_AN}||]\n");
    sel.MoveDown(1, false);
    for (int section = 2; section <= 3; ++section) {
        sel.TypeParagraph();
        sel.Paste();
    }
    EXPECT_EQ(Dump(doc), "{_AB}\n[{_AN}||]\n\n\n{_AB}\n[{_AN}||]\n\n{_AB}\n[{_AN}||]\nrest\n");
    sel.HomeKey();
    int blocks = 0;
    while (sel.ReplaceOne("{_AB}", "Abschnitt " + std::to_string(blocks + 1))) ++blocks;
    EXPECT_EQ(blocks, 3);
    EXPECT_EQ(Dump(doc), "Abschnitt 1\n[{_AN}||]\n\n\nAbschnitt 2\n[{_AN}||]\n\nAbschnitt 3\n[{_AN}||]\nrest\n");
}

TEST(RtfSelection, TypingTextWithLineEndsTabsAndPageBreaks) {
    Document doc = Doc("\\tx1134 ab");
    Selection sel(doc);
    sel.SetRange(1, 1);
    sel.TypeText("1\r\n2\t3\f4\r5\n6");
    EXPECT_EQ(Dump(doc), "a1\n2\t3\f4\n5\n6b\n");
    EXPECT_EQ(sel.Start(), 12);
    EXPECT_EQ(Para(doc, 3).format.tabs.size(), 1u);
    sel.TypeParagraph();
    EXPECT_EQ(Dump(doc), "a1\n2\t3\f4\n5\n6\nb\n");
    // Typing replaces the selection.
    sel.SetRange(0, 2);
    sel.TypeText("X");
    EXPECT_EQ(Dump(doc), "X\n2\t3\f4\n5\n6\nb\n");
}

TEST(RtfSelection, FontOfTypedText) {
    Document doc;
    Selection sel(doc);
    sel.SetFontName("Arial");
    sel.SetFontSize(14);
    sel.ToggleBold();
    sel.TypeText("Querschnittsberechnung");
    sel.ToggleBold();
    sel.SetFontSize(10);
    sel.SetFontColorIndex(2);
    sel.TypeText(" Text");
    const Paragraph& p = Para(doc, 0);
    ASSERT_EQ(p.items.size(), 2u);
    EXPECT_EQ(p.items[0].format.fontName, "Arial");
    EXPECT_EQ(p.items[0].format.halfPoints, 28);
    EXPECT_TRUE(p.items[0].format.bold);
    EXPECT_EQ(p.items[0].format.color, kAutoColor);
    EXPECT_EQ(p.items[1].format.halfPoints, 20);
    EXPECT_FALSE(p.items[1].format.bold);
    EXPECT_EQ(p.items[1].format.color, Rgb(0, 0, 255));
    // A move forgets the font set for typing.
    sel.ToggleBold();
    sel.HomeKey();
    sel.TypeText(">");
    EXPECT_TRUE(Para(doc, 0).items.at(0).format.bold); // takes the first character's format
    EXPECT_EQ(Para(doc, 0).items.at(0).text, ">Querschnittsberechnung");
}

TEST(RtfSelection, FontOfSelectedText) {
    Document doc = Doc("a{\\b b}c");
    Selection sel(doc);
    sel.SetRange(0, 3);
    sel.ToggleBold(); // not all bold: all become bold
    EXPECT_EQ(Para(doc, 0).items.size(), 1u);
    EXPECT_TRUE(Para(doc, 0).items.at(0).format.bold);
    sel.ToggleBold(); // all bold: none is
    EXPECT_FALSE(Para(doc, 0).items.at(0).format.bold);
    sel.SetRange(1, 2);
    sel.SetFontColorIndex(6);
    sel.SetFontColorIndex(17); // not one of Word's indices: ignored
    sel.SetFontName("Times New Roman");
    const Inline& b = Para(doc, 0).items.at(1);
    EXPECT_EQ(b.text, "b");
    EXPECT_EQ(b.format.color, Rgb(255, 0, 0));
    EXPECT_EQ(b.format.fontName, "Times New Roman");
}

TEST(RtfSelection, DeletingTableRows) {
    const char* rows = "\\intbl Pos\\cell Menge\\cell Text\\cell\\row\\intbl \\{_LSUM\\}\\cell\\cell\\cell\\row"
                       "\\intbl \\{_ZSUM\\}\\cell z\\cell\\cell\\row\\intbl last\\cell\\cell\\cell\\row";
    Document doc = Doc(Rows3(rows) + " after");
    Selection sel(doc);
    sel.HomeKey();
    ASSERT_TRUE(sel.ReplaceOne("{_LSUM}", ""));
    ASSERT_TRUE(sel.DeleteRows());
    EXPECT_EQ(Dump(doc), "[Pos|Menge|Text][{_ZSUM}|z|][last||]\nafter\n");
    // The insertion point is in the row that took the place, in the same column.
    ASSERT_TRUE(sel.MoveRightCell());
    EXPECT_EQ(sel.Text(), "z");
    // Deleting the last row leaves the insertion point after the table.
    sel.HomeKey();
    ASSERT_TRUE(sel.Find("last"));
    ASSERT_TRUE(sel.DeleteRows());
    EXPECT_EQ(Dump(doc), "[Pos|Menge|Text][{_ZSUM}|z|]\nafter\n");
    EXPECT_EQ(sel.Start(), BlockStart(doc.body, 1));
    EXPECT_FALSE(sel.DeleteRows());
    // A selection over two rows deletes both; the last rows take the table with them.
    sel.SetRange(0, CellStart(doc.body, 0, 1, 1));
    ASSERT_TRUE(sel.DeleteRows());
    EXPECT_EQ(Dump(doc), "after\n");
    EXPECT_EQ(sel.Start(), 0);
}

TEST(RtfSelection, DeletingRowsFourTimesInARow) {
    Document doc = Doc(Rows3("\\intbl a\\cell\\cell\\cell\\row\\intbl \\{_SUM\\}\\cell\\cell\\cell\\row"
                             "\\intbl MwSt\\cell\\cell\\cell\\row\\intbl Brutto\\cell\\cell\\cell\\row"
                             "\\intbl Gruppen\\cell\\cell\\cell\\row\\intbl z\\cell\\cell\\cell\\row"));
    Selection sel(doc);
    sel.HomeKey();
    ASSERT_TRUE(sel.ReplaceOne("{_SUM}", ""));
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(sel.DeleteRows());
    EXPECT_EQ(Dump(doc), "[a||][z||]\n\n");
}

TEST(RtfSelection, InsertingAnotherRtfDocument) {
    Document doc = Doc("vor\\{_QB\\}nach");
    Selection sel(doc);
    sel.HomeKey();
    ASSERT_TRUE(sel.ReplaceOne("{_QB}", ""));
    ASSERT_TRUE(sel.InsertFile("{\\rtf1{\\fonttbl{\\f0 Courier New;}}{\\header kopf\\par}\\f0\\qc Ergebnis\\par"
                               "\\trowd\\cellx1000\\intbl 1\\cell\\row\\pard Ende\\par}"));
    // All paragraphs come with their ends; the header of the inserted document does not.
    EXPECT_EQ(Dump(doc), "vorErgebnis\n[1]\nEnde\nnach\n");
    EXPECT_TRUE(doc.header.empty());
    EXPECT_EQ(Para(doc, 0).format.alignment, Alignment::Center);
    EXPECT_EQ(Para(doc, 0).items.at(1).format.fontName, "Courier New");
    EXPECT_EQ(sel.Start(), BlockStart(doc.body, 3));
    EXPECT_FALSE(sel.InsertFile("no rtf"));
    EXPECT_EQ(Dump(doc), "vorErgebnis\n[1]\nEnde\nnach\n");
}

TEST(RtfSelection, AddingPicturesAndFields) {
    Document doc = Doc("Logo: \\{_Logo\\}!");
    Selection sel(doc);
    sel.HomeKey();
    ASSERT_TRUE(sel.ReplaceOne("{_Logo}", ""));
    ASSERT_TRUE(sel.AddPicture(Bmp2x2()));
    EXPECT_FALSE(sel.AddPicture("not a picture"));
    EXPECT_EQ(Dump(doc), "Logo: <pic>!\n");
    EXPECT_EQ(sel.Start(), 7);
    const Picture& pic = *Para(doc, 0).items.at(1).picture;
    EXPECT_EQ(pic.kind, PictureKind::Bmp);
    EXPECT_EQ(pic.goalWidth, 40); // 2 pixels at 72 dpi
    // A footer with page numbers, as a stock list has it.
    Selection footer(doc, StoryKind::Footer);
    footer.SetFontName("Arial");
    footer.SetFontSize(8);
    footer.InsertField(FieldKind::Page);
    footer.TypeText("   von   ");
    footer.InsertField(FieldKind::NumPages);
    footer.TypeText("     Bestellung.doc");
    EXPECT_EQ(Dump(doc.footer), "<page>   von   <numpages>     Bestellung.doc\n");
    for (const Inline& in : std::get<Paragraph>(doc.footer.at(0)).items) EXPECT_EQ(in.format.halfPoints, 16);
    const auto back = ReadRtf(WriteRtf(doc));
    ASSERT_TRUE(back);
    ExpectSameDocument(*back, doc);
}

TEST(RtfSelection, TabStopsOfTheParagraphs) {
    Document doc = Doc("\\tx500\\tx900 a\\par b\\par c");
    Selection sel(doc);
    sel.SetRange(0, 2); // "a" and its end: the first paragraph only
    sel.ClearTabStops();
    sel.AddTabStop(CmToTwips(2), TabAlign::Right);
    sel.AddTabStop(567, TabAlign::Left);
    sel.AddTabStop(1134, TabAlign::Center); // replaces the stop at the same place
    EXPECT_EQ(Para(doc, 0).format.tabs, (std::vector<TabStop>{{567, TabAlign::Left}, {1134, TabAlign::Center}}));
    EXPECT_EQ(Para(doc, 1).format.tabs.size(), 2u);
    sel.SetRange(1, 1);
    sel.TypeText("\t20\r\t300");
    EXPECT_EQ(Para(doc, 1).format.tabs, Para(doc, 0).format.tabs); // the typed paragraph keeps them
}

// A priced table as the price tool types it: anchor removed, cells typed, rows added by
// moving right, the sum row deleted, then saved and read back.
TEST(RtfSelection, BuildingAPricedTable) {
    // The item table ends with the anchor row; the sums follow in a table of their own.
    Document doc = Doc("\\{_AB\\}\\par" +
                       Rows3("\\intbl\\b Pos.\\cell Menge\\cell Preis\\cell\\row\\b0\\intbl \\{_AN\\}\\cell\\cell\\cell\\row") +
                       "\\par" + Rows3("\\intbl\\cell Summe\\cell \\{_ZSUM\\}\\cell\\row"));
    Selection sel(doc);
    sel.HomeKey();
    ASSERT_TRUE(sel.ReplaceOne("{_AB}", "Abschnitt 1"));
    sel.HomeKey();
    ASSERT_TRUE(sel.ReplaceOne("{_AN}", ""));
    const char* positions[][3] = {{"1.2", "2", "10,00"}, {"1.10", "1", "5,50"}, {"2", "4", "1,25"}};
    for (int i = 0; i < 3; ++i) {
        for (int c = 0; c < 3; ++c) {
            sel.TypeText(positions[i][c]);
            if (c < 2) sel.MoveRightCell();
        }
        if (i < 2) sel.MoveRightCell();
    }
    EXPECT_EQ(Dump(doc), "Abschnitt 1\n[Pos.|Menge|Preis][1.2|2|10,00][1.10|1|5,50][2|4|1,25]\n\n[|Summe|{_ZSUM}]\n\n");
    sel.HomeKey();
    ASSERT_TRUE(sel.ReplaceOne("{_ZSUM}", "25,50"));
    ASSERT_TRUE(sel.DeleteRows());
    const std::string saved = WriteRtf(doc);
    const auto back = ReadRtf(saved);
    ASSERT_TRUE(back);
    EXPECT_EQ(Dump(*back), "Abschnitt 1\n[Pos.|Menge|Preis][1.2|2|10,00][1.10|1|5,50][2|4|1,25]\n\n\n");
    const auto& rows = std::get<Table>(back->body.at(1)).rows;
    EXPECT_TRUE(rows.at(0).cells.at(0).paragraphs.at(0).items.at(0).format.bold);
    EXPECT_FALSE(rows.at(1).cells.at(0).paragraphs.at(0).items.at(0).format.bold);
}
