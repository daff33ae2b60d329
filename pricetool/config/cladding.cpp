/*
 * Prices a cladding hood from the typed field texts and converts between the height H2 and the
 * angle of the slanted cut. StuelpkopfRechnen returns with Preis false at the first input it
 * cannot use; otherwise it goes from area to rate, oversize factor, extras and discount. The two
 * slant functions keep no state and flag which field the caller has to rewrite.
 */
#include "pricetool/config/cladding.h"

#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarifo {

TStuelpkopfSatz StuelpkopfSatz(int material) {
    switch (material) {
    case smSchiefer:
    case smKlinker:
        return {260.00, 210.00};
    case smEdelstahl:
        return {288.00, 226.00};
    case smKupfer:
        return {342.00, 291.00};
    case smTitanzink:
        return {251.00, 206.00};
    default:
        return {0, 0};
    }
}

TStuelpkopfErgebnis StuelpkopfRechnen(const TStuelpkopfEingabe& e) {
    TStuelpkopfErgebnis r;
    // H2 takes no part in the price, yet an empty H2 leaves it unset.
    if (e.Breite.empty() || e.Tiefe.empty() || e.Hoehe.empty() || e.H2.empty()) return r;
    if (!rtl::TryStrToInt(e.Breite, r.B) || !rtl::TryStrToInt(e.Tiefe, r.T) || !rtl::TryStrToInt(e.Hoehe, r.H1))
        return r;
    if (r.B < 100 || r.T < 100 || r.H1 < 100) {
        r.SchraegschnittAus = true;
        return r;
    }
    double rabatt = 0;
    if (!rtl::TryStrToFloat(e.Rabatt, rabatt)) return r;

    const double abzug = e.Fertigmasse ? 80 : 0;
    // 1000 x 600 x 800 mm gives (1.0 + 0.6) * 2 * 0.8 = 2.56 m²; the same figures as finished
    // sizes lose 80 mm each in B and T and give 2.30.
    const double flaeche = ((r.B - abzug) / 1000 + (r.T - abzug) / 1000) * 2 * r.H1 / 1000;
    // The price goes on with the area as it is shown, to two decimals.
    r.Flaeche = rtl::StrToFloat(rtl::Format("%6.2f", {flaeche}));

    const TStuelpkopfSatz satz = StuelpkopfSatz(e.Material);
    // The minimum applies before the oversize factor, so the factor raises it too.
    double preis = std::max(r.Flaeche * satz.Rate, satz.Minimum);
    r.Uebergroesse = r.B > 1250 || r.T > 1250 || r.H1 > 1500;
    if (r.Uebergroesse) preis *= kStuelpkopfUebergroesse;
    if (e.Oeffnungen >= 2) r.OeffnungenBetrag = (e.Oeffnungen - 1) * kStuelpkopfOeffnung;
    if (e.Anstrich) r.AnstrichBetrag = r.Flaeche * kStuelpkopfAnstrich;
    if (e.Revisionen >= 1) r.RevisionenBetrag = e.Revisionen * kStuelpkopfRevision;
    if (e.Schraegschnitt) r.SchraegBetrag = kStuelpkopfSchraegschnitt;
    preis += r.OeffnungenBetrag + r.AnstrichBetrag + r.RevisionenBetrag + r.SchraegBetrag;
    r.Endpreis = (100 - rabatt) * preis / 100;

    if (e.Material == smEdelstahl) {
        r.MitLZ = true;
        // 2.56 m² weigh 20.48 kg, which at 3000 EUR per tonne adds 61.44 EUR.
        r.Gewicht = r.Flaeche * kStuelpkopfBlechKgProM2;
        r.Zuschlag = r.Gewicht * e.LZKG / 1000;
    }
    r.Preis = true;
    return r;
}

TSchraege SchraegeAusH2(int h1, int t, int h2) {
    TSchraege s;
    if (h2 > h1 || h2 < 0) {
        s.H2Neu = true;
        s.H2 = h1;
        return s;
    }
    if (t <= 0) return s;
    s.WinkelNeu = true;
    s.Winkel = std::atan(static_cast<double>(h1 - h2) / t) * 180 / std::numbers::pi;
    return s;
}

TSchraege SchraegeAusWinkel(int h1, int t, double winkel) {
    TSchraege s;
    if (winkel < 0 || winkel > 90) {
        s.WinkelNeu = true;
        s.Winkel = 0;
        return s;
    }
    s.H2Neu = true;
    const double hoehe = std::tan(winkel * std::numbers::pi / 180) * t;
    // Comparing first keeps the huge tangent near 90° out of the int cast. 30° with T 600 and H1
    // 800 gives 800 - 346 = 454.
    s.H2 = hoehe >= h1 ? 0 : std::max(0, h1 - static_cast<int>(std::trunc(hoehe)));
    return s;
}

} // namespace tarifo
