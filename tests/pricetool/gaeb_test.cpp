// The tender files: GAEB 90 records column by column, the long-text wrap, numbering and
// the OEM code page; GAEB 2000 blocks, indentation and RTF fragments; and both files of
// one small tender against their golden files.
#include "tarifo_fixture.h"

#include "pricetool/docs/gaeb2000.h"
#include "pricetool/docs/gaeb90.h"
#include "pricetool/docs/tender.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace tarifo;

namespace {

// The tender classes work on texts in the Windows code page, while the literals here are UTF-8, so
// each literal with an umlaut has to pass through this.
std::string A(const char* utf8) {
    return rtl::FromUtf8(utf8);
}

// Columns von to bis (1-based, inclusive) of a record.
std::string Spalten(const std::string& satz, int von, int bis) {
    // Columns 3 to 11, for example, are substr(2, 9). A record that ends before bis gives a
    // shorter text, so the comparison fails instead of reading on.
    return satz.substr(static_cast<std::size_t>(von - 1), static_cast<std::size_t>(bis - von + 1));
}

// Splits at CR LF only, so a lone CR or LF stays inside its line, where a test can find it. A
// final CR LF adds no empty line: "a\r\nb\r\n" gives two lines, but an empty line between two
// others counts.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t von = 0;
    while (von < text.size()) {
        std::size_t bis = text.find("\r\n", von);
        if (bis == std::string::npos) bis = text.size();
        z.push_back(text.substr(von, bis - von));
        // For a last line without CR LF this steps past the end, which ends the loop.
        von = bis + 2;
    }
    return z;
}

std::string Golden(const char* name) {
    std::string bytes;
    // A file that cannot be read is reported by name here without stopping the test; the
    // comparison that follows then works on whatever was read.
    EXPECT_TRUE(rtl::ReadFileBytes(std::string(MIVO_SOURCE_DIR) + "/tests/fixtures/tarifo/" + name, bytes))
        << name;
    return bytes;
}

// Two sections in use (1 and 3), three positions, a system text that wraps, the delivery
// terms on lines of their own, umlauts, and characters that RTF reserves.
TLeistungsverzeichnis KleineAusschreibung() {
    TLeistungsverzeichnis lv;
    lv.Name = A("Müller");
    lv.Bezeichnung = "Angebot 2024-017";
    lv.Datum = "12.03.2024";
    lv.Beschreibung = A("Sanierung des Hausschornsteins\r\nim Bestand");
    TLVBereich b1;
    b1.OZ = "01";
    b1.Bezeichnung = A("Schornstein Küche");
    b1.Text1 = A("Doppelwandiges Abgassystem aus Edelstahl mit 25 mm Wärmedämmung, für Feuerstätten "
                 "im Über- und Unterdruck. ");
    // The blank before the first line break, the empty line and the closing break are deliberate
    // input: the long-text wrap has to drop or join them, whereas GAEB 2000 keeps the lines.
    b1.Text2 = A("Varo DW-FU 150 mm \r\n\r\nLieferung frei Baustelle\r\nZahlbar in 14 Tagen\r\n");
    b1.Positionen = {
        {"0101", 2, "Stck", A("Rohrelement 1000 mm Länge"), A("Rohrelement 1000 mm Länge")},
        {"0102", 1.5, "Stck", A("Reinigungstür {Typ B} Ø 150 \\ Außenschale"),
         A("Reinigungstür {Typ B} Ø 150 \\ Außenschale")},
    };
    TLVBereich b3;
    b3.OZ = "03";
    b3.Bezeichnung = A("Zubehör");
    // This section has no Text1, so the output for an empty first remark is part of the golden
    // files too.
    b3.Text2 = A("Zubehör ");
    b3.Positionen = {{"0301", 12.5, "Stck", "Wandhalter verstellbar", "Wandhalter verstellbar"}};
    lv.Bereiche = {b1, b3};
    return lv;
}

} // namespace

// ---- GAEB 90 -------------------------------------------------------------------------------

