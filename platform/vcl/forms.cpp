#include "platform/vcl/forms.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtGui/QAction>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include <xcb/xproto.h>

#include "platform/vcl/application.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/qt_private.h"
#include "platform/vcl/stdctrls.h"

namespace vcl {

namespace priv {

bool g_syncFromPeer = false;

// Top-level window of a form: follows moves and resizes by the window system and
// turns the close box into Close.
class FormPeer : public Peer<QWidget> {
public:
    explicit FormPeer(TForm* f) : Peer<QWidget>(f, false) {}
    QScrollBar* hbar = nullptr;
    QScrollBar* vbar = nullptr;
    QMenuBar* menuBar = nullptr;
    int menuBarHeight = 0; // fixed when the bar is made, whatever its items
    // A bar made before its window was first shown waits hidden for the window's first
    // exposure: its height meanwhile comes from its font's size, so no text is measured
    // and the font system loads after the window maps, before its first drawing.
    bool menuBarWaits = false;

    // Work that measures text, left to the window's first exposure (TForm::BeforeFirstDrawing).
    std::vector<std::function<void()>> beforeDrawing;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && o == windowHandle() && windowHandle()->isExposed()) Exposed();
        return Peer<QWidget>::eventFilter(o, e);
    }

    // The window is on the screen and not yet drawn.
    void Exposed() {
        if (menuBarWaits) SettleMenuBar();
        auto jobs = std::move(beforeDrawing);
        beforeDrawing.clear();
        for (auto& job : jobs) job();
    }

    // Shows a waiting bar and takes its measured height where the font's size misjudged it.
    void SettleMenuBar();
    // The window system destroyed the window under the form (another client did): it is
    // made anew when the form is shown again.
    bool fensterVerloren = false;

    bool nativeEvent(const QByteArray& typ, void* nachricht, qintptr* ergebnis) override {
        if (typ == "xcb_generic_event_t") {
            const auto* ev = static_cast<const xcb_generic_event_t*>(nachricht);
            if ((ev->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
                static_cast<const xcb_destroy_notify_event_t*>(nachricht)->window == static_cast<xcb_window_t>(winId()))
                FensterZerstoert();
        }
        return Peer<QWidget>::nativeEvent(typ, nachricht, ergebnis);
    }

protected:
    // A form whose window vanished counts as closed, as by its close box: otherwise it
    // stays visible to the program, and showing it again shows nothing.
    void FensterZerstoert() {
        fensterVerloren = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                auto* f = static_cast<TForm*>(ctl);
                if (!f || !f->Visible()) return;
                if (!LayerAccess::FormClosing(f)) f->Close();
                if (f->Visible() && !f->Modal()) f->SetVisible(false);
            },
            Qt::QueuedConnection);
    }

    bool event(QEvent* e) override {
        auto* f = static_cast<TForm*>(ctl);
        if (f) {
            switch (e->type()) {
            case QEvent::Close:
                e->ignore();
                if (!LayerAccess::FormClosing(f)) f->Close();
                return true;
            case QEvent::Resize:
            case QEvent::Move:
                if (e->spontaneous() && isVisible()) {
                    const QRect fr = OuterGeometry(f);
                    g_syncFromPeer = true;
                    f->SetBounds(fr.x(), fr.y(), fr.width(), fr.height());
                    g_syncFromPeer = false;
                    // A size the form refused goes back to the window system.
                    if (e->type() == QEvent::Resize && (f->Width() != fr.width() || f->Height() != fr.height()))
                        resize(ClientGeometry(f).size());
                }
                break;
            case QEvent::WindowStateChange: {
                // The title bar's maximise and restore buttons change the form's state, as
                // the window system's size message does; a minimised window is not told.
                TWindowState& zustand = LayerAccess::FormWindowState(f);
                if (windowState() & Qt::WindowMaximized) zustand = wsMaximized;
                else if (zustand == wsMaximized && !(windowState() & Qt::WindowMinimized)) zustand = wsNormal;
                break;
            }
            case QEvent::WindowActivate:
                if (Offscreen()) break;
                if (!f->TakesFocus()) {
                    // A window manager that activates every new window: the keyboard goes
                    // back to the window that had it.
                    if (TForm* vorher = Screen->ActiveForm(); vorher && vorher != f && vorher->Visible())
                        PeerOf(vorher)->activateWindow();
                    break;
                }
                // Also answers a waiting request of the program for this or another form.
                if (!SystemActivationOverridden(f) && f->Visible() && Screen->ActiveForm() != f)
                    ActivateForm(f, false);
                break;
            default: break;
            }
        }
        return Peer<QWidget>::event(e);
    }
};

