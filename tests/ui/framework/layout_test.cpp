// The layout kit and the field placement on a shown page: position codes, where caption,
// value and unit go, the row each routine advances, texts with wrapping and hints, lines,
// bands, buttons, the pools reused by every build, the page controls' clicks, and the
// subscripts of formula symbols in texts and table cells.
#include "tests/ui/framework/value_page_fixture.h"

#include "common/text_helpers.h"
#include "components/component_state.h"
#include "ui/data/selection_lists.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/testing.h"

#include <map>

namespace ofenix::testing {
namespace {

namespace vt = vcl::testing;

// The right edge is exclusive: it is the first x that the control no longer covers. A control at
// 240 with width 48 gives 288.
int Rechts(const vcl::TControl* c) {
    return c->Left() + c->Width();
}

// ---- position codes and field placement ---------------------------------------------------

TEST(PositionsCode, EachPartGivesItsWidthAndIsRemoved) {
    // Each row holds a code, the width its first part must give and what must be left of the code
    // afterwards. The part up to the first dot is used up together with the dot, so "N.R.E" gives
    // 192 and leaves "R.E".
    struct Fall {
        const char* code;
        std::int32_t breite;
        const char* rest;
    };
    // 63 columns to the right edge: a layout width of 1000 at column 20.
    const Fall faelle[] = {
        {"A", 216, ""},        {"C.X", 48, "X"}, {"E", 48, ""},  {"I", 48, ""},   {"R.E", 48, "E"},
        {"N.R.E", 192, "R.E"}, {"P26", 26, ""},  {"X", 762, ""}, {"X1", 735, ""}, {"X4.0", 654, "0"},
        {"12", 144, ""},       {"0.X", 0, "X"},  {"Q", 0, ""},   {"", 0, ""},     {".R", 0, "R"},
    };
    // The letter X takes the whole remaining width, 63 * 12 + 6 = 762, and a digit after it takes
    // off 27 for each button: X1 gives 762 - 27 = 735 and X4 gives 762 - 108 = 654. A plain number
    // counts columns of 12 pixels, so "12" gives 144. An unknown letter, an empty code and an
    // empty first part all give 0.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        // The routine cuts the part it has read off its argument, so each case works on its own
        // copy of the code.
        std::string code = f.code;
        EXPECT_EQ(P_PositionsCode(code, 63), f.breite);
        EXPECT_EQ(code, f.rest);
    }
}

// The fields get the address of the value and not a copy, so wert is a member: it has to live as
// long as the page, because a rebuild within a test reads it again.
class FeldPlatzierung : public WertSeitenTest {
  protected:
    void SetUp() override {
        WertSeitenTest::SetUp();
        // googletest makes a new fixture object for each test, so every test starts from 1.5 even
        // when another one has changed the value.
        wert = TRealWert{'R', 0, 1.5, 1, 1};
    }
    TRealWert wert;
};

// The code has three parts, for caption, value and unit. In "N.R.E" the caption is shown, the
// value is 48 wide and the unit follows; "0.4.4" begins with 0 and so hides the caption, and its
// value is 4 columns or 48 pixels wide.
TEST_F(FeldPlatzierung, CaptionValueAndUnitGoWhereThePositionCodeSays) {
    struct Fall {
        const char* code;
        // A column above 1000000 is a pixel position with 1000000 added; a smaller one counts
        // steps of 12 pixels.
        std::int32_t spalte;
        bool mitName;
        std::int32_t breite;
        bool mitEinheit;
    };
    const Fall faelle[] = {
        {"N.R.E", 20, true, 48, true},
        {"N.X1", 20, true, 735, false},
        {"0.X", 20, false, 762, false},
        {"0.4.4", 1000000 + 300, false, 48, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        Zeigen([&](TzqForm* form) {
            std::int32_t zeile = 36;
            P_ZahlFeld(form, zeile, f.spalte, f.code, "Breite", &wert, 0, 9, 0, 9, {}, {}, {}, {}, {}, "", "",
                       0, "", true, {}, 1, false);
        });
        TMV* feld = Feld(1);
        // Column 20 becomes 240, while 1000300 becomes 300 directly.
        const int x = f.spalte > 1000000 ? f.spalte - 1000000 : f.spalte * 12;
        EXPECT_EQ(feld->Links, x);
        EXPECT_EQ(feld->Oben, 36);
        EXPECT_EQ(feld->Breite, f.breite);
        EXPECT_EQ(feld->TzqMultiEdit::Hoehe, 17);
        EXPECT_EQ(feld->NameSichtbar, f.mitName);
        EXPECT_EQ(feld->NameZeigen(), f.mitName);
        if (f.mitName) {
            // The caption ends 24 pixels, two columns, before the value: with the value at 240 it
            // ends at 216.
            EXPECT_EQ(Rechts(feld->Name), x - 24);
            EXPECT_EQ(feld->Name->Top(), 36);
        }
        EXPECT_EQ(feld->EinheitSichtbar, f.mitEinheit);
        // The unit begins 2 pixels behind the value. This holds also for rows without a visible
        // unit, because its position is set either way.
        EXPECT_EQ(feld->Einh->Left(), x + f.breite + 2);
    }
    // "N.R.E" at column 20: unit 48 wide.
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_ZahlFeld(form, zeile, 20, "N.R.E", "Breite", &wert, 0, 9, 0, 9, {}, {}, {}, {}, {}, "", "", 0, "",
                   true, {}, 1, false);
    });
    // 240 for the column, 48 for the value and the gap of 2 make 290.
    EXPECT_EQ(Feld(1)->Einh->Left(), 290);
    EXPECT_EQ(Feld(1)->Einh->Width(), 48);
}

