/*
 * Issues invoice numbers from a counter file while holding an exclusive lock on a second file.
 * Ziehen takes the lock, raises the counter and keeps the lock; Behalten then confirms the number,
 * or the destructor restores the old value, and both release the lock. Other drawers using the
 * same lock therefore wait until the fate of the number is settled.
 */
#include "pricetool/docs/invoice_numbers.h"

#include "pricetool/docs/word_documents.h"
#include "pricetool/main/file_copy.h"

#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <chrono>
#include <thread>

namespace tarifo {

namespace {

// How long a second drawer waits for the first.
constexpr int kVersuche = 60;
// Sixty tries with this pause make a wait of about three seconds.
constexpr auto kPause = std::chrono::milliseconds(50);

bool ZaehlerSchreiben(const std::string& datei, std::int64_t nummer) {
    return rtl::SafeWriteFile(datei, std::to_string(nummer) + "\r\n");
}

} // namespace

std::string RechnungsSperrDatei(const std::string& zaehlerDatei) {
    return rtl::ChangeFileExt(zaehlerDatei, ".lck");
}

TRechnungsNummer::TRechnungsNummer(std::string zaehlerDatei) : datei_(rtl::ResolvePath(zaehlerDatei)) {}

TRechnungsNummer::~TRechnungsNummer() {
    // Still held: the invoice was not saved, so its number goes back.
    if (gezogen_) ZaehlerSchreiben(datei_, vorher_);
    // Released only after the old value is back: otherwise another drawer could draw in between
    // and have its count overwritten.
    Freigeben();
}

std::int64_t TRechnungsNummer::Ziehen() {
    const std::string sperre = RechnungsSperrDatei(datei_);
    if (!rtl::FileExists(sperre) && !rtl::WriteFileBytes(sperre, ""))
        throw EInOutError("Die Sperrdatei kann nicht angelegt werden: " + sperre);
    bool frei = false;
    for (int i = 0; i < kVersuche && !(frei = sperre_.Acquire(sperre, rtl::FileLock::Exclusive)); ++i)
        std::this_thread::sleep_for(kPause);
    if (!frei) throw EInOutError("Die Rechnungsnummer wird gerade vergeben: " + datei_);
    try {
        // The start value is stored as if already issued, so the first number drawn is one higher.
        if (!rtl::FileExists(datei_) && !rtl::SafeWriteFile(datei_, std::string(kErsteRechnungsNummer) + "\r\n"))
            throw EInOutError("Der Rechnungsz\xE4hler kann nicht geschrieben werden: " + datei_);
        std::string text;
        if (!rtl::ReadFileBytes(datei_, text))
            throw EInOutError("Der Rechnungsz\xE4hler kann nicht gelesen werden: " + datei_);
        // A counter typed in by hand may lack its line end; anything but a number is damage.
        const std::string zeile = rtl::Trim(text.substr(0, text.find_first_of("\r\n")));
        std::int64_t letzte = 0;
        if (!rtl::TryStrToInt64(zeile, letzte) || letzte < 0)
            throw EInOutError("Der Rechnungsz\xE4hler ist besch\xE4" "digt: " + datei_ +
                              "\r\nEr muss in einer Zeile die zuletzt vergebene Rechnungsnummer enthalten. "
                              "Bitte tragen Sie sie dort ein; bis dahin wird keine Rechnung geschrieben.");
        if (!ZaehlerSchreiben(datei_, letzte + 1))
            throw EInOutError("Der Rechnungsz\xE4hler kann nicht geschrieben werden: " + datei_);
        // Set only once the counter is written, so a failed draw leaves the destructor nothing to
        // restore. With 417 in the file, 418 is written and returned and vorher_ is 417.
        vorher_ = letzte;
        gezogen_ = true;
        return letzte + 1;
    } catch (...) {
        Freigeben();
        throw;
    }
}

void TRechnungsNummer::Behalten() {
    // Must be cleared, or the destructor would write the old value back.
    gezogen_ = false;
    Freigeben();
}

void TRechnungsNummer::Freigeben() {
    sperre_.Release();
}

} // namespace tarifo
