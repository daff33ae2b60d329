// The plain-text printouts of a hand-computed project: the offer with the conditions
// hidden as a whole file, the article lines and subtotals of the other two variants, the
// purchase prices with their own discounts as a whole file; the approval line; the menu
// commands writing "druck.txt" and opening it; inputs that stop a printout.
#include "exports_fixture.h"

#include "pricetool/docs/docs_windows.h"
#include "pricetool/docs/export_services.h"
#include "pricetool/docs/plain_printout.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/settings_file.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/menus.h"

using namespace tarifo;
using namespace tarifo_test;

namespace {

// Spelling column gaps as a count of blanks keeps the widths countable: 9 for the quantity, 60 for
// the description and 18 for the two prices make the 87 of a row.
std::string B(std::size_t n) {
    return std::string(n, ' ');
}

// Pads on the right to the column width. The text must not be longer than n: the subtraction is
// unsigned and would wrap to a huge length instead of going negative. Bytes are counted, so texts
// with umlauts are passed through A before they are padded.
std::string Fuellen(const std::string& s, std::size_t n) {
    return s + B(n - s.size());
}

const std::string kStriche(87, '_');

// Returned by value, so each test can change its own copy. Amounts and percentages are texts with
// a decimal comma, as the printouts take them.
TDruckAngaben Angaben() {
    TDruckAngaben a;
    a.Name1 = "Ofenbau Kern GmbH";
    a.Name2 = "Heizung und Abgastechnik";
    a.Strasse = "Lindenweg 4";
    a.Ort = "12345 Musterstadt";
    a.Telefon = "0123 4567";
    a.Telefax = "0123 4568";
    a.Mobil = "0170 1234567";
    a.Mwst = "19";
    // The leading blanks belong to the input; it still has to be read as 4,00, which takes 266,00
    // to 270,00 in the offer.
    a.LzTz = "    4,00";
    a.ObjektRabatt = "5,00";
    // A fixed day instead of today keeps the expected text constant. The validity date printed in
    // the LZ/TZ line, 11.04.2024, lies 30 days after it.
    a.Heute = rtl::EncodeDate(2024, 3, 12);
    // Stands over the customer's address in the purchase prices; the offer's expected lines do not
    // contain it.
    a.Kundengruppe = "Kundendaten";
    return a;
}

// Both printouts start with these four lines: street and town are joined by a hyphen, the three
// numbers by two blanks each.
const std::vector<std::string> kKopf = {"Ofenbau Kern GmbH", "Heizung und Abgastechnik",
                                        "Lindenweg 4 - 12345 Musterstadt",
                                        "0123 4567  0123 4568  0170 1234567"};
const std::string kDatum = B(60) + "   DATUM : " + B(6) + "12.03.2024";

class Druck : public ExportProjekt {};

} // namespace

