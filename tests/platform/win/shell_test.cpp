/*
 * Checks how documents, folders, addresses and mail are handed to outside programs, how the choice
 * of those programs is stored, and how machine locale values reach the format settings. The shell
 * tests replace the opener and mailer with small scripts that append their arguments to a log, so
 * what is compared is what really arrived at another process. A start returns before the script
 * has finished, so a test polls the log and lets one call finish before the next. Stored programs,
 * the failure handler, the message language and the format settings are shared state: a test that
 * changes them must not leave the change to the next.
 */
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"
#include "platform/win/locale_settings.h"
#include "platform/win/machine.h"
#include "platform/win/outside_programs.h"
#include "platform/win/registry.h"
#include "platform/win/shell.h"
#include "tests/support/german_desktop.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace win;
using namespace std::chrono_literals;

namespace {

// An empty subject or body is dropped together with its name, so with both empty there is no "?"
// at all. CRLF and a bare LF both become %0D%0A. In the address "@" and "," stay as they are, but
// a "?" is encoded as %3F, since it would otherwise begin the subject and body part.
TEST(WinMail, MailtoPartsArePercentEncoded) {
    const struct {
        const char* to;
        const char* subject;
        const char* body;
        const char* url;
    } cases[] = {
        {"support@mivo.example", "Frage", "Hallo", "mailto:support@mivo.example?subject=Frage&body=Hallo"},
        {"a@b.example", "Q & A = 100%", "", "mailto:a@b.example?subject=Q%20%26%20A%20%3D%20100%25"},
        {"a@b.example", "", "Zeile 1\r\nZeile 2\nZeile 3", "mailto:a@b.example?body=Zeile%201%0D%0AZeile%202%0D%0AZeile%203"},
        {"a@b.example", "\xDC" "berpr\xFC" "fung", "#?/+", // Überprüfung as UTF-8
         "mailto:a@b.example?subject=%C3%9Cberpr%C3%BCfung&body=%23%3F%2F%2B"},
        {"x?y@b.example", "", "", "mailto:x%3Fy@b.example"},
        {"a@b.example,c@d.example", "", "", "mailto:a@b.example,c@d.example"},
    };
    for (const auto& c : cases) EXPECT_EQ(MailtoUrl(c.to, c.subject, c.body), c.url) << c.subject;
}

// An old German desktop's letters (ISO-8859-1) count the bytes of UTF-8 as letters too: the
// address must still be the one of any other desktop, every such byte encoded.
TEST(WinMail, MailtoAndWebAddressesAreTheSameUnderAnOldGermanDesktop) {
    const mivotest::GermanDesktop german(MachineRoot() + "/de-latin1", LC_CTYPE, "ISO-8859-1");
    // Whether such a locale can be made depends on the machine, so its absence skips the test and
    // does not fail it.
    if (!german.Active()) GTEST_SKIP() << "no German ISO-8859-1 locale can be made here";
    // The input is single-byte text: \xE4 becomes the UTF-8 pair C3 A4 and so %C3%A4. The literals
    // are split after \xE4 and \xDF because a hex escape takes in all hex digits that follow, and
    // "c" and "e" are hex digits.
    EXPECT_EQ(MailtoUrl("b\xE4" "cker@b.example", "Angebot f\xFCr M\xFCller", "Stra\xDF" "e"),
              "mailto:b%C3%A4cker@b.example?subject=Angebot%20f%C3%BCr%20M%C3%BCller&body=Stra%C3%9Fe");
    // A raw umlaut disqualifies a web address, even where the locale counts that byte as a letter.
    EXPECT_FALSE(IsWebAddress("http://b\xE4" "cker.example/"));
    EXPECT_TRUE(IsWebAddress("http://baecker.example/"));
}

// Outside programs replaced by scripts that record how they were called.
class WinShell : public ::testing::Test {
protected:
    // The directory is named after the running test, so the logs of two tests do not mix. The
    // recorders must exist before the settings naming them are saved and used.
    void SetUp() override {
        dir_ = MachineRoot() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(rtl::ForceDirectories(dir_));
        log_ = dir_ + "/calls.txt";
        TOutsidePrograms programs;
        programs.Opener = Recorder("opener", 0);
        programs.Mailer = Recorder("mailer", 0);
        ASSERT_TRUE(SaveOutsidePrograms(programs));
    }
    // Handlers set by the tests capture local vectors by reference. Those are gone once the test
    // body ends, so the handler must not outlive it, even after a failed ASSERT.
    void TearDown() override { ResetOpenFailureReport(); }

