/*
 * Edits one story of a document through a pair of character positions. Operations turn these into
 * places in the story with Locate, Paragraphs or Lines, or hand them to the range functions of the
 * document model, and set anchor_ and active_ again from the results. Each paragraph takes its
 * length plus one for its end, and cells are counted through row by row, so one number addresses
 * text inside and outside tables. typing_ holds a format chosen with nothing selected; moving the
 * selection discards it, while typing keeps it.
 */
#include "platform/rtf/selection.h"

#include "platform/rtf/picture.h"
#include "platform/rtf/reader.h"
#include "platform/rtf/text.h"

#include <algorithm>
#include <cmath>

namespace rtf {

namespace {

struct ParaRef {
    int start;
    const Paragraph* paragraph;
};

// The pointers lead into the story itself, so the list is good only until the story changes. For
// paragraphs of 5 and 3 characters the starts are 0 and 6, as the end of the first takes a
// position too.
std::vector<ParaRef> Paragraphs(const Story& story) {
    std::vector<ParaRef> out;
    int pos = 0;
    const auto add = [&](const Paragraph& p) {
        out.push_back(ParaRef{pos, &p});
        pos += p.Length() + 1;
    };
    for (const Block& b : story) {
        if (const auto* p = std::get_if<Paragraph>(&b)) {
            add(*p);
            continue;
        }
        for (const Row& r : std::get<Table>(b).rows)
            for (const Cell& c : r.cells)
                for (const Paragraph& p : c.paragraphs) add(p);
    }
    return out;
}

std::u32string Folded(std::string_view utf8) {
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) out += FoldCase(NextChar(utf8, i));
    return out;
}

// A picture or field becomes one U+FFFC and folding maps each character to exactly one, so an
// index in the result serves Search as an offset in the paragraph. The placeholder also keeps
// ordinary text from matching across a picture.
std::u32string FoldedParagraph(const Paragraph& p) {
    std::u32string out;
    for (const Inline& in : p.items) {
        if (in.kind == Inline::Kind::Text) out += Folded(in.text);
        else out += U'\uFFFC';
    }
    return out;
}

struct Line {
    int start;
    int block;
    int row; // -1 for a paragraph
};

std::vector<Line> Lines(const Story& story) {
    std::vector<Line> lines;
    int pos = 0;
    for (std::size_t b = 0; b < story.size(); ++b) {
        if (const auto* p = std::get_if<Paragraph>(&story[b])) {
            lines.push_back(Line{pos, static_cast<int>(b), -1});
            pos += p->Length() + 1;
            continue;
        }
        const auto& rows = std::get<Table>(story[b]).rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            lines.push_back(Line{pos, static_cast<int>(b), static_cast<int>(r)});
            for (const Cell& c : rows[r].cells)
                for (const Paragraph& p : c.paragraphs) pos += p.Length() + 1;
        }
    }
    return lines;
}

std::size_t LineOf(const std::vector<Line>& lines, int pos) {
    std::size_t k = 0;
    while (k + 1 < lines.size() && lines[k + 1].start <= pos) ++k;
    return k;
}

Fragment OneItem(Inline in) {
    Fragment f;
    Paragraph p;
    p.items.push_back(std::move(in));
    f.blocks.push_back(std::move(p));
    f.openEnd = true;
    return f;
}

} // namespace

// The parameter hides the method of the same name, hence this->. The call is made for its side
// effect: an empty story gets its first paragraph.
Selection::Selection(Document& doc, StoryKind story) : doc_(doc), kind_(story) { this->story(); }

Story& Selection::story() {
    Story& s = doc_.StoryOf(kind_);
    if (s.empty()) s.emplace_back(Paragraph{});
    return s;
}

void Selection::SetRange(int anchor, int active) {
    const int total = StoryLength(story());
    anchor_ = std::clamp(anchor, 0, total);
    active_ = std::clamp(active, 0, total);
    typing_.reset();
}

std::string Selection::Text() const { return TextRange(story(), Start(), End()); }

// Neither clamps pos nor clears typing_: callers pass positions taken from the story and decide
// for themselves whether a pending format lives on.
void Selection::Collapse(int pos) {
    anchor_ = active_ = pos;
}

