/*
 * Builds the pages for an appliance's pressures and characteristic curves (63), outlet (65) and
 * transition piece (66), for the RSS and its curve (68, 69) and for the WT (70), with their change
 * reactions. Builders take the record number from `f_WerzSatzDerSeite`, reactions from `Satz()`,
 * and the same number indexes `WerzE`, `RSSE` and `WTE`. Building a page also writes: catalogue
 * values, flags and derived values enter the record before the fields that show them. The outlet
 * kept in `StutzenVorher` links a build of page 65 with the next reaction, which clears dependent
 * section dimensions if the outlet has changed.
 */
#include "ui/pages/heat_generator_curve_pages.h"

#include "calc/calc_state.h"
#include "common/common_services.h"
#include "common/flag_words.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "components/classification_input.h"
#include "components/fitting_resistance.h"
#include "components/heat_generator_limits.h"
#include "components/heat_generator_predicates.h"
#include "components/load_stages.h"
#include "model/category_texts.h"
#include "model/component_descriptions.h"
#include "model/component_rules.h"
#include "model/cross_section_geometry.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/manufacturer_filter.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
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
#include "ui/pages/heat_generator_flue_gas_pages.h"
#include "ui/pages/heat_generator_formulas.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

#include <algorithm>
#include <span>

namespace ofenix {

// Stands in for bit 1 of the pressure status in the record: each build of the pressure fields sets
// it from stage 2, and switching it writes the bit back to both stages.
TCheckWert WerzDruckAutomatik{'C', 0, 1};
// The rows of the pressure magnitude are bound to these two values and not to the record; each
// build fills them from `PWX`.
rtl::Array<TRealWert, 1, 2> WerzDruckBetragAnzeige{{{{'R', 129, 0, 14, 1}, {'R', 129, 0, 14, 1}}}};
// End of the volume-flow axis of the RSS diagram in m³/h. It is not part of a record, so a chosen
// range holds for every appliance shown afterwards.
TRealWert RSSDiagrammBereich{'R', 0, 50, 6, 1};

namespace {

constexpr std::int32_t Groesste = 2147483647;
// Red stands in the lowest byte: 216 + 73 * 256 + 64 * 65536 = 4213208.
constexpr std::int32_t Rot = 64 << 16 | 73 << 8 | 216;    // RGB (216, 73, 64)
constexpr std::int32_t Blau = 199 << 16 | 151 << 8 | 143; // RGB (143, 151, 199)

TWerzE& E(int n) {
    return EDaten->WerzE[n];
}

int Satz() {
    return f_WerzReaktionsSatz();
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

void InfoKnopf(TzqForm* form, std::int32_t zeile, const TRueckruf& reaktion) {
    P_SetzeButton(form, zeile - 4, 0, "SB_Info", Einzahl(996), reaktion, 0, 0, 0, true, 0, false, 25, 25);
}

// The curve set of a curve kind: its units digit; a kind a damaged record holds outside the
// two sets counts as set 2.
int KurvenSatz(std::int32_t art) {
    // Kinds 11 and 21 use set 1, kinds 12 and 22 set 2; a kind such as 10 also falls to set 2.
    return art % 10 == 1 ? 1 : 2;
}

// The outlet before the edit: the page keeps it at every build, as every commit builds the
// page again.
struct TStutzenStand {
    // The record number is kept with the dimensions, so that sizes remembered for one appliance
    // are never taken as the former state of another.
    int Satz = 0;
    double QX = 0;
    double QY = 0;
} StutzenVorher;

void StutzenMerken(int n) {
    StutzenVorher = {n, E(n).QS[1].QX.Wert, E(n).QS[1].QY.Wert};
}

// The classification derived section dimensions from the outlet; a changed outlet clears them.
void StutzenVergleichen(int n) {
    const TQuerschnittE& q = E(n).QS[1];
    // Both dimensions must match for the same record. In every other case the section dimensions
    // are cleared and the new outlet is remembered, so a second reaction without a further change
    // clears nothing.
    if (StutzenVorher.Satz == n && f_Gleich(StutzenVorher.QX, q.QX.Wert) &&
        f_Gleich(StutzenVorher.QY, q.QY.Wert))
        return;
    P_KlassQuerschnittsMasseLoeschen();
    StutzenMerken(n);
}

// The info text with its references resolved and without the marks of a marked remark,
// which is shown once.
std::string InfoMitMeldung(const std::string& titel) {
    std::string info = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 1), markiert;
    P_HoleMarkiertenText(info, markiert);
    if (!markiert.empty()) f_MeldungNrZeigen(MeldungOK, titel, 15100, {markiert});
    return info;
}

// Builds a number row for one value or for two load stages side by side; `daten2` is null where
// there is just one. A `liste` of 0 means that the row has no list, and an empty list set is
// passed on.
void ZahlZeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
               const std::string& bezeichnung, TRealWert* daten, TRealWert* daten2, double empfMin,
               double empfMax, double min, double max, std::int32_t hilfe, std::int32_t liste,
               const TRueckruf& beiAenderung) {
    const std::int32_t hilfen[] = {hilfe};
    const std::int32_t listen[] = {liste};
    P_ZahlFeld2(form, zeile, spalte, posCode, bezeichnung, daten, daten2, empfMin, empfMax, min, max,
                TGanzzahlen(std::span<const std::int32_t>(hilfen)),
                liste != 0 ? TGanzzahlen(std::span<const std::int32_t>(listen)) : TGanzzahlen{}, beiAenderung,
                {}, {}, "", "", 0, "", true, {}, 0);
}

void AllePWG() {
    const int n = Satz();
    // Runs from stage 2 down to the first stage in use, so an appliance whose first stage is 2 has
    // just that one adjusted. The curves are set afterwards, when the pressures of all its stages
    // agree.
    for (int s = 2; s >= f_ErsteLaststufe(n); --s)
        P_WerzDruckwerteAbgleichen(n, s, 'E', "PWG");
    P_WerzKennlinienSetzen(n, 0, true);
    // A changed PWG also reaches the classification, so that is derived again and the section
    // dimensions depending on it are cleared.
    P_KlassifizierungAusWerz();
    P_KlassQuerschnittsMasseLoeschen();
    P_WerzEingabeGeaendert();
}

// Same course as `AllePWG` for the HGV values, but classification and section dimensions stay
// untouched.
void AlleHGV() {
    const int n = Satz();
    for (int s = 2; s >= f_ErsteLaststufe(n); --s)
        P_WerzDruckwerteAbgleichen(n, s, 'E', "HGV");
    P_WerzKennlinienSetzen(n, 0, true);
    P_WerzEingabeGeaendert();
}

// A curve of the current record as a diagram slot.
template <double (*F)(double)> double Kurve(int, double x) {
    // Gives a function of x alone the two-argument form of a diagram slot and ignores the first
    // argument. The function is a template argument, so each curve has to be named at compile
    // time.
    return F(x);
}

// Works on a copy of the cross-section, so the caller's record cannot change here.
double Flaeche(TQuerschnittE q) {
    return f_QuerschnittFlaeche(q, true);
}

} // namespace

