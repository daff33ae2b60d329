// The conditions of a project and the dialogs around them, built headless over a price
// table of our own: the discounts applied to a section's articles and its totals, showing
// and hiding them, the access codes in front of the conditions dialog, the purchase
// conditions, the price summary and the project-data dialog.
#include "tarifo_fixture.h"

#include "pricetool/config/config_services.h"
#include "pricetool/main/article_tables.h"
#include "pricetool/main/conditions_dialog.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/price_summary.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/project_data_dialog.h"
#include "pricetool/main/section_record.h"
#include "pricetool/main/section_totals.h"
#include "pricetool/main/settings_file.h"
#include "pricetool/main/user_settings.h"

#include "platform/db/table.h"
#include "platform/rtl/binrec.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/printers.h"

#include <algorithm>
#include <deque>
#include <functional>

using namespace tarifo;
using namespace tarifo_test;

namespace {

struct Artikel {
    const char* id;
    const char* gruppe;
    const char* preis;
    const char* rabatt;
    const char* gewicht;
};

// Six articles of system 1 at its first width: two customer groups, the surcharge group
// "129", an article of the object-discount code "S2" with a discount of its own, one of
// the empty code (group 30) and one of no group.
const Artikel kArtikel[] = {
    {"1001", "10", "  100,00", "    0,00", "    2,00"},  {"1002", "22", "   50,00", "    0,00", "    1,00"},
    {"1003", "129", "  200,00", "    0,00", "    0,00"}, {"1004", "S2", "   10,00", "    5,00", "    0,00"},
    {"1005", "", "   20,00", "    0,00", "    0,00"},    {"1006", "999", "   30,00", "", "    0,00"},
};

class Konditionen : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        projekte = Wurzel() + "/projekte/";
        fs::create_directories(projekte);
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                        "[USER]\r\nadm=7\r\nmwst=19\r\nTVTZ=10\r\nLZKG=3000\r\n[PATH]\r\n"
                                        "projektpath=" +
                                            projekte + "\r\n[GENERAL]\r\nwindows_ver=10\r\n"));
        PreisTabelle();
        vcl::testing::SetModalResponder([this](vcl::TForm& form) { Antworten(form); });
        // The first section: system 1 at its first width with 20 % object discount.
        KonfiguratorDienste().AbschnittsdialogZeigen = [](TAbschnittsdialog& d) {
            d.Manuell = d.EingabeVollstaendig = d.RabattGueltig = d.SystemUnveraendert = true;
            d.ObjektRabatt = "20,00";
        };
        f = TarifoStarten();
        f->Show();
    }
    void TearDown() override { Aufraeumen(); }

    void PreisTabelle() {
        db::TTable t;
        t.SetDatabaseName(ordner);
        t.SetTableName("read_1_1.DBF");
        t.CreateTable(ArbeitsTabellenFelder());
        t.Open();
        for (const Artikel& a : kArtikel) {
            t.Append();
            t.FieldByName("ARTID").SetAsString(a.id);
            t.FieldByName("ARTGRP").SetAsString(a.gruppe);
            t.FieldByName("PREIS").SetAsString(a.preis);
            t.FieldByName("A_RABATT").SetAsString(a.rabatt);
            t.FieldByName("GEWICHT").SetAsString(a.gewicht);
            t.FieldByName("NL").SetAsString("    0,00");
            t.Post();
        }
        t.Close();
    }

    // Every modal window is answered from the handlers below; message boxes record their
    // text and press OK.
    void Antworten(vcl::TForm& form) {
        if (auto* d = dynamic_cast<TForm2*>(&form)) {
            if (projektdaten) projektdaten(*d);
            if (d->ModalResult() == vcl::mrNone) d->Button3->Click();
            return;
        }
        if (auto* d = dynamic_cast<TForm6*>(&form)) {
            ++konditionenGezeigt;
            if (konditionen) konditionen(*d);
            if (d->ModalResult() == vcl::mrNone) d->Button1->Click();
            return;
        }
        if (auto* d = dynamic_cast<TForm23*>(&form)) {
            for (vcl::TMemo* m : d->Memos) {
                std::vector<std::string> zeilen;
                for (int i = 0; i < m->Lines().Count(); ++i)
                    zeilen.push_back(m->Lines().Strings(i));
                uebersicht.push_back(zeilen);
            }
            if (uebersichtKopf) uebersichtKopf(*d);
            if (uebersichtDrucken) d->Drucken();
            if (uebersichtEsc) {
                // Esc where the window puts the focus: in its first column.
                vcl::testing::SendKey(vcl::VK_ESCAPE, {}, d->Memos[0]);
                uebersichtErgebnis = d->ModalResult();
                if (uebersichtErgebnis == vcl::mrNone) d->Button2->Click();
                return;
            }
            d->Button2->Click();
            return;
        }
        if (auto* d = dynamic_cast<TForm7*>(&form)) {
            if (anwender) anwender(*d);
            return;
        }
        auto* edit = dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&form, "Edit"));
        if (edit && vcl::testing::FindControl(&form, "Prompt")) {
            verdeckt.push_back(edit->PasswordChar() != 0);
            std::string antwort = eingaben.empty() ? std::string("Abbruch") : eingaben.front();
            if (!eingaben.empty()) eingaben.pop_front();
            if (antwort == "Abbruch") {
                dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, "Cancel"))->Click();
                return;
            }
            edit->SetText(antwort);
            dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, "OK"))->Click();
            return;
        }
        auto* text = dynamic_cast<vcl::TLabel*>(vcl::testing::FindControl(&form, "Message"));
        texte.push_back(text ? text->Caption() : form.Caption());
        for (const char* name : {"OK", "Yes"})
            if (auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, name))) {
                b->Click();
                return;
            }
        form.Close();
    }

    // Rows of the current working table.
    std::string Feld(int zeile, const char* feld) {
        f->Table1.First();
        for (int i = 1; i < zeile; ++i)
            f->Table1.Next();
        return f->Table1.FieldByName(feld).AsString();
    }
    void Setzen(int zeile, const char* feld, const std::string& wert) {
        f->Table1.First();
        for (int i = 1; i < zeile; ++i)
            f->Table1.Next();
        f->Table1.Edit();
        f->Table1.FieldByName(feld).SetAsString(wert);
        f->Table1.Post();
    }
    std::vector<std::string> Rabatte() {
        std::vector<std::string> v;
        for (f->Table1.First(); !f->Table1.Eof(); f->Table1.Next())
            v.push_back(f->Table1.FieldByName("A_RABATT").AsString());
        return v;
    }
    // Customer conditions typed into the conditions dialog behind the code of a new
    // project's data dialog.
    void KundenKonditionenImNeuenProjekt(std::vector<std::pair<int, std::string>> zellen) {
        projektdaten = [this](TForm2& d) { d.Button5->Click(); };
        eingaben = {"firbo"};
        konditionen = [zellen](TForm6& d) {
            for (const auto& [r, wert] : zellen)
                d.StringGrid2->SetCells(0, r, wert);
        };
    }
    std::string Ini(const char* sektion, const char* schluessel) {
        return IniDateiLesen(ordner + kEinstellungsDatei, sektion, schluessel);
    }

    std::string ordner;
    std::string projekte;
    TForm1* f = nullptr;
    std::vector<std::string> texte;
    std::deque<std::string> eingaben;
    std::vector<bool> verdeckt;
    int konditionenGezeigt = 0;
    std::function<void(TForm2&)> projektdaten;
    std::function<void(TForm6&)> konditionen;
    std::function<void(TForm7&)> anwender;
    std::vector<std::vector<std::string>> uebersicht;
    bool uebersichtDrucken = false;
    bool uebersichtEsc = false;
    std::function<void(TForm23&)> uebersichtKopf;
    vcl::TModalResult uebersichtErgebnis = vcl::mrNone;
};

} // namespace