// The whole text is compared, so blank lines, column widths and the order of the sections count as
// much as the amounts. The expected lines are collected in z from top to bottom.
TEST_F(Druck, TheOfferWithHiddenConditionsListsPricesAndDiscountsSectionBySection) {
    std::vector<std::string> z = kKopf;
    // The offer leaves five blank lines under the letterhead, the purchase prices only three.
    for (int i = 0; i < 5; ++i)
        z.push_back("");
    // The sender is repeated in one line above the customer's address, this time without the
    // street.
    z.insert(z.end(), {"Ofenbau Kern GmbH - Heizung und Abgastechnik - 12345 Musterstadt", "",
                       "Familie Berger", "", "Am Hang 3", "54321 Talheim", kDatum, "", "ANGEBOT", "",
                       "Angebot 2024-017", "Schornsteinsanierung", "Bauvorhaben Berger", ""});
    // 20 characters of headings, 51 blanks and 16 characters of price headings add up to the 87 of
    // the rules.
    const std::string kopfC = "Anzahl   Bezeichnung" + B(51) + "EP EUR    GP EUR";
    // Section 1 with its approval line and its discount of 10 % on 200,00.
    z.insert(z.end(),
             {A("Schornstein Küche"), "EW 0,6 mm  130 mm  Zul.-Nr. Z-TEST-11", "", kopfC, kStriche, "",
              "  2,00   " + Fuellen(A("Längenelement 1000 mm"), 60) + "   75,00    150,00",
              "  1,00   " + Fuellen(A("Bogen 45°"), 60) + "   50,00     50,00", kStriche,
              "Zwischensumme" + B(66) + "  200,00", "- 10,00 % Rabatt" + B(61) + "*   180,00", "", ""});
    // Section 3: no approval line, both stored articles although stored against the
    // table's order, no discount line.
    z.insert(z.end(), {A("Außenwand"), "", kopfC, kStriche, "",
                       "  1,00   " + Fuellen("Wandhalter", 60) + "   10,00     10,00",
                       "  3,00   " + Fuellen("Rohr 500 mm", 60) + "   30,00     90,00", kStriche,
                       "Zwischensumme" + B(66) + "  100,00", "", ""});
    // 180 + 100 = 280, less 5 % = 266, plus LZ/TZ 4 = 270, VAT 19 % = 51,30.
    z.insert(z.end(), {kStriche, "", "Summe      (  280,00 EUR):" + B(46) + "* EUR    280,00", kStriche,
                       "Endbetrag -  5,00 %  Objektrabatt" + B(41) + "EUR    266,00",
                       A("LZ / TZ    gültig bis 11.04.2024 EUR      4,00") + B(28) + "EUR    270,00",
                       "19,00 % Mwst             :" + B(48) + "EUR     51,30",
                       "Endbetrag  (  321,30 EUR):" + B(48) + "EUR    321,30", std::string(87, '='), "",
                       A("Mit freundlichen Grüßen"), "", "", "Ofenbau Kern GmbH"});
    EXPECT_EQ(AngebotText(projekt, Angaben()), Text(z));
    // The column header is as wide as the rules under it.
    EXPECT_EQ(kopfC.size(), 87u);
}

// The printed figures add up by hand, as in the word-processor documents: 280,00 less an
// object discount of 3,33 % is 270,676, printed 270,68; its 19 % VAT 51,4292, printed 51,43;
// the final amount 270,68 + 51,43 = 322,11 (computed on the unrounded amounts it printed
// 322,10). Two quarter metres at 0,25 make 0,125, printed 0,13 like the offer, and the
// subtotal is the sum of the printed lines.
TEST_F(Druck, ThePrintedAmountsAddUpByHand) {
    TDruckAngaben a = Angaben();
    // 3,33 % of 280,00 is a discount with more than two decimals, so a total computed from
    // unrounded amounts would differ from one computed from the printed ones.
    a.ObjektRabatt = "3,33";
    // With 0,00 the amount stays the same, but the LZ/TZ line is still expected with its validity
    // date.
    a.LzTz = "    0,00";
    std::vector<std::string> z = Zeilen(AngebotText(projekt, a));
    const auto summen = std::find(z.begin(), z.end(), "Summe      (  280,00 EUR):" + B(46) + "* EUR    280,00");
    ASSERT_NE(summen, z.end());
    EXPECT_EQ(std::vector<std::string>(summen + 1, summen + 6),
              (std::vector<std::string>{kStriche, "Endbetrag -  3,33 %  Objektrabatt" + B(41) + "EUR    270,68",
                                        A("LZ / TZ    gültig bis 11.04.2024 EUR      0,00") + B(28) + "EUR    270,68",
                                        "19,00 % Mwst             :" + B(48) + "EUR     51,43",
                                        "Endbetrag  (  322,11 EUR):" + B(48) + "EUR    322,11"}));

    // Replaces the price table that section 3 reads. 0,50 times 0,25 is exactly 0,125, which
    // binary floating point can hold, so the result is a true tie: it has to round up to 0,13,
    // where rounding to the even digit would give 0,12.
    TabelleSchreiben(ordner, 6, 2,
                     {{"60201", "45", "Rohr 500 mm", "", "    0,25", "    0,00", ""},
                      {"60202", "45", "Wandhalter", "", "    0,25", "    0,00", ""}});
    projekt.Abschnitte[3].Anzahl[1] = "  0,50";
    projekt.Abschnitte[3].Anzahl[2] = "  0,50";
    z = Zeilen(AngebotText(projekt, a));
    const auto zeile = std::find(z.begin(), z.end(), "  0,50   " + Fuellen("Rohr 500 mm", 60) + "    0,25      0,13");
    ASSERT_NE(zeile, z.end());
    // The articles follow the order stored in the project, not the table's: 60202 stands before
    // 60201, so Wandhalter is the line above.
    EXPECT_EQ(*(zeile - 1), "  0,50   " + Fuellen("Wandhalter", 60) + "    0,25      0,13");
    // Two lines down, past the rule. 0,13 + 0,13 gives 0,26; adding the unrounded amounts would
    // print 0,25.
    EXPECT_EQ(*(zeile + 2), "Zwischensumme" + B(66) + "    0,26");
}

