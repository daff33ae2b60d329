// Keys and mouse through the layer: virtual-key codes, key preview, consumed keys,
// dialog keys against controls that claim them, the click order of windowless
// controls, speed buttons, the wheel and focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/testing.h"

using namespace vcl;
namespace vt = vcl::testing;

namespace {

using Log = std::vector<std::string>;

class Input : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(Application);
        form->SetBounds(50, 50, 400, 300);
    }
    void TearDown() override {
        Application->OnMessage = nullptr;
        vt::DestroyAllForms();
    }
    template <typename T>
    T* Add(int left, int top) {
        auto* c = new T(form);
        c->SetParent(form);
        c->SetLeft(left);
        c->SetTop(top);
        return c;
    }
    TForm* form = nullptr;
};

// A panel that claims some special keys, as the field controls do.
class KeyPanel : public TPanel {
public:
    KeyPanel(TComponent* o, Log& log) : TPanel(o), log_(log) {}
    int code = 0;
    int GetDlgCode() const override { return code; }
    void KeyDown(uint16_t& key, TShiftState shift) override {
        log_.push_back("down " + std::to_string(key) + (shift.Contains(ssShift) ? "+S" : ""));
        TPanel::KeyDown(key, shift);
    }
    void KeyPress(char& key) override {
        log_.push_back(std::string("press ") + std::to_string(static_cast<int>(static_cast<unsigned char>(key))));
        TPanel::KeyPress(key);
    }
    void KeyUp(uint16_t& key, TShiftState shift) override {
        log_.push_back("up " + std::to_string(key));
        TPanel::KeyUp(key, shift);
    }

private:
    Log& log_;
};

} // namespace

TEST_F(Input, KeysArriveAsWindowsVirtualKeys) {
    Log log;
    auto* p = new KeyPanel(form, log);
    p->SetParent(form);
    p->code = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
    form->Show();
    p->SetFocus();
    struct Case {
        uint16_t vk;
        TShiftState shift;
        std::string want;
    };
    const Case cases[] = {
        {VK_F2, {}, "down 113"},       {VK_ADD, {}, "down 107"},   {VK_APPS, {}, "down 93"},
        {VK_NEXT, {}, "down 34"},      {VK_DELETE, {}, "down 46"}, {VK_TAB, {ssShift}, "down 9+S"},
        {VK_RETURN, {ssShift}, "down 13+S"}, {'A', {}, "down 65"}, {VK_NUMPAD0 + 5, {}, "down 101"},
    };
    for (const Case& c : cases) {
        log.clear();
        vt::SendKey(c.vk, c.shift);
        ASSERT_FALSE(log.empty()) << c.want;
        EXPECT_EQ(log.front(), c.want);
        EXPECT_EQ(log.back(), "up " + std::to_string(c.vk));
    }
    // Characters follow their key-down: "a", Enter and Esc.
    log.clear();
    vt::SendKey('A');
    EXPECT_EQ(log, (Log{"down 65", "press 97", "up 65"}));
    log.clear();
    vt::SendKey(VK_RETURN);
    EXPECT_EQ(log, (Log{"down 13", "press 13", "up 13"}));
}

TEST_F(Input, KeyPreviewSeesKeysFirstAndZeroConsumes) {
    Log log;
    auto* p = new KeyPanel(form, log);
    p->SetParent(form);
    form->SetKeyPreview(true);
    form->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
        log.push_back("form down " + std::to_string(key));
        if (key == VK_F5) key = 0;
    };
    form->OnKeyPress = [&](TObject*, char& key) {
        log.push_back("form press");
        if (key == 'x') key = 0;
    };
    form->Show();
    p->SetFocus();
    vt::SendKey(VK_F4);
    EXPECT_EQ(log, (Log{"form down 115", "down 115", "up 115"}));
    log.clear();
    vt::SendKey(VK_F5); // consumed by the form: the control sees only the release
    EXPECT_EQ(log, (Log{"form down 116", "up 116"}));
    log.clear();
    vt::SendKey('X');
    EXPECT_EQ(log, (Log{"form down 88", "down 88", "form press", "up 88"}));
}

