/*
 * Runs the file helpers against real files in a folder below the fixture's root and checks
 * results, contents, reported messages and waiting time. A lock held by the test plays the part of
 * another program, and a counting clock shows how long a helper waited. Where a retry should
 * succeed, the test replaces the wait hook with one that releases the lock after a set time, so
 * the outcome does not depend on real timing. Splitting file names needs no files and is tested
 * without the fixture.
 */
#include "model/file_access.h"

#include "tests/support/ofenix_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;
using ofenix::testing::OfenixTest;

namespace {

class Dateien : public OfenixTest {
  protected:
    void SetUp() override {
        // The base set-up runs before root is read and before the message hook is replaced, so it
        // cannot undo either.
        OfenixTest::SetUp();
        ordner = root + "/dateien";
        rtl::ForceDirectories(ordner);
        CommonServices().MeldungNrVorbereiten = [this](int nr, int art, const std::string& titel,
                                                       const std::string& parameter) {
            // Each message becomes one string such as "20040/3/p.ofp/p.ofp", so comparing the list
            // checks number, kind, title, parameter and count together.
            meldungen.push_back(std::to_string(nr) + "/" + std::to_string(art) + "/" + titel + "/" +
                                parameter);
        };
    }
    std::string ordner;
    std::vector<std::string> meldungen;
};

TEST_F(Dateien, ReadingWholeFilesAndTheirStart) {
    const std::string datei = ordner + "/p.ofp";
    ASSERT_TRUE(rtl::SafeWriteFile(datei, "Kennung und Inhalt"));
    std::string text = "alt";
    EXPECT_TRUE(f_DateiEinlesen(datei, text, true));
    EXPECT_EQ(text, "Kennung und Inhalt");
    // The limit counts from the start of the file: 7 bytes are exactly "Kennung".
    EXPECT_TRUE(f_DateiEinlesen(datei, text, true, 7));
    EXPECT_EQ(text, "Kennung");
    EXPECT_TRUE(meldungen.empty());

    // More bytes than the file holds: a failure, and the text keeps its value.
    text = "alt";
    EXPECT_FALSE(f_DateiEinlesen(datei, text, true, 1000));
    EXPECT_EQ(text, "alt");
    // Title and parameter both carry the bare file name, without its folder.
    EXPECT_EQ(meldungen, std::vector<std::string>{"20040/3/p.ofp/p.ofp"});

    // With false as the third argument the failure is silent, so the count stays at the one
    // message from above.
    EXPECT_FALSE(f_DateiEinlesen(ordner + "/fehlt.ofp", text, false));
    EXPECT_EQ(meldungen.size(), 1u);

    const std::string leer = ordner + "/leer.ofp";
    ASSERT_TRUE(rtl::SafeWriteFile(leer, ""));
    // An empty file is a successful read that clears the old text, unlike the failed reads above.
    EXPECT_TRUE(f_DateiEinlesen(leer, text, true));
    EXPECT_EQ(text, "");

    // A file that another program writes with everybody kept out.
    rtl::FileLock sperre;
    ASSERT_TRUE(sperre.Acquire(datei, rtl::FileLock::Exclusive));
    // The lock stops whole and partial reads alike.
    EXPECT_FALSE(f_DateiEinlesen(datei, text, false));
    EXPECT_FALSE(f_DateiEinlesen(datei, text, false, 3));
}

TEST_F(Dateien, WritingRetriesALockedFileFourTimesThenReportsOnce) {
    const std::string datei = ordner + "/p.ofp";
    ASSERT_TRUE(f_DateiSchreiben(datei, "erste", true));
    EXPECT_EQ(Read(datei), "erste");
    // A write that succeeds at once must not wait at all.
    EXPECT_EQ(clock.paused, 0u);

    rtl::FileLock sperre;
    ASSERT_TRUE(sperre.Acquire(datei, rtl::FileLock::Exclusive));
    EXPECT_FALSE(f_DateiSchreiben(datei, "zweite", true));
    // All attempts together wait 1200 ms, yet only one message is reported, after the last of
    // them.
    EXPECT_EQ(clock.paused, 1200u);
    EXPECT_EQ(meldungen, std::vector<std::string>{"20050/3/p.ofp/p.ofp"});
    // The exclusive lock would also keep the test from reading the file back, so it is released
    // first.
    sperre.Release();
    EXPECT_EQ(Read(datei), "erste");

    // Released while the program waits: the next attempt succeeds.
    ASSERT_TRUE(sperre.Acquire(datei, rtl::FileLock::Exclusive));
    clock.paused = 0;
    // The release happens inside the wait itself, between two attempts. The lambda keeps the
    // clock's counters going, since the checks below rely on them.
    CommonServices().Ruhen = [&](std::uint32_t ms) {
        clock.now += ms;
        clock.paused += ms;
        if (clock.paused >= 300) sperre.Release();
    };
    EXPECT_TRUE(f_DateiSchreiben(datei, "dritte", true));
    // Exactly 300 ms means that the first attempt after the release succeeded and no further wait
    // followed.
    EXPECT_EQ(clock.paused, 300u);
    EXPECT_EQ(Read(datei), "dritte");

    // Empty text is a valid content and replaces the old one.
    EXPECT_TRUE(f_DateiSchreiben(datei, "", false));
    EXPECT_EQ(Read(datei), "");
}

TEST_F(Dateien, AFailedWriteKeepsTheOldFile) {
    const std::string datei = ordner + "/p.ofp";
    ASSERT_TRUE(f_DateiSchreiben(datei, "das alte Projekt", true));
    // The fault applies to this one path; other writes go through.
    rtl::SetWriteFaultHook([&](const std::string& p) { return p == datei; });
    EXPECT_FALSE(f_DateiSchreiben(datei, "ein neues, das nur halb auf die Platte kommt", true));
    EXPECT_EQ(Read(datei), "das alte Projekt");
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(rtl::FindFiles(ordner, "*", rtl::faAnyFile), std::vector<std::string>{"p.ofp"}); // no leftovers
}

TEST_F(Dateien, DeletingGivesUpOnAFileThatStaysLocked) {
    const std::string datei = ordner + "/weg.txt";
    // A missing file counts as not deleted.
    EXPECT_FALSE(f_DateiLoeschen(datei));

    ASSERT_TRUE(rtl::SafeWriteFile(datei, "x"));
    rtl::FileLock sperre;
    // A lock that only denies writing is already enough to block the deletion.
    ASSERT_TRUE(sperre.Acquire(datei, rtl::FileLock::ShareDenyWrite));
    EXPECT_FALSE(f_DateiLoeschen(datei));
    EXPECT_TRUE(rtl::FileExists(datei));
    EXPECT_EQ(clock.pauses > 0, true);
    // The waiting time is used up in full, attempts times pause, before the function gives up.
    EXPECT_EQ(clock.paused, static_cast<std::uint64_t>(LoeschVersuche * LoeschPause));

    // Released during the waits: deleted on the next attempt.
    clock.paused = 0;
    CommonServices().Ruhen = [&](std::uint32_t ms) {
        clock.now += ms;
        clock.paused += ms;
        if (clock.paused >= 200) sperre.Release();
    };
    EXPECT_TRUE(f_DateiLoeschen(datei));
    EXPECT_FALSE(rtl::FileExists(datei));
    EXPECT_EQ(clock.paused, 200u);
}

TEST_F(Dateien, ReadableProbeWaitsForAFileThatIsBeingWritten) {
    const std::string datei = ordner + "/pruef.txt";
    ASSERT_TRUE(rtl::SafeWriteFile(datei, "a\r\nb\r\n"));
    EXPECT_TRUE(f_DateiLesbar(datei));
    EXPECT_EQ(clock.paused, 0u);

    rtl::FileLock sperre;
    ASSERT_TRUE(sperre.Acquire(datei, rtl::FileLock::Exclusive));
    CommonServices().Ruhen = [&](std::uint32_t ms) {
        clock.now += ms;
        clock.paused += ms;
        if (clock.paused >= 500) sperre.Release();
    };
    EXPECT_TRUE(f_DateiLesbar(datei));
    EXPECT_EQ(clock.paused, 500u);

    // Installing the clock again takes the waits away from the lambda above, which would go on
    // releasing the lock.
    clock.Install();
    clock.paused = 0;
    // A missing file is waited for like a locked one, until the attempts run out.
    EXPECT_FALSE(f_DateiLesbar(ordner + "/kommt.nie"));
    EXPECT_EQ(clock.paused, static_cast<std::uint64_t>(LeseVersuche * LesePause));
}

TEST_F(Dateien, ExistenceWithWildcardsCopyAndFirstMatch) {
    EXPECT_FALSE(f_DateiVorhanden(ordner + "/*.ofp"));
    EXPECT_FALSE(f_DateiVorhanden(ordner + "/a.ofp"));
    std::string erste = "alt";
    P_ErsteDatei(ordner, "*.ofp", erste);
    // Without a match the result is cleared, so the old "alt" must be gone.
    EXPECT_EQ(erste, "");

    ASSERT_TRUE(rtl::SafeWriteFile(ordner + "/b.ofp", "b"));
    ASSERT_TRUE(rtl::SafeWriteFile(ordner + "/a.OFP", "a"));
    rtl::ForceDirectories(ordner + "/Sitzung 1");
    EXPECT_TRUE(f_DateiVorhanden(ordner + "/*.ofp"));
    EXPECT_TRUE(f_DateiVorhanden(ordner + "/?.ofp"));
    EXPECT_TRUE(f_DateiVorhanden(ordner + "/Sitzung*")); // folders count for patterns
    // Without a wildcard a folder does not count as an existing file.
    EXPECT_FALSE(f_DateiVorhanden(ordner + "/Sitzung 1"));
    EXPECT_TRUE(f_DateiVorhanden(ordner + "/b.ofp"));
    EXPECT_FALSE(f_DateiVorhanden(""));

    P_ErsteDatei(ordner + "/", "*.ofp", erste);
    // The pattern matches whatever the case of the extension, and a.OFP comes first although b.ofp
    // was written earlier. The trailing slash of the folder is not doubled.
    EXPECT_EQ(erste, ordner + "/a.OFP");

    // Copying replaces an existing target.
    EXPECT_TRUE(f_DateiKopieren(ordner + "/a.OFP", ordner + "/b.ofp"));
    EXPECT_EQ(Read(ordner + "/b.ofp"), "a");
    EXPECT_FALSE(f_DateiKopieren(ordner + "/fehlt", ordner + "/c.ofp"));

    EXPECT_FALSE(f_MapDateiVorhanden());
    // The file's presence is enough; it may be empty.
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofenix.map", ""));
    EXPECT_TRUE(f_MapDateiVorhanden());
}

TEST(Dateinamen, ExtensionNameWithoutExtensionAndProjectName) {
    // The extension follows the last dot of the last path part, with both slash kinds as
    // separators, so the dot in "/daten.alt/Haus" does not count. The project name loses only a
    // lower-case ".ofp", and only once: "a.ofp.ofp" becomes "a.ofp", while "Haus.OFP" stays whole.
    struct Fall {
        const char* name;
        const char* endung;
        const char* ohneEndung;
        const char* projekt;
    } faelle[] = {
        {"/daten/Haus.rtf", "rtf", "Haus", "Haus.rtf"},
        {"/daten.alt/Haus", "", "Haus", "Haus"},
        {"C:\\daten.alt\\Haus", "", "Haus", "Haus"},
        {"Haus.Tiefgarage.ofp", "ofp", "Haus.Tiefgarage", "Haus.Tiefgarage"},
        {"/p/Haus.OFP", "OFP", "Haus", "Haus.OFP"},
        {"/p/a.ofp.ofp", "ofp", "a.ofp", "a.ofp"},
        {"a+b", "", "a+b", "a+b"},
        {"x:y", "", "x:y", "x:y"},
        {"", "", "", ""},
    };
    for (const Fall& f : faelle) {
        // The same string serves all three calls, so each must overwrite what was there, even when
        // its result is empty.
        std::string s = "alt";
        P_Dateiendung(f.name, s);
        EXPECT_EQ(s, f.endung) << f.name;
        P_DateiNameOhneEndung(f.name, s);
        EXPECT_EQ(s, f.ohneEndung) << f.name;
        P_ProjektNameAusDatei(f.name, s);
        EXPECT_EQ(s, f.projekt) << f.name;
    }
}

} // namespace
