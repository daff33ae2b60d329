/*
 * Shows hints whose look depends on a marker at the start of the text: one kind gets a ruled line
 * and a place above the pointer position, two are drawn as indented text, and unmarked hints are
 * left to the base class. The window is measured in CalcHintRect, moved in ActivateHint and drawn
 * in Paint; measuring and drawing must use the same font size.
 */
#include "ui/framework/hint_window.h"

#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "platform/vcl/application.h"
#include "ui/framework/design.h"

namespace ofenix {

bool f_HintGrafik(std::string_view hint) {
    // The marker counts only at position 1, not further inside the text.
    return f_GrossKleinPos("#G", hint) == 1;
}
bool f_HintBlock(std::string_view hint) {
    return f_GrossKleinPos("#B", hint) == 1;
}
bool f_HintText(std::string_view hint) {
    return f_GrossKleinPos("#T", hint) == 1;
}

TzqHintWindowClass::TzqHintWindowClass(vcl::TComponent* AOwner) : vcl::THintWindow(AOwner) {
    // The layer's canvas takes the window's font each time it paints.
    Font().SetName("Arial");
}

void TzqHintWindowClass::ActivateHint(vcl::TRect r, const std::string& hint) {
    Font().SetCharset(static_cast<vcl::TFontCharset>(f_SprachZeichensatz()));
    // Three characters are just a marker and the one after it, so nothing would remain to draw.
    // Stopping here also keeps substr(3) in Paint within the text.
    if (hint.size() <= 3) return;
    if (f_HintGrafik(hint)) {
        r.Right += 32;
        r.Bottom += 16;
        // Centres the enlarged window on its old left edge and ends it 60 above its old top. For
        // example (100, 200, 200, 240) grows to (100, 200, 232, 256); dx is -66 and dy -116,
        // giving (34, 84, 166, 140).
        const int dx = (r.Left - r.Right) / 2;
        const int dy = r.Top - r.Bottom - 60;
        r = vcl::Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
    }
    vcl::THintWindow::ActivateHint(r, hint);
}

vcl::TRect TzqHintWindowClass::CalcHintRect(int maxWidth, const std::string& hint) {
    // Paint draws in HintSchriftGrad; a window measured in the smaller hint font of the
    // class library cut off the last words of a hint that runs over two lines.
    const int groesse = Font().Size();
    Font().SetSize(HintSchriftGrad);
    const vcl::TRect r = vcl::THintWindow::CalcHintRect(maxWidth, hint);
    Font().SetSize(groesse);
    return r;
}

void TzqHintWindowClass::Paint() {
    vcl::TCanvas& c = Canvas();
    c.Font().SetSize(HintSchriftGrad);
    vcl::TRect r = ClientRect();
    const std::string hint = Caption();
    constexpr unsigned flags = vcl::DT_WORDBREAK | vcl::DT_NOPREFIX;
    if (f_HintGrafik(hint)) {
        const std::string text = hint.substr(3);
        r.Top += 3;
        c.Pen().SetStyle(vcl::psSolid);
        c.Pen().SetWidth(1);
        c.Pen().SetColor(vcl::RGB(158, 186, 143));
        // One and a half text heights down: with a height of 16 and r.Top at 3 the line lies at
        // 27, in the middle of the second text row.
        const int y = r.Top + 3 * c.TextHeight("H") / 2;
        c.MoveTo(r.Left, y);
        c.LineTo(r.Right, y);
        c.Brush().SetStyle(vcl::bsClear);
        c.DrawText(text, r, flags);
    } else if (f_HintBlock(hint) || f_HintText(hint)) {
        // Three blanks replace the three characters cut off, which indents the first row.
        const std::string text = "   " + hint.substr(3);
        c.Brush().SetStyle(vcl::bsClear);
        c.DrawText(text, r, flags);
    } else {
        vcl::THintWindow::Paint();
    }
}

void P_HintFensterKlasseSetzen() {
    // The VCL creates its hint window when ShowHint turns on, so the class is exchanged while it
    // is off.
    vcl::Application->SetShowHint(false);
    vcl::Application->SetHintWindowClass(vcl::HintWindowClassOf<TzqHintWindowClass>());
    vcl::Application->SetShowHint(true);
}

} // namespace ofenix
