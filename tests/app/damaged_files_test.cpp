// Project files and exchange files of seeded random plants, damaged as files get damaged:
// cut short, bytes changed, emptied, saved again by an editor in another encoding. Opening
// one gives a message and leaves the open project as it was, or opens the whole file; it
// never reports half a project as opened.
#include "app/app_services.h"
#include "app/exchange_reader.h"
#include "app/exchange_writer.h"
#include "common/common_services.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/messages.h"
#include "model/file_access.h"
#include "model/project_files.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "tests/app/app_fixture.h"
#include "tests/app/random_project.h"
#include "tests/components/component_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace ofenix;
using namespace calctest;

constexpr unsigned Projekte = 6;

struct TFall {
    std::string was;
    std::string inhalt;
};

// Every second byte 0: the file as an editor saves it in "Unicode".
std::string Utf16(const std::string& text) {
    std::string s = "\xFF\xFE";
    for (char c : rtl::ToUtf8(text)) {
        s += c;
        s += '\0';
    }
    return s;
}

class BeschaedigteDateien : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(P_ProgrammDatenKopieren(MIVO_SUITE_DIR, prog));
        ASSERT_TRUE(P_ProgrammStarten());
        P_AppDiensteInstallieren();
        MeldungenAktiv = true;
        InteraktiverModus = true;
        CommonServices().MeldungNrVorbereiten = [this](int nr, int, const std::string&, const std::string&) {
            meldungen.push_back(nr);
        };
    }
    void TearDown() override {
        MeldungenAktiv = false;
        InteraktiverModus = false;
        P_ProgrammDatenLeeren();
        komponententest::P_ZustandLeeren();
        ShellTest::TearDown();
    }
    std::vector<int> meldungen;
};

TEST_F(BeschaedigteDateien, ADamagedProjectFileIsRefusedWithAMessage) {
    for (unsigned saat = 1; saat <= Projekte; ++saat) {
        SCOPED_TRACE("seed " + std::to_string(saat));
        apptest::TZufallsProjekt(saat).Eingeben();
        const std::string gut = root + "/gut.ofp";
        ASSERT_TRUE(f_DateiSpeichern(gut, DateiArtProjektSpeichern, false));
        std::string datei;
        ASSERT_TRUE(rtl::ReadFileBytes(gut, datei));
        const std::size_t n = datei.size();

        std::vector<TFall> abgelehnt = {{"empty", ""},
                                        {"saved again as UTF-8", rtl::ToUtf8(datei)},
                                        {"saved again as UTF-16", Utf16(datei)}};
        for (std::size_t teil : {1u, 3u, 5u, 7u, 9u})
            abgelehnt.push_back({"cut at " + std::to_string(teil) + "/10", datei.substr(0, n * teil / 10)});
        abgelehnt.push_back({"last byte missing", datei.substr(0, n - 1)});
        // A changed byte may leave a file that still reads whole; it never leaves half.
        std::vector<TFall> veraendert;
        for (std::size_t stelle : {std::size_t{5}, n / 4, n / 2, n - 20, n - 1}) {
            std::string d = datei;
            d[stelle] = static_cast<char>(d[stelle] ^ 0x5A);
            veraendert.push_back({"byte " + std::to_string(stelle) + " changed", d});
        }

        apptest::TZufallsProjekt(saat + 500).Eingeben();
        const std::string offen = f_ProjektDaten(*EDaten);
        const std::string x = root + "/x.ofp";
        for (const bool mussAblehnen : {true, false})
            for (const TFall& f : mussAblehnen ? abgelehnt : veraendert) {
                SCOPED_TRACE(f.was);
                ASSERT_TRUE(rtl::SafeWriteFile(x, f.inhalt));
                meldungen.clear();
                const bool geoeffnet = f_DateiLaden(x, '&', true);
                if (mussAblehnen) EXPECT_FALSE(geoeffnet);
                if (geoeffnet) continue;
                EXPECT_FALSE(meldungen.empty());
                EXPECT_TRUE(f_ProjektDaten(*EDaten) == offen);
            }
    }
}

