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
// The values that depend on the size of cross-section Nr (and, for the flue of a section
// with two, of the outer one) after a size was chosen or snapped to the product's list.
void P_AbschnittWerteUebernehmen(int Abs, int Nr, int Modus);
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

// Shape and dimensions of cross-section Nr of section Abs (-1: of no section): limits of a
// dimension and of the side ratio in m, the size lists of the first dimension, the filter
// letter of the shape list and the catalogue records a size line fills. A negative
// `formSpalte` places the shape field and closes with half a row. F5 toggles dimensions and
// area with `f5Eingabeart`, else proposes the diameter of a section's cross-section; a
// section's flue cross-section (or one with a corner radius) shows the row of its details.
void P_QuerschnittFelder(TzqForm* form, int Abs, int Nr, std::int32_t& zeile, std::int32_t spalte,
                         TQuerschnittE& q, double empfMin, double empfMax, double min, double max, double vEmpfMin,
                         double vEmpfMax, double vMin, double vMax, TGanzzahlen listen, const std::string& filter,
                         TVerknuepfungen uebernahme, std::int32_t formSpalte, const TRueckruf& beiAenderung,
                         bool mehrzuegigErlaubt, bool f5Eingabeart);
// The same for a flue section, always by its dimensions.
void P_AbschnittQuerschnittFelder(TzqForm* form, int Abs, int Nr, std::int32_t& zeile, std::int32_t spalte,
                                  TQuerschnittE& q, double empfMin, double empfMax, double min, double max,
                                  TGanzzahlen listen, const std::string& filter, TVerknuepfungen uebernahme,
                                  const TRueckruf& beiAenderung, bool mehrzuegigErlaubt = false);
// The cross-section of an air opening or duct, which belongs to no flue section: the group
// above with the area limits in m² (their square roots limit a dimension), the side-ratio
// limits, the size list 90001 and no shape filter or take-over.
void P_FreierQuerschnittFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, TQuerschnittE& q,
                               double flaecheEmpfMin, double flaecheEmpfMax, double flaecheMin,
                               double flaecheMax, double vEmpfMin, double vEmpfMax, double vMin, double vMax,
                               const TRueckruf& beiAenderung, bool mehrzuegigErlaubt, bool f5Eingabeart);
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

// The classification items of the section's class table, one selection per item and the
// temperature with the details button.
void P_KlassifizierungsZeilen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int Abs, bool details,
                              const TRueckruf& detailsUmschalten);
// The wall page's fields of cross-section Nr: the wall-kind picture and choice, the layer
// table (materials filtered by `kennung`) or the shell with the first layer's material, and
// the roughness with its ranges (m). The automatic conductivities and roughness are
// refreshed first.
void P_AbschnittWandFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int Abs, int Nr,
                           const std::string& kennung, double rauhEmpfMin, double rauhEmpfMax, double rauhMax);

// Layers 1 to 4 of the cladding of chimney zone `Zone`: material, thickness, conductivity.
void P_ZusatzSchichtenFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool band,
                             const TRueckruf& beiAenderung, int Zone);
// The rows of a geometry page that lead to the silencer and the secondary-air device when
// one of the elements (`kennung`) carries them; kind 1 connecting piece, 2 chimney.
void P_NlvAsdZeilen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& kennung,
                    int abschnittsart);

// The information buttons of manufacturer and type and the approval button of the section,
// beside the manufacturer field placed at row `oben`.
void P_AbschnittProduktKnoepfe(TzqForm* form, std::int32_t oben, int Abs, const TRueckruf& herstellerInfo,
                               const TRueckruf& typInfo);
// Shape and dimensions of cross-section Nr with the section's size lists and catalogue
// columns, the row of its wall (page `wandSeite`) and, for the flue, of its classification
// (page `klassSeite`).
void P_AbschnittQuerschnittZeilen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int Abs, int Nr,
                                  const TRueckruf& beiAenderung, bool mehrzuegigErlaubt, std::uint8_t wandSeite,
                                  std::uint8_t klassSeite);
// The page of a user's manufacturer list: the setting which list the manufacturer field
// offers, the catalogue's manufacturers (filtered by the class letters) and, while the user
// edits the list, the take-over button and the user's list kept in `datei`.
void P_HerstellerListenSeite(TzqForm* form, const std::string& datei, TAuswahl& einstellung, TAuswahl& katalog,
                             TAuswahl& eigene, std::int32_t hinweis, const std::string& filter,
                             const TRueckruf& uebernehmen, const TRueckruf& eigeneFuellen);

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
// Highest temperature the material of list 8512 is made for (°C, its last column);
// undefined when the list gives none.
double f_MaterialHoechstTemperatur(std::int32_t Code);
// After the wall of cross-section Nr of section Abs changed: when the first layer of the
// flue-gas cross-section is a material made for less than the section's temperature class,
// the class comes down to the material's and message 21088 says so. A material made for more,
// chosen while that class still stands, gives back the class it had, as far as it allows.
void P_AbsTemperaturklasseNachMaterial(int Abs, int Nr);
// Forgets the classes that materials brought down (another project, a reset).
void P_TemperaturklassenVorMaterialVergessen();

} // namespace ofenix
