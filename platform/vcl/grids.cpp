/*
 * Implements a scrolling cell grid with fixed title rows and columns, an in-place editor and
 * column sizing by mouse, plus a variant that stores a text and a number per cell. Qt events reach
 * a peer widget, which passes keys and clicks on to the grid; both end in FocusCell, the gate for
 * moving the current cell. Layout rests on the size vectors, the fixed counts and the first
 * scrolled row and column. After a change to these, UpdateScrollBars has to run, because it
 * decides which bars show, and the client size and the scroll limits depend on that.
 */
#include "platform/vcl/grids.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>
#include <algorithm>

#include "platform/vcl/forms.h"
#include "platform/vcl/qt_private.h"
#include "platform/vcl/stdctrls.h"

namespace vcl {

namespace {
// Scroll bar thickness in pixels. The client size and the bar geometry both use it, so they have
// to agree on this one value.
constexpr int kBar = 16;

// The Qt widget behind a grid. It owns the two scroll bars as child widgets and translates Qt
// input into calls on the grid; the cell logic itself stays in TCustomGrid.
class GridPeer : public priv::Peer<QWidget> {
public:
    explicit GridPeer(TCustomGrid* g) : priv::Peer<QWidget>(g, false), grid(g) {
        ownInput = true;
        setFocusPolicy(Qt::ClickFocus);
        vbar = new QScrollBar(Qt::Vertical, this);
        hbar = new QScrollBar(Qt::Horizontal, this);
        vbar->hide();
        hbar->hide();
        // Without a focus policy a click on a bar leaves the keyboard with the grid or its editor.
        vbar->setFocusPolicy(Qt::NoFocus);
        hbar->setFocusPolicy(Qt::NoFocus);
    }
    void NativeKeyPress(QKeyEvent* e) override;
    void NativeKeyRelease(QKeyEvent*) override {}
    void NativeMouse(QMouseEvent* e) override;
    void NativeWheel(QWheelEvent* e) override;
    TCustomGrid* grid;
    QScrollBar* vbar;
    QScrollBar* hbar;
    // True while UpdateScrollBars sets the bars itself, so that their valueChanged signals do not
    // scroll the grid a second time.
    bool syncing = false;
};

// The cast relies on the grid constructor, which attaches a GridPeer. Callers test the result for
// null.
GridPeer* GridPeerOf(const TCustomGrid* g) { return static_cast<GridPeer*>(priv::PeerLinkOf(g)); }
} // namespace

// GridPeer lives in an unnamed namespace, which a header cannot name, so its event handlers reach
// the grid's input and sizing methods through these forwarders.
struct GridAccess {
    static void Key(TCustomGrid* g, uint16_t vk, TShiftState s) { g->NavigateKey(vk, s); }
    static void Press(TCustomGrid* g, TPoint p) { g->PressAt(p); }
    static int Border(const TCustomGrid* g) { return g->Border(); }
    static int Edge(const TCustomGrid* g, TPoint p) { return g->SizingEdge(p); }
    static bool SizeStart(TCustomGrid* g, TPoint p) { return g->SizingStart(p); }
    static bool SizeMove(TCustomGrid* g, TPoint p) { return g->SizingMove(p); }
    static bool SizeEnd(TCustomGrid* g) { return g->SizingEnd(); }
};

namespace {
void GridPeer::NativeKeyPress(QKeyEvent* e) {
    if (ctl) GridAccess::Key(grid, priv::VirtualKeyOf(*e), priv::ShiftOf(e->modifiers()));
}
void GridPeer::NativeMouse(QMouseEvent* e) {
    if (!ctl) return;
    const int b = GridAccess::Border(grid);
    // Cell coordinates start inside the border, so the border width comes off the widget position.
    // With a border of 2, a click at 10, 10 becomes 8, 8.
    const TPoint p{e->position().toPoint().x() - b, e->position().toPoint().y() - b};
    switch (e->type()) {
    case QEvent::MouseMove:
        // A running column drag uses up the move; the cursor is only reconsidered when no drag is
        // on and columns can be sized.
        if (GridAccess::SizeMove(grid, p) || !grid->Options().Contains(goColSizing)) return;
        // The sizing cursor over a title edge, the control's own cursor elsewhere.
        if (GridAccess::Edge(grid, p) >= 0)
            setCursor(Qt::SizeHorCursor);
        else
            grid->SetCursor(grid->Cursor());
        return;
    case QEvent::MouseButtonRelease:
        GridAccess::SizeEnd(grid);
        return;
    case QEvent::MouseButtonPress:
        if (e->button() != Qt::LeftButton) return;
        // Sizing is tried before the cell press, so grabbing a title edge starts a drag and does
        // not count as a click.
        if (GridAccess::SizeStart(grid, p)) return;
        GridAccess::Press(grid, p);
        return;
    default:
        return;
    }
}
void GridPeer::NativeWheel(QWheelEvent* e) {
    // Qt reports 120 for one wheel notch, positive away from the user: 240 moves the top row up by
    // two. SetTopRow clamps the result, so a negative row is fine here.
    if (ctl) grid->SetTopRow(grid->TopRow() - e->angleDelta().y() / 120);
}
} // namespace

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner) {
    priv::EnsureApp();
    auto* peer = new GridPeer(this);
    priv::AttachPeer(this, peer);
    // The bar counts from 0 at the first scrolling row, so the fixed rows are added: with one
    // fixed row, value 3 means top row 4. With the peer as context object, Qt drops the connection
    // when the peer goes.
    QObject::connect(peer->vbar, &QScrollBar::valueChanged, peer, [this, peer](int v) {
        if (!peer->syncing) SetTopRow(fixedRows_ + v);
    });
    QObject::connect(peer->hbar, &QScrollBar::valueChanged, peer, [this, peer](int v) {
        if (!peer->syncing) SetLeftCol(fixedCols_ + v);
    });
    // Clicks are reported through the current cell, as the class library does.
    SetControlStyle(TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks});
    SetTabStop(true);
    SetColor(clWindow);
    colWidths_.assign(5, defaultColWidth_);
    rowHeights_.assign(5, defaultRowHeight_);
    SetBounds(0, 0, 320, 120);
}

