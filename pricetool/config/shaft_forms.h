// The configurator windows of the light-weight shaft (TForm10_3), Pyronal (TForm10_4) and
// plastic flue (TForm10_5) lines: a few answers, the total length, a column of pictures
// of the build-up; OK writes the parts list (shaft_configurators.h) through the hand-over.
#pragma once

#include <string>
#include <vector>

#include "pricetool/config/configurator_form.h"
#include "pricetool/config/shaft_configurators.h"

#include "platform/vcl/extctrls.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

// What the three windows share: the length field with its label, the four buttons, the
// picture panel and the length check.
class TSchachtKonfigurator : public TKonfiguratorForm {
  public:
    TSchachtKonfigurator(vcl::TComponent* AOwner, const char* name, int hoehe);

    vcl::TLabel* LabelLaenge = nullptr;
    vcl::TButton* OkButton1 = nullptr;
    vcl::TButton* AbButton2 = nullptr;
    vcl::TButton* DruckButton = nullptr;
    vcl::TButton* SkizzeButton = nullptr;
    vcl::TPanel* BildPanel = nullptr;

    void FormCreate();

  protected:
    virtual void Aktivieren() = 0;
    virtual void OkClick() = 0;
    // The caption: the system name, the translated "DN" when given, the width and " mm".
    void TitelSetzen(const char* dnKey);
    // The length field preset unless the length came from the calculation.
    void LaengeVorbelegen();
    // The length in mm; false after the message of the check or of the conversion.
    bool LaengeLesen(int& L, const char* zeichenKey, const char* trennerKey);
    // "Aufbau" of "varokal.dat" in the folder of the setting "dinpath": "0" solid fuel,
    // "1" oil or gas, empty when not there.
    static std::string AufbauLesen();
    void BildLaden(vcl::TImage* bild, const char* datei);
    vcl::TImage* Bild(const char* name, int left, int top, int breite, int hoehe);
};

class TForm10_3 : public TSchachtKonfigurator {
  public:
    explicit TForm10_3(vcl::TComponent* AOwner);

    vcl::TGroupBox* GroupBox1 = nullptr; // Brennstoff
    vcl::TRadioButton* GasButton = nullptr;
    vcl::TRadioButton* OelGasButton = nullptr;
    vcl::TRadioButton* FestButton = nullptr;
    vcl::TCheckBox* ReinigungBox = nullptr;
    vcl::TCheckBox* SchraegBox = nullptr;
    vcl::TLabel* LabelHoehe = nullptr;
    vcl::TComboBox* SKHoeheComboBox = nullptr;
    vcl::TLabel* LabelTyp = nullptr;
    vcl::TComboBox* SKTypComboBox = nullptr;
    vcl::TLabel* LabelLAS = nullptr;
    vcl::TComboBox* LASComboBox = nullptr;
    vcl::TImage* DachBild = nullptr;
    vcl::TImage* KopfBild = nullptr;
    vcl::TImage* RohrObenBild = nullptr;
    vcl::TImage* RohrBild = nullptr;
    vcl::TImage* FussBild = nullptr;
    int Anschlusszahl = 0;

    void FormCreate();
    // The answers as the window shows them, with the length L.
    TSchachtWahl Wahl(int L) const;
    void BilderZeigen();

  protected:
    void Aktivieren() override;
    void OkClick() override;
};

class TForm10_4 : public TSchachtKonfigurator {
  public:
    explicit TForm10_4(vcl::TComponent* AOwner);

    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TRadioButton* OelGasButton = nullptr;
    vcl::TRadioButton* FestButton = nullptr;
    vcl::TCheckBox* ReinigungBox = nullptr;
    vcl::TImage* KopfBild = nullptr;
    vcl::TImage* FussBild = nullptr;

    void BilderZeigen();

  protected:
    void Aktivieren() override;
    void OkClick() override;
};

class TForm10_5 : public TSchachtKonfigurator {
  public:
    explicit TForm10_5(vcl::TComponent* AOwner);

    vcl::TGroupBox* GroupBox1 = nullptr; // Ausführung
    vcl::TRadioButton* StarrButton = nullptr;
    vcl::TRadioButton* FlexButton = nullptr;
    vcl::TCheckBox* UntenBox = nullptr;
    vcl::TCheckBox* ObenBox = nullptr;
    vcl::TImage* RohrBild = nullptr;
    vcl::TImage* UntenBild = nullptr;
    vcl::TImage* ObenBild = nullptr;
    // Set by the main window for a flexible flue taken from the calculation.
    bool FlexVorwahl = false;

    void BilderZeigen();

  protected:
    void Aktivieren() override;
    void OkClick() override;
};

// Registers the three windows and the hand-off's clearing of the flexible preset.
void SchachtKonfiguratorenAnmelden();

} // namespace tarifo
