/*
 * Reads the articles with a quantity from a section's working table, joins them with their master
 * data and photos, and draws them as pages for screen and printer. The registered command checks
 * the section, lets FotoPostenLesen build the list and hands it as a TFotoBericht to the preview.
 * Preview and printing share SeiteZeichnen and differ only in scale and origin, so both break the
 * pages alike. The page functions FotoPostenJeSeite and FotoSeiten are the one source for the
 * number of bands and pages, and the drawing relies on them to find a page's first article.
 */
#include "pricetool/docs/photo_report.h"

#include "pricetool/docs/docs_services.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"
#include "pricetool/main/working_tables.h"

#include "platform/db/table.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/printers.h"

#include <cmath>
#include <map>

using namespace vcl;

namespace tarifo {

namespace {

constexpr int kRand = 38; // 10 mm
// The heights of title, column header and detail band, in report pixels at 96 per inch. The photo
// frame in SeiteZeichnen ends 8 + 257 = 265 below the top of its band, so kPosten must stay above
// that or photos run into the next band.
constexpr int kTitel = 139;
constexpr int kKopf = 40;
constexpr int kPosten = 272;

struct TStamm {
    std::string SysNr, Jpg, NL, DN1;
};

} // namespace

// Only whole bands count. Page 1 has 1123 - 76 - 40 - 139 = 868 pixels left, later pages 1007;
// divided by 272 both give 3. The result must stay above zero, or the loop in FotoSeiten would
// never end.
int FotoPostenJeSeite(int seite) {
    const int frei = kFotoSeiteHoehe - 2 * kRand - kKopf - (seite == 1 ? kTitel : 0);
    return frei / kPosten;
}

// An empty list still has one page. Seven articles need three: 7 - 3 leaves 4 after page 1, 1
// after page 2, and page 3 takes the last.
int FotoSeiten(int posten) {
    int seiten = 1;
    int rest = posten - FotoPostenJeSeite(1);
    while (rest > 0)
        rest -= FotoPostenJeSeite(++seiten);
    return seiten;
}

std::vector<TFotoPosten> FotoPostenLesen(const std::string& ordner, const std::string& arbeitsTabelle) {
    // The first row of each article number.
    std::map<std::string, TStamm> stamm;
    {
        db::TTable t;
        t.SetDatabaseName(ordner);
        t.SetTableName("0Artikel.dbf");
        t.Open();
        for (t.First(); !t.Eof(); t.Next()) {
            // The number serves as key just as the table returns it, here and in the lookup below;
            // it is trimmed only where it is shown for an unknown article.
            const std::string id = t.FieldByName("ARTID").AsString();
            if (stamm.count(id)) continue;
            stamm[id] = {rtl::Trim(t.FieldByName("SYS_NR").AsString()), rtl::Trim(t.FieldByName("JPG").AsString()),
                         rtl::Trim(t.FieldByName("NL").AsString()), rtl::Trim(t.FieldByName("DN1").AsString())};
        }
    }
    const std::string keinBild = rtl::ResolvePath(ordner + "nopic.jpg");
    std::vector<TFotoPosten> posten;
    db::TTable t;
    t.SetDatabaseName(ordner);
    t.SetTableName(arbeitsTabelle);
    // Drops rows without a quantity; a row with the quantity 0 is not NULL and stays in the list.
    t.SetFilter("anzahl is not NULL");
    t.SetFiltered(true);
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) {
        TFotoPosten p;
        const std::string id = t.FieldByName("ARTID").AsString();
        p.Text1 = rtl::Trim(t.FieldByName("ANZAHL").AsString()) + " " + t.FieldByName("BEZEICH_1").AsString();
        const auto it = stamm.find(id);
        std::string name;
        if (it != stamm.end()) {
            const TStamm& a = it->second;
            p.Text2 = rtl::FromUtf8("  Nutzlänge ") + a.NL + " mm   DN " + a.DN1;
            // The folder code is also the start of the file name: with code "AB" and JPG "12" the
            // photo is "MassTab/AB/AB12.jpg". An empty code means there is no folder to look in,
            // so the photo counts as missing without a look at the disk.
            const std::string ordnerCode = BildOrdner(a.SysNr);
            name = ordnerCode + a.Jpg;
            p.Gesucht = "MassTab/" + ordnerCode + "/" + name + ".jpg";
            const std::string foto = rtl::ResolvePath(ordner + p.Gesucht);
            if (!ordnerCode.empty() && rtl::FileExists(foto)) {
                p.Bild = foto;
                p.Fehlt = false;
            }
        } else {
            // An article without master data has no photo path, so its number is what the band
            // names as missing.
            p.Gesucht = rtl::Trim(id);
        }
        // Fehlt stays true with the replacement picture, so the band shows "nopic.jpg" and still
        // names the photo that was looked for.
        if (p.Bild.empty() && rtl::FileExists(keinBild)) p.Bild = keinBild;
        posten.push_back(std::move(p));
    }
    return posten;
}

