// Projects, sections and the article grid of the main window, built headless over the
// sample catalogue: a new project with its first section, quantities typed into the grid
// and their totals, storing and showing sections, opening, converting and refusing files,
// and the section commands with the outcomes of the section-assignment dialog.
#include "tarifo_fixture.h"

#include "pricetool/config/config_services.h"
#include "pricetool/main/article_tables.h"
#include "pricetool/main/copy_dialog.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/main_services.h"
#include "pricetool/main/picture_dialogs.h"
#include "pricetool/main/price_summary.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/resubmission.h"
#include "pricetool/main/project_data_dialog.h"
#include "pricetool/main/project_search.h"
#include "pricetool/main/resubmission.h"
#include "pricetool/main/section_record.h"
#include "pricetool/main/settings_file.h"
#include "pricetool/main/windows.h"
#include "pricetool/main/working_tables.h"

#include "platform/db/table.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/dialogs.h"

#include <deque>
#include <functional>

using namespace tarifo;
using namespace tarifo_test;

namespace {

// A project whose first section has a system and width; the others are free.
TAbschnitte EinAbschnitt(const std::string& name, const std::string& system, const std::string& dn) {
    TAbschnitte p;
    for (TAbschnittSatz& s : p)
        s.Name = "-----";
    p[1].Name = name;
    p[1].SystemNr = system;
    p[1].DnIndex = dn;
    p[1].ObjektRabatt = "0,00";
    return p;
}

class Projekte : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        projekte = Wurzel() + "/projekte/";
        fs::create_directories(projekte);
        Einstellungen("7");
        vcl::testing::SetModalResponder([this](vcl::TForm& form) { Antworten(form); });
        f = TarifoStarten();
        f->Show();
    }
    void TearDown() override {
        rtl::SetWriteFaultHook(nullptr);
        Aufraeumen();
    }
    void Einstellungen(const std::string& adm) {
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                        "[USER]\r\nadm=" + adm + "\r\n[PATH]\r\nprojektpath=" + projekte +
                                            "\r\n[GENERAL]\r\nwindows_ver=10\r\n"));
    }

    // Message boxes: the text is recorded and the next queued button (else OK or Yes)
    // pressed. The copy dialog ticks the queued target.
    void Antworten(vcl::TForm& form) {
        // The project-data dialog: its proposal is recorded and OK pressed.
        if (auto* daten = dynamic_cast<TForm2*>(&form)) {
            vorschlaege.push_back(daten->Felder[1]->Text());
            EXPECT_EQ(daten->PathLabel->Caption(), projekte);
            if (eingabe)
                eingabe(*daten);
            else
                EXPECT_EQ(daten->Felder[10]->Text(), daten->Felder[1]->Text());
            daten->Button3->Click();
            return;
        }
        if (auto* kopie = dynamic_cast<TForm14*>(&form)) {
            for (const int z : kopierZiele)
                kopie->Ziele[z]->SetChecked(true);
            kopie->OkButton->Click();
            return;
        }
        MeldungBeantworten(form, texte, knoepfe);
    }

    // The section-assignment dialog answers from a queue; an empty queue presses "manuell"
    // on what it was given.
    void DialogEinsetzen() {
        KonfiguratorDienste().AbschnittsdialogZeigen = [this](TAbschnittsdialog& d) {
            gezeigt.push_back(d);
            if (dialoge.empty()) {
                d.Manuell = d.EingabeVollstaendig = d.RabattGueltig = d.SystemUnveraendert = true;
                return;
            }
            const TAbschnittsdialog antwort = dialoge.front();
            dialoge.pop_front();
            d.Name = antwort.Name.empty() ? d.Name : antwort.Name;
            d.SystemEintrag = antwort.SystemEintrag;
            d.DnEintrag = antwort.DnEintrag;
            d.ObjektRabatt = antwort.ObjektRabatt.empty() ? d.ObjektRabatt : antwort.ObjektRabatt;
            d.Abbruch = antwort.Abbruch;
            d.Manuell = antwort.Manuell;
            d.Automatisch = antwort.Automatisch;
            d.EN13384 = antwort.EN13384;
            d.EingabeVollstaendig = antwort.EingabeVollstaendig;
            d.RabattGueltig = antwort.RabattGueltig;
            d.SystemUnveraendert = antwort.SystemUnveraendert;
        };
    }
    static TAbschnittsdialog Manuell(const std::string& name, int systemEintrag, int dnEintrag,
                                     const std::string& rabatt = "0,00") {
        TAbschnittsdialog d;
        d.Name = name;
        d.SystemEintrag = systemEintrag;
        d.DnEintrag = dnEintrag;
        d.ObjektRabatt = rabatt;
        d.Manuell = d.EingabeVollstaendig = d.RabattGueltig = true;
        return d;
    }

    // A new project through the start button with the first section of system 1 at its
    // first width, as the dialogs' defaults make it.
    void NeuesProjekt() {
        f->NeuerKundeButton->Click();
        ASSERT_TRUE(f->ProjektOffen);
        ASSERT_TRUE(f->DBGrid1->Visible());
    }

    // Quantities and positions straight into the working table, as the grid posts them.
    void Setzen(int zeile, const char* feld, const std::string& wert) {
        f->Table1.First();
        for (int i = 1; i < zeile; ++i)
            f->Table1.Next();
        f->Table1.Edit();
        f->Table1.FieldByName(feld).SetAsString(wert);
        f->Table1.Post();
    }
    std::string Feld(int zeile, const char* feld) {
        f->Table1.First();
        for (int i = 1; i < zeile; ++i)
            f->Table1.Next();
        return f->Table1.FieldByName(feld).AsString();
    }
    TAbschnittSatz Satz(int k) { return AbschnittLesen(f->ProjektDatei, k); }
    std::vector<std::string> Liste() {
        std::vector<std::string> v;
        for (int i = 0; i < f->ListBox1->Items().Count(); ++i)
            v.push_back(f->ListBox1->Items().Strings(i));
        return v;
    }
    // Types into a cell of the grid as a user does: the first character opens the editor.
    void Tippen(int col, int row, const std::string& text) {
        f->DBGrid1->SetFocus();
        f->DBGrid1->SetRow(row);
        f->DBGrid1->SetCol(col);
        vcl::testing::TypeText(text.substr(0, 1), f->DBGrid1);
        vcl::testing::TypeText(text.substr(1));
    }
    std::string Heute() { return rtl::FormatDateTime("yyyymmdd", rtl::Date()); }
    // A quantity in the first section, then a second section from the section dialog.
    void ZweiterAbschnitt(const TAbschnittsdialog& d) {
        Setzen(1, "ANZAHL", "  1,00");
        f->AbschnittRechnen("0,00");
        dialoge = {d};
        f->AbschnittNeu1->Click();
    }
    // Stores the section, answering the question about another user's newer record.
    void SichernMitFrage(const char* antwort) {
        knoepfe = {antwort};
        f->AbschnittSichern();
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_NE(texte[0].find(Key("Dieser Abschnitt wurde inzwischen von einem anderen Benutzer gespeichert.")),
                  std::string::npos)
            << texte[0];
    }

    std::string ordner;
    std::string projekte;
    TForm1* f = nullptr;
    std::vector<std::string> texte;
    std::vector<std::string> vorschlaege;
    std::function<void(TForm2&)> eingabe; // types into the project-data dialog before OK
    std::deque<std::string> knoepfe;
    std::vector<int> kopierZiele;
    std::deque<TAbschnittsdialog> dialoge;
    std::vector<TAbschnittsdialog> gezeigt;
};

} // namespace

TEST_F(Projekte, NewProjectFirstSectionAndAQuantityTypedIntoTheGrid) {
    NeuesProjekt();
    EXPECT_EQ(f->ProjektDatei, projekte + Heute() + "-7-1.klx");
    EXPECT_EQ(rtl::FileSize(f->ProjektDatei), 74800);
    EXPECT_EQ(f->Caption(), "Varo Kalkulation f\xFCr : < " + f->ProjektDatei + " >");
    EXPECT_EQ(Liste()[0], "Schornstein 1");
    EXPECT_EQ(Liste()[1], "-----");
    EXPECT_EQ(f->LabelSystem->Caption(), "EW 0,6 mm");
    EXPECT_EQ(f->LabelNennweite->Caption(), "130");
    EXPECT_EQ(f->LabelAbschnitt->Caption(), "1/10  Schornstein 1");
    EXPECT_FALSE(f->ImageStart->Visible());
    // The priced articles of the width: fourteen of the width and two of every width.
    EXPECT_EQ(f->DBGrid1->RowCount(), 17);
    EXPECT_EQ(f->DBGrid1->Cells(2, 1), Key("Längenelement 1000 mm"));
    EXPECT_EQ(f->DBGrid1->Cells(3, 1), "EW-130-01");
    EXPECT_EQ(f->DBGrid1->Cells(5, 1), "   62,40");
    EXPECT_EQ(f->DBGrid1->Cells(6, 1), "    0,00");
    EXPECT_EQ(f->DBGrid1->Cells(2, 4), Key("Bogen 45°"));
    EXPECT_EQ(f->Label17->Caption(), "    0,00");
    const TAbschnittSatz kopf = Satz(1);
    EXPECT_EQ(kopf.Zeilen[1], Heute() + "-7-1");
    EXPECT_EQ(kopf.Zeilen[10], Heute() + "-7-1");
    EXPECT_EQ(kopf.Zeilen[3], rtl::FormatDateTime("dd.mm.yyyy", rtl::Date()));
    EXPECT_EQ(kopf.Zeilen[16], "0");
    EXPECT_EQ(kopf.Rabatt[30], "0,00");
    EXPECT_EQ(kopf.LzProzent, "100,00");
    EXPECT_EQ(Satz(2).Zeilen[2], "0");
    EXPECT_EQ(IniDateiLesen(ordner + kEinstellungsDatei, "User", "Angebotsnr"), "1");

    // A quantity typed into the first row; leaving the row posts and prices it.
    Tippen(1, 1, "2");
    EXPECT_TRUE(f->DBGrid1->Geaendert());
    vcl::testing::SendKey(vcl::VK_DOWN);
    EXPECT_EQ(f->DBGrid1->Row(), 2);
    EXPECT_EQ(f->DBGrid1->Cells(1, 1), "  2,00");
    EXPECT_EQ(f->Label17->Caption(), "  124,80");
    EXPECT_EQ(f->Label12->Caption(), "    2,00"); // two metres
    EXPECT_EQ(f->Label_LzKg->Caption(), "4,20");
    EXPECT_EQ(f->Label20->Caption(), "LZ 12,60 TZ 0,00");
    EXPECT_EQ(f->Label_LzPr->Caption(), "   12,60");
    EXPECT_FALSE(f->Label2->Visible()); // conditions hidden
    EXPECT_FALSE(f->Label8->Visible()); // no object discount
    EXPECT_FALSE(f->Abschnitte[1].Gespeichert);
    EXPECT_TRUE(texte.empty()) << texte.front();

    // Moving to the first section stores this one and shows it again from its record.
    f->Erster1->Click();
    const TAbschnittSatz s = Satz(1);
    EXPECT_EQ(s.Name, "Schornstein 1");
    EXPECT_EQ(s.SystemNr, "1");
    EXPECT_EQ(s.DnIndex, "1");
    EXPECT_TRUE(s.Gespeichert);
    EXPECT_EQ(s.PosAnzahl, 1);
    EXPECT_EQ(s.ArtId[1], "11130001");
    EXPECT_EQ(s.Anzahl[1], "  2,00");
    EXPECT_EQ(f->DBGrid1->Cells(1, 1), "  2,00");
    EXPECT_EQ(f->Label17->Caption(), "  124,80");

    // A second section through its button: without the assignment window the values it
    // was given are taken, the name of the section shown and the first system and width.
    f->NeuButton->Click();
    EXPECT_EQ(Liste()[1], "Schornstein 1");
    EXPECT_EQ(f->ListBox1->ItemIndex(), 1);
    EXPECT_EQ(f->LabelAbschnitt->Caption(), "2/10  Schornstein 1");
    EXPECT_EQ(f->DBGrid1->Cells(1, 1), "");
    EXPECT_EQ(f->Label17->Caption(), "    0,00");
    EXPECT_EQ(Satz(2).SystemNr, "1");
    EXPECT_EQ(Satz(1).Anzahl[1], "  2,00");
    EXPECT_TRUE(texte.empty()) << texte.front();
}

