// The online-order files: header and article lines field by field, the upload files and
// the project's copies written by the order dialog for a small project, a second order,
// the answer No, a missing out-box, the article list for BC, and orders of the same
// second kept apart.
#include "exports_fixture.h"

#include "pricetool/docs/docs_windows.h"
#include "pricetool/docs/export_services.h"
#include "pricetool/docs/online_order.h"
#include "pricetool/docs/order_form.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/settings_file.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/paths.h"

#include <functional>
#include <regex>

using namespace tarifo;
using namespace tarifo_test;

// Checks how an order becomes text lines, first through the formatting functions alone and then
// through the order dialog. The plain tests compare whole strings, so separators and empty fields
// count as much as the values. The fixture below starts the main form on a small project and
// answers modal forms by callback: a test sets the step for the order dialog, clicks a button on
// the main form, and afterwards reads the upload files, the project's copies and section record 2
// of the project file. Steps must be set before the click, because the dialog is handled during
// it.
TEST(Bestellung, HeaderLinesCarryThirteenFieldsWhateverIsTyped) {
    TBestellKopf k;
    k.Kundennr = "10077";
    k.Zeit = "2011-3-5 9:7:3";
    k.Adm = "0";
    k.Belegtyp = "Auftrag";
    k.Kommission = "BV Berger";
    k.Liefertermin = "19.03.2011";
    k.Anrede = "Herr";
    k.Name = "Berger";
    k.Name2 = "";
    k.Strasse = "Am Hang 3";
    k.Land = "D-";
    k.Plz = "54321";
    k.Ort = "Talheim";
    k.Bemerkung = "bitte anrufen";
    // Without the delivery address flag the six address fields stay empty but keep their
    // separators, so the remark is still field 13. The Adm value "0" comes out as "0000". Land is
    // filled in above yet appears in neither form of the line.
    EXPECT_EQ(BestellKopfZeile(k),
              "10077;2011-3-5 9:7:3;0000;Auftrag;BV Berger;2011-03-19;;;;;;;bitte anrufen;#");
    k.Lieferanschrift = true;
    k.Adm = "1234";
    EXPECT_EQ(BestellKopfZeile(k),
              "10077;2011-3-5 9:7:3;1234;Auftrag;BV Berger;2011-03-19;Herr;Berger;;Am Hang 3;54321;Talheim;"
              "bitte anrufen;#");
    // Separators and line breaks typed into a field stay inside it.
    k.Kommission = "Haus 2; Dach";
    // Three single replacements meet here: '#', carriage return and line feed each become one
    // blank, giving "Tor  3  ab 8 Uhr" with two double blanks. A semicolon becomes a comma
    // instead, as in the Kommission.
    k.Bemerkung = "Tor #3\r\nab 8 Uhr";
    k.Ort = "Talheim;Nord";
    const std::string zeile = BestellKopfZeile(k);
    EXPECT_EQ(zeile, "10077;2011-3-5 9:7:3;1234;Auftrag;Haus 2, Dach;2011-03-19;Herr;Berger;;Am Hang 3;54321;"
                     "Talheim,Nord;Tor  3  ab 8 Uhr;#");
    // The '#' follows the last separator directly, so thirteen fields give exactly thirteen
    // semicolons. One let through from typed text would shift every later field.
    EXPECT_EQ(std::count(zeile.begin(), zeile.end(), ';'), 13);

    // With Adm "0" the second argument is used, with "1234" the third. The dialog tests run with
    // adm=0, which is why their lines begin with 10077 although the dialog shows K-2040.
    EXPECT_EQ(BestellKundennr("0", "10077", "K-2040"), "10077");
    EXPECT_EQ(BestellKundennr("1234", "10077", "K-2040"), "K-2040");
    // Month, day and clock parts are written without leading zeros, so these texts do not sort by
    // time and have to be compared as whole strings.
    EXPECT_EQ(BestellZeit(rtl::EncodeDate(2011, 3, 5) + rtl::EncodeTime(9, 7, 3, 0)), "2011-3-5 9:7:3");
    EXPECT_EQ(BestellZeit(rtl::EncodeDate(2024, 12, 31) + rtl::EncodeTime(23, 59, 59, 0)),
              "2024-12-31 23:59:59");
    // The conversion goes by character position, not by parsing: characters 7 to 10, 4 to 5 and 1
    // to 2, joined by hyphens. "3.3.11" has nothing from position 7 on, then ".1" and "3.", which
    // gives "-.1-3."; an empty input leaves just the two hyphens.
    const struct {
        const char* eingabe;
        const char* ergebnis;
    } termine[] = {{"19.03.2011", "2011-03-19"},
                   // The stored form, shown again by the order data, stays as it is.
                   {"2011-03-19", "2011-03-19"},
                   {"3.3.11", "-.1-3."},
                   {"", "--"}};
    for (const auto& t : termine)
        EXPECT_EQ(LieferterminUmstellen(t.eingabe), t.ergebnis) << t.eingabe;
    EXPECT_EQ(StatusText("0"), "offen");
    EXPECT_EQ(StatusText("1"), "im Ausgangskorb");
    EXPECT_EQ(StatusText("2"), "gesendet");
    // An unknown status gives an empty text, not an error.
    EXPECT_EQ(StatusText("7"), "");
}

