// The file automat and the web automat driven as the automat button and the graphic
// window's timer drive them: jobs in their folders, imported and calculated by the real
// engine, answered with result files.
#include "app/automat_modes.h"

#include "app/automat_result.h"
#include "app/command_line.h"
#include "app/exception_capture.h"
#include "app/exchange_reader.h"
#include "calc/calc_state.h"
#include "calc/script_lines.h"
#include "common/numbers.h"
#include "components/calculation_variants.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "model/calc_data.h"
#include "model/element_numbering.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/folder_watch.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/application.h"
#include "tests/app/automat_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace ofenix;
using namespace apptest;

namespace {

std::string Laden(const std::string& projekt) {
    return "[Projekt]\r\nLOAD=" + projekt + "\r\n";
}

const std::string Ende = "[Programm]\r\nAUTO=0\r\n";

// Adds up the pauses the program asks for while it lives, and still takes them.
class TRuhenZaehler {
  public:
    TRuhenZaehler() : vorher_(CommonServices().Ruhen) {
        CommonServices().Ruhen = [this](std::uint32_t ms) {
            summe_ += ms;
            vorher_(ms);
        };
    }
    ~TRuhenZaehler() { CommonServices().Ruhen = vorher_; }
    TRuhenZaehler(const TRuhenZaehler&) = delete;
    TRuhenZaehler& operator=(const TRuhenZaehler&) = delete;
    operator std::uint64_t() const { return summe_; }

  private:
    decltype(CommonServices().Ruhen) vorher_;
    std::uint64_t summe_ = 0;
};

class Dateiautomat : public AutomatTest {
  protected:
    std::string Auftrag(const std::string& name) const { return userOrdner + "/" + name; }
    void HalbGeschriebenerAuftragWirdErstFertigGenommen(bool geschaut);

