// What acts on the whole application: the key filter that drops queued key repeats, the
// hot-tracking speed button with its idle check, and the hint window with its prefixes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/testing.h"
#include "tests/ui/framework/framework_fixture.h"
#include "ui/framework/hint_window.h"
#include "ui/framework/key_filter.h"
#include "ui/framework/speed_button.h"

using namespace ofenix;
using namespace vcl;
namespace vt = vcl::testing;

namespace {

using Log = std::vector<std::string>;

vt::KeyStroke Runter(uint16_t vk) {
    return {vk, {}, false};
}
vt::KeyStroke Hoch(uint16_t vk) {
    return {vk, {}, true};
}

// A control that takes the arrow keys and logs every key going down and up.
class KeyPanel : public TPanel {
  public:
    KeyPanel(TComponent* owner, Log& log) : TPanel(owner), log_(log) {}
    int GetDlgCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    void KeyDown(uint16_t& key, TShiftState) override { log_.push_back("down " + std::to_string(key)); }
    void KeyUp(uint16_t& key, TShiftState) override { log_.push_back("up " + std::to_string(key)); }

  private:
    Log& log_;
};

class AppHooks : public ofenix::testing::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        form = new TForm(Application);
        form->SetBounds(0, 0, 300, 200);
        panel = new KeyPanel(form, log);
        panel->SetParent(form);
        panel->SetBounds(10, 10, 100, 30);
    }
    void TearDown() override {
        Application->OnMessage = nullptr;
        Application->OnIdle = nullptr;
        Application->SetHintWindowClass({});
        FrameworkTest::TearDown();
    }
    Log log;
    TForm* form = nullptr;
    KeyPanel* panel = nullptr;
};

} // namespace

TEST_F(AppHooks, KeyFilterDropsRepeatsQueuedBeforeTheRelease) {
    TzqKeyFilter filter;
    form->Show();
    panel->SetFocus();
    // Held down while every step is slow: the repeats still queued at the release go.
    vt::SendKeyBurst({Runter(VK_DOWN), Runter(VK_DOWN), Runter(VK_DOWN), Runter(VK_DOWN), Hoch(VK_DOWN)});
    EXPECT_EQ(log, (Log{"down 40", "up 40"}));
    EXPECT_FALSE(filter.TasteUnten); // the release ended the held key
    log.clear();
    vt::SendKey(VK_DOWN);
    EXPECT_EQ(log, (Log{"down 40", "up 40"}));
    log.clear();
    // Repeats that arrive while the key is still held are all delivered.
    vt::SendKeyBurst({Runter(VK_UP), Runter(VK_UP), Runter(VK_UP)});
    EXPECT_EQ(log, (Log{"down 38", "down 38", "down 38"}));
}

TEST_F(AppHooks, KeyFilterRecordsOnlyTheKeyAfterAnotherKey) {
    TzqKeyFilter filter;
    form->Show();
    panel->SetFocus();
    // The first Down after Up is passed on and not recorded; the next one is, so only the
    // repeat behind it, with the release waiting, goes.
    vt::SendKeyBurst({Runter(VK_UP), Runter(VK_DOWN), Runter(VK_DOWN), Runter(VK_DOWN), Hoch(VK_DOWN)});
    EXPECT_EQ(log, (Log{"down 38", "down 40", "down 40", "up 40"}));
    EXPECT_EQ(filter.LetzteTaste, VK_DOWN);
}

TEST_F(AppHooks, KeyFilterChainsTheHookItReplaced) {
    std::vector<unsigned> gesehen;
    Application->OnMessage = [&](TMsg& m, bool& handled) {
        gesehen.push_back(m.message);
        // The older hook may still take a message itself.
        if (m.message == WM_KEYDOWN && m.wParam == VK_LEFT) handled = true;
    };
    {
        TzqKeyFilter filter;
        form->Show();
        panel->SetFocus();
        vt::SendKeyBurst({Runter(VK_DOWN), Runter(VK_DOWN), Hoch(VK_DOWN)});
        // The dropped repeat never reaches the older hook.
        EXPECT_EQ(gesehen, (std::vector<unsigned>{WM_KEYDOWN, WM_KEYUP}));
        log.clear();
        vt::SendKey(VK_LEFT);
        EXPECT_EQ(log, (Log{"up 37"}));
    }
    // Gone with the filter: the older hook is the application's again.
    gesehen.clear();
    vt::SendKey(VK_DOWN);
    EXPECT_EQ(gesehen.size(), 2u);
}

