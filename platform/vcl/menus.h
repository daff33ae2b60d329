// Menus: TMenuItem trees, the main menu of a form (a bar above the client area, so it
// counts to the frame as on the platform) and popup menus. Captions use "&" for the
// accelerator ("&&" is one ampersand); the caption "-" makes a separator. A chosen item
// is clicked after the menu has closed, from the message loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/classes.h"
#include "platform/vcl/types.h"

namespace vcl {

class TMenu;
class TForm;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    // Frees the sub-items with the item, as the class library does.
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool v);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& h) { hint_ = h; }
    bool IsLine() const { return caption_ == "-"; }

    int Count() const { return static_cast<int>(items_.size()); }
    // Raises EInvalidOperation for an index out of range.
    TMenuItem* Items(int index) const;
    TMenuItem* Parent() const { return parent_; }
    int IndexOf(const TMenuItem* item) const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Delete(int index); // removes without freeing
    void Remove(TMenuItem* item);
    // Frees every sub-item.
    void Clear();
    // The menu the item belongs to (through its parents), or nullptr.
    TMenu* GetParentMenu() const;

    // Fires OnClick when enabled; opening the item's drop-down fires OnClick as well.
    virtual void Click();
    TNotifyEvent OnClick;

    struct Impl;
    Impl& impl() const { return *d_; }

private:
    friend class TMenu;
    void Changed();
    std::string caption_;
    std::string hint_;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    bool radioItem_ = false;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr; // set on a menu's root item
    std::vector<TMenuItem*> items_;
    std::unique_ptr<Impl> d_;
};

class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;
    // The root item; its sub-items are the menu's entries.
    TMenuItem& Items() { return *items_; }
    const TMenuItem& Items() const { return *items_; }

private:
    TMenuItem* items_;
};

// Becomes the menu of the form that owns it when that form has none yet.
class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;
    TForm* Form() const { return form_; }

private:
    friend class TForm;
    TForm* form_ = nullptr;
};

enum TPopupAlignment { paLeft, paRight, paCenter };

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    // Opens by itself on a right click over a control that names it.
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool v) { autoPopup_ = v; }
    // The control the menu was last opened on (set before Popup runs).
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* c);
    TPoint PopupPoint() const { return popupPoint_; }
    TPopupAlignment Alignment() const { return alignment_; }
    void SetAlignment(TPopupAlignment a) { alignment_ = a; }

    // Runs DoPopup, then shows the visible items at the screen point and returns when
    // the menu has closed; the chosen item's click follows from the message loop.
    virtual void Popup(int X, int Y);
    // Fires OnPopup; descendants rebuild their items here.
    virtual void DoPopup(TObject* Sender);
    TNotifyEvent OnPopup;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool autoPopup_ = true;
    TComponent* popupComponent_ = nullptr;
    TPoint popupPoint_;
    TPopupAlignment alignment_ = paLeft;
};

} // namespace vcl
