// The chimney configurator windows and the section dialogs in the running price tool: a
// section assigned and built through the section dialog and a configurator from the
// shipped sample data, priced in the section and found again after reopening the project;
// the windows' own rules (choices locked by system code, pictures, length messages,
// damaged parts file); the section-assignment and nominal-width dialogs. The expected
// article lists are worked out by hand from the sample catalogue's parts rows (see
// generators/tarifodata/catalogue.cpp).
#include "tarifo_fixture.h"

#include "pricetool/config/assistant.h"
#include "pricetool/config/chimney_form.h"
#include "pricetool/config/config_windows.h"
#include "pricetool/config/double_wall_form.h"
#include "pricetool/config/section_dialogs.h"
#include "pricetool/config/shaft_forms.h"
#include "pricetool/config/single_wall_form.h"
#include "pricetool/main/configurator_files.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/project_data_dialog.h"
#include "pricetool/main/section_record.h"
#include "pricetool/main/settings_file.h"

#include "platform/db/table.h"
#include "platform/rtl/strings.h"
#include "tests/support/german_numbers.h"

#include <algorithm>
#include <functional>

using namespace tarifo;
using namespace tarifo_test;

namespace {

class Konfigurator : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        Wegraeumen();
        fs::copy_file(fs::path(MIVO_SUITE_DIR) / "Gpack.dbf", ordner + "Gpack.dbf",
                      fs::copy_options::overwrite_existing);
        fs::copy(fs::path(MIVO_SUITE_DIR) / "Bitmaps", ordner + "Bitmaps",
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        for (const auto& e : fs::directory_iterator(MIVO_SUITE_DIR))
            if (e.path().extension() == ".syh")
                fs::copy_file(e.path(), ordner + e.path().filename().string(), fs::copy_options::overwrite_existing);
        projekte = Wurzel() + "/projekte/";
        din = Wurzel() + "/din/";
        fs::create_directories(projekte);
        fs::create_directories(din);
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                        "[USER]\r\nadm=7\r\n[PATH]\r\nprojektpath=" + projekte + "\r\ndinpath=" + din +
                                            "\r\n[GENERAL]\r\nwindows_ver=10\r\nTessy=1\r\n"));
        KonfiguratorFensterAnmelden();
        vcl::testing::SetModalResponder([this](vcl::TForm& form) {
            if (anders && anders(form)) return;
            if (auto* d = dynamic_cast<TForm3*>(&form)) {
                ++abschnittsdialoge;
                if (abschnitt)
                    abschnitt(*d);
                else
                    d->OkKnopf->Click();
                return;
            }
            if (auto* k = dynamic_cast<TSchornsteinKonfigurator*>(&form)) {
                titel.push_back(k->Caption());
                laengen.push_back(k->LEdit1->Text());
                if (konfigurieren)
                    konfigurieren(*k);
                else
                    k->AbButton2->Click();
                return;
            }
            if (auto* w = dynamic_cast<TForm19*>(&form)) {
                if (weite) weite(*w);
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
    }
    void TearDown() override {
        Aufraeumen();
        fs::remove_all(projekte);
        fs::remove_all(din);
        Wegraeumen();
    }
    // The files a build and the section dialog leave in the program folder.
    void Wegraeumen() {
        for (const char* name : {kWahlDatei, kWahl2Datei, kGpackSysDatei, kDichtungsDatei, kAbschnittsnamen, kAssiDatei})
            fs::remove(ordner + name);
    }

    // A new project; its first section assigned through the dialog with the handler given.
    void NeuesProjekt(std::function<void(TForm3&)> dialog) {
        abschnitt = std::move(dialog);
        f->NeuerKundeButton->Click();
        abschnitt = nullptr;
        ASSERT_TRUE(f->ProjektOffen);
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

    // "GP_wahl.dat" as "ARTID=quantity"; empty when there is none.
    std::vector<std::string> Wahl() {
        std::vector<std::string> v;
        if (!fs::exists(ordner + kWahlDatei)) return v;
        for (const TTeilWahlSatz& t : TeilWahlLesen(ordner + kWahlDatei))
            v.push_back(t.ArtId + "=" + t.Anzahl);
        return v;
    }

    std::string ordner, projekte, din;
    TForm1* f = nullptr;
    std::vector<std::string> texte, titel, laengen;
    int abschnittsdialoge = 0;
    std::function<void(TForm3&)> abschnitt;
    std::function<void(TSchornsteinKonfigurator&)> konfigurieren;
    std::function<void(TForm19&)> weite;
    // Answers any other window first; true when it did.
    std::function<bool(vcl::TForm&)> anders;
};

// The dialog's system list is the offer order: entry 0 "EW 0,6 mm", 5 "DW".
void Automatisch(TForm3& d, int system, int dn) {
    Waehlen(d.ComboBoxSysteme, system);
    if (dn > 0) Waehlen(d.ComboBoxDN, dn);
    ASSERT_TRUE(d.Button1->Enabled());
    d.Button1->Click();
}

} // namespace

TEST_F(Konfigurator, ADoubleWalledChimneyIsBuiltPricedAndFoundAgainInTheReopenedProject) {
    EXPECT_TRUE(KonfiguratorVorhanden("40"));
    EXPECT_TRUE(f->DimButton->Enabled());
    konfigurieren = [](TSchornsteinKonfigurator& k) {
        k.LEdit1->SetText("6,00");
        k.OkButton1->Click();
    };
    NeuesProjekt([](TForm3& d) { Automatisch(d, 5, 1); });
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_EQ(titel[0], "DW DN 150 mm");
    EXPECT_EQ(laengen[0], "0,00");
    // Oil/gas, floor support, 60 mm: T-piece 320 + head 280 + condensate base 200 = 800;
    // 5200 missing: 5 x 1000, then 250 (50 over, 200 missing) gives 6050; 2 brackets.
    EXPECT_EQ(Wahl(), (std::vector<std::string>{"40150005=1", "40150007=1", "40150010=1", "40150012=1", "40150001=5",
                                                "40150003=1", "40150019=2"}));
    const std::vector<std::string> erwartet = {"40150001=5,00", "40150003=1,00", "40150005=1,00", "40150007=1,00",
                                               "40150010=1,00", "40150012=1,00", "40150019=2,00"};
    EXPECT_EQ(Mengen(), erwartet);
    // 5 x 170,77 + 73,85 + 218,08 + 152,31 + 110,77 + 96,92 + 2 x 27,69.
    EXPECT_EQ(rtl::Trim(f->Label17->Caption()), "1561,16");
    EXPECT_EQ(f->LabelSystem->Caption(), "DW");
    EXPECT_TRUE(texte.empty()) << texte.front();

    const std::string datei = f->ProjektDatei;
    f->KundenSchliessen1->Click();
    f->ProjektLaden(datei);
    EXPECT_EQ(Mengen(), erwartet);
    EXPECT_EQ(rtl::Trim(f->Label17->Caption()), "1561,16");
}

TEST_F(Konfigurator, TheDoubleWallAnswersGiveSupportsBracketsAndTheirPictures) {
    NeuesProjekt(nullptr);
    konfigurieren = [](TSchornsteinKonfigurator& k) {
        auto& dw = dynamic_cast<TForm10_2&>(k);
        // Code 40 has no condensing line to choose by hand.
        EXPECT_FALSE(dw.ZERadioButton3->Enabled());
        EXPECT_FALSE(dw.BHKWRadioButton4->Enabled());
        EXPECT_TRUE(dw.GRadioButton1->Checked());
        dw.FBRadioButton2->SetChecked(true);
        dw.RVCheckBox1->SetChecked(true);
        Waehlen(dw.WKComboBox, 1);
        Waehlen(dw.WAComboBox2, 1);
        Waehlen(dw.SFComboBox, 1);
        Waehlen(dw.DDComboBox, 4);
        EXPECT_EQ(dw.Image5->Left(), 30);
        EXPECT_EQ(dw.Image4->Left(), 30);
        EXPECT_EQ(dw.Image3->Left(), 20);
        EXPECT_GT(dw.Image1->Picture().Width(), 0);
        dw.LEdit1->SetText("35,00");
        dw.OkButton1->Click();
    };
    ASSERT_TRUE(f->SchornErstellenClick("40", "35,00", "150"));
    EXPECT_EQ(laengen, std::vector<std::string>{"35,00"});
    // Solid fuel, console, 110 mm, 15°, roof 20-30°, cleaning opening, 35 m: one support
    // section (7 brackets); parts 320 + 350 + 280 + 2 x 140 + 200 + 250 = 1680; 33 x 1000
    // and 250 give 34930, R = 34930 - 29580 = 5350: 8 brackets; 110 mm supports: console 1
    // + offset 1 + section 1.
    EXPECT_EQ(Wahl(), (std::vector<std::string>{"40150005=1", "40150006=1", "40150007=1", "40150008=1", "40150009=2",
                                                "40150011=1", "40150013=1", "40150014=1", "40150016=3", "40150001=33",
                                                "40150003=1", "40150020=8"}));

    // The next showing starts afresh: oil/gas, no options, pictures at 20.
    konfigurieren = [](TSchornsteinKonfigurator& k) {
        auto& dw = dynamic_cast<TForm10_2&>(k);
        EXPECT_TRUE(dw.GRadioButton1->Checked());
        EXPECT_FALSE(dw.RVCheckBox1->Checked());
        EXPECT_EQ(dw.SFComboBox->ItemIndex(), 0);
        EXPECT_EQ(dw.WKComboBox->ItemIndex(), 0);
        EXPECT_EQ(dw.Image5->Left(), 20);
        k.AbButton2->Click();
    };
    EXPECT_FALSE(f->SchornErstellenClick("40", "2", "150"));
    EXPECT_EQ(Wahl().size(), 12u);
    EXPECT_TRUE(texte.empty()) << texte.front();
}

TEST_F(Konfigurator, TheSecondManufacturersCondensingDoubleWallStandsOnTheConsoleWithSeals) {
    NeuesProjekt(nullptr);
    konfigurieren = [](TSchornsteinKonfigurator& k) {
        auto& tq = dynamic_cast<TForm10_TQDW&>(k);
        EXPECT_FALSE(tq.BHKWRadioButton4->Visible());
        EXPECT_TRUE(tq.WKComboBox->Enabled());
        tq.ZERadioButton3->SetChecked(true);
        EXPECT_EQ(tq.WKComboBox->ItemIndex(), 1);
        EXPECT_FALSE(tq.WKComboBox->Enabled());
        tq.RVCheckBox1->SetChecked(true);
        tq.LEdit1->SetText("7");
        tq.OkButton1->Click();
    };
    ASSERT_TRUE(f->SchornErstellenClick("41", "7", "150"));
    // Condensing, console, 60 mm, cleaning opening, 7 m: parts 320 + 350 + 280 + 200 =
    // 1150; 5 x 1000 + 500 + 250 = 6900; 2 brackets. Seals: T 1 + cleaning 1 + base 1 +
    // pipes 5 + 1 + 1 = 10.
    EXPECT_EQ(Wahl(), (std::vector<std::string>{"41150005=1", "41150006=1", "41150007=1", "41150010=1", "41150013=1",
                                                "41150015=1", "41150001=5", "41150002=1", "41150003=1", "41150019=2",
                                                "41150025=10"}));
    EXPECT_EQ(Lesen(ordner + kDichtungsDatei), "41150001\r\n41150002\r\n41150003\r\n41150004\r\n41150005\r\n"
                                               "41150006\r\n41150009\r\n41150010\r\n");
    EXPECT_TRUE(texte.empty()) << texte.front();
}

TEST_F(Konfigurator, ASingleWalledLinerWithInsulationPerMetre) {
    konfigurieren = [](TSchornsteinKonfigurator& k) {
        auto& ew = dynamic_cast<TForm10_1&>(k);
        // Code 11: no condensing line and no BHKW.
        EXPECT_FALSE(ew.ZERadioButton3->Enabled());
        EXPECT_FALSE(ew.BHKWRadioButton4->Enabled());
        EXPECT_TRUE(ew.FBRadioButton2->Enabled());
        Waehlen(ew.WDComboBox1, 1);
        ew.LEdit1->SetText("9,50");
        ew.OkButton1->Click();
    };
    NeuesProjekt([](TForm3& d) { Automatisch(d, 0, 1); });
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_EQ(titel[0], "EW 0,6 mm DN 150 mm");
    // Oil/gas 9,5 m: T-piece 300 + base 150; 2 brackets (9500 div 4000), 10 m of 20 mm
    // insulation; 9 x 1000 (a 500 would overshoot by 450 of 50 missing).
    EXPECT_EQ(Mengen(), (std::vector<std::string>{"11150001=9,00", "11150006=1,00", "11150008=2,00", "11150011=1,00",
                                                  "11150012=1,00", "11150013=10,00"}));
    EXPECT_TRUE(texte.empty()) << texte.front();
}

TEST_F(Konfigurator, BhkwLocksTheInsulationAndAnOffsetKeepsTheChosenOne) {
    NeuesProjekt(nullptr);
    konfigurieren = [](TSchornsteinKonfigurator& k) {
        auto& ew = dynamic_cast<TForm10_1&>(k);
        // Code 31 allows every fuel.
        ASSERT_TRUE(ew.BHKWRadioButton4->Enabled());
        ew.BHKWRadioButton4->SetChecked(true);
        EXPECT_EQ(ew.WDComboBox1->ItemIndex(), 1);
        EXPECT_FALSE(ew.WDComboBox1->Enabled());
        ew.GRadioButton1->SetChecked(true);
        EXPECT_TRUE(ew.WDComboBox1->Enabled());
        Waehlen(ew.WDComboBox1, 2);
        Waehlen(ew.SFComboBox1, 2);
        EXPECT_EQ(ew.WDComboBox1->ItemIndex(), 2);
        EXPECT_EQ(ew.Image3->Left(), 30);
        ew.LEdit1->SetText("4");
        ew.OkButton1->Click();
    };
    // EW-Zelon 0,6 mm (code 31) at DN 150: oil/gas with the 30° offset takes two 30° bends,
    // and the 30 mm insulation one shell per whole metre (4).
    EXPECT_TRUE(f->SchornErstellenClick("31", "4", "150"));
    EXPECT_TRUE(texte.empty()) << texte.front();
    const std::vector<std::string> mengen = Mengen();
    for (const char* teil : {"31150010=2,00", "31150014=4,00", "31150006=1,00"})
        EXPECT_NE(std::find(mengen.begin(), mengen.end(), teil), mengen.end()) << teil;
    EXPECT_EQ(std::find(mengen.begin(), mengen.end(), "31150013=4,00"), mengen.end()) << "not the 20 mm shells";
}

TEST_F(Konfigurator, TheSecondManufacturersSingleWallTakesTheCalculationsBuildUpAndItsConnectionPiece) {
    NeuesProjekt(nullptr);
    ASSERT_TRUE(rtl::WriteFileBytes(din + "varokal.dat",
                                    "[Sonstiges]\r\nAufbau=0\r\n[SCHORNSTEIN_1]\r\nIsolierung=J\r\n"));
    konfigurieren = [](TSchornsteinKonfigurator& k) {
        auto& vx = dynamic_cast<TForm10_Vennoxa&>(k);
        EXPECT_TRUE(vx.FBRadioButton2->Checked());
        EXPECT_EQ(vx.WDComboBox1->ItemIndex(), 1);
        ASSERT_EQ(vx.ATComboBox->Items().Count(), 3);
        EXPECT_EQ(vx.ATComboBox->Text(), "130");
        vx.OkButton1->Click();
    };
    ASSERT_TRUE(f->SchornErstellenClick("15", "7,00", "130"));
    EXPECT_EQ(titel.back(), "Tessara Vennoxa EW DN 130 mm");
    // Solid fuel 7 m at DN 130: the strengthened T (280) and the head; 7 m of 30 mm
    // insulation; no bracket (7000 div 4000 - 1); 6 x 1000 + 500 + 250 (30 over, 220
    // missing) = 7030; the 130 mm connection piece last.
    EXPECT_EQ(Wahl(), (std::vector<std::string>{"15130006=1", "15130014=1", "15130016=7", "15130001=6", "15130002=1",
                                                "15130003=1", "99150002=1"}));

    // A connection piece of a size the parts lack: the message, the window stays open.
    fs::remove(ordner + kWahlDatei);
    int oks = 0;
    konfigurieren = [&](TSchornsteinKonfigurator& k) {
        auto& vx = dynamic_cast<TForm10_Vennoxa&>(k);
        vx.ATComboBox->Items().SetStrings(0, "200");
        vx.ATComboBox->SetItemIndex(0);
        vx.OkButton1->Click();
        ++oks;
        EXPECT_EQ(vx.ModalResult(), vcl::mrNone);
        vx.AbButton2->Click();
    };
    EXPECT_FALSE(f->SchornErstellenClick("15", "1,30", "130"));
    EXPECT_EQ(oks, 1);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], "Anschlussteil nicht gefunden");
    // The parts and pipes computed so far are written, as before.
    EXPECT_EQ(Wahl(), (std::vector<std::string>{"15130005=1", "15130014=1", "15130016=2", "15130001=1"}));
}

