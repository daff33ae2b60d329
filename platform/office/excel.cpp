/*
 * Keeps one-sheet workbooks in memory, takes texts into their cells and writes them out as .xlsx.
 * A cell name is parsed to row and column, a TRange carries these with a pointer to the sheet, and
 * its setters change the sheet's cell map. SaveAs turns that map into a file, and only then does
 * the workbook have a name that Show can open. The application owns the workbooks and treats the
 * last one added as active, so its Range needs AddWorkbook first.
 */
#include "platform/office/excel.h"

#include "platform/office/document_files.h"
#include "platform/office/xlsx_writer.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/win/machine.h"
#include "platform/win/outside_programs.h"
#include "platform/win/process.h"
#include "platform/win/shell.h"

#include <unistd.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace office {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Writes the sheet into a file of its own through the spreadsheet part.
bool WriteXlsx(const std::string& osPath, const TWorksheet& sheet, std::string& why) {
    xlsx::XlsxWriter* writer = priv::TheXlsxWriter(&why);
    if (!writer) return false;
    xlsx::Sheet s;
    s.name = rtl::ToUtf8(sheet.Name());
    s.columnWidths.assign(sheet.ColumnWidths().begin(), sheet.ColumnWidths().end());
    s.cells.reserve(sheet.Cells().size());
    // The map is ordered by (row, column), so the cells reach the writer row by row. Entries that
    // hold only a look go along too.
    for (const auto& [at, cell] : sheet.Cells())
        s.cells.push_back({at.first, at.second, cell.IsNumber, cell.Number, rtl::ToUtf8(cell.Text),
                           cell.NumberFormat, cell.Bold, cell.FontSize});
    if (writer->Write(osPath, rtl::OsName(win::TempFolder()), s)) return true;
    why = "Die Tabelle kann nicht geschrieben werden";
    return false;
}

} // namespace

// Reads the letters as a number in base 26 with A as 1: "$AB$12" gives column 1 * 26 + 2 = 28 and
// row 12. The last column is "XFD", 24 * 676 + 6 * 26 + 4 = 16384. row and column are written only
// on success.
bool ParseCellName(std::string_view a1, int& row, int& column) {
    std::size_t i = 0;
    if (i < a1.size() && a1[i] == '$') ++i;
    long col = 0;
    std::size_t letters = 0;
    for (; i < a1.size() && std::isalpha(static_cast<unsigned char>(a1[i])) && letters < 4; ++i, ++letters)
        col = col * 26 + (std::toupper(static_cast<unsigned char>(a1[i])) - 'A' + 1);
    if (letters == 0 || col > kMaxColumns) return false;
    if (i < a1.size() && a1[i] == '$') ++i;
    long r = 0;
    std::size_t digits = 0;
    // The cap of eight digits keeps r from overflowing; a ninth digit leaves i short of the end,
    // and the name is refused.
    for (; i < a1.size() && IsDigit(a1[i]) && digits < 8; ++i, ++digits)
        r = r * 10 + (a1[i] - '0');
    if (digits == 0 || i != a1.size() || r < 1 || r > kMaxRows) return false;
    row = static_cast<int>(r);
    column = static_cast<int>(col);
    return true;
}

// Rewrites the text into the form from_chars takes: "-,5" becomes "-.5" and then "-0.5", "5,"
// becomes "5", and a plus sign is dropped because from_chars refuses it. A second separator makes
// it a text, so "1.234,5" is no number, while "1.234" is read as a decimal fraction.
bool CellNumber(std::string_view text, double& value) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string plain; // sign, digits and "." for from_chars
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    std::size_t intDigits = 0, allDigits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            // "0815" is an article number, not 815.
            if (!separator && intDigits == 1 && plain.back() == '0') return false;
            plain += c;
            ++allDigits;
            if (!separator) ++intDigits;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
            plain += '.';
        } else {
            return false;
        }
    }
    // More digits than a double keeps would change the text.
    if (allDigits == 0 || allDigits > 15) return false;
    // ",5" and "5," as a spreadsheet reads them.
    if (intDigits == 0) plain.insert(plain.front() == '-' ? 1 : 0, 1, '0');
    if (plain.back() == '.') plain.pop_back();
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return ec == std::errc() && end == plain.data() + plain.size();
}

void TRange::Select() {
    if (!Valid()) return;
    sheet_->activeRow_ = row_;
    sheet_->activeColumn_ = column_;
}

bool TRange::SetValue(std::string_view text) {
    if (!Valid() || text.size() > kMaxCellText) return false;
    // Clearing a cell without a look removes its entry. One with a number format, bold or a font
    // size keeps the entry, so that the look survives for the next value.
    if (text.empty()) {
        const auto it = sheet_->cells_.find({row_, column_});
        if (it != sheet_->cells_.end() && it->second.NumberFormat.empty() && !it->second.Bold &&
            it->second.FontSize <= 0) {
            sheet_->cells_.erase(it);
            return true;
        }
    }
    TCellValue& cell = sheet_->At(row_, column_);
    cell.Text.clear();
    cell.Number = 0;
    cell.IsNumber = !text.empty() && CellNumber(text, cell.Number);
    if (!cell.IsNumber) cell.Text = std::string(text);
    return true;
}

