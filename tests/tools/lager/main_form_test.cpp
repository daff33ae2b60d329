// Roriz's window offscreen, driven through the window layer with the sample stock.
#include "platform/db/table.h"
#include "platform/rtl/datetime.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/testing.h"
#include "platform/win/machine.h"
#include "platform/win/outside_programs.h"
#include "platform/win/registry.h"
#include "tests/support/read_only_folder.h"
#include "tests/tools/lager/lager_fixture.h"
#include "tools/shared/price_tool_folder.h"
#include "tools/lager/core/stock_lists.h"
#include "tools/lager/forms/main_form.h"

#include <functional>
#include <map>

using namespace roriz;
namespace vt = vcl::testing;

namespace {

// Runs the window without a user. Modal forms go to Antworten, which answers from what the test
// has put into aktionen and eingabe and collects the message texts in meldungen. A test therefore
// sets both before the click: the click returns only once the dialogs it opened are closed.
class LagerFenster : public lagertest::LagerTest {
  protected:
    void SetUp() override {
        LagerTest::SetUp();
        // The stock lies in the price tool's folder the setup registered, whatever the
        // current folder; the program folder is another.
        win::SetProgramFolder(win::MachineRoot() + "/programm");
        {
            win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
            ASSERT_TRUE(reg.OpenKey(mivo_ofenix_tools::PreistoolSchluessel, true));
            reg.WriteString("Ort", dir_ + "/");
        }
        Probe("QLAGER.DAT");
        Probe("QLAGER.DBF");
        programme.Spreadsheet = Recorder("calc");
        programme.Opener = Recorder("opener");
        programme.TextEditor = Recorder("editor");
        ASSERT_TRUE(win::SaveOutsidePrograms(programme));
        vt::SetModalResponder([this](vcl::TForm& f) { Antworten(f); });
    }
    void TearDown() override {
        // Windows go first, while the folders and the registry key they were opened with still
        // exist.
        vt::DestroyAllForms();
        win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey(mivo_ofenix_tools::PreistoolSchluessel);
        win::SetProgramFolder("");
        LagerTest::TearDown();
    }
    TForm1* Oeffnen() {
        auto* form = new TForm1(vcl::Application);
        form->Show();
        return form;
    }
    // Message boxes are recorded, then the action for their text runs and they are closed.
    void Antworten(vcl::TForm& f) {
        // A form with a control named Message counts as a message box. Its text is recorded before
        // the action runs, so an action finds its own message as the last in meldungen. An action
        // stays in the map and runs again each time the same text appears.
        if (vcl::TControl* text = vt::FindControl(&f, "Message")) {
            meldungen.push_back(text->Caption());
            if (auto a = aktionen.find(text->Caption()); a != aktionen.end()) a->second();
            f.SetModalResult(vcl::mrOk);
        } else if (eingabe) {
            // Nothing closes the form here: the handler has to, as the tests do by clicking OK.
            eingabe(f);
        } else {
            f.SetModalResult(vcl::mrCancel);
        }
    }
    win::TOutsidePrograms programme;
    std::vector<std::string> meldungen;
    std::map<std::string, std::function<void()>> aktionen;
    std::function<void(vcl::TForm&)> eingabe;
};

const std::string kWeiter(WeiterText);
const std::string kWarte(WarteText);

TEST_F(LagerFenster, TheStockNameIsKeptInNameDat) {
    TForm1* form = Oeffnen();
    EXPECT_EQ(form->Caption(), "Roriz");
    // Opening alone already writes the file with the default name.
    EXPECT_EQ(Content(Path("Name.Dat")), "Q-Roriz\r\n");
    EXPECT_EQ(form->Button1->Caption(), "Q-Roriz");

    eingabe = [](vcl::TForm& f) {
        EXPECT_EQ(f.Caption(), "Eingabe");
        EXPECT_EQ(vt::FindControl(&f, "Prompt")->Caption(), "Benutzername ");
        auto* edit = static_cast<vcl::TEdit*>(vt::FindControl(&f, "Edit"));
        EXPECT_EQ(edit->Text(), "Q-Roriz");
        // The literal is split after \xFC because a hex escape takes in every hex digit that
        // follows, and d is one. The byte is ü in the one-byte code page the file is kept in.
        edit->SetText("Lager S\xFC"
                      "d");
        vt::Click(vt::FindControl(&f, "OK"));
    };
    vt::Click(form->Button1);
    EXPECT_EQ(Content(Path("Name.Dat")), "Lager S\xFC"
                                         "d\r\n");
    EXPECT_EQ(form->Button1->Caption(), "Lager S\xFC"
                                        "d");
    EXPECT_TRUE(meldungen.empty());
}

// The name is shown whole on its button: a long one in a smaller size, a short one as large
// as before.
TEST_F(LagerFenster, ALongStockNameFitsItsButton) {
    TForm1* form = Oeffnen();
    const auto breite = [form](const std::string& text) {
        vcl::TCanvas& c = form->Canvas();
        c.Font().Assign(form->Button1->Font());
        return c.TextWidth(text);
    };
    EXPECT_EQ(form->Button1->Font().Size(), 16);
    const std::string lang = "Lager S\xFC" "d-Ost Gr\xF6\xDF" "e Halle 2";
    EXPECT_GT(breite(lang), form->Button1->Width()) << "at 16 points it would be cut";
    eingabe = [&lang](vcl::TForm& f) {
        static_cast<vcl::TEdit*>(vt::FindControl(&f, "Edit"))->SetText(lang);
        vt::Click(vt::FindControl(&f, "OK"));
    };
    vt::Click(form->Button1);
    EXPECT_EQ(form->Button1->Caption(), lang);
    EXPECT_LT(form->Button1->Font().Size(), 16);
    EXPECT_GE(form->Button1->Font().Size(), 8);
    // The same text that was too wide above now fits, as breite measures with the button's font,
    // which has become smaller. 16 of the button's width must stay free.
    EXPECT_LE(breite(lang), form->Button1->Width() - 16);

    // Read again at the next start, and back to full size for a short name.
    vt::DestroyAllForms();
    vt::SetModalResponder([this](vcl::TForm& f) { Antworten(f); });
    form = Oeffnen();
    EXPECT_LE(breite(lang), form->Button1->Width() - 16);
    eingabe = [](vcl::TForm& f) {
        static_cast<vcl::TEdit*>(vt::FindControl(&f, "Edit"))->SetText("Lager 3");
        vt::Click(vt::FindControl(&f, "OK"));
    };
    vt::Click(form->Button1);
    EXPECT_EQ(form->Button1->Font().Size(), 16);
}

// What the button shows is the name as typed: "&" is no shortcut mark there, and a name too
// long even at 8 points keeps its beginning and ends in an ellipsis instead of losing both ends.
TEST_F(LagerFenster, TheStockNameButtonShowsTheNameAsTyped) {
    TForm1* form = Oeffnen();
    std::string name;
    eingabe = [&name](vcl::TForm& f) {
        static_cast<vcl::TEdit*>(vt::FindControl(&f, "Edit"))->SetText(name);
        vt::Click(vt::FindControl(&f, "OK"));
    };
    name = "Meier & S\xF6hne";
    vt::Click(form->Button1);
    EXPECT_EQ(Content(Path("Name.Dat")), "Meier & S\xF6hne\r\n");
    // The file keeps the single &; only the caption doubles it, as a button shows && as one &.
    EXPECT_EQ(form->Button1->Caption(), "Meier && S\xF6hne");
    EXPECT_EQ(form->Button1->Font().Size(), 16);

    name = "Lager S\xFC" "d; \"Halle 2\" \x96 Au\xDF" "enlager Nord-West mit einem sehr langen Namen f\xFC" "r alle Regale";
    vt::Click(form->Button1);
    EXPECT_EQ(Content(Path("Name.Dat")), name + "\r\n");
    const std::string gezeigt = form->Button1->Caption();
    EXPECT_EQ(form->Button1->Font().Size(), 8);
    // Guards back() and the size() - 1 below, and shows that more than the ellipsis is left.
    ASSERT_GT(gezeigt.size(), 10u);
    // 0x85 is the ellipsis in Windows-1252, a single byte, so dropping one character leaves the
    // kept part of the name. That part can be compared with name directly, as this one has no & to
    // double.
    EXPECT_EQ(gezeigt.back(), '\x85');
    EXPECT_EQ(name.rfind(gezeigt.substr(0, gezeigt.size() - 1), 0), 0u) << gezeigt;
    vcl::TCanvas& c = form->Canvas();
    c.Font().Assign(form->Button1->Font());
    EXPECT_GT(c.TextWidth(name), form->Button1->Width() - 16) << "the whole name does not fit";
    EXPECT_LE(c.TextWidth(gezeigt), form->Button1->Width() - 16);
}

TEST_F(LagerFenster, SpreadsheetExchangeCorrectsTheStock) {
    // Read before the exchange, as the comparison at the end needs the old records; the two
    // ASSERTs pin the row and the quantity the correction is worked from.
    const std::vector<TLagerSatz> vorher = LagerLesen(Path("QLAGER.DAT"));
    ASSERT_EQ(vorher.front().ArtID, "DW-130-1000");
    ASSERT_EQ(vorher.front().Ist, "4");
    TForm1* form = Oeffnen();
    aktionen[kWeiter] = [&] {
        db::TTable t;
        TabelleWaehlen(t);
        t.Open();
        EXPECT_EQ(t.RecordCount(), static_cast<int>(vorher.size()));
        EXPECT_FALSE(rtl::FileExists(log_)) << "the spreadsheet starts after the message";
    };
    aktionen[kWarte] = [&] {
        EXPECT_EQ(Calls(1), "calc [" + Path("QLAGER.DBF") + "]\n");
        // Stands for the user's edit while the spreadsheet is open: 4 in stock and -2 to add give
        // the 2 expected below.
        Bearbeiten("DW-130-1000", "PLUS_MINUS", "-2");
    };
    vt::Click(form->Lesen);
    EXPECT_EQ(meldungen, (std::vector<std::string>{kWeiter, kWarte}));
    std::vector<TLagerSatz> erwartet = vorher;
    erwartet.front().Ist = "2";
    EXPECT_EQ(LagerLesen(Path("QLAGER.DAT")), erwartet);
}

// However the exchange fails, the stock file stays as it was and the error is shown.
TEST_F(LagerFenster, AFailedExchangeKeepsTheStockFile) {
    const std::string bestand = Content(Path("QLAGER.DAT"));
    // The number in meldungen counts the boxes up to and including the error. Without a
    // spreadsheet the wait message never comes, which leaves 2; in the other cases the failure
    // follows it, which gives 3.
    const struct {
        const char* fall;
        std::function<void()> vorbereiten;
        std::function<void()> imTabellenprogramm;
        std::size_t meldungen;
    } faelle[] = {
        {"no spreadsheet program",
         [&] {
             programme.Spreadsheet = Path("bin/fehlt");
             ASSERT_TRUE(win::SaveOutsidePrograms(programme));
         },
         {},
         2},
        {"a correction of no number",
         {},
         [&] {
             Bearbeiten("DW-130-1000", "IST", "viele");
             // With a correction of 1 the exchange has to calculate with "viele", which is no
             // number.
             Bearbeiten("DW-130-1000", "PLUS_MINUS", "1");
         },
         3},
        {"the table gone", {}, [&] { rtl::DeleteFile(Path("QLAGER.DBF")); }, 3},
    };
    // One form serves all cases, so each failure must also leave it able to run the next exchange.
    TForm1* form = Oeffnen();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Each pass begins with a fresh table and a spreadsheet that starts, since the first case
        // leaves a missing program behind and the last one deletes the table.
        Probe("QLAGER.DBF");
        programme.Spreadsheet = Path("bin/calc");
        ASSERT_TRUE(win::SaveOutsidePrograms(programme));
        if (f.vorbereiten) f.vorbereiten();
        meldungen.clear();
        aktionen.clear();
        if (f.imTabellenprogramm) aktionen[kWarte] = f.imTabellenprogramm;
        vt::Click(form->Lesen);
        ASSERT_EQ(meldungen.size(), f.meldungen);
        EXPECT_EQ(meldungen.front(), kWeiter);
        EXPECT_NE(meldungen.back(), kWarte) << "an error message ends it";
        EXPECT_EQ(Content(Path("QLAGER.DAT")), bestand);
    }
}

