// The small windows around the run: the agreement that must be accepted first, the
// success dialog at the end, and the never-shown window whose two handlers remove the
// old start-menu group and make the new entries.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "setup/core/installation.h"

#include <string>

namespace montano {

// The manufacturer's address block of the agreement.
inline constexpr const char* kHerstellerAnschrift =
    "Varo Schornsteintechnik GmbH\nAm Werkhof 5\nD-00000 Talbruck\n"
    "Telefon 00000 / 000-0\nTelefax 00000 / 000-99";

class TForm2 : public vcl::TForm {
  public:
    explicit TForm2(vcl::TComponent* AOwner);

    // Fills the dialog for the medium (the agreement text "Lizenz.txt"; raises
    // EInstallation when it cannot be read), shows it modally and tells whether the
    // agreement was accepted.
    bool Zeigen(const TMedium& medium);

    void FormShow();
    void CheckBox1Click();
    void Button1Click();

    bool Akzeptiert() const { return akzeptiert_; }

    vcl::TLabel* Label1;
    vcl::TLabel* Label2;
    vcl::TMemo* Memo1;
    vcl::TCheckBox* CheckBox1;
    vcl::TButton* Button1;

  private:
    TMedium medium_;
    bool akzeptiert_ = false;
};

class TForm3 : public vcl::TForm {
  public:
    explicit TForm3(vcl::TComponent* AOwner);
    void StartmenuLoeschen();
    void StartmenuNeu();

    vcl::TButton* Button3;
    vcl::TButton* Button4;
};

class TForm5 : public vcl::TForm {
  public:
    explicit TForm5(vcl::TComponent* AOwner);

    vcl::TImage* Image1;
    vcl::TLabel* Label1;
    vcl::TLabel* Label2;
    vcl::TButton* Button1;
};

extern TForm2* Form2;
extern TForm3* Form3;
extern TForm5* Form5;

} // namespace montano