    // Writes a script that logs its name, then its arguments in brackets, then a newline, and ends
    // with the given code. Called with "a b" and "c", a recorder named opener adds "opener [a b]
    // [c]", which shows where one argument ends. The name stands inside a quoted printf format, so
    // it must hold no quote, percent sign or backslash.
    std::string Recorder(const std::string& name, int exitCode) {
        const std::string path = dir_ + "/" + name;
        EXPECT_TRUE(rtl::SafeWriteFile(path, "#!/bin/sh\nprintf '" + name + "' >> '" + log_ +
                                                 "'\nprintf ' [%s]' \"$@\" >> '" + log_ + "'\necho >> '" + log_ +
                                                 "'\nexit " + std::to_string(exitCode) + "\n"));
        ::chmod(path.c_str(), 0755);
        return path;
    }
    // Waits until the log holds the given number of lines (the shell does not wait).
    std::string Calls(std::size_t lines) const {
        std::string s;
        // Up to 500 rounds of 10 ms give a started script about five seconds. When time runs out,
        // the text read so far is returned, and the caller's comparison shows what is missing.
        for (int i = 0; i < 500; ++i) {
            s.clear();
            rtl::ReadFileBytes(log_, s);
            // The newline is the last thing a recorder writes, so counting newlines counts
            // finished calls and not half-written ones.
            if (static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')) >= lines) break;
            std::this_thread::sleep_for(10ms);
        }
        return s;
    }

    std::string dir_, log_;
};

TEST_F(WinShell, DocumentsFoldersAndAddressesGoToTheOpener) {
    ASSERT_TRUE(rtl::ForceDirectories(dir_ + "/Fachkatalog"));
    ASSERT_TRUE(rtl::SafeWriteFile(dir_ + "/Fachkatalog/Handbuch.PDF", "%PDF"));
    EXPECT_EQ(ShellExecute("open", "http://www.mivo.example/index_deu.html?a=1&b=2"), SE_OK);
    EXPECT_EQ(Calls(1), "opener [http://www.mivo.example/index_deu.html?a=1&b=2]\n");
    // The empty verb means open. Backslashes and wrong case are resolved to the name on disk:
    // fachkatalog\HANDBUCH.pdf arrives as Fachkatalog/Handbuch.PDF.
    EXPECT_EQ(ShellExecute("", dir_ + "\\fachkatalog\\HANDBUCH.pdf"), SE_OK);
    Calls(2); // one call after the other, so the log keeps their order
    EXPECT_EQ(ShellExecute("Open", dir_ + "/Fachkatalog"), SE_OK);
    EXPECT_EQ(Calls(3), "opener [http://www.mivo.example/index_deu.html?a=1&b=2]\n"
                        "opener [" + dir_ + "/Fachkatalog/Handbuch.PDF]\n"
                        "opener [" + dir_ + "/Fachkatalog]\n");
}

// Only web and mail addresses reach the opener as addresses: any other scheme would open a
// local file or start another program, so it is taken for a file name, which is not found.
TEST_F(WinShell, OnlyWebAndMailAddressesGoToTheOpener) {
    // Accepted are either case of the scheme, a port, a numeric host, and a query directly after
    // the host.
    for (const char* gut : {"http://mivo.example", "HTTPS://www.mivo.example:8443/a/b?c=1&d=%20#e",
                            "https://mivo.example?x", "http://192.168.0.1/"}) {
        EXPECT_TRUE(IsWebAddress(gut)) << gut;
    }
    for (const char* schlecht :
         {"file:/etc/passwd#www.http://", "smb:host/www.http://", "/tmp/www.http://x", "http:///etc/passwd",
          "http://user@host/", "http://host:80x/", "http://host/a b", "http://host/\ta", "http://-host/",
          "ftp://mivo.example", "javascript:alert(1)//http://x", "httpx://mivo.example", "http:/mivo.example"}) {
        EXPECT_FALSE(IsWebAddress(schlecht)) << schlecht;
    }
    EXPECT_TRUE(IsMailAddress("MAILTO:a@b.example?subject=x%20y"));
    EXPECT_FALSE(IsMailAddress("mailto:a@b.example?subject=x y"));

    for (const char* fremd : {"file:/etc/passwd#www.http://", "smb:host/www.http://", "file:///etc/passwd"}) {
        EXPECT_NE(ShellExecute("open", fremd), SE_OK) << fremd;
        // This vector lives for one round of the loop, so the handler that refers to it is reset
        // before the round ends.
        std::vector<std::string> reports;
        OpenFailureReport() = [&](const std::string& text) { reports.push_back(text); };
        EXPECT_FALSE(OpenDocument(fremd)) << fremd;
        ResetOpenFailureReport();
    }
    EXPECT_EQ(ShellExecute("open", "mailto:a@b.example"), SE_OK);
    // The log holds this one line, so none of the refused names above had reached the opener.
    EXPECT_EQ(Calls(1), "opener [mailto:a@b.example]\n");
}

TEST_F(WinShell, ProgramsStartWithTheirParametersAndFailuresAreNumbered) {
    ASSERT_TRUE(rtl::ForceDirectories(dir_ + "/Quillon"));
    const std::string updater = Recorder("Quillon/fetchora", 0);
    // A Windows program name finds the program of this machine: Quillon\Fetchora.exe starts
    // Quillon/fetchora, with case and ".exe" ignored. The working directory is found regardless of
    // case too, and the parameter with a blank stays one argument.
    EXPECT_EQ(ShellExecute("open", dir_ + "\\Quillon\\Fetchora.exe", {"/POK1", "/L1", "/F/opt/mivo dir/ofenix"},
                           dir_ + "\\quillon"),
              SE_OK);
    EXPECT_EQ(Calls(1), "Quillon/fetchora [/POK1] [/L1] [/F/opt/mivo dir/ofenix]\n");

    // A document that merely carries the execute bit is opened, not run.
    ASSERT_TRUE(rtl::SafeWriteFile(dir_ + "/copied.doc", "DOC"));
    ::chmod((dir_ + "/copied.doc").c_str(), 0755);
    EXPECT_EQ(ShellExecute("open", dir_ + "/copied.doc", {"ignored"}), SE_OK);
    EXPECT_EQ(Calls(2), "Quillon/fetchora [/POK1] [/L1] [/F/opt/mivo dir/ofenix]\nopener [" + dir_ + "/copied.doc]\n");

    EXPECT_EQ(ShellExecute("open", dir_ + "/missing.pdf"), SE_ERR_FNF);
    // The document itself exists, so the error must come from the missing working directory.
    EXPECT_EQ(ShellExecute("open", dir_ + "/copied.doc", {}, dir_ + "/no folder"), SE_ERR_PNF);
    EXPECT_EQ(ShellExecute("edit", dir_ + "/copied.doc"), SE_ERR_NOASSOC);
    EXPECT_EQ(ShellExecute("print", "http://www.mivo.example"), SE_ERR_NOASSOC);
    // The updater exists and can be started, so it is the verb that is refused here, not the file.
    EXPECT_EQ(ShellExecute("print", updater), SE_ERR_NOASSOC);

    TOutsidePrograms broken;
    // With the document present and the opener missing, the result is SE_ERR_NOASSOC and not
    // SE_ERR_FNF, which stands for the document itself.
    broken.Opener = dir_ + "/no-opener";
    ASSERT_TRUE(SaveOutsidePrograms(broken));
    EXPECT_EQ(ShellExecute("open", dir_ + "/copied.doc"), SE_ERR_NOASSOC);
}

// A document handed to an outside program that cannot be started is told to the user; a
// start that works says nothing.
TEST_F(WinShell, ADocumentThatCannotBeShownIsReported) {
    std::vector<std::string> reports;
    OpenFailureReport() = [&](const std::string& text) { reports.push_back(text); };
    const std::string doc = dir_ + "/Angebot.rtf";
    ASSERT_TRUE(rtl::SafeWriteFile(doc, "{\\rtf1}"));

    EXPECT_TRUE(OpenDocument(doc));
    EXPECT_EQ(Calls(1), "opener [" + doc + "]\n");
    EXPECT_TRUE(OpenWith(Recorder("editor", 0), {"www.mivo.example"}));
    EXPECT_EQ(Calls(2), "opener [" + doc + "]\neditor [www.mivo.example]\n");
    EXPECT_TRUE(reports.empty());

    // The opener of this machine is missing, as xdg-open is where xdg-utils is not installed.
    TOutsidePrograms missing;
    missing.Opener = dir_ + "/xdg-open";
    ASSERT_TRUE(SaveOutsidePrograms(missing));
    EXPECT_FALSE(OpenDocument(doc));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], OpenFailureText(doc, missing.Opener));
    // \x84 and \x93 are the German opening and closing quotes in cp1252.
    EXPECT_NE(reports[0].find("Die Datei \x84" + doc + "\x93"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("xdg-open"), std::string::npos) << reports[0];

    // One way to fail: its label, the call, and a text the report must contain. The missing opener
    // is still stored, which is why the web address fails. With an empty program name there is no
    // program to name, so the report is checked for the document.
    struct Fall {
        const char* was;
        std::function<bool()> oeffnen;
        const char* nennt;
    } faelle[] = {
        {"a named program that is missing", [&] { return OpenDocument(doc, "no-such-paint-program"); },
         "no-such-paint-program"},
        {"no program at all", [&] { return OpenWith("", {doc}); }, "Angebot.rtf"},
        {"an address", [&] { return OpenDocument("https://www.mivo.example/"); }, "Die Adresse"},
        {"a missing document", [&] { return OpenDocument(dir_ + "/fehlt.pdf"); }, "fehlt.pdf\x93 wurde nicht"},
    };
    for (const Fall& f : faelle) {
        reports.clear();
        EXPECT_FALSE(f.oeffnen()) << f.was;
        ASSERT_EQ(reports.size(), 1u) << f.was;
        EXPECT_NE(reports[0].find(f.nennt), std::string::npos) << f.was << ": " << reports[0];
    }
    // An opener that exists but has no program for the file ends with an error: told as a
    // missing one. One that shows the document itself and stays is a success.
    for (const int code : {3, 4}) {
        TOutsidePrograms ohneProgramm;
        // The code is part of the recorder's name, so the report expected in this round names
        // opener3 or opener4 and cannot match that of the other round.
        ohneProgramm.Opener = Recorder("opener" + std::to_string(code), code);
        ASSERT_TRUE(SaveOutsidePrograms(ohneProgramm));
        reports.clear();
        EXPECT_FALSE(OpenDocument(doc)) << code;
        EXPECT_EQ(reports, std::vector<std::string>{OpenFailureText(doc, ohneProgramm.Opener)}) << code;
    }
    const std::string bleibt = dir_ + "/viewer";
    // This viewer ends with an error, but only after three seconds. Success is therefore expected
    // from a program still running when the wait for an early failure is over; waiting for its end
    // would turn this into a failure.
    ASSERT_TRUE(rtl::SafeWriteFile(bleibt, "#!/bin/sh\nsleep 3\nexit 1\n"));
    ::chmod(bleibt.c_str(), 0755);
    reports.clear();
    EXPECT_TRUE(OpenDocument(doc, bleibt));
    EXPECT_TRUE(reports.empty());
    // The last part needs a start that fails, so the missing opener is stored again.
    ASSERT_TRUE(SaveOutsidePrograms(missing));

    // The reset puts the plain report back.
    ResetOpenFailureReport();
    reports.clear();
    // The call still fails, but its report no longer reaches this test's vector.
    EXPECT_FALSE(OpenDocument(doc));
    EXPECT_TRUE(reports.empty());
}

// The English program tells the same failures in English: the file or address and the
// program in quotes, and no German word.
TEST_F(WinShell, TheEnglishProgramReportsInEnglish) {
    std::vector<std::string> reports;
    OpenFailureReport() = [&](const std::string& text) { reports.push_back(text); };
    const std::string doc = dir_ + "/Angebot.rtf";
    ASSERT_TRUE(rtl::SafeWriteFile(doc, "{\\rtf1}"));
    TOutsidePrograms missing;
    missing.Opener = dir_ + "/xdg-open";
    ASSERT_TRUE(SaveOutsidePrograms(missing));

    rtl::SetMessageLanguage(rtl::MessageLanguage::English);
    EXPECT_FALSE(OpenDocument(doc));
    EXPECT_FALSE(OpenDocument("http://www.mivo.example/index_eng.html"));
    EXPECT_FALSE(OpenDocument(dir_ + "/fehlt.pdf"));
    // German is restored before the first ASSERT, because a failed ASSERT leaves the test at once
    // and later tests would then run in English.
    rtl::SetMessageLanguage(rtl::MessageLanguage::German);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], "The file \x93" + doc + "\x94 could not be opened: the program \x93" + missing.Opener +
                              "\x94 is missing or cannot be started.");
    // rfind with position 0 can match only at the start, so this tests the beginning of the report
    // and leaves its ending open.
    EXPECT_EQ(reports[1].rfind("The address \x93http://www.mivo.example/index_eng.html\x94 could not be opened", 0),
              0u)
        << reports[1];
    EXPECT_EQ(reports[2], "The file \x93" + dir_ + "/fehlt.pdf\x94 was not found.");
    // The reports contain paths, and so the name of this test, which therefore must not contain
    // any of these words. \x84 is the German opening quote; English text opens with \x93.
    for (const std::string& r : reports)
        for (const char* deutsch : {"Datei", "Adresse", "konnte", "nicht", "Programm", "\x84"})
            EXPECT_EQ(r.find(deutsch), std::string::npos) << deutsch << " in " << r;

    // Back in German, German again.
    reports.clear();
    EXPECT_FALSE(OpenDocument(doc));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("Die Datei \x84", 0), 0u) << reports[0];
}

