// A sizing run against a stand-in Ofenix: the jobs it receives, the chosen DN, the basket
// file, the oversize list, and how a run ends without a usable result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/win/inifile.h"
#include "tests/tools/sizing/sizing_fixture.h"
#include "tools/sizing/core/sizing_run.h"

using namespace varoauslegung;
using namespace sizingtest;

namespace {

// Drives whole sizing runs through TAuslegung against a simulated Ofenix and compares what comes
// out: job texts, result fields, list, basket file and messages. A test usually starts Ofenix's
// automatic mode, may replace the answers or the boiler count, and then calls Lauf, which waits
// for the answer to one boiler's job before it goes on to the next. Lage and HoeheM have to be set
// before Lauf, because they enter the job text. Messages, closing windows and price requests
// collect in fixture members that grow from run to run, so a test that compares messages after a
// further run clears them first.
class SizingRun : public SizingFixture {
  protected:
    // The callbacks capture the fixture itself, so the returned object may only run while the test
    // is alive; the tests hold it as a local variable.
    TAuslegung Auslegung() {
        TAuslegungAnzeige anzeige;
        anzeige.Meldung = [this](const std::string& text) { meldungen.push_back(text); };
        anzeige.FensterMeldung = [this](const std::string& text) { fenster.push_back(text); };
        anzeige.Preisanfrage = [this] { ++preisanfragen; };
        return TAuslegung(anzeige);
    }
    // Changes one key of the hand-over file and leaves the boilers' own sections alone, so
    // Anzahl(1) limits the next run to boiler 1. It has to come before Lauf.
    void Anzahl(int n) {
        win::TIniFile(arbeit + "/ini_csv/kesseluebergabe.ini")
            .WriteString("Kesseluebergabe", "Anzahl", std::to_string(n));
    }
    std::vector<std::string> meldungen;
    std::vector<std::string> fenster;
    int preisanfragen = 0;
};

// The job of boiler 1: fan-assisted, inside the building, connection 180, DN 180, 7 m.
const char* AuftragEW = R"([Abgasanlage]
KON=1
LAGE=1
BETRW=1
FEU=1
FDETAIL=24,9;12,5;45;9,8
QFORM=1
QZUG=1
QX=180
VBAU=1
KONDKL=2
DRUCKKL=30
SCHALE=1
QFORM=1
QZUG=1
QX=180
MART=2
MAT=200
D=0.6
WDW=0.0
VGEO=1
H=500
L=2300
WID=2/22/90
SBAU=1
KAT=36001
SCHALE=1
QFORM=1
QZUG=1
QX=180
QY=180
MART=2
D=0.6
WDW=0.0
MAT=200
RAU=1.0
TEMPKL=400
DRUCKKL=30
KONDKL=2
RISPA=500
SCHALE=2
QFORM=3
QZUG=1
QX=220
QY=220
MART=2
D=115
WDW=0.12
MAT=640
RAU=5.0
TEMPKL=400
DRUCKKL=30
KONDKL=2
SGEO=1
H=7000
L=7000
)";

// Boiler 2 works with positive pressure: the room air entries and the second ring gap.
const char* AuftragEWUeberdruck = R"([Abgasanlage]
KON=1
LAGE=1
BETRW=2
BETRWP=2
FEU=1
FDETAIL=18,0;9,1;110;2,5
QFORM=1
QZUG=1
QX=125
AR=1
ZUL=2
ABL=2
VBAU=1
KONDKL=2
DRUCKKL=30
SCHALE=1
QFORM=1
QZUG=1
QX=125
MART=2
MAT=200
D=0.6
WDW=0.0
VGEO=1
H=500
L=2300
WID=2/22/90
SBAU=1
KAT=36001
SCHALE=1
QFORM=1
QZUG=1
QX=113
QY=113
MART=2
D=0.6
WDW=0.0
MAT=200
RAU=1.0
TEMPKL=400
DRUCKKL=30
KONDKL=2
RISPA=500
RISPA=520
SCHALE=2
QFORM=3
QZUG=1
QX=153
QY=153
MART=2
D=115
WDW=0.12
MAT=640
RAU=5.0
TEMPKL=400
DRUCKKL=30
KONDKL=2
SGEO=1
H=7000
L=7000
)";

