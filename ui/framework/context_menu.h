// The one context menu of Ofenix, shared by the value fields, the edit controls and the
// help text. Every time it opens it rebuilds its twenty item slots from the control it was
// opened on.
#pragma once

#include "platform/rtl/array.h"
#include "platform/vcl/menus.h"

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

// The check text of a field's state flags; empty for none.
std::string f_PruefText(std::int32_t zustand);

// The program's menu, made on first use.
TKontextMenu* f_KontextMenu();
// Gives the field engine the menu for every text control it makes.
void P_KontextMenuInstallieren();

} // namespace ofenix
