// The main window's commands over a section: the configurator hand-over, the
// nominal-width change, the project surcharges and their rate, and the small
// calculations behind them (merging the chosen parts, article numbers of another width,
// fitting a picture).
#include "tarifo_fixture.h"

#include "pricetool/config/config_services.h"
#include "pricetool/config/configurator_form.h"
#include "pricetool/main/article_lists.h"
#include "pricetool/main/configurator_files.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/price_generation.h"
#include "pricetool/main/project_data_dialog.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/section_record.h"
#include "pricetool/main/settings_file.h"
#include "pricetool/main/width_change.h"
#include "pricetool/main/windows.h"

#include "platform/db/table.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/testing.h"

#include <csignal>
#include <deque>
#include <functional>

using namespace tarifo;
using namespace tarifo_test;

namespace {

// A configurator that takes the parts its test hands it, or cancels.
class TTestKonfigurator : public TKonfiguratorForm {
  public:
    using TKonfiguratorForm::TKonfiguratorForm;
};

class Hauptfenster : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        projekte = Wurzel() + "/projekte/";
        fs::remove_all(projekte);
        fs::create_directories(projekte);
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                        "[USER]\r\nadm=7\r\n[PATH]\r\nprojektpath=" + projekte +
                                            "\r\n[GENERAL]\r\nwindows_ver=10\r\n"));
        vcl::testing::SetModalResponder([this](vcl::TForm& form) {
            if (auto* k = dynamic_cast<TKonfiguratorForm*>(&form)) {
                laengen.push_back(k->LEdit1->Text());
                teile.push_back(k->Teile());
                if (konfigurieren) konfigurieren(*k);
                return;
            }
            if (auto* daten = dynamic_cast<TForm2*>(&form)) {
                daten->Button3->Click();
                return;
            }
            std::deque<std::string> knoepfe;
            MeldungBeantworten(form, texte, knoepfe);
        });
        f = TarifoStarten();
        f->Show();
        f->NeuerKundeButton->Click();
        ASSERT_TRUE(f->ProjektOffen);
    }
    void TearDown() override {
        Aufraeumen();
        fs::remove_all(projekte);
    }

    void Setzen(int zeile, const char* feld, const std::string& wert) {
        f->Table1.First();
        for (int i = 1; i < zeile; ++i)
            f->Table1.Next();
        f->Table1.Edit();
        f->Table1.FieldByName(feld).SetAsString(wert);
        f->Table1.Post();
    }
    // The articles with a quantity in the working table shown, as "ARTID=ANZAHL".
    std::vector<std::string> Mengen() {
        std::vector<std::string> v;
        for (f->Table1.First(); !f->Table1.Eof(); f->Table1.Next()) {
            const std::string anzahl = rtl::Trim(f->Table1.FieldByName("ANZAHL").AsString());
            if (!anzahl.empty()) v.push_back(f->Table1.FieldByName("ARTID").AsString() + "=" + anzahl);
        }
        return v;
    }

    std::string ordner;
    std::string projekte;
    TForm1* f = nullptr;
    std::vector<std::string> texte;
    std::vector<std::string> laengen;
    std::vector<std::vector<TGpackSatz>> teile;
    std::function<void(TKonfiguratorForm&)> konfigurieren;
};

// "Gpack.dbf": parts rows of two systems and widths.
void GpackSchreiben(const std::string& ordner) {
    db::TTable t;
    t.SetDatabaseName(ordner);
    t.SetTableName(kGpackTabelle);
    t.CreateTable({{"SYS", 'C', 2, 0}, {"ARTID", 'C', 12, 0}, {"DN", 'C', 5, 0}, {"TEXT", 'C', 60, 0}});
    t.Open();
    static const std::string lang(60, 'x');
    const char* zeilen[][4] = {{"40", "40150001", "150", "Längenelement 1000"},
                               {"40", "40130001", "130", "Längenelement 1000"},
                               {"40", "40150004", "150", lang.c_str()},
                               {"11", "11150001", "150", "EW"}};
    for (const auto& z : zeilen) {
        t.Append();
        for (int i = 0; i < 4; ++i)
            t.Fields(i).SetAsString(z[i]);
        t.Post();
    }
    t.Close();
}

