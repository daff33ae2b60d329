/*
 * Picks the number of a selection list anew at each call from the current project options; callers
 * must therefore not keep the number across a change of option, while the Fest variants give one
 * fixed number whatever is chosen.
 */
#include "model/value_list_numbers.h"

#include "common/common_services.h"
#include "model/component_rules.h"

namespace ofenix {

std::int32_t f_MenueCode8510(int index) {
    return f_WdwGruppenwertVerwenden(index) ? 8510 : 8511;
}
std::int32_t f_MenueCode8510Kopie(int index) {
    return f_MenueCode8510(index);
}

std::int32_t f_MenueCode8150() {
    return CommonServices().NormOption2Gewaehlt() ? 8151 : 8150;
}
std::int32_t f_MenueCode8130() {
    return CommonServices().NormOption2Gewaehlt() ? 8131 : 8130;
}
std::int32_t f_MenueCode8152() {
    return CommonServices().NormOption2Gewaehlt() ? 8153 : 8152;
}
std::int32_t f_MenueCode8150Fest() {
    return 8150;
}
std::int32_t f_MenueCode8130Fest() {
    return 8130;
}
std::int32_t f_MenueCode8152Fest() {
    return 8152;
}

} // namespace ofenix
