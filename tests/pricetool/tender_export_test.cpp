// The tender export: the project's sections as bill sections with their text blocks,
// headings, delivery terms and positions; both file forms of a small project checked by
// their key records; the dialog from the menu to the file; inputs that stop the export.
#include "exports_fixture.h"

#include "pricetool/docs/docs_windows.h"
#include "pricetool/docs/export_gaeb_form.h"
#include "pricetool/docs/tender_export.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/settings_file.h"

#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/menus.h"
#include "setup/core/installation.h"
#include "setup/core/setup_services.h"
#include "tests/support/read_only_folder.h"

using namespace tarifo;
using namespace tarifo_test;

namespace {

// Follows a project from its sections to the finished tender file. AusschreibungSammeln gathers
// the sections, texts and tables of the program folder into a bill, and Gaeb90Text and
// Gaeb2000Text turn that bill into the two file forms. The first tests call these functions
// directly on the fixture's projekt and ordner. The later ones load a project file into the main
// form and click the menu command, while a modal responder operates the export dialog and its
// message boxes. Because the responder runs inside that click, each test must set its step before
// clicking and can check messages and files right after it.
class Ausschreibung : public ExportProjekt {};

// Cuts columns von to bis out of a record, counted from 1 with both ends included. Columns 24 to
// 34 become substr(23, 11). A record that ends before column von makes substr throw.
std::string Spalten(const std::string& satz, int von, int bis) {
    return satz.substr(static_cast<std::size_t>(von - 1), static_cast<std::size_t>(bis - von + 1));
}

} // namespace

TEST_F(Ausschreibung, SectionsInUseBecomeBillSectionsWithTheirTextsAndPositions) {
    // The last field of the head asks for the description of every bill section. The first section
    // has its description in both runs, so only b3.Text1 may differ between them.
    for (const bool jeder : {true, false}) {
        const TLeistungsverzeichnis lv =
            AusschreibungSammeln(projekt, {"Berger", "Angebot", "12.03.2024", "", jeder});
        // This has to be an ASSERT: the references below would point past the end of a shorter
        // list.
        ASSERT_EQ(lv.Bereiche.size(), 2u);
        const TLVBereich& b1 = lv.Bereiche[0];
        const TLVBereich& b3 = lv.Bereiche[1];
        // Numbers follow the place in the section list.
        EXPECT_EQ(b1.OZ, "01");
        // The unused second entry gives no bill section but keeps its number, so the second
        // element of Bereiche is 03 and not 02.
        EXPECT_EQ(b3.OZ, "03");
        EXPECT_EQ(b1.Bezeichnung, A("Schornstein Küche"));
        EXPECT_EQ(b1.Text1, "Einwandig 0,6 mm mit Muffe ");
        // Text2 of the first bill section holds its heading, a blank line and the delivery terms.
        // Later sections carry the heading alone, as b3.Text2 shows.
        EXPECT_EQ(b1.Text2,
                  "Varo EW 0,6 mm 130 mm \r\n\r\nLieferung frei Baustelle\r\nZahlbar in 14 Tagen\r\n");
        // The second bill section's description only when asked; its file is found in any case.
        EXPECT_EQ(b3.Text1, jeder ? "Doppelwandig " : "");
        EXPECT_EQ(b3.Text2, "Varo DW 150 mm ");
        ASSERT_EQ(b1.Positionen.size(), 2u);
        // A position number is the section number followed by a two-digit count that restarts in
        // each section, so the first position of section 03 is 0301.
        EXPECT_EQ(b1.Positionen[0].OZ, "0101");
        EXPECT_EQ(b1.Positionen[0].Menge, 2);
        EXPECT_EQ(b1.Positionen[0].Einheit, "Stck");
        EXPECT_EQ(b1.Positionen[0].Kurztext, A("Längenelement 1000 mm EW DN 130"));
        EXPECT_EQ(b1.Positionen[0].Langtext, b1.Positionen[0].Kurztext);
        EXPECT_EQ(b1.Positionen[1].Kurztext, A("Bogen 45° EW DN 130"));
        // Stored in the reverse of the table's order: both positions, in stored order.
        ASSERT_EQ(b3.Positionen.size(), 2u);
        EXPECT_EQ(b3.Positionen[0].OZ, "0301");
        EXPECT_EQ(b3.Positionen[0].Kurztext, "Wandhalter DW DN 150");
        EXPECT_EQ(b3.Positionen[0].Menge, 1);
        EXPECT_EQ(b3.Positionen[1].OZ, "0302");
        EXPECT_EQ(b3.Positionen[1].Kurztext, "Rohr 500 mm DW DN 150");
        EXPECT_EQ(b3.Positionen[1].Menge, 3);
    }
}

