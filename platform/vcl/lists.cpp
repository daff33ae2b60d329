/*
 * Keeps the items of list and combo boxes in a string list that reports changes to its owning
 * control, and turns Qt input into selection, scrolling and events. TStrings changes its vector
 * first and then calls the owner, so the owner's handlers see the new count. The list box keeps
 * row heights and marks parallel to the items, draws the rows itself and receives keys, mouse and
 * wheel from its Qt peer. The combo box instead mirrors its items into a QComboBox at equal
 * indexes. Flags on both sides (syncing, inCode_) keep updates made by code from coming back as
 * user input.
 */
#include "platform/vcl/lists.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <algorithm>

#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/collation.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt_private.h"

namespace vcl {

// ---- TStrings ------------------------------------------------------------------

void TStrings::Check(int index) const {
    if (index < 0 || index >= Count())
        throw rtl::EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStrings::Strings(int index) const {
    Check(index);
    return items_[static_cast<size_t>(index)].s;
}

void TStrings::SetStrings(int index, const std::string& s) {
    Check(index);
    if (sorted_) {
        // A sorted list keeps its order: the item moves to its new place.
        const intptr_t obj = items_[static_cast<size_t>(index)].obj;
        // The object value has to be read before this erase. The owner sees a delete and an insert
        // instead of a change, so a single-select list box loses its selection if this row was the
        // selected one.
        Delete(index);
        AddObject(s, obj);
        return;
    }
    items_[static_cast<size_t>(index)].s = s;
    if (owner_) owner_->ItemChanged(index);
}

intptr_t TStrings::Objects(int index) const {
    Check(index);
    return items_[static_cast<size_t>(index)].obj;
}

void TStrings::SetObjects(int index, intptr_t obj) {
    Check(index);
    items_[static_cast<size_t>(index)].obj = obj;
}

int TStrings::AddObject(const std::string& s, intptr_t obj) {
    int at = Count();
    if (sorted_) {
        // After equal items, as the platform's sorted lists insert. The platform's list
        // controls compare in the user's locale, not by code point: Ärmel stands beside
        // Adler, not behind Zugmann.
        auto it = std::upper_bound(items_.begin(), items_.end(), s, [](const std::string& v, const Item& i) {
            return AnsiCompareTextLocale(v, i.s) < 0;
        });
        // upper_bound gives the first item greater than s. With Adler, Berg, Zugmann, a second
        // Berg gets index 2.
        at = static_cast<int>(it - items_.begin());
    }
    items_.insert(items_.begin() + at, Item{s, obj});
    // Told after the insert, because TComboBox::ItemInserted reads the new string back by this
    // index.
    if (owner_) owner_->ItemInserted(at);
    return at;
}

void TStrings::InsertObject(int index, const std::string& s, intptr_t obj) {
    // Unlike Check, this lets index equal Count, which appends.
    if (index < 0 || index > Count())
        throw rtl::EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    // A sorted list ignores the requested position once it has passed the range test.
    if (sorted_) {
        AddObject(s, obj);
        return;
    }
    items_.insert(items_.begin() + index, Item{s, obj});
    if (owner_) owner_->ItemInserted(index);
}

void TStrings::Delete(int index) {
    Check(index);
    items_.erase(items_.begin() + index);
    // Count() is already one lower here; TListBox::ItemDeleted relies on that to place its caret.
    if (owner_) owner_->ItemDeleted(index);
}

void TStrings::Clear() {
    if (items_.empty()) return;
    items_.clear();
    if (owner_) owner_->ItemsCleared();
}

// Scans linearly even in a sorted list: the order there comes from AnsiCompareTextLocale, while
// equality here comes from AnsiSameText.
int TStrings::IndexOf(const std::string& s) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (rtl::AnsiSameText(items_[i].s, s)) return static_cast<int>(i);
    return -1;
}

std::string TStrings::Text() const {
    std::string t;
    for (const Item& i : items_) {
        t += i.s;
        t += "\r\n";
    }
    return t;
}

void TStrings::SetText(const std::string& text) {
    rtl::TStringList l;
    l.SetText(text);
    Assign(l);
}

// Items go in one at a time through AddObject, so a sorted target sorts them itself and the owner
// hears of each one.
void TStrings::Assign(const rtl::TStringList& source) {
    Clear();
    for (int i = 0; i < source.Count(); ++i) AddObject(source.Strings(i), source.Objects(i));
}

void TStrings::Assign(const TStrings& source) {
    // Without this test, Clear would empty the source before it is copied.
    if (&source == this) return;
    Clear();
    for (const Item& i : source.items_) AddObject(i.s, i.obj);
}

// Turning sorting on rebuilds the list by inserting the old items again, and equal items keep
// their relative order. The owner sees a clear followed by inserts, so a list box loses its
// selection and measures variable rows again. Turning it off leaves the order as it is.
void TStrings::SetSorted(bool v) {
    if (v == sorted_) return;
    sorted_ = v;
    if (!v || items_.size() < 2) return;
    std::vector<Item> old;
    // The items are moved out before ItemsCleared, because the owner reads Count() in that call
    // and must find 0.
    old.swap(items_);
    if (owner_) owner_->ItemsCleared();
    for (Item& i : old) AddObject(i.s, i.obj);
}

// ---- TListBox --------------------------------------------------------------------

namespace {
// Used both to narrow ClientWidth and to place the bar, so rows and bar meet without overlapping.
constexpr int kScrollBarWidth = 16;

// Layer-drawn list: takes the focus when clicked and handles its own input.
class ListPeer : public priv::Peer<QWidget> {
public:
    explicit ListPeer(TListBox* c) : priv::Peer<QWidget>(c, false), list(c) {
        ownInput = true;
        setFocusPolicy(Qt::ClickFocus);
        bar = new QScrollBar(Qt::Vertical, this);
        bar->hide();
        // Keeps the keyboard focus on the list while the user works the bar.
        bar->setFocusPolicy(Qt::NoFocus);
    }
    void NativeKeyPress(QKeyEvent* e) override;
    void NativeKeyRelease(QKeyEvent*) override {}
    void NativeMouse(QMouseEvent* e) override;
    void NativeWheel(QWheelEvent* e) override;
    TListBox* list;
    QScrollBar* bar;
    // True while UpdateScrollBar writes to the bar; valueChanged is then ignored, so only a move
    // of the bar itself scrolls the list.
    bool syncing = false;
};
} // namespace

// TListBox declares this struct a friend, which lets the peer class, local to this source file,
// reach the private input methods.
struct ListBoxAccess {
    static void Key(TListBox* l, uint16_t vk, TShiftState s) { l->NavigateKey(vk, s); }
    static void Press(TListBox* l, TPoint p, TShiftState s) { l->PressAt(p, s); }
    static void Drag(TListBox* l, TPoint p) { l->DragTo(p); }
    static void Release(TListBox* l, TPoint p) { l->ReleaseAt(p); }
    static void Wheel(TListBox* l, int d) { l->Wheel(d); }
    static void ScrollTo(TListBox* l, int top) { l->SetTopIndex(top); }
};

namespace {
void ListPeer::NativeKeyPress(QKeyEvent* e) {
    if (!ctl) return;
    const uint16_t vk = priv::VirtualKeyOf(*e);
    ListBoxAccess::Key(list, vk, priv::ShiftOf(e->modifiers()));
}

void ListPeer::NativeMouse(QMouseEvent* e) {
    // For a move event button() is Qt::NoButton, so this test does not stop a drag; held buttons
    // are read from buttons() below.
    if (!ctl || e->button() == Qt::RightButton) return;
    // Converts widget to client coordinates: with a border, a click at x = 2 becomes client x = 0.
    const int b = list->BorderStyle() == bsNone ? 0 : 2;
    const TPoint p{e->position().toPoint().x() - b, e->position().toPoint().y() - b};
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it must select or toggle like a
    // press.
    case QEvent::MouseButtonDblClick:
        ListBoxAccess::Press(list, p, priv::ShiftOf(e->modifiers()));
        break;
    case QEvent::MouseMove:
        if (e->buttons() & Qt::LeftButton) ListBoxAccess::Drag(list, p);
        break;
    case QEvent::MouseButtonRelease: ListBoxAccess::Release(list, p); break;
    default: break;
    }
}

void ListPeer::NativeWheel(QWheelEvent* e) {
    if (ctl) ListBoxAccess::Wheel(list, e->angleDelta().y());
}

ListPeer* ListPeerOf(const TListBox* l) { return static_cast<ListPeer*>(priv::PeerLinkOf(l)); }
} // namespace

