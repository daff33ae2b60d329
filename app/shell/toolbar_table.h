// The toolbar of the main window, made at run time from one table of items 1..100 in six
// groups (groups 1 to 4 in the first row, 5 and 6 in the second): buttons that show a page
// or run an action, gaps, and the unit box. The table is asked again with the current field
// whenever a group is refreshed, so hints, glyphs and visibility follow the page, the field
// and the results; the buttons themselves are made once.
#pragma once

#include "components/component_state.h"

#include "platform/rtl/array.h"

#include <cstdint>
#include <string>

namespace ofenix {

class THauptButton;
class TMV;

// Kinds of a table item: a fixed gap, and the spacer before the right end of a row.
enum : int {
    SchalterKeiner = 0,
    SchalterKnopf = 1,
    SchalterLuecke = 2,
    SchalterAbstand = 3,
    SchalterEinheitBox = 4
};

struct TSchalterEintrag {
    // -1: continue from the previous item.
    int X = -1;
    std::string StatusText;
    // Label t mod 100 of status panel t div 100; 0 none.
    int StatusZiel = 0;
    int Gruppe = 0;
    bool HinweisZeigen = true;
    bool Sichtbar = false;
    std::uint8_t Aktion = 0;
    void* SeitenArg = nullptr;
    std::uint8_t Seite = 0;
    int Art = SchalterKeiner;
    int GruppenIndex = 0;
    int GlyphAnzahl = 1;
    std::string Glyph;
    std::string Hinweis;
    int Breite = 25;
};

inline constexpr int SchalterTabelleLetzter = 100;
inline constexpr int SchalterMax = 50;

// The buttons in creation order, 1..`SchalterAnzahl`.
extern rtl::Array<THauptButton*, 1, SchalterMax> Schalter;
extern int SchalterAnzahl;
// Slots of the buttons of action 20 (calculate), action 30 (room air check), action 23
// (automat), page 133 and page 140; 0 when absent.
extern int SchalterBerechnen;
extern int SchalterRaumPruefen;
extern int SchalterAutomat;
extern int SchalterRussbrand;
extern int SchalterSeite140;
// Items counted per group by the last lookups (the widths of the spacers).
extern rtl::Array<int, 1, 6> SchalterGruppenZahl;
// The display of the air network (`LvbNetzAnzeige`) lives with the component models.

// Item nr (1..100) with the current field (may be null).
TSchalterEintrag f_SchalterEintrag(int nr, TMV* feld);

// Creates the buttons, the unit box and the status texts on the main window; once.
void P_SchalterAufbauen();
// Refreshes the buttons of group 1..6 from the table; nothing while the program ends.
void P_SchalterAktualisieren(int gruppe);
// Moves both marker shapes to the button's top left, less one pixel, and shows them.
void P_SchalterMarkieren(THauptButton* knopf);
// The button that carries the action; null when none does.
THauptButton* f_SchalterZuAktion(int aktion);

} // namespace ofenix