// ---- take-over targets and filters --------------------------------------------------------------

void P_WTUebernahmeZiele(int n, TWTZiele& ziele) {
    // Emptied first, so that a number without a record leaves no target pointing to another one.
    ziele.fill(TWertRef{});
    if (!EDaten->WTE.InRange(n)) return;
    TWT& t = EDaten->WTE[n];
    // The targets are handed over by position, so their order matters. Where both stages occur,
    // stage 2 stands before stage 1.
    ziele = {&t.AlterZetaDP, &t.Zeta,       &t.dP[2],      &t.QX_Werz,    &t.QS[1].QX,   &t.QNGrenz[2],
             &t.QNGrenz[1],  &t.T1Grenz[2], &t.T1Grenz[1], &t.T2Grenz[2], &t.T2Grenz[1], &t.T2[2]};
}

void P_RSSUebernahmeZiele(int n, TRSSZiele& ziele) {
    ziele.fill(TWertRef{});
    if (!EDaten->RSSE.InRange(n)) return;
    TRSS& r = EDaten->RSSE[n];
    ziele = {&r.AlterZetaDP, &r.Zeta, &r.dP, &r.a[0], &r.a[1], &r.a[2], &r.a[3], &r.a[4]};
}

std::string P_WTTypFilter(int n) {
    if (!EDaten->WerzE.InRange(n)) return "X";
    // The tens digit of the category decides: 123 / 10 gives 12, whose last digit 2 selects "G1".
    // A digit without a case gives "X", as does a missing record.
    switch (E(n).Kategorie.Nr / 10 % 10) {
    case 1:
    case 6:
        // The literal is split because the digit after it would otherwise be read as part of the
        // hexadecimal escape.
        return "\xD6"
               "1";
    case 2:
    case 7:
        return "G1";
    case 3:
        return "\xD6"
               "0";
    case 4:
        return "G0";
    case 5:
        return "F";
    default:
        return "X";
    }
}

// ---- change reactions -----------------------------------------------------------------------------

void P_WerzDruckAutomatikSchalten() {
    TWerzE& w = E(Satz());
    // Both stages get the same state, as the check box shows that of stage 2 alone.
    for (int s = 2; s >= 1; --s) {
        if (WerzDruckAutomatik.Wert == 2)
            P_FlagsSetzen(w.PW[s].Status, 1);
        else
            P_FlagsLoeschen(w.PW[s].Status, 1);
    }
    P_WerzEingabeGeaendert();
}

void P_WerzStutzenGeaendert() {
    const int n = Satz();
    TWerzE& w = E(n);
    // A concentric air connection surrounds the outlet: an entered one grows with a wider
    // outlet, and one already wider (the input check wants 20 mm more) keeps its size. One not
    // entered yet stays empty: the outlet's own size is no concentric air connection, and the
    // input check would reject the size given to it.
    if (w.WLALage.Nr != 2) {
        // Width and height are treated separately. With an outlet of 0.15, an air connection of
        // 0.13 grows to 0.15, one of 0.20 stays, and one of 0 is left empty.
        if (f_Groesser(w.QS[2].QX.Wert, 0) && f_Groesser(w.QS[1].QX.Wert, w.QS[2].QX.Wert))
            w.QS[2].QX.Wert = w.QS[1].QX.Wert;
        if (f_Groesser(w.QS[2].QY.Wert, 0) && f_Groesser(w.QS[1].QY.Wert, w.QS[2].QY.Wert))
            w.QS[2].QY.Wert = w.QS[1].QY.Wert;
    }
    StutzenVergleichen(n);
    P_WerzEingabeGeaendert();
}

void P_WerzLuftStutzenGeaendert() {
    const int n = Satz();
    TWerzE& w = E(n);
    // The outlet lies inside a concentric air connection: an air connection narrower than the
    // outlet narrows it; a wider one leaves the outlet as it is.
    if (w.WLALage.Nr != 2) {
        if (f_Groesser(w.QS[1].QX.Wert, w.QS[2].QX.Wert)) w.QS[1].QX.Wert = w.QS[2].QX.Wert;
        if (f_Groesser(w.QS[1].QY.Wert, w.QS[2].QY.Wert)) w.QS[1].QY.Wert = w.QS[2].QY.Wert;
    }
    // A narrowed outlet is a changed outlet.
    StutzenVergleichen(n);
    P_WerzEingabeGeaendert();
}

void P_RSSHerstellerGeaendert() {
    // The manufacturer is settled first; the type reaction then renews the type texts and reports
    // the change, so nothing more is needed here.
    P_HerstellerWahlSetzen(EDaten->RSSE[Satz()]);
    P_RSSTypGeaendert();
}

void P_RSSTypGeaendert() {
    TRSS& r = EDaten->RSSE[Satz()];
    r.TypInfo.Text.clear();
    r.TypZusInfo.Text.clear();
    // The entry -1 becomes 0 and loses its text. A plain 0 keeps a typed text but has no info, and
    // a number above 0 takes its info from the selection just made.
    if (r.Typ.Nr == -1) {
        r.Typ.Nr = 0;
        r.Typ.Text.clear();
    } else if (r.Typ.Nr > 0) {
        r.TypInfo.Text = AuswRec.Rest;
        r.TypZusInfo.Text = InfoMitMeldung(f_Verkette({r.Hersteller.Text, " ", r.Typ.Text}));
    }
    P_WerzEingabeGeaendert();
}

void P_WTHerstellerGeaendert() {
    P_HerstellerWahlSetzen(EDaten->WTE[Satz()]);
    P_WTTypGeaendert();
}

