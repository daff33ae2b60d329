// The control classes of a data page that the windows keep in pools: free texts, frames,
// vertical strips, horizontal bands, picture panels, small buttons and tables. Each starts
// on its window, hidden; the layout kit configures and places them.
#pragma once

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

class TzqForm;

class TTextLabel : public vcl::TLabel {
  public:
    explicit TTextLabel(TzqForm* form);
    // Ties the label to the fields of that field number; -1 none.
    std::int32_t Nummer = -1;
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
};

class TRowShape : public vcl::TShape {
  public:
    explicit TRowShape(TzqForm* form);
};

class TDatImage : public vcl::TImage {
  public:
    explicit TDatImage(vcl::TComponent* owner) : vcl::TImage(owner) {}
};

class TDatPanel : public vcl::TPanel {
  public:
    explicit TDatPanel(TzqForm* form);
    TDatImage* Bild = nullptr;
};

class TDatSB : public vcl::TSpeedButton {
  public:
    explicit TDatSB(TzqForm* form);
    std::string Bildname;
    std::function<void()> Rueckruf;
    std::uint8_t Seite = 0;
    std::uint8_t Aktion = 0;
    void* SeitenDaten = nullptr;
    // Visibility as the layout kit last set it; shown after every build.
    bool Sichtbar = false;
    bool Blinken = false;
};

class TDGrid : public vcl::TDrawGrid {
  public:
    explicit TDGrid(TzqForm* form);
};

} // namespace ofenix
