// TForm24, the folder options: the folders and programs of [PATH] in a grid of label and
// value, changed through TForm11, the chooser of a folder or of a program file.
#pragma once

#include <array>
#include <string>

#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

inline constexpr int kOrdnerEintraege = 11;

// TForm11: a folder list below the current folder and, in program mode, the files of the
// mask in it. The result is a folder with its final delimiter or the path of a file;
// empty when nothing was chosen.
class TForm11 : public vcl::TForm {
  public:
    explicit TForm11(vcl::TComponent* AOwner);
    void FormCreate();

    // Shows the folder's subfolders and, in program mode, its files of the mask.
    void OrdnerSetzen(const std::string& ordner);
    const std::string& Ordner() const { return ordner_; }
    // Label1 shows the chosen file (program mode) or the folder.
    void PfadLabelAendern();
    void Button1Click();
    void Button2Click();

    bool ProgrammModus = false;
    std::string Maske = "*.exe";
    std::string Ergebnis;

    vcl::TLabel* Label1 = nullptr;
    vcl::TListBox* OrdnerListe = nullptr; // ".." and the subfolders; a double click enters one
    vcl::TListBox* DateiListe = nullptr;  // program mode only
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;

  private:
    std::string GewaehlteDatei() const;
    std::string ordner_;
};

class TForm24 : public vcl::TForm {
  public:
    explicit TForm24(vcl::TComponent* AOwner);
    void FormCreate();

    void FormShow();
    void PfadAendernClick();
    void OKClick();
    void AbbruchClick();

    // Rows 0 to 9 hold the ten keys of [PATH]; the eleventh entry stays empty.
    std::array<std::string, kOrdnerEintraege> Beschriftungen;
    std::array<std::string, kOrdnerEintraege> Schluessel;
    std::array<std::string, kOrdnerEintraege> Werte;

    // The titles of the grid's two columns.
    vcl::TLabel* LabelEintrag = nullptr;
    vcl::TLabel* LabelSpeicherort = nullptr;
    vcl::TStringGrid* StringGrid1 = nullptr;
    vcl::TButton* AendernButton = nullptr;
    vcl::TButton* OkButton = nullptr;
    vcl::TButton* AbbruchButton = nullptr;
};

// A value as the grid shows it: from 56 characters on the first 3, "..." and the last 50.
std::string OrdnerAnzeige(const std::string& wert);

TForm11* Form11();
TForm24* Form24();

} // namespace tarifo
