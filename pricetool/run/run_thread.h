// Running another program and waiting for it while the window layer keeps handling its
// messages: a small thread blocks on the started process and wakes the waiting
// user-interface thread when it ends. Tarifo and Montano both use it; each program
// installs its window layer's message handling and its failure message at start-up.
#pragma once

#include "platform/win/process.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tarifo {

struct TWarteDienste {
    // Handles the messages that are waiting, without sleeping. Default: nothing.
    std::function<void()> NachrichtenBearbeiten;
    // True once the application is asked to end. Default: false.
    std::function<bool()> AnwendungEndet;
    // Shows that the program could not be started. Default: nothing.
    std::function<void()> NichtGestartet;
    // Around the wait for a started program: the program's windows take no input then, so
    // no command runs a second time meanwhile. Default: nothing.
    std::function<void()> WarteBeginn;
    std::function<void()> WarteEnde;
    // True once the user gives up waiting; the program then runs on. Default: false.
    std::function<bool()> WartenAufgeben;
};

TWarteDienste& WarteDienste();
// Puts the defaults back (between tests).
void WarteDiensteZuruecksetzen();

// Waits on a started process in a thread of its own. Created suspended; freeing it waits
// until the thread has left Execute.
class TRunThread {
  public:
    // At zeitGrenze the thread ends although the program runs on; without one it waits
    // as long as the program runs.
    TRunThread(win::TProcess& prozess, std::optional<std::chrono::milliseconds> zeitGrenze);
    ~TRunThread();
    TRunThread(const TRunThread&) = delete;
    TRunThread& operator=(const TRunThread&) = delete;

    void Resume();
    // Ends the wait although the program runs on; freeing the thread then returns soon.
    void Aufgeben();
    bool Fertig() const { return fertig_.load(std::memory_order_acquire); }
    // Sleeps until Fertig or until the time is up; true when Fertig.
    bool WarteAufFertig(std::chrono::milliseconds hoechstens);

  private:
    void Execute();

    win::TProcess& ProzessHandle;
    std::optional<std::chrono::milliseconds> zeitGrenze_;
    std::atomic<bool> fertig_{false};
    std::atomic<bool> aufgegeben_{false};
    std::mutex mutex_;
    std::condition_variable wecker_;
    std::thread thread_;
};

struct TWarteErgebnis {
    bool Gestartet = false;
    bool Beendet = false;
    // The user gave up waiting; the program runs on.
    bool Aufgegeben = false;
    // Of an ended program; callers do not rely on it.
    int ExitCode = -1;
};

// Starts the program and returns when it has ended, the time limit is up, the user gave
// up waiting or the application is ending; meanwhile the messages are handled. A program
// that cannot be started is reported through NichtGestartet, and nothing is waited for.
// While the application ends, the return still waits for the program (or the time limit).
TWarteErgebnis ProgrammStartenUndWarten(const win::TStartInfo& start,
                                        std::optional<std::chrono::milliseconds> zeitGrenze = std::nullopt);
// The same for a command line (program and arguments in one text, split by the Windows
// rules, never handed to a shell), started in the current folder.
TWarteErgebnis ProgrammStartenUndWarten(const std::string& kommandozeile,
                                        int fensterZustand = win::SW_SHOWMAXIMIZED,
                                        std::optional<std::chrono::milliseconds> zeitGrenze = std::nullopt);

} // namespace tarifo