TEST_F(Projekte, DownOnTheLastRowTakesTheQuantityTypedThere) {
    NeuesProjekt();
    const int letzte = f->DBGrid1->RowCount() - 1;
    ASSERT_EQ(f->DBGrid1->Cells(3, letzte), "EW-Z-02");
    Tippen(1, letzte, "3");
    vcl::testing::SendKey(vcl::VK_DOWN);
    // Posted and priced where the row stands: no empty row behind the table.
    EXPECT_FALSE(f->DBGrid1->Geaendert());
    EXPECT_EQ(f->DBGrid1->Row(), letzte);
    EXPECT_EQ(f->DBGrid1->RowCount(), letzte + 1);
    EXPECT_EQ(f->DBGrid1->Cells(1, letzte), "  3,00");
    EXPECT_FALSE(f->DBGrid1->EditorMode()); // the cell shows the posted value, not the typed one
    EXPECT_EQ(f->Label17->Caption(), "   25,50"); // 3 x 8,50
    EXPECT_TRUE(texte.empty()) << texte.front();
}

TEST_F(Projekte, TheGridAppliesItsInputRulesToAnEditedRow) {
    NeuesProjekt();
    Tippen(1, 2, "abc");
    f->DBGrid1->SetRow(3);
    EXPECT_EQ(texte, std::vector<std::string>{f->msgKeineZahl + " abc"});
    EXPECT_EQ(f->DBGrid1->Cells(1, 2), "");
    EXPECT_EQ(f->Label17->Caption(), "    0,00");

    texte.clear();
    Tippen(0, 3, "12 a");
    Tippen(1, 3, "3");
    f->DBGrid1->SetRow(4);
    EXPECT_EQ(texte, std::vector<std::string>{Key("Eingabe nur 0 bis 9 und . zulässig!")});
    EXPECT_EQ(f->DBGrid1->Cells(0, 3), "");
    EXPECT_EQ(f->DBGrid1->Cells(1, 3), "  3,00"); // the quantity is still taken

    texte.clear();
    Tippen(0, 4, "1,2");
    Tippen(1, 4, "0,00");
    f->DBGrid1->SetRow(5);
    EXPECT_TRUE(texte.empty());
    EXPECT_EQ(f->DBGrid1->Cells(0, 4), "1.2");
    EXPECT_EQ(f->DBGrid1->Cells(1, 4), ""); // zero is no choice
    // Read-only columns take no input.
    Tippen(5, 5, "1");
    EXPECT_EQ(f->DBGrid1->Cells(5, 5), "   49,60");
    EXPECT_FALSE(f->DBGrid1->Geaendert());
    EXPECT_EQ(f->Label17->Caption(), "   82,50"); // 3 x 27,50

    // A quantity typed and not yet posted belongs to the section that is left.
    Tippen(1, 6, "4");
    f->Vor1->Click();
    const TAbschnittSatz s = Satz(1);
    ASSERT_EQ(s.PosAnzahl, 2);
    EXPECT_EQ(s.ArtId[2], "11130006");
    EXPECT_EQ(s.Anzahl[2], "  4,00");
}

// The grid's editor takes no more than the table's field holds (quantity 8, position 30
// characters, the section record's slots alike): what the user sees typed is what is
// posted and stored, not a text cut when the row is left.
TEST_F(Projekte, TheGridTakesAsMuchAsTheFieldsKeep) {
    NeuesProjekt();
    const std::string position = "1.2.3.4.5.6.7.8.9.10.11.12.13.14.15";
    const struct {
        int zeile;
        std::string anzahl, position;
        std::string anzahlGetippt, positionGetippt; // what the editor shows
        std::string anzahlGespeichert;
    } faelle[] = {
        {1, "2", "7", "2", "7", "  2,00"},
        {2, "99999,99", "1.1", "99999,99", "1.1", "99999,99"},
        {3, "99999,994", position, "99999,99", position.substr(0, 30), "99999,99"},
        {4, "0,1234567", position + "9", "0,123456", position.substr(0, 30), "  0,12"},
    };
    for (const auto& fall : faelle) {
        Tippen(0, fall.zeile, fall.position);
        EXPECT_EQ(f->DBGrid1->Cells(0, fall.zeile), fall.positionGetippt) << fall.position;
        Tippen(1, fall.zeile, fall.anzahl);
        EXPECT_EQ(f->DBGrid1->Cells(1, fall.zeile), fall.anzahlGetippt) << fall.anzahl;
        vcl::testing::SendKey(vcl::VK_DOWN);
        EXPECT_EQ(f->DBGrid1->Cells(1, fall.zeile), fall.anzahlGespeichert) << fall.anzahl;
        EXPECT_EQ(f->DBGrid1->Cells(0, fall.zeile), fall.positionGetippt) << fall.position;
    }
    EXPECT_TRUE(texte.empty()) << texte.front();
    f->Erster1->Click();
    const TAbschnittSatz s = Satz(1);
    ASSERT_EQ(s.PosAnzahl, static_cast<int>(std::size(faelle)));
    for (int i = 1; i <= s.PosAnzahl; ++i) {
        const auto& fall = faelle[i - 1];
        EXPECT_EQ(s.Anzahl[i], fall.anzahlGespeichert) << i;
        EXPECT_EQ(s.Position[i], fall.positionGetippt) << i;
        EXPECT_EQ(f->DBGrid1->Cells(1, fall.zeile), fall.anzahlGespeichert) << i;
        EXPECT_EQ(f->DBGrid1->Cells(0, fall.zeile), fall.positionGetippt) << i;
    }
}

TEST_F(Projekte, ANegativeQuantityOrADiscountOver100PercentIsAskedAboutNamingTheField) {
    DialogEinsetzen();
    NeuesProjekt();
    const std::string trotzdem = "\r\n\r\n" + Key("Trotzdem übernehmen?");
    // A negative quantity: No takes it back, Yes keeps it and it lowers the total.
    knoepfe = {"No"};
    Tippen(1, 2, "-5");
    f->DBGrid1->SetRow(3);
    EXPECT_EQ(texte, std::vector<std::string>{Key("Anzahl") + " -5: " + Key("Eine negative Anzahl mindert die Summe.") +
                                              trotzdem});
    EXPECT_EQ(f->DBGrid1->Cells(1, 2), "");
    EXPECT_EQ(f->Label17->Caption(), "    0,00");
    texte.clear();
    knoepfe = {"Yes"};
    Tippen(1, 2, "-1");
    f->DBGrid1->SetRow(3);
    EXPECT_EQ(texte.size(), 1u);
    EXPECT_EQ(f->DBGrid1->Cells(1, 2), " -1,00");
    // A quantity of the kind a quote has is taken without a word.
    texte.clear();
    Tippen(1, 4, "2");
    f->DBGrid1->SetRow(5);
    EXPECT_TRUE(texte.empty());

    // An object discount over 100 %: No shows the dialog again, Yes takes it; 100 % is
    // asked about by no one.
    const std::string frage = Key("Objektrabatt") + " 150,00 %: " + Key("Über 100 % wird der Nettopreis negativ.") + trotzdem;
    dialoge = {Manuell("Kamin", 0, 1, "150,00"), Manuell("Kamin", 0, 1, "100,00")};
    texte.clear();
    knoepfe = {"No"};
    gezeigt.clear();
    f->AbschnittNeu1->Click();
    EXPECT_EQ(gezeigt.size(), 2u);
    EXPECT_EQ(texte, std::vector<std::string>{frage});
    EXPECT_EQ(Satz(f->AktAbschnitt + 1).ObjektRabatt, "100,00");
    dialoge = {Manuell("Kamin", 0, 1, "150,00")};
    texte.clear();
    knoepfe = {"Yes"};
    gezeigt.clear();
    f->AbschnittNeu1->Click();
    EXPECT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(texte, std::vector<std::string>{frage});
    EXPECT_EQ(Satz(f->AktAbschnitt + 1).ObjektRabatt, "150,00");
}

TEST_F(Projekte, ShowingASectionPutsItsStoredPositionsIntoTheTableAndStoringTakesThemBack) {
    NeuesProjekt();
    TAbschnittSatz s = Satz(1);
    s.Name = "Schornstein 1";
    s.SystemNr = "1";
    s.DnIndex = "1";
    s.ObjektRabatt = "0,00";
    s.PosAnzahl = 7;
    s.ArtId[1] = "11130002";
    s.Anzahl[1] = "  1,00";
    s.Position[1] = "1";
    s.ArtId[3] = "11130005";
    s.Anzahl[3] = "  5,00";
    s.Position[3] = "3";
    s.ArtId[5] = "12345678"; // no longer in the price table
    s.Anzahl[5] = "  9,00";
    s.ArtId[7] = "11130005";
    s.Anzahl[7] = "  7,00";
    s.Position[7] = "7";
    s.ArtId[8] = "11130001"; // behind the count: not used
    s.Anzahl[8] = "  8,00";
    AbschnittSchreiben(f->ProjektDatei, 1, s);
    f->AbschnittLaden();
    EXPECT_EQ(Feld(1, "ANZAHL"), "");
    EXPECT_EQ(Feld(2, "ANZAHL"), "  1,00");
    EXPECT_EQ(Feld(2, "POSITION"), "1");
    EXPECT_EQ(Feld(5, "ANZAHL"), "  7,00"); // the later slot wins
    EXPECT_EQ(Feld(5, "POSITION"), "7");
    EXPECT_EQ(f->Label17->Caption(), "  386,10"); // 38,90 + 7 x 49,60
    // The article the price list lost is named before storing drops it; empty slots are no articles.
    EXPECT_EQ(texte, std::vector<std::string>{"Schornstein 1: nicht mehr in der Preisliste\nArtikel 12345678, Anzahl 9,00\n" +
                                              Key("Diese Positionen entfallen aus dem Abschnitt.")});
    texte.clear();

    f->AbschnittSichern();
    const TAbschnittSatz g = Satz(1);
    EXPECT_EQ(g.PosAnzahl, 2);
    EXPECT_EQ(g.ArtId[1], "11130002");
    EXPECT_EQ(g.ArtId[2], "11130005");
    EXPECT_EQ(g.Anzahl[2], "  7,00");
    EXPECT_EQ(g.Position[2], "7");
    f->AbschnittLaden();
    EXPECT_TRUE(texte.empty()) << texte.front();

    // A damaged count reaches no further than the 50 slots.
    TAbschnittSatz kaputt = Satz(1);
    kaputt.PosAnzahl = 100000;
    kaputt.ArtId[50] = "11130003";
    kaputt.Anzahl[50] = "  5,00";
    AbschnittSchreiben(f->ProjektDatei, 1, kaputt);
    f->AbschnittLaden();
    EXPECT_EQ(Feld(3, "ANZAHL"), "  5,00");
    EXPECT_EQ(Feld(1, "ANZAHL"), "  8,00"); // slot 8, still in the record from before

    // A quantity of 0,00 is no position; nothing chosen stores none.
    Setzen(1, "ANZAHL", "");
    Setzen(2, "ANZAHL", "0,00");
    Setzen(3, "ANZAHL", "");
    Setzen(5, "ANZAHL", "");
    f->AbschnittSichern();
    EXPECT_EQ(Satz(1).PosAnzahl, 0);
}

