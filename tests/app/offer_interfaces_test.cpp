// Interfaces with outside offer programs: which interface a start uses, the import of the
// "ofe_UNO.dat" and Ruklink files, and the address take-over from "mivo.exp".
#include "app/offer_interfaces.h"

#include "app/command_line.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "common/settings.h"
#include "model/project_record.h"
#include "platform/rtl/files.h"
#include "tests/app/app_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace ofenix;

class OfferInterfaceTest : public apptest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        TarifoDateiFehlt = false;
        for (int n = 1; n <= 4; ++n) EDaten->AdrE.SubAdresse[n] = {};
        CommonServices().SystemMeldung = [this](const std::string& text, const std::string&) { meldungen.push_back(text); };
    }
    void Parameter(std::vector<std::string> p) {
        for (std::string& x : ofenix::Parameter) x.clear();
        ParameterAnzahl = static_cast<int>(p.size());
        for (std::size_t i = 0; i < p.size(); ++i) ofenix::Parameter[static_cast<int>(i) + 1] = p[i];
    }
    static std::string Item(int n, int i) { return EDaten->AdrE.SubAdresse[n].Item[i].Text; }
    std::vector<std::string> meldungen;
};

TEST_F(OfferInterfaceTest, TheInterfaceKindComesFromTheParametersAndThePriceToolsIni) {
    const std::string ini = root + "/varomivo.ini";
    auto schreiben = [&](const std::string& aktiv, const std::string& art) {
        ASSERT_TRUE(rtl::SafeWriteFile(ini, "[Interface]\r\nAktiv=" + aktiv + "\r\nSchnittstelle=" + art +
                                                "\r\nProjektdatei=/p/a.ofp\r\n"));
    };
    struct Fall {
        std::vector<std::string> parameter;
        std::string aktiv, art; // empty aktiv: no ini file
        int erwartet;
        bool dateiFehlt;
    } faelle[] = {
        {{"varo"}, "", "", 9, false},        // the keyword matches in any case, the missing-file test only exactly
        {{"VARO"}, "", "", 9, true},
        {{"winchim", "x.txt"}, "", "", 8, false},
        {{"VARO", ini}, "Nein", "VARO", 0, false},
        {{"VARO", ini}, "ja", "varo", 0, false}, // "Aktiv" in upper case, the keyword exactly
        {{"x", ini}, "JA", "VAROTES", 10, false},
    };
    for (const Fall& f : faelle) {
        rtl::DeleteFile(ini);
        if (!f.aktiv.empty()) schreiben(f.aktiv, f.art);
        Parameter(f.parameter);
        TarifoDateiFehlt = false;
        EXPECT_EQ(f_SchnittstelleErmitteln(), f.erwartet) << f.parameter[0] << " " << f.aktiv;
        EXPECT_EQ(TarifoDateiFehlt, f.dateiFehlt) << f.parameter[0];
    }
    EXPECT_EQ(ofenix::Parameter[3], "/p/a.ofp");

    // A parameter 2 that is no ini file leaves the registry's path as the candidate.
    const std::string ini2 = root + "/aus_registry.Ini";
    ASSERT_TRUE(rtl::SafeWriteFile(ini2, "[Interface]\r\nAktiv=Ja\r\nSchnittstelle=VARO\r\n"));
    ASSERT_TRUE(f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, "SOFTWARE\\VaroKalk", "Ort", "/opt/varo"));
    ASSERT_TRUE(f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, "SOFTWARE\\VaroKalk", "VaroMivo", ini2));
    Parameter({"VARO", "liste.txt"});
    EXPECT_EQ(f_SchnittstelleErmitteln(), 9);
    EXPECT_EQ(ofenix::Parameter[2], ini2);
}

