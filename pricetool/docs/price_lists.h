// The price list of one system: one row per article description, one column per nominal
// width, each cell the list price above the article number. The working tables of the
// system are gathered into "PL_Preise.dat", ordered by the price-list positions of
// "0SysArti.dbf", grouped by description in "PL_Sort.dat" and laid out as the matrix
// "Preisliste.dat"; the matrix then fills a spreadsheet workbook.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pricetool/main/system_tables.h"

#include "platform/rtl/array.h"

namespace office {
class TWorksheet;
}

namespace tarifo {

inline constexpr std::size_t kPLPreisSatzGroesse = 112;
inline constexpr std::size_t kPreislisteSatzGroesse = 1311;
inline constexpr int kPreislisteSpalten = 20;

struct TPLPreisSatz {
    std::string DN;          // string[3]
    std::string ArtID;       // string[8]
    std::string NavNr;       // string[20]
    std::string Bezeichnung; // string[50]
    std::string Preis;       // string[20]
};

using TPreislisteListe = rtl::Array<std::string, 1, kPreislisteSpalten>; // string[20] each

struct TPreislisteSatz {
    std::string Bezeichnung; // string[50]
    TPreislisteListe Liste1; // prices; the header record: the column labels
    TPreislisteListe Liste2; // not used
    TPreislisteListe Liste3; // article numbers
};

std::string PLPreisSatzSchreiben(const TPLPreisSatz& satz);
TPLPreisSatz PLPreisSatzLesen(std::string_view record);
std::string PreislisteSatzSchreiben(const TPreislisteSatz& satz);
TPreislisteSatz PreislisteSatzLesen(std::string_view record);

// Every whole record of "Preisliste.dat"; empty when the file is missing.
std::vector<TPreislisteSatz> PreislisteLesen(const std::string& datei);

// The stem of the list files of a system code ("11" gives "EW_FU_06"); empty for a code
// that has none.
std::string_view Listenstamm(std::string_view code);
// "PL-" + stem + ".xlsx", or "LL-" + ... with the stock marks; empty without a stem.
std::string ListenDatei(std::string_view code, bool lagerdefinition);
// "PL-" + stem + ".Doc", the stored word-processor list.
std::string ListenDokument(std::string_view code);

// The value column of nominal-width column j (1 to 20): D, F, ..., AP; its mark column
// is the one to its left.
std::string WertSpalte(int j);
std::string MarkSpalte(int j);

// The systems the price-list window offers: the names of the offered slots, the lists
// (system numbers 13 to 15) left out.
std::vector<int> PreislistenSysteme(const TSystemSlots& slots);

// Builds "PL_Preise.dat", "PL_Sort.dat" and "Preisliste.dat" in the folder from the working
// tables of system number nr. With lagerdefinition the price cells carry the stock mark
// (the first character of the article number). An article of the working tables that does
// not stand at its place in "0SysArti.dbf" stops the build with the text "Position not
// found: ..." in fehler, and "Preisliste.dat" keeps the previous build; false then. A
// missing table raises db::EDatabaseError.
bool PreislisteAufbauen(const std::string& ordner, const TSystemTabelle& systeme, int nr, bool lagerdefinition,
                        std::string& fehler);

// The matrix of "Preisliste.dat" into the sheet: A1 the system's name, row 2 the width
// labels, then per description a pair of rows (price with its stock mark to the left,
// article number below it). Prices are numbers in the format "#,##0.00", article numbers
// text.
void ExcelZellenFuellen(office::TWorksheet& blatt, const std::string& systemName,
                        const std::vector<TPreislisteSatz>& saetze);

} // namespace tarifo