TEST_F(LagerFenster, OrderRunSavesAndShowsTheListOfTheDay) {
    TForm1* form = Oeffnen();
    vt::Click(form->Button4);
    EXPECT_TRUE(meldungen.empty());
    const std::string datei = Path(DokumentName(TListenArt::Bestellung, rtl::Date()) + ".doc");
    EXPECT_TRUE(rtl::FileExists(datei));
    EXPECT_EQ(Calls(1), "opener [" + datei + "]\n");
}

TEST_F(LagerFenster, TheTextExportButtonWritesLagerTxtAndOpensItInTheEditor) {
    TForm1* form = Oeffnen();
    ASSERT_TRUE(form->TextExport->Visible());
    bool editorVorDerErstenMeldung = false;
    aktionen[kWeiter] = [&] {
        // Both messages have the same text and so run this action twice; the count singles out the
        // first, when no log may exist yet.
        if (meldungen.size() == 1) editorVorDerErstenMeldung = rtl::FileExists(log_);
    };
    vt::Click(form->TextExport);
    EXPECT_EQ(meldungen, (std::vector<std::string>{kWeiter, kWeiter}));
    EXPECT_FALSE(editorVorDerErstenMeldung) << "the editor starts after the first message";
    const std::vector<TLagerSatz> saetze = LagerLesen(Path("QLAGER.DAT"));
    ASSERT_FALSE(saetze.empty());
    const std::string text = Content(Path("lager.txt"));
    EXPECT_EQ(text.rfind(TextZeile(saetze.front()) + "\r\n", 0), 0u) << text;
    EXPECT_EQ(Calls(1), "editor [" + Path("lager.txt") + "]\n");
}

} // namespace