TEST_F(Input, DialogKeysMoveTheFocusUnlessTheControlClaimsThem) {
    Log log;
    auto* a = new KeyPanel(form, log);
    a->SetParent(form);
    a->SetTabStop(true);
    auto* b = Add<TEdit>(0, 60);
    form->Show();
    a->SetFocus();
    vt::SendKey(VK_TAB);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Screen->ActiveControl(), b);
    vt::SendKey(VK_TAB, {ssShift});
    EXPECT_EQ(Screen->ActiveControl(), a);
    vt::SendKey(VK_DOWN);
    EXPECT_EQ(Screen->ActiveControl(), b);
    // Claimed, the same keys are plain key events.
    a->SetFocus();
    log.clear();
    a->code = DLGC_WANTTAB | DLGC_WANTARROWS;
    vt::SendKey(VK_TAB);
    vt::SendKey(VK_DOWN);
    EXPECT_EQ(Screen->ActiveControl(), a);
    EXPECT_EQ(log.front(), "down 9");
}

// Tabbing into an edit with a value and typing replaces the value, as on the platform;
// without AutoSelect the typed text joins the old one.
TEST_F(Input, EditEnteredByTheKeyboardSelectsItsTextSoTypingReplacesIt) {
    auto* a = Add<TEdit>(0, 0);
    auto* b = Add<TEdit>(0, 40);
    auto* c = Add<TEdit>(0, 80);
    b->SetText("0,8");
    c->SetText("12");
    c->SetAutoSelect(false);
    form->Show();
    a->SetFocus();
    vt::SendKey(VK_TAB);
    ASSERT_EQ(Screen->ActiveControl(), b);
    EXPECT_EQ(b->SelLength(), 3);
    vt::TypeText("1,5");
    EXPECT_EQ(b->Text(), "1,5");
    vt::SendKey(VK_TAB);
    ASSERT_EQ(Screen->ActiveControl(), c);
    EXPECT_EQ(c->SelLength(), 0);
    c->SetSelStart(2);
    vt::TypeText("3");
    EXPECT_EQ(c->Text(), "123");
}

TEST_F(Input, EditKeysAndProgrammaticChanges) {
    auto* e = Add<TEdit>(10, 10);
    int changes = 0;
    e->OnChange = [&](TObject*) { ++changes; };
    e->SetText("abc");
    EXPECT_EQ(changes, 1);
    e->SetText("abc"); // the same text changes nothing
    EXPECT_EQ(changes, 1);
    form->Show();
    e->SetFocus();
    e->SetSelStart(3);
    vt::TypeText("d");
    EXPECT_EQ(e->Text(), "abcd");
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(e->Modified());
    // A KeyPress that sets the key to 0 swallows the character; one that changes it types the new one.
    e->OnKeyPress = [](TObject*, char& k) {
        if (k == 'x') k = 0;
        if (k == 'u') k = 'U';
    };
    vt::TypeText("xu");
    EXPECT_EQ(e->Text(), "abcdU");
    // Left at the start stays a key for the edit; a consumed key-down does not move the caret.
    e->OnKeyDown = [](TObject*, uint16_t& k, TShiftState) {
        if (k == VK_HOME) k = 0;
    };
    vt::SendKey(VK_HOME);
    EXPECT_EQ(e->SelStart(), 5);
    vt::SendKey(VK_LEFT);
    EXPECT_EQ(e->SelStart(), 4);
    // Code page 1252 text round-trips through the widget.
    e->SetText("Gr\xF6\xDF" "e \x80");
    EXPECT_EQ(e->Text(), "Gr\xF6\xDF" "e \x80");
}

