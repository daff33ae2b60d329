/*
 * Implements an editable rich-text control on top of a QTextEdit, together with its selection,
 * formatting, search, clipboard, line and file interfaces. Loaded RTF or plain bytes become a
 * model document, which is built into Qt's document; from then on Qt's document holds the live
 * text. Readers get a model rebuilt from it on demand and cached until the next change. Offsets at
 * the public interface are model positions, so a position map translates them to and from cursor
 * positions. The attribute and line helpers work through the control's shared state, and a loading
 * counter silences notifications while the control changes its own document.
 */
#include "platform/vcl/richedit.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextBlock>
#include <QtGui/QTextList>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unistd.h>

#include "platform/rtf/reader.h"
#include "platform/rtf/text.h"
#include "platform/rtf/writer.h"
#include "platform/rtl/files.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/qt_private.h"
#include "platform/vcl/rich_bridge.h"

namespace vcl {

namespace {

// Tried in this order when pasting; the first one that is present and parses is used.
const char* const kRtfMimeTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

// ---- plain text in the code page of a character set ---------------------------------------

int CodePageOf(int charset) {
    // A charset with no code page of its own yields 0 here and is treated as Windows-1252, so
    // decoding and encoding have a page to work with.
    const int cp = rtf::CharsetCodePage(charset);
    return cp ? cp : 1252;
}

// Bytes of a symbol font are its glyph codes; the model keeps those above ASCII at U+F0xx.
std::string Decode(std::string_view bytes, int charset) {
    // Byte 0xB7 in a symbol font becomes U+F0B7, while 0x41 stays U+0041. Encode reverses exactly
    // this mapping, so the two must change together.
    if (charset != rtf::kSymbolCharset) return rtf::FromAnsi(bytes, CodePageOf(charset));
    std::string out;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        rtf::AppendChar(out, b < 0x80 ? b : 0xF000 + b);
    }
    return out;
}

// The inverse of Decode. For a symbol font U+F0B7 goes back to byte 0xB7 and ASCII passes through;
// a character outside both ranges has no glyph code and becomes '?'.
std::string Encode(std::string_view utf8, int charset) {
    if (charset != rtf::kSymbolCharset) return rtf::ToAnsi(utf8, CodePageOf(charset));
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = rtf::NextChar(utf8, i);
        out += c < 0x80 ? static_cast<char>(c) : c >= 0xF080 && c <= 0xF0FF ? static_cast<char>(c - 0xF000) : '?';
    }
    return out;
}

// Appends one paragraph without its end, each run encoded in its own character set, so one result
// can mix code pages. Pictures leave nothing behind, and a line break inside the paragraph becomes
// CR LF, which makes it look like a paragraph end in the output.
void AppendPlain(std::string& out, const rtf::Paragraph& p) {
    for (const rtf::Inline& in : p.items) {
        if (in.kind == rtf::Inline::Kind::Picture) continue;
        for (char ch : Encode(in.text, in.format.charset)) {
            if (ch == '\v') out += "\r\n";
            else out += ch;
        }
    }
}

// Blocks as plain text: CR LF between paragraphs and after table rows, tabs between cells.
std::string PlainOf(const std::vector<rtf::Block>& blocks) {
    std::string out;
    for (size_t b = 0; b < blocks.size(); ++b) {
        if (const auto* p = std::get_if<rtf::Paragraph>(&blocks[b])) {
            AppendPlain(out, *p);
            // The last paragraph gets no CR LF: paragraphs "a" and "b" give "a\r\nb".
            // SelectionPlain adds the missing end when the selection covers it. A table row gets
            // its CR LF even when it comes last.
            if (b + 1 < blocks.size()) out += "\r\n";
            continue;
        }
        for (const rtf::Row& row : std::get<rtf::Table>(blocks[b]).rows) {
            for (size_t c = 0; c < row.cells.size(); ++c) {
                if (c > 0) out += '\t';
                for (size_t k = 0; k < row.cells[c].paragraphs.size(); ++k) {
                    if (k > 0) out += "\r\n";
                    AppendPlain(out, row.cells[c].paragraphs[k]);
                }
            }
            out += "\r\n";
        }
    }
    return out;
}

// Every paragraph of a story in order, those of table cells included.
std::vector<const rtf::Paragraph*> Paragraphs(const rtf::Story& story) {
    // The result points into the story, so it is valid only while that story is neither changed
    // nor destroyed.
    std::vector<const rtf::Paragraph*> out;
    for (const rtf::Block& b : story) {
        if (const auto* p = std::get_if<rtf::Paragraph>(&b)) {
            out.push_back(p);
            continue;
        }
        for (const rtf::Row& r : std::get<rtf::Table>(b).rows)
            for (const rtf::Cell& c : r.cells)
                for (const rtf::Paragraph& p : c.paragraphs) out.push_back(&p);
    }
    return out;
}

// The control resolves the default charset to the one of its code page, as its text is
// written and read in Windows-1252; so text pasted from an RTF file keeps one format.
int ResolvedCharset(TFontCharset charset) {
    return charset == DEFAULT_CHARSET ? ANSI_CHARSET : charset;
}

