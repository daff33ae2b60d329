/*
 * Sends stock records through a database table and checks what comes back. TabelleFuellen writes
 * the records as rows, Bearbeiten changes a cell as the user does in the spreadsheet, and
 * TabelleLesen returns the rows as records with the PLUS_MINUS correction added to Ist. The
 * fixture chooses the table before each test, and filling and reading are expected to leave it
 * closed. The last test offers tables with too little room, which must be refused unchanged.
 */
#include "platform/db/table.h"
#include "platform/rtl/sysutils.h"
#include "tests/tools/lager/lager_fixture.h"
#include "tools/lager/core/stock_exchange.h"

using namespace roriz;
using lagertest::Satz;

namespace {

class LagerTabelle : public lagertest::LagerTest {
  protected:
    void SetUp() override {
        LagerTest::SetUp();
        Probe("QLAGER.DBF");
        TabelleWaehlen(tabelle);
    }
    db::TTable tabelle;
};

TEST_F(LagerTabelle, StockTravelsThroughTheTableAndBack) {
    // These carry the awkward texts: leading blanks in an article number, in " 4" and in a name, a
    // name of 80 characters, and an empty price. None may be trimmed, cut or reformatted on the
    // way.
    const std::vector<TLagerSatz> saetze = {
        Satz("DW-150-1000", "6", "5", "DW-FU", "150", "DW-FU L\xE4ngenelement 1000 mm", "132,60"),
        Satz("DW-150-B45", "10", "7,5", "DW-FU", "150", "DW-FU Bogen 45\xB0", "88,30"),
        Satz("EW-150-REV", "3", "2,5", "EW-FU", "150", std::string(80, 'R'), "64,00"),
        Satz("  LAS-80", "2", " 4", "LAS", "80/125",
             "  einger\xFC"
             "ckt",
             ""),
    };
    TabelleFuellen(tabelle, saetze);
    // Filling has to leave the table closed, as the same table is opened next through a second
    // TTable.
    EXPECT_FALSE(tabelle.Active());

    // The table as the spreadsheet sees it: one row per record, no correction yet.
    db::TTable t;
    TabelleWaehlen(t);
    t.Open();
    ASSERT_EQ(t.RecordCount(), 4);
    t.First();
    EXPECT_EQ(t.FieldByName("PLUS_MINUS").AsFloat(), 0.0);
    EXPECT_EQ(t.FieldByName("BEZEICHNG").AsString(), "DW-FU L\xE4ngenelement 1000 mm");
    t.Close();

    // Unchanged, every text comes back as it went (a "7,5" stays "7,5").
    EXPECT_EQ(TabelleLesen(tabelle), saetze);

    // Corrections of the actual stock, and one text edited in the spreadsheet.
    const struct {
        const char* artId;
        const char* plusMinus;
        const char* ist;
    } faelle[] = {
        {"DW-150-1000", "-2", "3"},
        {"DW-150-B45", "0", "7,5"},
        {"EW-150-REV", "0,25", "2,75"},
        {"  LAS-80", "1", "5"},
    };
    for (const auto& f : faelle)
        Bearbeiten(f.artId, "PLUS_MINUS", f.plusMinus);
    Bearbeiten("DW-150-B45", "BEZEICHNG", "DW-FU Bogen 45\xB0 mit Muffe");

    // Row i of faelle belongs to record i of saetze, so both must keep one order. The sums are 5 -
    // 2 = 3, 2,5 + 0,25 = 2,75 and " 4" + 1 = 5, the blank gone; a correction of 0 leaves "7,5" as
    // typed.
    std::vector<TLagerSatz> erwartet = saetze;
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        erwartet[i].Ist = faelle[i].ist;
    erwartet[1].Bezeichnung = "DW-FU Bogen 45\xB0 mit Muffe";
    const std::vector<TLagerSatz> zurueck = TabelleLesen(tabelle);
    EXPECT_EQ(zurueck, erwartet);

    LagerSchreiben(Path("QLAGER.DAT"), zurueck);
    EXPECT_EQ(LagerLesen(Path("QLAGER.DAT")), erwartet);
}

TEST_F(LagerTabelle, ACorrectionOfAStockTypedWithAPointIsAdded) {
    // "5.5" typed in the spreadsheet's text column, corrected by -2: 3,5 remain.
    TabelleFuellen(tabelle, {Satz("A", "1", "5.5", "S", "80", "x")});
    Bearbeiten("A", "PLUS_MINUS", "-2");
    const std::vector<TLagerSatz> zurueck = TabelleLesen(tabelle);
    ASSERT_EQ(zurueck.size(), 1u);
    EXPECT_EQ(zurueck[0].Ist, "3,5");
}

TEST_F(LagerTabelle, ACorrectionOfNoNumberIsAnError) {
    TabelleFuellen(tabelle, {Satz("A", "1", "viele", "S", "80", "x")});
    EXPECT_NO_THROW(TabelleLesen(tabelle)) << "without a correction the text is not converted";
    Bearbeiten("A", "PLUS_MINUS", "1");
    // Caught by hand because the wording is checked as well as the type.
    try {
        TabelleLesen(tabelle);
        ADD_FAILURE() << "a stock of no number was read";
    } catch (const rtl::EConvertError& e) {
        // The tool speaks German, as its messages do.
        EXPECT_EQ(std::string(e.what()), "'viele' ist kein g\xFCltiger Gleitkommawert");
    }
    // The table must be closed even when reading ends with an error.
    EXPECT_FALSE(tabelle.Active());
}

// A table whose columns cannot hold the stock would give back cut texts: it is refused and
// left as it was.
TEST_F(LagerTabelle, ATableThatCannotHoldTheStockIsNotEmptied) {
    const std::vector<db::TFieldDef> schmal = {
        {"ARTID", 'C', 20},  {"SOLL", 'C', 10}, {"IST", 'C', 10},       {"PLUS_MINUS", 'N', 8, 2},
        {"SYSTEM", 'C', 10}, {"DN", 'C', 10},   {"BEZEICHNG", 'C', 20}, {"PREIS", 'C', 10}};
    // The second layout is the first without its leading ARTID column.
    const std::vector<db::TFieldDef> ohneKorrektur(schmal.begin() + 1, schmal.end());
    for (const auto* felder : {&schmal, &ohneKorrektur}) {
        db::TTable t;
        t.SetDatabaseName(dir_);
        t.SetTableName("eng.dbf");
        t.CreateTable(*felder);
        t.Open();
        t.Append();
        // Gives the file a row to lose; SOLL exists in both layouts.
        t.FieldByName("SOLL").SetAsString("alt");
        t.Post();
        t.Close();

        const std::string vorher = Content(Path("eng.dbf"));
        const TLagerSatz breit = Satz("A", "1", "1", "S", "80", std::string(21, 'b'));
        const TLagerSatz passt = Satz("A", "1", "1", "S", "80", std::string(20, 'b'));
        // The record that fits stands first, so a width check made row by row while writing would
        // already have changed the file by the time breit is refused.
        EXPECT_THROW(TabelleFuellen(t, {passt, breit}), std::exception);
        EXPECT_FALSE(t.Active());
        EXPECT_EQ(Content(Path("eng.dbf")), vorher);
        if (felder == &schmal) {
            EXPECT_THROW(TabelleFuellen(t, {breit}), ELagerFehler);
            EXPECT_NO_THROW(TabelleFuellen(t, {passt}));
        }
    }
}

} // namespace
