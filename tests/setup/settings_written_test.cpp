// The price tool's settings file as the setup writes it new or completes it, and the
// administrator probe.
#include "setup/core/settings_written.h"
#include "tests/setup/setup_fixture.h"

#include "platform/win/inifile.h"

using namespace montano;
using namespace montanotest;

namespace {

// Checks the text of a newly written settings file, a second run over that file, the completion of
// files that already exist, the keys written afterwards, and the registry probe for administrator
// rights. Werte() and NeueZeilen() hold input and expected lines that belong together, so a path
// changed in one must be changed in the other. Tests that write the file point Ziel at basis_, let
// the setup work there and read the result back as raw text or through TIniFile.
// EinstellungsdateiSchreiben returns true when it made a new file and false when it completed one
// it found.
TEinstellungsWerte Werte() {
    TEinstellungsWerte w;
    w.Ziel = "/opt/Varokalk_38/";
    w.Windowsordner = "/m/windows";
    w.Tabellenprogramm = "/usr/bin/tabelle";
    w.Malprogramm = "/usr/bin/malen";
    w.PdfLeser = "/usr/bin/pdf";
    w.FibuOrdner = "/m/HSFibu/";
    return w;
}

// The last line gets its CRLF too, so the second-run test can append W0=0 to a complete text
// without running it into W30=0.
std::string Text(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const std::string& z : zeilen)
        s += z + "\r\n";
    return s;
}

// Order and blanks count, because the text is compared as a whole: two lines after winpath hold
// one space each, while the other spacer lines are empty. Windowsordner /m/windows has no closing
// slash, yet winpath is expected with one.
std::vector<std::string> NeueZeilen() {
    std::vector<std::string> z = {
        "[GENERAL]",
        "version=351",
        "doubleinstance=nein",
        "dbasedriver=DBWINWE0",
        "windows_ver=WinNT",
        "StartInfoForm=1",
        "Tessy=5",
        "",
        "[PATH]",
        "kalkpath=/opt/Varokalk_38/",
        "pdfpath=/opt/Varokalk_38/Fachkatalog/",
        "dinpath=/opt/Varokalk_38/4705/",
        "ProjektPathMivo=/opt/Varokalk_38/MivoProjekte/",
        "readerpath=/usr/bin/pdf",
        "excelpath=/usr/bin/tabelle",
        "fibupath=/m/HSFibu/",
        "paintpath=/usr/bin/malen",
        "projektpath=/opt/Varokalk_38/Projekte/",
        "gaebpath=/opt/Varokalk_38/GaebExport/",
        "winpath=/m/windows/",
        " ",
        " ",
        "[USER]",
        "name1=Meine Firma",
        "name2=Mein Name",
        "strasse=Meine Strasse",
        "ort=Mein Ort",
        "telefon=Telefon: Mein Telefon",
        "telefax=Telefax: Mein Telefax",
        "mobil=Mobil: Mein Handy",
        "briefkopf=0",
        "lvtext=1",
        "logo=2",
        "bestellung=0",
        "editor=0",
        "adm=0",
        "matchcode=1",
        "bauteil=1",
        "mwst=19",
        "Gaeb90=1",
        "Wiedervorlage=1",
        "Skizzendruck=1",
        "EN13384=Ofenix",
        "",
        "",
        "[WG]",
    };
    // Counting starts at W1: a new file has no W0, which the completion of an existing file adds.
    for (int i = 1; i <= 30; ++i)
        z.push_back("W" + std::to_string(i) + "=0");
    return z;
}

class SettingsWritten : public SetupFixture {};

TEST_F(SettingsWritten, NewFileHasTheSeventySixLines) {
    const std::vector<std::string> zeilen = NeueZeilen();
    // Guards the expected list itself: 46 fixed lines plus W1 to W30 make 76.
    ASSERT_EQ(zeilen.size(), 76u);
    EXPECT_EQ(NeueEinstellungsdatei(Werte()), Text(zeilen));

    // The switches a new file does not follow.
    TEinstellungsWerte w = Werte();
    // WindowsNT does reach the new file, as windows_ver=Windows. The other two leave no mark:
    // dinpath is written although Hauptprogramm is false, and logo stays 2 although Tessara is
    // true, whereas completing a file with logo=0 turns it into 4.
    w.WindowsNT = false;
    w.Hauptprogramm = false;
    w.Tessara = true;
    const std::string text = NeueEinstellungsdatei(w);
    // The CRLF on both sides ties each match to a whole line; without the closing one, logo=2
    // would also be found in logo=20.
    EXPECT_NE(text.find("\r\nwindows_ver=Windows\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\ndinpath=/opt/Varokalk_38/4705/\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nlogo=2\r\n"), std::string::npos);
}

