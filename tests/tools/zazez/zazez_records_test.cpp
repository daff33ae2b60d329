// The sweep address record, the address file with its deleted places, the hand-over file,
// the list lines and the search.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "tools/zazez/core/address_file.h"
#include "tools/zazez/core/address_list.h"
#include "tools/zazez/core/address_record.h"

using namespace zazez;

namespace {

// The record stores one byte per character, so texts with umlauts or ß go through code page 1252
// first. "Rußmann" is eight bytes in UTF-8 but seven here, with ß as 0xDF, and the length limits
// then count characters.
std::string A(std::string_view utf8) {
    return rtl::FromUtf8(utf8, 1252);
}

// Only the names and, if wanted, the town vary; the other fields are fixed. The values follow the
// member order of TZazezAdresse, since the braces fill it by position.
TZazezAdresse Adresse(std::string vorname, std::string nachname, std::string ort = "Talbruck") {
    return {std::move(vorname), std::move(nachname), "Lindenweg 12", "79001",
            std::move(ort),     "07000 411230",      "07000 411231"};
}

// Each test starts with an empty folder and no address file, so record numbers begin at 0. SetUp
// only sets the path in datei; the first AdresseAnhaengen or WriteFileBytes creates the file.
class AddressFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::string(std::getenv("MIVO_ROOT")) + "/zazez";
        std::filesystem::remove_all(folder); // the file of the test before
        std::filesystem::create_directories(folder);
        datei = folder + "/zazez.mbf";
    }
    // The hook is global. Clearing it here as well covers a test that ends before its own reset,
    // which would otherwise make the writes of the next test fail.
    void TearDown() override { rtl::SetWriteFaultHook(nullptr); }
    // Reads the raw file without the decoder, so a test can check size and content independently
    // of AdressenLesen.
    std::string Bytes() const {
        std::string b;
        rtl::ReadFileBytes(datei, b);
        return b;
    }
    std::string folder;
    std::string datei;
};

} // namespace

TEST(AddressRecord, GoldenRecordHasSevenShortStringsAt31ByteSteps) {
    const TZazezAdresse a{"Klaus", A("Rußmann"), "Am Kamin 3", "79002", "Oberwiesen", "07000 552010", ""};
    const std::string record = AdresseKodieren(a);
    // Seven fields of 31 bytes, one length byte and thirty for the text, make 7 * 31 = 217.
    ASSERT_EQ(record.size(), 217u);
    // Starting from zeros makes the comparison cover the unused bytes too: the encoder must fill
    // up behind each text with zeros, and the empty last field is 31 zero bytes.
    std::string golden(217, '\0');
    const struct {
        std::size_t offset;
        std::string text;
    } fields[] = {{0, "Klaus"},        {31, "Ru\xDFmann"},    {62, "Am Kamin 3"}, {93, "79002"},
                  {124, "Oberwiesen"}, {155, "07000 552010"}, {186, ""}};
    for (const auto& f : fields) {
        // "Klaus" puts 5 at offset 0 and its letters at 1 to 5; the next length byte follows at
        // 31, however short the text is.
        golden[f.offset] = static_cast<char>(f.text.size());
        golden.replace(f.offset + 1, f.text.size(), f.text);
    }
    EXPECT_EQ(record, golden);
    EXPECT_EQ(AdresseDekodieren(golden), a);
}

TEST(AddressRecord, LongTextsAreCutToThirtyAndBytesBehindTheLengthDoNotCount) {
    // The surname is cut behind its thirtieth byte, which is the blank before "Huber". That blank
    // stays: the decoder goes by the length byte and does not trim.
    TZazezAdresse a = Adresse("Maximilian-Friedrich-Alexander", "Oberschornsteinfegermeisterin Huber");
    const TZazezAdresse back = AdresseDekodieren(AdresseKodieren(a));
    EXPECT_EQ(back.Vorname, "Maximilian-Friedrich-Alexander"); // exactly 30
    EXPECT_EQ(back.Nachname, "Oberschornsteinfegermeisterin ");
    // A record written by another program: garbage after the text, a damaged length byte.
    std::string record = AdresseKodieren(Adresse("Eva", "Kehr"));
    // The length byte and "Eva" take bytes 0 to 3, so the garbage fills bytes 4 to 8, still inside
    // the first field. A decoder that read up to the next zero instead of by length would return
    // "EvaXXXXX".
    record.replace(1 + 3, 5, "XXXXX");
    // Byte 31 is the length of the surname. 200 is more than a field can hold, so the decoder has
    // to limit it to 30; otherwise the text would run on into the fields behind it.
    record[31] = static_cast<char>(200);
    const TZazezAdresse read = AdresseDekodieren(record);
    EXPECT_EQ(read.Vorname, "Eva");
    EXPECT_EQ(read.Nachname.size(), 30u);
}