TEST_F(Konditionen, DiscountsOfTheConditionsAreAppliedToTheSectionAndItsTotalsAsComputedByHand) {
    KundenKonditionenImNeuenProjekt({{1, "20"}, {2, "10,5"}, {26, "10"}});
    f->NeuerKundeButton->Click();
    ASSERT_TRUE(f->ProjektOffen);
    // The conditions entered while the project was made are the new project's.
    const TAbschnittSatz kopf = AbschnittLesen(f->ProjektDatei, 1);
    EXPECT_EQ(kopf.Rabatt[1], "20,00");
    EXPECT_EQ(kopf.Rabatt[2], "10,50");
    EXPECT_EQ(kopf.Rabatt[26], "10,00");
    EXPECT_EQ(kopf.Rabatt[3], "0,00");
    EXPECT_EQ(kopf.LzProzent, "100,00");
    EXPECT_FALSE(kopf.KonditionenAn);
    EXPECT_EQ(verdeckt, std::vector<bool>{true}); // the code is typed into a masked field

    for (int z = 1; z <= 6; ++z)
        Setzen(z, "ANZAHL", "  1,00");
    f->KonditionEin1->Click();
    EXPECT_TRUE(texte.empty()) << texte.front();
    EXPECT_TRUE(f->KonditionenAnzeigen);
    EXPECT_TRUE(AbschnittLesen(f->ProjektDatei, 1).KonditionenAn);
    EXPECT_EQ(f->DBGrid1->Cells(6, 0), f->msgKonditionen);
    // "10" and "22" take their group's discount; "129" and "999" match no group and keep
    // theirs (an empty one is 0); the empty code is group 30; "S2" keeps its own 5 %,
    // since the object discount of the project counts once, on the net sum.
    EXPECT_EQ(Rabatte(), (std::vector<std::string>{"   20,00", "   10,50", "    0,00", "    5,00", "    0,00",
                                                   "    0,00"}));
    // L = 410; S = 80 + 44,75 + 200 + 9,50 + 20 + 30; net = S x 0,8.
    EXPECT_EQ(f->Label17->Caption(), "  410,00");
    EXPECT_EQ(f->Label2->Caption(), "  384,25");
    EXPECT_TRUE(f->Label2->Visible());
    EXPECT_EQ(f->Label3->Caption(), "20,00");
    EXPECT_EQ(f->Label8->Caption(), "  307,40");
    // LZ: 3 kg x 3000 EUR/t; TZ: 200 x 10 % x 0,8 (section) x 0,9 (project object discount).
    EXPECT_EQ(f->Label20->Caption(), "LZ 9,00 TZ 14,40");
    EXPECT_EQ(f->Label_LzPr->Caption(), "   23,40");

    // The price summary reduces the net sum by the project's 10 % once, then adds the
    // surcharges and 19 % tax on both: 276,66 + 23,40 = 300,06; tax 57,01.
    f->SumButton->Click();
    ASSERT_EQ(uebersicht.size(), 6u);
    EXPECT_EQ(uebersicht[0], (std::vector<std::string>{Key("Abschnitt:"), "", "Schornstein 1"}));
    EXPECT_EQ(uebersicht[1], (std::vector<std::string>{"System:", "", "EW 0,6 mm 130 mm", "", "Summe", "",
                                                       "Gesamt-Objektrabatt", "", "LZ / TZ", "", "19 % Mwst.",
                                                       "", "Endpreis"}));
    EXPECT_EQ(uebersicht[4],
              (std::vector<std::string>{Key("Objekt  %:"), "", "   20,00", "", "", "", "10,00"}));
    EXPECT_EQ(uebersicht[5],
              (std::vector<std::string>{"Netto:", "", "  307,40", "", "  307,40", "", "  276,66", "",
                                        "   23,40", "", "   57,01", "", "  357,07"}));
    EXPECT_EQ(f->ListBox1->ItemIndex(), 0);

    // Printed, the summary is text on the page, not a picture of the window: its words
    // and figures can be searched and copied from a PDF.
    vcl::testing::UseRecordingPrinters({{"Aufzeichner", 300}}, "Aufzeichner");
    vcl::Printer()->SetPrinterByName("Aufzeichner");
    vcl::testing::ClearPrinterLog();
    uebersichtDrucken = true;
    f->SumButton->Click();
    uebersichtDrucken = false;
    const std::vector<std::string>& log = vcl::testing::PrinterLog();
    const auto gedruckt = [&](const std::string& t) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& z) {
            return z.rfind("TextOut", 0) == 0 && z.find("\"" + t + "\"") != std::string::npos;
        });
    };
    for (const char* t : {"Schornstein 1", "Gesamt-Objektrabatt", "Endpreis", "276,66", "57,01", "357,07"})
        EXPECT_EQ(gedruckt(t), 1) << t;
    // The project the figures belong to, as the window's heading names it.
    EXPECT_EQ(gedruckt(f->ProjektDatei), 1) << f->ProjektDatei;
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& z) { return z.find("Draw") != std::string::npos; }),
              0);
    EXPECT_EQ(log.back().rfind("EndDoc", 0), 0u);

    // Hidden: every row at 0, the totals without the discounts and without the project's
    // object discount on the surcharge.
    f->KonditionAus1->Click();
    EXPECT_FALSE(f->KonditionenAnzeigen);
    EXPECT_FALSE(AbschnittLesen(f->ProjektDatei, 1).KonditionenAn);
    EXPECT_EQ(Rabatte(), std::vector<std::string>(6, "    0,00"));
    EXPECT_FALSE(f->Label2->Visible());
    EXPECT_EQ(f->Label8->Caption(), "  328,00");
    EXPECT_EQ(f->Label20->Caption(), "LZ 9,00 TZ 16,00");
    EXPECT_EQ(f->DBGrid1->Cells(6, 0), "");
    // The quantities are still the section's.
    EXPECT_EQ(AbschnittLesen(f->ProjektDatei, 1).PosAnzahl, 6);
}

