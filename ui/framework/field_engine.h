// The field engine: every data-entry field of a page is a TzqMultiEdit. It is no window
// itself but owns a few ordinary controls (text panel, edit, memo, check box, buttons,
// lists, a drop-down and a search window) that it places on a control of the page by its
// kind letter, shows and hides by its state (shown, focused, hot, open), and whose mouse
// and key events it routes into 13 virtual hooks. The hooks do (almost) nothing here; the
// value field derives from this class and binds the field to a value record through them.
//
// Programmatic changes of the controls run with `Aktualisierung` set, so that only the
// user's actions reach the hooks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/array.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/types.h"
#include "ui/framework/field_items.h"

namespace vcl {
class TWinControl;
class TPopupMenu;
class TImage;
class TControl;
} // namespace vcl

namespace ofenix {

class TzqBitmapList;
class TzqMultiEdit;
class TzqMultiEditText;
class TzqMultiEditEdit;
class TzqMultiEditMemo;
class TzqMultiEditCheckBox;
class TzqMultiEditCheckBoxPanel;
class TzqMultiEditButton;
class TzqMultiEditButtonPanel;
class TzqMultiEditWinButton;
class TzqMultiEditDropButton;
class TzqMultiEditListBox;
class TListBoxForm;
class TzqMultiEditSForm;

// Click behaviour of the user configuration (`AktionMouseDown`, `AktionMouseDownInListe`),
// each 1, 2 or 3: how a click on a field's text, and on a list entry, enters, triggers,
// highlights or chooses.
extern std::int32_t AktionMouseDown;
extern std::int32_t AktionMouseDownInListe;
// Lets the user configuration set the two click modes when it is loaded or changed.
void P_MausAktionenInstallieren();

// What the field engine asks of the windows above it.
struct TFeldDienste {
    // The room a drop-down may take on the screen: the work area, with its top at the main
    // window's top and its bottom at the graphics window's bottom. Default: the work area.
    std::function<vcl::TRect(const vcl::TRect& arbeitsbereich)> KlappRaum;
    // The program's context menu, given to the text controls and lists. Default: none.
    std::function<vcl::TPopupMenu*()> KontextMenue;
};
TFeldDienste& FeldDienste();
void P_FeldDiensteStandard();

// A control slot: the control in use and the one parked by the last release of the
// controls, taken again by the next build.
template <typename T> struct TFeldSlot {
    T* Aktuell = nullptr;
    T* Reserve = nullptr;
};

// Drop-down size and place, worked out from the room and the field (pure).
struct TKlappGeometrie {
    int KlappDy = 0;
    int KlappDx = 0;
    int KlappHoehe = 0;
    int KlappBreite = 0;
};
TKlappGeometrie f_KlappGeometrie(const vcl::TRect& raum, vcl::TPoint ursprung, int oben, int links, int hoehe,
                                 int breite, int gesamthoehe, int klappDxVorgabe, int klappBreiteVorgabe);

class TzqMultiEdit : public vcl::TComponent {
  public:
    explicit TzqMultiEdit(vcl::TComponent* AOwner);
    ~TzqMultiEdit() override;
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

    // ---- hooks ----------------------------------------------------------------------
    // Colour and font of a list row; base: the style colours and fonts, negated when the
    // row is highlighted.
    virtual void WertDarstellung(bool markiert, vcl::TColor& farbe, const vcl::TFont*& schrift, double zahl);
    // The user enters the field (it is not focused yet).
    virtual void Betreten() {}
    // The button or window button is clicked, an E or F field is triggered.
    virtual void Ausloesen() {}
    // A selectable entry is chosen.
    virtual void AuswahlUebernehmen(TzqMultiEditItem*) {}
    // A selectable entry is highlighted; base: `MarkierterEintrag` becomes its index.
    virtual void AuswahlMarkiert(TzqMultiEditItem* eintrag);
    // The user changed the content (never while `Aktualisierung` is set).
    virtual void Geaendert() {}
    // A character key; a hook that sets the key to 0 consumes it.
    virtual void TasteGedrueckt(char&) {}
    // A key goes down or up in one of the field's controls (Windows virtual keys).
    virtual void TasteRunter(std::uint16_t&, vcl::TShiftState) {}
    virtual void TasteHoch(std::uint16_t&, vcl::TShiftState) {}
    // The drop-down or L list is about to be shown: `Eintraege` was just emptied.
    virtual void ListeFuellen() {}
    // The mouse enters the text panel.
    virtual void MausDarueber() {}
    // The mouse came into the zone of the hidden buttons.
    virtual void Aktiviert() {}
    // A click is about to open the drop-down; false keeps it closed for that click.
    virtual bool DarfAufklappen() { return true; }

