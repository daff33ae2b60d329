// Ofenix's update check at start: the server's list against the updater's local list.
// A line that reads names a file inside the program folder.
#include "app/update_check.h"
#include "fuzz/ofenix_machine.h"
#include "platform/rtl/strings.h"

namespace {

bool BleibtImOrdner(std::string_view name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string_view::npos) return false;
    std::size_t von = 0;
    while (von <= name.size()) {
        std::size_t bis = name.find_first_of("/\\", von);
        if (bis == std::string_view::npos) bis = name.size();
        if (name.substr(von, bis - von) == "..") return false;
        von = bis + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::OfenixMachine();
    std::string_view lokal;
    const std::string_view server = fuzz::Head(fuzz::Bytes(data, size), "\n====\n", lokal);
    rtl::TStringList s, l;
    s.SetText(server);
    l.SetText(lokal);
    for (int i = 0; i < s.Count(); ++i) {
        ofenix::TUpdateZeile z;
        if (ofenix::f_UpdateZeileLesen(s.Strings(i), z)) FUZZ_CHECK(BleibtImOrdner(z.Name));
    }
    const int neuer = ofenix::f_NeuereDateienZaehlen(s, l);
    FUZZ_CHECK(neuer >= 0 && neuer <= s.Count());
    return 0;
}