void P_WTTypGeaendert() {
    TWT& t = EDaten->WTE[Satz()];
    t.TypInfo.Text.clear();
    t.TypZusInfo.Text.clear();
    // Stored as 0 before the next test, so an emptied choice also reaches the branch that detaches
    // the values from the catalogue.
    if (t.Typ.Nr == -1) {
        t.Typ.Nr = 0;
        t.Typ.Text.clear();
    }
    if (t.Typ.Nr != 0) {
        t.TypInfo.Text = AuswRec.Rest;
        t.TypZusInfo.Text = InfoMitMeldung(f_Verkette({t.Hersteller.Text, " ", t.Typ.Text}));
    } else {
        // Without a product nothing follows the catalogue any more.
        for (std::int32_t* z : {&t.AlterZetaDP.Status, &t.Zeta.Status, &t.QS[1].QForm.Status,
                                &t.QS[1].QX.Status, &t.QS[1].QY.Status, &t.ZugBedarfKompensieren.Status})
            P_FlagsLoeschen(*z, 1);
        for (int s = 1; s <= 2; ++s)
            for (TRealWert* r :
                 {&t.QNGrenz[s], &t.T1Grenz[s], &t.Q[s], &t.xEta[s], &t.T1[s], &t.T2[s], &t.dP[s]})
                P_FlagsLoeschen(r->Status, 1);
    }
    P_WerzEingabeGeaendert();
}

// ---- page 63 --------------------------------------------------------------------------------------

void P_WerzDruckFelder(TzqForm* form, std::int32_t& zeile, std::int32_t c1, int n, std::int32_t c2) {
    // Marks and stage 1 are brought into line first, since the check box below reads its state
    // from the status flags. Then each load stage gets its rows, and last the sign of the pressure
    // is put into words.
    TWerzE& w = E(n);
    P_WerzDruckMarken(n);
    P_WerzDruckStufe1Angleichen(n);
    WerzDruckAutomatik.Wert = f_FlagsGesetzt(w.PW[2].Status, 1) ? 2 : 1;
    const bool produkt = f_WerzProduktGewaehlt(n);
    P_CheckFeld(form, zeile, c1, "N.C", Tst[produkt ? 933 : 1455], &WerzDruckAutomatik, {},
                P_WerzDruckAutomatikSchalten, {}, {}, "", "", 0, "", true, 0);
    P_Trennlinie(form, zeile, 1, true);

    const bool motor = f_WerzIstMotor(n, 'E');
    // An engine is treated as having a fan, whatever `f_WerzMitGeblaese` answers.
    const bool mitGeblaese = motor || f_WerzMitGeblaese(n, 'E');
    std::int32_t betragZeile = zeile;
    // The callback runs once per load stage; `partner` names the stage whose value shares the row,
    // and `z` is the row the callback moves on. It also records where the magnitude row begins,
    // because the sign text is placed there after the last stage.
    P_LaststufenAufbauen(n, zeile, c1, c2,
                         [&](int s, int partner, std::int32_t spalte, const std::string& bezeichnung,
                             const std::string& posCode, std::int32_t& z) {
                             P_WerzDruckwerteSetzen(n, s, produkt);
                             P_WerzDruckBetragSetzen(n);
                             P_FetterText(form, z, spalte, bezeichnung, true);

                             // Set before the row is built, so that the field already appears with
                             // the flag.
                             if (!mitGeblaese) P_FlagsSetzen(w.PWG[s].Status, 1);
                             const double grenze = f_DruckObergrenze(n, s);
                             ZahlZeile(form, z, spalte, posCode, Tst[motor ? 1603 : 840], &w.PWG[s],
                                       &w.PWG[partner], 0, grenze, 0, 10000, 6264, 6260, AllePWG);
                             ZahlZeile(form, z, spalte, posCode, Tst[923], &w.HGV[s], &w.HGV[partner], 0,
                                       grenze, 0, 10000, 6264, 6260, AlleHGV);
                             // Both magnitudes are copied on each pass, because the row shows the
                             // partner stage too.
                             for (int i = 1; i <= 2; ++i)
                                 WerzDruckBetragAnzeige[i].Wert = w.PWX[i].Wert;
                             WerzDruckBetragAnzeige[s].Status = 129;
                             betragZeile = z;
                             ZahlZeile(form, z, spalte, posCode, f_WaermeerzeugerText1287(n, 0),
                                       &WerzDruckBetragAnzeige[s], &WerzDruckBetragAnzeige[partner], 0,
                                       grenze, 0, 10000, 6264, 6260, P_WerzDruckBetragGeaendert);
                         });

    // The sign of the pressure in words, beside the magnitudes.
    const double p1 = w.PW[f_ErsteLaststufe(n)].Wert, p2 = w.PW[2].Wert;
    // With a single stage both names refer to stage 2. When both pressures are 0 there is no sign
    // to name, and the text is left out.
    if (f_Gleich(p1, 0) && f_Gleich(p2, 0)) return;
    // Text 2299 needs two pressures that are not negative: 10 and 4 show it, while 5 and -3 show
    // text 2047.
    const bool unterdruck = !f_Kleiner(p1, 0) && !f_Kleiner(p2, 0);
    P_TextAnZeile(form, betragZeile, f_SpaltenPixel(c1 + 12),
                  f_InKlammern(Einzahl(unterdruck ? 2299 : 2047), "(", ")"), true, 0);
}

namespace {

// What the pressure and the temperature diagram share: size, the load axis from 0 to 2.2,
// the line widths and colours of the two curves and the curve kind as title.
void KennlinienDiagramm(TDiagRec& d, int n) {
    // The defaults come first because the lines below overwrite parts of them. The vertical axis
    // and the two curve functions are still open afterwards and must be set by the caller.
    P_DiagrammKurvenVorbelegen(d);
    d.KurvenAnzahl = 2;
    d.Breite = 196;
    d.Hoehe = 170;
    d.RandLinks = d.RandUnten = 40;
    d.XMin = 0;
    d.XMax = 2.2;
    d.XText = CommonServices().FormelZeichen(17030, 1);
    d.XLinien = "L1 0,0;L2 1,0;L1 2,0";
    for (int k = 1; k <= 2; ++k) {
        d.XVon[k] = 0;
        d.XBis[k] = 2.2;
        d.LinienBreite[k] = 2;
    }
    d.Farbe[1] = Rot;
    d.Farbe[2] = Blau;
    d.Titel = f_AuswahlText(E(n).Kennlinie.Art, {6510});
}

} // namespace