    // A job that loads the saved one-boiler (or n-boiler) project, the automat running in
    // mode 3; the job's path.
    std::string AuftragMitProjekt(const std::string& name, int kessel = 1) {
        const std::string projekt = ProjektSpeichern("kessel.ofp", kessel);
        const std::string auftrag = Auftrag(name);
        Schreiben(auftrag, Laden(projekt));
        AutomatModus = 3;
        AutomatLaeuft = true;
        return auftrag;
    }
};

TEST_F(Dateiautomat, EinAuftragWirdBerechnetUndBeantwortet) {
    const std::string projekt = ProjektSpeichern("kessel.ofp");
    Schreiben(Auftrag("ofe_autoimp_1.txt"), Laden(projekt));
    AutomatModus = 3;
    AutomatLaeuft = true;

    ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    EXPECT_TRUE(AutomatLaeuft);
    EXPECT_FALSE(rtl::FileExists(Auftrag("ofe_autoimp_1.txt")));
    EXPECT_EQ(LetzteProjektDatei, projekt);
    EXPECT_EQ(seitenAufgebaut, 1);

    const std::string ergebnis = Auftrag("ofe_autoexp_1.txt");
    const std::vector<std::string> zeilen = Zeilen(ergebnis);
    const std::vector<std::string> anfang = {
        "[Automat-Ergebnis]", "",         "COMMENT=", "ERG=1", "ERGP=1", "ERGPU=1", "ERGPV=0", "ERGPS=0",
        "ERGTIO=1",           "ERGTIR=0", ""};
    ASSERT_GE(zeilen.size(), anfang.size());
    EXPECT_EQ(std::vector<std::string>(zeilen.begin(), zeilen.begin() + anfang.size()), anfang);
    // Without the optimisation asked for, the shape of the chimney follows at once.
    EXPECT_TRUE(zeilen[anfang.size()].starts_with("SQS=")) << zeilen[anfang.size()];

    auto w = Werte(ergebnis);
    EXPECT_NE(w["SQS"].find("130"), std::string::npos) << w["SQS"];
    EXPECT_EQ(w["HGESAMT"], "9000");
    EXPECT_EQ(w.count("ERROR"), 0u);
    EXPECT_EQ(w.count("DOPT1"), 0u);
    // The values are the engine's, rounded to two decimals.
    const TBSystem& nenn = static_cast<const TBBloecke&>(BDaten->Block)[0];
    const TBSystem& klein = static_cast<const TBBloecke&>(BDaten->Block)[1];
    const int S = f_AKIndexScho(1);
    EXPECT_EQ(w["DBED_LBL"], "Druckbedingung");
    EXPECT_EQ(w["DBED_VAL2"], f_ZahlText(f_Gerundet(2, nenn.ErgDruck[S])));
    EXPECT_EQ(w["DBED_VAL1"], f_ZahlText(f_Gerundet(2, klein.ErgDruck[S])));
    EXPECT_GT(f_TextZahl(w["DBED_VAL2"]), 0);
    EXPECT_EQ(w["SDBED_LBL"], "Unterdruckbedingung");
    EXPECT_EQ(w["VDBED_LBL"], "");
    EXPECT_EQ(w["TBED_LBL"], "Temperaturbedingung");
    EXPECT_EQ(w["WM2"], f_ZahlText(f_Gerundet(2, BDaten->Export.ExpWM.B)));
    EXPECT_NEAR(f_TextZahl(w["WM2"]), nenn.WM[S], 0.01);
    EXPECT_FALSE(w["WM1"].empty());
    EXPECT_FALSE(w["PZW2"].empty());

    // The optimisation asked for adds its texts and an empty line after the codes.
    DurchmesserOptimieren = true;
    DimErgebnis[1] = "130";
    DimErgebnis[3] = "150";
    rtl::TStringList liste;
    P_AutomatErgebnisListe(liste);
    EXPECT_EQ(liste.Strings(11), "DOPT1=130");
    EXPECT_EQ(liste.Strings(12), "DOPT3=150");
    EXPECT_EQ(liste.Strings(13), "");
    EXPECT_TRUE(liste.Strings(14).starts_with("SQS="));
}

TEST_F(Dateiautomat, EingabefehlerGebenDenFehlerStattEinesErgebnisses) {
    const std::string projekt = ProjektSpeichern("kessel.ofp");
    // A chimney without height.
    Schreiben(Auftrag("ofe_autoimp.txt"), Laden(projekt) + "[Abgasanlage]\r\nSGEO=1\r\nH=0\r\nL=0\r\n");
    AutomatModus = 3;
    AutomatLaeuft = true;
    ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    auto w = Werte(Auftrag("ofe_autoexp.txt"));
    EXPECT_NE(w["ERROR"], "");
    EXPECT_NE(w["ERROR"], "0");
    EXPECT_FALSE(w["ERRORID"].empty());
    EXPECT_EQ(w.count("ERG"), 0u);
    EXPECT_EQ(w.count("SQS"), 0u);

    // The next job's answer carries nothing of that error.
    Schreiben(Auftrag("ofe_autoimp.txt"), Laden(projekt));
    ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    w = Werte(Auftrag("ofe_autoexp.txt"));
    EXPECT_EQ(w.count("ERROR"), 0u);
    EXPECT_EQ(w["ERG"], "1");
}

// Hand-written jobs with values no flue-gas system has are answered with the input error, not
// with "all conditions met"; the same lines with possible values are calculated.
TEST_F(Dateiautomat, UnmoeglicheWerteImAuftragSindEingabefehler) {
    const std::string projekt = ProjektSpeichern("kessel.ofp");
    struct TAuftragFall {
        const char* Zeilen;
        bool Fehler;
    };
    const TAuftragFall faelle[] = {
        {"FEU=1\r\nLAST=2\r\nQN=-20\r\n", true},
        {"KON=1\r\nSE=0\r\nSH=-5\r\n", true},
        {"HGEO=1e9\r\n", true},
        {"HGEO=-1e9\r\n", true},
        {"FEU=1\r\nLAST=2\r\nQN=18\r\n", false},
        {"KON=1\r\nSE=1.2\r\nSH=0.8\r\n", false},
        {"HGEO=500\r\n", false},
    };
    AutomatModus = 3;
    AutomatLaeuft = true;
    for (const TAuftragFall& f : faelle) {
        SCOPED_TRACE(f.Zeilen);
        Schreiben(Auftrag("ofe_autoimp.txt"), Laden(projekt) + "[Abgasanlage]\r\n" + f.Zeilen);
        ASSERT_TRUE(f_AutomatAuftragBearbeiten());
        auto w = Werte(Auftrag("ofe_autoexp.txt"));
        if (f.Fehler) {
            EXPECT_NE(w["ERROR"], "");
            EXPECT_NE(w["ERROR"], "0");
            EXPECT_EQ(w.count("ERG"), 0u);
        } else {
            EXPECT_EQ(w.count("ERROR"), 0u) << w["ERROR"];
            EXPECT_EQ(w["ERG"], "1");
        }
    }
}

TEST_F(Dateiautomat, MehrereWaermeerzeugerOhneBedingungsbloecke) {
    AuftragMitProjekt("ofe_autoimp.txt", 2);
    ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    auto w = Werte(Auftrag("ofe_autoexp.txt"));
    EXPECT_EQ(w["ERG"], "1");
    for (const char* k :
         {"ERGP", "ERGPMA", "ERGPMB", "ERGPMC", "ERGPMD", "ERGPU", "ERGPV", "ERGPS", "ERGTIO", "ERGTIR"})
        EXPECT_EQ(w.count(k), 1u) << k;
    for (const char* k : {"SQS", "HGESAMT", "DBED_LBL", "TBED_LBL", "WM2", "PZW2"})
        EXPECT_EQ(w.count(k), 0u) << k;
}

// Three 20 kW wood boilers, one on each of three levels, on a 260 mm steel flue run dry: the
// lowest section, 4 m long and carrying one boiler's gas, stays below the dew point while the
// sections above it, carrying two and three, stay above it. In dry operation the temperature
// condition holds for every chimney section (the result page lists and judges them all), so
// the answer cannot call it met; before, it judged the top section alone and said 1.
TEST_F(Dateiautomat, TrockenGiltDieTemperaturbedingungInJedemAbschnitt) {
    std::string feuer;
    for (int n = 1; n <= 3; ++n)
        feuer += "FEU=" + std::to_string(n) +
                 "\r\nKAT=50\r\nBST=80\r\nGEBL=1\r\nQAUTO=1\r\nQFORM=1\r\nQX=150\r\nLAST=2\r\nQN=20\r\n"
                 "QF=23,53\r\nCO2W=10\r\nMW=16,35\r\nTW=200\r\nPW=12\r\n";
    Schreiben(Auftrag("ofe_autoimp.txt"),
              "[Projekt]\r\nNEU=1\r\n[Abgasanlage]\r\nKON=1\r\nBEL=3\r\nFAB1=1\r\nFAB2=1\r\nFAB3=1\r\nLUFTV=1\r\n"
              "BETRWW=1\r\n" +
                  feuer +
                  "VBAU=1/2/3\r\nQFORM=1\r\nQX=150\r\nVGEO=1/2/3\r\nH=500\r\nL=1000\r\n"
                  "SBAU=1/2/3\r\nSCHALE=1\r\nQFORM=1\r\nQX=260\r\nSCHALE=2\r\nQX=340\r\n"
                  "SGEO=1\r\nH=4000\r\nL=4000\r\nSGEO=2\r\nH=4000\r\nL=4000\r\nSGEO=3\r\nH=2000\r\nL=2000\r\n");
    AutomatModus = 3;
    AutomatLaeuft = true;
    ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    ASSERT_FALSE(f_IstFeuchtBetrieb(-1));
    // What the result page shows: the top section meets the condition, the lowest does not.
    const TBSystem& b = f_ErgebnisBlock(f_VariantenCode(0, 2));
    ASSERT_EQ(f_SchornsteinAbsBis(), 3);
    ASSERT_GT(b.ErgTemperaturCode[3], 0);
    ASSERT_LT(b.ErgTemperaturCode[1], 0);
    EXPECT_LT(ErgebnisZustand[5], 0);

    auto w = Werte(Auftrag("ofe_autoexp.txt"));
    EXPECT_EQ(w["ERGTIO"], "-1");
    EXPECT_EQ(w["ERG"], "-1");
}

// The loop of each mode over the same folder: two jobs, the second ending the automat when
// it holds AUTO=0.
struct TSchleifenFall {
    int Modus;
    bool ZweiterBeendet;
    bool ErsterBeantwortet;
    bool ZweiterBeantwortet;
    bool ErsterBleibt;
    bool ZweiterBleibt;
};

class DateiautomatSchleife : public Dateiautomat, public ::testing::WithParamInterface<TSchleifenFall> {};

TEST_P(DateiautomatSchleife, ArbeitetBisZumEndeDesModus) {
    const TSchleifenFall& f = GetParam();
    const std::string projekt = ProjektSpeichern("kessel.ofp");
    Schreiben(Auftrag("ofe_autoimp_1.txt"), Laden(projekt));
    Schreiben(Auftrag("ofe_autoimp_2.txt"), Ende);
    AutomatModus = f.Modus;
    Interaktiv = false;

    P_AutomatSchleife();
    EXPECT_FALSE(AutomatLaeuft);
    EXPECT_EQ(geschlossen, 1);
    EXPECT_EQ(rtl::FileExists(Auftrag("ofe_autoexp_1.txt")), f.ErsterBeantwortet);
    EXPECT_EQ(rtl::FileExists(Auftrag("ofe_autoexp_2.txt")), f.ZweiterBeantwortet);
    EXPECT_EQ(rtl::FileExists(Auftrag("ofe_autoimp_1.txt")), f.ErsterBleibt);
    EXPECT_EQ(rtl::FileExists(Auftrag("ofe_autoimp_2.txt")), f.ZweiterBleibt);
    if (f.ZweiterBeantwortet) {
        // The end signal asks for nothing: no answer of the previous project.
        const std::vector<std::string> zeilen = Zeilen(Auftrag("ofe_autoexp_2.txt"));
        EXPECT_EQ(zeilen, (std::vector<std::string>{"[Automat-Ergebnis]", "", "COMMENT=", "ERG=0"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Modi, DateiautomatSchleife,
                         ::testing::Values(
                             // One job, then the program ends.
                             TSchleifenFall{2, true, true, false, false, true},
                             // Until a job ends it.
                             TSchleifenFall{3, true, true, true, false, false}));

TEST_F(Dateiautomat, EinzelauftragOhneAuftragEndetSofort) {
    AutomatModus = 2;
    Interaktiv = false;
    P_AutomatSchleife();
    EXPECT_FALSE(AutomatLaeuft);
    EXPECT_EQ(geschlossen, 1);
    EXPECT_EQ(clock.pauses, 0);
    EXPECT_TRUE(rtl::FindFiles(userOrdner, "ofe_auto*").empty());
}

TEST_F(Dateiautomat, InteraktivStopptDerZweiteDruckAufDenKnopf) {
    AutomatModus = 1;
    Interaktiv = true;
    InteraktiverModus = true;
    int nachrichten = 0;
    std::vector<bool> knopf;
    CommonServices().NachrichtenVerarbeiten = [&] {
        // The user presses the automat button again after a few looks.
        if (++nachrichten == 3) P_AutomatSchleife();
    };
    AppServices().AutomatSchalterSetzen = [&](bool unten) { knopf.push_back(unten); };

    // Returns once stopped: the stopping call and the loop each set the button up.
    P_AutomatSchleife();
    EXPECT_FALSE(AutomatLaeuft);
    EXPECT_EQ(knopf, (std::vector<bool>{false, false}));
    EXPECT_EQ(geschlossen, 0);
    // A look without a job waits for one to arrive instead of spinning.
    EXPECT_GT(clock.paused, 0u);
}

TEST_F(Dateiautomat, DasEndeDesProgrammsBeendetDieSchleife) {
    AutomatModus = 3;
    Interaktiv = false;
    int looks = 0;
    CommonServices().AufOrdnerWarten = [&](rtl::FolderWatch&, std::uint32_t) {
        if (++looks == 5) ProgrammEndet = true;
        return false;
    };
    P_AutomatSchleife();
    EXPECT_FALSE(AutomatLaeuft);
}

// A client drops its job while the automat waits: the automat wakes for it at once
// instead of sleeping out a pause.
TEST_F(Dateiautomat, EinAnkommenderAuftragWecktDenAutomaten) {
    const std::string projekt = ProjektSpeichern("kessel.ofp");
    AutomatModus = 3;
    Interaktiv = false;
    int warten = 0;
    bool geweckt = false;
    CommonServices().AufOrdnerWarten = [&](rtl::FolderWatch& wache, std::uint32_t ms) {
        EXPECT_EQ(ms, static_cast<std::uint32_t>(AutomatPause));
        if (++warten == 1) {
            Schreiben(Auftrag("ofe_autoimp_1.txt"), Laden(projekt));
            Schreiben(Auftrag("ofe_autoimp_2.txt"), Ende);
            // The real wait, long enough to fail plainly should the watch not see them.
            geweckt = wache.Wait(20000);
            return geweckt;
        }
        ProgrammEndet = true;
        return false;
    };
    P_AutomatSchleife();
    EXPECT_TRUE(geweckt);
    EXPECT_EQ(warten, 1);
    EXPECT_EQ(Werte(Auftrag("ofe_autoexp_1.txt"))["ERG"], "1");
    EXPECT_TRUE(rtl::FileExists(Auftrag("ofe_autoexp_2.txt")));
    EXPECT_FALSE(AutomatLaeuft);
}

// A job a client is still writing, taken only once its writer has closed it. Read half
// written, it would be answered as an empty job and the rest written into a deleted file.
void Dateiautomat::HalbGeschriebenerAuftragWirdErstFertigGenommen(bool geschaut) {
    const std::string projekt = ProjektSpeichern("kessel.ofp");
    AutomatModus = 3;
    AutomatLaeuft = true;
    if (geschaut) EXPECT_FALSE(f_AutomatAuftragBearbeiten());
    const std::string auftrag = Auftrag("ofe_autoimp.txt");
    const int fd = ::open(auftrag.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string text = Laden(projekt);
    const std::size_t halb = text.size() / 2;
    ASSERT_EQ(::write(fd, text.data(), halb), static_cast<ssize_t>(halb));
    EXPECT_FALSE(f_AutomatAuftragBearbeiten());
    if (!geschaut) EXPECT_TRUE(AutomatLaeuft);
    EXPECT_TRUE(rtl::FileExists(auftrag));
    EXPECT_FALSE(rtl::FileExists(Auftrag("ofe_autoexp.txt")));
    ASSERT_EQ(::write(fd, text.data() + halb, text.size() - halb), static_cast<ssize_t>(text.size() - halb));
    ::close(fd);
    ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    EXPECT_EQ(LetzteProjektDatei, projekt);
    EXPECT_EQ(Werte(Auftrag("ofe_autoexp.txt"))["ERG"], "1");
    EXPECT_FALSE(rtl::FileExists(auftrag));
}

// The automat is looking already when the client begins.
TEST_F(Dateiautomat, EinAuftragImSchreibenWirdErstFertigGenommen) {
    HalbGeschriebenerAuftragWirdErstFertigGenommen(true);
}

// A client that began its job before the automat looked at the folder: the job counts as
// there before the watch, but its writer still holds it open.
TEST_F(Dateiautomat, EinAuftragImSchreibenVorDemErstenBlickWirdErstFertigGenommen) {
    HalbGeschriebenerAuftragWirdErstFertigGenommen(false);
}

// An answer that cannot be written (a full disk) loses no job: the job stays for a later
// try, the earlier answer does not pass for its answer, and the failure is told.
TEST_F(Dateiautomat, EinAuftragOhneGeschriebeneAntwortBleibt) {
    const std::string ergebnis = Auftrag("ofe_autoexp.txt");
    Schreiben(ergebnis, "[Automat-Ergebnis]\r\nERG=1\r\n");
    const std::string auftrag = AuftragMitProjekt("ofe_autoimp.txt");
    const std::string text = Read(auftrag);
    rtl::SetWriteFaultHook(
        [&](const std::string& pfad) { return rtl::ExtractFileName(pfad) == "ofe_autoexp.txt"; });
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(rtl::FileExists(ergebnis)) << "the earlier job's answer still lies beside the job";
    EXPECT_EQ(Read(auftrag), text);
    EXPECT_TRUE(rtl::FindFiles(userOrdner, ".*", rtl::faHidden).empty())
        << rtl::FindFiles(userOrdner, ".*", rtl::faHidden).front();
    EXPECT_TRUE(AutomatFehlgeschlagen);
    EXPECT_NE(log.find("ofe_autoimp.txt"), std::string::npos) << log;
    // Not taken again and again by this run; a later run answers it.
    EXPECT_FALSE(f_AutomatAuftragBearbeiten());
    rtl::SetWriteFaultHook(nullptr);
    P_AutomatZustandZuruecksetzen();
    AutomatModus = 3;
    AutomatLaeuft = true;
    ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    EXPECT_FALSE(rtl::FileExists(auftrag));
    EXPECT_EQ(Werte(ergebnis)["ERG"], "1");
    EXPECT_FALSE(AutomatFehlgeschlagen);
}

// A folder where the answer goes is refused at once, not after waits meant for a file that
// another program holds for a moment: the job stays and the run ends with its error.
TEST_F(Dateiautomat, EinOrdnerAlsAntwortWirdSofortAbgelehnt) {
    const std::string auftrag = AuftragMitProjekt("ofe_autoimp.txt");
    ASSERT_TRUE(rtl::ForceDirectories(Auftrag("ofe_autoexp.txt")));
    const TRuhenZaehler geruht;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_LT(geruht, 100u);
    EXPECT_TRUE(rtl::FileExists(auftrag));
    EXPECT_TRUE(AutomatFehlgeschlagen);
    EXPECT_NE(log.find("kann nicht geschrieben werden"), std::string::npos) << log;
}

// The one-job mode ends with the failure: its starter learns it from the exit code.
TEST_F(Dateiautomat, DerEinzelauftragEndetMitDemFehler) {
    const std::string auftrag = AuftragMitProjekt("ofe_autoimp.txt");
    AutomatModus = 2;
    AutomatLaeuft = false;
    Interaktiv = false;
    rtl::SetWriteFaultHook(
        [&](const std::string& pfad) { return rtl::ExtractFileName(pfad) == "ofe_autoexp.txt"; });
    ::testing::internal::CaptureStderr();
    P_AutomatSchleife();
    ::testing::internal::GetCapturedStderr();
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(geschlossen, 1);
    EXPECT_TRUE(rtl::FileExists(auftrag));
    EXPECT_TRUE(AutomatFehlgeschlagen);
}

// A job whose run was killed before its answer was written is worked by the next run.
TEST_F(Dateiautomat, EinAbgebrochenerAuftragWirdImNaechstenLaufBeantwortet) {
    const std::string projekt = ProjektSpeichern("kessel.ofp");
    const std::string beiseite = f_AuftragInArbeit(Auftrag("ofe_autoimp_7.txt"));
    EXPECT_EQ(beiseite, Auftrag(".ofe_autoimp_7.txt.inarbeit"));
    Schreiben(beiseite, Laden(projekt));
    // One of a run still going (not older than this one) is left to it.
    const std::string laufend = Auftrag(".ofe_autoimp_8.txt.inarbeit");
    Schreiben(laufend, Laden(projekt));
    ASSERT_TRUE(rtl::FileSetDate(beiseite, rtl::Now() - 1.0 / 24));
    AutomatModus = 2;
    Interaktiv = false;
    P_AutomatSchleife();
    EXPECT_FALSE(rtl::FileExists(beiseite));
    EXPECT_FALSE(rtl::FileExists(Auftrag("ofe_autoimp_7.txt")));
    EXPECT_EQ(Werte(Auftrag("ofe_autoexp_7.txt"))["ERG"], "1");
    EXPECT_TRUE(rtl::FileExists(laufend));
    EXPECT_FALSE(rtl::FileExists(Auftrag("ofe_autoexp_8.txt")));
}

// Every answer is the job's own: a job that cannot be read or done says why, and the
// project of the job before does not answer for it.
TEST_F(Dateiautomat, JederAuftragBekommtSeineEigeneAntwort) {
    const std::string projekt = ProjektSpeichern("kessel.ofp");
    AutomatModus = 3;
    AutomatLaeuft = true;
    const std::string auftrag = Auftrag("ofe_autoimp.txt");
    const std::string ergebnis = Auftrag("ofe_autoexp.txt");
    const auto gut = [&] {
        Schreiben(auftrag, Laden(projekt));
        ASSERT_TRUE(f_AutomatAuftragBearbeiten());
        const auto w = Werte(ergebnis);
        EXPECT_EQ(w.count("ERROR"), 0u);
        ASSERT_EQ(w.count("ERG"), 1u);
        EXPECT_EQ(w.at("ERG"), "1");
    };
    std::string zufall(4096, '\0');
    std::uint32_t x = 12345;
    for (char& c : zufall) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    ASSERT_NE(zufall.find('\0'), std::string::npos);
    const std::string fremd = root + "/fremd.txt";
    Schreiben(fremd, "Text eines anderen");
    struct TFall {
        const char* Name;
        std::string Text;
        std::int32_t Fehler;
        std::string Grund; // part of ERRORID
    };
    const TFall faelle[] = {
        {"Unsinn", "Guten Tag,\r\nbitte rechnen Sie den Kamin.\r\n", afKeinInhalt, "ohne bekannten"},
        {"leer", "", afKeinInhalt, "ohne bekannten"},
        {"Zufallsbytes", zufall, afKeinText, "keine Textdatei"},
        {"2-MB-Zeile", Laden(projekt) + "BEARB=" + std::string(2 << 20, 'x') + "\r\n", afZeileZuLang, "Zeile"},
        {"fehlendes Projekt", Laden(f_DatenDateiPfad("fehlt.ofp")), afNichtGeladen, "fehlt.ofp"},
        {"Speichern ausserhalb", Laden(projekt) + "SAVE=" + fremd + "\r\n", afNameNichtErlaubt, fremd},
        {"Laden ausserhalb", Laden(fremd), afNameNichtErlaubt, fremd},
    };
    gut();
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        Schreiben(auftrag, f.Text);
        ::testing::internal::CaptureStderr(); // the file layer's messages of the failed load
        ASSERT_TRUE(f_AutomatAuftragBearbeiten());
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(rtl::FileExists(auftrag));
        const auto w = Werte(ergebnis);
        EXPECT_EQ(w.count("ERG"), 0u);
        ASSERT_EQ(w.count("ERROR"), 1u);
        EXPECT_EQ(w.at("ERROR"), std::to_string(f.Fehler));
        EXPECT_NE(w.at("ERRORID").find(f.Grund), std::string::npos) << w.at("ERRORID");
        EXPECT_TRUE(AutomatLaeuft);
        gut();
    }
    EXPECT_EQ(Read(fremd), "Text eines anderen");
}

// A job whose project could not be opened saves nothing: the record holds the job before's
// project, which must not replace the file the job names.
TEST_F(Dateiautomat, NachEinemNichtGeoeffnetenProjektWirdNichtsGespeichert) {
    const std::string projekt = ProjektSpeichern("kessel.ofp");
    const std::string ziel = ProjektSpeichern("kunde.ofp", 2);
    const std::string kunde = Read(ziel);
    const std::string kaputt = f_DatenDateiPfad("kaputt.ofp");
    Schreiben(kaputt, Read(projekt).substr(0, 1500));
    const std::string fremd = root + "/fremd.ofp";
    Schreiben(fremd, Read(projekt));
    struct TFall {
        const char* Name;
        std::string Laden;
        std::string Ziel;
        std::int32_t Fehler;
    };
    const TFall faelle[] = {
        {"fehlt", f_DatenDateiPfad("fehlt.ofp"), ziel, afNichtGeladen},
        {"abgeschnitten", kaputt, ziel, afNichtGeladen},
        {"abgeschnitten, unter seinem Namen", kaputt, kaputt, afNichtGeladen},
        {"ausserhalb", fremd, ziel, afNameNichtErlaubt},
    };
    AutomatModus = 3;
    AutomatLaeuft = true;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        const std::string vorher = Read(f.Ziel);
        // The job before leaves its project open.
        Schreiben(Auftrag("ofe_autoimp.txt"), Laden(projekt));
        ASSERT_TRUE(f_AutomatAuftragBearbeiten());
        Schreiben(Auftrag("ofe_autoimp.txt"), Laden(f.Laden) + "SAVE=" + f.Ziel + "\r\n");
        ::testing::internal::CaptureStderr(); // the file layer's message of the failed load
        ASSERT_TRUE(f_AutomatAuftragBearbeiten());
        ::testing::internal::GetCapturedStderr();
        // Compared whole, not printed: the files are packed bytes.
        EXPECT_TRUE(Read(f.Ziel) == vorher) << "the file the job names was overwritten";
        EXPECT_EQ(Werte(Auftrag("ofe_autoexp.txt"))["ERROR"], std::to_string(f.Fehler));
    }
    EXPECT_TRUE(Read(ziel) == kunde);
    // A job that opened its project still saves it.
    Schreiben(Auftrag("ofe_autoimp.txt"), Laden(projekt) + "SAVE=" + ziel + "\r\n");
    ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    EXPECT_EQ(Werte(Auftrag("ofe_autoexp.txt"))["ERG"], "1");
    EXPECT_TRUE(Read(ziel) != kunde);
}

// A job saved in UTF-8, with or without its mark, is read as written: its first heading
// and its names with umlauts are the job's, and its end signal ends the automat.
TEST_F(Dateiautomat, EinAuftragInUtf8WirdGelesenWieGeschrieben) {
    const std::string projekt = ProjektSpeichern("Kunde J\xFCrgen.ofp");
    const std::string marke = "\xEF\xBB\xBF";
    struct TFall {
        const char* Name;
        std::string Text;
    };
    const TFall faelle[] = {
        {"Codepage", Laden("Kunde J\xFCrgen.ofp")},
        {"UTF-8", rtl::ToUtf8(Laden("Kunde J\xFCrgen.ofp"), 1252)},
        {"UTF-8 mit Marke", marke + rtl::ToUtf8(Laden("Kunde J\xFCrgen.ofp"), 1252)},
    };
    AutomatModus = 3;
    AutomatLaeuft = true;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        P_NeuesProjekt();
        Schreiben(Auftrag("ofe_autoimp.txt"), f.Text);
        ASSERT_TRUE(f_AutomatAuftragBearbeiten());
        const auto w = Werte(Auftrag("ofe_autoexp.txt"));
        EXPECT_EQ(w.count("ERROR"), 0u) << (w.count("ERRORID") ? w.at("ERRORID") : "");
        EXPECT_EQ(w.count("ERG") ? w.at("ERG") : "", "1");
        EXPECT_TRUE(AutomatLaeuft);
    }
    EXPECT_TRUE(rtl::FileExists(projekt));
    Schreiben(Auftrag("ofe_autoimp.txt"), marke + Ende);
    ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    EXPECT_FALSE(AutomatLaeuft) << "the end signal behind the mark was not read";
}

TEST_F(Dateiautomat, DasErgebnisEinesGrossGeschriebenenAuftragsIstKeinNeuerAuftrag) {
    AuftragMitProjekt("OFE_AUTOIMP.TXT");
    EXPECT_EQ(f_AutomatErgebnisDatei(Auftrag("OFE_AUTOIMP.TXT")), Auftrag("OFE_AUTOEXP.TXT"));
    ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    EXPECT_EQ(Werte(Auftrag("OFE_AUTOEXP.TXT"))["ERG"], "1");
    EXPECT_FALSE(f_AutomatAuftragBearbeiten());
}

// Names that differ only in case are distinct jobs here: each gets its own answer, and
// working one does not delete the answer of another.
TEST_F(Dateiautomat, AuftraegeDieSichNurImSchreibenUnterscheidenBekommenJeEineAntwort) {
    const std::string projekt = ProjektSpeichern("kessel.ofp");
    struct TFall {
        const char* Auftrag;
        const char* Antwort;
        std::string Text;
        const char* Schluessel; // what only this job's answer holds
    };
    const TFall faelle[] = {
        {"ofe_autoimp_d.txt", "ofe_autoexp_d.txt", Laden(projekt), "ERG"},
        {"OFE_AUTOIMP_d.txt", "OFE_AUTOEXP_d.txt", Laden(f_DatenDateiPfad("fehlt.ofp")), "ERROR"},
        {"Ofe_AutoImp_d.txt", "Ofe_AutoExp_d.txt", "Guten Tag\r\n", "ERROR"},
    };
    for (const TFall& f : faelle)
        Schreiben(Auftrag(f.Auftrag), f.Text);
    AutomatModus = 3;
    AutomatLaeuft = true;
    ::testing::internal::CaptureStderr(); // the file layer's message of the failed load
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(f_AutomatAuftragBearbeiten());
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(f_AutomatAuftragBearbeiten());
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Auftrag);
        EXPECT_FALSE(rtl::FileExists(Auftrag(f.Auftrag)));
        ASSERT_TRUE(rtl::FileExists(Auftrag(f.Antwort)));
        EXPECT_EQ(Werte(Auftrag(f.Antwort)).count(f.Schluessel), 1u);
    }
}

TEST_F(Dateiautomat, NurEchteAuftragsdateienZaehlen) {
    ASSERT_TRUE(rtl::ForceDirectories(Auftrag("ofe_autoimp_ordner.txt")));
    // A name another system reads as a path out of the folder.
    Schreiben(Auftrag("ofe_autoimp\\..\\..\\x.txt"), Ende);
    EXPECT_EQ(f_ErsterAuftrag(userOrdner, AutomatAuftragMuster), "");
    AutomatModus = 3;
    AutomatLaeuft = true;
    EXPECT_FALSE(f_AutomatAuftragBearbeiten());
    EXPECT_TRUE(AutomatLaeuft);
}

// The folder's first job is taken, also when the folder is not listed for every look: a
// job that arrives with an earlier name comes first, one taken by someone else is passed
// over, and one that arrives without its writer's close (a link) is found all the same.
TEST_F(Dateiautomat, DerErsteAuftragDesOrdnersKommtZuerst) {
    const auto erster = [&] { return rtl::ExtractFileName(f_ErsterAuftrag(userOrdner, AutomatAuftragMuster)); };
    Schreiben(Auftrag("ofe_autoimp_2.txt"), Ende);
    Schreiben(Auftrag("ofe_autoimp_3.txt"), Ende);
    Schreiben(Auftrag("ofe_autoimp_4.txt"), Ende);
    EXPECT_EQ(erster(), "ofe_autoimp_2.txt");
    EXPECT_EQ(erster(), "ofe_autoimp_2.txt") << "not taken yet";
    ASSERT_TRUE(rtl::DeleteFile(Auftrag("ofe_autoimp_2.txt")));
    EXPECT_EQ(erster(), "ofe_autoimp_3.txt");
    Schreiben(Auftrag("ofe_autoimp_1.txt"), Ende);
    EXPECT_EQ(erster(), "ofe_autoimp_1.txt");
    for (const char* name : {"ofe_autoimp_1.txt", "ofe_autoimp_3.txt"})
        ASSERT_TRUE(rtl::DeleteFile(Auftrag(name)));
    Schreiben(Auftrag("anderswo.txt"), Ende);
    ASSERT_EQ(::link(Auftrag("anderswo.txt").c_str(), Auftrag("ofe_autoimp_0.txt").c_str()), 0);
    EXPECT_EQ(erster(), "ofe_autoimp_0.txt");
    for (const char* name : {"ofe_autoimp_0.txt", "ofe_autoimp_4.txt"})
        ASSERT_TRUE(rtl::DeleteFile(Auftrag(name)));
    EXPECT_EQ(erster(), "");
}

TEST_F(Dateiautomat, EinGesperrterAuftragWirdSpaeterGenommen) {
    const std::string auftrag = AuftragMitProjekt("ofe_autoimp.txt");
    {
        // Its writer still holds it: waited for a bounded time, then left for the next look.
        rtl::FileLock sperre;
        ASSERT_TRUE(sperre.Acquire(auftrag, rtl::FileLock::Exclusive));
        EXPECT_FALSE(f_AutomatAuftragBearbeiten());
        EXPECT_TRUE(AutomatLaeuft);
        EXPECT_TRUE(rtl::FileExists(auftrag));
        EXPECT_FALSE(rtl::FileExists(Auftrag("ofe_autoexp.txt")));
    }
    EXPECT_TRUE(f_AutomatAuftragBearbeiten());
    EXPECT_EQ(Werte(Auftrag("ofe_autoexp.txt"))["ERG"], "1");
}

TEST_F(Dateiautomat, EinAuftragDerNichtGehenKannWirdNichtImmerWiederBerechnet) {
    const std::string auftrag = AuftragMitProjekt("ofe_autoimp.txt");
    // Readers may open it, but it cannot be deleted.
    rtl::FileLock sperre;
    ASSERT_TRUE(sperre.Acquire(auftrag, rtl::FileLock::ShareDenyWrite));
    EXPECT_TRUE(f_AutomatAuftragBearbeiten());
    EXPECT_TRUE(rtl::FileExists(auftrag));
    EXPECT_EQ(Werte(Auftrag("ofe_autoexp.txt"))["ERG"], "1");
    EXPECT_FALSE(f_AutomatAuftragBearbeiten());
}

// The web automat: folders of the shared settings, relative to the program folder.
class Webautomat : public AutomatTest {
  protected:
    void SetUp() override {
        AutomatTest::SetUp();
        AutomatModus = 9;
        WebAutomatKennung = "ABC";
        Interaktiv = false;
        transit = root + "/Transit";
        halde = root + "/Halde";
        ASSERT_TRUE(rtl::ForceDirectories(transit));
        ASSERT_TRUE(rtl::ForceDirectories(root + "/Vorlagen"));
    }

