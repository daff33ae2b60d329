// The Alt letters of every window of Tarifo, in German and in English: within one window
// no two buttons, check boxes, radio buttons or menu-bar entries share a letter, and
// within one menu no two entries do. Two controls on one letter make Alt give the focus
// to one of them in turn instead of pressing it.
#include "tarifo_fixture.h"

#include "pricetool/config/classification_form.h"
#include "pricetool/config/config_windows.h"
#include "pricetool/config/data_sheet_forms.h"
#include "pricetool/config/extension.h"
#include "pricetool/config/plate_form.h"
#include "pricetool/config/system_picture.h"
#include "pricetool/docs/docs_windows.h"
#include "pricetool/docs/document_commands.h"
#include "pricetool/docs/photo_report.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/program_start.h"
#include "pricetool/main/resubmission.h"

#include "platform/rtl/datetime.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win/outside_programs.h"

#include <cctype>
#include <map>
#include <set>

using namespace tarifo;
using namespace tarifo_test;

namespace {

// The letter Alt reaches a caption by (upper case, cp1252); 0 without one. A menu-bar
// entry without "&" is reached by its first letter.
unsigned char Buchstabe(const std::string& caption, bool ersterBuchstabe = false) {
    const auto gross = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ? static_cast<unsigned char>(c - 0x20)
                                                                               : c;
    };
    for (std::size_t k = 0; k + 1 < caption.size(); ++k) {
        if (caption[k] != '&') continue;
        if (caption[k + 1] == '&') {
            ++k;
            continue;
        }
        return gross(static_cast<unsigned char>(caption[k + 1]));
    }
    return ersterBuchstabe && !caption.empty() ? gross(static_cast<unsigned char>(caption[0])) : 0;
}

// Letter -> the captions that carry it, within one scope.
using Belegung = std::map<unsigned char, std::vector<std::string>>;

void Eintragen(Belegung& b, const std::string& caption, const std::string& wer, bool ersterBuchstabe = false) {
    if (const unsigned char t = Buchstabe(caption, ersterBuchstabe)) b[t].push_back(wer + " \"" + caption + "\"");
}

void KnoepfeSammeln(vcl::TWinControl* w, Belegung& b) {
    for (int i = 0; i < w->ControlCount(); ++i) {
        vcl::TControl* c = w->Controls(i);
        std::string caption;
        if (auto* k = dynamic_cast<vcl::TButton*>(c)) caption = k->Caption();
        else if (auto* k = dynamic_cast<vcl::TCheckBox*>(c)) caption = k->Caption();
        else if (auto* k = dynamic_cast<vcl::TRadioButton*>(c)) caption = k->Caption();
        Eintragen(b, caption, c->Name());
        if (auto* u = dynamic_cast<vcl::TWinControl*>(c)) KnoepfeSammeln(u, b);
    }
}

void Melden(const Belegung& b, const std::string& wo, std::vector<std::string>& doppelt) {
    for (const auto& [t, wer] : b)
        if (wer.size() > 1) {
            std::string zeile = wo + " Alt+" + std::string(1, static_cast<char>(t)) + ":";
            for (const std::string& w : wer)
                zeile += " " + w;
            doppelt.push_back(zeile);
        }
}

void MenueSammeln(const vcl::TMenuItem& menue, const std::string& wo, std::vector<std::string>& doppelt) {
    Belegung b;
    for (int i = 0; i < menue.Count(); ++i) {
        const vcl::TMenuItem* e = menue.Items(i);
        if (e->IsLine() || !e->Visible()) continue;
        Eintragen(b, e->Caption(), e->Name());
        if (e->Count() > 0) MenueSammeln(*e, wo + " > " + e->Caption(), doppelt);
    }
    Melden(b, wo, doppelt);
}

// Every clash of one window as it is translated now.
void FensterPruefen(vcl::TForm* f, const std::string& sprache, std::vector<std::string>& doppelt) {
    const std::string wo = sprache + " " + f->Name();
    Belegung b;
    KnoepfeSammeln(f, b);
    if (vcl::TMainMenu* m = f->Menu()) {
        const vcl::TMenuItem& leiste = m->Items();
        for (int i = 0; i < leiste.Count(); ++i)
            if (leiste.Items(i)->Visible()) Eintragen(b, leiste.Items(i)->Caption(), leiste.Items(i)->Name(), true);
        MenueSammeln(leiste, wo + " menu", doppelt);
    }
    for (int i = 0; i < f->ComponentCount(); ++i)
        if (auto* p = dynamic_cast<vcl::TPopupMenu*>(f->Components(i)))
            MenueSammeln(p->Items(), wo + " " + p->Name(), doppelt);
    Melden(b, wo, doppelt);
}

