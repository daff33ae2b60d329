// Rich text in the output: letter templates with placeholders and check boxes filled in,
// page-break markers, RTF files and text templates on paged and unpaged targets.
#include "tests/output/output_fixture.h"

#include "common/numbers.h"
#include "output/engine/rich_output.h"
#include "platform/rtf/text.h"
#include "platform/rtl/files.h"
#include "platform/win/inifile.h"

#include <algorithm>
#include <string>

namespace ofenix::testing {
namespace {

// Checks how rich text, RTF files and text templates reach the output, by filling small letters
// and reading back either the lines of AusgabeRichEdit or the printer log. SetUp writes a project
// straight into EDaten, and the expected strings of the tests come from those few values. A job
// runs between f_AusgabeBeginnen and P_AusgabeBeenden, with y as the running print position handed
// from call to call. Paged jobs lay the text out and move y, while unpaged ones collect plain
// lines. PageBreaks adds a count-then-print run for multi-page letters, and Memo stands in for an
// editor field.
class Letters : public OutputTest {
  protected:
    void SetUp() override {
        OutputTest::SetUp();
        // Two appliances on one level, one chimney section.
        TEDaten& p = *EDaten;
        p.KonzepE.xAnzE.Nr = 1;
        p.KonzepE.AnzWiE[1].Nr = 102;
        p.KonzepE.SchoSubAbs.Nr = 1;
        p.E2B.WerzEN = 2;
        // Appliance 1 goes with record 1 and appliance 2 with record 2, the number stored as a
        // single character. This one-to-one assignment is why W1 yields Brunner and W2 Wodtke.
        p.E2B.WerzES[1].Text = std::string(1, f_ZahlZeichen(1));
        p.E2B.WerzES[2].Text = std::string(1, f_ZahlZeichen(2));
        p.E2B.SManEN = 1;
        p.E2B.SManES[1].Text = std::string(1, f_ZahlZeichen(1));
        p.WerzE[1].Hersteller.Text = "Brunner";
        p.WerzE[2].Hersteller.Text = "Wodtke";
        p.AKManE[1].Hersteller.Text = "Schiedel";
        // Address 1 answers the ADR placeholders, address 2 STANDORT and STO, address 3 BSM. A
        // changed item index here breaks the expected texts of several tests.
        p.AdrE.SubAdresse[1].Item[2].Text = "Max Muster";
        p.AdrE.SubAdresse[2].Item[5].Text = "12345 Musterstadt";
        p.AdrE.SubAdresse[3].Item[11].Text = "0711 123";
        p.AdrE.Tagesdatum.Text = "01.02.2024";
        // The surrounding blanks are deliberate: the filled letter must show the date trimmed.
        // Date 2 is not set, so >TERMIN-2 gives "keine Angabe".
        p.AdrE.Termin[1].Text = " 3. M\xE4rz ";
        // The literal is split because a hex escape takes as many hex digits as follow; joined,
        // the "be" of "berdruck" would become part of the character code.
        Tst[2046] = "\xDC"
                    "berdruck";
        Tst[1865] = "Sehr geehrte Damen und Herren";
    }

    // Fills a template as a paged job lays it out, starting at y; the filled text's lines.
    std::vector<std::string> Gefuellt(const std::string& rumpf, int start = -1) {
        int y = 0;
        EXPECT_TRUE(f_AusgabeBeginnen(ZielZaehlen, y, "", 0, true));
        // A start of 0 or more replaces the position that f_AusgabeBeginnen set; the default of -1
        // keeps it. The order matters, as the begin call receives y and would otherwise have the
        // last word.
        if (start >= 0) y = start;
        DruCtrl.Durchgang = 2;
        P_AusgabeRtfText(y, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + rumpf + "}", 2, 0);
        P_AusgabeBeenden();
        std::vector<std::string> zeilen;
        // The lines are read after the job has ended, so P_AusgabeBeenden must leave the text in
        // place.
        for (int i = 0; i < AusgabeRichEdit().Zeilenanzahl(); ++i)
            zeilen.push_back(AusgabeRichEdit().Zeile(i));
        return zeilen;
    }

