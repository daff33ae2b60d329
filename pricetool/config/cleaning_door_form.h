// The window "Obere Reinigungsöffnung prüfen": cheek thickness, spigot length and distance
// typed in mm, the outer door and the inner opening chosen from their size lists, and one
// advice message on "Testen". Its texts are plain German.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TRVTuer_Form : public vcl::TForm {
  public:
    explicit TRVTuer_Form(vcl::TComponent* AOwner);

    vcl::TLabel* Label1;
    vcl::TEdit* Edit1; // D1, cheek thickness
    vcl::TLabel* Label2;
    vcl::TEdit* Edit2; // D2, spigot length
    vcl::TLabel* Label3;
    vcl::TEdit* Edit3; // L, distance
    vcl::TLabel* Label4;
    vcl::TComboBox* ComboBox1; // DRa, outer cleaning door
    vcl::TLabel* Label6;       // its Dh
    vcl::TLabel* Label5;
    vcl::TComboBox* ComboBox2; // DRi, inner cleaning opening
    vcl::TLabel* Label7;       // its Dh
    vcl::TImage* Image1;       // the dimensions explained
    vcl::TButton* Button1;     // "&Testen"
    vcl::TButton* Button2;     // "&Ende"

    // The values in force: each keeps its last valid value.
    double D1 = 0;
    double D2 = 0;
    double L = 0;
    // Dh of the outer door and of the inner opening.
    double a() const;
    double b() const;

    void WerteHolen();
    void WerteTesten();
    void AussenGeaendert();
    void InnenGeaendert();

  private:
    enum class TFeld { Leer, Zahl, KeineZahl, Negativ };
    static TFeld FeldLesen(const vcl::TEdit* edit, double& wert);
    // Shows the message of a field that holds no valid value and focuses it; true when
    // the field is in order.
    static bool FeldMelden(vcl::TEdit* edit, TFeld feld);
    void BildZeichnen();
};

} // namespace tarifo