// The program's language file with the English texts in the column Tarifo shows, so that
// every window comes up in English through its own keys.
void EnglischEinsetzen(const std::string& datei) {
    const std::string alt = Lesen(datei);
    std::size_t pos = 0;
    const auto zahl = [&]() -> std::int32_t {
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i)
            n |= static_cast<std::uint32_t>(static_cast<unsigned char>(alt.at(pos + i))) << (8 * i);
        pos += 4;
        return static_cast<std::int32_t>(n);
    };
    const auto text = [&] {
        const std::int32_t n = zahl();
        std::string t = alt.substr(pos, static_cast<std::size_t>(n));
        pos += static_cast<std::size_t>(n);
        return t;
    };
    const std::int32_t anzahl = zahl();
    std::vector<std::string> namen;
    for (int i = 0; i < anzahl; ++i)
        namen.push_back(text());
    ASSERT_EQ(namen.size(), 3u);
    ASSERT_EQ(namen[2], "English");
    Sprachdatei neu(namen);
    int zeilen = 0;
    while (pos < alt.size()) {
        std::vector<std::string> spalten;
        for (int i = 0; i <= anzahl; ++i)
            spalten.push_back(text());
        spalten[2] = spalten[3];
        neu.Zeile(spalten);
        ++zeilen;
    }
    ASSERT_GT(zeilen, 300);
    ASSERT_TRUE(rtl::WriteFileBytes(datei, neu.bytes));
}

class Tastenkuerzel : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        ordner = ProgrammOrdner();
        antworten.Einsetzen();
        // As the program's main wires them.
        KonfiguratorFensterAnmelden();
        DokumentFensterAnmelden();
    }
    void TearDown() override { Aufraeumen(); }
    std::string ordner;
    Antworten antworten;
};

} // namespace

TEST_P(Tastenkuerzel, NoTwoControlsOfAWindowShareAnAltLetter) {
    const std::string sprache = GetParam();
    if (sprache == "en") EnglischEinsetzen(ordner + "custom.lng");
    TForm1* haupt = TarifoStarten();
    // The captions are those of the language (the main window's file menu).
    EXPECT_EQ(haupt->Datei1->Caption(), sprache == "en" ? "&File" : "&Datei");

    std::vector<std::string> doppelt;
    std::size_t fenster = 0;
    // Every window the program registers, not only the main window.
    for (std::string_view klasse : kFensterReihenfolge) {
        if (klasse != "TForm1" && !FensterArt(klasse)) continue;
        vcl::TForm* f = Fenster(klasse);
        ASSERT_NE(f, nullptr) << klasse;
        ++fenster;
        FensterPruefen(f, sprache, doppelt);
    }
    EXPECT_GT(fenster, 40u);
    // The print menus show the offer of the text editor or the word-processor documents.
    haupt->DruckMenueSchalten(true);
    FensterPruefen(haupt, sprache + " (editor)", doppelt);
    std::string liste;
    for (const std::string& d : doppelt)
        liste += d + "\n";
    EXPECT_TRUE(doppelt.empty()) << liste;
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Tastenkuerzel, ::testing::Values("de", "en"));

namespace {

// Name -> caption of every entry of a menu and its submenus.
void MenueTexte(const vcl::TMenuItem& menue, std::map<std::string, std::string>& texte) {
    for (int i = 0; i < menue.Count(); ++i) {
        const vcl::TMenuItem* e = menue.Items(i);
        if (e->IsLine()) continue;
        texte[e->Name()] = e->Caption();
        MenueTexte(*e, texte);
    }
}

} // namespace

