/*
 * Builds the input rows of pages 60, 61 and 67 for one heat generator record and supplies the
 * reactions behind their fields and buttons. A registered builder fetches the record number,
 * prepares the record, then places rows that point straight at the record's fields, so an edit
 * needs no copying back. Rows that exist per load stage go through P_LaststufenAufbauen, which
 * calls a page's lambda once per stage, and mostly through StufenZeile, which hands the stage's
 * field and its partner's to the framework. Reactions carry no arguments: they look the record up
 * again, adjust dependent values and then call the common change or button reaction. Display
 * options live in the shared AktComData1, so switching one affects whichever row reads it at the
 * next build.
 */
#include "ui/pages/heat_generator_flue_gas_pages.h"

#include "calc/calc_state.h"
#include "common/code_maps.h"
#include "common/flag_words.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/calculation_variants.h"
#include "components/classification_input.h"
#include "components/heat_generator_defaults.h"
#include "components/heat_generator_limits.h"
#include "components/heat_generator_predicates.h"
#include "components/load_stages.h"
#include "components/operating_modes.h"
#include "model/category_texts.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/designations.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/value_texts.h"
#include "ui/data/selection_lists.h"
#include "ui/data/text_keys.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/heat_generator_formulas.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/picture_panels.h"

#include <algorithm>
#include <array>
#include <span>

namespace ofenix {

namespace {

// Returns a reference into the project data, so writes through it change the record itself. The
// index is not checked here; n has to be a valid record number.
TWerzE& E(int n) {
    return EDaten->WerzE[n];
}

// Used by the reactions, which take no parameters and capture nothing: the record is determined
// when the user acts, not when the page was built.
int Satz() {
    return f_WerzReaktionsSatz();
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

void SeiteZeigen(int seite) {
    P_ZeigeSeite(seite, true, true, nullptr, 0, -1, -1, -1);
}

// A display option of the common data switched between its two inputs; the page follows.
void Umschalten(TAuswahl& option) {
    // Works for an option holding 1 or 2: 3 - 1 = 2 and 3 - 2 = 1. Another value would leave that
    // pair, for example 0 would become 3.
    option.Nr = 3 - option.Nr;
    P_SeiteAktualisieren(false, nullptr);
}

// One number row of a stage: the field of stage s with the same field of the partner stage,
// its help number, its list (0 for none) and its toggle button.
struct TStufenZeile {
    // Callers fill this struct by position, so the order of the fields is part of its use:
    // caption, the two value pointers, EmpfMin and EmpfMax, then Min and Max, help, list and
    // reaction. Inserting or swapping a field would silently shift numbers in the rows below,
    // since many neighbours share a type.
    std::string Bezeichnung;
    TRealWert* Daten = nullptr;
    TRealWert* Partner = nullptr;
    double EmpfMin = 0;
    double EmpfMax = 0;
    double Min = 0;
    double Max = 0;
    std::int32_t Hilfe = 0;
    std::int32_t Liste = 0;
    // Rows that name no reaction of their own get the common one. Rows showing a computed value
    // pass P_LeererRueckruf instead.
    TRueckruf BeiAenderung = P_WerzEingabeGeaendert;
    TRueckruf Knopf{};
    std::string KnopfHinweis{};
    std::string KnopfBild{};
};

void StufenZeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                 const TStufenZeile& z) {
    // The framework call takes lists of numbers, so the single help and list numbers are wrapped
    // in one-element arrays. A Liste of 0 is turned into an empty list rather than a list
    // containing 0.
    const std::int32_t hilfe[] = {z.Hilfe};
    const std::int32_t liste[] = {z.Liste};
    P_ZahlFeld2(form, zeile, spalte, posCode, z.Bezeichnung, z.Daten, z.Partner, z.EmpfMin, z.EmpfMax, z.Min,
                z.Max, TGanzzahlen(std::span<const std::int32_t>(hilfe)),
                z.Liste != 0 ? TGanzzahlen(std::span<const std::int32_t>(liste)) : TGanzzahlen{},
                z.BeiAenderung, {}, z.Knopf, z.KnopfHinweis, z.KnopfBild, 0, "", true, {}, 0);
}

// A row that is not shown: stage 2 keeps its caption with "-", stage 1 only its place.
void LeereZeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int s, int bezeichnung) {
    if (s == 2)
        P_LinkerUndRechterText(form, zeile, spalte, Tst[bezeichnung], "-", true, 0);
    else
        P_NaechsteZeile(zeile);
}

// Places a 25 by 25 switch 54 units left of the usable right edge and 4 above the row. The picture
// follows the state in `an`. Without a form there is no width to measure from, so x falls back to
// 0.
void SchalterKnopf(TzqForm* form, std::int32_t zeile, bool an, int hinweis, const TRueckruf& reaktion) {
    const std::int32_t x = form ? form->NutzBreite - 54 : 0;
    P_SetzeButton(form, zeile - 4, x, an ? "SB_Switch0" : "SB_Switch1", Einzahl(hinweis), reaktion, 0, 0, 0,
                  true, 0, false, 25, 25);
}

// The PW values of the stages are balanced again before the common reaction runs. The loop counts
// down from stage 2: a first stage of 1 gives passes for 2 and 1, a first stage of 2 gives one
// pass.
void GeblaeseGeaendert() {
    const int n = Satz();
    for (int s = 2; s >= f_ErsteLaststufe(n); --s)
        P_WerzDruckwerteAbgleichen(n, s, 'E', "PW");
    P_WerzEingabeGeaendert();
}

// The sign of the pressure switched by its button.
void DruckVorzeichenUmschalten() {
    const int n = Satz();
    TWerzE& w = E(n);
    // Flips between 1 and -1 and leaves the magnitude in PWX alone; the call after it forms the
    // pressures anew with the new sign. A value of 0 would stay 0, so the field has to hold 1 or
    // -1.
    w.PWXFak.Nr = -w.PWXFak.Nr;
    P_WerzDruckAusBetrag(n);
    P_WerzKnopfGeaendert();
}

} // namespace

