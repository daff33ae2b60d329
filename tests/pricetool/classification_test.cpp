// Classification by DIN V 18160 and the product data sheets: the fixed tables for a set of
// choices, the plate preview, the designation row by character positions, and the windows
// driven offscreen up to the plate documents "schild.doc".
#include "tarifo_fixture.h"

#include "pricetool/config/classification.h"
#include "pricetool/config/classification_form.h"
#include "pricetool/config/config_windows.h"
#include "pricetool/config/data_sheet_forms.h"
#include "pricetool/config/data_sheets.h"
#include "pricetool/config/formulas_form.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"

#include "platform/rtf/reader.h"
#include "platform/rtf/text.h"
#include "platform/rtl/codepage.h"
#include "platform/vcl/application.h"
#include "platform/win/outside_programs.h"

#include <sys/stat.h>

using namespace tarifo;
using tarifo_test::Waehlen;
namespace vt = vcl::testing;

namespace {

// Turns a UTF-8 literal of this source into the code page of the program. Expected texts with
// umlauts or "²" need it, because captions, table texts and the lines from DokumentZeilen are
// compared byte by byte.
std::string A(const char* utf8) {
    return rtl::FromUtf8(utf8);
}

// Reads and parses a saved document. It uses expectations that do not abort, since a function
// returning a value cannot hold an ASSERT; after a failed parse the caller goes on with an empty
// document and the test is already marked as failed.
rtf::Document Dokument(const std::string& pfad) {
    std::string rtf;
    EXPECT_TRUE(rtl::ReadFileBytes(pfad, rtf)) << pfad;
    const auto doc = rtf::ReadRtf(rtf);
    EXPECT_TRUE(doc.has_value());
    return doc ? *doc : rtf::Document{};
}

// The paragraphs of a saved plate document, in the code page of the program.
std::vector<std::string> DokumentZeilen(const std::string& pfad) {
    std::vector<std::string> zeilen;
    const std::string text = rtf::ToAnsi(rtf::PlainText(Dokument(pfad)));
    std::size_t von = 0;
    // The "<=" keeps a last empty piece. "a\r\n" has size 3: the first pass stores "a" and moves
    // von to 3, the second stores "" and ends the loop. Expected lists therefore end in "" when
    // the text ends with a line break, and an empty text gives one empty line.
    while (von <= text.size()) {
        std::size_t bis = text.find("\r\n", von);
        if (bis == std::string::npos) bis = text.size();
        zeilen.push_back(text.substr(von, bis - von));
        von = bis + 2;
    }
    return zeilen;
}

// The desktop's opener replaced by a script that notes the files it is given.
std::string OeffnerAufzeichnen() {
    const std::string ordner = tarifo_test::Wurzel() + "/bin/";
    std::filesystem::create_directories(ordner);
    const std::string log = ordner + "geoeffnet.txt";
    const std::string skript = ordner + "oeffner";
    // The script appends, so several openings would all stay in the log. The log itself is not
    // created here; it appears only once the script has run, which lets a test wait for it.
    EXPECT_TRUE(rtl::WriteFileBytes(skript, "#!/bin/sh\necho \"$1\" >> '" + log + "'\n"));
    ::chmod(skript.c_str(), 0755);
    win::TOutsidePrograms programme;
    programme.Opener = skript;
    EXPECT_TRUE(win::SaveOutsidePrograms(programme));
    return log;
}

} // namespace

// ---- the tables --------------------------------------------------------------------------

