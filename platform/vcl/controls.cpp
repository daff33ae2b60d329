/*
 * Implements the base behaviour of visual controls on top of Qt widgets: parent and child lists,
 * bounds, alignment, inherited font and colour, focus, painting and mouse routing. A windowed
 * control is backed by a QWidget, its peer, while a graphic control has none and is painted and
 * hit-tested through its parent. Setters store the new value and then call a hook such as
 * BoundsChanged or VisibleChanged, which updates the peer, repaints and lets the parent realign.
 * In the other direction Qt events enter at PeerEvent, which passes them to RouteMouse,
 * RouteWheel, the key queue or PaintControl, and these reach the controls' virtual methods.
 */
#include "platform/vcl/controls.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <algorithm>

#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/qt_private.h"

namespace vcl {

// ---- TControl ------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    // A font change made on the control itself ends its following of the parent's font. Changes
    // copied down by ParentPropertiesChanged run with applyingParentFont_ set and leave
    // parentFont_ alone.
    font_.OnChange = [this] {
        if (!applyingParentFont_) parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() {
    priv::ControlDestroyed(this);
    // The loop in ~TWinControl deletes the last child until its list is empty, so it ends only
    // because each child takes itself out of the list here.
    if (parent_) parent_->RemoveControl(this);
    parent_ = nullptr;
}

void TControl::SetPopupMenu(TPopupMenu* m) {
    popupMenu_ = m;
    // Asks the menu to announce its destruction, so that Notification can clear popupMenu_ before
    // the pointer dangles.
    if (m) m->FreeNotification(this);
}

void TControl::Notification(TComponent* c, TOperation op) {
    if (op == opRemove && c && c == popupMenu_) popupMenu_ = nullptr;
    TComponent::Notification(c, op);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
    if (parent_) {
        parent_->Invalidate();
        parent_->RemoveControl(this);
    }
    // RemoveControl and InsertControl edit only the parent's side, so the back pointer is set
    // here. It must be in place before ParentPropertiesChanged, which reads the font and colour
    // through it.
    parent_ = parent;
    if (parent_) {
        parent_->InsertControl(this);
        ParentPropertiesChanged();
    }
    // Runs for a null parent too: the peer then loses its parent widget and is hidden.
    if (auto* w = dynamic_cast<TWinControl*>(this)) priv::SyncPeer(w);
    if (parent_) {
        Invalidate();
        if (align_ != alNone) parent_->AlignControls();
    }
}

// Copies the font and colour for as long as the control follows its parent. FontChanged and
// ColorChanged of a windowed control call this for its own children, so a change travels down the
// tree and stops at controls that have their own setting.
void TControl::ParentPropertiesChanged() {
    if (!parent_) return;
    if (parentFont_) {
        applyingParentFont_ = true;
        font_.Assign(parent_->Font());
        applyingParentFont_ = false;
    }
    if (parentColor_ && color_ != parent_->Color()) {
        color_ = parent_->Color();
        ColorChanged();
    }
}

void TControl::SetBounds(int l, int t, int w, int h) {
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    // CanResize gets the size by reference, so an override can adjust it. When it returns false
    // the old size stays, but the control can still move.
    if ((w != width_ || h != height_) && !CanResize(w, h)) {
        w = width_;
        h = height_;
    }
    const bool moved = l != left_ || t != top_;
    const bool sized = w != width_ || h != height_;
    // This return also ends the alignment recursion: AlignControls calls SetBounds, BoundsChanged
    // calls the parent's AlignControls again, and that stops once the aligned children already
    // have their bounds.
    if (!moved && !sized) return;
    // A graphic control is drawn on its parent's widget, so the parent has to repaint the place it
    // leaves; BoundsChanged invalidates only the new one.
    if (parent_ && !IsWindowed()) parent_->Invalidate();
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    BoundsChanged(moved, sized);
}

bool TControl::CanResize(int&, int&) { return true; }

void TControl::BoundsChanged(bool, bool sized) {
    Invalidate();
    if (sized) Resize();
    if (parent_) parent_->ControlChange(this);
    if (parent_ && align_ != alNone) parent_->AlignControls();
    if (auto* f = dynamic_cast<TForm*>(parent_); f && f->AutoScroll()) LayerAccess::UpdateScrollBars(f);
}

// Adds the difference between outer and client size. With Width 200 and ClientWidth 196, asking
// for 300 sets Width to 304.
void TControl::SetClientWidth(int v) { SetWidth(v + (Width() - ClientWidth())); }
void TControl::SetClientHeight(int v) { SetHeight(v + (Height() - ClientHeight())); }

// Adds up the positions along the parent chain: a control at 10, 20 whose parent has its origin at
// 100, 50 gets 110, 70. Without a parent, the control's own position counts as the screen
// position.
TPoint TControl::ClientOrigin() const {
    if (!parent_) return {left_, top_};
    const TPoint o = parent_->ClientOrigin();
    return {o.X + left_, o.Y + top_};
}

TPoint TControl::ClientToScreen(TPoint p) const {
    const TPoint o = ClientOrigin();
    return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
    const TPoint o = ClientOrigin();
    return {p.X - o.X, p.Y - o.Y};
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    VisibleChanged();
}

void TControl::VisibleChanged() {
    if (parent_) {
        parent_->ControlChange(this);
        parent_->Invalidate();
        if (align_ != alNone) parent_->AlignControls();
        if (auto* f = dynamic_cast<TForm*>(parent_); f && f->AutoScroll()) LayerAccess::UpdateScrollBars(f);
    }
}

// One hidden ancestor is enough to make this false for everything below it.
bool TControl::Showing() const { return visible_ && parent_ && parent_->Showing(); }

void TControl::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    EnabledChanged();
}

void TControl::EnabledChanged() { Invalidate(); }

void TControl::SetText(const std::string& s) {
    if (GetText() == s) return;
    DoSetText(s);
    TextChanged();
}

void TControl::TextChanged() { Invalidate(); }

bool TControl::ShowHint() const {
    // The answer comes from the nearest ancestor that has its own setting, and is false when the
    // chain of parents ends first.
    if (parentShowHint_) return parent_ ? parent_->ShowHint() : false;
    return showHint_;
}

void TControl::SetColor(TColor c) {
    // Cleared before the comparison, so setting the colour the control already has still detaches
    // it from the parent.
    parentColor_ = false;
    if (c == color_) return;
    color_ = c;
    ColorChanged();
}

void TControl::SetParentColor(bool v) {
    parentColor_ = v;
    if (v) ParentPropertiesChanged();
}

void TControl::ColorChanged() {
    Invalidate();
    if (auto* w = dynamic_cast<TWinControl*>(this)) {
        for (TControl* c : LayerAccess::Children(w))
            if (c->parentColor_) c->ParentPropertiesChanged();
    }
}

void TControl::SetParentFont(bool v) {
    // Switching this off leaves the font as it is; switching it on takes the parent's font at
    // once.
    parentFont_ = v;
    if (v) ParentPropertiesChanged();
}

void TControl::FontChanged() { Invalidate(); }

void TControl::SetCursor(TCursor c) {
    cursor_ = c;
    if (auto* w = dynamic_cast<TWinControl*>(this); w && w->PeerHandle()) {
        // The Qt shape closest to each cursor the layer knows.
        Qt::CursorShape s = Qt::ArrowCursor;
        switch (c) {
        case crHourGlass: s = Qt::WaitCursor; break;
        case crHandPoint: s = Qt::PointingHandCursor; break;
        case crIBeam: s = Qt::IBeamCursor; break;
        case crCross: s = Qt::CrossCursor; break;
        case crSizeNS: s = Qt::SizeVerCursor; break;
        case crSizeWE: s = Qt::SizeHorCursor; break;
        case crSizeAll: s = Qt::SizeAllCursor; break;
        case crNo: s = Qt::ForbiddenCursor; break;
        case crDrag: s = Qt::DragMoveCursor; break;
        default: break;
        }
        priv::PeerOf(w)->setCursor(s);
    }
}

void TControl::SetAlign(TAlign a) {
    if (a == align_) return;
    align_ = a;
    // Needed for alNone as well: the control keeps its bounds, but its aligned siblings take over
    // the space it gives up.
    if (parent_) parent_->AlignControls();
}

void TControl::Invalidate() {
    if (auto* w = dynamic_cast<TWinControl*>(this)) {
        if (w->PeerHandle()) priv::PeerOf(w)->update();
    } else if (parent_ && parent_->PeerHandle()) {
        // Child positions are relative to the client area, while the widget's coordinates start at
        // its top edge, so the parent's client offset is added. update() only schedules the
        // painting; Repaint does it at once.
        priv::PeerOf(parent_)->update(left_, top_ + priv::ClientOffsetY(parent_), width_, height_);
    }
}

void TControl::Repaint() {
    if (auto* w = dynamic_cast<TWinControl*>(this)) {
        if (w->PeerHandle() && Showing()) priv::PeerOf(w)->repaint();
    } else if (parent_ && parent_->PeerHandle() && Showing()) {
        priv::PeerOf(parent_)->repaint(left_, top_ + priv::ClientOffsetY(parent_), width_, height_);
    }
}

void TControl::Update() {
    // A graphic control has no widget to flush, so the call climbs to the first windowed parent,
    // whose override repaints.
    if (parent_) parent_->Update();
}

void TControl::BringToFront() {
    if (!parent_) return;
    // The child list is the stacking order: PaintControl draws it from the front and ControlAtPos
    // searches it from the back, so the last entry is on top. AlignControls walks the same list,
    // so moving a control can also change which of two alTop controls gets the outer edge at the
    // next alignment.
    auto& v = LayerAccess::Children(parent_);
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    v.push_back(this);
    if (auto* w = dynamic_cast<TWinControl*>(this)) priv::PeerOf(w)->raise();
    else Invalidate();
}

void TControl::SendToBack() {
    if (!parent_) return;
    auto& v = LayerAccess::Children(parent_);
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    v.insert(v.begin(), this);
    if (auto* w = dynamic_cast<TWinControl*>(this)) priv::PeerOf(w)->lower();
    else Invalidate();
}

// Calls WndProc directly, without a queue, so Result is ready on return.
intptr_t TControl::Perform(unsigned msg, intptr_t wParam, intptr_t lParam) {
    TMessage m{msg, wParam, lParam, 0};
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CM_MOUSEENTER: CMMouseEnter(m); break;
    case CM_MOUSELEAVE: CMMouseLeave(m); break;
    default: break;
    }
}