TListBox::TListBox(TComponent* AOwner) : TCustomControl(AOwner), items_(this) {
    priv::EnsureApp();
    auto* peer = new ListPeer(this);
    priv::AttachPeer(this, peer);
    // The peer is the context object, so the connection ends when the peer is destroyed.
    QObject::connect(peer->bar, &QScrollBar::valueChanged, peer, [this, peer](int v) {
        if (!peer->syncing) ListBoxAccess::ScrollTo(this, v);
    });
    // The platform's list box reports clicks through its selection, not as a plain click.
    SetControlStyle(TControlStyle{csDoubleClicks, csOpaque});
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
}

TListBox::~TListBox() = default;

// style_ is set first because ItemHeight depends on it. Every row then falls back to the default
// height, and only a variable list asks MeasureItem for its own.
void TListBox::SetStyle(TListBoxStyle s) {
    style_ = s;
    tops_.clear();
    for (size_t i = 0; i < heights_.size(); ++i) heights_[i] = ItemHeight();
    if (s == lbOwnerDrawVariable)
        for (int i = 0; i < items_.Count(); ++i) MeasureItem(i, heights_[static_cast<size_t>(i)]);
    // Cleared a second time because an OnMeasureItem handler may have asked for a row position,
    // which rebuilds tops_ from heights that were only half measured.
    tops_.clear();
    UpdateScrollBar();
    Invalidate();
}

