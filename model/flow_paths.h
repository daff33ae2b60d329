// Flow paths of the appliances: for every appliance the chain of elements its flue gas
// passes from its connecting piece to the top of the chimney, with the nodes where other
// flows join. The calculation writes the table before it calculates; the queries here read
// whatever it holds.
#pragma once

#include "platform/rtl/array.h"

#include <cstdint>
#include <string>

namespace ofenix {

constexpr int MaxWegPositionen = 136;

// One chain, position 1 first; an `Element` of 0 ends it.
struct TWegFolge {
    rtl::Array<std::int32_t, 1, MaxWegPositionen> Element; // section index, or air-duct number
    rtl::Array<char, 1, MaxWegPositionen> Art;             // 'V', 'S' or 'L' (air duct)
    // Node where the element begins, and its kind: 'W' the appliance, 'U' no node, 'D' a
    // junction passed through, 'T' the junction where this flow joins another, 'X' level 1
    // entering beside a secondary-air device at the chimney foot, 'N' the secondary-air
    // device, 'F' and 'R' the start of an air path.
    rtl::Array<std::int32_t, 1, MaxWegPositionen> Knoten;
    rtl::Array<char, 1, MaxWegPositionen> KnotenArt;
    // Node where the element ends: the next position's node.
    rtl::Array<std::int32_t, 1, MaxWegPositionen> FolgeKnoten;
    rtl::Array<char, 1, MaxWegPositionen> FolgeKnotenArt;
};

struct TStroemungsweg {
    std::int32_t Ebene;
    TWegFolge Abgasweg; // from the appliance to the outlet
    TWegFolge Luftweg;  // combustion air, to the appliance
};

// One path per appliance, written by the calculation.
extern rtl::Array<TStroemungsweg, 1, 30> Stroemungswege;

// Node number at the first junction ('D' or 'T') of appliance n's path; -1 when there is none.
int f_WegElementNachWerz(int n);
// Section index of the element at that position; the path's first element when there is none.
int f_WegElementNachWerz2(int n);
// First appliance whose path starts with connecting piece m; -1 when none.
int f_FeuerAmVerb(int m);
// The appliances whose path passes section index i, ascending.
std::string P_FeuerUeberAKElement(int i);
// The secondary-air device sits in a connecting piece that a connected appliance's flue gas
// passes.
bool f_NLVImBetriebenenVerb();
// Path-builder step after position i of `weg` was written: an element that carries the
// secondary-air device stands twice, the second time beginning at the device's node.
void P_NlvKnotenEinfuegen(int& i, TWegFolge& weg);

} // namespace ofenix
