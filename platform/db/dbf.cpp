/*
 * Translates between the raw header bytes of a dBASE table and the field layout the table code
 * works with. Parse walks the header and its descriptors, turns field widths into record offsets
 * and caps the record count by the file's size. BuildHeader goes the other way and is stricter,
 * holding new tables to the limits below. DateAndCount supplies the date and count bytes, both for
 * a new header and for refreshing an existing one after a write. No file is touched here: callers
 * pass bytes in and get bytes, a layout or an EDatabaseError back.
 */
#include "platform/db/dbf.h"

#include "platform/rtl/binrec.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/strings.h"

#include <algorithm>

namespace db::dbf {

namespace {

// dBASE III limits, so that every dBASE reader takes what we write.
constexpr std::size_t kMaxFields = 128;
// Counts the deletion flag too, as BuildHeader starts its sum at 1; the fields together may take
// 3999 bytes.
constexpr std::size_t kMaxRecordLength = 4000;
constexpr int kMaxCharSize = 254;
constexpr int kMaxNumericSize = 20;

bool Deutsch() { return rtl::CurrentMessageLanguage() == rtl::MessageLanguage::German; }

// The table programs are German: what is wrong with a file reaches the user in his language.
std::string DamagedText(const std::string& name, const std::string& warum, const std::string& why) {
    // The literal is split after \xE4 because a hex escape swallows every hex digit behind it, and
    // the "d" of "digt" is one.
    if (Deutsch()) return "Die Tabelle " + name + " ist besch\xE4" "digt: " + warum + ".";
    return "Table " + name + " is damaged: " + why + ".";
}

[[noreturn]] void Damaged(const std::string& name, const std::string& warum, const std::string& why) {
    throw EDatabaseError(DamagedText(name, warum, why));
}

// Goes through unsigned char because plain char may be signed: a width byte of 200 would otherwise
// read as -56.
unsigned Byte(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

// Expects upper-cased input; a lower-case letter is refused.
bool ValidNameChar(char c, bool first) {
    if (c >= 'A' && c <= 'Z') return true;
    return !first && ((c >= '0' && c <= '9') || c == '_');
}

} // namespace

std::string TableErrorText(TableError error, const std::string& path) {
    switch (error) {
    case TableError::Missing:
        return Deutsch() ? "Die Tabelle " + path + " existiert nicht." : "Table " + path + " does not exist.";
    case TableError::Unreadable:
        return Deutsch() ? "Die Tabelle " + path + " kann nicht gelesen werden." : "Table " + path + " cannot be read.";
    case TableError::Unwritable:
        return Deutsch() ? "Die Tabelle " + path + " kann nicht geschrieben werden."
                         : "Table " + path + " cannot be written.";
    }
    return path;
}

std::string CutShortText(const std::string& path, std::size_t complete, std::size_t counted) {
    const std::string von = std::to_string(complete), zahl = std::to_string(counted);
    return DamagedText(path, "sie enth\xE4lt nur " + von + " der " + zahl + " S\xE4tze ihres Kopfes, die \xFC" "brigen fehlen",
                       "it holds only " + von + " of the " + zahl + " records its header counts, the others are missing");
}

Layout Parse(std::string_view file, const std::string& name) {
    // Also guards the reads at fixed offsets that follow.
    if (file.size() < kHeaderSize + 1) Damaged(name, "der Kopf ist unvollst\xE4ndig", "the header is incomplete");
    std::uint32_t count = 0;
    std::uint16_t headerLength = 0, recordLength = 0;
    rtl::ReadLE(file, kCountOffset, count);
    rtl::ReadLE(file, 8, headerLength);
    rtl::ReadLE(file, 10, recordLength);
    // The smallest header has one descriptor: 32 + 32 + 1 = 65 bytes. The upper bound keeps the
    // descriptor loop inside the file and the subtraction for the record count from wrapping.
    if (headerLength < kHeaderSize + kDescriptorSize + 1 || headerLength > file.size())
        Damaged(name, "die L\xE4nge des Kopfes passt nicht zur Datei", "the header length does not fit the file");
    // One flag byte and at least one byte of data. This also rules out a division by zero when the
    // records are counted.
    if (recordLength < 2) Damaged(name, "die Satzl\xE4nge ist zu klein", "the record length is too small");

    Layout l;
    l.headerLength = headerLength;
    l.recordLength = recordLength;
    std::size_t pos = kHeaderSize;
    std::size_t used = 1; // the deletion flag
    for (;; pos += kDescriptorSize) {
        if (pos >= headerLength) Damaged(name, "die Feldliste hat kein Ende", "the field list has no end");
        if (file[pos] == kTerminator) break;
        // A descriptor has to lie wholly inside the header, or its bytes would be taken from the
        // first record.
        if (pos + kDescriptorSize > headerLength) Damaged(name, "die Feldliste hat kein Ende", "the field list has no end");
        const std::string_view d = file.substr(pos, kDescriptorSize);
        TFieldDef f;
        // The name ends at its first NUL or after 11 bytes; without a NUL, find returns npos and
        // min picks 11.
        f.Name = rtl::TrimRight(d.substr(0, std::min<std::size_t>(d.find('\0'), 11)));
        f.Type = rtl::AnsiUpperChar(d[11]);
        f.Size = static_cast<int>(Byte(d, 16));
        f.Decimals = static_cast<int>(Byte(d, 17));
        if (f.Type == 'C') {
            // Clipper and FoxPro keep widths above 255 in the decimals byte.
            f.Size += f.Decimals * 256;
            // With 44 in the size byte and 1 in the decimals byte the width is 44 + 256 = 300. The
            // byte has then been used up as width, so it must not remain as decimals.
            f.Decimals = 0;
        }
        if (f.Type == 'F') f.Type = 'N';
        if (f.Name.empty()) Damaged(name, "ein Feld hat keinen Namen", "a field has no name");
        if (f.Type != 'C' && f.Type != 'N' && f.Type != 'D' && f.Type != 'L')
            throw EDatabaseError(Deutsch() ? "Die Tabelle " + name + ": das Feld " + f.Name + " hat den Typ " +
                                                 std::string(1, d[11]) + ", der nicht unterst\xFCtzt wird."
                                           : "Table " + name + ": field " + f.Name + " has the type " +
                                                 std::string(1, d[11]) + ", which is not supported.");
        if (f.Size <= 0 || (f.Type == 'D' && f.Size != 8) || (f.Type == 'L' && f.Size != 1) ||
            f.Decimals > f.Size)
            Damaged(name, "das Feld " + f.Name + " hat eine unm\xF6gliche Gr\xF6\xDF" "e",
                    "field " + f.Name + " has an impossible size");
        // Offsets begin at 1, behind the flag: widths 10 and 5 give offsets 1 and 11 and leave
        // used at 16.
        l.offsets.push_back(used);
        used += static_cast<std::size_t>(f.Size);
        l.fields.push_back(std::move(f));
    }
    if (l.fields.empty()) Damaged(name, "sie hat keine Felder", "there are no fields");
    // A record may be longer than its fields, and the spare bytes are carried along; a shorter one
    // would let a field reach into the next record.
    if (used > recordLength) Damaged(name, "die Felder sind l\xE4nger als der Satz", "the fields are longer than the record");

    // A file cut short (or a count that was never true) holds fewer records than the header
    // says: read only the complete ones.
    l.headerCount = count;
    // A file of 1000 bytes with a header of 97 and records of 50 holds 903 / 50 = 18 complete
    // ones, so a count of 20 becomes 18. The division drops a partial record or a lone end marker.
    l.recordCount = std::min<std::size_t>(count, (file.size() - headerLength) / recordLength);
    return l;
}

std::string BuildHeader(const std::vector<TFieldDef>& fields, unsigned char languageDriver) {
    if (fields.empty() || fields.size() > kMaxFields)
        throw EDatabaseError("A table needs 1 to " + std::to_string(kMaxFields) + " fields.");
    // Filled with NULs up front, so short names are already padded and bytes not set below stay
    // zero.
    std::string out(kHeaderSize + fields.size() * kDescriptorSize + 1, '\0');
    std::size_t recordLength = 1;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const TFieldDef& f = fields[i];
        const std::string upper = rtl::UpperCase(f.Name);
        const char type = rtl::AnsiUpperChar(f.Type);
        // Ten characters leave the eleventh byte of the name slot as its closing NUL.
        bool nameOk = !upper.empty() && upper.size() <= 10;
        for (std::size_t k = 0; nameOk && k < upper.size(); ++k)
            nameOk = ValidNameChar(upper[k], k == 0);
        if (!nameOk) throw EDatabaseError("Invalid field name \"" + f.Name + "\".");
        // Compared in upper case, so "Ort" and "ORT" collide; the table's lookup by name ignores
        // case as well.
        if (std::find(names.begin(), names.end(), upper) != names.end())
            throw EDatabaseError("Duplicate field name \"" + f.Name + "\".");
        names.push_back(upper);

        int size = f.Size, decimals = 0;
        switch (type) {
        case 'C':
            if (size < 1 || size > kMaxCharSize)
                throw EDatabaseError("Invalid width of field " + upper + ".");
            break;
        case 'N':
            decimals = f.Decimals;
            // Decimals need room for the point and one digit before it: width 5 allows up to 3, as
            // in 9.999. Width 1 without decimals passes because the last test applies only to
            // decimals above 0.
            if (size < 1 || size > kMaxNumericSize || decimals < 0 || (decimals > 0 && decimals > size - 2))
                throw EDatabaseError("Invalid width of field " + upper + ".");
            break;
        case 'D':
            // Dates and logicals have a fixed width, so the caller's Size is ignored for them.
            size = 8;
            break;
        case 'L':
            size = 1;
            break;
        default:
            throw EDatabaseError("Field " + upper + ": type " + std::string(1, f.Type) +
                                 " is not supported.");
        }
        const std::size_t at = kHeaderSize + i * kDescriptorSize;
        out.replace(at, upper.size(), upper);
        out[at + 11] = type;
        out[at + 16] = static_cast<char>(size);
        out[at + 17] = static_cast<char>(decimals);
        recordLength += static_cast<std::size_t>(size);
    }
    if (recordLength > kMaxRecordLength) throw EDatabaseError("The record of the table is too long.");
    out[0] = '\x03';
    out.replace(kDateOffset, 7, DateAndCount(0));
    // The length includes the terminator, as out already has its final size.
    rtl::WriteLE(out, 8, static_cast<std::uint16_t>(out.size()));
    rtl::WriteLE(out, 10, static_cast<std::uint16_t>(recordLength));
    out[29] = static_cast<char>(languageDriver);
    out.back() = kTerminator;
    return out;
}

std::string DateAndCount(std::size_t count) {
    int y = 0, m = 0, d = 0;
    rtl::DecodeDate(rtl::Date(), y, m, d);
    std::string out(7, '\0');
    // The year is kept in one byte as its distance from 1900: 2024 becomes 124, and years beyond
    // 2155 stay at 255.
    out[0] = static_cast<char>(std::clamp(y - 1900, 0, 255));
    out[1] = static_cast<char>(m);
    out[2] = static_cast<char>(d);
    rtl::WriteLE(out, 3, static_cast<std::uint32_t>(count));
    return out;
}

} // namespace db::dbf
