/*
 * Parses RTF in one forward pass into a Document. Reader steps through the input, keeps a stack of
 * GroupState for the nested braces and sends text to where the current group's destination says.
 * Bytes wait in pending_ until Flush decodes them, which must happen before a font, format or
 * destination changes. Story content goes to one of three StoryBuilders, which gather runs into
 * paragraphs, cells, rows and tables. Fonts, pictures, fields, list text and headers are completed
 * when the group that opened them closes, and the stories are normalised at the end.
 */
#include "platform/rtf/reader.h"

#include "platform/rtf/picture.h"
#include "platform/rtf/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <map>
#include <unordered_map>

namespace rtf {

namespace {

// Limits that keep hostile input from exhausting memory or the stack of states.
constexpr int kMaxDepth = 128;
constexpr std::size_t kMaxTabs = 64;
constexpr std::size_t kMaxCells = 64;
constexpr std::size_t kMaxItems = 250000; // paragraphs, runs and objects together
constexpr std::size_t kMaxTableEntries = 4096; // fonts, colours
constexpr std::size_t kMaxPictureBytes = 32u << 20;
constexpr std::size_t kMaxFieldResult = 256; // bytes of a page number field's shown text
// 63360 twips, or 44 inches; most lengths read from the input are clamped to this.
constexpr int kMaxTwips = 31680 * 2;

// clang-format off
enum class Dest {
    // The destination of a group decides what Emit, Step and Word do with its content. Body,
    // Header and Footer are the ones with a StoryBuilder; the others gather text for a table,
    // field, list or shape, or drop it.
    Body, Header, Footer, FontTable, ColorTable, Skip, Pict, FieldInst, FieldResult, Bullet, Upr, ListText,
    Shape,       // a shape's instructions: only its picture is read
    ShapeName,   // the name of a shape property
    ShapePicture // the value of the property holding the shape's picture
};
// clang-format on

bool IsStory(Dest d) { return d == Dest::Body || d == Dest::Header || d == Dest::Footer; }

// Character properties as the input gives them: the font and colour are numbers into the tables,
// and Format looks them up only when text or an object is added.
struct CharProps {
    int font = -1; // -1: the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int color = 0;
};

class StoryBuilder;

// The part of the reading state that is scoped to a brace group. PushGroup copies it, so inner
// groups inherit it, and PopGroup drops it, which undoes the group's changes. The ownership
// members are cleared in the copy, so that a picture, field or story is finished once, by the
// group that opened it.
struct GroupState {
    Dest dest = Dest::Body;
    CharProps chr;
    ParaFormat para;
    bool inTable = false;
    int uc = 1;
    TabAlign nextTab = TabAlign::Left;
    int field = -1;     // the field whose group this is inside
    // Kept apart from field because fields nest: a field inside another's instruction has its own
    // number in field, while its result text still belongs to the outer instruction through this
    // one.
    int instField = -1; // the field an instruction text belongs to
    Dest uprOuter = Dest::Body;
    Dest shapeOuter = Dest::Body; // the story a shape stands in
    int shape = 0;                // the shape whose group this is inside (1-based)
    bool pageBreakBefore = false; // \pagebb: kept as a page break at the paragraph's start
    bool ownsField = false;
    bool ownsListText = false;
    bool ownsPict = false;
    StoryBuilder* ownedStory = nullptr; // a header or footer this group holds
    bool ownsFontTable = false;
};

// One font table entry. The code page, if usable, wins over the charset when text is decoded; see
// FontCodePage.
struct FontEntry {
    std::string name;
    int charset = -1; // -1: not given
    int pitch = 0;
    int codePage = 0; // \cpg
};

// A field from its opening group to its end. Instruction and result arrive in separate groups, so
// they meet here, found by index in fields_.
struct FieldState {
    std::string inst;
    std::string result;
    CharFormat format;
    bool haveFormat = false;
    bool decided = false;
    bool pageField = false;
    FieldKind kind = FieldKind::Page;
    // The destination around the field. The result of a field that is not a page number goes there
    // as ordinary text.
    Dest outer = Dest::Body;
};

// The one picture being read. Its size, kind and data may come in different orders, so nothing is
// checked against the data before FinishPict.
struct PictState {
    enum class Kind { None, Png, Jpeg, Dib, Other } kind = Kind::None;
    int goalW = 0;
    int goalH = 0;
    int scaleX = 100;
    int scaleY = 100;
    std::string data;
    // The first hex digit of a byte whose second has not come yet, or -1.
    int nibble = -1;
    bool tooLarge = false;
    Dest outer = Dest::Body;
    int shape = 0;      // the shape it is the picture of
    int shapeWidth = 0; // the shape's size, for a picture that gives none of its own
    int shapeHeight = 0;
};

struct CellDef {
    int rightEdge = 0;
    int top = 0, left = 0, bottom = 0, right = 0;
    bool alignBottom = false;
};

// The row definition in force. It lies outside GroupState, so it lasts across braces and across
// rows until the next \trowd.
struct RowDefs {
    int gap = 108;
    int left = 0;
    bool keep = false;
    bool header = false;
    std::vector<CellDef> cells;
    // The cell being described: its borders and alignment come before the \cellx that completes
    // it.
    CellDef pending;
};

// Builds the blocks of one story from paragraph, cell and row ends.
class StoryBuilder {
public:
    // out is kept by reference and must outlive the builder.
    explicit StoryBuilder(Story& out) : out_(out) {}

    void AddText(std::string_view utf8, const CharFormat& format) {
        // Text of the same format extends the last run, so that a run broken up by control words
        // or groups that change nothing stays one item.
        if (!cur_.items.empty()) {
            Inline& last = cur_.items.back();
            if (last.kind == Inline::Kind::Text && last.format == format) {
                last.text.append(utf8);
                return;
            }
        }
        Inline in;
        in.format = format;
        in.text.assign(utf8);
        cur_.items.push_back(std::move(in));
    }

    void AddInline(Inline in) { cur_.items.push_back(std::move(in)); }

    // A page break before the paragraph being gathered, whatever it already holds.
    void BreakBefore(const CharFormat& format) {
        Inline in;
        in.format = format;
        in.text = "\f";
        cur_.items.insert(cur_.items.begin(), std::move(in));
    }

    void EndParagraph(const ParaFormat& pf, const CharFormat& mark, bool inTable, const RowDefs& defs) {
        if (inTable) {
            // Inside a table a paragraph end only adds to the open cell; the cell itself ends with
            // EndCell or FlushRow.
            cell_.paragraphs.push_back(Take(pf, mark));
            rowOpen_ = true;
            return;
        }
        // Text outside a table ends a row that had no \row of its own, so its cells are not lost
        // and stay before this paragraph.
        if (rowOpen_) FlushRow(defs);
        out_.emplace_back(std::in_place_type<Paragraph>, Take(pf, mark));
        // A paragraph between two rows separates them: the next row starts a new table.
        tableOpen_ = false;
    }

    void EndCell(const ParaFormat& pf, const CharFormat& mark) {
        // Taken even when empty, which keeps the model's rule that a cell has at least one
        // paragraph.
        cell_.paragraphs.push_back(Take(pf, mark));
        rowOpen_ = true;
        // With 63 cells stored, cell_ stays open as the 64th and gathers what follows; FlushRow
        // then stores it.
        if (row_.cells.size() + 1 >= kMaxCells) return; // the rest joins the last cell
        row_.cells.push_back(std::move(cell_));
        cell_ = Cell{};
    }

    void EndRow(const ParaFormat& pf, const CharFormat& mark, const RowDefs& defs) {
        // Text after the row's last \cell is kept as a further cell. Without such text nothing is
        // added.
        if (!cur_.items.empty()) cell_.paragraphs.push_back(Take(pf, mark));
        FlushRow(defs);
    }

