// Application, Screen and Mouse, and the layer's own message queue: PostMessage puts a
// message behind the event being handled; ProcessMessages (re-entrant) and the loops
// deliver it. Application.OnMessage sees key and posted messages before they arrive.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/forms.h"

namespace vcl {

namespace testing {
void DestroyAllForms();
}

using TMessageEvent = std::function<void(TMsg& Msg, bool& Handled)>;
using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    template <typename T>
    void CreateForm(T*& reference) {
        reference = new T(this);
        FormCreated(reference);
    }
    // The loop until the program ends; after an end asked for from outside, EndAsRequested.
    void Run();
    void Terminate() { terminated_ = true; }
    // Also true once an end was asked for from outside (a signal, the desktop session's
    // end): modal windows close as cancelled, waits give up, no dialog opens, and the loops
    // come back to the top, where the program ends in order.
    bool Terminated() const;

    // An end asked for from outside that the program has not yet carried out its own way.
    bool EndRequestPending() const;
    // The end was asked for from outside the program, or the desktop session is ending: the
    // program keeps what is to be kept and starts nothing new (no program, no update).
    bool EndsFromOutside() const;
    // Carries out a pending end from outside once, after the loop: OnEndRequest when set,
    // else the main form is closed as by its close box with nobody there to answer (a
    // question counts as cancelled). The application is terminated afterwards.
    void EndAsRequested();
    TNotifyEvent OnEndRequest;
    // An end from outside arrives while a modal window waits for an answer: runs once,
    // before that window is cancelled, so that the program keeps what the flow after a
    // cancelled question might throw away.
    TNotifyEvent OnEndWhileModal;
    // The display went away under the program (the X server ended without a session
    // manager's end): the toolkit ends the process at once, without the loop. Runs first,
    // once, with no window to show anything, so that the program keeps what is to be kept.
    TNotifyEvent OnDisplayLost;
    // The desktop session is about to end: as the platform asks each program before its
    // session ends, the main form's close runs with its close query, which may ask the user
    // and save; true when the program has ended, false when it refused (the session's end
    // is then cancelled). mayAsk asks the session manager for leave to ask the user. Without
    // that leave, or while a modal window or a long operation waits, nothing happens now and
    // the session may end: the session manager's end follows as an end from outside.
    bool QueryEndSession(const std::function<bool()>& mayAsk);
    // Handles every pending event and queued message, then returns; may be re-entered.
    void ProcessMessages();
    // One turn of the main loop: pending work, else the idle handlers and a wait.
    void HandleMessage();
    // Runs the idle handlers once (what the loop does when nothing is pending).
    bool Idle();

    TForm* MainForm() const { return mainForm_; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t);
    // The icon of every window of the program, read from an icon or picture file; false when
    // the file holds no icon the platform reads. The icon stays as it was then.
    bool SetIcon(const std::string& fileName);
    bool HasIcon() const;
    const std::string& ExeName() const { return exeName_; }
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool v) { showMainForm_ = v; }

    bool ShowHint() const { return showHint_; }
    // Switching off drops the hint window; switching on makes it anew from the class.
    void SetShowHint(bool v);
    const THintWindowClass& HintWindowClass() const { return hintWindowClass_; }
    void SetHintWindowClass(THintWindowClass c) { hintWindowClass_ = std::move(c); }
    THintWindow* HintWindow() const { return hintWindow_; }
    // Shows the hint of the control at a screen point, as a hover would.
    void ActivateHint(TPoint screenPos);
    void CancelHint();
    int HintPause() const { return hintPause_; }
    void SetHintPause(int ms) { hintPause_ = ms; }
    // How long a hint stays when the mouse rests; it goes at once when the mouse moves to
    // another control.
    int HintHidePause() const { return hintHidePause_; }
    void SetHintHidePause(int ms) { hintHidePause_ = ms; }
    // The control whose hint shows; only compared, never used.
    const TControl* HintControl() const { return hintControl_; }
    // The long hint of the menu item the mouse points at (empty once it points at none).
    // A change fires OnHint; without a handler a status bar with AutoHint on the active
    // form, else on the main form, shows it.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& h);

    // The default error display: the exception's message in an error box with OK.
    void ShowException(const std::exception& E);
    // Inside a catch block: shows the exception being handled, as the class library does
    // for one that leaves an event handler (through OnException when set); the program
    // goes on.
    void HandleException(TObject* Sender);
    std::function<void(TObject* sender, const std::exception& e)> OnException;

    TMessageEvent OnMessage;
    TIdleEvent OnIdle;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnHint;

    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend struct LayerAccess;
    void FormCreated(TForm* form);
    bool terminated_ = false;
    bool endingSession_ = false;
    bool endCarriedOut_ = false;
    bool endNoticed_ = false;
    TForm* mainForm_ = nullptr;
    std::string title_;
    std::string exeName_;
    bool showMainForm_ = true;
    bool showHint_ = true;
    THintWindowClass hintWindowClass_;
    THintWindow* hintWindow_ = nullptr;
    int hintPause_ = 500;
    int hintHidePause_ = 2500;
    const TControl* hintControl_ = nullptr;
    int hintShown_ = 0; // counts the showings, so a late timer leaves a newer hint alone
    std::string hint_;
};