TEST(Gaeb90, PositionRecordsPutEachFieldInItsColumns) {
    // Record 21 is made of fixed fields that add up to 74 columns: type 2, number 9, "NNN" 3,
    // blanks 9, quantity 11, unit 40. A number that is too long is cut, but a quantity or unit
    // that is too long is replaced by a mark, since a cut one would read as a different value. The
    // unit fits with 26 characters and is refused with 27.
    const struct {
        const char* oz;
        const char* menge;
        const char* einheit;
        const char* ozSpalten;    // columns 3-11
        const char* mengeSpalten; // columns 24-34
        const char* einheitText;  // from column 35
    } faelle[] = {
        {"0101", "0012,500", "Stck", "0101     ", "00000012500", "Stck"},
        {"0101", "0002,000", "m", "0101     ", "00000002000", "m"},
        {"123456789012", "1", "Stck", "123456789", "00000000001", "Stck"},
        // 13 characters: too long before formatting.
        {"0101", "0000000012,50", "Stck", "0101     ", "*zu gross!*", "Stck"},
        // 12 characters without a comma would run into the unit's column.
        {"0101", "123456789012", "Stck", "0101     ", "*zu gross!*", "Stck"},
        {"0101", "1", "Laufende Meter Rohrleitung", "0101     ", "00000000001", "Laufende Meter Rohrleitung"},
        {"0101", "1", "Laufende Meter Rohrleitungx", "0101     ", "00000000001", "*zu gross!*"},
    };
    for (const auto& f : faelle) {
        TGAEB90LVGruppe g;
        g.PositionHinzufuegen(f.oz, f.menge, f.einheit, "Kurz", "");
        // Still without columns 75 to 80: the record number is added only when the whole bill is
        // written.
        const std::string satz = g.Position(0).Satz21();
        EXPECT_EQ(satz.size(), 74u) << f.oz << " " << f.menge;
        EXPECT_EQ(Spalten(satz, 1, 2), "21");
        EXPECT_EQ(Spalten(satz, 3, 11), f.ozSpalten);
        EXPECT_EQ(Spalten(satz, 12, 14), "NNN");
        EXPECT_EQ(Spalten(satz, 15, 23), std::string(9, ' '));
        // The comma is dropped and zeros are put in front up to 11 places: "0012,500" becomes
        // "0012500" and then "00000012500".
        EXPECT_EQ(Spalten(satz, 24, 34), f.mengeSpalten) << f.menge;
        EXPECT_EQ(satz.substr(34), f.einheitText + std::string(40 - std::string(f.einheitText).size(), ' '));
    }
}

// A record 26 holds at most 56 characters of long text after its five leading columns. A text of
// 56 stays whole; one of 57 is split at its last blank that fits, here after 29 characters. A word
// of 70 without a blank has to be cut hard into 56 and 14.
TEST(Gaeb90, LongTextsWrapAtWordEndsIntoRecords26) {
    const std::string w56(56, 'a');
    const std::string mit30 = std::string(29, 'b') + " " + std::string(27, 'c'); // 57, blank at 30
    const std::string wort70(70, 'd');
    const struct {
        std::string text;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {w56, {w56}},
        {mit30, {std::string(29, 'b'), std::string(27, 'c')}},
        {wort70, {std::string(56, 'd'), std::string(14, 'd')}},
        // The words of two lines stay apart.
        {"Stck\r\nStck", {"Stck Stck"}},
        {"Lieferung frei\nBaustelle\rZahlbar", {"Lieferung frei Baustelle Zahlbar"}},
        // The head ends at the last word that fits; blanks between records are dropped.
        {std::string(50, 'e') + "   " + std::string(10, 'f') + " g",
         {std::string(50, 'e'), std::string(10, 'f') + " g"}},
        {"  kurz  ", {"kurz"}},
    };
    for (const auto& f : faelle) {
        const std::vector<std::string> saetze = Zeilen(TGAEB90Basic::LangtextSaetze(f.text));
        ASSERT_EQ(saetze.size(), f.zeilen.size()) << f.text;
        for (std::size_t i = 0; i < saetze.size(); ++i) {
            EXPECT_EQ(saetze[i].size(), 74u);
            EXPECT_EQ(Spalten(saetze[i], 1, 5), "26   ");
            // Each record is filled with blanks to 74 columns, so the filling is trimmed before
            // the comparison. A blank left at the start of a record would still show up here.
            EXPECT_EQ(rtl::TrimRight(saetze[i].substr(5)), f.zeilen[i]) << f.text;
        }
    }
}

