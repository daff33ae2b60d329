// The language of what the pages show in the started program: every page that has a builder,
// walked in English, shows no German word, and walked in German no English one. Words are
// matched whole against short lists of words that belong to one language only; a text that
// does not pass through the text table is what such a word gives away.
#include "platform/rtl/errors.h"
#include "app/actions.h"
#include "app/shell/main_form.h"
#include "app/shell/menu_table.h"
#include "app/shell/settings_pages.h"
#include "app/shell/start_pages.h"
#include "output/engine/result_tables.h"
#include "app/command_line.h"
#include "app/update_check.h"
#include "common/settings.h"
#include "platform/rtl/datetime.h"
#include "calc/calc_state.h"
#include "model/common_data.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/testing.h"
#include "platform/vcl/dialogs.h"
#include "tests/app/shell/start_fixture.h"
#include "tests/calc/boiler_project.h"
#include "ui/framework/base_form.h"
#include "ui/framework/page_controls.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace ofenix;

namespace {

// Words that no English text of the program holds, and letters English does not use (cp1252
// umlauts and sharp s).
const std::set<std::string> NurDeutsch = {
    "und", "oder", "der", "die", "das", "des", "dem", "den", "ein", "eine", "einer", "nicht", "mit", "ohne",
    "kein", "keine", "ist", "sind", "bei", "zur", "zum", "vom", "Feuchter", "Trockener", "Dampf",
    "Massenstrom", "Betriebsvolumenstrom", "Abgas", "Schornstein",
    "Leitung", "Luft", "Seite", "Projekt", "Benutzer", "Einstellungen", "Sprache", "Begriffe", "Termin",
    "Ebene", "Wand", "Schacht", "Dicke", "Breite", "Tiefe", "Wert", "Werte", "Druck", "Rost", "Brennfl", "Feuerraum", "Ja", "Nein",
};
// Words that no German text of the program holds.
const std::set<std::string> NurEnglisch = {
    "the", "and", "of", "with", "without", "not", "is", "are", "for", "users", "user", "set", "page",
    "flue", "chimney", "height", "pressure", "settings", "language", "output", "input", "appliance",
    "connecting", "piece", "wall", "thickness", "Yes", "No",
};

bool HatUmlaut(const std::string& text) {
    for (unsigned char c : text)
        if (c == 0xE4 || c == 0xF6 || c == 0xFC || c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF) return true;
    return false;
}

// The first word of `text` that is in `woerter`, or "".
std::string FremdesWort(const std::string& text, const std::set<std::string>& woerter) {
    std::string wort;
    auto buchstabe = [](unsigned char c) { return std::isalpha(c) || c >= 0xC0; };
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && buchstabe(static_cast<unsigned char>(text[i]))) {
            wort += text[i];
            continue;
        }
        if (woerter.count(wort)) return wort;
        wort.clear();
    }
    return "";
}

class SeitenSprache : public apptest::StartTest {
  protected:
    void SetUp() override {
        StartTest::SetUp();
        ASSERT_TRUE(Starten());
    }
    void TearDown() override {
        P_RechenZustandZuruecksetzen();
        StartTest::TearDown();
    }

