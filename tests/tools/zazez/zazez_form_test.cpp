// zazez's window offscreen: the list from the sample file, changing, deleting, searching
// and handing an address over, driven through the window layer.
#include <gtest/gtest.h>

#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/dialogs.h"
#include "tests/tools/tool_fixture.h"
#include "tools/zazez/core/address_file.h"
#include "tools/zazez/forms/main_form.h"

using namespace zazez;
namespace vt = vcl::testing;

namespace {

// Runs zazez's window offscreen and checks both sides of it: what the list and the fields show,
// and what the address file and the hand-over file hold. A test usually fills the address file
// first, since the window reads it on opening, then selects a line, edits fields and clicks a
// button. The list is sorted while the file keeps its own order, so a line's position and its
// record number differ; Edit8 shows the number of the record on display. A deleted record stays in
// the file and only leaves the list.
class ZazezForm : public tooltest::ToolFixture {
  protected:
    // The application owns the form, so the tests never delete it; the fixture's TearDown destroys
    // what is still there, including windows that were merely hidden.
    TForm1* Open() {
        auto* form = new TForm1(vcl::Application);
        form->Show();
        return form;
    }
    int Line(TForm1* form, const std::string& lastName) {
        for (int i = 0; i < form->ListBox1->Items().Count(); ++i)
            if (form->ListBox1->Items().Strings(i).rfind(lastName, 0) == 0) return i;
        return -1;
    }
    std::string Datei() const { return folder + "/zazez.mbf"; }
};

// The window and the file hold one byte per character, while the literals here are UTF-8: "Ärmel"
// shrinks from 6 bytes to 5.
std::string A(std::string_view utf8) {
    return rtl::FromUtf8(utf8, 1252);
}

} // namespace

TEST_F(ZazezForm, ShowsTheSortedListAndTheFirstRecord) {
    CopySample("zazez.mbf");
    TForm1* form = Open();
    EXPECT_EQ(form->Caption(), "Schornsteinfegerdatenbank");
    ASSERT_EQ(form->ListBox1->Items().Count(), 5);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(form->Edit2->Text(), "Brenner");
    EXPECT_EQ(form->Edit8->Text(), "0");
    EXPECT_EQ(form->ListBox1->Items().Strings(4).substr(0, 7), "Zugmann");
    // A click on a line shows its record.
    const int feger = Line(form, "Feger");
    vt::Click(form->ListBox1, 20, form->ListBox1->ItemRect(feger).Top + 2);
    EXPECT_EQ(form->Edit1->Text(), "Petra");
    EXPECT_EQ(form->Edit8->Text(), "3");
    EXPECT_TRUE(errors.empty());
}

// A German list box sorts Ä, Ö and Ü with A, O and U, not behind Z as their code points would.
TEST_F(ZazezForm, NamesWithUmlautsStandBesideTheirBaseLetters) {
    for (const char* name : {"Zugmann", "Zöllner", "Adler", "Ärmel", "Brenner", "Öztürk", "Oberle"}) {
        TZazezAdresse a;
        a.Vorname = A("Eva");
        a.Nachname = A(name);
        AdresseAnhaengen(Datei(), a);
    }
    TForm1* form = Open();
    ASSERT_EQ(form->ListBox1->Items().Count(), 7);
    std::vector<std::string> namen;
    for (int i = 0; i < 7; ++i)
        namen.push_back(rtl::Trim(form->ListBox1->Items().Strings(i).substr(0, 15)));
    EXPECT_EQ(namen, (std::vector<std::string>{A("Adler"), A("Ärmel"), A("Brenner"), A("Oberle"), A("Öztürk"),
                                               A("Zöllner"), A("Zugmann")}));
    // The line still leads to its own record.
    vt::Click(form->ListBox1, 20, form->ListBox1->ItemRect(Line(form, A("Ärmel"))).Top + 2);
    EXPECT_EQ(form->Edit2->Text(), A("Ärmel"));
    EXPECT_EQ(form->Edit8->Text(), "3");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ZazezForm, ChangeWritesTheSelectedRecordAndKeepsTheLine) {
    CopySample("zazez.mbf");
    TForm1* form = Open();
    form->ListBox1->SetItemIndex(Line(form, "Schlotter"));
    // Selecting a line from code does not load its record, so the click handler is called
    // directly. Without it the fields would still show the first record and the change would write
    // those values.
    form->ZeigeClick();
    form->Edit6->SetText("07000 999999");
    vt::Click(form->Button2);
    EXPECT_EQ(AdresseLesen(Datei(), 2).Telefon, "07000 999999");
    EXPECT_EQ(AdresseLesen(Datei(), 2).Vorname, A("Jürgen"));
    EXPECT_EQ(form->ListBox1->ItemIndex(), Line(form, "Schlotter"));
    EXPECT_EQ(AdressenLesen(Datei()).size(), 5u);
}

