// What the window system shows: captions cross from the programs' code page once, at the
// layer's edge, and Qt's own dialogs and calendars speak the machine's language (German by
// default).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <utime.h>
#include <string>
#include <vector>

#include "platform/rtl/datetime.h"
#include "platform/rtl/locale.h"
#include "platform/vcl/application.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/testing.h"

using namespace vcl;
namespace vt = vcl::testing;

namespace {

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class NativeTexts : public ::testing::Test {
  protected:
    void TearDown() override { vt::DestroyAllForms(); }
};

TEST_F(NativeTexts, CaptionsWithUmlautsReachTheWindowOnce) {
    auto* form = new TForm(nullptr);
    form->SetCaption("Projekt \xF6" "ffnen \x96 Gr\xFC\xDF" "e");
    EXPECT_EQ(vt::NativeTitle(form), "Projekt öffnen – Grüße");

    TOpenDialog dialog(nullptr);
    dialog.SetTitle("Projekt \xF6" "ffnen");
    dialog.SetFilter("Projekte f\xFCr Ofenix|*.ofp");
    dialog.SetInitialDir(std::getenv("MIVO_ROOT"));
    vt::NativeDialog seen;
    vt::SetNativeDialogProbe([&seen](const vt::NativeDialog& d) { seen = d; });
    EXPECT_FALSE(dialog.Execute()) << "the probe cancels";
    EXPECT_EQ(seen.title, "Projekt öffnen");
    EXPECT_TRUE(Has(seen.texts, "Projekte für Ofenix (*.ofp)"));
    // A description that names its patterns shows them once, also when the filter offers
    // one more (the project folder's index beside the projects).
    dialog.SetFilter("Projekte (*.ofp)|*.ofp;*.oxp|Alle Dateien (*.*)|*.*");
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(Has(seen.texts, "Projekte (*.ofp)"));
    EXPECT_FALSE(Has(seen.texts, "Projekte (*.ofp) (*.ofp *.oxp)"));
    EXPECT_TRUE(Has(seen.texts, "Alle Dateien (*.*)"));
}

TEST_F(NativeTexts, MenuEntriesCrossOnceAndALineShowsNoText) {
    auto* form = new TForm(nullptr);
    auto* menu = new TMainMenu(form);
    auto* file = new TMenuItem(form);
    file->SetCaption("&Datei");
    menu->Items().Add(file);
    for (const char* caption : {"Projekt \xF6" "ffnen ...", "-", "Speichern"}) {
        auto* item = new TMenuItem(form);
        item->SetCaption(caption);
        file->Add(item);
    }
    const auto texts = vt::NativeTexts(form);
    EXPECT_TRUE(Has(texts, "&Datei"));
    EXPECT_TRUE(Has(texts, "Projekt öffnen ..."));
    EXPECT_TRUE(Has(texts, "Speichern"));
    EXPECT_FALSE(Has(texts, "-")) << "a line drawn as a heading with its text";
}

TEST_F(NativeTexts, QtsDialogsAndCalendarsSpeakGerman) {
    TSaveDialog dialog(nullptr);
    dialog.SetInitialDir(std::getenv("MIVO_ROOT"));
    vt::NativeDialog seen;
    vt::SetNativeDialogProbe([&seen](const vt::NativeDialog& d) { seen = d; });
    dialog.Execute();
    EXPECT_TRUE(Has(seen.texts, "Suchen in:")) << "not \"Look in:\"";
    EXPECT_TRUE(Has(seen.texts, "Abbrechen")) << "not \"Cancel\"";

    auto* form = new TForm(nullptr);
    auto* calendar = new TMonthCalendar(form);
    calendar->SetParent(form);
    calendar->SetDate(rtl::EncodeDate(2026, 12, 16));
    EXPECT_TRUE(Has(vt::NativeTexts(calendar), "Dezember")) << "not \"December\"";
}

// A program that chose another language has Qt's dialogs speak it; the machine's comes back
// when it chooses none.
TEST_F(NativeTexts, QtsDialogsSpeakTheLanguageTheProgramChose) {
    struct Fall {
        const char* sprache;
        std::vector<std::string> da, fremd;
    };
    const Fall faelle[] = {
        {"en", {"Look in:", "Cancel"}, {"Suchen in:", "Abbrechen"}},
        {"fr", {"Annuler"}, {"Suchen in:", "Look in:", "Cancel"}},
        {"", {"Suchen in:", "Abbrechen"}, {"Look in:", "Cancel"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        SetProgramLanguage(f.sprache);
        TSaveDialog dialog(nullptr);
        dialog.SetInitialDir(std::getenv("MIVO_ROOT"));
        vt::NativeDialog seen;
        vt::SetNativeDialogProbe([&seen](const vt::NativeDialog& d) { seen = d; });
        dialog.Execute();
        for (const std::string& t : f.da) EXPECT_TRUE(Has(seen.texts, t)) << t;
        for (const std::string& t : f.fremd) EXPECT_FALSE(Has(seen.texts, t)) << t;
    }
    SetProgramLanguage("");
}

// The file list's dates as the program writes them ("17.12.2026 09:30"), whatever locale
// the process was started with ("17 Dec 2026" in the C locale).
TEST_F(NativeTexts, TheFileDialogShowsDatesAsTheProgramWritesThem) {
    const std::string ordner = std::string(std::getenv("MIVO_ROOT")) + "/datum";
    std::filesystem::create_directories(ordner);
    const std::string datei = ordner + "/anlage.ofp";
    std::ofstream(datei) << "x";
    std::tm zeit{};
    zeit.tm_year = 2026 - 1900;
    zeit.tm_mon = 11;
    zeit.tm_mday = 17;
    zeit.tm_hour = 9;
    zeit.tm_min = 30;
    zeit.tm_isdst = -1;
    const utimbuf stempel{std::mktime(&zeit), std::mktime(&zeit)};
    ASSERT_EQ(utime(datei.c_str(), &stempel), 0);

    TOpenDialog dialog(nullptr);
    dialog.SetInitialDir(ordner);
    vt::NativeDialog seen;
    vt::SetNativeDialogProbe([&seen](const vt::NativeDialog& d) { seen = d; });
    EXPECT_FALSE(dialog.Execute());
    ASSERT_TRUE(Has(seen.texts, "anlage.ofp"));
    EXPECT_TRUE(Has(seen.texts, "17.12.2026 09:30"));
    for (const std::string& t : seen.texts)
        EXPECT_EQ(t.find("Dec"), std::string::npos) << t;

    // Settings with another date format show that one.
    const rtl::TFormatSettings vorher = rtl::FormatSettings();
    rtl::FormatSettings().ShortDateFormat = "yyyy-mm-dd";
    EXPECT_FALSE(dialog.Execute());
    rtl::FormatSettings() = vorher;
    vt::SetNativeDialogProbe(nullptr);
    EXPECT_TRUE(Has(seen.texts, "2026-12-17 09:30"));
}

// The type column names the program's kinds as its filters do, not by the content the desktop
// guesses ("Einfaches Textdokument" for a project file, which starts with plain text).
TEST_F(NativeTexts, TheFileDialogNamesTheProgramsFileKindsAsItsFiltersDo) {
    const std::string ordner = std::string(std::getenv("MIVO_ROOT")) + "/arten";
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner + "/anlage.ofp") << "OFENIX C1.0.0       LOCPRO1000000";
    std::ofstream(ordner + "/ALT.OFP") << "OFENIX C1.0.0       LOCPRO1000000";
    std::ofstream(ordner + "/projekte.oxp") << "x";
    std::ofstream(ordner + "/notiz.txt") << "x";

    TOpenDialog dialog(nullptr);
    dialog.SetInitialDir(ordner);
    dialog.SetFilter("Projekte (*.ofp)|*.ofp;*.oxp|Alle Dateien (*.*)|*.*");
    vt::NativeDialog seen;
    vt::SetNativeDialogProbe([&seen](const vt::NativeDialog& d) { seen = d; });
    EXPECT_FALSE(dialog.Execute()) << "the probe cancels";
    // Name, size, type and date of a file follow each other.
    const auto typ = [&seen](const std::string& datei) {
        const auto i = std::find(seen.texts.begin(), seen.texts.end(), datei);
        return i == seen.texts.end() || seen.texts.end() - i < 3 ? std::string("?") : *(i + 2);
    };
    EXPECT_EQ(typ("anlage.ofp"), "Projekte");
    EXPECT_EQ(typ("ALT.OFP"), "Projekte") << "file kinds ignore case, as on the desktop";
    EXPECT_EQ(typ("projekte.oxp"), "Projekte");
    const std::string txt = typ("notiz.txt");
    EXPECT_NE(txt, "Projekte");
    EXPECT_NE(txt, "Alle Dateien") << "\"*.*\" names no kind";

    // A filter whose name does not list its patterns names the kind as it stands.
    dialog.SetFilter("Schornsteinbauteile|*.ofs");
    std::ofstream(ordner + "/rohr.ofs") << "x";
    EXPECT_FALSE(dialog.Execute());
    vt::SetNativeDialogProbe(nullptr);
    EXPECT_EQ(typ("rohr.ofs"), "Schornsteinbauteile");
}

// A starting folder missing on disk (the projects folder named in the English program's
// words beside the German folders the setup made) opens the nearest existing parent, without
// the missing folder's name proposed as the file name.
TEST_F(NativeTexts, AMissingStartingFolderOpensItsParentWithNoNameProposed) {
    const std::string daten = std::string(std::getenv("MIVO_ROOT")) + "/daten";
    std::filesystem::create_directories(daten + "/Projekte");
    std::ofstream(daten + "/anlage.ofp") << "x";
    for (const std::string start : {daten + "/Projects", daten + "/Projects/2026"}) {
        SCOPED_TRACE(start);
        TOpenDialog dialog(nullptr);
        dialog.SetInitialDir(start);
        vt::NativeDialog seen;
        vt::SetNativeDialogProbe([&seen](const vt::NativeDialog& d) { seen = d; });
        EXPECT_FALSE(dialog.Execute());
        vt::SetNativeDialogProbe(nullptr);
        EXPECT_TRUE(Has(seen.texts, "anlage.ofp")) << "the parent's files are listed";
        EXPECT_TRUE(Has(seen.texts, "Projekte"));
        EXPECT_FALSE(Has(seen.texts, "Projects"));
        EXPECT_FALSE(Has(seen.texts, "2026"));
    }
}

// The folder chooser (the setup's "Installation in Ordner") lists its folders' dates the same
// way, not as "17 Dec 2026".
TEST_F(NativeTexts, TheFolderDialogShowsDatesAsTheProgramWritesThem) {
    const std::string ordner = std::string(std::getenv("MIVO_ROOT")) + "/ziel";
    const std::string unterordner = ordner + "/Projekte";
    std::filesystem::create_directories(unterordner);
    std::tm zeit{};
    zeit.tm_year = 2026 - 1900;
    zeit.tm_mon = 11;
    zeit.tm_mday = 17;
    zeit.tm_hour = 15;
    zeit.tm_min = 30;
    zeit.tm_isdst = -1;
    const utimbuf stempel{std::mktime(&zeit), std::mktime(&zeit)};
    ASSERT_EQ(utime(unterordner.c_str(), &stempel), 0);

    TFolderDialog dialog(nullptr);
    dialog.SetTitle("Installation in Ordner ");
    dialog.SetDirectory(ordner);
    vt::NativeDialog seen;
    vt::SetNativeDialogProbe([&seen](const vt::NativeDialog& d) { seen = d; });
    EXPECT_FALSE(dialog.Execute()) << "the probe cancels";
    vt::SetNativeDialogProbe(nullptr);
    EXPECT_EQ(seen.title, "Installation in Ordner ");
    ASSERT_TRUE(Has(seen.texts, "Projekte"));
    EXPECT_TRUE(Has(seen.texts, "17.12.2026 15:30"));
    for (const std::string& t : seen.texts)
        EXPECT_EQ(t.find("Dec"), std::string::npos) << t;
}

TEST_F(NativeTexts, PrintFontAndColourDialogsWithoutATitleOfTheirOwnKeepQtsGermanOne) {
    vt::NativeDialog seen;
    vt::SetNativeDialogProbe([&seen](const vt::NativeDialog& d) { seen = d; });
    TPrintDialog print(nullptr);
    EXPECT_FALSE(print.Execute()) << "the probe cancels";
    EXPECT_EQ(seen.title, "Drucken") << "not the program's name";
    print.SetTitle("Zeichnung drucken");
    print.Execute();
    EXPECT_EQ(seen.title, "Zeichnung drucken");
    TFontDialog font(nullptr);
    font.Execute();
    EXPECT_EQ(seen.title, "Schriftart auswählen");
    TColorDialog colour(nullptr);
    colour.Execute();
    EXPECT_EQ(seen.title, "Farbauswahl");
    vt::SetNativeDialogProbe(nullptr);
}

} // namespace
