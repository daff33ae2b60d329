// The text editor window: the four editors read and written through the file layer, the
// tool-row actions on the selection and the paragraph, the ruler's tab stops, the listing,
// showing, sizing and closing in each mode, and the four-digit short date format.
#include "tests/ui/framework/framework_fixture.h"

#include "common/common_services.h"
#include "common/messages.h"
#include "model/file_services.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "platform/rtf/reader.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/stringlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/dialogs.h"
#include "ui/framework/editor_form.h"
#include "ui/framework/help_form.h"
#include "ui/framework/message_form.h"
#include "ui/framework/window_placement.h"
#include "ui/framework/window_services.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

using namespace vcl;
namespace vt = vcl::testing;

// One modal message as the user would have seen it; the tests count these to prove that a question
// was asked or left out.
struct Frage {
    std::string Titel;
    std::string Text;
};

// The window and its four editors run against recorded services: modal messages land in fragen,
// activated actions in aktionen and page rebuilds in neuAufgebaut, while antwort is the reply
// given to the next question.
class Editor : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        InteraktiverModus = true;
        MeldungenAktiv = true;
        const std::map<int, const char*> texte = {
            {2007, "Texteditor"}, {340, "Projektnotiz"}, {753, "Briefkopf"},    {406, "Ausdruck"},
            {758, "Speichern"},   {2009, "Neuer Text"},  {1639, "Liste"},       {1640, "Bitte warten"},
            {1975, "Tab 20"},     {1974, "Tab 10"},      {1973, "Tab 5"},       {81, "Einzug+"},
            {1761, "Zurück"},     {1832, "Schrift"},     {1114, "Hilfe|Hilfe"}, {1227, "Neu"},
        };
        for (const auto& [n, t] : texte)
            Tst[n] = t;
        MeldungsListe.Add("10002;;Projekttext speichern?");
        MeldungsListe.Add("10030;;Neuer Text?");
        MeldungsListe.Add("10050;;Briefkopf speichern?");
        // Only modal layouts are recorded, so the waiting message of the listing does not count as
        // a question. The reply is read from antwort when the message comes, so a test can change
        // it between two clicks.
        CommonServices().MeldungZeigen = [this](const TMeldLayout& l) {
            if (l.Modal) fragen.push_back({l.FensterTitel, l.Text});
            return antwort;
        };
        ShellServices().AktionAktivieren = [this](int a) { aktionen.push_back(a); };
        FormDienste().SeiteAktualisieren = [this] { ++neuAufgebaut; };
        P_EditorDiensteInstallieren();
        hilfe = new THilfeForm(Application);
        fenster = new TVCLForm(Application);
        // The note belongs to the shared project record; several tests overwrite it and TearDown
        // puts it back.
        notizAlt = EDaten->AdrE.Bemerkung.Text;
    }

    // Puts back the globals the tests change and the services whose lambdas capture this fixture
    // or a test's locals, before the base class clears up.
    void TearDown() override {
        EDaten->AdrE.Bemerkung.Text = notizAlt;
        Geaendert = false;
        SitzungAktuell = false;
        SeiteBereit = true;
        P_FensterDiensteStandard();
        rtl::ResetFormatSettings();
        UserCfg.DetailStufe.Nr = 0;
        // Takes back the 500 x 600 screen of the narrow-screen test, which would squeeze the
        // windows of later tests.
        BildschirmBreite = BildschirmHoehe = 0;
        FrameworkTest::TearDown();
    }

    // The editors are indexed by mode, so the same Editor constants select the editor and name the
    // window's mode.
    TEditor* E(int modus) const { return fenster->Editoren[modus]; }
    TSB* K(TEditorKnopf k) const { return fenster->Knoepfe[k]; }

    // A click on a tool-row button as the user gives it.
    void Klick(TEditorKnopf k) { vt::Click(K(k)); }

    // Writes a file of the program folder's machine and gives its name.
    std::string Datei(const std::string& name, const std::string& inhalt) {
        const std::string pfad = root + "/" + name;
        // An ASSERT would need a function returning void, so a failed write is only reported here
        // and the test runs on.
        EXPECT_TRUE(rtl::SafeWriteFile(pfad, inhalt));
        return pfad;
    }

    static std::string Lesen(const std::string& pfad) {
        std::string s;
        EXPECT_TRUE(rtl::ReadFileBytes(pfad, s));
        return s;
    }

    TVCLForm* fenster = nullptr;
    THilfeForm* hilfe = nullptr;
    std::vector<Frage> fragen;
    std::vector<int> aktionen;
    bool antwort = false;
    int neuAufgebaut = 0;
    std::string notizAlt;
};

