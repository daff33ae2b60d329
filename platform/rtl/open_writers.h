// Whether a file's writer is done with it: on Windows a file still open for writing cannot be
// read by others, and programs that take files from a folder rely on that to leave a file
// alone until its writer closed it.
#pragma once

#include <string>

namespace rtl {

// True when some process, this one included, holds the file open for writing. False when
// none does, and where the system cannot tell (a file of another owner, a file system
// without leases).
bool FileOpenForWriting(const std::string& path);

} // namespace rtl