int TListBox::ItemHeight() const {
    if (style_ != lbStandard) return itemHeight_;
    // A standard list's rows are as high as its font.
    return std::max(1, QFontMetrics(priv::ToQFont(Font())).height());
}

void TListBox::SetItemHeight(int h) {
    if (h < 1) return;
    itemHeight_ = h;
    tops_.clear();
    // Variable rows keep their measured heights; for them the new value is the starting height of
    // rows inserted later.
    if (style_ != lbOwnerDrawVariable) std::fill(heights_.begin(), heights_.end(), h);
    UpdateScrollBar();
    Invalidate();
}

// heights_ counts only in a variable list. Other styles, and an index out of range, get the common
// height.
int TListBox::RowHeight(int index) const {
    if (index < 0 || index >= static_cast<int>(heights_.size())) return ItemHeight();
    return style_ == lbOwnerDrawVariable ? heights_[static_cast<size_t>(index)] : ItemHeight();
}

// Any change to heights_ must also clear tops_: the size test below notices an emptied or outgrown
// table, but not a changed height. Heights 16, 20, 10 give tops 0, 16, 36, 46, where the extra
// last entry is the total height.
int TListBox::RowTop(int index) const {
    if (style_ != lbOwnerDrawVariable) return index * ItemHeight();
    // Tops of variable rows from a running sum, rebuilt after the rows changed.
    if (tops_.size() != heights_.size() + 1) {
        tops_.assign(heights_.size() + 1, 0);
        for (size_t i = 0; i < heights_.size(); ++i) tops_[i + 1] = tops_[i] + heights_[i];
    }
    index = std::clamp(index, 0, static_cast<int>(heights_.size()));
    return tops_[static_cast<size_t>(index)];
}

int TListBox::TotalHeight() const { return RowTop(items_.Count()); }

// Adds up row heights from the last row upward until the next one no longer fits. Ten rows of 16
// in a height of 93 give 5, since five rows take 80 and six would take 96. A result of 0 means no
// scrolling is needed, and the bar is hidden.
int TListBox::MaxTop() const {
    const int n = items_.Count();
    if (n == 0) return 0;
    // The smallest top row from which all remaining rows fit.
    const int h = TCustomControl::ClientHeight() - (borderStyle_ == bsNone ? 0 : 4);
    int sum = 0;
    int i = n;
    while (i > 0 && sum + RowHeight(i - 1) <= h) {
        sum += RowHeight(i - 1);
        --i;
    }
    // If even the last row is higher than the list, i is still n; the limit lets that row be the
    // top one.
    return std::min(i, n - 1);
}

int TListBox::ClientWidth() const {
    int w = Width() - (borderStyle_ == bsNone ? 0 : 4);
    // This is the same condition under which UpdateScrollBar shows the bar. A bordered list 121
    // wide has 117 for its rows, or 101 beside the bar.
    if (MaxTop() > 0) w -= kScrollBarWidth;
    return std::max(0, w);
}

int TListBox::ClientHeight() const { return std::max(0, Height() - (borderStyle_ == bsNone ? 0 : 4)); }

void TListBox::SetBorderStyle(TBorderStyle s) {
    borderStyle_ = s;
    UpdateScrollBar();
    Invalidate();
}

// Must run after anything that changes row count, row heights, size, border or top_. It pulls top_
// back into range before VisibleRows counts from it.
void TListBox::UpdateScrollBar() {
    auto* peer = ListPeerOf(this);
    if (!peer) return;
    const int maxTop = MaxTop();
    if (top_ > maxTop) top_ = maxTop;
    const int b = borderStyle_ == bsNone ? 0 : 2;
    // setRange and setValue can emit valueChanged, which would re-enter SetTopIndex halfway
    // through this update.
    peer->syncing = true;
    if (maxTop > 0) {
        peer->bar->setRange(0, maxTop);
        // One row less than is visible, so that a page step keeps a row in common with the
        // previous page.
        peer->bar->setPageStep(std::max(1, VisibleRows() - 1));
        peer->bar->setValue(top_);
        peer->bar->setGeometry(Width() - b - kScrollBarWidth, b, kScrollBarWidth, ClientHeight());
        peer->bar->show();
    } else {
        peer->bar->hide();
    }
    peer->syncing = false;
}

// Relative to the top row: with rows of 16 and top_ 3, row 5 starts at 32 and row 1 at -32.
TRect TListBox::ItemRect(int index) const {
    const int y = RowTop(index) - RowTop(top_);
    return Rect(0, y, ClientWidth(), y + RowHeight(index));
}

