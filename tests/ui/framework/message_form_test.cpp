// The message window as the message service's window: modal questions and their answers,
// notices that close by the 100 ms timer after their tick limit, prepared messages shown
// by the timer, speech, and the window types whose activation closes a notice.
#include "tests/ui/framework/framework_fixture.h"

#include "common/common_services.h"
#include "common/messages.h"
#include "platform/vcl/application.h"
#include "ui/framework/message_form.h"

#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

using namespace vcl;
namespace vt = vcl::testing;

// The message state sits in globals such as MeldRec, MeldTakte and MeldZaehlen, so a test that
// stops in mid-count would affect the next one unless the fixture sets them up and puts them back.
class MeldFenster : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        MeldungenAktiv = true;
        InteraktiverModus = true;
        // The question test types "j" and "n", the first letters of the texts set here for 1021
        // and 1415.
        Tst[1544] = "OK";
        Tst[99] = "Achtung";
        Tst[1021] = "Ja";
        Tst[1415] = "Nein";
        P_MeldungsFensterInstallieren();
        fenster = new TMeldForm(Application);
    }

    // The base fixture is torn down first, then the counters go back to their start values. 50 is
    // the tick limit that the short notices below run with.
    void TearDown() override {
        FrameworkTest::TearDown();
        MeldTakte = 0;
        MeldSchliessTakte = 50;
        MeldZaehlen = false;
        MeldSpracheStoppen = true;
    }

    // A prepared message of the kind with a text of n characters.
    static void Vorbereiten(std::size_t n, std::int32_t art = MeldungAchtung) {
        // Only the length of the text matters here, since it decides how long a notice stays open.
        // The second argument, the title, stays empty.
        P_MeldungVorbereiten(art, "", std::string(n, 'x'), "");
    }

    // Calls the timer's handler directly, so no real time passes: 51 calls stand for 5.1 seconds
    // at the 100 ms interval.
    void Takte(int n) {
        for (int i = 0; i < n; ++i)
            fenster->Timer->OnTimer(fenster->Timer);
    }

    // Application is the owner, so the fixture does not delete the window. A test that deletes it
    // itself sets this to null.
    TMeldForm* fenster = nullptr;
};

TEST_F(MeldFenster, TheWindowIsBuiltOnceAsTheServicesWindow) {
    EXPECT_EQ(f_MeldForm(), fenster);
    EXPECT_EQ(f_Formular(FormtypMeld), fenster);
    EXPECT_FALSE(fenster->Visible());
    EXPECT_EQ(fenster->Width(), 360);
    EXPECT_EQ(fenster->Timer->Interval(), 100u);
    EXPECT_TRUE(fenster->Timer->Enabled());
    EXPECT_TRUE(fenster->RechterKnopf->Cancel());
    EXPECT_EQ(fenster->FormStyle(), fsStayOnTop);
    EXPECT_EQ(fenster->Color(), FarbeInfo);
    EXPECT_EQ(fenster->Felder.Erzeugt() + fenster->Texte.Erzeugt(), 0);
    for (std::uint8_t typ : {2, 3, 4, 5, 6, 7, 8, 9, 12})
        EXPECT_TRUE(fenster->SchliessenBei.Contains(typ)) << int(typ);
    // The main window's type must stay out of the set, or showing the main window would close a
    // notice that is still to be read.
    EXPECT_FALSE(fenster->SchliessenBei.Contains(FormtypHaupt));
}

