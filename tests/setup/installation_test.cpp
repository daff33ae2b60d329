// The installation run from a small medium: a first installation, an update over it with
// its backups, the checks that end the run before anything is written, and the steps
// whose failure is reported and not taken for success.
#include "setup/core/file_steps.h"
#include "setup/core/installation.h"
#include "setup/core/settings_written.h"
#include "tests/setup/setup_fixture.h"

#include "platform/rtl/end_request.h"
#include "platform/win/inifile.h"
#include "platform/win/process.h"

#include <algorithm>
#include <csignal>

using namespace montano;
using namespace montanotest;

namespace {

// Compares whole elements, not parts of them: a test has to give the complete message, including
// its line ends and dots, to find it in the error list.
bool Enthaelt(const std::vector<std::string>& liste, const std::string& text) {
    return std::find(liste.begin(), liste.end(), text) != liste.end();
}

class Installation : public SetupFixture {
  protected:
    // Opens the file anew on each call, so a test sees what the run left on disk. A missing key
    // and an empty value both come back as "", so a check against "" does not tell the two apart.
    std::string Ini(const char* sektion, const char* key) {
        return win::TIniFile(ziel_ + "varokalk.ini").ReadString(sektion, key, "");
    }
};

TEST_F(Installation, FirstRunCopiesTheSuiteWritesSettingsRegistryAndLinks) {
    MediumAnlegen();
    const TLaufErgebnis r = Installieren(Auftrag());
    ASSERT_EQ(r.Ende, TLaufEnde::Fertig);
    // The streamed text is evaluated only when the check fails, which is why front() may stand
    // here: on success the list is empty and front() is not reached. The same form is used after
    // the other runs that should be free of errors.
    EXPECT_TRUE(r.Fehler.empty()) << r.Fehler.front();
    EXPECT_TRUE(fragen_.empty()) << "no previous version";
    EXPECT_FALSE(r.Vorversion);
    EXPECT_TRUE(r.NeueEinstellungsdatei);
    EXPECT_TRUE(r.EintragGemacht);

    // Program, data and documents in their folders.
    for (const char* datei :
         {"tarifo", "ofenix", "Tabellen.dat", "mylogo.bmp", "_pl_klk.doc", "_word_klk.doc",
          "_lv_word_klk.doc", "_taf_klk.doc", "Preisliste/PL-DW.doc", "Projekte/Muster.klx", "Bitmaps/dw.bmp",
          "zazez.mbf", "montage.txb", "Images/dw.jpg", "MassTab/Venx/Venx_80.jpg", "MassTab/ZU/ZU_80.jpg",
          "QLAGER.DAT", "Fachkatalog/Seiten/pdf/de/index.html", "Fachkatalog/Medien/index.html"})
        EXPECT_TRUE(rtl::FileExists(ziel_ + datei)) << datei;
    EXPECT_TRUE(Ausfuehrbar(ziel_ + "tarifo")) << "the run bit survives the copy";
    // Overwrites the installed program with "x", so it has to come after the check of the run bit.
    // The checks further down use only the path of this file, not its content.
    EXPECT_TRUE(rtl::SafeWriteFile(ziel_ + "tarifo", "x")) << "the medium's read-only mark does not";
    for (const char* ordner : {"4705", "MivoProjekte", "Datanorm", "GaebExport", "Bestellung/Upload",
                               "Bestellung/Backup", "MassTab/DURA"})
        EXPECT_TRUE(rtl::DirectoryExists(ziel_ + ordner)) << ordner;
    // The backup folder belongs to an update. Its absence here is what makes its presence in the
    // later tests a sign that a previous version was recognised.
    EXPECT_FALSE(rtl::DirectoryExists(ziel_ + "Sicherung")) << "nothing to back up";
    EXPECT_TRUE(rtl::DirectoryExists(root_ + "/HSFibu"));
    EXPECT_TRUE(rtl::DirectoryExists(win::WindowsFolder() + "/temp"));

    // The old list files are converted to the 268-byte records.
    EXPECT_EQ(rtl::FileSize(ziel_ + "Zubehoer.mbf"), 2 * 268);
    // A record is a text field of one length byte and 254 characters followed by a price field of
    // one and 12: 255 + 13 = 268 bytes. Two records in Zubehoer.mbf make 536 bytes, and the single
    // one here 268.
    EXPECT_EQ(rtl::FileSize(ziel_ + "sonder.mbf"), 268);

    // Settings written new, then the price tool's keys of the end of the run.
    EXPECT_EQ(Ini("PATH", "kalkpath"), ziel_);
    EXPECT_EQ(Ini("PATH", "projektpath"), ziel_ + "Projekte/");
    EXPECT_EQ(Ini("USER", "LZKG"), "1600");
    EXPECT_EQ(Ini("USER", "VEZA"), "0");
    EXPECT_EQ(Ini("GENERAL", "country"), "");

    // The path is registered with its trailing delimiter, while ProgDir below goes without one.
    // Readers of the two values depend on that difference, so both forms are pinned.
    EXPECT_EQ(RegistryLesen("SOFTWARE\\VaroKalk", "Ort"), ziel_);
    EXPECT_EQ(RegistryLesen("SOFTWARE\\VaroKalk", "VaroMivo"), ziel_ + "varomivo.ini");
    EXPECT_EQ(RegistryLesen("SOFTWARE\\Mivo", "MivoIni"), win::WindowsFolder() + "/MIVO.INI");
    EXPECT_EQ(RegistryLesen("SOFTWARE\\Mivo\\ofenix", "ProgDir"), rtl::ExcludeTrailingPathDelimiter(ziel_));
    EXPECT_EQ(RegistryLesen("SOFTWARE\\Mivo\\ofenix", "ProgExe"), ziel_ + "ofenix");
    EXPECT_EQ(win::TIniFile(win::WindowsFolder() + "/MIVO.INI").ReadString("ofenix", "ProgDir", ""),
              rtl::ExcludeTrailingPathDelimiter(ziel_))
        << "the shared ini file, which the suite reads first";

    const std::string link = "/Varo Kalkulation 3.8.desktop";
    const std::string gruppe = win::MachineFolder(win::MachineFolderKind::Programs) + "/Varo";
    for (const std::string& datei : {gruppe + link, win::DesktopFolder() + link}) {
        // The search text begins and ends with a line break, so the Exec entry has to be a
        // complete line. The quotes belong to it and keep a path with spaces together as one
        // program name.
        EXPECT_NE(Lesen(datei).find("\nExec=\"" + ziel_ + "tarifo\"\n"), std::string::npos) << datei;
        EXPECT_TRUE(Ausfuehrbar(datei)) << datei;
    }
}

TEST_F(Installation, UpdateBacksUpCompletesSettingsAndKeepsTheUsersData) {
    MediumAnlegen();
    // The first run only builds the installation that the second one updates. Without a completed
    // first run the checks below would say nothing about an update, hence the ASSERT.
    ASSERT_EQ(Installieren(Auftrag()).Ende, TLaufEnde::Fertig);
    // The user works with the installation.
    win::TIniFile(ziel_ + "varokalk.ini").WriteString("USER", "name1", "Ofenbau Huber");
    // Removing one key tells completing apart from leaving alone: the update has to bring
    // "bauteil" back as "1" while name1, set just above, survives.
    win::TIniFile(ziel_ + "varokalk.ini").DeleteKey("USER", "bauteil");
    // Written in lower case but read back below as USER and LZKG. The 3500 can take the place of
    // the first run's 1600 only if section and key are matched in any letter case.
    win::TIniFile(ziel_ + "varokalk.ini").WriteString("user", "lzkg", "3500");
    Schreiben(ziel_ + "zazez.mbf", "adressen des anwenders");
    Schreiben(ziel_ + "QLAGER.DAT", "lager des anwenders");
    Schreiben(ziel_ + "DWSchenkel.Dat", "schenkel des anwenders");
    Schreiben(ziel_ + "DWVerl.Dat", "verlaengerungspreise des anwenders");
    Schreiben(ziel_ + "Liefernach.txt", "lieferbedingungen des anwenders");
    Schreiben(ziel_ + "Neu.klk", "altes projekt");
    // A document in the old WordDir folder. The update moves it to Projekte and then removes the
    // emptied folder, both checked below.
    Schreiben(ziel_ + "WordDir/Brief.doc", "brief");
    Schreiben(ziel_ + "Projekte/Muster.klx", "muster, vom anwender weiterbearbeitet");
    Schreiben(ziel_ + "Preisliste/PL-DW.doc", "preisliste mit den preisen des anwenders");
    // The medium of the next version.
    Schreiben(medium_ + "VAROKALK/Tabellen.dat", "tabellen v3");
    // Each file of the new medium has a content different from the user's, so that reading the
    // target afterwards shows which of the two sides won.
    Schreiben(medium_ + "VAROKALK/MBF/zazez.mbf", "adressen der neuen version");
    Schreiben(medium_ + "VAROKALK/DWSchenkel.Dat", "schenkel v3");
    Schreiben(medium_ + "VAROKALK/DWVerl.Dat", "preise v3");
    Schreiben(medium_ + "VAROKALK/Liefernach.txt", "lieferbedingungen v3");
    Schreiben(medium_ + "VAROKALK/Projekte/Muster.klx", "muster v3");
    Schreiben(medium_ + "VAROKALK/Projekte/Beispiel.klx", "beispiel v3");
    Schreiben(medium_ + "VAROKALK/Preisliste/PL-DW.doc", "preisliste v3");

    const TLaufErgebnis r = Installieren(Auftrag());
    ASSERT_EQ(r.Ende, TLaufEnde::Fertig);
    EXPECT_TRUE(r.Fehler.empty()) << r.Fehler.front();
    // The first run found nothing to ask about and added no entry, so the single question counted
    // here comes from the update.
    ASSERT_EQ(fragen_.size(), 1u);
    // The literal is split after \xF6 because a hex escape takes every hex digit that follows, and
    // the c of "chten" would be read as one. In "erg\xE4nzen" the n is no hex digit, so that word
    // can stay in one piece.
    EXPECT_NE(fragen_[0].find("Es wurde eine Vorversion gefunden.\r\n\r\nM\xF6"
                              "chten Sie die Version im Ordner\r\n\r\n" +
                              ziel_ + "\r\n\r\ninstallieren oder erg\xE4nzen?"),
              std::string::npos);
    EXPECT_TRUE(r.Vorversion);
    EXPECT_FALSE(r.NeueEinstellungsdatei);

    EXPECT_EQ(Lesen(ziel_ + "Tabellen.dat"), "tabellen v3") << "program files are replaced";
    EXPECT_EQ(Lesen(ziel_ + "zazez.mbf"), "adressen des anwenders") << "data files are not";
    EXPECT_EQ(Lesen(ziel_ + "QLAGER.DAT"), "lager des anwenders");
    // The tables the user edits and saves in Knickplan and in the price tool's window, and
    // the delivery text edited from the price tool's settings.
    EXPECT_EQ(Lesen(ziel_ + "DWSchenkel.Dat"), "schenkel des anwenders");
    EXPECT_EQ(Lesen(ziel_ + "DWVerl.Dat"), "verlaengerungspreise des anwenders");
    EXPECT_EQ(Lesen(ziel_ + "Liefernach.txt"), "lieferbedingungen des anwenders");
    EXPECT_EQ(Lesen(ziel_ + "Sicherung/MBF/zazez.mbf"), "adressen des anwenders");
    // The first run had already converted this list, so the backup of the update holds the new
    // layout: two records of 268 bytes.
    EXPECT_EQ(rtl::FileSize(ziel_ + "Sicherung/MBF/Zubehoer.mbf"), 2 * 268);
    for (const char* ordner : {"Sicherung/4705", "Sicherung/Skizzen", "Sicherung/Word", "Sicherung/Worddir"})
        EXPECT_TRUE(rtl::DirectoryExists(ziel_ + ordner)) << ordner;

    // An old project moves into the project folder, with a copy in the backup.
    EXPECT_FALSE(rtl::FileExists(ziel_ + "Neu.klk"));
    EXPECT_EQ(Lesen(ziel_ + "Projekte/Neu.klk"), "altes projekt");
    EXPECT_EQ(Lesen(ziel_ + "Sicherung/Projekte/Neu.klk"), "altes projekt");
    EXPECT_EQ(Lesen(ziel_ + "Projekte/Brief.doc"), "brief");
    // The folder can go because its only file has found a new place. Where a file could not be
    // moved the folder stays, as the test with the colliding projects shows for Skizzen.
    EXPECT_FALSE(rtl::DirectoryExists(ziel_ + "WordDir"));
    // The medium's sample projects: the user's own of the same name stays, a new one comes.
    EXPECT_EQ(Lesen(ziel_ + "Projekte/Muster.klx"), "muster, vom anwender weiterbearbeitet");
    EXPECT_EQ(Lesen(ziel_ + "Projekte/Beispiel.klx"), "beispiel v3");
    // The new price list comes; the one the user changed is kept in the backup.
    EXPECT_EQ(Lesen(ziel_ + "Preisliste/PL-DW.doc"), "preisliste v3");
    // Unlike the lists and tables above, the price list is replaced, so the user's version
    // survives only as this backup.
    EXPECT_EQ(Lesen(ziel_ + "Sicherung/Preisliste/PL-DW.doc"), "preisliste mit den preisen des anwenders");

    // Completed, not replaced.
    EXPECT_EQ(Ini("USER", "name1"), "Ofenbau Huber");
    EXPECT_EQ(Ini("USER", "bauteil"), "1");
    EXPECT_EQ(Ini("USER", "LZKG"), "3500") << "the user's alloy surcharge";
    EXPECT_EQ(Ini("GENERAL", "windows_ver"), "WinNt");
    EXPECT_EQ(Ini("WG", "W0"), "0");

    // A third run keeps the earlier backup beside the new one.
    Schreiben(ziel_ + "zazez.mbf", "adressen, spaeter");
    ASSERT_EQ(Installieren(Auftrag()).Ende, TLaufEnde::Fertig);
    // The newest backup has the plain name and the one before it moves to ".1". After this run
    // that is "adressen, spaeter" in the plain file and the second run's content beside it.
    EXPECT_EQ(Lesen(ziel_ + "Sicherung/MBF/zazez.mbf"), "adressen, spaeter");
    EXPECT_EQ(Lesen(ziel_ + "Sicherung/MBF/zazez.mbf.1"), "adressen des anwenders");
    EXPECT_FALSE(rtl::FileExists(ziel_ + "Sicherung/MBF/Zubehoer.mbf.1"))
        << "an unchanged backup is not repeated";
    // The second run left the price list equal to the medium's, so the third had nothing of the
    // user's to keep. A numbered copy would mean that the comparison with the medium was skipped.
    EXPECT_FALSE(rtl::FileExists(ziel_ + "Sicherung/Preisliste/PL-DW.doc.1"))
        << "a price list as the medium has it is not backed up";
}

TEST_F(Installation, OldFilesThatWouldOverwriteProjectsStayAndTheRunIsNotASuccess) {
    MediumAnlegen();
    ASSERT_EQ(Installieren(Auftrag()).Ende, TLaufEnde::Fertig);
    // Three files of one name with three contents: the current project, an old one in the program
    // folder and a sketch. Moving either old file to Projekte would overwrite the current project,
    // so both have to stay.
    Schreiben(ziel_ + "Projekte/Kunde.klk", "neuer stand");
    Schreiben(ziel_ + "Kunde.klk", "alter stand");
    Schreiben(ziel_ + "Skizzen/Kunde.klk", "skizze, alter stand");
    Schreiben(ziel_ + "Sicherung/Projekte/.keep", "");

    const TLaufErgebnis r = Installieren(Auftrag());
    // Fertig means only that the run reached its last step. Whether each step succeeded is told by
    // the error list, so a caller has to look at both.
    ASSERT_EQ(r.Ende, TLaufEnde::Fertig);
    EXPECT_EQ(Lesen(ziel_ + "Projekte/Kunde.klk"), "neuer stand");
    EXPECT_EQ(Lesen(ziel_ + "Kunde.klk"), "alter stand") << "kept where it was";
    // The backup copy is made even though the move itself is refused, so the old state exists in
    // two places afterwards.
    EXPECT_EQ(Lesen(ziel_ + "Sicherung/Projekte/Kunde.klk"), "alter stand");
    EXPECT_EQ(Lesen(ziel_ + "Skizzen/Kunde.klk"), "skizze, alter stand");
    EXPECT_TRUE(Enthaelt(r.Fehler, "Fehler: L\xF6schen von alten Ordnern / Dateien...")) << "Skizzen stays";
    EXPECT_FALSE(r.Fehler.empty());
    // Compares number, order and text, so no message was shown that is missing from the result,
    // nor the other way round. The shown messages also span the first run, which therefore must
    // have shown none.
    EXPECT_EQ(r.Fehler, meldungen_) << "every error was shown as it happened";
}

// Where the price tool stays in the program folder the target holds no program of it:
// the settings file of the earlier run tells the previous version all the same.
TEST_F(Installation, ThePreviousVersionIsFoundByItsSettingsFile) {
    MediumAnlegen();
    ASSERT_EQ(Installieren(Auftrag()).Ende, TLaufEnde::Fertig);
    // Takes away the program by which a previous version could be recognised. What remains for the
    // second run is the varokalk.ini written by the first.
    ASSERT_TRUE(rtl::DeleteFile(ziel_ + "tarifo"));
    fragen_.clear();
    const TLaufErgebnis r = Installieren(Auftrag());
    ASSERT_EQ(r.Ende, TLaufEnde::Fertig);
    EXPECT_EQ(fragen_.size(), 1u);
    EXPECT_TRUE(r.Vorversion);
    EXPECT_TRUE(rtl::DirectoryExists(ziel_ + "Sicherung"));
}

TEST_F(Installation, AnswerNoEndsTheRunBeforeAnythingIsWritten) {
    MediumAnlegen();
    // This single file is enough to make the folder count as a previous version, although it has
    // no settings file.
    Schreiben(ziel_ + "tarifo", "alte version");
    antwort_ = false;
    // Typed without its trailing delimiter the target is still recognised.
    auto a = Auftrag();
    // The question still has to appear for the path without its delimiter. Simply joining it to a
    // file name would look for the program beside the folder instead of in it.
    a.Ziel = rtl::ExcludeTrailingPathDelimiter(ziel_);
    EXPECT_EQ(Installieren(a).Ende, TLaufEnde::VorversionAbgelehnt);
    EXPECT_EQ(fragen_.size(), 1u);
    EXPECT_EQ(Lesen(ziel_ + "tarifo"), "alte version");
    EXPECT_FALSE(rtl::DirectoryExists(ziel_ + "Sicherung"));
    // A settings file written before the question would also make the next run take this folder
    // for an installation, so its absence matters beyond this run.
    EXPECT_FALSE(rtl::FileExists(ziel_ + "varokalk.ini"));
}

TEST_F(Installation, ChecksBeforeTheRun) {
    MediumAnlegen();
    // The limit is 400 * 1024 * 1024 = 419430400 bytes. Exactly that much is accepted, and
    // 419430399 ends the run.
    const std::uintmax_t mib = 1024 * 1024;
    struct Fall {
        const char* name;
        std::string ziel;
        std::string desktop;
        // No value stands for a file system that gave no answer. The expected end is then
        // FalscheDisk and not ZuWenigPlatz, so the two cases must not be merged into "0 bytes
        // free".
        std::optional<std::uintmax_t> frei;
        TLaufEnde ende;
        // Empty for the row that completes, which leaves the loop before the messages are
        // compared. The other rows give the one message the run has to show.
        std::string meldung;
    } faelle[] = {
        {"exactly 400 MiB", basis_ + "genug/", "", 400 * mib, TLaufEnde::Fertig, ""},
        {"a byte less", basis_ + "knapp/", "", 400 * mib - 1, TLaufEnde::ZuWenigPlatz,
         "Not enough space on your harddisc\r\nFree diskspace min. 400 MB \r\n\r\n\r\nInstallation will "
         "cancel !"},
        {"file system not asked", basis_ + "ohne/", "", std::nullopt, TLaufEnde::FalscheDisk,
         "False Disk -- please change"},
        {"relative target", "Varokalk_38/", "", 4000 * mib, TLaufEnde::FalscheDisk,
         "False Disk -- please change"},
        {"desktop missing", basis_ + "desktop/", basis_ + "kein desktop", 4000 * mib, TLaufEnde::DesktopFehlt,
         basis_ + "kein desktop  does not exist ----  please change !!"},
        {"new target with ;", basis_ + "a;b/", "", 4000 * mib, TLaufEnde::ZielUngueltig,
         "Ordner nicht erstellt, bitte Eingabe pr\xFC"
         "fen"},
        {"existing target with \\", basis_ + "a\\b/", "", 4000 * mib, TLaufEnde::ZielUngueltig,
         "Ordner nicht erstellt, bitte Eingabe pr\xFC"
         "fen"},
    };
    // This folder exists, so the refusal in the last row comes from the backslash in its name and
    // not from a failed attempt to make it. The existing folder with ; and # after the loop is
    // accepted.
    ASSERT_TRUE(rtl::ForceDirectories(basis_ + "a\\b"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen_.clear();
        // Sets the free space reported for this row. The value outlasts the loop: the last row
        // leaves 4000 MiB, which the run after the loop relies on.
        frei_ = f.frei;
        auto a = Auftrag();
        a.Ziel = f.ziel;
        // An empty entry keeps the desktop folder that the order already has, so only the row
        // about a missing desktop changes it.
        if (!f.desktop.empty()) a.Desktop = f.desktop;
        const TLaufErgebnis r = Installieren(a);
        EXPECT_EQ(r.Ende, f.ende);
        if (f.ende == TLaufEnde::Fertig) {
            EXPECT_TRUE(rtl::FileExists(f.ziel + "varokalk.ini"));
            continue;
        }
        // Exactly one message: the first check that fails ends the run, and no later check adds
        // its own text.
        EXPECT_EQ(meldungen_, std::vector<std::string>{f.meldung});
        EXPECT_FALSE(rtl::FileExists(f.ziel + "varokalk.ini"));
        EXPECT_FALSE(rtl::DirectoryExists(f.ziel + "Projekte"));
    }
    // An existing target is accepted whatever its name.
    ASSERT_TRUE(rtl::ForceDirectories(basis_ + "x;y#z"));
    auto a = Auftrag();
    a.Ziel = basis_ + "x;y#z";
    EXPECT_EQ(Installieren(a).Ende, TLaufEnde::Fertig);
}

TEST_F(Installation, ATargetThatIsTheMediumOrTheProgramFolderIsRefusedBeforeAnythingIsWritten) {
    MediumAnlegen();
    const std::string programme = basis_ + "programme/";
    // With tarifo in it, this folder would also pass for a previous version. That gives the check
    // for the missing question below something to catch.
    Schreiben(programme + "tarifo", "programm");
    // A setting of the whole process, not of one run. It has to be taken back at the end, or the
    // following tests would treat this folder as the suite's own.
    win::SetProgramFolder(programme);
    struct Fall {
        const char* name;
        std::string ziel;
    } faelle[] = {
        {"the medium's root", medium_},
        {"the medium's price-tool folder, typed without delimiter", medium_ + "VAROKALK"},
        {"the suite's program folder", programme},
        {"the program folder through a link", basis_ + "verweis/"},
    };
    // The link has another path but leads to the same folder, so the row is refused only if the
    // real folders are compared and not the texts of the paths.
    std::filesystem::create_directory_symlink(rtl::OsName(basis_ + "programme"),
                                              rtl::OsName(basis_ + "verweis"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen_.clear();
        fragen_.clear();
        auto a = Auftrag();
        a.Ziel = f.ziel;
        const TLaufErgebnis r = Installieren(a);
        EXPECT_EQ(r.Ende, TLaufEnde::ZielIstQuelle);
        EXPECT_EQ(meldungen_, std::vector<std::string>{"Der Zielordner ist der Ordner, aus dem installiert "
                                                       "wird.\r\nBitte einen anderen Ordner w\xE4hlen."});
        EXPECT_TRUE(fragen_.empty()) << "no question about a previous version first";
        // One row is typed without a delimiter. Without this step the checks would look for
        // "VAROKALKvarokalk.ini" and pass whatever the run had written.
        const std::string ordner = MitTrenner(f.ziel);
        EXPECT_FALSE(rtl::FileExists(ordner + "varokalk.ini"));
        EXPECT_FALSE(rtl::DirectoryExists(ordner + "Sicherung"));
        EXPECT_FALSE(rtl::DirectoryExists(ordner + "GaebExport"));
    }
    EXPECT_TRUE(RegistryLesen("SOFTWARE\\VaroKalk", "Ort").empty());
    // A folder beside them is installed into as usual.
    EXPECT_EQ(Installieren(Auftrag()).Ende, TLaufEnde::Fertig);
    win::SetProgramFolder("");
}

TEST_F(Installation, MissingMediumFoldersAreReportedAndTheRunGoesOn) {
    MediumAnlegen();
    std::filesystem::remove_all(rtl::OsName(medium_ + "VAROKALK/Preisliste"));
    // Removes a folder from the middle of the MassTab group. EWFU is copied before L30 and PYRO
    // after it, which lets the checks below see where the group stops.
    std::filesystem::remove_all(rtl::OsName(medium_ + "VAROKALK/MassTab/L30"));
    // A name from the medium that the suite would read as a path out of the target.
    Schreiben(medium_ + "VAROKALK/..\\..\\ausserhalb", "nicht hier");

    const TLaufErgebnis r = Installieren(Auftrag());
    ASSERT_EQ(r.Ende, TLaufEnde::Fertig);
    EXPECT_TRUE(Enthaelt(r.Fehler, "Fehler: Kopieren bei \\Varokalk\\Preisliste\\..."));
    EXPECT_TRUE(Enthaelt(r.Fehler, "Fehler: Kopieren bei \\Varokalk\\MassTab\\..."));
    EXPECT_TRUE(rtl::FileExists(ziel_ + "MassTab/EWFU/EWFU_80.jpg")) << "before the missing one";
    EXPECT_FALSE(rtl::FileExists(ziel_ + "MassTab/PYRO/PYRO_80.jpg")) << "the group ends there";
    // The refused name is reported like a failed copy, with the source and target folders and not
    // the name itself.
    EXPECT_TRUE(Enthaelt(r.Fehler, "Fehler Kopiere von :\r\n" + medium_ + "VAROKALK/\r\nnach :\r\n" + ziel_));
    EXPECT_EQ(rtl::FindFiles(root_, "*ausserhalb*").size() + rtl::FindFiles(basis_, "*ausserhalb*").size() +
                  rtl::FindFiles(ziel_, "*ausserhalb*").size(),
              0u);
    EXPECT_EQ(RegistryLesen("SOFTWARE\\VaroKalk", "Ort"), ziel_) << "the later steps ran";
}

TEST_F(Installation, AFailedStepWithoutErrorTextEndsTheRunThere) {
    MediumAnlegen();
    std::filesystem::remove_all(rtl::OsName(medium_ + "VAROKALK/WORD"));
    // A missing WORD folder ends the run by an exception, while a missing Preisliste or MassTab
    // folder only adds an entry to the error list. A caller has to be ready for both ways.
    EXPECT_THROW(Installieren(Auftrag()), EInstallation);
    EXPECT_TRUE(rtl::FileExists(ziel_ + "varokalk.ini")) << "what was done stays";
    // The settings file is already there but the registry entry is not, which fixes the order of
    // these steps: settings, then the Word templates, then the registry.
    EXPECT_EQ(RegistryLesen("SOFTWARE\\VaroKalk", "Ort"), "") << "nothing after the failure";
    EXPECT_FALSE(rtl::FileExists(win::DesktopFolder() + "/Varo Kalkulation 3.8.desktop"));
}

TEST_F(Installation, TheMainProgramsSetupRunsInItsFolderAndGetsItsParameterFile) {
    MediumAnlegen();
    Schreiben(medium_ + "4705/Mivo/varoparam.dat", "parameter");
    // Writes its working folder into the file named by SETUP_MARKE, and to /dev/null when the
    // variable is not set. The runs after the first one can therefore start the script again
    // without touching the mark.
    Schreiben(medium_ + "4705/Mivo/setup", "#!/bin/sh\npwd > \"${SETUP_MARKE:-/dev/null}\"\n");
    ASSERT_EQ(::chmod(rtl::OsName(medium_ + "4705/Mivo/setup").c_str(), 0755), 0);
    const std::string marke = basis_ + "setup_lief_in.txt";
    ::setenv("SETUP_MARKE", rtl::OsName(marke).c_str(), 1);
    const std::string ofenix = basis_ + "Ofenix";
    ASSERT_TRUE(rtl::ForceDirectories(ofenix));
    {
        // The inner block ends the life of the registry object before the installation starts.
        // OpenKey is called with true so that the key is made when it is missing.
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Mivo\\ofenix", true));
        reg.WriteString("ProgDir", ofenix);
    }
    const std::string vorher = rtl::GetCurrentDir();
    auto a = Auftrag();
    a.Hauptprogramm = true;
    a.Preistool = false;
    const TLaufErgebnis r = Installieren(a);
    ::unsetenv("SETUP_MARKE");
    ASSERT_EQ(r.Ende, TLaufEnde::Fertig);
    EXPECT_TRUE(r.Fehler.empty()) << r.Fehler.front();
    // The mark holds the output of pwd with its line end. It proves that the script was started at
    // all and that its working folder was its own, not that of the test.
    EXPECT_EQ(Lesen(marke), rtl::OsName(medium_ + "4705/Mivo") + "\n");
    EXPECT_EQ(rtl::GetCurrentDir(), vorher) << "the working folder comes back";
    EXPECT_EQ(Lesen(ofenix + "/varoparam.dat"), "parameter");
    {
        // Run again over a program folder that cannot be written to: it holds the file
        // already, so it is left alone; a changed file is still copied, and its failure told.
        rtl::SetWriteFaultHook([&ofenix](const std::string& pfad) { return pfad.rfind(ofenix, 0) == 0; });
        // No error although writing there would fail: the same parameter file is already in place,
        // so the run does not try to copy it.
        EXPECT_TRUE(Installieren(a).Fehler.empty());
        Schreiben(medium_ + "4705/Mivo/varoparam.dat", "neue parameter");
        EXPECT_EQ(Installieren(a).Fehler, std::vector<std::string>{"Fehler: Installation von Mivo Ofenix..."});
        rtl::SetWriteFaultHook(nullptr);
        EXPECT_EQ(Lesen(ofenix + "/varoparam.dat"), "parameter");
        // With the hook gone the same order succeeds, so the failed attempt before it left nothing
        // that blocks a later one.
        EXPECT_TRUE(Installieren(a).Fehler.empty());
        EXPECT_EQ(Lesen(ofenix + "/varoparam.dat"), "neue parameter");
    }
    // With the main program's option the main program's folders are set also in a
    // completed file; without the price tool nothing of it is copied.
    EXPECT_EQ(win::TIniFile(ziel_ + "varokalk.ini").ReadString("PATH", "dinpath", ""), ziel_ + "4705/");
    EXPECT_FALSE(rtl::FileExists(ziel_ + "tarifo"));
    EXPECT_TRUE(rtl::DirectoryExists(win::MachineFolder(win::MachineFolderKind::Programs) + "/Varo"));
    // The program group is made but the desktop gets no link, because the link starts tarifo and
    // that was not installed here.
    EXPECT_FALSE(rtl::FileExists(win::DesktopFolder() + "/Varo Kalkulation 3.8.desktop"));

    // No folder registered: the parameter file does not go to the root of the file system.
    win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey("SOFTWARE\\Mivo\\ofenix");
    const TLaufErgebnis ohne = Installieren(a);
    EXPECT_EQ(ohne.Fehler, std::vector<std::string>{"Fehler: Installation von Mivo Ofenix..."});
    EXPECT_FALSE(rtl::FileExists("/varoparam.dat"));
}

TEST_F(Installation, EditionFoldersOfTheMedium) {
    MediumAnlegen();
    // Each edition folder adds its files to those of the plain medium. Its Preisliste subfolder
    // goes into the target's folder of the same name.
    Schreiben(medium_ + "_Tessara/tessara.dat", "tq");
    Schreiben(medium_ + "_Tessara/Preisliste/PL-TQ.doc", "tq preise");
    Schreiben(medium_ + "Sweden/sverige.dat", "se");
    const TLaufErgebnis r = Installieren(Auftrag());
    ASSERT_EQ(r.Ende, TLaufEnde::Fertig);
    EXPECT_TRUE(r.Fehler.empty());
    EXPECT_TRUE(rtl::FileExists(ziel_ + "tessara.dat"));
    EXPECT_TRUE(rtl::FileExists(ziel_ + "Preisliste/PL-TQ.doc"));
    EXPECT_TRUE(rtl::FileExists(ziel_ + "sverige.dat"));
    const win::TIniFile ini(ziel_ + "varokalk.ini");
    // The value follows from the Sweden folder on the medium. In the first run's test, without
    // such a folder, the same key reads as empty.
    EXPECT_EQ(ini.ReadString("GENERAL", "country", ""), "Sweden");
    EXPECT_EQ(ini.ReadString("GENERAL", "LZRechnen", ""), "0");
    EXPECT_EQ(ini.ReadString("USER", "logo", ""), "2") << "a new file keeps the plain logo";
}

TEST_F(Installation, TheWindowProposesTheFolderWhereThePriceToolIsInstalled) {
    MediumAnlegen();
    EXPECT_EQ(StandardAuftrag(medium_).Ziel, root_ + "/Varokalk_38/") << "nothing installed yet";
    // A path with a space and a character outside ASCII has to come back unchanged, since the
    // proposal below is compared with it byte by byte.
    const std::string eigener = basis_ + "Programme/Varo K\xE4lte/";
    TInstallationsAuftrag a = Auftrag();
    a.Ziel = eigener;
    ASSERT_EQ(Installieren(a).Ende, TLaufEnde::Fertig);
    EXPECT_EQ(StandardAuftrag(medium_).Ziel, eigener) << "an update goes over the installation";

    // A registered folder that was removed since is no installation.
    std::filesystem::remove_all(rtl::OsName(eigener));
    // The run's registration still names the removed folder, so the proposal must also look
    // whether the folder exists before it falls back to the default.
    EXPECT_EQ(StandardAuftrag(medium_).Ziel, root_ + "/Varokalk_38/");
}

TEST_F(Installation, AProgramFolderOfTheSuiteServesAsMedium) {
    // The price tool's files in the medium's root beside the suite's programs, as the
    // build's program folder has them; no "WORD", "MBF" or "LAGER" folder.
    win::SetProgramFolder(medium_);
    // The two lists divide the programs: these five go along with the price tool, while the four
    // of the next list have to remain where they are, although all nine lie side by side in one
    // folder.
    const std::vector<std::string> preistoolProgramme = {"tarifo", "zazez", "werkhelfer", "knickplan", "roriz"};
    const std::vector<std::string> bleibend = {"ofenix", "fetchora", "varoauslegung", "montano"};
    for (const auto& liste : {preistoolProgramme, bleibend})
        for (const std::string& p : liste) {
            Schreiben(medium_ + p, "#!/bin/sh\nexit 0\n");
            // 0555 has the run bits but no write bit, like files from a read-only medium. Only the
            // run bit is looked at in the target.
            ASSERT_EQ(::chmod(rtl::OsName(medium_ + p).c_str(), 0555), 0);
        }
    Schreiben(medium_ + "ofe_LNG.TX$", "texte des hauptprogramms");
    Schreiben(medium_ + "Tabellen.dat", "tabellen");
    Schreiben(medium_ + "mylogo.bmp", "logo");
    Schreiben(medium_ + "_taf_klk.doc", "vorlage vom medium");
    // The program folder has a settings file of its own. It must not replace the user's, as the
    // check of name1 at the end shows.
    Schreiben(medium_ + "varokalk.ini", "[USER]\r\nlogo=0\r\n");
    Schreiben(medium_ + "zazez.mbf", "adressen vom medium");
    Schreiben(medium_ + "QLAGER.DAT", "lager vom medium");
    Schreiben(medium_ + "Liefernach.txt", "lieferbedingungen vom medium");
    for (const char* f : {"Preisliste", "Projekte", "Bitmaps", "Images", "Fachkatalog/Seiten/pdf/at",
                          "Fachkatalog/Seiten/pdf/ce", "Fachkatalog/Seiten/pdf/ch", "Fachkatalog/Seiten/pdf/de",
                          "Fachkatalog/Seiten/template", "Fachkatalog/Medien"})
        ASSERT_TRUE(rtl::ForceDirectories(medium_ + f));
    for (const char* t :
         {"DWZE", "DWFU", "EWZE", "EWFU", "L30", "L90", "LAS", "PYRO", "Venx", "DURA", "UNI", "ZU"})
        ASSERT_TRUE(rtl::ForceDirectories(medium_ + "MassTab/" + t));
    const TMedium m = MediumOeffnen(medium_);
    EXPECT_TRUE(m.Programmordner);
    // The price tool's folder is the medium itself here and not a VAROKALK folder below it, so its
    // files and those of the suite have to be told apart by name.
    EXPECT_EQ(m.Preistool, medium_);

    // Makes the target an existing installation by its settings file alone. Together with the list
    // file below it gives the run something of the user's to keep.
    Schreiben(ziel_ + "varokalk.ini", "[USER]\r\nname1=Ofenbau Huber\r\n");
    Schreiben(ziel_ + "zazez.mbf", "adressen des anwenders");
    const TLaufErgebnis r = Installieren(Auftrag());
    // Taken back directly after the run and before the ASSERT, which leaves the test when it fails
    // and would skip a reset placed at the end.
    win::SetProgramFolder("");
    ASSERT_EQ(r.Ende, TLaufEnde::Fertig);
    EXPECT_TRUE(r.Fehler.empty()) << r.Fehler.front();
    // The installed price tool starts from its folder, and so do the tools it starts from
    // there; Ofenix's own setup registered it where it is.
    for (const std::string& p : preistoolProgramme) {
        EXPECT_TRUE(Ausfuehrbar(ziel_ + p)) << p;
        // The program is asked for with ".exe" and found under its name without it. That is how
        // the price tool can start its helpers from the target folder.
        EXPECT_EQ(win::FindProgram(ziel_ + p + ".exe"), ziel_ + p) << p;
    }
    for (const std::string& p : bleibend)
        EXPECT_FALSE(rtl::FileExists(ziel_ + p)) << p;
    EXPECT_FALSE(rtl::FileExists(ziel_ + "ofe_LNG.TX$")) << "the main program's own files stay too";
    EXPECT_EQ(Lesen(ziel_ + "Tabellen.dat"), "tabellen");
    EXPECT_EQ(Lesen(ziel_ + "_taf_klk.doc"), "vorlage vom medium") << "a template the folder holds";
    EXPECT_FALSE(rtl::FileExists(ziel_ + "_word_klk.doc")) << "one it lacks is no error";
    EXPECT_EQ(Lesen(ziel_ + "QLAGER.DAT"), "lager vom medium");
    // The update test keeps the user's own text of this name. Here the target has none, so the
    // medium's file comes although the folder counts as an installation.
    EXPECT_EQ(Lesen(ziel_ + "Liefernach.txt"), "lieferbedingungen vom medium") << "the user has none yet";
    EXPECT_EQ(Lesen(ziel_ + "zazez.mbf"), "adressen des anwenders");
    EXPECT_EQ(win::TIniFile(ziel_ + "varokalk.ini").ReadString("USER", "name1", ""), "Ofenbau Huber");
    // The links start the installed price tool, not the medium's.
    EXPECT_NE(Lesen(win::DesktopFolder() + "/Varo Kalkulation 3.8.desktop").find("\nExec=\"" + ziel_ + "tarifo\"\n"),
              std::string::npos);
}

TEST_F(Installation, WithoutWindowsTheDefaultsInstallAndEveryMessageGoesToTheTerminal) {
    MediumAnlegen();
    // The old program makes this an update. The return value 0 and the backup folder below show
    // that the run goes on without a person to answer the question.
    Schreiben(root_ + "/Varokalk_38/tarifo", "alte version");
    EXPECT_EQ(UnbeaufsichtigtInstallieren(medium_), 0);
    const std::string ziel = root_ + "/Varokalk_38/";
    EXPECT_EQ(RegistryLesen("SOFTWARE\\VaroKalk", "Ort"), ziel);
    EXPECT_EQ(RegistryLesen("SOFTWARE\\VaroKalk", "MyApp"), "\"Kalkulation\"");
    EXPECT_EQ(win::TIniFile(ziel + "varokalk.ini").ReadString("PATH", "projektpath", ""), ziel + "Projekte/");
    EXPECT_TRUE(rtl::DirectoryExists(ziel + "Sicherung")) << "the previous version is completed";
    EXPECT_EQ(Lesen(ziel + "tarifo"), "#!/bin/sh\nexit 0\n");

    // A run that cannot complete says so.
    Schreiben(medium_ + "_VaroADM/x", "");
    Schreiben(medium_ + "_Tessara/x", "");
    // The successful run above has registered its folder. Without deleting the key the check for
    // an empty entry after the refused medium would find that old value.
    win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey("SOFTWARE\\VaroKalk");
    EXPECT_EQ(UnbeaufsichtigtInstallieren(medium_), 1) << "a medium with both editions";
    EXPECT_EQ(RegistryLesen("SOFTWARE\\VaroKalk", "Ort"), "");
    // This target lies below root_ and not at ziel_, so the test removes it itself. The signal
    // test uses the same path and counts the files in it.
    std::filesystem::remove_all(rtl::OsName(ziel));
}

// Every file below the folder, relative to it, with the hidden ones a killed copy leaves.
std::vector<std::string> AlleDateien(const std::string& ordner) {
    std::vector<std::string> dateien;
    // The iterator also gives names that begin with a dot, which is needed here: a half-written
    // copy under a hidden name would otherwise go unnoticed.
    for (const auto& e : std::filesystem::recursive_directory_iterator(rtl::OsName(ordner)))
        if (e.is_regular_file())
            dateien.push_back(std::filesystem::relative(e.path(), rtl::OsName(ordner)).string());
    // The order in which a folder is read is not defined, so sorting makes the result the same on
    // each file system.
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// SIGTERM in the middle of the run without windows: the file being copied is finished, no
// further one is begun, no later step runs, and the run says it did not complete; the next
// run installs the rest.
struct EndeVergessen {
    // The end request holds for the whole process. Clearing it in a destructor works also when an
    // ASSERT leaves the test early; a request left standing would end the run of the next test.
    ~EndeVergessen() { rtl::ClearEndRequest(); }
};

TEST_F(Installation, ASignalEndsTheRunWithoutWindowsAfterTheFileBeingCopied) {
    const EndeVergessen vergessen;
    MediumAnlegen();
    std::vector<std::string> gezeigt;
    SetupDienste().Statuszeile = [&gezeigt](const std::string& text) {
        gezeigt.push_back(text);
        // raise returns only after the signal's handler has run, so the request is already set
        // when this call ends. Raising it at the third file leaves a medium that is only partly
        // copied.
        if (gezeigt.size() == 3) std::raise(SIGTERM);
    };
    const std::string ziel = root_ + "/Varokalk_38/";
    // Files of an earlier run would count as copied by this one and spoil both the comparison with
    // the medium and the final count, so the target starts out empty.
    std::filesystem::remove_all(rtl::OsName(ziel));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(UnbeaufsichtigtInstallieren(medium_), 1);
    // The text is compared as a whole, so nothing else may go to the error output, not even an
    // error of the step that was interrupted.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "montano: Installation abgebrochen\n");
    EXPECT_TRUE(rtl::EndRequested());
    EXPECT_EQ(rtl::EndRequestSignal(), SIGTERM);
    ASSERT_EQ(gezeigt.size(), 3u) << "no file after the one being copied";

    // Every file copied is there whole, as the medium has it, under its own name; the three
    // shown among them.
    const std::vector<std::string> imMedium = AlleDateien(medium_);
    const std::vector<std::string> kopiert = AlleDateien(ziel);
    for (const std::string& datei : kopiert) {
        // The run writes this file itself, so the medium has no counterpart with the same content.
        if (datei == "varokalk.ini") continue;
        // For a file directly in the target rfind finds nothing, and npos + 1 is 0, so the whole
        // text is taken as the name.
        const std::string name = datei.substr(datei.rfind('/') + 1);
        bool ganz = false;
        // Files change folders on the way, such as MBF/zazez.mbf, which arrives as zazez.mbf. The
        // search therefore goes by name and content and not by path. The slash before the name
        // keeps a longer name with the same ending from matching.
        for (const std::string& m : imMedium)
            ganz = ganz || ((m == name || m.ends_with("/" + name)) && Lesen(medium_ + m) == Lesen(ziel + datei));
        EXPECT_TRUE(ganz) << datei;
    }
    for (const std::string& g : gezeigt) {
        // The status text ends with two spaces and the file name. Taking the last pair of spaces
        // gives "dw.jpg" from a text that ends in "  dw.jpg".
        const std::string name = g.substr(g.rfind("  ") + 2);
        EXPECT_TRUE(std::any_of(kopiert.begin(), kopiert.end(),
                                [&](const std::string& d) { return d == name || d.ends_with("/" + name); }))
            << g;
    }
    EXPECT_EQ(RegistryLesen("SOFTWARE\\VaroKalk", "Ort"), "") << "no later step";
    EXPECT_FALSE(rtl::FileExists(win::DesktopFolder() + "/Varo Kalkulation 3.8.desktop"));

    // The next run completes it.
    rtl::ClearEndRequest();
    // The earlier function would go on adding to the list of shown files. An empty one lets the
    // second run pass without counting or raising anything.
    SetupDienste().Statuszeile = [](const std::string&) {};
    EXPECT_EQ(UnbeaufsichtigtInstallieren(medium_), 0);
    EXPECT_GT(AlleDateien(ziel).size(), kopiert.size());
    EXPECT_EQ(RegistryLesen("SOFTWARE\\VaroKalk", "Ort"), ziel);
    for (const char* datei : {"tarifo", "ofenix", "Tabellen.dat", "Projekte/Muster.klx", "Images/dw.jpg"})
        EXPECT_TRUE(rtl::FileExists(ziel + datei)) << datei;
    // A copy that was broken off would leave its hidden file behind. None may be left once the run
    // has completed the installation.
    for (const std::string& datei : AlleDateien(ziel))
        EXPECT_NE(datei.substr(datei.rfind('/') + 1).front(), '.') << datei;
    std::filesystem::remove_all(rtl::OsName(ziel));
}

// The same end while the window's run copies: the run ends after a whole file, without an
// error of a step.
TEST_F(Installation, AnEndFromOutsideEndsTheRunAfterAWholeFile) {
    const EndeVergessen vergessen;
    MediumAnlegen();
    int gezeigt = 0;
    SetupDienste().Statuszeile = [&gezeigt](const std::string&) {
        if (++gezeigt == 5) rtl::RequestEnd();
    };
    // Here the end comes out as an exception of its own type, while the run without windows turns
    // it into the return value 1. The caller can thus tell it from a failed step, for which
    // EInstallation is thrown.
    EXPECT_THROW(Installieren(Auftrag()), EInstallationBeendet);
    // Five files were shown and the request came with the fifth, so no sixth was begun.
    EXPECT_EQ(gezeigt, 5);
    EXPECT_TRUE(meldungen_.empty()) << meldungen_.front();
    EXPECT_EQ(RegistryLesen("SOFTWARE\\VaroKalk", "Ort"), "");
}

} // namespace
