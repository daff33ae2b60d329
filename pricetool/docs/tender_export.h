// The tender export's bill of quantities: every section in use becomes a bill section
// with the system description of its text block ("*.txb"), a heading with system and
// nominal width (the first also with the delivery terms of "Liefernach.txt"), and one
// position per stored article with its quantity, the unit "Stck" and the article's two
// description lines.
#pragma once

#include <stdexcept>
#include <string>

#include "pricetool/docs/project_view.h"
#include "pricetool/docs/tender.h"

namespace tarifo {

inline constexpr const char* kLieferbedingungen = "Liefernach.txt";

// The text of width characters: padded with "0" on the left; a longer text stays whole.
std::string F_Null(int breite, const std::string& text);

// The text-block key of a system number; empty for a system without one.
std::string TextbausteinSchluessel(int system);

// The system description of a system number: the first "*.txb" file of the program
// folder (names sorted without regard to case) whose name holds the key in any letter
// case, its lines each followed by one blank. Empty without key or file.
std::string LVTextdrucken(const std::string& programmOrdner, int system);

// "Liefernach.txt" of the program folder, every line followed by CR LF. rtl::EFOpenError
// when the file is missing.
std::string Lieferbedingungen(const std::string& programmOrdner);

struct TAusschreibungsKopf {
    std::string Name;
    std::string Bezeichnung;
    std::string Datum;
    std::string Beschreibung;
    // The system description in every bill section, not only in the first.
    bool SystemtextJederBereich = true;
};

// A section the bill cannot be made of; the text names it for the user.
class EAusschreibungsBereich : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The bill of the project. A section in use whose system or width the system table does
// not know raises EAusschreibungsBereich; a missing "Liefernach.txt" or working table or
// a quantity that is no number raise their errors. Nothing is gathered then.
TLeistungsverzeichnis AusschreibungSammeln(const TProjektSicht& projekt, const TAusschreibungsKopf& kopf);

} // namespace tarifo