TFotoBericht::TFotoBericht(std::vector<TFotoPosten> posten, std::string kopf)
    : posten_(std::move(posten)), kopf_(std::move(kopf)) {}

// Defined here because the header only declares TJPEGImage, and deleting the cached pictures needs
// the complete type.
TFotoBericht::~TFotoBericht() = default;

// Loads each file once per report and then serves it from bilder_, across pages and for preview
// and print alike. A file that failed is kept as a null entry, so it is not tried again; callers
// must expect null. The returned pointer belongs to the report and stays valid while the list
// grows, since the entries only point to the pictures.
TJPEGImage* TFotoBericht::Bild(const std::string& datei) {
    for (auto& [name, bild] : bilder_)
        if (name == datei) return bild.get();
    std::unique_ptr<TJPEGImage> bild;
    try {
        bild = std::make_unique<TJPEGImage>();
        bild->LoadFromFile(rtl::OsName(datei));
    } catch (const std::exception&) {
        // A damaged picture is shown as a missing one.
        bild.reset();
    }
    bilder_.emplace_back(datei, std::move(bild));
    return bilder_.back().second.get();
}

void TFotoBericht::SeiteZeichnen(TCanvas& c, int seite, double mass, int links, int oben) {
    // Positions are scaled from report pixels and rounded one by one, so rounding errors do not
    // add up down the page. On a 600 dpi printer mass is 6.25, and the margin of 38 becomes 237.5,
    // rounded to 238.
    const auto px = [mass](double v) { return static_cast<int>(std::lround(v * mass)); };
    const auto x = [&](double v) { return links + px(v); };
    const auto y = [&](double v) { return oben + px(v); };
    c.Brush().SetStyle(bsClear);
    c.Font().SetName("Arial");
    double top = kRand;
    if (seite == 1) {
        // The report's own mark: a chimney on a blue square.
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(RGB(30, 70, 140));
        c.Pen().SetColor(RGB(30, 70, 140));
        c.Rectangle(x(kRand), y(top), x(kRand + 105), y(top + 105));
        c.Brush().SetColor(RGB(225, 228, 232));
        c.Rectangle(x(kRand + 42), y(top + 20), x(kRand + 63), y(top + 92));
        c.Rectangle(x(kRand + 36), y(top + 14), x(kRand + 69), y(top + 22));
        // Back to the clear brush, so that the texts that follow are drawn without a filled
        // background.
        c.Brush().SetStyle(bsClear);
        c.Font().SetSize(18);
        c.Font().SetStyle({fsBold});
        c.Font().SetColor(clBlue);
        c.TextOut(x(kRand + 208), y(top + 40), "Bauteile - Liste");
        top += kTitel;
    }
    c.Font().SetSize(12);
    c.Font().SetStyle({fsBold});
    c.Font().SetColor(clBlue);
    c.TextOut(x(kRand + 8), y(top + 10), kopf_);
    c.Font().SetSize(10);
    c.Font().SetStyle({});
    c.Font().SetColor(clBlack);
    c.TextOut(x(kRand + 552), y(top + 12), "Seite " + std::to_string(seite));
    top += kKopf;
    // The first article of the page is the sum of the bands on the pages before it: page 3 starts
    // at index 3 + 3 = 6. The end is capped at the list's size, so a partly filled last page
    // simply stops.
    int erster = 0;
    for (int s = 1; s < seite; ++s)
        erster += FotoPostenJeSeite(s);
    const int ende = std::min<int>(static_cast<int>(posten_.size()), erster + FotoPostenJeSeite(seite));
    for (int i = erster; i < ende; ++i, top += kPosten) {
        const TFotoPosten& p = posten_[static_cast<std::size_t>(i)];
        c.Pen().SetColor(RGB(200, 200, 200));
        c.MoveTo(x(kRand), y(top));
        c.LineTo(x(kFotoSeiteBreite - kRand), y(top));
        c.Font().SetColor(clBlack);
        c.TextOut(x(kRand + 25), y(top + 32), p.Text1);
        c.TextOut(x(kRand + 25), y(top + 64), p.Text2);
        const TRect rahmen{x(kRand + 336), y(top + 8), x(kRand + 336 + 217), y(top + 8 + 257)};
        TJPEGImage* bild = p.Bild.empty() ? nullptr : Bild(p.Bild);
        if (bild && bild->Width() > 0) c.StretchDraw(rahmen, bild);
        // The two conditions differ: Fehlt means the photo was not found, a null picture that
        // nothing could be loaded, which also covers a photo that exists but is damaged.
        if (p.Fehlt || !bild) {
            // The photo that is not there is named, so it can be supplied.
            c.Font().SetColor(RGB(160, 30, 30));
            c.TextOut(x(kRand + 25), y(top + 96), rtl::FromUtf8("Bild fehlt: ") + p.Gesucht);
        }
    }
}

