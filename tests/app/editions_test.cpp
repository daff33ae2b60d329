/*
 * Checks what changes in the program when the edition code or the interface number changes:
 * predicates, numbers, file names, manufacturer ids, menu items, letterhead defaults and texts. A
 * test sets the global state through Setzen or the stored setting, then compares the answers with
 * a table or with single expected values. Several answers are read twice, once from the function
 * and once through CommonServices() or ShellServices(), so a hook wired to the wrong function
 * shows up too. Because that state is global, a case has to set its code before it asks anything.
 */
#include "app/editions.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "common/settings.h"
#include "common/text_preparation.h"
#include "model/common_data.h"
#include "model/manufacturer_filter.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "tests/app/app_fixture.h"

#include <cstdint>
#include <string>

namespace {

using namespace ofenix;

class Edition : public apptest::ShellTest {
  protected:
    // The tests also ask through the service hooks, so the edition hooks must be installed before
    // a test body runs.
    void SetUp() override {
        ShellTest::SetUp();
        P_EditionsDiensteInstallieren();
    }
    // Leaving out the interface sets it back to 0. A table row with interface 10 therefore cannot
    // colour the next row that names only a code.
    static void Setzen(int code, int schnittstelle = 0) {
        P_KundenversionSetzen(code);
        SchnittstellenArt = static_cast<std::uint8_t>(schnittstelle);
    }
    // A 1-bit bitmap of w x h pixels with the small header.
    static std::string Bitmap(int w, int h) {
        // Bitmap rows are padded to full 32-bit words. For w = 200 the integer division gives 231
        // / 32 = 7 words, so 28 bytes.
        const int zeile = (w + 31) / 32 * 4;
        std::string b = "BM";
        // With "BM" these make up the 14-byte file header. File size and pixel offset stay 0, so
        // the height has to be found without them.
        b.append(12, '\0');
        // The 12-byte core header: its own size, width and height as 16-bit values with the low
        // byte first, one plane, one bit per pixel. It has no fields for image size or resolution.
        const unsigned char kopf[12] = {12,
                                        0,
                                        0,
                                        0,
                                        static_cast<unsigned char>(w),
                                        static_cast<unsigned char>(w >> 8),
                                        static_cast<unsigned char>(h),
                                        static_cast<unsigned char>(h >> 8),
                                        1,
                                        0,
                                        1,
                                        0};
        // The length is passed because the header contains zero bytes and has no terminator;
        // appending it as a C string would stop after the first byte.
        b.append(reinterpret_cast<const char*>(kopf), sizeof kopf);
        // Six bytes are the palette, two colours of three bytes, followed by the pixel rows. A 200
        // x 100 bitmap gets 6 + 28 * 100 = 2806 bytes here.
        b.append(6 + static_cast<std::size_t>(zeile) * h, '\0');
        return b;
    }
};

TEST_F(Edition, PredicatesByCodeAndInterface) {
    struct TFall {
        int code, schnittstelle;
        bool standard, varo, tarifo, tessara, varoTessara, sonder, weitereAdressen, erweitert;
        const char* titel;
    };
    // Code and interface act together: code 0 with interface 9 is standard and Varo at once, and
    // interface 10 adds the two Tessara answers. Code 90 answers the same with interface 11 as
    // with 0. Code 80 is neither standard nor special, so the one must not be derived by negating
    // the other.
    const TFall faelle[] = {
        {0, 0, true, false, false, false, false, false, true, false, "Mivo-Ofenix"},
        {10, 0, false, true, false, false, false, false, true, false, "Mivo-Ofenix"},
        {11, 0, false, true, false, false, false, false, true, false, "Mivo-Ofenix"},
        {0, 9, true, true, true, false, false, false, true, true, "Mivo-Ofenix"},
        {0, 10, true, true, true, true, true, false, true, true, "Mivo-Ofenix"},
        {31, 0, false, false, false, false, false, true, false, false, "Mivo-Ofenix"},
        {70, 0, false, false, false, false, false, true, false, false, "Mivo-Ofenix"},
        {80, 0, false, false, false, false, false, false, true, false, "Mivo-Ofenix"},
        {90, 0, false, false, false, false, false, true, false, false, "Ofenix"},
        {90, 11, false, false, false, false, false, true, false, false, "Ofenix"},
        {15, 0, true, false, false, false, false, false, true, false, "Mivo-Ofenix"}, // no such edition
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.code) + "/" + std::to_string(f.schnittstelle));
        Setzen(f.code, f.schnittstelle);
        EXPECT_EQ(f_IstStandardversion(), f.standard);
        EXPECT_EQ(f_IstVaroVersion(), f.varo);
        EXPECT_EQ(CommonServices().IstVaroVersion(), f.varo);
        EXPECT_EQ(f_IstTarifoSchnittstelle(), f.tarifo);
        EXPECT_EQ(ShellServices().IstTarifoSchnittstelle(), f.tarifo);
        EXPECT_EQ(f_IstTessaraSchnittstelle(), f.tessara);
        EXPECT_EQ(f_IstVaroTessaraVersion(), f.varoTessara);
        EXPECT_EQ(f_IstSonderversion(), f.sonder);
        EXPECT_EQ(f_NichtSonderversion(), !f.sonder);
        EXPECT_EQ(f_WeitereAdressenMoeglich(), f.weitereAdressen);
        EXPECT_EQ(f_ErweiterterModus(), f.erweitert);
        EXPECT_EQ(ShellServices().ErweiterterModus(), f.erweitert);
        EXPECT_EQ(f_ProgrammTitel(), f.titel);
        EXPECT_EQ(CommonServices().ProgrammTitel(), f.titel);
        EXPECT_TRUE(f_WerzZusatzfeldAktiv());
    }
    // Code 0 with interface 0 gave false in the table, so a true here can come only from
    // ErweitertParam.
    Setzen(0);
    ErweitertParam = 1;
    EXPECT_TRUE(f_ErweiterterModus());
}