rtf::CharFormat FormatOfFont(const TFont& font) {
    rtf::CharFormat f;
    f.fontName = rtf::FromAnsi(font.Name());
    // The model counts half points, so a 10 point font is stored as 20; the lower bound keeps a
    // zero or negative size from reaching the model.
    f.halfPoints = std::max(1, font.Size() * 2);
    f.bold = font.Style().Contains(fsBold);
    f.italic = font.Style().Contains(fsItalic);
    f.underline = font.Style().Contains(fsUnderline);
    f.strikeOut = font.Style().Contains(fsStrikeOut);
    // The system text colours are stored as automatic rather than as a fixed RGB value;
    // TTextAttributes::Color turns automatic back into clWindowText.
    f.color = font.Color() == clWindowText || font.Color() == clDefault ? rtf::kAutoColor : ColorToRGB(font.Color());
    f.charset = ResolvedCharset(font.Charset());
    // The model's pitch values are 1 for fixed, 2 for variable and 0 for default, the same mapping
    // as in TTextAttributes::Pitch and SetPitch.
    f.pitch = font.Pitch() == fpFixed ? 1 : font.Pitch() == fpVariable ? 2 : 0;
    return f;
}

// Written beside the target and renamed over it, so a failed save keeps the old file.
void SaveBytes(const std::string& fileName, const std::string& bytes) {
    // The temporary file sits in the target's directory, so the rename stays within one file
    // system. Saving "a.rtf" from process 1234 writes "a.rtf.tmp1234" first.
    const std::string temp = fileName + ".tmp" + std::to_string(::getpid());
    std::error_code ec;
    // The stream lives only inside this block, so it is closed before the file is renamed or
    // removed.
    try {
        TFileStream f(temp, fmCreate);
        f.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    } catch (const EStreamError& e) {
        std::filesystem::remove(temp, ec);
        throw EFCreateError("Cannot create file \"" + rtl::NameFromOs(fileName) + "\". " + e.Message());
    }
    std::filesystem::rename(temp, fileName, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw EFCreateError("Cannot create file \"" + rtl::NameFromOs(fileName) + "\"");
    }
}

// Only declared here: Impl keeps a pointer to it, while its own methods call into Impl and need
// that type complete first.
class RichPeer;

} // namespace

// ---- the control's state --------------------------------------------------------------------

struct TRichEdit::Impl {
    TRichEdit& owner;
    RichPeer* peer = nullptr;
    // The same object as peer, held as its base type because RichPeer is still incomplete at this
    // point and could not be converted.
    QTextEdit* edit = nullptr;
    priv::RichUnits units = priv::RichUnits::Screen();
    std::unique_ptr<priv::PositionMap> map;
    // The format of an empty control and of lines appended through TRichEditLines. Its charset
    // also decides how plain text and search strings are decoded.
    rtf::CharFormat defFormat;
    // Only these three parts are filled in; the body is left alone, since the live text is in Qt's
    // document.
    rtf::Document side; // header, footer and page set-up of what was put in
    mutable std::optional<rtf::Document> model;
    mutable std::optional<std::vector<const rtf::Paragraph*>> lines; // the model's paragraphs
    mutable std::optional<std::u32string> chars;
    // Above zero while the control itself changes the document; the textChanged handler and
    // NoteSelection then stay quiet. It is a counter, so such changes may nest.
    int loading = 0;
    int lastSelStart = -1;
    int lastSelLength = -1;

    explicit Impl(TRichEdit& o) : owner(o) {}
    QTextDocument* Doc() const { return edit->document(); }

    // Called for each change of the document. The map keeps what lies before the changed position,
    // whereas the cached model, paragraph list and characters are dropped whole.
    void Invalidate(int qtPosition) {
        map->Changed(qtPosition);
        Forget();
    }

    // The three caches go together because the entries in lines point into model; keeping them
    // past a reset of the model would leave dangling pointers.
    void Forget() {
        model.reset();
        lines.reset();
        chars.reset();
    }

    const std::vector<const rtf::Paragraph*>& Lines() {
        if (!lines) lines = Paragraphs(Model().body);
        return *lines;
    }

    // Reads the whole document after a change and then answers from the cache, with header, footer
    // and page set-up added back from side. The returned reference holds only until the next
    // change to the text.
    const rtf::Document& Model() {
        if (!model) {
            rtf::Document d;
            d.body = priv::ReadStory(*Doc(), units);
            d.header = side.header;
            d.footer = side.footer;
            d.page = side.page;
            model = std::move(d);
        }
        return *model;
    }

    const std::u32string& Chars() {
        if (!chars) chars = priv::ModelCharacters(*Doc());
        return *chars;
    }

    // Replaces the whole content as a fresh, unmodified document. The signals raised while
    // building are swallowed by the loading counter, and the owner then gets one Change, followed
    // by a selection notice if the selection differs from the last one reported.
    void Load(const rtf::Document& doc) {
        ++loading;
        QTextDocument* d = Doc();
        // Turning undo off also clears Qt's undo stack, so a load cannot be undone and no step
        // from the previous text is left to run against the new one.
        d->setUndoRedoEnabled(false);
        priv::BuildDocument(*d, doc.body, units);
        d->setUndoRedoEnabled(true);
        d->setModified(false);
        side.header = doc.header;
        side.footer = doc.footer;
        side.page = doc.page;
        map->Reset();
        Forget();
        edit->setTextCursor(QTextCursor(d));
        // This follows setTextCursor because moving the cursor makes the edit take its typing
        // format from the new position, which would overwrite one set earlier.
        edit->setCurrentCharFormat(priv::QtCharFormat(rtf::FormatAt(doc.body, 0)));
        --loading;
        owner.Change();
        NoteSelection();
    }