TEST_F(AddressFile, DeletedRecordsKeepTheirPlaceAndNewOnesGoBehindTheLast) {
    EXPECT_TRUE(AdressenLesen(datei).empty()); // no file yet: no addresses
    EXPECT_EQ(AdresseAnhaengen(datei, Adresse("Klaus", "Brenner")), 0);
    EXPECT_EQ(AdresseAnhaengen(datei, Adresse("Petra", "Feger")), 1);
    EXPECT_EQ(AdresseAnhaengen(datei, Adresse("Stefan", "Zugmann")), 2);
    // Deleting overwrites the record in its place. The numbers of the later records stay valid,
    // and the next add gets 3, not the freed 1.
    AdresseErsetzen(datei, 1, AlsGeloescht(Adresse("Petra", "Feger")));
    EXPECT_EQ(AdresseAnhaengen(datei, Adresse("Monika", "Ofner")), 3);
    EXPECT_EQ(Bytes().size(), 4 * 217u);

    const std::vector<TZazezAdresse> alle = AdressenLesen(datei);
    ASSERT_EQ(alle.size(), 4u);
    EXPECT_TRUE(IstGeloescht(alle[1]));
    EXPECT_EQ(alle[1].Nachname, "Feger"); // the other fields stay
    const std::vector<ListenZeile> liste = ListeBilden(alle);
    ASSERT_EQ(liste.size(), 3u);
    // The order is by surname, Brenner, Ofner, Zugmann, while nr keeps the place in the file: 0,
    // 3, 2. Reading or replacing a record needs nr, not the position in the list, because the two
    // differ after sorting and skipping.
    EXPECT_EQ(liste[0].nr, 0);
    EXPECT_EQ(liste[1].nr, 3);
    EXPECT_EQ(liste[2].nr, 2);
    EXPECT_EQ(AdresseLesen(datei, 3).Vorname, "Monika");
}

TEST_F(AddressFile, TornLastRecordIsIgnoredAndOverwrittenByTheNextAdd) {
    std::string bytes =
        AdresseKodieren(Adresse("Klaus", "Brenner")) + AdresseKodieren(Adresse("Eva", "Kehr"));
    // The file now has 2 * 217 + 100 = 534 bytes, which is two whole records and a rest of 100.
    bytes += std::string(100, 'x');
    ASSERT_TRUE(rtl::WriteFileBytes(datei, bytes));
    EXPECT_EQ(AdressenLesen(datei).size(), 2u);
    // The new record starts at 2 * 217 = 434, on top of the rest, and ends at 651. Added at the
    // end of the file instead, it would stand off the 217-byte steps and be read wrongly.
    EXPECT_EQ(AdresseAnhaengen(datei, Adresse("Stefan", "Zugmann")), 2);
    EXPECT_EQ(Bytes().size(), 3 * 217u);
    EXPECT_EQ(AdresseLesen(datei, 2).Nachname, "Zugmann");
}

TEST_F(AddressFile, FailuresChangeNothing) {
    AdresseAnhaengen(datei, Adresse("Klaus", "Brenner"));
    const std::string vorher = Bytes();
    // With one record only number 0 can be replaced. Number 1 is the place the next add would
    // take, but replacing does not extend the file.
    EXPECT_THROW(AdresseErsetzen(datei, 1, Adresse("Eva", "Kehr")), EDateiFehler);
    EXPECT_THROW(AdresseErsetzen(datei, -1, Adresse("Eva", "Kehr")), EDateiFehler);
    EXPECT_THROW(AdresseLesen(datei, 5), EDateiFehler);
    // Returning true for every path makes each write fail, so replace, add and hand-over are all
    // tried under the same fault.
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_THROW(AdresseErsetzen(datei, 0, Adresse("Eva", "Kehr")), EDateiFehler);
    EXPECT_THROW(AdresseAnhaengen(datei, Adresse("Eva", "Kehr")), EDateiFehler);
    EXPECT_THROW(UebergabeSchreiben(folder + "/Dat4705.dat", Adresse("Eva", "Kehr")), EDateiFehler);
    rtl::SetWriteFaultHook(nullptr);
    // Comparing all bytes, not just the size, also catches a failed replace that had already
    // written part of the record.
    EXPECT_EQ(Bytes(), vorher);
}

