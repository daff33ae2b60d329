/*
 * Draws a schematic chimney system over "mivo.bmp" and saves it under the same name.
 * SystemBildStriche turns count, cascade and placement into an ordered list of strokes, and
 * StricheZeichnen paints that list on a bitmap. Order matters, since rectangles are filled white
 * and hide what was painted before them. TForm34 holds the answers and the bitmap; its handlers
 * draw, show, save and close in one go. The hand-over service drives the same form by setting its
 * controls, so the folder must be set first and the connection count last.
 */
#include "pricetool/config/system_picture.h"

#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/ofenix_handoff.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/canvas.h"
#include "platform/win/outside_programs.h"
#include "platform/win/shell.h"

using namespace vcl;

namespace tarifo {

namespace {

constexpr TColor kSchwarz = RGB(0, 0, 0);
constexpr TColor kRot = RGB(255, 0, 0);
constexpr TColor kBlau = RGB(0, 0, 255);
constexpr TColor kSilber = RGB(192, 192, 192);

// Collects strokes the way a canvas takes them: the pen set by Stift holds for all following lines
// and rectangles until the next call.
class TStriche {
  public:
    void Stift(TColor farbe, int breite) {
        farbe_ = farbe;
        breite_ = breite;
    }
    void Linie(int x1, int y1, int x2, int y2) { v.push_back({false, farbe_, breite_, x1, y1, x2, y2}); }
    void Rechteck(int x1, int y1, int x2, int y2) { v.push_back({true, farbe_, breite_, x1, y1, x2, y2}); }
    std::vector<TBildStrich> v;