TEST_F(Projekte, DiscountsShowOnlyWhileTheConditionsAreShown) {
    NeuesProjekt();
    f->AbschnittSichern();
    TAbschnittSatz kopf = Satz(1);
    kopf.Rabatt[1] = "15,00";  // group "10", the pipes
    kopf.Rabatt[26] = "10,00"; // the project's object discount
    kopf.ObjektRabatt = "5,00";
    kopf.PosAnzahl = 1;
    kopf.ArtId[1] = "11130001";
    kopf.Anzahl[1] = "  1,00";
    AbschnittSchreiben(f->ProjektDatei, 1, kopf);
    f->Abschnitte[1].Rabatt = kopf.Rabatt;
    f->AbschnittLaden();
    EXPECT_EQ(Feld(1, "A_RABATT"), "    0,00");
    EXPECT_EQ(Feld(4, "A_RABATT"), "    0,00");
    EXPECT_FALSE(f->Label2->Visible());
    EXPECT_TRUE(f->Label8->Visible()); // an object discount: net shown
    EXPECT_EQ(f->Label3->Caption(), "5,00");
    EXPECT_EQ(f->Label8->Caption(), "   59,28"); // 62,40 x 0,95

    f->KonditionenAnzeigen = true;
    f->AbschnittLaden();
    EXPECT_EQ(Feld(1, "A_RABATT"), "   15,00");
    EXPECT_EQ(Feld(4, "A_RABATT"), "    0,00"); // group "22" has no discount
    EXPECT_TRUE(f->Label2->Visible());
    EXPECT_EQ(f->Label17->Caption(), "   62,40");
    EXPECT_EQ(f->Label2->Caption(), "   53,04");
}

TEST_F(Projekte, FiftyPositionsAreStoredAndTheFiftyFirstIsReported) {
    NeuesProjekt();
    f->AbschnittSichern();
    // A price table of 51 articles for system 1 at its first width.
    db::TTable t;
    t.SetDatabaseName(ordner);
    t.SetTableName("read_1_1.DBF");
    t.CreateTable(ArbeitsTabellenFelder());
    t.Open();
    for (int i = 1; i <= 51; ++i) {
        t.Append();
        t.FieldByName("ARTID").SetAsString(std::to_string(1000 + i));
        t.FieldByName("PREIS").SetAsString("    1,00");
        t.FieldByName("A_RABATT").SetAsString("    0,00");
        t.Post();
    }
    t.Close();
    f->AbschnittLaden();
    for (int i = 1; i <= 51; ++i)
        Setzen(i, "ANZAHL", "  1,00");
    f->AbschnittSichern();
    EXPECT_EQ(texte, std::vector<std::string>{"Es wurden nur 50 Positionen gespeichert!"});
    const TAbschnittSatz s = Satz(1);
    EXPECT_EQ(s.PosAnzahl, 50);
    EXPECT_EQ(s.ArtId[50], "1050");
    f->AbschnittLaden();
    EXPECT_EQ(Feld(50, "ANZAHL"), "  1,00");
    EXPECT_EQ(Feld(51, "ANZAHL"), "");
}

TEST_F(Projekte, AFailedStoreKeepsTheProjectFileAndEndsTheCommand) {
    NeuesProjekt();
    Setzen(1, "ANZAHL", "  2,00");
    const TAbschnittSatz vorher = Satz(1);
    rtl::SetWriteFaultHook([](const std::string& p) { return p.find("/projekte/") != std::string::npos; });
    f->Vor1->Click();
    rtl::SetWriteFaultHook(nullptr);
    ASSERT_EQ(texte.size(), 1u); // the error message
    EXPECT_EQ(Satz(1), vorher);
    EXPECT_EQ(f->ListBox1->ItemIndex(), 0); // the move did not happen
    EXPECT_EQ(rtl::FileSize(f->ProjektDatei), 74800);
    f->Vor1->Click();
    EXPECT_EQ(Satz(1).Anzahl[1], "  2,00");
    EXPECT_EQ(f->ListBox1->ItemIndex(), 1);
}

// Two users in the same section of one project: the second store must not replace the
// first user's section unasked. Yes puts the own version in; No shows theirs.
TEST_F(Projekte, StoringASectionAnotherUserStoredMeanwhileAsksFirst) {
    NeuesProjekt();
    Setzen(1, "ANZAHL", "  2,00");
    f->AbschnittSichern();
    ASSERT_TRUE(texte.empty()) << texte.front();
    // Storing again what is the own state asks nothing.
    f->AbschnittSichern();
    ASSERT_TRUE(texte.empty()) << texte.front();

    // The other user's store of the same section, as their program writes the file.
    const auto andererSpeichert = [&](const std::string& anzahl) {
        TAbschnittSatz b = Satz(1);
        b.PosAnzahl = 1;
        b.ArtId[1] = "11130005";
        b.Anzahl[1] = anzahl;
        b.Position[1] = "B";
        std::string bytes;
        EXPECT_TRUE(rtl::ReadFileBytes(f->ProjektDatei, bytes));
        bytes.replace(0, kAbschnittSatzGroesse, AbschnittSatzSchreiben(b));
        EXPECT_TRUE(rtl::SafeWriteFile(f->ProjektDatei, bytes));
        return b;
    };
    const TAbschnittSatz vonB = andererSpeichert("  9,00");
    Setzen(2, "ANZAHL", "  3,00");
    ASSERT_NO_FATAL_FAILURE(SichernMitFrage("No"));
    EXPECT_EQ(Satz(1), vonB);
    // The grid shows B's section now, and storing it again asks no more.
    EXPECT_EQ(Feld(5, "ANZAHL"), "  9,00");
    f->AbschnittSichern();
    EXPECT_EQ(texte.size(), 1u);
    EXPECT_EQ(Satz(1).Anzahl[1], "  9,00");

    // Yes: the own version replaces B's.
    andererSpeichert("  8,00");
    Setzen(1, "ANZAHL", "  4,00");
    knoepfe = {"Yes"};
    f->AbschnittSichern();
    EXPECT_EQ(texte.size(), 2u);
    const TAbschnittSatz a = Satz(1);
    ASSERT_EQ(a.PosAnzahl, 2);
    EXPECT_EQ(a.Anzahl[1], "  4,00");
    EXPECT_EQ(a.Anzahl[2], "  9,00");
}

// Another user's program storing section k with one position, as it writes the file.
static TAbschnittSatz AndererSpeichert(const std::string& datei, int k, const std::string& artId,
                                       const std::string& anzahl) {
    TAbschnittSatz b = AbschnittLesen(datei, k);
    b.PosAnzahl = 1;
    b.ArtId[1] = artId;
    b.Anzahl[1] = anzahl;
    b.Position[1] = "B";
    std::string bytes;
    EXPECT_TRUE(rtl::ReadFileBytes(datei, bytes));
    bytes.replace(static_cast<std::size_t>(k - 1) * kAbschnittSatzGroesse, kAbschnittSatzGroesse,
                  AbschnittSatzSchreiben(b));
    EXPECT_TRUE(rtl::SafeWriteFile(datei, bytes));
    return b;
}

// Opening the file menu walks and stores every section for the surcharge total: a store the
// user did not ask for. It neither asks nor replaces another user's newer record, and the
// rows typed here stay on show until the user stores the section himself, which asks.
TEST_F(Projekte, OpeningTheFileMenuLeavesAnotherUsersNewerSectionAndKeepsTheOwnRows) {
    NeuesProjekt();
    Setzen(1, "ANZAHL", "  2,00");
    f->AbschnittSichern();
    const TAbschnittSatz vonB = AndererSpeichert(f->ProjektDatei, 1, "11130005", "  9,00");
    Setzen(2, "ANZAHL", "  3,00");
    // The file menu's surcharge walk, then the price summary's walk: both only read figures.
    for (int i = 0; i < 2; ++i) {
        if (i == 0) {
            f->Datei1->Click();
        } else {
            TForm23* uebersicht = Form23();
            ASSERT_NE(uebersicht, nullptr);
            f->Anwenderdaten.Mwst = "19";
            uebersicht->ProjektPreisNeu();
        }
        EXPECT_TRUE(texte.empty()) << texte.front();
        EXPECT_EQ(Satz(1), vonB);
        EXPECT_EQ(Feld(1, "ANZAHL"), "  2,00");
        EXPECT_EQ(Feld(2, "ANZAHL"), "  3,00");
        EXPECT_EQ(Feld(5, "ANZAHL"), "");
    }
    ASSERT_NO_FATAL_FAILURE(SichernMitFrage("Yes"));
    const TAbschnittSatz a = Satz(1);
    ASSERT_EQ(a.PosAnzahl, 2);
    EXPECT_EQ(a.Anzahl[1], "  2,00");
    EXPECT_EQ(a.Anzahl[2], "  3,00");
}

// The walk ends on the first section: a later section whose own version waits is stored
// when the project is closed, with the question; No keeps the other user's record.
TEST_F(Projekte, ClosingTheProjectAsksForASectionTheFileMenuWalkLeft) {
    for (const char* antwort : {"Yes", "No"}) {
        SCOPED_TRACE(antwort);
        DialogEinsetzen();
        NeuesProjekt();
        ZweiterAbschnitt(Manuell("Zwei", 0, 1));
        ASSERT_EQ(f->ListBox1->ItemIndex(), 1);
        Setzen(1, "ANZAHL", "  5,00");
        const std::string datei = f->ProjektDatei;
        const TAbschnittSatz vonB = AndererSpeichert(datei, 2, "11130005", "  9,00");
        texte.clear();
        f->Datei1->Click();
        EXPECT_TRUE(texte.empty()) << texte.front();
        EXPECT_EQ(f->ListBox1->ItemIndex(), 0);
        EXPECT_EQ(Satz(2), vonB);
        knoepfe = {antwort};
        f->ProjektSchliessen();
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_NE(texte[0].find("Zwei: "), std::string::npos) << texte[0];
        const TAbschnittSatz zwei = AbschnittLesen(datei, 2);
        if (std::string(antwort) == "Yes") {
            ASSERT_EQ(zwei.PosAnzahl, 1);
            EXPECT_EQ(zwei.Anzahl[1], "  5,00");
            EXPECT_EQ(zwei.Name, "Zwei");
        } else {
            EXPECT_EQ(zwei, vonB);
        }
        EXPECT_EQ(AbschnittLesen(datei, 1).Anzahl[1], "  1,00");
    }
}