// Many damages of many plants, seeded: cut at every eighth, bytes changed at random places,
// files of other programs. Each is refused with one of the German messages a user can act
// on and leaves the open project untouched, or opens a whole project: one that saves, opens
// and saves again to the same bytes.
TEST_F(BeschaedigteDateien, ManyDamagesNeverOpenHalfAProject) {
    // The messages of the program folder, as the start of a program with windows loads them.
    ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_MLD.TX$", prog + "/ofe_MLD.TX$", false));
    ASSERT_TRUE(f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true));
    std::vector<std::string> texte;
    CommonServices().MeldungNrVorbereiten = [this](int nr, int art, const std::string& titel,
                                                   const std::string& parameter) {
        meldungen.push_back(nr);
        P_MeldungNrVorbereiten(art, titel, nr, {parameter});
    };
    const auto zeigen = CommonServices().MeldungZeigen;
    CommonServices().MeldungZeigen = [&texte](const TMeldLayout&) {
        texte.push_back(MeldRec.Text);
        return true;
    };
    // The texts of the messages that refuse a project file, as the message table has them.
    const std::vector<std::string> deutsch = {"Die Datei x.ofp kann nicht gelesen werden. Sie fehlt, ist gesperrt "
                                              "oder unvollst\xE4ndig.",
                                              "Diese Datei ist keine Ofenix-Projektdatei.",
                                              "Diese Datei wurde mit einer neueren Programmversion ("};
    std::mt19937 zufall(2026);
    int geoeffnet = 0, abgelehnt = 0;
    for (unsigned saat = 1; saat <= Projekte; ++saat) {
        SCOPED_TRACE("seed " + std::to_string(saat));
        apptest::TZufallsProjekt(saat + 40).Eingeben();
        const std::string gut = root + "/gut.ofp";
        ASSERT_TRUE(f_DateiSpeichern(gut, DateiArtProjektSpeichern, false));
        std::string datei;
        ASSERT_TRUE(rtl::ReadFileBytes(gut, datei));
        const std::size_t n = datei.size();

        std::vector<TFall> abzulehnen;
        for (std::size_t achtel = 0; achtel < 8; ++achtel)
            abzulehnen.push_back({"cut at " + std::to_string(achtel) + "/8", datei.substr(0, n * achtel / 8)});
        std::string bauteil = datei;
        bauteil.replace(bauteil.find("PRO"), 3, "WRZ"); // an appliance file of this program
        abzulehnen.push_back({"an appliance file", bauteil});
        abzulehnen.push_back({"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16) + datei.substr(0, 300)});
        abzulehnen.push_back({"an archive", std::string("PK\x03\x04\x14\0\0\0\x08\0", 10) + datei});
        abzulehnen.push_back({"a PDF", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n"});
        abzulehnen.push_back({"a rich text", "{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Arial;}} M\xFCller}"});
        abzulehnen.push_back({"an exchange file", f_ExportText(1, true, false)});
        std::vector<TFall> faelle = abzulehnen;
        for (int i = 0; i < 40; ++i) {
            const std::size_t stelle = std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall);
            const int bit = std::uniform_int_distribution<int>(0, 7)(zufall);
            std::string d = datei;
            d[stelle] = static_cast<char>(d[stelle] ^ (1 << bit));
            faelle.push_back({"bit " + std::to_string(bit) + " of byte " + std::to_string(stelle), d});
        }

        apptest::TZufallsProjekt(saat + 900).Eingeben();
        const std::string offen = f_ProjektDaten(*EDaten);
        const std::string x = root + "/x.ofp";
        for (std::size_t i = 0; i < faelle.size(); ++i) {
            const TFall& f = faelle[i];
            SCOPED_TRACE(f.was);
            ASSERT_TRUE(rtl::SafeWriteFile(x, f.inhalt));
            meldungen.clear();
            texte.clear();
            MeldRec = {};
            const bool auf = f_DateiLaden(x, '&', true);
            if (i < abzulehnen.size()) EXPECT_FALSE(auf);
            if (!auf) {
                ++abgelehnt;
                EXPECT_TRUE(f_ProjektDaten(*EDaten) == offen);
                // Prepared for the caller to show, or shown at once.
                if (MeldRec.Vorbereitet) texte.push_back(MeldRec.Text);
                ASSERT_EQ(texte.size(), 1u) << "one message, not none or a pile";
                EXPECT_TRUE(std::any_of(deutsch.begin(), deutsch.end(),
                                        [&](const std::string& t) { return texte[0].starts_with(t); }))
                    << texte[0];
                continue;
            }
            ++geoeffnet;
            EXPECT_TRUE(meldungen.empty());
            const std::string a = root + "/a.ofp", b = root + "/b.ofp";
            ASSERT_TRUE(f_DateiSpeichern(a, DateiArtProjektSpeichern, false));
            ASSERT_TRUE(f_DateiLaden(a, '&', false));
            ASSERT_TRUE(f_DateiSpeichern(b, DateiArtProjektSpeichern, false));
            std::string sa, sb;
            ASSERT_TRUE(rtl::ReadFileBytes(a, sa) && rtl::ReadFileBytes(b, sb));
            EXPECT_TRUE(sa == sb);
            // The next damage meets the project open before.
            apptest::TZufallsProjekt(saat + 900).Eingeben();
        }
    }
    CommonServices().MeldungZeigen = zeigen;
    // Both ways are met, or the loop tests less than it says.
    EXPECT_GT(geoeffnet, 0);
    EXPECT_GT(abgelehnt, static_cast<int>(Projekte) * 14);
}

TEST_F(BeschaedigteDateien, ADamagedExchangeFileIsRefusedWithAMessage) {
    for (unsigned saat = 1; saat <= Projekte; ++saat) {
        SCOPED_TRACE("seed " + std::to_string(saat));
        apptest::TZufallsProjekt(saat).Eingeben();
        const std::vector<std::string> anlage = apptest::P_AnlageFelder();
        const std::string text = f_ExportText(1, saat % 2 == 0, false);
        const std::size_t ende = text.find("[Ergebnis]");
        ASSERT_NE(ende, std::string::npos);

        std::vector<TFall> faelle = {{"empty", ""},
                                     {"saved again as UTF-16", Utf16(text)},
                                     {"no text", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10) + text}};
        // Cut anywhere before the last section, also within a line.
        for (std::size_t teil : {1u, 2u, 4u, 6u, 8u, 9u})
            faelle.push_back({"cut at " + std::to_string(teil) + "/10", text.substr(0, ende * teil / 10)});
        faelle.push_back({"cut before the result", text.substr(0, ende)});
        // Written by the other edition, whose title differs.
        std::string andere = text.substr(0, ende / 2);
        const std::size_t titel = andere.find("Ofenix"); // in the program section's NAME line
        ASSERT_NE(titel, std::string::npos);
        if (titel >= 5 && andere.compare(titel - 5, 5, "Mivo-") == 0)
            andere.erase(titel - 5, 5);
        else
            andere.insert(titel, "Mivo-");
        faelle.push_back({"the other edition's file, cut", andere});
        const std::vector<int> abgelehnt = {AbgelehntKeinInhalt, AbgelehntKeinInhalt, AbgelehntKeinInhalt,
                                            AbgelehntUnvollstaendig, AbgelehntUnvollstaendig,
                                            AbgelehntUnvollstaendig, AbgelehntUnvollstaendig,
                                            AbgelehntUnvollstaendig, AbgelehntUnvollstaendig,
                                            AbgelehntUnvollstaendig, AbgelehntUnvollstaendig};
        ASSERT_EQ(faelle.size(), abgelehnt.size());

        apptest::TZufallsProjekt(saat + 500).Eingeben();
        const std::string offen = f_ProjektDaten(*EDaten);
        const std::string x = root + "/x.txt";
        for (std::size_t i = 0; i < faelle.size(); ++i) {
            SCOPED_TRACE(faelle[i].was);
            ASSERT_TRUE(rtl::SafeWriteFile(x, faelle[i].inhalt));
            meldungen.clear();
            f_DateiLaden(x, '1', true);
            EXPECT_FALSE(AustauschEingelesen);
            // The reason first; the plain "not imported" that follows is not shown over it.
            EXPECT_EQ(meldungen, (std::vector<int>{abgelehnt[i], 20082}));
            EXPECT_TRUE(f_ProjektDaten(*EDaten) == offen);
        }

        // Changed bytes: a message, or the file taken in whole - never a crash.
        for (std::size_t stelle : {std::size_t{3}, text.size() / 3, text.size() / 2, ende + 2}) {
            SCOPED_TRACE("byte " + std::to_string(stelle) + " changed");
            std::string d = text;
            d[stelle] = static_cast<char>(d[stelle] ^ 0x21);
            ASSERT_TRUE(rtl::SafeWriteFile(x, d));
            apptest::TZufallsProjekt(saat + 500).Eingeben();
            meldungen.clear();
            f_DateiLaden(x, '1', true);
            ASSERT_FALSE(meldungen.empty());
            EXPECT_EQ(meldungen.back(), AustauschEingelesen ? 20080 : 20082);
            if (!AustauschEingelesen) EXPECT_TRUE(f_ProjektDaten(*EDaten) == offen);
        }

        // Saved again by an editor in UTF-8, with or without its mark: read as written.
        for (const std::string& vorne : {std::string(), std::string("\xEF\xBB\xBF")}) {
            SCOPED_TRACE(vorne.empty() ? "UTF-8" : "UTF-8 with its mark");
            ASSERT_TRUE(rtl::SafeWriteFile(x, vorne + rtl::ToUtf8(text)));
            P_NeuesProjekt();
            meldungen.clear();
            f_DateiLaden(x, '1', true);
            EXPECT_TRUE(AustauschEingelesen);
            EXPECT_EQ(apptest::P_AnlageFelder(), anlage);
        }
    }
}

} // namespace
