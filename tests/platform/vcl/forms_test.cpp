// Forms: activation inside Show, closing, resize while hidden, modal loops with timers,
// posted messages, scrolling and hints.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/testing.h"

using namespace vcl;
namespace vt = vcl::testing;

namespace {

class Forms : public ::testing::Test {
protected:
    void TearDown() override { vt::DestroyAllForms(); }
};

constexpr unsigned WM_PRIVATE = WM_APP + 0x111;

// Records the virtuals in the order they run.
class LogForm : public TForm {
public:
    LogForm(TComponent* owner, std::vector<std::string>& log, std::string name) : TForm(owner), log_(log), n_(std::move(name)) {}
    void Activate() override { log_.push_back(n_ + ".Activate"); TForm::Activate(); }
    void Deactivate() override { log_.push_back(n_ + ".Deactivate"); TForm::Deactivate(); }
    void DoShow() override { log_.push_back(n_ + ".Show"); TForm::DoShow(); }
    void Resize() override { log_.push_back(n_ + ".Resize"); TForm::Resize(); }
    void DoClose(TCloseAction& a) override { log_.push_back(n_ + ".DoClose"); TForm::DoClose(a); }
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_PRIVATE) log_.push_back(n_ + ".Private" + std::to_string(m.WParam));
        TForm::WndProc(m);
    }

private:
    std::vector<std::string>& log_;
    std::string n_;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(Forms, ShowActivatesSynchronouslyAfterOnShow) {
    Log log;
    auto* a = new LogForm(Application, log, "A");
    auto* b = new LogForm(Application, log, "B");
    a->Show();
    log.push_back("after A.Show");
    b->Show();
    const Log want = {"A.Show", "A.Activate", "after A.Show", "B.Show", "A.Deactivate", "B.Activate"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(Screen->ActiveForm(), b);
    EXPECT_TRUE(b->Active());
    // Showing a visible form again brings it back to the top and activates it.
    log.clear();
    a->Show();
    EXPECT_EQ(log, (Log{"B.Deactivate", "A.Activate"}));
    // Hiding the active form hands activation to the one used before.
    log.clear();
    a->Hide();
    EXPECT_EQ(log, (Log{"A.Deactivate", "B.Activate"}));
}

TEST_F(Forms, ShowNoActivateLeavesTheActiveFormAndItsFocus) {
    Log log;
    auto* a = new LogForm(Application, log, "A");
    auto* edit = new TEdit(a);
    edit->SetParent(a);
    a->Show();
    edit->SetFocus();
    auto* b = new LogForm(Application, log, "B");
    log.clear();
    b->ShowNoActivate();
    EXPECT_TRUE(b->Visible());
    EXPECT_EQ(log, (Log{"B.Show"}));
    EXPECT_EQ(Screen->ActiveForm(), a);
    EXPECT_EQ(a->ActiveControl(), edit);
    // Hiding it leaves the activation alone too; a plain Show activates it as usual.
    b->Hide();
    EXPECT_EQ(Screen->ActiveForm(), a);
    b->Show();
    EXPECT_EQ(Screen->ActiveForm(), b);
}

TEST_F(Forms, ResizeRunsAtOnceAlsoWhileHidden) {
    Log log;
    auto* f = new LogForm(Application, log, "F");
    log.clear();
    f->SetClientWidth(400);
    f->SetClientHeight(300);
    EXPECT_EQ(log, (Log{"F.Resize", "F.Resize"}));
    EXPECT_EQ(f->ClientWidth(), 400);
    EXPECT_EQ(f->Width() - f->ClientWidth(), f->FrameWidth());
    log.clear();
    f->SetBounds(-30, 10, f->Width(), f->Height()); // a move only
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(f->Left(), -30);
}

TEST_F(Forms, ConstraintsKeepTheSmallestSizeWhoeverSizes) {
    auto* f = new TForm(Application);
    f->SetBounds(0, 0, 300, 300);
    f->SetConstraints(240, 242);
    f->SetBounds(5, 6, 100, 50);
    EXPECT_EQ(f->Width(), 240);
    EXPECT_EQ(f->Height(), 242);
    EXPECT_EQ(f->Left(), 5);
    f->SetWidth(500);
    EXPECT_EQ(f->Width(), 500);
    // A window already below the new minimum grows to it.
    f->SetConstraints(600, 0);
    EXPECT_EQ(f->Width(), 600);
    EXPECT_EQ(f->Height(), 242);
}

TEST_F(Forms, CloseAsksCloseQueryThenDoCloseAndHidesWithoutFreeing) {
    Log log;
    auto* f = new LogForm(Application, log, "F");
    auto* main = new TForm(Application); // keep f from being the main form
    (void)main;
    bool allow = false;
    f->OnCloseQuery = [&](TObject*, bool& can) { can = allow; };
    f->Show();
    log.clear();
    f->Close();
    EXPECT_TRUE(f->Visible());
    EXPECT_TRUE(log.empty());
    allow = true;
    f->Close();
    EXPECT_EQ(log.front(), "F.DoClose");
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(Screen->FormCount(), 2); // still there
    // caNone keeps it open.
    f->Show();
    f->OnClose = [](TObject*, TCloseAction& a) { a = caNone; };
    f->Close();
    EXPECT_TRUE(f->Visible());
}

TEST_F(Forms, AWindowDestroyedByTheWindowSystemClosesItsFormWhichShowsAgainInANewWindow) {
    Log log;
    auto* f = new LogForm(Application, log, "F");
    auto* main = new TForm(Application);
    (void)main;
    f->Show();
    log.clear();
    vt::DestroyNativeWindow(f);
    vt::Pump(20);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "F.DoClose") << "closed as by its close box";
    EXPECT_FALSE(f->Visible());
    // Shown again it has a window on the screen, not the one that is gone.
    f->Show();
    EXPECT_TRUE(f->Visible());
    EXPECT_TRUE(f->WaitUntilOnScreen(2000));
    // A form that refuses to close has lost its window all the same: it is hidden, so the
    // next Show brings it back.
    f->OnCloseQuery = [](TObject*, bool& can) { can = false; };
    vt::DestroyNativeWindow(f);
    vt::Pump(20);
    EXPECT_FALSE(f->Visible());
    f->Show();
    EXPECT_TRUE(f->WaitUntilOnScreen(2000));
}

