// Item lists of controls (TStrings), the list box with the class library's selection
// model (ItemIndex, TopIndex, Selected, MultiSelect with extended selection) and owner
// drawing with fixed or variable row heights, and the combo box.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"

namespace rtl {
class TStringList;
}

namespace vcl {

// What a control learns about changes of its items.
class TStringsOwner {
public:
    virtual ~TStringsOwner() = default;
    virtual void ItemInserted(int index) = 0;
    virtual void ItemDeleted(int index) = 0;
    virtual void ItemsCleared() = 0;
    virtual void ItemChanged(int index) = 0;
};

// The items of a list, combo box or similar control: strings with an object slot. An
// index out of range raises rtl::EStringListError.
class TStrings {
public:
    explicit TStrings(TStringsOwner* owner = nullptr) : owner_(owner) {}
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Strings(int index) const;
    void SetStrings(int index, const std::string& s);
    intptr_t Objects(int index) const;
    void SetObjects(int index, intptr_t obj);
    // Appends, or in a sorted list inserts at the sorted place; returns the index.
    int Add(const std::string& s) { return AddObject(s, 0); }
    int AddObject(const std::string& s, intptr_t obj);
    // index may be Count (appends).
    void Insert(int index, const std::string& s) { InsertObject(index, s, 0); }
    void InsertObject(int index, const std::string& s, intptr_t obj);
    void Delete(int index);
    void Clear();
    // First item equal to s ignoring case (ANSI rules), -1 if none.
    int IndexOf(const std::string& s) const;
    // Every item followed by CR LF; setting splits at CR LF, LF or CR.
    std::string Text() const;
    void SetText(const std::string& text);
    void Assign(const rtl::TStringList& source);
    void Assign(const TStrings& source);

    // Sorted lists keep their items in the order of the locale setting, ignoring case
    // (AnsiCompareTextLocale), as the platform's sorted list and combo boxes do.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);

private:
    struct Item {
        std::string s;
        intptr_t obj = 0;
    };
    void Check(int index) const;
    TStringsOwner* owner_;
    std::vector<Item> items_;
    bool sorted_ = false;
};

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum TOwnerDrawStateItem { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odComboBoxEdit };
using TOwnerDrawState = Set<TOwnerDrawStateItem>;
using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(TWinControl* Control, int Index, int& Height)>;

// A list box drawn by the layer, with the platform's selection rules: in a single-select
// list ItemIndex is the selected row; in a multi-select list it is the row with the
// focus (caret) and Selected holds the marks. Mouse and keys select before OnMouseDown /
// after OnKeyDown, and a selection changed by the user fires OnClick.
class TListBox : public TCustomControl, private TStringsOwner {
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle s);
    // Row height of lbStandard and lbOwnerDrawFixed lists, and the height a variable row
    // starts from before OnMeasureItem.
    int ItemHeight() const;
    void SetItemHeight(int h);
    // Height of one row (as measured when it was inserted in a variable list).
    int RowHeight(int index) const;

    int ItemIndex() const;
    // Single select: selects the row (-1 none) and scrolls it into view. Multi select:
    // moves the caret only. No OnClick.
    void SetItemIndex(int index);
    int TopIndex() const { return top_; }
    // Clamped so that the last page stays full.
    void SetTopIndex(int index);
    bool Selected(int index) const;
    void SetSelected(int index, bool v);
    // Number of marked rows; -1 in a single-select list, as the platform answers.
    int SelCount() const;
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v);
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool v) { extendedSelect_ = v; }
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool v) { items_.SetSorted(v); Invalidate(); }
    bool IntegralHeight() const { return integralHeight_; }
    void SetIntegralHeight(bool v) { integralHeight_ = v; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle s);

    int ClientWidth() const override;
    int ClientHeight() const override;
    // Client rectangle of a row (it may lie outside the visible part).
    TRect ItemRect(int index) const;
    // Row at a client point; -1 when none, or with existing false the row after the last.
    int ItemAtPos(TPoint p, bool existing) const;
    // Rows visible from TopIndex on, the last one perhaps only in part.
    int VisibleRows() const;

    void Clear();
    void ClearSelection();
    void SelectAll();
    void DeleteSelected();

    int GetDlgCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    void Paint() override;
    virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
    virtual void MeasureItem(int Index, int& Height);

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    void FontChanged() override;
    void BoundsChanged(bool moved, bool sized) override;

private:
    friend struct ListBoxAccess;
    void ItemInserted(int index) override;
    void ItemDeleted(int index) override;
    void ItemsCleared() override;
    void ItemChanged(int index) override;

    int RowTop(int index) const; // from row 0
    int TotalHeight() const;
    int MaxTop() const;
    void EnsureVisible(int index);
    void UpdateScrollBar();
    void SelectOnly(int index);
    void SelectRange(int from, int to, bool keepOthers);
    // The window's own input handling (keys left by the handlers, mouse before them).
    void NavigateKey(uint16_t vk, TShiftState shift);
    void PressAt(TPoint p, TShiftState shift);
    void DragTo(TPoint p);
    void ReleaseAt(TPoint p);
    void Wheel(int delta);

    TStrings items_;
    TListBoxStyle style_ = lbStandard;
    int itemHeight_ = 16;
    std::vector<int> heights_;
    mutable std::vector<int> tops_; // running sum of heights_, empty when out of date
    std::vector<char> marks_;
    int selected_ = -1; // single select
    int caret_ = -1;    // multi select
    int anchor_ = -1;
    int top_ = 0;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    bool integralHeight_ = false;
    TBorderStyle borderStyle_ = bsSingle;
    bool pressed_ = false;
    bool changedByUser_ = false;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// A native combo box. As on the platform, setting ItemIndex or Text in code fires no
// event; a user's choice fires OnClick, then OnChange; typing fires OnChange.
class TComboBox : public TWinControl, private TStringsOwner {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle s);
    int ItemIndex() const;
    void SetItemIndex(int index);
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool v);
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int n);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    bool DroppedDown() const;
    void SetDroppedDown(bool v);
    int SelStart() const;
    void SetSelStart(int p);
    int SelLength() const;
    void SetSelLength(int n);
    void SelectAll();
    void Clear();
    int GetDlgCode() const override;

    virtual void Change();
    virtual void DropDown();
    virtual void CloseUp();
    virtual void Select();

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnSelect;

protected:
    std::string GetText() const override;
    void DoSetText(const std::string& s) override;
    void ColorChanged() override;

private:
    friend struct ComboAccess;
    void ItemInserted(int index) override;
    void ItemDeleted(int index) override;
    void ItemsCleared() override;
    void ItemChanged(int index) override;
    void UserChose(int index);

    TStrings items_;
    TComboBoxStyle style_ = csDropDown;
    int dropDownCount_ = 8;
    int maxLength_ = 0;
    bool inCode_ = false;
};

} // namespace vcl
