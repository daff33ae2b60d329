// The lists Roriz makes of the stock: the order list ("Bestellung") of every article below
// its target stock and the count list ("Zähl_Liste") for stock-taking, both typed into a
// new word-processor document grouped by system and nominal width, and the plain text
// export "lager.txt".
#pragma once

#include "platform/office/word.h"
#include "platform/rtl/types.h"
#include "tools/lager/core/stock_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace roriz {

enum class TListenArt { Bestellung, ZaehlListe };

// The document name, without extension: the order list is named by the day's date in the
// short date format (path delimiters of that format become "."), the count list
// "Zähl_liste".
std::string DokumentName(TListenArt art, rtl::TDateTime datum);

// Types the list into a new document of the word processor, which is made visible, and
// saves it as "<DokumentName>.doc" in the folder, where a list of the same name is
// replaced. Returns the file written. A stock value that is no number raises
// rtl::EConvertError, an empty stock or a failed save ELagerFehler; nothing is saved then.
std::string ListeErstellen(office::TWordApplication& word, TListenArt art,
                           const std::vector<TLagerSatz>& saetze, const std::string& lagerName,
                           rtl::TDateTime datum, const std::string& ordner);

inline constexpr std::string_view TextExportName = "lager.txt";

// One line of the text export, without its line end: target and actual stock "%6.2f",
// system, nominal width, description, article number and price "%6.2f", one blank apart.
std::string TextZeile(const TLagerSatz& satz);
// Every line ended by CR LF, through the safe write; ELagerFehler when it fails.
void TextExportSchreiben(const std::string& path, const std::vector<TLagerSatz>& saetze);

} // namespace roriz