// In English no entry of the main window's menu stays German: an entry written as a plain
// literal, or a key without an English row, would show the same caption in both languages.
TEST_F(Tastenkuerzel, InEnglishNoMenuEntryOfTheMainWindowStaysGerman) {
    std::map<std::string, std::string> deutsch, englisch;
    MenueTexte(TarifoStarten()->Menu()->Items(), deutsch);
    Aufraeumen();
    SetUp();
    EnglischEinsetzen(ordner + "custom.lng");
    MenueTexte(TarifoStarten()->Menu()->Items(), englisch);
    ASSERT_EQ(englisch.size(), deutsch.size());
    ASSERT_GT(deutsch.size(), 60u);
    // The same in both languages by design.
    const std::set<std::string> gleich{"Fragezeichen1", "Info1"};
    for (const auto& [name, text] : deutsch) {
        if (gleich.count(name)) continue;
        EXPECT_NE(englisch[name], text) << name;
    }
    // The entries users met in German, with the texts the table gives them.
    const std::vector<std::pair<std::string, std::string>> faelle{
        {"ProjektWeitergabe1", "Pass on &project"},
        {"AufWiedervorlage1", "Add to resubmission &list"},
        {"Wiedervorlagemappeansehen1", "&View resubmission list"},
        {"ExportGaeb1", "E&xport GAEB"},
    };
    for (const auto& [name, text] : faelle)
        EXPECT_EQ(englisch[name], text) << name;
    EXPECT_EQ(deutsch["ExportGaeb1"], "E&xport Gaeb");
    EXPECT_EQ(deutsch["AufWiedervorlage1"], "Auf &Wiedervorlage");
}

// The resubmission window (caption, buttons, column titles), the "Pos" button, the article
// number column and the print menu's hints were written as plain German text and stayed
// German in English.
TEST_P(Tastenkuerzel, TheResubmissionWindowAndTheLastPlainTextsFollowTheLanguage) {
    const bool englisch = std::string(GetParam()) == "en";
    if (englisch) EnglischEinsetzen(ordner + "custom.lng");
    TForm1* haupt = TarifoStarten();
    auto* wv = dynamic_cast<TForm33*>(Fenster("TForm33"));
    ASSERT_NE(wv, nullptr);
    // One entry in the list, so that the window lays out its grid as it does when shown.
    TWiedervorlageSatz satz;
    satz.Kunde = "Meier";
    WiedervorlageSchreiben(ordner + kWVDatei, {satz});
    wv->Ordner = ordner;
    wv->FormActivate();
    const auto knopf = [&](const char* name) {
        auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(wv, name));
        return b ? b->Caption() : std::string("(none)");
    };
    const auto hinweis = [&](const char* name) {
        auto* m = dynamic_cast<vcl::TMenuItem*>(haupt->FindComponent(name));
        return m ? m->Hint() : std::string("(none)");
    };
    struct Fall {
        std::string wo, ist, deutsch, english;
    };
    const std::vector<Fall> faelle{
        {"TForm33 caption", wv->Caption(), "Wiedervorlage", "Resubmission list"},
        {"AlleButton", knopf("AlleButton"), "Alle WV anzeigen", "Show all entries"},
        {"AktuelleButton", knopf("AktuelleButton"), "Aktuelle WV anzeigen", "Show due entries"},
        {"LoeschenButton", knopf("LoeschenButton"), Ansi("Projekt aus WV löschen"), "Remove project from list"},
        {"OeffnenButton", knopf("OeffnenButton"), Ansi("Projekt öffnen"), "Open project"},
        {"DruckButton", knopf("DruckButton"), "Druck", "Print"},
        {"SchliessenButton", knopf("SchliessenButton"), Ansi("&Schließen"), "&Close"},
        {"grid column 1", wv->StringGrid1->Cells(1, 0), "Vorlage am", "Due on"},
        {"grid column 5", wv->StringGrid1->Cells(5, 0), "Kunde", "Customer"},
        {"grid column 8", wv->StringGrid1->Cells(8, 0), "Projektdatei", "Project file"},
        {"PosButton", haupt->PosButton->Caption(), "Pos", "Item no."},
        {"grid column 3", haupt->DBGrid1->Cells(3, 0), "Artikelnr.", "Article no."},
        {"LVAngebot1 hint", hinweis("LVAngebot1"), "Angebot mit Einzelabschnitten",
         "Offer with the sections one by one"},
        {"Kurzangebot1 hint", hinweis("Kurzangebot1"), Ansi("Alle Abschnitte zusammengefaßt"),
         "All sections summed up"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.ist, englisch ? f.english : f.deutsch) << f.wo;
}