// Outside the building, double-walled: WDW with the user's decimal separator.
const char* AuftragDW = R"([Abgasanlage]
KON=1
LAGE=2
BETRW=1
FEU=1
FDETAIL=24,9;12,5;45;9,8
QFORM=1
QZUG=1
QX=180
VBAU=1
KONDKL=2
DRUCKKL=30
SCHALE=1
QFORM=1
QZUG=1
QX=180
MART=2
MAT=200
D=0.6
WDW=0.0
VGEO=1
H=500
L=2300
WID=2/22/90
SBAU=1
KAT=30002
SCHALE=1
QFORM=1
QZUG=1
QX=180
QY=180
MART=2
D=30
WDW=0,52
MAT=200
RAU=1.0
TEMPKL=400
DRUCKKL=30
KONDKL=2
SGEO=1
H=7000
L=7000
)";

} // namespace

TEST_F(SizingRun, ThreeBoilersToTheirDN) {
    ASSERT_TRUE(mot::OfenixAutomatStarten());
    EXPECT_EQ(startParameter, "/A3");
    EXPECT_EQ(startProgramm, root + "/ofenix/Ofenix.exe");
    TAuslegung lauf = Auslegung();
    lauf.Lage = EW;
    lauf.HoeheM = 7;
    lauf.Lauf();

    const std::vector<std::string> auftraege = ofenix.Auftraege();
    ASSERT_EQ(auftraege.size(), 3u);
    // The whole text is compared, so line order, repeated keys and line ends all count. The raw
    // literals are passed through CrLf because the job files use CR LF.
    EXPECT_EQ(auftraege[0], CrLf(AuftragEW));
    EXPECT_EQ(auftraege[1], CrLf(AuftragEWUeberdruck));
    EXPECT_NE(auftraege[2].find("\r\nQX=260\r\n"), std::string::npos);
    EXPECT_NE(auftraege[2].find("\r\nQX=300\r\nQY=300\r\n"), std::string::npos);

    EXPECT_EQ(lauf.Ergebnisfeld, (std::array<std::string, 3>{"180", "113", "300"}));
    // The result text starts at column 40. The height text has 23 characters, ö being a single
    // byte, and 23 + 17 = 40; a height of 12000 makes it 24, which leaves 16 blanks.
    const std::string hoehe = A("Wirksame Höhe = 7000 mm") + std::string(17, ' ');
    // Two lines per boiler. The first ends in -1 for boiler 2, the one with positive pressure, and
    // in 0 for the others; the second holds the answer and the DN. Index 3 is therefore boiler 2's
    // result line, index 5 boiler 3's.
    const std::vector<std::string> liste = {
        "Kessel_1  VaroTherm 24 24,9 180 0", hoehe + "Ergebnis = 1   180",
        "Kessel_2  Atmo 18 18 125 -1",       hoehe + "Ergebnis = 1   113",
        "Kessel_3  Industrie 620 620 260 0", hoehe + "Ergebnis = 1   300",
    };
    EXPECT_EQ(lauf.Liste1, liste);

    // Up to DN 250 the parts go into the basket; an article missing from the table keeps
    // its place with empty description and value.
    const std::string korb = "Kessel_1;1;Kondensatschale DN 180;1;49,90\r\n"
                             "Kessel_1;2;Rohr 1 m DN 180;1,0;31,50\r\n"
                             "Kessel_1;1;;0;\r\n"
                             "Kessel_2;1;Kondensatschale DN 113;1;45,00\r\n"
                             "Kessel_2;6;Rohr 1 m DN 113;1,0;28,00\r\n";
    EXPECT_EQ(Lesen(Korb()), korb);
    EXPECT_EQ(lauf.Warenkorb.size(), 5u);

    // DN 300 goes to the price request.
    ASSERT_EQ(lauf.Memo.size(), 12u);
    EXPECT_EQ(lauf.Memo[1], "Kessel 3");
    EXPECT_EQ(lauf.Memo[8], " 2,00   DN 300  EW  Abstandhalter");
    EXPECT_EQ(lauf.Memo[9], " 6,00   DN 300  EW  Rohrelement 1m");
    EXPECT_EQ(lauf.U, 1);
    EXPECT_EQ(lauf.FehlerZahl, 0);
    // The counts belong together: 3 positive results are 2 boilers in the basket plus 1 oversize.
    // The order of the windows is compared too.
    const std::vector<std::string> erwartet = {
        "3 von 3 Kessel(n) -- Ergebnis ist positiv\r\n",
        A("für 2 von 3 Kessel(n)\r\nMaterial (DN 100-250) liegt im Warenkorb"),
        A("1  Kessel erfordert/n  Durchmesser in Übergrösse\r\n -- zur Preisanfrage mit  OK"),
    };
    EXPECT_EQ(fenster, erwartet);
    EXPECT_EQ(preisanfragen, 1);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(rtl::FileExists(user + "/ofe_autoimp.txt"));
    EXPECT_FALSE(rtl::FileExists(user + "/ofe_autoexp.txt"));

    // The next run starts with a fresh basket file, and the ending job stops Ofenix.
    Anzahl(1);
    // A negative answer puts nothing in the basket, so the file compared above can only be gone if
    // this run removed it.
    ofenix.SetAntwort([](int, const std::string&) { return Ergebnis("-1"); });
    lauf.Lauf();
    EXPECT_FALSE(rtl::FileExists(Korb()));
    // Boilers 2 and 3 take no part in this run, yet their DNs from the first one must be cleared
    // too.
    EXPECT_EQ(lauf.Ergebnisfeld, (std::array<std::string, 3>{"0", "0", "0"}));
    ASSERT_TRUE(mot::OfenixAutomatBeenden());
    EXPECT_TRUE(ofenix.AufEndeWarten(5000));
    EXPECT_EQ(ofenix.Auftraege().back(), "[Programm]\r\nAUTO=0\r\n");
}

