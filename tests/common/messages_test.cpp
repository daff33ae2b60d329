/*
 * Follows a numbered message from its catalogue line in MeldungsListe to the window: looking up
 * the text, resolving references and terms, filling the %% slots, preparing MeldRec, computing the
 * layout and passing the answer back. The fixture loads a small catalogue and puts a recorder in
 * place of the window service, so tests read the finished layouts from gezeigt and set the user's
 * reply through antwort. MeldRec is shared by preparing and showing: a prepared message blocks
 * later ones until it is shown or reset. Tests that prepare several messages in a row therefore
 * reset in between, unless the blocking itself is being checked.
 */
#include "common/messages.h"

#include "common/common_services.h"
#include "common/program_state.h"
#include "tests/common/text_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ofenix;
using ofenix::testing::TextTest;

namespace {

class Meldungen : public TextTest {
  protected:
    void SetUp() override {
        TextTest::SetUp();
        // With this switch off nothing is prepared or shown, so the tests below would find an
        // empty record.
        MeldungenAktiv = true;
        // A line reads number;language list;text. Only the first two semicolons separate, so 800
        // keeps the one in its text. Blanks around the number are dropped, while a leading zero
        // makes "050" a different key from 50.
        for (const char* zeile : {
                 "100;;Datei %% nicht gefunden, %% gelesen",
                 "200;5,6;Siehe: [M#100]",
                 "300;;A [M#300]",
                 "301;;B [M#302]",
                 "302;;C [M#301]",
                 "303;;D [M#304]",
                 "304;;E [M#305]",
                 "305;;F",
                 "400;;[M#305] und [M#305]",
                 "050;;nie gefunden",
                 "500;7;((Werz)) fehlt//zweite Zeile",
                 "600;;klein [m#305]",
                 "700;;[M#abc] bleibt",
                 "800;;mit; Strichpunkt",
                 " 900 ;;getrimmt",
             })
            MeldungsListe.Add(zeile);
        // Caption and button texts used by the layout, plus 621, the title for input errors.
        Tst[1388] = "Hinweis";
        Tst[417] = "Bitte warten";
        Tst[1544] = "OK";
        Tst[1021] = "Ja";
        Tst[1415] = "Nein";
        Tst[621] = "Eingabe in ((Werz))";
        // The recorder keeps a pointer to this fixture object, so it must not be called once the
        // test has ended.
        CommonServices().MeldungZeigen = [this](const TMeldLayout& l) {
            gezeigt.push_back(l);
            return antwort;
        };
    }