  private:
    TColor farbe_ = kSchwarz;
    int breite_ = 1;
};

// One generator in a house from x 250 to 550, with the chimney at 270 to 290 inside or 180 to 200
// outside.
void EinAnschluss(TStriche& s, bool aussen) {
    const auto waende = [&] {
        s.Stift(kSchwarz, 2);
        if (aussen) {
            // The gap lets the connecting piece through the wall.
            s.Linie(250, 600, 250, 515);
            s.Linie(250, 500, 250, 350);
        } else {
            s.Linie(250, 600, 250, 350);
        }
        s.Linie(550, 600, 550, 350);
        s.Linie(250, 350, 550, 350);
    };
    const auto dach = [&] {
        s.Stift(kRot, 4);
        s.Linie(250, 350, 400, 200);
        s.Linie(550, 350, 400, 200);
    };
    waende();
    // Inside, the roof comes before the chimney: the white chimney rectangle then covers the roof
    // line where it passes through, between x 270 and 290. Drawn later, the red line would cross
    // the chimney.
    if (!aussen) dach();
    s.Stift(kSchwarz, 7);
    if (aussen)
        s.Rechteck(180, 150, 200, 600);
    else
        s.Rechteck(270, 150, 290, 600);
    // The connecting piece starts at the chimney's right edge. Its two lines are 15 pixels apart
    // and turn down at 335 and 350 to the generator's top at 550; their heights, 500 and 515,
    // match the gap in the wall.
    const int x = aussen ? 200 : 290;
    s.Stift(kSchwarz, 1);
    s.Linie(x, 500, 350, 500);
    s.Linie(x, 515, 335, 515);
    s.Linie(335, 515, 335, 550);
    s.Linie(350, 500, 350, 550);
    s.Stift(kBlau, 2);
    s.Linie(300, 596, 300, 550);
    s.Linie(300, 550, 385, 550);
    s.Linie(385, 596, 385, 550);
    if (aussen) dach();
}

// One generator on each of n storeys. The house keeps its height of 400 pixels whatever n is, so
// four storeys of 100 fill it and with fewer the top one is higher.
void Geschosse(TStriche& s, int n, bool aussen) {
    s.Stift(kSchwarz, 2);
    s.Linie(200, 600, 200, 200);
    s.Linie(500, 600, 500, 200);
    // Storey 1 stands on the ground at 600, so floor lines start with k = 2: at 500, then 400 and
    // 300.
    for (int k = 2; k <= n; ++k)
        s.Linie(200, 700 - 100 * k, 500, 700 - 100 * k);
    s.Linie(200, 200, 500, 200);
    const auto dach = [&] {
        s.Stift(kRot, 4);
        s.Linie(200, 200, 350, 160);
        s.Linie(500, 200, 350, 160);
    };
    if (!aussen) dach();
    s.Stift(kSchwarz, 7);
    if (aussen)
        s.Rechteck(100, 150, 130, 600);
    else
        s.Rechteck(230, 150, 250, 600);
    const int x = aussen ? 130 : 250;
    s.Stift(kSchwarz, 1);
    for (int k = 1; k <= n; ++k) {
        // The piece runs 50 pixels above its floor: for k = 2 the floor is at 500, the lines at
        // 450 and 460, and the generator reaches from 500 up to 430, so they meet its side.
        const int y = 650 - 100 * k;
        s.Linie(x, y, 290, y);
        s.Linie(x, y + 10, 290, y + 10);
    }
    s.Stift(kBlau, 2);
    for (int k = 1; k <= n; ++k) {
        const int unten = k == 1 ? 595 : 700 - 100 * k;
        const int oben = 630 - 100 * k;
        s.Linie(290, unten, 290, oben);
        s.Linie(370, unten, 370, oben);
        s.Linie(289, oben, 370, oben);
    }
    if (aussen) dach();
}

// n generators side by side on one collector. Each step of k moves 75 pixels right; at n = 4 the
// last generator ends at 510, inside the wall at 550. The roof precedes the chimney in both
// placements, so the inside chimney covers it.
void Kaskade(TStriche& s, int n, bool aussen) {
    s.Stift(kSchwarz, 2);
    s.Linie(150, 600, 150, 350);
    s.Linie(550, 600, 550, 350);
    s.Linie(150, 350, 550, 350);
    s.Stift(kRot, 4);
    s.Linie(150, 350, 350, 200);
    s.Linie(550, 350, 350, 200);
    s.Stift(kSchwarz, 7);
    if (aussen)
        s.Rechteck(70, 150, 100, 600);
    else
        s.Rechteck(165, 150, 195, 600);
    const int x0 = aussen ? 100 : 195;
    // Right edge of the last branch, the same as 185 + 75 * n: 335 for two generators, 485 for
    // four. The collector's upper line ends there and turns down.
    const int xe = 335 + 75 * (n - 2);
    s.Stift(kSchwarz, 1);
    s.Linie(x0, 500, xe, 500);
    s.Linie(xe, 530, xe, 500);
    // The lower line is broken at each branch: this part ends at 245, the left side of branch 1,
    // which is open up to 260. The loop below bridges 260 to 320, where branch 2 begins.
    s.Linie(x0, 515, 245, 515);
    // Between the branches of neighbouring generators the lower line runs on.
    for (int k = 1; k < n; ++k)
        s.Linie(185 + 75 * k, 515, 245 + 75 * k, 515);
    for (int k = 1; k <= n; ++k) {
        s.Linie(170 + 75 * k, 530, 170 + 75 * k, 515);
        s.Linie(185 + 75 * k, 530, 185 + 75 * k, 515);
    }
    s.Stift(kBlau, 2);
    for (int k = 1; k <= n; ++k) {
        // Each generator is 65 wide, which leaves 10 pixels to the next, and its branch sits 25
        // pixels in from either side.
        const int links = 145 + 75 * k, rechts = 210 + 75 * k;
        s.Linie(links, 530, rechts, 530);
        s.Linie(links, 595, links, 530);
        s.Linie(rechts, 595, rechts, 530);
    }
}

} // namespace

std::vector<TBildStrich> SystemBildStriche(int anzahl, bool kaskade, bool amGebaeude) {
    TStriche s;
    // Has to come first: the bitmap is loaded from the file saved last time, and this white
    // rectangle covers the earlier drawing.
    s.Stift(kSilber, 19);
    s.Rechteck(50, 100, 600, 600);
    if (anzahl == 1)
        EinAnschluss(s, amGebaeude);
    else if (anzahl >= 2 && anzahl <= 4)
        kaskade ? Kaskade(s, anzahl, amGebaeude) : Geschosse(s, anzahl, amGebaeude);
    return s.v;
}

// Paints strictly in list order and sets the pen for each stroke, so no stroke depends on the
// canvas state left by another.
void StricheZeichnen(TBitmap& bild, const std::vector<TBildStrich>& striche) {
    TCanvas& c = bild.Canvas();
    for (const TBildStrich& s : striche) {
        c.Pen().SetStyle(psSolid);
        c.Pen().SetColor(s.Farbe);
        c.Pen().SetWidth(s.Breite);
        if (s.Rechteck) {
            c.Brush().SetStyle(bsSolid);
            c.Brush().SetColor(clWhite);
            c.Rectangle(s.x1, s.y1, s.x2, s.y2);
        } else {
            c.MoveTo(s.x1, s.y1);
            c.LineTo(s.x2, s.y2);
        }
    }
}

TForm34::TForm34(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form34");
    SetCaption(SpaeterUebersetzt("#form34:Mivo Bild erzeugen#"));
    SetClientWidth(900);
    SetClientHeight(660);
    Image1 = CreateControl<TImage>(this, "Image1", 0, 0, 650, 650);
    Label1 = CreateControl<TLabel>(this, "Label1", 670, 16, 220, 16);
    Label1->SetCaption(SpaeterUebersetzt("#form34.label:Anzahl Feuerungsanschlüsse#"));
    ComboBox1 = CreateControl<TComboBox>(this, "ComboBox1", 670, 36, 80, 22);
    for (const char* n : {"1", "2", "3", "4"})
        ComboBox1->Items().Add(n);
    ComboBox1->SetText("1");
    Platzierung = CreateControl<TGroupBox>(this, "Platzierung", 670, 70, 200, 76);
    Platzierung->SetCaption(SpaeterUebersetzt("#form34.group:Platzierung#"));
    ImGebauede = CreateControl<TRadioButton>(Platzierung, "ImGebauede", 12, 20, 170, 20);
    ImGebauede->SetCaption(SpaeterUebersetzt("#form34.radio:ImGebauede#"));
    ImGebauede->SetChecked(true);
    AmGebauede = CreateControl<TRadioButton>(Platzierung, "AmGebauede", 12, 46, 170, 20);
    AmGebauede->SetCaption(SpaeterUebersetzt("#form34.radio:AmGebauede#"));
    Kaskade = CreateControl<TCheckBox>(this, "Kaskade", 670, 156, 170, 20);
    Kaskade->SetCaption(SpaeterUebersetzt("#form34.check:Kaskade#"));
    start = CreateControl<TCheckBox>(this, "start", 670, 184, 170, 20);
    start->SetCaption(SpaeterUebersetzt("#form34.check:start#"));
    savebitmap = CreateControl<TButton>(this, "savebitmap", 670, 220, 100, 28);
    savebitmap->SetCaption(SpaeterUebersetzt("#form34.button:savebitmap#"));
    Ende = CreateControl<TButton>(this, "Ende", 780, 220, 100, 28);
    Ende->SetCaption(SpaeterUebersetzt("#form34.button:Ende#"));

    // Attached after the presets above, so that checking ImGebauede does not already draw while
    // Ordner is empty.
    ComboBox1->OnChange = [this](TObject*) { ComboBox1Change(); };
    ImGebauede->OnClick = [this](TObject*) { AuswahlClick(); };
    AmGebauede->OnClick = [this](TObject*) { AuswahlClick(); };
    Kaskade->OnClick = [this](TObject*) { AuswahlClick(); };
    start->OnClick = [this](TObject*) { startClick(); };
    savebitmap->OnClick = [this](TObject*) { Button1Click(); };
    Ende->OnClick = [this](TObject*) { Close(); };
    // Made before the language table is read: translated when shown.
    OnShow = [this](TObject*) {
        if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
    };
}

// Any text other than "1" to "4" leaves Anschlusszahl as it was.
void TForm34::AnzahlAusText() {
    const std::string text = ComboBox1->Text();
    for (int n = 1; n <= 4; ++n)
        if (text == std::to_string(n)) Anschlusszahl = n;
}

// The box accepts typed text, so other entries return before a file is read or written.
void TForm34::ComboBox1Change() {
    const std::string text = ComboBox1->Text();
    if (text != "1" && text != "2" && text != "3" && text != "4") return;
    AnzahlAusText();
    BildZeichnen();
    BildAusgeben();
}

void TForm34::AuswahlClick() {
    AnzahlAusText();
    BildZeichnen();
    BildAusgeben();
}

// Unlike AuswahlClick, keeps Anschlusszahl as set and ignores the combo box; the hand-over relies
// on this.
void TForm34::startClick() {
    BildZeichnen();
    BildAusgeben();
}

// Changes the bitmap in memory only; BildAusgeben writes it. The file must already exist, as it
// also gives the picture its size.
void TForm34::BildZeichnen() {
    bild_.LoadFromFile(rtl::OsName(rtl::ResolvePath(Ordner + "mivo.bmp")));
    StricheZeichnen(bild_, SystemBildStriche(Anschlusszahl, Kaskade->Checked(), AmGebauede->Checked()));
}

void TForm34::BildAusgeben() {
    Image1->Picture().Assign(&bild_);
    bild_.SaveToFile(rtl::OsName(rtl::ResolvePath(Ordner + "mivo.bmp")));
    Close();
}

// Paint gets a copy under another name, so edits there do not touch "mivo.bmp".
void TForm34::Button1Click() {
    const std::string datei = rtl::ResolvePath(Ordner + "Skizze.bmp");
    bild_.SaveToFile(rtl::OsName(datei));
    win::OpenWith(win::LoadOutsidePrograms().Paint, {datei}, win::SW_SHOWNORMAL, Ordner);
}

void SystemBildAnmelden() {
    FensterAnmelden("TForm34", TFensterArt{[](TComponent* o) -> TForm* { return new TForm34(o); }, nullptr});
    UebergabeDienste().SystemBildFuellen = [](const TSystemBildDaten& d, bool mitListe) {
        auto* f = dynamic_cast<TForm34*>(Fenster("TForm34"));
        if (!f) return;
        // Set before the controls, because their click handlers read and write the file in this
        // folder.
        f->Ordner = Form1 ? Form1->ProgrammPfad : std::string();
        // Each control set draws and saves the picture at once, as the results come in.
        (d.AmGebaeude ? f->AmGebauede : f->ImGebauede)->SetChecked(true);
        f->Kaskade->SetChecked(d.Kaskade);
        if (mitListe) f->ComboBox1->SetText(d.FA);
        // Set after the controls, whose handlers overwrite it with the combo box text. With
        // mitListe false that text may still be an older count, so startClick draws with this one.
        f->Anschlusszahl = d.Anschluesse;
        f->startClick();
    };
}

} // namespace tarifo
