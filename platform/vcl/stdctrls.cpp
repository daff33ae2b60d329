/*
 * Puts the standard controls on Qt widgets. A windowed control's constructor makes sure the
 * application exists, creates a peer widget and attaches it; later methods fetch that peer through
 * its link and cast it back, so the peer must be attached before any of them runs. Properties and
 * text go down to the widget, while Qt signals come back up as Change or Click calls and modified
 * flags. Memo text is CR LF outside and a single line feed inside Qt, so both text and positions
 * are converted on the way. The label and the group box have no peer of their own here and paint
 * on their canvas.
 */
#include "platform/vcl/stdctrls.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextOption>
#include <QtGui/QWheelEvent>
#include <algorithm>
#include <climits>

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt_private.h"

namespace vcl {

namespace {

using EditPeer = priv::Peer<QLineEdit>;
using CheckPeer = priv::Peer<QCheckBox>;
using ButtonPeer = priv::Peer<QPushButton>;

using MemoPeer = priv::ScrollAreaPeer<QPlainTextEdit>;

// The cast is unchecked: it holds only for a control whose constructor attached an EditPeer. The
// same goes for Memo and Spin with their own peer types.
QLineEdit* Edit(const TWinControl* c) { return static_cast<EditPeer*>(priv::PeerLinkOf(c)); }
QPlainTextEdit* Memo(const TWinControl* c) { return static_cast<MemoPeer*>(priv::PeerLinkOf(c)); }

// The buttons and arrow keys step the control's Value, which keeps to its limits; the
// spin box itself takes any whole number, so a limit set later changes no text.
class SpinPeer : public priv::Peer<QSpinBox> {
public:
    explicit SpinPeer(TSpinEdit* c) : priv::Peer<QSpinBox>(c, true) { setRange(INT_MIN, INT_MAX); }
    QLineEdit* Line() const { return lineEdit(); }
    // Qt calls this for every step, with negative steps for down. The sum is formed in long long
    // so that it cannot overflow: Value 2147483640 with Increment 10 gives 2147483650, cut to
    // 2147483647, and SetValue then applies the control's own limits.
    void stepBy(int steps) override {
        auto* s = static_cast<TSpinEdit*>(ctl);
        s->SetValue(static_cast<int>(std::clamp<long long>(
            s->Value() + static_cast<long long>(steps) * s->Increment(), INT_MIN, INT_MAX)));
    }
};
SpinPeer* Spin(const TWinControl* c) {
    return static_cast<SpinPeer*>(priv::PeerLinkOf(c));
}

// Widgets take their background from different palette roles: entry fields from Base, plain
// surfaces from Window, buttons from Button. Setting all three lets one helper serve every control
// here.
void SetBaseColor(QWidget* w, TColor c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, priv::ToQColor(c));
    pal.setColor(QPalette::Window, priv::ToQColor(c));
    pal.setColor(QPalette::Button, priv::ToQColor(c));
    w->setPalette(pal);
}

std::string ToCrLf(const QString& q) {
    std::string s = priv::FromQ(q);
    std::string out;
    // Leaves room for one line break in sixteen bytes; text with more breaks just makes the string
    // grow.
    out.reserve(s.size() + s.size() / 16);
    for (char ch : s) {
        if (ch == '\n') out += "\r\n";
        else out += ch;
    }
    return out;
}

// A CR LF pair, a lone CR and a lone LF each become one line feed, so "a\r\nb\rc" turns into
// "a\nb\nc". The pair is consumed together, as it would otherwise give two breaks.
QString FromCrLf(const std::string& s) {
    std::string t;
    t.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            t += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            t += s[i];
        }
    }
    return priv::ToQ(t);
}

// Lines of a CR LF text as the edit control holds them: k line breaks give k + 1 lines.
std::vector<std::string> EditLines(const std::string& text) {
    // Only the pair CR LF separates lines. Empty text gives one empty line, and "a\r\n" gives "a"
    // and an empty line; Count and Insert depend on that last empty entry.
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t p = text.find("\r\n", start);
        if (p == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, p - start));
        start = p + 2;
    }
}

