/*
 * Looks up the plate's values in sections of the interface file and keeps the builder's name as
 * the first line of a small text file, with the date on the second.
 */
#include "pricetool/config/plate.h"

#include "pricetool/main/ofenix_handoff.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/sysutils.h"

namespace tarifo {

TSchildWerte SchildWerteLesen(const std::string& schnittstelle) {
    TSchildWerte w;
    // Without a path the lookups are skipped, so even the "Typ " prefix is missing and the type
    // line stays empty.
    if (schnittstelle.empty()) return w;
    const auto lesen = [&schnittstelle](const char* sektion, const char* schluessel) {
        return SchnittstelleLesen(schnittstelle, sektion, schluessel);
    };
    w.Typzeile = "Typ " + lesen("schornstein_1", "Sysname") + "  " + lesen("Systemklassifizierung", "Zert");
    w.Produkt = lesen("Systemklassifizierung", "Klass");
    w.Anlage = lesen("Anlage-Klassifizierung", "Klass");
    w.Dh = lesen("schornstein_1", "Dh");
    w.Waermewiderstand = lesen("Anlage-Klassifizierung", "WDw");
    w.Abstand = lesen("Anlage-Klassifizierung", "Abst");
    return w;
}

std::string SchildNennweite(const std::string& dh) {
    return rtl::FloatToStr(rtl::StrToFloat(dh) * 1000);
}

std::string ErbauerLesen(const std::string& ordner) {
    std::string text;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(ordner + "namen.txt"), text)) return {};
    // Cutting at the first CR or LF leaves out the date that ErbauerSchreiben puts on the second
    // line; a text without a line break is taken whole.
    const std::size_t ende = text.find_first_of("\r\n");
    return ende == std::string::npos ? text : text.substr(0, ende);
}

bool ErbauerSchreiben(const std::string& ordner, const std::string& erbauer, const std::string& datum) {
    return rtl::SafeWriteFile(rtl::ResolvePath(ordner + "namen.txt"), erbauer + "\r\n" + datum + "\r\n");
}

} // namespace tarifo