// The frame of a bill without sections: three records at the head, record 08 and the closing
// record 99. The OZ mask set here appears in columns 63 to 73 of the first record.
TEST(Gaeb90, ADocumentWithoutSectionsHasFiveNumberedRecords) {
    TGAEB90 gaeb;
    gaeb.SetLVName("Meier");
    gaeb.SetLVDatum("01.02.2024");
    gaeb.SetLVBezeichnung("Angebot");
    gaeb.OZMaske = "1122PPPPI90";
    const std::string text = gaeb.Text();
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    const std::vector<std::string> z = Zeilen(text);
    ASSERT_EQ(z.size(), 5u);
    const char* arten[] = {"00", "01", "02", "08", "99"};
    for (std::size_t i = 0; i < z.size(); ++i) {
        EXPECT_EQ(z[i].size(), 80u);
        EXPECT_EQ(Spalten(z[i], 1, 2), arten[i]);
        // Five zeros and one digit make the six-digit number; this works because there are fewer
        // than ten records.
        EXPECT_EQ(Spalten(z[i], 75, 80), "00000" + std::to_string(i + 1));
    }
    EXPECT_EQ(z[0], "00        81L" + std::string(49, ' ') + "1122PPPPI90 000001");
    EXPECT_EQ(z[1], "01Meier" + std::string(35, ' ') + "01.02.2024" + std::string(22, ' ') + "000002");
    EXPECT_EQ(Spalten(z[2], 3, 9), "Angebot");
    EXPECT_EQ(Spalten(z[4], 70, 74), "00000");
    EXPECT_EQ(gaeb.Positionsanzahl, 0);
    // A second call must give the same text: the numbering and the count start anew each time, so
    // writing a bill does not change it.
    EXPECT_EQ(gaeb.Text(), text);
}

// The name has 40 columns, the date field 32 and the description 72. Longer texts are cut to their
// field, so the number in columns 75 to 80 never moves.
TEST(Gaeb90, LongBillTextsStayInsideTheirColumns) {
    TGAEB90 gaeb;
    gaeb.SetLVName(std::string(40, 'N') + "UEBERHANG");
    gaeb.SetLVDatum("01.02.24");
    gaeb.SetLVBezeichnung(std::string(80, 'B'));
    const std::vector<std::string> z = Zeilen(gaeb.Text());
    // No record grows past 80 columns, and no rest of the name stands behind the date.
    for (const std::string& s : z)
        EXPECT_EQ(s.size(), 80u) << s;
    EXPECT_EQ(Spalten(z[1], 3, 42), std::string(40, 'N'));
    EXPECT_EQ(Spalten(z[1], 43, 74), "01.02.24" + std::string(24, ' '));
    EXPECT_EQ(Spalten(z[2], 3, 74), std::string(72, 'B'));
    EXPECT_EQ(Spalten(z[2], 75, 80), "000003");
}

