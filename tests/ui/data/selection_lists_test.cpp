// The selection lists: the catalogue in the user's language, the parsed line, the display
// text of a stored value, lists read from the indexed data files, and the list service that
// the model's setters use.
#include "ui/data/selection_lists.h"

#include "calc/calc_services.h"
#include "common/common_services.h"
#include "common/data_file_builder.h"
#include "common/data_files.h"
#include "common/numbers.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "model/model_services.h"
#include "model/project_defaults.h"
#include "model/set_vars.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "tests/common/text_fixture.h"
#include "tests/model/global_state.h"
#include "tests/model/model_stand_ins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ofenix;

namespace {

// The catalogue, the current list, the language and the service tables are globals, so the fixture
// sets them back on both sides of each test. Tests that need the small catalogue call KleineListen
// themselves, since some write another file or set the language first.
class Auswahllisten : public ofenix::testing::TextTest {
  protected:
    void SetUp() override {
        TextTest::SetUp();
        modeltest::P_GlobaleDatenLeeren();
        // The tests start with the standard services. SetzerNutztDieListenNachDemEinbau relies on
        // this, as it checks the setter before and after the list service is installed.
        P_ModelServicesStandard();
        P_AuswahlDiensteStandard();
    }
    void TearDown() override {
        Katalog.Clear();
        AuswahlListe.Clear();
        // ListenAusDenDatenDateien opens an indexed data file; signing it off here keeps the next
        // test from finding it still open.
        f_DatenDateienAbmelden();
        P_AuswahlDiensteStandard();
        modeltest::P_GlobaleDatenLeeren();
        P_ModelServicesStandard();
        P_CalcServicesStandard();
        TextTest::TearDown();
    }

    // A small list file of the program folder, in the language blocks of the real one.
    void KleineListen() {
        // A head "#;number;language" opens a block. Behind the leading ";" a line holds the
        // number, code, class, three pictures, three texts, info and further columns. The gaps are
        // intended: list 4010 has no 3 or 4, its French block has only 1, 4020 exists in German
        // only and 4030 names no language.
        DatenDatei("ofe_AWL.TX$", {
                                      "Auswahllisten;Nummer;Sprache",
                                      "#;4010;DEU",
                                      ";-1;;00;Aw_Loe;;;keine;;;",
                                      ";0;;00;Aw_And;;;andere;;;",
                                      ";1;K1;00;;;;Eins;;;",
                                      ";2;K2;00;;;;Zwei;;;",
                                      ";5;#K5;00;;;;F\xFCnf;;;",
                                      "#;4010;ENG",
                                      ";-1;;00;Aw_Loe;;;none;;;",
                                      ";0;;00;Aw_And;;;other;;;",
                                      ";1;K1;00;;;;One;;;",
                                      ";2;K2;00;;;;Two;;;",
                                      ";5;#K5;00;;;;Five;;;",
                                      "#;4010;FRA",
                                      ";1;K1;00;;;;Un;;;",
                                      "#;4020;DEU",
                                      ";7;;00;;;;Sieben;;;",
                                      "#;4030",
                                      ";9;;00;;;;Neun;;;;42;Rest;mehr",
                                      "a line outside any block",
                                  });
        // ASSERT_TRUE needs a function returning void and, when it fails, leaves only this helper;
        // the calling test runs on.
        ASSERT_TRUE(f_KatalogLaden());
    }