FormPeer* FormPeerOf(TForm* f) { return static_cast<FormPeer*>(PeerLinkOf(f)); }

namespace {

// The line height of the families the programs draw with, ascender plus descender per em
// as their fonts give them; Qt rounds a line of text up to whole pixels.
struct Zeilenhoehe {
    const char* family;
    double proEm;
};
constexpr Zeilenhoehe kZeilenhoehen[] = {
    {"Liberation Sans", 0.905 + 0.212},
    {"Liberation Serif", 0.891 + 0.216},
    {"Liberation Mono", 0.833 + 0.300},
    {"DejaVu Sans", 0.928 + 0.236},
};
// What the menu bar of the programs' style adds to a line of text.
constexpr int kMenuBarRand = 5;

} // namespace

int MenuBarHeightMeasured(const QFont& font) {
    // A bar with one entry, so the height does not change with the items.
    QMenuBar bar;
    bar.setNativeMenuBar(false);
    bar.setFont(font);
    QAction probe(QStringLiteral("X"));
    bar.addAction(&probe);
    const int h = bar.sizeHint().height();
    bar.removeAction(&probe);
    return h;
}

int MenuBarHeightFromFont(const QFont& font) {
    const int px = font.pixelSize();
    if (px <= 0) return 0;
    const QString family = font.family();
    for (const Zeilenhoehe& z : kZeilenhoehen)
        if (family == QLatin1String(z.family))
            return static_cast<int>(std::ceil(px * z.proEm - 1e-9)) + kMenuBarRand;
    return 0;
}

void MenuBarReady(TForm* f) {
    FormPeer* p = f ? FormPeerOf(f) : nullptr;
    if (p && p->menuBarWaits && f->Visible()) p->SettleMenuBar();
}

void FormPeer::SettleMenuBar() {
    menuBarWaits = false;
    auto* f = static_cast<TForm*>(ctl);
    if (!menuBar || !f) return;
    menuBar->show();
    const int h = MenuBarHeightMeasured(menuBar->font());
    if (h == menuBarHeight) return;
    menuBarHeight = h;
    LayerAccess::MenuBarHeightChanged(f);
}

bool FormNativeEvent(TForm* f, const char* typ, void* nachricht) {
    qintptr ergebnis = 0;
    return FormPeerOf(f)->nativeEvent(typ, nachricht, &ergebnis);
}

FrameMargins FormFrame(const TForm* f) {
    auto* link = PeerLinkOf(f);
    if (!link) return {};
    QWidget* w = link->Widget();
    if (w->isVisible()) {
        const QRect fg = w->frameGeometry(), g = w->geometry();
        if (fg != g) return {g.x() - fg.x(), g.y() - fg.y(), fg.right() - g.right(), fg.bottom() - g.bottom(), true};
    }
    // Not shown, or not framed by the manager yet.
    return ExpectedFrame(w);
}

// The window's client rectangle for the form's outer bounds. Placing the client, not the
// frame, keeps the position right also before the manager has framed the window.
QRect ClientGeometry(const TForm* f) {
    const FrameMargins m = FormFrame(f);
    return QRect(f->Left() + m.left, f->Top() + m.top, std::max(0, f->Width() - m.left - m.right),
                 std::max(0, f->Height() - m.top - m.bottom));
}

QRect g_testWorkArea;

QRect WorkAreaFor(const QRect& outer) {
    if (Offscreen()) return g_testWorkArea;
    QScreen* scr = QGuiApplication::screenAt(outer.center());
    if (!scr) scr = QGuiApplication::primaryScreen();
    return scr ? scr->availableGeometry() : QRect();
}

