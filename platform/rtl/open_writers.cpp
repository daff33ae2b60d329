#include "platform/rtl/open_writers.h"

#include "platform/rtl/files.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace rtl {

bool FileOpenForWriting(const std::string& path) {
    if (path.empty()) return false;
    const int fd = ::open(OsName(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    // A read lease is refused while any descriptor of the file is open for writing. A writer
    // opening it in the moment the lease is held breaks it with a signal: one that is ignored
    // unless handled, not the default one that ends the program.
    ::fcntl(fd, F_SETSIG, SIGURG);
    const bool schreibend = ::fcntl(fd, F_SETLEASE, F_RDLCK) != 0 && errno == EAGAIN;
    if (!schreibend) ::fcntl(fd, F_SETLEASE, F_UNLCK);
    ::close(fd);
    return schreibend;
}

} // namespace rtl
