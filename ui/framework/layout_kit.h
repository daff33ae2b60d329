// The layout kit of the page builders: texts, headings, frame lines, coloured bands and small
// buttons placed on a data window from its pools, each routine moving the caller's row
// downwards. Rows are 18 pixels (half a row 9, the small gap 4); columns are 12 pixels, and
// where a routine says so a column above 1,000,000 is the pixel position column - 1,000,000.
#pragma once

#include "platform/vcl/graphics.h"
#include "ui/framework/callback.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace ofenix {

class TzqForm;
struct TAblaRec;

inline constexpr int ZeilenSchritt = 18;
inline constexpr int HalbeZeilenSchritt = 9;
inline constexpr int KleinerAbstandSchritt = 4;

// Places one text label at pixel x: side "R" from x on, any other side ending 24 pixels
// before x. The row advances by the rows the (wrapped) text takes, one row when nothing is
// placed. A line length of 0 or less wraps at the window's layout width.
void P_SetzeLabel(TzqForm* form, std::int32_t& zeile, std::int32_t x, const std::string& text,
                  std::int32_t tag, vcl::TColor farbe, vcl::TFontStyles stil, char seite, bool sichtbar,
                  std::int32_t zeilenLaenge);

// The page-table entry of the page the window is building; nullptr without one.
TAblaRec* f_SeitenEintragDerForm(const TzqForm* form);

// ---- texts ------------------------------------------------------------------------------

// At a row that stays as it is.
void P_TextAnZeile(TzqForm* form, std::int32_t zeile, std::int32_t x, const std::string& text, bool sichtbar,
                   std::int32_t zeilenLaenge);
// A caption ending before the column (or pixel column).
void P_LinkerText(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text,
                  bool sichtbar, std::int32_t zeilenLaenge);
// A text from the column (or pixel column) on.
void P_Text(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text, bool sichtbar,
            std::int32_t zeilenLaenge);
void P_TextMitNummer(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text,
                     std::int32_t tag, bool sichtbar, std::int32_t zeilenLaenge);
void P_LinkerUndRechterText(TzqForm* form, std::int32_t& zeile, std::int32_t spalte,
                            const std::string& bezeichnung, const std::string& text, bool sichtbar,
                            std::int32_t zeilenLaenge);
// As P_LinkerUndRechterText, but the text after the column is a user's data (a name, an
// address line): shown as typed, never read as macros, terms or markup of the text table.
void P_LinkerTextUndDaten(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& bezeichnung,
                          const std::string& daten, bool sichtbar, std::int32_t zeilenLaenge);
void P_LinkerTextZweiTexte(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t spalte2,
                           const std::string& bezeichnung, const std::string& text1, const std::string& text2,
                           bool sichtbar, std::int32_t zeilenLaenge);
void P_LinkerTextMitTexten(TzqForm* form, std::int32_t& zeile, std::int32_t spalte,
                           const std::string& bezeichnung, std::initializer_list<std::int32_t> spalten,
                           std::initializer_list<std::string> texte, bool sichtbar,
                           std::int32_t zeilenLaenge);
// Heading row (text 1 from column 3, text 2 from column 14) and a separator line.
void P_KopfZeile(TzqForm* form, std::int32_t& zeile, const std::string& text1, const std::string& text2);
void P_TextSpalte(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text,
                  bool sichtbar);
// Texts side by side at one row, each from its column; the row ends where the last ends.
void P_TexteInSpalten(TzqForm* form, std::int32_t& zeile,
                      std::initializer_list<std::pair<std::int32_t, std::string>> texte, bool sichtbar);
void P_ZweiTexte(TzqForm* form, std::int32_t& zeile, std::int32_t s1, const std::string& t1, std::int32_t s2,
                 const std::string& t2, bool sichtbar);
void P_DreiTexte(TzqForm* form, std::int32_t& zeile, std::int32_t s1, const std::string& t1, std::int32_t s2,
                 const std::string& t2, std::int32_t s3, const std::string& t3, bool sichtbar);
void P_VierTexte(TzqForm* form, std::int32_t& zeile, std::int32_t s1, const std::string& t1, std::int32_t s2,
                 const std::string& t2, std::int32_t s3, const std::string& t3, std::int32_t s4,
                 const std::string& t4, bool sichtbar);