    // Shows every page with a builder and records each caption or hint of a visible control,
    // field caption, field value or grid cell that fails `fremd`, once per text with its first page.
    void SeitenDurchgehen(const std::function<std::string(const std::string&)>& fremd) {
        for (int s = 1; s <= SeiteLetzte; ++s) {
            if (!f_SeiteDefiniert(s) || !AblaTab[s].Aufbau || AblaTab[s].Aufbau == &P_LeereSeiteAufbauen) continue;
            P_ZeigeSeite(s, false, true, nullptr, 0, -1, -1, -1);
            TzqForm* form = f_SeitenForm(s);
            if (!form) continue;
            auto pruefen = [&](const std::string& text) {
                ++geprueft;
                // The maker's own address is a proper name.
                if (text.find("Mivo") != std::string::npos) return;
                const std::string wort = fremd(text);
                if (!wort.empty() && !funde.count(text)) funde.emplace(text, std::to_string(s) + " [" + wort + "]");
            };
            // Every visible control's caption and hint (labels, buttons, pictures, panels).
            std::function<void(vcl::TControl*)> steuerelement = [&](vcl::TControl* c) {
                if (!c->Visible()) return;
                pruefen(c->Caption());
                pruefen(c->Hint());
                if (auto* w = dynamic_cast<vcl::TWinControl*>(c))
                    for (int i = 0; i < w->ControlCount(); ++i) steuerelement(w->Controls(i));
            };
            for (int i = 0; i < form->ControlCount(); ++i) steuerelement(form->Controls(i));
            for (int i = 1; i <= form->Felder.Benutzt; ++i) {
                const TMV* feld = form->Felder[i];
                if (!feld->FeldSichtbar) continue;
                pruefen(P_FeldText(*feld));
                pruefen(feld->Text());
            }
            for (int i = 1; i <= form->Gitter.Benutzt; ++i) {
                const TDGrid* g = form->Gitter[i];
                if (!g->Visible()) continue;
                for (const auto& spalte : g->Zellen)
                    for (const auto& zelle : spalte) pruefen(zelle.Inhalt);
            }
        }
    }

    // The pages of the new project, then of a calculated boiler plant, and again after
    // changes that bring rows of their own (kinds of heat generator, fan, steam).
    void AllesDurchgehen(const std::function<std::string(const std::string&)>& fremd) {
        SeitenDurchgehen(fremd);
        calctest::P_Kesselanlage(1);
        P_AktiviereAktion(20, true);
        SeitenDurchgehen(fremd);
        TWerzE& w = EDaten->WerzE[1];
        for (std::int32_t kategorie : {10, 20, 30, 52, 58, 80, 91, 100, 70}) {
            w.Hersteller.Nr = w.Typ.Nr = 0;
            w.Kategorie.Nr = w.KategorieVorwahl.Nr = kategorie;
            SeitenDurchgehen(fremd);
        }
        w.MitGeblaese.Wert = 2;
        w.Check_Dampf.Wert = 2;
        SeitenDurchgehen(fremd);
        AktComData1.AltermV.Nr = 2; // volume flow in place of mass flow
        SeitenDurchgehen(fremd);
    }

    std::string Liste() const {
        std::string s;
        for (const auto& [text, wo] : funde) s += "\n  page " + wo + ": " + rtl::ToUtf8(text, 1252);
        return s;
    }

    std::map<std::string, std::string> funde;
    int geprueft = 0;
};

TEST_F(SeitenSprache, InEnglishNoPageShowsAGermanWord) {
    UserCfg.Sprache.Nr = 2;
    P_SpracheGeaendert();
    AllesDurchgehen([](const std::string& text) {
        if (HatUmlaut(text)) return std::string("umlaut");
        return FremdesWort(text, NurDeutsch);
    });
    ASSERT_GT(geprueft, 2000) << "the walk reached the pages";
    EXPECT_EQ(Liste(), "") << "German texts on English pages";
}

// The class library's error texts follow the program's language, and come back with it.
TEST_F(SeitenSprache, FileErrorTextsFollowTheProgramsLanguage) {
    const auto text = [] { return rtl::ErrorText(rtl::RtlError::FileNotWritten, "x.cfg"); };
    EXPECT_EQ(text().rfind("Datei", 0), 0u) << text();
    UserCfg.Sprache.Nr = 2;
    P_SpracheGeaendert();
    EXPECT_EQ(text().find("Datei"), std::string::npos) << text();
    UserCfg.Sprache.Nr = 1;
    P_SpracheGeaendert();
    EXPECT_EQ(text().rfind("Datei", 0), 0u) << text();
}

TEST_F(SeitenSprache, InGermanNoPageShowsAnEnglishWord) {
    AllesDurchgehen([](const std::string& text) { return FremdesWort(text, NurEnglisch); });
    ASSERT_GT(geprueft, 2000) << "the walk reached the pages";
    EXPECT_EQ(Liste(), "") << "English texts on German pages";
}