QRect OuterGeometry(const TForm* f) {
    const QRect g = PeerLinkOf(f)->Widget()->geometry();
    const FrameMargins m = FormFrame(f);
    return g.adjusted(-m.left, -m.top, m.right, m.bottom);
}

QWidget* FormMenuBar(TForm* f) {
    FormPeer* p = FormPeerOf(f);
    return p ? p->menuBar : nullptr;
}

int ClientOffsetY(const TWinControl* c) {
    auto* f = dynamic_cast<const TForm*>(c);
    if (!f) return 0;
    FormPeer* p = FormPeerOf(const_cast<TForm*>(f));
    return p && p->menuBar ? p->menuBarHeight : 0;
}

} // namespace priv

namespace {
bool g_scrolling = false;
// Modal windows shown while a window that stays on top is visible: kept above it too.
std::set<const TForm*> g_modalOnTop;
}

// ---- scroll bars ----------------------------------------------------------

void TControlScrollBar::SetVisible(bool v) { visible_ = v; form_.UpdateScrollBars(); }
// A range set by the program replaces the automatic one: the form stops computing it.
void TControlScrollBar::SetRange(int r) {
    form_.autoScroll_ = false;
    range_ = std::max(0, r);
    form_.UpdateScrollBars();
}
void TControlScrollBar::SetSize(int s) { size_ = s > 0 ? s : 16; form_.UpdateScrollBars(); }

bool TControlScrollBar::IsScrollBarVisible() const {
    if (!visible_) return false;
    // Measured against the whole client area first: content that fits it needs no bar, even
    // when it would not fit beside the other bar (a band as wide as the window otherwise
    // brings up both bars, each for the room the other takes).
    const TControlScrollBar& h = form_.HorzScrollBar();
    const TControlScrollBar& v = form_.VertScrollBar();
    const int breite = form_.Width() - form_.FrameWidth(), hoehe = form_.Height() - form_.FrameHeight();
    const bool hZuBreit = h.visible_ && h.range_ > breite;
    const bool vZuHoch = v.visible_ && v.range_ > hoehe;
    if (kind_ == sbVertical) return vZuHoch || (hZuBreit && range_ > hoehe - h.size_);
    return hZuBreit || (vZuHoch && range_ > breite - v.size_);
}

void TControlScrollBar::SetPosition(int p) {
    const int extent = kind_ == sbVertical ? form_.ClientHeight() : form_.ClientWidth();
    p = std::clamp(p, 0, std::max(0, range_ - extent));
    if (!IsScrollBarVisible()) p = 0;
    if (p == position_) return;
    const int delta = position_ - p;
    position_ = p;
    if (kind_ == sbVertical) form_.ScrollBy(0, delta);
    else form_.ScrollBy(delta, 0);
    form_.UpdateScrollBars();
}

// ---- TForm ---------------------------------------------------------------

TForm::TForm(TComponent* AOwner)
    : TCustomControl(AOwner), hScroll_(*this, sbHorizontal), vScroll_(*this, sbVertical) {
    priv::EnsureApp();
    LayerAccess::SetVisibleRaw(this, false);
    auto* peer = new priv::FormPeer(this);
    priv::AttachPeer(this, peer);
    peer->setAttribute(Qt::WA_DeleteOnClose, false);
    SetParentFont(false);
    LayerAccess::Forms().push_back(this);
    ApplyWindowFlags();
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
    if (menu_) menu_->form_ = nullptr;
    auto& forms = LayerAccess::Forms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    priv::ControlDestroyed(this);
}

void TForm::Notification(TComponent* c, TOperation op) {
    if (op == opRemove && c == activeControl_) activeControl_ = nullptr;
    TCustomControl::Notification(c, op);
}

void TForm::SetConstraints(int minWidth, int minHeight) {
    minWidth_ = minWidth;
    minHeight_ = minHeight;
    SetBounds(Left(), Top(), Width(), Height());
}

void TForm::SetBounds(int l, int t, int w, int h) {
    TCustomControl::SetBounds(l, t, std::max(w, minWidth_), std::max(h, minHeight_));
}

int TForm::FrameWidth() const {
    const priv::FrameMargins m = priv::FormFrame(this);
    return m.left + m.right;
}

int TForm::FrameHeight() const {
    const priv::FrameMargins m = priv::FormFrame(this);
    return m.top + m.bottom + priv::ClientOffsetY(this);
}