// With the same height as the in-building job, Lage = DW changes the flue part: another KAT, one
// SCHALE block where the other job has two, and no RISPA line. The basket then holds the
// double-walled articles.
TEST_F(SizingRun, DoubleWalledJobAndBasket) {
    Anzahl(1);
    mot::OfenixAutomatStarten();
    TAuslegung lauf = Auslegung();
    lauf.Lage = DW;
    lauf.HoeheM = 7;
    lauf.Lauf();
    ASSERT_EQ(ofenix.Auftraege().size(), 1u);
    EXPECT_EQ(ofenix.Auftraege()[0], CrLf(AuftragDW));
    EXPECT_EQ(Lesen(Korb()),
              "Kessel_1;1;Fussteil DW 180;1;120,00\r\nKessel_1;8;Rohr DW 1 m DN 180;1,0;98,00\r\n");
    EXPECT_EQ(lauf.Ergebnisfeld[0], "180");
}

TEST_F(SizingRun, BoilersWithoutAPositiveResult) {
    // Boiler 1 negative, boiler 2 "not determined", boiler 3 has no appliance in the list.
    win::TIniFile(arbeit + "/ini_csv/kesseluebergabe.ini").WriteString("Kessel_3", "TGA700Index", "999");
    // The answer function gets the job's number counted from 0, so job 0 is boiler 1 and job 1 is
    // boiler 2.
    ofenix.SetAntwort([](int n, const std::string&) { return Ergebnis(n == 0 ? "-1" : "0"); });
    mot::OfenixAutomatStarten();
    TAuslegung lauf = Auslegung();
    lauf.HoeheM = 12;
    lauf.Lauf();

    EXPECT_EQ(ofenix.Auftraege().size(), 2u); // no job for the missing appliance
    EXPECT_EQ(lauf.FehlerZahl, 3);
    EXPECT_EQ(lauf.Ergebnisfeld, (std::array<std::string, 3>{"0", "0", "0"}));
    ASSERT_EQ(lauf.Liste1.size(), 6u);
    EXPECT_EQ(lauf.Liste1[1], A("Wirksame Höhe = 12000 mm") + std::string(16, ' ') + "Ergebnis = -1   180");
    EXPECT_EQ(lauf.Liste1[3].substr(40), "Fehler");
    // Without an appliance the name is empty and the numbers are 0. The two blanks before the name
    // and the one after it then stand together as three.
    EXPECT_EQ(lauf.Liste1[4], "Kessel_3   0 0 0");
    EXPECT_EQ(lauf.Liste1[5].substr(40), "Fehler");
    // Answers of -1 and 0 are reported in the same words. The missing appliance has its own text,
    // which still names the boiler although its list line cannot.
    const std::vector<std::string> erwartet = {
        A("Für Kessel 1  VaroTherm 24  liegt kein Ergebnis vor - bitte bei Varo berechnen lassen"),
        A("Für Kessel 2  Atmo 18  liegt kein Ergebnis vor - bitte bei Varo berechnen lassen"),
        A("Für Kessel 3  Industrie 620  liegt kein Gerät in der Geräteliste vor - bitte bei Varo berechnen "
          "lassen"),
    };
    EXPECT_EQ(meldungen, erwartet);
    EXPECT_TRUE(lauf.Warenkorb.empty());
    EXPECT_TRUE(fenster.empty());
    EXPECT_EQ(preisanfragen, 0);
    EXPECT_FALSE(rtl::FileExists(Korb()));
}

