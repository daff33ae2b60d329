// Ofenix's machine for the fuzz targets: the program folder, the shared ini file named by
// the registry, the headless services, and the zero state of the records before each input.
#pragma once

#include "common/common_services.h"
#include "common/folders.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "fuzz/fuzz_support.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/machine.h"
#include "platform/win/registry.h"
#include "tests/model/project_file_fixture.h"

namespace fuzz {

inline void OfenixMachine() {
    static const bool ready = [] {
        using namespace ofenix;
        const std::string prog = Root() + "/prog";
        rtl::ForceDirectories(prog);
        P_CommonServicesStandard();
        InteraktiverModus = ProgrammOrdnerBeschreibbar = TexteNummerieren = MeldungenAktiv = ProgrammKonfigFlag =
            false;
        win::SetProgramFolder(prog);
        P_SetzeProgrammOrdner();
        f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, MivoSchluessel, "MivoIni", Root() + "/MIVO.INI");
        ProgrammVersionText = "2.5.1";
        // Texts name their entry; messages are prepared and dropped.
        CommonServices().TextEinzahl = [](int i) { return "T" + std::to_string(i); };
        CommonServices().MeldungNrVorbereiten = [](int, int, const std::string&, const std::string&) {};
        return true;
    }();
    (void)ready;
    modeltest::P_GlobaleDatenLeeren();
    modeltest::P_DateiZustandLeeren();
}

} // namespace fuzz
