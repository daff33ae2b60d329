/*
 * The list position picked in the combo box is the conversion kind: it selects the captions and
 * visible fields here and goes to FormelBerechnen for the arithmetic. FormCreate has to fill the
 * list before the window is shown, because OnShow runs FormActivate, which selects the first entry
 * and calls ComboBox1Change. Enter in the second field leads to Berechnen, which writes the result
 * label or shows the exception's message.
 */
#include "pricetool/config/formulas_form.h"

#include "pricetool/config/formulas.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/multi_lang.h"

#include "platform/vcl/application.h"
#include "platform/vcl/canvas.h"

#include <exception>

using namespace vcl;

namespace tarifo {

namespace {

// Same order as TUmrechnung, since the list index is used as the kind. A new kind needs an entry
// here, a row in kZeilen and a higher kUmrechnungen; a missing entry would be a null pointer in
// FormCreate's loop.
const char* const kArten[kUmrechnungen] = {
    "#unit13.ComboBox1:Kreis => Oval#",     "#unit13.ComboBox1:Oval => Kreis#",
    "#unit13.ComboBox1:Rechteck => Kreis#", "#unit13.ComboBox1:Umfang => Kreis#",
    "#unit13.ComboBox1:Kreis => Umfang#",   "#unit13.ComboBox1:Kreisringfläche#",
    "#unit13.ComboBox1:Neigungswinkel#"};

// A caption: a shape word and a dimension word on two lines. An empty shape word leaves
// the first line empty; without a dimension word the caption has one line.
struct TBeschriftung {
    const char* form = nullptr;
    const char* mass = nullptr;
};

struct TZeile {
    TBeschriftung b1;
    const char* op1;
    TBeschriftung b2;
    const char* op2;
    TBeschriftung b3;
};

constexpr const char* kKreis = "#unit13.ComboBox1Change:Kreis#";
constexpr const char* kOval = "#unit13.ComboBox1Change:Oval#";
constexpr const char* kRechteck = "#unit13.ComboBox1Change:Rechteck#";
constexpr const char* kDurchmesser = "#unit13.ComboBox1Change:Durchmesser#";
constexpr const char* kUmfang = "#unit13.ComboBox1Change:Umfang#";

// Indexed by kind. Kinds 3 and 4 leave the first caption and operator empty because their first
// field is hidden; the last row has no third caption because ComboBox1Change builds it from the
// list entry.
const TZeile kZeilen[kUmrechnungen] = {
    {{kKreis, kDurchmesser},
     "=",
     {kOval, "#unit13.ComboBox1Change:Achsenlänge 1#"},
     "x",
     {kOval, "#unit13.ComboBox1Change:Achsenlänge 2#"}},
    {{kOval, "#unit13.ComboBox1Change:Achsenlänge 1#"},
     "x",
     {kOval, "#unit13.ComboBox1Change:Achsenlänge 2#"},
     "=",
     {kKreis, kDurchmesser}},
    {{kRechteck, "#unit13.ComboBox1Change:Kantenlänge 1#"},
     "x",
     {kRechteck, "#unit13.ComboBox1Change:Kantenlänge 2#"},
     "=",
     {kKreis, kDurchmesser}},
    {{}, "", {kKreis, kUmfang}, "=", {kKreis, kDurchmesser}},
    {{}, "", {kKreis, kDurchmesser}, "=", {kKreis, kUmfang}},
    {{"#unit13.ComboBox1Change:Innerer Kreis#", kDurchmesser},
     ":",
     {"#unit13.ComboBox1Change:Äußerer Kreis#", kDurchmesser},
     "=",
     {"#unit13.ComboBox1:Kreisringfläche#"}},
    {{"", "#unit13.ComboBox1Change:Länge L#"}, "/", {"", "#unit13.ComboBox1Change:Höhe H#"}, "=", {}},
};

// An empty shape word with a dimension word gives CR LF and the word, which keeps it level with
// the second line of the captions beside it.
std::string Beschriftung(const TBeschriftung& b) {
    std::string s = b.form && *b.form ? Uebersetzt(b.form) : std::string();
    if (b.mass) s += "\r\n" + Uebersetzt(b.mass);
    return s;
}

} // namespace

TForm13::TForm13(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form13");
    SetCaption(Key("#form13:Berechnungsformeln#"));
    SetPosition(poScreenCenter);
    SetClientWidth(560);
    SetClientHeight(300);

    Label7 = CreateControl<TLabel>(this, "Label7", 16, 16, 120, 16);
    Label7->SetCaption(Key("#form13.label:Umrechnung:#"));
    ComboBox1 = CreateControl<TComboBox>(this, "ComboBox1", 16, 34, 200, 22);
    ComboBox1->SetStyle(csDropDownList);
    ComboBox1->OnChange = [this](TObject*) { ComboBox1Change(); };

    Label1 = CreateControl<TLabel>(this, "Label1", 16, 80, 120, 32);
    Edit1 = CreateControl<TEdit>(this, "Edit1", 16, 116, 110, 22);
    Label2 = CreateControl<TLabel>(this, "Label2", 136, 118, 16, 16);
    Label3 = CreateControl<TLabel>(this, "Label3", 160, 80, 120, 32);
    Edit2 = CreateControl<TEdit>(this, "Edit2", 160, 116, 110, 22);
    Label4 = CreateControl<TLabel>(this, "Label4", 280, 118, 16, 16);
    Label5 = CreateControl<TLabel>(this, "Label5", 304, 80, 240, 32);
    Label6 = CreateControl<TLabel>(this, "Label6", 304, 118, 240, 16);
    Label6->Font().SetStyle({fsBold});
    for (TLabel* l : {Label1, Label3, Label5})
        l->SetWordWrap(false);

    Image1 = CreateControl<TImage>(this, "Image1", 16, 150, 200, 100);
    Image1->Hide();
    DreieckZeichnen();

    Button1 = CreateControl<TButton>(this, "Button1", 444, 258, 100, 28);
    Button1->SetCaption(Key("#form10.button:A&bbruch#"));
    Button1->SetModalResult(mrCancel);

    // Enter goes on from the first field and calculates in the second; both act when the
    // key comes up, so the key that moved the focus does not calculate as well.
    Edit1->OnKeyUp = [this](TObject*, uint16_t& key, TShiftState) {
        if (key == VK_RETURN) Edit2->SetFocus();
    };
    Edit2->OnKeyUp = [this](TObject*, uint16_t& key, TShiftState) {
        if (key == VK_RETURN) Berechnen();
    };
    OnShow = [this](TObject*) { FormActivate(); };
}

void TForm13::FormCreate() {
    if (TMultiLang* ml = SprachKomponente()) ml->TranslateComponent(this, true, 0);
    // Clearing first lets a repeated call replace the entries instead of doubling them.
    ComboBox1->Items().Clear();
    for (const char* art : kArten)
        ComboBox1->Items().Add(Uebersetzt(art));
}

void TForm13::FormActivate() {
    ComboBox1->SetItemIndex(umKreisOval);
    // Called directly, so the captions are set whether or not SetItemIndex raises OnChange. It
    // also moves the focus to an input field, which is why the list takes the focus afterwards.
    ComboBox1Change();
    Edit1->Show();
    if (ComboBox1->CanFocus()) ComboBox1->SetFocus();
}

void TForm13::ComboBox1Change() {
    const int art = ComboBox1->ItemIndex();
    if (art < 0 || art >= kUmrechnungen) return;
    const TZeile& z = kZeilen[art];
    Label1->SetCaption(Beschriftung(z.b1));
    Label2->SetCaption(z.op1);
    Label3->SetCaption(Beschriftung(z.b2));
    Label4->SetCaption(z.op2);
    // The slope angle's caption is its list entry, put on the second line by the leading break;
    // "a" is the letter at the angle in the drawing.
    Label5->SetCaption(art == umNeigungswinkel ? "\r\n" + ComboBox1->Items().Strings(art) + " a"
                                               : Beschriftung(z.b3));
    Label6->SetCaption("");
    Image1->SetVisible(art == umNeigungswinkel);
    Edit1->SetVisible(ErstesFeldGelesen(art));
    TEdit* feld = Edit1->Visible() ? Edit1 : Edit2;
    if (feld->CanFocus()) feld->SetFocus();
}

void TForm13::Berechnen() {
    const int art = ComboBox1->ItemIndex();
    if (art < 0 || art >= kUmrechnungen) return;
    try {
        // A hidden first field may still hold text from another kind; it is not parsed, so it
        // cannot stop the calculation.
        const double x = ErstesFeldGelesen(art) ? FormelZahl(Edit1->Text()) : 0;
        const double y = FormelZahl(Edit2->Text());
        const TFormelErgebnis e = FormelBerechnen(art, x, y);
        // After an exception this is skipped and the label keeps its former text. With kind 0, X =
        // 200 and Y = 160, R is 200 * 200 / 160 = 250 and A about 31415.93.
        Label6->SetCaption(FormelErgebnisText(art, x, e, Uebersetzt("#unit13.Edit2KeyUp: (Fläche: #")));
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
}

void TForm13::DreieckZeichnen() {
    TCanvas& c = Image1->Canvas();
    c.Brush().SetColor(clWhite);
    c.FillRect({0, 0, Image1->Width(), Image1->Height()});
    c.Pen().SetColor(clBlack);
    // Y grows downwards: the right angle is at the lower right, and the slope angle at the left
    // corner.
    c.Polygon({{20, 80}, {180, 80}, {180, 20}});
    c.TextOut(90, 84, "L");
    c.TextOut(184, 44, "H");
    c.TextOut(46, 64, "a");
}

} // namespace tarifo
