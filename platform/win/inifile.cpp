/*
 * Reads and changes ini files while keeping comments, blank lines and order as they stand.
 * IniDocument splits the bytes into classified lines, looks up sections and keys by scanning them,
 * and joins them again for saving. TIniFile parses the file anew for each call and saves at once
 * after a change, whereas TMemIniFile parses once in its constructor and reaches the disk only
 * through UpdateFile. The integer and boolean methods of TCustomIniFile are built on ReadString
 * and WriteString, so both classes share them.
 */
#include "platform/win/inifile.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/machine.h"

#include <cstdint>

namespace win {

// The lines of an ini file as they stand; only lines that are written change.
class IniDocument {
public:
    // Replaces whatever the document held. A final line break adds no empty line: "a=1\r\nb=2\r\n"
    // and "a=1\r\nb=2" both give two lines.
    void Parse(std::string_view bytes) {
        lines_.clear();
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string_view::npos) end = bytes.size();
            std::string_view line = bytes.substr(start, end - start);
            // Only the line break's own carriage return goes, so files with either "\n" or "\r\n"
            // parse alike and Text can add its own ending.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines_.push_back(Classify(std::string(line)));
            // For a last line without a break this is one past the size, which ends the loop.
            start = end + 1;
        }
    }

    // Every line gets "\r\n", so a file with bare "\n" or no final break comes back with different
    // bytes. An empty document gives an empty string.
    std::string Text() const {
        std::string out;
        for (const Line& l : lines_) {
            out += l.text;
            out += "\r\n";
        }
        return out;
    }

    // Leaves value untouched when it returns false; the ReadString methods then answer with their
    // default.
    bool Find(const std::string& section, const std::string& key, std::string& value) const {
        const std::size_t k = FindKey(FindSection(section), key);
        if (k == npos) return false;
        // A Value line always has "=", and the first one splits it: "path=a=b" gives "a=b".
        // Trimming comes before unquoting, so blanks inside the quotes survive.
        value = Unquote(rtl::Trim(std::string_view(lines_[k].text).substr(lines_[k].text.find('=') + 1)));
        return true;
    }

    // Names in file order, taken from the first section that matches; empty when there is none.
    std::vector<std::string> Keys(const std::string& section) const {
        std::vector<std::string> keys;
        const std::size_t s = FindSection(section);
        if (s == npos) return keys;
        for (std::size_t i = s + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i)
            if (lines_[i].kind == Kind::Value) keys.push_back(lines_[i].name);
        return keys;
    }

    std::vector<std::string> Sections() const {
        std::vector<std::string> names;
        for (const Line& l : lines_) {
            if (l.kind != Kind::Section) continue;
            bool seen = false;
            // Names that differ only in case count as one section, listed with the spelling of its
            // first header.
            for (const auto& n : names) seen = seen || rtl::AnsiSameText(n, l.name);
            if (!seen) names.push_back(l.name);
        }
        return names;
    }

    bool HasSection(const std::string& section) const { return FindSection(section) != npos; }
    bool HasKey(const std::string& section, const std::string& key) const {
        return FindKey(FindSection(section), key) != npos;
    }

    // False, with nothing changed, for what the file could not hold.
    bool Write(const std::string& section, const std::string& key, const std::string& value) {
        const std::string s = rtl::Trim(section), k = rtl::Trim(key);
        // Line breaks are looked for in the untrimmed names, as trimming could hide one at an end.
        // The empty test also has to come before the front() calls below.
        if (s.empty() || k.empty() || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
        // Such names would read back as something else: section "a]b" would become "a", key "a=b"
        // would become "a" with a longer value, and a key starting with "[" or ";" would be a
        // header or a comment.
        if (s.find(']') != std::string::npos || k.find('=') != std::string::npos || k.front() == '[' || k.front() == ';')
            return false;
        std::string text = k + "=" + value;
        const std::size_t header = FindSection(s);
        if (header == npos) {
            // A blank line sets the new section apart, unless the document is empty or already
            // ends with one.
            if (!lines_.empty() && !rtl::Trim(lines_.back().text).empty()) lines_.push_back(Classify(""));
            lines_.push_back(Classify("[" + s + "]"));
            lines_.push_back(Classify(std::move(text)));
            return true;
        }
        if (const std::size_t at = FindKey(header, k); at != npos) {
            // The whole line is replaced, so "Name = old" becomes "Name=new", with the key spelled
            // as the caller gave it.
            lines_[at] = Classify(std::move(text));
            return true;
        }
        // The new line goes after the section's last value, or right under the header when it has
        // none, so blank lines before the next header stay there. With "[A]", "x=1", "", "[B]" the
        // index ends at 2, just after "x=1".
        std::size_t insertAt = header + 1;
        for (std::size_t i = header + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i)
            if (lines_[i].kind == Kind::Value) insertAt = i + 1;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), Classify(std::move(text)));
        return true;
    }

    // Every section of that name goes, so none can take its place.
    bool EraseSection(const std::string& section) {
        bool erased = false;
        // The search starts over after each erase because the indexes have shifted. Comments and
        // blank lines up to the next header go with the section.
        for (std::size_t s = FindSection(section); s != npos; s = FindSection(section)) {
            std::size_t end = s + 1;
            while (end < lines_.size() && lines_[end].kind != Kind::Section) ++end;
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(s), lines_.begin() + static_cast<std::ptrdiff_t>(end));
            erased = true;
        }
        return erased;
    }

    // Removes the key's line only; the header stays even when no key is left under it.
    bool DeleteKey(const std::string& section, const std::string& key) {
        const std::size_t k = FindKey(FindSection(section), key);
        if (k == npos) return false;
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(k));
        return true;
    }

