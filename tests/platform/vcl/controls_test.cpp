// Standard controls: label auto-size, panel and bevel drawing, progress bar, idle hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/testing.h"

using namespace vcl;
namespace vt = vcl::testing;

namespace {
// Gives each test a fresh white form of 300 by 200 and lets it place controls there, then checks
// either their properties or the pixels of a grabbed picture. Controls are mostly created with the
// form as owner, so TearDown frees them with the form and the tests keep plain pointers. The
// Application object outlives a test, so what a test hangs on it has to be taken off again.
class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(Application);
        form->SetBounds(0, 0, 300, 200);
        form->SetColor(clWhite);
    }
    void TearDown() override {
        // The idle test's handler refers to a local variable of its test body, so it must be gone
        // before the loop can call it again.
        Application->OnIdle = nullptr;
        vt::DestroyAllForms();
    }
    TForm* form = nullptr;
};
} // namespace

TEST_F(Controls, LabelAutoSizeGrowsWithTextAndKeepsTheRightEdgeWhenRightJustified) {
    auto* l = new TLabel(form);
    l->SetParent(form);
    l->Font().SetName("Arial");
    l->Font().SetSize(9);
    l->SetCaption("A");
    // Measured after the font is set, because the later height check compares two lines in the
    // same font with this one.
    const int oneLine = l->Height();
    const int narrow = l->Width();
    l->SetCaption("A much longer caption");
    EXPECT_GT(l->Width(), narrow);
    l->SetCaption("two\r\nlines");
    EXPECT_EQ(l->Height(), 2 * oneLine);
    l->SetAlignment(taRightJustify);
    // The right edge is 100 + 50 = 150. The next caption changes the width, so Left has to move by
    // the same amount to keep the sum.
    l->SetBounds(100, 10, 50, oneLine);
    l->SetCaption("right edge stays");
    EXPECT_EQ(l->Left() + l->Width(), 150);
    // "&&" is one ampersand, so it measures like "&".
    l->SetAlignment(taLeftJustify);
    l->SetCaption("a&&b");
    const int doubled = l->Width();
    // With accelerators off the ampersand is literal, so "a&b" stands for the same three
    // characters that "a&&b" showed before.
    l->SetShowAccelChar(false);
    l->SetCaption("a&b");
    EXPECT_EQ(l->Width(), doubled);
}