TEST_F(SizingRun, AnErrorInsteadOfERGIsReportedForItsBoilerAndTheRunGoesOn) {
    // Ofenix refuses the second job's inputs; the first and third boilers are calculated.
    ofenix.SetAntwort([](int n, const std::string&) { return Ergebnis(n == 1 ? "ERROR" : "1"); });
    mot::OfenixAutomatStarten();
    TAuslegung lauf = Auslegung();
    lauf.Lauf();
    EXPECT_EQ(ofenix.Auftraege().size(), 3u);
    ASSERT_EQ(lauf.Liste1.size(), 6u);
    EXPECT_EQ(lauf.Liste1[3].substr(40), "Fehler");
    EXPECT_EQ(lauf.Liste1[5].substr(40), "Ergebnis = 1   300");
    EXPECT_EQ(lauf.FehlerZahl, 1);
    EXPECT_EQ(lauf.Ergebnisfeld, (std::array<std::string, 3>{"180", "0", "300"}));
    EXPECT_EQ(meldungen, std::vector<std::string>{A("Für Kessel 2  Atmo 18  liegt kein Ergebnis vor (Ofenix meldet "
                                                    "Fehler 40117: Abgasmassenstrom fehlt) - bitte bei Varo "
                                                    "berechnen lassen")});
    EXPECT_EQ(Lesen(Korb()), "Kessel_1;1;Kondensatschale DN 180;1;49,90\r\n"
                             "Kessel_1;2;Rohr 1 m DN 180;1,0;31,50\r\n"
                             "Kessel_1;1;;0;\r\n");
    const std::vector<std::string> erwartet = {
        "2 von 3 Kessel(n) -- Ergebnis ist positiv\r\n",
        A("für 1 von 3 Kessel(n)\r\nMaterial (DN 100-250) liegt im Warenkorb"),
        A("1  Kessel erfordert/n  Durchmesser in Übergrösse\r\n -- zur Preisanfrage mit  OK"),
    };
    EXPECT_EQ(fenster, erwartet);
    EXPECT_EQ(preisanfragen, 1);
    EXPECT_FALSE(lauf.LaeuftGerade());

    // Answers with less to say: each names what there is, and the next run works as ever.
    Anzahl(1);
    // An error number without a comment is reported alone, without a colon. An empty ERG and an
    // absent one get the same words, which differ from the message for a readable 0.
    const struct {
        const char* antwort;
        const char* meldung;
    } faelle[] = {
        {"[Automat-Ergebnis]\n\nCOMMENT=\nERROR=40117\n", "(Ofenix meldet Fehler 40117)"},
        {"[Automat-Ergebnis]\n\nCOMMENT=\nERG=\n", "(Ofenix hat kein lesbares Ergebnis geliefert)"},
        {"[Automat-Ergebnis]\n\nCOMMENT=\n", "(Ofenix hat kein lesbares Ergebnis geliefert)"},
    };
    for (const auto& f : faelle) {
        meldungen.clear();
        // The lambda keeps its own copy of this string, because the answer is only asked for
        // later, during Lauf.
        const std::string antwort = CrLf(f.antwort);
        ofenix.SetAntwort([antwort](int, const std::string&) { return antwort; });
        lauf.Lauf();
        EXPECT_EQ(lauf.FehlerZahl, 1) << f.antwort;
        // The escape \xFC ends before the r, which is no hexadecimal digit, and yields the single
        // byte of ü in code page 1252.
        EXPECT_EQ(meldungen, std::vector<std::string>{"F\xFCr Kessel 1  VaroTherm 24  liegt kein Ergebnis vor " +
                                                      std::string(f.meldung) + " - bitte bei Varo berechnen lassen"})
            << f.antwort;
    }
    ofenix.SetAntwort([](int, const std::string&) { return Ergebnis("1"); });
    lauf.Lauf();
    EXPECT_EQ(lauf.Ergebnisfeld[0], "180");
    EXPECT_EQ(lauf.FehlerZahl, 0);
}

