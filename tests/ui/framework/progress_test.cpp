// The running operation and the progress window: starting once at a time, the texts of a
// kind, when the window shows, stepping, the abort button clicked from inside the
// operation's loop, ending with and without a completion message, and the services of the
// file layer and the calculation.
#include "tests/ui/framework/framework_fixture.h"

#include "common/messages.h"
#include "platform/vcl/application.h"
#include "ui/framework/message_form.h"
#include "ui/framework/progress.h"

#include <string>

namespace ofenix::testing {
namespace {

using namespace vcl;
namespace vt = vcl::testing;

// Drives a running operation and its progress window through the global state in Prozess, the
// window's controls and the message record MeldRec. The fixture loads the texts that the cases
// compare against and creates a message window and a progress window. A case then starts an
// operation of some kind, steps, aborts or ends it, and reads back the bar, labels, cursor and
// prepared message. Some cases go through the service tables of the calculation and the file
// layer, which must be installed before use.
class Fortschritt : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // With InteraktiverModus off the progress window stays hidden, so the cases that look at
        // the window depend on this being true.
        InteraktiverModus = true;
        MeldungenAktiv = true;
        // The expected captions come from here: kind 99 shows 1641 as its title and 1644 as its
        // first line, while kind 6 takes 356 as its title and 357 when aborted. Kind 6 gets no
        // completion text, which a case below relies on.
        const std::pair<int, const char*> texte[] = {
            {30, "Abbrechen"},
            {1641, "Vorgang"},
            {1644, "Bitte warten"},
            {1643, "Vorgang beendet"},
            {1642, "Vorgang abgebrochen"},
            {1634, "Speichern"},
            {1635, "Die Datei wird gespeichert"},
            {1636, "Die Datei ist gespeichert"},
            {356, "Berechnung"},
            {363, "Es wird gerechnet"},
            {357, "Berechnung abgebrochen"},
            {267, "Ausgabe in Datei"},
            {270, "Datei %% wird geschrieben"},
            {268, "Dateiausgabe abgebrochen"},
            {560, "Drucken"},
            {564, "Erste Seite"},
            {563, "Seite %% von %%"},
            {562, "Druck beendet"},
            {561, "Druck abgebrochen"},
        };
        for (const auto& [n, t] : texte)
            Tst[n] = t;
        P_MeldungsFensterInstallieren();
        // Both windows are owned by Application; the fixture keeps only plain pointers and must
        // not delete them.
        meld = new TMeldForm(Application);
        fenster = new TProzessForm(Application);
    }

    // Several cases finish with an operation still running. Since a second start is refused, the
    // operation must be reset here or the next case could not start its own.
    void TearDown() override {
        FrameworkTest::TearDown();
        P_ProzessZuruecksetzen();
        MeldTakte = 0;
        MeldZaehlen = false;
    }

    TProzessForm* fenster = nullptr;
    TMeldForm* meld = nullptr;
};

TEST_F(Fortschritt, OneOperationAtATimeWithTheTextsOfItsKind) {
    ASSERT_TRUE(f_ProzessStarten(99, 10, 0, true));
    EXPECT_TRUE(f_ProzessLaeuft());
    EXPECT_TRUE(fenster->Visible());
    EXPECT_EQ(fenster->Caption(), "Vorgang");
    EXPECT_EQ(fenster->Label1->Caption(), "Bitte warten");
    EXPECT_EQ(fenster->Balken->Max(), 10);
    EXPECT_TRUE(fenster->Balken->Visible());
    EXPECT_TRUE(fenster->AbbruchKnopf->Visible());
    EXPECT_EQ(fenster->AbbruchKnopf->Caption(), "Abbrechen");
    EXPECT_EQ(fenster->Label1->Top(), 20);
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    EXPECT_EQ(fenster->ClientHeight(), 165);
    // Centred on the screen, the bar and the button centred in the window.
    EXPECT_EQ(fenster->Balken->Left(), (fenster->ClientWidth() - 180) / 2);

    // The refused start uses another kind and maximum on purpose: had it overwritten anything, Art
    // would read 6 and the bar's maximum 5.
    EXPECT_FALSE(f_ProzessStarten(6, 5, 0, true));
    EXPECT_EQ(Prozess.Art, 99);
    EXPECT_EQ(Prozess.Titel, "Vorgang");
    EXPECT_EQ(fenster->Balken->Max(), 10);

    P_ProzessBeenden(false, true);
    EXPECT_FALSE(f_ProzessLaeuft());
    EXPECT_FALSE(fenster->Visible());
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_TRUE(f_ProzessStarten(6, 5, 0, true));
    EXPECT_EQ(fenster->Caption(), "Berechnung");
}

