#include "model/new_project.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "model/edition_defaults.h"
#include "model/file_access.h"
#include "model/file_identification.h"
#include "model/project_defaults.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"

#include <memory>
#include <string>
#include <string_view>

namespace ofenix {

namespace {

// The edition's template as last read, before its migrations: every project opened resets
// to it, and copying the record costs less than reading and decoding the file again. It
// stands for the file only while the file is readable and unchanged.
struct TGeleseneVorlage {
    std::string Name;
    rtl::FileStamp Stand;
    std::unique_ptr<TEDaten> Daten;
    char Format = 0;
    std::string Version;
};

TGeleseneVorlage& GeleseneVorlage() {
    static TGeleseneVorlage v;
    return v;
}

void VorlageVergessen() {
    GeleseneVorlage().Daten.reset();
}

void EditionsVorlageLaden() {
    const std::string name = f_ProgrammPfad(f_StartProjektDatei());
    TGeleseneVorlage& v = GeleseneVorlage();
    rtl::FileStamp stand;
    const bool lesbar = rtl::ReadableFileStamp(name, stand);
    if (lesbar && v.Daten && v.Name == name && v.Stand == stand) {
        *EDaten = *v.Daten;
        P_VorlageMigrieren(v.Format, v.Version);
        return;
    }
    VorlageVergessen();
    // A template fills only the fields it stores: the others must not keep the data of the
    // project open before.
    P_ProjektLeeren();
    std::string datei;
    if (f_DateiEinlesen(name, datei, false) && f_VorlageDatenLesen(name, false, datei)) {
        if (lesbar) {
            // Stamped before reading: a change since then makes the next reset read again.
            v.Name = name;
            v.Stand = stand;
            v.Daten = std::make_unique<TEDaten>(*EDaten);
            v.Format = f_KennungFormat(datei);
            v.Version = f_KennungVersion(datei);
        }
        P_VorlageMigrieren(f_KennungFormat(datei), f_KennungVersion(datei));
        return;
    }
    P_ProjektVorgaben();
}

} // namespace

std::string f_StartProjektDatei() {
    return f_IstKundenversion90() ? "ofe_INI_NKG.ofp" : std::string(StartVorlageName);
}

void P_NeuesProjekt() {
    if (f_MapDateiVorhanden()) {
        P_ProjektVorgaben();
        f_DateiSpeichern(f_ProgrammPfad(StartVorlageName), ',', false);
        VorlageVergessen();
    }
    EditionsVorlageLaden();
    // Without a template of the user's own the project stays as it is.
    f_DateiLaden(f_NutzerDateiPfad(StartVorlageName), '-', false);
    if (CommonServices().IstVaroVersion())
        P_VaroVersionVorgaben();
    else if (f_IstSonderversion())
        P_SonderversionVorgaben();
    ProjektBez.Text = CommonServices().TextEinzahl(1429);
    ProjektDatei.Text.clear();
    ProjektDateiPfad.clear();
    EDaten->AdrE.Tagesdatum.Text = rtl::DateToStr(rtl::Date());
}

void P_StartVorlageLaden() {
    EditionsVorlageLaden();
}

} // namespace ofenix