    // Ends the row with the cells seen so far, without the paragraph being gathered.
    void FlushRow(const RowDefs& defs) {
        // Paragraphs without a closing \cell still form a cell.
        if (!cell_.paragraphs.empty()) {
            row_.cells.push_back(std::move(cell_));
            cell_ = Cell{};
        }
        rowOpen_ = false;
        // A \row without cells leaves no row, since a row in the model is never empty.
        if (row_.cells.empty()) return;
        row_.gap = defs.gap;
        row_.left = defs.left;
        row_.keepTogether = defs.keep;
        row_.header = defs.header;
        // Cells are matched with their definitions by order, and definitions beyond the cells seen
        // are ignored. With left 0, a single \cellx2000 and two cells, the right edges become 2000
        // and 3440.
        int edge = defs.left;
        for (std::size_t i = 0; i < row_.cells.size(); ++i) {
            Cell& c = row_.cells[i];
            if (i < defs.cells.size()) {
                const CellDef& d = defs.cells[i];
                c.rightEdge = d.rightEdge;
                c.borderTop = d.top, c.borderLeft = d.left, c.borderBottom = d.bottom, c.borderRight = d.right;
                c.alignBottom = d.alignBottom;
            } else {
                c.rightEdge = std::min(edge + 1440, kMaxTwips); // more cells than the row defines
            }
            edge = c.rightEdge;
        }
        // A row that directly follows another joins its table. A table is created only together
        // with its first row, so none is left empty.
        if (tableOpen_ && !out_.empty() && std::holds_alternative<Table>(out_.back()))
            std::get<Table>(out_.back()).rows.push_back(std::move(row_));
        else {
            Table table;
            table.rows.push_back(std::move(row_));
            out_.emplace_back(std::in_place_type<Table>, std::move(table));
        }
        row_ = Row{};
        tableOpen_ = true;
    }

    bool Gathering() const { return !cur_.items.empty(); }

    void Finish(const ParaFormat& pf, const CharFormat& mark, const RowDefs& defs) {
        // The open row goes out first, as it stands before the text still being gathered. An empty
        // last paragraph is not added.
        if (rowOpen_ || !cell_.paragraphs.empty()) FlushRow(defs);
        if (!cur_.items.empty()) out_.emplace_back(std::in_place_type<Paragraph>, Take(pf, mark));
    }

private:
    Paragraph Take(const ParaFormat& pf, const CharFormat& mark) {
        // Moving leaves cur_ in an unspecified state, so it is replaced before the next paragraph
        // is gathered.
        Paragraph p = std::move(cur_);
        cur_ = Paragraph{};
        p.format = pf;
        p.mark = mark;
        return p;
    }

