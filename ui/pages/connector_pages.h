// The construction pages of the connecting pieces: the list of construction records (page
// 80), the construction of one record with category, manufacturer, type, cross-sections and
// the rows that lead to walls, classification and designation (page 81), the choice of the
// manufacturer list with the user's own list "User_VER.csv" (page 82), the classification
// (page 84) and the wall build-up of the inner and the outer cross-section (pages 85, 86).
//
// Construction record r is flue section r + 33 (`AktAbs`), which every builder sets first
// from the element the page is opened for; every change reaction works on it and ends by
// withdrawing the flue-gas result.
#pragma once

#include "model/value_records.h"
#include "ui/framework/callback.h"

#include <cstdint>
#include <span>
#include <string>

namespace ofenix {

class TzqForm;

// The selection values of the two lists of page 82.
extern TAuswahl VerbHerstellerAuswahl;
extern TAuswahl VerbFavoritAuswahl;

// The record of a list of connecting-piece records (construction or geometry) that holds the
// element the page is opened for (`SeitenArg1`, else the one focused on the element list);
// `AktAbs` becomes its section index, which is returned.
int f_VerbAbsDerSeite(std::span<const TE2BVar> liste);
// The same over the construction records.
int f_VManAbsDerSeite();
// Begins a record page: its frame of `hoehe` rows with the button column 16 (`spalte` comes
// back as the field column), its first row (0 without navigation buttons) and, with `navi`,
// the navigation buttons reserved there. False when the system has no connecting pieces: the
// page then shows only that it has none.
bool f_VerbSeiteBeginnen(TzqForm* form, std::int32_t hoehe, bool navi, std::int32_t& spalte,
                         std::int32_t& zeile);
// The list page of construction or geometry records: per record its element field, which
// opens `seite`, and beside it the record's text.
void P_VerbSatzListe(TzqForm* form, std::span<TE2BVar> saetze, std::int32_t anzahl, std::int32_t hilfe,
                     std::uint8_t seite, const TRueckruf& beiAenderung, std::string (*zeilenText)(int Abs));

// ---- change and display reactions ----------------------------------------------------------

void P_VManZuordnungGeaendert();
void P_VerbKategorieGeaendert();
void P_VerbHerstellerGeaendert();
void P_VerbTypGeaendert();
// A dimension or size of either cross-section: the catalogue values a size line set are
// taken over.
void P_VerbQuerschnittGeaendert();
void P_VerbHerstellerInfo();
void P_VerbTypInfo();
void P_KlassDetailsUmschalten();

// ---- texts and lists ------------------------------------------------------------------------

// Category, manufacturer and type, the flue-gas cross-section and the product designation,
// one per line.
std::string f_VManZeilenText(int Abs);
// "User_VER.csv" of the user's sub-folder into the current selection list, with the delete
// and the other line as asked; with melden, a list of the user's that holds no manufacturer
// is reported with message 20160.
void P_VerbFavoritenLaden(bool melden, bool mitLoeschen, bool mitAndere);
// The manufacturers highlighted in the upper list of page 82 into the user's list, once each.
void P_VerbFavoritUebernehmen();

// ---- pages ----------------------------------------------------------------------------------

// The block of cross-section b of section Abs on page 81: for the flue cross-section
// manufacturer and type with their buttons first; then shape and dimensions, the wall row
// and, for the flue cross-section, the classification row and the annular clearance.
void P_VerbQuerschnittBlock(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int b, int Abs);
void P_SeiteVManListe(TzqForm* form);
void P_SeiteVerbAufbau(TzqForm* form);
void P_SeiteVerbHerstellerListe(TzqForm* form);
void P_SeiteVerbKlassifizierung(TzqForm* form);
void P_SeiteVerbWand(TzqForm* form, int Abs, int b);

// Registers the builders of pages 80, 81, 82, 84, 85 and 86.
void P_VerbindungsstueckSeitenRegistrieren();

} // namespace ofenix
