// The single-walled chimney configurators: TForm10_1 for the codes 11, 13, 31, 32 and 98,
// and TForm10_Vennoxa, the second manufacturer's line (code 15) with its connection piece
// chosen by size. Fuel, cleaning opening, offset, insulation and length give the chosen
// parts; three pictures show head, pipe and connection.
#pragma once

#include "pricetool/config/chimney_form.h"

#include "platform/vcl/extctrls.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TForm10_1 : public TSchornsteinKonfigurator {
  public:
    explicit TForm10_1(vcl::TComponent* AOwner);

    vcl::TGroupBox* GroupBox1 = nullptr; // "Brennstoff"
    vcl::TRadioButton* GRadioButton1 = nullptr;
    vcl::TRadioButton* FBRadioButton2 = nullptr;
    vcl::TRadioButton* ZERadioButton3 = nullptr;
    vcl::TRadioButton* BHKWRadioButton4 = nullptr;
    vcl::TCheckBox* RVCheckBox1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TComboBox* SFComboBox1 = nullptr; // offset
    vcl::TLabel* Label2 = nullptr;
    vcl::TComboBox* WDComboBox1 = nullptr; // insulation
    vcl::TLabel* Label3 = nullptr;         // "m Gesamtlänge"
    vcl::TPanel* Panel1 = nullptr;
    vcl::TImage* Image3 = nullptr; // head
    vcl::TImage* Image2 = nullptr; // pipe
    vcl::TImage* Image1 = nullptr; // connection

    TBrennstoff Brennstoff = TBrennstoff::OelGas;
    bool Reinigung = false;
    int Schraeg = 0;
    int Daemmung = 0;

    void FormCreate();
    void FormActivate();
    void BilderSetzen();
    void OkButton1Click() override;

  protected:
    // The insulation list's entries after "keine".
    virtual std::vector<std::string> Daemmungen() const { return {"20 mm", "30 mm"}; }
    // The choices the system code allows.
    virtual void CodeSperren();
    virtual void Aktiviert() {}
    // The insulation entry the DIN 4705 program's "Isolierung" = "J" selects.
    virtual int DickeDaemmung() const { return 2; }
    void BrennstoffGewaehlt(TBrennstoff b);
};

class TForm10_Vennoxa : public TForm10_1 {
  public:
    explicit TForm10_Vennoxa(vcl::TComponent* AOwner);

    vcl::TLabel* Label4 = nullptr; // "mm Anschlussteil"
    vcl::TComboBox* ATComboBox = nullptr;

    void OkButton1Click() override;

  protected:
    std::vector<std::string> Daemmungen() const override { return {"30 mm"}; }
    void CodeSperren() override;
    // The connection-piece sizes of the parts file, the width's preselected.
    void Aktiviert() override;
    int DickeDaemmung() const override { return 1; }
};

} // namespace tarifo