TEST_F(Forms, AFormMinimisedByTheUserStaysVisibleAndShowBringsItBackInItsState) {
    auto* main = new TForm(Application);
    (void)main;
    auto* f = new TForm(Application);
    for (const TWindowState zustand : {wsNormal, wsMaximized}) {
        SCOPED_TRACE(zustand == wsNormal ? "normal" : "maximised");
        f->Show();
        f->SetWindowState(zustand);
        vt::Pump(20);
        ASSERT_FALSE(f->Minimized());
        vt::MinimizeNativeWindow(f);
        ASSERT_TRUE(f->Minimized());
        EXPECT_TRUE(f->Visible()) << "the form is not told";
        f->Show();
        vt::Pump(20);
        EXPECT_FALSE(f->Minimized());
        EXPECT_EQ(f->WindowState(), zustand);
        EXPECT_TRUE(f->Active());
        f->Close();
        EXPECT_FALSE(f->Minimized()) << "a hidden form is not minimised";
    }
}

TEST_F(Forms, ApplicationKeepsFormsInCreationOrder) {
    Log log;
    auto* a = new LogForm(Application, log, "A");
    auto* b = new LogForm(Application, log, "B");
    ASSERT_GE(Application->ComponentCount(), 2);
    EXPECT_EQ(Application->Components(Application->ComponentCount() - 2), a);
    EXPECT_EQ(Application->Components(Application->ComponentCount() - 1), b);
    EXPECT_EQ(Screen->Forms(0), a);
    delete a;
    EXPECT_EQ(Screen->FormCount(), 1);
    EXPECT_EQ(Screen->Forms(0), b);
}

