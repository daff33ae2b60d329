// Private to the layer: the Qt side. Peers are Qt widgets that hand their events to the
// control they belong to; no header outside platform/vcl includes this.
#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/stdctrls.h"

namespace vcl {

class TMainMenu;
class TImageList;

// Reaches the private parts of the layer's classes from its .cpp files.
struct LayerAccess {
    static void*& Peer(TWinControl* c) { return c->peer_; }
    static std::vector<TControl*>& Children(TWinControl* c) { return c->controls_; }
    static TForm*& ActiveForm() { return Screen->activeForm_; }
    static std::vector<TForm*>& Forms() { return Screen->forms_; }
    static bool& Terminated() { return Application->terminated_; }
    static bool& EndNoticed() { return Application->endNoticed_; }
    static void ForgetEnd() {
        Application->endingSession_ = false;
        Application->endCarriedOut_ = false;
        Application->endNoticed_ = false;
    }
    static TWinControl*& FormActiveControl(TForm* f) { return f->activeControl_; }
    static void UpdateScrollBars(TForm* f) { f->UpdateScrollBars(); }
    static void ApplyWindowFlags(TForm* f) { f->ApplyWindowFlags(); }
    static void MenuBarHeightChanged(TForm* f) { f->MenuBarHeightChanged(); }
    static bool& FormClosing(TForm* f) { return f->closing_; }
    static TWindowState& FormWindowState(TForm* f) { return f->windowState_; }
    static void SetBoundsRaw(TControl* c, int l, int t, int w, int h) {
        c->left_ = l; c->top_ = t; c->width_ = w; c->height_ = h;
    }
    static void BoundsChanged(TControl* c, bool moved, bool sized) { c->BoundsChanged(moved, sized); }
    static void SetVisibleRaw(TControl* c, bool v) { c->visible_ = v; }
    static void CheckToggled(TCheckBox* c, TCheckBoxState s) { c->Toggled(s); }
};

namespace priv {

void EnsureApp();
// The display is gone: the program's keeping, once (see TApplication::OnDisplayLost).
void KeepOnDisplayLost();
bool Offscreen();
// A window that stays on top is visible: a modal window must then stay on top as well, or
// it opens behind it, out of reach (the platform brings its dialogs above such windows).
bool StayOnTopWindowShown(const QWidget* except = nullptr);
// Gives a dialog of the desktop that flag when such a window is shown.
void RaiseAboveStayOnTop(QWidget* dialog);

QString ToQ(const std::string& cp1252);
std::string FromQ(const QString& s);
QColor ToQColor(TColor c);
QFont ToQFont(const TFont& f);
QRect ToQRect(const TRect& r); // end-exclusive rectangle to QRect
// The name a font family goes by in the programs: the platform's standard fonts for
// their metric twins (Liberation Sans is "Arial"), other families as they are.
std::string WindowsFontName(const QString& family);

// The pixels of a bitmap (any open painter on them is ended first).
QImage& ImageOf(const TBitmap& b);
// The picture of any graphic as an image, transparency applied when asked for.
QImage GraphicImage(const TGraphic& g, bool applyTransparency);

// Binds a canvas to a painter for the time of a paint (nullptr unbinds).
void BindCanvas(TCanvas& canvas, QPainter* painter);
// Makes every drawing operation of a canvas add a line to log (nullptr stops it).
void SetCanvasLog(TCanvas& canvas, std::vector<std::string>* log);
// Where a text run put ink on a page: its ink from left to right and the band from the top
// of its capitals to its baseline.
struct InkText {
    int left = 0;
    int right = 0;
    int capTop = 0;
    int baseline = 0;
    std::string text;
};
// Makes every TextOut of a canvas add its ink to texts (nullptr stops it).
void SetCanvasTexts(TCanvas& canvas, std::vector<InkText>* texts);
// Adds a line to a canvas's log, when it keeps one.
void LogCanvas(TCanvas& canvas, const std::string& line);
// Makes a bitmap's canvas draw into its pixels.
void BindCanvasToBitmap(TCanvas& canvas, TBitmap* bitmap);
// Ends the canvas's own painter (before its bitmap is read or resized).
void EndCanvasPainter(TCanvas& canvas);
// Image index of a list with its transparency.
QImage ImageListImage(const TImageList& list, int index);
// Draws an image with its alpha onto a canvas's device.
void DrawImage(TCanvas& canvas, int x, int y, const QImage& image);
// Moves the origin of a bound canvas (client coordinates inside a frame).
void ShiftCanvas(TCanvas& canvas, int dx, int dy);
// The painter a canvas draws with now (its bitmap's made on demand); nullptr without a device.
QPainter* CanvasPainter(TCanvas& canvas);
// StretchDraw that averages the pixels it drops when the graphic is shrunk, so that text
// on a page shown smaller stays legible; at its size or larger it draws as StretchDraw.
void StretchDrawSmooth(TCanvas& canvas, const TRect& r, TGraphic* g);

class PeerLink {
public:
    virtual ~PeerLink() = default;
    virtual QWidget* Widget() = 0;
    virtual void NativeKeyPress(QKeyEvent* e) = 0;
    virtual void NativeKeyRelease(QKeyEvent* e) = 0;
    virtual void NativeMouse(QMouseEvent* e) = 0;
    virtual void NativeWheel(QWheelEvent*) {}
    // The inner Qt widget a click at a point of a composite native control lands on
    // (nullptr: the peer itself). Test input uses it to click where a user would.
    virtual QWidget* InputPart(QPoint) { return nullptr; }
    TWinControl* ctl = nullptr;
    bool native = false;   // the Qt widget draws itself and handles its input
    bool ownInput = false; // drawn by the layer, but handles keys and clicks itself first
    bool TakesInput() const { return native || ownInput; }
};

// Routes one Qt event of a peer into the control; true when it was used up.
bool PeerEvent(PeerLink& link, QEvent* e);

template <typename Base>
class Peer : public Base, public PeerLink {
public:
    template <typename... A>
    explicit Peer(TWinControl* control, bool isNative, A&&... args) : Base(std::forward<A>(args)...) {
        ctl = control;
        native = isNative;
        Base::setMouseTracking(true);
        Base::setFocusPolicy(isNative ? Qt::ClickFocus : Qt::NoFocus);
        if (!isNative) Base::setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QWidget* Widget() override { return this; }
    void NativeKeyPress(QKeyEvent* e) override { Base::keyPressEvent(e); }
    void NativeKeyRelease(QKeyEvent* e) override { Base::keyReleaseEvent(e); }
    void NativeMouse(QMouseEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress: Base::mousePressEvent(e); break;
        case QEvent::MouseButtonRelease: Base::mouseReleaseEvent(e); break;
        case QEvent::MouseButtonDblClick: Base::mouseDoubleClickEvent(e); break;
        case QEvent::MouseMove: Base::mouseMoveEvent(e); break;
        default: break;
        }
    }

protected:
    bool event(QEvent* e) override {
        if (ctl && PeerEvent(*this, e)) return true;
        return Base::event(e);
    }
};

// The peer of a scroll area (memo, rich edit, tree): its mouse input arrives at the viewport,
// goes through the control first, and what the control leaves goes to the widget.
template <typename Base>
class ScrollAreaPeer : public Peer<Base> {
public:
    explicit ScrollAreaPeer(TWinControl* control) : Peer<Base>(control, true) {
        Base::viewport()->setMouseTracking(true);
    }
    void NativeWheel(QWheelEvent* e) override { Base::wheelEvent(e); }

protected:
    bool viewportEvent(QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            if (this->ctl && PeerEvent(*this, e)) return true;
            break;
        default: break;
        }
        return Base::viewportEvent(e);
    }
};

PeerLink* LinkOf(QWidget* w);
// The peer widget of a control, a plain one made on first use.
QWidget* PeerOf(TWinControl* c);
PeerLink* PeerLinkOf(const TWinControl* c);
// Installs a peer made by a descendant's constructor.
void AttachPeer(TWinControl* c, PeerLink* link);
// Parents, places and shows a peer as its control says.
void SyncPeer(TWinControl* c);

// Keys: Qt key event <-> Windows virtual key and character.
uint16_t VirtualKeyOf(const QKeyEvent& e);
TShiftState ShiftOf(Qt::KeyboardModifiers m);
TShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b);
// Code page 1252 character a key press types, or 0.
char CharOf(const QKeyEvent& e);
// A Qt key event for a virtual key (test support).
std::unique_ptr<QKeyEvent> MakeKeyEvent(QEvent::Type type, uint16_t vk, TShiftState shift, char ch);

