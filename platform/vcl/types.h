// Basic value types of the window layer: sets, points, rectangles, key and message
// constants with their Windows numbers (stored data and peers rely on them).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace vcl {

// A Pascal set over a small enumeration (at most 32 members).
template <typename E>
class Set {
public:
    constexpr Set() = default;
    // Repeated items do no harm, since the bits are merged with OR. {ssShift, ssCtrl} sets bit 0
    // and bit 2, so Bits() gives 5.
    constexpr Set(std::initializer_list<E> items) {
        for (E e : items) bits_ |= Bit(e);
    }
    constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
    constexpr Set& Include(E e) { bits_ |= Bit(e); return *this; }
    // Clears that one bit and leaves the rest, so excluding an item that is not in the set changes
    // nothing.
    constexpr Set& Exclude(E e) { bits_ &= ~Bit(e); return *this; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr uint32_t Bits() const { return bits_; }
    // The mask is taken unchecked: bits that match no member of E stay in the set and count in
    // Empty, Bits and ==.
    static constexpr Set FromBits(uint32_t b) { Set s; s.bits_ = b; return s; }
    constexpr Set operator+(Set o) const { return FromBits(bits_ | o.bits_); }
    // Items of o that this set lacks are ignored: {ssShift, ssCtrl} - {ssCtrl, ssAlt} is 5 & ~6 =
    // 1, which is {ssShift}.
    constexpr Set operator-(Set o) const { return FromBits(bits_ & ~o.bits_); }
    // The intersection, written * as in Pascal.
    constexpr Set operator*(Set o) const { return FromBits(bits_ & o.bits_); }
    constexpr bool operator==(const Set& o) const = default;

private:
    // The enumerator's number is the shift count, so it must lie in 0..31; a larger one is
    // undefined behaviour. Renumbering an enumeration therefore changes what stored Bits() mean.
    static constexpr uint32_t Bit(E e) { return uint32_t{1} << static_cast<unsigned>(e); }
    uint32_t bits_ = 0;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    constexpr bool operator==(const TPoint&) const = default;
};

// Right and Bottom are exclusive, as in GDI.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    // Not normalised: the result is negative when Right is less than Left.
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    // Half open on both axes: Rect(0, 0, 10, 10) contains (9, 9) but not (10, 9). A rectangle with
    // no width or height contains no point.
    constexpr bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    constexpr bool operator==(const TRect&) const = default;
};

constexpr TPoint Point(int x, int y) { return {x, y}; }
constexpr TRect Rect(int l, int t, int r, int b) { return {l, t, r, b}; }
// Takes a size where Rect takes the far corner: Bounds(10, 20, 30, 40) equals Rect(10, 20, 40,
// 60).
constexpr TRect Bounds(int l, int t, int w, int h) { return {l, t, l + w, t + h}; }

// The order gives the bits of TShiftState, from ssShift as 1 to ssDouble as 64.
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateItem>;

// Same order as ssLeft, ssRight, ssMiddle, so ssLeft plus the button gives the matching shift
// item: mbMiddle is 2, and 3 + 2 is ssMiddle.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = Set<TAnchorKind>;
// These numbers are not the DT_ flags: taRightJustify is 1 and taCenter 2, while DT_CENTER is 1
// and DT_RIGHT 2. Map them, never cast.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeAll = -22;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNo = -18;
constexpr TCursor crHandPoint = -21;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
// From here to mrNo the numbers equal Windows' IDOK to IDNO.
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

// Window messages the layer and its users exchange.
struct TMessage {
    unsigned Msg = 0;
    intptr_t WParam = 0;
    intptr_t LParam = 0;
    // Carries the handler's answer back to the sender, and is 0 unless a handler sets it.
    intptr_t Result = 0;
};

// A forward declaration is enough because TMsg holds only a pointer, which keeps this header free
// of the control classes.
class TControl;
// A queued message as Application.OnMessage and PeekMessage see it.
struct TMsg {
    // Points at the control itself and is not a Windows handle, despite the name.
    TControl* hwnd = nullptr;
    unsigned message = 0;
    intptr_t wParam = 0;
    intptr_t lParam = 0;
};

constexpr unsigned WM_NULL = 0x0000;
constexpr unsigned WM_MOVE = 0x0003;
constexpr unsigned WM_SIZE = 0x0005;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_GETDLGCODE = 0x0087;
constexpr unsigned WM_INITMENU = 0x0116;
// Shares its number with WM_KEYDOWN, so the two cannot both be case labels of one switch.
// WM_KEYFIRST to WM_KEYLAST is a range for filtering, and covers the WM_SYSKEY messages too.
constexpr unsigned WM_KEYFIRST = 0x0100;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_CHAR = 0x0102;
constexpr unsigned WM_SYSKEYDOWN = 0x0104;
constexpr unsigned WM_SYSKEYUP = 0x0105;
constexpr unsigned WM_KEYLAST = 0x0109;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_APP = 0x8000;
// The CM_ numbers lie inside the range that starts at WM_APP: WM_APP + 0x3000 is already CM_BASE,
// so a program's own messages must stay below that offset.
constexpr unsigned CM_BASE = 0xB000;
constexpr unsigned CM_MOUSEENTER = CM_BASE + 19;
constexpr unsigned CM_MOUSELEAVE = CM_BASE + 20;
constexpr unsigned CM_RELEASE = CM_BASE + 33;

