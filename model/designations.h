// Designations of the components of a project: a group noun with the numbers of the
// elements that share one data record ("Heat generators 1, 3 and 5 - suffix"), titles of
// heat-generator and connecting-piece records, the names of the two flues of a section and
// the numbered labels of appliances. Pure: they read the project and return a new text.
//
// `teil` is the text part of every table text involved: 1 the part before "|", 2 the part
// after it; a text without "|" is used whole. Numbers are code-alphabet characters, so
// element 10 reads "A".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

// The singular noun alone for an empty element string; otherwise the noun (plural for more
// than one element), a blank and the number list; then " - " and the suffix's part.
std::string f_ObjektBezeichnung(std::string_view einzahl, std::string_view mehrzahl, std::string_view elemente,
                                int teil, std::string_view zusatz);

// Group labels: without numbers when exactly one object of the kind exists.
std::string f_WaermeerzeugerBezeichnung(std::string_view elemente, int teil, std::string_view zusatz);
std::string f_WaermeerzeugerBezeichnung2(std::string_view elemente, int teil, std::string_view zusatz);
std::string f_WakBezeichnung(std::string_view elemente, int teil, std::string_view zusatz);
std::string f_AufstellraumBezeichnung(std::string_view elemente, int teil, std::string_view zusatz);
std::string f_VerbindungsstueckBezeichnung(std::string_view elemente, int teil, std::string_view zusatz);
std::string f_AbgasanlageBezeichnung(std::string_view elemente, int teil, std::string_view zusatz);
std::string f_KnotenBezeichnung(std::string_view elemente, int teil, std::string_view zusatz);

// Title of heat-generator record r (1..30), with the category's text when asked for.
std::string f_WaermeerzeugerTitel(int r, std::string_view zusatz, bool mitArt);
// Title of a connecting-piece record at section index s; flue 1 or 2 of a two-flue
// section is named.
std::string f_VerbindungsstueckTitel(int s, int zug, std::string_view zusatz, std::string_view elemente);

// Name of flue 1 or 2 of section index s (0..95); empty for other flues and kinds.
std::string f_ZweigText(int s, int zug, bool klammern);
std::string f_ZweigText2(int s);
// Flue 2 of section s is designated on its own (classification of both flues together).
bool f_ZweiterZweigAktiv(int s, int zug);
// Outer-flue word of the topmost chimney section.
std::string f_Text951Oder953();

// Connection kind 1 connecting piece, 2 flue system.
std::string f_AnschlussArtText(int art);
// Number word of the connection target; empty while only one target of that kind exists.
std::string f_AnschlussNummerText(int art, int nr);
// Numbered appliance labels of result lines.
std::string f_SystemNummerText(int feuer);
std::string f_SystemNummernText(int feuer, int ebene);
// "b" (or "y") and the code character of n.
std::string f_IndexNameB(int n);
std::string f_IndexNameY(int n);

} // namespace ofenix
