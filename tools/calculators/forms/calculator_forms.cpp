/*
 * Builds a menu window and four modal calculator dialogs in code, two of them with a sketch
 * painted once on an image. The menu creates the dialogs up front and shows them on demand. A
 * button press, a choice of angle or, in three dialogs, being shown runs Button2Click, which
 * parses the edit texts, calls the matching core function and writes the formatted result back.
 * These handlers run inside Ausfuehren, which passes exceptions to the application; as results are
 * written only after computing, a failed input leaves the previous result standing.
 */
#include "tools/calculators/forms/calculator_forms.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "tools/calculators/core/calculators.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using namespace vcl;

namespace werkhelfer {

namespace {

// Turns UTF-8 literals into code page 1252 for the captions. Pure ASCII literals go without it,
// since their bytes are the same in both encodings.
std::string Ansi(std::string_view utf8) {
    return rtl::FromUtf8(utf8, 1252);
}

// These labels get an empty name because nothing refers to them later; labels that change at run
// time are created directly, with a name and a member.
TLabel* Beschriftung(TWinControl* parent, const std::string& caption, int left, int top, int width) {
    TLabel* l = CreateControl<TLabel>(parent, "", left, top, width, 16);
    l->SetCaption(caption);
    return l;
}

TEdit* Eingabe(TWinControl* parent, const std::string& name, const std::string& wert, int left, int top) {
    TEdit* e = CreateControl<TEdit>(parent, name, left, top, 90, 24);
    e->SetText(wert);
    return e;
}

TButton* Knopf(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
               int width = 100) {
    TButton* b = CreateControl<TButton>(parent, name, left, top, width, 28);
    b->SetCaption(caption);
    return b;
}

// The width in the format is a minimum: with "%7.2f" a value of 52.34 gets two leading blanks, and
// a longer number is not cut.
std::string Zahl(const char* format, double wert) {
    return rtl::Format(format, {wert});
}

// Gives the point reached from p in a direction counted clockwise from the vertical. The cosine is
// subtracted because y grows downwards on the canvas. From {80, 200} at 40 degrees over 24 pixels,
// the steps 15.43 and 18.39 round to 15 and 18, giving {95, 182}.
TPoint Weiter(TPoint p, double grad, double laenge) {
    const double a = grad * std::numbers::pi / 180.0;
    return {p.X + static_cast<int>(std::lround(std::sin(a) * laenge)),
            p.Y - static_cast<int>(std::lround(std::cos(a) * laenge))};
}

// Sets colour, width and style on each call because the pen keeps its state between calls;
// otherwise a line drawn after a dashed one would be dashed too.
void Strecke(TCanvas& c, TPoint von, TPoint bis, TColor farbe, int breite, TPenStyle stil = psSolid) {
    c.Pen().SetColor(farbe);
    c.Pen().SetWidth(breite);
    c.Pen().SetStyle(stil);
    c.MoveTo(von.X, von.Y);
    c.LineTo(bis.X, bis.Y);
}

// A dimension line with its arrow heads and the name of the value beside its middle.
void Mass(TCanvas& c, TPoint von, TPoint bis, const std::string& name, int dx, int dy) {
    Strecke(c, von, bis, clBlack, 1);
    // One pass per end: spitze is the tip being drawn, ende the far end its head points away from.
    for (const auto& [spitze, ende] : {std::pair{von, bis}, std::pair{bis, von}}) {
        const double laenge = std::hypot(ende.X - spitze.X, ende.Y - spitze.Y);
        // Coinciding ends would divide by zero below. Only the arrow heads are dropped then; the
        // name is still written.
        if (laenge < 1) continue;
        const double ux = (ende.X - spitze.X) / laenge, uy = (ende.Y - spitze.Y) / laenge;
        c.Brush().SetColor(clBlack);
        // The head is a triangle with its base 7 pixels along the line and 3 pixels to either
        // side. For a tip at {80, 272} on a line running right, the base corners are {87, 275} and
        // {87, 269}.
        c.Polygon({spitze,
                   {spitze.X + static_cast<int>(std::lround(7 * ux - 3 * uy)),
                    spitze.Y + static_cast<int>(std::lround(7 * uy + 3 * ux))},
                   {spitze.X + static_cast<int>(std::lround(7 * ux + 3 * uy)),
                    spitze.Y + static_cast<int>(std::lround(7 * uy - 3 * ux))}});
    }
    // With a clear brush the text gets no filled box behind it, so lines under it stay visible.
    // The brush is still clear on return, which the texts written later rely on.
    c.Brush().SetStyle(bsClear);
    c.TextOut((von.X + bis.X) / 2 + dx, (von.Y + bis.Y) / 2 + dy, name);
}

// An arc around a point between two directions, in degrees from the vertical.
void Winkelbogen(TCanvas& c, TPoint mitte, double vonGrad, double bisGrad, int radius) {
    std::vector<TPoint> bogen;
    // Both ends are included, so 21 points make 20 segments. bisGrad may be smaller than vonGrad,
    // as in the slope picture, which goes from 90 to 60; the step is then negative.
    for (int g = 0; g <= 20; ++g)
        bogen.push_back(Weiter(mitte, vonGrad + (bisGrad - vonGrad) * g / 20.0, radius));
    c.Pen().SetColor(clBlack);
    c.Pen().SetWidth(1);
    c.Pen().SetStyle(psSolid);
    c.Polyline(bogen);
}

// Call this first in a painter: it covers the whole image and sets the font for the texts. The
// brush style is set explicitly because the painters leave the brush clear.
void Leeren(TImage* bild) {
    TCanvas& c = bild->Canvas();
    c.Brush().SetColor(clWhite);
    c.Brush().SetStyle(bsSolid);
    c.Pen().SetColor(clGray);
    c.Pen().SetWidth(1);
    c.Rectangle(0, 0, bild->Width(), bild->Height());
    c.Font().SetName("Arial");
    c.Font().SetSize(9);
    c.Font().SetColor(clBlack);
}

// The outdoor chimney with its two elbows: the offset X, the elbows' allowances A1 and A2,
// the pipe L between them and the height of the offset.
void VersatzBildMalen(TImage* bild) {
    Leeren(bild);
    TCanvas& c = bild->Canvas();
    // The sketch has a fixed angle and does not follow the radio buttons; it is painted once, in
    // the constructor of the form.
    constexpr double schraeg = 40;
    const TPoint unten{80, bild->Height() - 12}, p0{80, 200};
    // Each point starts from the rounded one before it, so the pipe sections join exactly: {95,
    // 182}, {170, 93} and {185, 75}. The 24 pixel pieces are the allowances, the 116 pixel piece
    // the pipe.
    const TPoint p1 = Weiter(p0, schraeg, 24), p2 = Weiter(p1, schraeg, 116), p3 = Weiter(p2, schraeg, 24);
    const TPoint oben{p3.X, 14};
    // The wall of the building the chimney stands at.
    Strecke(c, {28, 14}, {28, bild->Height() - 12}, clGray, 3);
    Strecke(c, unten, p0, clBlack, 7);
    Strecke(c, p0, p1, clRed, 7);
    Strecke(c, p1, p2, clBlue, 7);
    Strecke(c, p2, p3, clRed, 7);
    Strecke(c, p3, oben, clBlack, 7);

    // Ends 6 pixels below the dimension line for X, so that line meets it instead of stopping at
    // its tip.
    Strecke(c, p3, {p3.X, unten.Y - 18}, clGray, 1, psDash);
    Mass(c, {p0.X, unten.Y - 24}, {p3.X, unten.Y - 24}, "X", -4, -18);
    Strecke(c, p0, {bild->Width() - 18, p0.Y}, clGray, 1, psDash);
    Strecke(c, p3, {bild->Width() - 18, p3.Y}, clGray, 1, psDash);
    // Measured between the levels of p0 and p3, so the vertical pipes below and above the offset
    // do not count towards the height.
    Mass(c, {bild->Width() - 26, p0.Y}, {bild->Width() - 26, p3.Y}, Ansi("Höhe"), -40, -6);
    // The angle of the elbows against the vertical, which the lower pipe gives.
    Strecke(c, p0, {p0.X, p0.Y - 84}, clGray, 1, psDash);
    Winkelbogen(c, p0, 0, schraeg, 30);
    c.TextOut(p0.X + 4, p0.Y - 80, "Winkel");
    c.Brush().SetStyle(bsClear);
    c.TextOut(p0.X + 12, (p0.Y + p1.Y) / 2 + 2, "A1");
    c.TextOut((p1.X + p2.X) / 2 + 10, (p1.Y + p2.Y) / 2 + 2, "L");
    c.TextOut(p2.X + 12, (p2.Y + p3.Y) / 2 + 4, "A2");
}

// The sloping connecting pipe: its length l, its angle a to the horizontal and the
// height difference h of its ends.
void GefaelleBildMalen(TImage* bild) {
    Leeren(bild);
    TCanvas& c = bild->Canvas();
    constexpr double steigung = 30; // degrees above the horizontal
    const TPoint anfang{8, bild->Height() / 2 + 24};
    // Weiter counts from the vertical, so a slope of 30 above the horizontal is passed as 60. In
    // an image 120 high the pipe runs from {8, 84} to {81, 42}.
    const TPoint ende = Weiter(anfang, 90 - steigung, 84);
    Strecke(c, anfang, {ende.X + 10, anfang.Y}, clGray, 1, psDash);
    Strecke(c, ende, {ende.X + 20, ende.Y}, clGray, 1, psDash);
    Strecke(c, anfang, ende, clBlue, 5);
    Mass(c, {ende.X + 16, anfang.Y}, {ende.X + 16, ende.Y}, "h", 5, -8);
    Winkelbogen(c, anfang, 90, 90 - steigung, 34);
    c.Brush().SetStyle(bsClear);
    // Half the slope puts the letter on the bisector of the angle, and 40 pixels puts it just
    // outside the arc of radius 34.
    const TPoint a = Weiter(anfang, 90 - steigung / 2, 40);
    c.TextOut(a.X, a.Y - 8, "a");
    c.TextOut((anfang.X + ende.X) / 2 - 10, (anfang.Y + ende.Y) / 2 - 24, "l");
}

} // namespace

TRechnerForm::TRechnerForm(TComponent* AOwner) : TForm(AOwner) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

// Runs a handler and catches whatever it throws, so nothing leaves the event. The handler stops at
// the throw, and its remaining steps are skipped.
void TRechnerForm::Ausfuehren(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        Application->HandleException(this);
    }
}