    // The runs of the filled text that hold `text`.
    static const rtf::Inline* Lauf(const std::string& text) {
        // Returns the first run that holds the whole text, or nullptr when there is none or the
        // text is spread over several runs. The search text is converted from ANSI first, to match
        // the runs. The pointer leads into the live document, so use it before the next fill.
        for (const rtf::Block& b : AusgabeRichEdit().Dokument().body)
            if (const auto* p = std::get_if<rtf::Paragraph>(&b))
                for (const rtf::Inline& in : p->items)
                    if (in.text.find(rtf::FromAnsi(text)) != std::string::npos) return &in;
        return nullptr;
    }
};

// Upper and lower case keywords work alike, and a shortened option such as -herst finds the same
// value as -HERSTELLER.
TEST_F(Letters, PlaceholdersTakeProjectAndAddressDataInBlue) {
    const std::vector<std::string> z = Gefuellt("Sehr geehrter >ADR-NAME,\\par "
                                                "Kessel: <W2-HERSTELLER / >w1-herst / >W3-HERSTELLER\\par "
                                                "Ohne Option: >ADR und >ADR-UNBEKANNT\\par "
                                                "Termine >TERMIN-2, >termin-1, >TERMIN\\par "
                                                "Schornstein >S-HERSTELLER und >S1-HERST, >S2-HERST\\par "
                                                ">ANREDE >BEARB >DATUM >BSM-TEL\\par ");
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[0], "Sehr geehrter Max Muster,");
    // "<" gives a lower-case first letter; numbers beyond the project give the absence text.
    EXPECT_EQ(z[1], "Kessel: wodtke / Brunner / nicht vorhanden");
    // Without an option the table has no value: the placeholder stays as written.
    EXPECT_EQ(z[2], "Ohne Option: >ADR und >ADR-UNBEKANNT");
    // A date placeholder needs its number: >TERMIN alone stays as written, while a numbered one
    // without data gives the text for missing data.
    EXPECT_EQ(z[3], "Termine keine Angabe, 3. M\xE4rz, >TERMIN");
    // The chimney number may be left out, so >S and >S1 both give Schiedel. The project has one
    // section, so >S2 gives the absence text.
    EXPECT_EQ(z[4], "Schornstein Schiedel und Schiedel, nicht vorhanden");
    EXPECT_EQ(z[5], "Sehr geehrte Damen und Herren keine Angabe 01.02.2024 0711 123");
    const rtf::Inline* name = Lauf("Max Muster");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->format.color, rtf::Rgb(0, 0, 255));
    // The filled value keeps the size of the template: \fs20 counts half points, which is 10
    // points.
    EXPECT_EQ(name->format.halfPoints, 20);
    const rtf::Inline* stehen = Lauf(">ADR-UNBEKANNT");
    ASSERT_NE(stehen, nullptr);
    // Blue marks filled-in values only; a placeholder left standing keeps the automatic colour.
    EXPECT_EQ(stehen->format.color, rtf::kAutoColor);
}

TEST_F(Letters, OneLetterKeywordsDoNotSwallowLongerWords) {
    // "STANDORT" begins with the keyword "S", which must not take it: the address row fills it,
    // also in a project without chimney sections.
    EXPECT_EQ(Gefuellt(">STANDORT-ORT, >STO-ORT\\par ").at(0), "12345 Musterstadt, 12345 Musterstadt");
    // Without a level there is no chimney section either, so >S-HERSTELLER now gives the absence
    // text while the address is still filled.
    EDaten->KonzepE.xAnzE.Nr = 0;
    EXPECT_EQ(Gefuellt(">STANDORT-ORT >S-HERSTELLER\\par ").at(0), "12345 Musterstadt nicht vorhanden");
}

TEST_F(Letters, ARecipientOutsideTheFourAddressesLeavesThePlaceholder) {
    // The recipient number picks the address: 2 leads to the second one, whose town SetUp has
    // filled. 7 lies past the four addresses and must not be used as an index.
    UserCfg.AusdruckEmpfaenger.Nr = 2;
    EXPECT_EQ(Gefuellt(">EMPF-ORT\\par ").at(0), "12345 Musterstadt");
    UserCfg.AusdruckEmpfaenger.Nr = 7;
    EXPECT_EQ(Gefuellt(">EMPF-ORT\\par ").at(0), ">EMPF-ORT");
}