// A page must keep its rows in place when a field is switched off, so the hidden number field
// still moves the row on although it takes no member of the pool. The fields that follow therefore
// count from 1 with the note.
TEST_F(FeldPlatzierung, RowsAdvanceAlsoForFieldsNotPlaced) {
    std::vector<std::int32_t> zeilen;
    TAuswahl wahl{'A', 0, 1, "x"};
    TNotiz notiz{'M', 0, "n"};
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_ZahlFeld(form, zeile, 20, "N.R.E", "Breite", &wert, 0, 9, 0, 9, {}, {}, {}, {}, {}, "", "", 0, "",
                   false, {}, 1, false);
        zeilen.push_back(zeile);
        P_NotizFeld(form, zeile, 20, 60, "N.X", "Notiz", &notiz, {}, {}, {}, true, 0, 0, 2);
        zeilen.push_back(zeile);
        P_AlternativFeld(form, zeile, 20, "Art", &wahl, 1, 2, {}, {}, "Eins|erste~Zwei|zweite", true);
        zeilen.push_back(zeile);
        P_LeerTextFeld(form, zeile, 20, true);
        zeilen.push_back(zeile);
    });
    // From 36 the hidden number field adds one row of 18 and gives 54. The note adds its height of
    // 60 and 8 more for 122, the alternative 24 for 146, and the empty text field another 18 for
    // 164.
    EXPECT_EQ(zeilen, (std::vector<std::int32_t>{54, 122, 146, 164}));
    ASSERT_EQ(form->Felder.Benutzt, 3); // the hidden number field took none
    EXPECT_EQ(Feld(1)->TzqMultiEdit::Hoehe, 60);
    EXPECT_EQ(Feld(2)->Feldart(), 'B');
    // The alternative's button sits 3 pixels above its row of 122, while its caption stays on the
    // row.
    EXPECT_EQ(Feld(2)->Oben, 119);
    EXPECT_EQ(Feld(2)->KnopfBild(), "AW_ALTER1");
    EXPECT_EQ(Feld(3)->Daten, TWertRef(&LeerText));
    // The page's content height ends where the last row was advanced to. First and last field are
    // taken from the fields really placed, not from the hidden one.
    EXPECT_EQ(AblaTab[Testseite].InhaltHoehe, 164);
    EXPECT_EQ(AblaTab[Testseite].ErstesFeld, Feld(1));
    EXPECT_EQ(AblaTab[Testseite].LetztesFeld, Feld(3));
    // The alternative's caption is a text from two columns on at the starting row.
    EXPECT_EQ(form->Texte[1]->Caption(), "Eins");
    EXPECT_EQ(form->Texte[1]->Left(), 22 * 12);
    EXPECT_EQ(form->Texte[1]->Top(), 122);
}

// One switch writes the other number into the value, then reports the change, runs the field's
// callback and rebuilds the page, in this order. The callback therefore already finds the new
// number, and the rebuild shows whatever the callback has changed.
TEST_F(FeldPlatzierung, TheAlternativeButtonSwitchesBetweenItsTwoNumbers) {
    TAuswahl wahl{'A', 0, 1, ""};
    Zeigen([&, this](TzqForm* form) {
        std::int32_t zeile = 36;
        P_AlternativFeld(
            form, zeile, 20, "Art", &wahl, 1, 2, {}, [this] { log.push_back("rueckruf"); }, "Eins~Zwei",
            true);
    });
    // Showing the page may have written to the log, and only the steps of the switch count here.
    log.clear();
    P_AlternativeWechseln();
    EXPECT_EQ(wahl.Nr, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"geaendert", "rueckruf", "neuaufbau"}));
    // The rebuild gives the button the picture of the new number and the text the other part of
    // "Eins~Zwei".
    EXPECT_EQ(Feld(1)->KnopfBild(), "AW_ALTER2");
    EXPECT_EQ(form->Texte[1]->Caption(), "Zwei");
    P_AlternativeWechseln();
    EXPECT_EQ(wahl.Nr, 1);
}

// The field's text list has two parts. The value 1 shows the first; 2 and 0 both show the second,
// so 0 counts as not checked and not as empty.
TEST_F(FeldPlatzierung, ACheckFieldShowsThePartOfItsValue) {
    TCheckWert haken{'C', 0, 0};
    // The loop's wert hides the fixture's member of that name, and only the check value is
    // written.
    for (const auto& [wert, text] : {std::pair{1, "P"}, std::pair{2, "Q"}, std::pair{0, "Q"}}) {
        haken.Wert = wert;
        Zeigen([&](TzqForm* form) {
            std::int32_t zeile = 36;
            P_CheckFeld(form, zeile, 20, "N.C", "Haken", &haken, {}, {}, {}, {}, "", "", 0, "P~Q", true, 1);
        });
        EXPECT_EQ(Feld(1)->Text(), text);
        EXPECT_EQ(Feld(1)->FeldText, text);
    }
}

// The field is laid out again only when something it shows has changed. The test moves the field
// by hand and uses that position as a mark: it survives a rebuild without changes and goes when
// the value changes.
TEST_F(FeldPlatzierung, ARebuildWithUnchangedSettingsKeepsTheLayout) {
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_ZahlFeld(form, zeile, 20, "N.R.E", "Breite", &wert, 0, 9, 0, 9, {}, {}, {}, {}, {}, "", "", 0, "",
                   true, {}, 1, false);
    });
    TMV* feld = Feld(1);
    // A layout would put it back.
    feld->Links = 7;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(Feld(1), feld);
    EXPECT_EQ(feld->Links, 7);
    // With 2.5 in place of 1.5 the field counts as changed, so the layout puts it back at 20 * 12
    // = 240 and writes the number with a decimal comma.
    wert.Wert = 2.5;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(feld->Links, 240);
    EXPECT_EQ(feld->Text(), "2,5");
}

