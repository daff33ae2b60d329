// Writes Tarifo's text files (delivery terms, approval texts, system text blocks) into
// the program folder:
//
//     tarifotexte <program folder> <text file>...
//
// The sources are UTF-8 with any line ends; each is written under its own name in code
// page 1252 with CR LF line ends.
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tarifotexte <program folder> <text file>...\n");
        return 2;
    }
    const std::string ordner = rtl::IncludeTrailingPathDelimiter(rtl::NameFromOs(argv[1]));
    for (int a = 2; a < argc; ++a) {
        const std::string quelle = rtl::NameFromOs(argv[a]);
        std::string utf8;
        if (!rtl::ReadFileBytes(quelle, utf8)) {
            std::fprintf(stderr, "tarifotexte: cannot read %s\n", argv[a]);
            return 1;
        }
        std::string text;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            if (utf8[i] == '\r') continue;
            if (utf8[i] == '\n') text += '\r';
            text += utf8[i];
        }
        const std::string ansi = rtl::FromUtf8(text, 1252);
        if (rtl::ToUtf8(ansi, 1252) != text) {
            std::fprintf(stderr, "tarifotexte: %s holds a character outside code page 1252\n", argv[a]);
            return 1;
        }
        if (!rtl::SafeWriteFile(ordner + rtl::ExtractFileName(quelle), ansi)) {
            std::fprintf(stderr, "tarifotexte: cannot write %s\n", argv[a]);
            return 1;
        }
    }
    return 0;
}
