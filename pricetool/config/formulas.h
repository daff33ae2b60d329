// The cross-section conversions of the formula window: circle, oval, rectangle and
// perimeter into one another, the area of a ring and the slope angle of a sloping pipe.
#pragma once

#include <stdexcept>
#include <string>

namespace tarifo {

// The kinds by their position in the window's list.
enum TUmrechnung {
    umKreisOval = 0,        // diameter X, first axis Y: second axis of an oval of the same area
    umOvalKreis = 1,        // axes X and Y: diameter of a circle of the same area
    umRechteckKreis = 2,    // edges X and Y: diameter of a circle of the same area
    umUmfangKreis = 3,      // perimeter Y: diameter
    umKreisUmfang = 4,      // diameter Y: perimeter
    umKreisringflaeche = 5, // inner diameter X, outer diameter Y: area of the ring
    umNeigungswinkel = 6,   // length X, height Y: slope angle in degrees
};
inline constexpr int kUmrechnungen = 7;

// A calculation without a result (a division by zero, a negative value under a root, a
// result beyond the range of numbers), with the message the user sees.
class EFormelFehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct TFormelErgebnis {
    double R = 0; // the main result
    double A = 0; // the area, where the kind has one
};

// Kinds 3 and 4 use only Y.
bool ErstesFeldGelesen(int art);
TFormelErgebnis FormelBerechnen(int art, double X, double Y);
// The result label's text; flaeche is the translated " (Fläche: ".
std::string FormelErgebnisText(int art, double X, const TFormelErgebnis& e, const std::string& flaeche);

// A field's text as a number; rtl::EConvertError with the conversion message otherwise.
double FormelZahl(const std::string& text);

} // namespace tarifo
