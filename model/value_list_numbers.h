// Numbers of the selection lists whose choice depends on project options: the class-value
// list of thermal resistances and the lists that the second standard option replaces.
#pragma once

#include <cstdint>

namespace ofenix {

// 8510 when class values replace the thermal resistance of option entry `index`, else 8511.
std::int32_t f_MenueCode8510(int index);
std::int32_t f_MenueCode8510Kopie(int index);
// With the second standard option chosen the lists 8151, 8131 and 8153.
std::int32_t f_MenueCode8150();
std::int32_t f_MenueCode8130();
std::int32_t f_MenueCode8152();
std::int32_t f_MenueCode8150Fest();
std::int32_t f_MenueCode8130Fest();
std::int32_t f_MenueCode8152Fest();

} // namespace ofenix