TEST_F(Konfigurator, ImpossibleLengthsAndADamagedPartsFileWriteNothing) {
    NeuesProjekt(nullptr);
    std::vector<std::string> gezeigt;
    konfigurieren = [&](TSchornsteinKonfigurator& k) {
        for (const char* falsch : {"1a", "1,2,3", "1.5", "", "1,0005"}) {
            k.LEdit1->SetText(falsch);
            k.OkButton1->Click();
            EXPECT_EQ(k.ModalResult(), vcl::mrNone) << falsch;
        }
        // A parts file cut off inside a record.
        std::string bytes = Lesen(ordner + kGpackSysDatei);
        ASSERT_GT(bytes.size(), 100u);
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kGpackSysDatei, bytes.substr(0, bytes.size() - 100)));
        k.LEdit1->SetText("5");
        k.OkButton1->Click();
        EXPECT_EQ(k.ModalResult(), vcl::mrNone);
        k.AbButton2->Click();
    };
    EXPECT_FALSE(f->SchornErstellenClick("40", "", "150"));
    ASSERT_EQ(texte.size(), 6u);
    EXPECT_EQ(texte[0], Ansi("Bitte gültige Zahl eingeben!"));
    EXPECT_EQ(texte[1], Ansi("Bitte gültige Zahl eingeben"));
    EXPECT_EQ(texte[2], f->msgKeineZahl + " 1.5");
    EXPECT_EQ(texte[3], f->msgKeineZahl + " \"\"");
    EXPECT_EQ(texte[4], f->msgKeineZahl + " 1000,5");
    EXPECT_NE(texte[5].find("GpackSys.dat"), std::string::npos) << texte[5];
    EXPECT_FALSE(fs::exists(ordner + kWahlDatei));

    // A quantity field that is no whole number: the conversion message, nothing written.
    db::TTable t;
    t.SetDatabaseName(ordner);
    t.SetTableName("Gpack.dbf");
    t.Open();
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName("ARTID").AsString() == "40150005") {
            t.Edit();
            t.FieldByName("F7").SetAsString("x");
            t.Post();
        }
    t.Close();
    texte.clear();
    konfigurieren = [](TSchornsteinKonfigurator& k) {
        k.LEdit1->SetText("5");
        k.OkButton1->Click();
        EXPECT_EQ(k.ModalResult(), vcl::mrNone);
        k.AbButton2->Click();
    };
    EXPECT_FALSE(f->SchornErstellenClick("40", "", "150"));
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], f->msgKeineZahl + " x");
    EXPECT_FALSE(fs::exists(ordner + kWahlDatei));
}