// Walks down from top_ and does not limit p.Y to the client height. A point below the list can
// therefore hit a hidden row, and DragTo then scrolls that row into view. Points above the list or
// over the scroll bar hit none.
int TListBox::ItemAtPos(TPoint p, bool existing) const {
    const int n = items_.Count();
    if (p.X < 0 || p.X >= ClientWidth() || p.Y < 0) return existing ? -1 : n;
    int y = 0;
    for (int i = top_; i < n; ++i) {
        const int h = RowHeight(i);
        if (p.Y < y + h) return i;
        y += h;
    }
    return existing ? -1 : n;
}

// A row counts as soon as its top edge lies inside: rows of 16 in a height of 93 give 6, the last
// one cut off.
int TListBox::VisibleRows() const {
    int y = 0, k = 0;
    for (int i = top_; i < items_.Count() && y < ClientHeight(); ++i, ++k) y += RowHeight(i);
    return k;
}

int TListBox::ItemIndex() const {
    if (!multiSelect_) return selected_;
    if (items_.Count() == 0) return -1;
    // A multi-select list with items but no caret answers 0, so painting and keys start from the
    // first row.
    return caret_ < 0 ? 0 : caret_;
}

void TListBox::SetItemIndex(int index) {
    // An index out of range means none here; it does not raise as Selected and SetSelected do.
    if (index < -1 || index >= items_.Count()) index = -1;
    if (multiSelect_) {
        caret_ = index;
    } else {
        selected_ = index;
    }
    if (index >= 0) EnsureVisible(index);
    Invalidate();
}

void TListBox::EnsureVisible(int index) {
    if (index < top_) {
        SetTopIndex(index);
        return;
    }
    // Scroll down just far enough for the whole row: the lowest top it still fits under.
    const int h = ClientHeight();
    // With rows of 16, a height of 93, top_ 0 and index 9, the sum reaches 80 at row 5 and row 4
    // would make it 96, so row 5 becomes the top. For a row already in view t gets back to top_
    // and nothing moves. A row higher than the list is put at the top.
    int t = index, sum = RowHeight(index);
    while (t > top_ && sum + RowHeight(t - 1) <= h) sum += RowHeight(--t);
    if (t > top_) SetTopIndex(t);
}

void TListBox::SetTopIndex(int index) {
    index = std::clamp(index, 0, MaxTop());
    if (index == top_) return;
    top_ = index;
    UpdateScrollBar();
    Invalidate();
}

bool TListBox::Selected(int index) const {
    if (index < 0 || index >= items_.Count())
        throw rtl::EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    return multiSelect_ ? marks_[static_cast<size_t>(index)] != 0 : selected_ == index;
}

void TListBox::SetSelected(int index, bool v) {
    if (index < 0 || index >= items_.Count())
        throw rtl::EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    if (multiSelect_) {
        // Only the mark changes; the caret and the scroll position stay.
        marks_[static_cast<size_t>(index)] = v;
    } else if (v) {
        SetItemIndex(index);
    } else {
        selected_ = -1;
    }
    Invalidate();
}

int TListBox::SelCount() const {
    if (!multiSelect_) return -1;
    // Counts entries equal to 1, so code that writes marks_ must store nothing but 0 or 1.
    return static_cast<int>(std::count(marks_.begin(), marks_.end(), 1));
}

// Going to multi-select turns the selected row into the caret and marks it; going back drops the
// selection. Without an anchor, the next Shift range starts at its own target row.
void TListBox::SetMultiSelect(bool v) {
    if (v == multiSelect_) return;
    multiSelect_ = v;
    std::fill(marks_.begin(), marks_.end(), 0);
    if (v) {
        caret_ = selected_;
        if (selected_ >= 0) marks_[static_cast<size_t>(selected_)] = 1;
    } else {
        selected_ = -1;
    }
    anchor_ = -1;
    Invalidate();
}

void TListBox::Clear() { items_.Clear(); }

void TListBox::ClearSelection() {
    if (multiSelect_) std::fill(marks_.begin(), marks_.end(), 0);
    else selected_ = -1;
    Invalidate();
}

void TListBox::SelectAll() {
    if (!multiSelect_) return;
    std::fill(marks_.begin(), marks_.end(), 1);
    Invalidate();
}

void TListBox::DeleteSelected() {
    if (multiSelect_) {
        // Runs from the end because each Delete also removes the mark through ItemDeleted and
        // moves later rows up. Going forward with rows 1 and 2 marked, deleting 1 would move 2
        // into its place and skip it.
        for (int i = items_.Count() - 1; i >= 0; --i)
            if (marks_[static_cast<size_t>(i)]) items_.Delete(i);
    } else if (selected_ >= 0) {
        items_.Delete(selected_);
    }
}

// height arrives holding the default, which stays if there is no handler.
void TListBox::MeasureItem(int index, int& height) {
    if (OnMeasureItem) OnMeasureItem(this, index, height);
}