TEST_F(Ausschreibung, AFreeFirstEntryLeavesTheTextsToTheFirstBillSection) {
    // Dashes mark the entry as free, so section 1 drops out although its data in Abschnitte is
    // still there. Section 3 becomes the first bill section and receives the delivery terms.
    projekt.Liste[1] = "-----";
    projekt.Abschnitte[3].SystemNr = "14"; // the mounting list: its name alone as heading
    projekt.Abschnitte[3].DnIndex = "1";
    // The section now points to system 14, width 1, so that table must exist before the gathering,
    // which opens it for the articles. The short text below joins its third and fourth columns,
    // "Montage" and "Stunde".
    TabelleSchreiben(ordner, 14, 1, {{"60202", "61", "Montage", "Stunde", "   55,00", "    0,00", "M1"}});
    const TLeistungsverzeichnis lv = AusschreibungSammeln(projekt, {"Berger", "", "", "", false});
    ASSERT_EQ(lv.Bereiche.size(), 1u);
    EXPECT_EQ(lv.Bereiche[0].OZ, "03");
    EXPECT_EQ(lv.Bereiche[0].Text1, "");
    EXPECT_EQ(lv.Bereiche[0].Text2, "Montage\r\n\r\nLieferung frei Baustelle\r\nZahlbar in 14 Tagen\r\n");
    ASSERT_EQ(lv.Bereiche[0].Positionen.size(), 1u);
    EXPECT_EQ(lv.Bereiche[0].Positionen[0].Kurztext, "Montage Stunde");
}

TEST_F(Ausschreibung, BothFilesOfTheProjectHoldItsKeyRecords) {
    const TLeistungsverzeichnis lv =
        AusschreibungSammeln(projekt, {"Berger", "Angebot 2024-017", "12.03.2024", "Sanierung", true});

    const std::vector<std::string> g90 = Zeilen(Gaeb90Text(lv));
    std::string arten;
    std::vector<std::string> gruppen, positionen, kurztexte;
    // Sorts the records by their first two characters, the record type. All types are strung
    // together in arten to check the order, while sections, positions and short texts are
    // collected from types 11, 21 and 25.
    for (const std::string& s : g90) {
        // Every record must be exactly 80 characters long; the column cuts below rely on it.
        EXPECT_EQ(s.size(), 80u) << s;
        arten += s.substr(0, 2) + " ";
        if (s.rfind("11", 0) == 0) gruppen.push_back(rtl::TrimRight(Spalten(s, 3, 11)));
        if (s.rfind("21", 0) == 0)
            positionen.push_back(rtl::TrimRight(Spalten(s, 3, 11)) + " " + Spalten(s, 24, 34) + " " +
                                 rtl::TrimRight(Spalten(s, 35, 74)));
        if (s.rfind("25", 0) == 0) kurztexte.push_back(rtl::TrimRight(Spalten(s, 3, 74)));
    }
    // Head, then per bill section 11, 12, its two remarks (20 with their records 26),
    // its positions (21, 25, 26) and 31, then 99.
    EXPECT_EQ(arten.substr(0, 12), "00 01 02 08 ");
    // Each type adds three characters to arten, two digits and a space, so the last six are the
    // final two records.
    EXPECT_EQ(arten.substr(arten.size() - 6), "31 99 ");
    EXPECT_EQ(gruppen, (std::vector<std::string>{"01", "03"}));
    // The quantity has eleven digits, the last three of them decimals: 2 pieces become
    // 00000002000.
    EXPECT_EQ(positionen, (std::vector<std::string>{"0101 00000002000 Stck", "0102 00000001000 Stck",
                                                    "0301 00000001000 Stck", "0302 00000003000 Stck"}));
    // Short texts in the OEM code page.
    EXPECT_EQ(kurztexte,
              (std::vector<std::string>{"L\x84ngenelement 1000 mm EW DN 130", "Bogen 45\xF8 EW DN 130",
                                        "Wandhalter DW DN 150", "Rohr 500 mm DW DN 150"}));
    EXPECT_EQ(Spalten(g90[1], 3, 8), "Berger");
    // The closing record carries the number of positions in the whole bill, here 2 + 2 = 4, padded
    // to five digits.
    EXPECT_EQ(Spalten(g90.back(), 70, 74), "00004");

    const std::string g2000 = Gaeb2000Text(lv);
    // The leading spaces are part of the check: a position's fields are indented one deeper than
    // those of its section. Only presence is tested here, not order.
    for (const char* teil : {"    [Name]Berger[end]", "    [OZ]01[end]", "    [OZ]03[end]",
                             "     [OZ]0302[end]", "     [Menge]   3,000[end]", "     [ME]Stck[end]",
                             "      Doppelwandig \\par}[end]", "      Lieferung frei Baustelle\\par\r\n"})
        EXPECT_NE(g2000.find(teil), std::string::npos) << teil;
    // The text ends without a line break. The file written by the dialog has one after it, which
    // is why that test compares 12 characters and not 10.
    EXPECT_EQ(g2000.substr(g2000.size() - 10), "#end[GAEB]");
}

