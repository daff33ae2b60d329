// The control classes of a data page that the windows keep in pools: free texts, frames,
// vertical strips, horizontal bands, picture panels, small buttons and tables. Each starts
// on its window, hidden; the layout kit configures and places them. A click on the page's
// background controls reaches the window's mouse handling in window coordinates.
#pragma once

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"
#include "ui/framework/callback.h"
#include "ui/framework/value_ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ofenix {

class TzqForm;

// Tag of the small button clicked last; the pages' button callbacks read it.
extern std::int32_t LetzterKnopfTag;

// Page texts keep the subscripts of formula symbols ("m[@T+]W[@T-]", the flue-gas mass
// flow): the two tags become these marks, which travel with the text through its
// preparation and wrapping until the text is drawn.
inline constexpr char IndexAn = '\x01';
inline constexpr char IndexAus = '\x02';
// The text with its subscript tags (in any letter case) as marks; other tags stay.
std::string f_IndexMarkiert(std::string_view text);
std::string f_OhneIndexMarken(std::string_view text);
// Draws a marked text in the canvas's font, line by line (CR LF), each line aligned in
// [x, x + breite) as `ausrichtung` says; a subscript as printed: three quarters of the
// size, lowered by an eighth of the line's height. The canvas's font is restored.
void P_IndexTextZeichnen(vcl::TCanvas& c, int x, int y, int breite, std::string_view text,
                         vcl::TAlignment ausrichtung);

class TTextLabel : public vcl::TLabel {
  public:
    explicit TTextLabel(TzqForm* form);
    // Acts on the used fields of its window whose field number is `Nummer`.
    void Click() override;
    void DblClick() override;
    // Ties the label to the fields of that field number; -1 none.
    std::int32_t Nummer = -1;
    // The caption with subscript marks; the caption itself is the text without them.
    void SetIndexText(const std::string& markiert);
    // The height a sized label adds below its lines for lowered subscripts; 0 without.
    int IndexZugabe() const { return zugabe_; }
    void Paint() override;

  protected:
    void TextChanged() override;
    void FontChanged() override;

  private:
    bool MitIndex() const;
    // Adds the room below the sized label for its subscripts.
    void IndexZugabeSetzen();
    std::string indexText_;
    int zugabe_ = 0;
};

class TRahmen : public vcl::TBevel {
  public:
    explicit TRahmen(TzqForm* form);
    // The frame reaches the window's right edge and follows its width.
    bool BisRand = false;
};

class TColShape : public vcl::TShape {
  public:
    explicit TColShape(TzqForm* form);
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
};

class TRowShape : public vcl::TShape {
  public:
    explicit TRowShape(TzqForm* form);
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
};

class TDatImage : public vcl::TImage {
  public:
    explicit TDatImage(vcl::TComponent* owner) : vcl::TImage(owner) {}
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
};

class TDatPanel : public vcl::TPanel {
  public:
    explicit TDatPanel(TzqForm* form);
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    TDatImage* Bild = nullptr;
};

class TDatSB : public vcl::TSpeedButton {
  public:
    explicit TDatSB(TzqForm* form);
    // An action code runs the action; else a page is shown; else the callback runs.
    void Click() override;
    std::string Bildname;
    TRueckruf Rueckruf;
    std::uint8_t Seite = 0;
    std::uint8_t Aktion = 0;
    TWertRef SeitenDaten;
    // Visibility as the layout kit last set it; shown after every build.
    bool Sichtbar = false;
    bool Blinken = false;
};

// One table cell: background colour (-1 none), the text (singular "|" plural) or "#" and a
// result code for its picture, and the hint drawing leaves (the plural part).
struct TDGridZelle {
    std::int32_t Farbe = -1;
    std::string Inhalt;
    std::string Hinweis;
};

class TDGrid : public vcl::TDrawGrid {
  public:
    static constexpr int Groesse = 21;
    explicit TDGrid(TzqForm* form);
    // No rows, no columns, no size, every cell emptied.
    void Leeren();
    // Draws one cell from `Zellen`.
    void DGridDrawCell(int spalte, int zeile, vcl::TRect rect);
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    // Zellen[column][row], 0..20 each.
    std::array<std::array<TDGridZelle, Groesse>, Groesse> Zellen;
};

} // namespace ofenix
