/*
 * Reads and writes fields at byte offsets in a string that serves as a record buffer. A
 * RecordLayout holds the field table; its constructor checks the table, ReadField and WriteField
 * pick the routine for a field's kind, and Read and Write run them over the whole table. Values
 * travel as a FieldValue whose alternative must suit the kind. The buffer is overwritten in place
 * and keeps its length, so a caller has to size the record before the first write.
 */
#include "platform/rtl/binrec.h"

#include "platform/rtl/strings.h"

#include <limits>
#include <stdexcept>

namespace rtl {

// FitsAt compares by subtraction, so a huge offset or size cannot wrap round and pass. On failure
// value keeps its old text.
bool ReadBytes(std::string_view buf, std::size_t offset, std::size_t size, std::string& value) {
    if (!FitsAt(buf.size(), offset, size)) return false;
    value.assign(buf.data() + offset, size);
    return true;
}

bool WriteBytes(std::string& buf, std::size_t offset, std::size_t size, std::string_view value, char pad) {
    if (!FitsAt(buf.size(), offset, size)) return false;
    // n bytes come from value and size - n from pad, so the field is overwritten whole: "AB" in a
    // field of 5 padded with blanks gives two letters and three blanks.
    const std::size_t n = value.size() < size ? value.size() : size;
    std::memcpy(buf.data() + offset, value.data(), n);
    std::memset(buf.data() + offset + n, static_cast<unsigned char>(pad), size - n);
    return true;
}

bool ReadShortString(std::string_view buf, std::size_t offset, std::size_t capacity, std::string& value) {
    // The capacity test comes first: it rules out lengths one byte cannot hold and keeps capacity
    // + 1 from wrapping to 0 for the largest size_t.
    if (capacity > 255 || !FitsAt(buf.size(), offset, ShortStringSize(capacity))) return false;
    // Taken as unsigned, or a length byte of 200 would turn negative where char is signed and
    // convert to a huge size.
    std::size_t len = static_cast<unsigned char>(buf[offset]);
    if (len > capacity) len = capacity;
    value.assign(buf.data() + offset + 1, len);
    return true;
}

bool WriteShortString(std::string& buf, std::size_t offset, std::size_t capacity, std::string_view value) {
    if (capacity > 255 || !FitsAt(buf.size(), offset, ShortStringSize(capacity))) return false;
    // n is at most 255 here, so it fits the length byte. "ABC" with capacity 5 is stored as 3, A,
    // B, C, 0, 0.
    const std::size_t n = value.size() < capacity ? value.size() : capacity;
    buf[offset] = static_cast<char>(n);
    std::memcpy(buf.data() + offset + 1, value.data(), n);
    std::memset(buf.data() + offset + 1 + n, 0, capacity - n);
    return true;
}

std::size_t FieldWidth(const FieldDef& field) {
    switch (field.kind) {
    case FieldKind::Int8:
    case FieldKind::UInt8: return 1;
    case FieldKind::Int16:
    case FieldKind::UInt16: return 2;
    case FieldKind::Int32:
    case FieldKind::UInt32:
    case FieldKind::Float32: return 4;
    case FieldKind::Int64:
    case FieldKind::Float64:
    case FieldKind::DateTime: return 8;
    case FieldKind::Bytes: return field.size;
    case FieldKind::ShortString: return ShortStringSize(field.size);
    }
    return 0;
}

namespace {

// Widens through T, so the sign follows the field's kind: four bytes FF read as -1 for Int32 and
// as 4294967295 for UInt32. int64 holds the range of every integer kind in the table.
template <typename T>
bool ReadInt(std::string_view rec, std::size_t offset, FieldValue& value) {
    T v{};
    if (!ReadLE(rec, offset, v)) return false;
    value = static_cast<std::int64_t>(v);
    return true;
}

template <typename T>
bool WriteInt(std::string& rec, std::size_t offset, const FieldValue& value) {
    const auto* v = std::get_if<std::int64_t>(&value);
    if (!v) return false;
    // Compared as int64 before the cast, which would otherwise drop high bits silently: 200 passes
    // for UInt8 but is refused for Int8, whose maximum is 127.
    if (*v < static_cast<std::int64_t>(std::numeric_limits<T>::min())) return false;
    if (*v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) return false;
    return WriteLE(rec, offset, static_cast<T>(*v));
}

} // namespace

RecordLayout::RecordLayout(std::size_t recordSize, std::vector<FieldDef> fields)
    : size_(recordSize), fields_(std::move(fields)) {
    for (const FieldDef& f : fields_) {
        const bool sized = f.kind != FieldKind::Bytes && f.kind != FieldKind::ShortString;
        const bool validSize = sized || (f.size >= 1 && (f.kind == FieldKind::Bytes || f.size <= 255));
        // validSize is looked at first, so FieldWidth is not asked about a short string too large
        // for its length byte. An Int32 at offset 6 of an 8-byte record needs bytes 6 to 9 and is
        // refused.
        if (!validSize || !FitsAt(size_, f.offset, FieldWidth(f)))
            throw std::invalid_argument("record field " + std::string(f.name) + " does not fit");
    }
}

int RecordLayout::IndexOf(std::string_view name) const {
    // The first match wins when two names differ only in case.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (AnsiSameText(fields_[i].name, name)) return static_cast<int>(i);
    return -1;
}

bool RecordLayout::ReadField(std::string_view rec, std::size_t index, FieldValue& value) const {
    if (index >= fields_.size()) return false;
    const FieldDef& f = fields_[index];
    switch (f.kind) {
    case FieldKind::Int8: return ReadInt<std::int8_t>(rec, f.offset, value);
    case FieldKind::UInt8: return ReadInt<std::uint8_t>(rec, f.offset, value);
    case FieldKind::Int16: return ReadInt<std::int16_t>(rec, f.offset, value);
    case FieldKind::UInt16: return ReadInt<std::uint16_t>(rec, f.offset, value);
    case FieldKind::Int32: return ReadInt<std::int32_t>(rec, f.offset, value);
    case FieldKind::UInt32: return ReadInt<std::uint32_t>(rec, f.offset, value);
    case FieldKind::Int64: return ReadInt<std::int64_t>(rec, f.offset, value);
    case FieldKind::Float32: {
        float v{};
        if (!ReadLE(rec, f.offset, v)) return false;
        value = static_cast<double>(v);
        return true;
    }
    case FieldKind::Float64:
    case FieldKind::DateTime: {
        double v{};
        if (!ReadLE(rec, f.offset, v)) return false;
        value = v;
        return true;
    }
    case FieldKind::Bytes: {
        std::string s;
        if (!ReadBytes(rec, f.offset, f.size, s)) return false;
        value = std::move(s);
        return true;
    }
    case FieldKind::ShortString: {
        std::string s;
        if (!ReadShortString(rec, f.offset, f.size, s)) return false;
        value = std::move(s);
        return true;
    }
    }
    return false;
}

bool RecordLayout::WriteField(std::string& rec, std::size_t index, const FieldValue& value) const {
    if (index >= fields_.size()) return false;
    const FieldDef& f = fields_[index];
    switch (f.kind) {
    case FieldKind::Int8: return WriteInt<std::int8_t>(rec, f.offset, value);
    case FieldKind::UInt8: return WriteInt<std::uint8_t>(rec, f.offset, value);
    case FieldKind::Int16: return WriteInt<std::int16_t>(rec, f.offset, value);
    case FieldKind::UInt16: return WriteInt<std::uint16_t>(rec, f.offset, value);
    case FieldKind::Int32: return WriteInt<std::int32_t>(rec, f.offset, value);
    case FieldKind::UInt32: return WriteInt<std::uint32_t>(rec, f.offset, value);
    case FieldKind::Int64: return WriteInt<std::int64_t>(rec, f.offset, value);
    case FieldKind::Float32: {
        // Alternatives are not converted: an int64 5 is refused here, the caller must pass 5.0.
        // The cast to float rounds, so 0.1 reads back slightly different.
        const auto* v = std::get_if<double>(&value);
        return v && WriteLE(rec, f.offset, static_cast<float>(*v));
    }
    case FieldKind::Float64:
    case FieldKind::DateTime: {
        const auto* v = std::get_if<double>(&value);
        return v && WriteLE(rec, f.offset, *v);
    }
    case FieldKind::Bytes: {
        const auto* v = std::get_if<std::string>(&value);
        return v && WriteBytes(rec, f.offset, f.size, *v);
    }
    case FieldKind::ShortString: {
        const auto* v = std::get_if<std::string>(&value);
        return v && WriteShortString(rec, f.offset, f.size, *v);
    }
    }
    return false;
}

bool RecordLayout::Read(std::string_view rec, std::vector<FieldValue>& values) const {
    // A longer record is accepted and its tail ignored. The constructor placed each field inside
    // size_, so this one length check covers the reads below.
    if (rec.size() < size_) return false;
    values.resize(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (!ReadField(rec, i, values[i])) return false;
    return true;
}

bool RecordLayout::Write(std::string& rec, const std::vector<FieldValue>& values) const {
    if (rec.size() < size_ || values.size() != fields_.size()) return false;
    // Written into a copy first, so a value that does not fit leaves the record untouched.
    std::string work = rec;
    // Table order matters where fields overlap: the later one overwrites the shared bytes. Bytes
    // that belong to no field come through from the copy.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (!WriteField(work, i, values[i])) return false;
    rec = std::move(work);
    return true;
}

} // namespace rtl
