// The word-processor documents built from the shipped templates and read back with the
// RTF reader: the complete offer as a whole, the totals of the priced documents as a table
// of hand-worked cases, the short offer, delivery note and bill of quantities, the
// letterhead's variants, the letter and the cross-section document, the characters of the
// file, and (where LibreOffice is installed) every kind converted by it.
#include "document_fixture.h"

#include "pricetool/docs/document_build.h"
#include "tests/support/foreign_rtf_text.h"

#include "platform/rtf/text.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <cctype>
#include <cstdlib>
#include <functional>

using namespace tarifo;
using namespace tarifo_test;

namespace {

using Zeile = std::vector<std::string>;

// System lines of the two sample systems. They close the description of an item in the priced
// documents, and the first one also opens the approval line of section 1.
const std::string kEW = "EW 0,6 mm 130 mm";
const std::string kDW = "DW 150 mm";
// The leading line break belongs to the expected cell: the dots stand on its second line. The
// unit-price column of the bill of quantities has a shorter run of its own.
const std::string kStriche15 = "\n...............";

// The rows of the item tables of the sample project as the priced documents type them.
Zeile Laenge(const std::string& preis, const std::string& summe) {
    // Cells in column order: position, quantity, description, unit price, total. The position is
    // empty because the sample project numbers none. The description is name, system line, then
    // article number and second text joined by " / ". Both price cells are passed in whole, line
    // breaks included, since they vary with discounts and offer type.
    return {"", "2,00", "Längenelement 1000 mm\n" + kEW + "\nN-110101 / EW DN 130", preis, summe};
}
Zeile Bogen(const std::string& preis, const std::string& summe) {
    return {"", "1,00", "Bogen 45°\n" + kEW + "\nN-110102 / EW DN 130", preis, summe};
}
Zeile Halter(const std::string& preis, const std::string& summe) {
    // Stored in section 3 ahead of the pipe below, although its article number is the higher one,
    // so tests expect this row first.
    return {"", "1,00", "Wandhalter\n" + kDW + "\nN-60202 / DW DN 150", preis, summe};
}
Zeile Rohr(const std::string& preis, const std::string& summe) {
    return {"", "3,00", "Rohr 500 mm\n" + kDW + "\nN-60201 / DW DN 150", preis, summe};
}
// Heading row of the priced item tables. Its first cell is also the key by which the tests look
// those tables up.
const Zeile kKopfPreise = {"Pos.", "Menge", "Bezeichnung", "Einzelpreis €", "Gesamtpreis €"};

// A 2 x 2 bitmap of 24 bits.
std::string Bitmap() {
    // Size of the result: 14 bytes of file header and 40 of info header make the pixel offset 54.
    // A row of 2 pixels takes 6 bytes, padded to 8, so two rows are 16 bytes and the file is 70.
    std::string b = "BM";
    // Appends the lowest n bytes of v, least significant first, as the bitmap format stores its
    // numbers: le(70, 4) gives 46 00 00 00 in hexadecimal.
    const auto le = [&b](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // Order and widths follow the bitmap headers: file size, reserved, pixel offset, then header
    // size, width, height, planes, bits per pixel, compression, image size, two resolutions and
    // two colour counts. A changed width here shifts the fields behind it.
    le(70, 4), le(0, 4), le(54, 4), le(40, 4), le(2, 4), le(2, 4), le(1, 2), le(24, 2), le(0, 4), le(16, 4),
        le(2835, 4), le(2835, 4), le(0, 4), le(0, 4);
    // Two padded pixel rows in one grey tone; must match the 16 declared as image size above.
    b += std::string(16, '\x7f');
    return b;
}

// Adds nothing to the fixture; it gives the tests here a suite name of their own. The sample
// project, its folder, the collected warnings and the build helpers are inherited.
class Dokumente : public DokumentProjekt {};

} // namespace

// Reference case for the tests below: the sample project unchanged. Section 1 is 2 x 75 + 1 x 50 =
// 200 less 10 %, section 3 is 1 x 10 + 3 x 30 = 100 without a discount, and the object discount is
// 5 %.
TEST_F(Dokumente, TheCompleteOfferListsEverySectionWithItsPricesAndTotals) {
    const TDokumentText d = Bauen(Angaben(kDruckKomplettAngebot));
    EXPECT_TRUE(warnungen.empty());
    // "{_" opens a placeholder of the templates, so finding it in the result means that a field
    // was not filled or not removed.
    EXPECT_FALSE(d.Hat("{_")) << d.text;
    // Letterhead, sender line, recipient, date and customer number.
    ASSERT_GE(d.tabellen.size(), 2u);
    // The right cell begins with an empty line: that is the logo's place, which reads "[Bild]"
    // when a picture is inserted.
    EXPECT_EQ(d.tabellen[0], (TTabelleText{{"Ofenbau Kern GmbH\nHeizung und Abgastechnik\nLindenweg 4\n12345 Musterstadt",
                                            "\n0123 4567\n0123 4568\n0170 1234567"}}));
    // Nine rows, even where nothing is filled in: the last four are the places of phone, fax,
    // mobile and e-mail, which stay as empty rows when the customer has none.
    EXPECT_EQ(d.tabellen[1], (TTabelleText{{"Ofenbau Kern GmbH\nHeizung und Abgastechnik - Lindenweg 4 - 12345 Musterstadt", ""},
                                           {"Familie Berger", "Datum: 12. März 2024"},
                                           {"", "K-2040"},
                                           {"Am Hang 3", ""},
                                           {"54321 Talheim", ""},
                                           {"", ""},
                                           {"", ""},
                                           {"", ""},
                                           {"", ""}}));
    // The title carries text lines 1 and 2; the text block only lines 3 and 4.
    const auto titel = std::find(d.absaetze.begin(), d.absaetze.end(), "Angebot Nr. Angebot 2024-017");
    // Has to be an ASSERT, because the next check reads the paragraph after the one found.
    ASSERT_NE(titel, d.absaetze.end()) << d.text;
    EXPECT_EQ(*(titel + 1), "Text 2 Schornsteinsanierung");
    // A count of one shows that the line moved into the title and was not printed again in the
    // text block.
    EXPECT_EQ(d.Anzahl("Schornsteinsanierung"), 1);
    EXPECT_EQ(d.Anzahl("Bauvorhaben Berger"), 1);

    // One block per section: heading, approval line, items, section total.
    const auto abschnitt1 = std::find(d.absaetze.begin(), d.absaetze.end(), "Schornstein Küche");
    ASSERT_NE(abschnitt1, d.absaetze.end());
    // The approval line directly follows the section heading, with no paragraph between them.
    EXPECT_EQ(*(abschnitt1 + 1), kEW + " Zul.-Nr. Z-TEST-11");
    const auto abschnitt3 = std::find(d.absaetze.begin(), d.absaetze.end(), "Außenwand");
    ASSERT_NE(abschnitt3, d.absaetze.end());
    // Section 3 has nothing to print as approval line, but its paragraph remains, empty, between
    // heading and table.
    EXPECT_EQ(*(abschnitt3 + 1), "");
    // The second line of a unit price names the article group. The empty lines at the end of the
    // total cell are part of the expected text, so a change in the cell's spacing fails here too.
    EXPECT_EQ(d.Tabelle("Pos.", 0),
              (TTabelleText{kKopfPreise, Laenge("75,00\nW1", "150,00\n\n\n"), Bogen("50,00\nW2", "50,00\n\n\n")}));
    // The rows follow the order in which the section stores its articles, not their order in the
    // price table.
    EXPECT_EQ(d.Tabelle("Pos.", 1),
              (TTabelleText{kKopfPreise, Halter("10,00\nW6", "10,00\n\n\n"), Rohr("30,00\nW6", "90,00\n\n\n")}));
    // Two tables for a project with three section places: the second section is not in use here
    // and must not leave an empty table behind.
    EXPECT_TRUE(d.Tabelle("Pos.", 2).empty());
    // The discount row appears just for a section that has a discount: 200,00 less 10 % is 180,00.
    // Section 3 has none and gets the total row alone.
    EXPECT_EQ(d.Tabelle("Summe Abschnitt", 0),
              (TTabelleText{{"Summe Abschnitt", "200,00"}, {"abzüglich Abschnittsrabatt", "10,00 %", "netto", "180,00"}}));
    EXPECT_EQ(d.Tabelle("Summe Abschnitt", 1), (TTabelleText{{"Summe Abschnitt", "100,00"}}));
    // 180 + 100, less 5 %, 19 % VAT; section 1 is discounted, so no group subtotals.
    EXPECT_EQ(d.Tabelle("Summe netto"), (TTabelleText{{"Summe netto", "", "€", "280,00"},
                                                     {"abzüglich Objektrabatt", "5,00 %", "€", "266,00"},
                                                     {"19,00 % Mehrwertsteuer", "€", "50,54"},
                                                     {"Gesamtbetrag", "€", "316,54"},
                                                     {"", "", ""}}));
    // Two empty lines between the greeting and the sender's two name lines leave room for the
    // signature.
    EXPECT_EQ(d.Anzahl("Mit freundlichen Grüßen\n\n\nOfenbau Kern GmbH\nHeizung und Abgastechnik"), 1);
    // A4, as the template sets it.
    EXPECT_EQ(d.dok.page.paperWidth, 11906);
    EXPECT_EQ(d.dok.page.paperHeight, 16838);
}

// A section whose system this price list lacks (system 25 has no width in the sample
// table): every document with sections is made for the rest, the user told which section
// is missing; the totals are those of the rest.
TEST_F(Dokumente, ASectionOfASystemThisPriceListLacksIsLeftOutAndNamed) {
    // Guards the premise of the test: if the sample table gave system 25 a width, the section
    // would be built normally and the checks below would test nothing.
    ASSERT_EQ(projekt.Systeme[25].DN[1], "X");
    TAbschnittSatz fremd = Abschnitt(A("Fremdes System"), "25", "1", "0,00", {{"250101", "  4,00"}});
    // The new record replaces the whole section, so the general text lines of the old one are
    // carried over to keep the rest of the project as it was.
    fremd.Zeilen = projekt.Abschnitte[2].Zeilen;
    projekt.Abschnitte[2] = fremd;
    // The list of section names is held apart from the sections and must be brought in step by
    // hand.
    projekt.Liste[2] = projekt.Abschnitte[2].Name;
    for (const int art : {kDruckKomplettAngebot, kDruckKurzAngebot, kDruckAuftrag, kDruckLieferschein, kDruckLV}) {
        SCOPED_TRACE(art);
        // Warnings add up over builds; cleared here so that the count below belongs to this kind
        // alone.
        warnungen.clear();
        const TDokumentText d = Bauen(Angaben(art));
        EXPECT_FALSE(d.Hat("{_")) << d.text;
        EXPECT_FALSE(d.Hat("Fremdes System")) << d.text;
        // One warning for one missing section, giving its name and its number in the project, so
        // the user can find it.
        ASSERT_EQ(warnungen.size(), 1u);
        EXPECT_NE(warnungen[0].find("\"Fremdes System\" (Nr. 2)"), std::string::npos) << warnungen[0];
        // The short offer merges the sections into one table and prints no section headings, so
        // there is nothing to count.
        if (art == kDruckKurzAngebot) continue;
        // The blocks of the two other sections, each filled with its own heading.
        EXPECT_EQ(d.Anzahl("Schornstein Küche"), 1);
        EXPECT_EQ(d.Anzahl("Außenwand"), 1);
    }
    // 180 + 100, less 5 %, 19 % VAT, as without the section.
    const TDokumentText d = Bauen(Angaben(kDruckKomplettAngebot));
    EXPECT_EQ(d.Tabelle("Summe netto"), (TTabelleText{{"Summe netto", "", "€", "280,00"},
                                                     {"abzüglich Objektrabatt", "5,00 %", "€", "266,00"},
                                                     {"19,00 % Mehrwertsteuer", "€", "50,54"},
                                                     {"Gesamtbetrag", "€", "316,54"},
                                                     {"", "", ""}}));
    // The letter carries no section and no note.
    warnungen.clear();
    // The section is still in the project, so an empty list of warnings shows that the letter does
    // not look at the systems at all.
    Bauen(Angaben(kDruckBrief));
    EXPECT_TRUE(warnungen.empty());

    // Without a section left there is no document, and the message names a section.
    for (int n : {1, 3})
        projekt.Abschnitte[n].SystemNr = "25";
    // Taken after the change to the project, so that it describes the altered sections.
    TDokumentAngaben a = Angaben(kDruckKomplettAngebot);
    // Removes the file left by the builds above; otherwise the check at the end could not tell an
    // old document from a new one.
    ASSERT_TRUE(rtl::DeleteFile(a.ProjektOrdner + a.DokumentDatei));
    // Called directly and not through the fixture's helper, because here the build is expected to
    // throw.
    office::TWordApplication word;
    try {
        DokumentErzeugen(word, a, {});
        ADD_FAILURE() << "built";
    } catch (const EBereichOhneSystem& e) {
        // The message is in the ANSI code page while the literals here are UTF-8; without the
        // conversion the umlaut would not match. With several sections missing, the first one is
        // named.
        EXPECT_NE(rtf::FromAnsi(e.what()).find("\"Schornstein Küche\" (Nr. 1)"), std::string::npos) << e.what();
    }
    // The refused build leaves no file, not even a copy of the template.
    EXPECT_FALSE(rtl::FileExists(a.ProjektOrdner + a.DokumentDatei));
}

// The rule behind the figures: amounts are rounded where they are printed, and later steps go on
// from the printed amount. With 3,33 % on 280 the net is 270,676, printed 270,68; its tax is
// 51,4292, printed 51,43; the sum is 322,11, while the unrounded way would give 322,10.
TEST_F(Dokumente, TotalsDiscountsAndVatAsWorkedOutByHand) {
    // One case: setzen alters the sample data before the build, summen is the whole totals table
    // expected, and pruefen holds further checks on the document or is null when the totals say
    // enough.
    struct Fall {
        const char* name;
        std::function<void(TDokumentAngaben&)> setzen;
        TTabelleText summen;
        std::function<void(const TDokumentText&)> pruefen;
    };
    // Removes the section discount of section 1 and the object discount, which is kept at index 26
    // of that section's discounts. Without them the net sum is 300 and the subtotals by article
    // group appear.
    const auto rabattfrei = [](TDokumentAngaben& a) {
        a.Projekt.Abschnitte[1].ObjektRabatt = "0,00";
        a.Projekt.Abschnitte[1].Rabatt[26] = "0,00";
    };
    // Article group W1 ("10") with a price surcharge of 4 % and a customer discount of 10 %.
    const auto konditionen = [&](TDokumentAngaben& a) {
        rabattfrei(a);
        // Switches the customer's conditions on. Discounts and surcharges share their index with
        // the article group, so index 1 below belongs to W1.
        a.KonditionenAn = true;
        a.Projekt.Abschnitte[1].Rabatt[1] = "10,00";
        a.Projekt.Abschnitte[1].TZ[1] = "4,00";
    };
    // Line totals with fractions of a cent.
    const auto bruchteile = [&](TDokumentAngaben& a) {
        // Starts from the undiscounted project, so that rounding of the two lines is the sole
        // influence on the totals.
        rabattfrei(a);
        a.KonditionenAn = true;
        a.Projekt.Abschnitte[1].Rabatt[1] = "12,50";
        a.Projekt.Abschnitte[1].TZ[1] = "0,50";
        a.Projekt.Abschnitte[1].Rabatt[2] = "17,50";
        a.Projekt.Abschnitte[1].TZ[2] = "0,50";
    };
    const Zeile mwst19 = {"19,00 % Mehrwertsteuer", "€"};
    const std::vector<Fall> faelle = {
        {"standard offer without discounts: 300, groups by their list totals",
         rabattfrei,
         {{"Summe netto", "", "€", "300,00"},
          {"19,00 % Mehrwertsteuer", "€", "57,00"},
          {"Gesamtbetrag", "€", "357,00"},
          {"", "", ""},
          {"Warengruppe W1", "€", "150,00"},
          {"Warengruppe W2", "€", "50,00"},
          {"Warengruppe W6", "€", "100,00"}},
         nullptr},
        {"object discount 5 % on 280, surcharge 4,00 charged on top",
         [](TDokumentAngaben& a) {
             // The surcharge is added after the object discount and is taxed: 266 + 4 = 270, of
             // which 19 % is 51,30, and 270 + 51,30 = 321,30. The note and the tax label share one
             // row, with their amounts on two lines of a cell.
             a.LZAktiv = true;
             a.LzText = "    4,00";
         },
         {{"Summe netto", "", "€", "280,00"},
          {"abzüglich Objektrabatt", "5,00 %", "€", "266,00"},
          {"zzgl. des bei der Auftragserteilung geltenden Legierungs-/Teuerungszuschlags. Stand 12.03.2024\n"
           "19,00 % Mehrwertsteuer",
           "€\n€", "    4,00\n51,30"},
          {"Gesamtbetrag", "€", "321,30"},
          {"", "", ""}},
         nullptr},
        {"object discount 3,33 % on 280: 270,68 and its tax 51,43 printed, 322,11 the sum of both",
         [](TDokumentAngaben& a) { a.Projekt.Abschnitte[1].Rabatt[26] = "3,33"; },
         {{"Summe netto", "", "€", "280,00"},
          {"abzüglich Objektrabatt", "3,33 %", "€", "270,68"},
          {"19,00 % Mehrwertsteuer", "€", "51,43"},
          {"Gesamtbetrag", "€", "322,11"},
          {"", "", ""}},
         nullptr},
        {"surcharge contained in the prices",
         [](TDokumentAngaben& a) {
             a.LZAktiv = true;
             a.LzText = "    4,00";
             // A percentage of zero turns the surcharge from an amount on top into a mere note:
             // the 4,00 is not printed or added, and the totals equal those of the case without a
             // surcharge.
             a.Projekt.Abschnitte[1].LzProzent = "0,00";
         },
         {{"Summe netto", "", "€", "280,00"},
          {"abzüglich Objektrabatt", "5,00 %", "€", "266,00"},
          {"Legierungs-/Teuerungszuschlag ist berücksichtigt\n19,00 % Mehrwertsteuer", "\n€", "50,54"},
          {"Gesamtbetrag", "€", "316,54"},
          {"", "", ""}},
         nullptr},
        {"surcharge note not allowed",
         [](TDokumentAngaben& a) {
             a.LZAktiv = true;
             // Takes precedence over the active surcharge: neither note nor amount appears and the
             // 4,00 is not charged.
             a.LZDruck = false;
             a.LzText = "    4,00";
         },
         {{"Summe netto", "", "€", "280,00"},
          {"abzüglich Objektrabatt", "5,00 %", "€", "266,00"},
          {"19,00 % Mehrwertsteuer", "€", "50,54"},
          {"Gesamtbetrag", "€", "316,54"},
          {"", "", ""}},
         nullptr},
        {"price surcharge 4 % and discount 10 %: 2 x 75 x 1,04 x 0,9 = 140,40",
         konditionen,
         {{"Summe netto", "", "€", "290,40"},
          {"19,00 % Mehrwertsteuer", "€", "55,18"},
          {"Gesamtbetrag", "€", "345,58"},
          {"", "", ""},
          {"Warengruppe W1", "€", "156,00"},
          {"Warengruppe W2", "€", "50,00"},
          {"Warengruppe W6", "€", "100,00"}},
         [](const TDokumentText& d) {
             // The surcharged price 75 x 1,04 = 78,00 is shown beneath the list price, and the
             // discount stands beside the group. The total is 2 x 78 x 0,9 = 140,40, whereas the
             // group subtotal of 156,00 includes the surcharge but not the discount.
             EXPECT_EQ(d.Tabelle("Pos.", 0)[1],
                       Laenge("75,00\n+ 4,00 % TZ\n   78,00\nW1    10,00 %", "140,40\n\n\n"));
         }},
        {"line totals of fractions of a cent: the section total adds up the printed lines",
         bruchteile,
         // 2 x 75 x 1,005 x 0,875 = 131,90625 and 50 x 1,005 x 0,825 = 41,45625, printed
         // 131,91 and 41,46: 173,37 (not 173,36 of the unrounded sum), + 100 of section 3.
         {{"Summe netto", "", "€", "273,37"},
          {"19,00 % Mehrwertsteuer", "€", "51,94"},
          {"Gesamtbetrag", "€", "325,31"},
          {"", "", ""},
          {"Warengruppe W1", "€", "150,75"},
          {"Warengruppe W2", "€", "50,25"},
          {"Warengruppe W6", "€", "100,00"}},
         [](const TDokumentText& d) {
             // The line total is worked out from the unrounded unit price: 2 x 75,375 x 0,875 =
             // 131,90625 gives 131,91. From the printed 75,38 it would be 131,915 and round to
             // 131,92.
             EXPECT_EQ(d.Tabelle("Pos.", 0)[1],
                       Laenge("75,00\n+ 0,50 % TZ\n   75,38\nW1    12,50 %", "131,91\n\n\n"));
             // Adds the two printed line totals, 131,91 + 41,46, so a reader who checks the column
             // by hand arrives at the same figure.
             EXPECT_EQ(d.Tabelle("Summe Abschnitt", 0), (TTabelleText{{"Summe Abschnitt", "173,37"}}));
         }},
        {"a section discount is taken off the section total as printed",
         [&](TDokumentAngaben& a) {
             bruchteile(a);
             // Set after bruchteile, which resets the section discount to zero. The reverse order
             // would lose the 2,50.
             a.Projekt.Abschnitte[1].ObjektRabatt = "2,50";
         },
         // 173,37 less 2,5 % is 169,035750, printed 169,04 (169,03 from 173,3625).
         {{"Summe netto", "", "€", "269,04"},
          {"19,00 % Mehrwertsteuer", "€", "51,12"},
          {"Gesamtbetrag", "€", "320,16"},
          {"", "", ""}},
         [](const TDokumentText& d) {
             // Going on from the printed 173,37, the discounted section is 169,04; with section 3
             // that makes the 269,04 of the totals table.
             EXPECT_EQ(d.Tabelle("Summe Abschnitt", 0),
                       (TTabelleText{{"Summe Abschnitt", "173,37"},
                                     {"abzüglich Abschnittsrabatt", "2,50 %", "netto", "169,04"}}));
         }},
        {"net-price offer: net unit prices, no group subtotals",
         [&](TDokumentAngaben& a) {
             konditionen(a);
             // Value "1" of this line selects the net-price offer: the unit price is 75 x 1,04 x
             // 0,9 = 70,20 and the cell shows no list price, surcharge, group or discount. The
             // line total stays 140,40.
             a.Projekt.Abschnitte[1].Zeilen[16] = "1";
         },
         {{"Summe netto", "", "€", "290,40"},
          {"19,00 % Mehrwertsteuer", "€", "55,18"},
          {"Gesamtbetrag", "€", "345,58"},
          {"", "", ""}},
         [](const TDokumentText& d) { EXPECT_EQ(d.Tabelle("Pos.", 0)[1], Laenge("70,20", "140,40\n\n\n")); }},
        {"fixed-price offer: no prices, no section totals",
         [](TDokumentAngaben& a) { a.Projekt.Abschnitte[1].Zeilen[16] = "2"; },
         {{"Summe netto", "", "€", "280,00"},
          {"abzüglich Objektrabatt", "5,00 %", "€", "266,00"},
          {"19,00 % Mehrwertsteuer", "€", "50,54"},
          {"Gesamtbetrag", "€", "316,54"},
          {"", "", ""}},
         [](const TDokumentText& d) {
             // The item rows keep quantity and description, and the heading row keeps its price
             // columns; just the amounts are blank. The totals are still computed from the hidden
             // prices, hence the 280,00 above.
             EXPECT_EQ(d.Tabelle("Pos.", 0), (TTabelleText{kKopfPreise, Laenge("", ""), Bogen("", "")}));
             EXPECT_TRUE(d.Tabelle("Summe Abschnitt").empty());
             EXPECT_FALSE(d.Hat("abzüglich Abschnittsrabatt"));
         }},
        {"a section discount of -5 % raises section 3 to 105",
         [&](TDokumentAngaben& a) {
             rabattfrei(a);
             // A negative discount raises the total: 100 x 1,05 = 105, with 200 from section 1
             // that is 305. Unlike the discount on section 1, it does not suppress the group
             // subtotals, and W6 stays at its list total of 100,00.
             a.Projekt.Abschnitte[3].ObjektRabatt = "-5,00";
         },
         {{"Summe netto", "", "€", "305,00"},
          {"19,00 % Mehrwertsteuer", "€", "57,95"},
          {"Gesamtbetrag", "€", "362,95"},
          {"", "", ""},
          {"Warengruppe W1", "€", "150,00"},
          {"Warengruppe W2", "€", "50,00"},
          {"Warengruppe W6", "€", "100,00"}},
         [](const TDokumentText& d) {
             // The caption changes with the sign, since "abzüglich" in front of a raised amount
             // would contradict it.
             EXPECT_EQ(d.Tabelle("Summe Abschnitt", 1),
                       (TTabelleText{{"Summe Abschnitt", "100,00"},
                                     {"Abschnittsrabatt (negativ: Zuschlag)", "-5,00 %", "netto", "105,00"}}));
             EXPECT_FALSE(d.Hat("abzüglich Abschnittsrabatt"));
         }},
        {"a discounted and a surcharged section each get their own caption",
         [&](TDokumentAngaben& a) {
             // Clears the object discount as well, then sets the two section discounts, so that
             // the totals show these two alone.
             rabattfrei(a);
             a.Projekt.Abschnitte[1].ObjektRabatt = "10,00";
             a.Projekt.Abschnitte[3].ObjektRabatt = "-5,00";
         },
         // 180 + 105; section 1 is discounted, so no group subtotals.
         {{"Summe netto", "", "€", "285,00"},
          {"19,00 % Mehrwertsteuer", "€", "54,15"},
          {"Gesamtbetrag", "€", "339,15"},
          {"", "", ""}},
         [](const TDokumentText& d) {
             // Both signs in one document: the caption has to be chosen anew for each section's
             // block and must not carry over from the one before.
             EXPECT_EQ(d.Tabelle("Summe Abschnitt", 0),
                       (TTabelleText{{"Summe Abschnitt", "200,00"}, {"abzüglich Abschnittsrabatt", "10,00 %", "netto", "180,00"}}));
             EXPECT_EQ(d.Tabelle("Summe Abschnitt", 1),
                       (TTabelleText{{"Summe Abschnitt", "100,00"},
                                     {"Abschnittsrabatt (negativ: Zuschlag)", "-5,00 %", "netto", "105,00"}}));
         }},
    };
    for (const Fall& f : faelle) {
        // Fresh data for each case, so that no case sees the changes of an earlier one. The order
        // confirmation stands for the priced kinds here.
        TDokumentAngaben a = Angaben(kDruckAuftrag);
        a.Projekt.Abschnitte[1].Montagetermin = "05032027#";
        f.setzen(a);
        const TDokumentText d = Bauen(a);
        EXPECT_EQ(d.Tabelle("Summe netto"), f.summen) << f.name;
        EXPECT_FALSE(d.Hat("{_")) << f.name;
        // Calling an empty std::function would throw, so the cases that pass nullptr are skipped.
        if (f.pruefen) f.pruefen(d);
    }
}

TEST_F(Dokumente, PositionNumbersSortAsNumbersPartByPart) {
    // Runs the given numbers through the sort that the document uses and returns them in the
    // resulting order.
    const auto reihe = [](std::vector<std::string> nummern) {
        std::vector<TDruckPosition> p;
        for (const std::string& n : nummern) {
            p.emplace_back();
            p.back().Position = n;
            // The sort compares these split parts, so they have to be filled before it is called;
            // the position text itself is kept for printing.
            p.back().Teile = SortTeile(n);
        }
        PositionenSortieren(p);
        std::vector<std::string> r;
        for (const TDruckPosition& e : p)
            r.push_back(e.Position);
        return r;
    };
    // Sorted as text, "1.10" would come before "1.2"; compared part by part, 2 is less than 10.
    EXPECT_EQ(reihe({"2", "1.10", "1.2"}), (std::vector<std::string>{"1.2", "1.10", "2"}));
    // Missing parts count as zero, so "1" comes before "1.1". Spaces around a number do not affect
    // its place, yet the text is returned as it was typed.
    EXPECT_EQ(reihe({"1.2.3", "1.2.1", " 1.1 ", "1"}), (std::vector<std::string>{"1", " 1.1 ", "1.2.1", "1.2.3"}));
    // Five parts come back whatever the input, filled up with "0". The letter in "1a" is dropped,
    // so the second part is plain "1".
    EXPECT_EQ(SortTeile("3.1a.4"), (std::array<std::string, 5>{"3", "1", "4", "0", "0"}));
    EXPECT_EQ(SortTeile(""), (std::array<std::string, 5>{"0", "0", "0", "0", "0"}));
    // A number without a digit to sort by is an error and is not quietly placed first or last.
    EXPECT_THROW(reihe({"1", "x"}), rtl::EConvertError);

    // In the document: section 1's three positions numbered 2, 1.10 and 1.2.
    TDokumentAngaben a = Angaben(kDruckKomplettAngebot);
    TAbschnittSatz& s = a.Projekt.Abschnitte[1];
    // Arrays of a section are used from index 1 on; the count must be raised together with the
    // entries at index 3, or the third position would not be printed.
    s.PosAnzahl = 3;
    s.ArtId[3] = "110199";
    s.Anzahl[3] = "  4,00";
    s.Position[1] = "2";
    s.Position[2] = "1.10";
    s.Position[3] = "1.2";
    const TTabelleText t = Bauen(a).Tabelle("Pos.", 0);
    // Heading row plus three positions; checked first because the rows are indexed below.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ((Zeile{t[1][0], t[2][0], t[3][0]}), (Zeile{"1.2", "1.10", "2"}));
    // The quantity 4,00 was stored with the third position, so it shows that whole rows moved and
    // not just the numbers. Its leading spaces are gone in the cell.
    EXPECT_EQ(t[1][1], "4,00");
}

// A long quotation runs over many pages: a position stays whole on one page, the heading
// row of a table repeats on every page it runs on, and a section's heading and approval
// line stay on the page where its table begins.
TEST_F(Dokumente, PageBreaksKeepPositionsWholeAndHeadingsWithTheirTables) {
    for (const int art : {kDruckKomplettAngebot, kDruckAuftrag, kDruckRechnung, kDruckLieferschein, kDruckLV}) {
        SCOPED_TRACE(art);
        TDokumentAngaben a = Angaben(art);
        // The date in the raw form in which the project stores it: eight digits for day, month and
        // year, followed by "#".
        a.Projekt.Abschnitte[1].Montagetermin = "05032027#";
        const TDokumentText d = Bauen(a);
        // Delivery note and bill of quantities have no position column, so their item tables begin
        // with the quantity.
        const std::string kopf = art == kDruckLieferschein || art == kDruckLV ? "Menge" : "Pos.";
        int tabellen = 0;
        // The body is a sequence of paragraphs and tables. Walking it by index, and not through
        // the table lookup, gives access to the paragraphs in front of a table.
        for (std::size_t i = 0; i < d.dok.body.size(); ++i) {
            const auto* t = std::get_if<rtf::Table>(&d.dok.body[i]);
            if (!t || AbsatzText(t->rows[0].cells[0].paragraphs[0]) != kopf) continue;
            ++tabellen;
            // A header flag on the first row lets a word processor repeat it on later pages; on an
            // item row the flag would repeat that item too, hence the second loop.
            EXPECT_TRUE(t->rows[0].header);
            for (const rtf::Row& r : t->rows)
                EXPECT_TRUE(r.keepTogether);
            for (std::size_t r = 1; r < t->rows.size(); ++r)
                EXPECT_FALSE(t->rows[r].header);
            // The section name and the approval line before the table.
            ASSERT_GE(i, 2u);
            // Both paragraphs need the flag. If the approval line lacked it, the heading and that
            // line could stay behind while the table moves to the next page.
            for (std::size_t k : {i - 2, i - 1})
                EXPECT_TRUE(std::get<rtf::Paragraph>(d.dok.body[k]).format.keepWithNext) << k;
        }
        // Proves that the checks in the loop ran: with no matching table they would all be skipped
        // and the test would still pass.
        EXPECT_EQ(tabellen, 2); // sections 1 and 3
    }
}

TEST_F(Dokumente, TheShortOfferMergesEverySectionIntoOneTable) {
    const TDokumentText d = Bauen(Angaben(kDruckKurzAngebot));
    EXPECT_FALSE(d.Hat("{_")) << d.text;
    // Without section totals, the section discount moves into the lines: 150 less 10 % is 135 and
    // 50 less 10 % is 45. With 10 and 90 the lines add up to 280, the same net sum as in the
    // complete offer.
    EXPECT_EQ(d.Tabelle("Pos.", 0), (TTabelleText{kKopfPreise,
                                                  Laenge("75,00\nW1\n- 10,00 % Rabatt\n", "135,00"),
                                                  Bogen("50,00\nW2\n- 10,00 % Rabatt\n", "45,00"),
                                                  Halter("10,00\nW6", "10,00"), Rohr("30,00\nW6", "90,00")}));
    // One table holds the items of both sections; a second would mean that the section block was
    // repeated.
    EXPECT_TRUE(d.Tabelle("Pos.", 1).empty());
    EXPECT_TRUE(d.Tabelle("Summe Abschnitt").empty());
    EXPECT_FALSE(d.Hat("Schornstein Küche"));
    EXPECT_EQ(d.Tabelle("Summe netto"), (TTabelleText{{"Summe netto", "", "€", "280,00"},
                                                     {"abzüglich Objektrabatt", "5,00 %", "€", "266,00"},
                                                     {"19,00 % Mehrwertsteuer", "€", "50,54"},
                                                     {"Gesamtbetrag", "€", "316,54"},
                                                     {"", "", ""}}));
}

// An accessory has no article number and no second text: its description ends with the
// system line, with no line of a lone "/" below it, in the offer and the delivery note.
TEST_F(Dokumente, AnArticleWithoutNumberOrSecondTextHasNoLoneSlashLine) {
    // Rewrites the sample price table of the second system: prices are unchanged, but the wall
    // bracket loses its second text and its article number, while the pipe keeps both for
    // comparison.
    TabelleSchreiben(ordner, 6, 2,
                     {{"60201", "45", "Rohr 500 mm", "DW DN 150", "   30,00", "    0,00", "N-60201"},
                      {"60202", "45", "Wandhalter", "", "   10,00", "    0,00", ""}});
    const TDokumentText angebot = Bauen(Angaben(kDruckKomplettAngebot));
    EXPECT_EQ(angebot.Tabelle("Pos.", 1),
              (TTabelleText{kKopfPreise, {"", "1,00", "Wandhalter\n" + kDW, "10,00\nW6", "10,00\n\n\n"},
                            Rohr("30,00\nW6", "90,00\n\n\n")}));
    const TDokumentText lieferschein = Bauen(Angaben(kDruckLieferschein));
    const Zeile kopf = {"Menge", "Bezeichnung", "", "", "", ""};
    // The delivery note prints no system line below an article, so the bracket's description
    // shrinks to its name alone.
    EXPECT_EQ(lieferschein.Tabelle("Menge", 1),
              (TTabelleText{kopf, {"1,00", "Wandhalter", "", "", "", ""},
                            {"3,00", "Rohr 500 mm\nN-60201/DW DN 150", "", "", "", ""}}));
}

// A calculator's accessory text runs past 80 characters: the offer printed its first lines
// only and dropped the depth, the discount and the alloy surcharge that the price includes,
// or an extension's diameter and length. Every line of the text is printed, and a single
// line longer than 80 characters whole too.
TEST_F(Dokumente, AnAccessoryTextOfSeveralLinesIsPrintedWhole) {
    // The text is in the ANSI code page: \xDF, \xFC, \xF6 and \x80 are ß, ü, ö and €. The literal
    // is split after \xDF because the following "e" is a hexadecimal digit and would be read as
    // part of the escape.
    const std::string abdeckung = "Welle\r\n1,0 mm (V2A) 1.4301\r\nSchornsteinkopfma\xDF"
                                  "e\r\nBreite B: 1000 mm\r\nTiefe T: 800 mm\r\nSt\xFCtzenh\xF6he: 20 cm\r\n"
                                  "inkl. Rabatt % 10,00\r\ninkl. LZ      19,20 \x80 ";
    const std::string verlaengerung = "Doppelwandige Verl\xE4ngerung einteilig\r\nEinschubl\xE4nge 250 mm\r\n"
                                      "Durchmesser in mm 600\r\nL\xE4nge in m 3,00";
    // (a long first line in front of the cover's text: 241 characters, within a list text's 254)
    const std::string lang(90, 'x');
    // Puts the long text on the pipe and the shorter one on the bracket. Second text and article
    // number are left empty, so the system line must follow the accessory text directly.
    TabelleSchreiben(ordner, 6, 2,
                     {{"60201", "45", lang + "\r\n" + abdeckung, "", "  457,76", "    0,00", ""},
                      {"60202", "45", verlaengerung, "", "   10,00", "    0,00", ""}});
    const TDokumentText angebot = Bauen(Angaben(kDruckKomplettAngebot));
    const TTabelleText tabelle = angebot.Tabelle("Pos.", 1);
    // Row 1 is the bracket and row 2 the pipe, as the section stores them; the size is asserted
    // before either is read.
    ASSERT_EQ(tabelle.size(), 3u) << angebot.text;
    EXPECT_EQ(tabelle[1][2],
              "Doppelwandige Verlängerung einteilig\nEinschublänge 250 mm\nDurchmesser in mm 600\nLänge in m 3,00\n" + kDW);
    // Line breaks of the table text become line breaks of the cell, and the space at the very end
    // is dropped before the system line. The run of spaces inside "inkl. LZ      19,20" is kept.
    EXPECT_EQ(tabelle[2][2], lang + "\nWelle\n1,0 mm (V2A) 1.4301\nSchornsteinkopfmaße\nBreite B: 1000 mm\n"
                                    "Tiefe T: 800 mm\nStützenhöhe: 20 cm\ninkl. Rabatt % 10,00\ninkl. LZ      19,20 €\n" + kDW);
    // 3 x 457,76
    EXPECT_EQ(tabelle[2][4], "1373,28\n\n\n");
}

TEST_F(Dokumente, TheDeliveryNoteListsQuantitiesWithoutPrices) {
    for (const bool lvText : {false, true}) {
        TDokumentAngaben a = Angaben(kDruckLieferschein);
        // Decides whether the system's text block is always printed. Both values are built because
        // the rest of the delivery note must not depend on it.
        a.LvText = lvText;
        const TDokumentText d = Bauen(a);
        EXPECT_FALSE(d.Hat("{_")) << d.text;
        const Zeile kopf = {"Menge", "Bezeichnung", "", "", "", ""};
        // Below the name stand article number and second text joined by a bare "/", without the
        // spaces of the priced documents and without the system line.
        EXPECT_EQ(d.Tabelle("Menge", 0), (TTabelleText{kopf,
                                                       {"2,00", "Längenelement 1000 mm\nN-110101/EW DN 130", "", "", "", ""},
                                                       {"1,00", "Bogen 45°\nN-110102/EW DN 130", "", "", "", ""}}));
        // Section 3 stores its articles against the table's order: both are listed.
        EXPECT_EQ(d.Tabelle("Menge", 1), (TTabelleText{kopf,
                                                       {"1,00", "Wandhalter\nN-60202/DW DN 150", "", "", "", ""},
                                                       {"3,00", "Rohr 500 mm\nN-60201/DW DN 150", "", "", "", ""}}));
        // Neither section sums nor totals.
        EXPECT_FALSE(d.Hat("Summe")) << d.text;
        // The sample project does have prices and discounts, so these checks show that the total
        // blocks were taken out and not merely left without amounts.
        EXPECT_FALSE(d.Hat("Mehrwertsteuer"));
        EXPECT_TRUE(d.Hat(kEW + " Zul.-Nr. Z-TEST-11"));
        // The system text block only when it is always to be printed.
        EXPECT_EQ(d.Hat("Einwandig 0,6 mm\nmit Muffe\n\n\n" + kEW + " Zul.-Nr. Z-TEST-11"), lvText) << d.text;
        // Here the title does not take over the first two text lines as it does in the complete
        // offer, so they stay together in the text block.
        EXPECT_EQ(d.Anzahl("Angebot 2024-017\nSchornsteinsanierung\nBauvorhaben Berger"), 1) << "all four text lines";
    }
    // A section in use without positions keeps an empty item row, not the placeholder.
    for (const int art : {kDruckLieferschein, kDruckLV}) {
        TDokumentAngaben a = Angaben(art);
        // The section keeps its name and system and so counts as in use; just its list of
        // positions is empty.
        a.Projekt.Abschnitte[3].PosAnzahl = 0;
        const TDokumentText d = Bauen(a);
        EXPECT_FALSE(d.Hat("{_")) << d.text;
        // Heading row and one blank item row.
        EXPECT_EQ(d.Tabelle("Menge", 1).size(), 2u);
    }
}

TEST_F(Dokumente, TheBillOfQuantitiesLeavesDottedLinesForTheBidder) {
    TDokumentAngaben a = Angaben(kDruckLV);
    // Printed as "Typ 1234" in the approval line, as checked further down.
    a.Adm = "1234";
    const TDokumentText d = Bauen(a);
    EXPECT_FALSE(d.Hat("{_")) << d.text;
    const std::string ep = "\n.............";
    EXPECT_EQ(d.Tabelle("Menge", 0),
              (TTabelleText{{"Menge", "Bezeichnung", "", "", "Einheitspreis €", "Gesamtpreis €"},
                            {"2,00", "Längenelement 1000 mm\nN-110101/EW DN 130", "", "", ep, kStriche15},
                            {"1,00", "Bogen 45°\nN-110102/EW DN 130", "", "", ep, kStriche15}}));
    // The section total of this kind starts with an empty cell, so it is looked up by an empty
    // key.
    EXPECT_EQ(d.Tabelle("", 0), (TTabelleText{{"", "Summe Abschnitt", "", "", "", kStriche15}})) << d.text;
    EXPECT_FALSE(d.Hat("Zwischensumme"));
    EXPECT_FALSE(d.Hat("Objektrabatt"));
    // The bidder fills in the amounts, so dots stand in their place. The tax rate is written "19
    // %" here, not "19,00 %" as in the priced documents.
    EXPECT_EQ(d.Tabelle("Summe netto"), (TTabelleText{{"Summe netto", kStriche15},
                                                     {"zuzüglich 19 % Mehrwertsteuer", "", kStriche15},
                                                     {"Gesamtbetrag", "", kStriche15}}));
    // The text block even though it is not always to be printed; the representative's type.
    EXPECT_TRUE(d.Hat("Einwandig 0,6 mm\nmit Muffe\n\n\n" + kEW + " Typ 1234 Zul.-Nr. Z-TEST-11")) << d.text;
    // The delivery terms follow the project's text lines.
    EXPECT_TRUE(d.Hat("Bauvorhaben Berger\n\n\nLieferung frei Baustelle\nZahlbar in 14 Tagen\n\n")) << d.text;

    // Without the delivery terms the bill of quantities cannot be made.
    ASSERT_TRUE(rtl::DeleteFile(ordner + "Liefernach.txt"));
    office::TWordApplication word;
    EXPECT_THROW(DokumentErzeugen(word, a, {}), rtl::EFOpenError);
}

TEST_F(Dokumente, EveryLogoTheSettingsOfferIsInstalled) {
    // The installation brings the logos that the settings dialog offers, the one a new
    // settings file chooses among them, so no document warns of a missing picture.
    for (const char* name : {"mylogo.bmp", "varoLogo.bmp", "chimney.bmp"})
        fs::copy_file(fs::path(MIVO_SUITE_DIR) / name, ordner + name, fs::copy_options::overwrite_existing);
    // The three values that the setting can take in this test, one for each picture copied above.
    for (const char* logo : {"1", "2", "3"}) {
        TDokumentAngaben a = Angaben(kDruckBrief);
        a.Logo = logo;
        // "[Bild]" is how the test's reader shows a picture. It takes the empty first line of the
        // right cell, so the phone numbers below do not move.
        EXPECT_EQ(Bauen(a).tabellen[0][0][1], "[Bild]\n0123 4567\n0123 4568\n0170 1234567") << logo;
    }
    // The message is evaluated only when the check fails, that is when there is a first warning to
    // show.
    EXPECT_TRUE(warnungen.empty()) << warnungen.front();
}

TEST_F(Dokumente, LetterheadAndAddressFollowTheSettings) {
    // Row r of the address table, the second table of the document. Rows 5 to 8 hold phone, fax,
    // mobile and e-mail.
    const auto zeile = [](const TDokumentText& d, std::size_t r) {
        return d.tabellen.size() > 1 && d.tabellen[1].size() > r ? d.tabellen[1][r] : Zeile{};
    };
    {
        // Own letterhead paper: the first letterhead fields stay blank, the closing is
        // still signed.
        TDokumentAngaben a = Angaben(kDruckLieferschein);
        a.Briefkopf = true;
        // A logo is chosen on purpose: with own letterhead paper it must not be printed, so the
        // expected cell has no "[Bild]".
        a.Logo = "2";
        const TDokumentText d = Bauen(a);
        // The text is gone but the line breaks remain, so both cells keep their four lines.
        EXPECT_EQ(d.tabellen[0], (TTabelleText{{"\n\n\n", "\n\n\n"}}));
        EXPECT_EQ(zeile(d, 0)[0], "");
        // The one occurrence left is the signature; letterhead and sender line would have added
        // two more.
        EXPECT_EQ(d.Anzahl("Ofenbau Kern GmbH"), 1);
        EXPECT_TRUE(warnungen.empty());
    }
    {
        // No second name: the sender line is one line; phone and fax of the customer with
        // their words, an empty one without; the representative's customer number.
        TDokumentAngaben a = Angaben(kDruckLieferschein);
        // The sender line normally breaks after the first name. Without a second name the break
        // goes too, and the address follows on the same line.
        a.Name2.clear();
        a.Adm = "1";
        // The customer's contact data sit among the general lines of section 1: index 8 is the
        // phone, 14 the mobile number and 2 the e-mail address.
        a.Projekt.Abschnitte[1].Zeilen[8] = "07071 12";
        a.Projekt.Abschnitte[1].Zeilen[14] = "0171 5";
        a.Projekt.Abschnitte[1].Zeilen[2] = "berger@example.org";
        const TDokumentText d = Bauen(a);
        EXPECT_EQ(zeile(d, 0)[0], "Ofenbau Kern GmbH - Lindenweg 4 - 12345 Musterstadt");
        EXPECT_EQ(zeile(d, 2)[1], "Kundennr. K-2040");
        EXPECT_EQ(zeile(d, 5)[0], "Telefon 07071 12");
        // The fax number is not set: its row stays, but without the word in front, so no bare
        // label is printed.
        EXPECT_EQ(zeile(d, 6)[0], "");
        EXPECT_EQ(zeile(d, 7)[0], "0171 5");
        EXPECT_EQ(zeile(d, 8)[0], "berger@example.org");
        // The offers name mobile and e-mail.
        a = Angaben(kDruckKomplettAngebot);
        a.Projekt.Abschnitte[1].Zeilen[14] = "0171 5";
        const TDokumentText o = Bauen(a);
        // The same number gets the word "Mobil" here, while the delivery note above prints it
        // bare.
        EXPECT_EQ(zeile(o, 7)[0], "Mobil 0171 5");
        EXPECT_EQ(zeile(o, 8)[0], "");
    }
    {
        // The logo of the settings; a missing one is reported and left out.
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + "varoLogo.bmp", Bitmap()));
        TDokumentAngaben a = Angaben(kDruckBrief);
        a.Logo = "2";
        EXPECT_EQ(Bauen(a).tabellen[0][0][1], "[Bild]\n0123 4567\n0123 4568\n0170 1234567");
        EXPECT_TRUE(warnungen.empty());
        // No file for this choice was written here, so the build goes on without a picture. The
        // logo's line stays empty and the warning is collected.
        a.Logo = "3";
        EXPECT_EQ(Bauen(a).tabellen[0][0][1], "\n0123 4567\n0123 4568\n0170 1234567");
        EXPECT_EQ(warnungen, std::vector<std::string>{"Datei *.bmp nicht vorhanden"});
    }
    {
        // An order goes to the manufacturer, with the user's customer number in the title.
        TDokumentAngaben a = Angaben(kDruckBestellung);
        a.Kundennr = "K-77";
        const TDokumentText d = Bauen(a);
        // The addressee is taken from the manufacturer's data and not from the customer of the
        // project, and fills the same rows of the address table.
        EXPECT_EQ(zeile(d, 1)[0], "Varo Schornsteintechnik GmbH");
        EXPECT_EQ(zeile(d, 4)[0], "D-00000 Talbruck");
        EXPECT_EQ(zeile(d, 6)[0], "Telefax 00000 4711-99");
        EXPECT_TRUE(d.Hat("Bestellung Kundennr.: K-77\nText 1\n")) << d.text;
    }
    {
        // Remark and sketch of the project.
        ASSERT_TRUE(rtl::WriteFileBytes(Projektordner() + "BM-Berger.txt", A("Zufahrt über den Hof\r\n")));
        ASSERT_TRUE(rtl::WriteFileBytes(Projektordner() + "SK-Berger.bmp", Bitmap()));
        TDokumentAngaben a = Angaben(kDruckAuftrag);
        // The sketch needs this switch, whereas the remark file is printed by its presence.
        a.Skizzendruck = true;
        a.Projekt.Abschnitte[1].Montagetermin = "05032027#";
        const TDokumentText d = Bauen(a);
        EXPECT_TRUE(d.Hat("Zufahrt über den Hof\n")) << d.text;
        // The sketch is the last thing in the document, after the closing.
        EXPECT_EQ(d.absaetze.back(), "[Bild]");
        // The stored "05032027#" is printed as 05.03.2027, on the same line as the second line of
        // the title.
        EXPECT_TRUE(d.Hat("Auftrag\nText 1 Montage-/Liefertermin : 05.03.2027\n")) << d.text;
    }
}

