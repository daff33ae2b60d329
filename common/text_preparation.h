// Display preparation of stored texts (line breaks, "$" macros, dialect terms, fixed word
// replacements, product name, umlaut escapes) and the per-language character sets.
#pragma once

#include <string>

namespace ofenix {

// teil: 1 singular, 2 plural (the part a "$" macro takes of its entry).
void P_TextAufbereiten(std::string& text, int teil);
// Each "$" + key becomes the text-table entry of that key (its part teil, terms resolved
// when begriffe), its first letter following the key's; an unknown key loses its "$", a
// "$" without a key becomes "*". Inserted texts are not searched again.
void P_TextMakrosErsetzen(std::string& text, int teil, bool begriffe);
// "[[" key "]]" becomes the dialect term of that key; leftover "[[" and "]]" go.
void P_DialektBegriffeErsetzen(std::string& text);
// "(ae)", "(oe)" and "(ue)" become "ae", "oe" and "ue" (web and mail addresses).
void P_UmlautKlammernErsetzen(std::string& text);

// Font character set of the user's language (Windows charset number).
int f_SprachZeichensatz();
// Code page of a language's column in the language files: 1250 for Hungarian, Polish,
// Slovak, Slovenian and Czech, 1254 Turkish, 1251 Russian, else 1252.
int f_SprachCodePage(int sprache);

} // namespace ofenix
