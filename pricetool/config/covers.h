// The price of a sheet-metal cover for a chimney head (window "Wellen/Kaminabdeckungen"):
// a corrugated cover on supports, a cover plate or a disc cap, priced from a stepped table
// by kind, material and the head's area, with the cover plate's extra openings, the
// discount and the alloy surcharge by sheet weight. No window layer.
#pragma once

#include <string>

namespace tarifo {

enum TAbdeckungsArt { akWelle, akKaminkopfabdeckung, akMeidinger };

// The materials a kind offers, in list order: two for the disc cap, three otherwise.
int AbdeckungMaterialien(int art);
// Factor of the sheet weight by list position: the first entry 1.0, the second 1.5, the
// third 2.0 (so the disc cap's copper, its second entry, weighs 1.5).
double AbdeckungGewichtsfaktor(int material);

inline constexpr double kAbdeckungGroessteFlaeche = 2.4005; // m²; above it there is no price
inline constexpr double kAbdeckungOeffnung = 47.79;         // each opening beyond the first
inline constexpr double kAbdeckungBlechKgProM2 = 8.0;

// The table price for the area (m²); -1 when the area has none or the kind or material
// is not in the table.
double AbdeckungTabellenpreis(int art, int material, double flaeche);
// 8 above 1.98 m², 6 above 0.8 m², else 4.
int AbdeckungStuetzen(double flaeche);

struct TAbdeckungEingabe {
    int Art = akWelle;
    std::string Breite, Tiefe; // whole numbers of mm, as typed
    int Material = 0;          // -1: none selected
    int Oeffnungen = 0;        // list position: 0 "keine", then 1 to 5
    std::string Rabatt;        // discount in percent, decimal text
    double LZKG = 3000;        // alloy surcharge in EUR per tonne
};

struct TAbdeckungErgebnis {
    bool Preis = false; // false: "######"
    double Flaeche = 0;
    int Stuetzen = 0;
    double Endpreis = 0; // after the discount
    bool MitLZ = false;  // a material is selected
    double Gewicht = 0;
    double Zuschlag = 0;
};

TAbdeckungErgebnis AbdeckungRechnen(const TAbdeckungEingabe& e);

} // namespace tarifo
