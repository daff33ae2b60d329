// Cost of a new project's defaults with the real selection lists (every selection default
// looks its text up), of loading the lists, of one text lookup, and of a new project and
// the reset before an opened project, from the start template and without one.
//
//     bench_project_defaults [selection list file]
//
// Without an argument the lists of the build's program folder are used. The component
// models the defaults call are replaced by stand-ins that do nothing, so the figures are
// those of the defaults and the lists alone.
#include "bench/bench_util.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "common/settings.h"
#include "model/defaults_services.h"
#include "model/model_services.h"
#include "model/new_project.h"
#include "model/project_defaults.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "platform/rtl/files.h"
#include "platform/win/machine.h"
#include "ui/data/selection_lists.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ofenix;

int main(int argc, char** argv) {
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe");
    const std::string listen =
        argc > 1 ? argv[1] : (exe.parent_path().parent_path() / "suite" / "ofe_AWL.TX$").string();
    if (!rtl::FileExists(listen)) {
        std::fprintf(stderr, "no selection list file %s\n", listen.c_str());
        return 1;
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "mivo-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    setenv("MIVO_ROOT", tmpl.c_str(), 1);
    win::SetProgramFolder(tmpl);
    P_SetzeProgrammOrdner();
    // The shared ini file that the folder settings of a new project's user template need.
    if (!f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, MivoSchluessel, "MivoIni", tmpl + "/MIVO.INI"))
        return 1;

    TVorgabenDienste& d = VorgabenDienste();
    d.StandardUmgebungsTempSetzen = [](int) {};
    d.UmgebungsTempFall = [] { return 1; };
    d.WerzAbgasWerteSperren = [](int) {};
    d.LuftfuehrungAnwenden = [] {};
    d.TBQStandardwerte = [] {};
    d.StroemungsAnteil = [](int, double, double) { return 0.0; };
    d.VerhaeltnisGerundet = [](double, double) { return 0.0; };
    d.O2AusCO2 = [](int, double) { return 0.0; };
    d.VolumenstromAusMassenstrom = [](int, double, double, double) { return 0.0; };
    d.WerzKennlinienSetzen = [](int, int, bool) {};

    for (int sprache : {1, 2}) {
        CommonServices().SprachNummer = [sprache] { return sprache; };
        const std::string sp = sprache == 1 ? " (DEU)" : " (ENG)";
        bench::Report(("f_KatalogLaden" + sp).c_str(),
                      bench::NsPerCall(50, [&](long) { f_KatalogLaden(listen); }) / 1e6, "ms");
    }
    bench::Report("catalogue lines", Katalog.Count(), "");
    P_AuswahlListenInstallieren();

    const TAuswahl kategorie{'A', 0, 36001, ""};
    bench::Report(
        "f_AuswahlText, hit in list 8014",
        bench::NsPerCall(100000, [&](long) { bench::Keep(f_AuswahlText(kategorie, {8014})); }) / 1e3, "us");
    const TAuswahl fehlt{'A', 0, 99999, ""};
    bench::Report("f_AuswahlText, nearest lower in 6010",
                  bench::NsPerCall(100000, [&](long) { bench::Keep(f_AuswahlText(fehlt, {6010})); }) / 1e3,
                  "us");

    bench::Report("P_ProjektVorgaben, real lists",
                  bench::NsPerCall(20, [](long) { P_ProjektVorgaben(); }) / 1e6, "ms");

    // The start template as developer mode writes it; it is read again before every project
    // that is opened and for every new project.
    P_ProjektVorgaben();
    if (!f_DateiSpeichern(f_ProgrammPfad("ofe_INI.ofp"), ',', false)) return 1;
    bench::Report("start template size",
                  static_cast<double>(rtl::FileSize(f_ProgrammPfad("ofe_INI.ofp"))) / 1e6, "MB");
    bench::Report("P_StartVorlageLaden, from the template",
                  bench::NsPerCall(20, [](long) { P_StartVorlageLaden(); }) / 1e6, "ms");
    bench::Report("P_NeuesProjekt, edition template only",
                  bench::NsPerCall(20, [](long) { P_NeuesProjekt(); }) / 1e6, "ms");
    rtl::DeleteFile(f_ProgrammPfad("ofe_INI.ofp"));
    bench::Report("P_StartVorlageLaden, no template",
                  bench::NsPerCall(20, [](long) { P_StartVorlageLaden(); }) / 1e6, "ms");

    P_ModelServicesStandard();
    bench::Report("P_ProjektVorgaben, no list lookups",
                  bench::NsPerCall(20, [](long) { P_ProjektVorgaben(); }) / 1e6, "ms");
    bench::Report("P_ProjektLeeren", bench::NsPerCall(20, [](long) { P_ProjektLeeren(); }) / 1e6, "ms");

    std::filesystem::remove_all(tmpl);
    return 0;
}
