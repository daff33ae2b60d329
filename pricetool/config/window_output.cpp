/*
 * Output helpers: one prints a window's image under its caption, one formats amounts, and one
 * writes lines to a text file and returns what the file then holds.
 */
#include "pricetool/config/window_output.h"

#include "pricetool/main/file_copy.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/printers.h"

namespace tarifo {

void FensterDrucken(vcl::TForm& fenster) {
    // Named before the dialog, which proposes a file after it.
    vcl::Printer()->SetTitle(fenster.Caption());
    vcl::TPrintDialog dialog(nullptr);
    if (!dialog.Execute()) return;
    vcl::TBitmap bild;
    vcl::GetControlImage(&fenster, bild);
    vcl::PrintImageFitted(bild, fenster.Caption());
}

// The width of 10 pads short amounts with blanks, which Trim removes; longer amounts are not cut.
std::string Betrag(double wert) {
    return rtl::Trim(rtl::Format("%10.2f", {wert}));
}

// Lines "a" and "b" are stored with a break after each and come back as one text without the last
// break. A failed write throws EInOutError.
std::string UebergabeTextSchreiben(const std::string& datei, const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& z : zeilen)
        text += z + "\r\n";
    const std::string pfad = rtl::ResolvePath(datei);
    if (!rtl::SafeWriteFile(pfad, text)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));
    std::string gelesen;
    rtl::ReadFileBytes(pfad, gelesen);
    // The lines as read back: the last line break joins nothing.
    if (gelesen.size() >= 2 && gelesen.ends_with("\r\n")) gelesen.resize(gelesen.size() - 2);
    return gelesen;
}

} // namespace tarifo