void P_WerzDruckDiagramm(TDiagRec& d, int n, int M) {
    KennlinienDiagramm(d, n);
    d.YText = CommonServices().FormelZeichen(16180, 1) + " (Pa)";
    const double z = f_WerzZugbedarf(n, M);
    // The axis reaches 20 Pa to either side of the draught requirement, which is drawn as a line
    // in the middle: 12 Pa gives a range from -8 to 32.
    d.YMin = z - 20;
    d.YMax = z + 20;
    d.YLinien = "L2 " + f_ZahlAlsText(z);
    // With a draught aid the first curve is replaced by a vertical line at load 1; the second
    // curve is drawn in both cases.
    if (f_WerzMitZugHilfe(n)) {
        d.Kurve[1] = KurveSenkrecht;
        d.XSenkrecht[1] = 1.0;
    } else {
        // The curve functions carry their set in the name, so the set is chosen here rather than
        // passed along.
        d.Kurve[1] = M == 1 ? Kurve<f_WerzDruckKurveI1> : Kurve<f_WerzDruckKurveI2>;
    }
    d.Kurve[2] = M == 1 ? Kurve<f_WerzDruckKurveA1> : Kurve<f_WerzDruckKurveA2>;
}

void P_WerzTemperaturDiagramm(TDiagRec& d, int n, int M) {
    KennlinienDiagramm(d, n);
    d.YText = CommonServices().FormelZeichen(20200, 1) + " (\xB0"
                                                         "C)";
    const double t = f_WerzAbgasTemperatur(n, M);
    d.YMin = 0;
    // Kelvin become degrees Celsius, and the axis ends at twice the flue-gas temperature but not
    // below 300: 453 K are 180 °C and give 360. An undefined temperature gives 300.
    d.YMax = f_Undefiniert(t) ? 300 : std::max(300.0, 2 * (t - 273));
    d.YLinien = "T1 " + f_ZahlAlsText(E(n).Kennlinie.ya[M][0].Wert) + ";L2 " + f_ZahlAlsText(t - 273);
    d.Kurve[1] = M == 1 ? Kurve<f_WerzTempKurveI1> : Kurve<f_WerzTempKurveI2>;
    d.Kurve[2] = M == 1 ? Kurve<f_WerzTempKurveA1> : Kurve<f_WerzTempKurveA2>;
}

void P_WerzKennlinienSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = 26;
    P_SeitenRahmen(form, -1, -1, SeitenBreite + 6, 20, spalte, true);
    const std::int32_t spalte2 = 35;
    SeitenTitel = f_WaermeerzeugerTitel(n, Tst[1076], false);
    // Done on a fresh build only; a refresh shows the record as it stands. The derived flue-gas
    // values follow the catalogue values because they may depend on them.
    if (!SeiteWirdAktualisiert) {
        P_WerzKatalogUebernehmen(n, true);
        P_WerzAbgasWerteAbleiten(n);
    }
    TWerzE& w = E(n);
    std::int32_t zeile = f_ZeilenHoehe();
    P_WerzDruckFelder(form, zeile, spalte, n, spalte2);
    P_Trennlinie(form, zeile, 1, true);

    // The diagram stands to the left of the fields and starts at this row, which the fields below
    // leave behind.
    const std::int32_t diagrammZeile = zeile;
    if (EDaten->WTE[n].Vorh.Wert == 2)
        InfoKnopf(form, zeile,
                  [] { ShellServices().HilfeZeigen({850}, Einzahl(996), f_MeldungsText(93100)); });
    TKennlinie& k = w.Kennlinie;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1077], &k.Art, 1, Groesste, {6510}, {6510},
                  P_LeererRueckruf, {}, {}, "", "", 0, f_WerzMitKleinsterLeistung(n) ? "T" : "V", true, {}, 0,
                  false);
    const bool zugHilfe = f_WerzMitZugHilfe(n);
    if (zugHilfe) P_Text(form, zeile, spalte, f_InKlammern(Einzahl(800), "(", ")"), true, 0);
    P_KleinerAbstand(zeile);
    const auto ueberschrift = [](int eintrag) {
        std::string text = Einzahl(eintrag);
        // Each "%%" in a heading becomes a line break. The replacement contains no "%%", so the
        // loop ends.
        for (std::size_t p = text.find("%%"); p != std::string::npos; p = text.find("%%"))
            text.replace(p, 2, "\r\n");
        return text;
    };
    // The two headings can differ in their number of lines; the rows below start under the longer
    // one.
    std::int32_t links = zeile, rechts = zeile;
    P_FetterText(form, links, spalte, ueberschrift(987), true);
    P_FetterText(form, rechts, spalte2, ueberschrift(298), true);
    zeile = std::max(links, rechts);

    const int m = KurvenSatz(k.Art.Nr);
    // Keeps bit 1, sets bit 2 and drops the rest: a status of 129 becomes 3, and 0 becomes 2. Only
    // the curve set on display is marked.
    const auto markieren = [](TRealWert& r) { r.Status = (r.Status & 1) | 2; };
    for (int i = 0; i <= 4; ++i) {
        markieren(k.bi[m][i]);
        markieren(k.ba[m][i]);
    }
    for (int i = 0; i <= 2; ++i) {
        markieren(k.yi[m][i]);
        markieren(k.ya[m][i]);
    }

    TDiagRec diagramm;
    std::int32_t y = diagrammZeile;
    const std::int32_t art = k.Art.Nr;
    // Kinds 10 to 19 show the pressure curves, all others the temperature curves. Kind 12 thus
    // means pressure with set 2, kind 21 temperature with set 1.
    if (art >= 10 && art <= 19) {
        // The curves have to be set before the diagram, which evaluates them.
        P_WerzKennlinienSetzen(n, 0, true);
        P_WerzDruckDiagramm(diagramm, n, m);
        P_SeiteDiagrammSetzen(form, y, 10, diagramm);
        // Without a defined draught requirement the diagram stays alone, and no coefficients are
        // offered for entry.
        if (f_Undefiniert(f_WerzZugbedarf(n, m))) return;
        for (int i = 0; i <= 4; ++i) {
            // With a draught aid the first curve is a fixed vertical line, so its coefficients are
            // flagged before their fields are built.
            if (zugHilfe) P_FlagsSetzen(k.bi[m][i].Status, 1);
            // The left field moves a copy of the row, the right one moves `zeile` itself. Both
            // thus stand on the same line, and the next coefficient goes below them.
            std::int32_t z = zeile;
            ZahlZeile(form, z, spalte, "N.R", f_IndexNameB(i), &k.bi[m][i], nullptr, -100, 100, -1000, 1000,
                      6520, 6520 + i, P_WerzEingabeGeaendert);
            ZahlZeile(form, zeile, spalte2, "0.R", "", &k.ba[m][i], nullptr, -100, 100, -1000, 1000, 6520,
                      6520 + i, P_WerzEingabeGeaendert);
        }
    } else {
        // The same course for the temperature curves, with three values per curve instead of five
        // coefficients.
        P_WerzKennlinienSetzen(n, 1, true);
        P_WerzTemperaturDiagramm(diagramm, n, m);
        P_SeiteDiagrammSetzen(form, y, 10, diagramm);
        for (int i = 0; i <= 2; ++i) {
            std::int32_t z = zeile;
            ZahlZeile(form, z, spalte, "N.R", f_IndexNameY(i), &k.yi[m][i], nullptr, -100, 100, -100, 1000,
                      6530, 6530 + i, P_WerzEingabeGeaendert);
            ZahlZeile(form, zeile, spalte2, "0.R", "", &k.ya[m][i], nullptr, -100, 100, -100, 1000, 6530,
                      6530 + i, P_WerzEingabeGeaendert);
        }
    }
}