// The returned event keeps its own copy of the handler but only a pointer to the form, so it must
// not be called after the form is destroyed.
TNotifyEvent TRechnerForm::Ereignis(std::function<void()> handler) {
    return [this, handler = std::move(handler)](TObject*) { Ausfuehren(handler); };
}

// ---- offset ----------------------------------------------------------------------------

TForm2::TForm2(TComponent* AOwner) : TRechnerForm(AOwner) {
    SetName("Form2");
    SetCaption("Versatzberechnung bei Aussenanlagen");
    SetClientWidth(560);
    SetClientHeight(340);

    Image1 = CreateControl<TImage>(this, "Image1", 16, 16, 250, 308);
    VersatzBildMalen(Image1);

    constexpr int links = 286;
    auto* winkel = CreateControl<TGroupBox>(this, "GroupBox1", links, 16, 258, 56);
    winkel->SetCaption("Winkel");
    RadioButton1 = CreateControl<TRadioButton>(winkel, "RadioButton1", 12, 22, 78, 22);
    RadioButton1->SetCaption(Ansi("2 x 15°"));
    // Checked while OnClick is still empty and the edits do not exist yet. The handlers are
    // connected at the end of the constructor, when Button2Click finds all its controls.
    RadioButton1->SetChecked(true);
    RadioButton2 = CreateControl<TRadioButton>(winkel, "RadioButton2", 92, 22, 78, 22);
    RadioButton2->SetCaption(Ansi("2 x 30°"));
    RadioButton3 = CreateControl<TRadioButton>(winkel, "RadioButton3", 172, 22, 78, 22);
    RadioButton3->SetCaption(Ansi("2 x 45°"));

    Beschriftung(this, "Versatz X (mm)", links, 92, 140);
    Edit4 = Eingabe(this, "Edit4", "400", links + 150, 88);
    Beschriftung(this, "Zuschlag A1 (mm)", links, 124, 140);
    Edit1 = Eingabe(this, "Edit1", "120", links + 150, 120);
    Beschriftung(this, "Zuschlag A2 (mm)", links, 156, 140);
    Edit3 = Eingabe(this, "Edit3", "70", links + 150, 152);
    Beschriftung(this, Ansi("Rohrlänge L (mm)"), links, 204, 140);
    // An output, although it is an edit: Button2Click writes it and never reads it, so the preset
    // text lasts only until the first successful calculation.
    Edit2 = Eingabe(this, "Edit2", "1020", links + 150, 200);
    Beschriftung(this, Ansi("Höhe (mm)"), links, 236, 140);
    Label2 = CreateControl<TLabel>(this, "Label2", links + 150, 236, 90, 16);
    Label2->SetCaption("");
    Label3 = CreateControl<TLabel>(this, "Label3", links, 258, 258, 34);
    // With automatic sizing off, the label keeps its 258 by 34 pixels and the long warning wraps
    // inside them instead of widening it over the form.
    Label3->SetAutoSize(false);
    Label3->SetWordWrap(true);
    Label3->Font().SetColor(clRed);
    Label3->SetCaption("");

    Button2 = Knopf(this, "Button2", "Be&rechnen", links + 30, 298);
    Button1 = Knopf(this, "Button1", Ansi("&Schließen"), links + 140, 298);

    const TNotifyEvent rechnen = Ereignis([this] { Button2Click(); });
    Button2->OnClick = rechnen;
    RadioButton1->OnClick = rechnen;
    RadioButton2->OnClick = rechnen;
    RadioButton3->OnClick = rechnen;
    Button1->OnClick = [this](TObject*) { Close(); };
    // Computed when shown, so the results match the inputs; not on every activation, which
    // would show an error box again each time the last one closes.
    OnShow = rechnen;
}