void Selection::HomeKey() {
    Collapse(0);
    typing_.reset();
}

// Each paragraph is searched by itself, so a match never spans two. With "ab" at 0 and "cab" at 3,
// a search for "ab" from 1 fails in the first, where only "b" is left, and finds index 1 in the
// second, giving 4 and 6.
std::pair<int, int> Selection::Search(std::string_view what, int from) const {
    const std::u32string key = Folded(what);
    if (key.empty()) return {-1, -1};
    for (const ParaRef& ref : Paragraphs(story())) {
        const int len = ref.paragraph->Length();
        if (ref.start + len < from) continue;
        const std::u32string text = FoldedParagraph(*ref.paragraph);
        const std::size_t at = text.find(key, static_cast<std::size_t>(std::max(0, from - ref.start)));
        if (at != std::u32string::npos) {
            const int s = ref.start + static_cast<int>(at);
            return {s, s + static_cast<int>(key.size())};
        }
    }
    return {-1, -1};
}

bool Selection::Find(std::string_view what) {
    auto match = Search(what, Start());
    if (match.first < 0) match = Search(what, 0);
    if (match.first < 0) return false;
    anchor_ = match.first;
    active_ = match.second;
    typing_.reset();
    return true;
}

bool Selection::ReplaceOne(std::string_view what, std::string_view with) {
    if (!Find(what)) return false;
    const CharFormat format = FormatAt(story(), Start() + 1);
    const int pos = DeleteRange(story(), Start(), End());
    const int end = InsertText(story(), pos, with, format);
    anchor_ = pos;
    active_ = end;
    return true;
}

int Selection::ReplaceAll(std::string_view what, std::string_view with) {
    int count = 0;
    int from = 0;
    // Each round deletes a match or moves on, so the story's length bounds the rounds.
    for (int rounds = StoryLength(story()) + 1; rounds > 0; --rounds) {
        const auto [s, e] = Search(what, from);
        if (s < 0) break;
        const CharFormat format = FormatAt(story(), s + 1);
        const int pos = DeleteRange(story(), s, e);
        const int end = InsertText(story(), pos, with, format);
        // Positions behind the match shift by the change in length, and those inside it fall back
        // to its start. If 4 to 7 is replaced by five characters, end is 9: position 10 becomes
        // 12, 5 becomes 4, and 4 stays.
        for (int* x : {&anchor_, &active_}) {
            if (*x >= e) *x += end - e;
            else if (*x > s) *x = s;
        }
        // Going on behind the inserted text keeps a replacement that contains the searched text
        // from being matched again.
        from = end;
        ++count;
    }
    return count;
}

bool Selection::MoveRightCell() {
    const Location loc = Locate(story(), active_);
    if (!loc.InTable()) return false;
    auto& rows = std::get<Table>(story()[loc.block]).rows;
    int r = loc.row, c = loc.cell + 1;
    if (c >= static_cast<int>(rows[r].cells.size())) {
        c = 0;
        ++r;
    }
    if (r >= static_cast<int>(rows.size())) {
        // A copy, because push_back may move the rows. It keeps the row's own settings and those
        // of its cells, but cuts each cell down to one empty paragraph with the format and mark of
        // its first, so each cell must have at least one.
        Row row = rows.back();
        for (Cell& cell : row.cells) {
            Paragraph p;
            p.format = cell.paragraphs.front().format;
            p.mark = cell.paragraphs.front().mark;
            cell.paragraphs.assign(1, std::move(p));
        }
        rows.push_back(std::move(row));
    }
    anchor_ = CellStart(story(), loc.block, r, c);
    active_ = CellEnd(story(), loc.block, r, c);
    typing_.reset();
    return true;
}

bool Selection::MoveLeftCell() {
    const Location loc = Locate(story(), active_);
    if (!loc.InTable()) return false;
    const auto& rows = std::get<Table>(story()[loc.block]).rows;
    int r = loc.row, c = loc.cell - 1;
    if (c < 0) {
        if (--r < 0) return false;
        c = static_cast<int>(rows[r].cells.size()) - 1;
    }
    anchor_ = CellStart(story(), loc.block, r, c);
    active_ = CellEnd(story(), loc.block, r, c);
    typing_.reset();
    return true;
}

