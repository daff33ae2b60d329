// Building texts from parts: joins that leave no stray separator and carry the singular and
// plural parts ("|") through, wrapping, first-letter case, choice texts, element number
// lists, and the fixed labels of the connecting piece and the flue system.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ofenix {

// The parts alternate value, separator, value, ...; a list may end with a separator.
using TTeile = std::span<const std::string_view>;

std::string f_VerketteTeile(TTeile teile, bool mitLeeren);
std::string f_VerketteSchlicht(TTeile teile, bool mitLeeren);
inline std::string f_Verkette(std::initializer_list<std::string_view> teile) {
    return f_VerketteTeile(TTeile(teile.begin(), teile.size()), false);
}
inline std::string f_VerketteMitLeeren(std::initializer_list<std::string_view> teile) {
    return f_VerketteTeile(TTeile(teile.begin(), teile.size()), true);
}
// The join when bedingung holds, else the first part as it stands.
std::string f_VerketteWenn(std::initializer_list<std::string_view> teile, bool bedingung);

std::string f_InKlammern(std::string_view text, std::string_view auf, std::string_view zu);
std::string f_TextMitFragezeichen(std::string_view text);
std::string f_TextMitAusrufezeichen(std::string_view text);
std::string f_TextFettOffen(std::string_view text);
std::string f_TextFett(std::string_view text);

std::string f_ErsterGross(std::string_view text);
std::string f_ErsterKlein(std::string_view text);
// A label or table word set into the middle of a message sentence: German nouns keep their
// capital; the other languages write it in lower case ("For heat generator 2 ...").
std::string f_WortImSatz(std::string_view text);

// Two alternatives of a two-way choice field, "a~b".
std::string f_ZweiTexte(std::string_view a, std::string_view b);
std::string f_NeinJaAuswahl();
std::string f_JaNeinText(int wert);
std::string f_ZustandsSymbol(int wert, int wert1, int wert2);

// Shortens the text from the end until textBreite (the window canvas's text width) is at
// most breite; "..." marks a shortened text.
std::string f_KuerzeAufBreite(const std::function<int(std::string_view)>& textBreite, std::string_view text,
                              int breite);
// Element numbers of a string of code characters as a readable list: "1, 3...5 and 7".
std::string f_NummernListeText(std::string_view elemente);
std::string f_VersionsJahr();
std::string f_DateinameOhneEndung(std::string_view pfad);

// Fixed labels: text-table entries as they stand, not resolved.
std::string f_TextVerbindungsstueck();
std::string f_TextVerbindungsstuecke();
std::string f_TextVerbindungsstueckKurz();
std::string f_TextVerbindungsstueckAbschnitt();
std::string f_TextVerbindungsstueckAbschnitte();
std::string f_TextVerbindungsstueckdatenLesen();
std::string f_TextVerbindungsstueckdatenSpeichern();
std::string f_TextVerbindungsstueckdaten();
std::string f_TextVerbindungsstueckdaten2();
std::string f_TextVerbindungsstueckFehlt();
std::string f_TextVerlaufVerbindungsstueck();
std::string f_TextMitVerbindungsstueck();
std::string f_TextOhneVerbindungsstueck();
std::string f_TextAbgasanlage(int art);
std::string f_TextAbgasanlageAbschnitt();
std::string f_TextAbgasanlageAbschnitte();
std::string f_TextAbgasanlagendatenLesen();
std::string f_TextAbgasanlagendatenSpeichern();
std::string f_TextAbgasanlagendaten();
std::string f_TextAbgasanlagendaten2();

} // namespace ofenix