void TControl::CMMouseEnter(TMessage& m) {
    // The parent gets the child's address in LParam, and passes its own address further up. A
    // value of 0 therefore means that the mouse entered this very control, and only then does
    // OnMouseEnter fire; CMMouseLeave works the same way.
    if (parent_) parent_->Perform(CM_MOUSEENTER, 0, reinterpret_cast<intptr_t>(this));
    if (m.LParam == 0 && OnMouseEnter) OnMouseEnter(this);
}

void TControl::CMMouseLeave(TMessage& m) {
    if (parent_) parent_->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<intptr_t>(this));
    if (m.LParam == 0 && OnMouseLeave) OnMouseLeave(this);
}

bool TControl::MouseInControl() const { return priv::MouseControl() == this; }

void TControl::Click() { if (OnClick) OnClick(this); }
void TControl::DblClick() { if (OnDblClick) OnDblClick(this); }
void TControl::MouseDown(TMouseButton b, TShiftState s, int x, int y) { if (OnMouseDown) OnMouseDown(this, b, s, x, y); }
void TControl::MouseUp(TMouseButton b, TShiftState s, int x, int y) { if (OnMouseUp) OnMouseUp(this, b, s, x, y); }
void TControl::MouseMove(TShiftState s, int x, int y) { if (OnMouseMove) OnMouseMove(this, s, x, y); }