TEST(Gaeb90, SectionsGiveTheirRecordsInOrderAndCountPositions) {
    TGAEB90 gaeb;
    gaeb.NeueGruppe();
    gaeb.AktuelleGruppe().SetOZ("01");
    gaeb.AktuelleGruppe().SetBezeichnung(std::string(65, 'x'));
    // The setter itself cuts the name to 60 characters, before any record is built.
    EXPECT_EQ(gaeb.AktuelleGruppe().Bezeichnung.size(), 60u);
    gaeb.AktuelleGruppe().SetBemerkung2("Kopf");
    // NeueGruppe returns the 0-based index of the new section and makes it the current one, so the
    // calls below no longer reach the first section.
    EXPECT_EQ(gaeb.NeueGruppe(), 1);
    gaeb.AktuelleGruppe().SetOZ("02");
    gaeb.AktuelleGruppe().PositionHinzufuegen("0201", "0001,000", "Stck", "Kurz", "Lang");
    gaeb.AktuelleGruppe().PositionHinzufuegen("0202", "0003,000", "Stck", "Kurz", "");
    std::vector<std::string> arten;
    for (const std::string& s : Zeilen(gaeb.Text()))
        arten.push_back(s.substr(0, 2));
    // A section opens with 11 and 12, then come its two remarks, each with a 20 and a 26 even when
    // nothing was set, then its positions, and 31 closes it. A position is 21 and 25, with a 26
    // only if it has a long text: "Lang" gives one, the empty text of 0202 none.
    EXPECT_EQ(arten,
              (std::vector<std::string>{"00", "01", "02", "08",                         //
                                        "11", "12", "20", "26", "20", "26", "26", "31", // without positions
                                        "11", "12", "20", "26", "20", "26",             //
                                        "21", "25", "26", "21", "25", "31", "99"}));
    EXPECT_EQ(gaeb.Positionsanzahl, 2);
    const std::vector<std::string> z = Zeilen(gaeb.Text());
    EXPECT_EQ(Spalten(z[4], 3, 12), "01       N");
    // The closing record 31 repeats the number of its section.
    EXPECT_EQ(Spalten(z[11], 3, 4), "01");
    // Record 99 carries the number of positions over all sections in columns 70 to 74.
    EXPECT_EQ(Spalten(z[24], 70, 74), "00002");
    EXPECT_EQ(gaeb.Positionsanzahl, 2) << "recounted, not added up";
}

TEST(Gaeb90, LineBreaksInUserTextsBecomeBlanksInEveryFixedField) {
    // One bill with one section, its two remarks and one position; each case puts a text
    // with a line break into one field and finds it, joined by a blank, in its columns.
    struct Fall {
        const char* feld;
        // A plain function pointer is enough, as the lambdas below capture nothing. Each one sets
        // a single field of the bill it is given.
        void (*setzen)(TGAEB90&, const std::string&);
        std::size_t zeile; // record of the field (0-based, before numbering)
        int spalte;
    };
    const Fall faelle[] = {
        {"bill name", [](TGAEB90& g, const std::string& t) { g.SetLVName(t); }, 1, 3},
        {"bill date", [](TGAEB90& g, const std::string& t) { g.SetLVDatum(t); }, 1, 43},
        {"bill description", [](TGAEB90& g, const std::string& t) { g.SetLVBezeichnung(t); }, 2, 3},
        {"record 08 text", [](TGAEB90& g, const std::string& t) { g.Satz08Text2 = t; }, 3, 9},
        {"section number", [](TGAEB90& g, const std::string& t) { g.AktuelleGruppe().SetOZ(t); }, 4, 3},
        {"group name", [](TGAEB90& g, const std::string& t) { g.AktuelleGruppe().SetBezeichnung(t); }, 5, 3},
        {"remark title", [](TGAEB90& g, const std::string& t) { g.AktuelleGruppe().Bemerkung1->Titel = t; }, 7, 3},
        {"position number", [](TGAEB90& g, const std::string& t) { g.AktuelleGruppe().Position(0).OZ = t; }, 10, 3},
        {"unit", [](TGAEB90& g, const std::string& t) { g.AktuelleGruppe().Position(0).Einheit = t; }, 10, 35},
        {"short text", [](TGAEB90& g, const std::string& t) { g.AktuelleGruppe().Position(0).Kurztext = t; }, 11, 3},
    };
    for (const Fall& f : faelle) {
        for (const char* umbruch : {"\r\n", "\n", "\r"}) {
            // Names the field and the kind of line break in a failure message, as the break itself
            // would not be readable there.
            SCOPED_TRACE(std::string(f.feld) + (umbruch[0] == '\r' ? " CR" : " LF") + (umbruch[1] ? " LF" : ""));
            TGAEB90 gaeb;
            // The section and its position must exist before setzen runs, since most of the cases
            // write into one of them.
            gaeb.NeueGruppe();
            gaeb.AktuelleGruppe().PositionHinzufuegen("0101", "0001,000", "Stck", "Kurz", "");
            f.setzen(gaeb, std::string("A1") + umbruch + "B2");
            const std::vector<std::string> z = Zeilen(gaeb.Text());
            // Four records at the head, 11 and 12, two remarks of two records each, 21 and 25,
            // then 31 and 99 make 14. A line break that got through would split a record and raise
            // this number.
            ASSERT_EQ(z.size(), 14u);
            for (std::size_t i = 0; i < z.size(); ++i) {
                EXPECT_EQ(z[i].size(), 80u) << z[i];
                // The number has six digits: index 8 gives "000009", index 9 "000010".
                EXPECT_EQ(Spalten(z[i], 75, 80), "0000" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1));
            }
            // CR LF counts as one break and gives a single blank, so the text is five characters
            // long in all three forms.
            EXPECT_EQ(Spalten(z[f.zeile], f.spalte, f.spalte + 4), "A1 B2");
        }
    }
}

