// The hand-off to Ofenix without windows: the request Tarifo writes into the interface
// file, the chimney taken from Ofenix's answer, the stored calculation, the cross-section
// page and zazez's hand-over file.
#include "tarifo_fixture.h"

#include "pricetool/main/file_copy.h"
#include "pricetool/main/ofenix_handoff.h"
#include "pricetool/main/start_info.h"

#include "tools/zazez/core/address_file.h"

#include "platform/rtl/codepage.h"
#include "platform/win/inifile.h"
#include "platform/win/registry.h"

using namespace tarifo;
using namespace tarifo_test;

namespace {

// Record 1 as the project-data dialog fills it.
TAbschnittSatz Projektdaten() {
    TAbschnittSatz s;
    s.Zeilen[2] = "meier@example.org";
    s.Zeilen[3] = "05.03.2024";
    s.Zeilen[4] = "Familie Muster";
    s.Zeilen[5] = "z. Hd. Herrn Muster";
    s.Zeilen[6] = "Hauptstr. 1";
    // Long enough to show the limit on the town: after the five digits and the blank, 30
    // characters go over, so "Musterstadt-Süd an der Oberen Donau" ends after "Oberen" and its
    // blank. Ansi makes the umlaut a single byte, so it counts as one of the 30.
    s.Zeilen[7] = Ansi("12345 Musterstadt-Süd an der Oberen Donau");
    s.Zeilen[10] = "Neubau EFH";
    s.Zeilen[11] = Ansi("Flurstück 7");
    s.Zeilen[12] = "Am Hang 3";
    s.Zeilen[13] = "89073 Ulm";
    return s;
}

TEST(OfenixAnfrage, TheRequestIsWrittenKeyByKeyAsOfenixReadsIt) {
    const std::string datei = Wurzel() + "/varomivo.ini";
    AnfrageSchreiben(datei, Projektdaten(), "/daten/mivo/Meier.ofp", true, nullptr);
    // Whole bytes are compared, not values read back. This also fixes the order of sections and
    // keys, the CRLF line ends, the empty line between sections with none after the last, and the
    // trailing blank of the cut town.
    EXPECT_EQ(Lesen(datei), Ansi("[Interface]\r\nSchnittstelle=VAROTES\r\nAktiv=Ja\r\n"
                                 "Projektdatei=/daten/mivo/Meier.ofp\r\n\r\n"
                                 "[Projekt]\r\nBearbeiter=meier@example.org\r\nDatum=05.03.2024\r\n\r\n"
                                 "[EMPF]\r\nName1=Familie Muster\r\nName2=z. Hd. Herrn Muster\r\n"
                                 "Str=Hauptstr. 1\r\nPLZ=12345\r\nOrt=Musterstadt-Süd an der Oberen \r\n\r\n"
                                 "[Standort]\r\nName1=Neubau EFH\r\nName2=Flurstück 7\r\nStr=Am Hang 3\r\n"
                                 "PLZ=89073\r\nOrt=Ulm\r\n"));

    // The sweep's address replaces the addressee; the rest of the file stays, and the
    // second manufacturer's name goes when it is not set.
    zazez::TZazezAdresse feger{"Hans", "Feger", "Kaminweg 2", "89075", "Ulm", "0731 1", "0731 2"};
    // The same file is written again on purpose, to show what a second request changes. The fourth
    // argument is now false, which turns VAROTES into VARO.
    AnfrageSchreiben(datei, Projektdaten(), "/daten/mivo/Meier.ofp", false, &feger);
    const win::TIniFile ini(datei);
    EXPECT_EQ(ini.ReadString("Interface", "Schnittstelle", ""), "VARO");
    EXPECT_EQ(ini.ReadString("EMPF", "Name1", ""), "VORO");
    EXPECT_EQ(ini.ReadString("EMPF", "Name2", ""), "Hans Feger");
    EXPECT_EQ(ini.ReadString("EMPF", "Str", ""), "Kaminweg 2");
    EXPECT_EQ(ini.ReadString("EMPF", "PLZ", ""), "89075");
    EXPECT_EQ(ini.ReadString("EMPF", "Ort", ""), "Ulm");
    // Five keys are Name1, Name2, Str, PLZ and Ort. The two telephone numbers of the sweep's
    // address therefore do not reach the request, and no key is left doubled from the first one.
    EXPECT_EQ(ini.ReadSection("EMPF").size(), 5u);
    EXPECT_EQ(ini.ReadString("Standort", "Name1", ""), "Neubau EFH");
}

// A postcode here is a leading run of four or five digits. "1010 Wien" and "89073Ulm" are both
// split, the second without any blank, while the six digits of "300586" are no postcode and leave
// both keys empty.
TEST(OfenixAnfrage, TheSitesTextFourIsSplitOnlyWhenItStartsWithAPostcode) {
    const std::string datei = Wurzel() + "/varomivo.ini";
    const struct {
        const char* text4;
        const char* plz;
        const char* ort;
    } faelle[] = {
        {"89073 Ulm", "89073", "Ulm"},
        {"1010 Wien", "1010", "Wien"},
        {"89073Ulm", "89073", "Ulm"},
        {"12345 Musterstadt-Sued an der Oberen Donau", "12345", "Musterstadt-Sued an der Oberen"},
        // The invoice writes its number into Text 4: no place, so neither is sent.
        {"RENR-300586", "", ""},
        {"300586", "", ""},
        {"Baugebiet Nord", "", ""},
        {"", "", ""},
    };
    for (const auto& f : faelle) {
        TAbschnittSatz s = Projektdaten();
        s.Zeilen[13] = f.text4;
        AnfrageSchreiben(datei, s, "/daten/mivo/Meier.ofp", false, nullptr);
        const win::TIniFile ini(datei);
        // The default "?" tells a missing key from an empty one. For "Baugebiet Nord" the expected
        // value is "", so the key must stand in the file with nothing after it; a key left out
        // would give "?" and fail.
        EXPECT_EQ(ini.ReadString("Standort", "PLZ", "?"), f.plz) << f.text4;
        EXPECT_EQ(ini.ReadString("Standort", "Ort", "?"), f.ort) << f.text4;
        // The customer's "PLZ, Ort" line is split as before.
        EXPECT_EQ(ini.ReadString("EMPF", "PLZ", ""), "12345") << f.text4;
    }
}

TEST(OfenixAnfrage, ProjectFileOfOfenixAndResultsOfAnEarlierRun) {
    // The project's name is kept, its folder and extension are replaced. The separator is added
    // only when the folder lacks one, and it follows the folder's own style: a path with
    // backslashes gets a backslash. An empty folder gives the bare file name.
    EXPECT_EQ(OfenixProjektdatei("/daten/mivo/", "/p/Meier.klx"), "/daten/mivo/Meier.ofp");
    EXPECT_EQ(OfenixProjektdatei("/daten/mivo", "/p/Meier.klx"), "/daten/mivo/Meier.ofp");
    EXPECT_EQ(OfenixProjektdatei("C:\\Mivo\\Projekte", "/p/Meier.klx"), "C:\\Mivo\\Projekte\\Meier.ofp");
    EXPECT_EQ(OfenixProjektdatei("", "/p/Meier.klx"), "Meier.ofp");

    // Ofenix's answer of an earlier run goes before the request is written; other
    // sections of the file stay.
    const std::string datei = Wurzel() + "/varomivo.ini";
    // Three sections belong to the answer: Ergebnis, Schornstein_1 and Konzeption. The comment
    // line, Interface and Eigenes stand around them to show that the deletion takes whole sections
    // and touches nothing else.
    ASSERT_TRUE(
        rtl::WriteFileBytes(datei, "; von Hand\r\n[Interface]\r\nAktiv=Nein\r\n[Ergebnis]\r\nErgebnis=POS\r\n"
                                   "[Schornstein_1]\r\nSys=1510\r\n[Konzeption]\r\nFA=1\r\n"
                                   "[Eigenes]\r\nx=1\r\n"));
    EXPECT_TRUE(OfenixHatGeantwortet(datei));
    ErgebnisseLoeschen(datei);
    // Without the deletion an answer of the run before would still count as one, and old results
    // could be taken for those of the new request.
    EXPECT_FALSE(OfenixHatGeantwortet(datei));
    EXPECT_EQ(Lesen(datei), "; von Hand\r\n[Interface]\r\nAktiv=Nein\r\n[Eigenes]\r\nx=1\r\n");
}

// One row of the table below: the text goes in as the end of an answer, the other fields are what
// the evaluation must make of it. An empty list of messages is checked too, so an unexpected note
// fails the row.
struct Antwort {
    const char* text; // the result sections
    const char* code;
    const char* dn;
    std::vector<std::string> meldungen;
};

const std::string kNegativ =
    Ansi("Die Berechnung ist negativ\r\nes ist mit keiner gültigen Materialzusammenstellung (DN) zu rechnen");

// The separator is a parameter because the wording is not uniform: group 12010 with width 115
// joins the width and the sentence with " - ", the other rows with a blank.
std::string NichtVerfuegbar(const std::string& dn, const char* trenner = " ") {
    return "Ihr DN ist " + dn + trenner +
           Ansi("Dieses Material ist nicht verfügbar- Bitte neu berechnen- Oder entsprechende Materialwahl");
}

// The system group gives a first code, which Klass, the wall WD and the width can change. For
// 1510, Klass=Ja with WD 1,00 gives "13" but with 1,50 "11"; for 11510, width 300 gives "11" and
// 113 gives "15". A width not offered for the code leaves the code alone, sets Dn to "99" and adds
// a message.
TEST(OfenixErgebnis, SystemCodeAndWidthFollowTheSystemGroup) {
    // The text ends inside Schornstein_1, so the keys of each row continue that section. The
    // diameter Dh is in metres and becomes three digits in millimetres: 0,20000 gives "200",
    // 0,080000 gives "080" with its leading zero.
    const std::string pos = "[Ergebnis]\r\nErgebnis=POS\r\n[Schornstein_1]\r\nH=5\r\n";
    const Antwort faelle[] = {
        {"Sys=1510\r\nKlass=Ja\r\nWD=1,00\r\nDh=0,20000", "13", "200", {}},
        {"Sys=1510\r\nKlass=ja\r\nWD=1,50\r\nDh=0,20000", "11", "200", {}},
        {"Sys=1510\r\nKlass=Nein\r\nDh=0,40000", "13", "400", {}},
        // 80 is offered for "11" and turns it into "31", where 80 is offered too.
        {"Sys=1510\r\nKlass=Nein\r\nDh=0,080000", "31", "080", {}},
        {"Sys=11510\r\nDh=0,30000", "11", "300", {}},
        {"Sys=11510\r\nDh=0,1130000", "15", "113", {}},
        {"Sys=11510\r\nKlass=Ja\r\nWD=1,00\r\nDh=0,080000", "32", "080", {}},
        {"Sys=2010\r\nDh=0,080000", "40", "99", {NichtVerfuegbar("080")}},
        {"Sys=12010\r\nDh=0,1150000", "41", "99", {NichtVerfuegbar("115", " - ")}},
        {"Sys=12010\r\nDh=0,080000", "60", "080", {}},
        {"Sys=8000\r\nKlass=JA\r\nWD=1,00\r\nDh=0,1250000", "32", "125", {}},
        {"Sys=8200\r\nDh=0,1300000", "60", "130", {}},
        {"Sys=8200\r\nDh=0,1250000", "60", "99", {NichtVerfuegbar("125")}},
        {"Sys=3100\r\nDh=0,1250000", "90", "125", {}},
        {"Sys=4110\r\nDh=0,1250000", "82", "125", {}},
        {"Sys=810\r\nDh=0,1250000", "31", "125", {}},
        // A group outside the list keeps "99" and its width unchecked.
        {"Sys=5550\r\nDh=0,1230000", "99", "123", {}},
        {"Sys=-\r\nDh=0,1230000", "99", "123", {}},
        // The numbers as a point-separator locale writes them.
        {"Sys=1510\r\nKlass=Ja\r\nWD=1.00\r\nDh=0.20000", "13", "200", {}},
        {"Sys=2010\r\nDh=0.1500000", "40", "150", {}},
        // No diameter: the width cannot be offered.
        {"Sys=2010", "40", "99", {NichtVerfuegbar("unbekannt")}},
    };
    const std::string datei = Wurzel() + "/antwort.ini";
    for (const Antwort& a : faelle) {
        ASSERT_TRUE(rtl::WriteFileBytes(datei, pos + a.text + "\r\n"));
        const TOfenixErgebnis e = ErgebnisAuswerten(win::TIniFile(datei));
        EXPECT_EQ(e.Code, a.code) << a.text;
        EXPECT_EQ(e.Dn, a.dn) << a.text;
        EXPECT_EQ(e.Meldungen, a.meldungen) << a.text;
        EXPECT_TRUE(e.Positiv);
    }
}

// The query's proposal is kept apart from the accepted width. With "80" from the section Dn
// becomes "99", because "40" does not offer it, yet DnVorschlag still holds "080". The verdict is
// negative in every row, so its note stands first in each list, before the one on the width.
TEST(OfenixErgebnis, WithoutADiameterTheSectionsWidthStandsIn) {
    const std::string datei = Wurzel() + "/antwort.ini";
    struct Fall {
        const char* dh;         // "" : Ofenix wrote none
        const char* abschnitt;  // the section's width text
        const char* dn;
        const char* vorschlag;
        std::vector<std::string> meldungen;
    };
    const Fall faelle[] = {
        // 200 is offered for "40": taken without a width message.
        {"", "200", "200", "200", {kNegativ}},
        {"", " 200", "200", "200", {kNegativ}},
        // 80 is not offered for "40": the message names it and the query proposes it.
        {"", "80", "99", "080", {kNegativ, NichtVerfuegbar("080")}},
        // Ofenix's own diameter wins over the section's width.
        {"Dh=0,1500000\r\n", "200", "150", "150", {kNegativ}},
        // Neither: the message says so instead of leaving a gap.
        {"", "", "99", "", {kNegativ, NichtVerfuegbar("unbekannt")}},
    };
    for (const Fall& f : faelle) {
        // The row's Dh line is appended to the open chimney section. An empty text leaves the key
        // out altogether, which is the case that lets the section's width stand in.
        ASSERT_TRUE(rtl::WriteFileBytes(datei, std::string("[Ergebnis]\r\nErgebnis=NEG\r\n[Schornstein_1]\r\nSys=2010\r\n") + f.dh));
        const TOfenixErgebnis e = ErgebnisAuswerten(win::TIniFile(datei), f.abschnitt);
        EXPECT_EQ(e.Code, "40") << f.dh << f.abschnitt;
        EXPECT_EQ(e.Dn, f.dn) << f.dh << f.abschnitt;
        EXPECT_EQ(e.DnVorschlag, f.vorschlag) << f.dh << f.abschnitt;
        EXPECT_EQ(e.Meldungen, f.meldungen) << f.dh << f.abschnitt;
    }
}

TEST(OfenixErgebnis, HeightVerdictAndNotes) {
    const std::string datei = Wurzel() + "/antwort.ini";
    const auto auswerten = [&](const std::string& text) {
        // EXPECT and not ASSERT: the lambda returns a value, and the ASSERT macros of GoogleTest
        // work only in functions that return void.
        EXPECT_TRUE(rtl::WriteFileBytes(datei, text));
        return ErgebnisAuswerten(win::TIniFile(datei));
    };
    // B=0 counts as no height, so H=12,5 is taken and written with two decimals. The upper-case
    // section name is found as well. The list fixes the order of the notes: insulation, negative
    // verdict, connections.
    TOfenixErgebnis e = auswerten("[Ergebnis]\r\nErgebnis=NEG\r\n[SCHORNSTEIN_1]\r\nB=0\r\nH=12,5\r\nFA=2\r\n"
                                  "Klass=Ja\r\nDaemm=30\r\nSysname=EW-FU 200\r\nSys=5550\r\nDh=0,20000\r\n");
    EXPECT_FALSE(e.Positiv);
    EXPECT_EQ(e.Hoehe, "12,50");
    EXPECT_EQ(e.Meldungen,
              (std::vector<std::string>{Ansi("Bitte 30 mm Dämmung berücksichtigen"), kNegativ,
                                        Ansi("Bitte 2 Feuerstättenanschlüsse + Übergange berücksichtigen")}));
    // B now wins over H, 7,25 against 9. Daemm=30 alone brings no insulation note, as Klass is
    // Nein here, and a single connection needs no note either.
    e = auswerten("[Ergebnis]\r\nErgebnis=POS\r\n[Schornstein_1]\r\nB=7,25\r\nH=9\r\nFA=1\r\n"
                  "Klass=Nein\r\nDaemm=30\r\nSysname=EW-FU 200\r\n");
    EXPECT_EQ(e.Hoehe, "7,25");
    EXPECT_TRUE(e.Meldungen.empty());
    // Ofenix wrote nothing: negative, no height.
    e = auswerten("[Interface]\r\nAktiv=Nein\r\n");
    // A verdict is positive only when the answer says so. Code "99" leaves the width unchecked, so
    // the missing diameter adds no message and the negative note stands alone.
    EXPECT_FALSE(e.Positiv);
    EXPECT_EQ(e.Hoehe, "0,00");
    EXPECT_EQ(e.Code, "99");
    EXPECT_EQ(e.Meldungen, std::vector<std::string>{kNegativ});
}

TEST(OfenixErgebnis, TheStoredCopyFillsTheSystemPicture) {
    const std::string datei = Wurzel() + "/Meier.erg";
    ASSERT_TRUE(rtl::WriteFileBytes(
        datei, "[SCHORNSTEIN_1]\r\nFA=3\r\nERGEBNIS=POS\r\nKaskade=ja\r\nImGebaeude=Ja\r\n"));
    // In the stored copy the verdict is a key of the chimney section, not a section of its own.
    // AmGebaeude is the opposite of the key ImGebaeude, and "ja" counts in either case. FA is kept
    // both as text and as a number.
    TSystemBildDaten d = ErgKopieAuswerten(win::TIniFile(datei));
    EXPECT_TRUE(d.Positiv);
    EXPECT_TRUE(d.Kaskade);
    EXPECT_FALSE(d.AmGebaeude);
    EXPECT_EQ(d.FA, "3");
    EXPECT_EQ(d.Anschluesse, 3);
    // A negative copy after a positive one; missing keys take their defaults.
    ASSERT_TRUE(rtl::WriteFileBytes(datei, "[SCHORNSTEIN_1]\r\nERGEBNIS=NEG\r\nImGebaeude=Nein\r\n"));
    // The same variable is filled again, so a positive verdict or cascade carried over from the
    // first copy would show here.
    d = ErgKopieAuswerten(win::TIniFile(datei));
    EXPECT_FALSE(d.Positiv);
    EXPECT_FALSE(d.Kaskade);
    EXPECT_TRUE(d.AmGebaeude);
    EXPECT_EQ(d.FA, "0");
    EXPECT_EQ(d.Anschluesse, 0);
}

TEST(QBSeite, TextsAreEscapedAndTheResultWindowShowsThePageAsText) {
    TQBSeite s;
    s.Absender.Name1 = "Ofenbau <Muster> & Sohn";
    s.Absender.Name2 = "Meisterbetrieb";
    s.Absender.Strasse = "Hofweg 1";
    s.Absender.Ort = "Ulm";
    s.Absender.Telefon = "1";
    s.Absender.Telefax = "2";
    s.Absender.Mobil = "3";
    s.Absender.Logo = 2;
    // The path is joined to the picture names as it stands, so it has to end with its separator:
    // "/opt/varo/" and "VaroLogo.bmp".
    s.ProgrammPfad = "/opt/varo/";
    s.Zeitpunkt = "05.03.2024 10:11:12";
    s.Kunde = Projektdaten().Zeilen;
    s.Kunde[4] = "<script>alert(1)</script>";
    s.Ausdruck = {"Abgasanlage", "  Wirkungsgrad  < 90 %"};
    const std::string seite = QBSeiteSchreiben(s);
    EXPECT_NE(seite.find("<h2>Ofenbau &lt;Muster&gt; &amp; Sohn</h2>\r\n"
                         "<input type=\"image\" src=\"/opt/varo/VaroLogo.bmp\">\r\n<br>Meisterbetrieb<br>\r\n"
                         "Hofweg 1 - Ulm<br>\r\n1  2  3<br>\r\n<hr>\r\n"
                         "&lt;script&gt;alert(1)&lt;/script&gt;<br>\r\n"),
              std::string::npos)
        << seite;
    EXPECT_EQ(seite.find("<script>"), std::string::npos);
    EXPECT_NE(
        seite.find("  Wirkungsgrad  &lt; 90 %<br>\r\n<input type=\"image\" src=\"/opt/varo/mivo.bmp\">\r\n"
                   "</form>\r\n<hr></font></body></html>\r\n"),
        std::string::npos);
    // "no logo" names no picture.
    s.Absender.Logo = 0;
    // The search is for "Logo.bmp" because the page still names mivo.bmp at its end, whatever logo
    // is chosen.
    EXPECT_EQ(QBSeiteSchreiben(s).find("Logo.bmp"), std::string::npos);

    // The page was built before the logo was set to 0 and is unchanged by that, so the picture's
    // tag is still in it and must leave no text behind.
    const std::string text = HtmlAlsText(seite);
    EXPECT_EQ(text.find("Varo QB"), std::string::npos); // the head is not shown
    EXPECT_NE(text.find("Ofenbau <Muster> & Sohn\r\n\r\nMeisterbetrieb\r\nHofweg 1 - Ulm\r\n1  2  3\r\n"),
              std::string::npos)
        << text;
    // This holds only if tags are removed before the entities are turned back into characters. In
    // the other order the customer's line would become a tag and vanish from the text.
    EXPECT_NE(text.find("<script>alert(1)</script>\r\nz. Hd. Herrn Muster\r\n"), std::string::npos);
    // The run of 158 blanks must survive the conversion: with the 22 letters of the title it puts
    // the time after 180 characters. The two leading blanks of the printed line are kept too.
    EXPECT_NE(text.find("Querschnittsberechnung" + std::string(158, ' ') +
                        "05.03.2024 10:11:12\r\n\r\n"
                        "Abgasanlage\r\n  Wirkungsgrad  < 90 %\r\n"),
              std::string::npos);
}

TEST(ZazezUebergabe, TheRecordZazezWritesIsRead) {
    const std::string datei = Wurzel() + "/Dat4705.dat";
    // Nothing has been written yet, so this is the missing file: it raises an error instead of
    // giving an empty address.
    EXPECT_THROW(ZazezAdresseLesen(datei), EInOutError);
    const zazez::TZazezAdresse feger{Ansi("Jürgen"), "Feger",  "Kaminweg 2", "89075",
                                     "Ulm",          "0731 1", "0731 2"};
    zazez::UebergabeSchreiben(datei, feger);
    EXPECT_EQ(ZazezAdresseLesen(datei), feger);
    zazez::UebergabeSchreiben(datei, zazez::AlsGeloescht(feger));
    // A record marked as deleted is still readable. The caller gets it without an exception and
    // has to ask IstGeloescht before using the address.
    EXPECT_TRUE(zazez::IstGeloescht(ZazezAdresseLesen(datei)));
    ASSERT_TRUE(rtl::WriteFileBytes(datei, std::string(216, '\0')));
    // The file exists and has content, but zero bytes alone are refused like a missing file, not
    // read as an address of empty fields.
    EXPECT_THROW(ZazezAdresseLesen(datei), EInOutError);
}

TEST(Schnittstelle, ThePathComesFromThePriceToolsRegistryKey) {
    // This has to come before the value is written: without an entry the path is empty, and no
    // error is raised.
    EXPECT_EQ(SchnittstellenPfad(), "");
    win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\VaroKalk", true));
    ASSERT_TRUE(rtl::ForceDirectories(Wurzel() + "/Varo"));
    ASSERT_TRUE(rtl::WriteFileBytes(Wurzel() + "/Varo/VaroMivo.ini", ""));
    reg.WriteString("VaroMivo", Wurzel() + "/varo/varomivo.ini");
    // The registry holds the path in lower case, the disk has "Varo/VaroMivo.ini". The spelling on
    // the disk is returned, since on a file system that tells case apart the registered one would
    // not open the file.
    EXPECT_EQ(SchnittstellenPfad(), Wurzel() + "/Varo/VaroMivo.ini");
}

} // namespace
