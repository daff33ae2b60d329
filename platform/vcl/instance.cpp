#include "platform/vcl/instance.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>
#include <QtWidgets/QApplication>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/file.h>
#include <sys/un.h>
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

struct Guard {
    int lockFd = -1;
    std::unique_ptr<QLocalServer> server;
};
std::map<std::string, Guard> g_guards;
std::function<void(const std::string&)> g_handler;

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

// Frames: 4 bytes of length (little endian), then the text. The answer is one byte.
void Serve(QLocalSocket* s) {
    QByteArray* buf = new QByteArray;
    QObject::connect(s, &QLocalSocket::disconnected, s, [s, buf] {
        delete buf;
        s->deleteLater();
    });
    QObject::connect(s, &QLocalSocket::readyRead, s, [s, buf] {
        buf->append(s->readAll());
        if (buf->size() < 4) return;
        const auto* b = reinterpret_cast<const unsigned char*>(buf->constData());
        const uint32_t n = b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t{b[3]} << 24);
        if (n > (1u << 20)) {
            s->abort(); // not one of ours
            return;
        }
        if (static_cast<uint32_t>(buf->size()) < 4 + n) return;
        const std::string text(buf->constData() + 4, n);
        buf->clear();
        Deliver(text);
        s->write("1", 1);
        s->flush();
    });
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
    g.server = std::make_unique<QLocalServer>();
    g.server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = QString::fromStdString(place.socket);
    if (!path.isEmpty()) QLocalServer::removeServer(path);
    if (!path.isEmpty() && g.server->listen(path)) {
        QLocalServer* srv = g.server.get();
        QObject::connect(srv, &QLocalServer::newConnection, srv, [srv] {
            while (QLocalSocket* s = srv->nextPendingConnection()) Serve(s);
        });
    }
    g_guards.emplace(program, std::move(g));
    return true;
}

bool HandOverToFirstInstance(const std::string& program, const std::string& text, int timeoutMs) {
    priv::EnsureApp();
    const QString path = QString::fromStdString(PlaceOf(program).socket);
    if (path.isEmpty()) return false;
    QElapsedTimer clock;
    clock.start();
    QLocalSocket s;
    // The first copy may still be starting: try until it listens.
    for (;;) {
        s.connectToServer(path);
        if (s.waitForConnected(std::max(1, timeoutMs - static_cast<int>(clock.elapsed())))) break;
        if (clock.elapsed() >= timeoutMs) return false;
        QThread::msleep(50);
    }
    QByteArray frame;
    const uint32_t n = static_cast<uint32_t>(text.size());
    for (int i = 0; i < 4; ++i) frame.append(static_cast<char>((n >> (8 * i)) & 0xFF));
    frame.append(text.data(), static_cast<qsizetype>(text.size()));
    s.write(frame);
    if (!s.waitForBytesWritten(std::max(1, timeoutMs - static_cast<int>(clock.elapsed())))) return false;
    // Synchronous, as the platform's send: wait until the first copy has handled it.
    while (s.bytesAvailable() < 1) {
        const int left = timeoutMs - static_cast<int>(clock.elapsed());
        if (left <= 0 || !s.waitForReadyRead(left)) return false;
    }
    return s.read(1) == "1";
}

void SetInstanceHandOverHandler(std::function<void(const std::string&)> handler) { g_handler = std::move(handler); }

void ReleaseInstanceGuards() {
    for (auto& [program, g] : g_guards) {
        if (g.server) g.server->close();
        if (g.lockFd >= 0) ::close(g.lockFd);
    }
    g_guards.clear();
    g_handler = nullptr;
}

} // namespace vcl