    Story& out_;
    Paragraph cur_;
    Cell cell_;
    Row row_;
    bool rowOpen_ = false;
    bool tableOpen_ = false;
};

// clang-format off
enum class Kw {
    // What a control word means to Word(). Several spellings share one value where they are
    // treated alike, such as the underline styles.
    None, Rtf, Ansi, Mac, Pc, Pca, AnsiCpg, Deff, FontTbl, ColorTbl, Red, Green, Blue, FCharset, Fprq, Cpg,
    F, Fs, B, I, Ul, UlNone, Strike, Cf, Plain, Par, Pard, Line, Tab, Page, Sect, Tx, Tqr, Tqc, Tqdec,
    Li, Fi, Ri, Ql, Qc, Qr, Qj, Sb, Sa, Intbl, Itap, Cell, NestCell, Row, Trowd, Cellx, Trgaph, Trleft, Trkeep, Trhdr, Keepn,
    ClBrdrT, ClBrdrL, ClBrdrB, ClBrdrR, ClVertAlB, ClVertAlOther, BrdrStyle, BrdrNone, BrdrW, OtherBorder,
    Pict, PngBlip, JpegBlip,
    DiBitmap, OtherPict, PicWGoal, PicHGoal, PicScaleX, PicScaleY, ShpPict, Field, FldInst, FldRslt,
    Header, Footer, PaperW, PaperH, MargL, MargR, MargT, MargB, HeaderY, FooterY, Pn, PnLvlBlt, Upr, Ud,
    U, Uc, SkipDest, Char, ChPgn, PageBb, ListText, Shp, ShpInst, ShpRslt, ShpLeft, ShpTop, ShpRight,
    ShpBottom, Sp, Sn, Sv
};

struct KwInfo {
    Kw kw;
    const char* text = nullptr; // for Kw::Char: the UTF-8 text
};

// The table is built once, on first use. Its keys are views of string literals, which last as long
// as the program. Words not found here are ignored without hiding the text that follows them.
const std::unordered_map<std::string_view, KwInfo>& Keywords() {
    static const std::unordered_map<std::string_view, KwInfo> map = [] {
        std::unordered_map<std::string_view, KwInfo> m;
        // clang-format off
        const std::pair<const char*, Kw> words[] = {
            {"rtf", Kw::Rtf}, {"ansi", Kw::Ansi}, {"mac", Kw::Mac}, {"pc", Kw::Pc}, {"pca", Kw::Pca},
            {"ansicpg", Kw::AnsiCpg}, {"deff", Kw::Deff}, {"fonttbl", Kw::FontTbl}, {"colortbl", Kw::ColorTbl},
            {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue}, {"fcharset", Kw::FCharset},
            {"fprq", Kw::Fprq}, {"cpg", Kw::Cpg}, {"f", Kw::F}, {"fs", Kw::Fs}, {"b", Kw::B}, {"i", Kw::I},
            {"ul", Kw::Ul}, {"uld", Kw::Ul}, {"uldb", Kw::Ul}, {"ulw", Kw::Ul}, {"ulth", Kw::Ul},
            {"uldash", Kw::Ul}, {"uldashd", Kw::Ul}, {"uldashdd", Kw::Ul}, {"ulwave", Kw::Ul},
            {"ulnone", Kw::UlNone}, {"strike", Kw::Strike}, {"cf", Kw::Cf}, {"plain", Kw::Plain},
            {"par", Kw::Par}, {"pard", Kw::Pard}, {"line", Kw::Line}, {"tab", Kw::Tab}, {"page", Kw::Page},
            {"sect", Kw::Sect}, {"tx", Kw::Tx}, {"tqr", Kw::Tqr}, {"tqc", Kw::Tqc}, {"tqdec", Kw::Tqdec},
            {"li", Kw::Li}, {"fi", Kw::Fi}, {"ri", Kw::Ri}, {"ql", Kw::Ql}, {"qc", Kw::Qc}, {"qr", Kw::Qr},
            {"qj", Kw::Qj}, {"sb", Kw::Sb}, {"sa", Kw::Sa}, {"intbl", Kw::Intbl}, {"itap", Kw::Itap},
            {"cell", Kw::Cell}, {"nestcell", Kw::NestCell}, {"row", Kw::Row}, {"trowd", Kw::Trowd},
            {"cellx", Kw::Cellx}, {"trgaph", Kw::Trgaph}, {"trleft", Kw::Trleft}, {"trkeep", Kw::Trkeep},
            {"trhdr", Kw::Trhdr}, {"keepn", Kw::Keepn}, {"clbrdrt", Kw::ClBrdrT},
            {"clbrdrl", Kw::ClBrdrL}, {"clbrdrb", Kw::ClBrdrB}, {"clbrdrr", Kw::ClBrdrR},
            {"clvertalb", Kw::ClVertAlB}, {"clvertalt", Kw::ClVertAlOther}, {"clvertalc", Kw::ClVertAlOther},
            {"brdrs", Kw::BrdrStyle}, {"brdrth", Kw::BrdrStyle}, {"brdrdb", Kw::BrdrStyle},
            {"brdrdot", Kw::BrdrStyle}, {"brdrdash", Kw::BrdrStyle}, {"brdrhair", Kw::BrdrStyle},
            {"brdrsh", Kw::BrdrStyle}, {"brdrnone", Kw::BrdrNone}, {"brdrnil", Kw::BrdrNone},
            {"brdrw", Kw::BrdrW}, {"brdrt", Kw::OtherBorder}, {"brdrb", Kw::OtherBorder},
            {"brdrl", Kw::OtherBorder}, {"brdrr", Kw::OtherBorder}, {"box", Kw::OtherBorder},
            {"trbrdrt", Kw::OtherBorder}, {"trbrdrl", Kw::OtherBorder}, {"trbrdrb", Kw::OtherBorder},
            {"trbrdrr", Kw::OtherBorder}, {"trbrdrh", Kw::OtherBorder}, {"trbrdrv", Kw::OtherBorder},
            {"pict", Kw::Pict}, {"pngblip", Kw::PngBlip}, {"jpegblip", Kw::JpegBlip},
            {"dibitmap", Kw::DiBitmap}, {"wbitmap", Kw::OtherPict}, {"wmetafile", Kw::OtherPict},
            {"emfblip", Kw::OtherPict}, {"macpict", Kw::OtherPict}, {"pmmetafile", Kw::OtherPict},
            {"picwgoal", Kw::PicWGoal}, {"pichgoal", Kw::PicHGoal}, {"picscalex", Kw::PicScaleX},
            {"picscaley", Kw::PicScaleY}, {"shppict", Kw::ShpPict}, {"field", Kw::Field},
            {"fldinst", Kw::FldInst}, {"fldrslt", Kw::FldRslt}, {"header", Kw::Header}, {"headerr", Kw::Header},
            {"footer", Kw::Footer}, {"footerr", Kw::Footer}, {"paperw", Kw::PaperW}, {"paperh", Kw::PaperH},
            {"margl", Kw::MargL}, {"margr", Kw::MargR}, {"margt", Kw::MargT}, {"margb", Kw::MargB},
            {"headery", Kw::HeaderY}, {"footery", Kw::FooterY}, {"pn", Kw::Pn}, {"pnlvlblt", Kw::PnLvlBlt},
            {"upr", Kw::Upr}, {"ud", Kw::Ud}, {"u", Kw::U}, {"uc", Kw::Uc}, {"chpgn", Kw::ChPgn},
            {"pagebb", Kw::PageBb}, {"listtext", Kw::ListText}, {"shp", Kw::Shp}, {"shpinst", Kw::ShpInst},
            {"shprslt", Kw::ShpRslt}, {"shpleft", Kw::ShpLeft}, {"shptop", Kw::ShpTop},
            {"shpright", Kw::ShpRight}, {"shpbottom", Kw::ShpBottom}, {"sp", Kw::Sp}, {"sn", Kw::Sn},
            {"sv", Kw::Sv},
        };
        // emplace keeps the first entry for a word, so an entry in this list would win over one of
        // the same name below.
        for (const auto& [w, k] : words) m.emplace(w, KwInfo{k});
        // Groups whose text is not document text.
        for (const char* w : {"info", "stylesheet", "pntext", "nonshppict", "footnote", "annotation", "atnid",
                              "atnauthor", "xe", "tc", "txe", "rxe", "listtable", "listoverridetable",
                              "revtbl", "filetbl", "rsidtbl", "objdata", "objclass", "objname", "template",
                              "private", "headerl", "headerf", "footerl", "footerf", "comment", "title",
                              "author", "operator", "keywords", "subject", "doccomm", "creatim", "revtim",
                              "printim", "buptim", "userprops", "pgdsctbl", "picprop", "nonesttables",
                              "fldtype", "datafield", "ftnsep", "ftnsepc", "aftnsep", "aftnsepc",
                              "generator", "themedata", "colorschememapping", "latentstyles",
                              "datastore", "xmlnstbl", "mmathPr", "blipuid", "bkmkstart", "bkmkend", "shptxt"})
            m.emplace(w, KwInfo{Kw::SkipDest});
        // clang-format on
        const std::pair<const char*, const char*> chars[] = {
            {"emdash", "\xE2\x80\x94"},  {"endash", "\xE2\x80\x93"},    {"emspace", "\xE2\x80\x83"},
            {"enspace", "\xE2\x80\x82"}, {"qmspace", "\xE2\x80\x85"},   {"bullet", "\xE2\x80\xA2"},
            {"lquote", "\xE2\x80\x98"},  {"rquote", "\xE2\x80\x99"},    {"ldblquote", "\xE2\x80\x9C"},
            {"rdblquote", "\xE2\x80\x9D"},
        };
        for (const auto& [w, t] : chars) m.emplace(w, KwInfo{Kw::Char, t});
        return m;
    }();
    return map;
}

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes long long so that a difference of two int values can be clamped without overflowing.
int Clamp(long long v, int lo, int hi) { return static_cast<int>(std::clamp<long long>(v, lo, hi)); }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Reader {
public:
    // The builders refer to the stories inside doc_, so doc_ must be declared before them and a
    // Reader must not be copied or moved.
    explicit Reader(std::string_view in) : in_(in), body_(doc_.body), header_(doc_.header), footer_(doc_.footer) {
        // A new Document starts with one empty paragraph; it is removed here so that it does not
        // precede the text read.
        doc_.body.clear();
    }

    Document Run() {
        // The base state lies below the document's own group, so the stack is never empty and
        // State() can be used throughout.
        states_.emplace_back();
        while (pos_ < in_.size() && !done_) Step();
        Flush();
        // Unclosed groups end with the input.
        while (states_.size() > 1) PopGroup();
        // The body must end with a paragraph even if nothing was read; an empty header or footer
        // means that there is none.
        NormalizeStory(doc_.body, false);
        NormalizeStory(doc_.header, true);
        NormalizeStory(doc_.footer, true);
        // The document is moved out, so a Reader serves for one run.
        return std::move(doc_);
    }

private:
    GroupState& State() { return states_.back(); }

    // Reads one brace, control word or symbol, or one character of text. Text is sorted by
    // destination here, and what needs decoding is only collected in pending_.
    void Step() {
        const char c = in_[pos_];
        if (c == '{') {
            ++pos_;
            PushGroup();
            return;
        }
        if (c == '}') {
            ++pos_;
            PopGroup();
            return;
        }
        if (c == '\\') {
            Control();
            return;
        }
        ++pos_;
        // Line ends in the input are layout of the file, not text. Groups beyond the depth limit
        // are passed over, with only their braces and binary data counted.
        if (overflow_ > 0 || c == '\r' || c == '\n') return;
        firstInGroup_ = false;
        starred_ = false;
        const Dest d = State().dest;
        if (d == Dest::Pict) {
            PictHex(c);
            return;
        }
        if (d == Dest::Skip || d == Dest::Bullet || d == Dest::Upr || d == Dest::Shape ||
            d == Dest::ShapePicture)
            return;
        if (skip_ > 0) {
            --skip_;
            return;
        }
        if (d == Dest::FontTable && c == ';') {
            Flush();
            FinishFont();
            return;
        }
        if (d == Dest::ColorTable) {
            // A semicolon ends a colour. An entry without any component stands for the automatic
            // colour, so in "{\colortbl;\red255\green0\blue0;}" index 0 is automatic and index 1
            // is red.
            if (c == ';' && colors_.size() < kMaxTableEntries) {
                colors_.push_back(colorSeen_ ? Rgb(red_, green_, blue_) : kAutoColor);
                red_ = green_ = blue_ = 0;
                colorSeen_ = false;
            }
            return;
        }
        if (c == 0) return;
        pending_ += c;
    }

    void PushGroup() {
        // Text before the brace belongs to the outer group and must be emitted before the state is
        // copied.
        Flush();
        skip_ = 0;
        // Groups past the limit are only counted. Their closing braces count down first, so the
        // stack is still in step with the input afterwards.
        if (overflow_ > 0 || states_.size() >= static_cast<std::size_t>(kMaxDepth)) {
            ++overflow_;
            return;
        }
        GroupState s = State();
        s.ownsField = s.ownsPict = s.ownsFontTable = s.ownsListText = false;
        s.ownedStory = nullptr;
        states_.push_back(std::move(s));
        // Tells Symbol that a \* right after this brace marks the whole group.
        firstInGroup_ = true;
        starred_ = false;
    }

    void PopGroup() {
        // Must run before the state is popped: the waiting bytes need this group's font and
        // destination.
        Flush();
        skip_ = 0;
        firstInGroup_ = false;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (states_.size() <= 1) return; // a stray closing brace
        // The state is taken off before the finishing steps, so State() already names the
        // surrounding group, while s still gives the format that held inside.
        GroupState s = std::move(states_.back());
        states_.pop_back();
        if (s.ownsFontTable) FinishFont();
        if (s.ownsPict) FinishPict();
        if (s.ownsField) FinishField(s);
        if (s.ownsListText) FinishListText(s);
        if (s.ownedStory) FinishStory(*s.ownedStory, s);
        // The document ends with the group that began it.
        if (states_.size() == 1) {
            // One state left means that the document's own group has just closed; Run then stops
            // and ignores what follows it.
            FinishStory(body_, s);
            done_ = true;
        }
    }

    void Control() {
        ++pos_; // the backslash
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (!IsAlpha(c)) {
            ++pos_;
            Symbol(c);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && IsAlpha(in_[pos_])) ++pos_;
        // Only the part used for the look-up is cut to 32 letters. pos_ has passed the whole word,
        // so a longer one does not leave its tail behind as text.
        const std::string_view word = in_.substr(start, std::min<std::size_t>(pos_ - start, 32));
        bool hasParam = false;
        long long param = 0;
        bool negative = false;
        // A minus belongs to the word only if a digit follows: \li-360 has the value -360, but in
        // \b-x the hyphen is text.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
            IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            hasParam = true;
            // Further digits are read but not added, which keeps the sum far below the limit of
            // long long; the clamp below brings it into int.
            if (param < 100000000000LL) param = param * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        // One space ends a control word and is not text; a second space would be.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        if (negative) param = -param;
        param = std::clamp<long long>(param, -2147483648LL, 2147483647LL);
        Word(word, hasParam, static_cast<int>(param));
    }

    void Symbol(char c) {
        if (overflow_ > 0) return;
        // Read before it is cleared: \* counts only as the first thing in a group.
        const bool first = firstInGroup_;
        firstInGroup_ = false;
        if (c == '*') {
            // Skipped whole unless the next word names a destination we read.
            if (first) {
                starred_ = true;
                starOuter_ = State().dest;
                State().dest = Dest::Skip;
            }
            return;
        }
        starred_ = false;
        if (c == '\'') {
            // A byte as two hex digits, so \'e9 gives 0xE9. If the digits are missing or wrong,
            // only the backslash and quote are consumed and the rest is read as text.
            int v = -1;
            if (pos_ + 1 < in_.size()) {
                const int hi = HexValue(in_[pos_]), lo = HexValue(in_[pos_ + 1]);
                if (hi >= 0 && lo >= 0) v = hi * 16 + lo;
            }
            if (v < 0) return;
            pos_ += 2;
            if (skip_ > 0) {
                --skip_;
                return;
            }
            TextByte(static_cast<char>(v));
            return;
        }
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (c) {
        // Escaped braces and backslashes are plain text bytes and join the pending ones without a
        // flush.
        case '{':
        case '}':
        case '\\': TextByte(c); return;
        default: break;
        }
        // The characters below are emitted as ready UTF-8, so the bytes before them must go first
        // to keep the order.
        Flush();
        switch (c) {
        case '~': Emit("\xC2\xA0"); return;
        case '_': Emit("\xE2\x80\x91"); return;
        // A backslash before a line end means the same as \par.
        case '\r':
        case '\n': EndParagraph(); return;
        default: return; // optional hyphen, index marks
        }
    }

    // A byte of text in the current font's code page.
    void TextByte(char c) {
        const Dest d = State().dest;
        if (d == Dest::ColorTable) return;
        if (d == Dest::FontTable && c == ';') {
            Flush();
            FinishFont();
            return;
        }
        if (d == Dest::Pict) return;
        if (c != 0) pending_ += c;
    }

    void Word(std::string_view word, bool hasParam, int param) {
        // Handled ahead of the other tests, since binary bytes may hold braces or backslashes:
        // even in skipped or too deep groups they must be stepped over by count. The count is cut
        // to what the input still has.
        if (word == "bin") {
            // Binary data is skipped (or taken as picture data) wherever it stands.
            const std::size_t n = std::min<std::size_t>(hasParam && param > 0 ? param : 0, in_.size() - pos_);
            if (overflow_ == 0 && State().dest == Dest::Pict) AppendPictBytes(in_.substr(pos_, n));
            pos_ += n;
            return;
        }
        if (overflow_ > 0) return;
        firstInGroup_ = false;
        const auto& map = Keywords();
        const auto it = map.find(word);
        const KwInfo info = it == map.end() ? KwInfo{Kw::None} : it->second;
        // Stays valid through the switch: neither Flush nor the cases push or pop a group.
        GroupState& s = State();
        if (starred_) {
            starred_ = false;
            // For other words after \*, known or not, the group keeps the Skip destination that
            // Symbol gave it.
            if (info.kw != Kw::FldInst && info.kw != Kw::ShpPict && info.kw != Kw::Pn && info.kw != Kw::Ud &&
                info.kw != Kw::ShpInst)
                return;
            // A starred word that is read gets back the destination \* had replaced; its case
            // below may then change it.
            s.dest = starOuter_;
        }
        // Of a shape only its picture and size are read.
        if ((s.dest == Dest::Shape || s.dest == Dest::ShapeName || s.dest == Dest::ShapePicture) &&
            !IsShapeWord(info.kw))
            return;
        // Nothing in a skipped group may reach the document's state (row definitions,
        // page set-up, code page).
        if (s.dest == Dest::Skip) return;
        if (skip_ > 0 && info.kw != Kw::U) {
            --skip_;
            return;
        }
        // The text so far was written under the old properties, so it is decoded and emitted
        // before a case changes them.
        Flush();
        // A toggle without a number or with a non-zero one switches on: \b and \b1 start bold, \b0
        // ends it.
        const bool on = !hasParam || param != 0;
        CharProps& chr = s.chr;
        ParaFormat& para = s.para;
        switch (info.kw) {
        case Kw::None:
        case Kw::Rtf:
        case Kw::ShpPict: break;
        case Kw::Ansi: docCodePage_ = 1252; break;
        case Kw::Mac: docCodePage_ = 1252; break; // no Mac Roman table; its ASCII part reads right
        case Kw::Pc: docCodePage_ = 437; break;
        case Kw::Pca: docCodePage_ = 850; break;
        case Kw::AnsiCpg:
            // Taken only if CodePageCharset gives the page a non-zero charset or it is 1252;
            // otherwise the earlier setting stays.
            if (CodePageCharset(param) != 0 || param == 1252) docCodePage_ = param;
            break;
        case Kw::Deff: defaultFont_ = param; break;
        case Kw::FontTbl:
            s.dest = Dest::FontTable;
            s.ownsFontTable = true;
            break;
        case Kw::ColorTbl: s.dest = Dest::ColorTable; break;
        case Kw::Red: red_ = Clamp(param, 0, 255), colorSeen_ = true; break;
        case Kw::Green: green_ = Clamp(param, 0, 255), colorSeen_ = true; break;
        case Kw::Blue: blue_ = Clamp(param, 0, 255), colorSeen_ = true; break;
        case Kw::F:
            if (s.dest == Dest::FontTable) {
                // The number starts a new entry, so an entry still open without its semicolon is
                // stored first.
                FinishFont();
                fontOpen_ = true;
                fontNumber_ = param;
                font_ = FontEntry{};
            } else {
                chr.font = param;
            }
            break;
        case Kw::FCharset:
            if (s.dest == Dest::FontTable) font_.charset = Clamp(param, 0, 255);
            break;
        case Kw::Fprq:
            if (s.dest == Dest::FontTable) font_.pitch = Clamp(param, 0, 2);
            break;
        case Kw::Cpg:
            if (s.dest == Dest::FontTable) font_.codePage = param;
            break;
        // The unit is the half point: \fs20 is 10 pt. Without a positive number the default of 12
        // pt applies.
        case Kw::Fs: chr.halfPoints = hasParam && param > 0 ? Clamp(param, 1, 3276) : 24; break;
        case Kw::B: chr.bold = on; break;
        case Kw::I: chr.italic = on; break;
        case Kw::Ul: chr.underline = on; break;
        case Kw::UlNone: chr.underline = false; break;
        case Kw::Strike: chr.strikeOut = on; break;
        case Kw::Cf: chr.color = std::max(0, param); break;
        case Kw::Plain: chr = CharProps{}; break;
        case Kw::Par:
        case Kw::Sect: EndParagraph(); break;
        case Kw::Pard:
            // Resets the paragraph only; character properties stay until \plain or the end of the
            // group. The table flag goes too, so a paragraph in a cell needs \intbl after \pard.
            para = ParaFormat{};
            s.inTable = false;
            s.pageBreakBefore = false;
            s.nextTab = TabAlign::Left;
            break;
        case Kw::Line: Emit("\v"); break;
        case Kw::Tab: Emit("\t"); break;
        case Kw::Page: Emit("\f"); break;
        case Kw::Tqr: s.nextTab = TabAlign::Right; break;
        case Kw::Tqc: s.nextTab = TabAlign::Center; break;
        case Kw::Tqdec: s.nextTab = TabAlign::Decimal; break;
        case Kw::Tx:
            // A tab's alignment comes before its position and holds for one tab:
            // \tqr\tx1440\tx2880 is a right tab at one inch and a left tab at two.
            if (para.tabs.size() < kMaxTabs) para.tabs.push_back(TabStop{Clamp(param, 0, kMaxTwips), s.nextTab});
            s.nextTab = TabAlign::Left;
            break;
        case Kw::Li: para.leftIndent = Clamp(param, -kMaxTwips, kMaxTwips); break;
        case Kw::Fi: para.firstIndent = Clamp(param, -kMaxTwips, kMaxTwips); break;
        case Kw::Ri: para.rightIndent = Clamp(param, -kMaxTwips, kMaxTwips); break;
        case Kw::Ql: para.alignment = Alignment::Left; break;
        case Kw::Qc: para.alignment = Alignment::Center; break;
        case Kw::Qr: para.alignment = Alignment::Right; break;
        case Kw::Qj: para.alignment = Alignment::Justify; break;
        case Kw::Sb: para.spaceBefore = Clamp(param, 0, kMaxTwips); break;
        case Kw::Sa: para.spaceAfter = Clamp(param, 0, kMaxTwips); break;
        case Kw::Intbl: s.inTable = true; break;
        case Kw::Itap: s.inTable = param > 0; break;
        case Kw::Cell:
            // The builder is tested first, so that content without a story does not use up the
            // item limit.
            if (StoryBuilder* b = Builder(s.dest); b && Room()) b->EndCell(EndingPara(para), Format(chr));
            break;
        case Kw::NestCell:
            // Nested tables are flattened: the end of an inner cell is just a paragraph end within
            // the outer cell.
            if (StoryBuilder* b = Builder(s.dest); b && Room())
                b->EndParagraph(EndingPara(para), Format(chr), true, rowDefs_);
            break;
        case Kw::Row:
            // Not subject to the item limit, so cells accepted before it was reached still get
            // their row.
            if (StoryBuilder* b = Builder(s.dest)) b->EndRow(EndingPara(para), Format(chr), rowDefs_);
            break;
        case Kw::Trowd: rowDefs_ = RowDefs{}; break;
        case Kw::Trgaph: rowDefs_.gap = Clamp(param, 0, kMaxTwips); break;
        case Kw::Trleft: rowDefs_.left = Clamp(param, -kMaxTwips, kMaxTwips); break;
        case Kw::Trkeep: rowDefs_.keep = on; break;
        case Kw::Trhdr: rowDefs_.header = on; break;
        case Kw::Keepn: para.keepWithNext = on; break;
        case Kw::Cellx:
            if (rowDefs_.cells.size() < kMaxCells) {
                // Cells past the limit are dropped, but pending is reset for them as well, so that
                // their borders do not reach a later definition.
                rowDefs_.pending.rightEdge = Clamp(param, -kMaxTwips, kMaxTwips);
                rowDefs_.cells.push_back(rowDefs_.pending);
            }
            rowDefs_.pending = CellDef{};
            // Without this a later \brdrw would change the next cell's border before that cell
            // names one.
            border_ = nullptr;
            break;
        // border_ points into pending, which is a member of rowDefs_ and not an element of the
        // cell list, so the pointer holds while the list grows. The style and width words that
        // follow write through it.
        case Kw::ClBrdrT: border_ = &rowDefs_.pending.top; break;
        case Kw::ClBrdrL: border_ = &rowDefs_.pending.left; break;
        case Kw::ClBrdrB: border_ = &rowDefs_.pending.bottom; break;
        case Kw::ClBrdrR: border_ = &rowDefs_.pending.right; break;
        case Kw::ClVertAlB: rowDefs_.pending.alignBottom = true; break;
        case Kw::ClVertAlOther: rowDefs_.pending.alignBottom = false; break;
        case Kw::BrdrStyle:
            // A style without a width gives 10 twips, and a width that came first is kept: both
            // \brdrs\brdrw15 and \brdrw15\brdrs end at 15.
            if (border_ && *border_ == 0) *border_ = 10;
            break;
        case Kw::BrdrNone:
            if (border_) *border_ = 0;
            border_ = nullptr;
            break;
        case Kw::BrdrW:
            if (border_) *border_ = Clamp(param, 1, 255);
            break;
        // Style and width words after a paragraph or table border must not change the cell border
        // named last.
        case Kw::OtherBorder: border_ = nullptr; break;
        case Kw::Pict:
            if (pict_ || !(IsStory(s.dest) || s.dest == Dest::ShapePicture)) {
                s.dest = Dest::Skip; // a picture inside a picture or outside text
            } else {
                pict_ = std::make_unique<PictState>();
                // The story is noted now, because the group's own destination becomes Pict and
                // FinishPict runs after the group is gone.
                pict_->outer = s.dest;
                if (s.dest == Dest::ShapePicture) {
                    pict_->outer = s.shapeOuter;
                    pict_->shape = s.shape;
                    // The difference is formed in long long, since the edges may be any int
                    // values; a right edge left of the left one gives 0, meaning no size.
                    pict_->shapeWidth =
                        Clamp(static_cast<long long>(shapeRight_) - shapeLeft_, 0, kMaxPictureTwips);
                    pict_->shapeHeight =
                        Clamp(static_cast<long long>(shapeBottom_) - shapeTop_, 0, kMaxPictureTwips);
                }
                s.dest = Dest::Pict;
                s.ownsPict = true;
            }
            break;
        case Kw::PngBlip:
            if (pict_ && s.dest == Dest::Pict) pict_->kind = PictState::Kind::Png;
            break;
        case Kw::JpegBlip:
            if (pict_ && s.dest == Dest::Pict) pict_->kind = PictState::Kind::Jpeg;
            break;
        case Kw::DiBitmap:
            if (pict_ && s.dest == Dest::Pict) pict_->kind = PictState::Kind::Dib;
            break;
        case Kw::OtherPict:
            if (pict_ && s.dest == Dest::Pict) pict_->kind = PictState::Kind::Other;
            break;
        case Kw::PicWGoal:
            if (pict_) pict_->goalW = Clamp(param, 0, kMaxPictureTwips);
            break;
        case Kw::PicHGoal:
            if (pict_) pict_->goalH = Clamp(param, 0, kMaxPictureTwips);
            break;
        case Kw::PicScaleX:
            if (pict_) pict_->scaleX = Clamp(param, 1, 10000);
            break;
        case Kw::PicScaleY:
            if (pict_) pict_->scaleY = Clamp(param, 1, 10000);
            break;
        case Kw::Field:
            if (fields_.size() < 10000) {
                FieldState f;
                f.outer = s.dest;
                // Kept in a list and named by index, because the list may move its elements when a
                // nested field is added.
                fields_.push_back(std::move(f));
                s.field = static_cast<int>(fields_.size()) - 1;
                s.ownsField = true;
            } else {
                s.dest = Dest::Skip;
            }
            break;
        case Kw::FldInst:
            if (s.field >= 0) {
                s.dest = Dest::FieldInst;
                s.instField = s.field;
            } else {
                s.dest = Dest::Skip;
            }
            break;
        case Kw::FldRslt:
            if (s.field >= 0) {
                FieldState& f = fields_[s.field];
                // The instruction stands before the result, so the kind of field is known by now.
                // A page number's result is kept with the field; that of another field, such as a
                // link, flows into the surrounding text.
                Decide(f);
                s.dest = f.pageField ? Dest::FieldResult : f.outer;
            }
            break;
        case Kw::Header:
        case Kw::Footer: {
            const bool header = info.kw == Kw::Header;
            bool& seen = header ? headerSeen_ : footerSeen_;
            // The first header and footer of the body count; later ones, and those inside another
            // destination, are skipped.
            if (seen || s.dest != Dest::Body) {
                s.dest = Dest::Skip;
            } else {
                seen = true;
                s.dest = header ? Dest::Header : Dest::Footer;
                // Lets PopGroup finish the story when this group closes, which also saves a last
                // paragraph without \par.
                s.ownedStory = Builder(s.dest);
            }
            break;
        }
        case Kw::PaperW: doc_.page.paperWidth = Clamp(param, 144, kMaxTwips); break;
        case Kw::PaperH: doc_.page.paperHeight = Clamp(param, 144, kMaxTwips); break;
        case Kw::MargL: doc_.page.marginLeft = Clamp(param, 0, kMaxTwips); break;
        case Kw::MargR: doc_.page.marginRight = Clamp(param, 0, kMaxTwips); break;
        case Kw::MargT: doc_.page.marginTop = Clamp(param, 0, kMaxTwips); break;
        case Kw::MargB: doc_.page.marginBottom = Clamp(param, 0, kMaxTwips); break;
        case Kw::HeaderY: doc_.page.headerDistance = Clamp(param, 0, kMaxTwips); break;
        case Kw::FooterY: doc_.page.footerDistance = Clamp(param, 0, kMaxTwips); break;
        case Kw::Pn: s.dest = Dest::Bullet; break;
        case Kw::PnLvlBlt:
            // The bullet belongs to the paragraph around the \pn group.
            for (auto it = states_.rbegin(); it != states_.rend(); ++it)
                if (it->dest != Dest::Bullet) {
                    it->para.bullet = true;
                    break;
                }
            break;
        case Kw::Upr:
            s.uprOuter = s.dest;
            s.dest = Dest::Upr;
            break;
        case Kw::Ud:
            if (s.dest == Dest::Upr) s.dest = s.uprOuter;
            break;
        case Kw::U: {
            if (!hasParam) break;
            const int u = param < 0 ? param + 65536 : param;
            skip_ = s.uc;
            EmitCodeUnit(u);
            break;
        }
        case Kw::Uc: s.uc = Clamp(param, 0, 16); break;
        case Kw::SkipDest: s.dest = Dest::Skip; break;
        case Kw::Char: Emit(info.text); break;
        case Kw::PageBb: s.pageBreakBefore = on && IsStory(s.dest); break;
        case Kw::ListText:
            if (IsStory(s.dest)) {
                // List text is collected apart from the paragraph, because only at the end of its
                // group is it known to be a bullet or a number.
                listOuter_ = s.dest;
                listText_.clear();
                s.dest = Dest::ListText;
                s.ownsListText = true;
            } else {
                s.dest = Dest::Skip;
            }
            break;
        // A shape (a floating or inline drawing object) is read for the picture it shows,
        // placed where the shape is anchored; its text boxes and drawing are left out. Its
        // result group is the same content for readers without shapes.
        case Kw::Shp:
            if (IsStory(s.dest) && shapesWithPicture_.size() < 10000) {
                // Entry n - 1 tells whether shape n has had its picture placed; numbers start at 1
                // so that 0 can mean no shape.
                shapesWithPicture_.push_back(false);
                s.shape = static_cast<int>(shapesWithPicture_.size());
                s.shapeOuter = s.dest;
            } else {
                s.dest = Dest::Skip;
            }
            break;
        case Kw::ShpInst:
            if (s.shape > 0 && IsStory(s.dest)) {
                s.dest = Dest::Shape;
                // The edges are shared by the whole reader, so those of the shape before must not
                // give this one a size.
                shapeLeft_ = shapeTop_ = shapeRight_ = shapeBottom_ = 0;
            } else {
                s.dest = Dest::Skip;
            }
            break;
        case Kw::ShpRslt:
            // Once the shape's own picture is placed, the result would show it a second time.
            // Otherwise the result is read as ordinary content of the story.
            if (s.shape <= 0 || shapesWithPicture_[s.shape - 1]) s.dest = Dest::Skip;
            break;
        case Kw::ShpLeft: shapeLeft_ = param; break;
        case Kw::ShpTop: shapeTop_ = param; break;
        case Kw::ShpRight: shapeRight_ = param; break;
        case Kw::ShpBottom: shapeBottom_ = param; break;
        case Kw::Sp: break;
        case Kw::Sn:
            if (s.dest == Dest::Shape) {
                s.dest = Dest::ShapeName;
                // The name must precede its \sv, which compares it. Clearing it keeps an earlier
                // property's name from being extended.
                shapeProperty_.clear();
            } else {
                s.dest = Dest::Skip;
            }
            break;
        case Kw::Sv:
            // Only the value of "pib" is opened for a \pict; the values of other properties are
            // dropped.
            s.dest = s.dest == Dest::Shape && shapeProperty_ == "pib" ? Dest::ShapePicture : Dest::Skip;
            break;
        case Kw::ChPgn:
            if (IsStory(s.dest)) {
                Inline in;
                in.kind = Inline::Kind::Field;
                in.format = Format(chr);
                if (Room()) Builder(s.dest)->AddInline(std::move(in));
            }
            break;
        }
    }

    // --- text ------------------------------------------------------------------------------

    int FontCodePage(int number) {
        // Chooses in order: the entry's own code page, -1 for the symbol charset, the document's
        // page if the charset is missing or 1, then the page of the charset. Without a font entry
        // or a known page it is the document's.
        const auto it = fonts_.find(number < 0 ? defaultFont_ : number);
        if (it == fonts_.end()) return docCodePage_;
        const FontEntry& f = it->second;
        if (f.codePage != 0 && (CodePageCharset(f.codePage) != 0 || f.codePage == 1252)) return f.codePage;
        if (f.charset == kSymbolCharset) return -1;
        if (f.charset < 0 || f.charset == 1) return docCodePage_;
        const int cp = CharsetCodePage(f.charset);
        return cp ? cp : docCodePage_;
    }

    // Decodes the 256 bytes of a code page once and keeps the result, so Flush only has to look up
    // strings. References to elements of an unordered_map stay valid when others are added.
    const std::array<std::string, 256>& DecodeTable(int codePage) {
        auto it = decode_.find(codePage);
        if (it != decode_.end()) return it->second;
        std::array<std::string, 256> t;
        for (int b = 0; b < 256; ++b) {
            if (b < 0x80) {
                t[b] = std::string(1, static_cast<char>(b));
            } else if (codePage < 0) {
                // Byte 0xB7 becomes U+F0B7. The negative page number comes from FontCodePage and
                // stands for symbol fonts.
                AppendChar(t[b], 0xF000 + b); // symbol fonts, as Windows maps them
            } else {
                t[b] = FromAnsi(std::string(1, static_cast<char>(b)), codePage);
            }
        }
        return decode_.emplace(codePage, std::move(t)).first->second;
    }

    // Decodes the bytes gathered since the last state change in the font that was current.
    void Flush() {
        if (pending_.empty()) return;
        // Font names are decoded by the charset of the entry being read, because that entry is not
        // in fonts_ yet.
        int cp = docCodePage_;
        if (State().dest != Dest::FontTable) cp = FontCodePage(State().chr.font);
        else if (fontOpen_ && font_.charset > 1 && CharsetCodePage(font_.charset)) cp = CharsetCodePage(font_.charset);
        const auto& table = DecodeTable(cp);
        std::string utf8;
        utf8.reserve(pending_.size());
        for (char c : pending_) utf8 += table[static_cast<unsigned char>(c)];
        pending_.clear();
        Emit(utf8);
    }

    // Takes UTF-16 units one by one. A high surrogate waits for its partner, and a low one without
    // it is dropped: 0xD83D then 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    void EmitCodeUnit(int u) {
        if (u < 0) u = 0xFFFD;
        if (u >= 0xD800 && u <= 0xDBFF) {
            highSurrogate_ = u;
            return;
        }
        char32_t c = static_cast<char32_t>(u);
        if (u >= 0xDC00 && u <= 0xDFFF) {
            if (highSurrogate_ == 0) return;
            c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (u - 0xDC00);
        }
        highSurrogate_ = 0;
        std::string utf8;
        AppendChar(utf8, c);
        Emit(utf8);
    }