bool TControl::DoMouseWheel(TShiftState shift, int delta, TPoint pos) {
    bool handled = false;
    if (OnMouseWheel) OnMouseWheel(this, shift, delta, pos, handled);
    // The event for one direction is tried only if OnMouseWheel left the step unhandled. The
    // result tells RouteWheel whether to go on to the parent.
    if (!handled) handled = delta < 0 ? DoMouseWheelDown(shift, pos) : DoMouseWheelUp(shift, pos);
    return handled;
}

bool TControl::DoMouseWheelDown(TShiftState shift, TPoint pos) {
    bool handled = false;
    if (OnMouseWheelDown) OnMouseWheelDown(this, shift, pos, handled);
    return handled;
}

bool TControl::DoMouseWheelUp(TShiftState shift, TPoint pos) {
    bool handled = false;
    if (OnMouseWheelUp) OnMouseWheelUp(this, shift, pos, handled);
    return handled;
}

void TControl::Resize() { if (OnResize) OnResize(this); }
void TControl::RequestAlign() { if (parent_ && align_ != alNone) parent_->AlignControls(); }

// ---- TWinControl ---------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    // Children go with their parent window, whoever owns them.
    while (!controls_.empty()) {
        TControl* c = controls_.back();
        delete c;
    }
    priv::ControlDestroyed(this);
    // The children have to be gone by now: deleting a QWidget also deletes its child widgets,
    // which would leave the children's peer_ pointers dangling. The link is cut before the delete,
    // so the widget no longer refers to this control while Qt tears it down.
    if (peer_) {
        auto* link = static_cast<priv::PeerLink*>(peer_);
        link->ctl = nullptr;
        QWidget* w = link->Widget();
        peer_ = nullptr;
        delete w;
    }
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount()) throw EInvalidOperation("List index out of bounds");
    return controls_[static_cast<size_t>(index)];
}

