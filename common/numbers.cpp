#include "common/numbers.h"

#include "platform/rtl/locale.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

namespace ofenix {

namespace {

// A finite value as decimal digits: ziffern[0].ziffern[1..] x 10^exponent, no leading or
// trailing zeros; anzahl 0 stands for zero.
struct Dezimal {
    char ziffern[20];
    int anzahl = 0;
    int exponent = 0;
    bool negativ = false;
};

// Rounds the 18-digit expansion of x to at most p significant digits and d decimals,
// whichever keeps fewer; a following digit of 5 or more rounds up (away from zero).
Dezimal Runde(double x, int p, int d) {
    Dezimal r;
    if (x == 0.0) return r;
    char buf[48];
    // to_chars is exact and ignores the C locale, unlike printf once Qt has set it.
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
    const char* s = buf;
    if (*s == '-') {
        r.negativ = true;
        ++s;
    }
    char z[18];
    z[0] = s[0];
    std::memcpy(z + 1, s + 2, 17);
    s += 19; // at 'e'
    int e = 0;
    std::from_chars(s[1] == '+' ? s + 2 : s + 1, res.ptr, e);

    // Digit i stands for 10^(e - i); the last kept one must not lie below 10^-d.
    long long k = static_cast<long long>(e) + d + 1;
    if (p < k) k = p;
    if (k > 18) k = 18;
    if (k < 0) return Dezimal{};
    const bool auf = k < 18 && z[k] >= '5';
    int n = static_cast<int>(k);
    if (auf) {
        int i = n - 1;
        while (i >= 0 && z[i] == '9') z[i--] = '0';
        if (i < 0) {
            z[0] = '1';
            n = 1;
            ++e;
        } else {
            ++z[i];
        }
    }
    while (n > 0 && z[n - 1] == '0') --n;
    if (n == 0) return Dezimal{};
    std::memcpy(r.ziffern, z, static_cast<std::size_t>(n));
    r.anzahl = n;
    r.exponent = e;
    return r;
}

constexpr double Zehnerpotenz[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double nearest to m x 10^skala. With m below 2^53 and |skala| <= 22 one correctly
// rounded multiplication or division gives it; otherwise the full conversion does.
double AusMantisse(std::uint64_t m, int skala, bool negativ, const char* ziffern, int anzahl) {
    double v;
    if (m < (std::uint64_t{1} << 53) && skala >= -22 && skala <= 22) {
        const double dm = static_cast<double>(m);
        v = skala >= 0 ? dm * Zehnerpotenz[skala] : dm / Zehnerpotenz[-skala];
    } else {
        char buf[48];
        std::memcpy(buf, ziffern, static_cast<std::size_t>(anzahl));
        char* p = buf + anzahl;
        *p++ = 'e';
        p = std::to_chars(p, buf + sizeof buf, skala).ptr;
        v = 0.0;
        std::from_chars(buf, p, v);
    }
    return negativ ? -v : v;
}

double Wert(const Dezimal& d) {
    if (d.anzahl == 0) return 0.0;
    std::uint64_t m = 0;
    for (int i = 0; i < d.anzahl; ++i) m = m * 10 + static_cast<std::uint64_t>(d.ziffern[i] - '0');
    return AusMantisse(m, d.exponent - (d.anzahl - 1), d.negativ, d.ziffern, d.anzahl);
}

inline bool IstZiffer(char c) { return c >= '0' && c <= '9'; }
inline bool IstRand(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Getrimmt(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IstRand(s[b])) ++b;
    while (e > b && IstRand(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// A decimal int32: optional sign, at least one digit, nothing else.
bool LiesInt32(std::string_view s, std::int32_t& out) {
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i == s.size()) return false;
    std::int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (!IstZiffer(s[i])) return false;
        v = v * 10 + (s[i] - '0');
        if (v > 2147483648LL) return false;
    }
    if (neg) v = -v;
    if (v > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

// Positions 62..100 in code page 1252.
constexpr unsigned char Akzente[39] = {0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8,
                                       0xEF, 0xEE, 0xEC, 0xC4, 0xC5, 0xC9, 0xE6, 0xC6, 0xF4, 0xF6,
                                       0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7,
                                       0x83, 0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA};

struct CodeAlphabet {
    std::array<char, 101> zeichen{};
    std::array<signed char, 256> zahl{};
    constexpr CodeAlphabet() {
        int n = 0;
        for (char c = '0'; c <= '9'; ++c) zeichen[n++] = c;
        for (char c = 'A'; c <= 'Z'; ++c) zeichen[n++] = c;
        for (char c = 'a'; c <= 'z'; ++c) zeichen[n++] = c;
        for (unsigned char c : Akzente) zeichen[n++] = static_cast<char>(c);
        for (auto& z : zahl) z = -1;
        for (int i = 0; i < 101; ++i) zahl[static_cast<unsigned char>(zeichen[i])] = static_cast<signed char>(i);
    }
};

constexpr CodeAlphabet Alphabet;

} // namespace

double f_KelvinAbgerundet(double T, double step) {
    if (f_Undefiniert(T)) return Undefiniert;
    if (step == 0.0) return T;
    return step * std::trunc((T - 273.0) / step) + 273.0;
}

double f_GerundetSignifikant(int n, double x) {
    if (f_Undefiniert(x)) return Undefiniert;
    if (!std::isfinite(x)) return x;
    return Wert(Runde(x, n, 8));
}

double f_Gerundet(int n, double x) {
    if (f_Undefiniert(x)) return Undefiniert;
    if (!std::isfinite(x)) return x;
    // Zero of either sign rounds to +0 at every place, as the digits below give it.
    if (x == 0.0) return 0.0;
    // Where every kept digit lies within the 8 significant ones and x * 10^n is clearly off
    // a half, the decimal rounding is the rounding of x * 10^n (which is off the exact product
    // by less than 1e-8 below 1e8), and the quotient of the rounded integer by 10^n is the
    // double nearest to the rounded decimal, as the digits give it below. Results the same to
    // the bit, at a fraction of the cost: the calculation rounds a few hundred values per system.
    if (n >= 0 && n <= 8) {
        const double a = std::fabs(x);
        if (a >= 1.1 / Zehnerpotenz[n] && a < 0.9 * Zehnerpotenz[8 - n]) {
            const double y = a * Zehnerpotenz[n];
            // y lies in [1.1, 9e7): cutting off the fraction is its floor, without a library call.
            const double ganz = static_cast<double>(static_cast<std::int64_t>(y));
            const double rest = y - ganz;
            if (std::fabs(rest - 0.5) > 1e-6) {
                const double r = (rest > 0.5 ? ganz + 1 : ganz) / Zehnerpotenz[n];
                return x < 0 ? -r : r;
            }
        }
    }
    const double r = Wert(Runde(x, 8, n));
    // Read back as a text, which keeps at most 8 decimals; with n <= 8 that changes nothing.
    return n > 8 ? f_GerundetSignifikant(12, r) : r;
}

double f_Exp(double x) { return f_Undefiniert(x) ? Undefiniert : std::exp(x); }

double f_Ln(double x) {
    if (f_Undefiniert(x) || f_KleinerGleich(x, 0.0)) return Undefiniert;
    return std::log(x);
}

double f_Log10(double x) {
    if (f_Undefiniert(x) || f_KleinerGleich(x, 0.0)) return Undefiniert;
    return std::log10(x);
}

double f_Potenz(double base, double exponent) {
    if (f_Undefiniert(base) || f_Undefiniert(exponent) || f_Kleiner(base, 0.0)) return Undefiniert;
    const double r = std::pow(base, exponent);
    // A base just below zero (within the tolerance) with a broken exponent has no real power.
    return std::isnan(r) ? Undefiniert : r;
}

double f_SinGrad(double angle) { return std::sin(angle * 0.01745329252); }
double f_CosGrad(double angle) { return std::cos(angle * 0.01745329252); }

double f_ArcSinGrad(double a, double b) {
    if (f_Kleiner(a, 0.0) || f_KleinerGleich(b, 0.0) || f_Groesser(a, b)) return Undefiniert;
    const double c = a / b;
    // a may exceed b within the tolerance; the root of a negative number has no angle.
    const double s = 1.0 - c * c;
    return std::atan2(std::sqrt(s > 0.0 ? s : 0.0), c) * 57.29577951308232;
}

double f_EllipsenUmfang(double a, double b) {
    double A = a, B = b;
    if (f_Kleiner(a, b)) {
        A = b;
        B = a;
    }
    if (f_Gleich(B, 0.0)) return 0.0;
    const double q = B / A;
    const double e2 = 1.0 - q * q;
    double S = 1.0, T = 1.0, k = 1.0;
    do {
        const double f = k / (k + 1.0);
        T = T * (f * f) * e2;
        S = S - T / k;
        k = k + 2.0;
    } while (!f_Groesser(k, 11.0));
    return 3.141592653589793 * A * S;
}

double f_Polynom(std::span<const double> c, double x) {
    if (c.empty()) return 0.0;
    double r = c.back();
    for (std::size_t i = c.size() - 1; i-- > 0;) r = r * x + c[i];
    return r;
}

double f_PotenzAnsatz(std::span<const double> c, double x, double max) {
    if (c.size() < 3) return Undefiniert;
    double r;
    if (f_Gleich(x, 0.0))
        r = f_GroesserGleich(c[2], 0.0) ? c[0] : max;
    else
        r = f_Potenz(x, c[2]) * c[1] + c[0];
    return f_Minimum(r, max);
}

std::string f_ZahlText(double x) {
    if (f_Undefiniert(x)) return "?";
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
    // The rounded digits are the shortest form of the rounded value (at most 12 digits,
    // well inside the 15 a double holds), so no second conversion is needed.
    const Dezimal d = Runde(x, 12, 8);
    if (d.anzahl == 0) return "0";
    const char sep = rtl::FormatSettings().DecimalSeparator;
    char buf[48];
    char* p = buf;
    if (d.negativ) *p++ = '-';
    const int e = d.exponent;
    if (e < 15 && e >= -4) {
        if (e >= 0) {
            for (int i = 0; i <= e; ++i) *p++ = i < d.anzahl ? d.ziffern[i] : '0';
            if (d.anzahl > e + 1) {
                *p++ = sep;
                for (int i = e + 1; i < d.anzahl; ++i) *p++ = d.ziffern[i];
            }
        } else {
            *p++ = '0';
            *p++ = sep;
            for (int i = 0; i < -e - 1; ++i) *p++ = '0';
            for (int i = 0; i < d.anzahl; ++i) *p++ = d.ziffern[i];
        }
    } else {
        *p++ = d.ziffern[0];
        if (d.anzahl > 1) {
            *p++ = sep;
            for (int i = 1; i < d.anzahl; ++i) *p++ = d.ziffern[i];
        }
        *p++ = 'E';
        p = std::to_chars(p, buf + sizeof buf, e).ptr;
    }
    return std::string(buf, p);
}

double f_TextZahl(std::string_view text) {
    const std::string_view t = Getrimmt(text);
    if (t.empty() || t == "?") return Undefiniert;
    const char c0 = t[0];
    if (!(IstZiffer(c0) || c0 == '-' || c0 == '+' || c0 == '.' || c0 == ',')) return Undefiniert;

    // Both "," and "." serve as the decimal mark, whatever the separator in force.
    std::size_t i = 0;
    const bool negativ = c0 == '-';
    if (c0 == '-' || c0 == '+') ++i;
    const std::size_t mantisseAnfang = i;
    std::uint64_t m = 0;       // the digits up to the last non-zero one, at most 12 of them
    int stellen = 0;           // digits from the first non-zero one to the last non-zero one
    int nachkomma = 0;         // decimals among them
    int offeneNullen = 0;      // zeros after the last non-zero digit
    int ziffern = 0;
    long long grosse = 0;      // decimal exponent of the first non-zero digit
    bool marke = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.' || c == ',') {
            if (marke) break;
            marke = true;
            // Zeros before the mark belong to the integer part.
            if (stellen > 0) {
                for (; offeneNullen > 0; --offeneNullen) {
                    if (++stellen <= 12) m = m * 10;
                }
            }
            continue;
        }
        if (!IstZiffer(c)) break;
        ++ziffern;
        if (stellen == 0) {
            if (c == '0') {
                if (marke) --grosse;
                continue;
            }
            grosse += marke ? -1 : 0;
            stellen = 1;
            m = static_cast<std::uint64_t>(c - '0');
            if (marke) nachkomma = static_cast<int>(-grosse); // counts the zeros after the mark
            continue;
        }
        if (!marke) ++grosse;
        if (c == '0') {
            ++offeneNullen;
            continue;
        }
        for (; offeneNullen >= 0; --offeneNullen) {
            if (++stellen <= 12) m = m * 10 + (offeneNullen == 0 ? static_cast<std::uint64_t>(c - '0') : 0);
            if (marke) ++nachkomma;
        }
        offeneNullen = 0;
    }
    if (ziffern == 0) return Undefiniert;
    const int ganzeNullen = marke ? 0 : offeneNullen; // trailing zeros of an integer
    bool hatExponent = false;
    long long exponent = 0;
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E') return Undefiniert;
        ++i;
        bool expNegativ = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) expNegativ = t[i++] == '-';
        const std::size_t expZiffern = i;
        for (; i < t.size() && IstZiffer(t[i]); ++i)
            if (exponent < 1000000) exponent = exponent * 10 + (t[i] - '0');
        if (i == expZiffern || i != t.size()) return Undefiniert;
        if (expNegativ) exponent = -exponent;
        hatExponent = true;
    }
    if (stellen == 0) return 0.0;

