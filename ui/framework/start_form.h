// The start window shown while Ofenix starts: the start picture of the edition, three text
// lines and a progress bar of 22 steps that the start-up and every window created advance.
#pragma once

#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace ofenix {

inline constexpr int StartSchritte = 22;

class TStartForm : public vcl::TForm {
  public:
    explicit TStartForm(vcl::TComponent* owner);
    ~TStartForm() override;
    void FormCreate(vcl::TObject* sender);

    vcl::TImage* Bild = nullptr;
    vcl::TLabel* Zeile1 = nullptr;
    vcl::TLabel* Zeile2 = nullptr;
    vcl::TLabel* Zeile3 = nullptr;
    vcl::TProgressBar* Balken = nullptr;
};

// The start window while it exists.
extern TStartForm* StartFenster;

// n steps of the bar, never beyond its end; only in the interactive modes.
void P_StartFortschritt(int n);
// Lets every window created advance the bar.
void P_StartFensterInstallieren();

} // namespace ofenix
