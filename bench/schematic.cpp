// What a redraw of the schematic costs, which runs after every page display: the layout, the
// placement and the painting of each element picture, and the window painted with its
// see-through pictures, for the projects of one and of two gas boilers entered as a user
// enters them into a new project of the build's program folder.
//
//     bench_schematic [program folder]
#include "bench/bench_util.h"

#include "common/folders.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/schematic.h"
#include "platform/vcl/application.h"
#include "platform/vcl/testing.h"
#include "platform/win/machine.h"
#include "tests/calc/boiler_project.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ofenix;

namespace {

void Messen(const char* name, int feuer, TGrafForm& f) {
    calctest::P_Kesselanlage(feuer);
    P_GrafikNeuZeichnen();
    std::printf("%s:\n", name);
    bench::Report("  redraw", bench::NsPerCall(200, [](long) { P_GrafikNeuZeichnen(); }) / 1e6, "ms");
    vcl::TBitmap bild;
    bench::Report("  paint the window unchanged",
                  bench::NsPerCall(50, [&](long) { vcl::testing::GrabBitmap(&f, bild); }) / 1e6, "ms");
    bench::Report("  redraw and paint the window",
                  bench::NsPerCall(50,
                                   [&](long) {
                                       P_GrafikNeuZeichnen();
                                       vcl::testing::GrabBitmap(&f, bild);
                                   }) /
                      1e6,
                  "ms");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe");
    const std::string daten = argc > 1 ? argv[1] : (exe.parent_path().parent_path() / "suite").string();
    std::string tmpl = (std::filesystem::temp_directory_path() / "mivo-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    setenv("MIVO_ROOT", tmpl.c_str(), 1);
    win::SetProgramFolder(tmpl);
    P_SetzeProgrammOrdner();
    int ergebnis = 0;
    if (!f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, MivoSchluessel, "MivoIni", tmpl + "/MIVO.INI") ||
        !calctest::P_ProgrammDatenKopieren(daten, tmpl) || !calctest::P_ProgrammStarten() ||
        !P_BitmapArchivLaden(daten)) {
        std::fprintf(stderr, "the data files of %s cannot be read\n", daten.c_str());
        ergebnis = 1;
    } else {
        P_DesignSetzen();
        InteraktiverModus = true;
        auto* f = new TGrafForm(vcl::Application);
        f->SetBounds(0, 0, 600, 600);
        f->Show();
        Messen("one boiler", 1, *f);
        Messen("two boilers on one level", 2, *f);
        delete f;
        P_BitmapListeEntfernen();
    }
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    return ergebnis;
}