TEST_F(Hauptfenster, TheConfiguratorOfTheCodeBuildsTheSectionFromItsMergedChoice) {
    FensterAnmelden("TForm10_2", {[](vcl::TComponent* o) -> vcl::TForm* { return new TTestKonfigurator(o); }, {}});
    FensterMerken("TForm10_2", new TTestKonfigurator(vcl::Application));
    GpackSchreiben(ordner);
    EXPECT_TRUE(KonfiguratorVorhanden("40"));
    EXPECT_FALSE(KonfiguratorVorhanden("81"));
    EXPECT_FALSE(KonfiguratorVorhanden("11")); // its window is not part of the program

    // The same article three times and one more: one record of 6 at the first place.
    konfigurieren = [](TKonfiguratorForm& k) {
        k.WahlUebernehmen({{"1", "40150001", "150", ""},
                           {"0", "40150002", "150", ""},
                           {"2", "40150001", "150", ""},
                           {"1,5", "40150004", "150", ""},
                           {"3", "40150001", "150", ""}});
    };
    ASSERT_TRUE(f->SchornErstellenClick("40", "7,50", " 150 "));
    ASSERT_EQ(teile.size(), 1u);
    ASSERT_EQ(teile[0].size(), 2u); // the rows of code 40 and width 150
    EXPECT_EQ(teile[0][1].Feld[2], "40150004");
    EXPECT_EQ(teile[0][1].Feld[4], std::string(50, 'x'));
    EXPECT_EQ(laengen, std::vector<std::string>{"7,50"});
    EXPECT_EQ(TeilWahlLesen(ordner + kWahlDatei).size(), 4u); // quantity 0 left out
    const std::vector<TTeilWahlSatz> wahl = TeilWahlLesen(ordner + kWahl2Datei);
    ASSERT_EQ(wahl.size(), 2u);
    EXPECT_EQ(wahl[0].Anzahl, "6");
    EXPECT_EQ(wahl[1].Anzahl, "1,5");

    EXPECT_EQ(f->LabelSystem->Caption(), f->SystemTabelle[6].Name);
    EXPECT_EQ(f->LabelNennweite->Caption(), "150");
    EXPECT_EQ(Mengen(), (std::vector<std::string>{"40150001=6,00", "40150004=1,50"}));
    const TAbschnittSatz s = AbschnittLesen(f->ProjektDatei, 1);
    EXPECT_EQ(s.SystemNr, "6");
    EXPECT_EQ(s.DnIndex, "2");
    EXPECT_EQ(s.PosAnzahl, 2);
    EXPECT_EQ(s.ArtId[1], "40150001");
    EXPECT_EQ(s.Anzahl[1], "  6,00");
    EXPECT_TRUE(texte.empty()) << texte.front();

    // Cancelled: the section keeps its positions and nothing is merged.
    konfigurieren = [](TKonfiguratorForm& k) { k.Abbrechen(); };
    EXPECT_FALSE(f->SchornErstellenClick("40", "2", "130"));
    EXPECT_EQ(AbschnittLesen(f->ProjektDatei, 1).ArtId[1], "40150001");
    EXPECT_EQ(TeilWahlLesen(ordner + kWahl2Datei).size(), 2u);
    // ... and stays at its own system and width when it is stored afterwards.
    f->AbschnittSichern();
    EXPECT_EQ(AbschnittLesen(f->ProjektDatei, 1).SystemNr, "6");
    EXPECT_EQ(AbschnittLesen(f->ProjektDatei, 1).DnIndex, "2");
    EXPECT_EQ(AbschnittLesen(f->ProjektDatei, 1).Anzahl[1], "  6,00");

    // A code without configurator, and a width the system does not have, change nothing.
    EXPECT_FALSE(f->SchornErstellenClick("81", "2", "80"));
    EXPECT_FALSE(f->SchornErstellenClick("40", "2", "200"));
    EXPECT_EQ(teile.size(), 2u);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0], "Kein g\xFCltiges System gefunden");
    EXPECT_NE(texte[1].find("200 mm"), std::string::npos) << texte[1];
    EXPECT_EQ(AbschnittLesen(f->ProjektDatei, 1).DnIndex, "2");
}