// ---- stage columns ------------------------------------------------------------------------------

void P_LaststufeSpalte(int n, int s, std::int32_t feldSpalte, std::int32_t zweiteSpalte, std::int32_t& spalte,
                       int& partner, std::string& bezeichnung, std::string& posCode) {
    if (s == 1) {
        spalte = zweiteSpalte;
        partner = 2;
        bezeichnung = f_TextEinzahl(f_TstText1992());
        posCode = "0.R.E";
        return;
    }
    const bool kleinste = f_WerzMitKleinsterLeistung(n);
    spalte = feldSpalte;
    // Stage 2 names stage 1 as partner even when the record has no smallest output and
    // P_LaststufenAufbauen builds no second column. Rows then still point at index 1 of the value
    // arrays.
    partner = 1;
    bezeichnung = f_TextEinzahl(f_WaermeerzeugerZusatzText(n));
    posCode = kleinste ? "N.R.0" : "N.R.E";
}

void P_LaststufenAufbauen(int n, std::int32_t& zeile, std::int32_t feldSpalte, std::int32_t zweiteSpalte,
                          const TStufenAufbau& aufbau) {
    // Each stage works on its own copy of the start row, and the furthest end wins. Starting at
    // 20, with stage 2 ending at 80 and stage 1 at 60, `zeile` becomes 80, so what follows clears
    // both columns.
    std::int32_t ende = zeile;
    for (int s = 2; s >= f_ErsteLaststufe(n); --s) {
        std::int32_t spalte = feldSpalte;
        int partner = 1;
        std::string bezeichnung, posCode;
        P_LaststufeSpalte(n, s, feldSpalte, zweiteSpalte, spalte, partner, bezeichnung, posCode);
        std::int32_t z = zeile;
        aufbau(s, partner, spalte, bezeichnung, posCode, z);
        ende = std::max(ende, z);
    }
    zeile = ende;
}

// ---- change and button reactions ------------------------------------------------------------------

void P_WerzLeistungGeaendert() {
    const int n = Satz();
    TWerzE& w = E(n);
    // Eta is held and QF moves: QN 18 with Eta 0.9 gives QF 20. The test on Eta prevents a
    // division by zero and leaves QF as it was for a stage without efficiency. With the option on
    // another value QF is not touched. The loop comes before the common reaction so that this
    // already finds the new QF.
    if (AktComData1.AlterQFEta.Nr == 1)
        for (int s = 2; s >= f_ErsteLaststufe(n); --s)
            if (f_Groesser(w.Eta[s].Wert, 0)) w.QF[s].Wert = f_Gerundet(2, w.QN[s].Wert / w.Eta[s].Wert);
    P_WerzEingabeGeaendert();
}

void P_WerzQNAnzeigeUmschalten() {
    TCheckWert& c = E(Satz()).xDispQN;
    // A value other than 2 becomes 2, so the field ends up valid whatever it held before. The
    // choice lasts only where P_WerzAbgasWerteFelder does not set it back to 2 during the next
    // build.
    c.Wert = c.Wert == 2 ? 1 : 2;
    P_WerzKnopfGeaendert();
}

void P_WerzQFAnzeigeUmschalten() {
    TCheckWert& c = E(Satz()).xDispQF;
    c.Wert = c.Wert == 2 ? 1 : 2;
    P_WerzKnopfGeaendert();
}

void P_WerzDruckBetragGeaendert() {
    const int n = Satz();
    // The pressures are formed from the magnitude and sign first, because the balancing in the
    // loop works on PW and would otherwise use the old value. Curves and classification come after
    // the balancing for the same reason. The choice of sign on the pressure row runs this reaction
    // too.
    P_WerzDruckAusBetrag(n);
    for (int s = 2; s >= f_ErsteLaststufe(n); --s)
        P_WerzDruckwerteAbgleichen(n, s, 'E', "PW");
    P_WerzKennlinienSetzen(n, 0, true);
    P_KlassifizierungAusWerz();
    P_KlassQuerschnittsMasseLoeschen();
    P_WerzEingabeGeaendert();
}

// ---- page 60 ------------------------------------------------------------------------------------

