// Forms: top-level windows with the class library's activation, closing, modal loop,
// key preview, dialog keys (Tab, Enter for the default button, Esc for the cancel
// button) and scroll bars that move the controls as the class library does.
#pragma once

#include <functional>
#include <string>

#include "platform/vcl/controls.h"

namespace vcl {

class TForm;
class TMainMenu;

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = Set<TBorderIcon>;
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                 poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollBarStyle { ssRegular, ssFlat, ssHotTrack };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// One scroll bar of a form. Scrolling moves the controls (their Left/Top change).
class TControlScrollBar {
public:
    TControlScrollBar(TForm& form, TScrollBarKind kind) : form_(form), kind_(kind) {}
    TScrollBarKind Kind() const { return kind_; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    int Range() const { return range_; }
    void SetRange(int r);
    int Position() const { return position_; }
    void SetPosition(int p);
    int Size() const { return size_; }
    void SetSize(int s);
    int Increment() const { return increment_; }
    void SetIncrement(int i) { increment_ = i; }
    TScrollBarStyle Style() const { return style_; }
    void SetStyle(TScrollBarStyle s) { style_ = s; }
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool v) { smooth_ = v; }
    bool Tracking() const { return tracking_; }
    void SetTracking(bool v) { tracking_ = v; }
    // Shown: visible and the range exceeds the client extent.
    bool IsScrollBarVisible() const;
    int ScrollPos() const { return IsScrollBarVisible() ? position_ : 0; }

private:
    friend class TForm;
    TForm& form_;
    TScrollBarKind kind_;
    bool visible_ = true;
    int range_ = 0;
    int position_ = 0;
    int size_ = 16;
    int increment_ = 8;
    TScrollBarStyle style_ = ssRegular;
    bool smooth_ = false;
    bool tracking_ = false;
};

class TForm : public TCustomControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Forms are shown by Show / ShowModal / Visible; Show activates synchronously.
    void SetVisible(bool v) override;
    bool Showing() const override;
    void Show();
    // As the platform's ShowWindow with SW_SHOWNOACTIVATE: the form becomes visible on top,
    // the active form and its focused control stay (a small window beside a list that keeps
    // the keyboard).
    void ShowNoActivate();
    // For a shown form: handles events until the window system shows it on the screen and
    // it is painted, at most waitMs; true when it is on the screen. A window shown before
    // long work would otherwise stay empty, or not appear at all, until the work is done.
    bool WaitUntilOnScreen(int waitMs);
    TModalResult ShowModal();
    void Close();
    void Release();
    virtual bool CloseQuery();
    void BringToFront();
    // True while the window system shows the form's window minimised (its title bar's
    // button, or SetWindowState): the form still counts as visible then.
    bool Minimized() const;

    bool Active() const;
    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* c);
    // Moves the focus to the next (or previous) focusable control after current.
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

    int ClientWidth() const override;
    int ClientHeight() const override;
    TPoint ClientOrigin() const override;

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle s);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons i);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w) { borderWidth_ = w; }
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle s);
    // A window that only shows (an info beside a list) never takes the keyboard, whatever
    // the window manager would do with a new window.
    bool TakesFocus() const { return takesFocus_; }
    void SetTakesFocus(bool v);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition p) { position_ = p; }
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState s);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool v);
    TControlScrollBar& HorzScrollBar() { return hScroll_; }
    TControlScrollBar& VertScrollBar() { return vScroll_; }
    void ScrollBy(int dx, int dy);
    // The menu bar above the client area (it counts to the frame, as on the platform).
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* m);
    // Runs job when the form's window is next on the screen, before it is drawn (at once
    // where it is drawn already): for what measures text, so that the font system loads
    // after the window maps. Whoever needs the job's result sooner runs it himself.
    void BeforeFirstDrawing(std::function<void()> job);
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r) { modalResult_ = r; }
    bool Modal() const { return modal_; }
    int MinWidth() const { return minWidth_; }
    int MinHeight() const { return minHeight_; }
    // The smallest size (0: none) the window takes, whoever sizes it.
    void SetConstraints(int minWidth, int minHeight);
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // Width - ClientWidth and Height - ClientHeight: the frame the window system adds.
    int FrameWidth() const;
    int FrameHeight() const;

    // Virtuals with the class library's names.
    virtual void Activate();
    virtual void Deactivate();
    virtual void DoClose(TCloseAction& Action);
    virtual void DoShow();
    virtual void DoHide();
    void Paint() override;
    // Dialog keys (CM_DIALOGKEY); true when the form used the key.
    virtual bool DialogKey(uint16_t key, TShiftState shift);
    // A plain character no control took: presses the button whose accelerator it is.
    virtual bool DialogChar(char ch);

    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnCreate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    void BoundsChanged(bool moved, bool sized) override;
    void TextChanged() override;
    void AlignControls() override;

private:
    friend class TControlScrollBar;
    friend struct LayerAccess;
    void UpdateScrollBars();
    void PlaceMenuBar();
    void MenuBarHeightChanged();
    void ApplyWindowFlags();
    void PlaceForShow();
    void ShowPeer(bool activate);

    TWinControl* activeControl_ = nullptr;
    TMainMenu* menu_ = nullptr;
    TBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    int borderWidth_ = 0;
    TFormStyle formStyle_ = fsNormal;
    bool takesFocus_ = true;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    bool keyPreview_ = false;
    bool autoScroll_ = true;
    TControlScrollBar hScroll_;
    TControlScrollBar vScroll_;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool closing_ = false;
    int minWidth_ = 0;
    int minHeight_ = 0;
};

// The application's hint window. Descendants override ActivateHint and Paint.
class THintWindow : public TCustomControl {
public:
    explicit THintWindow(TComponent* AOwner);
    virtual void ActivateHint(TRect rect, const std::string& hint);
    // Size a hint needs: word-wrapped at maxWidth plus the margins.
    virtual TRect CalcHintRect(int maxWidth, const std::string& hint);
    void ReleaseHandle();
    void Paint() override;
};

using THintWindowClass = std::function<THintWindow*(TComponent* owner)>;

template <typename T>
THintWindowClass HintWindowClassOf() {
    return [](TComponent* owner) -> THintWindow* { return new T(owner); };
}

} // namespace vcl
