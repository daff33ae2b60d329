// Rules of the component models that the element assignment, the flow paths and the value
// and category texts need: small, pure questions about fittings, the secondary-air device,
// heat generators and the plant standard.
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
// The first section index 0..95 carrying the device; -1 when none.
int f_NlvElementIndex();

// Heat-generator record r (1..30; any other number reads as an empty record).
bool f_IstOffenerKamin(int r);
// A smallest output is stated; never for open fireplaces and tiled stoves.
bool f_WerzMitKleinsterLeistung(int r);
// The outputs of the record are shown: asked for and not category 100, unless the chosen
// catalogue product has no positive nominal output.
bool f_WerzQNAnzeigen(int r);
// Developed width of an open fireplace's opening (3 decimals) from the number of open sides,
// the base form (2 elliptic, 4 rectangular) and the base dimensions; 0 for other forms or
// side counts.
double f_QuerschnittHilfsmass(std::int32_t seiten, std::int32_t form, double a, double b);

// The plant standard is chosen for the kind of plant (working common data).
bool f_AnlagenNormGewaehlt();
// Class values replace the thermal resistance of option entry `index` (1..2): plant
// standard in use, not switched off by the edition, and that entry's group value set.
bool f_WdwGruppenwertVerwenden(int index);

} // namespace ofenix
