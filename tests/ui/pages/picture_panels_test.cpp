// Picture panels from the three sources, drawing panels, and line diagrams on a page, on a
// bitmap and in the printout.
#include "ui/pages/picture_panels.h"

#include "common/undefined.h"
#include "output/engine/output_job.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/application.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/printers.h"
#include "tests/output/output_fixture.h"
#include "tests/ui/framework/framework_fixture.h"
#include "ui/framework/design.h"
#include "ui/framework/page_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

class BildPanels : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        form = new TDat1Form(vcl::Application);
    }

    // An archive of the program folder: the pictures as given and the index lines as given.
    void Archiv(const std::string& daten, const std::string& index) {
        ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_JPG.jps", daten));
        ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_JPG.idx", index));
    }

    // A JPEG file image of one colour.
    static std::string Jpeg(int breite, int hoehe, vcl::TColor farbe) {
        vcl::TBitmap b;
        b.SetPixelFormat(vcl::pf24bit);
        b.SetSize(breite, hoehe);
        b.Canvas().Brush().SetColor(farbe);
        b.Canvas().FillRect(vcl::Rect(0, 0, breite, hoehe));
        vcl::TJPEGImage j;
        j.Assign(b);
        vcl::TMemoryStream m;
        j.SaveToStream(m);
        return m.Bytes();
    }

    TDatPanel* Panel(int i) const { return form->Panels[i]; }

    TzqForm* form = nullptr;
};

TEST_F(BildPanels, TheBuiltArchiveHoldsEverySketchItsIndexNames) {
    for (const char* name : {"ofe_JPG.idx", "ofe_JPG.jps"})
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false))
            << name;
    std::string index;
    ASSERT_TRUE(rtl::ReadFileBytes(prog + "/ofe_JPG.idx", index));
    const std::regex zeile(R"(([A-Z0-9_]+);(\d+);(\d+)\r\n)");
    int anzahl = 0;
    for (std::sregex_iterator it(index.begin(), index.end(), zeile), ende; it != ende; ++it) {
        vcl::TJPEGImage bild;
        ASSERT_TRUE(f_JpegArchivBild("ofe_JPG", (*it)[1].str(), bild)) << (*it)[1];
        EXPECT_GT(bild.Width(), 0);
        ++anzahl;
    }
    EXPECT_GE(anzahl, 3);

    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, 12, vcl::clWhite, false, "Kaminofen", ".CKAMINOFEN", 96, 96);
    ASSERT_EQ(form->Panels.Benutzt, 1);
    EXPECT_TRUE(Panel(1)->Visible());
    EXPECT_EQ(Panel(1)->Bild->Picture().Width(), 96);
    EXPECT_EQ(Panel(1)->Bild->Align(), vcl::alClient);
    EXPECT_TRUE(Panel(1)->Bild->Center());
    EXPECT_EQ(x, 10 + 96 + 3);
}

TEST_F(BildPanels, ArchivePicturesByNameWithTheirAlignmentAndNothingForWhatDoesNotRead) {
    const std::string rot = Jpeg(20, 10, vcl::clRed), blau = Jpeg(8, 8, vcl::clBlue);
    const std::string n1 = std::to_string(rot.size());
    Archiv(rot + blau, "ROT;0;" + n1 + "\r\nBLAU;" + n1 + ";" + std::to_string(blau.size()) +
                           "\r\nKAPUTT;abc;1\r\nMINUS;-5;1\r\nWEIT;999999;1\r\nLEER\r\nROT;" + n1 + ";1\r\n");
    struct Fall {
        const char* name;
        int breite; // width of the picture shown, 0 for none
        vcl::TAlign ausrichtung;
    };
    const Fall faelle[] = {
        {".Lrot", 20, vcl::alLeft},   // the name is upper-cased; the first line counts
        {".BBLAU", 8, vcl::alBottom}, // a picture from its offset
        {".RBLAU", 8, vcl::alRight},
        {".TBLAU", 8, vcl::alTop},
        {".XBLAU", 8, vcl::alTop},           // an unknown letter leaves the alignment as it was
        {".CKAPUTT", 0, vcl::alClient},      // an offset that is no number
        {".CMINUS", 0, vcl::alClient},       // a negative offset
        {".CWEIT", 0, vcl::alClient},        // an offset beyond the archive
        {".CLEER", 0, vcl::alClient},        // a line without offset
        {".CGIBTESNICHT", 0, vcl::alClient}, // a name the index lacks
        {".C", 0, vcl::alClient},            // no name at all
    };
    for (const Fall& f : faelle) {
        form->Panels.Benutzt = 0;
        std::int32_t x = 10;
        P_SeiteBildSetzen(form, x, 12, vcl::clWhite, false, "", f.name, 30, 30);
        EXPECT_TRUE(Panel(1)->Visible()) << f.name;
        EXPECT_EQ(Panel(1)->Bild->Picture().Width(), f.breite) << f.name;
        EXPECT_EQ(Panel(1)->Bild->Align(), f.ausrichtung) << f.name;
    }

    // Without the picture file the index alone shows nothing.
    ASSERT_TRUE(rtl::DeleteFile(prog + "/ofe_JPG.jps"));
    vcl::TJPEGImage bild;
    EXPECT_FALSE(f_JpegArchivBild("ofe_JPG", "ROT", bild));
}