TEST_F(Konditionen, ShowingAppliesTheDiscountsToEverySectionAndOpeningTheProjectKeepsThem) {
    KundenKonditionenImNeuenProjekt({{1, "15"}});
    f->NeuerKundeButton->Click();
    ASSERT_TRUE(f->ProjektOffen);
    // A second section of the same system and width, in its own working table.
    KonfiguratorDienste().AbschnittsdialogZeigen = [](TAbschnittsdialog& d) {
        d.Name = "Schornstein 2";
        d.Manuell = d.EingabeVollstaendig = d.RabattGueltig = d.SystemUnveraendert = true;
    };
    Setzen(1, "ANZAHL", "  2,00");
    f->AbschnittRechnen(f->Abschnitte[1].ObjektRabatt);
    f->NeuButton->Click();
    ASSERT_EQ(f->ListBox1->Items().Strings(1), "Schornstein 2");
    f->KonditionEin1->Click();
    EXPECT_EQ(f->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(Feld(1, "A_RABATT"), "   15,00");
    f->Vor1->Click();
    EXPECT_EQ(Feld(1, "A_RABATT"), "   15,00");
    const std::string datei = f->ProjektDatei;

    // Closed and opened again: the conditions are still shown.
    f->KundenSchliessen1->Click();
    f->ProjektOeffnen(datei);
    EXPECT_TRUE(f->KonditionenAnzeigen);
    EXPECT_EQ(Feld(1, "A_RABATT"), "   15,00");
    EXPECT_EQ(Feld(1, "ANZAHL"), "  2,00");
    EXPECT_EQ(f->Label2->Caption(), "  170,00"); // 2 x 100 x 0,85
}

TEST_F(Konditionen, TheDiscountColumnKeepsItsTitleWhileTheConditionsAreShown) {
    KundenKonditionenImNeuenProjekt({{1, "15"}});
    f->NeuerKundeButton->Click();
    ASSERT_TRUE(f->ProjektOffen);
    Setzen(1, "ANZAHL", "  2,00");
    f->AbschnittRechnen(f->Abschnitte[1].ObjektRabatt);
    // Hidden from the start: the zero discounts are drawn in the grid's own colour.
    EXPECT_EQ(f->DBGrid1->Cells(6, 0), "");
    EXPECT_EQ(f->DBGrid1->Spalten()[6].Farbe, vcl::clWindow);
    f->KonditionEin1->Click();
    ASSERT_EQ(f->DBGrid1->Cells(6, 0), f->msgKonditionen);
    EXPECT_EQ(f->DBGrid1->Spalten()[6].Farbe, vcl::clWindowText);

    // A new section resets the labels; the discounts are still in the grid, so is the title.
    KonfiguratorDienste().AbschnittsdialogZeigen = [](TAbschnittsdialog& d) {
        d.Name = "Schornstein 2";
        d.Manuell = d.EingabeVollstaendig = d.RabattGueltig = d.SystemUnveraendert = true;
    };
    f->NeuButton->Click();
    ASSERT_EQ(f->ListBox1->Items().Strings(1), "Schornstein 2");
    EXPECT_EQ(Feld(1, "A_RABATT"), "   15,00");
    EXPECT_EQ(f->DBGrid1->Cells(6, 0), f->msgKonditionen);
    // Through a free section and back.
    f->Letzter1->Click();
    ASSERT_EQ(f->ListBox1->ItemIndex(), 9);
    EXPECT_EQ(f->DBGrid1->Cells(6, 0), f->msgKonditionen);
    f->Erst_er();
    EXPECT_EQ(Feld(1, "A_RABATT"), "   15,00");
    EXPECT_EQ(f->DBGrid1->Cells(6, 0), f->msgKonditionen);

    f->KonditionAus1->Click();
    EXPECT_EQ(f->DBGrid1->Cells(6, 0), "");
    f->NeuButton->Click();
    EXPECT_EQ(f->DBGrid1->Cells(6, 0), "");
    EXPECT_EQ(f->DBGrid1->Spalten()[6].Farbe, vcl::clWindow);
}

TEST_F(Konditionen, TheAccessCodeIsASettingComparedInAnyLetterCaseAndNeverShown) {
    f->IniSchreiben("ADMIN", "CodeKonditionen", "Geheim7");
    const struct {
        const char* antwort;
        bool offen;
    } faelle[] = {
        {"GEHEIM7", true}, {"geheim7", true},  {"FIRBO", false},
        {"", false},       {"Abbruch", false}, {"Geheim", false},
    };
    for (const auto& fall : faelle) {
        konditionenGezeigt = 0;
        texte.clear();
        verdeckt.clear();
        eingaben = {fall.antwort};
        Form6()->Modus = kKundenKonditionen;
        Form2()->ArtgrpClick();
        EXPECT_EQ(konditionenGezeigt, fall.offen ? 1 : 0) << fall.antwort;
        EXPECT_EQ(texte,
                  fall.offen ? std::vector<std::string>{} : std::vector<std::string>{"Kennwort ist falsch"})
            << fall.antwort;
        EXPECT_EQ(verdeckt, std::vector<bool>{true});
    }
    // Without the setting the code the program always had opens the dialog.
    f->IniSchreiben("ADMIN", "CodeKonditionen", "");
    eingaben = {"Firbo"};
    konditionenGezeigt = 0;
    Form2()->ArtgrpClick();
    EXPECT_EQ(konditionenGezeigt, 1);
    // The purchase conditions have their own code.
    eingaben = {"firbo", "zotwenk"};
    konditionenGezeigt = 0;
    Form6()->Modus = kEinkaufsKonditionen;
    Form2()->ArtgrpClick();
    Form2()->ArtgrpClick();
    EXPECT_EQ(konditionenGezeigt, 1);
}

TEST_F(Konditionen, TheDialogChecksItsNumbersAndOnlyOkOrTheCloseBoxTakeThemOver) {
    TAbschnittSatz kopf;
    kopf.Rabatt.fill("0,00");
    kopf.TZ.fill("0,00");
    kopf.Rabatt[1] = "";
    kopf.Rabatt[2] = "0";
    kopf.Rabatt[3] = "7,00";
    kopf.LzProzent = "0,00";
    Form2()->Kopf = &kopf;
    Form6()->Modus = kKundenKonditionen;

    // Shown: empty and "0" as the zero amount; the box ticked by "0,00". A discount with a
    // point is no number: "###", the message, and OK does not close; corrected, OK takes
    // the cells over.
    std::vector<std::string> gezeigt;
    bool offenNachOk = false;
    konditionen = [&](TForm6& d) {
        gezeigt = {d.Rabatt(1), d.Rabatt(2), d.Rabatt(3), d.CheckBox1->Checked() ? "LZ" : ""};
        EXPECT_EQ(d.GruppenAnzahl(), 27);
        // The grids show every group; the box and the buttons lie below them, in the window.
        const int unten = d.StringGrid1->Top() + d.StringGrid1->Height();
        EXPECT_GE(d.CheckBox1->Top(), unten);
        EXPECT_GE(d.Button1->Top(), d.CheckBox1->Top() + d.CheckBox1->Height());
        EXPECT_LE(d.Button1->Top() + d.Button1->Height(), d.ClientHeight());
        // "Rabatt %" and "TZ %" whole, grid lines included.
        EXPECT_LE(d.StringGrid2->ColWidths(0) + d.StringGrid2->ColWidths(1) + 2, d.StringGrid2->ClientWidth());
        EXPECT_LE(d.StringGrid2->Left() + d.StringGrid2->Width(), d.ClientWidth());
        d.StringGrid2->SetCells(0, 4, "12,5");
        d.StringGrid2->SetCells(0, 5, "1.5");
        d.StringGrid2->SetCells(1, 6, "3");
        d.CheckBox1->SetChecked(false);
        d.Button1->Click();
        offenNachOk = d.ModalResult() == vcl::mrNone;
        EXPECT_EQ(d.Rabatt(5), "###");
        EXPECT_EQ(d.Rabatt(4), "12,50");
        d.StringGrid2->SetCells(0, 5, "1,5");
        d.Button1->Click();
    };
    eingaben = {"FIRBO"};
    Form2()->ArtgrpClick();
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"0,00", "0,00", "7,00", "LZ"}));
    EXPECT_TRUE(offenNachOk);
    EXPECT_EQ(texte, std::vector<std::string>{f->msgKeineZahl});
    EXPECT_EQ(kopf.Rabatt[4], "12,50");
    EXPECT_EQ(kopf.Rabatt[5], "1,50");
    EXPECT_EQ(kopf.TZ[6], "3,00");
    EXPECT_EQ(kopf.Rabatt[1], "0,00");
    EXPECT_EQ(kopf.LzProzent, "100,00");

    // Abbruch leaves the record alone; the close box takes the cells over.
    konditionen = [](TForm6& d) {
        d.StringGrid2->SetCells(0, 1, "50");
        d.Button2->Click();
    };
    eingaben = {"FIRBO"};
    Form2()->ArtgrpClick();
    EXPECT_EQ(kopf.Rabatt[1], "0,00");
    konditionen = [](TForm6& d) {
        d.StringGrid2->SetCells(0, 1, "50");
        d.Close();
    };
    eingaben = {"FIRBO"};
    Form2()->ArtgrpClick();
    EXPECT_EQ(kopf.Rabatt[1], "50,00");
    Form2()->Kopf = nullptr;
}

