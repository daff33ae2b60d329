/*
 * Shows the window that prices a chimney-head cover and passes the result on to the accessories
 * list. The constructor builds the controls, FormCreate fills the lists that do not depend on the
 * kind of cover, and WelleClick rebuilds the rest when the kind changes. Edits and selections lead
 * to Rechnen, which hands the raw input to AbdeckungRechnen and writes the labels. AngebotClick
 * then works from those labels and the two hidden strings, so they must stay in step with the last
 * calculation.
 */
#include "pricetool/config/covers_form.h"

#include "pricetool/config/covers.h"
#include "pricetool/config/list_dialog.h"
#include "pricetool/config/window_output.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"

using namespace vcl;

namespace tarifo {

namespace {

// Also serves as a state: AngebotClick compares the end price label with this text to tell whether
// there is a price to hand over.
const char* const kKeinPreis = "######";

TLabel* Beschriftung(TWinControl* parent, const char* name, const std::string& text, int left, int top,
                     int breite = 120) {
    TLabel* l = CreateControl<TLabel>(parent, name, left, top, breite, 16);
    l->SetCaption(text);
    return l;
}

} // namespace

// Creates the controls and connects their handlers. The combo boxes stay empty here; FormCreate
// and WelleClick fill them, and Ordner must be set before WelleClick loads a picture from it.
TForm22::TForm22(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form22");
    SetCaption(Key("#form22:Wellen/Kaminabdeckungen#"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(720);
    SetClientHeight(448);

    Welle = CreateControl<TRadioButton>(this, "Welle", 16, 12, 150, 20);
    Welle->SetCaption(Key("#form22.RadioButton:Welle#"));
    Kaminkopf = CreateControl<TRadioButton>(this, "Kaminkopf", 170, 12, 190, 20);
    Kaminkopf->SetCaption(Key("#form22.RadioButton:Kaminkopfabdeckung#"));
    Meidinger = CreateControl<TRadioButton>(this, "Meidinger", 364, 12, 170, 20);
    Meidinger->SetCaption(Key("#form22.RadioButton:Meidinger Scheibe#"));

    GroupBox1 = CreateControl<TGroupBox>(this, "GroupBox1", 12, 40, 480, 190);
    GroupBox1->SetCaption(Key("#unit21.label:Schornsteinkopfmaße#"));
    LabelB = Beschriftung(GroupBox1, "LabelB", Key("#unit21.label:Breite B#"), 12, 30, 90);
    EditB = CreateControl<TEdit>(GroupBox1, "EditB", 110, 26, 80, 22);
    LabelT = Beschriftung(GroupBox1, "LabelT", Key("#unit21.label:Tiefe T#"), 12, 60, 90);
    EditT = CreateControl<TEdit>(GroupBox1, "EditT", 110, 56, 80, 22);
    Beschriftung(GroupBox1, "LabelMm", "mm", 196, 44, 30);
    LabelA = Beschriftung(GroupBox1, "LabelA", Key("#unit22.label:Fäche A#"), 12, 92, 90);
    LabelFlaeche = Beschriftung(GroupBox1, "LabelFlaeche", "m\xB2", 110, 92, 110);
    Image1 = CreateControl<TImage>(GroupBox1, "Image1", 250, 20, 220, 160);
    Image1->SetStretch(true);
    Image1->SetProportional(true);
    Image1->SetCenter(true);

    GroupBox2 = CreateControl<TGroupBox>(this, "GroupBox2", 12, 236, 480, 172);
    GroupBox2->SetCaption(Key("#unit21.label:Ausführung#"));
    ComboBox1 = CreateControl<TComboBox>(GroupBox2, "ComboBox1", 12, 24, 240, 22);
    ComboBox1->SetStyle(csDropDownList);
    LabelOeffnungen =
        Beschriftung(GroupBox2, "LabelOeffnungen", Key("#unit21.label:Öffnungen (mehrzügig)#"), 12, 62, 170);
    // Takes the same place as ComboBox3 below, and so do the labels in front of them. WelleClick
    // shows one pair and hides the other, so the two must not become visible together.
    ComboBox2 = CreateControl<TComboBox>(GroupBox2, "ComboBox2", 190, 58, 90, 22);
    ComboBox2->SetStyle(csDropDownList);
    LabelAbkantung = Beschriftung(GroupBox2, "LabelAbkantung", Key("#unit21.label:Abkantung 50 mm#"), 12, 94, 200);
    LabelStuetzenhoehe = Beschriftung(GroupBox2, "LabelStuetzenhoehe", Key("#unit22.label:Stützenhöhe#"), 12, 62, 170);
    ComboBox3 = CreateControl<TComboBox>(GroupBox2, "ComboBox3", 190, 58, 90, 22);
    ComboBox3->SetStyle(csDropDownList);
    LabelStuetzen = Beschriftung(GroupBox2, "LabelStuetzen", Key("#unit22.label:Stützen#"), 300, 62, 140);

    LabelRabatt = Beschriftung(this, "LabelRabatt", Key("#unit21.label:Rabatt %#"), 508, 48, 80);
    EditRabatt = CreateControl<TEdit>(this, "EditRabatt", 600, 44, 100, 22);
    // Set before the change handlers are connected further down, so this first text does not start
    // a calculation on a half-built window.
    EditRabatt->SetText("0,00");
    LabelEndpreisTitel = Beschriftung(this, "LabelEndpreisTitel", Key("#unit21.label:Endpreis EUR#"), 508, 84, 190);
    LabelEndpreis = Beschriftung(this, "LabelEndpreis", kKeinPreis, 508, 104, 190);
    LabelEndpreis->Font().SetSize(14);
    LabelEndpreis->Font().SetStyle({fsBold});
    // The surcharge line runs under both groups.
    LabelLZ = CreateControl<TLabel>(this, "LabelLZ", 16, 420, 690, 16);
    LabelLZ->Hide();

    const auto knopf = [this](const char* name, const char* key, int top) {
        TButton* b = CreateControl<TButton>(this, name, 508, top, 190, 28);
        b->SetCaption(Key(key));
        return b;
    };
    AngebotButton = knopf("AngebotButton", "#form22.button:Speichern Zube&hör#", 250);
    AngebotButton->OnClick = [this](TObject*) { AngebotClick(); };
    DruckenButton = knopf("DruckenButton", "#form1.menue:&Drucken#", 284);
    DruckenButton->OnClick = [this](TObject*) { FensterDrucken(*this); };
    SkizzeButton = knopf("SkizzeButton", "#form1.menue.drucken:Ski&zze#", 318);
    SkizzeButton->OnClick = [](TObject*) {
        if (Form1) Form1->FormZuSkizze();
    };
    AbbruchButton = knopf("AbbruchButton", "#form10.button:A&bbruch#", 360);
    // Esc acts as this button, and the modal result closes the window without a handler.
    AbbruchButton->SetCancel(true);
    AbbruchButton->SetModalResult(mrCancel);

    for (TRadioButton* r : {Welle, Kaminkopf, Meidinger})
        r->OnClick = [this](TObject*) { WelleClick(); };
    for (TEdit* e : {EditB, EditT, EditRabatt})
        e->OnChange = [this](TObject*) { Rechnen(); };
    // ComboBox3 is left out because the support height does not enter the price; it appears only
    // in the text handed over.
    for (TComboBox* c : {ComboBox1, ComboBox2})
        c->OnChange = [this](TObject*) { Rechnen(); };
}

// Fills the lists that stay the same for every kind of cover and fetches the translated word that
// Rechnen puts behind the support count. It has to run before the first calculation, or that label
// loses its word.
void TForm22::FormCreate() {
    stuetzen_ = Uebersetzt("#unit22.label:Stützen#");
    ComboBox2->Items().Clear();
    // "keine" must stay at position 0: the list position is passed on as the number of openings,
    // so position 3 has to be the entry "3".
    ComboBox2->Items().Add(Uebersetzt("#unit21.ComboBox2:keine#"));
    for (int i = 1; i <= 5; ++i)
        ComboBox2->Items().Add(rtl::IntToStr(i));
    ComboBox3->Items().Clear();
    for (const char* h : {"20 cm", "25 cm", "30 cm"})
        ComboBox3->Items().Add(h);
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

// The corrugated cover is the fallback, so a window with no button checked is treated as akWelle.
int TForm22::Art() const {
    return Kaminkopf->Checked() ? akKaminkopfabdeckung : Meidinger->Checked() ? akMeidinger : akWelle;
}

void TForm22::Zuruecksetzen() {
    EditB->SetText("0");
    EditT->SetText("0");
    // A kind already chosen keeps its material, openings, support height and discount.
    Welle->SetChecked(true);
    // Checking a button that is already checked does not run its click handler, so the calculation
    // is started here as well.
    Rechnen();
}

// Serves the three radio buttons alike: it reads the kind from their state, switches the fields
// that belong to it, reloads picture and materials, and calculates last, when the lists match the
// kind again.
void TForm22::WelleClick() {
    const int art = Art();
    const bool platte = art == akKaminkopfabdeckung;
    // A cover plate starts with one opening, which costs nothing extra. Position 3 would add (3 -
    // 1) * 47.79 = 95.58 to the table price.
    ComboBox2->SetItemIndex(platte ? 1 : 0);
    ComboBox2->SetVisible(platte);
    LabelOeffnungen->SetVisible(platte);
    ComboBox3->SetItemIndex(0);
    ComboBox3->SetVisible(!platte);
    LabelStuetzenhoehe->SetVisible(!platte);
    LabelAbkantung->SetVisible(platte);
    LabelStuetzen->SetVisible(!platte);
    const char* bild = platte ? "Abdeckung.bmp" : art == akMeidinger ? "Meidinger.bmp" : "Welle.bmp";
    Image1->Picture().LoadFromFile(rtl::OsName(rtl::ResolvePath(Ordner + "Bitmaps\\" + bild)));
    const std::string kupfer = "1,0 mm " + Uebersetzt("#unit22.ComboBox1:Kupfer#");
    // The order of the entries is the material number used for the price. The disc cap has no 1,5
    // mm sheet, so copper is position 1 there and position 2 for the other kinds. Rebuilding the
    // list also resets the choice to the first material.
    ComboBox1->Items().Clear();
    ComboBox1->Items().Add("1,0 mm (V2A) 1.4301");
    if (art != akMeidinger) ComboBox1->Items().Add("1,5 mm (V2A) 1.4301");
    ComboBox1->Items().Add(kupfer);
    ComboBox1->SetItemIndex(0);
    Rechnen();
}

// Clears the outputs first and then fills them as far as the input allows, so an early return
// leaves no old value standing. For a corrugated cover of 1000 x 800 mm in the first material
// without discount, the area is 0.80 m², which gives 4 supports and 487.29. The sheet weighs 0.8 *
// 8 = 6.4 kg, and at an LZKG of 3000 the surcharge is 19.20, making 506.49 together.
void TForm22::Rechnen() {
    LabelEndpreis->SetCaption(kKeinPreis);
    LabelFlaeche->SetCaption("m\xB2");
    LabelStuetzen->SetCaption(stuetzen_);
    TAbdeckungEingabe e;
    e.Art = Art();
    e.Breite = EditB->Text();
    e.Tiefe = EditT->Text();
    e.Material = ComboBox1->ItemIndex();
    e.Oeffnungen = ComboBox2->ItemIndex();
    e.Rabatt = EditRabatt->Text();
    e.LZKG = LZKG;
    const TAbdeckungErgebnis r = AbdeckungRechnen(e);
    // The surcharge line goes with the end price: a size without a price must not leave the
    // last price with surcharge standing under "######".
    ZuschlagWert.clear();
    PreisMitLZ.clear();
    LabelLZ->Hide();
    // A support count of 0 means that width or depth is no whole number or is negative, or that
    // the area exceeds the largest step. Nothing beyond the cleared labels is shown then.
    if (r.Stuetzen == 0) return;
    if (r.Flaeche > 0) LabelFlaeche->SetCaption(rtl::Format("%6.2f", {r.Flaeche}) + " m\xB2");
    LabelStuetzen->SetCaption(rtl::IntToStr(r.Stuetzen) + " " + stuetzen_);
    // Reached with a valid size but a discount that is no number: area and supports stay visible
    // while the price remains "######".
    if (!r.Preis) return;
    if (r.MitLZ) {
        PreisMitLZ = rtl::Format("%10.2f", {r.Endpreis + r.Zuschlag});
        // The byte 0x80 is the euro sign in Windows-1252, as 0xB2 is the superscript two in the
        // area label.
        ZuschlagWert = rtl::Format("%10.2f", {r.Zuschlag}) + " \x80 ";
        LabelLZ->SetCaption("LZ: " + rtl::Format("%10.2f", {r.Gewicht}) + " kg  " + rtl::Format("%10.2f", {r.Zuschlag}) +
                            " \x80     Preis mit Lz " + PreisMitLZ + " \x80");
        LabelLZ->Show();
    }
    LabelEndpreis->SetCaption(Betrag(r.Endpreis));
}

// Hands the priced cover to the accessories list. It needs a price, an open project and the system
// in table entry 15 selected, checked in that order; a missing project also closes the window,
// while a wrong system leaves it open for another try.
void TForm22::AngebotClick() {
    if (LabelEndpreis->Caption() == kKeinPreis) return;
    if (!Form1 || !Form1->ProjektOffen) {
        ShowMessage(Uebersetzt("#unit22.msg:Sie haben noch kein Projekt erstellt oder ausgewählt -- bitte nochmal von vorne#"));
        Close();
        return;
    }
    const std::string& zubehoer = Form1->SystemTabelle[15].Name;
    if (Form1->LabelSystem->Caption() != zubehoer) {
        Form1->MeldungInfo(Uebersetzt("#unit1.InitMsg:Bitte als System wählen:#") + " " + zubehoer);
        return;
    }
    // The button is picked for its caption, so the text carries the kind in the language shown in
    // the window.
    TRadioButton* art = Art() == akKaminkopfabdeckung ? Kaminkopf : Art() == akMeidinger ? Meidinger : Welle;
    std::vector<std::string> z;
    z.push_back(art->Caption());
    z.push_back(ComboBox1->Text());
    z.push_back(Uebersetzt("#unit21.label:Schornsteinkopfmaße#"));
    z.push_back(LabelB->Caption() + ": " + EditB->Text() + " mm");
    z.push_back(LabelT->Caption() + ": " + EditT->Text() + " mm");
    // The cover plate is described by its openings and folded edge, the other two kinds by the
    // support height, matching the fields WelleClick shows.
    if (Art() == akKaminkopfabdeckung) {
        z.push_back(LabelOeffnungen->Caption() + ": " + ComboBox2->Text());
        z.push_back(LabelAbkantung->Caption());
    } else {
        z.push_back(LabelStuetzenhoehe->Caption() + ": " + ComboBox3->Text());
    }
    double rabatt = 0;
    // A discount of zero, or one that cannot be read, gets no line in the text.
    if (rtl::TryStrToFloat(EditRabatt->Text(), rabatt) && rabatt != 0)
        z.push_back("inkl. Rabatt % " + EditRabatt->Text());
    // The visible surcharge line decides both the extra text line and the price passed on. Rechnen
    // sets PreisMitLZ and ZuschlagWert before it shows that line, so they are filled whenever it
    // is visible.
    const bool mitLZ = LabelLZ->Visible();
    if (mitLZ) z.push_back("inkl. LZ " + ZuschlagWert);
    const std::string text = UebergabeTextSchreiben(Ordner + "Abdeckung.txt", z);
    ZubehoerVorbelegtZeigen(text, mitLZ ? PreisMitLZ : LabelEndpreis->Caption());
}

} // namespace tarifo