TEST_F(ZazezForm, ARenamedRecordStaysSelectedWhereTheSortPutsIt) {
    CopySample("zazez.mbf");
    TForm1* form = Open();
    form->ListBox1->SetItemIndex(Line(form, "Brenner"));
    form->ZeigeClick();
    form->Edit2->SetText("Wagner");
    vt::Click(form->Button2);
    EXPECT_EQ(AdresseLesen(Datei(), 0).Nachname, "Wagner");
    EXPECT_EQ(form->ListBox1->ItemIndex(), Line(form, "Wagner"));
    EXPECT_EQ(form->Edit2->Text(), "Wagner") << "the fields show the record just changed";
    EXPECT_EQ(form->Edit8->Text(), "0");
    // Changed once more, it is still that record that changes.
    form->Edit6->SetText("07000 123");
    vt::Click(form->Button2);
    EXPECT_EQ(AdresseLesen(Datei(), 0).Telefon, "07000 123");
    EXPECT_EQ(AdressenLesen(Datei()).size(), 5u);
}

TEST_F(ZazezForm, RecordNumbersAboveNineHundredNinetyNineReachTheRightRecord) {
    // The names run from Name10000 to Name11004, all with five digits, so sorting them as text
    // keeps the order of the numbers. Record 1003 and record 3 share the last three digits 003,
    // which is why both are checked below.
    for (int i = 0; i < 1005; ++i)
        AdresseAnhaengen(Datei(),
                         {"Vorname", "Name" + std::to_string(10000 + i), "Weg 1", "79001", "Ort", "", ""});
    TForm1* form = Open();
    const int line = Line(form, "Name11003");
    ASSERT_GE(line, 0);
    form->ListBox1->SetItemIndex(line);
    form->ZeigeClick();
    EXPECT_EQ(form->Edit8->Text(), "1003");
    form->Edit5->SetText("Neuort");
    vt::Click(form->Button2);
    EXPECT_EQ(AdresseLesen(Datei(), 1003).Ort, "Neuort");
    EXPECT_EQ(AdresseLesen(Datei(), 3).Ort, "Ort"); // the list line's last three digits name it
}

TEST_F(ZazezForm, DeletingTheFirstLineSelectsTheNewFirstLine) {
    CopySample("zazez.mbf");
    TForm1* form = Open();
    vt::Click(form->Button4);
    EXPECT_TRUE(IstGeloescht(AdresseLesen(Datei(), 0)));
    ASSERT_EQ(form->ListBox1->Items().Count(), 4);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(form->Edit2->Text(), "Feger");
    // Deleting a later line selects the one above it.
    form->ListBox1->SetItemIndex(2);
    vt::Click(form->Button4);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 1);
    EXPECT_EQ(form->ListBox1->Items().Count(), 3);
    // The list went from 5 lines to 4 and then 3, but the file still has 5 records. Removing one
    // would shift the numbers of those behind it.
    EXPECT_EQ(AdressenLesen(Datei()).size(), 5u); // places are kept
}

TEST_F(ZazezForm, AnEmptyListShowsChangesAndDeletesNothing) {
    TForm1* form = Open();
    EXPECT_EQ(form->ListBox1->Items().Count(), 0);
    form->Edit2->SetText("Brenner");
    vt::Click(form->Button2);
    vt::Click(form->Button4);
    // Neither change nor delete may create the file when no line is selected, and a file that does
    // not exist yet is no error.
    EXPECT_FALSE(rtl::FileExists(Datei()));
    EXPECT_TRUE(errors.empty());
    vt::Click(form->Button3); // adding makes the file
    EXPECT_EQ(form->ListBox1->Items().Count(), 1);
    EXPECT_EQ(AdresseLesen(Datei(), 0).Nachname, "Brenner");
}

TEST_F(ZazezForm, SearchSelectsTheLastMatchingLine) {
    CopySample("zazez.mbf");
    TForm1* form = Open();
    std::string preset;
    // Set before the click, because the search box is modal and has to be answered while the click
    // is still being handled. The box has no "Message" control, so the fixture passes it on to
    // onModal.
    onModal = [&](vcl::TForm& f) {
        auto* edit = static_cast<vcl::TEdit*>(vt::FindControl(&f, "Edit"));
        preset = edit->Text();
        // In lower case on purpose: the records hold "Talbruck", so the search must ignore case.
        edit->SetText("talbruck");
        vt::Click(vt::FindControl(&f, "OK"));
    };
    vt::Click(form->Button5);
    EXPECT_EQ(preset, "Begriff");
    EXPECT_EQ(form->ListBox1->ItemIndex(), Line(form, "Feger")); // Brenner and Feger live there
    EXPECT_EQ(form->Edit1->Text(), "Petra");
}

