// TForm9, the project search: the projects of the project folder ("*.kl*") whose project
// data (text lines 1 to 15 of the first record) contain a text, listed by file name.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

// The names (without folder, sorted, whole) of the project files of the folder whose
// project data contain the text, letters a to z compared in either case. A ".klk" file is read in its own record layout; a file too short to hold a first
// record is passed over. An empty text finds nothing.
std::vector<std::string> ProjekteSuchen(const std::string& ordner, const std::string& text);

class TForm9 : public vcl::TForm {
  public:
    explicit TForm9(vcl::TComponent* AOwner);
    void suchenInit();

    // The searched folder, with or without its trailing delimiter.
    std::string Ordner;
    std::string Suchtext;
    // The chosen project file with its folder.
    std::string Ergebnis;
    // The found files' whole names: the list shows at most 80 characters of each, and a
    // row's object is the index of its name here.
    std::vector<std::string> Dateien;
    bool Gefunden = false;
    bool Akzeptiert = false;

    void suchProz();
    void StartClick();
    void nameClick();
    void AbClick();

    vcl::TLabel* Label1 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TListBox* ListBox1 = nullptr;
    vcl::TButton* OeffnenButton = nullptr;
    vcl::TButton* AbbruchButton = nullptr;
    vcl::TButton* StartButton = nullptr;
};

TForm9* Form9();

// Installs the search as the main window's service and empties its text at the start.
void ProjektsucheAnmelden();

} // namespace tarifo