int TForm::ClientWidth() const {
    return Width() - FrameWidth() - (vScroll_.IsScrollBarVisible() ? vScroll_.Size() : 0);
}

int TForm::ClientHeight() const {
    return Height() - FrameHeight() - (hScroll_.IsScrollBarVisible() ? hScroll_.Size() : 0);
}

TPoint TForm::ClientOrigin() const {
    auto* link = priv::PeerLinkOf(this);
    if (link && link->Widget()->isVisible()) {
        const QPoint p = link->Widget()->mapToGlobal(QPoint(0, priv::ClientOffsetY(this)));
        return {p.x(), p.y()};
    }
    return {Left(), Top() + priv::ClientOffsetY(this)};
}

void TForm::BoundsChanged(bool moved, bool sized) {
    if (!priv::g_syncFromPeer) {
        QWidget* w = priv::PeerOf(this);
        if (moved || sized) w->setGeometry(priv::ClientGeometry(this));
    }
    if (sized) {
        PlaceMenuBar();
        UpdateScrollBars();
        AlignControls();
        Resize();
    }
    if (moved) Perform(WM_MOVE, 0, 0);
}

void TForm::TextChanged() { priv::PeerOf(this)->setWindowTitle(priv::ToQ(Caption())); }

void TForm::AlignControls() { TWinControl::AlignControls(); }

void TForm::ApplyWindowFlags() {
    QWidget* w = priv::PeerOf(this);
    Qt::WindowFlags fl = Qt::Window;
    switch (borderStyle_) {
    case bsNone: fl |= Qt::FramelessWindowHint; break;
    case bsDialog: fl = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    case bsToolWindow:
    case bsSizeToolWin: fl = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    default: fl |= Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    }
    if (borderStyle_ != bsNone) {
        if (borderIcons_.Contains(biSystemMenu)) fl |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderIcons_.Contains(biMinimize) && borderStyle_ != bsDialog) fl |= Qt::WindowMinimizeButtonHint;
        if (borderIcons_.Contains(biMaximize) && borderStyle_ != bsDialog) fl |= Qt::WindowMaximizeButtonHint;
    }
    if (formStyle_ == fsStayOnTop || g_modalOnTop.count(this)) fl |= Qt::WindowStaysOnTopHint;
    if (!takesFocus_) fl |= Qt::WindowDoesNotAcceptFocus;
    if (w->windowFlags() != fl) {
        const bool vis = w->isVisible();
        w->setWindowFlags(fl);
        if (vis) w->show();
    }
}

void TForm::PlaceMenuBar() {
    auto* peer = priv::FormPeerOf(this);
    if (!peer || !peer->menuBar) return;
    peer->menuBar->setGeometry(0, 0, std::max(0, Width() - FrameWidth()), peer->menuBarHeight);
}

void TForm::SetMenu(TMainMenu* m) {
    if (m == menu_) return;
    if (m && m->form_ && m->form_ != this) m->form_->SetMenu(nullptr);
    if (menu_) menu_->form_ = nullptr;
    menu_ = m;
    auto* peer = priv::FormPeerOf(this);
    if (m) {
        m->form_ = this;
        if (!peer->menuBar) {
            peer->menuBar = new QMenuBar(peer);
            peer->menuBar->setNativeMenuBar(false);
            // While the window is not shown the height comes from the font's size: the bar
            // shows, and its height is checked, when the window is next exposed.
            const int geschaetzt = peer->isVisible() ? 0 : priv::MenuBarHeightFromFont(peer->menuBar->font());
            peer->menuBarWaits = geschaetzt > 0;
            peer->menuBarHeight =
                geschaetzt > 0 ? geschaetzt : priv::MenuBarHeightMeasured(peer->menuBar->font());
        }
        priv::FillMenuBar(m);
        PlaceMenuBar();
        if (peer->menuBarWaits) peer->menuBar->hide();
        else peer->menuBar->show();
    } else if (peer->menuBar) {
        delete peer->menuBar;
        peer->menuBar = nullptr;
        peer->menuBarWaits = false;
    }
    MenuBarHeightChanged();
}

