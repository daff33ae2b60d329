/*
 * Turns address records into the text lines of the list and searches those lines. ListeBilden
 * skips deleted records, has ListenZeileBilden format the others and sorts the result; the record
 * number travels with its line, because sorting breaks the link between line position and file
 * position.
 */
#include "tools/zazez/core/address_list.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>

namespace zazez {

namespace {

// With a width of 15, a text of 20 characters loses its last 5 and one of 3 gets 12 blanks, so the
// columns line up.
void Spalte(std::string& zeile, const std::string& text, std::size_t breite) {
    const std::size_t n = std::min(text.size(), breite);
    zeile.append(text, 0, n);
    zeile.append(breite - n, ' ');
}

} // namespace

std::string ListenZeileBilden(const TZazezAdresse& a, int nr) {
    std::string zeile;
    zeile.reserve(100);
    Spalte(zeile, a.Nachname, 15);
    Spalte(zeile, a.Vorname, 15);
    Spalte(zeile, a.Strasse, 15);
    Spalte(zeile, a.PLZ, 6);
    Spalte(zeile, a.Ort, 15);
    Spalte(zeile, a.Telefon, 15);
    Spalte(zeile, a.Telefax, 15);
    zeile += rtl::Format("%4.0f", {static_cast<double>(nr)});
    return zeile;
}

std::vector<ListenZeile> ListeBilden(const std::vector<TZazezAdresse>& adressen) {
    std::vector<ListenZeile> liste;
    for (std::size_t i = 0; i < adressen.size(); ++i) {
        if (IstGeloescht(adressen[i])) continue;
        // The number is the file position, not the place in the list: with record 1 of three
        // deleted, the lines carry 0 and 2.
        const int nr = static_cast<int>(i);
        liste.push_back({ListenZeileBilden(adressen[i], nr), nr});
    }
    std::stable_sort(liste.begin(), liste.end(), [](const ListenZeile& a, const ListenZeile& b) {
        return rtl::AnsiCompareText(a.text, b.text) < 0;
    });
    return liste;
}

bool ZeileEnthaelt(std::string_view zeile, std::string_view suchtext) {
    return rtl::Pos(rtl::UpperCase(suchtext), rtl::UpperCase(zeile)) > 0;
}

int LetzterTreffer(const std::vector<std::string>& zeilen, std::string_view suchtext) {
    int treffer = -1;
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (ZeileEnthaelt(zeilen[i], suchtext)) treffer = static_cast<int>(i);
    return treffer;
}

} // namespace zazez