void P_WerzAbgasSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    SeitenTitel = f_WaermeerzeugerTitel(n, Tst[1070], false);
    // Done ahead of the branch, so both variants of the page start from a record whose steam
    // values have been set.
    P_WerzDampfWerteSetzen(n);
    if (f_IstOffenerKamin(n))
        P_OffenerKaminFelder(form, n);
    else
        P_WerzAbgasWerteFelder(form, n);
}

// Lays out page 60 from top to bottom: a check field, the stage columns, the fan and draught
// options and, when calculating by part 2, the button for the curves. It also corrects the record
// while building, resetting options whose rows do not apply, so the order of the steps matters as
// much as the layout.
void P_WerzAbgasWerteFelder(TzqForm* form, int n) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 22, spalte, true);
    const std::int32_t spalte2 = 25;
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t navi = 0;
    P_NaviButtonsVormerken(form, zeile, navi);

    P_WerzAbgasWerteFreigeben();
    // The catalogue is taken over only on a fresh build, while the derived values are recomputed
    // on every build. A refresh after an input therefore derives from what the record holds now.
    if (!SeiteWirdAktualisiert) P_WerzKatalogUebernehmen(n, true);
    P_WerzAbgasWerteAbleiten(n);
    TWerzE& w = E(n);
    const std::int32_t art = w.Kategorie.Nr;

    // Without permission to hide the rows, both displays are forced back to 2, so a state left
    // over from earlier cannot hide them. Kind 0 is exempt. The condition is the exact opposite of
    // `schalter` below: the switches appear just where their setting would survive a build.
    if (AktComData1.DispQNZulassen.Wert != 2 && art != 0) w.xDispQN.Wert = w.xDispQF.Wert = 2;

    P_CheckFeld(form, zeile, spalte, "N.C", Tst[1169], &w.QNminAngegeben, {}, P_WerzEingabeGeaendert, {}, {},
                "", "", 0, "", f_WerzMitHerstellerLaststufen(n), 0);
    P_HalbeZeile(zeile);

    const bool schalter = AktComData1.DispQNZulassen.Wert == 2 || art == 0;
    const bool mechanisch = f_WerzMechanischerZug(n, 'E');
    // The lambda captures the locals by reference, which is sound because P_LaststufenAufbauen
    // calls it before returning. It must not be stored for later use.
    P_LaststufenAufbauen(
        n, zeile, spalte, spalte2,
        [&](int s, int partner, std::int32_t stufenSpalte, const std::string& bezeichnung,
            const std::string& posCode, std::int32_t& z) {
            P_FetterText(form, z, stufenSpalte, bezeichnung, true);
            z -= 4;
            P_Trennlinie(form, z, 1, true);

            // Kind 100 gets neither output nor heat input; its mass flow rows are added at the end
            // of the lambda instead.
            if (art != 100) {
                // Output.
                const bool qnAnzeigen = f_WerzQNAnzeigen(n);
                // There is one display setting per record, not per stage, so the switch is drawn
                // in the pass for stage 2 alone. Otherwise a record with two stages would get it
                // twice.
                if (s == 2 && schalter) SchalterKnopf(form, z, qnAnzeigen, 1417, P_WerzQNAnzeigeUmschalten);
                if (qnAnzeigen) {
                    const bool dampf = f_WerzQNUmschaltbar(n) && !f_IstKundenversion90();
                    const std::string bild = f_WerzDampfPruefen(n) ? "SB_F5Dampf" : "SB_F5Calc";
                    // Captures nothing, unlike the surrounding lambda: a button's reaction runs
                    // after this function has returned, when references to its locals would be
                    // dangling.
                    const TRueckruf seite61 = [] { SeiteZeigen(61); };
                    if (s == 2 && dampf)
                        P_SetzeButton(form, z - 4, 0, bild, Einzahl(1419), seite61, 0, 0, 0, true, 0, false,
                                      25, 25);
                    TStufenZeile r{Tst[1417],
                                   &w.QN[s],
                                   &w.QN[partner],
                                   f_WerzQNUntergrenze(n, s),
                                   f_WerzQNObergrenze(n, s),
                                   f_WerzQNKatalog(n, s),
                                   f_WerzQNObergrenzeEingabe(n, s),
                                   6210,
                                   6210,
                                   P_WerzLeistungGeaendert};
                    if (dampf) {
                        r.Knopf = seite61;
                        r.KnopfHinweis = Tst[1419];
                        r.KnopfBild = bild;
                    }
                    StufenZeile(form, z, stufenSpalte, posCode, r);
                } else {
                    LeereZeile(form, z, stufenSpalte, s, 1417);
                }

                // Heat input or efficiency, as the common data choose.
                const bool qfAnzeigen = f_WerzQFAnzeigen(n);
                if (s == 2 && schalter) SchalterKnopf(form, z, qfAnzeigen, 739, P_WerzQFAnzeigeUmschalten);
                // Decides the caption in the hidden case as well, so the "-" stands beside the
                // quantity that would be shown.
                const bool mitQF = AktComData1.AlterQFEta.Nr != 2;
                if (qfAnzeigen) {
                    // Both alternatives fill the same row, and the button set afterwards swaps
                    // them. For Eta, EmpfMax is 1 while Max comes from f_BrennwertFaktor, so the
                    // limit for input depends on the record and stage and is not fixed at 1.
                    TStufenZeile r = mitQF ? TStufenZeile{Tst[739], &w.QF[s], &w.QF[partner],      0,
                                                          10000,    0,        f_GrenzeFest1(n, s), 6220,
                                                          6210}
                                           : TStufenZeile{Tst[2270], &w.Eta[s], &w.Eta[partner],         0,
                                                          1,         0,         f_BrennwertFaktor(n, s), 6212,
                                                          6212};
                    r.Knopf = [] { Umschalten(AktComData1.AlterQFEta); };
                    r.KnopfHinweis = Einzahl(739) + " / " + Einzahl(2270);
                    r.KnopfBild = f_ZustandsSymbol(AktComData1.AlterQFEta.Nr, 1, 2);
                    StufenZeile(form, z, stufenSpalte, posCode, r);
                } else {
                    LeereZeile(form, z, stufenSpalte, s, mitQF ? 739 : 2270);
                }
            }

            P_HalbeZeile(z);
            P_WerzStufenWerte(form, z, stufenSpalte, mechanisch, partner, s, n, posCode);
            if (art == 100) P_WerzMassenstromZeilen(form, z, stufenSpalte, partner, s, n, posCode);
        });

    const std::int32_t hoehe = form ? form->InnenHoehe : 0;
    zeile = f_BlockOben(hoehe, zeile, 8);
    // The kind settles the fan for these two groups, overriding what the record held; for other
    // kinds the value stays as entered. This has to come before `geregelt`, which reads
    // MitGeblaese and would otherwise decide on an outdated value.
    if (f_WKatGruppeA(art))
        w.MitGeblaese.Wert = 2;
    else if (f_WKatGruppeB(art))
        w.MitGeblaese.Wert = 1;

    const bool offen = f_WKatUnterart24(art);
    const bool geblaese = f_WKatGruppeC(art);
    const bool geregelt = f_WKatGruppeDWenn(art, w.MitGeblaese.Wert == 2) && f_WerzMitUeberdruck(n);
    if (offen || geblaese || geregelt) P_Trennlinie(form, zeile, 1, true);
    if (offen)
        P_CheckFeld(form, zeile, spalte, "N.C", Tst[1523], &w.BetriebOffen, {6480}, P_WerzEingabeGeaendert,
                    {}, {}, "", "", 0, "", true, 0);
    if (geblaese)
        P_CheckFeld(form, zeile, spalte, "N.C", Tst[843], &w.MitGeblaese, {6490}, GeblaeseGeaendert, {}, {},
                    "", "", 0, "", true, 0);
    if (geregelt)
        P_CheckFeld(form, zeile, spalte, "N.C", Tst[855], &w.PWGeregelt, {6492}, P_WerzEingabeGeaendert, {},
                    {}, "", "", 0, "", true, 0);
    else
        w.PWGeregelt.Wert = 1;

    zeile = f_BlockOben(hoehe, zeile, 3.5);
    if (f_RechneNachTeil2()) {
        P_Trennlinie(form, zeile, 1, true);
        // The row's caption names the button; its 26 pixels hold the glyph alone.
        P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[1076], {6500}, {}, 63, "SB_Kennlinien", "", true, 0);
    }
}