TEST(AusschreibungHilfen, ZeroPaddingKeysAndTextBlocks) {
    const struct {
        int breite;
        const char* text;
        const char* ergebnis;
    } nullen[] = {{2, "3", "03"}, {2, "10", "10"}, {2, "123", "123"}, {4, "", "0000"}, {0, "7", "7"}};
    // Zeros are added on the left up to the width, and a longer text is never cut: "123" stays
    // "123" at width 2.
    for (const auto& f : nullen)
        EXPECT_EQ(F_Null(f.breite, f.text), f.ergebnis);
    EXPECT_EQ(TextbausteinSchluessel(1), "EWFU06");
    EXPECT_EQ(TextbausteinSchluessel(12), "PYRONAL");
    // Numbers without a text block give an empty key, whether they lie inside the range of systems
    // or, like 0, outside it.
    EXPECT_EQ(TextbausteinSchluessel(16), "");
    EXPECT_EQ(TextbausteinSchluessel(20), "");
    EXPECT_EQ(TextbausteinSchluessel(0), "");

    const std::string ordner = ProgrammOrdner();
    // Both names contain the key of system 19 in different letter case, and this one is written
    // first. The result must therefore depend on the order of the names, not on the order of
    // creation.
    EXPECT_TRUE(rtl::WriteFileBytes(ordner + "b_tqdw_neu.Txb", "Zweite\r\n"));
    EXPECT_TRUE(rtl::WriteFileBytes(ordner + "a_TQDW.txb", "Erste\r\n\r\nZeile"));
    // The extension is not that of a text block, so this text must not turn up in any result.
    EXPECT_TRUE(rtl::WriteFileBytes(ordner + "UNI.txt", "kein Textbaustein"));
    // The first name in order holding the key, lines run on; no file, no text.
    EXPECT_EQ(LVTextdrucken(ordner, 19), "Erste  Zeile ");
    EXPECT_EQ(LVTextdrucken(ordner, 8), "");
    // An empty key is contained in every file name, so it has to give no text instead of the first
    // file found.
    EXPECT_EQ(LVTextdrucken(ordner, 16), "");
    // There is no fixture here to clean up, and ProgrammOrdner has changed the program folder and
    // the registry for the process.
    Aufraeumen();
}

