/*
 * Implements controls in two ways. The progress bar, tool bar, tool buttons and status bar are
 * drawn here: setters store state and Paint draws from it. The tree view and the month calendar
 * wrap a Qt widget, so state has to stay in step in both directions: calls from the program go to
 * the widget, and its signals come back to the stored state and the events. Flags such as inCode_,
 * arranging_ and passing keep a change from being handled a second time on its way back.
 */
#include "platform/vcl/comctrls.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCalendarWidget>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QTreeWidget>
#include <algorithm>
#include <cmath>

#include "platform/vcl/forms.h"
#include "platform/vcl/imglist.h"
#include "platform/vcl/qt_private.h"

namespace vcl {

TProgressBar::TProgressBar(TComponent* AOwner) : TCustomControl(AOwner) { SetBounds(0, 0, 150, 16); }

// The new limit is stored first and the position is then set to itself, so SetPosition pulls it
// into the new range. Invalidate follows because a changed range moves the bar even where the
// position stays the same, and SetPosition returns early in that case.
void TProgressBar::SetMin(int v) { min_ = v; SetPosition(position_); Invalidate(); }
void TProgressBar::SetMax(int v) { max_ = v; SetPosition(position_); Invalidate(); }

void TProgressBar::SetPosition(int v) {
    // std::clamp needs its lower bound not above its upper one, and min_ may pass max_ while the
    // two are set one after the other. Sorting them keeps the call defined: with min_ 50 and max_
    // 10, a position of 5 becomes 10.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == position_) return;
    position_ = v;
    Invalidate();
}

void TProgressBar::Paint() {
    TCanvas& c = Canvas();
    TRect r = ClientRect();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(r);
    Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    // An empty or reversed range shows just the frame; this also keeps the division below from
    // dividing by zero.
    if (max_ <= min_) return;
    const bool horizontal = orientation_ == pbHorizontal;
    const int extent = horizontal ? r.Width() : r.Height();
    // The product is formed in 64 bits, since a large range times the extent would not fit an int.
    // An extent of 148 and position 30 in 0 to 100 give 44 pixels.
    const int filled = static_cast<int>(static_cast<long long>(extent) * (position_ - min_) / (max_ - min_));
    c.Brush().SetColor(clHighlight);
    if (smooth_) {
        if (horizontal) c.FillRect(Rect(r.Left, r.Top, r.Left + filled, r.Bottom));
        else c.FillRect(Rect(r.Left, r.Bottom - filled, r.Right, r.Bottom));
        return;
    }
    // Blocks are two thirds as long as the bar is thick, with gaps of 2 pixels. A thickness of 14
    // gives blocks of 9 starting at 0, 11, 22 and 33. With 40 pixels filled the last one is cut to
    // 7, so the end still shows the exact position.
    const int block = std::max(2, (horizontal ? r.Height() : r.Width()) * 2 / 3);
    for (int p = 0; p < filled; p += block + 2) {
        const int len = std::min(block, filled - p);
        if (horizontal) c.FillRect(Rect(r.Left + p, r.Top, r.Left + p + len, r.Bottom));
        else c.FillRect(Rect(r.Left, r.Bottom - p - len, r.Right, r.Bottom - p));
    }
}

} // namespace vcl

// ---- tree view ----------------------------------------------------------------------