TEST_F(BildPanels, APictureWithoutAlignmentIsCentredByItsOwnSize) {
    Archiv(Jpeg(20, 10, vcl::clRed), "ROT;0;1\r\n");
    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, 12, vcl::clWhite, false, "", ".NROT", 30, 40);
    // Inside the bevel of 1: (40 - 20) / 2 and (30 - 10) / 2.
    EXPECT_EQ(Panel(1)->Bild->Left(), 1 + 10);
    EXPECT_EQ(Panel(1)->Bild->Top(), 1 + 10);
    EXPECT_EQ(Panel(1)->Width(), 42);
    EXPECT_EQ(Panel(1)->Height(), 32);

    // A picture file the same way.
    vcl::TBitmap b;
    b.SetPixelFormat(vcl::pf24bit);
    b.SetSize(30, 20);
    ASSERT_TRUE(rtl::ForceDirectories(prog + "/Bilder"));
    b.SaveToFile(rtl::OsName(prog + "/Bilder/Ofen.bmp"));
    x = 10;
    P_SeiteBildSetzen(form, x, 12, vcl::clWhite, false, "", prog + "\\bilder\\OFEN.BMP", 30, 40);
    EXPECT_EQ(Panel(2)->Bild->Picture().Width(), 30);
    EXPECT_EQ(Panel(2)->Bild->Left(), 1 + 5);
    EXPECT_EQ(Panel(2)->Bild->Top(), 1 + 5);
    x = 10;
    P_SeiteBildSetzen(form, x, 12, vcl::clWhite, false, "", prog + "\\Bilder\\fehlt.bmp", 30, 40);
    EXPECT_TRUE(Panel(3)->Visible());
    EXPECT_EQ(Panel(3)->Bild->Picture().Width(), 0);
}

TEST_F(BildPanels, BitmapArchivePicturesAreCentredAndAMissingOneHidesItsPanel) {
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_PIC.bms", Satz("GLYPH", Bmp(16, 16, vcl::clRed))));
    ASSERT_TRUE(P_BitmapArchivLaden(prog));

    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, 12, vcl::clWhite, true, "Glyphe", "glyph", 25, 25);
    TDatPanel* p = Panel(1);
    EXPECT_TRUE(p->Visible());
    EXPECT_EQ(p->Left(), 10);
    EXPECT_EQ(p->Top(), 12);
    EXPECT_EQ(p->Width(), 27);
    EXPECT_EQ(p->Bild->Left(), 1 + 4);
    EXPECT_EQ(p->Bild->Top(), 1 + 4);
    EXPECT_TRUE(p->Bild->Transparent());
    EXPECT_EQ(p->Hint().substr(p->Hint().size() - 6), "Glyphe");
    EXPECT_EQ(x, 10 + 25 + 3);

    // A negative x places the picture without moving the caller's column.
    x = -40;
    P_SeiteBildSetzen(form, x, 12, vcl::clWhite, true, "", "FEHLT", 0, 0);
    EXPECT_EQ(Panel(2)->Left(), 40);
    EXPECT_EQ(Panel(2)->Width(), 19 + 2);
    EXPECT_FALSE(Panel(2)->Visible());
    EXPECT_EQ(x, -40);

    // An empty name places nothing.
    x = 10;
    P_SeiteBildSetzen(form, x, 12, vcl::clWhite, true, "", "", 0, 0);
    EXPECT_EQ(form->Panels.Benutzt, 2);
    EXPECT_EQ(x, 10);

    // A used-up pool places nothing either.
    form->Panels.Benutzt = form->Panels.Erzeugt();
    P_SeiteBildSetzen(form, x, 12, vcl::clWhite, true, "", "GLYPH", 0, 0);
    std::int32_t y = 0;
    TDiagRec d;
    d.Breite = d.Hoehe = 50;
    P_SeiteDiagrammSetzen(form, y, 0, d);
    EXPECT_EQ(form->Panels.Benutzt, form->Panels.Erzeugt());
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 0);
}

