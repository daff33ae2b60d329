// The base window of Ofenix's typed windows: the window type, the control pools from which
// page builders take their controls, the page bookkeeping of the page display, placement,
// and the common handling of activation (with the closing of dependent windows), closing
// (with the return to the parent page), painting, mouse, wheel and keys.
#pragma once

#include "platform/rtl/array.h"
#include "platform/vcl/forms.h"
#include "ui/framework/page_controls.h"

#include <cstdint>
#include <functional>

namespace ofenix {

class TMV;

// Window types (`Formtyp`); `Formulare` holds the one window of each.
enum : std::uint8_t {
    FormtypHaupt = 1,
    FormtypE2B = 2,
    FormtypDat0 = 3,
    FormtypDat1 = 4,
    FormtypDat2 = 5,
    FormtypDat3 = 6,
    FormtypDat4 = 7,
    FormtypErg0 = 8,
    FormtypErg1 = 9,
    FormtypHilfe = 10,
    FormtypMeld = 11,
    FormtypProzess = 12,
    FormtypGraf = 13,
    FormtypVCL = 14,
    FormtypKal = 15,
    FormtypWoFi = 16,
    FormtypSimultan = 17,
};
inline constexpr int FormtypAnzahl = 17;

// The private message that lets a field drop its list down again after the window's
// activation.
inline constexpr unsigned WM_FELDAUFKLAPPEN = vcl::WM_APP + 0x111;

// A pool of controls of one kind: members 1..created, of which a page build takes 1..used.
// A pool never shrinks; the members a page leaves unused are hidden.
template <typename T, int N> class TPool {
  public:
    static constexpr int Groesse = N;
    int Benutzt = 0;

    int Erzeugt() const { return erzeugt_; }
    // Member i (1-based); nullptr outside 1..created.
    T* operator[](int i) const { return i >= 1 && i <= erzeugt_ ? glieder_[i] : nullptr; }
    // The next member for the page being built; nullptr, used count unchanged, when all
    // created members are taken.
    T* Naechstes() { return Benutzt < erzeugt_ ? glieder_[++Benutzt] : nullptr; }
    // Creates members until `anzahl` exist (at most the pool size); a factory giving nullptr
    // ends the filling.
    void Anlegen(int anzahl, const std::function<T*()>& erzeugen) {
        while (erzeugt_ < anzahl && erzeugt_ < N) {
            T* glied = erzeugen();
            if (!glied) break;
            glieder_[++erzeugt_] = glied;
        }
    }

  private:
    rtl::Array<T*, 1, N> glieder_{};
    int erzeugt_ = 0;
};

class TzqForm : public vcl::TForm {
  public:
    explicit TzqForm(vcl::TComponent* owner);
    ~TzqForm() override;

    // Places the window (see window_placement.h).
    virtual void Ausrichten();

    // Creates the members of the pools (column shapes, row shapes, frames, text labels,
    // panels, small buttons, fields, grids) up to the given counts; every used count becomes
    // 0. Counts beyond a pool's size are cut to it.
    void PoolsAnlegen(int spalten, int zeilen, int rahmen, int texte, int panels, int knoepfe, int felder,
                      int gitter);
    // Shows or hides the small buttons of `AktDatenForm` as the layout kit last set them.
    static void KnoepfeZeigen();
    // `Seite` of a window, 0 for none.
    static std::uint8_t SeitenNr(const TzqForm* form);

    // The used field reached from `feld` by its position on the window: -1 left and 1 right
    // in its row, -2 up and 2 down, -3 previous and 3 next in reading order; `feld` itself
    // when there is none (defined with the keyboard dispatcher).
    TMV* NachbarFeld(TMV* feld, std::int32_t richtung) const;

    // Mouse-wheel handlers: on `AktDatenForm` the wheel moves between fields and pages.
    bool MausradHoch(vcl::TShiftState shift);
    bool MausradRunter(vcl::TShiftState shift);

    void Activate() override;
    void DoClose(vcl::TCloseAction& action) override;
    void Paint() override;
    void Resize() override;
    void MouseMove(vcl::TShiftState shift, int x, int y) override;
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    void KeyDown(std::uint16_t& key, vcl::TShiftState shift) override;
    void WndProc(vcl::TMessage& message) override;

    TMV* MerkFeld = nullptr;
    TMV* HeissFeld = nullptr;
    TMV* AktivFeld = nullptr;
    TPool<TMV, 100> Felder;
    TPool<TColShape, 50> Spalten;
    TPool<TRowShape, 50> Zeilen;
    TPool<TRahmen, 50> Rahmen;
    TPool<TTextLabel, 100> Texte;
    TPool<TDatPanel, 50> Panels;
    TPool<TDatSB, 12> Knoepfe;
    TPool<TDGrid, 3> Gitter;
    // Run when a field of the topmost page window got the focus.
    std::function<void()> FeldFokus;
    vcl::TColor Grundfarbe = vcl::clBtnFace;
    std::uint8_t Formtyp = 0;
    // Window types whose activation closes this window (bits 0..31).
    vcl::Set<std::uint8_t> SchliessenBei;
    std::uint8_t VorigeSeite = 0;
    std::uint8_t Seite = 0;
    bool SeiteGewechselt = false;
    bool Zentriert = false;
    bool Platziert = false;
    std::int32_t SollLinks = 0;
    std::int32_t SollOben = 0;
    std::int32_t SollBreite = 0;
    std::int32_t SollHoehe = 0;
    std::int32_t InnenBreite = 0;
    std::int32_t InnenHoehe = 0;
    std::int32_t NutzBreite = 0;
    std::int32_t KnopfSpalte = 0;

  protected:
    // Enters the window in `Formulare` under its type.
    void FormtypSetzen(std::uint8_t typ);

  private:
    void HintergrundKacheln();
    void WindowMoved();
};

extern TzqForm* AktForm;
extern TzqForm* AktDatenForm;
extern rtl::Array<TzqForm*, 1, FormtypAnzahl> Formulare;
// Closing a page window returns to its parent page; cleared only while an activation
// closes other windows.
extern bool RueckkehrErlaubt;

// Every used count of the window's pools becomes 0.
void P_FormularPoolsLeeren(TzqForm* form);
// Hides every created member beyond its pool's used count.
void P_FormularPoolsAusblenden(TzqForm* form);

TMV* f_FokusFeldDerForm(const TzqForm* form);
// The field being edited in the whole program.
TMV* f_AktuellesFeld();
std::uint8_t f_AktuelleSeite();

// The one window of a type, nullptr when it does not exist.
TzqForm* f_Formular(int typ);
bool f_FormularSichtbar(int typ);

} // namespace ofenix