// heights_ and marks_ must stay as long as the item list. Both get their entry before MeasureItem
// runs, so a handler that queries the list finds them matching.
void TListBox::ItemInserted(int index) {
    tops_.clear();
    int h = ItemHeight();
    heights_.insert(heights_.begin() + index, h);
    marks_.insert(marks_.begin() + index, 0);
    // Variable rows are measured once, when they arrive.
    if (style_ == lbOwnerDrawVariable) {
        MeasureItem(index, h);
        heights_[static_cast<size_t>(index)] = std::max(0, h);
        // The handler may have rebuilt tops_ with the default height of this row.
        tops_.clear();
    }
    // Keeps the indexes on the same items: with row 2 selected, an insert at 2 makes it 3. The
    // value -1 stays, as index is at least 0.
    if (selected_ >= index) ++selected_;
    if (caret_ >= index) ++caret_;
    if (anchor_ >= index) ++anchor_;
    UpdateScrollBar();
    Invalidate();
}

void TListBox::ItemDeleted(int index) {
    tops_.clear();
    heights_.erase(heights_.begin() + index);
    marks_.erase(marks_.begin() + index);
    auto fix = [index](int& v) {
        if (v == index) v = -1;
        else if (v > index) --v;
    };
    fix(selected_);
    fix(anchor_);
    // The caret stays at its index when its row goes, so it lands on the following row. It steps
    // back only at the end: deleting row 4 of five moves it to 3, and deleting the sole row leaves
    // -1.
    if (caret_ > index || (caret_ == index && caret_ >= items_.Count())) --caret_;
    if (top_ > 0 && top_ >= items_.Count()) top_ = std::max(0, items_.Count() - 1);
    UpdateScrollBar();
    Invalidate();
}

void TListBox::ItemsCleared() {
    tops_.clear();
    heights_.clear();
    marks_.clear();
    selected_ = caret_ = anchor_ = -1;
    top_ = 0;
    UpdateScrollBar();
    Invalidate();
}

// Repaints only; a variable row keeps the height measured when it was inserted.
void TListBox::ItemChanged(int) { Invalidate(); }

void TListBox::FontChanged() {
    tops_.clear();
    // An empty list measures nothing: its font may not be loaded yet.
    if (style_ == lbStandard && !heights_.empty()) std::fill(heights_.begin(), heights_.end(), ItemHeight());
    UpdateScrollBar();
    TCustomControl::FontChanged();
}

void TListBox::BoundsChanged(bool moved, bool sized) {
    TCustomControl::BoundsChanged(moved, sized);
    // A pure move changes neither the rows that fit nor the place of the bar inside the list.
    if (sized) UpdateScrollBar();
}

// The default drawing relies on Paint having set brush and font for the row's state.
void TListBox::DrawItem(int index, TRect r, TOwnerDrawState state) {
    if (OnDrawItem) {
        OnDrawItem(this, index, r, state);
        return;
    }
    Canvas().FillRect(r);
    if (index < items_.Count()) Canvas().TextOut(r.Left + 2, r.Top, items_.Strings(index));
}

// Draws the border, then the rows from top_ down to the first one starting below the client area.
// Rows are placed in widget coordinates, offset by the border width b.
void TListBox::Paint() {
    TCanvas& c = Canvas();
    const int b = borderStyle_ == bsNone ? 0 : 2;
    if (b) {
        TRect fr = Rect(0, 0, Width(), Height());
        Frame3D(c, fr, clBtnShadow, clBtnHighlight, 1);
        Frame3D(c, fr, cl3DDkShadow, cl3DLight, 1);
    }
    // Keeps a cut-off last row, and whatever a handler draws, off the border and the scroll bar.
    c.SetClipRect(Rect(b, b, b + ClientWidth(), b + ClientHeight()));
    const bool focused = Focused();
    const int focus = multiSelect_ ? ItemIndex() : selected_;
    int y = b;
    for (int i = top_; i < items_.Count() && y < b + ClientHeight(); ++i) {
        const int h = RowHeight(i);
        const TRect r = Bounds(b, y, ClientWidth(), h);
        TOwnerDrawState state;
        if (Selected(i)) state.Include(odSelected);
        if (focused && i == focus) state.Include(odFocused);
        if (!Enabled()) state.Include(odDisabled);
        // The canvas is prepared as the platform prepares it for an owner-drawn row.
        c.Font().Assign(Font());
        // Set again for each row, since the highlight below and an owner-draw handler change the
        // same canvas.
        c.Brush().SetColor(Color());
        c.Brush().SetStyle(bsSolid);
        if (state.Contains(odSelected)) {
            c.Brush().SetColor(clHighlight);
            c.Font().SetColor(clHighlightText);
        }
        // A handler is called even in the lbStandard style. Without one, a standard list bypasses
        // DrawItem, so an override of it is not reached.
        if (style_ == lbStandard && !OnDrawItem) {
            c.FillRect(r);
            c.TextOut(r.Left + 2, r.Top, items_.Strings(i));
        } else {
            // Owner drawing sees client coordinates.
            const TRect cr = Bounds(0, y - b, ClientWidth(), h);
            // Moves the origin inside the border for the handler and back afterwards; a row at y =
            // 18 with border 2 is passed as top 16 and still lands at 18.
            priv::ShiftCanvas(c, b, b);
            DrawItem(i, cr, state);
            priv::ShiftCanvas(c, -b, -b);
        }
        if (state.Contains(odFocused)) c.DrawFocusRect(r);
        y += h;
    }
    c.RemoveClipRect();
}

