// Writes Tarifo's language table from the keys in its sources.
//
//     tarifolng <texts.tsv> <custom.lng> <source folder>...
//
// texts.tsv (UTF-8, tab-separated, a heading line first): key, German, English. An empty
// German column takes the German text the key carries. The table gets three languages:
// 1 "Original" and 2 "Deutsch" hold the German texts (Tarifo shows language 2), 3
// "English" the English ones. A key of the sources without a row in texts.tsv is written
// with its German text in every column and reported; rows whose key no source uses are
// reported and left out.
#include "pricetool/main/language_keys.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Texte {
    std::string deutsch;
    std::string englisch;
};

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

std::vector<std::string> Felder(const std::string& line) {
    std::vector<std::string> f;
    std::size_t at = 0;
    while (true) {
        const std::size_t tab = line.find('\t', at);
        f.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) break;
        at = tab + 1;
    }
    return f;
}

// UTF-8 to code page 1252; false when a character does not fit.
bool Wandeln(const std::string& utf8, std::string& out) {
    out = rtl::FromUtf8(utf8, 1252);
    return rtl::ToUtf8(out, 1252) == utf8;
}

void Anhaengen(std::string& file, const std::string& s) {
    const auto n = static_cast<std::int32_t>(s.size());
    for (int i = 0; i < 4; ++i)
        file += static_cast<char>((static_cast<std::uint32_t>(n) >> (8 * i)) & 0xFF);
    file += s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: tarifolng <texts.tsv> <custom.lng> <source folder>...\n");
        return 2;
    }
    std::string tsv;
    if (!rtl::ReadFileBytes(rtl::NameFromOs(argv[1]), tsv)) {
        std::fprintf(stderr, "tarifolng: cannot read %s\n", argv[1]);
        return 1;
    }
    std::map<std::string, Texte> texte;
    const std::vector<std::string> lines = Zeilen(tsv);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const std::vector<std::string> f = Felder(lines[i]);
        if (f.size() != 3 || !tarifo::IstSchluessel(f[0])) {
            std::fprintf(stderr, "%s:%zu: expected key, German, English\n", argv[1], i + 1);
            return 1;
        }
        if (!texte.emplace(f[0], Texte{f[1], f[2]}).second) {
            std::fprintf(stderr, "%s:%zu: key %s stands twice\n", argv[1], i + 1, f[0].c_str());
            return 1;
        }
    }

    std::vector<fs::path> quellen;
    for (int a = 3; a < argc; ++a)
        for (const auto& e : fs::recursive_directory_iterator(argv[a]))
            if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
                quellen.push_back(e.path());
    std::sort(quellen.begin(), quellen.end());
    std::vector<std::string> schluessel;
    std::set<std::string> gesehen;
    for (const fs::path& q : quellen) {
        std::string text;
        if (!rtl::ReadFileBytes(rtl::NameFromOs(q.string()), text)) {
            std::fprintf(stderr, "tarifolng: cannot read %s\n", q.c_str());
            return 1;
        }
        for (std::string& k : tarifo::SchluesselImQuelltext(text))
            if (gesehen.insert(k).second) schluessel.push_back(std::move(k));
    }

    std::string file("\x03\x00\x00\x00", 4); // three languages
    for (const char* name : {"Original", "Deutsch", "English"})
        Anhaengen(file, name);
    int fehlend = 0;
    for (const std::string& k : schluessel) {
        const auto it = texte.find(k);
        std::string deutsch = tarifo::DeutscherText(k);
        std::string englisch = deutsch;
        if (it == texte.end()) {
            std::fprintf(stderr, "tarifolng: no English text for %s\n", k.c_str());
            ++fehlend;
        } else {
            if (!it->second.deutsch.empty()) deutsch = it->second.deutsch;
            englisch = it->second.englisch;
        }
        std::string k1252, d1252, e1252;
        if (!Wandeln(k, k1252) || !Wandeln(deutsch, d1252) || !Wandeln(englisch, e1252)) {
            std::fprintf(stderr, "tarifolng: %s holds a character outside code page 1252\n", k.c_str());
            return 1;
        }
        Anhaengen(file, k1252);
        Anhaengen(file, d1252);
        Anhaengen(file, d1252);
        Anhaengen(file, e1252);
    }
    for (const auto& [k, t] : texte)
        if (!gesehen.count(k)) std::fprintf(stderr, "tarifolng: %s is used by no source\n", k.c_str());
    if (!rtl::SafeWriteFile(rtl::NameFromOs(argv[2]), file)) {
        std::fprintf(stderr, "tarifolng: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("tarifolng: %zu keys, %d without English text\n", schluessel.size(), fehlend);
    return 0;
}
