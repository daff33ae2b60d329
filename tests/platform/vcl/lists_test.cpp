// List box selection model, owner drawing with variable rows, and the combo box's events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/locale.h"
#include "platform/rtl/stringlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/testing.h"

using namespace vcl;
namespace vt = vcl::testing;

namespace {
class Lists : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(Application);
        form->SetBounds(0, 0, 300, 300);
        list = new TListBox(form);
        list->SetParent(form);
        list->SetBounds(10, 10, 150, 104); // 100 client pixels inside the 2-pixel frame
    }
    void TearDown() override { vt::DestroyAllForms(); }
    // Fills the list with rows of the given heights (variable owner-drawn list).
    void Fill(const std::vector<int>& heights) {
        list->SetStyle(lbOwnerDrawVariable);
        list->OnMeasureItem = [heights](TWinControl*, int index, int& h) { h = heights.at(static_cast<size_t>(index)); };
        for (size_t i = 0; i < heights.size(); ++i) list->Items().Add("");
    }
    // Centre of row i in client coordinates plus the frame (what a mouse click hits).
    TPoint RowPoint(int i) {
        const TRect r = list->ItemRect(i);
        return {r.Left + 2 + 20, r.Top + 2 + r.Height() / 2};
    }
    TForm* form = nullptr;
    TListBox* list = nullptr;
};
} // namespace

TEST_F(Lists, VariableRowsAreMeasuredOnInsertAndBoundTheTopIndex) {
    std::vector<int> measured;
    list->SetStyle(lbOwnerDrawVariable);
    list->OnMeasureItem = [&](TWinControl*, int index, int& h) {
        measured.push_back(index);
        h = index % 2 ? 30 : 10;
    };
    for (int i = 0; i < 8; ++i) list->Items().Add("");
    EXPECT_EQ(measured, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    list->Items().Insert(0, "");
    EXPECT_EQ(measured.back(), 0); // measured once more, for the new row only
    EXPECT_EQ(measured.size(), 9u);
    // The new row 0 is 10 high; the old row 1 (30 high) is row 2 now.
    EXPECT_EQ(list->ItemRect(2), Rect(0, 20, list->ClientWidth(), 50));
    // Rows 9..1 from the end: 10+30+10+30 = 80 fit into 100, adding 30 would not.
    list->SetTopIndex(99);
    EXPECT_EQ(list->TopIndex(), 5);
    EXPECT_EQ(list->ItemAtPos({5, 0}, true), 5);
    EXPECT_EQ(list->ItemAtPos({5, 95}, true), -1);
    EXPECT_EQ(list->ItemAtPos({5, 95}, false), 9);
}

TEST_F(Lists, SingleSelectClickSelectsAndReportsBeforeMouseUpButCodeDoesNot) {
    Fill({20, 20, 20, 20, 20, 20, 20, 20});
    std::vector<std::string> events;
    list->OnClick = [&](TObject*) { events.push_back("click " + std::to_string(list->ItemIndex())); };
    list->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        events.push_back("down " + std::to_string(list->ItemIndex()));
    };
    list->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("up"); };
    form->Show();
    const TPoint p = RowPoint(2);
    vt::Click(list, p.X, p.Y);
    EXPECT_EQ(events, (std::vector<std::string>{"down 2", "click 2", "up"}));
    EXPECT_TRUE(list->Focused());
    events.clear();
    list->SetItemIndex(7); // scrolls the row fully into view, fires nothing
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(list->TopIndex(), 3);
    EXPECT_TRUE(list->Selected(7));
    EXPECT_EQ(list->SelCount(), -1);
    EXPECT_THROW(list->Selected(8), rtl::EStringListError);
    vt::SendKey(VK_UP);
    EXPECT_EQ(list->ItemIndex(), 6);
    EXPECT_EQ(events, (std::vector<std::string>{"click 6"}));
    // A key the handler consumes never reaches the list.
    list->OnKeyDown = [](TObject*, uint16_t& key, TShiftState) {
        if (key == VK_DOWN) key = 0;
    };
    vt::SendKey(VK_DOWN);
    EXPECT_EQ(list->ItemIndex(), 6);
    vt::SendKey(VK_HOME);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->TopIndex(), 0);
}