// In the OEM code page each umlaut is still one byte, so the seven letters fill exactly columns 3
// to 9 and the conversion does not shift the fields behind them.
TEST(Gaeb90, UmlautsReachTheFileInTheOemCodePage) {
    TGAEB90 gaeb;
    gaeb.SetLVName(A("äöüßÄÖÜ"));
    const std::vector<std::string> z = Zeilen(gaeb.Text());
    EXPECT_EQ(Spalten(z[1], 3, 9), "\x84\x94\x81\xE1\x8E\x99\x9A");
}

// A special part typed with German quotes and a dash: the OEM code page has neither, and
// the file gets the plain look-alikes Windows' conversion gives, not question marks; the
// record keeps its columns.
TEST(Gaeb90, QuotesAndDashesTheOemCodePageLacksBecomeTheirLookAlikes) {
    TGAEB90 gaeb;
    gaeb.NeueGruppe();
    gaeb.AktuelleGruppe().PositionHinzufuegen(
        "0301", "00001000", "Stck",
        A("Haube \u201eW\u00fcrzburg\u201c \u2013 Ma\u00df \u201a1\u2018 \u201c2\u201d \u20193\u2019 \u2014 \u0160\u017e"), "");
    const std::vector<std::string> z = Zeilen(gaeb.Text());
    const auto satz25 = std::find_if(z.begin(), z.end(), [](const std::string& s) { return s.rfind("25", 0) == 0; });
    // Without a record 25 the iterator must not be dereferenced, so the test stops here.
    ASSERT_NE(satz25, z.end());
    EXPECT_EQ(satz25->size(), 80u);
    // Every replaced character becomes exactly one other: both dashes turn into "-", double quotes
    // into a straight one, the low single quote into a comma, and the two letters with a caron
    // lose it.
    EXPECT_EQ(Spalten(*satz25, 3, 41), "Haube \"W\x81rzburg\" - Ma\xE1 ,1' \"2\" '3' - Sz");
}

// Gaeb90Menge writes three decimals and fills with zeros to eight characters. A number that needs
// more gets eight zeros in front: "12345,500" has nine characters and grows to 17, which record 21
// answers with its mark instead of a quantity that could be misread.
TEST(Gaeb90, QuantitiesOfTheTenderExport) {
    const struct {
        double menge;
        const char* text;
        const char* spalten;
    } faelle[] = {{12.5, "0012,500", "00000012500"},
                  {1234.5, "1234,500", "00001234500"},
                  {0.5, "0000,500", "00000000500"},
                  {12345.5, "0000000012345,500", "*zu gross!*"},
                  // A quantity the user confirmed as negative: the sign leads the zeros.
                  {-2, "-002,000", "-0000002000"},
                  {-999.5, "-999,500", "-0000999500"},
                  {-1234.5, "00000000-1234,500", "*zu gross!*"}};
    for (const auto& f : faelle) {
        EXPECT_EQ(Gaeb90Menge(f.menge), f.text);
        TGAEB90LVGruppe g;
        g.PositionHinzufuegen("0101", Gaeb90Menge(f.menge), "Stck", "", "");
        // The sign stays in front when record 21 widens the field: "-002,000" becomes
        // "-0000002000", with the new zeros behind the minus.
        EXPECT_EQ(Spalten(g.Position(0).Satz21(), 24, 34), f.spalten) << f.menge;
    }
    // GAEB 2000 fills the same eight characters with blanks, not zeros.
    EXPECT_EQ(Gaeb2000Menge(12.5), "  12,500");
}

