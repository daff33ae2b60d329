// The word processor the price tool and Roriz drive, standing in for Word's automation
// server. Documents are rich-text documents of platform/rtf: a template is an RTF file
// (under whatever name the data gives it, ".doc" too), a document is saved as RTF under the
// name the caller gives (word processors read RTF by content), and editing goes through
// rtf::Selection, which holds Word's selection verbs. Texts passed to the selection are
// UTF-8: convert the suite's code page 1252 with rtf::FromAnsi.
//
// There is no server: connecting always works, and the user sees a document when the
// application is visible and the caller activates it or lets it go, by handing the saved
// file to the desktop's opener. What Word did when the user was working in it is the lock
// file's business (document_files.h).
#pragma once

#include "platform/rtf/document.h"
#include "platform/rtf/selection.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace office {

class TWordDocument {
  public:
    explicit TWordDocument(rtf::Document content, std::string fullName = {});
    TWordDocument(const TWordDocument&) = delete;
    TWordDocument& operator=(const TWordDocument&) = delete;

    rtf::Document& Content() { return content_; }
    // Margins and distances in twips (rtf::CmToTwips).
    rtf::PageSetup& PageSetup() { return content_.page; }
    // The file the document was opened from or last saved as; empty for a new one.
    const std::string& FullName() const { return fullName_; }

    // Word's selection in the story being edited: the main text, unless SeekView chose the
    // header or footer. Each story keeps its own selection.
    rtf::Selection& Selection();
    void SeekView(rtf::StoryKind story);

    // Writes the document under the name (a Windows-style name is resolved; the folder must
    // exist) through the safe write. False when nothing was written: the file is open in an
    // office program and the user declined, or the write failed.
    bool SaveAs(const std::string& fileName);

    // Hands the saved file to the desktop's opener once per saved state, also when that
    // failed; false when the document has no file or the opener could not be started.
    bool Show();

  private:
    rtf::Document content_;
    std::string fullName_;
    rtf::StoryKind view_ = rtf::StoryKind::Body;
    std::array<std::unique_ptr<rtf::Selection>, 3> selections_;
    bool shown_ = false;
    bool showTried_ = false;
};

class TWordDocuments {
  public:
    // A new document from a template file, or a blank one for an empty name. Null when the
    // template is missing or not RTF.
    TWordDocument* Add(const std::string& templateName = {});
    // An existing document file, saved under its own name by default. Null as for Add.
    TWordDocument* Open(const std::string& fileName);
    int Count() const { return static_cast<int>(documents_.size()); }
    // The one added or opened last; null when there is none.
    TWordDocument* Active() const { return documents_.empty() ? nullptr : documents_.back().get(); }

    void Clear() { documents_.clear(); }
    const std::vector<std::unique_ptr<TWordDocument>>& Items() const { return documents_; }

  private:
    std::vector<std::unique_ptr<TWordDocument>> documents_;
};

class TWordApplication {
  public:
    // Always succeeds; a new connection starts invisible and without documents.
    bool Connect();
    // Shows the saved documents not shown yet when visible; the documents are then let go,
    // as they stay with the user.
    void Disconnect();
    // Closes every document without saving or showing it.
    void Quit();

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // Shows the active document when the application is visible.
    void Activate();

    TWordDocuments& Documents() { return documents_; }
    TWordDocument* ActiveDocument() const { return documents_.Active(); }
    // The active document's selection; std::logic_error without a document, where Word
    // would raise its error too.
    rtf::Selection& Selection();

  private:
    TWordDocuments documents_;
    bool visible_ = false;
};

// Word's Selection.InsertFile: the body of an RTF file in place of the selection. False when
// the file is missing or not RTF.
bool InsertFile(rtf::Selection& selection, const std::string& fileName);
// Word's Selection.InlineShapes.AddPicture, embedded: a PNG, JPEG or BMP file in place of
// the selection. False when the file is missing or no such picture.
bool AddPicture(rtf::Selection& selection, const std::string& fileName);

} // namespace office
