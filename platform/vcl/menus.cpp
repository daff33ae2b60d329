#include "platform/vcl/menus.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <algorithm>
#include <memory>
#include <unordered_set>

#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt_private.h"
#include "platform/vcl/testing.h"

namespace vcl {

struct TMenuItem::Impl {
    std::unique_ptr<QAction> action;
    std::unique_ptr<QMenu> menu; // made when the item gets sub-items
};

namespace {
std::unordered_set<const TMenuItem*> g_liveItems;
std::unordered_set<TPopupMenu*> g_livePopups;
testing::PopupResponder g_popupResponder;

// Clicks an item from the message loop, once the menu has closed.
void QueueClick(TMenuItem* item) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [item] {
            if (g_liveItems.count(item)) item->Click();
        },
        Qt::QueuedConnection);
}

// The widget that shows an item's sub-items: the bar of a form's main menu, else the
// item's own menu.
QWidget* Container(const TMenuItem* item) {
    if (auto* mm = dynamic_cast<TMainMenu*>(item->GetParentMenu()); mm && &mm->Items() == item && mm->Form())
        return priv::FormMenuBar(mm->Form());
    return item->impl().menu.get();
}

void FillContainer(const TMenuItem* item) {
    QWidget* w = Container(item);
    if (!w) return;
    for (QAction* a : w->actions()) w->removeAction(a);
    for (int i = 0; i < item->Count(); ++i) w->addAction(item->Items(i)->impl().action.get());
}

void InitMenuOf(TMenuItem* item) {
    // Opening a menu of the bar tells the form first, so it can refresh the items.
    TMenuItem* p = item->Parent();
    if (!p) return;
    auto* mm = dynamic_cast<TMainMenu*>(p->GetParentMenu());
    if (mm && &mm->Items() == p && mm->Form()) mm->Form()->Perform(WM_INITMENU, reinterpret_cast<intptr_t>(mm), 0);
}
} // namespace

namespace priv {
void FillMenuBar(TMainMenu* menu) { FillContainer(&menu->Items()); }
bool ContextPopup(TControl* target, QPoint global) {
    for (TControl* c = target; c; c = c->Parent()) {
        TPopupMenu* m = c->PopupMenu();
        if (!m || !g_livePopups.count(m)) continue;
        if (!m->AutoPopup()) return false;
        m->SetPopupComponent(c);
        m->Popup(global.x(), global.y());
        return true;
    }
    return false;
}
// The main window's menu opened from the keys of another window takes the keyboard to the
// main window; once the menu is left, the keyboard goes back to the window it came from,
// unless a command chose another one. Otherwise what is typed next would go nowhere.
namespace {
void KeyboardBackAfterMenu(TForm* owner, TForm* form, QMenuBar* bar) {
    auto* uhr = new QTimer(bar);
    uhr->setInterval(50);
    // The menu opens a moment later where the main window must first take the keyboard.
    auto warten = std::make_shared<int>(20);
    QObject::connect(uhr, &QTimer::timeout, uhr, [uhr, bar, owner, form, warten] {
        if (bar->activeAction() || QApplication::activePopupWidget()) {
            *warten = 0; // in the menu
            return;
        }
        if (*warten > 0 && --*warten > 0) return;
        uhr->stop();
        uhr->deleteLater();
        bool lebt = false;
        for (int i = 0; i < Screen->FormCount(); ++i) lebt = lebt || Screen->Forms(i) == form;
        if (lebt && form->Visible() && Screen->ActiveForm() == owner) ActivateForm(form);
    });
    uhr->start();
}
// Dropped with Alt and its letter, a menu highlights its first item, so that Enter chooses it
// as on Windows (the bar opens it with none highlighted).
void FirstItemHighlighted(QAction* a) {
    QMenu* m = a->menu();
    if (!m || !m->isVisible() || m->activeAction()) return;
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(m, &runter);
}
} // namespace

bool MenuKey(TForm* form, uint16_t vk, TShiftState shift) {
    const bool f10 = vk == VK_F10 && shift.Empty();
    const bool alt = shift.Contains(ssAlt) && !shift.Contains(ssCtrl) &&
                     ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'));
    if (!f10 && !alt) return false;
    TForm* owner = form && form->Menu() ? form : nullptr;
    // The main window's menu answers for the windows without a menu of their own, but not
    // for a modal one in front of it: the windows behind that take no input.
    if (!owner && !(form && form->Modal()) && !QApplication::activeModalWidget()) {
        TForm* haupt = Application->MainForm();
        if (haupt && haupt->Menu() && haupt->Visible()) owner = haupt;
    }
    if (owner) MenuBarReady(owner);
    auto* bar = owner ? qobject_cast<QMenuBar*>(FormMenuBar(owner)) : nullptr;
    if (!bar) return false;
    const TMenuItem& items = owner->Menu()->Items();
    for (int i = 0; i < items.Count(); ++i) {
        TMenuItem* item = items.Items(i);
        if (!item->Visible() || !item->Enabled() || item->IsLine() || item->Caption().empty()) continue;
        if (alt) {
            const std::string& c = item->Caption();
            char m = c.front();
            for (std::size_t k = 0; k + 1 < c.size(); ++k)
                if (c[k] == '&' && c[k + 1] != '&') {
                    m = c[k + 1];
                    break;
                }
            if (m >= 'a' && m <= 'z') m = static_cast<char>(m - 'a' + 'A');
            if (static_cast<unsigned char>(m) != vk) continue;
        }
        QAction* a = item->impl().action.get();
        if (owner != form && form) {
            ActivateForm(owner, false);
            KeyboardBackAfterMenu(owner, form, bar);
        }
        if (owner != form && !Offscreen()) {
            // The bar's window takes the keyboard first: a menu opened while another window
            // is active is closed again at once.
            QWidget* fenster = bar->window();
            fenster->raise();
            fenster->activateWindow();
            QPointer<QMenuBar> b(bar);
            QTimer::singleShot(100, bar, [b, a, alt] {
                if (!b) return;
                b->setActiveAction(a);
                if (alt) FirstItemHighlighted(a);
            });
        } else {
            bar->setActiveAction(a);
            if (alt) FirstItemHighlighted(a);
        }
        return true;
    }
    return false;
}
} // namespace priv

