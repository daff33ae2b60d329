// The spreadsheet the price tool fills, standing in for Excel's automation server: a
// workbook of one worksheet whose cells are set the way the callers set them in Excel
// (select a cell by its A1 name, then give it a text), written as an .xlsx file through
// libxlsxwriter in a part loaded on first save (xlsx_writer.h). A text that reads as a plain
// number becomes a number cell, any other text stays text: never a formula, and article numbers keep their leading zeros. Texts are in
// the suite's code page 1252.
//
// There is no server: connecting always works, the spreadsheet program is a setting of the
// machine (win::TOutsidePrograms::Spreadsheet), and the user sees a saved workbook when the
// application is visible and the caller activates it or lets it go.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace office {

struct TCellValue {
    bool IsNumber = false;
    double Number = 0;
    std::string Text;
    // The look a template's cell would give: Excel's number format ("#,##0.00"; empty:
    // General), bold, the font size in points (0: the workbook's).
    std::string NumberFormat;
    bool Bold = false;
    double FontSize = 0;
};

// Excel's limits; a cell holds at most 32767 characters.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;
inline constexpr std::size_t kMaxCellText = 32767;

// "D3" -> row 3, column 4; letters in either case, "$" marks allowed. False for anything
// else or beyond the limits.
bool ParseCellName(std::string_view a1, int& row, int& column);

// The number a text stands for in a cell: blanks around, a sign, digits with one decimal
// separator ("," or "."), at most 15 digits, no leading zero before another digit.
bool CellNumber(std::string_view text, double& value);

class TWorksheet;

// One cell, as Excel's Range of a single cell. A range of a bad name is invalid and takes
// nothing.
class TRange {
  public:
    TRange(TWorksheet* sheet, int row, int column) : sheet_(sheet), row_(row), column_(column) {}
    bool Valid() const { return sheet_ && row_ > 0; }
    int Row() const { return row_; }
    int Column() const { return column_; }
    // Makes it the active cell.
    void Select();
    // Excel's FormulaR1C1 and Value set to a text: see CellNumber; an empty text clears the
    // cell. False for an invalid range or a text beyond kMaxCellText.
    bool SetFormulaR1C1(std::string_view text) { return SetValue(text); }
    bool SetValue(std::string_view text);
    // A text cell whatever the text reads as (an article number "123456" stays text).
    bool SetText(std::string_view text);
    // The look of the cell, kept when its value changes; false for an invalid range.
    bool SetNumberFormat(std::string_view format);
    bool SetBold(bool bold);
    bool SetFontSize(double points);

  private:
    TWorksheet* sheet_;
    int row_;
    int column_;
};

class TWorksheet {
  public:
    explicit TWorksheet(std::string name = "Tabelle1") : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    // Excel's rules for a sheet name: at most 31 characters, none of []:*?/\ nor a control
    // character (they become blanks), no apostrophe at either end (dropped); an empty name
    // keeps the old one.
    void SetName(std::string_view name);
    // Column width in characters, as Excel counts it; columns from 1.
    void SetColumnWidth(int column, double width);
    const std::map<int, double>& ColumnWidths() const { return widths_; }

    TRange Range(std::string_view a1);
    TRange ActiveCell() { return TRange(this, activeRow_, activeColumn_); }

    // What a cell holds; null for an empty one or a bad name.
    const TCellValue* Cell(std::string_view a1) const;
    const std::map<std::pair<int, int>, TCellValue>& Cells() const { return cells_; }

  private:
    friend class TRange;
    std::string name_;
    int activeRow_ = 1;
    int activeColumn_ = 1;
    std::map<std::pair<int, int>, TCellValue> cells_; // (row, column) from 1
    std::map<int, double> widths_;
    // The look of cells that hold nothing yet.
    TCellValue& At(int row, int column) { return cells_[{row, column}]; }
};

class TWorkbook {
  public:
    TWorksheet& ActiveSheet() { return sheet_; }
    // The file the workbook was last saved as; empty before.
    const std::string& FullName() const { return fullName_; }

    // Writes the workbook as .xlsx under the name (a Windows-style name is resolved; the
    // folder must exist) through the safe write. False when nothing was written: the file
    // is open in an office program and the user declined, or writing failed.
    bool SaveAs(const std::string& fileName);
    // Why the last SaveAs wrote nothing, where the user can do something about it (the
    // spreadsheet part is missing); empty otherwise.
    const std::string& Error() const { return error_; }
    // Opens the saved file in the spreadsheet program, once per saved state.
    bool Show();

  private:
    TWorksheet sheet_;
    std::string fullName_;
    std::string error_;
    bool shown_ = false;
};

class TExcelApplication {
  public:
    // Always succeeds; a new connection starts invisible and without workbooks.
    bool Connect();
    // Shows the saved workbooks not shown yet when visible, then lets them go.
    void Disconnect();
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // Shows the active workbook when the application is visible.
    void Activate();

    // A new empty workbook; a template cannot be read, its layout is the caller's.
    TWorkbook* AddWorkbook();
    TWorkbook* ActiveWorkbook() const { return workbooks_.empty() ? nullptr : workbooks_.back().get(); }
    // Of the active workbook's sheet; std::logic_error without a workbook.
    TRange Range(std::string_view a1);
    TRange ActiveCell();

    // Excel's Application.Path: the folder of the spreadsheet program.
    std::string Path() const;

  private:
    TWorksheet& Sheet();

    std::vector<std::unique_ptr<TWorkbook>> workbooks_;
    bool visible_ = false;
};

// The spreadsheet program of the machine's settings as a full path; empty when it cannot be
// found.
std::string SpreadsheetProgram();
// Starts the spreadsheet program on a file (a Windows-style name is resolved), without
// waiting.
bool OpenInSpreadsheet(const std::string& fileName);

} // namespace office
