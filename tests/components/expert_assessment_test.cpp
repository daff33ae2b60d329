#include "components/expert_assessment.h"

#include "komponenten_test.h"
#include "model/model_services.h"

using namespace ofenix;
using namespace komponententest;

namespace {

class Gutachten : public KomponentenTest {
  protected:
    void SetUp() override {
        KomponentenTest::SetUp();
        // One domestic appliance calculated by the one-appliance method; routing 21 leaves
        // the chimney height out of the rules.
        TKonzepE& k = EDaten->KonzepE;
        k.xAnzE.Nr = 1;
        k.AnzWiE[1].Nr = 201;
        k.HausIndustrie.Nr = 1;
        k.Luftfuehrung.Nr = 21;
        AktComData3.BerEfbAlsEfb.Nr = 2;
        AktComData2.NormEFB[1].Nr = 211;
        ModelServices().AuswahlText = [](const TAuswahl& wert, std::span<const std::int32_t> listen) {
            return "Option " + std::to_string(wert.Nr) + " (" + std::to_string(listen[0]) + ")";
        };
    }
};

TEST_F(Gutachten, OhneGrundLeer) {
    std::string liste = "alt", text = "alt";
    P_GutachtenGruende(liste);
    P_GutachtenGruendeText(text);
    EXPECT_EQ(liste, "");
    EXPECT_EQ(text, "");
}

TEST_F(Gutachten, AbluftgeraetBrauchtEinGutachten) {
    EDaten->WerzE[1].Kategorie.Nr = 100;
    std::string liste;
    P_GutachtenGruende(liste);
    // The heading carries the text of the option chosen for one domestic appliance.
    EXPECT_EQ(liste, "100100,Option 211 (1311);100106;100999");

    // An industrial plant names its own option.
    EDaten->KonzepE.HausIndustrie.Nr = 2;
    AktComData2.NormEFB[2].Nr = 121;
    P_GutachtenGruende(liste);
    EXPECT_EQ(liste, "100100,Option 121 (1321);100106;100999");
}

TEST_F(Gutachten, TexteMitParameterInJedemPlatzhalter) {
    EDaten->WerzE[1].Kategorie.Nr = 100;
    MeldungsListe.Add("100100;;Outside %% - see %%:");
    MeldungsListe.Add("100106;;Exhaust-air device.");
    MeldungsListe.Add("100999;;End.");
    std::string text;
    P_GutachtenGruendeText(text);
    EXPECT_EQ(text, "Outside Option 211 (1311) - see Option 211 (1311):////Exhaust-air device.////End.");
}

} // namespace
