/*
 * Splits and rebuilds file names as text, and finds the file on disk that a Windows-style name
 * means. The text helpers work on delimiters and dots alone; ExpandFileName also asks for the
 * current folder. A foreign name first goes through NativePath, then ResolvePath probes the disk
 * component by component and reads a folder only where the exact spelling is missing.
 * FolderListing answers the same question for many names of one folder from names it read once.
 * Names pass through OsName and NameFromOs where they meet the system.
 */
#include "platform/rtl/paths.h"

#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <vector>

namespace rtl {

namespace {

std::size_t LastDelim(std::string_view s) { return s.rfind(PathDelim); }

// lstat looks at the entry itself, so a link whose target is gone still counts as existing.
bool Exists(const std::string& osPath) {
    struct stat st;
    return ::lstat(osPath.c_str(), &st) == 0;
}

// Empty parts are skipped: "/a//b/" gives "a" and "b". Leading and trailing delimiters are lost,
// so callers must remember them. The views point into path, which must outlive them.
std::vector<std::string_view> Components(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < path.size()) {
        const std::size_t j = path.find(PathDelim, i);
        const std::size_t end = j == std::string_view::npos ? path.size() : j;
        if (end > i) parts.push_back(path.substr(i, end - i));
        i = end + 1;
    }
    return parts;
}

// An empty folder adds no delimiter, which keeps relative names relative, and the root "/" does
// not get a second one.
std::string Join(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string r = folder;
    if (r.back() != PathDelim) r += PathDelim;
    r += name;
    return r;
}

// The entry of folder whose name equals name without regard to case; the lowest in byte
// order wins when several do, so the answer does not depend on the directory order.
bool FindIgnoringCase(const std::string& folder, std::string_view name, std::string& found) {
    // While a relative name is resolved the prefix starts out empty, which means the current
    // folder.
    DIR* dir = ::opendir(OsName(folder.empty() ? std::string(".") : folder).c_str());
    if (!dir) return false;
    bool any = false;
    while (const dirent* e = ::readdir(dir)) {
        std::string entry = NameFromOs(e->d_name);
        if (entry == "." || entry == "..") continue;
        if (AnsiSameText(entry, name) && (!any || entry < found)) {
            found = std::move(entry);
            any = true;
        }
    }
    ::closedir(dir);
    return any;
}

} // namespace

std::string IncludeTrailingPathDelimiter(std::string_view s) {
    std::string r(s);
    if (r.empty() || r.back() != PathDelim) r += PathDelim;
    return r;
}

std::string ExcludeTrailingPathDelimiter(std::string_view s) {
    std::string r(s);
    if (!r.empty() && r.back() == PathDelim) r.pop_back();
    return r;
}

std::string ExtractFilePath(std::string_view s) {
    const auto p = LastDelim(s);
    return p == std::string_view::npos ? std::string() : std::string(s.substr(0, p + 1));
}

std::string ExtractFileDir(std::string_view s) {
    const auto p = LastDelim(s);
    if (p == std::string_view::npos) return std::string();
    if (p == 0) return std::string(1, PathDelim);
    return std::string(s.substr(0, p));
}

std::string ExtractFileName(std::string_view s) {
    const auto p = LastDelim(s);
    return std::string(p == std::string_view::npos ? s : s.substr(p + 1));
}

std::string ExtractFileExt(std::string_view s) {
    const auto dot = s.rfind('.');
    const auto delim = LastDelim(s);
    // A dot before the last delimiter belongs to a folder: "/a.b/c" has no extension.
    if (dot == std::string_view::npos || (delim != std::string_view::npos && dot < delim)) return std::string();
    return std::string(s.substr(dot));
}

std::string ChangeFileExt(std::string_view s, std::string_view ext) {
    const auto dot = s.rfind('.');
    const auto delim = LastDelim(s);
    std::string r(s);
    if (dot != std::string_view::npos && (delim == std::string_view::npos || dot > delim)) r.resize(dot);
    r += ext;
    return r;
}