// In both kinds 75,00 less 10 % is 67,50, twice that 135,00, and with the undiscounted 50,00 the
// section comes to 185,00. The section's own 10 % then leaves 166,50. Only the columns differ.
TEST_F(Druck, ShownConditionsPrintDiscountedColumnsByTheOfferKind) {
    TabellenSchreiben(ordner, "   10,00");
    TDruckAngaben a = Angaben();
    a.KonditionenAn = true;
    a.ObjektRabatt = "0,00";
    const struct {
        // True prints the discounted unit price in two price columns. False prints list price,
        // discount and net amount side by side, for which the description column shrinks from 60
        // to 40.
        bool netto;
        std::vector<std::string> zeilen; // section 1 from its column header to its discount line
    } faelle[] = {
        {true,
         {"Anzahl   Bezeichnung" + B(52) + "EP EUR    GP EUR", kStriche, "",
          "  2,00   " + Fuellen(A("Längenelement 1000 mm"), 60) + "   67,50    135,00",
          "  1,00   " + Fuellen(A("Bogen 45°"), 60) + "   50,00     50,00", kStriche,
          "Zwischensumme" + B(66) + "  185,00", "- 10,00 % Rabatt" + B(61) + "*   166,50"}},
        {false,
         {"Anzahl   Bezeichnung" + B(32) + "EP EUR    GP EUR  Rabatt  Netto EUR", kStriche, "",
          "  2,00   " + Fuellen(A("Längenelement 1000 mm"), 40) + "    75,00    150,00   10,00     135,00",
          "  1,00   " + Fuellen(A("Bogen 45°"), 40) + "    50,00     50,00    0,00      50,00", kStriche,
          "Zwischensumme" + B(47) + "  200,00" + B(11) + "  185,00",
          "- 10,00 % Rabatt" + B(61) + "*   166,50"}},
    };
    for (const auto& f : faelle) {
        a.NettoAngebot = f.netto;
        const std::vector<std::string> z = Zeilen(AngebotText(projekt, a));
        // The approval line occurs in section 1 alone and so marks the place; the column header
        // follows two lines below it, after a blank line.
        const auto von = std::find(z.begin(), z.end(), "EW 0,6 mm  130 mm  Zul.-Nr. Z-TEST-11");
        ASSERT_NE(von, z.end());
        EXPECT_EQ(std::vector<std::string>(von + 2, von + 2 + static_cast<long>(f.zeilen.size())), f.zeilen)
            << f.netto;
        // 166,50 + 100,00, no object discount.
        EXPECT_NE(std::find(z.begin(), z.end(), "Summe      (  266,50 EUR):" + B(46) + "* EUR    266,50"),
                  z.end());
        // Two rules for each of the two sections and one above the sum make five. With an object
        // discount a sixth would stand between the sum and the discount line.
        EXPECT_EQ(std::count(z.begin(), z.end(), kStriche), 5) << "no object discount line";
        // The net offer's header has 52 blanks where the others add up to 87, so it is one
        // character wider than its rules.
        EXPECT_EQ(f.zeilen[0].size(), f.netto ? 88u : 87u);
    }
}

