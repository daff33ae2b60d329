// The page display: a page and its parents built and shown in their windows, the element
// list in place of its data page, pools reused, focus by record and mode, scrolling to the
// focused field, the second build of a post-build check, and displays asked for while a
// builder runs.
#include "tests/ui/framework/page_fixture.h"

#include "common/numbers.h"
#include "platform/vcl/testing.h"
#include "ui/framework/layout_kit.h"

namespace ofenix::testing {
namespace {

using namespace vcl;

class Seitenanzeige : public SeitenTest {
  protected:
    void SetUp() override {
        SeitenTest::SetUp();
        FormDienste().Ton = [this](int ton) { Toene.push_back(ton); };
    }

    // Page p places n fields bound to the records given, 50 pixels apart.
    static void Felder(int seite, std::vector<TRealWert>& werte, int n) {
        Bauplaene()[seite] = [&werte, n](TzqForm* form) {
            for (int i = 0; i < n; ++i)
                Feld(form, &werte[static_cast<std::size_t>(i)], 50 * i, i + 1);
        };
    }

    bool NurFelderVon(const TzqForm* form) const {
        for (TMV* f : Tastaturfokus) {
            bool gefunden = false;
            for (int i = 1; i <= form->Felder.Erzeugt(); ++i)
                gefunden = gefunden || form->Felder[i] == f;
            if (!gefunden) return false;
        }
        return !Tastaturfokus.empty();
    }

