// Entries of the field lists: selection lines read and written, lookup by value, the sort
// order with its list marks and dates, and the type-ahead match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numbers.h"
#include "platform/rtl/locale.h"
#include "ui/framework/field_items.h"

using namespace ofenix;

namespace {

// Exercises list entries without any window: selection lines are parsed into a
// TzqMultiEditItemList, and the tests check what the entries hold, how they are written back and
// how the list finds, sorts and places them. Most tests run a table of cases through one loop,
// with SCOPED_TRACE naming the failing case. Lists are built locally, so no entry passes from one
// case to the next; the one shared state is the format settings' window for two-digit years, which
// sorting has to leave as it found it. The expected strings are in the ANSI code page, hence the
// hex escapes.
struct ZeilenFall {
    const char* zeile;
    double wert; // Undefiniert for an empty number
    const char* code;
    const char* texte[3];
    // 'X' is what an entry holds when its text came without a leading '<' or '>'.
    char marke2, marke3;
    const char* info;
    const char* rest;
    // The written form has at least ten semicolons, so short input comes back padded: ";K" becomes
    // "?;K" followed by nine more.
    const char* zurueck; // P_EintragAlsZeile
};

} // namespace

// Columns are number, code, four further fields, texts 1 to 3, info, then the rest with its own
// semicolons kept. A number may be read with comma or point but is written with a comma, so "3.25"
// returns as "3,25"; an undefined one is written as "?".
TEST(FeldEintraege, ZeileLesenUndSchreiben) {
    const ZeilenFall faelle[] = {
        {"-1;;00;Aw_Loe;;;", -1, "", {"", "", ""}, 'X', 'X', "", "", "-1;;00;Aw_Loe;;;;;;;"},
        {"0;;00;Aw_And;;;", 0, "", {"", "", ""}, 'X', 'X', "", "", "0;;00;Aw_And;;;;;;;"},
        // Missing fields stay empty; an empty number is undefined.
        {";K", Undefiniert, "K", {"", "", ""}, 'X', 'X', "", "", "?;K;;;;;;;;;"},
        // Markers leave texts 2 and 3; everything after the info column is the rest.
        {"12,5;C1;A;P1;P2;P3;Rohr;<DN 150;>160 mm;Info;r1;r2;;r4",
         12.5,
         "C1",
         {"Rohr", "DN 150", "160 mm"},
         '<',
         '>',
         "Info",
         "r1;r2;;r4",
         "12,5;C1;A;P1;P2;P3;Rohr;DN 150;160 mm;Info;r1;r2;;r4"},
        {"3.25;x;;;;;a;b;c;i", 3.25, "x", {"a", "b", "c"}, 'X', 'X', "i", "", "3,25;x;;;;;a;b;c;i;"},
        {"?;;;;;;T", Undefiniert, "", {"T", "", ""}, 'X', 'X', "", "", "?;;;;;;T;;;;"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        TzqMultiEditItemList l;
        ASSERT_EQ(P_EintragAusZeile(l, f.zeile, -1), 0);
        const TzqMultiEditItem& e = *l.Eintrag(0);
        // Also covers the undefined number, which f_Gleich has to treat as equal to Undefiniert.
        EXPECT_TRUE(f_Gleich(e.Wert, f.wert));
        EXPECT_EQ(e.Code, f.code);
        EXPECT_EQ(e.Text1, f.texte[0]);
        EXPECT_EQ(e.Text2, f.texte[1]);
        EXPECT_EQ(e.Text3, f.texte[2]);
        EXPECT_EQ(e.Marke2, f.marke2);
        EXPECT_EQ(e.Marke3, f.marke3);
        EXPECT_EQ(e.Info, f.info);
        EXPECT_EQ(e.Rest, f.rest);
        // The height passed above was -1, which leaves the choice to the parser; 16 is the plain
        // row.
        EXPECT_EQ(e.Hoehe, 16);
        EXPECT_EQ(P_EintragAlsZeile(e), f.zurueck);
        // What was written reads back to the same entry, markers aside.
        TzqMultiEditItemList l2;
        // The line carries no height, so it is given again here.
        P_EintragAusZeile(l2, P_EintragAlsZeile(e), 16);
        EXPECT_EQ(P_EintragAlsZeile(*l2.Eintrag(0)), f.zurueck);
    }
}

// Y is the sum of the heights above an entry: 16, 3 and 20 put the rows at 0, 16 and 19 and make
// 39 in all.
TEST(FeldEintraege, PositionenUndHoehen) {
    TzqMultiEditItemList l;
    P_EintragAusZeile(l, "1;;;;;;a", -1);
    P_EintragAusZeile(l, "-2;;;;;;", 3);
    P_EintragAusZeile(l, "2;;;;;;b", 20);
    EXPECT_EQ(l.Gesamthoehe(), 39);
    EXPECT_EQ(l.Eintrag(1)->Y, 16);
    EXPECT_EQ(l.Eintrag(2)->Y, 19);
    // Removing the 3-pixel row has to pull its follower up from 19 to 16 and shrink the total to
    // 36.
    l.Loeschen(1);
    EXPECT_EQ(l.Eintrag(1)->Y, 16);
    EXPECT_EQ(l.Gesamthoehe(), 36);
    // Two entries are left, so 2 is the first index past the end.
    EXPECT_THROW(l.Eintrag(2), std::out_of_range);
    EXPECT_THROW(l.Eintrag(-1), std::out_of_range);
    l.Leeren();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Gesamthoehe(), 0);
}

