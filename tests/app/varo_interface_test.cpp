// The interface file with the price tool: Ofenix's result sections written beside the
// price tool's request, in the forms the price tool reads.
#include "app/varo_interface.h"

#include "app/exchange_writer.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/files.h"
#include "platform/win/inifile.h"
#include "tests/app/app_fixture.h"
#include "tests/app/exchange_project.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace ofenix;
using namespace apptest;

namespace {

TEST(SystemGruppe, ModellnummerGibtDieGruppe) {
    // The group is not simply the number rounded down: 2019 and 8110 both give 2010, and 8235
    // gives 8200 while 8241 gives 8240. The number -1 gives group 0.
    const std::pair<std::int32_t, std::int32_t> faelle[] = {
        {1115, 1170},    {1189, 1170},    {2019, 2010},   {8110, 2010},   {2052, 8200},
        {8235, 8200},    {3125, 3100},    {4010, 4010},   {4117, 4110},   {12015, 12010},
        {18110, 12010},  {101115, 1510},  {101521, 1510}, {102110, 8000}, {102725, 8000},
        {201115, 11510}, {201525, 11510}, {10153, 10150}, {8241, 8240},   {-1, 0},
    };
    for (const auto& [typ, gruppe] : faelle)
        EXPECT_EQ(f_SystemGruppe(typ), gruppe) << typ;
}

TEST(DhText, DieNennweiteStehtInDenZeichenDreiBisFuenf) {
    // The texts read as the shortest decimal form with four zeros added: 0.2 gives "0,20000" and
    // 0.125 gives "0,1250000". The zeros make sure that three digits follow the comma even for a
    // value with one decimal.
    for (const auto& [d, text] : std::vector<std::pair<double, std::string>>{
             {0.2, "0,20000"}, {0.08, "0,080000"}, {0.15, "0,150000"}, {0.125, "0,1250000"}}) {
        EXPECT_EQ(f_DhText(d), text);
        // Characters 3 to 5 are the diameter in thousandths: "0,080000" gives "080", which is 80.
        // Adding 0.5 rounds before the cast cuts off, as 0.15 and others have no exact binary
        // form.
        EXPECT_EQ(std::stoi(text.substr(2, 3)), static_cast<int>(d * 1000 + 0.5));
    }
}

TEST(BezeichnungOhneNorm, NormUndWaermewiderstandFallenWeg) {
    // The part up to " - " goes in both modes; the hyphen in "1856-1" has no blanks around it and
    // does not end that part. The flag decides about the resistance at the end, which is dropped
    // as "R 0,22", "(R22)", "(TR 0,3)" or "TR 0,1".
    const std::tuple<const char*, bool, const char*> faelle[] = {
        {"X - T400 N1 D 3 G50 R 0,22", true, "T400 N1 D 3 G50"},
        {"X - T400 N1 D 3 G50 R 0,22", false, "T400 N1 D 3 G50 R 0,22"},
        {"EN 1856-1 - T200 P1 W V2 L50040 O50 (R22)", true, "T200 P1 W V2 L50040 O50"},
        {"EN 1443 - T400 N1 D 3 G50 (TR 0,3)", true, "T400 N1 D 3 G50"},
        {"T160 N1 W 1 O00 TR 0,1", true, "T160 N1 W 1 O00"},
        {"", true, ""},
    };
    for (const auto& [text, ohneR, erwartet] : faelle)
        EXPECT_EQ(f_BezeichnungOhneNorm(text, ohneR), erwartet) << text;
}

// Starts each test with a small project in memory and a fresh request file on disk. The export
// finds the file through the global SchnittstellenDatei, so the path is set before the file is
// written.
class VaroSchnittstelle : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        P_KleinesProjekt();
        SchnittstellenDatei = root + "/varomivo.ini";
        // The request as the price tool leaves it.
        ASSERT_TRUE(rtl::WriteFileBytes(SchnittstellenDatei,
                                        "[Interface]\r\nSchnittstelle=VARO\r\nAktiv=Ja\r\n"
                                        "Projektdatei=C:\\Projekte\\P1.ofp\r\n"
                                        "[Projekt]\r\nBearbeiter=Meier\r\nDatum=05.03.2024\r\n"
                                        "[EMPF]\r\nName1=Familie Muster\r\nPLZ=12345\r\n"
                                        "[Standort]\r\nName1=Baustelle\r\n"));
    }

    // Opens the file anew for each value, so that what is on disk is read. The default text tells
    // a key that is missing from one that is empty.
    std::string Lies(const std::string& abschnitt, const std::string& schluessel) const {
        return win::TIniFile(SchnittstellenDatei).ReadString(abschnitt, schluessel, "<fehlt>");
    }
};

