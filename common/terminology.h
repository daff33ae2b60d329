// The terminology engine: term placeholders "((key case number, adjective, article,
// preposition))" in stored texts become the German word that fits the user's dialect and the
// project, declined and with its companions agreeing; texts "singular|plural" are split.
#pragma once

#include <string>
#include <string_view>

namespace ofenix {

// Gender of the last term resolved (1 masculine, 2 feminine, 3 neuter); a pronoun
// placeholder after a term agrees with it.
extern int BegriffGeschlecht;

// Copy of the text with every placeholder resolved; a "|" stays.
std::string f_TextMitBegriffen(std::string_view text);
// teil 1: before the first "|"; teil 2: everything after it; a text without "|" (or any other
// value of teil) whole. With aufloesen the placeholders are resolved afterwards.
std::string f_TextTeil(std::string_view text, int teil, bool aufloesen);
std::string f_TextEinzahl(std::string_view text);
std::string f_TextMehrzahl(std::string_view text);
// The same as f_TextEinzahl, for the printout composer.
std::string f_TextEinzahlAusgabe(std::string_view text);
void P_BegriffeEinsetzen(std::string& text);

// fall 1..4 (nominative, genitive, dative, accusative), zahl 1 singular or 2 plural.
std::string f_BegriffMitArtikel(std::string_view schluessel, int fall, int zahl, std::string_view adjektiv,
                                std::string_view artikel, std::string_view praeposition);
// The form of an article or pronoun word for case, number and gender.
std::string f_ArtikelForm(std::string_view wort, int fall, int zahl, int geschlecht);

bool f_IstBegriff(std::string_view wort);
bool f_IstArtikel(std::string_view wort);
bool f_IstBestimmungswort(std::string_view wort);
// Term variant 1, 2 or 3 of a variant type, from the project.
int f_BegriffVariante(int typ);
bool f_IstGrossGeschrieben(std::string_view text);
char f_ZeichenGross(char c);

} // namespace ofenix