TEST(Classification, SystemRowsWithTheirDesignationsAndInstallations) {
    const auto& s = AbgasSysteme();
    // The counts stand in the order of the systems. Index 9 is the blank last entry, which has
    // neither a designation nor an installation.
    const std::size_t anzahl[] = {5, 5, 7, 7, 1, 3, 5, 2, 5, 0};
    for (std::size_t i = 0; i < s.size(); ++i)
        EXPECT_EQ(s[i].Bezeichnungen.size(), anzahl[i]) << s[i].Listentext;
    EXPECT_EQ(s[1].Bezeichnungen[0].Text, "T120 P1 W V2 L50060 O(20)") << "the same in both wall thicknesses";
    EXPECT_EQ(s[1].Bezeichnungen[1].Text, "T200 N1 W V2 L50100 O(50)");
    EXPECT_EQ(s[2].Bezeichnungen[5].Text, "T600 H1 D V3 L50060 G(300) mit 30 mm WD");
    EXPECT_EQ(s[8].Bezeichnungen[2].Text, A("LAS Überdruck konz. Z-7.5-9004"));
    // Rows 0 to 3 list the shaft first, rows 5 and 6 "ohne Schacht" first.
    EXPECT_EQ(s[0].Einbau, (std::vector<std::string>{kImSchacht, kOhneSchacht}));
    EXPECT_EQ(s[5].Einbau, (std::vector<std::string>{kOhneSchacht, kImSchacht}));
    EXPECT_EQ(s[4].Einbau, (std::vector<std::string>{kImSchacht}));
    EXPECT_EQ(kImSchacht, A("im L 90 Schacht > 0,12 m²K/W"));
    EXPECT_EQ(s[9].Listentext, "");
    EXPECT_TRUE(s[9].Einbau.empty());
}

// Systems are counted from 0 here, as in AbgasSysteme, but designations from 1. So 0/1 is the
// first designation of the first system, and 3/7 the last of the seven in row 3.
TEST(Classification, ClassResistanceAndDistanceForASetOfChoices) {
    const struct {
        // The installation can change both class and distance: 0/1 gives "L90 O00" and "0" in the
        // shaft, but "L00 O20" and "20" without it. System 4 lists only the shaft and gives the
        // same result for both. The distance is compared as text, so the "0" of 0/1 and the "00"
        // of 2/1 are different results.
        int system;
        int bezeichnung;
        const std::string& einbau;
        TKlassifizierung k;
    } faelle[] = {
        {0, 1, kImSchacht, {"T120 P1 W 2 L90 O00", "0,00", "0"}},
        {0, 1, kOhneSchacht, {"T120 P1 W 2 L00 O20", "0,00", "20"}},
        {1, 2, kImSchacht, {"T200 N1 W 2 L90 O50", "0,12", "0"}},
        {1, 4, kOhneSchacht, {"T400 N1 D 3 L00 G300", "0,41", "300"}},
        {0, 5, kImSchacht, {"T400 N1 W 2 L90 O50", "0,12", "50"}},
        {2, 1, kImSchacht, {"T200 P1 W 2 L90 O00", "0,00", "00"}},
        {3, 5, kImSchacht, {"T400 H1 D 3 L90 G50", "0,00", "50"}},
        {3, 7, kOhneSchacht, {"T600 H1 W 2 L00 O150", "0,00", "150"}},
        {3, 7, kImSchacht, {"T400 H1 W 2 L90 G50", "0,00", "50"}},
        {4, 1, kImSchacht, {"T400 N1 W 2 L90 O50", "0,12", "50"}},
        {4, 1, kOhneSchacht, {"T400 N1 W 2 L90 O50", "0,12", "50"}},
        {5, 1, kOhneSchacht, {"T120 P1 W 2 L00 O10", "0,41", "10"}},
        {5, 2, kImSchacht, {"T400 N1 D 3 L90 G50", "0,41", "50"}},
        {6, 4, kOhneSchacht, {"T600 H1 W 2 L00 O50", "0,41", "50"}},
        {6, 5, kImSchacht, {"T400 H1 D 3 L90 G50", "0,41", "50"}},
        {7, 2, kOhneSchacht, {"T400 N1 D 3 L90 G50", "0,12", "50"}},
        {8, 1, kImSchacht, {"T200 N1 W 1 L90 O00", "0,00", "0"}},
        {8, 2, kImSchacht, {"T200 N1 W 1 L90 O00", "0,40", "0"}},
        {8, 4, kImSchacht, {"T400 N1 G 3 L90 G50", "0,40", "50"}},
    };
    for (const auto& f : faelle) {
        // A fresh result for each row, so that nothing left from the row before can satisfy the
        // comparison.
        TKlassifizierung k;
        ASSERT_TRUE(Klassifizieren(f.system, f.bezeichnung, f.einbau, k)) << f.system << "/" << f.bezeichnung;
        EXPECT_EQ(k, f.k) << f.system << "/" << f.bezeichnung << " " << f.einbau;
    }
    TKlassifizierung k;
    // Three choices outside the tables are refused: system 9 has no designations, system 4 has
    // only one, and designation 0 lies below the first number.
    EXPECT_FALSE(Klassifizieren(9, 1, kImSchacht, k));
    EXPECT_FALSE(Klassifizieren(4, 2, kImSchacht, k));
    EXPECT_FALSE(Klassifizieren(0, 0, kImSchacht, k));
}

