// The start window: shown while the program starts, with the program's name, its version,
// a third line and a progress bar that the start and the creation of each window advance.
#pragma once

#include "platform/vcl/forms.h"

namespace vcl {
class TLabel;
class TProgressBar;
} // namespace vcl

namespace ofenix {

class TStartForm : public vcl::TForm {
  public:
    explicit TStartForm(vcl::TComponent* owner);
    ~TStartForm() override;

    vcl::TLabel* TitelLabel = nullptr;
    vcl::TLabel* VersionLabel = nullptr;
    vcl::TLabel* InfoLabel = nullptr;
    vcl::TProgressBar* Fortschritt = nullptr;
};

// The window while the start runs, null otherwise.
extern TStartForm* StartForm;

// Advances the progress bar of the start window by n steps (nothing without the window).
void P_StartFortschritt(int schritte);

} // namespace ofenix
