// The rich edit control: rich text in a window, read and written as RTF or plain text, with
// the selection, character and paragraph attributes, search, undo and clipboard of the
// platform's control; and the paged layout that prints a document range by range.
//
// Positions are those of the document model (platform/rtf/document.h): every character
// counts one (also one outside the BMP), a picture or field one, a paragraph end one.
// Plain text crossing the interface is in the code page of the character set it is
// formatted with (1252 unless a run or DefAttributes says otherwise); line ends are CR LF.
#pragma once

#include <memory>
#include <string>

#include "platform/rtf/document.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/stdctrls.h"

namespace vcl {

class TRichEdit;

// Character attributes of the selection (SelAttributes) or of the control's default text
// (DefAttributes). Reading the selection's gives those of its first character.
class TTextAttributes {
public:
    std::string Name() const;
    void SetName(const std::string& name);
    int Size() const; // points
    void SetSize(int points);
    TFontStyles Style() const;
    void SetStyle(TFontStyles style);
    TColor Color() const; // clWindowText: the text colour of the reader
    void SetColor(TColor color);
    TFontCharset Charset() const;
    void SetCharset(TFontCharset charset);
    TFontPitch Pitch() const;
    void SetPitch(TFontPitch pitch);

    void Assign(const TFont& font);
    void Assign(const TTextAttributes& other);
    void AssignTo(TFont& font) const;

private:
    friend class TRichEdit;
    TTextAttributes(TRichEdit& edit, bool selection) : edit_(edit), selection_(selection) {}
    TTextAttributes(const TTextAttributes&) = delete;
    rtf::CharFormat Get() const;
    void Change(const std::function<void(rtf::CharFormat&)>& change);
    TRichEdit& edit_;
    bool selection_;
};

enum TNumberingStyle { nsNone, nsBullet };

// Paragraph attributes of the paragraphs the selection touches, read from the first.
// Lengths in points. FirstIndent is the first line's indent from the left edge, LeftIndent
// that of the following lines relative to the first line's, RightIndent from the right edge.
class TParaAttributes {
public:
    TAlignment Alignment() const;
    void SetAlignment(TAlignment a);
    int FirstIndent() const;
    void SetFirstIndent(int points);
    int LeftIndent() const;
    void SetLeftIndent(int points);
    int RightIndent() const;
    void SetRightIndent(int points);
    TNumberingStyle Numbering() const;
    void SetNumbering(TNumberingStyle n);
    // At most MaxTabs stops; a stop past TabCount reads 0.
    static constexpr int MaxTabs = 32;
    int TabCount() const;
    void SetTabCount(int n);
    int Tab(int index) const;
    void SetTab(int index, int points);

private:
    friend class TRichEdit;
    explicit TParaAttributes(TRichEdit& edit) : edit_(edit) {}
    TParaAttributes(const TParaAttributes&) = delete;
    rtf::ParaFormat Get() const;
    void Change(const std::function<void(rtf::ParaFormat&)>& change);
    TRichEdit& edit_;
};

// The paragraphs of a rich edit as lines. A final empty paragraph starts no further line.
class TRichEditLines {
public:
    int Count() const;
    std::string Strings(int index) const;
    // Adds a paragraph of plain text in the default attributes.
    void Add(const std::string& s);
    void Clear();
    std::string Text() const;
    void SetText(const std::string& s);
    // RTF unless PlainText is set; loading takes plain text too when it is not RTF.
    // Raise EFOpenError / EFCreateError / EReadError when the file or stream fails.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;

private:
    friend class TRichEdit;
    explicit TRichEditLines(TRichEdit& edit) : edit_(edit) {}
    TRichEditLines(const TRichEditLines&) = delete;
    TRichEdit& edit_;
};

enum TSearchType { stWholeWord, stMatchCase };
using TSearchTypes = Set<TSearchType>;

// What the paged layout did: the first character it left for the next range, and the
// bottom of the last line it placed (the rectangle's top when it placed none).
struct TFormatRange {
    int NextChar = 0;
    int Bottom = 0;
};

// The numbers page-number fields show on the page being laid out; 0 keeps the result a
// field was stored with.
struct TPageNumbers {
    int Page = 0;
    int PageCount = 0;
};

class TRichEdit : public TCustomMemo {
public:
    explicit TRichEdit(TComponent* AOwner);
    ~TRichEdit() override;

