/*
 * Derives the flue gas values of a heat generator for its load stages, index 2 for the nominal and
 * index 1 for the smallest output. P_WerzAbgasWerteAbleiten is the centre: it branches by
 * appliance kind and, in the general case, runs each stage through heat input and efficiency, CO2
 * and O2, mass and volume flow, temperature and pressures. That order matters, because later steps
 * read what earlier ones wrote. Working values live in the global project record, catalogue values
 * in a parallel record under the same appliance number, and state words decide whether a field is
 * calculated or keeps its input. Further routines handle signed pressures, condensate, the heat
 * exchanger, steam output and the state words as a group.
 */
#include "components/load_stages.h"

#include "common/code_maps.h"
#include "common/flag_words.h"
#include "common/interpolation.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/text_table.h"
#include "components/flue_gas_properties.h"
#include "components/generator_access.h"
#include "components/heat_generator_defaults.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "components/operating_modes.h"
#include "components/tiled_stove.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"

#include <cmath>
#include <variant>

namespace ofenix {

namespace {

using werz::Automatisch;

// Catalogue value of a stage: X1 + r (X2 - X1), scaled by f for another fuel.
double Katalogwert(const rtl::Array<TRealWert, 1, 2>& x, double r, double f = 1) {
    // r is not limited to 0..1, so an output beyond the catalogue stages extrapolates: X1 = 10, X2
    // = 20 and r = 1.5 give 25 with f = 1.
    return x[1].Wert + r * f * (x[2].Wert - x[1].Wert);
}

// The catalogue fuel is the first letter of the allowed-fuel string.
int KatalogBrennstoff(int Werz) {
    // Further letters of the string have no influence. An empty string gives code 0.
    const std::string& s = werz::H(Werz).ZulBstS.Text;
    return s.empty() ? 0 : f_BrennstoffCode(s[0]);
}

// Catalogue value at an output: below the smallest catalogue output on the line through
// the origin, else on the line through both catalogue stages.
double UeberLeistung(double QN, const TWerzE& h, const rtl::Array<TRealWert, 1, 2>& x) {
    // With catalogue outputs 10 and 20 and values 4 and 12, an output of 5 gives 2 and an output
    // of 15 gives 8.
    if (f_Kleiner(QN, h.QN[1].Wert)) return f_Interpolation(QN, 0, h.QN[1].Wert, 0, x[1].Wert);
    return f_Interpolation(QN, h.QN[1].Wert, h.QN[2].Wert, x[1].Wert, x[2].Wert);
}

// A zero divisor gives the undefined marker instead of a division; n is the number of decimals
// kept.
double Quotient(double a, double b, int n) {
    if (f_Gleich(b, 0)) return Undefiniert;
    return f_Gerundet(n, a / b);
}

// Copies the state word alone. The value of the target is calculated separately by the caller.
void StatusUebernehmen(TRealWert& ziel, const TRealWert& quelle) {
    ziel.Status = quelle.Status;
}

// The pairs heat input and efficiency, CO2 and O2, mass and volume flow of one stage: the
// option of each pair names the primary value, whose state word the secondary one follows.
void LeistungsPaar(int Werz, int s, bool Katalog) {
    // The state words are aligned first because the test for an automatic heat input below reads a
    // word that may just have come from the efficiency.
    TWerzE& w = EDaten->WerzE[Werz];
    const TCommonData1& o = AktComData1;
    if (o.AlterQFEta.Nr == 1)
        StatusUebernehmen(w.Eta[s], w.QF[s]);
    else
        StatusUebernehmen(w.QF[s], w.Eta[s]);
    // An automatic heat input is set first and the efficiency follows from it, whichever of the
    // two the option names: output 18 and input 20 give 0.9.
    if (Automatisch(w.QF[s])) {
        P_WerzQFSetzen(Werz, s, Katalog);
        w.Eta[s].Wert = f_VerhaeltnisGerundet(w.QN[s].Wert, w.QF[s].Wert);
    } else if (o.AlterQFEta.Nr == 1) {
        w.Eta[s].Wert = f_VerhaeltnisGerundet(w.QN[s].Wert, w.QF[s].Wert);
    } else {
        // The efficiency is the given value here: output 18 and efficiency 0.9 give a heat input
        // of 20. A zero efficiency gives the undefined marker.
        w.QF[s].Wert = f_VerhaeltnisB(w.QN[s].Wert, w.Eta[s].Wert);
    }
}

// Works like LeistungsPaar: the state words come first, then an automatic CO2 content is set and
// O2 converted from it. Only with O2 as the primary, non-automatic value does the conversion run
// the other way.
void CO2Paar(int Werz, int s, bool Katalog) {
    TWerzE& w = EDaten->WerzE[Werz];
    const TCommonData1& o = AktComData1;
    const int bst = w.Brennstoff.Nr;
    if (o.AlterCo2O2.Nr == 1)
        StatusUebernehmen(w.O2W[s], w.Co2W[s]);
    else
        StatusUebernehmen(w.Co2W[s], w.O2W[s]);
    if (Automatisch(w.Co2W[s])) {
        P_WerzCO2Setzen(Werz, s, Katalog);
        w.O2W[s].Wert = f_O2AusCO2(bst, w.Co2W[s].Wert);
    } else if (o.AlterCo2O2.Nr == 1) {
        w.O2W[s].Wert = f_O2AusCO2(bst, w.Co2W[s].Wert);
    } else {
        w.Co2W[s].Wert = f_CO2AusO2(bst, w.O2W[s].Wert);
    }
}

// Both conversions need the CO2 content of the same stage, so in the general case CO2Paar has to
// run before this. Otherwise the flows would rest on the previous CO2 value.
void MassenstromPaar(int Werz, int s, bool Katalog) {
    TWerzE& w = EDaten->WerzE[Werz];
    const TCommonData1& o = AktComData1;
    const int bst = w.Brennstoff.Nr;
    if (o.AltermV.Nr == 1)
        StatusUebernehmen(w.VW[s], w.mW[s]);
    else
        StatusUebernehmen(w.mW[s], w.VW[s]);
    if (Automatisch(w.mW[s])) {
        P_WerzMassenstromSetzen(Werz, s, Katalog);
        w.VW[s].Wert = f_VolumenstromAusMassenstrom(bst, w.mW[s].Wert, w.Co2W[s].Wert, w.RelFeu[s].Wert);
    } else if (o.AltermV.Nr == 1) {
        w.VW[s].Wert = f_VolumenstromAusMassenstrom(bst, w.mW[s].Wert, w.Co2W[s].Wert, w.RelFeu[s].Wert);
    } else {
        w.mW[s].Wert = f_MassenstromAusVolumenstrom(bst, w.VW[s].Wert, w.Co2W[s].Wert, w.RelFeu[s].Wert);
    }
}

} // namespace

// The two excluded kinds are the ones whose values P_WerzAbgasWerteAbleiten derives for stage 2
// alone.
bool f_WerzMitHerstellerLaststufen(int Werz) {
    const int kat = werz::E(Werz).Kategorie.Nr;
    return kat != 80 && kat != 91;
}

// Asks the catalogue record, not the working one; P_WerzDruckwerteAbgleichen needs this when it
// reconciles catalogue pressures.
bool f_WerzHMitKleinsterLeistung(int Werz) {
    const TWerzE& h = werz::H(Werz);
    return h.Kategorie.Nr != 80 && h.Kategorie.Nr != 91 && h.QNminAngegeben.Wert > 1;
}

// Lower bound of the loops that count down from stage 2: a result of 2 leaves stage 1 untouched.
int f_ErsteLaststufe(int Werz) {
    return f_WerzMitKleinsterLeistung(Werz) ? 1 : 2;
}

// Maps a request for stage 1 to stage 2 when the appliance has no smallest output, so a caller
// need not check that itself.
int f_Laststufe(int Werz, int Stufe) {
    return f_WerzMitKleinsterLeistung(Werz) ? Stufe : 2;
}

// Position of the output between the catalogue stages: 10 and 20 in the catalogue and 15 here give
// 0.5. The fallback 1 makes Katalogwert return the stage 2 value at f = 1, and it also avoids a
// division by zero when both catalogue outputs are equal.
double f_WerzLeistungsVerhaeltnis(int Werz, int Stufe) {
    if (!f_WerzQNAnzeigen(Werz) || !f_WerzProduktGewaehlt(Werz)) return 1;
    const TWerzE& h = werz::H(Werz);
    if (!f_Ungleich(h.QN[2].Wert, h.QN[1].Wert)) return 1;
    return (werz::E(Werz).QN[Stufe].Wert - h.QN[1].Wert) / (h.QN[2].Wert - h.QN[1].Wert);
}

void P_WerzQFSetzen(int Werz, int Stufe, bool Katalog) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    // This test precedes the one for an automatic field, so a typed heat input is also set to 0
    // when the kind has none or the output is not positive.
    if (!f_WerzQFAnzeigen(Werz) || !f_WerzQNAnzeigen(Werz) || !f_Groesser(w.QN[Stufe].Wert, 0)) {
        w.QF[Stufe].Wert = 0;
        return;
    }
    if (!Automatisch(w.QF[Stufe])) return;
    double qf;
    if (Katalog) {
        qf = Katalogwert(werz::H(Werz).QF, f_WerzLeistungsVerhaeltnis(Werz, Stufe));
    } else {
        const double eta = f_WerzWirkungsgradStandard(w.Kategorie.Nr, w.Brennstoff.Nr, w.QN[Stufe].Wert);
        // Output 18 with a standard efficiency of 0.9 gives 20; a missing efficiency of 0 must not
        // become a divisor.
        qf = f_Gleich(eta, 0) ? Undefiniert : w.QN[Stufe].Wert / eta;
    }
    w.QF[Stufe].Wert = f_Gerundet(2, qf);
}

