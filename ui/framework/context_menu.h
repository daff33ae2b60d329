// The one context menu of Ofenix, shared by the value fields, the edit controls and the
// help text. Every time it opens it rebuilds its twenty item slots from the control it was
// opened on.
#pragma once

#include "platform/rtl/array.h"
#include "platform/vcl/menus.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

class TKontextMenuItem : public vcl::TMenuItem {
  public:
    using vcl::TMenuItem::TMenuItem;
    // Runs the action with the control the menu was opened on, then the inherited click.
    void Click() override;
    std::function<void(vcl::TComponent* steuerelement)> Aktion;
};

class TKontextMenu : public vcl::TPopupMenu {
  public:
    explicit TKontextMenu(vcl::TComponent* owner);
    void DoPopup(vcl::TObject* sender) override;
    rtl::Array<TKontextMenuItem*, 1, 20> Punkte{};
};

using TKontextAktion = std::function<void(vcl::TComponent*)>;

// The next slot of the counter becomes visible with the state, caption and action; slots
// beyond 20 are dropped.
void P_MenuePunkt(TKontextMenu& menue, int& zaehler, bool aktiv, const std::string& text,
                  const TKontextAktion& aktion);
void P_MenueTrenner(TKontextMenu& menue, int& zaehler);

// The item actions the text editor window shares.
void P_Ausschneiden(vcl::TComponent* c);
void P_Kopieren(vcl::TComponent* c);
void P_Einfuegen(vcl::TComponent* c);

// What the copy-data item copied last: the element kind of a picture (0 from a page), the
// element or record number, and the page as a character (0 from a picture).
struct TKopierPuffer {
    std::uint8_t Art = 0;
    std::int32_t Nr = 0;
    char Seite = 0;
};
extern TKopierPuffer KopierPuffer;

// Copy the data of the element of a schematic picture, else of the element of the page shown
// (58 heat generator, 81 and 97 flue section, 95 node). The pastes copy the records when
// they differ and fit: onto the page's element, or onto a picture's element of a kind that
// fits the copied one.
void P_DatenKopierenKlick(vcl::TComponent* c);
void P_SeitenDatenEinfuegenKlick(vcl::TComponent* c);
void P_ElementDatenEinfuegenKlick(vcl::TComponent* c);
// Picture kinds whose data can be copied: chimney sections 3 and 6, nodes 7 and 10,
// connecting pieces 8 and 9, heat generators 12.
bool f_ElementBildMitDaten(std::uint8_t art);
// Equal kinds or one of the pairs {3, 6}, {8, 9}, {7, 10}.
bool f_ElementeVertraeglich(std::uint8_t a, std::uint8_t b);
// The heat generator of a picture is connected to the flue system or taken off it.
void P_AngeschlossenKlick(vcl::TComponent* c);
// Removes the marked entries of a list field and writes its user list back.
void P_ListeEintraegeLoeschenKlick(vcl::TComponent* c);
// Doors of the installation room's rooms: the field's own door, or all of them.
void P_TuerOeffnenKlick(vcl::TComponent* c);
void P_TuerSchliessenKlick(vcl::TComponent* c);
void P_AlleTuerenOeffnenKlick(vcl::TComponent* c);
void P_AlleTuerenSchliessenKlick(vcl::TComponent* c);

// The check text of a field's state flags; empty for none.
std::string f_PruefText(std::int32_t zustand);

// The program's menu, made on first use.
TKontextMenu* f_KontextMenu();
// Gives the field engine the menu for every text control it makes.
void P_KontextMenuInstallieren();

} // namespace ofenix
