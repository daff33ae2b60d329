// The project's sketch: one bitmap in the project's folder, made from the template or
// from the picture of a window, shown in the paint program; the photo album.
#include "pricetool/main/main_form.h"

#include "pricetool/main/file_copy.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/picture_dialogs.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"
#include "platform/win/outside_programs.h"
#include "platform/win/process.h"
#include "platform/win/shell.h"

namespace tarifo {

namespace {

// The paint program of the settings when it names a program here, else the machine's.
std::string MalProgramm(const std::string& einstellung) {
    if (!einstellung.empty() && !win::FindProgram(einstellung).empty()) return einstellung;
    return win::LoadOutsidePrograms().Paint;
}

} // namespace

std::string TForm1::SkizzenDatei() const {
    return rtl::ExtractFilePath(ProjektDatei) + "SK-" + rtl::ChangeFileExt(rtl::ExtractFileName(ProjektDatei), "") +
           ".BMP";
}

void TForm1::HolSkizze() {
    if (!ProjektOffen) return;
    AbschnittSichern();
    const std::string programm = MalProgramm(IniLesen("PATH", "paintpath"));
    const std::string datei = rtl::ResolvePath(SkizzenDatei());
    if (!rtl::FileExists(datei)) {
        MeldungInfo(msgDateiFehlt + "\r\n\r\n" + datei);
        return;
    }
    win::OpenWith(programm, {datei}, win::SW_SHOWMAXIMIZED);
}

void TForm1::skizze1Click() {
    if (!ProjektOffen) return;
    AbschnittSichern();
    const std::string datei = rtl::ResolvePath(SkizzenDatei());
    if (rtl::FileExists(datei) && UeberschreibenFragen(rtl::ExtractFileName(datei)) != vcl::mrYes) return;
    KopiereDatei(ProgrammPfad + "skizze.bmp", datei);
    win::OpenWith(MalProgramm(IniLesen("PATH", "paintpath")), {datei}, win::SW_SHOWMAXIMIZED);
}

void TForm1::FormZuSkizze() {
    // The sketch belongs to a project: without one there is no file to name it after.
    if (ProjektDatei.empty()) {
        MeldungWarnung(msgKeinProjektname);
        return;
    }
    vcl::TForm* aktiv = vcl::Screen->ActiveForm();
    if (!aktiv) aktiv = this;
    vcl::TBitmap bild;
    vcl::GetControlImage(aktiv, bild);
    vcl::Clipboard()->SetBitmap(bild);
    ImageClipPicture->Picture().Assign(&bild);
    const std::string datei = rtl::ResolvePath(SkizzenDatei());
    if (rtl::FileExists(datei) && UeberschreibenFragen(rtl::ExtractFileName(datei)) != vcl::mrYes) return;
    ImageClipPicture->Picture().SaveToFile(rtl::OsName(datei));
    vcl::ShowMessage(rtl::ExtractFileName(datei) + " " + Uebersetzt("#unit1.showMsg:wurde erstellt.#"));
}

void TForm1::FotoalbumClick() {
    if (TForm25* album = Form25()) album->ShowModal();
}

} // namespace tarifo