namespace {

// A resubmission entry due on the given day (days after today; 0 is today).
TWiedervorlageSatz Eintrag(const char* kunde, int tage) {
    TWiedervorlageSatz s;
    s.Kunde = kunde;
    s.Projektdatei = std::string(kunde) + ".klx";
    s.Bearbeitet = rtl::Date();
    s.Vorlage = rtl::IncDay(rtl::Date(), tage);
    return s;
}

} // namespace

// Putting a project on the list: the date and remark queries (their buttons too), and the
// message for a date not written as DD.MM.YYYY, speak the program's language.
TEST_P(Tastenkuerzel, TheResubmissionQueriesAndTheirMessageFollowTheLanguage) {
    const bool englisch = std::string(GetParam()) == "en";
    if (englisch) EnglischEinsetzen(ordner + "custom.lng");
    TForm1* haupt = TarifoStarten();
    haupt->ProjektOffen = true;
    std::vector<std::string> gesehen;
    int fragen = 0;
    vcl::testing::SetModalResponder([&](vcl::TForm& f) {
        auto* prompt = dynamic_cast<vcl::TLabel*>(vcl::testing::FindControl(&f, "Prompt"));
        auto* edit = dynamic_cast<vcl::TEdit*>(vcl::testing::FindControl(&f, "Edit"));
        auto* text = dynamic_cast<vcl::TLabel*>(vcl::testing::FindControl(&f, "Message"));
        if (prompt && edit) {
            auto* abbrechen = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&f, "Cancel"));
            gesehen.push_back(f.Caption() + " / " + prompt->Caption() + " / " + (abbrechen ? abbrechen->Caption() : ""));
            // The first date typed in has 8 characters only; the query comes back with it.
            ++fragen;
            if (fragen == 1) edit->SetText("5.3.2024");
            if (fragen == 2) edit->SetText("01.03.2030");
        } else if (text && text->Caption() != haupt->msgKeinAbschnitt) {
            // (the warning that no section is open, from storing the section first, aside)
            gesehen.push_back(text->Caption());
        }
        if (auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&f, "OK")))
            b->Click();
        else
            f.Close();
    });
    haupt->WVClick();
    const std::vector<std::string> erwartet =
        englisch ? std::vector<std::string>{"Resubmission date / Entry / &Cancel",
                                            "Please enter the date as DD.MM.YYYY",
                                            "Resubmission date / Entry / &Cancel", "Remark / Entry / &Cancel"}
                 : std::vector<std::string>{"Wieder-Vorlage-Termin / Eingabe / &Abbrechen",
                                            "Bitte Datum eingeben TT.MM.JJJJ",
                                            "Wieder-Vorlage-Termin / Eingabe / &Abbrechen",
                                            "Bemerkung / Eingabe / &Abbrechen"};
    EXPECT_EQ(gesehen, erwartet);
    // The second answer was taken.
    const std::vector<TWiedervorlageSatz> liste = WiedervorlageLesen(ordner + kWVDatei);
    ASSERT_EQ(liste.size(), 1u);
    rtl::TDateTime erster = 0;
    ASSERT_TRUE(rtl::TryEncodeDate(2030, 3, 1, erster));
    EXPECT_EQ(liste[0].Vorlage, erster);
}

// The order's mounting-date query and its date message speak the language, buttons too.
TEST_P(Tastenkuerzel, TheMountingDateQueryFollowsTheLanguage) {
    const bool englisch = std::string(GetParam()) == "en";
    if (englisch) EnglischEinsetzen(ordner + "custom.lng");
    TForm1* haupt = TarifoStarten();
    std::vector<std::string> gesehen;
    vcl::testing::SetModalResponder([&](vcl::TForm& f) {
        auto* prompt = dynamic_cast<vcl::TLabel*>(vcl::testing::FindControl(&f, "Prompt"));
        auto* abbrechen = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&f, "Cancel"));
        if (prompt && abbrechen) {
            gesehen.push_back(f.Caption() + " / " + prompt->Caption() + " / " + abbrechen->Caption());
            abbrechen->Click();
        } else {
            f.Close();
        }
    });
    EXPECT_FALSE(MontageTerminAbfragen(*haupt));
    EXPECT_EQ(gesehen, std::vector<std::string>{englisch ? "Assembly date / Entry / &Cancel"
                                                         : "MontageTermin / Eingabe / &Abbrechen"});
}