TEST_F(Dokumente, TitlesOfTheKinds) {
    TDokumentAngaben a = Angaben(kDruckAuftrag);
    // Two lines separated by CR LF. With the second text empty the separator goes too, as the next
    // check shows.
    EXPECT_EQ(DokumentTitel(a), "Auftrag\r\nText 1");
    a.Projekt.Abschnitte[1].Zeilen[11].clear();
    EXPECT_EQ(DokumentTitel(a), "Auftrag");
    a = Angaben(kDruckKomplettAngebot);
    a.Projekt.Abschnitte[1].Zeilen[10] = "4711";
    a.Projekt.Abschnitte[1].Zeilen[11].clear();
    EXPECT_EQ(DokumentTitel(a), "Angebot Nr. 4711");
    a.Projekt.Abschnitte[1].Zeilen[10] = std::string(100, '9');
    // The text after "Angebot Nr. " is cut at 80 characters: 12 + 80 = 92, although 100 digits
    // were given.
    EXPECT_EQ(DokumentTitel(a).size(), 92u);
    a = Angaben(kDruckBestellung);
    // With a representative set, the title says for which customer number the order is placed.
    a.Adm = "7";
    EXPECT_EQ(DokumentTitel(a), A("Bestellung für Kundennr.: K-2040\r\nText 1"));
    a = Angaben(kDruckBrief);
    // The letter takes none of the project's text lines into its title.
    EXPECT_EQ(DokumentTitel(a), "Brief");

    // The invoice: its date in the short form, payable within its term.
    const TDokumentText d = Bauen(Angaben(kDruckRechnung));
    // The offer writes "12. März 2024" for the same day, the invoice "12.03.2024".
    EXPECT_TRUE(d.Hat("Rechnung\nText 1 zahlbar  bis zum 25. 12. 2026\n")) << d.text;
    EXPECT_TRUE(d.Hat("Datum: 12.03.2024\n"));
}

