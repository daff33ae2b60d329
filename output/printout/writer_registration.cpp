#include "model/diagram_record.h"
#include "output/engine/output_job.h"
#include "output/engine/output_services.h"
#include "output/printout/schematic_print.h"
#include "output/printout/accessory_sections.h"
#include "output/printout/air_proof_sections.h"
#include "output/printout/breeches_section.h"
#include "output/printout/check_sections.h"
#include "output/printout/flue_sections.h"
#include "output/printout/outlet_sections.h"
#include "output/printout/printer_test_page.h"
#include "output/printout/printout_writers.h"
#include "output/printout/result_sections.h"
#include "output/printout/section_writers.h"
#include "output/printout/text_blocks.h"
#include "output/engine/line_writer.h"
#include "ui/pages/combustible_parts_pages.h"
#include "ui/pages/picture_panels.h"

namespace ofenix {

void P_AusdruckSchreiberInstallieren() {
    P_TextblockSchreiberInstallieren();
    P_AbschnittSchreiberInstallieren();
    P_StrangSchreiberInstallieren();
    P_MuendungSchreiberInstallieren();
    P_ZubehoerSchreiberInstallieren();
    P_GrafikSchreiberInstallieren();
    P_HosenstueckSchreiberInstallieren();
    P_ErgebnisSchreiberInstallieren();
    P_NachweisSchreiberInstallieren();
    P_LuftnachweisSchreiberInstallieren();
    P_TestseiteSchreiberInstallieren();
    // The diagrams of the soot-fire check and of the chimney fan as the input pages draw them.
    AusgabeDienste().DiagrammDrucken = [](int& y, double xMm, const TDiagRec& diagramm, const std::string& titel) {
        P_DruckDiagramm(y, DruCtrl.LinksX + f_MmZuPunkteX(2, xMm), diagramm, titel);
    };
    // The sketch of the outlet above the roof as its page draws it, its caption on its first line.
    AusgabeDienste().ObTSkizzeDrucken = [](int& y, double xMm, const std::string& titel) {
        int x = DruCtrl.LinksX + f_MmZuPunkteX(2, xMm);
        const bool zeichnen = f_DruckGrafikAktiv() && DruCtrl.Canvas;
        if (zeichnen) {
            int zeile = y;
            P_AusgabeZeile(zeile, titel, false, false);
        }
        P_ObTSkizze(2, zeichnen ? DruCtrl.Canvas : nullptr, y, zeichnen, x, DruCtrl.PunkteProZollX);
    };
}

} // namespace ofenix