// Adds one stage's rows and advances `zeile` past them. Page 60 calls it once per stage; the open
// fireplace calls it once with s and partner both 2, so that field and partner field are the same.
// It relies on flue-gas values having been derived beforehand, and it writes to the record itself
// where the pressure sign is concerned.
void P_WerzStufenWerte(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool mechanischerZug,
                       int partner, int s, int n, const std::string& posCode) {
    TWerzE& w = E(n);

    // CO2 or O2; the relative humidity of kind 100.
    if (f_WerzKat100(n)) {
        StufenZeile(form, zeile, spalte, posCode,
                    {Tst[1754], &w.RelFeu[s], &w.RelFeu[partner], 0, 1, 0, 1, 6234, 6410});
    } else {
        const bool co2 = AktComData1.AlterCo2O2.Nr != 2;
        // O2 in the flue gas falls as CO2 rises, so the limits change places: the upper CO2 limit
        // yields the lower O2 limit and the reverse. That is why the functions named Obergrenze
        // and Maximum fill the lower slots of the O2 row.
        TStufenZeile r = co2 ? TStufenZeile{Tst[450],
                                            &w.Co2W[s],
                                            &w.Co2W[partner],
                                            f_CO2Untergrenze(n, s),
                                            f_CO2Obergrenze(n, s),
                                            f_CO2Minimum(n, s),
                                            f_CO2Maximum(n, s),
                                            6230,
                                            6230}
                             : TStufenZeile{Tst[1492],
                                            &w.O2W[s],
                                            &w.O2W[partner],
                                            f_O2ZuCO2Obergrenze(n, s),
                                            f_O2ZuCO2Untergrenze(n, s),
                                            f_O2ZuCO2Maximum(n, s),
                                            f_O2ZuCO2Minimum(n, s),
                                            6232,
                                            6232};
        if (!co2 && s == 2) {
            std::int32_t x = 10;
            P_SeiteBildSetzen(form, x, zeile, FarbeFenster, true, Tst[1492], "Achtung1", 0, 0);
        }
        r.Knopf = [] { Umschalten(AktComData1.AlterCo2O2); };
        r.KnopfHinweis = Einzahl(450) + " / " + Einzahl(1492);
        r.KnopfBild = f_ZustandsSymbol(AktComData1.AlterCo2O2.Nr, 1, 2);
        StufenZeile(form, zeile, spalte, posCode, r);
    }

    // Mass flow, or volume flow with the operating volume flow beneath.
    const TRueckruf mV = [] { Umschalten(AktComData1.AltermV); };
    const std::string mVHinweis = Einzahl(1270) + " / " + Einzahl(1454);
    const std::string mVBild = f_ZustandsSymbol(AktComData1.AltermV.Nr, 1, 2);
    // Both branches carry the same button, so whichever quantity is on show, the user can switch
    // to the other. The mass flow is bounded by the constants 0 and 500000, the volume flow by
    // limits worked out for the record and stage.
    if (AktComData1.AltermV.Nr != 2) {
        TStufenZeile r{Tst[1270],
                       &w.mW[s],
                       &w.mW[partner],
                       f_MassenstromUntergrenze(n, s),
                       f_MassenstromObergrenze(n, s),
                       0,
                       500000,
                       6240,
                       6240};
        r.Knopf = mV;
        r.KnopfHinweis = mVHinweis;
        r.KnopfBild = mVBild;
        StufenZeile(form, zeile, spalte, posCode, r);
    } else {
        TStufenZeile r{Tst[1454],
                       &w.VW[s],
                       &w.VW[partner],
                       f_VolumenstromUntergrenze(n, s),
                       f_VolumenstromObergrenze(n, s),
                       f_VolumenstromMinimum(n, s),
                       f_VolumenstromMaximum(n, s),
                       6242,
                       6242};
        r.Knopf = mV;
        r.KnopfHinweis = mVHinweis;
        r.KnopfBild = mVBild;
        StufenZeile(form, zeile, spalte, posCode, r);
        std::string betrieb;
        P_BetriebsvolumenstromText(n, s, betrieb);
        // Stage 2 writes the caption and the reference pressure for the whole line; stage 1 adds
        // just its own value in its column, so nothing is printed twice.
        if (s == 2)
            P_LinkerTextZweiTexte(form, zeile, spalte, spalte + 16,
                                  f_TextMitBegriffen(Tst[2381]), betrieb, "(1013 hPa)", true, 0);
        else
            P_Text(form, zeile, spalte, betrieb, true, 0);
        P_HalbeZeile(zeile);
    }

    // Temperature.
    StufenZeile(form, zeile, spalte, posCode,
                {Tst[1997], &w.TW[s], &w.TW[partner], f_TemperaturUntergrenze(n, s),
                 f_TemperaturObergrenze(n, s), 0, 10000, 6250, 6250, [] {
                     // The classification is taken from the generator again before the common
                     // reaction runs, as it is after a change of pressure.
                     P_KlassifizierungAusWerz();
                     P_WerzEingabeGeaendert();
                 }});
    P_HalbeZeile(zeile);

    // Pressure magnitude with its sign.
    P_WerzDruckBetragSetzen(n);
    // Without mechanical draught the sign is fixed at 1. A -1 kept from an earlier setting would
    // otherwise still bring up the picture for negative pressure below.
    if (!mechanischerZug) w.PWXFak.Nr = 1;
    // A sign means nothing for zero, so one of the two stages must have a pressure: 0 and 15
    // qualify, 0 and 0 do not. The status is read from stage 2 whichever stage is being built, so
    // both columns reach the same answer and show or omit the button together.
    const bool vorzeichen = !(f_Gleich(w.PW[s].Wert, 0) && f_Gleich(w.PW[partner].Wert, 0)) &&
                            !f_FlagsGesetzt(w.PW[2].Status, 1) && mechanischerZug && !f_IstKundenversion90();
    const bool motor = f_WerzIstMotor(n, 'E');
    TStufenZeile druck{f_WaermeerzeugerText1287(n, 0),
                       &w.PWX[s],
                       &w.PWX[partner],
                       0,
                       motor ? 2000.0 : 1000.0,
                       0,
                       10000,
                       6260,
                       6260,
                       P_WerzDruckBetragGeaendert};
    if (vorzeichen) {
        druck.Knopf = DruckVorzeichenUmschalten;
        druck.KnopfHinweis = Tst[2076];
        druck.KnopfBild = f_ZustandsSymbol(w.PWXFak.Nr, 1, -1);
    }
    // Kept because StufenZeile moves `zeile` on, while the picture and the sign choice belong on
    // the pressure row itself.
    const std::int32_t druckZeile = zeile;
    StufenZeile(form, zeile, spalte, posCode, druck);
    if (s == 2) {
        const bool kleinste = f_WerzMitKleinsterLeistung(n);
        // The picture needs a negative sign and a magnitude other than zero. Stage 1 counts only
        // when the record has a smallest output; a leftover value in an unused stage does not
        // trigger it.
        if (w.PWXFak.Nr < 0 && (!f_Gleich(w.PWX[2].Wert, 0) || (kleinste && !f_Gleich(w.PWX[1].Wert, 0)))) {
            std::int32_t x = form ? form->NutzBreite - 27 : 0;
            P_SeiteBildSetzen(form, x, druckZeile - 4, FarbeFenster, true, Einzahl(99) + " " + Einzahl(2046),
                              "S_DruckP", 0, 0);
        }
        // A separate copy takes the row advance of this field, which shares its row with the
        // pressure. Passing `zeile` would push the result line down in stage 2 only.
        std::int32_t wahlZeile = druckZeile;
        P_AlternativFeld(
            form, wahlZeile, spalte + 14, Einzahl(2298) + " / " + Einzahl(2046), &w.PWXFak, 1, -1, {6262},
            [] {
                P_WerzDruckBetragGeaendert();
                P_UeberdruckOhneWerzAbschalten();
            },
            f_ZweiTexte(Tst[2299], Tst[2047]), vorzeichen);
    }

    // The calculated pressure at the outlet, while the results are current.
    if (ErgebnisseGueltig == 0) return;
    // Index of the result text: stage 2 takes 0 and stage 1 takes 1, with 2 added for selections
    // whose last three digits are 1 or 3. Selection 2003 leaves 3, so stage 2 reads index 2 and
    // stage 1 reads index 3.
    int v = s == 2 ? 0 : 1;
    std::string hinweis;
    const std::int32_t ergebnisArt = ErgebnisAuswahl.Nr % 1000;
    if (ergebnisArt == 1 || ergebnisArt == 3) {
        v += 2;
        hinweis = Einzahl(1342);
    } else if (f_NLVVorhanden()) {
        hinweis = Einzahl(1540);
    }
    hinweis = f_InKlammern(hinweis, "(", ")");
    const bool kleinste = f_WerzMitKleinsterLeistung(n);
    if (f_EinzelWerzUeberdruck()) {
        if (s == 2)
            P_LinkerTextMitTexten(form, zeile, spalte, Tst[1981], {spalte, spalte + 16},
                                  {f_ErgebnisWertAText(v), hinweis}, true, 0);
        else if (kleinste)
            P_Text(form, zeile, spalte, f_ErgebnisWertAText(v), true, 0);
    } else if (f_EinzelWerzOhneUeberdruck()) {
        // The unit is written once, at the end of the line: stage 2 adds " Pa" when it stands
        // alone and leaves it to stage 1 when there is a smallest output.
        if (s == 2)
            P_LinkerTextMitTexten(form, zeile, spalte, Tst[1981], {spalte, spalte + 4, spalte + 16},
                                  {f_ErgebnisWertBText(v), kleinste ? "" : " Pa", hinweis}, true, 0);
        else if (kleinste)
            P_LinkerTextMitTexten(form, zeile, spalte, "", {spalte, spalte + 4},
                                  {f_ErgebnisWertBText(v), " Pa"}, true, 0);
    }
}

