// Exchange files: automat jobs, the files named by /I and /J, the files of outside offer
// programs and the price tool's interface file, all through the one reader. Whatever it
// takes from a file, the project written again reads back to the same text.
//
// The reader takes the format's own values only: a switch is yes (2) or no (anything else,
// read as 1), and an appliance's single fitting is one piece of its kind. A record fresh
// from a file can still hold "not set" (0) there, which the first export writes as it is;
// the calculation reads both the same (a switch counts only as 2, the single fitting only
// by its kind). So the first export may differ from the second in these values alone, and
// from the second on, writing and reading are a fixed point.
#include "app/exchange_reader.h"
#include "app/exchange_writer.h"
#include "fuzz/ofenix_machine.h"
#include "model/common_data.h"
#include "tests/app/app_fixture.h"

namespace {

void Leer() {
    fuzz::OfenixMachine();
    apptest::P_ShellZustandLeeren();
    ofenix::P_CommonDataVorgaben();
}

std::string Rundreise(const std::string& text) {
    Leer();
    FUZZ_CHECK(ofenix::f_AustauschTextEinlesen(text));
    return ofenix::f_ExportText(1, false, false);
}

// The first export as the reader takes it: "not set" of a switch and of a single fitting.
std::string Eingelesen(std::string text) {
    for (const auto& [von, nach] : {std::pair{"\nPBBER=0\r", "\nPBBER=1\r"}, std::pair{"\nWID=0/", "\nWID=1/"}})
        for (std::size_t p = 0; (p = text.find(von, p)) != std::string::npos; p += 1)
            text.replace(p, std::string_view(von).size(), nach);
    return text;
}

void Vergleich(const std::string& a, const std::string& b) {
    if (a == b) return;
    std::fprintf(stderr, "--- expected\n%s\n--- read back\n%s\n", a.c_str(), b.c_str());
    FUZZ_CHECK(a == b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Leer();
    if (!ofenix::f_AustauschTextEinlesen(fuzz::Bytes(data, size))) return 0;
    const std::string einmal = ofenix::f_ExportText(1, false, false);
    const std::string zweimal = Rundreise(einmal);
    Vergleich(Eingelesen(einmal), zweimal);
    Vergleich(zweimal, Rundreise(zweimal));
    return 0;
}
