// Placeholders until the module is written (see components/pending/pending.h).
#include "components/wall_layer_table.h"

#include "components/pending/pending.h"

namespace ofenix {

void P_SchichtTabelleLeeren() {
    P_NochNichtGebaut("P_SchichtTabelleLeeren");
}

// As a bool function without a return statement, it depends on the call not coming back.
bool f_WandSchichtenNachweis(int, char, int) {
    P_NochNichtGebaut("f_WandSchichtenNachweis");
}

// The non-const array of doubles is the one argument that could carry results out, and nothing is
// stored in it before the call.
bool f_SchichtTemperaturen(const TQuerschnittE&, int, const rtl::Array<std::int32_t, 1, 13>&,
                           rtl::Array<double, 0, 14>&, const rtl::Array<double, 1, 13>&,
                           const rtl::Array<double, 1, 13>&, double, double, double, double) {
    P_NochNichtGebaut("f_SchichtTemperaturen");
}

} // namespace ofenix