// A description of several lines (a calculator's accessory text, with CR LF or a bare line
// feed) keeps the columns: the first line stands in the row with the prices, each further
// line follows alone in the description column, cut to its width; an empty line is left out.
TEST_F(Druck, ADescriptionOfSeveralLinesContinuesInItsColumn) {
    const std::string lang = "Anschlussstutzen mit Reinigungsverschluss und Dichtung"; // 54 characters
    // The text mixes a bare line feed, CR LF and an empty line between two CR LF, so one article
    // covers all the separators.
    TabelleSchreiben(ordner, 6, 2,
                     {{"60201", "45", "Rohr 500 mm\nmit Muffe\r\n\r\n" + lang, "", "   30,00", "    0,00", ""},
                      {"60202", "45", "Wandhalter", "", "   10,00", "    0,00", ""}});
    TDruckAngaben a = Angaben();
    const struct {
        bool konditionen;
        std::size_t breite;
        std::string preise;
    } faelle[] = {
        {false, 60, "   30,00     90,00"},
        {true, 40, "    30,00     90,00    0,00      90,00"},
    };
    for (const auto& f : faelle) {
        a.KonditionenAn = f.konditionen;
        const std::vector<std::string> z = Zeilen(AngebotText(projekt, a));
        const auto zeile = std::find(z.begin(), z.end(), "  3,00   " + Fuellen("Rohr 500 mm", f.breite) + f.preise);
        ASSERT_NE(zeile, z.end()) << f.breite;
        // Checked before the range up to zeile + 4 is formed, because an iterator past the end
        // would be undefined behaviour.
        ASSERT_GE(z.end() - zeile, 4);
        // The rule must be the third line: that shows the empty line left no gap. At width 40 the
        // long text loses its end from the last letter of "Reinigungsverschluss" on; at 60 it fits
        // whole.
        EXPECT_EQ(std::vector<std::string>(zeile + 1, zeile + 4),
                  (std::vector<std::string>{B(9) + "mit Muffe", B(9) + lang.substr(0, std::min<std::size_t>(f.breite, 54)),
                                            kStriche}))
            << f.breite;
    }
}

// Uses the column layout of the offer with separate discount columns, but takes every percentage
// from the einkauf array instead of the project.
TEST_F(Druck, PurchasePricesTakeThePurchaseDiscountsOfTheGroups) {
    // The table still holds the customer's 10 % of the first article; the purchase
    // discounts replace it: group 1 ("10") 30 %, group 2 none, group 6 ("45") 20 %, and
    // group 26 as the object discount.
    TabellenSchreiben(ordner, "   10,00");
    // Indexed by discount group from 1 to 30. Slots not set here stay empty texts.
    rtl::Array<std::string, 1, 30> einkauf;
    einkauf[1] = "30";
    einkauf[6] = "20,00";
    // Slot 26 takes the place of the 5,00 in Angaben(): 235,00 less 20 % gives the expected
    // 188,00.
    einkauf[26] = "20";
    // Text that is no number is expected to mean no discount here, whereas the section and object
    // discounts of an offer throw on such input.
    einkauf[2] = "keine";
    // Translates an article's group text into a slot of einkauf. The 0 for unknown groups lies
    // below the array's first index, so it cannot name a slot.
    const auto gruppe = [](std::string_view artgrp) {
        return artgrp == "10" ? 1 : artgrp == "22" ? 2 : artgrp == "45" ? 6 : 0;
    };
    std::vector<std::string> z = kKopf;
    z.insert(z.end(), {"",
                       "",
                       "",
                       kDatum,
                       "",
                       "EINKAUFSPREISE",
                       "",
                       "",
                       "Kundendaten",
                       "",
                       "Familie Berger",
                       "",
                       "Am Hang 3",
                       "54321 Talheim",
                       "",
                       "Projektdaten",
                       "",
                       "Angebot 2024-017",
                       "Schornsteinsanierung",
                       "Bauvorhaben Berger",
                       "",
                       ""});
    const std::string kopfB = "Anzahl   Bezeichnung" + B(32) + "EP EUR    GP EUR  Rabatt  Netto EUR";
    // No section discount on purchase prices.
    z.insert(
        z.end(),
        {A("Schornstein Küche"), "EW 0,6 mm  130 mm  Zul.-Nr. Z-TEST-11", "", kopfB, kStriche, "",
         "  2,00   " + Fuellen(A("Längenelement 1000 mm"), 40) + "    75,00    150,00   30,00     105,00",
         "  1,00   " + Fuellen(A("Bogen 45°"), 40) + "    50,00     50,00    0,00      50,00", kStriche,
         "Zwischensumme" + B(47) + "  200,00" + B(11) + "  155,00", "", ""});
    z.insert(z.end(), {A("Außenwand"), "", kopfB, kStriche, "",
                       "  1,00   " + Fuellen("Wandhalter", 40) + "    10,00     10,00   20,00       8,00",
                       "  3,00   " + Fuellen("Rohr 500 mm", 40) + "    30,00     90,00   20,00      72,00",
                       kStriche, "Zwischensumme" + B(47) + "  100,00" + B(11) + "   80,00", "", ""});
    // 155 + 80 = 235, less 20 % = 188, plus 4 = 192, VAT 36,48.
    z.insert(z.end(), {kStriche, "", "Summe      (  235,00 EUR):" + B(46) + "* EUR    235,00", kStriche,
                       "Endbetrag - 20,00 %  Objektrabatt" + B(41) + "EUR    188,00",
                       A("LZ / TZ    gültig bis 11.04.2024 EUR      4,00") + B(28) + "EUR    192,00",
                       "19,00 % Mwst             :" + B(48) + "EUR     36,48",
                       "Endbetrag  (  228,48 EUR):" + B(48) + "EUR    228,48", std::string(87, '='), ""});
    // After the double rule only one blank line follows: the greeting and signature belong to the
    // offer. Section 1 enters with 155,00, not with its 10 % taken off.
    EXPECT_EQ(EinkaufspreiseText(projekt, Angaben(), einkauf, gruppe), Text(z));
}

