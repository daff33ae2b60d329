// The user configuration: defaults, the stored form read from files of other versions, the
// configuration file and the start-up steps.
#include "common/common_services.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/common_data_copies.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "tests/model/field_text.h"
#include "tests/model/global_state.h"
#include "tests/model/record_walk.h"
#include "tests/support/ofenix_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

using namespace ofenix;
using namespace modeltest;
namespace fs = std::filesystem;

namespace {

// The defaults of the standard edition. Texts of list entries come from the test's list
// service as "L<list>/<entry>"; the country name is text 1400 of the text table.
const TErwartet Standard[] = {
    {"Sprache", "A 1 L1110/1"},
    {"Dialekt", "A 1 L1120/1"},
    {"Farbsatz", "A 2 L1140/2"},
    {"HighlightFeld", "A -1 L1142/-1"},
    {"HighlightMaus", "A 20 L1142/20"},
    {"BSchrift", "A 0 ?"},
    {"BSchriftgrad", "R 9 g20 u1"},
    {"StartSound", "C 1"},
    {"EndSound", "C 1"},
    {"KlickSound", "C 1"},
    {"MeldungSprachausgabe", "C 2"},
    {"HinweisSprachAusgabe", "C 2"},
    {"HGeoListe", "A 1 L3100/1"},
    {"HGeoNat", "A 10 L3140/10"},
    {"HGeoNatName", "S Text 1400"},
    {"HGeoBezirk", "A 0"},
    {"WerzHerListe", "A 2 L6040/2"},
    {"SchoHerListe", "A 2 L8040/2"},
    {"VerbHerListe", "A 2 L8040/2"},
    {"xAktDrucker", "A 101 L9010/101"},
    {"DispPrintDialog", "C 2"},
    {"DispPrintSeiten", "C 1"},
    {"DispPrintEnde", "C 1"},
    {"DruDIN", "C 2"},
    {"DruVBR", "C 2"},
    {"DruRUB", "C 2"},
    {"DruObT", "C 2"},
    {"DruBV", "C 2"},
    {"DruBSM", "C 1"},
    {"DruFirma", "C 1"},
    {"DruBem", "C 1"},
    {"DruBemSeite1", "C 1"},
    {"DruBemVerweisSeite1", "C 1"},
    {"DruErlText", "C 2"},
    {"DruHinweisFeu", "C 2"},
    {"DruHinweisEis", "C 2"},
    {"DruHinweisGut", "C 2"},
    {"DruGrafik", "C 1"},
    {"DruErgAuchMinLast", "C 2"},
    {"DruErgAuchOhneNL", "C 2"},
    {"DruErgAuchVorhS", "C 2"},
    {"DruAnhang[0]", "C 1"},
    {"DruAnhang[9]", "C 1"},
    {"AnhangPfad[0]", "S"},
    {"AnhangPfad[9]", "S"},
    {"AnhangAuswahlS[9]", "S"},
    {"DispHauptStatusToolbar", "C 2"},
    {"DruKopien", "A 1 L9050/1"},
    {"AusdruckArt", "A 2 L9020/2"},
    {"AusdruckEmpfaenger", "A 1"},
    {"ProjektSuchOrdner", "D 0"},
    {"ProjektSuchBegriff", "A 0"},
    {"xWerzSuchBegriff", "A 0"},
    {"WerzSuchKategorie", "A -1"},
    {"WerzSuchHersteller", "A -1"},
    {"WerzSuchFabrikat", "S"},
    {"WerzSuchBrennstoff", "A -1"},
    {"WerzSuchQNUG", "R 0 g11 u1"},
    {"WerzSuchQNOG", "R 0 g11 u1"},
    {"WerzSuchDUG", "R 0 g1 u3"},
    {"WerzSuchDOG", "R 0 g1 u3"},
    {"WerzSuchJahr", "A -1"},
    {"SchoSuchKategorie", "A -1"},
    {"SchoSuchHersteller", "A -1"},
    {"SchoSuchFabrikat", "S"},
    {"SchoSuchT", "R 273 g12 u2"},
    {"SchoSuchNPH", "A -1"},
    {"SchoSuchDW", "A -1"},
    {"SchoSuchKorr", "A -1"},
    {"SchoSuchSO", "A -1"},
    {"SchoSuchIWMat", "A -1"},
    {"SchoSuchZulassung", "A 0"},
    {"eMailAdresse", "A 1 L2210/1 s129"},
    {"eMailAnlage", "A -1 L2220/-1"},
    {"eMailBetrifft", "A 0 L2230/0"},
    {"eMailNachricht", "M"},
    {"eMailAlsHTML", "C 2"},
    {"TISOrdner", "D 0 c:\\TIS"},
    {"ZulassungsOrdner", "D 0"},
    {"AdrUeNaArt", "A 1 L1430/1"},
    {"AdrUeNaFile", "A 2 L1432/2"},
    {"AdrUeNaPfad", "D 2 c:\\n4705"},
    {"DoExport", "C 1"},
    {"DoExportFormatiert", "C 2"},
    {"AnzahlLetzteSitzungen", "A 3 L1630/3"},
    {"DetailStufe", "A 9 L1640/9"},
    {"Eingabetaste", "A 1 L1610/1"},
    {"StartAbla", "A 1 L1620/1"},
    {"AblaBlaetterFolge", "A 1 L1622/1"},
    {"WerzFilter.Art", "A -1"},
    {"WerzFilter.RWert", "R 0 g0 u1"},
    {"WerzFilter.AWert", "A -1"},
    {"WerzFilter.NurLieferbare", "C 1"},
    {"WerzFilter.TypCol3", "#0 0"},
    {"AKFilter[1].Art", "A -1"},
    {"AKFilter[1].RWert", "R 0 g0 u1"},
    {"AKFilter[1].AWert", "A -1"},
    {"AKFilter[1].NurLieferbare", "C 2"},
    {"AKFilter[1].TypCol3", "A 1"},
    {"AKFilter[2].Art", "A -1"},
    {"AKFilter[2].NurLieferbare", "C 2"},
    {"AKFilter[2].TypCol3", "A 1"},
    {"ForceDatSubDirs", "C 2"},
    {"ProDateiBezIdProBez", "C 2"},
    {"CloseSubFOnLastMV", "C 1"},
    {"CloseSubFOnFirstMV", "C 1"},
    {"OpenSubFOnNumPlus", "C 2"},
    {"OpenSubFAuto", "C 1"},
    {"OpenSubFAutoDelay", "A 8"},
    {"OpenSubFAutoDauer", "A 8"},
    {"AdrSortSpalte", "A 1"},
    {"HGeoSortSpalte", "A 1"},
    {"DatumZusatz", "S"},
    {"VersionsCheckAbstand", "A 7"},
    {"QuillonAbstand", "A 7"},
    {"QuillonSonntags", "C 1"},
    {"AktionMouseDown", "A 1"},
    {"AktionMouseDownInListe", "A 3"},
    {"ScreenAnpassen", "A 1"},
    {"GrafikSpiegeln", "C 1"},
    {"GrafikHints", "C 2"},
    {"WoFiDispGotos", "C 2"},
    {"WoFiDispDemos", "C 2"},
    {"MeldungenAutoClose", "C 1"},
    {"AutomatDir", "S"},
};

// Every printer slot.
const TErwartet DruckerStandard[] = {
    {"Typ", "A 0 ?"},
    {"Schrift", "A 0 ?"},
    {"SchriftGrad", "R 9 g20 u1"},
    {"SchriftStil", "A 1 L9112/1"},
    {"Durchschuss", "R 1 g20 u1"},
    {"Druckbreite", "R 0.17 g1 u3"},
    {"LiRand", "R 0.025 g1 u3"},
    {"ReRand", "R 0.02 g1 u3"},
    {"ObRand", "R 0.02 g1 u3"},
    {"ObRand1", "R 0.1 g1 u3"},
    {"UnRand", "R 0.01 g1 u3"},
    {"ObRandFirKo", "R 0.015 g1 u3"},
    {"ObRandAdr", "R 0.06 g1 u3"},
    {"LiRandAdr", "R 0 g1 u3"},
    {"DruFirKo", "C 2"},
    {"DruAdr", "C 2"},
    {"xDruBV", "C 2"},
    {"xDruBSM", "C 1"},
    {"xDruFirma", "C 1"},
    {"DruSpaceFirKo", "C 1"},
    {"DruSpaceAdr", "C 1"},
    {"FirKoPfad", "S"},
    {"FirKoAuswahlS", "S"},
    {"TitelDesign", "A 22 L9160/22"},
    {"PictoGenerell", "C 2"},
    {"PictoInTitel", "C 2"},
    {"PictoInErgebnis", "C 1"},
    {"PictoDruMode", "A 1 L9166/1"},
    {"LogoY", "R 0.025 g1 u3"},
    {"LogoX", "R 0.025 g1 u3"},
    {"LogoLiReRand", "A 1"},
    {"LogoH", "R 0.025 g1 u3"},
    {"LogoB", "R 0.025 g1 u3"},
    {"DruLogo", "C 1"},
    {"LogoPfad", "S"},
    {"LogoAuswahlS", "S"},
    {"LogoImVordergrund", "C 2"},
    {"DruMFZnachZIV", "C 2"},
    {"AdrSchriftIdSchrift", "C 2"},
    {"AdrSchrift", "A 0 ?"},
    {"AdrSchriftGrad", "R 9 g20 u1"},
    {"AdrSchriftStil", "A 1 L9112/1"},
    {"AdrDurchschuss", "R 1 g20 u1"},
    {"AdrTelDrucken", "C 1"},
    {"AdrTelX", "R 0.08 g1 u3"},
    {"AdrTelY", "R 0.06 g1 u3"},
};

// Gives each test a folder of its own for the configuration file and replaces the text table by a
// simple service. The defaults are not set in SetUp: tests call P_Vorgaben themselves, because
// some must choose the edition, hook in a service or change the working set first.
class UserCfgTest : public GlobaleDaten {
protected:
    void SetUp() override {
        GlobaleDaten::SetUp();
        // Answers with the index itself, so no text file is needed and the expected "Text 1400"
        // shows which entry was asked for.
        ShellServices().TabellenText = [](int index) { return "Text " + std::to_string(index); };
        fs::create_directories(Ordner());
    }
    void TearDown() override {
        // Removed ahead of the base class's TearDown, because Ordner() works out the path afresh
        // from the environment at each call.
        fs::remove_all(Ordner());
        GlobaleDaten::TearDown();
    }
    // The defaults as the start-up sets them.
    static void P_Vorgaben() {
        // The order matters: P_UserCfgVorgaben copies the parts of the working set, which
        // P_CommonDataVorgaben has to fill beforehand.
        P_CommonDataVorgaben();
        P_UserCfgVorgaben();
    }
    // A folder of the test's own under the machine root.
    static std::string Ordner() {
        // MIVO_ROOT must be set, since a std::string cannot be built from the null pointer that
        // getenv returns otherwise. The folder is named after the running test, so this works only
        // between SetUp and TearDown.
        return std::string(std::getenv("MIVO_ROOT")) + "/" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    static std::string Datei() { return Ordner() + "/" + std::string(UserCfgDateiName); }
    static std::string Inhalt(const std::string& pfad) {
        // Binary mode keeps line ends as they are, which the byte comparisons rely on. A file that
        // cannot be opened reads as an empty string.
        std::ifstream in(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Schreibe(const std::string& pfad, const std::string& inhalt) {
        // The stream is a temporary and closes at the end of the statement, so the content is
        // written before the caller goes on. An existing file is replaced.
        std::ofstream(pfad, std::ios::binary) << inhalt;
    }
};

TEST_F(UserCfgTest, VorgabenJedesFeldes) {
    P_Vorgaben();
    // WertText turns a value into a short text: the kind letter, then the content, then the status
    // as "s129" if there is one. "R 9 g20 u1" is the number 9 in group 20, unit 1, and a kind of 0
    // appears as "#0".
    for (const auto& e : Standard) EXPECT_EQ(WertText(UserCfg, e.Pfad), e.Text) << e.Pfad;
    for (long slot = 0; slot <= 3; ++slot)
        for (const auto& e : DruckerStandard) EXPECT_EQ(WertText(UserCfg.Drucker[slot], e.Pfad), e.Text) << e.Pfad;
    // The table names only the first and last elements of these arrays; the loop covers those in
    // between. An empty path stands for the value itself.
    for (long i = 0; i <= 9; ++i) {
        EXPECT_EQ(WertText(UserCfg.DruAnhang[i], ""), "C 1") << i;
        EXPECT_EQ(WertText(UserCfg.AnhangPfad[i], ""), "S") << i;
        EXPECT_EQ(WertText(UserCfg.AnhangAuswahlS[i], ""), "S") << i;
    }
}

TEST_F(UserCfgTest, Kundenversion10) {
    const struct {
        int Kundenversion;
        const char *Feld, *Maus, *Export, *Formatiert, *Detail;
    } faelle[] = {
        {0, "A -1 L1142/-1", "A 20 L1142/20", "C 1", "C 2", "A 9 L1640/9"},
        {11, "A -1 L1142/-1", "A 20 L1142/20", "C 1", "C 2", "A 9 L1640/9"},
        {10, "A 20 L1142/20", "A 40 L1142/40", "C 2", "C 1", "A 13 L1640/13"},
    };
    for (const auto& f : faelle) {
        // The edition must be known before the defaults are set, as they depend on it. Of the
        // three numbers tried only 10 changes them; 11 gives the same as 0.
        P_Kundenversion(f.Kundenversion);
        P_Vorgaben();
        EXPECT_EQ(WertText(UserCfg, "HighlightFeld"), f.Feld) << f.Kundenversion;
        EXPECT_EQ(WertText(UserCfg, "HighlightMaus"), f.Maus) << f.Kundenversion;
        EXPECT_EQ(WertText(UserCfg, "DoExport"), f.Export) << f.Kundenversion;
        EXPECT_EQ(WertText(UserCfg, "DoExportFormatiert"), f.Formatiert) << f.Kundenversion;
        EXPECT_EQ(WertText(UserCfg, "DetailStufe"), f.Detail) << f.Kundenversion;
        // The head follows the edition of the working set.
        EXPECT_EQ(UserCfg.ComData0.BetreiberBez.Nr, f.Kundenversion == 10 ? 3 : 1);
    }
}

// What the defaults leave alone, and the working set they copy.
TEST_F(UserCfgTest, VorgabenLassenUnbenannteTeileStehen) {
    P_CommonDataVorgaben();
    // Changed after the working set got its defaults, so 812 can reach UserCfg only by being
    // copied. P_Vorgaben would not do here, because it would reset the working set first.
    AktComData0.HGeo.Wert = 812;
    AktComData3.BerEfbAlsEfb.Nr = 1;
    UserCfg.WerzFilter.TypCol3 = {'A', 8, 3, "Spalte"};
    for (long i = 1; i <= 12; ++i) {
        // The status differs from group to group, so the check below can tell that each one stayed
        // in its place.
        UserCfg.LastDialog[i].InitialDir = {'S', static_cast<std::int32_t>(i), "/alt"};
        UserCfg.LastDialog[i].FileName = {0, 0, "alt.ofp"};
    }
    P_UserCfgVorgaben();

    EXPECT_EQ(UserCfg.ComData0.HGeo.Wert, 812);
    EXPECT_EQ(UserCfg.ComData3.BerEfbAlsEfb.Nr, 1);
    EXPECT_EQ(ErsterUnterschied(UserCfg.ComData1, AktComData1), "");
    EXPECT_EQ(ErsterUnterschied(UserCfg.ComData2, AktComData2), "");
    EXPECT_EQ(WertText(UserCfg, "WerzFilter.TypCol3"), "A 3 Spalte s8");
    for (long i = 1; i <= 12; ++i) {
        // Only the texts are emptied. Kind and status stay: {'S', 1, "/alt"} becomes "S s1", and a
        // file name of kind 0 remains "#0".
        EXPECT_EQ(WertText(UserCfg.LastDialog[i], "InitialDir"), "S s" + std::to_string(i)) << i;
        EXPECT_EQ(WertText(UserCfg.LastDialog[i], "FileName"), "#0") << i;
    }
}

TEST_F(UserCfgTest, VorgabenMeldenDieMausAktionen) {
    std::vector<std::pair<int, int>> gemeldet;
    ShellServices().MausAktionenSetzen = [&](std::int32_t feld, std::int32_t liste) {
        gemeldet.emplace_back(feld, liste);
    };
    P_Vorgaben();
    // One report is expected for the whole of the defaults, carrying the numbers of
    // AktionMouseDown and AktionMouseDownInListe together.
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0], std::make_pair(1, 3));
}

// ---- stored form

// Stored records of other program versions, each with a few fields only.
struct TNurSprache {
    TAuswahl Sprache;
};
OFENIX_RECORD(TNurSprache, OFENIX_FELD(Sprache))

struct TKleinSprache {
    // Differs from the member of TUserCfg only in its first letter, to show that stored names are
    // matched without regard to case.
    TAuswahl sprache;
};
OFENIX_RECORD(TKleinSprache, OFENIX_FELD(sprache))

struct TSechsDrucker {
    // Two slots more than the user configuration has, so reading must drop what does not fit
    // instead of writing past the end.
    rtl::Array<TDrucker, 0, 5> Drucker;
};
OFENIX_RECORD(TSechsDrucker, OFENIX_FELD(Drucker))

struct TZweiDrucker {
    // The array starts at index 2, which shows whether elements are placed by their stored index
    // or merely by their position.
    rtl::Array<TDrucker, 2, 3> Drucker;
};
OFENIX_RECORD(TZweiDrucker, OFENIX_FELD(Drucker))

struct TDialog6 {
    // A single element with index 6 and no neighbours; it must not end up in the first group.
    rtl::Array<TLastDialog, 6, 6> LastDialog;
};
OFENIX_RECORD(TDialog6, OFENIX_FELD(LastDialog))

struct TOhneComData2 {
    // ComData2 is left out between its neighbours, so the parts behind it can be found only by
    // name and not by position.
    TCommonData0 ComData0;
    TCommonData1 ComData1;
    TCommonData3 ComData3;
    TAuswahl Sprache;
};
OFENIX_RECORD(TOhneComData2, OFENIX_FELD(ComData0), OFENIX_FELD(ComData1), OFENIX_FELD(ComData3),
              OFENIX_FELD(Sprache))

TEST_F(UserCfgTest, AeltereDateienFuellenNurIhreFelder) {
    P_Vorgaben();
    const auto vorgaben = std::make_unique<TUserCfg>(UserCfg);

    // Reads `daten` into the defaults; `aendern` makes the same change by hand.
    const auto pruefe = [&](const char* fall, const std::string& daten, auto aendern) {
        // Both copies start from the same defaults, which keeps the cases independent of each
        // other and of UserCfg.
        auto gelesen = std::make_unique<TUserCfg>(*vorgaben);
        auto erwartet = std::make_unique<TUserCfg>(*vorgaben);
        // A failed ASSERT leaves only this lambda; the test then goes on with the next case.
        ASSERT_TRUE(P_UserCfgAusDaten(*gelesen, daten)) << fall;
        aendern(*erwartet);
        // The whole records are compared, so a field changed without being in the data is noticed
        // just like one that was not read.
        EXPECT_EQ(ErsterUnterschied(*gelesen, *erwartet), "") << fall;
    };

    const TNurSprache sprache{{'A', 0, 4, "ITA"}};
    pruefe("only the language", f_Daten(sprache), [&](TUserCfg& u) { u.Sprache = sprache.Sprache; });

    const TKleinSprache klein{{'A', 0, 3, "FRA"}};
    pruefe("name in lower case", f_Daten(klein), [&](TUserCfg& u) { u.Sprache = klein.sprache; });

    auto sechs = std::make_unique<TSechsDrucker>();
    Fuelle(*sechs, 0);
    pruefe("printer slots 0 to 5", f_Daten(*sechs), [&](TUserCfg& u) {
        // Slots 4 and 5 of the data have no place in TUserCfg and are expected to vanish without
        // making the read fail.
        for (long i = 0; i <= 3; ++i) u.Drucker[i] = sechs->Drucker[i];
    });

    auto zwei = std::make_unique<TZweiDrucker>();
    Fuelle(*zwei, 0);
    pruefe("printer slots 2 and 3", f_Daten(*zwei), [&](TUserCfg& u) {
        // Slots 0 and 1 are not in the data and keep their defaults.
        u.Drucker[2] = zwei->Drucker[2];
        u.Drucker[3] = zwei->Drucker[3];
    });

    TDialog6 dialog{};
    dialog.LastDialog[6] = {{'S', 0, "/home/werz"}, {'S', 0, "Kessel.ofw"}};
    pruefe("dialog group 6", f_Daten(dialog), [&](TUserCfg& u) { u.LastDialog[6] = dialog.LastDialog[6]; });
}

TEST_F(UserCfgTest, BeschaedigteDatenAendernNichts) {
    P_Vorgaben();
    const auto vorher = std::make_unique<TUserCfg>(UserCfg);
    const std::string gut = f_UserCfgDaten(UserCfg);
    // The damage ranges from no data, through fewer bytes than the leading four-byte number needs
    // and a cut in the middle, to a leading number 10 above the total size. The last case is built
    // from whole elements but holds no record.
    const std::string schaeden[] = {
        "",
        gut.substr(0, 3),
        gut.substr(0, gut.size() / 2),
        f_IntAlsBytes(static_cast<std::int32_t>(gut.size() + 10)) + gut.substr(4),
        f_Element("*A") + f_Element(""), // no record
    };
    for (const auto& daten : schaeden) {
        // Reads straight into UserCfg. The half-length data still begin like the good ones, so
        // leaving the target unchanged means that nothing may be kept from a read that fails later
        // on.
        EXPECT_FALSE(P_UserCfgAusDaten(UserCfg, daten)) << daten.size();
        EXPECT_EQ(ErsterUnterschied(UserCfg, *vorher), "");
    }
}

// ---- the configuration file

TEST_F(UserCfgTest, SpeichernUndLadenUeberDieDatei) {
    P_Vorgaben();
    // Replaces the defaults by other values, so that a field lost on the way through the file
    // would be seen to fall back.
    Fuelle(UserCfg, 0);
    // Set only in the working set, so 431 appears in the file only if saving really takes part 0
    // from there.
    AktComData0.HGeo = {'R', 0, 431, 19, 1};
    const auto gespeichert = std::make_unique<TUserCfg>(UserCfg);
    gespeichert->ComData0 = AktComData0; // saving takes part 0 of the working set
    ASSERT_TRUE(f_UserCfgSpeichern(Datei()));
    // The file consists of exactly the record's data, with nothing before or after it.
    EXPECT_EQ(Inhalt(Datei()), f_UserCfgDaten(*gespeichert));

    // Emptying the globals and setting defaults again plays a new program start; the saved values
    // can come back only from the file.
    P_GlobaleDatenLeeren();
    P_Vorgaben();
    const auto arbeitssatz1 = std::make_unique<TCommonData1>(AktComData1);
    int verworfen = 0;
    std::pair<int, int> maus;
    // Hooked in after P_Vorgaben, which reports mouse actions too, so that what is recorded here
    // stems from loading.
    ShellServices().AlleErgebnisseVerwerfen = [&] { ++verworfen; };
    ShellServices().MausAktionenSetzen = [&](std::int32_t f, std::int32_t l) { maus = {f, l}; };
    ASSERT_TRUE(f_UserCfgLaden(Datei()));

    auto erwartet = std::make_unique<TUserCfg>(*gespeichert);
    // Loading sets this switch to 1 whatever the file says, so the expected record has to be
    // adjusted.
    erwartet->ComData0.DispGrafikTree.Wert = 1;
    EXPECT_EQ(ErsterUnterschied(UserCfg, *erwartet), "");
    // Only part 0 reaches the working set.
    EXPECT_EQ(ErsterUnterschied(AktComData0, erwartet->ComData0), "");
    EXPECT_EQ(ErsterUnterschied(AktComData1, *arbeitssatz1), "");
    // New settings make earlier results obsolete, and a load that succeeds discards them once.
    EXPECT_EQ(verworfen, 1);
    EXPECT_EQ(maus, std::make_pair(gespeichert->AktionMouseDown.Nr, gespeichert->AktionMouseDownInListe.Nr));
}

TEST_F(UserCfgTest, FehlendeOderBeschaedigteDateiLaesstVorgabenStehen) {
    P_Vorgaben();
    const auto vorher = std::make_unique<TUserCfg>(UserCfg);
    int verworfen = 0;
    ShellServices().AlleErgebnisseVerwerfen = [&] { ++verworfen; };

    // Nothing has been written yet, so this is the case without a file; the next call meets a file
    // that holds no record. Both must return false.
    EXPECT_FALSE(f_UserCfgLaden(Datei()));
    Schreibe(Datei(), "kein Satz");
    EXPECT_FALSE(f_UserCfgLaden(Datei()));
    EXPECT_EQ(ErsterUnterschied(UserCfg, *vorher), "");
    // Results are discarded only after a successful load, since a failed one changes no setting
    // they depend on.
    EXPECT_EQ(verworfen, 0);
}

TEST_F(UserCfgTest, MisslungenesSpeichernMeldetFehlerUndBehaeltAlteDatei) {
    P_Vorgaben();
    // The folder "fehlt" does not exist, and saving is expected to fail rather than create it.
    EXPECT_FALSE(f_UserCfgSpeichern(Ordner() + "/fehlt/" + std::string(UserCfgDateiName)));

    // A folder in the way of the file: the rename fails, nothing is left behind.
    fs::create_directory(Datei());
    // The file inside makes it visible if the failed save were to empty or replace the folder.
    Schreibe(Datei() + "/inhalt", "alt");
    EXPECT_FALSE(f_UserCfgSpeichern(Datei()));
    EXPECT_EQ(Inhalt(Datei() + "/inhalt"), "alt");
    int eintraege = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Ordner())) ++eintraege;
    // The one entry is the blocking folder itself. A temporary file left over from the failed
    // rename would make it two.
    EXPECT_EQ(eintraege, 1);