TCustomGrid::~TCustomGrid() = default;

// At least one column remains and at least one of them is not fixed. The fixed count is cut before
// the current column because it is the clamp's lower bound. From 5 columns with 2 fixed and column
// 4 current, a count of 2 gives 1 fixed and current column 1. Remaining columns keep their widths;
// the current cell moves without OnSelectCell or Click.
void TCustomGrid::SetColCount(int n) {
    n = std::max(1, n);
    colWidths_.resize(static_cast<size_t>(n), defaultColWidth_);
    fixedCols_ = std::min(fixedCols_, n - 1 < 0 ? 0 : n - 1);
    col_ = std::clamp(col_, fixedCols_, n - 1);
    ClampTopLeft();
    UpdateScrollBars();
    Invalidate();
}

// Follows the same rules and order as SetColCount, for rows.
void TCustomGrid::SetRowCount(int n) {
    n = std::max(1, n);
    rowHeights_.resize(static_cast<size_t>(n), defaultRowHeight_);
    fixedRows_ = std::min(fixedRows_, n - 1 < 0 ? 0 : n - 1);
    row_ = std::clamp(row_, fixedRows_, n - 1);
    ClampTopLeft();
    UpdateScrollBars();
    Invalidate();
}

// Unlike SetColCount, which trims the fixed count, this throws when no scrolling column would be
// left. The current and the first scrolled column are pushed right, out of the fixed area.
void TCustomGrid::SetFixedCols(int n) {
    if (n < 0 || n >= ColCount()) throw EInvalidOperation("Fixed column count must be less than column count");
    fixedCols_ = n;
    col_ = std::max(col_, n);
    leftCol_ = std::max(leftCol_, n);
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetFixedRows(int n) {
    if (n < 0 || n >= RowCount()) throw EInvalidOperation("Fixed row count must be less than row count");
    fixedRows_ = n;
    row_ = std::max(row_, n);
    topRow_ = std::max(topRow_, n);
    UpdateScrollBars();
    Invalidate();
}

// Overwrites widths set for single columns too, so SetColWidths calls belong after this one.
void TCustomGrid::SetDefaultColWidth(int w) {
    defaultColWidth_ = std::max(0, w);
    std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int h) {
    defaultRowHeight_ = std::max(0, h);
    std::fill(rowHeights_.begin(), rowHeights_.end(), defaultRowHeight_);
    UpdateScrollBars();
    Invalidate();
}

// Reading outside the grid yields the default width, whereas SetColWidths throws there.
int TCustomGrid::ColWidths(int col) const {
    if (col < 0 || col >= ColCount()) return defaultColWidth_;
    return colWidths_[static_cast<size_t>(col)];
}

void TCustomGrid::SetColWidths(int col, int w) {
    if (col < 0 || col >= ColCount()) throw EInvalidOperation("Grid index out of range");
    colWidths_[static_cast<size_t>(col)] = std::max(0, w);
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
}

int TCustomGrid::RowHeights(int row) const {
    if (row < 0 || row >= RowCount()) return defaultRowHeight_;
    return rowHeights_[static_cast<size_t>(row)];
}

void TCustomGrid::SetRowHeights(int row, int h) {
    if (row < 0 || row >= RowCount()) throw EInvalidOperation("Grid index out of range");
    rowHeights_[static_cast<size_t>(row)] = std::max(0, h);
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
}

void TCustomGrid::SetGridLineWidth(int w) {
    gridLineWidth_ = std::max(0, w);
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions o) {
    options_ = o;
    // Turning editing off closes an open editor at once; its text is already in the cell, since
    // each change is passed on as it is typed.
    if (!o.Contains(goEditing)) HideEditor(true);
    else if (o.Contains(goAlwaysShowEditor) && Focused()) ShowEditor();
    Invalidate();
}

void TCustomGrid::SetScrollBars(TScrollStyle s) {
    scrollBars_ = s;
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetBorderStyle(TBorderStyle s) {
    borderStyle_ = s;
    UpdateScrollBars();
    Invalidate();
}

// There is no multi-cell selection: it is the current cell, or with goRowSelect the current row
// without its fixed columns.
TGridRect TCustomGrid::Selection() const {
    if (options_.Contains(goRowSelect)) return {fixedCols_, row_, ColCount() - 1, row_};
    return {col_, row_, col_, row_};
}

// Only the top left corner counts. It goes through FocusCell, so it is clamped and OnSelectCell
// can refuse it.
void TCustomGrid::SetSelection(TGridRect r) { FocusCell(r.Left, r.Top); }

namespace {
// Sums sizes plus one grid line each over [from, to).
int Span(const std::vector<int>& sizes, int from, int to, int line) {
    int s = 0;
    for (int i = from; i < to; ++i) s += sizes[static_cast<size_t>(i)] + line;
    return s;
}
} // namespace

// The width inside the border, less the vertical bar while that is showing. The result therefore
// changes as soon as UpdateScrollBars shows or hides a bar.
int TCustomGrid::ClientWidth() const {
    int w = Width() - 2 * Border();
    if (auto* p = GridPeerOf(this); p && p->vbar->isVisible()) w -= kBar;
    return std::max(0, w);
}

int TCustomGrid::ClientHeight() const {
    int h = Height() - 2 * Border();
    if (auto* p = GridPeerOf(this); p && p->hbar->isVisible()) h -= kBar;
    return std::max(0, h);
}

// Left edge in client coordinates, or -1 for a column scrolled out behind the fixed ones. With
// widths of 64, a line of 1, one fixed column and leftCol_ 3: column 0 is at 0, columns 1 and 2
// give -1, column 3 is at 65. Columns beyond the right border still get their position, so callers
// compare with ClientWidth.
int TCustomGrid::ColLeft(int col) const {
    if (col < fixedCols_) return Span(colWidths_, 0, col, gridLineWidth_);
    if (col < leftCol_) return -1;
    return Span(colWidths_, 0, fixedCols_, gridLineWidth_) + Span(colWidths_, leftCol_, col, gridLineWidth_);
}

int TCustomGrid::RowTop(int row) const {
    if (row < fixedRows_) return Span(rowHeights_, 0, row, gridLineWidth_);
    if (row < topRow_) return -1;
    return Span(rowHeights_, 0, fixedRows_, gridLineWidth_) + Span(rowHeights_, topRow_, row, gridLineWidth_);
}

// Cut to the client area, and empty when the cell is out of range or scrolled out of view.
// PlaceEditor and SetCells use the empty width as their test for a cell that cannot be seen.
TRect TCustomGrid::CellRect(int c, int r) const {
    if (c < 0 || r < 0 || c >= ColCount() || r >= RowCount()) return {};
    const int x = ColLeft(c), y = RowTop(r);
    if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight()) return {};
    return Rect(x, y, std::min(x + ColWidths(c), ClientWidth()), std::min(y + RowHeights(r), ClientHeight()));
}

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    ACol = ARow = -1;
    for (int c = 0; c < ColCount(); ++c) {
        const int x = ColLeft(c);
        // The grid line counts to the cell on its left, so a click between two columns still hits
        // one of them.
        if (x >= 0 && X >= x && X < x + ColWidths(c) + gridLineWidth_) {
            ACol = c;
            break;
        }
    }
    for (int r = 0; r < RowCount(); ++r) {
        const int y = RowTop(r);
        if (y >= 0 && Y >= y && Y < y + RowHeights(r) + gridLineWidth_) {
            ARow = r;
            break;
        }
    }
    // A hit needs both a column and a row; otherwise both results are -1.
    if (ACol < 0 || ARow < 0) ACol = ARow = -1;
}