// ---- GAEB 2000 -----------------------------------------------------------------------------

TEST(Gaeb2000, ADocumentWithoutSectionsEndsAfterItsNote) {
    // Even an empty note writes its complete block, with two RTF fragments that hold only \par.
    // After it the open blocks close from the inside out, and no section block appears. The last
    // line has no line break.
    TGAEB gaeb;
    gaeb.SetHinweis("", "");
    const std::string text = gaeb.Text();
    const std::string ende = "   #begin[Hinweis]\r\n"
                             "    #begin[Beschreibung]\r\n"
                             "     [Kurztext]{\\rtf1\\ansi\\deff0{\\fonttbl\\f0\\fmodern Courier New;}\r\n"
                             "     \\par}[end]\r\n"
                             "     [Langtext]{\\rtf1\\ansi\\deff0{\\fonttbl\\f0\\fmodern Courier New;}\r\n"
                             "     \\par}[end]\r\n"
                             "    #end[Beschreibung]\r\n"
                             "   #end[Hinweis]\r\n"
                             "  #end[LV]\r\n"
                             " #end[Vergabe]\r\n"
                             "#end[GAEB]";
    // The length is checked first because the subtraction below is unsigned and would wrap around
    // for a shorter text.
    ASSERT_GE(text.size(), ende.size());
    EXPECT_EQ(text.substr(text.size() - ende.size()), ende);
    // rfind from position 0 asks whether the text starts with these lines.
    EXPECT_EQ(text.rfind("#begin[GAEB]\r\n #begin[GAEBInfo]\r\n  [Version]1.1[end]\r\n", 0), 0u);
    // Nothing here sets a date or time, and still both are expected as fixed text: the output does
    // not follow the clock, which any comparison with a stored file depends on.
    EXPECT_NE(text.find("  [Datum]17.01.2002[end]\r\n  [Uhrzeit]10:05[end]\r\n"), std::string::npos);
}

// The second remark is never set and still appears with empty texts, as in GAEB 90.
TEST(Gaeb2000, PositionsAreIndentedInTheirSectionAndKeepTheirTextLines) {
    TGAEB gaeb;
    gaeb.NeuerBereich();
    TGAEBLVBereich& b = gaeb.AktuellerBereich();
    b.SetOZ("01");
    b.SetBezeichnung("Abschnitt");
    b.SetHinweis1("", "System");
    b.PositionHinzufuegen("0101", Gaeb2000Menge(2), "Stck", "Stck", "Stck\r\nStck");
    // The argument 3 is the indentation of the outermost line; each block inside adds one blank.
    // The lines within an RTF value are indented as well, so the two lines of the long text stay
    // two lines, joined by \par.
    EXPECT_EQ(b.Text(3), "   #begin[LVBereich]\r\n"
                         "    [OZ]01[end]\r\n"
                         "    [Bez]Abschnitt[end]\r\n"
                         "    #begin[Hinweis]\r\n"
                         "     #begin[Beschreibung]\r\n"
                         "      [Kurztext]{\\rtf1\\ansi\\deff0{\\fonttbl\\f0\\fmodern Courier New;}\r\n"
                         "      \\par}[end]\r\n"
                         "      [Langtext]{\\rtf1\\ansi\\deff0{\\fonttbl\\f0\\fmodern Courier New;}\r\n"
                         "      System\\par}[end]\r\n"
                         "     #end[Beschreibung]\r\n"
                         "    #end[Hinweis]\r\n"
                         "    #begin[Hinweis]\r\n"
                         "     #begin[Beschreibung]\r\n"
                         "      [Kurztext]{\\rtf1\\ansi\\deff0{\\fonttbl\\f0\\fmodern Courier New;}\r\n"
                         "      \\par}[end]\r\n"
                         "      [Langtext]{\\rtf1\\ansi\\deff0{\\fonttbl\\f0\\fmodern Courier New;}\r\n"
                         "      \\par}[end]\r\n"
                         "     #end[Beschreibung]\r\n"
                         "    #end[Hinweis]\r\n"
                         "    #begin[Position]\r\n"
                         "     [OZ]0101[end]\r\n"
                         "     [Menge]   2,000[end]\r\n"
                         "     [ME]Stck[end]\r\n"
                         "     #begin[Beschreibung]\r\n"
                         "      [Kurztext]{\\rtf1\\ansi\\deff0{\\fonttbl\\f0\\fmodern Courier New;}\r\n"
                         "      Stck\\par}[end]\r\n"
                         "      [Langtext]{\\rtf1\\ansi\\deff0{\\fonttbl\\f0\\fmodern Courier New;}\r\n"
                         "      Stck\\par\r\n"
                         "      Stck\\par}[end]\r\n"
                         "     #end[Beschreibung]\r\n"
                         "    #end[Position]\r\n"
                         "   #end[LVBereich]\r\n");
    // On its own the block of positions starts in the first column; the blanks in front come from
    // the section's Text.
    EXPECT_EQ(b.PositionenText(0).substr(0, 18), "#begin[Position]\r\n");
    // A section without positions gives an empty string, not an empty block.
    EXPECT_EQ(TGAEBLVBereich().PositionenText(1), "");
}

