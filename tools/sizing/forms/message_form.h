// The large message window of varoauslegung.
#pragma once

#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

#include <string>

namespace varoauslegung {

class Tmsg : public vcl::TForm {
  public:
    explicit Tmsg(vcl::TComponent* AOwner);

    vcl::TLabel* msgl;
    vcl::TButton* Button1; // "OK"

    // Shows the text modally until "OK".
    void Zeigen(const std::string& text);
};

} // namespace varoauslegung
