// The four calculators. Intermediate results are single-precision numbers, as the
// displayed digits are those of 32-bit floats. A result that is no finite number (a
// velocity of 0, a square root of a negative number, an overflow of the 32-bit range)
// raises ERechenFehler, so the shown result stays unchanged.
#pragma once

#include <stdexcept>
#include <string>

namespace werkhelfer {

class ERechenFehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An input: a number in the user's locale; rtl::EConvertError (German text) otherwise.
double ZahlLesen(const std::string& text);
// The same, kept as a single-precision number; ERechenFehler beyond its range.
float EinfachLesen(const std::string& text);

// Offset of an outdoor chimney with two elbows of winkel degrees: the pipe length between
// the fitting allowances and the height A1 + H + A2.
struct TVersatzErgebnis {
    float laenge = 0; // L = X / sin a - A1 - A2
    float h = 0;      // H = cos a x L
    double hoehe = 0; // A1 + H + A2
};
TVersatzErgebnis VersatzBerechnen(double versatz, double zuschlag1, double zuschlag2, int winkel);
// The smallest offset the two elbows give with no pipe between them: (A1 + A2) x sin a.
double MindestVersatz(double zuschlag1, double zuschlag2, int winkel);

// Height difference of a pipe of the length sloping by winkel degrees.
float HoehenunterschiedBerechnen(float winkel, float laenge);

// Thermal expansion in mm of a length in mm heated by the temperature difference.
float DehnungBerechnen(float laenge, float temperaturdifferenz);

// Round diameter in mm for a volume flow in m³/h at a velocity in m/s.
float DurchmesserBerechnen(double volumenstrom, double geschwindigkeit);

} // namespace werkhelfer
