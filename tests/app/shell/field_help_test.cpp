// The F1 help of the fields in the started program: every help number a page's field carries
// has an entry of its own in every language the program ships (not the kind's general text),
// and F1 on a field shows that field's entry.
#include "app/help_texts.h"
#include "app/shell/help_window.h"
#include "app/shell/settings_pages.h"
#include "common/data_files.h"
#include "model/common_data.h"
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

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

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

// Shows every page that has a builder and records the help numbers of its shown fields; a
// field that names one number twice would show its entry twice and goes to `doppelt`.
void SeitenDurchgehen(std::map<std::int32_t, Fundort>& nummern, std::string& doppelt) {
    for (int s = 1; s <= SeiteLetzte; ++s) {
        if (!f_SeiteDefiniert(s) || !AblaTab[s].Aufbau || AblaTab[s].Aufbau == &P_LeereSeiteAufbauen) continue;
        P_ZeigeSeite(s, false, true, nullptr, 0, -1, -1, -1);
        TzqForm* form = f_SeitenForm(s);
        if (!form) continue;
        for (int i = 1; i <= form->Felder.Benutzt; ++i) {
            const TMV* feld = form->Felder[i];
            if (!feld->FeldSichtbar) continue;
            std::set<std::int32_t> eigene;
            for (std::int32_t nr : feld->Werte) {
                if (nr <= 0) break;
                nummern.emplace(nr, Fundort{s, feld->Feldart(), P_FeldText(*feld)});
                if (!eigene.insert(nr).second)
                    doppelt += " " + std::to_string(nr) + " (page " + std::to_string(s) + ")";
            }
        }
    }
}

TEST_F(FeldHilfe, EveryHelpNumberOfAPageFieldHasItsOwnEntryInGermanAndEnglish) {
    std::map<std::int32_t, Fundort> nummern;
    std::string doppelt;
    // The fields a page shows depend on the project: walk the pages for the new project and
    // again after each change below, which add up (kinds of heat generator, then the
    // accessories and the optional parts that bring pages and rows of their own).
    SeitenDurchgehen(nummern, doppelt);
    TWerzE& w = EDaten->WerzE[1];
    TKonzepE& k = EDaten->KonzepE;
    for (std::int32_t kategorie : {10, 16, 20, 30, 40, 52, 54, 58, 80, 91, 100, 70}) {
        w.Hersteller.Nr = w.Typ.Nr = 0;
        w.Kategorie.Nr = w.KategorieVorwahl.Nr = kategorie;
        SeitenDurchgehen(nummern, doppelt);
    }
    const std::function<void()> aenderungen[] = {
        [&] { w.MitGeblaese.Wert = 2; },
        [&] { k.NLVVorh.Wert = k.DueseVorh.Wert = k.SKVVorh.Wert = k.ASDVorh.Wert = 2; },
        [&] { w.RSSVorh.Wert = EDaten->RSSE[1].Vorh.Wert = EDaten->WTE[1].Vorh.Wert = 2; },
        [&] { w.Check_Dampf.Wert = 2; },
        [] { AktComData0.StaubereichEingabe.Nr = AktComData0.StaubereichEingabe.Nr == 1 ? 2 : 1; },
    };
    for (const auto& aenderung : aenderungen) {
        aenderung();
        SeitenDurchgehen(nummern, doppelt);
    }
    ASSERT_GT(nummern.size(), 100u) << "the walk reached the input pages";
    EXPECT_EQ(doppelt, "") << "fields naming a help number twice";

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

// The text the help window shows, one line per paragraph that is not empty.
std::vector<std::string> HilfeZeilen() {
    std::vector<std::string> zeilen;
    const THilfeForm* h = f_HilfeForm();
    if (!h) return zeilen;
    for (int i = 0; i < h->Text->Lines().Count(); ++i)
        if (!h->Text->Lines().Strings(i).empty()) zeilen.push_back(h->Text->Lines().Strings(i));
    return zeilen;
}

// F1 in a field: the window shows the entry of the field's help number, titled with page and
// caption; F1 again closes it. After the switch to English the same key shows the English entry.
TEST_F(FeldHilfe, F1OnTheNominalHeatOutputExplainsThatFieldInGermanAndInEnglish) {
    auto fokussieren = [] {
        P_ZeigeSeite(60, false, true, nullptr, 0, -1, -1, -1);
        TMV* leistung = f_FeldZuDaten(TWertRef(&EDaten->WerzE[1].QN[2]));
        if (leistung) P_FeldFokussieren(AktDatenForm, leistung);
        return leistung;
    };
    ASSERT_NE(fokussieren(), nullptr);
    ASSERT_EQ(f_AktuellesFeld()->Werte[0], 6210);
    vt::SendKey(vcl::VK_F1);
    THilfeForm* h = f_HilfeForm();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->Visible());
    EXPECT_NE(h->Titel->Caption().find("Nennw\xE4rmeleistung"), std::string::npos) << h->Titel->Caption();
    const std::vector<std::string> deutsch = HilfeZeilen();
    ASSERT_GE(deutsch.size(), 2u);
    EXPECT_EQ(deutsch[0], "Nennw\xE4rmeleistung");
    EXPECT_EQ(deutsch[1], "Die Nennw\xE4rmeleistung der Feuerst\xE4tte in kW: die gr\xF6\xDFte W\xE4rmeleistung im "
                          "Dauerbetrieb nach Herstellerangabe. Sie steht auf dem Typschild und im Datenblatt. Bei "
                          "einstellbarer Leistung geben Sie die eingestellte Leistung an.");
    vt::SendKey(vcl::VK_F1);
    EXPECT_FALSE(h->Visible()) << "a second F1 closes the help";

    UserCfg.Sprache.Nr = 2;
    P_SpracheGeaendert();
    ASSERT_NE(fokussieren(), nullptr);
    vt::SendKey(vcl::VK_F1);
    EXPECT_TRUE(h->Visible());
    const std::vector<std::string> englisch = HilfeZeilen();
    ASSERT_GE(englisch.size(), 2u);
    EXPECT_EQ(englisch[0], "Nominal heat output");
    EXPECT_EQ(englisch[1], "The nominal heat output of the appliance in kW: the largest heat output in continuous "
                           "operation stated by the manufacturer. It is given on the type plate and in the data "
                           "sheet. With an adjustable output, enter the set output.");
}

// A number field's entry shows the field's limits in the unit the field shows (the limits of
// the ambient temperature are kept as 173 K and 373 K), and an automatic value ends with the
// note how to enter an own value.
TEST_F(FeldHilfe, TheRangeOfANumberFieldIsShownInTheFieldsUnit) {
    P_ZeigeSeite(32, false, true, nullptr, 0, -1, -1, -1);
    TMV* umgebung = f_FeldZuDaten(TWertRef(&EDaten->UmgE.TuD));
    ASSERT_NE(umgebung, nullptr);
    P_FeldFokussieren(AktDatenForm, umgebung);
    ASSERT_EQ(umgebung->Werte[0], 3420);
    ASSERT_EQ(umgebung->Zustand & 3, 3) << "the standard values are switched on";
    vt::SendKey(vcl::VK_F1);
    const std::vector<std::string> zeilen = HilfeZeilen();
    ASSERT_GE(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0], "Umgebung");
    EXPECT_EQ(zeilen[2], "Eingabebereich: -100 \xB0" "C bis 100 \xB0" "C.");
    EXPECT_EQ(zeilen[3], "Dieser Wert wird automatisch ermittelt. Um einen eigenen Wert einzugeben, schalten Sie "
                         "die Automatik mit F4 aus.");
}

} // namespace
