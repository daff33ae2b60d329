#include "platform/vcl/application.h"
#include "platform/rtl/errors.h"
#include "platform/vcl/collation.h"
#include "platform/vcl/instance.h"
#include "platform/vcl/testing.h"
#include "platform/win/reset.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTranslator>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QFontDatabase>
#include <QtGui/QIcon>
#include <QtGui/QIconEngine>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QSessionManager>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <clocale>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleFactory>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <unordered_map>
#include <unistd.h>
#include <dlfcn.h>

#include "platform/rtl/end_request.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/locale.h"
#include "platform/vcl/activation_requests.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/qt_private.h"
#include "platform/vcl/testing.h"

namespace vcl {

TApplication* const Application = new TApplication;
TScreen* const Screen = new TScreen;
TMouse* const Mouse = new TMouse;

namespace priv {

bool g_holdDrain = false;

namespace {

struct QueueItem {
    TControl* target = nullptr;
    unsigned msg = 0;
    intptr_t wParam = 0;
    intptr_t lParam = 0;
    std::unique_ptr<QKeyEvent> key;
};

std::deque<QueueItem> g_queue;
int g_loopDepth = 0;
int g_modalDepth = 0;
int g_drainDepth = -1;
TControl* g_dispatchTarget = nullptr; // cleared when the target goes away mid-dispatch
TControl* g_mouseControl = nullptr;
QPoint g_cursor(-1, -1);
bool g_cursorKnown = false;
std::vector<TForm*> g_activation; // most recent last
std::unordered_map<TForm*, TWinControl*> g_entered;
// The forms the program asked the window system to activate, until the system answers.
priv::ActivationRequests g_requested;
// Forms are kept there by their TControl part, as ControlDestroyed sees them.
const void* Key(const TControl* c) {
    return c;
}
bool g_keyDown[256] = {};
Qt::KeyboardModifiers g_mods;
testing::ModalResponder g_responder;

// Wakes the loop for posted messages.
class Dispatcher : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            pending = false;
            DrainQueue();
            return true;
        }
        return QObject::event(e);
    }
    bool pending = false;
};
Dispatcher* g_dispatcher = nullptr;

void WakeDispatcher() {
    EnsureApp();
    if (!g_dispatcher) g_dispatcher = new Dispatcher;
    if (!g_dispatcher->pending) {
        g_dispatcher->pending = true;
        QCoreApplication::postEvent(g_dispatcher, new QEvent(QEvent::User));
    }
}

bool Alive() { return g_dispatchTarget != nullptr; }

void DeliverKey(TWinControl* c, QueueItem& item) {
    QKeyEvent* e = item.key.get();
    PeerLink* link = PeerLinkOf(c);
    const TShiftState shift = ShiftOf(e->modifiers());
    g_mods = e->modifiers();
    uint16_t vk = static_cast<uint16_t>(item.wParam);
    TForm* f = GetParentForm(c);
    const bool preview = f && f != static_cast<TControl*>(c) && f->KeyPreview();
    if (e->type() == QEvent::KeyRelease) {
        g_keyDown[vk & 0xFF] = false;
        uint16_t key = vk;
        if (preview) f->KeyUp(key, shift);
        if (!Alive()) return;
        if (key != 0) c->KeyUp(key, shift);
        if (!Alive()) return;
        if (key != 0 && link && link->TakesInput()) link->NativeKeyRelease(e);
        return;
    }
    g_keyDown[vk & 0xFF] = true;
    // The menu keys reach the menu bar before any control, as on Windows.
    if (priv::MenuKey(f, vk, shift)) return;
    // Tab, arrows, Enter and Esc are dialog keys unless the control claims them.
    int mask = 0;
    if (vk == VK_TAB) mask = DLGC_WANTTAB;
    else if (vk >= VK_LEFT && vk <= VK_DOWN) mask = DLGC_WANTARROWS;
    else if (vk == VK_RETURN || vk == VK_ESCAPE) mask = DLGC_WANTALLKEYS;
    if (mask && !(c->GetDlgCode() & mask) && f && f->DialogKey(vk, shift)) return;
    if (!Alive()) return;
    uint16_t key = vk;
    if (preview) f->KeyDown(key, shift);
    if (!Alive()) return;
    if (key != 0) c->KeyDown(key, shift);
    if (!Alive()) return;
    // Alt with a letter is a command (a menu's or a button's letter) that nothing here took;
    // no control types it, as on Windows, where it comes as a system character.
    if (shift.Contains(ssAlt) && !shift.Contains(ssCtrl) && static_cast<unsigned char>(CharOf(*e)) > ' ') return;
    const bool downConsumed = key == 0;
    const char original = CharOf(*e);
    char ch = original;
    bool charConsumed = false;
    if (ch) {
        TMsg m{c, WM_CHAR, static_cast<unsigned char>(ch), 0};
        bool handled = false;
        if (Application->OnMessage) Application->OnMessage(m, handled);
        if (!Alive()) return;
        if (handled) {
            charConsumed = true;
        } else {
            if (preview) f->KeyPress(ch);
            if (!Alive()) return;
            if (ch) c->KeyPress(ch);
            if (!Alive()) return;
            charConsumed = ch == 0;
        }
    }
    // As in a dialog: a letter that no control wants presses the button it is the accelerator of.
    if (original && !charConsumed && static_cast<unsigned char>(original) > ' ' && f && !shift.Contains(ssAlt) &&
        !shift.Contains(ssCtrl) && !(c->GetDlgCode() & DLGC_WANTCHARS) && f->DialogChar(original))
        return;
    if (!Alive()) return;
    if (!link || !link->TakesInput()) return;
    const bool controlChar = original == '\r' || original == '\t' || original == '\x1b' || original == '\b';
    if (controlChar) {
        if (!charConsumed) link->NativeKeyPress(e);
    } else if (original) {
        if (charConsumed) return;
        if (ch != original) {
            auto changed = MakeKeyEvent(QEvent::KeyPress, 0, {}, ch);
            QKeyEvent ev(QEvent::KeyPress, e->key(), e->modifiers(), changed->text());
            link->NativeKeyPress(&ev);
        } else {
            link->NativeKeyPress(e);
        }
    } else if (!downConsumed) {
        link->NativeKeyPress(e);
    }
}