// The project file the price tool names: one that lies there but cannot be opened is told,
// and the end asks before it writes the new project over it; a missing one is the price
// tool's new project and needs neither.
TEST_F(OfferInterfaceTest, APriceToolProjectThatCannotBeOpenedIsTold) {
    Interaktiv = true;
    MeldungenAktiv = true;
    std::vector<std::string> gezeigt; // the captions of the messages shown
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        gezeigt.push_back(l.Titel);
        return true;
    };
    const std::string ini = root + "/varomivo.ini";
    const std::string projekt = root + "/angebot.ofp";
    struct Fall {
        const char* Name;
        bool Vorhanden;
        std::string Inhalt;
    };
    const Fall faelle[] = {
        {"fehlt", false, ""},
        {"leer", true, ""},
        {"Datei eines anderen Programms", true, std::string("PK\x03\x04\0\0 Tabelle", 17)},
        {"nur die Kennung", true, "OFENIX C2.5.1       LOCPRO"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        ASSERT_TRUE(rtl::SafeWriteFile(ini, "[Interface]\r\nAktiv=Ja\r\nSchnittstelle=VARO\r\nProjektdatei=" +
                                                projekt + "\r\n"));
        rtl::DeleteFile(projekt);
        if (f.Vorhanden) ASSERT_TRUE(rtl::SafeWriteFile(projekt, f.Inhalt));
        SchnittstellenProjektUnlesbar = false;
        gezeigt.clear();
        Parameter({"VARO", ini});
        SchnittstellenArt = static_cast<std::uint8_t>(f_SchnittstelleErmitteln());
        ASSERT_EQ(SchnittstellenArt, 9);
        EXPECT_TRUE(f_SchnittstelleImportieren());
        EXPECT_EQ(SchnittstellenProjektDatei, projekt);
        EXPECT_EQ(SchnittstellenProjektUnlesbar, f.Vorhanden);
        ASSERT_EQ(gezeigt.size(), f.Vorhanden ? 1u : 0u);
        if (f.Vorhanden) EXPECT_EQ(gezeigt[0], "angebot.ofp");
        if (f.Vorhanden) EXPECT_TRUE(Read(projekt) == f.Inhalt);
    }
}

