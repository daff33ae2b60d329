/*
 * Runs the configurator window for double-walled chimneys: the handlers write each answer into
 * Wahl at once and redraw the picture column from it, and the OK button adds the length and passes
 * the answers to the parts calculation. FormCreate has to fill the lists before the first showing,
 * because each showing selects their first entries through FormActivate. The second manufacturer's
 * form reuses all of this and differs through virtual methods, which swap pictures and tie the
 * foot to the condensing fuel. List positions double as the stored answers, so the order of the
 * entries matters.
 */
#include "pricetool/config/double_wall_form.h"

#include "pricetool/config/config_services.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/multi_lang.h"


#include <initializer_list>

using namespace vcl;

namespace tarifo {

namespace {

constexpr int kBildBreite = 140;
// Five pictures of this height and a margin of 8 above and below fill the panel: 8 + 5 * 80 + 8 =
// 416.
constexpr int kBildHoehe = 80;

} // namespace

TForm10_2::TForm10_2(TComponent* AOwner) : TSchornsteinKonfigurator(AOwner) {
    SetName("Form10_2");
    SetCaption("Form10_2");
    SetClientWidth(530);
    SetClientHeight(490);

    GroupBox1 = CreateControl<TGroupBox>(this, "GroupBox1", 16, 12, 270, 122);
    GroupBox1->SetCaption(Key("#form10_2.label:Brennstoff#"));
    GRadioButton1 = CreateControl<TRadioButton>(GroupBox1, "GRadioButton1", 12, 22, 240, 20);
    GRadioButton1->SetCaption(Key("#form10_2.label:Öl/Gas Unterdruck#"));
    FBRadioButton2 = CreateControl<TRadioButton>(GroupBox1, "FBRadioButton2", 12, 46, 240, 20);
    FBRadioButton2->SetCaption(Key("#form10_2.label:Festbrennstoffe#"));
    ZERadioButton3 = CreateControl<TRadioButton>(GroupBox1, "ZERadioButton3", 12, 70, 240, 20);
    ZERadioButton3->SetCaption(Key("#form10_2.label:Brennwertleitung#"));
    BHKWRadioButton4 = CreateControl<TRadioButton>(GroupBox1, "BHKWRadioButton4", 12, 94, 240, 20);
    BHKWRadioButton4->SetCaption(Key("#form10_2.label:BHKW#"));

    RVCheckBox1 = CreateControl<TCheckBox>(this, "RVCheckBox1", 20, 142, 260, 20);
    RVCheckBox1->SetCaption(Key("#form10_2.label:Reinigungsöffnung oben#"));

    // Label and box come in as references to the member pointers, so the call sets the members
    // themselves. The box sits 18 below its label, and the calls are 50 apart.
    const auto liste = [this](TLabel*& label, const char* labelName, const char* key, TComboBox*& box,
                              const char* boxName, int y) {
        label = CreateControl<TLabel>(this, labelName, 16, y, 260, 16);
        label->SetCaption(Key(key));
        box = CreateControl<TComboBox>(this, boxName, 16, y + 18, 200, 24);
        box->SetStyle(csDropDownList);
    };
    liste(Label1, "Label1", "#form10_2.label:Montage#", WKComboBox, "WKComboBox", 172);
    liste(Label2, "Label2", "#form10_2.label:Wandabstand#", WAComboBox2, "WAComboBox2", 222);
    for (const char* abstand : {"60 mm", "110 mm", "250 mm", "400 mm"})
        WAComboBox2->Items().Add(abstand);
    liste(Label3, "Label3", "#form10_2.label:Schrägführung#", SFComboBox, "SFComboBox", 272);
    liste(Label4, "Label4", "#form10_2.label:Dachdurchführung#", DDComboBox, "DDComboBox", 322);

    // The length field is not created here; it is only moved into this window and placed under the
    // lists.
    LEdit1->SetParent(this);
    LEdit1->SetBounds(16, 384, 90, 24);
    Label5 = CreateControl<TLabel>(this, "Label5", 114, 388, 170, 16);
    Label5->SetCaption(Key("#form10_2.label:m Gesamtlänge#"));

    Panel1 = CreateControl<TPanel>(this, "Panel1", 304, 12, 210, 416);
    Panel1->SetBevelOuter(bvLowered);
    Panel1->SetColor(clWhite);
    // Ordered from top to bottom, the reverse of the numbering: Image5, the head, lands at 8 and
    // Image1, the foot, at 8 + 4 * 80 = 328.
    TImage** bilder[] = {&Image5, &Image4, &Image3, &Image2, &Image1};
    const char* namen[] = {"Image5", "Image4", "Image3", "Image2", "Image1"};
    for (int i = 0; i < 5; ++i)
        *bilder[i] = CreateControl<TImage>(Panel1, namen[i], 20, 8 + i * kBildHoehe, kBildBreite, kBildHoehe);

    KnoepfeBauen(446);

    // The test for Checked lets only the button that is switched on set the fuel, should the
    // handler also run for one being switched off.
    GRadioButton1->OnClick = [this](TObject*) {
        if (GRadioButton1->Checked()) BrennstoffGewaehlt(TBrennstoff::OelGas);
    };
    FBRadioButton2->OnClick = [this](TObject*) {
        if (FBRadioButton2->Checked()) BrennstoffGewaehlt(TBrennstoff::Fest);
    };
    ZERadioButton3->OnClick = [this](TObject*) {
        if (ZERadioButton3->Checked()) BrennstoffGewaehlt(TBrennstoff::Brennwert);
    };
    // BHKW is built as the condensing line.
    BHKWRadioButton4->OnClick = [this](TObject*) {
        if (BHKWRadioButton4->Checked()) BrennstoffGewaehlt(TBrennstoff::Brennwert);
    };
    RVCheckBox1->OnClick = [this](TObject*) {
        Wahl.Reinigung = RVCheckBox1->Checked();
        BilderSetzen();
    };
    // The handler keeps a reference to the field of Wahl. That holds because Wahl is a member and
    // is reset by assignment, never replaced by another object.
    const auto index = [this](TComboBox* box, int& wert) {
        box->OnChange = [this, box, &wert](TObject*) {
            wert = box->ItemIndex();
            BilderSetzen();
        };
    };
    index(WKComboBox, Wahl.Fuss);
    index(WAComboBox2, Wahl.Wandabstand);
    index(SFComboBox, Wahl.Schraeg);
    index(DDComboBox, Wahl.Dach);
    // Return only moves the focus to the OK button; a second key press is needed to accept.
    LEdit1->OnKeyUp = [this](TObject*, std::uint16_t& key, TShiftState) {
        if (key == VK_RETURN && OkButton1->CanFocus()) OkButton1->SetFocus();
    };
    OnShow = [this](TObject*) { FormActivate(); };
}

// Entry positions are what Wahl stores and BilderSetzen tests: foot 1 is the wall, offset 0 is
// none, roof 0 is none, 1 is flat and 2 upwards are the pitched roofs. New entries must respect
// this. The lists are emptied first, so a repeated call doubles nothing.
void TForm10_2::FormCreate() {
    WKComboBox->Items().Clear();
    WKComboBox->Items().Add(Uebersetzt("#unit10_2.WKComboBox:Boden-#"));
    WKComboBox->Items().Add(Uebersetzt("#unit10_2.WKComboBox:Wand-#"));
    SFComboBox->Items().Clear();
    for (const char* s : {"#unit10_2.SFComboBox:keine#", "15°", "30°"})
        SFComboBox->Items().Add(Uebersetzt(s));
    DDComboBox->Items().Clear();
    for (const char* s : {"#unit10_2.DDComboBox:keine#", "#unit10_2.DDComboBox:Flach-#", "0 - 10°", "10 - 20°",
                          "20 - 30°", "30 - 40°", "40 - 50°", "50 - 60°"})
        DDComboBox->Items().Add(Uebersetzt(s));
    // Without a language component the window simply keeps the captions it has.
    if (TMultiLang* ml = SprachKomponente()) ml->TranslateComponent(this, true, 0);
}

// Sets the controls, then the answers, then the pictures. Errors from pictures or calculation data
// are reported and the window stays usable.
void TForm10_2::FormActivate() {
    TitelSetzen("#unit10_2.FormActivate:DN#");
    Wahl = TDoppelwandWahl{};
    GRadioButton1->SetChecked(true);
    RVCheckBox1->SetChecked(false);
    for (TComboBox* box : {WKComboBox, WAComboBox2, SFComboBox, DDComboBox})
        box->SetItemIndex(0);
    // Setting the controls above may have run their handlers, which write to Wahl; the second
    // reset makes the start independent of that.
    Wahl = TDoppelwandWahl{};
    try {
        // Must come before the calculated fuel is chosen: the second manufacturer's version puts
        // the foot back to the floor, which would undo the wall foot that its condensing fuel
        // sets.
        BilderAnfang();
        if (BauAuftrag().AusBerechnung) {
            // The build-up the DIN 4705 program calculated; a disabled radio is chosen too.
            const std::string aufbau = Din4705Wert("Sonstiges", "Aufbau");
            // "0" selects solid fuel, "1" oil/gas and "2" condensing; with another value the
            // oil/gas choice from above stays.
            if (aufbau == "0")
                FBRadioButton2->SetChecked(true);
            else if (aufbau == "1")
                GRadioButton1->SetChecked(true);
            else if (aufbau == "2")
                ZERadioButton3->SetChecked(true);
        }
        // Drawn once more here, because no handler need have run since the reset of Wahl.
        BilderSetzen();
    } catch (const std::exception& e) {
        Fehler(e);
    }
    if (LEdit1->CanFocus()) LEdit1->SetFocus();
}

// Virtual, so that a derived form can tie further answers to the fuel; an override has to store
// the fuel and redraw itself.
void TForm10_2::BrennstoffGewaehlt(TBrennstoff b) {
    Wahl.Brennstoff = b;
    BilderSetzen();
}

void TForm10_2::BilderAnfang() {
    BildLaden(Image1, "DW_FUSS.BMP");
    BildLaden(Image2, "DW_FA_FU.BMP");
    BildLaden(Image3, "DW_ROHR_1.BMP");
    BildLaden(Image4, "DW_ROHR_2.BMP");
    BildLaden(Image5, "DW_KOPF.BMP");
    Image4->SetLeft(20);
    Image5->SetLeft(20);
    // The line of code 40 has no condensing variant to choose by hand.
    const bool brennwert = Code() != 40;
    // Both buttons lead to the same condensing fuel, so they are enabled or locked together.
    ZERadioButton3->SetEnabled(brennwert);
    BHKWRadioButton4->SetEnabled(brennwert);
}

// Derives all five pictures from Wahl alone, so it can be called after any change. With an offset
// of 15° (Schraeg 1) the pipe becomes "DW_ROHR_SF.BMP" and the two pictures above it move from 20
// to 30, to meet the shifted pipe end.
void TForm10_2::BilderSetzen() {
    try {
        const bool versatz = Wahl.Schraeg > 0;
        Image4->SetLeft(versatz ? 30 : 20);
        Image5->SetLeft(versatz ? 30 : 20);
        BildLaden(Image5, Wahl.Reinigung ? "DW_KOPF_RV.BMP" : "DW_KOPF.BMP");
        // Roof choice 0 shows plain pipe and 1 the flat roof; each pitch from 2 upwards shares one
        // picture.
        BildLaden(Image4, Wahl.Dach == 0 ? "DW_ROHR_2.BMP" : Wahl.Dach == 1 ? "DW_DDF.BMP" : "DW_DD.BMP");
        BildLaden(Image3, versatz ? "DW_ROHR_SF.BMP" : "DW_ROHR_1.BMP");
        const bool brennwert = Wahl.Brennstoff == TBrennstoff::Brennwert;
        // This line has its own connection and foot pictures for condensing. The early return
        // keeps the foot choice, which is 1 here, from drawing the console over them.
        if (Tqdw() && brennwert) {
            BildLaden(Image2, "DW_Fuss_ZE.BMP");
            BildLaden(Image1, "DW_Fuss_Leer.BMP");
            return;
        }
        BildLaden(Image2, brennwert ? "DW_FA_ZE.BMP" : "DW_FA_FU.BMP");
        BildLaden(Image1, Wahl.Fuss == 1 ? "DW_KONSOLE.BMP" : "DW_FUSS.BMP");
    } catch (const std::exception& e) {
        Fehler(e);
    }
}

void TForm10_2::OkButton1Click() {
    int L = 0;
    try {
        // A false result ends the handler before anything is calculated or handed over.
        if (!LaengeLesen("#unit10_2.showmsg:Bitte gültige Zahl eingeben!#", "#unit10_2.showmsg:Bitte gültige Zahl eingeben#",
                         L))
            return;
    } catch (const std::exception& e) {
        Fehler(e);
        return;
    }
    // The length goes into a copy, so Wahl keeps only what the handlers wrote.
    TDoppelwandWahl w = Wahl;
    w.L = L;
    Uebernehmen([&] {
        const std::vector<TGpackSatz> teile = Teile();
        // The gasket file is written only for the second manufacturer's condensing line, from the
        // same list of parts that the calculation then uses.
        if (Tqdw() && w.Brennstoff == TBrennstoff::Brennwert) DichtungsdateiSchreiben(teile, 15);
        return DoppelwandBerechnen(teile, Nennweite(), w, Tqdw());
    });
}

// ---- the second manufacturer's double wall --------------------------------------------

TForm10_TQDW::TForm10_TQDW(TComponent* AOwner) : TForm10_2(AOwner) {
    SetName("Form10_TQDW");
    SetCaption("Form10_TQDW");
    // Its condensing line is no BHKW line.
    BHKWRadioButton4->Hide();
    // The hidden button leaves one row of 24 free: the group shrinks from 122 to 98 and the
    // controls below move up by the same 24, which keeps the gaps.
    GroupBox1->SetHeight(98);
    for (TControl* c : std::initializer_list<TControl*>{RVCheckBox1, Label1, WKComboBox, Label2, WAComboBox2, Label3,
                                                        SFComboBox, Label4, DDComboBox, LEdit1, Label5})
        c->SetTop(c->Top() - 24);
}

// Unlike the base version it does not ask for the code: condensing can always be chosen here. The
// foot is unlocked because an earlier showing may have ended with condensing, which locks it.
void TForm10_TQDW::BilderAnfang() {
    BildLaden(Image1, "DW_FUSS.BMP");
    BildLaden(Image2, "DW_FA_FU.BMP");
    BildLaden(Image3, "DW_ROHR_1.BMP");
    BildLaden(Image4, "DW_ROHR_2.BMP");
    BildLaden(Image5, "DW_KOPF.BMP");
    Image4->SetLeft(20);
    Image5->SetLeft(20);
    ZERadioButton3->SetEnabled(true);
    WKComboBox->SetEnabled(true);
    WKComboBox->SetItemIndex(0);
    // Written directly, so that box and answer agree even if setting the index in code runs no
    // OnChange.
    Wahl.Fuss = 0;
}

// Condensing forces the foot to the wall and locks the box. Changing to another fuel unlocks it
// but leaves the wall selected until the user picks otherwise. The pictures come last because they
// read Wahl.Fuss.
void TForm10_TQDW::BrennstoffGewaehlt(TBrennstoff b) {
    Wahl.Brennstoff = b;
    if (b == TBrennstoff::Brennwert) {
        WKComboBox->SetItemIndex(1);
        Wahl.Fuss = 1;
    }
    WKComboBox->SetEnabled(b != TBrennstoff::Brennwert);
    BilderSetzen();
}

} // namespace tarifo
