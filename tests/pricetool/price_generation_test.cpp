// The price-generation dialog and the generation as one piece: stopped or failed, it
// leaves every table of the program folder as it was.
#include "tarifo_fixture.h"

#include "pricetool/docs/price_generation_form.h"
#include "pricetool/main/first_settings.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/price_generation.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/settings_file.h"

#include "platform/db/table.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/instance.h"
#include "platform/vcl/testing.h"

#include <map>

using namespace tarifo;
using namespace tarifo_test;

namespace {

class Preisgenerierung : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        for (const char* name : {"0Artikel.dbf", "0SysArti.dbf", "Gewicht.dbf"})
            fs::copy_file(fs::path(MIVO_SUITE_DIR) / name, ordner + name, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei, "[GENERAL]\r\nwindows_ver=10\r\n"));
    }
    void TearDown() override { Aufraeumen(); }

    // Every file of the program folder with its bytes.
    std::map<std::string, std::string> Stand() {
        std::map<std::string, std::string> s;
        for (const auto& e : fs::directory_iterator(ordner))
            s[e.path().filename().string()] = e.is_regular_file() ? Lesen(e.path().string()) : "<folder>";
        return s;
    }
    std::string Preis(const char* tabelle, const char* artId) {
        db::TTable t;
        t.SetDatabaseName(ordner);
        t.SetTableName(tabelle);
        t.Open();
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("ARTID").AsString() == artId) return rtl::Trim(t.FieldByName("PREIS").AsString());
        return {};
    }
    std::string ordner;
};

TEST_F(Preisgenerierung, TheDialogOffersTheSystemsAndChecksThePercentage) {
    PreisdialogAnmelden();
    TForm1* f = TarifoStarten();
    ASSERT_NE(f, nullptr);
    std::function<void(TForm16&)> bedienen;
    vcl::testing::SetModalResponder([&](vcl::TForm& form) {
        if (auto* d = dynamic_cast<TForm16*>(&form)) bedienen(*d);
        else form.Close();
    });
    const auto& zeigen = DokumentDienste().PreisdialogZeigen;
    ASSERT_TRUE(zeigen);

    TPreisdialog auswahl;
    auswahl.Prozent = "2,50";
    bedienen = [&](TForm16& d) {
        // "Alle", then the offered systems; the lists without widths are left out.
        ASSERT_GT(d.ComboBox1->Items().Count(), 1);
        EXPECT_EQ(d.ComboBox1->Items().Strings(0), "Alle");
        EXPECT_EQ(d.ComboBox1->Items().Strings(1), "EW 0,6 mm");
        for (int i = 0; i < d.ComboBox1->Items().Count(); ++i)
            EXPECT_NE(d.ComboBox1->Items().Strings(i), Ansi("Zubehör"));
        EXPECT_EQ(d.Edit1->Text(), "2,50");
        // No number: the dialog stays, without a message.
        d.Edit1->SetText("zehn");
        d.Button1->Click();
        EXPECT_FALSE(d.Generieren);
        // Another system resets the percentage to the preset.
        for (int i = 0; i < d.ComboBox1->Items().Count(); ++i)
            if (d.ComboBox1->Items().Strings(i) == "DW") Waehlen(d.ComboBox1, i);
        EXPECT_EQ(d.Edit1->Text(), "2,50");
        d.Edit1->SetText("-5");
        d.Button1->Click();
    };
    ASSERT_TRUE(zeigen(auswahl));
    EXPECT_EQ(auswahl.Prozent, "-5");
    EXPECT_EQ(auswahl.SystemCode, "40");

    // Cancelled after a failed start: nothing to generate.
    bedienen = [](TForm16& d) {
        d.Edit1->SetText("x");
        d.Button1->Click();
        d.Button2->Click();
    };
    EXPECT_FALSE(zeigen(auswahl));
    bedienen = [](TForm16& d) { d.Button1->Click(); };
    ASSERT_TRUE(zeigen(auswahl));
    EXPECT_EQ(auswahl.SystemCode, "all");
}

