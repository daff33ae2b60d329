#include "ui/framework/field_controls.h"

#include "ui/framework/field_engine.h"
#include "ui/framework/field_lists.h"

namespace ofenix {

namespace {

constexpr int TastenDlgCode = vcl::DLGC_WANTTAB | vcl::DLGC_WANTARROWS | vcl::DLGC_WANTALLKEYS;

bool IstArt(char art, const char* arten) {
    for (const char* p = arten; *p; ++p)
        if (*p == art) return true;
    return false;
}

} // namespace

// ---- text panel -------------------------------------------------------------------

TzqMultiEditText::TzqMultiEditText(TzqMultiEdit* feld) : vcl::TPanel(feld), feld_(*feld) {}

int TzqMultiEditText::GetDlgCode() const {
    return TastenDlgCode | vcl::DLGC_WANTCHARS;
}

void TzqMultiEditText::CMMouseEnter(vcl::TMessage& message) {
    vcl::TPanel::CMMouseEnter(message);
    if (Visible() && !Markiert) MausUeber(true);
}

void TzqMultiEditText::CMMouseLeave(vcl::TMessage& message) {
    vcl::TPanel::CMMouseLeave(message);
    MausUeber(false);
}

void TzqMultiEditText::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    vcl::TPanel::MouseDown(button, shift, x, y);
    switch (AktionMouseDown) {
    case 1:
        feld_.WarOffenSetzen(false);
        feld_.BetretenWennNoetig();
        break;
    case 2:
        if (feld_.Fokussiert())
            P_FeldKlick(feld_);
        else
            feld_.Betreten();
        break;
    case 3:
        feld_.BetretenWennNoetig();
        break;
    default:
        break;
    }
}

void TzqMultiEditText::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    vcl::TPanel::MouseUp(button, shift, x, y);
    if (AktionMouseDown == 3 && feld_.Feldart() != 'E') P_FeldKlick(feld_);
}

void TzqMultiEditText::DblClick() {
    vcl::TPanel::DblClick();
    if (AktionMouseDown == 1 && feld_.Fokussiert()) {
        feld_.WarOffenSetzen(false);
        P_FeldKlick(feld_);
    }
}

void TzqMultiEditText::KeyPress(char& key) {
    vcl::TPanel::KeyPress(key);
    if (key == 0) return;
    if (static_cast<unsigned char>(key) > 32 && !feld_.Editierbar() && IstArt(feld_.Feldart(), "ADRS")) {
        // Typing into a locked value says how to unlock it, as a click does, instead of
        // searching a list whose choice the lock would refuse.
        key = 0;
        feld_.EingabeFehlerMelden();
        return;
    }
    if (static_cast<unsigned char>(key) >= 32 && !feld_.Offen() && feld_.DropKnopf() && feld_.KlappListe() &&
        feld_.SuchForm()) {
        feld_.Aufklappen(true);
        // The key starts the type-ahead search in the list just opened.
        if (feld_.KlappListe() && feld_.KlappListe()->Visible()) feld_.KlappListe()->KeyPress(key);
        return;
    }
    feld_.TasteGedrueckt(key);
}

void TzqMultiEditText::KeyDown(std::uint16_t& key, vcl::TShiftState shift) {
    feld_.TasteRunter(key, shift);
    if (key != 0) vcl::TPanel::KeyDown(key, shift);
}

void TzqMultiEditText::KeyUp(std::uint16_t& key, vcl::TShiftState shift) {
    feld_.TasteHoch(key, shift);
    if (key != 0) vcl::TPanel::KeyUp(key, shift);
}

void TzqMultiEditText::TextSetzen(const std::string& text) {
    Volltext = text;
    if (text.find(' ') != std::string::npos)
        SetCaption(feld_.TextKuerzen(text, ClientWidth(), Font()));
    else
        SetCaption(text);
}

void TzqMultiEditText::Markieren(bool on) {
    if (on) {
        if (Markiert || feld_.Feldart() == 'C') return;
        MausUeberAn = false;
        SetColor(FarbeFokus);
        Markiert = true;
    } else if (Markiert) {
        SetColor(FarbeNormal);
        Markiert = false;
    }
}

void TzqMultiEditText::HeissFarbe(bool on) {
    if (on == HeissAn) return;
    if (!Markiert) SetColor(on ? FarbeHeiss : FarbeNormal);
    HeissAn = on;
}

void TzqMultiEditText::MausUeber(bool on) {
    if (on == MausUeberAn) return;
    MausUeberAn = on;
    if (on) feld_.MausDarueber();
    feld_.HeissNeu();
}

void TzqMultiEditText::Verbergen() {
    Hide();
    MausUeber(false);
}

// ---- edit -------------------------------------------------------------------------

TzqMultiEditEdit::TzqMultiEditEdit(TzqMultiEdit* feld) : vcl::TEdit(feld), feld_(*feld) {}

