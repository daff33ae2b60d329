/*
 * Fills the default chimney sections, connecting pieces, geometry and nodes of the project record,
 * and supplies the cross-section defaults that other model code shares. P_AbschnitteVorgaben
 * builds one finished record of a kind and copies it to the other slots, so a default is stated
 * once. In a section, index 1 is the inner side and index 2 the outer one. Values that differ for
 * a single slot or side are set after the copying, since a copy replaces the whole record. Some
 * list numbers and the grille share come from service objects, which must be ready before this
 * runs.
 */
#include "model/section_defaults.h"

#include "common/common_services.h"
#include "model/defaults_services.h"
#include "model/element_numbering.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/set_vars.h"
#include "model/shell_services.h"
#include "model/value_list_numbers.h"

namespace ofenix {

namespace {

// π/4 as the area factor of a circle.
constexpr double PiViertel = 0.78539816339744830963;

// A material of -1 with zeros makes an empty layer, which is how the unused positions are filled.
void SchichtSetzen(TSchichtE& s, std::int32_t mat, double dicke, double wlz) {
    P_SetzeA(s.Mat, {8512}, mat, "", 0);
    P_SetzeR(s.Dicke, 1, 3, dicke, 0);
    P_SetzeR(s.Wlz, 15, 1, wlz, 3);
}

void MantelSetzen(TMantelE& m, std::int32_t liste, std::int32_t bez, double dicke, double wdw) {
    P_SetzeA(m.Bez, {liste}, bez, "", 0);
    P_SetzeR(m.Dicke, 1, 3, dicke, 0);
    P_SetzeR(m.Wdw, 16, 1, wdw, 0);
}

// The rows the connecting piece and the standard chimney share, from `Vorh` to
// `Betriebsweise`; they differ only in the values passed.
struct TBauartKopf {
    // All five fields have the same type and the callers fill them by position, so reordering them
    // still compiles and swaps values: {30001, 8012, -1, -1, 500} means category 30001 from list
    // 8012, then typ, xxl and riSpaMat.
    std::int32_t kategorie, kategorieListe, typ, xxl, riSpaMat;
};

void BauartKopfSetzen(TAKManE& a, const TBauartKopf& k) {
    P_SetzeC(a.Vorh, 2, 0);
    P_SetzeA(a.Kategorie, {k.kategorieListe}, k.kategorie, "", 0);
    P_SetzeA(a.Hersteller, {}, 0, "", 0);
    P_SetzeA(a.UeNaHerNr, {}, 0, "", 0);
    P_SetzeA(a.Typ, {}, k.typ, "", 0);
    P_SetzeR(a.Dmin, 1, 1, 0, 0);
    P_SetzeR(a.Dmax, 1, 1, 0, 0);
    P_SetzeA(a.DANr, {}, 1, "", 0);
    P_SetzeA(a.Klassifiz, {}, 1, "", 0);
    P_SetzeA(a.KlassifizFuer, {}, 1, "", 0);
    P_SetzeA(a.KlassifizTeil, {}, 0, "", 0);
    P_SetzeR(a.Tmax, 12, 2, 673, 0);
    P_SetzeA(a.NPH, {8130}, 10, "", 0);
    P_SetzeA(a.FU, {8152}, 2, "", 0);
    P_SetzeA(a.FUPellets, {8152}, 1, "", 0);
    P_SetzeA(a.Korr, {8170}, 2, "", 0);
    P_SetzeA(a.RussB, {8174}, 1, "", 0);
    P_SetzeA(a.XC, {8176}, -1, "", 0);
    P_SetzeA(a.XTR, {8511}, -1, "", 0);
    P_SetzeA(a.XL, {8178}, -1, "", 0);
    P_SetzeA(a.XV, {8182}, 2, "", 0);
    P_SetzeA(a.XLMat, {8184}, -1, "", 0);
    P_SetzeA(a.XLDicke, {8186}, -1, "", 0);
    P_SetzeA(a.XOrt, {8187}, -1, "", 0);
    P_SetzeA(a.XBrand, {8188}, -1, "", 0);
    P_SetzeA(a.XAussen, {8189}, -1, "", 0);
    P_SetzeS(a.XCE, "", 0);
    P_SetzeA(a.XXL, {8178}, k.xxl, "", 0);
    P_SetzeS(a.XXZulassung, "", 0);
    P_SetzeS(a.XXZulGegenstand, "", 0);
    P_SetzeS(a.XXZulGueltigBis, "", 0);
    P_SetzeR(a.iGeoDicke, 1, 3, 0, 0);
    P_SetzeR(a.iMufDicke, 1, 3, 0, 0);
    P_SetzeA(a.RiSpaMatE, {8540}, k.riSpaMat, "", 0);
    P_SetzeR(a.RiSpaWLZ, 15, 1, 0, 0);
    P_SetzeS(a.Zulassungen, "", 0);
    P_SetzeS(a.HerstInfo, "", 0);
    P_SetzeS(a.HerstZusInfo, "", 0);
    P_SetzeS(a.TypInfo, "", 0);
    P_SetzeS(a.TypZusInfo, "", 0);
    P_SetzeA(a.Betriebsweise, {8130}, 10, "", 0);
}

// Cross-section 1 with its form 1 (the form of `P_QuerschnittVorgaben` is replaced) and wall
// kind 1.
void InnenQuerschnittSetzen(TAKManE& a) {
    P_QuerschnittVorgaben(a.QS[1], 1, 3, 0);
    P_SetzeA(a.QS[1].QForm, {200}, 1, "", 0);
    P_SetzeA(a.MArt[1], {8500}, 1, "", 0);
}

void VerbindungsstueckSetzen(TAKManE& a) {
    const std::int32_t m = f_MenueCode8510(1);
    BauartKopfSetzen(a, {30001, 8012, -1, -1, 500});
    P_SetzeA(a.SpezWidANr, {}, 0, "", 0);
    InnenQuerschnittSetzen(a);
    P_SetzeR(a.IWRauh[1], 1, 3, 0, 0);
    MantelSetzen(a.Mantel[1], m, -1, 0, 0);
    for (int s = 1; s <= 6; ++s)
        SchichtSetzen(a.Schicht[1][s], -1, 0, 0);

    // The outer side takes the empty values before the inner side is filled.
    a.QS[2] = a.QS[1];
    a.MArt[2] = a.MArt[1];
    a.IWRauh[2] = a.IWRauh[1];
    a.Mantel[2] = a.Mantel[1];
    a.Schicht[2] = a.Schicht[1];

    // Writes only Wert, so the other settings made by P_SetzeR above stay. Side 2 was copied
    // before this point and keeps roughness 0, covering -1 and an empty first layer, while side 1
    // gets 0.001, 100 and a layer of 0.0006.
    a.IWRauh[1].Wert = 0.001;
    P_SetzeA(a.Mantel[1].Bez, {m}, 100, "", 0);
    a.Mantel[1].Dicke.Wert = 0.0006;
    P_SetzeA(a.Schicht[1][1].Mat, {8512}, 200, "", 0);
    a.Schicht[1][1].Dicke.Wert = 0.0006;
}

// Connecting pieces and chimneys share this; only the flags for L differ, 0 for the former and 3
// for the latter.
void GeometrieSetzen(TAKGeoE& g, std::int32_t flagsL) {
    P_SetzeR(g.H, 1, 1, 0, 0);
    P_SetzeR(g.HX, 1, 1, 0, 0);
    P_SetzeA(g.HXFak, {}, 1, "", 0);
    P_SetzeR(g.L, 1, 1, 0, flagsL);
    P_SetzeR(g.HXvorNLV, 1, 1, 0, 0);
    P_SetzeR(g.HXnachNLV, 1, 1, 0, 0);
    P_SetzeR(g.LvorNLV, 1, 1, 0, 0);
    P_SetzeR(g.LnachNLV, 1, 1, 0, 0);
    for (TWidE& w : g.Wid) {
        P_SetzeA(w.Anz, {}, -1, "", 0);
        P_SetzeA(w.AnzVorNLV, {}, -1, "", 0);
        P_SetzeA(w.AnzNachNLV, {}, -1, "", 0);
        P_SetzeA(w.Art, {}, -1, "", 0);
        P_SetzeR(w.Win, 17, 1, 0, 0);
        P_SetzeR(w.Zeta, 0, 1, 0, 0);
        P_SetzeR(w.dL, 1, 1, 0, 0);
        P_SetzeS(w.Info, "", 0);
    }
    for (TRealWert& l : g.LenFKW)
        P_SetzeR(l, 1, 1, 0, 0);
    for (TRealWert& a : g.AntFKW)
        P_SetzeR(a, 13, 2, 0, 0);
}

// Expects a slot that already holds the standard chimney and changes only a few fields of it. The
// outer side stays as copied, and so does the Wlz of 15 in the first inner layer, while its
// thickness goes from 0.0006 to 0.03.
void VerlaengerungSetzen(TAKManE& a) {
    const std::int32_t m = f_MenueCode8510(2);
    P_SetzeA(a.Kategorie, {f_AuswahlListe8014()}, 30002, "", 0);
    P_SetzeA(a.MArt[1], {8500}, 2, "", 0);
    P_SetzeA(a.Mantel[1].Bez, {m}, 122, "", 0);
    a.Mantel[1].Dicke.Wert = 0.025;
    a.Mantel[1].Wdw.Wert = 0.22;
    P_SetzeA(a.Schicht[1][1].Mat, {8512}, 200, "", 0);
    a.Schicht[1][1].Dicke.Wert = 0.03;
    a.IWRauh[1].Wert = 0.001;
}

void SchornsteinFelderSetzen(TEDaten& e) {
    P_SetzeC(e.SObfGanzFrei, 1, 0);
    for (TRealWert& l : e.SLenFKW)
        P_SetzeR(l, 1, 1, 0, 0);
    for (TRealWert& a : e.SAntFKW)
        P_SetzeR(a, 13, 2, 0, 0);
    P_SetzeR(e.SObfHausKontakt, 13, 2, 0, 0);
    P_SetzeA(e.SHausKontakt, {}, 100, "", 0);
    P_SetzeC(e.SVObfGanzFrei, 2, 0);
    for (TCheckWert& v : e.xSZusSchichtVorh)
        P_SetzeC(v, 1, 0);
    P_SetzeC(e.SZusSchichtImFreienBekannt, 2, 0);
    P_SetzeC(e.SZusSchichtImFreienWDW01, 1, 0);
    // Only set 1 is filled field by field; sets 2 and 3 are copies of it, so this loop must finish
    // first.
    for (TSchichtE& s : e.SZusSchicht[1])
        SchichtSetzen(s, -1, 0, 0);
    e.SZusSchicht[2] = e.SZusSchicht[1];
    e.SZusSchicht[3] = e.SZusSchicht[1];
    P_SetzeR(e.HueS, 1, 1, 0, 0);
}

void KnotenSetzen(TKnoE& k) {
    P_SetzeA(k.Wid.Anz, {}, 1, "", 0);
    P_SetzeA(k.Wid.AnzVorNLV, {}, -1, "", 0);
    P_SetzeA(k.Wid.AnzNachNLV, {}, -1, "", 0);
    P_SetzeA(k.Wid.Art, {ModelServices().AuswahlListe8636(-1)}, f_KnotenArtVorgabe(), "", 0);
    P_SetzeR(k.Wid.Win, 17, 1, 90, 0);
    P_SetzeR(k.Wid.Zeta, 0, 1, 0, 0);
    P_SetzeR(k.Wid.dL, 1, 1, 0, 0);
    P_SetzeS(k.Wid.Info, "", 0);
    P_SetzeC(k.LAVorh, 2, 0);
    P_SetzeA(k.LALage, {}, 1, "", 0);
}

} // namespace

// d becomes both sides, and the area is that of a circle whatever form is passed: d = 0.2 gives
// 0.04 × 0.7854, about 0.0314. The area does not follow when a caller changes the sides
// afterwards, which is why OeffnungSetzen sets QA as well.
void P_QuerschnittVorgaben(TQuerschnittE& q, std::int32_t alterXY, std::int32_t form, double d) {
    P_SetzeA(q.AlterXY, {}, alterXY, "", 0);
    P_SetzeA(q.QForm, {200}, form, "", 0);
    P_SetzeR(q.QX, 1, 3, d, 0);
    P_SetzeR(q.QY, 1, 3, d, 0);
    P_SetzeR(q.EckenRadius, 1, 2, 0, 0);
    P_SetzeR(q.QSV, 0, 1, 1, 0);
    P_SetzeR(q.QA, 2, 2, d * (d * PiViertel), 0);
    P_SetzeA(q.QZ, {}, 1, "", 0);
    P_SetzeC(q.Gitter, 1, 0);
    P_SetzeA(q.GitterArt, {}, 1, "", 0);
    P_SetzeR(q.GitterStegB, 1, 3, 0.00095445, 0);
    P_SetzeR(q.GitterFreiB, 1, 3, 0.01, 0);
    // Computed from the three grille values set just before, so those lines have to come first; if
    // their defaults change, the share follows.
    P_SetzeR(q.GitterAnteil, 13, 2,
             VorgabenDienste().StroemungsAnteil(q.GitterArt.Nr, q.GitterStegB.Wert, q.GitterFreiB.Wert), 0);
    P_SetzeR(q.GitterWid, 0, 1, 0.6, 0);
    P_SetzeS(q.NWBez, "", 0);
    P_SetzeS(q.BestellNummer, "", 0);
    P_SetzeA(q.BestellNummerA, {}, 0, "", 0);
}

// Builds slot n in order: shared head, inner side, outer side, then the copy in AKManH. listKind
// only decides the list of coverings. n is used as an index without a check, so the caller must
// pass a valid slot, such as one from f_AKIndexScho.
void P_SchornsteinStandard(int listKind, int n) {
    TAKManE& a = EDaten->AKManE[n];
    const std::int32_t m = f_MenueCode8510(listKind);
    BauartKopfSetzen(a, {36001, f_AuswahlListe8014(), 0, 1090, 520});

    InnenQuerschnittSetzen(a);
    P_SetzeR(a.IWRauh[1], 1, 3, 0.001, 0);
    MantelSetzen(a.Mantel[1], m, -1, 0.0006, 0);
    SchichtSetzen(a.Schicht[1][1], 200, 0.0006, 15);
    for (int s = 2; s <= 6; ++s)
        SchichtSetzen(a.Schicht[1][s], -1, 0, 0);

    // The outer shaft; its area stays 0 although the sides are set.
    P_QuerschnittVorgaben(a.QS[2], 1, 3, 0);
    P_SetzeA(a.QS[2].QForm, {200}, 3, "", 0);
    P_SetzeR(a.QS[2].QX, 1, 3, 0.135, 0);
    P_SetzeR(a.QS[2].QY, 1, 3, 0.135, 0);
    P_SetzeA(a.MArt[2], {8500}, 2, "", 0);
    P_SetzeR(a.IWRauh[2], 1, 3, 0.005, 0);
    MantelSetzen(a.Mantel[2], m, 112, 0.115, 0.12);
    SchichtSetzen(a.Schicht[2][1], 700, 0.01, 0.81);
    for (int s = 2; s <= 6; ++s)
        SchichtSetzen(a.Schicht[2][s], -1, 0, 0);

    // Taken last so that AKManH receives the finished record. The copies that P_AbschnitteVorgaben
    // makes later go to AKManE alone.
    EDaten->AKManH[n] = a;
}

void P_AbschnitteVorgaben() {
    TEDaten& e = *EDaten;
    // Connecting piece 1 is the pattern and must be complete before the loop copies it to pieces 2
    // to 62.
    const int verb1 = f_AKIndexVerb(1);
    VerbindungsstueckSetzen(e.AKManE[verb1]);
    for (int n = 2; n <= 62; ++n)
        e.AKManE[f_AKIndexVerb(n)] = e.AKManE[verb1];
    GeometrieSetzen(e.AKGeoE[verb1], 0);
    for (int n = 2; n <= 62; ++n)
        e.AKGeoE[f_AKIndexVerb(n)] = e.AKGeoE[verb1];

    const int scho1 = f_AKIndexScho(1);
    P_SchornsteinStandard(2, scho1);
    // Slot 0 gets the standard chimney too, not a connecting piece; its geometry below is treated
    // the same way.
    e.AKManE[0] = e.AKManE[scho1];
    for (int n = 2; n <= 33; ++n)
        e.AKManE[f_AKIndexScho(n)] = e.AKManE[scho1];
    // Has to follow the loop, which also writes chimney 33: the extension replaces that last copy.
    // Its geometry remains that of the standard chimney.
    VerlaengerungSetzen(e.AKManE[f_AKIndexScho(33)]);
    GeometrieSetzen(e.AKGeoE[scho1], 3);
    e.AKGeoE[0] = e.AKGeoE[scho1];
    for (int n = 2; n <= 33; ++n)
        e.AKGeoE[f_AKIndexScho(n)] = e.AKGeoE[scho1];

    SchornsteinFelderSetzen(e);
    KnotenSetzen(e.KnoE[1]);
    for (int k = 2; k <= 60; ++k)
        e.KnoE[k] = e.KnoE[1];
    P_SetzeA(e.SKno1AMTE, {8690}, 1, "", 0);
    P_SetzeC(e.SFundamentE, 2, 0);

    // SHoStE is completed first and then serves as the pattern for every entry of XHoStE.
    P_SetzeA(e.SHoStE.Lage, {8680}, 1, "", 0);
    P_SetzeA(e.SHoStE.Art, {8682}, 69, "", 0);
    P_SetzeR(e.SHoStE.Win, 17, 1, 30, 0);
    P_SetzeR(e.SHoStE.Zeta, 0, 1, 0, 0);
    for (THoStE& h : e.XHoStE)
        h = e.SHoStE;
}

} // namespace ofenix
