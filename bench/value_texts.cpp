// Time per call of the text helpers that run for nearly every number and line of a page or
// printout: a value with its unit, a two-stage range, markup removal, and the hydraulic
// diameter of a cross-section record.
#include "common/numbers.h"
#include "common/text_cleaning.h"
#include "model/cross_section_geometry.h"
#include "model/value_texts.h"
#include "platform/rtl/locale.h"

#include "bench/bench_util.h"

#include <random>
#include <string>
#include <vector>

int main() {
    using namespace ofenix;
    rtl::FormatSettings().DecimalSeparator = ',';

    // The fixed seed gives the same sequence of numbers in each run, so timings can be compared.
    std::mt19937_64 zufall(11);
    std::uniform_real_distribution<double> wert(0.0, 2000.0);
    // The size must stay a power of two: size - 1 = 4095 then serves as a bit mask in place of a
    // division, and call 4097 reads element 1.
    std::vector<TRealWert> werte(4096);
    const std::uint8_t gruppen[] = {1, 11, 12, 13, 14, 21};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        TRealWert& w = werte[i];
        w.Art = 'R';
        w.Gruppe = gruppen[i % 6];
        // The units repeat every 3 elements and the groups every 6, so a group always meets the
        // same unit, group 11 for example unit 2.
        w.Einheit = static_cast<std::uint8_t>(1 + i % 3);
        // One value in 16 is undefined, 256 of the 4096, so the path for missing values is timed
        // too.
        w.Wert = i % 16 == 0 ? Undefiniert : wert(zufall);
    }
    const std::size_t maske = werte.size() - 1;
    const long n = 2'000'000;

    bench::Report(
        "f_MesswertMitEinheit",
        bench::NsPerCall(
            n,
            [&](long i) { bench::Keep(f_MesswertMitEinheit(werte[static_cast<std::size_t>(i) & maske])); }),
        "ns/call");
    bench::Report("f_WertePaarMitEinheit",
                  bench::NsPerCall(n,
                                   [&](long i) {
                                       const std::size_t k = static_cast<std::size_t>(i) & maske;
                                       // Six further on, group and unit are the same again, so the
                                       // pair can share one unit. Only the last six k wrap round
                                       // to an element of another group.
                                       bench::Keep(f_WertePaarMitEinheit(werte[k], werte[(k + 6) & maske],
                                                                         "bis", true, false));
                                   }),
                  "ns/call");

    // The literal is split before the C, because \xB0C would be read as one longer hex escape.
    const std::string zeile = "[@F+]Abgastemperatur[@F-][@\t]t[@G8]W[@G10]\t180 \xB0"
                              "C";
    const std::string ohne = "Abgastemperatur am Austritt der Feuerst\xE4tte 180 \xB0"
                             "C";
    bench::Report("f_OhneMarkup (with tags)",
                  bench::NsPerCall(n, [&](long) { bench::Keep(f_OhneMarkup(zeile)); }), "ns/call");
    bench::Report("f_OhneMarkup (plain line)",
                  bench::NsPerCall(n, [&](long) { bench::Keep(f_OhneMarkup(ohne)); }), "ns/call");

    TQuerschnittE q;
    q.AlterXY.Nr = 1;
    q.QForm.Nr = 4;
    q.QX.Wert = 0.2;
    q.QY.Wert = 0.3;
    q.QZ.Nr = 1;
    bench::Report("f_QuerschnittDh (rectangle)",
                  bench::NsPerCall(n,
                                   [&](long i) {
                                       // The width changes with each call, from 0.1 to 0.355 in
                                       // 256 steps, so the diameter cannot be carried over from
                                       // the call before.
                                       q.QX.Wert = 0.1 + 0.001 * static_cast<double>(i & 255);
                                       bench::Keep(f_QuerschnittDh(q));
                                   }),
                  "ns/call");
    return 0;
}
