// databuild <source folder> <staging folder> <program folder>
//
// Turns the UTF-8 data sources of Ofenix into code page 1252 (in the staging folder) and
// builds from them, with the program's own builder, the data files and their indexes in
// the program folder. Text numbering stays off. A table row without a source is skipped;
// a source that cannot be converted or built fails the build.
#include "common/data_file_builder.h"
#include "common/data_file_format.h"
#include "common/program_state.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace ofenix;

void Ausgabe(std::FILE* wohin, const std::string& text1252) {
    std::fprintf(wohin, "databuild: %s\n", rtl::ToUtf8(text1252, 1252).c_str());
}

// Line number (from 1) of the first line that code page 1252 cannot hold; 0 when all can.
int ErsteFremdeZeile(const std::string& utf8) {
    int nr = 1;
    std::size_t anfang = 0;
    while (anfang <= utf8.size()) {
        const std::size_t ende = utf8.find('\n', anfang);
        const std::string zeile =
            utf8.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        if (rtl::ToUtf8(rtl::FromUtf8(zeile, 1252), 1252) != zeile) return nr;
        if (ende == std::string::npos) break;
        anfang = ende + 1;
        ++nr;
    }
    return 0;
}

std::vector<std::string> Namen(std::string_view basis) {
    const auto xxx = basis.find("XXX");
    if (xxx == std::string_view::npos) return {std::string(basis)};
    std::vector<std::string> namen;
    for (int s = 1; s <= SprachAnzahl; ++s) {
        std::string name(basis);
        name.replace(xxx, 3, SprachCodes[s]);
        namen.push_back(std::move(name));
    }
    return namen;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: databuild <source folder> <staging folder> <program folder>\n");
        return 2;
    }
    const std::string quellen = rtl::NameFromOs(argv[1]);
    const std::string zwischen = rtl::NameFromOs(argv[2]);
    const std::string ziel = rtl::NameFromOs(argv[3]);
    if (!rtl::ForceDirectories(zwischen) || !rtl::ForceDirectories(ziel)) {
        std::fprintf(stderr, "databuild: cannot create %s or %s\n", argv[2], argv[3]);
        return 1;
    }
    TexteNummerieren = false;

    int gebaut = 0, fehler = 0;
    for (int zeile = 1; zeile <= DatenDateiZeilen; ++zeile) {
        const TDatenDateiArt& art = DatenDateiTabelle[zeile];
        for (const std::string& name : Namen(art.Name)) {
            const std::string datei = name + std::string(art.Quelle);
            const std::string quelle = rtl::ResolvePath(quellen + "/" + datei);
            if (!rtl::FileExists(quelle)) continue;

            std::string text;
            if (!rtl::ReadFileBytes(quelle, text)) {
                Ausgabe(stderr, quelle + " cannot be read");
                ++fehler;
                continue;
            }
            if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
            if (const int nr = ErsteFremdeZeile(text)) {
                Ausgabe(stderr, quelle + ":" + std::to_string(nr) + ": character outside code page 1252");
                ++fehler;
                continue;
            }
            if (!rtl::SafeWriteFile(zwischen + "/" + datei, rtl::FromUtf8(text, 1252))) {
                Ausgabe(stderr, zwischen + "/" + datei + " cannot be written");
                ++fehler;
                continue;
            }
            std::string meldung;
            if (P_BaueDatenDatei(zeile, name, zwischen, ziel, meldung)) {
                ++gebaut;
            } else {
                Ausgabe(stderr, meldung);
                ++fehler;
            }
        }
    }
    std::printf("databuild: %d data files built into %s\n", gebaut, argv[3]);
    return fehler == 0 ? 0 : 1;
}
