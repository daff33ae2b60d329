// The invoice counter "rechnr.dat" of the program folder: one line, the last invoice
// number issued. Users sharing the folder share it, so drawing a number holds a lock
// beside it (a second drawer waits a moment, then gets an error), and a drawn number
// counts as issued only once the invoice is saved: until then the counter is given back
// when the invoice is not produced. The counter is written before the invoice is saved,
// so no two saved invoices carry the same number, whatever write fails.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/files.h"

namespace tarifo {

class TRechnungsNummer {
  public:
    explicit TRechnungsNummer(std::string zaehlerDatei);
    // Gives a drawn number back unless it was kept.
    ~TRechnungsNummer();
    TRechnungsNummer(const TRechnungsNummer&) = delete;
    TRechnungsNummer& operator=(const TRechnungsNummer&) = delete;

    // The next number, written to the counter at once (a missing counter starts at
    // 300585). EInOutError when the counter stays locked, cannot be written, or is damaged
    // (its line no number or without its line end); the counter is then as it was.
    std::int64_t Ziehen();
    // The drawn number is issued for good.
    void Behalten();

  private:
    void Freigeben();

    std::string datei_;
    rtl::FileLock sperre_;
    std::int64_t vorher_ = 0;
    bool gezogen_ = false;
};

// The lock file beside the counter.
std::string RechnungsSperrDatei(const std::string& zaehlerDatei);

} // namespace tarifo