TEST_F(Letters, ARemarkHoldingItsOwnPlaceholderIsFilledOnce) {
    // The value contains its own placeholder, so a search that started again inside inserted text
    // would never finish. The empty first line, the outer blanks and the last line end are
    // dropped, while the inner line end starts a new line.
    EDaten->AdrE.Bemerkung.Text = "\r\n Bitte >BEMERKUNGEN beachten.\r\nZweite Zeile \r\n";
    const std::vector<std::string> z = Gefuellt("Bemerkung: >BEMERKUNGEN\\par Ende\\par ");
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0], "Bemerkung: Bitte >BEMERKUNGEN beachten.");
    EXPECT_EQ(z[1], "Zweite Zeile");
    EXPECT_EQ(z[2], "Ende");
}

TEST_F(Letters, CheckBoxesBecomeWingdingsGlyphsWithTheirLabels) {
    const std::vector<std::string> z = Gefuellt("[] frei\\par []K-\\'dcberdruck\\par []K-Unbekannt\\par "
                                                "[]W3-OffenerKamin\\par ");
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0], "o frei");
    // \xFD is the ticked box and "o" the empty one. The fixture does not set the state behind this
    // label, so either glyph is accepted here and only the label is compared exactly.
    const bool ueberdruck = z[1].front() == '\xFD';
    EXPECT_EQ(z[1].substr(1), " \xDC"
                              "berdruck");
    EXPECT_TRUE(ueberdruck || z[1].front() == 'o');
    // A label that is not known leaves the whole box as written, like an unknown placeholder.
    EXPECT_EQ(z[2], "[]K-Unbekannt");
    // Appliance 3 does not exist, so the absence text replaces box and label together.
    EXPECT_EQ(z[3], "nicht vorhanden");
    // The glyph is Wingdings at 14 points, the label blue in the template's font.
    const rtf::Paragraph& p = std::get<rtf::Paragraph>(AusgabeRichEdit().Dokument().body.at(1));
    // Glyph and label must be separate runs, because they differ in font and size.
    ASSERT_GE(p.items.size(), 2u);
    EXPECT_EQ(p.items[0].format.fontName, "Wingdings");
    EXPECT_EQ(p.items[0].format.halfPoints, 28);
    EXPECT_EQ(p.items[0].format.color, rtf::Rgb(0, 0, 255));
    EXPECT_EQ(p.items[1].format.fontName, "Arial");
    EXPECT_EQ(p.items[1].format.color, rtf::Rgb(0, 0, 255));
}

// Sends one letter first to the counting target and then to the printer. The tests compare the
// page count with the pages and footers found in the printer log.
class PageBreaks : public Letters {
  protected:
    // A letter of three parts separated by page-break placeholders, counted and printed.
    int Drucken(int start, const std::string& zweite = ">NEUESEITE-0") {
        const std::string brief =
            "{\\rtf1\\ansi Teil eins\\par >NEUESEITE\\par Teil zwei\\par " + zweite + "\\par Teil drei\\par}";
        const auto schreiben = [&](int ziel) {
            int y = 0;
            EXPECT_TRUE(f_AusgabeBeginnen(ziel, y, "", 0, true));
            // A negative start puts the letter at the top edge of the page, where its breaks have
            // no effect; 600 starts it further down, where they do.
            y = start < 0 ? DruCtrl.ObenY : start;
            DruCtrl.Durchgang = 2;
            P_AusgabeRtfText(y, brief, 2, 0);
            P_SeitenFussDrucken();
            P_AusgabeBeenden();
        };
        // Reset once, before counting, and not again before printing: the footers read "Seite 1
        // von 3", so the total has to be known when the first page is printed.
        DruCtrl = TDruCtrl{};
        schreiben(ZielZaehlen);
        const int seiten = DruCtrl.SeitenAnzahl;
        // Emptied between the two runs so that the log holds the printed letter alone.
        vcl::testing::ClearPrinterLog();
        schreiben(ZielDrucker);
        return seiten;
    }
};