    std::string transit, halde;
};

TEST_F(Webautomat, DerTimerArbeitetAuftraegeDesTransitordners) {
    // A template the job names by its plain name; the order fixes the operating modes, here
    // the wet operation of the condensing boiler.
    const std::string vorlage = ProjektSpeichern("kessel.ofp", 1, root + "/Vorlagen");
    Schreiben(transit + "/ofe_impABC_1.txt",
              "[Programm]\r\nWEBAUTOSPEICHERN=1\r\n[Projekt]\r\nLOAD=kessel.ofp\r\n"
              "[Abgasanlage]\r\nBETRWW=2\r\n");
    Schreiben(transit + "/ofe_impXYZ_1.txt", Laden(vorlage));
    std::vector<std::string> geschrieben;
    rtl::SetWriteFaultHook([&](const std::string& pfad) {
        geschrieben.push_back(rtl::ExtractFileName(pfad));
        return false;
    });

    Takt(); // starts
    EXPECT_TRUE(AutomatLaeuft);
    EXPECT_TRUE(WebAutomatAktiv);
    EXPECT_EQ(WebTransitOrdner, transit);
    EXPECT_EQ(WebHaldeOrdner, halde);
    EXPECT_TRUE(rtl::FileExists(transit + "/ofe_impABC_1.txt"));
    Takt();
    EXPECT_TRUE(rtl::FileExists(transit + "/ofe_impABC_1.txt")) << "a cycle every second tick";
    Takt(); // the first cycle
    rtl::SetWriteFaultHook(nullptr);

    EXPECT_EQ(LetzteProjektDatei, root + "/Vorlagen/kessel.ofp");
    EXPECT_EQ(LetzterAuftrag, "ofe_impABC_1.txt");
    EXPECT_FALSE(rtl::FileExists(transit + "/ofe_impABC_1.txt"));
    EXPECT_TRUE(rtl::FileExists(transit + "/Imp/ofe_impABC_1.txt"));
    EXPECT_TRUE(rtl::FileExists(transit + "/ofe_impXYZ_1.txt")) << "a job of another automat";
    EXPECT_TRUE(rtl::FileExists(halde + "/ofe_expABC_1.ofp"));
    auto w = Werte(transit + "/ofe_expABC_1.txt");
    EXPECT_EQ(w["ERG"], "1") << Read(transit + "/ofe_expABC_1.txt");
    for (const char* k : {"JOBBEG  ", "CALCBEG ", "CALCEND ", "JOBEND  ", "CALCTIME", "JOBTIME "})
        EXPECT_EQ(w.count(k), 1u) << k;
    EXPECT_TRUE(w["CALCTIME"].ends_with(" s"));
    const std::vector<std::string> log = Zeilen(transit + "/ofe_expABC_1.chk");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "Writing and reading of " + halde + "/ofe_expABC_1.ofp ok.");
    const std::vector<std::string> bericht = Zeilen(transit + "/ofe_ergABC_1.txt");
    ASSERT_FALSE(bericht.empty());
    EXPECT_EQ(bericht[0], "[RESULT]");
    EXPECT_NE(std::find(bericht.begin(), bericht.end(), "tko = $Normkonformitaet|$ErgOk"), bericht.end());
    // The log, which the order system waits for, is written last.
    ASSERT_FALSE(geschrieben.empty());
    EXPECT_EQ(geschrieben.back(), "ofe_expABC_1.chk");

