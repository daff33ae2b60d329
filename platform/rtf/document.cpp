/*
 * Edits and reads a story, a list of paragraphs and tables, through flat character positions. A
 * character or object takes one position and so does a paragraph's end, while tables, rows and
 * cells add none of their own. Public calls turn positions into locations, then into block bounds,
 * and work on whole blocks or rows. A range inside a single cell is handled instead by treating
 * the cell's paragraphs as a small story of their own. Edits split runs freely and normalize
 * afterwards, which joins equal runs and restores the story's shape. Positions and locations taken
 * before an edit may no longer fit after it.
 */
#include "platform/rtf/document.h"

#include "platform/rtf/text.h"

#include <algorithm>
#include <utility>

namespace rtf {

// A field counts as one position even though it carries text, so positions must not be derived
// from text.size().
int Inline::Length() const { return kind == Kind::Text ? CharCount(text) : 1; }

// Without the paragraph's end, which the callers add as + 1 where they need it.
int Paragraph::Length() const {
    int n = 0;
    for (const Inline& in : items) n += in.Length();
    return n;
}

Story& Document::StoryOf(StoryKind kind) {
    return kind == StoryKind::Header ? header : kind == StoryKind::Footer ? footer : body;
}

const Story& Document::StoryOf(StoryKind kind) const {
    return kind == StoryKind::Header ? header : kind == StoryKind::Footer ? footer : body;
}

namespace {

constexpr char kObjectChar[] = "\xEF\xBF\xBC"; // U+FFFC

// --- paragraph primitives -------------------------------------------------------------

// Splits a run so that an item boundary lies at offset; returns the first item at or
// after it.
std::size_t SplitAt(Paragraph& p, int offset) {
    // Only text can be cut, since other items have length 1 and no offset falls inside them.
    // "abcd" split at 2 gives "ab" and "cd" and returns the index of "cd"; an offset at or past
    // the end returns the item count.
    int pos = 0;
    for (std::size_t i = 0; i < p.items.size(); ++i) {
        if (pos >= offset) return i;
        const int len = p.items[i].Length();
        if (offset < pos + len) {
            Inline& in = p.items[i];
            // Offsets count characters, the string holds bytes; without the conversion a cut could
            // land inside a multi-byte UTF-8 character.
            const std::size_t cut = ByteOffset(in.text, offset - pos);
            Inline tail = in;
            tail.text.erase(0, cut);
            in.text.resize(cut);
            p.items.insert(p.items.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return i + 1;
        }
        pos += len;
    }
    return p.items.size();
}

// Copies the items between two character offsets and leaves the paragraph unsplit. Whole items are
// copied with all their fields; a partly covered run passes on just its format and the covered
// text.
std::vector<Inline> Slice(const Paragraph& p, int from, int to) {
    std::vector<Inline> out;
    int pos = 0;
    for (const Inline& in : p.items) {
        const int len = in.Length();
        const int a = std::max(from, pos), b = std::min(to, pos + len);
        if (a < b) {
            if (in.kind != Inline::Kind::Text || (a == pos && b == pos + len)) {
                out.push_back(in);
            } else {
                Inline part;
                part.format = in.format;
                const std::size_t i0 = ByteOffset(in.text, a - pos), i1 = ByteOffset(in.text, b - pos);
                part.text = in.text.substr(i0, i1 - i0);
                out.push_back(std::move(part));
            }
        }
        pos += len;
        if (pos >= to) break;
    }
    return out;
}

void Erase(Paragraph& p, int from, int to) {
    if (from >= to) return;
    // The lower offset is split first: the second split then happens at or behind i0 and cannot
    // shift it. Erasing 2 to 4 in "abcdef" gives "ab", "cd", "ef" with i0 = 1 and i1 = 2.
    const std::size_t i0 = SplitAt(p, from);
    const std::size_t i1 = SplitAt(p, to);
    p.items.erase(p.items.begin() + static_cast<std::ptrdiff_t>(i0),
                  p.items.begin() + static_cast<std::ptrdiff_t>(i1));
}

// Drops empty runs and joins neighbours of equal format. An empty run is skipped before the
// comparison, so the runs on either side of it can still join. The character count stays the same,
// so positions remain valid.
void NormalizeItems(Paragraph& p) {
    std::vector<Inline> out;
    out.reserve(p.items.size());
    for (Inline& in : p.items) {
        if (in.kind == Inline::Kind::Text) {
            if (in.text.empty()) continue;
            if (!out.empty() && out.back().kind == Inline::Kind::Text && out.back().format == in.format) {
                out.back().text += in.text;
                continue;
            }
        }
        out.push_back(std::move(in));
    }
    p.items = std::move(out);
}

int CellLength(const Cell& c) {
    int n = 0;
    for (const Paragraph& p : c.paragraphs) n += p.Length() + 1;
    return n;
}

int RowLength(const Row& r) {
    int n = 0;
    for (const Cell& c : r.cells) n += CellLength(c);
    return n;
}

int BlockLength(const Block& b) {
    if (const auto* p = std::get_if<Paragraph>(&b)) return p->Length() + 1;
    int n = 0;
    for (const Row& r : std::get<Table>(b).rows) n += RowLength(r);
    return n;
}

// Calls f(paragraph, start position, location) for every paragraph in story order until f
// returns false.
template <class StoryT, class F>
void ForEachParagraph(StoryT& story, F&& f) {
    // The paragraph's length is read after f returns. f may therefore split and join runs, but
    // changing the number of characters would shift the starts passed for later paragraphs.
    int pos = 0;
    for (std::size_t b = 0; b < story.size(); ++b) {
        auto& block = story[b];
        if (auto* p = std::get_if<Paragraph>(&block)) {
            if (!f(*p, pos, Location{static_cast<int>(b), -1, -1, 0, 0})) return;
            pos += p->Length() + 1;
            continue;
        }
        auto& rows = std::get<Table>(block).rows;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
                auto& paras = rows[r].cells[c].paragraphs;
                for (std::size_t k = 0; k < paras.size(); ++k) {
                    const Location loc{static_cast<int>(b), static_cast<int>(r), static_cast<int>(c),
                                       static_cast<int>(k), 0};
                    if (!f(paras[k], pos, loc)) return;
                    pos += paras[k].Length() + 1;
                }
            }
    }
}

// Does no range check: the location must come from this story in its present state, and the story
// must not be empty.
Paragraph& ParagraphAt(Story& story, const Location& loc) {
    if (!loc.InTable()) return std::get<Paragraph>(story[loc.block]);
    return std::get<Table>(story[loc.block]).rows[loc.row].cells[loc.cell].paragraphs[loc.paragraph];
}

const Paragraph& ParagraphAt(const Story& story, const Location& loc) {
    return ParagraphAt(const_cast<Story&>(story), loc);
}

// Two locations outside tables do not count as the same cell, so callers take the block path for
// them.
bool SameCell(const Location& a, const Location& b) {
    return a.InTable() && b.InTable() && a.block == b.block && a.row == b.row && a.cell == b.cell;
}

// --- ranges over blocks -------------------------------------------------------------------

// A boundary between characters at block level: in a paragraph block at offset, or in a
// table block before row (row == rows: after the table); block == size: the story's end.
struct Bound {
    int block = 0;
    int row = -1;
    int offset = 0;
};

// Inside a table the start moves back to the beginning of its row, because ranges that leave a
// cell take whole rows.
Bound StartBound(const Story& story, int s) {
    const Location loc = Locate(story, s);
    if (loc.InTable()) return Bound{loc.block, loc.row, 0};
    return Bound{loc.block, -1, loc.offset};
}

Bound EndBound(const Story& story, int e) {
    // Has to be tested before Locate, which would clamp to the end of the last paragraph and so
    // leave its paragraph end out of the range.
    if (e >= StoryLength(story)) return Bound{static_cast<int>(story.size()), -1, 0};
    const Location loc = Locate(story, e);
    if (!loc.InTable()) return Bound{loc.block, -1, loc.offset};
    // An end exactly at a row's start leaves that row out; anywhere later in the row takes it
    // whole. For a first row starting at 3, e = 3 gives row 0 and e = 4 gives row 1.
    if (e == CellStart(story, loc.block, loc.row, 0)) return Bound{loc.block, loc.row, 0};
    return Bound{loc.block, loc.row + 1, 0};
}

int BoundPosition(const Story& story, const Bound& bound) {
    int pos = 0;
    for (int b = 0; b < bound.block && b < static_cast<int>(story.size()); ++b) pos += BlockLength(story[b]);
    if (bound.block >= static_cast<int>(story.size())) return pos;
    if (bound.row < 0) return pos + bound.offset;
    const auto& rows = std::get<Table>(story[bound.block]).rows;
    for (int r = 0; r < bound.row && r < static_cast<int>(rows.size()); ++r) pos += RowLength(rows[r]);
    return pos;
}

// Copies what lies between the bounds. With paragraphs "ab" and "cd", the range 1 to 4 gives "b"
// as a complete paragraph and "c" with openEnd set, meaning that its paragraph end was not copied.
// The range 1 to 3 stops at offset 0 of "cd" and gives only the complete "b".
Fragment CopyBlocks(const Story& story, const Bound& a, const Bound& b) {
    Fragment frag;
    const int last = std::min(b.block, static_cast<int>(story.size()) - 1);
    for (int k = a.block; k <= last; ++k) {
        if (const auto* p = std::get_if<Paragraph>(&story[k])) {
            const int from = k == a.block ? a.offset : 0;
            Paragraph part;
            part.format = p->format;
            part.mark = p->mark;
            if (k == b.block) {
                part.items = Slice(*p, from, b.offset);
                if (!part.items.empty()) {
                    frag.blocks.push_back(std::move(part));
                    frag.openEnd = true;
                }
            } else {
                part.items = Slice(*p, from, p->Length());
                frag.blocks.push_back(std::move(part));
            }
            continue;
        }
        const auto& rows = std::get<Table>(story[k]).rows;
        const int r0 = k == a.block ? a.row : 0;
        const int r1 = k == b.block ? b.row : static_cast<int>(rows.size());
        if (r0 < r1) frag.blocks.push_back(Table{std::vector<Row>(rows.begin() + r0, rows.begin() + r1)});
    }
    return frag;
}

// May leave a table without rows; NormalizeStory, which DeleteRange runs afterwards, removes it.
void EraseRows(Table& t, int from, int to) {
    from = std::clamp(from, 0, static_cast<int>(t.rows.size()));
    to = std::clamp(to, from, static_cast<int>(t.rows.size()));
    t.rows.erase(t.rows.begin() + from, t.rows.begin() + to);
}

void DeleteBlocks(Story& story, const Bound& a, const Bound& b) {
    const int size = static_cast<int>(story.size());
    if (a.block >= size) return;
    if (a.block == b.block) {
        if (auto* p = std::get_if<Paragraph>(&story[a.block])) Erase(*p, a.offset, b.offset);
        else EraseRows(std::get<Table>(story[a.block]), a.row, b.row);
        return;
    }
    auto* pa = std::get_if<Paragraph>(&story[a.block]);
    auto* pb = b.block < size ? std::get_if<Paragraph>(&story[b.block]) : nullptr;
    // The range swallows the first paragraph's end, so the two remainders become one paragraph.
    // Deleting 1 to 4 from "ab" and "cd" leaves "ad". With a.offset 0 this branch is skipped: the
    // first paragraph goes entirely and the last one keeps its own format.
    if (pa && pb && a.offset > 0) {
        // The first paragraph keeps its start and format; the last one's end survives.
        std::vector<Inline> rest = Slice(*pb, b.offset, pb->Length());
        Erase(*pa, a.offset, pa->Length());
        for (Inline& in : rest) pa->items.push_back(std::move(in));
        pa->mark = pb->mark;
        story.erase(story.begin() + a.block + 1, story.begin() + b.block + 1);
        return;
    }
    // The last block is trimmed before blocks are erased, while b.block is still its index.
    if (pb) Erase(*pb, 0, b.offset);
    else if (b.block < size) EraseRows(std::get<Table>(story[b.block]), 0, b.row);
    int eraseFrom = a.block + 1;
    if (pa) {
        // A first paragraph cut from its start disappears; one cut in the middle stays with its
        // beginning, as when a table follows it.
        if (a.offset == 0) eraseFrom = a.block;
        else Erase(*pa, a.offset, pa->Length());
    } else {
        auto& t = std::get<Table>(story[a.block]);
        EraseRows(t, a.row, static_cast<int>(t.rows.size()));
    }
    story.erase(story.begin() + eraseFrom, story.begin() + std::min(b.block, size));
}

// Inserts into a story at a position in a top-level paragraph.
int InsertIntoParagraph(Story& story, int pos, const Fragment& frag) {
    // Builds the replacement blocks in out and swaps them for the target paragraph. Inserting a
    // complete "X" and an open "Y" into "abcd" at 2 gives "abX" and "Ycd", and the result is 5,
    // the position just before "c". pos must not lie in a table, otherwise std::get throws.
    const Location loc = Locate(story, pos);
    Paragraph& target = std::get<Paragraph>(story[loc.block]);
    // Format, mark and both halves are copied out first, because the target paragraph is erased
    // further down.
    const ParaFormat format = target.format;
    const CharFormat mark = target.mark;
    std::vector<Inline> tail = Slice(target, loc.offset, target.Length());

    std::vector<Block> out;
    Paragraph cur;
    cur.format = format;
    cur.mark = mark;
    cur.items = Slice(target, 0, loc.offset);
    auto fresh = [&] {
        Paragraph p;
        p.format = format;
        p.mark = mark;
        return p;
    };
    for (std::size_t i = 0; i < frag.blocks.size(); ++i) {
        if (const auto* fp = std::get_if<Paragraph>(&frag.blocks[i])) {
            cur.items.insert(cur.items.end(), fp->items.begin(), fp->items.end());
            // An open last paragraph contributes only its items. The text behind the insertion
            // point joins it and keeps the target's own format.
            const bool closed = !(i + 1 == frag.blocks.size() && frag.openEnd);
            if (closed) {
                // The inserted paragraph end brings its formatting, as a pasted one does.
                cur.format = fp->format;
                cur.mark = fp->mark;
                out.push_back(std::move(cur));
                cur = fresh();
            }
        } else {
            // A table cannot sit inside a paragraph, so text collected so far is closed off in
            // front of it. The check avoids a blank paragraph when nothing was collected.
            if (!cur.items.empty()) {
                out.push_back(std::move(cur));
                cur = fresh();
            }
            out.push_back(frag.blocks[i]);
        }
    }
    // Taken before the tail is attached, so that the returned position lies behind the inserted
    // content and not behind the old text. Joining runs later does not change this count.
    const int endOffset = cur.Length();
    for (Inline& in : tail) cur.items.push_back(std::move(in));
    cur.format = format;
    cur.mark = mark;
    out.push_back(std::move(cur));

    const int lastBlock = loc.block + static_cast<int>(out.size()) - 1;
    story.erase(story.begin() + loc.block);
    story.insert(story.begin() + loc.block, std::make_move_iterator(out.begin()),
                 std::make_move_iterator(out.end()));
    for (int k = loc.block; k <= lastBlock; ++k)
        if (auto* p = std::get_if<Paragraph>(&story[k])) NormalizeItems(*p);
    return PositionOf(story, Location{lastBlock, -1, -1, 0, endOffset});
}

// A cell holds no tables: each row becomes one paragraph with tabs between the cells.
Fragment Flatten(const Fragment& frag) {
    Fragment out;
    out.openEnd = frag.openEnd;
    for (const Block& b : frag.blocks) {
        if (std::holds_alternative<Paragraph>(b)) {
            out.blocks.push_back(b);
            continue;
        }
        for (const Row& row : std::get<Table>(b).rows) {
            // The first cell's first paragraph supplies the line's format, so a row without one is
            // left out.
            if (row.cells.empty() || row.cells.front().paragraphs.empty()) continue;
            Paragraph line;
            line.format = row.cells.front().paragraphs.front().format;
            line.mark = row.cells.front().paragraphs.front().mark;
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                const auto& paras = row.cells[c].paragraphs;
                for (std::size_t k = 0; k < paras.size(); ++k) {
                    if (c > 0 || k > 0) {
                        Inline sep;
                        sep.format = paras[k].mark;
                        // A tab opens a new cell, a space separates further paragraphs of the same
                        // cell: "a" beside a cell with "b" and "c" becomes "a", tab, "b c".
                        sep.text.assign(1, k == 0 ? '\t' : ' ');
                        line.items.push_back(std::move(sep));
                    }
                    line.items.insert(line.items.end(), paras[k].items.begin(), paras[k].items.end());
                }
            }
            NormalizeItems(line);
            out.blocks.push_back(std::move(line));
        }
    }
    return out;
}

// Moves the paragraphs out and leaves the cell empty. StoreCellStory must put them back, and
// positions in the outer story are wrong until then.
Story CellStory(Cell& cell) {
    Story s;
    s.reserve(cell.paragraphs.size());
    for (Paragraph& p : cell.paragraphs) s.push_back(std::move(p));
    cell.paragraphs.clear();
    return s;
}

// Blocks other than paragraphs are dropped, and an empty result still gives one paragraph, so that
// the cell keeps a position to type at.
void StoreCellStory(Cell& cell, Story& s) {
    cell.paragraphs.clear();
    for (Block& b : s)
        if (auto* p = std::get_if<Paragraph>(&b)) cell.paragraphs.push_back(std::move(*p));
    if (cell.paragraphs.empty()) cell.paragraphs.emplace_back();
}

Cell& CellAt(Story& story, const Location& loc) {
    return std::get<Table>(story[loc.block]).rows[loc.row].cells[loc.cell];
}

// With plain unset, the output has one character per position, with U+FFFC standing for objects
// and fields. With plain set, it is meant for reading: vertical tabs become line breaks, fields
// show their text and other objects vanish.
void AppendParaText(std::string& out, const Paragraph& p, bool plain) {
    for (const Inline& in : p.items) {
        if (in.kind == Inline::Kind::Text) {
            if (!plain) {
                out += in.text;
                continue;
            }
            for (char c : in.text) {
                if (c == '\v') out += "\r\n";
                else out += c;
            }
        } else if (!plain) {
            out += kObjectChar;
        } else if (in.kind == Inline::Kind::Field) {
            out += in.text;
        }
    }
}

} // namespace