TEST_F(Hauptfenster, AWidthChangeCarriesTheQuantitiesAndReportsWhatTheNewWidthLacks) {
    std::vector<TNennweitendialog> gezeigt;
    int waehlen = 1; // the second width entry: 150
    KonfiguratorDienste().NennweitendialogZeigen = [&](TNennweitendialog& d) {
        gezeigt.push_back(d);
        d.Index = waehlen;
        d.Eintrag = f->SystemTabelle[1].DN[waehlen + 1];
    };
    // The new width lacks the 500 mm element.
    {
        db::TTable t;
        t.SetDatabaseName(ordner);
        t.SetTableName("read_1_2.DBF");
        t.Open();
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("ARTID").AsString() == "11150002") {
                t.Delete();
                break;
            }
        t.Close();
    }
    Setzen(1, "ANZAHL", "  2,00"); // 11130001
    Setzen(2, "ANZAHL", "  4,00"); // 11130002
    const std::string element500 = f->Table1.FieldByName("BEZEICH_1").AsString();
    Setzen(15, "ANZAHL", "  1,00"); // 99110001, an article of every width

    f->DimButton->Click();
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].Caption, f->LabelSystem->Caption() + " 130 mm");
    EXPECT_EQ(gezeigt[0].VorwahlIndex, 0);
    EXPECT_EQ(f->LabelNennweite->Caption(), "150");
    EXPECT_EQ(Mengen(), (std::vector<std::string>{"11150001=2,00", "99110001=1,00"}));
    const TAbschnittSatz neu = AbschnittLesen(f->ProjektDatei, 1);
    EXPECT_EQ(neu.DnIndex, "2");
    EXPECT_EQ(neu.PosAnzahl, 2);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], f->msgEsFehlt + "\r\n\r\n 4,00 " + element500 + "\r\n");

    // Cancelled: nothing changes.
    KonfiguratorDienste().NennweitendialogZeigen = [](TNennweitendialog& d) { d.Abbruch = true; };
    f->DimButton->Click();
    EXPECT_EQ(f->LabelNennweite->Caption(), "150");
    EXPECT_EQ(AbschnittLesen(f->ProjektDatei, 1).DnIndex, "2");
}

TEST_F(Hauptfenster, ASignalToEndStoresTheCurrentSectionAsClosingTheWindowDoes) {
    // The quantities typed into the section are only in the working table so far.
    Setzen(1, "ANZAHL", "  3,00");
    Setzen(2, "ANZAHL", "  1,00");
    Setzen(15, "ANZAHL", "  2,00");
    ASSERT_NE(AbschnittLesen(f->ProjektDatei, 1).PosAnzahl, 3);
    const std::string datei = f->ProjektDatei;
    ::raise(SIGTERM);
    vcl::Application->Run();
    EXPECT_TRUE(vcl::Application->Terminated());
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(AbschnittLesen(datei, 1).PosAnzahl, 3);
    EXPECT_TRUE(texte.empty());
}

TEST(Nennweite, TheArticleOfAnotherWidthHasTheWidthInCharactersThreeToFive) {
    const struct {
        const char* alt;
        const char* weite;
        const char* neu;
    } faelle[] = {{"11130001", "150", "11150001"},
                  {"11130001", "80", "11080001"},
                  {"99110002", "180", "99110002"},
                  {"40150004", " 200", "40200004"}};
    for (const auto& c : faelle)
        EXPECT_EQ(ArtikelInWeite(c.alt, c.weite), c.neu) << c.alt << " " << c.weite;
}

TEST(Bilder, APictureIsFittedIntoItsBoxAndFoundByTheSystemCode) {
    EXPECT_EQ(BildEinpassen(200, 300), (TBildMass{90, 135}));
    EXPECT_EQ(BildEinpassen(300, 200), (TBildMass{100, 67}));
    EXPECT_EQ(BildEinpassen(741, 1000), (TBildMass{100, 135}));
    EXPECT_EQ(BildOrdner("61"), "DWZE");
    EXPECT_EQ(BildOrdner("98"), "EWFU");
    EXPECT_EQ(BildOrdner("81"), "");
}