    void LoadPlain(std::string_view bytes) {
        Load(rtf::DocumentFromPlainText(Decode(bytes, defFormat.charset), defFormat));
    }

    // Text that looks like RTF but cannot be read as such is still loaded, as plain text, so its
    // markup becomes visible rather than the content being lost.
    void LoadAny(std::string_view text) {
        if (rtf::IsRtf(text)) {
            if (auto doc = rtf::ReadRtf(text)) {
                Load(*doc);
                return;
            }
        }
        LoadPlain(text);
    }

    // Two Qt signals lead here and one user action can raise both, so the range is compared with
    // the last one reported and the owner hears of each change once.
    void NoteSelection() {
        if (loading) return;
        const int s = owner.SelStart(), l = owner.SelLength();
        if (s == lastSelStart && l == lastSelLength) return;
        lastSelStart = s;
        lastSelLength = l;
        owner.SelectionChange();
    }

    // The model length includes the last paragraph's end, so a document without text has length 1,
    // not 0.
    bool Empty() { return map->ModelLength() <= 1; }

    // The empty control's paragraph and typing take the default format, unnoticed.
    void ApplyDefaultToEmpty() {
        // Once there is text, a new default leaves it alone and matters only for what is added
        // later.
        if (!Empty()) return;
        ++loading;
        // Changing the block's format marks the document as modified, so the flag is saved here
        // and put back at the end.
        const bool modified = Doc()->isModified();
        const bool history = Doc()->isUndoAvailable(); // kept, at the price of one more step
        if (!history) Doc()->setUndoRedoEnabled(false);
        QTextCursor c(Doc());
        c.setBlockCharFormat(priv::Reformatted(c.blockCharFormat(), defFormat));
        if (!history) Doc()->setUndoRedoEnabled(true);
        edit->setCurrentCharFormat(priv::QtCharFormat(defFormat));
        Doc()->setModified(modified);
        --loading;
    }

    // The format that the attributes report: with a selection, that of its first character;
    // without one, the format the next typed character will get.
    rtf::CharFormat SelectionFormat() const {
        const QTextCursor c = edit->textCursor();
        if (!c.hasSelection()) return priv::ModelCharFormat(edit->currentCharFormat());
        QTextCursor k(Doc());
        // Qt's charFormat describes the character before the cursor, hence the step of one. For a
        // selection from 5 to 9 the cursor goes to 6 and reads the character at 5.
        k.setPosition(c.selectionStart() + 1);
        return priv::ModelCharFormat(k.charFormat());
    }

