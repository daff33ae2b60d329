/*
 * Compares and sorts texts through one case-insensitive Qt collator per thread, looked up on each
 * comparison, so a new locale name in the format settings takes effect at the next one.
 */
#include "platform/vcl/collation.h"

#include "platform/rtl/locale.h"
#include "platform/vcl/qt_private.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <string>

namespace vcl {

namespace {

// One collator per locale name, made again only when the setting changes.
QCollator& Sortierer() {
    thread_local std::string name;
    thread_local QCollator collator;
    const std::string& gewuenscht = rtl::FormatSettings().LocaleName;
    // The stored name starts out empty, so a thread's first call builds the collator. Case
    // sensitivity must be set again after each rebuild.
    if (name != gewuenscht || name.empty()) {
        name = gewuenscht;
        collator = QCollator(QLocale(QString::fromStdString(name)));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return collator;
}

} // namespace

int AnsiCompareTextLocale(std::string_view a, std::string_view b) {
    const int c = Sortierer().compare(priv::ToQ(std::string(a)), priv::ToQ(std::string(b)));
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

void SortTextsLocale(std::vector<std::string>& texte) {
    std::sort(texte.begin(), texte.end(), [](const std::string& a, const std::string& b) {
        const int c = AnsiCompareTextLocale(a, b);
        return c != 0 ? c < 0 : a < b;
    });
}

} // namespace vcl
