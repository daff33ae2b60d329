// Month calendar clicks (also paging a month), tree view nodes and selection, tool bar
// arrangement and image lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/datetime.h"
#include "platform/vcl/application.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/imglist.h"
#include "platform/vcl/testing.h"

using namespace vcl;
namespace vt = vcl::testing;

namespace {
class ComCtrls : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(Application);
        form->SetBounds(0, 0, 400, 300);
    }
    void TearDown() override { vt::DestroyAllForms(); }
    TForm* form = nullptr;
};

std::string DateText(rtl::TDateTime d) {
    int y, m, day;
    rtl::DecodeDate(d, y, m, day);
    return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(day);
}
} // namespace

TEST_F(ComCtrls, EveryCalendarClickFiresAlsoPagingAMonthWhichMovesTheDate) {
    auto* cal = new TMonthCalendar(form);
    cal->SetParent(form);
    cal->SetAutoSize(true);
    cal->SetDate(rtl::EncodeDate(2024, 1, 31));
    std::vector<std::string> clicks;
    cal->OnClick = [&](TObject*) { clicks.push_back(DateText(cal->Date())); };
    form->Show();
    // The "next month" arrow sits at the right end of the title bar.
    vt::Click(cal, cal->Width() - 12, 10);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], "2024-2-29"); // the last day of the shorter month
    vt::Click(cal, 12, 10); // back again
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1], "2024-1-29");
    // A click on a day picks it and fires once more.
    vt::Click(cal, cal->Width() / 2, cal->Height() * 3 / 4);
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_NE(clicks[2], clicks[1]);
    // Keys pressed inside the calendar reach its key handler first.
    uint16_t seen = 0;
    cal->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
        seen = key;
        key = 0;
    };
    cal->SetFocus();
    const std::string before = DateText(cal->Date());
    vt::SendKey(VK_RIGHT);
    EXPECT_EQ(seen, VK_RIGHT);
    EXPECT_EQ(DateText(cal->Date()), before); // consumed: the calendar did not move
    cal->OnKeyDown = nullptr;
    vt::SendKey(VK_RIGHT);
    EXPECT_NE(DateText(cal->Date()), before);
}

// Digits typed into the calendar are no date entry of the platform's month calendar: they
// opened a small editor with a two-digit year that set the date to the year 1 on Enter (and
// showed "-2147483648" for a half-typed month). The date moves only by the arrow keys and clicks.
TEST_F(ComCtrls, TypedDigitsDoNotSetTheCalendarsDate) {
    auto* cal = new TMonthCalendar(form);
    cal->SetParent(form);
    cal->SetAutoSize(true);
    cal->SetDate(rtl::EncodeDate(2026, 12, 18));
    form->Show();
    cal->SetFocus();
    vt::TypeText("20");
    vt::SendKey(VK_RETURN);
    EXPECT_EQ(DateText(cal->Date()), "2026-12-18");
    vt::SendKey(VK_LEFT);
    EXPECT_EQ(DateText(cal->Date()), "2026-12-17");
}

