// Window placement: the usable screen, grid columns, the rectangle a page asks for with its
// defaults, heights and clamps, the button column, and the final placement by window type.
#include "tests/ui/framework/framework_fixture.h"

#include "platform/vcl/testing.h"
#include "ui/framework/window_placement.h"

namespace ofenix::testing {
namespace {

using namespace vcl;

class Platz : public TzqForm {
  public:
    explicit Platz(std::uint8_t typ, std::uint8_t seite = 0) : TzqForm(Application) {
        FormtypSetzen(typ);
        Seite = seite;
    }
};

class Platzierung : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        P_BildschirmGroesseSetzen(1280, 1024);
        RahmenDx = 8;
        RahmenDy = 30;
    }
    void TearDown() override {
        RahmenDx = RahmenDy = 0;
        FrameworkTest::TearDown();
    }
    // The main window at (100, 10), 1024 x 150.
    Platz* Haupt() {
        auto* h = new Platz(FormtypHaupt);
        h->SetBounds(100, 10, 1024, 150);
        return h;
    }
};

TEST_F(Platzierung, VeryWideOrTallScreensCountHalf) {
    struct Fall {
        int b, h, breite, hoehe;
    };
    const Fall faelle[] = {
        {3840, 1080, 1920, 1080},                        // two monitors side by side
        {1280, 1024, 1280, 1024},                        // 3 x 1280 is not more than 7 x 1024
        {2400, 1000, 1200, 1000}, {1500, 600, 800, 600}, // half the width, at least 800
        {1080, 1920, 1080, 960},                         // a tall screen
        {500, 700, 500, 600},                            // tall: half of 700, at least 600
    };
    for (const Fall& f : faelle) {
        P_BildschirmGroesseSetzen(f.b, f.h);
        EXPECT_EQ(BildschirmBreite, f.breite) << f.b << "x" << f.h;
        EXPECT_EQ(BildschirmHoehe, f.hoehe) << f.b << "x" << f.h;
    }
}

TEST_F(Platzierung, ColumnsAreTwelvePixelsOrPixelsAboveOneMillion) {
    struct Fall {
        std::int32_t spalte;
        int pixel;
    };
    const Fall faelle[] = {{0, 0}, {5, 60}, {-2, -24}, {1000000, 12000000}, {1000001, 1}, {1000250, 250}};
    for (const Fall& f : faelle)
        EXPECT_EQ(f_SpaltenPixel(f.spalte), f.pixel) << f.spalte;
}

TEST_F(Platzierung, PagesAskForTheirRectangleWithDefaultsAndTheRoomPagesHeights) {
    Haupt();
    struct Fall {
        const char* was;
        std::uint8_t typ;
        std::uint8_t seite;
        std::int32_t x, y, breite, hoehe;
        TRect erwartet;
        std::int32_t hoeheDanach;
    };
    // Main window bottom: 160. Element-list page: 57.
    const Fall faelle[] = {
        {"element list, defaults", FormtypE2B, 57, -1, -1, -1, -1, Bounds(100, 160, 600, 576), 32},
        {"data window beside the list", FormtypDat0, 57, -1, -1, -1, -1, Bounds(100 + 84, 160 + 36, 600, 522),
         29},
        {"data window in the list's place", FormtypDat0, 22, 3, 4, 20, 25, Bounds(100, 160, 600, 576), 32},
        {"detail page: its own height is ignored", FormtypDat1, 60, -1, -1, -1, 12, Bounds(72, 36, 600, 522),
         29},
        {"room page: 12 rows become 22", FormtypDat1, 125, -1, -1, -1, 12, Bounds(72, 36, 600, 396), 22},
        {"room page: 20 rows stay", FormtypDat1, 125, -1, -1, -1, 20, Bounds(72, 36, 600, 360), 20},
        {"second level below a list page", FormtypDat2, 57, 1, 1, 40, -1, Bounds(12, 18, 480, 414), 23},
        {"second level", FormtypDat2, 60, 1, 1, 40, -1, Bounds(12, 18, 480, 468), 26},
        {"result window keeps its height", FormtypErg0, 118, 0, 0, 56, 28, Bounds(0, 0, 672, 504), 28},
        {"simultaneous display in pixels", FormtypWoFi, 163, 5, 6, 300, 400, Bounds(5, 6, 300, 400), 400},
    };
    for (const Fall& f : faelle) {
        auto* form = new Platz(f.typ, f.seite);
        std::int32_t hoehe = f.hoehe, knoepfe = 0;
        P_SeitenRahmenSetzen(form, f.x, f.y, f.breite, hoehe, knoepfe, true);
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Bounds(form->SollLinks, form->SollOben, form->SollBreite, form->SollHoehe), f.erwartet);
        EXPECT_EQ(FormDienste().SeitenRahmen(f.seite), f.erwartet);
        EXPECT_EQ(hoehe, f.hoeheDanach);
        EXPECT_EQ(form->InnenBreite, f.erwartet.Width() - 8);
        EXPECT_EQ(form->InnenHoehe, f.erwartet.Height() - 30);
        EXPECT_EQ(form->NutzBreite, f.erwartet.Width() - 16);
        delete form;
    }
}

