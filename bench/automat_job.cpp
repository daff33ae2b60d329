// Ofenix as a calculation service: how many jobs per second the automatic modes answer.
// Jobs are those of the automat tests: setting values in the project at hand (as the sizing
// program's jobs do: the chimney's diameter and height), or loading a saved project first
// (as web orders do); on one 24 kW gas boiler on a 9 m chimney, or two such boilers on one
// level. Three ways of sending them:
//  - the file automat (/A3) with 200 jobs dropped into the user folder at once;
//  - the file automat with a client that sends one job, waits for its answer, sends the
//    next (its round trip);
//  - the web automat (/A9) with 200 jobs in the transit folder, driven by the graphic
//    window's timer and the message loop as in the program;
//  - the file automat with good and malformed jobs mixed (garbage text, random bytes, a
//    2 MB line, a missing project, a name outside the user's folders), each malformed one
//    answered with its own error.
// Wall time (the client waits for it) and the automat's CPU time; writing the jobs is the
// client's work and is not counted.
//
//     bench_automat_job [program folder]
#include "bench/bench_util.h"
#include "bench/ofenix_start.h"

#include "app/app_services.h"
#include "app/automat_modes.h"
#include "app/command_line.h"
#include "app/shell/start_up.h"
#include "common/common_services.h"
#include "common/folders.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "model/new_project.h"
#include "model/project_files.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/graphic_services.h"
#include "platform/rtl/files.h"
#include "platform/rtl/stringlist.h"
#include "platform/vcl/application.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

using namespace ofenix;

