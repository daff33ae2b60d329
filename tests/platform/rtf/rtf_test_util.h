// Helpers of the rich-text tests: documents from RTF snippets, a compact dump of a story's
// structure, a deep comparison, and small image files.
#pragma once

#include "platform/rtf/document.h"
#include "platform/rtf/reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace rtf::test {

// Building blocks of documents.
Inline R(std::string text, CharFormat format = {});
Inline Pic(std::string bytes);
Inline Field(FieldKind kind, std::string shown);
Paragraph P(std::vector<Inline> items, ParaFormat format = {}, CharFormat mark = {});
CharFormat Font(std::string name, int charset = 0);
Cell C(std::vector<Paragraph> paragraphs, int edge);

// Reads "{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}" + body + "}".
Document Doc(std::string_view body);

// Blocks one per line: a paragraph as its text ("<pic>", "<page>", "<numpages>" for
// objects), a table as "[a|b][c|d/e]" ('/' between the paragraphs of a cell).
std::string Dump(const Story& story);
inline std::string Dump(const Document& doc) { return Dump(doc.body); }

// Every paragraph, run, format, table and picture byte equal; reports the first difference.
void ExpectSameStory(const Story& a, const Story& b, const std::string& what);
void ExpectSameDocument(const Document& a, const Document& b);

// The runs of a paragraph of the body (top-level paragraphs only).
const Paragraph& Para(const Document& doc, int block);

// A real 3x2 PNG of 150 dpi; a real 2x2 24-bit BMP of 72 dpi; a JPEG of 7x5 with header
// segments only (enough for the size, not for decoding).
std::string Png3x2();
std::string Bmp2x2();
std::string JpegHeader7x5();

std::string Hex(std::string_view bytes);
std::string ReadFixture(const std::string& name);

} // namespace rtf::test
