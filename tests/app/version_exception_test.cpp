/*
 * Checks how program versions are compared and read, and how an unexpected exception is recorded
 * and ends the program. The recording fills the global zqException from the exception being
 * handled, so the tests call it inside a catch block, and the handler AppException fills the same
 * record on its way to the end. The services that would show messages or end the process are
 * replaced, so that a test can count the calls and go on afterwards.
 */
#include "app/exception_capture.h"
#include "app/program_version.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "model/file_services.h"
#include "model/project_files.h"
#include "tests/app/app_fixture.h"

#include <stdexcept>
#include <string>

namespace {

using namespace ofenix;

TEST(VersionVergleich, ComparesThreeNumbersPartByPart) {
    struct TFall {
        const char* a;
        const char* b;
        int ergebnis;
    };
    // Where one of the first three parts cannot be read, the result is -1 on whichever side it
    // stands. So -1 means older or not comparable, and swapping the arguments does not always turn
    // the sign: "1.2" and "1.2.0" give -1 both ways. Blanks around the text do not count.
    const TFall faelle[] = {
        {"2.3.4", "2.3.10", -1},
        {"2.10.0", "2.9.99", 1},
        {" 1.2.3 ", "1.2.3", 0},
        {"1.2.3.4", "1.2.3", 0}, // a fourth part is not looked at
        {"1.2.3", "1.2.3.9", 0},
        {"2.5.1", "2.3.4", 1},
        {"1.2", "1.2.0", -1}, // the missing third part cannot be read
        {"1.2.0", "1.2", -1},
        {"1..3", "1.0.3", -1},
        {"a.b.c", "1.2.3", -1},
        {"", "", -1},
        {"1.2.x", "1.2.3", -1},
        // Part by part: as weighted sum these two would be equal.
        {"1.100.0", "2.0.0", -1},
        {"3.0.0", "2.100.100", 1},
        {"99999999999.0.0", "1.0.0", 1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " : " + f.b);
        EXPECT_EQ(f_VersionVergleich(f.a, f.b), f.ergebnis);
    }
}

TEST(VersionVergleich, IsTheFileLayersCompareOnceInstalled) {
    // Begins with the standard services, so that the results below come from the installation. The
    // last line puts them back, as they outlive this test.
    P_DateiServicesStandard();
    P_AppDiensteInstallieren();
    EXPECT_EQ(DateiServices().VersionVergleich("1.2.3.4", "1.2.3"), 0);
    EXPECT_EQ(DateiServices().VersionVergleich("2.3.3", "2.3.4"), -1);
    P_DateiServicesStandard();
}

class Ausnahme : public apptest::ShellTest {};

TEST_F(Ausnahme, OnlyTheRunningProgramCarriesAVersion) {
    // On Linux this path is a link to the running executable, for which the texts built into the
    // program are expected.
    EXPECT_EQ(f_ProgrammVersion("/proc/self/exe"), OFENIX_VERSION_TEXT);
    EXPECT_EQ(f_ProgrammBuild("/proc/self/exe"), OFENIX_BUILD_TEXT);
    const std::string text = root + "/liesmich.txt";
    ASSERT_TRUE(rtl::SafeWriteFile(text, "x"));
    // A file without a version, a missing file and an empty path all give "?" and no error.
    for (const std::string& pfad : {text, root + "/fehlt.exe", std::string()}) {
        EXPECT_EQ(f_ProgrammVersion(pfad), "?");
        EXPECT_EQ(f_ProgrammBuild(pfad), "?");
    }
}

TEST_F(Ausnahme, CaptureRecordsTypeMessageAndModule) {
    try {
        throw std::runtime_error("Tabelle kaputt");
    } catch (...) {
        P_AusnahmeErfassen();
    }
    EXPECT_EQ(zqException.KlassenName, "std::runtime_error");
    EXPECT_EQ(zqException.Meldung, "Tabelle kaputt");
    EXPECT_EQ(zqException.Modul, "test_app");
    // The offset depends on the build, so only its sign is checked.
    EXPECT_GT(zqException.Offset, 0);

    try {
        // An int has no message text. The type is still recorded, and the message must be emptied
        // instead of keeping "Tabelle kaputt".
        throw 42;
    } catch (...) {
        P_AusnahmeErfassen();
    }
    EXPECT_EQ(zqException.KlassenName, "int");
    EXPECT_EQ(zqException.Meldung, "");
}

TEST_F(Ausnahme, ModuleOfAnAddressOutsideEveryModuleIsTheProgram) {
    Parameter[0] = "/opt/suite/ofenix";
    std::string modul;
    std::int32_t offset = 0;
    // No module is loaded at address 16. The name then comes from the program path without its
    // folder, and the offset is the address itself.
    P_ModulUndOffset(reinterpret_cast<const void*>(std::uintptr_t{16}), modul, offset);
    EXPECT_EQ(modul, "ofenix");
    EXPECT_EQ(offset, 16);
}

// The orderly end: message 20180, the session file only for a changed project, and the
// application is ended; the logged end steps are not this path's business.
TEST_F(Ausnahme, OrderlyEndShowsTheMessageAndKeepsAChangedProject) {
    MeldungenAktiv = true;
    MeldungsListe.Add("20180;;Ein unerwarteter Fehler beendet das Programm.");
    std::string gezeigt;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        gezeigt += l.Text;
        return true;
    };
    int beendet = 0, abgebrochen = 0;
    AppServices().AnwendungBeenden = [&] { ++beendet; };
    AppServices().ProzessAbbrechen = [&](bool mitMeldung) {
        EXPECT_FALSE(mitMeldung);
        ++abgebrochen;
    };

    for (const bool geaendert : {false, true}) {
        SCOPED_TRACE(geaendert);
        // Removes the session file, so that the check below sees only what this pass wrote.
        rtl::DeleteFile(f_NummerierteProjektDatei(0));
        gezeigt.clear();
        ProgrammEndet = false;
        Geaendert = geaendert;
        // A changed project is one whose session file is out of date, so the two flags are set
        // against each other.
        SitzungAktuell = !geaendert;
        try {
            throw std::logic_error("Seite");
        } catch (...) {
            // Called while the exception is still being handled, as the handler reads it from
            // there. It returns here because the services that end the process are replaced.
            TExcDummyObject().AppException(nullptr);
        }
        EXPECT_TRUE(ProgrammEndet);
        EXPECT_EQ(zqException.Meldung, "Seite");
        EXPECT_NE(gezeigt.find("unerwarteter Fehler"), std::string::npos);
        EXPECT_EQ(rtl::FileExists(f_NummerierteProjektDatei(0)), geaendert);
    }
    // Once for each of the two passes, whether or not the project was changed.
    EXPECT_EQ(beendet, 2);
    EXPECT_EQ(abgebrochen, 2);
}

TEST_F(Ausnahme, AFailureInsideTheHandlerIsShownAndTheApplicationStillEnds) {
    std::string box;
    CommonServices().SystemMeldung = [&](const std::string& text, const std::string&) { box = text; };
    // Throws in the middle of the handler's own work, before the application has been ended.
    AppServices().ProzessAbbrechen = [](bool) { throw std::runtime_error("Fortschritt weg"); };
    int beendet = 0;
    AppServices().AnwendungBeenden = [&] { ++beendet; };
    try {
        throw std::runtime_error("erste");
    } catch (...) {
        TExcDummyObject().AppException(nullptr);
    }
    // The box shows the text of the second exception, not "erste".
    EXPECT_EQ(box, "Fortschritt weg");
    EXPECT_EQ(beendet, 1);
}

} // namespace
