// The start of Tarifo built headless: the main window with its translated texts, the
// settings read and written at start, the windows registered by later parts in their
// order, start errors, and commands run through the window layer.
#include "tarifo_fixture.h"

#include "pricetool/main/file_copy.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/settings_file.h"
#include "pricetool/main/conditions_dialog.h"
#include "pricetool/main/project_data_dialog.h"
#include "pricetool/main/user_settings.h"

#include "platform/vcl/application.h"
#include "platform/vcl/picture.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win/registry.h"
#include "tests/support/read_only_folder.h"
#include "tools/shared/price_tool_folder.h"

#include <algorithm>
#include <map>

using namespace tarifo;
using namespace tarifo_test;

namespace {

// Every column of the article grid with its grid line.
int GridBreite(TForm1& f) {
    int x = 0;
    for (int c = 0; c < f.DBGrid1->ColCount(); ++c)
        x += f.DBGrid1->ColWidths(c) + 1;
    return x;
}

class Start : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        antworten.Einsetzen();
    }
    void TearDown() override { Aufraeumen(); }

    void Einstellungen(const std::string& text) {
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei, text));
    }
    std::string Ini(const char* sektion, const char* schluessel) {
        return IniDateiLesen(ordner + kEinstellungsDatei, sektion, schluessel);
    }
    std::vector<bool> Sichtbar(vcl::TMenuItem* menue) {
        std::vector<bool> v;
        for (int i = 0; i < menue->Count(); ++i)
            v.push_back(menue->Items(i)->Visible());
        return v;
    }

    std::string ordner;
    Antworten antworten;
};

} // namespace

// The start writes its defaults into the settings file; one the user cannot write (made
// read-only) leaves them in memory and the program starts.
TEST_F(Start, ASettingsFileThatCannotBeWrittenDoesNotEndTheStart) {
    Einstellungen("[USER]\r\nadm=0\r\nlogo=0\r\nbestellung=0\r\nOnlinebestellung=1\r\n");
    const std::string datei = ordner + kEinstellungsDatei;
    ASSERT_EQ(chmod(datei.c_str(), 0444), 0);
    TForm1* f = nullptr;
    EXPECT_NO_THROW(f = TarifoStarten());
    chmod(datei.c_str(), 0644);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f, Form1);
    EXPECT_TRUE(antworten.texte.empty()) << antworten.texte.front();
    EXPECT_EQ(f->LZKG, 3000);
    EXPECT_FALSE(f->OB->Visible());
    EXPECT_EQ(Ini("USER", "Onlinebestellung"), "1") << "the file stays as it was";
}

