// Time per call of the number helpers every calculation leans on, over a mixed input set.
#include "common/numbers.h"
#include "platform/rtl/locale.h"

#include "bench/bench_util.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

int main() {
    using namespace ofenix;
    // Fixes the comma as decimal separator before any text is made or read, whatever the process
    // started with.
    rtl::FormatSettings().DecimalSeparator = ',';

    std::mt19937_64 zufall(7);
    std::uniform_real_distribution<double> mantisse(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-6, 9);
    std::vector<double> zahlen;
    // The remainder of i by 8 fixes the mix: of 4096 numbers, 512 are undefined, 512 whole from 0
    // to 999, 512 tenths from 0 to 9.9, and the other 2560 are random values of widely differing
    // size.
    for (int i = 0; i < 4096; ++i) {
        switch (i % 8) {
        case 0: zahlen.push_back(Undefiniert); break;
        case 1: zahlen.push_back(static_cast<double>(zufall() % 1000)); break;
        case 2: zahlen.push_back(0.1 * static_cast<double>(zufall() % 100)); break;
        default: {
            double p = 1;
            for (int e = exponent(zufall); e > 0; --e) p *= 10;
            for (int e = exponent(zufall); e < 0; ++e) p /= 10;
            zahlen.push_back(mantisse(zufall) * p);
        }
        }
    }
    std::vector<std::string> texte;
    for (double x : zahlen) texte.push_back(f_ZahlText(x));
    // These replace three generated texts with an empty one, one with a unit and one in exponent
    // form, so the parser also meets input that is not a plain comma number.
    texte[1] = "";
    texte[2] = "12,5 mm";
    texte[3] = "1.5e3";
    // Wraps the index by a bitwise and, which works only while the count is a power of two. With
    // 4096 entries the mask is 4095, so index 4096 returns to 0; a count such as 5000 would leave
    // some entries unused.
    const std::size_t maske = zahlen.size() - 1;

    const long n = 4'000'000;
    int treffer = 0;
    // Compares each number with its neighbour, the last one with the first, over ten times as many
    // calls as the other helpers. Counting the matches keeps the comparisons from being optimized
    // away.
    bench::Report("f_Gleich", bench::NsPerCall(n * 10, [&](long i) {
                      treffer += f_Gleich(zahlen[i & maske], zahlen[(i + 1) & maske]);
                  }), "ns/call");
    bench::Keep(treffer);
    bench::Report("f_ZahlText", bench::NsPerCall(n, [&](long i) {
                      auto s = f_ZahlText(zahlen[i & maske]);
                      bench::Keep(s);
                  }), "ns/call");
    bench::Report("f_TextZahl", bench::NsPerCall(n, [&](long i) {
                      double v = f_TextZahl(texte[i & maske]);
                      bench::Keep(v);
                  }), "ns/call");
    bench::Report("f_Gerundet(2, x)", bench::NsPerCall(n, [&](long i) {
                      double v = f_Gerundet(2, zahlen[i & maske]);
                      bench::Keep(v);
                  }), "ns/call");
    return 0;
}