TEST_F(ZazezForm, ContinueAndCancelWriteTheHandOverFile) {
    CopySample("zazez.mbf");
    TForm1* form = Open();
    // Changed in the field only and never saved, so finding it in the hand-over file shows that
    // the fields are handed over, not the stored record.
    form->Edit7->SetText("07000 411239");
    vt::Click(form->Button7);
    EXPECT_FALSE(form->Visible());
    std::string bytes = Bytes("Dat4705.dat");
    ASSERT_EQ(bytes.size(), 217u);
    TZazezAdresse uebergabe = AdresseDekodieren(bytes);
    EXPECT_EQ(uebergabe.Nachname, "Brenner");
    EXPECT_EQ(uebergabe.Telefax, "07000 411239");

    TForm1* again = Open();
    vt::Click(again->Button9);
    uebergabe = AdresseDekodieren(Bytes("Dat4705.dat"));
    // Cancelling replaces only the first name with the mark; the rest of the selected record is
    // still written.
    EXPECT_EQ(uebergabe.Vorname, "###");
    EXPECT_EQ(uebergabe.Nachname, "Brenner");
    EXPECT_EQ(uebergabe.Ort, "Talbruck");
}

TEST_F(ZazezForm, UnreadableAddressFileIsReportedAndTheWindowStays) {
    CopySample("zazez.mbf");
    rtl::FileLock lock; // another program holds the file
    ASSERT_TRUE(lock.Acquire(Datei(), rtl::FileLock::Exclusive));
    TForm1* form = Open();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("zazez.mbf"), std::string::npos);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->ListBox1->Items().Count(), 0);
    lock.Release();
    vt::Click(form->Button3); // the next operation works again
    // The 5 sample records plus the new one. The failed read on opening must not have emptied or
    // shortened the file.
    EXPECT_EQ(AdressenLesen(Datei()).size(), 6u);
    EXPECT_EQ(errors.size(), 1u);
}

// The first name "###" is the file's mark of a deleted address and the hand-over's mark of
// a cancelled choice: typed as a name it is refused where it is typed, and the address file
// and the hand-over stay as they were. Names that merely look like it come back whole.
TEST_F(ZazezForm, TheDeletedMarkIsRefusedAsAFirstNameAndLookalikesComeBackWhole) {
    CopySample("zazez.mbf");
    // Only the exact text is refused. A blank before or after it, a fourth character or fewer
    // signs make an ordinary name, so the comparison must not trim.
    const struct {
        std::string vorname;
        bool abgelehnt;
    } faelle[] = {
        {"###", true},
        {" ###", false},
        {"### ", false},
        {"###\xE4", false},
        {"##", false},
        {"#", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.vorname);
        errors.clear();
        TForm1* form = Open();
        // Read anew for each case, since the cases share one file and each accepted name adds a
        // record.
        std::vector<TZazezAdresse> vorher = AdressenLesen(Datei());
        const int zeilen = form->ListBox1->Items().Count();
        form->Edit1->SetText("");
        vt::TypeText(fall.vorname, form->Edit1);
        form->Edit2->SetText("Neu");

        vt::Click(form->Button3); // add
        std::vector<TZazezAdresse> nachher = AdressenLesen(Datei());
        if (fall.abgelehnt) {
            EXPECT_EQ(errors.size(), 1u);
            EXPECT_EQ(nachher, vorher);
            EXPECT_EQ(form->ListBox1->Items().Count(), zeilen);
        } else {
            EXPECT_TRUE(errors.empty());
            ASSERT_EQ(nachher.size(), vorher.size() + 1);
            EXPECT_EQ(nachher.back().Vorname, fall.vorname);
            EXPECT_EQ(form->ListBox1->Items().Count(), zeilen + 1);
        }

        // Change the selected record and hand it over, again typed.
        errors.clear();
        vorher = AdressenLesen(Datei());
        // Taken before the change, because a new name may move the line while the record number
        // stays the same.
        const int nr = std::stoi(form->Edit8->Text());
        form->Edit1->SetText("");
        vt::TypeText(fall.vorname, form->Edit1);
        vt::Click(form->Button2);
        nachher = AdressenLesen(Datei());
        if (fall.abgelehnt) {
            EXPECT_EQ(nachher, vorher);
        } else {
            EXPECT_EQ(nachher[static_cast<std::size_t>(nr)].Vorname, fall.vorname);
        }
        // The previous case may have left this file; once it is removed, its presence can only
        // come from the click below.
        std::filesystem::remove(folder + "/Dat4705.dat");
        form->Edit1->SetText("");
        vt::TypeText(fall.vorname, form->Edit1);
        vt::Click(form->Button7);
        if (fall.abgelehnt) {
            // One error from the change and one from the hand-over, as the list was cleared after
            // adding.
            EXPECT_EQ(errors.size(), 2u);
            EXPECT_FALSE(std::filesystem::exists(folder + "/Dat4705.dat"));
            EXPECT_TRUE(form->Visible());
            form->Close();
        } else {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(AdresseDekodieren(Bytes("Dat4705.dat")).Vorname, fall.vorname);
            EXPECT_FALSE(form->Visible());
        }
    }
}
