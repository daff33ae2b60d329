/*
 * Exercises the spreadsheet layer from single cell texts up to finished xlsx files. The first
 * group works in memory: number recognition, cell names, and the select-then-set style of the
 * application object. The fixture group saves workbooks and reads their XML back out of the zip,
 * so it checks what a spreadsheet program would find and not what the classes say about
 * themselves. The rest deals with the surroundings: files in use, the numeric locale, the library
 * loaded on first save, and the program that opens the result.
 */
#include "platform/office/excel.h"
#include "platform/office/office_services.h"
#include "platform/rtl/files.h"
#include "platform/win/outside_programs.h"
#include "tests/platform/office/office_test_util.h"
#include "tests/support/german_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

// POSIX leaves this declaration to the program; the child's environment is built from it below.
extern char** environ;

using namespace office;

namespace {

TEST(OfficeExcelCells, NumericTextsBecomeNumbers) {
    // A text counts as a number with an optional sign, digits and at most one separator, comma or
    // point, and blanks in front. Fifteen digits still pass, sixteen do not. A leading zero is
    // fine alone or before a separator (0, 0,75) but makes 0815 a text. Formulas, exponents and
    // grouped thousands stay texts.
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
        // No case expects -1, so an accepted text whose value was never stored would be noticed.
        double v = -1;
        EXPECT_EQ(CellNumber(c.text, v), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST(OfficeExcelCells, CellNames) {
    // Column letters count in base 26 with A as 1: AB is 26 + 2 = 28, AP is 26 + 16 = 42, XFD is
    // 24 * 676 + 6 * 26 + 4 = 16384. That last cell is also the far corner of a sheet.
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
    // XFE1 and A1048577 lie one column and one row past the edge. The literal with the umlaut is
    // split because a hex escape would otherwise swallow the digit 1 after it.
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
    // Connecting alone opens no workbook, and without one there is no sheet for a range to belong
    // to.
    EXPECT_THROW(excel.Range("A1"), std::logic_error);
    ASSERT_NE(excel.AddWorkbook(), nullptr);

    // Select moves the active cell and ActiveCell then writes there, so each pair of lines depends
    // on its order.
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
    // Clearing removes the cell altogether: further down B7 is looked up as null and is missing
    // from the count.
    EXPECT_TRUE(excel.ActiveCell().SetValue("")) << "an empty text clears";

    // A malformed name gives an invalid range instead of an exception. Its Select leaves the
    // active cell on B7, hence row 7, and its SetValue reports false.
    TRange bad = excel.Range("3D");
    EXPECT_FALSE(bad.Valid());
    bad.Select();
    EXPECT_EQ(excel.ActiveCell().Row(), 7) << "a bad name selects nothing";
    EXPECT_FALSE(bad.SetValue("x"));
    // One character too many is refused as a whole and not cut; the next line shows that the limit
    // itself is allowed.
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
    // A1, D2, D3, C3 and E1 remain. The refused texts, the bad name and the cleared B7 leave no
    // cell.
    EXPECT_EQ(sheet.Cells().size(), 5u);
}

// These tests write files and start programs, so they need the folder and the cleanup of
// OfficeTest; the OfficeExcelCells tests stay in memory and do without.
class OfficeExcel : public officetest::OfficeTest {};

TEST_F(OfficeExcel, SavedWorkbookHoldsNumbersAndTextsAsTheyWereSet) {
    ASSERT_TRUE(rtl::ForceDirectories(Path("preisliste")));
    TExcelApplication excel;
    excel.Connect();
    TWorkbook* book = excel.AddWorkbook();
    ASSERT_NE(book, nullptr);
    excel.Range("A1").SetValue("Doppelwandig FU");
    excel.Range("D2").SetValue("130");
    // The literal is split because the e of the next syllable is a hex digit and would be read as
    // part of the escape.
    excel.Range("A3").SetValue("Bogen 45\xB0 f\xFCr Au\xDF"
                               "en"); // code page 1252
    excel.Range("D3").SetValue("  245,80");
    excel.Range("C3").SetValue("L");
    excel.Range("D4").SetValue("0815");
    excel.Range("E4").SetValue("=HYPERLINK(\"http://x\")"); // stays text
    // Blanks alone are a text and not an empty cell, so this one must reach the file.
    excel.Range("AP40").SetValue("  ");
    // The path has backslashes and a capital P, yet the file must land in the existing folder
    // preisliste, and FullName gives the real path.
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
    // A number stands in the cell itself, while t="s" marks an index into the shared strings. D4
    // must be of the second kind or 0815 would lose its zero.
    EXPECT_NE(sheet.find("<c r=\"D2\"><v>130</v></c>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"D3\"><v>245.8</v></c>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"D4\" t=\"s\">"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"AP40\" t=\"s\">"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("<f>"), std::string::npos) << "no formulas";
    // The strings are stored as UTF-8, so the single byte B0 for the degree sign becomes C2 B0.
    // The letter L is searched with its surrounding markup, since HYPERLINK contains one too;
    // xml:space keeps a reader from dropping the blanks.
    for (const char* text : {"Doppelwandig FU",
                             "Bogen 45\xC2\xB0 f\xC3\xBCr Au\xC3\x9F"
                             "en",
                             ">L<", "0815", "=HYPERLINK(\"http://x\")", "xml:space=\"preserve\">  <"})
        EXPECT_NE(strings.find(text), std::string::npos) << text << "\n" << strings;
}

TEST_F(OfficeExcel, SavingKeepsTheOldFileWhenDeclinedOrFailing) {
    const std::string target = Path("PL-EW_FU_06.xlsx");
    ASSERT_TRUE(rtl::SafeWriteFile(target, "old list"));
    // A lock file of this name beside the list makes it count as open elsewhere, which is what
    // triggers the question below.
    ASSERT_TRUE(rtl::SafeWriteFile(Path(".~lock.PL-EW_FU_06.xlsx#"), "user"));
    int asked = 0;
    // Answering false declines the save. The counter shows that the user is asked once per
    // attempt.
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
    // A workbook takes its name only from a save that worked.
    EXPECT_TRUE(book.FullName().empty());

    // Drops the handler, so the next failure comes from the write itself and not from a declined
    // question.
    ResetOfficeServices();
    rtl::SetWriteFaultHook([&](const std::string& p) { return p == target; });
    EXPECT_FALSE(book.SaveAs(target));
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Content(target), "old list");
    EXPECT_FALSE(book.SaveAs(Path("missing/PL.xlsx")));
    EXPECT_EQ(EntryCount(), 3) << "bin, the list and its lock: nothing left behind";

    TWorkbook named;
    // The lock file is still there: with the default services it does not stop the save.
    EXPECT_TRUE(named.SaveAs(target));
    EXPECT_EQ(Content(target).substr(0, 2), "PK") << "an empty workbook is a workbook";
}

// A system's name becomes the sheet's name as Excel allows it; a name Excel refuses would
// leave the user without a list, a control character would damage the file.
TEST_F(OfficeExcel, EverySheetNameGivesAWorkbookExcelOpens) {
    // Each forbidden or control character becomes one blank, and the result is at most 31
    // characters. Apostrophes go from both ends but stay inside. They are removed before the cut,
    // so the quoted 31 digits survive whole, and after it too: 30 digits, an apostrophe and X are
    // cut to 31, which leaves the apostrophe last, and it goes as well. If nothing remains, the
    // name is Tabelle1.
    const struct {
        const char* name;
        const char* sheet; // as workbook.xml names it (UTF-8)
    } cases[] = {
        {"EW FU 0,6 mm", "EW FU 0,6 mm"},
        {"DW [neu]: 1/2 *?\\", "DW  neu   1 2    "},
        {"Schornsteinkopf Edelstahl und Kupfer", "Schornsteinkopf Edelstahl und K"}, // 31 characters
        {"Au\xDF" "enwand \xC4\xD6\xDC", "Au\xC3\x9F" "enwand \xC3\x84\xC3\x96\xC3\x9C"},
        {"'Sonder'", "Sonder"},
        {"Air 'Flumo'", "Air 'Flumo"},
        {"''Zelon", "Zelon"},
        {"'1234567890123456789012345678901'", "1234567890123456789012345678901"},
        {"123456789012345678901234567890'X", "123456789012345678901234567890"},
        {"A\tB\x01" "C\x7F" "D", "A B C D"},
        {"''", "Tabelle1"},
        {"", "Tabelle1"},
    };
    for (const auto& c : cases) {
        TWorkbook book;
        book.ActiveSheet().SetName(c.name);
        book.ActiveSheet().Range("A1").SetValue("Preisliste");
        const std::string target = Path("PL.xlsx");
        // Reports and goes on, as an ASSERT would end the test and hide the remaining names.
        if (!book.SaveAs(target)) {
            ADD_FAILURE() << "no workbook for " << c.name;
            continue;
        }
        const std::string workbook = officetest::ZipMember(Content(target), "xl/workbook.xml");
        EXPECT_NE(workbook.find(std::string("<sheet name=\"") + c.sheet + "\""), std::string::npos)
            << c.name << "\n" << workbook;
        // Line ends and tabs are legal in XML, other characters below 0x20 are not. The cast
        // matters: where char is signed, the bytes of a UTF-8 umlaut are negative and would be
        // counted.
        const auto control = std::count_if(workbook.begin(), workbook.end(), [](char ch) {
            return static_cast<unsigned char>(ch) < 0x20 && ch != '\n' && ch != '\r' && ch != '\t';
        });
        EXPECT_EQ(control, 0) << c.name;
    }
}

// A desktop program runs under the numeric locale of the user's settings (the toolkit takes
// it at start); the file's numbers, column widths and font sizes stay in its own notation.
// The German locale is made for the test, as the machine may lack one.
TEST_F(OfficeExcel, NumbersKeepTheFilesNotationUnderAGermanLocale) {
    // Held in an optional so that it can be ended in the middle of the test, right after the save.
    std::optional<mivotest::GermanNumbers> german(std::in_place, Path("locale"));
    if (!german->Active()) GTEST_SKIP() << "no German locale could be made here";
    // Without a comma as decimal point here, the checks below would pass and prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    sheet.SetColumnWidth(1, 44);
    sheet.SetColumnWidth(2, 2.5);
    sheet.Range("A1").SetValue("Doppelwandig FU");
    sheet.Range("A1").SetFontSize(14.5);
    sheet.Range("D3").SetValue("  245,80");
    sheet.Range("D4").SetValue("-0,125");
    // The result is only asserted once the German object is gone, so reading and checking run
    // without it.
    const bool saved = book.SaveAs(Path("PL.xlsx"));
    german.reset();
    ASSERT_TRUE(saved);

    const std::string xlsx = Content(Path("PL.xlsx"));
    const std::string xml = officetest::ZipMember(xlsx, "xl/worksheets/sheet1.xml");
    EXPECT_NE(xml.find("<c r=\"D3\"><v>245.8</v></c>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<c r=\"D4\"><v>-0.125</v></c>"), std::string::npos) << xml;
    // Excel's width of 44 characters of 7 pixels and a 5-pixel margin: 44 + 5/7, cut to 1/256.
    EXPECT_NE(xml.find("width=\"44.7109375\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find(",\""), std::string::npos) << "no number with a comma in an attribute\n" << xml;
    const std::string styles = officetest::ZipMember(xlsx, "xl/styles.xml");
    EXPECT_NE(styles.find("<sz val=\"14.5\"/>"), std::string::npos) << styles;
}

// libxlsxwriter (with its zip and crypto libraries) comes in with the spreadsheet part when a
// workbook is first saved, and only from beside the executable: neither the current folder
// nor the library path brings it in. Without the part saving fails with the reason and
// writes nothing.
TEST_F(OfficeExcel, TheSpreadsheetPartIsLoadedOnFirstSaveFromBesideTheProgramOnly) {
    const std::string eigenerOrdner = Path("ohne-teil");
    std::filesystem::create_directories(eigenerOrdner);
    // Only the program is copied. The copy has no libmivo_xlsx.so beside it, while the original
    // has.
    const std::string kopie = eigenerOrdner + "/office_test_helper";
    std::filesystem::copy_file(OFFICE_TEST_HELPER, kopie);
    const std::string teil = std::filesystem::path(OFFICE_TEST_HELPER).parent_path() / "libmivo_xlsx.so";
    ASSERT_TRUE(std::filesystem::exists(teil)) << "the part lies beside the test helper";
    const struct {
        const char* fall;
        std::string programm;
        std::string gesichert; // the second line of the log; "*" ends the line's check
        const char* danach;
        bool datei;
    } faelle[] = {
        {"beside the part", OFFICE_TEST_HELPER, "saved", "loaded", true},
        {"part in the current folder and on the library path", kopie,
         "not saved: Die Tabellenausgabe kann nicht geladen werden: *", "not loaded", false},
    };
    for (const auto& f : faelle) {
        const std::string logDatei = Path("save.log"), ziel = Path("PL.xlsx");
        // Log and workbook of the first case would otherwise be taken for output of the second,
        // which must not create a workbook.
        std::filesystem::remove(logDatei);
        std::filesystem::remove(ziel);
        // Started from the folder that holds the part, with that folder on the library path.
        const std::string teilOrdner = std::filesystem::path(teil).parent_path();
        std::vector<std::string> umgebung;
        // An inherited LD_LIBRARY_PATH is left out, since two entries of the same name would leave
        // open which one counts. The search from position 0 matches only at the start of an entry.
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("LD_LIBRARY_PATH=", 0) != 0) umgebung.emplace_back(*e);
        umgebung.push_back("LD_LIBRARY_PATH=" + teilOrdner);
        std::vector<char*> env;
        // These pointers lead into the strings of umgebung, which must not change until the child
        // is started.
        for (auto& e : umgebung) env.push_back(e.data());
        env.push_back(nullptr);
        // argv wants writable characters, so the arguments are copied into strings of their own.
        std::string programm = f.programm, modus = "save-first-use", log = logDatei, datei = ziel;
        char* argv[] = {programm.data(), modus.data(), log.data(), datei.data(), nullptr};
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        // The child changes folder before it runs the program, so the part lies in its current
        // folder in both cases.
        posix_spawn_file_actions_addchdir_np(&aktionen, teilOrdner.c_str());
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv, env.data()), 0) << f.fall;
        posix_spawn_file_actions_destroy(&aktionen);
        int status = 0;
        // Waiting for the end makes sure the log is complete before it is read.
        ASSERT_EQ(waitpid(pid, &status, 0), pid) << f.fall;
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << f.fall << ": no crash";
        std::ifstream in(logDatei);
        std::vector<std::string> zeilen;
        for (std::string z; std::getline(in, z);) zeilen.push_back(z);
        // The helper writes three lines: state at start, result of the save, state afterwards.
        ASSERT_EQ(zeilen.size(), 3u) << f.fall;
        EXPECT_EQ(zeilen[0], "not loaded") << f.fall << ": the program starts without it";
        // The reason after the colon depends on the system, so only the fixed beginning is
        // compared, and the line must be longer than that.
        if (f.gesichert.back() == '*') {
            const std::string anfang = f.gesichert.substr(0, f.gesichert.size() - 1);
            EXPECT_EQ(zeilen[1].substr(0, anfang.size()), anfang) << f.fall;
            EXPECT_GT(zeilen[1].size(), anfang.size()) << f.fall << ": the reason is named";
        } else {
            EXPECT_EQ(zeilen[1], f.gesichert) << f.fall;
        }
        EXPECT_EQ(zeilen[2], f.danach) << f.fall;
        EXPECT_EQ(std::filesystem::exists(ziel), f.datei) << f.fall;
        if (f.datei) {
            const std::string sheet = officetest::ZipMember(Content(ziel), "xl/worksheets/sheet1.xml");
            EXPECT_NE(sheet.find("<c r=\"B2\"><v>42</v></c>"), std::string::npos) << sheet;
        }
    }
}

