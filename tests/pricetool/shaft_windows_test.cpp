// The light-weight shaft, Pyronal and plastic flue windows over a parts file in the
// program folder: activation by system code, the length messages, the parts list written
// on OK and the cancel flag.
#include "tarifo_fixture.h"

#include "pricetool/config/config_services.h"
#include "pricetool/config/shaft_forms.h"
#include "pricetool/main/configurator_files.h"

using namespace tarifo;
using namespace tarifo_test;

namespace {

// The pairs in mengen are a field number and its text, set last, so they would replace one of the
// fixed fields. Field 6 holds the element length in mm for pipe elements and stays empty for other
// parts.
TGpackSatz Teil(const char* art, const char* f6, std::initializer_list<std::pair<int, const char*>> mengen) {
    TGpackSatz s;
    s.Feld[2] = art;
    s.Feld[3] = "150";
    s.Feld[4] = std::string("Text ") + art;
    s.Feld[6] = f6;
    for (const auto& [feld, wert] : mengen)
        s.Feld[feld] = wert;
    return s;
}

class Schachtfenster : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test starts from a program folder of its own.
        fs::remove_all(Wurzel() + "/programm");
        // Asked for after the removal, because the copy and the parts file below are written into
        // the folder it names.
        ordner = ProgrammOrdner();
        fs::copy(fs::path(MIVO_SUITE_DIR) / "Bitmaps", ordner + "Bitmaps", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        antworten.Einsetzen();
        // GAS, OELGAS and FEST each carry their count in a different field (7, 8, 9), so the
        // article that reaches the written list shows which field the window counted. ROHR and
        // FLEX differ in length, 3000 against 1000, and FLEX alone of the two is marked in field
        // 8.
        GpackSysSchreiben(ordner + kGpackSysDatei,
                          {Teil("GAS", "", {{7, "1"}}), Teil("OELGAS", "", {{8, "1"}}), Teil("FEST", "", {{9, "1"}}),
                           Teil("ANSCHLUSS", "", {{25, "1"}}), Teil("ROHR", "3000", {}),
                           Teil("FLEX", "1000", {{8, "1"}})});
    }
    void TearDown() override { Aufraeumen(); }
    // Must run before Oeffnen, since the windows take code, width, name and folder from this
    // shared order when they are activated.
    void Bau(const char* code, const char* name, bool ausBerechnung = false) {
        TBauAuftrag& a = BauAuftrag();
        // The order is shared by all windows, so it is reset first; a cancel flag left by an
        // earlier build would otherwise remain.
        a = TBauAuftrag{};
        a.SysKennung = code;
        a.NennweiteText = "150";
        a.SystemName = name;
        a.ProgrammOrdner = ordner;
        a.AusBerechnung = ausBerechnung;
    }
    // Show is used instead of a modal call, so the test keeps control and can click and read
    // ModalResult itself. The application owns the form, which is why no test deletes it.
    template <class T> T* Oeffnen() {
        auto* f = new T(vcl::Application);
        f->FormCreate();
        f->Show();
        return f;
    }
    // Reads the list back from disk, so the tests compare what OK really wrote. A row is count,
    // article, width and text.
    std::vector<TTeilWahlSatz> Wahl() { return TeilWahlLesen(ordner + kWahlDatei); }

    std::string ordner;
    Antworten antworten;
};

} // namespace

TEST_F(Schachtfenster, LightWeightShaftActivationByCodeAndOk) {
    Bau("50", "LB Universal");
    TForm10_3* f = Oeffnen<TForm10_3>();
    EXPECT_EQ(f->Caption(), "LB Universal DN 150 mm");
    EXPECT_EQ(f->LEdit1->Text(), "0,00");
    EXPECT_TRUE(f->FestButton->Checked());
    EXPECT_FALSE(f->GasButton->Enabled());
    EXPECT_TRUE(f->SchraegBox->Enabled());
    EXPECT_FALSE(f->LASComboBox->Enabled());
    EXPECT_TRUE(f->DachBild->Visible()) << "the roof shows for solid fuel";
    EXPECT_EQ(f->KopfBild->Left(), 20);
    f->SchraegBox->SetChecked(true);
    EXPECT_EQ(f->KopfBild->Left(), 30);

    // Wrong characters, then two separators: each its own message, nothing written.
    f->LEdit1->SetText("1a");
    f->OkButton1->Click();
    f->LEdit1->SetText("1,2,3");
    f->OkButton1->Click();
    // The two texts differ in the closing exclamation mark: "1a" gets it, "1,2,3" does not. The
    // escape \xFC is the single ANSI byte for ü.
    EXPECT_EQ(antworten.texte, (std::vector<std::string>{"Bitte g\xFCltige Zahl eingeben!", "Bitte g\xFCltige Zahl eingeben"}));
    EXPECT_FALSE(fs::exists(ordner + kWahlDatei));

    f->LEdit1->SetText("7,5");
    f->OkButton1->Click();
    EXPECT_EQ(f->ModalResult(), vcl::mrOk);
    // The pipe line carries the entered metres instead of a piece count, and its width stays empty
    // although the ROHR record has "150". FEST comes from field 9, as solid fuel is preset for
    // code 50.
    EXPECT_EQ(Wahl(), (std::vector<TTeilWahlSatz>{{"1", "FEST", "150", "Text FEST"}, {"7,5", "ROHR", "", "Text ROHR"}}))
        << "the longest pipe element heads the pipe line";
}