void Deliver(QueueItem& item) {
    g_dispatchTarget = item.target;
    TMsg m{item.target, item.msg, item.wParam, item.lParam};
    bool handled = false;
    if (Application->OnMessage) Application->OnMessage(m, handled);
    if (!handled && Alive()) {
        if (item.key) {
            DeliverKey(static_cast<TWinControl*>(item.target), item);
        } else if (item.msg == CM_RELEASE) {
            delete item.target;
        } else {
            item.target->Perform(item.msg, item.wParam, item.lParam);
        }
    }
    g_dispatchTarget = nullptr;
}

} // namespace

namespace {

// Qt's own dialogs, buttons and calendars speak the program's language: by default the
// machine's ("LocaleName" of the machine's settings, German by default), else the one the
// program chose, with Qt's translations for that language where the system has them.
// Without them Qt speaks English, as the program's own texts do for a language they lack.
std::string g_programLanguage;

QLocale LanguageLocale() {
    const QString machine = QString::fromStdString(rtl::FormatSettings().LocaleName).replace(QChar('-'), QChar('_'));
    if (g_programLanguage.empty()) return QLocale(machine);
    const QString chosen = QString::fromStdString(g_programLanguage).replace(QChar('-'), QChar('_'));
    // The machine's region stays where its language is the chosen one.
    const QLocale machineLocale(machine);
    const QLocale chosenLocale(chosen);
    return machineLocale.language() == chosenLocale.language() ? machineLocale : chosenLocale;
}

void SpeakTheProgramsLanguage() {
    const QLocale locale = LanguageLocale();
    QLocale::setDefault(locale);
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    if (translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

// An exception must not unwind through Qt's event dispatch: the one leaving a handler is
// handed to the application's exception handling, as the class library does.
class TAusnahmeApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            if (Application) Application->HandleException(nullptr);
            return false;
        }
    }

  protected:
    // The programs never quit the toolkit's loop themselves: a quit comes from the window
    // system, the session manager's end after its query. Left to the toolkit it would close
    // every window as by its close box, with the main window's question to nobody; it is
    // an end from outside instead.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Quit) {
            rtl::RequestEnd();
            return true;
        }
        return QApplication::event(e);
    }
};

// The desktop session is about to end. Leave to ask is requested only when the program
// would use it; a "no" of the program's close query cancels the session's end.
void CommitData(QSessionManager& manager) {
    bool asked = false;
    const bool ended = Application->QueryEndSession([&manager, &asked] {
        asked = true;
        return manager.allowsInteraction();
    });
    if (!ended) manager.cancel();
    if (asked) manager.release();
}

