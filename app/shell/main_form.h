// The main window of Ofenix: the window above the page windows with the menu, two toolbar
// rows with their status panels, the program's file and print dialogs, the sound player
// and the tray icon of the automatic modes. It holds no page itself; a menu item or a
// toolbar button shows a page or runs an action, and closing the window ends the program.
#pragma once

#include "app/actions.h" // EndeModus
#include "platform/rtl/array.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/menus.h"
#include "ui/framework/base_form.h"
#include "ui/framework/speed_button.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vcl {
class TButton;
class TMediaPlayer;
class TOpenDialog;
class TPrintDialog;
class TPrinterSetupDialog;
class TSaveDialog;
} // namespace vcl

namespace ofenix {

class THauptMenuItem : public vcl::TMenuItem {
  public:
    using vcl::TMenuItem::TMenuItem;
    // Shows the item's page or runs its action; an inactive item (a heading) does nothing.
    void Click() override;

    std::uint8_t Seite = 0;
    void* SeitenArg = nullptr;
    std::uint8_t Aktion = 0;
    bool Aktiv = false;
};

class THauptMenu : public vcl::TMainMenu {
  public:
    using vcl::TMainMenu::TMainMenu;
};

class THauptButton : public TzqSpeedButton {
  public:
    using TzqSpeedButton::TzqSpeedButton;
    // Only a button whose visible flag is set shows its page or runs its action.
    void Click() override;

    int Nummer = 0; // item of the toolbar table, 1..100
    int Gruppe = 0; // 1..6
    std::uint8_t Seite = 0;
    void* SeitenArg = nullptr;
    std::uint8_t Aktion = 0;
    bool SichtbarFlag = false;
    std::string GlyphName;
};

// A status panel under a toolbar row: 20 labels that the toolbar table places.
class THauptStatusPanel : public vcl::TPanel {
  public:
    explicit THauptStatusPanel(vcl::TComponent* owner);
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;

    rtl::Array<vcl::TPanel*, 1, 20> Labels{};
};

// The unit box of the toolbar: the display units of the current number field.
class TEinheitComboBox : public vcl::TComboBox {
  public:
    using vcl::TComboBox::TComboBox;
    void DropDown() override;
    void Change() override;
    // Offers the units of the field, each after a blank, and shows the field's own; without a
    // number field the box is empty.
    void EinheitenZeigen(TMV* feld);
};

class THauptForm : public TzqForm {
  public:
    explicit THauptForm(vcl::TComponent* owner);
    ~THauptForm() override;

    void Ausrichten() override;
    bool CloseQuery() override;
    void DoClose(vcl::TCloseAction& action) override;
    void Activate() override;
    void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
    void WndProc(vcl::TMessage& message) override;

    // Plays the stretch [start, ende) in ms of a sound file; only in the interactive modes
    // with a player. A sound still playing is waited for first.
    void PlayWav(const std::string& datei, int start, bool warten, int ende);
    // Segment 1..9 of "ofe_SND.wav" when its switch in the user configuration is on; waits
    // until it has finished.
    void Sound(int nr);
    // Speaks the comma-separated text numbers one after the other.
    void Talk(const std::string& liste);

    THauptMenu* HauptMenu = nullptr;
    // Items by menu 1..9, line 0..62 and sub-item 0..9; empty slots are null.
    rtl::Array<rtl::Array<rtl::Array<THauptMenuItem*, 0, 9>, 0, 62>, 1, 9> MenuItems{};
    vcl::TOpenDialog* OeffnenDialog = nullptr;
    vcl::TSaveDialog* SpeichernDialog = nullptr;
    vcl::TPrintDialog* DruckDialog = nullptr;
    vcl::TPrinterSetupDialog* DruckerDialog = nullptr;
    rtl::Array<THauptStatusPanel*, 1, 2> StatusPanels{};
    // The two marker shapes of the button of the page shown.
    vcl::TShape* MarkeWaagrecht = nullptr;
    vcl::TShape* MarkeSenkrecht = nullptr;
    vcl::TBevel* LinieOben = nullptr;
    rtl::Array<vcl::TBevel*, 1, 2> LinieLinks{};
    TEinheitComboBox* EinheitBox = nullptr;
    // Only in the interactive modes, and only when it could be made.
    vcl::TMediaPlayer* Player = nullptr;
    // Takes the focus when the window is activated, so no page control keeps it.
    vcl::TButton* BlindeKomponente = nullptr;
    vcl::TTrayIcon* OfenixTrayIcon = nullptr;
    // The next re-alignment of all windows aligns this window too.
    bool AusrichtenFaellig = false;

  protected:
    // Size changes only while the program starts.
    bool CanResize(int& breite, int& hoehe) override;
};

// The main window, null before it exists and after it is gone.
extern THauptForm* HauptForm;

// What the main window hands on to parts of the shell that live elsewhere. Defaults:
// nothing.
struct THauptFormDienste {
    // The program end once closing was granted (`P_ProgrammEnde`).
    std::function<void()> ProgrammEnde;
};
THauptFormDienste& HauptFormDienste();
void P_HauptFormDiensteStandard();

// The user's language is German.
bool f_IstDeutsch();
// The focus goes back to the current field when its window is visible.
void P_FokusZurueck();

} // namespace ofenix