// Nearly every row changes one input of the first row. The start must succeed in all of them,
// since an operation registers and runs even when its window stays hidden.
TEST_F(Fortschritt, TheWindowShowsOnlyWhenAskedAndPossible) {
    struct Fall {
        const char* was;
        std::int32_t art, maximum;
        bool zeigen, test, automatik, interaktiv;
        bool sichtbar, balken, abbruch;
    };
    const Fall faelle[] = {
        {"general kind", 99, 10, true, false, false, true, true, true, true},
        {"not asked for", 99, 10, false, false, false, true, false, false, true},
        {"output to a file", 5, 10, true, false, false, true, false, false, true},
        {"no window for -1", 99, -1, true, false, false, true, false, false, true},
        {"no bar for 0", 99, 0, true, false, false, true, true, false, true},
        {"saving cannot be aborted", 9, 17, true, false, false, true, true, true, false},
        {"test switch /T1", 99, 10, true, true, false, true, false, false, true},
        {"automatic-mode run", 99, 10, true, false, true, true, false, false, true},
        {"automatic mode without windows", 99, 10, true, false, false, false, false, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // All three switches are set for each row, so none inherits a mode from the row before.
        TestModus = f.test;
        AutomatikModus = f.automatik;
        InteraktiverModus = f.interaktiv;
        ASSERT_TRUE(f_ProzessStarten(f.art, f.maximum, 0, f.zeigen));
        EXPECT_EQ(fenster->Visible(), f.sichtbar);
        // Bar, button and label position are compared only when the window shows; for hidden rows
        // the table's value for the bar is not checked.
        if (f.sichtbar) {
            EXPECT_EQ(fenster->Balken->Visible(), f.balken);
            EXPECT_EQ(fenster->AbbruchKnopf->Visible(), f.abbruch);
            // Without an abort button the label sits lower, at 42 instead of 20.
            EXPECT_EQ(fenster->Label1->Top(), f.abbruch ? 20 : 42);
        }
        // An empty abort text marks a kind that cannot be aborted. It depends on the kind alone,
        // so it is checked for hidden windows too.
        EXPECT_EQ(Prozess.AbbruchText.empty(), !f.abbruch);
        // The operation must end before the next row, whose start would otherwise be refused.
        P_ProzessBeenden(false, true);
        EXPECT_FALSE(fenster->Visible());
    }
}

TEST_F(Fortschritt, StepsAdvanceTheBarExceptForFileOutput) {
    f_ProzessStarten(99, 10, 0, true);
    P_ProzessSchritt(3, true);
    EXPECT_EQ(fenster->Balken->Position(), 3);
    // With false the 3 is not added on top: the bar stays at 3 instead of moving to 6.
    P_ProzessSchritt(3, false);
    EXPECT_EQ(fenster->Balken->Position(), 3);
    P_ProzessSchrittEins();
    EXPECT_EQ(fenster->Balken->Position(), 4);
    // 4 + 20 would be 24; the position stops at the maximum of 10.
    P_ProzessSchritt(20, true);
    EXPECT_EQ(fenster->Balken->Position(), 10);
    P_ProzessBeenden(false, true);

    f_ProzessStarten(99, 10, 0, true);
    EXPECT_EQ(fenster->Balken->Position(), 0);
    P_ProzessBeenden(false, true);
    // Kind 5 leaves the bar at 0 although a step of 3 is reported.
    f_ProzessStarten(5, 10, 0, true);
    P_ProzessSchritt(3, true);
    EXPECT_EQ(fenster->Balken->Position(), 0);
}

TEST_F(Fortschritt, TheAbortButtonEndsTheOperationFromInsideItsLoop) {
    P_ProzessDiensteInstallieren();
    TCalcServices& c = CalcServices();
    ASSERT_TRUE(c.ProzessStarten(6, 100, 0, true));
    int schritte = 0;
    for (int i = 0; i < 100; ++i) {
        c.ProzessSchritt(1, true);
        ++schritte;
        if (i == 9) vt::Click(fenster->AbbruchKnopf); // the user, while messages pass
        // The abort does not leave the loop by itself; the calculation has to ask after each step.
        // The click comes at i = 9, after the tenth step, so the count ends at 10 instead of 100.
        if (!c.ProzessAktiv()) break;
    }
    EXPECT_EQ(schritte, 10);
    EXPECT_TRUE(c.ProzessAbgebrochen());
    EXPECT_FALSE(f_ProzessLaeuft());
    EXPECT_FALSE(fenster->Visible());
    EXPECT_EQ(Screen->Cursor(), crDefault);
    // The abort only prepares the warning, with the abort text of kind 6.
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Art, MeldungWarnung);
    EXPECT_EQ(MeldRec.Text, "Berechnung abgebrochen");
    EXPECT_EQ(MeldRec.Sprachliste, "00030");

    // Ending an aborted operation changes nothing; the flag lasts until the next start.
    c.ProzessBeenden(true, true);
    EXPECT_TRUE(Prozess.Abgebrochen);
    ASSERT_TRUE(c.ProzessStarten(6, 100, 0, true));
    EXPECT_FALSE(Prozess.Abgebrochen);
}

