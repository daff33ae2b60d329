// The stock list: its records, order, values and printouts, and the stock window over the
// stock file, fed by the articles of a section.
#include "tarifo_fixture.h"

#include "pricetool/docs/stock_form.h"
#include "pricetool/docs/stock_list.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/project_data_dialog.h"
#include "pricetool/main/settings_file.h"

#include "platform/rtl/strings.h"
#include "platform/vcl/grids.h"
#include "platform/win/outside_programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

using namespace tarifo;
using namespace tarifo_test;

namespace {

// Soll is the wanted quantity, Ist the counted one, and Rabatt a discount in percent. The
// description has a default because most records here are told apart by system, width and article
// number.
TLagerNeuSatz Satz(const char* system, const char* dn, const char* artId, float soll, float ist, float preis,
                   float rabatt, const char* bezeichnung = "Teil") {
    TLagerNeuSatz s;
    s.System = system;
    s.DN = dn;
    s.ArtID = artId;
    s.Bezeichnung = bezeichnung;
    s.Soll = soll;
    s.Ist = ist;
    s.Preis = preis;
    s.Rabatt = rabatt;
    return s;
}

TEST(Lagerliste, RecordsOrderAndValues) {
    TLagerNeuSatz s = Satz("DW", "150", "40150001", 5, 2, 148, 25);
    const std::string rec = LagerSatzSchreiben(s);
    // 1036 bytes are four text slots of 255 and four floats of 4: 1020 + 16. Each slot checked
    // below starts with a length byte, with the system at 255 and the width at 510. The floats
    // begin at 1020, so a changed slot size shifts everything behind it and old stock files no
    // longer read correctly.
    ASSERT_EQ(rec.size(), 1036u);
    // The literal is split because a hex escape takes every hex digit that follows: "\x02DW" would
    // swallow the D. The same holds for the digits of "150" below.
    EXPECT_EQ(rec.substr(255, 3), "\x02" "DW");
    EXPECT_EQ(rec.substr(510, 4), "\x03" "150");
    float soll = 0, preis = 0;
    std::memcpy(&soll, rec.data() + 1020, 4);
    std::memcpy(&preis, rec.data() + 1028, 4);
    EXPECT_EQ(soll, 5.0f);
    EXPECT_EQ(preis, 148.0f);
    EXPECT_EQ(LagerSatzLesen(rec), s);

    // By system, width and article number, byte by byte: "080" before "100".
    std::vector<TLagerNeuSatz> liste = {Satz("EW", "100", "B", 1, 0, 10, 0), Satz("DW", "150", "2", 1, 0, 10, 0),
                                        Satz("EW", "080", "Z", 1, 0, 10, 0), Satz("DW", "150", "1", 1, 0, 10, 0),
                                        Satz("EW", "100", "A", 1, 0, 10, 0)};
    // The key is system, width and article number run together, for example "DW" + "150" + "1" =
    // "DW1501". Widths compare as text, so the leading zero is what puts 80 before 100.
    LagerSortieren(liste);
    std::string folge;
    for (const TLagerNeuSatz& t : liste)
        folge += LagerSchluessel(t) + " ";
    EXPECT_EQ(folge, "DW1501 DW1502 EW080Z EW100A EW100B ");

    // A discount of 100 makes the line worth nothing; the list-price total still counts it.
    const std::vector<TLagerNeuSatz> werte = {Satz("DW", "150", "1", 4, 2, 100, 100), Satz("DW", "150", "2", 3, 1, 20, 25)};
    // With true the counted quantity is taken: 100 x 2 x 0 / 100 = 0 for the first line.
    EXPECT_EQ(Zeilenwert(werte[0], true), 0.0f);
    EXPECT_EQ(Zeilenwert(werte[1], true), 15.0f); // 20 x 1 x 75 / 100
    // The first flag picks counted (true) or wanted (false) quantities, the second picks net
    // (true) or list price (false). The four calls cover each combination.
    EXPECT_EQ(LagerSumme(werte, true, true), 15.0f);
    EXPECT_EQ(LagerSumme(werte, true, false), 220.0f);  // 100 x 2 + 20 x 1
    EXPECT_EQ(LagerSumme(werte, false, true), 45.0f);   // 20 x 3 x 0,75
    EXPECT_EQ(LagerSumme(werte, false, false), 460.0f); // 100 x 4 + 20 x 3
}

TEST(Lagerliste, Printouts) {
    TLagerKopf kopf;
    kopf.Name1 = "Ofenbau Kern";
    kopf.Name2 = "Meisterbetrieb";
    kopf.Strasse = "Hauptstr. 1";
    kopf.Ort = "Talheim";
    kopf.Telefon = "01";
    kopf.Telefax = "02";
    kopf.Mobil = "03";
    kopf.Datum = "03.02.2026";
    kopf.Firma = "Varo GmbH";
    kopf.FirmaStrasse = "Am Werkhof 5";
    kopf.FirmaOrt = "D-00000 Talbruck";
    // The first article lacks three pieces and has a system name over 18 characters; the second is
    // complete and has a description of 70. Together they cover the order quantity, the padding
    // and both cuts.
    const std::vector<TLagerNeuSatz> saetze = {
        Satz("Doppelwandig Edelstahl FU", "150", "1", 5, 2, 10, 0, "Bogen 30"),
        Satz("DW", "150", "2", 3, 3, 10, 0, std::string(70, 'b').c_str()),
    };
    const std::string bestellung = LagerDruckText(TLagerDruck::Bestellliste, kopf, saetze);
    // The order list is compared as a whole, so blank lines, the two spaces between the phone
    // numbers and the indent of the date all count. Lines end in CR LF.
    const std::string kopfzeilen = "Ofenbau Kern\r\nMeisterbetrieb\r\nHauptstr. 1 - Talheim\r\n01  02  03\r\n"
                                   "\r\n\r\n\r\n\r\n\r\nOfenbau Kern - Meisterbetrieb - Talheim\r\n\r\n"
                                   "Varo GmbH\r\nVertrieb\r\nAm Werkhof 5\r\nD-00000 Talbruck\r\n" +
                                   std::string(60, ' ') + "   DATUM :       03.02.2026\r\n\r\n";
    const std::string strich = std::string(87, '_') + "\r\n\r\n";
    // Only what is missing is ordered: 5 - 2; the second article is complete. The system
    // is cut to 18 characters.
    EXPECT_EQ(bestellung, kopfzeilen + "Bestell-Liste (Lucida Console Fett 9)\r\n\r\n"
                                       "              STCK   DN  Bezeichnung                          \r\n" +
                              strich + "_______       3,00  150  Doppelwandig Edels  Bogen 30\r\n\r\n");
    // The stock printout is expected under the heading "Zähl-Liste". Its lines start with two
    // quantities, where the other two lists leave an underlined blank to write on.
    const std::string bestand = LagerDruckText(TLagerDruck::Bestand, kopf, saetze);
    EXPECT_NE(bestand.find(Ansi("Zähl-Liste (Lucida Console Fett 9)\r\n")), std::string::npos);
    // A short system is padded to 18, a long description cut to 59.
    EXPECT_NE(bestand.find("\r\n   3,00       3,00  150  DW                  " + std::string(59, 'b') + "\r\n"),
              std::string::npos);
    // The count list prints the wanted quantity, 5,00 and 3,00, beside the blank. Unlike the order
    // list it keeps the complete article.
    const std::string zaehl = LagerDruckText(TLagerDruck::Zaehlliste, kopf, saetze);
    EXPECT_NE(zaehl.find("\r\n_______       5,00  150  "), std::string::npos);
    EXPECT_NE(zaehl.find("\r\n_______       3,00  150  "), std::string::npos);
}

// Runs the stock window inside the started program with a project open. The window is modal, so a
// test stores its steps in imFenster and then clicks the menu entry; the responder runs them while
// the window is open.
class Lagerfenster : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        projekte = Wurzel() + "/projekte/";
        fs::create_directories(projekte);
        // Written before the program starts, so that the start already finds the project folder
        // and the user's name.
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                        "[USER]\r\nadm=7\r\nname1=Ofenbau Kern\r\n[PATH]\r\nprojektpath=" + projekte +
                                            "\r\n[GENERAL]\r\nwindows_ver=10\r\n"));
        protokoll = Wurzel() + "/editor.txt";
        const std::string skript = Wurzel() + "/editor.sh";
        // Stands in for the text editor: the script appends each argument it gets as a line to the
        // log, which lets a test see which file was opened. It needs the execute right set below.
        ASSERT_TRUE(rtl::WriteFileBytes(skript, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + protokoll + "'\n"));
        ::chmod(skript.c_str(), 0755);
        win::TOutsidePrograms programme;
        programme.TextEditor = skript;
        ASSERT_TRUE(win::SaveOutsidePrograms(programme));
        LagerFensterAnmelden();
        // Answers each modal window so that no test waits for a user. The stock window runs the
        // test's steps and is then closed, the project data window gets its Button3, and other
        // windows are treated as messages whose text goes into texte.
        vcl::testing::SetModalResponder([this](vcl::TForm& form) {
            if (auto* lager = dynamic_cast<TFormLager*>(&form)) {
                // Calling an empty std::function throws, hence the check for a test that sets no
                // steps.
                if (imFenster) imFenster(*lager);
                lager->Close();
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
        // Opens the project data window, which the responder confirms within this click; the
        // project must be open before a section can take quantities.
        f->NeuerKundeButton->Click();
        ASSERT_TRUE(f->ProjektOffen);
    }
    void TearDown() override {
        Aufraeumen();
        fs::remove_all(projekte);
    }
    // Rows count from 1: First stands on row 1, then Next runs zeile - 1 times. The value goes in
    // as the table's own text, right-aligned with a decimal comma, and takes effect with Post.
    void Menge(int zeile, const std::string& wert) {
        f->Table1.First();
        for (int i = 1; i < zeile; ++i)
            f->Table1.Next();
        f->Table1.Edit();
        f->Table1.FieldByName("ANZAHL").SetAsString(wert);
        f->Table1.Post();
    }
    // Reads the file anew at each call. A file that cannot be read fails the test with the
    // reader's own message.
    std::vector<TLagerNeuSatz> Datei() {
        std::vector<TLagerNeuSatz> s;
        std::string fehler;
        EXPECT_TRUE(LagerLesen(ordner + kLagerDatei, s, fehler)) << fehler;
        return s;
    }

    std::string ordner, projekte, protokoll;
    TForm1* f = nullptr;
    std::vector<std::string> texte;
    // Has to be set before Klesen1 is clicked, since that click returns after the window has
    // closed.
    std::function<void(TFormLager&)> imFenster;
};

TEST_F(Lagerfenster, TheSectionGoesIntoTheStockAndTheWindowEditsIt) {
    // Row 2 is filled before row 1 on purpose of order: the records below still come in the order
    // of the section.
    Menge(2, "  4,00"); // 11130002, Längenelement 500 mm, 38,90
    Menge(1, "  2,00"); // 11130001, Längenelement 1000 mm, 62,40
    f->Qlager1->Click();
    // Equal articles are not merged: two rows with a quantity and two clicks give four records.
    f->Qlager1->Click(); // appended again
    std::vector<TLagerNeuSatz> s = Datei();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].ArtID, "11130001");
    EXPECT_EQ(s[0].System, "EW 0,6 mm");
    EXPECT_EQ(s[0].DN, "130");
    EXPECT_EQ(s[0].Bezeichnung, Ansi("Längenelement 1000 mm"));
    EXPECT_EQ(s[0].Soll, 2.0f);
    EXPECT_EQ(s[0].Ist, 0.0f);
    EXPECT_FLOAT_EQ(s[0].Preis, 62.40f);
    EXPECT_EQ(s[1].ArtID, "11130002");

    // The window shows the file sorted, with the net value of the counted quantities.
    imFenster = [&](TFormLager& l) {
        l.Zeigeclick();
        vcl::TStringGrid& g = *l.StringGrid1;
        // Cells takes the column first. The records start at row 2, so four of them make six rows;
        // sorted, rows 2 and 3 hold 11130001 and rows 4 and 5 hold 11130002.
        ASSERT_EQ(g.RowCount(), 6);
        EXPECT_EQ(g.Cells(0, 1), "4");
        EXPECT_EQ(g.Cells(6, 2), "11130001");
        EXPECT_EQ(g.Cells(6, 4), "11130002");
        EXPECT_EQ(g.Cells(2, 2), "   2,00");
        EXPECT_EQ(l.Label1->Caption(), "Summe Netto IST : 0,00");
        // Counted quantities typed in, then the net Soll view: 2 x 62,40 x 2 + 4 x 38,90 x 2.
        g.SetCells(1, 2, "1");
        g.SetCells(8, 2, "10");
        // The counted 1 typed into row 2 has no part in this sum: 112,32 + 124,80 + 311,20 =
        // 548,32. The calculation also stores the grid, as the discount is found in the file at
        // the end.
        l.Rechne_soll->Click();
        // 2 x 62,40 x 0,9 + 2 x 62,40 + 2 x 4 x 38,90
        EXPECT_EQ(l.Label1->Caption(), "Summe Netto SOLL : 548,32");
        EXPECT_EQ(g.Cells(9, 2), "  112,32");
        // A price that is no number: nothing is written, the cell is named.
        const std::string vorher = Lesen(ordner + kLagerDatei);
        g.SetCells(7, 3, "zwei");
        l.Rechne_ist->Click();
        // Compared inside EXPECT_TRUE so that a failure does not print the binary records.
        EXPECT_TRUE(Lesen(ordner + kLagerDatei) == vorher);
        ASSERT_FALSE(texte.empty());
        EXPECT_NE(texte.back().find("zwei"), std::string::npos) << texte.back();
        // Loads the file again, which drops the "zwei" from the grid; the commands below then work
        // on valid cells.
        l.Zeigeclick();
        // One position deleted, then every counted quantity to zero.
        g.SetRow(5);
        // Row 5 is the second 11130002 record, so the discounted line in row 2 stays for the check
        // after closing.
        l.Pos_loeschen->Click();
        EXPECT_EQ(g.RowCount(), 5);
        l.Ist_Null->Click();
        EXPECT_EQ(g.Cells(1, 2), "   0,00");
        // The order list goes to the text editor: everything still missing.
        l.Drucken_Bestell->Click();
    };
    // All the steps above run inside this click. The file read next is what the window left
    // behind: four records less the deleted one.
    f->Klesen1->Click();
    s = Datei();
    ASSERT_EQ(s.size(), 3u);
    int rabattiert = 0;
    for (const TLagerNeuSatz& t : s) {
        EXPECT_EQ(t.Ist, 0.0f);
        rabattiert += t.Rabatt == 10.0f;
    }
    EXPECT_EQ(rabattiert, 1);
    // The list is written beside the project, not into the program folder.
    EXPECT_FALSE(fs::exists(ordner + "druck.txt"));
    const std::string druck = Lesen(projekte + "druck.txt");
    EXPECT_NE(druck.find("Bestell-Liste"), std::string::npos);
    EXPECT_NE(druck.find("_______       2,00  130  EW 0,6 mm"), std::string::npos) << druck;
    // The editor is a process of its own and may write its log after the click has returned, so
    // the log is polled for up to 200 x 10 ms = 2 s.
    for (int i = 0; i < 200 && Lesen(protokoll).empty(); ++i)
        ::usleep(10000);
    EXPECT_NE(Lesen(protokoll).find("druck.txt"), std::string::npos);
}

