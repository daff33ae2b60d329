/*
 * Builds the plate window, fills it from the interface file and prints it as a picture of itself.
 * The opener sets folder, interface path and width text first and then shows the window modally,
 * because each activation reads those three fields. Activation fills the edits and the rows,
 * painting adds the frame, and the buttons save or print. For printing the input controls are
 * hidden and the border removed, so that the picture holds the plate alone.
 */
#include "pricetool/config/plate_form.h"

#include "pricetool/config/classification.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/ofenix_handoff.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"

using namespace vcl;

namespace tarifo {

namespace {

// The literals are UTF-8, and captions such as "Wärmedurchlasswiderstand m²K/W" need their special
// characters converted to the program's code page before a label gets them.
std::string A(const char* utf8) {
    return rtl::FromUtf8(utf8);
}

// The maker's mark: a chimney with its smoke in a ring.
void LogoZeichnen(TBitmap& bild) {
    bild.SetPixelFormat(pf24bit);
    bild.SetSize(84, 84);
    TCanvas& c = bild.Canvas();
    c.Brush().SetColor(clWhite);
    c.FillRect({0, 0, 84, 84});
    c.Pen().SetColor(RGB(20, 60, 120));
    c.Pen().SetWidth(6);
    // With a clear brush the ring is drawn as an outline and its inside stays white; the solid
    // brush has to come back before the filled chimney and smoke shapes.
    c.Brush().SetStyle(bsClear);
    c.Ellipse(4, 4, 80, 80);
    c.Pen().SetWidth(1);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(RGB(20, 60, 120));
    c.Rectangle(34, 30, 50, 66);
    c.Brush().SetColor(RGB(170, 180, 195));
    c.Ellipse(40, 14, 56, 28);
    c.Ellipse(48, 8, 60, 18);
}

} // namespace

TForm_Schild::TForm_Schild(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form_Schild");
    SetCaption(SpaeterUebersetzt("#waehlesys.label:Typenschild#"));
    SetColor(clWhite);
    SetClientWidth(869);
    // As high as the plate: the printed image carries no empty area below it.
    SetClientHeight(210);

    // Font and box height both follow from groesse: the negative height sets the character height
    // in pixels, and the box adds 6, so size 9 gives a box 15 high.
    const auto label = [this](const char* name, int left, int top, int breite, int groesse, bool fett) {
        TLabel* l = CreateControl<TLabel>(this, name, left, top, breite, groesse + 6);
        l->SetTransparent(true);
        // Builder and values are shown as written, "&" included.
        l->SetShowAccelChar(false);
        l->Font().SetName("Arial");
        l->Font().SetHeight(-groesse);
        if (fett) l->Font().SetStyle({fsBold});
        return l;
    };
    LabelHersteller = label("LabelHersteller", 2, 4, 260, 11, true);
    LabelHersteller->SetCaption(std::string("Hersteller : ") + kHerstellerName);
    LabelOrt = label("LabelOrt", 2, 22, 260, 11, true);
    LabelOrt->SetCaption(kHerstellerAnschrift);
    ImageLogo = CreateControl<TImage>(this, "ImageLogo", 268, 4, 42, 42);
    ImageLogo->SetStretch(true);
    TBitmap logo;
    LogoZeichnen(logo);
    ImageLogo->Picture().Assign(&logo);
    LabelTyp = label("LabelTyp", 2, 52, 312, 11, false);

    // The caption of the thermal resistance carries its unit as m²K/W.
    const char* const titel[7] = {"Produktkennzeichnung EN 1856-1",
                                  "Abgasanlagenkennzeichnung DIN-V-18160",
                                  "Nennweite (mm)",
                                  "Wärmedurchlasswiderstand m²K/W",
                                  "Abstand zu brennbaren Bauteilen (mm)",
                                  "Erbauer",
                                  "Einbaudatum"};
    // Rows are 17 apart, from 76 down to 76 + 6 * 17 = 178; the last one ends at 193 and the value
    // column at 193 + 122 = 315, both inside the frame zeig draws. Changing the spacing or the
    // widths means changing that frame too.
    for (int i = 0; i < 7; ++i) {
        const int top = 76 + i * 17;
        Titel[i] = label(("Titel" + std::to_string(i + 1)).c_str(), 2, top, 190, 9, false);
        Titel[i]->SetCaption(A(titel[i]));
        Wert[i] = label(("Wert" + std::to_string(i + 1)).c_str(), 193, top, 122, 9, false);
    }

    // The input controls start at x = 400, right of the plate. The two labels here have no member,
    // so Bedienelemente finds them again by these names.
    CreateControl<TLabel>(this, "LabelErbauer", 400, 20, 200, 16)->SetCaption(SpaeterUebersetzt("#form_schild.label:Erbauer#"));
    EditErbauer = CreateControl<TEdit>(this, "EditErbauer", 400, 38, 300, 22);
    CreateControl<TLabel>(this, "LabelDatum", 400, 70, 200, 16)->SetCaption(SpaeterUebersetzt("#form_schild.label:Einbaudatum#"));
    EditDatum = CreateControl<TEdit>(this, "EditDatum", 400, 88, 150, 22);
    Button1 = CreateControl<TButton>(this, "Button1", 400, 130, 100, 28);
    Button1->SetCaption(SpaeterUebersetzt("#form_schild.button:DRUCKEN#"));
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    Button2 = CreateControl<TButton>(this, "Button2", 510, 130, 100, 28);
    Button2->SetCaption(SpaeterUebersetzt("#form_schild.button:ENDE#"));
    // The modal result closes the window without a click handler, and Cancel lets Esc do the same.
    Button2->SetModalResult(mrOk);
    Button2->SetCancel(true);
    Button3 = CreateControl<TButton>(this, "Button3", 620, 130, 100, 28);
    Button3->SetCaption(SpaeterUebersetzt("#form_schild.button:speichern#"));
    Button3->OnClick = [this](TObject*) { Button3Click(); };

    // Made before the language table is read: translated when shown. The plate's own
    // texts stay as printed.
    OnShow = [this](TObject*) {
        if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
    };
    // Filling hangs on activation, not on creation: the opener sets the paths after the window
    // exists.
    OnActivate = [this](TObject*) { FormCreate(); };
    OnPaint = [this](TObject*) { zeig(); };
}

void TForm_Schild::FormCreate() {
    // The error message of a width that is no number activates the window again when it
    // closes; that activation must not show the message once more.
    if (aktiv_) return;
    aktiv_ = true;
    // The destructor clears the flag on each way out, the early return after an error message
    // included; a flag left set would block all later fillings.
    struct Ende {
        bool& aktiv;
        ~Ende() { aktiv = false; }
    } ende{aktiv_};
    SetBorderStyle(bsSingle);
    EditErbauer->SetText(ErbauerLesen(Ordner));
    SetTop(0);
    SetLeft(100);
    // The date starts as today's at each filling; the date stored beside the builder is not read
    // back.
    EditDatum->SetText(rtl::DateToStr(rtl::Date()));
    const TSchildWerte w = SchildWerteLesen(Schnittstelle);
    Wert[0]->SetCaption(w.Produkt);
    Wert[1]->SetCaption(w.Anlage);
    // A negative calculation may leave the diameter out or at 0: the plate then carries the
    // section's width rather than 0.
    const int abschnitt = rtl::StrToIntDef(rtl::Trim(Nennweite), 0);
    std::string nennweite;
    try {
        // Throws when Dh is empty or no number. With a section width at hand the error is
        // swallowed and nennweite stays empty, which the test below replaces.
        nennweite = SchildNennweite(w.Dh);
    } catch (const std::exception& e) {
        if (abschnitt <= 0) {
            // The rows after it keep what they showed.
            Application->ShowException(e);
            return;
        }
    }
    double mm = 0;
    // With a section width of 130, a Dh of "0" gives "0" and an empty Dh gives "", and both become
    // "130"; a Dh of "0,2" keeps its "200". Without a section width a calculated 0 is shown as it
    // is.
    if (abschnitt > 0 && (!rtl::TryStrToFloat(nennweite, mm) || mm <= 0)) nennweite = rtl::IntToStr(abschnitt);
    Wert[2]->SetCaption(nennweite);
    Wert[3]->SetCaption(w.Waermewiderstand);
    Wert[4]->SetCaption(w.Abstand);
    Wert[5]->SetCaption(EditErbauer->Text());
    Wert[6]->SetCaption(EditDatum->Text());
    LabelTyp->SetCaption(w.Typzeile);
}

// The rectangle begins outside the window at -2, so just its right and bottom edges show, while
// the window's own edges close the plate at the left and top. The clear brush keeps the fill from
// covering the logo and the text.
void TForm_Schild::zeig() {
    TCanvas& c = Canvas();
    c.Pen().SetColor(clBlack);
    c.Pen().SetWidth(1);
    c.Brush().SetStyle(bsClear);
    c.Rectangle(-2, -2, 317, 200);
}

// Hides or shows what belongs to operating the window and not to the plate; a new input control
// has to be added here or it appears on the print.
void TForm_Schild::Bedienelemente(bool sichtbar) {
    for (TControl* c : {static_cast<TControl*>(EditErbauer), static_cast<TControl*>(EditDatum),
                        static_cast<TControl*>(Button1), static_cast<TControl*>(Button2),
                        static_cast<TControl*>(Button3)})
        c->SetVisible(sichtbar);
    for (const char* name : {"LabelErbauer", "LabelDatum"})
        if (auto* l = dynamic_cast<TControl*>(FindComponent(name))) l->SetVisible(sichtbar);
}

void TForm_Schild::Button1Click() {
    Bedienelemente(false);
    SetBorderStyle(bsNone);
    // Restores border and controls when the function ends, whether the print dialog was cancelled,
    // printing went through or an exception left it. It is set up before the dialog for that
    // reason.
    struct Zurueck {
        TForm_Schild* f;
        ~Zurueck() {
            f->SetBorderStyle(bsSingle);
            f->Bedienelemente(true);
        }
    } zurueck{this};
    // Named before the dialog, which proposes a file after it.
    Printer()->SetTitle(Caption());
    TPrintDialog dialog(nullptr);
    if (!dialog.Execute()) return;
    TBitmap bild;
    // The picture is taken after the dialog has closed and while the controls are still hidden.
    GetControlImage(this, bild);
    PrintImageFitted(bild, Caption());
}

void TForm_Schild::Button3Click() {
    ErbauerSchreiben(Ordner, EditErbauer->Text(), EditDatum->Text());
    // The rows do not follow the edits while the user types; saving copies both texts into them,
    // so a print made afterwards carries the new values.
    Wert[5]->SetCaption(EditErbauer->Text());
    Wert[6]->SetCaption(EditDatum->Text());
}

// Registers how the window is made and sets the service that shows it. The fields are assigned
// before ShowModal because the activation it causes already reads them; the width passed in serves
// as the fallback for a missing diameter.
void SchildAnmelden() {
    FensterAnmelden("TForm_Schild",
                    TFensterArt{[](TComponent* o) -> TForm* { return new TForm_Schild(o); }, nullptr});
    UebergabeDienste().SchildZeigen = [](const std::string& dn) {
        auto* f = dynamic_cast<TForm_Schild*>(Fenster("TForm_Schild"));
        if (!f) return;
        f->Ordner = Form1 ? Form1->ProgrammPfad : std::string();
        f->Schnittstelle = SchnittstellenPfad();
        f->Nennweite = dn;
        f->ShowModal();
    };
}

} // namespace tarifo