namespace vcl {

// The node owns its Qt item and deletes it in its destructor, although the item also hangs in the
// widget's tree.
struct TTreeNode::Impl {
    QTreeWidgetItem* item = nullptr;
};

namespace {
// Data role under which an item carries the address of its node. The node's constructor writes it
// and NodeOf reads it, which is how a widget signal finds its way back to a node.
constexpr int kNodeRole = Qt::UserRole + 1;

// Clicks of test input land on the viewport, where a user's would.
class TreePeer : public priv::ScrollAreaPeer<QTreeWidget> {
public:
    explicit TreePeer(TWinControl* c) : priv::ScrollAreaPeer<QTreeWidget>(c) {}
    QWidget* InputPart(QPoint p) override { return viewport()->geometry().contains(p) ? viewport() : nullptr; }
};
QTreeWidget* Tree(const TTreeView* t) { return static_cast<TreePeer*>(priv::PeerLinkOf(t)); }

TTreeNode* NodeOf(QTreeWidgetItem* item) {
    return item ? reinterpret_cast<TTreeNode*>(item->data(0, kNodeRole).value<quintptr>()) : nullptr;
}

} // namespace

// Where the widget's signals enter the stored state. Both handlers return when that state already
// matches, and Selected also returns while inCode_ is set, because then the code that set the flag
// takes care of the event itself.
struct TreeAccess {
    static const std::vector<std::unique_ptr<TTreeNode>>& Children(const TTreeNode* n) { return n->children_; }
    static void Selected(TTreeView* t, TTreeNode* n) {
        if (t->inCode_ || t->selected_ == n) return;
        t->selected_ = n;
        t->Change(n);
    }
    // One expansion can arrive here twice: through the widget's signal during setExpanded, and
    // through the direct call that follows in TTreeNode::Expand. The comparison with expanded_
    // lets the first one raise the event and drops the second. Collapsing works the same way.
    static void Expanded(TTreeView* t, TTreeNode* n, bool v) {
        if (!n || n->expanded_ == v) return;
        n->expanded_ = v;
        if (v && t->OnExpanded) t->OnExpanded(t, n);
        if (!v && t->OnCollapsed) t->OnCollapsed(t, n);
    }
};

namespace {
// Visits a node, then its children, then its next sibling, and stops at the first call that
// returns true. The function passed in must not add or remove nodes, as that would invalidate the
// loops over the vectors.
bool WalkLevel(const std::vector<std::unique_ptr<TTreeNode>>& level, const std::function<bool(TTreeNode*)>& f) {
    for (const auto& n : level)
        if (f(n.get()) || WalkLevel(TreeAccess::Children(n.get()), f)) return true;
    return false;
}
} // namespace

TTreeNode::TTreeNode(TTreeView* owner, TTreeNode* parent) : owner_(owner), parent_(parent), d_(std::make_unique<Impl>()) {
    d_->item = new QTreeWidgetItem();
    d_->item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

TTreeNode::~TTreeNode() {
    children_.clear(); // their items first, before this item takes them along
    // The view has to let go of a selection on this node while the node still exists; otherwise
    // selected_ would point at freed memory once the item is deleted and the widget picks another
    // current item.
    owner_->NodeRemoving(this);
    delete d_->item;
}

void TTreeNode::SetText(const std::string& t) {
    text_ = t;
    d_->item->setText(0, priv::ToQ(t));
}

void TTreeNode::SetImageIndex(int i) {
    imageIndex_ = i;
    owner_->NodeChanged(this);
}

void TTreeNode::SetSelectedIndex(int i) {
    selectedIndex_ = i;
    owner_->NodeChanged(this);
}

TTreeNode* TTreeNode::Item(int index) const {
    if (index < 0 || index >= Count()) throw EInvalidOperation("Tree node index out of range");
    return children_[static_cast<size_t>(index)].get();
}

// Searches the list of siblings, so the cost grows with their number, also for GetNextSibling and
// GetPrevSibling. A node already moved out of its list gives -1, which those two turn into null.
int TTreeNode::Index() const {
    const auto& list = parent_ ? parent_->children_ : owner_->nodes_.roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

int TTreeNode::Level() const {
    int l = 0;
    for (TTreeNode* p = parent_; p; p = p->parent_) ++l;
    return l;
}

// The position in walk order, the same numbering TTreeNodes::Item uses. With roots A and D, where
// A has the children B and C, D has index 3. Returning true at this node ends the walk early.
int TTreeNode::AbsoluteIndex() const {
    int i = -1, found = -1;
    owner_->nodes_.ForEach([&](TTreeNode* n) {
        ++i;
        if (n == this) found = i;
        return n == this;
    });
    return found;
}

TTreeNode* TTreeNode::GetNextSibling() const {
    const auto& list = parent_ ? parent_->children_ : owner_->nodes_.roots_;
    const int i = Index();
    return i >= 0 && i + 1 < static_cast<int>(list.size()) ? list[static_cast<size_t>(i) + 1].get() : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
    const auto& list = parent_ ? parent_->children_ : owner_->nodes_.roots_;
    const int i = Index();
    return i > 0 ? list[static_cast<size_t>(i) - 1].get() : nullptr;
}

void TTreeNode::SetExpanded(bool v) {
    if (v) Expand(false);
    else Collapse(false);
}

void TTreeNode::Expand(bool recurse) {
    d_->item->setExpanded(true);
    TreeAccess::Expanded(owner_, this, true);
    if (recurse)
        for (auto& c : children_) c->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
    d_->item->setExpanded(false);
    TreeAccess::Expanded(owner_, this, false);
    if (recurse)
        for (auto& c : children_) c->Collapse(true);
}

bool TTreeNode::Selected() const { return owner_->Selected() == this; }

void TTreeNode::SetSelected(bool v) {
    if (v) owner_->SetSelected(this);
    else if (Selected()) owner_->SetSelected(nullptr);
}

// Ancestors are opened through Expand and not just in the widget, so OnExpanded is raised for
// those that were closed and their expanded_ is right. Scrolling comes last, when the item has a
// place in the view.
void TTreeNode::MakeVisible() {
    for (TTreeNode* p = parent_; p; p = p->parent_) p->Expand(false);
    Tree(owner_)->scrollToItem(d_->item);
}

void TTreeNode::Delete() { owner_->nodes_.Delete(this); }
void TTreeNode::DeleteChildren() { children_.clear(); }

namespace {
bool WalkLevel(const std::vector<std::unique_ptr<TTreeNode>>& level, const std::function<bool(TTreeNode*)>& f);
}

bool TTreeNodes::ForEach(const std::function<bool(TTreeNode*)>& f) const { return WalkLevel(roots_, f); }

int TTreeNodes::Count() const {
    int n = 0;
    ForEach([&](TTreeNode*) { ++n; return false; });
    return n;
}

// Counts from the first root on each call, and Count walks the whole tree. To visit many nodes,
// ForEach does in one pass what a loop over Item would do in as many walks.
TTreeNode* TTreeNodes::Item(int index) const {
    TTreeNode* hit = nullptr;
    int i = -1;
    ForEach([&](TTreeNode* n) {
        if (++i == index) hit = n;
        return hit != nullptr;
    });
    if (!hit) throw EInvalidOperation("Tree node index out of range");
    return hit;
}

TTreeNode* TTreeNodes::GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front().get(); }

// The adding methods end here. An index outside the list is moved to its nearest end, and the same
// index then serves children_ or roots_ and the Qt item, so both sides keep the same order. The
// node is in the list before its item enters the widget, so code that runs during the insertion
// can already find it.
TTreeNode* TTreeNodes::AddAt(TTreeNode* parent, int index, const std::string& text) {
    auto& list = parent ? parent->children_ : roots_;
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    auto node = std::unique_ptr<TTreeNode>(new TTreeNode(&owner_, parent));
    TTreeNode* n = node.get();
    list.insert(list.begin() + index, std::move(node));
    n->SetText(text);
    if (parent) parent->d_->item->insertChild(index, n->d_->item);
    else Tree(&owner_)->insertTopLevelItem(index, n->d_->item);
    owner_.NodeAdded(n);
    return n;
}

// The sibling just names the level: the new node goes to the end of that level, not next to the
// sibling. Without a sibling it becomes the last root.
TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
    TTreeNode* p = sibling ? sibling->Parent() : nullptr;
    return AddAt(p, p ? p->Count() : static_cast<int>(roots_.size()), text);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* sibling, const std::string& text) {
    return AddAt(sibling ? sibling->Parent() : nullptr, 0, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
    return AddAt(parent, parent ? parent->Count() : static_cast<int>(roots_.size()), text);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const std::string& text) { return AddAt(parent, 0, text); }

// Takes the place of the given node, which moves one further along with those after it. Null
// appends a root.
TTreeNode* TTreeNodes::Insert(TTreeNode* before, const std::string& text) {
    if (!before) return Add(nullptr, text);
    return AddAt(before->Parent(), before->Index(), text);
}

void TTreeNodes::Delete(TTreeNode* node) {
    if (!node) return;
    auto& list = node->Parent() ? node->Parent()->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == node) {
            // The node leaves the list before it dies. Its destructor may raise OnChange through
            // NodeRemoving, and a handler walking the tree then must not meet an empty pointer or
            // a half destroyed node.
            std::unique_ptr<TTreeNode> gone = std::move(*it);
            list.erase(it);
            return; // gone frees the node and its children here
        }
}

// Takes the roots from the back, one at a time, and frees each after it has left roots_, for the
// same reason as in Delete.
void TTreeNodes::Clear() {
    while (!roots_.empty()) {
        std::unique_ptr<TTreeNode> gone = std::move(roots_.back());
        roots_.pop_back();
    }
}

// Calls nest: painting stops with the first BeginUpdate and returns with the matching last
// EndUpdate. A surplus EndUpdate does nothing, but a missing one leaves the widget without
// repaints.
void TTreeNodes::BeginUpdate() {
    if (updating_++ == 0) Tree(&owner_)->setUpdatesEnabled(false);
}

void TTreeNodes::EndUpdate() {
    if (updating_ > 0 && --updating_ == 0) Tree(&owner_)->setUpdatesEnabled(true);
}

// The peer must be attached before the setters further down, because SetIndent and others reach
// the widget through Tree(this).
TTreeView::TTreeView(TComponent* AOwner) : TWinControl(AOwner), nodes_(*this) {
    priv::EnsureApp();
    auto* peer = new TreePeer(this);
    priv::AttachPeer(this, peer);
    peer->setHeaderHidden(true);
    peer->setColumnCount(1);
    peer->setSelectionMode(QAbstractItemView::SingleSelection);
    // Nothing copies a text from the item back to text_, so editing in the widget has to stay off;
    // SetText is the way to change it.
    peer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    peer->viewport()->setMouseTracking(true);
    QObject::connect(peer, &QTreeWidget::currentItemChanged, peer, [this](QTreeWidgetItem* cur, QTreeWidgetItem*) {
        TreeAccess::Selected(this, NodeOf(cur));
        // The node that lost the selection and the one that gained it may both need a different
        // picture.
        UpdateLook();
    });
    QObject::connect(peer, &QTreeWidget::itemExpanded, peer,
                     [this](QTreeWidgetItem* i) { TreeAccess::Expanded(this, NodeOf(i), true); });
    QObject::connect(peer, &QTreeWidget::itemCollapsed, peer,
                     [this](QTreeWidgetItem* i) { TreeAccess::Expanded(this, NodeOf(i), false); });
    SetTabStop(true);
    SetColor(clWindow);
    SetIndent(indent_);
    SetBounds(0, 0, 121, 97);
    FontChanged();
}

// The nodes are freed here, while the view's members still exist, because each node calls back to
// NodeRemoving and deletes its item. With inCode_ set, neither that call nor the widget's signals
// raise OnChange on a view that is going away.
TTreeView::~TTreeView() {
    inCode_ = true;
    nodes_.Clear();
}

void TTreeView::Change(TTreeNode* node) {
    if (OnChange) OnChange(this, node);
}

// selected_ is set before the widget is told, and inCode_ silences the signal that setCurrentItem
// sends, so OnChange comes once, from the last line. By then the pictures are up to date. Null
// clears the selection.
void TTreeView::SetSelected(TTreeNode* node) {
    if (node == selected_) return;
    selected_ = node;
    inCode_ = true;
    Tree(this)->setCurrentItem(node ? node->impl().item : nullptr);
    inCode_ = false;
    UpdateLook();
    Change(node);
}

void TTreeView::SetImages(TImageList* list) {
    images_ = list;
    // The view does not own the list. This request brings the call to Notification when the list
    // goes away, where the pointer is dropped and the icons are cleared.
    if (list) list->FreeNotification(this);
    UpdateLook();
}

void TTreeView::SetIndent(int v) {
    indent_ = std::max(0, v);
    Tree(this)->setIndentation(indent_);
}

void TTreeView::SetShowButtons(bool v) {
    showButtons_ = v;
    Tree(this)->setItemsExpandable(true);
    // Two settings share one Qt switch. Both setters work it out from both flags, so the order in
    // which they are called does not matter.
    Tree(this)->setRootIsDecorated(showRoot_ && showButtons_);
}

void TTreeView::SetShowLines(bool v) { showLines_ = v; }

void TTreeView::SetShowRoot(bool v) {
    showRoot_ = v;
    Tree(this)->setRootIsDecorated(showRoot_ && showButtons_);
}

void TTreeView::SetBorderStyle(TBorderStyle s) {
    borderStyle_ = s;
    Tree(this)->setFrameShape(s == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TTreeView::FullExpand() {
    for (auto& n : nodes_.roots_) n->Expand(true);
}

void TTreeView::FullCollapse() {
    for (auto& n : nodes_.roots_) n->Collapse(true);
}

// X and Y count from the corner of the control, while itemAt expects viewport coordinates, which
// differ by the frame. The result is null where no item lies.
TTreeNode* TTreeView::GetNodeAt(int X, int Y) const {
    QTreeWidget* t = Tree(this);
    const QPoint vp = t->viewport()->mapFrom(t, QPoint(X, Y));
    return NodeOf(t->itemAt(vp));
}

void TTreeView::Notification(TComponent* c, TOperation op) {
    if (op == opRemove && c == images_) SetImages(nullptr);
    TWinControl::Notification(c, op);
}

void TTreeView::ColorChanged() {
    QWidget* w = priv::PeerOf(this);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, priv::ToQColor(Color()));
    w->setPalette(pal);
    TWinControl::ColorChanged();
}

void TTreeView::NodeAdded(TTreeNode* node) { NodeChanged(node); }

void TTreeView::NodeChanged(TTreeNode* node) {
    QTreeWidgetItem* item = node->impl().item;
    // The selected picture counts just for the selected node and when it is set. With ImageIndex 2
    // and SelectedIndex 5 the node shows 5 while selected and 2 otherwise; with SelectedIndex -1
    // it shows 2 in both cases. An index outside the image list clears the icon.
    const int idx = node == selected_ && node->SelectedIndex() >= 0 ? node->SelectedIndex() : node->ImageIndex();
    if (images_ && idx >= 0 && idx < images_->Count()) {
        item->setIcon(0, QIcon(QPixmap::fromImage(priv::ImageListImage(*images_, idx))));
        Tree(this)->setIconSize(QSize(images_->Width(), images_->Height()));
    } else {
        item->setIcon(0, QIcon());
    }
}

void TTreeView::NodeRemoving(TTreeNode* node) {
    if (selected_ && (selected_ == node)) {
        selected_ = nullptr;
        if (!inCode_) Change(nullptr);
    }
}

void TTreeView::UpdateLook() {
    nodes_.ForEach([this](TTreeNode* n) {
        NodeChanged(n);
        return false;
    });
}

} // namespace vcl

// ---- tool bar -----------------------------------------------------------------------

namespace vcl {

TToolButton::TToolButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetParentColor(true);
    SetBounds(0, 0, 23, 22);
}

TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

void TToolButton::SetStyle(TToolButtonStyle s) {
    style_ = s;
    // Separators and dividers are gaps of their own width.
    if (s == tbsSeparator || s == tbsDivider) SetWidth(8);
    Invalidate();
}

// Pressing a grouped button releases its neighbours in both directions up to the first control
// that is not a grouped button. In the row A, B, separator, C, pressing B releases A and leaves C
// alone. Releasing by this call does not ask allowAllUp_; that rule is kept in Click.
void TToolButton::SetDown(bool v) {
    if (v == down_) return;
    down_ = v;
    if (v && grouped_ && Parent()) {
        // The grouped neighbours (without a separator between) come up.
        TWinControl* p = Parent();
        int me = -1;
        for (int i = 0; i < p->ControlCount(); ++i)
            if (p->Controls(i) == this) me = i;
        auto release = [&](int from, int step) {
            for (int i = from; i >= 0 && i < p->ControlCount(); i += step) {
                auto* b = dynamic_cast<TToolButton*>(p->Controls(i));
                if (!b || !b->grouped_ || b->style_ == tbsSeparator || b->style_ == tbsDivider) break;
                if (b->down_) {
                    b->down_ = false;
                    b->Invalidate();
                }
            }
        };
        release(me - 1, -1);
        release(me + 1, 1);
    }
    Invalidate();
}

void TToolButton::TextChanged() { Invalidate(); }

void TToolButton::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    if (b == mbLeft && Enabled() && style_ != tbsSeparator && style_ != tbsDivider) {
        pressed_ = true;
        Invalidate();
    }
    TGraphicControl::MouseDown(b, s, x, y);
}