TEST_F(Ausschreibung, MalformedInputsStopTheExportBeforeAnythingIsGathered) {
    const TAusschreibungsKopf kopf{"Berger", "", "", "", true};
    {
        // Each case damages its own copy of the project, so that the next one starts from a good
        // one.
        TProjektSicht p = projekt;
        p.Abschnitte[3].Anzahl[2] = "drei";
        EXPECT_THROW(AusschreibungSammeln(p, kopf), rtl::EConvertError);
    }
    // A system or width the system table does not know: the user is told which section.
    const struct {
        const char* system;
        const char* weite;
        // Compared as it stands, without going through A, so a letter such as \xF6 must already be
        // in the program's code page.
        const char* grund;
    } unbekannt[] = {{"abc", "2", "hat das System \"abc\" gespeichert"},
                     {"31", "2", "hat das System \"31\" gespeichert"},
                     {"0", "2", "hat das System \"0\" gespeichert"},
                     {"", "2", "hat das System \"\" gespeichert"},
                     {"6", "20", "hat die Nennweite Nr. \"20\" des Systems \"DW\" gespeichert"},
                     {"6", "x", "hat die Nennweite Nr. \"x\" des Systems \"DW\" gespeichert"},
                     // Numbers in range that this price list leaves without a width.
                     {"6", "5", "hat die Nennweite Nr. \"5\" des Systems \"DW\" gespeichert"},
                     {"25", "1", "hat die Nennweite Nr. \"1\" des Systems \"Tarvela Zubeh\xF6r\" gespeichert"}};
    for (const auto& u : unbekannt) {
        TProjektSicht p = projekt;
        p.Abschnitte[3].SystemNr = u.system;
        p.Abschnitte[3].DnIndex = u.weite;
        try {
            AusschreibungSammeln(p, kopf);
            // Reached only when nothing was thrown. Any exception other than
            // EAusschreibungsBereich leaves the handler and fails the test too.
            ADD_FAILURE() << u.system << " " << u.weite;
        } catch (const EAusschreibungsBereich& e) {
            const std::string text = e.what();
            // rfind with position 0 tests for a prefix, so the message may go on after the reason.
            EXPECT_EQ(text.rfind(A("Der Bereich \"Außenwand\" (Nr. 3) ") + u.grund, 0), 0u) << text;
            EXPECT_NE(text.find(A("Die Ausschreibung wurde nicht erstellt")), std::string::npos) << text;
        }
    }
    {
        // A width the system table has, without its table.
        TProjektSicht p = projekt;
        // Width 3 passes the check against the system table, so the export gets as far as opening
        // the missing table and reports a database error, not an unknown width.
        p.Abschnitte[3].DnIndex = "3";
        rtl::DeleteFile(ordner + ArbeitsTabelle(6, 3));
        EXPECT_THROW(AusschreibungSammeln(p, kopf), db::EDatabaseError);
    }
    {
        // A damaged count stays within the 50 slots.
        TProjektSicht p = projekt;
        // The count only limits how many slots are looked at. With 9999 all 50 are visited, and
        // the empty ones add no positions, so the result is still 2.
        p.Abschnitte[1].PosAnzahl = 9999;
        EXPECT_EQ(AusschreibungSammeln(p, kopf).Bereiche[0].Positionen.size(), 2u);
    }
    // This must stay the last case, because without the delivery terms every later gathering would
    // fail. A missing text block merely gives an empty text, but this file is required.
    ASSERT_TRUE(rtl::DeleteFile(ordner + "Liefernach.txt"));
    EXPECT_THROW(AusschreibungSammeln(projekt, kopf), rtl::EFOpenError);
}

// ---- the dialog -------------------------------------------------------------------------

class ExportDialog : public ::testing::Test {
  protected:
    // Builds the program folder, settings and project file, then starts the program with the
    // project open. The responder is set before the start, so a message box raised while starting
    // or loading is answered as well.
    void SetUp() override {
        ordner = ProgrammOrdner();
        TabellenSchreiben(ordner);
        TexteSchreiben(ordner);
        gaeb = Wurzel() + "/gaeb/";
        fs::create_directories(gaeb);
        fs::create_directories(Wurzel() + "/projekte");
        Einstellungen("1");
        DokumentFensterAnmelden();
        vcl::testing::SetModalResponder([this](vcl::TForm& f) { Antworten(f); });
        f = TarifoStarten();
        f->Show();
        datei = Wurzel() + "/projekte/Berger.klx";
        ProjektdateiSchreiben(datei, KleinesProjekt());
        f->ProjektLaden(datei);
        ASSERT_TRUE(f->ProjektOffen);
    }
    void TearDown() override { Aufraeumen(); }

