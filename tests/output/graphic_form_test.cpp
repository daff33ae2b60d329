// The graphics window as the user works it: clicks and double clicks show an element's page,
// Ctrl + click and dragging reassign data records through the drop rules, the drop panel,
// the timer's first tick and the web automat, and the window rendered as a picture.
#include "tests/output/graphic_fixture.h"

#include "components/system_concept.h"
#include "model/element_assignment.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/clipboard.h"
#include "ui/framework/page_state.h"
#include "ui/framework/schematic_drop.h"

#include <cstdlib>
#include <map>
#include <filesystem>
#include <string>

using namespace ofenix;
using namespace ofenix::testing;

namespace {

// The page a builder was asked for last, with the element it was shown for.
struct TAufruf {
    int seite = 0;
    int element = 0;
};

} // namespace

class GrafFensterTest : public GrafikTest {
  protected:
    void SetUp() override {
        GrafikTest::SetUp();
        for (int s : {39, 58, 81, 95, 97})
            Bauplaene()[s] = [this](TzqForm* form) { aufruf = {form->Seite, SeitenArg1}; };
        Registrieren({39, 58, 81, 95, 97});
        P_SeitenTabelleAufbauen(true);
        graf->Show();
    }

    TGrafImage* Feuer(int nr) const {
        for (int i = 1; i <= f_GrafPoolGroesse(GrafPoolFeuer); ++i)
            if (TGrafImage* b = graf->Bild(GrafPoolFeuer, i); b->Visible() && b->Nummer == nr) return b;
        return nullptr;
    }

    // Presses on the source, moves onto the middle of the target in two steps, and lets go.
    void Ziehen(TGrafImage* quelle, TGrafImage* ziel, bool loslassen = true) {
        namespace vt = vcl::testing;
        vt::MouseDown(quelle, 5, 5);
        vt::MouseMove(quelle, 12, 5);
        const int x = ziel->Left() - quelle->Left() + ziel->Width() / 2;
        const int y = ziel->Top() - quelle->Top() + ziel->Height() / 2;
        vt::MouseMove(quelle, x, y);
        if (loslassen) vt::MouseUp(quelle, x, y);
    }

    TAufruf aufruf;
};

// A click shows the element's page in click mode 3 only; a double click always does.
TEST_F(GrafFensterTest, KlickZeigtDieSeiteDesElements) {
    Anlage(2);
    struct Fall {
        std::uint8_t art;
        int i;
        int modus;
        bool doppelt;
        int seite, element;
    };
    const Fall faelle[] = {
        {GrafPoolFeuer, 2, 3, false, 58, 1},      {GrafPoolFeuer, 1, 1, false, 0, 0},
        {GrafPoolFeuer, 1, 1, true, 58, 2},       {GrafPoolSchornstein, 1, 3, false, 97, 1},
        {GrafPoolSammelVerb, 2, 3, false, 81, 3}, {GrafPoolKnoten, 1, 2, true, 95, 3},
        {GrafPoolKopf, 1, 3, false, 39, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + "/" + std::to_string(f.i) + " mode " + std::to_string(f.modus));
        aufruf = {};
        AktionMouseDown = f.modus;
        TGrafImage* b = graf->Bild(f.art, f.i);
        ASSERT_TRUE(b->Visible());
        if (f.doppelt)
            vcl::testing::DoubleClick(b);
        else
            vcl::testing::Click(b);
        EXPECT_EQ(aufruf.seite, f.seite);
        EXPECT_EQ(aufruf.element, f.element);
        if (f.seite) {
            EXPECT_EQ(TzqForm::SeitenNr(f_SeitenForm(f.seite)), f.seite);
        }
    }
}