// The controls are made once and handed out again from the first at each build. The test keeps
// their addresses to show that a shorter build neither frees nor replaces the ones it leaves over,
// but only hides them.
TEST_F(FeldPlatzierung, EveryBuildTakesThePoolsFromTheFirstMemberAndHidesTheRest) {
    int texte = 3;
    TString a{'S', 0, "a"};
    // The builder reads texte by reference, so the later refresh runs the same builder with fewer
    // rows.
    const auto aufbau = [&](TzqForm* f) {
        std::int32_t zeile = 36;
        for (int i = 0; i < texte; ++i) {
            P_Text(f, zeile, 2, "Text " + std::to_string(i), true, 0);
            P_TextFeld(f, zeile, 20, "N.X", "A", &a, {}, {}, {}, {}, "", "", 0, true, i);
        }
    };
    Zeigen(aufbau);
    std::vector<TTextLabel*> labels;
    std::vector<TMV*> felder;
    for (int i = 1; i <= 3; ++i) {
        labels.push_back(form->Texte[i]);
        felder.push_back(Feld(i));
        EXPECT_TRUE(form->Texte[i]->Visible());
        EXPECT_TRUE(Feld(i)->Sichtbar());
    }
    texte = 1;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(form->Texte.Benutzt, 1);
    EXPECT_EQ(form->Felder.Benutzt, 1);
    for (int i = 1; i <= 3; ++i) {
        // The pools count from 1 and the vectors from 0, hence the i - 1.
        EXPECT_EQ(form->Texte[i], labels[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(Feld(i), felder[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(form->Texte[i]->Visible(), i == 1);
        EXPECT_EQ(Feld(i)->Sichtbar(), i == 1);
        // The caption has to go with its field, or it would stay on the page beside nothing.
        EXPECT_EQ(Feld(i)->NameZeigen(), i == 1);
    }
}

// A build that asks for more than the pools hold must neither write behind their end nor stop the
// rows. The surplus fields are not placed, but each still adds 18, so 105 of them end at 1890.
TEST_F(FeldPlatzierung, FullPoolsPlaceNothingMoreButRowsStillAdvance) {
    TString a{'S', 0, "a"};
    std::int32_t ende = 0;
    Zeigen([&](TzqForm* f) {
        std::int32_t zeile = 0;
        for (int i = 0; i < 105; ++i)
            P_TextFeld(f, zeile, 20, "N.X", "A", &a, {}, {}, {}, {}, "", "", 0, true, i);
        for (int i = 0; i < 14; ++i)
            P_SetzeButton(f, 0, 0, "SB_X", "", {}, 0, 0, 0, true, i, false, 25, 25);
        ende = zeile;
    });
    EXPECT_EQ(ende, 105 * 18);
    // Being equal to the number made, the count of used members stops at the end of the pool and
    // does not go on with the refused requests.
    EXPECT_EQ(form->Felder.Benutzt, form->Felder.Erzeugt());
    EXPECT_EQ(form->Knoepfe.Benutzt, form->Knoepfe.Erzeugt());
}

// In this mode the field's code is changed from X1 to X2, so the value gives up 2 * 27 = 54 pixels
// instead of 27 and becomes 708 wide.
TEST_F(FeldPlatzierung, TheSpecialInputModeLeavesRoomForTwoButtons) {
    SonderEingabeModus = 1;
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_ZahlFeld(form, zeile, 20, "N.X1", "Breite", &wert, 0, 9, 0, 9, {}, {}, {}, {}, {}, "", "", 0, "",
                   true, {}, 1, false);
    });
    // The mode is global and the build has already used it; it is set back before the checks so
    // that it does not stay on after this test.
    SonderEingabeModus = 0;
    EXPECT_EQ(Feld(1)->PosCode, "N.X2");
    EXPECT_EQ(Feld(1)->Breite, 762 - 54);
}

// For the catalogue list the service names what can be offered and the field's lowest permitted
// number narrows it: -1 keeps both, 0 drops deleting, and 1 drops both. The other lists are
// decided by their number alone, without asking the service and without regard to the minimum of
// 1.
TEST_F(FeldPlatzierung, SelectionFieldsOfferDeleteAndOtherByTheirList) {
    TAuswahl wahl{'A', 0, 1, ""};
    std::vector<std::int32_t> aktualisiert;
    WertDienste().AuswahlAktualisieren = [&](TMV& feld, bool oeffnen) {
        EXPECT_FALSE(oeffnen);
        aktualisiert.push_back(feld.Listen[0]);
        // The service always grants both, so a false flag afterwards can only come from the
        // field's own limits.
        feld.HatLoeschen = feld.HatAndere = true;
    };
    struct Fall {
        std::int32_t liste, min;
        bool loeschen, andere, ausKatalog;
    };
    // The last three rows stand on the edges of the number ranges: 199999 offers deleting only,
    // and 200000, the next number, offers both.
    const Fall faelle[] = {
        {6010, -1, true, true, true},    {6010, 0, false, true, true},    {6010, 1, false, false, true},
        {299999, 1, true, false, false}, {199999, 1, true, false, false}, {200000, 1, true, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.liste);
        aktualisiert.clear();
        ++wahl.Nr; // a new value: the field is laid out again
        Zeigen([&](TzqForm* form) {
            std::int32_t zeile = 36;
            P_AuswahlFeld(form, zeile, 20, "N.X", "Wahl", &wahl, f.min, 99, {}, {f.liste}, {}, {}, {}, "", "",
                          0, "", true, {}, 1, false);
        });
        EXPECT_EQ(Feld(1)->HatLoeschen, f.loeschen);
        EXPECT_EQ(Feld(1)->HatAndere, f.andere);
        EXPECT_EQ(aktualisiert.size(), f.ausKatalog ? 1u : 0u);
        EXPECT_FALSE(Feld(1)->FreiText());
    }
}

// Three rows are built: a list, a function row with a linked page and one with page 0. The list
// comes first because its highlighting is checked while it is the current field.
TEST_F(FeldPlatzierung, FieldHooksReachTheirPagesListsAndHelp) {
    TAuswahl wahl{'L', 0, 0, ""};
    int ausgeloest = 0;
    std::vector<bool> gefuellt;
    WertDienste().AuswahlAktualisieren = [&](TMV&, bool oeffnen) {
        // The service is also called without opening during the build; only the calls that open
        // the list are recorded.
        if (oeffnen) gefuellt.push_back(oeffnen);
    };
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_ListenFeld(
            form, zeile, 20, 80, "N.X", "Liste", &wahl, {}, {0}, {}, {}, {}, "", "", 0, [&] { ++ausgeloest; },
            "", true, {}, 0, 0, 1);
        P_FunktionsZeile(form, zeile, 20, "N.X", "Weiter", {}, {}, {}, Nebenseite, 4, 5, 6, {}, "Zur Seite",
                         true, 2);
        P_FunktionsZeile(form, zeile, 20, "N.X", "Nichts", {}, {}, {}, 0, -1, -1, -1, {}, "Nichts", true, 3);
    });
    TMV* liste = Feld(1);
    ASSERT_EQ(f_AktuellesFeld(), liste);

    // A list field refills only when its page asked for it.
    liste->ListeFuellen();
    // The mark is a request for one refill. ListeFuellen does nothing without it and clears it
    // after the refill, so the two calls together leave a single entry.
    liste->ListeFuellenMerker = true;
    liste->ListeFuellen();
    EXPECT_EQ(gefuellt, std::vector<bool>{true});
    EXPECT_FALSE(liste->ListeFuellenMerker);

    // Highlighting an entry of the current list field copies it and triggers the field.
    const int i = P_EintragAusZeile(liste->Eintraege(), "4;K4;03;B1;;;Eins;<Zwei;Drei;Info;Rest", -1);
    liste->AuswahlMarkiert(liste->Eintraege().Eintrag(i));
    EXPECT_EQ(AuswRec.Code, "K4");
    EXPECT_EQ(AuswRec.Klasse, "03");
    EXPECT_EQ(AuswRec.Text2, "Zwei");
    EXPECT_EQ(AuswRec.Marke2, '<');
    EXPECT_EQ(AuswRec.Info, "Info");
    EXPECT_EQ(ausgeloest, 1);
    EXPECT_EQ(liste->MarkierterEintrag, i);

    // A function row opens its linked page with its arguments; one without does nothing.
    std::int32_t arg = 0;
    // The linked page needs a window of its form type to appear in. The application is its owner
    // and frees it.
    new TDat2Form(vcl::Application);
    AblaTab[Nebenseite].Definiert = 1;
    AblaTab[Nebenseite].Formtyp = FormtypDat2;
    // The builder below captures nothing, so it reaches the local arg through this static pointer.
    // The pointer is set anew on each run because arg is gone once the test ends.
    static std::int32_t* gesehen;
    gesehen = &arg;
    // Each argument gets a decimal place of its own, so 4, 5 and 6 give 456 and any exchange of
    // two of them would show.
    AblaTab[Nebenseite].Aufbau = [](TzqForm*) { *gesehen = SeitenArg1 * 100 + SeitenArg2 * 10 + SeitenArg3; };
    // The row without a page goes first, while arg is still 0, so a page opened by mistake would
    // be noticed.
    Feld(3)->Ausloesen();
    EXPECT_EQ(arg, 0);
    Feld(2)->Ausloesen();
    EXPECT_EQ(arg, 456);
    EXPECT_EQ(f_Formular(FormtypDat2)->Seite, Nebenseite);
}