void P_WerzCO2Setzen(int Werz, int Stufe, bool Katalog) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    if (!Automatisch(w.Co2W[Stufe])) return;
    const int kat = w.Kategorie.Nr, bst = w.Brennstoff.Nr;
    const double qn = w.QN[Stufe].Wert;
    double co2;
    if (Katalog) {
        double f = 1;
        const int bstH = KatalogBrennstoff(Werz);
        const double eigen = f_WerzCO2Standard(kat, bst, qn);
        if (bstH != bst && f_Ungleich(eigen, 0)) f = f_WerzCO2Standard(kat, bstH, qn) / eigen;
        co2 = Katalogwert(werz::H(Werz).Co2W, f_WerzLeistungsVerhaeltnis(Werz, Stufe), f);
    } else {
        // A fixed value of the kind takes precedence; the standard depending on fuel and output is
        // used only when there is none.
        co2 = f_WerzCO2Fest(kat);
        if (f_Undefiniert(co2)) co2 = f_WerzCO2Standard(kat, bst, qn);
    }
    w.Co2W[Stufe].Wert = f_Gerundet(4, co2);
}

// Reads heat input and CO2 content of the same stage, so both must be settled before the call. A
// typed mass flow stays as it is.
void P_WerzMassenstromSetzen(int Werz, int Stufe, bool Katalog) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    if (!Automatisch(w.mW[Stufe]) || !f_WerzQFAnzeigen(Werz)) return;
    const int kat = w.Kategorie.Nr, bst = w.Brennstoff.Nr;
    const double qn = w.QN[Stufe].Wert, qf = w.QF[Stufe].Wert, co2 = w.Co2W[Stufe].Wert;
    double m;
    // Zero output means zero flow, whatever the catalogue line would give at that point.
    if (f_Gleich(qn, 0)) {
        m = 0;
    } else if (Katalog) {
        double f = 1;
        const int bstH = KatalogBrennstoff(Werz);
        const double eigen = f_AbgasMassenstrom(kat, bst, qf, co2);
        if (bstH != bst && f_Ungleich(eigen, 0)) f = f_AbgasMassenstrom(kat, bstH, qf, co2) / eigen;
        m = Katalogwert(werz::H(Werz).mW, f_WerzLeistungsVerhaeltnis(Werz, Stufe), f);
    } else {
        // The value specific to the kind comes first; the calculation from heat input and CO2 is
        // the fallback.
        m = f_WerzMassenstromSpezifisch(kat, qn);
        if (f_Undefiniert(m)) m = f_AbgasMassenstrom(kat, bst, qf, co2);
    }
    w.mW[Stufe].Wert = f_Gerundet(5, m);
}

