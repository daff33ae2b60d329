#include "tools/offset/forms/main_form.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"
#include "platform/win/machine.h"
#include "tools/shared/price_tool_folder.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

using namespace vcl;

namespace knickplan {

namespace {

std::string g_arbeitsordner;

std::string Ansi(std::string_view utf8) {
    return rtl::FromUtf8(utf8, 1252);
}

TColor Farbe(TFarbe f) {
    switch (f) {
    case TFarbe::Gruen:
        return clGreen;
    case TFarbe::Rot:
        return clRed;
    case TFarbe::Blau:
        return clBlue;
    case TFarbe::Schwarz:
        break;
    }
    return clBlack;
}

constexpr int Feldlinks = 715;
constexpr int MeldungLinks = 200;
constexpr int Eingabelinks = 845;

} // namespace

void StartenProg(const std::string& parameter) {
    g_arbeitsordner.clear();
    if (parameter.empty()) return;
    const std::string ordner = rtl::ExcludeTrailingPathDelimiter(rtl::ResolvePath(parameter));
    // The program folder is no place for the user's table: a caller that names it (the
    // price tool where the setup never ran) counts as naming none.
    std::error_code fehler;
    // Compared by the system's names: by the cp1252 ones a folder like "Büro" is not found.
    if (std::filesystem::equivalent(rtl::OsName(ordner), rtl::OsName(win::ProgramFolder()), fehler)) return;
    if (rtl::DirectoryExists(ordner)) g_arbeitsordner = ordner;
}

std::string Arbeitsordner() {
    return g_arbeitsordner.empty() ? mivo_ofenix_tools::InstallierterPreistoolOrdner() : g_arbeitsordner;
}

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner), folder_(Arbeitsordner()) {
    SetName("Form1");
    SetCaption("Versatz zeichnen");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientWidth(940);
    SetClientHeight(ZeichenHoehe + 34);

    GroupBox1 = CreateControl<TGroupBox>(this, "GroupBox1", Feldlinks, 8, 210, 76);
    GroupBox1->SetCaption("System");
    RadioButton1 = CreateControl<TRadioButton>(GroupBox1, "RadioButton1", 12, 20, 180, 22);
    RadioButton1->SetCaption("DW / FU");
    RadioButton1->SetChecked(true);
    RadioButton2 = CreateControl<TRadioButton>(GroupBox1, "RadioButton2", 12, 46, 180, 22);
    RadioButton2->SetCaption("DW / Zelon");

    Label9 = CreateControl<TLabel>(this, "Label9", Feldlinks, 98, 120, 16);
    Label9->SetCaption("DN");
    ComboBox1 = CreateControl<TComboBox>(this, "ComboBox1", Eingabelinks, 94, 80, 24);
    for (std::string_view dn : DNListe)
        ComboBox1->Items().Add(std::string(dn));
    ComboBox1->SetItemIndex(4);
    ComboBox1->SetText("160");

    CheckBox1 = CreateControl<TCheckBox>(this, "CheckBox1", Feldlinks, 128, 120, 22);
    CheckBox1->SetCaption(Ansi("2 x 15°"));
    CheckBox2 = CreateControl<TCheckBox>(this, "CheckBox2", Feldlinks, 152, 120, 22);
    CheckBox2->SetCaption(Ansi("2 x 30°"));
    CheckBox2->SetChecked(true);
    CheckBox4 = CreateControl<TCheckBox>(this, "CheckBox4", Feldlinks, 176, 120, 22);
    CheckBox4->SetCaption(Ansi("2 x 45°"));

    struct Feld {
        TEdit*& edit;
        const char* name;
        std::string caption;
        const char* wert;
        int top;
    };
    const Feld felder[] = {
        {Edit6, "Edit6", Ansi("Einbaulänge"), "760", 210},
        {Edit1, "Edit1", Ansi("Hindernis Höhe"), "3000", 242},
        {Edit2, "Edit2", "Hindernis Breite", "400", 274},
        {Edit3, "Edit3", Ansi("Höhe bis Bogen"), "1500", 306},
        {Edit7, "Edit7", "Wandabstand", "60", 338},
        {Edit4, "Edit4", "Schenkel 1", "137", 402},
    };
    for (const Feld& f : felder) {
        TLabel* l = CreateControl<TLabel>(this, "", Feldlinks, f.top + 4, 125, 16);
        l->SetCaption(f.caption);
        f.edit = CreateControl<TEdit>(this, f.name, Eingabelinks, f.top, 80, 24);
        f.edit->SetText(f.wert);
        if (std::string_view(f.name) == "Edit4") {
            l->SetVisible(false);
            f.edit->SetVisible(false);
        }
    }
    TLabel* faktor = CreateControl<TLabel>(this, "", Feldlinks, 374, 125, 16);
    faktor->SetCaption("V-Faktor");
    SpinEdit1 = CreateControl<TSpinEdit>(this, "SpinEdit1", Eingabelinks, 370, 60, 24);
    SpinEdit1->SetMinValue(1);
    SpinEdit1->SetMaxValue(10);
    SpinEdit1->SetMaxLength(2);
    SpinEdit1->SetValue(1);

    // The leg table is edited only through this button, so the user sees it.
    Tabelle = CreateControl<TButton>(this, "Tabelle", Feldlinks, 440, 210, 28);
    Tabelle->SetCaption("Tabelle");
    berechne = CreateControl<TButton>(this, "berechne", Feldlinks, 580, 210, 30);
    berechne->SetCaption("Neu &Zeichnen");
    Drucken = CreateControl<TButton>(this, "Drucken", Feldlinks, 620, 210, 30);
    Drucken->SetCaption("&Drucken");
    Ende = CreateControl<TButton>(this, "Ende", Feldlinks, 660, 210, 30);
    Ende->SetCaption("&Ende");

    const auto ereignis = [this](void (TForm1::*handler)()) {
        return [this, handler](TObject*) { Ausfuehren([this, handler] { (this->*handler)(); }); };
    };
    berechne->OnClick = ereignis(&TForm1::Button1Click);
    ComboBox1->OnChange = ereignis(&TForm1::ComboBox1Change);
    RadioButton1->OnClick = ereignis(&TForm1::ComboBox1Change);
    RadioButton2->OnClick = ereignis(&TForm1::ComboBox1Change);
    Drucken->OnClick = ereignis(&TForm1::DruckenClick);
    Tabelle->OnClick = ereignis(&TForm1::TabelleClick);
    Ende->OnClick = ereignis(&TForm1::EndeClick);
    for (TCheckBox* box : {CheckBox1, CheckBox2, CheckBox4})
        box->OnClick = [this, box](TObject*) { Ausfuehren([this, box] { CheckBoxClick(box); }); };

    if (folder_.empty()) {
        // Without the setup the leg table has no folder of the user's: nothing is read or
        // created and the program ends.
        startFehler_ = true;
        MessageDlg(mivo_ofenix_tools::NichtEingerichtetText(
                       "Knickplan", "Der Ordner der Varo Kalkulation, in dem es die Schenkeltabelle "
                                    "ablegt, ist nicht registriert und wurde nicht \xFC"
                                    "bergeben."),
                   mtError, {mbOK});
        return;
    }
    // The editor comes second and reads the table as it is created.
    Form2 = new TForm2(AOwner, folder_);
    // The first drawing shows the leg the table holds, not the shipped table's 137; a table
    // that cannot be read has been reported by the editor already.
    if (rtl::FileExists(folder_ + "/" + SchenkelDateiName)) {
        try {
            SchenkelLaden();
        } catch (const std::exception&) {
        }
    }
}