TEST_F(Konfigurator, ALengthBeyondWhatTheSystemsAreBuiltToIsAskedAbout) {
    NeuesProjekt(nullptr);
    std::deque<std::string> knoepfe;
    anders = [&](vcl::TForm& form) {
        if (!vcl::testing::FindControl(&form, "Message")) return false;
        MeldungBeantworten(form, texte, knoepfe);
        return true;
    };
    const std::string frage = Ansi("Gesamtlänge") + " 9999,00 m: " +
                              Ansi("Höher als 50 m wird keines der Systeme gebaut.") + "\r\n\r\n" +
                              Ansi("Trotzdem übernehmen?");
    konfigurieren = [&](TSchornsteinKonfigurator& k) {
        knoepfe = {"No"};
        k.LEdit1->SetText("9999");
        k.OkButton1->Click();
        EXPECT_EQ(k.ModalResult(), vcl::mrNone);
        EXPECT_FALSE(fs::exists(ordner + kWahlDatei));
        knoepfe = {"Yes"};
        k.OkButton1->Click();
    };
    EXPECT_TRUE(f->SchornErstellenClick("40", "", "150"));
    EXPECT_EQ(texte, (std::vector<std::string>{frage, frage}));
    EXPECT_TRUE(fs::exists(ordner + kWahlDatei));
    // 50 m is built without a question.
    texte.clear();
    konfigurieren = [](TSchornsteinKonfigurator& k) {
        k.LEdit1->SetText("50");
        k.OkButton1->Click();
    };
    EXPECT_TRUE(f->SchornErstellenClick("40", "", "150"));
    EXPECT_TRUE(texte.empty()) << texte[0];
}