int TCustomGrid::VisibleColCount() const {
    int x = Span(colWidths_, 0, fixedCols_, gridLineWidth_), n = 0;
    for (int c = leftCol_; c < ColCount(); ++c) {
        x += ColWidths(c) + gridLineWidth_;
        // Counts only columns that fit whole, though their closing grid line may be cut off. With
        // a client width of 200, one fixed column and widths of 64 plus a line of 1, the right
        // edges are 129, 194 and 259, so the count is 2.
        if (x - gridLineWidth_ > ClientWidth()) break;
        ++n;
    }
    return n;
}

int TCustomGrid::VisibleRowCount() const {
    int y = Span(rowHeights_, 0, fixedRows_, gridLineWidth_), n = 0;
    for (int r = topRow_; r < RowCount(); ++r) {
        y += RowHeights(r) + gridLineWidth_;
        if (y - gridLineWidth_ > ClientHeight()) break;
        ++n;
    }
    return n;
}

// Keeps the first scrolled row and column between the end of the fixed area and the start of the
// last full page. It reads the client size, so the bars' visibility should be settled before.
void TCustomGrid::ClampTopLeft() {
    // The last page stays full: no scrolling past the point where the rest fits.
    auto maxFirst = [](const std::vector<int>& sizes, int fixed, int extent, int line) {
        const int n = static_cast<int>(sizes.size());
        int room = extent - Span(sizes, 0, fixed, line);
        int i = n;
        // Walks back from the last item while whole items still fit; comparing with -line lets the
        // final grid line fall outside. For an extent of 120, five rows of 24, a line of 1 and one
        // fixed row, 95 remain, rows 4, 3 and 2 fit, and row 2 is the furthest top row.
        while (i > fixed && room - (sizes[static_cast<size_t>(i - 1)] + line) >= -line) {
            room -= sizes[static_cast<size_t>(i - 1)] + line;
            --i;
        }
        // Even if the last item is larger than the room, it can still become the first one shown.
        return std::clamp(i, fixed, std::max(fixed, n - 1));
    };
    topRow_ = std::clamp(topRow_, fixedRows_, maxFirst(rowHeights_, fixedRows_, ClientHeight(), gridLineWidth_));
    leftCol_ = std::clamp(leftCol_, fixedCols_, maxFirst(colWidths_, fixedCols_, ClientWidth(), gridLineWidth_));
}