TEST_F(BildPanels, ADrawingPanelIsPaintedByItsCallback) {
    std::int32_t x = 20;
    int aufrufe = 0;
    P_SeiteZeichenflaecheSetzen(
        form, x, 30, vcl::clWhite, "Skizze",
        [&](vcl::TCanvas& c) {
            ++aufrufe;
            c.Brush().SetColor(vcl::clRed);
            c.FillRect(vcl::Rect(0, 0, 5, 5));
        },
        40, 60);
    EXPECT_EQ(aufrufe, 1);
    TDatPanel* p = Panel(1);
    EXPECT_EQ(p->Width(), 62);
    EXPECT_EQ(p->Height(), 42);
    EXPECT_EQ(p->Bild->Left(), 1);
    EXPECT_EQ(p->Bild->Width(), 60);
    EXPECT_EQ(p->Bild->Picture().Bitmap().Canvas().Pixels(2, 2), vcl::clRed);
    EXPECT_EQ(x, 20 + 60 + 3);
}

// ---- diagrams ---------------------------------------------------------------------------------

double Waagerecht(int, double) {
    return 50;
}
double Riesig(int, double) {
    return 1e12;
}

class Diagramme : public FrameworkTest {
  protected:
    // 200 x 120 with margins 40 and 20: plot area x 40..200, y 0..100, values 0..100 both ways.
    static TDiagRec Diagramm() {
        TDiagRec d;
        P_DiagrammKurvenVorbelegen(d);
        d.Breite = 200;
        d.Hoehe = 120;
        d.RandLinks = 40;
        d.RandUnten = 20;
        d.XMin = d.YMin = 0;
        d.XMax = d.YMax = 100;
        d.XLinien = "L1 0;L1 50;T2 100";
        d.YLinien = "L1 0;L1 100";
        d.XText = "[@F+]m³/h";
        d.YText = "Pa";
        return d;
    }

    // A bitmap of 300 x 200 in green, the diagram at (50, 40).
    void Zeichnen(const TDiagRec& d) {
        bild.SetPixelFormat(vcl::pf24bit);
        bild.SetSize(300, 200);
        vcl::TCanvas& c = bild.Canvas();
        c.Brush().SetColor(vcl::clLime);
        c.FillRect(vcl::Rect(0, 0, 300, 200));
        c.Pen().SetColor(vcl::clPurple);
        c.Pen().SetWidth(3);
        y = 40;
        P_DiagrammZeichnen(1, c, y, d, 50);
    }

    vcl::TColor Pixel(int x, int py) { return bild.Canvas().Pixels(x, py); }

    vcl::TBitmap bild;
    std::int32_t y = 0;
};

TEST_F(Diagramme, TheDiagramFillsItsRectangleDrawsItsCurvesAndGivesTheCanvasBack) {
    TDiagRec d = Diagramm();
    d.KurvenAnzahl = 2;
    d.Kurve[1] = Waagerecht;
    d.XVon[1] = 0;
    d.XBis[1] = 100;
    d.Farbe[1] = vcl::clRed;
    d.Kurve[2] = KurveSenkrecht;
    d.XSenkrecht[2] = 75;
    d.Farbe[2] = vcl::clBlue;
    Zeichnen(d);
    EXPECT_EQ(y, 40 + 120);

    const vcl::TColor hintergrund = vcl::ColorToRGB(vcl::clInfoBk), rand = vcl::ColorToRGB(FarbeFenster);
    EXPECT_EQ(Pixel(50 + 60, 40 + 20), hintergrund);
    EXPECT_EQ(Pixel(50 + 5, 40 + 60), rand);        // left margin
    EXPECT_EQ(Pixel(50 + 150, 40 + 115), rand);     // bottom margin
    EXPECT_EQ(Pixel(50 + 70, 40 + 50), vcl::clRed); // y = 50 at the middle of the plot
    EXPECT_EQ(Pixel(50 + 40 + 120, 40 + 30), vcl::clBlue);
    // Nothing outside the diagram's rectangle.
    EXPECT_EQ(Pixel(49, 100), vcl::clLime);
    EXPECT_EQ(Pixel(100, 39), vcl::clLime);
    EXPECT_EQ(Pixel(100, 160), vcl::clLime);

    vcl::TCanvas& c = bild.Canvas();
    EXPECT_EQ(c.Pen().Color(), vcl::clPurple);
    EXPECT_EQ(c.Pen().Width(), 3);
    EXPECT_EQ(c.Brush().Color(), vcl::clLime);
}