// Ctrl + click gives boiler 2 a record of its own; dragging it onto boiler 1 lets it share
// boiler 1's record again. While dragging the drop panel asks, after the drop it confirms,
// and the timer hides it 2.1 s later. The clipboard is the user's and stays untouched.
TEST_F(GrafFensterTest, ZiehenWendetDieAblageregelAn) {
    Anlage(2);
    vcl::Clipboard()->SetAsText("Notiz des Benutzers");
    const TE2B& e = EDaten->E2B;
    ASSERT_EQ(e.WerzEN, 1);

    vcl::testing::Click(Feuer(2));
    EXPECT_EQ(e.WerzEN, 1) << "a plain click assigns nothing";
    vcl::testing::MouseDown(Feuer(2), 5, 5, vcl::mbLeft, {vcl::ssCtrl, vcl::ssShift});
    vcl::testing::MouseUp(Feuer(2), 5, 5);
    EXPECT_EQ(e.WerzEN, 1) << "Ctrl with Shift is no Ctrl + click";
    vcl::testing::MouseDown(Feuer(2), 5, 5, vcl::mbLeft, {vcl::ssCtrl});
    vcl::testing::MouseUp(Feuer(2), 5, 5, vcl::mbLeft, {vcl::ssCtrl});
    ASSERT_EQ(e.WerzEN, 2);
    EXPECT_NE(f_WerzSatz(1), f_WerzSatz(2));

    // The redraw after the assignment keeps the pictures where they were.
    Ziehen(Feuer(2), Feuer(1), false);
    EXPECT_TRUE(graf->InfoPanel->Visible());
    bool erlaubt = false;
    std::string frage, element;
    f_GrafAblegenPruefen({GrafPoolFeuer, 2}, {GrafPoolFeuer, 1}, erlaubt, frage, element);
    EXPECT_EQ(graf->InfoOben->Caption(), frage);
    EXPECT_EQ(graf->InfoUnten->Caption(), element);
    EXPECT_EQ(frage, f_TextMehrzahl(Tst[1072]));
    const int x = Feuer(1)->Left() - Feuer(2)->Left() + 20, y = 25;
    vcl::testing::MouseUp(Feuer(2), x, y);
    EXPECT_EQ(e.WerzEN, 1);
    EXPECT_EQ(f_WerzSatz(1), f_WerzSatz(2));
    EXPECT_TRUE(graf->InfoPanel->Visible());
    EXPECT_EQ(graf->InfoOben->Caption(), f_TextMehrzahl(Tst[1544]));
    EXPECT_EQ(graf->InfoUnten->Caption(), f_TextMehrzahl(Tst[481]));
    // The drop result is shown whole, the panel still ending 10 pixels from the right edge.
    vcl::TBitmap mass;
    mass.Canvas().Font().Assign(graf->InfoUnten->Font());
    EXPECT_LE(mass.Canvas().TextWidth(graf->InfoUnten->Caption()), graf->InfoUnten->Width());
    EXPECT_EQ(graf->InfoUnten->Width(), graf->InfoPanel->Width());
    EXPECT_EQ(graf->InfoPanel->Left() + graf->InfoPanel->Width(), graf->ClientWidth() - 10);
    EXPECT_EQ(vcl::Clipboard()->AsText(), "Notiz des Benutzers");

    for (int tick = 1; tick <= 20; ++tick)
        graf->GrafTimerEreignis(nullptr);
    EXPECT_TRUE(graf->InfoPanel->Visible());
    graf->GrafTimerEreignis(nullptr);
    EXPECT_FALSE(graf->InfoPanel->Visible());
}

