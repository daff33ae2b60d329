// TForm14, the dialog that copies a section to another one: nine radio buttons for the
// target sections 2 to 10 (section 1 carries the project data and is never a target).
#pragma once

#include "platform/rtl/array.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TForm14 : public vcl::TForm {
  public:
    explicit TForm14(vcl::TComponent* AOwner);
    // Translates the window.
    void FormCreate();

    vcl::TLabel* Label1 = nullptr;
    rtl::Array<vcl::TRadioButton*, 2, 10> Ziele{};
    vcl::TButton* OkButton = nullptr;
    vcl::TButton* AbbruchButton = nullptr;

    // Set by OK: the last ticked target (2 to 10) and how many were ticked; Cancel sets
    // both to 0.
    int Ziel = 0;
    int Anzahl = 0;
};

} // namespace tarifo
