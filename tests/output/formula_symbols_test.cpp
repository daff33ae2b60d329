// Formula symbols with the texts of the program folder: symbols with their subscript
// markup, descriptions from the text table, the two standard options, other languages, and
// the hooks of the lower layers once installed.
#include "common/common_services.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/component_services.h"
#include "components/standard_options.h"
#include "model/category_texts.h"
#include "model/common_data.h"
#include "model/project_record.h"
#include "platform/rtl/strings.h"
#include "tests/output/details_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace ofenix;

namespace {

class Formelzeichen : public ofenix::testing::DetailTest {
  protected:
    // One domestic heat generator calculated by the one-appliance method with standard option
    // `option` (111 the first, 211 the second).
    static void Normoption(int option) {
        TKonzepE& k = EDaten->KonzepE;
        k.xAnzE.Nr = 1;
        k.AnzWiE[1].Nr = 101;
        k.HausIndustrie.Nr = 1;
        AktComData3.BerEfbAlsEfb.Nr = 2;
        EDaten->E2B.WerzEN = 1;
        EDaten->E2B.WerzES[1].Text = "1";
        AktComData2.NormEFB[1].Nr = option;
    }
};

struct FormelFall {
    std::int32_t code;
    int art;
    const char* erwartet; // UTF-8
};

TEST_F(Formelzeichen, CodesGiveSymbolsWithSubscriptsAndTheirDescriptions) {
    const FormelFall faelle[] = {
        // A description written for the symbol, by output kind.
        {3120, FormelMitBeschreibung, "CO[@T+]2[@T-]|Nenn-CO2-Gehalt"},
        {3120, FormelNurSymbol, "CO[@T+]2[@T-]"},
        {3120, FormelNurBeschreibung, "Nenn-CO2-Gehalt"},
        // A description that is a text-table entry.
        {13010, FormelMitBeschreibung, "m|Abgasmassenstrom"},
        {13010, FormelNurBeschreibung, "Abgasmassenstrom"},
        {1030, FormelMitBeschreibung, "a[@T+]2[@T-]|Kennlinienbeiwert"},
        {16260, FormelMitBeschreibung, "P[@T+]ZÜ[@T-]|Überdruck"},
        {16015, FormelNurBeschreibung, "Notwendiger Förderdruck für die Zuluft"},
        // No description: every kind gives the symbol.
        {16170, FormelMitBeschreibung, "P[@T+]W[@T-]"},
        {16170, FormelNurSymbol, "P[@T+]W[@T-]"},
        {16170, FormelNurBeschreibung, "P[@T+]W[@T-]"},
        {8030, FormelNurSymbol, "H[@T+]2[@T-]O"},
        // The entry stands in front, and there is no "|".
        {19070, FormelMitBeschreibung, "Zuschlag P[@T+]F[@T-]"},
        {19070, FormelNurBeschreibung, "Zuschlag P[@T+]F[@T-]"},
        // Blanks inside the symbol stay; the first alternative of the first standard option.
        {13060, FormelMitBeschreibung, "m[@T+]W,tat[@T-] - m[@T+]W[@T-]|Differenz"},
        {20140, FormelNurSymbol, "t[@T+]uF[@T-]"},
        {16124, FormelNurSymbol, "P[@T+]max[@T-]-P[@T+]ZÜ[@T-]"},
        {20110, FormelMitBeschreibung, "t[@T+]ob[@T-]-30°C|Differenz"},
        // Descriptions whose recorded wording had faults.
        {20200, FormelNurBeschreibung, "Tatsächliche Abgastemperatur"},
        {20050, FormelNurBeschreibung, "Innenwandtemperatur vor dem letzten Abschnitt"},
        {116220, FormelMitBeschreibung, "PZ-PZe"},
        {116280, FormelMitBeschreibung, "PZÜe-PZÜ"},
        {120060, FormelNurSymbol, "tiob-tg"},
        // Codes without a symbol.
        {0, FormelMitBeschreibung, ""},
        {1011, FormelNurSymbol, ""},
        {16125, FormelNurBeschreibung, ""},
        {-13010, FormelMitBeschreibung, ""},
        {999999, FormelNurSymbol, ""},
    };
    ASSERT_FALSE(f_NormOption2Gewaehlt());
    for (const FormelFall& f : faelle)
        EXPECT_EQ(f_FormelZeichen(f.code, f.art), A(f.erwartet)) << f.code << " kind " << f.art;
}

TEST_F(Formelzeichen, TheSecondStandardOptionTakesTheSecondAlternative) {
    Normoption(211);
    ASSERT_TRUE(f_NormOption2Gewaehlt());
    EXPECT_EQ(f_FormelZeichen(20140, FormelNurSymbol), "t[@T+]uo[@T-]");
    EXPECT_EQ(f_FormelZeichen(16124, FormelNurSymbol), "P[@T+]exc[@T-]-P[@T+]ZO[@T-]");
    EXPECT_EQ(f_FormelZeichen(116280, FormelMitBeschreibung), "PZOe-PZO");
    EXPECT_EQ(f_FormelZeichen(13060, FormelMitBeschreibung), "m[@T+]Wc[@T-] - m[@T+]W[@T-]|Differenz");
    EXPECT_EQ(f_FormelZeichen(16015, FormelMitBeschreibung),
              A("P[@T+]B[@T-]|Notwendiger Förderdruck für die Zuluft"));
    Normoption(111);
    EXPECT_FALSE(f_NormOption2Gewaehlt());
    EXPECT_EQ(f_FormelZeichen(20140, FormelNurSymbol), "t[@T+]uF[@T-]");
}

TEST_F(Formelzeichen, OtherLanguagesGetTheSymbolOnly) {
    for (int sprache : {2, 3, 19}) {
        UserCfg.Sprache.Nr = sprache;
        for (int art : {FormelMitBeschreibung, FormelNurSymbol, FormelNurBeschreibung}) {
            EXPECT_EQ(f_FormelZeichen(3120, art), "CO[@T+]2[@T-]") << sprache << " " << art;
            EXPECT_EQ(f_FormelZeichen(13010, art), "m") << sprache << " " << art;
        }
    }
}

// The symbols recorded with the wording of the program are the ones it gives: the part
// before "|", the first alternative; 19070 with its entry in front.
TEST_F(Formelzeichen, EveryRecordedSymbolIsTheProgramsSymbol) {
    std::ifstream datei(std::string(MIVO_SOURCE_DIR) + "/data/ofenix/text_uses/output.tsv");
    ASSERT_TRUE(datei);
    std::string zeile;
    int anzahl = 0;
    while (std::getline(datei, zeile)) {
        if (zeile.rfind("S\t", 0) != 0) continue;
        std::vector<std::string> spalten;
        std::stringstream s(zeile);
        for (std::string feld; std::getline(s, feld, '\t');)
            spalten.push_back(feld);
        ASSERT_GE(spalten.size(), 4u) << zeile;
        const int code = std::stoi(spalten[1]);
        std::string symbol = A(spalten[3].substr(0, spalten[3].find('|')));
        symbol = symbol.substr(0, symbol.find('~'));
        if (code == 19070) symbol = f_TextEinzahl(Tst[1964]) + " " + symbol;
        EXPECT_EQ(f_FormelZeichen(code, FormelNurSymbol), symbol) << code;
        ++anzahl;
    }
    EXPECT_EQ(anzahl, 136);
}

TEST_F(Formelzeichen, TheLowerLayersHooksAnswerWithTheRealSymbols) {
    P_CommonServicesStandard();
    P_ComponentServicesStandard();
    EXPECT_EQ(CommonServices().FormelZeichen(3120, FormelMitBeschreibung), "");
    EXPECT_EQ(f_FormelSymbol16190(), "");

    P_FormelZeichenInstallieren();
    EXPECT_EQ(CommonServices().FormelZeichen(3120, FormelMitBeschreibung), "CO[@T+]2[@T-]|Nenn-CO2-Gehalt");
    EXPECT_EQ(CommonServices().FormelZeichen(3120, FormelNurBeschreibung), "Nenn-CO2-Gehalt");
    EXPECT_EQ(ComponentServices().FormelZeichen(3120, true), "CO[@T+]2[@T-]|Nenn-CO2-Gehalt");
    EXPECT_EQ(ComponentServices().FormelZeichen(3120, false), "CO[@T+]2[@T-]");
    // Callers of the base layer: the draught symbol by operating mode.
    EXPECT_EQ(f_FormelSymbol16190(), "P[@T+]Z[@T-]");
    CommonServices().IstUeberdruckBetrieb = [] { return true; };
    EXPECT_EQ(f_FormelSymbol16190(), A("P[@T+]ZÜ[@T-]"));
}

} // namespace