// The leading mark is taken out of the text and turned into font style and colour. The second
// field shows that the bold font does not carry over to the next caption.
TEST_F(FeldPlatzierung, CaptionsMarkedBoldAreBold) {
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_ZahlFeld(form, zeile, 20, "N.R.E", "[@F+]Wichtig", &wert, 0, 9, 0, 9, {}, {}, {}, {}, {}, "", "", 0,
                   "", true, {}, 1, false);
        P_ZahlFeld(form, zeile, 20, "N.R.E", "Normal", &wert, 0, 9, 0, 9, {}, {}, {}, {}, {}, "", "", 0, "",
                   true, {}, 2, false);
    });
    EXPECT_EQ(P_FeldText(*Feld(1)), "Wichtig");
    EXPECT_TRUE(Feld(1)->Name->Font().Style().Contains(vcl::fsBold));
    EXPECT_EQ(Feld(1)->Name->Font().Color(), FarbeSeitenTextFett);
    EXPECT_FALSE(Feld(2)->Name->Font().Style().Contains(vcl::fsBold));
    EXPECT_EQ(Feld(2)->Name->Font().Color(), FarbeFeldName);
}

// A caption wider than the window leaves it left of its field goes on two lines that fit, so
// it is not cut at the window's edge; one that fits and one that cannot break stay as they are.
TEST_F(FeldPlatzierung, ACaptionTooWideForItsColumnGoesOnTwoLines) {
    // The literal is divided after \xFC because the c that follows is a hexadecimal digit and
    // would otherwise be read as part of the escape.
    const std::string lang = "[@F+]Feuerst\xE4tten des Aufstellraums ber\xFC" "cksichtigen";
    const std::string ohneLuecke = "Feuerst\xE4ttenaufstellraumsber\xFC" "cksichtigungsschalter";
    // At column 19 the fields begin at 228, so their captions end at 204 and have 204 pixels to
    // the window's left edge.
    Zeigen([&](TzqForm* form) {
        std::int32_t zeile = 36;
        P_ZahlFeld(form, zeile, 19, "N.R.E", lang, &wert, 0, 9, 0, 9, {}, {}, {}, {}, {}, "", "", 0, "", true, {},
                   1, false);
        P_ZahlFeld(form, zeile, 19, "N.R.E", "Breite", &wert, 0, 9, 0, 9, {}, {}, {}, {}, {}, "", "", 0, "", true,
                   {}, 2, false);
        P_ZahlFeld(form, zeile, 19, "N.R.E", ohneLuecke, &wert, 0, 9, 0, 9, {}, {}, {}, {}, {}, "", "", 0, "",
                   true, {}, 3, false);
    });
    TMV* feld = Feld(1);
    const std::string text = P_FeldText(*feld);
    const std::size_t umbruch = text.find('\n');
    ASSERT_NE(umbruch, std::string::npos) << text;
    // The break takes the place of one space, so putting a space back must give the whole caption
    // without the five characters of its mark.
    EXPECT_EQ(text.substr(0, umbruch) + " " + text.substr(umbruch + 1), lang.substr(5));
    auto* form = dynamic_cast<vcl::TForm*>(feld->Owner());
    ASSERT_NE(form, nullptr);
    // Widths depend on the font, and this caption is bold, so it is measured in the label's own
    // font.
    form->Canvas().Font().Assign(feld->Name->Font());
    // A label may begin left of the window; only the part from 0 on can be seen and counts as room
    // for a line.
    const int sichtbar = Rechts(feld->Name) - std::max(feld->Name->Left(), 0);
    EXPECT_LE(form->Canvas().TextWidth(text.substr(0, umbruch)), sichtbar);
    EXPECT_LE(form->Canvas().TextWidth(text.substr(umbruch + 1)), sichtbar);
    EXPECT_EQ(Rechts(feld->Name), 19 * 12 - 24) << "still right-aligned to its field";

    EXPECT_EQ(P_FeldText(*Feld(2)), "Breite");
    EXPECT_GE(feld->Name->Height(), 2 * Feld(2)->Name->Height()) << "room for both lines";
    EXPECT_EQ(P_FeldText(*Feld(3)), ohneLuecke);
}

// ---- the layout kit -----------------------------------------------------------------------

class LayoutKit : public WertSeitenTest {
  protected:
    // Runs the routines on the page's window as its builder would, without the page display
    // (whose resizing re-stretches lines and bands afterwards).
    void Bauen(const std::function<void(TzqForm*)>& was) {
        // The pools are emptied first so that the texts, frames and buttons of this run count from
        // 1, and the content height starts at 0 so that it comes from this run alone.
        P_FormularPoolsLeeren(form);
        form->Seite = Testseite;
        AblaTab[Testseite].InhaltHoehe = 0;
        // The page's registered builder runs before the routines under test, on the same emptied
        // pools.
        AblaTab[Testseite].Aufbau(form);
        was(form);
    }
};

// A text advances 18 for each of its lines, an empty one still takes its row, and a text set
// beside others leaves the row where it is.
TEST_F(LayoutKit, TextsAdvanceTheRowByTheRowsTheyTake) {
    std::vector<std::int32_t> zeilen;
    Bauen([&](TzqForm* f) {
        std::int32_t zeile = 0;
        P_Text(f, zeile, 2, "Eine Zeile", true, 0);
        zeilen.push_back(zeile);
        P_Text(f, zeile, 2, "eins zwei drei", true, 5); // three lines
        zeilen.push_back(zeile);
        P_Text(f, zeile, 2, "", true, 0);
        zeilen.push_back(zeile);
        P_TextAnZeile(f, zeile, 30, "daneben", true, 0);
        zeilen.push_back(zeile);
        P_NaechsteZeile(zeile);
        P_HalbeZeile(zeile);
        P_KleinerAbstand(zeile);
        zeilen.push_back(zeile);
    });
    EXPECT_EQ(zeilen, (std::vector<std::int32_t>{18, 72, 90, 90, 121}));
    EXPECT_EQ(form->Texte[2]->Caption(), "eins \r\nzwei \r\ndrei");
    // The empty text takes no label, so four calls use three.
    EXPECT_EQ(form->Texte.Benutzt, 3);
    EXPECT_EQ(form->Texte[3]->Top(), 90);
    // This routine takes its position in pixels: 30 stays 30 and is not multiplied by 12.
    EXPECT_EQ(form->Texte[3]->Left(), 30);
    // The text at 90 reaches down to 108. The gaps added afterwards move the row only and do not
    // make the page longer.
    EXPECT_EQ(AblaTab[Testseite].InhaltHoehe, 108);
}