TEST_F(VaroSchnittstelle, DasErgebnisStehtNebenDerAnfrage) {
    // The argument is the result of the calculation: 1 is written as POS, -1 as NEG and 0 as
    // ERROR.
    ASSERT_TRUE(f_ExportVaro(1));

    const std::vector<std::string> abschnitte = win::TIniFile(SchnittstellenDatei).ReadSections();
    // The order counts as well: the four sections of the request stay in front and the results are
    // appended behind them.
    EXPECT_EQ(abschnitte,
              (std::vector<std::string>{"Interface", "Projekt", "EMPF", "Standort", "Konzeption",
                                        "Feuerstaette_1", "VERBINDUNGSSTUECK_1", "SCHORNSTEIN_1",
                                        "SystemKlassifizierung", "Anlage-Klassifizierung", "Ergebnis"}));
    // Among the request values checked here, this is the one that changes, from "Ja" to "Nein".
    EXPECT_EQ(Lies("Interface", "Aktiv"), "Nein");
    EXPECT_EQ(Lies("Interface", "Schnittstelle"), "VARO");
    EXPECT_EQ(Lies("Interface", "Projektdatei"), "C:\\Projekte\\P1.ofp");
    EXPECT_EQ(Lies("Projekt", "Bearbeiter"), "Meier");
    EXPECT_EQ(Lies("Standort", "Name1"), "Baustelle");

    EXPECT_EQ(Lies("Konzeption", "ImGebaeude"), "Ja");
    EXPECT_EQ(Lies("Konzeption", "FA"), "1");
    EXPECT_EQ(Lies("Konzeption", "Kaskade"), "Nein");
    EXPECT_EQ(Lies("Feuerstaette_1", "Festbrennstoff"), "Nein");
    EXPECT_EQ(Lies("Feuerstaette_1", "Dh"), "0,080000");
    EXPECT_EQ(Lies("Feuerstaette_1", "TW"), "70");
    EXPECT_EQ(Lies("Feuerstaette_1", "PW"), "50");
    // Not calculated: no draught value.
    EXPECT_EQ(Lies("Feuerstaette_1", "PZW"), "<fehlt>");
    EXPECT_EQ(Lies("VERBINDUNGSSTUECK_1", "Dh"), "0,080000");
    // A length is written as a plain decimal number, without the added zeros of the diameters.
    EXPECT_EQ(Lies("VERBINDUNGSSTUECK_1", "L"), "1,2");
    EXPECT_EQ(Lies("VERBINDUNGSSTUECK_1", "AnzWid"), "2");
    // The project names no system here, so a dash stands in place of a group number.
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "Sys"), "-");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "Klass"), "Nein");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "WD"), "<fehlt>");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "Daemm"), "<fehlt>");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "B"), "0");
    // The diameter 0.1 in the padded form: characters 3 to 5 read "100".
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "Dh"), "0,10000");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "ERGEBNIS"), "POS");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "FA"), "1");
    EXPECT_EQ(Lies("Ergebnis", "Ergebnis"), "POS");
    // The procedure's text is not fixed here; it has to exist and be the same in both sections.
    // The norm below is checked in the same way.
    EXPECT_NE(Lies("Ergebnis", "Verfahren"), "<fehlt>");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "Verfahren"), Lies("Ergebnis", "Verfahren"));
    EXPECT_NE(Lies("SystemKlassifizierung", "Norm"), "<fehlt>");
    EXPECT_EQ(Lies("Anlage-Klassifizierung", "NORM"), Lies("SystemKlassifizierung", "Norm"));
}

TEST_F(VaroSchnittstelle, EinZweitesErgebnisErsetztDasErste) {
    // A reference into the project in memory, so that each change below is seen by the next
    // export.
    TAKManE& s = EDaten->AKManE[1];
    // A text here turns the classification to "Ja" and goes with a "WD" value in the file.
    s.XCE.Text = "CE-0123";
    s.XLDicke.Nr = 100;
    s.XTR.Nr = 41;
    // Model 2052 belongs to group 8200, which is the number expected under "Sys".
    s.Typ.Nr = 2052;
    s.Typ.Text = "Systemkamin";
    ASSERT_TRUE(f_ExportVaro(-1));
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "Klass"), "Ja");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "WD"), "1,00");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "Daemm"), "30");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "Sys"), "8200");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "Sysname"), "Systemkamin");
    EXPECT_EQ(Lies("Ergebnis", "Ergebnis"), "NEG");

    // The other values stay set. Without this text the next export has to remove the "WD" key that
    // the one before wrote, not merely leave it unwritten.
    s.XCE.Text.clear();
    ASSERT_TRUE(f_ExportVaro(0));
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "Klass"), "Nein");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "WD"), "<fehlt>");
    EXPECT_EQ(Lies("SCHORNSTEIN_1", "ERGEBNIS"), "ERROR");
    // The exact count shows that no key of the earlier, fuller result is left in the section.
    EXPECT_EQ(win::TIniFile(SchnittstellenDatei).ReadSection("SCHORNSTEIN_1").size(), 11u);
}

TEST_F(VaroSchnittstelle, OhneDateiOderBeimFehlerBleibtDieDatei) {
    // The whole file is kept for the comparison, so that even a changed "Aktiv" would be noticed
    // after the failed export.
    const std::string vorher = Read(SchnittstellenDatei);
    std::vector<std::string> protokoll;
    AppServices().EndeProtokoll = [&](int art, const std::string& routine, const std::string& text) {
        protokoll.push_back(std::to_string(art) + " " + routine + ": " + text);
    };
    // Makes each write fail. It is removed right after the call, before anything else needs to
    // write.
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_FALSE(f_ExportVaro(1));
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Read(SchnittstellenDatei), vorher);
    // The failure is logged exactly once, with kind 1 and the name of the routine; no exception
    // reaches the caller.
    EXPECT_EQ(protokoll, std::vector<std::string>{
                             "1 Procedure U_Export.f_ExportVaro: Fehler beim Schreiben der Ini-Datei"});

    // An empty path means that there is no interface file, and the export returns false.
    SchnittstellenDatei.clear();
    EXPECT_FALSE(f_ExportVaro(1));
}

TEST_F(VaroSchnittstelle, DasProgrammendeSchreibtImPreistoolModus) {
    // Puts the program into the price tool mode, in which the call at program end passes its
    // result on to the same export.
    ShellServices().IstTarifoSchnittstelle = [] { return true; };
    EXPECT_TRUE(P_Export(1));
    EXPECT_EQ(Lies("Interface", "Aktiv"), "Nein");
    EXPECT_EQ(Lies("Ergebnis", "Ergebnis"), "POS");
}

} // namespace