TEST_F(Konfigurator, TheSectionDialogListsSystemsWidthsHelpAndNames) {
    NeuesProjekt([](TForm3& d) {
        // The name list file is made with three names.
        EXPECT_EQ(d.ComboBox1->Items().Count(), 3);
        EXPECT_EQ(d.ComboBox1->Items().Strings(0), "Pos 1");
        Waehlen(d.ComboBoxSysteme, 5);
        EXPECT_FALSE(d.SystemUnveraendert);
        EXPECT_EQ(d.ComboBoxDN->Items().Count(), 3);
        EXPECT_NE(d.Memo1->Text().find("Doppelwandiges Abgassystem"), std::string::npos);
        // A typed name is what the project file keeps: 254 characters.
        d.ComboBox1->SetText("");
        d.ComboBox1->SetFocus();
        vcl::testing::TypeText(std::string(300, 'n'), d.ComboBox1);
        EXPECT_EQ(d.ComboBox1->Text(), std::string(254, 'n'));
        TAbschnittSatz satz;
        satz.Name = d.ComboBox1->Text();
        EXPECT_EQ(AbschnittSatzLesen(AbschnittSatzSchreiben(satz)).Name, satz.Name);
        d.ComboBox1->SetText("Kamin Nord");
        d.SpeedButton1->Click();
        d.Edit2->SetText("5,5");
        d.OkKnopf->Click();
        EXPECT_TRUE(d.EingabenOk);
        EXPECT_TRUE(d.ProzentOk);
        EXPECT_EQ(d.Edit2->Text(), "5,50");
    });
    EXPECT_EQ(Lesen(ordner + kAbschnittsnamen), "Kamin Nord\r\nPos 1\r\nPos 2\r\nPos 3\r\n");
    EXPECT_EQ(f->LabelSystem->Caption(), "DW");
    EXPECT_EQ(rtl::Trim(f->Label3->Caption()), "5,50");

    auto* d = dynamic_cast<TForm3*>(Fenster("TForm3"));
    ASSERT_NE(d, nullptr);
    d->ErgebnisLeeren();
    d->AktSystem = 6;
    d->AktDN = 2;
    d->InitBoxSysBoxDN();
    EXPECT_EQ(d->ComboBoxDN->Text(), "150");
    EXPECT_TRUE(d->SystemUnveraendert);
    // The lists have no width: the dialog says so instead of showing the marker "999".
    d->AktSystem = 15;
    d->AktDN = 1;
    d->InitBoxSysBoxDN();
    EXPECT_EQ(d->ComboBoxDN->Text(), "ohne");
    d->AktSystem = 6;
    d->AktDN = 2;
    d->InitBoxSysBoxDN();
    // Width 80 of code 40 leaves only the manual fill; code 31 keeps the builder.
    const struct {
        int system;
        const char* weite;
        bool automatisch, en13384;
    } faelle[] = {{6, "80", false, false}, {3, "80", true, true}, {6, "150", true, true}, {6, "99", false, false},
                  {21, "120", false, true}};
    for (const auto& fall : faelle) {
        f->SystemTabelle[fall.system].DN[1] = fall.weite;
        d->AktSystem = fall.system;
        d->AktDN = 1;
        d->InitBoxSysBoxDN();
        EXPECT_EQ(d->Button1->Enabled(), fall.automatisch) << fall.system << " " << fall.weite;
        EXPECT_EQ(d->button2->Enabled(), fall.en13384) << fall.system << " " << fall.weite;
        EXPECT_TRUE(d->OkKnopf->Enabled());
    }
    // "214" as stored when shown, as "200+140" once the system is picked; the no-width
    // marker "999" as the word.
    f->SystemTabelle[6].DN[1] = "214";
    f->SystemTabelle[6].DN[3] = "999";
    d->AktSystem = 6;
    d->InitBoxSysBoxDN();
    EXPECT_EQ(d->ComboBoxDN->Items().Strings(0), "214");
    EXPECT_EQ(d->ComboBoxDN->Items().Strings(2), "ohne");
    d->cSysClick();
    EXPECT_EQ(d->ComboBoxDN->Items().Strings(0), "200+140");

    // Inputs: a name that marks a free section, "-----" or "<LEER>" as the project file
    // keeps it, is incomplete (a section so named would open as free, without its
    // positions); names that merely look like them are taken. The flue-gas button does
    // not ask; a discount of letters cannot be read.
    const struct {
        const char* name;
        bool vollstaendig;
    } namen[] = {{"-----", false}, {"<LEER>", false}, {"", false},         {"<leer>", true},
                 {" <LEER>", true}, {"----", true},   {"<LEER> 2", true}, {"Schornstein 1", true}};
    for (const auto& n : namen) {
        d->ComboBox1->SetText(n.name);
        EXPECT_EQ(d->EingabenVollstaendig(), n.vollstaendig) << n.name;
    }
    d->ComboBox1->SetText("");
    d->Edit2->SetText("abc");
    d->button2Click();
    EXPECT_TRUE(d->EingabenOk);
    EXPECT_FALSE(d->ProzentOk);
    EXPECT_TRUE(d->MitEN13384);
    float wert = 0;
    EXPECT_TRUE(ProzentLesen("5.5", wert));
    EXPECT_FLOAT_EQ(wert, 5.5f);
    EXPECT_TRUE(ProzentLesen(" 12", wert));
    EXPECT_FALSE(ProzentLesen("1,2,3", wert));
    EXPECT_FALSE(ProzentLesen("", wert));
    EXPECT_EQ(HilfeDatei(41), "Tqdw.syh");
    EXPECT_EQ(HilfeDatei(33), "");

    // The delete button takes the chosen name out of the file.
    d->ComboBox1->SetItemIndex(0);
    d->SpeedButton2Click();
    EXPECT_EQ(Lesen(ordner + kAbschnittsnamen), "Pos 1\r\nPos 2\r\nPos 3\r\n");
    EXPECT_EQ(d->ComboBox1->Text(), "Pos 1");
    EXPECT_TRUE(texte.empty()) << texte.front();
}

