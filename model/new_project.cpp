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
// stands for the file only while the file is readable and unchanged. The copy is made at
// the second reading: a session that opens no other project never needs it.
struct TGeleseneVorlage {
    std::string Name;
    rtl::FileStamp Stand;
    bool EinmalGelesen = false;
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
    GeleseneVorlage().EinmalGelesen = false;
}

void EditionsVorlageLaden() {
    const std::string name = f_ProgrammPfad(f_StartProjektDatei());
    TGeleseneVorlage& v = GeleseneVorlage();
    rtl::FileStamp stand;
    const bool lesbar = rtl::ReadableFileStamp(name, stand);
    const bool dieselbe = lesbar && v.Name == name && v.Stand == stand;
    if (dieselbe && v.Daten) {
        *EDaten = *v.Daten;
        P_VorlageMigrieren(v.Format, v.Version);
        return;
    }
    const bool wieder = dieselbe && v.EinmalGelesen;
    VorlageVergessen();
    std::string datei;
    const bool eingelesen = f_DateiEinlesen(name, datei, false);
    // A template fills only the fields it stores: the others must not keep the data of the
    // project open before. One that stores every field needs no clearing first.
    const bool vollstaendig = eingelesen && f_VorlageVollstaendig(datei);
    if (!vollstaendig) P_ProjektLeeren();
    if (eingelesen && f_VorlageDatenLesen(name, false, datei)) {
        if (lesbar) {
            // Stamped before reading: a change since then makes the next reset read again.
            v.Name = name;
            v.Stand = stand;
            v.EinmalGelesen = true;
            if (wieder) v.Daten = std::make_unique<TEDaten>(*EDaten);
            v.Format = f_KennungFormat(datei);
            v.Version = f_KennungVersion(datei);
        }
        P_VorlageMigrieren(f_KennungFormat(datei), f_KennungVersion(datei));
        return;
    }
    // A damaged template left the record as it was.
    if (vollstaendig) P_ProjektLeeren();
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
    // The results and the finished cross-section search belonged to the project replaced:
    // F7 would offer its candidates, and choosing one would write its sizes into this one.
    ++ProjektWechsel;
    ShellServices().AlleErgebnisseVerwerfen();
}

void P_StartVorlageLaden() {
    EditionsVorlageLaden();
}

} // namespace ofenix
