// The double-walled chimney configurators: TForm10_2 for the codes 40 and 60, and
// TForm10_TQDW, the second manufacturer's line (code 41). Seven answers (fuel, cleaning
// opening, foot, wall distance, offset, roof penetration, length) give the chosen parts;
// a column of five pictures shows the build-up from the head down to the foot.
#pragma once

#include "pricetool/config/chimney_form.h"

#include "platform/vcl/extctrls.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TForm10_2 : public TSchornsteinKonfigurator {
  public:
    explicit TForm10_2(vcl::TComponent* AOwner);

    vcl::TGroupBox* GroupBox1 = nullptr; // the fuels
    vcl::TRadioButton* GRadioButton1 = nullptr;
    vcl::TRadioButton* FBRadioButton2 = nullptr;
    vcl::TRadioButton* ZERadioButton3 = nullptr;
    vcl::TRadioButton* BHKWRadioButton4 = nullptr;
    vcl::TCheckBox* RVCheckBox1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TComboBox* WKComboBox = nullptr; // foot
    vcl::TLabel* Label2 = nullptr;
    vcl::TComboBox* WAComboBox2 = nullptr; // wall distance
    vcl::TLabel* Label3 = nullptr;
    vcl::TComboBox* SFComboBox = nullptr; // offset
    vcl::TLabel* Label4 = nullptr;
    vcl::TComboBox* DDComboBox = nullptr; // roof penetration
    vcl::TLabel* Label5 = nullptr;        // "m Gesamtlänge"
    vcl::TPanel* Panel1 = nullptr;
    vcl::TImage* Image5 = nullptr; // head
    vcl::TImage* Image4 = nullptr; // above the pipe
    vcl::TImage* Image3 = nullptr; // pipe
    vcl::TImage* Image2 = nullptr; // connection
    vcl::TImage* Image1 = nullptr; // foot

    // The answers as the handlers keep them.
    TDoppelwandWahl Wahl;

    // Fills the lists and translates the window, once at the start.
    void FormCreate();
    // Every showing starts from oil/gas without options.
    void FormActivate();
    void BilderSetzen();
    void OkButton1Click() override;

  protected:
    // The second manufacturer's line.
    virtual bool Tqdw() const { return false; }
    virtual void BilderAnfang();
    virtual void BrennstoffGewaehlt(TBrennstoff b);
    void Bilder(const char* verbindung, const char* fuss);
};

class TForm10_TQDW : public TForm10_2 {
  public:
    explicit TForm10_TQDW(vcl::TComponent* AOwner);

  protected:
    bool Tqdw() const override { return true; }
    void BilderAnfang() override;
    // The condensing line stands on the wall console; the other fuels free the foot.
    void BrennstoffGewaehlt(TBrennstoff b) override;
};

} // namespace tarifo
