// The identification line and the summary line in front of project and component files.
#include "model/file_identification.h"

#include "model/project_files.h"
#include "platform/rtl/datetime.h"
#include "tests/model/flue_concept.h"
#include "tests/model/project_file_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace ofenix;
using namespace modeltest;

namespace {

using Kennung = ProjektDateiTest;

// The kind character picks the origin, the three-letter code and the record whose category goes
// into the number: 1000000 plus that category, so 30 gives 1000030 for '7' and 1234 gives 1001234
// for '9' and ';'. Kinds without such a record stay at 1000000, and the unknown '!' gets XXX.
TEST_F(Kennung, FieldsPerFileKind) {
    EDaten->WerzE[2].Kategorie.Nr = 30;
    EDaten->AKManE[40].Kategorie.Nr = 1234;
    // The line takes its category from the current appliance and the current section, so both must
    // point at the records filled above.
    AktWerz = 2;
    AktAbs = 40;
    struct Fall {
        char art;
        const char* herkunft;
        const char* code;
        const char* nummer;
    };
    const Fall faelle[] = {
        {'(', "WEB", "PRO", "1000000 "}, {DateiArtProjektSpeichern, "LOC", "PRO", "1000000 "},
        {'*', "LOC", "PRO", "1000000 "}, {'+', "LOC", "PRO", "1000000 "},
        {'.', "LOC", "PRO", "1000000 "}, {'7', "LOC", "WRZ", "1000030 "},
        {'9', "LOC", "VER", "1001234 "}, {';', "LOC", "SCH", "1001234 "},
        {'=', "LOC", "RUB", "1000000 "}, {'?', "LOC", "NOT", "1000000 "},
        {'!', "LOC", "XXX", "1000000 "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.art));
        // The date is read before and after the call, so a run across midnight still matches one
        // of the two.
        const std::string vorher = rtl::DateToStr(rtl::Date());
        const std::string k = f_DateiKennung(f.art);
        const std::string nachher = rtl::DateToStr(rtl::Date());
        // The fields add up to 8 + 12 + 3 + 3 + 8 + 10 + 35 = 79. This has to stop the test,
        // because substr throws when its start lies behind the end.
        ASSERT_EQ(k.size(), 79u);
        EXPECT_EQ(k.substr(0, 8), "OFENIX C");
        EXPECT_EQ(k.substr(8, 12), "2.5.1       ");
        EXPECT_EQ(k.substr(20, 3), f.herkunft);
        EXPECT_EQ(k.substr(23, 3), f.code);
        EXPECT_EQ(k.substr(26, 8), f.nummer);
        const std::string datum = k.substr(34, 10);
        EXPECT_TRUE(datum == vorher || datum == nachher) << datum;
        EXPECT_EQ(k.substr(44), std::string(35, ' '));
    }
}

TEST_F(Kennung, ReadersOfTheFirstCharacters) {
    std::string datei = f_DateiKennung('7') + "Daten";
    EXPECT_EQ(f_KennungProduktWort(datei), "OFENIX ");
    EXPECT_EQ(f_KennungFormat(datei), 'C');
    EXPECT_EQ(f_KennungVersion(datei), "2.5.1");
    EXPECT_EQ(f_KennungArt(datei), "WRZ");
    EXPECT_TRUE(f_HatKennung(datei, "WRZ"));
    EXPECT_FALSE(f_HatKennung(datei, "VER"));
    EXPECT_FALSE(f_IstProjektKennung(datei));

    // A blank format character is the first format.
    datei[7] = ' ';
    EXPECT_EQ(f_KennungFormat(datei), 'A');

    // "PRO" anywhere in the line marks a project, nothing behind it does.
    std::string projekt = "OFENIX B" + std::string(40, ' ') + "PRO";
    // "PRO" stands at offset 48 here, not at 23 where the kind code normally sits.
    projekt.resize(79, ' ');
    EXPECT_TRUE(f_IstProjektKennung(projekt));
    // Offset 79 is the first character behind the line, so neither word counts.
    EXPECT_FALSE(f_IstProjektKennung(std::string(79, ' ') + "OFENIX PRO"));
    EXPECT_FALSE(f_IstProjektKennung("ofenix PRO"));

    // Short files read as blanks where they end.
    EXPECT_EQ(f_KennungProduktWort("OFEN"), "OFEN");
    EXPECT_EQ(f_KennungFormat(""), 'A');
    EXPECT_EQ(f_KennungArt("OFENIX C"), "");
    // An empty file has no identification, even when the code asked for is empty too.
    EXPECT_FALSE(f_HatKennung("", ""));
}

