#include "app/exchange_writer.h"

#include "common/folders.h"
#include "components/designations.h"
#include "model/user_config.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "tests/app/app_fixture.h"
#include "tests/app/exchange_project.h"
#include "ui/data/selection_lists.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace ofenix;

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream in(text);
    for (std::string s; std::getline(in, s);) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        z.push_back(s);
    }
    return z;
}

// Lines from the first line starting with `von` up to the line before the next one
// starting with `bis`.
std::vector<std::string> Block(const std::string& text, const std::string& von, const std::string& bis) {
    std::vector<std::string> block;
    bool drin = false;
    for (const std::string& z : Zeilen(text)) {
        if (drin && z.starts_with(bis)) break;
        if (z.starts_with(von)) drin = true;
        if (drin) block.push_back(z);
    }
    return block;
}

class Export : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        apptest::P_KleinesProjekt();
    }
};

TEST_F(Export, SmallProjectPlain) {
    std::ifstream datei(std::string(MIVO_SOURCE_DIR) + "/tests/fixtures/app/export_small_project.txt",
                        std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    std::string erwartet;
    for (const std::string& z : Zeilen(rtl::FromUtf8(inhalt.str())))
        erwartet += z + "\r\n";
    const std::string sysklass = f_ProduktBezeichnung(1);
    const std::string anlklass = f_ProduktBezeichnungNachModus(1);
    for (const auto& [marke, wert] : {std::pair<std::string, std::string>{"{PFAD}", f_ProgrammPfad("")},
                                      {"{SYSKLASS}", sysklass},
                                      {"{ANLKLASS}", anlklass}})
        erwartet.replace(erwartet.find(marke), marke.size(), wert);

    EXPECT_EQ(f_ExportText(1, false, false), erwartet);
}

TEST_F(Export, LevelsInTheShortAndTheExtendedForm) {
    TKonzepE& k = EDaten->KonzepE;
    k.xAnzE.Nr = 3;
    k.AnzWiE[1].Nr = 202;
    k.AnzWiE[2].Nr = 101;
    k.AnzWiE[3].Nr = 103;
    k.VerbSubAbs[2].Nr = 2;
    k.VerbSubAbs[3].Nr = 1;
    EXPECT_EQ(Block(f_ExportText(1, false, false), "BEL=", "HAUSINDU"),
              (std::vector<std::string>{"BEL=3", "FAB1=2", "FAB2=1", "FAB3=3", "ABSVERB_E1=1", "ABSVERB_E2=2",
                                        "ABSVERB_E3=1", "ABSSCHO=1"}));
    EXPECT_EQ(
        Block(f_ExportText(1, false, true), "E=", "HAUSINDU"),
        (std::vector<std::string>{"E=3", "FEU_E1=2", "FEU_E2=1", "FEU_E3=3", "KAS_E1=2", "KAS_E2=1",
                                  "KAS_E3=1", "ABSVERB_E1=1", "ABSVERB_E2=2", "ABSVERB_E3=1", "ABSSCHO=1"}));
}

TEST_F(Export, HeatGeneratorVariants) {
    TWerzE& w = EDaten->WerzE[1];
    w.QSAuto.Wert = 2;         // automatic cross-section: said so, no shape, sizes or fitting
    w.QNminAngegeben.Wert = 1; // nominal stage only
    w.Hersteller.Nr = -1;
    w.MitGeblaese.Wert = 2;
    EXPECT_EQ(Block(f_ExportText(1, false, false), "FEU=", "AR="),
              (std::vector<std::string>{"FEU=1", "KAT=57", "HERNR=1999", "TYPNR=12", "BST=4", "GEBL=2",
                                        "GEBLG=1", "QAUTO=2", "LAST=2", "QN=20", "QF=21,5", "CO2W=10",
                                        "MW=9,5", "TW=70", "PW=50"}));
}

TEST_F(Export, UndefinedValuesAndFittingAngles) {
    TWerzE& w = EDaten->WerzE[1];
    w.PW[2].Wert = Undefiniert;
    w.TW[2].Wert = Undefiniert;
    EDaten->AKGeoE[34].Wid[1].Win.Wert = 22.5;
    EDaten->AKGeoE[34].Wid[2] = EDaten->AKGeoE[34].Wid[1];
    EDaten->AKGeoE[34].Wid[2].Art.Nr = 56; // a kind without angle
    const std::string t = f_ExportText(1, false, false);
    EXPECT_NE(t.find("\r\nTW=?\r\nPW=?\r\n"), std::string::npos);
    // The angle keeps a point: a comma would split the fitting list.
    EXPECT_EQ(Block(t, "VGEO=", "SBAU="),
              (std::vector<std::string>{"VGEO=1", "H=500", "L=1200", "WID=2/2/22.5", "WID=2/56/0"}));
}

TEST_F(Export, ElementListsAreDecimalNumbers) {
    EDaten->E2B.KnoES[1].Text = std::string("1") + f_ZahlZeichen(10) + f_ZahlZeichen(37);
    EXPECT_NE(f_ExportText(1, false, false).find("\r\nKNO=1/10/37\r\n"), std::string::npos);
}

TEST_F(Export, ConstructionHeightIsRaisedToTheChimney) {
    EDaten->SBauhoehe.Wert = 10; // above the chimney's 8 m: kept
    EDaten->SBaulaenge.Wert = 1;
    std::string t = f_ExportText(1, false, false);
    EXPECT_NE(t.find("\r\nHGES=10000\r\nLGES=10000\r\n"), std::string::npos);
    EXPECT_DOUBLE_EQ(EDaten->SBaulaenge.Wert, 10);
    EDaten->SBauhoehe.Wert = 5; // below: raised and stored back
    t = f_ExportText(1, false, false);
    EXPECT_NE(t.find("\r\nHGES=8000\r\nLGES=8000\r\n"), std::string::npos);
    EXPECT_DOUBLE_EQ(EDaten->SBauhoehe.Wert, 8);
}

TEST_F(Export, ResultLine) {
    EXPECT_NE(f_ExportText(-3, false, false).find("[Ergebnis]\r\nERG=-1\r\n\r\n"), std::string::npos);
    EXPECT_NE(f_ExportText(0, true, false)
                  .find("ERG        = 0                    | Ergebnis fehlt / ev. Fehler\r\n\r\n"),
              std::string::npos);
    const std::string t = f_ExportText(2, false, false);
    EXPECT_EQ(t.substr(t.size() - 9), "ERG=1\r\n\r\n");
}

// The comment of a room's air kinds follows the number, also where the stored text was left
// behind (the classification sets an opening to the outside by number only).
TEST_F(Export, TheAirKindsCommentFollowsItsNumberNotAStaleText) {
    struct Fall {
        std::int32_t zul, abl;
        const char* zulText; // from the supply and exhaust lists as the pages show them
        const char* ablText;
    };
    const Fall faelle[] = {
        {2, 2, "Zuluft\xF6""ffnung ins Freie", "Abluft\xF6""ffnung ins Freie"},
        {3, 13, "Zuluftleitung", "Abluftleitung"},
        {-1, -1, "keine Zuluft", "keine Abluft"},
    };
    // The selection lists of the program folder, as the program loads them at start.
    ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_AWL.TX$", prog + "/ofe_AWL.TX$", false));
    struct Listen {
        ~Listen() {
            Katalog.Clear();
            AuswahlListe.Clear();
        }
    } listen;
    ASSERT_TRUE(f_KatalogLaden());
    TRaumE& raum = EDaten->LvbE[1].RaumE[1];
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zul);
        raum.RZulArtE.Nr = f.zul;
        raum.RZulArtE.Text = "veraltet";
        raum.RAblArtE.Nr = f.abl;
        raum.RAblArtE.Text = "veraltet";
        const std::vector<std::string> zeilen = Zeilen(f_ExportText(1, true, false));
        const auto zeile = [&](const std::string& schluessel) {
            for (const std::string& z : zeilen)
                if (z.starts_with(schluessel + " ")) return z;
            return std::string();
        };
        const std::string zul = zeile("ZUL"), abl = zeile("ABL");
        ASSERT_FALSE(zul.empty());
        ASSERT_FALSE(abl.empty());
        EXPECT_TRUE(zul.ends_with(std::string("| ") + f.zulText)) << zul;
        EXPECT_TRUE(abl.ends_with(std::string("| ") + f.ablText)) << abl;
        // The plain form carries no comment: the number alone.
        const std::string plain = f_ExportText(1, false, false);
        EXPECT_NE(plain.find("\r\nZUL=" + (f.zul == -1 ? std::string() : std::to_string(f.zul)) + "\r\n"),
                  std::string::npos);
    }
}

