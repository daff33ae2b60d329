// Werkhelfer's windows: the menu and the four calculators, created at start and kept, so
// a calculator shows its last inputs and results when it is opened again.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

#include <functional>
#include <string>

namespace werkhelfer {

// What the calculators share: running a handler with the platform's error display.
class TRechnerForm : public vcl::TForm {
  public:
    explicit TRechnerForm(vcl::TComponent* AOwner);

  protected:
    // A failure shows its message; the window and its results stay as they were.
    void Ausfuehren(const std::function<void()>& handler);
    vcl::TNotifyEvent Ereignis(std::function<void()> handler);
};

// Offset of an outdoor chimney.
class TForm2 : public TRechnerForm {
  public:
    explicit TForm2(vcl::TComponent* AOwner);
    vcl::TRadioButton* RadioButton1; // 2 x 15°
    vcl::TRadioButton* RadioButton2; // 2 x 30°
    vcl::TRadioButton* RadioButton3; // 2 x 45°
    vcl::TEdit* Edit4;               // offset
    vcl::TEdit* Edit1;               // first fitting allowance
    vcl::TEdit* Edit3;               // second fitting allowance
    vcl::TEdit* Edit2;               // pipe length (result)
    vcl::TLabel* Label2;             // height (result)
    vcl::TLabel* Label3;             // shown when the offset is too small for the elbows
    vcl::TImage* Image1;             // what the values mean
    vcl::TButton* Button1;           // "&Schließen"
    vcl::TButton* Button2;           // "Be&rechnen"
    void Button2Click();
};

// Height difference of a sloping connecting pipe.
class TForm3 : public TRechnerForm {
  public:
    explicit TForm3(vcl::TComponent* AOwner);
    vcl::TEdit* Edit1; // slope in degrees
    vcl::TEdit* Edit2; // pipe length
    vcl::TLabel* Label3;
    vcl::TImage* Image1; // angle, length and height on a sloping pipe
    vcl::TButton* Button1;
    vcl::TButton* Button2;
    void Button2Click();
};

// A calculator of two inputs whose result is the caption of a bold button, computed when
// the window is shown and on "Berechne"; "ESC" closes it.
class TErgebnisForm : public TRechnerForm {
  public:
    vcl::TEdit* Edit1;
    vcl::TEdit* Edit2;
    vcl::TButton* Button1; // "ESC"
    vcl::TButton* Button2; // "Berechne"
    vcl::TButton* Button3; // shows the result
    virtual void Button2Click() = 0;

  protected:
    struct Texte {
        const char* name;
        std::string caption;
        std::string eingabe1, wert1;
        std::string eingabe2, wert2;
        std::string ergebnis;
    };
    TErgebnisForm(vcl::TComponent* AOwner, const Texte& texte);
};

// Thermal expansion: length in mm and temperature difference.
class TForm4 : public TErgebnisForm {
  public:
    explicit TForm4(vcl::TComponent* AOwner);
    void Button2Click() override;
};

// Round diameter: volume flow in m³/h and velocity in m/s.
class TForm5 : public TErgebnisForm {
  public:
    explicit TForm5(vcl::TComponent* AOwner);
    void Button2Click() override;
};

// The menu, Werkhelfer's main window.
class TForm1 : public vcl::TForm {
  public:
    explicit TForm1(vcl::TComponent* AOwner);
    vcl::TButton* Button1;
    vcl::TButton* Button2;
    vcl::TButton* Button3;
    vcl::TButton* Button4;
    vcl::TButton* Button5;
    TForm2* Form2;
    TForm3* Form3;
    TForm4* Form4;
    TForm5* Form5;
};

} // namespace werkhelfer
