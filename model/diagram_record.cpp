/*
 * Functions of constant value, kept apart so that their addresses differ.
 */
#include "model/diagram_record.h"

namespace ofenix {

double KurveKeine(int, double) {
    return 0;
}

double KurveSenkrecht(int, double) {
    return 0;
}

} // namespace ofenix