TEST_F(Start, BuildsTheMainWindowWithItsTranslatedTextsAndEmptyState) {
    Einstellungen("[USER]\r\nadm=0\r\nlogo=0\r\nbestellung=0\r\n");
    TForm1* f = TarifoStarten();
    ASSERT_EQ(f, Form1);
    EXPECT_EQ(vcl::Application->MainForm(), f);
    EXPECT_TRUE(antworten.texte.empty()) << antworten.texte.front();
    EXPECT_EQ(f->ProgrammPfad, ordner);
    EXPECT_EQ(rtl::IncludeTrailingPathDelimiter(rtl::GetCurrentDir()), ordner);
    EXPECT_EQ(f->Width(), 1024);
    EXPECT_EQ(f->Height(), 700);
    // Texts from the language table at language 2, no raw keys.
    EXPECT_EQ(f->MultiLang1->Language(), 2);
    EXPECT_EQ(f->Caption(), "Varo Kalkulation");
    EXPECT_EQ(f->Beenden1->Caption(), "&Beenden");
    EXPECT_EQ(f->KundenSchliessen1->Caption(), Key("Kundendatei schl&ießen"));
    EXPECT_EQ(f->NeuerKundeButton->Caption(), "Neuen Kunden an&legen");
    EXPECT_EQ(f->DBGrid1->Cells(0, 0), "Position");
    EXPECT_EQ(f->DBGrid1->Cells(3, 0), "Artikelnr.");
    EXPECT_EQ(f->DBGrid1->Cells(6, 0), ""); // emptied until the conditions are shown
    EXPECT_EQ(f->msgKonditionen, "Konditionen");
    EXPECT_EQ(f->msgLoeschenAbschnitt, Key("Löschen von Abschnitt:"));
    // Empty working state.
    EXPECT_FALSE(f->ProjektOffen);
    EXPECT_EQ(f->ListBox1->Items().Count(), 10);
    EXPECT_EQ(f->ListBox1->Items().Strings(9), "-----");
    EXPECT_EQ(f->LabelAbschnitt->Caption(), "1/10  -----"); // windows_ver empty
    EXPECT_EQ(f->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(f->LabelSystem->Caption(), "-----");
    EXPECT_EQ(f->LabelNennweite->Caption(), "0");
    EXPECT_EQ(f->Label17->Caption(), "0,00");
    EXPECT_EQ(f->LzBut->Caption(), "0,00");
    EXPECT_FALSE(f->Label2->Visible());
    EXPECT_FALSE(f->LzBut->Visible());
    EXPECT_FALSE(f->DBGrid1->Visible());
    EXPECT_EQ(f->PreisTeiler, 1);
    EXPECT_EQ(f->DruckDatei, ordner + "druck.txt");
    EXPECT_EQ(f->SystemTabelle[6].Name, "DW");
    EXPECT_EQ(f->SystemTabelle[6].Code, "40");
    EXPECT_EQ(f->GewichtTabelle[1].Code, "11");
    EXPECT_EQ(f->SystemSlots[27], kPyronal);
    EXPECT_EQ(f->SystemSlots[28], kLeererSlot);
    // The start picture and its buttons; the commands of later parts cannot be chosen yet.
    EXPECT_TRUE(f->ImageStart->Visible());
    EXPECT_GT(f->ImageStart->Picture().Width(), 0);
    EXPECT_EQ(f->DBGrid1->Top() + f->DBGrid1->Height(), f->PanelMitte->Height() - 18);
    EXPECT_TRUE(f->NeuerKundeButton->Enabled());
    EXPECT_TRUE(f->KundenSuchenButton->Enabled());
    EXPECT_FALSE(f->Klassifizierung1->Enabled());
    EXPECT_FALSE(f->Drucken1->Items(2)->Enabled());
    EXPECT_TRUE(f->Beenden1->Enabled());
    f->LoescheStartBild();
    EXPECT_FALSE(f->ImageStart->Visible());
    EXPECT_EQ(f->DBGrid1->Top() + f->DBGrid1->Height(), f->PanelMitte->Height() - 61);
}

// The description columns keep their set widths at the window's first size, so that long
// article texts stay readable: the grid, narrower than its columns, scrolls sideways to
// price and conditions. A wider window (maximised) gives its width to the descriptions,
// and a narrower one again never cuts them below their set widths.
TEST_F(Start, DescriptionsKeepTheirWidthsAndTheGridScrollsSidewaysToPriceAndConditions) {
    struct Fall {
        const char* adm;
        std::vector<int> breiten;
    };
    const Fall faelle[] = {
        {"0", {75, 65, 305, 70, 150, 93, 82}}, // the grid's set widths
        {"7", {75, 55, 350, 70, 115, 70, 65}}, // "Varo intern"
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.adm);
        Einstellungen(std::string("[USER]\r\nadm=") + fall.adm + "\r\n");
        TForm1* f = TarifoStarten();
        f->Show();
        f->LoescheStartBild();
        f->DBGrid1->Show(); // as a section shows it
        const auto breiten = [f] {
            std::vector<int> v;
            for (int c = 0; c < f->DBGrid1->ColCount(); ++c) v.push_back(f->DBGrid1->ColWidths(c));
            return v;
        };
        EXPECT_EQ(breiten(), fall.breiten);
        EXPECT_LE(f->PanelMitte->Left() + f->DBGrid1->Left() + f->DBGrid1->Width(), f->PanelRechts->Left());
        // The columns are wider than the grid: the horizontal scroll bar takes its height
        // from the cells, and scrolling brings the conditions fully into view.
        ASSERT_GT(GridBreite(*f), f->DBGrid1->Width() - 4);
        EXPECT_LT(f->DBGrid1->ClientHeight(), f->DBGrid1->Height() - 4);
        f->DBGrid1->SetLeftCol(3);
        const vcl::TRect konditionen = f->DBGrid1->CellRect(6, 0);
        EXPECT_GT(konditionen.Right, konditionen.Left);
        EXPECT_LE(konditionen.Right, f->DBGrid1->ClientWidth());
        f->DBGrid1->SetLeftCol(0);

        const int grid = f->DBGrid1->Width();
        f->SetBounds(0, 0, 1280, 900); // as maximising on a screen of that size
        EXPECT_EQ(f->DBGrid1->Width(), grid + 256);
        // Room is left for the vertical scroll bar a long section brings.
        EXPECT_LE(GridBreite(*f), f->DBGrid1->Width() - 4 - 17);
        EXPECT_EQ(f->DBGrid1->ClientHeight(), f->DBGrid1->Height() - 4);
        const std::vector<int> weit = breiten();
        for (int c : {0, 1, 3, 5, 6}) EXPECT_EQ(weit[c], fall.breiten[c]) << c;
        EXPECT_GT(weit[2], fall.breiten[2]);
        EXPECT_GT(weit[4], fall.breiten[4]);
        EXPECT_EQ(f->PanelRechts->Left() + f->PanelRechts->Width(), f->ClientWidth());
        EXPECT_EQ(f->DBGrid1->Top() + f->DBGrid1->Height(), f->PanelMitte->Height() - 61);

        f->SetBounds(0, 0, 800, 600); // smaller than the first size
        EXPECT_EQ(breiten(), fall.breiten);
        Aufraeumen();
    }
}