TEST_F(Forms, PostedMessageArrivesAfterTheCurrentEvent) {
    Log log;
    auto* f = new LogForm(Application, log, "F");
    auto* b = new TButton(f);
    b->SetParent(f);
    b->OnClick = [&](TObject*) {
        PostMessage(f, WM_PRIVATE, 1);
        log.push_back("click done");
    };
    f->Show();
    log.clear();
    Application->OnMessage = [&](TMsg& m, bool&) {
        if (m.message == WM_PRIVATE) log.push_back("OnMessage");
    };
    vt::Click(b);
    Application->ProcessMessages();
    Application->OnMessage = nullptr;
    EXPECT_EQ(log, (Log{"click done", "OnMessage", "F.Private1"}));
}

TEST_F(Forms, QueuedMessagesCanBePeekedAndDieWithTheirTarget) {
    Log log;
    auto* f = new LogForm(Application, log, "F");
    auto* g = new LogForm(Application, log, "G");
    PostMessage(g, WM_PRIVATE, 7);
    PostMessage(f, WM_PRIVATE, 8);
    TMsg m;
    ASSERT_TRUE(PeekMessage(m, f, WM_PRIVATE, WM_PRIVATE, PM_NOREMOVE));
    EXPECT_EQ(m.wParam, 8);
    EXPECT_FALSE(PeekMessage(m, f, WM_KEYUP, WM_KEYUP, PM_NOREMOVE));
    delete g;
    Application->ProcessMessages();
    EXPECT_EQ(log, (Log{"F.Private8"}));
}

TEST_F(Forms, ProcessMessagesIsReentrant) {
    // A long operation pumps messages; a click on its abort button arrives inside it.
    auto* f = new TForm(Application);
    auto* abortButton = new TButton(f);
    abortButton->SetParent(f);
    auto* run = new TButton(f);
    run->SetParent(f);
    run->SetTop(40);
    bool aborted = false;
    int steps = 0;
    abortButton->OnClick = [&](TObject*) { aborted = true; };
    run->OnClick = [&](TObject*) {
        PostMessage(abortButton, WM_PRIVATE);
        while (!aborted && steps < 100) {
            ++steps;
            if (steps == 3) vt::Click(abortButton);
            Application->ProcessMessages();
        }
    };
    f->Show();
    vt::Click(run);
    EXPECT_TRUE(aborted);
    EXPECT_EQ(steps, 3);
}

TEST_F(Forms, ModalLoopKeepsTimersRunningAndReturnsTheButtonsResult) {
    auto* main = new TForm(Application);
    main->Show();
    auto* dlg = new TForm(Application);
    auto* ok = new TButton(dlg);
    ok->SetParent(dlg);
    ok->SetModalResult(mrOk);
    auto* timer = new TTimer(dlg);
    timer->SetInterval(10);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        if (++ticks == 3) vt::Click(ok);
    };
    bool activeInside = false;
    vt::SetModalResponder([&](TForm& f) { activeInside = f.Active() && f.Modal(); });
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    EXPECT_TRUE(activeInside);
    EXPECT_GE(ticks, 3);
    EXPECT_FALSE(dlg->Visible());
    EXPECT_EQ(Screen->ActiveForm(), main);
    EXPECT_THROW({ dlg->Show(); dlg->ShowModal(); }, EInvalidOperation);
}