TEST_F(SettingsWritten, SecondRunWritesOnlyTheKeysItAlwaysWritesAndW0) {
    TEinstellungsWerte w = Werte();
    w.Ziel = basis_;
    ASSERT_TRUE(EinstellungsdateiSchreiben(w));
    const std::string datei = basis_ + "varokalk.ini";
    // The snapshot has to be taken between the two calls, since the second one changes the same
    // file.
    const std::string erst = Lesen(datei);
    w.Hauptprogramm = true;
    ASSERT_FALSE(EinstellungsdateiSchreiben(w));
    std::string erwartet = erst;
    // The ASSERT leaves just the lambda, so after a missing line the test still goes on to the
    // full comparison.
    const auto ersetze = [&](const std::string& alt, const std::string& neu) {
        const auto p = erwartet.find(alt);
        ASSERT_NE(p, std::string::npos) << alt;
        erwartet.replace(p, alt.size(), neu);
    };
    // A new file says WinNT, the completion says WinNt. dbasedriver needs no replacement: the
    // DBWINWE0 of the new file stays, although a missing key is filled with DBWINE0.
    ersetze("windows_ver=WinNT", "windows_ver=WinNt");
    // [WG] is the last section, so the added key lands behind W30=0 at the very end.
    erwartet += "W0=0\r\n";
    EXPECT_EQ(Lesen(datei), erwartet);
}