int StoryLength(const Story& story) {
    int n = 0;
    for (const Block& b : story) n += BlockLength(b);
    return n;
}

// A position equal to a paragraph's end still belongs to that paragraph. With "ab" and "c", 2 is
// offset 2 in the first block and 3 is offset 0 in the second. Negative positions count as 0.
Location Locate(const Story& story, int pos) {
    pos = std::max(pos, 0);
    Location found;
    ForEachParagraph(story, [&](const Paragraph& p, int start, Location loc) {
        const int len = p.Length();
        found = loc;
        found.offset = std::min(pos - start, len); // past the story: the end of its last paragraph
        return pos > start + len;
    });
    return found;
}

// If no paragraph matches the target, the result is the start of the last paragraph visited, or 0
// for an empty story.
int PositionOf(const Story& story, const Location& target) {
    int result = 0;
    ForEachParagraph(story, [&](const Paragraph&, int start, Location loc) {
        if (loc.block == target.block && loc.row == target.row && loc.cell == target.cell &&
            loc.paragraph == target.paragraph) {
            result = start + target.offset;
            return false;
        }
        result = start;
        return true;
    });
    return result;
}

int BlockStart(const Story& story, int block) {
    int pos = 0;
    for (int b = 0; b < block && b < static_cast<int>(story.size()); ++b) pos += BlockLength(story[b]);
    return pos;
}

