// TPanel, TImage, TShape, TBevel and TTimer.
#pragma once

#include <memory>
#include <string>

#include "platform/vcl/controls.h"
#include "platform/vcl/picture.h"

namespace vcl {

// Declares visual controls that draw themselves, and components that react to time, to readable
// descriptors or to a tray icon. In the controls, most setters store a value and call Invalidate,
// so the change reaches the screen through a later Paint rather than at once. The timer, notifier
// and tray icon keep their platform side in an Impl struct owned through a unique_ptr, and report
// back through public TNotifyEvent members that the program fills in.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* AOwner);
    TAlignment Alignment() const { return alignment_; }
    // Asks for a repaint even when the value is unchanged, as the other repainting setters here
    // do.
    void SetAlignment(TAlignment a) { alignment_ = a; Invalidate(); }
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut b) { bevelInner_ = b; Invalidate(); }
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut b) { bevelOuter_ = b; Invalidate(); }
    int BevelWidth() const { return bevelWidth_; }
    // Keeps the width at 1 or more: 0 and -3 are both stored as 1, while 4 stays 4.
    void SetBevelWidth(int w) { bevelWidth_ = w < 1 ? 1 : w; Invalidate(); }
    int BorderWidth() const { return borderWidth_; }
    // Zero is allowed here, unlike for the bevel width; -4 is stored as 0.
    void SetBorderWidth(int w) { borderWidth_ = w < 0 ? 0 : w; Invalidate(); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle s) { borderStyle_ = s; Invalidate(); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v) { autoSize_ = v; }
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool v) { ctl3D_ = v; Invalidate(); }
    void Paint() override;

protected:
    // A new caption leads to a repaint, where TForm's override of this hook updates the window
    // title instead.
    void TextChanged() override { Invalidate(); }

private:
    TAlignment alignment_ = taCenter;
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TBorderStyle borderStyle_ = bsNone;
    bool autoSize_ = false;
    bool ctl3D_ = true;
};

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;
    TPicture& Picture() { return *picture_; }
    // Assigns into the picture already owned instead of replacing the object, so references handed
    // out by Picture() stay valid.
    void SetPicture(const TPicture& p) { picture_->Assign(&p); }
    // Drawing into the image's bitmap; an empty image gets a bitmap of its own size.
    // Raises EInvalidOperation when the picture holds something other than a bitmap.
    TCanvas& Canvas();
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool Center() const { return center_; }
    void SetCenter(bool v) { center_ = v; Invalidate(); }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) { stretch_ = v; Invalidate(); }
    bool Proportional() const { return proportional_; }
    void SetProportional(bool v) { proportional_ = v; Invalidate(); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    void Paint() override;

private:
    void PictureChanged();
    TRect DestRect() const;
    // Picture() and SetPicture dereference this without a check, so it must hold an object from
    // construction on.
    std::unique_ptr<TPicture> picture_;
    bool autoSize_ = false;
    // Center, stretch and proportional are independent flags: setting one leaves the others alone,
    // so all eight combinations can occur and drawing must cope with each.
    bool center_ = false;
    bool stretch_ = false;
    bool proportional_ = false;
    bool transparent_ = false;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* AOwner);
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType s) { shape_ = s; Invalidate(); }
    // Returns the member itself for changing in place; unlike SetShape, this accessor asks for no
    // repaint.
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }
    void Paint() override;

private:
    TShapeType shape_ = stRectangle;
    TPen pen_;
    TBrush brush_;
};

// Unscoped, so these names share a scope with others using the same prefix, such as bsNone and
// bsDialog; a new enumerator must not repeat one of them.
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* AOwner);
    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape s) { shape_ = s; Invalidate(); }
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle s) { style_ = s; Invalidate(); }
    void Paint() override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

// Fires OnTimer every Interval ms while enabled, also inside modal loops.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned ms);
    // A plain member: assigning it directly runs no timer code, so only SetOnTimer restarts the
    // interval.
    TNotifyEvent OnTimer;
    // Sets OnTimer and restarts the timer, as assigning the handler does.
    void SetOnTimer(TNotifyEvent handler);

private:
    void Update();
    // Incomplete here, so the destructor must be defined where Impl is complete, else the
    // unique_ptr cannot delete it.
    struct Impl;
    std::unique_ptr<Impl> d_;
    // With these defaults a new timer counts as enabled with an interval of one second.
    bool enabled_ = true;
    unsigned interval_ = 1000;
};

// Calls OnReady whenever a descriptor (a folder watch's, a pipe's) has something to read,
// from the message loop, which wakes for it. The handler must read what is pending, else
// it is called again at once.
class TReadyNotifier : public TComponent {
public:
    explicit TReadyNotifier(TComponent* AOwner);
    ~TReadyNotifier() override;
    // -1 stops it.
    void SetDescriptor(int fd);
    int Descriptor() const { return fd_; }
    TNotifyEvent OnReady;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    // 0 is a valid descriptor, so "none" has to be a negative value.
    int fd_ = -1;
};

class TPopupMenu;

enum TBalloonFlags { bfNone, bfInfo, bfWarning, bfError };

// The notification-area icon, where the desktop offers one; elsewhere it keeps its
// settings and shows nothing.
class TTrayIcon : public TComponent {
public:
    explicit TTrayIcon(TComponent* AOwner);
    ~TTrayIcon() override;
    static bool Available();
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& h);
    const std::string& BalloonHint() const { return balloonHint_; }
    // Only stores the text, as the title, flags and timeout setters do; set them before calling
    // ShowBalloonHint.
    void SetBalloonHint(const std::string& h) { balloonHint_ = h; }
    const std::string& BalloonTitle() const { return balloonTitle_; }
    void SetBalloonTitle(const std::string& t) { balloonTitle_ = t; }
    TBalloonFlags BalloonFlags() const { return balloonFlags_; }
    void SetBalloonFlags(TBalloonFlags f) { balloonFlags_ = f; }
    int BalloonTimeout() const { return balloonTimeout_; }
    void SetBalloonTimeout(int ms) { balloonTimeout_ = ms; }
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* m);
    void ShowBalloonHint();
    void Notification(TComponent* AComponent, TOperation Operation) override;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // Public, unlike the Impl of the timer and the notifier, so code outside the class can name it
    // and reach it through impl().
    struct Impl;
    // Gives write access even on a const icon, because the constness of a unique_ptr does not
    // extend to what it points to.
    Impl& impl() const { return *d_; }

private:
    std::unique_ptr<Impl> d_;
    bool visible_ = false;
    std::string hint_;
    std::string balloonHint_;
    std::string balloonTitle_;
    TBalloonFlags balloonFlags_ = bfNone;
    int balloonTimeout_ = 10000;
    // Not owned. The menu may be destroyed before the icon, and this pointer must not outlive it;
    // an opRemove Notification is how a component learns of that, as TForm does for its active
    // control.
    TPopupMenu* popupMenu_ = nullptr;
};

} // namespace vcl