void P_WerzMassenstromZeilen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int partner, int s,
                             int n, const std::string& posCode) {
    if (s == 2) {
        P_Trennlinie(form, zeile, 1, true);
        P_FetterLinkerText(form, zeile, spalte, Tst[996], true);
    } else {
        // Two row steps take the place of the rule and heading that stage 2 draws, to bring the
        // rows of stage 1 level with those beside it.
        P_NaechsteZeile(zeile);
        P_NaechsteZeile(zeile);
    }
    P_HalbeZeile(zeile);
    // Both stages are split up before a row is placed, because each row points at the share of its
    // own stage and at that of the partner. The test avoids splitting the same stage twice.
    P_WerzMassenstromAufteilen(n, s);
    if (partner != s) P_WerzMassenstromAufteilen(n, partner);
    constexpr int Bezeichnungen[] = {2376, 2379, 2380};
    // The shares are counted from 1 and the captions from 0, hence the i - 1: share 1 goes with
    // caption 2376, share 3 with 2380.
    for (int i = 1; i <= 3; ++i)
        StufenZeile(form, zeile, spalte, posCode,
                    {f_TextMitBegriffen(Tst[Bezeichnungen[i - 1]]), &WerzMassenstromAnteile[s][i],
                     &WerzMassenstromAnteile[partner][i], 0, 1e10, 0, 1e10, 6240, 6240,
                     P_WerzEingabeGeaendert});
}