void TCustomGrid::UpdateScrollBars() {
    auto* p = GridPeerOf(this);
    if (!p) return;
    const int b = Border();
    const int totalW = Span(colWidths_, 0, ColCount(), gridLineWidth_) - gridLineWidth_;
    const int totalH = Span(rowHeights_, 0, RowCount(), gridLineWidth_) - gridLineWidth_;
    const int w = Width() - 2 * b, h = Height() - 2 * b;
    bool needV = (scrollBars_ == ssVertical || scrollBars_ == ssBoth) && totalH > h;
    bool needH = (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) && totalW > w - (needV ? kBar : 0);
    // A horizontal bar takes height and may make the vertical one necessary. In a 100 by 100 area
    // with content 110 wide and 90 high, the first test finds no need for a vertical bar, but with
    // 84 left there is one. No third pass is needed, since needH is already true.
    if (!needV && needH) needV = (scrollBars_ == ssVertical || scrollBars_ == ssBoth) && totalH > h - kBar;
    // From here until the flag is cleared, the bars' signals are ignored; setRange and setValue
    // would otherwise call back into SetTopRow and SetLeftCol.
    p->syncing = true;
    p->vbar->setVisible(needV);
    p->hbar->setVisible(needH);
    // Must follow setVisible, because the limits depend on the client size that the visible bars
    // leave.
    ClampTopLeft();
    if (needV) {
        p->vbar->setGeometry(Width() - b - kBar, b, kBar, h - (needH ? kBar : 0));
        p->vbar->setRange(0, std::max(0, RowCount() - 1 - fixedRows_));
        p->vbar->setValue(topRow_ - fixedRows_);
    }
    if (needH) {
        p->hbar->setGeometry(b, Height() - b - kBar, w - (needV ? kBar : 0), kBar);
        p->hbar->setRange(0, std::max(0, ColCount() - 1 - fixedCols_));
        p->hbar->setValue(leftCol_ - fixedCols_);
    }
    p->syncing = false;
}

void TCustomGrid::BoundsChanged(bool moved, bool sized) {
    TCustomControl::BoundsChanged(moved, sized);
    if (sized) UpdateScrollBars();
}

// Accepts any number and clamps it. When the clamped row is the old one nothing is redrawn and
// OnTopLeftChanged does not fire. The editor is moved along with its cell, or closed if the cell
// left the view.
void TCustomGrid::SetTopRow(int r) {
    const int old = topRow_;
    topRow_ = r;
    ClampTopLeft();
    if (topRow_ == old) return;
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
    TopLeftChanged();
}

void TCustomGrid::SetLeftCol(int c) {
    const int old = leftCol_;
    leftCol_ = c;
    ClampTopLeft();
    if (leftCol_ == old) return;
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
    TopLeftChanged();
}

void TCustomGrid::TopLeftChanged() { if (OnTopLeftChanged) OnTopLeftChanged(this); }

