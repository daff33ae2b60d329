// The exchange of varoauslegung and Ofenix end to end, without processes: the companion
// programs' tools unit writes the jobs as varoauslegung does and fetches the answers, and
// Ofenix's file automat (mode 3) works them. Both find the folder by the same settings.
#include "app/automat_modes.h"
#include "app/command_line.h"
#include "app/exception_capture.h"
#include "common/data_file_format.h"
#include "common/numbers.h"
#include "common/settings.h"
#include "model/new_project.h"
#include "platform/rtl/files.h"
#include "platform/rtl/folder_watch.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/sysutils.h"
#include "tests/app/automat_fixture.h"
#include "tools/shared/tools_services.h"
#include "tools/shared/appliance_list.h"
#include "tools/shared/tools_unit.h"
#include "tools/sizing/core/job_file.h"
#include "tools/sizing/core/sizing_rules.h"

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

    // A boiler's job exactly as varoauslegung writes it, worked on the project Ofenix starts
    // its automat with; the answer is fetched.
    static void KesselRechnen(const varoauslegung::TKesselAuftragDaten& d) {
        P_NeuesProjekt();
        varoauslegung::AuftragSchreiben(mot::ImportListe, d);
        ASSERT_TRUE(mot::ImportListe.Speichern());
        AutomatLaeuft = true;
        ASSERT_TRUE(f_AutomatAuftragBearbeiten());
        ASSERT_EQ(mot::ExportListe.Abholen(), mot::TAbholStatus::Geladen);
    }
    static std::string Ergebnis(const char* k) { return mot::ExportListe.WertLesen("[Automat-Ergebnis]", k); }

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

// A user's first run with the appliance list shipped with varoauslegung: the liner inside
// the building, 7 m. Each boiler the list marks as working with positive pressure (the
// condensing boilers with a fan) is calculated in positive-pressure operation and fits.
TEST_F(AutomatMitVaroauslegung, DieUeberdruckKesselDerMitgeliefertenListeGelingen) {
    std::string text;
    ASSERT_TRUE(rtl::ReadFileBytes(std::string(MIVO_SUITE_DIR) + "/ini_csv/werzdat_vdi3805.csv", text));
    rtl::TStringList zeilen;
    zeilen.SetText(text);
    int ueberdruck = 0;
    for (int i = 0; i < zeilen.Count(); ++i) {
        mot::TFeu feu;
        feu.ZeileZerlegen(zeilen.Strings(i));
        if (feu.Spalte8 != -1) continue;
        ++ueberdruck;
        KesselRechnen({varoauslegung::EW, 2, feu.Details, feu.Anschluss,
                       varoauslegung::Durchmesserstufe(feu.Anschluss), 7000});
        EXPECT_EQ(Ergebnis("ERG"), "1") << feu.Name << ": " << Ergebnis("DBED_VAL2");
        // The chimney is judged by the positive-pressure conditions.
        EXPECT_EQ(Ergebnis("SDBED_LBL"), "MaxDruckbedingungScho") << feu.Name;
    }
    EXPECT_EQ(ueberdruck, 5);
}

// The fan's positive pressure at the outlet is given as a negative draught requirement;
// the permitted positive pressure PZOe = PWO - PFV - PB grows with it one to one, so the
// margin PZOe - PZO of the same system moves by the difference of the two values.
TEST_F(AutomatMitVaroauslegung, DerFoerderdruckDesGeblaesesGehtVollInDieDruckbedingung) {
    const auto marge = [this](const char* pw) {
        // Gas condensing boiler with fan, 24 kW, 80 mm outlet, 48 degrees Celsius.
        const std::string details =
            f_Verschleiert(std::string("70;20;1;24;24,8;9;10,7;48;") + pw + ";;;;;;;;;2;;;1;80;;;;;");
        KesselRechnen({varoauslegung::EW, 2, details, 80, 80, 7000});
        EXPECT_EQ(Ergebnis("SDBED_LBL"), "MaxDruckbedingungScho") << pw;
        return f_TextZahl(Ergebnis("DBED_VAL2"));
    };
    const double m80 = marge("-80");
    const double m40 = marge("-40");
    EXPECT_GT(m80, 0);
    // Each margin is rounded to 0.1 Pa.
    EXPECT_NEAR(m80 - m40, 40.0, 0.1 + 1e-9);
}

} // namespace
