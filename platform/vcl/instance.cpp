#include "platform/vcl/instance.h"

#include <QtCore/QSocketNotifier>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/qt_private.h"
#include "platform/win/machine.h"

namespace vcl {

namespace {

std::string Hex(const std::string& s) {
    uint64_t h = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (int i = 15; i >= 0; --i) hex += digits[(h >> (4 * i)) & 15];
    return hex;
}

// Where the guard lives: lock file and socket (native names), named after the program
// and the session, i.e. the display and the machine root. Both stay empty when there is
// no private folder for them.
struct GuardPlace {
    std::string lock;
    std::string socket;
};

GuardPlace PlaceOf(const std::string& program) {
    const std::string dir = win::RuntimeFolder();
    if (dir.empty()) return {};
    std::string session = program;
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        session += '\n';
        if (const char* v = std::getenv(var)) session += v;
    }
    session += '\n' + win::MachineRoot();
    std::string name;
    for (char c : program) name += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    const std::string base = rtl::OsName(dir + "/" + name + "-" + Hex(session));
    GuardPlace place{base + ".lock", base + ".sock"};
    // A socket's name must fit the system's address (107 bytes); a deep root moves it to
    // the user's runtime folder under a hashed name.
    constexpr size_t kSocketNameMax = sizeof(sockaddr_un::sun_path) - 1;
    if (place.socket.size() > kSocketNameMax) {
        const std::string user = win::UserRuntimeFolder();
        place.socket =
            user.empty() ? std::string() : rtl::OsName(user + "/mivo-" + Hex(place.socket) + ".sock");
        if (place.socket.size() > kSocketNameMax) place.socket.clear();
    }
    return place;
}

// The socket is a plain local stream socket, watched by the event loop: the network
// module of the window library, with the libraries it brings, is not loaded for it.
struct Guard {
    int lockFd = -1;
    int listenFd = -1;
    std::string socket;
    std::unique_ptr<QSocketNotifier> listener;
};
std::map<std::string, Guard> g_guards;
std::function<void(const std::string&)> g_handler;
bool g_ending = false;

// A copy that is ending cannot take a later copy's work: it would vanish with it.
bool Ending() {
    return g_ending || Application->Terminated();
}

// The window a hand-over goes to: a modal or other active window in front of the main
// window, else the main window.
TForm* Foremost() {
    if (TForm* a = Screen->ActiveForm(); a && a->Visible()) return a;
    return Application->MainForm();
}

void Deliver(const std::string& text) {
    if (TForm* main = Application->MainForm(); main && main->WindowState() == wsMinimized) main->SetWindowState(wsNormal);
    TForm* target = Foremost();
    if (target && target->Visible()) {
        target->BringToFront();
        QWidget* w = priv::PeerOf(target);
        w->activateWindow();
        QApplication::alert(w);
    }
    if (text.empty()) return;
    if (target) target->Perform(WM_INSTANCEPARAMS, reinterpret_cast<intptr_t>(text.c_str()), 0);
    if (g_handler) g_handler(text);
}

bool SendAll(int fd, const char* data, size_t size, std::chrono::steady_clock::time_point deadline) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            data += n;
            size -= static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
    }
    return true;
}

// One connection of a later copy. Frames: 4 bytes of length (little endian), then the
// text. The answer is one byte, sent once the text is handled.
struct Connection {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    std::string buffer;
    bool handling = false; // a window shown while handling lets events through
    bool ended = false;
};

void Finish(const std::shared_ptr<Connection>& c) {
    c->notifier->setEnabled(false);
    c->notifier->deleteLater();
    ::close(c->fd);
}

void Serve(int fd) {
    auto c = std::make_shared<Connection>();
    c->fd = fd;
    c->notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    QObject::connect(c->notifier, &QSocketNotifier::activated, c->notifier, [c] {
        if (c->ended) return;
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::recv(c->fd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                c->buffer.append(chunk, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            c->ended = true; // the other side closed, or the connection broke
            break;
        }
        while (!c->handling && c->buffer.size() >= 4) {
            const auto* b = reinterpret_cast<const unsigned char*>(c->buffer.data());
            const uint32_t n = b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t{b[3]} << 24);
            if (n > (1u << 20)) {
                c->ended = true; // not one of ours
                break;
            }
            if (c->buffer.size() < 4 + size_t{n}) break;
            const std::string text = c->buffer.substr(4, n);
            c->buffer.erase(0, 4 + size_t{n});
            const bool angenommen = !Ending();
            if (angenommen) {
                c->handling = true;
                Deliver(text);
                c->handling = false;
            }
            if (!c->ended)
                SendAll(c->fd, angenommen ? "1" : "0", 1, std::chrono::steady_clock::now() + std::chrono::seconds(1));
        }
        if (c->ended && !c->handling) Finish(c);
    });
}

