// The largest project a user can make: 30 heat generators, all 96 flue sections, 60
// junctions, 30 rooms, every value set with realistic contents (numbers, catalogue codes
// with their texts, short designations).
#pragma once

#include "model/project_record.h"

#include <cstdint>

namespace bench {

inline void Fuelle(const ofenix::TTypInfo& typ, void* ort, int& k) {
    using namespace ofenix;
    switch (typ.Art) {
    case TTypArt::Wert:
        ++k;
        switch (typ.Tag) {
        case TWertTag::TR:
            *static_cast<TRealWert*>(ort) = {'R', 1, 0.125 * k, 1, 3};
            break;
        case TWertTag::TA:
            *static_cast<TAuswahl*>(ort) = {'A', 0, k % 500, "Edelstahl doppelwandig"};
            break;
        case TWertTag::TC:
            *static_cast<TCheckWert*>(ort) = {'C', 0, 1 + k % 2};
            break;
        case TWertTag::TS:
            *static_cast<TString*>(ort) = {'S', 0, "Z-7.4-3412"};
            break;
        case TWertTag::TE:
            *static_cast<TE2BVar*>(ort) = {'E', 0, "123"};
            break;
        case TWertTag::TM:
            *static_cast<TNotiz*>(ort) = {'M', 0, "Bemerkung\r\nzweite Zeile"};
            break;
        case TWertTag::IN:
            *static_cast<std::int32_t*>(ort) = 520;
            break;
        }
        return;
    case TTypArt::Record:
        for (const TFeld& f : typ.Record().Felder)
            Fuelle(*f.Typ, f.Ort(ort), k);
        return;
    case TTypArt::Array: {
        const std::int32_t lo2 = typ.Dims == 2 ? typ.Lo2 : 0, hi2 = typ.Dims == 2 ? typ.Hi2 : 0;
        for (std::int32_t i = typ.Lo1; i <= typ.Hi1; ++i)
            for (std::int32_t j = lo2; j <= hi2; ++j)
                Fuelle(*typ.Element, typ.ElementOrt(ort, i, j), k);
        return;
    }
    }
}

// Fills the open project as the largest one.
inline void GroesstesProjekt() {
    int k = 0;
    Fuelle(ofenix::TypOf<ofenix::TEDaten>::Info, ofenix::EDaten, k);
}

} // namespace bench