void TListBox::SelectOnly(int index) {
    std::fill(marks_.begin(), marks_.end(), 0);
    if (index >= 0) marks_[static_cast<size_t>(index)] = 1;
}

// Works in either direction: from 5 to 2 marks rows 2 to 5. A negative from, meaning no anchor
// yet, marks just the target row, which must be valid.
void TListBox::SelectRange(int from, int to, bool keepOthers) {
    if (!keepOthers) std::fill(marks_.begin(), marks_.end(), 0);
    if (from < 0) from = to;
    for (int i = std::min(from, to); i <= std::max(from, to); ++i) marks_[static_cast<size_t>(i)] = 1;
}

// Computes a target row, clamps it, then updates selection or caret according to the mode. Click
// is called when the row changes, even if only the caret moved, and after Space in a multi-select
// list.
void TListBox::NavigateKey(uint16_t vk, TShiftState shift) {
    const int n = items_.Count();
    if (n == 0) return;
    const int cur = multiSelect_ ? ItemIndex() : selected_;
    int next = cur;
    switch (vk) {
    case VK_UP: next = cur < 0 ? 0 : cur - 1; break;
    case VK_DOWN: next = cur < 0 ? 0 : cur + 1; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = n - 1; break;
    // With 6 rows visible the step is 5, so row 10 goes to row 5. The clamp below catches a result
    // under 0.
    case VK_PRIOR: next = cur - std::max(1, VisibleRows() - 1); break;
    case VK_NEXT: next = (cur < 0 ? 0 : cur) + std::max(1, VisibleRows() - 1); break;
    case VK_SPACE:
        if (!multiSelect_ || cur < 0) return;
        // Space toggles the row in simple multi-select or with Ctrl; otherwise it marks a range
        // with Shift or this row alone.
        if (!extendedSelect_ || shift.Contains(ssCtrl)) {
            marks_[static_cast<size_t>(cur)] = !marks_[static_cast<size_t>(cur)];
        } else if (shift.Contains(ssShift)) {
            SelectRange(anchor_, cur, false);
        } else {
            SelectOnly(cur);
            anchor_ = cur;
        }
        Invalidate();
        Click();
        return;
    default: return;
    }
    next = std::clamp(next, 0, n - 1);
    // At either end of the list a further key changes nothing and causes no click.
    if (next == cur && cur >= 0) return;
    if (!multiSelect_) {
        selected_ = next;
    } else {
        caret_ = next;
        // Ctrl moves only the focus; Shift marks from the anchor; plain keys mark one row.
        if (extendedSelect_ && !shift.Contains(ssCtrl)) {
            if (shift.Contains(ssShift)) {
                // anchor_ is left alone, so further Shift keys reshape the same range: from anchor
                // 3, two steps down mark 3 to 5, and one step up marks 3 to 4.
                SelectRange(anchor_, next, false);
            } else {
                SelectOnly(next);
                anchor_ = next;
            }
        }
    }
    EnsureVisible(next);
    Invalidate();
    Click();
}

// Applies the selection at once but leaves Click to ReleaseAt. A press that hits no row still sets
// pressed_, so a single-select drag can start from there.
void TListBox::PressAt(TPoint p, TShiftState shift) {
    const int i = ItemAtPos(p, true);
    pressed_ = true;
    changedByUser_ = false;
    if (i < 0) return;
    if (!multiSelect_) {
        selected_ = i;
    } else if (!extendedSelect_) {
        marks_[static_cast<size_t>(i)] = !marks_[static_cast<size_t>(i)];
        caret_ = i;
    } else if (shift.Contains(ssShift)) {
        // Ctrl with Shift adds the range to the existing marks; Shift alone replaces them. The
        // anchor stays where it was.
        SelectRange(anchor_, i, shift.Contains(ssCtrl));
        caret_ = i;
    } else if (shift.Contains(ssCtrl)) {
        marks_[static_cast<size_t>(i)] = !marks_[static_cast<size_t>(i)];
        caret_ = anchor_ = i;
    } else {
        SelectOnly(i);
        caret_ = anchor_ = i;
    }
    // Set even when the row was already selected, so clicking it again still causes a Click.
    changedByUser_ = true;
    EnsureVisible(i);
    Invalidate();
}