void TForm::MenuBarHeightChanged() {
    auto* peer = priv::FormPeerOf(this);
    PlaceMenuBar();
    // The window keeps its outer size; the client area gives room to the bar.
    peer->resize(priv::ClientGeometry(this).size());
    for (TControl* c : controls_)
        if (auto* w = dynamic_cast<TWinControl*>(c)) priv::SyncPeer(w);
    UpdateScrollBars();
    AlignControls();
    Invalidate();
}

void TForm::SetBorderStyle(TBorderStyle s) { borderStyle_ = s; ApplyWindowFlags(); }
void TForm::SetBorderIcons(TBorderIcons i) { borderIcons_ = i; ApplyWindowFlags(); }
void TForm::SetFormStyle(TFormStyle s) { formStyle_ = s; ApplyWindowFlags(); }

void TForm::SetWindowState(TWindowState s) {
    windowState_ = s;
    QWidget* w = priv::PeerOf(this);
    if (!w->isVisible()) return;
    if (s == wsMaximized) w->showMaximized();
    else if (s == wsMinimized) w->showMinimized();
    else w->showNormal();
}

void TForm::SetAutoScroll(bool v) {
    // Switching the automatic range off leaves no range behind.
    if (autoScroll_ && !v) hScroll_.range_ = vScroll_.range_ = 0;
    autoScroll_ = v;
    UpdateScrollBars();
}

void TForm::UpdateScrollBars() {
    if (g_scrolling) return;
    auto* peer = priv::FormPeerOf(this);
    if (!peer) return;
    if (autoScroll_) {
        int bottom = 0, right = 0;
        for (TControl* c : controls_) {
            if (!c->Visible() || c->Align() != alNone) continue;
            bottom = std::max(bottom, c->Top() + c->Height());
            right = std::max(right, c->Left() + c->Width());
        }
        vScroll_.range_ = bottom + vScroll_.position_;
        hScroll_.range_ = right + hScroll_.position_;
    }
    const bool vShown = vScroll_.IsScrollBarVisible();
    const bool hShown = hScroll_.IsScrollBarVisible();
    const int cw = Width() - FrameWidth(), ch = Height() - FrameHeight();
    const int top = priv::ClientOffsetY(this);
    auto setup = [&](QScrollBar*& bar, Qt::Orientation o, TControlScrollBar& sb, bool shown) {
        if (!shown) {
            if (bar) bar->hide();
            if (sb.position_ != 0) {
                const int d = sb.position_;
                sb.position_ = 0;
                if (o == Qt::Vertical) ScrollBy(0, d);
                else ScrollBy(d, 0);
            }
            return;
        }
        if (!bar) {
            bar = new QScrollBar(o, peer);
            QObject::connect(bar, &QScrollBar::valueChanged, bar, [&sb](int v) {
                if (v != sb.Position()) sb.SetPosition(v);
            });
        }
        const int extent = o == Qt::Vertical ? ClientHeight() : ClientWidth();
        const QSignalBlocker block(bar);
        bar->setRange(0, std::max(0, sb.range_ - extent));
        bar->setPageStep(std::max(1, extent));
        bar->setSingleStep(sb.increment_);
        bar->setValue(sb.position_);
        if (o == Qt::Vertical) bar->setGeometry(cw - sb.size_, top, sb.size_, ch - (hShown ? hScroll_.size_ : 0));
        else bar->setGeometry(0, top + ch - sb.size_, cw - (vShown ? vScroll_.size_ : 0), sb.size_);
        bar->show();
        bar->raise();
    };
    setup(peer->vbar, Qt::Vertical, vScroll_, vShown);
    setup(peer->hbar, Qt::Horizontal, hScroll_, hShown);
}

void TForm::ScrollBy(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    g_scrolling = true;
    for (TControl* c : std::vector<TControl*>(controls_))
        c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
    g_scrolling = false;
    Invalidate();
}

bool TForm::Showing() const { return Visible(); }

