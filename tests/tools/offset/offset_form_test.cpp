// Knickplan's windows offscreen: choosing angle, system and width loads the leg from the
// table, the drawing follows the inputs, printing, and the table editor's save.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"
#include "platform/win/machine.h"
#include "tests/tools/tool_fixture.h"
#include "tools/offset/core/leg_table.h"
#include "tools/offset/forms/main_form.h"

using namespace knickplan;
namespace vt = vcl::testing;

namespace {

class KnickplanForm : public tooltest::ToolFixture {
  protected:
    TForm1* Open(bool withTable = true) {
        if (withTable) CopySample("DWSchenkel.Dat");
        StartenProg(folder);
        auto* form = new TForm1(vcl::Application);
        form->Show();
        return form;
    }
    void TearDown() override {
        StartenProg("");
        ToolFixture::TearDown();
    }
};

} // namespace

TEST_F(KnickplanForm, ParameterNamesTheTableFolder) {
    const std::string table = folder + "/tabelle";
    std::filesystem::create_directories(table);
    // The price tool's folder stands in for no parameter, a missing folder and the program
    // folder; where the setup never ran there is none.
    const struct {
        bool registered;
        std::string parameter, folder;
    } cases[] = {
        {true, table + "/", table},  {true, "", folder},       {true, folder + "/fehlt", folder},
        {true, programm, folder},    {true, programm + "/", folder},
        {false, table, table},       {false, "", ""},        {false, programm, ""},
    };
    for (const auto& c : cases) {
        if (!c.registered) win::TRegistry(win::HKEY_LOCAL_MACHINE).DeleteKey(mivo_ofenix_tools::PreistoolSchluessel);
        StartenProg(c.parameter);
        EXPECT_EQ(Arbeitsordner(), c.folder) << c.parameter << (c.registered ? "" : ", not set up");
    }
}

// The same where the program lies in a folder with umlauts (cp1252 inside the program).
TEST_F(KnickplanForm, TheProgramFolderIsNoTableFolderAlsoWithUmlauts) {
    const std::string eigener = std::string(std::getenv("MIVO_ROOT")) + "/B\xFCro M\xFCller & S\xF6hne/programm";
    std::filesystem::create_directories(rtl::OsName(eigener));
    win::SetProgramFolder(eigener);
    for (const std::string& parameter : {eigener, eigener + "/"}) {
        StartenProg(parameter);
        EXPECT_EQ(Arbeitsordner(), folder) << parameter;
    }
    win::SetProgramFolder(programm);
}

