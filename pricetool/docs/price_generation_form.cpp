/*
 * Asks for a system and a percentage and hands both back to the caller as text. The service
 * registered at the end sets Vorgabe, shows the dialog modally and reads the fields afterwards;
 * Generieren alone tells it whether Start was accepted. FormShow resets that state on every
 * showing.
 */
#include "pricetool/docs/price_generation_form.h"

#include "pricetool/docs/docs_services.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

using namespace vcl;

namespace tarifo {

TForm16::TForm16(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form16");
    SetCaption(Key("#form16.caption:Preise generieren#"));
    SetBorderStyle(bsDialog);
    // With no border icons the dialog is left through its buttons, which set the modal result.
    SetBorderIcons({});
    SetPosition(poDesktopCenter);
    SetClientWidth(380);
    SetClientHeight(150);
    Label1 = CreateControl<TLabel>(this, "Label1", 16, 20, 90, 16);
    Label1->SetCaption(Key("#form1.label:System:#"));
    ComboBox1 = CreateControl<TComboBox>(this, "ComboBox1", 110, 16, 254, 22);
    ComboBox1->SetStyle(csDropDownList);
    ComboBox1->OnChange = [this](TObject*) { ComboBox1Change(); };
    Edit1 = CreateControl<TEdit>(this, "Edit1", 16, 60, 80, 22);
    Edit1->SetText("0,00");
    Label2 = CreateControl<TLabel>(this, "Label2", 104, 64, 260, 16);
    Label2->SetCaption(Key("#form16.label:% Aufschlag auf Listenpreis#"));
    Button1 = CreateControl<TButton>(this, "Button1", 148, 108, 100, 28);
    Button1->SetCaption(Key("#form16.okbutton:&Start#"));
    Button1->SetDefault(true);
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    Button2 = CreateControl<TButton>(this, "Button2", 264, 108, 100, 28);
    Button2->SetCaption(Key("#form10.button:A&bbruch#"));
    Button2->SetCancel(true);
    Button2->OnClick = [this](TObject*) { Button2Click(); };
    OnShow = [this](TObject*) { FormShow(); };
}

void TForm16::FormCreate() {
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

void TForm16::FormShow() {
    ComboBox1->Items().Clear();
    const TMultiLang* sprache = SprachKomponente();
    // "Alle" has to stay the first entry: Button1Click takes index 0 as all systems.
    const std::string alle = Key("#unit16.ComboBox:Alle#");
    ComboBox1->Items().Add(sprache ? sprache->Translate(alle, 0) : alle);
    if (Form1)
        for (int slot = 1; slot <= kSlotAnzahl; ++slot) {
            const int nr = Form1->SystemSlots[slot];
            // Slots without a valid system number are skipped before the number is used as an
            // index.
            if (nr < 1 || nr > kSystemAnzahl) continue;
            const TSystemSatz& satz = Form1->SystemTabelle[nr];
            // Systems whose first DN is "999" are not offered. Together with the skipped slots
            // this means that a list index says nothing about the slot or system number.
            if (satz.DN[1] != "999") ComboBox1->Items().Add(satz.Name);
        }
    ComboBox1->SetItemIndex(0);
    Edit1->SetText(Vorgabe);
    // Without this, cancelling could pass for the Start of an earlier showing.
    Generieren = false;
}

// Choosing another system puts the preset back and discards a percentage already typed.
void TForm16::ComboBox1Change() {
    Edit1->SetText(Vorgabe);
}

void TForm16::Button1Click() {
    double prozent = 0;
    // Without a readable number neither Generieren nor the modal result is set, so the dialog
    // stays open.
    if (!rtl::TryStrToFloat(rtl::Trim(Edit1->Text()), prozent)) {
        if (Edit1->CanFocus()) Edit1->SetFocus();
        return;
    }
    AufschlagProzent = static_cast<float>(prozent);
    // Also stays in force when the chosen name is not found in the system table.
    GenerierSystem = "all";
    if (ComboBox1->ItemIndex() > 0 && Form1) {
        const std::string name = ComboBox1->Text();
        // Looks the code up by name; the loop runs on after a hit, so of two systems with the same
        // name the last one counts.
        for (int s = 1; s <= kSystemAnzahl; ++s)
            if (Form1->SystemTabelle[s].Name == name) GenerierSystem = Form1->SystemTabelle[s].Code;
    }
    Generieren = true;
    SetModalResult(mrOk);
}

void TForm16::Button2Click() {
    SetModalResult(mrCancel);
}

void PreisdialogAnmelden() {
    FensterAnmelden("TForm16", {[](TComponent* owner) -> TForm* { return new TForm16(owner); },
                                [](TForm& f) { static_cast<TForm16&>(f).FormCreate(); }});
    DokumentDienste().PreisdialogZeigen = [](TPreisdialog& auswahl) {
        auto* dialog = dynamic_cast<TForm16*>(Fenster("TForm16"));
        if (!dialog) return false;
        // Must be set before ShowModal, because FormShow copies it into the percentage box.
        dialog->Vorgabe = auswahl.Prozent;
        dialog->ShowModal();
        if (!dialog->Generieren) return false;
        // Hands back the text as typed, blanks included; on false, auswahl is left unchanged.
        auswahl.Prozent = dialog->Edit1->Text();
        auswahl.SystemCode = dialog->GenerierSystem;
        return true;
    };
}

} // namespace tarifo
