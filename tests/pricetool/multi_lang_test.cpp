// The translation component: loading the language file, lookups from the last row, case
// folding of ASCII letters only, the symbol filter, substring replacement, the language
// number with its event, translating a window's components, and the table the build
// writes from the keys of the sources.
#include "tarifo_fixture.h"

#include <fstream>
#include <sstream>

#include "pricetool/main/language_keys.h"
#include "pricetool/main/multi_lang.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/stringlist.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/menus.h"

using namespace tarifo;
using namespace tarifo_test;

namespace {

class MultiLangTest : public ::testing::Test {
  protected:
    void SetUp() override { antworten.Einsetzen(); }
    void TearDown() override { Aufraeumen(); }

    // Two languages; the key "#f:&Ende#" stands twice, the later row wins.
    std::string Datei() {
        Sprachdatei d({"Deutsch", "English"});
        d.Zeile({"#f:&Ende#", "&Ende alt", "&Exit old"});
        d.Zeile({Key("#f:Größe#"), Key("Größe"), "Size"});
        d.Zeile({"#f:leer#", "", ""});
        d.Zeile({"Ok", "Gut", "Fine"});
        d.Zeile({"#f:&Ende#", "&Ende", "E&xit"});
        return d.Schreiben("test.lng");
    }

    Antworten antworten;
};

} // namespace

TEST_F(MultiLangTest, LookupsTakeTheLastMatchingRowAndFoldOnlyAsciiLetters) {
    TMultiLang ml(nullptr);
    ASSERT_TRUE(ml.LoadLanguageList(Datei()));
    EXPECT_EQ(ml.LanguageCount(), 2);
    EXPECT_EQ(ml.RowCount(), 5);
    ml.SetLanguage(2);
    const struct {
        std::string text;
        std::string erwartet;
    } faelle[] = {
        {"#f:&Ende#", "E&xit"}, // the later of two rows
        {"#F:&ENDE#", "E&xit"}, // ASCII letters fold
        {Key("#f:Größe#"), "Size"},
        {Key("#F:GRÖßE#"), Key("#F:GRÖßE#")}, // an umlaut in another case does not match
        {"#f:leer#", ""},                     // an empty target column gives an empty text
        {"", ""},
        {"#f:fehlt#", "#f:fehlt#"}, // no row: the text unchanged
        {"Artikelnr.", "Artikelnr."},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ml.Translate(f.text, 0), f.erwartet) << f.text;
    ml.SetCaseSensitive(true);
    EXPECT_EQ(ml.Translate("#F:&ENDE#", 0), "#F:&ENDE#");
    // From another source column: German to English.
    EXPECT_EQ(ml.Translate(Key("Größe"), 1), "Size");
    EXPECT_TRUE(antworten.texte.empty());
}

TEST_F(MultiLangTest, TarifoShowsTheGermanTextOfAKeyWithoutRow) {
    TMultiLang ml(nullptr);
    ASSERT_TRUE(ml.LoadLanguageList(Datei()));
    ml.SetLanguage(2);
    ml.SetKeyFallback(true);
    EXPECT_EQ(ml.Translate(Key("#unit1.InitMsg:Löschen von Abschnitt:#"), 0), Key("Löschen von Abschnitt:"));
    EXPECT_EQ(ml.Translate("#f:&Ende#", 0), "E&xit"); // a row still wins
    EXPECT_EQ(ml.Translate("#f:leer#", 0), "");       // so does an empty text of a row
    EXPECT_EQ(ml.Translate("kein Schluessel", 0), "kein Schluessel");
}

TEST_F(MultiLangTest, FilterSymbolsDropsAmpersandsBeforeTheLookupOnly) {
    TMultiLang ml(nullptr);
    ASSERT_TRUE(ml.LoadLanguageList(Datei()));
    ml.SetLanguage(1);
    ml.SetFilterSymbols(true);
    EXPECT_EQ(ml.Translate("&Ok", 0), "Gut");
    EXPECT_EQ(ml.Translate("&Nichts", 0), "&Nichts"); // no row: the text as given
    EXPECT_EQ(ml.Translate("&&", 0), "");
}