TEST_F(Preisgenerierung, AStoppedOrFailedGenerationChangesNoTable) {
    TSystemTabelle systeme;
    TGewichtTabelle gewichte;
    SystemTabelleLesen(ordner + "Tabellen.dat", systeme);
    GewichtTabelleLesen(ordner + "Gewicht.dat", gewichte);
    const std::map<std::string, std::string> vorher = Stand();
    const TMeldung meldung = [](const std::string& t) { ADD_FAILURE() << t; };

    // Stopped at the second system of all.
    std::vector<std::pair<int, int>> schritte;
    EXPECT_FALSE(PreiseGenerieren(ordner, systeme, gewichte, "all", 1.10, meldung, [&](int erledigt, int gesamt) {
        schritte.emplace_back(erledigt, gesamt);
        return erledigt < 2;
    }));
    EXPECT_EQ(Stand(), vorher);
    // The system table first, then the thirteen systems of the catalogue (four single-wall
    // lines and the flexible liner, two double-wall lines, the two lines of the second maker,
    // the air-flue shaft, Pyronal and two more), then the end.
    ASSERT_EQ(schritte.size(), 3u);
    EXPECT_EQ(schritte.back(), std::make_pair(2, 14));

    // A master table that cannot be read.
    fs::rename(ordner + "0Artikel.dbf", ordner + "0Artikel.alt");
    const std::map<std::string, std::string> ohneStamm = Stand();
    EXPECT_THROW(PreiseGenerieren(ordner, systeme, gewichte, "11", 1.10, meldung, {}), std::exception);
    EXPECT_EQ(Stand(), ohneStamm);
    fs::rename(ordner + "0Artikel.alt", ordner + "0Artikel.dbf");

    // Run to its end, it raises the prices of every system by 10 %: 62,40 -> 68,64.
    schritte.clear();
    ASSERT_TRUE(PreiseGenerieren(ordner, systeme, gewichte, "all", 1.10, meldung, [&](int erledigt, int gesamt) {
        schritte.emplace_back(erledigt, gesamt);
        return true;
    }));
    EXPECT_EQ(schritte.back(), std::make_pair(14, 14));
    EXPECT_EQ(Preis("read_1_1.DBF", "11130001"), "68,64");
    EXPECT_EQ(Preis("write_6_2.DBF", "40150001"), Preis("read_6_2.DBF", "40150001"));
    EXPECT_FALSE(fs::exists(ordner + "~preise.neu"));
    EXPECT_EQ(systeme[1].DN[1], "130");
}

// Prices that fall on half a cent round up as a merchant's would, whatever the binary
// product; a mark-up of 0 keeps the list price, 100 % doubles it, -100 % makes it nothing.
TEST_F(Preisgenerierung, AMarkUpRoundsHalfACentUp) {
    TSystemTabelle systeme;
    TGewichtTabelle gewichte;
    SystemTabelleLesen(ordner + "Tabellen.dat", systeme);
    GewichtTabelleLesen(ordner + "Gewicht.dat", gewichte);
    const TMeldung meldung = [](const std::string& t) { ADD_FAILURE() << t; };
    struct Fall {
        double prozent;
        const char* tabelle;
        const char* artId;
        const char* preis; // by hand from the list price of the master table
    };
    const Fall faelle[] = {
        {1, "read_1_1.DBF", "11130003", "27,78"},     // 27,50 x 1,01 = 27,775
        {5, "read_1_1.DBF", "11130002", "40,85"},     // 38,90 x 1,05 = 40,845
        {12.5, "read_1_1.DBF", "11130009", "44,78"},  // 39,80 x 1,125 = 44,775
        {-50, "read_1_2.DBF", "11150004", "25,85"},   // 51,69 x 0,5 = 25,845
        {2.55, "read_1_1.DBF", "11130001", "63,99"},  // 62,40 x 1,0255 = 63,9912
        {0, "read_1_1.DBF", "11130003", "27,50"},
        {100, "read_1_1.DBF", "11130003", "55,00"},
        {-100, "read_1_1.DBF", "11130003", "0,00"},
    };
    for (const Fall& fall : faelle) {
        ASSERT_TRUE(PreiseGenerieren(ordner, systeme, gewichte, "11", 1 + fall.prozent / 100, meldung, {}));
        EXPECT_EQ(Preis(fall.tabelle, fall.artId), fall.preis) << fall.prozent << " % on " << fall.artId;
    }
}

// The generation ends the program. From the message that says so on, a copy started by
// the user must not hand its start over to this one (it would end with it) but wait for
// it to end: the guard refuses hand-overs from then on.
TEST_F(Preisgenerierung, FromItsLastMessageOnTheGenerationRefusesALaterCopy) {
    PreisdialogAnmelden();
    TForm1* f = TarifoStarten();
    ASSERT_NE(f, nullptr);
    f->Show();
    std::vector<std::string> texte;
    std::vector<bool> endendBeiText;
    bool endendImDialog = true;
    vcl::testing::SetModalResponder([&](vcl::TForm& form) {
        if (auto* d = dynamic_cast<TProgrammierer*>(&form)) {
            d->Button3->Click();
            return;
        }
        if (auto* d = dynamic_cast<TForm16*>(&form)) {
            endendImDialog = vcl::InstanceEnding();
            for (int i = 0; i < d->ComboBox1->Items().Count(); ++i)
                if (d->ComboBox1->Items().Strings(i) == "DW") Waehlen(d->ComboBox1, i);
            d->Button1->Click();
            return;
        }
        auto* edit = dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&form, "Edit"));
        if (edit && vcl::testing::FindControl(&form, "Prompt")) {
            edit->SetText("molk");
            dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, "OK"))->Click();
            return;
        }
        auto* text = dynamic_cast<vcl::TLabel*>(vcl::testing::FindControl(&form, "Message"));
        texte.push_back(text ? text->Caption() : form.Caption());
        endendBeiText.push_back(vcl::InstanceEnding());
        if (auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, "OK")))
            b->Click();
        else
            form.Close();
    });
    EXPECT_FALSE(vcl::InstanceEnding());
    f->ErstEinStellClick();
    EXPECT_FALSE(endendImDialog);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_NE(texte[0].find("please restart"), std::string::npos) << texte[0];
    EXPECT_TRUE(endendBeiText[0]);
    EXPECT_TRUE(vcl::Application->Terminated());
}

} // namespace