// An English list page's title reads as English word order has it: the noun, then
// "overview" in lower case, as the other titles are written.
TEST_F(SeitenSprache, EnglishListPageTitlesEndInOverview) {
    UserCfg.Sprache.Nr = 2;
    P_SpracheGeaendert();
    const std::pair<int, const char*> seiten[] = {{57, "Heat generators overview"}, {94, "Junctions overview"}};
    for (const auto& [seite, titel] : seiten) {
        P_ZeigeSeite(seite, false, true, nullptr, 0, -1, -1, -1);
        TzqForm* form = f_SeitenForm(seite);
        ASSERT_NE(form, nullptr) << seite;
        EXPECT_EQ(rtl::Trim(form->Caption()), titel) << seite;
    }
}

// The visible captions of the main menu and its sub-menus, in menu order.
std::vector<std::string> MenueTexte() {
    std::vector<std::string> texte;
    std::function<void(const vcl::TMenuItem&)> sammeln = [&](const vcl::TMenuItem& m) {
        for (int i = 0; i < m.Count(); ++i) {
            const vcl::TMenuItem* item = m.Items(i);
            if (!item->Visible()) continue;
            if (!item->IsLine()) texte.push_back(item->Caption());
            sammeln(*item);
        }
    };
    sammeln(HauptForm->HauptMenu->Items());
    return texte;
}

std::string FremdeMenueTexte(const std::set<std::string>& woerter, bool umlaute) {
    std::string funde;
    for (const std::string& t : MenueTexte())
        if (!FremdesWort(t, woerter).empty() || (umlaute && HatUmlaut(t))) funde += "\n  " + rtl::ToUtf8(t, 1252);
    return funde;
}

// The visible item of that caption and the caption of the visible item before it in its menu.
std::pair<bool, std::string> MenuePunktUndVorgaenger(const std::string& caption) {
    std::function<const vcl::TMenuItem*(const vcl::TMenuItem&)> suchen = [&](const vcl::TMenuItem& m) {
        for (int i = 0; i < m.Count(); ++i) {
            const vcl::TMenuItem* item = m.Items(i);
            if (!item->Visible()) continue;
            if (item->Caption() == caption) return item;
            if (const vcl::TMenuItem* tiefer = suchen(*item)) return tiefer;
        }
        return static_cast<const vcl::TMenuItem*>(nullptr);
    };
    const vcl::TMenuItem* item = suchen(HauptForm->HauptMenu->Items());
    if (!item) return {false, ""};
    const vcl::TMenuItem* elter = item->Parent();
    std::string vorher;
    for (int i = elter->IndexOf(item) - 1; i >= 0 && vorher.empty(); --i)
        if (elter->Items(i)->Visible()) vorher = elter->Items(i)->Caption();
    return {true, vorher};
}

// Captions and hints of the main window's visible controls (toolbars, status bar).
std::string FremdeFensterTexte(const std::set<std::string>& woerter, bool umlaute, int* texte = nullptr) {
    std::string funde;
    std::function<void(vcl::TControl*)> pruefen = [&](vcl::TControl* c) {
        if (!c->Visible()) return;
        for (const std::string& t : {c->Caption(), c->Hint()}) {
            if (texte && !t.empty()) ++*texte;
            if (!FremdesWort(t, woerter).empty() || (umlaute && HatUmlaut(t))) funde += "\n  " + rtl::ToUtf8(t, 1252);
        }
        if (auto* w = dynamic_cast<vcl::TWinControl*>(c))
            for (int i = 0; i < w->ControlCount(); ++i) pruefen(w->Controls(i));
    };
    for (int i = 0; i < HauptForm->ControlCount(); ++i) pruefen(HauptForm->Controls(i));
    return funde;
}