// The working tables lie in the program folder, shared by everyone working there: another
// copy of the program that shows a section of the same system and width (or renews the
// tables) rewrites the file under this one's grid. Storing keeps the rows typed here.
TEST_F(Projekte, StoringASectionKeepsItsRowsWhenAnotherCopyRewroteTheWorkingTable) {
    NeuesProjekt();
    Setzen(1, "ANZAHL", "  2,00");
    db::TTable preise;
    preise.SetDatabaseName(f->ProgrammPfad);
    preise.SetTableName(PreisTabelle(f->AktSystem, f->AktNennweite));
    std::string frisch;
    ASSERT_TRUE(rtl::ReadFileBytes(preise.FileName(), frisch));
    ASSERT_TRUE(rtl::SafeWriteFile(f->Table1.FileName(), frisch));
    // A row edited afterwards (its totals read the table anew) does not fetch the other
    // copy's rows either.
    Setzen(2, "ANZAHL", "  3,00");
    f->AbschnittRechnen("0,00");

    f->AbschnittSichern();
    const TAbschnittSatz s = Satz(1);
    ASSERT_EQ(s.PosAnzahl, 2);
    EXPECT_EQ(s.Anzahl[1], "  2,00");
    EXPECT_EQ(s.ArtId[1], "11130001");
    EXPECT_EQ(s.Anzahl[2], "  3,00");
    // The rows stay on show.
    EXPECT_EQ(Feld(1, "ANZAHL"), "  2,00");
    Setzen(3, "ANZAHL", "  4,00");
    f->AbschnittSichern();
    EXPECT_EQ(Satz(1).PosAnzahl, 3);
}

// ---- projects -------------------------------------------------------------------------

TEST_F(Projekte, NewProjectsOfADayAreNumberedAndTheOverwriteQuestionShowsTheDialogAgain) {
    NeuesProjekt();
    NeuesProjekt();
    EXPECT_EQ(vorschlaege, (std::vector<std::string>{Heute() + "-7-1", Heute() + "-7-2"}));
    EXPECT_EQ(f->ProjektDatei, projekte + Heute() + "-7-2.klx");

    // The third name is taken: No shows the dialog again with the same offer number,
    // Cancel gives up.
    ASSERT_TRUE(rtl::WriteFileBytes(projekte + Heute() + "-7-3.klx", "alt"));
    knoepfe = {"No", "Cancel"};
    vorschlaege.clear();
    texte.clear();
    f->Neu1->Click();
    EXPECT_EQ(vorschlaege, (std::vector<std::string>{Heute() + "-7-3", Heute() + "-7-3"}));
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0], projekte + Heute() + "-7-3.klx vorhanden!\r\n\r\n" + Key("Überschreiben?"));
    // The open project keeps its file.
    EXPECT_EQ(f->ProjektDatei, projekte + Heute() + "-7-2.klx");
    EXPECT_TRUE(f->ProjektOffen);
    std::string alt;
    ASSERT_TRUE(rtl::ReadFileBytes(projekte + Heute() + "-7-3.klx", alt));
    EXPECT_EQ(alt, "alt");

    // Representative "0": after No the proposal is "Projekt1".
    IniDateiSchreiben(ordner + kEinstellungsDatei, "USER", "adm", "0");
    ASSERT_TRUE(rtl::WriteFileBytes(projekte + Heute() + "-0-4.klx", "alt"));
    knoepfe = {"No"};
    vorschlaege.clear();
    f->Neu1->Click();
    EXPECT_EQ(vorschlaege, (std::vector<std::string>{Heute() + "-0-4", "Projekt1"}));
}

// The user typed a customer and a name that is taken: "Nein" to overwriting brings the
// dialog back with everything typed, and the changed name makes the project of it.
TEST_F(Projekte, NoToOverwritingKeepsWhatWasTypedForAnotherName) {
    ASSERT_TRUE(rtl::WriteFileBytes(projekte + "Berger.klx", "alt"));
    std::vector<std::vector<std::string>> gezeigt;
    std::vector<int> arten;
    eingabe = [&](TForm2& d) {
        std::vector<std::string> felder;
        for (int k = 1; k <= 15; ++k)
            felder.push_back(d.Felder[k]->Text());
        gezeigt.push_back(felder);
        arten.push_back(d.ComboBox1->ItemIndex());
        if (gezeigt.size() > 1) {
            d.Felder[1]->SetText("Berger2");
            return;
        }
        d.Felder[1]->SetText("Berger");
        d.Felder[4]->SetText("Familie Berger");
        d.Felder[6]->SetText("Am Hang 3");
        d.Felder[7]->SetText("54321 Talheim");
        d.Felder[10]->SetText("Kaminofen Wohnzimmer");
        d.ComboBox1->SetItemIndex(1);
    };
    knoepfe = {"No"};
    f->Neu1->Click();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], projekte + "Berger.klx vorhanden!\r\n\r\n" + Key("Überschreiben?"));
    ASSERT_EQ(gezeigt.size(), 2u);
    const std::vector<std::string>& wieder = gezeigt[1];
    EXPECT_EQ(wieder[0], "Berger");
    EXPECT_EQ(wieder[2], rtl::FormatDateTime("dd.mm.yyyy", rtl::Date()));
    EXPECT_EQ(wieder[3], "Familie Berger");
    EXPECT_EQ(wieder[5], "Am Hang 3");
    EXPECT_EQ(wieder[6], "54321 Talheim");
    EXPECT_EQ(wieder[9], "Kaminofen Wohnzimmer");
    EXPECT_EQ(arten, (std::vector<int>{0, 1}));

    EXPECT_EQ(f->ProjektDatei, projekte + "Berger2.klx");
    const TAbschnittSatz s = Satz(1);
    EXPECT_EQ(s.Zeilen[1], "Berger2");
    EXPECT_EQ(s.Zeilen[4], "Familie Berger");
    EXPECT_EQ(s.Zeilen[7], "54321 Talheim");
    EXPECT_EQ(s.Zeilen[10], "Kaminofen Wohnzimmer");
    EXPECT_EQ(s.Zeilen[16], "1");
    std::string alt;
    ASSERT_TRUE(rtl::ReadFileBytes(projekte + "Berger.klx", alt));
    EXPECT_EQ(alt, "alt");
}

// The project file is named as typed, on disk in UTF-8 and inside in cp1252; only a path
// separator, which would lead into another folder, becomes "_".
TEST_F(Projekte, ANewProjectIsNamedAsTypedAndStaysInTheProjectFolder) {
    const struct {
        std::string getippt;
        std::string datei; // the file's name in the project folder, cp1252
    } faelle[] = {
        {"M\xFCller-Stra\xDF" "e 5 \x96 Anbau 'S\xFC" "d' #2", "M\xFCller-Stra\xDF" "e 5 \x96 Anbau 'S\xFC" "d' #2.klx"},
        {"\xD8ster All\xE9 ", "\xD8ster All\xE9 .klx"},
        {"a;b,c\"d%e$(touch x)`id`", "a;b,c\"d%e$(touch x)`id`.klx"},
        {"-n .versteckt", "-n .versteckt.klx"},
        {"Heizung 5/7", "Heizung 5_7.klx"},
        {"../../Ausbruch", ".._.._Ausbruch.klx"},
        {"..\\..\\Ausbruch", ".._.._Ausbruch.klx"},
        {std::string(80, 'L'), std::string(80, 'L') + ".klx"},
    };
    for (const auto& fall : faelle) {
        eingabe = [&](TForm2& d) { d.Felder[1]->SetText(fall.getippt); };
        knoepfe = {"Yes"};
        f->Neu1->Click();
        EXPECT_EQ(f->ProjektDatei, projekte + fall.datei) << fall.getippt;
        EXPECT_TRUE(fs::is_regular_file(fs::path(rtl::OsName(projekte + fall.datei)))) << fall.getippt;
        EXPECT_EQ(Satz(1).Zeilen[1], fall.getippt);
    }
    EXPECT_FALSE(fs::exists(Wurzel() + "/Ausbruch.klx"));
    EXPECT_FALSE(fs::exists(fs::path(Wurzel()).parent_path() / "Ausbruch.klx"));
    EXPECT_FALSE(fs::exists(fs::path(ordner) / "x"));
    std::size_t dateien = 0;
    for (const auto& e : fs::directory_iterator(projekte)) dateien += e.path().extension() == ".klx";
    EXPECT_EQ(dateien, std::size(faelle) - 1); // both ways up end in one file
}

// The project date goes into the record twice, as text line 3 and as the date field the
// documents print, which holds 12 characters: the dialog takes no more, so both keep what
// the dialog shows.
TEST_F(Projekte, TheTypedProjectDateComesBackWholeInBothItsFields) {
    const struct {
        std::string getippt;
        std::string gespeichert;
    } faelle[] = {
        {"18.12.2026", "18.12.2026"},
        {" 18.12.2026 ", " 18.12.2026 "},
        {"18.12.2026 (Fr)", "18.12.2026 ("},
        {"18. Dezember 2026", "18. Dezember"},
        {"Kw 51 \x80 '26;=[|", "Kw 51 \x80 '26;"},
    };
    for (const auto& fall : faelle) {
        std::string gesehen;
        eingabe = [&](TForm2& d) {
            d.Felder[3]->SetText("");
            vcl::testing::TypeText(fall.getippt, d.Felder[3]);
            gesehen = d.Felder[3]->Text();
        };
        knoepfe = {"Yes"};
        f->Neu1->Click();
        EXPECT_EQ(gesehen, fall.gespeichert) << fall.getippt;
        const TAbschnittSatz kopf = Satz(1);
        EXPECT_EQ(kopf.Datum, fall.gespeichert) << fall.getippt;
        EXPECT_EQ(kopf.Zeilen[3], fall.gespeichert) << fall.getippt;
    }
}

