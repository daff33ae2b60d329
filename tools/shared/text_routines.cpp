#include "tools/shared/text_routines.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

namespace mivo_ofenix_tools {

std::string TeilAbtrennen(std::string& quelle, std::string_view trenner) {
    if (quelle.empty()) return {};
    const auto pos = trenner.empty() ? std::string::npos : quelle.find(trenner);
    if (pos == std::string::npos) {
        std::string teil = std::move(quelle);
        quelle.clear();
        return teil;
    }
    std::string teil = quelle.substr(0, pos);
    quelle.erase(0, pos + trenner.size());
    return teil;
}

std::string AufBreite(std::string_view text, int n, char fuellZeichen) {
    if (n <= 0) return {};
    std::string r(text.substr(0, static_cast<std::size_t>(n)));
    r.resize(static_cast<std::size_t>(n), fuellZeichen);
    return r;
}

std::string SuchText(std::string_view text) {
    static constexpr std::string_view weg = "!\"\xA7$%&=?*+~#_-<|>/\\()[]{} ";
    std::string r = rtl::AnsiUpperCase(text);
    std::erase_if(r, [](char c) { return weg.find(c) != std::string_view::npos; });
    return r;
}

std::string OhneEndBackslash(std::string_view text) {
    while (!text.empty() && text.back() == '\\')
        text.remove_suffix(1);
    return std::string(text);
}

std::string MitEndBackslash(std::string_view text) {
    std::string r = OhneEndBackslash(text);
    if (!r.empty()) r += '\\';
    return r;
}

int TextZuInt(std::string_view text) {
    int wert = 0;
    if (text.empty() || text == "?" || !rtl::TryStrToInt(text, wert)) return 0;
    return wert;
}

double TextZuFloat(std::string_view text) {
    double wert = 0;
    if (text.empty() || text == "?" || !rtl::TryStrToFloat(text, wert)) return 0;
    return wert;
}

std::string PfadVerbinden(std::string_view ordner, std::string_view name) {
    return OhneEndBackslash(MitEndBackslash(rtl::Trim(ordner)) + std::string(name));
}

bool KleinerGleich(double a, double b) {
    return a < b + 1e-9;
}

bool Groesser(double a, double b) {
    return a > b + 1e-9;
}

bool GroesserGleich(double a, double b) {
    return a > b - 1e-9;
}

} // namespace mivo_ofenix_tools
