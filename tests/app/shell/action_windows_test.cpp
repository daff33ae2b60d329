// The dispatcher and the program end as the start installs them: a menu item reaches the
// dispatcher, a save goes through the main window's save dialog, the windows re-align on the
// second request, and closing the main window runs the end.
#include "app/action_services.h"
#include "app/actions.h"
#include "app/shell/action_windows.h"
#include "model/project_files.h"
#include "model/user_config.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/graphic_services.h"
#include "platform/vcl/dialogs.h"
#include "tests/app/shell/start_fixture.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "ui/framework/context_menu.h"
#include "ui/framework/editor_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;
using apptest::StartTest;
namespace vt = vcl::testing;

namespace {

// Walks the slots in order and returns the first active item that carries the action number, so if
// several items share a number the lowest indices win. The result is null when no active item has
// it, which is why the callers assert on it before they click.
THauptMenuItem* ItemMitAktion(int aktion) {
    for (int k = 1; k <= 9; ++k)
        for (int j = 0; j <= 62; ++j)
            for (int i = 0; i <= 9; ++i)
                if (THauptMenuItem* item = HauptForm->MenuItems[k][j][i];
                    item && item->Aktiv && item->Aktion == aktion)
                    return item;
    return nullptr;
}

// Starts the whole program for each test. A fatal assertion in SetUp keeps the test body from
// running, so the tests may use HauptForm without checking it again.
class AktionsFenster : public StartTest {
  protected:
    void SetUp() override {
        StartTest::SetUp();
        ASSERT_TRUE(Starten());
        ASSERT_NE(HauptForm, nullptr);
    }
    // The responders capture locals of the test body by reference, and those are gone by now, so
    // the responder is removed before the base class shuts down. The alignment flag is a global
    // and would otherwise make the next test's first request count as its second.
    void TearDown() override {
        vt::SetDialogResponder(nullptr);
        AusrichtenFensterOffen = false;
        StartTest::TearDown();
    }
};

} // namespace

TEST_F(AktionsFenster, MenuItemsReachTheDispatcher) {
    std::vector<int> hilfe;
    ShellServices().HilfeZeigen = [&](const std::vector<int>& nr, const std::string&, const std::string&) {
        hilfe.push_back(nr.at(0));
    };
    THauptMenuItem* item = ItemMitAktion(2);
    ASSERT_NE(item, nullptr);
    item->Click();
    // Comparing the whole list also proves that the click asked for help exactly once.
    EXPECT_EQ(hilfe, std::vector<int>{700});
}

TEST_F(AktionsFenster, SaveGoesThroughTheMainWindowsSaveDialog) {
    const std::string ziel = root + "/haus.ofp";
    std::string titel, filter;
    // The name is given without an extension, yet haus.ofp is expected on disk, so the save itself
    // has to add it. The reference cast throws if any dialog other than a save dialog comes up.
    vt::SetDialogResponder([&](vcl::TCommonDialog& d) {
        auto& dialog = dynamic_cast<vcl::TSaveDialog&>(d);
        titel = dialog.Title();
        filter = dialog.Filter();
        dialog.SetFileName(rtl::OsName(root + "/haus"));
        return true;
    });
    THauptMenuItem* item = ItemMitAktion(39);
    ASSERT_NE(item, nullptr);
    item->Click();
    EXPECT_TRUE(rtl::FileExists(ziel));
    // The project name is kept without folder and extension; the folder is remembered separately
    // for the next dialog.
    EXPECT_EQ(ProjektDatei.Text, "haus");
    EXPECT_EQ(UserCfg.LastDialog[1].InitialDir.Text, root);
    EXPECT_FALSE(titel.empty());
    EXPECT_NE(filter.find("*.ofp"), std::string::npos);
}

