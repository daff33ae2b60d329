// What the window system shows: captions cross from the programs' code page once, at the
// layer's edge, and Qt's own dialogs and calendars speak the machine's language (German by
// default).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/rtl/datetime.h"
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
