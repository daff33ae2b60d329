// Access to the heat-generator records by data-record number for the heat-generator
// modules. A number outside 1..30 (an appliance without a record gives -1) reads as an
// empty record and writes nowhere, so a damaged assignment never reaches past the arrays.
#pragma once

#include "model/project_record.h"

#include <algorithm>
#include <cstdint>

namespace ofenix::werz {

inline bool Gueltig(int r) {
    return r >= 1 && r <= 30;
}

inline const TWerzE& Leer() {
    static const TWerzE leer{};
    return leer;
}

// Entered record; 'H' the catalogue record.
inline const TWerzE& E(int r) {
    return Gueltig(r) ? EDaten->WerzE[r] : Leer();
}
inline const TWerzE& H(int r) {
    return Gueltig(r) ? EDaten->WerzH[r] : Leer();
}
inline const TWerzE& Quelle(int r, char q) {
    return q == 'H' ? H(r) : E(r);
}

inline const TWT& WT(int r) {
    static const TWT leer{};
    return Gueltig(r) ? EDaten->WTE[r] : leer;
}

// Records in use, 1..E2B.WerzEN.
inline int Anzahl() {
    return std::clamp<std::int32_t>(EDaten->E2B.WerzEN, 0, 30);
}

inline bool Automatisch(const TRealWert& w) {
    return (w.Status & 1) != 0;
}

} // namespace ofenix::werz
