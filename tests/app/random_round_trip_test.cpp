// Seeded random plants through the two ways a project leaves the program and comes back:
// the project file (saved and opened: the same record, the same results) and the exchange
// file (written and imported into a new project: all the file carries comes back, the rest
// is named to the user, and the results are the same once the user enters what was named).
#include "app/app_services.h"
#include "app/exchange_reader.h"
#include "app/exchange_writer.h"
#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "common/folders.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "model/calc_data.h"
#include "model/file_access.h"
#include "model/new_project.h"
#include "model/project_files.h"
#include "model/stored_records.h"
#include "platform/rtl/files.h"
#include "tests/app/app_fixture.h"
#include "tests/app/random_project.h"
#include "tests/components/component_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ofenix;
using namespace calctest;

constexpr unsigned Projekte = 30;

using apptest::Ergebnisse;
using apptest::Unterschiede;

// Calculated as the calculate button does; empty when the input check refused it.
std::vector<std::string> Berechnet() {
    P_AlleErgebnisseVerwerfen();
    if (!f_BerechnungAusfuehren(false, "")) return {};
    return Ergebnisse();
}

// Where two files part, with a little of both around it.
std::string ErsterUnterschied(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const std::size_t von = i < 40 ? 0 : i - 40;
    return "byte " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size()) +
           ":\n" + a.substr(von, 80) + "\n" + b.substr(von, 80);
}

class ZufallsRundreise : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(P_ProgrammDatenKopieren(MIVO_SUITE_DIR, prog));
        ASSERT_TRUE(P_ProgrammStarten());
        P_AppDiensteInstallieren();
    }
    void TearDown() override {
        P_ProgrammDatenLeeren();
        komponententest::P_ZustandLeeren();
        ShellTest::TearDown();
    }
};

TEST_F(ZufallsRundreise, ProjectFilesOpenAsTheyWereSaved) {
    int berechnet = 0;
    for (unsigned saat = 1; saat <= Projekte; ++saat) {
        SCOPED_TRACE("seed " + std::to_string(saat));
        apptest::TZufallsProjekt(saat).Eingeben();
        const std::string datei = root + "/Zufall " + std::to_string(saat) + ".ofp";
        ASSERT_TRUE(f_DateiSpeichern(datei, DateiArtProjektSpeichern, false));
        const std::string gespeichert = f_ProjektDaten(*EDaten);
        const std::vector<std::string> ergebnisse = Berechnet();

        // Another plant open before: nothing of it may stay.
        apptest::TZufallsProjekt(saat + 1000).Eingeben();
        ASSERT_TRUE(f_DateiLaden(datei, '&', false));
        EXPECT_TRUE(f_ProjektDaten(*EDaten) == gespeichert);
        // Saved again as opened: the same bytes, under another name as under its own.
        std::string vorher, nachher, anders;
        ASSERT_TRUE(rtl::ReadFileBytes(datei, vorher));
        const std::string zweite = root + "/Zufall " + std::to_string(saat) + " b.ofp";
        ASSERT_TRUE(f_DateiSpeichern(zweite, DateiArtProjektSpeichern, false));
        ASSERT_TRUE(f_DateiSpeichern(datei, DateiArtProjektSpeichern, false));
        ASSERT_TRUE(rtl::ReadFileBytes(datei, nachher));
        ASSERT_TRUE(rtl::ReadFileBytes(zweite, anders));
        EXPECT_TRUE(nachher == vorher) << ErsterUnterschied(vorher, nachher);
        EXPECT_EQ(anders.size(), vorher.size());
        EXPECT_EQ(Unterschiede(ergebnisse, Berechnet()), std::vector<std::string>{});
        berechnet += !ergebnisse.empty();
    }
    // The plants are made to calculate, or the results would compare nothing; a plant the
    // input check refuses must be refused again after the trip.
    EXPECT_GE(berechnet, static_cast<int>(Projekte) * 2 / 3);
}

