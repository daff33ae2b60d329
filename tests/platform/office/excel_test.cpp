#include "platform/office/excel.h"
#include "platform/office/office_services.h"
#include "platform/rtl/files.h"
#include "platform/win/outside_programs.h"
#include "tests/platform/office/office_test_util.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace office;

namespace {

TEST(OfficeExcelCells, NumericTextsBecomeNumbers) {
    const struct {
        const char* text;
        bool number;
        double value;
    } cases[] = {
        {"12,50", true, 12.5},
        {"   123,45", true, 123.45}, // a price as "%8.2f" writes it
        {"12.5", true, 12.5},
        {"-5", true, -5},
        {"+7", true, 7},
        {"0", true, 0},
        {"0,75", true, 0.75},
        {",5", true, 0.5},
        {"5,", true, 5},
        {"150", true, 150},
        {"999999999999999", true, 999999999999999.0},
        {"0815", false, 0},             // an article number keeps its zero
        {"1234567890123456", false, 0}, // more digits than a number keeps
        {"1,2,3", false, 0},
        {"1.234,50", false, 0},
        {"1E5", false, 0},
        {"12 50", false, 0},
        {"DN 150", false, 0},
        {"X", false, 0},
        {"  ", false, 0},
        {"-", false, 0},
        {",", false, 0},
        {"=SUMME(D3:D9)", false, 0},
        {"12,50 \xC0", false, 0},
    };
    for (const auto& c : cases) {
        double v = -1;
        EXPECT_EQ(CellNumber(c.text, v), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST(OfficeExcelCells, CellNames) {
    const struct {
        const char* name;
        int row, column;
    } good[] = {{"A1", 1, 1},     {"d3", 3, 4},   {"AB2", 2, 28},
                {"AP40", 40, 42}, {"$C$5", 5, 3}, {"XFD1048576", 1048576, 16384}};
    for (const auto& c : good) {
        int r = 0, col = 0;
        ASSERT_TRUE(ParseCellName(c.name, r, col)) << c.name;
        EXPECT_EQ(r, c.row) << c.name;
        EXPECT_EQ(col, c.column) << c.name;
    }
    for (const char* bad : {"", "A", "1", "A0", "XFE1", "A1048577", "ABCD1", "A1B", "A-1", "A 1", "R1C1",
                            "\xC4"
                            "1"}) {
        int r = 0, col = 0;
        EXPECT_FALSE(ParseCellName(bad, r, col)) << bad;
    }
}

TEST(OfficeExcelCells, SelectThenSetTheActiveCell) {
    TExcelApplication excel;
    ASSERT_TRUE(excel.Connect());
    EXPECT_THROW(excel.Range("A1"), std::logic_error);
    ASSERT_NE(excel.AddWorkbook(), nullptr);

    excel.Range("A1").Select();
    EXPECT_TRUE(excel.ActiveCell().SetFormulaR1C1("Doppelwandig FU"));
    excel.Range("D2").Select();
    EXPECT_TRUE(excel.ActiveCell().SetFormulaR1C1("130"));
    excel.Range("D3").Select();
    EXPECT_TRUE(excel.ActiveCell().SetFormulaR1C1("  245,80"));
    excel.Range("C3").Select();
    EXPECT_TRUE(excel.ActiveCell().SetValue("L"));
    EXPECT_EQ(excel.ActiveCell().Row(), 3);
    EXPECT_EQ(excel.ActiveCell().Column(), 3);
    excel.Range("B7").Select();
    EXPECT_TRUE(excel.ActiveCell().SetValue("gone"));
    EXPECT_TRUE(excel.ActiveCell().SetValue("")) << "an empty text clears";

    TRange bad = excel.Range("3D");
    EXPECT_FALSE(bad.Valid());
    bad.Select();
    EXPECT_EQ(excel.ActiveCell().Row(), 7) << "a bad name selects nothing";
    EXPECT_FALSE(bad.SetValue("x"));
    EXPECT_FALSE(excel.Range("E1").SetValue(std::string(kMaxCellText + 1, 'x')));
    EXPECT_TRUE(excel.Range("E1").SetValue(std::string(kMaxCellText, 'x')));

    const TWorksheet& sheet = excel.ActiveWorkbook()->ActiveSheet();
    ASSERT_NE(sheet.Cell("a1"), nullptr);
    EXPECT_FALSE(sheet.Cell("A1")->IsNumber);
    EXPECT_EQ(sheet.Cell("A1")->Text, "Doppelwandig FU");
    ASSERT_NE(sheet.Cell("D3"), nullptr);
    EXPECT_TRUE(sheet.Cell("D3")->IsNumber);
    EXPECT_DOUBLE_EQ(sheet.Cell("D3")->Number, 245.8);
    EXPECT_EQ(sheet.Cell("B7"), nullptr);
    EXPECT_EQ(sheet.Cells().size(), 5u);
}

class OfficeExcel : public officetest::OfficeTest {};

TEST_F(OfficeExcel, SavedWorkbookHoldsNumbersAndTextsAsTheyWereSet) {
    ASSERT_TRUE(rtl::ForceDirectories(Path("preisliste")));
    TExcelApplication excel;
    excel.Connect();
    TWorkbook* book = excel.AddWorkbook();
    ASSERT_NE(book, nullptr);
    excel.Range("A1").SetValue("Doppelwandig FU");
    excel.Range("D2").SetValue("130");
    excel.Range("A3").SetValue("Bogen 45\xB0 f\xFCr Au\xDF"
                               "en"); // code page 1252
    excel.Range("D3").SetValue("  245,80");
    excel.Range("C3").SetValue("L");
    excel.Range("D4").SetValue("0815");
    excel.Range("E4").SetValue("=HYPERLINK(\"http://x\")"); // stays text
    excel.Range("AP40").SetValue("  ");
    ASSERT_TRUE(book->SaveAs(dir_ + "\\Preisliste\\PL-DW_FU.xlsx"));
    EXPECT_EQ(book->FullName(), Path("preisliste/PL-DW_FU.xlsx"));

    const std::string xlsx = Content(Path("preisliste/PL-DW_FU.xlsx"));
    ASSERT_EQ(xlsx.substr(0, 2), "PK");
    const std::string sheet = officetest::ZipMember(xlsx, "xl/worksheets/sheet1.xml");
    const std::string strings = officetest::ZipMember(xlsx, "xl/sharedStrings.xml");
    const std::string workbook = officetest::ZipMember(xlsx, "xl/workbook.xml");
    ASSERT_FALSE(sheet.empty());
    ASSERT_FALSE(strings.empty());
    EXPECT_NE(workbook.find("name=\"Tabelle1\""), std::string::npos);
    EXPECT_NE(sheet.find("<c r=\"D2\"><v>130</v></c>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"D3\"><v>245.8</v></c>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"D4\" t=\"s\">"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"AP40\" t=\"s\">"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("<f>"), std::string::npos) << "no formulas";
    for (const char* text : {"Doppelwandig FU",
                             "Bogen 45\xC2\xB0 f\xC3\xBCr Au\xC3\x9F"
                             "en",
                             ">L<", "0815", "=HYPERLINK(\"http://x\")", "xml:space=\"preserve\">  <"})
        EXPECT_NE(strings.find(text), std::string::npos) << text << "\n" << strings;
}

TEST_F(OfficeExcel, SavingKeepsTheOldFileWhenDeclinedOrFailing) {
    const std::string target = Path("PL-EW_FU_06.xlsx");
    ASSERT_TRUE(rtl::SafeWriteFile(target, "old list"));
    ASSERT_TRUE(rtl::SafeWriteFile(Path(".~lock.PL-EW_FU_06.xlsx#"), "user"));
    int asked = 0;
    OfficeServices().WriteFileInUse = [&](const std::string& path) {
        EXPECT_EQ(path, target);
        ++asked;
        return false;
    };
    TWorkbook book;
    book.ActiveSheet().Range("A1").SetValue("Einwandig FU 0,6");
    EXPECT_FALSE(book.SaveAs(target));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Content(target), "old list");
    EXPECT_TRUE(book.FullName().empty());

    ResetOfficeServices();
    rtl::SetWriteFaultHook([&](const std::string& p) { return p == target; });
    EXPECT_FALSE(book.SaveAs(target));
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Content(target), "old list");
    EXPECT_FALSE(book.SaveAs(Path("missing/PL.xlsx")));
    EXPECT_EQ(EntryCount(), 3) << "bin, the list and its lock: nothing left behind";

    TWorkbook named;
    EXPECT_TRUE(named.SaveAs(target));
    EXPECT_EQ(Content(target).substr(0, 2), "PK") << "an empty workbook is a workbook";
}

TEST_F(OfficeExcel, TheSpreadsheetProgramIsASetting) {
    win::TOutsidePrograms programs;
    programs.Spreadsheet = Recorder("calc");
    ASSERT_TRUE(win::SaveOutsidePrograms(programs));
    TExcelApplication excel;
    excel.Connect();
    EXPECT_EQ(SpreadsheetProgram(), Path("bin/calc"));
    EXPECT_EQ(excel.Path(), Path("bin")) << "Excel's Application.Path";

    // Roriz hands its table to the spreadsheet program.
    ASSERT_TRUE(rtl::SafeWriteFile(Path("QLAGER.DBF"), "dbf"));
    EXPECT_TRUE(OpenInSpreadsheet(dir_ + "\\qlager.dbf"));
    EXPECT_EQ(Calls(1), "calc [" + Path("QLAGER.DBF") + "]\n");
    EXPECT_FALSE(OpenInSpreadsheet(Path("missing.dbf")));

    // A visible application shows what it saved when it is let go, once.
    excel.SetVisible(true);
    excel.AddWorkbook();
    excel.Range("A1").SetValue("LAS");
    ASSERT_TRUE(excel.ActiveWorkbook()->SaveAs(Path("PL-LAS.xlsx")));
    excel.Activate();
    excel.Disconnect();
    EXPECT_EQ(Calls(2), "calc [" + Path("QLAGER.DBF") + "]\ncalc [" + Path("PL-LAS.xlsx") + "]\n");
    excel.Connect();
    excel.AddWorkbook();
    ASSERT_TRUE(excel.ActiveWorkbook()->SaveAs(Path("PL-LAS.xlsx")));
    excel.Disconnect(); // invisible
    EXPECT_EQ(Calls(2), "calc [" + Path("QLAGER.DBF") + "]\ncalc [" + Path("PL-LAS.xlsx") + "]\n");

    programs.Spreadsheet = Path("bin/no-such-program");
    ASSERT_TRUE(win::SaveOutsidePrograms(programs));
    EXPECT_EQ(SpreadsheetProgram(), "");
    EXPECT_EQ(excel.Path(), "");
}

} // namespace