TEST_F(Lists, ExtendedMultiSelectFollowsShiftAndCtrlAndKeepsTheCaretApart) {
    Fill({20, 20, 20, 20, 20, 20});
    list->SetMultiSelect(true);
    form->Show();
    auto marks = [&] {
        std::string s;
        for (int i = 0; i < list->Items().Count(); ++i) s += list->Selected(i) ? 'x' : '.';
        return s;
    };
    vt::Click(list, RowPoint(1).X, RowPoint(1).Y);
    EXPECT_EQ(marks(), ".x....");
    vt::MouseDown(list, RowPoint(3).X, RowPoint(3).Y, mbLeft, {ssShift});
    vt::MouseUp(list, RowPoint(3).X, RowPoint(3).Y, mbLeft, {ssShift});
    EXPECT_EQ(marks(), ".xxx..");
    vt::MouseDown(list, RowPoint(2).X, RowPoint(2).Y, mbLeft, {ssCtrl});
    vt::MouseUp(list, RowPoint(2).X, RowPoint(2).Y, mbLeft, {ssCtrl});
    EXPECT_EQ(marks(), ".x.x..");
    EXPECT_EQ(list->SelCount(), 2);
    EXPECT_EQ(list->ItemIndex(), 2); // the caret, not a mark
    vt::SendKey(VK_DOWN, {ssShift}); // range from the anchor (2) to the caret
    EXPECT_EQ(marks(), "..xx..");
    vt::SendKey(VK_DOWN);
    EXPECT_EQ(marks(), "....x.");
    vt::SendKey(VK_UP, {ssCtrl}); // moves the caret only
    EXPECT_EQ(marks(), "....x.");
    EXPECT_EQ(list->ItemIndex(), 3);
    vt::SendKey(VK_SPACE, {ssCtrl});
    EXPECT_EQ(marks(), "...xx.");
    // ItemIndex in code moves the caret and marks nothing.
    list->SetItemIndex(0);
    EXPECT_EQ(marks(), "...xx.");
    // Deleting a row shifts the marks with their rows.
    list->Items().Delete(0);
    EXPECT_EQ(marks(), "..xx.");
    list->Items().Clear();
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->SelCount(), 0);
}

TEST_F(Lists, OwnerDrawGetsClientRectsStatesAndAPreparedCanvas) {
    list->SetColor(clWhite);
    Fill({20, 30, 20});
    struct Call {
        int index;
        TRect rect;
        bool selected;
        bool focused;
    };
    std::vector<Call> calls;
    list->OnDrawItem = [&](TWinControl*, int index, TRect r, TOwnerDrawState state) {
        calls.push_back({index, r, state.Contains(odSelected), state.Contains(odFocused)});
        list->Canvas().FillRect(r); // in the colour the list prepared
    };
    list->SetItemIndex(1);
    form->Show();
    list->SetFocus();
    calls.clear();
    TBitmap shot;
    vt::GrabBitmap(form, shot);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].rect, Rect(0, 20, list->ClientWidth(), 50));
    EXPECT_TRUE(calls[1].selected);
    EXPECT_TRUE(calls[1].focused);
    EXPECT_FALSE(calls[0].selected);
    // Frame of 2, then row 1 from client y 20: selected rows are prepared with the highlight.
    EXPECT_EQ(shot.Pixel(10 + 2 + 40, 10 + 2 + 30), ColorToRGB(clHighlight));
    EXPECT_EQ(shot.Pixel(10 + 2 + 40, 10 + 2 + 10), clWhite);
}

TEST_F(Lists, UnhandledWheelScrollsTheListAndAHandledOneDoesNot) {
    Fill(std::vector<int>(20, 20));
    form->Show();
    list->SetFocus();
    vt::Wheel(list, -120);
    EXPECT_EQ(list->TopIndex(), 3);
    bool handled = true;
    list->OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool& h) { h = handled; };
    vt::Wheel(list, -120);
    EXPECT_EQ(list->TopIndex(), 3);
    // Not handled by the list: the form is asked next, then the list scrolls itself.
    handled = false;
    int formAsked = 0;
    form->OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool&) { ++formAsked; };
    vt::Wheel(list, 120);
    EXPECT_EQ(formAsked, 1);
    EXPECT_EQ(list->TopIndex(), 0);
}

TEST(ListItems, SortedItemsKeepOrderAndTextRoundTrips) {
    TStrings items;
    items.SetSorted(true);
    for (const char* s : {"beta", "Alpha", "gamma", "alpha"}) items.Add(s);
    EXPECT_EQ(items.Text(), "Alpha\r\nalpha\r\nbeta\r\ngamma\r\n");
    EXPECT_EQ(items.IndexOf("GAMMA"), 3);
    items.SetStrings(0, "zeta"); // moves to its sorted place
    EXPECT_EQ(items.Strings(3), "zeta");
    TStrings plain;
    plain.SetText("a\r\nb\nc");
    EXPECT_EQ(plain.Count(), 3);
    EXPECT_THROW(plain.Strings(3), rtl::EStringListError);
    rtl::TStringList src;
    src.AddObject("x", 42);
    plain.Assign(src);
    EXPECT_EQ(plain.Count(), 1);
    EXPECT_EQ(plain.Objects(0), 42);
}