    // Up to 12 digits and 8 decimals without exponent: the nearest double is already the
    // rounded result.
    if (!hatExponent && stellen + ganzeNullen <= 12 && nachkomma <= 8) {
        for (int z = 0; z < ganzeNullen; ++z) m *= 10;
        const double v = static_cast<double>(m) / Zehnerpotenz[nachkomma];
        return negativ ? -v : v;
    }

    char klein[64];
    std::string gross;
    const std::size_t laenge = t.size() - mantisseAnfang;
    char* buf = klein;
    if (laenge > sizeof klein) {
        gross.resize(laenge);
        buf = gross.data();
    }
    for (std::size_t j = 0; j < laenge; ++j) {
        const char c = t[mantisseAnfang + j];
        buf[j] = c == ',' ? '.' : c;
    }
    double v = 0.0;
    const auto res = std::from_chars(buf, buf + laenge, v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small rounds to 0 below; too large has no value.
        return grosse + exponent < 0 ? 0.0 : Undefiniert;
    }
    if (res.ec != std::errc() || res.ptr != buf + laenge) return Undefiniert;
    return f_GerundetSignifikant(12, negativ ? -v : v);
}

std::int32_t f_LiesGanzzahl(std::string_view text) {
    char klein[64];
    std::string gross;
    char* buf = klein;
    if (text.size() > sizeof klein) {
        gross.resize(text.size());
        buf = gross.data();
    }
    std::size_t n = 0;
    for (char c : text)
        if (c != ' ') buf[n++] = c;
    if (n == 0 || (n == 1 && buf[0] == '-')) return -1;

    const char sep = rtl::FormatSettings().DecimalSeparator;
    bool sepGesehen = false;
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = buf[i];
        if (IstZiffer(c) || (i == 0 && (c == '+' || c == '-'))) {
            buf[k++] = c;
        } else if (c == sep && !sepGesehen) {
            sepGesehen = true;
            buf[k++] = c;
        }
    }
    std::int32_t v;
    if (k == 0 || !LiesInt32(std::string_view(buf, k), v)) return -1;
    return v;
}

