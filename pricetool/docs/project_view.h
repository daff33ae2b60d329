// The open project as the documents and exports read it: the section records, the entries
// of the section list, the system table and the program folder, taken from the main window
// in one step, and the rows of a section's working table with the stored positions found
// among them. The exports read the working tables through their own cursor, so the main
// window's grid and table stay as they are.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pricetool/main/section_record.h"
#include "pricetool/main/system_tables.h"

#include "platform/rtl/array.h"

namespace tarifo {

class TForm1;

// The list entry of a section that is not in use.
inline constexpr std::string_view kFreierAbschnitt = "-----";

struct TProjektSicht {
    std::string ProgrammOrdner; // with its trailing delimiter
    std::string ProjektDatei;
    TAbschnitte Abschnitte;
    rtl::Array<std::string, 1, kAbschnittAnzahl> Liste; // the section list, in section order
    TSystemTabelle Systeme;

    bool Benutzt(int n) const { return Liste[n] != kFreierAbschnitt; }
    // Record 1 text line i (the project data).
    const std::string& Projekt(int i) const { return Abschnitte[1].Zeilen[i]; }
};

// The main window's project; the current section is not stored by this.
TProjektSicht ProjektSicht(TForm1& form);

// The system number (1 to 30) and width index (1 to 19) of a section in use.
struct TSystemWeite {
    int System = 0;
    int Weite = 0;
};

// A section whose system or width the system table does not know (a project of another
// price list, a damaged file); the text names the section for the user.
class EBereichOhneSystem : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// EBereichOhneSystem when either is no number or outside the system table's ranges.
TSystemWeite SystemUndWeite(const TAbschnittSatz& satz);

// System and width of section n when this price list has them: both numbers in range and
// the system table holding a nominal width there; nothing otherwise.
std::optional<TSystemWeite> BekanntesSystem(const TProjektSicht& projekt, int n);

// EBereichOhneSystem naming section n and saying that what it was for was not made.
[[noreturn]] void BereichOhneSystemMelden(const TProjektSicht& projekt, int n, const std::string& wasNicht);

// The note after a document made without the sections n named (by list entry and number):
// their positions are missing from it.
std::string FehlendeBereicheText(const TProjektSicht& projekt, const std::vector<int>& bereiche);

// A row of a working table with the fields the documents use, texts as the table holds
// them (trailing blanks removed).
struct TTabellenZeile {
    std::string ArtId;
    std::string ArtGrp;
    std::string Bezeich1;
    std::string Bezeich2;
    std::string Preis;
    std::string ARabatt;
    std::string NavNr;
};

// The rows of the working table of a section ("write_" + system + "_" + width), in table
// order. A system or width out of order raises EBereichOhneSystem (SystemUndWeite); a
// missing or damaged table raises db::EDatabaseError.
std::vector<TTabellenZeile> ArbeitstabelleLesen(const std::string& programmOrdner,
                                                const TAbschnittSatz& satz);

// A stored position (k from 1) with the first row of its article.
struct TGefundenePosition {
    int K = 0;
    const TTabellenZeile* Zeile = nullptr;
};

// The stored positions of the section in stored order, each with the first row of the
// table whose ArtID is its article number; a position whose article the table does not
// hold is left out. A count beyond the 50 slots is cut to them.
std::vector<TGefundenePosition> PositionenSuchen(const TAbschnittSatz& satz,
                                                 const std::vector<TTabellenZeile>& zeilen);

// The rows that the section orders, in table order, with the quantity the section stores
// for their article (trimmed): what the working table shows in its quantity column once
// the section is loaded. A row of an article the section holds twice takes the later slot.
struct TBestellteZeile {
    const TTabellenZeile* Zeile = nullptr;
    std::string Anzahl;
};
std::vector<TBestellteZeile> BestellteZeilen(const TAbschnittSatz& satz,
                                             const std::vector<TTabellenZeile>& zeilen);

// The lines of a text file of the program (CR LF, LF or CR end a line); the name is
// resolved without regard to letter case. rtl::EFOpenError when it cannot be read.
std::vector<std::string> TextdateiLesen(const std::string& datei);

} // namespace tarifo