// A message built in code at the moment of use: the address program that is not there.
TEST_P(Tastenkuerzel, TheMessageOfTheMissingAddressProgramFollowsTheLanguage) {
    const bool englisch = std::string(GetParam()) == "en";
    if (englisch) EnglischEinsetzen(ordner + "custom.lng");
    TForm1* haupt = TarifoStarten();
    ASSERT_FALSE(rtl::FileExists(ordner + "zazez.exe"));
    haupt->VORODatenbankclick();
    ASSERT_EQ(antworten.texte.size(), 1u);
    EXPECT_EQ(antworten.texte[0], englisch ? "The file Zazez.exe is missing..." : "Datei Zazez.exe nicht vorhanden...");
}

// "View resubmission list" without a list said nothing at all: the user is told that no
// project is on it, and no window opens.
TEST_P(Tastenkuerzel, ViewingTheResubmissionListWithoutEntriesSaysThereAreNone) {
    const bool englisch = std::string(GetParam()) == "en";
    if (englisch) EnglischEinsetzen(ordner + "custom.lng");
    TForm1* haupt = TarifoStarten();
    ASSERT_FALSE(rtl::FileExists(ordner + kWVDatei));
    haupt->Wiedervorlagemappeansehen1Click();
    ASSERT_EQ(antworten.texte.size(), 1u);
    EXPECT_EQ(antworten.texte[0], englisch ? "There are no projects on the resubmission list."
                                           : "Es sind keine Projekte auf Wiedervorlage.");
    EXPECT_EQ(antworten.titel.size(), 1u) << "only the message, not the list window";
}

// Row 1 of the resubmission grid holds the number of entries in the file; alone under
// "Nr." it read as a stray "1". It carries its words beside it, in every view and after the
// last entry is deleted. The printed list's title speaks the language too.
TEST_P(Tastenkuerzel, TheEntryCountOfTheResubmissionGridIsLabelledAndThePrintoutTitled) {
    const bool englisch = std::string(GetParam()) == "en";
    if (englisch) EnglischEinsetzen(ordner + "custom.lng");
    TarifoStarten();
    auto* wv = dynamic_cast<TForm33*>(Fenster("TForm33"));
    ASSERT_NE(wv, nullptr);
    // One entry due today, one in a month: the due view shows one row, the file holds two.
    WiedervorlageSchreiben(ordner + kWVDatei, {Eintrag("Meier", 0), Eintrag("Huber", 30)});
    wv->Ordner = ordner;
    const std::string wort = englisch ? "entries" : Ansi("Einträge");
    const std::string gesamt = englisch ? "in all" : "gesamt";
    wv->FormActivate();
    EXPECT_EQ(wv->StringGrid1->Cells(0, 1), "2");
    EXPECT_EQ(wv->StringGrid1->Cells(1, 1), wort);
    EXPECT_EQ(wv->StringGrid1->Cells(2, 1), gesamt);
    EXPECT_EQ(wv->StringGrid1->Cells(5, 2), "Meier");
    EXPECT_EQ(wv->StringGrid1->Cells(5, 3), "");
    wv->OhneFilterClick();
    EXPECT_EQ(wv->StringGrid1->Cells(1, 1), wort);
    EXPECT_EQ(wv->StringGrid1->Cells(5, 3), "Huber");
    // Printing keeps one grid row per entry below the two title rows, none empty.
    win::TOutsidePrograms programme;
    programme.TextEditor = "true";
    ASSERT_TRUE(win::SaveOutsidePrograms(programme));
    wv->DruckClick();
    EXPECT_EQ(wv->StringGrid1->RowCount(), 4);
    EXPECT_EQ(wv->StringGrid1->Cells(1, 1), wort);
    // The title's words stand over their columns: the customer column ends at 49.
    const std::string titel = englisch ? "No.  Due on      Edited                  Customer     Remark/File"
                                       : "Anz  Vorlage     Bearbeitet                 Kunde     Bemerkung/Datei";
    const std::string druck = WiedervorlageDruckText({Eintrag("Meier", 0)});
    EXPECT_EQ(druck.substr(0, druck.find("\r\n")), titel);
    const std::string wortKunde = englisch ? "Customer" : "Kunde";
    EXPECT_EQ(titel.find(wortKunde) + wortKunde.size(), 49u);
    const std::size_t zeile = druck.find("\r\n\r\n") + 4;
    EXPECT_EQ(druck.find("Meier") + 5 - zeile, 49u);
    // Deleting the entries one by one leaves the count 0 with its word.
    wv->StringGrid1->SetRow(2);
    wv->Pos_loeschenClick();
    wv->OhneFilterClick();
    wv->StringGrid1->SetRow(2);
    wv->Pos_loeschenClick();
    EXPECT_FALSE(rtl::FileExists(ordner + kWVDatei));
    EXPECT_EQ(wv->StringGrid1->Cells(0, 1), "0");
    EXPECT_EQ(wv->StringGrid1->Cells(1, 1), wort);
    EXPECT_EQ(wv->StringGrid1->Cells(2, 1), gesamt);
}

