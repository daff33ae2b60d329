// The remark on systems without a pressure balance, in the program's own message texts: it
// names every such system with its load case as the result page offers it, and says that
// their conditions count as not met (they are marked failed), not that they are left
// unassessed.
#include "calc/calculation_run.h"
#include "calc/script_multi.h"

#include "common/data_files.h"
#include "common/folders.h"
#include "common/messages.h"
#include "model/remarks.h"
#include "platform/rtl/files.h"
#include "tests/calc/network_layouts.h"
#include "tests/calc/run_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace ofenix;
using namespace calctest;

namespace {

class Gleichgewichtsbemerkung : public Lauf {
  protected:
    void SetUp() override {
        Lauf::SetUp();
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_MLD.TX$", prog + "/ofe_MLD.TX$", false));
        ASSERT_TRUE(f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true));
    }
    void TearDown() override {
        MeldungsListe.Clear();
        Lauf::TearDown();
    }
};

// Wood-burning boilers on a chimney of 1 m: neither system with both in operation (0 and 1)
// balances, and that is shown (a boiler is short of draught at every permitted flow), not
// merely left unfound. The boilers have no smallest output, so the temperature condition
// (system 0) is worked out at the nominal output too.
TEST_F(Gleichgewichtsbemerkung, NenntJedesSystemUndSagtNichtErfuellt) {
    TAnlage a{1, 2, false, 1, "short chimney", TFeuerArt::Fest};
    a.Hoehe = -3;
    P_Anlage(a);
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    const std::string text = P_BemerkungenKomponenteText(0, false);
    EXPECT_NE(text.find("F\xFCr die Systeme 0 (Temperaturbedingung: Alle Feuerst\xE4tten mit Nennw\xE4rmeleistung) "
                        "und 1 (Lastfall (a): Alle Feuerst\xE4tten mit Nennw\xE4rmeleistung) "
                        "gibt es nachweislich kein Druckgleichgewicht: je eine "
                        "Feuerst\xE4tte erh\xE4lt bei keinem zul\xE4ssigen Massenstrom den Zug, den sie braucht \x96 "
                        "ihre Bedingungen gelten als nicht erf\xFCllt."),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("gefunden"), std::string::npos) << text;
    EXPECT_EQ(text.find("nicht bewertet"), std::string::npos) << text;
}

// Each system of a several-appliance run by the result kind it belongs to, which heat
// generators run in it and at which load: three gas boilers with a smallest output. The
// plants are planned by the second standard option, which calls a heat generator
// "Feuerstätte".
TEST_F(Gleichgewichtsbemerkung, JedesSystemMitSeinemLastfall) {
    P_Anlage(TAnlage{1, 3, false, 0, "three gas boilers"});
    ASSERT_TRUE(f_RechneNachTeil2());
    const std::pair<int, const char*> faelle[] = {
        {0, "Temperaturbedingung: Alle Feuerst\xE4tten mit kleinster W\xE4rmeleistung"},
        {1, "Lastfall (a): Alle Feuerst\xE4tten mit Nennw\xE4rmeleistung"},
        {2, "Lastfall (b): Alle Feuerst\xE4tten mit kleinster W\xE4rmeleistung"},
        {3, ""}, // never calculated
        {4, "Lastfall (c): Feuerst\xE4tte 1 allein mit Nennw\xE4rmeleistung"},
        {9, "Lastfall (d): Feuerst\xE4tte 2 allein mit kleinster W\xE4rmeleistung"},
        {14, "R\xFC""ckstr\xF6mung bei Nennlast: alle au\xDF""er der Feuerst\xE4tte 3 mit Nennw\xE4rmeleistung"},
        {7, "R\xFC""ckstr\xF6mung bei kleinster Leistung: alle au\xDF""er der Feuerst\xE4tte 1 mit kleinster "
            "W\xE4rmeleistung"},
    };
    for (const auto& [V, text] : faelle)
        EXPECT_EQ(f_SystemFallText(V), text) << V;

    // Three systems in the remark: every one reaches the text the result page shows.
    const int alle[] = {0};
    const std::string liste[] = {f_SystemListeText({4, 5, 14})};
    P_BemerkungMelden(92399, alle, liste, true, 0);
    EXPECT_EQ(P_BemerkungenKomponenteText(0, false),
              "F\xFCr die Systeme 4 (Lastfall (c): Feuerst\xE4tte 1 allein mit Nennw\xE4rmeleistung), "
              "5 (Lastfall (d): Feuerst\xE4tte 1 allein mit kleinster W\xE4rmeleistung) und "
              "14 (R\xFC""ckstr\xF6mung bei Nennlast: alle au\xDF""er der Feuerst\xE4tte 3 mit Nennw\xE4rmeleistung) "
              "wurde kein Druckgleichgewicht gefunden \x96 ihre Werte sind nicht gesichert, ihre Bedingungen "
              "gelten als nicht erf\xFCllt.");
}

} // namespace