void TToolButton::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    pressed_ = false;
    Invalidate();
    TGraphicControl::MouseUp(b, s, x, y);
}

// A grouped check button that is down stays down unless allowAllUp_ permits an empty group. The
// state changes before the inherited Click, so a click handler already reads the new one.
// Separators and dividers swallow the click.
void TToolButton::Click() {
    if (style_ == tbsSeparator || style_ == tbsDivider) return;
    if (style_ == tbsCheck) {
        if (!down_) SetDown(true);
        else if (!grouped_ || allowAllUp_) SetDown(false);
    }
    TGraphicControl::Click();
}

void TToolButton::Paint() {
    TCanvas& c = Canvas();
    TRect r = ClientRect();
    if (style_ == tbsDivider) {
        // Two lines side by side, dark then light, look like a groove. At the usual width of 8
        // they stand at 3 and 4.
        const int x = r.Width() / 2 - 1;
        c.Pen().SetColor(clBtnShadow);
        c.MoveTo(x, r.Top);
        c.LineTo(x, r.Bottom);
        c.Pen().SetColor(clBtnHighlight);
        c.MoveTo(x + 1, r.Top);
        c.LineTo(x + 1, r.Bottom);
        return;
    }
    if (style_ == tbsSeparator) return;
    TToolBar* bar = ToolBar();
    const bool sunk = pressed_ || down_;
    // On a flat bar a button gets its frame just while it is pressed or down. Swapping the two
    // colours makes it look sunken, and dx moves picture and caption one pixel along with it.
    if (sunk || !bar || !bar->Flat()) Frame3D(c, r, sunk ? clBtnShadow : clBtnHighlight, sunk ? clBtnHighlight : clBtnShadow, 1);
    const int dx = sunk ? 1 : 0;
    int textTop = r.Top;
    if (bar && bar->Images() && imageIndex_ >= 0) {
        const int w = bar->Images()->Width(), h = bar->Images()->Height();
        // Without captions the picture is centred: 16 by 16 in a button of 23 by 22 lands at 3, 3,
        // or at 4, 4 when sunk. With captions it stays near the top so the text fits below.
        const int x = (Width() - w) / 2 + dx;
        const int y = bar->ShowCaptions() ? 3 + dx : (Height() - h) / 2 + dx;
        bar->Images()->Draw(c, x, y, imageIndex_, Enabled());
        textTop = y + h;
    }
    if (bar && bar->ShowCaptions() && !Caption().empty()) {
        c.Font().Assign(Font());
        if (!Enabled()) c.Font().SetColor(clGrayText);
        c.Brush().SetStyle(bsClear);
        TRect tr = Rect(r.Left + dx, textTop + dx, r.Right + dx, r.Bottom + dx);
        c.DrawText(Caption(), tr, DT_CENTER | DT_SINGLELINE);
    }
}