// Catalogue temperatures are interpolated without the fuel factor that CO2 content and mass flow
// use. When neither catalogue nor default supplies a temperature, the old value stays in the
// field.
void P_WerzTemperaturSetzen(int Werz, int Stufe, bool Katalog) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    TRealWert& tw = w.TW[Stufe];
    if (!Automatisch(tw)) return;
    double t;
    if (Katalog) {
        t = Katalogwert(werz::H(Werz).TW, f_WerzLeistungsVerhaeltnis(Werz, Stufe));
    } else {
        t = f_WerzTemperaturStandard(w.Kategorie.Nr);
        if (f_Undefiniert(t)) {
            // No default: the field becomes an input of its own.
            P_FlagsLoeschen(tw.Status, 3);
            return;
        }
    }
    tw.Wert = f_Gerundet(1, t);
}

// Keeps the total equal to draught requirement plus fan share. A typed draught requirement is left
// to P_WerzDruckwerteAbgleichen, which adjusts the other two to it.
void P_WerzDruckwerteSetzen(int Werz, int Stufe, bool Katalog) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    if (!Automatisch(w.PW[Stufe])) {
        P_WerzDruckwerteAbgleichen(Werz, Stufe, 'E', "PW");
        return;
    }
    if (!Katalog) {
        // The fan share of the one-appliance method is the total just set.
        w.HGV[Stufe].Wert = f_Gerundet(
            1, f_WerzStandardDruck(w.Kategorie.Nr, w.Brennstoff.Nr, w.MitGeblaese.Wert == 2, w.QN[Stufe].Wert,
                                   w.QN[2].Wert));
        w.PWG[Stufe].Wert = f_Gerundet(1, f_WerzGeblaeseDruckStandard(Werz, Stufe));
        // The draught requirement is the remainder: a total of 40 and a fan share of 30 leave 10.
        w.PW[Stufe].Wert = w.HGV[Stufe].Wert - w.PWG[Stufe].Wert;
        return;
    }
    const TWerzE& h = werz::H(Werz);
    const double qn = w.QN[Stufe].Wert;
    w.PW[Stufe].Wert = f_Gerundet(1, UeberLeistung(qn, h, h.PW));
    // Without mechanical draught there is no fan share, so the total equals the draught
    // requirement. Otherwise the fan share is the remainder: a total of 30 and a requirement of 5
    // give 25.
    if (!f_WerzMechanischerZug(Werz, 'E')) {
        w.PWG[Stufe].Wert = 0;
        w.HGV[Stufe].Wert = w.PW[Stufe].Wert;
    } else {
        w.HGV[Stufe].Wert = f_Gerundet(1, UeberLeistung(qn, h, h.HGV));
        w.PWG[Stufe].Wert = w.HGV[Stufe].Wert - w.PW[Stufe].Wert;
    }
}

