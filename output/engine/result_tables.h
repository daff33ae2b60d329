// Result tables: the result scripts of the calculation and the component models, lines of
// ";"-separated fields whose first field is the row kind ("T", "N", "G", "K", "KL0", "KL1",
// "Y", "L0", "L1", "Z", "U", "V", "X"; "*D" only in the printout, "*B" only on a page; lines
// beginning with "$" belong to other readers). The same script is printed as markup lines
// with tab columns, result marks and pictograms, or laid out on a result page as labels,
// result pictures, separators and a grid. Column positions are `ErgebnisSpalten`: on a
// page in columns of 12 pixels; in the printout position 1 is the right end in mm of the
// result pictogram and position 2 the indent in mm of a "T" row's free text, while the
// value columns stand at the job's tab stops 2, 3 and so on.
#pragma once

#include "platform/rtl/stringlist.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

class TzqForm;

// The mark of a result code text: as many "+" as a pass's grade, "-" as a failure's (at
// most three), empty for 0; bold in "[@F+]" and "[@F-]" when asked and not empty.
std::string f_ErgebnisZeichen(std::string_view code, bool fett);
// Text-table entry of the hint of a result code's class picture; 0 for none.
int f_ErgebnisKlassenHinweis(std::int32_t code);
// The result class in words, as the hint of its picture on the page says it; the mark where
// no hint names it.
std::string f_ErgebnisWort(std::string_view code, bool fett);

// The result pictogram of a code ("ErgOK" or "ErgNOK") 7 mm high ending at x mm, when the
// printer slot prints result pictures.
void P_ErgebnisBildDrucken(int y, std::string_view code, double xMm);
// Prints a script from y on in the caller's block pass.
void P_ErgebnisTabelleDrucken(const rtl::TStringList& skript, int& y, int durchgang);

// Pictures of a result on a page, with their hints: the verdict picture 19 by 19 pixels on
// white, the class picture 15 by 15 on the page's colour.
void P_SeiteErgebnisBild(TzqForm* form, std::int32_t y, std::int32_t x, std::string_view code);
void P_SeiteErgebnisKlassenBild(TzqForm* form, std::int32_t y, std::int32_t x, std::string_view code);
// Lays a script out on a page from row y on; the "G", "L0", "L1" and "Y" rows go into grid
// `gitterNr` of the page's pool, which then shows this script's rows alone.
void P_SeiteErgebnisTabelle(TzqForm* form, const rtl::TStringList& skript, std::int32_t& y, int gitterNr);

} // namespace ofenix