// Whatever a user typed as a name reaches the program as one argument, unchanged: no shell
// sees it, and a name with a leading "-" cannot pass for an option of the program.
TEST_F(WinShell, NamesReachTheProgramAsOneArgument) {
    const std::string editor = Recorder("editor", 0);
    const std::vector<std::string> names = {
        "M\xFCller-Stra\xDF" "e 5 \x96 Anbau 'S\xFC" "d' #2.txt", // cp1252: ü, ß, en dash
        "a;b,c\"d%e$(touch x)`id`.txt", "Leerzeichen am Ende ", "--help", "-n Angebot.txt", ".versteckt"};
    std::string expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(rtl::SafeWriteFile(dir_ + "/" + names[i], "x")) << names[i];
        // A name starting with "-" is handed on with "./" before it: "--help" arrives as
        // "./--help", the same file in the working directory but no option.
        const std::string handedOn = names[i].starts_with('-') ? "./" + names[i] : names[i];
        EXPECT_TRUE(OpenWith(editor, {names[i]}, SW_SHOWNORMAL, dir_)) << names[i];
        // The names are cp1252 here, but the program receives them as UTF-8. The expected text
        // grows with each round because the log is never emptied.
        expected += "editor [" + rtl::ToUtf8(handedOn) + "]\n";
        EXPECT_EQ(Calls(i + 1), expected);
    }
    // Had a shell evaluated the $(touch x) in the second name, a file x would now lie in the
    // working directory.
    EXPECT_FALSE(rtl::FileExists(dir_ + "/x"));
    // A program's parameters are its own: they pass as they are, each one argument.
    EXPECT_EQ(ShellExecute("open", editor, {"/F" + dir_ + "/" + names[0], "-x y"}), SE_OK);
    EXPECT_EQ(Calls(names.size() + 1),
              expected + "editor [/F" + rtl::ToUtf8(dir_ + "/" + names[0]) + "] [-x y]\n");
}