int CellStart(const Story& story, int block, int row, int cell) {
    return PositionOf(story, Location{block, row, cell, 0, 0});
}

// The position of the cell's last paragraph end, not the one behind it: a cell holding "x" that
// starts at 3 ends at 4.
int CellEnd(const Story& story, int block, int row, int cell) {
    const Cell& c = std::get<Table>(story[block]).rows[row].cells[cell];
    return CellStart(story, block, row, cell) + CellLength(c) - 1;
}

Fragment CopyRange(const Story& story, int start, int end) {
    const int total = StoryLength(story);
    start = std::clamp(start, 0, total);
    end = std::clamp(end, start, total);
    if (end == start || story.empty()) return {};
    // end is exclusive, so the last covered position is end - 1. Using end itself would make a
    // fully selected cell look like a range reaching into the next one.
    const Location ls = Locate(story, start), le = Locate(story, end - 1);
    if (SameCell(ls, le)) {
        const int cellStart = CellStart(story, ls.block, ls.row, ls.cell);
        // The cell's closing paragraph end is left out, so selecting the whole cell copies its
        // content as text and not as a table row.
        end = std::min(end, CellEnd(story, ls.block, ls.row, ls.cell));
        const Cell& cell = std::get<Table>(story[ls.block]).rows[ls.row].cells[ls.cell];
        const Story local(cell.paragraphs.begin(), cell.paragraphs.end());
        return CopyBlocks(local, StartBound(local, start - cellStart), EndBound(local, end - cellStart));
    }
    return CopyBlocks(story, StartBound(story, start), EndBound(story, end));
}