// The preview takes the result of Klassifizieren and dresses it: row 2 puts "DIN V 18160-1" before
// the class, row 4 adds the unit to the resistance and row 5 adds "mm" to the distance. Rows 0 and
// 1 come from the chosen system and designation.
TEST(Classification, PreviewRowsOfCertifiedAndApprovedSystems) {
    TKlassifizierung k;
    ASSERT_TRUE(Klassifizieren(5, 1, kOhneSchacht, k));
    const TSchildVorschau dw = SchildVorschau(5, 1, "150", k);
    EXPECT_EQ(dw[0].Links, "DW+DW/FU");
    EXPECT_EQ(dw[0].Rechts, "CE Reg.-Nr. 0000-BPR-000003 / 2004");
    EXPECT_EQ(dw[1].Rechts, "EN 1856-2 T120 P1 W V2 L50050 O(10)");
    EXPECT_EQ(dw[2].Rechts, "DIN V 18160-1 T120 P1 W 2 L00 O10");
    EXPECT_EQ(dw[3].Rechts, "150 mm");
    EXPECT_EQ(dw[4].Links, A("Wärmedurchlasswiderstand:"));
    EXPECT_EQ(dw[4].Rechts, A("0,41 m²K/W"));
    EXPECT_EQ(dw[5].Rechts, "10 mm");
    EXPECT_EQ(dw[6].Links, "Erbauer:");
    EXPECT_EQ(dw[7].Rechts, "");

    ASSERT_TRUE(Klassifizieren(7, 2, kImSchacht, k));
    const TSchildVorschau pyronal = SchildVorschau(7, 2, "80", k);
    EXPECT_EQ(pyronal[0].Rechts, "Z-7.4-9002 FB");
    // This choice shows a "Z-" number in the first row and has no product designation to show, so
    // a dash fills the second row instead of leaving it empty.
    EXPECT_EQ(pyronal[1].Rechts, "-");
}

TEST(DataSheets, DesignationRowByCharacterPositions) {
    // Positions count from 1. The wall is -1 for the double-walled sheets; in the single-walled
    // rows here it is 0 where the class has "W 2" and 1 where it has "D 3". The distance is the
    // number after O or G in the derived row, not in the source: O80 becomes O50 and yields "50".
    const struct {
        TDatenblatt blatt;
        int position;
        const char* zeile;
        int wand;
        const char* abstand;
    } faelle[] = {
        {TDatenblatt::Doppelwandig, 1, "DIN V-18160 T120 P1 W 2 O10 L00", -1, "10"},
        {TDatenblatt::Doppelwandig, 3, "DIN V-18160 T400 N1 D 3 G60 L00", -1, "60"},
        {TDatenblatt::DoppelwandigZelon, 4, "DIN V-18160 T600 H1 D 3 G60 L00", -1, "60"},
        {TDatenblatt::Einwandig, 1, "DIN V-18160 T120 P1 W 2 O00 L90", 0, "00"},
        {TDatenblatt::Einwandig, 7, "DIN V-18160 T400 N1 D 3 G50 L90", 1, "50"},
        {TDatenblatt::Einwandig, 9, "DIN V-18160 T400 N1 W 2 O50 L90", 0, "50"}, // O80 gives 50
        {TDatenblatt::EinwandigZelon, 5, "DIN V-18160 T400 N1 D 3 G50 L90", 1, "50"},
        {TDatenblatt::EinwandigZelon, 12, "DIN V-18160 T600 H1 D 3 G50 L90", 1, "50"},
        {TDatenblatt::EinwandigZelon, 13, "DIN V-18160 T600 H1 W 2 O50 L90", 0, "50"}, // O150 gives 50
        {TDatenblatt::EinwandigZelon, 1, "DIN V-18160 T200 P1 W 2 O00 L90", 0, "00"},
    };
    for (const auto& f : faelle) {
        // The list is indexed from 0, hence the minus 1. at() throws for a position outside the
        // list, which fails the test instead of reading past its end.
        const std::string& s = DatenblattBezeichnungen(f.blatt).at(static_cast<std::size_t>(f.position - 1));
        const TBezeichnungsZeile z = BezeichnungsZeileAbleiten(f.blatt, s);
        EXPECT_EQ(Systembezeichnung(f.blatt, z), f.zeile) << s;
        EXPECT_EQ(z.Abstand, f.abstand) << s;
        EXPECT_EQ(WandwahlFuer(f.blatt, f.position), f.wand) << s;
    }
    EXPECT_EQ(Waermedurchlass(TDatenblatt::Doppelwandig, -1, ""), A("0,41 m²K/W"));
    EXPECT_EQ(Waermedurchlass(TDatenblatt::Einwandig, 0, ""), A("0,12 m²K/W"));
    EXPECT_EQ(Waermedurchlass(TDatenblatt::Einwandig, 1, ""), A("0,41 m²K/W"));
    // Wall 2 selects neither of the two resistances, so the text passed in comes back unchanged.
    EXPECT_EQ(Waermedurchlass(TDatenblatt::Einwandig, 2, "bisher"), "bisher");
}

