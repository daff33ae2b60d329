// The formula window "Berechnungsformeln": a conversion kind from the list, one or two
// values, Enter in the second field calculates into the result label.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TForm13 : public vcl::TForm {
  public:
    explicit TForm13(vcl::TComponent* AOwner);

    vcl::TLabel* Label7; // "Umrechnung:"
    vcl::TComboBox* ComboBox1;
    vcl::TLabel* Label1; // caption 1, over the first field
    vcl::TEdit* Edit1;   // X
    vcl::TLabel* Label2; // operator 1
    vcl::TLabel* Label3; // caption 2, over the second field
    vcl::TEdit* Edit2;   // Y
    vcl::TLabel* Label4; // operator 2
    vcl::TLabel* Label5; // caption 3, over the result
    vcl::TLabel* Label6; // the result
    vcl::TImage* Image1; // the slope triangle
    vcl::TButton* Button1;

    // Translates the window and fills the list with the translated kinds.
    void FormCreate();
    // Each opening starts with the first kind.
    void FormActivate();
    void ComboBox1Change();
    void Berechnen();

  private:
    void DreieckZeichnen();
};

} // namespace tarifo
