// The hand-off run through the main window with stand-ins for Ofenix and zazez (small
// scripts given as the programs): the request Ofenix finds, its answer taken into a
// chimney, an earlier answer never taken for this run's, a wait the user gives up, the
// width query, the sweep address, and the stored calculation shown and offered.
#include "tarifo_fixture.h"

#include "pricetool/main/file_copy.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/ofenix_handoff.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/program_wait.h"
#include "pricetool/main/settings_file.h"
#include "pricetool/main/start_info.h"

#include "tools/zazez/core/address_file.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/extctrls.h"
#include "platform/win/inifile.h"
#include "platform/win/process.h"
#include "platform/win/registry.h"

#include <csignal>
#include <deque>
#include <sys/stat.h>
#include <unistd.h>

using namespace tarifo;
using namespace tarifo_test;

namespace {

// A stand-in program: a shell script with the given body.
void Programm(const std::string& pfad, const std::string& rumpf) {
    ASSERT_TRUE(rtl::WriteFileBytes(pfad, "#!/bin/sh\n" + rumpf + "\n"));
    ASSERT_EQ(::chmod(rtl::OsName(pfad).c_str(), 0755), 0);
}

class Uebergabe : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        wurzel = Wurzel() + "/";
        projekte = wurzel + "projekte/";
        mivo = wurzel + "mivo projekte/";
        ofenixOrdner = wurzel + "ofenix";
        schnittstelle = wurzel + "varomivo.ini";
        for (const std::string& o : {projekte, mivo, ofenixOrdner})
            fs::create_directories(o);
        Einstellungen("");
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\VaroKalk", true));
        reg.WriteString("VaroMivo", schnittstelle);
        ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Mivo\\ofenix", true));
        reg.WriteString("ProgDir", ofenixOrdner);
        vcl::testing::SetModalResponder([this](vcl::TForm& form) { Antworten(form); });
        f = TarifoStarten();
        f->Show();
        // An open project whose first section is in use.
        f->ProjektDatei = projekte + "Meier.klx";
        f->ProjektOffen = true;
        for (TAbschnittSatz& satz : f->Abschnitte)
            satz.Name = "-----";
        f->ListBox1->Items().SetStrings(0, "Schornstein 1");
        TAbschnittSatz& s = f->Abschnitte[1];
        s.Name = "Schornstein 1";
        s.Zeilen[2] = "Frau Meier";
        s.Zeilen[3] = "05.03.2024";
        s.Zeilen[4] = "Familie Muster";
        s.Zeilen[6] = "Hauptstr. 1";
        s.Zeilen[7] = "12345 Musterstadt";
        s.Zeilen[10] = "Neubau";
        ProjektdateiSchreiben(f->ProjektDatei, f->Abschnitte);
        UebergabeDienste().SchornsteinErstellen = [this](const std::string& code, const std::string& laenge,
                                                         const std::string& dn) {
            gebaut.push_back(code + " " + laenge + " " + dn);
            return true;
        };
        UebergabeDienste().SchildZeigen = [this](const std::string& dn) {
            ++schilder;
            schildDn = dn;
        };
    }
    void TearDown() override { Aufraeumen(); }

    void Einstellungen(const std::string& mehr) {
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                        "[PATH]\r\nprojektpath=" + projekte + "\r\nprojektpathmivo=" + mivo +
                                            "\r\n[GENERAL]\r\nwindows_ver=10\r\n" + mehr));
    }

    // Ofenix: notes where it ran and the request it found, then does what rumpf says.
    void Ofenix(const std::string& rumpf) {
        Programm(ofenixOrdner + "/ofenix", "pwd > '" + wurzel + "ofenix.pwd'\ncp '" + schnittstelle + "' '" +
                                               wurzel + "anfrage.ini'\n" + rumpf);
    }
    // Ofenix's answer appended to the interface file.
    std::string Antwort(const std::string& abschnitte) {
        return "printf '" + abschnitte + "' >> '" + schnittstelle + "'";
    }

    // Message boxes are noted and answered from the queue (else OK or Yes); input queries
    // take the next queued text ("" cancels).
    void Antworten(vcl::TForm& form) {
        if (auto* edit = dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&form, "Edit"))) {
            texte.push_back(form.Caption() + ": " + edit->Text());
            const std::string eingabe = eingaben.empty() ? std::string() : eingaben.front();
            if (!eingaben.empty()) eingaben.pop_front();
            edit->SetText(eingabe);
            Klicken(form, eingabe.empty() ? "Cancel" : "OK");
            return;
        }
        if (auto* memo = dynamic_cast<vcl::TMemo*>(vcl::testing::FindControl(&form, "Memo1"))) {
            for (int i = 0; i < memo->Lines().Count(); ++i)
                seite.push_back(memo->Lines().Strings(i));
            form.Close();
            return;
        }
        MeldungBeantworten(form, texte, knoepfe);
    }
    bool Klicken(vcl::TForm& form, const std::string& name) {
        auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, name));
        if (b) b->Click();
        return b;
    }

    std::string Ini(const std::string& datei, const char* sektion, const char* schluessel) {
        return win::TIniFile(datei).ReadString(sektion, schluessel, "<fehlt>");
    }

    std::string ordner, wurzel, projekte, mivo, ofenixOrdner, schnittstelle;
    TForm1* f = nullptr;
    std::deque<std::string> knoepfe;
    std::deque<std::string> eingaben;
    std::vector<std::string> texte;
    std::vector<std::string> seite;
    std::vector<std::string> gebaut;
    int schilder = 0;
    std::string schildDn;
};

