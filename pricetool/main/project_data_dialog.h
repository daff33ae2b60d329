// TForm2, the project-data dialog of a new project: the file name, the project texts and
// date, the offer kind and the customer's address; from it the customer conditions are
// opened and, in the manufacturer's internal mode, a customer is taken over from the
// sales information system's hand-over file "Ueber.Dat".
#pragma once

#include <string>
#include <string_view>

#include "pricetool/main/section_record.h"

#include "platform/rtl/array.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

// What the caller puts into the dialog and takes from it: the folder it shows, its edit
// fields 1 to 15 (the text lines 1 to 15 of record 1) and the offer kind (0 to 2).
struct TProjektdaten {
    std::string Ordner;
    rtl::Array<std::string, 1, 15> Felder;
    int Angebotsart = 0;
};

// The first record of the hand-over file: texts of at most 40 characters.
struct TKedoSatz {
    std::string Kundennr, Name1, Name2, Strasse, Ort, Telefon, Telefax;
    rtl::Array<std::string, 1, 23> Rabatt1; // first discount per group, as text
    rtl::Array<std::string, 1, 23> Rabatt2; // second discount
};
inline constexpr std::size_t kKedoSatzGroesse = 3252;
// [PATH] key of the hand-over file and the path it has when the key is empty.
inline constexpr const char* kKedoSchluessel = "UeberDat";
inline constexpr const char* kKedoVorgabe = "c:\\varoadm\\Ueber.Dat";

// False when the file is shorter than one record.
bool KedoLesen(std::string_view bytes, TKedoSatz& satz);
// The two discounts a and b of a group as one: 100 - (100 - a) x (100 - b) / 100. The
// texts come from another program: a point is taken as decimal separator as well as the
// comma. rtl::EConvertError when either is no number.
double KedoRabatt(const std::string& a, const std::string& b);

class TForm2 : public vcl::TForm {
  public:
    explicit TForm2(vcl::TComponent* AOwner);
    // Translates the window.
    void FormCreate();

    // The record whose conditions the buttons edit (record 1 of the project the dialog is
    // for); the open project's record 1 when none is set.
    TAbschnittSatz* Kopf = nullptr;
    // Set by OK, cleared by Abbruch; the caller clears it before showing the dialog.
    bool Akzeptiert = false;

    void FormShow();
    void WeiterClick();
    void AbbruchClick();
    void AngebotsNummerClick();
    // The conditions dialog behind its access code, in the mode the conditions dialog is
    // in: customer conditions into Kopf, purchase conditions into [WG].
    void ArtgrpClick();
    void VaroKedoButtonClick();
    void BitBtn1Click();

    void DatenSetzen(const TProjektdaten& daten);
    TProjektdaten Daten() const;

    vcl::TLabel* PathLabel = nullptr;
    // Edit1 to Edit15: field k is text line k of record 1.
    rtl::Array<vcl::TEdit*, 1, 15> Felder{};
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TButton* Button5 = nullptr; // conditions
    vcl::TButton* FButton = nullptr; // customer take-over, "Varo intern" only
    vcl::TButton* Button3 = nullptr; // OK
    vcl::TButton* Button4 = nullptr; // Abbruch
    vcl::TButton* BitBtn1 = nullptr; // print

  private:
    TAbschnittSatz& ZielSatz();
};

// The program's project-data dialog; nullptr when the start created another window under
// its name.
TForm2* Form2();

// Shows the dialog with the data; its condition buttons edit kopf. True when accepted,
// the data then hold the fields as the user left them.
bool ProjektdatenZeigen(TProjektdaten& daten, TAbschnittSatz& kopf);

} // namespace tarifo