// A control contains itself, and a null argument gives false, so callers can pass a form's
// ActiveControl unchecked.
bool TWinControl::ContainsControl(const TControl* c) const {
    for (; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled, bool allowWinControls) const {
    // Searches from the end of the list, so the topmost control wins. A control that is skipped as
    // hidden, disabled or windowed does not block the ones beneath it.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (!c->Visible() || (!allowDisabled && !c->Enabled())) continue;
        if (c->IsWindowed() && !allowWinControls) continue;
        if (c->BoundsRect().Contains(p)) return c;
    }
    return nullptr;
}

void TWinControl::InsertControl(TControl* c) {
    if (c->IsWindowed()) {
        auto* w = static_cast<TWinControl*>(c);
        // A negative order means that none was set. The newcomer is not in the list yet, so the
        // count of windowed siblings is the next free place: with one graphic and two windowed
        // children it gets 2.
        if (w->tabOrder_ < 0) {
            int n = 0;
            for (TControl* s : controls_) n += s->IsWindowed() ? 1 : 0;
            w->tabOrder_ = n;
        }
    }
    controls_.push_back(c);
    ControlChange(c);
}

void TWinControl::RemoveControl(TControl* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    ControlChange(c);
    // The form must not keep an active control that is leaving with this branch, whether it is the
    // removed control or one nested inside it. The field is written directly, without going
    // through SetActiveControl.
    if (TForm* f = GetParentForm(this)) {
        if (auto* w = dynamic_cast<TWinControl*>(c); w && w->ContainsControl(f->ActiveControl()))
            LayerAccess::FormActiveControl(f) = nullptr;
    }
}

void TWinControl::SetBounds(int l, int t, int w, int h) { TControl::SetBounds(l, t, w, h); }

void TWinControl::BoundsChanged(bool moved, bool sized) {
    // The peer is moved first and the children are aligned next, so an OnResize handler, called by
    // TControl::BoundsChanged, finds them already in their new places.
    if (Parent()) priv::SyncPeer(this);
    if (sized) AlignControls();
    TControl::BoundsChanged(moved, sized);
    if (moved) Perform(WM_MOVE, 0, 0);
}

void TWinControl::Update() {
    if (peer_ && Showing()) priv::PeerOf(this)->repaint();
}

void TWinControl::VisibleChanged() {
    if (!Visible()) {
        // GetParentForm returns the form itself for a form without a parent; the middle test keeps
        // a form's active control when the form is the one being hidden.
        if (TForm* f = GetParentForm(this); f && f != static_cast<TControl*>(this) && ContainsControl(f->ActiveControl()))
            LayerAccess::FormActiveControl(f) = nullptr;
    }
    priv::SyncPeer(this);
    TControl::VisibleChanged();
}

void TWinControl::EnabledChanged() {
    if (peer_) priv::PeerOf(this)->setEnabled(Enabled());
    TControl::EnabledChanged();
}

void TWinControl::FontChanged() {
    // Only native widgets need the font pushed to them; for the others PaintControl sets it on the
    // canvas before each Paint.
    if (auto* link = priv::PeerLinkOf(this); link && link->native) {
        QWidget* w = link->Widget();
        w->setFont(priv::ToQFont(Font()));
        // The font colour is the enabled text colour only: a disabled control keeps the grey
        // text that tells it is disabled.
        QPalette pal = w->palette();
        for (const QPalette::ColorRole rolle : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
            // Both groups get the colour, so the text keeps it when the window loses activation.
            for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive})
                pal.setColor(gruppe, rolle, priv::ToQColor(Font().Color()));
            pal.setColor(QPalette::Disabled, rolle, priv::ToQColor(clGrayText));
        }
        w->setPalette(pal);
    }
    for (TControl* c : controls_)
        if (c->ParentFont()) c->ParentPropertiesChanged();
    TControl::FontChanged();
}