// A section discount typed on a German desktop (whose numeric locale the toolkit takes at
// start) is read as typed: 12,5 % stays 12,5 %, not 12 %.
TEST(AbschnittsRabatt, IsReadAsTypedUnderAGermanLocale) {
    const mivotest::GermanNumbers german(Wurzel() + "/locale");
    if (!german.Active()) GTEST_SKIP() << "no German locale could be made here";
    const struct {
        const char* text;
        float wert;
    } faelle[] = {{"12,5", 12.5f}, {"5.5", 5.5f}, {" 0,75", 0.75f}, {"+7,25", 7.25f}, {"-3,5", -3.5f},
                  {"12,", 12.0f},  {"1.5e1", 15.0f}};
    for (const auto& f : faelle) {
        float wert = -1;
        EXPECT_TRUE(ProzentLesen(f.text, wert)) << f.text;
        EXPECT_FLOAT_EQ(wert, f.wert) << f.text;
    }
    float wert = 0;
    EXPECT_FALSE(ProzentLesen("1,2,3", wert));
}

TEST_F(Konfigurator, CancellingOrClosingTheSectionDialogAssignsNothing) {
    NeuesProjekt(nullptr);
    const std::string vorher = f->LabelSystem->Caption();
    abschnitt = [](TForm3& d) {
        Waehlen(d.ComboBoxSysteme, 5);
        d.Close();
    };
    f->AendernButton->Click();
    EXPECT_EQ(abschnittsdialoge, 2);
    EXPECT_EQ(f->LabelSystem->Caption(), vorher);
    EXPECT_TRUE(texte.empty()) << texte.front();
}

