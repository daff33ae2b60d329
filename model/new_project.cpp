#include "model/new_project.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "model/edition_defaults.h"
#include "model/file_access.h"
#include "model/project_defaults.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/datetime.h"

#include <string_view>

namespace ofenix {

namespace {

void EditionsVorlageLaden() {
    // A template fills only the fields it stores: the others must not keep the data of the
    // project open before.
    P_ProjektLeeren();
    if (!f_DateiLaden(f_ProgrammPfad(f_StartProjektDatei()), '-', false)) P_ProjektVorgaben();
}

} // namespace

std::string f_StartProjektDatei() {
    return f_IstKundenversion90() ? "ofe_INI_NKG.ofp" : std::string(StartVorlageName);
}

void P_NeuesProjekt() {
    if (f_MapDateiVorhanden()) {
        P_ProjektVorgaben();
        f_DateiSpeichern(f_ProgrammPfad(StartVorlageName), ',', false);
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