    // Delivers decoded text to the place named by the current destination. Destinations not listed
    // drop it, and the side buffers stop growing at their limits.
    void Emit(std::string_view utf8) {
        GroupState& s = State();
        switch (s.dest) {
        case Dest::Body:
        case Dest::Header:
        case Dest::Footer: {
            // Cleaning comes first, so text that leaves nothing neither makes a run nor counts as
            // an item.
            const std::string clean = CleanRunText(utf8);
            if (!clean.empty() && Room()) Builder(s.dest)->AddText(clean, Format(s.chr));
            return;
        }
        case Dest::FontTable:
            if (fontOpen_ && font_.name.size() < 256) font_.name.append(utf8);
            return;
        case Dest::ListText:
            if (listText_.size() < 64) listText_.append(utf8);
            return;
        case Dest::ShapeName:
            if (shapeProperty_.size() < 64) shapeProperty_.append(utf8);
            return;
        case Dest::FieldInst:
            if (s.instField >= 0 && fields_[s.instField].inst.size() < 4096) fields_[s.instField].inst.append(utf8);
            return;
        case Dest::FieldResult:
            if (s.field >= 0) {
                FieldState& f = fields_[s.field];
                // The field takes the format of its first piece of result text; the later ones do
                // not change it.
                if (!f.haveFormat) {
                    f.format = Format(s.chr);
                    f.haveFormat = true;
                }
                // Cut at the limit itself, on a character's start: a result written back
                // within the limit reads back whole, however its text comes in pieces.
                std::string clean = CleanRunText(utf8);
                std::size_t room = kMaxFieldResult - std::min(kMaxFieldResult, f.result.size());
                if (clean.size() > room) {
                    // Bytes 0x80 to 0xBF continue a character. With 255 bytes held and a two-byte
                    // character to come, room is 1, clean[1] is such a byte, room falls to 0 and
                    // the character is left out whole.
                    while (room > 0 && (static_cast<unsigned char>(clean[room]) & 0xC0) == 0x80)
                        --room;
                    clean.resize(room);
                }
                f.result += clean;
            }
            return;
        default: return;
        }
    }

