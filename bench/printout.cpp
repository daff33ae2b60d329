// What the full calculation printout of a project of two gas boilers costs on the PDF
// printer: composing every block in the fullest scope, with the schematic drawing, and
// writing the file; and the counting pass alone, which the print command runs first. Given a
// printer of the print system, the same printout is also handed to that printer once.
//
//     bench_printout [program folder [printer]]
#include "bench/bench_util.h"
#include "bench/ofenix_start.h"

#include "calc/calculation_run.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "common/data_files.h"
#include "model/user_config.h"
#include "output/details/detail_lists.h"
#include "output/details/formula_symbols.h"
#include "output/engine/output_job.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/graphic_services.h"
#include "output/graphic/schematic.h"
#include "output/printout/printout_composer.h"
#include "output/printout/printout_writers.h"
#include "platform/vcl/application.h"
#include "platform/vcl/printers.h"
#include "platform/win/machine.h"
#include "tests/calc/boiler_project.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ofenix;

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    bench::TOfenixStart start(argc, argv);
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe");
    const std::string daten = argc > 1 ? argv[1] : (exe.parent_path().parent_path() / "suite").string();
    const std::string tmpl = start.Ordner;
    int ergebnis = 0;
    if (!start.Ok || !std::filesystem::copy_file(daten + "/ofe_MLD.TX$", tmpl + "/ofe_MLD.TX$") ||
        !f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true) || !P_BitmapArchivLaden(daten)) {
        std::fprintf(stderr, "the data files of %s cannot be read\n", daten.c_str());
        ergebnis = 1;
    } else {
        P_DesignSetzen();
        P_FormelZeichenInstallieren();
        P_DetailwerteInstallieren();
        P_GrafikDiensteInstallieren();
        P_AusdruckSchreiberInstallieren();
        // The graphics window sizes its drawing area only in a program with windows.
        InteraktiverModus = true;
        auto* f = new TGrafForm(vcl::Application);
        f->SetBounds(0, 0, 700, 700);
        calctest::P_Kesselanlage(2);
        f_BerechnungAusfuehren(false, "");
        P_GrafikNeuZeichnen();
        P_UserCfgVorgaben();
        UserCfg.xAktDrucker.Nr = 101;
        UserCfg.Drucker[1].Typ.Text = vcl::PdfPrinterName;
        UserCfg.Drucker[1].Schrift.Text = "Arial";
        UserCfg.Drucker[1].PictoGenerell.Wert = 2;
        UserCfg.DruDIN.Wert = UserCfg.DruGrafik.Wert = 2;
        UserCfg.AusdruckArt.Nr = 3;
        vcl::Printer()->SetPrinterByName(vcl::PdfPrinterName);
        const std::string pdf = tmpl + "/Kessel.pdf";
        vcl::Printer()->SetFileName(pdf);
        int seiten = 0;
        // As the print command: the counting pass, then the printer with the page count known.
        const auto ausdruck = [&](int ziel) {
            bool abgebrochen = false;
            if (ziel == ZielZaehlen) DruCtrl = TDruCtrl{};
            if (!f_AusdruckErstellen(ziel, "", abgebrochen) || abgebrochen) ergebnis = 1;
            if (ziel == ZielZaehlen) seiten = DruCtrl.SeitenAnzahl;
        };
        std::printf("two boilers, fullest scope with the schematic:\n");
        bench::Report("  counting pass", bench::NsPerCall(5, [&](long) { ausdruck(ZielZaehlen); }) / 1e6, "ms");
        bench::Report("  counting pass, compose and write the PDF", bench::NsPerCall(5, [&](long) {
                          ausdruck(ZielZaehlen);
                          ausdruck(ZielDrucker);
                      }) / 1e6,
                      "ms");
        std::printf("  pages: %d, file: %ld bytes\n", seiten,
                    static_cast<long>(std::filesystem::exists(pdf) ? std::filesystem::file_size(pdf) : 0));
        if (argc > 2) {
            const std::string drucker = argv[2];
            if (!vcl::Printer()->SetPrinterByName(drucker) || drucker == vcl::PdfPrinterName) {
                std::fprintf(stderr, "the print system has no printer \"%s\"\n", drucker.c_str());
                ergebnis = 1;
            } else {
                UserCfg.Drucker[1].Typ.Text = drucker;
                bench::Report(("  counting pass, compose and hand to " + drucker).c_str(), bench::NsPerCall(1, [&](long) {
                                  ausdruck(ZielZaehlen);
                                  ausdruck(ZielDrucker);
                              }) / 1e6,
                              "ms");
            }
        }
        delete f;
        P_BitmapListeEntfernen();
    }
    return ergebnis;
}