namespace {

TEST_F(LagerFenster, InstalledWithThePriceToolItKeepsItsStockThereAndLeavesTheProgramFolderAlone) {
    const std::string programm = std::string(std::getenv("MIVO_ROOT")) + "/programm";
    ASSERT_TRUE(rtl::ForceDirectories(programm));
    // A second stock beside the program: a tool that preferred it would write its list here and be
    // caught by Changes().
    ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/QLAGER.DAT", programm + "/QLAGER.DAT", false));
    {
        win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(mivo_ofenix_tools::PreistoolSchluessel, true));
        reg.WriteString("Ort", dir_ + "/");
    }
    win::SetProgramFolder(programm);
    mivotest::ReadOnlyFolder schreibgeschuetzt(programm);
    TForm1* form = Oeffnen();
    vt::Click(form->Button4);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(rtl::FileExists(Path(DokumentName(TListenArt::Bestellung, rtl::Date()) + ".doc")));
    EXPECT_EQ(schreibgeschuetzt.Changes(), std::vector<std::string>{});
    win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey(mivo_ofenix_tools::PreistoolSchluessel);
}

} // namespace

namespace {

// Where the setup never ran there is no folder of the user's for the stock: Roriz says the
// setup comes first and creates nothing, neither in the program folder it was started
// from nor anywhere else.
TEST_F(LagerFenster, NotSetUpItNamesTheSetupAndLeavesTheProgramFolderAlone) {
    // Undoes the registration made in SetUp; the two stock files put beside the program below must
    // not be taken as a substitute.
    win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey(mivo_ofenix_tools::PreistoolSchluessel);
    const std::string programm = win::ProgramFolder();
    ASSERT_TRUE(rtl::ForceDirectories(programm));
    for (const char* name : {"QLAGER.DAT", "QLAGER.DBF"})
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, programm + "/" + name, false));
    // The working folder belongs to the whole process, so it is kept and put back right after the
    // clicks, before an ASSERT can leave the test. While it points to the program folder, a file
    // written by a bare name would land there and be noticed.
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(programm);
    mivotest::ReadOnlyFolder schreibgeschuetzt(programm);

    TForm1* form = Oeffnen();
    // The start and these four clicks together may give one message, so the buttons must not
    // repeat it.
    for (vcl::TButton* knopf : {form->Button1, form->Button4, form->Bestand, form->TextExport})
        vt::Click(knopf);
    std::filesystem::current_path(vorher);

    EXPECT_TRUE(form->StartFehler());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].rfind("Roriz ist auf diesem Rechner noch nicht eingerichtet", 0), 0u) << meldungen[0];
    EXPECT_NE(meldungen[0].find("montano /S"), std::string::npos) << meldungen[0];
    EXPECT_EQ(schreibgeschuetzt.Changes(), std::vector<std::string>{});
    // A normal start writes this file at once, so its absence shows that the folder registered
    // before was left alone too.
    EXPECT_FALSE(rtl::FileExists(Path("Name.Dat")));
}

} // namespace
