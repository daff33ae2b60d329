/*
 * Checks the exchange file's vocabulary and line layout against fixed texts. A word number leads
 * to an English, a short German and a long German key, and the first tests match keys and section
 * headings back to it. The line tests append to the Text of a TExportDatei, whose flag picks
 * padded lines or plain KEY=value. The program section joins both parts and also draws on stored
 * settings, the edition and the current user.
 */
#include "app/exchange_words.h"

#include "common/common_services.h"
#include "common/settings.h"
#include "common/undefined.h"
#include "model/user_config.h"
#include "common/folders.h"
#include "platform/rtl/strings.h"
#include "tests/app/app_fixture.h"

#include <set>
#include <string>

namespace {

using namespace ofenix;

// The count is fixed, so a new row needs a new number here. Short German keys must be unique:
// insert reports false for a repeated one. Without a column argument f_AustauschWort gives the
// short key.
TEST(AustauschWoerter, TableHoldsEveryRowWithThreeForms) {
    EXPECT_EQ(AustauschWortAnzahl, 122);
    std::set<std::string> kurz;
    for (const TAustauschWort& w : AustauschWoerter) {
        EXPECT_FALSE(w.Englisch.empty());
        EXPECT_FALSE(w.DeutschLang.empty());
        EXPECT_TRUE(kurz.insert(std::string(w.DeutschKurz)).second) << w.DeutschKurz;
    }
    EXPECT_EQ(f_AustauschWort(awFEU), "FEU");
    EXPECT_EQ(f_AustauschWort(awFEU, 1), "APPLIANCE");
    EXPECT_EQ(f_AustauschWort(awFEU, 3), "Feuerstaette");
    EXPECT_EQ(f_AustauschWort(awABST, 3), "Abstand");
    EXPECT_EQ(f_AustauschWort(awERGPMD), "ERGPMD");
}

// A key must match as a whole word, so a trailing blank, an extra letter or an empty key fails. A
// match alone does not identify the word: modepressure fits both awBETRW and awBETRWP.
TEST(AustauschWoerter, KeysMatchInEveryFormIgnoringCase) {
    struct TFall {
        const char* schluessel;
        TAustauschWortNr wort;
        bool gleich;
    };
    const TFall faelle[] = {
        {"bel", awBEL, true},
        {"Belegungen", awBEL, true},
        {"ENTRIES", awBEL, true},
        {"entries", awE, true}, // the English key is shared; the reader's order decides
        {"Ebenen", awBEL, false},
        {"feuerstaette", awFEU, true},
        {"APPLIANCE", awFEU, true},
        {"FEU ", awFEU, false},
        {"FEUX", awFEU, false},
        {"", awFEU, false},
        {"modepressure", awBETRW, true},
        {"MODEPRESSURE", awBETRWP, true},
        {"BetriebsweiseP", awBETRW, false},
        {"dliste", awDListe, true},
        {"DIAMETERLIST", awDListe, true},
        {"d", awD, true},
        {"Dicke", awDListe, false},
        {"hoehe", awH, false},
        {"muendungswiderstand", awMUEWID, true},
        {"ergpmb", awERGPMB, true},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(f_IstAustauschWort(f.schluessel, f.wort), f.gleich) << f.schluessel;
}

// A heading needs its square brackets and nothing after them. f_AustauschWortPos searches inside a
// line and counts from 1, with 0 for no hit: four characters precede fdetailwerte, which gives 5.
TEST(AustauschWoerter, SectionsAndPositions) {
    EXPECT_TRUE(f_IstAbschnitt("[abgasanlage]", abAbgasanlage));
    EXPECT_TRUE(f_IstAbschnitt("[CHIMNEY]", abAbgasanlage));
    EXPECT_FALSE(f_IstAbschnitt("[Abgasanlage] x", abAbgasanlage));
    EXPECT_FALSE(f_IstAbschnitt("Abgasanlage", abAbgasanlage));
    EXPECT_TRUE(f_IstAbschnitt("[address3]", abAdresse3));
    EXPECT_TRUE(f_IstAbschnitt("[Ergebnis]", abErgebnis));

    EXPECT_EQ(f_AustauschWortPos("X=1 fdetailwerte", awFDETAIL), 5);
    EXPECT_EQ(f_AustauschWortPos("APPLIANCEDETAILS=FDETAIL", awFDETAIL), 1);
    EXPECT_EQ(f_AustauschWortPos("FDETAIL=APPLIANCEDETAILS", awFDETAIL), 9); // English is tested first
    EXPECT_EQ(f_AustauschWortPos("QX=150 // mm", awFDETAIL), 0);
}

TEST(AustauschWoerter, ClassTexts) {
    struct TFall {
        std::string (*text)(std::int32_t);
        std::int32_t code;
        const char* erwartet;
    };
    // Codes without a class, such as the gap at 2 in P_RussbrandklasseText, give K. A. instead of
    // a neighbour's text. Literals are split after an umlaut because a hex escape also takes in
    // following hex digits, such as the b of berdruck.
    const TFall faelle[] = {
        {P_DruckklasseText, 10, "N1 (Unterdruck)"},
        {P_DruckklasseText, 21,
         "P2 (\xDC"
         "berdruck bis 200 Pa)"},
        {P_DruckklasseText, 31, "H2 (Hochdruck bis 5000 Pa)"},
        {P_DruckklasseText, 12, "K. A."},
        {P_KondensatklasseText, 2, "W (Feucht)"},
        {P_KondensatklasseText, 0, "K. A."},
        {P_KorrosionsklasseText, 2,
         "2 (Gas und \xD6"
         "l)"},
        {P_KorrosionsklasseText, 4, "K. A."},
        {P_RussbrandklasseText, 1,
         "O (Nicht ru\xDF"
         "brandbest\xE4"
         "ndig)"},
        {P_RussbrandklasseText, 2, "K. A."},
        {P_RussbrandklasseText, 3,
         "S/G (Ru\xDF"
         "brandbest\xE4"
         "ndig)"},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(f.text(f.code), f.erwartet) << f.code;
}

// googletest builds a new fixture for each test, so both texts start empty and a changed Spalte
// does not reach the next test.
class Zeilen : public apptest::ShellTest {
  protected:
    TExportDatei formatiert{{}, true, 2};
    TExportDatei einfach{{}, false, 2};
};

// Missing values differ by kind: -1 gives a dash for an integer but a blank for a choice or
// switch, and an undefined number gives a question mark. A choice keeps its text even when its
// number is blank. The comment "-" makes P_ExportZeileText write plain KEY=value in a formatted
// file too.
TEST_F(Zeilen, FormattedLinesPadAndNeverCut) {
    TExportDatei& d = formatiert;
    P_ExportZeileGanzzahl(d, "BEL", 3, "");
    P_ExportZeileOhneKommentar(d, "NAME", "Ofenix");
    P_ExportZeileGanzzahl(d, "ABSVERB_E1", 2, "");
    P_ExportZeileGanzzahl(d, "HERNR", 1999, "Musterwerk");
    P_ExportZeileGanzzahl(d, "X", -1, "");
    TAuswahl a{'A', 0, 4, "Gas"};
    P_ExportZeileAuswahl(d, "BST", a);
    a.Nr = -1;
    P_ExportZeileAuswahl(d, "BST", a);
    P_ExportZeileSchalter(d, "PBBER", 2);
    P_ExportZeileSchalter(d, "PBBER", -1);
    P_ExportZeileZahl(d, "QX", "mm", 150.5);
    P_ExportZeileZahl(d, "QY", "mm", Undefiniert);
    P_ExportZeileText(d, "TYP", "Kessel", "-");
    EXPECT_EQ(d.Text, "BEL        = 3                    | \r\n"
                      "NAME       = Ofenix                 \r\n"
                      "ABSVERB_E1 = 2                    | \r\n"
                      "HERNR      = 1999                 | Musterwerk\r\n"
                      "X          = -                    | \r\n"
                      "BST        = 4                    | Gas\r\n"
                      "BST        =                      | Gas\r\n"
                      "PBBER      = 2                    | \r\n"
                      "PBBER      =                      | \r\n"
                      "QX         = 150,5                | mm\r\n"
                      "QY         = ?                    | mm\r\n"
                      "TYP=Kessel\r\n");
}

TEST_F(Zeilen, PlainLinesAreKeyEqualsValue) {
    TExportDatei& d = einfach;
    P_ExportZeileGanzzahl(d, "BEL", 3, "x");
    P_ExportZeileText(d, "TYP", "Kessel", "Kommentar");
    P_ExportZeileZahl(d, "TW",
                      "\xB0"
                      "C",
                      160);
    // Adds nothing in the plain form, so the text ends with the TW line.
    P_ExportLeerzeile(d);
    EXPECT_EQ(d.Text, "BEL=3\r\nTYP=Kessel\r\nTW=160\r\n");
    EXPECT_EQ(P_SchluesselWertText("ERGPMA", "1"), "ERGPMA=1");
}

// The bar normally stands 21 characters after the value's start. An 18-character value just fits
// with its three blanks; the 23-character name pushes the bar out to 26.
TEST_F(Zeilen, LongValueKeepsThreeBlanksBeforeTheBar) {
    P_ExportZeileText(formatiert, "NAME1", "Musterbau GmbH & Co. KG", "*** ADRESSAT");
    P_ExportZeileText(formatiert, "NAME1", "123456789012345678", "x");
    EXPECT_EQ(formatiert.Text, "NAME1      = Musterbau GmbH & Co. KG   | *** ADRESSAT\r\n"
                               "NAME1      = 123456789012345678   | x\r\n");
}

// Column 1 pads keys to 25 characters and column 3 to 15, against 10 in column 2.
TEST_F(Zeilen, OtherColumnsUseTheirKeyWidths) {
    formatiert.Spalte = 1;
    P_ExportZeileGanzzahl(formatiert, "APPLIANCE", 1, "");
    formatiert.Spalte = 3;
    P_ExportZeileGanzzahl(formatiert, "Feuerstaette", 1, "");
    EXPECT_EQ(formatiert.Text, "APPLIANCE                 = 1                    | \r\n"
                               "Feuerstaette    = 1                    | \r\n");
}

TEST_F(Zeilen, ProgramSection) {
    ASSERT_TRUE(
        f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "HerstellerFirma", "Ofenbau"));
    ASSERT_TRUE(f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "HerstellerLand", "DE"));
    CommonServices().BenutzerKennung = [](int n) { return n == 3 ? std::string("Planer") : std::string(); };
    AktuellerBenutzer = 3;
    P_ExportProgrammAbschnitt(einfach);
    // The program folder keeps its letter case ("Zeilen.ProgramSection").
    const std::string pfad = f_ProgrammPfad("");
    // Without a capital letter in the path, the comparison below could not notice a changed case.
    ASSERT_NE(pfad, rtl::AnsiLowerCase(pfad));
    EXPECT_EQ(einfach.Text, "[Programm]\r\nNAME=Ofenix\r\nVER=2.5.1.0\r\nHER=Ofenbau DE\r\nPFAD=" + pfad +
                                "\r\nUSER=Planer (3)\r\n");

    // The lookup above has no name for user 12, so only the bracket is written, with the number as
    // the single character C. Its 3 characters and 20 blanks fill the 23 of a value without
    // comment.
    AktuellerBenutzer = 12;
    ASSERT_TRUE(f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "International", "1"));
    P_ExportProgrammAbschnitt(formatiert);
    EXPECT_EQ(formatiert.Text.substr(0, 13), "[Program]\r\n\r\n");
    EXPECT_NE(formatiert.Text.find("USER       = (C)" + std::string(20, ' ') + "\r\n"), std::string::npos);

    // The Varo edition writes German headings also in the international variant.
    CommonServices().IstVaroVersion = [] { return true; };
    EXPECT_EQ(f_AbschnittText(abProgramm), "[Programm]");
}

} // namespace