TEST_F(Konfigurator, TheNominalWidthDialogOffersTheSystemsWidthsAndChangesTheSection) {
    NeuesProjekt([](TForm3& d) {
        Waehlen(d.ComboBoxSysteme, 5);
        d.OkKnopf->Click();
    });
    std::vector<std::string> angeboten;
    std::string caption;
    weite = [&](TForm19& w) {
        caption = w.Caption();
        for (int i = 0; i < w.ComboBox1->Items().Count(); ++i)
            angeboten.push_back(w.ComboBox1->Items().Strings(i));
        EXPECT_EQ(w.ComboBox1->ItemIndex(), 0);
        Waehlen(w.ComboBox1, 2);
        w.Button1->Click();
    };
    f->DimButton->Click();
    EXPECT_EQ(caption, "DW 130 mm");
    EXPECT_EQ(angeboten, (std::vector<std::string>{"130", "150", "180"}));
    EXPECT_EQ(f->LabelNennweite->Caption(), "180");

    // "X" and "999" places are not offered; cancel changes nothing.
    f->SystemTabelle[6].DN[2] = "999";
    angeboten.clear();
    weite = [&](TForm19& w) {
        for (int i = 0; i < w.ComboBox1->Items().Count(); ++i)
            angeboten.push_back(w.ComboBox1->Items().Strings(i));
        w.Button2->Click();
    };
    f->DimButton->Click();
    EXPECT_EQ(angeboten, (std::vector<std::string>{"130", "180"}));
    EXPECT_EQ(f->LabelNennweite->Caption(), "180");
    EXPECT_TRUE(texte.empty()) << texte.front();
}