// Results are shown even when the pipe length is negative, together with a warning. With X 40,
// allowances 120 and 70 and 15 degrees, the length is 154.55 - 190 = -35.45, and the warning names
// 190 x sin 15 = 49.18 mm. A length of exactly 0 gives no warning, and a later valid result clears
// the old text.
void TForm2::Button2Click() {
    const int winkel = RadioButton3->Checked() ? 45 : RadioButton2->Checked() ? 30 : 15;
    // All three inputs are parsed before any control changes. C++ leaves the order of the
    // arguments open, so with several bad inputs it is not fixed which one is reported.
    const TVersatzErgebnis e = VersatzBerechnen(ZahlLesen(Edit4->Text()), ZahlLesen(Edit1->Text()),
                                                ZahlLesen(Edit3->Text()), winkel);
    Edit2->SetText(Zahl("%7.2f", e.laenge));
    Label2->SetCaption(Zahl("%7.2f", e.hoehe));
    // A negative pipe cannot be cut: the elbows with their allowances alone offset further.
    Label3->SetCaption(e.laenge < 0 ? Ansi("Versatz zu klein für 2 x ") + std::to_string(winkel) +
                                          Ansi("°: die Bögen allein versetzen schon ") +
                                          Zahl("%.2f", MindestVersatz(ZahlLesen(Edit1->Text()),
                                                                       ZahlLesen(Edit3->Text()), winkel)) +
                                          " mm."
                                    : std::string());
}

