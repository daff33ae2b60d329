// The list dialog of the special parts, mounting and accessories, and the calculators that
// hand it an accessory (cladding hoods, covers), driven through a started Tarifo over the
// sample catalogue: what the windows show, the hand-over files, the list file and the
// rebuilt tables.
#include "tarifo_fixture.h"

#include "pricetool/config/cladding_form.h"
#include "pricetool/config/config_services.h"
#include "pricetool/config/config_windows.h"
#include "pricetool/config/covers_form.h"
#include "pricetool/config/list_dialog.h"
#include "pricetool/docs/docs_windows.h"
#include "pricetool/docs/export_services.h"
#include "pricetool/main/article_lists.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/project_data_dialog.h"
#include "pricetool/main/settings_file.h"

#include "platform/db/table.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/menus.h"

#include <deque>
#include <functional>

using namespace tarifo;
using namespace tarifo_test;

namespace {

// The rows of a working table: ARTID, ARTGRP, PREIS.
std::vector<std::vector<std::string>> Zeilen(const std::string& ordner, const std::string& tabelle) {
    db::TTable t;
    t.SetDatabaseName(ordner);
    t.SetTableName(tabelle);
    t.Open();
    std::vector<std::vector<std::string>> v;
    for (t.First(); !t.Eof(); t.Next())
        v.push_back({t.FieldByName("ARTID").AsString(), t.FieldByName("ARTGRP").AsString(),
                     t.FieldByName("PREIS").AsString()});
    t.Close();
    return v;
}

class Zubehoer : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test starts from a program folder of its own.
        fs::remove_all(Wurzel() + "/programm");
        ordner = ProgrammOrdner();
        fs::copy(fs::path(MIVO_SUITE_DIR) / "Bitmaps", ordner + "Bitmaps", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // A projects folder of these tests: the projects they make stay out of the others' way.
        projekte = Wurzel() + "/projekte_zubehoer/";
        fs::create_directories(projekte);
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                        "[USER]\r\nadm=7\r\n[PATH]\r\nprojektpath=" + projekte + "\r\n"));
        vcl::testing::SetModalResponder([this](vcl::TForm& form) {
            if (!fenster.empty()) {
                auto antwort = fenster.front();
                fenster.pop_front();
                antwort(form);
                return;
            }
            // The project-data dialog of a new project takes its proposal.
            if (auto* daten = dynamic_cast<TForm2*>(&form)) {
                daten->Button3->Click();
                return;
            }
            MeldungBeantworten(form, texte, knoepfe);
        });
        // The program's own start-up wiring: the calculators' windows and the documents.
        KonfiguratorFensterAnmelden();
        DokumentFensterAnmelden();
        f = TarifoStarten();
        f->Show();
    }
    void TearDown() override {
        Aufraeumen();
        fs::remove_all(projekte);
    }

    // A new project whose first section is of the system in slot entry eintrag.
    void Projekt(int eintrag) {
        KonfiguratorDienste().AbschnittsdialogZeigen = [eintrag](TAbschnittsdialog& d) {
            d.Name = "Zubeh\xF6r 1";
            d.SystemEintrag = eintrag;
            d.DnEintrag = 0;
            d.Manuell = d.EingabeVollstaendig = d.RabattGueltig = d.SystemUnveraendert = true;
        };
        f->NeuerKundeButton->Click();
        ASSERT_TRUE(f->ProjektOffen);
    }
    static constexpr int kZubehoerEintrag = 25; // slot 26: system 15

    // A new accessories project, and a cover of 1000 x 800 mm with 10 % discount handed from
    // its calculator to the accessories list and added there.
    void AbdeckungMitRabattUebergeben() {
        Projekt(kZubehoerEintrag);
        fenster.push_back([](vcl::TForm& form) {
            auto* c = dynamic_cast<TForm22*>(&form);
            ASSERT_NE(c, nullptr);
            c->EditB->SetText("1000");
            c->EditT->SetText("800");
            c->EditRabatt->SetText("10,00");
            c->AngebotButton->Click();
            c->AbbruchButton->Click();
        });
        fenster.push_back([](vcl::TForm& form) {
            auto* l = dynamic_cast<TForm8*>(&form);
            ASSERT_NE(l, nullptr);
            l->HinzuButton->Click();
            l->OkButton->Click();
        });
        f->AbdeckungClick();
    }

    TForm8* Liste() { return dynamic_cast<TForm8*>(Fenster("TForm8")); }

    std::string ordner;
    std::string projekte;
    TForm1* f = nullptr;
    std::vector<std::string> texte;
    std::deque<std::string> knoepfe;
    std::deque<std::function<void(vcl::TForm&)>> fenster;
};

} // namespace

