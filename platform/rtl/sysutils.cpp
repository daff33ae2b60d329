/*
 * Converts between text and numbers in both directions and fills in format strings, with
 * separators and currency layout taken from FormatSettings. Text is parsed by functions that
 * report failure by their result; the throwing and defaulting forms wrap them. For float output,
 * one step rounds the value to a digit string with a decimal exponent, and the layout functions
 * then place sign, point, groups and exponent around it. Format picks the argument for a
 * specifier, hands floats to these same layout functions and pads the result. Infinity and
 * not-a-number are handled before rounding, which needs a finite value.
 */
#include "platform/rtl/sysutils.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/locale.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace rtl {

// ---------------------------------------------------------------- integers to text

std::string detail::HexDigits(std::uint64_t v, int digits) {
    char buf[16];
    int n = 0;
    // The do loop yields a digit even for 0, and 64 bits need at most 16. Digits arrive lowest
    // first and are copied out backwards. The digits parameter is a minimum width: 0x1F with 4
    // gives "001F".
    do {
        buf[n++] = "0123456789ABCDEF"[v & 15];
        v >>= 4;
    } while (v != 0);
    std::string out;
    if (digits > n) out.assign(static_cast<std::size_t>(digits - n), '0');
    while (n > 0) out.push_back(buf[--n]);
    return out;
}

// ---------------------------------------------------------------- text to integers

namespace {

// Reads an int (wide = false) or an int64 text; false when it is none or out of range.
bool ParseInteger(std::string_view s, std::int64_t& out, bool wide) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    bool hex = false;
    if (i < s.size() && s[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Catches empty text, a bare sign and a prefix without digits, such as "$" or "0x".
    if (i >= s.size()) return false;
    std::uint64_t v = 0;
    if (hex) {
        const std::uint64_t max = wide ? ~std::uint64_t{0} : 0xFFFFFFFFull;
        for (; i < s.size(); ++i) {
            const char c = s[i];
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else return false;
            // Tested before the shift so that no top bits are lost: for an int, v may be at most
            // 0x0FFFFFFF when another digit arrives. Leading zeros therefore do no harm.
            if (v > (max >> 4)) return false;
            v = (v << 4) | static_cast<unsigned>(d);
        }
        // A hex text fills the unsigned width and is read back as two's complement.
        if (negative) v = 0 - v;
        // For an int, "$FFFFFFFF" gives -1 and "-$10" gives -16. The cut to 32 bits also drops the
        // high half that the negation fills.
        out = wide ? static_cast<std::int64_t>(v) : static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return true;
    }
    // The negative side reaches one further: 2147483648 does not fit an int, -2147483648 does.
    const std::uint64_t limit = (wide ? static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                                      : static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) +
                                (negative ? 1 : 0);
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') return false;
        const unsigned d = static_cast<unsigned>(c - '0');
        // Same as v * 10 + d > limit, but without overflow. With limit 2147483647 and v 214748364,
        // a 7 gives 2147483640 / 10 = 214748364 and passes; an 8 gives 214748363 and fails.
        if (v > (limit - d) / 10) return false;
        v = v * 10 + d;
    }
    out = negative ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
    return true;
}

[[noreturn]] void ThrowInvalidInteger(std::string_view s) {
    throw EConvertError(ErrorText(RtlError::NotAnInteger, s));
}

} // namespace

bool TryStrToInt(std::string_view s, int& value) {
    std::int64_t v;
    if (!ParseInteger(s, v, false)) return false;
    value = static_cast<int>(v);
    return true;
}

int StrToInt(std::string_view s) {
    int v;
    if (!TryStrToInt(s, v)) ThrowInvalidInteger(s);
    return v;
}

int StrToIntDef(std::string_view s, int def) {
    int v;
    return TryStrToInt(s, v) ? v : def;
}

bool TryStrToInt64(std::string_view s, std::int64_t& value) { return ParseInteger(s, value, true); }

std::int64_t StrToInt64(std::string_view s) {
    std::int64_t v;
    if (!TryStrToInt64(s, v)) ThrowInvalidInteger(s);
    return v;
}

std::int64_t StrToInt64Def(std::string_view s, std::int64_t def) {
    std::int64_t v;
    return TryStrToInt64(s, v) ? v : def;
}

// ---------------------------------------------------------------- text to float