    // Looks that find nothing keep the automat going.
    Takt(4);
    EXPECT_TRUE(WebAutomatAktiv);
    EXPECT_TRUE(AutomatLaeuft);
    EXPECT_EQ(geschlossen, 0);

    // A job with the end signal still gets its answer, then the program ends.
    Schreiben(transit + "/ofe_impABC_2.txt", "[Programm]\r\nWEBAUTO=0\r\n");
    Takt(2);
    EXPECT_FALSE(AutomatLaeuft);
    EXPECT_FALSE(WebAutomatAktiv);
    EXPECT_EQ(geschlossen, 1);
    EXPECT_EQ(Werte(transit + "/ofe_expABC_2.txt")["ERG"], "0");
    EXPECT_EQ(Zeilen(transit + "/ofe_expABC_2.chk")[0],
              "Writing and reading of " + transit + "/ofe_expABC_2.txt ok.");
    EXPECT_EQ(Zeilen(transit + "/ofe_ergABC_2.txt"), std::vector<std::string>{"[RESULT]"});
    EXPECT_FALSE(rtl::FileExists(halde + "/ofe_expABC_2.ofp"));
    EXPECT_EQ(LetzterAuftrag, "ofe_impABC_1.txt");
}

// Orders waiting one behind the other are worked without waiting for the timer, and an
// order arriving while the automat is idle is worked without a tick.
TEST_F(Webautomat, DerNaechsteAuftragFolgtOhneTakt) {
    ProjektSpeichern("kessel.ofp", 1, root + "/Vorlagen");
    const std::string auftrag = "[Projekt]\r\nLOAD=kessel.ofp\r\n[Abgasanlage]\r\nBETRWW=2\r\n";
    for (const char* name : {"ofe_impABC_1.txt", "ofe_impABC_2.txt", "ofe_impABC_3.txt"})
        Schreiben(transit + "/" + name, auftrag);
    const auto Pumpen = [] {
        for (int i = 0; i < 20; ++i)
            vcl::Application->ProcessMessages();
    };
    Takt(3); // starts; the first cycle
    EXPECT_EQ(Werte(transit + "/ofe_expABC_1.txt")["ERG"], "1");
    EXPECT_FALSE(rtl::FileExists(transit + "/ofe_expABC_2.txt"));
    Pumpen();
    EXPECT_EQ(Werte(transit + "/ofe_expABC_2.txt")["ERG"], "1");
    EXPECT_EQ(Werte(transit + "/ofe_expABC_3.txt")["ERG"], "1");

    Schreiben(transit + "/ofe_impABC_4.txt", auftrag);
    Pumpen();
    EXPECT_EQ(Werte(transit + "/ofe_expABC_4.txt")["ERG"], "1");
    Schreiben(transit + "/ofe_impABC_5.txt", "[Programm]\r\nWEBAUTO=0\r\n");
    Pumpen();
    EXPECT_FALSE(AutomatLaeuft);
    EXPECT_EQ(geschlossen, 1);
}