TEST_F(KnickplanForm, AngleSystemAndWidthLoadTheLegAndDrawAgain) {
    TForm1* form = Open();
    EXPECT_EQ(form->Caption(), "Versatz zeichnen");
    EXPECT_EQ(form->Edit4->Text(), "137");
    vt::Click(form->berechne);
    ASSERT_EQ(form->Strecken().size(), 24u);
    EXPECT_EQ(form->Strecken()[4].bis, (TPunkt{84, 373})); // the 30° drawing of the example

    vt::Click(form->CheckBox4, 6, 8);
    EXPECT_TRUE(form->CheckBox4->Checked());
    EXPECT_FALSE(form->CheckBox2->Checked());
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_EQ(form->Edit4->Text(), "154"); // DWF 45°, DN 160
    const TStrecke stub = form->Strecken()[5];
    EXPECT_EQ(stub.bis.x - stub.von.x, -(stub.bis.y - stub.von.y)); // 45° up and to the right

    vt::Click(form->RadioButton2, 6, 8);
    EXPECT_EQ(form->Edit4->Text(), "164"); // DWZN 45°
    form->ComboBox1->SetItemIndex(6);
    form->ComboBox1Change();
    EXPECT_EQ(form->Edit4->Text(), "178");              // DWZN 45°, DN 200
    EXPECT_EQ(form->Strecken()[10].von.x, 60 / 5 + 50); // wall-side line stays at the wall

    // Unchecking the angle changes nothing.
    vt::Click(form->CheckBox4, 6, 8);
    EXPECT_FALSE(form->CheckBox4->Checked());
    EXPECT_EQ(form->Edit4->Text(), "178");
    vt::Click(form->CheckBox4, 6, 8);
    EXPECT_EQ(form->Edit4->Text(), "178");
    EXPECT_EQ(form->Bild().meldung, "");
    EXPECT_EQ(form->Bild().strecken.size(), 3u + 21u + 6u);
    // A typed width the table has no column for is told, not drawn with DN 200's leg.
    form->ComboBox1->SetText("170");
    form->ComboBox1Change();
    EXPECT_NE(form->Bild().meldung.find("DN 170 steht nicht in der Liste"), std::string::npos)
        << form->Bild().meldung;
    EXPECT_EQ(form->Bild().strecken.size(), 3u + 6u); // obstacle and dimensions only
    EXPECT_EQ(VersatzLegende(form->Eingaben(), form->Bild().s).find("Schenkel 178"), std::string::npos);
    // Typed as the list writes it, the width loads its leg again.
    form->ComboBox1->SetText("0250");
    form->ComboBox1Change();
    EXPECT_EQ(form->Edit4->Text(), "196") << "DWZN 45\xB0, DN 250";
    EXPECT_EQ(form->Bild().meldung, "");
    EXPECT_TRUE(errors.empty());
}

TEST_F(KnickplanForm, BadInputIsReportedOnceAndTheLastDrawingStays) {
    TForm1* form = Open();
    vt::Click(form->berechne);
    const std::vector<TStrecke> vorher = form->Strecken();
    form->Edit1->SetText("drei Meter");
    form->Repaint();
    vt::Pump(20);
    EXPECT_TRUE(errors.empty()); // a repaint shows no error box
    vt::Click(form->berechne);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("drei Meter"), std::string::npos);
    EXPECT_EQ(form->Strecken(), vorher);
}

namespace {

// The printed texts of a recorded job, in order (code page 1252).
std::vector<std::string> GedruckteTexte(const std::vector<std::string>& log) {
    std::vector<std::string> texte;
    for (const std::string& z : log) {
        if (z.rfind("TextOut", 0) != 0 && z.rfind("DrawText", 0) != 0) continue;
        const std::size_t von = z.find('"');
        const std::size_t bis = z.find("\" font");
        if (von != std::string::npos && bis != std::string::npos) texte.push_back(z.substr(von + 1, bis - von - 1));
    }
    return texte;
}

std::string Pdftotext() {
    if (const char* pfad = std::getenv("PATH")) {
        std::stringstream ordner(pfad);
        for (std::string o; std::getline(ordner, o, ':');)
            if (std::filesystem::exists(o + "/pdftotext")) return o + "/pdftotext";
    }
    return {};
}

} // namespace

