// The order dialog "Bestelldaten": the delivery data of an online order of the open
// project. "Weiter" puts the order into the out-box (the upload files and the project's
// ".tbs"/".tbd" copies) once the user confirms, marks it "im Ausgangskorb" and stores the
// order data with the project; "BC Datei erzeugen" writes the offer's article list and
// opens it in the text editor. Its texts are plain German.
#pragma once

#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TForm1;
struct TBestellKopf;

class TForm28 : public vcl::TForm {
  public:
    explicit TForm28(vcl::TComponent* AOwner);

    vcl::TEdit* Edit1;         // "Kundennr.", read-only
    vcl::TEdit* Edit12;        // "Projektdatum", read-only
    vcl::TEdit* Edit9;         // "Belegtyp", read-only
    vcl::TEdit* Edit14;        // "Status", read-only
    vcl::TEdit* Edit15;        // "Datum", read-only
    vcl::TEdit* Edit11;        // "Projekt/Kom."
    vcl::TEdit* Edit13;        // "Bemerkung"
    vcl::TEdit* Edit10;        // "Gewünschter Liefertermin", dd.mm.yyyy
    vcl::TCheckBox* CheckBox1; // "Lieferanschrift"
    vcl::TEdit* Edit2;         // "Anrede"
    vcl::TEdit* Edit3;         // "Name"
    vcl::TEdit* Edit4;         // "Name 2"
    vcl::TEdit* Edit5;         // "Strasse"
    vcl::TEdit* Edit6;         // "Land"
    vcl::TEdit* Edit7;         // "PLZ"
    vcl::TEdit* Edit8;         // "Ort"
    vcl::TButton* Button1;     // "Weiter"
    vcl::TButton* Button2;     // "Abbruch"
    vcl::TButton* Button3;     // "BC Datei erzeugen"
    // Set by the caller; cleared by "Abbruch".
    bool Fortsetzen = false;

    // The order: confirmed, it is written and the dialog closes; an error is shown and
    // the dialog stays open.
    void Button1Click();
    void Button2Click();
    void BCButtonClick();

  private:
    TBestellKopf Kopf(TForm1& form) const;
};

// The button "BS": the project's order data into the dialog, which is shown.
void BestelldatenClick(TForm1& form);
// The button "In BC": with a project open, the dialog's article list.
void BCButtonClick(TForm1& form);

} // namespace tarifo
