/*
 * Keeps each registry root as a tree of keys in memory, mirrored in one text file per root. A
 * TRegistry holds just a root, a path and two flags; its lookups walk the tree from the top
 * through the shared Store, whose mutex guards the trees. Read and Modify first compare the file's
 * stamp with the last one seen and parse the file again when it differs. Modify also locks the
 * registry folder, lets a callback change the tree and writes the whole file when the callback
 * reports a change. Pointers into a tree must not outlive the callback, since a later refresh
 * replaces it.
 */
#include "platform/win/registry.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/win/machine.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace win {

namespace {

enum class ValueType { String, DWord };

// An empty name is the default value. The field that does not belong to the type stays at its
// default, so SetValue can compare all fields.
struct Value {
    std::string name;
    ValueType type = ValueType::String;
    std::string text;
    std::uint32_t number = 0;
};

// Children are held by pointer and keep their address when the list grows. Values lie in the
// vector itself, so a Value pointer is invalid after an insertion or erasure.
struct Key {
    std::string name;
    std::vector<Value> values;
    std::vector<std::unique_ptr<Key>> keys;

    Key* Child(std::string_view n) const {
        for (const auto& k : keys)
            if (rtl::AnsiSameText(k->name, n)) return k.get();
        return nullptr;
    }
    Value* Find(std::string_view n) {
        for (auto& v : values)
            if (rtl::AnsiSameText(v.name, n)) return &v;
        return nullptr;
    }
    const Value* Find(std::string_view n) const { return const_cast<Key*>(this)->Find(n); }
};

// Empty parts are dropped, so outer and doubled backslashes do not matter: "\A\\B\" gives A and B.
// Both "" and "\" give no parts, which stands for the root.
std::vector<std::string> SplitKey(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i <= path.size()) {
        const std::size_t j = path.find('\\', i);
        const std::size_t end = j == std::string_view::npos ? path.size() : j;
        if (end > i) parts.emplace_back(path.substr(i, end - i));
        i = end + 1;
    }
    return parts;
}

// Joining what SplitKey returned brings a path into one form, without outer backslashes.
std::string JoinKey(const std::vector<std::string>& parts) {
    std::string r;
    for (const auto& p : parts) {
        if (!r.empty()) r += '\\';
        r += p;
    }
    return r;
}

// Key names go into the file as lines; control characters would break them.
bool ValidKeyPath(const std::string& path) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
    // refused as control characters.
    for (char c : path)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// An empty path finds the top key itself, so the root of a known hive counts as existing. Null as
// soon as one part is missing.
Key* FindKey(const Key& top, const std::string& path) {
    const Key* k = &top;
    for (const auto& part : SplitKey(path)) {
        k = k->Child(part);
        if (!k) return nullptr;
    }
    return const_cast<Key*>(k);
}

// Existing parts keep their spelling: "SOFTWARE\New" below an existing "Software" adds only "New".
Key* EnsureKey(Key& top, const std::vector<std::string>& parts) {
    Key* k = &top;
    for (const auto& part : parts) {
        Key* child = k->Child(part);
        if (!child) {
            k->keys.push_back(std::make_unique<Key>());
            child = k->keys.back().get();
            child->name = part;
        }
        k = child;
    }
    return k;
}

// Line breaks must be escaped because Parse cuts the file at each '\n' before it looks at quotes.
void Escape(std::string_view s, std::string& out) {
    out += '"';
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20 || u == 0x7F) {
                // Room for the backslash, the x, two digits and the closing zero; byte 1 becomes
                // \x01.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", u);
                out += hex;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted text starting at the quote at pos; false when it is not closed.
bool Unescape(std::string_view line, std::size_t& pos, std::string& out) {
    out.clear();
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            // Leaves pos just behind the closing quote, where Parse looks for the '=' after a
            // name.
            ++pos;
            return true;
        }
        // A backslash at the very end of the line escapes nothing and is copied; the loop then
        // runs out and the text counts as not closed.
        if (c != '\\' || pos + 1 >= line.size()) {
            out += c;
            continue;
        }
        const char e = line[++pos];
        switch (e) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'x': {
            // \x41 gives 4 * 16 + 1 = 65, the letter A. Without two hex digits behind it, only the
            // x is kept and reading goes on.
            const int hi = pos + 1 < line.size() ? HexDigit(line[pos + 1]) : -1;
            const int lo = pos + 2 < line.size() ? HexDigit(line[pos + 2]) : -1;
            if (hi < 0 || lo < 0) {
                out += e;
                break;
            }
            out += static_cast<char>(hi * 16 + lo);
            pos += 2;
            break;
        }
        // Covers the escaped backslash and quote; an unknown escape just loses its backslash.
        default: out += e;
        }
    }
    return false;
}