// ---- height difference -------------------------------------------------------------------

TForm3::TForm3(TComponent* AOwner) : TRechnerForm(AOwner) {
    SetName("Form3");
    SetCaption(Ansi("Höhenunterschied berechnen"));
    SetClientWidth(420);
    SetClientHeight(200);

    Image1 = CreateControl<TImage>(this, "Image1", 290, 14, 114, 120);
    GefaelleBildMalen(Image1);

    Beschriftung(this, Ansi("Neigungswinkel a (°):"), 16, 22, 160);
    Edit1 = Eingabe(this, "Edit1", "3", 180, 18);
    Beschriftung(this, Ansi("Leitungslänge l:"), 16, 54, 160);
    Edit2 = Eingabe(this, "Edit2", "1000", 180, 50);
    Label3 = CreateControl<TLabel>(this, "Label3", 16, 100, 260, 18);
    Label3->SetCaption(Ansi("Höhenunterschied h:"));
    Label3->Font().SetStyle({fsBold});

    Button2 = Knopf(this, "Button2", "Berechnen", 16, 150);
    Button1 = Knopf(this, "Button1", Ansi("&Schließen"), 126, 150);
    // Unlike the other calculators this form sets no OnShow, so the result label holds only its
    // caption until the button is pressed.
    Button2->OnClick = Ereignis([this] { Button2Click(); });
    Button1->OnClick = [this](TObject*) { Close(); };
}

void TForm3::Button2Click() {
    // The angle comes first, then the length. The presets 3 and 1000 give sin 3 x 1000 = 52.34;
    // the result is in whatever unit the length was typed in.
    const float h = HoehenunterschiedBerechnen(EinfachLesen(Edit1->Text()), EinfachLesen(Edit2->Text()));
    Label3->SetCaption(Ansi("Höhenunterschied h: ") + Zahl("%7.2f", h));
}

// ---- expansion and diameter -------------------------------------------------------------

