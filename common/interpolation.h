// Linear interpolation between two points, over a table of six points and over a
// characteristic curve given as text.
#pragma once

#include <string_view>

namespace ofenix {

// y1 when x1 equals x2; undefined values are not tested.
double f_Interpolation(double x, double x1, double x2, double y1, double y2);
// Six points with ascending x: y1 below x1, y6 from x6 on; undefined when x or any xk is.
double f_InterpolationTabelle(double x, double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double x5, double y5, double x6, double y6);
// A curve "x1,y1,x2,y2,..." with ascending x; the result has two decimals.
double f_KennlinienWert(std::string_view kennlinie, double x);

} // namespace ofenix
