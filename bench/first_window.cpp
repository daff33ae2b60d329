// Start-up of Ofenix and Tarifo as a user sees it: milliseconds from starting the program
// until its first window is mapped on the display ($DISPLAY, with or without a window
// manager), on a machine root where the suite is installed, and the processor time the
// program took until then (at its end, and as read the moment the window is seen), with its
// page faults. Beside them the yardstick of the same run: a
// bare Qt window (this program started again to show one empty window). Each program is
// started nine times, in rounds that start each of them once; the median and the fastest
// start are printed, and the median CPU time and page faults against the bare window's.
#include "bench/bench_util.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QWidget>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                                    nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// Whether a viewable window of the process lies below w (window managers reparent).
bool Mapped(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom, pid_t pid) {
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!tree) return false;
    const xcb_window_t* kids = xcb_query_tree_children(tree);
    const int n = xcb_query_tree_children_length(tree);
    bool found = false;
    for (int i = 0; i < n && !found; ++i) {
        auto* attr = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, kids[i]), nullptr);
        const bool viewable = attr && attr->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attr);
        if (!viewable) continue;
        auto* prop =
            xcb_get_property_reply(c, xcb_get_property(c, 0, kids[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (prop && xcb_get_property_value_length(prop) == 4 &&
            *static_cast<const std::uint32_t*>(xcb_get_property_value(prop)) == static_cast<std::uint32_t>(pid))
            found = true;
        std::free(prop);
        if (!found) found = Mapped(c, kids[i], pidAtom, pid);
    }
    std::free(tree);
    return found;
}

constexpr const char* BlossesFenster = "--bare-qt-window";

pid_t Start(const std::string& program, const char* argument) {
    // The child would write out what stdout still buffers a second time.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Ends the program; the processor time it took, in ms, and its page faults (each one costs
// the system time, much on a virtual machine; their count does not vary with the load).
double Stop(pid_t pid, long& seitenfehler) {
    kill(pid, SIGTERM);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    seitenfehler = ru.ru_minflt + ru.ru_majflt;
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

// The processor time the program's threads have taken so far, in ms, read the moment its
// window is seen: without what it does between that moment and its end, nor the end itself.
// A thread that has already ended is not counted.
double CpuBisher(pid_t pid) {
    double ns = 0;
    std::error_code ec;
    for (const auto& t : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream f(t.path() / "schedstat");
        double laufzeit = 0;
        if (f >> laufzeit) ns += laufzeit;
    }
    return ns / 1e6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], BlossesFenster) == 0) {
        QApplication app(argc, argv);
        QWidget fenster;
        fenster.resize(640, 480);
        fenster.show();
        return app.exec();
    }
    const std::filesystem::path suite =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "suite";
    if (!std::getenv("DISPLAY")) {
        std::printf("first window: no display ($DISPLAY) to start the programs on\n");
        return 0;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::printf("first window: display %s cannot be opened\n", std::getenv("DISPLAY"));
        return 0;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");

    // A machine of its own, with the suite installed as a first start does it.
    char dir[] = "/tmp/mivo-bench-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    setenv("MIVO_ROOT", dir, 1);
    const std::string setup = (suite / "montano").string() + " /S >/dev/null 2>&1";
    if (std::system(setup.c_str()) != 0) std::printf("first window: the installation reported errors\n");

    const std::string bloss = "bare Qt window";
    std::vector<std::string> programs = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                                                 : std::vector<std::string>{"ofenix", "tarifo"};
    programs.insert(programs.begin(), bloss);
    // One start of each program per round, rounds one after the other: a load that comes and
    // goes on the machine falls on the yardstick and the programs alike.
    constexpr int Runden = 9;
    std::vector<std::vector<double>> ms(programs.size()), cpu(programs.size()), fehler(programs.size());
    std::vector<std::vector<double>> cpuAnteil(programs.size()), gesehen(programs.size()),
        gesehenAnteil(programs.size());
    for (int run = 0; run < Runden; ++run) {
        double blossRunde = 0, blossGesehen = 0;
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const std::string& name = programs[p];
            const auto t0 = std::chrono::steady_clock::now();
            const pid_t pid = name == bloss ? Start("/proc/self/exe", BlossesFenster)
                                            : Start((suite / name).string(), nullptr);
            bool mapped = false;
            while (!mapped && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(30)) {
                mapped = Mapped(c, root, pidAtom, pid);
                if (!mapped) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            const auto t1 = std::chrono::steady_clock::now();
            const double bisher = mapped ? CpuBisher(pid) : 0;
            long seitenfehler = 0;
            const double zeit = Stop(pid, seitenfehler);
            if (!mapped) continue;
            ms[p].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            cpu[p].push_back(zeit);
            fehler[p].push_back(static_cast<double>(seitenfehler));
            gesehen[p].push_back(bisher);
            if (p == 0) {
                blossRunde = zeit;
                blossGesehen = bisher;
            } else {
                if (blossRunde > 0) cpuAnteil[p].push_back(zeit / blossRunde);
                if (blossGesehen > 0) gesehenAnteil[p].push_back(bisher / blossGesehen);
            }
        }
    }
    double blossCpu = 0, blossFehler = 1;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const std::string& name = programs[p];
        if (ms[p].empty()) {
            std::printf("%-40s no window within 30 s\n", name.c_str());
            continue;
        }
        bench::Report((name + ": first window, median").c_str(), Median(ms[p]), "ms");
        bench::Report((name + ": first window, fastest").c_str(), *std::min_element(ms[p].begin(), ms[p].end()), "ms");
        bench::Report((name + ": CPU until then, median").c_str(), Median(cpu[p]), "ms");
        bench::Report((name + ": page faults until then, median").c_str(), Median(fehler[p]), "");
        bench::Report((name + ": CPU when the window is seen, median").c_str(), Median(gesehen[p]), "ms");
        if (p == 0) {
            blossCpu = Median(cpu[p]);
            blossFehler = Median(fehler[p]);
        } else if (blossCpu > 0) {
            bench::Report((name + ": CPU / bare Qt window CPU").c_str(), Median(cpu[p]) / blossCpu, "x");
            // The same ratio taken start by start against the yardstick of its round, and its spread.
            if (!cpuAnteil[p].empty()) {
                std::vector<double> a = cpuAnteil[p];
                std::sort(a.begin(), a.end());
                bench::Report((name + ": CPU / round's bare window, median").c_str(), Median(a), "x");
                bench::Report((name + ": CPU / round's bare window, 1st quartile").c_str(), a[a.size() / 4], "x");
                bench::Report((name + ": CPU / round's bare window, 3rd quartile").c_str(),
                              a[(a.size() * 3) / 4], "x");
            }
            if (!gesehenAnteil[p].empty()) {
                std::vector<double> a = gesehenAnteil[p];
                std::sort(a.begin(), a.end());
                bench::Report((name + ": CPU when seen / round's bare window, median").c_str(), Median(a), "x");
                bench::Report((name + ": CPU when seen / round's bare, 1st quartile").c_str(), a[a.size() / 4], "x");
                bench::Report((name + ": CPU when seen / round's bare, 3rd quartile").c_str(), a[(a.size() * 3) / 4],
                              "x");
            }
            bench::Report((name + ": page faults / bare Qt window's").c_str(), Median(fehler[p]) / blossFehler, "x");
        }
    }
    xcb_disconnect(c);
    std::filesystem::remove_all(dir);
    return 0;
}
