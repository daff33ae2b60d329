// TForm22, "Wellen/Kaminabdeckungen": a corrugated cover, a cover plate or a disc cap priced
// from the head's width and depth (covers.h), printed, kept as a sketch or handed to the
// project's accessories list.
#pragma once

#include <string>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TForm22 : public vcl::TForm {
  public:
    explicit TForm22(vcl::TComponent* AOwner);

    vcl::TRadioButton* Welle = nullptr;
    vcl::TRadioButton* Kaminkopf = nullptr;
    vcl::TRadioButton* Meidinger = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr; // Schornsteinkopfmaße
    vcl::TLabel* LabelB = nullptr;
    vcl::TEdit* EditB = nullptr;
    vcl::TLabel* LabelT = nullptr;
    vcl::TEdit* EditT = nullptr;
    vcl::TLabel* LabelA = nullptr;
    vcl::TLabel* LabelFlaeche = nullptr;
    vcl::TImage* Image1 = nullptr;

    vcl::TGroupBox* GroupBox2 = nullptr; // Ausführung
    vcl::TComboBox* ComboBox1 = nullptr; // material
    vcl::TLabel* LabelOeffnungen = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr; // openings
    vcl::TLabel* LabelStuetzenhoehe = nullptr;
    vcl::TComboBox* ComboBox3 = nullptr; // support height
    vcl::TLabel* LabelAbkantung = nullptr;
    vcl::TLabel* LabelStuetzen = nullptr;

    vcl::TLabel* LabelRabatt = nullptr;
    vcl::TEdit* EditRabatt = nullptr;
    vcl::TLabel* LabelEndpreisTitel = nullptr;
    vcl::TLabel* LabelEndpreis = nullptr;
    vcl::TLabel* LabelLZ = nullptr; // the surcharge line
    // Hidden values: the surcharge ("%10.2f" and " € ") and the price with it ("%10.2f").
    std::string ZuschlagWert;
    std::string PreisMitLZ;

    vcl::TButton* AngebotButton = nullptr;
    vcl::TButton* DruckenButton = nullptr;
    vcl::TButton* SkizzeButton = nullptr;
    vcl::TButton* AbbruchButton = nullptr;

    double LZKG = 3000;
    std::string Ordner; // program folder: pictures and the hand-over file

    void FormCreate();
    // The opener: width and depth "0", the corrugated cover selected.
    void Zuruecksetzen();
    void WelleClick();
    void Rechnen();
    void AngebotClick();
    int Art() const;

  private:
    std::string stuetzen_; // the translated word for the support count
};

} // namespace tarifo