// A short letter: a centred bold heading, a paragraph with tab stops and a tab, an italic
// word with an umlaut.
const std::string Brief =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New "
    "Roman;}}\n"
    "\\pard\\qc\\f0\\fs28\\b Angebot\\b0\\par\n"
    "\\pard\\tx1134\\tx2268\\f1\\fs20 Pos.\\tab Menge\\tab \\i K\\'fchler\\i0\\par\n}";

TEST_F(Editor, EachEditorReadsAndWritesItsRichTextFileUnchanged) {
    struct Fall {
        int modus;
        // The file kinds passed to f_DateiLaden and f_DateiSpeichern; each editor has one for
        // reading and another for writing.
        char lesen, schreiben;
        bool notiz; // the note is kept in the project too
    };
    const Fall faelle[] = {
        {EditorProjektText, DateiArtRichText1, 'A', false},
        {EditorNotiz, 'B', 'C', true},
        {EditorBriefkopf, 'D', 'E', false},
        {EditorAusdruck, 'K', 'L', false},
    };
    const std::string quelle = Datei("brief.rtf", Brief);
    // The expectation is the parsed source, so the round trip is compared by paragraphs and
    // formats and not byte by byte.
    const rtf::Document erwartet = *rtf::ReadRtf(Brief);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        TEditor* e = E(f.modus);
        // Set to true first, so that the false after loading shows that the read clears it.
        e->Geaendert = true;
        ASSERT_TRUE(f_DateiLaden(quelle, f.lesen, false));
        ASSERT_EQ(e->Lines().Count(), 2);
        // The \tab words arrive as tab characters, and the escaped umlaut as the single byte 0xFC
        // of code page 1252.
        EXPECT_EQ(e->Lines().Strings(1), "Pos.\tMenge\tK\xFC"
                                         "hler");
        EXPECT_FALSE(e->Geaendert) << "a text read from a file is unchanged";
        // The project keeps the source's own RTF text, not what the editor would write for it.
        if (f.notiz) EXPECT_EQ(EDaten->AdrE.Bemerkung.Text, Brief);

        // Each mode writes a file of its own, so no case can pass on the output of the one before.
        const std::string ziel = root + "/aus" + std::to_string(f.modus) + ".rtf";
        ASSERT_TRUE(f_DateiSpeichern(ziel, f.schreiben, false));
        const std::optional<rtf::Document> zurueck = rtf::ReadRtf(Lesen(ziel));
        ASSERT_TRUE(zurueck);
        // At least two, as only the letter's two paragraphs are compared and the writer may add to
        // them.
        ASSERT_GE(zurueck->body.size(), 2u);
        for (int b = 0; b < 2; ++b) {
            const auto& soll = std::get<rtf::Paragraph>(erwartet.body[static_cast<size_t>(b)]);
            const auto& ist = std::get<rtf::Paragraph>(zurueck->body[static_cast<size_t>(b)]);
            EXPECT_EQ(ist.format.alignment, soll.format.alignment);
            EXPECT_EQ(ist.format.tabs, soll.format.tabs);
            // The texts of the runs are joined first, since the writer may split a paragraph into
            // other runs than the source has.
            std::string text;
            for (const rtf::Inline& i : ist.items)
                text += i.text;
            std::string sollText;
            for (const rtf::Inline& i : soll.items)
                sollText += i.text;
            EXPECT_EQ(text, sollText);
            // Guards the front and back calls that follow, which are undefined on an empty
            // paragraph.
            ASSERT_FALSE(ist.items.empty());
            // The first run carries the start of the paragraph: bold Arial with 28 half points, 14
            // pt, for the heading and Times New Roman with 20 for the second. The last run shows
            // whether the closing word kept its italics.
            EXPECT_EQ(ist.items.front().format.bold, soll.items.front().format.bold);
            EXPECT_EQ(ist.items.front().format.halfPoints, soll.items.front().format.halfPoints);
            EXPECT_EQ(ist.items.front().format.fontName, soll.items.front().format.fontName);
            EXPECT_EQ(ist.items.back().format.italic, soll.items.back().format.italic);
        }
    }
    // Another editor's text is not touched by reading into one.
    EXPECT_EQ(E(EditorProjektText)->Lines().Strings(0), "Angebot");
}

