// The dBASE III file layout: a 32-byte header, one 32-byte descriptor per field, the
// terminator 0x0D, fixed-length records (a deletion flag byte, then the fields as text) and
// the end marker 0x1A. Character data are code page 1252 bytes, passed through unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace db {

// Raised for a table that cannot be opened, read or written, and for an operation the
// table's state does not allow.
class EDatabaseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One column: name (at most 10 characters), type letter C (text), N (number), D (date) or
// L (logical), width and decimals. F (float) is read as N.
struct TFieldDef {
    std::string Name;
    char Type = 'C';
    int Size = 0;
    int Decimals = 0;

    bool operator==(const TFieldDef&) const = default;
};

namespace dbf {

inline constexpr std::size_t kHeaderSize = 32;
inline constexpr std::size_t kDescriptorSize = 32;
inline constexpr char kTerminator = '\x0D';
inline constexpr char kEndMarker = '\x1A';
inline constexpr char kDeleted = '*';
// Language drivers of the header: code page 1252 (DBWINWE0) and the DOS code page 850
// (international MS-DOS), so that readers decode the texts by the page they are in.
inline constexpr unsigned char kLanguageDriver1252 = 0x57;
inline constexpr unsigned char kLanguageDriver850 = 0x02;
// Offsets in the header.
inline constexpr std::size_t kDateOffset = 1;
inline constexpr std::size_t kCountOffset = 4;

struct Layout {
    std::vector<TFieldDef> fields;
    std::vector<std::size_t> offsets; // of each field within a record (byte 0 is the deletion flag)
    std::size_t headerLength = 0;
    std::size_t recordLength = 0;
    std::size_t recordCount = 0; // complete records the file holds, at most the header's count
    std::size_t headerCount = 0; // the records the header counts
};

// Checks a whole table file and returns its layout. A header whose lengths or field sizes do
// not fit together or do not fit the file raises EDatabaseError; a record count beyond the
// records the file holds is cut to them.
Layout Parse(std::string_view file, const std::string& name);

// The errors a user meets with a table file, in the language of the runtime's messages.
enum class TableError { Missing, Unreadable, Unwritable };
std::string TableErrorText(TableError error, const std::string& path);
// The text for a table cut short: it names the file and how many of the records its header
// counts it holds.
std::string CutShortText(const std::string& path, std::size_t complete, std::size_t counted);

// Header, descriptors and terminator of a new, empty table (record count 0, dated today).
// Raises EDatabaseError for a field list dBASE III cannot hold.
std::string BuildHeader(const std::vector<TFieldDef>& fields, unsigned char languageDriver = kLanguageDriver1252);

// The seven bytes from kDateOffset: last-update date (today) and record count.
std::string DateAndCount(std::size_t count);

} // namespace dbf
} // namespace db
