// Knickplan's windows offscreen: choosing angle, system and width loads the leg from the
// table, the drawing follows the inputs, printing, and the table editor's save.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/rtl/codepage.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"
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
    StartenProg(table + "/");
    EXPECT_EQ(Arbeitsordner(), table);
    StartenProg("");
    EXPECT_EQ(Arbeitsordner(), win::ProgramFolder());
    StartenProg(folder + "/fehlt");
    EXPECT_EQ(Arbeitsordner(), win::ProgramFolder());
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

    // Unchecking the angle changes nothing; a width outside the list keeps the leg.
    vt::Click(form->CheckBox4, 6, 8);
    EXPECT_FALSE(form->CheckBox4->Checked());
    EXPECT_EQ(form->Edit4->Text(), "178");
    vt::Click(form->CheckBox1, 6, 8);
    form->ComboBox1->SetText("170");
    form->ComboBox1Change();
    EXPECT_EQ(form->Edit4->Text(), "141"); // DWZN 15°, DN 200: the typed width is not in the list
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

TEST_F(KnickplanForm, PrintingPrintsTheWindowImageAndRestoresTheLabel) {
    TForm1* form = Open();
    vt::UseRecordingPrinters({{"Recorder", 300, 0, 0}}, "Recorder");
    vt::ClearPrinterLog();
    vt::SetDialogResponder([](vcl::TCommonDialog&) { return true; });
    vt::Click(form->Drucken);
    vt::SetDialogResponder(nullptr);
    const auto& log = vt::PrinterLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].rfind("BeginDoc", 0), 0u);
    EXPECT_EQ(log[1].rfind("StretchDraw", 0), 0u);
    EXPECT_EQ(log[2], "EndDoc");
    EXPECT_EQ(form->Label9->Caption(), "DN");
    EXPECT_TRUE(errors.empty());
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
