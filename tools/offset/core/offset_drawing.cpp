#include "tools/offset/core/offset_drawing.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"
#include "tools/shared/text_routines.h"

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

TVersatzMasse VersatzMasse(const TVersatzEingaben& e, int s) {
    TVersatzMasse m;
    m.s = s > 0 ? s : std::clamp(e.vFaktor, 1, 10) + 4;
    m.l = e.schenkel;
    m.c = e.schenkel - (e.system == TSystem::Zelon ? 60 : 50);
    m.D = e.dn + 60;
    m.k = static_cast<int>(rtl::Round(std::tan(e.winkel / 2.0 * std::numbers::pi / 180.0) * m.D / 2.0));
    return m;
}

std::vector<TStrecke> VersatzZeichnen(const TVersatzEingaben& e, int massstab) {
    const TVersatzMasse m = VersatzMasse(e, massstab);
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

TVersatzPruefung VersatzPruefen(const TVersatzEingaben& e) {
    TVersatzPruefung p;
    const TVersatzMasse m = VersatzMasse(e);
    const double a = e.winkel * std::numbers::pi / 180.0;
    const double schraeg = 2.0 * m.c + e.einbaulaenge; // both stubs and the fitting
    p.versatz = static_cast<int>(rtl::Round(std::sin(a) * schraeg));
    // The wall side bends at the elbow's height plus its longer leg.
    const double bogen = static_cast<double>(e.hoeheBisBogen) + m.l + m.k;
    const double hoch = e.hindernisHoehe - bogen;
    double seitlich = 0;
    if (hoch > 0 && e.winkel > 0)
        seitlich = std::min(std::sin(a) * schraeg, hoch * std::tan(a));
    p.abstandOben = e.wandabstand + static_cast<int>(rtl::Round(seitlich));

    const auto zahl = [](int v) { return std::to_string(v); };
    // The table holds legs for its widths only; another width's leg would draw elbows that
    // do not exist.
    if (DNSpalte(e.dn) == 0) {
        p.meldung = "DN " + zahl(e.dn) +
                    rtl::FromUtf8(" steht nicht in der Liste der Nennweiten: für sie gibt es keine Schenkellänge. "
                                  "Bitte eine Nennweite der Liste wählen (080 bis 600).");
        return p;
    }
    // Lengths that no chimney has: drawn, they would run backwards or through the elbows.
    const struct {
        int wert;
        const char* name;
    } masse[] = {{e.hindernisHoehe, "Hindernis Höhe"}, {e.hindernisBreite, "Hindernis Breite"},
                 {e.hoeheBisBogen, "Höhe bis Bogen"}, {e.wandabstand, "Wandabstand"}};
    for (const auto& mass : masse)
        if (mass.wert < 0) {
            p.meldung = rtl::FromUtf8(std::string(mass.name) + " darf nicht kleiner als 0 sein.");
            return p;
        }
    // The shortest stub, on the inside of an elbow, is c - k.
    if (e.winkel > 0 && m.c - m.k < 0) {
        p.meldung = "Der Schenkel von " + zahl(e.schenkel) + rtl::FromUtf8(" mm ist zu kurz für DN ") +
                    zahl(e.dn) + " und 2 x " + zahl(e.winkel) +
                    rtl::FromUtf8("°: die Bögen lassen sich so nicht bauen. Bitte die Schenkeltabelle "
                                  "prüfen.");
        return p;
    }
    if (e.einbaulaenge < 0) {
        // Even fitted end to end, the two elbows offset by their stubs.
        p.meldung = rtl::FromUtf8("Die Einbaulänge darf nicht kleiner als 0 sein");
        if (e.winkel == 0)
            p.meldung += ".";
        else
            p.meldung += rtl::FromUtf8(": schon die beiden Bögen versetzen die Leitung um ") +
                         zahl(static_cast<int>(rtl::Round(std::sin(a) * 2.0 * m.c))) +
                         rtl::FromUtf8(" mm. Für einen kleineren Versatz bitte einen kleineren Winkel wählen.");
        return p;
    }
    if (p.abstandOben >= e.hindernisBreite) return p;

    if (e.winkel == 0)
        p.meldung = rtl::FromUtf8("Ohne Bögen läuft die Leitung gerade durch das Hindernis. Bitte 2 x 15°, "
                                  "2 x 30° oder 2 x 45° wählen.");
    else if (e.wandabstand + p.versatz < e.hindernisBreite)
        p.meldung = rtl::FromUtf8("Der Versatz reicht nicht am Hindernis vorbei: nach den Bögen steht die "
                                  "Leitung ") +
                    zahl(e.wandabstand + p.versatz) + " mm von der Wand, das Hindernis ragt " +
                    zahl(e.hindernisBreite) +
                    rtl::FromUtf8(" mm weit. Bitte einen größeren Winkel oder eine größere Einbaulänge "
                                  "wählen.");
    else
        p.meldung = rtl::FromUtf8("Der Versatz endet zu hoch: in Höhe des Hindernisses (") +
                    zahl(e.hindernisHoehe) + " mm) steht die Leitung erst " + zahl(p.abstandOben) +
                    " mm von der Wand, das Hindernis ragt " + zahl(e.hindernisBreite) +
                    rtl::FromUtf8(" mm weit. Bitte die Höhe bis Bogen verringern.");
    return p;
}

namespace {

bool Innen(const TPunkt& p, int rechts) {
    return p.x >= ZeichenRand && p.x <= rechts && p.y >= ZeichenRand && p.y <= ZeichenHoehe - ZeichenRand;
}

// Obstacle and chimney inside the area left of the dimension strip; the roof line is cut.
bool Passt(const std::vector<TStrecke>& strecken) {
    for (std::size_t i = 0; i < strecken.size(); ++i) {
        if (i == 2) continue;
        if (!Innen(strecken[i].von, MassStreifen - 10) || !Innen(strecken[i].bis, MassStreifen - 10))
            return false;
    }
    return true;
}

// A vertical dimension line at x from the bottom line up by pixels, ticked at both ends.
void Masslinie(TVersatzBild& bild, int x, int pixel, int mm) {
    const TFarbe f = TFarbe::Schwarz;
    const int oben = Grundlinie - pixel;
    bild.strecken.push_back({{x, Grundlinie}, {x, oben}, f, 1});
    bild.strecken.push_back({{x - 4, Grundlinie}, {x + 5, Grundlinie}, f, 1});
    bild.strecken.push_back({{x - 4, oben}, {x + 5, oben}, f, 1});
    bild.texte.push_back({{x + 5, std::max(ZeichenRand, oben + pixel / 2 - 7)}, std::to_string(mm)});
}

} // namespace

TVersatzBild VersatzBild(const TVersatzEingaben& e) {
    TVersatzBild bild;
    bild.meldung = VersatzPruefen(e).meldung;
    // The V-Faktor's scale where the drawing fits, else the next coarser one that does;
    // every length shrinks towards its start, all of which lie inside.
    int s = VersatzMasse(e).s;
    while (!Passt(VersatzZeichnen(e, s)))
        s += std::max(1, s / 50);
    bild.s = s;
    bild.strecken = VersatzZeichnen(e, s);

    TStrecke& dach = bild.strecken[2];
    const int frei = std::max(0, std::min(dach.von.x, dach.von.y) - ZeichenRand);
    dach.bis = {dach.von.x - std::min(frei, dach.von.x - dach.bis.x), dach.von.y - std::min(frei, dach.von.y - dach.bis.y)};

    // The obstacle stays beside the message unless it is what cannot be drawn.
    if (!bild.meldung.empty()) bild.strecken.resize(e.hindernisHoehe >= 0 && e.hindernisBreite >= 0 ? 3 : 0);

    const int hoehe = std::max(0, e.hindernisHoehe / s);
    const int bogen = std::max(0, e.hoeheBisBogen / s);
    Masslinie(bild, MassStreifen + 10, bogen, e.hoeheBisBogen);
    Masslinie(bild, MassStreifen + 60, hoehe, e.hindernisHoehe);
    return bild;
}

std::string VersatzLegende(const TVersatzEingaben& e, int s) {
    const TVersatzPruefung p = VersatzPruefen(e);
    std::string t = "DN " + std::to_string(e.dn) + "   ";
    t += e.winkel > 0 ? "2 x " + std::to_string(e.winkel) + rtl::FromUtf8("°") : rtl::FromUtf8("ohne Bögen");
    // A width without a column has no leg: the one shown belongs to another width.
    t += "   Schenkel " + (DNSpalte(e.dn) > 0 ? std::to_string(e.schenkel) + " mm" : std::string("-"));
    t += rtl::FromUtf8("   Einbaulänge ") + std::to_string(e.einbaulaenge) + " mm   Versatz ";
    // Beside a message the chimney is not drawn: no offset is built to give a figure for.
    t += p.meldung.empty() ? std::to_string(p.versatz) + " mm" : std::string("nicht baubar");
    t += "   Wandabstand " + std::to_string(e.wandabstand) + " mm   Hindernis " + std::to_string(e.hindernisHoehe) +
         " x " + std::to_string(e.hindernisBreite) + " mm   1 Pixel = " + std::to_string(s) + " mm";
    return t;
}

int MassLesen(const std::string& text) {
    double wert = 0;
    if (!mivo_ofenix_tools::EingabeZuFloat(text, wert))
        throw rtl::EConvertError("'" + text + rtl::FromUtf8("' ist kein gültiger Gleitkommawert"));
    if (!(std::fabs(wert) <= 1e6))
        throw rtl::EConvertError("'" + text + rtl::FromUtf8("' liegt außerhalb des gültigen Bereichs"));
    return static_cast<int>(rtl::Round(wert));
}

} // namespace knickplan