// "Aktuelle WV anzeigen" with nothing due: the count stays that of the whole file, so it says
// "in all" and is not read as the rows of the grid, which shows one empty row.
TEST_P(Tastenkuerzel, TheCountAboveAnEmptyDueViewSaysItCountsAllEntries) {
    const bool englisch = std::string(GetParam()) == "en";
    if (englisch) EnglischEinsetzen(ordner + "custom.lng");
    TarifoStarten();
    auto* wv = dynamic_cast<TForm33*>(Fenster("TForm33"));
    ASSERT_NE(wv, nullptr);
    WiedervorlageSchreiben(ordner + kWVDatei, {Eintrag("Huber", 30)});
    wv->Ordner = ordner;
    wv->FormActivate();
    wv->Zeigeclick();
    const std::vector<std::string> zeile1 = {wv->StringGrid1->Cells(0, 1), wv->StringGrid1->Cells(1, 1),
                                             wv->StringGrid1->Cells(2, 1)};
    const std::vector<std::string> erwartet = englisch ? std::vector<std::string>{"1", "entries", "in all"}
                                                       : std::vector<std::string>{"1", Ansi("Einträge"), "gesamt"};
    EXPECT_EQ(zeile1, erwartet);
    EXPECT_EQ(wv->StringGrid1->RowCount(), 3);
    EXPECT_EQ(wv->StringGrid1->Cells(0, 2), "");
    EXPECT_EQ(wv->StringGrid1->Cells(5, 2), "");
    // The whole list shows the one entry under the same count.
    wv->OhneFilterClick();
    EXPECT_EQ(wv->StringGrid1->Cells(0, 1), "1");
    EXPECT_EQ(wv->StringGrid1->Cells(2, 1), englisch ? "in all" : "gesamt");
    EXPECT_EQ(wv->StringGrid1->Cells(5, 2), "Huber");
}

// With due entries and the setting on, the list shown at start came up alone, before the
// main window: the main window is on the screen first, the list in front of it.
TEST_F(Tastenkuerzel, AtStartTheDueResubmissionListComesOverTheMainWindow) {
    TarifoStarten()->IniSchreiben("USER", "Wiedervorlage", "1");
    Aufraeumen();
    SetUp();
    WiedervorlageSchreiben(ordner + kWVDatei, {Eintrag("Meier", -1)});
    int gezeigt = 0;
    bool hauptDa = false;
    vcl::testing::SetModalResponder([&](vcl::TForm& f) {
        if (dynamic_cast<TForm33*>(&f)) {
            ++gezeigt;
            hauptDa = Form1 && Form1->Visible();
        }
        f.Close();
    });
    TForm1* haupt = TarifoStarten();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(hauptDa);
    EXPECT_TRUE(haupt->Visible());
}