// Restores total = draught requirement + fan share after one of the three has changed. FeldName
// tells which one was entered, and Quelle selects the catalogue record ('H') or the working one.
// An unknown field name changes none of the three.
void P_WerzDruckwerteAbgleichen(int Werz, int Stufe, char Quelle, std::string_view FeldName) {
    if (!werz::Gueltig(Werz)) return;
    const bool katalog = Quelle == 'H';
    TWerzE& w = katalog ? EDaten->WerzH[Werz] : EDaten->WerzE[Werz];
    // Standard total that steps in wherever the total is not greater than zero.
    const double u =
        f_WerzStandardDruck(w.Kategorie.Nr, w.Brennstoff.Nr, w.MitGeblaese.Wert == 2, w.QN[Stufe].Wert, w.QN[2].Wert);
    const bool ohneZug = !f_WerzMechanischerZug(Werz, Quelle);
    double pw = w.PW[Stufe].Wert, pwg = w.PWG[Stufe].Wert, hgv = w.HGV[Stufe].Wert;
    if (FeldName == "PW") {
        if (ohneZug && f_Kleiner(pw, 0)) pw = 0;
        if (!f_Groesser(hgv, 0)) hgv = u;
        pwg = hgv - pw;
        // The fan share may not be negative, nor positive without mechanical draught. A total of
        // 50 and a requirement of 60 would give -10, so the fan share becomes 0 and the total
        // rises to 60.
        if (f_Kleiner(pwg, 0) || (ohneZug && f_Groesser(pwg, 0))) {
            pwg = 0;
            if (f_GroesserGleich(pw, 0))
                hgv = pw;
            else
                pw = hgv;
        }
    } else if (FeldName == "PWG") {
        if (f_Kleiner(pwg, 0) || (ohneZug && f_Groesser(pwg, 0))) pwg = 0;
        // Requirement 10 and fan share 30 give a total of 40. Requirement -30 and fan share 20
        // would give -10, so with a standard total of 12 the requirement becomes -8.
        hgv = pw + pwg;
        if (!f_Groesser(hgv, 0)) {
            hgv = u;
            pw = u - pwg;
        }
        if (ohneZug && f_Kleiner(pw, 0)) {
            pw = 0;
            pwg = hgv;
        }
    } else if (FeldName == "HGV") {
        if (!f_Groesser(hgv, 0)) hgv = u;
        // The fan share is held and the draught requirement takes up the change: total 50 and fan
        // share 30 give 20.
        pw = hgv - pwg;
        if (ohneZug && f_Kleiner(pw, 0)) {
            pw = 0;
            pwg = hgv;
        }
    }
    w.PW[Stufe].Wert = pw;
    w.PWG[Stufe].Wert = pwg;
    w.HGV[Stufe].Wert = hgv;
    const bool kleinste = katalog ? f_WerzHMitKleinsterLeistung(Werz) : f_WerzMitKleinsterLeistung(Werz);
    // A zero requirement has no sign, so the factor returns to 1 unless the smallest stage still
    // has a value. The operating mode is checked only for the working record, since catalogue data
    // must not alter the project.
    if (f_Gleich(w.PW[2].Wert, 0) && !(kleinste && f_Ungleich(w.PW[1].Wert, 0)) && w.PWXFak.Nr != 1) {
        w.PWXFak.Nr = 1;
        if (!katalog) P_UeberdruckOhneWerzAbschalten();
    }
}

// Operating mode 2 is kept only while an appliance with overpressure exists. Once the mode is 1
// the routine returns early, so repeated calls do not repeat the message.
void P_UeberdruckOhneWerzAbschalten() {
    TAuswahl& b = EDaten->KonzepE.Betriebsweise;
    if (f_UeberdruckWerzVorhanden() || b.Nr != 2) return;
    P_MeldungNrVorbereiten(MeldungAchtung, Tst[390], f_IstEFB() ? 20174 : 20176);
    b.Nr = 1;
}

// Changes state words only. The draught requirement of stage 2 governs both stages, and fan share
// and total are marked as derived or cleared according to it.
void P_WerzDruckMarken(int Werz) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    w.PW[1].Status = w.PW[2].Status;
    const std::int32_t status = Automatisch(w.PW[2]) ? 129 : 0;
    for (int s = 1; s <= 2; ++s) {
        w.PWG[s].Status = status;
        w.HGV[s].Status = status;
    }
}

