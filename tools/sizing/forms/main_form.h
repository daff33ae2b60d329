// The main window of varoauslegung: position and height of the chimney, the run, the
// results per boiler, the basket and the hidden parts lists of an oversize chimney.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"
#include "tools/sizing/core/sizing_run.h"
#include "tools/sizing/forms/message_form.h"
#include "tools/sizing/forms/price_request_form.h"

#include <functional>

namespace varoauslegung {

class TForm1 : public vcl::TForm {
  public:
    // Runs the start-up checks; when one fails, its message is shown and StartFehler tells
    // the program to end. Otherwise starts Ofenix in its automatic mode and creates the
    // price-request and message windows.
    explicit TForm1(vcl::TComponent* AOwner);

    vcl::TGroupBox* GroupBox1;       // "Auswahl (Lage/Höhe)"
    vcl::TRadioButton* RadioButton1; // "Im Gebäude / Sanierung"
    vcl::TRadioButton* RadioButton2; // "Am Gebäude / Doppelwandig"
    vcl::TComboBox* ComboBox3;       // "EW" / "DW", disabled
    vcl::TComboBox* ComboBox1;       // height in m
    vcl::TButton* Button1;           // "Starte Berechnung"
    vcl::TImage* Image1;
    vcl::TComboBox* ComboBox2; // DN of boiler 1
    vcl::TComboBox* ComboBox5; // DN of boiler 2
    vcl::TComboBox* ComboBox6; // DN of boiler 3
    vcl::TLabel* Kessel1;
    vcl::TLabel* Kessel2;
    vcl::TLabel* Kessel3;
    vcl::TListBox* ListBox1;
    vcl::TListBox* ListBox2; // "Warenkorb"
    vcl::TMemo* Memo1;       // hidden
    vcl::TButton* Button3;   // "Druckversion", hidden
    vcl::TButton* Button2; // "Drucken": the window with its results
    vcl::TButton* ENDE;
    vcl::TButton* termi_al; // hidden
    vcl::TButton* filIni;   // hidden

    TForm2* Form2 = nullptr;
    Tmsg* msg = nullptr;

    bool StartFehler() const { return startFehler_; }
    TAuslegung& Auslegung() { return auslegung_; }

    void Button1Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void ComboBox3Change();
    void Button3Click();
    void ENDEClick();
    void termi_alClick();
    void filIniClick();
    // Prints the window with its results.
    void Button2Click();

  private:
    void FormCreate();
    void Anzeigen();
    vcl::TComboBox* Ergebnisfeld(int kessel) const;
    // Runs a handler; a failure is shown as the platform shows an error, the window stays.
    void Ausfuehren(const std::function<void()>& handler);

    TAuslegung auslegung_;
    bool startFehler_ = false;
};

} // namespace varoauslegung