    // Replaces the whole settings file, not single keys. The folder in gaeb ends with a slash
    // because file names are appended to it directly.
    void Einstellungen(const std::string& gaeb90) {
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                        "[User]\r\nGaeb90=" + gaeb90 + "\r\n[PATH]\r\ngaebpath=" + gaeb +
                                            "\r\n[GENERAL]\r\nwindows_ver=10\r\n"));
    }

    // The export dialog gets the queued step; message boxes are recorded and confirmed.
    void Antworten(vcl::TForm& form) {
        if (auto* d = dynamic_cast<TExportGaeb*>(&form)) {
            // The fields are noted before the step runs, so gezeigt holds what the dialog preset
            // and not what the step typed. Index 4 is the check box and index 5 the chosen form.
            gezeigt.push_back({d->Edit1->Text(), d->Edit2->Text(), d->Edit3->Text(), d->Memo1->Text(),
                               d->CheckBox1->Checked() ? "x" : "", d->Gaeb90 ? "90" : "2000"});
            // The step has to finish the dialog itself: one that expects the export to fail must
            // end with Button2.
            if (schritt) schritt(*d);
            return;
        }
        auto* text = dynamic_cast<vcl::TLabel*>(vcl::testing::FindControl(&form, "Message"));
        meldungen.push_back(text ? text->Caption() : form.Caption());
        // With antwort set to "Yes", a box without such a button is confirmed by OK. One step can
        // therefore answer the question and the success message that follows it.
        auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, antwort));
        if (!b) b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, "OK"));
        if (b) b->Click();
    }

    std::string ordner, gaeb, datei;
    TForm1* f = nullptr;
    // Stays set for later openings until a test replaces it.
    std::function<void(TExportGaeb&)> schritt;
    std::vector<std::vector<std::string>> gezeigt;
    std::vector<std::string> meldungen;
    std::string antwort = "OK"; // the button pressed on a question
};

TEST_F(ExportDialog, TheMenuCommandWritesTheChosenFormIntoTheTenderFolder) {
    ASSERT_TRUE(f->ExportGaeb1->Enabled());
    schritt = [](TExportGaeb& d) {
        d.Edit1->SetText("LV Berger");
        d.Button1->Click();
    };
    f->ExportGaeb1->Click();
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0],
              (std::vector<std::string>{"Berger", "Angebot 2024-017", "12.03.2024",
                                        "Schornsteinsanierung\r\nBauvorhaben Berger", "x", "90"}));
    // The file name does not follow the text typed into Edit1, which goes only into the bill.
    EXPECT_EQ(meldungen,
              std::vector<std::string>{"Gaeb 90 erstellt im Ordner:\r\n\r\n" + gaeb + "Berger.d81"});
    std::string text;
    ASSERT_TRUE(rtl::ReadFileBytes(gaeb + "Berger.d81", text));
    const std::vector<std::string> z = Zeilen(text);
    ASSERT_GE(z.size(), 5u);
    EXPECT_EQ(z[0].substr(0, 2), "00");
    // The bill carries the name the field was changed to.
    EXPECT_EQ(Spalten(z[1], 3, 11), "LV Berger");
    // After the line break of the last record comes one more, so the file ends with an empty line.
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");

    // GAEB 2000 chosen in the dialog: the setting follows, and the file of its own
    // extension leaves the GAEB 90 file alone.
    meldungen.clear();
    schritt = [](TExportGaeb& d) {
        d.RadioButton2->SetChecked(true);
        d.Button1->Click();
    };
    f->ExportGaeb1->Click();
    EXPECT_EQ(IniDateiLesen(ordner + kEinstellungsDatei, "User", "Gaeb90"), "0");
    EXPECT_EQ(meldungen,
              std::vector<std::string>{"Gaeb 2000 erstellt im Ordner:\r\n\r\n" + gaeb + "Berger.p81"});
    ASSERT_TRUE(rtl::ReadFileBytes(gaeb + "Berger.p81", text));
    EXPECT_EQ(text.rfind("#begin[GAEB]", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 12), "#end[GAEB]\r\n");
    std::string g90;
    ASSERT_TRUE(rtl::ReadFileBytes(gaeb + "Berger.d81", g90));
    EXPECT_EQ(g90.substr(0, 2), "00");

    // Again: the earlier export is replaced only on Yes; No keeps it and the dialog open.
    ASSERT_TRUE(rtl::WriteFileBytes(gaeb + "Berger.p81", "alt"));
    const std::string frage = gaeb + "Berger.p81 vorhanden!\r\n\r\n" + Ansi("Überschreiben?");
    // No has to come first: it leaves the marker in place for Yes to replace.
    for (const char* knopf : {"No", "Yes"}) {
        meldungen.clear();
        schritt = [&](TExportGaeb& d) {
            antwort = knopf;
            d.Button1->Click();
            if (std::string(knopf) == "No") {
                // Declining ends the export but not the dialog, so the step closes it with
                // Button2.
                EXPECT_EQ(d.ModalResult(), vcl::mrNone);
                d.Button2->Click();
            }
        };
        f->ExportGaeb1->Click();
        ASSERT_FALSE(meldungen.empty()) << knopf;
        // Only the first message is compared, since after Yes the success message follows the
        // question.
        EXPECT_EQ(meldungen[0], frage) << knopf;
        ASSERT_TRUE(rtl::ReadFileBytes(gaeb + "Berger.p81", text));
        // One comparison serves both runs: after No the marker must still be there, after Yes it
        // must be gone.
        EXPECT_EQ(text == "alt", std::string(knopf) == "No") << knopf;
    }
    antwort = "OK";
    // The next opening presets the form last chosen.
    schritt = [](TExportGaeb& d) { d.Button2->Click(); };
    f->ExportGaeb1->Click();
    EXPECT_EQ(gezeigt.back()[5], "2000");
    EXPECT_TRUE(gezeigt.back()[4] == "x");
}

