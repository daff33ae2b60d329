#include "pricetool/run/run_thread.h"

#include <algorithm>
#include <vector>

namespace tarifo {

namespace {

TWarteDienste Vorgaben() {
    TWarteDienste d;
    d.NachrichtenBearbeiten = [] {};
    d.AnwendungEndet = [] { return false; };
    d.NichtGestartet = [] {};
    d.WarteBeginn = [] {};
    d.WarteEnde = [] {};
    d.WartenAufgeben = [] { return false; };
    return d;
}

// How long the user-interface thread sleeps between two looks at its messages.
constexpr std::chrono::milliseconds kNachrichtenTakt{20};
// How often the waiting thread looks whether it was given up.
constexpr std::chrono::milliseconds kAufgebenTakt{100};

} // namespace

TWarteDienste& WarteDienste() {
    static TWarteDienste dienste = Vorgaben();
    return dienste;
}

void WarteDiensteZuruecksetzen() {
    WarteDienste() = Vorgaben();
}

TRunThread::TRunThread(win::TProcess& prozess, std::optional<std::chrono::milliseconds> zeitGrenze)
    : ProzessHandle(prozess), zeitGrenze_(zeitGrenze) {}

TRunThread::~TRunThread() {
    if (thread_.joinable()) thread_.join();
}

void TRunThread::Resume() {
    if (!thread_.joinable()) thread_ = std::thread([this] { Execute(); });
}

void TRunThread::Aufgeben() {
    aufgegeben_.store(true, std::memory_order_release);
}

void TRunThread::Execute() {
    // In slices, so that giving up ends the thread without the program's end.
    const auto ende =
        zeitGrenze_ ? std::optional(std::chrono::steady_clock::now() + *zeitGrenze_) : std::nullopt;
    for (;;) {
        auto scheibe = kAufgebenTakt;
        if (ende) {
            const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
                *ende - std::chrono::steady_clock::now());
            if (rest <= std::chrono::milliseconds(0)) break;
            scheibe = std::min(scheibe, rest);
        }
        if (ProzessHandle.Wait(scheibe) != win::TProcess::WaitResult::TimedOut) break;
        if (aufgegeben_.load(std::memory_order_acquire)) break;
    }
    {
        // Set under the lock, so a waiter between its test and its sleep cannot miss it.
        std::lock_guard<std::mutex> lock(mutex_);
        fertig_.store(true, std::memory_order_release);
    }
    wecker_.notify_all();
}

bool TRunThread::WarteAufFertig(std::chrono::milliseconds hoechstens) {
    std::unique_lock<std::mutex> lock(mutex_);
    return wecker_.wait_for(lock, hoechstens, [this] { return Fertig(); });
}

TWarteErgebnis ProgrammStartenUndWarten(const win::TStartInfo& start,
                                        std::optional<std::chrono::milliseconds> zeitGrenze) {
    TWarteErgebnis ergebnis;
    win::TProcess prozess;
    if (!start.Program.empty()) prozess.Start(start);
    if (!prozess.Started()) {
        WarteDienste().NichtGestartet();
        return ergebnis;
    }
    ergebnis.Gestartet = true;
    WarteDienste().WarteBeginn();
    {
        TRunThread thread(prozess, zeitGrenze);
        thread.Resume();
        while (!thread.Fertig() && !WarteDienste().AnwendungEndet()) {
            WarteDienste().NachrichtenBearbeiten();
            if (WarteDienste().WartenAufgeben()) {
                ergebnis.Aufgegeben = true;
                thread.Aufgeben();
                break;
            }
            thread.WarteAufFertig(kNachrichtenTakt);
        }
        // Freeing the thread waits for it, and so for the program unless it was given up.
    }
    WarteDienste().WarteEnde();
    if (prozess.Running()) {
        prozess.Detach(); // the time is up or the wait was given up: the program runs on
    } else {
        ergebnis.Beendet = true;
        ergebnis.ExitCode = prozess.ExitCode();
    }
    return ergebnis;
}

TWarteErgebnis ProgrammStartenUndWarten(const std::string& kommandozeile, int fensterZustand,
                                        std::optional<std::chrono::milliseconds> zeitGrenze) {
    std::vector<std::string> teile = win::SplitCommandLine(kommandozeile);
    win::TStartInfo start;
    if (!teile.empty()) {
        start.Program = teile.front();
        teile.erase(teile.begin());
        start.Arguments = std::move(teile);
        start.ShowState = fensterZustand;
    }
    return ProgrammStartenUndWarten(start, zeitGrenze);
}

} // namespace tarifo