// Connecting pieces of both kinds share a record when one is dropped on the other; a drop on
// itself, on an element of another kind, or with a single boiler changes nothing.
TEST_F(GrafFensterTest, AblageNurAufPassendeElemente) {
    Anlage(2);
    TE2B& e = EDaten->E2B;
    const int vorher = e.VManEN;
    // Each connecting piece on a record of its own first.
    for (int i = 1; i <= 2; ++i)
        for (std::uint8_t art : {GrafPoolAnschlussVerb, GrafPoolSammelVerb}) {
            vcl::testing::MouseDown(graf->Bild(art, i), 5, 5, vcl::mbLeft, {vcl::ssCtrl});
            vcl::testing::MouseUp(graf->Bild(art, i), 5, 5);
        }
    const int einzeln = e.VManEN;
    EXPECT_GE(einzeln, vorher);

    Ziehen(graf->Bild(GrafPoolAnschlussVerb, 1), graf->Bild(GrafPoolAnschlussVerb, 1));
    EXPECT_EQ(e.VManEN, einzeln) << "on itself";
    Ziehen(graf->Bild(GrafPoolAnschlussVerb, 1), graf->Bild(GrafPoolKopf, 1));
    EXPECT_EQ(e.VManEN, einzeln) << "on the head piece";
    EXPECT_FALSE(graf->InfoPanel->Visible());

    const int a = graf->Bild(GrafPoolAnschlussVerb, 1)->Nummer, s = graf->Bild(GrafPoolSammelVerb, 2)->Nummer;
    Ziehen(graf->Bild(GrafPoolAnschlussVerb, 1), graf->Bild(GrafPoolSammelVerb, 2));
    EXPECT_EQ(f_VManSatz(a), f_VManSatz(s));

    calctest::P_Kesselanlage(1);
    P_GrafikNeuZeichnen();
    graf->InfoPanel->SetVisible(false);
    const std::string zuvor = EDaten->E2B.WerzES[1].Text;
    Ziehen(Feuer(1), graf->Bild(GrafPoolRaum, 1));
    EXPECT_EQ(EDaten->E2B.WerzES[1].Text, zuvor);
    EXPECT_FALSE(graf->InfoPanel->Visible()) << "one boiler drags nothing";
}

// Started in an automatic mode, the first tick runs the mode once, also when the automatic
// loop lets the timer tick again inside it; the web automat then runs a cycle every second
// tick until no automatic run is active.
TEST_F(GrafFensterTest, ErsterTickStartetDenAutomatEinmal) {
    struct Fall {
        int modus;
        bool laeuft, endet;
        int schleifen, webStarts, zyklen;
    };
    // Four ticks: the web automat's first cycle comes on the third, and ends it here because
    // no run is active.
    const Fall faelle[] = {
        {0, false, false, 0, 0, 0}, {1, false, false, 0, 0, 0}, {2, false, false, 1, 0, 0},
        {3, false, false, 1, 0, 0}, {9, false, false, 0, 1, 1}, {3, true, false, 0, 0, 0},
        {3, false, true, 0, 0, 0},
    };
    TGrafikDienste& d = GrafikDienste();
    for (const Fall& f : faelle) {
        SCOPED_TRACE("mode " + std::to_string(f.modus));
        int schleifen = 0, webStarts = 0, zyklen = 0;
        d.AutomatModus = [&] { return f.modus; };
        d.AutomatSchleife = [&] {
            ++schleifen;
            // The loop lets messages through: the timer ticks inside it.
            graf->GrafTimerEreignis(nullptr);
            graf->GrafTimerEreignis(nullptr);
        };
        d.WebAutomatStarten = [&] { ++webStarts; };
        d.WebAutomatZyklus = [&] {
            ++zyklen;
            return false;
        };
        ErsterTickAusstehend = true;
        WebAutomatAktiv = false;
        WebAutomatTicks = 0;
        AutomatikModus = f.laeuft;
        ProgrammEndet = f.endet;
        for (int i = 0; i < 4; ++i)
            graf->GrafTimerEreignis(nullptr);
        ProgrammEndet = false;
        EXPECT_EQ(schleifen, f.schleifen);
        EXPECT_EQ(webStarts, f.webStarts);
        EXPECT_FALSE(ErsterTickAusstehend);
        EXPECT_EQ(zyklen, f.zyklen);
        EXPECT_FALSE(WebAutomatAktiv);
    }
    AutomatikModus = false;
}