TEST_F(Konditionen, EnterGoesToTheNextRowAndAMarkedCellIsCorrectedWithoutTheMessageAgain) {
    TAbschnittSatz kopf;
    kopf.Rabatt.fill("0,00");
    kopf.TZ.fill("0,00");
    Form2()->Kopf = &kopf;
    Form6()->Modus = kKundenKonditionen;
    bool offen = false;
    konditionen = [&](TForm6& d) {
        vcl::TStringGrid* g = d.StringGrid2;
        g->SetFocus();
        g->SetRow(1);
        g->SetCol(0);
        vcl::testing::TypeText("1", g); // the first character opens the editor
        vcl::testing::TypeText("2");
        vcl::testing::SendKey(vcl::VK_RETURN);
        // The cell is taken, the dialog stays open, the next row is current.
        EXPECT_EQ(d.ModalResult(), vcl::mrNone);
        EXPECT_EQ(g->Row(), 2);
        EXPECT_EQ(d.Rabatt(1), "12,00");
        vcl::testing::TypeText("x", g);
        vcl::testing::TypeText("1y");
        vcl::testing::SendKey(vcl::VK_RETURN);
        EXPECT_EQ(d.ModalResult(), vcl::mrNone);
        EXPECT_EQ(d.Rabatt(2), "###");
        EXPECT_EQ(texte, std::vector<std::string>{f->msgKeineZahl});
        // Clicking the marked cell to correct it: no message in the way.
        vcl::testing::Click(g, g->CellRect(0, 2).Left + 5, g->CellRect(0, 2).Top + 5);
        EXPECT_EQ(g->Row(), 2);
        EXPECT_EQ(texte.size(), 1u);
        vcl::testing::TypeText("3");
        vcl::testing::SendKey(vcl::VK_RETURN);
        EXPECT_EQ(d.Rabatt(2), "3,00");
        EXPECT_EQ(texte.size(), 1u);
        offen = d.ModalResult() == vcl::mrNone;
        d.Button1->Click();
        if (d.ModalResult() == vcl::mrNone) d.Button2->Click();
    };
    eingaben = {"FIRBO"};
    Form2()->ArtgrpClick();
    EXPECT_TRUE(offen);
    EXPECT_EQ(kopf.Rabatt[1], "12,00");
    EXPECT_EQ(kopf.Rabatt[2], "3,00");

    // A marked cell left as it is still keeps OK from taking the dialog over.
    texte.clear();
    konditionen = [&](TForm6& d) {
        d.StringGrid2->SetCells(0, 3, "###");
        d.Button1->Click();
        offen = d.ModalResult() == vcl::mrNone;
        d.StringGrid2->SetCells(0, 3, "1");
        d.Button1->Click();
    };
    eingaben = {"FIRBO"};
    Form2()->ArtgrpClick();
    EXPECT_TRUE(offen);
    EXPECT_EQ(texte, std::vector<std::string>{f->msgKeineZahl});
    Form2()->Kopf = nullptr;
}

