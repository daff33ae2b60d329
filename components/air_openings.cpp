/*
 * Converts between heat output, air flow and opening area, and sizes openings, fans and ducts from
 * a required area. The base relation is linear: 50 kW needs the category's base area and each
 * further kW adds 2 cm². Grilles reduce an area by their blocked share, and tilted windows become
 * a flow and then an equivalent opening. For ducts, cross-sections and fitting coefficients give a
 * flow, the flow an equivalent area, and the grille reduces that; duct sizing repeats this path
 * until the area fits.
 */
#include "components/air_openings.h"

#include "common/numbers.h"
#include "components/combustion_air.h"
#include "components/fitting_resistance.h"
#include "components/flue_gas_properties.h"
#include "model/calc_data.h"
#include "model/cross_section_geometry.h"
#include "model/project_record.h"

#include <cmath>

namespace ofenix {

namespace {

constexpr double FlaecheProKW = 2e-4;       // m² of opening per kW above 50 kW
constexpr double KWProVolumenstrom = 0.625; // kW per m³/h of air
// Reciprocal of KWProVolumenstrom (1 / 0.625); change both together, or the conversions no longer
// undo each other.
constexpr double VolumenstromProKW = 1.6;
constexpr double Kippfaktor = 1.5;

int Kategorie(int n) {
    return EDaten->LvbE.InRange(n) ? EDaten->LvbE[n].LvbKategorie.Nr : 0;
}

bool MitGitter(const TQuerschnittE& q) {
    return q.Gitter.Wert == 2;
}

// The section arrays run from 1 to 3, so an input count is held to 0..3 before it bounds a loop:
// -1 gives 0, 5 gives 3.
int AnzahlAbschnitte(int anzahl) {
    return anzahl < 0 ? 0 : (anzahl > 3 ? 3 : anzahl);
}

double Quadrat(double x) {
    return x * x;
}

const TOeffBerE* FensterEingabe(int n, int r, int k) {
    if (!EDaten->LvbE.InRange(n) || r < 1 || r > 10 || k < 1 || k > 2) return nullptr;
    return &EDaten->LvbE[n].RaumE[r].RLOeffBerE[k];
}

} // namespace

// ---- opening area and output

double f_OeffnungGrundFlaeche(int cat) {
    return cat == 2 ? 0.03 : 0.015;
}

// Below 50 kW the line runs on under the base area: 30 kW in category 1 gives 0.011 m², which
// MindestensGrund lifts to 0.015. The last clamp is for negative Q, as even 0 kW leaves 0.005 m².
double f_OeffnungFlaecheAusLeistung(int cat, bool MindestensGrund, double Q) {
    const double grund = f_OeffnungGrundFlaeche(cat);
    double a = (Q - 50) * FlaecheProKW + grund;
    if (MindestensGrund && f_Kleiner(a, grund)) a = grund;
    if (f_Kleiner(a, 0)) a = 0;
    return a;
}

double f_OeffnungFlaecheAusLeistungMin(int cat, double Q) {
    const double grund = f_OeffnungGrundFlaeche(cat);
    if (f_Kleiner(Q, 50)) return grund;
    return (Q - 50) * FlaecheProKW + grund;
}

// Inverse of f_OeffnungFlaecheAusLeistung: in category 1, 0.021 m² gives 80 kW. 0.01 m² gives 25
// kW, or 0 with Unter50Null.
double f_LeistungAusOeffnungFlaeche(int cat, bool Unter50Null, double A) {
    double q = (A - f_OeffnungGrundFlaeche(cat)) / FlaecheProKW + 50;
    if (Unter50Null && f_Kleiner(q, 50)) q = 0;
    if (f_Kleiner(q, 0)) q = 0;
    return q;
}

// For Art 1, V is the flow through one of two openings. The pair is rated together, so the base
// area counts once: 64 m³/h each in category 1 means 80 kW, 0.021 m² and 0.0105 m² per opening.
double f_LuftbedarfNachArt(int cat, int Art, bool MindestensGrund, double V) {
    if (Art == 1) return f_OeffnungFlaecheAusLeistung(cat, MindestensGrund, 2 * V * KWProVolumenstrom) / 2;
    if (Art == 2) return f_OeffnungFlaecheAusLeistung(cat, MindestensGrund, V * KWProVolumenstrom);
    return 0;
}

double f_VolumenstromAusFlaeche(int cat, int Art, bool Unter50Null, double A) {
    if (Art == 1) return f_LeistungAusOeffnungFlaeche(cat, Unter50Null, 2 * A) * 0.5 * VolumenstromProKW;
    if (Art == 2) return f_LeistungAusOeffnungFlaeche(cat, Unter50Null, A) * VolumenstromProKW;
    return 0;
}

double f_LeistungAusVolumenstrom(double V) {
    return V * KWProVolumenstrom;
}

// ---- grilles

double f_StroemungsAnteil(int GitterArt, double StegBreite, double FreiBreite) {
    // Tested first, so two zero widths count as nothing blocked and cause no division by 0.
    if (f_Gleich(StegBreite, 0)) return 0;
    if (f_Gleich(FreiBreite, 0)) return 1;
    // Kind 1 has bars in both directions, hence the square: 2 mm bars with 8 mm gaps block 1 -
    // 0.8² = 0.36. Kind 2 blocks 0.2.
    if (GitterArt == 1) return 1 - Quadrat(FreiBreite / (StegBreite + FreiBreite));
    if (GitterArt == 2) return StegBreite / (StegBreite + FreiBreite);
    return 0;
}

double f_WertMitGitter(bool MitGitter, double Anteil, double A) {
    if (!MitGitter) return A;
    if (f_Gleich(Anteil, 1)) return Undefiniert;
    return A * (1 - Anteil);
}

// Gross area for a free area A: 0.016 m² at share 0.2 needs 0.02 m². Share 1 lets nothing through,
// so Undefiniert replaces a division by 0.
double f_WertOhneGitter(bool MitGitter, double Anteil, double A) {
    if (!MitGitter) return A;
    if (f_Gleich(Anteil, 1)) return Undefiniert;
    return A / (1 - Anteil);
}

// The more heavily blocked end governs the line; an end without grille counts as 0, whatever share
// it has stored.
double f_GitterAnteilMax(const TKanalOeffnungen& Oeffnungen) {
    const TQuerschnittE& q1 = Oeffnungen[1].QS;
    const TQuerschnittE& q2 = Oeffnungen[2].QS;
    if (!MitGitter(q1) && !MitGitter(q2)) return 0;
    return f_Maximum(MitGitter(q1) ? q1.GitterAnteil.Wert : 0.0, MitGitter(q2) ? q2.GitterAnteil.Wert : 0.0);
}

double f_OeffnungFreieFlaeche(int k, int n) {
    if (!EDaten->LvbE.InRange(n) || k < 1 || k > 2) return 0;
    TQuerschnittE& q = EDaten->LvbE[n].RaumE[1].RLOeffE[k].QS;
    return f_WertMitGitter(MitGitter(q), q.GitterAnteil.Wert, f_QuerschnittFlaeche(q, true));
}

double f_DruckverlustAusVolumenstrom(double A, double V) {
    // The flow in m³/s at which the loss is 3 Pa; the loss grows with the square of V / q. For
    // 0.015 m² that is 80 m³/h, so twice the flow gives 12 Pa. Areas up to 0.005 m² rate as 0 and
    // give 999.
    const double q = f_LeistungAusOeffnungFlaeche(1, false, A) * VolumenstromProKW / 3600;
    if (!f_Groesser(q, 0)) return 999;
    return 3 * V * V / (q * q);
}

// ---- tilted windows

double f_KippFensterFlaeche1(double B, double H, double s) {
    if (!f_Groesser(B, 0) || !f_Groesser(H, 0) || !f_Groesser(s, 0)) return 0;
    const double rahmen = B * H;
    // The top slot is s * B and the two side triangles together s * H. B 1, H 1.2 and s 0.1 give
    // 0.22 m²; the frame area is the upper limit.
    const double spalt = s * B + s * H;
    return f_Gerundet(5, f_Groesser(spalt, rahmen) ? rahmen : spalt);
}

double f_KippFensterVolumenstrom1(double B, double H, double s) {
    const double a = f_KippFensterFlaeche1(B, H, s);
    // The limit applies before the division by 1.5, so at 0.015 m² the flow jumps from 0 to 40
    // m³/h; 0.22 m² gives 1133.3 m³/h.
    if (f_Kleiner(a, 0.015)) return 0;
    return f_Gerundet(1, ((a / Kippfaktor - 0.015) / FlaecheProKW + 50) * VolumenstromProKW);
}

double f_KippFensterFlaeche(int n, int r) {
    if (!f_RaumMitKippfenster(n, r)) return 0;
    const TRaumE& raum = EDaten->LvbE[n].RaumE[r];
    const int anzahl = AnzahlAbschnitte(raum.RKippFenAnzE.Nr);
    double summe = 0;
    for (int k = 1; k <= anzahl; ++k) {
        const TKippFenE& f = raum.RKippFenE[k];
        summe += f_KippFensterFlaeche1(f.KippFenBreite.Wert, f.KippFenHoehe.Wert, f.KippFenSpalt.Wert);
    }
    return summe;
}

double f_KippFensterVolumenstrom(int n, int r) {
    if (!f_RaumMitKippfenster(n, r)) return 0;
    const TRaumE& raum = EDaten->LvbE[n].RaumE[r];
    const int anzahl = AnzahlAbschnitte(raum.RKippFenAnzE.Nr);
    double summe = 0;
    for (int k = 1; k <= anzahl; ++k) {
        const TKippFenE& f = raum.RKippFenE[k];
        // Flows are added per window because the 0.015 m² limit applies to each: two windows of
        // 0.01 m² have 0.02 m² together but no flow.
        summe += f_KippFensterVolumenstrom1(f.KippFenBreite.Wert, f.KippFenHoehe.Wert, f.KippFenSpalt.Wert);
    }
    return summe;
}

double f_KippFensterFlaecheNr(int n, int r, int k) {
    const TOeffBerE* f = FensterEingabe(n, r, k);
    if (!f) return 0;
    return f_KippFensterFlaeche1(f->KippFenBreite.Wert, f->KippFenHoehe.Wert, f->KippFenSpalt.Wert);
}

double f_OeffnungFlaecheAusKippfenster(int n, int r, int k) {
    const TOeffBerE* f = FensterEingabe(n, r, k);
    if (!f) return 0;
    const double v =
        f_KippFensterVolumenstrom1(f->KippFenBreite.Wert, f->KippFenHoehe.Wert, f->KippFenSpalt.Wert);
    // A window that lets no air through gives no opening, not the 0.005 m² the formula
    // would leave at zero flow.
    if (!f_Groesser(v, 0)) return 0;
    // Leads back to the gap area divided by 1.5: 40 m³/h is 25 kW and gives 0.01 m².
    return f_Gerundet(5, (v * KWProVolumenstrom - 50) * FlaecheProKW + 0.015);
}

bool f_OeffnungAusKippfenster(int n, int r, int k) {
    if (!FensterEingabe(n, r, k)) return false;
    TRaumE& raum = EDaten->LvbE[n].RaumE[r];
    TQuerschnittE& q = raum.RLOeffE[k].QS;
    const bool setzen = !f_LvbKategorie2(n) && raum.RLOeffBerE[k].OeffBerAuswahl.Nr == 1;
    if (setzen) {
        q.QForm.Nr = 3;
        q.QZ.Nr = 1;
        q.QA.Wert = f_OeffnungFlaecheAusKippfenster(n, r, k);
        q.QSV.Wert = 1.0;
        q.Gitter.Wert = 1;
        q.AlterXY.Nr = 2;
        P_QuerschnittAbgleichen(q);
    }
    // Written in both cases, so a call with the selection off releases fields that an earlier call
    // set to 129. P_LvbOeffnungenAuslegen relies on this.
    const std::int32_t status = setzen ? 129 : 0;
    q.QForm.Status = q.QZ.Status = q.QA.Status = q.QSV.Status = q.QX.Status = q.QY.Status = q.Gitter.Status =
        status;
    return setzen;
}

// ---- sizing

void P_OeffnungAusBedarfSetzen(int n, int r, int k, double A) {
    if (!FensterEingabe(n, r, k)) return;
    TQuerschnittE& q = EDaten->LvbE[n].RaumE[r].RLOeffE[k].QS;
    // A is the free area of the whole set. 0.02 m² at grille share 0.2 needs 0.025 m², so two
    // openings get 0.0125 m² each; a count below 1 is taken as 1.
    const int anzahl = q.QZ.Nr > 0 ? q.QZ.Nr : 1;
    q.QA.Wert = f_WertOhneGitter(MitGitter(q), q.GitterAnteil.Wert, A) / anzahl;
    P_QuerschnittAusFlaeche(q);
    q.QA.Wert = f_Gerundet(5, q.QA.Wert);
}

// An area that rates below 50 kW gives a flow of 0 unless f_LvbNurKKK holds.
void P_GeblaeseAusBedarfSetzen(int n, int Geblaese, int Art, double A) {
    if (!EDaten->LvbE.InRange(n) || Geblaese < 1 || Geblaese > 2) return;
    EDaten->LvbE[n].LGeblE[Geblaese].Volstrom.Wert =
        f_Gerundet(1, f_VolumenstromAusFlaeche(Kategorie(n), Art, !f_LvbNurKKK(n), A));
}

void P_KanalAusBedarfSetzen(int n, int Leitung, int Art, double A) {
    if (!EDaten->LvbE.InRange(n) || Leitung < 1 || Leitung > 3) return;
    TLvbE& lvb = EDaten->LvbE[n];
    TKanalAbschnitte& abschnitte = lvb.LKanE[Leitung];
    const int anzahl = AnzahlAbschnitte(lvb.LKSubAbs[Leitung].Nr);
    if (anzahl < 1) return;

    TKanalErgebnisse ergebnisseLokal;
    TOeffErgebnisse oeffLokal;
    TLvbB& b = BDaten->LvbB[n];
    TKanalErgebnisse& ergebnisse = Leitung <= 2 ? b.KanalErg[Leitung] : ergebnisseLokal;
    TOeffErgebnisse& oeffErgebnisse = Leitung <= 2 ? b.KanalOeffErg[Leitung] : oeffLokal;

    for (int i = 1; i <= anzahl; ++i)
        abschnitte[i].QS.QA.Wert = 0.015;
    // Starting at A makes the first factor 1, so that pass measures the starting size. If 0.02 m²
    // is wanted and 0.016 comes out, the next pass scales by 1.25 to 0.01875 m². Losses change
    // with size, hence the repetition.
    double a = A;
    for (int durchgang = 1; durchgang <= 20; ++durchgang) {
        const double faktor = A / a;
        for (int i = 1; i <= anzahl; ++i) {
            abschnitte[i].QS.QA.Wert *= faktor;
            P_QuerschnittAusFlaeche(abschnitte[i].QS);
        }
        a = f_LuftleitungWertMitGitter(Leitung, abschnitte, Art, f_ZulDruckdifferenzRaum(n), anzahl,
                                       oeffErgebnisse, lvb.LKanOeffE[Leitung], ergebnisse);
        // A result of 0 or less also ends the loop, as the next factor would divide by it; the
        // sections then become 0.
        if (std::fabs(a - A) < 1e-6 || !f_Groesser(a, 0)) break;
    }
    for (int i = 1; i <= anzahl; ++i) {
        TQuerschnittE& q = abschnitte[i].QS;
        q.QA.Wert = f_Groesser(a, 0) ? f_Gerundet(5, q.QA.Wert) : 0;
        P_QuerschnittAusFlaeche(q);
    }
}

// ---- pressure difference and reference air

double f_ZulDruckdifferenzRaum(int n) {
    if (!EDaten->LvbE.InRange(n)) return 4;
    TLvbE& lvb = EDaten->LvbE[n];
    // Without status bit 1 the stored value stands. With it the value is derived and written back
    // to the input: 3 Pa, or 4 Pa when room 1 has no supply kind.
    if ((lvb.dPLBasis.Status & 1) == 0) return lvb.dPLBasis.Wert;
    lvb.dPLBasis.Wert = lvb.RaumE[1].RZulArtE.Nr < 1 ? 4 : 3;
    return lvb.dPLBasis.Wert;
}

double f_LvbFaktorZuAbluft(int n) {
    if (!EDaten->LvbE.InRange(n)) return 1.5;
    const TRaumE& raum = EDaten->LvbE[n].RaumE[1];
    return raum.RZulArtE.Nr < 1 || raum.RAblArtE.Nr < 1 ? 1.5 : 2.0;
}

// 2 means supply and exhaust are both openings or both ducts, and the layout then halves the
// missing area; two fans give 1.
int f_LvbZuAbGleicheArt(int n, int r) {
    if (!EDaten->LvbE.InRange(n) || r < 1 || r > 10) return 1;
    const TRaumE& raum = EDaten->LvbE[n].RaumE[r];
    const int zu = raum.RZulArtE.Nr >= 0 ? raum.RZulArtE.Nr % 10 : -1;
    const int ab = raum.RAblArtE.Nr >= 0 ? raum.RAblArtE.Nr % 10 : -1;
    return (zu == 2 && ab == 2) || (zu == 3 && ab == 3) ? 2 : 1;
}

double f_LuftTemperaturRef() {
    return 288;
}

double f_LuftDichteRef() {
    return f_LuftDichte288(f_LuftdruckHoehe288(273), 288);
}

// ---- air ducts

void P_KanalLaengeAutomatisch(TLKanE& Abschnitt) {
    if ((Abschnitt.L.Status & 3) != 3) return;
    // A run dL at an angle gains dL * cos in height, so the rest is extra length: H 3 m and dL 1 m
    // at 60° give 3.5 m.
    double l = Abschnitt.H.Wert;
    for (int w = 1; w <= 4; ++w) {
        const TWidE& wid = Abschnitt.Wid[w];
        if (wid.Anz.Nr >= 0 && f_Groesser(wid.dL.Wert, 0)) l += wid.dL.Wert * (1 - f_CosGrad(wid.Win.Wert));
    }
    Abschnitt.L.Wert = f_Gerundet(3, l);
}

void P_KanalQuerschnitteVorbereiten(TKanalAbschnitte& Abschnitte, int Anzahl, TKanalErgebnisse& Ergebnisse,
                                    TKanalOeffnungen& Oeffnungen, TOeffErgebnisse& OeffErgebnisse) {
    const int anzahl = AnzahlAbschnitte(Anzahl);
    const double rho = anzahl > 0 ? f_LuftDichteRef() : 0;
    for (int i = 1; i <= anzahl; ++i) {
        TLKanE& k = Abschnitte[i];
        TKanalErgebnis& e = Ergebnisse[i];
        e.A = f_QuerschnittFlaeche(k.QS, true);
        e.U = f_QuerschnittUmfang(k.QS, true);
        e.Dh = f_QuerschnittDh(k.QS);
        e.Formbeiwert = f_FormBeiwert(k.QS.QForm.Nr);
        e.Rauhigkeit = k.IWRauh.Wert;
        e.Psi = f_ReibungsbeiwertNaeherung(k.IWRauh.Wert, e.Dh);
        e.Rho1 = e.Rho2 = rho;
        e.T1 = e.T2 = 288;
    }
    for (int o = 1; o <= 2; ++o) {
        TQuerschnittE& q = Oeffnungen[o].QS;
        // Has to precede the area below, so an opening tied to the duct is measured at its
        // section's size: inlet with section 1, outlet with the last.
        if (Oeffnungen[o].OeffIdentKan.Wert == 2 && anzahl > 0)
            P_OeffnungWerteKopieren(Abschnitte[o == 1 ? 1 : anzahl].QS, q, false);
        TOeffErgebnis& e = OeffErgebnisse[o];
        e.A = f_QuerschnittFlaeche(q, true);
        e.U = f_QuerschnittUmfang(q, true);
        e.Dh = f_QuerschnittDh(q);
        e.Formbeiwert = f_FormBeiwert(q.QForm.Nr);
    }
}

double f_KanalVolumenstromAusWerten(int Leitung, const TKanalAbschnitte& Abschnitte, int Art, double dp,
                                    int Anzahl, const TKanalBeiwerte& Beiwerte,
                                    TOeffErgebnisse& OeffErgebnisse, TKanalErgebnisse& Ergebnisse) {
    const int anzahl = AnzahlAbschnitte(Anzahl);
    const double aEin = OeffErgebnisse[1].A;
    const double aAus = OeffErgebnisse[2].A;
    const double vorzeichen = (Leitung == 1 && Art == 1) || (Leitung == 2 && Art == 2) ? -1.0 : 1.0;

    // Friction and velocity terms per section, as coefficients of q².
    rtl::Array<double, 1, 3> reibung{}, dynamik{};
    double auftrieb = 0, widerstand = 0;
    for (int i = 1; i <= anzahl; ++i) {
        TKanalErgebnis& e = Ergebnisse[i];
        const double a = e.A;
        const double aNach = i < anzahl ? Ergebnisse[i + 1].A : aAus;
        const bool erster = i == 1, letzter = i == anzahl;

        if (!f_Groesser(a, 0) || !f_Groesser(e.Dh, 0) || (erster && !f_Groesser(aEin, 0)) ||
            (letzter && !f_Groesser(aAus, 0))) {
            reibung[i] = Undefiniert;
        } else {
            double c = (e.Psi * Abschnitte[i].L.Wert / e.Dh + e.Zeta) / (a * a);
            if (erster) c += (1 + Beiwerte.ZetaEin) / (aEin * aEin);
            if (letzter) c += Beiwerte.ZetaAus / (aAus * aAus);
            reibung[i] = c * e.Rho1 / 2;
        }

        // The velocity changes add up to the outlet's velocity pressure, the exit loss of the
        // line; the inlet's own velocity pressure is part of the friction term.
        if (!f_Groesser(a, 0) || !f_Groesser(aNach, 0)) {
            dynamik[i] = Undefiniert;
        } else {
            // One section of 0.02 m² with inlet 0.02 and outlet 0.01 gives m = 7500; the inlet's
            // 2500 in the friction term completes 10000, or 1 / 0.01².
            double m = 1 / (aNach * aNach) - 1 / (a * a);
            if (erster) m += 1 / (a * a) - 1 / (aEin * aEin);
            dynamik[i] = m * e.Rho1 / 2;
        }

        e.PAuftrieb = vorzeichen * Abschnitte[i].H.Wert * 9.81 * (Beiwerte.Rho0 - e.Rho1);
        auftrieb += e.PAuftrieb;
        widerstand += reibung[i] + dynamik[i];
    }

    const double p = dp + auftrieb;
    double q;
    // Without driving pressure there is no flow; without resistance, as with no sections, the flow
    // is undefined. 4 Pa against 10000 gives 0.02 m³/s, returned as 72 m³/h.
    if (!f_Groesser(p, 0))
        q = 0;
    else if (!f_Groesser(widerstand, 0))
        q = Undefiniert;
    else
        q = std::sqrt(p / widerstand);

    const double q2 = q * q;
    for (int i = 1; i <= anzahl; ++i) {
        Ergebnisse[i].PReibung = q2 * reibung[i];
        Ergebnisse[i].PDyn = q2 * dynamik[i];
    }
    for (int o = 1; o <= 2; ++o) {
        OeffErgebnisse[o].PReibung = anzahl > 0 ? q2 * reibung[anzahl] : 0;
        OeffErgebnisse[o].PDyn = anzahl > 0 ? q2 * dynamik[anzahl] : 0;
    }
    return f_Undefiniert(q) ? Undefiniert : q * 3600;
}

double f_KanalVolumenstrom(int Leitung, TKanalAbschnitte& Abschnitte, int Art, double dp, int Anzahl,
                           TOeffErgebnisse& OeffErgebnisse, TKanalOeffnungen& Oeffnungen,
                           TKanalErgebnisse& Ergebnisse) {
    const int anzahl = AnzahlAbschnitte(Anzahl);
    // Areas come first, since the fitting coefficients below depend on the section's own area and
    // the one after it.
    P_KanalQuerschnitteVorbereiten(Abschnitte, anzahl, Ergebnisse, Oeffnungen, OeffErgebnisse);

    for (int i = 1; i <= anzahl; ++i) {
        TLKanE& k = Abschnitte[i];
        const double a = Ergebnisse[i].A;
        const double aNach = i < anzahl ? Ergebnisse[i + 1].A : OeffErgebnisse[2].A;
        const int zeilen = i < anzahl ? 9 : 8; // row 9 is the transition to the next section
        double zeta = 0;
        for (int w = 1; w <= zeilen; ++w) {
            TWidE& wid = k.Wid[w];
            if (wid.Anz.Nr < 0) continue;
            P_FormstueckZetaAktualisieren(wid, 1, aNach, a);
            zeta += wid.Zeta.Wert;
        }
        Ergebnisse[i].Zeta = zeta;
        P_KanalLaengeAutomatisch(k);
    }

    TKanalBeiwerte beiwerte;
    if (anzahl > 0) {
        // Outside air is taken at 273 K and duct air at 288 K; this density difference drives the
        // buoyancy.
        beiwerte.Rho0 = f_LuftDichte288(f_LuftdruckHoehe288(273), 273);
        beiwerte.ZetaEin = f_ZetaFormstueck(50, 1, Ergebnisse[1].A, OeffErgebnisse[1].A, 90);
        beiwerte.ZetaAus = f_ZetaFormstueck(50, 2, OeffErgebnisse[2].A, Ergebnisse[anzahl].A, 90);
    }
    return f_KanalVolumenstromAusWerten(Leitung, Abschnitte, Art, dp, anzahl, beiwerte, OeffErgebnisse,
                                        Ergebnisse);
}

double f_KanalFlaeche(int Leitung, TKanalAbschnitte& Abschnitte, int Art, double dp, int Anzahl,
                      TOeffErgebnisse& OeffErgebnisse, TKanalOeffnungen& Oeffnungen,
                      TKanalErgebnisse& Ergebnisse) {
    // Stays first, because it fills the areas the search below reads.
    const double v =
        f_KanalVolumenstrom(Leitung, Abschnitte, Art, dp, Anzahl, OeffErgebnisse, Oeffnungen, Ergebnisse);
    const int anzahl = AnzahlAbschnitte(Anzahl);
    int engster = 0;
    double vMax = 0;
    for (int i = 1; i <= anzahl; ++i) {
        const double vi = f_KanalMaxVolumenstrom(Ergebnisse[i].A);
        if (engster == 0 || f_Kleiner(vi, vMax)) {
            engster = i;
            vMax = vi;
        }
    }
    if (engster == 0 || !f_Groesser(vMax, 0)) return Undefiniert;
    // If the narrowest section has 0.02 m² and carries half its limit, the line counts as 0.01 m².
    // The result cannot exceed either end opening.
    const double a = v / vMax * Ergebnisse[engster].A;
    return f_Minimum(f_Minimum(a, OeffErgebnisse[1].A), OeffErgebnisse[2].A);
}

double f_KanalFlaecheMitGitter(const TKanalOeffnungen& Oeffnungen, double A) {
    return f_WertMitGitter(f_OeffnungMitGitter(Oeffnungen), f_GitterAnteilMax(Oeffnungen), A);
}

double f_LuftleitungWertMitGitter(int Leitung, TKanalAbschnitte& Abschnitte, int Art, double dp, int Anzahl,
                                  TOeffErgebnisse& OeffErgebnisse, TKanalOeffnungen& Oeffnungen,
                                  TKanalErgebnisse& Ergebnisse) {
    return f_KanalFlaecheMitGitter(Oeffnungen, f_KanalFlaeche(Leitung, Abschnitte, Art, dp, Anzahl,
                                                              OeffErgebnisse, Oeffnungen, Ergebnisse));
}

double f_KanalMaxVolumenstrom(double A) {
    if (!f_Groesser(A, 0)) return Undefiniert;
    // Solves 4 Pa = rho / 2 * (V / A)² for V, without friction or fittings, so the limit grows in
    // proportion to the area. Index -1 stands for no room and picks the fixed 4 Pa.
    const double quotient = f_ZulDruckdifferenzRaum(-1) / (f_LuftDichteRef() * 0.5 / (A * A));
    if (!f_Groesser(quotient, 0)) return Undefiniert;
    return 3600 * std::sqrt(quotient);
}

} // namespace ofenix
