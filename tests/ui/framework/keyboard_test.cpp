// The keyboard of the page windows, driven by keys sent through the window layer: the
// neighbour fields of Tab, Enter and the arrows, closing a window on its first or last field,
// Page Up and Page Down through records, page rings, the navigation list and the elements of
// an element list, the function keys and the switch of display units.
#include "tests/ui/framework/value_page_fixture.h"

#include "model/project_record.h"
#include "platform/vcl/menus.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/keyboard.h"
#include "ui/framework/page_history.h"

#include <map>
#include <set>

namespace ofenix::testing {
namespace {

using vcl::ssAlt;
using vcl::ssCtrl;
using vcl::ssShift;
using vcl::TShiftState;

class Tastatur : public WertSeitenTest {
  protected:
    void SetUp() override {
        WertSeitenTest::SetUp();
        P_TastaturInstallieren();
        ShellServices().AktionAktivieren = [this](int a) { log.push_back("aktion " + std::to_string(a)); };
        WertDienste().FeldHilfeZeigen = [this](int a, int b) {
            log.push_back("hilfe " + std::to_string(a) + " " + std::to_string(b));
        };
    }

    void TearDown() override {
        for (int s : seiten_)
            AblaTab[s] = TAblaRec{};
        Plaene().clear();
        AdressSeitenPosition = EinstellungsSeitenPosition = 0;
        RaumErgebnisWahl = VariantenWahl = {};
        SeitenSatzAnzahl = SeitenSatzNr = nullptr;
        E2BFokusHalten = AutoOeffnenBereit = false;
        ZeitSeitFokus = 0;
        NaviListe.fill({});
        NaviAnzahl = NaviPos = 0;
        P_HistorieLeeren();
        *EDaten = TEDaten{};
        WertSeitenTest::TearDown();
    }

    // Page `seite` hosted on `host` below `eltern`; its builder runs `plan` on the fixture's
    // frame.
    void Seite(int seite, TzqForm* host, int eltern, std::function<void(TzqForm*)> plan) {
        seiten_.insert(seite);
        TAblaRec& e = AblaTab[seite];
        e = TAblaRec{};
        e.Definiert = 1;
        e.Formtyp = host->Formtyp;
        e.Form = host;
        e.Eltern = static_cast<std::uint8_t>(eltern);
        e.Titel = "Seite " + std::to_string(seite);
        e.Aufbau = Bauen;
        Plaene()[seite] = std::move(plan);
    }
    void Zeige(int seite) { P_ZeigeSeite(seite, false, true, nullptr, 0, -1, -1, -1); }

    static std::map<int, std::function<void(TzqForm*)>>& Plaene() {
        static std::map<int, std::function<void(TzqForm*)>> plaene;
        return plaene;
    }
    static void Bauen(TzqForm* f) {
        RahmenSetzen(f);
        if (const auto it = Plaene().find(f->Seite); it != Plaene().end() && it->second) it->second(f);
    }

    // A field of kind `art` at pixel x of the row (the row does not advance).
    static void Platzieren(TzqForm* f, char art, std::int32_t zeile, std::int32_t x, TWertRef daten,
                           TFeldVorgaben v = {}) {
        v.Spalte = 1000000 + x;
        v.PosCode = "0.P40.0";
        v.Daten = daten;
        // Numbers without limits worth a message.
        if (v.Min == 0 && v.Max == 0) {
            v.Min = v.EmpfMin = -1e9;
            v.Max = v.EmpfMax = 1e9;
        }
        P_SetzeFeld(f, art, zeile, v);
    }

    // A key pressed and released on the focused control.
    static void Druecken(std::uint16_t taste, TShiftState shift = {}) { vcl::testing::SendKey(taste, shift); }

    std::set<int> seiten_;
};

// ---- neighbour fields ---------------------------------------------------------------------

// Seven fields: three in the first row, a text and a button field in the second, one each in
// the third and fourth rows.
//
//   A(120)        B(360)            C(660)
//   D(120)              E(456, button)
//                  F(408)
//                                                   G(960)
class Nachbarn : public Tastatur {
  protected:
    void SetUp() override {
        Tastatur::SetUp();
        Zeigen([this](TzqForm* f) {
            Platzieren(f, 'S', 36, 120, &texte[0]);
            Platzieren(f, 'S', 36, 360, &texte[1]);
            Platzieren(f, 'S', 36, 660, &texte[2]);
            Platzieren(f, 'S', 72, 120, &texte[3]);
            TFeldVorgaben knopf;
            knopf.Bild = "SB_OK";
            Platzieren(f, 'B', 72, 456, nullptr, knopf);
            Platzieren(f, 'S', 108, 408, &texte[5]);
            Platzieren(f, 'S', 144, 960, &texte[6]);
        });
    }
    TMV* Name(char c) const { return Feld(c - 'A' + 1); }
    char Buchstabe(const TMV* feld) const {
        for (char c = 'A'; c <= 'G'; ++c)
            if (Name(c) == feld) return c;
        return '?';
    }

