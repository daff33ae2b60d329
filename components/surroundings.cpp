/*
 * Fills standard ambient values into the project record while leaving manual entries alone. The
 * status words steer this: P_UmgebungsTempSperren marks fields automatic or frees them, and the
 * setters then write where the automatic bit is set. P_LuftwerteInitialisieren later carries the
 * secondary-air temperature over into the calculation data, so the record has to be filled first.
 */
#include "components/surroundings.h"

#include "common/numbers.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "model/calc_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

namespace ofenix {

namespace {

// 131 is 128 + 2 + 1 and so contains the bit that Automatisch tests; a fixed field can still be
// filled by Setzen.
constexpr std::int32_t Fest = 131; // automatic and fixed against editing

bool Automatisch(const TRealWert& w) {
    return (w.Status & 1) != 0;
}

void Setzen(TRealWert& w, double wert) {
    if (Automatisch(w)) w.Wert = wert;
}

struct TTemperaturen {
    double TuD, Tuo, TuFKW1, TuFKW2, TuFKW3;
};

// Values in °C. Without one of the options 211 to 222, cases 2 to 6 are cold and the rest mild.
// With one, wet operation and a length limit of 5 also count: case 5 with length 8 and wet
// operation gives 15, -15, -15, -15, 0.
TTemperaturen StandardTemperaturen(int Fall) {
    constexpr TTemperaturen kalt{15, -15, -15, 0, 20};
    constexpr TTemperaturen mild{15, 0, 0, 0, 20};
    if (!f_NormOption2Gewaehlt()) return Fall >= 2 && Fall <= 6 ? kalt : mild;
    switch (Fall) {
    case 2:
    case 6: return kalt;
    case 1: return f_IstFeuchtBetrieb(-1) ? kalt : mild;
    case 4:
        if (!f_Groesser(f_SchornsteinLaengeZone12(), 5)) return {15, 0, 15, 15, 20};
        return f_IstFeuchtBetrieb(-1) ? kalt : mild;
    case 5: {
        const bool lang = f_Groesser(f_SchornsteinLaengeZone12(), 5);
        const bool feucht = f_IstFeuchtBetrieb(-1);
        if (lang) return feucht ? TTemperaturen{15, -15, -15, -15, 0} : TTemperaturen{15, 0, 0, 0, 0};
        return feucht ? TTemperaturen{15, -15, 0, 0, 0} : TTemperaturen{15, 0, 0, 0, 0};
    }
    default: return mild;
    }
}

} // namespace

double f_StroemungsSicherheitStandard() {
    if (f_IstIndustrieanlage())
        return (f_RechneNachTeil1() && f_NormOption221()) || (f_RechneNachTeil2() && f_NormOption222()) ? 1.1 : 1.2;
    return f_IstUeberdruckBetrieb(0) ? 1.2 : 1.5;
}

void P_UmgebungsTempSperren() {
    TUmgE& u = EDaten->UmgE;
    const std::int32_t tu = u.TuStandard.Wert == 2 ? Fest : 0;
    u.TuD.Status = tu;
    u.Tuo.Status = tu;
    for (TRealWert& t : u.TuFKW)
        t.Status = tu;
    const std::int32_t tx = u.TxStandard.Wert == 2 ? Fest : 0;
    u.TuV[0].Status = tx;
    u.TuV[1].Status = tx;
    EDaten->NL.T.Status = tx;
    EDaten->NL.H2oRel.Status = tx;
}

void P_UmgebungsTempSetzen(double TuD, double Tuo, double TuFKW1, double TuFKW2, double TuFKW3) {
    TUmgE& u = EDaten->UmgE;
    Setzen(u.TuD, TuD + 273);
    Setzen(u.Tuo, Tuo + 273);
    Setzen(u.TuFKW[1], TuFKW1 + 273);
    Setzen(u.TuFKW[2], TuFKW2 + 273);
    Setzen(u.TuFKW[3], TuFKW3 + 273);
}

void P_StandardUmgebungsTempSetzen(int Fall) {
    TUmgE& u = EDaten->UmgE;
    if (u.TuStandard.Wert != 2) return;
    const TTemperaturen t = StandardTemperaturen(Fall);
    P_UmgebungsTempSetzen(t.TuD, t.Tuo, t.TuFKW1, t.TuFKW2, t.TuFKW3);
    Setzen(u.TuV[0], 288);
    Setzen(u.TuV[1], 293);
    Setzen(EDaten->NL.T, 288);
    Setzen(EDaten->NL.H2oRel, 0.6);
}

void P_UmgebungswerteSetzen(int Fall) {
    TRealWert& se = EDaten->UmgE.SE;
    // Needs both low bits, a stricter test than Automatisch.
    if ((se.Status & 3) == 3) se.Wert = f_StroemungsSicherheitStandard();
    // Must come before the filling, because a field just switched to automatic would otherwise
    // keep its old value.
    P_UmgebungsTempSperren();
    P_StandardUmgebungsTempSetzen(Fall);
}

void P_LuftwerteInitialisieren() {
    TNebenluftWerte& n = BDaten->Nebenluft;
    n.T = EDaten->NL.T.Wert;
    n.R = 288;
    n.CO2 = 0;
    n.H2O = 0.011;
    n.Koeff.fill(0);
    n.Brennstoffwerte.fill(0);
}

} // namespace ofenix
