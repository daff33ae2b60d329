// The result kinds offered on the result page and in the printout, their order, the most
// unfavourable single-appliance variant, the column positions of the result tables and
// the callbacks of the result page.
#pragma once

#include <string>

namespace ofenix {

std::string P_VariantenFolge(); // code characters of the kinds to print
void P_ErgebnisArtenListeFuellen();
// The list as P_ErgebnisArtenListeFuellen builds it, the kinds with their verdict
// pictures or without them (while the flue system is set to positive pressure without a
// heat generator that works with it).
void P_ErgebnisArtenListeAufbauen(bool MitUrteil);
// Stufe 2 nominal load, else smallest output; -1 when none.
int f_UnguenstigsteEinzelVariante(int Stufe);
int f_AnzahlBerechneterVarianten();
// ErgebnisSpalten has at least 31 positions, more when an overview needs them.
void P_ErgebnisSpaltenEinzel(double a);
void P_ErgebnisSpaltenMehrfach(double a, int Art, int n);

// Callbacks installed by the result pages.
void P_DetailWertGeaendert();
void P_DruckBetriebGeaendert();
void P_FeuchtBetriebGeaendert();
void P_ErgebnisAktionGewaehlt();
void P_ErgebnisInfoZeigen();
void P_DetailWerteZeigen();
void P_ErgebnisMeldungZeigen();

} // namespace ofenix