TEST_F(ComCtrls, TreeNodesKeepTheirOrderAndSelectionReportsChanges) {
    auto* tree = new TTreeView(form);
    tree->SetParent(form);
    tree->SetBounds(0, 0, 200, 200);
    TTreeNode* a = tree->Items().Add(nullptr, "A");
    TTreeNode* b = tree->Items().Add(a, "B");
    TTreeNode* a1 = tree->Items().AddChild(a, "A1");
    TTreeNode* a0 = tree->Items().AddChildFirst(a, "A0");
    TTreeNode* a00 = tree->Items().AddChild(a0, "A00");
    EXPECT_EQ(tree->Items().Count(), 5);
    std::string order;
    for (int i = 0; i < tree->Items().Count(); ++i) order += tree->Items().Item(i)->Text() + " ";
    EXPECT_EQ(order, "A A0 A00 A1 B ");
    EXPECT_EQ(a1->AbsoluteIndex(), 3);
    EXPECT_EQ(a00->Level(), 2);
    EXPECT_EQ(a0->GetNextSibling(), a1);
    EXPECT_EQ(b->GetPrevSibling(), a);

    std::vector<TTreeNode*> changes;
    tree->OnChange = [&](TObject*, TTreeNode* n) { changes.push_back(n); };
    tree->SetSelected(a00);
    EXPECT_EQ(changes, (std::vector<TTreeNode*>{a00}));
    a0->Delete(); // takes the selected node along; the tree selects a remaining one
    EXPECT_EQ(tree->Items().Count(), 3);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), tree->Selected());
    EXPECT_TRUE(tree->Selected() == a || tree->Selected() == a1 || tree->Selected() == b);
    EXPECT_THROW(tree->Items().Item(3), EInvalidOperation);

    // A click on a node's row selects it as the user's choice.
    form->Show();
    a->Expand(false);
    tree->SetSelected(b);
    changes.clear();
    TTreeNode* hit = nullptr;
    for (int y = 0; y < 100 && !hit; ++y)
        if (tree->GetNodeAt(40, y) == a1) {
            vt::Click(tree, 40, y + 3);
            hit = a1;
        }
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(tree->Selected(), a1);
    EXPECT_EQ(changes, (std::vector<TTreeNode*>{a1}));
}

TEST_F(ComCtrls, ToolBarLinesUpItsControlsFromTheIndent) {
    auto* bar = new TToolBar(form);
    bar->SetParent(form);
    bar->SetEdgeBorders({});
    bar->SetIndent(10);
    bar->SetButtonWidth(25);
    bar->SetButtonHeight(25);
    auto* b1 = new TToolButton(form);
    b1->SetParent(bar);
    auto* sep = new TToolButton(form);
    sep->SetParent(bar);
    sep->SetStyle(tbsDivider);
    sep->SetWidth(10);
    auto* speed = new TSpeedButton(form); // other controls keep their size
    speed->SetBounds(0, 0, 40, 20);
    speed->SetParent(bar);
    auto* hidden = new TToolButton(form);
    hidden->SetParent(bar);
    hidden->SetVisible(false);
    auto* b2 = new TToolButton(form);
    b2->SetParent(bar);
    EXPECT_EQ(b1->BoundsRect(), Bounds(10, 0, 25, 25));
    EXPECT_EQ(sep->BoundsRect(), Bounds(35, 0, 10, 25));
    EXPECT_EQ(speed->BoundsRect(), Bounds(45, 0, 40, 20));
    EXPECT_EQ(b2->BoundsRect(), Bounds(85, 0, 25, 25));
    hidden->SetVisible(true);
    EXPECT_EQ(b2->Left(), 110);
    EXPECT_EQ(bar->ButtonCount(), 4);
    EXPECT_EQ(bar->Buttons(2), hidden);
    // Grouped check buttons: one down at a time.
    for (TToolButton* t : {b1, hidden, b2}) {
        t->SetStyle(tbsCheck);
        t->SetGrouped(true);
    }
    hidden->Click();
    b2->Click();
    EXPECT_FALSE(hidden->Down());
    EXPECT_TRUE(b2->Down());
    b2->Click(); // stays down without AllowAllUp
    EXPECT_TRUE(b2->Down());
}