    // ---- kind, parent and content ---------------------------------------------------
    char Feldart() const { return feldart_; }
    // A different letter releases the controls first.
    void FeldartSetzen(char art);
    vcl::TWinControl* Elter() const { return elter_; }
    void ElterSetzen(vcl::TWinControl* elter);
    double Wert() const { return wert_; }
    // A check field shows 2 as checked, without `Geaendert`.
    void WertSetzen(double zahl);
    const std::string& Text() const { return text_; }
    void TextSetzen(const std::string& text);

    TzqMultiEditItemList& Eintraege() { return *eintraege_; }
    const TzqMultiEditItemList& Eintraege() const { return *eintraege_; }

    // ---- state ----------------------------------------------------------------------
    bool Sichtbar() const { return sichtbar_; }
    bool Fokussiert() const { return fokussiert_; }
    bool Offen() const { return offen_; }
    bool DarfOffen() const { return darfOffen_; }
    bool DropWarnAn() const { return dropWarnAn_; }
    bool Win2An() const { return win2An_; }
    bool FreiText() const { return freiText_; }
    bool Editierbar() const { return editierbar_; }
    bool Heiss() const { return heiss_; }
    bool Aktiv() const { return aktiv_; }
    bool Aufgebaut() const { return aufgebaut_; }
    bool WarOffen() const { return warOffen_; }
    void WarOffenSetzen(bool v) { warOffen_ = v; }
    // The edit is used while the field is focused.
    bool EditBenutzt() const;

    void EditierbarSetzen(bool on);
    void FreiTextSetzen(bool on);
    void DropWarnung(bool on);
    void WinZustand(bool on);
    const std::string& KnopfBild() const { return knopfBild_; }
    void KnopfBildSetzen(const std::string& name);

    void Anzeigen(bool zeigen);
    void FokusZustand(bool on);
    void Aufklappen(bool oeffnen);
    // Gives the keyboard focus to the field's control; false when the field is not shown or
    // its control is missing.
    bool FokusSetzen();

