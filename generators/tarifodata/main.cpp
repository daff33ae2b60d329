// Writes Tarifo's sample data into the program folder:
//
//     tarifodata <program folder>
//
// "Tabellen.dat" (30 systems with their codes, nominal widths and names), "Gewicht.dat"
// (19 weight records), the empty tables "Leer.dbf" and "0Leer.dbf", the sample article
// catalogue with its price and working tables and the weight source "Gewicht.dbf", the
// dimension drawings below "MassTab" with the placeholder "nopic.jpg", the chimney builder's
// parts table "Gpack.dbf" and the configurators' pictures below "Bitmaps", the base of the
// system picture "mivo.bmp", the price table of the one-piece extension "DWVerl.Dat", the
// sketch template "skizze.bmp" and the start picture "starten.jpg". The widths, weights,
// articles and prices are a small sample of our own.
#include "generators/tarifodata/builder_pictures.h"
#include "generators/tarifodata/catalogue.h"
#include "generators/tarifodata/parts.h"
#include "generators/tarifodata/pictures.h"
#include "pricetool/config/extension.h"
#include "pricetool/main/article_tables.h"
#include "pricetool/main/system_tables.h"

#include "platform/db/table.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/canvas.h"
#include "platform/vcl/jpeg.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using tarifo::TSystemTabelle;

// The widths of the systems that have articles; the others offer none yet.
std::vector<int> Nennweiten(int nr) {
    for (const tarifodata::KatalogSystem& k : tarifodata::KatalogSysteme())
        if (k.nummer == nr) return k.weiten;
    return {};
}

TSystemTabelle SystemTabelle() {
    TSystemTabelle t;
    for (int nr = 1; nr <= tarifo::kSystemAnzahl; ++nr) {
        tarifo::TSystemSatz& s = t[nr];
        s.Code = std::string(tarifo::SystemCode(nr));
        const std::vector<int> dn = Nennweiten(nr);
        for (long i = 1; i <= 19; ++i)
            s.DN[i] =
                i <= static_cast<long>(dn.size()) ? std::to_string(dn[static_cast<std::size_t>(i - 1)]) : "X";
        // Special parts, mounting and the accessories lists have no widths.
        if (nr == 13 || nr == 14 || nr == 15) s.DN[1] = "999";
        s.Name = tarifo::EingebauterSystemName(nr).substr(0, 30);
    }
    return t;
}

// Weight per metre in kg, growing with the width; single-wall systems are lighter.
tarifo::TGewichtTabelle GewichtTabelle(const TSystemTabelle& systeme) {
    tarifo::TGewichtTabelle t;
    for (int nr = 1; nr <= tarifo::kGewichtAnzahl; ++nr) {
        const tarifo::TSystemSatz& s = systeme[nr];
        tarifo::TGewichtSatz& g = t[nr];
        g.Code = s.Code;
        const double faktor = nr <= 5 ? 0.016 : 0.035;
        for (long i = 1; i <= 19; ++i) {
            int dn = 0;
            g.Wert[i] =
                rtl::TryStrToInt(s.DN[i], dn) && dn != 999 ? rtl::Format("%4.2f", {dn * faktor}) : "X";
        }
    }
    return t;
}

void LeereTabelle(const std::string& ordner, const char* name) {
    db::TTable t;
    t.SetDatabaseName(ordner);
    t.SetTableName(name);
    t.CreateTable(tarifo::ArbeitsTabellenFelder());
}