TEST_F(Lagerfenster, ADamagedStockFileIsReportedAndKept) {
    // One whole record and three more bytes: 1039 is no multiple of 1036, which marks the file as
    // damaged.
    const std::string kaputt = LagerSatzSchreiben(Satz("DW", "150", "1", 1, 1, 1, 0)) + "abc";
    ASSERT_TRUE(rtl::WriteFileBytes(ordner + kLagerDatei, kaputt));
    imFenster = [&](TFormLager& l) {
        l.Zeigeclick();
        // On a readable file these two commands would store the grid. Here they must leave the
        // file byte for byte, or the records still in it would be lost.
        l.Ist_Null->Click();
        l.Rechne_ist->Click();
    };
    f->Klesen1->Click();
    EXPECT_TRUE(Lesen(ordner + kLagerDatei) == kaputt);
    ASSERT_FALSE(texte.empty());
    EXPECT_NE(texte[0].find(kLagerDatei), std::string::npos) << texte[0];
    // Appending to it refuses as well.
    texte.clear();
    // The messages were cleared first, so the single one counted below belongs to the refused
    // append.
    Menge(1, "  1,00");
    f->Qlager1->Click();
    EXPECT_TRUE(Lesen(ordner + kLagerDatei) == kaputt);
    EXPECT_EQ(texte.size(), 1u);

    // "Pos löschen" with a single record does nothing.
    ASSERT_TRUE(LagerSchreiben(ordner + kLagerDatei, {Satz("DW", "150", "1", 1, 1, 1, 0)}));
    // The damaged file has been replaced by one valid record. The new steps replace the earlier
    // ones, and the file must still hold that record once the window has closed.
    imFenster = [&](TFormLager& l) {
        l.Zeigeclick();
        l.Pos_loeschen->Click();
    };
    f->Klesen1->Click();
    EXPECT_EQ(Datei().size(), 1u);
}

} // namespace