// A style's icon read from its pictures only when it is first drawn. Reading a picture asks
// every image-format plugin whether it knows the format, which loads them all; the menu
// bar's overflow button and the calendar's arrows ask for their icons when they are made,
// though the overflow button shows only when the items do not fit.
class TSpaeteresIcon : public QIconEngine {
  public:
    TSpaeteresIcon(const QStyle* style, QStyle::StandardPixmap kind, const QWidget* widget)
        : style_(style), kind_(kind), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Widgets ask this when they are laid out; the style's arrows come from its own pictures
    // and are never empty, so they stay unread until drawn.
    bool isNull() override {
        switch (kind_) {
        case QStyle::SP_ArrowUp: case QStyle::SP_ArrowDown: case QStyle::SP_ArrowLeft: case QStyle::SP_ArrowRight:
        case QStyle::SP_ArrowBack: case QStyle::SP_ArrowForward:
        case QStyle::SP_ToolBarHorizontalExtensionButton: case QStyle::SP_ToolBarVerticalExtensionButton:
            if (!read_) return !style_;
            break;
        default:
            break;
        }
        return Icon().isNull();
    }
    QString key() const override { return QStringLiteral("mivo-later"); }
    QIconEngine* clone() const override {
        auto* e = new TSpaeteresIcon(style_, kind_, widget_);
        e->icon_ = icon_;
        e->read_ = read_;
        return e;
    }

  private:
    const QIcon& Icon() {
        if (!read_ && style_) {
            icon_ = style_->standardIcon(kind_, nullptr, widget_);
            read_ = true;
        }
        return icon_;
    }

    QPointer<const QStyle> style_; // gone with a style replaced: the icon stays empty
    QStyle::StandardPixmap kind_;
    QPointer<const QWidget> widget_;
    QIcon icon_;
    bool read_ = false;
};

class TMivoStil : public QProxyStyle {
  public:
    explicit TMivoStil(QStyle* base) : QProxyStyle(base) {}
    QIcon standardIcon(StandardPixmap kind, const QStyleOption* option, const QWidget* widget) const override {
        if (!option) return QIcon(new TSpaeteresIcon(baseStyle(), kind, widget));
        return QProxyStyle::standardIcon(kind, option, widget);
    }
};

} // namespace

bool g_displayLost = false;

// The display is gone: the program keeps what is to be kept, once, as after an end from
// outside (nothing asks, nothing waits, nothing new starts).
void KeepOnDisplayLost() {
    if (g_displayLost) return;
    g_displayLost = true;
    rtl::RequestEnd();
    if (!Application->OnDisplayLost) return;
    try {
        Application->OnDisplayLost(Application);
    } catch (...) {
        // The process ends all the same.
    }
}

// The toolkit ends the process with exit() when its connection to the X server breaks, from
// inside its event handling on the main thread: after its warning "The X11 connection
// broke", or through Xlib's fatal I/O error. Both are caught just before, with every file
// and setting of the program still whole (by exit's own handlers some are already gone).
QtMessageHandler g_previousMessages = nullptr;

bool OnMainThread() {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

void ToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("The X11 connection broke")) && OnMainThread()) KeepOnDisplayLost();
    if (g_previousMessages) g_previousMessages(type, context, text);
}

using XIOErrorHandlerFn = int (*)(void*);
using XSetIOErrorHandlerFn = XIOErrorHandlerFn (*)(XIOErrorHandlerFn);
XIOErrorHandlerFn g_previousXIOError = nullptr;

int XDisplayGone(void* display) {
    if (OnMainThread()) KeepOnDisplayLost();
    // Xlib's own handler reports the error and ends the process.
    return g_previousXIOError ? g_previousXIOError(display) : 0;
}

void WatchTheDisplay() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    g_previousMessages = qInstallMessageHandler(ToolkitMessage);
    // Xlib is the toolkit's, loaded with its X11 plugin; the programs do not link it.
    if (auto set = reinterpret_cast<XSetIOErrorHandlerFn>(::dlsym(RTLD_DEFAULT, "XSetIOErrorHandler")))
        g_previousXIOError = set(XDisplayGone);
}

// argv[0] and the toolkit's options of the command line (TakeToolkitArguments).
std::vector<std::string>& ToolkitArgs() {
    static std::vector<std::string> args;
    return args;
}

void EnsureApp() {
    if (QCoreApplication::instance()) return;
    // The toolkit keeps argc and argv for the application's life.
    static std::vector<std::string> texts;
    static std::vector<char*> pointers;
    static int argc = 0;
    texts = ToolkitArgs();
    if (texts.empty()) texts.push_back("mivo");
    for (std::string& t : texts)
        pointers.push_back(t.data());
    pointers.push_back(nullptr);
    argc = static_cast<int>(texts.size());
    char** argv = pointers.data();
    // The programs draw their menu bars in their windows: not asking the desktop for a
    // global menu bar spares the DBus connection and its thread at start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    auto* app = new TAusnahmeApplication(argc, argv);
    QObject::connect(app, &QGuiApplication::commitDataRequest, app, CommitData, Qt::DirectConnection);
    WatchTheDisplay();
    // The toolkit takes the whole C locale from the desktop at start: under a German one
    // printf and strtod would write and read "2,5" in files whose notation is "2.5" (price
    // lists, print files, settings). The programs format numbers for people themselves.
    std::setlocale(LC_NUMERIC, "C");
    SpeakTheProgramsLanguage();
    if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(new TMivoStil(s));
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setFont(ToQFont(TFont()));
    (void)app;
}