TEST_F(ExportDialog, AFailedExportIsShownAndWritesNothing) {
    // The program is already running, so the path has to be read again after the start for this
    // missing folder to take effect.
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                    "[User]\r\nGaeb90=1\r\n[PATH]\r\ngaebpath=" + gaeb + "fehlt/\r\n"));
    // Counts the runs of the step, since its checks would pass unnoticed if the dialog never
    // opened.
    int exporte = 0;
    schritt = [&](TExportGaeb& d) {
        d.Button1->Click();
        ++exporte;
        // The dialog stays open after the error, with what the user typed.
        EXPECT_EQ(d.ModalResult(), vcl::mrNone);
        d.Edit2->SetText("anders");
        // The target folder is still missing, yet the second message names this file: the bill is
        // gathered before the output is opened.
        ASSERT_TRUE(rtl::DeleteFile(ordner + "Liefernach.txt"));
        d.Button1->Click();
        EXPECT_EQ(d.ModalResult(), vcl::mrNone);
        EXPECT_EQ(d.Edit2->Text(), "anders");
        d.Button2->Click();
    };
    f->ExportGaeb1->Click();
    EXPECT_EQ(exporte, 1);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_NE(meldungen[0].find(gaeb + "fehlt/Berger.d81"), std::string::npos) << meldungen[0];
    EXPECT_NE(meldungen[1].find("Liefernach.txt"), std::string::npos) << meldungen[1];
    // The export must not create a missing target folder, and the loop below fails on anything
    // left in the existing one.
    EXPECT_FALSE(fs::exists(gaeb + "fehlt"));
    for (const auto& e : fs::directory_iterator(gaeb))
        ADD_FAILURE() << e.path();
}

