/*
 * Paints the light controls (panel, image, shape, bevel) and wraps Qt's timer, socket notifier and
 * tray icon as components. The painted controls work out their geometry afresh from their current
 * size and properties in each Paint, so a setter only has to store a value and invalidate. The
 * wrappers keep their Qt object in an Impl and turn its signals into the component's events,
 * reading the handler at the moment the signal arrives. Those events depend on a running Qt
 * application, hence the EnsureApp calls in the constructors.
 */
#include "platform/vcl/extctrls.h"

#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSystemTrayIcon>
#include <algorithm>

#include "platform/vcl/menus.h"
#include "platform/vcl/qt_private.h"

namespace vcl {

// ---- TPanel -------------------------------------------------------------------

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls, csOpaque});
    SetBounds(0, 0, 185, 41);
}

void TPanel::Paint() {
    TCanvas& c = Canvas();
    TRect r = ClientRect();
    // Light falls from the top left: a lowered cut is dark above and light below, and any other
    // cut counts as raised.
    auto colors = [](TBevelCut cut, TColor& top, TColor& bottom) {
        top = cut == bvLowered ? clBtnShadow : clBtnHighlight;
        bottom = cut == bvLowered ? clBtnHighlight : clBtnShadow;
    };
    TColor top, bottom;
    // The frames are laid from the outside in through the same r: border line, outer bevel, a gap
    // of borderWidth_ in the panel's own colour, inner bevel. Changing the order changes the
    // nesting.
    if (borderStyle_ == bsSingle) Frame3D(c, r, clWindowFrame, clWindowFrame, 1);
    if (bevelOuter_ != bvNone) {
        colors(bevelOuter_, top, bottom);
        Frame3D(c, r, top, bottom, bevelWidth_);
    }
    Frame3D(c, r, Color(), Color(), borderWidth_);
    if (bevelInner_ != bvNone) {
        colors(bevelInner_, top, bottom);
        Frame3D(c, r, top, bottom, bevelWidth_);
    }
    c.Brush().SetColor(Color());
    c.FillRect(r);
    // The background is already filled, so the text is drawn with a clear brush and puts no box of
    // its own over it.
    c.Brush().SetStyle(bsClear);
    c.Font().Assign(Font());
    // One line, vertically centred; "&" marks an accelerator.
    const int h = c.TextHeight("W");
    // With r from 2 to 39 and a text height of 13 the line runs from 14 to 27. Text taller than
    // the panel sticks out equally above and below.
    r.Top = ((r.Bottom + r.Top) - h) / 2;
    r.Bottom = r.Top + h;
    unsigned flags = DT_EXPANDTABS | DT_SINGLELINE;
    if (alignment_ == taCenter) flags |= DT_CENTER;
    else if (alignment_ == taRightJustify) flags |= DT_RIGHT;
    c.DrawText(Caption(), r, flags);
}

// ---- TImage -------------------------------------------------------------------

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), picture_(std::make_unique<TPicture>()) {
    picture_->OnChange = [this] { PictureChanged(); };
    SetBounds(0, 0, 105, 105);
}

// The callback captures this, and picture_ is destroyed only after this body; unhooking it keeps a
// late change from reaching a half-destroyed control.
TImage::~TImage() { picture_->OnChange = nullptr; }

void TImage::PictureChanged() {
    // A new graphic that is transparent by itself stays so even when transparent_ is false;
    // SetTransparent, in contrast, forces its value on the graphic both ways.
    if (TGraphic* g = picture_->Graphic()) g->SetTransparent(transparent_ || g->Transparent());
    // An empty picture leaves the control at its present size instead of collapsing it to nothing.
    if (autoSize_ && picture_->Width() > 0 && picture_->Height() > 0)
        SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
    Invalidate();
}

void TImage::SetAutoSize(bool v) {
    autoSize_ = v;
    // Switching on resizes to the present picture at once; switching off keeps the size reached.
    PictureChanged();
}

void TImage::SetTransparent(bool v) {
    transparent_ = v;
    if (TGraphic* g = picture_->Graphic()) g->SetTransparent(v);
    Invalidate();
}

TCanvas& TImage::Canvas() {
    // Drawing on an image without a graphic starts a bitmap of the control's current size. A
    // graphic of another kind is refused below, as it has no canvas to draw on.
    if (!picture_->Graphic()) {
        TBitmap& b = picture_->Bitmap();
        b.SetSize(Width(), Height());
    }
    auto* b = dynamic_cast<TBitmap*>(picture_->Graphic());
    if (!b) throw EInvalidOperation("Can only modify an image if it contains a bitmap");
    Invalidate();
    return b->Canvas();
}

