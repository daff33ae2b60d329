// Popup menus rebuilt on opening for the control they open on, the chosen item's click
// after the menu closed, and the main menu bar above a form's client area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/testing.h"

using namespace vcl;
namespace vt = vcl::testing;

namespace {
// A context menu in the manner of the program's: a fixed set of item slots that DoPopup
// fills for the control the menu opened on.
class SlotMenu : public TPopupMenu {
public:
    explicit SlotMenu(TComponent* owner) : TPopupMenu(owner) {
        for (int i = 0; i < 4; ++i) Items().Add(new TMenuItem(this));
    }
    void DoPopup(TObject* sender) override {
        for (int i = 0; i < Items().Count(); ++i) Items().Items(i)->SetVisible(false);
        openedOn.push_back(PopupComponent());
        auto* c = dynamic_cast<TControl*>(PopupComponent());
        int n = 0;
        auto add = [&](const std::string& caption, bool enabled) {
            TMenuItem* it = Items().Items(n++);
            it->SetCaption(caption);
            it->SetEnabled(enabled);
            it->SetVisible(true);
        };
        if (dynamic_cast<TEdit*>(c)) {
            add("&Kopieren", true);
            add("-", true);
        }
        add("F&1 - Hilfe", c && c->Name() != "locked");
        TPopupMenu::DoPopup(sender);
    }
    std::vector<TComponent*> openedOn;
};

class Menus : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(Application);
        form->SetBounds(0, 0, 300, 200);
        menu = new SlotMenu(form);
    }
    void TearDown() override { vt::DestroyAllForms(); }
    TForm* form = nullptr;
    SlotMenu* menu = nullptr;
};
} // namespace

TEST_F(Menus, RightClickRebuildsForTheControlAndClicksTheChoiceAfterClosing) {
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetPopupMenu(menu);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 50, 100, 50);
    panel->SetPopupMenu(menu);
    auto* label = new TLabel(form); // names no menu: its parent's menu opens
    label->SetParent(panel);
    form->Show();

    std::vector<std::string> seen;
    vt::SetPopupResponder([&](TPopupMenu& m) -> TMenuItem* {
        std::string s;
        for (int i = 0; i < m.Items().Count(); ++i)
            if (m.Items().Items(i)->Visible()) s += "[" + m.Items().Items(i)->Caption() + "]";
        seen.push_back(s);
        return m.Items().Items(0);
    });
    std::string clicked;
    menu->Items().Items(0)->OnClick = [&](TObject* item) { clicked = static_cast<TMenuItem*>(item)->Caption(); };

    vt::MouseDown(edit, 5, 5, mbRight);
    vt::MouseUp(edit, 5, 5, mbRight);
    EXPECT_EQ(seen.back(), "[&Kopieren][-][F&1 - Hilfe]");
    EXPECT_EQ(menu->PopupComponent(), edit);
    EXPECT_EQ(clicked, ""); // not while the menu is open
    Application->ProcessMessages();
    EXPECT_EQ(clicked, "&Kopieren");

    clicked.clear();
    vt::MouseDown(label, 3, 3, mbRight);
    vt::MouseUp(label, 3, 3, mbRight);
    EXPECT_EQ(seen.back(), "[F&1 - Hilfe]");
    EXPECT_EQ(menu->PopupComponent(), panel);
    Application->ProcessMessages();
    EXPECT_EQ(clicked, "F&1 - Hilfe");

    // A disabled choice clicks nothing; a left click opens no menu.
    panel->SetName("locked");
    clicked.clear();
    vt::MouseDown(panel, 50, 10, mbRight);
    vt::MouseUp(panel, 50, 10, mbRight);
    Application->ProcessMessages();
    EXPECT_EQ(clicked, "");
    const size_t opened = menu->openedOn.size();
    vt::Click(panel, 50, 10);
    EXPECT_EQ(menu->openedOn.size(), opened);
}