bool TWinControl::Focused() const {
    const TForm* f = GetParentForm(this);
    if (!f || f != Screen->ActiveForm()) return false;
    // The form counts as focused only while no control on it is active.
    if (f == static_cast<const TControl*>(this)) return f->ActiveControl() == nullptr;
    return f->ActiveControl() == this;
}

bool TWinControl::CanFocus() const {
    const TForm* f = GetParentForm(this);
    if (!f) return false;
    // The walk stops short of the form, so a control on a hidden form can still qualify; SetFocus
    // tests the form separately.
    for (const TControl* c = this; c && c != f; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

void TWinControl::SetFocus() {
    TForm* f = GetParentForm(this);
    if (!f) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    // The control becomes the form's active control first, and only then is an inactive form
    // brought forward. A hidden or disabled form raises the exception.
    if (f != static_cast<TControl*>(this)) f->SetActiveControl(this);
    if (!f->Active()) {
        if (!f->Visible() || !f->Enabled()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
        priv::ActivateForm(f);
    }
}

// The key is passed by reference, so a handler can change what the caller sees afterwards.
void TWinControl::KeyDown(uint16_t& key, TShiftState shift) { if (OnKeyDown) OnKeyDown(this, key, shift); }
void TWinControl::KeyUp(uint16_t& key, TShiftState shift) { if (OnKeyUp) OnKeyUp(this, key, shift); }
void TWinControl::KeyPress(char& key) { if (OnKeyPress) OnKeyPress(this, key); }
void TWinControl::DoEnter() { if (OnEnter) OnEnter(this); }
void TWinControl::DoExit() { if (OnExit) OnExit(this); }

void TWinControl::AlignControls() {
    // Each aligned control cuts its strip off r, and alClient gets what is left. In a 200 x 100
    // client area, an alTop control 20 high takes the full width, an alLeft control 50 wide then
    // gets 50 x 80 at 0, 20, and alClient gets 150 x 80 at 50, 20.
    TRect r = ClientRect();
    bool any = false;
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : controls_) {
            if (c->Align() != pass || !c->Visible()) continue;
            any = true;
            switch (pass) {
            // The height is read again after SetBounds because CanResize may have changed or
            // refused the size.
            case alTop: c->SetBounds(r.Left, r.Top, r.Width(), c->Height()); r.Top += c->Height(); break;
            case alBottom: c->SetBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height()); r.Bottom -= c->Height(); break;
            case alLeft: c->SetBounds(r.Left, r.Top, c->Width(), r.Height()); r.Left += c->Width(); break;
            case alRight: c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), r.Height()); r.Right -= c->Width(); break;
            // r is not reduced here, so several alClient controls lie on top of each other.
            case alClient: c->SetBounds(r.Left, r.Top, r.Width(), r.Height()); break;
            default: break;
            }
        }
    }
    (void)any;
}

// PaintControl binds a painter to the canvas for the length of Paint and unbinds it afterwards.
TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}
TCustomControl::~TCustomControl() = default;

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}
TGraphicControl::~TGraphicControl() = default;

// Climbs to the topmost control; the result is null for a null argument or when that control is
// not a form.
TForm* GetParentForm(const TControl* c) {
    while (c && c->Parent()) c = c->Parent();
    return const_cast<TForm*>(dynamic_cast<const TForm*>(c));
}

