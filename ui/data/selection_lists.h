// The selection lists of the program: the in-memory catalogue of value lists in the user's
// language, catalogue lists read from the indexed data files, the parsed selection line and
// the display text of a stored selection value. No window is involved; the fields of the
// pages build their drop-downs on top of this.
#pragma once

#include "model/value_records.h"
#include "platform/rtl/stringlist.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ofenix {

// One parsed selection line.
struct TAuswRec {
    double Wert = 0; // the line's number; undefined for an empty line or one without a number
    std::string Code;
    std::string Klasse;
    std::string Bild1, Bild2, Bild3; // picture keys, upper case
    std::string Text1, Text2, Text3;
    char Marke2 = 'X'; // "<" or ">" when text 2 began with it, else "X"
    char Marke3 = 'X';
    std::string Info;
    std::string Rest; // everything after field 10, ";" included
    std::int32_t Frei = 0;
};

// The value lists of "ofe_AWL.TX$": per list a head line "#;" number, then its selection
// lines, each behind a ";". Of the blocks a list has per language only the one of the
// user's language is kept, else the English, else the German one.
extern rtl::TStringList Katalog;
// The current selection list; every build replaces its lines.
extern rtl::TStringList AuswahlListe;
// The line last looked up.
extern TAuswRec AuswRec;

// Special numbers of a list: the separator (-2) and the mark (-3) of kinds A and L, within
// the tolerance, and their stand-ins -999992 and -999993 of kind R, exactly. Other kinds
// have none.
bool f_IstSonderwertLeer(char art, double x);
bool f_IstSonderwertAndere(char art, double x);
// Removes separator and mark lines ("-2;...", "-3;...", or exactly "-2", "-3") from the end.
void P_SonderZeilenEntfernen(rtl::TStringList& liste);

// Text fields of a selection line may hold ";" and line breaks masked; a text of one blank
// is empty. Unmasks in place, leaving texts without any mask untouched.
void P_AuswahlTextDemaskieren(std::string& text);

// Loads the catalogue from "ofe_AWL.TX$" of the program folder, or from the given file.
// False, and an empty catalogue, when the file cannot be read.
bool f_KatalogLaden();
bool f_KatalogLaden(const std::string& datei);
// Empties the catalogue together with its index of list blocks.
void P_KatalogLeeren();

// The selection lines of the list in the catalogue (without their leading ";"), each
// followed by CR LF; false when the catalogue holds no such list or it is empty.
bool f_KatalogBlockLesen(std::int32_t liste, std::string& text);

// "<" or ">" when the text part begins with it, which is then removed; otherwise "X".
char f_TextMarke(std::string& teil);

// Parses one selection line. With aufloesen the texts are prepared for display, cleared of
// markup and their terms resolved.
void P_KatalogZeileLesen(std::string_view zeile, std::int32_t liste, bool aufloesen, TAuswRec& rec);

// Order of two lines of a list by their joined texts (fields 7 to 9, trimmed), upper case,
// one leading "$" ignored: -1, 0 or 1.
int f_AuswahlVergleich(rtl::TStringList& liste, int i, int j);
// Sorts `AuswahlListe` by that order (the string list's quicksort, not stable).
void P_AuswahlListeSortieren();

// Display text of an entry: text part 1, then parts 2 and 3 as their markers say.
void P_AuswahlTextZusammensetzen(const std::string (&teile)[3], char marke2, std::string& text, char marke3);
void P_AuswahlRecText(const TAuswRec& rec, std::string& text);

// Fills `AuswahlListe` from the lists in order. Without alleZeilen only lines whose number
// is an integer above 0 are taken; with prefixes (";"-separated) only lines that begin with
// one of them followed by ";".
void P_AuswahlListeLaden(std::span<const std::int32_t> listen, bool alleZeilen, std::string_view praefixe);

// The display text of a stored selection value through the lists: "?" when no list holds
// its number, else as the lists say. hatAndere and hatLoeschen tell whether a searched list
// offered the other entry (0) and the delete entry (-1). The filter is not applied to the
// text.
void P_AuswahlTextSuchen(const TAuswahl& wert, std::span<const std::int32_t> listen, std::string& text,
                         bool& hatAndere, bool& hatLoeschen, std::string_view filter);

// The display text of a selection value: an own entry (number 0, or state bits 1 and 8)
// shows its stored text prepared for display; anything else the text its lists give.
std::string f_AuswahlText(const TAuswahl& wert, std::span<const std::int32_t> listen);
inline std::string f_AuswahlText(const TAuswahl& wert, std::initializer_list<std::int32_t> listen) {
    return f_AuswahlText(wert, std::span<const std::int32_t>(listen.begin(), listen.size()));
}

// The text of the value's number in `AuswahlListe` as built before; "?" when no line holds
// it. With ersteNehmen and no hit the value takes the first line when its number is positive.
void P_AuswahlTextAusListe(TAuswahl& wert, bool ersteNehmen, std::string& text);

// The first line of the lists whose number equals x goes into `AuswRec`; from its rest the
// text without the first column, or the integer of the first column. Empty and 0 without
// such a line.
void P_KatalogTextZuWert(std::span<const std::int32_t> listen, std::string& text, double x);
std::int32_t f_KatalogZahlZuWert(std::span<const std::int32_t> listen, double x);

// The first line of the list whose code (field 2) equals the code, parsed with its texts
// resolved; false when the list has none.
bool f_KatalogZeileZuCode(std::int32_t liste, std::string_view code, TAuswRec& rec);

// List of the junction kinds at node record `knoten` (-1 for none in particular): 8636; in
// customer edition 90 38636 when the node's level lies outside the project's levels or the
// first layer of chimney section 1 has a material code from 110 to 199.
std::int32_t f_AuswahlListe8636(int knoten);
// The code is above 0 and its tens lie in 11 to 19.
bool f_IstCode110bis199(std::int32_t code);

// What the selection lists ask of the pages.
struct TAuswahlDienste {
    // Section index of the section page being edited (`AktAbs`); a chimney or connecting
    // piece product list shows the third column its user filter asks for. Default: -1.
    std::function<int()> AktuellerAbschnitt;
};
TAuswahlDienste& AuswahlDienste();
void P_AuswahlDiensteStandard();

// Installs these lists as the selection-list service of the model, the base layer and the
// calculation (the current selection list and its loading).
void P_AuswahlListenInstallieren();

} // namespace ofenix