TEST_F(Zubehoer, ListDialogKeepsOneEntryAndRebuildsTheTablesOnOk) {
    TForm8* l = Liste();
    ASSERT_NE(l, nullptr);
    ListeSchreiben(ordner + "Montage.mbf", {{"Montage Schornstein", "  120,00"},
                                            {"Anfahrt", "   45,50"},
                                            {"Ger\xFCst", "  300,00"}});
    l->Liste = "Montage";
    l->Ordner = ordner;
    l->Show();
    EXPECT_EQ(l->StringGrid1->RowCount(), 4);
    EXPECT_EQ(l->StringGrid1->Cells(0, 3), "Ger\xFCst");
    EXPECT_EQ(l->Memo1->Text(), "Montage Schornstein") << "the editor starts on the first row";
    EXPECT_EQ(l->Edit2->Text(), "120,00");

    // Deleting the last entry selects the new last row, deleting the first the former second.
    l->StringGrid1->SetRow(3);
    l->LoeschenClick();
    EXPECT_EQ(l->StringGrid1->Row(), 2);
    EXPECT_EQ(l->Memo1->Text(), "Anfahrt");
    l->StringGrid1->SetRow(1);
    l->LoeschenClick();
    EXPECT_EQ(l->StringGrid1->Row(), 1);
    EXPECT_EQ(l->Memo1->Text(), "Anfahrt");
    l->LoeschenClick();
    EXPECT_EQ(texte, std::vector<std::string>{"Eine Position bleibt vorhanden!"});
    EXPECT_EQ(ListeLesen(ordner + "Montage.mbf").size(), 1u);

    // A price typed as 12,5 is kept as "%8.2f"; a price that is no number changes nothing.
    l->Memo1->SetText("Kernbohrung");
    l->Edit2->SetText("12,5");
    l->HinzuClick();
    EXPECT_EQ(ListeLesen(ordner + "Montage.mbf").back(), (TListenSatz{"Kernbohrung", "   12,50"}));
    EXPECT_EQ(l->StringGrid1->Cells(1, 2), "   12,50");
    l->Edit2->SetText("zwölf");
    EXPECT_THROW(l->AenderClick(), rtl::EConvertError);
    EXPECT_EQ(ListeLesen(ordner + "Montage.mbf").back().Preis, "   12,50");

    l->Edit2->SetText("99");
    l->AenderClick();
    EXPECT_EQ(ListeLesen(ordner + "Montage.mbf").back(), (TListenSatz{"Kernbohrung", "   99,00"}));

    l->weiterClick();
    EXPECT_EQ(Zeilen(ordner, "write_14_1.dbf"),
              (std::vector<std::vector<std::string>>{{"1", "000", "   45,50"}, {"2", "000", "   99,00"}}));
}

TEST_F(Zubehoer, CancelAfterAnAddKeepsTheEntryButNotTheTables) {
    TForm8* l = Liste();
    ListeSchreiben(ordner + "Sonder.mbf", {{"Sonderbogen 30\xB0", "   80,00"}});
    l->Liste = "Sonder";
    l->Ordner = ordner;
    l->Show();
    l->weiterClick();
    EXPECT_EQ(Zeilen(ordner, "write_13_1.dbf"), (std::vector<std::vector<std::string>>{{"1", "980", "   80,00"}}));
    l->Show();
    l->Memo1->SetText("Sonderrohr");
    l->Edit2->SetText("15");
    l->HinzuClick();
    l->AbbruchButton->Click();
    EXPECT_EQ(ListeLesen(ordner + "Sonder.mbf").size(), 2u);
    EXPECT_EQ(Zeilen(ordner, "write_13_1.dbf").size(), 1u);
}

