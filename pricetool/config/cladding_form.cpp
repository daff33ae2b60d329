/*
 * Builds the hood window in code, keeps its labels in step with the inputs and hands the result
 * over as text. Changes to size, material, extras or discount lead to Rechnen, which has
 * StuelpkopfRechnen price the field texts and shows the outcome; changes to H2 or the angle go to
 * SchraegRechnen, which works out the other of the two. The caption of LabelEndpreis doubles as
 * the state "no price", which CheckBox1Click and AngebotClick test. FormCreate fills the lists and
 * has to run before Zuruecksetzen selects entries in them.
 */
#include "pricetool/config/cladding_form.h"

#include "pricetool/config/cladding.h"
#include "pricetool/config/list_dialog.h"
#include "pricetool/config/window_output.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/canvas.h"

using namespace vcl;

namespace tarifo {

namespace {

// Compared as well as shown: Rechnen sets it before it computes, and the handlers that need a
// price look for exactly this text.
const char* const kKeinPreis = "######";

TLabel* Beschriftung(TWinControl* parent, const char* name, const std::string& text, int left, int top,
                     int breite = 120) {
    TLabel* l = CreateControl<TLabel>(parent, name, left, top, breite, 16);
    l->SetCaption(text);
    return l;
}

// The style allows no free typing, so the item index alone is the input that Rechnen reads.
TComboBox* Liste(TWinControl* parent, const char* name, int left, int top, int breite) {
    TComboBox* c = CreateControl<TComboBox>(parent, name, left, top, breite, 22);
    c->SetStyle(csDropDownList);
    return c;
}

} // namespace

TForm21::TForm21(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form21");
    SetCaption(Key("#unit21.form:Kalkulation Stülpköpfe#"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(720);
    SetClientHeight(452);

    GroupBox1 = CreateControl<TGroupBox>(this, "GroupBox1", 12, 8, 480, 200);
    GroupBox1->SetCaption(Key("#unit21.label:Abmessungen#"));
    KopfButton = CreateControl<TRadioButton>(GroupBox1, "KopfButton", 12, 22, 200, 20);
    KopfButton->SetCaption(Key("#unit21.label:Schornsteinkopfmaße#"));
    LabelZuschnitt = Beschriftung(GroupBox1, "LabelZuschnitt", Key("#unit21.label:(Zuschnitt zzgl. 40 mm umlaufend)#"),
                                  30, 42, 280);
    FertigButton = CreateControl<TRadioButton>(GroupBox1, "FertigButton", 12, 62, 200, 20);
    FertigButton->SetCaption(Key("#unit21.label:Fertigmaße#"));
    LabelB = Beschriftung(GroupBox1, "LabelB", Key("#unit21.label:Breite B#"), 12, 96, 90);
    EditB = CreateControl<TEdit>(GroupBox1, "EditB", 110, 92, 80, 22);
    LabelT = Beschriftung(GroupBox1, "LabelT", Key("#unit21.label:Tiefe T#"), 12, 124, 90);
    EditT = CreateControl<TEdit>(GroupBox1, "EditT", 110, 120, 80, 22);
    LabelH1 = Beschriftung(GroupBox1, "LabelH1", Key("#unit21.label:Höhe H1#"), 12, 152, 90);
    EditH1 = CreateControl<TEdit>(GroupBox1, "EditH1", 110, 148, 80, 22);
    Beschriftung(GroupBox1, "LabelMm", "mm", 196, 124, 30);
    LabelSeiten = Beschriftung(GroupBox1, "LabelSeiten", Key("#unit21.label:Seiten A#"), 12, 178, 90);
    LabelFlaeche = Beschriftung(GroupBox1, "LabelFlaeche", "m\xB2", 110, 178, 110);
    Image1 = CreateControl<TImage>(GroupBox1, "Image1", 300, 64, 170, 128);

    GroupBox2 = CreateControl<TGroupBox>(this, "GroupBox2", 12, 214, 480, 226);
    GroupBox2->SetCaption(Key("#unit21.label:Ausführung#"));
    ComboBox1 = Liste(GroupBox2, "ComboBox1", 12, 24, 200);
    LabelRate = Beschriftung(GroupBox2, "LabelRate", "", 224, 28, 140);
    LabelOeffnungen = Beschriftung(GroupBox2, "LabelOeffnungen", Key("#unit21.label:Öffnungen (mehrzügig)#"), 12,
                                   58, 170);
    ComboBox2 = Liste(GroupBox2, "ComboBox2", 190, 54, 90);
    BetragOeffnungen = Beschriftung(GroupBox2, "BetragOeffnungen", "", 300, 58, 120);
    LabelAnstrich = Beschriftung(GroupBox2, "LabelAnstrich", Key("#unit21.label:Farbanstrich#"), 12, 88, 170);
    ComboBox3 = Liste(GroupBox2, "ComboBox3", 190, 84, 90);
    BetragAnstrich = Beschriftung(GroupBox2, "BetragAnstrich", "", 300, 88, 120);
    LabelRevision = Beschriftung(GroupBox2, "LabelRevision", Key("#unit21.label:Revisionsöffnungen#"), 12, 118, 170);
    ComboBox5 = Liste(GroupBox2, "ComboBox5", 190, 114, 90);
    BetragRevision = Beschriftung(GroupBox2, "BetragRevision", "", 300, 118, 120);
    CheckBox1 = CreateControl<TCheckBox>(GroupBox2, "CheckBox1", 12, 148, 170, 20);
    CheckBox1->SetCaption(Key("#unit21.checkbox:mit Schrägschnitt#"));
    BetragSchraeg = Beschriftung(GroupBox2, "BetragSchraeg", "", 300, 150, 120);
    EditH2 = CreateControl<TEdit>(GroupBox2, "EditH2", 30, 174, 70, 22);
    H2Button = CreateControl<TRadioButton>(GroupBox2, "H2Button", 106, 176, 140, 20);
    H2Button->SetCaption(Key("#unit21.label:mm Höhe H2#"));
    EditGrad = CreateControl<TEdit>(GroupBox2, "EditGrad", 250, 174, 60, 22);
    GradButton = CreateControl<TRadioButton>(GroupBox2, "GradButton", 316, 176, 150, 20);
    GradButton->SetCaption(Key("#unit21.label:° Schrägschnitt#"));

    LabelRabatt = Beschriftung(this, "LabelRabatt", Key("#unit21.label:Rabatt %#"), 508, 16, 80);
    EditRabatt = CreateControl<TEdit>(this, "EditRabatt", 600, 12, 100, 22);
    // The discount has to parse as a number or there is no price at all, so the field starts with
    // a zero instead of empty.
    EditRabatt->SetText("0,00");
    LabelEndpreisTitel = Beschriftung(this, "LabelEndpreisTitel", Key("#unit21.label:Endpreis EUR#"), 508, 52, 190);
    LabelEndpreis = Beschriftung(this, "LabelEndpreis", kKeinPreis, 508, 72, 190);
    LabelEndpreis->Font().SetSize(14);
    LabelEndpreis->Font().SetStyle({fsBold});
    LabelLZ = Beschriftung(this, "LabelLZ", "LZ", 508, 108, 40);
    LabelLZBetrag = Beschriftung(this, "LabelLZBetrag", "", 550, 108, 150);
    LabelLZPreis = Beschriftung(this, "LabelLZPreis", "", 508, 128, 200);

    const auto knopf = [this](const char* name, const char* key, int top) {
        TButton* b = CreateControl<TButton>(this, name, 508, top, 190, 28);
        b->SetCaption(Key(key));
        return b;
    };
    AngebotButton = knopf("AngebotButton", "#form22.button:Speichern Zube&hör#", 300);
    AngebotButton->OnClick = [this](TObject*) { AngebotClick(); };
    DruckenButton = knopf("DruckenButton", "#form1.menue:&Drucken#", 334);
    DruckenButton->OnClick = [this](TObject*) { FensterDrucken(*this); };
    SkizzeButton = knopf("SkizzeButton", "#form1.menue.drucken:Ski&zze#", 368);
    SkizzeButton->OnClick = [](TObject*) {
        if (Form1) Form1->FormZuSkizze();
    };
    AbbruchButton = knopf("AbbruchButton", "#form10.button:A&bbruch#", 412);
    AbbruchButton->SetCancel(true);
    AbbruchButton->SetModalResult(mrCancel);

    // The handlers are attached only after all controls exist, because Rechnen reads and writes
    // fields, lists and labels across the whole window. The starting texts set above therefore
    // trigger no calculation.
    for (TEdit* e : {EditB, EditT, EditH1, EditRabatt})
        e->OnChange = [this](TObject*) { Rechnen(); };
    for (TRadioButton* r : {KopfButton, FertigButton})
        r->OnClick = [this](TObject*) { Rechnen(); };
    for (TComboBox* c : {ComboBox2, ComboBox3, ComboBox5})
        c->OnChange = [this](TObject*) { Rechnen(); };
    ComboBox1->OnChange = [this](TObject*) { ComboBox1Change(); };
    CheckBox1->OnClick = [this](TObject*) { CheckBox1Click(); };
    // The two radio buttons swap which slant field is enabled, and SchraegRechnen takes the
    // enabled one as its input. Changing Enabled elsewhere changes the direction of the
    // calculation.
    H2Button->OnClick = [this](TObject*) {
        EditH2->SetEnabled(true);
        EditGrad->SetEnabled(false);
    };
    GradButton->OnClick = [this](TObject*) {
        EditH2->SetEnabled(false);
        EditGrad->SetEnabled(true);
    };
    EditH2->OnChange = [this](TObject*) { SchraegRechnen(); };
    EditGrad->OnChange = [this](TObject*) { SchraegRechnen(); };
    OnShow = [this](TObject*) { FormShow(); };

    // The slant controls come back through CheckBox1Click, the surcharge labels through Rechnen.
    // The casts give the braced list one common element type, which the loop needs.
    for (TControl* c : {static_cast<TControl*>(H2Button), static_cast<TControl*>(EditH2),
                        static_cast<TControl*>(GradButton), static_cast<TControl*>(EditGrad),
                        static_cast<TControl*>(LabelLZ), static_cast<TControl*>(LabelLZBetrag),
                        static_cast<TControl*>(LabelLZPreis)})
        c->Hide();
    HaubeZeichnen();
}

// The constructor does not call this. Each list is cleared before it is filled, so a second call
// does not double the entries.
void TForm21::FormCreate() {
    const auto fuellen = [](TComboBox* c, std::initializer_list<const char*> keys) {
        c->Items().Clear();
        for (const char* k : keys)
            c->Items().Add(Uebersetzt(k));
    };
    // The entries have to stay in the order of TStuelpkopfMaterial, since Rechnen passes the item
    // index on as the material.
    fuellen(ComboBox1, {"#unit21.ComboBox1:Schieferstruktur#", "#unit21.ComboBox1:Klinkerstruktur#",
                        "#unit21.ComboBox1:Edelstahl#", "#unit21.ComboBox1:Kupfer#", "#unit21.ComboBox1:Titanzink#"});
    fuellen(ComboBox3, {"#unit21.ComboBox3:kein#", "#unit21.ComboBox3:naturrot#", "#unit21.ComboBox3:ziegelrot#"});
    // With "keine" at index 0 and 1 to 8 after it, the item index is the number itself, and
    // Rechnen uses it without parsing the text.
    for (TComboBox* c : {ComboBox2, ComboBox5}) {
        fuellen(c, {"#unit21.ComboBox2:keine#"});
        for (int i = 1; i <= 8; ++i)
            c->Items().Add(rtl::IntToStr(i));
    }
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

void TForm21::FormShow() {
    // The amount the slanted cut adds.
    BetragSchraeg->SetCaption(Betrag(kStuelpkopfSchraegschnitt) + " " + Uebersetzt("#unit21.label14:EUR#"));
    // Each showing goes back to the measured head, whatever was chosen before.
    KopfButton->SetChecked(true);
    // In the VCL, SetFocus raises an exception on a control that cannot take the focus, hence the
    // question first.
    if (EditB->CanFocus()) EditB->SetFocus();
}

void TForm21::Zuruecksetzen() {
    // Zero rather than empty also matters for the hidden H2 field: StuelpkopfRechnen gives no
    // price while any of the four size texts is empty. With all sizes at 0 the window starts
    // without a price.
    for (TEdit* e : {EditB, EditT, EditH1, EditH2, EditGrad})
        e->SetText("0");
    ComboBox1->SetItemIndex(0);
    ComboBox1Change();
    ComboBox2->SetItemIndex(1);
    ComboBox3->SetItemIndex(0);
    ComboBox5->SetItemIndex(0);
    CheckBox1->SetChecked(false);
    // Called directly so that the slant fields are hidden even if the box was already clear and
    // unticking it changed nothing.
    CheckBox1Click();
}

bool TForm21::Schraeg() const {
    return CheckBox1->Checked();
}

// Puts the window into the state without a price first and fills it in only after a successful
// calculation. An early return thus leaves no amount, area or surcharge from the previous input on
// display.
void TForm21::Rechnen() {
    const std::string eur = " " + Uebersetzt("#unit21.label14:EUR#");
    LabelEndpreis->SetCaption(kKeinPreis);
    for (TLabel* l : {BetragOeffnungen, BetragAnstrich, BetragRevision, BetragSchraeg})
        l->Hide();
    LabelFlaeche->SetCaption("m\xB2");
    const int material = ComboBox1->ItemIndex();
    // The rate is shown even when the sizes give no price. Without a selected material the index
    // is -1 and StuelpkopfSatz supplies a rate of 0.
    LabelRate->SetCaption(rtl::Trim(rtl::Format("%6.2f", {StuelpkopfSatz(material).Rate})) + " " +
                          Uebersetzt("#unit21.label9:EUR/m²#"));

    TStuelpkopfEingabe e;
    e.Breite = EditB->Text();
    e.Tiefe = EditT->Text();
    e.Hoehe = EditH1->Text();
    e.H2 = EditH2->Text();
    e.Fertigmasse = FertigButton->Checked();
    e.Material = material;
    // A list without a selection has index -1, which counts as none here.
    e.Oeffnungen = std::max(0, ComboBox2->ItemIndex());
    e.Anstrich = ComboBox3->ItemIndex() > 0;
    e.Revisionen = std::max(0, ComboBox5->ItemIndex());
    e.Schraegschnitt = Schraeg();
    e.Rabatt = EditRabatt->Text();
    e.LZKG = LZKG;
    const TStuelpkopfErgebnis r = StuelpkopfRechnen(e);
    // Empty fields return zeros in all three and leave the last sizes in place, which
    // SchraegRechnen uses for H1 and T.
    if (r.B || r.T || r.H1) {
        B_ = r.B;
        T_ = r.T;
        H1_ = r.H1;
    }
    // Typing a size anew usually passes through values below 100, such as the 8 of 800, and so
    // drops the slanted cut. Should this call run CheckBox1Click, the "######" already in the
    // caption makes that handler hide the slant fields and return without calling Rechnen again.
    if (r.SchraegschnittAus) CheckBox1->SetChecked(false);
    for (TLabel* l : {LabelLZ, LabelLZBetrag, LabelLZPreis})
        l->Hide();
    PreisMitLZ.clear();
    if (!r.Preis) return;

    LabelFlaeche->SetCaption(rtl::Format("%6.2f", {r.Flaeche}) + " m\xB2");
    if (r.OeffnungenBetrag > 0) {
        // The total for the openings beyond the first: three flues show 2 * 42 = 84 EUR.
        BetragOeffnungen->SetCaption(Betrag(r.OeffnungenBetrag) + eur);
        BetragOeffnungen->Show();
    }
    if (r.AnstrichBetrag > 0) {
        // Shows the rate per m², unlike the labels around it. For 2.56 m² the price itself
        // contains 128 EUR.
        BetragAnstrich->SetCaption(Betrag(kStuelpkopfAnstrich) + " " + Uebersetzt("#unit21.label9:EUR/m²#"));
        BetragAnstrich->Show();
    }
    if (r.RevisionenBetrag > 0) {
        BetragRevision->SetCaption(Betrag(r.RevisionenBetrag) + eur);
        BetragRevision->Show();
    }
    if (r.SchraegBetrag > 0) BetragSchraeg->Show();
    if (r.MitLZ) {
        // The byte \x80 is the euro sign in Windows-1252, as \xB2 is the superscript two.
        // Stainless steel with 2.56 m² and no extras or discount costs 737.28, plus 61.44
        // surcharge makes 798.72.
        LabelLZBetrag->SetCaption(rtl::Format("%10.2f", {r.Zuschlag}) + " \x80");
        LabelLZPreis->SetCaption(Uebersetzt("#unit21.label:Preis + LZ#") + " " + rtl::Format("%10.2f", {r.Endpreis + r.Zuschlag}) + " \x80");
        PreisMitLZ = rtl::Format("%10.2f", {r.Endpreis + r.Zuschlag});
        for (TLabel* l : {LabelLZ, LabelLZBetrag, LabelLZPreis})
            l->Show();
    }
    LabelEndpreis->SetCaption(Betrag(r.Endpreis));
    // A new H1 or T changes the relation between H2 and the angle, so the dependent field is
    // worked out again.
    if (Schraeg()) SchraegRechnen();
}

void TForm21::ComboBox1Change() {
    // The coating goes back to none before the list may be disabled. Rechnen reads the index
    // whether or not the list is enabled, so a coating left selected would still be charged on
    // metal.
    ComboBox3->SetItemIndex(0);
    ComboBox3->SetEnabled(ComboBox1->ItemIndex() == smSchiefer || ComboBox1->ItemIndex() == smKlinker);
    Rechnen();
}

void TForm21::CheckBox1Click() {
    for (TControl* c : {static_cast<TControl*>(H2Button), static_cast<TControl*>(EditH2),
                        static_cast<TControl*>(GradButton), static_cast<TControl*>(EditGrad)})
        c->Hide();
    H2Button->SetChecked(true);
    // A slanted cut needs a price first. Without one the tick is taken back and the slant fields
    // stay hidden.
    if (LabelEndpreis->Caption() == kKeinPreis) {
        CheckBox1->SetChecked(false);
        return;
    }
    if (Schraeg()) {
        H2Button->Show();
        EditH2->Show();
        EditH2->SetEnabled(true);
        // H2 starts equal to H1, which means a cut of 0 degrees, and is the active input until the
        // angle button is clicked.
        EditH2->SetText(EditH1->Text());
        GradButton->Show();
        EditGrad->Show();
        EditGrad->SetEnabled(false);
        EditGrad->SetText("0");
    }
    Rechnen();
}

void TForm21::SchraegRechnen() {
    if (!Schraeg()) return;
    TSchraege s;
    if (EditH2->Enabled()) {
        int h2 = 0;
        if (!rtl::TryStrToInt(EditH2->Text(), h2)) return;
        s = SchraegeAusH2(H1_, T_, h2);
    } else {
        double winkel = 0;
        if (!rtl::TryStrToFloat(EditGrad->Text(), winkel)) return;
        s = SchraegeAusWinkel(H1_, T_, winkel);
    }
    if (s.H2Neu) EditH2->SetText(rtl::IntToStr(s.H2));
    // While the angle is the input, a new angle only comes back as the correction to 0, so a plain
    // zero is written.
    if (s.WinkelNeu) EditGrad->SetText(EditH2->Enabled() ? rtl::Format("%2.2f", {s.Winkel}) : std::string("0"));
}

// Lists the choices line by line, writes them to the hand-over file and opens the accessories
// window with that text and the price.
void TForm21::AngebotClick() {
    if (LabelEndpreis->Caption() == kKeinPreis) return;
    const auto mass = [](TLabel* l, TEdit* e) { return l->Caption() + ": " + e->Text() + " mm"; };
    std::vector<std::string> z;
    z.push_back(Caption());
    z.push_back(ComboBox1->ItemIndex() == smEdelstahl ? "Typ ES" : ComboBox1->Text());
    z.push_back(KopfButton->Checked() ? "KM " : "FM");
    z.push_back(mass(LabelB, EditB));
    z.push_back(mass(LabelT, EditT));
    z.push_back(mass(LabelH1, EditH1));
    z.push_back(LabelOeffnungen->Caption() + ": " + ComboBox2->Text());
    z.push_back(LabelAnstrich->Caption() + ": " + ComboBox3->Text());
    z.push_back("RV: " + ComboBox5->Text());
    // Cuts the degree sign and the blank off the button's caption, leaving "Schrägschnitt". A
    // translation has to keep those two leading characters. The length test guards substr, which
    // throws when the start lies beyond the end.
    const std::string grad = GradButton->Caption().size() > 2 ? GradButton->Caption().substr(2) : std::string();
    // The comparison uses the same format in which SchraegRechnen writes an angle of 0 when H2
    // equals H1.
    if (Schraeg() && EditGrad->Text() != rtl::Format("%2.2f", {0.0}))
        z.push_back(grad + ": " + EditGrad->Text() + "\xB0 (= " + EditH2->Text() + " " + H2Button->Caption() + ")");
    else
        z.push_back(grad + ": kein");
    double rabatt = 0;
    if (rtl::TryStrToFloat(EditRabatt->Text(), rabatt) && rabatt != 0)
        z.push_back("inkl. Rabatt % " + EditRabatt->Text());
    // Rechnen shows this label only for a result with surcharge, so its visibility decides which
    // of the two prices is handed over.
    const bool mitLZ = LabelLZBetrag->Visible();
    if (mitLZ) z.push_back("inkl. LZ " + LabelLZBetrag->Caption());
    // The folder is put straight in front of the file name and has to end with a separator.
    const std::string text = UebergabeTextSchreiben(Ordner + "Stuelpkopf.txt", z);
    ZubehoerVorbelegtZeigen(text, mitLZ ? PreisMitLZ : LabelEndpreis->Caption());
}

void TForm21::HaubeZeichnen() {
    // A cladding hood over the chimney head: the four clad sides with their slate pattern,
    // the cover plate and the flue, with the dimensions B, T and H1.
    TCanvas& c = Image1->Canvas();
    const int w = Image1->Width(), h = Image1->Height();
    c.Brush().SetColor(clWhite);
    c.FillRect({0, 0, w, h});
    c.Pen().SetColor(clBlack);
    c.Brush().SetColor(RGB(120, 125, 135));
    c.Polygon({{30, 40}, {100, 40}, {100, 110}, {30, 110}});
    c.Brush().SetColor(RGB(95, 100, 110));
    c.Polygon({{100, 40}, {140, 24}, {140, 94}, {100, 110}});
    c.Brush().SetColor(RGB(190, 192, 196));
    c.Polygon({{30, 40}, {70, 24}, {140, 24}, {100, 40}});
    c.Pen().SetColor(RGB(160, 165, 175));
    // Pattern lines at y 50 to 100, from x 31 to 99, so they stay inside the outline of the front
    // face.
    for (int y = 50; y < 110; y += 10) {
        c.MoveTo(31, y);
        c.LineTo(99, y);
    }
    c.Pen().SetColor(clBlack);
    c.Brush().SetColor(RGB(205, 208, 212));
    c.Rectangle(76, 8, 92, 32);
    // With a clear brush the letters are drawn without a filled box behind them.
    c.Brush().SetStyle(bsClear);
    c.Font().SetSize(8);
    c.TextOut(58, 112, "B");
    c.TextOut(124, 104, "T");
    c.TextOut(14, 68, "H1");
}

} // namespace tarifo