TToolBar::TToolBar(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetBounds(0, 0, 150, 29);
    SetAlign(alTop);
}

void TToolBar::SetButtonWidth(int w) { buttonWidth_ = std::max(0, w); AlignControls(); }
void TToolBar::SetButtonHeight(int h) { buttonHeight_ = std::max(0, h); AlignControls(); }
void TToolBar::SetIndent(int v) { indent_ = std::max(0, v); AlignControls(); }
void TToolBar::SetEdgeBorders(TEdgeBorders e) { edgeBorders_ = e; AlignControls(); Invalidate(); }
void TToolBar::SetWrapable(bool v) { wrapable_ = v; AlignControls(); }

void TToolBar::SetImages(TImageList* list) {
    images_ = list;
    if (list) list->FreeNotification(this);
    Invalidate();
}

void TToolBar::Notification(TComponent* c, TOperation op) {
    if (op == opRemove && c == images_) images_ = nullptr;
    TCustomControl::Notification(c, op);
}

int TToolBar::ButtonCount() const {
    int n = 0;
    for (TControl* c : controls_) n += dynamic_cast<TToolButton*>(c) ? 1 : 0;
    return n;
}

// Counts tool buttons and passes over other controls. With a button, an edit field and another
// button on the bar, Buttons(1) is the third control. n grows just for buttons, because the test
// of b comes first.
TToolButton* TToolBar::Buttons(int index) const {
    int n = 0;
    for (TControl* c : controls_)
        if (auto* b = dynamic_cast<TToolButton*>(c); b && n++ == index) return b;
    throw EInvalidOperation("Tool button index out of range");
}

