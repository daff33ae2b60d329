// Knickplan's main window: the inputs on the right, the scaled drawing of the offset on
// the left, drawn on every repaint.
#pragma once

#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"
#include "tools/offset/core/offset_drawing.h"
#include "tools/offset/forms/leg_table_form.h"

#include <functional>
#include <string>
#include <vector>

namespace knickplan {

// The folder of the first command-line parameter when it is given (and is not the program
// folder), else the price tool's installed folder, else empty; "DWSchenkel.Dat" is read
// from there and saved there.
void StartenProg(const std::string& parameter);
std::string Arbeitsordner();

class TForm1 : public vcl::TForm {
  public:
    // Without a folder the window says the setup must run first and StartFehler() is
    // true: the program ends.
    explicit TForm1(vcl::TComponent* AOwner);
    bool StartFehler() const { return startFehler_; }

    vcl::TGroupBox* GroupBox1;
    vcl::TRadioButton* RadioButton1; // "DW / FU"
    vcl::TRadioButton* RadioButton2; // "DW / Zelon"
    vcl::TLabel* Label9;             // "DN"
    vcl::TComboBox* ComboBox1;
    vcl::TCheckBox* CheckBox1; // 2 x 15°
    vcl::TCheckBox* CheckBox2; // 2 x 30°
    vcl::TCheckBox* CheckBox4; // 2 x 45°
    vcl::TEdit* Edit6;         // fitting length
    vcl::TEdit* Edit1;         // obstacle height
    vcl::TEdit* Edit2;         // obstacle width
    vcl::TEdit* Edit3;         // height to the first elbow
    vcl::TEdit* Edit7;         // distance from the wall
    vcl::TSpinEdit* SpinEdit1; // V-Faktor
    vcl::TEdit* Edit4;         // hidden: the leg length from the table
    vcl::TButton* Tabelle;     // opens the table editor
    vcl::TButton* berechne;
    vcl::TButton* Drucken;
    vcl::TButton* Ende;
    TForm2* Form2 = nullptr;

    // "Neu Zeichnen": takes the inputs and draws again.
    void Button1Click();
    // Puts the leg of the chosen system, angle and DN from the table into Edit4, draws.
    void ComboBox1Change();
    // The leg of the chosen system, angle and width from the table into "Schenkel 1".
    void SchenkelLaden();
    void CheckBoxClick(vcl::TCheckBox* box);
    // Asks for the printer, then prints.
    void DruckenClick();
    // The drawing with its dimensions, the message and the line under it on the current
    // printer as lines and text (no dialog); rtl::EConvertError for a field that is no number.
    void Ausdrucken();
    void TabelleClick();
    void EndeClick();

    // The inputs as the drawing reads them; rtl::EConvertError for a field that is no number.
    TVersatzEingaben Eingaben() const;
    // The segments of the last drawing at the V-Faktor's scale, wherever they run.
    const std::vector<TStrecke>& Strecken() const { return strecken_; }
    // The last drawing as shown: scale, lines inside the area, labels, message.
    const TVersatzBild& Bild() const { return bild_; }

    void Paint() override;

  private:
    void Ausfuehren(const std::function<void()>& handler);
    // The list position of the DN shown in the box; -1 for a DN that is not in the list.
    int DNIndex() const;

    std::string folder_;
    bool startFehler_ = false;
    std::vector<TStrecke> strecken_;
    TVersatzEingaben eingaben_;
    TVersatzBild bild_;
};

} // namespace knickplan
