// The user settings, the folder options with their chooser and the first-settings window,
// driven through the window layer and read back from "varokalk.ini".
#include "tarifo_fixture.h"

#include "pricetool/main/first_settings.h"
#include "pricetool/main/folder_options.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/project_data_dialog.h"
#include "pricetool/main/settings_file.h"
#include "pricetool/main/user_settings.h"

#include "platform/rtl/files.h"
#include "platform/win/outside_programs.h"

#include <deque>
#include <functional>

using namespace tarifo;
using namespace tarifo_test;

namespace {

class Einstellungsdialoge : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        // The text editor must not open a window here.
        win::TOutsidePrograms programme;
        programme.TextEditor = "true";
        ASSERT_TRUE(win::SaveOutsidePrograms(programme));
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                        "[USER]\r\nkundennr=4711\r\nname1=Ofenbau Kurz\r\nadm=0\r\nlogo=1\r\n"
                                        "bestellung=0\r\nfibu=x\r\n[GENERAL]\r\nwindows_ver=10\r\n"));
        vcl::testing::SetModalResponder([this](vcl::TForm& form) { Antworten(form); });
        f = TarifoStarten();
        f->Show();
    }
    void TearDown() override { Aufraeumen(); }

    void Antworten(vcl::TForm& form) {
        if (auto* d = dynamic_cast<TForm7*>(&form)) {
            ++anwenderGezeigt;
            if (!anwender.empty()) {
                auto schritt = anwender.front();
                anwender.pop_front();
                schritt(*d);
            }
            return;
        }
        if (auto* d = dynamic_cast<TForm24*>(&form)) {
            if (ordnerOptionen) ordnerOptionen(*d);
            return;
        }
        if (auto* d = dynamic_cast<TForm11*>(&form)) {
            waehler.push_back(d->ProgrammModus ? "Programm " + d->Maske : "Ordner");
            if (wahl) wahl(*d);
            return;
        }
        if (auto* d = dynamic_cast<TProgrammierer*>(&form)) {
            if (programmierer) programmierer(*d);
            return;
        }
        auto* edit = dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&form, "Edit"));
        if (edit && vcl::testing::FindControl(&form, "Prompt")) {
            fragen.push_back(form.Caption() + ": " + edit->Text());
            const std::string antwort = eingaben.empty() ? std::string("Abbruch") : eingaben.front();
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
        if (auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, "OK")))
            b->Click();
        else
            form.Close();
    }
    std::string Ini(const char* sektion, const char* schluessel) {
        return IniDateiLesen(ordner + kEinstellungsDatei, sektion, schluessel);
    }

    std::string ordner;
    TForm1* f = nullptr;
    int anwenderGezeigt = 0;
    std::deque<std::function<void(TForm7&)>> anwender;
    std::function<void(TForm24&)> ordnerOptionen;
    std::function<void(TForm11&)> wahl;
    std::function<void(TProgrammierer&)> programmierer;
    std::vector<std::string> waehler;
    std::vector<std::string> texte;
    std::vector<std::string> fragen;
    std::deque<std::string> eingaben;
};

} // namespace