// An order that cannot be done is answered with why, not with the order before's result.
TEST_F(Webautomat, EinAuftragDerNichtGehtSagtWarum) {
    ProjektSpeichern("kessel.ofp", 1, root + "/Vorlagen");
    Schreiben(transit + "/ofe_impABC_1.txt", "[Projekt]\r\nLOAD=kessel.ofp\r\n[Abgasanlage]\r\nBETRWW=2\r\n");
    Schreiben(transit + "/ofe_impABC_2.txt", "[Projekt]\r\nLOAD=fehlt.ofp\r\n");
    Schreiben(transit + "/ofe_impABC_3.txt", "Guten Tag\r\n");
    Schreiben(transit + "/ofe_impABC_4.txt", "[Projekt]\r\nLOAD=../Vorlagen/kessel.ofp\r\n");
    ::testing::internal::CaptureStderr();
    Takt(3);
    for (int i = 0; i < 20; ++i)
        vcl::Application->ProcessMessages();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Werte(transit + "/ofe_expABC_1.txt")["ERG"], "1");
    const std::pair<const char*, std::string> erwartet[] = {{"ofe_expABC_2.txt", std::to_string(afNichtGeladen)},
                                                            {"ofe_expABC_3.txt", std::to_string(afKeinInhalt)},
                                                            {"ofe_expABC_4.txt", std::to_string(afNameNichtErlaubt)}};
    for (const auto& [datei, fehler] : erwartet) {
        SCOPED_TRACE(datei);
        auto w = Werte(transit + "/" + datei);
        EXPECT_EQ(w.count("ERG"), 0u);
        EXPECT_EQ(w["ERROR"], fehler);
        EXPECT_FALSE(w["ERRORID"].empty());
    }
}

