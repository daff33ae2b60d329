// The classification window "Klassifizierung DIN V 18160": system, designation,
// installation and nominal width give the system designation, thermal resistance and
// distance, shown as the preview of the identification plate and typed into "schild.doc"
// in the project folder on "Drucken". Its texts are plain German.
#pragma once

#include "pricetool/config/classification.h"

#include "platform/office/word.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

#include <array>
#include <string>

namespace tarifo {

// The folder the plate documents are saved in: the main window's project folder, with its
// delimiter; empty (the current folder) without a main window.
std::string PlattenOrdner();

class Twaehlesys : public vcl::TForm {
  public:
    explicit Twaehlesys(vcl::TComponent* AOwner);

    vcl::TLabel* Label1;       // "System:" of the main window
    vcl::TComboBox* ComboBox2; // the systems
    vcl::TLabel* Label2;
    vcl::TListBox* ListBox1; // the designations of the system
    vcl::TLabel* Label3;
    vcl::TComboBox* ComboBox3; // the installation choices
    vcl::TLabel* Label4;       // "Nennweite: mm"
    vcl::TComboBox* ComboBox1; // the nominal widths
    vcl::TLabel* Label5;       // "Typenschild"
    vcl::TPanel* Panel1;       // the plate preview
    vcl::TLabel* LabelKopf;    // "Abgasanlage"
    vcl::TLabel* LabelHersteller;
    std::array<vcl::TLabel*, 8> Links{};
    std::array<vcl::TLabel*, 8> Rechts{};
    vcl::TButton* Button3; // "&Drucken"
    vcl::TButton* Button2; // "A&bbruch"
    // The product lines and "Berechne", which open the data sheets and from there the
    // plate sheet with its document.
    vcl::TLabel* Label6; // "Datenblatt"
    vcl::TComboBox* ComboBox4;
    vcl::TButton* Button1;

    // The values of the last computation; the distance stays between computations.
    TKlassifizierung Klasse;
    TSchildVorschau Vorschau{};

    void ini();
    void SystemChange();
    void Rechne18160();
    void Button3Click();
    // Opens the data sheet of the chosen product line.
    void Button1Click();

  private:
    office::TWordApplication WordApplication1;
};

} // namespace tarifo