TEST_F(Platzierung, WindowsAreKeptOnTheScreenToTheRightAndBelowOnly) {
    auto* h = Haupt();
    h->SetBounds(700, 900, 1024, 150); // bottom at 1050, right at 1724
    auto* liste = new Platz(FormtypE2B, 57);
    std::int32_t hoehe = -1, knoepfe = 0;
    P_SeitenRahmenSetzen(liste, 60, -1, -1, hoehe, knoepfe, true);
    EXPECT_EQ(liste->SollLinks, 1280 - 600);
    EXPECT_EQ(liste->SollOben, 1024 - 576);

    P_BildschirmGroesseSetzen(500, 400); // smaller than the window: it leaves the screen
    P_SeitenRahmenSetzen(liste, 0, 0, -1, hoehe, knoepfe, true);
    EXPECT_EQ(liste->SollLinks, 500 - 600);
    EXPECT_EQ(liste->SollOben, 400 - 576);
}

TEST_F(Platzierung, TheButtonColumnGivesTheFirstFieldColumn) {
    Haupt();
    struct Fall {
        std::uint8_t typ;
        std::int32_t knoepfe;
        bool mitKnoepfen;
        std::int32_t danach;
        std::int32_t knopfSpalte;
    };
    const Fall faelle[] = {
        {FormtypE2B, -1, true, 6, 14}, {FormtypDat1, -1, true, 19, 19}, {FormtypDat1, 0, true, 0, 0},
        {FormtypDat1, 5, true, 8, 8},  {FormtypDat1, -1, false, 19, 0}, {FormtypE2B, 2, true, 5, 14},
        {FormtypE2B, -1, false, 6, 0},
    };
    for (const Fall& f : faelle) {
        auto* form = new Platz(f.typ, 60);
        std::int32_t hoehe = -1, knoepfe = f.knoepfe;
        P_SeitenRahmen(form, -1, -1, -1, hoehe, knoepfe, f.mitKnoepfen);
        EXPECT_EQ(knoepfe, f.danach) << int(f.typ) << " " << f.knoepfe;
        EXPECT_EQ(form->KnopfSpalte, f.knopfSpalte) << int(f.typ) << " " << f.knoepfe;
        delete form;
    }
}