    // Applies change to each run separately, so altering one property keeps the others as they
    // differ along the selection. With no selection only the typing format changes and the text
    // stays as it is.
    void ChangeSelectionFormat(const std::function<void(rtf::CharFormat&)>& change) {
        const QTextCursor c = edit->textCursor();
        if (!c.hasSelection()) {
            rtf::CharFormat f = priv::ModelCharFormat(edit->currentCharFormat());
            change(f);
            edit->setCurrentCharFormat(priv::QtCharFormat(f));
            return;
        }
        // What to change is gathered first: changing formats splits and joins fragments.
        struct Piece {
            int from, to; // a run's characters, or (to < 0) the paragraph end of the block at from
            QTextCharFormat format;
        };
        std::vector<Piece> pieces;
        const int s = c.selectionStart(), e = c.selectionEnd();
        // For a block at 10 holding "abc" and a selection from 11 to 14, the run gives the piece
        // 11 to 13, and the paragraph end at 13 is selected too, which adds a piece for the
        // block's mark.
        for (QTextBlock b = Doc()->findBlock(s); b.isValid() && b.position() < e; b = b.next()) {
            for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                const int a = std::max(s, fr.position()), z = std::min(e, fr.position() + fr.length());
                if (a < z) pieces.push_back({a, z, fr.charFormat()});
            }
            // A selected paragraph end carries the format of the paragraph's mark.
            const int end = b.position() + b.length() - 1;
            if (end >= s && end < e) pieces.push_back({b.position(), -1, b.charFormat()});
        }
        QTextCursor k(Doc());
        // The edit block makes the whole change one undo step. Only formats change in it, so the
        // positions gathered above stay valid throughout.
        k.beginEditBlock();
        for (const Piece& p : pieces) {
            rtf::CharFormat f = priv::ModelCharFormat(p.format);
            change(f);
            k.setPosition(p.from);
            if (p.to < 0) {
                k.setBlockCharFormat(priv::Reformatted(p.format, f));
                continue;
            }
            k.setPosition(p.to, QTextCursor::KeepAnchor);
            // Reformatted starts from the run's original Qt format, because one built from the
            // model format alone would lose extras such as a picture.
            k.setCharFormat(priv::Reformatted(p.format, f));
        }
        k.endEditBlock();
    }

    // The blocks a selection touches (the one at its start when it is empty).
    std::vector<QTextBlock> SelectedBlocks() const {
        const QTextCursor c = edit->textCursor();
        const int s = c.selectionStart();
        // A selection that ends right at the start of a paragraph does not touch it: with "abc" in
        // the first block, a selection from 0 to 4 gives last = 3, and the block at 4 is left out.
        const int last = c.selectionEnd() > s ? c.selectionEnd() - 1 : s;
        std::vector<QTextBlock> out;
        for (QTextBlock b = Doc()->findBlock(s); b.isValid() && b.position() <= last; b = b.next())
            if (!priv::IsFillerBlock(b)) out.push_back(b);
        return out;
    }

    // Runs each touched paragraph through the model format and back, starting from the block's
    // existing Qt format so that properties outside the model survive. The edit block makes it a
    // single undo step.
    void ChangeParagraphs(const std::function<void(rtf::ParaFormat&)>& change) {
        QTextCursor k(Doc());
        k.beginEditBlock();
        for (const QTextBlock& b : SelectedBlocks()) {
            rtf::ParaFormat p = priv::ModelParaFormat(b, units);
            change(p);
            QTextBlockFormat bf = b.blockFormat();
            priv::SetQtParaFormat(bf, p, units);
            QTextCursor m(b);
            m.setBlockFormat(bf);
            QTextList* list = b.textList();
            if (p.bullet && !list) {
                // A new bullet joins the list of the paragraph before it when there is one. As
                // blocks are handled in document order, a run of newly bulleted paragraphs ends up
                // in one list rather than in one list each.
                const QTextBlock prev = b.previous();
                if (prev.isValid() && prev.textList()) {
                    prev.textList()->add(b);
                } else {
                    QTextListFormat lf;
                    lf.setStyle(QTextListFormat::ListDisc);
                    lf.setIndent(0);
                    m.createList(lf);
                }
            } else if (!p.bullet && list) {
                list->remove(b);
            }
        }
        k.endEditBlock();
    }

    // The selection's model range.
    std::pair<int, int> Selection() const {
        const QTextCursor c = edit->textCursor();
        return {map->ToModel(c.selectionStart()), map->ToModel(c.selectionEnd())};
    }

    // The selection as the clipboard carries it: a copied paragraph end becomes an empty
    // paragraph after it, since a pasted document's last paragraph joins the text there.
    std::string SelectionRtf() {
        const auto [s, e] = Selection();
        rtf::Fragment frag = rtf::CopyRange(Model().body, s, e);
        rtf::Document doc;
        doc.body = std::move(frag.blocks);
        // Selecting "abc" with its paragraph end writes two paragraphs, "abc" and an empty one. On
        // pasting, the empty one merges with the text after the cursor, and the break after "abc"
        // is kept.
        if (!frag.openEnd) doc.body.emplace_back(rtf::Paragraph{});
        return rtf::WriteRtf(doc);
    }

    std::string SelectionPlain() {
        const auto [s, e] = Selection();
        if (e <= s) return {};
        const rtf::Fragment frag = rtf::CopyRange(Model().body, s, e);
        std::string text = PlainOf(frag.blocks);
        // PlainOf writes no end after the last paragraph, so a selected one is added here. A table
        // at the end needs nothing, since its rows already finish with CR LF.
        if (!frag.openEnd && !frag.blocks.empty() && std::holds_alternative<rtf::Paragraph>(frag.blocks.back()))
            text += "\r\n";
        return text;
    }

    // The caller takes ownership of the returned object, as Qt expects from
    // createMimeDataFromSelection.
    QMimeData* MimeOfSelection() {
        auto* m = new QMimeData;
        const QByteArray rtf = QByteArray::fromStdString(SelectionRtf());
        QString text = priv::ToQ(SelectionPlain());
        // Qt's text format uses a bare LF between lines, unlike the CR LF of the control's own
        // plain text.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        m->setText(text);
        m->setData(QStringLiteral("text/rtf"), rtf);
        m->setData(QStringLiteral("application/rtf"), rtf);
        return m;
    }

    static bool CanInsert(const QMimeData* m) {
        if (!m) return false;
        for (const char* t : kRtfMimeTypes)
            if (m->hasFormat(QLatin1String(t))) return true;
        return m->hasText();
    }

    // Prefers RTF and falls back to plain text when no RTF format is offered or none can be read.
    // Either way the selection is replaced within one edit block, so a single undo brings the old
    // text back.
    void InsertMime(const QMimeData* m) {
        if (!m) return;
        QTextCursor c = edit->textCursor();
        for (const char* t : kRtfMimeTypes) {
            if (!m->hasFormat(QLatin1String(t))) continue;
            const QByteArray b = m->data(QLatin1String(t));
            if (auto doc = rtf::ReadRtf(std::string_view(b.constData(), static_cast<size_t>(b.size())))) {
                c.beginEditBlock();
                c.removeSelectedText();
                priv::InsertBlocks(c, doc->body);
                c.endEditBlock();
                edit->setTextCursor(c);
                return;
            }
        }
        if (!m->hasText()) return;
        const QString text = m->text();
        c.beginEditBlock();
        // Taken before the selection is removed, since afterwards there is no first selected
        // character to read the format from.
        const rtf::CharFormat f = SelectionFormat();
        c.removeSelectedText();
        priv::InsertText(c, text.toStdString(), f);
        c.endEditBlock();
        edit->setTextCursor(c);
    }
};

