// The product data sheets of four product lines and the plate sheet "Kennzeichnungsschild"
// they fill. The classification window opens a sheet with its certificate caption, product
// line and nominal width set. Texts are plain German.
#pragma once

#include "pricetool/config/data_sheets.h"

#include "platform/office/word.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

#include <array>
#include <string>

namespace tarifo {

class TDatenblattForm : public vcl::TForm {
  public:
    TDatenblattForm(vcl::TComponent* AOwner, TDatenblatt blatt, const char* name, const std::string& caption);

    vcl::TListBox* ListBox1;   // the designations
    vcl::TComboBox* ComboBox1; // the wall choice; single-wall sheets only
    vcl::TLabel* Label1;       // "DIN V-18160"
    vcl::TLabel* LabelTempDruck;
    vcl::TLabel* LabelKondensat;
    vcl::TLabel* LabelRussbrand;
    vcl::TLabel* LabelAbstand;
    vcl::TLabel* LabelFeuer; // "L00" or "L90"
    vcl::TButton* Button1;   // the certificate; its caption is set by the opener
    vcl::TButton* Button2;   // "Schild"
    vcl::TButton* Button3;   // closes the sheet

    // Set by the opener: the classification window's product line and nominal width.
    std::string Produktlinie;
    std::string Nennweite;
    // What the last derivation and plate gave.
    TBezeichnungsZeile Zeile;
    std::string Waermedurchlass;

    TDatenblatt Blatt() const { return blatt_; }
    void ini();
    void ListBox1Click();
    // Fills the plate sheet and shows it.
    void SchildClick();

  private:
    TDatenblatt blatt_;
};

class Teinwandig : public TDatenblattForm {
  public:
    explicit Teinwandig(vcl::TComponent* AOwner);
};
class Tew_zel : public TDatenblattForm {
  public:
    explicit Tew_zel(vcl::TComponent* AOwner);
};
class Tdoppelwandig : public TDatenblattForm {
  public:
    explicit Tdoppelwandig(vcl::TComponent* AOwner);
};
class Tdoppelwandig_zelon : public TDatenblattForm {
  public:
    explicit Tdoppelwandig_zelon(vcl::TComponent* AOwner);
};

// The plate sheet: logo, heading, six lines, the legend on demand, and the document.
class TForm37 : public vcl::TForm {
  public:
    explicit TForm37(vcl::TComponent* AOwner);

    vcl::TImage* Image1; // the manufacturer's logo
    vcl::TPanel* Panel1; // "Abgasanlage", white on blue
    std::array<vcl::TLabel*, 6> Zeilen{};
    vcl::TBevel* Bevel1;
    vcl::TListBox* ListBox1; // the legend
    vcl::TButton* Button1;   // "Legende einblenden"
    vcl::TButton* Button2;   // "Legende ausblenden"
    vcl::TButton* Button3;   // "Schild drucken"

    void Fuellen(const std::array<std::string, 6>& zeilen);
    void Button1Click();
    void Button2Click();
    void Button3Click();

  private:
    std::array<std::string, 6> zeilen_;
    office::TWordApplication WordApplication1;
};

} // namespace tarifo