// An order system that writes UTF-8 with its mark: the order's first heading is read, and
// its end signal ends the automat.
TEST_F(Webautomat, EinAuftragMitUtf8MarkeWirdGelesen) {
    ProjektSpeichern("kessel.ofp", 1, root + "/Vorlagen");
    Schreiben(transit + "/ofe_impABC_1.txt", "\xEF\xBB\xBF[Projekt]\r\nLOAD=kessel.ofp\r\n[Abgasanlage]\r\nBETRWW=2\r\n");
    Schreiben(transit + "/ofe_impABC_2.txt", "\xEF\xBB\xBF[Programm]\r\nWEBAUTO=0\r\n");
    Takt(3);
    for (int i = 0; i < 20 && AutomatLaeuft; ++i)
        vcl::Application->ProcessMessages();
    const auto w = Werte(transit + "/ofe_expABC_1.txt");
    EXPECT_EQ(w.count("ERROR"), 0u);
    EXPECT_EQ(w.count("ERG") ? w.at("ERG") : "", "1");
    EXPECT_TRUE(rtl::FileExists(transit + "/ofe_expABC_2.txt"));
    EXPECT_FALSE(AutomatLaeuft) << "the end signal behind the mark was not read";
}

// An order that asks for its project gets it in the Halde folder, or an answer that says it
// is not there; an order that could not be done leaves no project of another order there.
TEST_F(Webautomat, DasGewuenschteProjektIstDaOderDieAntwortSagtWarum) {
    ProjektSpeichern("kessel.ofp", 1, root + "/Vorlagen");
    const std::string speichern = "[Programm]\r\nWEBAUTOSPEICHERN=1\r\n";
    const auto auftrag = [&](const std::string& nr, const std::string& vorlage) {
        Schreiben(transit + "/ofe_impABC_" + nr + ".txt", speichern + "[Projekt]\r\nLOAD=" + vorlage + "\r\n[Abgasanlage]\r\nBETRWW=2\r\n");
    };
    const auto arbeiten = [&] {
        ::testing::internal::CaptureStderr(); // the file layer's message of the failed load
        Takt(3);
        for (int i = 0; i < 20; ++i)
            vcl::Application->ProcessMessages();
        ::testing::internal::GetCapturedStderr();
    };
    // The Halde folder cannot be made: a file has its name.
    Schreiben(halde, "kein Ordner");
    auftrag("1", "kessel.ofp");
    auftrag("2", "fehlt.ofp");
    arbeiten();
    EXPECT_EQ(Werte(transit + "/ofe_expABC_1.txt")["ERROR"], std::to_string(afNichtGespeichert));
    EXPECT_NE(Werte(transit + "/ofe_expABC_1.txt")["ERRORID"].find("ofe_expABC_1.ofp"), std::string::npos);
    EXPECT_EQ(Werte(transit + "/ofe_expABC_2.txt")["ERROR"], std::to_string(afNichtGeladen));
    for (const char* nr : {"1", "2"})
        EXPECT_TRUE(rtl::FileExists(transit + "/Imp/ofe_impABC_" + std::string(nr) + ".txt")) << nr;

    // A later run.
    ASSERT_TRUE(rtl::DeleteFile(halde));
    P_AutomatZustandZuruecksetzen();
    NeuesGrafikFenster();
    auftrag("3", "kessel.ofp");
    auftrag("4", "fehlt.ofp");
    arbeiten();
    EXPECT_EQ(Werte(transit + "/ofe_expABC_3.txt")["ERG"], "1");
    EXPECT_TRUE(rtl::FileExists(halde + "/ofe_expABC_3.ofp"));
    EXPECT_EQ(Werte(transit + "/ofe_expABC_4.txt")["ERROR"], std::to_string(afNichtGeladen));
    EXPECT_FALSE(rtl::FileExists(halde + "/ofe_expABC_4.ofp")) << "the order before's project, saved as this one's";
}

