/*
 * Creates and removes the links of the price tool as desktop entry files. A link is built in
 * layers: the program path is escaped, placed in the entry text, written to disk and marked
 * executable. Removing the old group and making the new one are separate calls, and links that
 * fail are collected in the result instead of ending the run.
 */
#include "setup/core/shortcuts.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/machine.h"
#include "setup/core/file_steps.h"

#include <filesystem>
#include <system_error>

namespace montano {

// Escapes in two passes, first for the quoted argument, then for the file's string rules. A "$" in
// the path becomes "\$" and then "\\$"; a single backslash ends up as four.
std::string ExecWert(const std::string& programm) {
    const std::string utf8 = rtl::OsName(programm);
    std::string arg = "\"";
    for (const char c : utf8) {
        // The cast matters where char is signed: bytes of UTF-8 letters would be negative there
        // and count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return {};
        if (c == '"' || c == '`' || c == '$' || c == '\\') arg += '\\';
        // A lone "%" would start a field code in Exec, so it is doubled instead of getting a
        // backslash.
        if (c == '%') arg += '%';
        arg += c;
    }
    arg += '"';
    // The string rules of the file come first when it is read: a backslash is doubled.
    std::string wert;
    for (const char c : arg) {
        if (c == '\\') wert += '\\';
        wert += c;
    }
    return wert;
}

std::string DesktopEintrag(const std::string& name, const std::string& programm) {
    const std::string exec = ExecWert(programm);
    if (exec.empty()) return {};
    return "[Desktop Entry]\nType=Application\nName=" + rtl::OsName(name) + "\nExec=" + exec +
           "\nTerminal=false\n";
}

bool VerknuepfungSpeichern(const std::string& ordner, const std::string& name, const std::string& programm) {
    const std::string text = DesktopEintrag(name, programm);
    const std::string datei = MitTrenner(ordner) + name + ".desktop";
    if (text.empty() || !rtl::SafeWriteFile(datei, text)) return false;
    // Desktops start only entries marked as programs.
    std::error_code ec;
    // Adds the execute bits and keeps the other permissions. If this fails the result is false,
    // although the file stays on disk.
    std::filesystem::permissions(rtl::OsName(datei),
                                 std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add, ec);
    return !ec;
}

namespace {

void GruppeLoeschen(const std::string& programme) {
    if (programme.empty()) return;
    const std::string gruppe = Eintrag(programme, kStartmenuGruppe);
    if (!rtl::DirectoryExists(gruppe)) return;
    // Only these old names are deleted. The current link is not among them, so a group that holds
    // it is not empty and remains.
    for (const char* alt : {"Handbuch", "Varo 4705 Hilfe", "Varo 4705", "VaroLas"})
        rtl::DeleteFile(Eintrag(gruppe, std::string(alt) + ".desktop"));
    rtl::RemoveDir(gruppe);
}

} // namespace

void StartmenuLoeschen() {
    GruppeLoeschen(win::MachineFolder(win::MachineFolderKind::Programs));
    GruppeLoeschen(win::MachineFolder(win::MachineFolderKind::CommonPrograms));
}

TStartmenuErgebnis StartmenuNeu(const std::string& ziel, bool preistool) {
    TStartmenuErgebnis ergebnis;
    // The price tool in the target, or, where the medium brought none, the suite's own.
    std::string programm = Eintrag(ziel, win::ExecutableName("tarifo.exe"));
    // The fallback path is not tested for existence; the links are written with it as it is.
    if (!rtl::FileExists(programm)) programm = win::SuiteProgramPath("tarifo.exe");
    const std::string programme = win::MachineFolder(win::MachineFolderKind::Programs);
    if (!programme.empty()) {
        const std::string gruppe = OrdnerAnlegen(programme, kStartmenuGruppe);
        if (preistool && !VerknuepfungSpeichern(gruppe, kPreistoolVerknuepfung, programm))
            ergebnis.NichtGespeichert.push_back(gruppe + kPreistoolVerknuepfung + ".desktop");
        // Says that the group exists; it is set even when the link failed or no price tool was
        // chosen.
        ergebnis.EintragGemacht = true;
    }
    // The desktop link does not depend on the programs folder and is tried even when that one is
    // empty.
    if (preistool) {
        const std::string desktop = MitTrenner(win::DesktopFolder());
        if (!VerknuepfungSpeichern(desktop, kPreistoolVerknuepfung, programm))
            ergebnis.NichtGespeichert.push_back(desktop + kPreistoolVerknuepfung + ".desktop");
    }
    return ergebnis;
}

} // namespace montano
