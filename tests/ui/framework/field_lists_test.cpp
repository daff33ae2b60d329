// The lists of the fields: drop-down size and place against the room on the screen,
// keyboard and mouse inside a list, the type-ahead search and the L list in place.
#include <gtest/gtest.h>

#include "model/shell_services.h"
#include "model/user_config.h"
#include "tests/ui/framework/field_fixture.h"

using namespace ofenix;
using namespace ofenix::testing;
using namespace vcl;
namespace vt = vcl::testing;

TEST(KlappGeometrie, AgainstTheRoomOnTheScreen) {
    struct Fall {
        const char* name;
        TRect raum;
        TPoint o;
        int oben, links, breite, gesamt, breiteVorgabe;
        TKlappGeometrie erwartet; // Dy, Dx, Hoehe, Breite
    };
    const TRect bild = Rect(0, 0, 1024, 768);
    const Fall faelle[] = {
        {"short list below", bild, {0, 0}, 100, 10, 200, 80, 184, {21, 0, 84, 200}},
        {"near the bottom, the whole list fits above",
         bild,
         {0, 0},
         700,
         10,
         200,
         300,
         184,
         {-304, 0, 304, 200}},
        {"room below 200, less above: down with a scroll bar",
         Rect(0, 0, 1024, 375),
         {0, 0},
         150,
         10,
         150,
         320,
         250,
         {21, 0, 204, 266}},
        {"more than twice the room above: up, cut to it",
         Rect(0, 0, 1024, 700),
         {0, 0},
         600,
         10,
         200,
         1000,
         184,
         {-600, 0, 600, 200}},
        {"an empty list is still 24 high", bild, {0, 0}, 100, 10, 200, 0, 184, {21, 0, 24, 200}},
        {"shifted left by the overflow", bild, {20, 0}, 100, 900, 200, 80, 184, {21, -96, 84, 200}},
        {"the room's top is the main window's top",
         Rect(0, 300, 1024, 768),
         {0, 0},
         700,
         10,
         200,
         600,
         184,
         {-400, 0, 400, 200}},
        {"field origin on the screen counts", bild, {0, 400}, 300, 10, 200, 300, 184, {-304, 0, 304, 200}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        const TKlappGeometrie g =
            f_KlappGeometrie(c.raum, c.o, c.oben, c.links, 21, c.breite, c.gesamt, 0, c.breiteVorgabe);
        EXPECT_EQ(g.KlappDy, c.erwartet.KlappDy);
        EXPECT_EQ(g.KlappDx, c.erwartet.KlappDx);
        EXPECT_EQ(g.KlappHoehe, c.erwartet.KlappHoehe);
        EXPECT_EQ(g.KlappBreite, c.erwartet.KlappBreite);
    }
}

namespace {

class ListenTest : public FeldTest {
  protected:
    // An A field with the given lines in its list, opened.
    LogFeld* Offen(const std::vector<std::string>& zeilen, char art = 'A') {
        LogFeld* f = Neu(art);
        f->zeilen = zeilen;
        f->Aufklappen(true);
        log.clear();
        return f;
    }
    static std::vector<std::string> Reihe(int n) {
        std::vector<std::string> z;
        for (int i = 1; i <= n; ++i)
            z.push_back(std::to_string(i) + ";;;;;;Zeile " + std::to_string(i));
        return z;
    }
    static int Zeile(LogFeld* f) { return f->AktiveListe()->ItemIndex(); }
    static std::string Gewaehlt(LogFeld* f) {
        const int i = Zeile(f);
        return i >= 0 ? f->Eintraege().Eintrag(i)->Text1 : "";
    }
};

} // namespace

TEST_F(ListenTest, DropDownIsPlacedBelowTheFieldAndFilledEachTimeItOpens) {
    FeldDienste().KlappRaum = [](const TRect&) { return Rect(0, 0, 1024, 768); };
    LogFeld* f = Neu('A');
    f->zeilen = Reihe(5);
    f->WertSetzen(3);
    f->Aufklappen(true);
    EXPECT_TRUE(f->Offen());
    EXPECT_EQ(log, (Log{"Fuellen", "Markiert Zeile 3"}));
    const TPoint o = form->ClientOrigin();
    EXPECT_EQ(f->KlappForm()->BoundsRect(), Bounds(o.X + 100, o.Y + 30 + 21, 200, 84));
    EXPECT_EQ(f->KlappListe()->BoundsRect(), Bounds(0, 0, 200, 84));
    EXPECT_TRUE(f->KlappForm()->Visible());
    EXPECT_EQ(f->KlappListe()->Items().Count(), 5);
    EXPECT_EQ(Zeile(f), 2); // the entry of the field's value
    EXPECT_EQ(f->MarkierterEintrag, 2);
    // Closing hides and empties the list; opening fills it anew.
    f->Aufklappen(false);
    EXPECT_FALSE(f->KlappForm()->Visible());
    EXPECT_EQ(f->Eintraege().Count(), 0);
    EXPECT_EQ(f->KlappListe()->Items().Count(), 0);
    f->Aufklappen(true);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Fuellen"), 2);
    // Focus leaving the field closes it.
    f->FokusZustand(false);
    EXPECT_FALSE(f->Offen());
    EXPECT_FALSE(f->KlappForm()->Visible());
}

TEST_F(ListenTest, RListShowsTheNearestValue) {
    LogFeld* f = Neu('R');
    f->zeilen = {"100;;;;;;DN 100", "125;;;;;;DN 125", "150;;;;;;DN 150"};
    f->WertSetzen(130);
    f->Aufklappen(true);
    EXPECT_EQ(Zeile(f), 1);
    f->Aufklappen(false);
    LogFeld* a = Neu('A');
    a->zeilen = f->zeilen;
    a->WertSetzen(130); // not in the list: nothing selected, the list from the top
    a->Aufklappen(true);
    EXPECT_EQ(Zeile(a), -1);
    EXPECT_EQ(a->KlappListe()->TopIndex(), 0);
}

TEST_F(ListenTest, TypeAheadSearchesFromTheTopWithANoHitMark) {
    LogFeld* f = Offen({"1;;;;;;Bogen 90", "2;;;;;;DN 100", "3;;;;;;DN 150 / 160", "4;;;;;;Rohr",
                        "5;;;;;;DN 150 / 180", "6;;;;;;DN 200"});
    TzqMultiEditListBox* l = f->KlappListe();
    TzqMultiEditSForm* s = f->SuchForm();
    vt::TypeText("dn15", l);
    EXPECT_EQ(s->SuchText, "DN15");
    EXPECT_EQ(s->SuchLabel->Caption(), "DN15");
    EXPECT_TRUE(s->Visible());
    EXPECT_EQ(Gewaehlt(f), "DN 150 / 160");
    // Right and Left step to the next and previous hit.
    vt::SendKey(VK_RIGHT, {}, l);
    EXPECT_EQ(Gewaehlt(f), "DN 150 / 180");
    vt::SendKey(VK_RIGHT, {}, l);
    EXPECT_EQ(Gewaehlt(f), "DN 150 / 180");
    EXPECT_EQ(s->SuchLabel->Caption(), "DN15  (?)");
    vt::SendKey(VK_LEFT, {}, l);
    EXPECT_EQ(Gewaehlt(f), "DN 150 / 160");
    EXPECT_EQ(s->SuchLabel->Caption(), "DN15");
    // Backspace searches again from the top.
    vt::SendKey(VK_BACK, {}, l);
    EXPECT_EQ(s->SuchText, "DN1");
    EXPECT_EQ(Gewaehlt(f), "DN 100");
    // No hit: the mark, the selection stays.
    vt::TypeText("x", l);
    EXPECT_EQ(s->SuchLabel->Caption(), "DN1X  (?)");
    EXPECT_EQ(Gewaehlt(f), "DN 100");
    // Words separated by a blank each have to occur.
    for (int i = 0; i < 4; ++i)
        vt::SendKey(VK_BACK, {}, l);
    EXPECT_TRUE(s->SuchText.empty());
    EXPECT_FALSE(s->Visible());
    vt::TypeText("180 dn", l);
    EXPECT_EQ(Gewaehlt(f), "DN 150 / 180");
    // Up and Down end the search.
    vt::SendKey(VK_UP, {}, l);
    EXPECT_TRUE(s->SuchText.empty());
    EXPECT_EQ(Gewaehlt(f), "Rohr");
}

TEST_F(ListenTest, TypingOnTheFieldOpensTheListAndStartsTheSearch) {
    LogFeld* f = Neu('A');
    f->FreiTextSetzen(false);
    f->zeilen = {"1;;;;;;Gas", "2;;;;;;Holz", "3;;;;;;Heizoel"};
    f->FokusZustand(true);
    vt::TypeText("h", f->TextPanel());
    EXPECT_TRUE(f->Offen());
    EXPECT_EQ(f->SuchForm()->SuchText, "H");
    EXPECT_EQ(Gewaehlt(f), "Holz");
    // A control character reaches the hook instead.
    f->Aufklappen(false);
    log.clear();
    char tab = '\t';
    f->TextPanel()->KeyPress(tab);
    EXPECT_EQ(log, (Log{"Gedrueckt 9"}));
}

TEST_F(ListenTest, TypingIntoALockedFieldSaysHowToUnlockItInsteadOfSearching) {
    // A value kept by the automatic (the fan pressure of a condensing boiler): the digits
    // must not open a search whose choice the lock refuses.
    for (char art : {'A', 'R'}) {
        SCOPED_TRACE(art);
        LogFeld* f = Neu(art);
        f->FreiTextSetzen(false);
        f->zeilen = {"50;;;;;;50", "100;;;;;;100"};
        f->EditierbarSetzen(false);
        f->FokusZustand(true);
        log.clear();
        vt::TypeText("1", f->TextPanel());
        EXPECT_FALSE(f->Offen());
        EXPECT_TRUE(f->SuchForm() == nullptr || f->SuchForm()->SuchText.empty());
        EXPECT_EQ(std::count(log.begin(), log.end(), "Gesperrt"), 1);
        // Typed into a list opened all the same (on entering the field), the digits start no
        // search either: the list closes with the same word.
        f->EditierbarSetzen(true);
        f->Aufklappen(true);
        f->EditierbarSetzen(false);
        ASSERT_TRUE(f->Offen());
        log.clear();
        vt::TypeText("8", f->KlappListe());
        EXPECT_FALSE(f->Offen());
        EXPECT_TRUE(f->SuchForm() == nullptr || f->SuchForm()->SuchText.empty());
        EXPECT_EQ(std::count(log.begin(), log.end(), "Gesperrt"), 1);
        // A list opened all the same (by code) refuses Enter with the same word and closes.
        f->EditierbarSetzen(true);
        f->Aufklappen(true);
        f->EditierbarSetzen(false);
        vt::SendKey(VK_DOWN, {}, f->KlappListe());
        ASSERT_GE(f->KlappListe()->ItemIndex(), 0);
        log.clear();
        vt::SendKey(VK_RETURN, {}, f->KlappListe());
        EXPECT_FALSE(f->Offen());
        EXPECT_NE(std::find(log.begin(), log.end(), "Gesperrt"), log.end());
        EXPECT_TRUE(f->uebernommen.empty());
        delete f;
    }
}

TEST_F(ListenTest, ASearchListCommitsOnEnterAndOnDoubleClick) {
    LogFeld* f = Neu('R');
    f->FreiTextSetzen(false);
    f->zeilen = {"50;;;;;;50", "100;;;;;;100", "150;;;;;;150"};
    f->FokusZustand(true);
    // The first key opens the list, which takes the keyboard for the rest.
    vt::TypeText("1", f->TextPanel());
    ASSERT_TRUE(f->Offen());
    vt::TypeText("0", f->KlappListe());
    EXPECT_EQ(f->SuchForm()->SuchText, "10");
    vt::SendKey(VK_RETURN, {}, f->KlappListe());
    EXPECT_EQ(f->uebernommen, "100");
    f->Aufklappen(false);
    f->uebernommen.clear();
    vt::TypeText("1", f->TextPanel());
    ASSERT_TRUE(f->Offen());
    vt::TypeText("5", f->KlappListe());
    TzqMultiEditListBox* l = f->KlappListe();
    const TRect r = l->ItemRect(l->ItemIndex());
    vt::DoubleClick(l, r.Left + 10, r.Top + 5);
    EXPECT_EQ(f->uebernommen, "150");
}

TEST_F(ListenTest, KeysSkipSeparatorsAndMarksAndStopAtTheEnds) {
    LogFeld* f = Offen({"1;;;;;;eins", "-2;;;;;;", "-3;;;;;;Marke", "2;;;;;;zwei", "-4;;;;;;minus vier"});
    TzqMultiEditListBox* l = f->KlappListe();
    vt::SendKey(VK_DOWN, {}, l);
    EXPECT_EQ(Gewaehlt(f), "eins");
    vt::SendKey(VK_DOWN, {}, l);
    EXPECT_EQ(Gewaehlt(f), "zwei");
    vt::SendKey(VK_DOWN, {}, l);
    EXPECT_EQ(Gewaehlt(f), "minus vier"); // -4 may be chosen
    vt::SendKey(VK_DOWN, {}, l);
    EXPECT_EQ(Gewaehlt(f), "minus vier");
    vt::SendKey(VK_UP, {}, l);
    vt::SendKey(VK_UP, {}, l);
    EXPECT_EQ(Gewaehlt(f), "eins");
    vt::SendKey(VK_UP, {}, l);
    EXPECT_EQ(Gewaehlt(f), "eins");
    vt::SendKey(VK_END, {}, l);
    EXPECT_EQ(Gewaehlt(f), "minus vier");
    vt::SendKey(VK_HOME, {}, l);
    EXPECT_EQ(Gewaehlt(f), "eins");
    // A mark cannot be chosen: a click on it picks nothing.
    AktionMouseDownInListe = 3;
    log.clear();
    const TRect r = l->ItemRect(2);
    vt::Click(l, r.Left + 10, r.Top + 5);
    EXPECT_TRUE(f->uebernommen.empty());
    EXPECT_TRUE(std::none_of(log.begin(), log.end(),
                             [](const std::string& s) { return s.rfind("Markiert", 0) == 0; }));
    // Other keys reach the hook; Enter chooses, Esc closes.
    vt::SendKey(VK_HOME, {}, l);
    log.clear();
    vt::SendKey(VK_RETURN, {}, l);
    EXPECT_EQ(log, (Log{"Runter 13", "Uebernehmen eins", "Hoch 13"}));
    vt::SendKey(VK_ESCAPE, {}, l);
    EXPECT_FALSE(f->Offen());
}

TEST_F(ListenTest, ListClickModes) {
    struct Fall {
        int modus;
        Log erster, zweiter, anderer;
    };
    const Fall faelle[] = {
        {1, {"Markiert Zeile 2"}, {"Markiert Zeile 2"}, {"Markiert Zeile 4"}},
        {2, {"Markiert Zeile 2"}, {"Uebernehmen Zeile 2"}, {"Markiert Zeile 4"}},
        {3,
         {"Markiert Zeile 2", "Uebernehmen Zeile 2"},
         {"Markiert Zeile 2", "Uebernehmen Zeile 2"},
         {"Markiert Zeile 4", "Uebernehmen Zeile 4"}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.modus);
        AktionMouseDownInListe = c.modus;
        LogFeld* f = Offen(Reihe(5));
        TzqMultiEditListBox* l = f->KlappListe();
        auto klick = [&](int i) {
            log.clear();
            const TRect r = l->ItemRect(i);
            vt::Click(l, r.Left + 10, r.Top + 5);
            return log;
        };
        EXPECT_EQ(klick(1), c.erster);
        EXPECT_EQ(klick(1), c.zweiter);
        EXPECT_EQ(klick(3), c.anderer);
        f->Aufklappen(false);
    }
}

TEST_F(ListenTest, AFreshConfigurationTakesAnEntryWithOneClick) {
    P_MausAktionenInstallieren();
    P_UserCfgVorgaben();
    EXPECT_EQ(AktionMouseDownInListe, 3);
    LogFeld* f = Offen(Reihe(5));
    TzqMultiEditListBox* l = f->KlappListe();
    const TRect r = l->ItemRect(1);
    vt::Click(l, r.Left + 10, r.Top + 5);
    EXPECT_EQ(f->uebernommen, "Zeile 2");
    P_ShellServicesStandard();
}

TEST_F(ListenTest, EnterOnARowOfAListInPlaceTakesIt) {
    // The results of the appliance search: Enter takes the highlighted appliance.
    LogFeld* f = Neu('L', false);
    f->Hoehe = 84;
    f->zeilen = Reihe(3);
    f->Anzeigen(true);
    TzqMultiEditListBox* l = f->Liste();
    ASSERT_NE(l, nullptr);
    P_ListeZeigeEintrag(*f, 1);
    log.clear();
    vt::SendKey(VK_RETURN, {}, l);
    EXPECT_EQ(f->uebernommen, "Zeile 2");
}

TEST_F(ListenTest, SeparatorIsDrawnAsALine) {
    LogFeld* f = Offen({"1;;;;;;eins", "-2;;;;;;", "2;;;;;;zwei"});
    TBitmap bild;
    vt::GrabBitmap(f->KlappListe(), bild);
    // Row 1 (16 high, below the 2-pixel frame): the line in the middle, in the grey of
    // style 4, across all but the first and last pixel.
    const int y = 2 + 16 + 8;
    EXPECT_EQ(bild.Pixel(2 + 50, y), RGB(128, 128, 128));
    EXPECT_EQ(bild.Pixel(2 + 50, y + 2), f->Farbe(4));
    EXPECT_EQ(bild.Pixel(2, y), f->Farbe(4));
}

TEST_F(ListenTest, PicturesMakeRowsHigherAndSitInTheirColumns) {
    LogFeld* f = Offen({"1;;;BILD20;;;mit Bild", "2;;;UNBEKANNT;;;ohne"});
    EXPECT_EQ(f->Eintraege().Eintrag(0)->Hoehe, 22);
    EXPECT_EQ(f->Eintraege().Eintrag(1)->Hoehe, 16);
    TBitmap bild;
    vt::GrabBitmap(f->KlappListe(), bild);
    EXPECT_EQ(bild.Pixel(2 + 1 + 4, 2 + 1 + 4), RGB(100, 0, 0));
}

TEST_F(ListenTest, APictureLetsTheRowColourThroughItsKeyColour) {
    // Row 0 selected, row 1 not: on both the key-coloured frame of the picture shows the
    // row's own colour, the inside the picture.
    LogFeld* f = Offen({"1;;;BILD20;;;erste", "2;;;BILD20;;;zweite"});
    TBitmap bild;
    vt::GrabBitmap(f->KlappListe(), bild);
    for (int zeile = 0; zeile < 2; ++zeile) {
        SCOPED_TRACE(zeile);
        const int oben = 2 + zeile * f->Eintraege().Eintrag(0)->Hoehe;
        const TColor reihe = bild.Pixel(2 + 100, oben + 1);
        EXPECT_NE(reihe, RGB(255, 0, 255));
        EXPECT_EQ(bild.Pixel(2 + 1, oben + 1), reihe) << "the frame of the picture";
        EXPECT_EQ(bild.Pixel(2 + 1 + 8, oben + 1 + 8), RGB(100, 0, 0));
    }
}

TEST_F(ListenTest, ShowingAnEntryCentresItOrScrollsByTheLeast) {
    LogFeld* f = Neu('L', false);
    f->Hoehe = 84; // five rows of 16 visible
    f->zeilen = Reihe(20);
    f->Anzeigen(true);
    TzqMultiEditListBox* l = f->Liste();
    ASSERT_EQ(f->KlappHoehe, 84);
    f->ListeNeu = true;
    l->Hide();
    P_ListeZeigeEintrag(*f, 10); // hidden: centred
    EXPECT_EQ(l->TopIndex(), 8);
    l->Show();
    P_ListeZeigeEintrag(*f, 11); // fully visible: no scrolling
    EXPECT_EQ(l->TopIndex(), 8);
    P_ListeZeigeEintrag(*f, 13); // just below: by the least
    EXPECT_EQ(l->TopIndex(), 9);
    P_ListeZeigeEintrag(*f, 8); // the row above the top: one up
    EXPECT_EQ(l->TopIndex(), 8);
    P_ListeZeigeEintrag(*f, 19); // far below: centred, as far as the end allows
    EXPECT_EQ(l->TopIndex(), 15);
    EXPECT_EQ(l->ItemIndex(), 19);
    std::vector<int> gewaehlt{7};
    P_ListeAuswahlIndizes(*f, gewaehlt);
    EXPECT_EQ(gewaehlt, (std::vector<int>{19}));
    P_ListeZeigeEintrag(*f, -1);
    EXPECT_EQ(l->TopIndex(), 0);
    P_ListeAuswahlIndizes(*f, gewaehlt);
    EXPECT_TRUE(gewaehlt.empty());
    // Other kinds leave the array alone.
    LogFeld* a = Neu('A');
    P_ListeAuswahlIndizes(*a, gewaehlt = {3});
    EXPECT_EQ(gewaehlt, (std::vector<int>{3}));
}

TEST_F(ListenTest, PagingStepsOverWholePages) {
    LogFeld* f = Neu('L', false);
    f->Hoehe = 84;
    f->zeilen = Reihe(20);
    f->Anzeigen(true);
    TzqMultiEditListBox* l = f->Liste();
    P_ListeZeigeEintrag(*f, 0);
    vt::SendKey(VK_NEXT, {}, l);
    EXPECT_EQ(l->ItemIndex(), 4);
    vt::SendKey(VK_NEXT, {}, l);
    EXPECT_EQ(l->ItemIndex(), 9);
    EXPECT_EQ(l->TopIndex(), 5);
    vt::SendKey(VK_PRIOR, {}, l);
    EXPECT_EQ(l->ItemIndex(), 5);
    vt::SendKey(VK_PRIOR, {}, l);
    EXPECT_EQ(l->ItemIndex(), 0);
    EXPECT_EQ(l->TopIndex(), 0);
    vt::SendKey(VK_END, {}, l);
    EXPECT_EQ(l->ItemIndex(), 19);
    EXPECT_EQ(l->TopIndex(), 15);
}

TEST_F(ListenTest, PagingSkipsAPageWithoutSelectableEntries) {
    std::vector<std::string> z = {"1;;;;;;a"};
    for (int i = 0; i < 6; ++i)
        z.push_back("-3;;;;;;Marke");
    z.push_back("2;;;;;;b");
    LogFeld* f = Neu('L', false);
    f->Hoehe = 84;
    f->zeilen = z;
    f->Anzeigen(true);
    P_ListeZeigeEintrag(*f, 0);
    vt::SendKey(VK_NEXT, {}, f->Liste());
    EXPECT_EQ(Gewaehlt(f), "b");
}

TEST_F(ListenTest, LListKeepsOneRowSelectedUnderTheKeyboard) {
    LogFeld* f = Neu('L', false);
    f->Hoehe = 84;
    f->zeilen = Reihe(6);
    f->Anzeigen(true);
    TzqMultiEditListBox* l = f->Liste();
    EXPECT_TRUE(l->MultiSelect());
    // Shift clicks select several rows; the keyboard then keeps one.
    vt::Click(l, 10, 5);
    const TRect r = l->ItemRect(3);
    vt::MouseDown(l, 10, r.Top + 5, mbLeft, {ssShift});
    vt::MouseUp(l, 10, r.Top + 5, mbLeft, {ssShift});
    std::vector<int> gewaehlt;
    P_ListeAuswahlIndizes(*f, gewaehlt);
    EXPECT_EQ(gewaehlt, (std::vector<int>{0, 1, 2, 3}));
    vt::SendKey(VK_DOWN, {}, l);
    P_ListeAuswahlIndizes(*f, gewaehlt);
    EXPECT_EQ(gewaehlt.size(), 1u);
    // Shift with Down is left to the list box, which extends the selection.
    vt::SendKey(VK_DOWN, {ssShift}, l);
    P_ListeAuswahlIndizes(*f, gewaehlt);
    EXPECT_GT(gewaehlt.size(), 1u);
}

TEST_F(ListenTest, WheelAtTheTopOfAnLListGoesToTheWindow) {
    LogFeld* f = Neu('L', false);
    f->Hoehe = 84;
    f->zeilen = Reihe(10);
    f->Anzeigen(true);
    TzqMultiEditListBox* l = f->Liste();
    P_ListeZeigeEintrag(*f, 2);
    EXPECT_TRUE(l->DoMouseWheelUp({}, {}));
    EXPECT_EQ(l->ItemIndex(), 1);
    EXPECT_TRUE(l->DoMouseWheelUp({}, {}));
    EXPECT_FALSE(l->DoMouseWheelUp({}, {}));
    EXPECT_EQ(l->ItemIndex(), 0);
    EXPECT_TRUE(l->DoMouseWheelDown({ssCtrl}, {}));
    EXPECT_EQ(l->ItemIndex(), 4); // a page with Ctrl
    // A drop-down list always takes the wheel.
    LogFeld* a = Offen(Reihe(3));
    P_ListeZeigeEintrag(*a, 0);
    EXPECT_TRUE(a->KlappListe()->DoMouseWheelUp({}, {}));
}

TEST_F(ListenTest, EntriesOfAnLListDeletedAndMatched) {
    LogFeld* f = Neu('L', false);
    f->Hoehe = 84;
    f->zeilen = Reihe(6);
    f->Anzeigen(true);
    TzqMultiEditListBox* l = f->Liste();
    f->EintragLoeschen(0);
    EXPECT_EQ(l->Items().Count(), 5);
    EXPECT_EQ(f->Eintraege().Eintrag(0)->Text1, "Zeile 2");
    P_EintragAusZeile(f->Eintraege(), "7;;;;;;Zeile 7", -1);
    P_EintragAusZeile(f->Eintraege(), "8;;;;;;Zeile 8", -1);
    f->ListeAbgleichen();
    EXPECT_EQ(l->Items().Count(), 7);
    EXPECT_TRUE(f->ListeNeu);
    EXPECT_EQ(f->KlappBreiteVorgabe, f->KlappBreite - 16); // 112 pixels need a scroll bar
    f->Eintraege().Loeschen(6);
    f->ListeAbgleichen();
    EXPECT_EQ(l->Items().Count(), 6);
}

TEST_F(ListenTest, SearchWindowSitsBesideTheList) {
    FeldDienste().KlappRaum = [](const TRect& r) { return r; };
    LogFeld* f = Offen(Reihe(3));
    const TListBoxForm* k = f->KlappForm();
    f->SuchFormPlatzieren();
    const TRect work = Screen->WorkAreaRect();
    ASSERT_GE(work.Right - k->BoundsRect().Right, 200);
    EXPECT_EQ(f->SuchForm()->Left(), k->BoundsRect().Right);
    EXPECT_EQ(f->SuchForm()->Width(), 200);
    EXPECT_EQ(f->SuchForm()->Top(), k->Top());
    // At the right edge of the screen it goes to the left of the list.
    f->Aufklappen(false);
    LogFeld* g = Neu('A', false);
    g->Links = work.Right - form->ClientOrigin().X - 210;
    g->zeilen = Reihe(3);
    g->Anzeigen(true);
    g->Aufklappen(true);
    EXPECT_EQ(g->SuchForm()->Left() + g->SuchForm()->Width(), g->KlappForm()->Left());
}

TEST_F(ListenTest, LListSearchWindowButtonsStepThroughTheHits) {
    LogFeld* f = Neu('L', false);
    f->Hoehe = 84;
    f->zeilen = {"1;;;;;;Rohr A", "2;;;;;;Bogen", "3;;;;;;Rohr B"};
    f->Anzeigen(true);
    f->FokusZustand(true);
    TzqMultiEditListBox* l = f->Liste();
    vt::TypeText("rohr", l);
    EXPECT_EQ(Gewaehlt(f), "Rohr A");
    f->SuchForm()->KnopfKlick(f->SuchForm()->RechtsKnopf);
    EXPECT_EQ(Gewaehlt(f), "Rohr B");
    f->SuchForm()->KnopfKlick(f->SuchForm()->LinksKnopf);
    EXPECT_EQ(Gewaehlt(f), "Rohr A");
    EXPECT_EQ(f->SuchForm()->FormStyle(), fsStayOnTop);
    // Esc in an L list ends its search.
    vt::SendKey(VK_ESCAPE, {}, l);
    EXPECT_TRUE(f->SuchForm()->SuchText.empty());
    // A blank is the list box's: it marks the row, it does not search.
    vt::TypeText(" ", l);
    EXPECT_TRUE(f->SuchForm()->SuchText.empty());
    // Leaving the field clears its search.
    vt::TypeText("b", l);
    f->FokusZustand(false);
    EXPECT_TRUE(f->SuchForm()->SuchText.empty());
}

TEST_F(ListenTest, StyleOneColourIsTheListsBackground) {
    LogFeld* f = Offen(Reihe(2));
    f->FarbeSetzen(1, RGB(1, 2, 3));
    EXPECT_EQ(f->KlappListe()->Color(), RGB(1, 2, 3));
    EXPECT_EQ(f->SuchForm()->Color(), RGB(1, 2, 3));
    f->FarbeSetzen(2, RGB(4, 5, 6));
    EXPECT_EQ(f->KlappListe()->Color(), RGB(1, 2, 3));
    EXPECT_EQ(f->Farbe(2), RGB(4, 5, 6));
}

TEST_F(ListenTest, NoRowIsDrawnWhileTheProgramEnds) {
    LogFeld* f = Offen({"1;;;;;;eins"});
    f->KlappListe()->SetColor(RGB(0, 200, 0)); // rows of style 1 are white
    TBitmap bild;
    vt::GrabBitmap(f->KlappListe(), bild);
    EXPECT_EQ(bild.Pixel(2 + 60, 2 + 8), clWhite);
    ProgrammEndet = true;
    vt::GrabBitmap(f->KlappListe(), bild);
    ProgrammEndet = false;
    EXPECT_EQ(bild.Pixel(2 + 60, 2 + 8), RGB(0, 200, 0));
}

// A project whose name is wider than the list (the project search): the date right of the
// name stays in view and the name ends with "..." before it; a list wide enough for its
// columns shows them where they were laid out, the texts whole.
TEST_F(ListenTest, ALongNameLeavesTheColumnsRightOfItInView) {
    const std::string lang = "Neubau Mehrfamilienhaus mit Tiefgarage und Gewerbe, Hauptstrasse 12";
    LogFeld* f = Neu('L', false);
    f->Hoehe = 84;
    f->zeilen = {"1;;;;;;" + lang + ";;17.12.2026", "2;;;;;;Meier;;16.12.2026"};
    f->Anzeigen(true);
    TzqMultiEditListBox* l = f->Liste();
    ASSERT_NE(l, nullptr);
    TCanvas& c = l->Canvas();
    c.Font().Assign(f->Schrift(1));
    const int name = c.TextWidth(lang), datum = c.TextWidth("17.12.2026");
    // As the layout sets them for these texts: name at 8, no second text, the date after a gap.
    const auto auslegen = [&](int breitester) {
        f->TextSpalteSetzen(0, 8);
        f->TextSpalteSetzen(1, 8 + breitester + 8);
        f->TextSpalteSetzen(2, 8 + breitester + 8);
        f->BildSpalteSetzen(1, 8 + breitester + 8 + datum + 8);
        f->SpaltenEnde = 8 + breitester + 8 + datum;
    };
    const auto gezeichnet = [&](int zeile, const TRect& r) {
        std::vector<std::string> spur;
        vt::RecordCanvas(c, &spur);
        f->ZeichneEintrag(l, zeile, r, false);
        vt::RecordCanvas(c, nullptr);
        std::vector<std::pair<int, std::string>> texte; // x and text of each TextOut
        for (const std::string& s : spur) {
            if (s.rfind("TextOut ", 0) != 0) continue;
            const auto a = s.find('"'), b = s.find('"', a + 1);
            texte.emplace_back(std::stoi(s.substr(8)) - r.Left, s.substr(a + 1, b - a - 1));
        }
        return texte;
    };
    const TRect r0 = l->ItemRect(0);
    const int breite = r0.Right - r0.Left;
    ASSERT_GT(name, breite) << "the fixture's name must be wider than the list";

    auslegen(name);
    const auto zu = gezeichnet(0, r0);
    ASSERT_EQ(zu.size(), 2u);
    EXPECT_EQ(zu[1].second, "17.12.2026");
    EXPECT_LE(zu[1].first + datum, breite) << "the date lies right of the list's edge";
    EXPECT_EQ(zu[0].first, 8 + 1);
    ASSERT_FALSE(zu[0].second.empty());
    EXPECT_EQ(zu[0].second.back(), '\x85');
    EXPECT_EQ(lang.rfind(zu[0].second.substr(0, zu[0].second.size() - 1), 0), 0u) << "the name's start";
    EXPECT_LE(8 + 1 + c.TextWidth(zu[0].second), zu[1].first) << "the name runs into the date";
    // Every row keeps its date in the same column.
    const auto kurz = gezeichnet(1, l->ItemRect(1));
    ASSERT_EQ(kurz.size(), 2u);
    EXPECT_EQ(kurz[0].second, "Meier");
    EXPECT_EQ(kurz[1].first, zu[1].first);

    // Columns that fit stay where they were laid out.
    const int schmal = c.TextWidth("Meier");
    auslegen(schmal);
    const auto passt = gezeichnet(1, l->ItemRect(1));
    ASSERT_EQ(passt.size(), 2u);
    EXPECT_EQ(passt[0], (std::pair<int, std::string>{8 + 1, "Meier"}));
    EXPECT_EQ(passt[1], (std::pair<int, std::string>{8 + schmal + 8 + 1, "16.12.2026"}));
}
