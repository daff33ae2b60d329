// A word processor's selection over one story of a document, with the verbs the price
// tool's documents are built with: search and replace, moves by table cell and by line,
// typing, copy and paste, inserting another RTF document, deleting table rows, inline
// pictures, fields, and the font and tab stops of what is typed.
//
// A "line" is one paragraph outside tables or one table row, so moves by line do not
// depend on a page layout. Positions are those of document.h.
#pragma once

#include "platform/rtf/document.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rtf {

class Selection {
public:
    // A header or footer that the document lacks is created empty.
    explicit Selection(Document& doc, StoryKind story = StoryKind::Body);

    int Start() const { return std::min(anchor_, active_); }
    int End() const { return std::max(anchor_, active_); }
    // anchor stays, active is the end that moves when the selection is extended.
    void SetRange(int anchor, int active);
    std::string Text() const;

    // To the start of the story.
    void HomeKey();
    // Searches forward from the start of the selection, ignoring case, and continues from
    // the start of the story; selects the match. False (selection unchanged) when absent.
    bool Find(std::string_view what);
    // Find, then the match is replaced in the format of its first character and the
    // replacement is left selected (collapsed for an empty one).
    bool ReplaceOne(std::string_view what, std::string_view with);
    // Every match in the story; returns how many. The selection keeps its place.
    int ReplaceAll(std::string_view what, std::string_view with);

    // To the next or previous table cell, selecting its content; moving right from the
    // last cell adds a row like the last one. False outside a table or before its first cell.
    bool MoveRightCell();
    bool MoveLeftCell();
    // From the active end down by lines to the start of the target line (in the same
    // table, to the same cell column); extend keeps the anchor. Past the last line the
    // selection goes to the end of the story. Returns the lines moved.
    int MoveDown(int lines, bool extend);
    // To the start of line n (from 1).
    void GoToLine(int line);

    // Replaces the selection and leaves the insertion point after the text. CR LF, CR and
    // LF end paragraphs; tab, \v (line break) and \f (page break) are kept.
    void TypeText(std::string_view utf8);
    void TypeParagraph();

    void Copy();
    void Cut();
    void Paste();
    const Fragment& Clipboard() const { return clipboard_; }

    // Puts the body of an RTF document (all its paragraphs with their ends) in place of the
    // selection. False when the text is not RTF.
    bool InsertFile(std::string_view rtf);
    // Deletes the table rows the selection touches; the insertion point goes to the row
    // that took their place, or after the table. False outside a table.
    bool DeleteRows();
    // An inline picture of a PNG, JPEG or BMP file in place of the selection, the insertion
    // point after it. False for other data.
    bool AddPicture(std::string bytes);
    void InsertField(FieldKind kind);

    // Applied to the selected text, or to the text typed next when nothing is selected.
    void SetFontName(std::string_view name);
    void SetFontSize(double points);
    // Bold off when all of it is bold, else on.
    void ToggleBold();
    void SetFontColor(std::int32_t color);
    // Word's colour index (0 automatic, 1 black, 2 blue ... 16 light grey); others are ignored.
    void SetFontColorIndex(int index);

    // On the paragraphs the selection touches.
    void ClearTabStops();
    void AddTabStop(int position, TabAlign align);

private:
    // Never empty, even when the caller emptied it.
    Story& story();
    const Story& story() const { return doc_.StoryOf(kind_); }
    void Collapse(int pos);
    void Replace(const Fragment& fragment);
    CharFormat TypingFormat() const;
    void ChangeChars(const std::function<void(CharFormat&)>& change);
    // The match of what from pos on (no wrapping); start < 0 when none.
    std::pair<int, int> Search(std::string_view what, int from) const;

    Document& doc_;
    StoryKind kind_;
    int anchor_ = 0;
    int active_ = 0;
    std::optional<CharFormat> typing_;
    Fragment clipboard_;
};

} // namespace rtf
