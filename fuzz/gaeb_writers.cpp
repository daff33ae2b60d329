// The tender files: user texts of any content in every field of a bill. GAEB 90 keeps its
// fixed 80-column records numbered in sequence; GAEB 2000 keeps its blocks paired, its
// values whole and every line ended by CR LF.
#include "fuzz/fuzz_support.h"
#include "pricetool/docs/tender.h"

#include <cstring>
#include <vector>

namespace {

// The input cut into fields at 0x1F; the fields are handed out in turn.
struct Felder {
    std::vector<std::string> teile;
    std::size_t next = 0;
    std::string Text() { return teile.empty() ? std::string() : teile[next++ % teile.size()]; }
    double Zahl() {
        const std::string t = Text();
        double d = 0;
        std::memcpy(&d, t.data(), std::min(t.size(), sizeof d));
        return d;
    }
};

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t von = 0;
    while (von < text.size()) {
        std::size_t bis = text.find("\r\n", von);
        FUZZ_CHECK(bis != std::string::npos); // every line ends with CR LF
        z.push_back(text.substr(von, bis - von));
        von = bis + 2;
    }
    return z;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Felder f;
    const std::string_view in = fuzz::Bytes(data, size);
    for (std::size_t von = 0; von <= in.size();) {
        std::size_t bis = in.find('\x1F', von);
        if (bis == std::string_view::npos) bis = in.size();
        f.teile.emplace_back(in.substr(von, bis - von));
        von = bis + 1;
    }
    tarifo::TLeistungsverzeichnis lv;
    lv.Name = f.Text();
    lv.Bezeichnung = f.Text();
    lv.Datum = f.Text();
    lv.Beschreibung = f.Text();
    const std::size_t bereiche = f.teile.size() % 3;
    for (std::size_t b = 0; b < bereiche; ++b) {
        tarifo::TLVBereich bereich{f.Text(), f.Text(), f.Text(), f.Text(), {}};
        const std::size_t positionen = (f.teile.size() + b) % 4;
        for (std::size_t p = 0; p < positionen; ++p)
            bereich.Positionen.push_back({f.Text(), f.Zahl(), f.Text(), f.Text(), f.Text()});
        lv.Bereiche.push_back(bereich);
    }

    const std::vector<std::string> g90 = Zeilen(tarifo::Gaeb90Text(lv) );
    for (std::size_t i = 0; i < g90.size(); ++i) {
        FUZZ_CHECK(g90[i].size() == 80);
        FUZZ_CHECK(g90[i].find_first_of("\r\n") == std::string::npos);
        char nummer[24];
        std::snprintf(nummer, sizeof nummer, "%06zu", i + 1);
        FUZZ_CHECK(g90[i].substr(74) == nummer);
    }

    // GAEB 2000: outside a value only block lines and values; a value runs from its key to
    // the first "[end]", which ends its line, so no user text can end it early or open a
    // block.
    const std::string g2000 = tarifo::Gaeb2000Text(lv) + "\r\n";
    int offen = 0;
    bool inWert = false;
    for (const std::string& z : Zeilen(g2000)) {
        FUZZ_CHECK(z.find_first_of("\r\n") == std::string::npos);
        const std::size_t ende = z.find("[end]");
        if (inWert) {
            if (ende != std::string::npos) {
                FUZZ_CHECK(ende + 5 == z.size());
                inWert = false;
            }
            continue;
        }
        const std::size_t a = z.find_first_not_of(' ');
        FUZZ_CHECK(a != std::string::npos);
        if (z.compare(a, 7, "#begin[") == 0) {
            ++offen;
        } else if (z.compare(a, 5, "#end[") == 0) {
            FUZZ_CHECK(--offen >= 0);
        } else {
            FUZZ_CHECK(z[a] == '[' && z.find(']', a) != std::string::npos);
            if (ende == std::string::npos) inWert = true;
            else FUZZ_CHECK(ende + 5 == z.size());
        }
    }
    FUZZ_CHECK(offen == 0 && !inWert);
    return 0;
}