const char* const kPositiv =
    "[Ergebnis]\\r\\nErgebnis=POS\\r\\n[SCHORNSTEIN_1]\\r\\nSys=1510\\r\\nKlass=Ja\\r\\n"
    "WD=1,00\\r\\nB=12,5\\r\\nDh=0,20000\\r\\nFA=1\\r\\n";
const std::string kFrage = Ansi("VORO-Anschrift an MIVO - OFENIX übergeben?");
const std::string kKeinErgebnis = Ansi("MIVO - OFENIX hat kein Ergebnis zurückgegeben");

TEST_F(Uebergabe, OfenixFindsTheRequestAndItsAnswerBuildsTheChimney) {
    Ofenix(Antwort(kPositiv));
    knoepfe = {"No"};
    EXPECT_TRUE(f->OfenixUebergabe());
    EXPECT_EQ(texte, std::vector<std::string>{kFrage});
    // The request as Ofenix found it, Ofenix running in its own folder.
    const std::string anfrage = wurzel + "anfrage.ini";
    EXPECT_EQ(Ini(anfrage, "Interface", "Schnittstelle"), "VARO");
    EXPECT_EQ(Ini(anfrage, "Interface", "Aktiv"), "Ja");
    EXPECT_EQ(Ini(anfrage, "Interface", "Projektdatei"), mivo + "Meier.ofp");
    EXPECT_EQ(Ini(anfrage, "EMPF", "Name1"), "Familie Muster");
    EXPECT_EQ(Ini(anfrage, "EMPF", "Ort"), "Musterstadt");
    EXPECT_EQ(Ini(anfrage, "Standort", "Name1"), "Neubau");
    EXPECT_EQ(Ini(anfrage, "Ergebnis", "Ergebnis"), "<fehlt>");
    EXPECT_EQ(Lesen(wurzel + "ofenix.pwd"), ofenixOrdner + "\n");
    // Tarifo's folder stays its program folder.
    EXPECT_EQ(rtl::IncludeTrailingPathDelimiter(rtl::GetCurrentDir()), ordner);

    EXPECT_EQ(Ini(schnittstelle, "Interface", "Aktiv"), "Nein");
    EXPECT_EQ(Lesen(projekte + "Meier.erg"), Lesen(schnittstelle));
    EXPECT_EQ(gebaut, std::vector<std::string>{"13 12,50 200"});
    EXPECT_EQ(schilder, 1);
    EXPECT_EQ(schildDn, "200") << "the plate is given the width the section is built with";
    EXPECT_TRUE(f->BerechnungPositiv);
    EXPECT_EQ(f->ListBox1->Items().Strings(0), "Schornstein");
    EXPECT_EQ(f->Abschnitte[1].Name, "Schornstein");

    // The configurator cancelled: the hand-off reports it.
    UebergabeDienste().SchornsteinErstellen = [](const std::string&, const std::string&, const std::string&) {
        return false;
    };
    knoepfe = {"No"};
    EXPECT_FALSE(f->OfenixUebergabe());
}

