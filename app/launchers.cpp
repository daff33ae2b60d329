/*
 * Opens installed documents and tools with the program the shell assigns to them. The public
 * functions build a path in the program or OEM folder, resolve it, test that the file exists and
 * pass it to Oeffnen, whose false result leads to a message and a false return. The two slide
 * functions also share their first-start flags with other code, and change them only after a
 * successful start.
 */
#include "app/launchers.h"

#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/terminology.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/shell.h"

namespace ofenix {

// Stays true when the user declines or the start fails, so the question comes again on the next
// try.
bool FolienErsterStart = true;
bool FolienPdfErsterStart = true;

namespace {

// Like the shell, a result of 32 or less is a failed start; the shell gives no exception.
bool Oeffnen(const std::string& datei, const std::vector<std::string>& argumente = {},
             const std::string& ordner = std::string()) {
    try {
        return win::ShellExecute("open", datei, argumente, ordner) > 32;
    } catch (...) {
        return false;
    }
}

std::string Titel(int eintrag) {
    return f_TextMitBegriffen(f_TextEinzahl(Tst[eintrag]));
}

std::string DinOrdner() {
    return f_ProgrammPfad("DIN18160");
}

} // namespace

std::string f_BenutzerSprachCode() {
    return std::string(f_SprachCode(UserCfg.Sprache.Nr));
}

bool f_FernwartungVorhanden() {
    return rtl::FileExists(rtl::ResolvePath(f_ProgrammPfad("gast_4.exe")));
}

bool f_Din18160FolienVorhanden() {
    // The viewer and the slide file are both needed; one without the other counts as not
    // installed.
    return rtl::FileExists(rtl::ResolvePath(f_PfadVerbinden(DinOrdner(), "ppview32.exe"))) &&
           rtl::FileExists(rtl::ResolvePath(f_PfadVerbinden(DinOrdner(), "din18160.ppt")));
}

bool f_Din18160PdfVorhanden() {
    return rtl::FileExists(rtl::ResolvePath(f_PfadVerbinden(DinOrdner(), "DIN18160 Folien.pdf")));
}

bool f_FernwartungStarten() {
    // A missing tool returns false without a message; only a failed start is reported here.
    if (!f_FernwartungVorhanden()) return false;
    if (Oeffnen(rtl::ResolvePath(f_ProgrammPfad("gast_4.exe")))) return true;
    f_MeldungNrZeigen(MeldungOK, Titel(1601), 93230);
    return false;
}

bool f_Din18160FolienZeigen() {
    if (!f_Din18160FolienVorhanden()) {
        f_MeldungNrZeigen(MeldungOK, Titel(1601), 93220);
        return false;
    }
    if (FolienErsterStart && !f_MeldungNrFrage(MeldungOK, Titel(1601), 93210)) return false;
    const std::string ordner = rtl::ResolvePath(DinOrdner());
    // The slide file is passed by its bare name, so the folder must go along as the working
    // directory for the viewer to find it.
    if (!Oeffnen(f_PfadVerbinden(ordner, "ppview32.exe"), {"din18160.ppt"}, ordner)) {
        f_MeldungNrZeigen(MeldungOK, Titel(1601), 93230);
        return false;
    }
    FolienErsterStart = false;
    return true;
}

bool f_Din18160PdfZeigen() {
    if (!f_Din18160PdfVorhanden()) {
        f_MeldungNrZeigen(MeldungFehler, Titel(1601), 93320);
        return false;
    }
    if (FolienPdfErsterStart && !f_MeldungNrFrage(MeldungOK, Titel(1601), 93310)) return false;
    if (!Oeffnen(rtl::ResolvePath(f_PfadVerbinden(DinOrdner(), "DIN18160 Folien.pdf")))) {
        f_MeldungNrZeigen(MeldungFehler, Titel(1601), 93330);
        return false;
    }
    FolienPdfErsterStart = false;
    return true;
}

bool f_DatenerfassungZeigen(const std::string& formular) {
    // The user's language comes first and German second. For "EFB1" the last name tried is
    // "DatErf_EFB1_DEU.pdf". A file that exists but does not open ends the search with message
    // 93350, without a try of the German one.
    for (const std::string code : {f_BenutzerSprachCode(), std::string("DEU")}) {
        const std::string datei = rtl::ResolvePath(f_OemDateiPfad("DatErf_" + formular + "_" + code + ".pdf"));
        if (!rtl::FileExists(datei)) continue;
        if (Oeffnen(datei)) return true;
        f_MeldungNrZeigen(MeldungFehler, Titel(477), 93350);
        return false;
    }
    f_MeldungNrZeigen(MeldungFehler, Titel(477), 93340);
    return false;
}

bool f_BestellformularZeigen(const std::string& name) {
    const int xxx = f_GrossKleinPos("XXX", name);
    std::string datei;
    // The position counts from 1: in "Best_XXX.pdf" it is 6, so three characters from position 5
    // are replaced, giving "Best_DEU.pdf" for the code "DEU". A name without "XXX" leaves the path
    // empty and ends in message 93340.
    if (xxx > 0) {
        const std::string code = f_BenutzerSprachCode();
        auto mit = [&](const std::string& ersatz) {
            std::string n = name;
            n.replace(static_cast<std::size_t>(xxx - 1), 3, ersatz);
            return rtl::ResolvePath(f_OemDateiPfad(n));
        };
        datei = mit(code);
        // The slashes around the code make the search match a whole list entry. The substitute is
        // tested for existence further down, together with the first choice.
        if (!rtl::FileExists(datei))
            datei = mit(ErsteDokumentSprachen.find("/" + code + "/") != std::string_view::npos ? "EUR1" : "EUR2");
    }
    if (datei.empty() || !rtl::FileExists(datei)) {
        f_MeldungNrZeigen(MeldungFehler, Titel(367), 93340);
        return false;
    }
    if (Oeffnen(datei)) return true;
    f_MeldungNrZeigen(MeldungFehler, Titel(367), 93350);
    return false;
}

bool f_ServiceDokumentZeigen() {
    const std::string datei =
        rtl::ResolvePath(f_OemDateiPfad(f_IstKundenversion10() ? "mivo_service_varo_deu.pdf" : "mivo_service_deu.pdf"));
    // A missing file and a failed start are not told apart: both lead to message 30110 with the
    // full path.
    if (rtl::FileExists(datei) && Oeffnen(datei)) return true;
    P_MeldungNrVorbereiten(MeldungAchtung, Titel(1881), 30110, {datei});
    return false;
}

// Unlike the functions above, title and text of the message come from the caller, for a missing
// file as well as a failed start.
bool f_DokumentOeffnen(const std::string& datei, const std::string& titel, const std::string& text) {
    const std::string pfad = rtl::ResolvePath(datei);
    if (rtl::FileExists(pfad) && Oeffnen(pfad)) return true;
    P_MeldungVorbereiten(MeldungAchtung, titel, text, "");
    return false;
}

} // namespace ofenix
