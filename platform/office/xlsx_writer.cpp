/*
 * Loads the workbook-writing part once and keeps the outcome, a writer or a reason for failure, in
 * a function-local static, so later calls neither load again nor retry a failed load.
 */
#include "platform/office/xlsx_writer.h"

#include "platform/win/program_part.h"

namespace office::priv {

namespace {

struct Geladen {
    xlsx::XlsxWriter* writer = nullptr;
    std::string why;
};

Geladen Laden() {
    Geladen g;
    const win::TProgramPart teil = win::OpenProgramPart(xlsx::XlsxWriterFile, xlsx::XlsxWriterEntry);
    if (!teil.folderFound) {
        g.why = "Der Programmordner ist nicht zu finden";
        return g;
    }
    if (!teil.loadError.empty()) {
        g.why = "Die Tabellenausgabe kann nicht geladen werden: " + teil.loadError;
        return g;
    }
    const auto einstieg = reinterpret_cast<xlsx::XlsxWriterFunction>(teil.entry);
    // A missing entry point and a version the part refuses both end as a null writer with the same
    // message.
    g.writer = einstieg ? einstieg(xlsx::XlsxWriterVersion) : nullptr;
    if (!g.writer) g.why = "Die Tabellenausgabe " + teil.file + " geh\xF6rt zu einer anderen Programmversion";
    return g;
}

} // namespace

xlsx::XlsxWriter* TheXlsxWriter(std::string* why) {
    static const Geladen g = Laden();
    if (!g.writer && why) *why = g.why;
    return g.writer;
}

} // namespace office::priv