    // One entry per window that would have opened, oldest first.
    std::vector<TMeldLayout> gezeigt;
    bool antwort = false;
};

TEST_F(Meldungen, TextUndVerweise) {
    struct Fall {
        std::int64_t nr;
        const char* text;
    };
    // References are replaced by the text of the message they name, and a number already used in
    // the chain is left standing. For 301 the reference to 302 gives "B C [M#301]", and there it
    // ends because 301 was the start.
    const Fall faelle[] = {
        {100, "Datei %% nicht gefunden, %% gelesen"},
        {200, "Siehe: Datei %% nicht gefunden, %% gelesen"},
        {300, "A [M#300]"},           // refers to itself
        {301, "B C [M#301]"},         // a ring of two
        {303, "D E F"},               // a chain resolves through
        {400, "F und [M#305]"},       // one reference per message
        {50, ""},                     // "050" is not 50
        {500, "W\xE4rmeerzeuger fehlt\r\nzweite Zeile"},
        {600, "klein [m#305]"},       // found in any case, replaced only as written
        {700, "[M#abc] bleibt"},
        {800, "mit; Strichpunkt"},
        {900, "getrimmt"},
        {999, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f_MeldungsText(f.nr), f.text) << f.nr;
    // The old content shows whether P_HoleMeldung really clears the list for an unknown number.
    std::string text, sprachliste = "alt";
    P_HoleMeldung(200, text, sprachliste);
    // Message 200 takes its text partly from 100 but keeps its own language list; the empty list
    // of 100 does not replace it.
    EXPECT_EQ(sprachliste, "5,6");
    P_HoleMeldung(12345, text, sprachliste);
    EXPECT_EQ(text, "");
    EXPECT_EQ(sprachliste, "");
}

TEST_F(Meldungen, ParameterFuellenDieStellenDerReiheNach) {
    P_MeldungNrVorbereiten(MeldungFehler, "Datei|Dateien", 100, {"A", "B"});
    EXPECT_EQ(MeldRec.Text, "Datei A nicht gefunden, B gelesen");
    // A title with two forms shows the part behind the bar.
    EXPECT_EQ(MeldRec.Titel, "Dateien");
    EXPECT_EQ(MeldRec.Art, MeldungFehler);
    // Without the reset the next call would be ignored, because the first prepared message wins.
    P_MeldungZuruecksetzen();

    P_MeldungNrVorbereiten(MeldungFehler, "", 100, {"A"});
    // A slot without a parameter keeps its mark instead of becoming empty.
    EXPECT_EQ(MeldRec.Text, "Datei A nicht gefunden, %% gelesen");
    P_MeldungZuruecksetzen();

    // A parameter is inserted as it stands, surplus ones are dropped.
    P_MeldungNrVorbereiten(MeldungFehler, "", 100, {"%%", "B", "C"});
    // Filling goes on behind the inserted text, so B lands in the second slot of the message and
    // not in the %% that the first parameter brought along.
    EXPECT_EQ(MeldRec.Text, "Datei %% nicht gefunden, B gelesen");
}

TEST_F(Meldungen, ErsteVorbereiteteGewinntAnhaengenSammelt) {
    P_MeldungNrVorbereiten(MeldungWarnung, "Erste", 305);
    P_MeldungNrVorbereiten(MeldungFehler, "Zweite", 500);
    EXPECT_EQ(MeldRec.Text, "F");
    EXPECT_EQ(MeldRec.Art, MeldungWarnung);
    EXPECT_EQ(MeldRec.Titel, "Erste");
    // Message 305 has no language list, so the 7 comes from the second call, although its text,
    // kind and title are dropped.
    EXPECT_EQ(MeldRec.Sprachliste, "7");

    // The flag holds for one call: the next text is added on a new line, the kind stays that of
    // the first message, and the flag is cleared again.
    MeldRec.Anhaengen = true;
    P_MeldungVorbereiten(MeldungFehler, "Dritte", "G", "");
    EXPECT_EQ(MeldRec.Text, "F\r\nG");
    EXPECT_EQ(MeldRec.Art, MeldungWarnung);
    EXPECT_FALSE(MeldRec.Anhaengen);
    EXPECT_TRUE(MeldRec.Vorbereitet);
}

TEST_F(Meldungen, OhneMeldungenNichtsVorbereitetNichtsGezeigt) {
    MeldungenAktiv = false;
    P_MeldungNrVorbereiten(MeldungOK, "", 305);
    EXPECT_FALSE(MeldRec.Vorbereitet);
    EXPECT_FALSE(f_MeldungNrFrage(MeldungOK, "", 305));
    // Set by hand, because preparing is refused while messages are off. With antwort true, a false
    // result can only mean that no window was asked.
    MeldRec.Vorbereitet = true;
    MeldRec.Text = "x";
    antwort = true;
    EXPECT_FALSE(f_MeldungAnzeigen(true, 1));
    EXPECT_TRUE(gezeigt.empty());
}

TEST_F(Meldungen, AntwortDesFenstersUndZuruecksetzen) {
    antwort = false; // closed with the close box
    EXPECT_FALSE(f_MeldungNrFrage(MeldungAchtung, "", 305));
    ASSERT_EQ(gezeigt.size(), 1u);
    // A question needs two buttons, so the right one has to be visible.
    EXPECT_TRUE(gezeigt[0].RechterKnopf.Sichtbar);
    // Showing empties the record whatever the answer was; otherwise the next message would be
    // blocked.
    EXPECT_FALSE(MeldRec.Vorbereitet);

    antwort = true;
    EXPECT_TRUE(f_MeldungNrFrage(MeldungAchtung, "", 305));
    EXPECT_TRUE(f_MeldungTextZeigen(MeldungOK, "", "frei %%", "", {"x"}));
    EXPECT_EQ(gezeigt.back().Text, "frei x");
    EXPECT_EQ(MeldRec.Text, "");

    // Nothing prepared: no window.
    EXPECT_FALSE(f_MeldungAnzeigen(true, 1));
    // Two questions and one free text; the call with nothing prepared added no entry.
    EXPECT_EQ(gezeigt.size(), 3u);

    // A failing window is not the caller's problem.
    CommonServices().MeldungZeigen = [](const TMeldLayout&) -> bool { throw std::runtime_error("Fenster"); };
    EXPECT_FALSE(f_MeldungNrZeigen(MeldungOK, "", 305));
    // The record is reset even when the window throws, so one failure does not block later
    // messages.
    EXPECT_FALSE(MeldRec.Vorbereitet);
}

TEST_F(Meldungen, FensterAufbau) {
    MeldRec.Vorbereitet = true;
    MeldRec.Art = MeldungOK;
    MeldRec.Titel = "Titel";
    MeldRec.Text = "eins//zwei";
    MeldRec.Sprachliste = "3";
    TMeldFensterMasse masse; // 360 wide, font 8, buttons 24 high, picture 25 high
    const TMeldLayout l = f_MeldungsLayout(MeldRec, true, 1, masse);
    EXPECT_TRUE(l.FensterTitelSetzen);
    EXPECT_EQ(l.FensterTitel, " Hinweis");
    EXPECT_TRUE(l.BildSetzen);
    EXPECT_EQ(l.Bild, "MELD_OK");
    EXPECT_EQ(l.TitelOben, 35);
    EXPECT_EQ(l.TitelHoehe, 17);
    EXPECT_EQ(l.Text, "eins\r\nzwei");
    // The heights add up downwards: the title ends at 35 + 17 = 52 and the text starts 2 below it.
    // Two lines of 13 end at 80, the button follows 16 lower at 96, and 96 + 24 + 16 gives the
    // client height 136.
    EXPECT_EQ(l.TextOben, 54);
    EXPECT_EQ(l.TextHoehe, 26); // 8 * 17 div 10 per line
    EXPECT_EQ(l.LinkerKnopf.Oben, 96);
    EXPECT_EQ(l.ClientHoehe, 136);
    EXPECT_TRUE(l.LinkerKnopf.Sichtbar);
    // A single button is centred: 360 - 80 leaves 280, half of it on each side.
    EXPECT_EQ(l.LinkerKnopf.Links, 140);
    EXPECT_EQ(l.LinkerKnopf.Text, "OK");
    EXPECT_FALSE(l.RechterKnopf.Sichtbar);
    EXPECT_EQ(l.MeldSchliessTakte, 0);
    EXPECT_EQ(l.Ton, 7);
    EXPECT_EQ(l.Sprachliste, "3");

    // Waiting: never buttons. No caption, a picture that failed, narrow window.
    MeldRec.Art = MeldungWarten;
    MeldRec.Titel.clear();
    MeldRec.Text = "aaaa bbbb cccc";
    masse.Breite = 70;
    masse.BildHoehe.reset();
    const TMeldLayout w = f_MeldungsLayout(MeldRec, false, 1, masse);
    EXPECT_EQ(w.FensterTitel, " Bitte warten");
    EXPECT_EQ(w.Bild, "MELD_WARTEN");
    EXPECT_EQ(w.TextOben, 7);
    // The line breaks behind a blank, and that blank stays at the end of the first line.
    EXPECT_EQ(w.Text, "aaaa bbbb \r\ncccc");
    EXPECT_FALSE(w.LinkerKnopf.Sichtbar);
    EXPECT_FALSE(w.RechterKnopf.Sichtbar);
    EXPECT_EQ(w.ClientHoehe, 7 + 26 + 16);
    // Not modal, so the window gets a closing count: 7 for these 14 characters. The modal layout
    // above has 0.
    EXPECT_EQ(w.MeldSchliessTakte, 7);
    EXPECT_EQ(w.Ton, 6);

    // Yes and no; a kind without caption and picture; a negative kind keeps both.
    MeldRec.Art = 5;
    CommonServices().SprachausgabeAktiv = [] { return true; };
    // Fresh measures, since masse was narrowed and lost its picture height above.
    const TMeldLayout j = f_MeldungsLayout(MeldRec, true, 2, TMeldFensterMasse{});
    EXPECT_FALSE(j.FensterTitelSetzen);
    EXPECT_TRUE(j.BildSetzen);
    EXPECT_EQ(j.Bild, "");
    // Two buttons of 80 with a gap of 8 take 168 of 360, which leaves 96 at the left; the second
    // starts at 96 + 88 = 184.
    EXPECT_EQ(j.LinkerKnopf.Links, 96);
    EXPECT_EQ(j.LinkerKnopf.Text, "&Ja");
    EXPECT_EQ(j.RechterKnopf.Links, 184);
    EXPECT_EQ(j.RechterKnopf.Text, "&Nein");
    EXPECT_EQ(j.Ton, 0);
    MeldRec.Art = -1;
    const TMeldLayout n = f_MeldungsLayout(MeldRec, true, 0, TMeldFensterMasse{});
    EXPECT_FALSE(n.FensterTitelSetzen);
    EXPECT_FALSE(n.BildSetzen);
    EXPECT_EQ(n.TextOben, 7);
    MeldRec.Art = MeldungHersteller;
    const TMeldLayout h = f_MeldungsLayout(MeldRec, true, 0, TMeldFensterMasse{});
    // An empty caption that is set differs from one left alone, and only the flag tells them
    // apart.
    EXPECT_TRUE(h.FensterTitelSetzen);
    EXPECT_EQ(h.FensterTitel, "");
    EXPECT_EQ(h.Bild, "MELD_VARO");
}

TEST_F(Meldungen, ArtenWaehlenTitelUndBild) {
    Tst[99] = "Achtung";
    Tst[2204] = "Warnung";
    // The window caption takes the part before the bar, unlike a message title, which takes the
    // part behind it.
    Tst[716] = "Fehler|Fehlermeldung";
    const struct {
        std::int32_t art;
        const char* fensterTitel;
        const char* bild;
    } faelle[] = {
        {MeldungOK, " Hinweis", "MELD_OK"},           {MeldungAchtung, " Achtung", "MELD_ACHTUNG"},
        {MeldungWarnung, " Warnung", "MELD_WARNUNG"}, {MeldungFehler, " Fehler", "MELD_FEHLER"},
        {MeldungWarten, " Bitte warten", "MELD_WARTEN"}, {MeldungHersteller, "", "MELD_VARO"},
    };
    for (const auto& f : faelle) {
        f_MeldungNrZeigen(f.art, "", 305);
        ASSERT_FALSE(gezeigt.empty());
        EXPECT_TRUE(gezeigt.back().FensterTitelSetzen) << f.art;
        EXPECT_EQ(gezeigt.back().FensterTitel, f.fensterTitel) << f.art;
        EXPECT_EQ(gezeigt.back().Bild, f.bild) << f.art;
    }
}

// File and project names, typed values: the message shows them as the user wrote them, while
// the message's own text keeps its line break and terms.
TEST_F(Meldungen, DatenDesBenutzersStehenWieGetippt) {
    MeldungsListe.Add("110;;((Werz)) %%//gesichert?");
    // The names hold characters that mean something in message texts, such as the bar for two
    // forms, // for a line break and ((Werz)) for a term. None of them may take effect here.
    const char* const namen[] = {
        "Haus $(A) Nord.ofp", "Haus $Nord.ofp", "a//b.ofp",      "Reduzierung.ofp",
        "Teil|Teile.ofp",     "((Werz)).ofp",   "[[BSM]].ofp",   "Mivo-Ofenix Plan.ofp",
        "{\xE4}rger\xB7.ofp",
    };
    for (const std::string name : namen) {
        const std::string erwartet = "W\xE4rmeerzeuger " + name + "\r\ngesichert?";
        // Through the base layer's service, which the file layers use: the caption is the name.
        CommonServices().MeldungNrVorbereiten(110, MeldungFehler, name, name);
        // The text is final as soon as it is prepared; showing it must not resolve it a second
        // time, or a//b.ofp would be split.
        EXPECT_EQ(MeldRec.Text, erwartet) << name;
        f_ZeigeMeldungOK();
        ASSERT_FALSE(gezeigt.empty());
        EXPECT_EQ(gezeigt.back().Titel, name);
        EXPECT_EQ(gezeigt.back().Text, erwartet);

        // A given text with the name in its slot, appended to a prepared message.
        P_MeldungNrVorbereiten(MeldungFehler, TDatenTitel{name}, 305);
        MeldRec.Anhaengen = true;
        // The array holds views into name, which has to live until the call returns.
        P_MeldungVorbereiten(MeldungFehler, "", "Name://%%", "", std::array<std::string_view, 1>{name});
        f_ZeigeMeldungOK();
        EXPECT_EQ(gezeigt.back().Titel, name);
        EXPECT_EQ(gezeigt.back().Text, "F\r\nName:\r\n" + name);
    }
    // A caption from the text table is still its plural part with terms and macros resolved.
    P_MeldungNrVorbereiten(MeldungFehler, "((Werz))|((Werz))//Liste", 305);
    f_ZeigeMeldungOK();
    EXPECT_EQ(gezeigt.back().Titel, "W\xE4rmeerzeuger\r\nListe");
}

TEST_F(Meldungen, VorbereiteteMeldungMitOk) {
    P_MeldungNrVorbereiten(MeldungOK, "", 305);
    EXPECT_FALSE(f_ZeigeMeldungOK());
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_TRUE(gezeigt[0].Modal);
    EXPECT_TRUE(gezeigt[0].LinkerKnopf.Sichtbar);

    // Closing automatically makes the window non-modal, while the same call before it was modal.
    CommonServices().MeldungenAutoClose = [] { return true; };
    P_MeldungNrVorbereiten(MeldungOK, "", 305);
    f_ZeigeMeldungOK();
    EXPECT_FALSE(gezeigt[1].Modal);
    EXPECT_EQ(gezeigt[1].MeldSchliessTakte, 0); // "F" is one character long
}

TEST_F(Meldungen, EingabeFehlerNachPruefFlags) {
    MeldungsListe.Clear();
    for (const char* zeile : {"21000;;allgemein", "21001;;zu klein", "21002;;zu gross", "21007;;unzulaessig",
                              "21008;;passt nicht"})
        MeldungsListe.Add(zeile);
    // Bit 1 says that there is an error at all, and the highest known bit picks the message: 128
    // is bit number 7 and leads to 21007. Bit 8 has no message of its own and falls back to 21000.
    const std::pair<std::int32_t, const char*> faelle[] = {
        {1, "allgemein"},     {1 | 2, "zu klein"},        {1 | 4, "zu gross"}, {1 | 2 | 4, "zu gross"},
        {1 | 128, "unzulaessig"}, {1 | 2 | 256, "passt nicht"}, {1 | 8, "allgemein"},
    };
    for (const auto& [flags, text] : faelle) {
        P_EingabeFehlerMelden(flags);
        EXPECT_EQ(MeldRec.Text, text) << flags;
        EXPECT_EQ(MeldRec.Art, MeldungWarnung);
        EXPECT_EQ(MeldRec.Titel, "Eingabe in W\xE4rmeerzeuger");
        // Needed on each pass, or the first text would stay for all following flags.
        P_MeldungZuruecksetzen();
    }
    // Without bit 1 the other flags do not count.
    P_EingabeFehlerMelden(2 | 4 | 256);
    EXPECT_FALSE(MeldRec.Vorbereitet);
}

TEST_F(Meldungen, OhneFensterAufStderr) {
    // Takes the recorder of the fixture out again, so the standard service writes the message to
    // stderr.
    P_CommonServicesStandard();
    CommonServices().SprachNummer = [] { return 15; };
    MeldungsListe.Add("42;;\xCF\xF0\xE8\xE2\xE5\xF2"); // Russian in code page 1251
    ::testing::internal::CaptureStderr();
    // The local antwort hides the fixture's member. Asserting waits until the capture has ended,
    // so that a failure report is not swallowed.
    const bool antwort = f_MeldungNrFrage(MeldungFehler, "", 42);
    const std::string ausgabe = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(antwort);
    // The single-byte text has to arrive as UTF-8: \xCF turns into \xD0\x9F.
    EXPECT_NE(ausgabe.find("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"), std::string::npos) << ausgabe;
}

} // namespace