int TzqMultiEditEdit::GetDlgCode() const {
    return vcl::TEdit::GetDlgCode() | vcl::DLGC_WANTTAB | vcl::DLGC_WANTALLKEYS;
}

void TzqMultiEditEdit::Change() {
    vcl::TEdit::Change();
    if (feld_.Aktualisierung) return;
    feld_.text_ = Text();
    if (feld_.TextPanel()) feld_.TextPanel()->TextSetzen(feld_.TextPanelText());
    feld_.Geaendert();
}

void TzqMultiEditEdit::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    if (feld_.Feldart() != 'E') feld_.WarOffenSetzen(false);
    vcl::TEdit::MouseDown(button, shift, x, y);
}

void TzqMultiEditEdit::DblClick() {
    vcl::TEdit::DblClick();
    if (!feld_.Fokussiert() || !feld_.Editierbar()) return;
    switch (feld_.Feldart()) {
    case 'A':
    case 'D':
    case 'R':
        feld_.WarOffenSetzen(false);
        feld_.Aufklappen(true);
        break;
    case 'E':
    case 'F':
        feld_.Ausloesen();
        break;
    default:
        break;
    }
}

void TzqMultiEditEdit::KeyPress(char& key) {
    if (key == '\t' || key == '\r' || key == '\x1b') key = 0;
    vcl::TEdit::KeyPress(key);
}

void TzqMultiEditEdit::KeyDown(std::uint16_t& key, vcl::TShiftState shift) {
    if (key == vcl::VK_LEFT || key == vcl::VK_RIGHT) {
        // The arrows leave the edit only at its ends.
        const bool amEnde =
            key == vcl::VK_LEFT ? SelStart() == 0 : SelStart() >= static_cast<int>(Text().size());
        if (SelLength() == 0 && amEnde) {
            feld_.TasteRunter(key, shift);
            key = 0;
        }
    } else {
        feld_.TasteRunter(key, shift);
        if (key == vcl::VK_TAB) key = 0;
    }
    if (key != 0) vcl::TEdit::KeyDown(key, shift);
}

void TzqMultiEditEdit::KeyUp(std::uint16_t& key, vcl::TShiftState shift) {
    feld_.TasteHoch(key, shift);
    if (key != 0) vcl::TEdit::KeyUp(key, shift);
}

// ---- memo -------------------------------------------------------------------------

TzqMultiEditMemo::TzqMultiEditMemo(TzqMultiEdit* feld) : vcl::TMemo(feld), feld_(*feld) {}

int TzqMultiEditMemo::GetDlgCode() const {
    return vcl::TMemo::GetDlgCode() | vcl::DLGC_WANTTAB;
}

void TzqMultiEditMemo::Change() {
    vcl::TMemo::Change();
    if (feld_.Aktualisierung) return;
    std::string t = Text();
    if (t.size() < 2 || t.compare(t.size() - 2, 2, "\r\n") != 0) {
        // A final line break always follows the text, so Down can leave the last line.
        const int caret = static_cast<int>(t.size());
        feld_.Aktualisierung = true;
        SetText(t + "\r\n");
        SetSelStart(caret);
        SetSelLength(0);
        feld_.Aktualisierung = false;
        t = Text();
    }
    feld_.text_ = t;
    feld_.Geaendert();
}

void TzqMultiEditMemo::KeyPress(char& key) {
    if (key == '\t') key = 0;
    vcl::TMemo::KeyPress(key);
}

void TzqMultiEditMemo::KeyDown(std::uint16_t& key, vcl::TShiftState shift) {
    switch (key) {
    case vcl::VK_UP:
    case vcl::VK_DOWN:
    case vcl::VK_LEFT:
    case vcl::VK_RIGHT:
    case vcl::VK_RETURN:
    case vcl::VK_HOME:
    case vcl::VK_END:
    case vcl::VK_PRIOR:
    case vcl::VK_NEXT: {
        const int zeile = CaretPos().Y;
        if ((key == vcl::VK_UP && zeile == 0) || (key == vcl::VK_DOWN && zeile >= Lines().Count())) {
            feld_.TasteRunter(key, shift);
            key = 0;
        }
        break;
    }
    default:
        feld_.TasteRunter(key, shift);
        if (key == vcl::VK_TAB) key = 0;
        break;
    }
    if (key != 0) vcl::TMemo::KeyDown(key, shift);
}

void TzqMultiEditMemo::KeyUp(std::uint16_t& key, vcl::TShiftState shift) {
    feld_.TasteHoch(key, shift);
    if (key != 0) vcl::TMemo::KeyUp(key, shift);
}

void TzqMultiEditMemo::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    vcl::TMemo::MouseUp(button, shift, x, y);
    feld_.BetretenWennNoetig();
}

