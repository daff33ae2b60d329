// The remark on systems without a pressure balance, in the program's own message texts: it
// names every such system and says that their conditions count as not met (they are marked
// failed), not that they are left unassessed.
#include "calc/calculation_run.h"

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
// merely left unfound.
TEST_F(Gleichgewichtsbemerkung, NenntJedesSystemUndSagtNichtErfuellt) {
    TAnlage a{1, 2, false, 1, "short chimney", TFeuerArt::Fest};
    a.Hoehe = -3;
    P_Anlage(a);
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    const std::string text = P_BemerkungenKomponenteText(0, false);
    EXPECT_NE(text.find("F\xFCr die Systeme 0 und 1 gibt es nachweislich kein Druckgleichgewicht: je eine "
                        "Feuerst\xE4tte erh\xE4lt bei keinem zul\xE4ssigen Massenstrom den Zug, den sie braucht \x96 "
                        "ihre Bedingungen gelten als nicht erf\xFCllt."),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("gefunden"), std::string::npos) << text;
    EXPECT_EQ(text.find("nicht bewertet"), std::string::npos) << text;
}

} // namespace
