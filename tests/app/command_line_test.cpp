/*
 * Tests how start parameters reach the program's global settings, either from the first line of a
 * parameter file in the program folder or from the command line. The fixture creates real files
 * for path switches, sets up both sources and runs the reader; the tests then compare the globals
 * it leaves behind. Because those globals outlive a single read, the table-driven tests clear them
 * before each row. The last test hooks into the reading to check its order.
 */
#include "app/command_line.h"

#include "common/folders.h"
#include "tests/app/app_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ofenix;

class Parameterlesen : public apptest::ShellTest {
  protected:
    // The three files must exist before a read, since the table expects a path switch naming a
    // missing file to leave the project empty.
    void SetUp() override {
        ShellTest::SetUp();
        projekt = root + "/a.ofp";
        austausch = root + "/i.txt";
        austauschJ = root + "/j.txt";
        for (const std::string& f : {projekt, austausch, austauschJ})
            ASSERT_TRUE(rtl::SafeWriteFile(f, "x"));
    }

    // Placeholders "<P>", "<I>", "<J>" stand for the existing files.
    std::string Einsetzen(std::string s) const {
        for (const auto& [marke, pfad] :
             {std::pair<std::string, std::string>{"<P>", projekt}, {"<I>", austausch}, {"<J>", austauschJ}}) {
            // The search restarts at the front after each replacement, so repeated markers are
            // handled; it ends only because no path contains its own marker.
            for (std::size_t p; (p = s.find(marke)) != std::string::npos;)
                s.replace(p, marke.size(), pfad);
        }
        return s;
    }

    // Passing nullopt writes no file but does not remove one left by an earlier call, whereas an
    // empty string writes a file with an empty line. Both sources must be in place before
    // P_ParameterLesen runs.
    void Lesen(const std::optional<std::string>& dateiZeile, const std::vector<std::string>& argumente) {
        if (dateiZeile) {
            ASSERT_TRUE(rtl::SafeWriteFile(f_ProgrammPfad(ParameterDateiName), Einsetzen(*dateiZeile)));
        }
        // Element 0 is the program path, as in argv; it is not counted, so a start without
        // arguments gives ParameterAnzahl 0.
        std::vector<std::string> args{prog + "/ofenix"};
        for (const std::string& a : argumente)
            args.push_back(Einsetzen(a));
        P_KommandozeileSetzen(args);
        P_ParameterLesen();
    }

    std::string projekt, austausch, austauschJ;
};

// One start and the globals expected after it. The defaults describe a plain interactive start,
// with -1 meaning that no user was given, so a row names only what differs.
struct TFall {
    const char* name;
    std::optional<std::string> datei; // first line of ofe_par.txt; none: no file
    std::vector<std::string> argumente;
    // Empty fields do not count: "/U2;;/A3" gives 2, although /A3 stays at position 3.
    int anzahl;
    int benutzer = -1;
    int modus = 0;
    bool interaktiv = true;
    std::string projektDatei = {};
    std::string austauschDatei = {};
    bool austauschJ = false;
    std::string kennung = {};
};