void TForm::PlaceForShow() {
    int l = Left(), t = Top();
    TForm* mf = Application->MainForm();
    QScreen* scr = QGuiApplication::primaryScreen();
    QRect sg = scr ? scr->geometry() : QRect(0, 0, 1024, 768);
    // Centred in the part of the screen no panel covers.
    if (const QRect area = priv::WorkAreaFor(sg); !area.isEmpty()) sg = area;
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        l = sg.x() + (sg.width() - Width()) / 2;
        t = sg.y() + (sg.height() - Height()) / 2;
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TForm* ref = position_ == poOwnerFormCenter ? dynamic_cast<TForm*>(Owner()) : mf;
        if (ref && ref != this && ref->Visible()) {
            l = ref->Left() + (ref->Width() - Width()) / 2;
            t = ref->Top() + (ref->Height() - Height()) / 2;
        } else {
            l = sg.x() + (sg.width() - Width()) / 2;
            t = sg.y() + (sg.height() - Height()) / 2;
        }
        break;
    }
    default: break;
    }
    // A window larger than the work area would hide its buttons beyond the screen's edge,
    // and one placed off the screen (a screen since removed, a smaller one) could not be
    // reached: it is kept inside the area, its scroll bars showing what no longer fits.
    QRect r(l, t, Width(), Height());
    const QRect area = priv::WorkAreaFor(r);
    if (!area.isEmpty()) {
        r.setWidth(std::min(r.width(), area.width()));
        r.setHeight(std::min(r.height(), area.height()));
        r.moveLeft(std::clamp(r.left(), area.left(), area.left() + area.width() - r.width()));
        r.moveTop(std::clamp(r.top(), area.top(), area.top() + area.height() - r.height()));
    }
    SetBounds(r.left(), r.top(), r.width(), r.height());
}

void TForm::SetVisible(bool v) {
    if (v == Visible()) return;
    QWidget* w = priv::PeerOf(this);
    if (v) {
        ShowPeer(true);
    } else {
        DoHide();
        LayerAccess::SetVisibleRaw(this, false);
        w->hide();
        priv::FormHidden(this);
    }
}

void TForm::ShowPeer(bool activate) {
    QWidget* w = priv::PeerOf(this);
    auto* peer = priv::FormPeerOf(this);
    if (peer->fensterVerloren) {
        peer->fensterVerloren = false;
        if (QWindow* alt = w->windowHandle()) alt->destroy();
    }
    LayerAccess::SetVisibleRaw(this, true);
    PlaceForShow();
    DoShow();
    ApplyWindowFlags();
    w->setGeometry(priv::ClientGeometry(this));
    PlaceMenuBar();
    // The window manager must not hand the focus to a window the program shows without
    // activating it; a form shown the usual way later takes it again.
    w->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    if (windowState_ == wsMaximized) w->showMaximized();
    else w->show();
    if ((peer->menuBarWaits || !peer->beforeDrawing.empty()) && w->windowHandle())
        w->windowHandle()->installEventFilter(peer);
    UpdateScrollBars();
    if (activate) priv::ActivateForm(this);
}

void TForm::BeforeFirstDrawing(std::function<void()> job) {
    auto* peer = priv::FormPeerOf(this);
    QWindow* fenster = peer->windowHandle();
    if (peer->isVisible() && fenster && fenster->isExposed()) {
        job();
        return;
    }
    peer->beforeDrawing.push_back(std::move(job));
}

void TForm::Show() {
    SetVisible(true);
    // A window the user minimised is still visible: showing it again must restore it.
    if (Minimized()) {
        if (windowState_ == wsMinimized) windowState_ = wsNormal;
        QWidget* w = priv::PeerOf(this);
        if (windowState_ == wsMaximized) w->showMaximized();
        else w->showNormal();
    }
    BringToFront();
}

bool TForm::Minimized() const {
    if (!Visible() || !PeerHandle()) return false;
    return priv::PeerOf(const_cast<TForm*>(this))->isMinimized();
}

bool TForm::WaitUntilOnScreen(int waitMs) {
    if (!Visible() || !PeerHandle()) return false;
    QWindow* fenster = priv::PeerOf(this)->windowHandle();
    if (!fenster) return false;
    QElapsedTimer uhr;
    uhr.start();
    // Waiting costs no processor time: the window manager needs it to map the window.
    while (!fenster->isExposed() && uhr.elapsed() < waitMs) {
        Application->ProcessMessages();
        if (!fenster->isExposed()) QThread::msleep(1);
    }
    Application->ProcessMessages(); // paints it
    return fenster->isExposed();
}