TEST_F(Zubehoer, CoverHandedToTheAccessoriesList) {
    Projekt(kZubehoerEintrag);
    ASSERT_EQ(f->LabelSystem->Caption(), "Zubeh\xF6r");
    std::string endpreis, zuschlag, stuetzen;
    fenster.push_back([&](vcl::TForm& form) {
        auto* c = dynamic_cast<TForm22*>(&form);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->Welle->Checked());
        EXPECT_EQ(c->LabelEndpreis->Caption(), "241,05") << "width and depth 0: the smallest step";
        c->EditB->SetText("1000");
        c->EditT->SetText("800");
        endpreis = c->LabelEndpreis->Caption();
        stuetzen = c->LabelStuetzen->Caption();
        zuschlag = c->LabelLZ->Caption();
        c->AngebotButton->Click();
        c->AbbruchButton->Click();
    });
    // The list dialog shows the accessory in its editor; it is added and the tables rebuilt.
    std::string text, preis;
    fenster.push_back([&](vcl::TForm& form) {
        auto* l = dynamic_cast<TForm8*>(&form);
        ASSERT_NE(l, nullptr);
        text = l->Memo1->Text();
        preis = l->Edit2->Text();
        l->HinzuButton->Click();
        l->OkButton->Click();
    });
    f->AbdeckungClick();
    ASSERT_TRUE(fenster.empty());
    // 0,8 m²: 487,29; 6,40 kg at 3000 EUR/t: 19,20; with it 506,49
    EXPECT_EQ(endpreis, "487,29");
    EXPECT_EQ(stuetzen, "4 St\xFCtzen");
    EXPECT_EQ(zuschlag, "LZ:       6,40 kg       19,20 \x80     Preis mit Lz     506,49 \x80");
    EXPECT_EQ(text, "Welle\r\n1,0 mm (V2A) 1.4301\r\nSchornsteinkopfma\xDF"
                    "e\r\nBreite B: 1000 mm\r\nTiefe T: 800 mm\r\nSt\xFCtzenh\xF6he: 20 cm\r\ninkl. LZ      19,20 \x80 ");
    EXPECT_EQ(preis, "    506,49");
    EXPECT_EQ(Lesen(ordner + "Abdeckung.txt"), text + "\r\n");
    EXPECT_EQ(ListeLesen(ordner + "Zubehoer.mbf"), (std::vector<TListenSatz>{{text, "  506,49"}}));
    EXPECT_EQ(Zeilen(ordner, "write_15_1.dbf"), (std::vector<std::vector<std::string>>{{"1", "990", "  506,49"}}));
}

// The accessories' working table kept 120 characters of a list text: a cover handed over
// with a discount and the alloy surcharge lost its last lines there, the discount's figure
// and the surcharge line. The table keeps the whole list text.
TEST_F(Zubehoer, TheAccessoriesTableKeepsTheWholeHandedOverTextWithDiscountAndSurcharge) {
    AbdeckungMitRabattUebergeben();
    ASSERT_TRUE(fenster.empty());
    // 487,29 less 10 %: 438,561; with the surcharge of 19,20: 457,761, shown 457,76
    const std::string text = "Welle\r\n1,0 mm (V2A) 1.4301\r\nSchornsteinkopfma\xDF"
                             "e\r\nBreite B: 1000 mm\r\nTiefe T: 800 mm\r\nSt\xFCtzenh\xF6he: 20 cm\r\n"
                             "inkl. Rabatt % 10,00\r\ninkl. LZ      19,20 \x80 ";
    ASSERT_GT(text.size(), 120u);
    EXPECT_EQ(ListeLesen(ordner + "Zubehoer.mbf"), (std::vector<TListenSatz>{{text, "  457,76"}}));
    db::TTable t;
    t.SetDatabaseName(ordner);
    t.SetTableName("write_15_1.dbf");
    t.Open();
    t.First();
    ASSERT_FALSE(t.Eof());
    EXPECT_EQ(rtl::TrimRight(t.FieldByName("BEZEICH_1").AsString()), rtl::TrimRight(text));
    t.Close();
}

