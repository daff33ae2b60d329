// The outside programs the suite starts. Each is a program path or name (never a command
// text); every one defaults to the desktop's opener. Kept in "programs.ini" of the machine
// root, section [Programs].
#pragma once

#include <string>

namespace win {

struct TOutsidePrograms {
    std::string Opener = "xdg-open";   // documents, folders and addresses (the shell's "open")
    std::string Mailer = "xdg-email";  // mail hand-off
    std::string TextEditor = "xdg-open";
    std::string Paint = "xdg-open";
    std::string Spreadsheet = "xdg-open";
    std::string PdfReader = "xdg-open";
    std::string Browser = "xdg-open";
};

std::string OutsideProgramsFileName();
// Missing or empty entries keep their defaults.
TOutsidePrograms LoadOutsidePrograms();
// False when the file cannot be written or an entry holds a line break.
bool SaveOutsidePrograms(const TOutsidePrograms& programs);

} // namespace win