// Scrolls as little as needed. Going down it advances one row at a time, since heights differ, and
// stops when the row fits or has become the top row, as happens with a row taller than the view.
// Fixed cells need no scrolling.
void TCustomGrid::EnsureVisible(int c, int r) {
    if (r >= fixedRows_) {
        if (r < topRow_) SetTopRow(r);
        else
            while (topRow_ < r && RowTop(r) + RowHeights(r) > ClientHeight()) SetTopRow(topRow_ + 1);
    }
    if (c >= fixedCols_) {
        if (c < leftCol_) SetLeftCol(c);
        else
            while (leftCol_ < c && ColLeft(c) + ColWidths(c) > ClientWidth()) SetLeftCol(leftCol_ + 1);
    }
}

// Asks the handler whether the cell may become current; without a handler the answer is yes.
bool TCustomGrid::SelectCell(int c, int r) {
    bool can = true;
    if (OnSelectCell) OnSelectCell(this, c, r, can);
    return can;
}

// Clamping keeps the current cell out of the fixed area and lets NavigateKey pass targets beyond
// the edge. Selecting the cell that is already current only scrolls it into view, without
// OnSelectCell or Click.
void TCustomGrid::FocusCell(int c, int r) {
    c = std::clamp(c, fixedCols_, ColCount() - 1);
    r = std::clamp(r, fixedRows_, RowCount() - 1);
    if (c == col_ && r == row_) {
        EnsureVisible(c, r);
        return;
    }
    // A refusal has to come before anything changes, so the editor and the old cell stay as they
    // were.
    if (!SelectCell(c, r)) return;
    HideEditor(true);
    col_ = c;
    row_ = r;
    EnsureVisible(c, r);
    Invalidate();
    if (options_.Contains(goAlwaysShowEditor) && options_.Contains(goEditing) && Focused()) ShowEditor();
    // Comes last so that a click handler finds the new cell, scroll position and editor in place.
    Click();
}

// ---- editing ------------------------------------------------------------------------

std::string TCustomGrid::GetEditText(int c, int r) {
    std::string v;
    if (OnGetEditText) OnGetEditText(this, c, r, v);
    return v;
}

void TCustomGrid::SetEditText(int c, int r, const std::string& v) {
    if (OnSetEditText) OnSetEditText(this, c, r, v);
}

int TCustomGrid::GetEditLimit(int, int) {
    return 0;
}

bool TCustomGrid::EditorMode() const { return editor_ && editor_->Visible(); }

void TCustomGrid::SetEditorMode(bool v) {
    if (v) ShowEditor();
    else HideEditor(true);
}

// Moves the open editor over its cell after scrolling or resizing. A cell that is out of view has
// an empty rectangle, and the editor then closes. The border is added because the editor is placed
// in control coordinates.
void TCustomGrid::PlaceEditor() {
    if (!EditorMode()) return;
    const TRect r = CellRect(editCol_, editRow_);
    if (r.Width() <= 0) {
        HideEditor(true);
        return;
    }
    const int b = Border();
    editor_->SetBounds(r.Left + b, r.Top + b, r.Width(), r.Height());
}

// Opens the editor on the current cell; does nothing unless goEditing is set and goRowSelect is
// not. The edit control is created on first use, owned by the grid, and afterwards only hidden and
// shown again.
void TCustomGrid::ShowEditor() {
    if (!options_.Contains(goEditing) || options_.Contains(goRowSelect)) return;
    if (!editor_) {
        editor_ = new TEdit(this);
        editor_->SetVisible(false);
        editor_->SetBorderStyle(bsNone);
        editor_->SetParent(this);
        editor_->OnChange = [this](TObject*) {
            // Every change reaches the cell at once, as the class library's editor does.
            if (editCol_ >= 0 && editor_->Visible()) SetEditText(editCol_, editRow_, editor_->Text());
        };
        // The grid sees the editor's characters first (its OnKeyPress, Enter closing).
        editor_->OnKeyPress = [this](TObject*, char& key) { KeyPress(key); };
        editor_->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
            if (key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT ||
                (key == VK_TAB && options_.Contains(goTabs))) {
                // The editor hands its navigation keys to the grid's KeyDown, as the
                // class library's in-place editor does.
                uint16_t k = key;
                // The editor must not act on the key as well. The grid's KeyDown gets the copy,
                // and a handler that sets it to 0 prevents the move.
                key = 0;
                // The grid takes the focus back first, because FocusCell reopens the editor for
                // goAlwaysShowEditor only while the grid itself is focused.
                SetFocus();
                KeyDown(k, shift);
                if (k != 0) NavigateKey(k, shift);
            }
        };
    }
    // The edited cell is remembered apart from the current one, so edits and placement refer to
    // the cell the editor was opened for.
    editCol_ = col_;
    editRow_ = row_;
    editor_->Font().Assign(Font());
    editor_->SetMaxLength(GetEditLimit(col_, row_));
    const std::string text = GetEditText(col_, row_);
    // Has to precede PlaceEditor, which does nothing while the editor is hidden.
    editor_->SetVisible(true);
    PlaceEditor();
    {
        // Loading the cell's text is no edit.
        const int c = editCol_;
        // OnChange passes text on only for a column of 0 or more, so -1 mutes it while the text is
        // loaded.
        editCol_ = -1;
        editor_->SetText(text);
        editCol_ = c;
    }
    editor_->SelectAll();
    if (GetParentForm(this) && CanFocus()) editor_->SetFocus();
}

