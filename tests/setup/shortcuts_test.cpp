// The start-menu group and the links as desktop entry files.
#include "setup/core/shortcuts.h"
#include "tests/setup/setup_fixture.h"

using namespace montano;
using namespace montanotest;

namespace {

// Checks the links the setup writes as desktop entry files: the quoting of the program path, the
// entries made by StartmenuNeu in the group and on the desktop, the removal of old links and the
// report of links that could not be saved. The results are read back from the machine's folders,
// which SetUp clears before each test.
class Shortcuts : public SetupFixture {
  protected:
    std::string Programme() const { return win::MachineFolder(win::MachineFolderKind::Programs) + "/"; }
};

TEST_F(Shortcuts, ExecQuotesThePathWhateverItHolds) {
    struct Fall {
        std::string pfad, exec;
    } faelle[] = {
        {"/opt/varo/tarifo", "\"/opt/varo/tarifo\""},
        {"/opt/Varo Kalkulation/tarifo", "\"/opt/Varo Kalkulation/tarifo\""},
        {"/opt/$HOME/`x`/tarifo", "\"/opt/\\\\$HOME/\\\\`x\\\\`/tarifo\""},
        {"/opt/a\"b/tarifo", "\"/opt/a\\\\\"b/tarifo\""},
        {"/opt/a\\b/tarifo", "\"/opt/a\\\\\\\\b/tarifo\""},
        {"/opt/100%/tarifo", "\"/opt/100%%/tarifo\""},
        {"/opt/a;b|c&d/tarifo", "\"/opt/a;b|c&d/tarifo\""},
        {"/opt/M\xFC"
         "ller/tarifo",
         "\"/opt/M\xC3\xBCller/tarifo\""}, // the file is UTF-8
        {"/opt/a\nb/tarifo", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ExecWert(f.pfad), f.exec) << f.pfad;
    EXPECT_EQ(DesktopEintrag("Varo Kalkulation 3.8", "/opt/varo/tarifo"),
              "[Desktop Entry]\nType=Application\nName=Varo Kalkulation "
              "3.8\nExec=\"/opt/varo/tarifo\"\nTerminal=false\n");
    EXPECT_FALSE(VerknuepfungSpeichern(basis_, "Kaputt", "/opt/a\nb/tarifo"));
    EXPECT_FALSE(rtl::FileExists(basis_ + "Kaputt.desktop"));
}

TEST_F(Shortcuts, NewEntriesAndTheOldGroup) {
    const std::string gruppe = Programme() + "Varo/";
    const std::string ziel = basis_ + "Varo Kalk/";
    TStartmenuErgebnis r = StartmenuNeu(ziel, false);
    EXPECT_TRUE(r.EintragGemacht);
    EXPECT_TRUE(rtl::DirectoryExists(gruppe)) << "the group is made without the price tool";
    EXPECT_TRUE(rtl::FindFiles(gruppe, "*.*").empty());
    EXPECT_TRUE(rtl::FindFiles(win::DesktopFolder(), "*.*").empty());

    // The link starts the price tool in the target, or, where the medium brought none, the
    // suite's own.
    r = StartmenuNeu(ziel, true);
    EXPECT_TRUE(r.NichtGespeichert.empty());
    EXPECT_EQ(rtl::FindFiles(gruppe, "*.*"), std::vector<std::string>{"Varo Kalkulation 3.8.desktop"});
    EXPECT_NE(Lesen(win::DesktopFolder() + "/Varo Kalkulation 3.8.desktop")
                  .find("Exec=\"" + win::SuiteProgramPath("tarifo.exe") + "\"\n"),
              std::string::npos);
    // The mere presence of the file in the target redirects the link; the repeated call replaces
    // the entry of the same name.
    Schreiben(ziel + "tarifo", "programm");
    StartmenuNeu(ziel, true);
    EXPECT_NE(
        Lesen(win::DesktopFolder() + "/Varo Kalkulation 3.8.desktop").find("Exec=\"" + ziel + "tarifo\"\n"),
        std::string::npos);

    // The old group goes with its links, here and for all users; one that holds another
    // entry stays.
    const std::string alle = win::MachineFolder(win::MachineFolderKind::CommonPrograms) + "/Varo/";
    for (const char* link : {"Handbuch", "Varo 4705 Hilfe", "Varo 4705", "VaroLas"})
        Schreiben(alle + link + ".desktop", "[Desktop Entry]\n");
    // This group also holds the new entry, so the old link goes but the folder stays, unlike the
    // group for all users.
    Schreiben(gruppe + "VaroLas.desktop", "[Desktop Entry]\n");
    StartmenuLoeschen();
    EXPECT_FALSE(rtl::DirectoryExists(alle));
    EXPECT_EQ(rtl::FindFiles(gruppe, "*.*"), std::vector<std::string>{"Varo Kalkulation 3.8.desktop"});
}

TEST_F(Shortcuts, ALinkThatCannotBeSavedIsReported) {
    rtl::SetWriteFaultHook([](const std::string& p) { return p.find(".desktop") != std::string::npos; });
    const TStartmenuErgebnis r = StartmenuNeu(basis_, true);
    // Removed before the checks, so that the fault does not reach later writes.
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_TRUE(r.EintragGemacht);
    // One link belongs to the group and one to the desktop.
    EXPECT_EQ(r.NichtGespeichert.size(), 2u);
}

} // namespace