TEST_F(Konfigurator, ThePyronalLineIsBuiltFromTheAssistantAndFromTheCalculationsCode) {
    // The first section is left free: the assistant fills it without a warning.
    NeuesProjekt([](TForm3& d) { d.AbbruchKnopf->Click(); });
    std::vector<std::string> weiten;
    std::string pyronalTitel;
    anders = [&](vcl::TForm& form) {
        if (auto* s1 = dynamic_cast<TForm17*>(&form)) {
            // The house with its chimney, drawn 150 x 450, is there when the step is shown.
            EXPECT_EQ(s1->Image1->Picture().Width(), 150);
            EXPECT_EQ(s1->Image1->Picture().Height(), 450);
            s1->RBSanieren->SetChecked(true);
            s1->AuswahlButton->Click();
            return true;
        }
        if (auto* s2 = dynamic_cast<TForm18*>(&form)) {
            EXPECT_TRUE(s2->SystemButton[7]->Enabled()) << "a renovation offers Pyronal";
            s2->SystemButton[7]->SetChecked(true);
            s2->SystemClick(7);
            // Only the chosen system's picture shows, and it is drawn.
            for (int i = 0; i < kAssiSysteme; ++i)
                EXPECT_EQ(s2->Bild[static_cast<std::size_t>(i)]->Visible(), i == 7) << "picture " << i;
            EXPECT_EQ(s2->Bild[7]->Picture().Width(), 150);
            EXPECT_EQ(s2->Bild[7]->Picture().Height(), 450);
            for (int i = 0; i < s2->ComboDN->Items().Count(); ++i)
                weiten.push_back(s2->ComboDN->Items().Strings(i));
            EXPECT_EQ(s2->ComboDN->Text(), "160") << "the second width is preselected";
            s2->ListeButton->Click();
            return true;
        }
        if (auto* p = dynamic_cast<TForm10_4*>(&form)) {
            pyronalTitel = p->Caption();
            p->LEdit1->SetText("6,5");
            p->OkButton1->Click();
            return true;
        }
        return false;
    };
    f->AssistentClick();
    EXPECT_EQ(weiten, (std::vector<std::string>{"140", "160", "180"}));
    EXPECT_EQ(pyronalTitel, "Pyronal DN 160 mm");
    EXPECT_EQ(AssiLesen(ordner + kAssiDatei).Code, "90");
    // Oil or gas, 6,5 m: foot 600 mm and head; 5 x 1000 bring 5600, one more 1000 would be
    // 6600, 500 and 330 fit (6430), but 6600 is only 100 over: 6 x 1000 and no short ones.
    // One spacer set per full 2 m: 3.
    EXPECT_EQ(Wahl(), (std::vector<std::string>{"90160004=1", "90160008=1", "90160009=3", "90160001=6"}));
    EXPECT_EQ(f->LabelSystem->Caption(), "Pyronal");
    EXPECT_EQ(Mengen(), (std::vector<std::string>{"90160001=6,00", "90160004=1,00", "90160008=1,00", "90160009=3,00"}));

    // A calculation's code 90 builds the Pyronal line too, not the accessories list that
    // carries the same code.
    pyronalTitel.clear();
    anders = [&](vcl::TForm& form) {
        if (auto* p = dynamic_cast<TForm10_4*>(&form)) {
            pyronalTitel = p->Caption();
            p->AbButton2->Click();
            return true;
        }
        return false;
    };
    EXPECT_FALSE(f->SchornErstellenClick("90", "4,00", "140"));
    EXPECT_EQ(pyronalTitel, "Pyronal DN 140 mm");
    EXPECT_TRUE(texte.empty()) << texte.front();
}

