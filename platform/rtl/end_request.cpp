#include "platform/rtl/end_request.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace rtl {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Written by the handler: lock-free, so reading and writing it is safe inside a signal.
std::atomic<int> g_request{0};
static_assert(std::atomic<int>::is_always_lock_free);
// -1 marks the program's own request, which has no signal.
constexpr int kOwnRequest = -1;
int g_pipe[2] = {-1, -1};
bool g_caught = false;

extern "C" void OnEndSignal(int sig) {
    const int saved = errno;
    // The first of the three is the request: any second one, whichever, ends the process
    // as without the catch (a Ctrl+C after a SIGTERM to a program that no longer answers).
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    for (int s : kEndSignals)
        ::sigaction(s, &dfl, nullptr);
    g_request.store(sig, std::memory_order_relaxed);
    if (g_pipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    }
    errno = saved;
}

void Notify() {
    if (g_pipe[1] < 0) return;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

} // namespace

void CatchEndSignals() {
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
    struct sigaction sa {};
    sa.sa_handler = OnEndSignal;
    sigemptyset(&sa.sa_mask);
    // Interrupted reads and writes go on, so no file is left half-written by the signal;
    // the handler is used once, a second signal ends the process as it always did. The
    // others are blocked while it runs, so that two at once make one request.
    sa.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int sig : kEndSignals)
        sigaddset(&sa.sa_mask, sig);
    for (int sig : kEndSignals)
        ::sigaction(sig, &sa, nullptr);
    g_caught = true;
}

bool EndRequested() {
    return g_request.load(std::memory_order_relaxed) != 0;
}

int EndRequestSignal() {
    const int r = g_request.load(std::memory_order_relaxed);
    return r > 0 ? r : 0;
}

void RequestEnd() {
    int none = 0;
    if (g_request.compare_exchange_strong(none, kOwnRequest)) Notify();
}

int EndRequestPipe() {
    return g_pipe[0];
}

void DrainEndRequestPipe() {
    if (g_pipe[0] < 0) return;
    char buf[64];
    while (::read(g_pipe[0], buf, sizeof buf) > 0) {
    }
}

void ClearEndRequest() {
    DrainEndRequestPipe();
    g_request.store(0, std::memory_order_relaxed);
    if (g_caught) CatchEndSignals();
}

} // namespace rtl