TEST_F(Forms, AModalWindowStaysInFrontOfTheWindowItWasOpenedFrom) {
    auto* main = new TForm(Application);
    main->Show();
    auto* daten = new TForm(Application);
    auto* konditionen = new TForm(Application);
    bool datenVorn = false, konditionenVorn = false, konditionenVorMain = true;
    vt::SetModalResponder([&](TForm& f) {
        if (&f == daten) {
            datenVorn = vt::KeptInFrontOf(daten, main);
            konditionen->ShowModal();
            f.Close();
        } else {
            konditionenVorn = vt::KeptInFrontOf(konditionen, daten);
            konditionenVorMain = vt::KeptInFrontOf(konditionen, main);
            f.Close();
        }
    });
    daten->ShowModal();
    EXPECT_TRUE(datenVorn);
    EXPECT_TRUE(konditionenVorn); // in front of the dialog it came from, not only the main window
    EXPECT_FALSE(konditionenVorMain);
    // Closed, a window is no one's any more: shown on its own it is free.
    EXPECT_FALSE(vt::KeptInFrontOf(daten, main));
    EXPECT_EQ(Screen->ActiveForm(), main);
}

TEST_F(Forms, AModalWindowOpensAboveAWindowThatStaysOnTop) {
    auto* editor = new TForm(Application);
    editor->SetFormStyle(fsStayOnTop);
    editor->Show();
    auto* dlg = new TForm(Application);
    bool drinnen = false;
    vt::SetModalResponder([&](TForm& f) {
        drinnen = vt::KeptOnTop(&f);
        f.Close();
    });
    dlg->ShowModal();
    EXPECT_TRUE(drinnen);
    EXPECT_FALSE(vt::KeptOnTop(dlg)); // only while it is modal
    EXPECT_TRUE(vt::DialogKeptOnTop());

    // Without such a window shown both open as they are.
    editor->Hide();
    dlg->ShowModal();
    EXPECT_FALSE(drinnen);
    EXPECT_FALSE(vt::DialogKeptOnTop());
}

TEST_F(Forms, EscClicksTheCancelButtonAndCloseAnswersCancel) {
    auto* dlg = new TForm(Application);
    auto* yes = new TButton(dlg);
    yes->SetParent(dlg);
    yes->SetModalResult(mrYes);
    yes->SetDefault(true);
    auto* no = new TButton(dlg);
    no->SetParent(dlg);
    no->SetLeft(100);
    no->SetModalResult(mrNo);
    no->SetCancel(true);
    int noClicks = 0;
    no->OnClick = [&](TObject*) { ++noClicks; };
    vt::SetModalResponder([](TForm&) { vt::SendKey(VK_ESCAPE); });
    EXPECT_EQ(dlg->ShowModal(), mrNo);
    EXPECT_EQ(noClicks, 1);
    // Enter goes to the default button when no other button has the focus.
    vt::SetModalResponder([&](TForm& f) {
        f.SetActiveControl(nullptr);
        vt::SendKey(VK_RETURN);
    });
    EXPECT_EQ(dlg->ShowModal(), mrYes);
    // Closing the window (its close box) answers cancel.
    vt::SetModalResponder([](TForm& f) { f.Close(); });
    EXPECT_EQ(dlg->ShowModal(), mrCancel);
}

TEST_F(Forms, VerticalScrollingMovesTheControls) {
    auto* f = new TForm(Application);
    f->SetAutoScroll(false);
    f->SetClientHeight(200);
    auto* p = new TPanel(f);
    p->SetParent(f);
    p->SetTop(150);
    f->VertScrollBar().SetRange(500);
    EXPECT_TRUE(f->VertScrollBar().IsScrollBarVisible());
    EXPECT_EQ(f->ClientWidth(), f->Width() - f->FrameWidth() - 16);
    f->VertScrollBar().SetPosition(100);
    EXPECT_EQ(p->Top(), 50);
    f->VertScrollBar().SetPosition(10000); // clamped to range - client height
    EXPECT_EQ(f->VertScrollBar().Position(), 300);
    EXPECT_EQ(p->Top(), -150);
    f->VertScrollBar().SetPosition(0);
    EXPECT_EQ(p->Top(), 150);
    f->VertScrollBar().SetVisible(false);
    EXPECT_FALSE(f->VertScrollBar().IsScrollBarVisible());
    EXPECT_EQ(f->ClientWidth(), f->Width() - f->FrameWidth());
}