TEST_F(AddressFile, HandOverFileHoldsExactlyOneRecord) {
    const std::string uebergabe = folder + "/Dat4705.dat";
    UebergabeSchreiben(uebergabe, Adresse("Klaus", "Brenner"));
    UebergabeSchreiben(uebergabe, AlsGeloescht(Adresse("Eva", "Kehr")));
    std::string bytes;
    ASSERT_TRUE(rtl::ReadFileBytes(uebergabe, bytes));
    // Two writes went to the same path. 217 bytes instead of 434 show that the second replaced the
    // first.
    ASSERT_EQ(bytes.size(), 217u);
    // The deleted mark is the text "###" in the first field, hence the length byte 3 in front. It
    // takes the place of the first name, while the surname stays readable.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x03###"));
    EXPECT_EQ(AdresseDekodieren(bytes).Nachname, "Kehr");
}

TEST(AddressList, LineHasFixedColumnsAndTheRecordNumber) {
    const TZazezAdresse a{"Maximilian-Friedrich",
                          A("Schornsteinfegermeister Müller"),
                          "Hauptstrasse 141",
                          "79003",
                          "Unterried",
                          "07000 634400",
                          ""};
    const std::string zeile = ListenZeileBilden(a, 7);
    // The columns add up to 15 + 15 + 15 + 6 + 15 + 15 + 15 + 4 = 100. Long texts are cut without
    // a separator, so a reader must go by position.
    ASSERT_EQ(zeile.size(), 100u);
    EXPECT_EQ(zeile.substr(0, 15), "Schornsteinfege");
    EXPECT_EQ(zeile.substr(15, 15), "Maximilian-Frie");
    EXPECT_EQ(zeile.substr(30, 15), "Hauptstrasse 14");
    EXPECT_EQ(zeile.substr(45, 6), "79003 ");
    EXPECT_EQ(zeile.substr(51, 15), "Unterried      ");
    EXPECT_EQ(zeile.substr(66, 15), "07000 634400   ");
    // An empty field still fills its column with blanks, which keeps the record number at position
    // 96.
    EXPECT_EQ(zeile.substr(81, 15), std::string(15, ' '));
    EXPECT_EQ(zeile.substr(96), "   7");
    EXPECT_EQ(ListenZeileBilden(a, 1234).substr(96), "1234");
}

TEST(AddressList, SortedByTheWholeLineIgnoringCase) {
    const std::vector<TZazezAdresse> alle = {Adresse("Otto", "zugmann"), Adresse("Eva", "Brenner"),
                                             Adresse("Anna", "Brenner"), Adresse("Paul", "Adler")};
    // The line begins with the surname and goes on with the first name, so Anna Brenner (2) comes
    // before Eva Brenner (1).
    const std::vector<ListenZeile> liste = ListeBilden(alle);
    std::vector<int> nummern;
    for (const ListenZeile& z : liste)
        nummern.push_back(z.nr);
    EXPECT_EQ(nummern, (std::vector<int>{3, 2, 1, 0}));
}

TEST(AddressList, SearchIgnoresTheCaseOfAToZOnlyAndKeepsTheLastMatch) {
    const std::vector<std::string> zeilen = {A("Rübe      Eva  Talbruck"), A("RÜBE      Jan  Oberwiesen"),
                                             A("Krause    Ina  Talbruck")};
    const struct {
        const char* suche;
        int treffer;
    } faelle[] = {
        {"rübe", 0},                        // ü is no a-z letter: it must match as it stands
        {"RÜBE", 1},       {"talbruck", 2}, // both match, the last one stays
        {"oberwiesen", 1}, {"Begriff", -1}, {"", -1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(LetzterTreffer(zeilen, A(f.suche)), f.treffer) << f.suche;
}

TEST(AddressList, SampleFileOfTheSuiteHoldsFiveAddresses) {
    const std::vector<TZazezAdresse> alle = AdressenLesen(std::string(MIVO_SUITE_DIR) + "/zazez.mbf");
    ASSERT_EQ(alle.size(), 5u);
    // The loop checks that none of the five places is a deleted one, so here the position in the
    // file and the count of usable addresses agree.
    for (const TZazezAdresse& a : alle) {
        EXPECT_FALSE(IstGeloescht(a));
        EXPECT_FALSE(a.Nachname.empty());
        EXPECT_EQ(a.PLZ.size(), 5u);
    }
    EXPECT_EQ(alle[1].Nachname, A("Rußmann"));
}
