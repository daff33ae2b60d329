// Test support: drive forms through the layer (keys, clicks, wheel, hints), answer
// modal windows with a responder, find controls, and grab a form as a PNG. Nothing
// here blocks: a modal window without a responder ends with mrCancel after a while
// when the display is offscreen.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"

namespace vcl {
class TCommonDialog;
class TMenuItem;
class TPopupMenu;
class TTrayIcon;
} // namespace vcl

namespace vcl::testing {

// Called inside every ShowModal once the window is shown; it may click buttons, type,
// or set ModalResult. nullptr removes it.
using ModalResponder = std::function<void(TForm& form)>;
void SetModalResponder(ModalResponder responder);
// The desktop keeps the window above all others, as it does for one that stays on top.
bool KeptOnTop(TWinControl* window);
// Whether a dialog of the desktop opened now would be kept on top.
bool DialogKeptOnTop();
// The window manager keeps the window in front of owner (the window is transient for it).
bool KeptInFrontOf(TWinControl* window, TWinControl* owner);

struct KeyStroke {
    uint16_t vk = 0;
    TShiftState shift;
    bool release = false; // a key-up only
};

// Answers common dialogs (open, save, folder, font, colour, print, printer set-up) in
// place of the user: it may set the dialog's fields (FileName, Directory, Font ...) and
// returns true for OK. An answer the dialog refuses (an open dialog naming a missing
// file) makes the dialog ask again. nullptr removes it.
using DialogResponder = std::function<bool(TCommonDialog& dialog)>;
void SetDialogResponder(DialogResponder responder);

// Printers for tests: replaces the print system's printers by recording printers (A4,
// at dpi, with the given physical offsets) that log each job and each drawing
// operation of the printer canvas; the PDF printer stays. Lasts for the process.
struct RecordingPrinter {
    std::string name;
    int dpi = 600;
    int offsetX = 0;
    int offsetY = 0;
};
void UseRecordingPrinters(std::vector<RecordingPrinter> printers, const std::string& defaultName);
// The log: "BeginDoc ...", drawing operations, "NewPage", "EndDoc" or "Abort".
const std::vector<std::string>& PrinterLog();
void ClearPrinterLog();
// Text runs of a recorded page whose ink overprints another run of the same page, one line
// per pair, kept over all jobs until cleared (ClearPrinterLog leaves them).
const std::vector<std::string>& PrinterOverprints();
void ClearPrinterOverprints();

// Sound for tests: plays with program (leading arguments, then the file) in place of the
// desktop's player; an empty program restores the desktop's.
void SetSoundPlayer(const std::string& program, std::vector<std::string> leadingArgs = {});

// Answers popup menus in place of the user: called after DoPopup, returns the item to
// choose (nullptr: none). Without it an offscreen popup shows nothing and chooses nothing.
using PopupResponder = std::function<TMenuItem*(TPopupMenu& menu)>;
void SetPopupResponder(PopupResponder responder);
// A click on the tray icon as the desktop reports it: left (twice: a double click) or
// right, which opens the icon's popup menu.
void ClickTrayIcon(TTrayIcon* icon, TMouseButton button, bool twice = false);
// Points at a menu item as the mouse does while a menu is open.
void HoverMenuItem(TMenuItem* item);
// Opens the drop-down of a menu item as a user would (it fires what opening fires, such
// as WM_INITMENU for a main menu), then closes it again.
void OpenSubMenu(TMenuItem* item);
// The item of the form's menu bar whose menu is open (from the keyboard or a click); nullptr
// for none. CloseMenuOfBar closes it again.
TMenuItem* OpenMenuOfBar(TForm* form);
// The item highlighted in that open menu; nullptr for none.
TMenuItem* HighlightedInMenuOfBar(TForm* form);
void CloseMenuOfBar(TForm* form);
// A menu bar's height for a font of the family at that pixel size: as a bar made before its
// window shows takes it from the font's size (0 where the family is not known), and as
// the bar measures it.
std::pair<int, int> MenuBarHeights(const std::string& family, int pixels);

// Presses and releases a key on the focused control of the active form (or on target).
void SendKey(uint16_t vk, TShiftState shift = {}, TWinControl* target = nullptr);
// Queues a burst of key events before any is handled, as a fast typist or key repeat
// produces them; then lets the layer handle them.
void SendKeyBurst(const std::vector<KeyStroke>& strokes, TWinControl* target = nullptr);
// Types characters (code page 1252) as key presses.
void TypeText(const std::string& text, TWinControl* target = nullptr);

// Mouse at a client point of a control (graphic controls through their parent).
void MouseDown(TControl* control, int x, int y, TMouseButton button = mbLeft, TShiftState shift = {});
void MouseUp(TControl* control, int x, int y, TMouseButton button = mbLeft, TShiftState shift = {});
void MouseMove(TControl* control, int x, int y, TShiftState shift = {});
void Click(TControl* control, int x = -1, int y = -1); // -1: the centre
void DoubleClick(TControl* control, int x = -1, int y = -1);
void Wheel(TControl* control, int delta, TShiftState shift = {});
// Moves the mouse away from every window.
void MouseLeaveAll();

// Runs the event loop for ms milliseconds (timers fire).
void Pump(int ms);

// The toolkit's quit as the window system sends it when the session manager ends the
// program after its query.
void QuitFromWindowSystem();
// What the toolkit's exit runs once the X server went away: the program's keeping,
// without the process ending here.
void DisplayLost();

// Depth-first search by Name below root (owned components and children).
TControl* FindControl(TWinControl* root, const std::string& name);
TControl* FindControlByCaption(TWinControl* root, const std::string& caption);

// Renders the form and saves it as PNG; false when it cannot be written.
bool GrabPng(TForm* form, const std::string& fileName);

// Renders a windowed control into a bitmap (its pixels for tests).
void GrabBitmap(TWinControl* control, TBitmap& into);

// Every drawing operation on the canvas adds a line to log, in the recording printer's
// format ("LineTo 1,2 3,4 pen #000000 w1", "TextOut ..."); nullptr stops the recording.
void RecordCanvas(TCanvas& canvas, std::vector<std::string>* log);

// The texts the window system shows: a form's window title, and the texts of a windowed
// control's native parts (labels, buttons, headers, the rows of tree views), each in UTF-8.
std::string NativeTitle(TForm* form);
std::vector<std::string> NativeTexts(TWinControl* control);
// The screen lines the paragraph (from 0) of a text control takes at its present width.
int ShownLines(TWinControl* control, int paragraph);

// Common dialogs built as on the desktop, also offscreen: the probe gets the native
// dialog's title and texts (UTF-8) before it is shown (a file dialog's list once the
// folder is read), and the dialog counts as cancelled. nullptr removes it; a dialog responder goes first.
struct NativeDialog {
    std::string title;
    std::vector<std::string> texts;
};
using NativeDialogProbe = std::function<void(const NativeDialog& dialog)>;
void SetNativeDialogProbe(NativeDialogProbe probe);

// The window system destroys the form's window, as another client may: the form hears it
// as the X server tells it.
void DestroyNativeWindow(TForm* form);
// The window system minimises the form's window, as its title bar's button does: the form
// is not told and still counts as visible.
void MinimizeNativeWindow(TForm* form);
// The window system maximises the form's window, as its title bar's button does.
void MaximizeNativeWindow(TForm* form);

// Gives the offscreen display a desktop work area (left, top, right, bottom) that forms
// are kept inside when they show; an empty rectangle takes it away (as between tests).
void SetWorkArea(TRect area);

// Frees every form the application owns, drops every responder and lets the application
// run again after its main form ended it (between tests).
void DestroyAllForms();

} // namespace vcl::testing
