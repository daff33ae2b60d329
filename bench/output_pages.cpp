// The print engine: a 20-page printout of titles, rows with markup and tab stops, rules and
// a letter in rich text, counted, printed to the PDF printer, and written as the rich-text
// and plain-text files beside the project.
#include "bench/bench_util.h"
#include "common/text_table.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/rich_output.h"
#include "platform/rtl/files.h"
#include "platform/vcl/printers.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ofenix;

namespace {

// Finds how many blocks fill at least 20 pages, then times that same job for three targets:
// counting, the printer and the files. Every run goes through Schreiben, which begins the job,
// sends the blocks and ends it, while Zaehlen wraps it to read a page count from the shared
// DruCtrl. Printer choice, output file name and project path are global state, so main sets them
// before the first job. The page count found there divides all three timings.
std::string Brief() {
    std::string s = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Sehr geehrter >ADR-NAME,\\par ";
    for (int i = 0; i < 25; ++i)
        s += "die Abgasanlage wurde nach DIN EN 13384 berechnet; {\\b Absatz " + std::to_string(i) +
             "} nennt die Ergebnisse f\\'fcr den Betrieb mit Nennw\\'e4rmeleistung.\\par ";
    return s + "}";
}

void Schreiben(int ziel, int bloecke) {
    int y = 0;
    if (!f_AusgabeBeginnen(ziel, y, "Bench", 0, true)) {
        std::fprintf(stderr, "job %d did not start\n", ziel);
        std::exit(1);
    }
    // Built on the first call and then reused, so the timed runs, which come after the sizing
    // runs, don't include assembling the letter.
    static const std::string brief = Brief();
    for (int b = 0; b < bloecke; ++b) {
        for (int pass = 1; pass <= 2; ++pass) {
            // Both passes run the same body. A pass that f_BlockDurchgang turns down skips title,
            // rows and rule together, so a block is never sent in part.
            if (!f_BlockDurchgang(pass, y)) continue;
            P_TeilTitel(y, "Abschnitt " + std::to_string(b));
            for (int i = 0; i < 6; ++i)
                P_AusgabeZeile(y,
                               "Wandschicht " + std::to_string(i) + "\t[@F+]Schamotte[@F-]\t120 mm\t[@K+]" +
                                   "1,05 W/mK[@K-]\tR = 0,114 m[@H+]2[@H-]K/W",
                               false, false);
            P_DruckTrennLinie(y, 0, 0);
        }
        // Blocks 5, 15, 25 and so on are followed by the letter, so a job of five blocks or fewer
        // has none. Here the pass number is also handed on to the text output.
        if (b % 10 == 5)
            for (int pass = 1; pass <= 2; ++pass)
                if (f_BlockDurchgang(pass, y)) P_AusgabeRtfText(y, brief, pass, 0);
    }
    P_SeitenFussDrucken();
    if (!P_AusgabeBeenden()) {
        std::fprintf(stderr, "job %d did not end\n", ziel);
        std::exit(1);
    }
}

// DruCtrl is replaced first so that nothing from an earlier job enters the count. The printer and
// file runs in main call Schreiben directly and start from the DruCtrl that the last job left.
int Zaehlen(int bloecke) {
    DruCtrl = TDruCtrl{};
    Schreiben(ZielZaehlen, bloecke);
    return DruCtrl.SeitenAnzahl;
}

} // namespace

int main() {
    // The last argument 0 keeps a platform the caller has already chosen; otherwise Qt runs
    // without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string ordner = (std::filesystem::temp_directory_path() / "mivo-bench-output-XXXXXX").string();
    if (!mkdtemp(ordner.data())) return 1;
    setenv("MIVO_ROOT", ordner.c_str(), 1);

    P_UserCfgVorgaben();
    P_DruckDialogVorgabenSetzen();
    UserCfg.xAktDrucker.Nr = 101;
    UserCfg.Drucker[1].Typ.Text = vcl::PdfPrinterName;
    UserCfg.Drucker[1].Schrift.Text = "Arial";
    UserCfg.DispPrintDialog.Wert = 1;
    Tst[1871] = "Seite %%1 von %%2";
    EDaten->AdrE.SubAdresse[1].Item[2].Text = "Max Muster";
    if (!f_DruckDialog()) return 1;
    vcl::Printer()->SetFileName(ordner + "/ausdruck.pdf");
    ProjektDateiPfad = ordner + "/Anlage.ofp";

    int bloecke = 1;
    // Stops at the first block count that gives 20 pages or more. The count is taken again below
    // because the loop condition discards it.
    while (Zaehlen(bloecke) < 20)
        ++bloecke;
    const int seiten = Zaehlen(bloecke);
    std::printf("printout of %d blocks, %d pages\n", bloecke, seiten);

    const double zaehlen = bench::NsPerCall(3, [&](long) { Zaehlen(bloecke); });
    // Nanoseconds per job become milliseconds per page: 40,000,000 ns over 20 pages is 2 ms.
    bench::Report("counting pass, per page", zaehlen / 1e6 / seiten, "ms");
    const double pdf = bench::NsPerCall(3, [&](long) { Schreiben(ZielDrucker, bloecke); });
    bench::Report("PDF printer, per page", pdf / 1e6 / seiten, "ms");
    const double datei = bench::NsPerCall(3, [&](long) { Schreiben(ZielDatei, bloecke); });
    bench::Report("rich-text and text file, per page", datei / 1e6 / seiten, "ms");
    std::printf("files: %lld bytes of RTF, %lld bytes of PDF\n",
                static_cast<long long>(std::filesystem::file_size(ordner + "/Anlage.rtf")),
                static_cast<long long>(std::filesystem::file_size(ordner + "/ausdruck.pdf")));

    // With an error code, a failed clean-up neither throws nor changes the exit status.
    std::error_code ec;
    std::filesystem::remove_all(ordner, ec);
    return 0;
}