class MenueSprache : public apptest::StartTest {
  protected:
    // Starts with `argument`, then switches to English, German, English and German: items of
    // the German program only ("Wo finde ich ...?", the manual) go in English and come back in
    // German, in the place a German start gives them; no item keeps the other language.
    void HinUndZurueck(const std::string& argument) {
        ASSERT_TRUE(Starten({argument}));
        ASSERT_NE(HauptForm, nullptr);
        ASSERT_NE(HauptForm->HauptMenu, nullptr);
        int texte = 0;
        FremdeFensterTexte({}, false, &texte);
        ASSERT_GT(texte, 20) << "the toolbars show their texts";
        const std::string woFinde = "Wo finde ich ...?";
        for (int sprache : {2, 1, 2, 1}) {
            SCOPED_TRACE(sprache);
            UserCfg.Sprache.Nr = sprache;
            P_SpracheGeaendert();
            P_MenueAktualisieren();
            const auto [da, vorher] = MenuePunktUndVorgaenger(woFinde);
            if (sprache == 2) {
                EXPECT_EQ(FremdeMenueTexte(NurDeutsch, true), "") << "German menu items in English";
                EXPECT_EQ(FremdeFensterTexte(NurDeutsch, true), "") << "German toolbar texts in English";
                EXPECT_FALSE(da);
            } else {
                EXPECT_EQ(FremdeMenueTexte(NurEnglisch, false), "") << "English menu items in German";
                EXPECT_EQ(FremdeFensterTexte(NurEnglisch, false), "") << "English toolbar texts in German";
                EXPECT_TRUE(da);
                EXPECT_EQ(vorher, "Einstellungen");
            }
        }
    }
};

TEST_F(MenueSprache, StartedInGermanTheMenuFollowsTheLanguageSwitchedTo) {
    HinUndZurueck("/L1");
}

TEST_F(MenueSprache, StartedInEnglishTheMenuFollowsTheLanguageSwitchedTo) {
    HinUndZurueck("/L2");
}

// The window system's file dialog speaks the program's language: started with /L in one
// language, then switched to the other, its captions and buttons follow each time.
struct DialogSprache {
    int nr;
    const char* suchen;
    const char* abbrechen;
    const char* fremd;
};
const DialogSprache DialogDeutsch{1, "Suchen in:", "Abbrechen", "Look in:"};
const DialogSprache DialogEnglisch{2, "Look in:", "Cancel", "Suchen in:"};

void DateiDialogSprichtSprache(const DialogSprache& s) {
    SCOPED_TRACE(s.nr);
    vcl::TSaveDialog dialog(nullptr);
    dialog.SetInitialDir(std::getenv("MIVO_ROOT"));
    vcl::testing::NativeDialog gesehen;
    vcl::testing::SetNativeDialogProbe([&gesehen](const vcl::testing::NativeDialog& d) { gesehen = d; });
    dialog.Execute();
    vcl::testing::SetNativeDialogProbe(nullptr);
    const auto hat = [&gesehen](const std::string& text) {
        return std::find(gesehen.texts.begin(), gesehen.texts.end(), text) != gesehen.texts.end();
    };
    EXPECT_TRUE(hat(s.suchen));
    EXPECT_TRUE(hat(s.abbrechen));
    EXPECT_FALSE(hat(s.fremd));
}

TEST_F(MenueSprache, StartedInEnglishTheFileDialogSpeaksEnglishThenGerman) {
    ASSERT_TRUE(Starten({"/L2"}));
    DateiDialogSprichtSprache(DialogEnglisch);
    UserCfg.Sprache.Nr = 1;
    P_SpracheGeaendert();
    DateiDialogSprichtSprache(DialogDeutsch);
}

TEST_F(MenueSprache, StartedInGermanTheFileDialogSpeaksGermanThenEnglish) {
    ASSERT_TRUE(Starten({"/L1"}));
    DateiDialogSprichtSprache(DialogDeutsch);
    UserCfg.Sprache.Nr = 2;
    P_SpracheGeaendert();
    DateiDialogSprichtSprache(DialogEnglisch);
}

class AssistentSprache : public apptest::StartTest {
  protected:
    void TearDown() override {
        AssistentGezeigt = false;
        UpdateStand = UpdateNichtGeprueft;
        StartZufall = 0;
        InteraktiverModus = interaktiv;
        StartTest::TearDown();
    }
    const bool interaktiv = InteraktiverModus;
};

