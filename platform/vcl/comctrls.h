// Common controls: TProgressBar, TTreeView, TToolBar with TToolButton, TStatusBar and
// TMonthCalendar.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/types.h"
#include "platform/vcl/controls.h"

namespace vcl {

class TImageList;

enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TCustomControl {
public:
    explicit TProgressBar(TComponent* AOwner);
    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Position() const { return position_; }
    // Clamped to Min..Max.
    void SetPosition(int v);
    int Step() const { return step_; }
    void SetStep(int v) { step_ = v; }
    void StepIt() { SetPosition(position_ + step_); }
    void StepBy(int delta) { SetPosition(position_ + delta); }
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool v) { smooth_ = v; Invalidate(); }
    TProgressBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TProgressBarOrientation o) { orientation_ = o; Invalidate(); }
    void Paint() override;

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
    bool smooth_ = false;
    TProgressBarOrientation orientation_ = pbHorizontal;
};

// ---- tree view ------------------------------------------------------------------

class TTreeView;
class TTreeNodes;

class TTreeNode {
public:
    const std::string& Text() const { return text_; }
    void SetText(const std::string& t);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int i);
    // The image shown while the node is selected (-1: ImageIndex).
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int i);
    void* Data() const { return data_; }
    void SetData(void* d) { data_ = d; }

    TTreeNode* Parent() const { return parent_; }
    int Count() const { return static_cast<int>(children_.size()); }
    TTreeNode* Item(int index) const; // EInvalidOperation when out of range
    bool HasChildren() const { return !children_.empty(); }
    int Index() const;          // among its siblings
    int Level() const;          // 0 for a root node
    int AbsoluteIndex() const;  // in the order the whole tree lists its nodes
    TTreeNode* GetFirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
    TTreeNode* GetNextSibling() const;
    TTreeNode* GetPrevSibling() const;

    bool Expanded() const { return expanded_; }
    void SetExpanded(bool v);
    void Expand(bool recurse);
    void Collapse(bool recurse);
    bool Selected() const;
    void SetSelected(bool v);
    void MakeVisible();
    // Frees the node and its children.
    void Delete();
    void DeleteChildren();
    TTreeView* TreeView() const { return owner_; }

    struct Impl;
    Impl& impl() const { return *d_; }
    ~TTreeNode();

private:
    friend class TTreeNodes;
    friend class TTreeView;
    friend struct TreeAccess;
    TTreeNode(TTreeView* owner, TTreeNode* parent);
    TTreeView* owner_;
    TTreeNode* parent_;
    std::vector<std::unique_ptr<TTreeNode>> children_;
    std::string text_;
    int imageIndex_ = -1;
    int selectedIndex_ = -1;
    void* data_ = nullptr;
    bool expanded_ = false;
    std::unique_ptr<Impl> d_;
};

class TTreeNodes {
public:
    explicit TTreeNodes(TTreeView& owner) : owner_(owner) {}
    // All nodes of the tree, in display order.
    int Count() const;
    TTreeNode* Item(int absoluteIndex) const;
    TTreeNode* GetFirstNode() const;
    // A node after the last sibling of sibling (a root node when sibling is nullptr).
    TTreeNode* Add(TTreeNode* sibling, const std::string& text);
    TTreeNode* AddFirst(TTreeNode* sibling, const std::string& text);
    TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
    TTreeNode* AddChildFirst(TTreeNode* parent, const std::string& text);
    TTreeNode* Insert(TTreeNode* before, const std::string& text);
    void Delete(TTreeNode* node);
    void Clear();
    void BeginUpdate();
    void EndUpdate();
    // Visits the nodes depth first in display order until f returns true; true then.
    bool ForEach(const std::function<bool(TTreeNode*)>& f) const;

private:
    friend class TTreeView;
    friend class TTreeNode;
    TTreeNode* AddAt(TTreeNode* parent, int index, const std::string& text);
    TTreeView& owner_;
    std::vector<std::unique_ptr<TTreeNode>> roots_;
    int updating_ = 0;
};

