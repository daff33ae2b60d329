// The scaled drawing of an offset: the obstacle, the roof line and the chimney's centre,
// wall-side and outer lines, as straight segments in pixels of the 700 x 600 drawing area
// (its bottom line lies at y = 700). One pixel stands for s = V-Faktor + 4 millimetres;
// every length is divided by s with the fraction dropped.
#pragma once

#include "tools/offset/core/leg_table.h"

#include <string>
#include <vector>

namespace knickplan {

enum class TFarbe { Schwarz, Gruen, Rot, Blau };

struct TPunkt {
    int x = 0;
    int y = 0;
    bool operator==(const TPunkt&) const = default;
};

struct TStrecke {
    TPunkt von;
    TPunkt bis;
    TFarbe farbe = TFarbe::Schwarz;
    int breite = 1;
    bool operator==(const TStrecke&) const = default;
};

// One segment from pos: length pixels at angle degrees (0 or 360 up, 90 right, -45 up and
// to the left), the offsets rounded halves to even; pos moves to its end.
TStrecke Strecke(TPunkt& pos, int laenge, double winkel, TFarbe farbe, int breite);

// The inputs in whole millimetres. winkel is the elbow angle, 0 when none is chosen.
struct TVersatzEingaben {
    TSystem system = TSystem::FU;
    int dn = 160;
    int winkel = 30;
    int schenkel = 137;
    int einbaulaenge = 760;
    int hindernisHoehe = 3000;
    int hindernisBreite = 400;
    int hoeheBisBogen = 1500;
    int wandabstand = 60;
    int vFaktor = 1; // 1..10
};

// The derived sizes: scale, leg, stub, outer diameter and corner correction.
struct TVersatzMasse {
    int s = 0;
    int l = 0;
    int c = 0;
    int D = 0;
    int k = 0;
};
TVersatzMasse VersatzMasse(const TVersatzEingaben& e);

// Obstacle (3 segments), then the centre, wall-side and outer line (7 segments each).
std::vector<TStrecke> VersatzZeichnen(const TVersatzEingaben& e);

// A length input: a number in the user's locale rounded to whole millimetres, at most
// one kilometre either way. rtl::EConvertError otherwise.
int MassLesen(const std::string& text);

} // namespace knickplan