// A house with a stainless double-wall chimney on its outside wall, against the sky.
void StartBild(const std::string& datei) {
    constexpr int w = 640, h = 420;
    vcl::TBitmap bild;
    bild.SetPixelFormat(vcl::pf24bit);
    bild.SetSize(w, h);
    vcl::TCanvas& c = bild.Canvas();
    for (int y = 0; y < h; ++y) {
        const int t = y * 255 / h;
        c.Brush().SetColor(vcl::RGB(120 + t / 2, 170 + t / 4, 230));
        c.FillRect(vcl::Rect(0, y, w, y + 1));
    }
    c.Pen().SetColor(vcl::RGB(90, 110, 80));
    c.Brush().SetColor(vcl::RGB(110, 150, 90));
    c.Rectangle(0, 360, w, h);
    c.Pen().SetColor(vcl::RGB(120, 100, 80));
    c.Brush().SetColor(vcl::RGB(235, 220, 190));
    c.Rectangle(300, 230, 520, 361);
    c.Brush().SetColor(vcl::RGB(150, 50, 40));
    c.Polygon({{280, 232}, {410, 150}, {540, 232}});
    c.Brush().SetColor(vcl::RGB(90, 120, 160));
    c.Rectangle(330, 260, 370, 300);
    c.Rectangle(450, 260, 490, 300);
    c.Brush().SetColor(vcl::RGB(110, 80, 60));
    c.Rectangle(395, 300, 425, 361);
    // The chimney: pipe sections with their joint bands, wall brackets and a rain cap.
    c.Pen().SetColor(vcl::RGB(110, 110, 115));
    c.Brush().SetColor(vcl::RGB(205, 208, 212));
    c.Rectangle(530, 110, 556, 361);
    c.Brush().SetColor(vcl::RGB(160, 162, 168));
    for (int y = 140; y < 360; y += 40)
        c.Rectangle(528, y, 558, y + 5);
    for (int y = 180; y < 360; y += 80)
        c.Rectangle(520, y, 531, y + 4);
    c.Polygon({{522, 104}, {543, 88}, {564, 104}});
    c.Rectangle(541, 104, 545, 111);
    c.Brush().SetStyle(vcl::bsClear);
    c.Font().SetName("Arial");
    c.Font().SetSize(26);
    c.Font().SetStyle({vcl::fsBold});
    c.Font().SetColor(vcl::RGB(30, 50, 90));
    c.TextOut(30, 30, "Varo Kalkulation");
    vcl::TJPEGImage jpeg;
    jpeg.Assign(bild);
    jpeg.SaveToFile(datei);
}

// The picture of an article that has no photo of its own: a frame with a camera crossed out.
void KeinBild(const std::string& datei) {
    constexpr int w = 217, h = 257;
    vcl::TBitmap bild;
    bild.SetPixelFormat(vcl::pf24bit);
    bild.SetSize(w, h);
    vcl::TCanvas& c = bild.Canvas();
    c.Brush().SetColor(vcl::RGB(245, 245, 245));
    c.Pen().SetColor(vcl::RGB(150, 150, 150));
    c.Rectangle(0, 0, w, h);
    c.Brush().SetColor(vcl::RGB(200, 200, 204));
    c.Rectangle(58, 90, 160, 160);
    c.Rectangle(88, 78, 122, 91);
    c.Brush().SetColor(vcl::RGB(245, 245, 245));
    c.Ellipse(88, 104, 130, 146);
    c.Pen().SetColor(vcl::RGB(170, 40, 40));
    c.Pen().SetWidth(4);
    c.MoveTo(50, 70);
    c.LineTo(168, 180);
    c.Brush().SetStyle(vcl::bsClear);
    c.Font().SetName("Arial");
    c.Font().SetSize(12);
    c.Font().SetColor(vcl::RGB(80, 80, 80));
    c.TextOut(72, 200, "kein Bild");
    vcl::TJPEGImage jpeg;
    jpeg.Assign(bild);
    jpeg.SaveToFile(datei);
}

// The weight source of the price regeneration: per row a code and nineteen values ("X"
// for none), the same figures as "Gewicht.dat".
void GewichtQuelle(const std::string& ordner, const tarifo::TGewichtTabelle& gewichte) {
    std::vector<db::TFieldDef> felder = {{"CODE", 'C', 2, 0}};
    for (int i = 1; i <= 19; ++i)
        felder.push_back({"G" + std::to_string(i), 'C', 8, 0});
    db::TTable t;
    t.SetDatabaseName(ordner);
    t.SetTableName("Gewicht.dbf");
    t.CreateTable(felder);
    t.Open();
    for (int nr = 1; nr <= tarifo::kGewichtAnzahl; ++nr) {
        t.Append();
        t.Fields(0).SetAsString(gewichte[nr].Code);
        for (int i = 1; i <= 19; ++i)
            t.Fields(i).SetAsString(gewichte[nr].Wert[i]);
        t.Post();
    }
    t.Close();
}