TEST_F(PageBreaks, ALetterStartingLowerBreaksItsPagesAndTheMarkerDecidesTheFooter) {
    EXPECT_EQ(Drucken(600), 3);
    EXPECT_EQ(GedrucktSeiten(), 3);
    // The page after "-0" carries no footer.
    EXPECT_EQ(Fusszeilen(), (std::vector<std::string>{"Seite 1 von 3", "Seite 2 von 3"}));
    // The break markers are working text of the layout and must not show up on paper.
    for (const std::string& s : Log())
        EXPECT_EQ(s.find("PAGEBREAK"), std::string::npos) << s;
    int teile = 0;
    // rfind with position 0 tests whether the entry begins with "RichText"; together with "Teil "
    // this counts the three parts of the letter, so none is lost or printed twice.
    for (const std::string& s : Log())
        if (s.rfind("RichText", 0) == 0 && s.find("Teil ") != std::string::npos) ++teile;
    EXPECT_EQ(teile, 3);

    // >NS is the short form of the break and keeps the footer, so the third page now has one as
    // well.
    EXPECT_EQ(Drucken(600, ">NS"), 3);
    EXPECT_EQ(Fusszeilen().size(), 3u);
}

TEST_F(PageBreaks, ALetterAtTheTopOfAPageOrWithTheBreakSuppressedStaysTogether) {
    // Starting at the top, both break placeholders are passed over and the three parts share one
    // page.
    EXPECT_EQ(Drucken(-1), 1);
    EXPECT_EQ(GedrucktSeiten(), 1);
    // The flag works once: the first break uses it up and clears it, so the second break takes
    // effect and two pages result. It is set before the job begins, so beginning a job must not
    // reset it.
    SeitenumbruchUnterdrueckt[2] = true;
    DruCtrl = TDruCtrl{};
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielZaehlen, y, "", 0, true));
    y = 600;
    DruCtrl.Durchgang = 2;
    P_AusgabeRtfText(y, "{\\rtf1\\ansi eins\\par >NEUESEITE\\par zwei\\par >NEUESEITE\\par drei\\par}", 2, 0);
    EXPECT_EQ(DruCtrl.SeitenAnzahl, 2); // the first break was suppressed, the second not
    EXPECT_FALSE(SeitenumbruchUnterdrueckt[2]);
}

TEST_F(Letters, RichTextEntersUnpagedTargetsAsLines) {
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDatei, y, "", 0, false));
    P_AusgabeRtfText(y, "", 2, 0);
    EXPECT_TRUE(AusgabeRichEdit().Leer());
    // Rich text gives its lines, not its source; markup goes.
    P_AusgabeRtfText(y, "{\\rtf1\\ansi Zeile eins\\par Zeile [@F+]zwei\\par}", 2, 0);
    P_AusgabeRtfText(y, "schlicht [@K+]kursiv", 2, 0);
    ASSERT_EQ(AusgabeRichEdit().Zeilenanzahl(), 3);
    EXPECT_EQ(AusgabeRichEdit().Zeile(0), "Zeile eins");
    EXPECT_EQ(AusgabeRichEdit().Zeile(1), "Zeile zwei");
    EXPECT_EQ(AusgabeRichEdit().Zeile(2), "schlicht kursiv");
    // RTF files go to paged targets only.
    const std::string datei = root + "/brief.rtf";
    ASSERT_TRUE(rtl::SafeWriteFile(datei, "{\\rtf1\\ansi Briefkopf\\par}"));
    P_AusgabeRtfDatei(y, datei, 2, 0);
    EXPECT_EQ(AusgabeRichEdit().Zeilenanzahl(), 3);
}