namespace {

constexpr int Anzahl = 200;

std::string Werte(int kessel) {
    return kessel == 1 ? "[Abgasanlage]\r\nSBAU=1\r\nSCHALE=1\r\nQX=130\r\nQY=130\r\nSGEO=1\r\nH=9000\r\nL=9000\r\n"
                       : "[Abgasanlage]\r\nSBAU=1\r\nSCHALE=1\r\nQX=180\r\nQY=180\r\nSGEO=1\r\nH=9000\r\nL=9000\r\n";
}

std::string Laden(const std::string& projekt) {
    return "[Projekt]\r\nLOAD=" + projekt + "\r\n";
}

// As a client puts a job down: written beside, then renamed into place whole.
bool Ablegen(const std::string& pfad, const std::string& text) {
    const std::string neben = pfad + ".neu";
    return rtl::WriteFileBytes(neben, text) && std::rename(neben.c_str(), pfad.c_str()) == 0;
}

std::string Ergebnis(const std::string& datei, const std::string& schluessel) {
    rtl::TStringList l;
    std::string bytes;
    rtl::ReadFileBytes(datei, bytes);
    l.SetText(bytes);
    return l.Values(schluessel);
}

// An answer with a calculated result: its conditions met (1) or not (-1).
bool Berechnet(const std::string& datei) {
    const std::string erg = Ergebnis(datei, "ERG");
    return erg == "1" || erg == "-1";
}

std::string Nummer(int i) {
    char b[8];
    std::snprintf(b, sizeof b, "%03d", i);
    return b;
}

void Zeile(const char* was, double wand, double cpu, double system, int beantwortet) {
    std::printf("  %-38s %8.1f jobs/s %8.2f ms CPU per job (%.2f in the system) %5d calculated (ERG 1 or -1)\n",
                was, Anzahl * 1e3 / wand, cpu / Anzahl, system / Anzahl, beantwortet);
}

// 200 jobs dropped at once, then the one that ends the automat; the automat's loop works
// them as in mode 3.
void Stapel(const char* was, const std::string& job, const std::string& projekt) {
    const std::string user = f_BenutzerDateiPfad("");
    f_DateiLaden(projekt, '&', false);
    for (int i = 0; i < Anzahl; ++i)
        Ablegen(user + "/ofe_autoimp_" + Nummer(i) + ".txt", job);
    Ablegen(user + "/ofe_autoimp_z.txt", "[Programm]\r\nAUTO=0\r\n");
    AutomatModus = 3;
    const double c0 = bench::CpuMs(), s0 = bench::SystemMs(), w0 = bench::WallMs();
    P_AutomatSchleife();
    const double cpu = bench::CpuMs() - c0, system = bench::SystemMs() - s0, wand = bench::WallMs() - w0;
    int ok = 0;
    for (int i = 0; i < Anzahl; ++i) {
        const std::string e = user + "/ofe_autoexp_" + Nummer(i) + ".txt";
        ok += Berechnet(e);
        rtl::DeleteFile(e);
    }
    rtl::DeleteFile(user + "/ofe_autoexp_z.txt");
    Zeile(was, wand, cpu, system, ok);
}

// An answer that names the job's own error.
bool Fehler(const std::string& datei) {
    return !Ergebnis(datei, "ERROR").empty();
}

// 200 jobs dropped at once, good ones and every kind of malformed one in turn.
void Gemischt(const std::string& projekt) {
    const std::string user = f_BenutzerDateiPfad("");
    f_DateiLaden(projekt, '&', false);
    std::string zufall(4096, '\0');
    std::uint32_t x = 4711;
    for (char& c : zufall) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    const std::string jobs[] = {
        Laden(projekt) + Werte(1),
        "Guten Tag,\r\nbitte rechnen Sie den Kamin.\r\n",
        Werte(1),
        zufall,
        Laden(projekt) + "BEARB=" + std::string(2 << 20, 'x') + "\r\n",
        Laden(projekt) + Werte(1),
        Laden(f_DatenDateiPfad("fehlt.ofp")),
        Laden(projekt) + "SAVE=/tmp/../etc/kessel.ofp\r\n",
    };
    constexpr int Arten = sizeof jobs / sizeof jobs[0];
    for (int i = 0; i < Anzahl; ++i)
        Ablegen(user + "/ofe_autoimp_" + Nummer(i) + ".txt", jobs[i % Arten]);
    Ablegen(user + "/ofe_autoimp_z.txt", "[Programm]\r\nAUTO=0\r\n");
    AutomatModus = 3;
    const double c0 = bench::CpuMs(), s0 = bench::SystemMs(), w0 = bench::WallMs();
    P_AutomatSchleife();
    const double cpu = bench::CpuMs() - c0, system = bench::SystemMs() - s0, wand = bench::WallMs() - w0;
    int ok = 0, fehler = 0;
    for (int i = 0; i < Anzahl; ++i) {
        const std::string e = user + "/ofe_autoexp_" + Nummer(i) + ".txt";
        ok += Berechnet(e);
        fehler += Fehler(e);
        rtl::DeleteFile(e);
    }
    rtl::DeleteFile(user + "/ofe_autoexp_z.txt");
    Zeile("3 good jobs in 8, 5 malformed", wand, cpu, system, ok);
    std::printf("  %-38s %8d answered with their error (ERROR)\n", "", fehler);
}

// A client that sends one job at a time and waits for each answer.
void Einzeln(const char* was, const std::string& job, const std::string& projekt) {
    const std::string user = f_BenutzerDateiPfad("");
    f_DateiLaden(projekt, '&', false);
    const std::string auftrag = user + "/ofe_autoimp_c.txt", ergebnis = user + "/ofe_autoexp_c.txt";
    std::vector<double> runden;
    std::atomic<int> ok{0};
    std::thread client([&] {
        for (int i = 0; i <= Anzahl; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            Ablegen(auftrag, i < Anzahl ? job : "[Programm]\r\nAUTO=0\r\n");
            // The answer lies there once it is complete: the automat renames it into place.
            while (!rtl::FileExists(ergebnis))
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            runden.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            ok += Berechnet(ergebnis);
            rtl::DeleteFile(ergebnis);
        }
    });
    AutomatModus = 3;
    const double c0 = bench::CpuMs(), s0 = bench::SystemMs(), w0 = bench::WallMs();
    P_AutomatSchleife();
    const double cpu = bench::CpuMs() - c0, system = bench::SystemMs() - s0, wand = bench::WallMs() - w0;
    client.join();
    runden.pop_back();
    std::sort(runden.begin(), runden.end());
    Zeile(was, wand, cpu, system, ok.load());
    std::printf("  %-38s %8.2f ms median, %.2f ms slowest tenth\n", "  client's round trip", runden[runden.size() / 2],
                runden[runden.size() * 9 / 10]);
}

// 200 web orders in the transit folder, each loading the template by its plain name; the
// program's message loop with the graphic window's timer works them.
void Web(const char* was, const std::string& ordner, const std::string& job) {
    const std::string transit = ordner + "/Transit";
    for (int i = 0; i < Anzahl; ++i)
        Ablegen(transit + "/ofe_impB_" + Nummer(i) + ".txt", job);
    Ablegen(transit + "/ofe_impB_z.txt", "[Programm]\r\nWEBAUTO=0\r\n");
    AutomatModus = 9;
    WebAutomatKennung = "B";
    bool fertig = false;
    GrafikDienste().HauptfensterSchliessen = [&] { fertig = true; };
    CommonServices().NachrichtenVerarbeiten = [] { vcl::Application->ProcessMessages(); };
    const double c0 = bench::CpuMs(), s0 = bench::SystemMs(), w0 = bench::WallMs();
    auto* graf = new TGrafForm(vcl::Application);
    while (!fertig)
        vcl::Application->HandleMessage();
    const double cpu = bench::CpuMs() - c0, system = bench::SystemMs() - s0, wand = bench::WallMs() - w0;
    delete graf;
    int ok = 0;
    for (int i = 0; i < Anzahl; ++i)
        ok += Berechnet(transit + "/ofe_expB_" + Nummer(i) + ".txt");
    Zeile(was, wand, cpu, system, ok);
}

} // namespace