void P_WerzDruckBetragSetzen(int Werz) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    const int erste = f_ErsteLaststufe(Werz);
    for (int s = 2; s >= erste; --s) {
        // The record assignment below would overwrite the unit chosen for the displayed magnitude,
        // so it is saved and put back.
        const std::uint8_t einheit = w.PWX[s].Einheit;
        w.PWX[s] = w.PW[s];
        w.PWX[s].Einheit = einheit;
        w.PWX[s].Wert = f_Betrag(w.PW[s].Wert);
    }
    // This customer version uses a fixed negative sign, whatever the values are.
    if (f_IstKundenversion90()) {
        w.PWXFak.Nr = -1;
        return;
    }
    const double p1 = w.PW[erste].Wert, p2 = w.PW[2].Wert;
    // Zero carries no sign, so the earlier factor is kept. One factor serves both stages, and a
    // single negative value, such as -5 and 0, is enough to make it -1.
    if (f_Gleich(p1, 0) && f_Gleich(p2, 0)) return;
    w.PWXFak.Nr = f_Kleiner(p1, 0) || f_Kleiner(p2, 0) ? -1 : 1;
}

// Inverse of P_WerzDruckBetragSetzen: a magnitude of 12 and factor -1 give -12. Without a smallest
// output, stage 1 is left alone.
void P_WerzDruckAusBetrag(int Werz) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    for (int s = 2; s >= f_ErsteLaststufe(Werz); --s)
        P_RealFeldSkaliert(w.PW[s], w.PWX[s], w.PWXFak);
}

// Splits -12 into 12 and -1. Unlike P_WerzDruckBetragSetzen, a zero sets the factor to 1 here
// instead of keeping the old one. The unit of the target survives the copy.
void P_BetragUndVorzeichen(const TRealWert& Wert, TRealWert& Betrag, TAuswahl& Faktor) {
    const std::uint8_t einheit = Betrag.Einheit;
    const double wert = Wert.Wert;
    Betrag = Wert;
    Betrag.Einheit = einheit;
    Faktor.Nr = f_Kleiner(wert, 0) ? -1 : 1;
    Betrag.Wert = Faktor.Nr * wert;
}

// Takes over the whole source record, state word and unit included, and then replaces the value by
// the signed one.
void P_RealFeldSkaliert(TRealWert& Ziel, const TRealWert& Quelle, const TAuswahl& Faktor) {
    const double wert = Quelle.Wert;
    Ziel = Quelle;
    Ziel.Wert = Faktor.Nr * wert;
}

// Condensate is the drop in water vapour flow between points 0 and 1. The factor is 3.6, so a drop
// of 0.001 gives 0.0036.
void P_WerzKondensMengeSetzen(int Werz, int Stufe) {
    if (!werz::Gueltig(Werz)) return;
    double R_tr, R, m_tr, m_D0, m_D1, m, x, x_D;
    P_WerzFeuchteAbgasWerte(Werz, Stufe, 0, R_tr, R, m_tr, m_D0, m, x, x_D);
    P_WerzFeuchteAbgasWerte(Werz, Stufe, 1, R_tr, R, m_tr, m_D1, m, x, x_D);
    EDaten->WerzE[Werz].KondensMenge[Stufe].Wert = f_Gerundet(5, (m_D0 - m_D1) * 3600 / 1000);
}

// Continues where P_WerzKondensMengeSetzen ends: the drop between points 1 and 2 belongs to the
// heat exchanger and goes into its own record.
void P_WTKondensMengeSetzen(int Werz, int Stufe) {
    if (!werz::Gueltig(Werz)) return;
    double R_tr, R, m_tr, m_D1, m_D2, m, x, x_D;
    P_WerzFeuchteAbgasWerte(Werz, Stufe, 1, R_tr, R, m_tr, m_D1, m, x, x_D);
    P_WerzFeuchteAbgasWerte(Werz, Stufe, 2, R_tr, R, m_tr, m_D2, m, x, x_D);
    EDaten->WTE[Werz].KondensMenge[Stufe].Wert = f_Gerundet(5, (m_D1 - m_D2) * 3600 / 1000);
}

double f_WTLeistung(int Werz, int Stufe) {
    const TWerzE& w = werz::E(Werz);
    const double tw = w.TW[Stufe].Wert, t2 = werz::WT(Werz).T2[Stufe].Wert;
    // Flue gas cannot leave the exchanger hotter than it entered, so such input gives the
    // undefined marker instead of a negative output.
    if (f_Groesser(t2, tw)) return Undefiniert;
    double R_tr, R, m_tr, m_D1, m_D2, m, x, x_D;
    P_WerzFeuchteAbgasWerte(Werz, Stufe, 1, R_tr, R, m_tr, m_D1, m, x, x_D);
    P_WerzFeuchteAbgasWerte(Werz, Stufe, 2, R_tr, R, m_tr, m_D2, m, x, x_D);
    const double cp = f_AbgasWaermekapazitaetBst(w.Brennstoff.Nr, tw, w.Co2W[Stufe].Wert);
    // Sensible heat plus the heat of the water condensed in the exchanger.
    return f_Gerundet(2, cp * 0.001 * w.mW[Stufe].Wert * (tw - t2) + 2300 * (m_D1 - m_D2));
}

