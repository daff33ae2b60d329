// The job and result files of Ofenix's automatic mode: building and saving a job, reading
// values from a result, waiting for a result (an old one is not taken, the wait ends), the
// unit's start and the start of Ofenix as a process.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/rtl/files.h"
#include "platform/win/registry.h"
#include "tools/shared/tools_services.h"
#include "tools/shared/tools_unit.h"

using namespace mivo_ofenix_tools;

namespace {

class AutomatFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = std::string(std::getenv("MIVO_ROOT")) + "/user";
        std::filesystem::create_directories(ordner);
        ImportDatei = ordner + "/ofe_autoimp.txt";
        ExportDatei = ordner + "/ofe_autoexp.txt";
        AutomatAbbruch = false;
    }
    void TearDown() override {
        EinheitZuruecksetzen();
        win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey("SOFTWARE\\Mivo");
        std::filesystem::remove_all(ordner);
    }
    static std::string Lesen(const std::string& pfad) {
        std::string bytes;
        rtl::ReadFileBytes(pfad, bytes);
        return bytes;
    }
    std::string ordner;
};

// Fills a list straight from memory, so the lookup cases need neither a file nor a wait.
TExportStringList Ergebnis(const std::string& text) {
    TExportStringList liste;
    liste.SetText(text);
    return liste;
}

} // namespace

TEST_F(AutomatFiles, JobLinesAndSave) {
    TImportStringList& job = ImportListe;
    job.Abschnitt("Programm");
    job.Abschnitt("");
    job.Abschnitt("[Abgasanlage");
    job.Wert(schluessel::KON, "1");
    job.Wert(schluessel::FDETAIL, "");
    job.Wert(schluessel::QX, "180");
    // A line break would smuggle a line of its own (here: the end of the automatic mode).
    job.Wert(schluessel::H, "7000\r\n[Programm]\r\nAUTO=0");
    ASSERT_TRUE(job.Speichern());
    // Four of the seven calls leave a line. The empty section name, the empty FDETAIL and the
    // whole H value with its line breaks are dropped, while brackets are completed whether both
    // are missing (Programm) or only the closing one ([Abgasanlage).
    EXPECT_EQ(Lesen(ImportDatei), "[Programm]\r\n[Abgasanlage]\r\nKON=1\r\nQX=180\r\n");
    EXPECT_TRUE(job.DateiLoeschen());
    EXPECT_FALSE(rtl::FileExists(ImportDatei));
    EXPECT_TRUE(job.DateiLoeschen()); // nothing to delete

    // Ending the automatic mode writes a job of its own; nothing of the job built above may turn
    // up in it.
    ASSERT_TRUE(OfenixAutomatBeenden());
    EXPECT_EQ(Lesen(ImportDatei), "[Programm]\r\nAUTO=0\r\n");
    EXPECT_EQ(AutomatSchluesselAllgemein.size(), 28u);
    EXPECT_EQ(AutomatSchluesselKomponenten.size(), 57u);
}

TEST_F(AutomatFiles, SaveIntoAMissingFolderFailsWithinItsTime) {
    // Cut down so that the failing save gives up soon. The value is global and outlives this test
    // body, hence the 5000 set at the end.
    DateiWartezeit = 100;
    ImportDatei = ordner + "/fehlt/ofe_autoimp.txt";
    ImportListe.Abschnitt("Programm");
    EXPECT_FALSE(ImportListe.Speichern());
    DateiWartezeit = 5000;
}

