// The application's hint window. A hint starts with a three-character prefix that says
// what it belongs to: "#B0" caption labels of value fields, "#T0" page texts, "#G0"
// elements of the schematic (drawn as a heading with a line, above the mouse).
#pragma once

#include <string_view>

#include "platform/vcl/forms.h"

namespace ofenix {

// Only the first two characters count, in either letter case.
bool f_HintGrafik(std::string_view hint);
bool f_HintBlock(std::string_view hint);
bool f_HintText(std::string_view hint);

class TzqHintWindowClass : public vcl::THintWindow {
  public:
    explicit TzqHintWindowClass(vcl::TComponent* AOwner);
    // Hints of three characters or fewer are not shown.
    void ActivateHint(vcl::TRect rect, const std::string& hint) override;
    // Measured in the size the hint is painted in (HintSchriftGrad).
    vcl::TRect CalcHintRect(int maxWidth, const std::string& hint) override;
    void Paint() override;
};

// Makes the application's hint window anew from TzqHintWindowClass (once at start-up,
// before the first window).
void P_HintFensterKlasseSetzen();

} // namespace ofenix
