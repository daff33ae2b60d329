// The start window with its picture, text lines and progress bar, the appliance info
// window's label grid, and the graphics window's tree view.
#include "tests/ui/framework/framework_fixture.h"

#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "ui/framework/graphics_tree.h"
#include "ui/framework/info_form.h"
#include "ui/framework/start_form.h"
#include "ui/framework/window_services.h"

#include <string>

namespace ofenix::testing {
namespace {

using namespace vcl;

// The tests here replace hooks in FensterDienste(), which outlive a single test, so TearDown puts
// the standard ones back before the base fixture clears up. Otherwise the next test would still
// find the edition's picture and text positions.
class StartUndInfo : public FrameworkTest {
  protected:
    void TearDown() override {
        P_FensterDiensteStandard();
        FrameworkTest::TearDown();
    }
};

// No picture hook is set here, so the picture stays 0 wide and the form shows its plain grey
// ground. The constructor registers the form in StartFenster, and deleting the form clears the
// pointer again.
TEST_F(StartUndInfo, WithoutAStartPictureTheGreyWindowShowsItsLines) {
    TStartForm* f = new TStartForm(Application);
    EXPECT_EQ(StartFenster, f);
    EXPECT_EQ(f->ClientWidth(), 400);
    EXPECT_EQ(f->ClientHeight(), 260);
    EXPECT_EQ(f->Color(), RGB(224, 224, 224));
    EXPECT_EQ(f->BorderStyle(), bsNone);
    EXPECT_EQ(f->Bild->Picture().Width(), 0);
    // The standard edition's text positions.
    EXPECT_EQ(f->Zeile1->Top(), 142);
    EXPECT_EQ(f->Zeile1->Height(), 80);
    EXPECT_EQ(f->Zeile2->Top(), 194);
    EXPECT_EQ(f->Zeile3->Top(), 194 + 24);
    EXPECT_EQ(f->Zeile2->Font().Size(), 11);
    EXPECT_TRUE(f->Zeile2->Font().Style().Contains(fsBold));
    EXPECT_EQ(f->Zeile3->Font().Size(), 9);
    EXPECT_FALSE(f->Zeile3->Font().Style().Contains(fsBold));
    for (const TLabel* l : {f->Zeile1, f->Zeile2, f->Zeile3}) {
        EXPECT_EQ(l->Alignment(), taCenter);
        EXPECT_EQ(l->Width(), f->Width());
        EXPECT_EQ(l->Caption(), "");
    }
    EXPECT_FALSE(f->Balken->Visible());
    EXPECT_EQ(f->Balken->Top(), 252);
    EXPECT_EQ(f->Balken->Height(), 8);
    EXPECT_EQ(f->Balken->Max(), 22);
    delete f;
    EXPECT_EQ(StartFenster, nullptr);
}

TEST_F(StartUndInfo, TheEditionsStartPictureFillsTheWindow) {
    // The hooks must be in place before the form is constructed, because the constructor reads
    // them. The picture is named without a path and found in the prog folder, where the test
    // writes it.
    FensterDienste().StartBildDatei = [] { return std::string("ofe_STRVRO.bmp"); };
    // This value arrives as the top of the first line, 140. The hook below gives the base of the
    // lower lines, with Zeile3 standing 24 pixels under it: 196 + 24 = 220.
    FensterDienste().StartBildTextLinks = [] { return 140; };
    FensterDienste().StartBildTextOben = [] { return 196; };
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_STRVRO.bmp", Bmp(400, 260, clNavy)));
    TStartForm* f = new TStartForm(Application);
    EXPECT_EQ(f->Bild->Picture().Width(), 400);
    EXPECT_EQ(f->Bild->Align(), alClient);
    EXPECT_EQ(f->Zeile1->Top(), 140);
    EXPECT_EQ(f->Zeile3->Top(), 220);
}

TEST_F(StartUndInfo, TheBarStopsFullAndEveryWindowCreatedAdvancesIt) {
    // This connects the creation of a TzqForm with the bar, so it has to come before the windows
    // are made. The start form itself does not count: two further windows leave the position at 2.
    P_StartFensterInstallieren();
    InteraktiverModus = true;
    TStartForm* f = new TStartForm(Application);
    new TzqForm(Application);
    new TzqForm(Application);
    EXPECT_EQ(f->Balken->Position(), 2);
    P_StartFortschritt(5);
    EXPECT_EQ(f->Balken->Position(), 7);
    // From 7, another 30 steps would reach 37; the position stops at the maximum of 22.
    P_StartFortschritt(30);
    EXPECT_EQ(f->Balken->Position(), 22);

    // In an automatic mode it never moves.
    InteraktiverModus = false;
    // The bar is full at this point and could not move any further, so it goes back to 0 to make
    // an unwanted step visible.
    f->Balken->SetPosition(0);
    new TzqForm(Application);
    P_StartFortschritt(3);
    EXPECT_EQ(f->Balken->Position(), 0);
    delete f;
    P_StartFortschritt(1); // no window: nothing to do
}

TEST_F(StartUndInfo, TheInfoWindowHoldsFourColumnsOfEightLabels) {
    auto* f = new TWerzInfoForm(Application);
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(f->Color(), FarbeInfo);
    EXPECT_EQ(f->FormStyle(), fsStayOnTop);
    EXPECT_TRUE(f->BorderIcons().Empty());
    // Each column starts one pixel after the previous one ends: 10 + 150 + 1 = 161, 161 + 50 + 1 =
    // 212, 212 + 80 + 1 = 293.
    const int links[] = {10, 161, 212, 293};
    const int breiten[] = {150, 50, 80, 80};
    const int oben[] = {10, 34, 52, 70, 88, 106, 124, 142};
    for (int s = 0; s < InfoSpalten; ++s) {
        for (int z = 0; z < InfoZeilen; ++z) {
            // The flat array runs column by column, eight labels each, so Label(1, 2) is Labels[1
            // * 8 + 2], the Labels[10] checked at the end.
            const TLabel* l = f->Labels[s * 8 + z];
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(f->Label(s, z), l);
            EXPECT_EQ(l->Left(), links[s]);
            EXPECT_EQ(l->Width(), breiten[s]);
            EXPECT_EQ(l->Top(), oben[z]);
            EXPECT_EQ(l->Height(), 16);
            EXPECT_FALSE(l->AutoSize());
            EXPECT_EQ(l->Caption(), "");
        }
    }
    // The search fills the labels and sizes the window.
    f->Label(1, 2)->SetCaption("18 kW");
    f->SetClientWidth(388);
    f->SetClientHeight(166);
    EXPECT_EQ(f->Labels[10]->Caption(), "18 kW");
}

// A caption wider than its column widens that column and moves the next ones; short ones
// keep the standard widths.
TEST_F(StartUndInfo, TheInfoWindowKeepsLongCaptionsWhole) {
    auto* f = new TWerzInfoForm(Application);
    f->Label(0, 1)->SetCaption("Leistung");
    // The caption fits into 150 pixels, so nothing moves. The result is the room needed from the
    // left: the last column's edge, its width and a margin of 10, together 383.
    EXPECT_EQ(f->SpaltenAnpassen(), 293 + 80 + 10);
    EXPECT_EQ(f->Label(3, 0)->Left(), 293);

    for (int s = 2; s <= 3; ++s) {
        TLabel* kopf = f->Label(s, 0);
        TFontStyles fett = kopf->Font().Style();
        fett.Include(fsBold);
        kopf->Font().SetStyle(fett);
        kopf->SetCaption(s == 2 ? "Nennw\xE4rmeleistung" : "Kleinste Leistung");
    }
    const int rechts = f->SpaltenAnpassen();
    TCanvas& c = f->Canvas();
    for (int s = 2; s <= 3; ++s) {
        const TLabel* kopf = f->Label(s, 0);
        // The canvas takes over the heading's bold font first; measured in another font, the width
        // would not tell whether the caption fits.
        c.Font().Assign(kopf->Font());
        EXPECT_GE(kopf->Width(), c.TextWidth(kopf->Caption())) << s;
        EXPECT_GE(kopf->Width(), 80);
        // The rows below share the column.
        EXPECT_EQ(f->Label(s, 5)->Width(), kopf->Width());
        EXPECT_EQ(f->Label(s, 5)->Left(), kopf->Left());
    }
    EXPECT_EQ(f->Label(0, 0)->Width(), 150);
    EXPECT_EQ(f->Label(3, 0)->Left(), f->Label(2, 0)->Left() + f->Label(2, 0)->Width() + 1);
    EXPECT_EQ(rechts, f->Label(3, 0)->Left() + f->Label(3, 0)->Width() + 10);
    // A hidden last column needs no room.
    for (int z = 0; z < InfoZeilen; ++z) f->Label(3, z)->SetVisible(false);
    EXPECT_EQ(f->SpaltenAnpassen(), f->Label(2, 0)->Left() + f->Label(2, 0)->Width() + 10);
}

TEST_F(StartUndInfo, TheGraphicsTreeViewIsMadeHiddenOnItsWindow) {
    auto* graf = new TForm(Application);
    graf->SetClientWidth(300);
    graf->SetClientHeight(200);
    // The tree and its image list both get the window as owner, so they live as long as the window
    // and go with it.
    TGrafTreeView* baum = P_GrafBaumErzeugen(graf);
    ASSERT_NE(baum, nullptr);
    EXPECT_EQ(baum->Owner(), graf);
    EXPECT_EQ(baum->Parent(), graf);
    EXPECT_FALSE(baum->Visible());
    EXPECT_EQ(baum->Align(), alClient);
    EXPECT_EQ(baum->Indent(), 32);
    EXPECT_EQ(baum->Font().Size(), 9);
    EXPECT_TRUE(baum->ReadOnly());
    EXPECT_TRUE(baum->ShowButtons());
    EXPECT_TRUE(baum->ShowLines());
    EXPECT_TRUE(baum->ShowRoot());
    EXPECT_FALSE(baum->Ctl3D());
    EXPECT_EQ(baum->BorderStyle(), bsNone);
    EXPECT_EQ(baum->Color(), f_FarbeAufhellen(FarbeFenster, 15, "RGB"));
    auto* bilder = dynamic_cast<TGrafTreeViewImages*>(baum->Images());
    ASSERT_NE(bilder, nullptr);
    EXPECT_EQ(bilder->Owner(), graf);
    EXPECT_EQ(bilder->Width(), 19);
    EXPECT_EQ(bilder->Height(), 19);
    EXPECT_FALSE(f_GrafBaumSichtbar(baum));

    // The output fills it and shows it in place of the schematic.
    baum->Items().Add(nullptr, "Heizkessel A");
    // The tree is aligned to the client area, so once visible it has to cover the full 300 x 200.
    baum->SetVisible(true);
    EXPECT_EQ(baum->Width(), graf->ClientWidth());
    EXPECT_EQ(baum->Height(), graf->ClientHeight());
}

} // namespace
} // namespace ofenix::testing