TControl* FindDragTarget(TPoint pos, bool allowDisabled) {
    std::vector<TForm*> order;
    // The active form is tried first and the rest from the highest index down, so the order of
    // this list decides between overlapping forms.
    if (TForm* a = Screen->ActiveForm()) order.push_back(a);
    for (int i = Screen->FormCount() - 1; i >= 0; --i)
        if (Screen->Forms(i) != Screen->ActiveForm()) order.push_back(Screen->Forms(i));
    for (TForm* f : order) {
        if (!f->Visible()) continue;
        const TPoint o = f->ClientOrigin();
        if (!Rect(0, 0, f->ClientWidth(), f->ClientHeight()).Contains({pos.X - o.X, pos.Y - o.Y})) continue;
        TWinControl* w = f;
        for (;;) {
            TControl* c = w->ControlAtPos(w->ScreenToClient(pos), allowDisabled, true);
            // No child lies under the point, so the window reached so far is the target. A graphic
            // child ends the descent, as it has no children.
            if (!c) return w;
            if (!c->IsWindowed()) return c;
            w = static_cast<TWinControl*>(c);
        }
    }
    return nullptr;
}

// ---- peers ---------------------------------------------------------------

namespace priv {

namespace {
// Control that took the last button press; it gets the moves and the release until the button goes
// up.
TControl* g_captured = nullptr;
// Control that gets a Click if the left button is released over it.
TControl* g_clicked = nullptr;
TControl* g_menuTarget = nullptr;
// Wheel movement that has not yet added up to a full step of 120.
int g_wheelRest = 0;

QColor Background(TWinControl* c) { return ToQColor(c->Color()); }

bool RouteMouse(PeerLink& link, QMouseEvent* me) {
    TWinControl* c = link.ctl;
    // Converts to client coordinates: with a menu bar 20 high, widget y 50 becomes client y 30.
    const QPoint pos = me->position().toPoint() - QPoint(0, ClientOffsetY(c));
    NoteCursorPos(me->globalPosition().toPoint());
    const TShiftState shift = ShiftOf(me->modifiers(), me->buttons());
    // Everything but right and middle is reported as left, including moves, which carry no button.
    const TMouseButton btn = me->button() == Qt::RightButton ? mbRight : me->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
    const TPoint pt{pos.x(), pos.y()};
    TControl* target = nullptr;
    // A press always picks a new target. Moves and releases stay with the captured control, but
    // only if it is this window or a direct child, since the coordinates are relative to this
    // window.
    if (g_captured && me->type() != QEvent::MouseButtonPress && me->type() != QEvent::MouseButtonDblClick &&
        (g_captured == c || g_captured->Parent() == c))
        target = g_captured;
    else
        target = c->ControlAtPos(pt, false);
    if (!target) target = c;
    const int x = target == c ? pt.X : pt.X - target->Left();
    const int y = target == c ? pt.Y : pt.Y - target->Top();
    switch (me->type()) {
    case QEvent::MouseMove: {
        // Disabled graphic children count for hovering, although the target search above skips
        // them.
        TControl* under = c->ControlAtPos(pt, true);
        SetMouseControl(under ? under : c);
        if (link.TakesInput()) link.NativeMouse(me);
        target->MouseMove(shift, x, y);
        return true;
    }
    case QEvent::MouseButtonPress: {
        HideHint();
        TForm* f = GetParentForm(c);
        if (f && f != Screen->ActiveForm() && f->Visible()) ActivateForm(f);
        // Native controls take the focus when clicked, before the press is reported.
        if (link.TakesInput() && target == c && f && f != static_cast<TControl*>(c) && c->CanFocus() &&
            f->ActiveControl() != c && link.Widget()->focusPolicy() != Qt::NoFocus)
            f->SetActiveControl(c);
        // The native widget handles the event first, so the MouseDown handlers see the state it
        // has reached.
        if (link.TakesInput()) link.NativeMouse(me);
        g_captured = target;
        g_clicked = (btn == mbLeft && target->ControlStyle().Contains(csClickEvents)) ? target : nullptr;
        target->MouseDown(btn, shift, x, y);
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        if (link.TakesInput()) link.NativeMouse(me);
        g_captured = target;
        // Cleared so that the release after the second press does not produce another Click.
        g_clicked = nullptr;
        if (target->ControlStyle().Contains(csDoubleClicks)) target->DblClick();
        target->MouseDown(btn, shift + TShiftState{ssDouble}, x, y);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (link.TakesInput()) link.NativeMouse(me);
        TControl* t = target;
        // Capture ends before any handler runs, so the handlers start with no control holding the
        // mouse.
        g_captured = nullptr;
        // Capture can bring a release from outside the control, so the position is tested as well
        // as the target.
        const bool click = g_clicked == t && btn == mbLeft && t->ClientRect().Contains({x, y});
        g_clicked = nullptr;
        // The class library clicks before it reports the button release.
        if (click) t->Click();
        // Held in the file-wide variable rather than a local one, so ForgetMouseTargets can
        // withdraw it while MouseUp runs.
        g_menuTarget = btn == mbRight ? t : nullptr;
        t->MouseUp(btn, ShiftOf(me->modifiers(), me->buttons()), x, y);
        // Then the right button's release asks for the context menu.
        if (g_menuTarget) {
            TControl* mt = g_menuTarget;
            g_menuTarget = nullptr;
            ContextPopup(mt, me->globalPosition().toPoint());
        }
        return true;
    }
    default: return false;
    }
}

bool RouteWheel(PeerLink& link, QWheelEvent* we) {
    // Fine-grained wheels send small amounts, which are collected here: three events of 50 make
    // 150, which gives one step of 120 and leaves 30.
    g_wheelRest += we->angleDelta().y();
    NoteCursorPos(we->globalPosition().toPoint());
    const TShiftState shift = ShiftOf(we->modifiers(), we->buttons());
    const QPoint gp = we->globalPosition().toPoint();
    while (g_wheelRest >= 120 || g_wheelRest <= -120) {
        const int delta = g_wheelRest > 0 ? 120 : -120;
        g_wheelRest -= delta;
        TForm* f = GetParentForm(link.ctl);
        // The class library hands the wheel to the focused control, then its parents.
        TControl* t = f ? (f->ActiveControl() ? static_cast<TControl*>(f->ActiveControl()) : f) : link.ctl;
        bool handled = false;
        for (TControl* x = t; x && !handled; x = x->Parent()) handled = x->DoMouseWheel(shift, delta, {gp.x(), gp.y()});
        // The native widget gets the event only if no handler took the step and the pointer is
        // over the control that has the focus.
        if (!handled && link.TakesInput() && t == link.ctl) link.NativeWheel(we);
    }
    return true;
}
} // namespace

// Drops a control from the pending mouse state, so that later events do not call into it.
void ForgetMouseTargets(TControl* c) {
    if (g_captured == c) g_captured = nullptr;
    if (g_clicked == c) g_clicked = nullptr;
    if (g_menuTarget == c) g_menuTarget = nullptr;
}

void PaintControl(TWinControl* c, QPainter& p, const QRect& whole) {
    p.setRenderHint(QPainter::Antialiasing, false);
    QRect area = whole;
    if (const int off = ClientOffsetY(c)) {
        // A form's client area starts below its menu bar.
        p.translate(0, off);
        // The dirty rectangle moves the other way, so it covers the same pixels in the shifted
        // coordinates.
        area.translate(0, -off);
    }
    if (auto* cc = dynamic_cast<TCustomControl*>(c)) {
        // clNone leaves the background unfilled; the brush then falls back to clBtnFace.
        if (c->Color() != clNone) p.fillRect(area, Background(c));
        TCanvas& cv = cc->Canvas();
        BindCanvas(cv, &p);
        // Font, brush and pen are set before every Paint, so what one Paint changes in them does
        // not carry over to the next.
        cv.Font().Assign(c->Font());
        cv.Brush().SetColor(c->Color() == clNone ? clBtnFace : c->Color());
        cv.Pen().SetColor(clBlack);
        cc->Paint();
        BindCanvas(cv, nullptr);
    }
    for (TControl* child : LayerAccess::Children(c)) {
        // Windowed children paint through their own widgets; only graphic ones are drawn here, in
        // list order over the parent's own painting.
        if (child->IsWindowed() || !child->Visible()) continue;
        const QRect r(child->Left(), child->Top(), child->Width(), child->Height());
        if (!r.intersects(area)) continue;
        auto* g = dynamic_cast<TGraphicControl*>(child);
        if (!g) continue;
        // Each child draws from 0, 0 and is clipped to its bounds; save and restore keep its shift
        // and clip from reaching the next child.
        p.save();
        p.translate(child->Left(), child->Top());
        p.setClipRect(QRect(0, 0, child->Width(), child->Height()), Qt::IntersectClip);
        TCanvas& cv = g->Canvas();
        BindCanvas(cv, &p);
        cv.Font().Assign(g->Font());
        cv.Brush().SetColor(g->Color() == clNone ? clBtnFace : g->Color());
        cv.Pen().SetColor(clBlack);
        g->Paint();
        BindCanvas(cv, nullptr);
        p.restore();
    }
}

PeerLink* LinkOf(QWidget* w) { return dynamic_cast<PeerLink*>(w); }

PeerLink* PeerLinkOf(const TWinControl* c) {
    return static_cast<PeerLink*>(const_cast<TWinControl*>(c)->PeerHandle());
}

// Creates a plain peer on first use, so the result is not null. Code that must not create one
// tests PeerHandle first.
QWidget* PeerOf(TWinControl* c) {
    void*& slot = LayerAccess::Peer(c);
    if (!slot) {
        EnsureApp();
        auto* p = new Peer<QWidget>(c, false);
        // The slot is a void pointer that its readers cast straight back to PeerLink*, so it has
        // to be stored as exactly that type; the address of this base may differ from that of the
        // widget.
        slot = static_cast<PeerLink*>(p);
        p->setEnabled(c->Enabled());
    }
    return static_cast<PeerLink*>(slot)->Widget();
}

// Replaces the control's peer. The old widget takes any Qt child widgets with it, so the swap
// belongs before child peers are attached. The new widget gets its parent and place from SyncPeer.
void AttachPeer(TWinControl* c, PeerLink* link) {
    void*& slot = LayerAccess::Peer(c);
    if (slot) {
        auto* old = static_cast<PeerLink*>(slot);
        old->ctl = nullptr;
        delete old->Widget();
    }
    slot = link;
    link->ctl = c;
}

void SyncPeer(TWinControl* c) {
    if (dynamic_cast<TForm*>(c) || dynamic_cast<THintWindow*>(c)) return; // top-level windows place themselves
    QWidget* w = PeerOf(c);
    QWidget* pw = c->Parent() ? PeerOf(c->Parent()) : nullptr;
    // Compared first because Qt's setParent hides the widget, even when the parent stays the same.
    if (w->parentWidget() != pw) w->setParent(pw);
    w->setGeometry(c->Left(), c->Top() + (c->Parent() ? ClientOffsetY(c->Parent()) : 0), c->Width(), c->Height());
    w->setEnabled(c->Enabled());
    const bool show = c->Visible() && pw;
    // Qt shows a child together with its parent unless it was hidden explicitly, so a widget whose
    // visibility was not yet set gets the call even when both states already agree.
    if (w->isVisibleTo(pw) != show || (pw && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))) w->setVisible(show);
    if (show) {
        if (auto* f = dynamic_cast<TForm*>(c->Parent())) LayerAccess::UpdateScrollBars(f);
    }
}

