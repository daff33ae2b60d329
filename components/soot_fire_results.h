// Results of the soot-fire check: sentences, the temperature diagram of a layer face, the
// two result tables and the position codes of the layer faces (node x 10, + 1 for the
// outer face).
#pragma once

#include "model/diagram_record.h"
#include "platform/rtl/stringlist.h"

#include <string>
#include <vector>

namespace ofenix {

std::string P_RussbrandErgebnisText(int Art, int k); // Art -1..4, node k
void P_RussbrandDiagramm(TDiagRec& Diagramm, int k, bool MitGas);
double f_RubKurvenWert(int k, double t); // °C at t min
// Curves of the diagram (t in min, result °C): the chosen node, and the flue gas.
double f_RubKurveSchicht(double t);
double f_RubKurveGas(double t);
std::string P_RubPositionsCodes();
void P_RussbrandTabellen();
// The position lines of the current node table into a selection list.
void P_RubPositionsListe(rtl::TStringList& Liste);
// Column positions of the result grid (layout columns; 31 entries, the page passes the
// grid's table) for table 0 (temperatures) or 1 (material values).
void P_RubTabellenSpalten(int LinkeSpalte, int Tabelle, std::vector<double>& Spalten);

} // namespace ofenix
