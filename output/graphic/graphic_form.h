// The graphics window `TGrafForm`: the schematic of the flue system on a drawing panel with
// fixed pools of element pictures, a ground strip and a background strip with trees. A click
// or double click on an element shows its page; dragging one element onto another reassigns
// data records through the drop rules of the framework. Its 100 ms timer blinks the small
// buttons of the current page, starts the automatic modes once and drives the web automat.
#pragma once

#include "common/program_state.h"
#include "platform/rtl/array.h"
#include "platform/vcl/extctrls.h"
#include "ui/framework/base_form.h"

#include <cstdint>

namespace vcl {
class TLabel;
class TShape;
} // namespace vcl

namespace ofenix {

class TGrafTreeView;

// Pool kinds of the element pictures.
enum : std::uint8_t {
    GrafPoolHaus = 1,
    GrafPoolMuendung = 2,
    GrafPoolVerlaengerung = 3,
    GrafPoolKopf = 4,
    GrafPoolFuss = 5,
    GrafPoolSchornstein = 6,
    GrafPoolEinmuendung = 7,
    GrafPoolSammelVerb = 8,
    GrafPoolAnschlussVerb = 9,
    GrafPoolKnoten = 10,
    GrafPoolBogen = 11,
    GrafPoolFeuer = 12,
    GrafPoolRaum = 13,
    GrafPoolRaumUnten = 14,
    GrafPoolRaumOben = 15,
    GrafPoolZuluft = 16,
};
inline constexpr int GrafPoolAnzahl = 16;

// Members a pool holds.
int f_GrafPoolGroesse(std::uint8_t art);

// The see-through colour of every element picture.
inline constexpr vcl::TColor GrafTransparent = vcl::RGB(160, 160, 160);

class TGrafImage : public vcl::TImage {
  public:
    TGrafImage(vcl::TComponent* owner, std::uint8_t art);

    // Single click: shows the element's page in click mode 3 only.
    void Click() override;
    // Double click: always shows the element's page.
    void DblClick() override;
    // Left button with several appliances: Ctrl alone gives the element a record of its own,
    // anything else prepares a drag. The message window closes in any case.
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    void MouseMove(vcl::TShiftState shift, int x, int y) override;
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;

    enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
    // A dragged object over this element: true when it may be dropped here.
    bool DragOver(vcl::TObject* quelle, int x, int y, TDragState zustand);
    // A dragged object dropped on this element.
    void DragDrop(vcl::TObject* quelle, int x, int y);

    const std::uint8_t Art;
    // The element shown, as the pictures read it.
    std::int32_t Nummer = 0;
    // The page a click shows and the element it is shown for.
    std::uint8_t Seite = 0;
    std::int32_t Nummer2 = 0;
    // The largest picture the image holds: fixed by its pool, or the size of its first
    // placement. A larger placement shows the picture cut off.
    int LeinwandBreite = 0;
    int LeinwandHoehe = 0;

    // The picture takes the image's size, at most the largest; drawn the see-through grey
    // is left out.
    void LeinwandAnpassen();

  private:
    void SeiteZeigen();
};

class TGrafPanel : public vcl::TPanel {
  public:
    explicit TGrafPanel(vcl::TComponent* owner);
};

class TGrafForm : public TzqForm {
  public:
    explicit TGrafForm(vcl::TComponent* owner);
    ~TGrafForm() override;

    void Ausrichten() override;
    void DoShow() override;
    void DoClose(vcl::TCloseAction& action) override;
    void Resize() override;

    void GrafTimerEreignis(vcl::TObject* sender);

    // Member i (1-based) of a pool; nullptr outside the pool.
    TGrafImage* Bild(std::uint8_t art, int i) const;
    // The tree view of the elements, when the start-up made one.
    TGrafTreeView* Baum() const;

    struct TBaumPlatz {
        vcl::TShape* Krone = nullptr;
        vcl::TShape* Stamm = nullptr;
    };
    rtl::Array<TBaumPlatz, 1, 10> Baeume{};
    TGrafPanel* Zeichenflaeche = nullptr;
    TGrafPanel* Boden = nullptr;
    TGrafPanel* Hintergrund = nullptr;
    TGrafImage* Haus = nullptr;
    TGrafImage* Muendung = nullptr;
    TGrafImage* Verlaengerung = nullptr;
    // Every other picture by the number the printout paints it by: the head piece 0, the
    // chimney sections 1 to 33, the foot 34 and so on.
    rtl::Array<TGrafImage*, 0, 336> Bilder{};

    // The drop panel at the top right and its two lines.
    vcl::TPanel* InfoPanel = nullptr;
    vcl::TLabel* InfoOben = nullptr;
    vcl::TLabel* InfoUnten = nullptr;
    vcl::TTimer* Timer = nullptr;

  private:
    friend class TGrafImage;
    void InfoZeigen(const std::string& oben, const std::string& unten);

    // The drag in progress: the element pressed, where, whether the mouse has left the
    // threshold, and the element under the mouse with its answer.
    TGrafImage* ziehQuelle_ = nullptr;
    vcl::TPoint ziehStart_{};
    bool zieht_ = false;
    bool gezogen_ = false;
    TGrafImage* ziehZiel_ = nullptr;
    bool ziehErlaubt_ = false;
    bool imTick_ = false;
};

// The one graphics window; nullptr until it is created.
extern TGrafForm* GrafForm;
// The element picture being painted (element_pictures.h); cleared with its window.
extern TGrafImage* AktGrafBild;

// State of the window's timer (100 ms ticks).
extern int BlinkZaehler;
extern bool BlinkenAn;
extern bool ErsterTickAusstehend;
extern bool AblagePanelGezeigt;
extern int AblagePanelTicks;
// Set by the action dispatcher while its re-align window is open.
extern bool AusrichtenFensterOffen;
extern int AusrichtenTicks;
extern int WebAutomatTicks;

// Pixels the mouse moves with the button down before a drag begins.
inline constexpr int GrafZiehSchwelle = 5;

// The toolbar buttons of the display toggles (actions 10 to 14) show the current settings.
void P_GrafSchalterAktualisieren();

} // namespace ofenix