// Blanks and punctuation are dropped inside a text, so a blank in SuchText only separates one text
// from the next.
TEST(FeldEintraege, SuchTextUndTreffer) {
    EXPECT_EQ(P_SuchText("DN150 / 160"), "DN150160");
    EXPECT_EQ(P_SuchText("a-b.c_d e/f"), "ABCDEF");
    // The search keeps the umlaut as one letter, whereas P_SortText spells it out.
    EXPECT_EQ(P_SuchText("\xF6lkessel"), "\xD6LKESSEL"); // ANSI upper case
    TzqMultiEditItemList l;
    // Search mode 1 takes text 1 only, 2 texts 1 and 2, others all three.
    P_EintragHinzufuegen(l, "", "", 1, "", "", "", "DN150 / 160", "Stahl", "x", 1, 'X', 'X', "", "", 16);
    P_EintragHinzufuegen(l, "", "", 2, "", "", "", "DN150 / 160", "Stahl", "x", 2, 'X', 'X', "", "", 16);
    P_EintragHinzufuegen(l, "", "", 3, "", "", "", "DN150 / 160", "Stahl", "x", 3, 'X', 'X', "", "", 16);
    EXPECT_EQ(l.Eintrag(0)->SuchText, "DN150160");
    EXPECT_EQ(l.Eintrag(1)->SuchText, "DN150160 STAHL");
    EXPECT_EQ(l.Eintrag(2)->SuchText, "DN150160 STAHL X");
    EXPECT_TRUE(f_PasstZuSuche(*l.Eintrag(0), {"DN", "150"}));
    // No words, or an empty word, exclude nothing; the other words each have to occur somewhere in
    // SuchText.
    EXPECT_TRUE(f_PasstZuSuche(*l.Eintrag(0), {}));
    EXPECT_TRUE(f_PasstZuSuche(*l.Eintrag(0), {"", "160"}));
    EXPECT_FALSE(f_PasstZuSuche(*l.Eintrag(0), {"DN", "STAHL"}));
    EXPECT_TRUE(f_PasstZuSuche(*l.Eintrag(1), {"DN", "STAHL"}));
}

// The inexact search takes the smallest distance: for 17 in 10, 20, 25 these are 7, 3 and 8,
// giving index 1. Looking for Undefiniert yields the first entry, or -1 in an empty list.
TEST(FeldEintraege, IndexVonWert) {
    auto liste = [](std::vector<double> werte) {
        auto l = std::make_unique<TzqMultiEditItemList>();
        for (double w : werte)
            P_EintragHinzufuegen(*l, "", "", w, "", "", "", "", "", "", 3, 'X', 'X', "", "", 16);
        return l;
    };
    struct Fall {
        std::vector<double> werte;
        bool exakt;
        double x;
        int index;
    };
    const Fall faelle[] = {
        {{10, 20, 25}, false, 17, 1},    {{14, 20}, false, 17, 1}, // equally near: the later entry
        {{20, 14}, false, 17, 1},        {{5, 7, 7}, true, 7, 2},  // exact: the last one
        {{5, 7}, true, 6, -1},           {{5, 7}, false, 7, 1},        {{5, 7}, true, Undefiniert, 0},
        {{5, 7}, false, Undefiniert, 0}, {{}, false, Undefiniert, -1}, {{}, false, 3, -1},
        {{1e11}, false, 0, -1},          // too far away to be taken at all
        {{Undefiniert, 4}, false, 1, 1}, // an undefined number is never near
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "x=" << f.x << " exakt=" << f.exakt);
        EXPECT_EQ(liste(f.werte)->IndexVonWert(f.exakt, f.x), f.index);
    }
}

