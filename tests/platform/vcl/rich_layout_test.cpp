// The paged layout of rich text: ranges into rectangles of the recording printer, a PDF and
// a bitmap; whole lines and rows only, nothing lost or drawn twice across pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/testing.h"
#include "tests/platform/rtf/rtf_test_util.h"

using namespace vcl;
namespace vt = vcl::testing;
namespace fs = std::filesystem;
using namespace rtf::test;

namespace {

struct Drawn {
    int x = 0;
    int y = 0;
    std::string text;
};

// The lines the layout drew on the recording printer since the log was cleared.
std::vector<Drawn> DrawnLines() {
    static const std::regex line(R"re(^RichText (-?\d+),(-?\d+) "(.*)"$)re");
    std::vector<Drawn> out;
    for (const std::string& s : vt::PrinterLog()) {
        std::smatch m;
        if (std::regex_match(s, m, line)) out.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3]});
    }
    return out;
}

rtf::Document Body(std::vector<rtf::Block> blocks) {
    rtf::Document d;
    d.body = std::move(blocks);
    rtf::NormalizeStory(d.body, false);
    return d;
}

std::string Words(int first, int count) {
    std::string s;
    for (int i = first; i < first + count; ++i) s += (i > first ? " " : "") + std::string("Wort") + std::to_string(i);
    return s;
}

// Paragraphs of varied length (one long enough to cross a page), formats, tabs, a line
// break and a table of several rows.
rtf::Document LongDocument() {
    std::vector<rtf::Block> blocks;
    rtf::CharFormat bold;
    bold.bold = true;
    bold.halfPoints = 28;
    for (int i = 0; i < 40; ++i) {
        if (i == 12) {
            rtf::Table t;
            for (int r = 0; r < 8; ++r) {
                rtf::Row row;
                row.cells = {
                    C({P({R("Zeile " + std::to_string(r))})}, 2000),
                    C({P({R(Words(100 * r, 3 + r % 4))}), P({R("zweiter Absatz " + std::to_string(r))})},
                      6000)};
                t.rows.push_back(row);
            }
            blocks.push_back(t);
        }
        std::vector<rtf::Inline> items = {R("Absatz " + std::to_string(i) + ": ", bold),
                                          R(Words(i, 5 + (i * 7) % 30))};
        if (i % 5 == 0) items.push_back(R("\tTab\vneue Zeile"));
        blocks.push_back(P(items));
    }
    rtf::ParaFormat indented;
    indented.firstIndent = 1440;
    blocks.push_back(P({R(Words(1000, 400))}, indented));
    return Body(std::move(blocks));
}

// Every character of the document's paragraphs in order, without paragraph ends and line
// breaks: what the drawn lines must add up to.
std::string AllText(const rtf::Story& story) {
    std::string out;
    auto para = [&](const rtf::Paragraph& p) {
        for (const rtf::Inline& in : p.items)
            for (char c : in.text)
                if (c != '\v') out += c;
    };
    for (const rtf::Block& b : story) {
        if (const auto* p = std::get_if<rtf::Paragraph>(&b)) para(*p);
        else
            for (const rtf::Row& r : std::get<rtf::Table>(b).rows)
                for (const rtf::Cell& c : r.cells)
                    for (const rtf::Paragraph& p : c.paragraphs) para(p);
    }
    return out;
}