TEST_F(Diagramme, CurvesThatAreEmptyOutOfRangeOrWithoutExtentDrawNoLine) {
    TDiagRec d = Diagramm();
    // A curve that ends before it starts gives one point, and one point is no line.
    d.KurvenAnzahl = 1;
    d.Kurve[1] = Waagerecht;
    d.XVon[1] = 60;
    d.XBis[1] = 20;
    d.Farbe[1] = vcl::clRed;
    Zeichnen(d);
    EXPECT_EQ(Pixel(50 + 40 + 96, 40 + 50), vcl::ColorToRGB(vcl::clInfoBk));

    // A huge value is cut ten plot heights above the top and clipped at the diagram's edge.
    d.Kurve[1] = Riesig;
    d.XVon[1] = 0;
    d.XBis[1] = 100;
    Zeichnen(d);
    EXPECT_EQ(Pixel(100, 39), vcl::clLime);
    EXPECT_EQ(y, 160);

    // A vertical line without its position, and no curves at all.
    d.Kurve[1] = KurveSenkrecht;
    d.XSenkrecht[1] = Undefiniert;
    Zeichnen(d);
    d.KurvenAnzahl = 0;
    d.Kurve[1] = Waagerecht;
    Zeichnen(d);
    for (int x = 50 + 41; x < 250; ++x)
        ASSERT_NE(Pixel(x, 40 + 50), vcl::clRed) << x;

    // Without extent the axis has no scale; the diagram still fills its place.
    d.KurvenAnzahl = 1;
    d.XMax = d.XMin;
    d.YMax = d.YMin;
    Zeichnen(d);
    EXPECT_EQ(y, 160);
}

TEST_F(Diagramme, APageDiagramDrawsIntoItsPanel) {
    auto* form = new TDat1Form(vcl::Application);
    TDiagRec d = Diagramm();
    d.Titel = "Kennlinie";
    d.KurvenAnzahl = 1;
    d.Kurve[1] = Waagerecht;
    d.XBis[1] = 100;
    d.Farbe[1] = vcl::clRed;
    std::int32_t oben = 36;
    P_SeiteDiagrammSetzen(form, oben, 24, d);
    EXPECT_EQ(oben, 36 + 120);
    TDatPanel* p = form->Panels[1];
    EXPECT_EQ(p->Left(), 24);
    EXPECT_EQ(p->Top(), 36);
    EXPECT_EQ(p->Width(), 200);
    EXPECT_EQ(p->BevelOuter(), vcl::bvLowered);
    EXPECT_EQ(p->Hint(), "Kennlinie");
    EXPECT_EQ(p->Bild->Width(), 196);
    vcl::TCanvas& c = p->Bild->Picture().Bitmap().Canvas();
    EXPECT_EQ(c.Pixels(60, 20), vcl::ColorToRGB(vcl::clInfoBk));
    EXPECT_EQ(c.Pixels(70, 50), vcl::clRed);
}

class DiagrammDruck : public OutputTest {};

TEST_F(DiagrammDruck, ThePrinterDrawsTheLineAndTheDiagramAndOtherwiseOnlyTheHeightAdvances) {
    TDiagRec d;
    P_DiagrammKurvenVorbelegen(d);
    d.Breite = 1000;
    d.Hoehe = 600;
    d.RandLinks = 100;
    d.RandUnten = 100;
    d.XMax = d.YMax = 10;
    d.KurvenAnzahl = 1;
    d.Kurve[1] = Waagerecht;
    d.XBis[1] = 10;
    d.LinienBreite[1] = 2;

    // The counting pass draws nothing and takes the height.
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, false));
    DruCtrl.Durchgang = 1;
    vcl::testing::ClearPrinterLog();
    int vorher = y;
    P_DruckDiagramm(y, 200, d, "Kennlinie");
    EXPECT_EQ(y, vorher + 600);
    EXPECT_TRUE(Log().empty());

    DruCtrl.Durchgang = 2;
    vorher = y;
    P_DruckDiagramm(y, 200, d, "Kennlinie");
    EXPECT_EQ(y, vorher + 600);
    EXPECT_TRUE(Finde("Kennlinie"));
    EXPECT_EQ(Anzahl("ClipRect " + std::to_string(200)), 1);
    EXPECT_EQ(Anzahl("RemoveClipRect"), 1);
    // Frames of the diagram and the plot area; the curve with its pen scaled to 300 dpi.
    EXPECT_EQ(Anzahl("Rectangle"), 2);
    const auto kurve = std::find_if(Log().begin(), Log().end(),
                                    [](const std::string& s) { return s.rfind("Polyline", 0) == 0; });
    ASSERT_NE(kurve, Log().end());
    EXPECT_NE(kurve->find("w8"), std::string::npos) << *kurve;
}

} // namespace
} // namespace ofenix::testing