TEST_F(Input, SpinEditStepsWithinItsLimitsAndReadsAnyTextAsANumber) {
    auto* spin = Add<TSpinEdit>(10, 10);
    spin->SetMinValue(1);
    spin->SetMaxValue(10);
    spin->SetMaxLength(2);
    int changes = 0;
    spin->OnChange = [&](TObject*) { ++changes; };
    spin->SetValue(1);
    EXPECT_EQ(spin->Value(), 1);
    spin->SetValue(15); // held at the limit
    EXPECT_EQ(spin->Text(), "10");
    const int afterCode = changes;
    EXPECT_EQ(afterCode, 2); // once per change
    form->Show();
    spin->SetFocus();
    vt::SendKey(VK_UP); // at the top already
    EXPECT_EQ(spin->Value(), 10);
    vt::SendKey(VK_DOWN);
    vt::SendKey(VK_DOWN);
    EXPECT_EQ(spin->Value(), 8);
    EXPECT_EQ(changes, afterCode + 2);
    spin->SetIncrement(3);
    vt::SendKey(VK_DOWN);
    vt::SendKey(VK_DOWN);
    vt::SendKey(VK_DOWN); // 8 - 9 stops at the bottom
    EXPECT_EQ(spin->Value(), 1);
    spin->SetText("");
    vt::TypeText("7");
    EXPECT_EQ(spin->Value(), 7);

    // A text that is no number reads as the lowest value; one out of range as the limit.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"", 1}, {"x", 1}, {" 7", 7}, {"0", 1}, {"99", 10}, {"-4", 1}};
    for (const auto& c : cases) {
        spin->SetText(c.text);
        EXPECT_EQ(spin->Value(), c.value) << c.text;
    }
    // Equal limits mean no limits; two digits are all that fit.
    spin->SetText("123");
    EXPECT_EQ(spin->Text(), "12");
    spin->SetMaxLength(0);
    spin->SetMinValue(0);
    spin->SetMaxValue(0);
    spin->SetValue(-250);
    EXPECT_EQ(spin->Value(), -250);
}