TEST_F(Edition, ValuesByCode) {
    struct TFall {
        int code;
        const char* startBild;
        int links, oben, textNr;
        std::int32_t werzArten;
        const char* icon;
        int maxWerz;
    };
    // Code 11 shares picture and text position with code 0 but the appliance limit of 20 with code
    // 10, so the two Varo codes cannot be treated as one. Code 90 alone changes the catalogue
    // number of the kinds and the icon.
    const TFall faelle[] = {
        {0, "ofe_STR.bmp", 142, 194, 20, 6010, "ofenix.ico", -1},
        {10, "ofe_STRVRO.bmp", 140, 192, 20, 6010, "ofenix.ico", 20},
        {11, "ofe_STR.bmp", 142, 194, 20, 6010, "ofenix.ico", 20}, // Varo without its own picture
        {30, "ofe_STR.bmp", 142, 194, 23, 6010, "ofenix.ico", -1},
        {31, "ofe_STRKDV.bmp", 142, 194, 23, 6010, "ofenix.ico", 5},
        {40, "ofe_STRDVN.bmp", 140, 196, 22, 6010, "ofenix.ico", -1},
        {50, "ofe_STRLMT.bmp", 180, 236, 21, 6010, "ofenix.ico", -1},
        {60, "ofe_STROBX.bmp", 194, 248, 20, 6010, "ofenix.ico", -1},
        {70, "ofe_STR.bmp", 142, 194, 24, 6010, "ofenix.ico", -1},
        {80, "ofe_STR.bmp", 142, 194, 25, 6010, "ofenix.ico", -1},
        {90, "ofe_STRNKG.bmp", 128, 180, 26, 36010, "ofenix_nkg.ico", 16},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.code);
        Setzen(f.code);
        EXPECT_EQ(f_StartBildDatei(), f.startBild);
        EXPECT_EQ(f_StartBildTextLinks(), f.links);
        EXPECT_EQ(f_StartBildTextOben(), f.oben);
        EXPECT_EQ(f_KundenversionTextNr(), f.textNr);
        EXPECT_EQ(f_WerzArtenKatalogNr(), f.werzArten);
        // The same number is expected for all codes, unlike the catalogue of kinds in the line
        // before, which moves to 36010 for code 90.
        EXPECT_EQ(f_WerzKatalogNr(), 200000);
        EXPECT_EQ(f_ProgrammIconDatei(), f.icon);
        EXPECT_EQ(f_MaxWerzJeEbeneVorgabe(), f.maxWerz);
    }
}

TEST_F(Edition, CodeComesFromTheInstallationsSetting) {
    // Blanks around the number are accepted; a number without an edition, a word and an empty
    // value all give 0. "15" follows " 40 " on purpose of the check: the code is 40 at that point,
    // so a 0 shows that a bad value replaces the old code instead of leaving it standing.
    const std::pair<const char*, int> faelle[] = {
        {"90", 90}, {" 40 ", 40}, {"15", 0}, {"neunzig", 0}, {"", 0}};
    for (const auto& [wert, code] : faelle) {
        SCOPED_TRACE(wert);
        ASSERT_TRUE(f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "Kundenversion", wert));
        // Writing the setting does not change the running edition by itself; the code is taken
        // over by this call, so it has to come between writing and asking.
        P_KundenversionLesen();
        EXPECT_EQ(f_Kundenversion(), code);
        EXPECT_EQ(ShellServices().Kundenversion(), code);
    }
}