// "11" gives an empty text because its first line has none, although a later "11  zweite" does.
// Keys without any line, such as "44", give an empty text too.
TEST(DruckZulassung, TheFirstLineOfTheKeyCounts) {
    const std::vector<std::string> zeilen = {"1",        "11",          "40",  "11  zweite",
                                             "22  Z-22", "  22 falsch", "33 x"};
    const struct {
        const char* schluessel;
        const char* text;
    } faelle[] = {{"22", "Z-22"}, {"11", ""}, {"40", ""}, {"33", ""}, {"44", ""}, {"1", ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(Zulassungstext(zeilen, f.schluessel), f.text) << f.schluessel;
    // The text starts at the fifth character, after a two-character key and two separator places.
    // In "33 xy" the x falls into the separator and only y remains; "33 x" above therefore gives
    // nothing.
    EXPECT_EQ(Zulassungstext({"33 xy"}, "33"), "y");
    // Hidden conditions decide first: the net flag has no influence on variant C. It chooses
    // between A and B only when the conditions are shown.
    EXPECT_EQ(AngebotsVariante(false, true), TDruckVariante::C);
    EXPECT_EQ(AngebotsVariante(true, true), TDruckVariante::A);
    EXPECT_EQ(AngebotsVariante(true, false), TDruckVariante::B);
}

// A project of another price list or a damaged file: a section whose system or width this
// price list lacks is left out, the rest printed and the section reported; with no
// section left there is no printout, and the message names the section.
TEST_F(Druck, ASectionOfASystemThisPriceListLacksIsLeftOutAndNamed) {
    // System 25 and width 7 of system 6 are slots the sample price list leaves empty.
    ASSERT_EQ(projekt.Systeme[25].DN[1], "X");
    // Trimmed because the marker of an empty slot can carry padding. Both checks guard the cases
    // below, which would prove nothing if the sample price list filled these slots.
    ASSERT_EQ(rtl::Trim(projekt.Systeme[6].DN[7]), "X");
    // Every way of missing a system or width must end alike: an unknown number, an empty text, a
    // word, an empty slot, and the widths 0 and 20. Even "sechs" leaves the section out instead of
    // raising a conversion error.
    const struct {
        const char* system;
        const char* weite;
    } faelle[] = {{"99", "2"}, {"", "2"}, {"sechs", "2"}, {"25", "1"}, {"6", "7"}, {"6", "0"}, {"6", "20"}, {"6", ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.system) + "/" + f.weite);
        // A fresh copy for each case, so that one case's changes do not reach the next.
        TProjektSicht p = projekt;
        p.Abschnitte[3].SystemNr = f.system;
        p.Abschnitte[3].DnIndex = f.weite;
        std::vector<int> ohne;
        // The optional last argument receives the numbers of the sections left out; the message
        // text is built from that list afterwards.
        const std::vector<std::string> z = Zeilen(AngebotText(p, Angaben(), &ohne));
        EXPECT_EQ(ohne, std::vector<int>{3});
        const std::string text = FehlendeBereicheText(p, ohne);
        EXPECT_NE(text.find(A("\"Außenwand\" (Nr. 3)")), std::string::npos) << text;
        // The heading must be gone as well, not just the article lines.
        EXPECT_EQ(std::count(z.begin(), z.end(), A("Außenwand")), 0);
        EXPECT_EQ(std::count(z.begin(), z.end(), A("Schornstein Küche")), 1);
        // Section 1 alone: 180, less 5 % = 171, plus LZ/TZ 4 = 175, VAT 19 % = 33,25.
        for (const std::string& zeile :
             {"Summe      (  180,00 EUR):" + B(46) + "* EUR    180,00",
              "Endbetrag -  5,00 %  Objektrabatt" + B(41) + "EUR    171,00",
              "19,00 % Mwst             :" + B(48) + "EUR     33,25",
              "Endbetrag  (  208,25 EUR):" + B(48) + "EUR    208,25"})
            EXPECT_EQ(std::count(z.begin(), z.end(), zeile), 1) << zeile;
        // The purchase prices too.
        std::vector<int> ohneEinkauf;
        // No discounts and no group function are needed when only the left-out section is of
        // interest.
        const std::string einkauf = EinkaufspreiseText(p, Angaben(), {}, nullptr, &ohneEinkauf);
        EXPECT_EQ(ohneEinkauf, std::vector<int>{3});
        EXPECT_EQ(einkauf.find(A("Außenwand")), std::string::npos);
    }
    TProjektSicht keiner = projekt;
    keiner.Abschnitte[1].SystemNr = "25";
    keiner.Abschnitte[3].DnIndex = "7";
    // Caught by hand rather than with EXPECT_THROW, because the message has to be examined too.
    try {
        AngebotText(keiner, Angaben());
        ADD_FAILURE() << "printed";
    } catch (const EBereichOhneSystem& e) {
        EXPECT_NE(std::string(e.what()).find(A("\"Schornstein Küche\" (Nr. 1)")), std::string::npos) << e.what();
    }
}

// Unlike a section without a system, an unreadable number is not skipped: the conversion error
// leaves the function and no text is returned, so no wrong total can be printed.
TEST_F(Druck, MalformedInputsStopThePrintout) {
    const struct {
        const char* was;
        std::function<void(TProjektSicht&, TDruckAngaben&)> aendern;
    } faelle[] = {
        {"quantity", [](TProjektSicht& p, TDruckAngaben&) { p.Abschnitte[3].Anzahl[1] = "eins"; }},
        {"section discount", [](TProjektSicht& p, TDruckAngaben&) { p.Abschnitte[1].ObjektRabatt = ""; }},
        {"VAT", [](TProjektSicht&, TDruckAngaben& a) { a.Mwst = "19%"; }},
        {"object discount", [](TProjektSicht&, TDruckAngaben& a) { a.ObjektRabatt = "x"; }},
        {"LZ/TZ", [](TProjektSicht&, TDruckAngaben& a) { a.LzTz = ""; }},
    };
    for (const auto& f : faelle) {
        TProjektSicht p = projekt;
        TDruckAngaben a = Angaben();
        f.aendern(p, a);
        EXPECT_THROW(AngebotText(p, a), rtl::EConvertError) << f.was;
    }
    // A price that is no number in the working table.
    TabelleSchreiben(ordner, 6, 2, {{"60202", "45", "Wandhalter", "", "auf Anfrage", "    0,00", ""}});
    // The project and the Angaben are unchanged here, so the price text in the table is the only
    // possible cause.
    EXPECT_THROW(AngebotText(projekt, Angaben()), rtl::EConvertError);
    // The table still holds "auf Anfrage", yet the missing file is what gets reported: it is
    // opened before section 3's prices are converted.
    ASSERT_TRUE(rtl::DeleteFile(ordner + "zulassung.txt"));
    EXPECT_THROW(AngebotText(projekt, Angaben()), rtl::EFOpenError);
}

// ---- the menu commands -------------------------------------------------------------------

class DruckBefehle : public ::testing::Test {
  protected:
    // Tables, texts and settings are written before the program starts, and the project file
    // before it is loaded, so the commands work on data that came in through the files.
    void SetUp() override {
        ordner = ProgrammOrdner();
        TabellenSchreiben(ordner, "   10,00");
        TexteSchreiben(ordner);
        fs::create_directories(Wurzel() + "/projekte");
        // W1 and W26 are the purchase discounts for group 1 and for the whole object. No W6 is
        // set, so section 3 stays at its list prices.
        ASSERT_TRUE(rtl::WriteFileBytes(ordner + kEinstellungsDatei,
                                        "[USER]\r\nname1=Ofenbau Kern GmbH\r\nmwst=19\r\neditor=1\r\n"
                                        "[WG]\r\nW1=30\r\nW26=20\r\n[GENERAL]\r\nwindows_ver=10\r\n"));
        DokumentFensterAnmelden();
        // Replaces the opening of the print file: the path is recorded and success reported, so no
        // viewer starts during a test.
        ExportDienste().TextZeigen = [this](const std::string& datei) {
            gezeigt.push_back(datei);
            return true;
        };
        // Answers modal windows in place of a user. It keeps the message, or the window's caption
        // if there is no message label, and presses OK so that the modal call returns.
        vcl::testing::SetModalResponder([this](vcl::TForm& form) {
            auto* text = dynamic_cast<vcl::TLabel*>(vcl::testing::FindControl(&form, "Message"));
            meldungen.push_back(text ? text->Caption() : form.Caption());
            if (auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, "OK"))) b->Click();
        });
        f = TarifoStarten();
        f->Show();
        // The project lies outside the program folder, which lets the tests tell in which of the
        // two the print file is written.
        datei = Wurzel() + "/projekte/Berger.klx";
        TAbschnitte p = KleinesProjekt();
        // Shown conditions with the customer's 10 % on group 1.
        p[1].KonditionenAn = true;
        p[1].Rabatt[1] = "10,00";
        ProjektdateiSchreiben(datei, p);
        f->ProjektLaden(datei);
        ASSERT_TRUE(f->ProjektOffen);
    }
    // The service set in SetUp captures this fixture, so it is removed before the fixture goes
    // away.
    void TearDown() override {
        ExportDiensteLeeren();
        Aufraeumen();
    }

    // A missing or disabled entry is reported by its name, but EXPECT does not end the test, so
    // null can be returned.
    vcl::TMenuItem* Eintrag(const char* name) {
        auto* item = dynamic_cast<vcl::TMenuItem*>(f->FindComponent(name));
        EXPECT_TRUE(item && item->Enabled()) << name;
        return item;
    }
    std::string Druckdatei() {
        std::string text;
        EXPECT_TRUE(rtl::ReadFileBytes(Wurzel() + "/projekte/druck.txt", text));
        return text;
    }

    std::string ordner, datei;
    TForm1* f = nullptr;
    std::vector<std::string> gezeigt, meldungen;
};

