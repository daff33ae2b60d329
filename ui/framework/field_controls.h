// The controls a field places on its page, one small class per role. Each one is owned
// by its field and hands its mouse and key events to the field's hooks. None of them
// aligns itself: fields place their controls by coordinates only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/framework/speed_button.h"

namespace ofenix {

class TzqMultiEdit;

// Shows the value text, with a hot look under the mouse and a focused look.
class TzqMultiEditText : public vcl::TPanel {
  public:
    explicit TzqMultiEditText(TzqMultiEdit* feld);
    void RequestAlign() override {}
    int GetDlgCode() const override;
    void CMMouseEnter(vcl::TMessage& message) override;
    void CMMouseLeave(vcl::TMessage& message) override;
    void MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override;
    void MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override;
    void DblClick() override;
    void KeyPress(char& Key) override;
    void KeyDown(std::uint16_t& Key, vcl::TShiftState Shift) override;
    void KeyUp(std::uint16_t& Key, vcl::TShiftState Shift) override;

    // The caption: a text with blanks is cut to the panel's width.
    void TextSetzen(const std::string& text);
    void Markieren(bool on);
    void HeissFarbe(bool on);
    void MausUeber(bool on);
    void Verbergen();

    bool Markiert = false;
    std::string Volltext;
    bool HeissAn = false;
    bool MausUeberAn = false;
    vcl::TColor FarbeHeiss = vcl::clBtnFace;
    vcl::TColor FarbeFokus = vcl::clBtnFace;
    vcl::TColor FarbeNormal = vcl::clBtnFace;

  private:
    TzqMultiEdit& feld_;
};

class TzqMultiEditEdit : public vcl::TEdit {
  public:
    explicit TzqMultiEditEdit(TzqMultiEdit* feld);
    void RequestAlign() override {}
    int GetDlgCode() const override;
    void Change() override;
    void MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override;
    void DblClick() override;
    void KeyPress(char& Key) override;
    void KeyDown(std::uint16_t& Key, vcl::TShiftState Shift) override;
    void KeyUp(std::uint16_t& Key, vcl::TShiftState Shift) override;

  private:
    TzqMultiEdit& feld_;
};

class TzqMultiEditMemo : public vcl::TMemo {
  public:
    explicit TzqMultiEditMemo(TzqMultiEdit* feld);
    void RequestAlign() override {}
    int GetDlgCode() const override;
    void Change() override;
    void KeyPress(char& Key) override;
    void KeyDown(std::uint16_t& Key, vcl::TShiftState Shift) override;
    void KeyUp(std::uint16_t& Key, vcl::TShiftState Shift) override;
    void MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override;
    void DoEnter() override;

  private:
    TzqMultiEdit& feld_;
};

class TzqMultiEditCheckBox : public vcl::TCheckBox {
  public:
    explicit TzqMultiEditCheckBox(TzqMultiEdit* feld);
    int GetDlgCode() const override;
    void Click() override;
    void MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override;
    void KeyPress(char& Key) override;
    void KeyDown(std::uint16_t& Key, vcl::TShiftState Shift) override;
    void KeyUp(std::uint16_t& Key, vcl::TShiftState Shift) override;

  private:
    TzqMultiEdit& feld_;
    // The field took the last key down (Space toggled the box through the field already).
    bool tasteGenommen_ = false;
};

// The 17 x 17 frame of the check box.
class TzqMultiEditCheckBoxPanel : public vcl::TPanel {
  public:
    explicit TzqMultiEditCheckBoxPanel(TzqMultiEdit* feld);
    void RequestAlign() override {}
};

// The frame of a B field's button; it takes the keyboard focus for the button.
class TzqMultiEditButtonPanel : public vcl::TPanel {
  public:
    explicit TzqMultiEditButtonPanel(TzqMultiEdit* feld);
    void RequestAlign() override {}
    int GetDlgCode() const override;
    void KeyPress(char& Key) override;
    void KeyDown(std::uint16_t& Key, vcl::TShiftState Shift) override;
    void KeyUp(std::uint16_t& Key, vcl::TShiftState Shift) override;

  private:
    TzqMultiEdit& feld_;
};

class TzqMultiEditButton : public TzqSpeedButton {
  public:
    explicit TzqMultiEditButton(TzqMultiEdit* feld);
    void RequestAlign() override {}
    void Click() override;
    void MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override;

  private:
    TzqMultiEdit& feld_;
};

// The window button of E and F fields.
class TzqMultiEditWinButton : public TzqSpeedButton {
  public:
    explicit TzqMultiEditWinButton(TzqMultiEdit* feld);
    void RequestAlign() override {}
    void Click() override;
    void MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y) override;
    void CMMouseLeave(vcl::TMessage& message) override;

  private:
    TzqMultiEdit& feld_;
};

// The drop button of A, D and R fields.
class TzqMultiEditDropButton : public TzqSpeedButton {
  public:
    explicit TzqMultiEditDropButton(TzqMultiEdit* feld);
    void RequestAlign() override {}
    void Click() override;
    void CMMouseLeave(vcl::TMessage& message) override;

  private:
    TzqMultiEdit& feld_;
};

} // namespace ofenix