class RichLayout : public ::testing::Test {
protected:
    void SetUp() override {
        vt::UseRecordingPrinters({{"Recorder", 600, 0, 0}}, "Recorder");
        p = Printer();
        p->SetPrinterByName("Recorder");
        p->SetFileName("");
        vt::ClearPrinterLog();
    }
    void TearDown() override {
        if (p->Printing()) p->Abort();
        vt::DestroyAllForms();
    }
    static std::string Root() { return std::getenv("MIVO_ROOT"); }
    static int PdfPages(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string s = ss.str();
        static const std::regex page(R"(/Type\s*/Page[^s])");
        return static_cast<int>(
            std::distance(std::sregex_iterator(s.begin(), s.end(), page), std::sregex_iterator()));
    }
    // Prints a document page by page as a printout does; returns the page count.
    int PrintPages(const rtf::Document& doc, const TRect& rect, int fullness,
                   std::vector<std::vector<Drawn>>* pages) {
        const int total = rtf::StoryLength(doc.body);
        int pos = 0;
        int count = 0;
        p->BeginDoc();
        while (pos < total) {
            if (count > 0) p->NewPage();
            ++count;
            vt::ClearPrinterLog();
            const TFormatRange measured = FormatRange(p->Canvas(), doc, rect, pos, -1, false);
            EXPECT_TRUE(DrawnLines().empty());
            const TFormatRange drawn = FormatRange(p->Canvas(), doc, rect, pos, -1, true);
            EXPECT_EQ(measured.NextChar, drawn.NextChar) << "page " << count;
            EXPECT_EQ(measured.Bottom, drawn.Bottom) << "page " << count;
            if (drawn.NextChar <= pos) {
                ADD_FAILURE() << "no progress at " << pos;
                break;
            }
            if (pages) pages->push_back(DrawnLines());
            for (const Drawn& d : DrawnLines()) {
                EXPECT_GE(d.y, rect.Top) << d.text;
                EXPECT_LT(d.y, drawn.Bottom) << d.text;
            }
            EXPECT_LE(drawn.Bottom, rect.Bottom);
            // A page ends only where the next line or row would not fit.
            if (drawn.NextChar < total) {
                EXPECT_GT(drawn.Bottom, rect.Bottom - fullness) << "page " << count;
            }
            pos = drawn.NextChar;
        }
        p->EndDoc();
        return count;
    }
    TPrinter* p = nullptr;
};

} // namespace

TEST_F(RichLayout, PagesTakeEveryLineOnceAndWholeRowsOnly) {
    const rtf::Document doc = LongDocument();
    const TRect rect = Rect(300, 400, 4300, 4400); // 6.7 x 6.7 inches at 600 dpi
    std::vector<std::vector<Drawn>> pages;
    const int count = PrintPages(doc, rect, 600, &pages); // no line or row is an inch high
    EXPECT_GE(count, 4);
    std::string text;
    for (const auto& page : pages)
        for (const Drawn& d : page) text += d.text;
    EXPECT_EQ(text, AllText(doc.body));
    // The long last paragraph crosses pages: its continuation is no first line and starts
    // at the left edge.
    EXPECT_EQ(pages.back().front().x, rect.Left);
    // Both cells of a row, and both paragraphs of a cell, stand on the same page.
    for (int r = 0; r < 8; ++r) {
        int pageOfLabel = -1, pageOfSecond = -1;
        for (size_t k = 0; k < pages.size(); ++k)
            for (const Drawn& d : pages[k]) {
                if (d.text == "Zeile " + std::to_string(r)) pageOfLabel = static_cast<int>(k);
                if (d.text == "zweiter Absatz " + std::to_string(r)) pageOfSecond = static_cast<int>(k);
            }
        EXPECT_NE(pageOfLabel, -1) << r;
        EXPECT_EQ(pageOfLabel, pageOfSecond) << r;
    }
}

TEST_F(RichLayout, RangesStopAtTheirEndAndAtPageBreaks) {
    const rtf::Document doc = Body({P({R("erste Zeile")}), P({R("vor\x0c"
                                                                   "nach dem Umbruch")}),
                                    P({R("Schluss")})});
    // "erste Zeile" 0..10, end 11; "vor" 12..14, the break 15, "nach..." from 16.
    const TRect rect = Rect(0, 0, 4000, 4000);
    p->BeginDoc();
    TCanvas& c = p->Canvas();
    const TFormatRange part = FormatRange(c, doc, rect, 0, 6, true);
    EXPECT_EQ(part.NextChar, 6);
    EXPECT_GT(part.Bottom, rect.Top);
    ASSERT_EQ(DrawnLines().size(), 1u);
    EXPECT_EQ(DrawnLines()[0].text, "erste ");
    vt::ClearPrinterLog();
    const TFormatRange rest = FormatRange(c, doc, rect, part.NextChar, -1, true);
    EXPECT_EQ(rest.NextChar, 16); // the break is used up
    ASSERT_EQ(DrawnLines().size(), 2u);
    EXPECT_EQ(DrawnLines()[0].text, "Zeile");
    EXPECT_EQ(DrawnLines()[0].y, rect.Top); // continues at the rectangle's top
    EXPECT_EQ(DrawnLines()[1].text, "vor");
    vt::ClearPrinterLog();
    const TFormatRange after = FormatRange(c, doc, rect, rest.NextChar, -1, true);
    EXPECT_EQ(after.NextChar, rtf::StoryLength(doc.body));
    ASSERT_EQ(DrawnLines().size(), 2u);
    EXPECT_EQ(DrawnLines()[0].text, "nach dem Umbruch");
    // A rectangle lower than one line takes that line, clipped; an empty range nothing.
    vt::ClearPrinterLog();
    const TFormatRange low = FormatRange(c, doc, Rect(0, 100, 4000, 110), 0, -1, true);
    EXPECT_EQ(low.NextChar, 12);
    EXPECT_EQ(low.Bottom, 110);
    ASSERT_EQ(DrawnLines().size(), 1u);
    EXPECT_EQ(DrawnLines()[0].text, "erste Zeile");
    vt::ClearPrinterLog();
    const TFormatRange empty = FormatRange(c, doc, rect, 5, 5, true);
    EXPECT_EQ(empty.NextChar, 5);
    EXPECT_EQ(empty.Bottom, rect.Top);
    EXPECT_TRUE(DrawnLines().empty());
    p->EndDoc();
}