TEST(Bestellung, TheArticleLineAndTheBCListOfASmallProject) {
    const std::string ordner = ProgrammOrdner();
    TabellenSchreiben(ordner);
    const TProjektSicht p = Sicht(ordner);
    // Section 3 in its table's order; the article not stored is not ordered.
    EXPECT_EQ(BestellArtikelZeile("10077", "2024-3-12 10:5:0", BestellPositionen(p)),
              "10077;2024-3-12 10:5:0;1;2,00;N-110101#10077;2024-3-12 10:5:0;2;1,00;N-110102#"
              "10077;2024-3-12 10:5:0;3;3,00;N-60201#10077;2024-3-12 10:5:0;4;1,00;N-60202#");
    // No positions give an empty string, without even a closing '#'. In the filled line above,
    // each article ends with its own '#' and the numbering runs on from section 1 into section 3
    // instead of starting again.
    EXPECT_EQ(BestellArtikelZeile("10077", "t", {}), "");
    // Unlike the order lines, the list carries the project's customer number, groups the articles
    // under their section and puts a tab between article number and quantity. The blank lines are
    // part of the comparison.
    EXPECT_EQ(BCListeText(p), Text({"Kundennummer: K-2040",
                                    "Kundenname: Familie Berger",
                                    "Projekt: Berger",
                                    "",
                                    A("1/10  Schornstein Küche"),
                                    "",
                                    "N-110101\t2,00",
                                    "N-110102\t1,00",
                                    "",
                                    "",
                                    A("3/10  Außenwand"),
                                    "",
                                    "N-60201\t3,00",
                                    "N-60202\t1,00",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    ""}));
    // A width the price list lacks: no order short of the section, which is named.
    TProjektSicht kaputt = p;
    // Only the copy is changed, so p still describes the intact project. Both functions have to
    // refuse it, hence the loop over two callables.
    kaputt.Abschnitte[3].DnIndex = "7";
    for (const auto& machen : std::vector<std::function<void()>>{[&] { BestellPositionen(kaputt); },
                                                                 [&] { BCListeText(kaputt); }}) {
        try {
            machen();
            ADD_FAILURE() << "made";
        } catch (const EBereichOhneSystem& e) {
            // Only the part that names the section is searched for, so the rest of the message may
            // be reworded without breaking the test.
            EXPECT_NE(std::string(e.what()).find(A("\"Außenwand\" (Nr. 3)")), std::string::npos) << e.what();
        }
    }
    // A width it has whose working table is missing.
    kaputt.Abschnitte[3].DnIndex = "1";
    // Index "1" passes the width check again, so the failure now comes from the deleted table and
    // is a database error, not EBereichOhneSystem.
    rtl::DeleteFile(rtl::ResolvePath(ordner + ArbeitsTabelle(6, 1)));
    EXPECT_THROW(BestellPositionen(kaputt), db::EDatabaseError);
    Aufraeumen();
}