TEST_F(SizingRun, RunStopsWhenOfenixGivesNoResult) {
    // Ofenix takes the job but never answers: the wait ends at its limit, and the run stops
    // before the next boiler could take a late answer for its own.
    mot::AutomatWartezeit = 300;
    ofenix.SetAntwort([](int, const std::string&) { return std::string(); });
    mot::OfenixAutomatStarten();
    TAuslegung lauf = Auslegung();
    lauf.Lauf();
    EXPECT_EQ(ofenix.Auftraege().size(), 1u);
    // Only the first of boiler 1's two lines is there, since the result line needs an answer.
    EXPECT_EQ(lauf.Liste1.size(), 1u);
    EXPECT_EQ(meldungen,
              std::vector<std::string>{A("Ofenix hat für Kessel 1 kein Ergebnis geliefert - Berechnung "
                                         "abgebrochen")});

    // Ofenix has ended and cannot be started again: the job is taken back.
    ofenix.Stop();
    // A run starts an ended Ofenix again by itself, so the starter has to fail as well; a
    // successful start would hide the case under test.
    mot::ToolsServices().OfenixStarter = [](const std::string&, const std::string&, int) {
        return mot::TOfenixProzess{false, nullptr};
    };
    meldungen.clear();
    lauf.Lauf();
    EXPECT_EQ(meldungen, std::vector<std::string>{A("Ofenix läuft nicht - Berechnung abgebrochen")});
    // A job left behind could be picked up by an Ofenix started later, when no run is waiting for
    // its answer.
    EXPECT_FALSE(rtl::FileExists(user + "/ofe_autoimp.txt"));
}

TEST_F(SizingRun, AnOfenixThatHasEndedIsStartedAgainForTheNextRun) {
    ASSERT_TRUE(mot::OfenixAutomatStarten());
    ofenix.Stop(); // the user closed Ofenix's automatic mode
    // Emptied so that the /A3 expected below can only come from the start that Lauf makes.
    startParameter.clear();
    TAuslegung lauf = Auslegung();
    lauf.Lage = EW;
    lauf.HoeheM = 7;
    lauf.Lauf();
    EXPECT_EQ(startParameter, "/A3");
    EXPECT_EQ(ofenix.Auftraege().size(), 3u);
    EXPECT_EQ(lauf.Ergebnisfeld, (std::array<std::string, 3>{"180", "113", "300"}));

    // While it runs, a run does not start a second one.
    startParameter.clear();
    lauf.Lauf();
    EXPECT_EQ(startParameter, "");
    // Three jobs more than before: the second run did its work with the Ofenix already running.
    EXPECT_EQ(ofenix.Auftraege().size(), 6u);
}

// The test starts no Ofenix, because the count is checked before a job is written: 1 to 3 are
// allowed, and 4 ends the run with a single message.
TEST_F(SizingRun, WrongCountIsReported) {
    Anzahl(4);
    TAuslegung lauf = Auslegung();
    lauf.Lauf();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], std::string(120, '*') + "\r\n" +
                                A("- - - - - - - - - - - - Fehler bei Anzahl -- 1-3 Kessel möglich\r\n\r\n") +
                                "- - - - - - - - - - - - Sie haben 4 Kessel angegeben");
    EXPECT_TRUE(ofenix.Auftraege().empty());
}