TEST_F(Hauptfenster, TheSurchargesOfTheSectionsAddUpWhenTheFileMenuOpens) {
    // Section 1: two elements of 1000 mm, 4,20 kg at 3000 EUR/t: LZ 12,60.
    Setzen(1, "ANZAHL", "  2,00");
    f->AbschnittRechnen("0,00");
    ASSERT_EQ(f->Label_LzPr->Caption(), "   12,60");
    // Section 2 of the same system: one 500 mm element, 1,10 kg: LZ 3,30.
    f->NeuButton->Click();
    Setzen(2, "ANZAHL", "  1,00");
    f->AbschnittRechnen("0,00");
    ASSERT_EQ(f->Label_LzPr->Caption(), "    3,30");
    f->Datei1->Click();
    EXPECT_EQ(f->LzBut->Caption(), "   15,90");
    EXPECT_TRUE(f->LZAktiv);
    EXPECT_EQ(f->AktAbschnitt, 0); // ends on the first section

    // Without quantities: the zero amount in eight characters, and no surcharge note.
    f->AnzahlLoeschenClick();
    f->vor();
    f->AnzahlLoeschenClick();
    f->RechneLz();
    EXPECT_EQ(f->LzBut->Caption(), "    0,00");
    EXPECT_FALSE(f->LZAktiv);
}

TEST_F(Hauptfenster, ANumberThatCannotBeReadIsReportedInTheProgramsWords) {
    // The price overview with an empty tax rate, as a fresh settings file has it: the
    // message names the setting.
    f->SumButton->Click();
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte[0], f->msgKeineZahl + rtl::FromUtf8(" % Mwst. (Anwendereinstellungen) = \"\""));
    texte.clear();
    // Any handler that leaves an error to the application.
    try {
        rtl::StrToFloat("12,5x");
    } catch (...) {
        vcl::Application->HandleException(f);
    }
    EXPECT_EQ(texte, std::vector<std::string>{f->msgKeineZahl + " 12,5x"});
}

TEST_F(Hauptfenster, TheAlloyRateIsAskedAgainUntilItIsANumber) {
    std::deque<std::string> antworten = {"viel", "4000"};
    std::vector<std::string> vorgaben;
    vcl::testing::SetModalResponder([&](vcl::TForm& form) {
        auto* eingabe = dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&form, "Edit"));
        if (!eingabe) {
            std::deque<std::string> knoepfe;
            MeldungBeantworten(form, texte, knoepfe);
            return;
        }
        vorgaben.push_back(eingabe->Text());
        eingabe->SetText(antworten.front());
        antworten.pop_front();
        dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, "OK"))->Click();
    });
    f->Preiszuschlaege1->Click();
    ASSERT_EQ(vorgaben.size(), 2u);
    EXPECT_EQ(vorgaben[1], "viel");
    EXPECT_EQ(texte, std::vector<std::string>{f->msgEingabeWiederholen});
    EXPECT_EQ(IniDateiLesen(ordner + kEinstellungsDatei, "user", "lzkg"), "4000");
    EXPECT_EQ(f->LZKG, 4000);
    // The next recalculation uses it: 4,20 kg at 4000 EUR/t.
    Setzen(1, "ANZAHL", "  2,00");
    f->AbschnittRechnen("0,00");
    EXPECT_EQ(f->Label_LzPr->Caption(), "   16,80");
}

