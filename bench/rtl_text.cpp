// Number texts and string lists as file loading and writing use them: ns per
// conversion, MB/s for splitting a catalogue-sized text into a list.
#include "bench/bench_util.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/sysutils.h"

#include <string>
#include <vector>

int main() {
    std::vector<double> values;
    // Mixes signs, sizes and long fractions: each seventh value is negative and the divisor runs
    // from 1 to 13. For i = 14 this is -(519.728398 + 0.014) / 2 = -259.871199.
    for (int i = 0; i < 1000; ++i) values.push_back((i % 7 == 0 ? -1.0 : 1.0) * (i * 37.123457 + 1e-3 * i) / (1 + i % 13));
    std::vector<std::string> texts;
    // The texts come from FloatToStr itself, so the StrToFloat run parses numbers in the form the
    // library writes, whatever decimal separator is set.
    for (double v : values) texts.push_back(rtl::FloatToStr(v));

    bench::Report("FloatToStr", bench::NsPerCall(1000000, [&](long i) {
                      bench::Keep(rtl::FloatToStr(values[static_cast<std::size_t>(i % 1000)]));
                  }), "ns/call");
    bench::Report("Format %8.2f", bench::NsPerCall(1000000, [&](long i) {
                      bench::Keep(rtl::Format("%8.2f", {values[static_cast<std::size_t>(i % 1000)]}));
                  }), "ns/call");
    bench::Report("Format %-10s %d %s", bench::NsPerCall(1000000, [&](long i) {
                      bench::Keep(rtl::Format("%-10s %d %s", {"Schluessel", i, "Wert"}));
                  }), "ns/call");
    bench::Report("StrToFloat", bench::NsPerCall(1000000, [&](long i) {
                      double v = 0;
                      rtl::TryStrToFloat(texts[static_cast<std::size_t>(i % 1000)], v);
                      bench::Keep(v);
                  }), "ns/call");

    // A catalogue-like text: 200,000 lines of ";"-separated fields.
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += std::to_string(i) + ";AB" + std::to_string(i % 97) + ";K;bild;;;Abgasrohr DN " +
                std::to_string(100 + i % 400) + ";Edelstahl;;Info;\r\n";
    rtl::TStringList list;
    const int rounds = 10;
    // Each round sets the same text, and the list of the last round is still filled when IndexOf
    // searches it.
    const double ns = bench::NsPerCall(rounds, [&](long) { list.SetText(text); });
    bench::Report("TStringList.SetText", static_cast<double>(text.size()) / (ns / 1e9) / 1e6, "MB/s");
    // The last line begins with its own number, 199999, so no earlier entry matches and a search
    // from the front has to go through the whole list.
    bench::Report("TStringList.IndexOf (last of 200000)", bench::NsPerCall(20, [&](long) {
                      bench::Keep(list.IndexOf(list.Strings(list.Count() - 1)));
                  }) / 1e6, "ms/call");
    return 0;
}