// f_MeldungAnzeigen blocks while the window is modal, and the responder plays the user during that
// time. Each case starts from a freshly prepared message and checks the answer and that the shared
// state is cleared afterwards.
TEST_F(MeldFenster, AModalQuestionIsAnsweredByItsButtonsTheirLettersEscOrTheCloseBox) {
    enum Wie { Links, Rechts, Esc, Schliessfeld, TasteJ, TasteN, TasteX };
    struct Fall {
        const char* was;
        Wie wie;
        bool antwort;
    };
    const Fall faelle[] = {
        {"yes", Links, true},
        {"no", Rechts, false},
        {"Esc", Esc, false},
        {"close box", Schliessfeld, false},
        // German users answer with the buttons' letters, without Alt.
        {"j", TasteJ, true},
        {"n", TasteN, false},
        {"a letter of no button", TasteX, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Starts as false, so a case also fails when the responder is never called.
        bool imFenster = false;
        vt::SetModalResponder([&](TForm& form) {
            auto& m = dynamic_cast<TMeldForm&>(form);
            // Checked before the answer is given, because closing the window clears
            // MeldungWirdAngezeigt. Both buttons are visible because the call below asks for two.
            imFenster = MeldRec.Modal && MeldungWirdAngezeigt && m.Zentriert && m.LinkerKnopf->Visible() &&
                        m.RechterKnopf->Visible() && m.TextLabel->Caption() == "Soll es so sein?";
            switch (f.wie) {
            case Links:
                vt::Click(m.LinkerKnopf);
                break;
            case Rechts:
                vt::Click(m.RechterKnopf);
                break;
            case Esc:
                vt::SendKey(VK_ESCAPE, {}, m.LinkerKnopf);
                break;
            case Schliessfeld:
                m.Close();
                break;
            case TasteJ:
                vt::TypeText("j", m.LinkerKnopf);
                // mrNone means the letter had no effect. Closing the window then ends the modal
                // state, so the case fails instead of hanging.
                if (m.ModalResult() == mrNone) {
                    imFenster = false; // the letter did not answer
                    m.Close();
                }
                break;
            case TasteN:
                vt::TypeText("n", m.LinkerKnopf);
                if (m.ModalResult() == mrNone) {
                    imFenster = false; // the letter did not answer
                    m.Close();
                }
                break;
            case TasteX:
                vt::TypeText("x", m.LinkerKnopf);
                // Still open: the question waits for its answer.
                imFenster = imFenster && m.ModalResult() == mrNone;
                // The close box path ends the question, which is why this case expects false
                // although the letter itself answered nothing.
                m.Close();
                break;
            }
        });
        P_MeldungVorbereiten(MeldungAchtung, "", "Soll es so sein?", "");
        // The second argument is the number of buttons: 2 shows left and right, 1 leaves the right
        // one hidden. Only the left button and its letter give true.
        EXPECT_EQ(f_MeldungAnzeigen(true, 2), f.antwort);
        EXPECT_TRUE(imFenster);
        EXPECT_FALSE(fenster->Visible());
        EXPECT_FALSE(MeldungWirdAngezeigt);
        EXPECT_FALSE(MeldZaehlen);
        EXPECT_FALSE(MeldRec.Vorbereitet);
    }
}

// A message that names a customer, project or file shows its "&" ("Weiß & Co.") instead of
// taking it as an access key that swallows it ("Weiß  Co."), in the caption and in the text.
TEST_F(MeldFenster, AnAmpersandOfANameIsShown) {
    const std::string name = "J\xFCrgen Wei\xDF & Co.";
    // The literal is split after \xDF because "e" is a hex digit and would otherwise be read as
    // part of the escape.
    const std::string text = "Projekt Gr\xF6\xDF" "e & Ma\xDF'.ofp";
    std::vector<std::string> spur;
    vt::SetModalResponder([&](TForm& form) {
        auto& m = dynamic_cast<TMeldForm&>(form);
        // Recording covers just the drawing into the bitmap: it is switched on before the grab and
        // off again before the click.
        for (TLabel* l : {static_cast<TLabel*>(m.TitelLabel), static_cast<TLabel*>(m.TextLabel)})
            vt::RecordCanvas(l->Canvas(), &spur);
        TBitmap bild;
        vt::GrabBitmap(&m, bild);
        for (TLabel* l : {static_cast<TLabel*>(m.TitelLabel), static_cast<TLabel*>(m.TextLabel)})
            vt::RecordCanvas(l->Canvas(), nullptr);
        vt::Click(m.LinkerKnopf);
    });
    P_MeldungVorbereiten(MeldungAchtung, name, text, "");
    f_MeldungAnzeigen(true, 1);
    vt::SetModalResponder(nullptr);
    for (const std::string& gesucht : {name, text}) {
        SCOPED_TRACE(gesucht);
        int gezeichnet = 0;
        for (const std::string& s : spur) {
            // rfind with position 0 tests for a prefix. The quotes around the wanted text make
            // sure the whole text was drawn, with its single "&".
            if (s.rfind("DrawText ", 0) != 0 || s.find("\"" + gesucht + "\"") == std::string::npos) continue;
            ++gezeichnet;
            // " flags " is 7 characters long, so the number starts 7 places after the match.
            // DT_NOPREFIX makes DrawText print "&" as it is.
            const unsigned flags = static_cast<unsigned>(std::stoul(s.substr(s.find(" flags ") + 7)));
            EXPECT_NE(flags & DT_NOPREFIX, 0u) << s;
        }
        // Without this count the test would pass if neither label had drawn anything.
        EXPECT_GT(gezeichnet, 0) << "the label draws the text";
    }
}

TEST_F(MeldFenster, EscOnAnOkMessageClosesItWithoutTheRightButton) {
    // Starts as true, so the check below fails if the responder does not run.
    bool rechtsSichtbar = true;
    vt::SetModalResponder([&](TForm& form) {
        auto& m = dynamic_cast<TMeldForm&>(form);
        rechtsSichtbar = m.RechterKnopf->Visible();
        vt::SendKey(VK_ESCAPE, {}, m.LinkerKnopf);
    });
    Vorbereiten(10);
    // Esc gives false even with a single button, whereas a click on that button gives true.
    EXPECT_FALSE(f_MeldungAnzeigen(true, 1));
    EXPECT_FALSE(rechtsSichtbar);
    EXPECT_FALSE(fenster->Visible());
}

TEST_F(MeldFenster, TheIconComesFromTheArchiveAndTheTextMovesUpWithoutIt) {
    const std::string suite = MIVO_SUITE_DIR;
    int textOben = -1, bildBreite = -1;
    // The same responder serves both calls below and overwrites these values each time, so they
    // have to be checked after each call.
    vt::SetModalResponder([&](TForm& form) {
        auto& m = dynamic_cast<TMeldForm&>(form);
        textOben = m.TextLabel->Top();
        bildBreite = m.Bild->Picture().Width();
        vt::Click(m.LinkerKnopf);
    });
    Vorbereiten(10, MeldungFehler);
    f_MeldungAnzeigen(true, 1);
    EXPECT_EQ(bildBreite, 0); // no archive: no picture
    EXPECT_EQ(textOben, 5 + 2);

    ASSERT_TRUE(P_BitmapArchivLaden(suite));
    Vorbereiten(10, MeldungFehler);
    f_MeldungAnzeigen(true, 1);
    EXPECT_EQ(bildBreite, 25);
    // With the 25 pixel picture the text starts at 37, without it at 7, so it moves by 30 pixels.
    EXPECT_EQ(textOben, 25 + 10 + 2);
    EXPECT_EQ(fenster->Caption(), " " + f_TextEinzahl(Tst[716]));
}

// A notice closes on the tick after its limit. Texts of 20 and 99 characters run with 50 ticks and
// close on the 51st; 150 and 200 characters get half their length, 75 and 100, and close on the
// 76th and 101st.
TEST_F(MeldFenster, ANoticeClosesOnTheTickAfterItsLimit) {
    struct Fall {
        std::size_t laenge;
        int takte; // ticks after activation until it closes
    };
    const Fall faelle[] = {{20, 51}, {99, 51}, {150, 76}, {200, 101}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.laenge);
        Vorbereiten(f.laenge);
        EXPECT_FALSE(f_MeldungAnzeigen(false, 0)); // the program goes on at once
        ASSERT_TRUE(fenster->Visible());
        EXPECT_TRUE(MeldZaehlen);
        // Stopping one tick short shows that the notice does not close early; the single tick
        // after it shows that it does not close late.
        Takte(f.takte - 1);
        EXPECT_TRUE(fenster->Visible());
        Takte(1);
        EXPECT_FALSE(fenster->Visible());
        EXPECT_FALSE(MeldZaehlen);
        Takte(3); // a closed window keeps its counter at 0
        EXPECT_EQ(MeldTakte, 0);
    }
}

