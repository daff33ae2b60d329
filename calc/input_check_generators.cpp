#include "calc/input_check_generators.h"

#include "calc/calc_state.h"
#include "calc/check_messages.h"
#include "calc/flow_network.h"
#include "calc/input_check_rows.h"
#include "calc/input_check_sections.h"
#include "common/code_maps.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/combustion_air.h"
#include "components/heat_generator_limits.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "components/load_stages.h"
#include "components/operating_modes.h"
#include "components/standard_options.h"
#include "model/category_texts.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/value_texts.h"
#include "platform/rtl/strings.h"

#include <algorithm>

namespace ofenix {

namespace {

constexpr int Fehler = PruefFehlerCode;
constexpr int Warnung = PruefWarnungCode;
constexpr double AbgasTemperaturHoechstens = 1273; // K

bool IstRund(std::int32_t form) {
    return form == 1 || form == 3 || form == 9;
}

std::string GrenzText(const TRealWert& feld, double grenze) {
    return f_AnzeigeWertMitEinheit(feld.Gruppe, feld.Einheit, grenze);
}

// What a file, a job or a typed value cannot give an appliance: an output beyond its kind
// (a room appliance of kinds 1 to 5 up to 30 kW, any other up to 10,000 kW) or its product, more CO2 than the fuel
// can form, flue gas above 1000 °C. The pages keep to these; other inputs are stopped here,
// as the calculation would otherwise run in a state no flue-gas system has.
void Grenzen(int a, const TPruefStelle& stelle) {
    const TWerzE& w = EDaten->WerzE[a];
    if (f_WerzQNAnzeigen(a)) {
        // Every kind has its limit: 30 kW for a room appliance, 10,000 kW for a boiler, or the
        // product's; the page itself accepts far more, so only this check stops it.
        const double qn = f_WerzQNObergrenze(a, 2);
        if (f_Groesser(qn, 0))
            stelle.Real(Fehler, !f_Groesser(w.QN[2].Wert, qn), 50612, &w.QN[2], Tst[1417], GrenzText(w.QN[2], qn));
    }
    for (int s = 2; s >= f_ErsteLaststufe(a); --s) {
        const double co2 = f_CO2Maximum(a, s);
        if (w.Brennstoff.Nr != 101 && w.Brennstoff.Nr != 102 && f_Groesser(co2, 0))
            stelle.Real(Fehler, !f_Groesser(w.Co2W[s].Wert, co2), 50614, &w.Co2W[s], Tst[450],
                        GrenzText(w.Co2W[s], co2));
        stelle.Real(Fehler, !f_Groesser(w.TW[s].Wert, AbgasTemperaturHoechstens), 50616, &w.TW[s], Tst[61],
                    GrenzText(w.TW[s], AbgasTemperaturHoechstens));
    }
}

void Offenkamin(int a, const TPruefStelle& stelle) {
    const TWerzE& w = EDaten->WerzE[a];
    stelle.Real(Fehler, f_Groesser(w.OKBoA.Wert, 0), 50672, &w.OKBoA, Tst[1547]);
    stelle.Real(Fehler, w.OKSeiten.Nr == 1 || f_Groesser(w.OKBoB.Wert, 0), 50674, &w.OKBoB, Tst[1552]);
    stelle.Real(Fehler, f_Groesser(w.OKOeH.Wert, 0), 50676, &w.OKOeH, Tst[1549]);

    // The draught requirement of an open fireplace follows from the area of its outlet. An
    // outlet taken from the connecting piece has no dimensions of its own, so the value stays
    // undefined; the run must not go on without it.
    if (!f_Undefiniert(w.PW[2].Wert)) return;
    const bool automatisch = (w.PW[2].Status & 3) == 3;
    const TQuerschnittE& q = w.QS[1];
    const bool stutzenFehlt =
        !f_Groesser(q.QX.Wert, 0.01) || (!IstRund(q.QForm.Nr) && !f_Groesser(q.QY.Wert, 0.01));
    if (automatisch && w.QSAuto.Wert == 2) {
        TPruefStelle anschluss = stelle;
        anschluss.Seite = 65;
        anschluss.Check(Fehler, false, 50620, &w.QSAuto, f_WaermeerzeugerWort2(a));
    } else if (!(automatisch && stutzenFehlt)) { // a missing outlet is reported by its own check
        stelle.Real(Fehler, false, 50622, &w.PW[2], Tst[1463]);
    }
}

void Anschluss(int a, const TPruefStelle& stelle) {
    TWerzE& w = EDaten->WerzE[a];
    TQuerschnittE& q1 = w.QS[1];
    TQuerschnittE& q2 = w.QS[2];
    if (IstRund(q1.QForm.Nr)) {
        q1.QSV.Wert = 1.0;
        q1.QY.Wert = q1.QX.Wert;
    }
    // A round air connection is entered by its diameter alone, as the outlet is: its second
    // size, which the page never shows, is that diameter, not a missing size.
    if (w.WLAVorh.Wert == 2 && IstRund(q2.QForm.Nr)) {
        q2.QSV.Wert = 1.0;
        q2.QY.Wert = q2.QX.Wert;
    }
    const std::string wort = f_WaermeerzeugerWort2(a);
    // One missing connection is one finding: the second size is asked once the first is there.
    const bool breite = f_Groesser(q1.QX.Wert, 0.01);
    stelle.Real(Fehler, breite, 50620, &q1.QX, wort);
    if (breite) stelle.Real(Fehler, f_Groesser(q1.QY.Wert, 0.01), 50620, &q1.QY, wort);

    const bool luftAnschluss = w.WLAVorh.Wert == 2;
    if (EDaten->KonzepE.Luftversorgung.Nr == 2) {
        stelle.Check(Warnung, luftAnschluss, 50632, &w.WLAVorh, Tst[1237]);
        if (luftAnschluss) {
            stelle.Real(Warnung, f_Groesser(q2.QX.Wert, 0.01), 50634, &q2.QX, Tst[1237]);
            stelle.Real(Warnung, f_Groesser(q2.QY.Wert, 0.01), 50634, &q2.QY, Tst[1237]);
        }
    }
    if (luftAnschluss && w.WLALage.Nr == 1) {
        stelle.Real(Warnung, f_Groesser(q2.QX.Wert, q1.QX.Wert + 0.02), 50634, &q2.QX, Tst[1237]);
        const std::int32_t form = q1.QForm.Nr;
        if (form == 2 || form == 4 || form == 5)
            stelle.Real(Warnung, f_Groesser(q2.QY.Wert, q1.QY.Wert + 0.02), 50634, &q2.QY, Tst[1237]);
    }
}

void Waermetauscher(int a, const TPruefStelle& werzStelle) {
    const TWT& wt = EDaten->WTE[a];
    if (wt.Vorh.Wert != 2) return;
    const TWerzE& w = EDaten->WerzE[a];
    const TPruefStelle stelle{f_WaermeerzeugerBezeichnung2(EDaten->E2B.WerzES[a].Text, 1, ""), 70,
                              werzStelle.Nr1};
    if (!AutomatikLaeuft && f_WTProduktGewaehlt(a)) {
        for (int s = 2; s >= f_ErsteLaststufe(a); --s) {
            if (f_WerzQNAnzeigen(a))
                stelle.Auswahl(Fehler, f_GroesserGleich(wt.QNGrenz[2].Wert, w.QN[s].Wert), 50690, &wt.Typ,
                               Tst[1417], f_MesswertMitEinheit(wt.QNGrenz[2]));
            stelle.Real(Fehler, f_Kleiner(wt.T2[s].Wert, w.TW[s].Wert), 50696, &wt.T2[s], Tst[61]);
        }
    }
    const std::string wort = f_WaermeerzeugerWort2(a);
    stelle.Real(Fehler, f_Groesser(wt.QS[1].QX.Wert, 0.01), 50698, &wt.QS[1].QX, wort);
    stelle.Real(Fehler, f_Groesser(wt.QS[1].QY.Wert, 0.01), 50698, &wt.QS[1].QY, wort);
}

void WaermeerzeugerPruefen(int a) {
    const bool interaktiv = !AutomatikLaeuft;
    const TE2BVar& zuordnung = EDaten->E2B.WerzES[a];
    const TPruefStelle stelle{f_WaermeerzeugerBezeichnung(zuordnung.Text, 1, ""), 60,
                              f_ElementNrAusZuordnung(zuordnung)};
    TWerzE& w = EDaten->WerzE[a];

    if (interaktiv) P_WerzAbgasWerteAbleiten(a);

    const bool offenerKamin = f_IstOffenerKamin(a);
    if (interaktiv && offenerKamin) {
        if (f_IstEFB())
            P_PruefAuswahlFeld(Fehler, !f_EfbAlsMfbRechnen(), Tst[1121], Tst[1528], 50668, "", "", 33,
                               &AktComData3.BerEfbAlsEfb, stelle.Nr1, -1, -1);
        else
            P_PruefAuswahlFeld(Fehler, !f_RechneNachTeil2(), stelle.Caption, Tst[1040], 50670, "", "", 58,
                               &w.KategorieVorwahl, stelle.Nr1, -1, -1);
    }

    const int erste = f_ErsteLaststufe(a);
    if (offenerKamin) {
        Offenkamin(a, stelle);
    } else if (interaktiv) {
        for (int s = 2; s >= erste; --s) {
            if (f_WerzQNAnzeigen(a) && w.Kategorie.Nr > 0)
                stelle.Real(Fehler, f_Groesser(w.QN[s].Wert, 0), 50600, &w.QN[s], Tst[1417]);
            if (f_WerzQFAnzeigen(a))
                stelle.Real(Fehler, f_Groesser(w.QF[s].Wert, 0), 50602, &w.QF[s], Tst[739]);
        }
    } else {
        // A job may leave the output out, but no appliance gives a negative one: the run
        // would otherwise answer it as a working system.
        for (int s = 2; s >= erste; --s)
            if (!f_Undefiniert(w.QN[s].Wert))
                stelle.Real(Fehler, !f_Kleiner(w.QN[s].Wert, 0), 50618, &w.QN[s], Tst[1417]);
    }

    const std::int32_t kategorie = w.Kategorie.Nr;
    const bool ohneGeblaese = w.MitGeblaese.Wert != 2;
    if (!offenerKamin && kategorie > 0 && kategorie != 100) Grenzen(a, stelle);
    for (int s = 2; s >= erste; --s) {
        if (w.Brennstoff.Nr != 101 && w.Brennstoff.Nr != 102)
            stelle.Real(Fehler, f_Groesser(w.Co2W[s].Wert, 0), 50606, &w.Co2W[s], Tst[450]);
        stelle.Real(Fehler, f_Groesser(w.mW[s].Wert, 0), 50608, &w.mW[s], Tst[49]);
        stelle.Real(Fehler, f_Groesser(w.TW[s].Wert, 273), 50610, &w.TW[s], Tst[61]);
        if (interaktiv && kategorie > 0 && f_WKatGruppeC(kategorie) && ohneGeblaese) {
            stelle.Real(Fehler, f_Ungleich(w.PW[s].Wert, 0), 50622, &w.PW[s], Tst[1463]);
            if (f_Ungleich(w.PW[s].Wert, 0))
                stelle.Real(Fehler, !f_Kleiner(w.PW[s].Wert, 0), 50624, &w.PW[s], Tst[1287]);
        }
    }

    if (!(f_WKatGruppeDWenn(kategorie, w.MitGeblaese.Wert == 2) && f_WerzMitUeberdruck(a)))
        w.PWGeregelt.Wert = 1;

    if (w.QSAuto.Wert != 2) {
        TPruefStelle anschluss = stelle;
        anschluss.Seite = 65;
        Anschluss(a, anschluss);
    }

    if (f_WerzMitKleinsterLeistung(a)) {
        if (interaktiv && f_WerzQNAnzeigen(a))
            stelle.Real(Warnung, f_GroesserGleich(w.QN[2].Wert, w.QN[1].Wert), 50640, &w.QN[2], Tst[1417]);
        if (interaktiv && f_WerzQFAnzeigen(a))
            stelle.Real(Warnung, f_GroesserGleich(w.QF[2].Wert, w.QF[1].Wert), 50642, &w.QF[2], Tst[739]);
        stelle.Real(Warnung, f_GroesserGleich(w.mW[2].Wert, w.mW[1].Wert), 50648, &w.mW[2], Tst[49]);
        stelle.Real(Warnung, f_GroesserGleich(w.TW[2].Wert, w.TW[1].Wert), 50650, &w.TW[2], Tst[61]);
    }

    Waermetauscher(a, stelle);
}

bool IstFestbrennstoffKategorie(std::int32_t k) {
    return k == 50 || k == 51 || (k >= 55 && k <= 58);
}

void AufstellraumPruefen(int n) {
    const int r = f_RaumSatzIndex(n);
    if (!EDaten->LvbE.InRange(r)) return;
    TLvbE& lvb = EDaten->LvbE[r];
    const TPruefStelle stelle{Tst[252], 47, n};
    const bool sonderversion = f_IstSonderversion();

    if (f_UeberdruckWerzVorhanden() && !f_LuftUeberRingspalt() && !sonderversion) {
        const int nr = EDaten->KonzepE.Luftversorgung.Nr == 2 ? 50852 : 50850;
        stelle.Auswahl(Fehler, f_OeffnungObenVorhanden(r, 1) || f_OeffnungUntenVorhanden(r, 1), nr,
                       &lvb.RaumE[1].RZulArtE, Tst[1679]);
    }
    if (!sonderversion && !f_LvbKategorie2(r)) {
        double leistung = 0;
        for (char c : EDaten->E2B.WARaumES[r].Text) {
            const int satz = f_WerzSatz(f_ZeichenZahl(c));
            if (!EDaten->WerzE.InRange(satz)) continue;
            const TWerzE& w = EDaten->WerzE[satz];
            if (IstFestbrennstoffKategorie(w.Kategorie.Nr)) leistung += w.QN[2].Wert;
        }
        stelle.Auswahl(Fehler, f_KleinerGleich(leistung, 50), 60140, &lvb.LvbKategorie, Tst[252],
                       f_AnzeigeWertMitEinheit(11, 1, 50));
    }
}

// The pages take the safety coefficient from 1 to 2, the correction factor of the thermal
// resistance from 0.1 to 1 and the site altitude from -100 to 8880 m; a file or a job may give
// anything, and outside these the calculation is no longer on the safe side or has no air.
void Bereich(const TRealWert& feld, double von, double bis, const TPruefStelle& stelle) {
    const bool ok = f_GroesserGleich(feld.Wert, von) && f_KleinerGleich(feld.Wert, bis);
    stelle.Real(Fehler, ok, 50954, &feld, stelle.Caption,
                f_Verkette({rtl::Trim(GrenzText(feld, von)), " bis ", rtl::Trim(GrenzText(feld, bis))}));
}

void UmgebungPruefen() {
    const TUmgE& u = EDaten->UmgE;
    Bereich(u.SE, 1.0, 2.0, {Tst[1883], 32});
    Bereich(u.SH, 0.1, 1.0, {Tst[1133], 32});
    Bereich(AktComData0.HGeo, -100, 8880, {Tst[850], 29});
}

} // namespace

int f_EingabenPruefen(bool Pruefen) {
    ErsterFehlerNr = 0;
    ErsterFehlerText.clear();
    PruefFehlerZahl = 0;
    PruefWarnungZahl = 0;
    if (Pruefen) {
        P_NetzAufbauen();
        PruefMeldungen.Clear();

        const int werzAnzahl = std::min<int>(EDaten->E2B.WerzEN, EDaten->WerzE.High);
        for (int a = 1; a <= werzAnzahl; ++a)
            WaermeerzeugerPruefen(a);
        if (!AutomatikLaeuft)
            for (int n = 1; n <= f_AnzahlAufstellraeume(); ++n)
                AufstellraumPruefen(n);
        UmgebungPruefen();
        P_EingabenPruefenAbschnitte();
    }
    PruefWarnungenDa = PruefWarnungZahl > 0;
    return PruefFehlerZahl;
}

bool f_UeberdruckOhneUeberdruckWerz() {
    return !AutomatikLaeuft && f_IstUeberdruckBetrieb(-1) && !f_UeberdruckWerzVorhanden();
}

} // namespace ofenix
