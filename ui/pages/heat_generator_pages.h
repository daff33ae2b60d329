// The first pages of the heat generators: the list of appliance records (page 57), the
// general data of one record with kind, manufacturer, product and fuel and the summary rows
// that lead to the detail pages (page 58), the product filter (page 59) and the choice of the
// manufacturer list with the user's own list "User_WRZ.csv" (page 64); the change reactions
// of kind, manufacturer and product, and the take-over of a chosen catalogue product from the
// catalogue copy `WerzH` into the entered record `WerzE`.
//
// Every page works on the record `AktWerzNr` (model/project_files.h), which its builder sets
// first; every change reaction ends by discarding the results the change makes invalid.
#pragma once

#include "model/value_records.h"
#include "ui/framework/value_ref.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

class TzqForm;

// Product lists of a manufacturer and kind: 200000 + 100 x manufacturer + kind.
using TWerzListen = std::array<std::int32_t, 26>;
// Catalogue records of the product field, in the column order of a catalogue line.
using TWerzZiele = std::array<TWertRef, 71>;

// The selection values of the two lists of page 64.
extern TAuswahl WerzHerstellerAuswahl;
extern TAuswahl WerzFavoritAuswahl;

// The manufacturer number is one of the numbers of the comma list (not merely part of one).
bool f_HerstellerInListe(const std::string& liste, std::int32_t nr);

// ---- change reactions -----------------------------------------------------------------------

// The record the change reactions work on: `AktWerzNr`, the first record when it lies outside
// the records.
int f_WerzReaktionsSatz();
// A page button changed the current record: the project is changed, the results it makes
// invalid go and the page is built again.
void P_WerzKnopfGeaendert();

// The rest column of the selection line chosen last without its first field: the address part
// of a manufacturer line.
std::string f_HerstellerInfoAusAuswahl();
// A manufacturer chosen for a record with manufacturer, product and their info texts (the
// appliance, its back-flow preventer, its heat exchanger): the info texts go; the delete line
// (-1) takes manufacturer and product; any other choice clears the product number and, for a
// manufacturer other than "other" (0), the product text; a manufacturer of the catalogue keeps
// the address part of its line.
template <typename T> void P_HerstellerWahlSetzen(T& r) {
    r.HerstInfo.Text.clear();
    r.TypInfo.Text.clear();
    r.TypZusInfo.Text.clear();
    if (r.Hersteller.Nr == -1) {
        r.Hersteller.Nr = 0;
        r.Hersteller.Text.clear();
        r.Typ.Nr = 0;
        r.Typ.Text.clear();
    } else {
        r.Typ.Nr = 0;
        if (r.Hersteller.Nr != 0) r.Typ.Text.clear();
    }
    if (r.Hersteller.Nr > 0) r.HerstInfo.Text = f_HerstellerInfoAusAuswahl();
}

// The standard reaction of every heat-generator field: the flue-gas result and the
// combustion-air results of all rooms are no longer current.
void P_WerzEingabeGeaendert();
// Assignment fields of page 57: tidies the element-to-record assignment, then the above.
void P_WerzSatzZuordnungGeaendert();
void P_WerzKategorieGeaendert();
void P_WerzHerstellerGeaendert();
void P_WerzTypGeaendert();
void P_WerzBrennstoffGeaendert();

// ---- texts and lists ------------------------------------------------------------------------

// Three lines: kind (fuel), manufacturer and product, output range; each ends with CR LF.
void P_WerzSatzText(int n, std::string& text);
// The manufacturers of the comma list (numbers above 0, at most 71) and the kind code give the
// list filter (one letter of character code c + 64 per kind code c, "+" in front where a kind
// stands for a group) and the product lists, kind by kind, manufacturer by manufacturer. Kind
// 99 stands for all standard kinds, 30, 40 and 50 for their ten sub-kinds, 10 and 20 for
// themselves and kind + 6. Lists beyond the 26 places are left out.
void P_WerzKennungenZerlegen(std::string_view liste, std::int32_t art, std::string& filter,
                             TWerzListen& listen);
// "User_WRZ.csv" of the user's sub-folder into the current selection list, with the delete
// and the other line as asked; with melden, a list without manufacturers (also a missing
// file) is reported with message 20160.
void P_WerzFavoritenLaden(bool melden, bool mitLoeschen, bool mitAndere);
// The catalogue's manufacturers into the current selection list.
void P_WerzHerstellerListeLaden();
// The manufacturer highlighted in the upper list of page 64 into the user's list, once.
void P_WerzFavoritUebernehmen();

// ---- catalogue take-over --------------------------------------------------------------------

// The 36 catalogue records of record n in the column order of a catalogue line; the other
// places stay empty.
void P_WerzUebernahmeZiele(int n, TWerzZiele& ziele);
// Takes the chosen catalogue product of record n over from `WerzH`[n] into `WerzE`[n] by the
// state words of the values. Without nurKopieren the catalogue's smallest-output stage is
// completed from its nominal stage first, the catalogue's instructions are consumed, and the
// air connection and the back-flow preventer follow the product; with it only the values
// that follow the catalogue are copied again. Nothing without a catalogue product.
void P_WerzKatalogUebernehmen(int n, bool nurKopieren);

// ---- pages ----------------------------------------------------------------------------------

// The record of the page opened: the one holding the page's element, else the one focused on
// the element list; it becomes `AktWerzNr`.
int f_WerzSatzDerSeite();
void P_WerzListeSeite(TzqForm* form);
void P_WerzAllgemeinSeite(TzqForm* form);
// The body of page 58 from the row on, fields at the column; mode -1 is the full page.
void P_WerzAllgemeinFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int modus);
// The value behind the output row of page 58 for record n, which its button leads to on page
// 60: the nominal output, the heat input or the efficiency as the record shows it, the
// relative firing of kind 100, the sides of an open fireplace (kind 80); none for a tiled
// stove (kind 91).
TWertRef f_WerzLeistungsWert(int n);
void P_WerzFilterSeite(TzqForm* form);
void P_WerzFavoritenSeite(TzqForm* form);

// Registers the builders of pages 57, 58, 59 and 64.
void P_WaermeerzeugerSeitenRegistrieren();

} // namespace ofenix