private:
    // Other marks lines that lookups skip but Text still writes out.
    enum class Kind { Other, Section, Value };
    struct Line {
        std::string text;
        Kind kind = Kind::Other;
        // The trimmed section or key name used for lookups; text keeps the original spacing.
        std::string name;
    };
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    static bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

    // Comments (";"), blank lines, lines without "=" and broken headers are kept but
    // mean nothing.
    static Line Classify(std::string text) {
        Line l;
        const std::string t = rtl::Trim(text);
        if (!t.empty() && t.front() == '[') {
            const auto close = t.find(']');
            // Text after the bracket is ignored: "[ Main ] ; note" has its "]" at 7, and the six
            // characters from 1 trim to "Main". Without a "]" the line opens no section, and the
            // keys below it belong to the section above.
            if (close != std::string::npos) {
                l.kind = Kind::Section;
                l.name = rtl::Trim(std::string_view(t).substr(1, close - 1));
            }
        } else if (!t.empty() && t.front() != ';') {
            const auto eq = t.find('=');
            if (eq != std::string::npos) {
                l.name = rtl::Trim(std::string_view(t).substr(0, eq));
                // A line such as "=x" has no key name and stays Other.
                if (!l.name.empty()) l.kind = Kind::Value;
            }
        }
        l.text = std::move(text);
        return l;
    }

    static std::string Unquote(std::string v) {
        // Strips one matching pair, single or double. The size test keeps a lone quote character
        // from counting as both ends.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            return v.substr(1, v.size() - 2);
        return v;
    }

    // The first header of that name wins, ignoring case and outer blanks.
    std::size_t FindSection(const std::string& section) const {
        const std::string s = rtl::Trim(section);
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (lines_[i].kind == Kind::Section && rtl::AnsiSameText(lines_[i].name, s)) return i;
        return npos;
    }

    // Takes the header index from FindSection and passes npos through, so callers can chain the
    // two without a check between them. The scan stops at the next header, which confines a key to
    // its section.
    std::size_t FindKey(std::size_t header, const std::string& key) const {
        if (header == npos) return npos;
        const std::string k = rtl::Trim(key);
        for (std::size_t i = header + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i)
            if (lines_[i].kind == Kind::Value && rtl::AnsiSameText(lines_[i].name, k)) return i;
        return npos;
    }

    std::vector<Line> lines_;
};

namespace {

// Returns -1 for a character that is no hex digit; ParseInteger takes that as a failure.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decimal within the int range, or hexadecimal of up to 32 bits taken as a bit pattern.
bool ParseInteger(std::string_view s, int& out) {
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s.front() == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // Catches empty text, a lone sign and a lone "$".
    if (s.empty()) return false;
    std::uint64_t v = 0;
    for (char c : s) {
        const int d = base == 16 ? HexValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (d < 0) return false;
        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        // Checked after each digit, so v never exceeds 32 bits before the next multiplication and
        // the 64-bit value cannot overflow, however long the text is.
        if (v > 0xFFFFFFFFull) return false;
    }
    if (base == 16) {
        const auto bits = static_cast<std::uint32_t>(v);
        // "$FFFFFFFF" gives -1, and "-$1" gives 0 - 1 in unsigned arithmetic, which is -1 too.
        out = static_cast<int>(negative ? 0u - bits : bits);
        return true;
    }
    // The negative side reaches one further, so "-2147483648" is accepted. Its magnitude does not
    // fit an int, hence the negation in 64 bits below.
    if (v > (negative ? 2147483648ull : 2147483647ull)) return false;
    out = negative ? static_cast<int>(-static_cast<std::int64_t>(v)) : static_cast<int>(v);
    return true;
}

std::vector<std::string> SectionValues(const IniDocument& doc, const std::string& section) {
    std::vector<std::string> lines;
    for (const std::string& key : doc.Keys(section)) {
        std::string value;
        doc.Find(section, key, value);
        // Rebuilt from the parsed parts rather than copied: the line Name = "a b" comes out as
        // Name=a b.
        lines.push_back(key + "=" + value);
    }
    return lines;
}

} // namespace

int TCustomIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const {
    int v = 0;
    // A missing key reads as empty text, which does not parse, so it gets the default just as
    // malformed text like "12 px" does.
    return ParseInteger(ReadString(section, key, std::string()), v) ? v : defaultValue;
}

bool TCustomIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    return WriteString(section, key, std::to_string(value));
}

bool TCustomIniFile::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const {
    // Any number but 0 is true. Words such as "True" are not numbers and give the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TCustomIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

TIniFile::TIniFile(const std::string& fileName) {
    const bool bare = fileName.find_first_of("/\\") == std::string::npos;
    // A bare name lands in the Windows folder, while a name with either kind of slash is resolved
    // as given. TMemIniFile does not make this distinction.
    fileName_ = rtl::ResolvePath(bare && !fileName.empty() ? WindowsFolder() + "/" + fileName : fileName);
}

// A file that cannot be read gives an empty document, so the reading methods find nothing and
// return defaults or empty lists.
IniDocument TIniFile::Load() const {
    IniDocument doc;
    std::string bytes;
    if (rtl::ReadFileBytes(fileName_, bytes)) doc.Parse(bytes);
    return doc;
}

void TIniFile::Save(const IniDocument& doc) const {
    // A failed save is reported by exception; the false of WriteString means only that the names
    // or the value were refused.
    if (!rtl::SafeWriteFile(fileName_, doc.Text())) throw EIniFileException(rtl::ErrorText(rtl::RtlError::FileNotWritten, fileName_));
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
    std::string value;
    return Load().Find(section, key, value) ? value : defaultValue;
}

bool TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    // The raw bytes are kept, which Load would not do, because the comparison below needs them.
    std::string bytes;
    IniDocument doc;
    if (rtl::ReadFileBytes(fileName_, bytes)) doc.Parse(bytes);
    if (!doc.Write(section, key, value)) return false;
    // A value written as it stands leaves the file alone: programs write their settings at
    // every start and every job, and each rewrite is a new file on the disk.
    if (!bytes.empty() && doc.Text() == bytes) return true;
    Save(doc);
    return true;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const { return Load().Keys(section); }

std::vector<std::string> TIniFile::ReadSections() const { return Load().Sections(); }

std::vector<std::string> TIniFile::ReadSectionValues(const std::string& section) const {
    return SectionValues(Load(), section);
}

bool TIniFile::SectionExists(const std::string& section) const { return Load().HasSection(section); }

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
    return Load().HasKey(section, key);
}

void TIniFile::EraseSection(const std::string& section) {
    IniDocument doc = Load();
    // Saves only when something was removed, so erasing an absent section neither creates nor
    // touches the file.
    if (doc.EraseSection(section)) Save(doc);
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
    IniDocument doc = Load();
    if (doc.DeleteKey(section, key)) Save(doc);
}

TMemIniFile::TMemIniFile(const std::string& fileName) : doc_(std::make_unique<IniDocument>()) {
    fileName_ = rtl::ResolvePath(fileName);
    std::string bytes;
    // If the file cannot be read, the document starts out empty and no error is raised.
    if (rtl::ReadFileBytes(fileName_, bytes)) doc_->Parse(bytes);
}

// Defined here because IniDocument is complete only in this file. Nothing is saved, so changes
// made since the last UpdateFile are lost.
TMemIniFile::~TMemIniFile() = default;

std::string TMemIniFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
    std::string value;
    return doc_->Find(section, key, value) ? value : defaultValue;
}

bool TMemIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    // Changes memory only; true means the value was accepted, not that it is on the disk.
    return doc_->Write(section, key, value);
}

std::vector<std::string> TMemIniFile::ReadSection(const std::string& section) const { return doc_->Keys(section); }

std::vector<std::string> TMemIniFile::ReadSections() const { return doc_->Sections(); }

std::vector<std::string> TMemIniFile::ReadSectionValues(const std::string& section) const {
    return SectionValues(*doc_, section);
}

bool TMemIniFile::SectionExists(const std::string& section) const { return doc_->HasSection(section); }

bool TMemIniFile::ValueExists(const std::string& section, const std::string& key) const {
    return doc_->HasKey(section, key);
}

void TMemIniFile::EraseSection(const std::string& section) { doc_->EraseSection(section); }

void TMemIniFile::DeleteKey(const std::string& section, const std::string& key) { doc_->DeleteKey(section, key); }

void TMemIniFile::UpdateFile() {
    // Writes the whole document each time, without the check for unchanged content that TIniFile
    // makes.
    if (!rtl::SafeWriteFile(fileName_, doc_->Text())) throw EIniFileException(rtl::ErrorText(rtl::RtlError::FileNotWritten, fileName_));
}

} // namespace win