    void EndParagraph() {
        GroupState& s = State();
        StoryBuilder* b = Builder(s.dest);
        if (!b || !Room()) return;
        // \pagebb holds for further paragraphs until \pard, so each of them gets its break; inside
        // tables it has no effect.
        if (s.pageBreakBefore && !s.inTable) b->BreakBefore(Format(s.chr));
        b->EndParagraph(EndingPara(s.para), Format(s.chr), s.inTable, rowDefs_);
    }

    // A story ends with its group; so does a last paragraph without \par.
    void FinishStory(StoryBuilder& b, const GroupState& s) {
        // Only if text is waiting: a break put into an empty paragraph would create one that the
        // input does not have.
        if (s.pageBreakBefore && !s.inTable && b.Gathering()) b.BreakBefore(Format(s.chr));
        // The bullet mark is used up only if there is a paragraph to carry it.
        b.Finish(b.Gathering() ? EndingPara(s.para) : s.para, Format(s.chr), rowDefs_);
    }

    // The format of a paragraph being ended, with the bullet its list text showed.
    ParaFormat EndingPara(const ParaFormat& para) {
        if (!listBullet_) return para;
        // Used once: the mark is set by one list text and holds for the next paragraph that ends,
        // not for those after it.
        listBullet_ = false;
        ParaFormat p = para;
        p.bullet = true;
        return p;
    }