TEST_F(Edition, ManufacturersPresetByKindLetter) {
    struct TFall {
        int code, schnittstelle;
        char art;
        const char* ids;
        std::int32_t erste;
    };
    // The ids form one text separated by semicolons, and the first id is the preset: "854;350"
    // gives 854. An edition without an entry for the letter gives an empty text and 0, as do an
    // unknown letter and a lower-case one.
    const TFall faelle[] = {
        {0, 0, 'S', "", 0},           {10, 0, 'D', "801", 801},
        {11, 0, 'N', "801", 801},     {0, 9, 'R', "801;809", 801},
        {90, 0, 'R', "801", 801},     {90, 0, 'K', "47", 47},
        {31, 0, 'P', "854;350", 854}, {31, 0, 'S', "854;350;360;362", 854},
        {40, 0, 'S', "13", 13},       {40, 0, 'V', "", 0},
        {60, 0, 'S', "24", 24},       {10, 0, 'S', "11", 11},
        {70, 0, 'V', "371", 371},     {80, 0, 'S', "297", 297},
        {90, 0, 'V', "47", 47},       {90, 0, 'D', "", 0},
        {10, 0, 'X', "", 0},          {10, 0, 's', "", 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.code) + f.art);
        Setzen(f.code, f.schnittstelle);
        EXPECT_EQ(f_HerstellerIdsFuerArt(f.art), f.ids);
        EXPECT_EQ(f_HerstellerIdErste(f.art), f.erste);
        EXPECT_EQ(ShellServices().HerstellerIdErste(f.art), f.erste);
    }
    // Names do not follow the edition: code 10 is still set from the last row, yet 13, an id of
    // edition 40, is found. The id 47 is preset in edition 90 but has no name, which gives an
    // empty text and not an error.
    EXPECT_EQ(f_HerstellerName(801), "Tarvela");
    EXPECT_EQ(ShellServices().HerstellerName(13), "Fornvik");
    EXPECT_EQ(f_HerstellerName(47), "");
    Setzen(31);
    EXPECT_EQ(f_HerstellerFilterVorgabe(), "/854|350//350/");
    Setzen(90);
    EXPECT_EQ(f_HerstellerFilterVorgabe(), "");
}

TEST_F(Edition, ManufacturerFilter) {
    // Slashes enclose groups, and a bar separates the values within a group. The argument of
    // f_HerstellerFilterErsterWert is the position inside a group, so 1 finds 854 and 2 finds 350,
    // both in the first group.
    HerstellerFilter = "/854|350//350/";
    EXPECT_EQ(f_HerstellerFilterErsterWert(1), 854);
    EXPECT_EQ(f_HerstellerFilterErsterWert(2), 350);
    EXPECT_TRUE(f_HerstellerListeEnthaelt(350));
    EXPECT_TRUE(f_HerstellerListeEnthaelt(854));
    // 85 and 35 are the beginnings of 854 and 350. A plain text search would find them; the list
    // has to compare whole numbers.
    EXPECT_FALSE(f_HerstellerListeEnthaelt(85));
    EXPECT_FALSE(f_HerstellerListeEnthaelt(35));
    HerstellerFilter = "/-1//0/";
    EXPECT_EQ(f_HerstellerFilterErsterWert(1), 0);
    // Empty groups and zeros are passed over. Position 1 meets 0 in "0|12" and goes on to 7 in the
    // next group, while position 2 finds 12 at once.
    HerstellerFilter = "///0|12//7/";
    EXPECT_EQ(f_HerstellerFilterErsterWert(1), 7);
    EXPECT_EQ(f_HerstellerFilterErsterWert(2), 12);
    HerstellerFilter.clear();
    EXPECT_EQ(f_HerstellerFilterErsterWert(1), 0);
    // Even 0, the result for "no value", does not count as contained in an empty filter.
    EXPECT_FALSE(f_HerstellerListeEnthaelt(0));
}

