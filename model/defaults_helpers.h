// Small pieces the default procedures of a new project share.
#pragma once

#include "model/set_vars.h"
#include "model/value_records.h"

namespace ofenix {

// The four information texts of a manufacturer and product.
inline void P_HerstellerTexteLeeren(TString& herstInfo, TString& herstZusInfo, TString& typInfo,
                                    TString& typZusInfo) {
    P_SetzeS(herstInfo, "", 0);
    P_SetzeS(herstZusInfo, "", 0);
    P_SetzeS(typInfo, "", 0);
    P_SetzeS(typZusInfo, "", 0);
}

} // namespace ofenix
