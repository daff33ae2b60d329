// The help window: a title line, a read-only rich text and, with the flag pictures of the
// program folder, a picture at the top right; three small buttons save the text, write an
// e-mail and open a web page. Created once and reused; the shell's help routines fill it.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "ui/framework/base_form.h"
#include "ui/framework/speed_button.h"

#include <cstdint>
#include <string>

namespace ofenix {

// Esc in the text closes the window.
class THilfeRichEdit : public vcl::TRichEdit {
  public:
    using vcl::TRichEdit::TRichEdit;
    void KeyDown(std::uint16_t& key, vcl::TShiftState shift) override;
};

class THilfeLabel : public vcl::TLabel {
  public:
    using vcl::TLabel::TLabel;
};

class THilfeLiRandLabel : public vcl::TLabel {
  public:
    using vcl::TLabel::TLabel;
};

class THilfeImage : public vcl::TImage {
  public:
    using vcl::TImage::TImage;
};

class THilfeBevel : public vcl::TBevel {
  public:
    using vcl::TBevel::TBevel;
};

// Display modes: the small help window and the large information window.
enum : std::int32_t { HilfeModusKlein = 1, HilfeModusGross = 2 };

class THilfeForm : public TzqForm {
  public:
    explicit THilfeForm(vcl::TComponent* owner);

    void KeyDown(std::uint16_t& key, vcl::TShiftState shift) override;
    void Resize() override;
    // Saves the rich text in a file the user chooses.
    void TextSpeichernKlick(vcl::TObject* sender);

    std::int32_t Anzeigemodus = HilfeModusKlein;
    THilfeRichEdit* Text = nullptr;
    THilfeLabel* Titel = nullptr;
    THilfeLiRandLabel* Rand = nullptr;
    THilfeImage* Bild = nullptr;
    THilfeBevel* Linie = nullptr;
    std::string WebAdresse;
    std::string MailAdresse;
    TzqSpeedButton* MailKnopf = nullptr;
    TzqSpeedButton* WebKnopf = nullptr;
    TzqSpeedButton* SpeichernKnopf = nullptr;
};

// Both flag-picture files ("ofe_FLG.idx", "ofe_FLG.jps") are in the program folder; decided
// when the window is made.
extern bool FlaggenBilder;

// The help window of the program, nullptr before it exists.
THilfeForm* f_HilfeForm();
// Lets the window placement read the window's display mode.
void P_HilfeFensterInstallieren();

} // namespace ofenix