TEST_F(Edition, HeatGeneratorCategoryPreset) {
    struct TFall {
        int code;
        std::int32_t nr, status, nrDanach, statusDanach;
    };
    // Code 90 turns category 10 into 70 but keeps 60 and 70, and clears the status in all three
    // cases. Code 31 turns 60 into 70 and sets the status to 129. Code 0 leaves number and status
    // as they were.
    const TFall faelle[] = {
        {90, 10, 5, 70, 0}, {90, 60, 5, 60, 0}, {90, 70, 5, 70, 0}, {31, 60, 0, 70, 129}, {0, 10, 5, 10, 5},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.code * 1000 + f.nr);
        Setzen(f.code);
        // The fields are filled by position, and the status comes before the number.
        TAuswahl w{'A', f.status, f.nr, ""};
        ShellServices().KundenversionWerzVorgabe(w);
        EXPECT_EQ(w.Nr, f.nrDanach);
        EXPECT_EQ(w.Status, f.statusDanach);
    }
    std::string text = "Zusatz";
    P_WerzZusatztextLeer(1, text);
    EXPECT_EQ(text, "");
}

TEST_F(Edition, MenuItems) {
    int sprache = 1;
    // The hook holds a reference to the variable, so assigning a new language in the loop takes
    // effect without installing the hook again.
    CommonServices().SprachNummer = [&sprache] { return sprache; };
    struct TFall {
        int code, sprache;
        bool m1012, m1016, m8120, m7050, updater, kurzeHilfe;
    };
    // The first two rows differ only in language: with 2, item 8120 disappears and the help menu
    // becomes the short one. The remaining rows vary mainly the code.
    const TFall faelle[] = {
        {0, 1, true, true, true, true, true, false},      {0, 2, true, true, false, true, true, true},
        {80, 1, true, false, true, true, true, false},    {40, 1, true, true, true, true, false, false},
        {90, 1, false, false, false, false, false, true}, {31, 1, false, false, false, true, true, true},
        {70, 3, false, false, false, true, true, true},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.code * 10 + f.sprache);
        Setzen(f.code);
        sprache = f.sprache;
        // These four must stay visible in every row, whatever the code and language.
        EXPECT_TRUE(f_Menue1010Sichtbar() && f_Menue1011Sichtbar() && f_Menue8010Sichtbar() &&
                    f_Menue8050Sichtbar());
        EXPECT_EQ(f_Menue1012Sichtbar(), f.m1012);
        EXPECT_EQ(f_Menue8420Sichtbar(), f.m1012);
        EXPECT_EQ(f_Menue1016Sichtbar(), f.m1016);
        EXPECT_EQ(f_Menue8120Sichtbar(), f.m8120);
        EXPECT_EQ(f_Menue8512Sichtbar(), f.m8120);
        EXPECT_EQ(f_Menue7050Sichtbar(), f.m7050);
        EXPECT_EQ(f_NichtKundenversion90(), f.m7050);
        EXPECT_EQ(f_UpdaterMenueSichtbar(), f.updater);
        EXPECT_EQ(f_HilfeMenueVariante(), f.kurzeHilfe);
    }
}

TEST_F(Edition, LetterheadDefaults) {
    P_UserCfgVorgaben();
    const std::string logo = f_FirmenDateiPfad("logo_varo.bmp");
    // Twice as wide as high, so that a height derived from a width of 0.025 must be 0.025 * 100 /
    // 200 = 0.0125. Swapped sides would give 0.05.
    ASSERT_TRUE(rtl::WriteFileBytes(logo, Bitmap(200, 100)));
    EXPECT_DOUBLE_EQ(f_LogoHoehe(logo, 0.025), 0.0125);
    EXPECT_EQ(f_LogoHoehe(root + "/fehlt.bmp", 0.025), 0);

    // Files that are gone are cleared; the standard edition sets nothing else.
    UserCfg.Drucker[2].LogoPfad.Text = root + "/fehlt.bmp";
    // This path names a file that exists, so it has to survive the call that clears the missing
    // one beside it.
    UserCfg.Drucker[2].FirKoPfad.Text = logo;
    P_LogoVorgaben();
    EXPECT_EQ(UserCfg.Drucker[2].LogoPfad.Text, "");
    EXPECT_EQ(UserCfg.Drucker[2].FirKoPfad.Text, logo);

    Setzen(10);
    P_LogoVorgaben();
    // Printer 2 still held a valid path from the step before. The Varo edition replaces it as
    // well, so its presets do not merely fill empty fields.
    for (const TDrucker& d : UserCfg.Drucker) {
        EXPECT_EQ(d.LogoPfad.Text, logo);
        EXPECT_DOUBLE_EQ(d.LogoH.Wert, 0.0125);
        EXPECT_EQ(d.DruLogo.Wert, 2);
        EXPECT_EQ(d.FirKoPfad.Text, f_FirmenDateiPfad("brief_varo_deu.rtf"));
        EXPECT_EQ(d.DruFirKo.Wert, 2);
    }

    // The logo file still exists, so the paths set for code 10 would not be cleared as missing.
    // Without this reset the check for code 11 would see them.
    P_UserCfgVorgaben();
    Setzen(11); // the Varo edition without its own letterhead
    P_LogoVorgaben();
    EXPECT_EQ(UserCfg.Drucker[0].LogoPfad.Text, "");

    Setzen(40);
    P_LogoVorgaben();
    for (const TDrucker& d : UserCfg.Drucker) {
        EXPECT_EQ(d.FirKoPfad.Text, f_OemDateiPfad("brief_fornvik.rtf"));
        EXPECT_DOUBLE_EQ(d.LogoB.Wert, 0.03);
        EXPECT_EQ(d.LogoH.Wert, 0); // no logo file
    }

    Setzen(90);
    P_LogoVorgaben();
    EXPECT_EQ(UserCfg.QuillonAbstand.Nr, 999999);
    EXPECT_EQ(UserCfg.DruBem.Wert, 2);
    EXPECT_EQ(UserCfg.ComData2.NormEFB[1].Nr, 211);
    EXPECT_EQ(UserCfg.ComData3.StdWidHosenstueck.Nr, 69);
    EXPECT_EQ(UserCfg.Drucker[3].FirKoPfad.Text, f_OemDateiPfad("brief_nkg.rtf"));
    EXPECT_DOUBLE_EQ(UserCfg.Drucker[3].LogoB.Wert, 0.04);

    Setzen(31);
    P_LogoVorgaben();
    EXPECT_EQ(UserCfg.Sprache.Nr, 4);
}