// Moving the children in AlignControls can report back here; arranging_ keeps that from starting a
// new layout inside the running one.
void TToolBar::ControlChange(TControl*) {
    if (!arranging_) AlignControls();
}

void TToolBar::AlignControls() {
    if (arranging_) return;
    arranging_ = true;
    const int edge = (edgeBorders_.Contains(ebTop) ? 2 : 0);
    const int left0 = (edgeBorders_.Contains(ebLeft) ? 2 : 0) + indent_;
    const int right = Width() - (edgeBorders_.Contains(ebRight) ? 2 : 0);
    int x = left0, y = edge, rowH = 0;
    for (TControl* c : controls_) {
        if (!c->Visible()) continue;
        auto* b = dynamic_cast<TToolButton*>(c);
        const bool gap = b && (b->Style() == tbsSeparator || b->Style() == tbsDivider);
        // Buttons share the bar's button size, but separators and dividers keep their own width,
        // and other controls keep their whole size.
        const int w = b && !gap ? buttonWidth_ : c->Width();
        const int h = b ? buttonHeight_ : c->Height();
        // A control that does not fit starts a new row, unless it is already first in its row,
        // where wrapping would gain nothing. On a bar 100 wide without edges or indent, buttons of
        // 23 stand at 0, 23, 46 and 69; the fifth would end at 115 and goes to the next row. Gaps
        // do not wrap.
        if (wrapable_ && x > left0 && x + w > right && !gap) {
            x = left0;
            y += rowH;
            rowH = 0;
        }
        c->SetBounds(x, y, w, h);
        x += w;
        rowH = std::max(rowH, h);
    }
    arranging_ = false;
    TCustomControl::AlignControls();
}