TEST_F(Konditionen, PurchaseConditionsGoToTheSettingsFileAndRecordTwoOfAnOpenProject) {
    f->IniSchreiben("WG", "W1", "12,5");
    f->IniSchreiben("WG", "W2", "0");
    f->IniSchreiben("WG", "W3", "1234567,00");
    // No project: only [WG] changes.
    std::vector<std::string> gezeigt;
    konditionen = [&](TForm6& d) {
        gezeigt = {d.Rabatt(1), d.Rabatt(2), d.Rabatt(3), d.Rabatt(4)};
        d.StringGrid2->SetCells(0, 4, "8");
    };
    eingaben = {"ZOTWENK"};
    Form7()->EKPreise->Click();
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"12,5", "0,00", "123456", "0,00"}));
    EXPECT_EQ(Ini("WG", "W1"), "12,50");
    EXPECT_EQ(Ini("WG", "W4"), "8,00");
    EXPECT_EQ(Ini("WG", "W27"), "0,00");
    EXPECT_EQ(Ini("WG", "W28"), "");
    EXPECT_EQ(f->Abschnitte[2].Rabatt[4], "");

    // With a project open record 2 gets them as well; record 1 keeps the customer's.
    f->NeuerKundeButton->Click();
    ASSERT_TRUE(f->ProjektOffen);
    konditionen = [](TForm6& d) { d.StringGrid2->SetCells(0, 4, "9"); };
    eingaben = {"ZOTWENK"};
    Form7()->EKPreise->Click();
    EXPECT_EQ(f->Abschnitte[2].Rabatt[4], "9,00");
    EXPECT_EQ(f->Abschnitte[1].Rabatt[4], "0,00");
    EXPECT_EQ(Ini("WG", "W4"), "9,00");
}