void TForm1::Ausfuehren(const std::function<void()>& handler) {
    if (startFehler_) return;
    try {
        handler();
    } catch (...) {
        Application->HandleException(this);
    }
}

int TForm1::DNIndex() const {
    const int index = ComboBox1->ItemIndex();
    if (index >= 0) return index;
    // A DN typed into the box counts when it names a width of the list ("160" or "0160").
    int typed = 0;
    if (!rtl::TryStrToInt(rtl::Trim(ComboBox1->Text()), typed)) return -1;
    return DNSpalte(typed) - 1;
}

TVersatzEingaben TForm1::Eingaben() const {
    TVersatzEingaben e;
    e.system = RadioButton2->Checked() ? TSystem::Zelon : TSystem::FU;
    e.dn = MassLesen(ComboBox1->Text());
    e.winkel = CheckBox4->Checked() ? 45 : CheckBox2->Checked() ? 30 : CheckBox1->Checked() ? 15 : 0;
    e.schenkel = MassLesen(Edit4->Text());
    e.einbaulaenge = MassLesen(Edit6->Text());
    e.hindernisHoehe = MassLesen(Edit1->Text());
    e.hindernisBreite = MassLesen(Edit2->Text());
    e.hoeheBisBogen = MassLesen(Edit3->Text());
    e.wandabstand = MassLesen(Edit7->Text());
    e.vFaktor = SpinEdit1->Value();
    return e;
}

