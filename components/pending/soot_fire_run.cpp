// Placeholders until the module is written (see components/pending/pending.h).
#include "components/soot_fire_run.h"

#include "components/pending/pending.h"

namespace ofenix {

int f_RussbrandStart(int) {
    P_NochNichtGebaut("f_RussbrandStart");
}

// The input span is read-only, while the vector and the int are outputs. If the span views that
// same vector, growing the vector can reallocate and leave the span dangling, so source and target
// must be separate storage.
void P_RubSchichtenTeilen(std::span<const TRubLayer>, int, double, std::vector<TRubLayer>&, int&) {
    P_NochNichtGebaut("P_RubSchichtenTeilen");
}

void P_RubGeometrie(std::span<TRubLayer>, int, double) {
    P_NochNichtGebaut("P_RubGeometrie");
}

void P_RubAnfangszustand(std::span<TRubLayer>, int, double, double) {
    P_NochNichtGebaut("P_RubAnfangszustand");
}

double f_RubGastemperatur(double) {
    P_NochNichtGebaut("f_RubGastemperatur");
}

int f_RubBerechnung(std::span<TRubLayer>, int, double, double) {
    P_NochNichtGebaut("f_RubBerechnung");
}

} // namespace ofenix
