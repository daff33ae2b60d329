// The registry of the machine. Each root lives in one readable file of the registry folder
// (win/machine.h), with one "[key\path]" line per key and one line per value
// ("name"="text", @ for the default value, dword:hex for numbers). Key paths use "\" and
// compare without regard to letter case, as do value names. Every write goes to disk at
// once through the safe write; a value written by another program is seen by the next
// read.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace win {

using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

class ERegistryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file that keeps a root; empty for an unknown root.
std::string RegistryFileName(HKEY root);

// Stand-in for missing rights: a root that is not writable refuses every change, as
// HKEY_LOCAL_MACHINE does for a user without administrator rights. All roots start writable.
void SetRegistryRootWritable(HKEY root, bool writable);
bool RegistryRootWritable(HKEY root);
// Drops what was read of the registry, so the next access reads the files of the machine
// root as it is then, every root writable again.
void ForgetRegistry();

enum class TRegDataType { rdUnknown, rdString, rdInteger };

// The class-library registry object. A key starting with "\" is taken from the root,
// any other key from the open key (or the root when none is open).
class TRegistry {
public:
    explicit TRegistry(HKEY root = HKEY_CURRENT_USER);

    HKEY RootKey() const { return root_; }
    // Closes the open key.
    void SetRootKey(HKEY root);
    // Path of the open key below the root, without leading "\"; empty when none is open.
    const std::string& CurrentPath() const { return path_; }

    // Opens the key for reading and writing, creating it when allowed. False when it is
    // missing and may not be created, or when the root cannot be written.
    bool OpenKey(const std::string& key, bool canCreate);
    bool OpenKeyReadOnly(const std::string& key);
    void CloseKey();
    // Creates the key with its missing parents; true when it exists afterwards. Raises
    // ERegistryException when it cannot be created. The open key stays as it was.
    bool CreateKey(const std::string& key);
    bool KeyExists(const std::string& key) const;
    // Deletes the key with all its sub-keys; false when missing or not allowed.
    bool DeleteKey(const std::string& key);

    std::vector<std::string> GetKeyNames() const;
    std::vector<std::string> GetValueNames() const;
    bool ValueExists(const std::string& name) const;
    TRegDataType GetDataType(const std::string& name) const;
    bool DeleteValue(const std::string& name);

    // Empty for a missing value; raises ERegistryException for a value of another type.
    std::string ReadString(const std::string& name) const;
    // Raises ERegistryException when no key is open for writing or the write fails.
    void WriteString(const std::string& name, const std::string& value);
    // Raises ERegistryException for a missing value or one of another type.
    int ReadInteger(const std::string& name) const;
    void WriteInteger(const std::string& name, int value);

private:
    std::string Absolute(const std::string& key) const;

    HKEY root_;
    std::string path_;
    bool open_ = false;
    bool readOnly_ = false;
};

} // namespace win