class TScreen : public TComponent {
public:
    TScreen();
    int Width() const;
    int Height() const;
    // The desktop without the task bar.
    TRect WorkAreaRect() const;
    int WorkAreaLeft() const { return WorkAreaRect().Left; }
    int WorkAreaTop() const { return WorkAreaRect().Top; }
    int WorkAreaWidth() const { return WorkAreaRect().Width(); }
    int WorkAreaHeight() const { return WorkAreaRect().Height(); }
    int DesktopWidth() const { return Width(); }
    int DesktopHeight() const { return Height(); }
    // Fixed at 96, so layouts and font sizes do not depend on the machine.
    int PixelsPerInch() const { return 96; }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);
    TForm* ActiveForm() const { return activeForm_; }
    TWinControl* ActiveControl() const;
    int FormCount() const { return static_cast<int>(forms_.size()); }
    TForm* Forms(int index) const { return forms_.at(static_cast<size_t>(index)); }
    TFont& HintFont() { return hintFont_; }
    // The font names the screen offers, sorted, read once. The metric twins of the
    // platform's standard fonts go by those fonts' names (Arial, Times New Roman, Courier
    // New), as stored settings name them.
    const std::vector<std::string>& Fonts() const;
    // The font list made from the families the font system names: in the order of the
    // platform's sorted lists (umlauts beside their base letters, case ignored), each once.
    static std::vector<std::string> FontList(std::vector<std::string> namen);

private:
    friend struct LayerAccess;
    TCursor cursor_ = crDefault;
    TForm* activeForm_ = nullptr;
    std::vector<TForm*> forms_; // in creation order
    TFont hintFont_;
    mutable std::vector<std::string> fonts_;
};

class TMouse {
public:
    TPoint CursorPos() const;
    void SetCursorPos(TPoint p);
};

extern TApplication* const Application;
extern TScreen* const Screen;
extern TMouse* const Mouse;

// Queues a message for a control; it is delivered after the event being handled.
bool PostMessage(TControl* target, unsigned msg, intptr_t wParam = 0, intptr_t lParam = 0);
// Looks at the queue (PM_NOREMOVE or PM_REMOVE) for a message in [filterMin, filterMax]
// (0, 0 = any) for target (nullptr = any).
bool PeekMessage(TMsg& msg, TControl* target, unsigned filterMin, unsigned filterMax, unsigned removeMsg);
// Windows GetKeyState: high bit set while the key is down.
short GetKeyState(int vk);
// Draws the user's attention to a window that is not the active one (its task bar
// button flashes); nothing happens for the active window or where the desktop has no
// such signal.
void FlashWindow(TWinControl* window, bool invert = true);

// A hint "short|long": the part before the bar for the hint window, the part after it
// for the status line; a hint without a bar serves both.
std::string GetShortHint(const std::string& hint);
std::string GetLongHint(const std::string& hint);

// The language Qt's own dialogs, buttons and calendars speak (a BCP 47 name such as "en");
// empty for the machine's, the default.
void SetProgramLanguage(const std::string& language);

// The desktop's session manager restarts a program with the toolkit's own options
// ("-session <id>", "-name <name>", "-display <display>", "-style <style>", ...): they are
// taken out of argv before the program reads its command line, so that no id is opened as a
// file or folder, and handed to the toolkit when it starts, together with argv[0], the
// program the session manager starts again. The program's own arguments keep their order.
void TakeToolkitArguments(int& argc, char** argv);
// What the toolkit is started with: argv[0] and the options taken out, in order.
std::vector<std::string> ToolkitArguments();

// The window layer back to a fresh start, with the layers below it: every form freed, the
// application's handlers and settings as before its first form, no test responders, the
// single-instance guards given up (program end, and between tests).
void ResetState();

} // namespace vcl