void TForm1::Button1Click() {
    if (ComboBox1->Text() == "160") ComboBox1->SetItemIndex(4);
    eingaben_ = Eingaben();
    bild_ = VersatzBild(eingaben_);
    strecken_ = VersatzZeichnen(eingaben_);
    Invalidate();
}

void TForm1::Paint() {
    TCanvas& c = Canvas();
    c.Pen().SetColor(clBlack);
    c.Pen().SetWidth(7);
    c.Pen().SetStyle(psSolid);
    c.Brush().SetColor(Color());
    c.Brush().SetStyle(bsSolid);
    c.FillRect(Rect(0, 0, ClientWidth(), ClientHeight()));
    c.Rectangle(0, 0, ZeichenBreite, ZeichenHoehe);
    // A repaint takes the inputs as they stand; while one is no number it keeps the last
    // drawing instead of showing an error box on every repaint.
    try {
        eingaben_ = Eingaben();
        bild_ = VersatzBild(eingaben_);
        strecken_ = VersatzZeichnen(eingaben_);
    } catch (const std::exception&) {
    }
    c.SetClipRect(Rect(ZeichenRand, ZeichenRand, ZeichenBreite - ZeichenRand, ZeichenHoehe - ZeichenRand));
    for (const TStrecke& s : bild_.strecken) {
        c.Pen().SetColor(Farbe(s.farbe));
        c.Pen().SetWidth(s.breite);
        c.MoveTo(s.von.x, s.von.y);
        c.LineTo(s.bis.x, s.bis.y);
    }
    c.Brush().SetStyle(bsClear);
    c.Font().SetColor(clBlack);
    for (const TBeschriftung& t : bild_.texte)
        c.TextOut(t.pos.x, t.pos.y, t.text);
    if (!bild_.meldung.empty()) {
        c.Font().SetColor(clRed);
        TRect r = Rect(MeldungLinks, 40, MassStreifen - 10, 300);
        c.DrawText(bild_.meldung, r, DT_WORDBREAK | DT_LEFT);
        c.Font().SetColor(clBlack);
    }
    c.RemoveClipRect();
    if (bild_.s > 0) c.TextOut(ZeichenRand, ZeichenHoehe + 8, VersatzLegende(eingaben_, bild_.s));
}

void TForm1::ComboBox1Change() {
    SchenkelLaden();
    Button1Click();
}

void TForm1::SchenkelLaden() {
    const TSchenkelTabelle tabelle = SchenkelTabelleLesen(folder_ + "/" + SchenkelDateiName);
    const int winkel = CheckBox4->Checked() ? 45 : CheckBox2->Checked() ? 30 : CheckBox1->Checked() ? 15 : 0;
    const int zeile = SchenkelZeile(RadioButton2->Checked() ? TSystem::Zelon : TSystem::FU, winkel);
    const int index = DNIndex();
    if (zeile > 0 && index >= 0) Edit4->SetText(std::to_string(tabelle[SchenkelIndex(zeile, index + 1)]));
}

void TForm1::CheckBoxClick(TCheckBox* box) {
    if (!box->Checked()) return;
    for (TCheckBox* andere : {CheckBox1, CheckBox2, CheckBox4})
        if (andere != box) andere->SetChecked(false);
    ComboBox1Change();
}

void TForm1::DruckenClick() {
    // A field that is no number is named before the dialog, as "Neu Zeichnen" names it.
    Eingaben();
    // Named before the dialog, which proposes a file after it.
    Printer()->SetTitle(Caption());
    TPrintDialog dialog(nullptr);
    if (!dialog.Execute()) return;
    Ausdrucken();
}

