// TForm12, the price-list window: the price list of a chosen system built from its working
// tables and written as a spreadsheet into the folder of price lists, or the system's stored
// word-processor list shown.
#pragma once

#include <string>

#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TForm1;

class TForm12 : public vcl::TForm {
  public:
    explicit TForm12(vcl::TComponent* AOwner);
    void FormCreate();
    void FormActivate();

    // The matrix of the chosen system; false when the build stopped (its message shown).
    bool ExcelListendruck();
    // The matrix into a workbook saved as the system's list file, after the question
    // whether an existing one is to be replaced; the saved list is shown.
    void PreislisteFuellen();
    void ExcelZellenFuellenUndSichern(const std::string& datei);
    void PreislisteAnzeigen();
    void ErstellenClick();

    // The folder of finished lists and documents.
    std::string ListenOrdner() const;
    // The system number of the chosen entry; 0 when none is chosen.
    int GewaehltesSystem() const;

    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr; // "Lagerdefinition"
    vcl::TButton* OKButton1 = nullptr;
    vcl::TButton* Button2 = nullptr; // "Excel EW"
    vcl::TButton* Button1 = nullptr; // show the stored list
    vcl::TButton* AbButton2 = nullptr;
    vcl::TLabel* Label1 = nullptr;

    // From the build to the spreadsheet step.
    std::string SystemName;
    std::string ListenName;
    // The list file written last; empty when none was.
    std::string Geschrieben;
};

void PreislistenFensterAnmelden();

} // namespace tarifo
