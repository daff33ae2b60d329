// Files and folders with the Delphi runtime's names and results.
// Names are code page 1252 text like every string of the suite; they become UTF-8 only for
// the system call, and names read from disk come back as code page 1252. Paths here are
// native ("/"); names written the Windows way go through ResolvePath (paths.h) first.
#pragma once

#include "platform/rtl/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// A name as the system takes it (UTF-8) and a name from the system as the suite keeps it.
std::string OsName(std::string_view name);
std::string NameFromOs(std::string_view osName);

// A regular file (or a link to one); false for folders.
bool FileExists(const std::string& name);
bool DirectoryExists(const std::string& name);
// Creates the folder with every missing parent; true when it exists afterwards.
bool ForceDirectories(const std::string& dir);
// False when the file is missing or is a folder.
bool DeleteFile(const std::string& name);
// Removes an empty folder.
bool RemoveDir(const std::string& dir);
// Fails when the new name already exists, as Windows does.
bool RenameFile(const std::string& oldName, const std::string& newName);
// Copies content, permissions and modification time. The destination is written through
// the safe write, so a failed copy leaves an existing destination as it was.
bool CopyFile(const std::string& source, const std::string& dest, bool failIfExists);
// Size in bytes; -1 when the file is missing.
std::int64_t FileSize(const std::string& name);
// Modification time in local time; false when the file is missing.
bool FileAge(const std::string& name, TDateTime& age);
bool FileSetDate(const std::string& name, TDateTime age);

std::string GetCurrentDir();
bool SetCurrentDir(const std::string& dir);

// Attributes of a listing. Plain files are always listed; folders, hidden entries (names
// beginning with ".") and special files only when asked for.
enum : int {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faDirectory = 0x10,
    faArchive = 0x20,
    faAnyFile = 0x3F,
};

// Windows file-name matching: "*" any run, "?" one character, letter case ignored
// (code page 1252); "*.*" and "name.*" also match names without a dot, "*." matches only
// names without a dot.
bool FileNameMatches(std::string_view name, std::string_view mask);

// Names (without folder) of the entries of folder matching mask, sorted without regard to
// case; "." and ".." are never listed. Empty when the folder does not exist.
std::vector<std::string> FindFiles(const std::string& folder, std::string_view mask, int attributes = 0);

// Whole-file read; false when the file is missing, unreadable or locked against readers.
bool ReadFileBytes(const std::string& path, std::string& out);

// Tells one state of a file from another: writing or replacing the file changes it.
struct FileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = -1;
    std::int64_t ModifiedNs = 0;
    std::int64_t ChangedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of a file that ReadFileBytes could read now; false when it could not (missing,
// no folder, not to be opened, locked against readers).
bool ReadableFileStamp(const std::string& path, FileStamp& stamp);
// Writes the file in place (created when missing, truncated otherwise). A failure can leave
// it partly written: saves use SafeWriteFile.
bool WriteFileBytes(const std::string& path, std::string_view bytes);
// Writes bytes at offset into an existing file and leaves the rest of it as it is (a record
// updated in place). Fails when the file is missing or another opener holds a lock; a
// failure can leave the range partly written.
bool WriteFileAt(const std::string& path, std::int64_t offset, std::string_view bytes);
// Cuts an existing file to length bytes (a record appended only half). False when the file
// is missing, a folder or locked by another opener.
bool SetFileLength(const std::string& path, std::int64_t length);
// How long a save waits for the disk. FileAndFolder: after a crash the new file is there.
// File: one flush fewer; after a crash the old or the new file is there, either whole. None:
// for files another program takes at once, which a crash makes worthless anyway; readers
// still never see a half-written file.
enum class WriteSync { FileAndFolder, File, None };

// The save every program uses: a temporary file in the same folder is written, flushed to
// disk and renamed over the target. On any failure the old file stays untouched and the
// result is false; a target locked by another opener or made read-only (no write
// permission for anybody) counts as a failure.
bool SafeWriteFile(const std::string& path, std::string_view bytes, WriteSync sync = WriteSync::FileAndFolder);

// The same save for data that arrives in pieces (a download, an inflated stream): the pieces
// go to a temporary file beside the target, which Commit flushes and renames over it.
// Dropped without a Commit, or after a failed Write, the writer leaves the target as it was
// and removes its temporary file. Locks and the fault hook act as for SafeWriteFile.
class SafeFileWriter {
  public:
    explicit SafeFileWriter(const std::string& path, WriteSync sync = WriteSync::FileAndFolder);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // False when the temporary file could not be made, the target is a folder or locked, or
    // a write failed.
    bool Ok() const;
    bool Write(std::string_view bytes);
    // At most once; false when anything failed.
    bool Commit();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Test stand-in for a full disk: while set, every write (safe, in place or copy) to a path
// for which the hook returns true stops half way and fails.
using WriteFaultHook = std::function<bool(const std::string& path)>;
void SetWriteFaultHook(WriteFaultHook hook);

// Advisory locks standing in for Windows share modes. ShareDenyWrite lets other readers in
// and keeps writers out; Exclusive keeps everybody out. Every file function of this unit
// honours them; locks never block, a conflicting request fails at once.
class FileLock {
public:
    enum Mode { ShareDenyWrite, Exclusive };

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the file is missing or another opener holds a conflicting lock.
    bool Acquire(const std::string& path, Mode mode);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// True when another opener holds a lock on the file (it is "in use").
bool FileInUse(const std::string& path);

} // namespace rtl