TEST_F(LayoutKit, CaptionsEndBeforeTheirColumnAlsoAtPixelColumns) {
    Bauen([&](TzqForm* f) {
        std::int32_t zeile = 0;
        P_LinkerText(f, zeile, 10, "Links", true, 0);
        P_LinkerText(f, zeile, 1000120, "Pixel", true, 0);
        P_Text(f, zeile, 1000130, "Ab Pixel", true, 0);
        P_FetterLinkerText(f, zeile, 10, "Fett", true);
    });
    // Column 10 is 120, less the distance of 24 to the column. The pixel column 1000120 also
    // stands for 120 and so must end at the same 96.
    EXPECT_EQ(Rechts(form->Texte[1]), 96);
    EXPECT_EQ(form->Texte[1]->Alignment(), vcl::taRightJustify);
    EXPECT_EQ(Rechts(form->Texte[2]), 96);
    EXPECT_EQ(form->Texte[3]->Left(), 130);
    EXPECT_EQ(Rechts(form->Texte[4]), 96);
    EXPECT_TRUE(form->Texte[4]->Font().Style().Contains(vcl::fsBold));
    EXPECT_EQ(form->Texte[4]->Font().Color(), FarbeSeitenTextHell);
}

// A bar divides a text into what is shown and what goes into the hint behind the prefix #T0.
// Without a bar the hint is the prefix alone.
TEST_F(LayoutKit, TextsShowTheirSingularPartAndHintThePlural) {
    Bauen([&](TzqForm* f) {
        std::int32_t zeile = 0;
        P_Text(f, zeile, 2, "A|B", true, 0);
        P_Text(f, zeile, 2, "Nur A", true, 0);
        P_TextMitNummer(f, zeile, 2, "S & W", 7, false, 0);
        P_Text(f, zeile, 2, "[@F+]Fett", true, 0);
    });
    EXPECT_EQ(form->Texte[1]->Caption(), "A");
    EXPECT_EQ(form->Texte[1]->Hint(), "#T0B");
    EXPECT_EQ(form->Texte[2]->Hint(), "#T0");
    // VCL captions take a single & as the mark of a shortcut letter, so it is doubled to be shown
    // as itself.
    EXPECT_EQ(form->Texte[3]->Caption(), "S && W");
    EXPECT_EQ(form->Texte[3]->Nummer, 7);
    // Unlike a hidden number field, a hidden text keeps its place in the pool: the next text is
    // the fourth.
    EXPECT_FALSE(form->Texte[3]->Visible());
    EXPECT_EQ(form->Texte[1]->Nummer, -1);
    EXPECT_EQ(form->Texte[4]->Caption(), "Fett");
    EXPECT_EQ(form->Texte[4]->Font().Color(), FarbeSeitenTextFett);
    EXPECT_TRUE(form->Texte[4]->Font().Style().Contains(vcl::fsBold));
}

// A length of -1 means that the routine works out the number of characters itself, from the space
// right of the text and the average width of a character in this very text.
TEST_F(LayoutKit, AnAutomaticLineLengthWrapsAtTheLayoutWidth) {
    std::string lang;
    for (int i = 0; i < 40; ++i)
        lang += "Abgasanlage ";
    Bauen([&](TzqForm* f) {
        std::int32_t zeile = 0;
        P_SetzeLabel(f, zeile, 100, lang, -1, FarbeSeitenText, {}, 'R', true, 0);
    });
    TTextLabel* l = form->Texte[1];
    vcl::TCanvas& c = form->Canvas();
    // The average holds only for the font the label is drawn in, so the canvas takes that font
    // before measuring.
    c.Font().Assign(l->Font());
    const double mittel = static_cast<double>(c.TextWidth(lang)) / static_cast<double>(lang.size());
    // The space is the layout width less the start at 100 and a margin of 24. With an average of 6
    // pixels, for example, a space of 600 would give lines of 100 characters.
    const int laenge = static_cast<int>(rtl::Round((Layoutbreite - 100 - 24) / mittel));
    EXPECT_EQ(l->Caption(), f_Umgebrochen(lang, laenge));
    EXPECT_GT(l->Caption().find("\r\n"), 0u);
    // The length rests on an average, so a line of wide letters can run past the layout width; 24
    // pixels are allowed for that.
    EXPECT_LE(Rechts(l), Layoutbreite + 24);
}

TEST_F(LayoutKit, RowsOfSeveralTextsEndAtTheLowestOne) {
    std::vector<std::int32_t> zeilen;
    Bauen([&](TzqForm* f) {
        std::int32_t zeile = 0;
        P_LinkerUndRechterText(f, zeile, 10, "Links", "eins zwei", true, 4);
        zeilen.push_back(zeile);
        std::string lang;
        for (int i = 0; i < 40; ++i)
            lang += "Abgasanlage ";
        P_ZweiTexte(f, zeile, 2, lang, 20, "x", true);
        zeilen.push_back(zeile);
        P_KopfZeile(f, zeile, "Kopf", "");
        zeilen.push_back(zeile);
    });
    // The right text breaks at 4 characters into two lines, so the row moves by 2 * 18 although
    // the left text has one line.
    EXPECT_EQ(zeilen[0], 36);
    // The last text decides, not the longest.
    EXPECT_EQ(zeilen[1], 54);
    EXPECT_EQ(zeilen[2], 90);
    EXPECT_EQ(form->Rahmen.Benutzt, 1);
}