int DeleteRange(Story& story, int start, int end) {
    const int total = StoryLength(story);
    if (total == 0) return 0;
    start = std::clamp(start, 0, total - 1);
    // Unlike CopyRange, this stops before the story's final paragraph end, which cannot be
    // deleted. Deleting 0 to 3 from a lone "ab" is cut to 0 to 2 and leaves an empty paragraph.
    end = std::clamp(end, start, total - 1);
    if (end == start) return start;
    const Location ls = Locate(story, start), le = Locate(story, end - 1);
    if (SameCell(ls, le)) {
        // Cell start and end must be worked out before CellStory empties the cell they are
        // measured from.
        const int cellStart = CellStart(story, ls.block, ls.row, ls.cell);
        end = std::min(end, CellEnd(story, ls.block, ls.row, ls.cell));
        Cell& cell = CellAt(story, ls);
        Story local = CellStory(cell);
        DeleteBlocks(local, StartBound(local, start - cellStart), EndBound(local, end - cellStart));
        NormalizeStory(local, false);
        StoreCellStory(cell, local);
        return start;
    }
    const Bound a = StartBound(story, start);
    // Computed while the bound still fits the story. If the range began inside a table row, the
    // result is that row's start and not the start passed in.
    const int result = BoundPosition(story, a);
    DeleteBlocks(story, a, EndBound(story, end));
    NormalizeStory(story, false);
    return result;
}