// A page break before a paragraph (as a word processor's "page break before") that falls at
// the top of a page is used up there: the page does not hold an empty line alone.
TEST_F(RichLayout, APageBreakAtTheTopOfAPageMakesNoEmptyPage) {
    const rtf::Document doc = Body({P({R("eins")}), P({R("\fzwei")})});
    const TRect oneLine = Rect(0, 0, 4000, 150);
    p->BeginDoc();
    const TFormatRange first = FormatRange(p->Canvas(), doc, oneLine, 0, -1, true);
    EXPECT_EQ(first.NextChar, 5);
    vt::ClearPrinterLog();
    const TFormatRange second = FormatRange(p->Canvas(), doc, oneLine, first.NextChar, -1, true);
    EXPECT_EQ(second.NextChar, rtf::StoryLength(doc.body));
    ASSERT_EQ(DrawnLines().size(), 1u);
    EXPECT_EQ(DrawnLines()[0].text, "zwei");
    EXPECT_EQ(DrawnLines()[0].y, oneLine.Top);
    // Where the page has room the break ends it after the lines before.
    vt::ClearPrinterLog();
    const TFormatRange whole = FormatRange(p->Canvas(), doc, Rect(0, 0, 4000, 4000), 0, -1, true);
    EXPECT_EQ(whole.NextChar, 6);
    ASSERT_EQ(DrawnLines().size(), 2u);
    EXPECT_EQ(DrawnLines()[0].text, "eins");
    p->EndDoc();
}

// A line or table row taller than the page can never fit; printing places it clipped at the
// top of a page of its own and goes on, so no character is lost and none printed twice.
TEST_F(RichLayout, ALineOrRowTallerThanThePageGoesClipped) {
    rtf::CharFormat huge;
    huge.halfPoints = 400; // 200 pt: 1667 units at 600 dpi
    rtf::Table table;
    rtf::Row row;
    row.cells = {C({P({R("X", huge)})}, 4000), C({P({R("klein")}), P({R("daneben")})}, 8000)};
    table.rows = {row, row};
    std::vector<rtf::Block> blocks = {P({R("Anfang")}), P({R("Hg", huge), R(" und klein")}),
                                      P({R(Words(0, 60))})};
    blocks.push_back(table);
    blocks.push_back(P({R("Schluss")}));
    const rtf::Document doc = Body(std::move(blocks));
    const TRect rect = Rect(300, 400, 4300, 1400); // a page of 1000 units
    std::vector<std::vector<Drawn>> pages;
    const int count = PrintPages(doc, rect, rect.Height(), &pages);
    std::string text;
    for (const auto& page : pages)
        for (const Drawn& d : page) text += d.text;
    EXPECT_EQ(text, AllText(doc.body));
    ASSERT_EQ(count, static_cast<int>(pages.size()));
    // "Anfang" alone, then the tall line with the rest of its paragraph below the page, each
    // row on a page of its own.
    ASSERT_GE(pages.size(), 5u);
    EXPECT_EQ(pages[0].size(), 1u);
    ASSERT_FALSE(pages[1].empty());
    EXPECT_EQ(pages[1][0].text, "Hg und klein");
    EXPECT_EQ(pages[1][0].y, rect.Top);
    int rowPages = 0;
    for (const auto& page : pages)
        if (!page.empty() && page[0].text == "X") {
            ++rowPages;
            ASSERT_EQ(page.size(), 3u);
            EXPECT_EQ(page[1].text, "klein");
        }
    EXPECT_EQ(rowPages, 2);
    EXPECT_EQ(pages.back().back().text, "Schluss");
}

