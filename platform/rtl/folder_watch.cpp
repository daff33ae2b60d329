/*
 * Watches one folder through inotify and tells the caller when a file matching the mask has been
 * written to its end. Open creates a non-blocking descriptor, Poll drains the events pending on
 * it, and Wait sleeps on it between calls to Poll. A name stays in writing_ until its file is
 * closed after writing, moved or deleted, or until events are lost. When the folder itself is
 * deleted or moved, Poll closes the watch and Open must be called again.
 */
#include "platform/rtl/folder_watch.h"

#include "platform/rtl/files.h"

#include <sys/inotify.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <unistd.h>

namespace rtl {

FolderWatch::~FolderWatch() {
    Close();
}

bool FolderWatch::Open(const std::string& folder, std::string_view mask) {
    Close();
    if (folder.empty()) return false;
    const std::string os = OsName(folder);
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return false;
    // IN_ONLYDIR is no event: it makes the call below fail when the path is not a folder.
    constexpr std::uint32_t Ereignisse = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM |
                                         IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (::inotify_add_watch(fd_, os.c_str(), Ereignisse) < 0) {
        Close();
        return false;
    }
    folder_ = folder;
    osFolder_ = os;
    mask_ = mask;
    return true;
}

void FolderWatch::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    folder_.clear();
    osFolder_.clear();
    mask_.clear();
    writing_.clear();
}

bool FolderWatch::Poll() {
    if (fd_ < 0) return false;
    bool complete = false;
    bool ended = false;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // EAGAIN: nothing more pending
        for (const char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            // len counts the padding after the name, so this lands on the next event; stepping
            // before the checks lets every continue below move on.
            p += sizeof(inotify_event) + e->len;
            if (e->mask & IN_Q_OVERFLOW) {
                // Events were lost: whatever was being written may be complete by now.
                writing_.clear();
                complete = true;
                ++changes_;
                continue;
            }
            if (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
                ended = true;
                ++changes_;
                continue;
            }
            if (e->len == 0 || (e->mask & IN_ISDIR)) continue;
            const std::string name = NameFromOs(e->name);
            if (!FileNameMatches(name, mask_)) continue;
            if (e->mask & (IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO)) ++changes_;
            if (e->mask & IN_CREATE) {
                // An empty new file is being written. One that has content already was
                // linked in whole, or its writer's changes follow as their own events.
                struct stat st;
                // Uses the raw system name, since the code page 1252 form need not lead back to
                // the same file.
                if (::stat((osFolder_ + "/" + e->name).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
                    writing_.insert(name);
            }
            if (e->mask & IN_MODIFY) writing_.insert(name);
            if (e->mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) {
                writing_.erase(name);
                complete = true;
            }
            // A vanished file is no longer being written, but completes nothing.
            if (e->mask & (IN_DELETE | IN_MOVED_FROM)) writing_.erase(name);
        }
    }
    // Reported as true once; the next Poll finds no descriptor and returns false.
    if (ended) {
        Close();
        return true;
    }
    return complete;
}

bool FolderWatch::Wait(std::uint32_t ms) {
    using Uhr = std::chrono::steady_clock;
    const Uhr::time_point ende = Uhr::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (Poll()) return true;
        if (fd_ < 0) return false;
        // Rounded up, so 0.4 ms left waits 1 ms instead of giving up early.
        const auto rest = std::chrono::ceil<std::chrono::milliseconds>(ende - Uhr::now()).count();
        if (rest <= 0) return false;
        pollfd p{fd_, POLLIN, 0};
        const int r = ::poll(&p, 1, static_cast<int>(rest));
        if (r == 0) return false;
        if (r < 0 && errno != EINTR) return false;
    }
}

} // namespace rtl