    std::vector<int> Toene;
};

TEST_F(Seitenanzeige, APageIsBuiltOnceWithItsParentAndOnlyTheChildTakesTheKeyboard) {
    Tst[121] = "Auftraggeber|Auftraggeber";
    FensterAnlegen();
    Registrieren({22, 23});
    std::vector<TRealWert> werte(4);
    Felder(22, werte, 2);
    std::vector<int> argumente;
    std::vector<bool> elternAufbau;
    Bauplaene()[23] = [&](TzqForm* form) {
        argumente = {SeitenArg1, SeitenArg2, SeitenArg3};
        elternAufbau.push_back(ElternAufbau);
        Feld(form, &werte[2], 0);
        Feld(form, &werte[3], 50);
    };
    Bauplaene()[22] = [&, plan = Bauplaene()[22]](TzqForm* form) {
        elternAufbau.push_back(ElternAufbau);
        plan(form);
    };

    P_ZeigeSeite(23, false, false, nullptr, 0, 5, 6, 7);

    EXPECT_EQ(Aufbauten()[23], 1);
    EXPECT_EQ(Aufbauten()[22], 1);
    EXPECT_EQ(argumente, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(elternAufbau, (std::vector<bool>{false, true})); // the child first
    EXPECT_EQ(SeitenArg1, -1);
    EXPECT_FALSE(ElternAufbau);
    EXPECT_FALSE(ElternAnzeige);
    EXPECT_TRUE(daten0->Visible());
    EXPECT_TRUE(daten1->Visible());
    EXPECT_EQ(daten0->Seite, 22);
    EXPECT_EQ(daten1->Seite, 23);
    EXPECT_EQ(AktDatenForm, daten1);
    EXPECT_EQ(f_AktuelleSeite(), 23);
    EXPECT_EQ(daten1->Caption(), " Auftraggeber");
    // Only the page itself counts a visit and enters the history.
    EXPECT_EQ(AblaTab[23].Besuche, 1);
    EXPECT_EQ(AblaTab[22].Besuche, 0);
    EXPECT_EQ(Historie[0].Seite, 23);
    EXPECT_EQ(Historie[1].Seite, 0);
    // The parent's field looks focused but the keyboard goes to the child's.
    EXPECT_EQ(AblaTab[22].FokusFeld, daten0->Felder[1]);
    EXPECT_TRUE(F(daten0->Felder[1]).Fokus);
    EXPECT_EQ(AblaTab[23].FokusFeld, daten1->Felder[1]);
    EXPECT_TRUE(NurFelderVon(daten1));
    EXPECT_EQ(Toene, std::vector<int>{2});
    EXPECT_GE(Neuzeichnungen, 1);
}

TEST_F(Seitenanzeige, TheBuilderMayChooseTheCaptionOnOneLine) {
    FensterAnlegen();
    Registrieren({22});
    Bauplaene()[22] = [](TzqForm*) { SeitenTitel = "Projekt\r\nMuster\nHaus\rB"; };
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_EQ(daten0->Caption(), " Projekt Muster Haus B");
}

TEST_F(Seitenanzeige, AnUnregisteredPageShowsItsCaptionOnAnEmptyWindow) {
    Tst[1633] = "Projekt|Projekte";
    FensterAnlegen();
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_TRUE(daten0->Visible());
    EXPECT_EQ(daten0->Caption(), " Projekt");
    EXPECT_EQ(daten0->Felder.Benutzt, 0);
    EXPECT_GT(daten0->Width(), 0);
}

TEST_F(Seitenanzeige, PagesOutsideTheTableOrUndefinedOpenNothing) {
    FensterAnlegen();
    Registrieren({22});
    for (int seite : {0, 13, 144, 164, 255, -1, 1000})
        P_ZeigeSeite(seite, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_TRUE(Aufbauten().empty());
    for (TzqForm* f :
         {static_cast<TzqForm*>(liste), static_cast<TzqForm*>(daten0), static_cast<TzqForm*>(daten1)})
        EXPECT_FALSE(f->Visible());
    // The history takes a defined number even when the table has no such page.
    EXPECT_EQ(Historie[0].Seite, 144);
    EXPECT_EQ(Historie[1].Seite, 13);
    EXPECT_EQ(Historie[2].Seite, 0);
}

TEST_F(Seitenanzeige, TheElementListOpensInPlaceOfItsDataPageUnlessKept) {
    Anlage(2);
    FensterAnlegen();
    Registrieren({57, 58});
    P_ZeigeSeite(58, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_TRUE(liste->Visible());
    EXPECT_EQ(liste->Seite, 57);
    EXPECT_FALSE(daten0->Visible());
    EXPECT_EQ(Aufbauten()[58], 0);
    EXPECT_EQ(liste->BorderIcons(), TBorderIcons{});

    P_ZeigeSeite(58, false, true, nullptr, 0, -1, -1, -1);
    EXPECT_TRUE(liste->Visible());
    EXPECT_TRUE(daten0->Visible());
    EXPECT_EQ(daten0->Seite, 58);
    EXPECT_EQ(Aufbauten()[58], 1);
    // A data page under an element list keeps its window buttons.
    EXPECT_EQ(daten0->BorderIcons(), (TBorderIcons{biSystemMenu, biMaximize}));
}

TEST_F(Seitenanzeige, APageChosenAgainComesInFrontOfTheWindowThatCoveredIt) {
    // The appliance list stays open under the data page of one record; choosing the list
    // from the menu again must bring it to the front, not leave it behind the data page.
    Anlage(2);
    FensterAnlegen();
    Registrieren({57, 58});
    P_ZeigeSeite(58, false, true, nullptr, 0, -1, -1, -1);
    ASSERT_TRUE(liste->Visible());
    ASSERT_TRUE(daten0->Visible());
    ASSERT_TRUE(daten0->Active());

    P_ZeigeSeite(58, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_EQ(liste->Seite, 57);
    EXPECT_TRUE(liste->Active());
    // As when the user clicks the list: the data page over it closes.
    EXPECT_FALSE(daten0->Visible());

    // A rebuild after an edit keeps the window the user works in where it is.
    P_ZeigeSeite(58, false, true, nullptr, 0, -1, -1, -1);
    ASSERT_TRUE(daten0->Active());
    AktDatenForm = liste;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_TRUE(daten0->Active());
    EXPECT_TRUE(daten0->Visible());
}

TEST_F(Seitenanzeige, WithOneApplianceTheDataPageTakesTheListsPlaceAndClosesIt) {
    Anlage(1);
    FensterAnlegen();
    Registrieren({57, 58});
    P_ZeigeSeite(57, false, false, nullptr, 0, -1, -1, -1);
    ASSERT_TRUE(liste->Visible());
    // The list is made current so that a close with return would commit it.
    AktDatenForm = liste;

    P_ZeigeSeite(58, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_TRUE(daten0->Visible());
    EXPECT_EQ(daten0->Seite, 58);
    EXPECT_FALSE(liste->Visible());
    EXPECT_EQ(Uebernahmen, 0);
    EXPECT_EQ(daten0->BorderIcons(), TBorderIcons{});
    EXPECT_TRUE(SchliessenMitRueckkehr);
}

TEST_F(Seitenanzeige, TheElementListFocusesTheElementAskedForOrTheOneJustChosen) {
    Anlage(3);
    FensterAnlegen();
    Registrieren({46, 57});
    Bauplaene()[57] = [](TzqForm* form) {
        Feld(form, nullptr, 0, 0, "Kopf 3");
        for (int n = 1; n <= 3; ++n)
            Feld(form, nullptr, 18 * n, n, std::string(1, f_ZahlZeichen(n)) + " Kessel");
    };
    // The page argument names the element by its code character.
    P_ZeigeSeite(57, false, false, nullptr, 0, 2, -1, -1);
    EXPECT_EQ(F(AblaTab[57].FokusFeld).Nr, 2);
    // An element just chosen keeps the list's focus on its line; the heading does not count.
    SeitenDienste().NeuerWertText = [] { return std::string("3 Kessel"); };
    E2BFokusHalten = true;
    P_ZeigeSeite(57, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_EQ(F(AblaTab[57].FokusFeld).Nr, 3);
    E2BFokusHalten = false;

    // The rooms' list finds the element by its field number; a builder of a page that edits
    // no project data switches the change report off until the next page opens.
    Bauplaene()[46] = [](TzqForm* form) {
        Feld(form, nullptr, 0, 5, "a");
        Feld(form, nullptr, 18, 7, "b");
        AenderungMelden = false;
    };
    P_ZeigeSeite(46, false, false, nullptr, 0, 7, -1, -1);
    EXPECT_EQ(F(AblaTab[46].FokusFeld).Nr, 7);
    EXPECT_FALSE(AenderungMelden);
    P_ZeigeSeite(57, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_TRUE(AenderungMelden);
}

TEST_F(Seitenanzeige, TheVisitCounterStopsAtOneMillion) {
    FensterAnlegen();
    AblaTab[22].Besuche = 999999;
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_EQ(AblaTab[22].Besuche, 1000000);
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_EQ(AblaTab[22].Besuche, 1000000);
}

TEST_F(Seitenanzeige, EveryBuildTakesThePoolsFromIndexOneAndHidesWhatIsLeftOver) {
    FensterAnlegen();
    Registrieren({22});
    std::vector<TRealWert> werte(3);
    int felder = 3, texte = 2;
    Bauplaene()[22] = [&](TzqForm* form) {
        for (int i = 0; i < felder; ++i)
            Feld(form, &werte[static_cast<std::size_t>(i)], 50 * i);
        for (int i = 0; i < texte; ++i)
            form->Texte.Naechstes()->SetVisible(true);
    };
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    TMV* erstes = daten0->Felder[1];
    EXPECT_TRUE(F(daten0->Felder[3]).Gezeigt);
    EXPECT_TRUE(daten0->Texte[2]->Visible());

    felder = 1;
    texte = 1;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(daten0->Felder.Benutzt, 1);
    EXPECT_EQ(daten0->Felder[1], erstes);
    EXPECT_TRUE(F(erstes).Gezeigt);
    EXPECT_FALSE(F(daten0->Felder[2]).Gezeigt);
    EXPECT_FALSE(F(daten0->Felder[3]).Gezeigt);
    EXPECT_TRUE(daten0->Texte[1]->Visible());
    EXPECT_FALSE(daten0->Texte[2]->Visible());
    EXPECT_EQ(daten0->Felder.Erzeugt(), 90); // nothing made or freed
}

TEST_F(Seitenanzeige, ARebuildKeepsThePageItsRecordsFocusAndTheScrollPosition) {
    FensterAnlegen();
    Registrieren({22});
    std::vector<TRealWert> werte(60);
    bool davor = true;
    TRealWert neu;
    Bauplaene()[22] = [&](TzqForm* form) {
        // Without the field in front every other field takes the pool slot before.
        if (davor) Feld(form, &neu, 10);
        for (int i = 0; i < 60; ++i)
            Feld(form, &werte[static_cast<std::size_t>(i)], 60 + 50 * i);
    };
    P_ZeigeSeite(22, false, false, &werte[35], 0, -1, -1, -1);
    TMV* fokus = AblaTab[22].FokusFeld;
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(F(fokus).Daten, &werte[35]);
    EXPECT_EQ(Tastaturfokus.back(), fokus);
    EXPECT_EQ(Historie[0].Daten, &werte[35]);

    // Up to four rows of 50 pixels and the 54-pixel margin stay above the field.
    TControlScrollBar& leiste = daten0->VertScrollBar();
    ASSERT_TRUE(leiste.IsScrollBarVisible());
    const int y = F(fokus).Zeile;
    const int erwartet = std::min(y - (4 * 50 + 54), leiste.Range() - daten0->ClientHeight());
    EXPECT_EQ(leiste.Position(), erwartet);
    EXPECT_EQ(erwartet, y - 254); // not cut by the end of the content

    davor = false;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(daten0->Seite, 22);
    EXPECT_EQ(Aufbauten()[22], 2);
    TMV* danach = AblaTab[22].FokusFeld;
    EXPECT_NE(danach, fokus);
    EXPECT_EQ(F(danach).Daten, &werte[35]);
    EXPECT_TRUE(F(danach).Fokus);
    EXPECT_FALSE(F(fokus).Fokus);
    EXPECT_EQ(leiste.Position(), erwartet);
    // A rebuild is no new visit of the history and no page sound.
    EXPECT_EQ(Historie[1].Seite, 0);
    EXPECT_EQ(Toene.size(), 1u);
}

TEST_F(Seitenanzeige, ModeAndRecordChooseTheFocusedField) {
    FensterAnlegen();
    Registrieren({22});
    std::vector<TRealWert> werte(3);
    Felder(22, werte, 3);
    P_ZeigeSeite(22, false, false, nullptr, 2, -1, -1, -1);
    EXPECT_EQ(AblaTab[22].FokusFeld, daten0->Felder[3]);
    P_ZeigeSeite(22, false, false, nullptr, 1, -1, -1, -1);
    EXPECT_EQ(AblaTab[22].FokusFeld, daten0->Felder[1]);
    P_SeiteAktualisieren(false, &werte[1]);
    EXPECT_EQ(AblaTab[22].FokusFeld, daten0->Felder[2]);
    // Mode 0 keeps the remembered field.
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_EQ(AblaTab[22].FokusFeld, daten0->Felder[2]);
    EXPECT_EQ(Tastaturfokus.back(), daten0->Felder[2]);
}

TEST_F(Seitenanzeige, AHiddenOrMissingFocusFieldGivesWayToTheFirstShownField) {
    FensterAnlegen();
    Registrieren({22});
    std::vector<TRealWert> werte(3);
    Bauplaene()[22] = [&](TzqForm* form) {
        Feld(form, &werte[0], 0);
        Feld(form, &werte[1], 50);
        F(form->Felder[1]).Soll = false; // placed but not shown
    };
    P_ZeigeSeite(22, false, false, nullptr, 1, -1, -1, -1);
    EXPECT_EQ(AblaTab[22].FokusFeld, daten0->Felder[2]);
    EXPECT_EQ(F(daten0->Felder[2]).Art, 'R');
    EXPECT_FALSE(AutoOeffnenBereit);
}

TEST_F(Seitenanzeige, AFocusedPageLinkFieldIsReadyToOpenByItself) {
    FensterAnlegen();
    Registrieren({22});
    TRealWert wert;
    Bauplaene()[22] = [&](TzqForm* form) { F(Feld(form, &wert, 0)).Art = 'F'; };
    ZeitSeitFokus = 17;
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_TRUE(AutoOeffnenBereit);
    EXPECT_EQ(ZeitSeitFokus, 0);
}

TEST_F(Seitenanzeige, APostBuildCheckBuildsThePageTwiceExceptOnTheSearchPages) {
    Anlage(1);
    FensterAnlegen();
    Registrieren({22, 58, 77});
    for (int seite : {22, 77})
        Bauplaene()[seite] = [](TzqForm*) { NachAufbauPruefung = [](double x) { return x == 1.0; }; };
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_EQ(Aufbauten()[22], 2);
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(Aufbauten()[22], 4);
    P_ZeigeSeite(77, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_EQ(Aufbauten()[77], 1);
    EXPECT_EQ(Aufbauten()[58], 1); // its parent, once
}

TEST_F(Seitenanzeige, ADisplayAskedForWhileABuilderRunsFollowsTheFinishedPage) {
    FensterAnlegen();
    Registrieren({22, 23});
    std::vector<TRealWert> werte(3);
    std::vector<int> benutztAmEnde;
    bool weiter = true;
    Bauplaene()[22] = [&](TzqForm* form) {
        Feld(form, &werte[0], 0);
        Feld(form, &werte[1], 50);
        if (weiter) {
            weiter = false;
            P_ZeigeSeite(23, false, false, nullptr, 0, 4, -1, -1);
            P_SeiteAktualisieren(false, nullptr); // the later wish wins
            P_ZeigeSeite(23, false, false, nullptr, 0, 4, -1, -1);
        }
        Feld(form, &werte[2], 100);
        benutztAmEnde.push_back(form->Felder.Benutzt);
    };
    int argument = 0;
    Bauplaene()[23] = [&](TzqForm*) { argument = SeitenArg1; };

    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    // The page being built was never emptied under its builder.
    for (int n : benutztAmEnde)
        EXPECT_EQ(n, 3);
    EXPECT_EQ(Aufbauten()[23], 1);
    EXPECT_EQ(argument, 4);
    EXPECT_TRUE(daten1->Visible());
    EXPECT_EQ(daten1->Seite, 23);
    EXPECT_EQ(Historie[0].Seite, 23);
    EXPECT_EQ(Historie[1].Seite, 22);
}

TEST_F(Seitenanzeige, WhileLockedNothingIsShownOrRebuilt) {
    FensterAnlegen();
    Registrieren({22});
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    SeitenSperre = true;
    P_SeiteAktualisieren(false, nullptr);
    P_ZeigeSeite(23, false, false, nullptr, 0, -1, -1, -1);
    SeitenSperre = false;
    EXPECT_EQ(Aufbauten()[22], 1);
    EXPECT_EQ(Historie[0].Seite, 22);
    EXPECT_FALSE(daten1->Visible());
}

// The navigator window of the shell, as far as the display knows it.
class Navigator : public TzqForm {
  public:
    explicit Navigator(TComponent* owner) : TzqForm(owner) {
        FormtypSetzen(FormtypWoFi);
        PoolsAnlegen(1, 0, 0, 0, 0, 0, 0, 0);
    }
};

TEST_F(Seitenanzeige, PageOneSixtyThreeClosesTheOpenNavigatorAndRecordsNothing) {
    FensterAnlegen();
    auto* navigator = new Navigator(Application);
    P_SeitenTabelleAufbauen(true);
    Registrieren({163});
    P_ZeigeSeite(163, false, false, nullptr, 0, -1, -1, -1);
    ASSERT_TRUE(navigator->Visible());
    EXPECT_EQ(Aufbauten()[163], 1);
    P_ZeigeSeite(163, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_FALSE(navigator->Visible());
    EXPECT_EQ(Aufbauten()[163], 1);
    EXPECT_EQ(Historie[0].Seite, 0);
}

TEST_F(Seitenanzeige, AStandalonePageHangsBelowTheNearestVisibleLowerWindow) {
    FensterAnlegen();
    Registrieren({22, 14});
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    P_ZeigeSeite(14, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_EQ(AblaTab[14].Eltern, 22);
    EXPECT_TRUE(daten0->Visible());
    EXPECT_TRUE(daten1->Visible());
    EXPECT_EQ(Aufbauten()[22], 2);
}

TEST_F(Seitenanzeige, ClosingAChildWindowShowsTheParentAgainWithoutTheSound) {
    FensterAnlegen();
    Registrieren({22, 23});
    std::vector<TRealWert> werte(2);
    Felder(22, werte, 1);
    P_ZeigeSeite(23, false, false, nullptr, 0, -1, -1, -1);
    Toene.clear();
    daten1->Close();
    EXPECT_FALSE(daten1->Visible());
    EXPECT_EQ(Historie[0].Seite, 22);
    EXPECT_EQ(AktDatenForm, daten0);
    EXPECT_EQ(Aufbauten()[22], 2);
    EXPECT_TRUE(Toene.empty());
    EXPECT_TRUE(SeitenKlang);
}

TEST_F(Seitenanzeige, AStandalonePageClosedByTheUserOpensAgainEveryTime) {
    // The print page's case: closed by its close box, or its window destroyed by the
    // window system, it must come back on the next display.
    FensterAnlegen();
    Registrieren({22, 14});
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    for (const bool zerstoert : {false, true, false, true}) {
        SCOPED_TRACE(zerstoert ? "window destroyed" : "close box");
        P_ZeigeSeite(14, false, false, nullptr, 0, -1, -1, -1);
        ASSERT_TRUE(daten1->Visible());
        if (zerstoert)
            vcl::testing::DestroyNativeWindow(daten1);
        else
            daten1->Close();
        vcl::testing::Pump(20);
        EXPECT_FALSE(daten1->Visible());
        EXPECT_TRUE(daten0->Visible());
        P_ZeigeSeite(14, false, false, nullptr, 0, -1, -1, -1);
        EXPECT_TRUE(daten1->Visible());
        EXPECT_TRUE(daten1->WaitUntilOnScreen(2000));
        EXPECT_EQ(daten1->Seite, 14);
        daten1->Close();
    }
}

TEST_F(Seitenanzeige, AStandalonePageMinimisedByTheUserComesBackWhenShownAgain) {
    // The print page minimised with its title bar's button still counts as shown: the
    // next display must restore it, not only place it.
    FensterAnlegen();
    Registrieren({22, 14});
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    P_ZeigeSeite(14, false, false, nullptr, 0, -1, -1, -1);
    ASSERT_TRUE(daten1->Visible());
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        vcl::testing::MinimizeNativeWindow(daten1);
        ASSERT_TRUE(daten1->Minimized());
        P_ZeigeSeite(14, false, false, nullptr, 0, -1, -1, -1);
        vcl::testing::Pump(20);
        EXPECT_TRUE(daten1->Visible());
        EXPECT_FALSE(daten1->Minimized());
        EXPECT_TRUE(daten1->WaitUntilOnScreen(2000));
        EXPECT_EQ(daten1->Seite, 14);
    }
    EXPECT_TRUE(daten0->Visible());
    EXPECT_FALSE(daten0->Minimized());
}

TEST_F(Seitenanzeige, AWindowMaximisedByTheUserStaysMaximisedWhenItsPageIsBuiltAgain) {
    FensterAnlegen();
    Registrieren({22, 14});
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    P_ZeigeSeite(14, false, false, nullptr, 0, -1, -1, -1);
    ASSERT_TRUE(daten1->Visible());
    ASSERT_GT(daten1->SollBreite, 0);
    vcl::testing::MaximizeNativeWindow(daten1);
    ASSERT_EQ(daten1->WindowState(), wsMaximized);
    const TRect gross = daten1->BoundsRect();
    ASSERT_GT(gross.Width(), daten1->SollBreite);
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        P_ZeigeSeite(14, false, false, nullptr, 0, -1, -1, -1);
        vcl::testing::Pump(20);
        EXPECT_EQ(daten1->WindowState(), wsMaximized);
        EXPECT_EQ(daten1->BoundsRect(), gross);
    }
}

TEST_F(Seitenanzeige, ScrollingCopesWithFieldsThatShareTheirRow) {
    FensterAnlegen();
    Registrieren({22});
    TRealWert a, b, c;
    Bauplaene()[22] = [&](TzqForm* form) {
        Feld(form, &a, 100);
        Feld(form, &b, 100);
        Feld(form, &c, 1500);
    };
    P_ZeigeSeite(22, false, false, &c, 0, -1, -1, -1);
    // The pitch of one row stands in for the missing one: four rows of 18 and the margin.
    TControlScrollBar& leiste = daten0->VertScrollBar();
    EXPECT_EQ(leiste.Position(), std::min(1500 - (4 * 18 + 54), leiste.Range() - daten0->ClientHeight()));
    // A field in the upper two thirds scrolls to the top.
    P_SeiteAktualisieren(false, &a);
    EXPECT_EQ(leiste.Position(), 0);
}

TEST_F(Seitenanzeige, TheTopmostDataWindowIsSearchedFromTheResultsDown) {
    FensterAnlegen();
    EXPECT_EQ(f_OberstesDatenFormular(), nullptr);
    liste->Show();
    EXPECT_EQ(f_OberstesDatenFormular(), liste);
    daten2->Show();
    EXPECT_TRUE(f_IstOberstesDatenFormular(daten2));
    ergebnis1->Show();
    EXPECT_EQ(f_OberstesDatenFormular(), ergebnis1);
    EXPECT_FALSE(f_IstOberstesDatenFormular(nullptr));

    // A window without fields becomes current but not the data window.
    auto* ohne = new Navigator(Application);
    AktDatenForm = daten2;
    P_AktuellesFormularSetzen(ohne);
    EXPECT_EQ(AktForm, ohne);
    EXPECT_EQ(AktDatenForm, daten2);
}

TEST_F(Seitenanzeige, AParentChainThatLoopsEndsTheDisplay) {
    FensterAnlegen();
    Registrieren({22, 23});
    // A table damaged by hand: page 22 below its own child.
    AblaTab[22].Eltern = 23;
    P_ZeigeSeite(23, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_GE(Aufbauten()[23], 1);
    EXPECT_TRUE(daten1->Visible());
}

} // namespace
} // namespace ofenix::testing

namespace ofenix::testing {
namespace {

TEST_F(Seitenanzeige, BandsAsWideAndTallAsTheWindowBringUpNoScrollBar) {
    FensterAnlegen();
    Registrieren({118});
    TRealWert a;
    Bauplaene()[118] = [&](TzqForm* form) {
        P_FarbBalken(form, 10, 40, vcl::clWhite, false);
        P_FarbBalken(form, 50, 0, vcl::clWhite, true); // to the window's bottom
        Feld(form, &a, 20);
    };
    P_ZeigeSeite(118, false, false, nullptr, 0, -1, -1, -1);
    ASSERT_TRUE(ergebnis0->Visible());
    EXPECT_FALSE(ergebnis0->HorzScrollBar().IsScrollBarVisible());
    EXPECT_FALSE(ergebnis0->VertScrollBar().IsScrollBarVisible());
    // Content below the window's bottom still scrolls.
    Bauplaene()[118] = [&](TzqForm* form) { Feld(form, &a, 3000); };
    P_ZeigeSeite(118, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_TRUE(ergebnis0->VertScrollBar().IsScrollBarVisible());
    EXPECT_FALSE(ergebnis0->HorzScrollBar().IsScrollBarVisible());
}

} // namespace
} // namespace ofenix::testing