TEST_F(AppHooks, HotButtonFollowsTheMouseAndTheIdleCheck) {
    auto knopf = [this](int left) {
        auto* b = new TzqSpeedButton(form);
        b->SetParent(form);
        b->SetFlat(true);
        b->SetBounds(left, 50, 25, 25);
        return b;
    };
    TzqSpeedButton* a = knopf(10);
    TzqSpeedButton* b = knopf(60);
    form->Show();
    P_SpeedButtonLeerlaufSetzen();
    vt::MouseMove(a, 5, 5);
    EXPECT_EQ(HeisserKnopf, a);
    EXPECT_TRUE(a->Hot());
    // The window system may report the next button without the first one's leave.
    b->Perform(CM_MOUSEENTER);
    EXPECT_EQ(HeisserKnopf, b);
    EXPECT_FALSE(a->Hot());
    EXPECT_TRUE(b->Hot());
    // The mouse left quickly without a leave message: the idle check clears the look.
    Mouse->SetCursorPos(form->ClientToScreen({250, 150}));
    EXPECT_TRUE(b->Hot());
    EXPECT_TRUE(Application->Idle());
    EXPECT_EQ(HeisserKnopf, nullptr);
    EXPECT_FALSE(b->Hot());
    // Still over the button: the idle check leaves it hot.
    b->Perform(CM_MOUSEENTER);
    Mouse->SetCursorPos(b->ClientToScreen({5, 5}));
    Application->Idle();
    EXPECT_EQ(HeisserKnopf, b);
    delete b;
    EXPECT_EQ(HeisserKnopf, nullptr);
}

TEST_F(AppHooks, HintPrefixesCountByTheirFirstTwoCharactersInAnyCase) {
    struct Fall {
        const char* hint;
        bool grafik, block, text;
    };
    const Fall faelle[] = {
        {"#G0Schornstein", true, false, false},
        {"#g9x", true, false, false},
        {"#B0Feld", false, true, false},
        {"#b", false, true, false},
        {"#T0Text", false, false, true},
        {"G#0", false, false, false},
        {"", false, false, false},
        {" #B0", false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.hint);
        EXPECT_EQ(f_HintGrafik(f.hint), f.grafik);
        EXPECT_EQ(f_HintBlock(f.hint), f.block);
        EXPECT_EQ(f_HintText(f.hint), f.text);
    }
}

TEST_F(AppHooks, HintWindowShowsNoBarePrefixAndLiftsGraphicHints) {
    P_HintFensterKlasseSetzen();
    auto* fenster = dynamic_cast<TzqHintWindowClass*>(Application->HintWindowClass()(Application));
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->Font().Name(), "Arial");
    fenster->ActivateHint(Rect(100, 100, 200, 120), "#B0");
    EXPECT_FALSE(fenster->Visible());
    fenster->ActivateHint(Rect(100, 100, 200, 120), "#B0Feld");
    EXPECT_TRUE(fenster->Visible());
    EXPECT_EQ(fenster->BoundsRect(), Rect(100, 100, 200, 120));
    // Grown by 32 x 16, centred on the old left edge, its bottom 60 pixels above the old top.
    fenster->ActivateHint(Rect(100, 100, 200, 120), "#G0Kamin|Zeile");
    EXPECT_EQ(fenster->BoundsRect(), Rect(34, 4, 166, 40));
    delete fenster;
}

TEST_F(AppHooks, AHintWindowIsSizedForTheTextItPaints) {
    // The hint of a warning picture on the chimney page: a first line and the warning.
    TzqHintWindowClass fenster(Application);
    const std::string hint = "Abbildung\r\nAchtung Ringspalt";
    const TRect r = fenster.CalcHintRect(1280, hint);
    // Paint draws the window's font in HintSchriftGrad: both lines must fit whole.
    TBitmap mass;
    mass.Canvas().Font().Assign(fenster.Font());
    mass.Canvas().Font().SetSize(HintSchriftGrad);
    EXPECT_GE(r.Width(), mass.Canvas().TextWidth("Achtung Ringspalt") + 2);
    EXPECT_GE(r.Height(), 2 * mass.Canvas().TextHeight("Hg"));
    // Measuring leaves the window's own font as it was.
    EXPECT_EQ(fenster.Font().Size(), Screen->HintFont().Size());
}

TEST_F(AppHooks, GraphicHintIsDrawnAsAHeadingWithALineUnderIt) {
    TzqHintWindowClass fenster(Application);
    const std::string hint = "#G0Kamin";
    TRect r = fenster.CalcHintRect(400, hint);
    fenster.ActivateHint(Bounds(300, 300, r.Width() + 40, r.Height() + 30), hint);
    TBitmap bild;
    vt::GrabBitmap(&fenster, bild);
    // The line lies at 3 + 1.5 times the height of "H" in the hint font.
    TBitmap mass;
    mass.Canvas().Font().Assign(fenster.Font());
    mass.Canvas().Font().SetSize(HintSchriftGrad);
    const int y = 3 + 3 * mass.Canvas().TextHeight("H") / 2;
    EXPECT_EQ(bild.Pixel(bild.Width() - 5, y), RGB(158, 186, 143));
    EXPECT_NE(bild.Pixel(bild.Width() - 5, y + 2), RGB(158, 186, 143));
    // A block hint has no line.
    fenster.ActivateHint(Bounds(300, 300, r.Width() + 40, r.Height() + 30), "#B0Kamin");
    vt::GrabBitmap(&fenster, bild);
    EXPECT_NE(bild.Pixel(bild.Width() - 5, y), RGB(158, 186, 143));
}