// ---- pages 65 and 66 --------------------------------------------------------------------------------

void P_WerzStutzenSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 17, spalte, true);
    const std::string wort = f_WaermeerzeugerWort2(n);
    SeitenTitel = f_WaermeerzeugerTitel(n, wort, false);
    if (!SeiteWirdAktualisiert) P_WerzKatalogUebernehmen(n, true);
    // Remembered after the catalogue values have been taken over, so these do not count as an
    // outlet changed by the user.
    StutzenMerken(n);
    TWerzE& w = E(n);
    const std::string pruefText = Tst[306] + "~" + Tst[306];

    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t links = zeile;
    P_FetterLinkerText(form, links, spalte, wort, true);
    // This check box and the one at the foot of the page edit the same `QSAuto`. Their last
    // condition is opposite, so it is met for exactly one of them at a time.
    P_CheckFeld(form, zeile, spalte, "0.X1", Tst[306], &w.QSAuto, {6305}, P_WerzEingabeGeaendert, {}, {}, "",
                "", 0, pruefText, w.QSAuto.Wert == 2, 0);

    // With the value 2 the dimensions, the transition piece and the air connection are not offered
    // at all.
    if (w.QSAuto.Wert != 2) {
        P_HalbeZeile(zeile);
        TEingabeSeitenDienste& d = EingabeSeitenDienste();
        d.QuerschnittMassBlock(form, zeile, w.QS[1],
                               {spalte, "W", 90001, 0, 1000, 0, 1000, P_WerzStutzenGeaendert});
        const std::int32_t liste = f_AuswahlListe8634();
        // Shows the transition piece as a text and leads to page 66, where it is edited.
        P_FunktionsZeileMitButton(
            form, zeile, spalte, "N.X1", Tst[2052], {6140}, {}, {}, {}, "", "", 66, &w.UeWid.Art,
            f_WiderstandListeText(std::span<const TWidE>(&w.UeWid, 1), liste, false, -1, -1), true, 0, false);
        // Category 100 gets no air-connection rows. For the others, position and dimensions follow
        // only once the connection is marked as present.
        if (w.Kategorie.Nr != 100) {
            P_Trennlinie(form, zeile, 1, true);
            P_CheckFeld(form, zeile, spalte, "N.C", f_TextFettOffen(Einzahl(1237)), &w.WLAVorh, {6820},
                        P_WerzStutzenGeaendert, {}, {}, "", "", 0, "", true, 0);
            P_HalbeZeile(zeile);
            if (w.WLAVorh.Wert == 2) {
                P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1152], &w.WLALage, 1, Groesste, {6810}, {6810},
                              P_WerzStutzenGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
                d.QuerschnittMassBlock(form, zeile, w.QS[2],
                                       {spalte, "I", 90001, 0, 1000, 0, 1000, P_WerzLuftStutzenGeaendert});
            }
        }
    }

    zeile = f_BlockOben(form ? form->InnenHoehe : 0, zeile, 3);
    P_Trennlinie(form, zeile, 1, true);
    P_CheckFeld(form, zeile, spalte, "0.X1", wort, &w.QSAuto, {6305}, P_WerzEingabeGeaendert, {}, {}, "", "",
                0, pruefText, w.QSAuto.Wert != 2, 0);
}

void P_WerzUebergangSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 12, spalte, true);
    TWerzE& w = E(n);
    TWidE& wid = w.UeWid;
    const std::int32_t liste = f_AuswahlListe8634();
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, zeile - 4, FarbeFenster, true, f_AuswahlText(wid.Art, {liste}),
                      f_FormstueckSchluessel(wid.Art.Nr, wid.Win.Wert), 25, 25);
    // There is exactly one transition piece per outlet, and the page has no field for the number.
    wid.Anz.Nr = 1;

    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[230], &wid.Art, 1, Groesste, {6850}, {liste},
                  P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, {&wid.Win, &wid.Zeta}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    // A fitting without an angle has the angle flagged before the field is built.
    if (!f_FormstueckMitWinkel(wid.Art.Nr)) P_FlagsSetzen(wid.Win.Status, 1);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2265], &wid.Win, 0, 90, 0, 90, {6852}, {8622},
               P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);

    // The coefficient is shown only to check it in the test mode of a one-appliance project.
    if (TestModus && f_IstEFB()) {
        // The coefficient is worked out only while bit 1 is set; a value without the flag stays as
        // entered.
        if (f_FlagsGesetzt(wid.Zeta.Status, 1)) {
            const TWT& wt = EDaten->WTE[n];
            // With a WT present its outlet is the one that meets the connecting piece, so its area
            // replaces that of the appliance.
            const double auslass = Flaeche(wt.Vorh.Wert == 2 ? wt.QS[1] : w.QS[1]);
            const int vm = f_VManSatz(1);
            // When element 1 has no connecting-piece record, the area is passed on as undefined.
            const double verbindung =
                EDaten->AKManE.InRange(vm) ? Flaeche(EDaten->AKManE[vm].QS[1]) : Undefiniert;
            wid.Zeta.Wert = f_ZetaFormstueck(wid.Art.Nr, 2, auslass, verbindung, wid.Win.Wert);
        }
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2292], &wid.Zeta, 0, 100, -100, 100, {6854}, {8624},
                   P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    }
    P_NaechsteZeile(zeile);
    P_Text(form, zeile, spalte, f_MeldungsText(40010), true, 0);
}

