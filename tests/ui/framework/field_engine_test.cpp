// The field engine: defaults, controls by kind, states, and which hooks the user's
// actions reach while programmatic changes stay silent.
#include <gtest/gtest.h>

#include "model/shell_services.h"
#include "tests/ui/framework/field_fixture.h"
#include "ui/framework/design.h"

using namespace ofenix;
using namespace ofenix::testing;
using namespace vcl;
namespace vt = vcl::testing;

namespace {
// A null pointer counts as not shown, so a control that a kind does not have can be compared with
// the same expectation as one that exists but is hidden.
bool Sieht(const TControl* c) {
    return c && c->Visible();
}
} // namespace

TEST_F(FeldTest, DefaultsComeFromTheOwnerWindow) {
    // Colour and font have to be on the window before the field is constructed, since the
    // expectations below read them back from a field that sets none of its own.
    form->SetColor(RGB(1, 2, 3));
    form->Font().SetStyle({fsBold});
    TzqMultiEdit f(form);
    EXPECT_EQ(f.Feldart(), '\0');
    EXPECT_EQ(f.FarbeNormal, RGB(1, 2, 3));
    EXPECT_EQ(f.FarbeFokus, RGB(1, 2, 3));
    EXPECT_EQ(f.FarbeGesperrt, RGB(1, 2, 3));
    EXPECT_EQ(f.StilGesperrt, TFontStyles{fsBold});
    EXPECT_TRUE(f.SchriftWert.Style().Contains(fsBold));
    EXPECT_TRUE(f.FreiText());
    EXPECT_TRUE(f.Editierbar());
    EXPECT_EQ(f.Hoehe, 21);
    EXPECT_EQ(f.KlappHoehe, 210);
    EXPECT_EQ(f.KlappBreiteVorgabe, 184);
    // The offset is one field height to the left: a field at 100 gets its button at 100 - 21 = 79,
    // the position the geometry and hot zone tests rely on.
    EXPECT_EQ(f.DropDx, -21);
    EXPECT_EQ(f.KnopfBreite, 196);
    EXPECT_EQ(f.KnopfBild(), "WIN");
    // The column getters take an index. Index 3 reads as 0 instead of failing, which matches the
    // setter below ignoring index 5.
    EXPECT_EQ(f.TextSpalte(2), 190);
    EXPECT_EQ(f.BildSpalte(1), 30);
    EXPECT_EQ(f.TextSpalte(3), 0);
    f.TextSpalteSetzen(5, 99); // another index writes nothing
    EXPECT_EQ(f.TextSpalte(0), 90);
    EXPECT_EQ(f.MarkierterEintrag, -1);
    EXPECT_EQ(f.MultiAnker, -1);
    // The style palette: background by style, fonts coloured from SchriftWert.
    EXPECT_EQ(f.Farbe(-3), RGB(255, 255, 0));
    // The sign of the index selects the variant: a positive style is the plain entry, the negative
    // one the marked entry. Style 1 is black text when plain and white text on blue when marked.
    EXPECT_EQ(f.Farbe(-1), RGB(0, 0, 255));
    EXPECT_EQ(f.Farbe(2), clWhite);
    EXPECT_EQ(f.Schrift(1).Color(), clBlack);
    EXPECT_EQ(f.Schrift(2).Color(), RGB(128, 128, 128));
    EXPECT_TRUE(f.Schrift(3).Style().Contains(fsItalic));
    EXPECT_TRUE(f.Schrift(-3).Style().Contains(fsItalic));
    // The bold comes from the window font through SchriftWert, while italic is added by style 3,
    // so a palette font extends the value font instead of replacing it.
    EXPECT_TRUE(f.Schrift(-3).Style().Contains(fsBold));
    EXPECT_EQ(f.Schrift(-1).Color(), clWhite);
}

TEST_F(FeldTest, ListStylesAndSelectableEntriesByKind) {
    struct Fall {
        char art;
        double x;
        int stil;
        bool waehlbar;
    };
    // Style and selectability are separate decisions: -2 gives style 4 for both A and S, but only
    // S lets it be chosen. R uses other special values, from -999994 to -999992, so an R entry of
    // -2 is an ordinary selectable value with style 1.
    const Fall faelle[] = {
        {'A', 5, 1, true},
        {'A', 0, 1, true},
        {'A', -1, 1, true},
        {'A', -2, 4, false},
        {'A', -3, 3, false},
        {'A', -4, 2, true},
        {'A', -7, 2, true},
        {'L', -2, 4, false},
        {'L', -4, 2, true},
        {'S', -2, 4, true},
        {'R', Undefiniert, 0, false},
        {'R', -999994, 2, false},
        {'R', -999993, 3, false},
        {'R', -999992, 4, false},
        {'R', -2, 1, true},
        {'R', 150, 1, true},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(::testing::Message() << c.art << " " << c.x);
        TzqMultiEdit f(form);
        f.FeldartSetzen(c.art);
        EXPECT_EQ(f.Listenmarke(c.x), c.stil);
        EXPECT_EQ(f.Waehlbar(c.x), c.waehlbar);
        TColor farbe = 0;
        const TFont* schrift = nullptr;
        // The first argument asks for the marked variant, hence the negated style below. For style
        // 0 the negation changes nothing, so an undefined R value gets entry 0 even when marked.
        f.WertDarstellung(true, farbe, schrift, c.x);
        EXPECT_EQ(farbe, f.Farbe(-c.stil));
        // Addresses are compared, not font contents: the returned pointer refers to the field's
        // own palette font, so it must not be used after the field is gone.
        EXPECT_EQ(schrift, &f.Schrift(-c.stil));
    }
}

