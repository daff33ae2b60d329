/*
 * Holds the working set of common options and fills it with the factory defaults. One call sets
 * all four records in place, field by field through the P_Setze helpers, so a field that has no
 * line here keeps its contents. Just part 0 depends on the customer version flag, which is handed
 * in so that its function can also fill a record other than the working set.
 */
#include "model/common_data.h"

#include "model/set_vars.h"
#include "model/shell_services.h"

namespace ofenix {

TCommonData0 AktComData0;
TCommonData1 AktComData1;
TCommonData2 AktComData2;
TCommonData3 AktComData3;

namespace {

constexpr std::int32_t Ja = 2, Nein = 1;
constexpr std::int32_t VomProgramm = 129;

} // namespace

void P_CommonData0Vorgaben(TCommonData0& d, bool kv10) {
    P_SetzeA(d.GeoNat, {3140}, 10, "", 0);
    P_SetzeA(d.GeoBezirkANr, {}, 0, "", 0);
    P_SetzeA(d.GeoBezirk, {}, 0, "", 0);
    P_SetzeA(d.GeoOrt, {}, 0, "", 0);
    P_SetzeR(d.HGeo, 19, 1, 200, 0);
    // With kv10 the three length alternatives start at 1, zone lengths entered; otherwise they
    // start at 2, shares entered. One constant keeps them in step.
    const std::int32_t lenAnt = kv10 ? 1 : 2;
    P_SetzeA(d.AlterSObfLenAnt, {}, lenAnt, "", 0);
    P_SetzeA(d.AlterSVObfLenAnt, {}, lenAnt, "", 0);
    P_SetzeA(d.AlterAKObfLenAnt, {}, lenAnt, "", 0);
    P_SetzeA(d.AlterXY, {}, 1, "", 0);
    P_SetzeA(d.AlterRaumBez, {}, 0, "", 0);
    // The two page groups start differently: 0 for the connecting-piece pages, 1 for the chimney
    // pages.
    P_SetzeA(d.AlterSystemKlass[1], {}, 0, "", 0);
    P_SetzeA(d.AlterSystemKlass[2], {}, 1, "", 0);
    P_SetzeC(d.DispGrafikNummern, Ja, 0);
    P_SetzeC(d.DispGrafikMarker, kv10 ? Ja : Nein, 0);
    P_SetzeC(d.DispGrafikTree, Nein, 0);
    P_SetzeS(d.xDatumZusatz, "", 0);
    P_SetzeA(d.BetreiberBez, {}, kv10 ? 3 : 1, "", 0);
    P_SetzeA(d.StaubereichEingabe, {}, 1, "", 0);
    P_SetzeR(d.SchichtTUmg, 12, 2, 293, 0);
}

namespace {

void P_CommonData1Vorgaben(TCommonData1& d) {
    // The start value 1 is not 999999, so the limit checks stay on until another choice is made.
    P_SetzeA(d.Grenzen, {1210}, 1, "", 0);
    P_SetzeC(d.AllowMFZ, Ja, 0);
    P_SetzeA(d.xEllipOval, {}, 2, "", 0);
    P_SetzeA(d.AlterQFEta, {1240}, 1, "", 0);
    P_SetzeA(d.AlterCo2O2, {1242}, 1, "", 0);
    P_SetzeA(d.AltermV, {1244}, 1, "", 0);
    P_SetzeC(d.DispQN, Ja, 0);
    P_SetzeC(d.DispQF, Ja, 0);
    P_SetzeC(d.DispQNZulassen, Nein, 0);
    P_SetzeA(d.MaxASDAnzahl, {}, 1, "", VomProgramm);
    P_SetzeC(d.GutachterModus, Nein, VomProgramm);
    P_SetzeC(d.GutachterRuhedruckBeiGegenstrom, Nein, 0);
    P_SetzeA(d.GutachterMaxBetriebsdruckAuswahl, {1265}, 1, "", 0);
    P_SetzeR(d.GutachterMaxBetriebsdruck, 14, 1, 50, 0);
    P_SetzeC(d.GutachterWerzFreieKategorie, Nein, 0);
    P_SetzeC(d.GutachterWerzKonstMass, Nein, 0);
    P_SetzeC(d.GutachterZuluftFensterOeffnungenAddierbar, Nein, 0);
    P_SetzeC(d.GutachterZuluftFensterAuchUeber35kW, Nein, 0);
    P_SetzeC(d.GutachterZuluftMindestQuerschnitte, Ja, 0);
}

void P_CommonData2Vorgaben(TCommonData2& d) {
    // The digits of a code must fit the field it goes into: 211 is option 2, domestic, one heat
    // generator, and 212 the same for several. The industrial pair is 221 and 122, so several heat
    // generators on an industrial chimney start with option 1.
    P_SetzeA(d.NormEFB[1], {1311}, 211, "", 0);
    P_SetzeA(d.NormMFB[1], {1312}, 212, "", 0);
    P_SetzeA(d.NormEFB[2], {1321}, 221, "", 0);
    P_SetzeA(d.NormMFB[2], {1322}, 122, "", 0);
    P_SetzeA(d.NormVbrLvb, {1330}, 1, "", VomProgramm);
    P_SetzeA(d.NormVbrOeff, {1331}, 1, "", VomProgramm);
    P_SetzeA(d.NormVbrKan, {1332}, 1, "", 0);
    P_SetzeC(d.UseAnlagenNorm[1], Ja, 0);
    P_SetzeC(d.UseAnlagenNorm[2], Nein, 0);
}

void P_CommonData3Vorgaben(TCommonData3& d) {
    P_SetzeC(d.BerAuchMinLast, Ja, 0);
    P_SetzeC(d.BerAuchOhneNL, Nein, 0);
    P_SetzeC(d.BerAuchVorhS, Nein, 0);
    P_SetzeC(d.UseTob_30, Nein, 0);
    P_SetzeC(d.UseKondensationswaerme, Nein, 0);
    P_SetzeC(d.UseSaeuretaupunkt, Nein, 0);
    P_SetzeC(d.UseWminNachSVA, Ja, 0);
    P_SetzeC(d.UseWminNachDIN4705A1, Ja, 0);
    P_SetzeC(d.WdwGruppenWert[1], Nein, 0);
    P_SetzeC(d.WdwGruppenWert[2], Nein, 0);
    P_SetzeA(d.BerEfbAlsEfb, {}, 2, "", 0);
    P_SetzeC(d.WDWZusAnr, Nein, 0);
    P_SetzeC(d.DispErgStroemungsrauschen, Nein, 0);
    P_SetzeC(d.DispErgBetriebsdruck, Nein, 0);
    P_SetzeC(d.DispErgWerzTatWerteEFB, Ja, 0);
    P_SetzeC(d.DispErgWerzTatWerteMFB, Ja, 0);
    // The list number comes from a call, not a constant, so it is determined anew whenever the
    // defaults run.
    P_SetzeA(d.StdWidUebergang, {f_AuswahlListe8634b()}, 50, "", 0);
    P_SetzeA(d.StdWidHosenstueck, {8682}, 69, "", 0);
    // FUfuerFestBst keeps what a file gave it.
    P_SetzeC(d.FensterZuluftAddierbarFuerKKK, Ja, 0);
    P_SetzeC(d.MindestQuerschnitteSZ2FuerKKK, Nein, 0);
}

} // namespace

void P_CommonDataVorgaben() {
    // The version is asked once and passed down; parts 1 to 3 take no flag.
    const bool kv10 = f_IstKundenversion10();
    P_CommonData0Vorgaben(AktComData0, kv10);
    P_CommonData1Vorgaben(AktComData1);
    P_CommonData2Vorgaben(AktComData2);
    P_CommonData3Vorgaben(AktComData3);
}

} // namespace ofenix
