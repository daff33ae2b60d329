// The online-order files: the order's header line and article line as the upload files
// "Bestelldaten.csv" and "Artikeldaten.csv" in "Bestellung\Upload\" and the project's
// copies ".tbs" and ".tbd" in "Bestellung\" of the program folder hold them, and the
// offer's article list "Angebot in BC.txt". Fields are separated by ";"; a header line
// ends with ";#", every article entry with "#". Texts are code page 1252, lines end
// with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pricetool/docs/project_view.h"

#include "platform/rtl/types.h"

namespace tarifo {

inline constexpr const char* kBestellOrdner = "Bestellung/";
inline constexpr const char* kUploadOrdner = "Bestellung/Upload/";
inline constexpr const char* kBestelldaten = "Bestelldaten.csv";
inline constexpr const char* kArtikeldaten = "Artikeldaten.csv";
inline constexpr const char* kBCListe = "Angebot in BC.txt";

// Order states of the project's order data.
inline constexpr const char* kStatusOffen = "0";
inline constexpr const char* kStatusAusgangskorb = "1";
inline constexpr const char* kStatusGesendet = "2";
// The state's text; empty for an unknown code.
std::string StatusText(std::string_view code);

// Year-month-day hour:minute:second without leading zeros ("2011-3-5 9:7:3").
std::string BestellZeit(rtl::TDateTime zeit);

// The delivery date "dd.mm.yyyy" as "yyyy-mm-dd" (characters 7-10, 4-5 and 1-2); a date
// already written that way, as the stored order data hold it, stays as it is.
std::string LieferterminUmstellen(const std::string& datum);

// A value as a field of the order files, which know no quoting: ";" (the field
// separator) becomes ",", "#" (the end of a record) a blank, and so do line breaks and
// other control characters.
std::string BestellFeld(std::string_view text);

// The customer number an order is sent under: the user's own when "adm" is "0",
// otherwise the project's.
std::string BestellKundennr(const std::string& adm, const std::string& eigeneNr,
                            const std::string& projektNr);

struct TBestellKopf {
    std::string Kundennr;
    std::string Zeit;
    std::string Adm;
    std::string Belegtyp;
    std::string Kommission;
    std::string Liefertermin; // as typed, "dd.mm.yyyy"
    bool Lieferanschrift = false;
    std::string Anrede;
    std::string Name;
    std::string Name2;
    std::string Strasse;
    std::string Land; // kept with the order data, not sent
    std::string Plz;
    std::string Ort;
    std::string Bemerkung;
};

// customer;time;adm;type;commission;delivery;salutation;name;name 2;street;post code;town;
// remark;# with "0000" for the adm value "0" and six empty address fields without a
// delivery address.
std::string BestellKopfZeile(const TBestellKopf& kopf);

// The order data into text lines 1 and 3 to 14 of the project's second record (the
// address only with a delivery address); the state in line 2 is left alone.
void BestelldatenMerken(const TBestellKopf& kopf, TAbschnittSatz& satz2);

struct TBestellPosition {
    std::string Anzahl;
    std::string NavNr;
};

// The ordered rows of every section in use, in section and table order. A working table
// that is missing or a section without valid system raises, and nothing is returned.
std::vector<TBestellPosition> BestellPositionen(const TProjektSicht& projekt);

// One entry "customer;time;n;quantity;article#" per position, n counting from 1.
std::string BestellArtikelZeile(const std::string& kundennr, const std::string& zeit,
                                const std::vector<TBestellPosition>& positionen);

// The order time for a new order: the time given, moved on by whole seconds while the
// upload file already holds an order of the same customer at that time, so that the
// positions of two orders never share a key.
std::string FreieBestellZeit(const std::string& bestelldaten, const std::string& kundennr,
                             rtl::TDateTime zeit);

// Appends the line (and CR LF) to the file, which is created when missing; the file is
// replaced through the safe write, so a failure leaves it as it was. EInOutError when
// it cannot be written.
void ZeileAnhaengen(const std::string& datei, const std::string& zeile);

// Writes the text as the whole file through the safe write; EInOutError when it fails.
void DateiSchreiben(const std::string& datei, const std::string& text);

// The folder of the program folder, which must exist: EInOutError otherwise.
std::string BestellOrdnerPruefen(const std::string& programmOrdner, const char* ordner);

// "Angebot in BC.txt": customer number, customer name and project, then per section in
// use its number of the ten, its name and its ordered articles "NAVNR<TAB>quantity",
// and an empty line after every section, in use or not.
std::string BCListeText(const TProjektSicht& projekt);

} // namespace tarifo
