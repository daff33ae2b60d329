// Ofenix ended from outside (SIGTERM by a script or the system's shutdown, SIGHUP when the
// session goes away) while it holds a changed project: the program's own start and loop
// end in order without a question, keep the project as the newest last-session file and
// the user configuration, and return as an orderly end does; a question already open
// counts as cancelled.
#include "app/shell/start_up.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/text_table.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/vcl/extctrls.h"
#include "tests/app/shell/start_fixture.h"
#include "ui/framework/base_form.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

using namespace ofenix;
using apptest::ProgrammLaufTest;

namespace {

class EndeVonAussen : public ProgrammLaufTest {
  protected:
    int Ausfuehren(std::function<void()> nachDemStart) {
        return ProgrammLaufTest::Ausfuehren(std::move(nachDemStart), "the program went on after the signal");
    }

    // The user changed the project since the last session copy (on an input page: the
    // start page the program shows holds no project data).
    static void ProjektAendern() {
        EDaten->AdrE.Sachbearbeiter.Text = "Signalende";
        Geaendert = true;
        SitzungAktuell = false;
    }
};

} // namespace

class EndeDurchSignal : public EndeVonAussen, public ::testing::WithParamInterface<int> {};

TEST_P(EndeDurchSignal, KeepsTheChangedProjectAsTheNewestSessionWithoutAQuestion) {
    const int sig = GetParam();
    const int code = Ausfuehren([sig] {
        ProjektAendern();
        ::raise(sig);
    });
    // Still here, and the program's main returned as after an orderly end.
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Fenster.empty()) << Fenster.front();
    ASSERT_FALSE(sitzung.empty());
    EXPECT_TRUE(Enthaelt(sitzung, "Signalende")) << sitzung;
    EXPECT_TRUE(rtl::FileExists(konfiguration));
    // The windows and files of the program were put back as after its end.
    EXPECT_EQ(HauptForm, nullptr);
}

INSTANTIATE_TEST_SUITE_P(TermHupInt, EndeDurchSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

TEST_F(EndeVonAussen, AnUnchangedProjectWritesNoSession) {
    const int code = Ausfuehren([] { ::raise(SIGTERM); });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Fenster.empty());
    EXPECT_FALSE(rtl::FileExists(sitzung));
    EXPECT_TRUE(rtl::FileExists(konfiguration));
}

TEST_F(EndeVonAussen, TheClosingQuestionOpenWhenTheSignalComesCountsAsCancelled) {
    std::vector<std::string> fragen;
    std::string meldung;
    bool zweimal = false;
    const int code = Ausfuehren([&] {
        ProjektAendern();
        // The user clicked the close box; while the question waits, the system shuts down.
        vcl::testing::SetModalResponder([&](vcl::TForm& form) {
            zweimal = !fragen.empty();
            fragen.push_back(OhneLeerraum(FensterText(form)));
            meldung = OhneLeerraum(f_MeldungsText(10080));
            ::raise(SIGTERM);
        });
        HauptForm->Close();
    });
    EXPECT_EQ(code, 0);
    // Only the closing question, unanswered: no save question of the main window's end.
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_FALSE(zweimal);
    ASSERT_FALSE(meldung.empty());
    EXPECT_NE(fragen[0].find(meldung), std::string::npos) << fragen[0];
    EXPECT_TRUE(Enthaelt(sitzung, "Signalende"));
}

TEST_F(EndeVonAussen, TheChangedProjectIsKeptBeforeACancelledSaveQuestionLetsANewOneBegin) {
    // The user asked for a new project on its page; while the save question waits,
    // the system shuts down. The question counts as answered no, and the new project
    // begins over the changed one: the changed one is in the newest session file first.
    std::vector<std::string> fragen;
    std::string meldung;
    const int code = Ausfuehren([&] {
        ProjektAendern();
        vcl::testing::SetModalResponder([&](vcl::TForm& form) {
            fragen.push_back(OhneLeerraum(FensterText(form)));
            meldung = OhneLeerraum(f_MeldungsText(10020));
            ::raise(SIGTERM);
        });
        P_ZeigeSeite(21, false, false, nullptr, 0, -1, -1, -1);
        TzqForm* start = f_SeitenForm(21);
        ASSERT_NE(start, nullptr);
        TMV* neu = nullptr;
        for (int i = 1; i <= start->Felder.Benutzt; ++i)
            if (start->Felder[i]->Feldart() == 'B' && start->Felder[i]->Bild == "SB_Neu") neu = start->Felder[i];
        ASSERT_NE(neu, nullptr);
        P_FeldFokussieren(start, neu);
        vcl::testing::SendKey(vcl::VK_RETURN);
    });
    EXPECT_EQ(code, 0);
    ASSERT_EQ(fragen.size(), 1u);
    ASSERT_FALSE(meldung.empty());
    EXPECT_NE(fragen[0].find(meldung), std::string::npos) << fragen[0];
    EXPECT_TRUE(Enthaelt(sitzung, "Signalende"));
}

TEST_F(EndeVonAussen, TheDisplayGoneKeepsTheChangedProjectAtOnce) {
    // The X server went away: the toolkit ends the process right after the keeping, so the
    // session file must be there when it returns, not after the loop.
    bool gesichert = false;
    bool fragte = false;
    const int code = Ausfuehren([&] {
        ProjektAendern();
        vcl::testing::SetModalResponder([&](vcl::TForm&) { fragte = true; });
        vcl::testing::DisplayLost();
        gesichert = Enthaelt(sitzung, "Signalende");
    });
    EXPECT_TRUE(gesichert) << sitzung;
    EXPECT_FALSE(fragte);
    EXPECT_TRUE(rtl::FileExists(konfiguration));
    EXPECT_EQ(code, 0);
}