bool StayOnTopWindowShown(const QWidget* except) {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != except && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
    return false;
}

void RaiseAboveStayOnTop(QWidget* dialog) {
    if (dialog && StayOnTopWindowShown(dialog)) dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

bool Offscreen() {
    EnsureApp();
    return QGuiApplication::platformName() == QLatin1String("offscreen") ||
           QGuiApplication::platformName() == QLatin1String("minimal");
}

void QueueKeyEvent(TWinControl* target, const QKeyEvent& e) {
    if (!target) return;
    QueueItem item;
    item.target = target;
    item.msg = e.type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP;
    item.wParam = VirtualKeyOf(e);
    item.key.reset(static_cast<QKeyEvent*>(e.clone()));
    g_queue.push_back(std::move(item));
    if (!g_holdDrain) DrainQueue();
}

void DrainQueue() {
    if (g_drainDepth == g_loopDepth) return; // a drain at this level picks it up
    const int saved = g_drainDepth;
    g_drainDepth = g_loopDepth;
    while (!g_queue.empty()) {
        QueueItem item = std::move(g_queue.front());
        g_queue.pop_front();
        Deliver(item);
    }
    g_drainDepth = saved;
}

void ControlDestroyed(TControl* c) {
    for (auto it = g_queue.begin(); it != g_queue.end();)
        it = it->target == c ? g_queue.erase(it) : it + 1;
    if (g_dispatchTarget == c) g_dispatchTarget = nullptr;
    if (g_mouseControl == c) g_mouseControl = nullptr;
    ForgetMouseTargets(c);
    for (auto it = g_entered.begin(); it != g_entered.end();)
        it = (it->first == c || it->second == c) ? g_entered.erase(it) : std::next(it);
    g_activation.erase(std::remove(g_activation.begin(), g_activation.end(), c), g_activation.end());
    if (LayerAccess::ActiveForm() == c) LayerAccess::ActiveForm() = nullptr;
    g_requested.Destroyed(Key(c));
    for (TForm* f : LayerAccess::Forms())
        if (f != c && LayerAccess::FormActiveControl(f) == c) LayerAccess::FormActiveControl(f) = nullptr;
}

void FocusControl(TForm* f, TWinControl* c) {
    TWinControl* old = LayerAccess::FormActiveControl(f);
    LayerAccess::FormActiveControl(f) = c;
    if (f == Screen->ActiveForm()) {
        TWinControl* entered = g_entered.count(f) ? g_entered[f] : nullptr;
        if (entered != c) {
            g_entered[f] = c;
            if (old && old == entered) old->DoExit();
            if (c && LayerAccess::FormActiveControl(f) == c) c->DoEnter();
        }
    }
    if (c && LayerAccess::FormActiveControl(f) == c) PeerOf(c)->setFocus(Qt::OtherFocusReason);
    else if (!c) PeerOf(f)->setFocus(Qt::OtherFocusReason);
}

static long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ActivateForm(TForm* f, bool askSystem) {
    if (!f || LayerAccess::ActiveForm() == f) return;
    TForm* old = LayerAccess::ActiveForm();
    LayerAccess::ActiveForm() = f;
    g_activation.erase(std::remove(g_activation.begin(), g_activation.end(), f), g_activation.end());
    g_activation.push_back(f);
    if (old) old->Deactivate();
    if (LayerAccess::ActiveForm() != f) return;
    // The first control that takes the tab becomes the active one, as on the platform.
    if (!f->ActiveControl()) f->SelectNext(nullptr, true, true);
    TWinControl* ac = f->ActiveControl();
    TWinControl* entered = g_entered.count(f) ? g_entered[f] : nullptr;
    if (ac && entered != ac) {
        g_entered[f] = ac;
        ac->DoEnter();
    }
    if (LayerAccess::ActiveForm() != f) return;
    QWidget* w = PeerOf(f);
    // While a menu is open, raising a window would lay it over the menu.
    if (askSystem && !Offscreen() && QApplication::activeWindow() != w && !QApplication::activePopupWidget()) {
        w->raise();
        w->activateWindow();
        g_requested.Asked(Key(f), NowMs());
    }
    if (ac && f->ActiveControl() == ac) PeerOf(ac)->setFocus(Qt::ActiveWindowFocusReason);
    f->Activate();
}

bool SystemActivationOverridden(TForm* f) {
    auto* requested = static_cast<TForm*>(static_cast<TControl*>(const_cast<void*>(g_requested.Pending())));
    const bool lastActive = requested && requested->Visible() && LayerAccess::ActiveForm() == requested;
    if (!g_requested.Overridden(Key(f), lastActive, NowMs())) return false;
    PeerOf(requested)->activateWindow();
    return true;
}

void FormHidden(TForm* f) {
    g_requested.Hidden(Key(f));
    g_activation.erase(std::remove(g_activation.begin(), g_activation.end(), f), g_activation.end());
    if (LayerAccess::ActiveForm() != f) return;
    LayerAccess::ActiveForm() = nullptr;
    f->Deactivate();
    // The window system hands activation to the window used before.
    for (auto it = g_activation.rbegin(); it != g_activation.rend(); ++it) {
        if ((*it)->Visible()) {
            ActivateForm(*it);
            return;
        }
    }
}

void SetMouseControl(TControl* c) {
    if (c == g_mouseControl) return;
    // A hint belongs to the control it was shown for: moving off that control takes it away.
    if (THintWindow* h = Application ? Application->HintWindow() : nullptr; h && h->Visible()) {
        bool darauf = false;
        for (const TControl* x = c; x && !darauf; x = x->Parent())
            darauf = x == Application->HintControl();
        if (!darauf) HideHint();
    }
    TControl* old = g_mouseControl;
    g_mouseControl = c;
    if (old) old->Perform(CM_MOUSELEAVE);
    if (c && g_mouseControl == c) c->Perform(CM_MOUSEENTER);
}

TControl* MouseControl() { return g_mouseControl; }

void NoteCursorPos(QPoint global) {
    g_cursor = global;
    g_cursorKnown = true;
}

// The first notice of an end from outside: while a modal window waits, the program may
// keep what the cancelled answer could throw away.
void NoticeEndRequest() {
    if (!rtl::EndRequested() || LayerAccess::EndNoticed()) return;
    LayerAccess::EndNoticed() = true;
    if ((g_modalDepth > 0 || QApplication::activeModalWidget()) && Application->OnEndWhileModal)
        Application->OnEndWhileModal(Application);
}

void RunModalLoop(TForm* f) {
    ++g_loopDepth;
    ++g_modalDepth;
    QElapsedTimer clock;
    clock.start();
    QTimer tick; // wakes the loop so ModalResult is seen without other events
    tick.start(20);
    bool asked = false;
    for (;;) {
        if (!asked && g_responder) {
            asked = true;
            g_responder(*f);
        }
        if (f->ModalResult() == mrNone && !g_displayLost) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            DrainQueue();
        }
        if (Application->Terminated()) {
            NoticeEndRequest();
            f->SetModalResult(mrCancel);
        }
        if (f->ModalResult() != mrNone) {
            bool close = f->CloseQuery();
            TCloseAction action = caNone;
            if (close) {
                action = caHide;
                f->DoClose(action);
            }
            // A program that is ending closes a window that refuses all the same: asked
            // again it would refuse again, every tick, until the process is killed.
            if (action == caNone && Application->Terminated()) action = caHide;
            if (action == caNone) {
                f->SetModalResult(mrNone);
            } else {
                if (action == caFree) f->Release();
                break;
            }
        }
        if (!g_responder && Offscreen() && clock.elapsed() > 5000) {
            std::fprintf(stderr, "vcl: modal window without an answer closed with mrCancel\n");
            f->SetModalResult(mrCancel);
            break;
        }
        Application->Idle();
    }
    --g_modalDepth;
    --g_loopDepth;
}