// Everything is drawn from one pool of frames in the order of the calls, so the numbers 1 to 7
// below follow the calls: separator, line, two frames, and then the lines of the bands.
TEST_F(LayoutKit, FramesLinesAndBands) {
    std::vector<std::int32_t> zeilen;
    Bauen([&](TzqForm* f) {
        std::int32_t zeile = 36;
        // Not shown, the separator still advances the row from 36 to 54 but takes no frame, so the
        // next one is number 1.
        P_Trennlinie(f, zeile, 1, false);
        zeilen.push_back(zeile);
        P_Trennlinie(f, zeile, 1, true);
        P_LinieOben(f, zeile, 2, true);
        P_SetzeRahmen(f, zeile, 3, 100, 40, true);
        P_SetzeRahmen(f, zeile, 3, 100, 1, true);
        zeilen.push_back(zeile);
        P_FarbBalken(f, 200, 249, vcl::clRed, false);
        P_FarbBalken(f, 300, 0, vcl::clBlue, true);
    });
    EXPECT_EQ(zeilen, (std::vector<std::int32_t>{54, 126}));
    ASSERT_EQ(form->Rahmen.Benutzt, 7);
    const TRahmen* trenn = form->Rahmen[1];
    // The left edge is the column less 16, 12 - 16 = -4 here and 24 - 16 = 8 for the line below.
    // The width makes up for it, so both end at the same right edge, Layoutbreite + 15. The top is
    // 8 below the row of 54.
    EXPECT_EQ(trenn->BoundsRect(), vcl::Bounds(-4, 62, Layoutbreite + 16 - 1 + 4, 10));
    EXPECT_EQ(trenn->Shape(), vcl::bsTopLine);
    EXPECT_TRUE(trenn->BisRand);
    EXPECT_EQ(form->Rahmen[2]->BoundsRect(), vcl::Bounds(8, 72, Layoutbreite + 16 - 1 - 8, 18));
    EXPECT_EQ(form->Rahmen[3]->BoundsRect(), vcl::Bounds(20, 90, 100, 40));
    EXPECT_EQ(form->Rahmen[3]->Shape(), vcl::bsBox);
    EXPECT_FALSE(form->Rahmen[3]->BisRand);
    // A frame of height 1 becomes a single line along the bottom instead of a box.
    EXPECT_EQ(form->Rahmen[4]->Shape(), vcl::bsBottomLine);
    // Each band has a line along its top; the first also one at its last row.
    ASSERT_EQ(form->Zeilen.Benutzt, 2);
    // The band's last row is included: from 200 to 249 are 50 rows.
    EXPECT_EQ(form->Zeilen[1]->BoundsRect(), vcl::Bounds(0, 200, Layoutbreite + 9, 50));
    EXPECT_EQ(form->Zeilen[1]->Brush().Color(), vcl::clRed);
    // The second band gives 0 as its end and gets a height of 300.
    EXPECT_EQ(form->Zeilen[2]->BoundsRect(), vcl::Bounds(0, 300, Layoutbreite + 9, 300));
    EXPECT_EQ(form->Rahmen[5]->Top(), 200);
    EXPECT_EQ(form->Rahmen[6]->Top(), 249);
    EXPECT_EQ(form->Rahmen[7]->Top(), 300);
}

TEST_F(LayoutKit, ButtonsAndTheButtonColumn) {
    Bauen([&](TzqForm* f) {
        P_SetzeButton(f, 10, 0, "SB_Neu", "Neu|Neuer Eintrag", P_LeererRueckruf, 27, 5, 0, true, 3, true, 25,
                      25);
        // A button without a picture name is not placed and takes no member of the pool, which the
        // count of 1 below confirms.
        P_SetzeButton(f, 10, 50, "", "leer", {}, 0, 0, 0, true, 0, false, 25, 25);
        P_ButtonSpalteSetzen(f, 4);
    });
    ASSERT_EQ(form->Knoepfe.Benutzt, 1);
    TDatSB* k = form->Knoepfe[1];
    // An x of 0 means the right edge of the layout, where the button of 25 pixels keeps 2 pixels
    // of distance.
    EXPECT_EQ(k->BoundsRect(), vcl::Bounds(Layoutbreite - 27, 10, 25, 25));
    // Only the part behind the bar becomes the hint.
    EXPECT_EQ(k->Hint(), "Neuer Eintrag");
    EXPECT_EQ(k->Bildname, "SB_Neu");
    EXPECT_EQ(k->Aktion, 27);
    EXPECT_EQ(k->Seite, 5);
    EXPECT_EQ(k->Tag(), 3);
    EXPECT_TRUE(k->Blinken);
    EXPECT_TRUE(k->Sichtbar);
    EXPECT_GE(form->Spalten.Benutzt, 1);
    // The column is as wide as its 4 columns less the same 16 by which frames are moved left: 48 -
    // 16 = 32.
    EXPECT_EQ(form->Spalten[1]->Width(), 4 * 12 - 16);
    EXPECT_TRUE(form->Spalten[1]->Visible());
}

TEST_F(LayoutKit, NavigationButtonsOnlyWhereAStepIsPossible) {
    bool vor = false, zurueck = false;
    // The services read vor and zurueck by reference, so changing a variable changes the answer at
    // the next build.
    WertDienste().SchrittVor = [&](TzqForm*) { return vor; };
    WertDienste().SchrittZurueck = [&](TzqForm*) { return zurueck; };
    std::int32_t x = 0;
    Bauen([&](TzqForm* f) {
        x = 0;
        P_NaviButtonsSetzen(f, 40, x, true);
    });
    EXPECT_EQ(form->Knoepfe.Benutzt, 0);
    // The room for the buttons is given back as x even when none is placed, so whatever stands
    // left of them does not move.
    EXPECT_EQ(x, Layoutbreite - 54);

    vor = true;
    Bauen([&](TzqForm* f) {
        x = 0;
        P_NaviButtonsSetzen(f, 40, x, true);
    });
    ASSERT_EQ(form->Knoepfe.Benutzt, 2);
    // A detail window stacks them.
    EXPECT_EQ(form->Knoepfe[1]->Bildname, "SB_PgUpOff");
    EXPECT_EQ(form->Knoepfe[1]->BoundsRect(), vcl::Bounds(Layoutbreite - 27, 40, 25, 12));
    EXPECT_EQ(form->Knoepfe[1]->Aktion, 115);
    EXPECT_EQ(form->Knoepfe[2]->Bildname, "SB_PgDn");
    EXPECT_EQ(form->Knoepfe[2]->BoundsRect(), vcl::Bounds(Layoutbreite - 27, 52, 25, 12));
    EXPECT_EQ(form->Knoepfe[2]->Aktion, 116);

    // Reserved, the page display places them after the build.
    Zeigen([&](TzqForm* f) {
        x = 0;
        P_NaviButtonsVormerken(f, 40, x);
        // During the build only the position is noted, and no button has been taken yet.
        EXPECT_EQ(f->Knoepfe.Benutzt, 0);
    });
    EXPECT_EQ(x, Layoutbreite - 54);
    // The row is stored 4 less than given, 36 for 40, and the button's top is then this stored
    // row.
    EXPECT_EQ(AblaTab[Testseite].NaviZeile, 36);
    EXPECT_EQ(AblaTab[Testseite].NaviX, Layoutbreite - 27);
    ASSERT_EQ(form->Knoepfe.Benutzt, 2);
    EXPECT_EQ(form->Knoepfe[1]->Top(), 36);
}