// Ofenix reads a value of the request only up to "//" or three blanks and "|": a customer
// line holding either is named before Ofenix starts, not cut unseen.
TEST_F(Uebergabe, ALineOfenixCannotTakeWholeIsNamedBeforeTheStart) {
    f->Abschnitte[1].Zeilen[5] = "Web http://ofenbau-kurz.de";
    f->Abschnitte[1].Zeilen[12] = "Am Hang 3   | Einfahrt hinten";
    Ofenix(Antwort(kPositiv));
    knoepfe = {"No"};
    EXPECT_TRUE(f->OfenixUebergabe());
    const std::string warnung =
        Ansi("Diese Angaben kommen in MIVO - OFENIX nur bis vor // oder drei Leerzeichen und | an") +
        "\r\nWeb http://ofenbau-kurz.de\r\nAm Hang 3   | Einfahrt hinten";
    EXPECT_EQ(texte, (std::vector<std::string>{kFrage, warnung}));
    EXPECT_EQ(gebaut, std::vector<std::string>{"13 12,50 200"});
}

TEST_F(Uebergabe, AnAnswerOfAnEarlierRunIsNotTakenForThisOne) {
    ASSERT_TRUE(rtl::WriteFileBytes(schnittstelle,
                                    "[Interface]\r\nAktiv=Nein\r\n[Ergebnis]\r\nErgebnis=POS\r\n"
                                    "[SCHORNSTEIN_1]\r\nSys=1510\r\nDh=0,20000\r\n"));
    Ofenix("exit 0"); // ends without an answer
    knoepfe = {"No"};
    EXPECT_FALSE(f->OfenixUebergabe());
    EXPECT_EQ(texte, (std::vector<std::string>{kFrage, kKeinErgebnis}));
    EXPECT_TRUE(gebaut.empty());
    EXPECT_EQ(schilder, 0);
    EXPECT_FALSE(rtl::FileExists(projekte + "Meier.erg"));
    EXPECT_EQ(Ini(wurzel + "anfrage.ini", "Ergebnis", "Ergebnis"), "<fehlt>");
    EXPECT_EQ(Ini(schnittstelle, "Interface", "Aktiv"), "Nein");

    // An Ofenix that cannot be started is reported; the earlier answer is not taken
    // either.
    ASSERT_TRUE(rtl::WriteFileBytes(schnittstelle, "[Ergebnis]\r\nErgebnis=POS\r\n"));
    ASSERT_TRUE(rtl::WriteFileBytes(ofenixOrdner + "/ofenix", "#!/kein/solcher/interpreter\n"));
    ASSERT_EQ(::chmod(rtl::OsName(ofenixOrdner + "/ofenix").c_str(), 0755), 0);
    texte.clear();
    knoepfe = {"No"};
    EXPECT_FALSE(f->OfenixUebergabe());
    EXPECT_EQ(texte, (std::vector<std::string>{kFrage, "could not start copy..."}));
    EXPECT_FALSE(OfenixHatGeantwortet(schnittstelle));
    EXPECT_TRUE(gebaut.empty());
}

TEST_F(Uebergabe, CancelWritesNothingAndAMissingProgramOrFileIsReportedFirst) {
    Ofenix(Antwort(kPositiv));
    knoepfe = {"Cancel"};
    EXPECT_TRUE(f->OfenixUebergabe()); // as any other return
    EXPECT_FALSE(rtl::FileExists(schnittstelle));
    EXPECT_FALSE(rtl::FileExists(wurzel + "ofenix.pwd"));
    EXPECT_TRUE(gebaut.empty());

    texte.clear();
    fs::remove(ofenixOrdner + "/ofenix");
    EXPECT_FALSE(f->OfenixUebergabe());
    EXPECT_EQ(texte, std::vector<std::string>{f->msgDateiFehlt + "\r\n" + ofenixOrdner + "/ofenix.exe"});

    texte.clear();
    win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\VaroKalk", false));
    ASSERT_TRUE(reg.DeleteValue("VaroMivo"));
    EXPECT_FALSE(f->OfenixUebergabe());
    EXPECT_EQ(texte, std::vector<std::string>{"Keine Schnittstellendatei zu MIVO - OFENIX eingetragen"});
    EXPECT_FALSE(rtl::FileExists(schnittstelle));
}

// The process id the stand-in Ofenix writes when it starts; on a loaded machine it may start
// only after Tarifo has given up waiting, so wait for it a while.
int GestarteteOfenixNummer(const std::string& datei) {
    for (int i = 0; i < 200; ++i) {
        const int pid = std::atoi(Lesen(datei).c_str());
        if (pid > 0) return pid;
        ::usleep(50 * 1000);
    }
    return 0;
}

