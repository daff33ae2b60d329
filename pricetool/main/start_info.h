// The start information window, shown from "StartInfo.txt" while the setting asks for it,
// the placing of Tarifo's windows in the middle of the screen, and the result window that
// shows the cross-section page "qb.htm". There is no browser control on this system: the
// result window shows the page's text and, beside it, the first picture the page names.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

class TStartInfoForm : public vcl::TForm {
  public:
    explicit TStartInfoForm(vcl::TComponent* AOwner);
    void FormCreate();
    // Writes [General] StartInfoForm = "0" when the box is ticked, then closes.
    void Button1Click();

    vcl::TMemo* Memo1 = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;
    vcl::TButton* Button1 = nullptr;
};

class TForm35 : public vcl::TForm {
  public:
    explicit TForm35(vcl::TComponent* AOwner);
    // Loads "qb.htm" of the program folder; its picture is shown when the file exists.
    void ini();

    vcl::TMemo* Memo1 = nullptr;
    vcl::TImage* Image1 = nullptr;
};

// The file named by the first "src" attribute of a page (entities decoded); empty when
// the page names none.
std::string HtmlErstesBild(std::string_view html);

// The windows placed in the middle of the screen at every activation of the main window.
extern const std::array<std::string_view, 36> kZentrierteFenster;

// The text a page shows: line breaks for "<br>", a rule for "<hr>", tags and the head
// left out, the common entities decoded.
std::string HtmlAlsText(std::string_view html);

// Registers both windows and installs the start information of the main window.
void StartInfoAnmelden();
// Shows the result window modally.
void ErgebnisFensterZeigen();

} // namespace tarifo