TEST(Bestellung, OrdersOfOneSecondGetTimesOfTheirOwn) {
    const std::string datei = Wurzel() + "/Bestelldaten.csv";
    const rtl::TDateTime t = rtl::EncodeDate(2011, 3, 5) + rtl::EncodeTime(9, 7, 59, 0);
    EXPECT_EQ(FreieBestellZeit(datei, "10077", t), "2011-3-5 9:7:59") << "no file yet";
    ASSERT_TRUE(rtl::WriteFileBytes(datei, "10077;2011-3-5 9:7:59;0000;Auftrag;;;;;;;;;;#\r\n"
                                           "10077;2011-3-5 9:8:0;0000;Auftrag;;;;;;;;;;#\r\n"
                                           "20000;2011-3-5 9:8:1;0000;Auftrag;;;;;;;;;;#"));
    // 9:7:59 and 9:8:0 are both taken for this customer, so the search steps on twice and carries
    // into the next minute. 9:8:1 is free because its line belongs to customer 20000: a time must
    // be unique per customer number, not per file. The last line has no line break and still has
    // to be read as a line.
    EXPECT_EQ(FreieBestellZeit(datei, "10077", t), "2011-3-5 9:8:1");
    EXPECT_EQ(FreieBestellZeit(datei, "20000", t), "2011-3-5 9:7:59");
}

TEST(Bestellung, AppendingKeepsEveryLineAndFailsWithoutLoss) {
    const std::string datei = Wurzel() + "/Artikeldaten.csv";
    ZeileAnhaengen(datei, "a#");
    EXPECT_EQ(Lesen(datei), "a#\r\n");
    // The last line is left without a line break on purpose. Appending has to supply it first, or
    // "b#" and "c#" would run together in one line.
    ASSERT_TRUE(rtl::WriteFileBytes(datei, "a#\r\nb#"));
    ZeileAnhaengen(datei, "c#");
    EXPECT_EQ(Lesen(datei), "a#\r\nb#\r\nc#\r\n");
    // The hook makes writes to paths containing "Artikeldaten" fail. It is taken out again before
    // the file is read, and the old content must be there in full: a failed append may not leave
    // the file truncated or half written.
    rtl::SetWriteFaultHook([](const std::string& p) { return p.find("Artikeldaten") != std::string::npos; });
    EXPECT_THROW(ZeileAnhaengen(datei, "d#"), EInOutError);
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Lesen(datei), "a#\r\nb#\r\nc#\r\n");
}

// ---- the dialog -------------------------------------------------------------------------

class BestellDialog : public ::testing::Test {
  protected:
    // Tables, folders and settings are in place, and the windows and the modal responder
    // registered, before the program starts. The adm and kundennr written here decide the first
    // and third header fields expected in the tests.
    void SetUp() override {
        ordner = ProgrammOrdner();
        TabellenSchreiben(ordner);
        fs::create_directories(ordner + "Bestellung/Upload");
        fs::create_directories(Wurzel() + "/projekte");
        ASSERT_TRUE(
            rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                "[USER]\r\nadm=0\r\nkundennr=10077\r\n[GENERAL]\r\nwindows_ver=10\r\n"));
        DokumentFensterAnmelden();
        // Stands in for opening the file in a viewer: the path is recorded and success reported,
        // so a test can check what would have been shown.
        ExportDienste().TextZeigen = [this](const std::string& datei) {
            gezeigt.push_back(datei);
            return true;
        };
        vcl::testing::SetModalResponder([this](vcl::TForm& f) { Antworten(f); });
        f = TarifoStarten();
        f->Show();
        f->BS->Show();
        datei = Wurzel() + "/projekte/Berger.klx";
        ProjektdateiSchreiben(datei, KleinesProjekt());
        f->ProjektLaden(datei);
        ASSERT_TRUE(f->ProjektOffen);
    }
    void TearDown() override {
        rtl::SetWriteFaultHook(nullptr);
        // The replaced service captures this fixture, so it has to be dropped before the fixture
        // is destroyed.
        ExportDiensteLeeren();
        Aufraeumen();
    }

    // Called for each modal form. The order dialog's fields are recorded before the step runs, so
    // felder holds what the dialog opened with, not what the test typed; "-" stands for an
    // unticked delivery address. Other forms count as messages: their text is noted and the button
    // named in antwort is clicked, or "OK" where there is no such button.
    void Antworten(vcl::TForm& form) {
        if (auto* d = dynamic_cast<TForm28*>(&form)) {
            felder.push_back({d->Edit1->Text(), d->Edit12->Text(), d->Edit9->Text(), d->Edit14->Text(),
                              d->Edit10->Text(), d->CheckBox1->Checked() ? d->Edit3->Text() : "-"});
            if (schritt) schritt(*d);
            return;
        }
        auto* text = dynamic_cast<vcl::TLabel*>(vcl::testing::FindControl(&form, "Message"));
        meldungen.push_back(text ? text->Caption() : form.Caption());
        for (const std::string& name : {antwort, std::string("OK")})
            if (auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, name)))
                return b->Click();
    }

    // Delivery data typed, the address of a neighbour, then "Weiter".
    static void Bestellen(TForm28& d) {
        d.Edit10->SetText("19.03.2024");
        // The semicolon here and the '#' in the remark are there to be replaced in the order line,
        // while the project file must keep them as typed.
        d.Edit11->SetText("BV Berger; Haus 2");
        d.Edit13->SetText("Anlieferung #2");
        d.CheckBox1->SetChecked(true);
        d.Edit2->SetText("Herr");
        d.Edit3->SetText("Nachbar");
        d.Edit5->SetText("Am Hang 5");
        d.Edit6->SetText("D-");
        d.Edit7->SetText("54321");
        d.Edit8->SetText("Talheim");
        d.Button1->Click();
    }

    std::string ordner, datei;
    TForm1* f = nullptr;
    std::string antwort = "Yes";
    // Run once per showing of the order dialog, and it must end by closing it. It stays set until
    // replaced, so a test that opens the dialog twice assigns it anew in between.
    std::function<void(TForm28&)> schritt;
    std::vector<std::vector<std::string>> felder;
    std::vector<std::string> meldungen, gezeigt;
};

