// TForm7, the user settings: the user's firm data, the document switches, the program
// options and the manufacturer's internal mode ("Varo intern"), kept in [USER] of the
// settings file. The dialog edits the user data the main window read at start.
#pragma once

#include <string>

#include "pricetool/main/settings_file.h"

#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TForm7 : public vcl::TForm {
  public:
    explicit TForm7(vcl::TComponent* AOwner);
    // Builds the logo list and translates the window.
    void FormCreate();

    // Puts the user data into the controls; OK writes the controls back into them.
    void DatenZeigen(TAnwenderdaten& daten);
    // The tax field holds a number (a point becomes the comma); otherwise the message
    // "Gültige Zahl eingeben" and false.
    bool Zahlen();
    bool ZahlGueltig = false;

    void WeiterClick();
    void AbbruchClick();
    void VaroADMClick();
    void EKPreiseClick();
    void LiefernachweisClick();
    void OrdnerEInstellungen();
    // [USER] written from the data in one write of the file.
    void SchreibeAnwenderdaten();

    vcl::TEdit* Edit1 = nullptr; // mwst
    vcl::TEdit* Edit2 = nullptr; // kundennr
    // Edit4 to Edit10: name1, name2, strasse, ort, telefon, telefax, mobil.
    vcl::TEdit* Adresse[7] = {};
    vcl::TCheckBox* Briefkopf = nullptr;
    vcl::TCheckBox* LvText = nullptr;
    vcl::TCheckBox* Editor = nullptr;
    vcl::TCheckBox* VaroIntern = nullptr;
    vcl::TCheckBox* Online = nullptr;
    vcl::TCheckBox* Wiedervorlage = nullptr;
    vcl::TCheckBox* Skizzendruck = nullptr;
    vcl::TComboBox* Logo = nullptr;
    vcl::TComboBox* Bestellung = nullptr; // hidden
    vcl::TButton* EKPreise = nullptr;
    vcl::TButton* Liefernachweis = nullptr;
    vcl::TButton* Ordneroptionen = nullptr;
    vcl::TButton* OkButton = nullptr;
    vcl::TButton* AbbruchButton = nullptr;

  private:
    TAnwenderdaten* daten_ = nullptr;
    TAnwenderdaten ohneHauptfenster_;
    TAnwenderdaten& Daten() { return daten_ ? *daten_ : ohneHauptfenster_; }
};

// The program's user-settings dialog; nullptr when the start created another window
// under its name.
TForm7* Form7();

// Opens a file of the program folder in the text editor of the outside programs.
void TextEditorStarten(const std::string& datei, int fensterZustand);

} // namespace tarifo
