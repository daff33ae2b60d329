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
