// searchfiles <source file> <target file>
//
// Turns a UTF-8 search file into code page 1252. In the appliance search file
// ("ofe_WSRC.txt") everything from the 13th column on is one text of technical data that
// only the info window reads; it is stored scrambled as the data files are.
#include "common/data_file_format.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

#include <cstdio>
#include <string>

namespace {

constexpr int OffeneSpalten = 12;

std::string ZeileVerschleiern(const std::string& zeile) {
    std::size_t p = 0;
    for (int i = 0; i < OffeneSpalten; ++i) {
        p = zeile.find(';', p);
        if (p == std::string::npos) return zeile;
        ++p;
    }
    const std::string daten = zeile.substr(p);
    if (daten.empty()) return zeile;
    return zeile.substr(0, p) + ofenix::f_Verschleiert(daten);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: searchfiles <source file> <target file>\n");
        return 2;
    }
    const std::string quelle = rtl::NameFromOs(argv[1]), ziel = rtl::NameFromOs(argv[2]);
    std::string utf8;
    if (!rtl::ReadFileBytes(quelle, utf8)) {
        std::fprintf(stderr, "searchfiles: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text = rtl::FromUtf8(utf8, 1252);
    if (rtl::ToUtf8(text, 1252) != utf8) {
        std::fprintf(stderr, "searchfiles: %s holds characters outside code page 1252\n", argv[1]);
        return 1;
    }
    const bool verschleiern = rtl::ExtractFileName(ziel) == "ofe_WSRC.txt";
    std::string ergebnis;
    std::size_t von = 0;
    while (von < text.size()) {
        std::size_t bis = text.find('\n', von);
        if (bis == std::string::npos) bis = text.size();
        std::string zeile = text.substr(von, bis - von);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        ergebnis += (verschleiern ? ZeileVerschleiern(zeile) : zeile) + "\r\n";
        von = bis + 1;
    }
    if (!rtl::SafeWriteFile(ziel, ergebnis)) {
        std::fprintf(stderr, "searchfiles: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