std::int32_t f_GanzzahlOderNull(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::int32_t v;
    return LiesInt32(text.substr(i), v) ? v : 0;
}

std::string f_ZahlOderText(int n, std::string_view ersatz) {
    return n == -1 ? std::string(ersatz) : std::to_string(n);
}

bool f_IstGanzzahl(std::string_view text) {
    std::string_view t = Getrimmt(text);
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
    if (t.empty()) return false;
    for (char c : t)
        if (!IstZiffer(c)) return false;
    return true;
}

bool f_IstZahl(std::string_view text) {
    std::string t(text);
    bool erste = true;
    std::size_t k = 0;
    for (char c : t) {
        if (c == ',') c = '.';
        if (c == '.' && erste) {
            erste = false;
            continue;
        }
        t[k++] = c;
    }
    t.resize(k);
    return f_IstGanzzahl(t);
}

char f_ZahlZeichen(int n) {
    if (n < 0 || n > 100) return '?';
    return Alphabet.zeichen[static_cast<std::size_t>(n)];
}

int f_ZeichenZahl(char c) { return Alphabet.zahl[static_cast<unsigned char>(c)]; }

std::string f_EndZiffern(std::string_view text) {
    std::size_t b = text.size();
    while (b > 0 && IstZiffer(text[b - 1])) --b;
    if (b == text.size()) return "-1";
    return std::string(text.substr(b));
}

std::int64_t f_ZiffernInt64(std::string_view text) {
    constexpr std::int64_t grenze = std::numeric_limits<std::int64_t>::max();
    std::int64_t v = 0;
    for (char c : text) {
        if (!IstZiffer(c)) continue;
        const int z = c - '0';
        if (v > (grenze - z) / 10) return grenze;
        v = v * 10 + z;
    }
    return v;
}

} // namespace ofenix