// Of four lines, with the active end on index 1, a count of 2 reaches index 3 and returns 2. A
// count of 5 runs past the end: the position becomes one less than the story's length, and the
// result is 4 - 1 - 1 = 2.
int Selection::MoveDown(int count, bool extend) {
    if (count <= 0) return 0;
    const std::vector<Line> lines = Lines(story());
    const std::size_t k = LineOf(lines, active_);
    int pos;
    int moved;
    if (k + count < lines.size()) {
        const Line& target = lines[k + count];
        pos = target.start;
        const Location here = Locate(story(), active_);
        // The cell column is kept only for a plain move within one table, and limited to the last
        // cell when the target row is shorter.
        if (!extend && target.row >= 0 && here.InTable() && here.block == target.block) {
            const auto& cells = std::get<Table>(story()[target.block]).rows[target.row].cells;
            pos = CellStart(story(), target.block, target.row,
                            std::min(here.cell, static_cast<int>(cells.size()) - 1));
        }
        moved = count;
    } else {
        pos = StoryLength(story()) - 1;
        moved = static_cast<int>(lines.size() - 1 - k);
    }
    if (extend) active_ = pos;
    else Collapse(pos);
    typing_.reset();
    return moved;
}

void Selection::GoToLine(int line) {
    const std::vector<Line> lines = Lines(story());
    const int k = std::clamp(line - 1, 0, static_cast<int>(lines.size()) - 1);
    Collapse(lines[k].start);
    typing_.reset();
}

CharFormat Selection::TypingFormat() const {
    if (typing_) return *typing_;
    return FormatAt(story(), Start() < End() ? Start() + 1 : active_);
}

// Leaves typing_ alone because the callers differ: Paste and InsertFile clear it, while AddPicture
// and InsertField let it go on for the next typing.
void Selection::Replace(const Fragment& fragment) {
    const int pos = Start() < End() ? DeleteRange(story(), Start(), End()) : Start();
    Collapse(InsertFragment(story(), pos, fragment));
}

void Selection::TypeText(std::string_view utf8) {
    // Read first, since the deletion below may remove the character the format comes from.
    const CharFormat format = TypingFormat();
    const int pos = Start() < End() ? DeleteRange(story(), Start(), End()) : Start();
    Collapse(InsertText(story(), pos, utf8, format));
}

void Selection::TypeParagraph() { TypeText("\r"); }

void Selection::Copy() { clipboard_ = CopyRange(story(), Start(), End()); }

void Selection::Cut() {
    Copy();
    Collapse(DeleteRange(story(), Start(), End()));
    typing_.reset();
}

void Selection::Paste() {
    Replace(clipboard_);
    typing_.reset();
}

bool Selection::InsertFile(std::string_view rtf) {
    auto doc = ReadRtf(rtf);
    if (!doc) return false;
    Fragment fragment;
    fragment.blocks = std::move(doc->body);
    Replace(fragment);
    typing_.reset();
    return true;
}

bool Selection::DeleteRows() {
    const Location first = Locate(story(), Start());
    if (!first.InTable()) return false;
    // End() - 1 is the last selected position, so a selection that stops right where the next row
    // starts does not take that row along. The max keeps an empty selection at its own position.
    const Location last = Locate(story(), std::max(Start(), End() - 1));
    const Location here = Locate(story(), active_);
    const int r2 = last.InTable() && last.block == first.block ? last.row : first.row;
    const int column = here.InTable() && here.block == first.block ? here.cell : first.cell;
    auto& rows = std::get<Table>(story()[first.block]).rows;
    // The places were looked up beforehand because the erase shifts positions. For rows 1 to 2 of
    // five it removes [1, 3), and the old row 3 becomes row 1, where the insertion point goes.
    rows.erase(rows.begin() + first.row, rows.begin() + r2 + 1);
    typing_.reset();
    if (rows.empty()) {
        story().erase(story().begin() + first.block);
        NormalizeStory(story(), false);
        Collapse(BlockStart(story(), first.block));
        return true;
    }
    if (first.row < static_cast<int>(rows.size())) {
        const int cells = static_cast<int>(rows[first.row].cells.size());
        Collapse(CellStart(story(), first.block, first.row, std::min(column, cells - 1)));
    } else {
        Collapse(BlockStart(story(), first.block + 1));
    }
    return true;
}

