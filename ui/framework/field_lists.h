// The lists of the fields: the owner-drawn list box (one empty row per entry of the
// field's item list), the borderless drop-down window that holds it, and the small search
// window of the type-ahead search.
#pragma once

#include <cstdint>
#include <string>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"
#include "ui/framework/speed_button.h"

namespace ofenix {

class TzqMultiEdit;

class TzqMultiEditListBox : public vcl::TListBox {
  public:
    explicit TzqMultiEditListBox(TzqMultiEdit* feld);
    int GetDlgCode() const override;
    bool DoMouseWheelUp(vcl::TShiftState Shift, vcl::TPoint MousePos) override;
    bool DoMouseWheelDown(vcl::TShiftState Shift, vcl::TPoint MousePos) override;
    void MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override;
    void DblClick() override;
    void KeyPress(char& Key) override;
    void KeyDown(std::uint16_t& Key, vcl::TShiftState Shift) override;
    void KeyUp(std::uint16_t& Key, vcl::TShiftState Shift) override;

    // The row with the selection (in a multi-select list the caret); -1 without rows.
    int AktuelleZeile() const;
    // Highlighting and choosing a row as a click or a key does it.
    void ZeileMarkieren(int i);
    void ZeileWaehlen(int i);

  private:
    TzqMultiEdit& feld_;
};

// The borderless top-level window of a drop-down list.
class TListBoxForm : public vcl::TForm {
  public:
    explicit TListBoxForm(vcl::TComponent* AOwner);
};

// The search window beside a list: what was typed, a no-hit mark "  (?)" and two buttons
// that step to the previous and the next hit.
class TzqMultiEditSForm : public vcl::TForm {
  public:
    explicit TzqMultiEditSForm(TzqMultiEdit* feld);

    void SuchTextSetzen(const std::string& text);
    void NichtGefundenSetzen(bool on);
    void KnopfKlick(vcl::TObject* knopf);
    void MausHoch();

    std::string SuchText;
    bool NichtGefunden = false;
    vcl::TLabel* SuchLabel = nullptr;
    vcl::TLabel* TitelLabel = nullptr;
    vcl::TLabel* HinweisLabel = nullptr;
    TzqSpeedButton* LinksKnopf = nullptr;
    TzqSpeedButton* RechtsKnopf = nullptr;
    vcl::TPanel* Panel = nullptr;

  private:
    std::string LabelText() const;
    TzqMultiEdit& feld_;
};

} // namespace ofenix