// A usable file line replaces the command line entirely, so /U9 is ignored in the first row; a
// leading X or an empty line hands over to the arguments.
TEST_F(Parameterlesen, SwitchesFromTheParameterFileOrTheCommandLine) {
    const TFall faelle[] = {
        {"file fields keep their places", "/U2;;/A3", {"/U9"}, 2, 2, 3, false},
        {"file line switched off by X", "X/U2", {"/U5"}, 1, 5},
        {"file line switched off by x", "x/U2", {"/U5"}, 1, 5},
        {"empty file line", "", {"/U4", "/A2"}, 2, 4, 2, false},
        {"switches ignore case", std::nullopt, {"/u3"}, 1, 3},
        {"/F and a blank inside a file field", "/F <P>", {}, 1, -1, 0, true, "<P>"},
        {"/F and the path as two arguments", std::nullopt, {"/F", "<P>"}, 2},
        {"/F directly followed by the path", std::nullopt, {"/F<P>"}, 1, -1, 0, true, "<P>"},
        {"/F of a missing file", std::nullopt, {"/F" + std::string("/nicht/da.ofp")}, 1},
        {"/I and /J: /J wins", std::nullopt, {"/I<I>", "/J<J>"}, 2, -1, 0, true, "", "<J>", true},
        {"/I alone", std::nullopt, {"/I<I>"}, 1, -1, 0, true, "", "<I>"},
        {"/A5 stays interactive", std::nullopt, {"/A5"}, 1},
        {"/A1 keeps the windows", std::nullopt, {"/A1"}, 1, -1, 1, true},
        {"/A9abc", std::nullopt, {"/A9abc"}, 1, -1, 9, false, "", "", false, "ABC"},
        {"single project path", std::nullopt, {"<P>"}, 1, -1, 0, true, "<P>"},
        {"project path beside a switch", std::nullopt, {"<P>", "/U1"}, 2, 1},
        {"project path in the file", "<P>", {}, 1, -1, 0, true, "<P>"},
        {"no parameters", std::nullopt, {}, 0},
        // An outside offer program puts its interface name first; the switches behind it count.
        {"interface name first", std::nullopt, {"VARO", "/U2", "/A2"}, 3, 2, 2, false},
        {"interface name alone", std::nullopt, {"VARO"}, 1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        apptest::P_ShellZustandLeeren();
        // Without this, a row with nullopt would still read the file line of the row before it.
        rtl::DeleteFile(f_ProgrammPfad(ParameterDateiName));
        Lesen(f.datei, f.argumente);
        EXPECT_EQ(ParameterAnzahl, f.anzahl);
        EXPECT_EQ(BenutzerParam, f.benutzer);
        EXPECT_EQ(AutomatModus, f.modus);
        EXPECT_EQ(AutomatikAuftrag.Modus, f.modus);
        EXPECT_EQ(Interaktiv, f.interaktiv);
        EXPECT_EQ(MeldungenErlaubt, f.interaktiv);
        EXPECT_EQ(HauptfensterZeigen, f.interaktiv);
        EXPECT_EQ(ProjektDateiParam, Einsetzen(f.projektDatei));
        EXPECT_EQ(AustauschDateiParam, Einsetzen(f.austauschDatei));
        EXPECT_EQ(AustauschDateiJ, f.austauschJ);
        EXPECT_EQ(WebAutomatKennung, f.kennung);
    }
}

TEST_F(Parameterlesen, FileFieldsAreTrimmedAndKeepTheirPositions) {
    Lesen(" /U2 ;;/A3", {});
    EXPECT_EQ(Parameter[0], prog + "/ofenix");
    EXPECT_EQ(Parameter[1], "/U2");
    EXPECT_EQ(Parameter[2], "");
    EXPECT_EQ(Parameter[3], "/A3");
    EXPECT_EQ(Parameter[4], "");
}

TEST_F(Parameterlesen, OnlyTheFirstFifteenArgumentsAreLookedAt) {
    // Parameter[0] is the program, so args[15] would be parameter 16, just past the limit. /U7
    // there must leave BenutzerParam at -1, while ParameterAnzahl still reports all 20.
    std::vector<std::string> args(20, "/H1");
    args[15] = "/U7"; // argument 16
    Lesen(std::nullopt, args);
    EXPECT_EQ(ParameterAnzahl, 20);
    EXPECT_EQ(Parameter[15], "/H1");
    EXPECT_EQ(BenutzerParam, -1);
    EXPECT_EQ(InfoParam, 1);
}

TEST_F(Parameterlesen, ValuesOfTheOtherSwitches) {
    struct TWert {
        std::vector<std::string> args;
        int sprache, dialekt, info, erweitert;
        bool test, update;
    };
    // The rows for /T and /E show opposite defaults: a bare /T leaves the test mode off and only 1
    // turns it on, while a bare /E leaves the update allowed and only 0 forbids it. A blank before
    // the digit is accepted.
    const TWert faelle[] = {
        {{"/L3", "/D2", "/H5", "/X2", "/T1", "/E0"}, 3, 2, 5, 2, true, false},
        {{"/T2", "/E"}, -1, -1, 0, 0, false, true},
        {{"/T", "/E1"}, -1, -1, 0, 0, false, true},
        {{"/T 1", "/E 0"}, -1, -1, 0, 0, true, false},
        // A value that is no number counts as not given; the start goes on.
        {{"/Labc", "/Dx", "/Hz", "/X1a", "/Uzwei"}, -1, -1, 0, 0, false, true},
    };
    for (const TWert& f : faelle) {
        SCOPED_TRACE(f.args.front());
        apptest::P_ShellZustandLeeren();
        Lesen(std::nullopt, f.args);
        EXPECT_EQ(SpracheParam, f.sprache);
        EXPECT_EQ(DialektParam, f.dialekt);
        EXPECT_EQ(InfoParam, f.info);
        EXPECT_EQ(ErweitertParam, f.erweitert);
        EXPECT_EQ(TestModus, f.test);
        EXPECT_EQ(StartUpdateErlaubt, f.update);
        EXPECT_EQ(BenutzerParam, -1);
    }
}

TEST_F(Parameterlesen, ParameterValueTakesTheFirstMatchingParameter) {
    // /Abc comes before /A2, so "bc" is returned with its case kept, though the switch letter
    // matches in either case. An empty result can mean a switch without a value (/U, /X) or no
    // such switch (/Q).
    Lesen("/x; /Abc ;/A2;/U", {});
    EXPECT_EQ(f_ParameterWert("/A"), "bc");
    EXPECT_EQ(f_ParameterWert("/a"), "bc");
    EXPECT_EQ(f_ParameterWert("/U"), "");
    EXPECT_EQ(f_ParameterWert("/X"), "");
    EXPECT_EQ(f_ParameterWert("/Q"), "");
}

TEST_F(Parameterlesen, InterfaceKindIsAskedLast) {
    std::string erster;
    int benutzer = 0;
    // The callback copies the globals while the read is still running; checking them only
    // afterwards would not prove that they were set before the call.
    AppServices().SchnittstelleErmitteln = [&] {
        erster = Parameter[1];
        benutzer = BenutzerParam;
        return erster == "VARO" ? 9 : 0;
    };
    Lesen("VARO;/U3", {});
    EXPECT_EQ(erster, "VARO");
    EXPECT_EQ(benutzer, 3); // the switches are read before
    EXPECT_EQ(SchnittstellenArt, 9);
}

} // namespace