TEST_F(OfficeExcel, TheSpreadsheetProgramIsASetting) {
    win::TOutsidePrograms programs;
    // The recorder is a script that logs its arguments, so the tests see which file was handed
    // over without a real spreadsheet program.
    programs.Spreadsheet = Recorder("calc");
    ASSERT_TRUE(win::SaveOutsidePrograms(programs));
    TExcelApplication excel;
    excel.Connect();
    EXPECT_EQ(SpreadsheetProgram(), Path("bin/calc"));
    EXPECT_EQ(excel.Path(), Path("bin")) << "Excel's Application.Path";

    // Roriz hands its table to the spreadsheet program.
    ASSERT_TRUE(rtl::SafeWriteFile(Path("QLAGER.DBF"), "dbf"));
    // Backslash and lower case still find QLAGER.DBF, and the program gets the name as it is on
    // disk.
    EXPECT_TRUE(OpenInSpreadsheet(dir_ + "\\qlager.dbf"));
    EXPECT_EQ(Calls(1), "calc [" + Path("QLAGER.DBF") + "]\n");
    EXPECT_FALSE(OpenInSpreadsheet(Path("missing.dbf")));

    // A visible application shows what it saved when it is let go, once.
    excel.SetVisible(true);
    excel.AddWorkbook();
    excel.Range("A1").SetValue("LAS");
    ASSERT_TRUE(excel.ActiveWorkbook()->SaveAs(Path("PL-LAS.xlsx")));
    excel.Activate();
    // The hand-over happens here: no call was made by SaveAs itself, and the log gains one line
    // for the saved list.
    excel.Disconnect();
    EXPECT_EQ(Calls(2), "calc [" + Path("QLAGER.DBF") + "]\ncalc [" + Path("PL-LAS.xlsx") + "]\n");
    // Visibility does not survive Disconnect. The new session was never made visible, so its save
    // adds no line.
    excel.Connect();
    excel.AddWorkbook();
    ASSERT_TRUE(excel.ActiveWorkbook()->SaveAs(Path("PL-LAS.xlsx")));
    excel.Disconnect(); // invisible
    EXPECT_EQ(Calls(2), "calc [" + Path("QLAGER.DBF") + "]\ncalc [" + Path("PL-LAS.xlsx") + "]\n");

    programs.Spreadsheet = Path("bin/no-such-program");
    ASSERT_TRUE(win::SaveOutsidePrograms(programs));
    // A configured program that does not exist gives an empty text, and the folder derived from it
    // is empty too.
    EXPECT_EQ(SpreadsheetProgram(), "");
    EXPECT_EQ(excel.Path(), "");
}

} // namespace