// The remark of a resubmission entry is kept in 254 characters: its query takes no more,
// so the list gives back what the query showed when it was confirmed.
TEST_F(Projekte, TheTypedResubmissionRemarkComesBackAsTheQueryShowedIt) {
    NeuesProjekt();
    const std::string satz = "Kunde \"Zum L\xF6wen\" ruft an; R\xFC" "ckfrage = [Dach] | \x80 12,50 ";
    std::string lang;
    while (lang.size() < 300) lang += satz;
    const struct {
        std::string getippt;
        std::string gespeichert;
    } faelle[] = {
        {satz, satz},
        {" vorne und hinten ", " vorne und hinten "},
        {lang.substr(0, 254), lang.substr(0, 254)},
        {lang.substr(0, 255), lang.substr(0, 254)},
        {lang, lang.substr(0, 254)},
    };
    const std::string liste = f->ProgrammPfad + kWVDatei;
    for (const auto& fall : faelle) {
        std::string gesehen;
        vcl::testing::SetModalResponder([&](vcl::TForm& form) {
            auto* edit = dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&form, "Edit"));
            // The due date keeps its proposal; the remark is typed.
            if (edit && form.Caption() == "Bemerkung") {
                vcl::testing::TypeText(fall.getippt, edit);
                gesehen = edit->Text();
            }
            Antworten(form);
        });
        fs::remove(fs::path(rtl::OsName(liste)));
        f->AufWiedervorlage1->Click();
        EXPECT_EQ(gesehen, fall.gespeichert) << fall.getippt;
        const std::vector<TWiedervorlageSatz> saetze = WiedervorlageLesen(liste);
        ASSERT_EQ(saetze.size(), 1u) << fall.getippt;
        EXPECT_EQ(saetze[0].Bemerkung, fall.gespeichert) << fall.getippt;
    }
}

// The dialog shows the project folder whole, also the "&" of "Büro Müller & Söhne".
TEST_F(Projekte, TheProjectFolderShowsItsAmpersand) {
    projekte = Wurzel() + "/B\xFCro M\xFCller & S\xF6hne (2026)/";
    ASSERT_TRUE(rtl::ForceDirectories(projekte));
    Einstellungen("7");
    int breite = -1, ganz = -2;
    eingabe = [&](TForm2& d) {
        d.Canvas().Font().Assign(d.PathLabel->Font());
        ganz = d.Canvas().TextWidth(projekte);
        breite = d.PathLabel->Width();
    };
    f->Neu1->Click();
    EXPECT_NEAR(breite, ganz, 2); // the "&" is as wide as a few pixels more
    EXPECT_EQ(f->ProjektDatei, projekte + Heute() + "-7-1.klx");
}

TEST_F(Projekte, AnOldFileIsConvertedAndAnExistingNewOneIsNotReplacedUnasked) {
    std::string alt;
    for (int k = 1; k <= 10; ++k) {
        std::string r(3840, '\0');
        const std::string name = k == 1 ? "Altbau" : "-----";
        r[0] = static_cast<char>(name.size());
        r.replace(1, name.size(), name);
        if (k == 1) {
            r[1699] = 1;
            r[1700] = '1';
            r[1712] = 1;
            r[1713] = '2';
            r[1716] = 4;
            r.replace(1717, 4, "0,00");
        }
        alt += r;
    }
    const std::string klk = projekte + "Altbau.KLK";
    const std::string klx = projekte + "Altbau.klx";
    ASSERT_TRUE(rtl::WriteFileBytes(klk, alt));
    f->OeffnenClick(klk);
    ASSERT_TRUE(f->ProjektOffen);
    EXPECT_EQ(texte, std::vector<std::string>{klk + " wurde in " + klx + " konvertiert"});
    EXPECT_EQ(f->ProjektDatei, klx);
    EXPECT_EQ(Liste()[0], "Altbau");
    EXPECT_EQ(f->LabelNennweite->Caption(), "150");
    EXPECT_EQ(Satz(1).TZ[5], "0,00");
    EXPECT_EQ(Satz(1).LzProzent, "100,00");

    // The converted project was worked on; opening the old file again asks first.
    f->ProjektSchliessen();
    TAbschnittSatz s = Satz(1);
    s.Name = "Altbau bearbeitet";
    AbschnittSchreiben(klx, 1, s);
    texte.clear();
    knoepfe = {"No"};
    f->OeffnenClick(klk);
    EXPECT_FALSE(f->ProjektOffen);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], klx + " vorhanden!\r\n\r\n" + Key("Überschreiben?"));
    EXPECT_EQ(AbschnittLesen(klx, 1).Name, "Altbau bearbeitet");
}

// A project of another price list: section 2 has a width this price list lacks (system 1
// has three). Walking the sections (opening the file menu totals the surcharges) and
// showing it give no error; the section shows nothing to type into, says why, and keeps
// its stored positions.
TEST_F(Projekte, ASectionOfAWidthThePriceListLacksShowsNothingAndKeepsItsPositions) {
    TAbschnitte p = EinAbschnitt("Haus", "1", "1");
    p[2] = p[1];
    p[2].Name = "Anbau";
    p[2].DnIndex = "7";
    p[2].PosAnzahl = 1;
    p[2].ArtId[1] = "110101";
    p[2].Anzahl[1] = "3,00";
    ProjektdateiSchreiben(projekte + "Fremd.klx", p);
    f->OeffnenClick(projekte + "Fremd.klx");
    ASSERT_EQ(f->ProjektDatei, projekte + "Fremd.klx");
    texte.clear();
    f->Datei1->Click();
    EXPECT_TRUE(texte.empty()) << texte[0];
    f->ListBox1->SetItemIndex(1);
    f->ListBox1Click();
    EXPECT_TRUE(texte.empty()) << texte[0];
    EXPECT_EQ(f->LabelAbschnitt->Caption(), "2/10  Anbau");
    EXPECT_FALSE(f->DBGrid1->Visible());
    EXPECT_EQ(f->LabelSystem->Caption(), "nicht in der Preisliste");
    f->Erst_er();
    EXPECT_TRUE(f->DBGrid1->Visible());
    EXPECT_EQ(f->LabelSystem->Caption(), "EW 0,6 mm");
    const TAbschnittSatz anbau = Satz(2);
    EXPECT_EQ(anbau.DnIndex, "7");
    EXPECT_EQ(anbau.PosAnzahl, 1);
    EXPECT_EQ(anbau.ArtId[1], "110101");
    EXPECT_EQ(anbau.Anzahl[1], "3,00");
}

TEST_F(Projekte, FilesThatCannotBeOpenedLeaveTheOpenProjectAsItWas) {
    NeuesProjekt();
    const std::string offen = f->ProjektDatei;
    const auto liste = Liste();
    // System 18 is offered only in the second manufacturer's mode.
    TAbschnitte fremd = EinAbschnitt("Tessara", "18", "1");
    ProjektdateiSchreiben(projekte + "Tessara.klx", fremd);
    fremd[1].SystemNr = ""; // no section with a system
    ProjektdateiSchreiben(projekte + "Leer.klx", fremd);
    std::string kurz(7480 * 9, '\0');
    ASSERT_TRUE(rtl::WriteFileBytes(projekte + "Kurz.klx", kurz));

    for (const char* name : {"Tessara.klx", "Leer.klx"}) {
        texte.clear();
        f->OeffnenClick(projekte + name);
        EXPECT_EQ(texte, std::vector<std::string>{"System in this project is not activated"}) << name;
    }
    // Through the open dialog: the damaged file's error ends the command.
    vcl::testing::SetDialogResponder([&](vcl::TCommonDialog& d) {
        dynamic_cast<vcl::TOpenDialog&>(d).SetFileName(rtl::OsName(projekte + "Kurz.klx"));
        return true;
    });
    texte.clear();
    f->Oeffnen1->Click();
    EXPECT_EQ(texte.size(), 1u);
    texte.clear();
    f->OeffnenClick(projekte + "fehlt.klx");
    f->OeffnenClick(projekte + "Tessara.txt");
    EXPECT_EQ(texte, (std::vector<std::string>{f->msgKeineKlk, f->msgKeineKlk}));

    EXPECT_EQ(f->ProjektDatei, offen);
    EXPECT_EQ(Liste(), liste);
    EXPECT_TRUE(f->ProjektOffen);
    EXPECT_TRUE(f->DBGrid1->Visible());
    EXPECT_EQ(f->DBGrid1->Cells(5, 1), "   62,40");
}

TEST_F(Projekte, ADamagedOrForeignProjectIsRefusedWholeWithOneMessageAndNeverWritten) {
    NeuesProjekt();
    const std::string offen = f->ProjektDatei;
    const auto liste = Liste();
    std::string gut;
    ASSERT_TRUE(rtl::ReadFileBytes(offen, gut));

    // 99 is the empty marker of the last system slots, never a system.
    TAbschnitte neunundneunzig = EinAbschnitt("Haus", "99", "2");
    for (TAbschnittSatz& s : neunundneunzig)
        s.SystemNr = "99";
    ProjektdateiSchreiben(projekte + "System99.klx", neunundneunzig);
    std::string laenge = gut;
    laenge[0] = '\xFF';                  // section name, string[254]
    laenge[255] = '\xFF';                // line 1, string[80]
    ASSERT_TRUE(rtl::WriteFileBytes(projekte + "Laenge.klx", laenge));
    std::string dn = gut;
    dn[3491] = 2;                        // width index "75"
    dn[3492] = '7';
    dn[3493] = '5';
    ASSERT_TRUE(rtl::WriteFileBytes(projekte + "Breite.klx", dn));
    std::string flagge = gut;
    flagge[6422] = 7;
    ASSERT_TRUE(rtl::WriteFileBytes(projekte + "Flagge.klx", flagge));
    ASSERT_TRUE(rtl::WriteFileBytes(projekte + "Fremd.klx", std::string(7480 * 10, '\xFF')));
    std::string alt(3840 * 10, '\0');
    alt[81] = '\xFF';                    // line 1 of the old record, string[80]
    ASSERT_TRUE(rtl::WriteFileBytes(projekte + "Alt.klk", alt));
    // One wrong byte in a stored quantity: the program writes them as numbers only.
    TAbschnitte anzahl = EinAbschnitt("Haus", "1", "2");
    anzahl[1].KonditionenAn = true;
    anzahl[1].PosAnzahl = 2;
    anzahl[1].ArtId[1] = "110101";
    anzahl[1].Anzahl[1] = "  2,00";
    anzahl[1].ArtId[2] = "110102";
    anzahl[1].Anzahl[2] = "9x999,00";
    ProjektdateiSchreiben(projekte + "Anzahl.klx", anzahl);

    for (const char* name :
         {"System99.klx", "Laenge.klx", "Breite.klx", "Flagge.klx", "Fremd.klx", "Alt.klk", "Anzahl.klx"}) {
        std::string vorher;
        ASSERT_TRUE(rtl::ReadFileBytes(projekte + name, vorher));
        texte.clear();
        f->OeffnenClick(projekte + name);
        EXPECT_EQ(texte, std::vector<std::string>{projekte + name + "\r\n\r\n" +
                                                  Key("Die Datei ist beschädigt oder keine Projektdatei und wird "
                                                      "nicht geöffnet.")})
            << name;
        std::string nachher;
        ASSERT_TRUE(rtl::ReadFileBytes(projekte + name, nachher));
        EXPECT_EQ(nachher, vorher) << name;
        EXPECT_EQ(f->ProjektDatei, offen) << name;
        EXPECT_EQ(Liste(), liste) << name;
        EXPECT_TRUE(f->ProjektOffen) << name;
        // The open project works on without a word: no error comes back with the menu.
        texte.clear();
        f->Datei1->Click();
        EXPECT_TRUE(texte.empty()) << name << ": " << (texte.empty() ? "" : texte[0]);
    }
    EXPECT_FALSE(fs::exists(projekte + "Alt.klx"));
    // A damaged file is never written back, not even one section of it.
    EXPECT_THROW(AbschnittSchreiben(projekte + "Laenge.klx", 2, TAbschnittSatz{}), EUngueltigeProjektdatei);
    std::string laengeNachher;
    ASSERT_TRUE(rtl::ReadFileBytes(projekte + "Laenge.klx", laengeNachher));
    EXPECT_EQ(laengeNachher, laenge);
    // The project the program wrote itself reads back cleanly.
    EXPECT_NO_THROW(AbschnittLesen(offen, 1));
}