int InsertFragment(Story& story, int pos, const Fragment& fragment) {
    if (story.empty()) story.emplace_back(Paragraph{});
    const int total = StoryLength(story);
    // The last usable position is just before the final paragraph end, so larger values append to
    // the last paragraph.
    pos = std::clamp(pos, 0, total - 1);
    const Location loc = Locate(story, pos);
    if (!loc.InTable()) {
        const int end = InsertIntoParagraph(story, pos, fragment);
        // Tables that now touch are joined here; since a table has no length of its own, joining
        // does not move end.
        NormalizeStory(story, false);
        return end;
    }
    const int cellStart = CellStart(story, loc.block, loc.row, loc.cell);
    Cell& cell = CellAt(story, loc);
    Story local = CellStory(cell);
    const int end = InsertIntoParagraph(local, pos - cellStart, Flatten(fragment));
    StoreCellStory(cell, local);
    return cellStart + end;
}

// Breaks the text at CR, LF or CR LF, the pair counting as one break. The last piece is left open,
// so "a" inserts no paragraph end, while "a" plus a line break gives a complete "a" and an empty
// open piece. Empty input still yields one empty paragraph.
Fragment TextFragment(std::string_view utf8, const CharFormat& format, const ParaFormat& para) {
    Fragment frag;
    frag.openEnd = true;
    std::size_t i = 0;
    while (true) {
        std::size_t j = i;
        while (j < utf8.size() && utf8[j] != '\r' && utf8[j] != '\n') ++j;
        Paragraph p;
        p.format = para;
        p.mark = format;
        Inline run;
        run.format = format;
        run.text = CleanRunText(utf8.substr(i, j - i));
        if (!run.text.empty()) p.items.push_back(std::move(run));
        frag.blocks.push_back(std::move(p));
        if (j >= utf8.size()) break;
        i = j + ((utf8[j] == '\r' && j + 1 < utf8.size() && utf8[j + 1] == '\n') ? 2 : 1);
    }
    return frag;
}

