// databuild <source folder> <staging folder> <program folder>
//
// Turns the UTF-8 data sources of Ofenix into the code pages the program reads (in the
// staging folder) and builds from them, with the program's own builder, the data files and
// their indexes in the program folder. Sources are code page 1252, except the columns of
// the language lists (selection lists, texts, messages) whose heading names a language: each
// of those takes its language's code page. Text numbering stays off. A table row without a
// source is skipped; a source that cannot be converted or built fails the build.
#include "common/data_file_builder.h"
#include "common/data_file_format.h"
#include "common/program_state.h"
#include "common/text_preparation.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ofenix;

void Ausgabe(std::FILE* wohin, const std::string& text1252) {
    std::fprintf(wohin, "databuild: %s\n", rtl::ToUtf8(text1252, 1252).c_str());
}

// Rows of the data-file table whose sources hold one column per language.
bool IstSprachListe(int zeile) { return zeile == 15 || zeile == 16; }
// The selection lists hold one block per list and language.
constexpr int AuswahlListenZeile = 12;

std::vector<std::string_view> Felder(std::string_view zeile) {
    std::vector<std::string_view> felder;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t p = zeile.find(';', anfang);
        felder.push_back(zeile.substr(anfang, p == std::string_view::npos ? std::string_view::npos : p - anfang));
        if (p == std::string_view::npos) return felder;
        anfang = p + 1;
    }
}

// Code page of each column whose heading (first line) is a language code.
std::map<std::size_t, int> SpaltenCodePages(std::string_view kopf) {
    std::map<std::size_t, int> codePages;
    const std::vector<std::string_view> felder = Felder(kopf);
    for (std::size_t k = 0; k < felder.size(); ++k)
        if (const int sprache = f_SprachIndex(felder[k]); sprache > 0 && f_SprachCode(sprache).size() == felder[k].size())
            codePages[k] = f_SprachCodePage(sprache);
    return codePages;
}

// Code page of the block that a selection-list line "#;" number ";" code starts; 1252 for
// a head without a known code.
int BlockCodePage(std::string_view zeile) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    const std::vector<std::string_view> felder = Felder(zeile);
    if (felder.size() < 3) return 1252;
    const int sprache = f_SprachIndex(felder[2]);
    return sprache > 0 && f_SprachCode(sprache).size() == felder[2].size() ? f_SprachCodePage(sprache) : 1252;
}

// The UTF-8 text in its code pages; false with the place of the first character that its
// code page cannot hold.
bool Umwandeln(const std::string& utf8, bool sprachListe, bool sprachBloecke, std::string& ergebnis,
               std::string& fehler) {
    ergebnis.clear();
    std::map<std::size_t, int> codePages;
    int blockCodePage = 1252;
    int nr = 0;
    std::size_t anfang = 0;
    while (anfang < utf8.size()) {
        std::size_t ende = utf8.find('\n', anfang);
        if (ende == std::string::npos) ende = utf8.size();
        const std::string_view zeile(utf8.data() + anfang, ende - anfang);
        ++nr;
        if (nr == 1 && sprachListe) codePages = SpaltenCodePages(zeile);
        if (sprachBloecke && zeile.substr(0, 2) == "#;") blockCodePage = BlockCodePage(zeile);
        const std::vector<std::string_view> felder =
            codePages.empty() ? std::vector<std::string_view>{zeile} : Felder(zeile);
        for (std::size_t k = 0; k < felder.size(); ++k) {
            const auto it = codePages.find(k);
            const int codePage = it == codePages.end() ? blockCodePage : it->second;
            const std::string bytes = rtl::FromUtf8(felder[k], codePage);
            if (rtl::ToUtf8(bytes, codePage) != felder[k]) {
                fehler = std::to_string(nr) + ": character outside code page " + std::to_string(codePage);
                if (!codePages.empty()) fehler += " in column " + std::to_string(k + 1);
                return false;
            }
            if (k > 0) ergebnis += ';';
            ergebnis += bytes;
        }
        if (ende < utf8.size()) ergebnis += '\n';
        anfang = ende + 1;
    }
    return true;
}

// The names a row of the table stands for: "XXX" is each language code; "##" is every
// country number (or "-" for none) whose source the folder holds.
std::vector<std::string> Namen(std::string_view basis, std::string_view quelle, const std::string& ordner) {
    if (const auto land = basis.find("##"); land != std::string_view::npos) {
        const std::string vorne(basis.substr(0, land));
        const std::string hinten = std::string(basis.substr(land + 2)) + std::string(quelle);
        std::vector<std::string> namen;
        for (const std::string& datei : rtl::FindFiles(ordner, vorne + "*" + hinten)) {
            const std::string nummer = datei.substr(vorne.size(), datei.size() - vorne.size() - hinten.size());
            const bool ziffern = !nummer.empty() && nummer.find_first_not_of("0123456789") == std::string::npos;
            if (ziffern || nummer == "-") namen.push_back(datei.substr(0, datei.size() - quelle.size()));
        }
        return namen;
    }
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
        for (const std::string& name : Namen(art.Name, art.Quelle, quellen)) {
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
            std::string bytes, wo;
            if (!Umwandeln(text, IstSprachListe(zeile), zeile == AuswahlListenZeile, bytes, wo)) {
                Ausgabe(stderr, quelle + ":" + wo);
                ++fehler;
                continue;
            }
            if (!rtl::SafeWriteFile(zwischen + "/" + datei, bytes)) {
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