TEST_F(DruckBefehle, BothCommandsWriteThePrintFileAndOpenIt) {
    vcl::TMenuItem* angebot = Eintrag("AsciiAngebot1");
    ASSERT_TRUE(angebot);
    angebot->Click();
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(gezeigt, std::vector<std::string>{Wurzel() + "/projekte/druck.txt"});
    EXPECT_FALSE(rtl::FileExists(ordner + "druck.txt")) << "nothing in the program folder";
    std::vector<std::string> z = Zeilen(Druckdatei());
    EXPECT_EQ(z.front(), "Ofenbau Kern GmbH");
    EXPECT_NE(std::find(z.begin(), z.end(), "ANGEBOT"), z.end());
    // Conditions shown on a standard offer: variant B with the customer's discount.
    EXPECT_NE(std::find(z.begin(), z.end(),
                        "  2,00   " + Fuellen(A("Längenelement 1000 mm"), 40) +
                            "    75,00    150,00   10,00     135,00"),
              z.end());

    // The purchase prices: the surcharge total comes first, the project is left as it was.
    const TAbschnitte vorher = f->Abschnitte;
    int lz = 0;
    // Stands in for the surcharge calculation: it counts its calls and leaves a known total in the
    // button's caption.
    ExportDienste().RechneLz = [&lz](TForm1& form) {
        ++lz;
        form.LzBut->SetCaption("    4,00");
    };
    Eintrag("Druck_EKP1")->Click();
    EXPECT_EQ(lz, 1);
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    // Both commands write to the same path, so the second printout replaces the first and must be
    // read again.
    ASSERT_EQ(gezeigt.size(), 2u);
    z = Zeilen(Druckdatei());
    EXPECT_NE(std::find(z.begin(), z.end(), "EINKAUFSPREISE"), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(),
                        "  2,00   " + Fuellen(A("Längenelement 1000 mm"), 40) +
                            "    75,00    150,00   30,00     105,00"),
              z.end());
    // 105,00 + 50,00 from section 1 and the undiscounted 100,00 from section 3 are 255,00; less 20
    // % that is 204,00.
    EXPECT_NE(std::find(z.begin(), z.end(), "Endbetrag - 20,00 %  Objektrabatt" + B(41) + "EUR    204,00"),
              z.end());
    // The purchase discounts may only be used for the calculation. If they stayed in the project,
    // the next offer would show them to the customer.
    EXPECT_EQ(f->Abschnitte, vorher);
    TAbschnitte gespeichert;
    ProjektdateiLesen(datei, gespeichert);
    EXPECT_EQ(gespeichert[1].Rabatt, vorher[1].Rabatt);
    // The working tables keep the customer's discount.
    db::TTable t;
    t.SetDatabaseName(ordner);
    t.SetTableName("write_1_1.dbf");
    t.Open();
    // After Open the table stands on its first record, the article whose 10 % the purchase
    // printout replaced by 30 %. The field is trimmed because its value may be padded.
    EXPECT_EQ(rtl::Trim(t.FieldByName("A_RABATT").AsString()), "10,00");
}

