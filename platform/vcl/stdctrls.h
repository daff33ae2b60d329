// Standard controls: TLabel, TEdit and TMemo (on the shared TCustomEdit), TCheckBox, TButton.
// Programmatic changes fire the events the user's changes fire (OnChange on Text, OnClick on
// Checked).
#pragma once

#include <string>

#include "platform/vcl/controls.h"

namespace vcl {

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout l) { layout_ = l; Invalidate(); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { transparent_ = v; Invalidate(); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v);
    void Paint() override;

protected:
    void TextChanged() override;
    void FontChanged() override;
    void AdjustBounds();
    unsigned DrawFlags() const;

private:
    bool autoSize_ = true;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool transparent_ = false;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
};

// What the edit controls share (TEdit, TMemo, TRichEdit): the properties each of them has,
// the selection, the clipboard, and OnChange on every change of the text.
class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {}
    virtual int SelStart() const = 0;
    virtual void SetSelStart(int p) = 0;
    virtual int SelLength() const = 0;
    virtual void SetSelLength(int n) = 0;
    virtual std::string SelText() const = 0;
    virtual void SetSelText(const std::string& s) = 0;
    virtual void SelectAll() = 0;
    bool ReadOnly() const { return readOnly_; }
    virtual void SetReadOnly(bool v) = 0;
    int MaxLength() const { return maxLength_; }
    virtual void SetMaxLength(int n) { maxLength_ = n; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    virtual void SetBorderStyle(TBorderStyle s) = 0;
    virtual bool Modified() const { return modified_; }
    virtual void SetModified(bool v) { modified_ = v; }
    int GetDlgCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    virtual void Change();
    virtual void CutToClipboard() = 0;
    virtual void CopyToClipboard() = 0;
    virtual void PasteFromClipboard() = 0;
    void Clear() { SetText(""); }

    TNotifyEvent OnChange;

protected:
    bool readOnly_ = false;
    int maxLength_ = 0;
    TBorderStyle borderStyle_ = bsSingle;
    bool modified_ = false;
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* AOwner);
    int SelStart() const override;
    void SetSelStart(int p) override;
    int SelLength() const override;
    void SetSelLength(int n) override;
    std::string SelText() const override;
    void SetSelText(const std::string& s) override;
    void SelectAll() override;
    void SetReadOnly(bool v) override;
    void SetMaxLength(int n) override;
    // Not 0: every character is shown as a mask (Text still gives what was typed).
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char c);
    void SetBorderStyle(TBorderStyle s) override;
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool v);
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool v) { autoSelect_ = v; }
    void DoEnter() override;
    void CutToClipboard() override;
    void CopyToClipboard() override;
    void PasteFromClipboard() override;

protected:
    std::string GetText() const override;
    void DoSetText(const std::string& s) override;
    void ColorChanged() override;

private:
    friend struct LayerAccess;
    char passwordChar_ = 0;
    bool ctl3D_ = true;
    bool autoSelect_ = true;
};

// An edit field for a whole number with up and down buttons (and the arrow keys) that
// step it by Increment. Value reads the text: a text that is no number counts as
// MinValue, and unless MinValue equals MaxValue the number is held within them.
class TSpinEdit : public TWinControl {
public:
    explicit TSpinEdit(TComponent* AOwner);
    int Value() const;
    // Fires OnChange when the text changes.
    void SetValue(int v);
    int MinValue() const { return minValue_; }
    void SetMinValue(int v) { minValue_ = v; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int v) { maxValue_ = v; }
    int Increment() const { return increment_; }
    void SetIncrement(int v) { increment_ = v; }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    int GetDlgCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    virtual void Change();

    TNotifyEvent OnChange;

protected:
    std::string GetText() const override;
    void DoSetText(const std::string& s) override;
    void ColorChanged() override;

private:
    int Checked(int v) const;
    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
    int maxLength_ = 0;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// The edit controls of many lines (TMemo, TRichEdit): a scroll area whose scroll bars and
// frame the control sets, which takes tabs and returns as it is told.
class TCustomMemo : public TCustomEdit {
public:
    explicit TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner) {}
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle s);
    void SetBorderStyle(TBorderStyle s) override;
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool v) { wantReturns_ = v; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool v) { wantTabs_ = v; }
    int GetDlgCode() const override;
    // Enter types nothing without WantReturns.
    void KeyPress(char& Key) override;

private:
    TScrollStyle scrollBars_ = ssNone;
    bool wantReturns_ = true;
    bool wantTabs_ = false;
};

class TMemo;

// Lines of a memo. A final line break starts no further line.
class TMemoLines {
public:
    explicit TMemoLines(TMemo& memo) : memo_(memo) {}
    int Count() const;
    std::string Strings(int index) const;
    void SetStrings(int index, const std::string& s);
    void Add(const std::string& s);
    void Insert(int index, const std::string& s);
    void Delete(int index);
    void Clear();
    std::string Text() const;
    void SetText(const std::string& s);

private:
    TMemo& memo_;
};

class TMemo : public TCustomMemo {
public:
    explicit TMemo(TComponent* AOwner);
    TMemoLines& Lines() { return lines_; }
    int SelStart() const override;
    void SetSelStart(int p) override;
    int SelLength() const override;
    void SetSelLength(int n) override;
    std::string SelText() const override;
    void SetSelText(const std::string& s) override;
    void SelectAll() override;
    // Line (Y) and column (X) of the caret, from 0.
    TPoint CaretPos() const;
    void SetReadOnly(bool v) override;
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v) { hideSelection_ = v; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) { alignment_ = a; }
    void PasteFromClipboard() override;
    void CopyToClipboard() override;
    void CutToClipboard() override;

protected:
    // Text with CR LF line breaks.
    std::string GetText() const override;
    void DoSetText(const std::string& s) override;
    void ColorChanged() override;

private:
    friend struct LayerAccess;
    TMemoLines lines_;
    bool wordWrap_ = true;
    bool hideSelection_ = true;
    TAlignment alignment_ = taLeftJustify;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);
    bool Checked() const { return state_ == cbChecked; }
    // Fires OnClick when the state changes, as a click by the user does.
    void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState s);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool v) { allowGrayed_ = v; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) { alignment_ = a; }

protected:
    void TextChanged() override;
    void ColorChanged() override;

private:
    friend struct LayerAccess;
    void Toggled(TCheckBoxState s);
    TCheckBoxState state_ = cbUnchecked;
    bool allowGrayed_ = false;
    TAlignment alignment_ = taRightJustify;
};

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    // Esc clicks a Cancel button; Enter clicks the Default button when no other button
    // has the focus.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    bool Default() const { return default_; }
    void SetDefault(bool v) { default_ = v; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r) { modalResult_ = r; }
    // Sets the form's ModalResult from the button's, then OnClick.
    void Click() override;

protected:
    void TextChanged() override;

private:
    bool cancel_ = false;
    bool default_ = false;
    TModalResult modalResult_ = mrNone;
};

// A radio button. Checking one (by the user or in code) unchecks the radio buttons of the
// same parent and fires OnClick; a click on the checked one changes nothing.
class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) { alignment_ = a; }

protected:
    void TextChanged() override;
    void ColorChanged() override;

private:
    friend struct LayerAccess;
    bool checked_ = false;
    TAlignment alignment_ = taRightJustify;
};

// A frame with a caption that holds other controls.
class TGroupBox : public TCustomControl {
public:
    explicit TGroupBox(TComponent* AOwner);
    void Paint() override;

protected:
    void TextChanged() override { Invalidate(); }
};

} // namespace vcl
