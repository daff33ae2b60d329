/*
 * Moves text, RTF and pictures between the program and the Qt clipboard. Each setter hands Put a
 * function that fills a mime data set: while the clipboard is open the formats gather in one
 * pending set, which the last Close publishes; otherwise each call publishes a new set that
 * replaces the previous contents. The getters read the system clipboard, so pending formats do not
 * show there until Close.
 */
#include "platform/vcl/clipboard.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <functional>
#include <memory>

#include "platform/vcl/qt_private.h"

namespace vcl {

namespace {
// Order of preference when reading: the first type present wins.
const char* const kRtfTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

std::unique_ptr<QMimeData> g_pending; // formats collected between Open and Close

QClipboard* Board() {
    priv::EnsureApp();
    return QGuiApplication::clipboard();
}

// The data to add formats to: the pending set while open, else a fresh one.
QMimeData* Target(int openCount) {
    if (openCount > 0) {
        if (!g_pending) g_pending = std::make_unique<QMimeData>();
        return g_pending.get();
    }
    // Null tells Put that nothing is open and it must publish at once.
    return nullptr;
}

void Put(int openCount, const std::function<void(QMimeData&)>& fill) {
    if (QMimeData* m = Target(openCount)) {
        fill(*m);
        return;
    }
    auto* m = new QMimeData;
    fill(*m);
    // The clipboard takes ownership of the set, hence the bare new.
    Board()->setMimeData(m);
}

QString TextOut(const std::string& text) {
    QString q = priv::ToQ(text);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return q;
}
} // namespace

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}

std::string TClipboard::AsText() const {
    QString q = Board()->text();
    // Line ends as the programs expect them: CR LF.
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CR LF was reduced to LF first, so existing pairs do not gain a second CR: "a\r\nb\nc"
    // becomes "a\r\nb\r\nc".
    q.replace(QChar('\n'), QStringLiteral("\r\n"));
    return priv::FromQ(q);
}

void TClipboard::SetAsText(const std::string& text) {
    Put(openCount_, [&](QMimeData& m) { m.setText(TextOut(text)); });
}

std::string TClipboard::AsRtf() const {
    const QMimeData* m = Board()->mimeData();
    if (!m) return {};
    for (const char* t : kRtfTypes)
        if (m->hasFormat(QLatin1String(t))) {
            const QByteArray b = m->data(QLatin1String(t));
            return std::string(b.constData(), static_cast<size_t>(b.size()));
        }
    return {};
}

void TClipboard::SetTextAndRtf(const std::string& text, const std::string& rtf) {
    Put(openCount_, [&](QMimeData& m) {
        // Both forms go into one set, as a second publication would discard the first.
        m.setText(TextOut(text));
        const QByteArray b(rtf.data(), static_cast<qsizetype>(rtf.size()));
        m.setData(QStringLiteral("text/rtf"), b);
        m.setData(QStringLiteral("application/rtf"), b);
    });
}

void TClipboard::SetBitmap(const TBitmap& bitmap) {
    const QImage img = priv::ImageOf(bitmap);
    Put(openCount_, [&](QMimeData& m) { m.setImageData(img); });
}

bool TClipboard::GetBitmap(TBitmap& into) const {
    const QMimeData* m = Board()->mimeData();
    if (!m || !m->hasImage()) return false;
    const QImage img = qvariant_cast<QImage>(m->imageData());
    // The target bitmap is left untouched on every failing path; past this point it takes the
    // picture's size and 32-bit pixels.
    if (img.isNull()) return false;
    into.SetSize(img.width(), img.height());
    priv::ImageOf(into) = img.convertToFormat(QImage::Format_RGB32);
    return true;
}

bool TClipboard::HasFormat(unsigned format) const {
    const QMimeData* m = Board()->mimeData();
    if (!m) return false;
    switch (format) {
    case CF_TEXT: return m->hasText();
    case CF_BITMAP: return m->hasImage();
    case CF_RTF:
        for (const char* t : kRtfTypes)
            if (m->hasFormat(QLatin1String(t))) return true;
        return false;
    default: return false;
    }
}

void TClipboard::Clear() {
    // Drops what was gathered so far; the empty set is still published by the last Close if
    // nothing is added.
    if (openCount_ > 0) g_pending = std::make_unique<QMimeData>();
    Board()->clear();
}

void TClipboard::Open() { ++openCount_; }

void TClipboard::Close() {
    if (openCount_ == 0) return;
    // Calls nest: after two Opens the first Close just lowers the count to 1, and the second
    // publishes. release passes ownership to the clipboard and leaves no pending set for the next
    // Open.
    if (--openCount_ == 0 && g_pending) Board()->setMimeData(g_pending.release());
}

} // namespace vcl