TEST_F(Einstellungsdialoge, UserSettingsRoundTripThroughTheSettingsFile) {
    // First showing: the data read at start; a tax rate with a percent sign is refused
    // and nothing is written; Abbruch shows the dialog again, since the field still holds
    // no number. Second showing: a rate with a point is taken with the comma.
    anwender.push_back([](TForm7& d) {
        EXPECT_EQ(d.Edit2->Text(), "4711");
        EXPECT_EQ(d.Adresse[0]->Text(), "Ofenbau Kurz");
        EXPECT_EQ(d.Logo->ItemIndex(), 1);
        EXPECT_FALSE(d.VaroIntern->Checked());
        d.Edit1->SetText("16 %");
        d.Adresse[1]->SetText("Meisterbetrieb");
        d.OkButton->Click();
        EXPECT_EQ(d.ModalResult(), vcl::mrNone);
        d.AbbruchButton->Click();
    });
    anwender.push_back([](TForm7& d) {
        d.Edit1->SetText("16.5");
        d.Briefkopf->SetChecked(true);
        d.Editor->SetChecked(true);
        d.Logo->SetItemIndex(3);
        d.Wiedervorlage->SetChecked(true);
        d.OkButton->Click();
    });
    f->Einstellungen1->Click();
    EXPECT_EQ(anwenderGezeigt, 2);
    const std::string zahl = Uebersetzt("#unit7.showmsg:Gültige Zahl eingeben#");
    EXPECT_EQ(texte, (std::vector<std::string>{zahl, zahl}));
    EXPECT_EQ(Ini("USER", "mwst"), "16,5");
    EXPECT_EQ(Ini("USER", "name2"), "Meisterbetrieb");
    EXPECT_EQ(Ini("USER", "briefkopf"), "1");
    EXPECT_EQ(Ini("USER", "lvtext"), "0");
    EXPECT_EQ(Ini("USER", "editor"), "1");
    EXPECT_EQ(Ini("USER", "logo"), "3");
    EXPECT_EQ(Ini("USER", "adm"), "0");
    EXPECT_EQ(Ini("USER", "fibu"), "x");
    EXPECT_EQ(Ini("USER", "Wiedervorlage"), "1");
    EXPECT_EQ(Ini("USER", "Skizzendruck"), "0");
    // The start reads back what the dialog wrote, and the main window followed the boxes.
    const TAnwenderdaten gelesen = AnwenderdatenLesen(ordner + kEinstellungsDatei);
    EXPECT_EQ(gelesen.Mwst, f->Anwenderdaten.Mwst);
    EXPECT_EQ(gelesen.Name2, "Meisterbetrieb");
    EXPECT_EQ(gelesen.Logo, 3);
    EXPECT_TRUE(gelesen.Briefkopf);
    EXPECT_TRUE(f->Anwenderdaten.Editor);
    EXPECT_TRUE(f->Drucken1->Items(0)->Visible());
    EXPECT_FALSE(f->Drucken1->Items(2)->Visible());
    EXPECT_FALSE(f->InBC->Visible());
}

TEST_F(Einstellungsdialoge, VaroInternAsksForAFourDigitNumberAndTheSettingsCodeOpensTheFile) {
    // Ticked: the access code of the settings file opens it and asks again; two digits
    // are refused; four digits are taken at once.
    anwender.push_back([this](TForm7& d) {
        eingaben = {"UXA", "12", "1234"};
        d.VaroIntern->SetChecked(true);
        EXPECT_TRUE(d.VaroIntern->Checked());
        d.OkButton->Click();
    });
    f->Einstellungen1->Click();
    EXPECT_EQ(fragen, (std::vector<std::string>{"Mitarbeiternummer: 0", "Mitarbeiternummer: 0",
                                                "Mitarbeiternummer: 0"}));
    // The code is no four-digit number either, so it is refused as well.
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_NE(texte[0].find("Neustart"), std::string::npos);
    EXPECT_EQ(texte[1], "Bitte 4-stellige Vertreternummer eingeben");
    EXPECT_EQ(texte[2], texte[1]);
    EXPECT_EQ(Ini("USER", "adm"), "1234");
    EXPECT_TRUE(f->InBC->Visible());
    EXPECT_TRUE(Form2()->FButton->Visible());

    // Cancelled: "0" and the box unticked; unticking writes "0" at OK even unasked.
    anwender.push_back([this](TForm7& d) {
        eingaben = {"Abbruch"};
        d.VaroIntern->SetChecked(false);
        d.VaroIntern->SetChecked(true);
        EXPECT_FALSE(d.VaroIntern->Checked());
        EXPECT_EQ(Ini("USER", "adm"), "0");
        d.VaroIntern->SetChecked(false);
        d.OkButton->Click();
    });
    f->Einstellungen1->Click();
    EXPECT_EQ(Ini("USER", "adm"), "0");
    EXPECT_FALSE(f->InBC->Visible());
    EXPECT_FALSE(Form2()->FButton->Visible());
}

