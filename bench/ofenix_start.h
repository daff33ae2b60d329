// The start of the Ofenix benches: a fresh machine root in a temporary folder with the
// build's program-folder data files, texts, selection lists and common settings loaded as
// the program loads them.
#pragma once

#include "common/folders.h"
#include "common/settings.h"
#include "model/calc_data.h"
#include "platform/win/machine.h"
#include "tests/calc/boiler_project.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

class TOfenixStart {
  public:
    // The data files come from the first argument, else from the build's program folder.
    TOfenixStart(int argc, char** argv) {
        const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe");
        const std::string daten = argc > 1 ? argv[1] : (exe.parent_path().parent_path() / "suite").string();
        std::string tmpl = (std::filesystem::temp_directory_path() / "mivo-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) return;
        Ordner = tmpl;
        setenv("MIVO_ROOT", tmpl.c_str(), 1);
        win::SetProgramFolder(tmpl);
        ofenix::P_SetzeProgrammOrdner();
        // The shared ini file that a new project's user template is looked up by.
        Ok = ofenix::f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, ofenix::MivoSchluessel, "MivoIni",
                                         tmpl + "/MIVO.INI") &&
             calctest::P_ProgrammDatenKopieren(daten, tmpl) && calctest::P_ProgrammStarten();
        if (!Ok) std::fprintf(stderr, "the data files of %s cannot be read\n", daten.c_str());
    }
    ~TOfenixStart() {
        ofenix::P_BDatenFreigeben();
        std::error_code ec;
        if (!Ordner.empty()) std::filesystem::remove_all(Ordner, ec);
    }
    TOfenixStart(const TOfenixStart&) = delete;
    TOfenixStart& operator=(const TOfenixStart&) = delete;

    std::string Ordner;
    bool Ok = false;
};

} // namespace bench