TEST_F(BestellDialog, AConfirmedOrderFillsTheOutBoxAndIsMarked) {
    schritt = [](TForm28& d) { Bestellen(d); };
    f->BS->Click();
    ASSERT_EQ(felder.size(), 1u);
    EXPECT_EQ(felder[0], (std::vector<std::string>{"K-2040", "12.03.2024", "Auftrag", "offen", "", "-"}));
    EXPECT_EQ(meldungen, std::vector<std::string>{A("Bestellung zur Übertragung bereitstellen?")});

    const TAbschnittSatz gespeichert = AbschnittLesen(datei, 2);
    const std::string zeit = gespeichert.Zeilen[3];
    // The time comes from the running clock, so only its shape can be checked. The value read is
    // then built into the expected lines, which ties all four files to the same order.
    EXPECT_TRUE(std::regex_match(zeit, std::regex(R"(\d{4}-\d{1,2}-\d{1,2} \d{1,2}:\d{1,2}:\d{1,2})")))
        << zeit;
    const std::string kopf = "10077;" + zeit +
                             ";0000;Auftrag;BV Berger, Haus 2;2024-03-19;Herr;Nachbar;;Am Hang 5;"
                             "54321;Talheim;Anlieferung  2;#";
    const std::string k = "10077;" + zeit + ";";
    const std::string artikel =
        k + "1;2,00;N-110101#" + k + "2;1,00;N-110102#" + k + "3;3,00;N-60201#" + k + "4;1,00;N-60202#";
    EXPECT_EQ(Lesen(ordner + "Bestellung/Upload/Bestelldaten.csv"), kopf + "\r\n");
    EXPECT_EQ(Lesen(ordner + "Bestellung/Upload/Artikeldaten.csv"), artikel + "\r\n");
    EXPECT_EQ(Lesen(ordner + "Bestellung/Berger.tbs"), kopf + "\r\n");
    EXPECT_EQ(Lesen(ordner + "Bestellung/Berger.tbd"), artikel + "\r\n");
    // The order data with the project, the country among them.
    EXPECT_EQ(gespeichert.Zeilen[1], "Auftrag");
    EXPECT_EQ(gespeichert.Zeilen[2], "1");
    // The record keeps the semicolon that became a comma in the header line: the replacement is
    // made for the order line only.
    EXPECT_EQ(gespeichert.Zeilen[4], "BV Berger; Haus 2");
    EXPECT_EQ(gespeichert.Zeilen[6], "2024-03-19");
    EXPECT_EQ(gespeichert.Zeilen[7], "1");
    EXPECT_EQ(gespeichert.Zeilen[9], "Nachbar");
    EXPECT_EQ(gespeichert.Zeilen[12], "D-");
    EXPECT_EQ(f->Abschnitte[2], gespeichert);

    // The same order again: shown with its stored data, a line more in each upload file
    // under a time of its own, the project's copies replaced.
    schritt = [](TForm28& d) { d.Button1->Click(); };
    f->BS->Click();
    ASSERT_EQ(felder.size(), 2u);
    EXPECT_EQ(felder[1], (std::vector<std::string>{"K-2040", "12.03.2024", "Auftrag", "im Ausgangskorb",
                                                   "2024-03-19", "Nachbar"}));
    const std::string zeit2 = AbschnittLesen(datei, 2).Zeilen[3];
    // Both orders may fall within the same second. The times still differ, because a time already
    // in the upload file for this customer is passed over, so the test needs no waiting.
    EXPECT_NE(zeit2, zeit);
    const std::vector<std::string> koepfe = Zeilen(Lesen(ordner + "Bestellung/Upload/Bestelldaten.csv"));
    ASSERT_EQ(koepfe.size(), 2u);
    EXPECT_EQ(koepfe[0], kopf);
    // 6 is the length of "10077;", and the 1 takes in the separator after the time.
    EXPECT_EQ(koepfe[1].substr(0, 6 + zeit2.size() + 1), "10077;" + zeit2 + ";");
    EXPECT_NE(koepfe[1].find(";2024-03-19;Herr;Nachbar;"), std::string::npos) << koepfe[1];
    EXPECT_EQ(Zeilen(Lesen(ordner + "Bestellung/Upload/Artikeldaten.csv")).size(), 2u);
    EXPECT_EQ(Lesen(ordner + "Bestellung/Berger.tbs"), koepfe[1] + "\r\n");
    EXPECT_EQ(Zeilen(Lesen(ordner + "Bestellung/Berger.tbd")).size(), 1u);
}

