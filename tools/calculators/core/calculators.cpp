/*
 * Reads numbers typed in the user's locale and computes chimney offsets, height differences,
 * thermal expansion and round diameters. Float results pass through Einfach, which narrows them
 * and throws on NaN or infinity, while the offset height and the minimum offset stay plain
 * doubles. The functions share no state.
 */
#include "tools/calculators/core/calculators.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"
#include "tools/shared/text_routines.h"

#include <cmath>
#include <numbers>

namespace werkhelfer {

namespace {

double Bogenmass(double grad) {
    return grad * std::numbers::pi / 180.0;
}

// Stores a result as a single-precision number, as the calculators keep them.
float Einfach(double wert) {
    // NaN would fail the finite test below as well; testing it first gives it its own message.
    if (std::isnan(wert)) throw ERechenFehler(rtl::FromUtf8("Ungültige Gleitkommaoperation"));
    const auto f = static_cast<float>(wert);
    if (!std::isfinite(f)) throw ERechenFehler(rtl::FromUtf8("Gleitkommaüberlauf"));
    return f;
}

} // namespace

double ZahlLesen(const std::string& text) {
    double wert = 0;
    if (!mivo_ofenix_tools::EingabeZuFloat(text, wert))
        throw rtl::EConvertError("'" + text + rtl::FromUtf8("' ist kein gültiger Gleitkommawert"));
    return wert;
}

float EinfachLesen(const std::string& text) {
    return Einfach(ZahlLesen(text));
}

TVersatzErgebnis VersatzBerechnen(double versatz, double zuschlag1, double zuschlag2, int winkel) {
    const double a = Bogenmass(winkel);
    TVersatzErgebnis e;
    e.laenge = Einfach(versatz / std::sin(a));
    // With 400, 120, 70 and 15 degrees: 400 / sin 15 = 1545.48, less 190 leaves 1355.48. A
    // negative remainder is returned, not raised.
    e.laenge = Einfach(e.laenge - zuschlag1 - zuschlag2);
    e.h = Einfach(std::cos(a) * e.laenge);
    e.hoehe = zuschlag1 + e.h + zuschlag2;
    return e;
}

double MindestVersatz(double zuschlag1, double zuschlag2, int winkel) {
    return (zuschlag1 + zuschlag2) * std::sin(Bogenmass(winkel));
}

float HoehenunterschiedBerechnen(float winkel, float laenge) {
    return Einfach(std::sin(Bogenmass(winkel)) * laenge);
}

float DehnungBerechnen(float laenge, float temperaturdifferenz) {
    constexpr float ausdehnungszahl = 0.000016f; // steel, per kelvin
    return Einfach(ausdehnungszahl * laenge * temperaturdifferenz);
}

float DurchmesserBerechnen(double volumenstrom, double geschwindigkeit) {
    // Without this test, 1000 / 0 would be reported as an overflow.
    if (geschwindigkeit == 0) throw ERechenFehler(rtl::FromUtf8("Gleitkommadivision durch Null"));
    float q = Einfach(volumenstrom / geschwindigkeit);
    q = Einfach(q / 3600.0f);
    // For 1000 at 8, q is 0.03472 and d 0.21026, so 210.26 is returned. A negative q makes the
    // root NaN, which Einfach raises.
    float d = Einfach(std::sqrt(q * 4.0 / std::numbers::pi));
    return Einfach(d * 1000.0f);
}

} // namespace werkhelfer