TEST_F(Editor, TypingMarksTheEditorChangedAndTheNoteMarksTheProject) {
    P_TextEditorZeigen();
    TEditor* e = E(EditorProjektText);
    ASSERT_TRUE(fenster->Visible());
    EXPECT_FALSE(e->Geaendert) << "showing a blank editor is no change";
    vt::TypeText("Hallo", e);
    EXPECT_TRUE(e->Geaendert);
    EXPECT_FALSE(Geaendert) << "the project text is not part of the project";

    SeiteBereit = true;
    // Must be in the record before the note is shown, since showing it loads the editor from
    // there.
    EDaten->AdrE.Bemerkung.Text = "{\\rtf1\\ansi Alte Notiz\\par}";
    P_ProjektNotizZeigen();
    TEditor* n = E(EditorNotiz);
    EXPECT_EQ(n->Lines().Strings(0), "Alte Notiz");
    EXPECT_FALSE(n->Geaendert);
    EXPECT_FALSE(Geaendert) << "loading the note changes nothing";
    EXPECT_FALSE(e->Visible());
    EXPECT_TRUE(n->Visible());
    // Set so that the typed character has something to clear: a change to the note makes the
    // project changed and the session out of date.
    SitzungAktuell = true;
    // The caret goes to the end, so the "!" follows the old text and the search after closing
    // finds "Alte Notiz!".
    n->SetSelStart(n->GetTextLen());
    vt::TypeText("!", n);
    EXPECT_TRUE(n->Geaendert);
    EXPECT_TRUE(Geaendert);
    EXPECT_FALSE(SitzungAktuell);

    // Leaving the note or closing the window keeps it in the project.
    fenster->Close();
    EXPECT_NE(EDaten->AdrE.Bemerkung.Text.find("Alte Notiz!"), std::string::npos);
    // The rebuild comes with the close; typing alone did not cause one.
    EXPECT_EQ(neuAufgebaut, 1);
}

TEST_F(Editor, LoadingTheNoteKeepsTheChangedFlagsAsTheyWere) {
    SeiteBereit = true;
    // A note without an RTF header is taken as plain text.
    EDaten->AdrE.Bemerkung.Text = "Notiz";
    // Run with both values, because a load that simply cleared the flags would pass with false and
    // lose a pending change with true.
    for (const bool vorher : {false, true}) {
        SCOPED_TRACE(vorher);
        E(EditorNotiz)->Geaendert = vorher;
        P_SetzeGeaendert(vorher);
        P_ProjektNotizZeigen();
        EXPECT_EQ(E(EditorNotiz)->Geaendert, vorher);
        EXPECT_EQ(Geaendert, vorher);
        EXPECT_EQ(E(EditorNotiz)->Lines().Strings(0), "Notiz");
    }
}