TEST_F(Platzierung, TheMainWindowSpansTheTopOrIsCentredWithTheListBelowIt) {
    P_BildschirmGroesseSetzen(1280, 768);
    auto* h = new Platz(FormtypHaupt);
    h->Ausrichten();
    EXPECT_EQ(h->Left(), 128);
    EXPECT_EQ(h->Top(), 0);
    EXPECT_EQ(h->Width(), 1024);
    EXPECT_EQ(h->ClientHeight(), 113);

    P_BildschirmGroesseSetzen(1680, 1050);
    h->Ausrichten();
    EXPECT_EQ(h->Left(), 328);
    EXPECT_EQ(h->Top(), (1050 - (576 + h->Height())) / 2);

    // Once activated it stays where it is until the flag is cleared.
    h->Platziert = true;
    P_BildschirmGroesseSetzen(1280, 768);
    h->Ausrichten();
    EXPECT_EQ(h->Left(), 328);
}

TEST_F(Platzierung, PageWindowsCascadeOnTheNearestVisibleLowerWindow) {
    Haupt();
    auto* dat0 = new Platz(FormtypDat0, 22);
    auto* dat2 = new Platz(FormtypDat2, 70);
    std::int32_t hoehe = -1, knoepfe = 0;
    P_SeitenRahmenSetzen(dat0, -1, -1, -1, hoehe, knoepfe, true);
    P_SeitenRahmenSetzen(dat2, 2, 3, 30, hoehe, knoepfe, true);

    // No Dat1 and a hidden Dat0: on the main window.
    dat2->Ausrichten();
    EXPECT_EQ(dat2->BoundsRect(), Bounds(100 + 24, 10 + 54, 360, 468));

    dat0->Ausrichten();
    EXPECT_EQ(dat0->BoundsRect(), Bounds(100, 160, 600, 576)); // where the list would be
    dat0->Show();
    dat2->Ausrichten();
    EXPECT_EQ(dat2->BoundsRect(), Bounds(dat0->Left() + 24, dat0->Top() + 54, 360, 468));
}

// A wide page on a deep window (the approvals on TDat4Form, 72 columns) cascading on an open
// detail window passed the right edge of a 1024 x 768 screen: its close box and list were out
// of reach. It is shifted back like any window the page places itself; one that fits stays.
TEST_F(Platzierung, CascadedAndResultWindowsStayOnASmallScreen) {
    P_BildschirmGroesseSetzen(1024, 768);
    auto* h = Haupt();
    h->SetBounds(0, 0, 1024, 155);
    auto* dat1 = new Platz(FormtypDat1, 60);
    dat1->Show(); // placed by its own page first, then where the user has it
    dat1->SetBounds(156, 228, 600, 468);
    auto* dat4 = new Platz(FormtypDat4, 162);
    std::int32_t hoehe = 24, knoepfe = -1;
    P_SeitenRahmenSetzen(dat4, -1, -1, 72, hoehe, knoepfe, true);
    ASSERT_EQ(FormDienste().SeitenRahmen(162), Bounds(72, 36, 864, 432)); // only the offset
    dat4->Ausrichten();
    EXPECT_EQ(dat4->BoundsRect(), Bounds(1024 - 864, 228 + 36, 864, 432));

    // Below: a result detail window whose offset takes it past the bottom edge.
    auto* erg0 = new Platz(FormtypErg0, 118);
    erg0->SetBounds(100, 155, 700, 522);
    auto* erg1 = new Platz(FormtypErg1, 119);
    FormDienste().SeitenRahmenSetzen(119, Bounds(72, 300, 600, 400));
    erg1->Ausrichten();
    EXPECT_EQ(erg1->BoundsRect(), Bounds(172, 768 - 400, 600, 400));

    // A room page of many further fireplaces, taller than the screen, keeps its title bar on it.
    auto* dat2 = new Platz(FormtypDat2, 125);
    hoehe = 45;
    P_SeitenRahmenSetzen(dat2, -1, -1, -1, hoehe, knoepfe, true);
    ASSERT_EQ(FormDienste().SeitenRahmen(125), Bounds(72, 768 - 810, 600, 810)); // the offset's own clamp
    dat2->Ausrichten();
    EXPECT_EQ(dat2->BoundsRect(), Bounds(156 + 72, 0, 600, 810));

    // A narrow page on the same window keeps its cascade place.
    auto* dat3 = new Platz(FormtypDat3, 150);
    hoehe = -1;
    P_SeitenRahmenSetzen(dat3, -1, -1, 40, hoehe, knoepfe, true);
    dat3->Ausrichten();
    EXPECT_EQ(dat3->BoundsRect(), Bounds(156 + 72, 228 + 36, 480, 414));
}