// A key comes before its children, under its full path, and is written even without values so that
// empty keys survive. The top key gets a section only when it has values; its "[]" leads Parse
// back to the top, as an empty path has no parts.
void Serialize(const Key& k, const std::string& path, bool top, std::string& out) {
    if (!top || !k.values.empty()) {
        out += "\n[";
        out += path;
        out += "]\n";
        for (const Value& v : k.values) {
            if (v.name.empty()) out += '@';
            else Escape(v.name, out);
            out += '=';
            if (v.type == ValueType::DWord) {
                char num[16];
                // Padded to eight digits: 255 is written as dword:000000ff.
                std::snprintf(num, sizeof num, "dword:%08x", v.number);
                out += num;
            } else {
                Escape(v.text, out);
            }
            out += '\n';
        }
    }
    for (const auto& child : k.keys) Serialize(*child, path.empty() ? child->name : path + '\\' + child->name, false, out);
}

// Damaged files are read as far as their lines make sense; a broken line is skipped.
void Parse(std::string_view text, Key& top) {
    // Values ahead of the first section line belong to the top key.
    Key* current = &top;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const auto close = line.rfind(']');
            // Searching for the last bracket lets a key name contain "]". A section line without
            // one sets current to null, so the values below it are skipped instead of landing in
            // the previous key.
            current = close == std::string_view::npos ? nullptr : EnsureKey(top, SplitKey(line.substr(1, close - 1)));
            continue;
        }
        if (!current) continue;
        std::size_t pos = 0;
        std::string name;
        if (line.front() == '@') pos = 1;
        else if (line.front() != '"' || !Unescape(line, pos, name)) continue;
        if (pos >= line.size() || line[pos] != '=') continue;
        ++pos;
        Value v;
        v.name = std::move(name);
        if (pos < line.size() && line[pos] == '"') {
            if (!Unescape(line, pos, v.text)) continue;
        } else if (line.substr(pos, 6) == "dword:" && line.size() - pos - 6 >= 1 && line.size() - pos - 6 <= 8) {
            v.type = ValueType::DWord;
            bool ok = true;
            // At most eight digits get here, so the number fits into 32 bits: "ff" gives 15 * 16 +
            // 15 = 255.
            for (std::size_t i = pos + 6; i < line.size(); ++i) {
                const int d = HexDigit(line[i]);
                if (d < 0) ok = false;
                v.number = v.number * 16 + static_cast<std::uint32_t>(d < 0 ? 0 : d);
            }
            if (!ok) continue;
        } else {
            continue;
        }
        // When a name occurs twice in a key, in whatever letter case, the first line wins.
        if (!current->Find(v.name)) current->values.push_back(std::move(v));
    }
}

// Null marks an unknown root, and the callers use that as their validity test. The name is also
// the base of the file name.
const char* RootName(HKEY root) {
    switch (root) {
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    default: return nullptr;
    }
}

