// What one job of Ofenix's file automat costs: reading the job file, importing it, the
// whole calculation and writing the result file. Two kinds of job: one that loads a saved
// project (as web orders do), and one that only sets values in the project at hand (as
// varoauslegung's jobs do: the chimney's diameter and height). The projects are the ones of
// the calculation bench: one 24 kW gas boiler on a 9 m chimney and two such boilers on one
// level. Writing the job is the other program's work and is not timed.
//
//     bench_automat_job [program folder]
#include "bench/bench_util.h"
#include "bench/ofenix_start.h"

#include "app/app_services.h"
#include "app/automat_modes.h"
#include "app/command_line.h"
#include "common/folders.h"
#include "model/new_project.h"
#include "model/project_files.h"
#include "platform/rtl/files.h"
#include "platform/rtl/stringlist.h"

#include <chrono>
#include <cstdio>
#include <string>

using namespace ofenix;

namespace {

std::string Wert(const std::string& datei, const std::string& schluessel) {
    rtl::TStringList l;
    std::string bytes;
    rtl::ReadFileBytes(datei, bytes);
    l.SetText(bytes);
    return l.Values(schluessel);
}

bool Messen(const char* name, int kessel, const std::string& ordner) {
    calctest::P_Kesselanlage(kessel);
    const std::string projekt = ordner + "/kessel" + std::to_string(kessel) + ".ofp";
    if (!f_DateiSpeichern(projekt, DateiArtProjektSpeichern, false)) return false;
    const std::string user = f_BenutzerDateiPfad("");
    const std::string auftrag = user + "/ofe_autoimp.txt";
    const std::string ergebnis = user + "/ofe_autoexp.txt";
    const std::string laden = "[Projekt]\r\nLOAD=" + projekt + "\r\n";
    const std::string werte = kessel == 1 ? "[Abgasanlage]\r\nSBAU=1\r\nSCHALE=1\r\nQX=130\r\nQY=130\r\n"
                                            "SGEO=1\r\nH=9000\r\nL=9000\r\n"
                                          : "[Abgasanlage]\r\nSBAU=1\r\nSCHALE=1\r\nQX=180\r\nQY=180\r\n"
                                            "SGEO=1\r\nH=9000\r\nL=9000\r\n";
    std::printf("%s:\n", name);
    for (const auto& [was, text] :
         {std::pair{"  job loading the project", laden}, std::pair{"  job setting values", werte}}) {
        constexpr int Laeufe = 100;
        double ms = 0;
        int beantwortet = 0;
        for (int i = 0; i < Laeufe; ++i) {
            if (!rtl::WriteFileBytes(auftrag, text)) return false;
            const auto t0 = std::chrono::steady_clock::now();
            const bool ok = f_AutomatAuftragBearbeiten();
            ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (ok && Wert(ergebnis, "ERG") == "1") ++beantwortet;
        }
        bench::Report(was, ms / Laeufe, "ms");
        bench::Report("    jobs answered with ERG=1", beantwortet, "");
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bench::TOfenixStart start(argc, argv);
    if (!start.Ok) return 1;
    P_AppDiensteInstallieren();
    AutomatModus = 3;
    Interaktiv = false;
    AutomatLaeuft = true;
    const bool ok = Messen("one boiler (EN 13384-1)", 1, start.Ordner) &&
                    Messen("two boilers on one level (EN 13384-2)", 2, start.Ordner);
    AutomatLaeuft = false;
    if (!ok) std::fprintf(stderr, "a job could not be written\n");
    return ok ? 0 : 1;
}