    // A successful save replaces an existing file.
    fs::remove_all(Datei());
    Schreibe(Datei(), "alt");
    ASSERT_TRUE(f_UserCfgSpeichern(Datei()));
    EXPECT_EQ(Inhalt(Datei()), f_UserCfgDaten(UserCfg));
}

TEST_F(UserCfgTest, AnlegenNurOhneDatei) {
    // P_Vorgaben is not called in this test, yet the new file must hold the defaults, down to the
    // last printer slot.
    ASSERT_TRUE(f_UserCfgAnlegen(Datei()));
    auto gelesen = std::make_unique<TUserCfg>();
    ASSERT_TRUE(P_UserCfgAusDaten(*gelesen, Inhalt(Datei())));
    EXPECT_EQ(WertText(*gelesen, "DruDIN"), "C 2");
    EXPECT_EQ(WertText(*gelesen, "Drucker[3].ObRand1"), "R 0.1 g1 u3");

    Schreibe(Datei(), "eigene");
    // True means that a file is there, not that one was written. The existing content is not
    // examined: "eigene" is no record and still stays.
    EXPECT_TRUE(f_UserCfgAnlegen(Datei()));
    EXPECT_EQ(Inhalt(Datei()), "eigene");
}

// ---- start-up

TEST_F(UserCfgTest, StartMitDateiOhneComData2) {
    P_Vorgaben();
    auto alt = std::make_unique<TOhneComData2>();
    // The old file is built from current defaults, so that only HGeo and the language stand out as
    // its own values.
    alt->ComData0 = AktComData0;
    alt->ComData1 = AktComData1;
    alt->ComData3 = AktComData3;
    alt->ComData0.HGeo.Wert = 640;
    alt->Sprache.Nr = 2;
    Schreibe(Datei(), f_Daten(*alt));
    // Without this the expected values could still be left over from P_Vorgaben instead of coming
    // from the file and the start-up.
    P_GlobaleDatenLeeren();

    // Start-up has two steps: the first reads the file into UserCfg, the second is called once the
    // data files are loaded and passes the parts on to the working set.
    ASSERT_TRUE(f_UserCfgStarten(Datei()));
    P_UserCfgNachDatenLaden(true, "/opt/ofenix");
    EXPECT_EQ(UserCfg.Sprache.Nr, 2);
    EXPECT_EQ(AktComData0.HGeo.Wert, 640);
    // The file has no ComData2, so these four numbers have to be supplied by the start-up itself.
    EXPECT_EQ(AktComData2.NormEFB[1].Nr, 211);
    EXPECT_EQ(AktComData2.NormEFB[2].Nr, 221);
    EXPECT_EQ(AktComData2.NormMFB[1].Nr, 212);
    EXPECT_EQ(AktComData2.NormMFB[2].Nr, 122);
}

