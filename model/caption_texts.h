// Short texts about the program state: the main window caption, the version of the start
// window, address labels, calculation-variant labels with their remark references, the
// feature list and feature cells of the system concept, section counts and the summaries of
// the print options, and a ";"-list shortened to a pixel width.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ofenix {

// Measures a text on the canvas it will be shown on, in pixels.
using TTextBreite = std::function<int(std::string_view text)>;

// Program title, "[user]" and "[project]"; an unnamed project shows no project part.
std::string f_HauptfensterTitel();
// Gives the main window that caption.
void P_HauptfensterTitelErneuern();
// "major.minor.release" of the program version; missing fields stay empty.
std::string f_VersionDreiStellen();

// Label of address field 1..20; empty for other fields.
std::string f_AdressFeldText(int feld, int teil);
// Label of the operator address block by its kind.
std::string f_AdressArtText(int teil);
// Glyph of the operator-block switch for kind 1..6.
std::string f_AdressArtSymbol(int art);
// Standard option chosen for the current method and kind of plant.
std::string f_SonderModusText();

// Texts of the additional calculations of variant kind 0..3.
std::string f_ZusatzText1(int art);
std::string f_ZusatzText2(int art);
std::string f_ZusatzTexte(int art);
// Load case with its letter "(a)".."(d)" for variants 1..4.
std::string f_TextMitBuchstabe(int variante);
// Label and remark reference of result kind v (all empty when that kind is not calculated);
// the second and third texts stay empty.
void P_VariantenTexte(int variante, std::string& bezeichnung, std::string& text2, std::string& text3,
                      std::string& bemerkung);
std::string f_VariantenName(int variante);
// A slot of the result-line table without a text.
void P_LeerTextSetzen(int, int, std::string& text);

// Silencer word of silencer n; empty without silencers.
std::string f_AsdText(int n);
// Counts of connecting-piece and chimney sections.
std::string f_AnzahlenText();
std::string f_VerbindungsstueckArtText();
// Features of the system concept, at most 50 characters where the short words allow.
std::string P_MerkmalListe();
// Outlet fitting and its resistance coefficient.
std::string f_WertGleichText();
std::string f_MerkmalStatus589();
std::string f_MerkmalText1125();
std::string f_AsdStatus();
std::string f_MerkmalStatus1413();

// Print-option summaries within breite x 12 pixels.
std::string f_DruckOptionenText(const TTextBreite& textBreite, int breite);
std::string f_DruckDateiText(const TTextBreite& textBreite, int breite);
std::string f_DruckDateienText(const TTextBreite& textBreite, int breite);
// The items of a ";"-list joined by ", " as far as they fit in breite x 12 pixels, "..."
// when some were left out; `standard` when not even the first fits.
std::string f_ListeAufBreite(const TTextBreite& textBreite, std::string_view liste, int breite,
                             std::string_view standard);

} // namespace ofenix