TEST_F(ZufallsRundreise, ExchangeFilesBringBackAllTheyCarry) {
    int berechnet = 0;
    for (unsigned saat = 1; saat <= Projekte; ++saat) {
        SCOPED_TRACE("seed " + std::to_string(saat));
        apptest::TZufallsProjekt(saat).Eingeben();
        const std::vector<std::string> anlage = apptest::P_AnlageFelder();
        const std::vector<std::string> ergebnisse = Berechnet();
        const double anteile[] = {EDaten->SAntFKW[1].Wert, EDaten->SAntFKW[2].Wert, EDaten->SAntFKW[3].Wert};
        // Every wall of several layers is named as going as one shell, and no other.
        std::vector<std::string> mehrschichtig, schichten;
        for (int r = 1; r <= EDaten->E2B.VManEN + EDaten->E2B.SManEN; ++r) {
            const bool verb = r <= EDaten->E2B.VManEN;
            const int q = verb ? f_AKIndexVerb(r) : r - EDaten->E2B.VManEN;
            for (int k = f_AbgasQuerschnittNr(q); k >= 1 && k <= f_AussenQuerschnittNr(q); ++k)
                if (EDaten->AKManE[q].MArt[k].Nr == 1 && EDaten->AKManE[q].Schicht[k][2].Mat.Nr >= 0)
                    mehrschichtig.push_back(f_TextEinzahl(verb ? f_TextVerbindungsstueck() : f_TextAbgasanlage(3)) +
                                            " " + std::to_string(verb ? r : q) +
                                            ", Querschnitt " + std::to_string(k) + ": ");
        }
        const std::string datei = root + "/ofe_export.txt";
        // Plain and formatted, and every third in the extended form of `ofenix /X`.
        ASSERT_TRUE(rtl::WriteFileBytes(datei, f_ExportText(1, saat % 2 == 0, saat % 3 == 0, nullptr, &schichten)));
        ASSERT_EQ(schichten.size(), mehrschichtig.size());
        for (std::size_t i = 0; i < schichten.size(); ++i)
            EXPECT_TRUE(schichten[i].starts_with(mehrschichtig[i])) << schichten[i];

        P_NeuesProjekt();
        ASSERT_TRUE(f_AustauschDateiEinlesen(datei, "", ""));
        EXPECT_EQ(Unterschiede(anlage, apptest::P_AnlageFelder()), std::vector<std::string>{});
        // The chimney's shares have no key: named with the values the new project gave them.
        EXPECT_NE(AustauschNichtGetragen.find(f_TextEinzahl(f_TextAbgasanlage(3)) +
                                              ": Im Freien 0 %, Im unbeheizten Bereich 0 %, "
                                              "Im beheizten Bereich 100 %"),
                  std::string::npos)
            << AustauschNichtGetragen;
        // So are the project's name and the steel chimney, which keep the new project's.
        EXPECT_TRUE(AustauschNichtGetragen.starts_with("Projektname: \"Neues Projekt\"\r\n")) << AustauschNichtGetragen;
        EXPECT_TRUE(AustauschNichtGetragen.ends_with("\r\nStahlschornstein (EN 13084-7): Innendurchmesser 200 mm, "
                                                     "Wandaufbau -"))
            << AustauschNichtGetragen;
        for (int i = 1; i <= 3; ++i)
            Eingeben(EDaten->SAntFKW[i], anteile[i - 1]);
        EXPECT_EQ(Unterschiede(ergebnisse, Berechnet()), std::vector<std::string>{});
        berechnet += !ergebnisse.empty();
    }
    EXPECT_GE(berechnet, static_cast<int>(Projekte) * 2 / 3);
}

} // namespace

namespace {

using namespace ofenix;

// The component files a user keeps for reuse: each appliance record, each flue section and
// the steel chimney, saved and opened into the project again over other values.
TEST_F(ZufallsRundreise, ComponentFilesOpenAsTheyWereSaved) {
    for (unsigned saat = 1; saat <= Projekte; ++saat) {
        SCOPED_TRACE("seed " + std::to_string(saat));
        apptest::TZufallsProjekt(saat).Eingeben();
        TEDaten& p = *EDaten;
        struct TTeil {
            char speichern, laden;
            int nr;
            std::function<std::string()> daten;
        };
        std::vector<TTeil> teile;
        for (int r = 1; r <= p.E2B.WerzEN; ++r)
            teile.push_back({'7', '6', r, [r] { return f_TempWerzDaten({EDaten->WerzH[r], EDaten->WerzE[r]}); }});
        for (int r = 1; r <= p.E2B.VManEN; ++r) {
            const int q = f_AKIndexVerb(r);
            teile.push_back({'9', '8', q, [q] { return f_TempAKManDaten({EDaten->AKManH[q], EDaten->AKManE[q]}); }});
        }
        for (int q = 1; q <= p.E2B.SManEN; ++q)
            teile.push_back({';', ':', q, [q] { return f_TempAKManDaten({EDaten->AKManH[q], EDaten->AKManE[q]}); }});
        teile.push_back({'=', '<', 0, [] { return f_RuBEDaten(EDaten->RuBE); }});
        for (const TTeil& t : teile) {
            SCOPED_TRACE(std::string(1, t.speichern) + std::to_string(t.nr));
            AktWerz = t.laden == '6' ? t.nr : 1;
            AktAbs = t.laden == '8' || t.laden == ':' ? t.nr : 1;
            const std::string datei = root + "/teil.ofx";
            ASSERT_TRUE(f_DateiSpeichern(datei, t.speichern, false));
            const std::string vorher = t.daten();
            std::string bytes;
            ASSERT_TRUE(rtl::ReadFileBytes(datei, bytes));
            // Other values in the record: those of another plant.
            const auto anders = std::make_unique<TEDaten>(*EDaten);
            apptest::TZufallsProjekt(saat + 1000).Eingeben();
            const auto fremd = std::make_unique<TEDaten>(*EDaten);
            *EDaten = *anders;
            EDaten->WerzE[AktWerz] = fremd->WerzE[1];
            EDaten->WerzH[AktWerz] = fremd->WerzH[1];
            EDaten->RuBE = fremd->RuBE;
            ASSERT_TRUE(f_DateiLaden(datei, t.laden, false));
            EXPECT_TRUE(t.daten() == vorher);
            ASSERT_TRUE(f_DateiSpeichern(datei, t.speichern, false));
            std::string wieder;
            ASSERT_TRUE(rtl::ReadFileBytes(datei, wieder));
            EXPECT_TRUE(wieder == bytes);
            // Cut short at every eighth: refused, the record as it was.
            for (std::size_t achtel = 0; achtel < 8; ++achtel) {
                SCOPED_TRACE("cut at " + std::to_string(achtel) + "/8");
                ASSERT_TRUE(rtl::SafeWriteFile(datei, bytes.substr(0, bytes.size() * achtel / 8)));
                EDaten->WerzE[AktWerz] = fremd->WerzE[1];
                EDaten->RuBE = fremd->RuBE;
                const std::string offen = t.daten();
                EXPECT_FALSE(f_DateiLaden(datei, t.laden, false));
                EXPECT_TRUE(t.daten() == offen);
            }
            *EDaten = *anders;
        }
    }
}

} // namespace