TEST_F(Input, MemoUsesCrLfAndTheLinesRule) {
    auto* m = Add<TMemo>(0, 0);
    int changes = 0;
    m->OnChange = [&](TObject*) { ++changes; };
    struct Case {
        std::string text;
        int count;
    };
    const Case cases[] = {{"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"a\r\n\r\n", 2}, {"\r\n", 1}};
    for (const Case& c : cases) {
        m->SetText(c.text);
        EXPECT_EQ(m->Text(), c.text);
        EXPECT_EQ(m->Lines().Count(), c.count) << c.text.size();
    }
    EXPECT_EQ(changes, 5); // the first text equals the empty one
    m->SetText("");
    m->Lines().Add("one");
    EXPECT_EQ(m->Text(), "one\r\n");
    m->SetText("one");
    m->Lines().Add("two");
    EXPECT_EQ(m->Text(), "one\r\ntwo");
    EXPECT_EQ(m->Lines().Strings(1), "two");
    // Positions count CR LF as two characters.
    m->SetSelStart(5);
    EXPECT_EQ(m->CaretPos(), Point(0, 1));
    EXPECT_EQ(m->SelStart(), 5);
    // Enter types a line break only with WantReturns.
    form->Show();
    m->SetFocus();
    m->SetText("ab");
    m->SetSelStart(2);
    vt::SendKey(VK_RETURN);
    EXPECT_EQ(m->Text(), "ab\r\n");
    m->SetWantReturns(false);
    vt::SendKey(VK_RETURN);
    EXPECT_EQ(m->Text(), "ab\r\n");
}

TEST_F(Input, CheckBoxClickFiresOnProgrammaticAndUserChanges) {
    auto* cb = Add<TCheckBox>(10, 10);
    Log log;
    cb->OnClick = [&](TObject*) { log.push_back(cb->Checked() ? "on" : "off"); };
    cb->SetChecked(true);
    cb->SetChecked(true);
    EXPECT_EQ(log, (Log{"on"}));
    form->Show();
    vt::Click(cb, 5, 5);
    EXPECT_EQ(log, (Log{"on", "off"}));
    EXPECT_FALSE(cb->Checked());
    cb->SetFocus();
    vt::SendKey(VK_SPACE);
    EXPECT_TRUE(cb->Checked());
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Input, GraphicControlsClickBeforeMouseUpAndPassDisabledClicksOn) {
    Log log;
    auto* l = Add<TLabel>(20, 20);
    l->SetCaption("Label");
    l->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    l->OnClick = [&](TObject*) { log.push_back("click"); };
    l->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
    l->OnDblClick = [&](TObject*) { log.push_back("dbl"); };
    form->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log.push_back("form " + std::to_string(x) + "," + std::to_string(y));
    };
    form->Show();
    vt::Click(l, 2, 3);
    EXPECT_EQ(log, (Log{"down 2,3", "click", "up"}));
    log.clear();
    vt::DoubleClick(l, 1, 1);
    EXPECT_EQ(log, (Log{"down 1,1", "click", "up", "dbl", "down 1,1", "up"}));
    log.clear();
    l->SetEnabled(false);
    vt::MouseDown(l, 2, 3);
    vt::MouseUp(l, 2, 3);
    EXPECT_EQ(log, (Log{"form 22,23"}));
}

TEST_F(Input, SpeedButtonClicksInItsMouseUpAndNeverTakesTheFocus) {
    Log log;
    auto* e = Add<TEdit>(0, 100);
    auto* sb = Add<TSpeedButton>(10, 10);
    sb->SetFlat(true);
    sb->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
    sb->OnClick = [&](TObject*) { log.push_back("click"); };
    form->Show();
    e->SetFocus();
    vt::MouseMove(sb, 5, 5);
    EXPECT_TRUE(sb->Hot());
    vt::MouseDown(sb, 5, 5);
    EXPECT_EQ(sb->State(), bsDown);
    vt::MouseUp(sb, 5, 5);
    EXPECT_EQ(log, (Log{"up", "click"}));
    EXPECT_EQ(Screen->ActiveControl(), e);
    // Released outside: no click.
    log.clear();
    vt::MouseDown(sb, 5, 5);
    vt::MouseMove(form, 300, 200); // dragged off with the button held
    EXPECT_EQ(sb->State(), bsUp);
    vt::MouseUp(form, 300, 200);
    EXPECT_EQ(log, (Log{"up"}));
    // The hot look goes when the mouse moves on to another control.
    vt::MouseMove(sb, 5, 5);
    EXPECT_TRUE(sb->Hot());
    vt::MouseMove(form, 300, 200);
    EXPECT_FALSE(sb->Hot());
}

TEST_F(Input, SpeedButtonGroupsAndAllowAllUp) {
    auto* a = Add<TSpeedButton>(0, 0);
    auto* b = Add<TSpeedButton>(30, 0);
    for (TSpeedButton* s : {a, b}) s->SetGroupIndex(3);
    form->Show();
    vt::Click(a);
    EXPECT_TRUE(a->Down());
    vt::Click(b);
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    vt::Click(b); // stays down without AllowAllUp
    EXPECT_TRUE(b->Down());
    b->SetAllowAllUp(true);
    vt::Click(b);
    EXPECT_FALSE(b->Down());
    EXPECT_TRUE(a->AllowAllUp()); // the group shares the setting
}

TEST_F(Input, SpeedButtonGlyphIsTransparentAndGreyedWhenDisabled) {
    auto* sb = Add<TSpeedButton>(10, 10);
    sb->SetBounds(10, 10, 24, 24);
    sb->SetFlat(true);
    TBitmap g;
    g.SetSize(8, 8);
    g.Canvas().Brush().SetColor(clFuchsia); // bottom-left pixel: the transparent colour
    g.Canvas().FillRect(Rect(0, 0, 8, 8));
    g.Canvas().Brush().SetColor(clBlack);
    g.Canvas().FillRect(Rect(2, 2, 6, 6));
    sb->SetGlyph(&g);
    form->Show();
    TBitmap shot;
    vt::GrabBitmap(form, shot);
    // The glyph is centred: it starts at 10 + (24 - 8) / 2 = 18.
    EXPECT_EQ(shot.Pixel(18 + 3, 18 + 3), clBlack);
    EXPECT_EQ(shot.Pixel(18, 18), ColorToRGB(clBtnFace));
    sb->SetEnabled(false);
    vt::GrabBitmap(form, shot);
    EXPECT_EQ(shot.Pixel(18 + 2, 18 + 2), ColorToRGB(clBtnShadow));
    EXPECT_EQ(shot.Pixel(18 + 6, 18 + 6), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(shot.Pixel(18, 18), ColorToRGB(clBtnFace));
}

TEST_F(Input, WheelGoesToTheFocusedControlThenItsParents) {
    Log log;
    auto* e = Add<TEdit>(10, 10);
    auto* other = Add<TPanel>(100, 100);
    e->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& handled) {
        log.push_back("edit down");
        handled = false;
    };
    form->OnMouseWheelDown = [&](TObject*, TShiftState s, TPoint, bool& handled) {
        log.push_back(s.Contains(ssShift) ? "form down+S" : "form down");
        handled = true;
    };
    form->OnMouseWheelUp = [&](TObject*, TShiftState, TPoint, bool& handled) {
        log.push_back("form up");
        handled = true;
    };
    form->Show();
    e->SetFocus();
    vt::Wheel(other, -120, {ssShift}); // over another control: still the focused one first
    vt::Wheel(other, 240);
    EXPECT_EQ(log, (Log{"edit down", "form down+S", "form up", "form up"}));
}

TEST_F(Input, FocusRulesEnterAndExit) {
    Log log;
    auto* a = Add<TEdit>(0, 0);
    auto* b = Add<TEdit>(0, 40);
    a->OnEnter = [&](TObject*) { log.push_back("enter a"); };
    a->OnExit = [&](TObject*) { log.push_back("exit a"); };
    b->OnEnter = [&](TObject*) { log.push_back("enter b"); };
    // A hidden form cannot take the focus; the control is remembered all the same.
    EXPECT_THROW(b->SetFocus(), EInvalidOperation);
    EXPECT_EQ(form->ActiveControl(), b);
    EXPECT_FALSE(b->Focused());
    form->Show();
    EXPECT_TRUE(b->Focused());
    a->SetFocus();
    EXPECT_EQ(log, (Log{"enter b", "enter a"}));
    b->SetFocus();
    EXPECT_EQ(log.back(), "enter b");
    EXPECT_EQ(log[log.size() - 2], "exit a");
    b->SetVisible(false);
    EXPECT_THROW(b->SetFocus(), EInvalidOperation);
    EXPECT_FALSE(b->CanFocus());
    vt::Click(a, 3, 3); // a click into an edit focuses it
    EXPECT_TRUE(a->Focused());
}

TEST_F(Input, BurstOfRepeatsCanBeDroppedByTheMessageHook) {
    // A hook that drops a key-down of the held key while its release is already queued.
    bool down = false;
    uint16_t last = 0;
    Application->OnMessage = [&](TMsg& m, bool& handled) {
        if (m.message < WM_KEYFIRST || m.message > WM_KEYLAST) return;
        if (down) {
            TMsg peek;
            if (m.message == WM_KEYDOWN && m.wParam == last &&
                PeekMessage(peek, nullptr, WM_KEYUP, WM_KEYUP, PM_NOREMOVE)) {
                handled = true;
                return;
            }
            if (m.message != WM_CHAR && !(m.message == WM_KEYDOWN && m.wParam == last)) down = false;
        } else if (m.message == WM_KEYDOWN) {
            last = static_cast<uint16_t>(m.wParam);
            down = true;
        }
    };
    Log log;
    auto* p = new KeyPanel(form, log);
    p->SetParent(form);
    p->code = DLGC_WANTARROWS;
    form->Show();
    p->SetFocus();
    vt::SendKeyBurst({{VK_DOWN}, {VK_DOWN}, {VK_DOWN}, {VK_DOWN}, {VK_DOWN, {}, true}});
    EXPECT_EQ(log, (Log{"down 40", "up 40"}));
    log.clear();
    vt::SendKey(VK_DOWN);
    EXPECT_EQ(log, (Log{"down 40", "up 40"}));
}

TEST_F(Input, MouseEnterAndLeaveFollowTheControlUnderTheMouse) {
    Log log;
    auto* l = Add<TLabel>(10, 10);
    l->SetCaption("Hot");
    auto* p = Add<TPanel>(100, 10);
    l->OnMouseEnter = [&](TObject*) { log.push_back("enter label"); };
    l->OnMouseLeave = [&](TObject*) { log.push_back("leave label"); };
    p->OnMouseEnter = [&](TObject*) { log.push_back("enter panel"); };
    form->Show();
    vt::MouseMove(l, 1, 1);
    EXPECT_TRUE(l->MouseInControl());
    vt::MouseMove(p, 1, 1);
    vt::MouseLeaveAll();
    EXPECT_EQ(log, (Log{"enter label", "leave label", "enter panel"}));
    // The control under a screen point, disabled ones included when asked.
    l->SetEnabled(false);
    EXPECT_EQ(FindDragTarget(l->ClientToScreen({2, 2}), true), l);
    EXPECT_EQ(FindDragTarget(l->ClientToScreen({2, 2}), false), form);
    EXPECT_EQ(FindDragTarget(p->ClientToScreen({2, 2}), false), p);
}
