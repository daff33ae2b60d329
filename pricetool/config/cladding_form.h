// TForm21, "Kalkulation Stülpköpfe": the cladding hood of a chimney head priced from its
// dimensions, material and extras (cladding.h), printed, kept as a sketch or handed to the
// project's accessories list.
#pragma once

#include <string>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TForm21 : public vcl::TForm {
  public:
    explicit TForm21(vcl::TComponent* AOwner);

    vcl::TGroupBox* GroupBox1 = nullptr; // Abmessungen
    vcl::TRadioButton* KopfButton = nullptr;
    vcl::TRadioButton* FertigButton = nullptr;
    vcl::TLabel* LabelZuschnitt = nullptr;
    vcl::TLabel* LabelB = nullptr;
    vcl::TEdit* EditB = nullptr;
    vcl::TLabel* LabelT = nullptr;
    vcl::TEdit* EditT = nullptr;
    vcl::TLabel* LabelH1 = nullptr;
    vcl::TEdit* EditH1 = nullptr;
    vcl::TLabel* LabelSeiten = nullptr;
    vcl::TLabel* LabelFlaeche = nullptr;
    vcl::TImage* Image1 = nullptr;

    vcl::TGroupBox* GroupBox2 = nullptr; // Ausführung
    vcl::TComboBox* ComboBox1 = nullptr; // material
    vcl::TLabel* LabelRate = nullptr;
    vcl::TLabel* LabelOeffnungen = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr; // openings
    vcl::TLabel* BetragOeffnungen = nullptr;
    vcl::TLabel* LabelAnstrich = nullptr;
    vcl::TComboBox* ComboBox3 = nullptr; // colour coating
    vcl::TLabel* BetragAnstrich = nullptr;
    vcl::TLabel* LabelRevision = nullptr;
    vcl::TComboBox* ComboBox5 = nullptr; // revision openings
    vcl::TLabel* BetragRevision = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr; // slanted cut
    vcl::TLabel* BetragSchraeg = nullptr;
    vcl::TRadioButton* H2Button = nullptr;
    vcl::TEdit* EditH2 = nullptr;
    vcl::TRadioButton* GradButton = nullptr;
    vcl::TEdit* EditGrad = nullptr;

    vcl::TLabel* LabelRabatt = nullptr;
    vcl::TEdit* EditRabatt = nullptr;
    vcl::TLabel* LabelEndpreisTitel = nullptr;
    vcl::TLabel* LabelEndpreis = nullptr;
    vcl::TLabel* LabelLZ = nullptr;
    vcl::TLabel* LabelLZBetrag = nullptr;
    vcl::TLabel* LabelLZPreis = nullptr;
    // Hidden: the price with the alloy surcharge, "%10.2f".
    std::string PreisMitLZ;

    vcl::TButton* AngebotButton = nullptr;
    vcl::TButton* DruckenButton = nullptr;
    vcl::TButton* SkizzeButton = nullptr;
    vcl::TButton* AbbruchButton = nullptr;

    // The alloy surcharge in EUR per tonne and the folder of the hand-over file.
    double LZKG = 3000;
    std::string Ordner;

    void FormCreate();
    void FormShow();
    // The opener's reset: every input back to its start.
    void Zuruecksetzen();
    void Rechnen();
    void ComboBox1Change();
    void CheckBox1Click();
    void SchraegRechnen();
    void AngebotClick();

  private:
    bool Schraeg() const;
    void HaubeZeichnen();
    // The last parsed dimensions, shared with the slant computation.
    int B_ = 0, T_ = 0, H1_ = 0;
};

} // namespace tarifo