TEST_F(AutomatFiles, ValueLookup) {
    struct Fall {
        const char* name;
        const char* text;
        const char* abschnitt;
        const char* key;
        const char* wert;
    };
    // An empty expected value stands for a missing section, a missing key and a key without a
    // value alike; WertLesen does not tell them apart. Blanks inside section and key names and
    // upper or lower case do not count, so "E R G =  -1 " answers to "erg" with "-1".
    const Fall faelle[] = {
        {"Plain", "[Automat-Ergebnis]\n\nCOMMENT=\nERG=1\nERGP=-1\n", "[Automat-Ergebnis]", "ERG", "1"},
        {"BlanksAndCase", "[ Automat-Ergebnis ]\nE R G =  -1 \n", "[automat-ergebnis]", "erg", "-1"},
        {"PrefixIsNotTheKey", "[Automat-Ergebnis]\nERGP=1\nERG=0\n", "[Automat-Ergebnis]", "ERG", "0"},
        {"ValueKeepsFurtherEquals", "[Automat-Ergebnis]\nDBED_FOR=PZe = PW\n", "[Automat-Ergebnis]",
         "DBED_FOR", "PZe = PW"},
        // Once inside, a key missing in its section is taken from a later one.
        {"LaterSection", "[Automat-Ergebnis]\nERROR=40117\n[Ergebnis]\nERG=1\n", "[Automat-Ergebnis]", "ERG",
         "1"},
        {"KeyBeforeSection", "ERG=1\n[Automat-Ergebnis]\nCOMMENT=\n", "[Automat-Ergebnis]", "ERG", ""},
        {"ErrorInsteadOfResult", "[Automat-Ergebnis]\n\nCOMMENT=\nERROR=40117\nERRORID=Fehlt\n",
         "[Automat-Ergebnis]", "ERG", ""},
        {"NoSection", "ERG=1\n", "[Automat-Ergebnis]", "ERG", ""},
        {"Empty", "", "[Automat-Ergebnis]", "ERG", ""},
        {"Garbage", "\x01\x02[Automat-Ergebnis\nERG\n=1\n", "[Automat-Ergebnis]", "ERG", ""},
        {"LineWithoutValue", "[Automat-Ergebnis]\nERG=\n", "[Automat-Ergebnis]", "ERG", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Ergebnis(f.text).WertLesen(f.abschnitt, f.key), f.wert) << f.name;
}

TEST_F(AutomatFiles, ResultIsLoadedAndDeleted) {
    ASSERT_TRUE(rtl::WriteFileBytes(ExportDatei, "[Automat-Ergebnis]\r\n\r\nCOMMENT=\r\nERG=-1\r\n"));
    EXPECT_EQ(ExportListe.Laden(), TAbholStatus::Geladen);
    EXPECT_EQ(ExportListe.WertLesen("[Automat-Ergebnis]", "ERG"), "-1");
    // Loading consumes the file: the value stays readable in the list, but the same result cannot
    // be fetched a second time.
    EXPECT_FALSE(rtl::FileExists(ExportDatei));
}

TEST_F(AutomatFiles, OldResultBesideTheWaitingJobIsNotTaken) {
    AutomatWartezeit = 300;
    ExportListe.SetText("[Automat-Ergebnis]\nERG=1\n"); // the result before
    // A job file that still exists has not been taken by Ofenix yet, so a result lying beside it
    // must belong to an earlier job.
    ASSERT_TRUE(rtl::WriteFileBytes(ImportDatei, "[Abgasanlage]\r\nKON=1\r\n"));
    ASSERT_TRUE(rtl::WriteFileBytes(ExportDatei, "[Automat-Ergebnis]\r\nERG=1\r\n"));
    EXPECT_EQ(ExportListe.Abholen(), TAbholStatus::Zeitueberschreitung);
    // The list held ERG=1 before the wait. It has to be empty after a timeout, or a caller would
    // read the previous result as the new one.
    EXPECT_EQ(ExportListe.Count(), 0);
    EXPECT_FALSE(rtl::FileExists(ExportDatei));
    EXPECT_TRUE(rtl::FileExists(ImportDatei)); // still there for Ofenix
}

TEST_F(AutomatFiles, WaitEndsWhenOfenixEndsOrIsAborted) {
    int verarbeitet = 0;
    // Abholen calls this while it waits. The flag is set in the third call and the count stays at
    // 3, so the flag is checked before messages are processed again.
    ToolsServices().NachrichtenVerarbeiten = [&] {
        // A button of the window sets the abort flag while the run waits.
        if (++verarbeitet == 3) AutomatAbbruch = true;
    };
    EXPECT_EQ(ExportListe.Abholen(), TAbholStatus::Abgebrochen);
    EXPECT_EQ(verarbeitet, 3);
    // Cleared so that the next wait can end for its own reason, the end of the process.
    AutomatAbbruch = false;

    bool laeuft = true;
    // Takes the place of the real process start: the first member reports success, the second is
    // asked whether the program still runs. It holds laeuft by reference, so it must not be called
    // once this test body has ended.
    ToolsServices().OfenixStarter = [&](const std::string&, const std::string&, int) {
        return TOfenixProzess{true, [&] { return laeuft; }};
    };
    // The program "ends" during the wait, after the status has been seen as Laeuft.
    ToolsServices().NachrichtenVerarbeiten = [&] { laeuft = false; };
    EXPECT_EQ(OfenixStatus(), TOfenixStatus::Unbekannt);
    ASSERT_TRUE(OfenixAutomatStarten());
    EXPECT_EQ(OfenixStatus(), TOfenixStatus::Laeuft);
    EXPECT_EQ(ExportListe.Abholen(), TAbholStatus::OfenixBeendet);

    // A default TOfenixProzess means the start failed. The status then becomes Beendet, not
    // Unbekannt, and a wait reports the missing program instead of a timeout.
    ToolsServices().OfenixStarter = [](const std::string&, const std::string&, int) {
        return TOfenixProzess{};
    };
    EXPECT_FALSE(OfenixAutomatStarten());
    EXPECT_EQ(OfenixStatus(), TOfenixStatus::Beendet);
    EXPECT_EQ(ExportListe.Abholen(), TAbholStatus::OfenixBeendet);
}

TEST_F(AutomatFiles, UnitStartTakesThePathsAndRemovesLeftFiles) {
    // Without the registry key the paths are bare file names.
    EinheitStarten();
    EXPECT_EQ(WsrcDatei, "ofe_wsrc.txt");
    EXPECT_EQ(ImportDatei, "ofe_autoimp.txt");
    EXPECT_EQ(ExportDatei, "ofe_autoexp.txt");

    win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Mivo\\ofenix", true));
    // ProgDir ends with a backslash and CommonUser does not; the paths expected below show that
    // the separator is added only where it is missing.
    reg.WriteString("ProgDir", "C:\\Programme\\Ofenix\\");
    reg.WriteString("CommonUser", ordner);
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "/ofe_autoimp.txt", "[Programm]\r\nAUTO=0\r\n"));
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "/ofe_autoexp.txt", "[Automat-Ergebnis]\r\n"));
    EinheitStarten();
    EXPECT_EQ(WsrcDatei, "C:\\Programme\\Ofenix\\ofe_wsrc.txt");
    EXPECT_EQ(ImportDatei, ordner + "\\ofe_autoimp.txt");
    // The file was written with a slash and ImportDatei names it with a backslash, so its removal
    // also shows that both spellings reach the same file.
    EXPECT_FALSE(rtl::FileExists(ordner + "/ofe_autoimp.txt"));
    EXPECT_FALSE(rtl::FileExists(ordner + "/ofe_autoexp.txt"));
}

