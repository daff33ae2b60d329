/*
 * Turns the finished node table RubKnoten and the result slots into sentences, a diagram, two
 * tables and a selection list. PositionsCodes picks the layer faces worth showing, and the tables
 * and the list are built from the same codes, so their rows agree. The diagram reads the curve
 * texts that the run has appended to the nodes. Temperatures are stored in K and times in s, and
 * are converted to °C and min for display.
 */
#include "components/soot_fire_results.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/component_state.h"
#include "components/input_page_rules.h"
#include "model/project_record.h"
#include "model/value_texts.h"
#include "platform/rtl/first_use.h"

#include <string_view>
#include <vector>

namespace ofenix {

namespace {

// An index outside the table yields an empty record, so callers may pass node numbers before a
// calculation has filled the table.
const TRubLayer& Knoten(int k) {
    return k >= 0 && static_cast<std::size_t>(k) < RubKnoten.size() ? RubKnoten[static_cast<std::size_t>(k)]
                                                                    : rtl::EmptyOnFirstUse<TRubLayer>();
}

std::string Einzahl(int index) {
    return f_TextEinzahl(Tst[index]);
}

std::string Ganzzahl(double x) {
    return f_ZahlAlsText(f_Gerundet(0, x));
}

void Ersetzen(std::string& text, std::string_view marke, std::string_view wert) {
    // The search resumes behind the inserted text, so a value that contains the marker cannot
    // cause an endless loop.
    for (std::size_t p = text.find(marke); p != std::string::npos; p = text.find(marke, p + wert.size()))
        text.replace(p, marke.size(), wert);
}

// Delphi's RGB: red in the low byte.
constexpr std::int32_t Farbe(int rot, int gruen, int blau) {
    // 216, 73, 64 gives 0x4049D8.
    return rot | (gruen << 8) | (blau << 16);
}

// Codes the visible faces as node x 10, plus 1 for the outer side. With nodes 1 to 3 of one
// material, an air gap as node 4 and nodes 5 to 7 of another material, the result is 10, 31, 50,
// 71.
std::vector<int> PositionsCodes() {
    std::vector<int> codes;
    const int n = RubKnotenAnzahl;
    int m = -1;
    // b is the last solid node seen, which can lie several nodes back when a gap is in between; m
    // is the material of the layer being walked through.
    int b = -1;
    for (int k = 1; k <= n; ++k) {
        const TRubLayer& x = Knoten(k);
        if (x.Mat <= 0 || x.Gruppe == 5) continue;
        if (k == 1) {
            codes.push_back(10);
            m = x.Mat;
        } else if (x.Mat != m) {
            // Behind an innermost air gap there is no face before this one.
            if (b >= 1) codes.push_back(b * 10 + 1);
            codes.push_back(k * 10);
            m = x.Mat;
        }
        // The outer face of the wall has no following material change that would add it.
        if (k == n) codes.push_back(n * 10 + 1);
        b = k;
    }
    return codes;
}

std::string Seite(int code, int aussen, int innen) {
    return Einzahl(code % 10 == 1 ? aussen : innen);
}

std::string ZahlSignifikant(double x) {
    return f_ZahlText(f_GerundetSignifikant(3, x));
}

} // namespace

std::string P_RussbrandErgebnisText(int Art, int k) {
    // The sentences rest on slot 1, the run with the user's parameters.
    const int R = RubErgebnis[1];
    const TRubLayer& x = Knoten(k);
    const double kritisch = EDaten->RuBE.KriTempE.Wert - 273;
    std::int64_t nr = 0;
    switch (Art) {
    case -1:
        nr = 40400;
        break;
    case 0:
        // A negative result means the critical temperature was exceeded. 0 means not calculated,
        // which leaves nr at 0 and the text empty.
        nr = R < 0 ? 40410 : R > 0 ? 40414 : 0;
        break;
    case 1:
        nr = R < 0 ? 40412 : R > 0 ? 40416 : 0;
        break;
    case 2:
        nr = R < 0 ? 40420 : R > 0 ? 40430 : 0;
        break;
    case 3:
        nr = 40440;
        break;
    case 4:
        nr = 40442;
        break;
    default:
        break;
    }
    if (nr == 0) return {};
    std::string text = f_MeldungsText(nr);
    Ersetzen(text, "%%1", "106");
    if (Art == 1 || Art == 3 || Art == 4) Ersetzen(text, "%%2", Ganzzahl(x.TMax - 273));
    if (Art == 1 || Art == 2) Ersetzen(text, "%%3", Ganzzahl(kritisch));
    // tKritEin is in s: 720 gives 12 minutes.
    if (Art == 2) Ersetzen(text, "%%4", Ganzzahl(x.tKritEin / 60));
    return text;
}

void P_RussbrandDiagramm(TDiagRec& Diagramm, int k, bool MitGas) {
    const TRuBE& r = EDaten->RuBE;
    P_DiagrammKurvenVorbelegen(Diagramm);
    Diagramm.KurvenAnzahl = MitGas ? 2 : 1;
    Diagramm.Breite = 300;
    Diagramm.Hoehe = 200;
    Diagramm.RandLinks = 40;
    Diagramm.RandUnten = 40;
    // The run records from minute -10 to 71, so the curves cover this whole window.
    Diagramm.XMin = -10;
    Diagramm.XMax = 70;
    Diagramm.XText = Einzahl(2284);
    Diagramm.XLinien = "L1 -10;L1 0;L1 10;L1 20;L1 30;L1 40;L1 50;L1 60;L2 " + Ganzzahl(r.DauerE.Wert);

    const double kritisch = f_Gerundet(0, r.KriTempE.Wert - 273);
    double maximum = f_Maximum(kritisch, Knoten(k).TMax - 273);
    // The gas peak enters 10 K lower: 1273 K counts as 990 °C, not 1000.
    if (MitGas) maximum = f_Maximum(maximum, RubParameter.TRub - 273 - 10);
    Diagramm.YMin = 0;
    P_AchsenTeilung(Diagramm.YMax, Diagramm.YLinien, maximum);
    Diagramm.YText = Einzahl(2002);
    // The critical temperature gets its own line while the axis ends below four times its value:
    // for 80 °C, below 320.
    if (f_Kleiner(Diagramm.YMax, 4 * kritisch)) Diagramm.YLinien += ";L2 " + f_ZahlText(kritisch);

    // The curve callbacks capture nothing, so the node reaches f_RubKurveSchicht through this
    // global. Preparing a diagram for another node also redirects a curve of this kind that is
    // still to be drawn.
    RubDiagrammKnoten = k;
    Diagramm.XVon[1] = -10;
    Diagramm.XBis[1] = 70;
    Diagramm.Kurve[1] = [](int, double t) { return f_RubKurveSchicht(t); };
    Diagramm.Farbe[1] = Farbe(216, 73, 64);
    Diagramm.LinienBreite[1] = 2;
    if (MitGas) {
        Diagramm.XVon[2] = -10;
        Diagramm.XBis[2] = 70;
        Diagramm.Kurve[2] = [](int, double t) { return f_RubKurveGas(t); };
        Diagramm.Farbe[2] = Farbe(143, 151, 199);
        Diagramm.LinienBreite[2] = 1;
        Diagramm.Titel = Einzahl(1773) + " " + Einzahl(2003);
    } else {
        Diagramm.Titel = Einzahl(2004);
    }
}

// Interpolates linearly in the "time;temperature;" text. For "0;20;1;26;" minute 0.5 gives 23.
double f_RubKurvenWert(int k, double t) {
    std::string_view kurve = Knoten(k).Kurve;
    if (!kurve.empty() && kurve.back() == ';') kurve.remove_suffix(1);
    // Cuts one field off the front of the view, so the calls must alternate time and value; the
    // loop ends when the view is empty.
    auto feld = [&kurve]() {
        const std::size_t ende = kurve.find(';');
        const double x = f_TextZahl(kurve.substr(0, ende));
        kurve = ende == std::string_view::npos ? std::string_view() : kurve.substr(ende + 1);
        return x;
    };
    bool erstes = true;
    double zeit0 = 0, wert0 = 0;
    while (!kurve.empty()) {
        const double zeit = feld();
        const double wert = feld();
        if (f_GroesserGleich(zeit, t)) {
            // Before the first point its value holds unchanged.
            if (erstes) return wert;
            // Equal neighbouring times would divide by zero, so the later value is taken.
            return zeit == zeit0 ? wert : wert0 + (t - zeit0) / (zeit - zeit0) * (wert - wert0);
        }
        erstes = false;
        zeit0 = zeit;
        wert0 = wert;
    }
    // Behind the last point, or without a curve, the value is 0.
    return 0;
}

double f_RubKurveSchicht(double t) {
    return f_RubKurvenWert(RubDiagrammKnoten, t);
}
double f_RubKurveGas(double t) {
    return f_RubKurvenWert(0, t);
}

std::string P_RubPositionsCodes() {
    std::string text;
    for (int c : PositionsCodes()) {
        if (!text.empty()) text += ';';
        text += std::to_string(c);
    }
    return text;
}

void P_RussbrandTabellen() {
    const int n = RubKnotenAnzahl;
    const std::vector<int> codes = PositionsCodes();
    const std::string kopf =
        "K;[@F+]" + Einzahl(1806) + " (" + Einzahl(1273) + ");;" + Einzahl(1002) + " / " + Einzahl(283);
    // The flue gas and the ambient air have no inner or outer face, so that field stays empty.
    auto randzeile = [](const TRubLayer& x) {
        return "G;" + x.Name + ";;;" + Ganzzahl(x.TStart - 273) + ";" + Ganzzahl(x.TMax - 273) + ";";
    };

    rtl::TStringList& temperaturen = RubErgebnisTabellen[0];
    temperaturen.Clear();
    temperaturen.Add(kopf + ";" + Einzahl(386) + ";" + Einzahl(1290) + ";");
    // The literal is split because C is a hex digit: written together, the escape would swallow it
    // as part of the character number.
    temperaturen.Add("KL0;;;;\xB0"
                     "C;\xB0"
                     "C;");
    temperaturen.Add(randzeile(Knoten(0)));
    for (int c : codes) {
        const TRubLayer& x = Knoten(c / 10);
        temperaturen.Add("G;" + x.Name + ";;" + Seite(c, 283, 1002) + ";" + Ganzzahl(x.TStart - 273) + ";" +
                         Ganzzahl(x.TMax - 273) + ";");
    }
    temperaturen.Add(randzeile(Knoten(n + 1)));

    rtl::TStringList& stoffwerte = RubErgebnisTabellen[1];
    stoffwerte.Clear();
    // The captions in the order of the units and values: heat capacity, then conductivity.
    stoffwerte.Add(kopf + ";" + Einzahl(508) + ";" + Einzahl(2183) + ";" + Einzahl(2179) + ";");
    stoffwerte.Add("KL0;;;;kg/m\xB3;J/kgK;W/mK;");
    // The gas and ambient rows are left out here, as those nodes carry no material values.
    for (int c : codes) {
        const TRubLayer& x = Knoten(c / 10);
        stoffwerte.Add("G;" + x.Name + ";;" + Seite(c, 283, 1002) + ";" + ZahlSignifikant(x.Rho) + ";" +
                       ZahlSignifikant(x.Cp) + ";" + ZahlSignifikant(x.Lambda) + ";");
    }
}

void P_RubPositionsListe(rtl::TStringList& Liste) {
    Liste.Clear();
    for (int c : PositionsCodes())
        Liste.Add(std::to_string(c) + ";;00;;;;" + Knoten(c / 10).Name + ";>" + Seite(c, 292, 1003) + ";;");
}

void P_RubTabellenSpalten(int LinkeSpalte, int Tabelle, std::vector<double>& Spalten) {
    const double a = LinkeSpalte;
    // Entries beyond the columns in use stay 0.
    Spalten.assign(31, 0);
    Spalten[0] = a;
    Spalten[1] = a;
    Spalten[2] = a;
    Spalten[3] = a + 10;
    // The material table has one value column more. With left column 5 it gets 13, 19, 27, 35, the
    // temperature table 15, 23, 31.
    if (Tabelle == 1) {
        // Wide enough for the bold captions of density, heat capacity and conductivity.
        Spalten[3] = a + 8;
        Spalten[4] = a + 14;
        Spalten[5] = a + 22;
        Spalten[6] = a + 30;
    } else {
        Spalten[4] = a + 18;
        Spalten[5] = a + 26;
    }
}

} // namespace ofenix