void TToolBar::Paint() {
    TCanvas& c = Canvas();
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    TRect r = ClientRect();
    auto edge = [&](TEdgeStyle s) {
        if (s == esNone) return;
        const TColor hi = s == esRaised ? clBtnHighlight : clBtnShadow;
        const TColor lo = s == esRaised ? clBtnShadow : clBtnHighlight;
        c.Pen().SetWidth(1);
        if (edgeBorders_.Contains(ebTop)) { c.Pen().SetColor(hi); c.MoveTo(r.Left, r.Top); c.LineTo(r.Right, r.Top); }
        if (edgeBorders_.Contains(ebLeft)) { c.Pen().SetColor(hi); c.MoveTo(r.Left, r.Top); c.LineTo(r.Left, r.Bottom); }
        if (edgeBorders_.Contains(ebBottom)) { c.Pen().SetColor(lo); c.MoveTo(r.Left, r.Bottom - 1); c.LineTo(r.Right, r.Bottom - 1); }
        if (edgeBorders_.Contains(ebRight)) { c.Pen().SetColor(lo); c.MoveTo(r.Right - 1, r.Top); c.LineTo(r.Right - 1, r.Bottom); }
        // Shrinking the rectangle puts the inner edge inside the outer one. With esNone the
        // function has returned before this, so a lone inner edge is drawn at the rim.
        r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    };
    edge(edgeOuter_);
    edge(edgeInner_);
}

// ---- status bar ---------------------------------------------------------------------

TStatusBar::TStatusBar(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 150, 19);
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

void TStatusPanel::SetText(const std::string& t) {
    // An unchanged text causes no repaint, which matters for hints that are set again and again.
    if (t == text_) return;
    text_ = t;
    bar_.Invalidate();
}
void TStatusPanel::SetWidth(int w) {
    width_ = w;
    bar_.Invalidate();
}
void TStatusPanel::SetAlignment(TAlignment a) {
    alignment_ = a;
    bar_.Invalidate();
}
void TStatusPanel::SetBevel(TStatusPanelBevel b) {
    bevel_ = b;
    bar_.Invalidate();
}

TStatusPanel& TStatusBar::Panels(int index) {
    if (index < 0 || index >= PanelCount()) throw EInvalidOperation("Status panel index out of range");
    return *panels_[static_cast<size_t>(index)];
}

// The panels are held by pointer, so the reference returned stays valid when more are added.
// ClearPanels ends it.
TStatusPanel& TStatusBar::AddPanel() {
    panels_.push_back(std::make_unique<TStatusPanel>(*this));
    Invalidate();
    return *panels_.back();
}

void TStatusBar::ShowAutoHint(const std::string& hint) {
    if (simplePanel_ || panels_.empty())
        SetSimpleText(hint);
    else
        panels_.front()->SetText(hint);
}