    std::string Text(std::int32_t nr, std::initializer_list<std::int32_t> listen, std::int32_t status = 0,
                     const std::string& eigen = "") {
        // The order is kind, status, number, own text. Status 0 marks no own entry, so by default
        // the text must come from the lists.
        const TAuswahl wert{'A', status, nr, eigen};
        return f_AuswahlText(wert, listen);
    }
};

TEST_F(Auswahllisten, SpracheDesBenutzersSonstEnglischSonstDeutsch) {
    struct Fall {
        int sprache;
        const char *eins, *zwei, *sieben;
    };
    // Languages 1 to 3 have their own block in 4010. Language 4 has none and gets English, and
    // 4020 falls through to German for everyone. The choice is made for each list, so one
    // catalogue can show texts in mixed languages.
    const Fall faelle[] = {
        {1, "Eins", "Zwei", "Sieben"},
        {2, "One", "Two", "Sieben"},
        // The French block stands for the whole list: 2 is not in it, so the nearest lower
        // entry shows.
        {3, "Un", "Un", "Sieben"},
        {4, "One", "Two", "Sieben"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        sprache = f.sprache;
        // The lists are loaded after the language is set, and again in each round, so no round
        // sees blocks chosen for the one before.
        KleineListen();
        EXPECT_EQ(Text(1, {4010}), f.eins);
        EXPECT_EQ(Text(2, {4010}), f.zwei);
        EXPECT_EQ(Text(7, {4020}), f.sieben);
        EXPECT_EQ(Text(9, {4030}), "Neun"); // a head without language
        std::string block;
        ASSERT_TRUE(f_KatalogBlockLesen(4010, block));
        // "Eins" stands only in the German block, so finding it for another language would mean
        // that blocks were mixed or the wrong one was taken.
        EXPECT_EQ(block.find("Eins") != std::string::npos, f.sprache == 1);
        EXPECT_NE(block.front(), ';') << "the leading ; is not part of a line";
    }
    std::string block;
    EXPECT_FALSE(f_KatalogBlockLesen(4050, block));
    EXPECT_EQ(block, "");

    // A missing file leaves no lists.
    EXPECT_FALSE(f_KatalogLaden(prog + "/fehlt.TX$"));
    // A failed load empties the catalogue instead of keeping the lists of the last round, so
    // number 1, found just before, now gives "?".
    EXPECT_EQ(Katalog.Count(), 0);
    EXPECT_EQ(Text(1, {4010}), "?");
}

TEST_F(Auswahllisten, TextEinesGespeichertenWerts) {
    KleineListen();
    struct Fall {
        const char* was;
        std::int32_t nr, status;
        std::vector<std::int32_t> listen;
        const char* eigen;
        const char* erwartet;
    };
    // Status 9 is 1 + 8, and only both bits together make the own text count; number 0 shows it
    // without them. An exact hit in a later list beats a lower entry in an earlier one: 7 in
    // {4010, 4020} gives "Sieben", although 4010 could offer 5. For 3 in {4020, 4010} the first
    // list has nothing lower than 7, so 2 from the second one shows.
    const Fall faelle[] = {
        {"catalogue text", 2, 0, {4010}, "alt", "Zwei"},
        {"own entry: bits 1 and 8", 2, 9, {4010}, "eigen", "eigen"},
        {"own entry prepared for display",
         2,
         9,
         {4010},
         "Stra{\xDF}e",
         "Stra\xDF"
         "e"},
        {"bit 8 alone", 2, 8, {4010}, "eigen", "Zwei"},
        {"bit 1 alone", 2, 1, {4010}, "eigen", "Zwei"},
        {"number 0 is the other entry", 0, 0, {4010}, "frei{\xFC}", "frei\xFC"},
        {"nearest lower entry", 4, 0, {4010}, "", "Zwei"},
        {"nothing lower", -5, 0, {4010}, "", "?"},
        {"the delete entry", -1, 0, {4010}, "", "keine"},
        {"second list holds it", 7, 0, {4010, 4020}, "", "Sieben"},
        {"lower entry of an earlier list", 3, 0, {4020, 4010}, "", "Zwei"},
        {"a 0 ends the lists", 7, 0, {0, 4020}, "", "?"},
        {"no list", 7, 0, {}, "", "?"},
        {"unknown list", 7, 0, {4711}, "", "?"},
    };
    for (const Fall& f : faelle) {
        // The same value is looked up as a whole, so each row shows what the number, the status
        // bits and the list order give together.
        const TAuswahl wert{'A', f.status, f.nr, f.eigen};
        EXPECT_EQ(f_AuswahlText(wert, f.listen), f.erwartet) << f.was;
    }

    std::string text;
    bool andere = false, loeschen = false;
    P_AuswahlTextSuchen({'A', 0, 5, ""}, std::vector<std::int32_t>{4010}, text, andere, loeschen, "#");
    EXPECT_EQ(text, "F\xFCnf");
    // The two flags report that the list offers an "other" line (0) and a delete line (-1); list
    // 4010 has both.
    EXPECT_TRUE(andere);
    EXPECT_TRUE(loeschen);
    P_AuswahlTextSuchen({'A', 0, 7, ""}, std::vector<std::int32_t>{4020}, text, andere, loeschen, "");
    EXPECT_EQ(text, "Sieben");
    // List 4020 has neither line. The flags were true from the call before, so this also shows
    // that they are written each time and not just set when a line is found.
    EXPECT_FALSE(andere);
    EXPECT_FALSE(loeschen);
    P_AuswahlTextSuchen({'A', 0, 0, "eigen"}, std::vector<std::int32_t>{4020}, text, andere, loeschen, "");
    EXPECT_EQ(text, "eigen");
    EXPECT_FALSE(andere);
    // For number 0 the delete flag is true even though 4020 has no line -1, while number 7 in the
    // same list left it false.
    EXPECT_TRUE(loeschen);
}

TEST_F(Auswahllisten, SetzerNutztDieListenNachDemEinbau) {
    KleineListen();
    // Status 9 marks an own entry. The braces around the umlaut are part of the stored form and
    // are gone from a text prepared for display.
    TAuswahl wert{'L', 9, 3, "{\xC4}nderung"};
    P_SetzeA(wert, {4010}, 2, "", 0);
    EXPECT_EQ(wert.Text, "{\xC4}nderung") << "the headless service keeps the text";

    P_AuswahlListenInstallieren();
    // The value is built anew because the first call has changed it; the installed service must
    // start from the same own entry to be comparable.
    wert = {'L', 9, 3, "{\xC4}nderung"};
    P_SetzeA(wert, {4010}, 2, "", 0);
    EXPECT_EQ(wert.Text, "\xC4nderung") << "an own entry keeps its text, prepared";
    // Keeping the own text uses up its mark: the status falls to 0 while the text stays.
    EXPECT_EQ(wert.Status, 0);
    // The same call again now finds status 0, so the setter takes the text of number 2 from the
    // list. An own text therefore survives one set only, unless the status is given again.
    P_SetzeA(wert, {4010}, 2, "", 0);
    EXPECT_EQ(wert.Text, "Zwei");
    EXPECT_EQ(ModelServices().AuswahlListe8636(-1), 8636);
}

TEST_F(Auswahllisten, NeuesProjektNimmtDieTexteDerListen) {
    DatenDatei("ofe_AWL.TX$", {
                                  "#;8014;DEU",
                                  ";36001;;00;;;;Schacht mit Innenrohr;;;",
                                  "#;8014;ENG",
                                  ";36001;;00;;;;Shaft with inner pipe;;;",
                                  "#;4010;DEU",
                                  ";1;;00;;;;eine Ebene;;;",
                              });
    // The list service has to be in place before P_ProjektVorgaben runs. Without it the setters
    // have no lists to take the texts from.
    P_AuswahlListenInstallieren();
    modeltest::ModellStandIns modelle;
    for (int s : {1, 2}) {
        SCOPED_TRACE(s);
        sprache = s;
        ASSERT_TRUE(f_KatalogLaden());
        // Own texts of the project open before would be kept by the setter; the new project
        // must show the lists' texts.
        EDaten->AKManE[1].Kategorie = {'A', 9, 36001, "Eigenbau-Schacht"};
        // Status 9 is put in on purpose: the setter would keep "Sonderanlage" if the defaults did
        // not clear the old value first.
        EDaten->KonzepE.xAnzE = {'A', 9, 1, "Sonderanlage"};
        P_ProjektVorgaben();
        const char* schacht = s == 1 ? "Schacht mit Innenrohr" : "Shaft with inner pipe";
        EXPECT_EQ(EDaten->AKManE[1].Kategorie.Text, schacht);
        // The second record set and a high index are checked too, because the defaults have to
        // reach all the copies and not just the first section.
        EXPECT_EQ(EDaten->AKManH[20].Kategorie.Text, schacht);
        // This file has list 4010 in German only, so the English round shows the German text here
        // beside the English one from 8014.
        EXPECT_EQ(EDaten->KonzepE.xAnzE.Text, "eine Ebene");
        EXPECT_EQ(EDaten->KonzepE.Luftfuehrung.Text, "?") << "a list the file lacks";
    }
}

TEST_F(Auswahllisten, ZeileLesen) {
    TAuswRec rec;
    P_KatalogZeileLesen(
        "12;C1;00;aw_ok;b2;;Rohr^;<Doppelwandig \xABinnen\xBB;>Zusatz \xABx\xBB;  Info^ ;R1;R2;R3", 4010,
        true, rec);
    EXPECT_EQ(rec.Wert, 12);
    EXPECT_EQ(rec.Code, "C1");
    EXPECT_EQ(rec.Klasse, "00");
    // Picture names are turned to upper case; the code and the texts keep their case.
    EXPECT_EQ(rec.Bild1, "AW_OK");
    EXPECT_EQ(rec.Bild2, "B2");
    EXPECT_EQ(rec.Bild3, "");
    // With the flag set the "^" behind a text is resolved, here to nothing. The info field has its
    // blanks trimmed but keeps its "^".
    EXPECT_EQ(rec.Text1, "Rohr");
    EXPECT_EQ(rec.Text2, "Doppelwandig \xABinnen\xBB");
    // A leading "<" or ">" is taken off the text and kept as its marker; it decides later how
    // P_AuswahlRecText joins the text.
    EXPECT_EQ(rec.Marke2, '<');
    EXPECT_EQ(rec.Text3, "Zusatz \xABx\xBB");
    EXPECT_EQ(rec.Marke3, '>');
    EXPECT_EQ(rec.Info, "Info^");
    // Everything behind the info field stays one string with its semicolons, so callers can cut
    // out single columns.
    EXPECT_EQ(rec.Rest, "R1;R2;R3");
    std::string text;
    P_AuswahlRecText(rec, text);
    // The "<" makes the second text start in lower case, and its part in \xAB \xBB is dropped. The
    // blank before that part stays and meets the joining blank, hence two blanks before "Zusatz".
    EXPECT_EQ(text, "Rohr doppelwandig  Zusatz \xABx\xBB");

    // Unresolved the "^" stays; the singular part of a text.
    P_KatalogZeileLesen("3;;;;;;Ein^|Mehrere;>B|Bs", 4010, false, rec);
    // At "|" only the singular in front is used: "Ein^|Mehrere" gives "Ein^", and ">B|Bs" gives
    // the marker and "B".
    EXPECT_EQ(rec.Text1, "Ein^");
    EXPECT_EQ(rec.Text2, "B");
    EXPECT_EQ(rec.Marke2, '>');
    // 'X' stands for a text without a marker.
    EXPECT_EQ(rec.Marke3, 'X');
    P_AuswahlRecText(rec, text);
    EXPECT_EQ(text, "Ein^ B");

    // The record still holds the line read before, "Ein^" with the marker ">". A line without a
    // number must clear it, or its old texts would show up under an undefined value.
    for (const char* ohneZahl : {"", "x;;;;;;Text", "?;a"}) {
        P_KatalogZeileLesen(ohneZahl, 4010, true, rec);
        EXPECT_TRUE(f_Undefiniert(rec.Wert)) << ohneZahl;
        EXPECT_EQ(rec.Text1, "") << ohneZahl;
        EXPECT_EQ(rec.Marke2, 'X') << ohneZahl;
    }

    // Product lists of flue sections show their field 52 when the user's filter of the
    // section kind being edited asks for it.
    std::string lang = "7;;;;;;Typ;;Drei";
    // "Drei" is field 9. The loop adds a semicolon for each field from 10 to 52, 43 in all, so the
    // next text lands exactly in field 52 and "53" in the one behind.
    for (int f = 10; f <= 52; ++f)
        lang += ";";
    lang += "Spalte 52;53";
    // The setting belongs to one section kind: section 5 uses filter 2 and gets field 52, while
    // section 40 uses another filter, where nothing is set, and gets field 9.
    UserCfg.AKFilter[2].TypCol3.Nr = 2;
    AuswahlDienste().AktuellerAbschnitt = [] { return 5; };
    P_KatalogZeileLesen(lang, 100001, true, rec);
    EXPECT_EQ(rec.Text3, "Spalte 52");
    // The same line and filter under an ordinary list number show field 9, so the list number
    // decides as well.
    P_KatalogZeileLesen(lang, 8014, true, rec);
    EXPECT_EQ(rec.Text3, "Drei");
    AuswahlDienste().AktuellerAbschnitt = [] { return 40; }; // a connecting piece: its own filter
    P_KatalogZeileLesen(lang, 100001, true, rec);
    EXPECT_EQ(rec.Text3, "Drei");
}

TEST_F(Auswahllisten, ZusammengesetzterText) {
    struct Fall {
        char marke2, marke3;
        const char* erwartet;
    };
    // The literals are split because a hex escape takes in all hex digits that follow: "\xAB"
    // directly before "a", or "\xDF" before "e", would be read as one longer code.
    const std::string teile[3] = {"Rohr",
                                  "Innen \xAB"
                                  "a\xBB",
                                  "Au\xDF"
                                  "en \xAB"
                                  "b\xBB"};
    // 'X' leaves a part out altogether. "<" sets the first letter in lower case and cuts the part
    // in \xAB \xBB. ">" keeps the capital; it also keeps the bracketed part in the third text, but
    // not in the second.
    const Fall faelle[] = {
        {'X', 'X', "Rohr"},
        {'<', 'X', "Rohr innen "},
        {'>', 'X', "Rohr Innen "},
        {'X', '<',
         "Rohr au\xDF"
         "en "},
        {'X', '>',
         "Rohr Au\xDF"
         "en \xAB"
         "b\xBB"},
        {'<', '>',
         "Rohr innen  Au\xDF"
         "en \xAB"
         "b\xBB"},
    };
    for (const Fall& f : faelle) {
        std::string text;
        P_AuswahlTextZusammensetzen(teile, f.marke2, text, f.marke3);
        EXPECT_EQ(text, f.erwartet) << f.marke2 << f.marke3;
    }
    std::string teil = "<x";
    // The marker is removed from the string passed in, so a second call finds none, returns 'X'
    // and leaves the text alone. Reading the marker twice would lose it.
    EXPECT_EQ(f_TextMarke(teil), '<');
    EXPECT_EQ(teil, "x");
    EXPECT_EQ(f_TextMarke(teil), 'X');
    EXPECT_EQ(teil, "x");
}

TEST_F(Auswahllisten, ListeLadenUndWerteDerZeilen) {
    KleineListen();
    const std::vector<std::int32_t> listen{4010, 1, 4020};
    P_AuswahlListeLaden(listen, true, "");
    // List 1 does not exist and is skipped without ending the search: five lines of 4010 and one
    // of 4020 make six. Only a 0 ends the lists.
    ASSERT_EQ(AuswahlListe.Count(), 6);
    EXPECT_EQ(AuswahlListe.Strings(0), "-1;;00;Aw_Loe;;;keine;;;");
    EXPECT_EQ(AuswahlListe.Strings(5), "7;;00;;;;Sieben;;;");
    P_AuswahlListeLaden(listen, false, "");
    ASSERT_EQ(AuswahlListe.Count(), 4) << "without the delete and the other entry";
    // The filter keeps just the numbers named. It also removes the delete and the other entry,
    // although the flag asks for them.
    P_AuswahlListeLaden(listen, true, "2;7");
    ASSERT_EQ(AuswahlListe.Count(), 2);
    EXPECT_EQ(AuswahlListe.Strings(0), "2;K2;00;;;;Zwei;;;");
    EXPECT_EQ(AuswahlListe.Strings(1), "7;;00;;;;Sieben;;;");

    // From here on the lookups work on the two lines left in AuswahlListe, 2 and 7, and not on the
    // catalogue.
    TAuswahl wert{'A', 0, 7, ""};
    std::string text;
    P_AuswahlTextAusListe(wert, false, text);
    EXPECT_EQ(text, "Sieben");
    wert.Nr = 3;
    // Without snapping, a number the list lacks gives "?" and the value stays as it was.
    P_AuswahlTextAusListe(wert, false, text);
    EXPECT_EQ(text, "?");
    EXPECT_EQ(wert.Nr, 3);
    P_AuswahlTextAusListe(wert, true, text);
    EXPECT_EQ(text, "Zwei");
    EXPECT_EQ(wert.Nr, 2);
    EXPECT_EQ(wert.Text, "Zwei");

    P_KatalogTextZuWert(std::vector<std::int32_t>{4030}, text, 9);
    // Field 11 of the line is 42 and is read as the number; the text returned begins at field 12.
    // The parsed line is also left in the global AuswRec.
    EXPECT_EQ(text, "Rest;mehr");
    EXPECT_EQ(AuswRec.Text1, "Neun");
    EXPECT_EQ(f_KatalogZahlZuWert(std::vector<std::int32_t>{4030}, 9), 42);
    // A number without a line gives 0, so a caller cannot tell it from a stored 0. The text
    // version likewise clears what its variable held.
    EXPECT_EQ(f_KatalogZahlZuWert(std::vector<std::int32_t>{4030}, 8), 0);
    P_KatalogTextZuWert(std::vector<std::int32_t>{4030}, text, 8);
    EXPECT_EQ(text, "");

    TAuswRec rec;
    // The "#" belongs to the code and has to be given. The search fails in the same way for a code
    // the list lacks and for a list that does not exist.
    ASSERT_TRUE(f_KatalogZeileZuCode(4010, "#K5", rec));
    EXPECT_EQ(rec.Wert, 5);
    EXPECT_EQ(rec.Text1, "F\xFCnf");
    EXPECT_FALSE(f_KatalogZeileZuCode(4010, "K3", rec));
    EXPECT_FALSE(f_KatalogZeileZuCode(4711, "K1", rec));
}

TEST_F(Auswahllisten, ListenAusDenDatenDateien) {
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_SCH.TXT", "#100000\r\n"
                                                          ";0;;00;;;;ohne Hersteller;;;\r\n"
                                                          ";1;;00;;;;Firma Eins;;;\r\n"
                                                          ";3;;00;;;;Firma Drei;;;\r\n"
                                                          "#100001\r\n"
                                                          ";11;;00;;;;Rohr A;;;;5;x\r\n"));
    std::string meldung;
    // The text file is only the source: the data file has to be built from it and then opened
    // under the same number, 3, before a list can be read.
    ASSERT_TRUE(P_BaueDatenDatei(3, "ofe_SCH", prog, prog, meldung)) << meldung;
    ASSERT_TRUE(f_DatenDateiOeffnen(3));
    // Lists from the data files do not contain these three lines; the loader puts them in front
    // from the globals, so the test has to set them itself.
    ListenzeileLoeschen = "-1;;00;Aw_Loe;;;keiner";
    ListenzeileAndere = "0;;00;Aw_And;;;anderer";
    ListenzeileTrenner = "-2;;00;;;-";
    Tst[1468] = "Nicht im Katalog:";
    Tst[1437] = "bitte neu w\xE4hlen";