// ---- pages 68 and 69 --------------------------------------------------------------------------------

void P_WerzRSSSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = 20;
    P_SeitenRahmen(form, -1, -1, 48, 22, spalte, true);
    SeitenTitel = f_WaermeerzeugerTitel(n, Tst[1764], false);
    // As on page 63, a refresh skips this and keeps the record as it stands.
    if (!SeiteWirdAktualisiert) {
        P_WerzKatalogUebernehmen(n, true);
        P_WerzAbgasWerteAbleiten(n);
    }
    TRSS& r = EDaten->RSSE[n];
    const bool mechanisch = f_WerzMechanischerZugE(n);
    // The RSS can be chosen only with mechanical draught. Otherwise both switches are forced to 1,
    // which hides every row below them, and the page ends with message 72072.
    if (mechanisch) {
        r.Vorh.Status = r.ImWErz.Status = 0;
    } else {
        r.Vorh.Wert = r.ImWErz.Wert = 1;
        r.Vorh.Status = r.ImWErz.Status = 129;
    }

    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, zeile - 4, FarbeFenster, true, Tst[1764], "RSS", 0, 0);
    P_CheckFeld(form, zeile, spalte, "N.X2", f_TextFettOffen(Einzahl(1764)), &r.Vorh, {6450},
                P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, 0);
    P_Trennlinie(form, zeile, 1, true);

    if (r.Vorh.Wert == 2) {
        P_CheckFeld(form, zeile, spalte, "N.C", Tst[985], &r.ImWErz, {6451}, P_WerzEingabeGeaendert, {}, {},
                    "", "", 0, "", true, 0);
        P_HalbeZeile(zeile);
        // A value of 2 skips manufacturer, type and resistance.
        if (r.ImWErz.Wert != 2) {
            r.Hersteller.Status = 0;
            HerstellerFilter = EingabeSeitenDienste().HerstellerFilterVorgabe();
            if (!HerstellerFilter.empty()) {
                // A preset filter also switches the list choice in the user configuration, not
                // just on this page.
                UserCfg.SchoHerListe.Nr = 2;
                // A manufacturer outside the filtered list is replaced by the first one in it. The
                // type is emptied as well, since it belonged to the former manufacturer.
                if (!f_HerstellerListeEnthaelt(r.Hersteller.Nr)) {
                    const std::int32_t erster = f_HerstellerFilterErsterWert(1);
                    r.Hersteller.Nr = erster;
                    r.Hersteller.Text.clear();
                    static constexpr std::int32_t liste[] = {100000};
                    std::string info;
                    P_KatalogTextZuWert(liste, info, erster);
                    r.HerstInfo.Text = info;
                    // The name is taken only if the selection record really holds the entry looked
                    // up; otherwise the text stays empty.
                    if (f_Gleich(AuswRec.Wert, erster)) P_AuswahlRecText(AuswRec, r.Hersteller.Text);
                    r.Typ.Nr = 0;
                    r.Typ.Text.clear();
                }
            }

            const std::int32_t herstellerZeile = zeile;
            P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[929], &r.Hersteller, -1, Groesste, {6452},
                          {100000}, P_RSSHerstellerGeaendert, EingabeSeitenDienste().HerstellerListeFuellen,
                          {}, "", "", 0, "P", true, {}, 0, false);
            if (r.Hersteller.Nr > 0)
                InfoKnopf(form, herstellerZeile, [] {
                    const TRSS& s = EDaten->RSSE[Satz()];
                    EingabeSeitenDienste().ProduktInfoZeigen(s.HerstInfo.Text, s.HerstZusInfo.Text);
                });

            TRSSZiele ziele;
            P_RSSUebernahmeZiele(n, ziele);
            // Each manufacturer has its own type list: number 12 reads list 900012.
            const std::int32_t typListe = 900000 + r.Hersteller.Nr;
            const std::int32_t typZeile = zeile;
            P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2042], &r.Typ, -1, Groesste, {6454}, {typListe},
                          P_RSSTypGeaendert, {}, {}, "", "", 0, "", true,
                          TVerknuepfungen(std::span<const TWertRef>(ziele)), 0, false);
            if (r.Typ.Nr > 0 && !r.TypInfo.Text.empty())
                InfoKnopf(form, typZeile, [] {
                    EingabeSeitenDienste().ElementInfoZeigen(650, EDaten->RSSE[Satz()].TypInfo.Text);
                });

            // Without a catalogue type both resistance values lose their flags, which lets the
            // switch button below appear. The curve (3) belongs to a product, so the choice falls
            // back to the pressure value (2).
            if (r.Typ.Nr == 0 || r.Typ.Nr == -1) {
                r.Zeta.Status = r.dP.Status = 0;
                if (r.AlterZetaDP.Nr > 2) {
                    r.AlterZetaDP.Nr = 2;
                    r.AlterZetaDP.Status = 0;
                }
            }

            const TRueckruf umschalten = [] {
                TAuswahl& a = EDaten->RSSE[Satz()].AlterZetaDP;
                // Swaps 1 and 2. The button exists only in the rows for these two, so 3 does not
                // arrive here.
                a.Nr = 3 - a.Nr;
                P_WerzKnopfGeaendert();
            };
            const std::string bild = f_ZustandsSymbol(r.AlterZetaDP.Nr, 1, 2);
            if (r.AlterZetaDP.Nr == 1) {
                // The button is offered only while the value is free of bit 1; with the flag set
                // the user cannot switch to the other kind of entry.
                const bool knopf = !f_FlagsGesetzt(r.Zeta.Status, 1);
                P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2292], &r.Zeta, 1, 100, 0, 1000, {6456}, {8624},
                           P_WerzEingabeGeaendert, {}, knopf ? umschalten : TRueckruf{},
                           knopf ? Tst[2077] : "", knopf ? bild : "", 0, "", true, {}, 0, false);
            } else if (r.AlterZetaDP.Nr == 2) {
                const bool knopf = !f_FlagsGesetzt(r.dP.Status, 1);
                P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2298], &r.dP, 0, 100, 0, 1000, {6457}, {6260},
                           P_WerzEingabeGeaendert, {}, knopf ? umschalten : TRueckruf{},
                           knopf ? Tst[2077] : "", knopf ? bild : "", 0, "", true, {}, 0, false);
            } else if (r.AlterZetaDP.Nr == 3) {
                P_LinkerUndRechterText(form, zeile, spalte, Tst[2298], Einzahl(599), true, 0);
                P_Trennlinie(form, zeile, 1, true);
                // The row's caption names the button; its 26 pixels hold the glyph alone.
                P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[1076], {6460}, {}, 69, "SB_Kennlinien", "",
                             true, 0);
            }
        }
    }
    if (r.Vorh.Wert != 2 && !mechanisch) {
        P_HalbeZeile(zeile);
        P_Text(form, zeile, spalte, f_MeldungsText(72072), true, 0);
    }
}

