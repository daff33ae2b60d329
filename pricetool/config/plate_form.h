// TForm_Schild: the identification plate of the system the flue-gas calculation has just
// calculated, with the builder and the installation date, which the user may change,
// remember for the next plate and print.
#pragma once

#include <array>
#include <string>

#include "pricetool/config/plate.h"

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TForm_Schild : public vcl::TForm {
  public:
    explicit TForm_Schild(vcl::TComponent* AOwner);

    vcl::TLabel* LabelHersteller = nullptr;
    vcl::TLabel* LabelOrt = nullptr;
    vcl::TImage* ImageLogo = nullptr;
    vcl::TLabel* LabelTyp = nullptr;
    // The seven rows: captions at the left, values at x = 193.
    std::array<vcl::TLabel*, 7> Titel{};
    std::array<vcl::TLabel*, 7> Wert{};
    vcl::TEdit* EditErbauer = nullptr;
    vcl::TEdit* EditDatum = nullptr;
    vcl::TButton* Button1 = nullptr; // DRUCKEN
    vcl::TButton* Button2 = nullptr; // ENDE
    vcl::TButton* Button3 = nullptr; // speichern

    // The folder of "namen.txt" (the working folder) and the interface file; the opener
    // sets them.
    std::string Ordner;
    std::string Schnittstelle;
    // The section's width text; the plate shows it when the interface file has no diameter.
    std::string Nennweite;

    // Activation: builder, date and every row filled anew.
    void FormCreate();
    void zeig();
    void Button1Click();
    void Button3Click();

  private:
    void Bedienelemente(bool sichtbar);
    bool aktiv_ = false;
};

void SchildAnmelden();

} // namespace tarifo