void TStatusBar::ClearPanels() {
    panels_.clear();
    Invalidate();
}

void TStatusBar::Paint() {
    TCanvas& c = Canvas();
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    c.Font().Assign(Font());
    auto panel = [&](TRect r, const std::string& text, TAlignment a, TStatusPanelBevel bevel) {
        if (bevel != pbNone) {
            TRect f = r;
            Frame3D(c, f, bevel == pbLowered ? clBtnShadow : clBtnHighlight,
                    bevel == pbLowered ? clBtnHighlight : clBtnShadow, 1);
        }
        c.Brush().SetStyle(bsClear);
        TRect t = Rect(r.Left + 2, r.Top + 1, r.Right - 2, r.Bottom - 1);
        // DT_NOPREFIX shows an ampersand as it is, where it would otherwise underline the next
        // letter.
        unsigned flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
        if (a == taCenter) flags |= DT_CENTER;
        else if (a == taRightJustify) flags |= DT_RIGHT;
        c.DrawText(text, t, flags);
        c.Brush().SetStyle(bsSolid);
    };
    const TRect all = Rect(0, 2, Width(), Height());
    if (simplePanel_) {
        panel(all, simpleText_, taLeftJustify, pbLowered);
        return;
    }
    int x = 0;
    for (size_t i = 0; i < panels_.size(); ++i) {
        const TStatusPanel& p = *panels_[i];
        // The last panel takes the rest of the bar.
        const int w = i + 1 == panels_.size() ? std::max(0, Width() - x) : p.Width();
        panel(Rect(x, 2, x + w, Height()), p.Text(), p.Alignment(), p.Bevel());
        x += w + 2;
    }
}

// ---- month calendar -----------------------------------------------------------------

namespace {
// A TDateTime counts days from 30 December 1899, with the time of day as the fraction. 2.75 is
// 18:00 on 1 January 1900; floor drops the time, so converting back gives 2.0.
QDate ToQDate(rtl::TDateTime d) { return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(d))); }
rtl::TDateTime FromQDate(const QDate& d) { return static_cast<double>(QDate(1899, 12, 30).daysTo(d)); }

// The calendar's parts (navigation buttons, day table) are Qt's own widgets: their
// clicks and keys are reported as the calendar's.
class CalendarPeer : public priv::Peer<QCalendarWidget> {
public:
    explicit CalendarPeer(TMonthCalendar* c) : priv::Peer<QCalendarWidget>(c, true) {}
    // Reaches the child widgets that exist at the time of the call, so it has to follow the
    // calendar's setup.
    void Watch() {
        for (QWidget* w : findChildren<QWidget*>()) {
            w->installEventFilter(this);
            w->setMouseTracking(true);
        }
    }
    void NativeKeyPress(QKeyEvent* e) override { Forward(e); }
    void NativeKeyRelease(QKeyEvent* e) override { Forward(e); }
    QWidget* InputPart(QPoint p) override {
        QWidget* w = childAt(p);
        return w && w != this ? w : nullptr;
    }
    bool passing = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override {
        // A key the inner table passes up while we forward it is not a new key.
        if (passing && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease))
            return QCalendarWidget::event(e);
        return priv::Peer<QCalendarWidget>::event(e);
    }

private:
    // Sends a key on to the child with the focus, or to the day table if there is none. While
    // passing is set, eventFilter lets the key through and does not queue it again, which would
    // send it round in circles.
    void Forward(QKeyEvent* e) {
        QWidget* target = focusWidget();
        if (!target || target == this) target = findChild<QAbstractItemView*>();
        if (!target) return;
        passing = true;
        QCoreApplication::sendEvent(target, e);
        passing = false;
    }
};
} // namespace

struct CalendarAccess {
    // Turning the page takes the selection along, with the day cut to the length of the month:
    // from 31 January 2023 to February selects the 28th. If the selection already lies in the
    // month shown, nothing happens, which also ends the round of signals that setSelectedDate may
    // start.
    static void Paged(TMonthCalendar* c, int year, int month) {
        QCalendarWidget* q = static_cast<CalendarPeer*>(priv::PeerLinkOf(c));
        const QDate cur = q->selectedDate();
        if (cur.year() == year && cur.month() == month) return;
        const QDate first(year, month, 1);
        const QDate moved(year, month, std::min(cur.day(), first.daysInMonth()));
        q->setSelectedDate(moved);
    }
    static void Clicked(TMonthCalendar* c) { c->Click(); }
};

