// The two dialogs that tie a section to a product system and a nominal width: TForm3,
// the section assignment (name, system, width, object discount and how the section is
// filled), and TForm19, the nominal-width change. Both read the main window's system
// table and report their choice in flags and control values the caller reads.
#pragma once

#include <string>

#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

inline constexpr const char* kAbschnittsnamen = "abschnitt.bez";
inline constexpr const char* kLeererAbschnitt = "-----";
// A section stored under this name is opened as a free one, its positions with it.
inline constexpr const char* kLeerMarke = "<LEER>";

// The help file of a system code; empty for a code without one.
std::string HilfeDatei(int code);

// Reads the discount as Pascal's Val does ("." only); where reading stops at a
// character, that character becomes a point and the text is read once more. The value in
// single precision; false when the second reading fails too.
bool ProzentLesen(const std::string& text, float& wert);

class TForm3 : public vcl::TForm {
  public:
    explicit TForm3(vcl::TComponent* AOwner);

    vcl::TLabel* Label1 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr; // the section name, with the user's name list
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TComboBox* ComboBoxSysteme = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TComboBox* ComboBoxDN = nullptr;
    vcl::TLabel* Label4 = nullptr; // "% Objekt"
    vcl::TEdit* Edit2 = nullptr;
    vcl::TLabel* Label5 = nullptr; // "Beschreibung"
    vcl::TMemo* Memo1 = nullptr;
    vcl::TButton* OkKnopf = nullptr; // "manuell"
    vcl::TButton* Button1 = nullptr; // "automatisch"
    vcl::TButton* button2 = nullptr; // "EN 13384"
    vcl::TButton* AbbruchKnopf = nullptr;

    // Set by the caller before each showing.
    int AktSystem = 0;
    int AktDN = 0;

    bool Abgebrochen = false;
    bool EingabenOk = false;
    bool ProzentOk = false;
    bool Manuell = false;
    bool Automatisch = false;
    bool MitEN13384 = false;
    bool SystemUnveraendert = false;

    void FormCreate();
    void ErgebnisLeeren();
    void InitBoxSysBoxDN();
    void cSysClick();
    void ButtonSetzen();
    void HilfTextSetzen();
    bool EingabenVollstaendig() const;
    bool ProzentNormieren();
    void OkKnopfClick();
    void Button1Click();
    void button2Click();
    void AbbruchKnopfClick();
    void SpeedButton1Click();
    void SpeedButton2Click();

  private:
    // The number and the system code of the entry whose name is the chosen system's; 0
    // when none.
    int GewaehlteNummer() const;
    int GewaehlterCode() const;
    std::string NamensDatei() const;
    // The name list from the file; false when it could not be read.
    bool NamenLaden();
    void NamenSchreiben();
};

class TForm19 : public vcl::TForm {
  public:
    explicit TForm19(vcl::TComponent* AOwner);

    vcl::TLabel* Label1 = nullptr; // "Neue Nennweite"
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TLabel* Label2 = nullptr; // "mm"
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;

    // The name of the section's system, as the main window's system label shows it.
    std::string SystemName;
    int VorwahlIndex = 0;
    bool Abgebrochen = false;
    bool Bestaetigt = false;

    void FormCreate();
    void activeclick();
};

// Registers both dialogs and installs the main window's services that show them.
void AbschnittsdialogeAnmelden();

} // namespace tarifo
