// The rich edit's document through Qt's text document and back, and the two position spaces
// (a character outside the BMP, a table that starts a story) as the control shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/rtf/reader.h"
#include "platform/rtf/writer.h"
#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/testing.h"
#include "tests/platform/rtf/rtf_test_util.h"

using namespace vcl;
namespace vt = vcl::testing;
using namespace rtf::test;

namespace {

// Loads rich text models into a TRichEdit and checks that the same model, the same positions and
// the same edits come out again. Builder functions make the documents, each stressing one group of
// features, and a table-driven test sends them through the control both as a model and as RTF
// text. The other tests work by position: they select, type or press keys at a model offset and
// compare the resulting document or caret with the offset worked out from the model. They share
// one form and edit, created anew for each test.
class RichBridge : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(Application);
        form->SetBounds(50, 50, 500, 400);
        edit = new TRichEdit(form);
        edit->SetParent(form);
        edit->SetBounds(0, 0, 480, 360);
    }
    // The form belongs to Application, not to the fixture, so it has to be destroyed here; the
    // edit was created with the form as its owner and needs no delete of its own.
    void TearDown() override { vt::DestroyAllForms(); }
    TForm* form = nullptr;
    TRichEdit* edit = nullptr;
};

rtf::CharFormat Fmt(std::string name, int halfPoints, bool bold = false, bool italic = false) {
    rtf::CharFormat f = Font(std::move(name));
    f.halfPoints = halfPoints;
    f.bold = bold;
    f.italic = italic;
    return f;
}