TEST_F(Schachtfenster, LightWeightShaftOfTheAirFlueSystemCountsConnections) {
    Bau("94", "LB LAS-FB");
    TForm10_3* f = Oeffnen<TForm10_3>();
    EXPECT_TRUE(f->GasButton->Checked());
    EXPECT_FALSE(f->OelGasButton->Enabled());
    EXPECT_FALSE(f->SchraegBox->Enabled());
    EXPECT_TRUE(f->LASComboBox->Enabled());
    EXPECT_FALSE(f->DachBild->Visible());
    // The index counts from zero: entry 2 stands for three connections, which gives the "3" of the
    // ANSCHLUSS line below.
    Waehlen(f->LASComboBox, 2);
    f->LEdit1->SetText("4");
    f->OkButton1->Click();
    EXPECT_EQ(Wahl(), (std::vector<TTeilWahlSatz>{{"1", "GAS", "150", "Text GAS"},
                                                  {"3", "ANSCHLUSS", "150", "Text ANSCHLUSS"},
                                                  {"4,0", "ROHR", "", "Text ROHR"}}));

    // Cancel writes nothing and flags the build as cancelled.
    fs::remove(ordner + kWahlDatei);
    // The same form is shown again after its OK. The list was deleted just before, so a file found
    // afterwards could come from the cancel button alone.
    f->Show();
    f->AbButton2->Click();
    EXPECT_TRUE(BauAuftrag().Abgebrochen);
    EXPECT_FALSE(fs::exists(ordner + kWahlDatei));
}

TEST_F(Schachtfenster, PyronalAndPlasticFlueWindows) {
    Bau("90", "Pyronal");
    TForm10_4* p = Oeffnen<TForm10_4>();
    EXPECT_EQ(p->Caption(), "Pyronal DN 150 mm");
    EXPECT_TRUE(p->OelGasButton->Checked());
    p->LEdit1->SetText("1.2.3");
    p->OkButton1->Click();
    // Two separators get the text with the exclamation mark here, unlike in the shaft window.
    EXPECT_EQ(antworten.texte, std::vector<std::string>{"Bitte g\xFCltige Zahl eingeben!"});
    p->LEdit1->SetText("6");
    p->OkButton1->Click();
    // Oil or gas counts field 7; 6 m: 2 x 3000, the 1000 element would overshoot by 1000.
    EXPECT_EQ(Wahl(), (std::vector<TTeilWahlSatz>{{"1", "GAS", "150", "Text GAS"}, {"2", "ROHR", "", "Text ROHR"}}));

    Bau("82", "PP LAS wei\xDF");
    TForm10_5* k = Oeffnen<TForm10_5>();
    EXPECT_EQ(k->Caption(), "PP LAS wei\xDF 150 mm") << "no DN in this caption";
    EXPECT_TRUE(k->StarrButton->Checked());
    EXPECT_FALSE(k->UntenBild->Visible());
    k->UntenBox->SetChecked(true);
    EXPECT_TRUE(k->UntenBild->Visible());
    k->FlexButton->SetChecked(true);
    k->LEdit1->SetText("2");
    // The 2 m are filled with whole elements: 2 x 1000 of FLEX, written as a piece count and not
    // as metres.
    k->OkButton1->Click();
    // Field 7 always counts; only the element marked flexible fills the 2 m.
    EXPECT_EQ(Wahl(), (std::vector<TTeilWahlSatz>{{"1", "GAS", "150", "Text GAS"}, {"2", "FLEX", "", "Text FLEX"}}));

    // The flexible preset of the calculation selects the flexible flue on activation.
    k->FlexVorwahl = true;
    k->Show();
    EXPECT_TRUE(k->FlexButton->Checked());
}

TEST_F(Schachtfenster, TheBuildShipsTheAirFlueShaftsParts) {
    fs::copy_file(fs::path(MIVO_SUITE_DIR) / kGpackTabelle, ordner + kGpackTabelle,
                  fs::copy_options::overwrite_existing);
    // Replaces the six records from SetUp with those of code 94 at width 100, taken from the table
    // just copied; the ten records checked below come from there.
    TeileAuswaehlen(ordner, "94", "100");
    const std::vector<TGpackSatz> teile = GpackSysLesen(ordner + kGpackSysDatei);
    ASSERT_EQ(teile.size(), 10u);
    // Gas, head S at 1,25 m, 7,5 m: foot, head, 2 x 3 spacers, the pipe line in metres.
    const std::vector<TTeilWahlSatz> wahl = SchachtTeile(teile, {"94", bsGas, false, false, ktS, 0, 1, 7500});
    std::vector<std::string> artikel;
    // Count and article are joined into one text per line, so the comparison covers the order too:
    // the pipe comes last, its 7500 mm written as 7,5.
    for (const TTeilWahlSatz& t : wahl)
        artikel.push_back(t.Anzahl + " x " + t.ArtId);
    EXPECT_EQ(artikel, (std::vector<std::string>{"1 x 94100002", "1 x 94100004", "6 x 94100005", "2 x 94100006",
                                                 "1 x 94100008", "7,5 x 94100001"}));
}
