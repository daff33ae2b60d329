// Grid geometry (column and row sizes, grid lines, fixed cells, scrolling), cell drawing,
// selection and in-place editing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/testing.h"

using namespace vcl;
namespace vt = vcl::testing;

namespace {
class Grids : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(Application);
        form->SetBounds(0, 0, 400, 300);
    }
    void TearDown() override { vt::DestroyAllForms(); }
    TForm* form = nullptr;
};

// The page-control grid: no border, no lines, no scroll bars, drawn by its owner.
TDrawGrid* PageGrid(TForm* form) {
    auto* g = new TDrawGrid(form);
    g->SetParent(form);
    g->SetBorderStyle(bsNone);
    g->SetScrollBars(ssNone);
    g->SetGridLineWidth(0);
    g->SetDefaultColWidth(48);
    g->SetDefaultRowHeight(18);
    g->SetDefaultDrawing(false);
    g->SetBounds(0, 0, 300, 200);
    return g;
}
} // namespace

TEST_F(Grids, CellGeometryFollowsSizesAndGridLinesWithoutFixedCells) {
    auto* g = PageGrid(form);
    g->SetColCount(6);
    g->SetRowCount(12);
    EXPECT_EQ(g->FixedCols(), 0);
    EXPECT_EQ(g->FixedRows(), 0);
    EXPECT_EQ(g->CellRect(2, 1), Rect(96, 18, 144, 36));
    g->SetColWidths(1, 100);
    g->SetRowHeights(0, 30);
    EXPECT_EQ(g->CellRect(2, 1), Rect(148, 30, 196, 48));
    EXPECT_EQ(g->ColWidths(5), 48);
    // Cells beyond the client area are cut; fully hidden ones are empty.
    EXPECT_EQ(g->CellRect(5, 0), Rect(292, 0, 300, 30));
    EXPECT_EQ(g->CellRect(2, 11), TRect());
    int c = -2, r = -2;
    g->MouseToCell(150, 31, c, r);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(r, 1);
    g->MouseToCell(299, 199, c, r);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(r, 10);
    // A default width set later resizes every column again.
    g->SetDefaultColWidth(20);
    EXPECT_EQ(g->ColWidths(1), 20);
    // With grid lines every cell is followed by a line.
    g->SetGridLineWidth(2);
    EXPECT_EQ(g->CellRect(2, 1), Rect(44, 32, 64, 50));
    EXPECT_THROW(g->SetColWidths(6, 10), EInvalidOperation);
}

TEST_F(Grids, FixedRowsStayWhileTheRestScrollsAndTheLastPageStaysFull) {
    auto* g = new TStringGrid(form);
    g->SetParent(form);
    g->SetBorderStyle(bsNone);
    g->SetScrollBars(ssNone);
    g->SetBounds(0, 0, 200, 100); // 4 rows of 24 + 1 fit (100 = 4 x 25)
    g->SetRowCount(10);
    g->SetFixedRows(1);
    EXPECT_EQ(g->Row(), 1);
    g->SetTopRow(5);
    EXPECT_EQ(g->TopRow(), 5);
    EXPECT_EQ(g->CellRect(0, 0), Rect(0, 0, 64, 24));
    EXPECT_EQ(g->CellRect(0, 5), Rect(0, 25, 64, 49));
    EXPECT_EQ(g->CellRect(0, 4), TRect()); // scrolled away
    g->SetTopRow(9);
    EXPECT_EQ(g->TopRow(), 7); // rows 7..9 fill the three places under the fixed row
    EXPECT_EQ(g->VisibleRowCount(), 3);
    g->SetRow(2); // the current row is scrolled into view
    EXPECT_EQ(g->TopRow(), 2);
}

TEST_F(Grids, OwnerDrawnCellsGetTheirRectanglesAndNoDefaultFill) {
    auto* g = PageGrid(form);
    g->SetColCount(2);
    g->SetRowCount(2);
    g->SetColor(clWhite);
    form->SetColor(clWhite);
    std::vector<std::pair<int, int>> drawn;
    g->OnDrawCell = [&](TObject*, int c, int r, TRect rect, TGridDrawState) {
        drawn.emplace_back(c, r);
        if (c == 1 && r == 1) {
            g->Canvas().Brush().SetColor(clRed);
            g->Canvas().FillRect(rect);
        }
    };
    form->Show();
    TBitmap shot;
    vt::GrabBitmap(form, shot);
    EXPECT_EQ(drawn.size(), 4u);
    EXPECT_EQ(shot.Pixel(48 + 5, 18 + 5), clRed);
    EXPECT_EQ(shot.Pixel(47, 17), clWhite);
    EXPECT_EQ(shot.Pixel(48 + 47, 18 + 17), clRed);
    EXPECT_EQ(shot.Pixel(48 + 48, 18 + 18), clWhite);
}

