// The planning assistant: two small steps lead a user who does not know the product range
// to a section (the kind of work and the location, then the system, its width and what to
// produce). The second step writes "Assi.Dat" for the main window: five records of
// string[80] (section name, system name, start length "0", width, system code).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

inline constexpr const char* kAssiDatei = "Assi.Dat";
inline constexpr std::size_t kAssiSatzGroesse = 81;

struct TAssiDaten {
    std::string Name, System, Laenge, Nennweite, Code;
    bool operator==(const TAssiDaten&) const = default;
};
void AssiSchreiben(const std::string& datei, const TAssiDaten& daten);
// EInOutError when the file is missing or holds fewer than five records.
TAssiDaten AssiLesen(const std::string& datei);

// The systems of the second step: caption, system position, help file.
struct TAssiSystem {
    const char* Caption;
    int Position;
    const char* Hilfe;
};
inline constexpr int kAssiSysteme = 8;
const std::array<TAssiSystem, kAssiSysteme>& AssiSysteme();
// The systems step 1 enables for its answers, and the one it selects (index into
// AssiSysteme).
struct TAssiFreigabe {
    std::array<bool, kAssiSysteme> An{};
    int Gewaehlt = 0;
};
TAssiFreigabe AssiFreigabe(bool neubau, bool amGebaeude);
// The width list entry a choice becomes: "DW/FU" cannot take the first entry, "EW/FU" no
// entry after the fourteenth.
int AssiNennweiteKorrigieren(int system, int index);

// The first name of the section-assignment dialog's sorted name list: the lines of
// "abschnitt.bez" of the folder, or the dialog's own names while that file is missing.
std::string ErsterAbschnittsname(const std::string& ordner);

class TForm17 : public vcl::TForm {
  public:
    explicit TForm17(vcl::TComponent* AOwner);

    vcl::TGroupBox* GroupSan = nullptr;
    vcl::TRadioButton* RBSanieren = nullptr;
    vcl::TRadioButton* RBNeu = nullptr;
    vcl::TGroupBox* GroupGeb = nullptr;
    vcl::TRadioButton* ImGeb = nullptr;
    vcl::TRadioButton* AmGeb = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TButton* AbbruchButton = nullptr;
    vcl::TButton* AuswahlButton = nullptr;
    bool Abgebrochen = true;

    void FormCreate();
    void FormShow();
    void AuswahlClick();
};

class TForm18 : public vcl::TForm {
  public:
    explicit TForm18(vcl::TComponent* AOwner);

    vcl::TGroupBox* GroupSystem = nullptr;
    std::array<vcl::TRadioButton*, kAssiSysteme> SystemButton{};
    std::array<vcl::TImage*, kAssiSysteme> Bild{};
    std::array<bool, kAssiSysteme> Gezeichnet{};
    vcl::TLabel* LabelDN = nullptr;
    vcl::TComboBox* ComboDN = nullptr;
    vcl::TLabel* LabelMm = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    vcl::TGroupBox* GroupErstellen = nullptr;
    vcl::TButton* AngebotButton = nullptr;
    vcl::TButton* LVButton = nullptr;
    vcl::TButton* ListeButton = nullptr;
    vcl::TButton* AbbruchButton = nullptr;

    bool Abgebrochen = false;
    bool MitAngebot = false;
    bool MitLV = false;
    int Gewaehlt = 0; // index into AssiSysteme
    // The program folder with its trailing delimiter: help files, "abschnitt.bez", "Assi.Dat".
    std::string Ordner;

    // Enables the systems of step 1's answer and selects one.
    void Freigeben(const TAssiFreigabe& f);
    void SystemClick(int index);
    void NennweiteGeaendert();
    // Shows the system's picture alone, drawn at its first showing.
    void BildZeigen(int index);
    void Fertig(bool angebot, bool lv);
    // The flags cleared and the first picture shown, before each showing.
    void Zuruecksetzen();

  private:
    bool aendernd_ = false;
};

void AssistentAnmelden();

} // namespace tarifo