void P_WTWerteAbgleichen(int Werz) {
    if (!werz::Gueltig(Werz)) return;
    const TWerzE& w = EDaten->WerzE[Werz];
    TWT& wt = EDaten->WTE[Werz];
    // Stage 1 takes over the settings of stage 2 before anything is calculated; the tests for
    // automatic values below rely on these copied state words.
    wt.QS[1].QY = wt.QS[1].QX;
    wt.Q[1].Status = 3;
    wt.Q[2].Status = 3;
    wt.T2[1].Status = wt.T2[2].Status;
    wt.dP[1].Status = wt.dP[2].Status;
    const bool kleinste = f_WerzMitKleinsterLeistung(Werz);
    if (kleinste) {
        // Must come before the loop, which clears the state words of T2. Inlets of 400 and 500
        // with T2 = 318 at stage 2 give 313; a result below 303 is raised to 303.
        if (Automatisch(wt.T2[1])) {
            wt.T2[1].Wert = f_TemperaturUmrechnen(w.TW[1].Wert, w.TW[2].Wert, wt.T2[2].Wert);
            if (f_Kleiner(wt.T2[1].Wert, 303)) wt.T2[1].Wert = 303;
        }
        if (Automatisch(wt.dP[1])) wt.dP[1].Wert = f_DruckUmrechnen(w.QN[1].Wert, w.QN[2].Wert, wt.dP[2].Wert);
    }
    for (int s = 2; s >= f_ErsteLaststufe(Werz); --s) {
        wt.T2[s].Status = 0;
        P_FlagsSetzen(wt.KondensMenge[s].Status, 129);
        // Condensate and output both use the temperatures settled above, so neither may move ahead
        // of that block.
        P_WTKondensMengeSetzen(Werz, s);
        wt.Q[s].Wert = f_WTLeistung(Werz, s);
    }
    if (f_Kleiner(w.TW[2].Wert, wt.T2[2].Wert)) wt.T2[2].Wert = w.TW[2].Wert;
    if (kleinste && f_Kleiner(w.TW[1].Wert, wt.T2[1].Wert)) wt.T2[1].Wert = w.TW[1].Wert;
}

// Steam data can replace a typed output only for the listed kinds and only without a catalogue
// product. f_WerzDampfPruefen also requires the option to be ticked.
bool f_WerzQNUmschaltbar(int Werz) {
    if (f_WerzProduktGewaehlt(Werz)) return false;
    switch (werz::E(Werz).Kategorie.Nr) {
    case 10:
    case 20:
    case 50:
    case 60:
    case 70:
    case 100: return true;
    default: return false;
    }
}

bool f_WerzDampfPruefen(int Werz) {
    return f_WerzQNUmschaltbar(Werz) && werz::E(Werz).Check_Dampf.Wert == 2;
}

void P_WerzDampfWerteSetzen(int Werz) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    // With steam input off, the state words are cleared so that the output can be typed again; the
    // last value calculated from steam data stays in place.
    if (!f_WerzDampfPruefen(Werz)) {
        w.QN[1].Status = 0;
        w.QN[2].Status = 0;
        return;
    }
    w.QN[2].Wert = f_DampfWaermeleistung(w.Dampf_N[2].Wert, w.Dampf_P[2].Wert, w.Dampf_TSW[2].Wert);
    if (f_WerzMitKleinsterLeistung(Werz))
        w.QN[1].Wert = f_DampfWaermeleistung(w.Dampf_N[1].Wert, w.Dampf_P[1].Wert, w.Dampf_TSW[1].Wert);
    // Both stages are marked as derived, even when only stage 2 has been calculated.
    w.QN[1].Status = 129;
    w.QN[2].Status = 129;
}

double f_Verhaeltnis(double a, double b) {
    return Quotient(a, b, 2);
}

double f_VerhaeltnisB(double a, double b) {
    return Quotient(a, b, 2);
}

double f_VerhaeltnisGerundet(double a, double b) {
    return Quotient(a, b, 4);
}

// Carries a value from output Q2 to Q1 in the ratio of the standard efficiencies: 0.9 with
// standards of 0.92 at Q1 and 0.9 at Q2 becomes 0.92. The two variants below do the same with CO2
// content and mass flow.
double f_WerzWertUmrechnen(int Kat, int Bst, double Q1, double Q2, double Wert) {
    return Quotient(Wert * f_WerzWirkungsgradStandard(Kat, Bst, Q1), f_WerzWirkungsgradStandard(Kat, Bst, Q2), 4);
}

