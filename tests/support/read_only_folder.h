// A program folder made read-only for a test, and the proof that nothing in it changed:
// the mode bits stop an ordinary user, the list of entries with their sizes and times
// catches what root (who passes the mode bits) would still write.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace mivotest {

class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
        before_ = Entries();
        SetWritable(false);
    }
    ~ReadOnlyFolder() { SetWritable(true); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Every entry added, removed or changed since the folder was made read-only.
    std::vector<std::string> Changes() const {
        std::vector<std::string> changes;
        const auto now = Entries();
        for (const auto& [name, stamp] : now) {
            const auto it = before_.find(name);
            if (it == before_.end()) changes.push_back("added " + name);
            else if (it->second != stamp) changes.push_back("changed " + name);
        }
        for (const auto& [name, stamp] : before_)
            if (!now.count(name)) changes.push_back("removed " + name);
        return changes;
    }

  private:
    using Stamp = std::pair<std::uintmax_t, std::filesystem::file_time_type>;

    std::map<std::string, Stamp> Entries() const {
        namespace fs = std::filesystem;
        std::map<std::string, Stamp> entries;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(folder_, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            const bool file = it->is_regular_file(ec);
            entries[it->path().string()] = {file ? it->file_size(ec) : 0, file ? it->last_write_time(ec)
                                                                              : fs::file_time_type{}};
        }
        return entries;
    }

    void SetWritable(bool writable) const {
        namespace fs = std::filesystem;
        const auto bits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        const auto how = writable ? fs::perm_options::add : fs::perm_options::remove;
        std::error_code ec;
        fs::permissions(folder_, writable ? fs::perms::owner_write : bits, how, ec);
        for (auto it = fs::recursive_directory_iterator(folder_, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            fs::permissions(it->path(), writable ? fs::perms::owner_write : bits, how, ec);
    }

    std::string folder_;
    std::map<std::string, Stamp> before_;
};

} // namespace mivotest
