/*
 * Drives the controls from test code by building Qt key, mouse and wheel events and sending them
 * to the widget behind a control, and reads back what those widgets show. Callers give points in
 * the control's own coordinates, which are translated to the receiving widget before an event is
 * built. Events go out through sendEvent, which delivers them before it returns, while Pump runs
 * the event loop for work that is posted or timed. Forms, responders and the work area are shared
 * by the whole process, so DestroyAllForms puts them back between tests.
 */
#include "platform/vcl/testing.h"

#include <xcb/xproto.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>

#include "platform/rtl/strings.h"
#include "platform/vcl/qt_private.h"

namespace vcl::testing {

namespace {

// An explicit target wins, then the active control, then the active form. The result can still be
// null, and SendKeyEvent then drops the key.
TWinControl* KeyTarget(TWinControl* target) {
    if (target) return target;
    if (TWinControl* c = Screen->ActiveControl()) return c;
    return Screen->ActiveForm();
}

void SendKeyEvent(TWinControl* target, QEvent::Type type, uint16_t vk, TShiftState shift, char ch) {
    if (!target) return;
    auto e = priv::MakeKeyEvent(type, vk, shift, ch);
    QCoreApplication::sendEvent(priv::PeerOf(target), e.get());
}

// The peer that receives mouse input for a control, and the point in its coordinates.
QWidget* MouseHost(TControl* c, int& x, int& y) {
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
        y += priv::ClientOffsetY(w);
        return priv::PeerOf(w);
    }
    // A control that is not a TWinControl has no peer, so its parent's peer gets the event and the
    // point moves by the control's place. With Left 10, Top 20 and a client offset of 5, the point
    // (3, 4) becomes (13, 29). Without a parent there is nowhere to send it.
    if (!c->Parent()) return nullptr;
    x += c->Left();
    y += c->Top() + priv::ClientOffsetY(c->Parent());
    return priv::PeerOf(c->Parent());
}

Qt::MouseButton QtButton(TMouseButton b) {
    return b == mbRight ? Qt::RightButton : b == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
}

Qt::KeyboardModifiers QtMods(TShiftState s) {
    Qt::KeyboardModifiers m;
    if (s.Contains(ssShift)) m |= Qt::ShiftModifier;
    if (s.Contains(ssCtrl)) m |= Qt::ControlModifier;
    if (s.Contains(ssAlt)) m |= Qt::AltModifier;
    return m;
}

void SendMouse(QEvent::Type type, TControl* c, int x, int y, TMouseButton button, TShiftState shift) {
    QWidget* host = MouseHost(c, x, y);
    if (!host) return;
    QPointF local(x, y);
    if (auto* link = priv::LinkOf(host)) {
        // Where an inner widget takes the input at this point, the event must go there in that
        // widget's coordinates. The mapping needs the old host, so host changes last.
        if (QWidget* part = link->InputPart(local.toPoint())) {
            local = part->mapFrom(host, local.toPoint());
            host = part;
        }
    }
    const QPointF global = host->mapToGlobal(local.toPoint());
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : QtButton(button);
    // Qt reports the buttons still down after the event, so a release lists none. A move lists
    // none either, which makes it a hover and not a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : b;
    QMouseEvent e(type, local, local, global, b, held, QtMods(shift));
    QCoreApplication::sendEvent(host, &e);
}

void Centre(TControl* c, int& x, int& y) {
    // A negative coordinate asks for the middle, separately for each axis: x = -1 on a control 81
    // wide gives 40.
    if (x < 0) x = c->Width() / 2;
    if (y < 0) y = c->Height() / 2;
}

} // namespace

// Sends no character, only the key code. A target passed in must survive the press, because the
// release goes to the same pointer.
void SendKey(uint16_t vk, TShiftState shift, TWinControl* target) {
    SendKeyEvent(KeyTarget(target), QEvent::KeyPress, vk, shift, 0);
    // The release goes where the focus is now, as on the platform.
    SendKeyEvent(KeyTarget(target), QEvent::KeyRelease, vk, shift, 0);
}

void SendKeyBurst(const std::vector<KeyStroke>& strokes, TWinControl* target) {
    // The flag stays set for the whole burst and must be cleared before the one DrainQueue that
    // follows it. Without an explicit target, each stroke looks up the focus afresh.
    priv::g_holdDrain = true;
    for (const KeyStroke& k : strokes)
        SendKeyEvent(KeyTarget(target), k.release ? QEvent::KeyRelease : QEvent::KeyPress, k.vk, k.shift, 0);
    priv::g_holdDrain = false;
    priv::DrainQueue();
}