TEST_F(Start, WritesItsDefaultsAndSwitchesOnlineOrderingOff) {
    Einstellungen("[User]\r\nOnlinebestellung=1\r\nLZKG=2500\r\n");
    TForm1* f = TarifoStarten();
    EXPECT_EQ(Ini("USER", "Onlinebestellung"), "0");
    EXPECT_FALSE(f->OB->Visible());
    EXPECT_FALSE(f->BS->Visible());
    EXPECT_EQ(Ini("user", "LZKG"), "2500"); // a value present stays
    EXPECT_EQ(Ini("USER", "LZWpgKG"), "6000");
    EXPECT_EQ(Ini("USER", "tvtz"), "0");
    EXPECT_EQ(Ini("USER", "TqTz"), "0");
    EXPECT_EQ(f->LZKG, 2500);
    EXPECT_EQ(f->LZWpgKG, 6000);
    EXPECT_TRUE(f->LZHinweisErlaubt);
    // The access codes are never written.
    EXPECT_EQ(Ini("ADMIN", "Preiscode"), "");
}

TEST_F(Start, WithoutSettingsFileTheDefaultsCreateIt) {
    TForm1* f = TarifoStarten();
    EXPECT_TRUE(rtl::FileExists(ordner + kEinstellungsDatei));
    EXPECT_EQ(Ini("User", "LZKG"), "3000");
    EXPECT_EQ(f->LZKG, 3000);
    // An empty adm is "Varo intern": the "In BC" button and the wide grid columns.
    EXPECT_TRUE(f->Anwenderdaten.VaroIntern);
    EXPECT_TRUE(f->InBC->Visible());
    // The order buttons say what they do.
    EXPECT_EQ(f->InBC->Hint(), Key("Artikelliste für BC erstellen"));
    EXPECT_EQ(f->BS->Hint(), "Bestelldaten");
    EXPECT_EQ(f->DBGrid1->ColWidths(1), 55);
    EXPECT_EQ(f->DBGrid1->ColWidths(5), 70);
    EXPECT_EQ(f->DBGrid1->ColWidths(2), 350);
    EXPECT_EQ(f->DBGrid1->ColWidths(4), 115);
    EXPECT_EQ(f->ProjektPfad, "");
}

