// Popup menus rebuilt on opening for the control they open on, the chosen item's click
// after the menu closed, the main menu bar above a form's client area, menu hints on the
// status line, and the tray icon with its menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/testing.h"
#include "tests/platform/vcl/helper_process.h"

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

// Alt with a heading's letter opens the main window's menu, its first item highlighted, from
// a window without a menu of its own, but not from a modal window in front of it, whose
// windows behind take no input; the letter is typed into neither window's field.
TEST_F(Menus, AltOpensTheMainWindowsMenuFromItsWindowsButNotFromAModalOne) {
    ASSERT_EQ(Application->MainForm(), nullptr);
    TForm* haupt = nullptr;
    Application->CreateForm(haupt);
    ASSERT_EQ(Application->MainForm(), haupt);
    form = haupt;
    auto* mm = new TMainMenu(form);
    auto* datei = new TMenuItem(form);
    datei->SetCaption("&Datei");
    mm->Items().Add(datei);
    auto* oeffnen = new TMenuItem(form);
    oeffnen->SetCaption("Ö&ffnen");
    datei->Add(oeffnen);
    form->Show();

    auto* seite = new TForm(Application);
    auto* feld = new TEdit(seite);
    feld->SetParent(seite);
    seite->Show();
    feld->SetFocus();
    vt::SendKey('D', {ssAlt}, feld);
    EXPECT_EQ(vt::OpenMenuOfBar(form), datei);
    EXPECT_EQ(vt::HighlightedInMenuOfBar(form), oeffnen); // Enter chooses it
    vt::CloseMenuOfBar(form);
    vt::SendKey('X', {ssAlt}, feld); // no heading's letter
    EXPECT_EQ(vt::OpenMenuOfBar(form), nullptr);
    EXPECT_EQ(feld->Text(), "");
    seite->Hide();

    auto* dialog = new TForm(Application);
    auto* eingabe = new TEdit(dialog);
    eingabe->SetParent(dialog);
    TMenuItem* offen = datei;
    vt::SetModalResponder([&](TForm& d) {
        eingabe->SetFocus();
        vt::SendKey('D', {ssAlt}, eingabe);
        vt::SendKey(VK_F10, {}, eingabe);
        offen = vt::OpenMenuOfBar(form);
        vt::CloseMenuOfBar(form);
        d.SetModalResult(mrCancel);
    });
    dialog->ShowModal();
    EXPECT_EQ(offen, nullptr);
    EXPECT_EQ(eingabe->Text(), "");
}

// The main window's menu opened with Alt from a page window's field has the keyboard while
// it is open; leaving it gives the keyboard back to that field, so what is typed next lands
// there and not in the main window, which has no field.
TEST_F(Menus, LeavingTheMainMenuOpenedFromAPageGivesTheKeyboardBackToThePage) {
    TForm* haupt = nullptr;
    Application->CreateForm(haupt);
    ASSERT_EQ(Application->MainForm(), haupt);
    auto* mm = new TMainMenu(haupt);
    auto* datei = new TMenuItem(haupt);
    datei->SetCaption("&Datei");
    mm->Items().Add(datei);
    auto* oeffnen = new TMenuItem(haupt);
    oeffnen->SetCaption("Ö&ffnen");
    datei->Add(oeffnen);
    haupt->Show();
    auto* seite = new TForm(Application);
    auto* feld = new TEdit(seite);
    feld->SetParent(seite);
    seite->Show();
    feld->SetFocus();
    ASSERT_EQ(Screen->ActiveForm(), seite);

    vt::SendKey('D', {ssAlt}, feld);
    ASSERT_EQ(vt::OpenMenuOfBar(haupt), datei);
    vt::Pump(200);
    EXPECT_EQ(vt::OpenMenuOfBar(haupt), datei);
    EXPECT_EQ(Screen->ActiveForm(), haupt);
    vt::CloseMenuOfBar(haupt);
    vt::Pump(200);
    EXPECT_EQ(Screen->ActiveForm(), seite);
    vt::TypeText("ab");
    EXPECT_EQ(feld->Text(), "ab");
}

TEST_F(Menus, TrayIconClicksReachItsEventsAndItsMenuUntilTheMenuIsFreed) {
    TTrayIcon tray(nullptr); // owned by nobody, its menu by the form
    int clicks = 0, doubleClicks = 0;
    tray.OnClick = [&](TObject*) { ++clicks; };
    tray.OnDblClick = [&](TObject*) { ++doubleClicks; };
    tray.SetPopupMenu(menu);
    std::vector<TComponent*> opened;
    vt::SetPopupResponder([&](TPopupMenu& m) -> TMenuItem* {
        opened.push_back(m.PopupComponent());
        return nullptr;
    });
    vt::ClickTrayIcon(&tray, mbLeft);
    vt::ClickTrayIcon(&tray, mbLeft, true);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
    vt::ClickTrayIcon(&tray, mbRight);
    EXPECT_EQ(opened, (std::vector<TComponent*>{&tray}));

    delete menu;
    menu = nullptr;
    EXPECT_EQ(tray.PopupMenu(), nullptr);
    vt::ClickTrayIcon(&tray, mbRight); // nothing left to open
    EXPECT_EQ(opened.size(), 1u);

    // An icon freed first leaves nothing behind in the menu it named.
    auto* other = new TPopupMenu(form);
    {
        TTrayIcon shortLived(nullptr);
        shortLived.SetPopupMenu(other);
        other->SetPopupComponent(&shortLived);
    }
    EXPECT_EQ(other->PopupComponent(), nullptr);
    delete other;
}