// ---- TMenuItem -------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), d_(std::make_unique<Impl>()) {
    priv::EnsureApp();
    d_->action = std::make_unique<QAction>();
    QObject::connect(d_->action.get(), &QAction::triggered, d_->action.get(), [this] { QueueClick(this); });
    // The item the mouse points at puts its long hint up as the application's hint.
    QObject::connect(d_->action.get(), &QAction::hovered, d_->action.get(),
                     [this] { Application->SetHint(GetLongHint(hint_)); });
    g_liveItems.insert(this);
}

TMenuItem::~TMenuItem() {
    g_liveItems.erase(this);
    while (!items_.empty()) delete items_.front();
    if (parent_) parent_->Remove(this);
}

void TMenuItem::Changed() {
    QAction* a = d_->action.get();
    a->setSeparator(IsLine());
    // A separator with a text is drawn as a section heading showing that text.
    a->setText(IsLine() ? QString() : priv::ToQ(caption_));
    a->setVisible(visible_);
    a->setEnabled(enabled_);
    a->setCheckable(checked_);
    a->setChecked(checked_);
}

void TMenuItem::SetCaption(const std::string& c) { caption_ = c; Changed(); }
void TMenuItem::SetVisible(bool v) { visible_ = v; Changed(); }
void TMenuItem::SetEnabled(bool v) { enabled_ = v; Changed(); }
void TMenuItem::SetChecked(bool v) {
    checked_ = v;
    // A checked radio item unchecks its neighbours.
    if (v && radioItem_ && parent_)
        for (TMenuItem* s : parent_->items_)
            if (s != this && s->radioItem_ && s->checked_) {
                s->checked_ = false;
                s->Changed();
            }
    Changed();
}
void TMenuItem::SetRadioItem(bool v) { radioItem_ = v; Changed(); }

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count()) throw EInvalidOperation("Menu index out of range");
    return items_[static_cast<size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item) return;
    if (item->parent_) throw EInvalidOperation("Menu inserted twice");
    if (index < 0 || index > Count()) throw EInvalidOperation("Menu index out of range");
    if (!d_->menu) {
        d_->menu = std::make_unique<QMenu>();
        d_->action->setMenu(d_->menu.get());
        QObject::connect(d_->menu.get(), &QMenu::aboutToShow, d_->menu.get(), [this] {
            InitMenuOf(this);
            // As in the class library, opening an item's drop-down is its click.
            if (enabled_ && OnClick) OnClick(this);
        });
        QObject::connect(d_->menu.get(), &QMenu::aboutToHide, d_->menu.get(),
                         [] { Application->SetHint(""); });
    }
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    item->Changed();
    FillContainer(this);
}