TEST_F(Start, AnAmountThatIsNoNumberIsReportedAndTheDefaultApplies) {
    Einstellungen("[User]\r\nLZKG=dreitausend\r\nTVTZ=2,5\r\n");
    TForm1* f = TarifoStarten();
    ASSERT_EQ(antworten.texte.size(), 1u);
    EXPECT_NE(antworten.texte[0].find(Key("Keine gültige Zahl:")), std::string::npos);
    EXPECT_NE(antworten.texte[0].find("LZKG = dreitausend"), std::string::npos);
    EXPECT_EQ(antworten.titel[0], "Warnung");
    EXPECT_EQ(f->LZKG, 3000);
    EXPECT_EQ(f->TvTz, 2.5);
    EXPECT_EQ(Ini("User", "LZKG"), "dreitausend"); // the user's text is left alone
    // The rest of the start ran.
    EXPECT_EQ(f->LabelAbschnitt->Caption(), "1/10  -----");
}

TEST_F(Start, SettingsShapeMenusWindowsAndTheSecondManufacturer) {
    struct Gesehen {
        std::vector<bool> en13384;
        int listen = 0;
        int suche = 0;
        int wv = 0;
    } g;
    KonfiguratorDienste().EN13384KnopfZeigen = [&](bool v) { g.en13384.push_back(v); };
    KonfiguratorDienste().ListeNichtAnstehend = [&] { ++g.listen; };
    HauptfensterDienste().SuchtextLeeren = [&] { ++g.suche; };
    HauptfensterDienste().WVErstLauf = [&] { ++g.wv; };
    Einstellungen("[USER]\r\neditor=1\r\nadm=0\r\nlogo=1\r\nbestellung=0\r\nbriefkopf=1\r\n"
                  "[general]\r\nTessy=1\r\nCountry=Sweden\r\nwindows_ver=WinNT\r\n"
                  "[ADMIN]\r\nlabel_artid=1\r\n[Path]\r\nprojektpath=/daten/projekte/\r\n");
    TForm1* f = TarifoStarten();
    EXPECT_EQ(g.listen, 1);
    EXPECT_EQ(g.suche, 1);
    EXPECT_EQ(g.wv, 1);
    // The user settings hold what was read, with online ordering off and its box disabled.
    TForm7* anwender = Form7();
    ASSERT_NE(anwender, nullptr);
    EXPECT_TRUE(anwender->Editor->Checked());
    EXPECT_TRUE(anwender->Briefkopf->Checked());
    EXPECT_FALSE(anwender->LvText->Checked());
    EXPECT_EQ(anwender->Logo->ItemIndex(), 1);
    EXPECT_FALSE(anwender->VaroIntern->Checked());
    EXPECT_FALSE(anwender->Online->Checked());
    EXPECT_FALSE(anwender->Online->Enabled());
    // The editor box: "Drucken" keeps its first entry and those from the twelfth,
    // "Anzeigen" hides its first ten.
    EXPECT_EQ(Sichtbar(f->Drucken1), (std::vector<bool>{true, false, false, false, false, false, false, false,
                                                        false, false, false, true, true, true}));
    EXPECT_EQ(Sichtbar(f->Anzeigen1), (std::vector<bool>{false, false, false, false, false, false, false,
                                                         false, false, false, true, true, true}));
    f->DruckMenueSchalten(false);
    EXPECT_FALSE(f->Drucken1->Items(0)->Visible());
    EXPECT_FALSE(f->Anzeigen1->Items(0)->Visible());
    EXPECT_TRUE(f->Drucken1->Items(2)->Visible());
    EXPECT_TRUE(f->Anzeigen1->Items(2)->Visible());
    // adm "0": no "Varo intern".
    EXPECT_FALSE(f->InBC->Visible());
    EXPECT_FALSE(Form2()->FButton->Visible());
    EXPECT_TRUE(f->LabelArtId->Visible());
    EXPECT_EQ(f->LabelAbschnitt->Caption(), ""); // windows_ver set: no focus step
    EXPECT_EQ(f->ProjektPfad, "/daten/projekte/");
    // The second manufacturer: two more systems, 30 discount groups, the DIN 4705 program told.
    EXPECT_TRUE(f->Tessy);
    EXPECT_EQ(f->SystemSlots[27], 18);
    EXPECT_EQ(f->SystemSlots[28], 19);
    EXPECT_EQ(Form6()->GruppenAnzahl(), 29);
    EXPECT_EQ(IniDateiLesen(win::WindowsFolder() + "/vo4705w.ini", "Global", "Tessara"), "1");
    // Sweden: no "EN 13384" button and no surcharge note.
    EXPECT_EQ(g.en13384, std::vector<bool>{false});
    EXPECT_FALSE(f->LZHinweisErlaubt);
    EXPECT_EQ(f->Image1->Left(), 35);
    EXPECT_EQ(f->Image1->Width(), 100);
    EXPECT_EQ(f->Image4->Width(), 150);
}