TEST_F(MultiLangTest, SubstringSearchReplacesOnlyTheLongestContainedEntry) {
    Sprachdatei d({"Deutsch"});
    d.Zeile({"Abschnitt", "SECTION"});
    d.Zeile({"Abschnitt 1", "FIRST"});
    d.Zeile({"Ende", "END"});
    TMultiLang ml(nullptr);
    ASSERT_TRUE(ml.LoadLanguageList(d.Schreiben("sub.lng")));
    ml.SetLanguage(1);
    EXPECT_EQ(ml.Translate("Abschnitt 1 und abschnitt 1, Abschnitt 2", 0),
              "Abschnitt 1 und abschnitt 1, Abschnitt 2");
    ml.SetSearchSubStrings(true);
    // The longer entry at every occurrence (case folded); the shorter one stays.
    EXPECT_EQ(ml.Translate("Abschnitt 1 und abschnitt 1, Abschnitt 2", 0), "FIRST und FIRST, Abschnitt 2");
    EXPECT_EQ(ml.Translate("Das Ende", 0), "Das END");
}

TEST_F(MultiLangTest, LanguageNumbersFromZeroToCountAndTheEvent) {
    TMultiLang ml(nullptr);
    ASSERT_TRUE(ml.LoadLanguageList(Datei()));
    std::vector<std::pair<int, int>> wechsel;
    ml.OnLanguageChanged = [&](vcl::TObject* s, std::int32_t von, std::int32_t nach) {
        EXPECT_EQ(s, &ml);
        wechsel.emplace_back(von, nach);
    };
    ml.SetLanguage(2);
    EXPECT_EQ(ml.Translate("#f:&Ende#", 0), "E&xit");
    ml.SetLanguage(1);
    EXPECT_EQ(ml.Translate("#f:&Ende#", 0), "&Ende");
    ml.SetLanguage(1); // no change, no event
    ml.SetLanguage(0); // the key column itself
    EXPECT_EQ(ml.Translate("#F:&ENDE#", 0), "#f:&Ende#");
    EXPECT_TRUE(antworten.texte.empty());
    ml.SetLanguage(3);
    ml.SetLanguage(-1);
    EXPECT_EQ(ml.Language(), 0);
    EXPECT_EQ(antworten.texte, (std::vector<std::string>{"Invalid language!", "Invalid language!"}));
    EXPECT_EQ(wechsel, (std::vector<std::pair<int, int>>{{0, 2}, {2, 1}, {1, 0}}));
    EXPECT_EQ(ml.LanguageByName("english"), 2);
    EXPECT_EQ(ml.LanguageByName("DEUTSCH"), 1);
    EXPECT_EQ(ml.LanguageByName("Français"), -1);
}

TEST_F(MultiLangTest, AMissingOrDamagedFileLeavesTheTableAsItWas) {
    TMultiLang ml(nullptr);
    ASSERT_TRUE(ml.LoadLanguageList(Datei()));
    ml.SetLanguage(2);
    EXPECT_FALSE(ml.LoadLanguageList(Wurzel() + "/fehlt.lng"));
    ASSERT_EQ(antworten.texte.size(), 1u);
    EXPECT_EQ(antworten.texte[0], "Couldn't find the file: " + Wurzel() + "/fehlt.lng");
    // A file that ends inside a string.
    Sprachdatei kaputt({"Deutsch"});
    kaputt.Zeile({"#f:a#", "A"});
    kaputt.Zahl(40);
    kaputt.bytes += "kurz";
    EXPECT_FALSE(ml.LoadLanguageList(kaputt.Schreiben("kaputt.lng")));
    // A count of languages the file cannot hold.
    Sprachdatei riesig({});
    riesig.bytes = std::string("\xff\xff\xff\x7f", 4);
    EXPECT_FALSE(ml.LoadLanguageList(riesig.Schreiben("riesig.lng")));
    EXPECT_EQ(antworten.texte.size(), 3u);
    EXPECT_EQ(ml.RowCount(), 5);
    EXPECT_EQ(ml.Translate("#f:&Ende#", 0), "E&xit");
    // Setting the file name to a missing file loads nothing and keeps the name.
    ml.SetFileName(Wurzel() + "/fehlt.lng");
    EXPECT_EQ(antworten.texte.back(), "File not found " + Wurzel() + "/fehlt.lng!");
    EXPECT_EQ(ml.FileName(), "");
}

