// The soot-fire check of a steel chimney only reads the project: running it on a project just
// opened, and looking at its curves and tables, leaves the project unmodified, so the program
// end asks no save question. Inputs that are project data still mark it.
#include "app/actions.h"
#include "components/component_state.h"
#include "components/soot_fire_inputs.h"
#include "components/soot_fire_run.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "tests/app/shell/start_fixture.h"
#include "tests/app/steel_wall.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_items.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_table.h"
#include "ui/framework/selection_fields.h"
#include "ui/framework/value_field.h"

#include <gtest/gtest.h>

#include <string>

using namespace ofenix;
using apptest::StartTest;

namespace {

class RussbrandNurLesen : public StartTest {
  protected:
    void SetUp() override {
        StartTest::SetUp();
        ASSERT_TRUE(Starten());
        Wand();
        datei = root + "/stahl.ofp";
        ASSERT_TRUE(f_DateiSpeichern(datei, DateiArtProjektSpeichern, false));
        ASSERT_TRUE(f_DateiLaden(datei, '&', false));
        ASSERT_FALSE(Geaendert);
    }

    static void Wand() { apptest::P_StahlWandSetzen(); }

    static TMV* Feld(int seite, const TWertRef& daten) {
        P_ZeigeSeite(seite, false, true, nullptr, 0, -1, -1, -1);
        TzqForm* form = f_SeitenForm(seite);
        if (!form) return nullptr;
        for (int i = 1; i <= form->Felder.Benutzt; ++i)
            if (form->Felder[i]->FeldSichtbar && form->Felder[i]->Daten == daten) return form->Felder[i];
        return nullptr;
    }

    // Chooses the entry of that number from the field's list, as the user does.
    static bool Waehlen(TMV* feld, double x) {
        feld->Betreten();
        feld->Eintraege().Leeren();
        P_AuswahlAktualisieren(*feld, true);
        const int i = feld->Eintraege().IndexVonWert(true, x);
        if (i < 0) return false;
        TzqMultiEditItem* eintrag = feld->Eintraege().Eintrag(i);
        feld->AuswahlMarkiert(eintrag);
        feld->AuswahlUebernehmen(eintrag);
        return true;
    }

    std::string datei;
};

} // namespace

TEST_F(RussbrandNurLesen, RunningTheCheckAndViewingItsResultsLeavesTheProjectUnmodified) {
    // The button of the main page, with the focus in a field of that page.
    TMV* durchmesser = Feld(133, &EDaten->RuBE.DurchmesserE);
    ASSERT_NE(durchmesser, nullptr);
    durchmesser->Betreten();
    P_AktiviereAktion(24, true);
    ASSERT_NE(RubErgebnis[1], 0);
    EXPECT_FALSE(Geaendert) << "after the run";

    // The curve of the inner face of layer 2 (code 20), then the material-value table (11).
    TMV* stelle = Feld(137, &RubPositionAuswahl);
    ASSERT_NE(stelle, nullptr);
    ASSERT_TRUE(Waehlen(stelle, 20));
    EXPECT_EQ(RubPositionAuswahl.Nr, 20);
    EXPECT_FALSE(Geaendert) << "after choosing the face";
    TMV* tabelle = Feld(138, &RubTabellenAuswahl);
    ASSERT_NE(tabelle, nullptr);
    ASSERT_TRUE(Waehlen(tabelle, 11));
    EXPECT_EQ(RubTabellenAuswahl.Nr, 11);
    EXPECT_FALSE(Geaendert) << "after choosing the table";
    EXPECT_NE(RubErgebnis[1], 0) << "the results are kept";

    // The curve switch is stored with the project: it marks it.
    TMV* verlauf = Feld(137, &EDaten->RuBE.MitRussbrandVerlaufE);
    ASSERT_NE(verlauf, nullptr);
    verlauf->Betreten();
    verlauf->WertSetzen(1);
    verlauf->Geaendert();
    EXPECT_EQ(EDaten->RuBE.MitRussbrandVerlaufE.Wert, 1);
    EXPECT_TRUE(Geaendert);
}
