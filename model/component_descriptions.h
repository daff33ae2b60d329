// One-line descriptions of the physical parts of a flue system: cross-sections with shape
// and dimensions, the flue outlet of a heat generator, a flue section with its product, a
// heat generator with kind, output and fuel, fittings with count and angle, wall-layer
// materials, approval numbers and product names. They read the project and return a new
// text; undefined values print as "?".
#pragma once

#include "model/cross_section_records.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ofenix {

// Shape (list 200), dimensions or area, corner radius and grille of a cross-section.
std::string f_QuerschnittText(const TQuerschnittE& q, bool mitForm, bool mitFlaeche);
// Shape name as stored; "?" for shapes without one.
std::string f_QuerschnittsFormText(std::int32_t form);
// Corner radius in cm of a square or rectangle (after normalising a copy); form 1 and 2
// put a label in front. Empty for other shapes and a radius of 0.
std::string f_EckradiusText(const TQuerschnittE& q, int form);
// Caption of dimension d of a cross-section input.
std::string f_QuerschnittArtText(const TQuerschnittE& q, int d, int teil);

// Flue outlet of heat-generator record r.
std::string f_AbgasstutzenText(int r);
// Cross-section n (1, 2) of the flue-section record at section index s.
std::string f_AbschnittQuerschnittText(int, int n, int s);
// The same for element e of kind 1 (connecting piece) or 2 (chimney); empty without record.
std::string f_AbschnittQuerschnittText2(int art, int n, int e);
// Pipe or shaft word of cross-section n, with the layered-wall word when asked for.
std::string f_AbschnittTypText(int s, int n, bool mitMantel);
// Product and flue-gas cross-section of section s.
std::string f_AbschnittBeschreibung(int s, bool fett);

std::string f_WaermeerzeugerNamen(int r);
std::string f_WaermeerzeugerBeschreibung(int r);

// Fittings. List n names a single fitting, list n + 1 several.
std::string f_WiderstandText(const TWidE& w, std::int32_t liste);
// Empty for a count of 0 or less or a negative kind; the angle only when it is not 0.
std::string f_WiderstandElementText(const TWidE& w, std::int32_t liste, bool mitAnzahl);
// The fitting of the node record of node `knoten`.
std::string f_AnschlussWiderstandText(int knoten);
// Up to two fittings of w[erster..letzter] (positions from 0, -1 for the array's bounds)
// and "..." for more; the no-value text for none.
std::string f_WiderstandListeText(std::span<const TWidE> w, std::int32_t liste, bool mitAnzahl, int erster,
                                  int letzter);
// The first `maximum` items of a ";"-list with more than one character, joined by ", ";
// "..." when more were counted; `standard` when none.
std::string f_ListeGekuerzt(std::string_view liste, int maximum, std::string_view standard);

// Material of layer k of cross-section n of section s; an own entry shows the catalogue
// copy's text.
std::string f_SchichtMaterialText(int s, int n, int k);
std::string f_ErsteSchichtMaterialText(int, int s, int n);

// The approval label and the trimmed text; empty stays empty.
std::string f_TextMitVorsatz(std::string_view text);
// Approval numbers "Z-7.x.y" get "-" after the group: "Z-7.4.1147" reads "Z-7.4-1147".
std::string f_ZulassungsNummer(std::string_view text);
// Product name shortened after a closing bracket, with the second text and the approval.
std::string f_ProduktNameText(std::string_view text, std::string_view zweiter, std::string_view dritter);
// The same, also for a name of one character.
std::string f_ProduktNameText2(std::string_view text, std::string_view zweiter, std::string_view dritter);

std::string f_TstText1608(int);
std::string f_TstText200(int);

} // namespace ofenix