TEST_F(Forms, ContentThatFitsTheWholeClientAreaNeedsNoScrollBar) {
    auto* f = new TForm(Application);
    f->SetClientWidth(300);
    f->SetClientHeight(200);
    auto* p = new TPanel(f);
    p->SetParent(f);
    // Exactly the client area: no bar, although beside either bar it would not fit.
    p->SetBounds(0, 0, 300, 200);
    EXPECT_FALSE(f->VertScrollBar().IsScrollBarVisible());
    EXPECT_FALSE(f->HorzScrollBar().IsScrollBarVisible());
    EXPECT_EQ(f->ClientWidth(), 300);
    // Taller only: the vertical bar, and the horizontal one as the width no longer fits
    // beside it.
    p->SetBounds(0, 0, 300, 201);
    EXPECT_TRUE(f->VertScrollBar().IsScrollBarVisible());
    EXPECT_TRUE(f->HorzScrollBar().IsScrollBarVisible());
    // Taller and narrow enough to fit beside the vertical bar: that bar alone.
    p->SetBounds(0, 0, 284, 400);
    EXPECT_TRUE(f->VertScrollBar().IsScrollBarVisible());
    EXPECT_FALSE(f->HorzScrollBar().IsScrollBarVisible());
    EXPECT_EQ(f->ClientWidth(), 284);
    // Wider only.
    p->SetBounds(0, 0, 500, 100);
    EXPECT_FALSE(f->VertScrollBar().IsScrollBarVisible());
    EXPECT_TRUE(f->HorzScrollBar().IsScrollBarVisible());
}