namespace {

// Clipboard and drops go through the control's own formats.
class RichPeer : public priv::ScrollAreaPeer<QTextEdit> {
public:
    explicit RichPeer(TWinControl* c) : priv::ScrollAreaPeer<QTextEdit>(c) {}
    // Null until the control's constructor has finished its set-up, and again once its destructor
    // has begun; the overrides test it because the peer can outlive the control.
    TRichEdit::Impl* impl = nullptr;

protected:
    QMimeData* createMimeDataFromSelection() const override {
        return impl ? impl->MimeOfSelection() : QTextEdit::createMimeDataFromSelection();
    }
    bool canInsertFromMimeData(const QMimeData* source) const override { return TRichEdit::Impl::CanInsert(source); }
    void insertFromMimeData(const QMimeData* source) override {
        if (impl) impl->InsertMime(source);
    }
};

} // namespace

// ---- TRichEdit ------------------------------------------------------------------------------------

TRichEdit::TRichEdit(TComponent* AOwner)
    : TCustomMemo(AOwner),
      d_(std::make_unique<Impl>(*this)),
      lines_(*this),
      selAttributes_(*this, true),
      defAttributes_(*this, false),
      paragraph_(*this) {
    // The order matters here: FontChanged formats the empty document through edit and map, so both
    // must be set before it runs. The peer gets its impl pointer only after that.
    priv::EnsureApp();
    auto* peer = new RichPeer(this);
    priv::AttachPeer(this, peer);
    d_->peer = peer;
    d_->edit = peer;
    d_->map = std::make_unique<priv::PositionMap>(*peer->document());
    peer->setTabChangesFocus(false);
    peer->setAcceptRichText(true);
    peer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    peer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    peer->setLineWrapMode(QTextEdit::WidgetWidth);
    priv::InstallFieldHandler(*peer->document());
    QTextDocument* doc = peer->document();
    // Drops stale positions and caches on each edit; the selection handlers below depend on it,
    // because they convert cursor positions through the map.
    QObject::connect(doc, &QTextDocument::contentsChange, peer, [this](int pos, int, int) { d_->Invalidate(pos); });
    QObject::connect(peer, &QTextEdit::textChanged, peer, [this] {
        if (!d_->loading) Change();
    });
    QObject::connect(peer, &QTextEdit::cursorPositionChanged, peer, [this] { d_->NoteSelection(); });
    QObject::connect(peer, &QTextEdit::selectionChanged, peer, [this] { d_->NoteSelection(); });
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 185, 89);
    FontChanged();
    peer->impl = d_.get();
    d_->lastSelStart = 0;
    d_->lastSelLength = 0;
}

