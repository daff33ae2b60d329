// The inputs of a flue section (section index 0..95) that the connecting-piece pages share
// with the chimney pages: the take-over of a chosen catalogue product from the catalogue copy
// `AKManH` into the entered record `AKManE` by the state words of the values, the defaults of
// a construction, the reactions to a new construction, manufacturer or product, the rows of
// a cross-section, a wall and the fittings, and the split of height, length and fitting
// counts at the secondary-air device. Every reaction that changes inputs withdraws the
// flue-gas result.
#pragma once

#include "model/value_records.h"
#include "ui/framework/callback.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/value_ref.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

class TzqForm;
struct TQuerschnittE;

// Catalogue records of a product or size field, in the column order of a catalogue line;
// places a line does not fill stay empty.
using TAbschnittZiele = std::array<TWertRef, 71>;

// ---- catalogue take-over --------------------------------------------------------------------

// Mode 0 takes the chosen product over and consumes the catalogue's instructions; any other
// mode copies again only what follows the catalogue. Nothing without a chosen product.
void P_AbschnittUebernehmen(int Abs, int Modus);
// Every take-over value of the section becomes a typed value.
void P_AbschnittUebernahmeLoesen(int Abs);
// The catalogue records a type line fills (cross-section Nr and, for Nr 1, cross-section Nr2
// as well) and those a size line fills.
void P_AbschnittKatalogListe(int Abs, int Nr, int Nr2, TAbschnittZiele& liste);
void P_AbschnittMassKatalogListe(int Abs, int Nr, int Nr2, TAbschnittZiele& liste);
// Wall of cross-section Nr (wall kind 1 layers, 2 shell; -1 keeps it) with the default
// classification.
void P_AbschnittWandVorgabe(int Abs, int Nr, int Wandart, int Code, double WandDicke, int Material);
// Defaults of the section by its construction code: no type, classification, walls.
void P_AbschnittTypVorgaben(int Abs);

// ---- construction, manufacturer and product changed -----------------------------------------

void P_AbschnittBauartGeaendert(int Abs);
void P_AbschnittHerstellerGeaendert(int Abs);
void P_AbschnittProduktGeaendert(int Abs);
// Removes the catalogue fittings of a former product from the section's geometry records
// when the section's product has none of its own.
void P_SpezialFormstueckePruefen(int Abs);
void P_Schicht409Zuruecksetzen(int Abs);

// ---- rows of the section pages -----------------------------------------------------------

// Shape and dimensions of cross-section Nr of section Abs: limits in m, the size lists of
// the first dimension, the filter letter of the shape list and the catalogue records a size
// line fills. A single-flue shape keeps one flue.
void P_AbschnittQuerschnittFelder(TzqForm* form, int Abs, int Nr, std::int32_t& zeile, std::int32_t spalte,
                                  TQuerschnittE& q, double empfMin, double empfMax, double min, double max,
                                  TGanzzahlen listen, const std::string& filter, TVerknuepfungen uebernahme,
                                  const TRueckruf& beiAenderung);
// Wall of cross-section Nr of section Abs by its wall kind: six layers of material,
// thickness and conductivity, or the shell by its thermal resistance at `spalteMantel`.
// `kennung` filters the materials; `band` lets the table's band run to the window's bottom.
void P_WandSchichtenFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t spalteMantel,
                           int Abs, int Nr, const std::string& kennung, const TRueckruf& beiAenderung,
                           bool band);
// Fittings von..bis of the geometry record at section index `satz` (kind 'V' connecting
// piece, 'S' chimney), with the length column when asked for.
void P_FormstueckTabelle(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, char satzart, bool band,
                         bool mitLaenge, const std::string& kennung, int von, int bis,
                         const TRueckruf& beiAenderung, int satz);
// List number of fitting place i for its help and of its catalogue list (the catalogue list
// is `f_ZubehoerListeNr`, ui/data/list_values.h); 0 outside 1..9.
std::int32_t f_FormstueckListeNr(int i);

// ---- parts before and after the secondary-air device ---------------------------------------

// After "H", "HV", "HN", "L", "LV" or "LN" of geometry record Abs changed: height and
// length and their parts before and after the device agree again.
void P_HoehenLaengenAufteilen(int Abs, std::string_view Feld);
// After a count of fittings 1 to 8 changed ("WV" the part before the device, "WN" the part
// after it, anything else the total): the parts add up again; a count of 0 is stored as -1.
void P_FormstueckAnzahlAufteilen(int Abs, std::string_view Feld);
// The conductivities of the layers of cross-section Nr of `AktAbs` are set by the program
// again.
void P_LeitfaehigkeitAutomatisch(int Nr);
// After the wall kind of cross-section Nr of `AktAbs` changed: the program sets the
// conductivities of the new wall.
void P_AbsWandArtGeaendert(int Nr);

} // namespace ofenix
