// A second process for the office tests: a program that saves a workbook and tells whether
// libxlsxwriter was loaded before and after, and what saving said.
#include <fstream>
#include <sstream>
#include <string>

#include "platform/office/excel.h"

namespace {

const char* Geladen() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream ss;
    ss << maps.rdbuf();
    return ss.str().find("libxlsxwriter") != std::string::npos ? "loaded" : "not loaded";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "save-first-use") return 2;
    // Notes in the log, line by line: loaded at start, what saving the target said, loaded then.
    std::ofstream log(argv[2]);
    log << Geladen() << "\n";
    office::TWorkbook book;
    book.ActiveSheet().Range("B2").SetValue("42");
    if (book.SaveAs(argv[3])) log << "saved\n";
    else log << "not saved: " << book.Error() << "\n";
    log << Geladen() << "\n";
    return 0;
}
