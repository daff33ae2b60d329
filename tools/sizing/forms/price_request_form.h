// The price-request window: the sender's fields and the parts lists of the oversize
// chimneys, printed as an image of the window.
#pragma once

#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace varoauslegung {

class TForm2 : public vcl::TForm {
  public:
    // Opens at the top-left corner of the main window.
    TForm2(vcl::TComponent* AOwner, vcl::TForm* hauptfenster);

    vcl::TLabel* Label1; // "Preisanfrage  VARO  Zelon"
    vcl::TEdit* Edit1;   // "Name,Vorname"
    vcl::TEdit* Edit2;   // "Adresse", two lines
    vcl::TEdit* Edit3;
    vcl::TEdit* Edit4; // "Telefon Nr."
    vcl::TEdit* Edit5; // "Fax Nr."
    vcl::TMemo* Memo1;
    vcl::TButton* Button1; // "Drucken"
    vcl::TButton* Button2; // "Zurück"

    void Button1Click();
    void Button2Click();
};

} // namespace varoauslegung