namespace {
bool CalendarPeer::eventFilter(QObject* o, QEvent* e) {
    if (!ctl || passing) return false;
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Keys take the layer's way: key handlers first, then the calendar.
        priv::QueueKeyEvent(ctl, *static_cast<QKeyEvent*>(e));
        return true;
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton || !ctl->Enabled()) return false;
        // sendEvent runs this filter again for the same event, and passing makes that inner run
        // let it through. The widget has therefore set its date before Click is called. Returning
        // true afterwards keeps the event from being delivered a second time.
        passing = true;
        QCoreApplication::sendEvent(o, e); // the calendar handles the click first
        passing = false;
        if (ctl) CalendarAccess::Clicked(static_cast<TMonthCalendar*>(ctl));
        return true;
    }
    // The press lands on one of Qt's inner widgets, so the form is activated and the calendar made
    // its active control here. Returning false leaves the press itself to the widget.
    case QEvent::MouseButtonPress: {
        TForm* f = GetParentForm(ctl);
        if (f && f != Screen->ActiveForm() && f->Visible()) priv::ActivateForm(f);
        if (f && ctl->CanFocus() && f->ActiveControl() != ctl) f->SetActiveControl(ctl);
        return false;
    }
    case QEvent::ContextMenu: return true;
    default: return false;
    }
}
} // namespace

struct TMonthCalendar::Impl {
    CalendarPeer* peer = nullptr;
};

TMonthCalendar::TMonthCalendar(TComponent* AOwner) : TWinControl(AOwner), d_(std::make_unique<Impl>()) {
    priv::EnsureApp();
    auto* peer = new CalendarPeer(this);
    d_->peer = peer;
    priv::AttachPeer(this, peer);
    peer->setGridVisible(false);
    peer->setFirstDayOfWeek(Qt::Monday);
    peer->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The month calendar takes no typed dates: Qt's small date editor reads the year with two
    // digits of the locale's format and lands in the year 1.
    peer->setDateEditEnabled(false);
    // The first date is set before the signals are connected, so creating the calendar raises no
    // OnChange.
    peer->setSelectedDate(QDate::currentDate());
    peer->Watch();
    QObject::connect(peer, &QCalendarWidget::currentPageChanged, peer,
                     [this](int y, int m) { CalendarAccess::Paged(this, y, m); });
    QObject::connect(peer, &QCalendarWidget::selectionChanged, peer, [this] {
        if (OnChange) OnChange(this);
    });
    SetTabStop(true);
    SetBounds(0, 0, 191, 154);
    ApplyLook();
    FontChanged();
}

TMonthCalendar::~TMonthCalendar() = default;

rtl::TDateTime TMonthCalendar::Date() const { return FromQDate(d_->peer->selectedDate()); }

// The selection goes first. If the page were turned first, Paged would select a day in the new
// month and OnChange could come twice. A new date raises OnChange here too, since the signal does
// not tell the program from the user.
void TMonthCalendar::SetDate(rtl::TDateTime d) {
    const QDate q = ToQDate(d);
    d_->peer->setSelectedDate(q);
    d_->peer->setCurrentPage(q.year(), q.month());
}

void TMonthCalendar::SetShowToday(bool v) { showToday_ = v; ApplyLook(); }
void TMonthCalendar::SetShowTodayCircle(bool v) { showTodayCircle_ = v; ApplyLook(); }

void TMonthCalendar::SetWeekNumbers(bool v) {
    weekNumbers_ = v;
    d_->peer->setVerticalHeaderFormat(v ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
    // The column of week numbers changes the size the widget asks for, so an automatic size is
    // taken again.
    if (autoSize_) SetAutoSize(true);
}

void TMonthCalendar::SetAutoSize(bool v) {
    autoSize_ = v;
    if (!v) return;
    const QSize s = d_->peer->sizeHint();
    SetBounds(Left(), Top(), s.width(), s.height());
}

void TMonthCalendar::SetCalColors(const TMonthCalColors& c) {
    colors_ = c;
    ApplyLook();
}

void TMonthCalendar::ApplyLook() {
    QCalendarWidget* q = d_->peer;
    QPalette pal = q->palette();
    pal.setColor(QPalette::Window, priv::ToQColor(colors_.BackColor));
    pal.setColor(QPalette::Base, priv::ToQColor(colors_.MonthBackColor));
    pal.setColor(QPalette::Text, priv::ToQColor(colors_.TextColor));
    pal.setColor(QPalette::WindowText, priv::ToQColor(colors_.TextColor));
    q->setPalette(pal);
    // Qt gives the navigation bar this object name. If it is not found, the title keeps its
    // colours. The bar has a palette of its own and paints its background just with
    // autoFillBackground on.
    if (QWidget* nav = q->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
        QPalette np = nav->palette();
        np.setColor(QPalette::Window, priv::ToQColor(colors_.TitleBackColor));
        np.setColor(QPalette::Button, priv::ToQColor(colors_.TitleBackColor));
        np.setColor(QPalette::ButtonText, priv::ToQColor(colors_.TitleTextColor));
        np.setColor(QPalette::WindowText, priv::ToQColor(colors_.TitleTextColor));
        nav->setPalette(np);
        nav->setAutoFillBackground(true);
    }
    // Today in bold stands for the platform's circle.
    QTextCharFormat today;
    today.setFontWeight(showTodayCircle_ ? QFont::Bold : QFont::Normal);
    q->setDateTextFormat(QDate::currentDate(), today);
}

} // namespace vcl