TEST_F(ComCtrls, ImageListCutsStripsAndKeepsMaskedPixelsClear) {
    TImageList list(nullptr);
    list.SetWidth(4);
    list.SetHeight(4);
    TBitmap strip;
    strip.SetSize(12, 4);
    strip.Canvas().Brush().SetColor(clRed);
    strip.Canvas().FillRect(Rect(0, 0, 12, 4));
    strip.Canvas().Brush().SetColor(clFuchsia);
    strip.Canvas().FillRect(Rect(4, 0, 6, 4)); // left half of image 1 is the mask colour
    EXPECT_EQ(list.AddMasked(&strip, clFuchsia), 0);
    EXPECT_EQ(list.Count(), 3);
    TBitmap target;
    target.SetSize(10, 10);
    target.Canvas().Brush().SetColor(clBlue);
    target.Canvas().FillRect(Rect(0, 0, 10, 10));
    list.Draw(target.Canvas(), 2, 2, 1);
    EXPECT_EQ(target.Pixel(2, 2), clBlue); // masked: background stays
    EXPECT_EQ(target.Pixel(5, 2), clRed);
    TBitmap one;
    list.GetBitmap(2, one);
    EXPECT_EQ(one.Width(), 4);
    EXPECT_EQ(one.Pixel(0, 0), clRed);
    EXPECT_THROW(list.GetBitmap(3, one), EInvalidOperation);
    list.SetWidth(8); // a new size drops the images
    EXPECT_EQ(list.Count(), 0);
}

namespace {
// Pixels of a colour in a grabbed control.
int Count(TBitmap& shot, TColor c) {
    int n = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            n += shot.Pixel(x, y) == c;
    return n;
}
} // namespace

TEST_F(ComCtrls, TreeNodesShowTheirImagesAndForgetAListThatWasFreed) {
    auto* images = new TImageList(form);
    images->SetWidth(19);
    images->SetHeight(19);
    TBitmap strip;
    strip.SetSize(38, 19);
    strip.Canvas().Brush().SetColor(clRed);
    strip.Canvas().FillRect(Rect(0, 0, 19, 19));
    strip.Canvas().Brush().SetColor(clBlue);
    strip.Canvas().FillRect(Rect(19, 0, 38, 19));
    images->Add(&strip);
    // The list belongs to the form, not to the tree that shows it.
    auto* tree = new TTreeView(form);
    tree->SetParent(form);
    tree->SetBounds(0, 0, 200, 200);
    tree->SetImages(images);
    TTreeNode* a = tree->Items().Add(nullptr, "A");
    TTreeNode* b = tree->Items().Add(nullptr, "B");
    a->SetImageIndex(0);
    b->SetImageIndex(5); // no such image: none shown
    form->Show();
    TBitmap shot;
    vt::GrabBitmap(tree, shot);
    EXPECT_EQ(Count(shot, clRed), 19 * 19);
    EXPECT_EQ(Count(shot, clBlue), 0);
    b->SetImageIndex(1);
    vt::GrabBitmap(tree, shot);
    EXPECT_EQ(Count(shot, clRed), 19 * 19);
    EXPECT_EQ(Count(shot, clBlue), 19 * 19);

    delete images;
    EXPECT_EQ(tree->Images(), nullptr);
    a->SetText("A2"); // redraws the node without the list
    vt::GrabBitmap(tree, shot);
    EXPECT_EQ(Count(shot, clRed), 0);
    EXPECT_EQ(Count(shot, clBlue), 0);
}

TEST_F(ComCtrls, StatusPanelsRepaintWhenTheirTextChanges) {
    class Bar : public TStatusBar {
      public:
        using TStatusBar::TStatusBar;
        void Paint() override {
            ++paints;
            TStatusBar::Paint();
        }
        int paints = 0;
    };
    auto* bar = new Bar(form);
    bar->SetParent(form);
    TStatusPanel& first = bar->AddPanel();
    first.SetWidth(80);
    bar->AddPanel().SetText("Bereit");
    form->Show();
    vt::Pump(50);
    const int before = bar->paints;
    bar->Panels(0).SetText("Seite 2");
    vt::Pump(50);
    EXPECT_GT(bar->paints, before);
    EXPECT_EQ(bar->Panels(0).Text(), "Seite 2");
    EXPECT_EQ(&bar->Panels(0), &first); // a panel added later moves none
    EXPECT_THROW(bar->Panels(2), EInvalidOperation);
}
