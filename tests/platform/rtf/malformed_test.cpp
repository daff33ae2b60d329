// Untrusted and damaged RTF: the reader must end, within its limits, with a document that
// keeps the model's rules; a loop over mutated real documents hunts for what breaks that.
#include "platform/rtf/reader.h"
#include "platform/rtf/selection.h"
#include "platform/rtf/text.h"
#include "platform/rtf/writer.h"
#include "tests/platform/rtf/rtf_test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

using namespace rtf;
using namespace rtf::test;

namespace {

// Checks the rules for the runs of one paragraph. A failed ASSERT leaves only this function, so
// the loops further down ask HasFatalFailure themselves.
void CheckParagraph(const Paragraph& p, const std::string& where) {
    for (const Inline& in : p.items) {
        // A picture run must carry its data; its text is not looked at.
        if (in.kind == Inline::Kind::Picture) {
            ASSERT_TRUE(in.picture) << where;
            continue;
        }
        // Only text runs must not be empty. Fields skip this check but still pass through the one
        // below.
        if (in.kind == Inline::Kind::Text) {
            ASSERT_FALSE(in.text.empty()) << where << ": empty run";
        }
        // Cleaning must change nothing, which shows that the run already holds only permitted
        // text.
        ASSERT_EQ(CleanRunText(in.text), in.text) << where << ": text a run may not hold";
    }
}

// The rules every story keeps, whatever the input.
void CheckStory(const Story& story, bool mayBeEmpty, const std::string& where) {
    // Headers and footers may be absent, the body may not. Leaving here also keeps back() below
    // from being called on an empty story.
    if (story.empty()) {
        ASSERT_TRUE(mayBeEmpty) << where;
        return;
    }
    ASSERT_TRUE(std::holds_alternative<Paragraph>(story.back())) << where << ": must end with a paragraph";
    for (std::size_t b = 0; b < story.size(); ++b) {
        if (const auto* p = std::get_if<Paragraph>(&story[b])) {
            CheckParagraph(*p, where);
            continue;
        }
        // Neighbouring tables must have been merged into one, as deleting the text between them
        // does too.
        ASSERT_FALSE(b > 0 && std::holds_alternative<Table>(story[b - 1])) << where << ": tables not joined";
        const auto& rows = std::get<Table>(story[b]).rows;
        ASSERT_FALSE(rows.empty()) << where;
        for (const Row& r : rows) {
            // Every row needs a cell and every cell a paragraph, since code that walks the
            // positions relies on finding a paragraph end in each cell.
            ASSERT_FALSE(r.cells.empty()) << where;
            for (const Cell& c : r.cells) {
                ASSERT_FALSE(c.paragraphs.empty()) << where;
                for (const Paragraph& p : c.paragraphs) CheckParagraph(p, where);
            }
        }
    }
}

// Only the body must have content; a document without header or footer is normal.
void CheckDocument(const Document& doc, const std::string& where) {
    CheckStory(doc.body, false, where + " body");
    CheckStory(doc.header, true, where + " header");
    CheckStory(doc.footer, true, where + " footer");
}

// Reads, checks, and checks that writing what was read is stable.
void ReadCheckWrite(const std::string& input, const std::string& where) {
    const auto doc = ReadRtf(input);
    // Refusing the input is a valid outcome for damaged data, so it ends the check without a
    // failure.
    if (!doc) return;
    CheckDocument(*doc, where);
    const std::string once = WriteRtf(*doc);
    const auto back = ReadRtf(once);
    ASSERT_TRUE(back) << where;
    // Compares the second writing with the first, not with the input, which may hold things the
    // reader drops. What the writer produces has to come back unchanged after another round.
    ASSERT_EQ(WriteRtf(*back), once) << where;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The environment can ask for a longer or shorter run. Text that is not a number counts as 0 and
// is raised to one iteration.
int Iterations(int fallback) {
    const char* env = std::getenv("MIVO_RTF_FUZZ_ITERATIONS");
    return env ? std::max(1, std::atoi(env)) : fallback;
}

} // namespace

// Damage costs only the part it touches: text before it is kept, and text after it too where the
// group structure still allows.
TEST(RtfMalformed, DamagedInputIsReadAsFarAsItMakesSense) {
    // In the \bin3 case the three bytes after the space are data, braces included, so reading goes
    // on at "b". The NUL case gives its length of 16, because a plain C string would end at the
    // first NUL.
    struct Case {
        const char* name;
        std::string rtf;
        // A null dump means that only the structure rules are checked.
        const char* dump;
    } cases[] = {
        {"no closing brace", "{\\rtf1 abc\\par def", "abc\ndef\n"},
        {"stray closing braces", "{\\rtf1 a}}}} b}", "a\n"},
        {"text after the document", "{\\rtf1 a}{\\rtf1 b}", "a\n"},
        {"a backslash at the end", "{\\rtf1 a\\", "a\n"},
        {"a hex escape cut off", "{\\rtf1 a\\'4", "a4\n"},
        {"a hex escape without digits", "{\\rtf1 a\\'zz b}", "azz b\n"},
        {"\\u without a number", "{\\rtf1 a\\u b}", "ab\n"},
        {"\\u beyond 16 bits", "{\\rtf1 \\u99999999?x\\u-99999?y}", "\xEF\xBF\xBDx\xEF\xBF\xBDy\n"},
        {"huge numbers", "{\\rtf1 \\fs999999999999999999999 x\\li-99999999999 y}", "xy\n"},
        {"\\bin past the end", "{\\rtf1 a{\\pict\\pngblip\\bin999999999 abc}}", "a\n"},
        {"\\bin negative", "{\\rtf1 a\\bin-5 b}", "ab\n"},
        {"binary data holding braces", "{\\rtf1 a\\bin3 }{\\b}", "ab\n"},
        {"NUL bytes", std::string("{\\rtf1 a\0b\\'00c}", 16), "abc\n"},
        {"a control word too long", "{\\rtf1 \\" + std::string(100, 'x') + " a}", "a\n"},
        {"an unclosed picture", "{\\rtf1 a{\\pict\\pngblip 89504e", "a\n"},
        {"an unclosed field", "{\\rtf1 {\\field{\\*\\fldinst PAGE}{\\fldrslt 7", "<page>\n"},
        {"an unclosed header", "{\\rtf1 {\\header h\\par x", "\n"},
        {"a font table without names", "{\\rtf1{\\fonttbl\\f0\\f1\\fcharset238;}\\f1 \\'b9}", "\xC4\x85\n"},
        {"a font table entry never ended", "{\\rtf1{\\fonttbl{\\f0\\fcharset204 Arial}}\\'e8}", "\xD0\xB8\n"},
        {"a colour index past the table", "{\\rtf1{\\colortbl;\\red9;}\\cf7 x}", "x\n"},
        {"many cells", "{\\rtf1\\trowd" + Repeat("\\cellx100", 500) + Repeat("\\intbl c\\cell", 500) + "\\row}",
         nullptr},
    };
    for (const Case& c : cases) {
        // Names the case in failures reported from inside the check functions.
        SCOPED_TRACE(c.name);
        const auto doc = ReadRtf(c.rtf);
        ASSERT_TRUE(doc);
        if (c.dump) {
            EXPECT_EQ(Dump(*doc), c.dump);
        }
        CheckDocument(*doc, c.name);
    }
    // The cells past the row limit join the last cell instead of widening the row.
    const auto many = ReadRtf(cases[std::size(cases) - 1].rtf);
    const auto& row = std::get<Table>(many->body.at(0)).rows.at(0);
    // The upper bound on cells in a row; the input asks for 500.
    EXPECT_LE(row.cells.size(), 64u);
    // Nothing is lost in the joining: 500 letters, 500 ends and the closing paragraph make 1001
    // positions.
    EXPECT_EQ(StoryLength(many->body), 500 * 2 + 1);
}

// A reader that called itself for every open group would need 200000 nested calls here, so the
// depth has to be limited.
TEST(RtfMalformed, DeepNestingIsCutOffNotFollowed) {
    const int depth = 200000;
    const std::string rtf = "{\\rtf1 before" + std::string(depth, '{') + "deep" + std::string(depth, '}') + " after}";
    const auto doc = ReadRtf(rtf);
    ASSERT_TRUE(doc);
    // Groups past the depth limit are skipped whole; the text around them survives.
    EXPECT_EQ(Dump(*doc), "before after\n");
    // Unclosed groups end with the input.
    const auto open = ReadRtf("{\\rtf1 x" + std::string(depth, '{'));
    ASSERT_TRUE(open);
    EXPECT_EQ(Dump(*open), "x\n");
}

// The input asks for 5000 fonts, 5000 colours and 300000 paragraphs. Entries below the limits must
// work normally, and those beyond fall back to defaults.
TEST(RtfMalformed, FloodsStopAtTheReadersLimits) {
    std::string fonts = "{\\rtf1{\\fonttbl";
    for (int i = 1; i <= 5000; ++i) fonts += "{\\f" + std::to_string(i) + " F" + std::to_string(i) + ";}";
    fonts += "}{\\colortbl;" + Repeat("\\red1;", 5000) + "}\\f100\\cf100 a\\f4999\\cf4999 b}";
    const auto doc = ReadRtf(fonts);
    ASSERT_TRUE(doc);
    const Paragraph& p = std::get<Paragraph>(doc->body.at(0));
    // Two runs, because "a" and "b" end up with different fonts and colours.
    ASSERT_EQ(p.items.size(), 2u);
    EXPECT_EQ(p.items[0].format.fontName, "F100");
    // The empty first entry of the colour table is index 0, so \cf100 is one of the \red1 entries.
    EXPECT_EQ(p.items[0].format.color, Rgb(1, 0, 0));
    EXPECT_EQ(p.items[1].format.fontName, "Arial"); // past the font table's limit
    EXPECT_EQ(p.items[1].format.color, kAutoColor);
    const auto flood = ReadRtf("{\\rtf1 " + Repeat("x\\par ", 300000) + "}");
    ASSERT_TRUE(flood);
    EXPECT_LT(flood->body.size(), 300000u);
    // Both bounds are loose on purpose: reading must stop before the flood ends, but not so early
    // that a long document would be cut.
    EXPECT_GT(flood->body.size(), 100000u);
}

TEST(RtfMalformed, OversizedInputIsRefused) {
    std::string big = "{\\rtf1 ";
    // One byte over the limit. The result is no document at all, not a shortened one.
    big.resize(kMaxRtfInput + 1, 'a');
    EXPECT_FALSE(ReadRtf(big).has_value());
}

// Found by the loop below; kept so they stay fixed.
TEST(RtfMalformed, FuzzFindings) {
    const std::filesystem::path dir = std::filesystem::path(MIVO_SOURCE_DIR) / "tests/fixtures/rtf/fuzz";
    // A missing folder skips the test instead of failing it.
    if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no findings kept";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().filename().string());
        // ReadFixture gets the name with its "fuzz/" folder, while the bare file name serves as
        // the label in failures.
        ReadCheckWrite(ReadFixture("fuzz/" + entry.path().filename().string()), entry.path().filename().string());
    }
}