int LineIndex(const std::vector<std::string>& lines, int i) {
    if (i < 0 || i >= static_cast<int>(lines.size())) return -1;
    int off = 0;
    for (int k = 0; k < i; ++k) off += static_cast<int>(lines[static_cast<size_t>(k)].size()) + 2;
    return off;
}

} // namespace

// ---- TLabel -----------------------------------------------------------------

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetParentColor(true);
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetAutoSize(bool v) { autoSize_ = v; AdjustBounds(); }
void TLabel::SetAlignment(TAlignment a) { alignment_ = a; Invalidate(); }
void TLabel::SetWordWrap(bool v) { wordWrap_ = v; AdjustBounds(); Invalidate(); }
void TLabel::SetShowAccelChar(bool v) { showAccelChar_ = v; AdjustBounds(); Invalidate(); }
void TLabel::TextChanged() { AdjustBounds(); Invalidate(); }
void TLabel::FontChanged() { AdjustBounds(); Invalidate(); }

// Measuring and painting both take their flags from here, so the size AdjustBounds computes
// matches what Paint draws. Left alignment needs no flag.
unsigned TLabel::DrawFlags() const {
    unsigned f = DT_EXPANDTABS;
    if (wordWrap_) f |= DT_WORDBREAK;
    if (alignment_ == taCenter) f |= DT_CENTER;
    else if (alignment_ == taRightJustify) f |= DT_RIGHT;
    if (!showAccelChar_) f |= DT_NOPREFIX;
    return f;
}

void TLabel::AdjustBounds() {
    if (!autoSize_) return;
    std::string text = Caption();
    // Empty text would measure as nothing, and a lone "&" is only a prefix with no visible
    // character. The added space keeps the label one text line high.
    if (text.empty() || (showAccelChar_ && text == "&")) text += ' ';
    // With word wrap the current width is the limit at which lines break; without it the rectangle
    // starts at zero width and the measuring widens it.
    TRect r = Rect(0, 0, wordWrap_ ? Width() : 0, 0);
    Canvas().Font().Assign(Font());
    Canvas().DrawText(text, r, DrawFlags() | DT_CALCRECT);
    // For a right-justified label at Left 100 and Width 60 whose text now measures 40, x becomes
    // 120, so the right edge stays at 160.
    int x = Left();
    // A right-justified label keeps its right edge.
    if (alignment_ == taRightJustify) x = Left() + Width() - r.Width();
    SetBounds(x, Top(), r.Width(), r.Height());
}

void TLabel::Paint() {
    TCanvas& c = Canvas();
    if (!transparent_) {
        c.Brush().SetColor(Color());
        c.Brush().SetStyle(bsSolid);
        c.FillRect(ClientRect());
    }
    // A clear brush keeps the text from painting a box behind itself, which would show on a
    // transparent label.
    c.Brush().SetStyle(bsClear);
    c.Font().Assign(Font());
    TRect r = ClientRect();
    const unsigned flags = DrawFlags();
    if (layout_ != tlTop) {
        // Measuring overwrites its rectangle, so it works on a copy and r keeps the full width
        // that alignment needs. In a label 40 high with text 16 high, dy is 24 for the bottom and
        // 12 for the centre. Text taller than the label gives a negative dy and starts above the
        // top edge.
        TRect calc = r;
        c.DrawText(Caption(), calc, flags | DT_CALCRECT);
        const int dy = layout_ == tlBottom ? r.Height() - calc.Height() : (r.Height() - calc.Height()) / 2;
        r.Top += dy;
    }
    // Only the canvas font turns grey, not the control's Font; the next Paint assigns the
    // control's font again.
    if (!Enabled()) c.Font().SetColor(clGrayText);
    c.DrawText(Caption(), r, flags);
}

// ---- TCustomEdit, TCustomMemo -----------------------------------------------

void TCustomEdit::Change() {
    if (OnChange) OnChange(this);
}

namespace {
// Null when the peer's widget is not a scroll area. Both callers use the result unchecked, so a
// derived memo must have attached such a peer before its scroll bars or border are set.
QAbstractScrollArea* ScrollArea(const TCustomMemo* m) {
    return qobject_cast<QAbstractScrollArea*>(priv::PeerLinkOf(m)->Widget());
}
} // namespace

