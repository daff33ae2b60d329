// TForm16, the price-generation dialog: which system's tables are generated anew ("Alle"
// or one system) and the mark-up on the list price; the main window's generation reads
// the results after the dialog closed.
#pragma once

#include <string>

#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

struct TPreisdialog;

class TForm16 : public vcl::TForm {
  public:
    explicit TForm16(vcl::TComponent* AOwner);
    void FormCreate();

    // The system list from the main window's slots, the preset mark-up, Generieren cleared.
    void FormShow();
    void ComboBox1Change();
    // Takes a percentage that reads as a number and closes; else the focus goes back into
    // the percentage box and the dialog stays.
    void Button1Click();
    void Button2Click();

    vcl::TLabel* Label1 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;

    // The mark-up offered, as "%3.2f" text.
    std::string Vorgabe;
    bool Generieren = false;
    float AufschlagProzent = 0;
    std::string GenerierSystem;
};

// Registers the dialog and the main window's service that shows it.
void PreisdialogAnmelden();

} // namespace tarifo
