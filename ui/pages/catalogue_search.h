// The catalogue searches for a heat generator and for a chimney product by the criteria of
// the user configuration, over the search files "ofe_WSRC.txt" and "ofe_SSRC.txt" of the
// program folder, read line by line at every search.
#pragma once

#include <cstdint>
#include <string>

namespace ofenix {

// Name of manufacturer m from the catalogue's manufacturer list (200000 heat generators,
// 100000 chimneys), cached; m below 0 reloads the cache, m of 0 or below gives `vorgabe`.
std::string f_WerzHerstellerName(std::int32_t m, const std::string& vorgabe = "");
std::string f_SchoHerstellerName(std::int32_t m, const std::string& vorgabe = "");

// Fill `AuswahlListe` with the matching lines (sorted), or the single no-match line;
// return the number of matches.
int P_WerzSuche();
int P_SchoSuche();

} // namespace ofenix

namespace ofenix {

class TzqForm;

// Pages 77 (heat generators) and 104 (chimney products).
void P_WerzSucheSeite(TzqForm* form);
void P_SchoSucheSeite(TzqForm* form);
// Takes the chosen match over into the current heat generator or chimney section.
void P_WerzSucheUebernehmen();
void P_SchoSucheUebernehmen();
// Chimney criteria from the project's heat generators.
void P_SchoSuchKriterienAusWerz();
void P_KatalogSucheSeitenRegistrieren();

} // namespace ofenix