// The printout is the drawing as lines and its words and figures as text on the page, not
// a picture of the window: a PDF of it can be searched and its figures copied.
TEST_F(KnickplanForm, PrintingPutsTheDrawingAsLinesAndItsFiguresAsText) {
    TForm1* form = Open();
    vt::UseRecordingPrinters({{"Recorder", 300, 0, 0}}, "Recorder");
    vcl::Printer()->SetPrinterByName("Recorder");
    vt::ClearPrinterLog();
    vt::ClearPrinterOverprints();
    vt::SetDialogResponder([](vcl::TCommonDialog&) { return true; });
    vt::Click(form->Drucken);
    vt::SetDialogResponder(nullptr);
    EXPECT_TRUE(errors.empty());
    const std::vector<std::string> log = vt::PrinterLog();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front().rfind("BeginDoc", 0), 0u);
    EXPECT_EQ(log.back(), "EndDoc");
    for (const std::string& z : log) {
        EXPECT_EQ(z.find("StretchDraw"), std::string::npos) << z;
        EXPECT_EQ(z.rfind("Draw ", 0), std::string::npos) << z;
    }

    // Heading, system and width, the two heights at their dimension lines, and the line
    // under the drawing: DN 160, 2 x 30°, leg 137; the stub 137 - 50 = 87 twice and the
    // fitting 760 run at 30°, so the offset is sin 30° x 934 = 467 mm.
    const std::vector<std::string> texte = GedruckteTexte(log);
    std::string alle;
    for (const std::string& t : texte)
        alle += t + "\n";
    for (const std::string& t : {std::string("Versatz zeichnen"), std::string("DW / FU   DN 160 mm"),
                                 std::string("1500"), std::string("3000")})
        EXPECT_EQ(std::count(texte.begin(), texte.end(), t), 1) << t << "\n" << alle;
    for (const std::string& t : {rtl::FromUtf8("2 x 30°"), std::string("Schenkel 137 mm"),
                                 rtl::FromUtf8("Einbaulänge 760 mm"), std::string("Versatz 467 mm"),
                                 std::string("Wandabstand 60 mm"), std::string("Hindernis 3000 x 400 mm")})
        EXPECT_NE(alle.find(t), std::string::npos) << t << "\n" << alle;
    EXPECT_TRUE(vt::PrinterOverprints().empty()) << vt::PrinterOverprints().front();

    // The lines are the window's, all scaled by one factor into the frame on the page.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<std::array<int, 4>> linien;
    for (const std::string& z : log) {
        int a, b, c, d;
        if (std::sscanf(z.c_str(), "LineTo %d,%d %d,%d", &a, &b, &c, &d) == 4) linien.push_back({a, b, c, d});
        if (z.rfind("Rectangle ", 0) == 0) {
            ASSERT_EQ(std::sscanf(z.c_str(), "Rectangle %d,%d %d,%d", &x1, &y1, &x2, &y2), 4) << z;
        }
    }
    const std::vector<TStrecke>& strecken = form->Bild().strecken;
    ASSERT_EQ(linien.size(), strecken.size());
    ASSERT_EQ(strecken.size(), 30u);
    const double f = (x2 - x1) / static_cast<double>(ZeichenBreite);
    EXPECT_NEAR((y2 - y1) / static_cast<double>(ZeichenHoehe), f, 0.01);
    EXPECT_GT(f, 2.5); // 300 dpi: wider than the window's 96
    EXPECT_LE(x2, 2480 - 177); // inside the right margin of 15 mm
    EXPECT_LE(y2, 3508 - 177);
    for (std::size_t i = 0; i < linien.size(); ++i) {
        EXPECT_NEAR(linien[i][0], x1 + strecken[i].von.x * f, 1.0) << i;
        EXPECT_NEAR(linien[i][1], y1 + strecken[i].von.y * f, 1.0) << i;
        EXPECT_NEAR(linien[i][2], x1 + strecken[i].bis.x * f, 1.0) << i;
        EXPECT_NEAR(linien[i][3], y1 + strecken[i].bis.y * f, 1.0) << i;
    }

    // An offset that cannot pass the obstacle prints the obstacle and the reason.
    form->Edit2->SetText("800");
    vt::ClearPrinterLog();
    form->Ausdrucken();
    const std::vector<std::string> meldung = GedruckteTexte(vt::PrinterLog());
    EXPECT_TRUE(std::any_of(meldung.begin(), meldung.end(),
                            [](const std::string& t) { return t.find("527 mm von der Wand") != std::string::npos; }));
    EXPECT_EQ(std::count_if(vt::PrinterLog().begin(), vt::PrinterLog().end(),
                            [](const std::string& z) { return z.rfind("LineTo", 0) == 0; }),
              9);

    // A field that is no number is named and nothing is printed.
    form->Edit2->SetText("breit");
    vt::ClearPrinterLog();
    vt::SetDialogResponder([](vcl::TCommonDialog&) { return true; });
    vt::Click(form->Drucken);
    vt::SetDialogResponder(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("breit"), std::string::npos);
    EXPECT_TRUE(vt::PrinterLog().empty());
    EXPECT_EQ(form->Label9->Caption(), "DN");
}