using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;

// A native tree view. Selecting a node (by the user or in code) fires OnChange.
class TTreeView : public TWinControl {
public:
    explicit TTreeView(TComponent* AOwner);
    ~TTreeView() override;

    TTreeNodes& Items() { return nodes_; }
    TTreeNode* Selected() const { return selected_; }
    void SetSelected(TTreeNode* node);
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* list);
    int Indent() const { return indent_; }
    void SetIndent(int v);
    bool ShowButtons() const { return showButtons_; }
    void SetShowButtons(bool v);
    bool ShowLines() const { return showLines_; }
    void SetShowLines(bool v);
    bool ShowRoot() const { return showRoot_; }
    void SetShowRoot(bool v);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v) { hideSelection_ = v; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle s);
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool v) { ctl3D_ = v; }
    void FullExpand();
    void FullCollapse();
    // Node under a client point, or nullptr.
    TTreeNode* GetNodeAt(int X, int Y) const;
    int GetDlgCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

    virtual void Change(TTreeNode* Node);
    TTVChangedEvent OnChange;
    TTVChangedEvent OnExpanded;
    TTVChangedEvent OnCollapsed;

    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    void ColorChanged() override;

private:
    friend class TTreeNode;
    friend class TTreeNodes;
    friend struct TreeAccess;
    void NodeAdded(TTreeNode* node);
    void NodeChanged(TTreeNode* node);
    void NodeRemoving(TTreeNode* node);
    void UpdateLook();

    TTreeNodes nodes_;
    TTreeNode* selected_ = nullptr;
    TImageList* images_ = nullptr;
    int indent_ = 19;
    bool showButtons_ = true;
    bool showLines_ = true;
    bool showRoot_ = true;
    bool readOnly_ = false;
    bool hideSelection_ = true;
    TBorderStyle borderStyle_ = bsSingle;
    bool ctl3D_ = true;
    bool inCode_ = false;
};

// ---- tool bar -------------------------------------------------------------------

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };
enum TEdgeBorder { ebLeft, ebTop, ebRight, ebBottom };
using TEdgeBorders = Set<TEdgeBorder>;
enum TEdgeStyle { esNone, esRaised, esLowered };

class TToolBar;

class TToolButton : public TGraphicControl {
public:
    explicit TToolButton(TComponent* AOwner);
    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle s);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int i) { imageIndex_ = i; Invalidate(); }
    bool Down() const { return down_; }
    void SetDown(bool v);
    bool Grouped() const { return grouped_; }
    void SetGrouped(bool v) { grouped_ = v; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v) { allowAllUp_ = v; }
    TToolBar* ToolBar() const;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Click() override;

protected:
    void TextChanged() override;

private:
    TToolButtonStyle style_ = tbsButton;
    int imageIndex_ = -1;
    bool down_ = false;
    bool pressed_ = false;
    bool grouped_ = false;
    bool allowAllUp_ = false;
};

// Lines its child controls up from the left in the order they were added: tool buttons
// get ButtonWidth x ButtonHeight (separators and dividers keep their width), other
// controls keep their size.
class TToolBar : public TCustomControl {
public:
    explicit TToolBar(TComponent* AOwner);
    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int w);
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int h);
    int Indent() const { return indent_; }
    void SetIndent(int v);
    TEdgeBorders EdgeBorders() const { return edgeBorders_; }
    void SetEdgeBorders(TEdgeBorders e);
    TEdgeStyle EdgeInner() const { return edgeInner_; }
    void SetEdgeInner(TEdgeStyle e) { edgeInner_ = e; Invalidate(); }
    TEdgeStyle EdgeOuter() const { return edgeOuter_; }
    void SetEdgeOuter(TEdgeStyle e) { edgeOuter_ = e; Invalidate(); }
    bool Flat() const { return flat_; }
    void SetFlat(bool v) { flat_ = v; Invalidate(); }
    bool ShowCaptions() const { return showCaptions_; }
    void SetShowCaptions(bool v) { showCaptions_ = v; Invalidate(); }
    bool Wrapable() const { return wrapable_; }
    void SetWrapable(bool v);
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* list);
    int ButtonCount() const;
    TToolButton* Buttons(int index) const;
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    void AlignControls() override;
    void ControlChange(TControl* Control) override;