TEST_F(UserCfgTest, StartBringtNormEFBInDenArbeitssatz) {
    // Only 121 is translated on the way, to 211; the other two numbers arrive as they were stored.
    const struct {
        std::int32_t Datei, Arbeitssatz;
    } faelle[] = {{121, 211}, {111, 111}, {211, 211}};
    for (const auto& f : faelle) {
        // Each round empties the globals twice: here against leftovers of the previous case, and
        // again after saving, so that the number can come only from the file.
        P_GlobaleDatenLeeren();
        P_Vorgaben();
        // Setting it in UserCfg is enough, because saving takes only part 0 from the working set.
        UserCfg.ComData2.NormEFB[1].Nr = f.Datei;
        ASSERT_TRUE(f_UserCfgSpeichern(Datei()));
        P_GlobaleDatenLeeren();
        ASSERT_TRUE(f_UserCfgStarten(Datei()));
        P_UserCfgNachDatenLaden(true, "/opt/ofenix");
        EXPECT_EQ(AktComData2.NormEFB[1].Nr, f.Arbeitssatz) << f.Datei;
    }
}

TEST_F(UserCfgTest, NachDemLadenDerDatenDateien) {
    P_Vorgaben();
    // The sound switches get two different status values, since both must be back at 0 afterwards,
    // with or without a user's file.
    UserCfg.StartSound.Status = 1;
    UserCfg.KlickSound.Status = 129;
    UserCfg.ComData3.BerAuchVorhS.Wert = 2;

    // Without the user's file the working set stays as it is.
    P_UserCfgNachDatenLaden(false, "/opt/ofenix");
    // The working set keeps its default 1 although UserCfg already says 2, because the first
    // argument was false.
    EXPECT_EQ(AktComData3.BerAuchVorhS.Wert, 1);
    EXPECT_EQ(UserCfg.StartSound.Status, 0);
    EXPECT_EQ(UserCfg.KlickSound.Status, 0);
    // The default search folder has no text, so the folder passed in takes its place.
    EXPECT_EQ(UserCfg.ProjektSuchOrdner.Text, "/opt/ofenix");

    UserCfg.ProjektSuchOrdner.Text = "/home/projekte";
    P_UserCfgNachDatenLaden(true, "/opt/ofenix");
    EXPECT_EQ(AktComData3.BerAuchVorhS.Wert, 2);
    // A folder that is already set wins over the one passed in.
    EXPECT_EQ(UserCfg.ProjektSuchOrdner.Text, "/home/projekte");
}