void CloseGuard(Guard& g) {
    if (g.listener) {
        g.listener->setEnabled(false);
        g.listener.reset();
    }
    if (g.listenFd >= 0) {
        ::close(g.listenFd);
        ::unlink(g.socket.c_str());
    }
    if (g.lockFd >= 0) ::close(g.lockFd);
    g.listenFd = g.lockFd = -1;
}

pid_t g_owner = -1; // the copy that took a guard

// A copy that ends without giving its guard up (the usual way: returning from main) takes
// its socket file along: the lock frees itself, but a socket left in the user's runtime
// folder, named after a root that no copy runs on again, would stay there for good.
void SocketsWeg() {
    // A child that ends without running another program is not the copy that listens.
    if (::getpid() != g_owner) return;
    for (auto& [program, g] : g_guards) {
        if (g.listenFd < 0) continue;
        // The window library may be gone already: its notifier is left to the end.
        (void)g.listener.release();
        ::close(g.listenFd);
        ::unlink(g.socket.c_str());
        g.listenFd = -1;
    }
}

} // namespace

std::string InstanceParameterText(const std::vector<std::string>& params) {
    std::string text;
    for (const std::string& p : params) {
        text += p;
        text += ' ';
        if (rtl::Pos(".EXE", rtl::UpperCase(text)) > 0) text.clear();
    }
    return text;
}

bool AcquireInstanceGuard(const std::string& program) {
    priv::EnsureApp();
    if (g_guards.count(program)) return true;
    const GuardPlace place = PlaceOf(program);
    if (place.lock.empty()) return true; // no place for a guard: do not stop the program
    const int fd = ::open(place.lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return true; // no place for a guard: do not stop the program
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The lock is ours, so a socket file left by a copy that died is stale.
    Guard g;
    g.lockFd = fd;
    if (!place.socket.empty()) {
        ::unlink(place.socket.c_str());
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, place.socket.c_str(), place.socket.size() + 1);
        if (s >= 0 && ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 &&
            // Only this user may connect.
            ::chmod(place.socket.c_str(), S_IRUSR | S_IWUSR) == 0 && ::listen(s, 16) == 0) {
            g.listenFd = s;
            g.socket = place.socket;
            g.listener = std::make_unique<QSocketNotifier>(s, QSocketNotifier::Read);
            QObject::connect(g.listener.get(), &QSocketNotifier::activated, g.listener.get(), [s] {
                for (;;) {
                    const int c = ::accept4(s, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                    if (c < 0) {
                        if (errno == EINTR) continue;
                        break;
                    }
                    Serve(c);
                }
            });
        } else if (s >= 0) {
            ::close(s);
        }
    }
    g_owner = ::getpid();
    static const bool aufgeraeumt = std::atexit(SocketsWeg) == 0;
    (void)aufgeraeumt;
    g_guards.emplace(program, std::move(g));
    return true;
}

bool HandOverToFirstInstance(const std::string& program, const std::string& text, int timeoutMs) {
    const std::string path = PlaceOf(program).socket;
    if (path.empty()) return false;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
    int fd = -1;
    // The first copy may still be starting: try until it listens.
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) break;
        ::close(fd);
        fd = -1;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(50)));
    }
    std::string frame;
    const uint32_t n = static_cast<uint32_t>(text.size());
    for (int i = 0; i < 4; ++i) frame += static_cast<char>((n >> (8 * i)) & 0xFF);
    frame += text;
    bool ok = SendAll(fd, frame.data(), frame.size(), deadline);
    // Synchronous, as the platform's send: wait until the first copy has handled it.
    char answer = 0;
    while (ok) {
        const ssize_t r = ::recv(fd, &answer, 1, MSG_DONTWAIT);
        if (r == 1) break;
        if (r == 0 || (r < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
            ok = false;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || (::poll(&p, 1, static_cast<int>(left.count())) <= 0 && errno != EINTR)) ok = false;
    }
    ::close(fd);
    return ok && answer == '1';
}

bool WaitForInstanceGuard(const std::string& program, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (AcquireInstanceGuard(program)) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void SetInstanceEnding() { g_ending = true; }
bool InstanceEnding() { return Ending(); }

void SetInstanceHandOverHandler(std::function<void(const std::string&)> handler) { g_handler = std::move(handler); }

void ReleaseInstanceGuards() {
    for (auto& [program, g] : g_guards)
        CloseGuard(g);
    g_guards.clear();
    g_handler = nullptr;
    g_ending = false;
}

} // namespace vcl
