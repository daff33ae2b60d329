// The companion and outside programs started from the main window, with stand-in scripts
// that note their arguments: the text editor with the remarks and read-me files, the
// handbook in the PDF reader (waited for), Werkhelfer with the roof-outlet program, zazez,
// and the database driver setting.
#include "tarifo_fixture.h"

#include "pricetool/main/file_copy.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/settings_file.h"

#include "platform/rtl/codepage.h"
#include "platform/win/outside_programs.h"
#include "platform/win/registry.h"

#include <sys/stat.h>

#include <deque>
#include <regex>

using namespace tarifo;
using namespace tarifo_test;

namespace {

class Programme : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        wurzel = Wurzel() + "/";
        Einstellungen("");
        win::TOutsidePrograms p;
        p.TextEditor = Stellvertreter("editor");
        p.PdfReader = Stellvertreter("pdf leser");
        p.Browser = Stellvertreter("browser");
        ASSERT_TRUE(win::SaveOutsidePrograms(p));
        antworten.Einsetzen();
        f = TarifoStarten();
        f->Show();
    }
    void TearDown() override {
        win::SetRegistryRootWritable(win::HKEY_LOCAL_MACHINE, true);
        Aufraeumen();
    }

    void Einstellungen(const std::string& mehr) {
        ASSERT_TRUE(
            rtl::WriteFileBytes(ordner + kEinstellungsDatei, "[GENERAL]\r\nwindows_ver=10\r\n" + mehr));
    }
    // A program that notes its arguments, one line per start, in "<name>.log".
    std::string Stellvertreter(const std::string& name, const std::string& ort = {}) {
        const std::string pfad = (ort.empty() ? wurzel : ort) + name;
        EXPECT_TRUE(
            rtl::WriteFileBytes(pfad, "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done >> '" +
                                          wurzel + name + ".log'\necho >> '" + wurzel + name + ".log'\n"));
        EXPECT_EQ(::chmod(rtl::OsName(pfad).c_str(), 0755), 0);
        return pfad;
    }
    // What a program started without waiting noted, once it has.
    std::string Protokoll(const std::string& name) {
        const std::string datei = wurzel + name + ".log";
        for (int i = 0; i < 500 && Lesen(datei).find('\n') == std::string::npos; ++i)
            vcl::testing::Pump(10);
        return Lesen(datei);
    }

    std::string ordner, wurzel;
    Antworten antworten;
    TForm1* f = nullptr;
};

TEST_F(Programme, TheRemarksFileIsMadeOnceAndOpenedInTheTextEditor) {
    const std::string projekte = wurzel + "Projekte mit Blank/";
    fs::create_directories(projekte);
    f->BemerkungClick(); // no project: nothing
    EXPECT_FALSE(rtl::FileExists(projekte + "BM-Meier.txt"));

    f->ProjektDatei = projekte + "Meier.klx";
    f->ProjektOffen = true;
    f->BemerkungClick();
    EXPECT_EQ(Lesen(projekte + "BM-Meier.txt"), "Bemerkung\r\n");
    EXPECT_EQ(Protokoll("editor"), projekte + "BM-Meier.txt|\n");
    ASSERT_TRUE(rtl::WriteFileBytes(projekte + "BM-Meier.txt", "Kunde ruft an"));
    fs::remove(wurzel + "editor.log");
    f->BemerkungClick();
    EXPECT_EQ(Lesen(projekte + "BM-Meier.txt"), "Kunde ruft an");
    EXPECT_EQ(Protokoll("editor"), projekte + "BM-Meier.txt|\n");

    fs::remove(wurzel + "editor.log");
    f->HinweiseClick();
    EXPECT_EQ(Protokoll("editor"), ordner + "Liesmich.txt|\n");
    EXPECT_TRUE(antworten.texte.empty());
}

TEST_F(Programme, TheOBButtonSendsTheWaitingOrdersThroughTheOrderPageAndFilesThemOnceSent) {
    const std::string upload = ordner + "Bestellung/Upload/", backup = ordner + "Bestellung/Backup/";
    fs::create_directories(upload);
    fs::create_directories(backup);
    std::vector<std::string> texte;
    std::deque<std::string> knoepfe;
    vcl::testing::SetModalResponder([&](vcl::TForm& form) { MeldungBeantworten(form, texte, knoepfe); });

    // Nothing waits: not even the question.
    f->OB->Click();
    EXPECT_TRUE(texte.empty());
    EXPECT_FALSE(fs::exists(upload + "s.html"));

    // The head lines join without separator; only the first placeholder of a line is
    // filled; markup in an order line stays text of the page.
    const auto bestellen = [&] {
        ASSERT_TRUE(rtl::WriteFileBytes(upload + "Bestelldaten.csv", "A;B\r\nC;D\r\n"));
        ASSERT_TRUE(rtl::WriteFileBytes(upload + "Artikeldaten.csv", "K1;1;2;NAV<1>#\r\n"));
    };
    bestellen();
    ASSERT_TRUE(rtl::WriteFileBytes(upload + "s_org.html",
                                    "<p>$headers$ $headers$</p>\r\n<input value=\"$positions$\">\r\n"));
    knoepfe = {"Yes", "OK", "No"};
    f->OB->Click();
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0], Ansi("Es liegen Online-Bestellungen vor. Wollen Sie übertragen?"));
    EXPECT_EQ(texte[1], "Stellen Sie eine Internetverbindung her");
    EXPECT_EQ(Lesen(upload + "s.html"),
              "<p>A;BC;D $headers$</p>\r\n<input value=\"K1;1;2;NAV&lt;1&gt;#\">\r\n");
    EXPECT_FALSE(fs::exists(upload + "s_new.html"));
    EXPECT_EQ(Protokoll("browser"), upload + "s.html|\n");
    // Not sent, says the user: the order keeps waiting.
    EXPECT_TRUE(fs::exists(upload + "Bestelldaten.csv"));
    EXPECT_TRUE(fs::is_empty(backup));

    // Sent: both files move to the backup under one stamp without leading zeros; a second
    // order sent at once keeps the first one's copies.
    for (int mal = 1; mal <= 2; ++mal) {
        if (mal == 2) bestellen();
        knoepfe = {"Yes", "OK", "Yes"};
        f->OB->Click();
        EXPECT_FALSE(fs::exists(upload + "Bestelldaten.csv"));
        EXPECT_FALSE(fs::exists(upload + "Artikeldaten.csv"));
    }
    std::vector<std::string> kopf, artikel;
    for (const auto& e : fs::directory_iterator(backup))
        (e.path().filename().string().rfind("Bestell", 0) == 0 ? kopf : artikel)
            .push_back(e.path().filename().string());
    ASSERT_EQ(kopf.size(), 2u);
    ASSERT_EQ(artikel.size(), 2u);
    const std::regex stempel("(Bestell|Artikel)daten_[1-9][0-9]{3}(-[1-9][0-9]?){2}(_([1-9][0-9]?|0)){3}(_2)?\\.csv");
    for (const auto& liste : {kopf, artikel})
        for (const std::string& name : liste) {
            EXPECT_TRUE(std::regex_match(name, stempel)) << name;
            EXPECT_EQ(Lesen(backup + name), name[0] == 'B' ? "A;B\r\nC;D\r\n" : "K1;1;2;NAV<1>#\r\n");
        }
}

