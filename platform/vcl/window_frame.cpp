// The frame a window manager puts around a top-level window. Under X11 the manager is
// asked for it before a window is mapped (_NET_REQUEST_FRAME_EXTENTS), so that a form's
// outer size and the placement of windows beside each other hold from the start, as the
// VCL's do on Windows. Without a window manager (or off X11) windows have no frame.
#include "platform/vcl/qt_private.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

#include <chrono>
#include <cstring>
#include <map>
#include <thread>

namespace vcl::priv {

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The 32-bit values of a window's property; empty when it has none.
std::vector<std::uint32_t> Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type) {
    std::vector<std::uint32_t> values;
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 16), nullptr);
    if (r && r->format == 32) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        values.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return values;
}

xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* c) {
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    return it.rem ? it.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

bool ManagerRunning(xcb_connection_t* c) {
    return !Property(c, RootOf(c), Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty();
}

// The frame the manager announces for the window, asked before it is mapped.
FrameMargins AskManager(xcb_connection_t* c, QWidget* w) {
    const xcb_window_t win = static_cast<xcb_window_t>(w->winId());
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = win;
    ev.type = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, RootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
    // Managers answer within a few milliseconds; one that does not know the request
    // leaves the frame unknown, and the window's own frame is taken once it is shown.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    for (;;) {
        const std::vector<std::uint32_t> v = Property(c, win, extents, XCB_ATOM_CARDINAL);
        if (v.size() >= 4) return {int(v[0]), int(v[2]), int(v[1]), int(v[3]), true};
        if (std::chrono::steady_clock::now() > limit) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

FrameMargins ExpectedFrame(QWidget* w) {
    static std::map<int, FrameMargins> known;
    if (w->windowFlags() & Qt::FramelessWindowHint) return {0, 0, 0, 0, true};
    // Managers frame windows by their kind and decorations, which the flags give.
    const int kind = int(w->windowFlags());
    static int managerState = -1; // -1 not asked, 0 none, 1 running
    // The offscreen platform frames a window as soon as it exists, so it can tell.
    if (Offscreen()) {
        w->winId();
        const QMargins m = w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
        return {m.left(), m.top(), m.right(), m.bottom(), true};
    }
    if (const auto it = known.find(kind); it != known.end()) return it->second;
    xcb_connection_t* c = Connection();
    if (!c) return {};
    if (managerState < 0) managerState = ManagerRunning(c) ? 1 : 0;
    // A manager that does not answer is asked once: its windows count as frameless until
    // they are shown and framed.
    const FrameMargins m = managerState ? AskManager(c, w) : FrameMargins{0, 0, 0, 0, true};
    known[kind] = m;
    return m;
}

} // namespace vcl::priv
