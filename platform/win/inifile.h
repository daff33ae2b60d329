// Ini files with the rules of the Windows profile functions, which the suite's programs
// rely on when they share a file:
// - section and key names compare without regard to letter case; the first match wins;
// - names and values are trimmed, and a value in matching quotes loses them;
// - a rewrite keeps comments, blank and unknown lines where they stand; a new key goes
//   after the last key of its section, a new section at the end of the file; the file is
//   created on the first write;
// - code page 1252 bytes, CR LF lines.
// A write refuses (returns false) what the file could not hold: a value with a line break,
// an empty name, a key with "=" or a section with "]". A file that cannot be written raises
// EIniFileException, as the class library does.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace win {

class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniDocument;

// Common interface of the two kinds, so callers can take either.
class TCustomIniFile {
public:
    virtual ~TCustomIniFile() = default;

    const std::string& FileName() const { return fileName_; }

    virtual std::string ReadString(const std::string& section, const std::string& key,
                                   const std::string& defaultValue) const = 0;
    virtual bool WriteString(const std::string& section, const std::string& key, const std::string& value) = 0;
    virtual std::vector<std::string> ReadSection(const std::string& section) const = 0;
    virtual std::vector<std::string> ReadSections() const = 0;
    // "key=value" lines with the values as ReadString gives them.
    virtual std::vector<std::string> ReadSectionValues(const std::string& section) const = 0;
    virtual bool SectionExists(const std::string& section) const = 0;
    virtual bool ValueExists(const std::string& section, const std::string& key) const = 0;
    virtual void EraseSection(const std::string& section) = 0;
    virtual void DeleteKey(const std::string& section, const std::string& key) = 0;

    // Decimal or hexadecimal ("$1F", "0x1F"); the default for anything else.
    int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
    bool WriteInteger(const std::string& section, const std::string& key, int value);
    // A number other than 0 is true; the default for anything that is not a number.
    bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;
    bool WriteBool(const std::string& section, const std::string& key, bool value);

protected:
    std::string fileName_;
};

// Every call reads the file and every write goes to disk at once; nothing is cached, so
// several programs can share the file. A name without folder lies in the Windows folder,
// as the profile functions have it; names are resolved without regard to case.
class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(const std::string& fileName);

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const override;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value) override;
    std::vector<std::string> ReadSection(const std::string& section) const override;
    std::vector<std::string> ReadSections() const override;
    std::vector<std::string> ReadSectionValues(const std::string& section) const override;
    bool SectionExists(const std::string& section) const override;
    bool ValueExists(const std::string& section, const std::string& key) const override;
    void EraseSection(const std::string& section) override;
    void DeleteKey(const std::string& section, const std::string& key) override;

private:
    IniDocument Load() const;
    void Save(const IniDocument& doc) const;
};

// Reads the file once and works in memory; UpdateFile writes it back.
class TMemIniFile : public TCustomIniFile {
public:
    explicit TMemIniFile(const std::string& fileName);
    ~TMemIniFile() override;

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const override;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value) override;
    std::vector<std::string> ReadSection(const std::string& section) const override;
    std::vector<std::string> ReadSections() const override;
    std::vector<std::string> ReadSectionValues(const std::string& section) const override;
    bool SectionExists(const std::string& section) const override;
    bool ValueExists(const std::string& section, const std::string& key) const override;
    void EraseSection(const std::string& section) override;
    void DeleteKey(const std::string& section, const std::string& key) override;

    // Writes the whole file through the safe write.
    void UpdateFile();

private:
    std::unique_ptr<IniDocument> doc_;
};

} // namespace win
