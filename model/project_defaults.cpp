/*
 * Fills the global project record with the starting values of a new project. P_ProjektVorgaben
 * drives the work: it clears the record, copies in the common settings, then hands each sub-record
 * to a local helper that writes its fields one by one through the P_Setze functions. Appliance and
 * section defaults come from other modules and are then duplicated into the catalogue copies. The
 * service calls come late because they work on the record as filled so far, so the order of the
 * steps matters.
 */
#include "model/project_defaults.h"

#include "common/numbers.h"
#include "model/appliance_defaults.h"
#include "model/common_data.h"
#include "model/defaults_helpers.h"
#include "model/defaults_services.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/room_air_texts.h"
#include "model/room_check_defaults.h"
#include "model/section_defaults.h"
#include "model/set_vars.h"
#include "model/shell_services.h"

#include <memory>

namespace ofenix {

namespace {

// A list of element strings is emptied, then element 1 holds element 1.
template <typename A> void ElementListeSetzen(std::int32_t& anzahl, A& liste, long bis) {
    // The count and the list belong together: one element in use, and its text is in slot 1. Slot
    // 0 is not touched, and `bis` is inclusive, so the list needs a valid index `bis`.
    anzahl = 1;
    for (long i = 1; i <= bis; ++i)
        P_SetzeE(liste[i], "", 0);
    // Has to follow the loop, which empties slot 1 as well.
    liste[1].Text = "1";
}

void ZuordnungSetzen(TE2B& z) {
    ElementListeSetzen(z.WerzEN, z.WerzES, 30);
    ElementListeSetzen(z.WAKEN, z.WAKES, 30);
    ElementListeSetzen(z.WARaumEN, z.WARaumES, 30);
    ElementListeSetzen(z.VManEN, z.VManES, 62);
    ElementListeSetzen(z.VGeoEN, z.VGeoES, 62);
    ElementListeSetzen(z.SManEN, z.SManES, 33);
    // Slot 33 must exist here: P_AbschnitteUmsetzen moves the entry of slot 8 there when it
    // converts a record of another format.
    ElementListeSetzen(z.SGeoEN, z.SGeoES, 33);
    ElementListeSetzen(z.KnoEN, z.KnoES, 60);
}

void AdressenSetzen(TAdrE& a) {
    P_SetzeS(a.xxxProjektBez, "", 0);
    P_SetzeD(a.Tagesdatum, 0, "", 0);
    P_SetzeS(a.Bemerkung, "", 0);
    for (TAdresse& adresse : a.SubAdresse) {
        for (TString& item : adresse.Item)
            P_SetzeS(item, "", 0);
        P_SetzeM(adresse.Notiz, "\r\n", 0);
    }
    P_SetzeA(a.xBetreiberBez, {}, 1, "", 0);
    P_SetzeS(a.Sachbearbeiter, "", 0);
    for (TAuswahl& t : a.Termin)
        P_SetzeD(t, 0, "", 0);
}

// A resistance of the outlet or the air inlet; the air inlet has no fitting kind.
void MuendungsWiderstandSetzen(TWidE& w, bool mitArt) {
    P_SetzeA(w.Anz, {}, 1, "", 0);
    P_SetzeA(w.AnzVorNLV, {}, -1, "", 0);
    P_SetzeA(w.AnzNachNLV, {}, 1, "", 0);
    // Without `mitArt` the field is not written and keeps the zero state left by P_ProjektLeeren.
    if (mitArt) P_SetzeA(w.Art, {4380}, 90, "", 0);
    P_SetzeR(w.Win, 17, 1, 0, 0);
    P_SetzeR(w.Zeta, 0, 1, 0, 3);
    P_SetzeR(w.dL, 1, 1, 0, 0);
    P_SetzeS(w.Info, "", 0);
}

// The yes/no answers and the measurements are stored separately and nothing here derives one from
// the other, so they have to be changed together. For example, mueW at 45 goes with W_GT_40 and
// W_GT_25 at 2 (yes), and mueL at 16 goes with L_GT_15 at 2.
void MuendungSetzen(TMuendung& m) {
    P_SetzeC(m.H_GE_40, 2, 0);
    P_SetzeC(m.H_GE_40, 2, 0);
    P_SetzeC(m.D_GE_230, 2, 0);
    P_SetzeC(m.W_GT_40, 2, 0);
    P_SetzeC(m.W_GT_25, 2, 0);
    P_SetzeC(m.M_First_VBR, 1, 0);
    P_SetzeC(m.S_GT_100, 1, 0);
    P_SetzeC(m.L_GT_15, 2, 0);
    P_SetzeC(m.HW_GT_10, 1, 0);
    P_SetzeC(m.BW_GT_30, 1, 0);
    P_SetzeA(m.Region, {}, 2, "", 0);
    P_SetzeR(m.PL, 14, 1, 0, 3);
    P_SetzeR(m.mueH, 1, 1, 0.4, 0);
    P_SetzeR(m.mueD, 1, 1, 2.3, 0);
    P_SetzeR(m.mueW, 17, 1, 45, 0);
    P_SetzeA(m.mueVbr, {}, 2, "", 0);
    P_SetzeR(m.mueDFi, 1, 1, 0.5, 0);
    // Must be set before the slant lengths, which divide mueL.Wert by the cosine of the pitch.
    // With 16 the quotient is about 16.14 at 7.5 degrees and about 16.39 at 12.5 degrees.
    P_SetzeR(m.mueL, 1, 1, 16, 0);
    // Slant lengths at the roof pitches of the outlet rules.
    P_SetzeR(m.mueS0, 1, 1, f_Gerundet(2, m.mueL.Wert / f_CosGrad(7.5)), 0);
    P_SetzeR(m.mueS1, 1, 1, f_Gerundet(2, m.mueL.Wert / f_CosGrad(12.5)), 0);
    P_SetzeR(m.mueS2, 1, 1, f_Gerundet(2, m.mueL.Wert / f_CosGrad(12.5)), 0);
}

void SaugzugSetzen(TSKV& s) {
    P_SetzeA(s.Hersteller, {}, 0, "", 0);
    P_SetzeA(s.Typ, {}, 0, "", 0);
    P_SetzeA(s.Art, {}, -1, "", 0);
    // The second argument differs for each coefficient, so these are written out instead of
    // looped.
    P_SetzeR(s.a[0], 0, 1, 0, 5);
    P_SetzeR(s.a[1], 33, 1, 0, 5);
    P_SetzeR(s.a[2], 32, 1, 0, 5);
    P_SetzeR(s.a[3], 31, 1, 0, 5);
    P_SetzeR(s.a[4], 30, 1, 0, 5);
    P_SetzeR(s.Vmin0, 6, 1, 0, 5);
    P_SetzeR(s.Vmax0, 6, 1, 0, 5);
    P_SetzeC(s.Regelbar, 2, 5);
    // The list holds addresses, so the loop writes to the fields themselves and not to copies of
    // them.
    for (TRealWert* d : {&s.DrehzahlBezug, &s.Drehzahl0, &s.DrehzahlMin, &s.DrehzahlMax, &s.Drehzahl})
        P_SetzeR(*d, 37, 1, 0, 5);
    P_SetzeR(s.D, 1, 3, 0, 5);
    P_HerstellerTexteLeeren(s.HerstInfo, s.HerstZusInfo, s.TypInfo, s.TypZusInfo);
    P_SetzeC(s.DCheck, 2, 0);
    P_SetzeR(s.Lp, 0, 1, 0, 0);
    P_SetzeR(s.Omega, 0, 1, 0, 0);
    P_SetzeC(s.DichteAbhaengig, 2, 0);
}

// Called for one element only; KonzeptSetzen copies the result to the others, so a default added
// here reaches them all.
void SchalldaempferSetzen(TASD& a) {
    P_SetzeA(a.Hersteller, {}, 0, "", 0);
    P_SetzeA(a.Typ, {}, 0, "", 0);
    P_SetzeA(a.AlterZetaDP, {}, 1, "", 0);
    P_SetzeR(a.Zeta, 0, 1, 0, 0);
    P_SetzeR(a.dP, 14, 1, 0, 0);
    P_SetzeR(a.Rauhigkeit, 1, 3, 0.005, 0);
    P_SetzeR(a.D, 1, 3, 0, 0);
    P_SetzeR(a.L, 1, 3, 0, 0);
    P_SetzeR(a.QNmin, 11, 1, 0, 0);
    P_SetzeR(a.QNmax, 11, 1, 0, 0);
    P_SetzeR(a.Daempfung, 27, 1, 0, 0);
    P_SetzeA(a.EinbauOrt, {4560}, 1, "", 0);
    P_SetzeA(a.EinbauAbsNr, {112}, 1, "", 0);
    P_HerstellerTexteLeeren(a.HerstInfo, a.HerstZusInfo, a.TypInfo, a.TypZusInfo);
    for (TASDErweiterung& x : a.Erweiterung)
        P_SetzeA(x.Typ, {}, 0, "", 0);
    for (TASDErweiterung& x : a.Erweiterung)
        P_SetzeR(x.Zeta, 0, 1, 0, 0);
    for (TASDErweiterung& x : a.Erweiterung)
        P_SetzeR(x.dP, 14, 1, 0, 0);
    for (TASDErweiterung& x : a.Erweiterung)
        P_SetzeR(x.Daempfung, 27, 1, 0, 0);
    for (TASDErweiterung& x : a.Erweiterung) {
        P_SetzeS(x.TypInfo, "", 0);
        P_SetzeS(x.TypZusInfo, "", 0);
    }
}

void NebenluftSetzen(TNLV& n) {
    P_SetzeA(n.Hersteller, {}, 0, "", 0);
    P_SetzeA(n.Typ, {}, 0, "", 0);
    P_SetzeA(n.Gruppe, {4620}, 4, "", 0);
    P_SetzeA(n.Gruppe2, {}, 1, "", 0);
    P_SetzeR(n.a0, 14, 1, 10, 0);
    P_SetzeR(n.a1, 28, 1, 97, 0);
    P_SetzeR(n.a2, 29, 1, 5000, 0);
    // The value starts on its lower limit, 10 in a range of 10 to 50. If PNLmin is raised, this
    // default has to move with it.
    P_SetzeR(n.PNL, 14, 1, 10, 3);
    P_SetzeR(n.PNLmin, 14, 1, 10, 0);
    P_SetzeR(n.PNLmax, 14, 1, 50, 0);
    P_SetzeA(n.EinbauOrt, {4660}, 1, "", 0);
    P_SetzeA(n.EinbauAbsNr, {112}, 1, "", 0);
    P_HerstellerTexteLeeren(n.HerstInfo, n.HerstZusInfo, n.TypInfo, n.TypZusInfo);
}

void KonzeptSetzen(TKonzepE& k) {
    P_SetzeS(k.Beschreibung, "", 0);
    P_SetzeA(k.xAnzE, {4010}, 1, "", 0);
    // 201 is already in the three-digit form. P_ProjektAltVersion brings older two-digit numbers
    // to it: 21 becomes 21 / 10 * 100 + 21 % 10 = 201.
    for (TAuswahl& a : k.AnzWiE)
        P_SetzeA(a, {4020}, 201, "", 0);
    P_SetzeA(k.EFBnachTeil, {}, 1, "1", 0);
    P_SetzeA(k.LageVerlauf, {4050}, 1, "", 0);
    P_SetzeA(k.HausIndustrie, {4045}, 1, "", 0);
    P_SetzeA(k.Betriebsweise, {4030}, 1, "", 3);
    P_SetzeA(k.BetriebsweiseW, {4030}, 1, "", 3);
    P_SetzeC(k.Sanierung, 1, 0);
    P_SetzeA(k.Luftversorgung, {4120}, 1, "", 0);
    P_SetzeA(k.Luftfuehrung, {f_AuswahlListe4140()}, 11, "", 0);
    P_SetzeC(k.Verlaengerung, 1, 0);
    MuendungsWiderstandSetzen(k.MuendWid, true);
    MuendungsWiderstandSetzen(k.LuftEinWid, false);
    MuendungSetzen(k.MuendungE);
    k.DueseVorh.Wert = 1; // kind letter and state stay as they are
    P_SetzeA(k.Duese.WidArt, {}, 200, "", 0);
    P_SetzeR(k.Duese.KonusWin, 17, 1, 60, 0);
    P_SetzeR(k.Duese.Dh2_Dh1, 0, 1, 0.5, 0);
    P_SetzeR(k.Duese.A2_A1, 0, 1, 0.5, 0);
    // Check values are 1 for no and 2 for yes. The SKV, ASD and NLV records are filled even though
    // their checks start at no, so they hold defined values once a check is switched on.
    P_SetzeC(k.SKVVorh, 1, 0);
    SaugzugSetzen(k.SKV);
    P_SetzeC(k.ASDVorh, 1, 0);
    P_SetzeA(k.ASDAnzahl, {}, -1, "", 0);
    SchalldaempferSetzen(k.ASD[1]);
    // Element 1 must be complete before this loop. Element 0 is not written and stays in its
    // cleared state.
    for (int i = 2; i <= 31; ++i)
        k.ASD[i] = k.ASD[1];
    P_SetzeC(k.NLVVorh, 1, 0);
    NebenluftSetzen(k.NLV);
    for (TAuswahl& a : k.VerbSubAbs)
        P_SetzeA(a, {104}, 1, "", 0);
    P_SetzeA(k.SchoSubAbs, {104}, 1, "", 0);
}

} // namespace

// Assigns through the pointer, so the contents change but the record keeps its address, and
// references to it remain valid.
void P_ProjektLeeren() {
    // The record is large: the fresh one lives on the heap, not on the stack.
    auto leer = std::make_unique<TEDaten>();
    *EDaten = std::move(*leer);
}

void P_UmgebungVorgaben() {
    TUmgE& u = EDaten->UmgE;
    P_SetzeC(u.TuStandard, 2, 0);
    P_SetzeC(u.TaStandard, 2, 0);
    P_SetzeC(u.TxStandard, 2, 0);
    for (TRealWert& t : u.TuFKW)
        P_SetzeR(t, 12, 2, 273, 131);
    for (TRealWert& t : u.TuV)
        P_SetzeR(t, 12, 2, 273, 131);
    P_SetzeR(u.TuD, 12, 2, 273, 131);
    P_SetzeR(u.Tuo, 12, 2, 273, 131);
    P_SetzeR(EDaten->NL.T, 12, 2, 288, 131);
    P_SetzeR(EDaten->NL.H2oRel, 13, 2, 0.6, 131);
    TVorgabenDienste& d = VorgabenDienste();
    // Has to stay last: the loops and calls above would otherwise overwrite the standard values
    // with 273.
    d.StandardUmgebungsTempSetzen(d.UmgebungsTempFall());
}

void P_ProjektVorgaben() {
    // Comes first, since it would wipe any default set before it.
    P_ProjektLeeren();
    TEDaten& e = *EDaten;
    TVorgabenDienste& d = VorgabenDienste();

    ModelServices().SeitenZaehlerLoeschen();
    // The designation and file name live outside the record, so clearing the record does not reach
    // them.
    P_SetzeS(ProjektBez, "", 0);
    P_SetzeS(ProjektDatei, "", 0);
    // Copies the settings as they stand now, so the Akt records must already be filled when a new
    // project is made.
    e.ComData0 = AktComData0;
    e.ComData1 = AktComData1;
    e.ComData2 = AktComData2;
    e.ComData3 = AktComData3;
    for (int i = 1; i <= 95; ++i) {
        e.xLRVorhB[i] = 0;
        e.RiSpaMatB[i] = 520;
    }
    ZuordnungSetzen(e.E2B);
    AdressenSetzen(e.AdrE);

    // SE, SH and FlachDach are set here and not in P_UmgebungVorgaben, so calling that function
    // alone leaves them unchanged.
    P_SetzeR(e.UmgE.SE, 0, 1, 1.5, 3);
    P_SetzeR(e.UmgE.SH, 0, 1, 0.5, 0);
    P_UmgebungVorgaben();
    P_SetzeC(e.UmgE.FlachDach, 1, 0);

    KonzeptSetzen(e.KonzepE);
    for (TCheckWert& w : e.WerzIstAngeschlossen)
        P_SetzeC(w, 2, 0);
    // Both calls precede the copy loops below; a default written to WerzE or AKManE after those
    // loops would be missing from WerzH and AKManH.
    P_WerzVorgaben();
    P_AbschnitteVorgaben();

    // The catalogue copies start equal to the data in use.
    for (int i = 1; i <= 30; ++i)
        e.WerzH[i] = e.WerzE[i];
    // Sections count from 0 to 95, while appliances count from 1 to 30.
    for (int i = 0; i <= 95; ++i)
        e.AKManH[i] = e.AKManE[i];
    // Runs after the copying, so whatever it changes in WerzE is not carried over to WerzH.
    for (int i = 1; i <= 30; ++i)
        d.WerzAbgasWerteSperren(i);
    // Needs the sections in place; P_AbschnitteUmsetzen likewise calls it only after moving them.
    d.LuftfuehrungAnwenden();

    // The number and the text describe the same choice, so both must name system 1.
    P_SetzeA(e.LvbAuswahl, {}, 1, f_SystemNrText(1), 0);
    P_LvbVorgaben();
    P_RuBEVorgaben();
    d.TBQStandardwerte();
    P_ObTEVorgaben();

    P_SetzeC(e.VerbstVorhanden, 2, 0);
    P_SetzeA(e.KlassNorm, {}, 1, "", 0);
    P_SetzeR(e.SBauhoehe, 1, 1, 0, 0);
    P_SetzeR(e.SBaulaenge, 1, 1, 0, 0);
    P_SetzeR(e.SchoL0, 1, 1, 0, 0);
}

} // namespace ofenix
