// The rich edit and the paged layout: putting a long document in and taking it out, a
// printout written line by line into the output control, and pages laid out on a printer.
#include "bench/bench_util.h"
#include "platform/rtf/reader.h"
#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/testing.h"

#include <cstdlib>
#include <string>

namespace {

// About 40 pages: formatted paragraphs with tabs and a table of positions.
std::string LongRtf(int paragraphs, int rows) {
    std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 "
                    "Arial;}}{\\colortbl;\\red0\\green0\\blue255;}";
    for (int i = 0; i < paragraphs; ++i)
        s += "\\pard\\sa120\\tx1134\\tqr\\tx9000\\f0\\fs20 Position " + std::to_string(i) +
             ":\\tab {\\b Edelstahl-Schornstein} \\'f8 150 mm, Gr\\'fc\\'dfe, Wandst\\'e4rke 0,6 mm, doppelwandig"
             " mit W\\'e4rmed\\'e4mmung\\tab{\\cf1 1.234,50}\\par\r\n";
    for (int r = 0; r < rows; ++r)
        s += "\\trowd\\trgaph70\\cellx993\\cellx7655\\cellx9072\\pard\\intbl " + std::to_string(r) +
             "\\cell Reinigungst\\'fcr DN 150\\cell\\qr 99,00\\cell\\row\r\n";
    return s + "\\pard\\par}";
}

} // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("MIVO_ROOT", "/tmp/mivo-bench-rich", 0);
    const std::string rtf = LongRtf(1200, 300);
    const rtf::Document doc = *rtf::ReadRtf(rtf);
    // Shown, as the editors are: the control lays its text out too.
    auto* form = new vcl::TForm(vcl::Application);
    form->SetBounds(0, 0, 800, 600);
    auto* edit = new vcl::TRichEdit(form);
    edit->SetParent(form);
    edit->SetBounds(0, 0, 780, 580);
    form->Show();

    const double inNs = bench::NsPerCall(5, [&](long) { edit->SetDocument(doc); });
    bench::Report("document into the control", inNs / 1e6, "ms");
    const double outNs = bench::NsPerCall(5, [&](long) {
        edit->SetSelStart(0); // any edit drops the kept document
        edit->SetSelText(" ");
        bench::Keep(edit->Document());
    });
    bench::Report("document out of the control (after an edit)", outNs / 1e6, "ms");

    // A printout of 3000 lines written into a shown control: add, select, format, tab
    // stops (the output control of a printout is hidden and lays out nothing meanwhile).
    const double linesNs = bench::NsPerCall(1, [&](long) {
        edit->Clear();
        for (int i = 0; i < 3000; ++i) {
            const int start = edit->GetTextLen() + (i > 0 ? 1 : 0);
            edit->Lines().Add("Zeile " + std::to_string(i) + "\tWert\t" + std::to_string(i * 7));
            edit->SetSelStart(start);
            edit->SetSelLength(5);
            edit->SelAttributes().SetStyle({vcl::fsBold});
            edit->Paragraph().SetTabCount(2);
            edit->Paragraph().SetTab(0, 100);
            edit->Paragraph().SetTab(1, 200);
        }
    });
    bench::Report("3000 formatted output lines", linesNs / 1e6, "ms");

    vcl::testing::UseRecordingPrinters({{"Recorder", 600, 0, 0}}, "Recorder");
    vcl::TPrinter* p = vcl::Printer();
    edit->SetDocument(doc);
    const int total = rtf::StoryLength(doc.body);
    const vcl::TRect rect = vcl::Rect(600, 600, p->PageWidth() - 600, p->PageHeight() - 600);
    int pages = 0;
    const double layoutNs = bench::NsPerCall(1, [&](long) {
        p->BeginDoc();
        for (int pos = 0; pos < total; ++pages) {
            if (pages > 0) p->NewPage();
            pos = edit->FormatRange(p->Canvas(), rect, pos, -1, true).NextChar;
        }
        p->EndDoc();
        vcl::testing::ClearPrinterLog();
    });
    bench::Report("pages laid out", pages, "pages");
    bench::Report("layout per page at 600 dpi", layoutNs / 1e6 / pages, "ms");
    delete form;
    return 0;
}