TEST_F(BestellDialog, AnsweringNoWritesNothingButKeepsTheData) {
    antwort = "No";
    schritt = [](TForm28& d) { Bestellen(d); };
    f->BS->Click();
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(fs::is_empty(ordner + "Bestellung/Upload"));
    EXPECT_FALSE(fs::exists(ordner + "Bestellung/Berger.tbs"));
    // The typed data reach the section in memory, with the status still "0", but not the project
    // file, whose name line is still empty at the end.
    EXPECT_EQ(f->Abschnitte[2].Zeilen[2], "0");
    EXPECT_EQ(f->Abschnitte[2].Zeilen[9], "Nachbar");
    EXPECT_EQ(AbschnittLesen(datei, 2).Zeilen[9], "");
}

TEST_F(BestellDialog, WithoutTheOutBoxNothingIsWrittenAndTheOrderStaysOpen) {
    // This removes only an empty folder, which Upload still is after the set-up.
    fs::remove(ordner + "Bestellung/Upload");
    schritt = [](TForm28& d) {
        Bestellen(d);
        // No modal result means that the dialog stays open after the failed order, so the step has
        // to close it itself with Button2.
        EXPECT_EQ(d.ModalResult(), vcl::mrNone);
        EXPECT_EQ(d.Edit14->Text(), "offen");
        d.Button2->Click();
        EXPECT_FALSE(d.Fortsetzen);
    };
    f->BS->Click();
    // The question comes first, then the message naming the folder. The parent folder must be
    // empty too, so neither the project's copies nor a new Upload folder were made.
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_NE(meldungen[1].find("Bestellung/Upload"), std::string::npos) << meldungen[1];
    EXPECT_TRUE(fs::is_empty(ordner + "Bestellung"));
    EXPECT_EQ(AbschnittLesen(datei, 2).Zeilen[2], "0");
}

