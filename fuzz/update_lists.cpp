// Fetchora's lists (server list, due list, local list): a line that reads names a file
// that stays inside the folder it is joined to, and its due line reads back the same.
#include "fuzz/fuzz_support.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "updater/update_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rtl::TStringList lines;
    lines.SetText(std::string(fuzz::Bytes(data, size)));
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string zeile = rtl::Trim(lines.Strings(i));
        if (zeile.empty()) continue;
        fetchora::TServerEintrag e;
        if (fetchora::ServerZeileLesen(zeile, e) == fetchora::TZeilenFehler::Keiner) {
            FUZZ_CHECK(fetchora::NameZulaessig(e.Name));
            const std::string pfad = fetchora::DateiPfad("/prog", e.Name);
            FUZZ_CHECK(pfad.starts_with("/prog/") && pfad.find("/../") == std::string::npos &&
                       !pfad.ends_with("/.."));
            FUZZ_CHECK(fetchora::NameInAdresse(e.Name).find_first_of(" \r\n\t\"<>#?") == std::string::npos);
            fetchora::TServerEintrag back;
            FUZZ_CHECK(fetchora::ServerZeileLesen(fetchora::FaelligZeile(e), back) == fetchora::TZeilenFehler::Keiner);
            FUZZ_CHECK(back.Name == e.Name && back.Version == e.Version && back.Groesse == e.Groesse &&
                       back.Pruefsumme == e.Pruefsumme);
        }
        const fetchora::TLokalEintrag l = fetchora::LokaleZeileLesen(zeile);
        int version = 0;
        (void)fetchora::VersionLesen(l.Version, version);
        (void)fetchora::LokaleZeileSuchen(lines, l.Name);
    }
    return 0;
}