TEST_F(Letters, PagedTargetsLayOutFilesAndBlankTextsAdvanceOneLine) {
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, false));
    DruCtrl.Durchgang = 2;
    vcl::testing::ClearPrinterLog();
    const int start = y;
    P_AusgabeRtfText(y, "", 2, 0);
    EXPECT_EQ(y, start);
    // Blanks alone still count as a line and move y down by one line height.
    P_AusgabeRtfText(y, "   ", 2, 0);
    EXPECT_EQ(y, start + DruCtrl.ZeilenHoehe);
    vcl::testing::ClearPrinterLog();
    // A file that does not exist is passed over quietly: y stays where it was and nothing is
    // printed.
    P_AusgabeRtfDatei(y, root + "/fehlt.rtf", 2, 0);
    EXPECT_EQ(y, start + DruCtrl.ZeilenHoehe);
    EXPECT_TRUE(Log().empty());

    const std::string datei = root + "/brief.rtf";
    ASSERT_TRUE(
        rtl::SafeWriteFile(datei, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Briefkopf >DATUM\\par}"));
    // The log gives the position at which the text was drawn, so y has to be kept before the call
    // moves it on.
    const int vorher = y;
    P_AusgabeRtfDatei(y, datei, 2, 10);
    ASSERT_EQ(Log().size(), 1u);
    // The indent of 10 shifts the text 118 device units to the right of the left margin. The date
    // shows that placeholders in files are filled too.
    EXPECT_EQ(Log()[0], "RichText " + std::to_string(DruCtrl.LinksX + 118) + "," + std::to_string(vorher) +
                            " \"Briefkopf 01.02.2024\"");
    EXPECT_GT(y, vorher);
}

// An editor field with fixed content. Its rich text says "fett" while its lines are those given to
// the constructor, so the output tells which of the two a function has read. The loading and
// clearing methods do nothing.
class Memo : public TTextFeld {
  public:
    explicit Memo(std::vector<std::string> z) : zeilen(std::move(z)) {}
    int Zeilenanzahl() const override { return static_cast<int>(zeilen.size()); }
    std::string Zeile(int i) const override { return zeilen.at(static_cast<std::size_t>(i)); }
    std::string Inhalt() const override { return "{\\rtf1\\ansi {\\b fett}\\par}"; }
    void InhaltLaden(std::string_view) override {}
    void Leeren() override {}
    void ZeichensatzSetzen(int) override {}
    std::vector<std::string> zeilen;
};

TEST_F(Letters, EditorTextsAreLaidOutOrAppendedByTarget) {
    const Memo memo({"erste", "zweite"});
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDrucker, y, "", 0, false));
    DruCtrl.Durchgang = 2;
    vcl::testing::ClearPrinterLog();
    P_AusgabeRichText(y, memo, 2, 0);
    // Cutting at the first quotation mark drops the position and leaves the printed text. "fett"
    // proves that the rich content was used, not the lines.
    EXPECT_EQ(Log().at(0).substr(Log().at(0).find('"')), "\"fett\"");
    vcl::testing::ClearPrinterLog();
    P_AusgabeTextListe(y, memo, 2, 0);
    ASSERT_GE(Log().size(), 2u);
    // The list writer takes the plain lines, with an entry for each, so the second entry is the
    // second line.
    EXPECT_EQ(Log()[1].substr(Log()[1].find('"')), "\"zweite\"");
    P_AusgabeBeenden();

    ASSERT_TRUE(f_AusgabeBeginnen(ZielZwischenablage, y, "", 0, false));
    P_AusgabeRichText(y, memo, 2, 0);
    P_AusgabeTextListe(y, memo, 2, 0);
    EXPECT_EQ(AusgabeRichEdit().Zeilenanzahl(), 4);
    // On the unpaged target both texts are appended to the same document, so the last line of the
    // list ends up at the bottom.
    EXPECT_EQ(AusgabeRichEdit().Zeile(3), "zweite");
}