TEST_F(Menus, AMenuItemPointedAtPutsItsLongHintOnTheStatusLine) {
    auto* bar = new TStatusBar(form);
    bar->SetParent(form);
    bar->SetAutoHint(true);
    auto* mm = new TMainMenu(form);
    auto* file = new TMenuItem(form);
    file->SetCaption("&Datei");
    mm->Items().Add(file);
    auto* offer = new TMenuItem(form);
    offer->SetCaption("&Komplett-Angebot");
    offer->SetHint("Angebot|Angebot mit Einzelabschnitten");
    auto* shortOffer = new TMenuItem(form);
    shortOffer->SetHint("Alle Abschnitte zusammengefaßt");
    file->Add(offer);
    file->Add(shortOffer);
    form->Show();

    vt::HoverMenuItem(offer);
    EXPECT_EQ(Application->Hint(), "Angebot mit Einzelabschnitten");
    EXPECT_EQ(bar->SimpleText(), "Angebot mit Einzelabschnitten");
    vt::HoverMenuItem(shortOffer);
    EXPECT_EQ(bar->SimpleText(), "Alle Abschnitte zusammengefaßt");
    vt::OpenSubMenu(file); // closing the menu clears the line
    EXPECT_EQ(Application->Hint(), "");
    EXPECT_EQ(bar->SimpleText(), "");

    // With panels the first one shows it; an OnHint handler takes it in the bar's place.
    bar->AddPanel().SetWidth(200);
    bar->AddPanel().SetText("Abschnitt 1");
    vt::HoverMenuItem(offer);
    EXPECT_EQ(bar->Panels(0).Text(), "Angebot mit Einzelabschnitten");
    EXPECT_EQ(bar->Panels(1).Text(), "Abschnitt 1");
    std::vector<std::string> handled;
    Application->OnHint = [&](TObject*) { handled.push_back(Application->Hint()); };
    vt::HoverMenuItem(shortOffer);
    Application->OnHint = nullptr;
    EXPECT_EQ(handled, (std::vector<std::string>{"Alle Abschnitte zusammengefaßt"}));
    EXPECT_EQ(bar->Panels(0).Text(), "Angebot mit Einzelabschnitten");
    Application->SetHint("");
}

// Making the menu bar or a calendar and reading a bitmap load none of Qt's image-format
// plugins (three libraries and their pages at every start); the overflow button still shows its icon once
// the items do not fit, and the bitmap reads whole.
TEST(MenuBarStart, LoadsNoImagePluginUntilTheOverflowButtonShows) {
    const std::string log = std::string(std::getenv("MIVO_ROOT")) + "/menubar.log";
    std::remove(log.c_str());
    ASSERT_EQ(helper::Run({"menu-bar-first-use"}), 0);
    std::ifstream in(log);
    std::string shown, dark, later, bitmap;
    std::getline(in, shown);
    std::getline(in, dark);
    std::getline(in, later);
    std::getline(in, bitmap);
    EXPECT_EQ(shown, "not loaded");
    EXPECT_GE(std::atoi(dark.c_str()), 10) << "the overflow button shows its arrows";
    EXPECT_EQ(later, "loaded");
    EXPECT_EQ(bitmap, "4x3 red");
}

// A window with a menu bar, a label of fixed size and an empty list maps before any font is
// loaded: the bar's height comes from its font's size and is the height the bar measures
// once the window is on the screen; Alt opens a menu of the bar right after the window
// shows.
TEST(MenuBarStart, MapsBeforeAnyFontIsLoadedAndTheBarMeasuresAsItsFontSaid) {
    const std::string log = std::string(std::getenv("MIVO_ROOT")) + "/menubar-fonts.log";
    std::remove(log.c_str());
    ASSERT_EQ(helper::Run({"menu-bar-fonts"}), 0);
    std::ifstream in(log);
    std::string gebaut, gezeigt, alt, hoehen, gemalt;
    std::getline(in, gebaut);
    std::getline(in, gezeigt);
    std::getline(in, alt);
    std::getline(in, hoehen);
    std::getline(in, gemalt);
    EXPECT_EQ(gebaut, "not loaded");
    EXPECT_EQ(gezeigt, "not loaded");
    EXPECT_EQ(alt, "&Datei");
    int vorher = 0, danach = 0;
    ASSERT_EQ(std::sscanf(hoehen.c_str(), "%d %d", &vorher, &danach), 2) << hoehen;
    EXPECT_GT(vorher, 0);
    EXPECT_EQ(vorher, danach);
    EXPECT_EQ(gemalt, "loaded");
}

// The height a bar made before its window shows takes from its font's size is the height
// it measures, for each family the programs draw with and the sizes they use; a family
// not known is measured.
TEST(MenuBarStart, TheHeightFromTheFontsSizeIsTheMeasuredOne) {
    for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans"})
        for (int px = 8; px <= 24; ++px) {
            const auto [ausGroesse, gemessen] = vt::MenuBarHeights(family, px);
            EXPECT_EQ(ausGroesse, gemessen) << family << " " << px << " px";
        }
    EXPECT_EQ(vt::MenuBarHeights("Unbekannte Schrift", 11).first, 0);
}