    std::array<TString, 7> texte{};
};

TEST_F(Nachbarn, EachKeyReachesTheFieldItsDirectionGives) {
    struct Fall {
        char start;
        std::uint16_t taste;
        TShiftState shift;
        char ziel;
    };
    const Fall faelle[] = {
        {'A', vcl::VK_RIGHT, {}, 'B'},
        {'B', vcl::VK_RIGHT, {}, 'C'},
        {'C', vcl::VK_RIGHT, {}, 'C'}, // rightmost of its row
        {'D', vcl::VK_RIGHT, {}, 'E'},
        {'B', vcl::VK_LEFT, {}, 'A'},
        {'A', vcl::VK_LEFT, {}, 'A'},
        // Down: the nearest row within 240 pixels of the column; a button only straight below.
        {'A', vcl::VK_DOWN, {}, 'D'},
        {'B', vcl::VK_DOWN, {}, 'D'},
        // Nothing in C's band: the second pass takes the closer of the next row's fields.
        {'C', vcl::VK_DOWN, {}, 'E'},
        {'D', vcl::VK_DOWN, {}, 'F'},
        {'F', vcl::VK_UP, {}, 'B'},
        // Up from G finds nothing in its band; the second pass walks the pool in order.
        {'G', vcl::VK_UP, {}, 'C'},
        // Next and previous in reading order: the row first, then the first field of the
        // nearest row.
        {'A', vcl::VK_TAB, {}, 'B'},
        {'C', vcl::VK_TAB, {}, 'D'},
        {'E', vcl::VK_TAB, {}, 'F'}, // Enter on the button E presses it instead
        {'F', vcl::VK_RETURN, {}, 'G'},
        {'C', vcl::VK_TAB, {ssShift}, 'B'},
        {'D', vcl::VK_TAB, {ssShift}, 'A'},
        {'G', vcl::VK_RETURN, {ssShift}, 'F'},
        // The last field keeps the focus without the option that closes the window.
        {'G', vcl::VK_TAB, {}, 'G'},
        {'G', vcl::VK_DOWN, {}, 'G'},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.start) + " key " + std::to_string(f.taste) +
                     (f.shift.Contains(ssShift) ? " with Shift" : ""));
        P_FeldFokussieren(form, Name(f.start));
        ASSERT_EQ(f_AktuellesFeld(), Name(f.start));
        Druecken(f.taste, f.shift);
        EXPECT_EQ(Buchstabe(f_AktuellesFeld()), f.ziel);
        EXPECT_TRUE(form->Visible());
    }
}

TEST_F(Nachbarn, TabWalksEveryFieldOnceAndStopsAtTheLast) {
    P_FeldFokussieren(form, Name('A'));
    std::string weg(1, Buchstabe(f_AktuellesFeld()));
    for (int i = 0; i < 10; ++i) {
        Druecken(vcl::VK_TAB);
        weg += Buchstabe(f_AktuellesFeld());
    }
    EXPECT_EQ(weg, "ABCDEFGGGGG");
}

TEST_F(Nachbarn, SidewaysKeysLeaveTheKeyToTheFieldAndKeepWhatWasTyped) {
    P_FeldFokussieren(form, Name('C'));
    EXPECT_FALSE(P_FormTaste(Name('C'), vcl::VK_RIGHT, {}, 0));
    EXPECT_EQ(f_AktuellesFeld(), Name('C'));

    // Typed, then Left at the start of the edit: the text is committed before the focus moves.
    P_FeldFokussieren(form, Name('B'));
    ASSERT_TRUE(Name('B')->EditBenutzt());
    Name('B')->Edit()->SetText("Kessel");
    Name('B')->Edit()->SetSelStart(0);
    Druecken(vcl::VK_LEFT);
    EXPECT_EQ(f_AktuellesFeld(), Name('A'));
    EXPECT_EQ(texte[1].Text, "Kessel");
}

TEST_F(Nachbarn, KeysWaitWhileAPageIsBuilt) {
    // A key that reaches the dispatcher while the builder fills the pools does nothing.
    bool ergebnis = true;
    TMV* vorher = nullptr;
    Zeigen([&, this](TzqForm* f) {
        Platzieren(f, 'S', 36, 120, &texte[0]);
        Platzieren(f, 'S', 72, 120, &texte[1]);
        if (!vorher) {
            vorher = f_AktuellesFeld();
            ergebnis = FormDienste().FormTaste(vorher, vcl::VK_DOWN, {});
        }
    });
    ASSERT_NE(vorher, nullptr);
    EXPECT_FALSE(ergebnis);
    EXPECT_EQ(f_AktuellesFeld(), vorher);

    // Locked pages take no key either.
    SeitenSperre = true;
    EXPECT_FALSE(P_FormTaste(Feld(1), vcl::VK_DOWN, {}, 0));
    SeitenSperre = false;
    EXPECT_TRUE(P_FormTaste(Feld(1), vcl::VK_DOWN, {}, 0));
    EXPECT_EQ(f_AktuellesFeld(), Feld(2));
}

TEST_F(Nachbarn, TheWheelStepsLikeEnterAndShiftEnter) {
    P_FeldFokussieren(form, Name('A'));
    EXPECT_TRUE(form->MausradRunter({}));
    EXPECT_EQ(f_AktuellesFeld(), Name('B'));
    EXPECT_TRUE(form->MausradHoch({}));
    EXPECT_EQ(f_AktuellesFeld(), Name('A'));
}

// ---- first and last field -------------------------------------------------------------------

