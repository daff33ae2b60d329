#include "pricetool/config/covers.h"

#include "platform/rtl/sysutils.h"

#include <array>

namespace tarifo {

namespace {

// Upper bounds of the area steps, largest first; a price applies up to its bound.
constexpr std::array<double, 9> kStufen = {2.4005, 1.98, 1.44, 1.26, 0.8, 0.6, 0.49, 0.36, 0.3};

// Rows: corrugated cover or cover plate in 1,0 mm V2A, 1,5 mm V2A, 1,0 mm copper; disc cap in
// 1,0 mm V2A and 1,0 mm copper.
constexpr std::array<std::array<double, 9>, 5> kPreise = {{
    {995.36, 809.38, 669.12, 549.63, 487.29, 348.07, 296.12, 261.83, 241.05},
    {1195.89, 972.50, 812.50, 660.80, 587.04, 587.04, 587.04, 587.04, 587.04},
    {1766.30, 1437.98, 1080.56, 939.26, 710.68, 570.41, 491.45, 388.59, 341.83},
    {896.66, 729.38, 601.58, 494.56, 439.50, 313.78, 265.98, 237.93, 216.11},
    {1501.36, 1221.86, 918.48, 797.95, 603.66, 501.84, 432.22, 350.14, 307.54},
}};

} // namespace

int AbdeckungMaterialien(int art) {
    return art == akMeidinger ? 2 : 3;
}

double AbdeckungGewichtsfaktor(int material) {
    return material == 0 ? 1.0 : material == 1 ? 1.5 : 2.0;
}

double AbdeckungTabellenpreis(int art, int material, double flaeche) {
    if (art < akWelle || art > akMeidinger || material < 0 || material >= AbdeckungMaterialien(art)) return -1;
    if (flaeche > kStufen[0]) return -1;
    const auto& zeile = kPreise[static_cast<std::size_t>(art == akMeidinger ? 3 + material : material)];
    // The smallest bound the area does not exceed.
    std::size_t stufe = 0;
    while (stufe + 1 < kStufen.size() && flaeche <= kStufen[stufe + 1])
        ++stufe;
    return zeile[stufe];
}

int AbdeckungStuetzen(double flaeche) {
    return flaeche > 1.98 ? 8 : flaeche > 0.8 ? 6 : 4;
}

TAbdeckungErgebnis AbdeckungRechnen(const TAbdeckungEingabe& e) {
    TAbdeckungErgebnis r;
    int b = 0, t = 0;
    if (!rtl::TryStrToInt(e.Breite, b) || !rtl::TryStrToInt(e.Tiefe, t)) return r;
    // A negative size has no cover: two of them would multiply to a positive area, one to a
    // negative weight and surcharge.
    if (b < 0 || t < 0) return r;
    r.Flaeche = static_cast<double>(b) * t / 1000000;
    if (r.Flaeche > kAbdeckungGroessteFlaeche) return r;
    r.Stuetzen = AbdeckungStuetzen(r.Flaeche);
    double rabatt = 0;
    if (!rtl::TryStrToFloat(e.Rabatt, rabatt)) return r;
    const double tabelle = AbdeckungTabellenpreis(e.Art, e.Material, r.Flaeche);
    double preis = tabelle < 0 ? 0 : tabelle;
    if (e.Art == akKaminkopfabdeckung && e.Oeffnungen >= 2) preis += (e.Oeffnungen - 1) * kAbdeckungOeffnung;
    r.Endpreis = (100 - rabatt) * preis / 100;
    if (e.Material >= 0) {
        r.MitLZ = true;
        r.Gewicht = r.Flaeche * kAbdeckungBlechKgProM2 * AbdeckungGewichtsfaktor(e.Material);
        r.Zuschlag = r.Gewicht * e.LZKG / 1000;
    }
    r.Preis = true;
    return r;
}

} // namespace tarifo