private:
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
    int indent_ = 0;
    TEdgeBorders edgeBorders_{ebTop};
    TEdgeStyle edgeInner_ = esRaised;
    TEdgeStyle edgeOuter_ = esLowered;
    bool flat_ = false;
    bool showCaptions_ = false;
    bool wrapable_ = true;
    bool arranging_ = false;
    TImageList* images_ = nullptr;
};

// ---- status bar -----------------------------------------------------------------

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };

class TStatusBar;

// A panel of a status bar; a change shows at once.
class TStatusPanel {
public:
    explicit TStatusPanel(TStatusBar& bar) : bar_(bar) {}
    const std::string& Text() const { return text_; }
    void SetText(const std::string& t);
    int Width() const { return width_; }
    void SetWidth(int w);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    TStatusPanelBevel Bevel() const { return bevel_; }
    void SetBevel(TStatusPanelBevel b);

private:
    TStatusBar& bar_;
    std::string text_;
    int width_ = 50;
    TAlignment alignment_ = taLeftJustify;
    TStatusPanelBevel bevel_ = pbLowered;
};

class TStatusBar : public TCustomControl {
public:
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    TStatusPanel& Panels(int index); // EInvalidOperation when out of range
    TStatusPanel& AddPanel();
    void ClearPanels();
    // Shows the application's hint (menu hints) in SimpleText, or in the first panel
    // when there are panels and SimplePanel is off.
    bool AutoHint() const { return autoHint_; }
    void SetAutoHint(bool v) { autoHint_ = v; }
    void ShowAutoHint(const std::string& hint);
    // Shows SimpleText in one panel instead of the panels.
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool v) { simplePanel_ = v; Invalidate(); }
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& t) { simpleText_ = t; Invalidate(); }
    bool SizeGrip() const { return sizeGrip_; }
    void SetSizeGrip(bool v) { sizeGrip_ = v; Invalidate(); }
    void Paint() override;

private:
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
    bool autoHint_ = false;
    bool simplePanel_ = false;
    std::string simpleText_;
    bool sizeGrip_ = true;
};

// ---- month calendar -------------------------------------------------------------

struct TMonthCalColors {
    TColor BackColor = clWindow;
    TColor TextColor = clWindowText;
    TColor TitleBackColor = clActiveCaption;
    TColor TitleTextColor = clWhite;
    TColor MonthBackColor = clWhite;
    TColor TrailingTextColor = clInactiveCaptionText;
};

// A native month calendar. Every click inside it fires OnClick once the calendar has
// handled it, also a click that only pages the month; paging a month moves the date to
// the same day of the new month (the last day when the month is shorter), as the
// platform's calendar does.
class TMonthCalendar : public TWinControl {
public:
    explicit TMonthCalendar(TComponent* AOwner);
    ~TMonthCalendar() override;
    rtl::TDateTime Date() const;
    void SetDate(rtl::TDateTime d);
    bool ShowToday() const { return showToday_; }
    void SetShowToday(bool v);
    bool ShowTodayCircle() const { return showTodayCircle_; }
    void SetShowTodayCircle(bool v);
    bool WeekNumbers() const { return weekNumbers_; }
    void SetWeekNumbers(bool v);
    bool AutoSize() const { return autoSize_; }
    // Sizes the control to the calendar's own size.
    void SetAutoSize(bool v);
    const TMonthCalColors& CalColors() const { return colors_; }
    void SetCalColors(const TMonthCalColors& c);
    int GetDlgCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    TNotifyEvent OnChange;

private:
    friend struct CalendarAccess;
    void ApplyLook();
    bool showToday_ = true;
    bool showTodayCircle_ = true;
    bool weekNumbers_ = false;
    bool autoSize_ = false;
    TMonthCalColors colors_;
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace vcl