// ---- page controls ------------------------------------------------------------------------

TEST_F(LayoutKit, ALabelActsOnTheFieldsOfItsNumberByTheClickMode) {
    TString a{'S', 0, "a"}, b{'S', 0, "b"};
    std::vector<int> seiten;
    AblaTab[9].Definiert = 1;
    AblaTab[9].Formtyp = FormtypDat2;
    AblaTab[9].Aufbau = [](TzqForm*) {};
    new TDat2Form(vcl::Application);
    // Marking the switches happens when a page is opened, so the recorded page numbers show
    // whether and which page a click has opened.
    SeitenDienste().SchalterMarkieren = [&](int) { seiten.push_back(f_Formular(FormtypDat2)->Seite); };
    Zeigen([&](TzqForm* f) {
        // The text carries the number 2, the same as the last argument of field B. This number
        // ties them together, not their order or their row.
        std::int32_t zeile = 0;
        P_TextFeld(f, zeile, 20, "N.X", "A", &a, {}, {}, {}, {}, "", "", 0, true, 1);
        P_TextMitNummer(f, zeile, 2, "zu B", 2, true, 0);
        P_TextFeld(f, zeile, 20, "N.X", "B", &b, {}, {}, {}, {}, "", "", 0, true, 2);
    });
    Feld(2)->Seite = 9;
    // In this mode the first click only makes the field current. A second click, on the field that
    // is current by then, opens the field's page.
    AktionMouseDown = 2;
    seiten.clear();
    form->Texte[1]->Click();
    EXPECT_EQ(f_AktuellesFeld(), Feld(2));
    EXPECT_TRUE(seiten.empty());
    form->Texte[1]->Click();
    EXPECT_EQ(seiten, std::vector<int>{9});

    // In mode 3 a double click must open nothing, although the field is current and still has its
    // page.
    AktionMouseDown = 3;
    seiten.clear();
    form->Texte[1]->DblClick();
    EXPECT_TRUE(seiten.empty());
}

// A button with an action runs that action and leaves its callback alone; the callback runs only
// for the button whose action and page are 0. The button's tag is noted in both cases.
TEST_F(LayoutKit, ASmallButtonRunsItsActionBeforeItsPageAndCallback) {
    std::vector<int> aktionen;
    ShellServices().AktionAktivieren = [&](int a) { aktionen.push_back(a); };
    int rueckrufe = 0;
    Bauen([&](TzqForm* f) {
        P_SetzeButton(
            f, 10, 10, "SB_A", "", [&] { ++rueckrufe; }, 83, 9, 0, true, 4, false, 25, 25);
        P_SetzeButton(
            f, 10, 40, "SB_B", "", [&] { ++rueckrufe; }, 0, 0, 0, true, 6, false, 25, 25);
    });
    form->Knoepfe[1]->Click();
    EXPECT_EQ(aktionen, std::vector<int>{83});
    EXPECT_EQ(rueckrufe, 0);
    EXPECT_EQ(LetzterKnopfTag, 4);
    form->Knoepfe[2]->Click();
    EXPECT_EQ(rueckrufe, 1);
    EXPECT_EQ(LetzterKnopfTag, 6);
}

// A window that logs the clicks that reach it.
class KlickFenster : public TzqForm {
  public:
    KlickFenster() : TzqForm(vcl::Application) {
        // The pools are kept as small as the tests allow: they use one band, one panel and one
        // grid, each as number 1.
        PoolsAnlegen(1, 1, 1, 1, 1, 1, 0, 1);
        SetBounds(0, 0, 400, 300);
    }
    // The click is recorded and not passed on to the base class, so the log holds just the
    // coordinates that arrived.
    void MouseDown(vcl::TMouseButton, vcl::TShiftState, int x, int y) override {
        klicks.push_back(std::to_string(x) + "," + std::to_string(y));
    }
    std::vector<std::string> klicks;
};

TEST_F(LayoutKit, ClicksOnThePageBackgroundReachTheWindowInItsCoordinates) {
    auto* f = new KlickFenster;
    f->Show();
    TRowShape* band = f->Zeilen[1];
    band->SetBounds(0, 100, 400, 30);
    band->SetVisible(true);
    TDatPanel* panel = f->Panels[1];
    panel->SetBounds(50, 150, 200, 100);
    panel->SetVisible(true);
    vt::MouseDown(band, 10, 5);
    vt::MouseDown(panel, 20, 30);
    panel->Bild->MouseDown(vcl::mbLeft, {}, 5, 6);
    // Each control adds its own position: the band at 0,100 turns 10,5 into 10,105 and the panel
    // at 50,150 turns 20,30 into 70,180. The panel's picture starts at the panel's corner, so 5,6
    // becomes 55,156.
    EXPECT_EQ(f->klicks, (std::vector<std::string>{"10,105", "70,180", "55,156"}));
}

TEST_F(LayoutKit, ATableCellShowsItsResultPictureOrItsText) {
    // The archive is written into the program folder with one picture, a green area on a magenta
    // key colour. The cell text "#5" then has to find it under the name ending in 5.
    std::string archiv = Satz("AW_ERGOK5", BmpAufSchluessel(8, 8, vcl::RGB(0, 200, 0), vcl::RGB(255, 0, 255)));
    rtl::WriteFileBytes(prog + "/ofe_PIC.bms", archiv);
    ASSERT_TRUE(P_BitmapArchivLaden(prog));
    auto* f = new KlickFenster;
    TDGrid* g = f->Gitter[1];
    // A colour of -1 means that a cell has none of its own. Cells far outside the shown 2 by 1
    // have it too.
    EXPECT_EQ(g->Zellen[20][20].Farbe, -1);
    g->SetColCount(2);
    g->SetRowCount(1);
    g->SetBounds(0, 0, 96, 18);
    g->Zellen[0][0].Inhalt = "#5|Bestanden";
    // The first index is the column and the second the row, so this is the cell to the right of
    // the picture.
    g->Zellen[1][0].Farbe = static_cast<std::int32_t>(vcl::RGB(0, 0, 200));
    g->Zellen[1][0].Inhalt = "Text|Hinweis";
    g->SetVisible(true);
    f->Show();
    vcl::TBitmap bild;
    vt::GrabBitmap(g, bild);
    EXPECT_EQ(bild.Pixel(3, 3), vcl::RGB(0, 200, 0));
    // The picture's key colour lets the table's background through.
    EXPECT_NE(bild.Pixel(0, 7), vcl::RGB(255, 0, 255));
    // A point in the picture that holds the key colour must look like a point of the table beside
    // the picture.
    EXPECT_EQ(bild.Pixel(0, 7), bild.Pixel(30, 10));
    EXPECT_EQ(bild.Pixel(94, 16), vcl::RGB(0, 0, 200));
    EXPECT_EQ(g->Zellen[0][0].Hinweis, "Bestanden");
    EXPECT_EQ(g->Zellen[1][0].Hinweis, "Hinweis");
    // Clearing removes texts and colours and sets the width to 0, so a grid taken again by a later
    // build shows nothing of the earlier one.
    g->Leeren();
    EXPECT_EQ(g->Width(), 0);
    EXPECT_TRUE(g->Zellen[1][0].Inhalt.empty());
    EXPECT_EQ(g->Zellen[1][0].Farbe, -1);
}

