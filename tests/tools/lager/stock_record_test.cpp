/*
 * Fixes the binary layout of a stock record and the behaviour of the stock file built from it,
 * then checks the sample stock. A record is seven fields of 81 bytes, a length byte and room for
 * 80 characters, 567 bytes in all. SatzKodieren and SatzDekodieren convert one record,
 * LagerSchreiben and LagerLesen a whole file of them.
 */
#include "platform/db/table.h"
#include "platform/rtl/sysutils.h"
#include "tests/tools/lager/lager_fixture.h"
#include "tools/lager/core/stock_record.h"

#include <map>
#include <set>
#include <utility>

using namespace roriz;
using lagertest::Satz;

namespace {

std::string Golden() {
    std::string bytes;
    EXPECT_TRUE(
        rtl::ReadFileBytes(std::string(MIVO_SOURCE_DIR) + "/tests/fixtures/lager/lagersatz.bin", bytes));
    return bytes;
}

// Holds the same values as lagersatz.bin; the two have to be changed together.
const TLagerSatz kGolden = Satz("DW-150-B45", "4", "2,5", "DW-FU", "150", "DW-FU Bogen 45\xB0", "88,30");

TEST(LagerSatz, GoldenRecord) {
    const std::string golden = Golden();
    ASSERT_EQ(golden.size(), 567u);
    // Compared byte for byte, so the unused bytes behind each text are fixed as well.
    EXPECT_EQ(SatzKodieren(kGolden), golden);
    EXPECT_EQ(SatzDekodieren(golden), kGolden);
}

TEST(LagerSatz, BytesBehindTheTextDoNotCountAndLongTextsAreCut) {
    std::string record = Golden();
    // Garbage behind the article number, a damaged length byte in the price.
    for (std::size_t i = 1 + 10; i < 81; ++i)
        record[i] = 'X';
    // The price is the seventh field, so its length byte lies at 6 x 81 = 486. A length of 200
    // exceeds the field and is read as 80.
    record[486] = static_cast<char>(200);
    const TLagerSatz gelesen = SatzDekodieren(record);
    EXPECT_EQ(gelesen.ArtID, "DW-150-B45");
    EXPECT_EQ(gelesen.Preis.size(), 80u);
    EXPECT_EQ(gelesen.Preis.substr(0, 5), "88,30");

    TLagerSatz lang = kGolden;
    // 82 characters, of which 80 fit: the 79 "a" and the "b".
    lang.Bezeichnung = std::string(79, 'a') + "bcd";
    const TLagerSatz zurueck = SatzDekodieren(SatzKodieren(lang));
    EXPECT_EQ(zurueck.Bezeichnung, std::string(79, 'a') + "b");
    EXPECT_EQ(zurueck.Preis, "88,30") << "the cut text does not run into the next field";
}

class LagerDatei : public lagertest::LagerTest {};

TEST_F(LagerDatei, FileRoundTripAndDamagedFiles) {
    const std::vector<TLagerSatz> saetze = {kGolden, Satz("A1", "1", "0", "S", "80", ""),
                                            Satz("", "", "", "", "", "", "")};
    LagerSchreiben(Path("QLAGER.DAT"), saetze);
    // Records lie end to end without header or trailer: 3 x 567 = 1701 bytes.
    EXPECT_EQ(rtl::FileSize(Path("QLAGER.DAT")), 3 * 567);
    EXPECT_EQ(LagerLesen(Path("QLAGER.DAT")), saetze);

    // An empty stock is a valid file, unlike the missing one below, which is an error.
    LagerSchreiben(Path("leer.dat"), {});
    EXPECT_TRUE(LagerLesen(Path("leer.dat")).empty());

    // Two whole records and 10 bytes of the third; the whole ones are not returned either.
    ASSERT_TRUE(rtl::SafeWriteFile(Path("kurz.dat"), Content(Path("QLAGER.DAT")).substr(0, 2 * 567 + 10)));
    EXPECT_THROW(LagerLesen(Path("kurz.dat")), ELagerFehler) << "a record cut short is no record";
    EXPECT_THROW(LagerLesen(Path("fehlt.dat")), ELagerFehler);

    // A failed write keeps the file as it was.
    const std::string vorher = Content(Path("QLAGER.DAT"));
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_THROW(LagerSchreiben(Path("QLAGER.DAT"), {kGolden}), ELagerFehler);
    // The hook makes writes fail until it is removed.
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Content(Path("QLAGER.DAT")), vorher);
}

// The sample stock beside the program: readable, numbers that convert, every group of
// system and nominal width in one run (the lists group by neighbours), and a table whose
// text columns hold a whole field.
TEST(LagerProbe, SampleStockIsSound) {
    const std::vector<TLagerSatz> saetze = LagerLesen(std::string(MIVO_SUITE_DIR) + "/QLAGER.DAT");
    ASSERT_GE(saetze.size(), 5u);
    std::set<std::pair<std::string, std::string>> gesehen;
    std::pair<std::string, std::string> letzte;
    for (const TLagerSatz& s : saetze) {
        SCOPED_TRACE(s.ArtID);
        EXPECT_FALSE(s.ArtID.empty());
        EXPECT_FALSE(s.Bezeichnung.empty());
        for (const std::string* zahl : {&s.Soll, &s.Ist, &s.Preis}) {
            double v = 0;
            EXPECT_TRUE(rtl::TryStrToFloat(*zahl, v)) << *zahl;
        }
        const std::pair<std::string, std::string> gruppe{s.System, s.DN};
        // Each new run enters its group once. The order DW-FU 150, EW-FU 150, DW-FU 150 would fail
        // at the third, where the lists would print a second header for the same group.
        if (gruppe != letzte) {
            EXPECT_TRUE(gesehen.insert(gruppe).second) << s.System << " " << s.DN;
        }
        letzte = gruppe;
    }

    db::TTable tabelle;
    tabelle.SetDatabaseName(MIVO_SUITE_DIR);
    tabelle.SetTableName("qlager.dbf");
    tabelle.Open();
    std::map<std::string, db::TFieldDef> spalten;
    for (const db::TFieldDef& f : tabelle.FieldDefs())
        spalten[f.Name] = f;
    // Seven text columns and PLUS_MINUS.
    ASSERT_EQ(spalten.size(), 8u);
    for (const LagerFeld& f : LagerFelder) {
        // Asserted first because operator[] on the map would create an empty definition for a
        // missing column.
        ASSERT_TRUE(spalten.count(std::string(f.tabellenFeld))) << f.tabellenFeld;
        EXPECT_EQ(spalten[std::string(f.tabellenFeld)].Type, 'C');
        EXPECT_EQ(spalten[std::string(f.tabellenFeld)].Size, 80);
    }
    EXPECT_EQ(spalten["PLUS_MINUS"].Type, 'N');
}

} // namespace