int InsertText(Story& story, int pos, std::string_view utf8, const CharFormat& format) {
    if (story.empty()) story.emplace_back(Paragraph{});
    // Copied by value, because the insertion replaces the paragraph it comes from. Paragraphs
    // created by line breaks in the text thus look like the one they were typed into.
    const ParaFormat para = ParagraphAt(story, Locate(story, pos)).format;
    return InsertFragment(story, pos, TextFragment(utf8, format, para));
}

CharFormat FormatAt(const Story& story, int pos) {
    if (story.empty()) return {};
    const Location loc = Locate(story, pos);
    const Paragraph& p = ParagraphAt(story, loc);
    if (p.items.empty()) return p.mark;
    int at = 0;
    for (const Inline& in : p.items) {
        const int len = in.Length();
        // Takes the format of the character before the position: between a bold "ab" and a plain
        // "cd" the answer is bold. At offset 0 nothing precedes, and the first item decides below.
        if (loc.offset > at && loc.offset <= at + len) return in.format;
        at += len;
    }
    return p.items.front().format;
}

void FormatChars(Story& story, int start, int end, const std::function<void(CharFormat&)>& change) {
    if (end <= start) return;
    ForEachParagraph(story, [&](Paragraph& p, int ps, Location) {
        if (ps >= end) return false;
        const int len = p.Length();
        const int from = std::max(start, ps) - ps, to = std::min(end, ps + len) - ps;
        if (from < to) {
            const std::size_t i0 = SplitAt(p, from);
            const std::size_t i1 = SplitAt(p, to);
            for (std::size_t i = i0; i < i1; ++i) change(p.items[i].format);
            NormalizeItems(p);
        }
        // The paragraph end has its own format and changes only if the range covers it. For "ab"
        // at 0, the range 1 to 3 changes "b" and the mark, 1 to 2 only "b".
        if (start <= ps + len && end > ps + len) change(p.mark);
        return true;
    });
}