TEST_F(RichLayout, ATallLineIsClippedToTheRectangle) {
    TBitmap bmp;
    bmp.SetSize(300, 200);
    bmp.Canvas().Brush().SetColor(clWhite);
    bmp.Canvas().FillRect(Rect(0, 0, 300, 200));
    rtf::CharFormat huge;
    huge.halfPoints = 200; // a line of about 150 pixels at 96 dpi
    const rtf::Document doc = Body({P({R("Hg", huge)}), P({R("danach")})});
    const TFormatRange r = FormatRange(bmp.Canvas(), doc, Rect(10, 10, 290, 60), 0, -1, true);
    EXPECT_EQ(r.NextChar, 3);
    EXPECT_EQ(r.Bottom, 60);
    int above = 0, below = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            if (bmp.Pixel(x, y) != clWhite) ++(y < 60 ? above : below);
    EXPECT_GT(above, 100);
    EXPECT_EQ(below, 0);
}

// The caller gives the page's number and the page count; fields show them, in paragraphs and
// cells, and keep their stored result where no number is given.
TEST_F(RichLayout, PageFieldsShowTheNumbersGiven) {
    rtf::Table table;
    rtf::Row row;
    row.cells = {C({P({R("S. "), Field(rtf::FieldKind::Page, "1")})}, 3000)};
    table.rows = {row};
    std::vector<rtf::Block> blocks = {
        P({R("Seite "), Field(rtf::FieldKind::Page, "1"), R(" von "), Field(rtf::FieldKind::NumPages, "9")})};
    blocks.push_back(table);
    const rtf::Document doc = Body(std::move(blocks));
    const TRect rect = Rect(0, 0, 4000, 4000);
    struct Case {
        TPageNumbers numbers;
        const char* line;
        const char* cell;
    } cases[] = {
        {{3, 7}, "Seite 3 von 7", "S. 3"},
        {{12, 0}, "Seite 12 von 9", "S. 12"},
        {{}, "Seite 1 von 9", "S. 1"},
    };
    p->BeginDoc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        vt::ClearPrinterLog();
        const TFormatRange measured = FormatRange(p->Canvas(), doc, rect, 0, -1, false, c.numbers);
        const TFormatRange drawn = FormatRange(p->Canvas(), doc, rect, 0, -1, true, c.numbers);
        EXPECT_EQ(drawn.NextChar, rtf::StoryLength(doc.body));
        EXPECT_EQ(measured.Bottom, drawn.Bottom);
        const std::vector<Drawn> lines = DrawnLines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0].text, c.line);
        EXPECT_EQ(lines[1].text, c.cell);
    }
    p->EndDoc();
}

// The letter Writer wrote prints as two pages (it breaks before its enclosure) with its
// footer's "Seite n von 2" under each.
TEST_F(RichLayout, AWriterLetterWithItsFooterPageByPage) {
    const auto doc = rtf::ReadRtf(ReadFixture("writer_letter.rtf"));
    ASSERT_TRUE(doc);
    rtf::Document footer;
    footer.body = doc->footer;
    const TRect body = Rect(600, 600, 4600, 5800);
    const TRect foot = Rect(600, 5900, 4600, 6200);
    const int total = rtf::StoryLength(doc->body);
    // Counting the pages first, as a printout does before it prints "of n".
    int pages = 0;
    for (int pos = 0; pos < total && pages < 10; ++pages)
        pos = FormatRange(p->Canvas(), *doc, body, pos, -1, false).NextChar;
    EXPECT_EQ(pages, 2);
    p->BeginDoc();
    std::vector<std::string> footers;
    int pos = 0;
    for (int page = 1; pos < total && page <= pages; ++page) {
        if (page > 1) p->NewPage();
        pos = FormatRange(p->Canvas(), *doc, body, pos, -1, true, {page, pages}).NextChar;
        vt::ClearPrinterLog();
        FormatRange(p->Canvas(), footer, foot, 0, -1, true, {page, pages});
        ASSERT_EQ(DrawnLines().size(), 1u);
        footers.push_back(DrawnLines()[0].text);
    }
    p->EndDoc();
    EXPECT_EQ(footers, (std::vector<std::string>{"Seite 1 von 2", "Seite 2 von 2"}));
}