// Proportional alone only shrinks a picture that is too large; together with stretch it also
// enlarges. Stretch alone fills the control and ignores the aspect ratio.
TRect TImage::DestRect() const {
    int w = picture_->Width(), h = picture_->Height();
    const int cw = Width(), ch = Height();
    if (stretch_ || (proportional_ && (w > cw || h > ch))) {
        if (proportional_ && w > 0 && h > 0) {
            // Cross-multiplied comparison of the aspect ratios, which avoids fractions. A 100x200
            // picture in a 100x100 control gives 20000 > 10000, so the height limits and the
            // result is 50x100; a 200x100 picture takes the other branch and becomes 100x50.
            if (cw * h > ch * w) {
                w = w * ch / h;
                h = ch;
            } else {
                h = h * cw / w;
                w = cw;
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    TRect r = Bounds(0, 0, w, h);
    // An unscaled picture larger than the control gets a negative offset, so its middle shows: 200
    // wide in 100 starts at -50.
    if (center_) r = Bounds((cw - w) / 2, (ch - h) / 2, w, h);
    return r;
}

void TImage::Paint() {
    TGraphic* g = picture_->Graphic();
    if (!g || g->Empty()) return;
    // The qualified call is needed: TImage::Canvas is the bitmap's canvas, so plain Canvas() would
    // paint the picture into itself and invalidate again.
    priv::StretchDrawSmooth(TGraphicControl::Canvas(), DestRect(), g);
}

// ---- TShape -------------------------------------------------------------------

TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner) {
    pen_.OnChange = [this] { Invalidate(); };
    brush_.OnChange = [this] { Invalidate(); };
    SetBounds(0, 0, 65, 65);
}

void TShape::Paint() {
    TCanvas& c = Canvas();
    c.Pen().Assign(pen_);
    c.Brush().Assign(brush_);
    // The outline is centred on its path, so the box is inset by half the pen. Width 65 with pen 4
    // gives x = 2 and w = 62, ending at 64. A clear pen counts as 1, and a pen of 0 ends up with
    // the same box as a pen of 1.
    const int pw = pen_.Style() == psClear ? 1 : pen_.Width();
    int x = pw / 2, y = x;
    int w = Width() - pw + 1, h = Height() - pw + 1;
    if (pw == 0) {
        --w;
        --h;
    }
    // The equal-sided shapes take the shorter side and are centred along the longer: 65x41 with
    // pen 1 gives a 41 square at x = 12.
    if (w < h) { if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) { y += (h - w) / 2; h = w; } }
    else if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) { x += (w - h) / 2; w = h; }
    switch (shape_) {
    case stRectangle:
    case stSquare: c.Rectangle(x, y, x + w, y + h); break;
    case stRoundRect:
    case stRoundSquare: c.RoundRect(x, y, x + w, y + h, std::min(w, h) / 4, std::min(w, h) / 4); break;
    case stEllipse:
    case stCircle: c.Ellipse(x, y, x + w, y + h); break;
    }
}

// ---- TBevel -------------------------------------------------------------------

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetParentColor(true);
    SetBounds(0, 0, 50, 50);
}

void TBevel::Paint() {
    TCanvas& c = Canvas();
    c.Pen().SetWidth(1);
    c.Pen().SetStyle(psSolid);
    TColor c1 = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    TColor c2 = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    // Captures c1 and c2 by reference, so reassigning them recolours the next call; the frame case
    // relies on this.
    auto rect = [&](int x, int y, int w, int h) {
        c.Pen().SetColor(c1);
        c.Polyline({{x, y + h}, {x, y}, {x + w, y}});
        c.Pen().SetColor(c2);
        c.Polyline({{x + w, y}, {x + w, y + h}, {x, y + h}});
    };
    auto line = [&](TColor col, int x1, int y1, int x2, int y2) {
        c.Pen().SetColor(col);
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    const int w = Width(), h = Height();
    switch (shape_) {
    case bsBox: rect(0, 0, w - 1, h - 1); break;
    case bsFrame: {
        // Two single-coloured rectangles, one pixel apart, look like a groove or a ridge. The
        // first is drawn wholly in c2, the second wholly in the old c1 and over the first where
        // they cross, so the order matters.
        const TColor t = c1;
        c1 = c2;
        rect(1, 1, w - 1, h - 1);
        c2 = t;
        c1 = t;
        rect(0, 0, w - 2, h - 2);
        break;
    }
    case bsTopLine: line(c1, 0, 0, w, 0); line(c2, 0, 1, w, 1); break;
    case bsBottomLine: line(c1, 0, h - 2, w, h - 2); line(c2, 0, h - 1, w, h - 1); break;
    case bsLeftLine: line(c1, 0, 0, 0, h); line(c2, 1, 0, 1, h); break;
    case bsRightLine: line(c1, w - 2, 0, w - 2, h); line(c2, w - 1, 0, w - 1, h); break;
    case bsSpacer: break;
    }
}

// ---- TTimer -------------------------------------------------------------------

struct TTimer::Impl {
    QTimer timer;
};

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    priv::EnsureApp();
    d_ = std::make_unique<Impl>();
    QObject::connect(&d_->timer, &QTimer::timeout, &d_->timer, [this] {
        if (OnTimer) OnTimer(this);
    });
    Update();
}

TTimer::~TTimer() { d_->timer.stop(); }

