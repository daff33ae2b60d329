// Parts of the program loaded on first use (print support, the spreadsheet writer): opened
// only from the running executable's own folder, never from a path the environment, the
// current folder or a file names, so nobody else's code comes in under their name.
#pragma once

#include <string>

namespace win {

struct TProgramPart {
    void* entry = nullptr;     // the part's entry function; null when not found
    std::string file;          // full name of the part, once the folder is known
    bool folderFound = false;  // false: the running executable's folder is unknown
    std::string loadError;     // why the part could not be opened (the loader's words)
};

// Opens `fileName` beside the running executable and looks up `entryName` in it. The part
// stays loaded for the rest of the run.
TProgramPart OpenProgramPart(const char* fileName, const char* entryName);

} // namespace win