void TzqMultiEditMemo::DoEnter() {
    vcl::TMemo::DoEnter();
    feld_.BetretenWennNoetig();
}

// ---- check box --------------------------------------------------------------------

TzqMultiEditCheckBox::TzqMultiEditCheckBox(TzqMultiEdit* feld) : vcl::TCheckBox(feld), feld_(*feld) {}

int TzqMultiEditCheckBox::GetDlgCode() const {
    return TastenDlgCode;
}

void TzqMultiEditCheckBox::Click() {
    // The value follows the box also in code; only the hooks wait for the user.
    feld_.wert_ = Checked() ? 2 : 1;
    if (!feld_.Aktualisierung) {
        feld_.BetretenWennNoetig();
        feld_.Geaendert();
    }
    vcl::TCheckBox::Click();
}

void TzqMultiEditCheckBox::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    vcl::TCheckBox::MouseUp(button, shift, x, y);
    feld_.BetretenWennNoetig();
}

void TzqMultiEditCheckBox::KeyPress(char& key) {
    // The box must not toggle a second time on the character of a key the field took.
    if (tasteGenommen_) key = 0;
    tasteGenommen_ = false;
    if (key != 0) feld_.TasteGedrueckt(key);
    if (key != 0) vcl::TCheckBox::KeyPress(key);
}

void TzqMultiEditCheckBox::KeyDown(std::uint16_t& key, vcl::TShiftState shift) {
    feld_.TasteRunter(key, shift);
    tasteGenommen_ = key == 0;
    if (key != 0) vcl::TCheckBox::KeyDown(key, shift);
}

void TzqMultiEditCheckBox::KeyUp(std::uint16_t& key, vcl::TShiftState shift) {
    feld_.TasteHoch(key, shift);
    if (key != 0) vcl::TCheckBox::KeyUp(key, shift);
}

TzqMultiEditCheckBoxPanel::TzqMultiEditCheckBoxPanel(TzqMultiEdit* feld) : vcl::TPanel(feld) {}

// ---- button -----------------------------------------------------------------------

TzqMultiEditButtonPanel::TzqMultiEditButtonPanel(TzqMultiEdit* feld) : vcl::TPanel(feld), feld_(*feld) {}

int TzqMultiEditButtonPanel::GetDlgCode() const {
    return TastenDlgCode | vcl::DLGC_WANTCHARS;
}

void TzqMultiEditButtonPanel::KeyPress(char& key) {
    feld_.TasteGedrueckt(key);
    if (key != 0) vcl::TPanel::KeyPress(key);
}

void TzqMultiEditButtonPanel::KeyDown(std::uint16_t& key, vcl::TShiftState shift) {
    feld_.TasteRunter(key, shift);
    if (key != 0) vcl::TPanel::KeyDown(key, shift);
}

void TzqMultiEditButtonPanel::KeyUp(std::uint16_t& key, vcl::TShiftState shift) {
    feld_.TasteHoch(key, shift);
    if (key != 0) vcl::TPanel::KeyUp(key, shift);
}

TzqMultiEditButton::TzqMultiEditButton(TzqMultiEdit* feld) : TzqSpeedButton(feld), feld_(*feld) {}

void TzqMultiEditButton::Click() {
    feld_.BetretenWennNoetig();
    if (!feld_.Editierbar()) return;
    feld_.Ausloesen();
    TzqSpeedButton::Click();
}

void TzqMultiEditButton::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    TzqSpeedButton::MouseUp(button, shift, x, y);
    feld_.BetretenWennNoetig();
}

TzqMultiEditWinButton::TzqMultiEditWinButton(TzqMultiEdit* feld) : TzqSpeedButton(feld), feld_(*feld) {}

void TzqMultiEditWinButton::Click() {
    feld_.BetretenWennNoetig();
    feld_.Ausloesen();
    TzqSpeedButton::Click();
}

void TzqMultiEditWinButton::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    TzqSpeedButton::MouseUp(button, shift, x, y);
    feld_.BetretenWennNoetig();
}

void TzqMultiEditWinButton::CMMouseLeave(vcl::TMessage& message) {
    TzqSpeedButton::CMMouseLeave(message);
    feld_.AktivAus();
}

TzqMultiEditDropButton::TzqMultiEditDropButton(TzqMultiEdit* feld) : TzqSpeedButton(feld), feld_(*feld) {}

void TzqMultiEditDropButton::Click() {
    feld_.BetretenWennNoetig();
    P_FeldKlick(feld_);
    if (AktionMouseDown == 1) feld_.WarOffenSetzen(false);
    TzqSpeedButton::Click();
}

void TzqMultiEditDropButton::CMMouseLeave(vcl::TMessage& message) {
    TzqSpeedButton::CMMouseLeave(message);
    feld_.AktivAus();
}

} // namespace ofenix
