// Grids drawn by the layer: TDrawGrid (cells drawn by OnDrawCell) and TStringGrid (cells
// hold text, editable in place). Cell geometry follows the class library: every column
// and row is followed by a grid line of GridLineWidth pixels; fixed columns and rows stay
// at the top left while the others scroll. Unlike the class library there are no fixed
// cells unless asked for.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/stdctrls.h"

namespace vcl {

enum TGridOption {
    goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected,
    goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect,
    goAlwaysShowEditor, goThumbTracking
};
using TGridOptions = Set<TGridOption>;
enum TGridDrawStateItem { gdSelected, gdFocused, gdFixed };
using TGridDrawState = Set<TGridDrawStateItem>;

struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    constexpr bool operator==(const TGridRect&) const = default;
};

using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TSetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, const std::string& Value)>;
using TGetEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, std::string& Value)>;

class TCustomGrid : public TCustomControl {
public:
    explicit TCustomGrid(TComponent* AOwner);
    ~TCustomGrid() override;

    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    void SetColCount(int n);
    int RowCount() const { return static_cast<int>(rowHeights_.size()); }
    void SetRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    int DefaultColWidth() const { return defaultColWidth_; }
    // Sets every column to the width, as the class library does.
    void SetDefaultColWidth(int w);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int h);
    int ColWidths(int col) const;
    void SetColWidths(int col, int w);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int h);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int w);
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool v) { defaultDrawing_ = v; Invalidate(); }
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions o);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle s);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle s);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor c) { fixedColor_ = c; Invalidate(); }

    // The current cell. Setting it asks OnSelectCell, scrolls it into view and clicks.
    int Col() const { return col_; }
    void SetCol(int c) { FocusCell(c, row_); }
    int Row() const { return row_; }
    void SetRow(int r) { FocusCell(col_, r); }
    TGridRect Selection() const;
    void SetSelection(TGridRect r);
    int TopRow() const { return topRow_; }
    void SetTopRow(int r);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int c);
    // Scrollable columns and rows shown completely.
    int VisibleColCount() const;
    int VisibleRowCount() const;

    int ClientWidth() const override;
    int ClientHeight() const override;
    // Client rectangle of a cell without its grid lines; empty when it is scrolled away.
    TRect CellRect(int ACol, int ARow) const;
    // Cell at a client point; -1, -1 outside the cells.
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;

    bool EditorMode() const;
    void SetEditorMode(bool v);

    int GetDlgCode() const override;
    void Paint() override;
    virtual void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState);
    virtual bool SelectCell(int ACol, int ARow);
    virtual std::string GetEditText(int ACol, int ARow);
    virtual void SetEditText(int ACol, int ARow, const std::string& Value);
    // The most characters the in-place editor takes in that cell; 0 for no limit.
    virtual int GetEditLimit(int ACol, int ARow);
    virtual void TopLeftChanged();
    void KeyPress(char& Key) override;

    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    TGetEditEvent OnGetEditText;
    TSetEditEvent OnSetEditText;
    TNotifyEvent OnTopLeftChanged;

protected:
    void BoundsChanged(bool moved, bool sized) override;

private:
    friend struct GridAccess;
    int Border() const { return borderStyle_ == bsNone ? 0 : 2; }
    // x of a column's left edge in client coordinates (scrolled), or -1 when hidden.
    int ColLeft(int col) const;
    int RowTop(int row) const;
    void FocusCell(int c, int r);
    void EnsureVisible(int c, int r);
    void UpdateScrollBars();
    void ClampTopLeft();
    void ShowEditor();
    void HideEditor(bool commit);
    void PlaceEditor();
    void NavigateKey(uint16_t vk, TShiftState shift);
    void PressAt(TPoint p);
    // Column sizing by the title cells' right edges (goColSizing).
    int SizingEdge(TPoint p) const;
    bool SizingStart(TPoint p);
    bool SizingMove(TPoint p);
    bool SizingEnd();

    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    int fixedCols_ = 0;
    int fixedRows_ = 0;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int gridLineWidth_ = 1;
    bool defaultDrawing_ = true;
    TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    TScrollStyle scrollBars_ = ssBoth;
    TBorderStyle borderStyle_ = bsSingle;
    TColor fixedColor_ = clBtnFace;
    int col_ = 0;
    int row_ = 0;
    int topRow_ = 0;
    int leftCol_ = 0;
    TEdit* editor_ = nullptr;
    int editCol_ = -1;
    int editRow_ = -1;
    int sizingCol_ = -1;
    int sizingX_ = 0;
    int sizingWidth_ = 0;
};

class TDrawGrid : public TCustomGrid {
public:
    explicit TDrawGrid(TComponent* AOwner) : TCustomGrid(AOwner) {}
};

class TStringGrid : public TDrawGrid {
public:
    explicit TStringGrid(TComponent* AOwner);
    // Cells outside the grid read as empty; writing one outside raises EInvalidOperation.
    std::string Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const std::string& s);
    intptr_t Objects(int ACol, int ARow) const;
    void SetObjects(int ACol, int ARow, intptr_t obj);

    void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) override;
    std::string GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const std::string& Value) override;

private:
    struct Cell {
        std::string text;
        intptr_t obj = 0;
    };
    std::vector<std::vector<Cell>> cells_; // [row][col], grown on demand
};

} // namespace vcl