constexpr unsigned PM_NOREMOVE = 0;
constexpr unsigned PM_REMOVE = 1;

// Answers to WM_GETDLGCODE: which special keys a control takes as plain key events.
constexpr int DLGC_WANTARROWS = 0x0001;
// The DLGC_ values are separate bits and combine with OR: arrows and Tab together are 3.
constexpr int DLGC_WANTTAB = 0x0002;
constexpr int DLGC_WANTALLKEYS = 0x0004; // Enter and Esc
constexpr int DLGC_WANTCHARS = 0x0080;

// Windows virtual-key codes.
constexpr uint16_t VK_LBUTTON = 0x01;
constexpr uint16_t VK_BACK = 0x08;
constexpr uint16_t VK_TAB = 0x09;
constexpr uint16_t VK_CLEAR = 0x0C;
constexpr uint16_t VK_RETURN = 0x0D;
constexpr uint16_t VK_SHIFT = 0x10;
constexpr uint16_t VK_CONTROL = 0x11;
// The Alt key.
constexpr uint16_t VK_MENU = 0x12;
constexpr uint16_t VK_PAUSE = 0x13;
constexpr uint16_t VK_CAPITAL = 0x14;
constexpr uint16_t VK_ESCAPE = 0x1B;
constexpr uint16_t VK_SPACE = 0x20;
// VK_PRIOR is Page Up and VK_NEXT is Page Down.
constexpr uint16_t VK_PRIOR = 0x21;
constexpr uint16_t VK_NEXT = 0x22;
constexpr uint16_t VK_END = 0x23;
constexpr uint16_t VK_HOME = 0x24;
constexpr uint16_t VK_LEFT = 0x25;
constexpr uint16_t VK_UP = 0x26;
constexpr uint16_t VK_RIGHT = 0x27;
constexpr uint16_t VK_DOWN = 0x28;
constexpr uint16_t VK_SNAPSHOT = 0x2C;
constexpr uint16_t VK_INSERT = 0x2D;
constexpr uint16_t VK_DELETE = 0x2E;
constexpr uint16_t VK_LWIN = 0x5B;
constexpr uint16_t VK_APPS = 0x5D;
// The other digits follow without a gap, so VK_NUMPAD0 + 9 is 0x69, just below VK_MULTIPLY.
constexpr uint16_t VK_NUMPAD0 = 0x60;
constexpr uint16_t VK_MULTIPLY = 0x6A;
constexpr uint16_t VK_ADD = 0x6B;
constexpr uint16_t VK_SUBTRACT = 0x6D;
constexpr uint16_t VK_DECIMAL = 0x6E;
constexpr uint16_t VK_DIVIDE = 0x6F;
// F1 to F12 are consecutive: key n is VK_F1 + n - 1.
constexpr uint16_t VK_F1 = 0x70;
constexpr uint16_t VK_F2 = 0x71;
constexpr uint16_t VK_F3 = 0x72;
constexpr uint16_t VK_F4 = 0x73;
constexpr uint16_t VK_F5 = 0x74;
constexpr uint16_t VK_F6 = 0x75;
constexpr uint16_t VK_F7 = 0x76;
constexpr uint16_t VK_F8 = 0x77;
constexpr uint16_t VK_F9 = 0x78;
constexpr uint16_t VK_F10 = 0x79;
constexpr uint16_t VK_F11 = 0x7A;
constexpr uint16_t VK_F12 = 0x7B;
constexpr uint16_t VK_NUMLOCK = 0x90;
constexpr uint16_t VK_SCROLL = 0x91;
// On Windows the numbered OEM codes stand for keys whose character depends on the keyboard layout;
// plus, comma, minus and period are the same on every layout.
constexpr uint16_t VK_OEM_1 = 0xBA;
constexpr uint16_t VK_OEM_PLUS = 0xBB;
constexpr uint16_t VK_OEM_COMMA = 0xBC;
constexpr uint16_t VK_OEM_MINUS = 0xBD;
constexpr uint16_t VK_OEM_PERIOD = 0xBE;
constexpr uint16_t VK_OEM_2 = 0xBF;
constexpr uint16_t VK_OEM_3 = 0xC0;
constexpr uint16_t VK_OEM_4 = 0xDB;
constexpr uint16_t VK_OEM_5 = 0xDC;
constexpr uint16_t VK_OEM_6 = 0xDD;
constexpr uint16_t VK_OEM_7 = 0xDE;
constexpr uint16_t VK_OEM_102 = 0xE2;

// DrawText flags.
constexpr unsigned DT_TOP = 0x0000;
// DT_LEFT and DT_TOP are 0, so testing them with & always fails; they hold when the other
// alignment flags of their axis are absent.
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
// GDI honours DT_VCENTER and DT_BOTTOM only together with DT_SINGLELINE.
constexpr unsigned DT_VCENTER = 0x0004;
constexpr unsigned DT_BOTTOM = 0x0008;
constexpr unsigned DT_WORDBREAK = 0x0010;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_EXPANDTABS = 0x0040;
constexpr unsigned DT_NOCLIP = 0x0100;
// In GDI this measures the text into the rectangle and draws nothing.
constexpr unsigned DT_CALCRECT = 0x0400;
constexpr unsigned DT_NOPREFIX = 0x0800;

} // namespace vcl
