// Reading and writing RTF, and the selection verbs a priced document is built with.
#include "bench/bench_util.h"
#include "platform/rtf/reader.h"
#include "platform/rtf/selection.h"
#include "platform/rtf/writer.h"

#include <string>

namespace {

// A long letter: formatted paragraphs in two code pages and a table of positions.
std::string LongRtf(int paragraphs, int rows) {
    std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset238 Arial CE;}}"
                    "{\\colortbl;\\red0\\green0\\blue255;}\\viewkind4\\uc1 ";
    for (int i = 0; i < paragraphs; ++i)
        s += "\\pard\\sa120\\tx1134\\tqr\\tx9000\\f0\\fs20 Position " + std::to_string(i) +
             ":\\tab {\\b Edelstahl-Schornstein} \\'f8 150 mm, Gr\\'fc\\'dfe \\u8364?\\tab{\\cf1 1.234,50}"
             " {\\f1 \\'b9\\'e6\\'ea}\\par\r\n";
    // Four \cellx edges need four \cell marks before the \row. Whoever changes one count has to
    // change the other.
    for (int r = 0; r < rows; ++r)
        s += "\\trowd\\trgaph70\\clbrdrt\\brdrs\\brdrw10\\cellx993\\cellx1985\\cellx7655\\cellx9072"
             "\\pard\\intbl " + std::to_string(r) + "\\cell 2\\cell Reinigungst\\'fcr DN 150\\cell\\qr 99,00\\cell\\row\r\n";
    return s + "\\pard\\par}";
}

} // namespace

int main() {
    const std::string rtf = LongRtf(2000, 500);
    const double mb = static_cast<double>(rtf.size()) / 1e6;
    const int rounds = 20;
    rtf::Document doc;
    // The document of the last round stays in doc and is what the write below works on, so the
    // read has to come first.
    const double readNs = bench::NsPerCall(rounds, [&](long) { doc = *rtf::ReadRtf(rtf); });
    bench::Report("read RTF", mb / (readNs / 1e9), "MB/s");
    std::string written;
    const double writeNs = bench::NsPerCall(rounds, [&](long) { written = rtf::WriteRtf(doc); });
    // Uses the size of the written text, which need not equal that of the input.
    bench::Report("write RTF", static_cast<double>(written.size()) / 1e6 / (writeNs / 1e9), "MB/s");

    // A priced table of 200 positions typed cell by cell, as the price tool does.
    const std::string tmpl = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\{_AB\\}\\par\\trowd\\cellx993\\cellx1985\\cellx7655"
                             "\\cellx9072\\intbl \\{_AN\\}\\cell\\cell\\cell\\cell\\row\\pard \\{_SUM\\}\\par}";
    // Each round parses the template again, because the edits change the document; the parse is
    // part of the reported time.
    const double buildNs = bench::NsPerCall(5, [&](long) {
        rtf::Document d = *rtf::ReadRtf(tmpl);
        rtf::Selection sel(d);
        sel.HomeKey();
        sel.ReplaceOne("{_AB}", "Abschnitt 1");
        sel.HomeKey();
        // Emptying the placeholder leaves the selection in the first cell, where the loop starts
        // typing.
        sel.ReplaceOne("{_AN}", "");
        for (int i = 0; i < 200; ++i) {
            sel.TypeText(std::to_string(i + 1));
            for (int c = 0; c < 3; ++c) {
                sel.MoveRightCell();
                sel.TypeText("Text\r\nZeile 2");
            }
            // The template has one row, so the table reaches 200 positions only through this move
            // out of the fourth cell. It is left out after the last position, which would
            // otherwise be followed by an empty row.
            if (i < 199) sel.MoveRightCell();
        }
        sel.HomeKey();
        sel.ReplaceOne("{_SUM}", "1.234,00");
        bench::Keep(d);
    });
    bench::Report("build a table of 200 positions", buildNs / 1e6, "ms");
    return 0;
}