TEST_F(Webautomat, DasProtokollSagtWennDieDateiNichtLesbarIst) {
    const std::string vorlage = ProjektSpeichern("kessel.ofp", 1, root + "/Vorlagen");
    Schreiben(transit + "/ofe_impABC.txt", Laden(vorlage));
    rtl::SetWriteFaultHook(
        [](const std::string& pfad) { return rtl::ExtractFileName(pfad) == "ofe_expABC.txt"; });
    ::testing::internal::CaptureStderr();
    Takt(3);
    ::testing::internal::GetCapturedStderr();
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Zeilen(transit + "/ofe_expABC.chk")[0],
              "Writing and reading of " + transit + "/ofe_expABC.txt failed.");
}

// An order whose answer cannot be written (a full disk for the result or for the log, a
// folder where the result goes) is not lost: it stays in the transit folder as it was, this
// run does not take it again but goes on with the next, and ends with an error; a later
// run answers it and moves it to "Imp".
TEST_F(Webautomat, EinAuftragOhneGeschriebeneAntwortBleibt) {
    ProjektSpeichern("kessel.ofp", 1, root + "/Vorlagen");
    const std::string text = "[Projekt]\r\nLOAD=kessel.ofp\r\n[Abgasanlage]\r\nBETRWW=2\r\n";
    const std::string auftrag = transit + "/ofe_impABC_1.txt", ergebnis = transit + "/ofe_expABC_1.txt";
    const char* faelle[] = {"ofe_expABC_1.txt", "ofe_expABC_1.chk", "Ordner"};
    for (const std::string fall : faelle) {
        SCOPED_TRACE(fall);
        for (const std::string& ordner : {transit, transit + "/Imp"})
            for (const std::string& name : rtl::FindFiles(ordner, "*"))
                rtl::DeleteFile(ordner + "/" + name);
        P_AutomatZustandZuruecksetzen();
        NeuesGrafikFenster();
        Schreiben(auftrag, text);
        if (fall == "Ordner")
            ASSERT_TRUE(rtl::ForceDirectories(ergebnis));
        else
            rtl::SetWriteFaultHook([&](const std::string& pfad) { return rtl::ExtractFileName(pfad) == fall; });
        ::testing::internal::CaptureStderr();
        {
            // A result that was not written is not waited for to become readable.
            const TRuhenZaehler geruht;
            Takt(3); // starts; the first cycle
            EXPECT_LT(geruht, 100u);
        }
        Schreiben(transit + "/ofe_impABC_2.txt", text);
        Takt(2);
        const std::string log = ::testing::internal::GetCapturedStderr();
        rtl::SetWriteFaultHook(nullptr);
        EXPECT_EQ(Read(auftrag), text);
        EXPECT_FALSE(rtl::FileExists(transit + "/Imp/ofe_impABC_1.txt"));
        EXPECT_TRUE(AutomatFehlgeschlagen);
        EXPECT_NE(log.find("ofe_impABC_1.txt"), std::string::npos) << log;
        // The next order is answered; the one without answer was not taken again.
        EXPECT_EQ(Werte(transit + "/ofe_expABC_2.txt")["ERG"], "1");
        EXPECT_TRUE(rtl::FileExists(transit + "/Imp/ofe_impABC_2.txt"));
        EXPECT_EQ(LetzterAuftrag, "ofe_impABC_2.txt");

        // A later run.
        if (fall == "Ordner") {
            ASSERT_TRUE(rtl::RemoveDir(ergebnis));
        }
        P_AutomatZustandZuruecksetzen();
        NeuesGrafikFenster();
        Takt(3);
        EXPECT_FALSE(rtl::FileExists(auftrag));
        EXPECT_EQ(Read(transit + "/Imp/ofe_impABC_1.txt"), text);
        EXPECT_EQ(Werte(ergebnis)["ERG"], "1");
        EXPECT_EQ(Zeilen(transit + "/ofe_expABC_1.chk").at(0), "Writing and reading of " + ergebnis + " ok.");
        EXPECT_FALSE(AutomatFehlgeschlagen);
    }
}