// The argument is ignored: edits have already reached the cell through OnChange, so there is
// nothing left to save or discard.
void TCustomGrid::HideEditor(bool) {
    if (!EditorMode()) return;
    // Read before hiding, because a hidden control no longer has the focus and the grid could not
    // tell that it should take it back.
    const bool hadFocus = editor_->Focused();
    editCol_ = editRow_ = -1;
    editor_->SetVisible(false);
    if (hadFocus && CanFocus()) SetFocus();
    Invalidate();
}

// Tells the dialog key handling which keys the grid wants itself: arrows in any case, Tab with
// goTabs, characters when cells can be edited.
int TCustomGrid::GetDlgCode() const {
    int code = DLGC_WANTARROWS;
    if (options_.Contains(goTabs)) code |= DLGC_WANTTAB;
    if (options_.Contains(goEditing)) code |= DLGC_WANTCHARS;
    return code;
}

// Receives characters typed into the grid and, through the editor's OnKeyPress, those typed into
// the editor. The inherited call runs first, and a key it sets to 0 goes no further.
void TCustomGrid::KeyPress(char& key) {
    TCustomControl::KeyPress(key);
    if (!options_.Contains(goEditing) || key == 0) return;
    if (key == '\r') {
        // Enter opens or closes the editor. With goAlwaysShowEditor it is merely used up.
        if (!options_.Contains(goAlwaysShowEditor)) {
            if (EditorMode()) HideEditor(true);
            else ShowEditor();
        }
        key = 0;
        return;
    }
    // The cast makes characters from 128 up count as printable where char is signed. While the
    // editor is open, characters pass through to it untouched.
    if (static_cast<unsigned char>(key) >= 32 && !EditorMode()) {
        // A typed character opens the editor and replaces the cell's text.
        const char ch = key;
        key = 0;
        ShowEditor();
        // ShowEditor may have declined, for instance with goRowSelect, so the mode is tested
        // again. The edited cell is set by now, so this text counts as an edit, unlike the one
        // ShowEditor loads.
        if (EditorMode()) editor_->SetText(std::string(1, ch));
        // Puts the caret behind the typed character so that the next one is appended.
        if (EditorMode()) editor_->SetSelStart(1);
    }
}

// Works out a target cell and leaves limits, refusal and scrolling to FocusCell. With goRowSelect,
// Left and Right do nothing.
void TCustomGrid::NavigateKey(uint16_t vk, TShiftState shift) {
    int c = col_, r = row_;
    // Page keys move one row less than fits, but at least one: with 8 whole rows in view, by 7.
    const int page = std::max(1, VisibleRowCount() - 1);
    switch (vk) {
    case VK_UP: --r; break;
    case VK_DOWN: ++r; break;
    case VK_LEFT: if (!options_.Contains(goRowSelect)) --c; break;
    case VK_RIGHT: if (!options_.Contains(goRowSelect)) ++c; break;
    case VK_PRIOR: r -= page; break;
    case VK_NEXT: r += page; break;
    case VK_HOME: if (shift.Contains(ssCtrl)) r = fixedRows_; else c = fixedCols_; break;
    case VK_END: if (shift.Contains(ssCtrl)) r = RowCount() - 1; else c = ColCount() - 1; break;
    case VK_TAB:
        if (!options_.Contains(goTabs)) return;
        if (shift.Contains(ssShift)) {
            // Tab runs through the scrolling cells line by line. With 3 columns, 1 of them fixed,
            // Tab on column 2 of row 4 goes to column 1 of row 5, and Shift+Tab leads back.
            if (--c < fixedCols_) { c = ColCount() - 1; --r; }
        } else if (++c >= ColCount()) {
            c = fixedCols_;
            ++r;
        }
        break;
    case VK_F2:
        ShowEditor();
        return;
    default: return;
    }
    FocusCell(c, r);
}