// Changes good documents at random and runs each result through reading, checking and writing.
TEST(RtfMalformed, MutatedDocuments) {
    // Three fixture documents and a small one packed with fields, borders, symbol fonts and a
    // bitmap. The bitmap loses its first 14 bytes, the BMP file header, which \dibitmap data do
    // not contain.
    std::vector<std::string> corpus = {
        ReadFixture("word_template.rtf"), ReadFixture("wordpad_letter.rtf"), ReadFixture("writer_letter.rtf"),
        "{\\rtf1{\\fonttbl{\\f0\\fcharset2 Wingdings;}{\\f1\\fcharset238 A;}}{\\colortbl;\\red1;}"
        "{\\footer {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 2}}\\par}\\f1\\'b9\\u8364?\\trowd\\clbrdrt\\brdrs\\cellx900"
        "\\intbl a\\par b\\cell\\row\\pard{\\pict\\dibitmap0 " + Hex(Bmp2x2().substr(14)) + "}\\f0\\'fd\\page x\\par}",
    };
    // Runs on the writer's own form of the first document, so mutations also hit its output.
    corpus.push_back(WriteRtf(*ReadRtf(corpus[0]))); // our own writing
    // Fragments that matter to the reader. Many open a group without closing it, which shifts the
    // nesting of everything after the insertion point.
    const char* tokens[] = {"{", "}", "\\", "\\par ", "\\cell ", "\\row ", "\\trowd ", "\\cellx500 ", "\\pict ",
                            "\\bin4 ", "\\'", "\\u-1 ", "\\uc5 ", "{\\*", "{\\field{\\*\\fldinst PAGE}", "{\\header ",
                            "\\intbl ", "\\pard ", "\\plain ", "\\f99 ", "\\fs0 ", "\\tx-5 ", "\\pngblip ",
                            "\\dibitmap0 ", "{\\fonttbl ", "{\\colortbl ;", "\\nestcell ", "{\\upr ", "\\ud ",
                            "\\itap0 ", "{\\*\\shppict{\\pict\\pngblip ", "\\'e4", "\\line ", "\\page ",
                            "{\\shp{\\*\\shpinst ", "{\\sp{\\sn pib}{\\sv ", "{\\shprslt ", "{\\listtext ",
                            "\\pagebb "};
    // The fixed seed gives the same sequence on each run, so with an unchanged corpus and token
    // list an iteration number identifies its input.
    std::mt19937 rng(20240611);
    const int iterations = Iterations(20000);
    // Path of a file that receives each input before it is read, so the last one survives a crash
    // of the test.
    const char* keep = std::getenv("MIVO_RTF_FUZZ_KEEP");
    for (int i = 0; i < iterations; ++i) {
        std::string s = corpus[rng() % corpus.size()];
        const int mutations = 1 + static_cast<int>(rng() % 4);
        // Stops on an empty string, since the position below is taken modulo its size.
        for (int m = 0; m < mutations && !s.empty(); ++m) {
            const std::size_t at = rng() % s.size();
            // Overwrites a byte, inserts a token, removes up to 63 bytes, doubles up to 127 bytes
            // in place, or cuts the rest off. Removal and doubling are clipped at the end of the
            // string.
            switch (rng() % 5) {
            case 0: s[at] = static_cast<char>(rng() % 256); break;
            case 1: s.insert(at, tokens[rng() % std::size(tokens)]); break;
            case 2: s.erase(at, rng() % 64); break;
            case 3: s.insert(at, s.substr(at, rng() % 128)); break;
            case 4: s.resize(at); break;
            }
        }
        // On a crash or failure this file holds the input, to be kept under fixtures/rtf/fuzz.
        if (keep) std::ofstream(keep, std::ios::binary) << s;
        ReadCheckWrite(s, "iteration " + std::to_string(i));
        // ReadCheckWrite returns normally after a failed ASSERT, so the loop has to look for the
        // failure itself. It adds the input to the report and stops at the first one.
        if (::testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "input: " << s;
            return;
        }
    }
}

