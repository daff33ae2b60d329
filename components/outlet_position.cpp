/*
 * Keeps two descriptions of the outlet position in step: yes/no answers and measured dimensions.
 * The input mode sets the direction: in dimension mode the answers are worked out from the
 * dimensions, in answer mode a dimension moves only if it contradicts its answer. The question
 * functions read whichever side leads and use the same limits, so each chain link opens or closes
 * alike in both modes. The two angles live in process-wide variables and carry over from one call
 * to the next.
 */
#include "components/outlet_position.h"

#include "common/numbers.h"
#include "model/common_data.h"
#include "model/project_record.h"

#include <cmath>

namespace ofenix {

double MuendungBeta = 0;
double MuendungAlfa = 0;

namespace {

// The tests compare with Ja only, so a stored value other than 2 reads as no.
constexpr int Ja = 2;
constexpr int Nein = 1;

TMuendung& M() {
    return EDaten->KonzepE.MuendungE;
}

void Antwort(TCheckWert& c, bool ja) {
    c.Wert = ja ? Ja : Nein;
}

bool Setzen(TRealWert& w, double v) {
    w.Wert = v;
    return true;
}

// A slant distance never lies below L, so the angle stays defined.
bool MindestensL(TRealWert& s, double L) {
    if (f_Kleiner(s.Wert, L)) return Setzen(s, L);
    return false;
}

double Winkel(double L, double s) {
    return f_ArcSinGrad(L, s);
}

double Alfa(const TMuendung& m) {
    const double a = Winkel(m.mueL.Wert, m.mueS1.Wert), b = Winkel(m.mueL.Wert, m.mueS2.Wert);
    // One undefined side makes the whole angle undefined rather than half of it passing as the
    // sum.
    if (f_Undefiniert(a) || f_Undefiniert(b)) return Undefiniert;
    return a + b;
}

void AusMassen() {
    TMuendung& m = M();
    const double L = m.mueL.Wert;
    // The slant distances are raised to L before the angles are computed from them.
    if (!f_Undefiniert(L)) {
        MindestensL(m.mueS0, L);
        MindestensL(m.mueS1, L);
        MindestensL(m.mueS2, L);
    }
    // The limits 0.4 and 2.3 themselves count as yes, while the limits further down must be
    // exceeded: 40 degrees exactly is a no.
    Antwort(m.H_GE_40, f_GroesserGleich(m.mueH.Wert, 0.4));
    Antwort(m.D_GE_230, f_GroesserGleich(m.mueD.Wert, 2.3));
    Antwort(m.W_GT_40, f_Groesser(m.mueW.Wert, 40));
    Antwort(m.W_GT_25, f_Groesser(m.mueW.Wert, 25));
    Antwort(m.M_First_VBR, m.mueVbr.Nr == 1);
    Antwort(m.S_GT_100, f_Groesser(m.mueDFi.Wert, 1));
    MuendungBeta = Winkel(L, m.mueS0.Wert);
    MuendungAlfa = Alfa(m);
    Antwort(m.L_GT_15, f_Groesser(L, 15));
    Antwort(m.HW_GT_10, f_Groesser(MuendungBeta, 10));
    Antwort(m.BW_GT_30, f_Groesser(MuendungAlfa, 30));
}

// Moves a dimension to `neu` when it contradicts its answer.
bool Passend(TRealWert& w, bool ja, bool passtJa, double wennJa, double wennNein) {
    if (ja && !passtJa) return Setzen(w, wennJa);
    if (!ja && passtJa) return Setzen(w, wennNein);
    return false;
}

void AusAntworten() {
    TMuendung& m = M();
    Passend(m.mueH, m.H_GE_40.Wert == Ja, f_GroesserGleich(m.mueH.Wert, 0.4), 0.4, 0.35);
    Passend(m.mueD, m.D_GE_230.Wert == Ja, f_GroesserGleich(m.mueD.Wert, 2.3), 2.3, 2.2);
    Passend(m.mueW, m.W_GT_40.Wert == Ja, f_Groesser(m.mueW.Wert, 40), 45, 40);
    // Applied after the 40 degree answer, so this one has the last word: 45 set above stays with a
    // yes here and becomes 25 with a no.
    Passend(m.mueW, m.W_GT_25.Wert == Ja, f_Groesser(m.mueW.Wert, 25), 30, 25);
    m.mueVbr.Nr = m.M_First_VBR.Wert == Ja ? 1 : 2;
    // Yes to s with s at most 1 m: 1.1 m, the first proposal above 1 m.
    Passend(m.mueDFi, m.S_GT_100.Wert == Ja, f_Groesser(m.mueDFi.Wert, 1), 1.1, 0.9);
    const bool lNeu = Passend(m.mueL, m.L_GT_15.Wert == Ja, f_Groesser(m.mueL.Wert, 15), 15.1, 15);
    const double L = m.mueL.Wert;
    bool s0 = false, s12 = false;
    if (!f_Undefiniert(L)) {
        s0 = MindestensL(m.mueS0, L);
        s12 = MindestensL(m.mueS1, L);
        // The call stands before s12 so that it runs in any case; the other way round, a raised
        // mueS1 would leave mueS2 untouched.
        s12 = MindestensL(m.mueS2, L) || s12;
    }
    // Recomputed only when a length has moved; otherwise the angle of the previous call stays in
    // force for the tests below.
    if (lNeu || s0) MuendungBeta = f_Gerundet(0, Winkel(L, m.mueS0.Wert));
    if (lNeu || s12) MuendungAlfa = f_Gerundet(0, Alfa(m));

    const bool betaJa = m.HW_GT_10.Wert == Ja;
    bool betaNeu = false;
    if (betaJa && !f_Groesser(MuendungBeta, 10)) MuendungBeta = 15, betaNeu = true;
    else if (!betaJa && f_Groesser(MuendungBeta, 10)) MuendungBeta = 10, betaNeu = true;
    // The slant follows the new angle: L = 10 and 15 degrees give 10 / cos 15° = 10.35.
    if (betaNeu) m.mueS0.Wert = f_Gerundet(2, L / f_CosGrad(MuendungBeta));

    const bool alfaJa = m.BW_GT_30.Wert == Ja;
    bool alfaNeu = false;
    // Yes to alfa with alfa at most 30 degrees: 40 degrees, clearly above the limit.
    if (!alfaJa && f_Groesser(MuendungAlfa, 30)) MuendungAlfa = 30, alfaNeu = true;
    else if (alfaJa && !f_Groesser(MuendungAlfa, 30)) MuendungAlfa = 40, alfaNeu = true;
    if (alfaNeu) {
        // The angle is split evenly between both sides, which makes the two slants equal: L = 10
        // and 40 degrees give 10 / cos 20° = 10.64 for each.
        m.mueS1.Wert = f_Gerundet(2, L / f_CosGrad(MuendungAlfa / 2));
        m.mueS2.Wert = m.mueS1.Wert;
    }
}

std::vector<double> Werte(double L, bool fein) {
    std::vector<double> v;
    if (f_Undefiniert(L)) return v;
    // Counted in hundredths so the steps do not drift.
    int x = 0;
    while (x <= 500) {
        v.push_back(L + x / 100.0);
        // Fine steps run by 0.01 up to L + 0.20 and then by 0.10, coarse ones by 0.10 throughout;
        // both end at L + 5.00.
        x += (fein && x < 20) ? 1 : 10;
    }
    return v;
}

} // namespace

bool f_MuendungFragenModus() {
    return AktComData0.StaubereichEingabe.Nr == 1;
}

bool f_MuendungFrageH() {
    return true;
}

bool f_MuendungFrageD() {
    // The next question is needed only while this one is not answered yes; the later links down to
    // 25 degrees work the same way.
    return f_MuendungFragenModus() ? M().H_GE_40.Wert != Ja : !f_GroesserGleich(M().mueH.Wert, 0.4);
}

bool f_MuendungFrage40Grad() {
    if (!f_MuendungFrageD()) return false;
    return f_MuendungFragenModus() ? M().D_GE_230.Wert != Ja : !f_GroesserGleich(M().mueD.Wert, 2.3);
}

bool f_MuendungFrage25Grad() {
    if (!f_MuendungFrage40Grad()) return false;
    return f_MuendungFragenModus() ? M().W_GT_40.Wert != Ja : !f_Groesser(M().mueW.Wert, 40);
}

bool f_MuendungFrageNachbar() {
    if (!f_MuendungFrage25Grad()) return false;
    // From here the chain continues on a yes, so the neighbour question arises only for a slope
    // above 25 and up to 40 degrees.
    return f_MuendungFragenModus() ? M().W_GT_25.Wert == Ja : f_Groesser(M().mueW.Wert, 25);
}

bool f_MuendungFrageS() {
    if (!f_MuendungFrageNachbar()) return false;
    return f_MuendungFragenModus() ? M().M_First_VBR.Wert == Ja : M().mueVbr.Nr == 1;
}

bool f_MuendungFrageWinkel() {
    return f_MuendungFragenModus() ? M().L_GT_15.Wert != Ja : !f_Groesser(M().mueL.Wert, 15);
}

void P_MuendungAbgleichen() {
    if (f_MuendungFragenModus()) AusAntworten();
    else AusMassen();
}

std::vector<double> f_MuendungAbstaende0(double L) {
    return Werte(L, true);
}

std::vector<double> f_MuendungAbstaende12(double L) {
    return Werte(L, false);
}

void P_MuendungZustandZuruecksetzen() {
    // In answer mode an angle can outlast a change of record, so both need a defined start.
    MuendungBeta = 0;
    MuendungAlfa = 0;
}

} // namespace ofenix