// ---- open fireplace -------------------------------------------------------------------------------

void P_OffenerKaminFelder(TzqForm* form, int n) {
    // Stands in for the usual body of page 60. The opening's sides, shape and dimensions are
    // entered first, and the values derived from them follow for stage 2 alone. The order within
    // the build matters: the shape is corrected before the derivation, which in turn precedes the
    // rows that show its results.
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 22, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t navi = 0;
    P_NaviButtonsVormerken(form, zeile, navi);
    TWerzE& w = E(n);
    // An opening on more than one side always gets shape 4. The choice of shape is not offered
    // then, so an earlier selection could not be corrected by the user and would still enter the
    // area and the sketch.
    if (w.OKSeiten.Nr > 1) w.OKOeForm.Nr = 4;
    if (!SeiteWirdAktualisiert) P_WerzKatalogUebernehmen(n, true);
    // The flue-gas values follow the opening at every build, so the rows below show the
    // values of the dimensions just entered.
    P_WerzAbgasWerteAbleiten(n);

    P_Text(form, zeile, spalte, f_MeldungsText(40022), true, 0);
    // Counted from the top again instead of from the end of the message, so the fields below, and
    // the sketch at its fixed position, do not shift with the length of the text.
    zeile = f_ZeilenHoehe() + 36;
    P_Trennlinie(form, zeile, 1, true);

    constexpr std::int32_t Groesste = 2147483647;
    const bool mehrseitig = w.OKSeiten.Nr > 1;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1548], &w.OKSeiten, 1, Groesste, {6200}, {6200},
                  P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    if (mehrseitig)
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1546], &w.OKBoForm, 1, Groesste, {6201}, {6201},
                      P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    else
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1550], &w.OKOeForm, 1, Groesste, {6202}, {6202},
                      P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_Trennlinie(form, zeile, 1, true);

    // The sketch: the open sides from above and the opening from the front. The front
    // picture compares the height with the developed width of the opening.
    if (mehrseitig) P_TextAnZeile(form, 18, 10, "b", true, 0);
    P_TextAnZeile(form, 40, 28, "a", true, 0);
    std::int32_t x = 20;
    P_SeiteBildSetzen(form, x, 12, FarbeFenster, true, f_AuswahlText(w.OKSeiten, {6200}),
                      f_OeffnungsSeitenSchluessel(w.OKSeiten.Nr, w.OKBoForm.Nr), 25, 25);
    const double breite = f_QuerschnittHilfsmass(w.OKSeiten.Nr, w.OKBoForm.Nr, w.OKBoA.Wert, w.OKBoB.Wert);
    P_SeiteBildSetzen(form, x, 12, FarbeFenster, true, f_AuswahlText(w.OKOeForm, {6202}),
                      f_OeffnungsFormSchluessel(w.OKOeForm.Nr, w.OKOeH.Wert, breite), 25, 25);
    P_TextAnZeile(form, 18, 78, "h", true, 0);

    const std::int32_t ersteZeile = zeile;
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(1547) + " (a)", &w.OKBoA, 0.2, 1, 0, 10, {6207}, {6206},
               P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    if (mehrseitig)
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(1552) + " (b)", &w.OKBoB, 0.2, 1, 0, 10, {6208},
                   {6206}, P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(1549) + " (h)", &w.OKOeH, f_OKOeffnungGrenze(n, 2), 1, 0,
               10, {6206}, {6206}, P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);

    // Computed from the dimensions for display and not stored in the record here. The two
    // characters "%%" in the text give way to the value with its unit; a text without them is
    // shown unchanged.
    const double flaeche =
        f_Gerundet(5, f_QuerschnittFlaecheAusMassen(w.OKSeiten.Nr, w.OKBoForm.Nr, w.OKOeForm.Nr, w.OKBoA.Wert,
                                                    w.OKBoB.Wert, w.OKOeH.Wert));
    std::string text = Einzahl(1545);
    if (const std::size_t p = text.find("%%"); p != std::string::npos)
        text.replace(p, 2, f_AnzeigeWertMitEinheit(2, 2, flaeche));
    // Starts from the row of the first dimension, remembered earlier, so the area stands to the
    // right of the inputs rather than beneath them.
    std::int32_t textZeile = ersteZeile;
    P_Text(form, textZeile, spalte + 11, text, true, 0);

    // A fixed row: the number of dimension rows changes with the open sides, but the values below
    // keep their place.
    zeile = 198;
    P_WerzStufenWerte(form, zeile, spalte, false, 2, 2, n, "N.R.E");
}

