// The tender export dialog "Export Gaeb": the bill's name, description, date and
// description text, the system description for every bill section or only the first,
// and the form of the file (GAEB 90 or GAEB 2000). Export writes the open project as a
// ".d81" file into the tender folder. Its texts are plain German.
#pragma once

#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TForm1;

class TExportGaeb : public vcl::TForm {
  public:
    explicit TExportGaeb(vcl::TComponent* AOwner);

    vcl::TButton* Button1; // "E&xport"
    vcl::TButton* Button2; // "A&bbruch"
    vcl::TLabel* Label1;
    vcl::TLabel* Label2;
    vcl::TLabel* Label3;
    vcl::TEdit* Edit1; // the bill's name
    vcl::TEdit* Edit2; // the bill's description
    vcl::TEdit* Edit3; // the bill's date
    vcl::TLabel* Label4;
    vcl::TMemo* Memo1; // the bill's description text
    vcl::TCheckBox* CheckBox1;
    vcl::TRadioButton* RadioButton1; // GAEB 90
    vcl::TRadioButton* RadioButton2; // GAEB 2000
    // True: GAEB 90, false: GAEB 2000.
    bool Gaeb90 = false;

    // The fields from the main window's project.
    void LVBeschreiben();
    // The chosen form into Gaeb90 and the setting [User] Gaeb90.
    void GaebFormatWechsel();
    // Writes the file, tells where and closes; an error is shown and the dialog stays.
    void GaebExportClick();
    void Button2Click();
};

// The menu command "E&xport Gaeb": with a project open, stores the section, presets the
// form from [User] Gaeb90 and shows the dialog.
void ExportGaeb1Click(TForm1& form);

} // namespace tarifo