void FormatParagraphs(Story& story, int start, int end, const std::function<void(ParaFormat&)>& change) {
    // A range ending right at a paragraph's start does not touch that paragraph: with "ab" and
    // "cd", 0 to 3 formats only the first. An empty range formats the paragraph it stands in.
    const int last = end > start ? end - 1 : start;
    ForEachParagraph(story, [&](Paragraph& p, int ps, Location) {
        if (ps > last) return false;
        if (start <= ps + p.Length()) change(p.format);
        return true;
    });
}

std::string TextRange(const Story& story, int start, int end) {
    std::string out;
    if (end <= start) return out;
    ForEachParagraph(story, [&](const Paragraph& p, int ps, Location) {
        if (ps >= end) return false;
        const int len = p.Length();
        // Skips paragraphs that lie before the range including their end, so that no stray CR is
        // written for them.
        if (ps + len + 1 <= start) return true;
        Paragraph part;
        part.items = Slice(p, std::max(start, ps) - ps, std::min(end, ps + len) - ps);
        AppendParaText(out, part, false);
        if (end > ps + len) out += '\r';
        return true;
    });
    return out;
}

// Text for use outside the story; its offsets do not match story positions, since breaks take two
// characters and objects are left out. Table rows end with a line break even at the story's end,
// the last paragraph does not.
std::string PlainText(const Story& story) {
    std::string out;
    for (std::size_t b = 0; b < story.size(); ++b) {
        if (const auto* p = std::get_if<Paragraph>(&story[b])) {
            AppendParaText(out, *p, true);
            if (b + 1 < story.size()) out += "\r\n";
            continue;
        }
        for (const Row& row : std::get<Table>(story[b]).rows) {
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                if (c > 0) out += '\t';
                const auto& paras = row.cells[c].paragraphs;
                for (std::size_t k = 0; k < paras.size(); ++k) {
                    if (k > 0) out += "\r\n";
                    AppendParaText(out, paras[k], true);
                }
            }
            out += "\r\n";
        }
    }
    return out;
}