// Every file of the answer that finds a folder in its place is refused at once: the order
// stays, the run ends with its error, and nothing waits for the folder to become a file.
TEST_F(Webautomat, EinOrdnerAlsAntwortWirdSofortAbgelehnt) {
    ProjektSpeichern("kessel.ofp", 1, root + "/Vorlagen");
    const std::string laden = "[Projekt]\r\nLOAD=kessel.ofp\r\n";
    const std::string speichern = "[Programm]\r\nWEBAUTOSPEICHERN=1\r\n" + laden;
    const std::string auftrag = transit + "/ofe_impABC_1.txt";
    // The log names the file it read back: the result, or the project when one was saved.
    const std::pair<std::string, std::string> faelle[] = {{laden, transit + "/ofe_expABC_1.txt"},
                                                          {speichern, transit + "/ofe_expABC_1.txt"},
                                                          {laden, transit + "/ofe_expABC_1.chk"},
                                                          {laden, transit + "/ofe_ergABC_1.txt"},
                                                          {speichern, halde + "/ofe_expABC_1.ofp"}};
    for (const auto& [text, ordner] : faelle) {
        SCOPED_TRACE(ordner + (text == laden ? "" : ", saved"));
        for (const std::string& o : {transit, halde})
            for (const std::string& name : rtl::FindFiles(o, "*"))
                rtl::DeleteFile(o + "/" + name);
        P_AutomatZustandZuruecksetzen();
        NeuesGrafikFenster();
        Schreiben(auftrag, text);
        ASSERT_TRUE(rtl::ForceDirectories(ordner));
        const TRuhenZaehler geruht;
        ::testing::internal::CaptureStderr();
        Takt(3); // starts; the first cycle
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_LT(geruht, 100u);
        if (ordner.ends_with(".ofp")) {
            // The answer says the project is not there; the order is done.
            EXPECT_NE(Read(transit + "/ofe_expABC_1.txt").find("Projekt nicht gespeichert"), std::string::npos);
            EXPECT_TRUE(rtl::FileExists(transit + "/Imp/ofe_impABC_1.txt"));
        } else {
            EXPECT_EQ(Read(auftrag), text);
            EXPECT_TRUE(AutomatFehlgeschlagen);
            EXPECT_NE(log.find("ofe_impABC_1.txt"), std::string::npos) << log;
        }
        ASSERT_TRUE(rtl::RemoveDir(ordner));
    }
}

TEST_F(Webautomat, DieNamenAendernNurDenDateinamen) {
    WebTransitOrdner = root + "/ofe_impABC_Transit";
    WebHaldeOrdner = halde;
    const TWebDateien d = f_WebDateien(WebTransitOrdner + "/OFE_IMPABC_7.txt");
    EXPECT_EQ(d.Kopie, WebTransitOrdner + "/Imp/OFE_IMPABC_7.txt");
    // The answers keep the case of the order's name.
    EXPECT_EQ(d.Ergebnis, WebTransitOrdner + "/OFE_EXPABC_7.txt");
    EXPECT_EQ(d.Bericht, WebTransitOrdner + "/OFE_ERGABC_7.txt");
    EXPECT_EQ(d.Protokoll, WebTransitOrdner + "/OFE_EXPABC_7.chk");
    EXPECT_EQ(d.Projekt, halde + "/OFE_EXPABC_7.ofp");
    EXPECT_EQ(f_WebDateien(WebTransitOrdner + "/ofe_impabc_7.TXT").Ergebnis, WebTransitOrdner + "/ofe_expabc_7.TXT");
    EXPECT_EQ(f_WebDateien(WebTransitOrdner + "/ofe_impabc_7.TXT").Protokoll, WebTransitOrdner + "/ofe_expabc_7.CHK");
    EXPECT_EQ(P_ImpMuster(), "ofe_impABC*.txt");
}

TEST_F(Webautomat, EinFehlenderTransitordnerFindetNichts) {
    ASSERT_TRUE(rtl::RemoveDir(transit));
    Takt(3); // started, then one look
    EXPECT_TRUE(AutomatLaeuft);
    EXPECT_TRUE(WebAutomatAktiv);
    EXPECT_EQ(geschlossen, 0);
}

TEST_F(AutomatTest, DerTimerStartetNurEinmalUndNurMitAutomat) {
    AutomatModus = 0;
    Takt();
    EXPECT_FALSE(AutomatLaeuft);
    EXPECT_EQ(geschlossen, 0);

    NeuesGrafikFenster();
    AutomatModus = 2;
    Interaktiv = false;
    ProgrammEndet = true;
    Takt();
    EXPECT_EQ(geschlossen, 0);

    NeuesGrafikFenster();
    ProgrammEndet = false;
    Takt();
    EXPECT_EQ(geschlossen, 1);
    Takt(2);
    EXPECT_EQ(geschlossen, 1);
}

TEST_F(AutomatTest, SymbolUndMeldungZeigenBefehlszeileUndZeit) {
    P_KommandozeileSetzen(std::vector<std::string>{"/opt/mivo/ofenix", "/A9ABC", "/U2", "", "/T1"});
    P_ParameterLesen();
    std::string hinweis;
    bool sichtbar = false;
    AppServices().AutomatSymbol = [&](bool s, const std::string& h) {
        sichtbar = s;
        hinweis = h;
    };
    std::string titel, text;
    AppServices().AutomatMeldung = [&](const std::string& t, const std::string& x) {
        titel = t;
        text = x;
    };
    P_AutomatSymbol(true);
    EXPECT_TRUE(sichtbar);
    EXPECT_EQ(hinweis, "/opt/mivo/ofenix /A9ABC /U2");
    P_WebAutomatMeldung("ofe_impABC_1.txt");
    EXPECT_EQ(titel, "Mivo-Ofenix"); // the program title of the standard edition
    EXPECT_TRUE(text.starts_with("ofe_impABC_1.txt (")) << text;
    EXPECT_TRUE(text.ends_with(")")) << text;
}

} // namespace