TEST_F(GrafFensterTest, WebAutomatJedenZweitenTick) {
    TGrafikDienste& d = GrafikDienste();
    int zyklen = 0, geschlossen = 0;
    d.AutomatModus = [] { return 9; };
    d.WebAutomatStarten = [] { AutomatikModus = true; };
    d.WebAutomatZyklus = [&] {
        ++zyklen;
        // A cycle lets messages through too.
        graf->GrafTimerEreignis(nullptr);
        if (zyklen == 3) AutomatikModus = false;
        return false;
    };
    d.HauptfensterSchliessen = [&] { ++geschlossen; };
    InteraktiverModus = false;
    for (int i = 0; i < 12; ++i)
        graf->GrafTimerEreignis(nullptr);
    InteraktiverModus = true;
    EXPECT_EQ(zyklen, 3);
    EXPECT_EQ(geschlossen, 1);
    EXPECT_FALSE(WebAutomatAktiv);
}

// Jobs waiting one behind the other are worked without waiting for ticks; a cycle that
// finds nothing waits for the timer, or for a job to arrive.
TEST_F(GrafFensterTest, WebAutomatNimmtDenNaechstenAuftragSofort) {
    graf->Timer->SetEnabled(false);
    TGrafikDienste& d = GrafikDienste();
    // Per cycle: whether it worked a job, and whether a new one arrived while it let
    // messages through.
    struct Zyklus {
        bool auftrag;
        bool neuerKommt;
    };
    const Zyklus ablauf[] = {{true, false}, {true, false}, {false, true}, {false, false}};
    int zyklen = 0;
    d.AutomatModus = [] { return 9; };
    d.WebAutomatStarten = [] { AutomatikModus = true; };
    d.WebAutomatZyklus = [&] {
        const Zyklus& z = ablauf[std::min(zyklen, 3)];
        ++zyklen;
        if (z.neuerKommt) {
            graf->WebAutomatAnstossen();
            vcl::Application->ProcessMessages();
        }
        return z.auftrag;
    };
    const auto Pumpen = [] {
        for (int i = 0; i < 10; ++i)
            vcl::Application->ProcessMessages();
    };
    for (int i = 0; i < 3; ++i)
        graf->GrafTimerEreignis(nullptr);
    EXPECT_EQ(zyklen, 1);
    Pumpen();
    // The second job at once, then a look that found nothing but saw one arrive, and the
    // look for that one.
    EXPECT_EQ(zyklen, 4);
    Pumpen();
    EXPECT_EQ(zyklen, 4) << "nothing more without a tick or a job";
    graf->WebAutomatAnstossen();
    graf->WebAutomatAnstossen();
    Pumpen();
    EXPECT_EQ(zyklen, 5) << "an arriving job, once";
    // Stopped: asking runs nothing.
    AutomatikModus = false;
    for (int i = 0; i < 3; ++i)
        graf->GrafTimerEreignis(nullptr);
    EXPECT_FALSE(WebAutomatAktiv);
    const int vorher = zyklen;
    graf->WebAutomatAnstossen();
    Pumpen();
    EXPECT_EQ(zyklen, vorher);
}

// The real timer: created with mode 3, the loop starts with the first tick, once.
TEST_F(GrafFensterTest, TimerStartetDieSchleifeNach100ms) {
    int schleifen = 0;
    GrafikDienste().AutomatModus = [] { return 3; };
    GrafikDienste().AutomatSchleife = [&] { ++schleifen; };
    auto* neu = new TGrafForm(vcl::Application);
    EXPECT_EQ(schleifen, 0);
    vcl::testing::Pump(450);
    EXPECT_EQ(schleifen, 1);
    delete neu;
}