void TForm::SetTakesFocus(bool v) {
    if (v == takesFocus_) return;
    takesFocus_ = v;
    ApplyWindowFlags();
}

void TForm::ShowNoActivate() {
    if (!Visible()) ShowPeer(false);
    if (!priv::Offscreen()) priv::PeerOf(this)->raise();
}

void TForm::BringToFront() {
    if (!Visible()) return;
    if (!priv::Offscreen()) priv::PeerOf(this)->raise();
    if (Screen->ActiveForm() != this) priv::ActivateForm(this);
}

bool TForm::Active() const { return Screen->ActiveForm() == this; }

void TForm::SetActiveControl(TWinControl* c) {
    if (c == activeControl_) return;
    if (c && (GetParentForm(c) != this || c == this || !c->CanFocus()))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (Active()) priv::FocusControl(this, c);
    else activeControl_ = c;
}

namespace {
void TabList(TWinControl* parent, std::vector<TWinControl*>& out) {
    std::vector<TWinControl*> kids;
    for (TControl* c : LayerAccess::Children(parent))
        if (c->IsWindowed()) kids.push_back(static_cast<TWinControl*>(c));
    std::stable_sort(kids.begin(), kids.end(), [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TWinControl* k : kids) {
        out.push_back(k);
        TabList(k, out);
    }
}
} // namespace

void TForm::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
    std::vector<TWinControl*> list;
    TWinControl* scope = (current && !checkTabStop && current->Parent()) ? current->Parent() : this;
    TabList(scope, list);
    if (list.empty()) return;
    auto it = std::find(list.begin(), list.end(), current);
    const int n = static_cast<int>(list.size());
    int i = it == list.end() ? (goForward ? -1 : n) : static_cast<int>(it - list.begin());
    for (int step = 0; step < n; ++step) {
        i = goForward ? (i + 1) % n : (i - 1 + n) % n;
        TWinControl* c = list[static_cast<size_t>(i)];
        if (c == current) break;
        if (c->CanFocus() && (!checkTabStop || c->TabStop())) {
            SetActiveControl(c);
            return;
        }
    }
}

bool TForm::DialogKey(uint16_t key, TShiftState shift) {
    if (shift.Contains(ssAlt)) return false;
    if (key == VK_TAB) {
        if (shift.Contains(ssCtrl)) return false;
        SelectNext(activeControl_, !shift.Contains(ssShift), true);
        return true;
    }
    if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
        if (!activeControl_) return false;
        SelectNext(activeControl_, key == VK_RIGHT || key == VK_DOWN, false);
        return true;
    }
    if ((key == VK_RETURN || key == VK_ESCAPE) && shift.Empty()) {
        // Enter goes to the focused button, else to the default one; Esc to the cancel one.
        std::vector<TWinControl*> list;
        TabList(this, list);
        auto* focusedButton = dynamic_cast<TButton*>(activeControl_);
        for (TWinControl* c : list) {
            auto* b = dynamic_cast<TButton*>(c);
            if (!b || !b->CanFocus()) continue;
            const bool active = focusedButton ? b == focusedButton : b->Default();
            if ((key == VK_RETURN && active) || (key == VK_ESCAPE && b->Cancel())) {
                b->Click();
                return true;
            }
        }
    }
    return false;
}

bool TForm::DialogChar(char ch) {
    const auto gross = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    std::vector<TWinControl*> list;
    TabList(this, list);
    for (TWinControl* c : list) {
        auto* b = dynamic_cast<TButton*>(c);
        if (!b || !b->CanFocus()) continue;
        const std::string& t = b->Caption();
        for (std::size_t k = 0; k + 1 < t.size(); ++k) {
            if (t[k] != '&') continue;
            if (t[k + 1] == '&') {
                ++k;
                continue;
            }
            if (gross(t[k + 1]) == gross(ch)) {
                b->Click();
                return true;
            }
            break;
        }
    }
    return false;
}

