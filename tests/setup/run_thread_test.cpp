// Running a program and waiting for it while the messages are handled: a real short
// program, the time limit, a program that cannot be started, and the command line's rules.
#include "pricetool/run/run_thread.h"
#include "tests/setup/setup_fixture.h"

#include <signal.h>

#include <cstdlib>

using namespace montanotest;

namespace {

// Replaces two of the wait's hooks with counters, so a test can tell how often messages were
// handled and a failed start was reported. The hooks live in the object WarteDienste() refers to
// and capture this, so they are usable only while the test object exists.
class RunAndWait : public SetupFixture {
  protected:
    void SetUp() override {
        SetupFixture::SetUp();
        auto& w = tarifo::WarteDienste();
        w.NachrichtenBearbeiten = [this] { ++nachrichten_; };
        w.NichtGestartet = [this] { ++nichtGestartet_; };
    }
    int nachrichten_ = 0;
    int nichtGestartet_ = 0;
};

TEST_F(RunAndWait, ReturnsWhenTheProgramHasEndedAndHandlesMessagesMeanwhile) {
    const std::string datei = basis_ + "fertig.txt";
    // The outer double quotes keep the whole script one argument of sh -c, and the single quotes
    // inside protect the file name from the shell.
    const tarifo::TWarteErgebnis r =
        tarifo::ProgrammStartenUndWarten("/bin/sh -c \"sleep 0.3; echo da > '" + datei + "'; exit 3\"");
    EXPECT_TRUE(r.Gestartet);
    EXPECT_TRUE(r.Beendet);
    EXPECT_EQ(r.ExitCode, 3) << "given back, though callers do not rely on it";
    EXPECT_EQ(Lesen(datei), "da\n") << "the program had finished its work";
    // One call before or after the wait would not be enough; messages must be handled repeatedly
    // during the 0.3 seconds.
    EXPECT_GT(nachrichten_, 1) << "the window layer was served while waiting";
    EXPECT_EQ(nichtGestartet_, 0);
}

TEST_F(RunAndWait, ATimeLimitLeavesTheProgramRunning) {
    const std::string pidDatei = basis_ + "pid.txt";
    const tarifo::TWarteErgebnis r =
        tarifo::ProgrammStartenUndWarten("/bin/sh -c \"echo $$ > '" + pidDatei + "'; exec sleep 30\"",
                                         win::SW_SHOWDEFAULT, std::chrono::milliseconds(300));
    EXPECT_TRUE(r.Gestartet);
    EXPECT_FALSE(r.Beendet);
    const int pid = std::atoi(Lesen(pidDatei).c_str());
    // atoi gives 0 for empty text, and kill with 0 would signal the test's own process group, so
    // the test must stop here first.
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(win::ProcessRunning(pid));
    ::kill(pid, SIGKILL);
}

TEST_F(RunAndWait, AProgramThatCannotStartIsReportedAndNotWaitedFor) {
    for (const std::string& zeile : {std::string("kein-solches-programm-irgendwo"), basis_ + "fehlt.exe",
                                     std::string(""), std::string("   ")}) {
        // Reset for each line so that exactly one report per failed start is checked; nachrichten_
        // keeps counting over all four.
        nichtGestartet_ = 0;
        const tarifo::TWarteErgebnis r = tarifo::ProgrammStartenUndWarten(zeile);
        EXPECT_FALSE(r.Gestartet) << zeile;
        EXPECT_EQ(nichtGestartet_, 1) << zeile;
    }
    EXPECT_EQ(nachrichten_, 0);
}

TEST_F(RunAndWait, TheCommandLineIsSplitNeverHandedToAShell) {
    // A program in a folder with a blank, quoted as a Windows command line quotes it.
    const std::string ordner = basis_ + "mit blank/";
    // The script writes its first argument to the file named by its second, which shows how the
    // line was split.
    Schreiben(ordner + "prog", "#!/bin/sh\necho \"$1\" > \"$2\"\n");
    ASSERT_EQ(::chmod(rtl::OsName(ordner + "prog").c_str(), 0755), 0);
    const std::string aus = basis_ + "aus.txt";
    const tarifo::TWarteErgebnis r =
        tarifo::ProgrammStartenUndWarten("\"" + ordner + "prog\" \"a;b & c\" \"" + aus + "\"");
    EXPECT_TRUE(r.Beendet);
    // A shell would have cut the unquoted text at the semicolon and the ampersand; here it arrives
    // as one argument.
    EXPECT_EQ(Lesen(aus), "a;b & c\n");
}

TEST_F(RunAndWait, AnEndingApplicationStopsHandlingMessagesButWaitsForTheProgram) {
    // True from the start, so not even one round of messages may be handled, while the file still
    // proves the wait lasted to the program's end.
    tarifo::WarteDienste().AnwendungEndet = [] { return true; };
    const std::string datei = basis_ + "fertig.txt";
    const tarifo::TWarteErgebnis r =
        tarifo::ProgrammStartenUndWarten("/bin/sh -c \"sleep 0.2; echo da > '" + datei + "'\"");
    EXPECT_TRUE(r.Beendet);
    EXPECT_EQ(Lesen(datei), "da\n");
    EXPECT_EQ(nachrichten_, 0);
}

} // namespace