TEST_F(Menus, PopupInCodeKeepsTheGivenComponentAndPointAndAutoPopupOffOpensNothing) {
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetPopupMenu(menu);
    form->Show();
    vt::SetPopupResponder([](TPopupMenu&) -> TMenuItem* { return nullptr; });
    menu->SetPopupComponent(edit);
    menu->Popup(120, 80);
    EXPECT_EQ(menu->PopupPoint(), Point(120, 80));
    ASSERT_EQ(menu->openedOn.size(), 1u);
    EXPECT_EQ(menu->openedOn[0], edit);
    menu->SetAutoPopup(false);
    vt::MouseDown(edit, 5, 5, mbRight);
    vt::MouseUp(edit, 5, 5, mbRight);
    EXPECT_EQ(menu->openedOn.size(), 1u);
}

TEST_F(Menus, ReferencesToAMenuOrAControlGoneAreDropped) {
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetPopupMenu(menu);
    menu->SetPopupComponent(edit);
    delete edit;
    EXPECT_EQ(menu->PopupComponent(), nullptr);
    auto* other = new TEdit(form);
    other->SetParent(form);
    other->SetPopupMenu(menu);
    delete menu;
    EXPECT_EQ(other->PopupMenu(), nullptr);
}

TEST_F(Menus, ItemTreesOwnTheirSubItems) {
    auto* root = new TMenuItem(form);
    auto* sub = new TMenuItem(form);
    auto* leaf = new TMenuItem(form);
    root->Add(sub);
    sub->Add(leaf);
    EXPECT_EQ(leaf->Parent(), sub);
    EXPECT_THROW(root->Add(leaf), EInvalidOperation);
    EXPECT_THROW(root->Items(1), EInvalidOperation);
    const int before = form->ComponentCount();
    delete sub; // takes the leaf with it
    EXPECT_EQ(root->Count(), 0);
    EXPECT_EQ(form->ComponentCount(), before - 2);
    auto* r1 = new TMenuItem(form);
    auto* r2 = new TMenuItem(form);
    root->Add(r1);
    root->Add(r2);
    r1->SetRadioItem(true);
    r2->SetRadioItem(true);
    r1->SetChecked(true);
    r2->SetChecked(true);
    EXPECT_FALSE(r1->Checked());
}

TEST_F(Menus, MainMenuSitsAboveTheClientAreaAndTellsTheFormWhenAMenuOpens) {
    form->SetColor(clWhite);
    auto* shape = new TShape(form);
    shape->SetParent(form);
    shape->SetBounds(0, 0, 20, 20);
    shape->Brush().SetColor(clRed);
    int downX = -1, downY = -1;
    shape->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) { downX = x; downY = y; };
    form->Show();
    const int clientBefore = form->ClientHeight();
    const TPoint originBefore = form->ClientOrigin();

    auto* mm = new TMainMenu(form); // the owner form takes it as its menu
    ASSERT_EQ(form->Menu(), mm);
    auto* file = new TMenuItem(form);
    file->SetCaption("&Datei");
    mm->Items().Add(file);
    auto* open = new TMenuItem(form);
    open->SetCaption("Ö&ffnen");
    file->Add(open);
    const int bar = clientBefore - form->ClientHeight();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(form->Height(), 200);
    EXPECT_EQ(form->ClientOrigin().Y, originBefore.Y + bar);

    TBitmap shot;
    vt::GrabBitmap(form, shot);
    EXPECT_EQ(shot.Pixel(5, bar + 5), clRed);   // the control at client (0, 0) lies below the bar
    EXPECT_NE(shot.Pixel(25, bar + 5), clRed);
    vt::Click(shape, 5, 6);
    EXPECT_EQ(downX, 5);
    EXPECT_EQ(downY, 6);

    int inits = 0;
    // The form's window procedure sees WM_INITMENU before the drop-down shows.
    class Probe : public TForm {
    public:
        using TForm::TForm;
        void WndProc(TMessage& m) override {
            if (m.Msg == WM_INITMENU && count) ++*count;
            TForm::WndProc(m);
        }
        int* count = nullptr;
    };
    auto* pf = new Probe(Application);
    pf->count = &inits;
    pf->SetMenu(mm); // a menu moves to the form that takes it
    EXPECT_EQ(form->Menu(), nullptr);
    EXPECT_EQ(form->ClientHeight(), clientBefore);
    pf->Show();
    vt::OpenSubMenu(file);
    EXPECT_EQ(inits, 1);
    delete mm;
    EXPECT_EQ(pf->Menu(), nullptr);
}
