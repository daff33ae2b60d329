#include "tools/offset/core/offset_drawing.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace knickplan {

namespace {

constexpr int Rand = 50;
constexpr int Grundlinie = 700;
constexpr int Rohrelement = 1020; // one pipe element on top
constexpr int Aufwaerts = 0;

// Segment lengths of one chimney line: to the elbow, leg, stub, fitting, stub, leg, pipe.
void Linie(std::vector<TStrecke>& out, int x, const TVersatzEingaben& e, const TVersatzMasse& m,
           int schenkel1, int stummel1, int stummel2, int schenkel2) {
    TPunkt pos{x, Grundlinie};
    const int s = m.s;
    out.push_back(Strecke(pos, e.hoeheBisBogen / s, Aufwaerts, TFarbe::Schwarz, 3));
    out.push_back(Strecke(pos, schenkel1 / s, Aufwaerts, TFarbe::Rot, 3));
    out.push_back(Strecke(pos, stummel1 / s, e.winkel, TFarbe::Rot, 3));
    out.push_back(Strecke(pos, e.einbaulaenge / s, e.winkel, TFarbe::Blau, 3));
    out.push_back(Strecke(pos, stummel2 / s, e.winkel, TFarbe::Rot, 3));
    out.push_back(Strecke(pos, schenkel2 / s, Aufwaerts, TFarbe::Rot, 3));
    out.push_back(Strecke(pos, Rohrelement / s, Aufwaerts, TFarbe::Schwarz, 3));
}

} // namespace

TStrecke Strecke(TPunkt& pos, int laenge, double winkel, TFarbe farbe, int breite) {
    const double theta = (180.0 - winkel) * std::numbers::pi / 180.0;
    const auto dx = static_cast<int>(rtl::Round(std::sin(theta) * laenge));
    const auto dy = static_cast<int>(rtl::Round(std::cos(theta) * laenge));
    TStrecke strecke{pos, {pos.x + dx, pos.y + dy}, farbe, breite};
    pos = strecke.bis;
    return strecke;
}

TVersatzMasse VersatzMasse(const TVersatzEingaben& e) {
    TVersatzMasse m;
    m.s = std::clamp(e.vFaktor, 1, 10) + 4;
    m.l = e.schenkel;
    m.c = e.schenkel - (e.system == TSystem::Zelon ? 60 : 50);
    m.D = e.dn + 60;
    m.k = static_cast<int>(rtl::Round(std::tan(e.winkel / 2.0 * std::numbers::pi / 180.0) * m.D / 2.0));
    return m;
}

std::vector<TStrecke> VersatzZeichnen(const TVersatzEingaben& e) {
    const TVersatzMasse m = VersatzMasse(e);
    const int s = m.s;
    std::vector<TStrecke> out;
    out.reserve(24);

    TPunkt pos{Rand, Grundlinie};
    out.push_back(Strecke(pos, e.hindernisHoehe / s, Aufwaerts, TFarbe::Gruen, 3));
    out.push_back(Strecke(pos, e.hindernisBreite / s, 90, TFarbe::Gruen, 3));
    out.push_back(Strecke(pos, 2000, -45, TFarbe::Rot, 3));

    const int wand = e.wandabstand / s + Rand;
    Linie(out, wand + (m.D / s) / 2, e, m, m.l, m.c, m.c, m.l);
    Linie(out, wand, e, m, m.l + m.k, m.c + m.k, m.c - m.k, m.l - m.k);
    Linie(out, m.D / s + wand, e, m, m.l - m.k, m.c - m.k, m.c + m.k, m.l + m.k);
    return out;
}

int MassLesen(const std::string& text) {
    double wert = 0;
    if (!rtl::TryStrToFloat(text, wert))
        throw rtl::EConvertError("'" + text + rtl::FromUtf8("' ist kein gültiger Gleitkommawert"));
    if (!(std::fabs(wert) <= 1e6))
        throw rtl::EConvertError("'" + text + rtl::FromUtf8("' liegt außerhalb des gültigen Bereichs"));
    return static_cast<int>(rtl::Round(wert));
}

} // namespace knickplan