TEST_F(Start, CountryIsComparedExactlyAndTheTessaraKeyIsDeleted) {
    bool en13384 = false;
    KonfiguratorDienste().EN13384KnopfZeigen = [&](bool v) { en13384 = v; };
    IniDateiSchreiben(win::WindowsFolder() + "/vo4705w.ini", "Global", "Tessara", "1");
    Einstellungen("[GENERAL]\r\nCountry=sweden\r\n");
    TForm1* f = TarifoStarten();
    EXPECT_TRUE(en13384);
    EXPECT_TRUE(f->LZHinweisErlaubt);
    EXPECT_EQ(IniDateiLesen(win::WindowsFolder() + "/vo4705w.ini", "Global", "Tessara"), "");
    EXPECT_FALSE(f->Tessy);
}

TEST_F(Start, RegisteredWindowsJoinTheStartInTheirOrderAndAFailingPhotoReportIsLeftOut) {
    std::vector<std::string> ablauf;
    const auto art = [&](const char* name) {
        return TFensterArt{
            [&ablauf, name](vcl::TComponent* owner) {
                ablauf.push_back(std::string("erzeugt ") + name);
                auto* form = new vcl::TForm(owner);
                form->SetName(name);
                return form;
            },
            [&ablauf, name](vcl::TForm&) { ablauf.push_back(std::string("FormCreate ") + name); }};
    };
    FensterAnmelden("TForm7", art("TForm7"));
    FensterAnmelden("TForm2", art("TForm2"));
    FensterAnmelden("TForm28", art("TForm28")); // created, but has no creation handler in the order
    FensterAnmelden("TForm29", TFensterArt{[&ablauf](vcl::TComponent*) -> vcl::TForm* {
                                               ablauf.push_back("erzeugt TForm29");
                                               throw std::runtime_error("kein Fotobericht");
                                           },
                                           nullptr});
    TForm1* f = TarifoStarten();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ablauf,
              (std::vector<std::string>{"erzeugt TForm7", "erzeugt TForm2", "erzeugt TForm28",
                                        "erzeugt TForm29", "FormCreate TForm2", "FormCreate TForm7"}));
    EXPECT_NE(Fenster("TForm7"), nullptr);
    EXPECT_EQ(Fenster("TForm29"), nullptr);
    EXPECT_EQ(Fenster("TForm1"), f);
}

// A damaged table is a message in the program's words, and the program runs on without
// widths (the price regeneration builds the tables anew); a missing empty table ends it.
TEST_F(Start, AMissingOrShortTableIsReportedAndTheProgramRunsOn) {
    fs::remove(ordner + "Tabellen.dat");
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "Gewicht.dat", std::string(100, '\0')));
    TForm1* f = TarifoStarten();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(antworten.texte,
              (std::vector<std::string>{"Datei nicht gefunden: " + ordner + "Tabellen.dat",
                                        Ansi("Die Datei ist unvollständig (Lesen über das Dateiende hinaus): ") +
                                            ordner + "Gewicht.dat"}));
    EXPECT_EQ(f->SystemTabelle[6].Name, "DW");
    EXPECT_EQ(f->SystemTabelle[6].DN[1], "X");
    EXPECT_EQ(f->GewichtTabelle[1].Wert[1], "X");
    vcl::testing::DestroyAllForms();
    ProgrammOrdner();
    fs::remove(ordner + "Leer.dbf");
    EXPECT_THROW(TarifoStarten(), db::EDatabaseError);
}