// Nesting is rows, cells, then one string per paragraph of a cell. Each cell gets a running right
// edge, so three cells of the default width end at 1500, 3000 and 4500. An empty string makes a
// paragraph with no items, not one holding an empty run.
rtf::Table Grid(std::vector<std::vector<std::vector<std::string>>> rows, int width = 1500) {
    rtf::Table t;
    for (auto& r : rows) {
        rtf::Row row;
        int edge = 0;
        for (auto& cell : r) {
            std::vector<rtf::Paragraph> ps;
            for (auto& text : cell)
                ps.push_back(
                    P(text.empty() ? std::vector<rtf::Inline>{} : std::vector<rtf::Inline>{R(text)}));
            edge += width;
            row.cells.push_back(C(std::move(ps), edge));
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

rtf::Document Body(std::vector<rtf::Block> blocks) {
    rtf::Document d;
    d.body = std::move(blocks);
    rtf::NormalizeStory(d.body, false);
    return d;
}

// Formats the model distinguishes and Qt has no direct place for: Windows font names and
// character sets, pitch, half points, automatic colour, tab stops before the first line's
// start, symbol-font codes, the format of a paragraph end.
rtf::Document Formatting() {
    // 21 half points are 10.5 pt, a size that whole points could not carry.
    rtf::CharFormat times = Fmt("Times New Roman", 21, true, true);
    times.underline = true;
    times.strikeOut = true;
    times.color = rtf::Rgb(200, 10, 20);
    rtf::CharFormat courier = Fmt("Courier New", 18);
    courier.charset = 238;
    courier.pitch = 1;
    rtf::CharFormat wing = Fmt("Wingdings", 28);
    wing.charset = 2;
    // Differs from wing only in its character set. The runs below hold U+F0FD and U+00FD, which
    // share the low byte FD, so folding one form into the other would show in the comparison.
    rtf::CharFormat wingAnsi = Fmt("Wingdings", 28);
    rtf::CharFormat mark = Fmt("Arial", 30);
    mark.color = rtf::Rgb(0, 0, 255);

    rtf::ParaFormat hanging;
    hanging.leftIndent = 1440;
    hanging.firstIndent = -360;
    hanging.rightIndent = 360;
    hanging.spaceBefore = 120;
    hanging.spaceAfter = 240;
    hanging.alignment = rtf::Alignment::Justify;
    // The first line starts at 1440 - 360 = 1080, so the stop at 200 lies before it and must still
    // be kept.
    hanging.tabs = {{200, rtf::TabAlign::Left},
                    {2880, rtf::TabAlign::Center},
                    {4320, rtf::TabAlign::Right},
                    {5000, rtf::TabAlign::Decimal}};
    rtf::ParaFormat centred;
    centred.alignment = rtf::Alignment::Center;
    rtf::ParaFormat right;
    right.alignment = rtf::Alignment::Right;
    rtf::ParaFormat bullet;
    bullet.bullet = true;
    bullet.leftIndent = 720;
    bullet.firstIndent = -360;

    // The literal before "d" is split because a hex escape takes in every hex digit that follows.
    // The last paragraph has no items, so its mark is the only carrier of its format.
    return Body({
        P({R("Anfang "), R("kursiv fett", times), R("\tTab\vZeile\x0c"
                                                       "Seite"),
           R("\xc5\x99\xc3\xa1" "d", courier)},
          hanging, mark),
        P({R("o\xef\x83\xbd", wing), R(" "), R("o\xc3\xbd", wingAnsi)}, centred),
        P({R("Smiley \xf0\x9f\x98\x80 Ende")}, right),
        P({R("eins")}, bullet),
        P({R("zwei")}, bullet),
        P({}, {}, mark),
    });
}

rtf::Document Objects() {
    // Pictures and fields also stand directly side by side, with no text between them to keep them
    // apart.
    return Body({
        P({R("Bild "), Pic(Png3x2()), R(" und "), Pic(Bmp2x2()), Pic(JpegHeader7x5())}),
        P({R("Seite "), Field(rtf::FieldKind::Page, "3"), R(" von "), Field(rtf::FieldKind::NumPages, "12"),
           Field(rtf::FieldKind::Page, "3")}),
    });
}

// Tables that start the story, follow one another across a paragraph, rows of different
// cells, borders, row geometry, several paragraphs in a cell, an empty paragraph before a table.
rtf::Document Tables() {
    rtf::Table first = Grid({{{"a1", "a1b"}, {"a2"}, {""}}, {{"b1"}, {"b2 \xf0\x9f\x98\x80"}}});
    first.rows[0].gap = 50;
    first.rows[0].left = 100;
    // Grid put this edge at 3000; moving it to 4500 lets the two-cell row end flush with the
    // three-cell row above.
    first.rows[1].cells[1].rightEdge = 4500;
    // Four different widths, so that two sides exchanged on the way would be noticed.
    first.rows[0].cells[0].borderTop = 15;
    first.rows[0].cells[0].borderLeft = 10;
    first.rows[0].cells[0].borderBottom = 20;
    first.rows[0].cells[0].borderRight = 5;
    rtf::Table second = Grid({{{"x"}, {"y"}}});
    return Body({first, P({R("mitten")}), P({}), second, P({R("Schluss")})});
}

rtf::Document WithHeaderAndPage() {
    rtf::Document d = Body({P({R("Brief")})});
    d.header = {P({R("Kopf "), Field(rtf::FieldKind::Page, "1")})};
    d.footer = {P({R("Fuss")})};
    d.page.paperWidth = 11906;
    d.page.paperHeight = 16838;
    d.page.marginLeft = 1134;
    d.page.marginTop = 567;
    return d;
}

// A fixture that cannot be read records a failure and yields an empty document, so the caller can
// go on.
rtf::Document Fixture(const std::string& name) {
    auto doc = rtf::ReadRtf(ReadFixture(name));
    EXPECT_TRUE(doc.has_value()) << name;
    return doc ? *doc : rtf::Document{};
}

// Whether the characters set bold in a document are exactly [from, to).
std::vector<int> BoldPositions(const rtf::Story& story) {
    std::vector<int> out;
    int pos = 0;
    auto para = [&](const rtf::Paragraph& p) {
        for (const rtf::Inline& in : p.items) {
            const int n = in.Length();
            if (in.format.bold)
                for (int k = 0; k < n; ++k) out.push_back(pos + k);
            pos += n;
        }
        // A paragraph end takes one position of its own and counts as bold through its mark. Cell
        // and row ends add nothing further.
        if (p.mark.bold) out.push_back(pos);
        ++pos;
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

} // namespace

TEST_F(RichBridge, DocumentsComeBackUnchanged) {
    const struct {
        const char* name;
        rtf::Document doc;
    } cases[] = {
        {"formatting", Formatting()},
        {"pictures and fields", Objects()},
        {"tables", Tables()},
        {"header, footer, page", WithHeaderAndPage()},
        {"WordPad letter", Fixture("wordpad_letter.rtf")},
        {"Word template", Fixture("word_template.rtf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetDocument(c.doc);
        ExpectSameDocument(c.doc, edit->Document());
        // The same through RTF text in and out.
        edit->SetText(rtf::WriteRtf(c.doc));
        ExpectSameDocument(c.doc, edit->Document());
    }
}

TEST_F(RichBridge, EveryModelPositionSelectsItsOwnCharacter) {
    const rtf::Document doc = Tables();
    edit->SetDocument(doc);
    const int total = rtf::StoryLength(doc.body);
    // The story length includes the last paragraph's end, which the control's text length leaves
    // out.
    EXPECT_EQ(edit->GetTextLen(), total - 1);
    // A range that leaves a cell, or enters one, takes whole rows.
    auto sameCell = [&](int a, int b) {
        // Two positions outside tables count as the same cell even across paragraphs, so paragraph
        // ends are tested too.
        const rtf::Location x = rtf::Locate(doc.body, a), y = rtf::Locate(doc.body, b);
        return x.InTable() == y.InTable() &&
               (!x.InTable() || (x.block == y.block && x.row == y.row && x.cell == y.cell));
    };
    for (int p = 0; p < total - 1; ++p) {
        SCOPED_TRACE("position " + std::to_string(p));
        edit->SetSelStart(p);
        EXPECT_EQ(edit->SelStart(), p);
        // In the first cell "a1" ends at 2 and "a1b" at 6. Position 2 is tested, as 3 is in the
        // same cell; 6 is skipped, because 7 is already in "a2".
        if (!sameCell(p, p + 1)) continue;
        edit->SetSelLength(1);
        EXPECT_EQ(edit->SelLength(), 1);
        edit->SelAttributes().SetStyle({fsBold});
        EXPECT_EQ(BoldPositions(edit->Document().body), std::vector<int>{p});
        // Takes the bold off again, so that the next position starts from a document without any.
        edit->Undo();
        EXPECT_TRUE(BoldPositions(edit->Document().body).empty());
    }
}

TEST_F(RichBridge, CaretKeysStepOverACharacterOutsideTheBmpAsOne) {
    form->Show();
    edit->SetFocus();
    edit->SetDocument(Body({P({R("a\xf0\x9f\x98\x80"
                                 "b")})}));
    edit->SetSelStart(0);
    // The middle character is two UTF-16 units but one position. Counted in units, the third key
    // press would end at 4.
    const int expected[] = {1, 2, 3};
    for (int e : expected) {
        vt::SendKey(VK_RIGHT);
        EXPECT_EQ(edit->SelStart(), e);
    }
    // Going back over "b" from 3 leaves the selection starting at 2, just behind the character
    // outside the BMP.
    vt::SendKey(VK_LEFT, {ssShift});
    EXPECT_EQ(edit->SelStart(), 2);
    EXPECT_EQ(edit->SelLength(), 1);
}

TEST_F(RichBridge, TextPutAtTheStartOfATableGoesIntoItsFirstCell) {
    edit->SetDocument(Body({Grid({{{"a"}, {"b"}}}), P({R("c")})}));
    // No paragraph precedes the table, so position 0 is already inside its first cell.
    edit->SetSelStart(0);
    edit->SetSelText("X");
    EXPECT_EQ(Dump(edit->Document()), "[Xa|b]\nc\n");
    EXPECT_EQ(edit->SelStart(), 1);
    // X and a take 0 and 1, their paragraph end 2, b 3 and its end 4.
    edit->SetSelStart(5); // the paragraph after the table
    edit->SetSelText("Y");
    EXPECT_EQ(Dump(edit->Document()), "[Xa|b]\nYc\n");
}
