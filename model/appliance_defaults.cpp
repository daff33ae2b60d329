/*
 * Puts the default values into the project record's appliances and the components that go with
 * them: heat exchangers, heating-gas passes, backflow devices and connecting parts. For each of
 * these arrays a setter fills element 1 field by field, and ErstesKopieren then copies that
 * element over the others. Plain defaults go through the P_Setze helpers, while derived ones come
 * from the service object of VorgabenDienste. P_WerzVorgaben runs the whole sequence on the record
 * behind `EDaten`.
 */
#include "model/appliance_defaults.h"

#include "common/undefined.h"
#include "model/defaults_helpers.h"
#include "model/defaults_services.h"
#include "model/project_record.h"
#include "model/section_defaults.h"
#include "model/set_vars.h"
#include "model/shell_services.h"

namespace ofenix {

namespace {

// The derived values read the stage's values back from the record, so they follow the
// constants above them.
void LaststufeSetzen(TWerzE& w, int i) {
    auto& d = VorgabenDienste();
    P_SetzeR(w.QN[i], 11, 1, 0, 0);
    P_SetzeR(w.QF[i], 11, 1, 0, 0);
    // Reads `QN` and `QF` of this stage, so both must have been set above; with the present
    // defaults the service receives 0 for each.
    P_SetzeR(w.Eta[i], 13, 2, d.VerhaeltnisGerundet(w.QN[i].Wert, w.QF[i].Wert), 0);
    P_SetzeR(w.Co2W[i], 13, 2, 0, 0);
    // Needs the fuel number besides the CO2 value, which is why the caller sets `Brennstoff`
    // before it calls this function.
    P_SetzeR(w.O2W[i], 13, 2, d.O2AusCO2(w.Brennstoff.Nr, w.Co2W[i].Wert), 0);
    P_SetzeR(w.mW[i], 9, 3, 0, 0);
    // Takes mass flow and CO2 value from the lines above, so it cannot move ahead of them.
    P_SetzeR(w.VW[i], 6, 1,
             d.VolumenstromAusMassenstrom(w.Brennstoff.Nr, w.mW[i].Wert, w.Co2W[i].Wert, Undefiniert), 0);
    P_SetzeR(w.TW[i], 12, 2, 273, 0);
    P_SetzeR(w.PW[i], 14, 1, 0, 0);
    P_SetzeR(w.PWX[i], 14, 1, 0, 0);
    // There is one `PWXFak` for the appliance, not one per stage, so only the pass for stage 2
    // sets it.
    if (i == 2) P_SetzeA(w.PWXFak, {}, 1, "", 0);
    P_SetzeR(w.PWG[i], 14, 1, 0, 0);
    P_SetzeR(w.HGV[i], 14, 1, 0, 0);
    P_SetzeR(w.KondensGrad[i], 13, 2, 0, 0);
    P_SetzeR(w.KondensMenge[i], 7, 2, 0, 0);
    P_SetzeR(w.RelFeu[i], 13, 2, 0, 0);
}

void WerzSetzen(TWerzE& w) {
    P_SetzeC(w.Vorh, 2, 0);
    P_SetzeA(w.KategorieVorwahl, {6010}, 40, "", 0);
    P_SetzeA(w.Kategorie, {6010}, 40, "", 0);
    P_SetzeA(w.Hersteller, {}, 0, "", 0);
    P_SetzeA(w.UeNaHersteller, {}, 0, "", 0);
    P_SetzeS(w.UeNaHerstellerS, "", 0);
    P_SetzeA(w.Typ, {}, 0, "", 0);
    // Has to stay ahead of the LaststufeSetzen calls, which hand `Brennstoff.Nr` to the services
    // for the O2 value and the volume flow. Set later, those two would be derived from whatever
    // fuel the record held before.
    P_SetzeA(w.Brennstoff, {6050}, 20, "", 0);
    P_SetzeS(w.ZulBstS, "E", 0);
    P_SetzeC(w.QNminAngegeben, 1, 0);

    LaststufeSetzen(w, 2);
    LaststufeSetzen(w, 1);

    // Cross-sections and connection.
    P_QuerschnittVorgaben(w.QS[1], 1, 3, 0);
    // Follows the general cross-section defaults, so the form chosen here is the one that stands.
    P_SetzeA(w.QS[1].QForm, {200}, 1, "", 0);
    P_SetzeC(w.QSAuto, 1, 0);
    P_SetzeA(w.UeWid.Anz, {}, 1, "1", 0);
    P_SetzeA(w.UeWid.AnzVorNLV, {}, -1, "", 0);
    P_SetzeA(w.UeWid.AnzNachNLV, {}, -1, "", 0);
    P_SetzeA(w.UeWid.Art, {f_AuswahlListe8634()}, 56, "", 0);
    P_SetzeR(w.UeWid.Win, 17, 1, 90, 0);
    P_SetzeR(w.UeWid.Zeta, 0, 1, 0, 131);
    P_SetzeR(w.UeWid.dL, 1, 1, 0, 0);
    P_SetzeS(w.UeWid.Info, "", 0);
    P_SetzeC(w.WLAVorh, 1, 0);
    P_SetzeA(w.WLALage, {6810}, 1, "", 0);
    P_QuerschnittVorgaben(w.QS[2], 1, 3, 0);
    P_SetzeA(w.QS[2].QForm, {200}, 1, "", 0);
    P_SetzeC(w.MitGeblaese, 1, 0);
    P_SetzeC(w.PWGeregelt, 1, 0);
    P_SetzeC(w.BetriebOffen, 1, 0);

    // Curve and firebox.
    TKennlinie& k = w.Kennlinie;
    P_SetzeA(k.Art, {6510}, 12, "", 0);
    P_SetzeC(k.NachDIN, 2, 129);
    // Only the status of the curve coefficients is set here, their values are not touched. Per
    // stage, `bi` and `ba` have the indices 0 to 4, `yi` and `ya` 0 to 2.
    for (int stufe = 1; stufe <= 2; ++stufe) {
        for (int j = 0; j <= 4; ++j) {
            k.bi[stufe][j].Status = 129;
            k.ba[stufe][j].Status = 129;
        }
        for (int j = 0; j <= 2; ++j) {
            k.yi[stufe][j].Status = 129;
            k.ya[stufe][j].Status = 129;
        }
    }
    // The service gets numbers and not `w`, so the 1 stays the same whichever element is passed
    // in. That fits the one caller, which passes `WerzE[1]`; a call for another element would have
    // to change it.
    VorgabenDienste().WerzKennlinienSetzen(1, 0, true);
    P_SetzeA(w.OKSeiten, {6200}, 1, "", 0);
    P_SetzeA(w.OKOeForm, {6202}, 4, "", 0);
    P_SetzeR(w.OKOeAF, 2, 2, 0, 0);
    P_SetzeA(w.OKBoForm, {6201}, 4, "", 0);
    P_SetzeR(w.OKBoA, 1, 2, 0, 0);
    P_SetzeR(w.OKBoB, 1, 2, 0, 0);
    P_SetzeR(w.OKOeH, 1, 2, 0, 0);
    P_SetzeC(w.Check_Dampf, 1, 0);
    for (int i = 1; i <= 2; ++i) {
        P_SetzeR(w.Dampf_N[i], 10, 1, 0, 0);
        P_SetzeR(w.Dampf_P[i], 18, 1, 0, 0);
        P_SetzeR(w.Dampf_TSW[i], 12, 2, 273, 0);
    }
    TGO& go = w.GO;
    P_SetzeA(go.Bauart, {}, 20, "", 0);
    P_SetzeR(go.AbstFRVerkl, 1, 2, 0, 0);
    P_SetzeR(go.tF, 23, 1, 1.5, 3);
    P_SetzeR(go.mB, 8, 1, 0, 3);
    P_SetzeR(go.DiFR, 1, 2, 0, 0);
    P_SetzeR(go.DiEZ, 1, 2, 0, 0);
    P_SetzeR(go.DiLZ, 1, 2, 0, 0);
    P_SetzeR(go.xFR, 1, 2, 0, 3);
    P_SetzeR(go.yFR, 1, 2, 0, 3);
    P_SetzeR(go.zFR, 1, 2, 0, 3);
    P_SetzeR(go.AFR, 2, 2, 0, 129);
    P_SetzeC(go.Rost, 2, 0);
    P_SetzeR(go.ARo, 2, 2, 0, 3);
    P_SetzeC(go.Glastuer, 1, 0);
    P_SetzeR(go.xGlas, 1, 2, 0, 0);
    P_SetzeR(go.yGlas, 1, 2, 0, 0);
    P_SetzeA(go.Luftzufuhr, {}, 25, "", 0);
    P_SetzeR(go.PTuer, 14, 1, 0, 0);
    P_SetzeC(go.Prallplatte, 1, 0);
    // The list holds pointers so that the record's own strings are cleared; a list of strings
    // would clear copies.
    for (TString* s : {&w.AufnDatumS, &w.AktuDatumS, &w.SerieS, &w.LandS, &w.ArtS, &w.SWS, &w.GGGS, &w.AWGS})
        P_SetzeS(*s, "", 0);
    P_SetzeC(w.AutoBstZufuhr, 1, 0);
    P_SetzeR(w.Beta, 13, 1, 0.9, 3);
    P_SetzeR(w.mVbrLuft, 9, 3, 0, 3);
    P_SetzeR(w.VVbrLuft, 6, 1, 0, 3);
    P_HerstellerTexteLeeren(w.HerstInfo, w.HerstZusInfo, w.TypInfo, w.TypZusInfo);
    P_SetzeC(w.xDispQN, 2, 0);
    P_SetzeC(w.xDispQF, 2, 0);
}

void WaermetauscherSetzen(TWT& t) {
    P_SetzeC(t.Vorh, 1, 0);
    P_SetzeA(t.Hersteller, {}, 0, "", 0);
    P_SetzeA(t.Typ, {}, 0, "", 0);
    P_SetzeA(t.AlterZetaDP, {}, 2, "", 0);
    P_SetzeR(t.Zeta, 0, 1, 0, 0);
    P_SetzeA(t.AlterDPWS, {}, 2, "", 0);
    for (int q = 1; q <= 2; ++q) {
        P_QuerschnittVorgaben(t.QS[q], 1, 3, 0);
        P_SetzeA(t.QS[q].QForm, {200}, 1, "", 0);
    }
    // Index 1 takes the low limit and index 2 the high one. An upper limit of 1e10 leaves the
    // range practically open at the top, for the output here and for the temperature below.
    P_SetzeR(t.QNGrenz[1], 11, 1, 0, 0);
    P_SetzeR(t.QNGrenz[2], 11, 1, 1e10, 0);
    P_SetzeR(t.T1Grenz[1], 12, 2, 273, 0);
    P_SetzeR(t.T1Grenz[2], 12, 2, 1e10, 0);
    for (int i = 1; i <= 2; ++i) {
        P_SetzeR(t.Q[i], 11, 1, 0, 0);
        P_SetzeR(t.T1[i], 12, 2, 273, 129);
        P_SetzeR(t.T2[i], 12, 2, 273, 0);
        P_SetzeR(t.dP[i], 14, 1, 0, 0);
        P_SetzeR(t.dPBrutto[i], 14, 1, 0, 129);
        P_SetzeR(t.KondensGrad[i], 13, 2, 0, 0);
        P_SetzeR(t.KondensMenge[i], 7, 2, 0, 0);
    }
    P_HerstellerTexteLeeren(t.HerstInfo, t.HerstZusInfo, t.TypInfo, t.TypZusInfo);
    P_SetzeC(t.ZugBedarfKompensieren, 2, 0);
}

// A heating-gas pass cross-section: rectangular, sides and area 0 in cm and cm².
void ZugQuerschnittSetzen(TQuerschnittE& q) {
    // The zero sides and area are written after the general defaults and so replace what those put
    // there. Unlike the appliance and heat exchanger cross-sections, `QForm` is not set
    // separately.
    P_QuerschnittVorgaben(q, 2, 4, 0);
    P_SetzeR(q.QX, 1, 2, 0, 0);
    P_SetzeR(q.QY, 1, 2, 0, 0);
    P_SetzeR(q.QA, 2, 2, 0, 0);
}

void HeizgaszuegeSetzen(THGZE& h) {
    P_SetzeC(h.Vorh, 1, 0);
    P_SetzeA(h.Bauart, {}, 2, "", 0);
    P_SetzeR(h.AntWaZO, 13, 2, 0.5, 0);
    P_SetzeA(h.AbstZVGO, {}, 103, "", 0);
    P_SetzeR(h.LGesamt, 1, 1, 0, 0);
    ZugQuerschnittSetzen(h.QSm);
    // Both copies take `QSm` as it is now, so any change to its defaults has to be made above this
    // line to reach them.
    h.QS1 = h.QSm;
    h.QS2 = h.QSm;
    P_SetzeA(h.AnzK90, {}, 0, "", 0);
    P_SetzeA(h.AnzB90, {}, 0, "", 0);
    P_SetzeA(h.AnzK180, {}, 0, "", 0);
    P_SetzeA(h.AnzT90, {}, 0, "", 0);
    // Runs by reference over all passes, so each is set directly in the record and a change in
    // their number needs no change here.
    for (THGZE1& z : h.Zug) {
        ZugQuerschnittSetzen(z.QS);
        P_SetzeR(z.L, 1, 1, 0, 0);
        P_SetzeA(z.UeWid, {}, 319, "", 0);
    }
}

void RueckstromsicherungSetzen(TRSS& r) {
    P_SetzeC(r.Vorh, 1, 0);
    P_SetzeC(r.ImWErz, 1, 0);
    P_SetzeA(r.Hersteller, {}, 0, "", 0);
    P_SetzeA(r.Typ, {}, 0, "", 0);
    P_SetzeA(r.AlterZetaDP, {}, 1, "", 0);
    P_SetzeR(r.Zeta, 0, 1, 0, 0);
    P_SetzeR(r.dP, 14, 1, 0, 0);
    P_HerstellerTexteLeeren(r.HerstInfo, r.HerstZusInfo, r.TypInfo, r.TypZusInfo);
}

void AnschlussbauteilSetzen(TWAKE& a) {
    P_SetzeC(a.Vorh, 1, 0);
    P_SetzeA(a.Hersteller, {}, 0, "", 0);
    P_SetzeA(a.Typ, {}, 0, "", 0);
    P_SetzeR(a.Zeta[1], 0, 1, 50, 0);
    P_SetzeR(a.Zeta[2], 0, 1, 1, 0);
    P_HerstellerTexteLeeren(a.HerstInfo, a.HerstZusInfo, a.TypInfo, a.TypZusInfo);
}

// Copies element 1 over the elements 2 to `High`, replacing everything they held. The array has to
// start at index 1; with a `High` of 1 nothing is copied.
template <typename A> void ErstesKopieren(A& feld) {
    for (long i = 2; i <= A::High; ++i)
        feld[i] = feld[1];
}

} // namespace

// Overwrites what the appliances and their components held before. `EDaten` must already point to
// a project record, since it is dereferenced without a check. Each copy has to follow its setter:
// a value put into element 1 afterwards would be missing from the others.
void P_WerzVorgaben() {
    TEDaten& e = *EDaten;
    WerzSetzen(e.WerzE[1]);
    ErstesKopieren(e.WerzE);
    WaermetauscherSetzen(e.WTE[1]);
    ErstesKopieren(e.WTE);
    HeizgaszuegeSetzen(e.HGZE[1]);
    ErstesKopieren(e.HGZE);
    RueckstromsicherungSetzen(e.RSSE[1]);
    ErstesKopieren(e.RSSE);
    AnschlussbauteilSetzen(e.WAKE[1]);
    ErstesKopieren(e.WAKE);
}

} // namespace ofenix