TEST_F(SettingsWritten, CompletionRulesOnAnExistingFile) {
    // The upper-case name differs from the varokalk.ini of a new file, so the setup has to find it
    // by a search that ignores letter case.
    const std::string datei = basis_ + "VAROKALK.INI";
    // Each row gives a file's content before the run and the keys expected after it. Defaults of
    // the completion can differ from those of a new file: missing bestellung and editor become 1
    // here, while NeueZeilen() has 0 for both.
    struct Fall {
        const char* name;
        std::string vorher;
        bool tessara;
        std::vector<std::tuple<const char*, const char*, std::string>> erwartet;
        // Stands last with a default, so that rows not about the main program can leave it out.
        bool hauptprogramm = false;
    } faelle[] = {
        {"Tessy 1 stays", "[GENERAL]\r\nTessy=1\r\n", false, {{"GENERAL", "Tessy", "1"}}},
        {"Tessy other", "[GENERAL]\r\nTessy=2\r\n", false, {{"GENERAL", "Tessy", "5"}}},
        {"Tessy missing",
         "[USER]\r\nname1=X\r\n",
         false,
         {{"GENERAL", "Tessy", "5"}, {"USER", "name1", "X"}}},
        {"bauteil missing, briefkopf kept",
         "[USER]\r\nbriefkopf=1\r\n",
         false,
         {{"USER", "bauteil", "1"},
          {"USER", "briefkopf", "1"},
          {"USER", "bestellung", "1"},
          {"USER", "editor", "1"}}},
        {"Tessara logo", "[USER]\r\nlogo=0\r\n", true, {{"USER", "logo", "4"}}},
        {"empty keys are filled",
         "[PATH]\r\nprojektpath=\r\n[WG]\r\nW7=12\r\n",
         false,
         {{"PATH", "projektpath", basis_ + "Projekte/"},
          {"WG", "W7", "12"},
          {"WG", "W0", "0"},
          {"WG", "W30", "0"},
          {"GENERAL", "dbasedriver", "DBWINE0"}}},
        {"always keys",
         "[PATH]\r\nkalkpath=C:\\alt\\\r\nwinpath=C:\\WINDOWS\\\r\n[user]\r\nEN13384=X\r\n",
         false,
         {{"PATH", "kalkpath", basis_},
          {"PATH", "winpath", "/m/windows/"},
          {"USER", "EN13384", "Ofenix"},
          {"GENERAL", "doubleinstance", "nein"},
          {"GENERAL", "StartInfoForm", "1"}}},
        {"main program: its folders anew, the user's Ofenix project folder kept",
         "[PATH]\r\ndinpath=/eigen/\r\npdfpath=/eigen/pdf/\r\nProjektPathMivo=/buero/Ofenix Projekte/\r\n",
         false,
         {{"PATH", "dinpath", basis_ + "4705/"},
          {"PATH", "pdfpath", basis_ + "Fachkatalog/"},
          {"PATH", "ProjektPathMivo", "/buero/Ofenix Projekte/"}},
         true},
        {"main program: an empty Ofenix project folder is filled",
         "[PATH]\r\nProjektPathMivo=\r\n",
         false,
         {{"PATH", "ProjektPathMivo", basis_ + "MivoProjekte/"}},
         true},
        {"main program off leaves its folders",
         "[PATH]\r\ndinpath=/eigen/\r\n",
         false,
         {{"PATH", "dinpath", "/eigen/"}, {"PATH", "pdfpath", ""}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Replaces what the previous row left behind, so the rows do not depend on their order.
        Schreiben(datei, f.vorher);
        TEinstellungsWerte w = Werte();
        w.Ziel = basis_;
        w.Tessara = f.tessara;
        w.Hauptprogramm = f.hauptprogramm;
        ASSERT_FALSE(EinstellungsdateiSchreiben(w)) << "found in another letter case";
        EXPECT_FALSE(rtl::FileExists(basis_ + "varokalk.ini"));
        const win::TIniFile ini(datei);
        // The default "" makes a missing key and an empty one look alike; the last row uses this
        // to show that pdfpath was not filled in.
        for (const auto& [sektion, key, wert] : f.erwartet)
            EXPECT_EQ(ini.ReadString(sektion, key, ""), wert) << sektion << "/" << key;
        // The four are GENERAL, PATH, USER and WG. The row with [user] would show a fifth if the
        // completion opened its own [USER] beside it.
        EXPECT_EQ(ini.ReadSections().size(), 4u) << "[User] lands in [USER]";
    }
}

// The keys written after the price tool's files: the alloy surcharge the user set with
// the price tool's surcharge command (which writes it as [user] lzkg) stays.
TEST_F(SettingsWritten, TheUsersAlloySurchargeStays) {
    const std::string datei = basis_ + "varokalk.ini";
    // The file may spell section and key in either case, but is read back as USER and LZKG. An
    // empty value counts as not set and gets 1600, as a missing one does.
    const struct {
        const char* name;
        std::string vorher;
        const char* lzkg;
    } faelle[] = {
        {"new file", "[GENERAL]\r\nversion=351\r\n", "1600"},
        {"set by the user", "[user]\r\nlzkg=3500\r\n", "3500"},
        {"the setup's own", "[USER]\r\nLZKG=1600\r\n", "1600"},
        {"empty", "[USER]\r\nLZKG=\r\nVEZA=7\r\n", "1600"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreiben(datei, f.vorher);
        PreistoolEinstellungenSchreiben(datei);
        const win::TIniFile ini(datei);
        EXPECT_EQ(ini.ReadString("USER", "LZKG", ""), f.lzkg);
        // The last row starts with VEZA=7, so 0 there proves an overwrite; the others start
        // without the key.
        EXPECT_EQ(ini.ReadString("USER", "VEZA", ""), "0") << "written always";
    }
}

TEST_F(SettingsWritten, AdminProbe) {
    EXPECT_TRUE(AdminRechtePruefen());
    EXPECT_TRUE(meldungen_.empty());
    EXPECT_EQ(RegistryLesen("SOFTWARE\\VaroKalk", "MyApp"), "\"Kalkulation\"");
    // The quotes belong to the stored value: 11 letters and 2 quotes make 13, with no terminator
    // counted in.
    EXPECT_EQ(RegistryLesen("SOFTWARE\\VaroKalk", "MyApp").size(), 13u);

    // Without rights, even with the value of an earlier run still there.
    win::SetRegistryRootWritable(win::HKEY_LOCAL_MACHINE, false);
    // The first probe left its value in the registry, so the result must come from the failed
    // write and not from finding the value.
    EXPECT_FALSE(AdminRechtePruefen());
    // The successful probe reported nothing, so both texts stem from the second one, in this
    // order.
    EXPECT_EQ(meldungen_,
              (std::vector<std::string>{"No Admin rights",
                                        "Sie haben keine Administrator-Rechte\r\nBitte in diesen Modus "
                                        "umschalten !\r\n\r\nDas Setup wird jetzt abgebrochen"}));
}

TEST_F(SettingsWritten, RegistryValuesWithoutRightsEndTheRun) {
    // TearDown makes the root writable again, even when the expectation below fails.
    win::SetRegistryRootWritable(win::HKEY_LOCAL_MACHINE, false);
    EXPECT_ANY_THROW(RegistryWerteSchreiben(basis_));
}

} // namespace