bool Selection::AddPicture(std::string bytes) {
    auto picture = MakePicture(std::move(bytes));
    if (!picture) return false;
    Inline in;
    in.kind = Inline::Kind::Picture;
    in.format = TypingFormat();
    in.picture = std::move(picture);
    Replace(OneItem(std::move(in)));
    return true;
}

void Selection::InsertField(FieldKind kind) {
    Inline in;
    in.kind = Inline::Kind::Field;
    in.field = kind;
    in.format = TypingFormat();
    in.text.assign(1, '1'); // until a layout counts the pages
    Replace(OneItem(std::move(in)));
}

void Selection::ChangeChars(const std::function<void(CharFormat&)>& change) {
    if (Start() < End()) {
        FormatChars(story(), Start(), End(), change);
        return;
    }
    // Starts from a format already pending, if there is one, so a font name and a size set one
    // after the other both reach the next text typed.
    typing_ = TypingFormat();
    change(*typing_);
}

void Selection::SetFontName(std::string_view name) {
    ChangeChars([&](CharFormat& f) { f.fontName = std::string(name); });
}

void Selection::SetFontSize(double points) {
    // Sizes are held in half points: 10.5 gives 21. The limits are 1 and 1638 points, so 0.3
    // rounds to 1 and is raised to 2.
    const int halfPoints = static_cast<int>(std::clamp(std::lround(points * 2.0), 2L, 3276L));
    ChangeChars([&](CharFormat& f) { f.halfPoints = halfPoints; });
}

// The answer is settled for the whole selection before anything changes, so a mixed one becomes
// bold throughout instead of each part being flipped. Pictures and fields count like text.
void Selection::ToggleBold() {
    bool allBold = true;
    if (Start() < End()) {
        const Fragment part = CopyRange(story(), Start(), End());
        for (const Block& b : part.blocks) {
            const auto check = [&](const Paragraph& p) {
                for (const Inline& in : p.items) allBold = allBold && in.format.bold;
            };
            if (const auto* p = std::get_if<Paragraph>(&b)) {
                check(*p);
                continue;
            }
            for (const Row& r : std::get<Table>(b).rows)
                for (const Cell& c : r.cells)
                    for (const Paragraph& p : c.paragraphs) check(p);
        }
    } else {
        allBold = TypingFormat().bold;
    }
    ChangeChars([&](CharFormat& f) { f.bold = !allBold; });
}

void Selection::SetFontColor(std::int32_t color) {
    ChangeChars([&](CharFormat& f) { f.color = color; });
}

void Selection::SetFontColorIndex(int index) {
    static constexpr std::int32_t kColors[] = {
        kAutoColor,         Rgb(0, 0, 0),     Rgb(0, 0, 255),   Rgb(0, 255, 255),   Rgb(0, 255, 0),
        Rgb(255, 0, 255),   Rgb(255, 0, 0),   Rgb(255, 255, 0), Rgb(255, 255, 255), Rgb(0, 0, 128),
        Rgb(0, 128, 128),   Rgb(0, 128, 0),   Rgb(128, 0, 128), Rgb(128, 0, 0),     Rgb(128, 128, 0),
        Rgb(128, 128, 128), Rgb(192, 192, 192),
    };
    if (index < 0 || index >= static_cast<int>(std::size(kColors))) return;
    SetFontColor(kColors[index]);
}

void Selection::ClearTabStops() {
    FormatParagraphs(story(), Start(), End(), [](ParaFormat& f) { f.tabs.clear(); });
}

// Keeps sorted tabs sorted, with one stop for each position. With stops at 720 and 1440, adding
// 1000 puts it between them, and adding 1440 again replaces the old stop and its alignment.
void Selection::AddTabStop(int position, TabAlign align) {
    FormatParagraphs(story(), Start(), End(), [&](ParaFormat& f) {
        std::erase_if(f.tabs, [&](const TabStop& t) { return t.position == position; });
        const auto at = std::find_if(f.tabs.begin(), f.tabs.end(), [&](const TabStop& t) { return t.position > position; });
        f.tabs.insert(at, TabStop{position, align});
    });
}

} // namespace rtf