TEST_F(Export, NoConnectingPiecesWhenTheApplianceHasNone) {
    EDaten->VerbstVorhanden.Wert = 1; // one appliance joined to the chimney directly
    const std::string t = f_ExportText(1, false, false);
    EXPECT_EQ(t.find("VBAU="), std::string::npos);
    EXPECT_EQ(t.find("VGEO="), std::string::npos);
    EXPECT_NE(t.find("\r\nSBAU=1\r\n"), std::string::npos);
    EXPECT_NE(t.find("\r\nSGEO=1\r\n"), std::string::npos);
}

// The format ends a value at "//" and at three blanks and a bar, and other programs read it
// so: the line is written as it always was, and the writer names the values that come back
// cut, by heading and key.
TEST_F(Export, ValuesTheFormatCutsAreCollected) {
    struct Fall {
        int adresse, zeile;
        const char* text;
        std::string zeileImText; // the plain line as the file holds it
        std::vector<std::string> nichtGanz;
    };
    const std::vector<Fall> faelle = {
        {2, 4, "Web http://ofenbau.de", "\r\nSTR=Web http://ofenbau.de\r\n", {"Adresse2 STR: Web http://ofenbau.de"}},
        {1, 1, "Hof   | Tor 2", "\r\nNAME1=Hof   | Tor 2\r\n", {"Adresse1 NAME1: Hof   | Tor 2"}},
        // Line 5 goes as postcode and town: the town is the value that is cut.
        {3, 5, "12345 Ofenstadt//Nord", "\r\nORT=Ofenstadt//Nord\r\n", {"Adresse3 ORT: Ofenstadt//Nord"}},
        // One slash, a bar without the three blanks: read whole.
        {4, 15, "info@ofenbau.de / Hof | Tor", "\r\nEMAIL=info@ofenbau.de / Hof | Tor\r\n", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        std::string& feld = EDaten->AdrE.SubAdresse[f.adresse].Item[f.zeile].Text;
        const std::string vorher = feld;
        feld = f.text;
        for (const bool formatiert : {false, true}) {
            std::vector<std::string> nichtGanz{"alt"};
            const std::string t = f_ExportText(1, formatiert, false, &nichtGanz);
            EXPECT_EQ(nichtGanz, f.nichtGanz) << formatiert;
            if (!formatiert) EXPECT_NE(t.find(f.zeileImText), std::string::npos) << t;
        }
        feld = vorher;
    }
    std::vector<std::string> nichtGanz{"alt"};
    f_ExportText(1, true, true, &nichtGanz);
    EXPECT_EQ(nichtGanz, std::vector<std::string>{});
}

TEST_F(Export, FileChoiceAndFailedWrite) {
    std::vector<std::string> protokoll;
    AppServices().EndeProtokoll = [&](int art, const std::string& routine, const std::string& text) {
        protokoll.push_back(std::to_string(art) + "|" + routine + "|" + text);
    };
    const std::string benutzer = f_BenutzerDateiPfad(ExportDateiName);
    const std::string nutzer = f_NutzerDateiPfad(ExportDateiName);

    EXPECT_FALSE(P_Export(1)); // not asked for
    EXPECT_FALSE(rtl::FileExists(benutzer));

    UserCfg.DoExport.Wert = 2;
    ASSERT_TRUE(P_Export(1));
    EXPECT_EQ(Read(benutzer), f_ExportText(1, false, false));
    UserCfg.DoExportFormatiert.Wert = 2;
    ASSERT_TRUE(P_Export(1));
    EXPECT_EQ(Read(benutzer), f_ExportText(1, true, false));
    UserCfg.DoExport.Wert = 1;
    UserCfg.DoExportFormatiert.Wert = 1;

    SchnittstellenArt = 3; // an outside offer program started Ofenix
    ASSERT_TRUE(rtl::DeleteFile(benutzer));
    ASSERT_TRUE(P_Export(1));
    EXPECT_TRUE(rtl::FileExists(benutzer));

    ErweitertParam = 1;
    ASSERT_TRUE(P_Export(-1));
    EXPECT_EQ(Read(nutzer), f_ExportText(-1, false, true));

    // A failed write keeps the old file and is logged.
    const std::string alt = Read(nutzer);
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_FALSE(P_Export(1));
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Read(nutzer), alt);
    EXPECT_EQ(protokoll,
              std::vector<std::string>{"1|Procedure U_Start.P_Export|Fehler beim Schreiben der Exportdatei"});

    int varo = 0;
    ShellServices().IstTarifoSchnittstelle = [] { return true; };
    AppServices().ExportVaro = [&](int ergebnis) {
        varo = ergebnis;
        return true;
    };
    EXPECT_TRUE(P_Export(5));
    EXPECT_EQ(varo, 5);
}

} // namespace