TEST_F(Edition, LanguageFileNamesAndIcon) {
    int sprache = 2;
    CommonServices().SprachNummer = [&sprache] { return sprache; };
    const std::string deu = prog + "/ofe_tmfz_DEU.txt";
    EXPECT_EQ(f_SprachDateiname(deu), deu); // no English file
    ASSERT_TRUE(rtl::WriteFileBytes(prog + "/ofe_tmfz_ENG.txt", "x"));
    EXPECT_EQ(f_SprachDateiname(deu), prog + "/ofe_tmfz_ENG.txt");
    ASSERT_TRUE(rtl::ForceDirectories(root + "/DEU"));
    ASSERT_TRUE(rtl::ForceDirectories(root + "/ENG"));
    // The English twin exists, so a function that also exchanged DEU in the folder part would find
    // it and fail the next check.
    ASSERT_TRUE(rtl::WriteFileBytes(root + "/ENG/a.txt", "x"));
    EXPECT_EQ(f_SprachDateiname(root + "/DEU/a.txt"), root + "/DEU/a.txt"); // the folder keeps its name

    std::string icon;
    FensterServices().AnwendungsIconSetzen = [&icon](const std::string& datei) { icon = datei; };
    const std::string vorher = rtl::GetCurrentDir();
    // The icon is looked for by a relative name, so the test has to run in its own folder.
    ASSERT_TRUE(rtl::SetCurrentDir(root));
    Setzen(90);
    P_ProgrammIconLaden();
    // No icon file has been written yet, so nothing may reach the window hook.
    EXPECT_EQ(icon, "");
    ASSERT_TRUE(rtl::WriteFileBytes(root + "/ofenix_nkg.ico", "x"));
    P_ProgrammIconLaden();
    EXPECT_NE(icon.find("ofenix_nkg.ico"), std::string::npos);
    // The current folder belongs to the whole process; later tests would otherwise start in this
    // one.
    rtl::SetCurrentDir(vorher);
}

TEST_F(Edition, TextPreparationWithTheEditionsTitle) {
    const std::pair<int, const char*> faelle[] = {{0, "Willkommen bei Mivo-Ofenix. Mivo-Ofenix startet."},
                                                  {90, "Willkommen bei Ofenix. Ofenix startet."}};
    for (const auto& [code, erwartet] : faelle) {
        Setzen(code);
        // The title stands here in two spellings, and both must become the title of the edition.
        // The double slash becomes a line break.
        std::string text = "Willkommen bei Mivo-Ofenix.//mivo-ofenix startet.";
        P_TextAufbereiten(text, 1);
        // Turns the line break into a blank for the comparison. If there were none, find would
        // return npos and replace would throw, so a missing break fails the test.
        text.replace(text.find("\r\n"), 2, " ");
        EXPECT_EQ(text, erwartet);
    }
    // Lower-case umlaut brackets lose their parentheses; the upper-case one stays as it is.
    std::string adresse = "www.gr(ue)n-(ae)rger-(oe)fen.(AE)";
    P_UmlautKlammernErsetzen(adresse);
    EXPECT_EQ(adresse, "www.gruen-aerger-oefen.(AE)");
}

} // namespace