double f_WerzWertUmrechnen2(int Kat, int Bst, double Q1, double Q2, double Wert) {
    return Quotient(Wert * f_WerzCO2Standard(Kat, Bst, Q1), f_WerzCO2Standard(Kat, Bst, Q2), 4);
}

double f_WerzWertUmrechnen3(int Kat, int Bst, double QF1, double QF2, double CO2_1, double CO2_2, double Wert) {
    return Quotient(Wert * f_AbgasMassenstrom(Kat, Bst, QF1, CO2_1), f_AbgasMassenstrom(Kat, Bst, QF2, CO2_2), 5);
}

// Scales the excess over 293 K, not the absolute temperature: T = 413 at half the reference value
// gives 293 + 120 * 0.5 = 353.
double f_TemperaturUmrechnen(double x1, double x2, double T) {
    if (f_Gleich(x2, 0)) return Undefiniert;
    return f_Gerundet(1, 293 + (T - 293) * x1 / x2);
}

// Pressure goes with the square of the ratio: 20 at half the reference gives 5. A negative
// pressure is returned unscaled, and a zero in any argument gives 0.
double f_DruckUmrechnen(double x1, double x2, double p) {
    if (f_Gleich(x1, 0) || f_Gleich(x2, 0) || f_Gleich(p, 0)) return 0;
    if (f_Kleiner(p, 0)) return p;
    const double r = x1 / x2;
    return f_Gerundet(1, p * r * r);
}

void P_WerzAbgasWerteAbleiten(int Werz) {
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    // Comes before the kind is read below, so that the forced kind already decides the branch.
    if (f_IstKundenversion31()) {
        w.KategorieVorwahl.Nr = 70;
        w.KategorieVorwahl.Status = 129;
        w.Kategorie.Nr = 70;
    }
    const bool katalog = f_WerzProduktGewaehlt(Werz);
    const int bst = w.Brennstoff.Nr;
    const int kat = w.Kategorie.Nr;

    if (kat == 80) {
        if (AktComData1.AlterCo2O2.Nr == 1)
            StatusUebernehmen(w.O2W[2], w.Co2W[2]);
        else
            StatusUebernehmen(w.Co2W[2], w.O2W[2]);
        // The volume flow follows the mass flow here, whatever the option for the primary value of
        // that pair says.
        StatusUebernehmen(w.VW[2], w.mW[2]);
        P_OffenerKaminWerteSetzen(Werz, katalog);
        w.O2W[2].Wert = f_O2AusCO2(bst, w.Co2W[2].Wert);
        w.VW[2].Wert = f_VolumenstromAusMassenstrom(bst, w.mW[2].Wert, w.Co2W[2].Wert, Undefiniert);
        // The fireplace's page shows the draught requirement itself, never its magnitude:
        // without this the result and the printout would show "?" or the kind before's.
        P_WerzDruckBetragSetzen(Werz);
    } else if (kat == 91) {
        P_GrundofenWerteAbleiten(Werz);
        // The firebox gives output, heat input and mass flow; the CO2 content, the
        // temperature and the draught requirement follow the stove's own defaults, or a
        // tiled stove would keep "?" or the values of the kind chosen before.
        CO2Paar(Werz, 2, katalog);
        w.VW[2].Wert = f_VolumenstromAusMassenstrom(bst, w.mW[2].Wert, w.Co2W[2].Wert, w.RelFeu[2].Wert);
        P_WerzTemperaturSetzen(Werz, 2, katalog);
        P_WerzDruckwerteSetzen(Werz, 2, katalog);
        // The stove's page has no pressure row to set the shown magnitude: the result and
        // the printout would show the kind before's.
        P_WerzDruckBetragSetzen(Werz);
    } else if (kat == 100) {
        // Runs both stages, whether or not a smallest output is given. Undefined values are
        // replaced before the conversions read them; the temperature gets 273 because it is
        // absolute and 0 would be no usable value.
        for (int s = 2; s >= 1; --s) {
            for (auto* feld : {&w.QN, &w.Eta, &w.Co2W, &w.O2W, &w.mW, &w.VW, &w.PW, &w.PWX, &w.PWG, &w.HGV,
                               &w.KondensGrad, &w.KondensMenge, &w.RelFeu})
                if (f_Undefiniert((*feld)[s].Wert)) (*feld)[s].Wert = 0;
            if (f_Undefiniert(w.TW[s].Wert)) w.TW[s].Wert = 273;
            MassenstromPaar(Werz, s, katalog);
            P_WerzTemperaturSetzen(Werz, s, katalog);
            P_WerzDruckwerteSetzen(Werz, s, katalog);
        }
    } else {
        // The order is binding: CO2 and heat input feed the mass flow, and the mass flow and CO2
        // feed the volume flow.
        for (int s = 2; s >= f_ErsteLaststufe(Werz); --s) {
            LeistungsPaar(Werz, s, katalog);
            CO2Paar(Werz, s, katalog);
            MassenstromPaar(Werz, s, katalog);
            P_WerzTemperaturSetzen(Werz, s, katalog);
            P_WerzDruckwerteSetzen(Werz, s, katalog);
        }
    }

    // Applies to every kind, after its branch has settled the values. The condensate amount is
    // marked as derived each time.
    for (int s = 2; s >= f_ErsteLaststufe(Werz); --s) {
        P_FlagsSetzen(w.KondensMenge[s].Status, 129);
        if (!f_WerzKategorieGasOel(Werz)) w.KondensGrad[s].Wert = 0;
        P_WerzKondensMengeSetzen(Werz, s);
    }
    // Set on every derivation, so an earlier entry does not outlive a change to an appliance
    // without mechanical draught.
    if (!f_WerzMechanischerZugE(Werz)) EDaten->RSSE[Werz].Vorh.Wert = 1;
    w.Beta.Wert = f_Gerundet(2, f_WerzBeta(Werz));
}