// Random edits through the selection on a real template keep the model's rules and write
// what reads back the same.
TEST(RtfMalformed, RandomEditing) {
    const auto base = ReadRtf(ReadFixture("word_template.rtf"));
    ASSERT_TRUE(base);
    std::mt19937 rng(7);
    // A tenth of the rounds, as each one makes up to twelve edits and checks the document after
    // every edit.
    const int iterations = Iterations(20000) / 10;
    for (int i = 0; i < iterations; ++i) {
        // Every round starts from an unchanged copy. The selection refers to it and is therefore
        // declared after it.
        Document doc = *base;
        Selection sel(doc);
        for (int step = 0; step < 12; ++step) {
            // Measured again in each step, because the edit before may have changed the length.
            const int total = StoryLength(doc.body);
            // The + 1 makes the position behind the last paragraph end possible too. The second
            // position may be smaller than the first, so reversed ranges are tried as well.
            const int a = static_cast<int>(rng() % (total + 1));
            const int b = static_cast<int>(rng() % (total + 1));
            sel.SetRange(a, b);
            switch (rng() % 11) {
            case 0: sel.TypeText("x\r\ny\tz"); break;
            // The typed text holds a line end and a tab, so it splits paragraphs both in the body
            // and in cells.
            case 1: sel.Cut(); break;
            case 2: sel.Copy(); break;
            case 3: sel.Paste(); break;
            case 4: sel.MoveRightCell(); sel.TypeText("c"); break;
            case 5: sel.MoveLeftCell(); break;
            case 6: sel.MoveDown(static_cast<int>(rng() % 5), rng() % 2); sel.Cut(); break;
            case 7: sel.DeleteRows(); break;
            // The replacement contains a paragraph end, so each hit changes the structure and the
            // positions of the hits after it.
            case 8: sel.ReplaceAll("e", "E\r"); break;
            // Paragraphs around a table, inserted wherever the range falls, including inside a
            // cell.
            case 9: sel.InsertFile("{\\rtf1 i\\par\\trowd\\cellx500\\intbl t\\cell\\row\\pard j}"); break;
            case 10: sel.AddPicture(Png3x2()); break;
            }
            const std::string where = "iteration " + std::to_string(i) + " step " + std::to_string(step);
            // Checked after each step, so the label names the first edit that broke a rule.
            CheckDocument(doc, where);
            // An edit that shortens the story must pull the selection back with it.
            ASSERT_LE(sel.End(), StoryLength(doc.body)) << where;
            if (::testing::Test::HasFatalFailure()) return;
        }
        // Writing is checked once per round, on the result of all the edits together.
        ReadCheckWrite(WriteRtf(doc), "edited " + std::to_string(i));
        if (::testing::Test::HasFatalFailure()) return;
    }
}