bool TryStrToFloat(std::string_view s, double& value) {
    const char sep = FormatSettings().DecimalSeparator;
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    // Copy into the form from_chars reads ("." as separator), checking the syntax on
    // the way; from_chars itself is locale-independent.
    // The copy is at most one character longer than the text; long texts go to the heap.
    char stackBuf[128];
    std::string heapBuf;
    char* buf = stackBuf;
    if (e - b + 2 > sizeof stackBuf) {
        heapBuf.resize(e - b + 2);
        buf = heapBuf.data();
    }
    std::size_t n = 0;
    std::size_t i = b;
    auto put = [&](char c) { buf[n++] = c; };
    bool negative = false;
    if (i < e && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int mantissaDigits = 0;
    int firstNonZero = -1; // index of the first non-zero digit among all mantissa digits
    int intDigits = 0;
    for (; i < e && s[i] >= '0' && s[i] <= '9'; ++i, ++mantissaDigits, ++intDigits) {
        if (firstNonZero < 0 && s[i] != '0') firstNonZero = intDigits;
        // Leading zeros carry nothing; skipping them keeps long texts within the buffer.
        if (n == 0 && s[i] == '0') continue;
        put(s[i]);
    }
    // Neither ".5" nor "000" has stored a digit so far; the 0 turns them into "0.5" and "0".
    if (n == 0) put('0');
    if (i < e && s[i] == sep) {
        ++i;
        put('.');
        int pos = 0;
        for (; i < e && s[i] >= '0' && s[i] <= '9'; ++i, ++mantissaDigits, ++pos) {
            if (firstNonZero < 0 && s[i] != '0') firstNonZero = intDigits + pos;
            put(s[i]);
        }
    }
    // One digit on either side of the separator is enough, so "5" followed by a separator passes
    // and a lone separator fails. Skipped zeros count as digits.
    if (mantissaDigits == 0) return false;
    long exponent = 0;
    if (i < e && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        put('e');
        bool expNegative = false;
        if (i < e && (s[i] == '+' || s[i] == '-')) {
            expNegative = s[i] == '-';
            put(s[i++]);
        }
        const std::size_t digits0 = i;
        for (; i < e && s[i] >= '0' && s[i] <= '9'; ++i) {
            // Stops growing once it reaches a million, so a long run of digits cannot overflow;
            // the copy still receives them all.
            if (exponent < 1000000) exponent = exponent * 10 + (s[i] - '0');
            put(s[i]);
        }
        if (i == digits0) return false;
        if (expNegative) exponent = -exponent;
    }
    if (i != e) return false;
    double v = 0;
    const auto r = std::from_chars(buf, buf + n, v);
    if (r.ec == std::errc::result_out_of_range) {
        // Below the smallest double is 0; above the largest is no value. The decimal
        // exponent of the leading digit tells which side it is.
        const long lead = static_cast<long>(intDigits) - firstNonZero - 1 + exponent;
        if (firstNonZero >= 0 && lead >= 0) return false;
        v = 0;
    } else if (r.ec != std::errc() || r.ptr != buf + n) {
        return false;
    }
    value = negative ? -v : v;
    return true;
}

double StrToFloat(std::string_view s) {
    double v;
    if (!TryStrToFloat(s, v)) throw EConvertError(ErrorText(RtlError::NotAFloat, s));
    return v;
}

double StrToFloatDef(std::string_view s, double def) {
    double v;
    return TryStrToFloat(s, v) ? v : def;
}

// ---------------------------------------------------------------- float to text

namespace {

// A finite value as decimal digits: value = 0.d1d2d3... x 10^exponent. No digits means 0.
struct Decimal {
    // Stays false when the value rounds to zero, so -0.001 at two decimals is shown without a
    // sign.
    bool negative = false;
    // 123.45 has the digits "12345" and exponent 3; 0.05 has "5" and exponent -1.
    int exponent = 0;
    int count = 0;
    char digits[20] = {};
};

// Rounds |value| to at most `precision` significant digits and at most `decimals`
// digits after the point: the exact value is expanded to 18 significant digits and
// rounded up from a 5 in the first dropped digit. Trailing zeros are dropped.
Decimal ToDecimal(double value, int precision, int decimals) {
    Decimal d;
    if (value == 0) return d;
    char buf[40];
    // One digit and 17 after the point make the 18 significant digits. The fixed offsets below
    // depend on this layout, so value must be finite.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17);
    // buf: "d.ddddddddddddddddde[+-]xx"
    char all[18];
    all[0] = buf[0];
    std::memcpy(all + 1, buf + 2, 17);
    int exp10 = 0;
    std::from_chars(buf + 21, r.ptr, exp10); // digits after "e+" or "e-"
    // The text has its point after the first digit, Decimal before it, hence the + 1: 123.45 is
    // 1.2345e+02 in the text and gets exponent 3.
    int exponent = (buf[20] == '-' ? -exp10 : exp10) + 1;
    if (precision > 18) precision = 18;
    // The smaller of two limits wins: the precision, or the digits up to the last decimal place.
    // 123.456 has exponent 3, so two decimals keep at most 5.
    long keep = precision;
    if (static_cast<long>(exponent) + decimals < keep) keep = static_cast<long>(exponent) + decimals;
    // At exactly 0 the first digit can still round up: 0.005 at two decimals has exponent -2 and
    // keep 0, its 5 carries, and the result is "1" with exponent -1, that is 0.01.
    if (keep < 0) return d; // rounds to zero
    int n = static_cast<int>(keep);
    // With all 18 digits kept there is no dropped digit to look at, and all[n] would lie past the
    // array.
    bool up = n < 18 && all[n] >= '5';
    if (up) {
        // Nines turn to zeros until a digit can take the carry. 9.99 at one decimal keeps "99" and
        // drops a 9; no digit can take it, so the result is "1" with exponent 2, that is 10.
        int k = n - 1;
        while (k >= 0 && all[k] == '9') all[k--] = '0';
        if (k >= 0) {
            ++all[k];
        } else {
            // 9...9 carried over: one digit "1" a place higher
            all[0] = '1';
            n = 1;
            ++exponent;
        }
    }
    while (n > 0 && all[n - 1] == '0') --n;
    if (n == 0) return d;
    d.negative = value < 0;
    d.exponent = exponent;
    d.count = n;
    std::memcpy(d.digits, all, static_cast<std::size_t>(n));
    return d;
}

// The formatters call this before ToDecimal and return its text as it is, without precision,
// padding zeros or currency.
bool Special(double value, std::string& out) {
    if (std::isnan(value)) {
        out = "NAN";
        return true;
    }
    if (std::isinf(value)) {
        out = value < 0 ? "-INF" : "INF";
        return true;
    }
    return false;
}

void AppendExponent(std::string& out, int exp, int minDigits, bool plusSign) {
    out.push_back('E');
    if (exp < 0) out.push_back('-');
    else if (plusSign) out.push_back('+');
    std::string digits = std::to_string(exp < 0 ? -exp : exp);
    // Limits the padding, not the exponent: 308 is written whole even when minDigits is 2.
    if (minDigits > 4) minDigits = 4;
    for (int k = static_cast<int>(digits.size()); k < minDigits; ++k) out.push_back('0');
    out += digits;
}

std::string FormatGeneral(double value, int precision, int expDigits) {
    std::string out;
    if (Special(value, out)) return out;
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    // 9999 decimals reach past the smallest double, so precision alone limits the digits.
    const Decimal d = ToDecimal(value, precision, 9999);
    if (d.count == 0) return "0";
    const char sep = FormatSettings().DecimalSeparator;
    if (d.negative) out.push_back('-');
    // Scientific form is used when the integer part needs more digits than precision or more than
    // three zeros follow the point. At precision 15, 1e15 has exponent 16 and gives "1E15"; 0.0001
    // has exponent -3 and stays plain; 0.00001 gives "1E-5".
    if (d.exponent > precision || d.exponent < -3) {
        out.push_back(d.digits[0]);
        if (d.count > 1) {
            out.push_back(sep);
            out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
        }
        AppendExponent(out, d.exponent - 1, expDigits, false);
        return out;
    }
    if (d.exponent <= 0) {
        out.push_back('0');
        out.push_back(sep);
        out.append(static_cast<std::size_t>(-d.exponent), '0');
        out.append(d.digits, static_cast<std::size_t>(d.count));
        return out;
    }
    // ToDecimal drops trailing zeros, so 1200 arrives as "12" with exponent 4 and gets its zeros
    // back here.
    for (int k = 0; k < d.exponent; ++k) out.push_back(k < d.count ? d.digits[k] : '0');
    if (d.count > d.exponent) {
        out.push_back(sep);
        out.append(d.digits + d.exponent, static_cast<std::size_t>(d.count - d.exponent));
    }
    return out;
}

std::string FormatExponent(double value, int precision, int expDigits) {
    std::string out;
    if (Special(value, out)) return out;
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    const Decimal d = ToDecimal(value, precision, 9999);
    if (d.negative) out.push_back('-');
    out.push_back(d.count > 0 ? d.digits[0] : '0');
    if (precision > 1) {
        out.push_back(FormatSettings().DecimalSeparator);
        // precision includes the digit before the point and, unlike in the general form, is filled
        // with zeros: 1234.5 at precision 6 with three exponent digits gives "1.23450E+003".
        for (int k = 1; k < precision; ++k) out.push_back(k < d.count ? d.digits[k] : '0');
    }
    AppendExponent(out, d.count > 0 ? d.exponent - 1 : 0, expDigits, true);
    return out;
}

// Fixed notation without sign; `thousands` inserts the separator between groups.
// Returns false when the value has more integer digits than `precision`.
bool FixedDigits(const Decimal& d, int precision, int decimals, bool thousands, std::string& out) {
    if (d.exponent > precision) return false;
    const char thouSep = FormatSettings().ThousandSeparator;
    if (d.count == 0 || d.exponent <= 0) {
        out.push_back('0');
    } else {
        for (int k = 0; k < d.exponent; ++k) {
            // Groups are counted back from the point: 1234567 has exponent 7, so separators go in
            // at k = 1 and k = 4, where 6 and 3 digits remain. k > 0 keeps one from leading a
            // six-digit number, and a separator of 0 turns grouping off.
            if (thousands && thouSep != 0 && k > 0 && (d.exponent - k) % 3 == 0) out.push_back(thouSep);
            out.push_back(k < d.count ? d.digits[k] : '0');
        }
    }
    if (decimals > 0) {
        out.push_back(FormatSettings().DecimalSeparator);
        for (int i = 0; i < decimals; ++i) {
            // k is negative for zeros right after the point: 0.05 is "5" with exponent -1, so i =
            // 0 gives k = -1 and a '0', and i = 1 gives the '5'.
            const int k = d.exponent + i;
            out.push_back(k >= 0 && k < d.count ? d.digits[k] : '0');
        }
    }
    return true;
}

int ClampDecimals(int digits) { return digits < 0 ? 0 : (digits > 18 ? 18 : digits); }

std::string FormatFixed(double value, int precision, int decimals, bool thousands) {
    std::string out;
    if (Special(value, out)) return out;
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    // Clamped before ToDecimal so that rounding and printing use the same number of places.
    decimals = ClampDecimals(decimals);
    const Decimal d = ToDecimal(value, precision, decimals);
    if (d.negative) out.push_back('-');
    // Too many integer digits for the precision: the general form.
    if (!FixedDigits(d, precision, decimals, thousands, out)) return FormatGeneral(value, precision, 0);
    return out;
}

std::string FormatCurrency(double value, int precision, int decimals) {
    std::string out;
    if (Special(value, out)) return out;
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    decimals = ClampDecimals(decimals);
    const Decimal d = ToDecimal(value, precision, decimals);
    std::string num;
    if (!FixedDigits(d, precision, decimals, true, num)) return FormatGeneral(value, precision, 0);
    const TFormatSettings& fs = FormatSettings();
    const std::string& cur = fs.CurrencyString;
    // num carries no sign, so the negative layouts supply it. The test looks at the rounded value:
    // -0.001 at two decimals takes the positive layout.
    if (!d.negative) {
        switch (fs.CurrencyFormat) {
        case 0: return cur + num;
        case 1: return num + cur;
        case 2: return cur + " " + num;
        default: return num + " " + cur;
        }
    }
    // With "$" and 5.00, case 1 gives "-$5.00" and case 8 gives "-5.00 $". Values without a case
    // of their own take the last layout.
    switch (fs.NegCurrFormat) {
    case 0: return "(" + cur + num + ")";
    case 1: return "-" + cur + num;
    case 2: return cur + "-" + num;
    case 3: return cur + num + "-";
    case 4: return "(" + num + cur + ")";
    case 5: return "-" + num + cur;
    case 6: return num + "-" + cur;
    case 7: return num + cur + "-";
    case 8: return "-" + num + " " + cur;
    case 9: return "-" + cur + " " + num;
    case 10: return num + " " + cur + "-";
    case 11: return cur + " " + num + "-";
    case 12: return cur + " -" + num;
    case 13: return num + "- " + cur;
    case 14: return "(" + cur + " " + num + ")";
    default: return "(" + num + " " + cur + ")";
    }
}

} // namespace

// Fifteen digits hide binary noise: 0.1 + 0.2 shows as 0.3.
std::string FloatToStr(double value) { return FormatGeneral(value, 15, 0); }

// digits is the minimum number of exponent digits for ffGeneral and ffExponent, but the number of
// decimals for the other formats.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    switch (format) {
    case ffGeneral: return FormatGeneral(value, precision, digits);
    case ffExponent: return FormatExponent(value, precision, digits);
    case ffFixed: return FormatFixed(value, precision, digits, false);
    case ffNumber: return FormatFixed(value, precision, digits, true);
    case ffCurrency: return FormatCurrency(value, precision, digits);
    }
    return FormatGeneral(value, precision, digits);
}