TModalResult TForm::ShowModal() {
    if (Visible() || !Enabled() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
    modal_ = true;
    modalResult_ = mrNone;
    QWidget* w = priv::PeerOf(this);
    w->setWindowModality(Qt::ApplicationModal);
    // Behind a window that stays on top the modal window could not be reached.
    const bool obenauf = formStyle_ != fsStayOnTop && priv::StayOnTopWindowShown(w);
    if (obenauf) {
        g_modalOnTop.insert(this);
        ApplyWindowFlags();
    }
    // The window it is opened from is its owner, as the class library makes the active
    // form the owner of a modal one: the window manager then keeps the modal window in
    // front of it, also when the owner is clicked.
    QWindow* fenster = nullptr;
    QWindow* frueherEigner = nullptr;
    TForm* eigner = Screen->ActiveForm();
    if (eigner && eigner != this && eigner->Visible()) {
        QWidget* ew = priv::PeerOf(eigner);
        w->winId();
        ew->winId();
        fenster = w->windowHandle();
        if (fenster && ew->windowHandle()) {
            frueherEigner = fenster->transientParent();
            fenster->setTransientParent(ew->windowHandle());
        } else {
            fenster = nullptr;
        }
    }
    Show();
    priv::RunModalLoop(this);
    modal_ = false;
    if (Visible()) SetVisible(false);
    if (fenster) fenster->setTransientParent(frueherEigner);
    // Only after hiding: Qt forgets a modal window when it is hidden as one.
    w->setWindowModality(Qt::NonModal);
    if (obenauf) {
        g_modalOnTop.erase(this);
        ApplyWindowFlags();
    }
    return modalResult_;
}

void TForm::Close() {
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    if (closing_) return;
    if (!CloseQuery()) return;
    closing_ = true;
    TCloseAction action = caHide;
    DoClose(action);
    closing_ = false;
    if (action == caNone) return;
    if (Application->MainForm() == this) {
        Application->Terminate();
        SetVisible(false);
    } else if (action == caHide) {
        SetVisible(false);
    } else if (action == caMinimize) {
        SetWindowState(wsMinimized);
    } else {
        Release();
    }
}

void TForm::Release() { PostMessage(this, CM_RELEASE); }

bool TForm::CloseQuery() {
    bool can = true;
    if (OnCloseQuery) OnCloseQuery(this, can);
    return can;
}

void TForm::Activate() { if (OnActivate) OnActivate(this); }
void TForm::Deactivate() { if (OnDeactivate) OnDeactivate(this); }
void TForm::DoClose(TCloseAction& a) { if (OnClose) OnClose(this, a); }
void TForm::DoShow() { if (OnShow) OnShow(this); }
void TForm::DoHide() { if (OnHide) OnHide(this); }
void TForm::Paint() { if (OnPaint) OnPaint(this); }

// ---- THintWindow ---------------------------------------------------------

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
    priv::EnsureApp();
    LayerAccess::SetVisibleRaw(this, false);
    auto* peer = new priv::Peer<QWidget>(this, false);
    peer->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    peer->setAttribute(Qt::WA_ShowWithoutActivating);
    priv::AttachPeer(this, peer);
    SetParentFont(false);
    Font().Assign(Screen->HintFont());
    SetColor(clInfoBk);
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& hint) {
    TRect r = Rect(0, 0, maxWidth, 0);
    Canvas().Font().Assign(Font());
    Canvas().DrawText(hint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    r.Right += 6;
    r.Bottom += 2;
    return r;
}

void THintWindow::ActivateHint(TRect rect, const std::string& hint) {
    SetCaption(hint);
    SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
    QWidget* w = priv::PeerOf(this);
    w->setGeometry(rect.Left, rect.Top, rect.Width(), rect.Height());
    LayerAccess::SetVisibleRaw(this, true);
    w->show();
    w->raise();
    w->update();
}

void THintWindow::ReleaseHandle() {
    LayerAccess::SetVisibleRaw(this, false);
    if (PeerHandle()) priv::PeerOf(this)->hide();
}

void THintWindow::Paint() {
    TRect r = ClientRect();
    r.Left += 2;
    r.Top += 2;
    Canvas().Font().SetColor(Screen->HintFont().Color());
    Canvas().Brush().SetStyle(bsClear);
    Canvas().DrawText(Caption(), r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
}

} // namespace vcl
