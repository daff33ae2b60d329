// Tells a program that serves jobs dropped into a folder when a job file is complete, so
// that it need not look at the folder again and again: a file counts as complete once its
// writer closed it, or when it was moved or renamed into the folder whole. Files that were
// there before the watch began count as complete.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace rtl {

class FolderWatch {
  public:
    FolderWatch() = default;
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches the files of the folder whose names match the mask (FileNameMatches). False
    // when the folder cannot be watched (missing, or the system's watches are used up).
    bool Open(const std::string& folder, std::string_view mask);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Folder() const { return folder_; }
    const std::string& Mask() const { return mask_; }
    // The descriptor a message loop can wait on; readable while events are pending.
    int Descriptor() const { return fd_; }

    // Takes the pending events without waiting. True when a matching file became complete
    // since the last call, or when events were lost or the watch ended (the folder was
    // removed): the caller should then look at the folder.
    bool Poll();
    // Waits up to ms for a matching file to become complete; false when none did.
    bool Wait(std::uint32_t ms);

    // A matching file that a writer created or changed and has not closed yet.
    bool Writing(const std::string& name) const { return writing_.contains(name); }
    // Counts what Poll took that may have put a matching file into the folder (created,
    // written, moved in; lost events; the watch ended): while it stays the same, a listing
    // made before still holds every matching file there is, less those removed since.
    std::uint64_t Changes() const { return changes_; }

  private:
    int fd_ = -1;
    std::string folder_;
    std::string osFolder_;
    std::string mask_;
    std::set<std::string> writing_;
    std::uint64_t changes_ = 0;
};

} // namespace rtl
