// The date picker: it opens on the date of the project's date field (or today), every
// click writes the calendar's date in the four-digit short date format and commits it,
// Esc leaves the field as it was, other fields are not written, and the automatic modes
// never show it.
#include "tests/ui/framework/framework_fixture.h"

#include "model/project_files.h"
#include "model/project_record.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/locale.h"
#include "platform/vcl/application.h"
#include "ui/framework/date_picker.h"
#include "ui/framework/editor_form.h"
#include "ui/framework/page_display.h"
#include "ui/framework/window_services.h"

#include <string>

namespace ofenix::testing {
namespace {

using namespace vcl;
namespace vt = vcl::testing;

// The tests choose the record field under the calendar by setting gebunden before
// P_KalenderZeigen; the service lambdas below read it at the time of the call.
class Kalender : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        InteraktiverModus = true;
        // The part after the bar is what the tests expect as window caption and as help title.
        Tst[1030] = "Kalender|Datum";
        // The program runs with the four-digit year the editor's start sets.
        rtl::FormatSettings().ShortDateFormat = "dd.MM.yy";
        // Turns the two-digit format set just above into dd.mm.yyyy, so the results do not depend
        // on the machine's locale.
        P_DatumsformatVierstellig();
        seite = new TzqForm(Application);
        seite->Seite = 22;
        AktDatenForm = seite;
        feld = NeuesFeld();
        // Answers for page 22 only, the number given to seite; for another page there is no
        // focused field.
        FormDienste().FokusFeld = [this](int s) { return s == 22 ? feld : nullptr; };
        SeitenDienste().FeldDaten = [this](TMV* f) { return f == feld ? gebunden : nullptr; };
        FormDienste().SeiteAktualisieren = [this] { ++neuAufgebaut; };
        fenster = new TKalForm(Application);
        // EDaten outlives the fixture, so both date fields are copied here and put back in
        // TearDown.
        altTermin = EDaten->AdrE.Termin[2];
        altTag = EDaten->AdrE.Tagesdatum;
        SeiteBereit = true;
        Geaendert = false;
    }

    // The installed lambdas capture this, so the standard services must be back before the fixture
    // is destroyed.
    void TearDown() override {
        EDaten->AdrE.Termin[2] = altTermin;
        EDaten->AdrE.Tagesdatum = altTag;
        Geaendert = false;
        P_SeitenDiensteStandard();
        P_FensterDiensteStandard();
        rtl::ResetFormatSettings();
        FrameworkTest::TearDown();
    }

    // A click on a day of the calendar's month grid.
    void TagKlicken() {
        // The point is relative to the calendar's size and lies in the lower rows of the grid,
        // away from the 15th that the first test opens on.
        vt::Click(fenster->Kalender, fenster->Kalender->Width() / 2, fenster->Kalender->Height() * 3 / 4);
    }

    TzqForm* seite = nullptr;
    TMV* feld = nullptr;
    void* gebunden = nullptr;
    TKalForm* fenster = nullptr;
    TAuswahl altTermin, altTag;
    int neuAufgebaut = 0;
};