// On a desktop of 1024 x 768 below a panel of 30 pixels, a form is kept inside the work
// area when it shows: one larger than the area shrinks to it and scrolls to its lowest
// button, one placed beyond an edge (as a position kept from a larger or second screen)
// moves back, one that fits stays where it was placed.
TEST_F(Forms, AFormShowsInsideTheWorkAreaOfTheScreen) {
    vt::SetWorkArea(Rect(0, 30, 1024, 768));
    struct Fall {
        const char* was;
        TPosition position;
        TRect bounds;   // left, top, right, bottom as placed
        TRect erwartet; // on the screen
    } faelle[] = {
        {"taller than the area, centred", poScreenCenter, Rect(0, 0, 940, 790), Rect(42, 30, 982, 768)},
        {"wider and taller, designed", poDesigned, Rect(100, 100, 1200, 900), Rect(0, 30, 1024, 768)},
        {"beyond the right and lower edge", poDesigned, Rect(1500, 900, 1900, 1200), Rect(624, 468, 1024, 768)},
        {"beyond the left edge and under the panel", poDesigned, Rect(-300, 10, 100, 210), Rect(0, 30, 400, 230)},
        {"fitting", poDesigned, Rect(200, 100, 600, 400), Rect(200, 100, 600, 400)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        auto* f = new TForm(Application);
        f->SetPosition(fall.position);
        f->SetBounds(fall.bounds.Left, fall.bounds.Top, fall.bounds.Width(), fall.bounds.Height());
        auto* ok = new TButton(f);
        ok->SetParent(f);
        ok->SetBounds(10, fall.bounds.Height() - 60, 75, 25);
        f->Show();
        auto text = [](const TRect& r) {
            return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," + std::to_string(r.Bottom);
        };
        EXPECT_EQ(text(Rect(f->Left(), f->Top(), f->Left() + f->Width(), f->Top() + f->Height())), text(fall.erwartet));
        // The button stays reachable: in the client area, or there once scrolled.
        const bool passt = ok->Top() + ok->Height() <= f->ClientHeight();
        EXPECT_EQ(f->VertScrollBar().IsScrollBarVisible(), !passt);
        f->VertScrollBar().SetPosition(f->VertScrollBar().Range());
        EXPECT_LE(ok->Top() + ok->Height(), f->ClientHeight());
        EXPECT_GE(ok->Top(), 0);
        delete f;
    }
}

TEST_F(Forms, ARangeSetByTheProgramReplacesTheAutomaticOne) {
    auto* f = new TForm(Application);
    f->SetClientWidth(300);
    f->SetClientHeight(200);
    auto* p = new TPanel(f);
    p->SetParent(f);
    p->SetBounds(0, 400, 100, 100);
    ASSERT_TRUE(f->AutoScroll());
    EXPECT_EQ(f->VertScrollBar().Range(), 500);
    EXPECT_TRUE(f->VertScrollBar().IsScrollBarVisible());
    // The program's range holds although a control reaches further, and moving it changes
    // nothing.
    f->VertScrollBar().SetRange(150);
    EXPECT_FALSE(f->AutoScroll());
    EXPECT_FALSE(f->VertScrollBar().IsScrollBarVisible());
    p->SetTop(600);
    EXPECT_EQ(f->VertScrollBar().Range(), 150);
    // Back to automatic: the controls decide again; switched off, no range is left.
    f->SetAutoScroll(true);
    EXPECT_EQ(f->VertScrollBar().Range(), 700);
    f->SetAutoScroll(false);
    EXPECT_EQ(f->VertScrollBar().Range(), 0);
    EXPECT_EQ(f->HorzScrollBar().Range(), 0);
}

namespace {
struct HintLog {
    std::vector<std::string> hints;
    int created = 0;
};
HintLog g_hints;

class PrefixHint : public THintWindow {
public:
    explicit PrefixHint(TComponent* o) : THintWindow(o) { ++g_hints.created; }
    void ActivateHint(TRect r, const std::string& hint) override {
        g_hints.hints.push_back(hint);
        if (hint.size() <= 3) return;
        THintWindow::ActivateHint(r, hint);
    }
};
} // namespace

TEST_F(Forms, HintWindowClassCanBeSwappedAndGetsTheShortHint) {
    Application->SetShowHint(false);
    Application->SetHintWindowClass(HintWindowClassOf<PrefixHint>());
    Application->SetShowHint(true);
    auto* f = new TForm(Application);
    f->SetBounds(100, 100, 300, 200);
    auto* l = new TLabel(f);
    l->SetParent(f);
    l->SetCaption("Name");
    l->SetBounds(10, 10, 80, 20);
    l->SetHint("#B0Short|long part");
    l->SetShowHint(true);
    auto* quiet = new TPanel(f);
    quiet->SetParent(f);
    quiet->SetBounds(10, 50, 80, 40);
    quiet->SetHint("no show");
    f->Show();
    Application->ActivateHint(l->ClientToScreen({5, 5}));
    ASSERT_EQ(g_hints.hints.size(), 1u);
    EXPECT_EQ(g_hints.hints[0], "#B0Short");
    EXPECT_EQ(g_hints.created, 1);
    ASSERT_NE(dynamic_cast<PrefixHint*>(Application->HintWindow()), nullptr);
    EXPECT_TRUE(Application->HintWindow()->Visible());
    Application->ActivateHint(quiet->ClientToScreen({5, 5})); // ShowHint off there
    EXPECT_EQ(g_hints.hints.size(), 1u);
    Application->SetShowHint(false);
    Application->SetHintWindowClass(nullptr);
    Application->SetShowHint(true);
}

TEST_F(Forms, AHintGoesWhenTheMouseLeavesItsControlOrRests) {
    auto* f = new TForm(Application);
    f->SetBounds(100, 100, 300, 200);
    auto* l = new TLabel(f);
    l->SetParent(f);
    l->SetCaption("Name");
    l->SetBounds(10, 10, 80, 20);
    l->SetHint("Name of the section");
    l->SetShowHint(true);
    auto* p = new TPanel(f);
    p->SetParent(f);
    p->SetBounds(10, 50, 80, 40);
    f->Show();
    vcl::testing::MouseMove(f, 20, 15);
    Application->ActivateHint(l->ClientToScreen({5, 5}));
    ASSERT_NE(Application->HintWindow(), nullptr);
    EXPECT_TRUE(Application->HintWindow()->Visible());
    vcl::testing::MouseMove(f, 30, 18); // still on the label
    EXPECT_TRUE(Application->HintWindow()->Visible());
    vcl::testing::MouseMove(p, 5, 5);
    EXPECT_FALSE(Application->HintWindow()->Visible());

    const int pause = Application->HintHidePause();
    Application->SetHintHidePause(1);
    vcl::testing::MouseMove(f, 20, 15);
    Application->ActivateHint(l->ClientToScreen({5, 5}));
    EXPECT_TRUE(Application->HintWindow()->Visible());
    vcl::testing::Pump(100);
    EXPECT_FALSE(Application->HintWindow()->Visible()) << "the hint does not stay for good";
    Application->SetHintHidePause(pause);
}

TEST_F(Forms, GrabWritesAPicture) {
    auto* f = new TForm(Application);
    f->SetColor(clRed);
    f->SetClientWidth(50);
    f->SetClientHeight(30);
    f->Show();
    const std::string file = std::string(std::getenv("MIVO_ROOT")) + "/form.png";
    ASSERT_TRUE(vt::GrabPng(f, file));
    EXPECT_GT(std::filesystem::file_size(file), 50u);
}

TEST(FormsTeardown, FormsOwnedByFormsAreFreedOnce) {
    auto* outer = new TForm(nullptr);
    auto* inner = new TForm(outer);
    new TForm(inner);
    new TForm(nullptr);
    ASSERT_EQ(Screen->FormCount(), 4);
    vt::DestroyAllForms();
    EXPECT_EQ(Screen->FormCount(), 0);
}

// The message loop wakes for a descriptor with something to read and calls the handler,
// which takes it; a stopped notifier calls nobody.
TEST_F(Forms, ReadyNotifierCallsItsHandlerFromTheLoop) {
    int ende[2];
    ASSERT_EQ(::pipe(ende), 0);
    auto* n = new TReadyNotifier(Application);
    int gerufen = 0;
    n->OnReady = [&](TObject*) {
        char c;
        ASSERT_EQ(::read(ende[0], &c, 1), 1);
        ++gerufen;
    };
    n->SetDescriptor(ende[0]);
    Application->ProcessMessages();
    EXPECT_EQ(gerufen, 0);
    ASSERT_EQ(::write(ende[1], "x", 1), 1);
    for (int i = 0; i < 100 && gerufen == 0; ++i) Application->ProcessMessages();
    EXPECT_EQ(gerufen, 1);
    n->SetDescriptor(-1);
    ASSERT_EQ(::write(ende[1], "y", 1), 1);
    Application->ProcessMessages();
    EXPECT_EQ(gerufen, 1);
    delete n;
    ::close(ende[0]);
    ::close(ende[1]);
}

// A form shown before long work is on the screen once the wait returns; a hidden one is
// not waited for.
TEST(FormsOnScreen, WaitUntilOnScreenWaitsOnlyForAShownForm) {
    auto* form = new TForm(Application);
    form->SetBounds(10, 10, 200, 100);
    EXPECT_FALSE(form->WaitUntilOnScreen(2000)) << "hidden";
    form->Show();
    EXPECT_TRUE(form->WaitUntilOnScreen(2000));
    form->Hide();
    EXPECT_FALSE(form->WaitUntilOnScreen(2000));
    delete form;
}