std::string ExpandFileName(std::string_view s) {
    if (s.empty()) return std::string();
    std::string full;
    if (s.front() != PathDelim) full = IncludeTrailingPathDelimiter(GetCurrentDir());
    full += s;
    std::vector<std::string_view> kept;
    for (std::string_view part : Components(full)) {
        if (part == ".") continue;
        if (part == "..") {
            // At the root there is nothing left to remove, so "/../a" gives "/a".
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    std::string r;
    for (std::string_view part : kept) {
        r += PathDelim;
        r += part;
    }
    // Nothing kept means the root. A delimiter at the end of s was lost in Components and is put
    // back here: "/a/b/../" gives "/a/".
    if (r.empty() || (s.back() == PathDelim && r.back() != PathDelim)) r += PathDelim;
    return r;
}

std::string StripDriveLetter(std::string_view s) {
    // The cast matters for bytes from 0x80 up: a negative char passed to isalpha is undefined.
    if (s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]))) s.remove_prefix(2);
    return std::string(s);
}

std::string NativePath(std::string_view name) {
    const std::string stripped = StripDriveLetter(name);
    std::string r;
    r.reserve(stripped.size());
    for (char c : stripped) {
        if (c == '\\') c = PathDelim;
        // Runs are joined at the start too, so "\\x\y" becomes "/x/y".
        if (c == PathDelim && !r.empty() && r.back() == PathDelim) continue;
        r += c;
    }
    return r;
}

std::string ResolvePath(std::string_view name) {
    const std::string native = NativePath(name);
    // An exact spelling is settled with a single lstat and reads no folder.
    if (native.empty() || Exists(OsName(native))) return native;

    const bool absolute = native.front() == PathDelim;
    const bool trailing = native.size() > 1 && native.back() == PathDelim;
    const std::vector<std::string_view> parts = Components(native);
    std::string current = absolute ? std::string(1, PathDelim) : std::string();
    std::size_t i = 0;
    for (; i < parts.size(); ++i) {
        const std::string exact = Join(current, parts[i]);
        // Dot components must be taken as they are, because FindIgnoringCase leaves those entries
        // out.
        if (parts[i] == "." || parts[i] == ".." || Exists(OsName(exact))) {
            current = exact;
            continue;
        }
        std::string found;
        // From here i marks the first missing component, and the loop below appends the rest
        // unchanged. With only "/Data" on disk, "\data\new\F.txt" gives "/Data/new/F.txt".
        if (!FindIgnoringCase(current, parts[i], found)) break;
        current = Join(current, found);
    }
    for (; i < parts.size(); ++i) current = Join(current, parts[i]);
    if (trailing) current += PathDelim;
    return current;
}

// folder_ is set only after the names were read, so an empty folder_ tells Resolve to leave the
// work to ResolvePath. That also happens for the root, whose only delimiter is stripped here.
FolderListing::FolderListing(std::string_view folder) {
    const std::string native = ExcludeTrailingPathDelimiter(NativePath(folder));
    if (native.empty() || !Exists(OsName(native))) return;
    DIR* dir = ::opendir(OsName(native).c_str());
    if (!dir) return;
    while (const dirent* e = ::readdir(dir)) {
        std::string entry = NameFromOs(e->d_name);
        if (entry != "." && entry != "..") names_.push_back(std::move(entry));
    }
    ::closedir(dir);
    folder_ = native;
}

std::string FolderListing::Resolve(std::string_view name) const {
    const std::string native = NativePath(name);
    const std::size_t delim = LastDelim(native);
    const std::string_view file = delim == std::string::npos ? std::string_view() : std::string_view(native).substr(delim + 1);
    // The folder must equal folder_ byte for byte. With "/data" listed, a name under "/DATA" takes
    // the slower way through ResolvePath, which also handles dot names.
    if (folder_.empty() || delim == std::string::npos || std::string_view(native).substr(0, delim) != folder_ ||
        file.empty() || file == "." || file == "..")
        return ResolvePath(name);
    // The disk is asked, not the listing, so a file made since then is still found under its exact
    // spelling.
    if (Exists(OsName(native))) return native;
    const std::string* found = nullptr;
    // Must choose as FindIgnoringCase does: the lowest in byte order, "A.txt" before "a.txt".
    // Without a match the native name is returned, so a new file can be made under it.
    for (const std::string& entry : names_)
        if (AnsiSameText(entry, file) && (!found || entry < *found)) found = &entry;
    return found ? Join(folder_, *found) : native;
}

} // namespace rtl
