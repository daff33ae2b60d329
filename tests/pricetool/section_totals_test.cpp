// The grid's input rules, the section totals over a small hand-computed table, and the
// code-page conversion of article texts.
#include "tarifo_fixture.h"

#include "pricetool/main/article_tables.h"
#include "pricetool/main/section_totals.h"
#include "pricetool/main/working_tables.h"

#include "platform/db/table.h"
#include "platform/rtl/sysutils.h"

using namespace tarifo;
using namespace tarifo_test;

TEST(Eingaben, QuantitiesAreNormalisedOrRefused) {
    const struct {
        const char* eingabe;
        const char* text;
        bool gueltig;
    } faelle[] = {
        {"2", "  2,00", true},
        {"1,5", "  1,50", true},
        {"  12,345", " 12,35", true}, // as the field keeps it, leading blanks included
        {"99999,99", "99999,99", true},
        {"-1", " -1,00", true},
        {"", "", true},
        {"   ", "", true},
        {"0", "", true},
        {"0,00", "", true},
        {"  0,00", "", true},
        {"abc", "", false},
        {"1.5", "", false}, // the point is no decimal separator here
        // Would not fit the field: cut, it would read as another number.
        {"123456", "", false},
    };
    for (const auto& f : faelle) {
        const TAnzahlEingabe e = AnzahlPruefen(f.eingabe);
        EXPECT_EQ(e.Text, f.text) << f.eingabe;
        EXPECT_EQ(e.Gueltig, f.gueltig) << f.eingabe;
    }
}

TEST(Eingaben, PositionsTakeDigitsPointsAndBlanks) {
    const struct {
        const char* eingabe;
        const char* text;
        bool gueltig;
    } faelle[] = {
        {"1,2", "1.2", true}, {"", "", true},     {"3 4.5", "3 4.5", true},
        {"12 a", "", false},  {"1-2", "", false}, {"01.02.03", "01.02.03", true},
    };
    for (const auto& f : faelle) {
        std::string p = f.eingabe;
        EXPECT_EQ(PositionPruefen(p), f.gueltig) << f.eingabe;
        EXPECT_EQ(p, f.text) << f.eingabe;
    }
    std::string lang(40, '1');
    EXPECT_TRUE(PositionPruefen(lang));
    EXPECT_EQ(lang, std::string(30, '1'));
}

namespace {

struct Zeile {
    const char* preis;
    const char* anzahl;
    const char* rabatt;
    const char* gruppe;
    const char* gewicht;
    const char* laenge;
};

void TabelleSchreiben(db::TTable& t, const std::vector<Zeile>& zeilen) {
    t.SetDatabaseName(Wurzel());
    t.SetTableName("summen.dbf");
    t.CreateTable(ArbeitsTabellenFelder());
    t.Open();
    int id = 1;
    for (const Zeile& z : zeilen) {
        t.Append();
        t.FieldByName("ARTID").SetAsString(std::to_string(id++));
        t.FieldByName("PREIS").SetAsString(z.preis);
        t.FieldByName("ANZAHL").SetAsString(z.anzahl);
        t.FieldByName("A_RABATT").SetAsString(z.rabatt);
        t.FieldByName("ARTGRP").SetAsString(z.gruppe);
        t.FieldByName("GEWICHT").SetAsString(z.gewicht);
        t.FieldByName("NL").SetAsString(z.laenge);
        t.Post();
    }
}

} // namespace

TEST(Summen, OfASmallSectionAsComputedByHand) {
    db::TTable t;
    TabelleSchreiben(t, {
                            {"   10,00", "  2,00", "    0,00", "129", "    1,50", " 1000,00"},
                            {"  100,00", "  1,00", "   10,00", "93", "    0,00", "  500,00"},
                            {"   50,00", "", "    0,00", "10", "    3,00", " 1000,00"}, // not chosen
                            {"   20,00", "  3,00", "   50,00", "94", "    2,00", "  250,00"},
                        });
    TSummenVorgaben v;
    v.ObjektFaktor = 0.9;   // 10 % on the section
    v.Gruppe26Faktor = 0.8; // 20 % on the project
    v.LZKG = 3000;
    v.TvTz = 5;
    v.TqTz = 10;
    const TAbschnittSummen s = SummenBerechnen(t, v);
    EXPECT_NEAR(s.Liste, 20 + 100 + 60, 1e-9);
    EXPECT_NEAR(s.Summe, 20 + 90 + 30, 1e-9);
    EXPECT_NEAR(s.Netto, 140 * 0.9, 1e-9);
    // 1 x 0.72 on "129" with TvTz; 10 x 0.9 x 0.72 and 6 x 0.5 x 0.72 on "93"/"94" with TqTz.
    EXPECT_NEAR(s.TZ, 0.72 + 6.48 + 2.16, 1e-9);
    EXPECT_NEAR(s.Gewicht, 1.5 * 2 + 2 * 3, 1e-9); // the row of weight 0 adds nothing
    EXPECT_NEAR(s.LZ, 9 * 3000 / 1000.0, 1e-9);
    EXPECT_NEAR(s.Laenge, (2000 + 500 + 750) / 1000.0, 1e-9);

    // The lists of special parts, mounting and accessories carry no weight.
    v.GewichtZaehlt = false;
    const TAbschnittSummen l = SummenBerechnen(t, v);
    EXPECT_EQ(l.Gewicht, 0);
    EXPECT_EQ(l.LZ, 0);
    EXPECT_NEAR(l.Liste, 180, 1e-9);
}