// A machine root where the setup never ran (or its folder was removed): the program folder
// holds the data the build left, but no settings file or project may be made there. Tarifo
// names the setup and ends before any window or file exists.
TEST_F(Start, WithoutTheSetupItNamesTheSetupAndWritesNothingIntoTheProgramFolder) {
    const struct {
        const char* fall;
        const char* ort; // registered folder; none when null
    } faelle[] = {
        {"never set up", nullptr},
        {"registered folder gone", "/entfernt/"},
    };
    for (const auto& f : faelle) {
        antworten.texte.clear();
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        reg.DeleteKey(mivo_ofenix_tools::PreistoolSchluessel);
        if (f.ort) {
            ASSERT_TRUE(reg.OpenKey(mivo_ofenix_tools::PreistoolSchluessel, true));
            reg.WriteString("Ort", Wurzel() + f.ort);
        }
        int ergebnis = -1;
        {
            mivotest::ReadOnlyFolder programm(ordner);
            // Should the start go on, its message loop ends at once instead of waiting.
            vcl::Application->Terminate();
            ergebnis = TarifoAusfuehren({});
            EXPECT_EQ(programm.Changes(), std::vector<std::string>{}) << f.fall;
        }
        EXPECT_EQ(ergebnis, 1) << f.fall;
        EXPECT_EQ(vcl::Screen->FormCount(), 0) << f.fall;
        ASSERT_EQ(antworten.texte.size(), 1u) << f.fall;
        EXPECT_EQ(antworten.texte[0].rfind("Tarifo ist auf diesem Rechner noch nicht eingerichtet", 0), 0u)
            << antworten.texte[0];
        EXPECT_NE(antworten.texte[0].find("montano /S"), std::string::npos) << antworten.texte[0];
        EXPECT_FALSE(fs::exists(ordner + kEinstellungsDatei)) << f.fall;
        Aufraeumen();
        antworten.Einsetzen();
    }
}

TEST_F(Start, ADamagedOrMissingStartPictureLeavesItEmpty) {
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "starten.jpg", "kein JPEG"));
    TForm1* f = TarifoStarten();
    EXPECT_EQ(f->ImageStart->Picture().Width(), 0);
    EXPECT_TRUE(f->ImageStart->Visible());
}

// Installed into a folder of the user's own naming, the program shows its start picture.
TEST_F(Start, TheStartPictureShowsFromAFolderWithUmlauts) {
    ordner = ProgrammOrdner("B\xFCro M\xFCller & S\xF6hne (2026)/Varokalk_38");
    TForm1* f = TarifoStarten();
    EXPECT_EQ(f->ProgrammPfad, ordner);
    EXPECT_GT(f->ImageStart->Picture().Width(), 0);
}

TEST(SingleInstance, OnlyWithASettingsFileAndWithoutDoubleInstanceJa) {
    const std::string ini = Wurzel() + "/varokalk.ini";
    EXPECT_FALSE(EinzelInstanzNoetig(ini)); // no file: any number of copies
    const struct {
        const char* text;
        bool einzeln;
    } faelle[] = {
        {"", true},
        {"[general]\r\ndoubleInstance=ja\r\n", false},
        {"[GENERAL]\r\nDoubleInstance=JA\r\n", false},
        {"[General]\r\ndoubleInstance=Ja\r\n", false},
        {"[general]\r\ndoubleInstance=nein\r\n", true},
        {"[general]\r\ndoubleInstance=1\r\n", true},
    };
    for (const auto& f : faelle) {
        ASSERT_TRUE(rtl::WriteFileBytes(ini, f.text));
        EXPECT_EQ(EinzelInstanzNoetig(ini), f.einzeln) << f.text;
    }
}