TEST_F(Fortschritt, SavingAFileCannotBeAbortedAndAnAbortWhileIdleDoesNothing) {
    // With nothing running, an abort must neither set the flag nor prepare a message.
    P_ProzessAbbrechen(true);
    EXPECT_FALSE(Prozess.Abgebrochen);
    EXPECT_FALSE(MeldRec.Vorbereitet);
    f_ProzessStarten(9, 17, 0, true);
    // Kind 9 has no abort text, so even an abort called from code is ignored and the operation
    // runs on.
    P_ProzessAbbrechen(true);
    EXPECT_TRUE(f_ProzessLaeuft());
    EXPECT_FALSE(Prozess.Abgebrochen);
    EXPECT_TRUE(fenster->Visible());
}

// The first two rows meet all conditions and differ only in whether the window closes; each later
// row takes one condition away.
TEST_F(Fortschritt, TheCompletionMessageNeedsAVisibleWindowAMaximumAndAText) {
    struct Fall {
        const char* was;
        std::int32_t art, maximum;
        bool zeigen, meldung, schliessen;
        bool vorbereitet, offen;
    };
    const Fall faelle[] = {
        {"with message", 99, 10, true, true, true, true, false},
        {"window left open", 99, 10, true, true, false, true, true},
        {"window never shown", 99, 10, false, true, true, false, false},
        {"no maximum", 99, 0, true, true, true, false, false},
        {"kind without completion text", 6, 10, true, true, true, false, false},
        {"not asked for", 99, 10, true, false, true, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        P_MeldungZuruecksetzen();
        // The row that leaves the window open would otherwise make the next one, which expects it
        // hidden, fail.
        if (fenster->Visible()) fenster->Close();
        f_ProzessStarten(f.art, f.maximum, 0, f.zeigen);
        P_ProzessBeenden(f.meldung, f.schliessen);
        EXPECT_FALSE(f_ProzessLaeuft());
        EXPECT_EQ(fenster->Visible(), f.offen);
        EXPECT_EQ(MeldRec.Vorbereitet, f.vorbereitet);
        if (f.vorbereitet) {
            EXPECT_EQ(MeldRec.Art, MeldungOK);
            EXPECT_EQ(MeldRec.Text, "Vorgang beendet");
            EXPECT_EQ(MeldRec.Sprachliste, "00020");
        }
    }
    // The message window's timer shows it.
    f_ProzessStarten(99, 10, 0, true);
    // Ending only prepares the message. The timer handler is called directly below, so the case
    // need not wait for a real tick.
    P_ProzessBeenden(true, true);
    CommonServices().MeldungenAutoClose = [] { return true; };
    meld->Timer->OnTimer(meld->Timer);
    EXPECT_TRUE(meld->Visible());
}

TEST_F(Fortschritt, TextsOfTheMessageListGoIntoTheWindowWhileAnOperationRuns) {
    MeldungsListe.Add("20032;;Datei %% wird in %% gespeichert (%%)");
    // No operation is running yet, so the text is dropped and the label stays empty.
    P_ProzessText(20032, "a.ofp", "Ordner", "1");
    EXPECT_EQ(fenster->Label1->Caption(), "");
    f_ProzessStarten(99, 10, 0, true);
    // Values fill the slots from left to right. If inserted text were scanned again, "Ordner"
    // would land in the first value's "%%" and the result would be "Datei Ordner wird in 1
    // gespeichert (%%)".
    P_ProzessText(20032, "%%", "Ordner", "1"); // a value's own "%%" is no slot
    EXPECT_EQ(fenster->Label1->Caption(), "Datei %% wird in Ordner gespeichert (1)");
    P_ProzessZeile2("System 3");
    EXPECT_EQ(fenster->Label2->Caption(), "System 3");
}

TEST_F(Fortschritt, PrintJobsNameTheirPageAndAbortThePrinter) {
    int seite = 1, abgebrochen = 0;
    // The hook reads seite by reference, so changing the variable further down changes the page
    // that the next start sees.
    FormDienste().DruckSeite = [&] { return seite; };
    FormDienste().DruckerDruckt = [] { return true; };
    FormDienste().DruckAbbrechen = [&] { ++abgebrochen; };

    // The setting decides whether a print job gets a completion text: 2 gives one, 1 leaves it
    // empty.
    UserCfg.DispPrintEnde.Wert = 2;
    f_ProzessStarten(2, 4, 7, false); // output jobs register without a window
    EXPECT_FALSE(fenster->Visible());
    EXPECT_EQ(Prozess.Text, "Erste Seite");
    EXPECT_EQ(Prozess.EndeText, "Druck beendet");
    // With false the abort prepares no message, yet the printer is still told to stop.
    P_ProzessAbbrechen(false);
    EXPECT_EQ(abgebrochen, 1);
    EXPECT_FALSE(MeldRec.Vorbereitet);

    seite = 3;
    UserCfg.DispPrintEnde.Wert = 1;
    f_ProzessStarten(2, 4, 7, false);
    EXPECT_EQ(Prozess.Text, "Seite 7 von 7");
    EXPECT_EQ(Prozess.EndeText, "");
    P_ProzessBeenden(false, true);

    f_ProzessStarten(5, 4, 7, true);
    EXPECT_EQ(Prozess.Text, "Datei xxx wird geschrieben");
    P_ProzessAbbrechen(false);
    EXPECT_EQ(abgebrochen, 1); // only paged printer output
}

TEST_F(Fortschritt, StartingClosesANotice) {
    P_MeldungVorbereiten(MeldungOK, "", "Hinweis", "");
    f_MeldungAnzeigen(false, 0);
    ASSERT_TRUE(meld->Visible());
    // The operation's start itself takes the open notice off the screen; nothing here closes it.
    f_ProzessStarten(99, 10, 0, true);
    EXPECT_FALSE(meld->Visible());
}

TEST_F(Fortschritt, SavingAProjectGoesThroughTheFileLayersServices) {
    P_ProzessDiensteInstallieren();
    MeldungsListe.Add("20032;;Daten werden gepackt");
    TDateiServices& d = DateiServices();
    // This service takes no argument for showing the window, yet the window appears.
    ASSERT_TRUE(d.ProzessStarten(9, 17));
    EXPECT_FALSE(d.ProzessStarten(9, 17));
    EXPECT_TRUE(fenster->Visible());
    d.ProzessSchritt(5);
    EXPECT_EQ(fenster->Balken->Position(), 5);
    d.ProzessText(20032);
    EXPECT_EQ(fenster->Label1->Caption(), "Daten werden gepackt");
    // Window, maximum and completion text are all present for kind 9, so ending closes the window
    // and prepares the message.
    d.ProzessBeenden(true);
    EXPECT_FALSE(fenster->Visible());
    EXPECT_EQ(MeldRec.Text, "Die Datei ist gespeichert");
}

} // namespace
} // namespace ofenix::testing