// Message queue internals (application.cpp).
void QueueKeyEvent(TWinControl* target, const QKeyEvent& e);
void DrainQueue();
void ControlDestroyed(TControl* c);
// Makes f the active form. The window system is asked to activate its window only when
// the program asks (askSystem); an activation the window system reports is only taken
// note of, since answering it with another request makes windows fight for the focus.
void ActivateForm(TForm* f, bool askSystem = true);
// The window system reports f active while the program's last request for another visible,
// active form is unanswered, or just after it for a form asked for before it: that form is
// asked for once more and true is returned (the report is ignored).
bool SystemActivationOverridden(TForm* f);
void FormHidden(TForm* f);
// Hands a native event of the window system to a form's window (xcb events on X11).
bool FormNativeEvent(TForm* f, const char* type, void* message);
void FocusControl(TForm* f, TWinControl* c);
// The control currently under the mouse (CM_MOUSEENTER / CM_MOUSELEAVE tracking).
void SetMouseControl(TControl* c);
TControl* MouseControl();
void NoteCursorPos(QPoint global);
void RunModalLoop(TForm* f);
void HideHint();
void ShowHintFor(TControl* c, QPoint globalPos);

// Drops the mouse capture and click state held for a control going away.
void ForgetMouseTargets(TControl* c);
extern bool g_holdDrain;

