// The machine the programs think they run on. One root folder holds what Windows would
// hold: the registry files, the Windows folder, the temp folder and the shell's folders.
// The root is $MIVO_ROOT, by default ~/.local/share/mivo; MachineFolder is the only place
// that reads the environment for it. Paths come without a trailing "/", as Windows gives
// them, and every folder is created when it is asked for.
#pragma once

#include <string>
#include <string_view>

namespace win {

enum class MachineFolderKind {
    Root,           // the machine root itself
    Registry,       // the files of HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE
    Windows,        // "windows"
    Temp,           // "temp"
    Desktop,        // the user's desktop
    Programs,       // the user's programs folder of the start menu
    CommonPrograms, // the programs folder of the start menu of all users
    Runtime,        // the user's private folder for lock files and local sockets (below)
    Documents,      // the user's documents ("My documents"): projects and exports
    AppData,        // the user's application data: settings and working files of programs
};

std::string MachineFolder(MachineFolderKind kind);

inline std::string MachineRoot() { return MachineFolder(MachineFolderKind::Root); }
inline std::string RegistryFolder() { return MachineFolder(MachineFolderKind::Registry); }
inline std::string WindowsFolder() { return MachineFolder(MachineFolderKind::Windows); }
inline std::string TempFolder() { return MachineFolder(MachineFolderKind::Temp); }
inline std::string DesktopFolder() { return MachineFolder(MachineFolderKind::Desktop); }
inline std::string DocumentsFolder() { return MachineFolder(MachineFolderKind::Documents); }
inline std::string AppDataFolder() { return MachineFolder(MachineFolderKind::AppData); }

// Runtime: "run-<uid>" in the root when $MIVO_ROOT names one, so every root has its own;
// for the default root the user's runtime folder (UserRuntimeFolder), falling back to
// the root's "run-<uid>" when that cannot be had. Empty when no private folder exists.
inline std::string RuntimeFolder() {
    return MachineFolder(MachineFolderKind::Runtime);
}

// The user's runtime folder outside any machine root: $XDG_RUNTIME_DIR when it is the
// user's private folder, else /tmp/mivo-<uid>; empty when neither is safe to use.
std::string UserRuntimeFolder();

// path as a folder only this user can enter: made with mode 0700, or an existing folder
// of the user's, closed to others. Empty when the path is a link, no folder, or belongs
// to someone else, who could then read or plant what is put there.
std::string PrivateFolder(const std::string& path);

// The folder of the running executable (without trailing "/"). Tests set another one;
// an empty folder returns to the executable's.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);
// Full name of the running executable: inside ProgramFolder() when that was set.
std::string ProgramFileName();

// The one mapping from Windows program names to ours: the folder is dropped, ".exe" (any
// case) goes, and the suite's programs have lower-case names ("Ofenix.exe" -> "ofenix").
std::string ExecutableName(std::string_view windowsName);
bool IsSuiteProgram(std::string_view windowsName);
// A program of the suite inside the program folder.
std::string SuiteProgramPath(std::string_view windowsName);

} // namespace win