TEST_F(Programme, TheHandbookOpensInTheReaderWhichIsWaitedFor) {
    const std::string handbuecher = wurzel + "Varo Kalkulation";
    fs::create_directories(handbuecher);
    ASSERT_TRUE(rtl::WriteFileBytes(handbuecher + "/Handbuch.pdf", "%PDF"));
    // The folder without its closing separator, the file in another letter case.
    Einstellungen("[PATH]\r\nkalkpath=" + handbuecher + "\r\n");
    f->Handbuch1Click();
    EXPECT_EQ(Lesen(wurzel + "pdf leser.log"), handbuecher + "/Handbuch.pdf|\n");

    // A reader path of another system leaves it to the machine's reader; one that names a
    // program here is taken, however it is named.
    Einstellungen("[PATH]\r\nkalkpath=" + handbuecher +
                  "/\r\nreaderpath=C:\\Programme\\Acrobat\\AcroRd32.exe\r\n");
    f->Handbuch1Click();
    EXPECT_EQ(Lesen(wurzel + "pdf leser.log"),
              handbuecher + "/Handbuch.pdf|\n" + handbuecher + "/Handbuch.pdf|\n");
    const std::string eigener = Stellvertreter("Acro Reader");
    Einstellungen("[PATH]\r\nkalkpath=" + handbuecher + "/\r\nreaderpath=" + eigener + "\r\n");
    f->Handbuch1Click();
    EXPECT_EQ(Lesen(wurzel + "Acro Reader.log"), handbuecher + "/Handbuch.pdf|\n");
    EXPECT_TRUE(antworten.texte.empty());
}

TEST_F(Programme, WerkhelferAndTheRoofOutletProgramStartTogether) {
    f->werkhelferClick();
    EXPECT_EQ(antworten.texte, std::vector<std::string>{"Varo Werkhelfer not installed"});
    // Without Werkhelfer the roof-outlet program is not started either.
    Stellvertreter("ueberdach", ordner);
    f->werkhelferClick();
    EXPECT_FALSE(rtl::FileExists(wurzel + "ueberdach.log"));

    Stellvertreter("werkhelfer", ordner);
    f->werkhelferClick();
    EXPECT_EQ(Protokoll("werkhelfer"), "\n");
    EXPECT_EQ(Protokoll("ueberdach"), "\n");
    // The roof-outlet program is not needed.
    fs::remove(ordner + "ueberdach");
    f->werkhelferClick();
    EXPECT_EQ(antworten.texte.size(), 2u);
}

TEST_F(Programme, ZazezStartsOnItsOwnOrIsReportedMissing) {
    f->VORODatenbankclick();
    EXPECT_EQ(antworten.texte, std::vector<std::string>{"Datei Zazez.exe nicht vorhanden..."});
    Stellvertreter("zazez", ordner);
    f->VORODatenbankclick();
    EXPECT_EQ(Protokoll("zazez"), "\n");
    EXPECT_EQ(antworten.texte.size(), 1u);
}

TEST_F(Programme, TheDatabaseDriverIsSetAndTheProgramEnds) {
    const char* schluessel = "\\SOFTWARE\\Borland\\Database Engine\\settings\\drivers\\dbase\\init";
    // Without the rights to write it, the command ends with the registry's error.
    win::SetRegistryRootWritable(win::HKEY_LOCAL_MACHINE, false);
    EXPECT_THROW(f->steuerClick(), win::ERegistryException);
    EXPECT_TRUE(antworten.texte.empty());
    EXPECT_TRUE(f->Visible());

    win::SetRegistryRootWritable(win::HKEY_LOCAL_MACHINE, true);
    f->steuerClick();
    win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKeyReadOnly(schluessel));
    EXPECT_EQ(reg.ReadString("LANGDRIVER"), "DBWINWE0");
    EXPECT_EQ(antworten.texte,
              std::vector<std::string>{rtl::FromUtf8("Sie müssen jetzt das Programm nocheinmal starten !!")});
    EXPECT_FALSE(f->Visible());
    EXPECT_TRUE(vcl::Application->Terminated());
}

} // namespace