TEST_F(Controls, PanelBevelAndShapeDrawTheirFrames) {
    auto* p = new TPanel(form);
    p->SetParent(form);
    p->SetBounds(10, 10, 60, 30);
    p->SetColor(clYellow);
    p->SetBevelOuter(bvLowered);
    auto* b = new TBevel(form);
    b->SetParent(form);
    b->SetBounds(100, 10, 40, 20);
    b->SetShape(bsTopLine);
    auto* s = new TShape(form);
    s->SetParent(form);
    s->SetBounds(200, 10, 20, 20);
    s->Brush().SetColor(clBlue);
    // Without an outline the shape shows its fill alone, which is why its last column and row stay
    // in the form's colour below.
    s->Pen().SetStyle(psClear);
    form->Show();
    TBitmap shot;
    vt::GrabBitmap(form, shot);
    EXPECT_EQ(shot.Pixel(10, 10), ColorToRGB(clBtnShadow));    // lowered: dark top-left
    // The panel covers x 10 to 69 and y 10 to 39, so this is its very last pixel.
    EXPECT_EQ(shot.Pixel(69, 39), ColorToRGB(clBtnHighlight)); // light bottom-right
    EXPECT_EQ(shot.Pixel(30, 15), clYellow);
    // The top line is two rows high: shadow at y 10, highlight at y 11. At y 12 the form shows
    // through again, although the bevel itself is 20 high.
    EXPECT_EQ(shot.Pixel(120, 10), ColorToRGB(clBtnShadow));
    EXPECT_EQ(shot.Pixel(120, 11), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(shot.Pixel(120, 12), clWhite);
    EXPECT_EQ(shot.Pixel(205, 15), clBlue);
    EXPECT_EQ(shot.Pixel(219, 29), clWhite); // no pen: one pixel short each way
}

TEST_F(Controls, DisabledRadioButtonsAndCombosShowGreyTextWhateverTheirFontColour) {
    auto* radio = new TRadioButton(form);
    radio->SetParent(form);
    radio->SetBounds(10, 10, 200, 24);
    radio->SetCaption("WWWWWWWW");
    auto* combo = new TComboBox(form);
    combo->SetParent(form);
    combo->SetBounds(10, 50, 200, 24);
    combo->SetStyle(csDropDownList);
    combo->Items().Add("WWWWWWWW");
    combo->SetItemIndex(0);
    form->Show();
    // Counts the pixels that are exactly red. A count of zero therefore means that nothing was
    // drawn in the font's own colour.
    const auto rot = [](TWinControl* c) {
        TBitmap shot;
        vt::GrabBitmap(c, shot);
        int n = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                n += shot.Pixel(x, y) == clRed;
        return n;
    };
    // The list names its element type because the two pointers have different classes and need
    // their common base.
    for (TWinControl* c : std::initializer_list<TWinControl*>{radio, combo}) {
        c->Font().SetColor(clRed);
        EXPECT_GT(rot(c), 0) << "enabled: the font colour";
        c->SetEnabled(false);
        EXPECT_EQ(rot(c), 0) << "disabled: grey";
        c->Font().SetColor(clRed); // a colour set while disabled is kept for later
        EXPECT_EQ(rot(c), 0);
        // Red must come back here, which shows that the grey was only a way of drawing and did not
        // replace the stored colour.
        c->SetEnabled(true);
        EXPECT_GT(rot(c), 0);
    }
}

TEST_F(Controls, MemoTextStandsWhereItsAlignmentPutsIt) {
    auto* memo = new TMemo(form);
    memo->SetParent(form);
    memo->SetBounds(10, 10, 240, 60);
    memo->SetColor(clWhite);
    memo->SetBorderStyle(bsNone);
    memo->Font().SetColor(clRed);
    form->Show();
    // The first and last column holding the text's colour, for a text put in under the
    // alignment (as the updater's message field gets its messages).
    const auto spalten = [memo](TAlignment a) {
        memo->SetAlignment(a);
        // Emptied first, so that the text below is a real change and is put in under the new
        // alignment instead of matching what is already there.
        memo->SetText("");
        memo->SetText("WW");
        TBitmap shot;
        vt::GrabBitmap(memo, shot);
        // The bounds start crossed, left at the width and right at -1. If no red pixel is found
        // they stay crossed, and the first assertion below catches it.
        int links = shot.Width(), rechts = -1;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (shot.Pixel(x, y) == clRed) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
        return std::pair{links, rechts};
    };
    const auto [l0, r0] = spalten(taLeftJustify);
    ASSERT_LE(l0, r0) << "the text is drawn";
    EXPECT_LT(l0, 20);
    const auto [l1, r1] = spalten(taCenter);
    // The memo is 240 wide, so the middle of the text should be near 120, give or take 8 columns.
    EXPECT_NEAR((l1 + r1) / 2, 120, 8) << "centred in the memo's width";
    const auto [l2, r2] = spalten(taRightJustify);
    EXPECT_GT(r2, 220);
    // Equal spans show that alignment only shifts the text. A clipped or wrapped "WW" would give
    // another span.
    EXPECT_EQ(r2 - l2, r0 - l0) << "the same text, moved";
    // Columns of figures that do not wrap stay inside the memo too.
    memo->SetWordWrap(false);
    const auto [l3, r3] = spalten(taRightJustify);
    EXPECT_GT(r3, 220);
    EXPECT_LT(r3, 240);
    EXPECT_EQ(r3 - l3, r0 - l0);
}

TEST_F(Controls, ProgressBarClampsAndSteps) {
    auto* bar = new TProgressBar(form);
    bar->SetParent(form);
    bar->SetMax(10);
    bar->SetStep(4);
    bar->StepIt();
    bar->StepIt();
    EXPECT_EQ(bar->Position(), 8);
    // The third step would reach 12 (4, 8, 12) and stops at the maximum of 10.
    bar->StepIt();
    EXPECT_EQ(bar->Position(), 10);
    bar->SetPosition(-5);
    EXPECT_EQ(bar->Position(), 0);
}

TEST_F(Controls, IdleHandlerRunsWhenTheLoopIsIdle) {
    int calls = 0;
    // Idle hands back what the handler leaves in done: false on the first call, true on the
    // second. The test calls it directly, so no message loop has to run.
    Application->OnIdle = [&](TObject*, bool& done) {
        ++calls;
        done = calls >= 2;
    };
    EXPECT_FALSE(Application->Idle());
    EXPECT_TRUE(Application->Idle());
    EXPECT_EQ(calls, 2);
}

TEST_F(Controls, OwnerFreesOwnedAndParentFreesItsChildren) {
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    auto* owner = new TComponent(nullptr);
    auto* edit = new TEdit(owner); // owned elsewhere, parented on the panel
    edit->SetParent(panel);
    edit->SetName("Feld");
    // The search from the form reaches controls nested in the panel and ignores case in the name.
    EXPECT_EQ(vt::FindControl(form, "feld"), edit);
    // The edit must also leave its owner's list when the panel frees it, otherwise deleting the
    // owner would free it a second time.
    delete panel; // the parent takes its windowed children with it
    EXPECT_EQ(owner->ComponentCount(), 0);
    delete owner;
    auto* l = new TLabel(form);
    EXPECT_EQ(form->FindComponent(""), nullptr);
    l->SetName("Lbl");
    EXPECT_EQ(form->FindComponent("LBL"), l);
}

TEST_F(Controls, RadioButtonsOfOneParentExcludeEachOtherAndClickWhenChecked) {
    auto* group = new TGroupBox(form);
    group->SetParent(form);
    TRadioButton* r[3];
    std::vector<int> clicks;
    for (int i = 0; i < 3; ++i) {
        r[i] = new TRadioButton(form);
        // Buttons 0 and 1 share the group box and button 2 sits on the form, so only the first two
        // exclude each other.
        r[i]->SetParent(i < 2 ? static_cast<TWinControl*>(group) : form);
        r[i]->SetBounds(5, 20 + 20 * i, 100, 17);
        r[i]->SetCaption(std::string(1, static_cast<char>('A' + i)));
        // The index is captured by value because the loop variable changes, while the list is
        // shared by all three handlers.
        r[i]->OnClick = [&clicks, i](TObject*) { clicks.push_back(i); };
    }
    r[0]->SetChecked(true);
    r[2]->SetChecked(true); // another parent: both stay checked
    EXPECT_TRUE(r[0]->Checked());
    EXPECT_EQ(clicks, (std::vector<int>{0, 2}));
    form->Show();
    vt::Click(r[1], 6, 8); // on the button's circle
    EXPECT_TRUE(r[1]->Checked());
    EXPECT_FALSE(r[0]->Checked());
    vt::Click(r[1], 6, 8); // already checked: no change, no click
    EXPECT_TRUE(r[1]->Checked());
    // Only 1 was added: button 0 lost its check without a click of its own, and the repeated click
    // counted for nothing.
    EXPECT_EQ(clicks, (std::vector<int>{0, 2, 1}));
    r[1]->SetChecked(false); // unchecking in code fires nothing
    EXPECT_EQ(clicks.size(), 3u);
}