TEST_F(BestellDialog, TheBCListIsWrittenAndOpened) {
    f->InBC->Click();
    const std::string liste = ordner + "Bestellung/Angebot in BC.txt";
    EXPECT_EQ(gezeigt, std::vector<std::string>{liste});
    const std::vector<std::string> z = Zeilen(Lesen(liste));
    // Stops the test before z[6] and z[7] are read from a list that is too short.
    ASSERT_GE(z.size(), 8u);
    EXPECT_EQ(z[0], "Kundennummer: K-2040");
    EXPECT_EQ(z[6], "N-110101\t2,00");
    // From the dialog's own button too, replacing the file.
    ASSERT_TRUE(rtl::WriteFileBytes(liste, "alt"));
    schritt = [](TForm28& d) {
        d.Button3->Click();
        d.Button2->Click();
    };
    f->BS->Click();
    EXPECT_EQ(gezeigt.size(), 2u);
    EXPECT_EQ(Zeilen(Lesen(liste)), z);
}

// What is typed into the order dialog goes out with the order and stays with the project
// alike: each field takes at most the 80 characters of its text line in the project file,
// so a longer text is cut where the user sees it, not at the save.
TEST_F(BestellDialog, TypedOrderDataComeBackWholeFromTheProjectFile) {
    // 78 letters plus two make exactly 80 bytes. The literal is split because 'e' is a hex digit
    // and would otherwise be read as part of the \xFC escape. With "X" added the text has 81
    // characters and must lose just that one.
    const std::string lang80 = std::string(78, 'K') + "\xFC" "e";
    const struct {
        std::string getippt;
        std::string gespeichert; // the field, the project file and the next showing
    } faelle[] = {
        {"BV \"Zum L\xF6wen\"; Haus [2] = \x80 12,50 | a//b", "BV \"Zum L\xF6wen\"; Haus [2] = \x80 12,50 | a//b"},
        {"  f\xFChrend und nachlaufend  ", "  f\xFChrend und nachlaufend  "},
        {lang80, lang80},
        {lang80 + "X", lang80},
        {std::string(120, '\xDF'), std::string(80, '\xDF')},
    };
    for (const auto& fall : faelle) {
        std::vector<std::string> gesehen;
        // Captures locals of this loop pass by reference, so it may only run within the pass; the
        // next one assigns a new step before opening the dialog.
        schritt = [&](TForm28& d) {
            d.CheckBox1->SetChecked(true);
            for (vcl::TEdit* e : {d.Edit11, d.Edit13, d.Edit3, d.Edit8}) {
                e->SetText("");
                vcl::testing::TypeText(fall.getippt, e);
                gesehen.push_back(e->Text());
            }
            d.Button1->Click();
        };
        f->BS->Click();
        ASSERT_EQ(gesehen.size(), 4u);
        for (const std::string& g : gesehen)
            EXPECT_EQ(g, fall.gespeichert) << fall.getippt;
        const TAbschnittSatz satz = AbschnittLesen(datei, 2);
        EXPECT_EQ(satz.Zeilen[4], fall.gespeichert) << "Projekt/Kom.: " << fall.getippt;
        EXPECT_EQ(satz.Zeilen[5], fall.gespeichert) << "Bemerkung: " << fall.getippt;
        EXPECT_EQ(satz.Zeilen[9], fall.gespeichert) << "Name: " << fall.getippt;
        EXPECT_EQ(satz.Zeilen[14], fall.gespeichert) << "Ort: " << fall.getippt;
        EXPECT_EQ(f->Abschnitte[2], satz);
        // The order line carries the same texts, its separators made harmless.
        const std::vector<std::string> koepfe = Zeilen(Lesen(ordner + "Bestellung/Berger.tbs"));
        // One line even after several cases, since every order replaces the project's copy. The
        // upload files would have grown by a line each time.
        ASSERT_EQ(koepfe.size(), 1u);
        // BestellFeld applies the same replacements as the header line, so the first case is
        // looked for with a comma after the quoted name.
        EXPECT_NE(koepfe[0].find(";" + BestellFeld(fall.gespeichert) + ";"), std::string::npos) << koepfe[0];

        // Shown again, the dialog holds what was kept.
        schritt = [&](TForm28& d) {
            EXPECT_EQ(d.Edit11->Text(), fall.gespeichert);
            EXPECT_EQ(d.Edit13->Text(), fall.gespeichert);
            EXPECT_EQ(d.Edit3->Text(), fall.gespeichert);
            EXPECT_EQ(d.Edit8->Text(), fall.gespeichert);
            d.Button2->Click();
        };
        f->BS->Click();
    }
}