// ---- the windows -------------------------------------------------------------------------

namespace {

// Runs the real main window and answers its modal windows from a queue. A test pushes one step per
// expected window and then clicks a menu item; the click returns only after the windows have been
// answered. Message boxes do not use up a step, as their texts are collected in meldungen.
class ClassificationWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = tarifo_test::ProgrammOrdner();
        geoeffnet = OeffnerAufzeichnen();
        projekte = tarifo_test::Wurzel() + "/projekte/";
        std::filesystem::create_directories(projekte);
        KonfiguratorFensterAnmelden();
        // Set before the program starts, so a modal window shown during the start would be
        // answered as well. A form with a label named "Message" counts as a message box; another
        // form gets the next queued step, or is closed when none is left, so that no test hangs in
        // a modal loop.
        vt::SetModalResponder([this](vcl::TForm& f) {
            if (auto* text = dynamic_cast<vcl::TLabel*>(vt::FindControl(&f, "Message"))) {
                meldungen.push_back(text->Caption());
                f.SetModalResult(vcl::mrOk);
            } else if (!modal.empty()) {
                // The step is copied out and removed before it runs. A step may click a button
                // that opens another modal window, which calls this responder again from inside;
                // if the running step were still in front, the inner window would receive it a
                // second time.
                auto schritt = modal.front();
                modal.erase(modal.begin());
                schritt(f);
                // A step that set a modal result has already ended its window. Without one the
                // window is closed here, otherwise the modal call would not return.
                if (f.ModalResult() == vcl::mrNone) f.Close();
            } else {
                f.Close();
            }
        });
        haupt = TarifoStarten();
        haupt->ProjektPfad = projekte;
    }
    void TearDown() override { tarifo_test::Aufraeumen(); }

    // The result of the read is ignored on purpose: before the opener has run there is no log, and
    // the waiting loop takes an empty text to mean "not yet".
    std::string Geoeffnet() const {
        std::string s;
        rtl::ReadFileBytes(geoeffnet, s);
        return s;
    }

    std::string ordner, geoeffnet, projekte;
    TForm1* haupt = nullptr;
    std::vector<std::string> meldungen;
    std::vector<std::function<void(vcl::TForm&)>> modal;
};

} // namespace