void TypeText(const std::string& text, TWinControl* target) {
    for (char ch : text) {
        uint16_t vk = 0;
        TShiftState shift;
        // Virtual key codes of letters and digits equal their ASCII codes: 'a' sends 65 without
        // Shift, 'A' sends 65 with it. Other characters except the space go out with key code 0
        // and only the character itself.
        const char up = rtl::AnsiUpperChar(ch);
        if (up >= 'A' && up <= 'Z') {
            vk = static_cast<uint16_t>(up);
            if (ch == up) shift.Include(ssShift);
        } else if (ch >= '0' && ch <= '9') {
            vk = static_cast<uint16_t>(ch);
        } else if (ch == ' ') {
            vk = VK_SPACE;
        }
        SendKeyEvent(KeyTarget(target), QEvent::KeyPress, vk, shift, ch);
        SendKeyEvent(KeyTarget(target), QEvent::KeyRelease, vk, shift, ch);
    }
}

void MouseDown(TControl* c, int x, int y, TMouseButton b, TShiftState s) { SendMouse(QEvent::MouseButtonPress, c, x, y, b, s); }
void MouseUp(TControl* c, int x, int y, TMouseButton b, TShiftState s) { SendMouse(QEvent::MouseButtonRelease, c, x, y, b, s); }
// The button is only a filler here, since SendMouse reports no button for a move.
void MouseMove(TControl* c, int x, int y, TShiftState s) { SendMouse(QEvent::MouseMove, c, x, y, mbLeft, s); }

void Click(TControl* c, int x, int y) {
    Centre(c, x, y);
    MouseMove(c, x, y);
    MouseDown(c, x, y);
    MouseUp(c, x, y);
}

void DoubleClick(TControl* c, int x, int y) {
    Centre(c, x, y);
    MouseMove(c, x, y);
    MouseDown(c, x, y);
    MouseUp(c, x, y);
    // Qt replaces the second press of a double click with this event, so the order is press,
    // release, double click, release.
    SendMouse(QEvent::MouseButtonDblClick, c, x, y, mbLeft, {});
    MouseUp(c, x, y);
}

