// bitmaparchive <picture folder> <archive file>
//
// Packs every BMP file of the folder into one bitmap archive: per picture 16 bytes of name
// (the file name without ".bmp", upper case, padded with blanks) and the BMP file image as it
// stands. Pictures go in name order. A name longer than 16 characters, two files whose names
// differ only in letter case, or a file that is not one complete BMP image fail the build,
// since the program could not find such a picture.
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/bitmap.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

constexpr std::size_t NamenLaenge = 16;

int Fehler(const std::string& text) {
    std::fprintf(stderr, "bitmaparchive: %s\n", text.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fehler("usage: bitmaparchive <picture folder> <archive file>");
    const std::string ordner = argv[1];
    const std::string archiv = argv[2];

    std::string daten;
    std::set<std::string> namen;
    for (const std::string& datei : rtl::FindFiles(ordner, "*.bmp")) {
        std::string name = rtl::AnsiUpperCase(rtl::ChangeFileExt(datei, ""));
        if (name.empty() || name.size() > NamenLaenge)
            return Fehler(datei + ": the name must have 1 to 16 characters");
        if (!namen.insert(name).second) return Fehler(datei + ": a picture of that name exists already");
        std::string bild;
        if (!rtl::ReadFileBytes(rtl::IncludeTrailingPathDelimiter(ordner) + datei, bild))
            return Fehler(datei + ": cannot be read");
        const auto* bytes = reinterpret_cast<const unsigned char*>(bild.data());
        if (vcl::BmpImageLength(bytes, bild.size()) != bild.size())
            return Fehler(datei + ": not one complete BMP image");
        name.resize(NamenLaenge, ' ');
        daten += name;
        daten += bild;
    }
    if (!rtl::SafeWriteFile(archiv, daten)) return Fehler(archiv + ": cannot be written");
    std::printf("bitmaparchive: %zu pictures in %s\n", namen.size(), archiv.c_str());
    return 0;
}
