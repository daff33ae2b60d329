// Writing a workbook as an .xlsx file needs libxlsxwriter, which brings zip and crypto
// libraries with it: it lives in a part of its own, "libmivo_xlsx.so" in the program folder,
// loaded when a workbook is first saved, so that the programs start without them.
// Only this header is shared with the part: both sides are built together, so the
// interface is plain C++; XlsxWriterVersion guards against a part of another build.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace office::xlsx {

constexpr int XlsxWriterVersion = 1;
// The file of the part and the function it exports.
constexpr const char* XlsxWriterFile = "libmivo_xlsx.so";
constexpr const char* XlsxWriterEntry = "mivo_xlsx_writer";

// A cell as the part writes it; texts in UTF-8, rows and columns from 1.
struct Cell {
    int row = 0;
    int column = 0;
    bool isNumber = false;
    double number = 0;
    std::string text;
    std::string numberFormat; // empty: General
    bool bold = false;
    double fontSize = 0; // 0: the workbook's
};

struct Sheet {
    std::string name; // UTF-8
    std::vector<std::pair<int, double>> columnWidths;
    std::vector<Cell> cells;
};

class XlsxWriter {
public:
    // Writes the sheet as a workbook into the file (an OS path); the writer keeps its
    // scratch files in tmpDir. False when writing failed.
    virtual bool Write(const std::string& osPath, const std::string& tmpDir, const Sheet& sheet) = 0;

protected:
    ~XlsxWriter() = default;
};

// The part's export: the writer, or nullptr for another version.
using XlsxWriterFunction = XlsxWriter* (*)(int version);

} // namespace office::xlsx

namespace office::priv {
// The writer, loaded on first use from the program folder (the running executable's folder,
// never a path from the environment or a file); nullptr when the part is missing or does not
// fit, with the reason in why (code page 1252).
xlsx::XlsxWriter* TheXlsxWriter(std::string* why = nullptr);
} // namespace office::priv