TEST_F(ExportDialog, ASectionOfAnUnknownSystemIsNamedAndNoFileIsWritten) {
    // The project file holds no system for the section (the file allows 0 to 30 or none).
    TAbschnitte p = KleinesProjekt();
    p[3].SystemNr = "0";
    // Overwrites the project file loaded in SetUp; loading it again replaces the open project.
    ProjektdateiSchreiben(datei, p);
    f->ProjektLaden(datei);
    ASSERT_TRUE(f->ProjektOffen);
    // The error comes from the gathering, which both forms share, so the message must be the same
    // for each.
    for (const bool gaeb90 : {true, false}) {
        meldungen.clear();
        schritt = [&](TExportGaeb& d) {
            (gaeb90 ? d.RadioButton1 : d.RadioButton2)->SetChecked(true);
            d.Button1->Click();
            EXPECT_EQ(d.ModalResult(), vcl::mrNone);
            d.Button2->Click();
        };
        f->ExportGaeb1->Click();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].rfind(A("Der Bereich \"Außenwand\" (Nr. 3) hat das System \"0\" gespeichert, das "
                                       "es in der Systemtabelle nicht gibt."),
                                     0),
                  0u)
            << meldungen[0];
        for (const auto& e : fs::directory_iterator(gaeb))
            ADD_FAILURE() << e.path();
    }
}

namespace {

// The price tool as the setup installs it from the suite's program folder: the program
// folder read-only, the price tool's folder in the machine root.
class InstallierterPreistool : public ::testing::Test {
  protected:
    void SetUp() override {
        // The source folder is completed first, because the installation takes it as it is at that
        // moment. The program is not started here, so that the test can make the folder read-only
        // beforehand.
        ordner = ProgrammOrdner();
        TabellenSchreiben(ordner);
        TexteSchreiben(ordner);
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + "mylogo.bmp", "BM"));
        for (const char* f : {"Fachkatalog/Seiten/pdf/at", "Fachkatalog/Seiten/pdf/ce", "Fachkatalog/Seiten/pdf/ch",
                              "Fachkatalog/Seiten/pdf/de", "Fachkatalog/Seiten/template", "Fachkatalog/Medien"})
            fs::create_directories(ordner + f);
        const montano::TLaufErgebnis r = montano::Installieren(montano::StandardAuftrag(ordner));
        ASSERT_EQ(r.Ende, montano::TLaufEnde::Fertig);
        installiert = Wurzel() + "/Varokalk_38/";
        DokumentFensterAnmelden();
    }
    void TearDown() override {
        Aufraeumen();
        montano::SetupDiensteZuruecksetzen();
    }
    std::string ordner, installiert;
};

TEST_F(InstallierterPreistool, SavingAndExportingWriteIntoTheInstalledFolderOnly) {
    // Created before the start, so that whatever the program does from there on counts as a
    // change.
    mivotest::ReadOnlyFolder programm(ordner);
    std::vector<std::string> meldungen;
    vcl::testing::SetModalResponder([&meldungen](vcl::TForm& form) {
        if (auto* d = dynamic_cast<TExportGaeb*>(&form)) {
            d->Button1->Click();
            return;
        }
        auto* text = dynamic_cast<vcl::TLabel*>(vcl::testing::FindControl(&form, "Message"));
        meldungen.push_back(text ? text->Caption() : form.Caption());
        if (auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, "OK"))) b->Click();
    });
    TForm1* f = TarifoStarten();
    f->Show();
    // ProgrammOrdner had registered the source folder as the installed one; after the installation
    // the program must start from the new folder.
    EXPECT_EQ(f->ProgrammPfad, installiert);
    const std::string datei = IniDateiLesen(installiert + kEinstellungsDatei, "PATH", "projektpath") + "Berger.klx";
    EXPECT_EQ(datei, installiert + "Projekte/Berger.klx");
    ProjektdateiSchreiben(datei, KleinesProjekt());
    f->ProjektLaden(datei);
    ASSERT_TRUE(f->ProjektOffen);
    f->ExportGaeb1->Click();
    EXPECT_TRUE(rtl::FileExists(installiert + "GaebExport/Berger.d81")) << (meldungen.empty() ? "" : meldungen[0]);
    f->IniSchreiben("USER", "name1", "Ofenbau Huber");
    // The responder holds a reference to the local meldungen, so it is removed before the test
    // ends.
    vcl::testing::SetModalResponder(nullptr);
    // Covers the start, the loading, the export and the settings entry together: none may touch
    // the source folder.
    EXPECT_EQ(programm.Changes(), std::vector<std::string>{});
}

} // namespace