// A customer's company form after a point is part of the name, not a file type: the
// project must not lose it, nor land on another customer's "... Co.ofp".
TEST_F(AktionsFenster, SavingUnderACompanyNameWithAPointKeepsTheWholeName) {
    // Taking everything after the last point as a file type would cut off " KG" and write "Meier
    // GmbH & Co.ofp".
    vt::SetDialogResponder([&](vcl::TCommonDialog& d) {
        dynamic_cast<vcl::TSaveDialog&>(d).SetFileName(rtl::OsName(root + "/Meier GmbH & Co. KG"));
        return true;
    });
    P_SetzeGeaendert(true);
    P_AktiviereAktion(39, true);
    EXPECT_TRUE(rtl::FileExists(root + "/Meier GmbH & Co. KG.ofp"));
    EXPECT_FALSE(rtl::FileExists(root + "/Meier GmbH & Co.ofp"));
    EXPECT_EQ(ProjektDatei.Text, "Meier GmbH & Co. KG");
}

TEST_F(AktionsFenster, MainWindowReAlignsOnTheSecondRequest) {
    HauptForm->AusrichtenFaellig = false;
    AusrichtenFensterOffen = false;
    // The first request only marks the alignment as due; the second one, below, carries it out and
    // clears the mark.
    ShellServices().AktionAktivieren(9);
    EXPECT_TRUE(HauptForm->AusrichtenFaellig);
    EXPECT_TRUE(AusrichtenFensterOffen);
    ShellServices().AktionAktivieren(9);
    EXPECT_FALSE(HauptForm->AusrichtenFaellig);
    // The graphic window's timer forgets a pending request.
    HauptForm->AusrichtenFaellig = true;
    // The mark was set by hand just before, as the second request had already cleared it and the
    // check would prove nothing.
    GrafikDienste().AusrichtenAnfrageLoeschen();
    EXPECT_FALSE(HauptForm->AusrichtenFaellig);
}

TEST_F(AktionsFenster, ClosingTheMainWindowRunsTheEnd) {
    const std::string cfg = f_NutzerDateiPfad(UserCfgDateiName);
    // Removed first, so that finding the file afterwards proves that closing wrote it.
    rtl::DeleteFile(cfg);
    Geaendert = false;
    HauptForm->Close();
    // The close question, then the end: the user configuration is saved silently.
    EXPECT_EQ(Fenster.size(), 1u);
    EXPECT_TRUE(ProgrammEndet);
    EXPECT_TRUE(rtl::FileExists(cfg));
}

TEST_F(AktionsFenster, AnEditorsContextMenuOpensAndSavesItsOwnKindOfFile) {
    P_AktiviereAktion(122, false);
    TVCLForm* fenster = f_VCLForm();
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(fenster->Visible());
    TEditor* editor = fenster->AktEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetText("Ausdruck");
    TKontextMenu& menue = *f_KontextMenu();
    // Opens the menu anew for the editor and finds the entry by its caption from the text table,
    // among visible items only; null when it is not offered.
    const auto punkt = [&](int eintrag) -> vcl::TMenuItem* {
        menue.SetPopupComponent(editor);
        menue.DoPopup(&menue);
        const std::string text = f_TextEinzahl(Tst[eintrag]);
        for (int i = 1; i <= 20; ++i)
            if (menue.Punkte[i]->Visible() && menue.Punkte[i]->Caption() == text) return menue.Punkte[i];
        return nullptr;
    };
    std::vector<std::string> dialoge;
    vt::SetDialogResponder([&](vcl::TCommonDialog& d) {
        // A save dialog is also an open dialog, as the next cast relies on, so only the test for
        // the derived type tells them apart.
        const bool speichern = dynamic_cast<vcl::TSaveDialog*>(&d) != nullptr;
        const auto& dialog = dynamic_cast<vcl::TOpenDialog&>(d);
        dialoge.push_back(std::string(speichern ? "speichern " : "oeffnen ") + dialog.DefaultExt());
        // Cancels the dialog: only its kind and default extension matter here, and no file is
        // chosen.
        return false;
    });
    // The order counts: 1170 must give the open dialog and 1905 the save dialog in the list
    // compared below.
    for (const int eintrag : {1170, 1905}) {
        vcl::TMenuItem* item = punkt(eintrag);
        ASSERT_NE(item, nullptr) << eintrag;
        ASSERT_TRUE(item->Enabled()) << eintrag;
        item->Click();
    }
    EXPECT_EQ(dialoge, (std::vector<std::string>{"oeffnen rtf", "speichern rtf"}));
    fenster->Close();
}
