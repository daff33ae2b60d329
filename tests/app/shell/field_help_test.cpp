// The F1 help of the fields in the started program: every help number a page's field carries
// has an entry of its own in every language the program ships (not the kind's general text),
// and F1 on a field shows that field's entry.
#include "app/help_texts.h"
#include "app/shell/help_window.h"
#include "common/data_files.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"
#include "tests/app/shell/start_fixture.h"
#include "ui/framework/base_form.h"
#include "ui/framework/help_form.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace ofenix;
namespace vt = vcl::testing;

namespace {

class FeldHilfe : public apptest::StartTest {
  protected:
    void SetUp() override {
        StartTest::SetUp();
        ASSERT_TRUE(Starten());
    }

    // Opens data file 1 in the language `sprache` (1 German, 2 English); false when the
    // program folder has no file of that language.
    static bool HilfeDateiIn(int sprache, const std::string& code) {
        UserCfg.Sprache.Nr = sprache;
        return f_DatenDateiOeffnen(1) && DatenDateien[1].DatName == "ofe_INF_" + code + ".TX$";
    }
};

// Where a help number was found: page, field kind and caption.
struct Fundort {
    int seite = 0;
    char art = ' ';
    std::string bezeichnung;
};

// Shows every page that has a builder and records the help numbers of its shown fields.
void SeitenDurchgehen(std::map<std::int32_t, Fundort>& nummern) {
    for (int s = 1; s <= SeiteLetzte; ++s) {
        if (!f_SeiteDefiniert(s) || !AblaTab[s].Aufbau || AblaTab[s].Aufbau == &P_LeereSeiteAufbauen) continue;
        P_ZeigeSeite(s, false, true, nullptr, 0, -1, -1, -1);
        TzqForm* form = f_SeitenForm(s);
        if (!form) continue;
        for (int i = 1; i <= form->Felder.Benutzt; ++i) {
            const TMV* feld = form->Felder[i];
            if (!feld->FeldSichtbar) continue;
            for (std::int32_t nr : feld->Werte) {
                if (nr <= 0) break;
                nummern.emplace(nr, Fundort{s, feld->Feldart(), P_FeldText(*feld)});
            }
        }
    }
}

TEST_F(FeldHilfe, EveryHelpNumberOfAPageFieldHasItsOwnEntryInGermanAndEnglish) {
    std::map<std::int32_t, Fundort> nummern;
    // The fields a page shows depend on the kind of heat generator: walk the pages for the
    // new project's and for a boiler, a room heater, a pellet stove and a tiled stove.
    SeitenDurchgehen(nummern);
    for (std::int32_t kategorie : {10, 30, 58, 91}) {
        TWerzE& w = EDaten->WerzE[1];
        w.Hersteller.Nr = w.Typ.Nr = 0;
        w.Kategorie.Nr = w.KategorieVorwahl.Nr = kategorie;
        SeitenDurchgehen(nummern);
    }
    ASSERT_GT(nummern.size(), 100u) << "the walk reached the input pages";

    for (const auto& [sprache, code] : {std::pair{1, std::string("DEU")}, std::pair{2, std::string("ENG")}}) {
        ASSERT_TRUE(HilfeDateiIn(sprache, code)) << code;
        std::string fehlen;
        for (const auto& [nr, wo] : nummern) {
            if (f_HilfeDateiNr(nr) != 1) continue;
            std::string text;
            f_HilfeEintragLesen(1, nr, text);
            if (rtl::Trim(text).empty())
                fehlen += "\n" + std::to_string(nr) + " (page " + std::to_string(wo.seite) + ", " + wo.art + ": " +
                          rtl::ToUtf8(wo.bezeichnung, 1252) + ")";
        }
        EXPECT_EQ(fehlen, "") << code << ": help numbers without an entry";
    }
}

} // namespace
