// What the chimney pages keep consistent after an input: the flow arrangement of the annular
// gap per chimney section (passed upwards, construction records split where their sections
// differ in it), the signed height and the length of a section, the outlet fitting after a
// new manufacturer or product, and the change reactions of the chimney pages. The current
// section is `AktAbs`, which every chimney page sets before it builds.
#pragma once

namespace ofenix {

// The flow arrangement passed upwards: parallel flow carries on above, counter-flow above a
// section without it takes the code of the section below.
void P_FlussartNachObenAngleichen();
// Routing 26 forces counter-flow in section 1; the upward pass; construction records split
// until each holds sections of one arrangement; each record takes its first section's code.
void P_SchornsteinDatenAbleiten();
// Every record's code to its sections, then the derivation.
void P_SchornsteinZuordnungUebertragen();
// The same and the result withdrawn: the reaction to the gap material.
void P_SchornsteinAktualisieren();
// After the height magnitude or its sign changed: signed height, length, the parts before
// and after the secondary-air device, the construction height; the result withdrawn.
void P_SchornsteinGeometrieAktualisieren();
// After the length changed: a height above it is lowered unless the program set it.
void P_SchornsteinLaengeGeaendert();
// After a new manufacturer or product: an outlet fitting kind whose text the manufacturer's
// lists do not hold becomes the kind without fitting data (90, angle and coefficient 0).
void P_MuendungArtPruefen(int Hersteller);

// Change reactions of the chimney pages.
void P_SchornsteinZuordnungGeaendert();
void P_SchornsteinGeoZuordnungGeaendert();
void P_SchornsteinBauartGeaendert();
void P_SchornsteinHerstellerGeaendert();
void P_SchornsteinProduktGeaendert();
void P_SchornsteinQuerschnittGeaendert();
void P_SchornsteinFormstueckGeaendert();

// Chooses type `code` for chimney section `abs` in the type field of its construction page,
// shown for `element` when another page is on screen and left again afterwards.
void P_SchornsteinTypUebernehmen(int abs, int element, std::int32_t code);

// The derivations as the services the component models call.
void P_SchornsteinAbleitungInstallieren();

} // namespace ofenix
