// The application design: the standard screen font, the colour table (two colour sets, from
// the system colours or fixed) with its shaded variants, and the window geometry of the
// 1024 x 768 design size. Set once at start-up before the windows exist; the settings pages
// set the colours again when the user changes them.
#pragma once

#include "platform/rtl/array.h"
#include "platform/vcl/graphics.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ofenix {

using vcl::TColor;

// ---- standard font ------------------------------------------------------------------

// The user's screen font (`BSchrift` when chosen and at least 3 characters, else Arial) in
// the language's character set, no style; size -1 takes the user's `BSchriftgrad`.
void P_StandardSchrift(vcl::TFont& schrift, int groesse);

// ---- colour shading -----------------------------------------------------------------

// Each channel darkened by `betrag` (a byte; 255 leaves the colour as it is) when its letter
// is in `kanaele`, by two thirds of it otherwise, never below 0.
TColor f_FarbeAbdunkeln(TColor farbe, int betrag, std::string_view kanaele);
// The channels named in `kanaele` lightened by `betrag` (a byte; 255 leaves the colour as it
// is), never above 255; the others stay.
TColor f_FarbeAufhellen(TColor farbe, int betrag, std::string_view kanaele);
// The system-based value for colour set 1, the fixed one for colour set 2.
TColor f_FarbeNachSatz(TColor systemWert, TColor festWert, int variante);

// ---- colour table -------------------------------------------------------------------

extern TColor FarbeHauptfenster;
extern TColor FarbeFenster;
extern TColor FarbeSeitenText;
extern TColor FarbeFensterDunkel;
extern TColor FarbeSeitenTextLinks;
extern TColor FarbeHilfe;
extern TColor FarbeEditor;
extern TColor FarbeInfo;
extern TColor FarbeGrafikFenster;
extern TColor FarbeSeitenBand;
extern TColor FarbeDatPanel;
extern TColor FarbeFeldName;
extern TColor FarbeFeld;
extern TColor FarbeFeldNormal;
extern TColor FarbeFeldText;
extern TColor FarbeFeldText2;
extern TColor FarbeFeldHeiss;
extern TColor FarbeHauptListe;
extern TColor FarbeFeldGesperrt;
extern TColor FarbeFeldEinheit;
extern TColor FarbeSeitenTextFett;
extern TColor FarbeSeitenTextHell;
extern TColor FarbeGrafikPanel;

// Colours of a drop-down entry of the value fields by its mark state -4..4 (state 0 has
// none).
struct TListenMarkeFarbe {
    TColor Schrift;
    TColor Hintergrund;
    bool Kursiv;
};
extern rtl::Array<TListenMarkeFarbe, -4, 4> ListenMarkeFarben;

// Drawing colours of the schematic. Where a colour is kept twice, drawing a marked element
// sets the first copy to the marking colour and puts it back from the second.
extern TColor FarbeGrafikHintergrund;
extern rtl::Array<TColor, 1, 2> FarbeGrafikFlaeche;
extern TColor FarbeGrafikLinie;
extern TColor FarbeGrafikWeiss;
extern TColor FarbeGrafikGruen;
extern TColor FarbeGrafikBlau;
extern TColor FarbeGrafikGrau;
extern rtl::Array<TColor, 1, 2> FarbeGrafikAuswahl;
extern rtl::Array<TColor, 1, 2> FarbeGrafikRot;
extern rtl::Array<TColor, 1, 4> FarbeGrafikSchwarz;
extern TColor FarbeGrafikKnopf;
extern rtl::Array<TColor, 1, 2> FarbeGrafikKnopfHell;
extern TColor FarbeGrafikTitel;
extern rtl::Array<TColor, 1, 2> FarbeGrafikFeld;
extern rtl::Array<TColor, 1, 2> FarbeGrafikWeissFest;
extern TColor FarbeGrafikMittelgruen;
extern TColor FarbeGrafikBlaugrau;
extern TColor FarbeGrafikRahmen;
extern TColor FarbeGrafikRahmenFlaeche;
extern TColor FarbeGrafikStufe25;
extern TColor FarbeGrafikStufe30;
extern TColor FarbeGrafikStufe35;
extern TColor FarbeGrafikStufe40;

// Colour set of the user configuration's `Farbsatz` number: 1 from the system colours, 2
// fixed (also for any other last digit); white page texts when the number has four digits.
int f_FarbsatzVariante(std::int32_t farbsatz);
bool f_FarbsatzWeisseSchrift(std::int32_t farbsatz);

// Fills the colour table from the user configuration.
void P_FarbenSetzen();

// ---- window geometry ----------------------------------------------------------------

// One column and one row of the page layout, in pixels.
inline constexpr int SpaltenPixel = 12;
inline constexpr int ZeilenPixel = 18;

// Pixels unless marked as columns or rows.
extern std::int32_t DesignBreite;
extern std::int32_t DesignHoehe;
extern std::int32_t HauptOben;
extern std::int32_t HauptLeiste;
extern std::int32_t HauptZeile;
extern std::int32_t HauptZeile1Oben;
extern std::int32_t HauptLeiste2Oben;
extern std::int32_t HauptZeile2Oben;
extern std::int32_t ListeLinks;     // columns
extern std::int32_t ListeOben;      // rows
extern std::int32_t ListeBreite;    // columns
extern std::int32_t ListeHoehe;     // rows
extern std::int32_t DatenLinks;     // columns
extern std::int32_t DatenOben;      // rows
extern std::int32_t DatenLinks2;    // columns
extern std::int32_t DatenOben2;     // rows
extern std::int32_t SeitenBreite;   // columns
extern std::int32_t SeitenHoehe;    // rows
extern std::int32_t ErgebnisBreite; // columns
extern std::int32_t ErgebnisHoehe;  // rows
extern std::int32_t PruefBreite;    // columns
extern std::int32_t PruefHoehe;     // rows
extern std::int32_t ErgebnisRaster;
extern std::int32_t HilfeKleinBreite;
extern std::int32_t HilfeKleinHoehe;
extern std::int32_t HilfeMinBreite;
extern std::int32_t HilfeMinHoehe;
extern std::int32_t GrafikLinks;
extern std::int32_t GrafikHoehe;
extern std::int32_t GrafikMinBreite;
extern std::int32_t GrafikMinHoehe;
extern std::int32_t SeitenMass5;
extern std::int32_t SeitenMass8;
extern std::int32_t HintSchriftGrad;

// Fills the window geometry.
void P_FensterMasseSetzen();

// The default position code of a field, "N.X2".
void P_PositionsCodeStandard(std::string& code);

// Start-up, after the archive and before the windows: the colour table and the geometry,
// and the layout constant the calculation's result texts read.
void P_DesignSetzen();

} // namespace ofenix