TEST_F(Projekte, OpeningShowsTheSectionNamesAndTheFirstSection) {
    TAbschnitte p = EinAbschnitt("Haus", "6", "3");
    p[1].PosAnzahl = 1;
    p[1].ArtId[1] = "40180001";
    p[1].Anzahl[1] = "  3,00";
    p[3].Name = "<LEER>";
    p[4].Name = "Garage";
    p[4].SystemNr = "21";
    p[4].DnIndex = "1";
    p[4].ObjektRabatt = "0,00";
    ProjektdateiSchreiben(projekte + "Haus.klx", p);
    f->ProjektLaden(projekte + "Haus.klx");
    ASSERT_TRUE(f->ProjektOffen);
    EXPECT_EQ(Liste(), (std::vector<std::string>{"Haus", "-----", "-----", "Garage", "-----", "-----",
                                                 "-----", "-----", "-----", "-----"}));
    EXPECT_EQ(f->LabelSystem->Caption(), "DW");
    EXPECT_EQ(f->LabelNennweite->Caption(), "180");
    EXPECT_EQ(f->Label17->Caption(), "  614,76"); // 3 x 204,92
    EXPECT_EQ(f->DBGrid1->Cells(1, 1), "  3,00");
    EXPECT_EQ(f->AktAbschnitt, 0);
    EXPECT_TRUE(texte.empty()) << texte.front();
}

TEST_F(Projekte, SaveAsKeepsTheSectionsAndGivesTheCopyItsNameAndToday) {
    NeuesProjekt();
    Setzen(2, "ANZAHL", "  4,00");
    const std::string alt = f->ProjektDatei;
    const std::string neu = projekte + "Kopie.klx";
    vcl::testing::SetDialogResponder([&](vcl::TCommonDialog& d) {
        dynamic_cast<vcl::TSaveDialog&>(d).SetFileName(rtl::OsName(neu));
        return true;
    });
    f->SpeichernUnter1->Click();
    EXPECT_EQ(f->ProjektDatei, neu);
    const TAbschnittSatz kopf = Satz(1);
    EXPECT_EQ(kopf.Zeilen[1], "Kopie");
    EXPECT_EQ(kopf.Zeilen[3], rtl::DateToStr(rtl::Date()));
    EXPECT_EQ(kopf.Name, "Schornstein 1");
    EXPECT_EQ(kopf.Anzahl[1], "  4,00");
    EXPECT_EQ(AbschnittLesen(alt, 1).Zeilen[1], Heute() + "-7-1");
    EXPECT_EQ(f->Caption(), "Varo Kalkulation f\xFCr : < " + neu + " >");
    EXPECT_EQ(Feld(2, "ANZAHL"), "  4,00");
}

// A name chosen in the save dialog is the copy's name as typed; a backslash in it, which
// every path of the program reads as a folder delimiter, becomes "_" so the copy stays in
// the chosen folder.
TEST_F(Projekte, SaveAsKeepsTheChosenNameInTheChosenFolder) {
    NeuesProjekt();
    ASSERT_TRUE(rtl::ForceDirectories(projekte + "Heizung 5"));
    const struct {
        std::string gewaehlt, datei;
    } faelle[] = {
        {"M\xFC" "ller & S\xF6hne 'S\xFC" "d' #2; $(x).klx", "M\xFC" "ller & S\xF6hne 'S\xFC" "d' #2; $(x).klx"},
        {"Heizung 5\\7.klx", "Heizung 5_7.klx"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.gewaehlt);
        vcl::testing::SetDialogResponder([&](vcl::TCommonDialog& d) {
            dynamic_cast<vcl::TSaveDialog&>(d).SetFileName(rtl::OsName(projekte + fall.gewaehlt));
            return true;
        });
        f->SpeichernUnter1->Click();
        EXPECT_EQ(f->ProjektDatei, projekte + fall.datei);
        EXPECT_TRUE(rtl::FileExists(projekte + fall.datei));
    }
    EXPECT_FALSE(rtl::FileExists(projekte + "Heizung 5/7.klx"));
}

// ---- sections -------------------------------------------------------------------------

TEST_F(Projekte, NewSectionAddsOrChangesAndTheDialogRepeatsUntilCancelled) {
    DialogEinsetzen();
    NeuesProjekt();
    // Nothing chosen yet: the new-section command changes section 1 instead.
    const std::string kamin = "Kamin M\xFCller & S\xF6hne";
    dialoge = {Manuell(kamin, 0, 1)};
    gezeigt.clear();
    f->AbschnittNeu1->Click();
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].Name, "Schornstein 1");
    EXPECT_EQ(gezeigt[0].Caption, "Abschnitt : 1");
    EXPECT_EQ(Liste()[0], kamin);
    // The section's line names it whole, "&" included.
    EXPECT_EQ(f->LabelAbschnitt->Caption(), "1/10  " + kamin);
    f->Canvas().Font().Assign(f->LabelAbschnitt->Font());
    EXPECT_NEAR(f->LabelAbschnitt->Width(), f->Canvas().TextWidth(f->LabelAbschnitt->Caption()), 2);
    EXPECT_EQ(Liste()[1], "-----");
    EXPECT_EQ(f->LabelNennweite->Caption(), "150");
    EXPECT_EQ(Satz(1).DnIndex, "2");

    // With a quantity in it a second section is added: DW at its first width.
    Setzen(1, "ANZAHL", "  1,00");
    f->AbschnittRechnen("0,00");
    dialoge = {Manuell("Verbindung", 5, 0, "2,50")}; // slot 6 holds system 6
    gezeigt.clear();
    f->AbschnittNeu1->Click();
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].Caption, "Abschnitt : 2");
    EXPECT_EQ(Liste()[1], "Verbindung");
    EXPECT_EQ(f->ListBox1->ItemIndex(), 1);
    EXPECT_EQ(f->LabelSystem->Caption(), "DW");
    EXPECT_EQ(f->LabelNennweite->Caption(), "130");
    EXPECT_EQ(f->DBGrid1->Cells(3, 1), "DW-130-01");
    const TAbschnittSatz zwei = Satz(2);
    EXPECT_EQ(zwei.Name, "Verbindung");
    EXPECT_EQ(zwei.SystemNr, "6");
    EXPECT_EQ(zwei.ObjektRabatt, "2,50");
    EXPECT_EQ(Satz(1).Anzahl[1], "  1,00");

    // Incomplete input and a discount that is no number are refused; Cancel ends it and
    // the section shown stays the current one.
    Setzen(1, "ANZAHL", "  1,00");
    f->AbschnittRechnen("2,50");
    TAbschnittsdialog unvollstaendig = Manuell("", 0, 0);
    unvollstaendig.EingabeVollstaendig = false;
    TAbschnittsdialog rabatt = Manuell("X", 0, 0);
    rabatt.RabattGueltig = false;
    TAbschnittsdialog abbruch;
    abbruch.Abbruch = true;
    dialoge = {unvollstaendig, rabatt, abbruch};
    gezeigt.clear();
    texte.clear();
    f->AbschnittNeu1->Click();
    EXPECT_EQ(gezeigt.size(), 3u);
    EXPECT_EQ(texte, (std::vector<std::string>{f->msgEingabeUnvollstaendig, f->msgRabattFehler}));
    EXPECT_EQ(f->AktAbschnitt, 1);
    EXPECT_EQ(Liste()[2], "-----");
    f->Erster1->Click();
    EXPECT_EQ(Satz(2).Anzahl[1], "  1,00");

    // With the tenth entry selected nothing is added.
    f->ListBox1->SetItemIndex(9);
    gezeigt.clear();
    f->AbschnittHinzu();
    EXPECT_TRUE(gezeigt.empty());
}