int main(int argc, char** argv) {
    const bench::TOfenixStart start(argc, argv);
    if (!start.Ok) return 1;
    P_AppDiensteInstallieren();
    P_GrafikFensterDiensteInstallieren();
    Interaktiv = false;
    InteraktiverModus = false;

    std::string projekt[3];
    for (int kessel : {1, 2}) {
        calctest::P_Kesselanlage(kessel);
        // Jobs name projects of the user's data folder only.
        projekt[kessel] = f_DatenDateiPfad("kessel" + std::to_string(kessel) + ".ofp");
        if (!f_DateiSpeichern(projekt[kessel], DateiArtProjektSpeichern, false)) return 1;
    }
    std::printf("file automat (/A3), %d jobs dropped at once:\n", Anzahl);
    Stapel("setting values, one boiler", Werte(1), projekt[1]);
    Stapel("loading the project, one boiler", Laden(projekt[1]) + Werte(1), projekt[1]);
    Stapel("setting values, two boilers", Werte(2), projekt[2]);
    Stapel("loading the project, two boilers", Laden(projekt[2]) + Werte(2), projekt[2]);
    std::printf("file automat (/A3), a client sending one job at a time:\n");
    Einzeln("setting values, one boiler", Werte(1), projekt[1]);
    Einzeln("loading the project, one boiler", Laden(projekt[1]) + Werte(1), projekt[1]);

    // The web automat's folders; the order system names templates by their plain names.
    rtl::ForceDirectories(start.Ordner + "/Transit");
    rtl::ForceDirectories(start.Ordner + "/Halde");
    rtl::ForceDirectories(start.Ordner + "/Vorlagen");
    f_IniSchreiben(IniAbschnitt, "WebAutomatTransit", start.Ordner + "/Transit");
    f_IniSchreiben(IniAbschnitt, "WebAutomatHalde", start.Ordner + "/Halde");
    f_IniSchreiben(IniAbschnitt, "WebAutomatVorlagen", start.Ordner + "/Vorlagen");
    rtl::CopyFile(projekt[1], start.Ordner + "/Vorlagen/kessel1.ofp", false);
    std::printf("web automat (/A9), %d orders in the transit folder:\n", Anzahl);
    Web("loading a template, one boiler", start.Ordner, Laden("kessel1.ofp") + Werte(1));

    std::printf("file automat (/A3), %d good and malformed jobs mixed:\n", Anzahl);
    Gemischt(projekt[1]);
    return 0;
}