// Rows whose discounted amounts fall on fractions of a cent: 10,30 less 12,5 % is 9,0125,
// shown 9,01; three of them make 27,03 on paper (27,0375 unrounded would show 27,04), and
// 2,5 % off the 27,03 shown leaves 26,35425, shown 26,35 (26,36 from the unrounded sum).
TEST(Summen, TheTotalIsTheSumOfTheRowsInCentsAndTheNetFollowsFromIt) {
    db::TTable t;
    TabelleSchreiben(t, {
                            {"   10,30", "  1,00", "   12,50", "10", "    0,00", "    0,00"},
                            {"   10,30", "  1,00", "   12,50", "10", "    0,00", "    0,00"},
                            {"   10,30", "  1,00", "   12,50", "10", "    0,00", "    0,00"},
                        });
    TSummenVorgaben v;
    v.ObjektFaktor = 0.975;
    const TAbschnittSummen s = SummenBerechnen(t, v);
    EXPECT_EQ(rtl::Format("%8.2f", {BetragGerundet(s.Summe)}), "   27,03");
    EXPECT_EQ(rtl::Format("%8.2f", {BetragGerundet(s.Netto)}), "   26,35");
}

TEST(Summen, TheSurchargeExampleOfGroup129) {
    db::TTable t;
    TabelleSchreiben(t, {{"   10,00", "  2,00", "    0,00", "129", "    0,00", "    0,00"}});
    TSummenVorgaben v;
    v.TvTz = 5;
    EXPECT_NEAR(SummenBerechnen(t, v).TZ, 1.0, 1e-9);
    v.TvTz = 0;
    v.TqTz = 5;
    EXPECT_EQ(SummenBerechnen(t, v).TZ, 0); // group "129" takes TvTz only
}

TEST(Codepage, DosTextsOfTheMasterBecomeWindowsTextsAndBack) {
    // The nine characters both ways; every other byte stays.
    const std::string dos = "\xF8\x8E\x9A\x99\x84\x81\x94\xE1\xFD"
                            "A\xB0";
    const std::string win = "\xB0\xC4\xDC\xD6\xE4\xFC\xF6\xDF\xB2"
                            "A\xB0";
    EXPECT_EQ(OemNachAnsi(dos), win);
    EXPECT_EQ(AnsiNachOem(win.substr(0, 9)), dos.substr(0, 9));
    const std::string lang = std::string(85, 'x') + "\x81";
    EXPECT_EQ(OemNachAnsi(std::string(9, 'a') + std::string(81, '\x81')),
              std::string(9, 'a') + std::string(71, '\xFC'));
    EXPECT_EQ(OemNachAnsi(lang), std::string(80, 'x'));
    EXPECT_EQ(PreisTabelle(6, 12), "read_6_12.DBF");
    EXPECT_EQ(ArbeitsTabelle(13, 1), "write_13_1.dbf");
}

TEST(Codepage, TheDeliveredMasterSaysItsTextsAreInTheDosCodePage) {
    // A reader that goes by the header decodes the article texts of the master as they are
    // written: in code page 850, not as Windows text.
    const std::string datei = std::string(MIVO_SUITE_DIR) + "/0Artikel.dbf";
    std::string inhalt;
    ASSERT_TRUE(rtl::ReadFileBytes(datei, inhalt));
    ASSERT_GT(inhalt.size(), 32u);
    EXPECT_EQ(static_cast<unsigned char>(inhalt[29]), db::dbf::kLanguageDriver850);
    db::TTable t;
    t.SetDatabaseName(MIVO_SUITE_DIR);
    t.SetTableName("0Artikel.dbf");
    t.Open();
    bool umlaut = false;
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string text = t.FieldByName("BEZEICH_1").AsString();
        const std::string utf8 = rtl::ToUtf8(text, 850);
        umlaut = umlaut || utf8.find("\xC3\xBC") != std::string::npos; // ü
        EXPECT_EQ(rtl::FromUtf8(utf8, 1252), OemNachAnsi(text)) << utf8;
    }
    EXPECT_TRUE(umlaut);
}
