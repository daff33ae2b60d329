// A small reader of the program's C++ sources that finds the text-table indices and message
// numbers the code names: directly, through routines that pass a number on to a text or a
// message (found across all files), through locals, conditions, constants, tables and the
// return values of number functions. Indices the code computes from a base are reported
// as computed, so that a test can hold them against a list of the ranges in use.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ofenix::testing {

struct Meldungsstelle {
    long long nr = 0;
    int parameter = -1;      // number of parameters passed exactly; -1 unknown
    int hoechstens = -1;     // at most this many "%%" slots are filled; -1 no bound
    bool erklaerung = false; // the explanation line nr + 1 is shown too
    std::string wo;
};

struct Berechnet {
    bool text; // a text index, else a message number
    long long basis;
    std::string datei;
    std::string wo;
};

struct Vorgabe {
    std::vector<long long> listen;
    long long nr;
    std::string wo;
};

struct Fundstellen {
    std::map<long long, std::string> texte;
    std::vector<Meldungsstelle> meldungen;
    std::vector<Vorgabe> vorgaben;
    std::vector<Berechnet> berechnet;
    int offen = 0; // number arguments the search could not follow (counted, not checked)
};

// Sources as (name, content).
Fundstellen Durchsuchen(const std::vector<std::pair<std::string, std::string>>& dateien);

// The Ofenix parts of the source tree.
Fundstellen QuelltexteDurchsuchen();

} // namespace ofenix::testing