TEST_F(UserCfgTest, SpracheAusBefehlszeileUndSprachdatei) {
    P_Vorgaben();
    // -1 stands for "not given" and leaves the value alone, so only the dialect changes here.
    P_SpracheDialektVorgeben(-1, 3);
    EXPECT_EQ(UserCfg.Sprache.Nr, 1);
    EXPECT_EQ(UserCfg.Dialekt.Nr, 3);
    // 0 is a real number in this call and replaces the language, unlike -1.
    P_SpracheDialektVorgeben(0, -1);
    EXPECT_EQ(UserCfg.Sprache.Nr, 0);
    EXPECT_EQ(UserCfg.Dialekt.Nr, 3);

    const std::string datei = Ordner() + "/ofe_lngini.txt";
    // The first three characters decide, without regard to case: "fra" is found and "Euro" counts
    // as "Eur". They must stand on the first line, so "EN", a line break and "G" do not add up to
    // "ENG".
    const struct {
        const char* Inhalt;
        bool Treffer;
        std::int32_t Sprache;
    } faelle[] = {
        {"ENG\r\nrest", true, 2},  {"fra", true, 3},       {"Euro\n", true, 19}, {"CZE", true, 18},
        {"EN\r\nG", false, 7},     {"XYZ", false, 7},      {"", false, 7},
    };
    for (const auto& f : faelle) {
        // 7 is not the result of a hit in this table, so finding it afterwards proves that the
        // language was left untouched.
        UserCfg.Sprache.Nr = 7;
        Schreibe(datei, f.Inhalt);
        EXPECT_EQ(f_SprachDateiAnwenden(datei, false), f.Treffer) << f.Inhalt;
        EXPECT_EQ(UserCfg.Sprache.Nr, f.Sprache) << f.Inhalt;
        // With false as the second argument the file stays, even after a hit.
        EXPECT_TRUE(fs::exists(datei));
    }
    // A file that names no language stays; one that does is read once, then removed.
    Schreibe(datei, "XYZ");
    EXPECT_FALSE(f_SprachDateiAnwenden(datei, true));
    EXPECT_TRUE(fs::exists(datei));
    Schreibe(datei, "SVE");
    EXPECT_TRUE(f_SprachDateiAnwenden(datei, true));
    EXPECT_EQ(UserCfg.Sprache.Nr, 9);
    EXPECT_FALSE(fs::exists(datei));
    // The file was removed by the call before, and a missing file simply counts as no hit.
    EXPECT_FALSE(f_SprachDateiAnwenden(datei, true));
}