// A brace or backslash gets one backslash in front, and the added one must not be escaped again:
// "{" becomes "\{", while a typed "\par" becomes "\\par" and stays visible text. Each form of line
// break turns into \par and CR LF.
TEST(Gaeb2000, TextsAreRtfFragmentsWithReservedCharactersEscaped) {
    const struct {
        const char* text;
        const char* rtf;
    } faelle[] = {
        {"a}b", "a\\}b"},
        {"{Typ B}", "\\{Typ B\\}"},
        {"C:\\Varo", "C:\\\\Varo"},
        {"\\par", "\\\\par"},
        {"eins\r\nzwei", "eins\\par\r\nzwei"},
        {"eins\nzwei\rdrei", "eins\\par\r\nzwei\\par\r\ndrei"},
        {"\xE4\xF6\xFC", "\xE4\xF6\xFC"}, // the Windows code page as it is
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TGAEBBasic::RtfZeilen(f.text), f.rtf) << f.text;
    EXPECT_EQ(TGAEBBasic::Einruecken("", 3), "");
    // All three kinds of line break come out as CR LF, and the break at the end does not add a
    // line of blanks.
    EXPECT_EQ(TGAEBBasic::Einruecken("a\rb\nc\r\n", 1), " a\r\n b\r\n c\r\n");
    // Replaced text is not searched again; otherwise a replacement that contains the searched text
    // would never end.
    EXPECT_EQ(TGAEBBasic::Ersetzen("aaa", "a", "aa"), "aaaaaa");
}