void TTimer::SetEnabled(bool v) { enabled_ = v; Update(); }
void TTimer::SetInterval(unsigned ms) { interval_ = ms; Update(); }
void TTimer::SetOnTimer(TNotifyEvent handler) { OnTimer = std::move(handler); Update(); }

// Each setter ends here, so any change restarts the full interval: a new handler set 900 ms into a
// 1000 ms timer waits another 1000. Interval 0 means off, whereas a QTimer started with 0 would
// fire on every pass of the event loop.
void TTimer::Update() {
    d_->timer.stop();
    if (enabled_ && interval_ > 0) d_->timer.start(static_cast<int>(interval_));
}

// ---- TReadyNotifier ------------------------------------------------------------------

struct TReadyNotifier::Impl {
    std::unique_ptr<QSocketNotifier> notifier;
};

TReadyNotifier::TReadyNotifier(TComponent* AOwner) : TComponent(AOwner), d_(std::make_unique<Impl>()) {
    priv::EnsureApp();
}

TReadyNotifier::~TReadyNotifier() = default;

// Watches fd for readable data; a negative value stops watching. The descriptor remains the
// caller's, as nothing here closes it. OnReady should read what has arrived, since the notifier
// keeps firing while data is waiting.
void TReadyNotifier::SetDescriptor(int fd) {
    // The old notifier goes first because Qt does not allow two of the same type on one
    // descriptor, which setting the same fd again would otherwise create for a moment.
    d_->notifier.reset();
    fd_ = fd;
    if (fd < 0) return;
    d_->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(d_->notifier.get(), &QSocketNotifier::activated, d_->notifier.get(), [this] {
        if (OnReady) OnReady(this);
    });
}

// ---- TTrayIcon ----------------------------------------------------------------------

struct TTrayIcon::Impl {
    std::unique_ptr<QSystemTrayIcon> icon;
};

TTrayIcon::TTrayIcon(TComponent* AOwner) : TComponent(AOwner), d_(std::make_unique<Impl>()) {
    priv::EnsureApp();
    d_->icon = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
    QObject::connect(d_->icon.get(), &QSystemTrayIcon::activated, d_->icon.get(),
                     [this](QSystemTrayIcon::ActivationReason r) {
                         // Other activation reasons, such as a middle click, are ignored. The
                         // popup component is set before the menu opens, so its handlers can tell
                         // which icon it belongs to.
                         if (r == QSystemTrayIcon::Trigger && OnClick) OnClick(this);
                         else if (r == QSystemTrayIcon::DoubleClick && OnDblClick) OnDblClick(this);
                         else if (r == QSystemTrayIcon::Context && popupMenu_) {
                             const QPoint p = QCursor::pos();
                             popupMenu_->SetPopupComponent(this);
                             popupMenu_->Popup(p.x(), p.y());
                         }
                     });
}

TTrayIcon::~TTrayIcon() = default;

void TTrayIcon::SetPopupMenu(TPopupMenu* m) {
    popupMenu_ = m;
    // Asks to be told when the menu is destroyed; Notification then clears popupMenu_, which would
    // otherwise dangle until the next right click.
    if (m) m->FreeNotification(this);
}

void TTrayIcon::Notification(TComponent* c, TOperation op) {
    if (op == opRemove && c && c == popupMenu_) popupMenu_ = nullptr;
    TComponent::Notification(c, op);
}

bool TTrayIcon::Available() {
    priv::EnsureApp();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::SetVisible(bool v) {
    visible_ = v;
    // The wish is recorded in visible_ even without a system tray, so visible_ alone does not
    // prove that an icon is showing; ShowBalloonHint therefore checks both.
    if (Available()) d_->icon->setVisible(v);
}

void TTrayIcon::SetHint(const std::string& h) {
    hint_ = h;
    d_->icon->setToolTip(priv::ToQ(h));
}

void TTrayIcon::ShowBalloonHint() {
    if (!visible_ || !Available() || !QSystemTrayIcon::supportsMessages()) return;
    const QSystemTrayIcon::MessageIcon kind = balloonFlags_ == bfInfo      ? QSystemTrayIcon::Information
                                              : balloonFlags_ == bfWarning ? QSystemTrayIcon::Warning
                                              : balloonFlags_ == bfError   ? QSystemTrayIcon::Critical
                                                                           : QSystemTrayIcon::NoIcon;
    d_->icon->showMessage(priv::ToQ(balloonTitle_), priv::ToQ(balloonHint_), kind, balloonTimeout_);
}

namespace testing {
// Emits Qt's own signal, so the handler connected in the constructor runs as for a real click,
// even without a system tray. The right button wins over twice.
void ClickTrayIcon(TTrayIcon* icon, TMouseButton button, bool twice) {
    const auto reason = button == mbRight ? QSystemTrayIcon::Context
                        : twice           ? QSystemTrayIcon::DoubleClick
                                          : QSystemTrayIcon::Trigger;
    emit icon->impl().icon->activated(reason);
}
} // namespace testing

} // namespace vcl
