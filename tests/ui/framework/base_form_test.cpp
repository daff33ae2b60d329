// The base window: pools reused from index 1 with left-overs hidden, the activation that
// closes dependent windows, the return to the parent page on closing, the background tiles,
// resizing of the bands, wheel, keys, mouse and the private message.
#include "tests/ui/framework/framework_fixture.h"

#include "platform/vcl/application.h"

#include <map>
#include <vector>

namespace ofenix::testing {
namespace {

using namespace vcl;
namespace vt = vcl::testing;

// A typed window as the page windows are made: a page window closes when a window of a
// lower page type (from the element list on) is activated.
class Fenster : public TzqForm {
  public:
    // The pool sizes are passed in the order columns, rows, frames, texts, panels, buttons,
    // fields, grids. Without a field count the window has no pool fields, which matters later:
    // showing such a window does not make it the data window, so some tests set AktDatenForm by
    // hand.
    explicit Fenster(std::uint8_t typ, int felder = 0) : TzqForm(Application) {
        FormtypSetzen(typ);
        PoolsAnlegen(2, 2, 2, 3, 1, 2, felder, 1);
        // The set names the types whose activation closes this window, from FormtypE2B up to the
        // type just below its own. A FormtypDat1 window therefore closes when a FormtypDat0 window
        // is activated, but not the other way round.
        if (typ >= FormtypDat0 && typ <= FormtypErg1)
            for (std::uint8_t t = FormtypE2B; t < typ; ++t)
                SchliessenBei.Include(t);
        SetBounds(0, 0, 300, 200);
    }
    // The flag is noted before the base class handles the close, so the list holds its value at
    // the moment the close arrives. One entry is added per close, which lets a test check both how
    // often and under which setting a window was closed.
    void DoClose(TCloseAction& action) override {
        RueckkehrBeimSchliessen.push_back(RueckkehrErlaubt);
        TzqForm::DoClose(action);
    }
    std::vector<bool> RueckkehrBeimSchliessen;
};

// Adds nothing to the framework fixture; it gives these tests their own suite name and is the base
// of the two fixtures below.
class BasisFenster : public FrameworkTest {};

TEST_F(BasisFenster, PoolsAreCreatedOnceAndCutToTheirSizes) {
    FelderErzeugen();
    auto* f = new Fenster(FormtypDat0);
    // The constructor has already created the pools, so this second call may only add to them.
    // Requests above a pool's limit are cut: 60 columns become 50, 120 texts 100, 20 buttons 12,
    // 101 fields 100 and 4 grids 3.
    f->PoolsAnlegen(60, 2, 1, 120, 0, 20, 101, 4);
    EXPECT_EQ(f->Spalten.Erzeugt(), 50);
    EXPECT_EQ(f->Zeilen.Erzeugt(), 2);
    EXPECT_EQ(f->Rahmen.Erzeugt(), 2); // never shrinks
    EXPECT_EQ(f->Texte.Erzeugt(), 100);
    EXPECT_EQ(f->Knoepfe.Erzeugt(), 12);
    EXPECT_EQ(f->Felder.Erzeugt(), 100);
    EXPECT_EQ(f->Gitter.Erzeugt(), 3);
    // Pool indices start at 1, so the loop includes Erzeugt() itself. New members belong to the
    // window, lie on it and stay hidden until a page uses them.
    for (int i = 1; i <= f->Texte.Erzeugt(); ++i) {
        EXPECT_EQ(f->Texte[i]->Owner(), f);
        EXPECT_EQ(f->Texte[i]->Parent(), f);
        EXPECT_FALSE(f->Texte[i]->Visible());
    }
    // An index outside 1 to 100 yields null, on both sides of the range.
    EXPECT_EQ(f->Texte[0], nullptr);
    EXPECT_EQ(f->Texte[101], nullptr);
    // The second call asked for 0 panels, so this one still comes from the constructor and has its
    // picture.
    EXPECT_NE(f->Panels[1]->Bild, nullptr);
}

TEST_F(BasisFenster, EveryBuildTakesMembersAgainFromIndexOneAndHidesTheRest) {
    FelderErzeugen();
    std::vector<TMV*> ausgeblendet;
    // Left-over fields are hidden through this service, unlike texts, whose visibility is checked
    // directly. The log shows which fields were passed to it and in what order.
    FormDienste().FeldAusblenden = [&](TMV* feld) { ausgeblendet.push_back(feld); };
    auto* f = new Fenster(FormtypDat0, 3);

    // First build: three texts, two fields.
    std::vector<TTextLabel*> erste;
    for (int i = 0; i < 3; ++i) {
        erste.push_back(f->Texte.Naechstes());
        erste.back()->SetVisible(true);
    }
    EXPECT_EQ(f->Texte.Naechstes(), nullptr); // all created ones are taken
    // The failed request just before must not move the counter past the number of created members.
    EXPECT_EQ(f->Texte.Benutzt, 3);
    // Two of the three fields are taken, so hiding the left-overs must report exactly the third.
    TMV* feld1 = f->Felder.Naechstes();
    f->Felder.Naechstes();
    P_FormularPoolsAusblenden(f);
    EXPECT_TRUE(erste[2]->Visible());
    EXPECT_EQ(ausgeblendet, std::vector<TMV*>{f->Felder[3]});

    // Second build: one text, one field; the same members from index 1 on.
    P_FormularPoolsLeeren(f);
    // Emptying a pool only sets its counter back. The members survive, and the next request
    // returns the very same pointers as in the first build.
    EXPECT_EQ(f->Texte.Benutzt, 0);
    EXPECT_EQ(f->Felder.Benutzt, 0);
    EXPECT_EQ(f->Texte.Naechstes(), erste[0]);
    EXPECT_EQ(f->Felder.Naechstes(), feld1);
    ausgeblendet.clear();
    P_FormularPoolsAusblenden(f);
    // The second build never calls SetVisible for this text: it is still visible from the first
    // build, because hiding touches only members beyond the counter. With one text used, the
    // second and third go.
    EXPECT_TRUE(erste[0]->Visible());
    EXPECT_FALSE(erste[1]->Visible());
    EXPECT_FALSE(erste[2]->Visible());
    EXPECT_EQ(ausgeblendet, (std::vector<TMV*>{f->Felder[2], f->Felder[3]}));
    EXPECT_EQ(f->Texte.Erzeugt(), 3); // hidden, never freed
}

TEST_F(BasisFenster, SmallButtonsOfTheDataWindowShowAsTheKitLastSetThem) {
    auto* f = new Fenster(FormtypDat0);
    // Sichtbar is the wanted state and Visible the real one. The two buttons start with them in
    // disagreement, one each way, so the call has to both show and hide.
    f->Knoepfe[1]->Sichtbar = true;
    f->Knoepfe[2]->SetVisible(true);
    TzqForm::KnoepfeZeigen(); // no data window yet: nothing
    EXPECT_FALSE(f->Knoepfe[1]->Visible());
    AktDatenForm = f;
    TzqForm::KnoepfeZeigen();
    EXPECT_TRUE(f->Knoepfe[1]->Visible());
    EXPECT_FALSE(f->Knoepfe[2]->Visible());
}

// Windows of every page type, each showing a page whose focused field is known.
class Kaskade : public BasisFenster {
  protected:
    void SetUp() override {
        BasisFenster::SetUp();
        FelderErzeugen();
        for (std::uint8_t typ = FormtypHaupt; typ <= FormtypErg1; ++typ) {
            // The main window is the only one created without fields; a later test relies on this
            // to show that it cannot become the data window.
            fenster[typ] = new Fenster(typ, typ == FormtypHaupt ? 0 : 2);
            // Pages are numbered 20 plus the window type, so a page number leads back to its
            // window by subtracting 20. The focused field of a page is kept under the same number.
            fenster[typ]->Seite = static_cast<std::uint8_t>(20 + typ);
            fokus[20 + typ] = NeuesFeld();
        }
        // The count check keeps the lookup from adding an empty entry to the map for an unknown
        // page.
        FormDienste().FokusFeld = [this](int seite) { return fokus.count(seite) ? fokus[seite] : nullptr; };
        FormDienste().FeldListeSchliessen = [this](TMV* feld) { geschlossen.push_back(feld); };
        FormDienste().FeldFokusNehmen = [this](TMV* feld) { fokussiert.push_back(feld); };
    }