    // Mouse of the host window in its client coordinates.
    void MausBewegung(vcl::TShiftState shift, int x, int y);
    // True when the click hit the field's button zone (the host offers it to no further
    // field).
    bool MausKlick(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    bool ImKnopfBereich(int x, int y) const;
    void AktivSetzen(bool on);
    void AktivAus() { AktivSetzen(false); }
    void HeissNeu();
    void HeissSetzen(bool on);
    void HeissAus();

    // ---- style colours and fonts ----------------------------------------------------
    vcl::TColor Farbe(int i) const { return farben_[i]; }
    const vcl::TFont& Schrift(int i) const { return schriften_[i]; }
    vcl::TFont& Schrift(int i) { return schriften_[i]; }
    // Style 1 is also the background of the lists and the search window.
    void FarbeSetzen(int i, vcl::TColor farbe);
    // Style of a list entry's number: 1..4, 0 for an undefined number in an R list.
    int Listenmarke(double x) const;
    // Entries that the keyboard, the search and the mouse may highlight and choose.
    bool Waehlbar(double x) const;
    // Separator lines of the lists (-2, in R lists -999992).
    bool IstTrenner(double x) const;

    int TextSpalte(int i) const { return i >= 0 && i <= 2 ? textSpalte_[static_cast<std::size_t>(i)] : 0; }
    void TextSpalteSetzen(int i, int x) {
        if (i >= 0 && i <= 2) textSpalte_[static_cast<std::size_t>(i)] = x;
    }
    int BildSpalte(int i) const { return i >= 0 && i <= 2 ? bildSpalte_[static_cast<std::size_t>(i)] : 0; }
    void BildSpalteSetzen(int i, int x) {
        if (i >= 0 && i <= 2) bildSpalte_[static_cast<std::size_t>(i)] = x;
    }

    // End of the list's columns as laid out for its widest texts (0: not laid out). A list
    // narrower than that squeezes its widest text column, so the columns right of it stay in
    // view.
    int SpaltenEnde = 0;

    // The text cut at its end until it fits the width in the font (no ellipsis); measured
    // on the owner form's canvas.
    std::string TextKuerzen(const std::string& text, int breite, const vcl::TFont& schrift) const;

    // ---- lists ----------------------------------------------------------------------
    void ListenGeometrie();
    void KlappFormPlatzieren();
    void ListeLaden();
    void ListeZeigen();
    void ListeVerbergen();
    void SuchFormPlatzieren();
    void ZeigeEintrag(int n);
    void EinzelAuswahl(int n);
    void ErsterEintrag();
    void LetzterEintrag();
    void SeiteAb();
    void SeiteAuf();
    // direction -1 backwards from the row before the selected one, 1 forwards from the row
    // after it, 2 backwards from the last, any other forwards from the first; start >= 0
    // replaces the first row of -1 and 1.
    bool Suchen(const std::string& text, int richtung, int start = -1);
    void EintragLoeschen(int i);
    void ListeAbgleichen();
    // The list the keyboard works in: the L list of kind L, else the drop-down list.
    TzqMultiEditListBox* AktiveListe() const;
    void SucheLoeschen();
    // Draw-row and measure-row handlers of the lists.
    void ZeichneEintrag(vcl::TWinControl* liste, int index, vcl::TRect rect, bool markiert);
    void EintragHoehe(vcl::TWinControl* liste, int index, int& hoehe);

    // ---- controls -------------------------------------------------------------------
    TzqMultiEditText* TextPanel() const { return textPanel_.Aktuell; }
    TzqMultiEditEdit* Edit() const { return edit_.Aktuell; }
    TzqMultiEditMemo* Memo() const { return memo_.Aktuell; }
    vcl::TImage* Markierung() const { return markierung_.Aktuell; }
    TzqMultiEditDropButton* DropKnopf() const { return dropKnopf_.Aktuell; }
    TzqMultiEditWinButton* WinKnopf() const { return winKnopf_.Aktuell; }
    TzqMultiEditButton* Knopf() const { return knopf_.Aktuell; }
    TzqMultiEditButtonPanel* KnopfPanel() const { return knopfPanel_.Aktuell; }
    TzqMultiEditCheckBox* CheckBox() const { return checkBox_.Aktuell; }
    TzqMultiEditCheckBoxPanel* CheckPanel() const { return checkPanel_.Aktuell; }
    TzqMultiEditListBox* Liste() const { return liste_.Aktuell; }
    TzqMultiEditListBox* KlappListe() const { return klappListe_.Aktuell; }
    TListBoxForm* KlappForm() const { return klappForm_.Aktuell; }
    TzqMultiEditSForm* SuchForm() const { return suchForm_.Aktuell; }

    void SteuerelementeAnlegen();
    void SteuerelementeFreigeben();
    // The caption the text panel shows: the text with "&" doubled, or an E field's EText; a
    // check text's bold mark is left out.
    std::string TextPanelText() const;
    // A check field's text starts with the bold mark "[@F+]" and is shown in bold.
    bool CheckTextFett() const;
    // `Betreten` unless the field is already focused.
    void BetretenWennNoetig() {
        if (!fokussiert_) Betreten();
    }
    // Keeps the host window looking active while the drop-down has the focus.
    void FormAktivHalten();

    // ---- plain settings (the layout kit sets them before Anzeigen) --------------------
    bool Aktualisierung = false;
    std::int32_t Oben = 0;
    std::int32_t Links = 0;
    vcl::TColor FarbeNormal = vcl::clBtnFace;
    vcl::TColor FarbeHeiss = vcl::clBtnFace;
    vcl::TColor FarbeEdit = vcl::clBtnFace;
    vcl::TColor FarbeFokus = vcl::clBtnFace;
    vcl::TFont SchriftText;
    vcl::TFont SchriftWert;
    vcl::TColor FarbeGesperrt = vcl::clBtnFace;
    vcl::TFontStyles StilGesperrt;
    std::int32_t Hoehe = 21;
    std::int32_t Breite = 200;
    std::int32_t KlappDy = 21;
    std::int32_t KlappDxVorgabe = 0;
    std::int32_t KlappDx = 0;
    std::int32_t KlappHoehe = 210;
    std::int32_t KlappBreiteVorgabe = 184;
    std::int32_t KlappBreite = 200;
    std::int32_t DropDy = 0;
    std::int32_t DropDx = -21;
    std::int32_t DropBreite = 21;
    std::int32_t DropHoehe = 21;
    std::int32_t WinDy = 0;
    std::int32_t WinDx = -21;
    std::int32_t WinBreite = 21;
    std::int32_t WinHoehe = 21;
    std::int32_t KnopfRandY = 2;
    std::int32_t KnopfRandX = 2;
    std::int32_t KnopfBreite = 196;
    std::int32_t KnopfHoehe = 21;
    std::int32_t MultiAnker = -1;
    bool ListeNeu = false;
    std::int32_t MarkierterEintrag = -1;
    TzqBitmapList* Bitmaps = nullptr;
    std::string EText;
    std::function<void(TzqMultiEdit*)> Rueckruf;
    bool RueckrufStatt = false;
    bool RueckrufOeffnet = false;

  protected:
    // Why the field cannot be changed, prepared as a message; a bare field has no check
    // flags to tell, the value field has.
    virtual void EingabeFehlerMelden() {}

  private:
    friend void P_FeldKlick(TzqMultiEdit& feld);
    // The controls write what the user typed or clicked into the field.
    friend class TzqMultiEditEdit;
    friend class TzqMultiEditMemo;
    friend class TzqMultiEditCheckBox;
    friend class TzqMultiEditText;
    friend class TzqMultiEditListBox;
    bool HatDropDown() const { return klappListe_.Aktuell && klappForm_.Aktuell; }
    void SchriftFarbeAnwenden();
    void TextPanelAnlegen();
    void KlappListeAnlegen();
    void SuchFormAnlegen();
    void ListeAnlegen();
    template <typename T> T* SlotNehmen(TFeldSlot<T>& slot, bool& neu);
    template <typename T> void SlotParken(TFeldSlot<T>& slot);
    template <typename T> static void SlotVergessen(TFeldSlot<T>& slot, vcl::TComponent* c);

    char feldart_ = '\0';
    vcl::TWinControl* elter_ = nullptr;
    double wert_ = 0;
    std::string text_;
    std::unique_ptr<TzqMultiEditItemList> eintraege_;
    bool sichtbar_ = false;
    bool fokussiert_ = false;
    bool offen_ = false;
    bool darfOffen_ = false;
    bool dropWarnAn_ = false;
    bool win2An_ = false;
    bool freiText_ = true;
    bool editierbar_ = true;
    bool heiss_ = false;
    bool aktiv_ = false;
    bool aufgebaut_ = false;
    bool warOffen_ = false;
    std::string knopfBild_ = "WIN";
    std::array<std::int32_t, 3> textSpalte_{90, 140, 190};
    std::array<std::int32_t, 3> bildSpalte_{0, 30, 60};
    rtl::Array<vcl::TColor, -4, 4> farben_;
    rtl::Array<vcl::TFont, -4, 4> schriften_;

    TFeldSlot<TzqMultiEditText> textPanel_;
    TFeldSlot<TzqMultiEditEdit> edit_;
    TFeldSlot<TzqMultiEditMemo> memo_;
    TFeldSlot<vcl::TImage> markierung_;
    TFeldSlot<TzqMultiEditDropButton> dropKnopf_;
    TFeldSlot<TzqMultiEditWinButton> winKnopf_;
    TFeldSlot<TzqMultiEditButton> knopf_;
    TFeldSlot<TzqMultiEditButtonPanel> knopfPanel_;
    TFeldSlot<TzqMultiEditCheckBox> checkBox_;
    TFeldSlot<TzqMultiEditCheckBoxPanel> checkPanel_;
    TFeldSlot<TzqMultiEditListBox> liste_;
    TFeldSlot<TzqMultiEditListBox> klappListe_;
    TFeldSlot<TListBoxForm> klappForm_;
    TFeldSlot<TzqMultiEditSForm> suchForm_;
};

// A control from its slot: the one in use, else the parked one, else a new hidden one
// (neu then true). Instantiated where the control classes are complete.
template <typename T> inline T* TzqMultiEdit::SlotNehmen(TFeldSlot<T>& slot, bool& neu) {
    neu = false;
    if (!slot.Aktuell) {
        if (slot.Reserve) {
            slot.Aktuell = slot.Reserve;
            slot.Reserve = nullptr;
        } else {
            slot.Aktuell = new T(this);
            slot.Aktuell->SetVisible(false);
            neu = true;
        }
    }
    return slot.Aktuell;
}

template <typename T> inline void TzqMultiEdit::SlotParken(TFeldSlot<T>& slot) {
    if (!slot.Aktuell) return;
    slot.Aktuell->Hide();
    if (!slot.Reserve) slot.Reserve = slot.Aktuell;
    slot.Aktuell = nullptr;
}

// The click that triggers a field: A, D, R open (or warn when not editable), E and F fire
// `Ausloesen`.
void P_FeldKlick(TzqMultiEdit& feld);
// Selects row n of the field's list, scrolls it into view and fires `AuswahlMarkiert`; n < 0
// scrolls to the top and selects nothing.
void P_ListeZeigeEintrag(TzqMultiEdit& feld, int n);
// The selected rows of an L field in ascending order; other fields leave the array alone.
void P_ListeAuswahlIndizes(TzqMultiEdit& feld, std::vector<int>& indizes);

} // namespace ofenix