namespace {

// Window class -> the texts of the window and its named components, as the language
// component lists them for a translator.
std::map<std::string, std::vector<std::string>> FensterTexte(const std::string& ordner) {
    std::map<std::string, std::vector<std::string>> texte;
    for (std::string_view klasse : kFensterReihenfolge) {
        vcl::TForm* f = Fenster(klasse);
        if (!f) continue;
        const std::string datei = ordner + "texte.txt";
        SprachKomponente()->WriteStringsToFile(datei, f, true);
        std::vector<std::string>& zeilen = texte[std::string(klasse)];
        const std::string alles = Lesen(datei);
        for (std::size_t at = 0; at < alles.size();) {
            const std::size_t ende = alles.find("\r\n", at);
            zeilen.push_back(alles.substr(at, ende - at));
            at = ende + 2;
        }
    }
    return texte;
}

// Windows made before the language table is read and translated when they are shown.
void ZeigenUndVerbergen() {
    for (const char* klasse : {"TExportGaeb", "TForm28", "TForm31", "TRVTuer_Form", "TFormLager", "Twaehlesys", "Teinwandig",
                               "Tew_zel", "Tdoppelwandig", "Tdoppelwandig_zelon", "TForm37", "TForm_Schild", "TForm34"})
        if (vcl::TForm* f = Fenster(klasse)) {
            f->Show();
            f->Hide();
        }
    if (auto* foto = dynamic_cast<TForm29*>(Fenster(kFotobericht))) foto->Zeigen(nullptr);
}

// Texts that read the same in English: names, codes, units, numbers and signs.
bool InBeidenSprachen(const std::string& text) {
    static const std::set<std::string> woerter{
        "System", "System:", "Start", "&Start", "&Info", "Information", "Varo QB", "Varo intern", "E&xport",
        "Excel EW", "Name", "Name 2", "Courier New",
        // window names and the systems' product names
        "Form10_1", "Form10_2", "Form10_TQDW", "Form10_Vennoxa", "EW/Zelon", "DW/Zelon", "Universalschornstein",
        "System L 90", "Pyronal"};
    static const std::set<std::string> einheiten{"mm", "cm", "m", "m\xB2", "x", "Dh"};
    if (woerter.count(text)) return true;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t ende = text.find(' ', at);
        if (ende == std::string::npos) ende = text.size();
        const std::string wort = text.substr(at, ende - at);
        at = ende + 1;
        if (einheiten.count(wort)) continue;
        for (std::size_t i = 0; i + 1 < wort.size(); ++i)
            if (std::islower(static_cast<unsigned char>(wort[i])) &&
                std::islower(static_cast<unsigned char>(wort[i + 1])))
                return false;
        if (wort.find_first_of("\xC4\xD6\xDC\xE4\xF6\xFC\xDF") != std::string::npos) return false;
    }
    return true;
}

} // namespace

