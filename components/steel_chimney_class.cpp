/*
 * Searches for the highest flue-gas temperature at which no layer face of a round chimney wall
 * exceeds its limit, and builds a designation text from it and the project inputs.
 * P_TBQKlassifizierung drives the search: for a trial temperature P_TBQModellAufbauen refills the
 * shared TBQModellDaten, f_TBQModellRechnen solves the face temperatures, and the reserves decide
 * which half of the interval to keep. Temperatures are in kelvin. RubErgebnis[3] marks a complete
 * designation and ends later calls at once, so changed inputs take effect only after it is 0
 * again.
 */
#include "components/steel_chimney_class.h"

#include "common/numbers.h"
#include "components/component_state.h"
#include "components/soot_fire_inputs.h"
#include "components/soot_fire_run.h"
#include "model/cross_section_geometry.h"
#include "model/project_record.h"
#include "model/units.h"
#include "model/value_texts.h"

#include <algorithm>
#include <cmath>

namespace ofenix {

namespace {

constexpr double AlphaI = 17;
constexpr double AlphaA = 24;
constexpr double AussenGrenze = 353; // the outermost layer's faces, whatever is entered
// Conductivity depends on temperature and temperature on conductivity, so the solver repeats both
// this many times; there is no convergence test.
constexpr int Durchgaenge = 6;
// The literal is split because a hex escape swallows all hex digits that follow it, and the C
// would otherwise become part of the character code.
constexpr const char* TemperaturFehlt = "??? \xB0"
                                        "C"; // code page 1252 degree sign

// Hydraulic diameter of the model's shape with both dimensions grown by z.
double Dh(const TModell& m, double z) {
    // z is added to the full width, so a layer has to be passed with twice its thickness.
    const double a = m.A + z, b = m.B + z;
    return f_HydraulischerDurchmesser(f_QuerschnittsFlaeche(m.Form, a, b, 0, 1),
                                      f_QuerschnittsUmfang(m.Form, a, b, 0));
}

// Contact resistance between neighbouring layers, chosen by material code. Codes 500 to 599 form a
// group of their own: 510 beside 14404 gives 0.125, 520 beside 14404 gives 0.04348. Two different
// codes on the same side of that divide give 0.001, equal codes give 0.
double Kontakt(int mat1, int mat2) {
    const bool spalt1 = mat1 / 100 == 5, spalt2 = mat2 / 100 == 5;
    if (spalt1 != spalt2) return mat1 == 510 || mat2 == 510 ? 0.125 : 0.04348;
    if (mat1 == mat2) return 0;
    return 0.001;
}

bool NichtPositiv(double x) {
    return !f_Groesser(x, 0);
}

std::string Temperaturtext(double T) {
    return f_AnzeigeWertMitEinheit(EinheitTemperatur, 2, f_Gerundet(0, T));
}

} // namespace

void P_TBQModellAufbauen(double TInnen, double TAussen) {
    const TRuBE& r = EDaten->RuBE;
    TModell& m = TBQModellDaten;
    m = {};
    m.Form = 1;
    m.A = r.DurchmesserE.Wert;
    m.B = r.DurchmesserE.Wert;
    m.TInnen = TInnen;
    m.TAussen = TAussen;
    m.AlphaI = AlphaI;
    m.AlphaA = AlphaA;
    m.MitKontakt = true;
    // The record holds six layers, whatever count a project file gives.
    const int n = std::clamp(r.AnzLayerE.Nr, 0, 6);
    for (int i = 1; i <= n; ++i) {
        const TLayerE& l = r.LayerE[i];
        m.Anzahl = i;
        m.Mat[i] = l.Mat.Nr;
        m.Name[i] = l.Mat.Text;
        m.Dicke[i] = l.Dicke.Wert;
        m.TMax1[i] = l.xTmax1.Wert;
        m.TMax2[i] = l.xTmax2.Wert;
    }
    if (n >= 1) {
        m.TMax1[n] = AussenGrenze;
        m.TMax2[n] = AussenGrenze;
    }
    // Straight-line starting guess, needed because the first pass already reads conductivities at
    // these temperatures. One layer between 823 K and 293 K starts with T[1] = 823 and T[2] = 558.
    // Dividing by n + 1 keeps a wall without layers valid.
    for (int i = 0; i <= n; ++i)
        m.T[i + 1] = f_Gerundet(1, TInnen - static_cast<double>(i) / (n + 1) * (TInnen - TAussen));
    m.T[n + 2] = TAussen;
    m.T[0] = TInnen;
}

// Resistances are summed from the flue gas outwards and referred to the inner diameter. The drop
// down to a face is then its share R[i] / R[n + 2] of the whole temperature difference.
bool f_TBQModellRechnen() {
    TModell& m = TBQModellDaten;
    const int n = m.Anzahl;
    rtl::Array<double, 0, 13> R{};
    rtl::Array<double, 1, 13> d{};
    R[1] = 1 / m.AlphaI;
    for (int durchgang = 1; durchgang <= Durchgaenge; ++durchgang) {
        const double d0 = Dh(m, 0);
        m.DhInnen = d0;

        double x = d0;
        for (int i = 1; i <= n; ++i) {
            const double y = x + 2 * m.Dicke[i];
            // Diameter that halves the area of the ring; the conductivity is taken at the
            // temperature there. For x = 200 and y = 400 it is about 316, so w is about 0.58. A
            // layer of zero thickness has y equal to x and takes w = 0 instead of dividing by
            // zero.
            const double mitte = std::sqrt((x * x + y * y) / 2);
            const double w = y != x ? (mitte - x) / (y - x) : 0;
            const double t = m.T[i] + (m.T[i + 1] - m.T[i]) * w;
            m.Lambda[i] = f_RubWaermeleitfaehigkeit(m.Mat[i], m.Dicke[i], t - 273);
            x = y;
        }

        double p = d0;
        double zuwachs = 0;
        for (int i = 1; i <= n; ++i) {
            zuwachs += 2 * m.Dicke[i];
            d[i] = Dh(m, zuwachs);
            // Checked before the logarithm and the divisions, which need positive values.
            if (NichtPositiv(p) || NichtPositiv(d[i]) || NichtPositiv(m.Lambda[i])) return false;
            R[i + 1] = R[i] + std::log(d[i] / p) * d0 / (2 * m.Lambda[i]);
            // The outermost layer has no neighbour and gets no contact. The contact is part of R[i
            // + 1], so T[i + 1] lies beyond it, on the inner face of layer i + 1.
            if (i < n && m.MitKontakt) R[i + 1] += d0 / d[i] * Kontakt(m.Mat[i], m.Mat[i + 1]);
            p = d[i];
        }
        const double aussen = n >= 1 ? d[n] : d0;
        R[n + 2] = R[n + 1] + d0 / aussen / m.AlphaA;
        for (int i = 1; i <= n + 1; ++i)
            m.T[i] = f_Gerundet(1, m.TInnen - R[i] / R[n + 2] * (m.TInnen - m.TAussen));
    }
    return true;
}

std::string P_TBQTemperaturKlasse(double T) {
    if (f_Undefiniert(T)) return "T???";
    // Must stay in descending order, as the first threshold reached wins. 823 K misses 873 but
    // reaches 673 and gives T400; anything below 473 K gives T000.
    static constexpr int klassen[] = {1000, 900, 750, 600, 400, 200};
    for (int c : klassen)
        if (f_GroesserGleich(T, c + 273)) return "T" + std::to_string(c);
    return "T000";
}

void P_TBQKlassifizierung() {
    if (RubErgebnis[3] != 0) return;
    const TRuBE& r = EDaten->RuBE;
    const double TBetrieb = r.TBQBetriebstemperatur.Nr + 273;
    const bool mitRub = r.TBQMitRussbrandKlasse.Wert == 2;
    bool unbrauchbar = mitRub && !f_RussbrandSchichtTabelle();

    if (unbrauchbar) {
        TBQTemperatur = Undefiniert;
        TBQTemperaturText = TemperaturFehlt;
        TBQKlassenText = "T???";
    } else {
        // Bisection for the highest flue-gas temperature no layer face objects to.
        double unten = 373, oben = 1273, T = 823;
        // Halving the 900 K interval brings it below 0.1 K after 14 passes, so the count limit is
        // just a backstop. T ends in the middle of the last interval; if no face is ever violated,
        // it closes in on 1273 K.
        int durchgaenge = 0;
        bool modellFehler = false;
        do {
            P_TBQModellAufbauen(T, 293);
            if (!f_TBQModellRechnen()) {
                modellFehler = true;
                break;
            }
            TModell& m = TBQModellDaten;
            bool verletzt = false;
            // Stops at the first face over its limit, so the reserves of the layers further out
            // are not computed in that trial.
            for (int k = 1; k <= m.Anzahl && !verletzt; ++k) {
                m.Reserve1[k] = m.TMax1[k] - m.T[k];
                m.Reserve2[k] = m.TMax2[k] - m.T[k + 1];
                verletzt = f_Kleiner(m.Reserve1[k], 0) || f_Kleiner(m.Reserve2[k], 0);
            }
            if (verletzt) {
                oben = T;
                T = (unten + T) / 2;
            } else {
                unten = T;
                T = (oben + T) / 2;
            }
            ++durchgaenge;
        } while (!(oben - unten < 0.1) && durchgaenge <= 20);

        if (modellFehler) {
            TBQTemperatur = Undefiniert;
            TBQTemperaturText = TemperaturFehlt;
            unbrauchbar = true;
        } else {
            TBQTemperatur = f_Kleiner(T, TBetrieb) ? TBetrieb : T;
            TBQTemperaturText = Temperaturtext(TBQTemperatur);
        }
        TBQKlassenText = P_TBQTemperaturKlasse(TBQTemperatur);
    }

    const bool schweiss = r.TBQSchweissNachweisVorh.Wert == 2;
    const bool produkt1001 = r.TBQProdukt.Nr == 1001;
    // A question mark in a part of the designation keeps the result from being marked complete at
    // the end.
    TBQDruckText = schweiss ? (produkt1001 ? "H1" : "H0") : (produkt1001 ? "P1" : "??");

    const int innen = r.LayerE[1].Mat.Nr;
    TBQKondensatText = innen == 14404 || innen == 14435 || innen == 14539 || innen == 14571 ? "W" : "D";

    switch (r.TBQChemischeBelastung.Nr) {
    case 2:
        TBQChemieText = "M";
        break;
    case 3:
        TBQChemieText = "H";
        break;
    case 4:
        TBQChemieText = "V";
        break;
    default:
        TBQChemieText = "L";
        break;
    }
    TBQChemieText += f_ZahlOderText(r.TBQEntwurfslebensdauer.Nr, "-");

    TBQWerkstoffText = r.LayerE[1].Mat.Text.size() < 3 ? "?.????" : r.LayerE[1].Mat.Text;

    TBQRussbrandText.clear();
    TBQRussbrandTemperaturText.clear();
    if (mitRub) {
        // Has to be saved before the standard run, which clears it. The node temperature below
        // must likewise be read before the user's run is repeated and replaces the nodes.
        const int eigenesErgebnis = RubErgebnis[1];
        const int ergebnis = f_RussbrandStart(3);
        TBQRussbrandText = ergebnis > 0 ? "G" : ergebnis < 0 ? "O" : "?";
        if (unbrauchbar || RubKnotenAnzahl < 1)
            TBQRussbrandTemperaturText = TemperaturFehlt;
        else
            TBQRussbrandTemperaturText =
                Temperaturtext(RubKnoten[static_cast<std::size_t>(RubKnotenAnzahl)].TMax);
        // The standard run took over the nodes and cleared the user's own run. A result the
        // user already had is calculated again, so that the pages and the printout keep it.
        if (eigenesErgebnis != 0) f_RussbrandStart(1);
    }

    TBQBezeichnung = "DIN EN 13084-7 - " + TBQKlassenText + " " + TBQDruckText + " " + TBQKondensatText +
                     " " + TBQChemieText + " " + TBQWerkstoffText + " " + TBQRussbrandText;
    // The flag is set just for a designation without gaps; otherwise this function leaves it
    // alone, and a later call can try again.
    if (TBQBezeichnung.find('?') == std::string::npos) RubErgebnis[3] = 1;
}

} // namespace ofenix
