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
// s = V-Faktor + 4 unless a scale s > 0 is given.
TVersatzMasse VersatzMasse(const TVersatzEingaben& e, int s = 0);

// Obstacle (3 segments), then the centre, wall-side and outer line (7 segments each), at
// the scale of the V-Faktor or at the scale s given.
std::vector<TStrecke> VersatzZeichnen(const TVersatzEingaben& e, int s = 0);

// The drawing area of the window: the frame and everything drawn lie inside it. The
// chimney keeps to its left part; the right strip holds the height dimensions.
constexpr int ZeichenBreite = 700;
constexpr int ZeichenHoehe = 720;
constexpr int ZeichenRand = 4;
constexpr int MassStreifen = 580; // where the dimension strip begins

// Whether the offset passes the obstacle: at the obstacle's height the wall side of the
// flue must stand at least the obstacle's width from the wall.
struct TVersatzPruefung {
    int versatz = 0;      // horizontal travel between the elbows, mm
    int abstandOben = 0;  // wall side of the flue at the obstacle's height, mm from the wall
    std::string meldung;  // empty when the offset can be built; code page 1252
};
TVersatzPruefung VersatzPruefen(const TVersatzEingaben& e);

struct TBeschriftung {
    TPunkt pos; // top left of the text
    std::string text;
    bool operator==(const TBeschriftung&) const = default;
};

// What the window shows: at the V-Faktor's scale, or coarser where the drawing would leave
// the area; the roof line cut at the area's edge; the dimensions of the two heights in the
// right strip. An offset that cannot be built shows the obstacle and the message only.
struct TVersatzBild {
    int s = 0;
    std::vector<TStrecke> strecken;
    std::vector<TBeschriftung> texte;
    std::string meldung;
};
TVersatzBild VersatzBild(const TVersatzEingaben& e);

// The line under the drawing: the inputs and the offset as built, and the scale.
std::string VersatzLegende(const TVersatzEingaben& e, int s);

// A length input: a number in the user's locale rounded to whole millimetres, at most
// one kilometre either way. rtl::EConvertError otherwise.
int MassLesen(const std::string& text);

} // namespace knickplan