TEST_F(Editor, ToolButtonsChangeTheSelectionAndTheParagraph) {
    P_TextEditorZeigen();
    TEditor* e = E(EditorProjektText);
    e->SetText("Erste Zeile\r\nZweite Zeile");
    e->SetSelStart(0);
    e->SetSelLength(5);
    // Text and selection were set by code, so the button states are brought up to date by hand.
    P_EditorKnoepfeAktualisieren(e, false);
    EXPECT_TRUE(K(KnopfKopieren)->Enabled());
    EXPECT_TRUE(K(KnopfAusschneiden)->Enabled());
    EXPECT_TRUE(K(KnopfSpeichern)->Enabled());

    vt::SetDialogResponder([](TCommonDialog& d) {
        // The cast to a reference throws if another kind of dialog opens, so a wrong dialog fails
        // the test.
        auto& f = dynamic_cast<TFontDialog&>(d);
        EXPECT_EQ(f.Font().Name(), "Arial") << "the dialog starts with the selection's font";
        f.Font().SetName("Times New Roman");
        f.Font().SetSize(14);
        f.Font().SetStyle({fsBold, fsItalic});
        return true;
    });
    Klick(KnopfSchrift);
    // The responder is global and would otherwise answer dialogs opened later.
    vt::SetDialogResponder(nullptr);
    e->SetSelStart(0);
    e->SetSelLength(5);
    EXPECT_EQ(e->SelAttributes().Name(), "Times New Roman");
    EXPECT_EQ(e->SelAttributes().Size(), 14);
    EXPECT_EQ(e->SelAttributes().Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_FALSE(e->CanUndo()) << "a new font clears the undo buffer";
    // Position 6 is the start of "Zeile", the word next to the changed "Erste ".
    e->SetSelStart(6);
    e->SetSelLength(5);
    EXPECT_EQ(e->SelAttributes().Name(), "Arial") << "only the selection takes the font";
    EXPECT_FALSE(e->SelAttributes().Style().Contains(fsBold));

    struct Ausrichtung {
        TEditorKnopf knopf;
        TAlignment soll;
    };
    // Left comes last, so its check starts from a right-aligned paragraph and not from the default
    // state.
    for (const Ausrichtung& a :
         {Ausrichtung{KnopfZentriert, taCenter}, Ausrichtung{KnopfRechts, taRightJustify},
          Ausrichtung{KnopfLinks, taLeftJustify}}) {
        Klick(a.knopf);
        EXPECT_EQ(e->Paragraph().Alignment(), a.soll);
        // The three buttons act as a group: the clicked one is down and the other two are up.
        EXPECT_TRUE(K(a.knopf)->Down());
        for (TEditorKnopf andere : {KnopfZentriert, KnopfRechts, KnopfLinks})
            if (andere != a.knopf) EXPECT_FALSE(K(andere)->Down());
    }

    // Cut puts the selection on the clipboard and enables paste.
    Clipboard()->Clear();
    e->SetSelStart(0);
    // Six characters take the blank with them, which leaves "Zeile" without a leading space.
    e->SetSelLength(6);
    Klick(KnopfAusschneiden);
    EXPECT_EQ(Clipboard()->AsText(), "Erste ");
    EXPECT_EQ(e->Lines().Strings(0), "Zeile");
    EXPECT_TRUE(K(KnopfEinfuegen)->Enabled());
    EXPECT_FALSE(K(KnopfKopieren)->Enabled()) << "nothing selected after the cut";
    EXPECT_TRUE(K(KnopfRueckgaengig)->Enabled());
    // The cut is taken back in one step. This works here because the cut came after the font
    // change that emptied the undo buffer.
    Klick(KnopfRueckgaengig);
    EXPECT_EQ(e->Lines().Strings(0), "Erste Zeile");
}

// The window is made at start but shown later: only the shown window asks the clipboard
// for its paste button, and then the button follows what the clipboard holds.
TEST_F(Editor, ThePasteButtonFollowsTheClipboardOnceTheWindowIsShown) {
    TEditor* e = E(EditorProjektText);
    Clipboard()->SetAsText("Zugluft");
    // Disabled by hand while text is on the clipboard: had the hidden window looked there, the
    // next update would have enabled the button.
    K(KnopfEinfuegen)->SetEnabled(false);
    P_EditorKnoepfeAktualisieren(e, false);
    EXPECT_FALSE(fenster->Visible());
    EXPECT_FALSE(K(KnopfEinfuegen)->Enabled()) << "the hidden window left the clipboard alone";

    P_TextEditorZeigen();
    // No update call is needed in between; showing the window refreshes the button.
    EXPECT_TRUE(K(KnopfEinfuegen)->Enabled()) << "shown, it sees the text on the clipboard";
    Clipboard()->Clear();
    P_EditorKnoepfeAktualisieren(e, false);
    EXPECT_FALSE(K(KnopfEinfuegen)->Enabled()) << "an empty clipboard offers nothing to paste";

    Clipboard()->SetAsText("Zugluft");
    P_EditorKnoepfeAktualisieren(e, false);
    ASSERT_TRUE(K(KnopfEinfuegen)->Enabled());
    Klick(KnopfEinfuegen);
    EXPECT_EQ(e->Lines().Strings(0), "Zugluft");
}

TEST_F(Editor, TabButtonsSetTwentyStopsInPointsAndTheRulerMarksThem) {
    P_TextEditorZeigen();
    TEditor* e = E(EditorProjektText);
    e->SetText("a\tb");
    struct Fall {
        TEditorKnopf knopf;
        int erster, zweiter, letzter; // points of stops 0, 1 and 19
    };
    // Stop i at (i + 1) x step mm: round(step x (72 i + 72) / 25.4) points.
    const Fall faelle[] = {
        {KnopfTab05, 14, 28, 283},
        {KnopfTab10, 28, 57, 567},
        {KnopfTab20, 57, 113, 1134},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erster);
        Klick(f.knopf);
        TParaAttributes& p = e->Paragraph();
        // Checked with ASSERT because the lines below read stops 0 to 19.
        ASSERT_EQ(p.TabCount(), 20);
        EXPECT_EQ(p.Tab(0), f.erster);
        EXPECT_EQ(p.Tab(1), f.zweiter);
        EXPECT_EQ(p.Tab(19), f.letzter);
        EXPECT_FALSE(e->CanUndo());
        // A black mark at round(t x 96 / 72) + 5, grey between the marks.
        const TBitmap& bild = fenster->TabBild->Picture().Bitmap();
        // For the 10 mm stops: 28 points are 37.33 pixels, so the mark is at 37 + 5 = 42; 57
        // points are 76 pixels and give 81. The grey sample between them is taken at 61.
        const int x0 = static_cast<int>(std::lround(f.erster * 96.0 / 72)) + 5;
        const int x1 = static_cast<int>(std::lround(f.zweiter * 96.0 / 72)) + 5;
        EXPECT_EQ(ColorToRGB(bild.Pixel(x0, 1)), clBlack);
        EXPECT_EQ(ColorToRGB(bild.Pixel(x1, 1)), clBlack);
        EXPECT_EQ(ColorToRGB(bild.Pixel((x0 + x1) / 2, 1)), RGB(160, 160, 160));
    }
}

