/*
 * Keeps rich-text documents in memory, blank or read from files, and saves or shows them. The
 * application owns them through its document list, and the one added or opened last receives the
 * selection calls. Edits change the content in memory; Show hands over the file of the last SaveAs
 * or Open, so unsaved edits do not appear in it.
 */
#include "platform/office/word.h"

#include "platform/office/document_files.h"
#include "platform/rtf/reader.h"
#include "platform/rtf/writer.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

#include <stdexcept>

namespace office {

namespace {

std::optional<rtf::Document> ReadDocument(const std::string& path) {
    std::string bytes;
    if (path.empty() || !rtl::ReadFileBytes(path, bytes)) return std::nullopt;
    return rtf::ReadRtf(bytes);
}

std::size_t StoryIndex(rtf::StoryKind story) {
    // The value indexes the array of three selections, so the story kinds must stay within 0 to 2.
    return static_cast<std::size_t>(story);
}

} // namespace

TWordDocument::TWordDocument(rtf::Document content, std::string fullName)
    : content_(std::move(content)), fullName_(std::move(fullName)) {}

rtf::Selection& TWordDocument::Selection() {
    auto& selection = selections_[StoryIndex(view_)];
    // Created on first use in a story and then kept, so that returning to a story finds its
    // selection where it was left.
    if (!selection) selection = std::make_unique<rtf::Selection>(content_, view_);
    return *selection;
}

void TWordDocument::SeekView(rtf::StoryKind story) {
    view_ = story;
}

bool TWordDocument::SaveAs(const std::string& fileName) {
    const std::string path = rtl::ResolvePath(fileName);
    if (path.empty() || !WriteDocumentFile(path, rtf::WriteRtf(content_))) return false;
    fullName_ = rtl::ExpandFileName(path);
    // A new saved state may be shown again, even if handing over the previous one failed.
    shown_ = showTried_ = false;
    return true;
}

bool TWordDocument::Show() {
    if (fullName_.empty()) return false;
    // One hand-over per saved state: an opener that failed was reported once already and
    // is not tried (and reported) again when the application lets the document go.
    if (showTried_) return shown_;
    showTried_ = true;
    shown_ = ShowDocument(fullName_);
    return shown_;
}

TWordDocument* TWordDocuments::Add(const std::string& templateName) {
    rtf::Document content;
    // A blank document is A4, as the word processor's normal template has it here.
    content.page.paperWidth = rtf::CmToTwips(21.0);
    content.page.paperHeight = rtf::CmToTwips(29.7);
    if (!templateName.empty()) {
        auto read = ReadDocument(rtl::ResolvePath(templateName));
        if (!read) return nullptr;
        content = std::move(*read);
    }
    documents_.push_back(std::make_unique<TWordDocument>(std::move(content)));
    return documents_.back().get();
}

TWordDocument* TWordDocuments::Open(const std::string& fileName) {
    const std::string path = rtl::ResolvePath(fileName);
    auto read = ReadDocument(path);
    if (!read) return nullptr;
    documents_.push_back(std::make_unique<TWordDocument>(std::move(*read), rtl::ExpandFileName(path)));
    return documents_.back().get();
}

bool TWordApplication::Connect() {
    documents_.Clear();
    visible_ = false;
    return true;
}

void TWordApplication::Disconnect() {
    // Showing comes before Clear, which destroys the documents and ends the pointers that Add and
    // Open gave out. Documents without a file are dropped unshown.
    if (visible_)
        for (const auto& d : documents_.Items())
            d->Show();
    documents_.Clear();
    visible_ = false;
}

void TWordApplication::Quit() {
    documents_.Clear();
    visible_ = false;
}

void TWordApplication::Activate() {
    if (visible_ && ActiveDocument()) ActiveDocument()->Show();
}

rtf::Selection& TWordApplication::Selection() {
    TWordDocument* doc = ActiveDocument();
    if (!doc) throw std::logic_error("no document is open");
    return doc->Selection();
}

bool InsertFile(rtf::Selection& selection, const std::string& fileName) {
    std::string bytes;
    // The file is read whole before the selection is touched, so an unreadable file leaves the
    // document unchanged.
    if (!rtl::ReadFileBytes(rtl::ResolvePath(fileName), bytes)) return false;
    return selection.InsertFile(bytes);
}

bool AddPicture(rtf::Selection& selection, const std::string& fileName) {
    std::string bytes;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(fileName), bytes)) return false;
    return selection.AddPicture(std::move(bytes));
}

} // namespace office