TEST_F(Einstellungsdialoge, FolderOptionsChangeFoldersAndProgramsAndWriteTheFullValues) {
    const std::string lang = Wurzel() + "/" + std::string(60 - Wurzel().size() - 2, 'o') + "/";
    ASSERT_EQ(lang.size(), 60u);
    fs::create_directories(lang);
    // A folder of the user's own naming; the chooser shows it whole, "&" too.
    const std::string neu = Wurzel() + "/B\xFCro M\xFCller & S\xF6hne/";
    fs::create_directories(rtl::OsName(neu));
    ASSERT_TRUE(rtl::WriteFileBytes(neu + "leser.exe", "x"));
    f->IniSchreiben("PATH", "kalkpath", ordner);
    f->IniSchreiben("PATH", "gaebpath", lang);
    f->IniSchreiben("PATH", "readerpath", Wurzel() + "/fehlt/reader.exe");

    std::vector<std::string> zeilen;
    ordnerOptionen = [&](TForm24& d) {
        // The two columns carry their titles.
        EXPECT_EQ(d.LabelEintrag->Caption(), "Eintrag");
        EXPECT_EQ(d.LabelSpeicherort->Caption(), "Speicherort");
        EXPECT_TRUE(d.LabelEintrag->Visible());
        for (int r = 0; r < kOrdnerEintraege; ++r)
            zeilen.push_back(d.StringGrid1->Cells(0, r) + "|" + d.StringGrid1->Cells(1, r));
        // Row 0, the price tool's folder, is not changed.
        d.StringGrid1->SetRow(0);
        d.AendernButton->Click();
        // Row 1, a folder: chosen in the chooser, stored with its final delimiter.
        wahl = [&](TForm11& w) {
            w.OrdnerSetzen(neu);
            w.Canvas().Font().Assign(w.Label1->Font());
            EXPECT_NEAR(w.Label1->Width(), w.Canvas().TextWidth(neu), 2);
            w.Button1->Click();
        };
        d.StringGrid1->SetRow(1);
        d.AendernButton->Click();
        // Row 5, a program: the chooser lists "*.exe"; a missing choice is refused.
        wahl = [&](TForm11& w) {
            w.OrdnerSetzen(neu);
            w.Button1->Click();
            EXPECT_EQ(w.ModalResult(), vcl::mrNone);
            ASSERT_EQ(w.DateiListe->Items().Count(), 1);
            w.DateiListe->SetItemIndex(0);
            w.Button1->Click();
        };
        d.StringGrid1->SetRow(5);
        d.AendernButton->Click();
        d.OkButton->Click();
    };
    Form7()->Ordneroptionen->Click();
    ASSERT_EQ(zeilen.size(), 11u);
    EXPECT_EQ(zeilen[0], "Varo Kalkulation|" + ordner);
    EXPECT_EQ(zeilen[2], "Gaeb Export|" + lang.substr(0, 3) + "..." + lang.substr(10));
    EXPECT_EQ(zeilen[10], "|");
    EXPECT_EQ(waehler, (std::vector<std::string>{"Ordner", "Programm *.exe"}));
    EXPECT_EQ(texte, std::vector<std::string>{f->msgEingabeUnvollstaendig});
    // The full values are written, the long folder unshortened.
    EXPECT_EQ(Ini("Path", "kalkpath"), ordner);
    EXPECT_EQ(Ini("PATH", "projektpath"), neu);
    EXPECT_EQ(Ini("PATH", "gaebpath"), lang);
    EXPECT_EQ(Ini("PATH", "readerpath"), neu + "leser.exe");
    EXPECT_EQ(f->ProjektPfad, neu);
    EXPECT_EQ(OrdnerAnzeige(std::string(55, 'x')), std::string(55, 'x'));
}

TEST_F(Einstellungsdialoge, TheFirstSettingsWindowReportsItsChoice) {
    TProgrammierer* p = Programmierer();
    ASSERT_NE(p, nullptr);
    for (const int knopf : {0, 1, 2}) {
        programmierer = [knopf](TProgrammierer& d) {
            (knopf == 0 ? d.Button2 : knopf == 1 ? d.Button3 : d.EndeButton)->Click();
        };
        p->FlagsLeeren();
        p->ShowModal();
        EXPECT_EQ(p->Steuerzeichen, knopf == 0);
        EXPECT_EQ(p->PreiseGenerieren, knopf == 1);
        EXPECT_EQ(p->Abbruch, knopf == 2);
    }
    EXPECT_EQ(p->Caption(), "Ersteinstellungen");
}