TEST_F(RichLayout, IndentsAndSpacingAreMeasuredOnTheDevice) {
    rtf::ParaFormat indented;
    indented.leftIndent = 1440; // an inch: 600 units here
    rtf::ParaFormat spaced;
    spaced.spaceBefore = 720;
    spaced.firstIndent = 720;
    const rtf::Document doc = Body({P({R("eins")}, indented), P({R("zwei")}, spaced)});
    const TRect rect = Rect(100, 200, 4100, 4200);
    p->BeginDoc();
    const TFormatRange first = FormatRange(p->Canvas(), doc, rect, 0, 5, true); // the first paragraph
    const int lineHeight = first.Bottom - rect.Top;
    FormatRange(p->Canvas(), doc, rect, 0, -1, true);
    p->EndDoc();
    const std::vector<Drawn> lines = DrawnLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].x, rect.Left + 600);
    EXPECT_EQ(lines[2].x, rect.Left + 300);
    EXPECT_EQ(lines[2].y - lines[1].y, lineHeight + 300);
}

TEST_F(RichLayout, TheControlsContentPrintsToAPdfPageByPage) {
    const std::string dir = Root() + "/pdf";
    fs::create_directories(dir);
    const std::string file = dir + "/text.pdf";
    ASSERT_TRUE(p->SetPrinterByName(PdfPrinterName));
    p->SetFileName(file);
    auto* edit = new TRichEdit(Application);
    edit->SetDocument(LongDocument());
    const TRect rect = Rect(600, 600, p->PageWidth() - 600, p->PageHeight() - 600);
    const int total = rtf::StoryLength(edit->Document().body);
    int pages = 0;
    p->BeginDoc();
    for (int pos = 0; pos < total;) {
        if (pages++ > 0) p->NewPage();
        const TFormatRange r = edit->FormatRange(p->Canvas(), rect, pos, -1, true);
        ASSERT_GT(r.NextChar, pos);
        pos = r.NextChar;
    }
    p->EndDoc();
    delete edit;
    EXPECT_GE(pages, 2);
    EXPECT_EQ(PdfPages(file), pages);
}

TEST_F(RichLayout, ABitmapShowsTheLinesThatFitAndNothingBelow) {
    TBitmap bmp;
    bmp.SetSize(300, 100);
    bmp.Canvas().Brush().SetColor(clWhite);
    bmp.Canvas().FillRect(Rect(0, 0, 300, 100));
    rtf::CharFormat big;
    big.halfPoints = 40;
    big.bold = true;
    const rtf::Document doc = Body({P({R("Oben", big)}), P({R("Unten", big)})});
    // Room for one line of 20 points at 96 dpi (about 27 pixels), not two.
    const TFormatRange r = FormatRange(bmp.Canvas(), doc, Rect(10, 10, 290, 50), 0, -1, true);
    EXPECT_EQ(r.NextChar, 5);
    EXPECT_GT(r.Bottom, 30);
    EXPECT_LE(r.Bottom, 50);
    auto inked = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 300; ++x)
                if (bmp.Pixel(x, y) != clWhite) ++n;
        return n;
    };
    EXPECT_GT(inked(10, r.Bottom), 50);
    EXPECT_EQ(inked(r.Bottom, 100), 0);
}

TEST_F(RichLayout, TabStopsCountFromTheTextColumnsEdge) {
    rtf::TabStop stop{1440, rtf::TabAlign::Left};
    rtf::ParaFormat plain, indented, hanging, right;
    plain.tabs = {stop};
    indented.tabs = {stop};
    indented.leftIndent = 720;
    hanging.leftIndent = 720;
    hanging.firstIndent = -360; // the left indent is a stop of its own
    right.tabs = {{2880, rtf::TabAlign::Right}};
    const struct {
        const char* what;
        rtf::ParaFormat format;
        bool rightEdge;
        int x; // pixels at 96 dpi
    } cases[] = {
        {"stop at an inch", plain, false, 96},
        {"indent before the stop", indented, false, 96},
        {"hanging indent", hanging, false, 48},
        {"right-aligned stop at two inches", right, true, 192},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TBitmap bmp;
        bmp.SetSize(300, 40);
        bmp.Canvas().Brush().SetColor(clWhite);
        bmp.Canvas().FillRect(Rect(0, 0, 300, 40));
        FormatRange(bmp.Canvas(), Body({P({R("\tX")}, c.format)}), Rect(0, 0, 300, 40), 0, -1, true);
        int first = -1, last = -1;
        for (int x = 0; x < 300; ++x)
            for (int y = 0; y < 40; ++y)
                if (bmp.Pixel(x, y) != clWhite) {
                    if (first < 0) first = x;
                    last = x;
                }
        ASSERT_GE(first, 0);
        EXPECT_NEAR(c.rightEdge ? last + 1 : first, c.x, 3);
    }
}
