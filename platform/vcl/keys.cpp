// Qt keys to Windows virtual-key codes and back.
#include "platform/vcl/qt_private.h"

#include "platform/rtl/codepage.h"

namespace vcl::priv {

namespace {
// Searched in both directions: VirtualKeyOf looks up qt, MakeKeyEvent looks up vk.
struct KeyPair {
    int qt;
    uint16_t vk;
};
// Order matters where several Qt keys share one code, because the search by vk takes the first
// match: VK_TAB gives Key_Tab rather than Key_Backtab, VK_RETURN gives Key_Return rather than
// Key_Enter, and VK_OEM_5 gives the plain circumflex rather than the dead one. The OEM codes are
// those of a German keyboard layout.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},        {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},       {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_Insert, VK_INSERT},    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Meta, VK_LWIN},
    {Qt::Key_Menu, VK_APPS},        {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Clear, VK_CLEAR},      {Qt::Key_Plus, VK_OEM_PLUS},   {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS},  {Qt::Key_Period, VK_OEM_PERIOD}, {Qt::Key_NumberSign, VK_OEM_2},
    {Qt::Key_Odiaeresis, VK_OEM_3}, {Qt::Key_Udiaeresis, VK_OEM_1}, {Qt::Key_Adiaeresis, VK_OEM_7},
    {Qt::Key_ssharp, VK_OEM_4},     {Qt::Key_Less, VK_OEM_102},    {Qt::Key_AsciiCircum, VK_OEM_5},
    {Qt::Key_Dead_Circumflex, VK_OEM_5}, {Qt::Key_Dead_Acute, VK_OEM_6},
};
} // namespace

// Returns 0 for a key without a counterpart. The keypad has to be checked first, since Qt reports
// the same key for both places and only the modifier tells them apart: Key_5 gives VK_NUMPAD0 + 5
// with it and '5' without. Keypad keys not listed in the switch, such as Enter, go on to the
// general rules.
uint16_t VirtualKeyOf(const QKeyEvent& e) {
    const int k = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    if (keypad) {
        switch (k) {
        case Qt::Key_Plus: return VK_ADD;
        case Qt::Key_Minus: return VK_SUBTRACT;
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Slash: return VK_DIVIDE;
        // The decimal key sends a period or a comma depending on the layout; both are the same
        // virtual key.
        case Qt::Key_Period:
        case Qt::Key_Comma: return VK_DECIMAL;
        default:
            if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<uint16_t>(VK_NUMPAD0 + (k - Qt::Key_0));
            break;
        }
    }
    // Letter codes equal the upper-case ASCII letter whatever the shift state; case only shows up
    // in CharOf.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<uint16_t>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<uint16_t>('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<uint16_t>(VK_F1 + (k - Qt::Key_F1));
    for (const KeyPair& p : kKeys)
        if (p.qt == k) return p.vk;
    return 0;
}

TShiftState ShiftOf(Qt::KeyboardModifiers m) {
    TShiftState s;
    if (m & Qt::ShiftModifier) s.Include(ssShift);
    if (m & Qt::AltModifier) s.Include(ssAlt);
    if (m & Qt::ControlModifier) s.Include(ssCtrl);
    return s;
}

TShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
    TShiftState s = ShiftOf(m);
    if (b & Qt::LeftButton) s.Include(ssLeft);
    if (b & Qt::RightButton) s.Include(ssRight);
    if (b & Qt::MiddleButton) s.Include(ssMiddle);
    return s;
}

// The character in code page 1252, or 0 when the key types nothing. The named keys come first, so
// their result does not depend on the text Qt attached to the event.
char CharOf(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return '\r';
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return '\t';
    case Qt::Key_Escape: return '\x1b';
    case Qt::Key_Backspace: return '\b';
    default: break;
    }
    const QString t = e.text();
    if (t.isEmpty()) return 0;
    const QChar c = t.at(0);
    // Control characters pass unchanged, so a Ctrl+A that arrives with the text U+0001 yields 1.
    if (c.unicode() < 32) return static_cast<char>(c.unicode());
    if (c.unicode() == 0x7F) return 0; // Delete types nothing
    // The euro sign, U+20AC, becomes the single byte 0x80 here. A result that is not exactly one
    // byte counts as no character.
    const std::string b = rtl::FromUtf8(QString(c).toStdString(), 1252);
    return b.size() == 1 ? b[0] : 0;
}

