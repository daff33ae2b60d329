// Tarifo's side of running a program and waiting for it: while the program runs, the
// program's windows stay painted but take no input, and a small window lets the user give
// up waiting (the program then runs on). A program that cannot be started is reported.
#pragma once

#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TWarteFenster : public vcl::TForm {
  public:
    explicit TWarteFenster(vcl::TComponent* AOwner);

    vcl::TLabel* Label1 = nullptr;
    vcl::TButton* AufgebenButton = nullptr;
    // Set by the button; cleared when a wait begins.
    bool Aufgegeben = false;
};

// The wait window while a wait runs; nullptr otherwise.
TWarteFenster* WarteFenster();

// Installs the window hooks of the run-and-wait thread.
void WarteDiensteEinsetzen();

} // namespace tarifo