TEST_F(Konfigurator, EveryLineWithAConfiguratorBuildsAPricedSectionFromTheShippedTables) {
    // Each line at its first width, oil/gas and nothing chosen. Single wall, 6,45 m: T-piece
    // 300 + base 150 leave 6000 for 6 x 1000, one bracket (6450 div 4000), the cover. Flexible
    // liner, 6,45 m: T-piece 300 leaves 6150: 6 x 1000, 150 left gives 150 div 500 + 1 = 1 x
    // 500; no bracket. Double wall, 6,00 m: as the DW line (5 x 1000, 1 x 250, 2 brackets).
    struct Fall {
        int angebot; // place in the dialog's system list; -1: from the calculation
        const char* laenge;
        const char* titel;
        std::vector<std::string> mengen;
        const char* summe;
    };
    const Fall faelle[] = {
        // Prices 1,2 times the 0,6 mm line: 6 x 74,88 + 115,56 + 41,04 + 115,20 + 69,60.
        {1, "6,45", "EW 1,0 mm DN 130 mm",
         {"13130001=6,00", "13130006=1,00", "13130008=1,00", "13130011=1,00", "13130012=1,00"}, "790,68"},
        // 1,1 times: 6 x 68,64 + 105,93 + 37,62 + 105,60 + 63,80.
        {2, "6,45", "EW-Zelon 0,6 mm DN 113 mm",
         {"31113001=6,00", "31113006=1,00", "31113008=1,00", "31113011=1,00", "31113012=1,00"}, "724,79"},
        // 1,3 times: 6 x 81,12 + 125,19 + 44,46 + 124,80 + 75,40.
        {3, "6,45", "EW-Zelon 1,0 mm DN 130 mm",
         {"32130001=6,00", "32130006=1,00", "32130008=1,00", "32130011=1,00", "32130012=1,00"}, "856,57"},
        // The flexible liner is built from a calculation's code (the section dialog offers no
        // automatic build for it): 6 x 54,00 + 31,00 + 88,00 + 112,00.
        {-1, "6,45", "EW-Flex DN 100 mm", {"98100001=6,00", "98100002=1,00", "98100003=1,00", "98100004=1,00"},
         "555,00"},
        // 5 x 148,00 + 64,00 + 189,00 + 132,00 + 96,00 + 84,00 + 2 x 24,00.
        {6, "6,00", "DW-Zelon DN 130 mm",
         {"60130001=5,00", "60130003=1,00", "60130005=1,00", "60130007=1,00", "60130010=1,00", "60130012=1,00",
          "60130019=2,00"},
         "1353,00"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.titel);
        titel.clear();
        konfigurieren = [&fall](TSchornsteinKonfigurator& k) {
            k.LEdit1->SetText(fall.laenge);
            k.OkButton1->Click();
        };
        if (fall.angebot >= 0) {
            NeuesProjekt([&fall](TForm3& d) { Automatisch(d, fall.angebot, 0); });
        } else {
            // A section of another line, its build cancelled, takes the calculation's chimney.
            const auto bauen = konfigurieren;
            konfigurieren = nullptr;
            NeuesProjekt([](TForm3& d) { Automatisch(d, 0, 0); });
            titel.clear();
            konfigurieren = bauen;
            EXPECT_TRUE(f->SchornErstellenClick("98", fall.laenge, "100"));
        }
        ASSERT_EQ(titel.size(), 1u);
        EXPECT_EQ(titel[0], fall.titel);
        EXPECT_EQ(Mengen(), fall.mengen);
        EXPECT_EQ(rtl::Trim(f->Label17->Caption()), fall.summe);
        EXPECT_TRUE(texte.empty()) << texte.front();
        f->KundenSchliessen1->Click();
        Wegraeumen();
    }
}
