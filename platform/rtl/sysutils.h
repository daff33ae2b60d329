// Number conversions and Format with the Delphi runtime's output: the decimal separator
// of FormatSettings(), three-digit exponents in "%e", halves rounded up on the 18-digit
// decimal expansion when numbers become text, and Round with halves to even.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rtl {

// Raised where a text is no number or a format does not fit its arguments.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
std::string HexDigits(std::uint64_t bits, int digits);
}

// Integers to text, for every integer type.
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string IntToStr(T value) {
    return std::to_string(value);
}
// Upper-case hex with at least `digits` digits; negative values as two's complement of
// 32 bits (types up to int) or 64 bits.
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string IntToHex(T value, int digits) {
    if constexpr (sizeof(T) <= 4) return detail::HexDigits(static_cast<std::uint32_t>(value), digits);
    else return detail::HexDigits(static_cast<std::uint64_t>(value), digits);
}

// Text to integers: leading blanks, an optional sign, then decimal digits or "$"/"0x" and
// hex digits; nothing may follow. Hex texts may use the full unsigned width ("$FFFFFFFF"
// is -1). Out of range is an error.
bool TryStrToInt(std::string_view s, int& value);
int StrToInt(std::string_view s);                    // EConvertError
int StrToIntDef(std::string_view s, int def);
bool TryStrToInt64(std::string_view s, std::int64_t& value);
std::int64_t StrToInt64(std::string_view s);         // EConvertError
std::int64_t StrToInt64Def(std::string_view s, std::int64_t def);

// Text to double with FormatSettings().DecimalSeparator (the only separator accepted):
// blanks around, an optional sign, digits with at most one separator, an optional
// exponent. A value beyond the double range is an error; one below it becomes 0.
bool TryStrToFloat(std::string_view s, double& value);
double StrToFloat(std::string_view s);               // EConvertError
double StrToFloatDef(std::string_view s, double def);

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// General format with 15 significant digits: "0,3", "1E20", "1,2E-7". Scientific when
// the value has more than 15 integer digits or is below 0.0001. NaN and infinities are
// written "NAN", "INF", "-INF".
std::string FloatToStr(double value);
// precision: significant digits (1..18); digits: decimals for ffFixed/ffNumber/
// ffCurrency (0..18), minimum exponent digits for ffGeneral/ffExponent (0..4).
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// One argument of Format: an integer, a floating-point number, a text or a character.
class TVarRec {
public:
    enum class Kind { Integer, Float, String, Char };

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    TVarRec(T v) : kind_(Kind::Integer), wide_(sizeof(T) > 4), int_(static_cast<std::int64_t>(v)) {}
    template <std::floating_point T>
    TVarRec(T v) : kind_(Kind::Float), float_(static_cast<double>(v)) {}
    TVarRec(char c) : kind_(Kind::Char), char_(c) {}
    TVarRec(const char* s) : kind_(Kind::String), str_(s ? std::string_view(s) : std::string_view()) {}
    TVarRec(std::string_view s) : kind_(Kind::String), str_(s) {}
    TVarRec(const std::string& s) : kind_(Kind::String), str_(s) {}
    TVarRec(bool) = delete;

    Kind kind() const { return kind_; }
    bool wide() const { return wide_; }
    std::int64_t asInt() const { return int_; }
    double asFloat() const { return float_; }
    char asChar() const { return char_; }
    std::string_view asString() const { return str_; }

private:
    Kind kind_;
    bool wide_ = false; // a 64-bit integer: %x and %u use 64 bits
    std::int64_t int_ = 0;
    double float_ = 0;
    char char_ = 0;
    std::string_view str_; // refers to the caller's text for the duration of the call
};

// Format("%d;%s", {3, s}). Specifiers: "%" [index ":"] ["-"] [width] ["." precision] type,
// index, width and precision as digits or "*" (taken from the next argument); types
// d u x (integers; precision = minimum digits), s (texts and characters; precision =
// maximum length), e f g n m (numbers; integers are accepted too), "%%" for "%".
// A missing argument or a type that does not fit raises EConvertError.
std::string Format(std::string_view fmt, std::initializer_list<TVarRec> args);

// Float to integer, guarded: NaN gives 0, values beyond the int64 range saturate.
// Round takes halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t Round(double x);
std::int64_t Trunc(double x);
// Integer and fractional part, both with the sign of x.
double Int(double x);
double Frac(double x);

} // namespace rtl
