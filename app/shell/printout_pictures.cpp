/*
 * Hands the print engine two drawing functions, one for diagrams and one for the roof outlet
 * sketch. Both turn a distance in millimetres into a printer position from the left margin.
 */
#include "app/shell/printout_pictures.h"

#include "model/diagram_record.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/output_services.h"
#include "ui/pages/combustible_parts_pages.h"
#include "ui/pages/picture_panels.h"

namespace ofenix {

void P_AusdruckBilderInstallieren() {
    AusgabeDienste().DiagrammDrucken = [](int& y, double xMm, const TDiagRec& diagramm, const std::string& titel) {
        P_DruckDiagramm(y, DruCtrl.LinksX + f_MmZuPunkteX(2, xMm), diagramm, titel);
    };
    // The sketch as its page draws it, its caption on its first line.
    AusgabeDienste().ObTSkizzeDrucken = [](int& y, double xMm, const std::string& titel) {
        int x = DruCtrl.LinksX + f_MmZuPunkteX(2, xMm);
        const bool zeichnen = f_DruckGrafikAktiv() && DruCtrl.Canvas;
        if (zeichnen) {
            // The caption is written from a copy of y, so the sketch below still starts at the
            // same height.
            int zeile = y;
            P_AusgabeZeile(zeile, titel, false, false);
        }
        // The sketch function also runs when nothing is drawn, then with a null canvas.
        P_ObTSkizze(2, zeichnen ? DruCtrl.Canvas : nullptr, y, zeichnen, x, DruCtrl.PunkteProZollX);
    };
}

} // namespace ofenix