// The calling program names the project by its file: whether the file is still to be
// written at the end or lies there with a designation of its own, the caption and the start
// page show the file name, not the name of a new project.
TEST_F(OfferInterfaceTest, TheProjectTakesTheNameOfTheFileTheCallingProgramNames) {
    std::string titel;
    CommonServices().HauptfensterTitelSetzen = [&](const std::string& t) { titel = t; };
    ASSERT_TRUE(rtl::ForceDirectories(f_WindowsOrdner()));
    ASSERT_TRUE(rtl::SafeWriteFile(f_PfadVerbinden(f_WindowsOrdner(), "Ruklink.ini"), "[Installation]\r\n"));
    const std::string austausch = root + "/austausch.txt"; // not written: only read when it lies there
    const std::string adressen = root + "/adressen.ini";
    const std::string varo = root + "/varomivo.ini";
    const std::string uno = f_BenutzerDateiPfad("ofe_UNO.dat");
    ASSERT_TRUE(rtl::ForceDirectories(uno.substr(0, uno.find_last_of('/'))));

    // An existing project whose stored designation is not its file name.
    const std::string meier = root + "/Kunden/Meier.ofp";
    ASSERT_TRUE(rtl::ForceDirectories(root + "/Kunden"));
    ProjektBez.Text = "Angebot vom Mai";
    ASSERT_TRUE(f_DateiSpeichern(meier, DateiArtProjektSpeichern, false));

    struct Fall {
        std::vector<std::string> parameter;
        std::string unoDatei; // non-empty: the UNO file's content
        std::string erwartet;
    };
    const Fall faelle[] = {
        {{"KAMIN", austausch, root + "/Kunden/Haus Berg.ofp"}, "", "Haus Berg"},
        {{"winchim", austausch, root + "/Kunden/Neubau.v2.ofp"}, "", "Neubau.v2"},
        {{"KAMIN", austausch, meier}, "", "Meier"},
        {{"RUKLINK", adressen, root + "/Kunden/Ruk 7.ofp"}, "", "Ruk 7"},
        {{"VARO", varo}, "", "Angebot 12"},
        {{}, root + "/Kunden\r\nUno Projekt.ofp\r\nFirma Berg\r\n", "Uno Projekt"},
        // No file named: the project stays unnamed.
        {{"KAMIN", austausch}, "", "Neues Projekt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        ASSERT_TRUE(rtl::SafeWriteFile(adressen, "[Empfaenger]\r\nName=Berg\r\n"));
        ASSERT_TRUE(rtl::SafeWriteFile(varo, "[Interface]\r\nAktiv=Ja\r\nSchnittstelle=VARO\r\nProjektdatei=" + root +
                                                 "/Kunden/Angebot 12.ofp\r\n"));
        if (!f.unoDatei.empty()) ASSERT_TRUE(rtl::SafeWriteFile(uno, f.unoDatei));
        ProjektBez.Text = "Neues Projekt"; // as a start names its new project
        titel.clear();
        Parameter(f.parameter);
        SchnittstellenArt = static_cast<std::uint8_t>(f_SchnittstelleErmitteln());
        ASSERT_NE(SchnittstellenArt, 0);
        ASSERT_TRUE(f_SchnittstelleImportieren());
        EXPECT_EQ(ProjektBez.Text, f.erwartet);
        if (f.erwartet != "Neues Projekt") EXPECT_TRUE(titel.ends_with("[" + f.erwartet + "]")) << titel;
    }
    EXPECT_FALSE(rtl::FileExists(root + "/Kunden/Haus Berg.ofp")); // nothing is written before the end
}

TEST_F(OfferInterfaceTest, UnoFileFillsSiteAndRecipient) {
    EDaten->AdrE.SubAdresse[2].Item[3].Text = "bleibt";
    EDaten->AdrE.SubAdresse[2].Item[11].Text = "0815";
    const std::string uno = f_BenutzerDateiPfad("ofe_UNO.dat");
    ASSERT_TRUE(rtl::ForceDirectories(uno.substr(0, uno.find_last_of('/'))));
    ASSERT_TRUE(rtl::SafeWriteFile(uno, root + "/projekte\r\n neu.ofp \r\n Firma Berg\r\n\r\nHaus 2\r\n"));
    Parameter({});
    EXPECT_EQ(f_SchnittstelleErmitteln(), 1);
    EXPECT_EQ(ofenix::Parameter[1], "UNO");
    SchnittstellenArt = 1;
    EXPECT_TRUE(f_SchnittstelleImportieren());
    EXPECT_EQ(Item(2, 1), "Firma Berg");
    EXPECT_EQ(Item(2, 2), "Haus 2");
    EXPECT_EQ(Item(2, 3), "bleibt"); // the address is not cleared first
    EXPECT_EQ(Item(2, 4), "");
    EXPECT_EQ(Item(2, 11), "0815");
    EXPECT_EQ(Item(1, 1), "Firma Berg"); // a blank recipient becomes the site
    EXPECT_EQ(ProjektDateiParam, "neu.ofp");
    EXPECT_EQ(SchnittstellenProjektDatei, root + "/projekte/neu.ofp");
    EXPECT_FALSE(rtl::FileExists(uno));
    EXPECT_EQ(AktComData0.BetreiberBez.Nr, 3);

    // Kind 2 with two parameters only fails and clears the kind.
    ASSERT_TRUE(rtl::ForceDirectories(f_WindowsOrdner()));
    ASSERT_TRUE(rtl::SafeWriteFile(f_PfadVerbinden(f_WindowsOrdner(), "Ruklink.ini"), "[Installation]\r\n"));
    Parameter({"RUKLINK", root + "/x.ini"});
    SchnittstellenArt = 2;
    EXPECT_FALSE(f_SchnittstelleImportieren());
    EXPECT_EQ(SchnittstellenArt, 0);
}

TEST_F(OfferInterfaceTest, AddressFileOfTheOutsideProgram) {
    const std::string ruklink = f_PfadVerbinden(f_WindowsOrdner(), "Ruklink.ini");
    // Without the ini: its message, nothing taken over.
    EXPECT_FALSE(f_AdressdateiUebernehmen());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Datei \xBBruklink.ini\xAB nicht gefunden.");

    // A folder that is a quoted blank is none (it used to be read past its start).
    ASSERT_TRUE(rtl::ForceDirectories(f_WindowsOrdner()));
    ASSERT_TRUE(rtl::SafeWriteFile(ruklink, "[Installation]\r\nRuklink=\" \"\r\n"));
    meldungen.clear();
    EXPECT_EQ(f_RuklinkOrdner(), "");
    EXPECT_FALSE(f_AdressdateiUebernehmen());
    EXPECT_EQ(meldungen, std::vector<std::string>(2, "Datei \xBBruklink.ini\xAB nicht gefunden."));

    const std::string ordner = root + "/ANGEBOT";
    ASSERT_TRUE(rtl::ForceDirectories(ordner));
    ASSERT_TRUE(rtl::SafeWriteFile(ruklink, "[Installation]\r\nRuklink=" + ordner + "\r\n"));
    meldungen.clear();
    EXPECT_FALSE(f_AdressdateiUebernehmen());
    EXPECT_EQ(meldungen, std::vector<std::string>{"Adressdatei \xBBmivo.exp\xAB nicht gefunden."});

    // A blank site name leaves address 2 alone; the recipient is taken with its DOS texts.
    EDaten->AdrE.SubAdresse[2].Item[1].Text = "alt";
    std::string exp = "Herr\r\nBerg\r\nGmbH\r\nWeg 1\r\n80331\r\nM\xFCnchen\r\n089\r\n088\r\nb\x81ro@berg.example\r\n";
    exp += "Frau\r\n \r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    ASSERT_TRUE(rtl::SafeWriteFile(ordner + "/mivo.exp", exp));
    EXPECT_TRUE(f_AdressdateiUebernehmen());
    EXPECT_EQ(Item(2, 1), "alt");
    EXPECT_EQ(Item(1, 2), "Berg");
    EXPECT_EQ(Item(1, 5), "80331 M\xFCnchen");
    EXPECT_EQ(Item(1, 15), "b\xFCro@berg.example"); // DOS 0x81 is ü
    P_RuklinkInstallationEintragen();
    EXPECT_NE(Read(ruklink).find("MivoOfenix="), std::string::npos);

    // The outside export library is never loaded; the address file is read all the same.
    ASSERT_TRUE(rtl::SafeWriteFile(ordner + "/SC_BfV.DLL", "MZ"));
    meldungen.clear();
    EXPECT_TRUE(f_AdressdateiUebernehmen());
    EXPECT_EQ(meldungen, std::vector<std::string>{"BfV-DLL konnte nicht geladen werden!"});
}

TEST_F(OfferInterfaceTest, ALineBreakInsideAnAddressFieldBecomesABlank) {
    // A lone CR inside a line of each file; it would split the field in an exchange file.
    const std::string uno = f_BenutzerDateiPfad("ofe_UNO.dat");
    ASSERT_TRUE(rtl::ForceDirectories(uno.substr(0, uno.find_last_of('/'))));
    ASSERT_TRUE(rtl::SafeWriteFile(uno, root + "/p\r\nneu.ofp\r\nFirma\rBerg\r\n"));
    Parameter({});
    SchnittstellenArt = f_SchnittstelleErmitteln();
    ASSERT_TRUE(f_SchnittstelleImportieren());
    EXPECT_EQ(Item(2, 1), "Firma Berg");

    const std::string ruklink = f_PfadVerbinden(f_WindowsOrdner(), "Ruklink.ini");
    ASSERT_TRUE(rtl::ForceDirectories(f_WindowsOrdner()));
    ASSERT_TRUE(rtl::SafeWriteFile(ruklink, "[Installation]\r\nRuklink=" + root + "\r\n"));
    const std::string adressen = root + "/adressen.ini";
    ASSERT_TRUE(rtl::SafeWriteFile(adressen, "[Empfaenger]\r\nName=Haus\r2\r\n"));
    Parameter({"RUKLINK", adressen, root + "/p/neu.ofp"});
    SchnittstellenArt = f_SchnittstelleErmitteln();
    ASSERT_TRUE(f_SchnittstelleImportieren());
    EXPECT_EQ(Item(1, 2), "Haus 2");

    ASSERT_TRUE(rtl::SafeWriteFile(root + "/mivo.exp", "Herr\r\nBerg\rGmbH\r\n"));
    ASSERT_TRUE(f_AdressdateiUebernehmen());
    EXPECT_EQ(Item(1, 2), "Berg GmbH");
}

TEST_F(OfferInterfaceTest, TheQuotationProgramIsPolledUntilItIsDoneOrEscIsPressed) {
    const char* schluessel = "Software\\VB and VBA Program Settings\\Dravune_Angebotsprogramm\\Mivo";
    const auto warten = AngebotsprogrammAbbruch;
    EXPECT_FALSE(f_AngebotsprogrammStarten(1)); // no program set
    const std::string programm = root + "/angebot.sh";
    ASSERT_TRUE(rtl::SafeWriteFile(programm, "#!/bin/sh\nexit 0\n"));
    ::chmod(programm.c_str(), 0755);
    ASSERT_TRUE(f_RegistrySchreiben(win::HKEY_CURRENT_USER, schluessel, "Programm_Ort", programm));
    int runden = 0;
    std::string startWert;
    AngebotsprogrammAbbruch = [&] {
        if (++runden == 1) startWert = f_RegistryLesen(win::HKEY_CURRENT_USER, schluessel, "Start");
        // The program reports its end after the third look.
        if (runden == 3) f_RegistrySchreiben(win::HKEY_CURRENT_USER, schluessel, "Start", "FALSE");
        return false;
    };
    EXPECT_TRUE(f_AngebotsprogrammStarten(1));
    EXPECT_EQ(startWert, "True");
    EXPECT_EQ(runden, 3);
    // Esc ends the wait without a take-over.
    runden = 0;
    AngebotsprogrammAbbruch = [&] { return ++runden == 2; };
    EXPECT_FALSE(f_AngebotsprogrammStarten(1));
    EXPECT_EQ(runden, 2);
    AngebotsprogrammAbbruch = warten;
}

} // namespace