// The first notice has used 40 ticks when the second replaces it. If the count went on, the second
// would close after 11 more ticks; it has to last its own 51.
TEST_F(MeldFenster, ANoticeThatReplacesACountingOneCountsFromItsOwnStart) {
    Vorbereiten(10);
    f_MeldungAnzeigen(false, 0);
    Takte(40);
    Vorbereiten(10);
    f_MeldungAnzeigen(false, 0);
    ASSERT_TRUE(fenster->Visible());
    Takte(50);
    EXPECT_TRUE(fenster->Visible());
    Takte(1);
    EXPECT_FALSE(fenster->Visible());
}

TEST_F(MeldFenster, WhileAModalMessageIsShownTheTimerDoesNothing) {
    int takteImFenster = -1;
    bool nochDa = false;
    vt::SetModalResponder([&](TForm& form) {
        auto& m = dynamic_cast<TMeldForm&>(form);
        // 120 ticks are well past the 51 that close a short notice, yet the counter stays at 0 and
        // the message stays marked as prepared until the question is answered.
        Takte(120);
        takteImFenster = MeldTakte;
        nochDa = m.Visible() && MeldRec.Vorbereitet;
        vt::Click(m.LinkerKnopf);
    });
    Vorbereiten(10);
    EXPECT_TRUE(f_MeldungAnzeigen(true, 1));
    EXPECT_EQ(takteImFenster, 0);
    EXPECT_TRUE(nochDa);
}