// The table lives in the component: the file may go, and a second file replaces the
// first one's rows whole.
TEST_F(MultiLangTest, TheTableOutlivesItsFileAndASecondFileReplacesIt) {
    TMultiLang ml(nullptr);
    const std::string erste = Datei();
    ASSERT_TRUE(ml.LoadLanguageList(erste));
    ml.SetLanguage(2);
    ASSERT_TRUE(fs::remove(erste));
    EXPECT_EQ(ml.Translate(Key("#f:Größe#"), 0), "Size");
    Sprachdatei zweite({"Deutsch", "English"});
    zweite.Zeile({"#f:&Ende#", "&Schluss", "&Quit"});
    ASSERT_TRUE(ml.LoadLanguageList(zweite.Schreiben("zweite.lng")));
    EXPECT_EQ(ml.RowCount(), 1);
    EXPECT_EQ(ml.Translate("#f:&Ende#", 0), "&Quit");
    EXPECT_EQ(ml.Translate(Key("#f:Größe#"), 0), Key("#f:Größe#"));
    EXPECT_EQ(ml.Translate("&Schluss", 1), "&Quit");
    EXPECT_TRUE(antworten.texte.empty());
}

TEST_F(MultiLangTest, EmptyStringsAndAFileWithoutLanguagesLoad) {
    // A length of zero or below is an empty string and is followed by no bytes.
    Sprachdatei d({"Eins"});
    d.Text("#f:a#");
    d.Zahl(-5);
    d.Text("#f:b#");
    d.Zahl(0);
    TMultiLang ml(nullptr);
    ASSERT_TRUE(ml.LoadLanguageList(d.Schreiben("null.lng")));
    EXPECT_EQ(ml.RowCount(), 2);
    ml.SetLanguage(1);
    EXPECT_EQ(ml.Translate("#f:a#", 0), "");
    EXPECT_EQ(ml.Translate("#f:b#", 0), "");

    TMultiLang ohne(nullptr);
    ASSERT_TRUE(ohne.LoadLanguageList(Sprachdatei({}).Schreiben("ohne.lng")));
    EXPECT_EQ(ohne.LanguageCount(), 0);
    EXPECT_EQ(ohne.RowCount(), 0);
    ohne.SetLanguage(1);
    EXPECT_EQ(ohne.Language(), 0);
    EXPECT_EQ(antworten.texte, std::vector<std::string>{"Invalid language!"});
}

TEST_F(MultiLangTest, TranslateComponentWalksANamedWindowAndLeavesNamesAndObjects) {
    TMultiLang ml(nullptr);
    ASSERT_TRUE(ml.LoadLanguageList(Datei()));
    ml.SetLanguage(2);
    vcl::TForm form(nullptr);
    form.SetName("Fenster");
    form.SetCaption("#f:&Ende#");
    auto* label = new vcl::TLabel(&form);
    label->SetParent(&form);
    label->SetCaption(Key("#f:Größe#"));
    label->SetHint("#f:&Ende#");
    auto* knopf = new vcl::TButton(&form);
    knopf->SetName("#f:&Ende#"); // a name is never translated
    knopf->SetParent(&form);
    knopf->SetCaption("#f:&Ende#");
    auto* memo = new vcl::TMemo(&form);
    memo->SetParent(&form);
    memo->Lines().Add("#f:&Ende#");
    auto* menue = new vcl::TMainMenu(&form);
    auto* eintrag = new vcl::TMenuItem(&form);
    eintrag->SetCaption("#f:&Ende#");
    menue->Items().Add(eintrag);
    ml.TranslateComponent(&form, true, 0);
    EXPECT_EQ(form.Caption(), "E&xit");
    EXPECT_EQ(label->Caption(), "Size");
    EXPECT_EQ(label->Hint(), "E&xit");
    EXPECT_EQ(knopf->Caption(), "E&xit");
    EXPECT_EQ(knopf->Name(), "#f:&Ende#");
    EXPECT_EQ(memo->Lines().Strings(0), "#f:&Ende#");
    EXPECT_EQ(eintrag->Caption(), "E&xit");

    // The owner's name decides: an unnamed window translates only itself.
    vcl::TForm namenlos(nullptr);
    namenlos.SetCaption("#f:&Ende#");
    auto* l2 = new vcl::TLabel(&namenlos);
    l2->SetParent(&namenlos);
    l2->SetCaption("#f:&Ende#");
    ml.TranslateComponent(&namenlos, true, 0);
    EXPECT_EQ(namenlos.Caption(), "E&xit");
    EXPECT_EQ(l2->Caption(), "#f:&Ende#");

    rtl::TStringList liste;
    liste.Add("#f:&Ende#");
    liste.Add("frei");
    ml.TranslateTStrings(liste, 0);
    EXPECT_EQ(liste.Strings(0), "E&xit");
    EXPECT_EQ(liste.Strings(1), "frei");
}