// The base layer reads the language, the dialect and its switches from the user
// configuration once the model layer installed them.
class KonfigDienste : public ofenix::testing::OfenixTest {
  protected:
    void SetUp() override {
        OfenixTest::SetUp();
        // Emptying comes first, then the defaults in their fixed order, as UserCfg copies from the
        // working set.
        P_GlobaleDatenLeeren();
        P_CommonDataVorgaben();
        P_UserCfgVorgaben();
    }
    void TearDown() override {
        // The text tables are global and would carry one test's language into the next, so they
        // are emptied entry by entry here. The count of dialect terms goes back to 0 along with
        // the terms, because the two belong together.
        for (std::string& t : *Tst)
            t.clear();
        TstSchluessel.Clear();
        for (TDialektBegriff& b : DialektBegriffe)
            b = {};
        DialektBegriffAnzahl = 0;
        ListenzeileLoeschen.clear();
        ListenzeileAndere.clear();
        ListenzeileTrenner.clear();
        P_GlobaleDatenLeeren();
        OfenixTest::TearDown();
    }
};

TEST_F(KonfigDienste, TexteInSpracheUndDialektDerKonfiguration) {
    for (const char* name : {"ofe_LNG.TX$", "ofe_DLK.TX$"})
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false))
            << name;
    // Must precede the first load, which asks for language and dialect through the installed
    // services.
    P_ModellDiensteInstallieren();
    UserCfg.Sprache.Nr = 2;
    ASSERT_TRUE(f_TextTabelleLaden());
    EXPECT_EQ(f_TextJa(), "Yes");
    UserCfg.Sprache.Nr = 1;
    UserCfg.Dialekt.Nr = 3;
    // The new numbers take effect with a fresh load: the texts were read for language 2 and do not
    // change by themselves.
    ASSERT_TRUE(f_TextTabelleLaden());
    EXPECT_EQ(f_TextJa(), "Ja");
    // Dialect 3 replaces the term for the flue system, so the singular comes out as "Kamin".
    EXPECT_EQ(f_TextEinzahl(f_TextAbgasanlage(3)), "Kamin");

    // The services look into UserCfg at the moment of the call, so the changes below count at
    // once, without installing or loading again.
    const TCommonServices& d = CommonServices();
    // A check value of 2 means on and 1 means off, so each query must give true for 2 alone. The
    // three switches are set together in each round.
    for (const std::int32_t wert : {1, 2}) {
        UserCfg.ForceDatSubDirs.Wert = wert;
        UserCfg.MeldungenAutoClose.Wert = wert;
        UserCfg.MeldungSprachausgabe.Wert = wert;
        EXPECT_EQ(d.DatenUnterordnerErzwingen(), wert == 2);
        EXPECT_EQ(d.MeldungenAutoClose(), wert == 2);
        // Spoken messages play no sound of their own.
        EXPECT_EQ(d.SprachausgabeAktiv(), wert == 2);
    }
    UserCfg.AdrUeNaPfad.Text = "/daten/adressen";
    UserCfg.AdrUeNaFile.Text = "kunden.txt";
    EXPECT_EQ(d.AdressImportOrdner(), "/daten/adressen");
    EXPECT_EQ(d.AdressImportName(), "kunden.txt");
}

} // namespace
