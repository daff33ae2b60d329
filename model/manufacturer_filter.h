// The manufacturer filter of the product pages: "/" + entries separated by "//" + "/", an
// entry a manufacturer id or two ids joined by "|" (for example "/854|350//350/"); empty
// means no filter. The product pages set it, the editions and the component models read it.
#pragma once

#include <cstdint>
#include <string>

namespace ofenix {

extern std::string HerstellerFilter;

// "/" + id + "/" or "/" + id + "|" occurs in the filter.
bool f_HerstellerListeEnthaelt(std::int32_t hersteller);
// The first entry above 0 (of a pair, side 1 the first id, any other side the second);
// 0 when there is none.
std::int32_t f_HerstellerFilterErsterWert(int seite);

} // namespace ofenix