void P_FuenfTexte(TzqForm* form, std::int32_t& zeile, std::int32_t s1, const std::string& t1, std::int32_t s2,
                  const std::string& t2, std::int32_t s3, const std::string& t3, std::int32_t s4,
                  const std::string& t4, std::int32_t s5, const std::string& t5, bool sichtbar);
void P_SiebenTexte(TzqForm* form, std::int32_t& zeile, std::int32_t s1, const std::string& t1,
                   std::int32_t s2, const std::string& t2, std::int32_t s3, const std::string& t3,
                   std::int32_t s4, const std::string& t4, std::int32_t s5, const std::string& t5,
                   std::int32_t s6, const std::string& t6, std::int32_t s7, const std::string& t7,
                   bool sichtbar);
void P_NeunTexte(TzqForm* form, std::int32_t& zeile, std::int32_t s1, const std::string& t1, std::int32_t s2,
                 const std::string& t2, std::int32_t s3, const std::string& t3, std::int32_t s4,
                 const std::string& t4, std::int32_t s5, const std::string& t5, std::int32_t s6,
                 const std::string& t6, std::int32_t s7, const std::string& t7, std::int32_t s8,
                 const std::string& t8, std::int32_t s9, const std::string& t9, bool sichtbar);
void P_FetterLinkerText(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text,
                        bool sichtbar);
void P_FetterText(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& text,
                  bool sichtbar);

// ---- row steps --------------------------------------------------------------------------

void P_NaechsteZeile(std::int32_t& zeile);
void P_HalbeZeile(std::int32_t& zeile);
void P_KleinerAbstand(std::int32_t& zeile);

// ---- lines, bands and the button column ---------------------------------------------------

// The next frame at the column: width < 0 reaches the window's right edge; height kind -1
// a top line, 1 a bottom line, 0 a line through the middle of the row, else a box of that
// height. The row always advances by one row.
void P_SetzeRahmen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t breite,
                   std::int32_t hoehenArt, bool sichtbar);
void P_LinieOben(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool sichtbar);
void P_Trennlinie(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool sichtbar);
// The window's first column shape as its left button column, `breite` columns wide.
void P_ButtonSpalteSetzen(TzqForm* form, std::int32_t breite);
// A coloured band from top to bottom (or to the window's bottom) with a line along its top
// and, unless it runs to the bottom, along its last pixel row.
void P_FarbBalken(TzqForm* form, std::int32_t oben, std::int32_t unten, vcl::TColor farbe, bool bisUnten);

// ---- buttons ----------------------------------------------------------------------------

// The next small button; a left of 0 or less is the layout width minus 27. Nothing for an
// empty bitmap name or when all buttons are used.
void P_SetzeButton(TzqForm* form, std::int32_t oben, std::int32_t links, const std::string& bildname,
                   const std::string& hinweis, const TRueckruf& rueckruf, std::uint8_t aktion,
                   std::uint8_t seite, std::int32_t ungenutzt, bool sichtbar, std::int32_t tag, bool blinken,
                   std::int32_t breite, std::int32_t hoehe);
void P_SetzeNaviButton(TzqForm* form, std::int32_t oben, std::int32_t links, std::int32_t hoehe,
                       std::int32_t breite, const std::string& bildname, const std::string& hinweis,
                       std::uint8_t aktion, bool sichtbar);
// The previous and next buttons of the page at (row, x), as far as a step is possible.
void P_NaviButtons(TzqForm* form, std::int32_t zeile, std::int32_t x, bool zeigen);
// Reserves their place for the page display; x then moves left by one button.
void P_NaviButtonsVormerken(TzqForm* form, std::int32_t zeile, std::int32_t& x);
// Places them at once; x then moves left by one button.
void P_NaviButtonsSetzen(TzqForm* form, std::int32_t zeile, std::int32_t& x, bool zeigen);
void P_NaviButtonsSetzen2(TzqForm* form, std::int32_t zeile, std::int32_t& x, bool zeigen);

// The page display places the reserved navigation buttons and the button column through
// these.
void P_LayoutDiensteInstallieren();

} // namespace ofenix