TEST_F(Editor, IndentButtonsStepFromTabStopToTabStop) {
    P_TextEditorZeigen();
    TEditor* e = E(EditorProjektText);
    e->SetText("Absatz");
    // Removes the stops so that the first click meets a paragraph without any.
    e->Paragraph().SetTabCount(0);
    Klick(KnopfEinzugPlus);
    EXPECT_EQ(e->Paragraph().TabCount(), 20) << "without stops the click only sets the 10 mm stops";
    EXPECT_EQ(e->Paragraph().LeftIndent(), 0);
    Klick(KnopfEinzugPlus);
    // The indents 28 and 57 are the first two of the 10 mm stops; each click goes to the next stop
    // and minus goes back the same way.
    EXPECT_EQ(e->Paragraph().LeftIndent(), 28);
    Klick(KnopfEinzugPlus);
    EXPECT_EQ(e->Paragraph().LeftIndent(), 57);
    Klick(KnopfEinzugMinus);
    EXPECT_EQ(e->Paragraph().LeftIndent(), 28);
    Klick(KnopfEinzugMinus);
    EXPECT_EQ(e->Paragraph().LeftIndent(), 0);
    Klick(KnopfEinzugMinus);
    EXPECT_EQ(e->Paragraph().LeftIndent(), 0) << "no stop below: back to 0";

    Klick(KnopfErstEinzugPlus);
    EXPECT_EQ(e->Paragraph().FirstIndent(), 28);
    // Past the last stop the indent goes back to 0.
    e->Paragraph().SetFirstIndent(e->Paragraph().Tab(19));
    Klick(KnopfErstEinzugPlus);
    EXPECT_EQ(e->Paragraph().FirstIndent(), 0);
}

TEST_F(Editor, NewSaveOpenAndPrintGoThroughQuestionActionsAndServices) {
    P_FirmenKopfEditorZeigen();
    TEditor* e = E(EditorBriefkopf);
    // Nothing happens on a blank text.
    Klick(KnopfNeu);
    Klick(KnopfSpeichern);
    EXPECT_TRUE(fragen.empty());
    EXPECT_TRUE(aktionen.empty());
    Klick(KnopfOeffnen);
    // Open works on a blank text too, while New and Save before it left both lists empty. It only
    // activates an action; the file itself is not read here.
    EXPECT_EQ(aktionen, std::vector<int>{68});

    e->SetText("Firma Muster");
    // Needed after setting the text by code: Save and New react only once the buttons have seen
    // that the editor is no longer blank.
    P_EditorKnoepfeAktualisieren(e, false);
    Klick(KnopfSpeichern);
    EXPECT_EQ(aktionen.back(), 69);
    antwort = false;
    Klick(KnopfNeu);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].Text.find("Neuer Text?"), std::string::npos);
    EXPECT_EQ(e->Lines().Strings(0), "Firma Muster");
    antwort = true;
    Klick(KnopfNeu);
    EXPECT_EQ(e->Lines().Count(), 0);
    // A new text starts with the twenty standard stops rather than with none.
    EXPECT_EQ(e->Paragraph().TabCount(), 20);

    // The confirmed New emptied the editor, and printing needs a text again.
    e->SetText("Firma Muster");
    P_EditorKnoepfeAktualisieren(e, false);
    int gedruckt = 0, geprueft = 0;
    FensterDienste().DruckerPruefen = [&](bool melden) {
        EXPECT_TRUE(melden);
        ++geprueft;
        return true;
    };
    // The printer is checked before the dialog comes up, so geprueft is 1 although the dialog is
    // then cancelled.
    FensterDienste().DruckDialog = [] { return false; };
    FensterDienste().TextDrucken = [&](TRichEdit& t) {
        EXPECT_EQ(&t, e);
        ++gedruckt;
        return true;
    };
    Klick(KnopfDrucken);
    EXPECT_EQ(geprueft, 1);
    EXPECT_EQ(gedruckt, 0) << "a cancelled print dialog prints nothing";
    FensterDienste().DruckDialog = [] { return true; };
    Klick(KnopfDrucken);
    EXPECT_EQ(gedruckt, 1);

    // F1 and the help button ask for the mode's help text.
    std::vector<std::pair<int, bool>> hilfen;
    FensterDienste().HilfeZeigen = [&](int nr, const std::string& titel, bool knopf) {
        EXPECT_EQ(titel, "Briefkopf");
        hilfen.emplace_back(nr, knopf);
    };
    Klick(KnopfHilfe);
    vt::SendKey(VK_F1, {}, e);
    // Both ways ask for the same text number; only the flag tells the button from the key.
    EXPECT_EQ(hilfen, (std::vector<std::pair<int, bool>>{{10003, true}, {10003, false}}));
}