void TListBox::DragTo(TPoint p) {
    if (!pressed_ || multiSelect_) return;
    int i = ItemAtPos(p, true);
    if (i < 0) return;
    if (i != selected_) {
        selected_ = i;
        changedByUser_ = true;
        EnsureVisible(i);
        Invalidate();
    }
}

void TListBox::ReleaseAt(TPoint) {
    if (!pressed_) return;
    // Both flags are reset before Click, so a handler that leads back here finds the press
    // finished.
    pressed_ = false;
    // The selection notice comes with the button release, before OnMouseUp.
    if (changedByUser_) {
        changedByUser_ = false;
        Click();
    }
}

void TListBox::Wheel(int delta) {
    // A positive delta scrolls towards the first row: 120 lowers top_ by 3, and SetTopIndex clamps
    // the result.
    const int steps = delta / 40; // three rows a notch
    SetTopIndex(top_ - steps);
}

// ---- TComboBox --------------------------------------------------------------------

namespace {
class ComboPeer : public priv::Peer<QComboBox> {
public:
    explicit ComboPeer(TComboBox* c) : priv::Peer<QComboBox>(c, true), combo(c) {}
    void showPopup() override;
    void hidePopup() override;
    TComboBox* combo;
};

QComboBox* Combo(const TComboBox* c) { return static_cast<ComboPeer*>(priv::PeerLinkOf(c)); }
} // namespace

// Friend of TComboBox that gives the signal lambdas access to its private members.
struct ComboAccess {
    static void Chose(TComboBox* c, int index) { c->UserChose(index); }
    static bool& InCode(TComboBox* c) { return c->inCode_; }
};

namespace {
void ComboPeer::showPopup() {
    // OnDropDown may refill the items before the list opens.
    if (ctl) combo->DropDown();
    QComboBox::showPopup();
}
void ComboPeer::hidePopup() {
    QComboBox::hidePopup();
    // Comes after the base call, so OnCloseUp runs once the list has been told to hide.
    if (ctl) combo->CloseUp();
}
} // namespace

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner), items_(this) {
    priv::EnsureApp();
    auto* peer = new ComboPeer(this);
    priv::AttachPeer(this, peer);
    // Matches the default style csDropDown, and creates the line edit that the connection below
    // needs.
    peer->setEditable(true);
    // Otherwise Qt would add typed text to the widget's list on Enter, and its indexes would no
    // longer match items_.
    peer->setInsertPolicy(QComboBox::NoInsert);
    peer->setMaxVisibleItems(dropDownCount_);
    SetTabStop(true);
    SetColor(clWindow);
    SetControlStyle(ControlStyle() - TControlStyle{csClickEvents});
    // activated is emitted for a user's choice, not for setCurrentIndex, so setting the index in
    // code raises no event.
    QObject::connect(peer, QOverload<int>::of(&QComboBox::activated), peer, [this](int i) { ComboAccess::Chose(this, i); });
    QObject::connect(peer->lineEdit(), &QLineEdit::textEdited, peer, [this](const QString&) {
        if (!ComboAccess::InCode(this)) Change();
    });
    SetBounds(0, 0, 145, 21);
    FontChanged();
}

TComboBox::~TComboBox() = default;

// Qt deletes the line edit when a combo stops being editable and creates a new one when it becomes
// editable. The text is therefore read beforehand, and signal, insert policy and maximum length
// are applied again to the new edit.
void TComboBox::SetStyle(TComboBoxStyle s) {
    style_ = s;
    QComboBox* q = Combo(this);
    const std::string keep = GetText();
    const bool editable = s == csDropDown || s == csSimple;
    if (q->isEditable() != editable) {
        inCode_ = true;
        q->setEditable(editable);
        if (editable) {
            q->setInsertPolicy(QComboBox::NoInsert);
            QObject::connect(q->lineEdit(), &QLineEdit::textEdited, q, [this](const QString&) {
                if (!ComboAccess::InCode(this)) Change();
            });
            q->lineEdit()->setText(priv::ToQ(keep));
        }
        inCode_ = false;
    }
    SetMaxLength(maxLength_);
}

std::string TComboBox::GetText() const {
    QComboBox* q = Combo(this);
    if (q->isEditable()) return priv::FromQ(q->lineEdit()->text());
    const int i = q->currentIndex();
    // Without an edit field the text is that of the selected item, or empty if none is selected.
    return i >= 0 && i < items_.Count() ? items_.Strings(i) : std::string();
}

void TComboBox::DoSetText(const std::string& s) {
    QComboBox* q = Combo(this);
    inCode_ = true;
    if (q->isEditable()) {
        // IndexOf ignores case, so an editable combo compares again exactly. With the item Red,
        // the text red selects nothing and stays as typed; a combo without an edit field selects
        // Red.
        const int i = items_.IndexOf(s);
        // An exact entry becomes the selection; other text leaves none selected.
        q->setCurrentIndex(i >= 0 && items_.Strings(i) == s ? i : -1);
        // Set after the index, because changing the current index overwrites the edit text.
        q->lineEdit()->setText(priv::ToQ(s));
    } else {
        q->setCurrentIndex(items_.IndexOf(s));
    }
    inCode_ = false;
}

