// The settings file: read and write with the profile rules (sections and keys in any
// letter case, missing file or key empty, every call on disk), the user data of [USER]
// and the access codes of [ADMIN].
#include "tarifo_fixture.h"

#include "pricetool/main/settings_file.h"

#include "platform/rtl/strings.h"

using namespace tarifo;
using namespace tarifo_test;

TEST(SettingsFile, RoundTripFollowsTheProfileRules) {
    const std::string ini = Wurzel() + "/varokalk.ini";
    // A missing file reads empty; writing creates file and section.
    EXPECT_EQ(IniDateiLesen(ini, "User", "LZKG"), "");
    IniDateiSchreiben(ini, "User", "LZKG", "3000");
    EXPECT_TRUE(rtl::FileExists(ini));
    EXPECT_EQ(IniDateiLesen(ini, "USER", "lzkg"), "3000");
    // One section and one key whatever the letter case; a write replaces the value.
    IniDateiSchreiben(ini, "user", "LzKg", "3500,5");
    EXPECT_EQ(IniDateiLesen(ini, "User", "LZKG"), "3500,5");
    std::string text;
    ASSERT_TRUE(rtl::ReadFileBytes(ini, text));
    EXPECT_EQ(rtl::UpperCase(text), "[USER]\r\nLZKG=3500,5\r\n"); // one section, one key
    IniDateiLoeschen(ini, "USER", "lzkg");
    EXPECT_EQ(IniDateiLesen(ini, "User", "LZKG"), "");
    // Nothing is cached: a change made by another writer is seen at once.
    ASSERT_TRUE(rtl::WriteFileBytes(ini, "[general]\r\nTessy=1\r\n"));
    EXPECT_EQ(IniDateiLesen(ini, "GENERAL", "tessy"), "1");
    // A value with a line break cannot be held and is not written.
    IniDateiSchreiben(ini, "GENERAL", "Country", "Swe\r\nden");
    EXPECT_EQ(IniDateiLesen(ini, "GENERAL", "Country"), "");
}

TEST(SettingsFile, UserDataFromFilesInEitherSpellingAreTheSame) {
    const std::string gross = Wurzel() + "/gross.ini";
    const std::string klein = Wurzel() + "/klein.ini";
    const std::string werte =
        "briefkopf=1\r\nlvtext=0\r\neditor=1\r\nlogo=2\r\nbestellung=1\r\nname1=Heiz GmbH\r\n"
        "Wiedervorlage=1\r\nSkizzendruck=x\r\nkundennr=4711\r\n";
    ASSERT_TRUE(rtl::WriteFileBytes(gross, "[USER]\r\n" + werte));
    ASSERT_TRUE(rtl::WriteFileBytes(klein, "[user]\r\n" + werte));
    for (const std::string& ini : {gross, klein}) {
        const TAnwenderdaten d = AnwenderdatenLesen(ini);
        EXPECT_TRUE(d.Briefkopf);
        EXPECT_FALSE(d.LvText);
        EXPECT_TRUE(d.Editor);
        EXPECT_EQ(d.Logo, 2);
        EXPECT_EQ(d.Bestellung, 1);
        EXPECT_EQ(d.Name1, "Heiz GmbH");
        EXPECT_EQ(d.Kundennr, "4711");
        EXPECT_TRUE(d.Wiedervorlage);
        EXPECT_FALSE(d.Skizzendruck); // only "1" switches on
        EXPECT_TRUE(d.VaroIntern);    // adm missing
    }
}

TEST(SettingsFile, VaroInternAndListEntriesFromTheirValues) {
    const std::string ini = Wurzel() + "/varokalk.ini";
    const struct {
        const char* adm;
        bool intern;
        const char* logo;
        int eintrag;
        const char* bestellung;
        int site;
    } faelle[] = {
        {"", true, "0", 0, "0", 0},   {"0", false, "3", 3, "1", 1},     {"4711", true, "4", -1, "2", -1},
        {"00", true, "", -1, "", -1}, {"0 ", false, "x", -1, "-1", -1},
    };
    for (const auto& f : faelle) {
        ASSERT_TRUE(rtl::WriteFileBytes(ini, std::string("[USER]\r\nadm=") + f.adm + "\r\nlogo=" + f.logo +
                                                 "\r\nbestellung=" + f.bestellung + "\r\n"));
        const TAnwenderdaten d = AnwenderdatenLesen(ini);
        EXPECT_EQ(d.VaroIntern, f.intern) << "adm=" << f.adm;
        EXPECT_EQ(d.Logo, f.eintrag) << "logo=" << f.logo;
        EXPECT_EQ(d.Bestellung, f.site) << "bestellung=" << f.bestellung;
    }
}

TEST(SettingsFile, AccessCodesAreSettingsWithTheirFormerValuesAsDefaults) {
    const std::string ini = Wurzel() + "/varokalk.ini";
    const struct {
        TZugangscode code;
        const char* schluessel;
        const char* vorgabe;
    } faelle[] = {
        {TZugangscode::Preise, "Preiscode", "MOLK"},
        {TZugangscode::Konditionen, "CodeKonditionen", "FIRBO"},
        {TZugangscode::Einkauf, "CodeEK", "ZOTWENK"},
        {TZugangscode::Einstellungen, "CodeEinstellungen", "UXA"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Zugangscode(ini, f.code), f.vorgabe) << f.schluessel;
        IniDateiSchreiben(ini, "admin", f.schluessel, "NEU");
        EXPECT_EQ(Zugangscode(ini, f.code), "NEU") << f.schluessel;
        IniDateiSchreiben(ini, "ADMIN", f.schluessel, "");
        EXPECT_EQ(Zugangscode(ini, f.code), f.vorgabe) << f.schluessel;
    }
    // Reading a code never writes it into the file.
    std::string text;
    ASSERT_TRUE(rtl::ReadFileBytes(ini, text));
    for (const auto& f : faelle)
        EXPECT_EQ(text.find(f.vorgabe), std::string::npos);
}
