// Documents and tools opened beside Ofenix: which file of the language is chosen, that it
// reaches the opener as one argument, and that a missing file is reported instead.
#include "app/launchers.h"

#include "common/common_services.h"
#include "common/messages.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/win/outside_programs.h"
#include "tests/app/app_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using namespace ofenix;

class LauncherTest : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        protokoll = root + "/geoeffnet.txt";
        const std::string opener = root + "/opener";
        ASSERT_TRUE(rtl::SafeWriteFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + protokoll + "'\n"));
        ::chmod(opener.c_str(), 0755);
        win::TOutsidePrograms programme;
        programme.Opener = opener;
        ASSERT_TRUE(win::SaveOutsidePrograms(programme));
        oem = prog + "/ofenix OEM/";
        ASSERT_TRUE(rtl::ForceDirectories(oem));
        MeldungenAktiv = true;
        for (int nr : {93210, 93220, 93340, 93350}) MeldungsListe.Add(std::to_string(nr) + ";;M" + std::to_string(nr));
        CommonServices().MeldungZeigen = [this](const TMeldLayout& l) {
            gezeigt.push_back(l.Text);
            return antwort;
        };
        FolienErsterStart = FolienPdfErsterStart = true;
    }
    void TearDown() override {
        UserCfg.Sprache.Nr = 1;
        FolienErsterStart = FolienPdfErsterStart = true;
        ShellTest::TearDown();
    }

    // What the opener was given, one argument per line, once it has written n lines.
    std::vector<std::string> Geoeffnet(std::size_t n) const {
        std::string s;
        for (int i = 0; i < 300; ++i) {
            s = Read(protokoll);
            if (static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')) >= n) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> zeilen;
        for (std::size_t a = 0, e; (e = s.find('\n', a)) != std::string::npos; a = e + 1) zeilen.push_back(s.substr(a, e - a));
        return zeilen;
    }
    void Datei(const std::string& pfad) { ASSERT_TRUE(rtl::SafeWriteFile(pfad, "%PDF")); }

    std::string protokoll, oem;
    std::vector<std::string> gezeigt;
    bool antwort = true;
};

TEST_F(LauncherTest, FormsOfTheUsersLanguageElseTheFallback) {
    Datei(oem + "DatErf_EFB1_DEU.pdf");
    Datei(oem + "mivo_order_EUR2.pdf");
    Datei(oem + "mivo_order_ENG.pdf");

    UserCfg.Sprache.Nr = 2; // ENG: only the German data-entry form exists
    EXPECT_TRUE(f_DatenerfassungZeigen("EFB1"));
    EXPECT_TRUE(f_BestellformularZeigen("mivo_order_XXX.pdf"));
    UserCfg.Sprache.Nr = 13; // POL: the EUR2 order form
    EXPECT_TRUE(f_BestellformularZeigen("mivo_order_XXX.pdf"));
    // The opener runs on its own, so the order of its calls is not fixed.
    std::vector<std::string> geoeffnet = Geoeffnet(3);
    std::sort(geoeffnet.begin(), geoeffnet.end());
    EXPECT_EQ(geoeffnet, (std::vector<std::string>{oem + "DatErf_EFB1_DEU.pdf", oem + "mivo_order_ENG.pdf",
                                                   oem + "mivo_order_EUR2.pdf"}));
    EXPECT_TRUE(gezeigt.empty());

    // FRA looks for EUR1, which is missing; a name without "XXX" is never opened.
    UserCfg.Sprache.Nr = 3;
    EXPECT_FALSE(f_BestellformularZeigen("mivo_order_XXX.pdf"));
    EXPECT_FALSE(f_BestellformularZeigen("mivo_order_ENG.pdf"));
    EXPECT_FALSE(f_DatenerfassungZeigen("EFB2"));
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"M93340", "M93340", "M93340"}));
}

TEST_F(LauncherTest, MissingToolsAndSlidesAreReportedOrLeftAlone) {
    // Without the remote-support tool nothing happens and nothing is shown.
    EXPECT_FALSE(f_FernwartungStarten());
    EXPECT_TRUE(gezeigt.empty());
    EXPECT_FALSE(f_Din18160FolienZeigen());
    EXPECT_EQ(gezeigt, std::vector<std::string>{"M93220"});

    // The viewer is asked about until the first successful start; "no" asks again.
    ASSERT_TRUE(rtl::ForceDirectories(prog + "/DIN18160"));
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/DIN18160/ppview32.exe", "#!/bin/sh\nexit 0\n"));
    ::chmod((prog + "/DIN18160/ppview32.exe").c_str(), 0755);
    Datei(prog + "/DIN18160/din18160.ppt");
    gezeigt.clear();
    antwort = false;
    EXPECT_FALSE(f_Din18160FolienZeigen());
    antwort = true;
    f_Din18160FolienZeigen();
    f_Din18160FolienZeigen();
    EXPECT_EQ(std::count(gezeigt.begin(), gezeigt.end(), "M93210"), 2);

    // A missing document is prepared as a message naming it, not opened.
    MeldRec = {};
    EXPECT_FALSE(f_DokumentOeffnen(oem + "fehlt.pdf", "Bestellformular Grundofen", "Die Datei wurde nicht gefunden."));
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Titel, "Bestellformular Grundofen");
    EXPECT_TRUE(Read(protokoll).empty());
}

} // namespace
