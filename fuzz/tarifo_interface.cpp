// What Tarifo reads from its outside programs: Ofenix's answer in the interface file and
// its stored copy, and zazez's sweep address hand-over. Any content gives a result whose
// texts hold no line break.
#include "fuzz/fuzz_support.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/ofenix_handoff.h"
#include "platform/win/inifile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in = fuzz::Bytes(data, size);
    const std::string datei = fuzz::WriteFile("tarifo/mivo_varo.ini", in);
    const win::TIniFile ini(datei);
    const tarifo::TOfenixErgebnis e = tarifo::ErgebnisAuswerten(ini);
    for (const std::string* t : {&e.Code, &e.Hoehe, &e.Dn, &e.DnVorschlag})
        FUZZ_CHECK(t->find_first_of("\r\n") == std::string::npos);
    const tarifo::TSystemBildDaten d = tarifo::ErgKopieAuswerten(ini);
    FUZZ_CHECK(d.Anschluesse >= 0);
    (void)tarifo::OfenixHatGeantwortet(datei);
    try {
        (void)tarifo::ZazezAdresseLesen(fuzz::WriteFile("tarifo/Dat4705.dat", in));
    } catch (const tarifo::EInOutError&) {
    }
    return 0;
}