// One rule for every printed amount: whole cents, halves away from zero, on the decimal
// value whatever its binary form.
// The summary only shows figures: Esc closes it as its cancel button does, also while
// the focus is in one of its columns.
TEST_F(Konditionen, EscClosesThePriceSummary) {
    f->NeuerKundeButton->Click();
    ASSERT_TRUE(f->ProjektOffen);
    uebersichtEsc = true;
    f->SumButton->Click();
    EXPECT_EQ(uebersichtErgebnis, vcl::mrCancel);
}

// The summary names the project file whole, also the "&" of "Müller & Söhne".
TEST_F(Konditionen, ThePriceSummaryNamesTheProjectFileWhole) {
    projektdaten = [](TForm2& d) { d.Felder[1]->SetText("M\xFCller & S\xF6hne"); };
    f->NeuerKundeButton->Click();
    ASSERT_TRUE(f->ProjektOffen);
    int breite = -1, ganz = -2;
    uebersichtKopf = [&](TForm23& d) {
        EXPECT_EQ(d.Label1->Caption(), f->ProjektDatei);
        d.Canvas().Font().Assign(d.Label1->Font());
        ganz = d.Canvas().TextWidth(f->ProjektDatei);
        breite = d.Label1->Width();
    };
    f->SumButton->Click();
    EXPECT_NEAR(breite, ganz, 2); // the "&" is as wide as a few pixels more
}

// A tax rate the user emptied in the user settings (the dialog lets an empty field pass) or
// mistyped in the settings file stops the summary with a message that names the setting,
// not the class library's conversion text; the sums above it stay shown.
TEST_F(Konditionen, ASummaryWhoseTaxRateIsNoNumberNamesTheSetting) {
    f->NeuerKundeButton->Click();
    ASSERT_TRUE(f->ProjektOffen);
    const std::string meldung = rtl::FromUtf8("Keine gültige Zahl: % Mwst. (Anwendereinstellungen) = ");
    // Emptied in the dialog.
    anwender = [](TForm7& d) {
        d.Edit1->SetText("");
        d.OkButton->Click();
    };
    f->Einstellungen1->Click();
    ASSERT_EQ(Ini("USER", "mwst"), "");
    f->SumButton->Click();
    EXPECT_EQ(texte, (std::vector<std::string>{meldung + "\"\""}));
    ASSERT_EQ(uebersicht.size(), 6u);
    EXPECT_EQ(uebersicht[1].back(), "LZ / TZ");

    // Written into the settings file by hand, read at the start.
    texte.clear();
    IniDateiSchreiben(ordner + kEinstellungsDatei, "USER", "mwst", "19 %");
    f->Anwenderdaten = AnwenderdatenLesen(ordner + kEinstellungsDatei);
    f->SumButton->Click();
    EXPECT_EQ(texte, (std::vector<std::string>{meldung + "\"19 %\""}));
}

// A price table cut short opens with its complete articles, but the user is told once that
// the table is damaged and which file it is; walking the sections for the summary does not
// repeat it.
TEST_F(Konditionen, APriceTableCutShortIsReportedOnceWithItsFile) {
    std::string bytes;
    ASSERT_TRUE(rtl::ReadFileBytes(ordner + "read_1_1.DBF", bytes));
    // 12 descriptors behind the 32 header bytes and the terminator; six records of 490 bytes.
    ASSERT_EQ(bytes.size(), 417u + 6 * 490 + 1);
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "read_1_1.DBF", bytes.substr(0, bytes.size() - 100)));
    f->NeuerKundeButton->Click();
    ASSERT_TRUE(f->ProjektOffen);
    EXPECT_EQ(f->Table1.RecordCount(), 5);
    const std::string meldung = "Die Tabelle " + f->Table1.FileName() + rtl::FromUtf8(" ist beschädigt: sie enthält nur 5 der 6 Sätze ihres Kopfes, die übrigen fehlen.");
    EXPECT_EQ(texte, (std::vector<std::string>{meldung}));
    f->SumButton->Click();
    EXPECT_EQ(texte, (std::vector<std::string>{meldung}));
}