void TCustomGrid::PressAt(TPoint p) {
    int c, r;
    MouseToCell(p.X, p.Y, c, r);
    // Also catches a click beside the cells, as MouseToCell then gives -1, which is below even a
    // fixed count of 0.
    if (c < fixedCols_ || r < fixedRows_) return;
    // The first click on a cell selects it; a click on the cell that is already current opens the
    // editor.
    if (c == col_ && r == row_) {
        if (options_.Contains(goEditing)) ShowEditor();
        return;
    }
    FocusCell(c, r);
}

// Returns the column whose right edge lies under the point, or -1. Only the fixed rows react, so a
// grid without them offers no sizing.
int TCustomGrid::SizingEdge(TPoint p) const {
    if (!options_.Contains(goColSizing) || p.Y < 0 || p.Y >= Span(rowHeights_, 0, fixedRows_, gridLineWidth_))
        return -1;
    // The edge is the grid line right of a column, give or take a few pixels.
    for (int c = 0; c < ColCount(); ++c) {
        const int x = ColLeft(c);
        if (x < 0) continue;
        const int rechts = x + ColWidths(c);
        // A 64 wide column at 0 with a line of 1 reacts from 61 to 67. Where the zones of narrow
        // columns overlap, the left one wins.
        if (p.X >= rechts - 3 && p.X <= rechts + gridLineWidth_ + 2) return c;
    }
    return -1;
}

bool TCustomGrid::SizingStart(TPoint p) {
    sizingCol_ = SizingEdge(p);
    if (sizingCol_ < 0) return false;
    // The drag keeps its starting point and width, and SizingMove computes from these rather than
    // from the last step.
    sizingX_ = p.X;
    sizingWidth_ = ColWidths(sizingCol_);
    return true;
}

bool TCustomGrid::SizingMove(TPoint p) {
    if (sizingCol_ < 0) return false;
// A drag from 64 to 80 on a 64 wide column gives 80, and moving back to 64 restores the old width
// exactly. The width does not go below 1.
SetColWidths(sizingCol_, std::max(1, sizingWidth_ + p.X - sizingX_));
    return true;
}

// Ends a drag and tells whether one was running; harmless to call on a release without a drag.
bool TCustomGrid::SizingEnd() {
    const bool war = sizingCol_ >= 0;
    sizingCol_ = -1;
    return war;
}

// ---- drawing ------------------------------------------------------------------------

void TCustomGrid::DrawCell(int c, int r, TRect rect, TGridDrawState state) {
    if (OnDrawCell) OnDrawCell(this, c, r, rect, state);
}

void TCustomGrid::Paint() {
    TCanvas& cv = Canvas();
    const int b = Border();
    if (b) {
        TRect fr = Rect(0, 0, Width(), Height());
        Frame3D(cv, fr, clBtnShadow, clBtnHighlight, 1);
        Frame3D(cv, fr, cl3DDkShadow, cl3DLight, 1);
    }
    // The clip is set in control coordinates, hence with the border added; after the shift, 0, 0
    // is the inner corner, as ColLeft and RowTop expect.
    cv.SetClipRect(Rect(b, b, b + ClientWidth(), b + ClientHeight()));
    priv::ShiftCanvas(cv, b, b);
    const TGridRect sel = Selection();
    const bool focused = Focused();
    const int lw = gridLineWidth_;
    for (int r = 0; r < RowCount(); ++r) {
        const int y = RowTop(r);
        if (y < 0 || y >= ClientHeight()) continue;
        for (int c = 0; c < ColCount(); ++c) {
            const int x = ColLeft(c);
            if (x < 0 || x >= ClientWidth()) continue;
            const TRect cell = Rect(x, y, x + ColWidths(c), y + RowHeights(r));
            TGridDrawState st;
            const bool fixed = c < fixedCols_ || r < fixedRows_;
            if (fixed) st.Include(gdFixed);
            const bool inSel = !fixed && c >= sel.Left && c <= sel.Right && r >= sel.Top && r <= sel.Bottom;
            const bool isFocus = c == col_ && r == row_;
            if (isFocus && focused) st.Include(gdFocused);
            // A focused current cell counts as gdFocused but not as gdSelected, unless goRowSelect
            // or goDrawFocusSelected asks for both. When the grid loses the focus, the current
            // cell is marked selected instead.
            if (inSel && (!isFocus || options_.Contains(goRowSelect) || options_.Contains(goDrawFocusSelected) || !focused))
                st.Include(gdSelected);
            // Font and brush are set anew for each cell, since a drawing handler may have left its
            // own settings on the canvas.
            cv.Font().Assign(Font());
            cv.Brush().SetStyle(bsSolid);
            cv.Brush().SetColor(Color());
            if (defaultDrawing_) {
                if (fixed) cv.Brush().SetColor(fixedColor_);
                else if (st.Contains(gdSelected) && (focused || options_.Contains(goRowSelect))) {
                    cv.Brush().SetColor(clHighlight);
                    cv.Font().SetColor(clHighlightText);
                }
                cv.FillRect(cell);
            }
            // Runs after the background is filled and before the title frame and focus rectangle,
            // which therefore lie on top of what a handler draws.
            DrawCell(c, r, cell, st);
            if (defaultDrawing_ && fixed) {
                TRect e = cell;
                Frame3D(cv, e, clBtnHighlight, clBtnShadow, 1);
            }
            if (defaultDrawing_ && st.Contains(gdFocused) && !options_.Contains(goRowSelect) && !EditorMode())
                cv.DrawFocusRect(cell);
            // The lines lie right of and below the cell, in the room that ColLeft and RowTop leave
            // for them. Switching a line off in the options leaves that room in place.
            if (lw > 0) {
                const bool fixedLine = fixed;
                const bool vert = options_.Contains(fixedLine ? goFixedVertLine : goVertLine);
                const bool horz = options_.Contains(fixedLine ? goFixedHorzLine : goHorzLine);
                cv.Brush().SetStyle(bsSolid);
                cv.Brush().SetColor(fixedLine ? clBlack : clSilver);
                if (vert) cv.FillRect(Rect(cell.Right, cell.Top, cell.Right + lw, cell.Bottom + lw));
                if (horz) cv.FillRect(Rect(cell.Left, cell.Bottom, cell.Right + lw, cell.Bottom + lw));
            }
        }
    }
    priv::ShiftCanvas(cv, -b, -b);
    cv.RemoveClipRect();
}