    static bool IsShapeWord(Kw kw) {
        switch (kw) {
        case Kw::ShpLeft:
        case Kw::ShpTop:
        case Kw::ShpRight:
        case Kw::ShpBottom:
        case Kw::Sp:
        case Kw::Sn:
        case Kw::Sv:
        case Kw::Pict: return true;
        default: return false;
        }
    }

    // Counts what the document holds; past the limit further content is dropped.
    bool Room() { return ++items_ <= kMaxItems; }

    StoryBuilder* Builder(Dest d) {
        switch (d) {
        case Dest::Body: return &body_;
        case Dest::Header: return &header_;
        case Dest::Footer: return &footer_;
        default: return nullptr;
        }
    }

    // Turns table numbers into a complete format at the moment content is added, so fonts and
    // colours must be defined before the text that uses them; an unknown font keeps the default
    // name.
    CharFormat Format(const CharProps& p) {
        CharFormat f;
        const auto it = fonts_.find(p.font < 0 ? defaultFont_ : p.font);
        if (it != fonts_.end()) {
            if (!it->second.name.empty()) f.fontName = it->second.name;
            f.charset = it->second.charset >= 0 ? it->second.charset : CodePageCharset(docCodePage_);
            f.pitch = it->second.pitch;
        } else {
            f.charset = CodePageCharset(docCodePage_);
        }
        f.halfPoints = p.halfPoints;
        f.bold = p.bold;
        f.italic = p.italic;
        f.underline = p.underline;
        f.strikeOut = p.strikeOut;
        // Indices past the table give the automatic colour. Negative ones cannot occur, as \cf
        // raises them to 0.
        f.color = p.color < static_cast<int>(colors_.size()) ? colors_[p.color] : kAutoColor;
        return f;
    }

