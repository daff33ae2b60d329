// Fixed binary records as Pascal typed files store them: little-endian numbers at byte
// offsets, fixed-length byte fields and short strings (a length byte and a fixed capacity).
// Every access checks its bounds: one that does not fit the buffer fails and changes nothing.
#pragma once

#include "platform/rtl/types.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace rtl {

inline bool FitsAt(std::size_t bufferSize, std::size_t offset, std::size_t width) {
    return offset <= bufferSize && width <= bufferSize - offset;
}

// T is an integer of 1, 2, 4 or 8 bytes, float or double (TDateTime is a double).
template <typename T>
bool ReadLE(std::string_view buf, std::size_t offset, T& value) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    if (!FitsAt(buf.size(), offset, sizeof(T))) return false;
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, buf.data() + offset, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    }
    std::memcpy(&value, bytes, sizeof(T));
    return true;
}

template <typename T>
bool WriteLE(std::string& buf, std::size_t offset, T value) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    if (!FitsAt(buf.size(), offset, sizeof(T))) return false;
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    }
    std::memcpy(buf.data() + offset, bytes, sizeof(T));
    return true;
}

// A field of exactly size bytes.
bool ReadBytes(std::string_view buf, std::size_t offset, std::size_t size, std::string& value);
// Writes value cut to size bytes and fills the rest with pad.
bool WriteBytes(std::string& buf, std::size_t offset, std::size_t size, std::string_view value, char pad = '\0');

// A short string of capacity characters takes capacity + 1 bytes.
constexpr std::size_t ShortStringSize(std::size_t capacity) { return capacity + 1; }
// Bytes after the length are ignored; a length byte above the capacity (a damaged record)
// reads as the full capacity.
bool ReadShortString(std::string_view buf, std::size_t offset, std::size_t capacity, std::string& value);
// A text longer than the capacity is cut; the bytes after the text are zero.
bool WriteShortString(std::string& buf, std::size_t offset, std::size_t capacity, std::string_view value);

// Record layouts as tables, so a fixed record is described once and read or written in one
// loop.
enum class FieldKind : std::uint8_t {
    Int8, UInt8, Int16, UInt16, Int32, UInt32, Int64, Float32, Float64, DateTime, Bytes, ShortString,
};

// size: the length of a Bytes field, the capacity of a ShortString (which takes size + 1
// bytes); numbers take their own width and ignore it. Names are literals of the table.
struct FieldDef {
    std::string_view name;
    std::size_t offset = 0;
    FieldKind kind = FieldKind::Int32;
    std::size_t size = 0;
};

// Bytes taken by the field in the record.
std::size_t FieldWidth(const FieldDef& field);

// Integer kinds hold int64, Float32/Float64/DateTime hold double, Bytes and ShortString
// hold text.
using FieldValue = std::variant<std::int64_t, double, std::string>;

class RecordLayout {
public:
    // Throws std::invalid_argument when a field lies outside the record or has no valid size
    // (a short string holds 1 to 255 characters). Fields may overlap, as variant records do.
    RecordLayout(std::size_t recordSize, std::vector<FieldDef> fields);

    std::size_t Size() const { return size_; }
    const std::vector<FieldDef>& Fields() const { return fields_; }
    // Index of the field (names compared without regard to case); -1 when there is none.
    int IndexOf(std::string_view name) const;

    // False when the record is shorter than the field needs.
    bool ReadField(std::string_view record, std::size_t index, FieldValue& value) const;
    // False as well when the value has the wrong type for the field or an integer does not
    // fit its width; the record is then unchanged.
    bool WriteField(std::string& record, std::size_t index, const FieldValue& value) const;

    // All fields in table order; values is resized to the number of fields.
    bool Read(std::string_view record, std::vector<FieldValue>& values) const;
    // All fields in table order; nothing is written unless every value fits.
    bool Write(std::string& record, const std::vector<FieldValue>& values) const;

private:
    std::size_t size_;
    std::vector<FieldDef> fields_;
};

} // namespace rtl