TEST_F(MultiLangTest, WriteStringsToFileListsTheTextsOfTheNamedComponents) {
    vcl::TForm form(nullptr);
    form.SetName("Fenster");
    form.SetCaption("&Titel");
    auto* a = new vcl::TLabel(&form);
    a->SetName("A");
    a->SetParent(&form);
    a->SetCaption("Beschriftung");
    auto* b = new vcl::TLabel(&form); // unnamed: left out
    b->SetParent(&form);
    b->SetCaption("Ohne Namen");
    TMultiLang ml(nullptr);
    ml.SetFilterSymbols(true);
    const std::string datei = Wurzel() + "/texte.txt";
    EXPECT_EQ(ml.WriteStringsToFile(datei, &form, true), 2);
    std::string inhalt;
    ASSERT_TRUE(rtl::ReadFileBytes(datei, inhalt));
    EXPECT_EQ(inhalt, "Titel\r\nBeschriftung\r\n");
    EXPECT_EQ(ml.WriteStringsToFile(datei, nullptr, true), 0);
}

TEST_F(MultiLangTest, SelectLanguageDialogAnswersThePositionDoubleClicked) {
    TMultiLang ml(nullptr);
    ASSERT_TRUE(ml.LoadLanguageList(Datei()));
    vcl::testing::SetModalResponder([](vcl::TForm& f) {
        auto* liste = dynamic_cast<vcl::TListBox*>(vcl::testing::FindControl(&f, "Languages"));
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(liste->Items().Count(), 2);
        liste->SetItemIndex(1);
        liste->DblClick();
    });
    EXPECT_EQ(ml.SelectLanguageDialog(), 1);
    vcl::testing::SetModalResponder([](vcl::TForm& f) { f.Close(); });
    EXPECT_EQ(ml.SelectLanguageDialog(), 0);
}

// The table the build wrote holds a row for every key of the sources: German in columns
// 1 and 2 (the key's own text unless the texts table gives another), English in column 3.
TEST(LanguageTable, TheBuiltTableCoversEveryKeyOfTheSources) {
    std::vector<std::string> schluessel;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(MIVO_SOURCE_DIR) / "pricetool")) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& k : SchluesselImQuelltext(text.str()))
            schluessel.push_back(rtl::FromUtf8(k, 1252));
    }
    ASSERT_GT(schluessel.size(), 50u);
    vcl::testing::SetModalResponder([](vcl::TForm& f) { f.Close(); });
    TMultiLang ml(nullptr);
    ASSERT_TRUE(ml.LoadLanguageList(std::string(MIVO_SUITE_DIR) + "/custom.lng"));
    ASSERT_EQ(ml.LanguageCount(), 3);
    EXPECT_EQ(ml.LanguageByName("Deutsch"), 2);
    EXPECT_EQ(ml.LanguageByName("English"), 3);
    for (const std::string& k : schluessel) {
        ml.SetLanguage(1);
        const std::string original = ml.Translate(k, 0);
        EXPECT_NE(original, k) << "no row for " << k;
        ml.SetLanguage(2);
        EXPECT_EQ(ml.Translate(k, 0), original) << k;
        if (k.rfind("#msgdlg:", 0) != 0) {
            EXPECT_EQ(original, DeutscherText(k)) << k;
        }
        ml.SetLanguage(3);
        EXPECT_FALSE(ml.Translate(k, 0).empty()) << k;
    }
    ml.SetLanguage(2);
    EXPECT_EQ(ml.Translate("#msgdlg:&Yes#", 0), "&Ja");
    ml.SetLanguage(3);
    EXPECT_EQ(ml.Translate(Key("#form1.menue:Kundendatei schl&ießen#"), 0), "&Close customer file");
    vcl::testing::SetModalResponder(nullptr);
}
