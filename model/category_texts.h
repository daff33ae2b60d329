// Words for the codes stored in the project: heat-generator categories, fuels, chimney
// types, classes, operating modes and a few two- and three-way switches, from the text table
// or from the selection lists. Unknown codes and keys give "?" or, where a switch says so,
// an empty text.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ofenix {

// Heat-generator category code.
std::string f_WKatText(std::int32_t kategorie);
// Selection text in list 6010; a short one (under 5 characters) gives way to the category
// text, and that, when unknown, to the list text of the category's tens.
std::string f_WKatAuswahlText(const TAuswahl& kategorie);
// Category text for a category answer key and a fuel answer key (case is ignored).
std::string f_WKatBstText(std::string_view kategorieSchluessel, std::string_view brennstoffSchluessel);
// Fuel text of a fuel answer key.
std::string f_BstAwText(std::string_view schluessel);

// Chimney types: the selection text of the type's category code in the given lists.
std::string f_SKatAuswahlText(const TAuswahl& typ, std::initializer_list<std::int32_t> listen);
std::string f_SKatText8012(const TAuswahl& typ);
std::string f_SKatTextListe(const TAuswahl& typ);

// Words for heat-generator record r; category 100 has its own.
std::string f_WaermeerzeugerWort(int r);
std::string f_WaermeerzeugerWort2(int r);

// Two- and three-way switches; `teil` is the part (1 singular, 2 plural) where the text has
// two.
std::string f_WaermeerzeugerZusatzText(int r);
std::string f_TstText1992();
std::string f_NormText15287();
std::string f_TypText(std::int32_t typ);
std::string f_TypenText();
std::string f_Text1287Oder1463(double wert, int teil);
std::string f_WaermeerzeugerText1287(int r, int teil);
std::string f_Text734Oder735(std::int32_t wert);
std::string f_Text1441Oder1775(std::int32_t wert);
std::string f_Text967Oder965(std::int32_t wert1, std::int32_t wert2);
std::string f_ModusText916();
std::string f_Text1568Oder1588();
std::string f_EinstellungText1151();
std::string f_EinstellungText210();
std::string f_Text2048Oder2087(int teil);
std::string f_Text1488Oder1467(int teil);

// Formula symbols that overpressure operation changes, and the direction of its pressures.
std::string f_FormelSymbol16190();
std::string f_FormelSymbol16240();
std::string f_FormelSymbol16220();
int f_Richtungsfaktor();
// Result lines without a symbol.
void P_KeineAusgabe1(std::string& text);
void P_KeineAusgabe2(std::string& text);

// Operating mode of the system: its selection text and wet or dry operation.
std::string f_SystemArtText();
std::string f_AuswahlText8130(const TAuswahl& wert);
std::string f_AuswahlText8170(const TAuswahl& wert);
std::string f_AuswahlText8512(const TAuswahl& wert);

// Corrosion-class digit of a flue-section code: "1", "2" (also for 12), "3", else empty.
std::string f_KorrosionsZiffer(std::int32_t code);
bool f_ArtEinsBisDrei(std::int32_t art);

} // namespace ofenix