// The box of what is drawn in a region of a picture: pixels other than the region's most
// frequent colour (its background).
struct TTinte {
    // The left and top start far above any picture size so that the first pixel found lowers them.
    // A right edge still at -1 means that nothing was drawn, which the callers check before
    // comparing.
    int links = 1 << 20, oben = 1 << 20, rechts = -1, unten = -1;
};
// The picture is read twice: first to count the colours and take the most frequent as background,
// then to stretch the box around all other pixels. This needs a region with more background than
// any single ink colour.
TTinte Tinte(const vcl::TBitmap& bild, int x0, int y0, int breite, int hoehe) {
    std::map<vcl::TColor, int> anzahl;
    for (int y = y0; y < y0 + hoehe; ++y)
        for (int x = x0; x < x0 + breite; ++x)
            ++anzahl[bild.Pixel(x, y)];
    vcl::TColor grund = vcl::TColor(0);
    int meiste = 0;
    for (const auto& [farbe, n] : anzahl)
        if (n > meiste) {
            meiste = n;
            grund = farbe;
        }
    TTinte t;
    for (int y = y0; y < y0 + hoehe; ++y)
        for (int x = x0; x < x0 + breite; ++x)
            if (bild.Pixel(x, y) != grund) {
                // The box is relative to the region's corner, so a pixel at x = 65 in a region
                // from 60 counts as 5 and two regions can be compared directly.
                t.links = std::min(t.links, x - x0);
                t.oben = std::min(t.oben, y - y0);
                t.rechts = std::max(t.rechts, x - x0);
                t.unten = std::max(t.unten, y - y0);
            }
    return t;
}

TEST_F(LayoutKit, FormulaSymbolsShowTheirSubscriptsInTextsAndTableCells) {
    // "m" with "W" below, as the printout draws the flue-gas mass flow, beside the same
    // letters on one line: the subscript is drawn smaller and lower.
    std::vector<std::int32_t> zeilen;
    // The first two texts have the same letters, so any difference in their pixels comes from the
    // subscript marks. The third writes the marks with a small t and inside bold text, and they
    // must work there as well.
    Bauen([&](TzqForm* f) {
        std::int32_t zeile = 0;
        P_Text(f, zeile, 2, "mW", true, 0);
        zeilen.push_back(zeile);
        P_Text(f, zeile, 2, "m[@T+]W[@T-]|Massenstrom", true, 0);
        zeilen.push_back(zeile);
        P_LinkerText(f, zeile, 20, "[@F+]Zug m[@t+]W[@t-][@F-]", true, 0);
        zeilen.push_back(zeile);
    });
    // The texts read as before, and the room below a subscript takes no extra row.
    EXPECT_EQ(zeilen, (std::vector<std::int32_t>{18, 36, 54}));
    EXPECT_EQ(form->Texte[2]->Caption(), "mW");
    EXPECT_EQ(form->Texte[2]->Hint(), "#T0Massenstrom");
    EXPECT_EQ(form->Texte[3]->Caption(), "Zug mW");
    EXPECT_EQ(Rechts(form->Texte[3]), 20 * 12 - 24);
    form->Show();
    vcl::TBitmap seite;
    vt::GrabBitmap(form, seite);
    const auto tinte = [&seite](const vcl::TControl* t) {
        // The region goes 4 pixels below the label, because a subscript may reach lower than the
        // label's own line.
        return Tinte(seite, t->Left(), t->Top(), t->Width(), t->Height() + 4);
    };
    const TTinte eben = tinte(form->Texte[1]);
    const TTinte index = tinte(form->Texte[2]);
    ASSERT_GE(eben.rechts, 0);
    ASSERT_GE(index.rechts, 0);
    EXPECT_GE(index.oben, eben.oben) << "nothing rises above the line";
    EXPECT_GT(index.unten, eben.unten) << "the W goes below the line";
    EXPECT_LT(index.rechts - index.links, eben.rechts - eben.links) << "the W is smaller";
    // The caption right-justified before its column ends there with its subscript too.
    const TTinte fett = tinte(form->Texte[3]);
    // The caption ends at 240 - 24 = 216. Its last letter may leave a few pixels free, so ink up
    // to 4 pixels before that is accepted.
    EXPECT_GE(form->Texte[3]->Left() + fett.rechts, 20 * 12 - 24 - 4);

    // A table cell of a result page the same way.
    auto* f = new KlickFenster;
    TDGrid* g = f->Gitter[1];
    g->SetColCount(2);
    g->SetRowCount(1);
    // The table has a single row of the usual step, so a subscript must find its room inside that
    // height.
    g->SetBounds(0, 0, 120, ZeilenSchritt);
    g->SetColWidths(0, 60);
    g->SetColWidths(1, 60);
    g->Zellen[0][0].Inhalt = "mW";
    g->Zellen[1][0].Inhalt = "m[@T+]W[@T-]|Massenstrom";
    g->SetVisible(true);
    f->Show();
    vcl::TBitmap bild;
    vt::GrabBitmap(g, bild);
    // Both cells are 60 wide, so the second region starts at 60 and the two boxes have the same
    // base.
    const TTinte zelleEben = Tinte(bild, 0, 0, 60, ZeilenSchritt);
    const TTinte zelleIndex = Tinte(bild, 60, 0, 60, ZeilenSchritt);
    ASSERT_GE(zelleEben.rechts, 0);
    ASSERT_GE(zelleIndex.rechts, 0);
    EXPECT_GE(zelleIndex.oben, zelleEben.oben);
    EXPECT_GT(zelleIndex.unten, zelleEben.unten);
    EXPECT_LT(zelleIndex.rechts - zelleIndex.links, zelleEben.rechts - zelleEben.links);
    EXPECT_EQ(g->Zellen[1][0].Hinweis, "Massenstrom");
}

} // namespace
} // namespace ofenix::testing