TEST_F(Uebergabe, TheUserGivesUpWaitingForAnOfenixThatDoesNotEnd) {
    Ofenix("echo $$ > '" + wurzel + "ofenix.pid'\nexec sleep 30");
    knoepfe = {"No"};
    bool gesperrt = false;
    vcl::TTimer uhr(nullptr);
    uhr.SetInterval(300);
    uhr.SetOnTimer([&](vcl::TObject*) {
        uhr.SetEnabled(false);
        TWarteFenster* warten = WarteFenster();
        ASSERT_NE(warten, nullptr);
        EXPECT_TRUE(warten->Visible());
        // The started program's window comes in front of it, not behind it.
        EXPECT_NE(warten->FormStyle(), vcl::fsStayOnTop);
        // Tarifo takes no input while it waits: no second hand-off can start.
        gesperrt = !f->Enabled();
        warten->AufgebenButton->Click();
    });
    EXPECT_FALSE(f->OfenixUebergabe());
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(WarteFenster(), nullptr);
    EXPECT_EQ(texte, (std::vector<std::string>{kFrage, kKeinErgebnis}));
    EXPECT_TRUE(gebaut.empty());
    const int pid = GestarteteOfenixNummer(wurzel + "ofenix.pid");
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(win::ProcessRunning(pid)); // Ofenix runs on
    ::kill(pid, SIGKILL);
    ::unlink((wurzel + "ofenix.pid").c_str());

    // Closing the wait window by its frame gives up too, and Tarifo takes input again.
    uhr.SetOnTimer([&](vcl::TObject*) {
        uhr.SetEnabled(false);
        if (TWarteFenster* warten = WarteFenster()) warten->Close();
    });
    uhr.SetEnabled(true);
    knoepfe = {"No"};
    EXPECT_FALSE(f->OfenixUebergabe());
    EXPECT_TRUE(f->Enabled());
    const int zweite = GestarteteOfenixNummer(wurzel + "ofenix.pid");
    ASSERT_GT(zweite, 0);
    EXPECT_NE(zweite, pid);
    ::kill(zweite, SIGKILL);
}

TEST_F(Uebergabe, AWidthThatIsNotOfferedIsAskedForAndCancelBuildsNothing) {
    Ofenix(Antwort(
        "[Ergebnis]\\r\\nErgebnis=POS\\r\\n[SCHORNSTEIN_1]\\r\\nSys=2010\\r\\nH=6\\r\\nDh=0,080000\\r\\n"));
    knoepfe = {"No"};
    eingaben = {"12", "100"};
    EXPECT_TRUE(f->OfenixUebergabe());
    EXPECT_EQ(texte, (std::vector<std::string>{
                         kFrage,
                         Ansi("Ihr DN ist 080 Dieses Material ist nicht verfügbar- Bitte neu berechnen- Oder "
                              "entsprechende Materialwahl"),
                         "Material DN: 080", "Bitte 3-stellige DN Zahl eingeben", "Material DN: 12"}));
    EXPECT_EQ(gebaut, std::vector<std::string>{"40 6,00 100"});

    // Cancel ends the take-over: no chimney from a width nobody chose.
    knoepfe = {"No"};
    eingaben = {""};
    texte.clear();
    EXPECT_FALSE(f->OfenixUebergabe());
    EXPECT_EQ(texte.back(), "Material DN: 080");
    EXPECT_EQ(gebaut.size(), 1u);
}