// The plain offer printout keeps its columns for a cover handed over with several lines:
// the row carries the first line and the prices, each further line of the text follows
// on a line of its own in the description column (here 60 wide, the conditions hidden).
TEST_F(Zubehoer, ThePlainOfferKeepsItsColumnsForACoverOfSeveralLines) {
    AbdeckungMitRabattUebergeben();
    ASSERT_TRUE(fenster.empty());
    f->Table1.First();
    ASSERT_FALSE(f->Table1.Eof());
    f->Table1.Edit();
    f->Table1.FieldByName("ANZAHL").SetAsString("  2,00");
    f->Table1.Post();

    // No approval line for the accessories; a VAT rate for the sums.
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + "zulassung.txt", ""));
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei, "[USER]\r\nadm=7\r\nmwst=19\r\n[PATH]\r\nprojektpath=" +
                                                                     projekte + "\r\n"));
    std::vector<std::string> gezeigt;
    ExportDienste().TextZeigen = [&gezeigt](const std::string& datei) {
        gezeigt.push_back(datei);
        return true;
    };
    auto* angebot = dynamic_cast<vcl::TMenuItem*>(f->FindComponent("AsciiAngebot1"));
    ASSERT_TRUE(angebot && angebot->Enabled());
    angebot->Click();
    ExportDiensteLeeren();
    ASSERT_TRUE(texte.empty()) << texte.front();
    ASSERT_EQ(gezeigt.size(), 1u);
    std::string druck;
    ASSERT_TRUE(rtl::ReadFileBytes(gezeigt[0], druck));
    std::vector<std::string> z;
    for (std::size_t von = 0, bis; von < druck.size(); von = bis + 2) {
        bis = druck.find("\r\n", von);
        ASSERT_NE(bis, std::string::npos) << "every line ends with CR LF";
        z.push_back(druck.substr(von, bis - von));
        EXPECT_EQ(z.back().find_first_of("\r\n"), std::string::npos) << z.back();
    }
    // 2 x 457,76 = 915,52; the quantity text "  2,00   " puts the description at column 10.
    const std::string einzug(9, ' ');
    const auto zeile = std::find(z.begin(), z.end(), "  2,00   Welle" + std::string(55, ' ') + "  457,76    915,52");
    ASSERT_NE(zeile, z.end()) << druck;
    ASSERT_GE(z.end() - zeile, 9);
    EXPECT_EQ(std::vector<std::string>(zeile + 1, zeile + 9),
              (std::vector<std::string>{einzug + "1,0 mm (V2A) 1.4301", einzug + "Schornsteinkopfma\xDF" "e",
                                        einzug + "Breite B: 1000 mm", einzug + "Tiefe T: 800 mm",
                                        einzug + "St\xFCtzenh\xF6he: 20 cm", einzug + "inkl. Rabatt % 10,00",
                                        einzug + "inkl. LZ      19,20 \x80", std::string(87, '_')}));
    EXPECT_EQ(*(zeile + 9), "Zwischensumme" + std::string(66, ' ') + "  915,52");
}

TEST_F(Zubehoer, CoverWithoutPriceShowsNoSurchargeLine) {
    struct Stand {
        std::string endpreis, stuetzen;
        bool lz;
    };
    std::vector<Stand> gesehen;
    fenster.push_back([&](vcl::TForm& form) {
        auto* c = dynamic_cast<TForm22*>(&form);
        ASSERT_NE(c, nullptr);
        const auto merken = [&] {
            gesehen.push_back({c->LabelEndpreis->Caption(), c->LabelStuetzen->Caption(), c->LabelLZ->Visible()});
        };
        // 1400 x 900: 1,26 m², 549,63 with 6 supports and a surcharge line
        c->EditB->SetText("1400");
        c->EditT->SetText("900");
        merken();
        c->EditB->SetText("1553"); // 1553 x 1552 mm: 2,41 m², above the largest step
        c->EditT->SetText("1552");
        merken();
        c->EditB->SetText("-1400");
        c->EditT->SetText("900");
        merken();
        c->EditB->SetText("14x0");
        merken();
        c->AngebotButton->Click();
        c->AbbruchButton->Click();
    });
    f->AbdeckungClick();
    ASSERT_TRUE(fenster.empty());
    ASSERT_EQ(gesehen.size(), 4u);
    EXPECT_EQ(gesehen[0].endpreis, "549,63");
    EXPECT_EQ(gesehen[0].stuetzen, "6 St\xFCtzen");
    EXPECT_TRUE(gesehen[0].lz);
    for (std::size_t i = 1; i < gesehen.size(); ++i) {
        EXPECT_EQ(gesehen[i].endpreis, "######") << i;
        EXPECT_EQ(gesehen[i].stuetzen, "St\xFCtzen") << i;
        EXPECT_FALSE(gesehen[i].lz) << i << ": no price, so no price with surcharge";
    }
    EXPECT_FALSE(fs::exists(ordner + "Abdeckung.txt"));
}