TEST_F(Hauptfenster, GeneratedPricesCarryTheMarkUpAndLeaveOtherSystemsAlone) {
    f->ProjektSchliessen();
    for (const char* name : {"0Artikel.dbf", "0SysArti.dbf"})
        fs::copy_file(fs::path(MIVO_SUITE_DIR) / name, ordner + name, fs::copy_options::overwrite_existing);
    {
        db::TTable t;
        t.SetDatabaseName(ordner);
        t.SetTableName("Gewicht.dbf");
        t.CreateTable({{"CODE", 'C', 2, 0}, {"W1", 'C', 8, 0}, {"W2", 'C', 8, 0}});
        t.Open();
        t.Append();
        t.Fields(0).SetAsString("11");
        t.Fields(1).SetAsString("2,10");
        t.Fields(2).SetAsString("X");
        t.Post();
        t.Close();
    }
    const std::string anderes = Lesen(ordner + "read_6_1.DBF");
    std::vector<std::string> meldungen;
    const auto melden = [&](const std::string& t) { meldungen.push_back(t); };
    const auto preis = [&](const char* tabelle, const char* artId) {
        db::TTable t;
        t.SetDatabaseName(ordner);
        t.SetTableName(tabelle);
        t.Open();
        std::string p;
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("ARTID").AsString() == artId) p = t.FieldByName("PREIS").AsString();
        return p;
    };
    ASSERT_EQ(rtl::Trim(preis("read_1_1.DBF", "11130001")), "62,40");
    for (int mal = 0; mal < 2; ++mal) { // twice: the master table is read afresh each time
        PreisTabellenLeeren(ordner, f->SystemTabelle, "11");
        SystemPreiseErzeugen(ordner, f->SystemTabelle, "11", 1.10, melden);
        EXPECT_EQ(preis("read_1_1.DBF", "11130001"), "   68,64");
        EXPECT_EQ(preis("write_1_2.DBF", "11150001"), preis("read_1_2.DBF", "11150001"));
    }
    EXPECT_EQ(Lesen(ordner + "read_6_1.DBF"), anderes);
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_THROW(SystemPreiseErzeugen(ordner, f->SystemTabelle, "77", 1, melden), std::exception);

    // The system table anew: each system's widths in the order of "0SysArti.dbf", the
    // lists without widths.
    TSystemTabelle systeme;
    TGewichtTabelle gewichte;
    SystemtabelleAufbauen(ordner, systeme, gewichte, melden);
    EXPECT_EQ(systeme[1].Code, "11");
    EXPECT_EQ(systeme[1].DN[1], "130");
    EXPECT_EQ(systeme[1].DN[3], "180");
    EXPECT_EQ(systeme[1].DN[4], "X");
    EXPECT_EQ(systeme[15].DN[1], "999");
    EXPECT_EQ(systeme[9].DN[1], "X");
    EXPECT_EQ(systeme[30].DN[1], "140") << "the Pyronal line takes the widths of its code";
    EXPECT_EQ(gewichte[1].Code, "11");
    EXPECT_EQ(gewichte[1].Wert[1], "2,10");
    EXPECT_EQ(gewichte[1].Wert[2], "X");
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
}

TEST_F(Hauptfenster, AListIsBuiltIntoItsTablesAndTheCommandAsksForItsSystem) {
    ListeSchreiben(ordner + "Zubehoer.mbf", {{"Regenhaube", "45,50"}, {"Funkenschutzgitter", "12,00"}});
    ListenTabellenAufbauen(ordner, *ListeVonArt("Zubeh\xF6r"), "0,00");
    db::TTable t;
    t.SetDatabaseName(ordner);
    t.SetTableName("write_15_1.DBF");
    t.Open();
    ASSERT_EQ(t.RecordCount(), 2);
    t.First();
    t.Next();
    EXPECT_EQ(rtl::Trim(t.FieldByName("ARTID").AsString()), "2");
    EXPECT_EQ(t.FieldByName("ARTGRP").AsString(), "990");
    EXPECT_EQ(rtl::Trim(t.FieldByName("BEZEICH_1").AsString()), "Funkenschutzgitter");
    EXPECT_EQ(rtl::Trim(t.FieldByName("PREIS").AsString()), "12,00");
    t.Close();

    // With a section of system 1 shown, the accessories command names its system only.
    int gezeigt = 0;
    KonfiguratorDienste().ListendialogZeigen = [&](const std::string&, const std::string&) { ++gezeigt; };
    f->ZubehoerClick();
    EXPECT_EQ(gezeigt, 0);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], f->msgSystemWaehlen + " " + f->SystemTabelle[15].Name);
}

} // namespace