TEST_F(Uebergabe, OnlyAnAddressZazezHandsOverInThisRunIsPassed) {
    Ofenix(Antwort(kPositiv));
    const std::string uebergabe = ordner + "Dat4705.dat";
    const zazez::TZazezAdresse alt{"Alt", "Feger", "Altweg 1", "11111", "Altstadt", "", ""};
    zazez::UebergabeSchreiben(uebergabe, alt);
    const auto anfrage = [&](const char* schluessel) {
        return Ini(wurzel + "anfrage.ini", "EMPF", schluessel);
    };

    // zazez cannot be started: reported, and the address left from before is not used.
    knoepfe = {"Yes"};
    EXPECT_TRUE(f->OfenixUebergabe());
    EXPECT_EQ(texte.at(1), "could not start copy...");
    EXPECT_EQ(anfrage("Name1"), "Familie Muster");

    // zazez ends without handing an address over.
    Programm(ordner + "zazez", "exit 0");
    knoepfe = {"Yes"};
    EXPECT_TRUE(f->OfenixUebergabe());
    EXPECT_EQ(anfrage("Name1"), "Familie Muster");

    // zazez hands the chosen address over.
    const zazez::TZazezAdresse neu{"Hans", "Feger", "Kaminweg 2", "89075", "Ulm", "", ""};
    zazez::UebergabeSchreiben(wurzel + "neu.dat", neu);
    Programm(ordner + "zazez", "cp '" + wurzel + "neu.dat' Dat4705.dat");
    knoepfe = {"Yes"};
    EXPECT_TRUE(f->OfenixUebergabe());
    EXPECT_EQ(f->ZazezAdresse, neu);
    EXPECT_EQ(anfrage("Name1"), "VORO");
    EXPECT_EQ(anfrage("Name2"), "Hans Feger");
    EXPECT_EQ(anfrage("Str"), "Kaminweg 2");

    // The choice cancelled in zazez.
    zazez::UebergabeSchreiben(wurzel + "neu.dat", zazez::AlsGeloescht(neu));
    knoepfe = {"Yes"};
    EXPECT_TRUE(f->OfenixUebergabe());
    EXPECT_EQ(anfrage("Name1"), "Familie Muster");
    EXPECT_EQ(gebaut.size(), 4u);
}

TEST_F(Uebergabe, TheStoredCalculationIsShownPrintedAndOffered) {
    std::vector<std::string> bilder;
    UebergabeDienste().SystemBildFuellen = [&](const TSystemBildDaten& d, bool mitListe) {
        bilder.push_back(std::string(d.AmGebaeude ? "am" : "im") + (d.Kaskade ? " Kaskade " : " ") + d.FA +
                         (mitListe ? " Liste" : ""));
    };
    int gedruckt = 0;
    UebergabeDienste().QBDruckWord = [&] {
        EXPECT_TRUE(f->QBDruckAktiv);
        ++gedruckt;
    };
    // Without a stored calculation nothing happens.
    f->QBClick();
    f->ANG_QBClick();
    EXPECT_TRUE(texte.empty());
    EXPECT_FALSE(f->QBEinfuegen);
    EXPECT_TRUE(bilder.empty());

    ASSERT_TRUE(rtl::WriteFileBytes(projekte + "Meier.erg", "[SCHORNSTEIN_1]\r\nFA=2\r\nERGEBNIS=POS\r\n"
                                                            "Kaskade=Ja\r\nImGebaeude=Nein\r\n"));
    f->QBClick();
    EXPECT_EQ(gedruckt, 1);
    EXPECT_FALSE(f->QBDruckAktiv);
    EXPECT_TRUE(f->BerechnungPositiv);
    EXPECT_EQ(bilder, std::vector<std::string>{"am Kaskade 2 Liste"});

    // With the editor: the page, built from the user's and the customer's data and
    // Ofenix's text printout, in the result window.
    f->Anwenderdaten.Editor = true;
    f->Anwenderdaten.Name1 = "Ofenbau Muster";
    ASSERT_TRUE(rtl::WriteFileBytes(mivo + "Meier.txt", "Abgasanlage nach EN 13384\r\n  Zeile <2>\r\n"));
    f->QBClick();
    EXPECT_TRUE(rtl::FileExists(ordner + "QB.htm"));
    ASSERT_FALSE(seite.empty());
    EXPECT_EQ(seite.front(), "Ofenbau Muster");
    EXPECT_NE(std::find(seite.begin(), seite.end(), "Familie Muster"), seite.end());
    EXPECT_NE(std::find(seite.begin(), seite.end(), "  Zeile <2>"), seite.end());
    EXPECT_EQ(gedruckt, 1);

    // The offers: inserted on Yes, with the picture filled but not its list.
    knoepfe = {"No"};
    f->ANG_QBClick();
    EXPECT_FALSE(f->QBEinfuegen);
    knoepfe = {"Yes"};
    f->ANG_QBClick();
    EXPECT_TRUE(f->QBEinfuegen);
    EXPECT_EQ(bilder.back(), "am Kaskade 2");
    EXPECT_EQ(texte.back(), Ansi("Bestehende Querschnittsberechnung einfügen?"));

    // Without the text printout the command ends with the file error.
    fs::remove(mivo + "Meier.txt");
    EXPECT_THROW(f->QBSeiteZeigen(), EInOutError);
}

} // namespace