TEST_F(Editor, ClosingTheLetterheadAsksOnlyAfterAChange) {
    // Each case gives whether the user types, the reply to the question, the number of questions
    // expected and the actions that follow.
    struct Fall {
        bool geaendert, ja;
        std::size_t fragen;
        std::vector<int> aktionen;
    };
    const Fall faelle[] = {
        {false, true, 0, {}},
        {true, false, 1, {}},
        {true, true, 1, {69}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.geaendert);
        fragen.clear();
        aktionen.clear();
        P_FirmenKopfEditorZeigen();
        TEditor* e = E(EditorBriefkopf);
        // Text set by code is no change of the user's, so the first case closes without a
        // question. Only the typed "x" raises one.
        e->SetText("Briefkopf");
        if (f.geaendert) vt::TypeText("x", e);
        antwort = f.ja;
        fenster->Close();
        EXPECT_FALSE(fenster->Visible());
        EXPECT_EQ(fragen.size(), f.fragen);
        if (!fragen.empty()) EXPECT_NE(fragen[0].Text.find("Briefkopf speichern?"), std::string::npos);
        // Action 69 is the one the Save button activates for the letterhead; replying no closes
        // the window without it.
        EXPECT_EQ(aktionen, f.aktionen);
    }
    // A saved letterhead is unchanged: the next close asks nothing.
    P_FirmenKopfEditorZeigen();
    vt::TypeText("y", E(EditorBriefkopf));
    // The file layer counts the letterhead as editor 3; reporting it saved clears the change made
    // by typing "y".
    DateiServices().TextEditorGespeichert(3);
    fragen.clear();
    fenster->Close();
    EXPECT_TRUE(fragen.empty());
}

TEST_F(Editor, EscClosesTheWindowAndAVisibleHelpWindowWithIt) {
    P_EditorVierZeigen();
    EXPECT_EQ(fenster->Caption(), "Ausdruck");
    hilfe->Show();
    // Shown again after the help window, so that the editor is the one in front when Esc arrives.
    fenster->Show();
    vt::SendKey(VK_ESCAPE, {}, E(EditorAusdruck));
    EXPECT_FALSE(fenster->Visible());
    EXPECT_FALSE(hilfe->Visible());
    EXPECT_EQ(neuAufgebaut, 1);
}

