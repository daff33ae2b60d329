// What the round trips of a project compare: numbers as text, the calculation's results of
// every calculated system, and the lines in which two such lists differ.
#pragma once

#include "common/numbers.h"
#include "model/calc_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace apptest {

inline std::string ZahlText(double x) {
    if (ofenix::f_Undefiniert(x)) return "?";
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", x);
    return b;
}

// The flue-gas temperatures at the outlets and inner walls and the draught figures of every
// section, for every calculated system, one "name=value" each.
inline std::vector<std::string> Ergebnisse() {
    using namespace ofenix;
    std::vector<std::string> f;
    const TEDaten& p = *EDaten;
    std::vector<int> abschnitte;
    for (int r = 1; r <= p.E2B.VManEN; ++r)
        abschnitte.push_back(f_AKIndexVerb(r));
    for (int r = 1; r <= p.E2B.SManEN; ++r)
        abschnitte.push_back(r);
    for (int V = 0; V <= SystemeMax; ++V) {
        if (!BDaten->Block.Belegt(V)) continue;
        const TBSystem& b = static_cast<const TBBloecke&>(BDaten->Block)[V];
        if (b.Berechnet == 0) continue;
        for (int q : abschnitte)
            f.push_back("System" + std::to_string(V) + ".Abschnitt" + std::to_string(q) + "=" + ZahlText(b.TOb[q]) +
                        " " + ZahlText(b.TIob[q]) + " " + ZahlText(b.PZ[q]) + " " + ZahlText(b.PZe[q]));
    }
    return f;
}

// "before -> after" for every line that differs; empty when the lists are the same.
inline std::vector<std::string> Unterschiede(const std::vector<std::string>& vorher,
                                             const std::vector<std::string>& nachher) {
    std::vector<std::string> u;
    for (std::size_t i = 0; i < std::max(vorher.size(), nachher.size()); ++i) {
        const std::string a = i < vorher.size() ? vorher[i] : "", b = i < nachher.size() ? nachher[i] : "";
        if (a != b) u.push_back(a + " -> " + b);
    }
    return u;
}

} // namespace apptest