void P_RSSDiagramm(TDiagRec& d, int n) {
    P_DiagrammKurvenVorbelegen(d);
    d.KurvenAnzahl = 2;
    d.Breite = 274;
    d.Hoehe = 184;
    d.RandLinks = d.RandUnten = 40;
    d.XMin = 0;
    // The flow axis has to be divided first, because the pressure axis is scaled by the fan curve
    // at its right end. The curve takes m³/s there, so 180 m³/h are passed as 0.05.
    P_AchsenTeilung(d.XMax, d.XLinien, RSSDiagrammBereich.Wert);
    d.YMin = 0;
    P_AchsenTeilung(d.YMax, d.YLinien, f_GeblaeseKennlinie(n, d.XMax / 3600));
    d.XText = Einzahl(64) + " (m\xB3/h)";
    d.YText = Einzahl(580) + " (Pa)";
    for (int k = 1; k <= 2; ++k) {
        d.XVon[k] = 0;
        d.XBis[k] = d.XMax;
        d.LinienBreite[k] = 2;
    }
    d.Kurve[1] = Kurve<f_GeblaeseKennlinieStd>;
    d.Farbe[1] = Rot;
    const TWerzE& w = E(n);
    d.Kurve[2] = KurveSenkrecht;
    // The vertical line marks the flow of stage 2, converted from 273 K to the flue-gas
    // temperature: 100 at 453 K becomes about 166 m³/h.
    d.XSenkrecht[2] = w.VW[2].Wert * w.TW[2].Wert / 273;
    d.Farbe[2] = Blau;
    d.Titel = Einzahl(1074);
}

void P_RSSKennlinieSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, 18, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[503], &RSSDiagrammBereich, 10, 200, 1, 500, {6462}, {6462},
               P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    const TRSS& r = EDaten->RSSE[n];
    P_Text(form, zeile, spalte, f_Verkette({r.Hersteller.Text, " ", r.Typ.Text}), true, 0);
    P_HalbeZeile(zeile);
    // The label moves a copy of the row, so the diagram starts level with it.
    std::int32_t links = zeile;
    P_LinkerText(form, links, spalte, Tst[1074], true, 0);
    TDiagRec diagramm;
    P_RSSDiagramm(diagramm, n);
    P_SeiteDiagrammSetzen(form, zeile, f_SpaltenPixel(spalte), diagramm);
}

// ---- page 70 ------------------------------------------------------------------------------------

