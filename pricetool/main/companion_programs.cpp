// The main window's commands that start the companion and outside programs: zazez,
// Werkhelfer with the roof-outlet program, the handbook in the PDF reader, the text editor
// with the read-me text or the project's remarks, and the database driver setting.
// Programs start from a path and an argument list; the PDF reader and the text editor are
// settings of the machine, the settings file's reader path taking precedence when it
// names a program.
#include "pricetool/main/main_form.h"

#include "pricetool/main/file_copy.h"
#include "pricetool/main/multi_lang.h"

#include "pricetool/run/run_thread.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/outside_programs.h"
#include "platform/win/process.h"
#include "platform/win/shell.h"
#include "platform/win/registry.h"

namespace tarifo {

namespace {

constexpr const char* kBdeSchluessel = "\\SOFTWARE\\Borland\\Database Engine\\settings\\drivers\\dbase\\init";

// A folder from the settings and a file name in it, a separator put between when the
// folder has none.
std::string ImOrdner(const std::string& ordner, const std::string& name) {
    if (ordner.empty()) return name;
    const char letztes = ordner.back();
    return ordner + (letztes == '/' || letztes == '\\' ? "" : "/") + name;
}

void TexteditorStarten(const std::string& datei) {
    win::OpenWith(win::LoadOutsidePrograms().TextEditor, {datei}, win::SW_SHOW);
}

} // namespace

void TForm1::VORODatenbankclick() {
    if (ProjektOffen) AbschnittSichern();
    if (!win::StartProgram(win::TStartInfo(ProgrammPfad + "zazez.exe", {}, {}, win::SW_SHOWMAXIMIZED)))
        MeldungWarnung(Uebersetzt("#unit1.msg:Datei Zazez.exe nicht vorhanden...#"));
}

void TForm1::werkhelferClick() {
    if (win::FindProgram(ProgrammPfad + "Werkhelfer.exe").empty()) {
        vcl::ShowMessage("Varo Werkhelfer not installed");
        return;
    }
    win::StartProgram(win::TStartInfo(ProgrammPfad + "Werkhelfer.exe", {}, {}, win::SW_SHOW));
    win::StartProgram(win::TStartInfo(ProgrammPfad + "ueberdach.exe", {}, {}, win::SW_SHOW));
}

void TForm1::Handbuch1Click() {
    const std::string leser = IniLesen("PATH", "readerpath");
    const std::string handbuch = rtl::ResolvePath(ImOrdner(IniLesen("PATH", "kalkpath"), "HANDBUCH.PDF"));
    // A reader path that names no program here (a path of another system) leaves the
    // handbook to the machine's PDF reader.
    const std::string programm =
        !leser.empty() && !win::FindProgram(leser).empty() ? leser : win::LoadOutsidePrograms().PdfReader;
    ProgrammStartenUndWarten(win::TStartInfo(programm, {handbuch}, {}, win::SW_SHOWMAXIMIZED));
}

void TForm1::HinweiseClick() {
    TexteditorStarten(rtl::ResolvePath(ProgrammPfad + "Liesmich.txt"));
}

void TForm1::BemerkungClick() {
    if (!ProjektOffen) return;
    const std::string datei =
        rtl::ResolvePath(rtl::ExtractFilePath(ProjektDatei) + "BM-" +
                         rtl::ChangeFileExt(rtl::ExtractFileName(ProjektDatei), ".txt"));
    if (!rtl::FileExists(datei) && !rtl::SafeWriteFile(datei, "Bemerkung\r\n"))
        throw EInOutError(msgDateiFehlt + " " + datei);
    TexteditorStarten(datei);
}

void TForm1::steuerClick() {
    win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
    if (!reg.OpenKey(kBdeSchluessel, true))
        throw win::ERegistryException(std::string("Fehler beim Erstellen des Schl\xFCssels ") +
                                      kBdeSchluessel);
    if (reg.ReadString("LANGDRIVER") != "DBWINWE0") reg.WriteString("LANGDRIVER", "DBWINWE0");
    reg.CloseKey();
    MeldungHinweis(Uebersetzt("#unit1.showMsg:Sie müssen jetzt das Programm nocheinmal starten !!#"));
    Close();
}

} // namespace tarifo