TEST_F(Tastatur, TheFirstOrLastFieldClosesADataWindowOnlyWithItsOption) {
    TString a, b;
    struct Fall {
        bool ersterFeld;
        std::uint16_t taste;
        TShiftState shift;
        bool option;
        bool geschlossen;
    };
    const Fall faelle[] = {
        {false, vcl::VK_TAB, {}, true, true},
        {false, vcl::VK_TAB, {}, false, false},
        {false, vcl::VK_RETURN, {}, true, true},
        {false, vcl::VK_DOWN, {}, true, true},
        {true, vcl::VK_UP, {}, true, true},
        {true, vcl::VK_UP, {}, false, false},
        // Shift+Tab on the first field pages back only on the element windows.
        {true, vcl::VK_TAB, {ssShift}, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.taste) + (f.ersterFeld ? " on the first field" : " on the last field"));
        UserCfg.CloseSubFOnLastMV.Wert = UserCfg.CloseSubFOnFirstMV.Wert = f.option ? 2 : 1;
        Zeigen([&](TzqForm* w) {
            Platzieren(w, 'S', 36, 120, &a);
            Platzieren(w, 'S', 72, 120, &b);
        });
        ASSERT_TRUE(form->Visible());
        TMV* start = Feld(f.ersterFeld ? 1 : 2);
        P_FeldFokussieren(form, start);
        Druecken(f.taste, f.shift);
        EXPECT_EQ(!form->Visible(), f.geschlossen);
        if (!f.geschlossen) {
            EXPECT_EQ(f_AktuellesFeld(), start);
        }
    }
}

TEST_F(Tastatur, GuardedKeysActOnlyOnTheCurrentWindowWithTheListClosed) {
    TString a, b;
    Zeigen([&](TzqForm* w) {
        Platzieren(w, 'S', 36, 120, &a);
        Platzieren(w, 'S', 72, 120, &b);
    });
    P_FeldFokussieren(form, Feld(1));
    TzqForm* andere = new TDat2Form(vcl::Application);
    AktForm = andere;
    EXPECT_FALSE(P_FormTaste(Feld(1), vcl::VK_DOWN, {}, 0));
    EXPECT_FALSE(P_FormTaste(Feld(1), vcl::VK_NEXT, {}, 0));
    EXPECT_EQ(f_AktuellesFeld(), Feld(1));
    AktForm = form;
    EXPECT_TRUE(P_FormTaste(Feld(1), vcl::VK_DOWN, {}, 0));
    EXPECT_EQ(f_AktuellesFeld(), Feld(2));
}

// ---- Page Up and Page Down ---------------------------------------------------------------

TEST_F(Tastatur, PageKeysStepThroughThePagesRecordsAndCommitFirst) {
    std::array<TRealWert, 4> werte{};
    for (TRealWert& w : werte)
        w = TRealWert{'R', 0, 0, 0, 1};
    TAuswahl anzahl{'A', 0, 3, ""};
    TAuswahl nr{'A', 0, 1, ""};
    int gezeigt = 0;
    // Below a parent page that is not built, so that only the records step.
    Seite(60, form, 58, [&](TzqForm* f) {
        SeitenSatzAnzahl = &anzahl;
        SeitenSatzNr = &nr;
        gezeigt = std::clamp(nr.Nr, 1, 3);
        Platzieren(f, 'R', 36, 240, &werte[static_cast<std::size_t>(gezeigt)]);
    });
    Zeige(60);
    ASSERT_EQ(gezeigt, 1);
    Feld(1)->Edit()->SetText("7");

    Druecken(vcl::VK_NEXT);
    EXPECT_EQ(nr.Nr, 2);
    EXPECT_EQ(gezeigt, 2);
    EXPECT_DOUBLE_EQ(werte[1].Wert, 7); // what was typed went to the record it was typed for
    Druecken(vcl::VK_NEXT);
    EXPECT_EQ(gezeigt, 3);
    EXPECT_FALSE(P_FormTaste(Feld(1), vcl::VK_NEXT, {}, 0));
    EXPECT_EQ(nr.Nr, 3);
    Druecken(vcl::VK_PRIOR);
    Druecken(vcl::VK_PRIOR);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_FALSE(P_FormTaste(Feld(1), vcl::VK_PRIOR, {}, 0));
    EXPECT_EQ(nr.Nr, 1);

    // A record number the page left beyond its count steps back from the last record.
    nr.Nr = 7;
    EXPECT_TRUE(f_SchrittZurueck(form, true, 0));
    EXPECT_EQ(nr.Nr, 2);

    // One record: nothing to step, and no navigation list either.
    anzahl.Nr = 1;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_FALSE(f_SchrittVor(form, false, 0));
    EXPECT_FALSE(f_SchrittZurueck(form, false, 0));
}