TEST_F(Letters, AWindowsTextPrintsAsAJobOfItsOwnTitledByItsFirstLine) {
    // A hundred and twenty 9-point lines do not fit on one A4 page.
    class Text : public Memo {
      public:
        using Memo::Memo;
        std::string Inhalt() const override {
            std::string rtf = "{\\rtf1\\ansi ";
            for (int i = 1; i <= 120; ++i)
                rtf += "Zeile " + std::to_string(i) + "\\par ";
            return rtf + "}";
        }
    };
    // The title is the first line that is not blank, trimmed: the empty line is skipped and "
    // Angebot Meier  " becomes "Angebot Meier". The printed body comes from Inhalt instead.
    const Text text({"", "  Angebot Meier  ", "Zeile 1"});
    EXPECT_TRUE(f_TextFeldDrucken(text));
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front(), "BeginDoc \"Angebot Meier\" printer \"Rec 300\" copies 1");
    EXPECT_EQ(Log().back(), "EndDoc");
    EXPECT_GE(GedrucktSeiten(), 2);
    // Rich text is drawn in runs of the rich-text layout, not by the line writer.
    const auto gedruckt = [](const std::string& text) {
        // The quotation marks belong to the search, so "Zeile 1" is not found by mistake in "Zeile
        // 12" or "Zeile 120".
        return std::any_of(Log().begin(), Log().end(),
                           [&](const std::string& z) { return z.find("\"" + text + "\"") != std::string::npos; });
    };
    EXPECT_TRUE(gedruckt("Zeile 1"));
    EXPECT_TRUE(gedruckt("Zeile 120"));
    // Without a footer: the text is all there is.
    EXPECT_TRUE(Fusszeilen().empty());
    // The target is back at 0 once the job is over, and below also after a job that could not
    // start.
    EXPECT_EQ(f_AusgabeZiel(), 0);

    // A printer that cannot be opened prints nothing and says so.
    vcl::testing::ClearPrinterLog();
    vcl::Printer()->SetPrinterByName(vcl::PdfPrinterName);
    ASSERT_TRUE(rtl::ForceDirectories(root + "/Daten"));
    // A plain file takes the name Projekte, so no folder of that name can be created under the
    // common data path, and the PDF job fails to open.
    ASSERT_TRUE(rtl::SafeWriteFile(root + "/Daten/Projekte", "x"));
    ASSERT_TRUE(win::TIniFile(iniFile).WriteString(IniAbschnitt, "CommonData", root + "/Daten"));
    Tst[531] = "Projekte";
    EXPECT_FALSE(f_TextFeldDrucken(text));
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(f_AusgabeZiel(), 0);
}

TEST_F(Letters, TextTemplatesAreFilledWithTheValuesGiven) {
    const std::string datei = prog + "/ofe_tgut_DEU.txt";
    // Split for the same reason as in SetUp: "fe" would be read as further hex digits.
    ASSERT_TRUE(rtl::SafeWriteFile(datei, "Hinweis f\xFCr %%1: bitte %%2 pr\xFC"
                                          "fen.%%3"));
    int y = 0;
    ASSERT_TRUE(f_AusgabeBeginnen(ZielDatei, y, "", 0, false));
    P_AusgabeTextVorlage(y, "Gutachten", datei, 2, "Kamin", "", "");
    P_AusgabeTextVorlage(y, "Fehlt", prog + "/ofe_tfeu_DEU.txt", 2, "x", "y", "z");
    const TAusgabeRichEdit& a = AusgabeRichEdit();
    // Only the first template adds lines: title, spacer, text, spacer. The missing file adds
    // nothing, not even its title "Fehlt".
    ASSERT_EQ(a.Zeilenanzahl(), 4);
    EXPECT_EQ(a.Zeile(0), "Gutachten");
    EXPECT_EQ(a.Zeile(1), " ");
    // Only %%1 is replaced here; %%2 and %%3 come through as written.
    EXPECT_EQ(a.Zeile(2), "Hinweis f\xFCr Kamin: bitte %%2 pr\xFC"
                          "fen.%%3");
    EXPECT_EQ(a.Zeile(3), " ");
}

TEST(OptionPasst, ComparesEachAlternativeIgnoringCase) {
    EXPECT_TRUE(f_OptionPasst("-HERST", "-HERSTELLER;-HERST"));
    EXPECT_TRUE(f_OptionPasst("-wdwklasse", "-WDWKlasse"));
    // An alternative has to match as a whole: -HER is a mere beginning of both entries and is
    // refused.
    EXPECT_FALSE(f_OptionPasst("-HER", "-HERSTELLER;-HERST"));
    EXPECT_FALSE(f_OptionPasst("", "-Q"));
    std::string text;
    P_KaestchenText(true, "Label", text);
    EXPECT_EQ(text, "\xFD Label");
    // The text variable still holds the previous result; it is replaced, not extended.
    P_KaestchenText(false, "", text);
    EXPECT_EQ(text, "o ");
}

} // namespace
} // namespace ofenix::testing
