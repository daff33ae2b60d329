// The exchange of varoauslegung and Ofenix end to end, without processes: the companion
// programs' tools unit writes the jobs as varoauslegung does and fetches the answers, and
// Ofenix's file automat (mode 3) works them. Both find the folder by the same settings.
#include "app/automat_modes.h"
#include "app/command_line.h"
#include "app/exception_capture.h"
#include "common/numbers.h"
#include "common/settings.h"
#include "platform/rtl/files.h"
#include "platform/rtl/folder_watch.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/sysutils.h"
#include "tests/app/automat_fixture.h"
#include "tools/shared/tools_services.h"
#include "tools/shared/tools_unit.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using namespace ofenix;
using namespace apptest;
namespace mot = mivo_ofenix_tools;

namespace {

class AutomatMitVaroauslegung : public AutomatTest {
  protected:
    void SetUp() override {
        AutomatTest::SetUp();
        // The setup's folder settings, which both programs read from the shared ini file.
        user = root + "/ofenix User";
        ASSERT_TRUE(rtl::ForceDirectories(user));
        ASSERT_TRUE(f_IniSchreiben(IniAbschnitt, "ProgDir", prog));
        ASSERT_TRUE(f_IniSchreiben(IniAbschnitt, "CommonUser", user));
        mot::EinheitStarten();
        projekt = ProjektSpeichern("kessel.ofp");
        AutomatModus = 3;
        Interaktiv = false;
    }
    void TearDown() override {
        mot::EinheitZuruecksetzen();
        AutomatTest::TearDown();
    }

    // A boiler's job as varoauslegung builds it: the chimney's inner pipe of nominal width
    // dn and its height, here on the saved one-boiler project.
    void AuftragSpeichern(int dn, int hoeheMm) {
        using namespace mot::schluessel;
        mot::TImportStringList& job = mot::ImportListe;
        job.Clear();
        job.Abschnitt("[Projekt]");
        job.Wert(LOAD, projekt);
        job.Abschnitt("[Abgasanlage]");
        job.Wert(SBAU, "1");
        job.Wert(SCHALE, "1");
        job.Wert(QFORM, "1");
        job.Wert(QX, rtl::IntToStr(dn));
        job.Wert(QY, rtl::IntToStr(dn));
        job.Wert(SGEO, "1");
        job.Wert(H, rtl::IntToStr(hoeheMm));
        job.Wert(L, rtl::IntToStr(hoeheMm));
        ASSERT_TRUE(job.Speichern());
    }

    // What varoauslegung takes from an answer.
    struct TAntwort {
        int Erg = 0;
        std::string Sqs, Hoehe, Druck;
    };
    static TAntwort Antwort() {
        const mot::TExportStringList& e = mot::ExportListe;
        const auto wert = [&](const char* k) { return e.WertLesen("[Automat-Ergebnis]", k); };
        return {rtl::StrToInt(wert("erg")), wert("SQS"), wert("HGESAMT"), wert("DBED_VAL2")};
    }

    std::string user, projekt;
};

TEST_F(AutomatMitVaroauslegung, EinAuftragUndSeineAntwort) {
    EXPECT_EQ(mot::ImportDatei, user + "\\ofe_autoimp.txt");
    AuftragSpeichern(130, 9000);
    AutomatLaeuft = true;
    ASSERT_TRUE(f_AutomatAuftragBearbeiten());

    ASSERT_EQ(mot::ExportListe.Abholen(), mot::TAbholStatus::Geladen);
    const TAntwort a = Antwort();
    EXPECT_EQ(a.Erg, 1);
    EXPECT_NE(a.Sqs.find("130"), std::string::npos) << a.Sqs;
    EXPECT_EQ(a.Hoehe, "9000");
    EXPECT_GT(f_TextZahl(a.Druck), 0);
    // Fetched answers leave nothing behind.
    EXPECT_TRUE(rtl::FindFiles(user, "ofe_auto*").empty());
}

TEST_F(AutomatMitVaroauslegung, DerAutomatArbeitetBisVaroauslegungIhnBeendet) {
    // varoauslegung works while Ofenix waits between its looks: it fetches the answer of
    // its last job and saves the next one, and ends the automat after the last boiler.
    std::deque<std::pair<int, int>> kessel = {{180, 7000}, {60, 12000}};
    std::vector<std::pair<int, TAntwort>> antworten;
    int wartend = 130;
    bool beendet = false;
    int pausen = 0;
    const auto kunde = [&] {
        if (++pausen > 1000) {
            ADD_FAILURE() << "the automat does not end";
            ProgrammEndet = true;
            return;
        }
        if (rtl::FileExists(rtl::ResolvePath(mot::ImportDatei))) return; // not taken yet
        if (wartend > 0) {
            ASSERT_EQ(mot::ExportListe.Abholen(), mot::TAbholStatus::Geladen);
            antworten.emplace_back(wartend, Antwort());
            wartend = 0;
        }
        if (!kessel.empty()) {
            AuftragSpeichern(kessel.front().first, kessel.front().second);
            wartend = kessel.front().first;
            kessel.pop_front();
        } else if (!beendet) {
            ASSERT_TRUE(mot::OfenixAutomatBeenden());
            beendet = true;
        }
    };
    // The automat wakes when the watch of its folder sees the new job complete.
    CommonServices().AufOrdnerWarten = [&](rtl::FolderWatch& wache, std::uint32_t ms) {
        clock.now += ms;
        kunde();
        return wache.Poll();
    };
    AuftragSpeichern(130, 9000);

    P_AutomatSchleife();
    EXPECT_FALSE(AutomatLaeuft);
    EXPECT_EQ(geschlossen, 1);
    ASSERT_EQ(antworten.size(), 3u);
    EXPECT_EQ(antworten[0].first, 130);
    EXPECT_EQ(antworten[0].second.Erg, 1);
    EXPECT_EQ(antworten[1].first, 180);
    EXPECT_EQ(antworten[1].second.Erg, 1);
    EXPECT_NE(antworten[1].second.Sqs.find("180"), std::string::npos) << antworten[1].second.Sqs;
    EXPECT_EQ(antworten[1].second.Hoehe, "7000");
    // 60 mm for a 24 kW boiler: the pressure condition fails.
    EXPECT_EQ(antworten[2].first, 60);
    EXPECT_EQ(antworten[2].second.Erg, -1);
    EXPECT_EQ(antworten[2].second.Hoehe, "12000");
    EXPECT_LT(f_TextZahl(antworten[2].second.Druck), 0);
    // The job that ended the automat was answered too, with nothing calculated.
    mot::ExportListe.Clear();
    mot::ExportListe.SetText(Read(rtl::ResolvePath(mot::ExportDatei)));
    EXPECT_EQ(mot::ExportListe.WertLesen("[Automat-Ergebnis]", "ERG"), "0");
    EXPECT_FALSE(rtl::FileExists(rtl::ResolvePath(mot::ImportDatei)));
}

} // namespace