    // --- tables of the header ----------------------------------------------------------------

    void FinishFont() {
        // Called from several places, as a semicolon, the next \f or the end of the table may end
        // an entry; the flag makes the further calls do nothing.
        if (!fontOpen_) return;
        fontOpen_ = false;
        std::string name;
        for (char c : font_.name)
            if (static_cast<unsigned char>(c) >= 0x20 && c != ';') name += c;
        while (!name.empty() && (name.back() == ' ' || name.back() == ';')) name.pop_back();
        std::size_t lead = 0;
        while (lead < name.size() && name[lead] == ' ') ++lead;
        font_.name = name.substr(lead);
        // A font number given twice takes the later entry, and that still works when the table is
        // full.
        if (fonts_.size() < kMaxTableEntries || fonts_.count(fontNumber_)) fonts_[fontNumber_] = font_;
    }

    // --- pictures ---------------------------------------------------------------------------

    void PictHex(char c) {
        // Once a picture is too large its remaining data is ignored, and FinishPict drops it whole
        // instead of showing a part.
        if (!pict_ || pict_->tooLarge) return;
        const int v = HexValue(c);
        // Spaces and other characters between the digits are passed over without disturbing a
        // half-read byte.
        if (v < 0) return;
        if (pict_->nibble < 0) {
            pict_->nibble = v;
            return;
        }
        if (pict_->data.size() >= kMaxPictureBytes) {
            pict_->tooLarge = true;
            return;
        }
        // The digits 4 and D give 4 * 16 + 13 = 77, or 0x4D.
        pict_->data += static_cast<char>(pict_->nibble * 16 + v);
        pict_->nibble = -1;
    }