// Sorted list and combo boxes order by the locale setting as the platform's do: umlauts
// beside their base letters in German, not behind Z as their code points (cp1252) would.
TEST(SortedLists, ListAndComboBoxOrderByTheLocaleAndStillFindTheirItems) {
    rtl::ResetFormatSettings();
    rtl::FormatSettings().LocaleName = "de-DE";
    const std::vector<std::string> eingabe = {"Zugmann", "\xD6zt\xFCrk", "Brenner", "\xC4rmel",
                                              "Z\xF6llner", "Oberle",    "Adler"};
    const std::vector<std::string> deutsch = {"Adler",  "\xC4rmel",       "Brenner", "Oberle",
                                              "\xD6zt\xFCrk", "Z\xF6llner", "Zugmann"};
    auto* form = new TForm(Application);
    auto* list = new TListBox(form);
    list->SetParent(form);
    list->SetSorted(true);
    auto* combo = new TComboBox(form);
    combo->SetParent(form);
    combo->SetSorted(true);
    for (TStrings* items : {&list->Items(), &combo->Items()}) {
        for (const std::string& s : eingabe) items->Add(s);
        std::vector<std::string> liste;
        for (int i = 0; i < items->Count(); ++i) liste.push_back(items->Strings(i));
        EXPECT_EQ(liste, deutsch);
        // Finding ignores case, umlauts included, and tells an umlaut from its base letter.
        EXPECT_EQ(items->IndexOf("\xF6ZT\xDCRK"), 4);
        EXPECT_EQ(items->IndexOf("Zugmann"), 6);
        EXPECT_EQ(items->IndexOf("Ozturk"), -1);
        // A new item goes to its place between the existing ones, and its index is returned.
        EXPECT_EQ(items->Add("\xD6lmann"), 4);
        EXPECT_EQ(items->IndexOf("\xD6zt\xFCrk"), 5);
        // A changed item moves to its place: Über with the U, before Zöllner.
        items->SetStrings(items->IndexOf("Zugmann"), "\xDC" "ber");
        EXPECT_EQ(items->IndexOf("\xDC" "ber"), 6);
        EXPECT_EQ(items->Strings(7), "Z\xF6llner");
    }
    // The combo box's drop-down holds the same order, so a chosen index shows its own text.
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), "\xC4rmel");
    combo->SetText("\xD6lmann");
    EXPECT_EQ(combo->ItemIndex(), 4);
    combo->SetStyle(csDropDownList);
    combo->SetText("Brenner");
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "Brenner");

    // Another locale, another order: Swedish puts Ä and Ö after Z.
    rtl::FormatSettings().LocaleName = "sv-SE";
    auto* schwedisch = new TListBox(form);
    schwedisch->SetSorted(true);
    for (const std::string& s : eingabe) schwedisch->Items().Add(s);
    EXPECT_EQ(schwedisch->Items().Text(),
              "Adler\r\nBrenner\r\nOberle\r\nZugmann\r\nZ\xF6llner\r\n\xC4rmel\r\n\xD6zt\xFCrk\r\n");
    rtl::ResetFormatSettings();
    vt::DestroyAllForms();
}

// The screen's font list is one of the platform's sorted lists: a font whose name starts
// with an umlaut or a small letter stands at its letter, and a name is listed once.
TEST(SortedLists, TheFontListOrdersByTheLocaleAndNamesEachFontOnce) {
    rtl::ResetFormatSettings();
    rtl::FormatSettings().LocaleName = "de-DE";
    EXPECT_EQ(TScreen::FontList({"Zapf Chancery", "\xDC" "ber Sans", "arial", "Arial", "DejaVu Sans", "cmr10",
                                 "\xC4gypt"}),
              (std::vector<std::string>{"\xC4gypt", "Arial", "cmr10", "DejaVu Sans", "\xDC" "ber Sans",
                                        "Zapf Chancery"}));
    // What the font system offers here is in that order too.
    const std::vector<std::string>& fonts = Screen->Fonts();
    EXPECT_EQ(fonts, TScreen::FontList(fonts));
    rtl::ResetFormatSettings();
}

TEST(ComboBox, CodeChangesAreSilentAndAChoiceClicksSelectsAndChanges) {
    auto* form = new TForm(Application);
    auto* cb = new TComboBox(form);
    cb->SetParent(form);
    std::vector<std::string> events;
    cb->OnChange = [&](TObject*) { events.push_back("change " + cb->Text()); };
    cb->OnClick = [&](TObject*) { events.push_back("click"); };
    cb->OnSelect = [&](TObject*) { events.push_back("select"); };
    for (const char* s : {"1", "2", "3"}) cb->Items().Add(s);
    cb->SetItemIndex(1);
    cb->SetText("3");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(cb->ItemIndex(), 2);
    cb->SetText("free text");
    EXPECT_EQ(cb->ItemIndex(), -1);
    EXPECT_EQ(cb->Text(), "free text");
    form->Show();
    cb->SetFocus();
    vt::TypeText("7");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("change ", 0), 0u);
    cb->SetStyle(csDropDownList);
    cb->SetText("2");
    EXPECT_EQ(cb->ItemIndex(), 1);
    events.clear();
    vt::SendKey(VK_DOWN); // a choice by key in a drop-down list
    EXPECT_EQ(events, (std::vector<std::string>{"click", "select", "change 3"}));
    vt::DestroyAllForms();
}