// The sketch template: an A4 sheet in landscape at 96 dpi with a faint 1 cm grid, a frame
// and a title block to fill in.
void SkizzenVorlage(const std::string& datei) {
    constexpr int w = 1123, h = 794, rand = 38, cm = 38;
    vcl::TBitmap bild;
    bild.SetPixelFormat(vcl::pf24bit);
    bild.SetSize(w, h);
    vcl::TCanvas& c = bild.Canvas();
    c.Brush().SetColor(vcl::clWhite);
    c.FillRect(vcl::Rect(0, 0, w, h));
    c.Pen().SetColor(vcl::RGB(225, 232, 240));
    for (int x = rand + cm; x < w - rand; x += cm) {
        c.MoveTo(x, rand);
        c.LineTo(x, h - rand);
    }
    for (int y = rand + cm; y < h - rand; y += cm) {
        c.MoveTo(rand, y);
        c.LineTo(w - rand, y);
    }
    c.Pen().SetColor(vcl::RGB(30, 30, 30));
    c.Pen().SetWidth(2);
    c.Brush().SetStyle(vcl::bsClear);
    c.Rectangle(rand, rand, w - rand, h - rand);
    const int bx = w - rand - 380, by = h - rand - 120;
    c.Brush().SetStyle(vcl::bsSolid);
    c.Brush().SetColor(vcl::clWhite);
    c.Rectangle(bx, by, w - rand, h - rand);
    c.Pen().SetWidth(1);
    for (const int y : {by + 40, by + 80}) {
        c.MoveTo(bx, y);
        c.LineTo(w - rand, y);
    }
    c.Font().SetName("Arial");
    c.Font().SetColor(vcl::RGB(30, 30, 30));
    c.Font().SetSize(14);
    c.Font().SetStyle({vcl::fsBold});
    c.TextOut(bx + 10, by + 8, "Skizze");
    c.Font().SetSize(10);
    c.Font().SetStyle({});
    c.TextOut(bx + 10, by + 50, "Projekt:");
    c.TextOut(bx + 10, by + 90, rtl::FromUtf8("Datum:                                   Bearbeiter:"));
    bild.SaveToFile(datei);
}

// The price table of the one-piece double-wall extension: prices growing with diameter and
// length, surcharges and running-metre prices of our own.
void Verlaengerungspreise(const std::string& datei) {
    tarifo::TVerlTabelle t{};
    for (std::size_t s = 0; s < tarifo::kVerlSpalten; ++s) {
        const double d = tarifo::kVerlDurchmesser[s];
        const double meterpreis = 60 + 0.42 * d;
        for (std::size_t z = 0; z < tarifo::kVerlLaengen; ++z) {
            const double laenge = rtl::StrToFloat(tarifo::VerlZeilen()[z]);
            t[s][z] = static_cast<float>(std::round(meterpreis * (0.6 + 0.8 * laenge) * 100) / 100);
        }
        const double weitere[7] = {35 + 0.25 * d, 48 + 0.3 * d, 85 + 0.2 * d, 28 + 0.1 * d,
                                   120 + 0.35 * d, 6.5, 18 + 0.02 * d};
        for (std::size_t z = 0; z < 7; ++z)
            t[s][tarifo::kVerlLaengen + z] = static_cast<float>(std::round(weitere[z] * 100) / 100);
    }
    tarifo::VerlaengerungSchreiben(datei, t);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarifodata <program folder>\n");
        return 2;
    }
    const std::string ordner = rtl::IncludeTrailingPathDelimiter(rtl::NameFromOs(argv[1]));
    try {
        const TSystemTabelle systeme = SystemTabelle();
        const tarifo::TGewichtTabelle gewichte = GewichtTabelle(systeme);
        if (!tarifo::SystemTabelleSchreiben(ordner + "Tabellen.dat", systeme) ||
            !tarifo::GewichtTabelleSchreiben(ordner + "Gewicht.dat", gewichte)) {
            std::fprintf(stderr, "tarifodata: cannot write the system tables\n");
            return 1;
        }
        LeereTabelle(ordner, tarifo::kLeereTabelle);
        LeereTabelle(ordner, tarifo::kLeereVorlage);
        GewichtQuelle(ordner, gewichte);
        tarifodata::KatalogSchreiben(ordner);
        tarifodata::TeileTabelleSchreiben(ordner);
        tarifodata::KonfiguratorBilderSchreiben(ordner);
        tarifodata::MassBilderSchreiben(ordner);
        tarifodata::BilderSchreiben(ordner);
        Verlaengerungspreise(ordner + tarifo::kVerlDatei);
        tarifodata::SchachtTeileSchreiben(ordner);
        StartBild(ordner + "starten.jpg");
        KeinBild(ordner + "nopic.jpg");
        SkizzenVorlage(ordner + "skizze.bmp");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarifodata: %s\n", e.what());
        return 1;
    }
    return 0;
}