TEST_F(MeldFenster, TheTimerShowsAPreparedMessage) {
    // Closing prepared messages by themselves: shown as a notice.
    CommonServices().MeldungenAutoClose = [] { return true; };
    Vorbereiten(10);
    EXPECT_FALSE(fenster->Visible());
    // One tick is enough to show the message, and showing it clears the prepared mark, so the
    // following ticks only count towards closing.
    Takte(1);
    EXPECT_TRUE(fenster->Visible());
    EXPECT_TRUE(fenster->LinkerKnopf->Visible());
    EXPECT_FALSE(MeldRec.Vorbereitet);
    Takte(51);
    EXPECT_FALSE(fenster->Visible());

    // Otherwise modal, with one OK button.
    CommonServices().MeldungenAutoClose = [] { return false; };
    bool modal = false;
    vt::SetModalResponder([&](TForm& form) {
        modal = MeldRec.Modal;
        vt::Click(dynamic_cast<TMeldForm&>(form).LinkerKnopf);
    });
    Vorbereiten(10);
    // This tick returns only after the responder has clicked the button, since the handler shows
    // the message modally.
    Takte(1);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(MeldRec.Vorbereitet);
}

// The stop calls are counted across both closings: the click raises the count to 1, and the
// closing by time must leave it there.
TEST_F(MeldFenster, ClosingANoticeByItsButtonStopsTheSpeechClosingByTimeDoesNot) {
    int gestoppt = 0;
    std::vector<int> toene;
    FormDienste().SpracheSpielt = [] { return true; };
    FormDienste().SpracheStoppen = [&] { ++gestoppt; };
    FormDienste().Ton = [&](int ton) { toene.push_back(ton); };

    Vorbereiten(10);
    f_MeldungAnzeigen(false, 1);
    vt::Click(fenster->LinkerKnopf);
    EXPECT_FALSE(fenster->Visible());
    EXPECT_EQ(gestoppt, 1);

    Vorbereiten(10);
    f_MeldungAnzeigen(false, 0);
    Takte(51);
    EXPECT_FALSE(fenster->Visible());
    EXPECT_EQ(gestoppt, 1);
    EXPECT_TRUE(MeldSpracheStoppen); // the next closing by hand stops it again
    // One tone for each of the two notices, whichever way it was closed.
    EXPECT_EQ(toene, (std::vector<int>{6, 6}));
}

// Three windows take part: the main window is shown before the notice and again during it, without
// effect, and then the data window is activated, which closes the notice.
TEST_F(MeldFenster, ActivatingADataWindowClosesANotice) {
    FelderErzeugen();
    class Daten : public TzqForm {
      public:
        Daten() : TzqForm(Application) {
            FormtypSetzen(FormtypDat0);
            PoolsAnlegen(1, 0, 0, 0, 0, 0, 1, 0);
        }
    };
    auto* haupt = new TzqForm(Application);
    auto* daten = new Daten;
    haupt->Show();
    Vorbereiten(10);
    f_MeldungAnzeigen(false, 0);
    EXPECT_EQ(AktForm, haupt); // the notice does not become the active window of the program
    haupt->Show();
    EXPECT_TRUE(fenster->Visible()); // the main window is not in its close set
    daten->Show();
    EXPECT_FALSE(fenster->Visible());
}

TEST_F(MeldFenster, WithoutTheWindowTheServiceAnswersAsWithoutAnyWindow) {
    // Deleting the window also withdraws it from the service, so f_MeldForm gives null rather than
    // a dangling pointer.
    delete fenster;
    fenster = nullptr;
    EXPECT_EQ(f_MeldForm(), nullptr);
    Vorbereiten(10);
    // With no window to ask in, the question is answered with false at once and the prepared
    // message is used up, so it does not wait for a later window.
    EXPECT_FALSE(f_MeldungAnzeigen(true, 2));
    EXPECT_FALSE(MeldRec.Vorbereitet);
}

} // namespace
} // namespace ofenix::testing