TEST_F(Grids, DisabledGridLetsClicksFallToTheFormInFormCoordinates) {
    auto* g = PageGrid(form);
    g->SetLeft(20);
    g->SetEnabled(false);
    int x = -1, y = -1;
    form->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) { x = X; y = Y; };
    form->Show();
    vt::Click(g, 10, 12);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 12);
}

TEST_F(Grids, ClickAndKeysMoveTheCurrentCellThroughOnSelectCell) {
    auto* g = new TStringGrid(form);
    g->SetParent(form);
    g->SetBounds(10, 10, 300, 200);
    g->SetColCount(3);
    g->SetRowCount(4);
    int clicks = 0;
    g->OnClick = [&](TObject*) { ++clicks; };
    g->OnSelectCell = [](TObject*, int c, int r, bool& can) { can = !(c == 2 && r == 2); };
    form->Show();
    const TRect cell = g->CellRect(1, 2);
    vt::Click(g, cell.Left + 2 + 5, cell.Top + 2 + 5); // the frame is 2 pixels
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(clicks, 1);
    vt::SendKey(VK_RIGHT); // refused by OnSelectCell
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(clicks, 1);
    vt::SendKey(VK_DOWN);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(clicks, 2);
    vt::SendKey(VK_DOWN); // at the last row
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Grids, TypingOpensTheEditorAndEveryChangeReachesTheCell) {
    auto* g = new TStringGrid(form);
    g->SetParent(form);
    g->SetBounds(10, 10, 300, 200);
    g->SetColCount(2);
    g->SetRowCount(3);
    g->SetCells(1, 0, "old");
    g->SetOptions(g->Options() + TGridOptions{goEditing});
    std::vector<std::string> edits;
    g->OnSetEditText = [&](TObject*, int c, int r, const std::string& v) {
        edits.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + v);
    };
    form->Show();
    g->SetFocus();
    g->SetCol(1);
    vt::TypeText("12");
    EXPECT_TRUE(g->EditorMode());
    EXPECT_EQ(g->Cells(1, 0), "12");
    EXPECT_EQ(edits, (std::vector<std::string>{"1,0=1", "1,0=12"}));
    vt::SendKey(VK_DOWN); // leaves the editor and moves on
    EXPECT_FALSE(g->EditorMode());
    EXPECT_EQ(g->Row(), 1);
    EXPECT_TRUE(g->Focused());
    // F2 edits the cell's own text; Enter closes the editor again.
    g->SetCells(1, 1, "abc");
    vt::SendKey(VK_F2);
    ASSERT_TRUE(g->EditorMode());
    vt::SendKey(VK_RETURN);
    EXPECT_FALSE(g->EditorMode());
    EXPECT_EQ(g->Cells(1, 1), "abc");
    EXPECT_THROW(g->SetCells(2, 0, "x"), EInvalidOperation);
    EXPECT_EQ(g->Cells(5, 5), "");
}

TEST_F(Grids, DraggingATitleEdgeSizesItsColumnOnlyWithColumnSizing) {
    auto* g = new TStringGrid(form);
    g->SetParent(form);
    g->SetBounds(10, 10, 360, 200);
    g->SetColCount(4);
    g->SetRowCount(4);
    g->SetFixedRows(1); // the title row
    form->Show();
    const int rand = 2; // the frame
    const auto ziehen = [&](int x, int y, int um) {
        vt::MouseDown(g, rand + x, rand + y);
        vt::MouseMove(g, rand + x + um, rand + y, {ssLeft});
        vt::MouseUp(g, rand + x + um, rand + y);
    };
    const int kante = g->CellRect(2, 0).Right; // column 2's right edge in the title row
    ziehen(kante, 5, 40); // without goColSizing: nothing
    EXPECT_EQ(g->ColWidths(2), 64);

    TGridOptions o = g->Options();
    o.Include(goColSizing);
    g->SetOptions(o);
    ziehen(kante, 5, 40);
    EXPECT_EQ(g->ColWidths(2), 104);
    EXPECT_EQ(g->ColWidths(1), 64);
    EXPECT_EQ(g->ColWidths(3), 64);
    EXPECT_EQ(g->CellRect(3, 1).Left, kante + 40 + 1);
    ziehen(kante + 40 + 1, 5, -30); // on the grid line right of the column
    EXPECT_EQ(g->ColWidths(2), 74);
    // Narrower than a pixel it does not get.
    ziehen(kante + 10, 5, -200);
    EXPECT_EQ(g->ColWidths(2), 1);
    // The same drag in a row of data selects a cell and sizes nothing.
    const TRect zelle = g->CellRect(1, 2);
    ziehen(zelle.Right, zelle.Top + 5, 40);
    EXPECT_EQ(g->ColWidths(1), 64);
    EXPECT_EQ(g->Row(), 2);
}
