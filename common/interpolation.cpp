/*
 * Interpolates linearly between neighbouring points and holds the end values outside them; the
 * text curve is read pair by pair and hands its segment to f_Interpolation.
 */
#include "common/interpolation.h"

#include "common/numbers.h"
#include "common/text_helpers.h"

#include <string>

namespace ofenix {

double f_Interpolation(double x, double x1, double x2, double y1, double y2) {
    // Keeps the division below from dividing by zero.
    if (f_Gleich(x1, x2)) return y1;
    return y1 + (x - x1) / (x2 - x1) * (y2 - y1);
}

double f_InterpolationTabelle(double x, double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double x5, double y5, double x6, double y6) {
    const double xs[6] = {x1, x2, x3, x4, x5, x6};
    const double ys[6] = {y1, y2, y3, y4, y5, y6};
    if (f_Undefiniert(x)) return Undefiniert;
    for (double xk : xs)
        if (f_Undefiniert(xk)) return Undefiniert;
    if (f_Kleiner(x, x1)) return y1;
    // The first point above x closes the segment, so an x equal to a point starts the next one.
    // Between (10, 5) and (20, 9), x = 15 gives 5 + 5 / 10 * 4 = 7.
    for (int k = 1; k < 6; ++k)
        if (f_Kleiner(x, xs[k]))
            return ys[k - 1] + (x - xs[k - 1]) / (xs[k] - xs[k - 1]) * (ys[k] - ys[k - 1]);
    return y6;
}

double f_KennlinienWert(std::string_view kennlinie, double x) {
    if (f_Undefiniert(x)) return Undefiniert;
    std::string rest(kennlinie);
    std::string feld;
    P_SchneideFeldAb(rest, ",", feld);
    double xa = f_TextZahl(feld);
    P_SchneideFeldAb(rest, ",", feld);
    double ya = f_TextZahl(feld);
    double y = ya;
    // For "0,10,100,20", x = 25 gives 12.5, x = -5 keeps 10 and x = 250 ends with 20.
    if (!f_Kleiner(x, xa)) {
        while (!rest.empty()) {
            P_SchneideFeldAb(rest, ",", feld);
            const double xb = f_TextZahl(feld);
            P_SchneideFeldAb(rest, ",", feld);
            const double yb = f_TextZahl(feld);
            if (f_Kleiner(x, xb)) {
                y = f_Interpolation(x, xa, xb, ya, yb);
                break;
            }
            xa = xb;
            ya = yb;
            y = yb; // beyond the last point: its y
        }
    }
    return f_Gerundet(2, y);
}

} // namespace ofenix