Document DocumentFromPlainText(std::string_view utf8, const CharFormat& format) {
    Document doc;
    // The open end is ignored here, so the last piece becomes an ordinary paragraph and text
    // ending in a line break gets an empty one at the end.
    doc.body = std::move(TextFragment(utf8, format, ParaFormat{}).blocks);
    return doc;
}

// Restores the shape the other functions rely on: cells hold at least one paragraph, rows at least
// one cell, no two tables are adjacent, and the story ends with a paragraph. Only a story left
// without blocks may stay empty, and only with allowEmpty.
void NormalizeStory(Story& story, bool allowEmpty) {
    Story out;
    out.reserve(story.size());
    for (Block& b : story) {
        if (auto* p = std::get_if<Paragraph>(&b)) {
            NormalizeItems(*p);
            out.push_back(std::move(b));
            continue;
        }
        Table& t = std::get<Table>(b);
        std::erase_if(t.rows, [](const Row& r) { return r.cells.empty(); });
        for (Row& r : t.rows)
            for (Cell& c : r.cells) {
                if (c.paragraphs.empty()) c.paragraphs.emplace_back();
                for (Paragraph& p : c.paragraphs) NormalizeItems(p);
            }
        // Emptied tables are dropped before the neighbour check, so the tables on either side of
        // one are still joined.
        if (t.rows.empty()) continue;
        if (!out.empty() && std::holds_alternative<Table>(out.back())) {
            auto& prev = std::get<Table>(out.back()).rows;
            prev.insert(prev.end(), std::make_move_iterator(t.rows.begin()),
                        std::make_move_iterator(t.rows.end()));
            continue;
        }
        out.push_back(std::move(b));
    }
    // Positions exist only in paragraphs, so without one after a final table no text could be
    // placed behind it.
    if ((!out.empty() || !allowEmpty) && (out.empty() || !std::holds_alternative<Paragraph>(out.back())))
        out.emplace_back(Paragraph{});
    story = std::move(out);
}

} // namespace rtf