TEST_F(Projekte, ACancelledAutomaticBuildFreesTheNewSectionAgain) {
    DialogEinsetzen();
    int gebaut = 0;
    KonfiguratorDienste().SchornsteinErstellen = [&] { return ++gebaut > 1; };
    NeuesProjekt();
    Setzen(1, "ANZAHL", "  1,00");
    f->AbschnittRechnen("0,00");
    TAbschnittsdialog automatisch = Manuell("Anbau", 0, 0);
    automatisch.Manuell = false;
    automatisch.Automatisch = true;
    dialoge = {automatisch};
    f->AbschnittNeu1->Click();
    EXPECT_EQ(gebaut, 1);
    EXPECT_EQ(Liste()[1], "-----");
    EXPECT_EQ(Satz(2).Name, "-----");
    EXPECT_EQ(f->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(f->AktAbschnitt, 0);
    // The builder succeeds: the section stays.
    dialoge = {automatisch};
    f->AbschnittNeu1->Click();
    EXPECT_EQ(gebaut, 2);
    EXPECT_EQ(Liste()[1], "Anbau");
}

TEST_F(Projekte, SectionsAreBrowsedCopiedAndDeleted) {
    DialogEinsetzen();
    NeuesProjekt();
    for (const char* name : {"Zwei", "Drei", "Vier"}) {
        ZweiterAbschnitt(Manuell(name, 0, 2));
    }
    ASSERT_EQ(Liste()[3], "Vier");
    Setzen(2, "ANZAHL", "  6,00");
    EXPECT_EQ(f->ListBox1->ItemIndex(), 3);

    // Browsing: back, forward, first always moves; last does not leave a free section.
    f->Zurueck1->Click();
    EXPECT_EQ(f->ListBox1->ItemIndex(), 2);
    EXPECT_EQ(Satz(4).Anzahl[1], "  6,00"); // section 4 was stored on leaving
    EXPECT_EQ(Satz(4).ArtId[1], "11180002");
    f->Letzter1->Click();
    EXPECT_EQ(f->ListBox1->ItemIndex(), 9);
    EXPECT_FALSE(f->DBGrid1->Visible());
    EXPECT_EQ(f->LabelAbschnitt->Caption(), "10/10  -----");
    f->Letzter1->Click();
    EXPECT_EQ(f->ListBox1->ItemIndex(), 9);
    f->Vor1->Click();
    EXPECT_EQ(f->ListBox1->ItemIndex(), 9);
    EXPECT_TRUE(texte.empty()) << texte.front();
    f->Erster1->Click();
    EXPECT_EQ(f->ListBox1->ItemIndex(), 0);
    EXPECT_TRUE(f->DBGrid1->Visible());

    // A click on an entry of the list moves there as well: the section left is stored, the
    // one clicked is shown; a click on a free entry hides the grid.
    Setzen(2, "ANZAHL", "  4,00");
    const vcl::TRect vier = f->ListBox1->ItemRect(3);
    vcl::testing::Click(f->ListBox1, vier.Left + 5, vier.Top + vier.Height() / 2);
    EXPECT_EQ(f->AktAbschnitt, 3);
    EXPECT_EQ(f->LabelAbschnitt->Caption(), "4/10  Vier");
    EXPECT_EQ(Feld(2, "ANZAHL"), "  6,00");
    EXPECT_EQ(Satz(1).Anzahl[2], "  4,00");
    const vcl::TRect frei = f->ListBox1->ItemRect(8);
    vcl::testing::Click(f->ListBox1, frei.Left + 5, frei.Top + frei.Height() / 2);
    EXPECT_EQ(f->AktAbschnitt, 8);
    EXPECT_FALSE(f->DBGrid1->Visible());
    EXPECT_TRUE(texte.empty()) << texte.front();
    f->Erster1->Click();

    // Copying section 4 to section 7 overwrites 7 without a question.
    f->ListBox1->SetItemIndex(2);
    f->vor();
    ASSERT_EQ(f->AktAbschnitt, 3);
    kopierZiele = {7};
    f->Kopieren1->Click();
    auto* kopie = dynamic_cast<TForm14*>(Fenster("TForm14"));
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->Caption(), "Abschnitt kopieren");
    EXPECT_EQ(kopie->Ziele[7]->Caption(), "7   -----");
    EXPECT_EQ(kopie->Label1->Caption(), "Von < Vier > nach:");
    EXPECT_EQ(Liste()[6], "Vier");
    EXPECT_EQ(f->ListBox1->ItemIndex(), 6);
    EXPECT_EQ(Satz(7).Name, "Vier");
    EXPECT_EQ(Satz(7).Anzahl[1], "  6,00");
    EXPECT_EQ(Satz(7).SystemNr, "1");
    EXPECT_EQ(Feld(2, "ANZAHL"), "  6,00");

    // Section 1 cannot be deleted; section 3 can, and section 2 is shown.
    f->Erster1->Click();
    texte.clear();
    f->Loeschen1->Click();
    EXPECT_EQ(texte, std::vector<std::string>{f->msgUeberschreiben});
    f->ListBox1->SetItemIndex(1);
    f->vor();
    texte.clear();
    f->Loeschen1->Click();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], f->msgLoeschenAbschnitt + " Drei ?");
    EXPECT_EQ(Liste()[2], "-----");
    EXPECT_EQ(Satz(3).Name, "-----");
    EXPECT_EQ(f->ListBox1->ItemIndex(), 1);
    EXPECT_EQ(f->LabelAbschnitt->Caption(), "2/10  Zwei");

    // Deleting all keeps section 1 with its name and articles.
    const TAbschnittSatz eins = Satz(1);
    f->AlleLoeschen1->Click();
    EXPECT_EQ(Liste(), (std::vector<std::string>{"Schornstein 1", "-----", "-----", "-----", "-----", "-----",
                                                 "-----", "-----", "-----", "-----"}));
    EXPECT_EQ(Satz(1).Anzahl[1], eins.Anzahl[1]);
    for (int k = 2; k <= 10; ++k)
        EXPECT_EQ(Satz(k).Name, "-----") << k;
    EXPECT_EQ(f->AktAbschnitt, 0);
    EXPECT_EQ(Feld(1, "ANZAHL"), "  1,00");
}

// A project named at the dialog's full 80 characters is found and opened: the list shows
// 80 characters of its name, the file opened is the whole one with ".klx".
TEST_F(Projekte, TheSearchOpensAProjectWithALongName) {
    const std::string anfang = "M\xFC" "ller & S\xF6hne 'S\xFC" "d' ";
    const std::string name = anfang + std::string(80 - anfang.size() - 4, 'x') + "$(x)";
    ASSERT_EQ(name.size(), 80u);
    TAbschnitte p = EinAbschnitt("Haus", "1", "1");
    p[1].Zeilen[4] = "M\xFCller & S\xF6hne GmbH";
    ProjektdateiSchreiben(projekte + name + ".klx", p);
    TForm9* suche = Form9();
    ASSERT_NE(suche, nullptr);
    suche->Ordner = projekte;
    suche->Suchtext = "m\xFCller & s\xF6hne";
    suche->Show();
    suche->suchProz();
    // The line above the list repeats the search text whole, "&" included.
    suche->Canvas().Font().Assign(suche->Label1->Font());
    EXPECT_NEAR(suche->Label1->Width(), suche->Canvas().TextWidth(suche->Label1->Caption()), 2);
    ASSERT_EQ(suche->ListBox1->Items().Count(), 1);
    EXPECT_EQ(suche->ListBox1->Items().Strings(0), name);
    suche->nameClick();
    EXPECT_TRUE(suche->Akzeptiert);
    EXPECT_EQ(suche->Ergebnis, projekte + name + ".klx");
    suche->Hide();
    f->ProjektLaden(suche->Ergebnis);
    EXPECT_EQ(f->ProjektDatei, projekte + name + ".klx");
}

// The picture album lists folders and pictures as the platform's folder and file lists do:
// letter case ignored, umlauts beside their base letters; other files stay out.
TEST_F(Projekte, ThePictureAlbumListsFoldersAndPicturesInTheLocalesOrder) {
    const std::string bilder = Wurzel() + "/bilder/";
    for (const char* name : {"zeta", "\xC4pfel", "Bad", "\xD6" "fen"})
        fs::create_directories(rtl::OsName(bilder + name));
    for (const char* name : {"zeta.jpg", "\xC4rmel.bmp", "Anbau.jpg", "M\xFCller.bmp", "meier.jpg", "notiz.txt"})
        ASSERT_TRUE(rtl::WriteFileBytes(bilder + name, "x"));
    TForm25* album = Form25();
    ASSERT_NE(album, nullptr);
    album->Show();
    album->OrdnerZeigen(bilder);
    const auto zeilen = [](vcl::TListBox* liste) {
        std::vector<std::string> z;
        for (int i = 0; i < liste->Items().Count(); ++i) z.push_back(liste->Items().Strings(i));
        return z;
    };
    EXPECT_EQ(zeilen(album->DirectoryListBox1),
              (std::vector<std::string>{"..", "[\xC4pfel]", "[Bad]", "[\xD6" "fen]", "[zeta]"}));
    EXPECT_EQ(zeilen(album->FileListBox1),
              (std::vector<std::string>{"Anbau.jpg", "\xC4rmel.bmp", "meier.jpg", "M\xFCller.bmp", "zeta.jpg"}));
    album->Button2Click();
    album->Hide();
}

// The found projects are listed as the platform's sorted list box lists them: letter case
// ignored and umlauts beside their base letters; a row opens its own file.
TEST_F(Projekte, TheSearchListsProjectsInTheLocalesOrderAndOpensTheChosenOne) {
    for (const char* name : {"zeta", "\xC4rmel", "Anbau", "M\xFCller", "meier"}) {
        TAbschnitte p = EinAbschnitt("Haus", "1", "1");
        p[1].Zeilen[4] = std::string("Kunde ") + name;
        ProjektdateiSchreiben(projekte + name + ".klx", p);
    }
    TForm9* suche = Form9();
    ASSERT_NE(suche, nullptr);
    suche->Ordner = projekte;
    suche->Suchtext = "kunde";
    suche->Show();
    suche->suchProz();
    std::vector<std::string> zeilen;
    for (int i = 0; i < suche->ListBox1->Items().Count(); ++i) zeilen.push_back(suche->ListBox1->Items().Strings(i));
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Anbau.klx", "\xC4rmel.klx", "meier.klx", "M\xFCller.klx", "zeta.klx"}));
    suche->ListBox1->SetItemIndex(1);
    suche->nameClick();
    EXPECT_TRUE(suche->Akzeptiert);
    EXPECT_EQ(suche->Ergebnis, projekte + "\xC4rmel.klx");
    suche->Hide();
}

TEST_F(Projekte, SearchOpensTheChosenProjectAndHandsOverCustomerData) {
    TAbschnitte p = EinAbschnitt("Haus", "1", "1");
    p[1].Zeilen[4] = "Meier GmbH";
    p[1].Zeilen[15] = "K-4711";
    p[1].Rabatt[3] = "12,00";
    ProjektdateiSchreiben(projekte + "Meier.klx", p);
    std::vector<std::string> suchtexte;
    HauptfensterDienste().ProjektSuchen = [&](const std::string& ordnerSuche, const std::string& text,
                                              std::string& datei) {
        EXPECT_EQ(ordnerSuche, projekte);
        suchtexte.push_back(text);
        datei = projekte + "Meier.klx";
        return true;
    };
    f->BefehleFreischalten();
    ASSERT_TRUE(f->KundenSuchenButton->Enabled());
    NeuesProjekt();
    const std::string neu = f->ProjektDatei;

    // The hand-over asks for a search text, then whether to overwrite.
    vcl::testing::SetModalResponder([&](vcl::TForm& form) {
        if (auto* edit = dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&form, "Edit"))) {
            edit->SetText("Meier");
            dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, "OK"))->Click();
            return;
        }
        Antworten(form);
    });
    f->ProjektWeitergabe1->Click();
    EXPECT_EQ(suchtexte, std::vector<std::string>{"Meier"});
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], "Wollen Sie wirklich die aktuellen KundenDaten \r\n\r\nmit " + projekte +
                            "Meier.klx" + Key("  überschreiben?"));
    const TAbschnittSatz kopf = AbschnittLesen(neu, 1);
    EXPECT_EQ(kopf.Zeilen[4], "Meier GmbH");
    EXPECT_EQ(kopf.Zeilen[15], "K-4711");
    EXPECT_EQ(kopf.Zeilen[1], Heute() + "-7-1"); // the project's own lines stay
    EXPECT_EQ(kopf.Rabatt[3], "12,00");
    EXPECT_EQ(kopf.Name, "Schornstein 1");

    // The start button's search opens the chosen project, whose grid takes input again
    // after the close disabled it.
    f->ProjektSchliessen();
    EXPECT_FALSE(f->DBGrid1->Enabled());
    f->KundenSuchenButton->Click();
    EXPECT_EQ(suchtexte.back(), "");
    EXPECT_EQ(f->ProjektDatei, projekte + "Meier.klx");
    EXPECT_EQ(Liste()[0], "Haus");
    EXPECT_TRUE(f->DBGrid1->Visible());
    EXPECT_TRUE(f->DBGrid1->Enabled());
}

TEST_F(Projekte, ClearingTheQuantitiesEmptiesTheTableAndTheNextStore) {
    NeuesProjekt();
    Setzen(1, "ANZAHL", "  2,00");
    Setzen(3, "ANZAHL", "  1,00");
    knoepfe = {"No"};
    f->AnzahlLoeschen1->Click();
    EXPECT_EQ(Feld(1, "ANZAHL"), "  2,00");
    EXPECT_EQ(Satz(1).PosAnzahl, 2); // stored before the question
    texte.clear();
    f->BitBtn7->Click();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], "Wollen Sie wirklich die aktuelle Tabelle\r\n\r\nauf Null setzen ?");
    EXPECT_EQ(Feld(1, "ANZAHL"), "");
    EXPECT_EQ(Feld(3, "ANZAHL"), "");
    EXPECT_EQ(f->Label17->Caption(), "    0,00");
    EXPECT_EQ(Satz(1).PosAnzahl, 2); // the record keeps them until it is stored again
    f->AbschnittSichern();
    EXPECT_EQ(Satz(1).PosAnzahl, 0);
}