// ---- page 61 ------------------------------------------------------------------------------------

void P_WerzDampfSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = 18;
    P_SeitenRahmen(form, -1, -1, -1, 14, spalte, true);
    const std::int32_t spalte2 = 28;
    SeitenTitel = f_WaermeerzeugerTitel(n, Tst[1419], false);
    TWerzE& w = E(n);
    // Where the output cannot be switched, the check field is set to 1 and given status 129, so
    // the early return below leaves the page with that field alone. Where it can, a status from an
    // earlier build is cleared again.
    if (f_WerzQNUmschaltbar(n)) {
        w.Check_Dampf.Status = 0;
    } else {
        w.Check_Dampf.Wert = 1;
        w.Check_Dampf.Status = 129;
    }
    std::int32_t zeile = f_ZeilenHoehe();
    P_CheckFeld(form, zeile, spalte, "N.X2", Tst[1419], &w.Check_Dampf, {6280}, P_WerzEingabeGeaendert, {},
                {}, "", "", 0, Tst[793] + "~" + Tst[793], true, 0);
    // Leaves before the stages are built, because building them overwrites QN. An output entered
    // directly on page 60 thus survives a visit to this page while steam is not ticked.
    if (w.Check_Dampf.Wert != 2) return;

    P_LaststufenAufbauen(
        n, zeile, spalte, spalte2,
        [&](int s, int partner, std::int32_t stufenSpalte, const std::string& bezeichnung,
            const std::string& posCode, std::int32_t& z) {
            P_FetterText(form, z, stufenSpalte, bezeichnung, true);
            P_Trennlinie(form, z, 1, true);
            StufenZeile(form, z, stufenSpalte, posCode,
                        {Tst[471], &w.Dampf_N[s], &w.Dampf_N[partner], 0, 10000, 0, 1000000, 6282, 6282});
            StufenZeile(form, z, stufenSpalte, posCode,
                        {Tst[469], &w.Dampf_P[s], &w.Dampf_P[partner], 0, 30, 0, 100, 6284, 6284});
            StufenZeile(form, z, stufenSpalte, posCode,
                        {Tst[1907], &w.Dampf_TSW[s], &w.Dampf_TSW[partner], 293, 393, 273, 473, 6286, 6286});
            P_Trennlinie(form, z, 1, true);
            // The output is worked out anew at every build from the three values above it and
            // written to the same QN that page 60 displays. As it is a result here, its row has an
            // empty reaction.
            w.QN[s].Wert = f_DampfWaermeleistung(w.Dampf_N[s].Wert, w.Dampf_P[s].Wert, w.Dampf_TSW[s].Wert);
            w.QN[s].Status = 129;
            StufenZeile(form, z, stufenSpalte, posCode,
                        {Tst[1417], &w.QN[s], &w.QN[partner], f_WerzQNUntergrenze(n, s),
                         f_WerzQNObergrenze(n, s), f_WerzQNKatalog(n, s), f_WerzQNObergrenzeEingabe(n, s),
                         6210, 6210, P_LeererRueckruf});
        });
}