void HideHint() {
    if (THintWindow* h = Application->HintWindow()) h->ReleaseHandle();
}

void EndRequestArrived() {
    rtl::DrainEndRequestPipe();
    if (!rtl::EndRequested()) return;
    NoticeEndRequest();
    // The desktop's dialogs and open menus run loops of their own: they are cancelled, as
    // the program's modal windows are once the application counts as terminated.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
}

void WatchEndRequests() {
    rtl::CatchEndSignals();
    static QSocketNotifier* watcher = nullptr;
    if (watcher || rtl::EndRequestPipe() < 0) return;
    watcher = new QSocketNotifier(rtl::EndRequestPipe(), QSocketNotifier::Read, qApp);
    QObject::connect(watcher, &QSocketNotifier::activated, watcher, [] { EndRequestArrived(); });
}

void ShowHintFor(TControl*, QPoint globalPos) { Application->ActivateHint({globalPos.x(), globalPos.y()}); }

} // namespace priv

void SetProgramLanguage(const std::string& language) {
    priv::g_programLanguage = language;
    if (QCoreApplication::instance()) priv::SpeakTheProgramsLanguage();
}

namespace {

// The toolkit's options, as its restart command writes them ("-session") and also with two
// dashes, as the toolkit reads them: those that take the next argument as their value, and
// those that stand alone.
constexpr const char* kToolkitOptionsWithValue[] = {
    "session", "smkey", "name", "display", "visual", "style", "stylesheet", "platform", "platformpluginpath",
    "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon"};
constexpr const char* kToolkitOptionsAlone[] = {"reverse", "sync", "nograb", "dograb", "widgetcount", "testability"};

// 2 for an option with its value, 1 for one that stands alone or carries its value after
// "=", 0 for an argument of the program's own.
int ToolkitOption(const char* arg) {
    if (!arg || arg[0] != '-') return 0;
    std::string name(arg + (arg[1] == '-' ? 2 : 1));
    const std::size_t equals = name.find('=');
    const bool joined = equals != std::string::npos;
    if (joined) name.resize(equals);
    // Only these are read by the toolkit with their value after "=".
    if (joined) return name == "style" || name == "stylesheet" || name == "qmljsdebugger" ? 1 : 0;
    for (const char* o : kToolkitOptionsWithValue)
        if (name == o) return 2;
    for (const char* o : kToolkitOptionsAlone)
        if (name == o) return 1;
    return 0;
}

} // namespace