TEST_F(Projekte, AListSectionWithoutEntriesShowsNoRowsAndNoWeight) {
    DialogEinsetzen();
    NeuesProjekt();
    Setzen(1, "ANZAHL", "  1,00");
    f->AbschnittRechnen("0,00");
    // Slot 26 offers system 15, the accessories list, whose table is still empty.
    ASSERT_EQ(f->SystemSlots[26], 15);
    dialoge = {Manuell("Zubeh\xF6r", 25, 0)};
    texte.clear();
    f->AbschnittNeu1->Click();
    EXPECT_TRUE(texte.empty()) << texte.front();
    EXPECT_EQ(Liste()[1], "Zubeh\xF6r");
    EXPECT_EQ(Satz(2).SystemNr, "15");
    EXPECT_EQ(f->Label17->Caption(), "    0,00");
    EXPECT_EQ(f->Label_LzKg->Caption(), "0,00");
    // Ctrl+E goes back to the first section.
    vcl::testing::SendKey('E', {vcl::ssCtrl}, f->DBGrid1);
    EXPECT_EQ(f->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(f->Label17->Caption(), "   62,40");
}

TEST_F(Projekte, ASectionWhoseTableCannotBeShownKeepsItsStoredPositions) {
    DialogEinsetzen();
    NeuesProjekt();
    ZweiterAbschnitt(Manuell("Zwei", 0, 1));
    Setzen(2, "ANZAHL", "  3,00");
    f->Erster1->Click();
    ASSERT_EQ(Satz(2).Anzahl[1], "  3,00");
    // The price table of the second section's width is gone: showing it fails.
    ASSERT_TRUE(rtl::DeleteFile(ordner + "read_1_2.DBF"));
    texte.clear();
    f->Vor1->Click();
    EXPECT_EQ(texte.size(), 2u); // the missing file, then the error
    EXPECT_EQ(f->AktAbschnitt, 1);
    // Leaving it again stores its record as it was, not the rows of another table.
    f->Erster1->Click();
    EXPECT_EQ(f->AktAbschnitt, 0);
    const TAbschnittSatz zwei = Satz(2);
    EXPECT_EQ(zwei.Name, "Zwei");
    EXPECT_EQ(zwei.PosAnzahl, 1);
    EXPECT_EQ(zwei.Anzahl[1], "  3,00");
    EXPECT_EQ(zwei.ArtId[1], "11150002");
}

TEST_F(Projekte, PosNumbersTheRowsWithAQuantityOfEverySection) {
    DialogEinsetzen();
    NeuesProjekt();
    Setzen(1, "ANZAHL", "  2,00");
    Setzen(2, "POSITION", "7.7"); // a row without quantity loses its old position
    Setzen(3, "ANZAHL", "  1,00");
    f->AbschnittRechnen("0,00");
    dialoge = {Manuell("Zwei", 0, 2)};
    f->AbschnittNeu1->Click();
    ZweiterAbschnitt(Manuell("Drei", 0, 2));
    ASSERT_EQ(f->ListBox1->ItemIndex(), 2);
    Setzen(2, "ANZAHL", "  4,00");
    Setzen(4, "ANZAHL", "  1,00");
    Setzen(5, "ANZAHL", "  3,00");
    // The second section ends without quantities.
    f->Zurueck1->Click();
    ASSERT_EQ(f->ListBox1->ItemIndex(), 1);
    Setzen(1, "ANZAHL", "");

    f->PosButton->Click();
    EXPECT_EQ(f->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(Feld(1, "POSITION"), "1.1");
    EXPECT_EQ(Feld(2, "POSITION"), "");
    EXPECT_EQ(Feld(3, "POSITION"), "1.2");
    const TAbschnittSatz eins = Satz(1), zwei = Satz(2), drei = Satz(3);
    ASSERT_EQ(eins.PosAnzahl, 2);
    EXPECT_EQ(eins.Position[1], "1.1");
    EXPECT_EQ(eins.Position[2], "1.2");
    EXPECT_EQ(zwei.PosAnzahl, 0);
    // The section number is its place in the list: the third section counts from 3.1.
    ASSERT_EQ(drei.PosAnzahl, 3);
    EXPECT_EQ(drei.Position[1], "3.1");
    EXPECT_EQ(drei.Position[2], "3.2");
    EXPECT_EQ(drei.Position[3], "3.3");
}

TEST_F(Projekte, TheArticleSearchFindsTheFirstRowBeginningWithTheText) {
    NeuesProjekt();
    // Hand-made descriptions: the search looks at the first five characters only.
    Setzen(1, "BEZEICH_1", "xxxxAB Rohr");
    Setzen(2, "BEZEICH_1", "xAbcd Bogen");
    Setzen(3, "BEZEICH_1", "Abdeckung");
    const int letzte = f->Table1.RecordCount();
    ASSERT_GT(letzte, 3);
    // The grid row the search leaves selected (row 0 holds the titles).
    const auto gefunden = [&](const std::string& text) {
        f->such->SetText(text);
        f->SButton->Click();
        return f->DBGrid1->Row();
    };
    texte.clear();
    EXPECT_EQ(gefunden("ab"), 2);
    EXPECT_EQ(f->Table1.FieldByName("BEZEICH_1").AsString(), "xAbcd Bogen");
    EXPECT_EQ(gefunden("ABD"), 3);
    // Beyond the fifth character, and an empty text, nothing matches: the last row.
    EXPECT_EQ(gefunden("Rohr"), letzte);
    EXPECT_EQ(gefunden(""), letzte);
    EXPECT_TRUE(texte.empty());
    // Six characters only warn.
    f->Table1.First();
    f->such->SetText("abcdef");
    f->SButton->Click();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], Key("Bitte nur fünf Stellen eingeben"));
    EXPECT_EQ(f->Table1.FieldByName("BEZEICH_1").AsString(), "xxxxAB Rohr");
}

TEST_F(Projekte, InTheSearchFieldCtrlAAndCtrlZEditTheTextAndElsewhereChangeTheSection) {
    DialogEinsetzen();
    NeuesProjekt();
    ZweiterAbschnitt(Manuell("Zwei", 0, 0));
    ASSERT_EQ(Liste()[1], "Zwei");
    ASSERT_EQ(f->ListBox1->ItemIndex(), 1);
    gezeigt.clear();
    f->such->SetFocus();
    vcl::testing::TypeText("rohr", f->such);
    ASSERT_EQ(f->such->Text(), "rohr");
    ASSERT_EQ(f->such->SelLength(), 0);
    vcl::testing::SendKey('A', {vcl::ssCtrl}, f->such);
    EXPECT_TRUE(gezeigt.empty()) << "Ctrl+A in the field opened the section assignment";
    EXPECT_EQ(f->ActiveControl(), f->such);
    EXPECT_EQ(f->such->SelLength(), 4);
    // Typing replaces the selected text; Ctrl+Z takes that back.
    vcl::testing::TypeText("b", f->such);
    EXPECT_EQ(f->such->Text(), "b");
    vcl::testing::SendKey('Z', {vcl::ssCtrl}, f->such);
    EXPECT_EQ(f->such->Text(), "rohr");
    EXPECT_EQ(f->ListBox1->ItemIndex(), 1) << "Ctrl+Z in the field went to the previous section";
    // From the grid Ctrl+A still changes the section.
    f->DBGrid1->SetFocus();
    vcl::testing::SendKey('A', {vcl::ssCtrl}, f->DBGrid1);
    EXPECT_EQ(gezeigt.size(), 1u);
}

// A resubmission entry keeps the project's file name only. A project saved in a sub-folder of
// the projects folder did not open from the list: it is looked for below the projects folder.
// Two files of the name there are named to the user and neither opened; none found is
// reported by the opener as for any missing project.
TEST_F(Projekte, AResubmissionEntryFindsItsProjectInASubFolderOfTheProjectsFolder) {
    NeuesProjekt();
    const std::string name = rtl::ExtractFileName(f->ProjektDatei);
    NeuesProjekt();
    const std::string offen = f->ProjektDatei;
    ASSERT_NE(offen, projekte + name);
    fs::create_directories(projekte + "Kunden/Meier");
    fs::create_directories(projekte + "Kunden/Huber");
    fs::create_directories(projekte + "Kunden/Schulz");
    fs::rename(projekte + name, projekte + "Kunden/Meier/" + name);
    TWiedervorlageSatz satz;
    satz.Kunde = "Meier";
    satz.Projektdatei = name;
    satz.Bearbeitet = satz.Vorlage = rtl::Date();
    WiedervorlageSchreiben(f->ProgrammPfad + kWVDatei, {satz});
    vcl::testing::SetModalResponder([this](vcl::TForm& form) {
        if (auto* wv = dynamic_cast<TForm33*>(&form)) {
            wv->StringGrid1->SetRow(2);
            wv->OeffnenButton->Click();
            return;
        }
        Antworten(form);
    });

    f->WVLaufClick();
    EXPECT_EQ(texte, std::vector<std::string>{});
    EXPECT_EQ(f->ProjektDatei, projekte + "Kunden/Meier/" + name);
    // The same from the list shown at start, which loads the project by its path.
    f->OeffnenClick(offen);
    ASSERT_EQ(f->ProjektDatei, offen);
    f->IniSchreiben("USER", "Wiedervorlage", "1");
    f->WVErstLaufClick();
    EXPECT_EQ(texte, std::vector<std::string>{});
    EXPECT_EQ(f->ProjektDatei, projekte + "Kunden/Meier/" + name);

    // The same name in two sub-folders, neither of them the current project folder.
    f->OeffnenClick(offen);
    ASSERT_EQ(f->ProjektDatei, offen);
    fs::rename(projekte + "Kunden/Meier/" + name, projekte + "Kunden/Schulz/" + name);
    fs::copy_file(projekte + "Kunden/Schulz/" + name, projekte + "Kunden/Huber/" + name);
    f->WVLaufClick();
    EXPECT_EQ(texte, std::vector<std::string>{Key("Ein Projekt dieses Namens liegt in mehreren Ordnern. Bitte über "
                                                  "Kundendatei öffnen wählen:") +
                                              "\r\n" + projekte + "Kunden/Huber/" + name + "\r\n" + projekte +
                                              "Kunden/Schulz/" + name});
    EXPECT_EQ(f->ProjektDatei, offen);

    // Found nowhere: the opener's report, and the open project stays.
    texte.clear();
    fs::remove(projekte + "Kunden/Schulz/" + name);
    fs::remove(projekte + "Kunden/Huber/" + name);
    f->WVLaufClick();
    EXPECT_EQ(texte, std::vector<std::string>{f->msgKeineKlk});
    EXPECT_EQ(f->ProjektDatei, offen);
    EXPECT_TRUE(f->ProjektOffen);
}