// The frame the window system puts around a top-level window, in pixels per side; known
// is false when it cannot be told before the window is shown.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool known = false;
};
// The frame a window of this kind gets (window_frame.cpp): none offscreen, without a
// window manager and for frameless windows; else as the manager announces it.
FrameMargins ExpectedFrame(QWidget* w);
// A form's frame: as the window system shows it, else as expected (forms.cpp).
FrameMargins FormFrame(const TForm* f);
// A shown form's outer rectangle on the screen, frame included.
QRect OuterGeometry(const TForm* f);
// The window's client rectangle on the screen for the form's outer bounds.
QRect ClientGeometry(const TForm* f);
// The desktop's work area a window with these outer bounds is placed in: that of the screen
// holding its centre, else the primary screen's. Offscreen there is none (an empty rectangle)
// unless a test gave one.
QRect WorkAreaFor(const QRect& outer);
// The work area a test gives the offscreen platform; empty for none.
extern QRect g_testWorkArea;

// The texts a widget and its children show (labels, buttons, combo boxes), in UTF-8.
std::vector<std::string> NativeTexts(QWidget* w);
// A native common dialog about to be shown: true when the test probe took it (the dialog
// then counts as cancelled).
bool ProbeNativeDialog(QWidget* dialog);
bool NativeDialogProbeSet();

// Forms: the menu bar widget (nullptr without a menu), and how far the client area of a
// control starts below the top of its peer widget (the menu bar's height on a form).
QWidget* FormMenuBar(TForm* f);
int ClientOffsetY(const TWinControl* c);
// A form's menu bar height for its font: from the font's size and family, without loading
// the font system (0 for a family not known), and as measured.
int MenuBarHeightFromFont(const QFont& font);
int MenuBarHeightMeasured(const QFont& font);
// Shows a shown form's bar that still waits for the window's first exposure.
void MenuBarReady(TForm* f);

// Menus (menus.cpp): fills a form's bar from its main menu; opens the popup menu a right
// click over target asks for (true when one opened).
void FillMenuBar(TMainMenu* menu);
bool ContextPopup(TControl* target, QPoint global);
// F10 or Alt with an item's mnemonic (the letter after "&", else its first letter) opens that
// menu of the bar: of the key's form, or of the main form when the key's form has none.
bool MenuKey(TForm* form, uint16_t vk, TShiftState shift);

// Paints a windowed control (background, Paint, graphic children).
void PaintControl(TWinControl* c, QPainter& p, const QRect& area);

} // namespace priv
} // namespace vcl