TEST_F(AutomatFiles, OfenixStartsAsAProcessWithItsOneParameter) {
    const std::string programm = ordner + "/ofenix";
    // The script records the number of parameters and the first one, so "1:/A3" proves a single
    // parameter, passed in capitals although "/a3" was given.
    ASSERT_TRUE(rtl::WriteFileBytes(programm, "#!/bin/sh\necho \"$#:$1\" > \"" + ordner + "/parameter\"\n"));
    ::chmod(programm.c_str(), 0755);
    {
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Mivo\\ofenix", true));
        // Only "ofenix" exists in the folder, so the start has to find it from the registered
        // Ofenix.exe.
        reg.WriteString("ProgExe", ordner + "/Ofenix.exe"); // the Windows name of the program
    }
    ASSERT_TRUE(OfenixStarten("/a3"));
    // Polls for up to 400 x 5 ms = 2 s. The script writes its file before it exits, so the content
    // is complete once the status is Beendet.
    for (int i = 0; i < 400 && OfenixStatus() != TOfenixStatus::Beendet; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(OfenixStatus(), TOfenixStatus::Beendet);
    EXPECT_EQ(Lesen(ordner + "/parameter"), "1:/A3\n");

    win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey("SOFTWARE\\Mivo");
    EXPECT_FALSE(OfenixStarten("/A3")); // no program registered
    EXPECT_EQ(OfenixStatus(), TOfenixStatus::Beendet);
}
