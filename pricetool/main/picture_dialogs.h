// The picture viewer TBildview, which shows a picture in full size and hands it to the
// project's sketch, and the picture album TForm25, which browses the pictures of the
// folder "images" with a preview.
#pragma once

#include <string>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TBildview : public vcl::TForm {
  public:
    explicit TBildview(vcl::TComponent* AOwner);
    // Alt+D: the window's picture kept as the sketch, then offered for printing.
    void FormKeyDown(std::uint16_t& Key, vcl::TShiftState Shift);
    // Shows the picture at its own size.
    void BildSetzen(const vcl::TPicture& bild);

    vcl::TImage* Image1 = nullptr;
};

// The preview frame's width for a picture of w by h pixels in a frame 160 high.
int VorschauBreite(int w, int h);

class TForm25 : public vcl::TForm {
  public:
    explicit TForm25(vcl::TComponent* AOwner);
    void FormCreate();
    void FormShow();
    void FileListBox1Click();
    void Button1Click();
    void Button2Click();

    // The folder shown, with its trailing delimiter.
    std::string Ordner;
    // Shows a folder's sub-folders and its files that match the mask.
    void OrdnerZeigen(const std::string& ordner);

    vcl::TListBox* DirectoryListBox1 = nullptr;
    vcl::TListBox* FileListBox1 = nullptr;
    vcl::TComboBox* FilterComboBox1 = nullptr;
    vcl::TEdit* Maske = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TButton* Button1 = nullptr; // full size
    vcl::TButton* Button2 = nullptr; // Abbruch

  private:
    void FilterWaehlen(int eintrag);
    void OrdnerWechseln();
};

TBildview* Bildview();
TForm25* Form25();
// Registers both windows for the start.
void BildfensterAnmelden();

} // namespace tarifo