void TakeToolkitArguments(int& argc, char** argv) {
    std::vector<std::string>& taken = priv::ToolkitArgs();
    taken.clear();
    if (argc <= 0 || !argv) return;
    taken.push_back(argv[0] ? argv[0] : "");
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const int n = ToolkitOption(argv[i]);
        if (n == 0) {
            argv[kept++] = argv[i];
            continue;
        }
        taken.push_back(argv[i]);
        // An option whose value is missing at the end is dropped with it.
        if (n == 2 && i + 1 < argc) taken.push_back(argv[++i]);
        else if (n == 2) taken.pop_back();
    }
    argc = kept;
    argv[kept] = nullptr;
}

std::vector<std::string> ToolkitArguments() {
    return priv::ToolkitArgs();
}

// ---- TApplication ----------------------------------------------------------

TApplication::TApplication() : TComponent(nullptr) {}
TApplication::~TApplication() = default;

void TApplication::Initialize() {
    priv::EnsureApp();
    // From the first form on, a signal to end is carried out in order by the loop.
    priv::WatchEndRequests();
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) exeName_.assign(buf, static_cast<size_t>(n));
    // As on the platform, the title is the program's name until the program sets one; the
    // message boxes show it.
    if (title_.empty() && !exeName_.empty()) SetTitle(rtl::NameFromOs(exeName_.substr(exeName_.rfind('/') + 1)));
}

void TApplication::FormCreated(TForm* form) {
    if (!mainForm_) mainForm_ = form;
}

void TApplication::Notification(TComponent* c, TOperation op) {
    if (op == opRemove) {
        if (c == mainForm_) mainForm_ = nullptr;
        if (c == hintWindow_) hintWindow_ = nullptr;
    }
}

void TApplication::SetTitle(const std::string& t) {
    title_ = t;
    priv::EnsureApp();
    QCoreApplication::setApplicationName(priv::ToQ(t));
}

bool TApplication::SetIcon(const std::string& fileName) {
    priv::EnsureApp();
    const QIcon icon(QString::fromStdString(rtl::OsName(fileName)));
    if (icon.isNull() || icon.availableSizes().isEmpty()) return false;
    QGuiApplication::setWindowIcon(icon);
    return true;
}

bool TApplication::HasIcon() const {
    return !QGuiApplication::windowIcon().isNull();
}

void TApplication::Run() {
    priv::EnsureApp();
    if (mainForm_ && showMainForm_) mainForm_->Show();
    while (!Terminated()) HandleMessage();
    EndAsRequested();
}

bool TApplication::Terminated() const {
    return terminated_ || rtl::EndRequested();
}

bool TApplication::EndRequestPending() const {
    return !terminated_ && !endCarriedOut_ && rtl::EndRequested();
}

bool TApplication::EndsFromOutside() const {
    return endingSession_ || rtl::EndRequested();
}

void TApplication::EndAsRequested() {
    if (!EndRequestPending()) return;
    endCarriedOut_ = true;
    if (OnEndRequest)
        OnEndRequest(this);
    else if (mainForm_)
        mainForm_->Close();
    terminated_ = true;
}