// A value ends at the mark [end], in any letter case, so this mark must not come from a user's
// text. In RTF its bracket is written as the escape \'5b, which a reader shows as "[" again.
// Control characters are dropped before the search, because their removal can bring a mark
// together.
TEST(Gaeb2000, NoUserTextEndsAValueEarlyOrBreaksItsLine) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL characters in the strings. Two literals are split because a hex
    // escape would otherwise take in the following c or e as another digit.
    const struct {
        std::string text;
        std::string rtf;
    } faelle[] = {
        {A("Länge[end] 1 m"), A("Länge\\'5bend] 1 m")},
        {"[END][End]", "\\'5bEND]\\'5bEnd]"},
        {"[Preis]999 [en", "[Preis]999 [en"}, // no value ends here
        {"a\0b\x01" "c"s, "abc"},
        {"[\0\x02" "end]"s, "\\'5bend]"}, // brought together by what is dropped
        {"a\tb", "a\\tab b"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TGAEBBasic::RtfZeilen(f.text), f.rtf) << f.text;

    // The same text in every field of a tender: each value stays on its line and ends
    // at the end of it, and no line of a key of its own appears.
    const std::string boese = A("Länge[end] 1 m\n[Preis]999[end]\r") + "x\0y"s;
    TLeistungsverzeichnis lv;
    lv.Name = lv.Bezeichnung = lv.Datum = lv.Beschreibung = boese;
    TLVBereich b{boese, boese, boese, boese, {}};
    b.Positionen = {{boese, 1, boese, boese, boese}};
    lv.Bereiche = {b};
    const std::vector<std::string> zeilen = Zeilen(Gaeb2000Text(lv));
    // Tells whether a line belongs to an RTF value that runs over several lines. Such a value
    // starts with a line that has a key but no [end] and lasts until the next [end].
    bool inWert = false;
    for (const std::string& z : zeilen) {
        EXPECT_EQ(z.find_first_of(std::string("\r\n\0", 3)), std::string::npos) << z;
        const std::size_t ende = z.find("[end]");
        EXPECT_TRUE(ende == std::string::npos || ende + 5 == z.size()) << z;
        const std::size_t a = z.find_first_not_of(' ');
        // Inside a value a line may start with "[Preis]", as it is only text there. Outside one it
        // would be read as a key of its own, which the typed text must not be able to create.
        if (!inWert) EXPECT_NE(z.compare(a, 7, "[Preis]"), 0) << z;
        if (!inWert && z[a] == '[' && ende == std::string::npos) inWert = true;
        else if (inWert && ende != std::string::npos) inWert = false;
    }
    // An open value at the end of the file would mean that an [end] was lost.
    EXPECT_FALSE(inWert);
    // A plain value keeps its text on one line, with the early end broken.
    const std::string oz = "[OZ]" + A("Länge(end] 1 m [Preis]999(end] xy") + "[end]";
    EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(),
                            [&](const std::string& z) { return z.size() >= oz.size() && z.ends_with(oz); }),
              2); // the section's and the position's
}

// ---- one tender, both files ------------------------------------------------------------------

TEST(Tender, BothFilesOfASmallTenderMatchTheirGoldenFiles) {
    const TLeistungsverzeichnis lv = KleineAusschreibung();
    const std::string ordner = tarifo_test::Wurzel() + "/";
    // Tender programs tell the forms by their extensions.
    EXPECT_EQ(GaebDateiName("C:\\Projekte\\M\xFCller.klx", true), "M\xFCller.d81");
    EXPECT_EQ(GaebDateiName("C:\\Projekte\\M\xFCller.klx", false), "M\xFCller.p81");
    const struct {
        std::string text;
        const char* golden;
    } formen[] = {{Gaeb90Text(lv), "gaeb90.d81"}, {Gaeb2000Text(lv), "gaeb2000.p81"}};
    for (const auto& f : formen) {
        // The text goes through a real file and back, so the comparison also covers the writing: a
        // changed line end or byte would show.
        ASSERT_TRUE(GaebDateiSchreiben(ordner + f.golden, f.text));
        std::string datei;
        ASSERT_TRUE(rtl::ReadFileBytes(ordner + f.golden, datei));
        EXPECT_EQ(datei, Golden(f.golden)) << f.golden;
    }
    // GAEB 90: 80 columns everywhere, numbered in order, an empty line at the end.
    const std::string g90 = Golden("gaeb90.d81");
    ASSERT_EQ(g90.substr(g90.size() - 4), "\r\n\r\n");
    // Without its last CR LF the text ends with the final record; the closing empty line would
    // otherwise count as a record of 0 columns.
    const std::vector<std::string> z = Zeilen(g90.substr(0, g90.size() - 2));
    for (std::size_t i = 0; i < z.size(); ++i) {
        EXPECT_EQ(z[i].size(), 80u) << i;
        EXPECT_EQ(std::stoi(z[i].substr(74)), static_cast<int>(i) + 1);
    }
    // Two positions in section 01 and one in section 03.
    EXPECT_EQ(Spalten(z.back(), 70, 74), "00003");
}