// ---- page 67 ------------------------------------------------------------------------------------

void P_WerzVerbrennungsluftSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = 20;
    P_SeitenRahmen(form, -1, -1, 48, 22, spalte, true);
    const std::int32_t spalte2 = 29;
    SeitenTitel = f_WaermeerzeugerTitel(n, Tst[494], false);
    // Both steps are confined to a fresh build on this page, whereas page 60 repeats the
    // derivation on every refresh.
    if (!SeiteWirdAktualisiert) {
        P_WerzKatalogUebernehmen(n, true);
        P_WerzAbgasWerteAbleiten(n);
    }
    TWerzE& w = E(n);
    std::int32_t zeile = f_ZeilenHoehe();
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(1235) + " " + Einzahl(697), &w.Beta, 0.5, 1.5, 0, 10,
               {6420}, {6420}, P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);

    const bool kleinste = f_WerzMitKleinsterLeistung(n);
    std::string text = f_MeldungsText(kleinste ? 40622 : 40620);
    // Replaces a three-character mark with the air flow of a stage. It works on `text` by
    // reference, so the calls build on each other, and a mark that is absent leaves the text as it
    // is. The mark for stage 1 is filled only with a smallest output, matching the message chosen
    // above.
    const auto einsetzen = [&](const char* marke, int s) {
        if (const std::size_t p = text.find(marke); p != std::string::npos)
            text.replace(p, 3, f_AnzeigeWertMitEinheit(6, 1, f_WerzVerbrennungsluftStrom(n, s)));
    };
    einsetzen("%%2", 2);
    if (kleinste) einsetzen("%%1", 1);
    P_KleinerAbstand(zeile);
    P_Text(form, zeile, spalte, text, true, 0);
    P_Trennlinie(form, zeile, 1, true);

    // The condensate rows are for gas and oil; for other fuels the page ends after the combustion
    // air.
    if (!f_WerzKategorieGasOel(n)) return;
    P_LaststufenAufbauen(
        n, zeile, spalte, spalte2,
        [&](int s, int partner, std::int32_t stufenSpalte, const std::string& bezeichnung,
            const std::string& posCode, std::int32_t& z) {
            if (s == 2) {
                // The heading shares its row with the stage caption, so a copy absorbs its row
                // advance and `z` stays put for the caption.
                std::int32_t links = z;
                P_FetterLinkerText(form, links, spalte, Tst[1109], true);
            }
            P_FetterText(form, z, stufenSpalte, bezeichnung, true);
            P_Trennlinie(form, z, 1, true);
            StufenZeile(form, z, stufenSpalte, posCode,
                        {Tst[658], &w.KondensGrad[s], &w.KondensGrad[partner], 0, 1, 0, 1, 6410, 6410});
            // Shown without a list and with an empty reaction: the 0 makes StufenZeile pass an
            // empty list, and an edit would trigger nothing.
            StufenZeile(form, z, stufenSpalte, posCode,
                        {Tst[1110], &w.KondensMenge[s], &w.KondensMenge[partner], 0, 1, 0, 1, 6412, 0,
                         P_LeererRueckruf});
        });
}

// Has to run before one of these pages is shown. The number 61 must agree with the one the steam
// button on page 60 jumps to.
void P_WerzAbgasSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(60, P_WerzAbgasSeite);
    P_SeitenAufbauRegistrieren(61, P_WerzDampfSeite);
    P_SeitenAufbauRegistrieren(67, P_WerzVerbrennungsluftSeite);
}

} // namespace ofenix