TEST_F(WinShell, MailHandOffWithAttachment) {
    ASSERT_TRUE(rtl::SafeWriteFile(dir_ + "/ofe_ERR.txt", "log"));
    // The attachment is given with a backslash and in other case, and must reach the mailer under
    // its name on disk.
    TMailMessage mail{"Mivo", "support@mivo.example", "Fehler & Frage", "Zeile 1\r\nZeile 2", dir_ + "\\OFE_err.TXT"};
    EXPECT_TRUE(SendMail(mail));
    EXPECT_EQ(Calls(1), "mailer [--attach] [" + dir_ + "/ofe_ERR.txt] "
                        "[mailto:support@mivo.example?subject=Fehler%20%26%20Frage&body=Zeile%201%0D%0AZeile%202]\n");

    mail.Attachment = dir_ + "/missing.ofp";
    // A missing attachment makes the call fail without starting the mailer: the log checked below
    // has no line for it.
    EXPECT_FALSE(SendMail(mail));
    mail.Attachment.clear();
    // The stored programs are loaded and just the mailer is replaced, so the recording opener
    // stays in place for the mail client call at the end.
    TOutsidePrograms failing = LoadOutsidePrograms();
    failing.Mailer = Recorder("failing-mailer", 3);
    ASSERT_TRUE(SaveOutsidePrograms(failing));
    // The mailer's exit code 3 has to come back as false, so sending depends on how the mailer
    // ended, not merely on its start.
    EXPECT_FALSE(SendMail(mail)) << "the mailer reported failure";
    EXPECT_EQ(Calls(2), "mailer [--attach] [" + dir_ + "/ofe_ERR.txt] "
                        "[mailto:support@mivo.example?subject=Fehler%20%26%20Frage&body=Zeile%201%0D%0AZeile%202]\n"
                        "failing-mailer [mailto:support@mivo.example?subject=Fehler%20%26%20Frage&body=Zeile%201%0D%0AZeile%202]\n");

    // This way goes through the opener, not the mailer, so it works although the stored mailer
    // fails. The empty body is left out of the address.
    EXPECT_TRUE(OpenMailClient("a@b.example", "s", ""));
    EXPECT_NE(Calls(3).find("opener [mailto:a@b.example?subject=s]\n"), std::string::npos);
}