TEST_F(ClassificationWindows, TheMenuShowsTheWindowWhichClassifiesAndPrintsThePlate) {
    ASSERT_TRUE(haupt->Klassifizierung1->Enabled());
    // An ASSERT inside the step leaves only the lambda, and a window that never opens would run no
    // step at all. The flag makes both cases fail after the click.
    bool gesehen = false;
    modal.push_back([&](vcl::TForm& f) {
        auto* w = dynamic_cast<Twaehlesys*>(&f);
        ASSERT_NE(w, nullptr);
        gesehen = true;
        EXPECT_EQ(w->Label1->Caption(), "System:");
        EXPECT_EQ(w->Label4->Caption(), "Nennweite: mm");
        EXPECT_EQ(w->ComboBox1->Text(), "80");
        // The first system lists the shaft first.
        EXPECT_EQ(w->ComboBox2->Text(), "EW+EW/FU 0,6 mm");
        EXPECT_EQ(w->ComboBox3->Text(), kImSchacht);
        EXPECT_EQ(w->Rechts[2]->Caption(), "DIN V 18160-1 T120 P1 W 2 L90 O00");
        EXPECT_EQ(w->Rechts[5]->Caption(), "0 mm");

        Waehlen(w->ComboBox2, 5); // DW+DW/FU lists "ohne Schacht" first
        EXPECT_EQ(w->ListBox1->Items().Count(), 3);
        EXPECT_EQ(w->Rechts[0]->Caption(), "CE Reg.-Nr. 0000-BPR-000003 / 2004");
        EXPECT_EQ(w->Rechts[2]->Caption(), "DIN V 18160-1 T120 P1 W 2 L00 O10");
        EXPECT_EQ(w->Rechts[5]->Caption(), "10 mm");
        // Index 1 is the shaft here because this system lists "ohne Schacht" first; for the first
        // system the same index would mean the opposite.
        Waehlen(w->ComboBox3, 1); // into the shaft
        EXPECT_EQ(w->Rechts[2]->Caption(), "DIN V 18160-1 T120 P1 W 2 L90 O00");
        const std::string vorher = w->Rechts[2]->Caption();
        Waehlen(w->ComboBox1, 6); // 150: only the nominal-width row changes
        EXPECT_EQ(w->Rechts[3]->Caption(), "150 mm");
        EXPECT_EQ(w->Rechts[2]->Caption(), vorher);
        // Item 1 of the list is designation 2 for Klassifizieren. With the shaft still chosen this
        // is the table row 5/2: "T400 N1 D 3 L90 G50", resistance 0,41 and distance 50.
        vt::Click(w->ListBox1, 10, w->ListBox1->ItemRect(1).Top + 2);
        EXPECT_EQ(w->Rechts[1]->Caption(), "EN 1856-2 T400 N1 D V3 L50050 G(60)");
        EXPECT_EQ(w->Rechts[5]->Caption(), "50 mm");

        // Printing comes before the switch to the empty entry, so the document checked below must
        // hold the state reached up to here: DW+DW/FU, second designation, in the shaft, 150 mm.
        vt::Click(w->Button3);
        // The empty last entry has nothing to show or print.
        Waehlen(w->ComboBox2, 9);
        EXPECT_EQ(w->ListBox1->Items().Count(), 0);
        EXPECT_EQ(w->Rechts[2]->Caption(), "");
        EXPECT_FALSE(w->Button3->Enabled());
    });
    haupt->Klassifizierung1->Click();
    ASSERT_TRUE(gesehen);
    // The streamed text is evaluated only when the expectation fails, that is when there is a
    // message, so front() is not called on an empty list.
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();

    const std::vector<std::string> z = DokumentZeilen(projekte + "schild.doc");
    // Each label has its own fixed number of blanks before the value, for example 20 after
    // "Produktkennzeichnung:" and 9 after "Abgasanlagenkennzeichnung:". The whole list is
    // compared, so an additional or missing paragraph fails too.
    const std::vector<std::string> erwartet = {
        "Abgasanlage.................Varo Schornsteintechnik GmbH, Am Werkhof 5, D-00000 Talbruck",
        "",
        "DW+DW/FU" + std::string(26, ' ') + "CE Reg.-Nr. 0000-BPR-000003 / 2004",
        "Produktkennzeichnung:" + std::string(20, ' ') + "EN 1856-2 T400 N1 D V3 L50050 G(60)",
        "Abgasanlagenkennzeichnung:" + std::string(9, ' ') + "DIN V 18160-1 T400 N1 D 3 L90 G50",
        "Nennweite:" + std::string(40, ' ') + "150 mm",
        A("Wärmedurchlasswiderstand:") + std::string(12, ' ') + A("0,41 m²K/W"),
        "Abstand zu brennbaren Baustoffen: 50 mm",
        "",
        "Einbauer: ",
        "",
        "Einbaudatum: ",
        ""};
    EXPECT_EQ(z, erwartet);
    // Arial 10 pt for the heading, 8 pt below it, on the plate's page margins.
    const rtf::Document doc = Dokument(projekte + "schild.doc");
    EXPECT_EQ(doc.page.marginTop, rtf::CmToTwips(1));
    EXPECT_EQ(doc.page.marginLeft, rtf::CmToTwips(2));
    EXPECT_EQ(doc.page.marginRight, rtf::CmToTwips(1));
    EXPECT_EQ(doc.page.footerDistance, rtf::CmToTwips(2));
    const auto& kopf = std::get<rtf::Paragraph>(doc.body.at(0)).items.at(0).format;
    EXPECT_EQ(kopf.fontName, "Arial");
    // Sizes are stored in half points: 20 is 10 pt and 16 is 8 pt. The smaller size is read from
    // paragraph 2, the first with text below the heading, since paragraph 1 is blank.
    EXPECT_EQ(kopf.halfPoints, 20);
    EXPECT_EQ(std::get<rtf::Paragraph>(doc.body.at(2)).items.at(0).format.halfPoints, 16);
    // The document is handed to the user's word processor.
    for (int i = 0; i < 200 && Geoeffnet().empty(); ++i)
        vt::Pump(10);
    // The opener runs as a process of its own, so the log may lag behind the click; the loop above
    // pumps up to 200 times before this check decides.
    EXPECT_NE(Geoeffnet().find("schild.doc"), std::string::npos);
}

