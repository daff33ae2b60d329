/*
 * Rotates numbered session copies of the project and writes the current copy. f_SitzungSichern
 * writes a side file first, then shifts the older numbers up and renames the side file to number
 * 0. Geaendert and SitzungAktuell together tell f_SicherungNoetig whether a copy is due.
 */
#include "model/sessions.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "common/messages.h"
#include "model/file_access.h"
#include "model/project_files.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace ofenix {

bool f_SicherungNoetig() {
    return Geaendert && !SitzungAktuell;
}

bool f_SitzungSichern() {
    // Files above 9 would never be deleted again.
    const int n = std::clamp<std::int32_t>(UserCfg.AnzahlLetzteSitzungen.Nr, 0, SitzungsDateienMax);
    const std::string neueste = f_NummerierteProjektDatei(0);
    const std::string neu = neueste + ".neu";

    if (neueste.empty() || !f_DateiSpeichern(neu, '*', false)) {
        const std::string kurz = rtl::ExtractFileName(neueste);
        CommonServices().MeldungNrVorbereiten(20050, MeldungFehler, kurz, kurz);
        return false;
    }

    // Runs downwards so that the target number is already free when a file moves into it. With n =
    // 3, files 9 to 2 are deleted and 1 becomes 2, which leaves room for 0 to become 1.
    for (int i = SitzungsDateienMax - 1; i >= 1; --i) {
        const std::string datei = f_NummerierteProjektDatei(i);
        if (i >= n - 1)
            f_DateiLoeschen(datei);
        else if (rtl::FileExists(datei))
            rtl::RenameFile(datei, f_NummerierteProjektDatei(i + 1));
    }
    if (n >= 2 && rtl::FileExists(neueste)) rtl::RenameFile(neueste, f_NummerierteProjektDatei(1));

    // Replaces a file 0 that is still there (kept count 0 or 1) in one step.
    if (std::rename(rtl::OsName(neu).c_str(), rtl::OsName(neueste).c_str()) != 0) {
        rtl::DeleteFile(neu);
        const std::string kurz = rtl::ExtractFileName(neueste);
        CommonServices().MeldungNrVorbereiten(20050, MeldungFehler, kurz, kurz);
        return false;
    }
    // Set only after the last rename; both failure returns skip it.
    SitzungAktuell = true;
    return true;
}

bool f_AktuelleKopieSpeichern() {
    return f_DateiSpeichern(f_NutzerDateiPfad(AktuelleKopieName), '+', true);
}

} // namespace ofenix
