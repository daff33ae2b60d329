// starttemplate <program folder> <program version>
//
// Writes "ofe_INI.ofp", the start template of a new project, into the program folder as the
// program's developer mode does: a new project from the built-in defaults, with the common
// settings in force, the selection lists and texts of the program folder (German) and the
// real component models, saved as a template of the program folder. The version goes into
// the identification line, which a template read later is judged by.
#include "common/folders.h"
#include "common/program_state.h"
#include "common/text_table.h"
#include "components/installed_services.h"
#include "model/common_data.h"
#include "model/project_defaults.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "platform/rtl/files.h"
#include "platform/win/machine.h"
#include "ui/data/selection_lists.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace ofenix;

int Fehler(const std::string& text) {
    std::fprintf(stderr, "starttemplate: %s\n", text.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: starttemplate <program folder> <program version>\n");
        return 2;
    }
    win::SetProgramFolder(rtl::NameFromOs(argv[1]));
    P_SetzeProgrammOrdner();
    ProgrammVersionText = argv[2];

    // Without the texts and lists the template would hold placeholders instead of names.
    if (!f_TextTabelleLaden()) return Fehler("the text table of " + std::string(argv[1]) + " cannot be read");
    if (!f_KatalogLaden())
        return Fehler("the selection lists of " + std::string(argv[1]) + " cannot be read");
    P_AuswahlListenInstallieren();
    P_VorgabenModelleInstallieren();
    P_CommonDataVorgaben();

    P_ProjektVorgaben();
    const std::string vorlage = f_ProgrammPfad("ofe_INI.ofp");
    if (!f_DateiSpeichern(vorlage, ',', false)) return Fehler(rtl::OsName(vorlage) + " cannot be written");

    // The template must read back as the program will read it.
    const auto gelesen = std::make_unique<TEDaten>();
    *EDaten = *gelesen;
    if (!f_DateiLaden(vorlage, '-', false)) return Fehler(rtl::OsName(vorlage) + " does not read back");
    std::printf("starttemplate: %s written\n", rtl::OsName(vorlage).c_str());
    return 0;
}
