// Long operations (output jobs, the calculation, saving a file, the project index) run on
// the user-interface thread. One of them at a time is the running operation: it shows the
// progress window with a title, a text, a bar and an abort button, advances the bar, lets
// pending window messages through at each step, and ends or is aborted with an optional
// message.
#pragma once

#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/framework/base_form.h"

#include <cstdint>
#include <string>

namespace ofenix {

// Kinds: 0 none; 1..5 an output job to that target (1, 2 paged to the printer, 3 clipboard,
// 4 text editor, 5 file); 6 the calculation; 7 the results text of several-appliance
// systems; 9 saving a file; any other positive kind has general texts.
struct TProzess {
    std::int32_t Art;
    std::string Titel;
    std::string Text;
    std::string EndeText;
    std::string AbbruchText;
    // The bar's maximum; -1 shows no window.
    std::int32_t Maximum;
    // Set by an abort and kept until the next operation starts.
    bool Abgebrochen;
};
extern TProzess Prozess;

class TProzessForm : public TzqForm {
  public:
    explicit TProzessForm(vcl::TComponent* owner);
    void Ausrichten() override;
    void Resize() override;

    vcl::TProgressBar* Balken = nullptr;
    vcl::TLabel* Label1 = nullptr; // the operation's text
    vcl::TLabel* Label2 = nullptr; // a second line a caller may fill
    vcl::TButton* AbbruchKnopf = nullptr;

  private:
    void Mitten();
};

// The progress window of the program, nullptr before it exists.
TProzessForm* f_ProzessForm();

// Starts an operation; false, changing nothing, while one runs. `zeigen` asks for the window.
bool f_ProzessStarten(std::int32_t art, std::int32_t maximum, std::int32_t nummer, bool zeigen);
bool f_ProzessLaeuft();
bool f_ProzessAktiv();
// Advances the bar by n (not for output to a file) and lets pending window messages through.
void P_ProzessSchritt(std::int32_t n, bool zeigen);
void P_ProzessSchrittEins();
// Message n of the message list with its first three "%%" replaced by a, b and c becomes the
// window's text; only while an operation runs.
void P_ProzessText(std::int64_t n, const std::string& a, const std::string& b, const std::string& c);
// The second line of the window; only while an operation runs.
void P_ProzessZeile2(const std::string& text);
void P_ProzessBeenden(bool endeMeldung, bool fensterSchliessen);
void P_ProzessAbbrechen(bool abbruchMeldung);
void P_ProzessZuruecksetzen();

// Puts the running operation behind the progress services that the file layer and the
// calculation call.
void P_ProzessDiensteInstallieren();

} // namespace ofenix