// Qt keeps the current index while the user types over the entry, so text that differs from the
// item counts as no selection.
int TComboBox::ItemIndex() const {
    QComboBox* q = Combo(this);
    if (q->isEditable() && q->currentIndex() >= 0 &&
        q->lineEdit()->text() != q->itemText(q->currentIndex()))
        return -1;
    return q->currentIndex();
}

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= items_.Count()) index = -1;
    QComboBox* q = Combo(this);
    inCode_ = true;
    q->setCurrentIndex(index);
    if (q->isEditable()) q->lineEdit()->setText(index >= 0 ? q->itemText(index) : QString());
    inCode_ = false;
}

void TComboBox::SetSorted(bool v) { items_.SetSorted(v); }

void TComboBox::SetDropDownCount(int n) {
    dropDownCount_ = std::max(1, n);
    Combo(this)->setMaxVisibleItems(dropDownCount_);
}

void TComboBox::SetMaxLength(int n) {
    maxLength_ = std::max(0, n);
    QComboBox* q = Combo(this);
    // Zero or less lifts the limit to 32767. Without an edit field the value is only stored, and
    // SetStyle applies it later.
    if (q->isEditable()) q->lineEdit()->setMaxLength(n > 0 ? n : 32767);
}

bool TComboBox::DroppedDown() const { return Combo(this)->view()->isVisible(); }

void TComboBox::SetDroppedDown(bool v) {
    // Calls the overridden popup methods, so opening or closing from code also raises OnDropDown
    // and OnCloseUp.
    if (v) Combo(this)->showPopup();
    else Combo(this)->hidePopup();
}

int TComboBox::SelStart() const {
    QComboBox* q = Combo(this);
    if (!q->isEditable()) return 0;
    QLineEdit* e = q->lineEdit();
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
void TComboBox::SetSelStart(int p) {
    // Moving the cursor drops any selection, so the start must be set before the length.
    if (Combo(this)->isEditable()) Combo(this)->lineEdit()->setCursorPosition(p);
}
int TComboBox::SelLength() const {
    QComboBox* q = Combo(this);
    return q->isEditable() ? static_cast<int>(q->lineEdit()->selectedText().size()) : 0;
}
void TComboBox::SetSelLength(int n) {
    if (Combo(this)->isEditable()) Combo(this)->lineEdit()->setSelection(SelStart(), n);
}
void TComboBox::SelectAll() {
    if (Combo(this)->isEditable()) Combo(this)->lineEdit()->selectAll();
}

void TComboBox::Clear() {
    items_.Clear();
    // ItemsCleared puts the typed text back, so the text needs a call of its own.
    SetText("");
}

int TComboBox::GetDlgCode() const { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

void TComboBox::Change() { if (OnChange) OnChange(this); }
void TComboBox::DropDown() { if (OnDropDown) OnDropDown(this); }
void TComboBox::CloseUp() { if (OnCloseUp) OnCloseUp(this); }
void TComboBox::Select() { if (OnSelect) OnSelect(this); }

void TComboBox::UserChose(int index) {
    // Ignores signals that arrive while code is changing the widget. The index is not passed on;
    // handlers can read ItemIndex, which Qt has already updated.
    if (inCode_) return;
    (void)index;
    // The platform's order for a choice from the list: click, select, change.
    Click();
    Select();
    Change();
}

void TComboBox::ColorChanged() {
    QWidget* w = priv::PeerOf(this);
    QPalette pal = w->palette();
    // Base is the palette role Qt uses for the background of text entry fields.
    pal.setColor(QPalette::Base, priv::ToQColor(Color()));
    w->setPalette(pal);
    TWinControl::ColorChanged();
}

// index is the place after sorting, which keeps the widget's rows and items_ at equal indexes;
// GetText and ItemIndex depend on that.
void TComboBox::ItemInserted(int index) {
    inCode_ = true;
    Combo(this)->insertItem(index, priv::ToQ(items_.Strings(index)));
    inCode_ = false;
}

void TComboBox::ItemDeleted(int index) {
    inCode_ = true;
    Combo(this)->removeItem(index);
    inCode_ = false;
}

void TComboBox::ItemsCleared() {
    QComboBox* q = Combo(this);
    inCode_ = true;
    // Saved first because clear() also empties the line edit.
    const QString keep = q->isEditable() ? q->lineEdit()->text() : QString();
    q->clear();
    // Clearing the items leaves the typed text alone.
    if (q->isEditable()) q->lineEdit()->setText(keep);
    inCode_ = false;
}

void TComboBox::ItemChanged(int index) {
    inCode_ = true;
    Combo(this)->setItemText(index, priv::ToQ(items_.Strings(index)));
    inCode_ = false;
}

} // namespace vcl
