#include "output/printout/schematic_print.h"

#include "model/element_numbering.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/pictograms.h"
#include "output/graphic/element_pictures.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/schematic.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"

#include <algorithm>
#include <vector>

namespace ofenix {

using namespace vcl;

namespace {

constexpr double AbstandMm = 5;

// The pictures in the order they are painted: what lies behind first.
std::vector<TGrafImage*> Stapel() {
    std::vector<TGrafImage*> out;
    if (!GrafForm) return out;
    const auto bereich = [&out](int von, int bis) {
        for (int i = von; i <= bis; ++i)
            out.push_back(GrafForm->Bilder[i]);
    };
    out.push_back(GrafForm->Haus);
    bereich(307, 336); // air-supply ducts
    bereich(34, 34);   // foot
    bereich(1, 33);    // chimney sections
    bereich(35, 64);   // entry nodes
    bereich(0, 0);     // head piece
    out.push_back(GrafForm->Verlaengerung);
    out.push_back(GrafForm->Muendung);
    bereich(65, 94);   // appliance connecting pieces
    bereich(95, 126);  // collecting sections
    bereich(127, 156); // junctions
    bereich(157, 186); // bends
    bereich(187, 216); // heat generators
    return out;
}

// The drawing area on the screen.
int FlaecheBreite() {
    return GrafForm && GrafForm->Zeichenflaeche ? GrafForm->Zeichenflaeche->Width() : 0;
}
int FlaecheHoehe() {
    return GrafForm && GrafForm->Zeichenflaeche ? GrafForm->Zeichenflaeche->Height() : 0;
}

void Modus(int modus) {
    GrafikDruckModus = modus;
    P_GrafikNeuZeichnen();
}

// One view: the picture at the offset, the tab stop of its legend 2 mm right of its left edge,
// and its legend lines below it when both views are printed.
void Ansicht(int y, int modus, double versatzMm, int hoehe, int breite, double sv, double sh,
             const std::string& gemeinsam, const std::string& eigen, bool legende) {
    Modus(modus);
    P_AnlagenBildZeichnen(y, f_ZeilenAnfangX() + f_MmZuPunkteX(2, versatzMm), sv, sh);
    P_TabsSetzen({0, versatzMm + 2});
    if (!legende) return;
    int zeile = y + hoehe;
    P_AusgabeSpalten1(zeile, "", gemeinsam, 1, false);
    P_AusgabeSpalten1(zeile, "", eigen, 1, false);
    (void)breite;
}

void GrafikKoerper(int& y, int links) {
    const TDruCtrl& d = DruCtrl;
    const int vorTitel = y;
    P_TeilTitel(y, f_Eintrag(1803));
    const int titelHoehe = y - vorTitel;

    const bool erste = f_AnzahlFeuerstaetten() > 1 || f_AnzahlEbenen() > 1 || f_AnzahlKnoten() > 1;
    const bool zweite = f_AnzahlSchoAbschnitte() > 1 || f_AnzahlVerbindungsstuecke(-1) > 1;
    const std::string gemeinsam = f_Eintrag(1469);
    const std::string text1 = erste ? f_Eintrag(2176) : std::string();
    const std::string text2 = zweite ? f_Eintrag(89) : std::string();
    const int zeilenDarunter = (!text1.empty() || !text2.empty() ? 2 : 0) + 1;

    const int W = FlaecheBreite(), H = FlaecheHoehe();
    // Size: from the screen height at the printer's resolution down in 5 mm steps until two
    // views, the offset and the gap fit the print width, and the pictures with their title
    // and legend fit one page: the drawing of a tall building would otherwise run under the
    // footer and push its legend onto a page the counting pass never counted.
    int Hd = 0, Wd = 0;
    if (W > 0 && H > 0) {
        const int faktor = std::max(1, d.PunkteProZollY / std::max(1, Screen->PixelsPerInch()));
        double hMm = f_PunkteZuMmY(H * faktor, 2);
        const int grenze = f_MmZuPunkteX(2, d.DruckbreiteMm);
        const int seite = f_AusgabeSeitenweise()
                              ? f_UntereGrenze() - d.ObenY - titelHoehe - zeilenDarunter * d.ZeilenHoehe - 1
                              : 0;
        do {
            hMm -= 5;
            const double bMm = hMm * W / H;
            Hd = f_MmZuPunkteY(2, hMm);
            Wd = f_MmZuPunkteX(2, bMm);
        } while (hMm > 5 &&
                 (2 * Wd + links + f_MmZuPunkteX(2, AbstandMm) >= grenze || (seite > 0 && Hd > seite)));
        Hd = std::max(Hd, 0);
        Wd = std::max(Wd, 0);
    }
    // Fractional factors: a whole-number scale would shrink a tall drawing to nothing.
    const double sv = H > 0 ? static_cast<double>(Hd) / H : 0;
    const double sh = W > 0 ? static_cast<double>(Wd) / W : 0;

    if (f_DruckGrafikAktiv() && GrafForm) {
        double versatzMm = f_PunkteZuMmX(links, 2);
        try {
            if (erste || !zweite) {
                Ansicht(y, 1, versatzMm, Hd, Wd, sv, sh, gemeinsam, text1, !text2.empty());
                versatzMm += AbstandMm + f_PunkteZuMmX(Wd, 2);
            }
            if (zweite) Ansicht(y, 2, versatzMm, Hd, Wd, sv, sh, gemeinsam, text2, true);
        } catch (...) {
            Modus(0);
            P_StandardTabsSetzen();
            throw;
        }
        Modus(0);
        P_StandardTabsSetzen();
    }
    y += Hd;
    if (!text1.empty() || !text2.empty()) y += 2 * d.ZeilenHoehe;
    P_DruckLeerzeile(y);
}

} // namespace

void P_AnlagenGrafikDrucken(int& y, int links) {
    P_AbschnittSchreiben(y, [&](int) { GrafikKoerper(y, links); });
}

void P_AnlagenBildZeichnen(int y, int x, double hochFaktor, double breitFaktor) {
    if (!f_SeiteImDruckbereich() || !DruCtrl.Canvas) return;
    const int W = FlaecheBreite(), H = FlaecheHoehe();
    if (W <= 0 || H <= 0) return;
    TBitmap bild;
    bild.SetSize(W, H);
    TCanvas& c = bild.Canvas();
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(clWhite);
    c.FillRect({0, 0, W, H});
    for (TGrafImage* b : Stapel())
        P_GrafikElementZeichnen(c, b);
    const int breite = static_cast<int>(breitFaktor * W + 0.5);
    const int hoehe = static_cast<int>(hochFaktor * H + 0.5);
    if (breite > 0 && hoehe > 0) P_BildZeichnen(*DruCtrl.Canvas, x, y, bild, breite, hoehe);
}

void P_GrafikElementZeichnen(TCanvas& ziel, TGrafImage* bild) {
    if (!bild || !bild->Visible() || bild->Width() <= 0 || bild->Height() <= 0) return;
    if (!f_SeiteImDruckbereich()) return;
    TGraphic* g = bild->Picture().Graphic();
    if (!g || g->Empty()) return;
    TBitmap kopie;
    kopie.SetSize(bild->Width(), bild->Height());
    kopie.Canvas().Brush().SetColor(GrafTransparent);
    kopie.Canvas().FillRect({0, 0, bild->Width(), bild->Height()});
    kopie.Canvas().Draw(0, 0, g);
    kopie.SetTransparentColor(GrafTransparent);
    kopie.SetTransparentMode(tmFixed);
    kopie.SetTransparent(true);
    ziel.Draw(bild->Left(), bild->Top(), &kopie);
}

void P_GrafikSchreiberInstallieren() {
    AusdruckSchreiber().AnlagenGrafik = P_AnlagenGrafikDrucken;
}

} // namespace ofenix
