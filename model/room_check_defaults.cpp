/*
 * Writes the starting values into the project record EDaten for three areas: the installation
 * rooms with their rooms, openings, fans and ducts, the soot-fire check, and the temperature check
 * at building parts. The three public functions do not depend on each other and fill their records
 * through the P_Setze functions, partly by way of small local setters. Some calls override what an
 * earlier one wrote, so the order inside a function matters. In selections such as the categories
 * and air kinds, -1 means that nothing is chosen yet.
 */
#include "model/room_check_defaults.h"

#include "model/common_data.h"
#include "model/defaults_helpers.h"
#include "model/project_record.h"
#include "model/section_defaults.h"
#include "model/set_vars.h"

namespace ofenix {

namespace {

// An air opening of a room or a duct; openings of rooms start with 150 cm².
void OeffnungSetzen(TOeffE& o, bool raumOeffnung) {
    P_QuerschnittVorgaben(o.QS, 2, 3, 0);
    if (raumOeffnung) {
        // Has to follow P_QuerschnittVorgaben, which sets sides and area to 0. The area is not
        // derived from the sides here, so the numbers must be changed together: 0.12247 × 0.12247
        // is about 0.0150.
        P_SetzeR(o.QS.QX, 1, 3, 0.12247, 0);
        P_SetzeR(o.QS.QY, 1, 3, 0.12247, 0);
        P_SetzeR(o.QS.QA, 2, 2, 0.015, 0);
    }
    P_SetzeA(o.IWMat, {}, -1, "", 0);
    P_SetzeR(o.IWRauh, 1, 3, 0.005, 0);
    P_SetzeR(o.L, 1, 2, 0.24, 0);
    P_SetzeC(o.OeffIdentKan, 2, 0);
}

// The category of -1 makes f_RaumLeistungText skip the row, so an untouched fireplace adds no
// output even though its count starts at 1.
void FeuerstaetteSetzen(TZusFeuE& f) {
    P_SetzeA(f.Anzahl, {}, 1, "", 0);
    P_SetzeA(f.Kategorie, {6010}, -1, "", 0);
    P_SetzeA(f.Hersteller, {}, 0, "", 0);
    P_SetzeA(f.UeNaHersteller, {}, 0, "", 0);
    P_SetzeS(f.UeNaHerstellerS, "", 0);
    P_SetzeA(f.Typ, {}, 0, "", 0);
    P_SetzeR(f.QN, 11, 1, 0, 0);
    P_SetzeA(f.OKSeiten, {6200}, 1, "", 0);
    P_SetzeA(f.OKOeForm, {6202}, 4, "", 0);
    P_SetzeR(f.OKOeAF, 2, 2, 0, 0);
    P_SetzeA(f.OKBoForm, {6201}, 4, "", 0);
    P_SetzeR(f.OKBoA, 1, 2, 0, 0);
    P_SetzeR(f.OKBoB, 1, 2, 0, 0);
    P_SetzeR(f.OKOeH, 1, 2, 0, 0);
    P_HerstellerTexteLeeren(f.HerstInfo, f.HerstZusInfo, f.TypInfo, f.TypZusInfo);
    P_SetzeR(f.VVbrLuft, 6, 1, 0, 3);
}

void RaumSetzen(TLvbE& lvb, TRaumE& r) {
    // The room designations follow the numbering chosen in the common settings.
    P_SetzeA(r.RBezE, {11040 + AktComData0.AlterRaumBez.Nr}, -1, "", 0);
    P_SetzeR(r.RXE, 3, 1, 0, 0);
    P_SetzeR(r.RYE, 3, 1, 0, 0);
    P_SetzeR(r.RZE, 3, 1, 0, 0);
    P_SetzeR(r.RAE, 4, 1, 0, 0);
    P_SetzeR(r.RVolE, 5, 1, 0, 0);
    P_SetzeA(r.RVerbArtE, {11220}, -1, "", 0);
    P_SetzeC(r.RVerbTuerOffen, 1, 0);
    P_SetzeA(r.RVerbZuE, {}, -1, "", 0);
    P_SetzeA(r.xRFenE, {}, 2, "", 0);
    P_SetzeC(r.xRFenVorhE, 2, 0);
    // With -1 for both kinds, f_OeffnungArtText shows "-" until a kind is chosen; the openings
    // below still get their full defaults.
    P_SetzeA(r.RZulArtE, {11110}, -1, "", 0);
    P_SetzeA(r.RAblArtE, {11140}, -1, "", 0);
    for (TZusFeuE& f : r.RZusFeuE)
        FeuerstaetteSetzen(f);
    for (TOeffE& o : r.RLOeffE)
        OeffnungSetzen(o, true);
    for (TOeffBerE& b : r.RLOeffBerE) {
        P_SetzeA(b.OeffBerAuswahl, {}, -1, "", 0);
        P_SetzeR(b.KippFenBreite, 1, 2, 0, 0);
        P_SetzeR(b.KippFenHoehe, 1, 2, 0, 0);
        P_SetzeR(b.KippFenSpalt, 1, 2, 0, 0);
    }
    // The fans belong to the installation room, not to the single room, so the pass for each room
    // writes the same values again. Anything that sets a fan differently has to come after the
    // room loop in AufstellraumSetzen.
    for (TGeblE& g : lvb.LGeblE) {
        P_SetzeA(g.HerstellerTyp, {}, 0, "", 0);
        P_SetzeR(g.Volstrom, 6, 1, 0, 0);
        P_SetzeC(g.Verriegelt, 1, 0);
    }
    for (TZusAblE& a : r.RZusAblE) {
        P_SetzeA(a.Anzahl, {}, 1, "", 0);
        P_SetzeA(a.Kategorie, {11410}, -1, "", 0);
        P_SetzeA(a.HerstellerTyp, {}, 0, "", 0);
        P_SetzeR(a.Volstrom, 6, 1, 0, 0);
    }
    P_SetzeC(r.RKippFenVorhE, 1, 0);
    P_SetzeA(r.RKippFenAnzE, {}, 1, "", 0);
    for (TKippFenE& k : r.RKippFenE) {
        P_SetzeR(k.KippFenBreite, 1, 2, 0, 0);
        P_SetzeR(k.KippFenHoehe, 1, 2, 0, 0);
        P_SetzeR(k.KippFenSpalt, 1, 2, 0, 0);
        P_SetzeR(k.KippFenVolstrom, 6, 1, 0, 0);
    }
}

// Duct a (1..3): ducts of row 3 are round pipes, those of rows 1 and 2 keep their square
// form; only row 1 has no height factor.
void KanalSetzen(TLKanE& k, int a) {
    P_SetzeA(k.Hersteller, {}, 0, "", 0);
    P_SetzeA(k.Typ, {}, 0, "", 0);
    P_HerstellerTexteLeeren(k.HerstInfo, k.HerstZusInfo, k.TypInfo, k.TypZusInfo);
    P_SetzeA(k.DANr, {}, 0, "", 0);
    if (a == 3) {
        P_QuerschnittVorgaben(k.QS, 1, 3, 0);
        // Replaces the form 3 from the line above with form 1; in the opposite order the pipe
        // would end up with form 3.
        P_SetzeA(k.QS.QForm, {200}, 1, "", 0);
    } else {
        P_QuerschnittVorgaben(k.QS, 2, 3, 0);
    }
    P_SetzeA(k.IWMat, {8512}, 211, "", 0);
    P_SetzeR(k.IWRauh, 1, 3, 0.002, 3);
    P_SetzeR(k.H, 1, 1, 0, 0);
    P_SetzeR(k.HX, 1, 1, 0, 0);
    P_SetzeA(k.HXFak, {}, a == 1 ? -1 : 1, "", 0);
    P_SetzeR(k.L, 1, 1, 0, 0);
    for (TWidE& w : k.Wid) {
        P_SetzeA(w.Anz, {}, -1, "", 0);
        P_SetzeA(w.AnzVorNLV, {}, -1, "", 0);
        P_SetzeA(w.AnzNachNLV, {}, -1, "", 0);
        P_SetzeA(w.Art, {}, -1, "", 0);
        P_SetzeR(w.Win, 17, 1, 0, 0);
        P_SetzeR(w.Zeta, 0, 1, 0, 3);
        P_SetzeR(w.dL, 1, 1, 0, 0);
        P_SetzeS(w.Info, "", 0);
    }
    // Comes after the loop, which clears the whole of Wid: entry 9 alone starts with a count of 1,
    // the text "1" and kind 56.
    P_SetzeA(k.Wid[9].Anz, {}, 1, "1", 129);
    P_SetzeA(k.Wid[9].Art, {}, 56, "", 0);
    for (TRealWert& l : k.LenFKW)
        P_SetzeR(l, 1, 1, 0, 0);
    for (TRealWert& anteil : k.AntFKW)
        P_SetzeR(anteil, 13, 2, 0, 0);
}

void AufstellraumSetzen(TLvbE& lvb) {
    // Value 1 leaves the assigned appliances out of f_RaumLeistungText, which adds them only at 2.
    P_SetzeC(lvb.MitBezugsWerz, 1, 0);
    P_SetzeA(lvb.LvbKategorie, {11010}, 1, "", 0);
    P_SetzeC(lvb.NutzEinhAngegeben, 1, 0);
    P_SetzeC(lvb.Vbrluftnachweis, 1, 0);
    P_SetzeA(lvb.Nutzungseinheit, {11020}, 200, "", 0);
    P_SetzeS(lvb.Nutzer, "", 0);
    P_SetzeC(lvb.MitPLBer, 1, 0);
    P_SetzeR(lvb.dPLBasis, 14, 1, 0, 3);

    for (TRaumE& r : lvb.RaumE)
        RaumSetzen(lvb, r);
    for (TAuswahl& s : lvb.LKSubAbs)
        P_SetzeA(s, {104}, 1, "", 0);
    for (int a = 1; a <= 3; ++a)
        for (TLKanE& k : lvb.LKanE[a])
            KanalSetzen(k, a);
    // Passing false leaves the sides and the area of duct openings at 0.
    for (int a = 1; a <= 3; ++a)
        for (TOeffE& o : lvb.LKanOeffE[a])
            OeffnungSetzen(o, false);
    // Must stay behind the room loop: RaumSetzen gave room 1 the value -1 from the list that
    // follows the numbering, and here it gets entry 1 of the fixed list 11040. The other rooms
    // keep -1.
    P_SetzeA(lvb.RaumE[1].RBezE, {11040}, 1, "", 0);
}

// Sets wall kind 1 and leaves the rest empty: covering and layer materials -1, thicknesses 0.
// P_ObTEVorgaben uses it for three walls, so a change here reaches all of them.
void WandSetzen(TAuswahl& mArt, TMantelE& mantel, rtl::Array<TSchichtE, 1, 6>& schichten) {
    P_SetzeA(mArt, {8500}, 1, "", 0);
    P_SetzeA(mantel.Bez, {}, -1, "", 0);
    P_SetzeR(mantel.Dicke, 1, 3, 0, 0);
    P_SetzeR(mantel.Wdw, 16, 1, 0, 0);
    for (TSchichtE& s : schichten) {
        P_SetzeA(s.Mat, {8512}, -1, "", 0);
        P_SetzeR(s.Dicke, 1, 3, 0, 0);
        P_SetzeR(s.Wlz, 15, 1, 0, 3);
    }
}

} // namespace

// RaumSetzen reads the designation numbering from AktComData0, so the common settings must be in
// place before this call.
void P_LvbVorgaben() {
    for (TLvbE& lvb : EDaten->LvbE)
        AufstellraumSetzen(lvb);
}

void P_RuBEVorgaben() {
    TRuBE& r = EDaten->RuBE;
    P_SetzeA(r.AHersteller, {}, 0, "", 0);
    P_SetzeA(r.ATyp, {}, 0, "", 0);
    for (TString* s : {&r.SHersteller, &r.STyp, &r.HerstInfo, &r.HerstZusInfo, &r.TypInfo, &r.TypZusInfo})
        P_SetzeS(*s, "", 0);
    P_SetzeR(r.UmgTempE, 12, 2, 293, 0);
    P_SetzeR(r.AbgTemp1E, 12, 2, 293, 0);
    P_SetzeR(r.AbgTemp2E, 12, 2, 293, 0);
    P_SetzeR(r.RubTempE, 12, 2, 1273, 0);
    P_SetzeR(r.KriTempE, 12, 2, 353, 0);
    P_SetzeR(r.AnstiegE, 22, 1, 0, 0);
    P_SetzeR(r.DauerE, 22, 1, 40, 0);
    P_SetzeR(r.AbfallE, 22, 1, 0, 0);
    P_SetzeR(r.DurchmesserE, 1, 3, 0.6, 0);
    P_SetzeA(r.AnzLayerE, {}, 4, "", 0);
    P_SetzeR(r.alfiE, 25, 1, 17, 0);
    P_SetzeR(r.alfaE, 25, 1, 24, 0);
    P_SetzeR(r.SchichtDmaxE, 1, 3, 0.005, 0);
    P_SetzeC(r.MitGrenzschichtenE, 2, 0);
    P_SetzeC(r.MitRussbrandVerlaufE, 2, 0);
    // Clears every layer in the array, independent of the count 4 in AnzLayerE; the inner loop
    // covers the three table points 0 to 2.
    for (TLayerE& l : r.LayerE) {
        P_SetzeA(l.Mat, {}, -1, "", 0);
        P_SetzeR(l.Dicke, 1, 3, 0, 0);
        for (int k = 0; k <= 2; ++k) {
            P_SetzeR(l.xRho[k], 24, 1, 0, 0);
            P_SetzeR(l.xLam[k], 15, 1, 0, 0);
            P_SetzeR(l.xCp[k], 16, 1, 0, 0);
        }
    }
    P_SetzeS(r.TBQAuftragnummer, "", 0);
    P_SetzeS(r.TBQAuftraggeber, "", 0);
    P_SetzeA(r.TBQProdukt, {}, 1, "", 0);
    P_SetzeR(r.TBQBauhoehe, 1, 3, 0, 0);
    P_SetzeA(r.TBQBetriebstemperatur, {}, 400, "", 0);
    P_SetzeC(r.TBQSchweissNachweisVorh, 2, 0);
    P_SetzeA(r.TBQChemischeBelastung, {}, 2, "", 0);
    P_SetzeA(r.TBQEntwurfslebensdauer, {}, 20, "", 0);
    P_SetzeC(r.TBQMitRussbrandKlasse, 2, 0);
}

void P_ObTEVorgaben() {
    TObTE& o = EDaten->ObTE;
    P_SetzeC(o.AKE.VonDINE, 1, 0);
    P_QuerschnittVorgaben(o.AKE.QS, 1, 3, 0);
    WandSetzen(o.AKE.MArt, o.AKE.Mantel, o.AKE.Schicht);
    P_SetzeC(o.DaemmE.Vorhanden, 2, 0);
    WandSetzen(o.DaemmE.MArt, o.DaemmE.Mantel, o.DaemmE.Schicht);
    P_SetzeA(o.WandE.InnenAussen, {16605}, 1, "", 0);
    WandSetzen(o.WandE.MArt, o.WandE.Mantel, o.WandE.Schicht);
    P_SetzeR(o.BasisE.TuA, 12, 2, 273, 0);
    P_SetzeR(o.BasisE.TuR, 12, 2, 293, 0);
    P_SetzeR(o.BasisE.alfAI, 25, 1, 17, 0);
    P_SetzeR(o.BasisE.alfaA, 25, 1, 23, 0);
    P_SetzeR(o.BasisE.alfaR, 25, 1, 8, 0);
    // Te and Tu start at 273 like BasisE.TuA, alfi and alfa at 17 and 23 like alfAI and alfaA.
    // They are separate fields, so keeping the two groups equal means changing a default in both
    // places.
    P_SetzeR(o.Te, 12, 2, 273, 0);
    P_SetzeR(o.Tu, 12, 2, 273, 0);
    P_SetzeR(o.alfi, 25, 1, 17, 0);
    P_SetzeR(o.alfa, 25, 1, 23, 0);
    P_SetzeR(o.TObf, 12, 2, 273, 0);
}

} // namespace ofenix