void P_WerzWTSeite(TzqForm* form) {
    const int n = f_WerzSatzDerSeite();
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, 46, 20, spalte, true);
    const std::int32_t spalte2 = 25, hinweisSpalte = 33;
    SeitenTitel = f_WaermeerzeugerTitel(n, Tst[2187], false);
    TWerzE& w = E(n);
    TWT& t = EDaten->WTE[n];
    std::int32_t zeile = f_ZeilenHoehe();
    P_CheckFeld(form, zeile, spalte, "N.C", f_TextMitFragezeichen(Einzahl(2168)), &t.Vorh, {6610},
                P_WerzEingabeGeaendert, {}, {}, "", "", 0, "", true, 0);
    P_Trennlinie(form, zeile, 1, true);

    if (t.Vorh.Wert != 2) {
        P_HalbeZeile(zeile);
        std::string text;
        // The text depends on the project: one for a single appliance, otherwise one for a record
        // used by one element or by several. The element string holds one character per element,
        // so its length is their number.
        if (f_AnzahlFeuerstaetten() == 1) {
            text = f_MeldungsText(40330);
        } else {
            const std::string& elemente = EDaten->E2B.WerzES[n].Text;
            text = f_MeldungsText(elemente.size() == 1 ? 40331 : 40332);
            // Just the first placeholder is replaced, by the element numbers in readable form.
            if (const std::size_t p = text.find("%%"); p != std::string::npos)
                text.replace(p, 2, f_NummernListeText(elemente));
        }
        P_Text(form, zeile, spalte, text, true, 0);
        return;
    }

    // Brings the values into agreement before any field below shows them.
    P_WTWerteAbgleichen(n);
    const std::int32_t herstellerZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[929], &t.Hersteller, -1, Groesste, {6620}, {100000},
                  P_WTHerstellerGeaendert, EingabeSeitenDienste().HerstellerListeFuellen, {}, "", "", 0, "T",
                  true, {}, 0, false);
    if (t.Hersteller.Nr > 0)
        InfoKnopf(form, herstellerZeile, [] {
            const TWT& s = EDaten->WTE[Satz()];
            EingabeSeitenDienste().ProduktInfoZeigen(s.HerstInfo.Text, s.HerstZusInfo.Text);
        });
    TWTZiele ziele;
    // The chosen type passes its catalogue values to these targets. The type list depends on the
    // manufacturer (number 12 reads list 400012) and is narrowed by the filter for the appliance's
    // category.
    P_WTUebernahmeZiele(n, ziele);
    const std::int32_t typZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2042], &t.Typ, -1, Groesste, {6630},
                  {400000 + t.Hersteller.Nr}, P_WTTypGeaendert, {}, {}, "", "", 0, P_WTTypFilter(n), true,
                  TVerknuepfungen(std::span<const TWertRef>(ziele)), 0, false);
    if (t.Typ.Nr > 0 && !t.TypInfo.Text.empty())
        InfoKnopf(form, typZeile,
                  [] { EingabeSeitenDienste().ElementInfoZeigen(624, EDaten->WTE[Satz()].TypInfo.Text); });
    P_KleinerAbstand(zeile);

    // Temperatures, condensate and heat per stage, then the pressures from the lowest row.
    P_LaststufenAufbauen(
        n, zeile, spalte, spalte2,
        [&](int s, int partner, std::int32_t stufenSpalte, const std::string& bezeichnung,
            const std::string& posCode, std::int32_t& z) {
            P_FetterText(form, z, stufenSpalte, bezeichnung, true);
            t.T1[s].Status = 129;
            // The inlet temperature is the appliance's flue-gas temperature, copied anew at each
            // build. Both stages are filled because the row shows the partner too.
            for (int i = 1; i <= 2; ++i)
                t.T1[i].Wert = w.TW[i].Wert;
            ZahlZeile(form, z, stufenSpalte, posCode, Tst[643], &t.T1[s], &t.T1[partner], 273, 673, 273, 1273,
                      6650, 6250, P_WerzEingabeGeaendert);
            ZahlZeile(form, z, stufenSpalte, posCode, Tst[300], &t.T2[s], &t.T2[partner], 303, 673, 273, 1273,
                      6652, 6250, P_WerzEingabeGeaendert);
            ZahlZeile(form, z, stufenSpalte, posCode, Tst[658], &t.KondensGrad[s], &t.KondensGrad[partner], 0,
                      1, 0, 1, 6654, 6410, P_WerzEingabeGeaendert);
            ZahlZeile(form, z, stufenSpalte, posCode, Tst[1110], &t.KondensMenge[s], &t.KondensMenge[partner],
                      0, 1000, 0, 1000, 6655, 0, P_WerzEingabeGeaendert);
            P_KleinerAbstand(z);
            ZahlZeile(form, z, stufenSpalte, posCode, Tst[2180], &t.Q[s], &t.Q[partner], 0, 10000, 0, 1000000,
                      6640, 6640, P_WerzEingabeGeaendert);
            P_Trennlinie(form, z, 1, true);
        });
    // A second pass over the stages, so that the pressure rows follow after the temperature and
    // heat rows of all stages.
    P_LaststufenAufbauen(
        n, zeile, spalte, spalte2,
        [&](int s, int partner, std::int32_t stufenSpalte, const std::string&, const std::string& posCode,
            std::int32_t& z) {
            // The word for the sign is placed before the field moves `z` on, so it lands on the
            // same row. It is written for stage 2 alone, which has it appear once per row.
            if (s == 2)
                P_TextAnZeile(form, z, f_SpaltenPixel(hinweisSpalte),
                              Einzahl(f_Kleiner(t.dP[2].Wert, 0) ? 2046 : 2298), true, 0);
            ZahlZeile(form, z, stufenSpalte, posCode, Einzahl(2187) + " " + Einzahl(769), &t.dP[s],
                      &t.dP[partner], -100, 100, -100, 1000, 6660, 6260, P_WerzEingabeGeaendert);
            // Calculated from the draught requirement at each build, so the row follows the values
            // above it.
            t.dPBrutto[s].Wert = f_WerzZugbedarf(n, s);
            if (s == 2)
                P_TextAnZeile(form, z, f_SpaltenPixel(hinweisSpalte),
                              Einzahl(f_Kleiner(t.dPBrutto[2].Wert, 0) ? 2046 : 2298), true, 0);
            ZahlZeile(form, z, stufenSpalte, posCode, Einzahl(857) + " " + Einzahl(769), &t.dPBrutto[s],
                      &t.dPBrutto[partner], -1e80, 1e8, -1e8, 1e8, 6661, 6260, P_WerzEingabeGeaendert);
            P_HalbeZeile(z);
            if (s == 2)
                P_CheckFeld(form, z, stufenSpalte, "N.C", Tst[2300], &t.ZugBedarfKompensieren, {6662},
                            P_WerzEingabeGeaendert, {}, P_LeererRueckruf, Tst[2298], "", 0, "",
                            f_WerzStufe2Pruefen(n), 0);
        });

    // The exchanger's outlet, which may take the appliance's outlet.
    P_NaechsteZeile(zeile);
    // The take-over button is left out while the diameter carries bit 1.
    const bool uebernehmen = !f_FlagsGesetzt(t.QS[1].QX.Status, 1);
    // Captures nothing and looks the record up when pressed. Shape and both dimensions are copied
    // together, so the outlet never mixes the form of one with the sizes of the other.
    const TRueckruf stutzen = [] {
        const int r = Satz();
        const TQuerschnittE& q = E(r).QS[1];
        TQuerschnittE& z = EDaten->WTE[r].QS[1];
        z.QForm.Nr = q.QForm.Nr;
        z.QX.Wert = q.QX.Wert;
        z.QY.Wert = q.QY.Wert;
        P_WerzKnopfGeaendert();
    };
    P_ZahlFeld(form, zeile, spalte, "N.R.E", f_WaermeerzeugerWort2(n), &t.QS[1].QX, 0, 1, 0, 10, {6670},
               {90001}, P_WerzEingabeGeaendert, {}, uebernehmen ? stutzen : TRueckruf{},
               uebernehmen ? Tst[2166] : "", uebernehmen ? "SB_UeNa" : "", 0, "", true, {}, 0, false);
}

// Ties each builder to its page number; page 69 is reached from page 68 and page 66 from page 65.
void P_WerzZubehoerSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(63, P_WerzKennlinienSeite);
    P_SeitenAufbauRegistrieren(65, P_WerzStutzenSeite);
    P_SeitenAufbauRegistrieren(66, P_WerzUebergangSeite);
    P_SeitenAufbauRegistrieren(68, P_WerzRSSSeite);
    P_SeitenAufbauRegistrieren(69, P_RSSKennlinieSeite);
    P_SeitenAufbauRegistrieren(70, P_WerzWTSeite);
}

} // namespace ofenix
