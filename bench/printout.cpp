// What the full calculation printout of a project of two gas boilers costs on the PDF
// printer: composing every block in the fullest scope, with the schematic drawing, and
// writing the file; and the counting pass alone, which the print command runs first.
//
//     bench_printout [program folder]
#include "bench/bench_util.h"

#include "calc/calculation_run.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "model/data_files.h"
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
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe");
    const std::string daten = argc > 1 ? argv[1] : (exe.parent_path().parent_path() / "suite").string();
    std::string tmpl = (std::filesystem::temp_directory_path() / "mivo-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    setenv("MIVO_ROOT", tmpl.c_str(), 1);
    win::SetProgramFolder(tmpl);
    P_SetzeProgrammOrdner();
    int ergebnis = 0;
    if (!f_RegistrySchreiben(win::HKEY_LOCAL_MACHINE, MivoSchluessel, "MivoIni", tmpl + "/MIVO.INI") ||
        !calctest::P_ProgrammDatenKopieren(daten, tmpl) || !calctest::P_ProgrammStarten() ||
        !std::filesystem::copy_file(daten + "/ofe_MLD.TX$", tmpl + "/ofe_MLD.TX$") ||
        !f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true) || !P_BitmapArchivLaden(daten)) {
        std::fprintf(stderr, "the data files of %s cannot be read\n", daten.c_str());
        ergebnis = 1;
    } else {
        P_DesignSetzen();
        P_FormelZeichenInstallieren();
        P_DetailwerteInstallieren();
        P_GrafikDiensteInstallieren();
        P_AusdruckSchreiberInstallieren();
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
        const auto ausdruck = [&](int ziel) {
            bool abgebrochen = false;
            DruCtrl = TDruCtrl{};
            if (!f_AusdruckErstellen(ziel, "", abgebrochen) || abgebrochen) ergebnis = 1;
            seiten = DruCtrl.SeitenAnzahl;
        };
        std::printf("two boilers, fullest scope with the schematic:\n");
        bench::Report("  counting pass", bench::NsPerCall(5, [&](long) { ausdruck(ZielZaehlen); }) / 1e6, "ms");
        bench::Report("  compose and write the PDF", bench::NsPerCall(5, [&](long) { ausdruck(ZielDrucker); }) / 1e6,
                      "ms");
        std::printf("  pages: %d, file: %ld bytes\n", seiten,
                    static_cast<long>(std::filesystem::exists(pdf) ? std::filesystem::file_size(pdf) : 0));
        delete f;
        P_BitmapListeEntfernen();
    }
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    return ergebnis;
}