// ---- TStringGrid --------------------------------------------------------------------

TStringGrid::TStringGrid(TComponent* AOwner) : TDrawGrid(AOwner) {}

// Rows and cells are stored only once written, so a cell without an entry reads as empty text, as
// does one outside the grid.
std::string TStringGrid::Cells(int c, int r) const {
    if (r < 0 || c < 0 || r >= static_cast<int>(cells_.size())) return {};
    const auto& row = cells_[static_cast<size_t>(r)];
    return c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)].text : std::string();
}

void TStringGrid::SetCells(int c, int r, const std::string& s) {
    if (c < 0 || r < 0 || c >= ColCount() || r >= RowCount()) throw EInvalidOperation("Grid index out of range");
    // The store grows just far enough for this cell, so rows can differ in length and readers have
    // to check each row's own size.
    if (static_cast<int>(cells_.size()) <= r) cells_.resize(static_cast<size_t>(r) + 1);
    auto& row = cells_[static_cast<size_t>(r)];
    if (static_cast<int>(row.size()) <= c) row.resize(static_cast<size_t>(c) + 1);
    row[static_cast<size_t>(c)].text = s;
    // A cell out of view needs no repaint, which spares redrawing while a long grid is filled.
    const TRect rc = CellRect(c, r);
    if (rc.Width() > 0) Invalidate();
}

intptr_t TStringGrid::Objects(int c, int r) const {
    if (r < 0 || c < 0 || r >= static_cast<int>(cells_.size())) return 0;
    const auto& row = cells_[static_cast<size_t>(r)];
    return c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)].obj : 0;
}

// Grows the store as SetCells does but does not repaint, because the value is not drawn. It is a
// plain integer, so replacing it releases nothing.
void TStringGrid::SetObjects(int c, int r, intptr_t obj) {
    if (c < 0 || r < 0 || c >= ColCount() || r >= RowCount()) throw EInvalidOperation("Grid index out of range");
    if (static_cast<int>(cells_.size()) <= r) cells_.resize(static_cast<size_t>(r) + 1);
    auto& row = cells_[static_cast<size_t>(r)];
    if (static_cast<int>(row.size()) <= c) row.resize(static_cast<size_t>(c) + 1);
    row[static_cast<size_t>(c)].obj = obj;
}

void TStringGrid::DrawCell(int c, int r, TRect rect, TGridDrawState state) {
    if (DefaultDrawing()) {
        // A clear brush keeps the text from painting over the background, which Paint has already
        // filled, highlight included.
        Canvas().Brush().SetStyle(bsClear);
        Canvas().TextRect(rect, rect.Left + 2, rect.Top + 2, Cells(c, r));
    }
    // Called last, so an OnDrawCell handler can paint over the text; with default drawing off, the
    // text is left to the handler.
    TDrawGrid::DrawCell(c, r, rect, state);
}

// The handler starts from the stored text and may put another one in the editor.
std::string TStringGrid::GetEditText(int c, int r) {
    std::string v = Cells(c, r);
    if (OnGetEditText) OnGetEditText(this, c, r, v);
    return v;
}

void TStringGrid::SetEditText(int c, int r, const std::string& v) {
    // Stored before the handler is told, so a handler that reads Cells already sees the new text.
    SetCells(c, r, v);
    TDrawGrid::SetEditText(c, r, v);
}

} // namespace vcl