// The start page's assistant speaks the user's language: the first start of a new version,
// the seminars and the greetings of the seasons, Christmas and the new year.
TEST_F(AssistentSprache, TheAssistantsMessagesAreInTheLanguageOfTheUser) {
    ASSERT_TRUE(Starten());
    UpdateStand = UpdateNichtGeprueft;
    StartZufall = 0.5;
    InteraktiverModus = true;
    struct Fall {
        int nr, jahr, monat, tag;
        const char* version; // the version last started
        const char* seminar; // "" no seminar message yet, "heute" one today
    };
    const Fall faelle[] = {
        {11, 2026, 6, 18, "9.8.6", "heute"}, {201, 2026, 6, 18, nullptr, ""},
        {301, 2026, 3, 21, nullptr, "heute"}, {302, 2026, 6, 21, nullptr, "heute"},
        {303, 2026, 9, 21, nullptr, "heute"}, {304, 2026, 12, 21, nullptr, "heute"},
        {311, 2026, 12, 24, nullptr, "heute"}, {312, 2026, 12, 30, nullptr, "heute"},
    };
    for (int sprache : {2, 1}) {
        UserCfg.Sprache.Nr = sprache;
        P_SpracheGeaendert();
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::to_string(sprache) + " " + std::to_string(f.nr));
            const rtl::TDateTime datum = rtl::EncodeDate(f.jahr, f.monat, f.tag);
            f_EinstellungSchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, "Version",
                                   f.version ? f.version : ProgrammVersionText);
            f_EinstellungSchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, "Seminar",
                                   *f.seminar ? std::to_string(f_TagesNummer(datum)) : "");
            AssistentGezeigt = false;
            ASSERT_EQ(f_AssistentMeldungWaehlenAm(datum), f.nr);
            const std::string texte = Assistent.Titel + " " + Assistent.Text + " " + Assistent.Button1Text;
            EXPECT_NE(Assistent.Text.find_first_not_of("/ "), std::string::npos);
            EXPECT_EQ(Assistent.Text.find("%%"), std::string::npos) << Assistent.Text;
            if (sprache == 2) {
                EXPECT_FALSE(HatUmlaut(texte)) << rtl::ToUtf8(texte, 1252);
                EXPECT_EQ(FremdesWort(texte, NurDeutsch), "") << rtl::ToUtf8(texte, 1252);
            } else {
                EXPECT_EQ(FremdesWort(texte, NurEnglisch), "") << texte;
            }
        }
        // The placeholders are filled: the new version's number, the year of the greeting.
        f_EinstellungSchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, "Version", "9.8.6");
        AssistentGezeigt = false;
        ASSERT_EQ(f_AssistentMeldungWaehlenAm(rtl::EncodeDate(2026, 6, 18)), 11);
        EXPECT_NE(Assistent.Text.find(" " + ProgrammVersionText + "."), std::string::npos) << Assistent.Text;
        AssistentGezeigt = false;
        ASSERT_EQ(f_AssistentMeldungWaehlenAm(rtl::EncodeDate(2026, 12, 30)), 312);
        EXPECT_NE(Assistent.Text.find(" 2027"), std::string::npos) << Assistent.Text;
        EXPECT_NE(Assistent.Text.find("//"), std::string::npos) << "line breaks as the assistant area reads them";
    }
}

} // namespace

namespace {

// The printout names a verdict's class by the word of the page's hint. A failed verdict has
// one English wording in every class, and the column reads as one; the passes keep their two
// entries ("OK" for class 1, which is also the OK button's caption, "Met" for classes 2 and 3).
// German keeps its words.
TEST_F(SeitenSprache, AFailedVerdictHasOneWordInThePrintout) {
    const auto woerter = [] {
        std::vector<std::string> w;
        for (const char* code : {"#1", "#2", "#3", "#-1", "#-2", "#-3"})
            w.push_back(f_ErgebnisWort(code, false));
        return w;
    };
    EXPECT_EQ(woerter(), (std::vector<std::string>{"OK", "Erf\xFCllt", "Erf\xFCllt", "nicht erf\xFCllt",
                                                   "Nicht erf\xFCllt", "Nicht erf\xFCllt"}));
    UserCfg.Sprache.Nr = 2;
    P_SpracheGeaendert();
    EXPECT_EQ(woerter(), (std::vector<std::string>{"OK", "Met", "Met", "Not met", "Not met", "Not met"}));
}

} // namespace
