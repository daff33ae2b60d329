// Start-up cost of the text table (a full language file of 2,386 texts in 19 columns, with
// line breaks, dialect terms and macros) and the cost of the text services per call.
#include "bench/bench_util.h"

#include "common/common_services.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "platform/rtl/files.h"
#include "platform/win/machine.h"

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ofenix;

namespace {

// Adds each kind of markup at its own interval, so most texts stay plain. Text 200 gets all four:
// a second line, a dialect term, the macro $K199 and the two Werz terms, while text 39 gets none.
std::string Text(int i, int spalte) {
    std::string t = "Text " + std::to_string(i) + " Spalte " + std::to_string(spalte) + " mit etwas Inhalt";
    if (i % 20 == 0) t += "//zweite Zeile";
    if (i % 25 == 0) t += " am [[Schornstein]]";
    // Refers to the entry before, which index 0 does not have. The entries referred to (39, 79,
    // 119 and so on) are no multiples of 10, 20, 25 or 40, so they hold plain text and macros do
    // not chain.
    if (i % 40 == 0 && i > 0) t += " und $K" + std::to_string(i - 1);
    if (i % 10 == 0) t += " ((Werz1P))|((Werz3P, neu, dem, von))";
    return t;
}

} // namespace

int main() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mivo-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    setenv("MIVO_ROOT", tmpl.c_str(), 1);
    const std::string prog = tmpl + "/prog";
    rtl::ForceDirectories(prog);
    // The folder has to be known before P_SetzeProgrammOrdner, and both data files below are
    // written into it.
    win::SetProgramFolder(prog);
    P_SetzeProgrammOrdner();

    std::string sprachen = f_Verschleiert("Text;Schluessel;DEU;ENG") + "\r\n";
    // The bound is included, and the entry at TextTabelleLetzter gets "ZZZ" in each column instead
    // of a text.
    for (int i = 0; i <= TextTabelleLetzter; ++i) {
        std::string zeile = ";K" + std::to_string(i);
        for (int spalte = 1; spalte <= SprachAnzahl; ++spalte)
            zeile += ";" + (i == TextTabelleLetzter ? std::string("ZZZ") : Text(i, spalte));
        // Each line is encoded by itself and the line break is added in the clear, so the file can
        // be split into lines before decoding.
        sprachen += f_Verschleiert(zeile) + "\r\n";
    }
    rtl::SafeWriteFile(prog + "/ofe_LNG.TX$", sprachen);
    std::string dialekte;
    // Sixty filler terms come before Schornstein, the one term the texts use in double square
    // brackets, so a search from the front passes them all.
    for (int k = 1; k <= 60; ++k)
        dialekte += f_Verschleiert(";Begriff" + std::to_string(k) + ";a;b;c") + "\r\n";
    dialekte += f_Verschleiert(";Schornstein;Schornstein;Rauchfang;Kamin") + "\r\n";
    rtl::SafeWriteFile(prog + "/ofe_DLK.TX$", dialekte);
    bench::Report("language file size", static_cast<double>(sprachen.size()) / 1024.0, "KiB");

    for (int sprache : {1, 2, 15}) {
        // Captured by value, because the service outlives the loop variable. Language 15 stays
        // set, and its table loaded, for the measurements below.
        CommonServices().SprachNummer = [sprache] { return sprache; };
        const std::string was = "f_TextTabelleLaden, language " + std::to_string(sprache);
        bench::Report(was.c_str(), bench::NsPerCall(20, [](long) { bench::Keep(f_TextTabelleLaden()); }) / 1e6,
                      "ms/call");
    }

    const std::string mitBegriffen = "Der ((Werz2S, neu, der)) steht ((Schornstein3, , dem, an))|((Werz1P))";
    bench::Report("f_TextMitBegriffen, two terms",
                  bench::NsPerCall(200000, [&](long) { bench::Keep(f_TextMitBegriffen(mitBegriffen)); }), "ns/call");
    // The index runs from 1 to 2000 and then starts again.
    bench::Report("f_TextEinzahl, no placeholder",
                  bench::NsPerCall(1000000, [&](long i) { bench::Keep(f_TextEinzahl(Tst[i % 2000 + 1])); }),
                  "ns/call");
    bench::Report("f_Verkette, three values with bar", bench::NsPerCall(500000, [&](long) {
                      bench::Keep(f_Verkette({"Rohr|Rohre", " - ", "((Werz))", ", ", "neu"}));
                  }),
                  "ns/call");

    for (int n = 0; n < 500; ++n)
        MeldungsListe.Add(std::to_string(20000 + n) + ";;Meldung " + std::to_string(n) + " mit %% und [M#20000]");
    // Number 20499 is the last entry added (20000 + 499), and its text refers back to message
    // 20000, the first one.
    bench::Report("f_MeldungsText, 500 messages (last)",
                  bench::NsPerCall(20000, [](long) { bench::Keep(f_MeldungsText(20499)); }), "ns/call");

    std::filesystem::remove_all(tmpl);
    return 0;
}
