// File-name helpers with the Delphi runtime's names, working on native "/" paths, and the
// bridge from the Windows-style names that data, settings and other programs give
// ("c:\X\y.TXT", "..\a\B.ini") to the files on disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rtl {

inline constexpr char PathDelim = '/';

// As Delphi: an empty name becomes "/" and "/" becomes empty.
std::string IncludeTrailingPathDelimiter(std::string_view s);
std::string ExcludeTrailingPathDelimiter(std::string_view s);
// Folder part with its trailing "/"; empty when the name has no folder.
std::string ExtractFilePath(std::string_view s);
// Folder part without the trailing "/" (the root stays "/").
std::string ExtractFileDir(std::string_view s);
std::string ExtractFileName(std::string_view s);
// Extension with its dot, from the last dot of the name part; empty when there is none.
std::string ExtractFileExt(std::string_view s);
// Replaces the extension (ext with its dot, or empty to drop it) or appends it.
std::string ChangeFileExt(std::string_view s, std::string_view ext);
// Absolute form against the current folder, "." and ".." removed by text (links are not
// followed); a trailing "/" stays. Empty stays empty.
std::string ExpandFileName(std::string_view s);

// The one place where drive letters are dropped: "c:\x" gives "\x", "D:y" gives "y". There is
// no drive on this system, so a name from Windows keeps its folders and loses only the drive.
std::string StripDriveLetter(std::string_view s);

// A Windows-style name in native form: drive dropped (StripDriveLetter), "\" turned into
// "/", repeated delimiters joined. Letter case is left alone.
std::string NativePath(std::string_view name);

// The file or folder on disk that a name written in any letter case and with either
// delimiter means: each component is matched without regard to case (code page 1252),
// an exact match preferred. When a component does not exist, the rest is kept as given
// behind the resolved prefix, so a new file lands beside the right folder. Relative names
// stay relative.
std::string ResolvePath(std::string_view name);

// One folder's names, read once: many names of that folder are resolved as ResolvePath
// resolves them, without reading the folder again for each. A name in another folder, or
// a folder that is not there as written, goes to ResolvePath. Files made or removed after
// the listing are not seen.
class FolderListing {
  public:
    explicit FolderListing(std::string_view folder);
    std::string Resolve(std::string_view name) const;

  private:
    std::string folder_; // native, without a trailing delimiter; empty when not listed
    std::vector<std::string> names_;
};

} // namespace rtl
