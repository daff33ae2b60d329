// Concept set-up for tests of the element lists and flow paths: levels with their
// occupancy codes and collecting sections, and element strings written as numbers.
#pragma once

#include "common/numbers.h"
#include "model/project_record.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace modeltest {

struct TEbene {
    int Code; // kind x 100 + appliances
    int V;    // collecting sections before the first junction node
};

inline void P_Konzept(const std::vector<TEbene>& ebenen, int schoSubAbs) {
    ofenix::TKonzepE& k = ofenix::EDaten->KonzepE;
    k.xAnzE.Nr = static_cast<int>(ebenen.size());
    for (std::size_t i = 0; i < ebenen.size(); ++i) {
        k.AnzWiE[static_cast<long>(i + 1)].Nr = ebenen[i].Code;
        k.VerbSubAbs[static_cast<long>(i + 1)].Nr = ebenen[i].V;
    }
    k.SchoSubAbs.Nr = schoSubAbs;
}

// Level 1: appliances 3, 2, 1 at their own junction nodes 5, 4, 3 behind one collecting
// section; level 2: a cascade of appliances 5, 4 behind two collecting sections. Connecting
// pieces 1..10, chimney sections 1..3, nodes 1..6.
inline void P_Beispielanlage() {
    P_Konzept({{103, 1}, {202, 2}}, 2);
}

// Element string of the numbers given.
inline std::string E(std::initializer_list<int> nummern) {
    std::string s;
    for (int n : nummern)
        s += ofenix::f_ZahlZeichen(n);
    return s;
}

} // namespace modeltest