TEST_F(Start, EndingThroughTheMenuEndsTheLoopWithoutComplaintsAboutAFreeSection) {
    TForm1* f = TarifoStarten();
    f->Show();
    f->ProjektOffen = true; // a project whose current section is free
    f->Beenden1->Click();
    EXPECT_TRUE(f->ProgrammEnde);
    EXPECT_TRUE(antworten.texte.empty()) << antworten.texte.front();
    EXPECT_TRUE(vcl::Application->Terminated());
    EXPECT_FALSE(f->Visible());
}

TEST_F(Start, ClosingTheProjectReturnsToTheEmptyState) {
    TForm1* f = TarifoStarten();
    f->KundenSchliessen1->Click(); // no project: nothing happens
    EXPECT_TRUE(antworten.texte.empty());
    f->ProjektOffen = true;
    f->KonditionenAnzeigen = true;
    f->AktAbschnitt = 4; // a free section: storing it only says so
    f->ListBox1->Items().SetStrings(0, "Schornstein 1");
    f->SetCaption("Meier");
    f->LoescheStartBild();
    f->DBGrid1->Show();
    f->KundenSchliessen1->Click();
    EXPECT_EQ(antworten.texte, std::vector<std::string>{f->msgKeinAbschnitt});
    EXPECT_FALSE(f->ProjektOffen);
    EXPECT_FALSE(f->KonditionenAnzeigen);
    EXPECT_EQ(f->AktAbschnitt, 0);
    EXPECT_EQ(f->ListBox1->Items().Strings(0), "-----");
    EXPECT_FALSE(f->DBGrid1->Visible());
    EXPECT_FALSE(f->DBGrid1->Enabled());
    EXPECT_EQ(f->Caption(), "Varo Kalkulation");
    // The start commands come back; the start picture stays away.
    EXPECT_TRUE(f->NeuerKundeButton->Visible());
    EXPECT_TRUE(f->KundenSuchenButton->Visible());
    EXPECT_FALSE(f->ImageStart->Visible());
    EXPECT_FALSE(vcl::Application->Terminated());
}

TEST_F(Start, CommandsOfLaterPartsRunOnceInstalled) {
    std::vector<std::pair<TDokumentBefehl, bool>> befehle;
    int klassifizierung = 0;
    DokumentDienste().Befehl = [&](TDokumentBefehl b, bool erzeugen) { befehle.emplace_back(b, erzeugen); };
    KonfiguratorDienste().KlassifizierungZeigen = [&] { ++klassifizierung; };
    TForm1* f = TarifoStarten();
    auto* rechnung = dynamic_cast<vcl::TMenuItem*>(f->FindComponent("Rechnung1"));
    auto* skizze = dynamic_cast<vcl::TMenuItem*>(f->FindComponent("HolSkizze1"));
    ASSERT_TRUE(rechnung && skizze);
    EXPECT_EQ(rechnung->Parent(), f->Drucken1);
    EXPECT_EQ(skizze->Parent(), f->Anzeigen1);
    EXPECT_TRUE(rechnung->Enabled());
    rechnung->Click();
    skizze->Click();
    f->Klassifizierung1->Click();
    EXPECT_EQ(befehle, (std::vector<std::pair<TDokumentBefehl, bool>>{{TDokumentBefehl::Rechnung, true},
                                                                      {TDokumentBefehl::Skizze, false}}));
    EXPECT_EQ(klassifizierung, 1);
}

TEST_F(Start, MessageRoutinesShowTheirKindsAndAnswers) {
    TForm1* f = TarifoStarten();
    f->MeldungInfo("Info");
    f->MeldungWarnung("Warnung");
    f->MeldungHinweis("Hinweis");
    antworten.knopf = "No";
    EXPECT_EQ(f->FrageJaNeinAbbrechen("Frage?"), 7);
    antworten.knopf = "";
    EXPECT_EQ(f->FrageJaNeinAbbrechen("Frage?"), 2);
    EXPECT_EQ(antworten.texte, (std::vector<std::string>{"Info", "Warnung", "Hinweis", "Frage?", "Frage?"}));
    EXPECT_EQ(antworten.titel, (std::vector<std::string>{"Information", "Warnung", "Information",
                                                         Key("Bestätigung"), Key("Bestätigung")}));
    // The ini routines of the window work on the program folder's settings file.
    f->IniSchreiben("User", "mwst", "19");
    EXPECT_EQ(f->IniLesen("USER", "MWST"), "19");
    f->IniLoeschen("user", "Mwst");
    EXPECT_EQ(Ini("User", "mwst"), "");
}