TEST_F(Zubehoer, CoverWithoutProjectOrInAnotherSectionHandsNothingOver) {
    fenster.push_back([](vcl::TForm& form) {
        auto* c = dynamic_cast<TForm22*>(&form);
        c->EditB->SetText("500");
        c->EditT->SetText("500");
        c->AngebotButton->Click();
    });
    f->AbdeckungClick();
    EXPECT_EQ(texte.back(), "Sie haben noch kein Projekt erstellt oder ausgew\xE4hlt -- bitte nochmal von vorne");
    EXPECT_FALSE(fs::exists(ordner + "Abdeckung.txt"));

    Projekt(0);
    texte.clear();
    fenster.push_back([](vcl::TForm& form) {
        auto* c = dynamic_cast<TForm22*>(&form);
        c->Kaminkopf->SetChecked(true);
        c->EditB->SetText("500");
        c->EditT->SetText("500");
        c->AngebotButton->Click();
        c->AbbruchButton->Click();
    });
    f->AbdeckungClick();
    EXPECT_EQ(texte, std::vector<std::string>{"Bitte als System w\xE4hlen: Zubeh\xF6r"});
    EXPECT_FALSE(fs::exists(ordner + "Abdeckung.txt"));
    EXPECT_TRUE(ListeLesen(ordner + "Zubehoer.mbf").empty());
}

TEST_F(Zubehoer, CladdingWindowShowsTheCalculationAndTheSlantedCut) {
    Projekt(kZubehoerEintrag);
    std::vector<std::string> gesehen;
    fenster.push_back([&](vcl::TForm& form) {
        auto* c = dynamic_cast<TForm21*>(&form);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->LabelEndpreis->Caption(), "######");
        c->EditB->SetText("600");
        c->EditT->SetText("500");
        c->EditH1->SetText("800");
        gesehen.push_back(c->LabelEndpreis->Caption());
        gesehen.push_back(c->LabelFlaeche->Caption());
        gesehen.push_back(c->LabelRate->Caption());
        c->CheckBox1->SetChecked(true);
        EXPECT_TRUE(c->EditH2->Visible());
        EXPECT_EQ(c->EditH2->Text(), "800");
        EXPECT_FALSE(c->EditGrad->Enabled());
        // The amount shown is the amount added.
        gesehen.push_back(c->BetragSchraeg->Caption());
        gesehen.push_back(c->LabelEndpreis->Caption());
        c->EditH2->SetText("600");
        gesehen.push_back(c->EditGrad->Text());
        c->GradButton->SetChecked(true);
        c->EditGrad->SetText("30");
        gesehen.push_back(c->EditH2->Text());
        c->EditGrad->SetText("95");
        gesehen.push_back(c->EditGrad->Text());
        c->EditGrad->SetText("30");
        c->ComboBox1->SetItemIndex(2);
        c->ComboBox1Change();
        gesehen.push_back(c->LabelLZPreis->Caption());
        c->AngebotButton->Click();
        // Too small a head: no price, the slanted cut unticked.
        c->EditB->SetText("99");
        gesehen.push_back(c->LabelEndpreis->Caption());
        EXPECT_FALSE(c->CheckBox1->Checked());
        c->AbbruchButton->Click();
    });
    fenster.push_back([](vcl::TForm& form) { dynamic_cast<TForm8&>(form).AbbruchButton->Click(); });
    f->stuelpkopfClick();
    ASSERT_TRUE(fenster.empty());
    // 1,76 m² x 260 = 457,60; + 31 slanted cut; stainless 1,76 x 288 + 31 = 537,88,
    // surcharge 14,08 kg x 3 = 42,24
    EXPECT_EQ(gesehen, (std::vector<std::string>{"457,60", "  1,76 m\xB2", "260,00 EUR/m\xB2", "31,00 EUR", "488,60",
                                                 "21,80", "512", "0", "Preis + LZ     580,12 \x80",
                                                 "######"}));
    EXPECT_EQ(Lesen(ordner + "Stuelpkopf.txt"),
              "Kalkulation St\xFClpk\xF6pfe\r\nTyp ES\r\nKM \r\nBreite B: 600 mm\r\nTiefe T: 500 mm\r\n"
              "H\xF6he H1: 800 mm\r\n\xD6\x66\x66nungen (mehrz\xFCgig): 1\r\nFarbanstrich: kein\r\nRV: keine\r\n"
              "Schr\xE4gschnitt: 30\xB0 (= 512 mm H\xF6he H2)\r\ninkl. LZ      42,24 \x80\r\n");
}