    P_AuswahlListeLaden(std::vector<std::int32_t>{100000}, true, "");
    // Three lines put in front and three of the list itself make six. Number 0 appears twice, as
    // the other entry and as the list's own line.
    ASSERT_EQ(AuswahlListe.Count(), 6);
    EXPECT_EQ(AuswahlListe.Strings(0), ListenzeileLoeschen);
    EXPECT_EQ(AuswahlListe.Strings(1), ListenzeileAndere);
    EXPECT_EQ(AuswahlListe.Strings(2), ListenzeileTrenner);
    EXPECT_EQ(AuswahlListe.Strings(3), "0;;00;;;;ohne Hersteller;;;");
    EXPECT_EQ(AuswahlListe.Strings(5), "3;;00;;;;Firma Drei;;;");
    // Asked for as 199999 the list has no line "0", neither its own nor the other entry.
    P_AuswahlListeLaden(std::vector<std::int32_t>{199999}, true, "");
    ASSERT_EQ(AuswahlListe.Count(), 4);
    EXPECT_EQ(AuswahlListe.Strings(0), ListenzeileLoeschen);
    EXPECT_EQ(AuswahlListe.Strings(1), ListenzeileTrenner);
    EXPECT_EQ(AuswahlListe.Strings(2), "1;;00;;;;Firma Eins;;;");