namespace {

// The letter Alt reaches an item or button by (upper case, cp1252), 0 without one.
unsigned char Taste(const std::string& caption) {
    for (std::size_t k = 0; k + 1 < caption.size(); ++k) {
        if (caption[k] != '&') continue;
        if (caption[k + 1] == '&') {
            ++k;
            continue;
        }
        auto c = static_cast<unsigned char>(caption[k + 1]);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c = static_cast<unsigned char>(c - 0x20);
        return c;
    }
    return 0;
}

void KnoepfeSammeln(vcl::TWinControl* w, std::vector<vcl::TButton*>& knoepfe) {
    for (int i = 0; i < w->ControlCount(); ++i) {
        vcl::TControl* c = w->Controls(i);
        if (auto* b = dynamic_cast<vcl::TButton*>(c)) knoepfe.push_back(b);
        if (auto* u = dynamic_cast<vcl::TWinControl*>(c)) KnoepfeSammeln(u, knoepfe);
    }
}

} // namespace

TEST_F(Start, AltLettersOfTheMenuBarButtonsAndFileMenuAreUnique) {
    TForm1* f = TarifoStarten();
    std::map<unsigned char, std::string> leiste;
    const vcl::TMenuItem& items = f->MainMenu1->Items();
    for (int i = 0; i < items.Count(); ++i)
        if (unsigned char t = Taste(items.Items(i)->Caption())) leiste[t] = items.Items(i)->Caption();
    EXPECT_EQ(Taste(f->Datei1->Caption()), 'D');

    // A button sharing a letter with the menu bar takes the first Alt press away from it.
    std::vector<vcl::TButton*> knoepfe;
    KnoepfeSammeln(f, knoepfe);
    ASSERT_NE(std::find(knoepfe.begin(), knoepfe.end(), f->BitBtn4), knoepfe.end());
    for (vcl::TButton* b : knoepfe) {
        const unsigned char t = Taste(b->Caption());
        if (t) {
            EXPECT_EQ(leiste.count(t), 0u) << b->Name() << " " << b->Caption() << " / " << leiste[t];
        }
    }
    EXPECT_NE(Taste(f->BitBtn4->Caption()), 0);
    EXPECT_EQ(f->BitBtn4->Caption(), f->Kundendaten1->Caption());

    // In the file menu every entry has a letter of its own.
    std::map<unsigned char, std::string> datei;
    for (int i = 0; i < f->Datei1->Count(); ++i) {
        vcl::TMenuItem* e = f->Datei1->Items(i);
        if (e->IsLine()) continue;
        const unsigned char t = Taste(e->Caption());
        EXPECT_NE(t, 0) << e->Caption();
        if (!t) continue;
        EXPECT_TRUE(datei.emplace(t, e->Caption()).second) << e->Caption() << " / " << datei[t];
    }
    EXPECT_EQ(datei['D'], "&Drucken");

    // The print submenu as shown: the two offers are told apart by their letters.
    std::map<unsigned char, std::string> drucken;
    for (int i = 0; i < f->Drucken1->Count(); ++i) {
        vcl::TMenuItem* e = f->Drucken1->Items(i);
        if (e->IsLine() || !e->Visible()) continue;
        const unsigned char t = Taste(e->Caption());
        EXPECT_NE(t, 0) << e->Caption();
        EXPECT_TRUE(drucken.emplace(t, e->Caption()).second) << e->Caption() << " / " << drucken[t];
    }
    EXPECT_EQ(drucken.size(), 10u);
}
