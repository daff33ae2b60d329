// Rules of the component models that the element assignment and the flow paths need:
// small, pure questions about fittings and the secondary-air device.
#pragma once

#include <cstdint>
#include <string>

namespace ofenix {

// The most appliances one installation room may hold.
int f_MaxAnzahlB();

// Group of a fitting kind code by its tens: 1 bends, 2 junctions, ... ; -1 for unknown kinds.
int f_FormstueckGruppe(std::int32_t art);

// Temperature marker of node record n: "T" unless the record holds node 1 alone.
std::string P_AbsTemperaturKennung(int n);
// A fitting kind fits node record n: always for node 1 alone, else only a junction kind
// (group 2).
bool f_KategoriePasstZurTemperaturKennung(int n, std::int32_t art);

// A secondary-air device is part of the concept (never in customer edition 90).
bool f_NLVVorhanden();
// The secondary-air device sits at section index a.
bool f_NlvAnAbschnitt(int a);

} // namespace ofenix
