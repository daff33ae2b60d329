/*
 * Cuts, normalises and converts texts for the companion programs. The path routines build on each
 * other: PfadVerbinden uses MitEndBackslash, which first strips with OhneEndBackslash. TextZuInt
 * and TextZuFloat turn a failure into 0, while EingabeZuFloat reports it and settles the
 * separators before it converts.
 */
#include "tools/shared/text_routines.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>

namespace mivo_ofenix_tools {

std::string TeilAbtrennen(std::string& quelle, std::string_view trenner) {
    if (quelle.empty()) return {};
    // Searching for an empty separator would succeed at 0 and remove nothing, so a caller looping
    // until the source is empty would never finish.
    const auto pos = trenner.empty() ? std::string::npos : quelle.find(trenner);
    if (pos == std::string::npos) {
        std::string teil = std::move(quelle);
        // A moved-from string has no guaranteed content, so it is emptied explicitly.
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
    // All trailing backslashes go, so a text of nothing but backslashes becomes empty.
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

namespace {

bool NurZiffern(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Digits in groups of three behind a first group of one to three that is no leading zero.
bool TausenderGruppen(std::string_view ganz, char tausender) {
    std::size_t anfang = 0;
    for (int gruppe = 0;; ++gruppe) {
        // For the last group find gives npos, which min turns into the end of the text.
        const std::size_t ende = std::min(ganz.find(tausender, anfang), ganz.size());
        const std::string_view teil = ganz.substr(anfang, ende - anfang);
        if (!NurZiffern(teil)) return false;
        if (gruppe == 0 ? teil.empty() || teil.size() > 3 || teil.front() == '0' : teil.size() != 3)
            return false;
        if (ende == ganz.size()) return true;
        anfang = ende + 1;
    }
}

} // namespace

bool EingabeZuFloat(std::string_view text, double& wert) {
    const char dezimal = rtl::FormatSettings().DecimalSeparator;
    const char anderes = dezimal == ',' ? '.' : ',';
    const std::string t = rtl::Trim(text);
    if (t.find(anderes) == std::string::npos) return rtl::TryStrToFloat(t, wert);

    // The whole-number part: behind the sign, before the decimal separator or the exponent.
    const std::size_t start = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    const std::size_t ende = std::min(t.find_first_of(std::string{dezimal, 'e', 'E'}, start), t.size());
    const std::string_view ganz = std::string_view(t).substr(start, ende - start);
    // A separator of the other kind behind the whole-number part fits neither reading: with a
    // decimal comma, "1,000.5" is refused.
    if (t.find(anderes, ende) != std::string::npos) return false;
    const auto anzahl = std::count(ganz.begin(), ganz.end(), anderes);
    const bool gruppen = TausenderGruppen(ganz, anderes);
    std::string zahl = t;
    // With a decimal comma, "1.000.000" has two points and "1.000,5" a comma behind the groups, so
    // the points are dropped. "2.5" and "0.500" form no groups, so their point becomes the comma.
    // "1.000" reaches the last branch.
    if (gruppen && (anzahl > 1 || (ende < t.size() && t[ende] == dezimal))) {
        std::erase(zahl, anderes);
    } else if (!gruppen && anzahl == 1) {
        std::replace(zahl.begin(), zahl.end(), anderes, dezimal);
        // "2.5,3": the point became a second decimal separator.
        if (std::count(zahl.begin(), zahl.end(), dezimal) > 1) return false;
    } else {
        return false;
    }
    return rtl::TryStrToFloat(zahl, wert);
}

std::string PfadVerbinden(std::string_view ordner, std::string_view name) {
    // The outer call also strips backslashes at the end of the name.
    return OhneEndBackslash(MitEndBackslash(rtl::Trim(ordner)) + std::string(name));
}

bool KleinerGleich(double a, double b) {
    // The margin absorbs rounding: 0.1 + 0.2 counts as less than or equal to 0.3, though the plain
    // comparison says no.
    return a < b + 1e-9;
}

bool Groesser(double a, double b) {
    return a > b + 1e-9;
}

bool GroesserGleich(double a, double b) {
    return a > b - 1e-9;
}

} // namespace mivo_ofenix_tools