void TForm1::Ausdrucken() {
    // The drawing as lines and its words and figures as text, so that a PDF of it can be
    // searched and copied; laid out on the page, not a picture of the window.
    eingaben_ = Eingaben();
    bild_ = VersatzBild(eingaben_);
    strecken_ = VersatzZeichnen(eingaben_);
    TPrinter* p = Printer();
    p->SetTitle(Caption());
    p->SetOrientation(poPortrait);
    p->BeginDoc();
    try {
        const double mm = p->DeviceCaps(LOGPIXELSX) / 25.4;
        const int rand = static_cast<int>(15 * mm);
        const int links = rand - p->DeviceCaps(PHYSICALOFFSETX);
        const int oben = rand - p->DeviceCaps(PHYSICALOFFSETY);
        const int breite = p->DeviceCaps(PHYSICALWIDTH) - 2 * rand;
        const int unten = p->DeviceCaps(PHYSICALHEIGHT) - rand - p->DeviceCaps(PHYSICALOFFSETY);
        TCanvas& c = p->Canvas();
        c.Brush().SetStyle(bsClear);
        c.Font().SetName("Arial");
        c.Font().SetColor(clBlack);
        c.Font().SetStyle({fsBold});
        c.Font().SetSize(12);
        c.TextOut(links, oben, Caption());
        int y = oben + c.TextHeight(Caption()) * 3 / 2;
        c.Font().SetStyle({});
        c.Font().SetSize(10);
        const std::string kopf = (RadioButton2->Checked() ? RadioButton2 : RadioButton1)->Caption() + "   DN " +
                                 rtl::Trim(ComboBox1->Text()) + " mm";
        c.TextOut(links, y, kopf);
        y += c.TextHeight(kopf) * 2;

        // The line under the drawing, broken between its items where the page ends.
        c.Font().SetSize(9);
        std::vector<std::string> legende;
        const std::string text = VersatzLegende(eingaben_, bild_.s);
        for (std::size_t von = 0; von < text.size();) {
            const std::size_t bis = std::min(text.find("   ", von), text.size());
            const std::string teil = text.substr(von, bis - von);
            if (!legende.empty() && c.TextWidth(legende.back() + "   " + teil) <= breite)
                legende.back() += "   " + teil;
            else
                legende.push_back(teil);
            von = std::min(text.size(), bis + 3);
        }
        const int zeile = c.TextHeight("Ag") * 5 / 4;

        // The drawing area as large as the page leaves, in its proportions.
        const double f = std::min(static_cast<double>(breite) / ZeichenBreite,
                                  static_cast<double>(unten - y - zeile * (static_cast<int>(legende.size()) + 1)) /
                                      ZeichenHoehe);
        const auto px = [&](int x) { return links + static_cast<int>(rtl::Round(x * f)); };
        const auto py = [&](int v) { return y + static_cast<int>(rtl::Round(v * f)); };
        const auto stift = [&](int b) { return std::max(1, static_cast<int>(rtl::Round(b * f))); };
        c.Pen().SetStyle(psSolid);
        c.Pen().SetColor(clBlack);
        c.Pen().SetWidth(stift(2));
        c.Rectangle(px(0), py(0), px(ZeichenBreite), py(ZeichenHoehe));
        for (const TStrecke& s : bild_.strecken) {
            c.Pen().SetColor(Farbe(s.farbe));
            c.Pen().SetWidth(stift(s.breite));
            c.MoveTo(px(s.von.x), py(s.von.y));
            c.LineTo(px(s.bis.x), py(s.bis.y));
        }
        c.Font().SetSize(8);
        for (const TBeschriftung& t : bild_.texte)
            c.TextOut(px(t.pos.x), py(t.pos.y), t.text);
        if (!bild_.meldung.empty()) {
            c.Font().SetSize(10);
            c.Font().SetColor(clRed);
            TRect r = Rect(px(MeldungLinks), py(40), px(MassStreifen - 10), py(300));
            c.DrawText(bild_.meldung, r, DT_WORDBREAK | DT_LEFT);
            c.Font().SetColor(clBlack);
        }
        c.Font().SetSize(9);
        y = py(ZeichenHoehe) + zeile / 2;
        for (const std::string& l : legende) {
            c.TextOut(links, y, l);
            y += zeile;
        }
    } catch (...) {
        p->Abort();
        throw;
    }
    p->EndDoc();
}

void TForm1::TabelleClick() {
    Form2->ShowModal();
    // A leg saved in the editor is drawn at once.
    if (rtl::FileExists(folder_ + "/" + SchenkelDateiName)) ComboBox1Change();
}

void TForm1::EndeClick() {
    Close();
}

} // namespace knickplan
