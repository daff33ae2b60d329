// The automat's answer file ("ofe_autoexp.txt") as the tools read it: any content gives
// values without a line break, trimmed.
#include "fuzz/fuzz_support.h"
#include "platform/rtl/strings.h"
#include "tools/shared/automat_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text;
    const std::string_view frage = fuzz::Head(fuzz::Bytes(data, size), "\n====\n", text);
    std::string_view schluessel;
    const std::string_view abschnitt = fuzz::Head(frage, "|", schluessel);
    mivo_ofenix_tools::TExportStringList antwort;
    antwort.SetText(text);
    for (const auto& [a, s] : {std::pair<std::string_view, std::string_view>{abschnitt, schluessel},
                               {"Ergebnis", "CODE"}, {"", "VERSION"}}) {
        const std::string wert = antwort.WertLesen(a, s);
        FUZZ_CHECK(wert.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(wert == rtl::Trim(wert));
    }
    return 0;
}