// Returns true when the event is dealt with here and false when it is left to the widget.
bool PeerEvent(PeerLink& link, QEvent* e) {
    TWinControl* c = link.ctl;
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        QueueKeyEvent(c, *static_cast<QKeyEvent*>(e));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (!c->Enabled()) return false;
        return RouteMouse(link, static_cast<QMouseEvent*>(e));
    case QEvent::Wheel:
        return RouteWheel(link, static_cast<QWheelEvent*>(e));
    case QEvent::Leave:
        // Only leaving a whole window clears the hovered control; moving to another widget in the
        // same window is picked up by the next mouse move there.
        if (link.Widget()->isWindow()) SetMouseControl(nullptr);
        return false;
    case QEvent::FocusIn: {
        TForm* f = GetParentForm(c);
        // Carries a focus change that began in Qt over to the form. The comparison with
        // ActiveControl ends the loop when the form itself moved the focus. On an inactive form
        // the control is only recorded.
        if (f && f != static_cast<TControl*>(c) && f->ActiveControl() != c && c->CanFocus()) {
            if (f == Screen->ActiveForm()) FocusControl(f, c);
            else LayerAccess::FormActiveControl(f) = c;
        }
        return false;
    }
    case QEvent::Paint:
        if (link.native) return false;
        {
            QPainter p(link.Widget());
            PaintControl(c, p, static_cast<QPaintEvent*>(e)->rect());
        }
        return true;
    case QEvent::ToolTip: {
        auto* he = static_cast<QHelpEvent*>(e);
        ShowHintFor(c, he->globalPos());
        return true;
    }
    case QEvent::ContextMenu:
        return true; // popup menus belong to the layer, not to the native widgets
    default:
        return false;
    }
}

} // namespace priv
} // namespace vcl