// One literal, so that the language table's build finds the key.
constexpr const char* kKeinePreislistenTabelle =
    "#form29.msg:hat ein System oder eine Nennweite, die es in dieser Preisliste nicht gibt. Die Bauteil-Liste kann nicht gezeigt werden.#";

// ---- preview ---------------------------------------------------------------------------

TForm29::TForm29(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form29");
    SetCaption(SpaeterUebersetzt("#form29:Bauteile - Liste#"));
    SetPosition(poScreenCenter);
    SetClientWidth(860);
    SetClientHeight(760);
    SetWindowState(wsMaximized);
    Panel1 = CreateControl<TPanel>(this, "Panel1", 0, 0, 860, 40);
    Panel1->SetAlign(alTop);
    Zurueck = CreateControl<TButton>(Panel1, "Zurueck", 8, 8, 40, 24);
    Zurueck->SetCaption("<");
    // Both page buttons may ask for a page outside the report; SeiteZeigen brings the number back
    // into range.
    Zurueck->OnClick = [this](TObject*) { SeiteZeigen(AktSeite - 1); };
    Vor = CreateControl<TButton>(Panel1, "Vor", 52, 8, 40, 24);
    Vor->SetCaption(">");
    Vor->OnClick = [this](TObject*) { SeiteZeigen(AktSeite + 1); };
    SeitenText = CreateControl<TLabel>(Panel1, "SeitenText", 104, 12, 140, 16);
    // Beside the page count, so that a narrow window still shows them.
    DruckenKnopf = CreateControl<TButton>(Panel1, "Drucken", 256, 8, 110, 24);
    DruckenKnopf->SetCaption(SpaeterUebersetzt("#form29.button:&Drucken#"));
    DruckenKnopf->OnClick = [this](TObject*) {
        try {
            DruckenClick();
        } catch (...) {
            Application->HandleException(this);
        }
    };
    Schliessen = CreateControl<TButton>(Panel1, "Schliessen", 376, 8, 110, 24);
    Schliessen->SetCaption(SpaeterUebersetzt("#form29.button:&Schließen#"));
    Schliessen->SetCancel(true);
    Schliessen->SetModalResult(mrCancel);
    Seite = CreateControl<TImage>(this, "Seite", 0, 40, 860, 720);
    Seite->SetAlign(alClient);
    Seite->SetCenter(true);
    Seite->SetProportional(true);
}

TForm29::~TForm29() = default;

// Takes over the report and replaces the one shown before. To be called before ShowModal, so that
// page 1 is ready when the window opens.
void TForm29::Zeigen(std::unique_ptr<TFotoBericht> bericht) {
    Bericht = std::move(bericht);
    // Made before the language table is read: translated when shown.
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
    SeiteZeigen(1);
}

