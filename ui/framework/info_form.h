// The appliance info window: a small window of 4 x 8 labels in which the heat-generator
// search shows the data of the highlighted match.
#pragma once

#include "platform/rtl/array.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace ofenix {

inline constexpr int InfoSpalten = 4;
inline constexpr int InfoZeilen = 8;

class TWerzInfoForm : public vcl::TForm {
  public:
    explicit TWerzInfoForm(vcl::TComponent* owner);
    ~TWerzInfoForm() override;
    void FormCreate(vcl::TObject* sender);

    // Widens each column to its widest caption (never below its standard width) and places
    // the columns side by side again; the client width the visible columns need.
    int SpaltenAnpassen();

    // Index column x 8 + row.
    rtl::Array<vcl::TLabel*, 0, InfoSpalten * InfoZeilen - 1> Labels{};
    vcl::TLabel* Label(int spalte, int zeile) const { return Labels[spalte * InfoZeilen + zeile]; }

  protected:
    // A window manager may hand the window the keyboard all the same: a key pressed in it goes
    // back to the result list (Esc closes the window first).
    void KeyDown(std::uint16_t& key, vcl::TShiftState shift) override;
    void KeyPress(char& key) override;
};

// The info window the start made, nullptr before it exists and after it is gone.
extern TWerzInfoForm* WerzInfoForm;

} // namespace ofenix