    void AppendPictBytes(std::string_view bytes) {
        if (!pict_ || pict_->tooLarge) return;
        if (pict_->data.size() + bytes.size() > kMaxPictureBytes) {
            pict_->tooLarge = true;
            return;
        }
        pict_->data.append(bytes);
    }

    void FinishPict() {
        // Taken out of pict_ first, so that the next \pict can start whichever way this function
        // returns.
        std::unique_ptr<PictState> p = std::move(pict_);
        if (!p || p->tooLarge) return;
        std::string bytes;
        switch (p->kind) {
        case PictState::Kind::Png:
        case PictState::Kind::Jpeg: bytes = std::move(p->data); break;
        case PictState::Kind::Dib: bytes = BmpFromDib(p->data); break;
        default: return; // metafiles and device bitmaps cannot be shown
        }
        auto probe = ProbeImage(bytes);
        const PictureKind expected = p->kind == PictState::Kind::Png    ? PictureKind::Png
                                     : p->kind == PictState::Kind::Jpeg ? PictureKind::Jpeg
                                                                        : PictureKind::Bmp;
        // The data must be of the kind its control word declared, or the picture is left out.
        if (!probe || probe->kind != expected) return;
        // MakePicture creates the object non-const, and nobody else holds it yet, so its shown
        // size can still be changed here.
        auto pic = std::const_pointer_cast<Picture>(MakePicture(std::move(bytes)));
        if (!pic) return;
        // A shape's picture may leave its shown size to the shape.
        if (p->goalW > 0) pic->goalWidth = p->goalW;
        else if (p->shapeWidth > 0) pic->goalWidth = p->shapeWidth;
        if (p->goalH > 0) pic->goalHeight = p->goalH;
        else if (p->shapeHeight > 0) pic->goalHeight = p->shapeHeight;
        pic->scaleX = p->scaleX;
        pic->scaleY = p->scaleY;
        StoryBuilder* b = Builder(p->outer);
        if (!b || !Room()) return;
        Inline in;
        in.kind = Inline::Kind::Picture;
        in.format = Format(State().chr);
        in.picture = std::move(pic);
        b->AddInline(std::move(in));
        // Set only after the picture has really been added; if it was refused earlier, the shape's
        // result group is still read.
        if (p->shape > 0) shapesWithPicture_[p->shape - 1] = true;
    }

    // --- lists ---------------------------------------------------------------------------------

    // The text a list shows before a paragraph: a lone symbol is the bullet the model knows;
    // a number stays as text, since the model has no numbered lists.
    void FinishListText(const GroupState& s) {
        std::string_view t = listText_;
        while (!t.empty() && (t.back() == '\t' || t.back() == ' ')) t.remove_suffix(1);
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        if (t.empty()) return;
        // A lone bullet sign turns into the paragraph's bullet, but a lone digit is a number and
        // stays as text. "1." has two characters and is put into the paragraph as "1." with a tab,
        // in place of the tab trimmed above.
        if (CharCount(t) == 1 && !(t[0] >= '0' && t[0] <= '9')) {
            listBullet_ = true;
            return;
        }
        if (StoryBuilder* b = Builder(listOuter_); b && Room())
            b->AddText(CleanRunText(t) + "\t", Format(s.chr));
    }

    // --- fields -------------------------------------------------------------------------------

    static void Decide(FieldState& f) {
        // The kind is settled once, at the result or at the field's end, so instruction text that
        // comes later cannot change it.
        if (f.decided) return;
        f.decided = true;
        std::size_t i = 0;
        while (i < f.inst.size() && (f.inst[i] == ' ' || f.inst[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < f.inst.size() && f.inst[j] != ' ' && f.inst[j] != '\t' && f.inst[j] != '\\') ++j;
        // The first word names the field: " page \* MERGEFORMAT" gives "PAGE" after upper-casing.
        // Switches after it are not looked at.
        std::string word = f.inst.substr(i, j - i);
        for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (word == "PAGE") f.pageField = true, f.kind = FieldKind::Page;
        if (word == "NUMPAGES") f.pageField = true, f.kind = FieldKind::NumPages;
    }

    void FinishField(const GroupState& s) {
        FieldState& f = fields_[s.field];
        Decide(f);
        // The result of another kind of field already went into the text as it was read, so there
        // is nothing left to add.
        if (!f.pageField) return;
        StoryBuilder* b = Builder(f.outer);
        if (!b || !Room()) return;
        Inline in;
        in.kind = Inline::Kind::Field;
        in.field = f.kind;
        // A field without result text takes the format in force when its group closed.
        in.format = f.haveFormat ? f.format : Format(s.chr);
        in.text = f.result;
        b->AddInline(std::move(in));
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    bool done_ = false;
    Document doc_;
    StoryBuilder body_;
    StoryBuilder header_;
    StoryBuilder footer_;
    std::vector<GroupState> states_;
    // Open groups beyond the depth limit. While it is above zero only braces and \bin have an
    // effect.
    int overflow_ = 0;
    bool firstInGroup_ = false;
    bool starred_ = false;
    Dest starOuter_ = Dest::Body;
    int skip_ = 0;
    int highSurrogate_ = 0;
    // Bytes not yet decoded. They must not outlast a change of group, font or destination, as
    // Flush reads those from the current state.
    std::string pending_;
    int docCodePage_ = 1252;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    bool fontOpen_ = false;
    int fontNumber_ = 0;
    FontEntry font_;
    std::vector<std::int32_t> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSeen_ = false;
    RowDefs rowDefs_;
    // The border that style and width words act on, or null when none was named or the last one
    // named is not a cell's.
    int* border_ = nullptr;
    std::unique_ptr<PictState> pict_;
    std::vector<FieldState> fields_;
    bool headerSeen_ = false;
    bool footerSeen_ = false;
    Dest listOuter_ = Dest::Body;
    std::string listText_;
    bool listBullet_ = false; // the next paragraph ended is a bulleted one
    std::vector<bool> shapesWithPicture_;
    std::string shapeProperty_;
    int shapeLeft_ = 0, shapeTop_ = 0, shapeRight_ = 0, shapeBottom_ = 0;
    std::size_t items_ = 0;
    std::unordered_map<int, std::array<std::string, 256>> decode_;
};

} // namespace

// Leading white space is allowed. Only the first five characters are tested, not whether the rest
// is well formed.
bool IsRtf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    return text.substr(i, 5) == "{\\rtf";
}

std::optional<Document> ReadRtf(std::string_view rtf) {
    // Nothing is returned only for these two reasons; damaged RTF still gives a document of what
    // could be read.
    if (!IsRtf(rtf) || rtf.size() > kMaxRtfInput) return std::nullopt;
    // Drops the white space that IsRtf allowed, so reading starts at the document's own brace.
    rtf.remove_prefix(rtf.find('{'));
    return Reader(rtf).Run();
}

Document DocumentFromText(std::string_view text) {
    // Text that ReadRtf refuses, RTF over the size limit included, is taken as plain text in the
    // default format.
    if (auto doc = ReadRtf(text)) return std::move(*doc);
    return DocumentFromPlainText(FromAnsi(text));
}

} // namespace rtf