// The one-boiler project rendered: the chimney's pipe in the pipe colour on its axis, the
// building's wall colour beside it, and the heat generator's box.
TEST_F(GrafFensterTest, EinKesselAlsBild) {
    Anlage(1);
    const std::string datei = root + "/anlagenschema.png";
    ASSERT_TRUE(vcl::testing::GrabPng(graf, datei));
    if (const char* ordner = std::getenv("MIVO_PNG_DIR"))
        std::filesystem::copy_file(datei, std::string(ordner) + "/anlagenschema.png",
                                   std::filesystem::copy_options::overwrite_existing);
    vcl::TBitmap bild;
    vcl::testing::GrabBitmap(graf, bild);
    const int ox = graf->Zeichenflaeche->Left(), oy = graf->Zeichenflaeche->Top();
    const auto farbe = [&](int x, int y) { return vcl::ColorToRGB(bild.Pixel(ox + x, oy + y)); };
    EXPECT_EQ(farbe(10 + 30, 200), vcl::ColorToRGB(FarbeGrafikFlaeche[2])) << "flue pipe";
    EXPECT_EQ(farbe(150, 236), vcl::ColorToRGB(FarbeGrafikKnopf)) << "wall";
    EXPECT_EQ(farbe(150, 100), vcl::ColorToRGB(FarbeGrafikHintergrund)) << "sky";
    EXPECT_EQ(farbe(105, 362), vcl::ColorToRGB(FarbeGrafikFeld[2])) << "heat generator";
    EXPECT_EQ(farbe(150, 300), vcl::ColorToRGB(FarbeGrafikKnopf)) << "the room is see-through";
}

// The other duties of the tick: a blinking button shows its glyph for three ticks and the
// empty glyph for three; the re-align window closes after eleven ticks; the counter of the
// focused field's window button runs while the option asks for it.
TEST_F(GrafFensterTest, BlinkenUndZaehler) {
    AktDatenForm = daten0;
    TDatSB* knopf = daten0->Knoepfe[1];
    ASSERT_NE(knopf, nullptr);
    knopf->Bildname = "SB_GoNext";
    knopf->Blinken = true;
    TDatSB* ruhig = daten0->Knoepfe[2];
    ruhig->Bildname = "SB_GoPrev";
    BitmapListe->GlyphSetzen("SB_GoPrev", ruhig);
    const auto mitte = [](TDatSB* k) {
        return k->Glyph().Pixel(k->Glyph().Width() / 2, k->Glyph().Height() / 2);
    };
    TzqBitmap* eigen = f_ArchivBitmap("SB_GoNext");
    TzqBitmap* leer = f_ArchivBitmap("SB_Leer");
    ASSERT_TRUE(eigen && leer);
    const vcl::TColor e = eigen->Pixel(eigen->Width() / 2, eigen->Height() / 2);
    const vcl::TColor l = leer->Pixel(leer->Width() / 2, leer->Height() / 2);
    ASSERT_NE(e, l);
    P_BitmapFreigeben(eigen);
    P_BitmapFreigeben(leer);
    const vcl::TColor ruhigMitte = mitte(ruhig);

    int ausgerichtet = 0;
    GrafikDienste().AusrichtenAnfrageLoeschen = [&] { ++ausgerichtet; };
    AusrichtenFensterOffen = true;
    UserCfg.OpenSubFAuto.Wert = 2;
    UserCfg.OpenSubFAutoDelay.Nr = 2;
    UserCfg.OpenSubFAutoDauer.Nr = 3;
    AutoOeffnenBereit = true;
    ZeitSeitFokus = 0;
    AktDatenForm = daten0;

    std::string glyphen;
    for (int tick = 1; tick <= 12; ++tick) {
        graf->GrafTimerEreignis(nullptr);
        glyphen += mitte(knopf) == e ? 'G' : mitte(knopf) == l ? '-' : '?';
        if (tick == 5) {
            EXPECT_TRUE(AutoOeffnenBereit);
        }
        if (tick == 6) {
            EXPECT_FALSE(AutoOeffnenBereit) << "past delay and duration";
        }
        if (tick == 10) {
            EXPECT_EQ(ausgerichtet, 0);
        }
    }
    EXPECT_EQ(glyphen, "GGG---GGG---");
    EXPECT_EQ(mitte(ruhig), ruhigMitte);
    EXPECT_EQ(ausgerichtet, 1);
    EXPECT_FALSE(AusrichtenFensterOffen);
    EXPECT_EQ(ZeitSeitFokus, 0);
}