TEST(Preisuebersicht, AmountsAreRoundedToCentsWithHalvesAwayFromZero) {
    const struct {
        double wert;
        double cent;
    } faelle[] = {
        {1963.65 * 0.9, 1767.29}, // 1767,285: the binary value lies just below the half
        {2.675, 2.68},            // so does 2,675 itself
        {1.005, 1.01},
        {0.125, 0.13},
        {-0.125, -0.13},
        {1767.284, 1767.28},
        {0.0, 0.0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BetragGerundet(f.wert), f.cent) << f.wert;
}

// The summary's totals are the sums of its printed lines: 1963,65 less 10 % is 1767,285,
// printed 1767,29 as the offer prints it; 19 % of 1767,29 + 100,00 = 1867,29 is 354,7851,
// printed 354,79; the final price 1867,29 + 354,79 = 2222,08.
TEST(Preisuebersicht, PrintedTotalsAreTheSumsOfThePrintedLines) {
    TPreisVorgaben v;
    v.Ueberschriften = {"Abschnitt:", "System:", "Liste:", "Summe:", "Objekt  %:", "Netto:"};
    v.ObjektRabatt = "10,00";
    v.Mwst = "19";
    v.MwstText = "% Mwst.";
    std::vector<TAbschnittsUebersicht> abschnitte(2);
    abschnitte[0] = {"Haus", "DW", "150", 1500, 1500, 0, 1500, 60};
    abschnitte[1] = {"Garage", "EW", "130", 463.65, 463.65, 0, 463.65, 40};
    TPreisSpalten s;
    PreisSpaltenFuellen(abschnitte, v, s);
    EXPECT_EQ(s[5], (std::vector<std::string>{"Netto:", "", " 1500,00", "  463,65", "", " 1963,65", "", " 1767,29",
                                              "", "  100,00", "", "  354,79", "", " 2222,08"}));
}

// A list section has no width ("999" in the system table): its system stands alone.
TEST(Preisuebersicht, AListWithoutWidthShowsItsSystemAlone) {
    TPreisVorgaben v;
    v.ObjektRabatt = "0,00";
    v.Mwst = "19";
    std::vector<TAbschnittsUebersicht> abschnitte(2);
    abschnitte[0] = {"Haus", "DW", "150", 100, 100, 0, 100, 0};
    abschnitte[1] = {"Zubehör", Ansi("Zubehör"), "999", 20, 20, 0, 20, 0};
    TPreisSpalten s;
    PreisSpaltenFuellen(abschnitte, v, s);
    ASSERT_GE(s[1].size(), 4u);
    EXPECT_EQ(s[1][2], "DW 150 mm");
    EXPECT_EQ(s[1][3], Ansi("Zubehör"));
}

TEST(Preisuebersicht, ColumnsOfASmallProjectAsComputedByHand) {
    TPreisVorgaben v;
    v.Ueberschriften = {"Abschnitt:", "System:", "Liste:", "Summe:", "Objekt  %:", "Netto:"};
    v.ObjektRabatt = "0,00";
    v.Mwst = "16";
    v.MwstText = "% Mwst.";
    std::vector<TAbschnittsUebersicht> abschnitte(3);
    abschnitte[0] = {"Haus", "DW", "150", 200, 180, 10, 162, 5};
    abschnitte[1] = {"", "EW", "130", 100, 100, 0, 100, 0}; // no name: no system line
    abschnitte[2] = {"Zubehör", "", "", 40, 40, 0, 40, 1};  // no system: summed, not listed
    TPreisSpalten s;
    PreisSpaltenFuellen(abschnitte, v, s);
    EXPECT_EQ(s[0], (std::vector<std::string>{"Abschnitt:", "", "Haus", ""}));
    EXPECT_EQ(s[1], (std::vector<std::string>{"System:", "", "DW 150 mm", "", "", "Summe", "", "LZ / TZ", "",
                                              "16 % Mwst.", "", "Endpreis"}));
    EXPECT_EQ(s[2], (std::vector<std::string>{"Liste:", "", "  200,00", "  100,00", "", "  340,00"}));
    EXPECT_EQ(s[4], (std::vector<std::string>{"Objekt  %:", "", "   10,00", "", "", ""}));
    // The tax is on the net sum and the surcharges, not on the list total.
    EXPECT_EQ(s[5], (std::vector<std::string>{"Netto:", "", "  162,00", "  100,00", "", "  302,00", "",
                                              "    6,00", "", "   49,28", "", "  357,28"}));
    EXPECT_EQ(s[1].size(), s[5].size());

    // A tax rate that is no number stops at the tax; the sums stay filled.
    v.ObjektRabatt = "10,00";
    v.Mwst = "";
    EXPECT_THROW(PreisSpaltenFuellen(abschnitte, v, s), rtl::EConvertError);
    EXPECT_EQ(s[5].size(), 10u);
    EXPECT_EQ(s[5][7], "  271,80"); // 302 less 10 %
    EXPECT_EQ(s[5][9], "    6,00");
}

// ---- project data ---------------------------------------------------------------------------

TEST_F(Konditionen, TheProjectDataDialogChecksItsFieldsAndWritesRecordOne) {
    std::vector<std::string> dateinamen;
    projektdaten = [&](TForm2& d) {
        // Accepted only with a name and a date of ten characters.
        d.Felder[1]->SetText("");
        d.Button3->Click();
        d.Felder[1]->SetText("Angebot");
        d.Felder[3]->SetText("1.1.2005");
        d.Button3->Click();
        EXPECT_EQ(d.ModalResult(), vcl::mrNone);
        d.Felder[3]->SetText("01.01.2005");
        // The texts make the file name while the representative is not "0".
        d.Felder[10]->SetText("A-17");
        d.Felder[12]->SetText("Meier");
        std::uint16_t taste = '7';
        d.Felder[10]->OnKeyUp(d.Felder[10], taste, {});
        dateinamen.push_back(d.Felder[1]->Text());
        d.Felder[4]->SetText("Meier GmbH");
        d.Felder[15]->SetText("Kd 42");
        d.ComboBox1->SetItemIndex(2);
        d.Button3->Click();
    };
    f->NeuerKundeButton->Click();
    ASSERT_TRUE(f->ProjektOffen);
    EXPECT_EQ(texte, (std::vector<std::string>{f->msgKeinProjektname, "Invalid date"}));
    EXPECT_EQ(dateinamen, std::vector<std::string>{"A-17 Meier"});
    EXPECT_EQ(f->ProjektDatei, projekte + "A-17 Meier.klx");
    const TAbschnittSatz kopf = AbschnittLesen(f->ProjektDatei, 1);
    EXPECT_EQ(kopf.Zeilen[1], "A-17 Meier");
    EXPECT_EQ(kopf.Zeilen[3], "01.01.2005");
    EXPECT_EQ(kopf.Datum, "01.01.2005");
    EXPECT_EQ(kopf.Zeilen[4], "Meier GmbH");
    EXPECT_EQ(kopf.Zeilen[10], "A-17");
    EXPECT_EQ(kopf.Zeilen[15], "Kd 42");
    EXPECT_EQ(kopf.Zeilen[16], "2");

    // Representative "0": the texts leave the file name alone.
    f->Anwenderdaten.Adm = "0";
    Form2()->Felder[1]->SetText("fest");
    Form2()->Felder[11]->SetText("x");
    Form2()->AngebotsNummerClick();
    EXPECT_EQ(Form2()->Felder[1]->Text(), "fest");
}

TEST_F(Konditionen, ACancelledNewProjectLeavesTheOpenProjectsConditionsAlone) {
    KundenKonditionenImNeuenProjekt({{1, "15"}});
    f->NeuerKundeButton->Click();
    ASSERT_TRUE(f->ProjektOffen);
    const std::string datei = f->ProjektDatei;
    // A second new project: conditions typed, then the data dialog cancelled.
    projektdaten = [](TForm2& d) {
        d.Button5->Click();
        d.Button4->Click();
    };
    eingaben = {"FIRBO"};
    konditionen = [](TForm6& d) { d.StringGrid2->SetCells(0, 1, "33"); };
    f->Neu1->Click();
    EXPECT_EQ(f->ProjektDatei, datei);
    EXPECT_EQ(f->Abschnitte[1].Rabatt[1], "15,00");
    f->Vor1->Click(); // stores section 1
    EXPECT_EQ(AbschnittLesen(datei, 1).Rabatt[1], "15,00");
}

TEST_F(Konditionen, ACustomerIsTakenOverFromTheSalesSystemsHandOverFile) {
    const std::string uebergabe = Wurzel() + "/Ueber.Dat";
    f->IniSchreiben("PATH", kKedoSchluessel, uebergabe);
    TForm2* d = Form2();
    TAbschnittSatz kopf;
    kopf.Rabatt.fill("0,00");
    kopf.Rabatt[27] = "4,00";
    d->Kopf = &kopf;
    d->Felder[2]->SetText("info@meier.de");
    d->Felder[14]->SetText("0170");

    // Not installed: said, nothing taken.
    d->VaroKedoButtonClick();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], Key("Varo Kedo ist nicht installiert,\r\nkeine Datenübernahme möglich..."));
    EXPECT_EQ(d->Felder[14]->Text(), "0170");

    std::string satz(kKedoSatzGroesse, '\0');
    const auto text = [&](std::size_t offset, const std::string& s) {
        rtl::WriteShortString(satz, offset, 40, s);
    };
    for (int i = 0; i < 23; ++i) {
        text(943 + 41 * static_cast<std::size_t>(i), rtl::IntToStr(i + 1));
        text(1886 + 41 * static_cast<std::size_t>(i), "0");
    }
    text(943, "30");
    text(1886, "10");
    text(1886 + 41 * 20, "12.5"); // group 21 with a point, written by the other program
    text(2924, " 4711 ");
    text(2965, "  Meier GmbH ");
    text(3170, "0911 1234");
    ASSERT_TRUE(rtl::WriteFileBytes(uebergabe, satz));
    // The second manufacturer's grid shows 27 groups after a take-over.
    Form6()->ZeilenSetzen(30);
    d->VaroKedoButtonClick();
    EXPECT_EQ(d->Felder[4]->Text(), "Meier GmbH");
    EXPECT_EQ(d->Felder[9]->Text(), "0911 1234");
    EXPECT_EQ(d->Felder[14]->Text(), "");
    EXPECT_EQ(d->Felder[15]->Text(), "Kd.-Nr:           4711");
    EXPECT_EQ(d->Felder[2]->Text(), "info@meier.de");
    EXPECT_EQ(Form6()->GruppenAnzahl(), 27);
    EXPECT_EQ(kopf.Rabatt[1], "37,00"); // 100 - 70 x 90 / 100
    EXPECT_EQ(kopf.Rabatt[20], "20,00");
    EXPECT_EQ(kopf.Rabatt[21], "0,00");
    EXPECT_EQ(kopf.Rabatt[23], "0,00");
    EXPECT_EQ(kopf.Rabatt[24], "30,88"); // group 21: 100 - 79 x 87,5 / 100 = 30,875
    EXPECT_EQ(kopf.Rabatt[26], "23,00");
    EXPECT_EQ(kopf.Rabatt[27], "4,00");

    // A discount that is no number ends the take-over before the conditions change.
    text(943 + 41, "zwei");
    ASSERT_TRUE(rtl::WriteFileBytes(uebergabe, satz));
    kopf.Rabatt[1] = "1,00";
    EXPECT_THROW(d->VaroKedoButtonClick(), rtl::EConvertError);
    EXPECT_EQ(kopf.Rabatt[1], "1,00");
    d->Kopf = nullptr;
}