// The way back from VirtualKeyOf and CharOf: builds a Qt event from a virtual key, the shift state
// and an optional character. A vk that matches nothing leaves key at 0.
std::unique_ptr<QKeyEvent> MakeKeyEvent(QEvent::Type type, uint16_t vk, TShiftState shift, char ch) {
    Qt::KeyboardModifiers mods;
    if (shift.Contains(ssShift)) mods |= Qt::ShiftModifier;
    if (shift.Contains(ssCtrl)) mods |= Qt::ControlModifier;
    if (shift.Contains(ssAlt)) mods |= Qt::AltModifier;
    int key = 0;
    if (vk >= 'A' && vk <= 'Z') key = Qt::Key_A + (vk - 'A');
    else if (vk >= '0' && vk <= '9') key = Qt::Key_0 + (vk - '0');
    else if (vk >= VK_F1 && vk <= VK_F12 + 12) key = Qt::Key_F1 + (vk - VK_F1);
    else if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) { key = Qt::Key_0 + (vk - VK_NUMPAD0); mods |= Qt::KeypadModifier; }
    else if (vk == VK_ADD) { key = Qt::Key_Plus; mods |= Qt::KeypadModifier; }
    else if (vk == VK_SUBTRACT) { key = Qt::Key_Minus; mods |= Qt::KeypadModifier; }
    else if (vk == VK_MULTIPLY) { key = Qt::Key_Asterisk; mods |= Qt::KeypadModifier; }
    else if (vk == VK_DIVIDE) { key = Qt::Key_Slash; mods |= Qt::KeypadModifier; }
    else if (vk == VK_DECIMAL) { key = Qt::Key_Comma; mods |= Qt::KeypadModifier; }
    else {
        for (const KeyPair& p : kKeys)
            if (p.vk == vk) { key = p.qt; break; }
    }
    // Qt reports Shift+Tab as a key of its own, while the table search gives Key_Tab for VK_TAB.
    if (vk == VK_TAB && shift.Contains(ssShift)) key = Qt::Key_Backtab;
    QString text;
    // A given ch decides the text; otherwise it is derived from the key. For vk 'A' that is "a"
    // (65 + 32 = 97), with Shift "A", and with Ctrl the control character 1. Main-row digits get
    // text only without any shift state, because what Shift+2 types depends on the layout.
    if (ch) text = QString::fromStdString(rtl::ToUtf8(std::string(1, ch), 1252));
    else if (key == Qt::Key_Return) text = QStringLiteral("\r");
    else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) text = QStringLiteral("\t");
    else if (key == Qt::Key_Escape) text = QString(QChar(27));
    else if (key == Qt::Key_Backspace) text = QString(QChar(8));
    else if (key == Qt::Key_Space) text = QStringLiteral(" ");
    else if (vk >= 'A' && vk <= 'Z' && !shift.Contains(ssCtrl)) // with Alt too, as X11 sends it
        text = QString(QChar(shift.Contains(ssShift) ? vk : vk + 32));
    else if (vk >= 'A' && vk <= 'Z' && shift.Contains(ssCtrl))
        text = QString(QChar(vk - 'A' + 1));
    else if (vk >= '0' && vk <= '9' && shift.Empty())
        text = QString(QChar(vk));
    else if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) text = QString(QChar('0' + vk - VK_NUMPAD0));
    else if (vk == VK_ADD) text = QStringLiteral("+");
    else if (vk == VK_SUBTRACT) text = QStringLiteral("-");
    else if (vk == VK_MULTIPLY) text = QStringLiteral("*");
    else if (vk == VK_DIVIDE) text = QStringLiteral("/");
    return std::make_unique<QKeyEvent>(type, key, mods, text);
}

} // namespace vcl::priv
