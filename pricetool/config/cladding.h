// The price of a cladding hood for a chimney head (window "Kalkulation Stülpköpfe"): the
// clad area of the four sides from the head's width, depth and height, a rate per m² by
// material with a minimum price, the extras, the discount and, for stainless steel, the
// alloy surcharge. No window layer: the window shows what StuelpkopfRechnen returns.
#pragma once

#include <string>

namespace tarifo {

// Materials in list order.
enum TStuelpkopfMaterial { smSchiefer, smKlinker, smEdelstahl, smKupfer, smTitanzink };
inline constexpr int kStuelpkopfMaterialien = 5;

struct TStuelpkopfSatz {
    double Rate;    // EUR per m²
    double Minimum; // EUR
};
TStuelpkopfSatz StuelpkopfSatz(int material);

inline constexpr double kStuelpkopfOeffnung = 42.00;   // each opening beyond the first
inline constexpr double kStuelpkopfAnstrich = 50.00;   // per m²
inline constexpr double kStuelpkopfRevision = 116.00;  // each revision opening
inline constexpr double kStuelpkopfSchraegschnitt = 31.00;
inline constexpr double kStuelpkopfUebergroesse = 1.3;
inline constexpr double kStuelpkopfBlechKgProM2 = 8.0;

struct TStuelpkopfEingabe {
    // The field texts as typed; whole numbers of mm.
    std::string Breite, Tiefe, Hoehe, H2;
    bool Fertigmasse = false; // finished outer size instead of the measured head
    int Material = smSchiefer;
    int Oeffnungen = 1;        // the number of flues (openings list: 0 "keine", 1 to 8)
    bool Anstrich = false;     // a colour coating chosen
    int Revisionen = 0;        // revision openings
    bool Schraegschnitt = false;
    std::string Rabatt;        // discount in percent, decimal text
    double LZKG = 3000;        // alloy surcharge in EUR per tonne
};

struct TStuelpkopfErgebnis {
    // False while no price exists: the end price then shows "######".
    bool Preis = false;
    // Width, depth or height below 100 mm: the slanted cut is unticked.
    bool SchraegschnittAus = false;
    double Flaeche = 0;      // m², rounded to the two decimals shown
    double Endpreis = 0;     // after the discount, without surcharge
    // The extras added, each 0 when it does not apply.
    double OeffnungenBetrag = 0, AnstrichBetrag = 0, RevisionenBetrag = 0, SchraegBetrag = 0;
    bool Uebergroesse = false;
    // Stainless steel only.
    bool MitLZ = false;
    double Gewicht = 0;  // kg
    double Zuschlag = 0; // EUR, not discounted
    int B = 0, T = 0, H1 = 0;
};

TStuelpkopfErgebnis StuelpkopfRechnen(const TStuelpkopfEingabe& e);

// The slanted cut: from H2 the angle in degrees, or from the angle H2 in mm. A value out of
// range comes back corrected as the window writes it: H2 above H1 or below 0 becomes H1
// (and no angle is computed), an angle below 0 or above 90 becomes 0 (and no H2).
struct TSchraege {
    bool WinkelNeu = false; // Winkel holds the angle to show
    double Winkel = 0;
    bool H2Neu = false;     // H2 holds the height to show
    int H2 = 0;
};
TSchraege SchraegeAusH2(int h1, int t, int h2);
TSchraege SchraegeAusWinkel(int h1, int t, double winkel);

} // namespace tarifo