TEST(WinOutsidePrograms, DefaultsAndStoredValues) {
    // Without the file, loading must yield the defaults, whatever an earlier test has stored.
    rtl::DeleteFile(OutsideProgramsFileName());
    const TOutsidePrograms defaults = LoadOutsidePrograms();
    for (const std::string* p : {&defaults.Opener, &defaults.TextEditor, &defaults.Paint, &defaults.Spreadsheet,
                                 &defaults.PdfReader, &defaults.Browser})
        EXPECT_EQ(*p, "xdg-open");
    EXPECT_EQ(defaults.Mailer, "xdg-email");

    TOutsidePrograms p;
    p.TextEditor = "/usr/bin/my editor";
    p.Spreadsheet = "";
    ASSERT_TRUE(SaveOutsidePrograms(p));
    const TOutsidePrograms back = LoadOutsidePrograms();
    EXPECT_EQ(back.TextEditor, "/usr/bin/my editor");
    EXPECT_EQ(back.Spreadsheet, "xdg-open") << "empty falls back to the default";

    p.Paint = "paint\nrm -rf /";
    // A value with a line break is refused as a whole. The file saved before stays in force, so
    // Paint loads as the default and not as the first line, "paint".
    EXPECT_FALSE(SaveOutsidePrograms(p));
    EXPECT_EQ(LoadOutsidePrograms().Paint, "xdg-open");
}

