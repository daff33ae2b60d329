// Exchange files: automat jobs, the files named by /I and /J, the files of outside offer
// programs and the price tool's interface file, all through the one reader. Whatever it
// takes from a file, writing the project again and reading that back gives the same text.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Leer();
    if (!ofenix::f_AustauschTextEinlesen(fuzz::Bytes(data, size))) return 0;
    const std::string einmal = ofenix::f_ExportText(1, false, false);
    Leer();
    FUZZ_CHECK(ofenix::f_AustauschTextEinlesen(einmal));
    const std::string zweimal = ofenix::f_ExportText(1, false, false);
    if (einmal != zweimal) {
        std::fprintf(stderr, "--- first\n%s\n--- second\n%s\n", einmal.c_str(), zweimal.c_str());
        FUZZ_CHECK(einmal == zweimal);
    }
    return 0;
}