bool TApplication::QueryEndSession(const std::function<bool()>& mayAsk) {
    if (Terminated()) return true;
    // Inside a modal window or an operation that lets messages through, the program is in
    // the middle of something: it ends from its loop when the session manager ends it.
    if (!mainForm_ || priv::g_loopDepth > 0 || QApplication::activeModalWidget()) return true;
    if (!mayAsk || !mayAsk()) return true;
    endingSession_ = true;
    mainForm_->Close();
    if (!terminated_) endingSession_ = false;
    return terminated_;
}

void TApplication::ShowException(const std::exception& E) { MessageDlg(E.what(), mtError, {mbOK}); }

void TApplication::HandleException(TObject* Sender) {
    try {
        throw;
    } catch (const std::exception& e) {
        if (OnException)
            OnException(Sender, e);
        else
            ShowException(e);
    } catch (...) {
        const std::runtime_error unbekannt(rtl::ErrorText(rtl::RtlError::UnknownException));
        if (OnException)
            OnException(Sender, unbekannt);
        else
            ShowException(unbekannt);
    }
}

void TApplication::ProcessMessages() {
    priv::EnsureApp();
    // The display is gone: handling the toolkit's events now would end the process in the
    // middle of the program's keeping.
    if (priv::g_displayLost) return;
    ++priv::g_loopDepth;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    priv::DrainQueue();
    --priv::g_loopDepth;
}

void TApplication::HandleMessage() {
    priv::EnsureApp();
    if (priv::g_displayLost) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    priv::DrainQueue();
    if (terminated_) return;
    if (Idle()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        priv::DrainQueue();
    }
}

bool TApplication::Idle() {
    bool done = true;
    if (OnIdle) OnIdle(this, done);
    return done;
}

void TApplication::SetShowHint(bool v) {
    if (v == showHint_) return;
    showHint_ = v;
    if (!v) {
        delete hintWindow_;
        hintWindow_ = nullptr;
    }
}

void TApplication::ActivateHint(TPoint p) {
    if (!showHint_) return;
    TControl* c = FindDragTarget(p, true);
    std::string hint;
    for (TControl* x = c; x; x = x->Parent())
        if (!x->Hint().empty()) {
            hint = x->Hint();
            break;
        }
    if (!c || !c->ShowHint() || hint.empty()) {
        CancelHint();
        return;
    }
    hint = GetShortHint(hint);
    if (hint.empty()) return;
    if (!hintWindow_) {
        hintWindow_ = hintWindowClass_ ? hintWindowClass_(this) : new THintWindow(this);
    }
    TRect r = hintWindow_->CalcHintRect(Screen->Width(), hint);
    const int w = r.Width(), h = r.Height();
    r = Bounds(p.X, p.Y + 16, w, h);
    hintControl_ = c;
    hintWindow_->ActivateHint(r, hint);
    const int nr = ++hintShown_;
    if (hintHidePause_ > 0)
        QTimer::singleShot(hintHidePause_, hintWindow_ ? priv::PeerOf(hintWindow_) : nullptr, [this, nr] {
            if (hintShown_ == nr) CancelHint();
        });
}

void TApplication::CancelHint() { priv::HideHint(); }

void TApplication::SetHint(const std::string& h) {
    if (h == hint_) return;
    hint_ = h;
    if (OnHint) {
        OnHint(this);
        return;
    }
    std::function<bool(TWinControl*)> show = [&](TWinControl* w) {
        for (int i = 0; i < w->ControlCount(); ++i) {
            TControl* c = w->Controls(i);
            if (auto* bar = dynamic_cast<TStatusBar*>(c); bar && bar->AutoHint()) {
                bar->ShowAutoHint(hint_);
                return true;
            }
            if (auto* cw = dynamic_cast<TWinControl*>(c); cw && show(cw)) return true;
        }
        return false;
    };
    TForm* active = Screen->ActiveForm();
    if (active && show(active)) return;
    if (mainForm_ && mainForm_ != active) show(mainForm_);
}

std::string GetShortHint(const std::string& hint) {
    const int bar = rtl::Pos("|", hint);
    return bar > 0 ? rtl::Copy(hint, 1, bar - 1) : hint;
}

std::string GetLongHint(const std::string& hint) {
    const int bar = rtl::Pos("|", hint);
    return bar > 0 ? rtl::Copy(hint, bar + 1, static_cast<int>(hint.size())) : hint;
}

void FlashWindow(TWinControl* window, bool invert) {
    if (!window || !invert) return;
    priv::EnsureApp();
    QWidget* w = priv::PeerOf(window)->window();
    // Held until the window is activated, as the platform's single flash stays lit.
    if (w->isVisible()) QApplication::alert(w, 0);
}

