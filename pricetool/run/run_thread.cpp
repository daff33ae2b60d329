#include "pricetool/run/run_thread.h"

#include <vector>

namespace tarifo {

namespace {

TWarteDienste Vorgaben() {
    TWarteDienste d;
    d.NachrichtenBearbeiten = [] {};
    d.AnwendungEndet = [] { return false; };
    d.NichtGestartet = [] {};
    return d;
}

// How long the user-interface thread sleeps between two looks at its messages.
constexpr std::chrono::milliseconds kNachrichtenTakt{20};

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

void TRunThread::Execute() {
    ProzessHandle.Wait(zeitGrenze_);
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

TWarteErgebnis ProgrammStartenUndWarten(const std::string& kommandozeile, int fensterZustand,
                                        std::optional<std::chrono::milliseconds> zeitGrenze) {
    TWarteErgebnis ergebnis;
    std::vector<std::string> teile = win::SplitCommandLine(kommandozeile);
    win::TProcess prozess;
    if (!teile.empty()) {
        const std::string programm = teile.front();
        teile.erase(teile.begin());
        prozess.Start(win::TStartInfo(programm, std::move(teile), {}, fensterZustand));
    }
    if (!prozess.Started()) {
        WarteDienste().NichtGestartet();
        return ergebnis;
    }
    ergebnis.Gestartet = true;
    {
        TRunThread thread(prozess, zeitGrenze);
        thread.Resume();
        while (!thread.Fertig() && !WarteDienste().AnwendungEndet()) {
            WarteDienste().NachrichtenBearbeiten();
            thread.WarteAufFertig(kNachrichtenTakt);
        }
        // Freeing the thread waits for it, and so for the program.
    }
    if (prozess.Running()) {
        prozess.Detach(); // the time limit is up: the program runs on
    } else {
        ergebnis.Beendet = true;
        ergebnis.ExitCode = prozess.ExitCode();
    }
    return ergebnis;
}

} // namespace tarifo