namespace {

// Joins the codes in list order, so one string comparison shows the whole sequence.
std::string Reihenfolge(const TzqMultiEditItemList& l) {
    std::string s;
    for (int i = 0; i < l.Count(); ++i) {
        if (i) s += ',';
        s += l.Eintrag(i)->Code;
    }
    return s;
}

struct SortFall {
    const char* name;
    std::vector<const char*> zeilen; // code = the expected place's name
    // Text columns count from 0; 99 fills a slot that takes no part in the order.
    int s1, s2, s3, datum;
    bool absteigend;
    bool mitZahl;
    const char* erwartet;
};

} // namespace

// List marks come out as 0, -2, -3, -4 ahead of the positive number, although their texts run Y,
// Z, X, B. A text that is no date sorts before the dates when ascending.
TEST(FeldEintraege, Sortieren) {
    const SortFall faelle[] = {
        {"Umlaute wie ausgeschrieben",
         {"1;ofen;;;;;Ofen", "2;oel;;;;;Oel", "3;abc;;;;;abc", "4;zug;;;;;Zug"},
         0,
         99,
         99,
         99,
         false,
         false,
         "abc,oel,ofen,zug"},
        {"Listenmarken vor Zahlen, gleich welche Texte",
         {"5;fuenf;;;;;A", "-2;trenner;;;;;Z", "0;andere;;;;;Y", "-3;marke;;;;;X", "-4;minus4;;;;;B"},
         0,
         99,
         99,
         99,
         false,
         false,
         "andere,trenner,marke,minus4,fuenf"},
        {"zweite Spalte entscheidet bei gleichem Text",
         {"1;b;;;;;Rohr;2", "2;a;;;;;Rohr;1", "3;c;;;;;Bogen;9"},
         0,
         1,
         99,
         99,
         false,
         false,
         "c,a,b"},
        {"Datum aufsteigend, zweistellige Jahre im Fenster 79",
         {"1;d2000;;;;;01.01.00", "2;d1990;;;;;01.06.90", "3;d1950;;;;;1.1.50", "4;kein;;;;;kein Datum"},
         0,
         99,
         99,
         0,
         false,
         false,
         "kein,d1950,d1990,d2000"},
        {"Datum absteigend",
         {"1;alt;;;;;01.01.1999", "2;neu;;;;;02.01.1999"},
         0,
         99,
         99,
         0,
         true,
         false,
         "neu,alt"},
        {"Zahlfunktion vor den Texten",
         {"1;drei;;;;;A", "2;eins;;;;;B", "3;zwei;;;;;C"},
         0,
         99,
         99,
         99,
         false,
         true,
         "eins,zwei,drei"},
        // Not stable: the class library's quicksort swaps equal entries around the middle.
        {"gleiche Eintraege in der Reihenfolge des Quicksorts",
         {"1;a;;;;;x", "2;b;;;;;x", "3;c;;;;;x"},
         99,
         99,
         99,
         99,
         false,
         false,
         "c,b,a"},
    };
    const int fensterVorher = rtl::FormatSettings().TwoDigitYearCenturyWindow;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TzqMultiEditItemList l;
        for (const char* z : f.zeilen)
            P_EintragAusZeile(l, z, -1);
        // The number function orders by the entries' codes.
        TEintragZahl zahl;
        // Otherwise zahl stays empty and the texts decide. With it, A, B, C get 3, 1, 2, which
        // overrides the alphabetical order.
        if (f.mitZahl)
            zahl = [](const TzqMultiEditItem& e) {
                return e.Code == "eins" ? 1.0 : e.Code == "zwei" ? 2 : 3;
            };
        // With three equal entries the first exchange around the middle one swaps a and c, which
        // gives "c,b,a".
        l.Sortieren(f.s1, f.s2, f.s3, f.datum, f.absteigend, zahl);
        EXPECT_EQ(Reihenfolge(l), f.erwartet);
        // Sorting moves entries together with their old Y, so the positions have to be recomputed
        // from the top.
        std::int32_t y = 0;
        for (int i = 0; i < l.Count(); ++i) {
            EXPECT_EQ(l.Eintrag(i)->Y, y);
            y += l.Eintrag(i)->Hoehe;
        }
        // Checked after each case, since a changed window would alter how later two-digit years
        // are read.
        EXPECT_EQ(rtl::FormatSettings().TwoDigitYearCenturyWindow, fensterVorher);
    }
}

// Both spellings of a word give the same key, so an umlaut sorts among the words written with
// "OE"; the sharp s becomes "SS".
TEST(FeldEintraege, SortTextSchreibtUmlauteAus) {
    EXPECT_EQ(P_SortText("\xD6l"), "OEL");
    EXPECT_EQ(P_SortText("Oel"), "OEL");
    EXPECT_EQ(P_SortText("gr\xFC\xDF"), "GRUESS");
    EXPECT_EQ(P_SortText("\xE4"), "AE");
}