    EXPECT_EQ(Text(3, {100000}), "Firma Drei");
    // Number 1 would be the nearest lower entry, but it is a different manufacturer, so the text
    // says that 2 is missing instead of showing "Firma Eins".
    EXPECT_EQ(Text(2, {100000}), "Nicht im Katalog: 2 - bitte neu w\xE4hlen")
        << "a large catalogue names the number";
    EXPECT_EQ(Text(12, {100001}), "Rohr A") << "a smaller list shows the nearest lower entry";
    // As a stored value, 199999 shows its own text even with status 0, much as number 0 does.
    EXPECT_EQ(Text(199999, {100000}, 0, "eigener"), "eigener");
    EXPECT_EQ(f_KatalogZahlZuWert(std::vector<std::int32_t>{100001}, 11), 5);
}

TEST_F(Auswahllisten, KnotenlisteDerEdition) {
    modeltest::ModellStandIns modelle;
    P_ProjektVorgaben(); // one level, node record 1 holds node 1
    struct Fall {
        int edition, knoten;
        std::int32_t material, liste;
    };
    // Edition 0 always uses 8636. Edition 90 uses 38636 when no node is given or the record holds
    // none; with a node the material decides, and only 110 to 199 keep the edition's list. The
    // rows with 109, 199 and 200 test the borders of that range.
    const Fall faelle[] = {
        {0, -1, 200, 8636}, {0, 1, 150, 8636},   {90, -1, 200, 38636},
        {90, 1, 200, 8636}, {90, 1, 150, 38636}, {90, 1, 199, 38636},
        {90, 1, 109, 8636}, {90, 2, 200, 38636}, // record 2 holds no node
    };
    for (const Fall& f : faelle) {
        modeltest::P_Kundenversion(f.edition);
        EDaten->AKManE[1].Schicht[1][1].Mat.Nr = f.material;
        EXPECT_EQ(f_AuswahlListe8636(f.knoten), f.liste) << f.edition << " " << f.knoten << " " << f.material;
    }
    EXPECT_TRUE(f_IstCode110bis199(110));
    EXPECT_TRUE(f_IstCode110bis199(199));
    EXPECT_FALSE(f_IstCode110bis199(200));
    // The sign counts: -115 is outside the range although its digits are inside.
    EXPECT_FALSE(f_IstCode110bis199(-115));
}

} // namespace

