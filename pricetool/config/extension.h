// The one-piece double-walled extension (push-in length 250 mm): its price by diameter and
// length from the editable table "DWVerl.Dat" (12 diameters x 16 values, float32), the
// surcharges and the running metres of guy rope and guy tube, and the text that goes with
// it into the accessories list.
#pragma once

#include <array>
#include <string>

#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

inline constexpr const char* kVerlDatei = "DWVerl.Dat";
inline constexpr int kVerlSpalten = 12;
inline constexpr int kVerlZeilen = 16;
inline constexpr int kVerlLaengen = 9;
inline constexpr std::array<int, kVerlSpalten> kVerlDurchmesser = {130, 150, 160, 180, 200, 225,
                                                                    250, 300, 350, 400, 500, 600};
// The row captions: nine lengths, five surcharges, two prices per metre.
const std::array<const char*, kVerlZeilen>& VerlZeilen();

// [column][row]
using TVerlTabelle = std::array<std::array<float, kVerlZeilen>, kVerlSpalten>;
// EInOutError when the file is missing or short.
TVerlTabelle VerlaengerungLesen(const std::string& datei);
// The file anew in one piece; EInOutError when it cannot be written.
void VerlaengerungSchreiben(const std::string& datei, const TVerlTabelle& tabelle);

struct TVerlEingabe {
    std::string Titel; // the window's caption
    int Spalte = 0;    // diameter column
    int Laenge = 0;    // length row 0 to 8
    bool Regenhaube = false, RegenhaubeFFS = false, Reinigung = false, Abspannring = false, EinschubEckig = false;
    std::string Seil, Rohr; // running metres as typed
};
struct TVerlErgebnis {
    float Preis = 0;
    std::string Text; // CR LF line breaks
};
// rtl::EConvertError when a running-metre field is no number.
TVerlErgebnis VerlaengerungRechnen(const TVerlTabelle& tabelle, const TVerlEingabe& e);

class TForm31 : public vcl::TForm {
  public:
    explicit TForm31(vcl::TComponent* AOwner);

    vcl::TLabel* Label1 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr; // diameter
    vcl::TLabel* Label2 = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr; // length
    vcl::TCheckBox* Regenhaube = nullptr;
    vcl::TCheckBox* Regenhaube_FFS = nullptr;
    vcl::TCheckBox* Reinigung = nullptr;
    vcl::TCheckBox* Abspannring = nullptr;
    vcl::TCheckBox* Einschub_eckig = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TEdit* Edit1 = nullptr; // Abspannseil lfm
    vcl::TLabel* Label4 = nullptr;
    vcl::TEdit* Edit2 = nullptr; // Abspannrohr lfm
    vcl::TLabel* Label6 = nullptr; // "Preis  " and the price
    vcl::TStringGrid* StringGrid1 = nullptr;
    vcl::TButton* BerechneButton = nullptr;
    vcl::TButton* AngebotButton = nullptr;
    vcl::TButton* SpeichernButton = nullptr;
    vcl::TButton* AbbruchButton = nullptr;

    std::string Ordner; // program folder with its trailing delimiter
    bool Uebergabe = false;

    void inistringgrid();
    void BerechneClick();
    void AngebotClick();
    void SpeichernClick();

  private:
    // The table as the grid holds it; rtl::EConvertError on a cell that is no number.
    TVerlTabelle GridTabelle() const;
};

void VerlaengerungAnmelden();

} // namespace tarifo