void TMenuItem::Delete(int index) {
    TMenuItem* item = Items(index);
    items_.erase(items_.begin() + index);
    item->parent_ = nullptr;
    if (QWidget* w = Container(this)) w->removeAction(item->d_->action.get());
}

void TMenuItem::Remove(TMenuItem* item) {
    const int i = IndexOf(item);
    if (i >= 0) Delete(i);
}

void TMenuItem::Clear() {
    while (!items_.empty()) delete items_.back();
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* i = this;
    while (i->parent_) i = i->parent_;
    return i->menu_;
}

void TMenuItem::Click() {
    if (enabled_ && OnClick) OnClick(this);
}

// ---- TMenu, TMainMenu, TPopupMenu --------------------------------------------------

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), items_(new TMenuItem(this)) { items_->menu_ = this; }

TMenu::~TMenu() = default; // the root item is an owned component

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {
    if (auto* f = dynamic_cast<TForm*>(AOwner); f && !f->Menu()) f->SetMenu(this);
}

TMainMenu::~TMainMenu() {
    if (form_) form_->SetMenu(nullptr);
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) { g_livePopups.insert(this); }

TPopupMenu::~TPopupMenu() { g_livePopups.erase(this); }

void TPopupMenu::SetPopupComponent(TComponent* c) {
    popupComponent_ = c;
    if (c) c->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* c, TOperation op) {
    if (op == opRemove && c && c == popupComponent_) popupComponent_ = nullptr;
    TMenu::Notification(c, op);
}

void TPopupMenu::DoPopup(TObject* Sender) {
    if (OnPopup) OnPopup(Sender);
}

void TPopupMenu::Popup(int X, int Y) {
    popupPoint_ = {X, Y};
    priv::HideHint();
    DoPopup(this);
    if (g_popupResponder) {
        if (TMenuItem* chosen = g_popupResponder(*this); chosen && chosen->Enabled() && chosen->Visible())
            QueueClick(chosen);
        return;
    }
    bool any = false;
    for (int i = 0; i < Items().Count(); ++i) any = any || Items().Items(i)->Visible();
    QMenu* m = Items().impl().menu.get();
    if (!any || !m || priv::Offscreen()) return;
    QPoint at(X, Y);
    if (alignment_ != paLeft) {
        const int w = m->sizeHint().width();
        at.rx() -= alignment_ == paRight ? w : w / 2;
    }
    m->exec(at);
}

namespace testing {
void SetPopupResponder(PopupResponder responder) { g_popupResponder = std::move(responder); }

void HoverMenuItem(TMenuItem* item) {
    if (item) item->impl().action->hover();
}

TMenuItem* OpenMenuOfBar(TForm* form) {
    auto* bar = form && form->Menu() ? qobject_cast<QMenuBar*>(priv::FormMenuBar(form)) : nullptr;
    QAction* a = bar ? bar->activeAction() : nullptr;
    if (!a) return nullptr;
    const TMenuItem& items = form->Menu()->Items();
    for (int i = 0; i < items.Count(); ++i)
        if (items.Items(i)->impl().action.get() == a) return items.Items(i);
    return nullptr;
}

std::pair<int, int> MenuBarHeights(const std::string& family, int pixels) {
    priv::EnsureApp();
    QFont f(QString::fromStdString(family));
    f.setPixelSize(pixels);
    f.setKerning(false);
    return {priv::MenuBarHeightFromFont(f), priv::MenuBarHeightMeasured(f)};
}

TMenuItem* HighlightedInMenuOfBar(TForm* form) {
    TMenuItem* kopf = OpenMenuOfBar(form);
    QMenu* m = kopf ? kopf->impl().menu.get() : nullptr;
    QAction* a = m && m->isVisible() ? m->activeAction() : nullptr;
    if (!a) return nullptr;
    for (int i = 0; i < kopf->Count(); ++i)
        if (kopf->Items(i)->impl().action.get() == a) return kopf->Items(i);
    return nullptr;
}

void CloseMenuOfBar(TForm* form) {
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    if (auto* bar = form && form->Menu() ? qobject_cast<QMenuBar*>(priv::FormMenuBar(form)) : nullptr)
        bar->setActiveAction(nullptr);
}

void OpenSubMenu(TMenuItem* item) {
    QMenu* m = item ? item->impl().menu.get() : nullptr;
    if (!m) return;
    m->popup(QPoint(0, 0));
    m->hide();
}
} // namespace testing

} // namespace vcl