TEST(WinLocale, MachineValuesReplaceGermanDefaults) {
    TRegistry reg(HKEY_CURRENT_USER);
    reg.DeleteKey("\\Control Panel\\International");
    // A value that is neither the German nor the later one shows that loading really writes the
    // default, even with no key in the registry.
    rtl::FormatSettings().DecimalSeparator = '#';
    LoadLocaleSettings();
    EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, ',');
    EXPECT_EQ(rtl::FormatSettings().ThousandSeparator, '.');
    EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, "dd.mm.yyyy");

    ASSERT_TRUE(reg.OpenKey("\\Control Panel\\International", true));
    reg.WriteString("sDecimal", ".");
    reg.WriteString("sThousand", "'");
    reg.WriteString("sShortDate", "MM/dd/yyyy");
    reg.WriteString("sDate", "/");
    reg.WriteString("sTime", "");        // empty: default kept
    reg.WriteInteger("sLongDate", 5);    // wrong type: default kept
    reg.WriteString("LocaleName", "fr-FR");
    LoadLocaleSettings();
    const rtl::TFormatSettings& fs = rtl::FormatSettings();
    EXPECT_EQ(fs.DecimalSeparator, '.');
    EXPECT_EQ(fs.ThousandSeparator, '\'');
    EXPECT_EQ(fs.ShortDateFormat, "MM/dd/yyyy");
    EXPECT_EQ(fs.DateSeparator, '/');
    EXPECT_EQ(fs.TimeSeparator, ':');
    // A newly made TFormatSettings holds the defaults, so the comparison needs no copy of the
    // format text.
    EXPECT_EQ(fs.LongDateFormat, rtl::TFormatSettings{}.LongDateFormat);
    EXPECT_EQ(fs.LocaleName, "fr-FR");
    // The format settings are global, so the French and other values set here are taken back for
    // the tests that follow.
    rtl::ResetFormatSettings();
    EXPECT_EQ(rtl::FormatSettings().LocaleName, "de-DE");
}

} // namespace