void TRichEdit::SetWordWrap(bool v) {
    wordWrap_ = v;
    if (d_->peer) d_->peer->setLineWrapMode(v ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

TRichEdit::~TRichEdit() {
    // From here the peer falls back to plain QTextEdit behaviour for copying and ignores pastes,
    // instead of reaching into the freed Impl.
    if (d_->peer) d_->peer->impl = nullptr;
    // The peer goes with the window; it must not call back into a half-destroyed control.
    if (d_->edit) QObject::disconnect(d_->edit->document(), nullptr, d_->edit, nullptr);
    // The handlers were connected with the peer as their context object, so naming it as the
    // receiver removes them.
    if (d_->edit) QObject::disconnect(d_->edit, nullptr, d_->edit, nullptr);
}

const rtf::Document& TRichEdit::Document() const { return d_->Model(); }
void TRichEdit::SetDocument(const rtf::Document& doc) { d_->Load(doc); }

// The last paragraph's end is not part of the text, so a control holding one paragraph returns it
// without CR LF.
std::string TRichEdit::GetText() const { return PlainOf(d_->Model().body); }
void TRichEdit::DoSetText(const std::string& s) { d_->LoadAny(s); }

void TRichEdit::SetReadOnly(bool v) {
    readOnly_ = v;
    // setReadOnly chooses interaction flags itself, so the flags for read-only text must be set
    // after it. Turning read-only off needs nothing more, as Qt then restores the editing flags.
    d_->edit->setReadOnly(v);
    // Read-only text still takes the caret keys and selection.
    if (v) d_->edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TRichEdit::ColorChanged() {
    QPalette pal = d_->edit->palette();
    pal.setColor(QPalette::Base, priv::ToQColor(Color()));
    pal.setColor(QPalette::Window, priv::ToQColor(Color()));
    d_->edit->setPalette(pal);
    TWinControl::ColorChanged();
}

// As on the platform, the control's font is the default format of its text.
void TRichEdit::FontChanged() {
    TWinControl::FontChanged();
    // Assigning through the default attributes also restyles an empty control; text that is
    // already there keeps its formats.
    if (d_) defAttributes_.Assign(Font());
}

int TRichEdit::SelStart() const { return d_->map->ToModel(d_->edit->textCursor().selectionStart()); }

void TRichEdit::SetSelStart(int p) {
    QTextCursor c = d_->edit->textCursor();
    c.setPosition(d_->map->ToQt(std::max(0, p)));
    d_->edit->setTextCursor(c);
}

int TRichEdit::SelLength() const {
    const auto [s, e] = d_->Selection();
    return e - s;
}

// Extends from the start of the present selection and leaves the cursor at the end; a negative
// length collapses the selection. Both ends are converted separately, because a model length need
// not equal the number of Qt positions it spans.
void TRichEdit::SetSelLength(int n) {
    const int start = SelStart();
    QTextCursor c = d_->edit->textCursor();
    c.setPosition(d_->map->ToQt(start));
    c.setPosition(d_->map->ToQt(start + std::max(0, n)), QTextCursor::KeepAnchor);
    d_->edit->setTextCursor(c);
}

std::string TRichEdit::SelText() const { return d_->SelectionPlain(); }

void TRichEdit::SetSelText(const std::string& s) {
    // Read before the removal, as the new text takes the format of the first character it
    // replaces, and that format's charset also decides how the bytes are decoded.
    const rtf::CharFormat f = d_->SelectionFormat();
    QTextCursor c = d_->edit->textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    priv::InsertText(c, Decode(s, f.charset), f);
    c.endEditBlock();
    d_->edit->setTextCursor(c);
}

void TRichEdit::SelectAll() {
    QTextCursor c(d_->Doc());
    c.select(QTextCursor::Document);
    d_->edit->setTextCursor(c);
}

// Leaves out the last paragraph's end. This counts model positions, not bytes of GetText:
// paragraphs "a" and "b" give 3, while their text "a\r\nb" has 4 bytes.
int TRichEdit::GetTextLen() const { return d_->map->ModelLength() - 1; }

// Returns the model position of the first match, or -1. A negative Length searches to the end, and
// a match must lie wholly within the range. An empty search string finds nothing.
int TRichEdit::FindText(const std::string& SearchStr, int StartPos, int Length, TSearchTypes Options) const {
    std::u32string key;
    {
        const std::string u8 = Decode(SearchStr, d_->defFormat.charset);
        size_t i = 0;
        while (i < u8.size()) {
            const char32_t c = rtf::NextChar(u8, i);
            if (c == '\n' && !key.empty() && key.back() == '\r') continue; // CR LF is one paragraph end
            // Paragraph ends are '\r' in Chars(), so a line feed in the search string has to
            // become one to match them.
            key += c == '\n' ? U'\r' : c;
        }
    }
    const std::u32string& text = d_->Chars();
    const int size = static_cast<int>(text.size());
    const int from = std::clamp(StartPos, 0, size);
    // The sum is made in 64 bits, so a very large Length cannot overflow before it is cut to the
    // text's size.
    const int to = Length < 0
                       ? size
                       : static_cast<int>(std::min<long long>(size, static_cast<long long>(from) + Length));
    const int n = static_cast<int>(key.size());
    if (n == 0) return -1;
    const bool matchCase = Options.Contains(stMatchCase);
    // Looks at the whole text rather than the searched range, so a range that starts in the middle
    // of a word does not turn its remainder into a whole word.
    auto word = [&](int i) {
        return i >= 0 && i < size &&
               QChar::isLetterOrNumber(static_cast<char32_t>(text[static_cast<size_t>(i)]));
    };
    for (int p = from; p + n <= to; ++p) {
        int k = 0;
        for (; k < n; ++k) {
            const char32_t a = text[static_cast<size_t>(p + k)], b = key[static_cast<size_t>(k)];
            if (matchCase ? a != b : rtf::FoldCase(a) != rtf::FoldCase(b)) break;
        }
        if (k < n) continue;
        // Searching "cat" in "concat cat" skips position 3, which has the letter 'n' before it,
        // and returns 7.
        if (Options.Contains(stWholeWord) && (word(p - 1) || word(p + n))) continue;
        return p;
    }
    return -1;
}

bool TRichEdit::Modified() const { return d_->Doc()->isModified(); }
void TRichEdit::SetModified(bool v) { d_->Doc()->setModified(v); }
bool TRichEdit::CanUndo() const { return d_->Doc()->isUndoAvailable(); }
void TRichEdit::Undo() { d_->Doc()->undo(); }
void TRichEdit::ClearUndo() { d_->Doc()->clearUndoRedoStacks(); }

void TRichEdit::CopyToClipboard() {
    // An empty selection leaves the clipboard's content as it is.
    if (SelLength() == 0) return;
    Clipboard()->SetTextAndRtf(d_->SelectionPlain(), d_->SelectionRtf());
}

void TRichEdit::CutToClipboard() {
    if (SelLength() == 0) return;
    // Read-only text is still copied; only the removal is skipped.
    CopyToClipboard();
    if (readOnly_) return;
    QTextCursor c = d_->edit->textCursor();
    c.removeSelectedText();
    d_->edit->setTextCursor(c);
}

void TRichEdit::PasteFromClipboard() {
    if (readOnly_) return;
    priv::EnsureApp();
    d_->InsertMime(QGuiApplication::clipboard()->mimeData());
}

void TRichEdit::SetText(const std::string& s) {
    DoSetText(s);
    TextChanged();
}

TFormatRange TRichEdit::FormatRange(TCanvas& canvas, const TRect& rect, int start, int end, bool render,
                                    const TPageNumbers& numbers) const {
    return vcl::FormatRange(canvas, d_->Model(), rect, start, end, render, numbers);
}

void TRichEdit::SelectionChange() {
    if (OnSelectionChange) OnSelectionChange(this);
}

// ---- TTextAttributes ---------------------------------------------------------------------------------

rtf::CharFormat TTextAttributes::Get() const {
    return selection_ ? edit_.d_->SelectionFormat() : edit_.d_->defFormat;
}

// Both kinds of attributes share this path: one edits the selected text, the other the stored
// default, which reaches the document only while it is empty.
void TTextAttributes::Change(const std::function<void(rtf::CharFormat&)>& change) {
    if (selection_) {
        edit_.d_->ChangeSelectionFormat(change);
        return;
    }
    change(edit_.d_->defFormat);
    edit_.d_->ApplyDefaultToEmpty();
}

std::string TTextAttributes::Name() const { return rtf::ToAnsi(Get().fontName); }
void TTextAttributes::SetName(const std::string& name) {
    Change([&](rtf::CharFormat& f) { f.fontName = rtf::FromAnsi(name); });
}
// Rounds down to whole points: a run of 21 half points reads as 10, and setting that value back
// makes it 20.
int TTextAttributes::Size() const { return Get().halfPoints / 2; }
void TTextAttributes::SetSize(int points) {
    Change([&](rtf::CharFormat& f) { f.halfPoints = std::max(1, points * 2); });
}

TFontStyles TTextAttributes::Style() const {
    const rtf::CharFormat f = Get();
    TFontStyles s;
    if (f.bold) s.Include(fsBold);
    if (f.italic) s.Include(fsItalic);
    if (f.underline) s.Include(fsUnderline);
    if (f.strikeOut) s.Include(fsStrikeOut);
    return s;
}

void TTextAttributes::SetStyle(TFontStyles style) {
    Change([&](rtf::CharFormat& f) {
        f.bold = style.Contains(fsBold);
        f.italic = style.Contains(fsItalic);
        f.underline = style.Contains(fsUnderline);
        f.strikeOut = style.Contains(fsStrikeOut);
    });
}

TColor TTextAttributes::Color() const {
    const rtf::CharFormat f = Get();
    return f.color == rtf::kAutoColor ? clWindowText : f.color;
}

void TTextAttributes::SetColor(TColor color) {
    Change([&](rtf::CharFormat& f) {
        f.color = color == clWindowText || color == clDefault ? rtf::kAutoColor : ColorToRGB(color);
    });
}

TFontCharset TTextAttributes::Charset() const { return static_cast<TFontCharset>(Get().charset); }
void TTextAttributes::SetCharset(TFontCharset charset) {
    Change([&](rtf::CharFormat& f) { f.charset = ResolvedCharset(charset); });
}

TFontPitch TTextAttributes::Pitch() const {
    const int p = Get().pitch;
    return p == 1 ? fpFixed : p == 2 ? fpVariable : fpDefault;
}

void TTextAttributes::SetPitch(TFontPitch pitch) {
    Change([&](rtf::CharFormat& f) { f.pitch = pitch == fpFixed ? 1 : pitch == fpVariable ? 2 : 0; });
}

void TTextAttributes::Assign(const TFont& font) {
    // The whole format is replaced, so a selection with mixed formats becomes uniform.
    const rtf::CharFormat from = FormatOfFont(font);
    Change([&](rtf::CharFormat& f) { f = from; });
}

void TTextAttributes::Assign(const TTextAttributes& other) {
    // Copied before the change starts, so that each run receives the same values even when both
    // objects refer to the selection being altered.
    const rtf::CharFormat from = other.Get();
    Change([&](rtf::CharFormat& f) { f = from; });
}

void TTextAttributes::AssignTo(TFont& font) const {
    font.SetName(Name());
    font.SetSize(Size());
    font.SetStyle(Style());
    font.SetColor(Color());
    font.SetCharset(Charset());
    font.SetPitch(Pitch());
}

// ---- TParaAttributes ------------------------------------------------------------------------------

rtf::ParaFormat TParaAttributes::Get() const {
    const auto blocks = edit_.d_->SelectedBlocks();
    // Only the first touched paragraph is reported, even if the others differ; with no blocks the
    // model's default format is returned.
    if (blocks.empty()) return {};
    return priv::ModelParaFormat(blocks.front(), edit_.d_->units);
}

void TParaAttributes::Change(const std::function<void(rtf::ParaFormat&)>& change) {
    edit_.d_->ChangeParagraphs(change);
}

TAlignment TParaAttributes::Alignment() const {
    switch (Get().alignment) {
    case rtf::Alignment::Center: return taCenter;
    case rtf::Alignment::Right: return taRightJustify;
    // Any alignment other than centred or right reads as left.
    default: return taLeftJustify;
    }
}

void TParaAttributes::SetAlignment(TAlignment a) {
    Change([&](rtf::ParaFormat& p) {
        p.alignment = a == taCenter         ? rtf::Alignment::Center
                      : a == taRightJustify ? rtf::Alignment::Right
                                            : rtf::Alignment::Left;
    });
}

// The model keeps the left indent of the following lines and the first line's offset from
// it; the platform's properties are the first line's indent and the offset of the rest.
int TParaAttributes::FirstIndent() const {
    // Lengths are in twips, 20 to a point. With leftIndent 720 and firstIndent -360 the first line
    // starts at 360 twips, so this returns 18, and LeftIndent returns 18 for the offset of the
    // other lines.
    const rtf::ParaFormat p = Get();
    return (p.leftIndent + p.firstIndent) / 20;
}

void TParaAttributes::SetFirstIndent(int points) {
    // Moves the paragraph as a whole and keeps the offset between its lines. From 720 and -360,
    // setting 10 points gives leftIndent 200 + 360 = 560, so the first line starts at 200.
    Change([&](rtf::ParaFormat& p) { p.leftIndent = points * 20 - p.firstIndent; });
}

int TParaAttributes::LeftIndent() const { return -Get().firstIndent / 20; }

void TParaAttributes::SetLeftIndent(int points) {
    Change([&](rtf::ParaFormat& p) {
        // The first line stays where it is while the others move. From 720 and -360, start is 360;
        // setting 36 points gives firstIndent -720 and leftIndent 1080, and their sum is still
        // 360.
        const int start = p.leftIndent + p.firstIndent;
        p.firstIndent = -points * 20;
        p.leftIndent = start + points * 20;
    });
}

int TParaAttributes::RightIndent() const { return Get().rightIndent / 20; }
void TParaAttributes::SetRightIndent(int points) {
    Change([&](rtf::ParaFormat& p) { p.rightIndent = points * 20; });
}

TNumberingStyle TParaAttributes::Numbering() const { return Get().bullet ? nsBullet : nsNone; }
void TParaAttributes::SetNumbering(TNumberingStyle n) {
    Change([&](rtf::ParaFormat& p) { p.bullet = n == nsBullet; });
}

int TParaAttributes::TabCount() const { return static_cast<int>(Get().tabs.size()); }

// Shrinking drops the last stops and growing appends default ones. A stop has to exist before
// SetTab can place it.
void TParaAttributes::SetTabCount(int n) {
    n = std::clamp(n, 0, MaxTabs);
    Change([&](rtf::ParaFormat& p) { p.tabs.resize(static_cast<size_t>(n)); });
}

int TParaAttributes::Tab(int index) const {
    const rtf::ParaFormat p = Get();
    if (index < 0 || index >= static_cast<int>(p.tabs.size())) return 0;
    return p.tabs[static_cast<size_t>(index)].position / 20;
}

void TParaAttributes::SetTab(int index, int points) {
    // An index outside a paragraph's stops is ignored for that paragraph, so selected paragraphs
    // with fewer stops stay as they are.
    Change([&](rtf::ParaFormat& p) {
        if (index >= 0 && index < static_cast<int>(p.tabs.size()))
            p.tabs[static_cast<size_t>(index)].position = points * 20;
    });
}

// ---- TRichEditLines -------------------------------------------------------------------------------

int TRichEditLines::Count() const {
    const auto& paragraphs = edit_.d_->Lines();
    const int n = static_cast<int>(paragraphs.size());
    return n > 0 && paragraphs.back()->items.empty() ? n - 1 : n;
}

std::string TRichEditLines::Strings(int index) const {
    if (index < 0 || index >= Count()) throw EInvalidOperation("List index out of bounds");
    const auto& paragraphs = edit_.d_->Lines();
    std::string out;
    AppendPlain(out, *paragraphs[static_cast<size_t>(index)]);
    return out;
}

// Appends one line at the end. In an empty control, adding "x" and then "y" leaves the paragraphs
// "x", "y" and an empty one; after a last paragraph that has text, the line goes into a new
// paragraph and no empty one follows.
void TRichEditLines::Add(const std::string& s) {
    TRichEdit::Impl& d = *edit_.d_;
    const rtf::CharFormat& f = d.defFormat;
    const std::string text = Decode(s, f.charset);
    QTextCursor c(d.Doc());
    c.movePosition(QTextCursor::End);
    c.beginEditBlock();
    // A block of length 1 holds only its own end. A filler block has no counterpart in the model,
    // so it cannot take the line.
    if (c.block().length() == 1 && !priv::IsFillerBlock(c.block())) {
        // An empty last paragraph takes the line and stays last.
        c.setBlockCharFormat(priv::Reformatted(c.blockCharFormat(), f));
        priv::InsertText(c, text + "\n", f);
    } else {
        priv::InsertText(c, "\n" + text, f);
    }
    c.endEditBlock();
}

void TRichEditLines::Clear() { edit_.Clear(); }
std::string TRichEditLines::Text() const { return edit_.Text(); }
void TRichEditLines::SetText(const std::string& s) { edit_.SetText(s); }

void TRichEditLines::LoadFromFile(const std::string& fileName) {
    TFileStream f(fileName, fmOpenRead);
    LoadFromStream(f);
}

void TRichEditLines::SaveToFile(const std::string& fileName) const {
    // The content is produced in memory first, so an error while writing it out as RTF or text
    // leaves the file untouched.
    TMemoryStream m;
    SaveToStream(m);
    SaveBytes(fileName, m.Bytes());
}

void TRichEditLines::LoadFromStream(TStream& stream) {
    const std::string bytes = ReadRest(stream);
    // In plain-text mode RTF is not interpreted and its markup is shown as text; otherwise the
    // content itself decides. SaveToStream follows the same setting, so the two stay matched.
    if (edit_.PlainText()) edit_.d_->LoadPlain(bytes);
    else edit_.d_->LoadAny(bytes);
}

void TRichEditLines::SaveToStream(TStream& stream) const {
    const std::string bytes = edit_.PlainText() ? edit_.Text() : rtf::WriteRtf(edit_.Document());
    stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

} // namespace vcl