// ---------------------------------------------------------------- Format

namespace {

// Widths and precisions beyond this are cut; they only arise from damaged formats.
constexpr long kMaxWidth = 100000;

[[noreturn]] void BadFormat(std::string_view fmt) {
    throw EConvertError(ErrorText(RtlError::FormatInvalid, fmt));
}

[[noreturn]] void NoArgument(std::string_view fmt) {
    throw EConvertError(ErrorText(RtlError::FormatNoArgument, fmt));
}

std::string IntegerText(const TVarRec& a, char type, int precision) {
    const std::int64_t v = a.asInt();
    std::string digits;
    bool negative = false;
    if (type == 'D') {
        negative = v < 0;
        // Negated as unsigned, because the lowest int64 has no positive counterpart.
        const std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        digits = std::to_string(mag);
    } else if (type == 'U') {
        // The cut to 32 bits removes the sign extension of a narrow argument: -1 gives 4294967295
        // here and FFFFFFFF for 'X'.
        digits = std::to_string(a.wide() ? static_cast<std::uint64_t>(v)
                                         : static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
    } else {
        digits = a.wide() ? detail::HexDigits(static_cast<std::uint64_t>(v), 0)
                          : detail::HexDigits(static_cast<std::uint32_t>(v), 0);
    }
    std::string out;
    if (negative) out.push_back('-');
    // precision is a minimum digit count that leaves out the sign: -42 at 5 gives "-00042".
    if (precision > static_cast<int>(digits.size())) out.append(static_cast<std::size_t>(precision) - digits.size(), '0');
    out += digits;
    return out;
}

} // namespace

// A specifier reads %[index:][-][width][.precision]type. Stars and values both take their argument
// at next, and an index moves next for good: "%1:s %0:s" swaps two arguments, while a plain %s
// after %1:s takes argument 2. Surplus arguments are ignored.
std::string Format(std::string_view fmt, std::initializer_list<TVarRec> args) {
    std::string out;
    out.reserve(fmt.size() + 16 * args.size());
    const TVarRec* const argv = args.begin();
    const int argc = static_cast<int>(args.size());
    int next = 0;
    std::size_t i = 0;
    const std::size_t n = fmt.size();
    while (i < n) {
        const std::size_t pct = fmt.find('%', i);
        if (pct == std::string_view::npos) {
            out.append(fmt.substr(i));
            break;
        }
        out.append(fmt.substr(i, pct - i));
        i = pct + 1;
        if (i < n && fmt[i] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }
        // A number or "*" (the next argument, which must be an integer).
        auto readNumber = [&](long& v) -> bool {
            if (i < n && fmt[i] == '*') {
                ++i;
                if (next >= argc) NoArgument(fmt);
                const TVarRec& a = argv[next++];
                if (a.kind() != TVarRec::Kind::Integer) BadFormat(fmt);
                const std::int64_t x = a.asInt();
                v = static_cast<long>(x < -kMaxWidth ? -kMaxWidth : (x > kMaxWidth ? kMaxWidth : x));
                return true;
            }
            if (i >= n || fmt[i] < '0' || fmt[i] > '9') return false;
            v = 0;
            // Digits beyond the limit are still consumed, or they would be taken for the type
            // letter.
            for (; i < n && fmt[i] >= '0' && fmt[i] <= '9'; ++i)
                if (v < kMaxWidth) v = v * 10 + (fmt[i] - '0');
            return true;
        };
        long num = 0;
        // This number may be an index or a width, and only a following ':' tells. In "%1:5d" the 1
        // is an index and the 5 is read further down.
        bool hasNum = readNumber(num);
        if (hasNum && i < n && fmt[i] == ':') {
            ++i;
            if (num < 0) BadFormat(fmt);
            next = static_cast<int>(num);
            hasNum = false;
        }
        bool left = false;
        if (!hasNum && i < n && fmt[i] == '-') {
            left = true;
            ++i;
        }
        long width = 0;
        if (hasNum) width = num;
        else readNumber(width);
        if (width < 0) {
            // A negative width from "*" aligns to the left, as in C.
            left = true;
            width = -width;
        }
        // -1 marks a missing precision and selects the default of the type; a bare point or a
        // negative star means 0.
        long prec = -1;
        if (i < n && fmt[i] == '.') {
            ++i;
            if (!readNumber(prec) || prec < 0) prec = 0;
        }
        if (i >= n) BadFormat(fmt);
        char type = fmt[i++];
        if (type >= 'a' && type <= 'z') type = static_cast<char>(type - 32);
        // Any star has already moved next: "%*d" with 5 and 42 uses 5 as the width and takes 42
        // here.
        if (next >= argc) NoArgument(fmt);
        const TVarRec& a = argv[next++];
        auto number = [&]() -> double {
            if (a.kind() == TVarRec::Kind::Float) return a.asFloat();
            if (a.kind() == TVarRec::Kind::Integer) return static_cast<double>(a.asInt());
            BadFormat(fmt);
        };
        // Float digits are capped at 18 further down; this only bounds the arithmetic.
        const int fprec = static_cast<int>(prec);
        std::string text;
        switch (type) {
        case 'D':
        case 'U':
        case 'X':
            if (a.kind() != TVarRec::Kind::Integer) BadFormat(fmt);
            text = IntegerText(a, type, fprec);
            break;
        case 'S':
            if (a.kind() == TVarRec::Kind::String) text.assign(a.asString());
            else if (a.kind() == TVarRec::Kind::Char) text.assign(1, a.asChar());
            else BadFormat(fmt);
            // For strings precision is a maximum: "%.3s" cuts "abcdef" to "abc".
            if (prec >= 0 && static_cast<std::size_t>(prec) < text.size()) text.resize(static_cast<std::size_t>(prec));
            break;
        case 'E': text = FormatExponent(number(), prec < 0 ? 15 : fprec, 3); break;
        // 18 is the most digits ToDecimal delivers, so values from 1e18 up fall back to the
        // general form.
        case 'F': text = FormatFixed(number(), 18, prec < 0 ? 2 : fprec, false); break;
        case 'G': text = FormatGeneral(number(), prec < 0 ? 15 : fprec, 3); break;
        case 'N': text = FormatFixed(number(), 18, prec < 0 ? 2 : fprec, true); break;
        case 'M': text = FormatCurrency(number(), 18, prec < 0 ? FormatSettings().CurrencyDecimals : fprec); break;
        default: BadFormat(fmt);
        }
        const std::size_t w = static_cast<std::size_t>(width);
        // Padding comes last and counts sign and currency too; text longer than width is not cut.
        if (text.size() < w && !left) out.append(w - text.size(), ' ');
        out += text;
        if (text.size() < w && left) out.append(w - text.size(), ' ');
    }
    return out;
}

// ---------------------------------------------------------------- float to integer

namespace {
constexpr double kTwo63 = 9223372036854775808.0;

std::int64_t Saturate(double r) {
    if (std::isnan(r)) return 0;
    // Casting a double outside the int64 range is undefined. The upper test is >= because 2^63
    // itself is too large and 2^63 - 1 has no exact double; the lower one is < because -2^63 fits.
    if (r >= kTwo63) return std::numeric_limits<std::int64_t>::max();
    if (r < -kTwo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}
} // namespace

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while ToDecimal takes 2.5 to 3
// at no decimals.
std::int64_t Round(double x) {
    // nearbyint follows the rounding mode, which is to-nearest-even unless changed.
    return Saturate(std::nearbyint(x));
}

std::int64_t Trunc(double x) { return Saturate(std::trunc(x)); }

// The result stays a double, so large values are not saturated as in Trunc.
double Int(double x) { return std::trunc(x); }

// Keeps the sign of x: -1.25 gives -0.25.
double Frac(double x) { return x - std::trunc(x); }

} // namespace rtl
