// Workbooks written through libxlsxwriter: the one place that uses it, built as a part of its
// own that the office layer loads when a workbook is first saved.
#include "platform/office/xlsx_writer.h"

#include <xlsxwriter.h>

#include <locale.h>
#include <map>
#include <tuple>

namespace {

using namespace office::xlsx;

// libxlsxwriter prints numbers, column widths and font sizes with printf, which follows the
// process's numeric locale (the programs set it back to "C" once the toolkit has taken the
// desktop's): under a German one it would write "245,8", and a spreadsheet program reports
// the file as damaged. The file's notation is the C locale's, for this thread while the
// workbook is written, whatever the process's locale.
class CNumbers {
public:
    CNumbers() {
        if (const locale_t base = duplocale(LC_GLOBAL_LOCALE)) {
            c_ = newlocale(LC_NUMERIC_MASK, "C", base);
            if (!c_) freelocale(base);
        }
        if (c_) old_ = uselocale(c_);
    }
    ~CNumbers() {
        if (!c_) return;
        uselocale(old_);
        freelocale(c_);
    }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    locale_t c_ = nullptr;
    locale_t old_ = nullptr;
};

class LibXlsxWriter final : public XlsxWriter {
public:
    bool Write(const std::string& osPath, const std::string& tmpDir, const Sheet& sheet) override {
        const CNumbers numbers;
        std::string tmp = tmpDir;
        lxw_workbook_options options{};
        options.tmpdir = tmp.data();
        lxw_workbook* book = workbook_new_opt(osPath.c_str(), &options);
        if (!book) return false;
        lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name.c_str());
        bool ok = ws != nullptr;
        for (const auto& [column, width] : sheet.columnWidths) {
            if (!ok) break;
            const auto col = static_cast<lxw_col_t>(column - 1);
            ok = worksheet_set_column(ws, col, col, width, nullptr) == LXW_NO_ERROR;
        }
        // One format object per look; libxlsxwriter keeps them until the workbook closes.
        std::map<std::tuple<std::string, bool, double>, lxw_format*> formats;
        const auto formatOf = [&](const Cell& cell) -> lxw_format* {
            if (cell.numberFormat.empty() && !cell.bold && cell.fontSize <= 0) return nullptr;
            lxw_format*& f = formats[{cell.numberFormat, cell.bold, cell.fontSize}];
            if (!f) {
                f = workbook_add_format(book);
                if (!cell.numberFormat.empty()) format_set_num_format(f, cell.numberFormat.c_str());
                if (cell.bold) format_set_bold(f);
                if (cell.fontSize > 0) format_set_font_size(f, cell.fontSize);
            }
            return f;
        };
        for (const Cell& cell : sheet.cells) {
            if (!ok) break;
            const auto row = static_cast<lxw_row_t>(cell.row - 1);
            const auto col = static_cast<lxw_col_t>(cell.column - 1);
            lxw_format* format = formatOf(cell);
            lxw_error e = LXW_NO_ERROR;
            if (cell.isNumber)
                e = worksheet_write_number(ws, row, col, cell.number, format);
            else if (!cell.text.empty())
                e = worksheet_write_string(ws, row, col, cell.text.c_str(), format);
            else if (format)
                e = worksheet_write_blank(ws, row, col, format);
            ok = e == LXW_NO_ERROR;
        }
        // Closing writes the file and frees the workbook, also after a failure.
        return workbook_close(book) == LXW_NO_ERROR && ok;
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) XlsxWriter* mivo_xlsx_writer(int version) {
    static LibXlsxWriter writer;
    return version == XlsxWriterVersion ? &writer : nullptr;
}
