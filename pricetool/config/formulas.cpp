#include "pricetool/config/formulas.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"

#include <cmath>
#include <numbers>

namespace tarifo {

namespace {

constexpr double kPi = std::numbers::pi;

double Wurzel(double x) {
    if (x < 0) throw EFormelFehler(rtl::FromUtf8("Ungültige Gleitkommaoperation"));
    return std::sqrt(x);
}

double Geteilt(double a, double b) {
    if (b == 0) throw EFormelFehler(rtl::FromUtf8("Gleitkommadivision durch Null"));
    return a / b;
}

double Endlich(double x) {
    if (!std::isfinite(x)) throw EFormelFehler(rtl::FromUtf8("Gleitkommaüberlauf"));
    return x;
}

} // namespace

bool ErstesFeldGelesen(int art) {
    return art != umUmfangKreis && art != umKreisUmfang;
}

TFormelErgebnis FormelBerechnen(int art, double X, double Y) {
    TFormelErgebnis e;
    // Every field holds a length: a negative one has no cross-section (squared it would give
    // a positive area), and a ring whose inner circle is the larger has no area. Both are
    // reported as a calculation without a result, like a negative value under a root.
    if (Y < 0 || (ErstesFeldGelesen(art) && X < 0) || (art == umKreisringflaeche && X > Y))
        throw EFormelFehler(rtl::FromUtf8("Ungültige Gleitkommaoperation"));
    switch (art) {
    case umKreisOval:
        e.R = Geteilt(X * X, Y);
        e.A = kPi * X * X / 4;
        break;
    case umOvalKreis:
        e.R = Wurzel(X * Y);
        e.A = kPi * X * Y / 4;
        break;
    case umRechteckKreis:
        e.R = Wurzel(4 * X * Y / kPi);
        e.A = X * Y;
        break;
    case umUmfangKreis:
        e.R = Y / kPi;
        e.A = kPi * e.R * e.R / 4;
        break;
    case umKreisUmfang:
        e.R = kPi * Y;
        e.A = kPi * Y * Y / 4;
        break;
    case umKreisringflaeche:
        e.R = (Y * Y - X * X) * kPi / 4;
        break;
    case umNeigungswinkel:
        e.R = X == 0 ? 90 : std::atan(Y / X) * 180 / kPi;
        break;
    default:
        throw std::invalid_argument("no such conversion");
    }
    Endlich(e.R);
    Endlich(e.A);
    return e;
}

std::string FormelErgebnisText(int art, double X, const TFormelErgebnis& e, const std::string& flaeche) {
    switch (art) {
    case umKreisringflaeche:
        return rtl::Format("%2.3f", {e.R});
    case umNeigungswinkel:
        return rtl::Format(X == 0 ? "%4.2f" : "%2.2f", {e.R}) + " \xB0";
    default:
        return rtl::Format("%2.3f", {e.R}) + flaeche + rtl::Format("%2.2f", {e.A}) + ")";
    }
}

double FormelZahl(const std::string& text) {
    double wert = 0;
    if (!rtl::TryStrToFloat(text, wert))
        throw rtl::EConvertError("'" + text + rtl::FromUtf8("' ist kein gültiger Gleitkommawert"));
    return wert;
}

} // namespace tarifo
