// The one window of zazez: the address fields, the sorted address list and the buttons
// that change the address file and hand an address over to the price tool.
#pragma once

#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"
#include "tools/zazez/core/address_record.h"

#include <functional>
#include <string>

namespace zazez {

class TForm1 : public vcl::TForm {
  public:
    // "zazez.mbf" and "Dat4705.dat" lie in the price tool's installed folder. Without one
    // the window says the setup must run first and StartFehler() is true: the program ends.
    explicit TForm1(vcl::TComponent* AOwner);
    bool StartFehler() const { return startFehler_; }

    vcl::TLabel* Label1; // "Bezirksschornsteinfegermeister"
    vcl::TEdit* Edit1;   // first name
    vcl::TEdit* Edit2;   // last name
    vcl::TEdit* Edit3;   // street
    vcl::TEdit* Edit4;   // post code
    vcl::TEdit* Edit5;   // town
    vcl::TEdit* Edit6;   // phone
    vcl::TEdit* Edit7;   // fax
    vcl::TEdit* Edit8;   // hidden: the shown record's number
    vcl::TListBox* ListBox1;
    vcl::TButton* Button1; // hidden "Zeigen"
    vcl::TButton* Button2;
    vcl::TButton* Button3;
    vcl::TButton* Button4;
    vcl::TButton* Button5;
    vcl::TButton* Button7;
    vcl::TButton* Button8; // hidden "Zeig4705"
    vcl::TButton* Button9;

    void showlist();
    void ZeigeClick();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();

    std::string AdressDatei() const;
    std::string UebergabeDatei() const;

  private:
    TZazezAdresse Eingaben() const;
    void Anzeigen(const TZazezAdresse& adresse);
    // The record number of a list line; -1 for none.
    int SatzNummer(int index) const;
    void ZeileWaehlen(int index);
    // Runs a handler; a failure is shown as the platform shows an error, the window stays.
    void Ausfuehren(const std::function<void()>& handler);

    std::string folder_;
    bool startFehler_ = false;
};

} // namespace zazez