TEST_F(Editor, TheWindowKeepsThePageWidthAndFollowsTheHeight) {
    // The page width follows the screen's dots per inch, 643 pixels at 96 and 803 at 120, so the
    // layout must not assume a fixed width.
    EXPECT_EQ(f_EditorBreite(96), 643);
    EXPECT_EQ(f_EditorBreite(120), 803);
    EXPECT_EQ(fenster->ClientHeight(), 623);
    P_TextEditorZeigen();
    TEditor* e = E(EditorProjektText);
    EXPECT_EQ(e->ClientWidth(), 643);
    // The window is 6 pixels wider than the editor and leaves 47 pixels of its height to the rest;
    // both relations are checked again after each resize.
    EXPECT_EQ(fenster->ClientWidth(), e->Width() + 6);
    EXPECT_EQ(e->Height(), fenster->ClientHeight() - 47);
    EXPECT_EQ(fenster->FormStyle(), fsStayOnTop);
    EXPECT_EQ(fenster->Leiste->Width(), fenster->ClientWidth());

    const int breite = fenster->Width();
    const int hoehe = fenster->ClientHeight();
    // Tries a wider and a narrower window; each round also adds 50 pixels of height, which makes
    // the 100 expected after the loop.
    for (const int w : {breite + 200, breite - 150}) {
        fenster->SetBounds(fenster->Left(), fenster->Top(), w, fenster->Height() + 50);
        EXPECT_EQ(fenster->Width(), breite);
        EXPECT_EQ(fenster->ClientWidth(), e->Width() + 6);
        EXPECT_EQ(e->Height(), fenster->ClientHeight() - 47);
    }
    EXPECT_EQ(fenster->ClientHeight(), hoehe + 100);
}

TEST_F(Editor, OnANarrowScreenThePageWidthStaysOnTheScreen) {
    // Set before the window is shown, as its size is fitted to the screen at that point.
    BildschirmBreite = 500;
    BildschirmHoehe = 600;
    P_TextEditorZeigen();
    EXPECT_LE(fenster->Width(), 500);
    EXPECT_EQ(fenster->ClientWidth(), E(EditorProjektText)->Width() + 6);
}

TEST_F(Editor, TheListingFillsTheProjectTextEditorInCourier) {
    rtl::TStringList liste;
    // The first character of a line is its detail level. The TAB line only sets columns and
    // "3Detail" is left out at this setting, so two of the four lines appear.
    for (const char* z : {"0TAB20;40", "0a;b;c", "3Detail", "0-"})
        liste.Add(z);
    // The list is handed out for number 1 alone, so the test fails if the "1" given to
    // P_ListingZeigen is turned into another number.
    FensterDienste().DetailListe = [&](int n) { return n == 1 ? &liste : nullptr; };
    UserCfg.DetailStufe.Nr = 12;
    // Another editor is shown first, so the listing has to switch the window's mode itself.
    P_FirmenKopfEditorZeigen();
    P_ListingZeigen("1");
    TEditor* e = E(EditorProjektText);
    EXPECT_EQ(fenster->Modus, EditorProjektText);
    EXPECT_TRUE(e->Visible());
    EXPECT_FALSE(E(EditorBriefkopf)->Visible());
    ASSERT_EQ(e->Lines().Count(), 2);
    // 20 mm is column 10 (20 x 44 / 85 = 10.35) and 40 mm is column 21 (20.7): "a" and nine blanks
    // reach 10, "b" and ten blanks reach 21.
    EXPECT_EQ(e->Lines().Strings(0), "a" + std::string(9, ' ') + "b" + std::string(10, ' ') + "c");
    EXPECT_EQ(e->Lines().Strings(1), std::string(88, '-'));
    EXPECT_EQ(e->SelAttributes().Name(), "Courier New");
    EXPECT_EQ(e->SelAttributes().Size(), 9);
    EXPECT_FALSE(e->Geaendert);
    // The editor's own flag and the control's Modified are separate, and both must be clear after
    // the listing has filled the text.
    EXPECT_FALSE(e->Modified());
    EXPECT_TRUE(fenster->ListingGezeigt);
    EXPECT_EQ(fenster->Caption(), "Texteditor");
    EXPECT_TRUE(fragen.empty()) << "the waiting message is no question";

    fenster->Close();
    EXPECT_FALSE(fenster->ListingGezeigt);
}