// Tarifo in English: no text of any window stays German. A caption or hint written as a
// plain literal, or a key without an English row, comes up the same in both languages.
TEST_F(Tastenkuerzel, InEnglishNoWindowTextStaysGerman) {
    TarifoStarten();
    ZeigenUndVerbergen();
    const auto deutsch = FensterTexte(ordner);
    // A window translated when shown carries no raw key once it is shown.
    std::string schluessel;
    for (const auto& [klasse, zeilen] : deutsch)
        for (const std::string& z : zeilen)
            if (z.size() > 2 && z.front() == '#' && z.back() == '#' && z.find(':') != std::string::npos)
                schluessel += klasse + ": " + z + "\n";
    EXPECT_EQ(schluessel, "");
    Aufraeumen();
    SetUp();
    EnglischEinsetzen(ordner + "custom.lng");
    TarifoStarten();
    ZeigenUndVerbergen();
    const auto englisch = FensterTexte(ordner);
    ASSERT_GT(englisch.size(), 40u);
    // Its type plate preview shows the plate as printed.
    const std::set<std::string> nochDeutsch{"Twaehlesys"};
    // The plates keep the texts printed on them; the controls around them follow the language.
    auto* schild = dynamic_cast<TForm_Schild*>(Fenster("TForm_Schild"));
    auto* kennzeichnung = dynamic_cast<TForm37*>(Fenster("TForm37"));
    ASSERT_NE(schild, nullptr);
    ASSERT_NE(kennzeichnung, nullptr);
    std::set<std::string> gedruckt{kennzeichnung->Panel1->Caption(), schild->LabelHersteller->Caption(),
                                   schild->LabelOrt->Caption()};
    for (vcl::TLabel* titel : schild->Titel)
        gedruckt.insert(titel->Caption());
    std::string liste;
    for (const auto& [klasse, zeilen] : englisch) {
        if (nochDeutsch.count(klasse)) continue;
        const auto& vorher = deutsch.at(klasse);
        const std::set<std::string> alt(vorher.begin(), vorher.end());
        for (const std::string& z : zeilen)
            if (alt.count(z) && !InBeidenSprachen(z) && !gedruckt.count(z)) liste += klasse + ": " + z + "\n";
    }
    EXPECT_EQ(liste, "");
    EXPECT_EQ(schild->Titel[5]->Caption(), "Erbauer");
    EXPECT_EQ(schild->Titel[6]->Caption(), "Einbaudatum");
    EXPECT_EQ(kennzeichnung->Panel1->Caption(), "Abgasanlage");
    // The data sheets, the plate windows and the system picture maker.
    const std::pair<const char*, const char*> fenster[] = {{"Teinwandig", "single-wall"},
                                                           {"Tew_zel", "single-wall Zelon"},
                                                           {"Tdoppelwandig", "double-wall"},
                                                           {"Tdoppelwandig_zelon", "double-wall Zelon"},
                                                           {"TForm37", "Identification plate"},
                                                           {"TForm_Schild", "Type plate"},
                                                           {"TForm34", "Make Mivo picture"}};
    for (const auto& [name, titel] : fenster) {
        vcl::TForm* f = Fenster(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->Caption(), titel) << name;
    }
    auto* blatt = dynamic_cast<Teinwandig*>(Fenster("Teinwandig"));
    EXPECT_EQ(blatt->Button2->Caption(), "Plate");
    EXPECT_EQ(blatt->Button3->Caption(), "&Close");
    EXPECT_EQ(blatt->ComboBox1->Items().Strings(1).substr(0, 42), "Brick >= 11,5 cm  with    insulating shell");
    EXPECT_EQ(kennzeichnung->Button1->Caption(), "Show legend");
    EXPECT_EQ(kennzeichnung->Button3->Caption(), "Print plate");
    auto* erbauer = dynamic_cast<vcl::TLabel*>(schild->FindComponent("LabelErbauer"));
    ASSERT_NE(erbauer, nullptr);
    EXPECT_EQ(erbauer->Caption(), "Builder");
    EXPECT_EQ(schild->Button1->Caption(), "PRINT");
    auto* bild = dynamic_cast<TForm34*>(Fenster("TForm34"));
    EXPECT_EQ(bild->Label1->Caption(), "Number of appliance connections");
    EXPECT_EQ(bild->AmGebauede->Caption(), "On the building");
    EXPECT_EQ(bild->Ende->Caption(), "Close");
    // The texts users met in German.
    auto* haupt = dynamic_cast<TForm1*>(Fenster("TForm1"));
    ASSERT_NE(haupt, nullptr);
    EXPECT_EQ(haupt->Label21->Caption(), "LZ weight kg");
    EXPECT_EQ(haupt->V25->Hint(), "Show the parts list with pictures");
    EXPECT_EQ(haupt->OB->Hint(), "Send the online orders");
    EXPECT_EQ(haupt->BS->Hint(), "Order data");
    EXPECT_EQ(haupt->InBC->Hint(), "Make the article list for BC");
    // The classification window around its plate preview.
    auto* klasse = dynamic_cast<Twaehlesys*>(Fenster("Twaehlesys"));
    ASSERT_NE(klasse, nullptr);
    EXPECT_EQ(klasse->Caption(), "Classification DIN V 18160");
    EXPECT_EQ(klasse->Label5->Caption(), "Type plate");
    EXPECT_EQ(klasse->Button3->Caption(), "&Print");
    EXPECT_EQ(klasse->Button2->Caption(), "&Cancel");
    // The extension's price grid: its corner and the parts' rows (the lengths are numbers).
    auto* verlaengerung = dynamic_cast<TForm31*>(Fenster("TForm31"));
    ASSERT_NE(verlaengerung, nullptr);
    EXPECT_EQ(verlaengerung->StringGrid1->Cells(0, 0), "Length / DN");
    EXPECT_EQ(verlaengerung->StringGrid1->Cells(0, 9), "3,00");
    EXPECT_EQ(verlaengerung->StringGrid1->Cells(0, 10), "Rain cap");
    EXPECT_EQ(verlaengerung->StringGrid1->Cells(0, 16), "Guy tube");
}
