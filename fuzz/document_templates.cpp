// Document templates (Tarifo's offers and bills, Roriz's lists, Ofenix's attachments):
// any template that opens takes the edits the programs make, saves, and the saved
// document opens again.
#include "fuzz/fuzz_support.h"
#include "platform/office/word.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Root();
    const std::string vorlage = fuzz::WriteFile("vorlagen/_WORD_KLK.doc", fuzz::Bytes(data, size));
    office::TWordApplication word;
    word.Connect();
    office::TWordDocument* doc = word.Documents().Add(vorlage);
    if (!doc) return 0;
    rtf::Selection& s = doc->Selection();
    s.ReplaceAll("#NAME#", "M\xC3\xBCller & Co {1}");
    s.HomeKey();
    if (s.Find("#")) s.TypeText("Zeile\\par 1");
    s.MoveDown(3, true);
    s.TypeParagraph();
    if (s.MoveRightCell()) {
        s.TypeText("12,50");
        s.MoveLeftCell();
        s.DeleteRows();
    }
    s.Copy();
    s.Paste();
    doc->SeekView(rtf::StoryKind::Header);
    doc->Selection().TypeText("Kopf");
    doc->SeekView(rtf::StoryKind::Body);
    const std::string ziel = fuzz::Root() + "/vorlagen/angebot.rtf";
    FUZZ_CHECK(doc->SaveAs(ziel));
    office::TWordDocuments wieder;
    FUZZ_CHECK(wieder.Open(ziel) != nullptr);
    word.Quit();
    return 0;
}