TEST_F(Tastatur, PageRingsStopAtTheirEnds) {
    TString text;
    bool positionSetzen = true;
    auto adresse = [&](TzqForm* f) {
        if (positionSetzen) AdressSeitenPosition = f->Seite - 22;
        Platzieren(f, 'S', 36, 240, &text);
    };
    for (int s : {23, 24, 25, 26})
        Seite(s, form, 0, adresse);
    const std::array<int, 8> einstellungen{2, 3, 4, 5, 8, 9, 11, 12};
    for (int s : einstellungen)
        Seite(s, form, 0, [&, einstellungen](TzqForm* f) {
            if (positionSetzen)
                EinstellungsSeitenPosition = static_cast<std::int32_t>(
                    std::find(einstellungen.begin(), einstellungen.end(), f->Seite) - einstellungen.begin() +
                    1);
            Platzieren(f, 'S', 36, 240, &text);
        });

    struct Fall {
        int seite;
        std::uint16_t taste;
        // Position the pages left behind; 0 keeps what the builder set.
        int position;
        int danach;
        bool ergebnis;
    };
    const Fall faelle[] = {
        {23, vcl::VK_NEXT, 0, 24, true},
        {25, vcl::VK_PRIOR, 0, 24, true},
        {26, vcl::VK_NEXT, 0, 26, false},
        {23, vcl::VK_PRIOR, 0, 23, false},
        {2, vcl::VK_NEXT, 0, 3, true},
        {5, vcl::VK_NEXT, 0, 8, true},
        {12, vcl::VK_NEXT, 0, 12, false},
        {2, vcl::VK_PRIOR, 0, 2, false},
        // No address page has set its position yet, or one far beyond the ring is left over:
        // the page shown stands for it.
        {25, vcl::VK_NEXT, -1, 26, true},
        {25, vcl::VK_PRIOR, 9, 24, true},
        {11, vcl::VK_PRIOR, 40, 9, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("page " + std::to_string(f.seite) + " key " + std::to_string(f.taste));
        positionSetzen = f.position == 0;
        AdressSeitenPosition = EinstellungsSeitenPosition = 0;
        Zeige(f.seite);
        ASSERT_EQ(f_AktuelleSeite(), f.seite);
        if (f.position > 0) AdressSeitenPosition = EinstellungsSeitenPosition = f.position;
        EXPECT_EQ(P_FormTaste(f_AktuellesFeld(), f.taste, {}, 0), f.ergebnis);
        EXPECT_EQ(f_AktuelleSeite(), f.danach);
    }
}

TEST_F(Tastatur, ResultPagesTurnTheirSelectionRoundItsPositiveCandidates) {
    TString text{'S', 0, ""};
    TAuswahl raum{'A', 0, 3, ""};
    std::array<std::int32_t, 19> kandidaten{3, 0, 8, -1, 12};
    int gebaut = 0;
    Seite(131, form, 0, [&](TzqForm* f) {
        ++gebaut;
        Platzieren(f, 'S', 36, 240, &text);
        Platzieren(f, 'A', 72, 240, &raum);
    });
    Zeige(131);
    // Nothing registered yet: the step is offered but changes nothing.
    const int vorher = gebaut;
    EXPECT_TRUE(P_FormTaste(f_AktuellesFeld(), vcl::VK_NEXT, {}, 0));
    EXPECT_EQ(raum.Nr, 3);
    EXPECT_EQ(gebaut, vorher);

    RaumErgebnisWahl = {&raum, kandidaten};
    P_FeldFokussieren(form, Feld(1));
    std::vector<std::int32_t> folge;
    for (int i = 0; i < 3; ++i) {
        Druecken(vcl::VK_NEXT);
        folge.push_back(raum.Nr);
    }
    Druecken(vcl::VK_PRIOR);
    folge.push_back(raum.Nr);
    EXPECT_EQ(folge, (std::vector<std::int32_t>{8, 12, 3, 12}));
    // The rebuilt page focuses the selection.
    EXPECT_EQ(f_AktuellesFeld(), Feld(2));
}

TEST_F(Tastatur, PagesWithoutParentStepAlongTheNavigationListInTheModeAsked) {
    auto* dat0 = new TDat0Form(vcl::Application);
    std::array<TString, 2> texte{};
    auto zweiFelder = [&](TzqForm* f) {
        Platzieren(f, 'S', 36, 240, &texte[0]);
        Platzieren(f, 'S', 72, 240, &texte[1]);
    };
    for (int s : {61, 62, 63})
        Seite(s, dat0, 0, zweiFelder);
    NaviListe[1] = {61, 1, 0};
    NaviListe[2] = {62, 0, 0}; // not active: skipped
    NaviListe[3] = {63, 1, 0};
    NaviListe[4] = {0, 0, 20}; // an action in place of a page
    NaviAnzahl = 4;
    Zeige(61);
    ASSERT_EQ(NaviPos, 1);

    // Enter on the last field pages forward and lands on the first field.
    P_FeldFokussieren(dat0, dat0->Felder[2]);
    Druecken(vcl::VK_RETURN);
    EXPECT_EQ(f_AktuelleSeite(), 63);
    EXPECT_EQ(NaviPos, 3);
    EXPECT_EQ(f_AktuellesFeld(), dat0->Felder[1]);

    log.clear();
    Druecken(vcl::VK_NEXT);
    EXPECT_EQ(log, std::vector<std::string>{"aktion 20"});
    EXPECT_EQ(NaviPos, 4);
    EXPECT_FALSE(f_NaviSchrittVor(false, 0));

    // Back to 63; Up on its first field pages back to 61 and lands on the last field.
    Druecken(vcl::VK_PRIOR);
    EXPECT_EQ(NaviPos, 3);
    EXPECT_EQ(f_AktuelleSeite(), 63);
    P_FeldFokussieren(dat0, dat0->Felder[1]);
    Druecken(vcl::VK_UP);
    EXPECT_EQ(f_AktuelleSeite(), 61);
    EXPECT_EQ(f_AktuellesFeld(), dat0->Felder[2]);
    EXPECT_FALSE(f_NaviSchrittZurueck(false, 0));

    // A position outside the list steps from its nearer end.
    NaviPos = 45;
    EXPECT_TRUE(f_NaviSchrittZurueck(true, 0));
    EXPECT_EQ(NaviPos, 4);
    NaviPos = -3;
    EXPECT_TRUE(f_NaviSchrittVor(false, 0));
}

// The element list (page 80) with three elements below each other and the data page of the
// focused element (page 81) below it.
class Elemente : public Tastatur {
  protected:
    void SetUp() override {
        Tastatur::SetUp();
        liste = new TE2BForm(vcl::Application);
        daten = new TDat0Form(vcl::Application);
        Seite(80, liste, 0, [this](TzqForm* f) {
            for (int i = 0; i < 3; ++i)
                Platzieren(f, 'S', 36 + 18 * i, 120, &elemente[static_cast<std::size_t>(i)]);
        });
        Seite(81, daten, 80, [this](TzqForm* f) {
            gezeigt = 1;
            for (int i = 1; i <= 3; ++i)
                if (AblaTab[80].FokusFeld && AblaTab[80].FokusFeld == liste->Felder[i]) gezeigt = i;
            Platzieren(f, 'S', 36, 240, &werte[static_cast<std::size_t>(gezeigt)][0]);
            Platzieren(f, 'S', 72, 240, &werte[static_cast<std::size_t>(gezeigt)][1]);
        });
        Zeige(81);
    }

    TzqForm* liste = nullptr;
    TzqForm* daten = nullptr;
    std::array<TString, 3> elemente{};
    std::array<std::array<TString, 2>, 4> werte{};
    int gezeigt = 0;
};

TEST_F(Elemente, PageKeysStepThroughTheElementsAndStopAtTheEnds) {
    ASSERT_EQ(AktDatenForm, daten);
    ASSERT_EQ(f_AktuelleSeite(), 81);
    ASSERT_EQ(AblaTab[80].FokusFeld, liste->Felder[1]);
    EXPECT_FALSE(f_SchrittZurueck(daten, false, 0));
    EXPECT_TRUE(f_SchrittVor(daten, false, 0));

    Druecken(vcl::VK_NEXT);
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(AblaTab[80].FokusFeld, liste->Felder[2]);
    Druecken(vcl::VK_NEXT);
    EXPECT_EQ(gezeigt, 3);
    EXPECT_FALSE(P_FormTaste(f_AktuellesFeld(), vcl::VK_NEXT, {}, 0));
    EXPECT_EQ(AblaTab[80].FokusFeld, liste->Felder[3]);
    EXPECT_FALSE(f_SchrittVor(daten, false, 0));

    Druecken(vcl::VK_PRIOR);
    Druecken(vcl::VK_PRIOR);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_FALSE(P_FormTaste(f_AktuellesFeld(), vcl::VK_PRIOR, {}, 0));
    EXPECT_EQ(gezeigt, 1);
}

TEST_F(Elemente, EnterOnTheLastFieldAndUpOnTheFirstMoveToTheNeighbourElement) {
    // What was typed on the last field stays with the element it was typed for.
    P_FeldFokussieren(daten, daten->Felder[2]);
    daten->Felder[2]->Edit()->SetText("Kessel 1");
    Druecken(vcl::VK_RETURN);
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(werte[1][1].Text, "Kessel 1");
    EXPECT_TRUE(daten->Visible());

    P_FeldFokussieren(daten, daten->Felder[1]);
    Druecken(vcl::VK_UP);
    EXPECT_EQ(gezeigt, 1);
    // At the first element Up has nowhere to go; the window stays without the option.
    P_FeldFokussieren(daten, daten->Felder[1]);
    Druecken(vcl::VK_UP);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(daten->Visible());
}

TEST_F(Elemente, EscClosesTheElementDataWindow) {
    Druecken(vcl::VK_ESCAPE);
    EXPECT_FALSE(daten->Visible());
}

// ---- function keys --------------------------------------------------------------------------

class Funktionstasten : public Tastatur {
  protected:
    // The page shown with one row, focused, that opens window page 63.
    void FensterZeileZeigen(const std::string& text) {
        Zeigen([&](TzqForm* f) {
            TFeldVorgaben zeile;
            zeile.Seite = 63;
            zeile.FeldText = text;
            Platzieren(f, 'F', 36, 240, nullptr, zeile);
        });
        P_FeldFokussieren(form, Feld(1));
    }

    // The calls that reached the shell's hooks, in order.
    std::vector<std::string> Aufrufe() const {
        std::vector<std::string> a;
        for (const std::string& s : log)
            if (s.rfind("aktion", 0) == 0 || s.rfind("hilfe", 0) == 0) a.push_back(s);
        return a;
    }
};

TEST_F(Funktionstasten, FunctionKeysReachTheirActionsByPageAndModifiers) {
    TString text{'S', 0, ""};
    for (int s : {22, 60, 118, 120, 131, 132})
        Seite(s, form, 0, [&](TzqForm* f) { Platzieren(f, 'S', 36, 240, &text); });
    struct Fall {
        int seite;
        std::uint16_t taste;
        TShiftState shift;
        std::vector<std::string> aufrufe;
    };
    const Fall faelle[] = {
        {60, vcl::VK_F1, {}, {"hilfe 1 1"}},
        {60, vcl::VK_F4, {ssCtrl}, {"aktion 78"}},
        {60, vcl::VK_F4, {}, {}}, // the field carries no check error
        {60, vcl::VK_F5, {}, {"aktion 79"}},
        {60, vcl::VK_F8, {}, {"aktion 20"}},
        {60, vcl::VK_F8, {ssCtrl}, {"aktion 19"}},
        {60, vcl::VK_F8, {ssShift}, {}},
        {60, vcl::VK_F8, {ssAlt}, {}},
        {60, vcl::VK_F9, {}, {"aktion 30"}},
        {60, vcl::VK_F9, {ssCtrl}, {"aktion 29"}},
        {60, vcl::VK_F7, {}, {}},
        {118, vcl::VK_F7, {}, {"aktion 22"}},
        {131, vcl::VK_F7, {}, {"aktion 31"}},
        {22, vcl::VK_F6, {}, {"aktion 28"}},
        {120, vcl::VK_F6, {}, {"aktion 27"}},
        {132, vcl::VK_F6, {}, {"aktion 27"}},
        {60, vcl::VK_F6, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("page " + std::to_string(f.seite) + " key " + std::to_string(f.taste));
        Zeige(f.seite);
        log.clear();
        Druecken(f.taste, f.shift);
        EXPECT_EQ(Aufrufe(), f.aufrufe);
        EXPECT_EQ(f_AktuelleSeite(), f.seite);
    }

    // A check error of the field's record lets F4 show it.
    text.Status = 2;
    Zeige(60);
    log.clear();
    Druecken(vcl::VK_F4);
    EXPECT_EQ(Aufrufe(), std::vector<std::string>{"aktion 77"});
}

TEST_F(Funktionstasten, F6OnTheApplianceShowsTheSearchUnlessTheEditionHasNone) {
    TString text{'S', 0, ""};
    for (int s : {58, 77})
        Seite(s, form, 0, [&](TzqForm* f) { Platzieren(f, 'S', 36, 240, &text); });
    Zeige(58);
    Druecken(vcl::VK_F6);
    EXPECT_EQ(f_AktuelleSeite(), 77);

    ShellServices().Kundenversion = [] { return 90; };
    Zeige(58);
    Druecken(vcl::VK_F6);
    EXPECT_EQ(f_AktuelleSeite(), 58);
}

TEST_F(Funktionstasten, F2AndSpaceWorkEachKindOfField) {
    TCheckWert haken{'C', 0, 1};
    TString gesperrt{'S', 1, "fest"};
    TString notiz{'S', 0, ""};
    TAuswahl art{'A', 0, 1, "Eins"};
    int ausgeloest = 0, listenRueckrufe = 0, argument = 0;
    WertDienste().AuswahlAktualisieren = [](TMV& f, bool) {
        f.Eintraege().Leeren();
        P_EintragAusZeile(f.Eintraege(), "1;;00;;;;Eins;;", -1);
        P_EintragAusZeile(f.Eintraege(), "2;;00;;;;Zwei;;", -1);
    };
    Seite(63, form, 0, [&](TzqForm*) { argument = SeitenArg1; });
    Zeigen([&](TzqForm* f) {
        TFeldVorgaben knopf;
        knopf.BeiAusloesen = [&] { ++ausgeloest; };
        knopf.Bild = "SB_OK";
        knopf.FeldText = "Los";
        Platzieren(f, 'B', 36, 240, nullptr, knopf);
        TFeldVorgaben check;
        check.FeldText = "nein~ja";
        Platzieren(f, 'C', 72, 240, &haken, check);
        TFeldVorgaben zeile;
        zeile.Seite = 63;
        zeile.SeitenArg1 = 7;
        zeile.FeldText = "weiter";
        Platzieren(f, 'F', 108, 240, nullptr, zeile);
        TFeldVorgaben mitListe;
        mitListe.ListenRueckruf = [&] { ++listenRueckrufe; };
        Platzieren(f, 'S', 144, 240, &notiz, mitListe);
        Platzieren(f, 'S', 180, 240, &gesperrt);
        Platzieren(f, 'A', 216, 240, &art);
    });
    TMV* knopf = Feld(1);
    TMV* check = Feld(2);
    TMV* zeile = Feld(3);
    TMV* mitListe = Feld(4);
    TMV* fest = Feld(5);
    TMV* auswahl = Feld(6);

    P_FeldFokussieren(form, knopf);
    Druecken(vcl::VK_F2);
    Druecken(vcl::VK_SPACE);
    Druecken(vcl::VK_RETURN);
    EXPECT_EQ(ausgeloest, 3);
    EXPECT_EQ(f_AktuellesFeld(), knopf) << "Enter pressed the button, it did not pass over it";

    P_FeldFokussieren(form, check);
    Druecken(vcl::VK_F2);
    EXPECT_EQ(haken.Wert, 2);
    P_FeldFokussieren(form, check);
    Druecken(vcl::VK_SPACE);
    EXPECT_EQ(haken.Wert, 1);

    P_FeldFokussieren(form, mitListe);
    EXPECT_TRUE(P_FormTaste(mitListe, vcl::VK_F2, {}, 0));
    EXPECT_EQ(listenRueckrufe, 1);
    // Space types into a text field.
    EXPECT_FALSE(P_FormTaste(mitListe, vcl::VK_SPACE, {}, 0));

    // A read-only field only says why; nothing opens.
    P_FeldFokussieren(form, fest);
    EXPECT_FALSE(P_FormTaste(fest, vcl::VK_F2, {}, 0));

    P_FeldFokussieren(form, auswahl);
    Druecken(vcl::VK_F2);
    EXPECT_TRUE(auswahl->Offen());
    EXPECT_TRUE(P_FormTaste(auswahl, vcl::VK_F2, {}, 0));
    EXPECT_FALSE(auswahl->Offen());

    // The page link opens its page with the field's page argument, as a click does.
    P_FeldFokussieren(form, zeile);
    Druecken(vcl::VK_F2);
    EXPECT_EQ(f_AktuelleSeite(), 63);
    EXPECT_EQ(argument, 7);
}

// A value edited in its own window (the summary pages' rows) takes no digits itself: typing
// one opens its window as F2 does, instead of nothing happening.
TEST_F(Funktionstasten, TypingIntoAWindowRowOpensItsWindow) {
    Seite(63, form, 0, [](TzqForm*) {});
    FensterZeileZeigen("Nennw\xE4rmeleistung");
    ASSERT_EQ(f_AktuelleSeite(), Testseite);
    vcl::testing::TypeText("5");
    EXPECT_EQ(f_AktuelleSeite(), 63);
}

// The digits typed on such a row land in the window's number field: typing 24 on the output
// row gave a window showing the old 0, both digits lost.
TEST_F(Funktionstasten, DigitsTypedOnAWindowRowGoIntoItsWindow) {
    TRealWert leistung{'R', 0, 0, 0, 1};
    Seite(63, form, 0, [&](TzqForm* f) { Platzieren(f, 'R', 36, 240, &leistung); });
    FensterZeileZeigen("Nennw\xE4rmeleistung");
    vcl::testing::TypeText("24");
    ASSERT_EQ(f_AktuelleSeite(), 63);
    ASSERT_EQ(f_AktuellesFeld(), Feld(1));
    Druecken(vcl::VK_RETURN);
    EXPECT_DOUBLE_EQ(leistung.Wert, 24);
}

// A quick typist's keys are queued for the row before its window has taken the focus: the
// later digits still belong to the number the first one opened, not to a fresh start of it.
TEST_F(Funktionstasten, DigitsTypedFasterThanTheWindowOpensStayOneNumber) {
    TRealWert leistung{'R', 0, 8.5, 0, 1};
    TzqForm* fenster = new TDat2Form(vcl::Application);
    Seite(63, fenster, 0, [&](TzqForm* f) { Platzieren(f, 'R', 36, 240, &leistung); });
    FensterZeileZeigen("Nennw\xE4rmeleistung");
    vcl::TWinControl* zeile = Feld(1)->TextPanel();
    ASSERT_NE(zeile, nullptr);
    vcl::testing::TypeText("9,5", zeile);
    ASSERT_EQ(f_AktuelleSeite(), 63);
    Druecken(vcl::VK_RETURN);
    EXPECT_DOUBLE_EQ(leistung.Wert, 9.5);
    fenster->Hide();
}

// A window that opens on a choice (the flue outlet opens on its shape) cannot tell which of
// its numbers typed digits meant: they go nowhere, neither into the choice nor into a number,
// and the user is told so instead of losing them without a word.
TEST_F(Funktionstasten, DigitsTypedOnARowWhoseWindowOpensOnAChoiceAreReported) {
    TAuswahl gestalt{'A', 0, 1, "rund"};
    TRealWert mass{'R', 0, 0.15, 0, 1};
    Seite(63, form, 0, [&](TzqForm* f) {
        Platzieren(f, 'A', 36, 240, &gestalt);
        Platzieren(f, 'R', 72, 240, &mass);
    });
    FensterZeileZeigen("Abgasstutzen");
    P_MeldungZuruecksetzen();
    MeldungenAktiv = true;
    vcl::testing::TypeText("2");
    ASSERT_EQ(f_AktuelleSeite(), 63);
    EXPECT_EQ(f_AktuellesFeld(), Feld(1));
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Art, MeldungWarnung);
    EXPECT_EQ(gestalt.Nr, 1);
    EXPECT_DOUBLE_EQ(mass.Wert, 0.15);
    P_MeldungZuruecksetzen();
}

TEST_F(Funktionstasten, NumpadPlusOpensAPageLinkWhenTheUserWantsIt) {
    Seite(63, form, 0, [](TzqForm*) {});
    auto seite = [&] {
        FensterZeileZeigen("weiter");
    };
    UserCfg.OpenSubFOnNumPlus.Wert = 1;
    seite();
    EXPECT_FALSE(P_FormTaste(Feld(1), vcl::VK_ADD, {}, 0));
    EXPECT_EQ(f_AktuelleSeite(), Testseite);
    UserCfg.OpenSubFOnNumPlus.Wert = 2;
    Druecken(vcl::VK_ADD);
    EXPECT_EQ(f_AktuelleSeite(), 63);
}

TEST_F(Funktionstasten, DeleteClearsAChosenSelectionOnly) {
    TAuswahl art{'A', 0, 5, "Gas"};
    Zeigen([&](TzqForm* f) {
        // A list that offers the delete entry.
        static constexpr std::int32_t listen[] = {299999};
        TFeldVorgaben v;
        v.Listen = std::span<const std::int32_t>(listen);
        Platzieren(f, 'A', 36, 240, &art, v);
    });
    struct Fall {
        std::int32_t nr;
        std::int32_t status;
        bool geloescht;
    };
    for (const Fall& f : {Fall{5, 0, true}, Fall{0, 0, false}, Fall{5, 1, false}}) {
        SCOPED_TRACE(std::to_string(f.nr) + " status " + std::to_string(f.status));
        art.Nr = f.nr;
        art.Status = f.status;
        P_SeiteAktualisieren(false, nullptr);
        ASSERT_TRUE(Feld(1)->HatLoeschen);
        log.clear();
        Druecken(vcl::VK_DELETE);
        EXPECT_EQ(Aufrufe(),
                  f.geloescht ? std::vector<std::string>{"aktion 81"} : std::vector<std::string>{});
    }

    // The appliance search clears its criteria even without a delete entry.
    Feld(1)->Daten = &UserCfg.WerzSuchHersteller;
    EXPECT_TRUE(f_IstWerzSuchFeld(Feld(1)));
    Feld(1)->Daten = &art;
    EXPECT_FALSE(f_IstWerzSuchFeld(Feld(1)));
}

TEST_F(Funktionstasten, TheContextKeyOpensTheMenuAtTheField) {
    TString text{'S', 0, ""};
    Zeigen([&](TzqForm* f) { Platzieren(f, 'S', 54, 240, &text); });
    auto* menue = new vcl::TPopupMenu(form);
    FeldDienste().KontextMenue = [menue] { return menue; };
    vcl::TComponent* geoeffnetAuf = nullptr;
    vcl::TPoint punkt;
    vcl::testing::SetPopupResponder([&](vcl::TPopupMenu& m) -> vcl::TMenuItem* {
        geoeffnetAuf = m.PopupComponent();
        punkt = m.PopupPoint();
        return nullptr;
    });
    Druecken(vcl::VK_APPS);
    EXPECT_EQ(geoeffnetAuf, Feld(1)->Edit());
    EXPECT_EQ(punkt, (vcl::TPoint{form->Left() + 240, form->Top() + 54}));
    P_FeldDiensteStandard();
}

// ---- display units ----------------------------------------------------------------------------

TEST_F(Tastatur, F3StepsTheDisplayUnitAndKeepsTheStoredValue) {
    TRealWert laenge{'R', 0, 0.125, 1, 1};
    TRealWert flaeche{'R', 0, 0.5, 2, 1};
    TString text{'S', 0, ""};
    Zeigen([&](TzqForm* f) {
        Platzieren(f, 'R', 36, 240, &laenge);
        Platzieren(f, 'R', 72, 240, &flaeche);
        Platzieren(f, 'S', 108, 240, &text);
    });
    struct Schritt {
        int feld;
        std::string text;
        std::string zeichen;
    };
    // Length runs m, cm, mm and back; area has two units only.
    const Schritt schritte[] = {
        {1, "12,5", "cm"}, {1, "125", "mm"}, {1, "0,125", "m"}, {2, "5000", "cm\xB2"}, {2, "0,5", "m\xB2"}};
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.text);
        P_FeldFokussieren(form, Feld(s.feld));
        Druecken(vcl::VK_F3);
        EXPECT_EQ(Feld(s.feld)->Text(), s.text);
        EXPECT_EQ(Feld(s.feld)->Einh->Caption(), s.zeichen);
    }
    EXPECT_DOUBLE_EQ(laenge.Wert, 0.125);
    EXPECT_DOUBLE_EQ(flaeche.Wert, 0.5);
    EXPECT_EQ(laenge.Einheit, 1);

    // What was typed counts in the unit it was typed in.
    P_FeldFokussieren(form, Feld(1));
    Feld(1)->Edit()->SetText("2");
    Druecken(vcl::VK_F3);
    EXPECT_DOUBLE_EQ(laenge.Wert, 2);
    EXPECT_EQ(Feld(1)->Text(), "200");

    // Not a number field: F3 is left to the field.
    P_FeldFokussieren(form, Feld(3));
    EXPECT_FALSE(P_FormTaste(Feld(3), vcl::VK_F3, {}, 0));

    // A unit group with one display unit does not switch; a double click on the unit label
    // switches like F3.
    laenge.Gruppe = 13;
    P_SeiteAktualisieren(false, nullptr);
    P_FeldFokussieren(form, Feld(1));
    P_EinheitWechseln();
    EXPECT_EQ(laenge.Einheit, 2);
    laenge.Gruppe = 1;
    laenge.Einheit = 1;
    P_SeiteAktualisieren(false, nullptr);
    Feld(1)->Einh->DblClick();
    EXPECT_EQ(laenge.Einheit, 2);
}

} // namespace
} // namespace ofenix::testing