// Tells whether a file is still the one that was read. Device and inode are compared too, because
// a rename puts a different file in place, perhaps with the same size and time.
struct Stamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};

    bool operator==(const Stamp& o) const {
        return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

// A failed stat leaves the default stamp, so a file that stays absent compares equal and is not
// looked for again as a change.
Stamp StampOf(const std::string& path) {
    Stamp s;
    struct stat st;
    if (::stat(rtl::OsName(path).c_str(), &st) == 0) {
        s.exists = true;
        s.dev = st.st_dev;
        s.ino = st.st_ino;
        s.size = st.st_size;
        s.mtime = st.st_mtim;
    }
    return s;
}

// Plain read: the registry file is replaced by rename, so readers need no lock.
bool ReadPlain(const std::string& path, std::string& out) {
    const int fd = ::open(rtl::OsName(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    out.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// The cached state of one root. The writable flag lives only in memory and is not kept in the
// file.
struct Hive {
    std::string fileName;
    Stamp stamp;
    bool loaded = false;
    bool writable = true;
    Key top;
};

// The answer of a Modify callback: Changed writes the file, Unchanged succeeds without writing,
// Failed makes Modify return false. Nothing is rolled back, so a callback has to return Failed
// before it touches the tree.
enum class Change { Failed, Unchanged, Changed };

class Store {
public:
    static Store& Get() {
        static Store store;
        return store;
    }

    template <typename F>
    auto Read(HKEY root, F&& f) {
        // Held while f runs, so f must not call the Store again: the mutex is not recursive.
        std::lock_guard<std::mutex> lock(mutex_);
        Hive& h = hives_[root];
        Refresh(root, h);
        // The plain auto return type drops references, so a text or list leaves as a copy made
        // under the lock.
        return f(static_cast<const Key&>(h.top));
    }

    template <typename F>
    bool Modify(HKEY root, F&& change) {
        if (!RootName(root)) return false;
        std::lock_guard<std::mutex> lock(mutex_);
        Hive& h = hives_[root];
        if (!h.writable) return false;
        // Other programs of the suite write the same files: one writer at a time, each
        // starting from what is on disk.
        const int dir = ::open(rtl::OsName(RegistryFolder()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The lock sits on the folder because the file is replaced by rename; a lock on the file
        // would stay with the old one.
        if (dir >= 0) ::flock(dir, LOCK_EX);
        Refresh(root, h);
        const Change c = change(h.top);
        bool ok = c != Change::Failed;
        if (c == Change::Changed) {
            // The leading semicolon makes Parse skip this line.
            std::string text = std::string("; Registry of the machine: ") + RootName(root) + "\n";
            Serialize(h.top, "", true, text);
            ok = rtl::SafeWriteFile(h.fileName, rtl::ToUtf8(text));
            // Stamped while the folder is still locked, so the stamp belongs to this write and the
            // next access need not parse it again.
            if (ok) h.stamp = StampOf(h.fileName);
            else h.loaded = false; // the next access reads back what is on disk
        }
        // Closing the descriptor also releases the folder lock, so it has to come after the write
        // and the stamp.
        if (dir >= 0) ::close(dir);
        return ok;
    }

    void SetWritable(HKEY root, bool writable) {
        std::lock_guard<std::mutex> lock(mutex_);
        hives_[root].writable = writable;
    }
    void Forget() {
        std::lock_guard<std::mutex> lock(mutex_);
        hives_.clear();
    }
    bool Writable(HKEY root) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The name is tested first, so asking about an unknown root adds no entry to the map.
        return RootName(root) && hives_[root].writable;
    }

private:
    // The caller must hold the mutex. The tree is rebuilt on first use, when the registry folder
    // has moved, or when the stamp differs; an absent file gives an empty tree.
    void Refresh(HKEY root, Hive& h) {
        const std::string fileName = RegistryFileName(root);
        const Stamp now = fileName.empty() ? Stamp{} : StampOf(fileName);
        if (h.loaded && fileName == h.fileName && now == h.stamp) return;
        h.top = Key{};
        h.fileName = fileName;
        // Taken before the file is read: if another program replaces the file in between, the
        // stamp is out of date and the next access reads again.
        h.stamp = now;
        h.loaded = true;
        std::string bytes;
        if (now.exists && ReadPlain(fileName, bytes)) Parse(rtl::FromUtf8(bytes), h.top);
    }

    std::mutex mutex_;
    std::map<HKEY, Hive> hives_;
};

} // namespace

std::string RegistryFileName(HKEY root) {
    const char* name = RootName(root);
    return name ? RegistryFolder() + "/" + name + ".ini" : std::string();
}

void SetRegistryRootWritable(HKEY root, bool writable) { Store::Get().SetWritable(root, writable); }

bool RegistryRootWritable(HKEY root) { return Store::Get().Writable(root); }

void ForgetRegistry() { Store::Get().Forget(); }

TRegistry::TRegistry(HKEY root) : root_(root) {}

void TRegistry::SetRootKey(HKEY root) {
    // The open path has a meaning only below the old root.
    CloseKey();
    root_ = root;
}

// With "Software\A" open, "B" becomes "Software\A\B", "\B" becomes "B", and an empty key means the
// open key itself.
std::string TRegistry::Absolute(const std::string& key) const {
    if (!key.empty() && key.front() == '\\') return JoinKey(SplitKey(key));
    if (open_) return JoinKey(SplitKey(path_ + "\\" + key));
    return JoinKey(SplitKey(key));
}

// On failure the key opened before stays open, since the members change only at the end.
bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    const std::string path = Absolute(key);
    if (!RegistryRootWritable(root_) || !ValidKeyPath(path)) return false;
    // The path is already absolute; the leading backslash keeps KeyExists from adding the open key
    // to it once more.
    const bool exists = KeyExists("\\" + path);
    if (!exists) {
        if (!canCreate) return false;
        const bool created = Store::Get().Modify(root_, [&](Key& top) {
            // Another program may have created the key since the check above; EnsureKey then
            // simply finds it.
            EnsureKey(top, SplitKey(path));
            return Change::Changed;
        });
        if (!created) return false;
    }
    path_ = path;
    open_ = true;
    readOnly_ = false;
    return true;
}

// Works on a root that is not writable, unlike OpenKey. The flag set here makes writing and
// deleting values refuse.
bool TRegistry::OpenKeyReadOnly(const std::string& key) {
    const std::string path = Absolute(key);
    if (!RootName(root_) || !KeyExists("\\" + path)) return false;
    path_ = path;
    open_ = true;
    readOnly_ = true;
    return true;
}

void TRegistry::CloseKey() {
    path_.clear();
    open_ = false;
    readOnly_ = false;
}

bool TRegistry::CreateKey(const std::string& key) {
    const std::string path = Absolute(key);
    // An existing key counts as success even when the root is not writable.
    if (KeyExists("\\" + path)) return true;
    const bool created = ValidKeyPath(path) && Store::Get().Modify(root_, [&](Key& top) {
        EnsureKey(top, SplitKey(path));
        return Change::Changed;
    });
    if (!created) throw ERegistryException("Failed to create key " + key);
    return true;
}

bool TRegistry::KeyExists(const std::string& key) const {
    // Keeps Read from creating a map entry for an unknown root.
    if (!RootName(root_)) return false;
    const std::string path = Absolute(key);
    return Store::Get().Read(root_, [&](const Key& top) { return FindKey(top, path) != nullptr; });
}

bool TRegistry::DeleteKey(const std::string& key) {
    const std::string path = Absolute(key);
    const auto parts = SplitKey(path);
    // The root itself cannot be deleted, and without a last part the parent path below could not
    // be formed.
    if (parts.empty()) return false;
    return Store::Get().Modify(root_, [&](Key& top) {
        std::vector<std::string> parentParts(parts.begin(), parts.end() - 1);
        Key* parent = FindKey(top, JoinKey(parentParts));
        if (!parent) return Change::Failed;
        for (auto it = parent->keys.begin(); it != parent->keys.end(); ++it) {
            if (rtl::AnsiSameText((*it)->name, parts.back())) {
                // The parent owns the key, so erasing it frees all sub-keys too. The iterator is
                // invalid afterwards, hence the immediate return.
                parent->keys.erase(it);
                return Change::Changed;
            }
        }
        return Change::Failed;
    });
}

std::vector<std::string> TRegistry::GetKeyNames() const {
    if (!open_) return {};
    return Store::Get().Read(root_, [&](const Key& top) {
        std::vector<std::string> names;
        // The path is looked up anew, so a key deleted since it was opened gives an empty list.
        if (const Key* k = FindKey(top, path_))
            for (const auto& child : k->keys) names.push_back(child->name);
        return names;
    });
}

// The default value appears in the list as an empty name.
std::vector<std::string> TRegistry::GetValueNames() const {
    if (!open_) return {};
    return Store::Get().Read(root_, [&](const Key& top) {
        std::vector<std::string> names;
        if (const Key* k = FindKey(top, path_))
            for (const auto& v : k->values) names.push_back(v.name);
        return names;
    });
}

// No open key, a key deleted meanwhile and a missing value all give rdUnknown, which ValueExists
// builds on.
TRegDataType TRegistry::GetDataType(const std::string& name) const {
    if (!open_) return TRegDataType::rdUnknown;
    return Store::Get().Read(root_, [&](const Key& top) {
        const Key* k = FindKey(top, path_);
        const Value* v = k ? k->Find(name) : nullptr;
        if (!v) return TRegDataType::rdUnknown;
        return v->type == ValueType::DWord ? TRegDataType::rdInteger : TRegDataType::rdString;
    });
}

bool TRegistry::ValueExists(const std::string& name) const { return GetDataType(name) != TRegDataType::rdUnknown; }

bool TRegistry::DeleteValue(const std::string& name) {
    if (!open_ || readOnly_) return false;
    return Store::Get().Modify(root_, [&](Key& top) {
        Key* k = FindKey(top, path_);
        if (!k) return Change::Failed;
        for (auto it = k->values.begin(); it != k->values.end(); ++it) {
            if (rtl::AnsiSameText(it->name, name)) {
                k->values.erase(it);
                return Change::Changed;
            }
        }
        // A missing value is a failure, so the file is not written.
        return Change::Failed;
    });
}

std::string TRegistry::ReadString(const std::string& name) const {
    if (!open_) return std::string();
    bool wrongType = false;
    std::string text = Store::Get().Read(root_, [&](const Key& top) {
        const Key* k = FindKey(top, path_);
        const Value* v = k ? k->Find(name) : nullptr;
        if (!v) return std::string();
        // A number has an empty text, which is discarded by the exception below.
        wrongType = v->type != ValueType::String;
        return v->text;
    });
    if (wrongType) throw ERegistryException("Invalid data type for '" + name + "'");
    return text;
}

int TRegistry::ReadInteger(const std::string& name) const {
    bool found = false, wrongType = false;
    std::uint32_t number = 0;
    if (open_) {
        Store::Get().Read(root_, [&](const Key& top) {
            const Key* k = FindKey(top, path_);
            const Value* v = k ? k->Find(name) : nullptr;
            found = v != nullptr;
            wrongType = v && v->type != ValueType::DWord;
            if (v) number = v->number;
            return 0;
        });
    }
    // Also reached when no key is open, as found then stays false.
    if (!found) throw ERegistryException("Failed to get data for '" + name + "'");
    if (wrongType) throw ERegistryException("Invalid data type for '" + name + "'");
    // Turns the stored bits back into a signed number: dword:ffffffff reads as -1, as WriteInteger
    // stored it.
    return static_cast<int>(number);
}

namespace {

bool SetValue(HKEY root, const std::string& path, Value value) {
    return Store::Get().Modify(root, [&](Key& top) {
        Key* k = FindKey(top, path);
        // A key deleted since it was opened is not created again; the write fails and the caller
        // raises the exception.
        if (!k) return Change::Failed;
        if (Value* v = k->Find(value.name)) {
            // The same value again (programs write their settings at every start): the
            // file is not rewritten and flushed for nothing.
            if (v->type == value.type && v->text == value.text && v->number == value.number) return Change::Unchanged;
            // The value keeps its place and the spelling of its name. All three fields are
            // replaced, so no old text stays behind when it becomes a number.
            v->type = value.type;
            v->text = std::move(value.text);
            v->number = value.number;
        } else {
            k->values.push_back(std::move(value));
        }
        return Change::Changed;
    });
}

} // namespace

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    Value v;
    v.name = name;
    v.text = value;
    // The flags are tested first, so a refused write never reaches the store.
    if (!open_ || readOnly_ || !SetValue(root_, path_, std::move(v)))
        throw ERegistryException("Failed to set data for '" + name + "'");
}

void TRegistry::WriteInteger(const std::string& name, int value) {
    Value v;
    v.name = name;
    v.type = ValueType::DWord;
    v.number = static_cast<std::uint32_t>(value);
    if (!open_ || readOnly_ || !SetValue(root_, path_, std::move(v)))
        throw ERegistryException("Failed to set data for '" + name + "'");
}

} // namespace win