TEST_F(Kennung, SummaryListsEachProductTextOnce) {
    P_Beispielanlage(); // five appliances
    // Each text names its own number, so the expected line shows which one was fetched. Text 26 is
    // the pattern whose %% becomes the number of appliances.
    CommonServices().TextEinzahl = [](int i) {
        return i == 26 ? std::string("%% Geräte") : "T" + std::to_string(i);
    };
    TEDaten& p = *EDaten;
    p.AdrE.Tagesdatum.Text = "01.02.2024";
    p.AdrE.SubAdresse[1].Item[1].Text = "Meier";
    p.AdrE.SubAdresse[1].Item[3].Text = "not listed";
    p.AdrE.SubAdresse[1].Item[4].Text = "Hauptstr. 1";
    p.AdrE.SubAdresse[1].Item[5].Text = "12345 Ort";
    p.E2B.WerzEN = 2;
    p.WerzE[1].Kategorie.Text = "Gas";
    p.WerzE[1].Hersteller.Text = "Vaillant";
    p.WerzE[1].Typ.Text = "VC 1";
    p.WerzE[1].Brennstoff.Text = "Erdgas";
    // Differs from record 1 only in case, so it adds no entry and the first spelling stays.
    p.WerzE[2].Kategorie.Text = "gas";
    p.WerzE[2].Hersteller.Text = "VAILLANT";
    p.WerzE[2].Typ.Text = "VC 2";
    p.WerzE[2].Brennstoff.Text = "Erdgas";
    p.WerzE[3].Hersteller.Text = "beyond the records in use";
    p.E2B.SManEN = 2;
    p.AKManE[1].Kategorie.Text = "Edelstahl";
    p.AKManE[1].Hersteller.Text = "Schiedel";
    p.AKManE[1].Typ.Text = "ICS";
    p.AKManE[2].Kategorie.Text = "Edelstahl";
    p.AKManE[2].Hersteller.Text = ""; // an empty text is still an entry
    p.AKManE[2].Typ.Text = "ICS";
    // Value 2 gets a record's category listed; record 4 with value 1 is left out.
    p.LvbE[2].Vbrluftnachweis.Wert = 2;
    p.LvbE[2].LvbKategorie.Text = "Raumluftverbund";
    p.LvbE[3].Vbrluftnachweis.Wert = 2;
    p.LvbE[3].LvbKategorie.Text = "RAUMLUFTVERBUND";
    p.LvbE[4].Vbrluftnachweis.Wert = 1;
    p.LvbE[4].LvbKategorie.Text = "ohne Nachweis";

    // Each address gives items 1, 2, 4 and 5, empty ones included, so the three unset addresses
    // leave twelve bare semicolons. An empty manufacturer shows as the second semicolon after
    // Schiedel.
    const std::string erwartet = "/TD/;01.02.2024;/A/;Meier;;Hauptstr. 1;12345 Ort;"
                                 ";;;;;;;;;;;;"
                                 "/K/;T1298;5 Geräte;"
                                 "/WK/;Gas;/WH/;Vaillant;/WT/;VC 1;VC 2;/WB/;Erdgas;"
                                 "/SK/;Edelstahl;/SH/;Schiedel;;/ST/;ICS;"
                                 "/L/;Raumluftverbund;T2107;";
    const std::string zeile = f_ProjektSuchzeile();
    ASSERT_EQ(zeile.size(), 1000u);
    EXPECT_EQ(zeile.substr(0, erwartet.size()), erwartet);
    EXPECT_EQ(zeile.find_first_not_of(' ', erwartet.size()), std::string::npos);

    // One appliance, no proof of combustion air: no closing text.
    P_Konzept({{101, 0}}, 1);
    p.LvbE[2].Vbrluftnachweis.Wert = 1;
    p.LvbE[3].Vbrluftnachweis.Wert = 1;
    const std::string eine = f_ProjektSuchzeile();
    EXPECT_NE(eine.find("/K/;T618;1 Geräte;"), std::string::npos);
    EXPECT_NE(eine.find("/L/;                "), std::string::npos);
}

TEST_F(Kennung, LongSummaryIsCutAndTheDataStartsAt1079) {
    // Address 1 is filled with 'b', address 4 with 'e'. With 10 characters in front and 304 per
    // address, the fourth text starts at 922, so the cut at 1000 keeps 78 of its letters.
    for (int a = 1; a <= 4; ++a)
        EDaten->AdrE.SubAdresse[a].Item[1].Text = std::string(300, 'a' + a);
    const std::string zeile = f_ProjektSuchzeile();
    ASSERT_EQ(zeile.size(), 1000u);
    EXPECT_EQ(zeile.substr(0, 20), "/TD/;;/A/;bbbbbbbbbb");
    EXPECT_EQ(zeile.back(), 'e');

    std::string datei = "DATEN";
    // The summary goes in front of the data first and the identification line in front of both,
    // which puts the data at 79 + 1000.
    P_ProjektUebersicht(datei);
    P_DateiKopfSetzen(datei, '*');
    ASSERT_EQ(datei.size(), 1079u + 5u);
    EXPECT_EQ(datei.substr(79, 1000), zeile);
    EXPECT_EQ(datei.substr(ProjektDatenStart), "DATEN");
    EXPECT_TRUE(f_IstProjektKennung(datei));
}

} // namespace