// Showing the window sets the toolbar buttons of its display toggles.
TEST_F(GrafFensterTest, SchalterZeigenDieAnzeigeoptionen) {
    std::map<int, vcl::TSpeedButton*> knoepfe;
    // Toggle buttons of the toolbar, each in a group of its own.
    for (int aktion = 10; aktion <= 14; ++aktion) {
        knoepfe[aktion] = new vcl::TSpeedButton(graf);
        knoepfe[aktion]->SetGroupIndex(aktion);
        knoepfe[aktion]->SetAllowAllUp(true);
    }
    GrafikDienste().SchalterZuAktion = [&](int aktion) {
        const auto it = knoepfe.find(aktion);
        return it == knoepfe.end() ? nullptr : it->second;
    };
    UserCfg.GrafikSpiegeln.Wert = 2;
    UserCfg.GrafikHints.Wert = 1;
    AktComData0.DispGrafikMarker.Wert = 2;
    AktComData0.DispGrafikNummern.Wert = 1;
    AktComData0.DispGrafikTree.Wert = 2;
    graf->Hide();
    graf->Show();
    std::string stand;
    for (const auto& [aktion, k] : knoepfe)
        stand += k->Down() ? '1' : '0';
    EXPECT_EQ(stand, "10101");
}

// Two levels of one boiler each, in two rooms one storey apart (110): boiler 1 dropped on
// the click target at the right-hand edge of the upper room moves into that room, whose
// levels then lie 40 apart.
TEST_F(GrafFensterTest, KesselWechselnDenAufstellraum) {
    calctest::P_Kesselanlage(1);
    EDaten->KonzepE.xAnzE.Nr = 2;
    P_GeschosseEinfuegen(1, 2);
    P_GrafikNeuZeichnen();
    ASSERT_EQ(f_AnzahlAufstellraeume(), 2);
    const int oben = f_RaumSatzDesFeuers(2);
    ASSERT_NE(f_RaumSatzDesFeuers(1), oben);
    EXPECT_EQ(EbeneY[1], 65);
    EXPECT_EQ(EbeneY[2], 175);
    EXPECT_EQ(RaumUnten[oben], 110);
    EXPECT_EQ(RaumOben[oben], 220);
    EXPECT_EQ(Feuer(2)->Top(), 392 - 110 - 45);

    TGrafImage* rechts = nullptr;
    for (int i = 1; i <= f_GrafPoolGroesse(GrafPoolRaumUnten); ++i)
        if (TGrafImage* b = graf->Bild(GrafPoolRaumUnten, i); b->Visible() && b->Nummer == oben) rechts = b;
    ASSERT_NE(rechts, nullptr);
    Ziehen(Feuer(1), rechts, false);
    EXPECT_TRUE(graf->InfoPanel->Visible());
    EXPECT_EQ(graf->InfoUnten->Caption(), f_TextMehrzahl(Tst[991]));
    vcl::testing::MouseUp(Feuer(1), rechts->Left() - Feuer(1)->Left() + 5,
                          rechts->Top() - Feuer(1)->Top() + 5);
    EXPECT_EQ(f_AnzahlAufstellraeume(), 1);
    EXPECT_EQ(f_RaumSatzDesFeuers(1), f_RaumSatzDesFeuers(2));
    EXPECT_EQ(EbeneY[2], EbeneY[1] + 40);
}