namespace {

TEST_F(Hauptfenster, TheArticleUnderTheCursorShowsItsDimensionDrawing) {
    fs::copy_file(fs::path(MIVO_SUITE_DIR) / "0Artikel.dbf", ordner + "0Artikel.dbf",
                  fs::copy_options::overwrite_existing);
    fs::copy(fs::path(MIVO_SUITE_DIR) / "MassTab", ordner + "MassTab", fs::copy_options::recursive);
    EXPECT_FALSE(f->Image1->Visible());
    EXPECT_TRUE(f->Image3->Visible());
    f->Table1.First(); // 11130001, a length element of system code 11
    f->DBGrid1->OnClick(f->DBGrid1);
    EXPECT_TRUE(f->BildGezeigt);
    EXPECT_TRUE(f->Image1->Visible());
    EXPECT_FALSE(f->Image3->Visible());
    EXPECT_EQ(f->Image1->Picture().Width(), 300);
    EXPECT_EQ(f->Image1->Width(), 100);
    EXPECT_EQ(f->Image1->Height(), 135);
    EXPECT_EQ(f->LabelArtId->Caption(), "11130001");
    // Leaving the grid hides it; an article without a picture shows the placeholder.
    f->ArtikelJPGWeg();
    EXPECT_FALSE(f->BildGezeigt);
    EXPECT_TRUE(f->Image3->Visible());
    fs::remove(ordner + "MassTab/EWFU/EWFU_02.jpg");
    f->Table1.Next();
    f->ArtikelJPG();
    EXPECT_FALSE(f->BildGezeigt);
    EXPECT_FALSE(f->Image1->Visible());
    EXPECT_TRUE(f->Image3->Visible());
    // A click on the placeholder does nothing.
    f->Image1->OnClick(f->Image1);
    EXPECT_TRUE(texte.empty()) << texte.front();
}

// The second description was cut at 150 pixels with no way to read the rest: its title edge
// widens the column, as in a data grid.
TEST_F(Hauptfenster, TheSecondDescriptionIsWidenedAtItsTitleEdge) {
    TDBGrid* g = f->DBGrid1;
    const int breite = g->ColWidths(4), links = g->ColWidths(3), rechts = g->ColWidths(5);
    g->SetLeftCol(2); // scrolled right, as the window is too narrow for all columns
    const vcl::TRect titel = g->CellRect(4, 0);
    ASSERT_FALSE(titel.Right == 0) << "title of the column not in view";
    const int rand = 2; // the grid's frame
    vcl::testing::MouseDown(g, rand + titel.Right, rand + 5);
    vcl::testing::MouseMove(g, rand + titel.Right + 120, rand + 5, {vcl::ssLeft});
    vcl::testing::MouseUp(g, rand + titel.Right + 120, rand + 5);
    EXPECT_EQ(g->ColWidths(4), breite + 120);
    EXPECT_EQ(g->ColWidths(3), links);
    EXPECT_EQ(g->ColWidths(5), rechts);
    EXPECT_TRUE(texte.empty()) << texte.front();
}

// Closing the project left the last article's picture in the right-hand panel.
TEST_F(Hauptfenster, ClosingTheProjectTakesTheArticlePictureAway) {
    fs::copy_file(fs::path(MIVO_SUITE_DIR) / "0Artikel.dbf", ordner + "0Artikel.dbf",
                  fs::copy_options::overwrite_existing);
    fs::copy(fs::path(MIVO_SUITE_DIR) / "MassTab", ordner + "MassTab", fs::copy_options::recursive);
    f->Table1.First();
    f->DBGrid1->OnClick(f->DBGrid1);
    ASSERT_TRUE(f->Image1->Visible());
    f->KundenSchliessen1->Click();
    EXPECT_FALSE(f->ProjektOffen);
    EXPECT_FALSE(f->Image1->Visible());
    EXPECT_TRUE(f->Image3->Visible());
    EXPECT_FALSE(f->BildGezeigt);
}

} // namespace

namespace {

TEST_F(Hauptfenster, ANewSketchComesFromTheTemplateAndIsNotOverwrittenUnasked) {
    // A paint program that does nothing.
    f->IniSchreiben("PATH", "paintpath", "true");
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "skizze.bmp", "Vorlage"));
    const std::string skizze = projekte + "SK-" + fs::path(f->ProjektDatei).stem().string() + ".BMP";
    EXPECT_EQ(f->SkizzenDatei(), skizze);
    f->skizze1Click();
    EXPECT_EQ(Lesen(skizze), "Vorlage");
    // Answered No: the sketch stays as it is.
    ASSERT_TRUE(rtl::WriteFileBytes(skizze, "gezeichnet"));
    vcl::testing::SetModalResponder([this](vcl::TForm& form) {
        std::deque<std::string> knoepfe = {"No"};
        MeldungBeantworten(form, texte, knoepfe);
    });
    f->skizze1Click();
    EXPECT_EQ(Lesen(skizze), "gezeichnet");
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_NE(texte[0].find("SK-"), std::string::npos) << texte[0];
}

} // namespace
