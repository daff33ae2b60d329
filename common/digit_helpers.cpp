#include "common/digit_helpers.h"

#include "common/numbers.h"
#include "platform/rtl/sysutils.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ofenix {

namespace {

// Works on the text of "%0.9e" as the stored results were made: one digit, the separator,
// eight digits and a three-digit exponent; the first n digits are kept (and raised by one
// step when asked), then the text is read back.
double Signifikant(int n, double x, bool aufrunden) {
    if (f_Undefiniert(x) || !std::isfinite(x)) return x;
    if (n < 1) n = 1;
    if (n > 9) n = 9;
    const std::string s = rtl::Format("%0.9e", {x});
    const bool negativ = s[0] == '-';
    const std::size_t e = s.find('E');
    std::string ziffern;
    for (std::size_t i = negativ ? 1 : 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') ziffern.push_back(s[i]);
    ziffern.resize(static_cast<std::size_t>(n));
    std::size_t vorKomma = 1;
    if (aufrunden) {
        std::uint64_t v = 0;
        for (char c : ziffern)
            v = v * 10 + static_cast<std::uint64_t>(c - '0');
        ziffern = std::to_string(v + 1);
        // A carry (99 + 1) moves the point one digit to the right. The last digit is a zero
        // to spare only from two digits on: with one digit 9 + 1 must stay "10", not "1".
        if (ziffern.size() > static_cast<std::size_t>(n)) {
            if (n > 1) ziffern.pop_back();
            vorKomma = 2;
        }
    }
    std::string zahl = negativ ? "-" : "";
    zahl.append(ziffern, 0, vorKomma);
    zahl.push_back('.');
    if (ziffern.size() > vorKomma) zahl.append(ziffern, vorKomma);
    zahl.push_back('e');
    std::size_t p = e + 1;
    if (s[p] == '+') ++p;
    zahl.append(s, p);
    double y = 0;
    std::from_chars(zahl.data(), zahl.data() + zahl.size(), y);
    return y;
}

constexpr std::int64_t Zehnerpotenz(int p) {
    std::int64_t v = 1;
    for (int i = 0; i < p; ++i)
        v *= 10;
    return v;
}

} // namespace

double f_SignifikantGekuerzt(int n, double x) {
    return Signifikant(n, x, false);
}

double f_SignifikantAufgerundet(int n, double x) {
    return Signifikant(n, x, true);
}

void P_Dekade(double x, double& dekade, int& anzahl) {
    if (f_Undefiniert(x) || f_Gleich(x, 0)) {
        dekade = 0;
        anzahl = 0;
        return;
    }
    const double e = std::trunc(std::log10(std::fabs(x)));
    dekade = std::pow(10.0, e);
    anzahl = static_cast<int>(rtl::Round(rtl::Int(x / dekade))) + 1;
}

double f_SummeBereich(std::span<const double> werte, int erster, int letzter) {
    const int hoch = static_cast<int>(werte.size()) - 1;
    if (erster < 0) erster = 0; // -1 means the first index; nothing lies before it
    if (letzter == -1 || letzter > hoch) letzter = hoch;
    double summe = 0;
    for (int i = erster; i <= letzter; ++i)
        summe += werte[static_cast<std::size_t>(i)];
    return summe;
}

int f_Ziffer(std::int32_t n, int position) {
    // From position 10 on the power exceeds every int32, so the digit is 0.
    if (position < 0 || position > 9) return 0;
    return static_cast<int>((n / Zehnerpotenz(position)) % 10);
}

void P_ZifferSetzen(std::int32_t& n, int position, int ziffer) {
    if (position < 0 || position > 9) return;
    const std::int64_t unten = Zehnerpotenz(position);
    const std::int64_t oben = unten * 10;
    const std::int64_t v = std::int64_t{n};
    const std::int64_t r = (v / oben) * oben + std::int64_t{ziffer} * unten + v % unten;
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max()) return;
    n = static_cast<std::int32_t>(r);
}

int f_IntIndex(std::span<const std::int32_t> werte, std::int32_t v) {
    for (std::size_t i = 0; i < werte.size(); ++i)
        if (werte[i] == v) return static_cast<int>(i);
    return -1;
}

void P_NaechsterPositiverWert(std::span<const std::int32_t> werte, std::int32_t& aktuell) {
    if (werte.empty()) return;
    const int hoch = static_cast<int>(werte.size()) - 1;
    int i = f_IntIndex(werte, aktuell);
    do {
        ++i;
        if (i < 0 || i > hoch) i = 0;
    } while (i != 0 && werte[static_cast<std::size_t>(i)] <= 0);
    aktuell = werte[static_cast<std::size_t>(i)];
}

void P_VorigerPositiverWert(std::span<const std::int32_t> werte, std::int32_t& aktuell) {
    if (werte.empty()) return;
    const int hoch = static_cast<int>(werte.size()) - 1;
    int i = f_IntIndex(werte, aktuell);
    do {
        --i;
        if (i < 0 || i > hoch) i = hoch;
    } while (i != 0 && werte[static_cast<std::size_t>(i)] <= 0);
    aktuell = werte[static_cast<std::size_t>(i)];
}

std::string f_ZeichenFolge(int start, int anzahl) {
    std::string s;
    if (anzahl <= 0) return s;
    s.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i)
        s.push_back(f_ZahlZeichen(start + i));
    return s;
}

} // namespace ofenix
