// Test support: drive forms through the layer (keys, clicks, wheel, hints), answer
// modal windows with a responder, find controls, and grab a form as a PNG. Nothing
// here blocks: a modal window without a responder ends with mrCancel after a while
// when the display is offscreen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"

namespace vcl {
class TMenuItem;
class TPopupMenu;
} // namespace vcl

namespace vcl::testing {

// Called inside every ShowModal once the window is shown; it may click buttons, type,
// or set ModalResult. nullptr removes it.
using ModalResponder = std::function<void(TForm& form)>;
void SetModalResponder(ModalResponder responder);

struct KeyStroke {
    uint16_t vk = 0;
    TShiftState shift;
    bool release = false; // a key-up only
};

// Answers popup menus in place of the user: called after DoPopup, returns the item to
// choose (nullptr: none). Without it an offscreen popup shows nothing and chooses nothing.
using PopupResponder = std::function<TMenuItem*(TPopupMenu& menu)>;
void SetPopupResponder(PopupResponder responder);
// Opens the drop-down of a menu item as a user would (it fires what opening fires, such
// as WM_INITMENU for a main menu), then closes it again.
void OpenSubMenu(TMenuItem* item);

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

// Depth-first search by Name below root (owned components and children).
TControl* FindControl(TWinControl* root, const std::string& name);
TControl* FindControlByCaption(TWinControl* root, const std::string& caption);

// Renders the form and saves it as PNG; false when it cannot be written.
bool GrabPng(TForm* form, const std::string& fileName);

// Renders a windowed control into a bitmap (its pixels for tests).
void GrabBitmap(TWinControl* control, TBitmap& into);

// Frees every form the application owns and drops every responder (between tests).
void DestroyAllForms();

} // namespace vcl::testing