TEST_F(Editor, TheListingsLinesStayOneLineEachAndTheProjectTextWrapsAgain) {
    // The columns of a heat generator's characteristic table: a header whose last cell runs
    // past the 88 characters of a rule, as the detail lists write it.
    rtl::TStringList liste;
    for (const char* z : {"0*", "0TAB75;100;125;150", "0;Betriebswerte;Betriebswerte;Kleinste Leistung;Kleinste Leistung",
                          "0-"})
        liste.Add(z);
    FensterDienste().DetailListe = [&](int n) { return n == 1 ? &liste : nullptr; };
    UserCfg.DetailStufe.Nr = 12;
    P_ListingZeigen("1");
    TEditor* e = E(EditorProjektText);
    ASSERT_EQ(e->Lines().Count(), 3);
    EXPECT_EQ(e->Lines().Strings(0), std::string(88, '*'));
    // 75, 100, 125 and 150 mm are the columns 39, 52, 65 and 78 (x 44 / 85, rounded); the
    // third cell, past the fourth column, is cut to 79 characters: 96 in all.
    EXPECT_EQ(e->Lines().Strings(1), std::string(39, ' ') + "Betriebswerte" + "Betriebswerte" +
                                         "Kleinste Leist" + "Kleinste Leistung");
    // A logical line of 96 characters would take two rows if the editor still wrapped at the page,
    // which would break the table's columns.
    for (int z = 0; z < 3; ++z)
        EXPECT_EQ(vt::ShownLines(e, z), 1) << "line " << z << " is shown as laid out";
    EXPECT_FALSE(e->WordWrap());
    EXPECT_EQ(e->ScrollBars(), ssBoth) << "the end of a long line is reached by scrolling";

    // The project text in the same editor is the user's: it wraps at the page.
    fenster->Close();
    P_TextEditorZeigen();
    // Two words of 200 characters with one blank between them give the editor a place to wrap.
    e->SetText(std::string(200, 'x') + " " + std::string(200, 'y'));
    EXPECT_TRUE(e->WordWrap());
    EXPECT_EQ(e->ScrollBars(), ssVertical);
    EXPECT_GT(vt::ShownLines(e, 0), 1);
}

TEST_F(Editor, TheListingOffersToSaveAChangedProjectTextFirst) {
    rtl::TStringList liste;
    liste.Add("0Ergebnis");
    FensterDienste().DetailListe = [&](int) { return &liste; };
    UserCfg.DetailStufe.Nr = 10;
    P_TextEditorZeigen();
    // Typed and not set by code, because only typing marks the text as changed and so brings up
    // the question.
    vt::TypeText("Mein Text", E(EditorProjektText));
    antwort = true;
    P_ListingZeigen("1");
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].Text.find("Projekttext speichern?"), std::string::npos);
    // Action 65 saves the project text, as 69 does for the letterhead; it runs before the listing
    // replaces the text.
    EXPECT_EQ(aktionen, std::vector<int>{65});
    EXPECT_EQ(E(EditorProjektText)->Lines().Strings(0), "Ergebnis");

    // The listing itself is no text of the user's: a second listing asks nothing.
    fragen.clear();
    // The editor is full at this point but unmarked, so the second listing may overwrite it
    // without asking.
    P_ListingZeigen("1");
    EXPECT_TRUE(fragen.empty());
}

TEST_F(Editor, TheShortDateFormatGetsAFourDigitYear) {
    const std::pair<const char*, const char*> faelle[] = {
        {"dd.MM.yy", "DD.MM.YYYY"},
        {"dd.MM.yyyy", "DD.MM.YYYY"},
        {"d/m/yy", "D/M/YYYY"},
        {"yy-mm-dd", "YYYY-MM-DD"},
    };
    // The letters come back in capitals and the year grows to four wherever it stands in the
    // pattern; one that already has four is not extended further.
    for (const auto& [vorher, nachher] : faelle)
        EXPECT_EQ(f_DatumsformatVierstellig(vorher), nachher) << vorher;
    // The window's creation sets it for the program.
    rtl::FormatSettings().ShortDateFormat = "dd.mm.yy";
    // Application owns the window and frees it, so the pointer is not kept.
    new TVCLForm(Application);
    EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, "DD.MM.YYYY");
    // With everything in capitals, MM must still be read as the month: March gives 03.
    EXPECT_EQ(rtl::DateToStr(rtl::EncodeDate(2024, 3, 5)), "05.03.2024");
}

TEST_F(Editor, AnotherWindowsActivationLeavesTheShownEditorOpen) {
    // The window exists since SetUp but is hidden, so its existence alone does not keep it open.
    EXPECT_FALSE(FormDienste().EditorBleibtOffen());
    P_TextEditorZeigen();
    EXPECT_TRUE(FormDienste().EditorBleibtOffen());
    // The file layer gets the address of the editor's Feld and not of the editor itself. Number 4
    // is the last one; 0 and 5 lie outside the range and give null.
    ASSERT_EQ(DateiServices().TextEditor(4), &E(EditorAusdruck)->Feld);
    EXPECT_EQ(DateiServices().TextEditor(0), nullptr);
    EXPECT_EQ(DateiServices().TextEditor(5), nullptr);
}

} // namespace
} // namespace ofenix::testing