    TRichEditLines& Lines() { return lines_; }
    const TRichEditLines& Lines() const { return lines_; }
    TTextAttributes& SelAttributes() { return selAttributes_; }
    TTextAttributes& DefAttributes() { return defAttributes_; }
    TParaAttributes& Paragraph() { return paragraph_; }

    // The content as a document of the model (header, footer and page set-up kept from
    // what was put in) and put in from one.
    const rtf::Document& Document() const;
    void SetDocument(const rtf::Document& doc);

    bool PlainText() const { return plainText_; }
    void SetPlainText(bool v) { plainText_ = v; }
    // Off: a paragraph stays one line however wide, reached by a horizontal scroll bar
    // when ScrollBars has one.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    void SetReadOnly(bool v) override;

    int SelStart() const override;
    void SetSelStart(int p) override;
    int SelLength() const override;
    void SetSelLength(int n) override;
    std::string SelText() const override;
    // Replaces the selection by plain text in the selection's attributes; CR LF starts a
    // paragraph.
    void SetSelText(const std::string& s) override;
    void SelectAll() override;
    // Characters before the final paragraph end: the largest SelStart.
    int GetTextLen() const;
    // Position of the first match lying inside [StartPos, StartPos + Length), or -1.
    // Case is ignored unless stMatchCase; stWholeWord wants no letter or digit around it.
    int FindText(const std::string& SearchStr, int StartPos, int Length, TSearchTypes Options = {}) const;

    // Set by every change after the text was put in (text, formatting), cleared by putting
    // text in.
    bool Modified() const override;
    void SetModified(bool v) override;
    bool CanUndo() const;
    void Undo();
    void ClearUndo();
    void CutToClipboard() override;
    void CopyToClipboard() override;
    void PasteFromClipboard() override;

    // Lays out the characters [start, end) of the content into rect of canvas (device
    // units), drawing them when render is set; see FormatRange below.
    TFormatRange FormatRange(TCanvas& canvas, const TRect& rect, int start, int end, bool render,
                             const TPageNumbers& numbers = {}) const;

    // Replaces the content even by equal text: the formatting goes with it.
    void SetText(const std::string& s) override;
    virtual void SelectionChange();

    TNotifyEvent OnSelectionChange;

    struct Impl;

protected:
    std::string GetText() const override;
    // Text that reads as RTF is taken as RTF, other text as plain text.
    void DoSetText(const std::string& s) override;
    void ColorChanged() override;
    void FontChanged() override;

private:
    friend class TTextAttributes;
    friend class TParaAttributes;
    friend class TRichEditLines;
    std::unique_ptr<Impl> d_;
    TRichEditLines lines_;
    TTextAttributes selAttributes_;
    TTextAttributes defAttributes_;
    TParaAttributes paragraph_;
    bool plainText_ = false;
    bool wordWrap_ = true;
};

// The paged layout: lays out the characters [start, end) of doc's body into rect of
// canvas (device units of whatever the canvas is bound to: a printer, a PDF, a bitmap),
// drawing them when render is set, and reports where it stopped. Whole lines only: it
// stops before the first line that would pass the rectangle's bottom, before a page
// break ('\f', which it consumes) and before a table row that does not fit whole. A range
// that ends inside a table row takes the whole row. A first line or row taller than the
// rectangle is placed clipped to it, so every call with characters left moves on.
// end < 0 means the end of the body. Measuring gives what rendering would. Page-number
// fields show numbers where given.
TFormatRange FormatRange(TCanvas& canvas, const rtf::Document& doc, const TRect& rect, int start, int end,
                         bool render, const TPageNumbers& numbers = {});

} // namespace vcl