TErgebnisForm::TErgebnisForm(TComponent* AOwner, const Texte& texte) : TRechnerForm(AOwner) {
    SetName(texte.name);
    SetCaption(texte.caption);
    SetClientWidth(380);
    SetClientHeight(200);

    Beschriftung(this, texte.eingabe1, 16, 22, 160);
    Edit1 = Eingabe(this, "Edit1", texte.wert1, 180, 18);
    Beschriftung(this, texte.eingabe2, 16, 54, 160);
    Edit2 = Eingabe(this, "Edit2", texte.wert2, 180, 50);
    // Serves as the result display: it gets no OnClick, and Button2Click replaces its caption with
    // the text and the value.
    Button3 = Knopf(this, "Button3", texte.ergebnis, 16, 96, 348);
    Button3->Font().SetStyle({fsBold});

    Button2 = Knopf(this, "Button2", "Berechne", 16, 150);
    Button1 = Knopf(this, "Button1", "ESC", 126, 150);
    // Makes the Escape key press this button, which closes the form as its caption suggests.
    Button1->SetCancel(true);
    Button2->OnClick = Ereignis([this] { Button2Click(); });
    Button1->OnClick = [this](TObject*) { Close(); };
    // The lambda only stores the call. It runs when the form is shown, after the derived
    // constructor has finished; a direct call here would come before the derived part exists.
    OnShow = Ereignis([this] { Button2Click(); });
}

// The texts are matched by position: name, caption, then each input's label followed by its
// preset, and the result text last. Swapping two of them still compiles.
TForm4::TForm4(TComponent* AOwner)
    : TErgebnisForm(AOwner, {"Form4", Ansi("Ausdehnung bei Wärme"), Ansi("Länge in mm"), "1020",
                             Ansi("Temperaturdifferenz  (°)"), "130", "Ausdehnung in mm :"}) {}

void TForm4::Button2Click() {
    // The presets 1020 and 130 give 0.000016 x 1020 x 130 = 2.1216. A negative difference is
    // accepted and gives a negative value, a contraction.
    const float e = DehnungBerechnen(EinfachLesen(Edit1->Text()), EinfachLesen(Edit2->Text()));
    Button3->SetCaption("Ausdehnung in mm :   " + Zahl("%10.5f", e));
}

TForm5::TForm5(TComponent* AOwner)
    : TErgebnisForm(AOwner, {"Form5", "Berechnung   Betriebs-Volumenstrom", Ansi("Volumenstrom in m³/h"),
                             "1000", "Geschwindigkeit in m/s", "8", "Durchmesser  (rund)  in mm :"}) {}

void TForm5::Button2Click() {
    // Uses ZahlLesen, not EinfachLesen, because the function takes doubles: the inputs keep full
    // precision until their quotient is narrowed. The presets 1000 and 8 give 210.26.
    const float d = DurchmesserBerechnen(ZahlLesen(Edit1->Text()), ZahlLesen(Edit2->Text()));
    Button3->SetCaption("Durchmesser  (rund)  in mm : " + Zahl("%7.2f", d));
}

// ---- menu --------------------------------------------------------------------------------

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form1");
    SetCaption("Varo Spezial Hilfen");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientWidth(320);
    SetClientHeight(244);

    Button1 = Knopf(this, "Button1", "Versatz  (Aussenanlage)", 16, 16, 288);
    Button2 = Knopf(this, "Button2", Ansi("Höhenunterschied Verbindungsleitung"), 16, 56, 288);
    Button3 = Knopf(this, "Button3", Ansi("Dehnung bei Wärme"), 16, 96, 288);
    Button4 = Knopf(this, "Button4", "Volumenstrom - DN", 16, 136, 288);
    Button5 = Knopf(this, "Button5", "&Ende", 16, 196, 288);

    // The dialogs belong to AOwner, not to the menu, and are created once, so inputs typed earlier
    // are still there when a dialog is opened again. They must exist for as long as the buttons
    // below can be pressed.
    Form2 = new TForm2(AOwner);
    Form3 = new TForm3(AOwner);
    Form4 = new TForm4(AOwner);
    Form5 = new TForm5(AOwner);
    Button1->OnClick = [this](TObject*) { Form2->ShowModal(); };
    Button2->OnClick = [this](TObject*) { Form3->ShowModal(); };
    Button3->OnClick = [this](TObject*) { Form4->ShowModal(); };
    Button4->OnClick = [this](TObject*) { Form5->ShowModal(); };
    Button5->OnClick = [this](TObject*) { Close(); };
}

} // namespace werkhelfer
