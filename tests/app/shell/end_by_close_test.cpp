// Ofenix closed by its title bar while the user is still in a field he typed into: the
// program's own start and loop, the close asks "end the program?" and then the end runs. What
// was typed belongs to the project the save question asks about and to the configuration
// saved at the end, as when the field was left or the menu's end was chosen.
#include "app/shell/start_up.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/program_state.h"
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

#include <functional>
#include <string>
#include <vector>

using namespace ofenix;
using apptest::ProgrammLaufTest;

namespace {

class EndeDurchSchliessen : public ProgrammLaufTest {
  protected:
    int Ausfuehren(std::function<void()> nachDemStart) {
        return ProgrammLaufTest::Ausfuehren(std::move(nachDemStart),
                                            "the program went on after its window was closed");
    }

    // The project page with the focus in the field of `daten`, as after a click into it.
    static void FeldBetreten(const TWertRef& daten) {
        P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
        TzqForm* seite = f_SeitenForm(22);
        ASSERT_NE(seite, nullptr);
        TMV* feld = nullptr;
        for (int i = 1; i <= seite->Felder.Benutzt; ++i)
            if (seite->Felder[i]->Daten == daten) feld = seite->Felder[i];
        ASSERT_NE(feld, nullptr);
        P_FeldFokussieren(seite, feld);
    }

    // Closes the main window as its title bar does: "end the program?" is answered yes, every
    // other question no. Each question is kept by its message number (0 for another window),
    // told while the program still holds its messages.
    void SchliessenUndAntworten() {
        vcl::testing::SetModalResponder([this](vcl::TForm& form) {
            // The window wraps the text: compared without blanks and line ends.
            const std::string text = OhneLeerraum(FensterText(form));
            int nr = 0;
            for (int n : {10080, 10020}) {
                const std::string meldung = OhneLeerraum(f_MeldungsText(n));
                EXPECT_FALSE(meldung.empty()) << n;
                if (!meldung.empty() && text.find(meldung) != std::string::npos) nr = n;
            }
            fragen.push_back(nr);
            if (auto* meld = dynamic_cast<TMeldForm*>(&form)) {
                if (nr == 10080)
                    meld->LinkerKnopf->Click();
                else
                    meld->RechterKnopf->Click();
                return;
            }
            form.SetModalResult(vcl::mrCancel);
        });
        HauptForm->Close();
    }

    std::vector<int> fragen;
};

} // namespace

TEST_F(EndeDurchSchliessen, ANameTypedButNotLeftIsAskedAboutAndKept) {
    const int code = Ausfuehren([this] {
        FeldBetreten(TWertRef(&EDaten->AdrE.SubAdresse[1].Item[1]));
        vcl::testing::TypeText("Kundin Rauch");
        SchliessenUndAntworten();
    });
    EXPECT_EQ(code, 0);
    // The project changed: the end asks to save it; answered no, it is the newest session.
    EXPECT_EQ(fragen, (std::vector<int>{10080, 10020}));
    EXPECT_TRUE(Enthaelt(sitzung, "Kundin Rauch")) << sitzung;
}

TEST_F(EndeDurchSchliessen, ATownTypedButNotLeftIsInTheSavedConfiguration) {
    // The place beside the date is the user's, kept in his configuration, not in the project.
    const int code = Ausfuehren([this] {
        FeldBetreten(TWertRef(&UserCfg.DatumZusatz));
        vcl::testing::TypeText("Ortelsburg");
        SchliessenUndAntworten();
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Enthaelt(konfiguration, "Ortelsburg")) << konfiguration;
}

TEST_F(EndeDurchSchliessen, AFieldEnteredWithoutTypingAsksNothingAndKeepsNoSession) {
    const int code = Ausfuehren([this] {
        FeldBetreten(TWertRef(&EDaten->AdrE.SubAdresse[1].Item[1]));
        SchliessenUndAntworten();
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(fragen, (std::vector<int>{10080}));
    EXPECT_FALSE(rtl::FileExists(sitzung));
}