// Turns the wheel over the middle of the control. The delta is in Qt's eighths of a degree, so 120
// is one notch of a common wheel.
void Wheel(TControl* c, int delta, TShiftState shift) {
    int x = c->Width() / 2, y = c->Height() / 2;
    QWidget* host = MouseHost(c, x, y);
    if (!host) return;
    const QPointF local(x, y);
    QWheelEvent e(local, host->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, QtMods(shift),
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(host, &e);
}

void MouseLeaveAll() { priv::SetMouseControl(nullptr); }

// The application object must exist before an event loop can run. The timer ends the loop after ms
// milliseconds, and the queue is drained once more afterwards.
void Pump(int ms) {
    priv::EnsureApp();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    priv::DrainQueue();
}

namespace {
// Searches depth first and returns the first match; the root itself is not tested. Owned
// components come before child controls, and both are walked because a control can sit in a parent
// that does not own it.
TControl* Find(TComponent* root, const std::function<bool(TControl*)>& match) {
    if (!root) return nullptr;
    for (int i = 0; i < root->ComponentCount(); ++i) {
        TComponent* c = root->Components(i);
        if (auto* ctl = dynamic_cast<TControl*>(c); ctl && match(ctl)) return ctl;
        if (TControl* hit = Find(c, match)) return hit;
    }
    if (auto* w = dynamic_cast<TWinControl*>(root)) {
        for (int i = 0; i < w->ControlCount(); ++i) {
            TControl* c = w->Controls(i);
            if (match(c)) return c;
            if (TControl* hit = Find(c, match)) return hit;
        }
    }
    return nullptr;
}
} // namespace

TControl* FindControl(TWinControl* root, const std::string& name) {
    return Find(root, [&](TControl* c) { return rtl::AnsiSameText(c->Name(), name); });
}

// The caption must match exactly, so one held as "&OK" is not found by "OK".
TControl* FindControlByCaption(TWinControl* root, const std::string& caption) {
    return Find(root, [&](TControl* c) { return c->Caption() == caption; });
}

bool GrabPng(TForm* form, const std::string& fileName) {
    if (!form) return false;
    QWidget* w = priv::PeerOf(form);
    return w->grab().save(QString::fromStdString(fileName), "PNG");
}

void GrabBitmap(TWinControl* control, TBitmap& into) {
    QWidget* w = priv::PeerOf(control);
    // The bitmap's former image is replaced by one of the widget's size, in a format without
    // alpha.
    priv::ImageOf(into) = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void RecordCanvas(TCanvas& canvas, std::vector<std::string>* log) { priv::SetCanvasLog(canvas, log); }

// Only imitates the X server's notice that the form's window is gone, handing it directly to the
// form's native event handler. Both event and window name the form's own window.
void DestroyNativeWindow(TForm* form) {
    xcb_destroy_notify_event_t ev{};
    ev.response_type = XCB_DESTROY_NOTIFY;
    ev.event = ev.window = static_cast<xcb_window_t>(priv::PeerOf(form)->winId());
    priv::FormNativeEvent(form, "xcb_generic_event_t", &ev);
}

void MinimizeNativeWindow(TForm* form) {
    // Adding the flag keeps the other states, so a maximized form remains marked as maximized
    // while minimized. The short Pump gives the window system time to answer.
    priv::PeerOf(form)->setWindowState(priv::PeerOf(form)->windowState() | Qt::WindowMinimized);
    Pump(20);
}

void MaximizeNativeWindow(TForm* form) {
    priv::PeerOf(form)->setWindowState(priv::PeerOf(form)->windowState() | Qt::WindowMaximized);
    Pump(20);
}

void QuitFromWindowSystem() {
    priv::EnsureApp();
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

void DisplayLost() {
    priv::EnsureApp();
    priv::KeepOnDisplayLost();
}

void DestroyAllForms() {
    priv::HideHint();
    // One at a time from the top of the ownership tree: a form frees the forms it owns,
    // so a copied list would free those twice.
    while (Screen->FormCount() > 0) {
        // The scan restarts after each delete because the list has changed. Forms(0) is the
        // fallback if no form without an owning form turns up.
        TForm* top = Screen->Forms(0);
        for (int i = 0; i < Screen->FormCount(); ++i) {
            TForm* f = Screen->Forms(i);
            if (!dynamic_cast<TForm*>(f->Owner())) {
                top = f;
                break;
            }
        }
        delete top;
    }
    // Without forms the program is as before its first one: a main window that closed
    // (and so ended the application) does not end the modal windows of the next test.
    LayerAccess::Terminated() = false;
    LayerAccess::ForgetEnd();
    // These settings do not belong to a form, so deleting the forms leaves them in place and the
    // next test would inherit them.
    SetModalResponder(nullptr);
    SetPopupResponder(nullptr);
    SetDialogResponder(nullptr);
    SetNativeDialogProbe(nullptr);
    SetWorkArea(TRect{});
}

void SetWorkArea(TRect area) {
    // Built from width and height because QRect counts its right and bottom edges as inside: Left
    // 0 and Right 100 must give a width of 100, not 101.
    priv::g_testWorkArea = QRect(area.Left, area.Top, area.Width(), area.Height());
}

std::string NativeTitle(TForm* form) {
    return priv::PeerOf(form)->windowTitle().toStdString();
}

std::vector<std::string> NativeTexts(TWinControl* control) {
    return priv::NativeTexts(priv::PeerOf(control));
}

// Counts the rows one paragraph, numbered from 0, takes after wrapping. Gives 0 if the peer is not
// a QTextEdit or the paragraph does not exist.
int ShownLines(TWinControl* control, int paragraph) {
    auto* edit = qobject_cast<QTextEdit*>(priv::PeerOf(control));
    if (!edit) return 0;
    // Delivers pending posted events first, so that a waiting layout or resize is included in the
    // count.
    QCoreApplication::sendPostedEvents();
    const QTextBlock block = edit->document()->findBlockByNumber(paragraph);
    if (!block.isValid()) return 0;
    // Asking for the block's place lays it out at the document's present width.
    edit->document()->documentLayout()->blockBoundingRect(block);
    return block.layout() ? block.layout()->lineCount() : 0;
}

bool KeptOnTop(TWinControl* window) {
    return priv::PeerOf(window)->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool KeptInFrontOf(TWinControl* window, TWinControl* owner) {
    const QWindow* w = priv::PeerOf(window)->windowHandle();
    const QWindow* o = priv::PeerOf(owner)->windowHandle();
    // Compares the transient parent that Qt holds for the window, not the stacking on screen.
    // Either handle is null until its native window exists, and the answer is then false.
    return w && o && w->transientParent() == o;
}

bool DialogKeptOnTop() {
    // A throwaway dialog that is never shown; only the flag set on it matters.
    QWidget dialog;
    priv::RaiseAboveStayOnTop(&dialog);
    return dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace vcl::testing