// A PDF reader finds the words and figures of the printout.
TEST_F(KnickplanForm, APdfReaderFindsTheTextsOfThePrintout) {
    const std::string pdftotext = Pdftotext();
    if (pdftotext.empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TForm1* form = Open();
    ASSERT_TRUE(vcl::Printer()->SetPrinterByName(vcl::PdfPrinterName));
    const std::string pdf = folder + "/Versatz zeichnen.pdf";
    vcl::Printer()->SetFileName(pdf);
    form->Ausdrucken();
    // Kept for a look with a PDF viewer when asked for.
    if (const char* ordner = std::getenv("MIVO_PDF_DIR"))
        std::filesystem::copy_file(pdf, std::string(ordner) + "/Versatz zeichnen.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    const std::string befehl = "'" + pdftotext + "' -enc UTF-8 '" + pdf + "' '" + folder + "/gelesen.txt'";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    const std::string gelesen = Bytes("gelesen.txt");
    for (const char* t : {"Versatz zeichnen", "DW / FU", "DN 160 mm", "1500", "3000", "Einbaulänge 760 mm",
                          "Versatz 467 mm", "2 x 30°"})
        EXPECT_NE(gelesen.find(t), std::string::npos) << t << "\n" << gelesen;
    vcl::Printer()->SetFileName("");
}

TEST_F(KnickplanForm, TheTableButtonOpensTheLegTableEditor) {
    TForm1* form = Open();
    ASSERT_TRUE(form->Tabelle->Visible());
    vcl::TForm* gezeigt = nullptr;
    vt::SetModalResponder([&](vcl::TForm& f) {
        gezeigt = &f;
        f.Close();
    });
    vt::Click(form->Tabelle);
    vt::SetModalResponder(nullptr);
    EXPECT_EQ(gezeigt, form->Form2);
}

TEST_F(KnickplanForm, TableEditorChecksEveryCellBeforeItWrites) {
    TForm1* form = Open();
    TForm2* editor = form->Form2;
    vcl::TStringGrid* grid = editor->StringGrid1;
    EXPECT_EQ(grid->Cells(0, 0), "Winkel / DN");
    EXPECT_EQ(grid->Cells(1, 0), "   080");
    EXPECT_EQ(grid->Cells(0, 1), rtl::FromUtf8("DWF 15°"));
    EXPECT_EQ(grid->Cells(5, 2), "137,00");

    const std::string vorher = Bytes("DWSchenkel.Dat");
    grid->SetCells(1, 1, "");
    grid->SetCells(5, 2, "einhundert");
    vt::Click(editor->speichern);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("DN 160"), std::string::npos);
    EXPECT_EQ(Bytes("DWSchenkel.Dat"), vorher); // nothing written
    EXPECT_EQ(grid->Cells(1, 1), "");           // and the cells as typed

    grid->SetCells(5, 2, "140,4");
    vt::Click(editor->speichern);
    EXPECT_EQ(errors.size(), 1u);
    const TSchenkelTabelle t = SchenkelTabelleLesen(folder + "/DWSchenkel.Dat");
    EXPECT_EQ(t[SchenkelIndex(2, 5)], 140);
    EXPECT_EQ(t[SchenkelIndex(1, 1)], 0);
    EXPECT_EQ(grid->Cells(1, 1), "  0,00");
    EXPECT_EQ(Bytes("DWSchenkel.Dat").size(), 340u);

    form->ComboBox1Change(); // FU, 30°, DN 160
    EXPECT_EQ(form->Edit4->Text(), "140");
}

TEST_F(KnickplanForm, TheDrawingShowsTheLegTheTableHoldsAtStartAndAfterTheEditor) {
    // The user's table: DWF 30° at DN 160 is 150, not the shipped 137.
    CopySample("DWSchenkel.Dat");
    TSchenkelTabelle t = SchenkelTabelleLesen(folder + "/DWSchenkel.Dat");
    t[SchenkelIndex(2, 5)] = 150;
    SchenkelTabelleSchreiben(folder + "/DWSchenkel.Dat", t);
    TForm1* form = Open(false);
    EXPECT_EQ(form->Edit4->Text(), "150");
    vt::Click(form->berechne);
    // The centre line's leg above the elbow: 150 mm at 1 pixel = 5 mm.
    EXPECT_EQ(form->Strecken()[4].von.y - form->Strecken()[4].bis.y, 30);

    // Saved in the editor for the chosen system, angle and width: drawn when it closes.
    vt::SetModalResponder([&](vcl::TForm& f) {
        form->Form2->StringGrid1->SetCells(5, 2, "160");
        vt::Click(form->Form2->speichern);
        f.Close();
    });
    vt::Click(form->Tabelle);
    vt::SetModalResponder(nullptr);
    EXPECT_EQ(form->Edit4->Text(), "160");
    EXPECT_EQ(form->Strecken()[4].von.y - form->Strecken()[4].bis.y, 32);
    EXPECT_TRUE(errors.empty());
}

TEST_F(KnickplanForm, MissingTableIsReportedAndTheProgramStillStarts) {
    TForm1* form = Open(false);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("DWSchenkel.Dat"), std::string::npos);
    vt::Click(form->berechne);
    EXPECT_EQ(form->Strecken().size(), 24u); // drawn with the leg it started with
    vt::Click(form->CheckBox1, 6, 8);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(form->Edit4->Text(), "137");
}