TEST_F(Kalender, AClickWritesThePickedDateWithAFourDigitYearAndCommitsIt) {
    TAuswahl& termin = EDaten->AdrE.Termin[2];
    gebunden = &termin;
    termin.Text = "15.06.2023";
    EXPECT_EQ(f_DatumsFeld(), feld);
    P_KalenderZeigen();
    ASSERT_TRUE(fenster->Visible());
    EXPECT_EQ(fenster->Caption(), "Datum");
    EXPECT_EQ(fenster->Kalender->Date(), rtl::EncodeDate(2023, 6, 15));
    EXPECT_EQ(fenster->ClientWidth(), fenster->Kalender->Width());
    EXPECT_EQ(fenster->ClientHeight(), fenster->Kalender->Height());

    TagKlicken();
    // The test does not assume which day was hit; it reads the date back and only requires that it
    // moved.
    const rtl::TDateTime gewaehlt = fenster->Kalender->Date();
    EXPECT_NE(gewaehlt, rtl::EncodeDate(2023, 6, 15));
    int j, m, t;
    rtl::DecodeDate(gewaehlt, j, m, t);
    char soll[16];
    // The expected text is built from the date's parts and not with DateToStr, so a wrong format
    // setting cannot cancel out on both sides. 5 July 2023 gives "05.07.2023", ten characters plus
    // the terminator in a buffer of 16.
    std::snprintf(soll, sizeof soll, "%02d.%02d.%04d", t, m, j);
    EXPECT_EQ(termin.Text, soll);
    EXPECT_TRUE(Geaendert) << "the picked date is a change of the project";

    // Paging the month writes its date as well; the window stays open for more clicks.
    vt::Click(fenster->Kalender, fenster->Kalender->Width() - 12, 10);
    EXPECT_NE(termin.Text, soll);
    EXPECT_EQ(termin.Text, rtl::DateToStr(fenster->Kalender->Date()));
    EXPECT_EQ(termin.Text.size(), 10u);
    EXPECT_TRUE(fenster->Visible());

    vt::SendKey(VK_ESCAPE, {}, fenster->Kalender);
    EXPECT_FALSE(fenster->Visible());
    // Two clicks and one Esc give a single rebuild, so the page is not rebuilt per click.
    EXPECT_EQ(neuAufgebaut, 1) << "the page shows the new date once it is built again";
}

TEST_F(Kalender, EscLeavesTheFieldAsItWas) {
    TAuswahl& tag = EDaten->AdrE.Tagesdatum;
    gebunden = &tag;
    tag.Text = "01.02.2024";
    P_KalenderZeigen();
    EXPECT_EQ(fenster->Kalender->Date(), rtl::EncodeDate(2024, 2, 1));
    vt::SendKey(VK_ESCAPE, {}, fenster->Kalender);
    EXPECT_FALSE(fenster->Visible());
    EXPECT_EQ(tag.Text, "01.02.2024");
    EXPECT_FALSE(Geaendert);
}

TEST_F(Kalender, OtherFieldsAndTextsThatAreNoDateOpenOnToday) {
    // A record outside EDaten, so a field bound to it has data but does not count as a date field.
    TAuswahl anderes;
    struct Fall {
        const char* was;
        void* gebunden;
        const char* text;
        bool schreibt;
    };
    const Fall faelle[] = {
        {"no date field", &anderes, "01.01.2020", false},
        {"no field", nullptr, "01.01.2020", false},
        {"not a date", &EDaten->AdrE.Termin[2], "morgen", true},
        {"empty", &EDaten->AdrE.Termin[2], "", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        gebunden = f.gebunden;
        // Both records start with the same text, so a date written to the wrong one shows up in
        // the two comparisons after the click.
        anderes.Text = EDaten->AdrE.Termin[2].Text = f.text;
        P_KalenderZeigen();
        EXPECT_EQ(fenster->Kalender->Date(), rtl::Date());
        TagKlicken();
        // With no field at all Termin[2] must stay "01.01.2020"; with "morgen" or an empty text
        // the field is still a date field and takes the clicked date.
        EXPECT_EQ(EDaten->AdrE.Termin[2].Text != f.text, f.schreibt);
        EXPECT_EQ(anderes.Text, f.text);
        fenster->Close();
    }
}

TEST_F(Kalender, F1AsksForTheCalendarsHelp) {
    gebunden = &EDaten->AdrE.Tagesdatum;
    P_KalenderZeigen();
    int nr = 0;
    std::string titel;
    // The lambda refers to locals of this test; TearDown replaces it before another test can call
    // it.
    FensterDienste().HilfeZeigen = [&](int n, const std::string& t, bool) {
        nr = n;
        titel = t;
    };
    vt::SendKey(VK_F1, {}, fenster->Kalender);
    EXPECT_EQ(nr, 10100);
    EXPECT_EQ(titel, "Datum");
    EXPECT_TRUE(fenster->Visible());
}

TEST_F(Kalender, TheAutomaticModesNeverShowIt) {
    gebunden = &EDaten->AdrE.Tagesdatum;
    InteraktiverModus = false;
    P_KalenderZeigen();
    EXPECT_FALSE(fenster->Visible());
}

} // namespace
} // namespace ofenix::testing