// Collects pointers into the project record, stage 2 before stage 1, for changing state words as a
// group. An invalid number yields an empty list, which makes the routines below do nothing. Kind
// 100 contributes only its temperatures.
void P_WerzAbgasWertListe(int Werz, std::vector<TRealWert*>& Liste) {
    Liste.clear();
    if (!werz::Gueltig(Werz)) return;
    TWerzE& w = EDaten->WerzE[Werz];
    if (w.Kategorie.Nr == 100) {
        Liste.push_back(&w.TW[2]);
        Liste.push_back(&w.TW[1]);
        return;
    }
    const bool qn = f_WerzQNAnzeigen(Werz), qf = f_WerzQFAnzeigen(Werz);
    for (int s = 2; s >= 1; --s) {
        if (qn) Liste.push_back(&w.QF[s]);
        if (qf) Liste.push_back(&w.Eta[s]);
        for (TRealWert* f : {&w.Co2W[s], &w.O2W[s], &w.mW[s], &w.VW[s], &w.TW[s]})
            Liste.push_back(f);
    }
    // This customer version leaves out the draught requirement, but the total stays in the list.
    const bool ohnePW = f_IstKundenversion90();
    for (int s = 2; s >= 1; --s) {
        if (!ohnePW) Liste.push_back(&w.PW[s]);
        Liste.push_back(&w.HGV[s]);
    }
}

namespace {

// Changes only the given bits; the rest of each state word is kept.
void ListeBits(int Werz, std::int32_t bits, bool setzen) {
    std::vector<TRealWert*> liste;
    P_WerzAbgasWertListe(Werz, liste);
    for (TRealWert* f : liste) {
        if (setzen)
            P_FlagsSetzen(f->Status, bits);
        else
            P_FlagsLoeschen(f->Status, bits);
    }
}

} // namespace

// Sets bit 2 when the appliance has a kind and clears it otherwise, so the call also undoes an
// earlier mark. P_WerzAbgasWerteSperren does the same with bit 1.
void P_WerzAbgasWerteMarke2(int Werz) {
    ListeBits(Werz, 2, !f_WerzEOhneKategorie(Werz));
}

void P_WerzAbgasWerteSperren(int Werz) {
    ListeBits(Werz, 1, !f_WerzEOhneKategorie(Werz));
}

// Clears bit 1 even when the appliance has a kind, unlike P_WerzAbgasWerteSperren.
void P_WerzAbgasWerteEntsperren(int Werz) {
    ListeBits(Werz, 1, false);
}

// Passes over appliances with a catalogue product and those that show both output and heat input.
// For the others the whole state word is zeroed, not single bits, in both stages, and output and
// RelFeu are included although P_WerzAbgasWertListe omits them.
void P_WerzAbgasWerteFreigeben() {
    for (int r = 1; r <= 30; ++r) {
        if (f_WerzProduktGewaehlt(r) || (f_WerzQNAnzeigen(r) && f_WerzQFAnzeigen(r))) continue;
        TWerzE& w = EDaten->WerzE[r];
        for (int s = 1; s <= 2; ++s)
            for (TRealWert* f : {&w.QN[s], &w.QF[s], &w.Eta[s], &w.Co2W[s], &w.O2W[s], &w.RelFeu[s], &w.mW[s],
                                 &w.VW[s], &w.TW[s], &w.PW[s], &w.HGV[s]})
                f->Status = 0;
    }
}

// Clears bits 1, 4 and 16 and leaves the others: a state of 129 becomes 128. The list mixes four
// record types, so the visitor relies on each of them having a state word.
void P_WerzUebernahmeFelderMarkieren(int Werz) {
    std::vector<TWertVerweis> liste;
    P_WerzWerteListe(Werz, liste);
    for (const TWertVerweis& v : liste)
        std::visit([](auto* wert) { P_FlagsLoeschen(wert->Status, 1 | 4 | 16); }, v);
}

} // namespace ofenix