TEST_F(KnickplanForm, TheWindowDrawsInsideItsAreaWithDimensionsOrTheMessage) {
    TForm1* form = Open();
    std::vector<std::string> log;
    vt::RecordCanvas(form->Canvas(), &log);
    const auto zeichnen = [&] {
        log.clear();
        vt::Click(form->berechne);
        form->Repaint();
        vt::Pump(20);
    };
    const auto texte = [&] {
        std::string alle;
        for (const std::string& l : log)
            if (l.rfind("TextOut", 0) == 0 || l.rfind("DrawText", 0) == 0) alle += l + "\n";
        return alle;
    };
    // The lines of the last repaint, which begins with the frame.
    const auto linien = [&] {
        int n = 0;
        std::size_t start = 0;
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].rfind("Rectangle 0,0 ", 0) == 0) start = i;
        for (std::size_t i = start; i < log.size(); ++i) {
            const std::string& l = log[i];
            if (l.rfind("LineTo ", 0) != 0) continue;
            ++n;
            int x1, y1, x2, y2;
            EXPECT_EQ(std::sscanf(l.c_str(), "LineTo %d,%d %d,%d", &x1, &y1, &x2, &y2), 4) << l;
            for (int x : {x1, x2})
                EXPECT_TRUE(x >= 0 && x <= ZeichenBreite) << l;
            for (int y : {y1, y2})
                EXPECT_TRUE(y >= 0 && y <= ZeichenHoehe) << l;
        }
        return n;
    };

    zeichnen();
    EXPECT_EQ(linien(), 30);
    EXPECT_NE(texte().find("\"1500\""), std::string::npos) << texte();
    EXPECT_NE(texte().find("\"3000\""), std::string::npos);
    EXPECT_NE(texte().find("1 Pixel = 6 mm"), std::string::npos);

    form->Edit2->SetText("800");
    zeichnen();
    EXPECT_EQ(linien(), 9); // the obstacle, the roof line and the dimensions
    EXPECT_NE(texte().find("527 mm von der Wand"), std::string::npos) << texte();
    vt::RecordCanvas(form->Canvas(), nullptr);
    EXPECT_TRUE(errors.empty());
}
