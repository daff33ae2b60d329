/*
 * Collects the answers for a single-walled chimney and, on OK, has them worked into a parts list.
 * Event handlers copy the fuel, cleaning opening, offset and insulation from the controls into
 * fields; the pictures and the calculation read those fields, so control and field must be kept in
 * step. FormCreate fills the lists, and each showing runs FormActivate: defaults first, then the
 * locks of the system code, the presets from the calculation, the hook Aktiviert and finally the
 * pictures. TForm10_Vennoxa starts from the finished base window and varies it through virtual
 * methods and its own OK handler.
 */
#include "pricetool/config/single_wall_form.h"

#include "pricetool/config/config_services.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/multi_lang.h"

#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

#include <initializer_list>

using namespace vcl;

namespace tarifo {

namespace {

// Size of each of the three stacked pictures: 3 x 120 plus the top margin of 8 makes 368, which
// fits the 376 pixel high Panel1.
constexpr int kBildBreite = 140;
constexpr int kBildHoehe = 120;

} // namespace

TForm10_1::TForm10_1(TComponent* AOwner) : TSchornsteinKonfigurator(AOwner) {
    SetName("Form10_1");
    SetCaption("Form10_1");
    SetClientWidth(530);
    SetClientHeight(450);

    GroupBox1 = CreateControl<TGroupBox>(this, "GroupBox1", 16, 12, 270, 122);
    GroupBox1->SetCaption(Key("#form10_1.label:Brennstoff#"));
    GRadioButton1 = CreateControl<TRadioButton>(GroupBox1, "GRadioButton1", 12, 22, 240, 20);
    GRadioButton1->SetCaption(Key("#form10_1.label:Öl/Gas Unterdruck#"));
    FBRadioButton2 = CreateControl<TRadioButton>(GroupBox1, "FBRadioButton2", 12, 46, 240, 20);
    FBRadioButton2->SetCaption(Key("#form10_1.label:Festbrennstoffe#"));
    ZERadioButton3 = CreateControl<TRadioButton>(GroupBox1, "ZERadioButton3", 12, 70, 240, 20);
    ZERadioButton3->SetCaption(Key("#form10_1.label:Brennwertleitung#"));
    BHKWRadioButton4 = CreateControl<TRadioButton>(GroupBox1, "BHKWRadioButton4", 12, 94, 240, 20);
    BHKWRadioButton4->SetCaption(Key("#form10_1.label:BHKW#"));

    RVCheckBox1 = CreateControl<TCheckBox>(this, "RVCheckBox1", 20, 142, 260, 20);
    RVCheckBox1->SetCaption(Key("#form10_1.label:Reinigungsöffnung oben#"));
    Label1 = CreateControl<TLabel>(this, "Label1", 16, 172, 260, 16);
    Label1->SetCaption(Key("#form10_1.label:Schrägführung#"));
    SFComboBox1 = CreateControl<TComboBox>(this, "SFComboBox1", 16, 190, 200, 24);
    SFComboBox1->SetStyle(csDropDownList);
    Label2 = CreateControl<TLabel>(this, "Label2", 16, 222, 260, 16);
    Label2->SetCaption(Key("#form10_1.label:Wärmedämmung#"));
    WDComboBox1 = CreateControl<TComboBox>(this, "WDComboBox1", 16, 240, 200, 24);
    WDComboBox1->SetStyle(csDropDownList);

    LEdit1->SetParent(this);
    LEdit1->SetBounds(16, 290, 90, 24);
    Label3 = CreateControl<TLabel>(this, "Label3", 114, 294, 170, 16);
    Label3->SetCaption(Key("#form10_1.label:m Gesamtlänge#"));

    Panel1 = CreateControl<TPanel>(this, "Panel1", 304, 12, 210, 376);
    Panel1->SetBevelOuter(bvLowered);
    Panel1->SetColor(clWhite);
    Image3 = CreateControl<TImage>(Panel1, "Image3", 20, 8, kBildBreite, kBildHoehe);
    Image2 = CreateControl<TImage>(Panel1, "Image2", 20, 8 + kBildHoehe, kBildBreite, kBildHoehe);
    Image1 = CreateControl<TImage>(Panel1, "Image1", 20, 8 + 2 * kBildHoehe, kBildBreite, kBildHoehe);

    KnoepfeBauen(406);

    GRadioButton1->OnClick = [this](TObject*) {
        if (GRadioButton1->Checked()) BrennstoffGewaehlt(TBrennstoff::OelGas);
    };
    FBRadioButton2->OnClick = [this](TObject*) {
        if (FBRadioButton2->Checked()) BrennstoffGewaehlt(TBrennstoff::Fest);
    };
    ZERadioButton3->OnClick = [this](TObject*) {
        if (ZERadioButton3->Checked()) BrennstoffGewaehlt(TBrennstoff::Brennwert);
    };
    // BHKW always gets the 20 mm insulation.
    BHKWRadioButton4->OnClick = [this](TObject*) {
        if (!BHKWRadioButton4->Checked()) return;
        Brennstoff = TBrennstoff::BHKW;
        // Entry 0 is "keine", so entry 1 is "20 mm". Daemmung is written beside it so that the
        // field does not depend on OnChange. The lock below lasts until BilderSetzen finds another
        // fuel stored.
        WDComboBox1->SetItemIndex(1);
        Daemmung = 1;
        WDComboBox1->SetEnabled(false);
        BilderSetzen();
    };
    RVCheckBox1->OnClick = [this](TObject*) {
        Reinigung = RVCheckBox1->Checked();
        BilderSetzen();
    };
    SFComboBox1->OnChange = [this](TObject*) {
        Schraeg = SFComboBox1->ItemIndex();
        BilderSetzen();
    };
    // No picture depends on the insulation, so nothing is redrawn here.
    WDComboBox1->OnChange = [this](TObject*) { Daemmung = WDComboBox1->ItemIndex(); };
    OnShow = [this](TObject*) { FormActivate(); };
}

// Must run before the first showing, because FormActivate selects entries by index. It calls the
// virtual Daemmungen, which is why the list is not filled in the constructor: there the base
// version would answer for TForm10_Vennoxa too.
void TForm10_1::FormCreate() {
    SFComboBox1->Items().Clear();
    for (const char* s : {"#unit10_1.SFComboBox:keine#", "15°", "30°"})
        SFComboBox1->Items().Add(Uebersetzt(s));
    WDComboBox1->Items().Clear();
    WDComboBox1->Items().Add(Uebersetzt("#unit10_1.WDComboBox1:keine#"));
    for (const std::string& s : Daemmungen())
        WDComboBox1->Items().Add(s);
    if (TMultiLang* ml = SprachKomponente()) ml->TranslateComponent(this, true, 0);
}

// The fuel is stored before the redraw because BilderSetzen reads the field, both for the
// connection picture and for releasing the insulation list after BHKW.
void TForm10_1::BrennstoffGewaehlt(TBrennstoff b) {
    Brennstoff = b;
    BilderSetzen();
}

// Only takes choices away, so FormActivate enables the controls first. Codes 11 and 13 keep
// oil/gas and solid fuel; code 98 keeps oil/gas alone, without offset; other codes lock nothing.
void TForm10_1::CodeSperren() {
    const int code = Code();
    if (code == 11 || code == 13) {
        ZERadioButton3->SetEnabled(false);
        BHKWRadioButton4->SetEnabled(false);
    } else if (code == 98) {
        FBRadioButton2->SetEnabled(false);
        ZERadioButton3->SetEnabled(false);
        BHKWRadioButton4->SetEnabled(false);
        SFComboBox1->SetEnabled(false);
        WDComboBox1->SetItemIndex(0);
        Daemmung = 0;
    }
}

void TForm10_1::FormActivate() {
    TitelSetzen("#unit10_1.FormActivate:DN#");
    // Locks left by an earlier showing, from CodeSperren or from BHKW, would otherwise still hold.
    for (TWinControl* c : {static_cast<TWinControl*>(FBRadioButton2), static_cast<TWinControl*>(ZERadioButton3),
                           static_cast<TWinControl*>(BHKWRadioButton4), static_cast<TWinControl*>(SFComboBox1),
                           static_cast<TWinControl*>(WDComboBox1)})
        c->SetEnabled(true);
    GRadioButton1->SetChecked(true);
    RVCheckBox1->SetChecked(false);
    SFComboBox1->SetItemIndex(0);
    WDComboBox1->SetItemIndex(0);
    Brennstoff = TBrennstoff::OelGas;
    Reinigung = false;
    Schraeg = 0;
    Daemmung = 0;
    try {
        BildLaden(Image1, "EW_FA_FU.BMP");
        BildLaden(Image2, "EW_ROHR.BMP");
        BildLaden(Image3, "EW_KOPF.BMP");
        Image3->SetLeft(20);
        CodeSperren();
        // Presets from the calculation replace the defaults. Checking a radio button fires its
        // OnClick, which stores the fuel; any "Aufbau" other than "0", "1" or "2" leaves oil/gas.
        if (BauAuftrag().AusBerechnung) {
            const std::string aufbau = Din4705Wert("Sonstiges", "Aufbau");
            if (aufbau == "0")
                FBRadioButton2->SetChecked(true);
            else if (aufbau == "1")
                GRadioButton1->SetChecked(true);
            else if (aufbau == "2")
                ZERadioButton3->SetChecked(true);
            if (Din4705Wert("SCHORNSTEIN_1", "Isolierung") == "J") {
                // The index belongs to the list of the actual class: 2 in "keine, 20 mm, 30 mm"
                // and 1 in "keine, 30 mm" both mean 30 mm. Whoever changes Daemmungen must change
                // DickeDaemmung with it.
                Daemmung = DickeDaemmung();
                WDComboBox1->SetItemIndex(Daemmung);
            }
        }
        Aktiviert();
        BilderSetzen();
    } catch (const std::exception& e) {
        Fehler(e);
    }
    // In the VCL, focusing a control that cannot take the focus raises an exception.
    if (LEdit1->CanFocus()) LEdit1->SetFocus();
}

// Works from the fields, not the controls, so a handler has to store its answer before calling
// this.
void TForm10_1::BilderSetzen() {
    try {
        const bool versatz = Schraeg > 0;
        Image3->SetLeft(versatz ? 30 : 20);
        // Condensing flue and BHKW share one connection picture.
        const bool brennwert = Brennstoff == TBrennstoff::Brennwert || Brennstoff == TBrennstoff::BHKW;
        BildLaden(Image1, brennwert ? "EW_FA_ZE.BMP" : "EW_FA_FU.BMP");
        BildLaden(Image3, Reinigung ? "EW_KOPF_FU.BMP" : "EW_KOPF.BMP");
        BildLaden(Image2, versatz ? "EW_ROHR_SF.BMP" : "EW_ROHR.BMP");
    } catch (const std::exception& e) {
        Fehler(e);
    }
    // Ends the BHKW lock. It stands after the catch so that a picture that fails to load does not
    // leave the list locked.
    if (Brennstoff != TBrennstoff::BHKW) WDComboBox1->SetEnabled(true);
}

void TForm10_1::OkButton1Click() {
    int L = 0;
    try {
        // The second message's key lacks its leading "#" in the older table, so the raw
        // key showed; the keyed text is shown instead.
        if (!LaengeLesen("#unit10_1.showmsg:Bitte gültige Zahl eingeben!#", "#unit10_1.showmsg:Bitte gültige Zahl eingeben#",
                         L))
            return;
    } catch (const std::exception& e) {
        Fehler(e);
        return;
    }
    const TEinwandWahl w{Brennstoff, Reinigung, Schraeg, Daemmung, L};
    // The calculation is passed as a function, so it runs, and can fail, inside Uebernehmen.
    Uebernehmen([&] { return EinwandBerechnen(Teile(), Code(), w); });
}

// ---- the second manufacturer's single wall ------------------------------------------

TForm10_Vennoxa::TForm10_Vennoxa(TComponent* AOwner) : TForm10_1(AOwner) {
    SetName("Form10_Vennoxa");
    SetCaption("Form10_Vennoxa");
    BHKWRadioButton4->Hide();
    // The fuel rows are 24 pixels apart, so one row less takes the group from 122 to 98. The
    // answers below rise by the same 24: WDComboBox1 goes from 240 to 216, ends at 240 and leaves
    // room for ATComboBox at 266.
    GroupBox1->SetHeight(98);
    // Without the fourth fuel the answers move up; the connection piece above the length.
    for (TControl* c : std::initializer_list<TControl*>{RVCheckBox1, Label1, SFComboBox1, Label2, WDComboBox1})
        c->SetTop(c->Top() - 24);
    ATComboBox = CreateControl<TComboBox>(this, "ATComboBox", 16, 266, 90, 24);
    ATComboBox->SetStyle(csDropDownList);
    Label4 = CreateControl<TLabel>(this, "Label4", 114, 270, 170, 16);
    LEdit1->SetTop(316);
    Label3->SetTop(320);
    Label4->SetCaption(Key("#form10_1.label:mm Anschlussteil#"));
}

// Empty on purpose of the override: the base locks for 11, 13 and 98 do not apply, and all choices
// on show stay open.
void TForm10_Vennoxa::CodeSperren() {}

void TForm10_Vennoxa::Aktiviert() {
    ATComboBox->Items().Clear();
    // -1 is the combo box's value for no selection, so nothing is preselected unless
    // AnschlussGroessen sets an index.
    int vorwahl = -1;
    for (const std::string& groesse : AnschlussGroessen(Teile(), BauAuftrag().NennweiteText, vorwahl))
        ATComboBox->Items().Add(groesse);
    ATComboBox->SetItemIndex(vorwahl);
}

void TForm10_Vennoxa::OkButton1Click() {
    int L = 0;
    try {
        if (!LaengeLesen("#unit10_1.showmsg:Bitte gültige Zahl eingeben!#", "#unit10_1.showmsg:Bitte gültige Zahl eingeben#",
                         L))
            return;
    } catch (const std::exception& e) {
        Fehler(e);
        return;
    }
    // With nothing selected the index is -1, and an empty size goes into the calculation instead
    // of an invalid list access.
    const int i = ATComboBox->ItemIndex();
    const TVennoxaWahl w{Brennstoff, Reinigung, Schraeg, Daemmung,
                         i >= 0 ? ATComboBox->Items().Strings(i) : std::string(), L};
    Screen->SetCursor(crHourGlass);
    Uebernehmen([&] {
            const std::vector<TGpackSatz> teile = Teile();
            // Written before the calculation, so a missing connection piece does not keep this
            // file from being made.
            if (w.Brennstoff == TBrennstoff::Brennwert) DichtungsdateiSchreiben(teile, 17);
            try {
                return VennoxaBerechnen(teile, Nennweite(), w);
            } catch (const EKeinAnschlussteil& e) {
                // The parts and pipes stay written; the window stays open for another size.
                TeilWahlSchreiben(BauAuftrag().ProgrammOrdner + kWahlDatei, e.Bisher);
                // The wait cursor is taken back before the message, which waits for the user.
                Screen->SetCursor(crDefault);
                ShowMessage(e.what());
                // Thrown on so that Uebernehmen receives no result for an incomplete list.
                throw;
            }
        });
    Screen->SetCursor(crDefault);
}

} // namespace tarifo
