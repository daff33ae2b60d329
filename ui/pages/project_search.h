// The project search over one folder: every project whose summary line contains all the
// search terms, listed with its file date.
#pragma once

#include "model/value_records.h"

#include <array>
#include <string>

namespace ofenix {

// The selection value of the result list.
extern TAuswahl ProjektSuchListe;

// Up to four terms of the text (separated by ",", "+" or ";"), in search form; missing
// terms are empty.
std::array<std::string, 4> f_ProjektSuchBegriffe(const std::string& text);
// Fills `AuswahlListe` with the matching projects of `ProjektSuchOrdner` (the folder's index
// brought up to date first); a folder without matches gives the single clear entry.
// Returns the number of projects found.
int P_ProjektSucheListeFuellen();

} // namespace ofenix
