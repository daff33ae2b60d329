// The outlet fitting (resistance, wind deduction, characteristic value) and the chimney
// fan (characteristic curve with speed and density scaling, its diagram). Volume flows
// m³/h, pressures Pa.
#pragma once

#include "model/diagram_record.h"

#include <string>

namespace ofenix {

std::string f_MuendungListenFilter();
void P_MuendungWiderstandSetzen();
double f_MuendungZeta(int Art, double Verhaeltnis, double Dh); // undefined for an unlisted kind
double f_MuendungAbzug(int Art, double Winddruck);             // never below 0
double f_MuendungKennwert(int Art);
int f_HerstellerTextBasis(int Hersteller); // base list of the outlet-fitting list

double f_SKVDrehzahlSkaliert(double Wert, double Drehzahl);
double f_SKVDruck(int V, double Q, double Drehzahl); // V -1 for none
// The curves of the diagram: reference speed, operating speed, the system curve of
// KennlinienSystem.
double f_SKVKurveBezug(double Q);
double f_SKVKurveBetrieb(double Q);
double f_AnlagenKennlinie(double Q);
void P_SKVKennlinieDiagramm(TDiagRec& Diagramm, int V);

} // namespace ofenix
