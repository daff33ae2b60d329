// The installation window: target, source and desktop folders, the options, and the
// buttons that start the run, show the read-me file and end the program.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "setup/core/installation.h"

#include <string>

namespace montano {

class TForm1 : public vcl::TForm {
  public:
    explicit TForm1(vcl::TComponent* AOwner);

    // The medium: the folder named on the command line, else the program's own folder.
    void QuelleSetzen(const std::string& quelle) { quelle_ = quelle; }

    void holeinfo();
    void AenderKalkDir();
    void DurchsuchenClick();
    void FormKeyUp(uint16_t key);
    void StarteInstallationClick();
    void HelpClick();
    void ExitClick();

    void Activate() override;

    // What the run is given, from the window's fields and what the start found out.
    TInstallationsAuftrag Auftrag() const;

    vcl::TLabel* Label1;
    vcl::TEdit* NachEdit;
    vcl::TCheckBox* CheckBox6;
    vcl::TCheckBox* DurchSuchen;
    vcl::TLabel* Label2;
    vcl::TEdit* VonEdit;
    vcl::TLabel* Label6;
    vcl::TEdit* Edit1;
    vcl::TLabel* Label3;
    vcl::TCheckBox* CheckBox1;
    vcl::TCheckBox* CheckBox3;
    vcl::TLabel* Label4;
    vcl::TImage* Image1;
    vcl::TButton* Button1;
    vcl::TButton* Button4;
    vcl::TButton* Button2;
    vcl::TCheckBox* CheckBox5; // hidden: the Windows NT family
    vcl::TLabel* LabelStatus;  // the status line of the run

    // Whether the last run made a start-menu entry.
    bool EintragGemacht() const { return eintragGemacht_; }

  private:
    void Ausfuehren(const std::function<void()>& handler);

    std::string quelle_;
    // The defaults found on first activation; the fields' values go over them.
    TInstallationsAuftrag standard_;
    bool aktiviert_ = false;
    bool laeuft_ = false;
    bool eintragGemacht_ = false;
};

extern TForm1* Form1;

// The medium's picture "setup.bmp" into the image; nothing when the medium has none.
void BildLaden(vcl::TImage* bild, const std::string& medium);

// Puts the window layer behind the run's services and the run-and-wait routine.
void DiensteEinrichten();

} // namespace montano