    std::map<int, Fenster*> fenster;
    std::map<int, TMV*> fokus;
    std::vector<TMV*> geschlossen;
    std::vector<TMV*> fokussiert;
};

TEST_F(Kaskade, ActivatingAPageWindowClosesTheWindowsThatDependOnIt) {
    // The order matters: a window closes when a lower type is activated, so opening them upwards
    // leaves them all visible. Opened downwards, each new window would close the ones before it.
    for (int typ = FormtypE2B; typ <= FormtypErg1; ++typ)
        fenster[typ]->Show();
    // Opening the windows may already have closed lists, so the log starts afresh for the one
    // activation under test.
    geschlossen.clear();
    fenster[FormtypDat1]->Show(); // visible already: activated again
    ASSERT_EQ(Screen->ActiveForm(), fenster[FormtypDat1]);
    for (int typ = FormtypDat2; typ <= FormtypErg1; ++typ) {
        EXPECT_FALSE(fenster[typ]->Visible()) << typ;
        // Exactly one close per window, and with the return forbidden: a window closed by the
        // cascade must not send the user back to its parent page. The flag has to be true again
        // once the cascade is over.
        EXPECT_EQ(fenster[typ]->RueckkehrBeimSchliessen, std::vector<bool>{false}) << typ;
    }
    EXPECT_TRUE(fenster[FormtypE2B]->Visible());
    EXPECT_TRUE(fenster[FormtypDat0]->Visible());
    EXPECT_TRUE(RueckkehrErlaubt);
    EXPECT_EQ(AktDatenForm, fenster[FormtypDat1]);
    EXPECT_EQ(AktForm, fenster[FormtypDat1]);
    EXPECT_TRUE(fenster[FormtypDat1]->Platziert);
    // The closed windows' lists and the new data window's own field.
    EXPECT_NE(std::find(geschlossen.begin(), geschlossen.end(), fokus[20 + FormtypErg1]), geschlossen.end());
    EXPECT_EQ(fokussiert.back(), fokus[20 + FormtypDat1]);

    // FormtypE2B is in the close set of each page window from FormtypDat0 on, so this activation
    // also takes the two that survived the first one.
    fenster[FormtypE2B]->Show();
    for (int typ = FormtypDat0; typ <= FormtypErg1; ++typ)
        EXPECT_FALSE(fenster[typ]->Visible()) << typ;
}

TEST_F(Kaskade, OnlyTheTopmostPageWithFieldsTakesTheDataWindowsPlace) {
    for (int typ = FormtypE2B; typ <= FormtypDat2; ++typ)
        fenster[typ]->Show();
    // With the flag off, activating a lower window neither closes the higher ones nor moves the
    // data window, although FormtypDat0 is in the close set of FormtypDat2.
    OberstesAnzeigen = false; // a parent page is being shown
    fenster[FormtypDat0]->Show();
    EXPECT_TRUE(fenster[FormtypDat2]->Visible());
    EXPECT_EQ(AktDatenForm, fenster[FormtypDat2]);

    // Switched on again so that the missing fields are the only reason left for the main window to
    // change nothing but AktForm.
    OberstesAnzeigen = true;
    fenster[FormtypHaupt]->Show(); // no fields: closes nothing, not the data window
    EXPECT_TRUE(fenster[FormtypDat2]->Visible());
    EXPECT_EQ(AktDatenForm, fenster[FormtypDat2]);
    EXPECT_EQ(AktForm, fenster[FormtypHaupt]);
}

TEST_F(Kaskade, WhileAMessageIsShownTheActiveWindowStays) {
    fenster[FormtypDat0]->Show();
    // The message flag holds back only AktForm. AktDatenForm still follows the window that is
    // shown.
    MeldungWirdAngezeigt = true;
    fenster[FormtypE2B]->Show();
    EXPECT_EQ(AktForm, fenster[FormtypDat0]);
    EXPECT_EQ(AktDatenForm, fenster[FormtypE2B]);
}

TEST_F(Kaskade, AnOpenListIsClosedAndTheActivatingClickDoesNotReopenIt) {
    fenster[FormtypDat0]->Show();
    TMV* offen = fokus[20 + FormtypDat0];
    bool liste = true;
    std::vector<bool> darf;
    int warOffenGeloescht = 0;
    FormDienste().FeldListeOffen = [&](TMV* feld) { return feld == offen && liste; };
    FormDienste().FeldDarfAufklappen = [&](TMV* feld, bool d) {
        EXPECT_EQ(feld, offen);
        darf.push_back(d);
    };
    FormDienste().FeldWarOffenLoeschen = [&](TMV*) { ++warOffenGeloescht; };
    geschlossen.clear();

    fenster[FormtypHilfe] = new Fenster(FormtypHilfe);
    fenster[FormtypHilfe]->Show(); // the help window leaves the list alone
    EXPECT_TRUE(geschlossen.empty());

    fenster[FormtypDat1]->Show();
    // The window remembers the field whose list it closed, because the permission to drop down is
    // given back later and to that same field.
    EXPECT_EQ(fenster[FormtypDat1]->MerkFeld, offen);
    EXPECT_EQ(darf, std::vector<bool>{false}); // the activating click passes
    EXPECT_EQ(warOffenGeloescht, 1);
    EXPECT_EQ(geschlossen.front(), offen);
    // The restoring message waits in the queue, so it is handled only after input that was already
    // there. Until then the field may not open its list, as the single false above shows.
    Application->ProcessMessages(); // the private message arrives after the click
    EXPECT_EQ(darf, (std::vector<bool>{false, true}));
}

TEST_F(Kaskade, ClosingAPageWindowReturnsToItsParentPage) {
    TFormDienste& d = FormDienste();
    std::vector<std::pair<TzqForm*, TMV*>> fokussieren;
    std::vector<int> gezeigt;
    int uebernommen = 0;
    d.FeldFokussieren = [&](TzqForm* f, TMV* feld) { fokussieren.emplace_back(f, feld); };
    d.ZeigeSeite = [&](int seite) { gezeigt.push_back(seite); };
    d.FeldUebernehmen = [&](bool) { ++uebernommen; };
    d.SeitenForm = [&](int seite) -> TzqForm* {
        return fenster.count(seite - 20) ? fenster[seite - 20] : nullptr;
    };
    // Only the page of FormtypDat1 has a parent here; 0 stands for no parent.
    d.ElternSeite = [&](int seite) { return seite == 20 + FormtypDat1 ? 20 + FormtypDat0 : 0; };
    for (int typ = FormtypE2B; typ <= FormtypDat1; ++typ)
        fenster[typ]->Show();
    bool geschlossenEreignis = false;
    fenster[FormtypDat1]->OnClose = [&](TObject*, TCloseAction&) { geschlossenEreignis = true; };

    fenster[FormtypDat1]->Close();
    EXPECT_FALSE(fenster[FormtypDat1]->Visible());
    EXPECT_EQ(uebernommen, 1); // it was the data window
    ASSERT_EQ(fokussieren.size(), 1u);
    EXPECT_EQ(fokussieren[0].first, fenster[FormtypDat0]);
    EXPECT_EQ(fokussieren[0].second, fokus[20 + FormtypDat0]);
    EXPECT_EQ(gezeigt, std::vector<int>{20 + FormtypDat0});
    EXPECT_FALSE(SeitenKlang); // shown again without the page sound
    EXPECT_TRUE(geschlossenEreignis);

    // While the page display closes windows itself: no commit, no return, no close event.
    fenster[FormtypDat1]->Show();
    // Showing the window again can fill the logs too, so they are cleared right before the second
    // close.
    fokussieren.clear();
    gezeigt.clear();
    uebernommen = 0;
    geschlossenEreignis = false;
    // The window must still close with this flag off; what falls away is the work around it, such
    // as committing the input and focusing the parent.
    SchliessenMitRueckkehr = false;
    fenster[FormtypDat1]->Close();
    EXPECT_FALSE(fenster[FormtypDat1]->Visible());
    EXPECT_EQ(uebernommen, 0);
    EXPECT_TRUE(fokussieren.empty());
    EXPECT_TRUE(gezeigt.empty());
    EXPECT_FALSE(geschlossenEreignis);
}

TEST_F(Kaskade, WithoutAParentTheFocusGoesToTheNearestVisibleLowerWindow) {
    TFormDienste& d = FormDienste();
    std::vector<std::pair<TzqForm*, TMV*>> fokussieren;
    std::vector<int> gezeigt;
    d.FeldFokussieren = [&](TzqForm* f, TMV* feld) { fokussieren.emplace_back(f, feld); };
    d.ZeigeSeite = [&](int seite) { gezeigt.push_back(seite); };
    d.SeitenForm = [&](int seite) -> TzqForm* {
        return fenster.count(seite - 20) ? fenster[seite - 20] : nullptr;
    };
    fenster[FormtypDat0]->Show();
    fenster[FormtypDat1]->Show();
    // With the flag off, showing this window leaves the lower ones open and AktDatenForm
    // unchanged, so it is made the data window by hand below.
    OberstesAnzeigen = false;
    fenster[FormtypDat3]->Show(); // its own window, shown without taking the data window's place
    OberstesAnzeigen = true;
    AktDatenForm = fenster[FormtypDat3];

    // The search goes down from the closed type and stops at the first visible window. Only the
    // focus moves; no page is shown again, as there is no parent page to rebuild.
    fenster[FormtypDat3]->Close();
    ASSERT_EQ(fokussieren.size(), 1u);
    EXPECT_EQ(fokussieren[0].first, fenster[FormtypDat1]); // Dat2 is hidden, Dat0 is skipped
    EXPECT_TRUE(gezeigt.empty());
}

TEST_F(BasisFenster, APlacedWindowShownAgainKeepsItsPlace) {
    auto* f = new Fenster(FormtypDat0);
    f->Show();
    // The position is set after the first show, so that centring or aligning again would change it
    // and be noticed.
    f->SetBounds(37, 41, 300, 200);
    f->Hide();
    f->Show(); // still placed: neither centred nor aligned anew
    EXPECT_EQ(f->Left(), 37);
    EXPECT_EQ(f->Top(), 41);
}

TEST_F(BasisFenster, ClosingDuringTheStartAssistantCreatesTheUserConfiguration) {
    int angelegt = 0;
    FormDienste().BenutzerCfgAnlegen = [&] { ++angelegt; };
    auto* f = new Fenster(FormtypDat0);
    f->Show();
    AktDatenForm = f;
    f->Seite = 16;
    f->Close();
    EXPECT_EQ(angelegt, 1);
    // The same window is closed again with only the page number changed, so page 16 alone accounts
    // for the one call.
    f->Show();
    f->Seite = 17;
    f->Close();
    EXPECT_EQ(angelegt, 1);
}

class Kacheln : public BasisFenster {
  protected:
    // A page window whose background strip is 60 x 100 pixels.
    Fenster* Seitenfenster() {
        auto* f = new Fenster(FormtypDat0);
        TColShape* s = f->Spalten.Naechstes();
        s->SetBounds(0, 0, 60, 100);
        s->Brush().SetColor(clBlue);
        s->SetVisible(true);
        // White differs from the blue strip and from the tiles, which makes it visible in a pixel
        // whether the strip, a tile or the bare window was painted.
        f->SetColor(clWhite);
        f->Show();
        return f;
    }
    TColor Pixel(Fenster* f, int x, int y) {
        TBitmap bild;
        vt::GrabBitmap(f, bild);
        return bild.Pixel(x, y);
    }
};

TEST_F(Kacheln, TheColourSetChoosesAPlainBackgroundOrTiles) {
    const std::string archiv = prog + "/ofe_PIC.bms";
    // The picture number is the colour set divided by 10 without remainder: 23 gives 2 and
    // OFE_HG02, 123 gives 12 and OFE_HG12, 30 gives 3 and OFE_HG03. Number 90 asks for 9, which
    // the archive does not hold.
    ASSERT_TRUE(rtl::SafeWriteFile(archiv, Satz("OFE_HG02", Bmp(8, 5, RGB(255, 0, 0))) +
                                               Satz("OFE_HG12", Bmp(8, 5, RGB(0, 255, 0))) +
                                               Satz("OFE_HG03", Bmp(8, 1, RGB(255, 255, 0)))));
    ASSERT_TRUE(P_BitmapArchivLaden(prog));
    struct Fall {
        std::int32_t farbsatz;
        bool streifen;
        TColor farbe;
    };
    const Fall faelle[] = {
        {7, true, clBlue},             // n div 10 = 0: the plain strip
        {23, false, RGB(255, 0, 0)},   // "ofe_hg02"
        {123, false, RGB(0, 255, 0)},  // "ofe_hg12"
        {30, false, RGB(255, 255, 0)}, // a one-row tile still fills the strip
        {90, false, clWhite},          // no such picture: the window's colour
    };
    for (const Fall& f : faelle) {
        UserCfg.Farbsatz.Nr = f.farbsatz;
        Fenster* fenster = Seitenfenster();
        SCOPED_TRACE(f.farbsatz);
        const TColor oben = Pixel(fenster, 10, 3);
        // A tile is 8 x 5 pixels, so this point is reached only if tiles are repeated both across
        // and down to the end of the 100 pixel strip.
        const TColor unten = Pixel(fenster, 30, 95);
        // The strip is hidden as soon as the number is not 0, even when the picture is missing;
        // the window's own colour then shows in its place.
        EXPECT_EQ(fenster->Spalten[1]->Visible(), f.streifen);
        EXPECT_EQ(ColorToRGB(oben), ColorToRGB(f.farbe));
        EXPECT_EQ(ColorToRGB(unten), ColorToRGB(f.farbe));
        EXPECT_EQ(ColorToRGB(Pixel(fenster, 100, 50)), ColorToRGB(clWhite)); // beside the strip
        delete fenster;
    }
    // The tiles are given back after painting.
    EXPECT_EQ(BitmapListe->Eintrag(0)->Benutzt(), 0);
}

TEST_F(BasisFenster, ResizingStretchesTheUsedBandsAndTheFramesThatReachTheEdge) {
    auto* f = new Fenster(FormtypDat0);
    TColShape* spalte = f->Spalten.Naechstes();
    spalte->SetBounds(30, 40, 20, 10);
    TRowShape* zeile = f->Zeilen.Naechstes();
    zeile->SetBounds(15, 60, 10, 9);
    TRahmen* rand = f->Rahmen.Naechstes();
    rand->SetBounds(24, 70, 10, 30);
    rand->BisRand = true;
    TRahmen* fest = f->Rahmen.Naechstes();
    fest->SetBounds(24, 110, 10, 30);
    f->Spalten[2]->SetBounds(5, 5, 5, 5); // not used on this page

    // While the page lock is on, a new window size must leave the bands as they are.
    SeitenSperre = true;
    f->SetBounds(0, 0, 400, 300);
    EXPECT_EQ(spalte->Height(), 10);

    SeitenSperre = false;
    // The size differs from the one set under the lock, so the window really is resized again.
    f->SetBounds(0, 0, 420, 310);
    const int b = f->ClientWidth(), h = f->ClientHeight();
    // A column keeps its left edge and width and is stretched vertically, a row keeps its top and
    // height and is stretched across. The frame starting at 24 gets the width b - 24 and so ends
    // exactly at the client edge.
    EXPECT_EQ(spalte->BoundsRect(), Bounds(30, 0, 20, 5 * h + 1));
    EXPECT_EQ(zeile->BoundsRect(), Bounds(0, 60, b + 1, 9));
    EXPECT_EQ(rand->Width(), b - 24);
    EXPECT_EQ(fest->Width(), 10);
    EXPECT_EQ(f->Spalten[2]->BoundsRect(), Bounds(5, 5, 5, 5));
}

TEST_F(BasisFenster, TheWheelStepsThroughFieldsAndPagesOfTheDataWindow) {
    struct Taste {
        TMV* feld;
        std::uint16_t taste;
        TShiftState shift;
    };
    std::vector<Taste> tasten;
    TMV* feld = NeuesFeld();
    FormDienste().FokusFeld = [&](int) { return feld; };
    FormDienste().FormTaste = [&](TMV* f, std::uint16_t t, TShiftState s) {
        tasten.push_back({f, t, s});
        return true;
    };
    auto* f = new Fenster(FormtypDat0);
    f->Seite = 58;
    f->Show();

    vt::Wheel(f, 120); // not the data window: nothing
    EXPECT_TRUE(tasten.empty());

    // Set by hand, since a window without pool fields does not become the data window when shown.
    AktDatenForm = f;
    struct Fall {
        int delta;
        TShiftState shift;
        std::uint16_t taste;
        TShiftState alsShift;
    };
    // Ctrl or Shift turns the wheel step from a field step into a page step and is then used up:
    // the key arrives without it. Shift with Return is produced only by a plain step upwards.
    const Fall faelle[] = {
        {120, {}, VK_RETURN, {ssShift}}, // previous field
        {-120, {}, VK_RETURN, {}},       // next field
        {120, {ssCtrl}, VK_PRIOR, {}},
        {-120, {ssShift}, VK_NEXT, {}},
    };
    for (const Fall& fall : faelle) {
        tasten.clear();
        vt::Wheel(f, fall.delta, fall.shift);
        // ASSERT and not EXPECT, because the lines below read the first entry.
        ASSERT_EQ(tasten.size(), 1u) << fall.delta;
        EXPECT_EQ(tasten[0].feld, feld);
        EXPECT_EQ(tasten[0].taste, fall.taste);
        EXPECT_EQ(tasten[0].shift, fall.alsShift);
    }
}

TEST_F(BasisFenster, EscOnTheMainAndGraphicsWindowsRebuildsThePage) {
    int neu = 0;
    FormDienste().SeiteAktualisieren = [&] { ++neu; };
    auto* haupt = new Fenster(FormtypHaupt);
    auto* daten = new Fenster(FormtypDat0);
    int eigeneTaste = 0;
    // The window's own key handler must stay silent for both keys, Esc and F5, on the main window.
    haupt->OnKeyDown = [&](TObject*, std::uint16_t&, TShiftState) { ++eigeneTaste; };
    haupt->Show();
    vt::SendKey(VK_ESCAPE, {}, haupt);
    EXPECT_EQ(neu, 1);
    vt::SendKey(VK_F5, {}, haupt);
    EXPECT_EQ(neu, 1);
    EXPECT_EQ(eigeneTaste, 0);
    daten->Show();
    vt::SendKey(VK_ESCAPE, {}, daten);
    EXPECT_EQ(neu, 1);
}

TEST_F(BasisFenster, MouseMovesAndClicksGoToTheUsedFields) {
    FelderErzeugen();
    // Three fields exist but only two are taken, so the third must receive neither moves nor
    // clicks.
    auto* f = new Fenster(FormtypDat0, 3);
    TMV* a = f->Felder.Naechstes();
    TMV* b = f->Felder.Naechstes();
    std::vector<TMV*> bewegt, angeboten, heissAus;
    FormDienste().FeldMausBewegung = [&](TMV* feld, TShiftState, int, int) { bewegt.push_back(feld); };
    FormDienste().FeldHeissAus = [&](TMV* feld) { heissAus.push_back(feld); };
    FormDienste().FeldMausKlick = [&](TMV* feld, TMouseButton, TShiftState, int, int) {
        angeboten.push_back(feld);
        return feld == a;
    };
    f->Show();
    // The mouse then moves over the window itself, so the field marked as hot must lose its look
    // through the service and the window must forget it.
    f->HeissFeld = b;
    vt::MouseMove(f, 50, 50);
    EXPECT_EQ(bewegt, (std::vector<TMV*>{a, b}));
    EXPECT_EQ(heissAus, std::vector<TMV*>{b});
    EXPECT_EQ(f->HeissFeld, nullptr);
    vt::MouseDown(f, 50, 50);
    vt::MouseUp(f, 50, 50);
    EXPECT_EQ(angeboten, std::vector<TMV*>{a}); // the first that takes it ends the offer
}

TEST_F(BasisFenster, MovingTheMainWindowReAlignsThePageWindows) {
    int bewegt = 0;
    FormDienste().HauptfensterBewegt = [&] { ++bewegt; };
    auto* haupt = new Fenster(FormtypHaupt);
    auto* daten = new Fenster(FormtypDat0);
    haupt->SetLeft(40);
    EXPECT_EQ(bewegt, 1);
    daten->SetLeft(40);
    EXPECT_EQ(bewegt, 1);
    // While the windows are being set up, moving the main window must not align the others, so the
    // count stays at 1.
    FensterAufbau = true;
    haupt->SetLeft(50);
    EXPECT_EQ(bewegt, 1);
}

} // namespace
} // namespace ofenix::testing