bool TRange::SetText(std::string_view text) {
    if (!Valid() || text.size() > kMaxCellText) return false;
    TCellValue& cell = sheet_->At(row_, column_);
    cell.IsNumber = false;
    cell.Number = 0;
    cell.Text = std::string(text);
    return true;
}

// At creates the entry when there is none, so a look can be set before the value; Cell still
// answers null for such an entry.
bool TRange::SetNumberFormat(std::string_view format) {
    if (!Valid()) return false;
    sheet_->At(row_, column_).NumberFormat = std::string(format);
    return true;
}

bool TRange::SetBold(bool bold) {
    if (!Valid()) return false;
    sheet_->At(row_, column_).Bold = bold;
    return true;
}

bool TRange::SetFontSize(double points) {
    if (!Valid()) return false;
    sheet_->At(row_, column_).FontSize = points;
    return true;
}

void TWorksheet::SetName(std::string_view name) {
    // A spreadsheet program refuses a name that begins or ends with an apostrophe, and the
    // writer would then write no workbook at all.
    const auto apostrophes = [](std::string_view n) {
        while (!n.empty() && n.front() == '\'') n.remove_prefix(1);
        while (!n.empty() && n.back() == '\'') n.remove_suffix(1);
        return n;
    };
    // Apostrophes are stripped again after the cut, because the cut can expose one: with 30
    // letters, an apostrophe and more letters, the apostrophe is the 31st character and would end
    // the name.
    std::string n(apostrophes(apostrophes(name).substr(0, 31)));
    // Control characters cannot stand in the workbook's XML: the file would be damaged.
    for (char& c : n)
        if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20 ||
            c == 0x7F)
            c = ' ';
    if (!n.empty()) name_ = n;
}

void TWorksheet::SetColumnWidth(int column, double width) {
    if (column >= 1 && column <= kMaxColumns && width >= 0) widths_[column] = width;
}

// A bad name gives a range without a sheet, whose setters answer false. A valid one points to this
// sheet and must not outlive it.
TRange TWorksheet::Range(std::string_view a1) {
    int row = 0, column = 0;
    if (!ParseCellName(a1, row, column)) return TRange(nullptr, 0, 0);
    return TRange(this, row, column);
}

const TCellValue* TWorksheet::Cell(std::string_view a1) const {
    int row = 0, column = 0;
    if (!ParseCellName(a1, row, column)) return nullptr;
    const auto it = cells_.find({row, column});
    if (it == cells_.end() || (!it->second.IsNumber && it->second.Text.empty())) return nullptr;
    // The pointer goes into the map: other cells may come and go, but clearing this cell can
    // remove the entry behind it.
    return &it->second;
}

bool TWorkbook::SaveAs(const std::string& fileName) {
    error_.clear();
    const std::string path = rtl::ResolvePath(fileName);
    if (path.empty()) return false;
    // libxlsxwriter names its own output file: a private one, then the safe write.
    std::string scratch = rtl::OsName(win::TempFolder()) + "/xlsx-XXXXXX";
    // mkstemp creates the file and so reserves the name; the descriptor is closed because the
    // writer opens the file by its path.
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) return false;
    ::close(fd);
    std::string bytes;
    const bool built = WriteXlsx(scratch, sheet_, error_) && rtl::ReadFileBytes(rtl::NameFromOs(scratch), bytes);
    ::unlink(scratch.c_str());
    if (!built || !WriteDocumentFile(path, bytes)) return false;
    // The name and the shown state change only after a successful write, so a failed save leaves
    // the workbook tied to its earlier file.
    fullName_ = rtl::ExpandFileName(path);
    shown_ = false;
    return true;
}

bool TWorkbook::Show() {
    if (fullName_.empty()) return false;
    // Only a successful start is remembered; after a failed one the next call tries again.
    if (!shown_) shown_ = OpenInSpreadsheet(fullName_);
    return shown_;
}

bool TExcelApplication::Connect() {
    workbooks_.clear();
    visible_ = false;
    return true;
}

void TExcelApplication::Disconnect() {
    // Workbooks never saved have no file to show and are dropped with the rest. Pointers from
    // AddWorkbook end here.
    if (visible_)
        for (const auto& w : workbooks_)
            w->Show();
    workbooks_.clear();
    visible_ = false;
}

void TExcelApplication::Activate() {
    if (visible_ && ActiveWorkbook()) ActiveWorkbook()->Show();
}

TWorkbook* TExcelApplication::AddWorkbook() {
    // The list holds pointers, so a workbook keeps its address when the list grows.
    workbooks_.push_back(std::make_unique<TWorkbook>());
    return workbooks_.back().get();
}

TWorksheet& TExcelApplication::Sheet() {
    if (!ActiveWorkbook()) throw std::logic_error("no workbook is open");
    return ActiveWorkbook()->ActiveSheet();
}

TRange TExcelApplication::Range(std::string_view a1) {
    return Sheet().Range(a1);
}

TRange TExcelApplication::ActiveCell() {
    return Sheet().ActiveCell();
}

std::string TExcelApplication::Path() const {
    return rtl::ExtractFileDir(SpreadsheetProgram());
}

std::string SpreadsheetProgram() {
    return win::FindProgram(win::LoadOutsidePrograms().Spreadsheet);
}

bool OpenInSpreadsheet(const std::string& fileName) {
    return win::OpenDocument(fileName, win::LoadOutsidePrograms().Spreadsheet);
}

} // namespace office