TEST_F(DruckBefehle, AFailedPrintoutKeepsTheOldFileAndOpensNothing) {
    // A known old content shows whether a failed command touches the file.
    ASSERT_TRUE(rtl::WriteFileBytes(Wurzel() + "/projekte/druck.txt", "alt"));
    ASSERT_TRUE(rtl::DeleteFile(ordner + "zulassung.txt"));
    Eintrag("AsciiAngebot1")->Click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("zulassung.txt"), std::string::npos) << meldungen[0];
    EXPECT_TRUE(gezeigt.empty());
    // The printout is put together completely before the print file is opened for writing, so an
    // error on the way leaves the previous one intact.
    EXPECT_EQ(Druckdatei(), "alt");

    // A print file that cannot be written.
    TexteSchreiben(ordner);
    // Makes writing fail for paths containing "druck.txt" only. The approval file was restored
    // just before, so writing is the single cause of the second message.
    rtl::SetWriteFaultHook([](const std::string& p) { return p.find("druck.txt") != std::string::npos; });
    Eintrag("Druck_EKP1")->Click();
    // The hook applies to the whole program, so it is removed as soon as the command has run.
    rtl::SetWriteFaultHook(nullptr);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_NE(meldungen[1].find("druck.txt"), std::string::npos) << meldungen[1];
    // rfind with start position 0 looks only at the beginning, so this tests that the message
    // starts with the given words.
    EXPECT_EQ(meldungen[1].rfind("Datei kann nicht geschrieben werden: ", 0), 0u) << meldungen[1];
    EXPECT_TRUE(gezeigt.empty());
    EXPECT_EQ(Druckdatei(), "alt");
}
