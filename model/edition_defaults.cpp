/*
 * Writes fixed presets straight into the project record EDaten. One procedure gives
 * connecting-piece records 1 to 62 and chimney records 1 to 33 a manufacturer, and the chimneys a
 * construction; the other fills heat generator 1, copies it to 2 through 30 and then sets the
 * junction and base fields. Record 1 has to be complete before it is copied: a preset for it
 * placed below the copying loop would not reach the others.
 */
#include "model/edition_defaults.h"

#include "common/common_services.h"
#include "model/defaults_services.h"
#include "model/element_numbering.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/section_defaults.h"
#include "model/set_vars.h"
#include "model/shell_services.h"
#include "model/value_list_numbers.h"

#include <string>

namespace ofenix {

void P_VaroVersionVorgaben() {
    TEDaten& e = *EDaten;
    TShellServices& shell = ShellServices();
    const std::int32_t schichtListe = f_MenueCode8510(2);
    const std::int32_t v = shell.HerstellerIdErste('V');
    const std::string nameV = shell.HerstellerName(v);
    const std::int32_t s = shell.HerstellerIdErste('S');
    const std::string nameS = shell.HerstellerName(s);

    // Only number and text of the manufacturer: it keeps its kind letter and state.
    for (int n = 1; n <= 62; ++n) {
        // n counts within its kind; f_AKIndexVerb turns it into an index of AKManE, which the
        // chimney records share.
        TAKManE& a = e.AKManE[f_AKIndexVerb(n)];
        a.Hersteller.Nr = v;
        a.Hersteller.Text = nameV;
        P_SetzeC(a.Vorh, 2, 0);
    }
    for (int n = 1; n <= 33; ++n) {
        TAKManE& a = e.AKManE[f_AKIndexScho(n)];
        a.Hersteller.Nr = s;
        a.Hersteller.Text = nameS;
        P_SetzeC(a.Vorh, 2, 0);
        P_SetzeA(a.Kategorie, {f_AuswahlListe8014()}, 36001, "", 0);
        P_SetzeA(a.RiSpaMatE, {8540}, 500, "", 0);
        // Called once category and RiSpaMatE are set; the assignments after it have the last word
        // on the fields they name.
        VorgabenDienste().SchornsteinAktualisieren();
        P_SetzeA(a.QS[2].QForm, {200}, 3, "", 0);
        P_SetzeR(a.QS[2].QX, 1, 3, 0.135, 0);
        P_SetzeR(a.QS[2].QY, 1, 3, 0.135, 0);
        P_SetzeA(a.MArt[2], {8500}, 2, "", 0);
        P_SetzeA(a.Mantel[2].Bez, {schichtListe}, 112, "", 0);
        a.Mantel[2].Dicke.Wert = 0.115;
        a.Mantel[2].Wdw.Wert = 0.12;
        P_SetzeA(a.Schicht[2][1].Mat, {8512}, 700, "", 0);
        a.Schicht[2][1].Dicke.Wert = 0.015;
        a.IWRauh[2].Wert = 0.005;
    }
}

void P_SonderversionVorgaben() {
    TEDaten& e = *EDaten;
    TWerzE& w = e.WerzE[1];
    P_SetzeA(w.KategorieVorwahl, {6010}, 70, "", 0);
    P_SetzeA(w.Kategorie, {6010}, 70, "", 0);
    P_SetzeA(w.Brennstoff, {6050}, 20, "", 0);
    P_SetzeS(w.ZulBstS, "E", 0);
    for (int i = 1; i <= 2; ++i) {
        P_SetzeR(w.TW[i], 12, 2, 333, 0);
        P_SetzeR(w.PW[i], 14, 1, -200, 0);
        P_SetzeR(w.PWX[i], 14, 1, 200, 0);
        P_SetzeR(w.PWG[i], 14, 1, 50, 0);
        P_SetzeR(w.HGV[i], 14, 1, 50, 0);
        P_SetzeA(w.PWXFak, {}, -1, "", 0);
        P_SetzeC(w.WLAVorh, 2, 0);
        P_SetzeA(w.WLALage, {6810}, 1, "", 0);
    }
    P_QuerschnittVorgaben(w.QS[1], 1, 1, 0.08);
    P_QuerschnittVorgaben(w.QS[2], 1, 1, 0.125);
    P_SetzeC(w.MitGeblaese, 2, 0);
    P_SetzeC(w.PWGeregelt, 2, 0);
    // Has to stay ahead of the copying loop, so that whatever it leaves in record 1 goes to the
    // others too.
    VorgabenDienste().WerzKennlinienSetzen(1, 0, true);
    if (f_NichtKundenversion90Werz()) P_SetzeC(e.WTE[1].Vorh, 1, 0);
    // Whole records are assigned, so fields not preset above also take the value they have in
    // record 1.
    for (int i = 2; i <= 30; ++i) {
        e.WerzE[i] = e.WerzE[1];
        e.RSSE[i] = e.RSSE[1];
        e.WTE[i] = e.WTE[1];
    }

    const std::int32_t knotenListe = ModelServices().AuswahlListe8636(-1);
    P_SetzeA(e.KnoE[1].Wid.Art, {knotenListe}, 2, "", 0);
    P_SetzeR(e.KnoE[1].Wid.Win, 17, 1, 87, 0);
    // Record 1 keeps kind 2; the others take theirs from f_KnotenArtVorgabe.
    for (int k = 2; k <= 60; ++k) {
        P_SetzeA(e.KnoE[k].Wid.Art, {knotenListe}, f_KnotenArtVorgabe(), "", 0);
        P_SetzeR(e.KnoE[k].Wid.Win, 17, 1, 87, 0);
    }
    P_SetzeC(e.SFundamentE, 2, 0);
    P_SetzeA(e.SKno1AMTE, {8690}, 1, "", 0);
}

} // namespace ofenix