namespace {

// Paths of the selection values of a record whose text is "?": a number its lists lack.
void Fragezeichen(const TTypInfo& typ, void* ort, const std::string& pfad, std::vector<std::string>& funde) {
    // Walks a record by its type description and writes down the path of each hit, such as
    // "TEDaten.AKManE[1].Kategorie". The type and the address must belong together, because the
    // cast below relies on the tag alone.
    switch (typ.Art) {
    case TTypArt::Wert:
        if (typ.Tag == TWertTag::TA && static_cast<const TAuswahl*>(ort)->Text == "?") funde.push_back(pfad);
        return;
    case TTypArt::Record:
        for (const TFeld& f : typ.Record().Felder)
            Fragezeichen(*f.Typ, f.Ort(ort), pfad + "." + std::string(f.Name), funde);
        return;
    case TTypArt::Array: {
        // The first element stands for the copies.
        const std::int32_t j = typ.Dims == 2 ? typ.Lo2 : 0;
        Fragezeichen(*typ.Element, typ.ElementOrt(ort, typ.Lo1, j),
                     pfad + "[" + std::to_string(typ.Lo1) + "]", funde);
        // The last element is checked as well, since defaults may be set differently at the end of
        // an array. The test on the bounds keeps an array of one element from being reported
        // twice. Elements in between are not visited.
        if (typ.Hi1 > typ.Lo1)
            Fragezeichen(*typ.Element, typ.ElementOrt(ort, typ.Hi1, j),
                         pfad + "[" + std::to_string(typ.Hi1) + "]", funde);
        return;
    }
    }
}

// Uses the list file of the suite instead of the small one, so the numbers in the project defaults
// are checked against full lists.
class InstallierteListen : public Auswahllisten {
  protected:
    // The order matters: the file has to be in the program folder before it is loaded, and the
    // lists have to be loaded before the setters use them.
    void Installieren() {
        ASSERT_TRUE(
            rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/ofe_AWL.TX$", prog + "/ofe_AWL.TX$", false));
        ASSERT_TRUE(f_KatalogLaden());
        P_AuswahlListenInstallieren();
    }
};

TEST_F(InstallierteListen, NeuesProjektMitDenTextenDerListen) {
    struct Fall {
        int sprache;
        const char *kategorie, *knoten, *brennstoff, *luft, *raum;
    };
    // Language 3 expects the same texts as 2, which is the step back to English for lists without
    // a block of their own.
    const Fall faelle[] = {
        {1, "Schacht mit Innenrohr",
         "T-St\xFC"
         "ck 90\xB0",
         "Erdgas E (H)", "Luft aus dem Aufstellraum", "Heizraum"},
        {2, "Shaft with inner pipe", "Tee 90\xB0", "Natural gas E (H)", "Air from the installation room",
         "Boiler room"},
        {3, "Shaft with inner pipe", "Tee 90\xB0", "Natural gas E (H)", "Air from the installation room",
         "Boiler room"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        sprache = f.sprache;
        // The language must already be set here, as each round loads the catalogue anew.
        Installieren();
        modeltest::ModellStandIns modelle;
        P_ProjektVorgaben();
        const TEDaten& e = *EDaten;
        EXPECT_EQ(e.AKManE[1].Kategorie.Text, f.kategorie);
        EXPECT_EQ(e.KnoE[60].Wid.Art.Text, f.knoten);
        EXPECT_EQ(e.WerzE[30].Brennstoff.Text, f.brennstoff);
        EXPECT_EQ(e.KonzepE.Luftfuehrung.Text, f.luft);
        EXPECT_EQ(e.LvbE[1].RaumE[1].RBezE.Text, f.raum);

        std::vector<std::string> funde;
        // The five texts above are samples; this pass covers the rest of the project. When a
        // default number is missing from the lists, the failure message names the path of the
        // field.
        Fragezeichen(TypOf<TEDaten>::Info, EDaten, "TEDaten", funde);
        EXPECT_TRUE(funde.empty()) << ::testing::PrintToString(funde);
    }
}

} // namespace

TEST_F(Auswahllisten, TheOptimisationStepsThroughTheListsAsInstalled) {
    KleineListen();
    P_AuswahlListenInstallieren();
    // The braces fill all places with 0; only the first two name a list.
    TListenNummern code{};
    code[0] = 4010;
    code[1] = 4020;
    // All places up to 25, every line: the delete and other entries too.
    CalcServices().AuswahlListeLaden(code, 25, 1);
    const rtl::TStringList& liste = CalcServices().AuswahlListe();
    // The service hands out the global list itself and not a copy, so the reference taken here
    // also shows the result of the second load.
    EXPECT_EQ(&liste, &AuswahlListe);
    ASSERT_EQ(liste.Count(), 6);
    EXPECT_EQ(liste.Strings(5), "7;;00;;;;Sieben;;;");
    // Up to place 0, numbered lines only.
    CalcServices().AuswahlListeLaden(code, 0, 0);
    // Place 0 is list 4010 alone, and without its lines -1 and 0 the numbers 1, 2 and 5 remain.
    ASSERT_EQ(liste.Count(), 3);
    EXPECT_EQ(liste.Strings(0), "1;K1;00;;;;Eins;;;");
}
