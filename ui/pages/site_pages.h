// Where the flue system stands: the site page (29) with country, district, location, altitude
// and outlet region, the choice of the location list and its sort order (30), the user's
// favourite locations in "User_GDH.csv" of the common user folder (31), and the
// surroundings with safety coefficients and ambient temperatures (32). The site values are
// the program-wide `AktComData0`, copied into the project when it is saved.
//
// The altitude list of a country is "ofe_GDH" + country number + ".TX$" in the program
// folder, scrambled lines of selection lines whose rest fields are: country, post code and
// place (for the favourites), the altitude in m and the outlet region; the place text carries
// the marker ">" so that a chosen location shows post code and place. A favourite entered
// by hand is the line
//   number ";;00;Aw_Inland;;;" abbreviation "-" post code ";" place ";" altitude " m;;;;;"
//   altitude ";2"
// with the number post code + 100000 x country.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <string>

namespace ofenix {

class TzqForm;

// Page 31's values, kept until the program ends: which of the two ways of adding favourites
// is on (exactly one of the checks is 2 once the user touched either), the hand-entered
// favourite, and the post-code digits of the chosen country.
extern TCheckWert FavManuell;
extern TCheckWert FavAusListe;
extern TString FavPLZ;
extern TString FavOrt;
extern TRealWert FavHoehe;
extern TAuswahl PLZStellen;
// The value of page 31's altitude list.
extern TAuswahl HoehenListenAuswahl;

// The number of a country's district list above 3200: 3 for country 30, 4 for 40, else 0.
std::int32_t f_BezirksListe(std::int32_t land);
// The altitude list file of a country in the program folder.
std::string f_HoehenListenDatei(std::int32_t land);

// Change reactions: another country clears district and location, another district the
// location; page 31's country clears its district; the two checks of page 31 exclude each
// other.
void P_GeoNatGeaendert();
void P_GeoBezirkGeaendert();
void P_HGeoNatGeaendert();
void P_FavManuellGeaendert();
void P_FavAusListeGeaendert();

// List callbacks: the altitude list of the site's country with the other entry, of page 31's
// country, the favourites, and the favourites for the location field with the other entry
// and their places shown after the post code.
void P_HoehenListeLaden();
void P_HoehenListeLadenFuerFavoriten();
void P_FavoritenListeLaden();
void P_FavoritenAuswahlLaden();
// Adds the hand-entered favourite (a place of fewer than 3 characters is refused with
// message 21010), or the entries chosen in the altitude list, to the favourites once each.
void P_FavoritAufnehmen();
// Page 30, the field being edited committed first.
void P_HoehenListenSeiteZeigen();

void P_StandortSeite(TzqForm* form);
void P_HoehenListenSeite(TzqForm* form);
void P_FavoritenSeite(TzqForm* form);
void P_UmgebungSeite(TzqForm* form);

// Registers the builders of pages 29 to 32.
void P_StandortSeitenRegistrieren();

} // namespace ofenix