void TCustomMemo::SetScrollBars(TScrollStyle s) {
    scrollBars_ = s;
    QAbstractScrollArea* a = ScrollArea(this);
    // A chosen bar is shown even when the text fits, and one not chosen stays hidden even when it
    // does not.
    a->setVerticalScrollBarPolicy(s == ssVertical || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    a->setHorizontalScrollBarPolicy(s == ssHorizontal || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TCustomMemo::SetBorderStyle(TBorderStyle s) {
    borderStyle_ = s;
    ScrollArea(this)->setFrameShape(s == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

// Tells the dialog's key handling which keys the memo keeps for itself. There is no flag for Enter
// alone, so wanting returns claims all keys.
int TCustomMemo::GetDlgCode() const {
    int code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (wantTabs_) code |= DLGC_WANTTAB;
    if (wantReturns_) code |= DLGC_WANTALLKEYS;
    return code;
}

void TCustomMemo::KeyPress(char& key) {
    TWinControl::KeyPress(key);
    // Tested after the base handler, so it applies to the key as that left it. A zero key is the
    // VCL's mark for a key already dealt with.
    if (key == '\r' && !wantReturns_) key = 0;
}

// ---- TEdit ------------------------------------------------------------------

TEdit::TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
    // Qt needs its application object before the first widget is constructed.
    priv::EnsureApp();
    auto* peer = new EditPeer(this, true);
    priv::AttachPeer(this, peer);
    SetTabStop(true);
    SetColor(clWindow);
    // textChanged also fires when DoSetText puts text in, whereas textEdited does not, so setting
    // the text reports a change without marking the edit as modified.
    QObject::connect(peer, &QLineEdit::textChanged, peer, [this](const QString&) { Change(); });
    QObject::connect(peer, &QLineEdit::textEdited, peer, [this](const QString&) { modified_ = true; });
    SetBounds(0, 0, 121, 21);
    FontChanged();
}

// Entered by the keyboard or by the program, the whole text is selected, so that typing
// replaces the value instead of adding to it; a click keeps its caret.
void TEdit::DoEnter() {
    if (autoSelect_ && QApplication::mouseButtons() == Qt::NoButton) SelectAll();
    TCustomEdit::DoEnter();
}

std::string TEdit::GetText() const { return priv::FromQ(Edit(this)->text()); }
void TEdit::DoSetText(const std::string& s) { Edit(this)->setText(priv::ToQ(s)); }
void TEdit::ColorChanged() { SetBaseColor(Edit(this), Color()); TWinControl::ColorChanged(); }

int TEdit::SelStart() const {
    QLineEdit* e = Edit(this);
    // Without a selection Qt reports a selection start of -1, so the caret position stands in.
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
void TEdit::SetSelStart(int p) { Edit(this)->setCursorPosition(p); }
int TEdit::SelLength() const { return static_cast<int>(Edit(this)->selectedText().size()); }
void TEdit::SetSelLength(int n) {
    QLineEdit* e = Edit(this);
    // The start is kept and only the length changes, so callers set SelStart first: SetSelStart(3)
    // and then SetSelLength(4) selects characters 3 to 6. Setting the start afterwards would drop
    // the selection.
    const int start = SelStart();
    e->setSelection(start, n);
}
std::string TEdit::SelText() const { return priv::FromQ(Edit(this)->selectedText()); }
void TEdit::SetSelText(const std::string& s) { Edit(this)->insert(priv::ToQ(s)); }
void TEdit::SelectAll() { Edit(this)->selectAll(); }
void TEdit::SetReadOnly(bool v) { readOnly_ = v; Edit(this)->setReadOnly(v); }
// Zero or less means no limit of the control's own; 32767 is Qt's default. Lowering the limit
// makes Qt cut text that is already longer.
void TEdit::SetMaxLength(int n) { maxLength_ = n; Edit(this)->setMaxLength(n > 0 ? n : 32767); }
void TEdit::SetPasswordChar(char c) {
    passwordChar_ = c;
    // The character only switches masking on or off; Qt's style picks the symbol that is shown.
    Edit(this)->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}
void TEdit::SetBorderStyle(TBorderStyle s) { borderStyle_ = s; Edit(this)->setFrame(s != bsNone); }
void TEdit::SetCtl3D(bool v) { ctl3D_ = v; }
void TEdit::CutToClipboard() { Edit(this)->cut(); }
void TEdit::CopyToClipboard() { Edit(this)->copy(); }
void TEdit::PasteFromClipboard() { Edit(this)->paste(); }

// ---- TSpinEdit --------------------------------------------------------------

TSpinEdit::TSpinEdit(TComponent* AOwner) : TWinControl(AOwner) {
    priv::EnsureApp();
    auto* peer = new SpinPeer(this);
    priv::AttachPeer(this, peer);
    SetTabStop(true);
    SetColor(clWindow);
    // The spin box's own signal: stepping changes the text with its edit's signals held.
    QObject::connect(peer, &QSpinBox::textChanged, peer, [this](const QString&) { Change(); });
    SetBounds(0, 0, 121, 22);
    FontChanged();
}

std::string TSpinEdit::GetText() const {
    // Reads the inner line as typed rather than the spin box's number, so empty or half-typed
    // input comes back unchanged.
    return priv::FromQ(Spin(this)->Line()->text());
}
void TSpinEdit::DoSetText(const std::string& s) {
    Spin(this)->Line()->setText(priv::ToQ(s));
}
void TSpinEdit::Change() {
    if (OnChange) OnChange(this);
}
void TSpinEdit::ColorChanged() {
    SetBaseColor(Spin(this), Color());
    TWinControl::ColorChanged();
}

int TSpinEdit::Checked(int v) const {
    // Equal limits mean no limits. With 0 and 10 a value of 15 becomes 10; with 0 and 0 it stays
    // 15.
    if (minValue_ == maxValue_) return v;
    return v < minValue_ ? minValue_ : v > maxValue_ ? maxValue_ : v;
}

int TSpinEdit::Value() const {
    // Text that is no number counts as the minimum. The limits apply to the result only: with
    // limits 0 and 10 and "15" typed, Value is 10 while the text still reads "15".
    return Checked(rtl::StrToIntDef(rtl::Trim(Text()), minValue_));
}
void TSpinEdit::SetValue(int v) {
    SetText(std::to_string(Checked(v)));
}

void TSpinEdit::SetMaxLength(int n) {
    maxLength_ = n;
    Spin(this)->Line()->setMaxLength(n > 0 ? n : 32767);
}

// ---- TMemo ------------------------------------------------------------------

TMemo::TMemo(TComponent* AOwner) : TCustomMemo(AOwner), lines_(*this) {
    priv::EnsureApp();
    auto* peer = new MemoPeer(this);
    priv::AttachPeer(this, peer);
    peer->setTabChangesFocus(false);
    peer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    peer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetTabStop(true);
    SetColor(clWindow);
    QObject::connect(peer, &QPlainTextEdit::textChanged, peer, [this] { Change(); });
    // The document is an object of its own, so blocking the memo widget's signals does not hold
    // this one back; hence the test inside. Changes made by the program arrive here as well as
    // typing.
    QObject::connect(peer->document(), &QTextDocument::contentsChange, peer, [this](int, int, int) {
        if (!Memo(this)->signalsBlocked()) modified_ = true;
    });
    SetBounds(0, 0, 185, 89);
    FontChanged();
}

std::string TMemo::GetText() const { return ToCrLf(Memo(this)->toPlainText()); }
void TMemo::DoSetText(const std::string& s) {
    // The alignment applies to the text as it is put in.
    QTextDocument* doc = Memo(this)->document();
    QTextOption option = doc->defaultTextOption();
    option.setAlignment(alignment_ == taCenter         ? Qt::AlignHCenter
                        : alignment_ == taRightJustify ? Qt::AlignRight
                                                       : Qt::AlignLeft);
    doc->setDefaultTextOption(option);
    Memo(this)->setPlainText(FromCrLf(s));
    // Must come last, as putting the text in changes the document and so sets the flag.
    modified_ = false;
}
void TMemo::ColorChanged() { SetBaseColor(Memo(this), Color()); TWinControl::ColorChanged(); }

namespace {
// Qt counts a line break as one character, the platform as two (CR LF).
int ToVcl(QPlainTextEdit* m, int qpos) { return qpos + m->document()->findBlock(qpos).blockNumber(); }
// Converts a platform position to Qt's by walking the blocks, each of which starts later by one
// for every break before it. In "ab\r\ncd" the second line starts at 4 here and at 3 in Qt.
// Position 3, between CR and LF, goes to the start of the second line, and a position past the end
// goes to the end of the text.
int ToQt(QPlainTextEdit* m, int vpos) {
    for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
        const int startV = b.position() + b.blockNumber();
        // A block's length includes its separator, which is not part of the line's text.
        const int len = b.length() - 1;
        if (vpos <= startV + len) return b.position() + std::max(0, vpos - startV);
        if (!b.next().isValid()) return b.position() + len;
    }
    return 0;
}
} // namespace

int TMemo::SelStart() const {
    QTextCursor c = Memo(this)->textCursor();
    return ToVcl(Memo(this), c.selectionStart());
}
void TMemo::SetSelStart(int p) {
    QTextCursor c = Memo(this)->textCursor();
    c.setPosition(ToQt(Memo(this), p));
    Memo(this)->setTextCursor(c);
}
int TMemo::SelLength() const {
    QTextCursor c = Memo(this)->textCursor();
    // Each end is converted by itself, because every break inside the selection adds one. In
    // "ab\r\ncd", selecting from b to c is 3 characters in Qt and 4 here.
    return ToVcl(Memo(this), c.selectionEnd()) - ToVcl(Memo(this), c.selectionStart());
}
void TMemo::SetSelLength(int n) {
    QTextCursor c = Memo(this)->textCursor();
    const int start = SelStart();
    c.setPosition(ToQt(Memo(this), start));
    // The sum is made in platform positions and converted afterwards; adding n to a Qt position
    // would select too much across line breaks. KeepAnchor leaves the start fixed while the caret
    // moves to the end.
    c.setPosition(ToQt(Memo(this), start + n), QTextCursor::KeepAnchor);
    Memo(this)->setTextCursor(c);
}
std::string TMemo::SelText() const {
    QString t = Memo(this)->textCursor().selectedText();
    // Qt marks paragraph ends in selected text with U+2029 instead of a line feed, which ToCrLf
    // would not recognise.
    t.replace(QChar(0x2029), QChar('\n'));
    return ToCrLf(t);
}
// Inserting through the cursor replaces its selection, or adds at the caret when there is none.
void TMemo::SetSelText(const std::string& s) { Memo(this)->textCursor().insertText(FromCrLf(s)); }
TPoint TMemo::CaretPos() const {
    QTextCursor c = Memo(this)->textCursor();
    // The row counts lines ended by a break, so the rows that word wrap makes out of one long line
    // are not counted.
    return {c.positionInBlock(), c.blockNumber()};
}
void TMemo::SetReadOnly(bool v) { readOnly_ = v; Memo(this)->setReadOnly(v); }
void TMemo::SetWordWrap(bool v) {
    wordWrap_ = v;
    Memo(this)->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
void TMemo::PasteFromClipboard() { Memo(this)->paste(); }
void TMemo::CopyToClipboard() { Memo(this)->copy(); }
void TMemo::CutToClipboard() { Memo(this)->cut(); }
void TMemo::SelectAll() { Memo(this)->selectAll(); }

int TMemoLines::Count() const {
    const std::string t = memo_.Text();
    if (t.empty()) return 0;
    const auto lines = EditLines(t);
    // The empty entry after a final break is not a line: "a\r\nb\r\n" splits in three and counts
    // 2. Only one is left out, so "a\r\n\r\n" also counts 2.
    return static_cast<int>(lines.size()) - (lines.back().empty() ? 1 : 0);
}

std::string TMemoLines::Strings(int index) const {
    if (index < 0 || index >= Count()) throw EInvalidOperation("List index out of bounds");
    // The text is fetched and split anew at each call, and once more by Count, so a loop over all
    // lines costs time quadratic in the text's size.
    return EditLines(memo_.Text())[static_cast<size_t>(index)];
}

void TMemoLines::SetStrings(int index, const std::string& s) {
    if (index < 0 || index >= Count()) throw EInvalidOperation("List index out of bounds");
    auto lines = EditLines(memo_.Text());
    lines[static_cast<size_t>(index)] = s;
    std::string t;
    // The empty entry after a final break is still in lines, so joining restores that break. A CR
    // LF inside s makes further lines.
    for (size_t i = 0; i < lines.size(); ++i) t += (i ? "\r\n" : "") + lines[i];
    memo_.SetText(t);
}

void TMemoLines::Insert(int index, const std::string& s) {
    if (index < 0) return;
    std::string t = memo_.Text();
    const auto lines = EditLines(t);
    // A line that exists at index is pushed down by s and a break. An index one past the last line
    // appends instead, with the break first: adding "b" to "a" gives "a\r\nb". A larger index
    // changes nothing.
    int at = LineIndex(lines, index);
    std::string inserted;
    if (at >= 0) {
        inserted = s + "\r\n";
    } else {
        at = LineIndex(lines, index - 1);
        if (at < 0) return;
        const int len = static_cast<int>(lines[static_cast<size_t>(index - 1)].size());
        // The last line is the empty one after a final break, or the whole text is empty;
        // inserting beyond it is ignored.
        if (len == 0) return;
        at += len;
        inserted = "\r\n" + s;
    }
    t.insert(static_cast<size_t>(at), inserted);
    memo_.SetText(t);
}

// Count leaves out a final empty line, so the new line takes its place. Adding "x" to an empty
// memo gives "x\r\n", and then "y" gives "x\r\ny\r\n".
void TMemoLines::Add(const std::string& s) { Insert(Count(), s); }

void TMemoLines::Delete(int index) {
    // A bad index is ignored here, whereas Strings and SetStrings throw.
    if (index < 0 || index >= Count()) return;
    auto lines = EditLines(memo_.Text());
    // Joining the remaining entries removes the line's break with it: without "b", "a\r\nb"
    // becomes "a" and "a\r\nb\r\n" becomes "a\r\n".
    lines.erase(lines.begin() + index);
    std::string t;
    for (size_t i = 0; i < lines.size(); ++i) t += (i ? "\r\n" : "") + lines[i];
    memo_.SetText(t);
}

void TMemoLines::Clear() { memo_.SetText(""); }
std::string TMemoLines::Text() const { return memo_.Text(); }
void TMemoLines::SetText(const std::string& s) { memo_.SetText(s); }

// ---- TCheckBox --------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
    priv::EnsureApp();
    auto* peer = new CheckPeer(this, true);
    priv::AttachPeer(this, peer);
    SetTabStop(true);
    SetControlStyle(ControlStyle() - TControlStyle{csClickEvents}); // the native click reports itself
    // Qt emits clicked for a click but not for setCheckState, so a state set by SetState does not
    // come back through here.
    QObject::connect(peer, &QCheckBox::clicked, peer, [this](bool checked) {
        LayerAccess::CheckToggled(this, checked ? cbChecked : cbUnchecked);
    });
    SetBounds(0, 0, 97, 17);
    FontChanged();
}

// Unlike SetState this does not write to the widget. An unchanged state returns early, so Click
// runs once per change.
void TCheckBox::Toggled(TCheckBoxState s) {
    if (s == state_) return;
    state_ = s;
    Click();
}

void TCheckBox::SetState(TCheckBoxState s) {
    // Done before the comparison, so asking for grey on an unchecked box that does not allow it is
    // no change and raises no Click.
    if (s == cbGrayed && !allowGrayed_) s = cbUnchecked;
    if (s == state_) return;
    state_ = s;
    auto* cb = static_cast<CheckPeer*>(priv::PeerLinkOf(this));
    {
        // Holds the widget's signals only while it is brought in line; the block ends before
        // Click, so handlers run with signals on.
        const QSignalBlocker block(cb);
        cb->setTristate(allowGrayed_);
        cb->setCheckState(s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    Click();
}

void TCheckBox::TextChanged() { static_cast<CheckPeer*>(priv::PeerLinkOf(this))->setText(priv::ToQ(text_)); }
void TCheckBox::ColorChanged() {
    QWidget* w = priv::PeerOf(this);
    SetBaseColor(w, Color());
    // Without this Qt does not fill the widget's background from the palette, and the colour would
    // not show behind the box and its text.
    w->setAutoFillBackground(true);
    TWinControl::ColorChanged();
}

// ---- TButton ----------------------------------------------------------------

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    priv::EnsureApp();
    auto* peer = new ButtonPeer(this, true);
    priv::AttachPeer(this, peer);
    // Inside a Qt dialog an auto-default button would answer Enter by itself.
    peer->setAutoDefault(false);
    SetTabStop(true);
    SetControlStyle(ControlStyle() - TControlStyle{csClickEvents});
    QObject::connect(peer, &QPushButton::clicked, peer, [this] { Click(); });
    SetBounds(0, 0, 75, 25);
    FontChanged();
}

void TButton::Click() {
    // The result is set before the base Click, so a click handler finds it in place and can still
    // change it. With mrNone the form's result is left as it is.
    if (TForm* f = GetParentForm(this); f && modalResult_ != mrNone) f->SetModalResult(modalResult_);
    TWinControl::Click();
}

void TButton::TextChanged() { static_cast<ButtonPeer*>(priv::PeerLinkOf(this))->setText(priv::ToQ(text_)); }

// ---- TRadioButton -----------------------------------------------------------------

namespace {
using RadioPeer = priv::Peer<QRadioButton>;
}

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner) {
    priv::EnsureApp();
    auto* peer = new RadioPeer(this, true);
    priv::AttachPeer(this, peer);
    peer->setAutoExclusive(false); // the layer keeps the group, so code changes click too
    SetControlStyle(ControlStyle() - TControlStyle{csClickEvents});
    QObject::connect(peer, &QRadioButton::clicked, peer, [this, peer](bool) {
        // With auto-exclusion off, Qt unchecks a checked button when it is clicked. The mark is
        // put back silently, and no Click follows because the choice has not changed.
        if (checked_) {
            const QSignalBlocker block(peer);
            peer->setChecked(true);
            return;
        }
        SetChecked(true);
    });
    SetBounds(0, 0, 113, 17);
    FontChanged();
}

void TRadioButton::SetChecked(bool v) {
    auto* peer = static_cast<RadioPeer*>(priv::PeerLinkOf(this));
    {
        const QSignalBlocker block(peer);
        // Written before the comparison, so the widget matches v even when checked_ already holds
        // it.
        peer->setChecked(v);
    }
    if (v == checked_) return;
    checked_ = v;
    // Only the checked button is a tab stop, so Tab enters the group at the current choice.
    SetTabStop(v);
    if (!v) return;
    // The group is the radio buttons directly on the same parent. Switching one off returns at the
    // test above, so it neither searches the group again nor raises Click. This button's Click
    // comes last, when the others are already off.
    if (TWinControl* p = Parent())
        for (int i = 0; i < p->ControlCount(); ++i)
            if (auto* r = dynamic_cast<TRadioButton*>(p->Controls(i)); r && r != this && r->checked_) r->SetChecked(false);
    Click();
}

void TRadioButton::TextChanged() { static_cast<RadioPeer*>(priv::PeerLinkOf(this))->setText(priv::ToQ(text_)); }

void TRadioButton::ColorChanged() {
    QWidget* w = priv::PeerOf(this);
    SetBaseColor(w, Color());
    w->setAutoFillBackground(true);
    TWinControl::ColorChanged();
}

// ---- TGroupBox --------------------------------------------------------------------

TGroupBox::TGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::Paint() {
    TCanvas& c = Canvas();
    c.Font().Assign(Font());
    const int h = c.TextHeight("0");
    // The frame's top edge runs through the middle of the caption: with text 16 high it lies at 7.
    TRect r = Rect(0, h / 2 - 1, Width(), Height());
    // The first call shrinks r by its line width, so the second draws just inside it with the
    // colours swapped, which gives an etched line.
    Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
    if (Caption().empty()) return;
    // The caption's background in the control's colour covers the frame line behind the text. With
    // no caption the code has already returned and the line stays unbroken.
    c.Brush().SetColor(Color());
    TRect t = Rect(8, 0, 0, 0);
    c.DrawText(Caption(), t, DT_SINGLELINE | DT_CALCRECT);
    t.Right += 2;
    c.DrawText(Caption(), t, DT_SINGLELINE);
}

} // namespace vcl