TEST_F(Platzierung, AMaximisedResultWindowStaysMaximisedWhenItsPageIsPlacedAgain) {
    Haupt();
    auto* erg0 = new Platz(FormtypErg0, 118);
    FormDienste().SeitenRahmenSetzen(118, Bounds(0, 0, 700, 522));
    erg0->Ausrichten();
    // Centred below the main window: 100 + (1024 - width) / 2, the bottom 10 + 150.
    const TRect normal = erg0->BoundsRect();
    EXPECT_EQ(normal.Top, 160);
    EXPECT_EQ(normal.Width(), 700);
    erg0->Show();
    vcl::testing::MaximizeNativeWindow(erg0);
    ASSERT_EQ(erg0->WindowState(), wsMaximized) << "the title bar's button maximises the form";
    const TRect gross = erg0->BoundsRect();
    ASSERT_GT(gross.Width(), 700);

    // Another result kind: the page is built anew and the window placed again.
    FormDienste().SeitenRahmenSetzen(118, Bounds(0, 0, 640, 400));
    erg0->Platziert = false;
    erg0->Ausrichten();
    EXPECT_EQ(erg0->WindowState(), wsMaximized);
    EXPECT_EQ(erg0->BoundsRect(), gross);

    // Restored, it takes the page's size at its place again.
    erg0->SetWindowState(wsNormal);
    erg0->Platziert = false;
    erg0->Ausrichten();
    EXPECT_EQ(erg0->WindowState(), wsNormal);
    EXPECT_EQ(erg0->Width(), 640);
    EXPECT_EQ(erg0->Height(), 400);
    EXPECT_EQ(erg0->Top(), 160);
}

TEST_F(Platzierung, SmallWindowsHaveFixedPlaces) {
    auto* h = Haupt();
    auto* meld = new Platz(FormtypMeld);
    meld->SetBounds(0, 0, 360, 140);
    meld->Ausrichten();
    EXPECT_EQ(meld->BoundsRect(), Bounds(100 + 1024 - 360 - 20, 30, 360, 140));

    meld->Zentriert = true;
    meld->Platziert = false;
    meld->Ausrichten();
    EXPECT_EQ(meld->BoundsRect(), Bounds((1280 - 360) / 2, (1024 - 140) / 2, 360, 140));

    // A window that no page has sized yet keeps its size.
    auto* liste = new Platz(FormtypE2B);
    liste->SetBounds(0, 0, 250, 180);
    liste->Ausrichten();
    EXPECT_EQ(liste->BoundsRect(), Bounds(100, 160, 250, 180));

    auto* graf = new Platz(FormtypGraf);
    graf->Ausrichten();
    EXPECT_EQ(graf->BoundsRect(), Bounds(h->Left() + 1024 - 424, 160, 424, 576));

    auto* hilfe = new Platz(FormtypHilfe);
    hilfe->Ausrichten();
    EXPECT_EQ(hilfe->BoundsRect(), Bounds(100 + 1024 - 480 - 16, 160 + 576 - 434 - 16, 480, 434));

    auto* erg1 = new Platz(FormtypErg1, 119);
    FormDienste().SeitenRahmenSetzen(119, Bounds(12, 18, 300, 200));
    auto* erg0 = new Platz(FormtypErg0, 118);
    erg0->SetBounds(150, 200, 500, 400);
    erg1->Ausrichten(); // from the result window, visible or not
    EXPECT_EQ(erg1->BoundsRect(), Bounds(162, 218, 300, 200));
}

} // namespace
} // namespace ofenix::testing