void TForm29::SeiteZeigen(int seite) {
    if (!Bericht) return;
    // Kept between 1 and the page count, which is at least 1 even for an empty list.
    AktSeite = std::max(1, std::min(seite, Bericht->Seiten()));
    TBitmap bild;
    bild.SetPixelFormat(pf24bit);
    bild.SetSize(kFotoSeiteBreite, kFotoSeiteHoehe);
    bild.Canvas().Brush().SetColor(clWhite);
    // SeiteZeichnen paints no page background, so the white paper has to be laid down first.
    bild.Canvas().FillRect(Rect(0, 0, kFotoSeiteBreite, kFotoSeiteHoehe));
    Bericht->SeiteZeichnen(bild.Canvas(), AktSeite, 1.0);
    Seite->Picture().Assign(&bild);
    SeitenText->SetCaption(Uebersetzt("#form29.label:Seite#") + " " + std::to_string(AktSeite) + " " +
                           Uebersetzt("#form29.label:von#") + " " + std::to_string(Bericht->Seiten()));
    Zurueck->SetEnabled(AktSeite > 1);
    Vor->SetEnabled(AktSeite < Bericht->Seiten());
}

void TForm29::DruckenClick() {
    // Named before the dialog, which proposes a file after it.
    Printer()->SetTitle("Bauteile - Liste");
    TPrintDialog dialog(nullptr);
    if (!dialog.Execute()) return;
    Drucken();
}

void TForm29::Drucken() {
    if (!Bericht) return;
    TPrinter* p = Printer();
    p->SetTitle("Bauteile - Liste");
    p->SetOrientation(poPortrait);
    p->BeginDoc();
    try {
        // The layout counts 96 pixels per inch, so the printer's resolution divided by 96 is the
        // scale.
        const double mass = p->DeviceCaps(LOGPIXELSX) / 96.0;
        // A printer's canvas begins at the printable area, not at the edge of the paper. Shifting
        // the origin back by that offset makes the margins count from the paper's edge, as they do
        // in the preview.
        const int links = -p->DeviceCaps(PHYSICALOFFSETX);
        const int oben = -p->DeviceCaps(PHYSICALOFFSETY);
        for (int s = 1; s <= Bericht->Seiten(); ++s) {
            // BeginDoc has already opened the first page; a NewPage before it would put out an
            // empty sheet.
            if (s > 1) p->NewPage();
            Bericht->SeiteZeichnen(p->Canvas(), s, mass, links, oben);
        }
    } catch (...) {
        // The started job is given up before the error goes on to the caller; EndDoc is reached
        // only when every page was drawn.
        p->Abort();
        throw;
    }
    p->EndDoc();
}

void FotoberichtAnmelden() {
    FensterAnmelden(kFotobericht, {[](TComponent* owner) -> TForm* { return new TForm29(owner); }, {}});
    DokumentDienste().FotoberichtZeigen = [] {
        TForm1* form = Form1;
        auto* vorschau = dynamic_cast<TForm29*>(Fenster(kFotobericht));
        if (!form || !vorschau) return;
        // AktAbschnitt counts from 0 and the records from 1; the message below gives the user the
        // same number, counted from 1.
        const TAbschnittSatz& satz = form->Abschnitte[form->AktAbschnitt + 1];
        int s = 0, w = 0;
        if (!rtl::TryStrToInt(satz.SystemNr, s) || !rtl::TryStrToInt(satz.DnIndex, w)) return;
        // A section of a system or width this price list lacks has no table to list.
        const std::string dn =
            TSystemTabelle::InRange(s) && w >= 1 && w <= kDnIndexMax ? rtl::Trim(form->SystemTabelle[s].DN[w]) : "";
        // The range checks above come before the table access, so an invalid system or width never
        // serves as an index and ends here as an empty text. "X" in the price list is treated in
        // the same way as an empty width.
        if (dn.empty() || dn == "X") {
            form->MeldungWarnung(
                Uebersetzt("#form29.msg:Der Bereich#") + " \"" + rtl::Trim(satz.Name) + "\" (" +
                Uebersetzt("#form29.msg:Nr.#") + " " + rtl::IntToStr(form->AktAbschnitt + 1) + ") " +
                Uebersetzt(kKeinePreislistenTabelle));
            return;
        }
        const std::string kopf = form->LabelSystem->Caption() + " " + form->LabelNennweite->Caption();
        vorschau->Zeigen(std::make_unique<TFotoBericht>(FotoPostenLesen(form->ProgrammPfad, ArbeitsTabelle(s, w)), kopf));
        vorschau->ShowModal();
        // The report goes as soon as the window closes, and with it the loaded pictures; the next
        // call reads the tables and photos afresh.
        vorschau->Bericht.reset();
    };
}

} // namespace tarifo
