// Fixture of the print engine's tests: a fresh machine with the default user configuration,
// two recording printers (300 dpi without offsets as the default, 600 dpi with offsets), slot
// 1 on the first of them in 9-point Arial, a few text-table entries, an empty project, and the
// log of the recording printers parsed into its operations. Every page printed on them is
// checked for text printed over text.
#pragma once

#include "common/text_table.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "output/engine/letter_placeholders.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/output_services.h"
#include "output/engine/output_text.h"
#include "output/printout/printout_composer.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/testing.h"
#include "tests/common/text_fixture.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/form_services.h"
#include "ui/framework/progress.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace ofenix::testing {

// One TextOut of the printer log.
struct TText {
    int x = 0;
    int y = 0;
    std::string text;
    std::string font; // name, size, styles and colour as the log gives them
};

class OutputTest : public TextTest {
  protected:
    static constexpr const char* Drucker300 = "Rec 300";
    static constexpr const char* Drucker600 = "Rec 600";

    void SetUp() override {
        TextTest::SetUp();
        *EDaten = TEDaten{};
        vcl::testing::UseRecordingPrinters({{Drucker300, 300, 0, 0}, {Drucker600, 600, 50, 60}}, Drucker300);
        vcl::testing::ClearPrinterLog();
        vcl::testing::ClearPrinterOverprints();
        vcl::Printer()->SetFileName("");
        vcl::Printer()->SetCopies(1);
        DruckerEinrichten();
        DruCtrl = TDruCtrl{};
        P_DruckDialogVorgabenSetzen();
        P_AusgabeDiensteStandard();
        P_AusgabeDiensteInstallieren();
        AusgabeRichEdit().Leeren();
        SeitenumbruchUnterdrueckt.fill(false);
        ProjektDateiPfad.clear();
        ProjektDatei.Text.clear();
        ProgrammVersionText = "2.5.1";
        Tst[565] = "Drucker";
        Tst[473] = "Datei";
        Tst[1616] = "Projekt";
        Tst[1871] = "Seite %%1 von %%2";
        Tst[1446] = "nicht vorhanden";
        Tst[1060] = "keine Angabe";
    }

    void TearDown() override {
        P_AusgabeBeenden();
        // No printout may print one text over another.
        std::string ueberdruck;
        for (const std::string& u : vcl::testing::PrinterOverprints())
            ueberdruck += u + "\n";
        EXPECT_TRUE(ueberdruck.empty()) << ueberdruck;
        if (vcl::Printer()->Printing()) vcl::Printer()->Abort();
        vcl::Printer()->SetPrinterIndex(-1);
        vcl::testing::SetDialogResponder(nullptr);
        MeldungenAktiv = false;
        vcl::Printer()->SetFileName("");
        P_ProzessZuruecksetzen();
        P_AusgabeDiensteStandard();
        P_FormDiensteStandard();
        P_ShellServicesStandard();
        P_BitmapListeEntfernen();
        vcl::testing::DestroyAllForms();
        DruCtrl = TDruCtrl{};
        AusgabeRichEdit().Leeren();
        *EDaten = TEDaten{};
        P_UserCfgVorgaben();
        TextTest::TearDown();
    }

    // The user configuration's defaults with slot 1 on the 300 dpi printer in Arial.
    static void DruckerEinrichten() {
        P_UserCfgVorgaben();
        UserCfg.xAktDrucker.Nr = 101; // slot 1
        for (TDrucker& d : UserCfg.Drucker) {
            d.Typ.Text = Drucker300;
            d.Schrift.Text = "Arial";
        }
        UserCfg.DruDIN.Wert = 2; // printout parts on: pages carry footers
        UserCfg.DispPrintDialog.Wert = 1;
    }

    // The picture archive of the program folder as the build packs it.
    void ProgrammArchivLaden() {
        const std::string name(BitmapArchivName);
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false));
        ASSERT_TRUE(P_BitmapArchivLaden(prog));
    }

    static const std::vector<std::string>& Log() { return vcl::testing::PrinterLog(); }

    static std::vector<TText> Texte() {
        static const std::regex zeile(R"re(^TextOut (-?\d+),(-?\d+) "(.*)" (font .*) brush .*$)re");
        std::vector<TText> out;
        for (const std::string& s : Log()) {
            std::smatch m;
            if (std::regex_match(s, m, zeile)) out.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3], m[4]});
        }
        return out;
    }

    static int Anzahl(const std::string& anfang) {
        int n = 0;
        for (const std::string& s : Log())
            if (s.rfind(anfang, 0) == 0) ++n;
        return n;
    }

    // Pages the printer produced: the first begins with the document, the others with NewPage.
    static int GedrucktSeiten() { return Anzahl("BeginDoc") == 0 ? 0 : 1 + Anzahl("NewPage"); }

    // The page texts of the footers ("Seite n von m") in the order they were drawn.
    static std::vector<std::string> Fusszeilen() {
        std::vector<std::string> out;
        for (const TText& t : Texte())
            if (t.text.rfind("Seite ", 0) == 0) out.push_back(t.text);
        return out;
    }

    // The print command on the PDF printer in slot 1, into a file; the pages of that file,
    // -1 when none came out.
    static int PdfAusdrucken(const std::string& datei) {
        UserCfg.Drucker[1].Typ.Text = vcl::PdfPrinterName;
        UserCfg.DispPrintSeiten.Wert = 1;
        if (!f_DruckerPruefen(false) || !f_DruckDialog()) return -1;
        vcl::Printer()->SetFileName(datei);
        P_AusdruckStarten();
        std::string pdf;
        if (!rtl::ReadFileBytes(datei, pdf)) return -1;
        // Kept for a look with a PDF viewer when asked for.
        if (const char* ordner = std::getenv("MIVO_PDF_DIR"))
            std::filesystem::copy_file(datei, std::string(ordner) + "/" + rtl::ExtractFileName(datei),
                                       std::filesystem::copy_options::overwrite_existing);
        static const std::regex seite(R"(/Type\s*/Page[^s])");
        return static_cast<int>(
            std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), seite), std::sregex_iterator()));
    }

    static std::optional<TText> Finde(const std::string& text) {
        for (const TText& t : Texte())
            if (t.text == text) return t;
        return std::nullopt;
    }
};

} // namespace ofenix::testing