TEST_F(ClassificationWindows, AFolderThatCannotBeWrittenIsReported) {
    // This folder is never created, so writing the document into it must fail. The message box
    // opens while the step is still inside its click, and the responder answers it there.
    haupt->ProjektPfad = tarifo_test::Wurzel() + "/fehlt/";
    modal.push_back([&](vcl::TForm& f) {
        auto* w = dynamic_cast<Twaehlesys*>(&f);
        ASSERT_NE(w, nullptr);
        const std::string vorher = w->Rechts[2]->Caption();
        vt::Click(w->Button3);
        EXPECT_EQ(w->Rechts[2]->Caption(), vorher);
    });
    haupt->Klassifizierung1->Click();
    // The count is asserted first because the next line indexes the list; exactly one message is
    // expected for one failed print.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("schild.doc"), std::string::npos) << meldungen[0];
}

// Three windows open inside one another: the classification window opens the data sheet, and the
// data sheet opens the plate sheet. The steps are queued in that order, and each click on the
// opening button returns only when the inner window is done.
TEST_F(ClassificationWindows, ADataSheetFillsThePlateSheetWhichTypesItsDocument) {
    std::array<std::string, 6> schild{};
    bool blattGezeigt = false;
    // The user reaches the data sheets from the classification window of the menu.
    modal.push_back([&](vcl::TForm& f) {
        auto* w = dynamic_cast<Twaehlesys*>(&f);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->ComboBox4->Visible());
        ASSERT_TRUE(w->Button1->Visible());
        EXPECT_EQ(w->ComboBox4->Text(), "EW");
        Waehlen(w->ComboBox1, 7); // 160
        vt::Click(w->Button1);
    });
    modal.push_back([&](vcl::TForm& f) {
        auto* blatt = dynamic_cast<Teinwandig*>(&f);
        ASSERT_NE(blatt, nullptr);
        blattGezeigt = true;
        EXPECT_EQ(blatt->Button1->Caption(), "CE-0000-BPR-000001");
        EXPECT_EQ(blatt->ComboBox1->ItemIndex(), 0);
        // The 7th designation (V3) takes the wall with insulating shell.
        vt::Click(blatt->ListBox1, 10, blatt->ListBox1->ItemRect(6).Top + 2);
        // The sheet starts with wall 0, so the change to 1 shows that the click chose it. Item 6
        // is position 7, for which WandwahlFuer gives 1.
        EXPECT_EQ(blatt->ComboBox1->ItemIndex(), 1);
        EXPECT_EQ(blatt->LabelTempDruck->Caption(), "T400 N1 ");
        EXPECT_EQ(blatt->LabelKondensat->Caption(), "D 3");
        EXPECT_EQ(blatt->LabelAbstand->Caption(), "50");
        vt::Click(blatt->Button2);
    });
    modal.push_back([&](vcl::TForm& f) {
        auto* platte = dynamic_cast<TForm37*>(&f);
        ASSERT_NE(platte, nullptr);
        // The captions are copied while the window exists, because they are compared after it has
        // closed. They also prove that this third step ran: otherwise the array would still hold
        // empty texts.
        for (std::size_t i = 0; i < schild.size(); ++i)
            schild[i] = platte->Zeilen[i]->Caption();
        EXPECT_FALSE(platte->ListBox1->Visible());
        vt::Click(platte->Button1);
        EXPECT_TRUE(platte->ListBox1->Visible());
        EXPECT_EQ(platte->ListBox1->Items().Strings(0), "///  Legende  ///");
        vt::Click(platte->Button2);
        EXPECT_FALSE(platte->ListBox1->Visible());
        vt::Click(platte->Button3);
        f.SetModalResult(vcl::mrOk);
    });
    haupt->Klassifizierung1->Click();
    ASSERT_TRUE(blattGezeigt);
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(schild[0], "TYP :...EW....Zulassungen/CE-Zertifikation  ....CE-0000-BPR-000001");
    EXPECT_EQ(schild[1], "Produktbezeichnung :.............EN 1856-1 T400 N1 D  V3 L50060  G300");
    // The product designation above carries G300, but the derived row has G50, and the distance
    // row follows it with 50 mm. The 160 mm was chosen in the first window and handed on through
    // the data sheet; the resistance 0,41 belongs to wall 1.
    EXPECT_EQ(schild[2], "Abgasanlagenbezeichnung :.............DIN V-18160 T400 N1 D 3 G50 L90");
    EXPECT_EQ(schild[3], "Nenndurchmesser :.............160 mm");
    EXPECT_EQ(schild[4], "Abstand zu brennbaren Baustoffen :.............50 mm");
    EXPECT_EQ(schild[5], A("Wärmedurchlasswiderstand :.............0,41 m²K/W"));

    // The document repeats the six captions word for word between heading and signature lines, so
    // they are inserted from the window instead of being written out again.
    std::vector<std::string> erwartet = {"VARO-Abgasanlage.................Varo Schornsteintechnik GmbH", ""};
    erwartet.insert(erwartet.end(), schild.begin(), schild.end());
    erwartet.insert(erwartet.end(), {"", "Einbauer........", "", "Einbaudatum.....", ""});
    EXPECT_EQ(DokumentZeilen(projekte + "schild.doc"), erwartet);
}

TEST_F(ClassificationWindows, TheCalculationMenuOpensTheFormulaWindowAndTheCleaningDoorCheck) {
    std::vector<std::string> fenster;
    // The same step serves both windows and sets no result, so the responder closes each one. The
    // list of captions compared at the end shows that both opened, and in which order; a missing
    // window would make it shorter.
    const auto merken = [&](vcl::TForm& f) {
        fenster.push_back(f.Caption());
        if (auto* formeln = dynamic_cast<TForm13*>(&f)) {
            EXPECT_EQ(formeln->ComboBox1->Items().Strings(0), "Kreis => Oval") << "translated when created";
        }
    };
    modal = {merken, merken};
    ASSERT_TRUE(haupt->Formeln1->Enabled());
    ASSERT_TRUE(haupt->ObereReinigung1->Enabled());
    EXPECT_EQ(haupt->Formeln1->Parent(), haupt->Berechnung1);
    haupt->Formeln1->Click();
    haupt->ObereReinigung1->Click();
    EXPECT_EQ(fenster, (std::vector<std::string>{"Berechnungsformeln", A("Obere Reinigungsöffnung prüfen")}));
}
