// Ofenix's own files through the opening of each kind: projects, last sessions, templates,
// component files, addresses, the user configuration, notes and rich texts. The first byte
// picks the kind. A project that opens saves, opens again and saves to the same bytes.
#include "fuzz/ofenix_machine.h"
#include "model/project_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char kinds[] = {' ', '&', ')', '*', ',', '-', '.', '2', '6', '8', ':', '<', '>',
                                 ofenix::DateiArtRichText1, 'H', 'B', 'D', 'K'};
    const char art = kinds[data[0] % sizeof kinds];
    fuzz::OfenixMachine();
    const std::string path = fuzz::WriteFile("projekte/fuzz.ofx", fuzz::Bytes(data + 1, size - 1));
    const bool ok = ofenix::f_DateiLaden(path, art, true);
    if (!ok || art != '&') return 0;
    const std::string a = fuzz::Root() + "/projekte/a.ofx", b = fuzz::Root() + "/projekte/b.ofx";
    FUZZ_CHECK(ofenix::f_DateiSpeichern(a, ofenix::DateiArtProjektSpeichern, false));
    fuzz::OfenixMachine();
    FUZZ_CHECK(ofenix::f_DateiLaden(a, '&', false));
    FUZZ_CHECK(ofenix::f_DateiSpeichern(b, ofenix::DateiArtProjektSpeichern, false));
    std::string sa, sb;
    FUZZ_CHECK(rtl::ReadFileBytes(a, sa) && rtl::ReadFileBytes(b, sb));
    FUZZ_CHECK(sa == sb);
    return 0;
}