// ---- TScreen and TMouse ---------------------------------------------------------

TScreen::TScreen() : TComponent(nullptr) {
    hintFont_.SetName("Tahoma");
    hintFont_.SetSize(8);
    hintFont_.SetColor(clInfoText);
}

const std::vector<std::string>& TScreen::Fonts() const {
    if (!fonts_.empty()) return fonts_;
    priv::EnsureApp();
    std::vector<std::string> namen;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family)) continue;
        namen.push_back(priv::WindowsFontName(family));
    }
    fonts_ = FontList(std::move(namen));
    return fonts_;
}

std::vector<std::string> TScreen::FontList(std::vector<std::string> namen) {
    SortTextsLocale(namen);
    namen.erase(std::unique(namen.begin(), namen.end(),
                            [](const std::string& a, const std::string& b) { return rtl::AnsiSameText(a, b); }),
                namen.end());
    return namen;
}

int TScreen::Width() const {
    priv::EnsureApp();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1024;
}

int TScreen::Height() const {
    priv::EnsureApp();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 768;
}

TRect TScreen::WorkAreaRect() const {
    priv::EnsureApp();
    QScreen* s = QGuiApplication::primaryScreen();
    const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    return Rect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

void TScreen::SetCursor(TCursor c) {
    if (c == cursor_) return;
    priv::EnsureApp();
    if (cursor_ != crDefault) QApplication::restoreOverrideCursor();
    cursor_ = c;
    if (c == crHourGlass) QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (c != crDefault) QApplication::setOverrideCursor(Qt::ArrowCursor);
}

TWinControl* TScreen::ActiveControl() const { return activeForm_ ? activeForm_->ActiveControl() : nullptr; }

TPoint TMouse::CursorPos() const {
    if (!priv::g_cursorKnown) {
        priv::EnsureApp();
        const QPoint p = QCursor::pos();
        return {p.x(), p.y()};
    }
    return {priv::g_cursor.x(), priv::g_cursor.y()};
}

void TMouse::SetCursorPos(TPoint p) {
    priv::EnsureApp();
    QCursor::setPos(p.X, p.Y);
    priv::NoteCursorPos(QPoint(p.X, p.Y));
}

// ---- messages --------------------------------------------------------------------

bool PostMessage(TControl* target, unsigned msg, intptr_t wParam, intptr_t lParam) {
    if (!target) return false;
    priv::QueueItem item;
    item.target = target;
    item.msg = msg;
    item.wParam = wParam;
    item.lParam = lParam;
    priv::g_queue.push_back(std::move(item));
    priv::WakeDispatcher();
    return true;
}

bool PeekMessage(TMsg& msg, TControl* target, unsigned lo, unsigned hi, unsigned remove) {
    for (auto it = priv::g_queue.begin(); it != priv::g_queue.end(); ++it) {
        if (target && it->target != target) continue;
        if ((lo || hi) && (it->msg < lo || it->msg > hi)) continue;
        msg = TMsg{it->target, it->msg, it->wParam, it->lParam};
        if (remove & PM_REMOVE) priv::g_queue.erase(it);
        return true;
    }
    return false;
}

short GetKeyState(int vk) {
    bool down = false;
    if (vk == VK_SHIFT) down = priv::g_mods & Qt::ShiftModifier;
    else if (vk == VK_CONTROL) down = priv::g_mods & Qt::ControlModifier;
    else if (vk == VK_MENU) down = priv::g_mods & Qt::AltModifier;
    else if (vk >= 0 && vk < 256) down = priv::g_keyDown[vk];
    return down ? static_cast<short>(0x8000) : 0;
}

namespace testing {
void SetModalResponder(ModalResponder responder) { priv::g_responder = std::move(responder); }
} // namespace testing

void ResetState() {
    testing::DestroyAllForms();
    TApplication& a = *Application;
    a.OnEndRequest = nullptr;
    a.OnEndWhileModal = nullptr;
    a.OnDisplayLost = nullptr;
    priv::g_displayLost = false;
    a.OnException = nullptr;
    a.OnMessage = nullptr;
    a.OnIdle = nullptr;
    a.OnActivate = nullptr;
    a.OnDeactivate = nullptr;
    a.OnHint = nullptr;
    a.SetShowMainForm(true);
    a.SetHintPause(500);
    // The hint window goes with its class: the next hint builds the default one.
    a.SetShowHint(false);
    a.SetShowHint(true);
    a.SetHintWindowClass({});
    ReleaseInstanceGuards();
    testing::SetSoundPlayer("");
    win::ResetState();
    SetProgramLanguage("");
}

} // namespace vcl