TEST_F(Dokumente, TheLetterKeepsTheLetterheadAndDropsTheItems) {
    // The remark file of the project serves as the body of the letter; it stands between the title
    // and the closing.
    ASSERT_TRUE(rtl::WriteFileBytes(Projektordner() + "BM-Berger.txt", "Sehr geehrte Familie Berger,\r\n"));
    const TDokumentText d = Bauen(Angaben(kDruckBrief));
    EXPECT_FALSE(d.Hat("{_")) << d.text;
    EXPECT_TRUE(d.Tabelle("Pos.").empty());
    EXPECT_TRUE(d.Tabelle("Summe netto").empty());
    EXPECT_FALSE(d.Hat("Schornstein Küche"));
    EXPECT_TRUE(d.Hat("\nBrief\n"));
    EXPECT_TRUE(d.Hat("Sehr geehrte Familie Berger,\n\n\nMit freundlichen Grüßen\n")) << d.text;
    // The two tables left are the letterhead and the address.
    EXPECT_EQ(d.tabellen.size(), 2u);
}

TEST_F(Dokumente, TheCalculationResultAsDocumentAndAsAppendixOfAnOffer) {
    const std::string mivo = Wurzel() + "/mivo/";
    fs::create_directories(mivo);
    // A minimal calculation result, named after the project. The degree sign is written as an
    // escape, so its survival shows that the text was converted on insertion and not copied byte
    // by byte.
    ASSERT_TRUE(rtl::WriteFileBytes(mivo + "Berger.rtf",
                                    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 Abgastemperatur 120 \\'b0C\\par}"));
    TDokumentAngaben a = Angaben(kDruckQuerschnitt);
    a.ProjektPfadMivo = mivo;
    // Selects the sentence that the conditions of the standard are met. The offer built below
    // starts from fresh data without it and so gets the opposite sentence.
    a.NormErfuellt = true;
    TDokumentText d = Bauen(a);
    EXPECT_FALSE(d.Hat("{_")) << d.text;
    EXPECT_TRUE(d.Hat("\nQuerschnittsberechnung\n"));
    EXPECT_TRUE(d.Hat("\n\n\nDie Bedingungen nach Norm sind alle erfüllt\n\nDie Berechnung wurde nach Angaben des "
                      "Auftraggebers durchgeführt.Es wird keine Haftung\n"))
        << d.text;
    EXPECT_TRUE(d.Hat("keine angrenzenden Hindernisse).\n\nAbgastemperatur 120 °C\n")) << d.text;
    EXPECT_TRUE(d.Tabelle("Pos.").empty());
    EXPECT_FALSE(d.Hat("Mit freundlichen Grüßen"));

    // Inserted into an offer: a new page under the repeated letterhead.
    a = Angaben(kDruckKomplettAngebot);
    a.ProjektPfadMivo = mivo;
    a.QBEinfuegen = true;
    d = Bauen(a);
    EXPECT_FALSE(d.Hat("{_")) << d.text;
    int kopf = 0;
    // Counts the tables that equal the letterhead: the first one itself and its repetition above
    // the appendix.
    for (const TTabelleText& t : d.tabellen)
        kopf += t == d.tabellen[0];
    EXPECT_EQ(kopf, 2);
    EXPECT_TRUE(d.Hat("\f\n")) << "the page break before the repeated letterhead";
    EXPECT_TRUE(d.Hat("Querschnittsberechnung\n\nDie Bedingungen nach Norm sind nicht erfüllt")) << d.text;
    EXPECT_TRUE(d.Hat("Abgastemperatur 120 °C"));
    // The appendix comes after the offer's closing.
    EXPECT_LT(d.text.find("Mit freundlichen Grüßen"), d.text.find("Abgastemperatur"));
}

// A document ends with its last line of text: no empty paragraphs (the template's spacing,
// the emptied places of the appendix and the sketch) and no page break run onto a blank
// last page when the closing ends near the foot of a page.
TEST_F(Dokumente, EveryKindEndsWithItsLastLineOfText) {
    const std::string mivo = Wurzel() + "/mivo/";
    fs::create_directories(mivo);
    ASSERT_TRUE(rtl::WriteFileBytes(mivo + "Berger.rtf",
                                    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 Abgastemperatur 120 \\'b0C\\par}"));
    // Kind, whether the calculation result is appended, and the last line expected. For most kinds
    // that is the sender's second name line below the signature; where the calculation is printed,
    // it is the last line of its text.
    const struct {
        int art;
        bool anhang;
        std::string letzte;
    } arten[] = {
        {kDruckKomplettAngebot, false, "Heizung und Abgastechnik"},
        {kDruckKomplettAngebot, true, "Abgastemperatur 120 °C"},
        {kDruckKurzAngebot, false, "Heizung und Abgastechnik"},
        {kDruckLV, false, "Heizung und Abgastechnik"},
        {kDruckAuftrag, false, "Heizung und Abgastechnik"},
        {kDruckLieferschein, false, "Heizung und Abgastechnik"},
        {kDruckRechnung, false, "Heizung und Abgastechnik"},
        {kDruckGutschrift, false, "Heizung und Abgastechnik"},
        {kDruckBrief, false, "Heizung und Abgastechnik"},
        {kDruckBestellung, false, "Heizung und Abgastechnik"},
        {kDruckQuerschnitt, false, "Abgastemperatur 120 °C"},
    };
    for (const auto& k : arten) {
        SCOPED_TRACE(std::to_string(k.art) + (k.anhang ? " with the appendix" : ""));
        TDokumentAngaben a = Angaben(k.art);
        a.ProjektPfadMivo = mivo;
        a.QBEinfuegen = k.anhang;
        const TDokumentText d = Bauen(a);
        // back() on an empty body would be undefined, so the test stops here in that case.
        ASSERT_FALSE(d.dok.body.empty());
        // The last element has to be a paragraph with text. An empty paragraph behind it would
        // become the last one and fail the comparison below.
        const auto* letzter = std::get_if<rtf::Paragraph>(&d.dok.body.back());
        ASSERT_NE(letzter, nullptr) << "a table at the end";
        EXPECT_EQ(AbsatzText(*letzter), k.letzte) << d.text;
        // The single page break allowed is the one in front of the appendix. The calculation as a
        // document of its own starts on the first page and needs none.
        EXPECT_EQ(d.Anzahl("\f"), k.anhang ? 1 : 0);
    }
}

TEST_F(Dokumente, TheFileOpensWithItsCharactersInAnyWordProcessor) {
    // The superscript two and the dash lie outside ASCII, and the dash outside Latin-1 too, so
    // they tell the Windows code page from similar ones.
    ASSERT_TRUE(rtl::WriteFileBytes(Projektordner() + "BM-Berger.txt", A("Öffnung 200 cm² – Prüfung\r\n")));
    // A calculation result of an earlier Ofenix, whose font table named the default charset.
    const std::string mivo = Wurzel() + "/mivo/";
    fs::create_directories(mivo);
    // Charset 1 leaves the choice of code page to the reading program. If this font entry were
    // taken over as it is, the degree sign could come out differently elsewhere.
    ASSERT_TRUE(rtl::WriteFileBytes(mivo + "Berger.rtf", "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset1 "
                                                      "Arial;}}\\f0 Abgastemperatur 120 \\'b0C\\par}"));
    TDokumentAngaben a = Angaben(kDruckRechnung);
    a.ProjektPfadMivo = mivo;
    a.QBEinfuegen = true;
    const TDokumentText d = Bauen(a);
    EXPECT_TRUE(d.Hat("Öffnung 200 cm² – Prüfung"));
    EXPECT_TRUE(d.Hat("Bogen 45°"));
    // The bytes as a word processor that follows only the file's font table reads them.
    const std::string roh = Lesen(a.ProjektOrdner + a.DokumentDatei);
    // rfind with start position 0 tests for a prefix: the file must name its code page at the very
    // beginning.
    EXPECT_EQ(roh.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    // A second reader, separate from the one used to parse the document, so that an error shared
    // by writing and reading back does not stay hidden.
    const std::string fremd = mivo::testing::ForeignRtfText(roh);
    for (const char* text : {"Öffnung 200 cm² – Prüfung", "Mit freundlichen Grüßen", "Gesamtpreis €", "Bogen 45°",
                             "Abgastemperatur 120 °C", "Die Bedingungen nach Norm sind nicht erfüllt"})
        EXPECT_NE(fremd.find(text), std::string::npos) << text << "\n" << fremd;
    // These three bytes are U+FFFD in UTF-8, the character that stands in for one that could not
    // be decoded.
    EXPECT_EQ(fremd.find("\xEF\xBF\xBD"), std::string::npos) << fremd;
}

// Every kind once through LibreOffice, as the user opens it; skipped where it is missing.
TEST_F(Dokumente, LibreOfficeReadsEveryKind) {
    std::string soffice;
    // Two usual places of the program; when both exist, the later one in the list is used.
    for (const char* p : {"/usr/bin/soffice", "/usr/lib/libreoffice/program/soffice"})
        if (rtl::FileExists(p)) soffice = p;
    if (soffice.empty()) GTEST_SKIP() << "LibreOffice is not installed: the documents were not converted by it";
    const std::string mivo = Wurzel() + "/mivo/";
    fs::create_directories(mivo);
    ASSERT_TRUE(rtl::WriteFileBytes(mivo + "Berger.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset1 Arial;}}"
                                                      "\\f0 Abgastemperatur 120 \\'b0C\\par}"));
    ASSERT_TRUE(rtl::WriteFileBytes(Projektordner() + "BM-Berger.txt", A("Öffnung 200 cm² – Prüfung\r\n")));
    // For each kind a few texts that are typical of it, among them characters outside ASCII and,
    // for the offers, the total of 316,54.
    const struct {
        int art;
        std::vector<std::string> texte;
    } arten[] = {
        {kDruckKomplettAngebot, {"Angebot Nr. Angebot 2024-017", "Längenelement 1000 mm", "316,54", "cm² – Prüfung"}},
        {kDruckKurzAngebot, {"Bogen 45°", "- 10,00 % Rabatt", "316,54"}},
        {kDruckLV, {"Leistungsverzeichnis", "Einheitspreis €", "..............."}},
        {kDruckAuftrag, {"Montage-/Liefertermin : 05.03.2027", "Gesamtpreis €"}},
        {kDruckLieferschein, {"Lieferschein", "Außenwand", "N-60201/DW DN 150", "Öffnung 200 cm²"}},
        {kDruckRechnung, {"zahlbar  bis zum 25. 12. 2026", "abzüglich Objektrabatt"}},
        {kDruckBrief, {"Brief", "Mit freundlichen Grüßen"}},
        {kDruckBestellung, {"Vertrieb Schornsteinsysteme"}},
        {kDruckQuerschnitt, {"Abgastemperatur 120 °C", "erfüllt"}},
    };
    // A profile directory of its own keeps the run apart from the user's settings and from an
    // instance that may already be open.
    std::vector<std::string> argumente = {"--headless", "-env:UserInstallation=file://" + Wurzel() + "/lo",
                                          "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                                          Wurzel() + "/txt"};
    // Both offers share their file: each kind is converted from a copy of its own.
    fs::create_directories(Wurzel() + "/lo_in");
    for (const auto& k : arten) {
        TDokumentAngaben a = Angaben(k.art);
        a.ProjektPfadMivo = mivo;
        a.Projekt.Abschnitte[1].Montagetermin = "05032027#";
        Bauen(a);
        // The number of the kind in the file name is the link to the converted text, which the
        // second loop reads under the same name.
        const std::string kopie = Wurzel() + "/lo_in/Art" + std::to_string(k.art) + ".doc";
        fs::copy_file(a.ProjektOrdner + a.DokumentDatei, kopie, fs::copy_options::overwrite_existing);
        argumente.push_back(kopie);
    }
    // All copies go into one command line, so the program starts once. The single quotes are
    // needed for the spaces and brackets in the filter name.
    std::string befehl = soffice;
    for (const std::string& arg : argumente)
        befehl += " '" + arg + "'";
    ASSERT_EQ(std::system((befehl + " >/dev/null 2>&1").c_str()), 0) << befehl;
    for (const auto& k : arten) {
        const std::string name = "Art" + std::to_string(k.art) + ".txt";
        const std::string text = Lesen(Wurzel() + "/txt/" + name);
        EXPECT_FALSE(text.empty()) << name;
        for (const std::string& t : k.texte)
            EXPECT_NE(text.find(t), std::string::npos) << name << ": " << t << "\n" << text;
        EXPECT_EQ(text.find("{_"), std::string::npos) << name;
        // The replacement character in the output means that LibreOffice could not decode a byte
        // of the document.
        EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << name << ": a character was lost";
    }
}

// The totals block as LibreOffice lays it out: each label of the priced kinds stands on the
// line of its amount, the long surcharge note too, so no amount slips beside a wrapped line.
TEST_F(Dokumente, EveryTotalsLabelStandsOnTheLineOfItsAmountInLibreOffice) {
    std::string soffice;
    for (const char* p : {"/usr/bin/soffice", "/usr/lib/libreoffice/program/soffice"})
        if (rtl::FileExists(p)) soffice = p;
    if (soffice.empty() || !rtl::FileExists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed: the layout was not checked";
    // The six kinds that print the totals block with amounts. The bill of quantities has dots
    // there and the delivery note no totals.
    const int arten[] = {kDruckKomplettAngebot, kDruckKurzAngebot, kDruckAuftrag, kDruckRechnung, kDruckGutschrift,
                         kDruckBestellung};
    fs::create_directories(Wurzel() + "/lo_in");
    std::string befehl = soffice + " --headless '-env:UserInstallation=file://" + Wurzel() +
                         "/lo' --convert-to pdf --outdir '" + Wurzel() + "/txt'";
    // Both forms of the surcharge note are laid out, as the one charged on top is the longer text
    // and brings an amount. The file names end in "o" for on top and "i" for included.
    for (const bool obendrauf : {true, false})
        for (const int art : arten) {
            TDokumentAngaben a = Angaben(art);
            a.LZAktiv = true;
            a.LzText = "    4,00";
            if (!obendrauf) a.Projekt.Abschnitte[1].LzProzent = "0,00";
            Bauen(a);
            const std::string kopie =
                Wurzel() + "/lo_in/Art" + std::to_string(art) + (obendrauf ? "o" : "i") + ".doc";
            fs::copy_file(a.ProjektOrdner + a.DokumentDatei, kopie, fs::copy_options::overwrite_existing);
            befehl += " '" + kopie + "'";
        }
    ASSERT_EQ(std::system((befehl + " >/dev/null 2>&1").c_str()), 0) << befehl;
    // True when the line ends in a digit, a comma and two digits: "€ 51,30" passes, while "19,00 %
    // Mehrwertsteuer" fails, because its comma is not third from the end.
    const auto endetMitBetrag = [](const std::string& zeile) {
        std::string z = rtl::TrimRight(zeile);
        const std::size_t komma = z.rfind(',');
        return komma != std::string::npos && komma + 3 == z.size() && komma > 0 &&
               std::isdigit(static_cast<unsigned char>(z[komma - 1])) &&
               std::isdigit(static_cast<unsigned char>(z[komma + 1])) &&
               std::isdigit(static_cast<unsigned char>(z[komma + 2]));
    };
    for (const bool obendrauf : {true, false})
        for (const int art : arten) {
            const std::string name = "Art" + std::to_string(art) + (obendrauf ? "o" : "i");
            SCOPED_TRACE(name);
            const std::string pdf = Wurzel() + "/txt/" + name + ".pdf";
            const std::string txt = Wurzel() + "/txt/" + name + ".txt";
            // The -layout option keeps what stands side by side on the page in one line of text,
            // which makes a label and its amount comparable at all.
            ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
            rtl::TStringList zeilen;
            zeilen.SetText(Lesen(txt));
            // The full wording expected on one line; if the note wrapped, a line would contain
            // just a part of it.
            const std::string hinweis = obendrauf ? "zzgl. des bei der Auftragserteilung geltenden "
                                                    "Legierungs-/Teuerungszuschlags. Stand 12.03.2024"
                                                  : "Legierungs-/Teuerungszuschlag ist berücksichtigt";
            int gefunden = 0;
            for (int i = 0; i < zeilen.Count(); ++i) {
                const std::string& z = zeilen.Strings(i);
                for (const std::string& label :
                     {std::string("Summe netto"), std::string("abzüglich Objektrabatt"),
                      std::string("19,00 % Mehrwertsteuer"), std::string("Gesamtbetrag")})
                    if (z.find(label) != std::string::npos) {
                        // The object discount is checked where it appears but not counted, so the
                        // count covers the three labels expected in each of these documents.
                        gefunden += label != "abzüglich Objektrabatt";
                        EXPECT_TRUE(endetMitBetrag(z)) << label << ": " << z << "\n" << zeilen.Text();
                    }
                if (z.find("Legierungs-/Teuerungszuschlag") != std::string::npos) {
                    ++gefunden;
                    // The search above uses a word that both forms of the note share, so a wrapped
                    // note is still found and then fails here.
                    EXPECT_NE(z.find(hinweis), std::string::npos) << "the note wraps: " << z << "\n" << zeilen.Text();
                    // The surcharge charged on top is the note's own amount; the one in the prices has none.
                    EXPECT_EQ(endetMitBetrag(z), obendrauf) << z;
                }
            }
            // Net sum, tax, total and the note, once each. A label that is missing or split over
            // two lines lowers the count, which the checks inside the loop would not notice.
            EXPECT_EQ(gefunden, 4) << zeilen.Text();
        }
}

TEST_F(Dokumente, ATextThatIsNoNumberStopsTheBuildAndIsNamed) {
    // The name is also the text that the error message has to contain: the field and, in quotes,
    // the value that could not be read.
    const struct {
        const char* name;
        std::function<void(TDokumentAngaben&)> setzen;
    } faelle[] = {
        {"Mwst \"\"", [](TDokumentAngaben& a) { a.Mwst = ""; }},
        {"Anzahl \"eins\"", [](TDokumentAngaben& a) { a.Projekt.Abschnitte[3].Anzahl[1] = "eins"; }},
        {"Objektrabatt \"5 %\"", [](TDokumentAngaben& a) { a.Projekt.Abschnitte[1].Rabatt[26] = "5 %"; }},
        {"Positionsnummer: \"x\"", [](TDokumentAngaben& a) { a.Projekt.Abschnitte[3].Position[1] = "x"; }},
    };
    // Each bad value is tried with and without a document from before, since a failed build has to
    // leave the folder as it found it in both situations.
    for (const auto& f : faelle)
        for (const bool vorher : {true, false}) {
            TDokumentAngaben a = Angaben(kDruckKomplettAngebot);
            f.setzen(a);
            // The offer made before, which the user agreed to replace by a new one: a build
            // that stops halfway leaves it, not the template with its placeholders; without
            // one, no document is left at all.
            const std::string datei = rtl::ResolvePath(a.ProjektOrdner + a.DokumentDatei);
            // A short content that no build produces, so that any overwriting shows in the
            // comparison at the end.
            if (vorher) ASSERT_TRUE(rtl::WriteFileBytes(datei, "{\\rtf1 Angebot vom Vortag}"));
            else fs::remove(datei);
            // Built directly, since the exception is the expected result; reaching the line after
            // the call is a failure.
            office::TWordApplication word;
            try {
                DokumentErzeugen(word, a, {});
                ADD_FAILURE() << f.name << ": built";
            } catch (const rtl::EConvertError& e) {
                EXPECT_NE(rtf::FromAnsi(e.what()).find(f.name), std::string::npos) << e.what();
            }
            std::string danach;
            // Reading succeeds just when the file exists, so the result must equal vorher: the old
            // document is still there, or none has appeared.
            EXPECT_EQ(rtl::ReadFileBytes(datei, danach), vorher) << f.name;
            if (vorher) EXPECT_TRUE(danach == "{\\rtf1 Angebot vom Vortag}") << f.name << ": the template";
        }
}
