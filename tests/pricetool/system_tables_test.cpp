// The system and weight tables: records read and written through their layout tables,
// short files refused, built-in names, and the order of the offered systems.
#include "tarifo_fixture.h"

#include "pricetool/main/file_copy.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/system_tables.h"

using namespace tarifo;
using namespace tarifo_test;

// Turns records into bytes and compares them at fixed offsets, then reads them back. The later
// tests send whole tables through files in the Wurzel() folder and fill one slot list twice.
// Tables, widths and slots are indexed from 1, while record bytes and the list of expected systems
// count from 0, so the checks convert between the two.
TEST(SystemTables, RecordsHaveTheirFixedLayout) {
    TSystemSatz s;
    s.Code = "11";
    s.DN[1] = "80";
    s.DN[2] = "130";
    for (long i = 3; i <= 19; ++i)
        s.DN[i] = "X";
    s.Name = "ein Name, der länger ist als dreißig Zeichen";
    const std::string r = SystemSatzSchreiben(s);
    ASSERT_EQ(r.size(), kSystemSatzGroesse);
    // A field is a length byte followed by its characters. The literal is split so that the hex
    // escape ends before the digits of the text.
    EXPECT_EQ(r.substr(0, 3), std::string("\x02"
                                          "11",
                                          3));
    // A text shorter than its field is filled up with a zero byte, so the length is passed
    // explicitly.
    EXPECT_EQ(r.substr(3, 4), std::string("\x02"
                                          "80\0",
                                          4));
    EXPECT_EQ(r.substr(7, 4), std::string("\x03"
                                          "130",
                                          4));
    // Code takes 3 bytes and the 19 widths 4 each, so the length byte of Name sits at 3 + 19 * 4 =
    // 79.
    EXPECT_EQ(static_cast<unsigned char>(r[79]), 30u); // cut to its capacity
    const TSystemSatz z = SystemSatzLesen(r);
    EXPECT_EQ(z.Code, "11");
    EXPECT_EQ(z.DN[2], "130");
    EXPECT_EQ(z.DN[19], "X");
    EXPECT_EQ(z.Name, s.Name.substr(0, 30));

    TGewichtSatz g;
    g.Code = "40";
    g.Wert[1] = "2,80";
    g.Wert[19] = "12345678";
    const std::string gr = GewichtSatzSchreiben(g);
    ASSERT_EQ(gr.size(), kGewichtSatzGroesse);
    EXPECT_EQ(gr.substr(3, 5), std::string("\x04"
                                           "2,80",
                                           5));
    // Each weight takes 9 bytes, so Wert[19] starts at 3 + 18 * 9 = 165; its eight characters fill
    // the field.
    EXPECT_EQ(gr.substr(165, 9), std::string("\x08"
                                             "12345678",
                                             9));
    EXPECT_EQ(GewichtSatzLesen(gr).Wert[19], "12345678");
}

TEST(SystemTables, ShortOrMissingFilesAreInputOutputErrors) {
    TSystemTabelle t;
    EXPECT_THROW(SystemTabelleLesen(Wurzel() + "/Tabellen.dat", t), EInOutError);
    // 29 whole records still lack record 30, so a size that divides evenly is not enough.
    ASSERT_TRUE(rtl::WriteFileBytes(Wurzel() + "/Tabellen.dat", std::string(29 * kSystemSatzGroesse, '\0')));
    EXPECT_THROW(SystemTabelleLesen(Wurzel() + "/Tabellen.dat", t), EInOutError);
    TGewichtTabelle g;
    ASSERT_TRUE(rtl::WriteFileBytes(Wurzel() + "/Gewicht.dat", std::string(18 * kGewichtSatzGroesse, '\0')));
    EXPECT_THROW(GewichtTabelleLesen(Wurzel() + "/Gewicht.dat", g), EInOutError);

    for (long k = 1; k <= kSystemAnzahl; ++k)
        t[k].Code = std::string(SystemCode(static_cast<int>(k)));
    t[30].Name = "aus der Datei";
    // The 29-record file is still there under the other spelling. A second file beside it would
    // leave the short one to be read below.
    ASSERT_TRUE(SystemTabelleSchreiben(Wurzel() + "/tabellen.DAT", t));
    TSystemTabelle gelesen;
    SystemTabelleLesen(Wurzel() + "/Tabellen.dat", gelesen); // found in another letter case
    EXPECT_EQ(gelesen[5].Code, "98");
    EXPECT_EQ(gelesen[30].Name, "aus der Datei");
    // Replaces the names read from the file with the built-in ones and leaves the codes alone.
    SystemNamenSetzen(gelesen);
    EXPECT_EQ(gelesen[30].Name, "Pyronal");
    EXPECT_EQ(gelesen[30].Code, "90");
    EXPECT_EQ(gelesen[24].Name, Key("Schornsteinkopfzubehör"));
    EXPECT_EQ(gelesen[17].Name, Key("PP LAS weiß"));
}

TEST(SystemTables, SlotsOfferTheSystemsInTheirOrder) {
    TSystemSlots slots{};
    SystemSlotsFuellen(slots, false);
    const int erwartet[] = {1,  2,  3,  4,  5,  6,  7,  22, 8,  11, 10, 21, 23,
                            16, 12, 17, 20, 26, 27, 28, 29, 25, 24, 13, 14, 15};
    for (long i = 1; i <= 26; ++i)
        EXPECT_EQ(slots[i], erwartet[i - 1]) << i;
    // The Pyronal line follows, after the second manufacturer's two systems in its mode.
    EXPECT_EQ(slots[27], 30);
    for (long i = 28; i <= 50; ++i)
        EXPECT_EQ(slots[i], kLeererSlot) << i;
    // Refills the same list: 18 and 19 push system 30 from slot 27 to slot 29.
    SystemSlotsFuellen(slots, true);
    EXPECT_EQ(slots[27], 18);
    EXPECT_EQ(slots[28], 19);
    EXPECT_EQ(slots[29], 30);
    EXPECT_EQ(slots[30], kLeererSlot);
    // System 9 is never offered.
    for (int s : slots)
        EXPECT_NE(s, 9);
}