TEST_F(FeldTest, ControlsByKind) {
    struct Fall {
        char art;
        bool text, edit, drop, win, knopf, check, liste, memo, mark, klapp;
    };
    // t   e    d    w    k    c    l    m    mark klapp
    const Fall faelle[] = {
        {'A', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1},  {'D', 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
        {'R', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1},  {'E', 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},
        {'S', 1, 1, 0, 0, 0, 0, 0, 0, 1, 0},  {'F', 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {'B', 0, 0, 0, 0, 1, 0, 0, 0, 1, 0},  {'C', 1, 0, 0, 0, 0, 1, 0, 0, 1, 0},
        {'L', 0, 0, 0, 0, 0, 0, 1, 0, 1, 0},  {'M', 0, 0, 0, 0, 0, 0, 0, 1, 1, 0},
        {'\0', 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    };
    for (const Fall& c : faelle) {
        // The kind without a letter is the NUL character, which would be unreadable in a failure
        // message, so it is printed as 0.
        SCOPED_TRACE(::testing::Message() << "kind " << (c.art ? c.art : '0'));
        LogFeld* f = Neu(c.art);
        EXPECT_TRUE(f->Aufgebaut());
        EXPECT_TRUE(f->Sichtbar());
        EXPECT_EQ(f->TextPanel() != nullptr, c.text);
        EXPECT_EQ(f->Edit() != nullptr, c.edit);
        EXPECT_EQ(f->DropKnopf() != nullptr, c.drop);
        EXPECT_EQ(f->WinKnopf() != nullptr, c.win);
        EXPECT_EQ(f->Knopf() != nullptr && f->KnopfPanel() != nullptr, c.knopf);
        EXPECT_EQ(f->CheckBox() != nullptr && f->CheckPanel() != nullptr, c.check);
        EXPECT_EQ(f->Liste() != nullptr, c.liste);
        EXPECT_EQ(f->Memo() != nullptr, c.memo);
        // The mark belongs to the kinds that have neither a drop nor a win button, including the
        // kind without a letter.
        EXPECT_EQ(f->Markierung() != nullptr, c.mark);
        EXPECT_EQ(f->KlappForm() != nullptr && f->KlappListe() != nullptr && f->SuchForm() != nullptr,
                  c.klapp);
        // Not focused: the value shows, the buttons and the focus mark wait.
        EXPECT_EQ(Sieht(f->TextPanel()), c.text);
        EXPECT_FALSE(Sieht(f->Edit()));
        EXPECT_FALSE(Sieht(f->DropKnopf()));
        EXPECT_FALSE(Sieht(f->WinKnopf()));
        EXPECT_FALSE(Sieht(f->Markierung()));
        EXPECT_EQ(Sieht(f->KnopfPanel()), c.knopf);
        EXPECT_EQ(Sieht(f->CheckPanel()), c.check);
        EXPECT_EQ(Sieht(f->Memo()), c.memo);
        // Focused: the edit replaces the text panel, buttons and mark appear.
        f->FokusZustand(true);
        EXPECT_EQ(Sieht(f->Edit()), c.edit);
        // Where an edit exists the two swap places on focus. F and C have a text panel but no
        // edit, so their panel stays visible.
        EXPECT_EQ(Sieht(f->TextPanel()), c.text && !c.edit);
        EXPECT_EQ(Sieht(f->DropKnopf()), c.drop);
        EXPECT_EQ(Sieht(f->WinKnopf()), c.win);
        EXPECT_EQ(Sieht(f->Markierung()), c.mark);
        // Having a mark is not enough to take the focus: the kind without a letter shows one but
        // has no control to focus, so the call reports false.
        EXPECT_EQ(f->FokusSetzen(), c.art != '\0');
        f->Anzeigen(false);
        EXPECT_FALSE(f->Sichtbar());
        EXPECT_FALSE(Sieht(f->TextPanel()) || Sieht(f->Edit()) || Sieht(f->Markierung()) ||
                     Sieht(f->Memo()) || Sieht(f->KnopfPanel()) || Sieht(f->CheckPanel()) ||
                     Sieht(f->Liste()));
        // Hiding wins over the focused state set above: FokusSetzen reports false for every kind
        // while the field is not shown.
        EXPECT_FALSE(f->FokusSetzen());
    }
}

TEST_F(FeldTest, GeometryOfTheControls) {
    // The second argument false holds back the layout, so that Breite is already set when Anzeigen
    // builds the controls.
    LogFeld* e = Neu('E', false);
    e->Breite = 150;
    e->Anzeigen(true);
    EXPECT_EQ(e->TextPanel()->BoundsRect(), Bounds(100, 30, 150, 21));
    // The left edge follows from the field's width: 100 + 150 + 5 pixels of gap = 255.
    EXPECT_EQ(e->WinKnopf()->BoundsRect(), Bounds(255, 30, 21, 21)); // right of the edit
    LogFeld* f = Neu('F');
    EXPECT_EQ(f->WinKnopf()->BoundsRect(), Bounds(79, 30, 21, 21)); // left of the text
    LogFeld* c = Neu('C');
    EXPECT_EQ(c->CheckPanel()->BoundsRect(), Bounds(100, 30, 17, 17));
    // The box sits inside its panel with a border of 2 on each side, 2 + 13 + 2 = 17. The text
    // then starts at 121, 4 pixels after the panel ends at 117.
    EXPECT_EQ(c->CheckBox()->BoundsRect(), Bounds(2, 2, 13, 13));
    EXPECT_EQ(c->TextPanel()->Left(), 121);
    EXPECT_EQ(c->TextPanel()->Color(), FarbeFenster);
    LogFeld* b = Neu('B');
    EXPECT_EQ(b->KnopfPanel()->BoundsRect(), Bounds(100, 30, 200, 25));
    // These bounds are relative to the panel, which is the button's parent. The panel is larger by
    // 2 on each side: 196 + 4 = 200 wide and 21 + 4 = 25 high.
    EXPECT_EQ(b->Knopf()->BoundsRect(), Bounds(2, 2, 196, 21));
    EXPECT_EQ(b->Knopf()->Parent(), b->KnopfPanel());
    EXPECT_EQ(GlyphFarbe(b->Knopf()), RGB(40, 0, 0));                          // "WIN"
    EXPECT_EQ(b->Markierung()->Picture().Bitmap().Pixel(4, 4), RGB(70, 0, 0)); // "MARKBUTTON"
    EXPECT_EQ(b->Markierung()->BoundsRect(), Bounds(79, 30, 16, 12));
    LogFeld* s = Neu('S');
    EXPECT_EQ(s->Markierung()->Picture().Bitmap().Pixel(4, 4), RGB(60, 0, 0)); // "MARK"
}

TEST_F(FeldTest, GlyphsFollowWarningsAndTheLock) {
    LogFeld* a = Neu('A');
    // Each test bitmap has its own shade of red, so one pixel tells which glyph is loaded: 10 is
    // the normal drop glyph, 20 the warning and 30 the locked one.
    EXPECT_EQ(GlyphFarbe(a->DropKnopf()), RGB(10, 0, 0));
    a->DropWarnung(true);
    EXPECT_EQ(GlyphFarbe(a->DropKnopf()), RGB(20, 0, 0));
    a->DropWarnung(false);
    EXPECT_EQ(GlyphFarbe(a->DropKnopf()), RGB(10, 0, 0));
    LogFeld* e = Neu('E');
    e->WinZustand(true);
    EXPECT_EQ(GlyphFarbe(e->WinKnopf()), RGB(50, 0, 0));
    EXPECT_TRUE(e->Win2An());
    // A new layout starts from "WIN" again.
    e->SteuerelementeFreigeben();
    e->Anzeigen(true);
    EXPECT_FALSE(e->Win2An());
    EXPECT_EQ(GlyphFarbe(e->WinKnopf()), RGB(40, 0, 0));
    // Not editable: the locked glyph and the locked text look.
    LogFeld* g = Neu('A', false);
    g->FarbeGesperrt = RGB(170, 0, 0);
    g->StilGesperrt = {fsItalic};
    g->EditierbarSetzen(false);
    g->Anzeigen(true);
    EXPECT_EQ(GlyphFarbe(g->DropKnopf()), RGB(30, 0, 0));
    EXPECT_EQ(g->TextPanel()->Font().Color(), RGB(170, 0, 0));
    EXPECT_EQ(g->TextPanel()->Font().Style(), TFontStyles{fsItalic});
    // The lock set before Anzeigen was picked up by the layout. Lifting it on a built field must
    // restyle the existing panel at once, without a rebuild.
    g->EditierbarSetzen(true);
    EXPECT_EQ(g->TextPanel()->Font().Color(), g->SchriftText.Color());
    LogFeld* b = Neu('B');
    b->KnopfBildSetzen("WIN2");
    EXPECT_EQ(GlyphFarbe(b->Knopf()), RGB(50, 0, 0));
}

TEST_F(FeldTest, TextReachesTheControlsWithoutFiringTheHooks) {
    struct Fall {
        char art;
        const char* text;
        // A non-empty EText replaces the value on the panel and is used as it stands. The value
        // itself has its ampersands doubled, because a single one in a caption marks a shortcut
        // letter and would disappear.
        const char* etext;
        const char* panel; // caption of the text panel
    };
    const Fall faelle[] = {
        {'A', "Stahl & Co", "", "Stahl && Co"},
        {'E', "x&y", "", "x&&y"},
        {'E', "x&y", "Ersatz & mehr", "Ersatz & mehr"},
        {'F', "fest", "", "fest"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.text);
        LogFeld* f = Neu(c.art);
        // EText is set first because the panel caption is checked straight after TextSetzen, which
        // has to see the replacement.
        f->EText = c.etext;
        f->TextSetzen(c.text);
        EXPECT_EQ(f->Text(), c.text);
        EXPECT_EQ(f->TextPanel()->Caption(), c.panel);
        EXPECT_EQ(f->TextPanel()->Volltext, c.panel);
        if (f->Edit()) {
            // The edit gets the raw value, without doubled ampersands and even when EText covers
            // it on the panel. Otherwise the user would edit, and store, the display form.
            EXPECT_EQ(f->Edit()->Text(), c.text);
        }
        EXPECT_FALSE(f->Aktualisierung);
    }
    LogFeld* m = Neu('M');
    m->TextSetzen("Zeile\r\n");
    EXPECT_EQ(m->Memo()->Text(), "Zeile\r\n");
    LogFeld* b = Neu('B');
    b->TextSetzen("Weiter");
    EXPECT_EQ(b->Knopf()->Caption(), "Weiter");
    // The streamed log.front() is evaluated only when the expectation fails, so it does not touch
    // an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(FeldTest, TypingInTheEditFiresGeaendert) {
    LogFeld* f = Neu('S');
    f->FokusZustand(true);
    f->Edit()->SetFocus();
    log.clear();
    vt::TypeText("ab", f->Edit());
    EXPECT_EQ(f->Text(), "ab");
    EXPECT_EQ(f->TextPanel()->Volltext, "ab");
    // The log is searched, not compared whole, because typing may record key hooks and a change
    // for each letter. The entry holds the value, still 0, followed by the text.
    EXPECT_NE(std::find(log.begin(), log.end(), "Geaendert 0 ab"), log.end());
}

TEST_F(FeldTest, CheckFieldValueInCodeAndByTheUser) {
    LogFeld* f = Neu('C');
    // A check field stores its state as a number: 2 is checked and 1 is unchecked.
    f->WertSetzen(2);
    EXPECT_TRUE(f->CheckBox()->Checked());
    f->WertSetzen(1);
    EXPECT_FALSE(f->CheckBox()->Checked());
    EXPECT_TRUE(log.empty());
    // A click of the user: the value first, then Betreten (the field was not focused), then
    // Geaendert.
    f->fokussieren = false;
    f->CheckBox()->SetChecked(true);
    // The text part of the entry is empty, so it ends with the blank that follows the value.
    EXPECT_EQ(log, (Log{"Betreten", "Geaendert 2 "}));
    EXPECT_EQ(f->Wert(), 2);
    // With the mouse: the box toggles, then its mouse-up enters the field as well.
    log.clear();
    vt::Click(f->CheckBox());
    EXPECT_EQ(f->Wert(), 1);
    EXPECT_EQ(log, (Log{"Betreten", "Geaendert 1 ", "Betreten"}));
    // A programmatic change inside an update still moves the value, but no hook fires.
    log.clear();
    f->Aktualisierung = true;
    f->CheckBox()->SetChecked(true);
    f->Aktualisierung = false;
    EXPECT_EQ(f->Wert(), 2);
    EXPECT_TRUE(log.empty());
    // WertSetzen restores an update already in progress.
    f->Aktualisierung = true;
    // WertSetzen has to put back the previous flag, not simply clear it. Clearing would let the
    // hooks fire during the rest of the outer update.
    f->WertSetzen(2);
    EXPECT_TRUE(f->Aktualisierung);
    f->Aktualisierung = false;
    f->EditierbarSetzen(false);
    EXPECT_FALSE(f->CheckBox()->Enabled());
}

TEST_F(FeldTest, ChangingTheKindReusesTheParkedControls) {
    LogFeld* f = Neu('A');
    // The pointers are kept to prove identity later: the same objects must come back, not equal
    // new ones.
    TzqMultiEditText* text = f->TextPanel();
    TzqMultiEditEdit* edit = f->Edit();
    TListBoxForm* klapp = f->KlappForm();
    f->FokusZustand(true);
    f->FeldartSetzen('B');
    EXPECT_FALSE(f->Aufgebaut());
    EXPECT_FALSE(f->Fokussiert());
    EXPECT_EQ(f->TextPanel(), nullptr);
    // The field no longer hands out the panel, but the object is still alive and hidden. Reading
    // it through the old pointer depends on parking instead of destroying.
    EXPECT_FALSE(text->Visible());
    f->Anzeigen(true);
    ASSERT_NE(f->Knopf(), nullptr);
    f->FeldartSetzen('A');
    f->Anzeigen(true);
    EXPECT_EQ(f->TextPanel(), text);
    EXPECT_EQ(f->Edit(), edit);
    EXPECT_EQ(f->KlappForm(), klapp);
    EXPECT_EQ(f->Knopf(), nullptr);
    EXPECT_TRUE(text->Visible());
    // The same letter again releases nothing.
    f->FeldartSetzen('A');
    EXPECT_TRUE(f->Aufgebaut());
}

TEST_F(FeldTest, ClickModesOfTheTextPanel) {
    struct Fall {
        int modus;
        // In mode 2 the first click only enters and the second triggers. Mode 3 does both with one
        // click, and mode 1 leaves the trigger to the double click.
        Log erster;  // one click on the unfocused field
        Log zweiter; // a second click
        Log doppel;  // a double click on the focused field
    };
    const Fall faelle[] = {
        {1, {"Betreten"}, {}, {"Ausloesen"}},
        {2, {"Betreten"}, {"Ausloesen"}, {"Ausloesen"}},
        {3, {"Betreten", "Ausloesen"}, {"Ausloesen"}, {"Ausloesen"}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.modus);
        // The mode is shared by all fields instead of belonging to one, so each case sets it
        // before creating and clicking its own field.
        AktionMouseDown = c.modus;
        LogFeld* f = Neu('F');
        // Moving the mouse first makes the field hot and logs that; clearing the log afterwards
        // leaves the click's own entries.
        vt::MouseMove(f->TextPanel(), 5, 5);
        log.clear();
        vt::Click(f->TextPanel());
        EXPECT_EQ(log, c.erster);
        log.clear();
        vt::Click(f->TextPanel());
        EXPECT_EQ(log, c.zweiter);
        log.clear();
        f->TextPanel()->DblClick();
        // Mode 1 triggers with the double click; the others have no double-click action of
        // their own (a real double click brings its mouse-downs and -ups with it).
        EXPECT_EQ(log, c.modus == 1 ? c.doppel : Log{});
    }
    // Mode 3 triggers an E field not on mouse-up.
    AktionMouseDown = 3;
    LogFeld* e = Neu('E');
    vt::MouseMove(e->TextPanel(), 5, 5);
    log.clear();
    vt::Click(e->TextPanel());
    EXPECT_EQ(log, (Log{"Betreten"}));
}

TEST_F(FeldTest, ModeThreeOpensOnMouseUpUnlessTheClickClosedTheList) {
    AktionMouseDown = 3;
    LogFeld* f = Neu('A');
    // Rows are needed for this test, because a list without entries refuses to open.
    f->zeilen = {"1;;;;;;eins", "2;;;;;;zwei"};
    vt::MouseDown(f->TextPanel(), 5, 5);
    EXPECT_EQ(log, (Log{"Betreten"}));
    EXPECT_FALSE(f->Offen());
    vt::MouseUp(f->TextPanel(), 5, 5);
    EXPECT_TRUE(f->Offen());
    EXPECT_TRUE(f->KlappForm()->Visible());
    // The next click starts with the host's activation closing the list.
    vt::MouseDown(f->TextPanel(), 5, 5);
    f->Aufklappen(false);
    // Closing between mouse-down and mouse-up is remembered in WarOffen. The mouse-up then leaves
    // the list closed and clears the flag; without it the same click would reopen the list, and
    // without the clearing the next click could not open it.
    EXPECT_TRUE(f->WarOffen());
    vt::MouseUp(f->TextPanel(), 5, 5);
    EXPECT_FALSE(f->Offen());
    EXPECT_FALSE(f->WarOffen());
    // The click after it opens again.
    vt::Click(f->TextPanel());
    EXPECT_TRUE(f->Offen());
}

TEST_F(FeldTest, DarfAufklappenAndTheLockDecidePerClick) {
    LogFeld* f = Neu('A');
    f->zeilen = {"1;;;;;;eins"};
    f->darfAufklappen = false;
    P_FeldKlick(*f);
    EXPECT_FALSE(f->Offen());
    EXPECT_FALSE(f->DarfOffen());
    f->darfAufklappen = true;
    // Permission is asked for again on each click. The earlier refusal is not remembered, so the
    // list opens as soon as the hook agrees.
    P_FeldKlick(*f);
    EXPECT_TRUE(f->Offen());
    f->Aufklappen(false);
    // Not editable: the warning instead of the list, every time.
    f->EditierbarSetzen(false);
    log.clear();
    P_FeldKlick(*f);
    P_FeldKlick(*f);
    // The hook still agrees here, so the lock alone keeps the list closed. The order shows that
    // permission is asked before the lock is reported.
    EXPECT_EQ(log, (Log{"DarfAufklappen", "Gesperrt", "DarfAufklappen", "Gesperrt"}));
    EXPECT_FALSE(f->Offen());
}

TEST_F(FeldTest, DropButtonEntersAndOpens) {
    LogFeld* f = Neu('A');
    f->zeilen = {"1;;;;;;eins"};
    f->fokussieren = false;
    // The field is not focused, so its button is hidden until the field is hot, and the click
    // needs a visible target.
    f->HeissSetzen(true); // the mouse over the field shows the button
    ASSERT_TRUE(f->DropKnopf()->Visible());
    vt::Click(f->DropKnopf());
    EXPECT_EQ(log.front(), "Betreten");
    EXPECT_TRUE(f->Offen());
    EXPECT_TRUE(f->Fokussiert()); // opening focuses
}

TEST_F(FeldTest, CallbackInsteadOfAList) {
    int gerufen = 0;
    LogFeld* d = Neu('D', false);
    d->Rueckruf = [&](TzqMultiEdit*) { ++gerufen; };
    d->Anzeigen(true);
    EXPECT_EQ(d->KlappForm(), nullptr);
    d->Aufklappen(true);
    EXPECT_EQ(gerufen, 1);
    EXPECT_FALSE(d->Offen()); // the callback alone does not count as open
    d->Aufklappen(false);
    LogFeld* a = Neu('A', false);
    // These settings come before Anzeigen because they decide whether a list is built at all: with
    // RueckrufStatt an A field gets none.
    a->RueckrufStatt = true;
    a->RueckrufOeffnet = true;
    a->Rueckruf = [&](TzqMultiEdit*) { ++gerufen; };
    a->Anzeigen(true);
    EXPECT_EQ(a->KlappListe(), nullptr);
    P_FeldKlick(*a);
    // The counter is shared with the D field. A total of 2 also shows that closing that field did
    // not run its callback again.
    EXPECT_EQ(gerufen, 2);
    // RueckrufOeffnet makes the difference to the D field above, which stayed closed after its
    // callback.
    EXPECT_TRUE(a->Offen());
}

TEST_F(FeldTest, AnEmptyListDoesNotOpen) {
    LogFeld* f = Neu('A');
    f->Aufklappen(true);
    // The rows are requested exactly once, at opening time. Finding none keeps the list closed,
    // but the field still takes the focus.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Fuellen"), 1);
    EXPECT_FALSE(f->Offen());
    EXPECT_FALSE(f->KlappForm()->Visible());
    EXPECT_TRUE(f->Fokussiert());
}

TEST_F(FeldTest, HotZoneShowsTheButtonsOfAnUnfocusedField) {
    LogFeld* f = Neu('A');
    // The drop button's zone: 79..99 across, 30..50 down.
    EXPECT_TRUE(f->ImKnopfBereich(80, 31));
    // The coordinates are those of the window. The right edge is excluded: 79 + 21 = 100 already
    // belongs to the text panel.
    EXPECT_FALSE(f->ImKnopfBereich(100, 31));
    f->MausBewegung({}, 80, 35);
    EXPECT_EQ(log, (Log{"Aktiviert"}));
    EXPECT_TRUE(f->Heiss());
    EXPECT_TRUE(f->DropKnopf()->Visible());
    // Shown, the button takes the mouse itself: no zone any more, and leaving the button
    // ends the active state.
    EXPECT_FALSE(f->ImKnopfBereich(80, 31));
    f->DropKnopf()->Perform(CM_MOUSELEAVE);
    EXPECT_FALSE(f->Heiss());
    // Leaving the button has hidden it again, so its area is a zone once more and the same
    // position activates the field a second time.
    f->MausBewegung({}, 80, 35);
    EXPECT_EQ(log, (Log{"Aktiviert", "Aktiviert"}));
    f->MausBewegung({}, 300, 300);
    EXPECT_FALSE(f->Heiss());
    EXPECT_FALSE(f->DropKnopf()->Visible());
    // A click of the host in the zone enters the field and is taken.
    log.clear();
    EXPECT_TRUE(f->MausKlick(mbLeft, {}, 80, 35));
    EXPECT_EQ(log, (Log{"Betreten"}));
    EXPECT_FALSE(f->MausKlick(mbLeft, {}, 80, 35)); // focused now
    // The zone of a B field reaches down its button panel.
    LogFeld* b = Neu('B', false);
    // The zone follows the panel, which is 4 higher than the button: 100 + 40 + 4 = 144. So 140 is
    // inside and 144 is the first row outside.
    b->Oben = 100;
    b->KnopfHoehe = 40;
    b->Anzeigen(true);
    EXPECT_TRUE(b->ImKnopfBereich(80, 140));
    EXPECT_FALSE(b->ImKnopfBereich(80, 144));
    // Nothing is built, nothing is hot.
    LogFeld* n = Neu('A', false);
    EXPECT_FALSE(n->ImKnopfBereich(80, 35));
}

TEST_F(FeldTest, MouseOverTheTextMakesItHot) {
    LogFeld* f = Neu('A');
    f->FarbeHeiss = RGB(9, 9, 9);
    // The controls are released and built again so that the layout starts with the new hot colour.
    f->SteuerelementeFreigeben();
    f->Anzeigen(true);
    vt::MouseMove(f->TextPanel(), 5, 5);
    EXPECT_EQ(log, (Log{"MausDarueber"}));
    EXPECT_TRUE(f->Heiss());
    EXPECT_EQ(f->TextPanel()->Color(), RGB(9, 9, 9));
    EXPECT_TRUE(f->DropKnopf()->Visible());
    f->HeissAus();
    EXPECT_FALSE(f->Heiss());
    EXPECT_EQ(f->TextPanel()->Color(), f->FarbeNormal);
    // The focused look wins over the hot colour.
    f->FokusZustand(true);
    EXPECT_EQ(f->TextPanel()->Color(), f->FarbeFokus);
}

TEST_F(FeldTest, FocusedLooksAndFocusTargets) {
    LogFeld* a = Neu('A', false);
    a->FreiTextSetzen(false);
    a->FarbeFokus = RGB(5, 5, 5);
    a->Anzeigen(true);
    a->FokusZustand(true);
    // Without free text the text panel stays and takes the focused look.
    EXPECT_TRUE(a->TextPanel()->Visible());
    EXPECT_TRUE(a->TextPanel()->Markiert);
    EXPECT_EQ(a->TextPanel()->Color(), RGB(5, 5, 5));
    // The focus target depends on the current state: the text panel without free text, the edit
    // with it. Switching free text on a focused field swaps the controls immediately, so the
    // target has to be determined at each call.
    EXPECT_TRUE(a->FokusSetzen());
    EXPECT_TRUE(a->TextPanel()->Focused());
    a->FreiTextSetzen(true);
    EXPECT_TRUE(a->Edit()->Visible());
    EXPECT_FALSE(a->TextPanel()->Visible());
    EXPECT_TRUE(a->FokusSetzen());
    EXPECT_TRUE(a->Edit()->Focused());
    a->FokusZustand(false);
    EXPECT_FALSE(a->TextPanel()->Markiert);
    EXPECT_TRUE(a->TextPanel()->Visible());
    LogFeld* c = Neu('C');
    c->FokusZustand(true);
    EXPECT_FALSE(c->TextPanel()->Markiert); // check fields keep their look
    EXPECT_TRUE(c->FokusSetzen());
    EXPECT_TRUE(c->CheckBox()->Focused());
    c->EditierbarSetzen(false);
    // A locked check field has a disabled box, which cannot take the focus, so the text panel
    // takes it and the field stays reachable.
    EXPECT_TRUE(c->FokusSetzen());
    EXPECT_TRUE(c->TextPanel()->Focused());
    LogFeld* m = Neu('M');
    m->FarbeFokus = RGB(7, 7, 7);
    m->FokusZustand(true);
    EXPECT_EQ(m->Memo()->Color(), RGB(7, 7, 7));
    m->FokusZustand(false);
    EXPECT_EQ(m->Memo()->Color(), m->FarbeNormal);
    LogFeld* b = Neu('B');
    b->FokusZustand(true);
    EXPECT_TRUE(b->FokusSetzen());
    EXPECT_TRUE(b->KnopfPanel()->Focused());
}

TEST_F(FeldTest, ButtonsEnterAndTrigger) {
    LogFeld* b = Neu('B');
    b->fokussieren = false;
    vt::Click(b->Knopf());
    // The field stays unfocused after the first Betreten, so the mouse-up after the trigger enters
    // it again. The E field below does take the focus and logs Betreten once.
    EXPECT_EQ(log, (Log{"Betreten", "Ausloesen", "Betreten"}));
    LogFeld* e = Neu('E');
    e->HeissSetzen(true);
    log.clear();
    vt::Click(e->WinKnopf());
    EXPECT_EQ(log, (Log{"Betreten", "Ausloesen"}));
    // Leaving a button ends the active state.
    e->AktivSetzen(true);
    e->WinKnopf()->Perform(CM_MOUSELEAVE);
    EXPECT_FALSE(e->Aktiv());
}

TEST_F(FeldTest, ALockedButtonLooksInactiveAndTriggersNothing) {
    // "Letzte Sitzung" on a machine without a last session.
    LogFeld* b = Neu('B');
    b->fokussieren = false;
    b->EditierbarSetzen(false);
    EXPECT_FALSE(b->Knopf()->Enabled());
    log.clear();
    // Click is called directly, so the result does not depend on a disabled button receiving no
    // mouse input.
    b->Knopf()->Click();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Ausloesen"), 0);
    b->EditierbarSetzen(true);
    EXPECT_TRUE(b->Knopf()->Enabled());
    log.clear();
    b->Knopf()->Click();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Ausloesen"), 1);
}

TEST_F(FeldTest, TextWithBlanksIsCutToThePanelWithoutEllipsis) {
    LogFeld* f = Neu('F', false);
    f->Breite = 60;
    f->Anzeigen(true);
    const std::string lang = "Abgasanlage mit Querschnitt";
    f->TextSetzen(lang);
    const std::string gezeigt = f->TextPanel()->Caption();
    EXPECT_LT(gezeigt.size(), lang.size());
    // The caption must be a plain prefix of the text, so anything appended to show the cut would
    // fail here. Volltext keeps the whole string.
    EXPECT_EQ(lang.compare(0, gezeigt.size(), gezeigt), 0);
    EXPECT_LE(form->Canvas().TextWidth(gezeigt), 60);
    EXPECT_EQ(f->TextPanel()->Volltext, lang);
    const std::string ohneLeer = "Abgasanlagenquerschnittsberechnung";
    f->TextSetzen(ohneLeer);
    // A text without blanks is left whole even though it is too wide for the panel.
    EXPECT_EQ(f->TextPanel()->Caption(), ohneLeer);
    // Without a form as owner nothing is measured.
    TzqMultiEdit frei(nullptr);
    EXPECT_EQ(frei.TextKuerzen(lang, 10, f->SchriftText), lang);
    // A width of 0 means no limit, not an empty result.
    EXPECT_EQ(f->TextKuerzen(lang, 0, f->SchriftText), lang);
}

TEST_F(FeldTest, EditKeysLeaveOnlyAtTheEnds) {
    LogFeld* f = Neu('S');
    f->TextSetzen("abc");
    f->FokusZustand(true);
    f->FokusSetzen();
    TzqMultiEditEdit* e = f->Edit();
    e->SetSelStart(0);
    e->SetSelLength(0);
    log.clear();
    vt::SendKey(VK_LEFT, {}, e);
    // The key-down hook is how the arrow leaves the field, so it fires at the edge the arrow
    // points to: position 0 for left, position 3 of "abc" for right. The key-up is reported in
    // either case.
    EXPECT_EQ(log, (Log{"Runter 37", "Hoch 37"}));
    e->SetSelStart(2);
    log.clear();
    vt::SendKey(VK_LEFT, {}, e);
    EXPECT_EQ(log, (Log{"Hoch 37"}));
    EXPECT_EQ(e->SelStart(), 1); // the caret moved inside the edit
    e->SetSelStart(3);
    log.clear();
    vt::SendKey(VK_RIGHT, {}, e);
    EXPECT_EQ(log, (Log{"Runter 39", "Hoch 39"}));
    // With a selection the arrows stay in the edit.
    e->SetSelStart(0);
    e->SetSelLength(2);
    log.clear();
    // The selection starts at position 0, where a bare caret would leave the field. The selection
    // alone keeps the key inside.
    vt::SendKey(VK_LEFT, {}, e);
    EXPECT_EQ(log, (Log{"Hoch 37"}));
    // Other keys always reach the hook; Enter types nothing.
    log.clear();
    vt::SendKey(VK_RETURN, {}, e);
    EXPECT_EQ(log, (Log{"Runter 13", "Hoch 13"}));
    EXPECT_EQ(e->Text(), "abc");
}

TEST_F(FeldTest, AnEnteredEditHasItsTextSelectedSoTypingReplacesTheValue) {
    LogFeld* f = Neu('S');
    f->TextSetzen("0,8");
    f->FokusZustand(true);
    f->FokusSetzen();
    TzqMultiEditEdit* e = f->Edit();
    ASSERT_TRUE(e->Focused());
    EXPECT_EQ(e->SelLength(), 3);
    vt::TypeText("1,5", e);
    EXPECT_EQ(e->Text(), "1,5");
    // Focused again while its edit still holds the focus (a page refresh, the next field
    // taking the same edit): the new value is selected too, not followed by the caret.
    f->TextSetzen("12");
    EXPECT_EQ(e->SelLength(), 0);
    // The edit already has the focus, so no focus change occurs that could select the text.
    // FokusSetzen has to select it itself, here both characters of "12".
    f->FokusSetzen();
    EXPECT_EQ(e->SelLength(), 2);
    vt::TypeText("7", e);
    EXPECT_EQ(e->Text(), "7");
}

TEST_F(FeldTest, MemoKeepsAFinalLineBreak) {
    LogFeld* f = Neu('M');
    f->FokusZustand(true);
    f->FokusSetzen();
    TzqMultiEditMemo* m = f->Memo();
    log.clear();
    vt::TypeText("x", m);
    EXPECT_EQ(m->Text(), "x\r\n");
    EXPECT_EQ(f->Text(), "x\r\n");
    // The line break is added behind the caret, which stays at 1 after the typed letter, so typing
    // continues on the same line. The hook fires once, with the break already in the text.
    EXPECT_EQ(m->SelStart(), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Geaendert 0 x\r\n"), 1);
    // Down on the first line stays in the memo; on the empty line after the break it leaves.
    log.clear();
    m->SetSelStart(0);
    vt::SendKey(VK_DOWN, {}, m);
    EXPECT_EQ(log, (Log{"Hoch 40"}));
    log.clear();
    // The added break gives the memo two lines, "x" and an empty one. The first Down moved to the
    // second line, so this one starts on the last line and reaches the hook.
    vt::SendKey(VK_DOWN, {}, m);
    EXPECT_EQ(log, (Log{"Runter 40", "Hoch 40"}));
    log.clear();
    m->SetSelStart(0);
    vt::SendKey(VK_UP, {}, m);
    EXPECT_EQ(log, (Log{"Runter 38", "Hoch 38"}));
}

TEST_F(FeldTest, MemoEntersOnFocus) {
    LogFeld* f = Neu('M');
    f->Memo()->SetFocus();
    // Exactly one entry: focusing the field from inside Betreten does not enter it a second time.
    EXPECT_EQ(log, (Log{"Betreten"}));
    EXPECT_TRUE(f->Fokussiert());
}

TEST_F(FeldTest, ControlsAreShownOnlyInTheInteractiveModes) {
    InteraktiverModus = false;
    LogFeld* f = Neu('A');
    // The field counts as shown although its panel is not visible, so Sichtbar tells the requested
    // state and not what is on the screen.
    EXPECT_TRUE(f->Sichtbar());
    EXPECT_FALSE(f->TextPanel()->Visible());
    f->zeilen = {"1;;;;;;eins"};
    f->Aufklappen(true);
    EXPECT_FALSE(f->KlappForm()->Visible());
}

TEST_F(FeldTest, ClickModesReadFromTheUserConfiguration) {
    // The handler has to be installed before the setting changes; the change then reaches both
    // mode variables, the first number for the field and the second for the list.
    P_MausAktionenInstallieren();
    ShellServices().MausAktionenSetzen(3, 2);
    EXPECT_EQ(AktionMouseDown, 3);
    EXPECT_EQ(AktionMouseDownInListe, 2);
    // Called last, after the checks, so that the changed click modes are not left in the services
    // for whatever runs next.
    P_ShellServicesStandard();
}
