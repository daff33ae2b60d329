/*
 * Builds the classification window, derives the plate preview from its four choices, prints that
 * preview and opens data sheets. Showing the window translates it and runs ini, which resets the
 * choices and calls SystemChange. SystemChange refills the two lists that depend on the system and
 * ends in Rechne18160, which the other three choices call directly. Rechne18160 leaves its result
 * in Vorschau; the labels and Button3Click both read it, so the printed rows are those on screen.
 */
#include "pricetool/config/classification_form.h"

#include "pricetool/config/data_sheet_forms.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/codepage.h"
#include "platform/vcl/application.h"

#include <exception>

using namespace vcl;

namespace tarifo {

namespace {

// Kept as texts because the chosen entry is passed on as a string to SchildVorschau and to the
// data sheet. ini selects index 0, so the first entry is the width at each opening.
const char* const kNennweiten[] = {"80",  "100", "113", "120", "130", "140", "150", "160", "180",
                                   "200", "225", "250", "300", "350", "400", "500", "600"};

} // namespace

std::string PlattenOrdner() {
    return Form1 ? Form1->ProjektPfad : std::string();
}

// Controls are created and wired here, but nothing is computed yet: ListBox1 and ComboBox3 stay
// empty until OnShow runs ini.
Twaehlesys::Twaehlesys(TComponent* AOwner) : TForm(AOwner) {
    SetName("waehlesys");
    SetCaption(SpaeterUebersetzt("#waehlesys:Klassifizierung DIN V 18160#"));
    SetPosition(poScreenCenter);
    SetClientWidth(780);
    SetClientHeight(470);

    Label1 = CreateControl<TLabel>(this, "Label1", 16, 12, 200, 16);
    ComboBox2 = CreateControl<TComboBox>(this, "ComboBox2", 16, 30, 220, 22);
    ComboBox2->SetStyle(csDropDownList);
    ComboBox2->SetDropDownCount(kAbgasSystemZeilen);
    // The items must keep the order of AbgasSysteme(), because SystemChange and Rechne18160 use
    // the item index as the row number.
    for (const TAbgasSystem& s : AbgasSysteme())
        ComboBox2->Items().Add(s.Listentext);
    ComboBox2->OnChange = [this](TObject*) { SystemChange(); };

    Label2 = CreateControl<TLabel>(this, "Label2", 16, 62, 300, 16);
    Label2->SetCaption(SpaeterUebersetzt("#waehlesys.label:Produktkennzeichnung EN 1856-1#"));
    ListBox1 = CreateControl<TListBox>(this, "ListBox1", 16, 80, 360, 130);
    ListBox1->OnClick = [this](TObject*) { Rechne18160(); };

    Label3 = CreateControl<TLabel>(this, "Label3", 396, 62, 200, 16);
    Label3->SetCaption(SpaeterUebersetzt("#waehlesys.label:Einbau#"));
    ComboBox3 = CreateControl<TComboBox>(this, "ComboBox3", 396, 80, 240, 22);
    ComboBox3->SetStyle(csDropDownList);
    ComboBox3->OnChange = [this](TObject*) { Rechne18160(); };

    Label4 = CreateControl<TLabel>(this, "Label4", 396, 12, 200, 16);
    ComboBox1 = CreateControl<TComboBox>(this, "ComboBox1", 396, 30, 100, 22);
    ComboBox1->SetStyle(csDropDownList);
    for (const char* dn : kNennweiten)
        ComboBox1->Items().Add(dn);
    ComboBox1->OnChange = [this](TObject*) { Rechne18160(); };

    Label5 = CreateControl<TLabel>(this, "Label5", 16, 222, 200, 16);
    Label5->SetCaption(SpaeterUebersetzt("#waehlesys.label:Typenschild#"));
    Panel1 = CreateControl<TPanel>(this, "Panel1", 16, 240, 620, 190);
    Panel1->SetColor(clWhite);
    Panel1->SetBevelOuter(bvNone);
    LabelKopf = CreateControl<TLabel>(Panel1, "LabelKopf", 8, 6, 120, 16);
    LabelKopf->SetCaption("Abgasanlage");
    LabelKopf->Font().SetStyle({fsBold});
    LabelHersteller = CreateControl<TLabel>(Panel1, "LabelHersteller", 210, 6, 400, 16);
    LabelHersteller->SetCaption(std::string(kHerstellerName) + ", " + kHerstellerAnschrift);
    for (std::size_t i = 0; i < Links.size(); ++i) {
        // Rows are 19 pixels apart: row 0 starts at 30 and row 7 at 30 + 19 * 7 = 163, ending at
        // 179 within the panel's height of 190. The control names count from 1, the arrays from 0.
        const int top = 30 + 19 * static_cast<int>(i);
        Links[i] = CreateControl<TLabel>(Panel1, "Links" + std::to_string(i + 1), 8, top, 200, 16);
        Rechts[i] = CreateControl<TLabel>(Panel1, "Rechts" + std::to_string(i + 1), 210, top, 400, 16);
    }

    Button3 = CreateControl<TButton>(this, "Button3", 656, 360, 110, 28);
    Button3->SetCaption(SpaeterUebersetzt("#waehlesys.button:&Drucken#"));
    Button3->OnClick = [this](TObject*) { Button3Click(); };
    Button2 = CreateControl<TButton>(this, "Button2", 656, 400, 110, 28);
    Button2->SetCaption(SpaeterUebersetzt("#form10.button:A&bbruch#"));
    Button2->SetModalResult(mrCancel);

    // The data sheets are reached from here only, so the list and its button are shown.
    Label6 = CreateControl<TLabel>(this, "Label6", 656, 222, 110, 16);
    Label6->SetCaption(SpaeterUebersetzt("#waehlesys.label:Datenblatt#"));
    ComboBox4 = CreateControl<TComboBox>(this, "ComboBox4", 656, 240, 110, 22);
    ComboBox4->SetStyle(csDropDownList);
    // Button1Click compares these texts with its own table character for character, so a renamed
    // entry must be renamed there too.
    for (const char* linie : {"EW", "EW-Zelon", "DW", "DW-Zelon", "LAS"})
        ComboBox4->Items().Add(linie);
    // Set once here and not in ini, so the chosen product line survives closing and showing the
    // same window again.
    ComboBox4->SetItemIndex(0);
    Button1 = CreateControl<TButton>(this, "Button1", 656, 270, 110, 28);
    Button1->SetCaption(SpaeterUebersetzt("#waehlesys.button:Berechne#"));
    Button1->OnClick = [this](TObject*) { Button1Click(); };

    // Each opening starts again with the first system and nominal width 80. Made before
    // the language table is read: translated when shown. The plate's own texts stay as
    // printed.
    OnShow = [this](TObject*) {
        if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
        ini();
    };
}

void Twaehlesys::ini() {
    // These two labels get no caption in the constructor. They are filled at each opening, Label4
    // with the unit added behind the translated text.
    Label1->SetCaption(Uebersetzt("#form1.label:System:#"));
    Label4->SetCaption(Uebersetzt("#form1.label:Nennweite:#") + " mm");
    ComboBox1->SetItemIndex(0);
    ComboBox2->SetItemIndex(0);
    // SetFocus fails on a control that cannot take the focus, hence the test.
    if (ListBox1->CanFocus()) ListBox1->SetFocus();
    // Has to come after the index of ComboBox2 is set, since it reads that index to fill the
    // dependent lists.
    SystemChange();
}

void Twaehlesys::SystemChange() {
    ListBox1->Clear();
    ComboBox3->Clear();
    const int system = ComboBox2->ItemIndex();
    // Without a selection the index is -1; both lists then stay empty, as they do for a row
    // without designations.
    if (system >= 0 && system < kAbgasSystemZeilen) {
        const TAbgasSystem& s = AbgasSysteme()[static_cast<std::size_t>(system)];
        for (const TProduktbezeichnung& b : s.Bezeichnungen)
            ListBox1->Items().Add(b.Text);
        for (const std::string& e : s.Einbau)
            ComboBox3->Items().Add(e);
    }
    // The first entries are chosen before Rechne18160 reads them. An empty list keeps index -1,
    // which becomes designation 0 there and so matches none.
    if (ListBox1->Items().Count() > 0) ListBox1->SetItemIndex(0);
    if (ComboBox3->Items().Count() > 0) ComboBox3->SetItemIndex(0);
    Rechne18160();
}

void Twaehlesys::Rechne18160() {
    const int system = ComboBox2->ItemIndex();
    TKlassifizierung k;
    // The empty last entry has no data: the plate stays empty and there is nothing to print.
    const bool daten = Klassifizieren(system, ListBox1->ItemIndex() + 1, ComboBox3->Text(), k);
    Button3->SetEnabled(daten);
    // Without data only the preview is cleared; Klasse keeps the values of the last successful
    // computation.
    if (!daten) {
        Vorschau = {};
    } else {
        Klasse = k;
        Vorschau = SchildVorschau(system, ListBox1->ItemIndex() + 1, ComboBox1->Text(), Klasse);
    }
    // All eight rows are written each time, so text from an earlier choice disappears when
    // Vorschau was cleared.
    for (std::size_t i = 0; i < Vorschau.size(); ++i) {
        Links[i]->SetCaption(Vorschau[i].Links);
        Rechts[i]->SetCaption(Vorschau[i].Rechts);
    }
}

// Prints Vorschau as Rechne18160 left it. The button is disabled while there is no data, so a
// click finds a filled preview. The connection to the word processor is dropped on both paths, and
// on failure before the message opens, so it is not held while the user reads.
void Twaehlesys::Button3Click() {
    try {
        SchildDrucken(WordApplication1, Vorschau, PlattenOrdner());
    } catch (const std::exception& e) {
        WordApplication1.Disconnect();
        Application->ShowException(e);
        return;
    }
    // The document stays with the user in the word processor.
    WordApplication1.Disconnect();
}

// Looks up the chosen product line, fetches its window by name and hands it the certificate, line
// and nominal width. "DW", for example, leads to "Tdoppelwandig". A line without a table row, or a
// window that is no TDatenblattForm, opens nothing.
void Twaehlesys::Button1Click() {
    static const struct {
        const char* linie;
        const char* fenster;
        const char* zertifikat;
    } kBlaetter[] = {{"EW", "Teinwandig", "CE-0000-BPR-000001"},
                     {"EW-Zelon", "Tew_zel", "CE-0000-BPR-000002"},
                     {"DW", "Tdoppelwandig", "CE-0000-BPR-000003"},
                     {"DW-Zelon", "Tdoppelwandig_zelon", "CE-0000-BPR-000004"}};
    for (const auto& b : kBlaetter) {
        if (ComboBox4->Text() != b.linie) continue;
        auto* blatt = dynamic_cast<TDatenblattForm*>(Fenster(b.fenster));
        if (!blatt) return;
        // The sheet is filled before ShowModal, which returns only once the sheet is closed. The
        // sheet is not deleted here.
        blatt->Button1->SetCaption(b.zertifikat);
        blatt->Produktlinie = ComboBox4->Text();
        blatt->Nennweite = ComboBox1->Text();
        blatt->ShowModal();
        return;
    }
}

} // namespace tarifo
