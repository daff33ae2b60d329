/*
 * Turns the lists picked by a code string into finished text lines: each raw line passes the level
 * filter, loses its level character and its markup, and then becomes a rule, a column change or a
 * line of text. A column change yields no output; it refills the table by which the following
 * lines are set. That table lives for the whole call, so columns set in one list still hold in the
 * next.
 */
#include "ui/framework/listing.h"

#include "common/numbers.h"
#include "common/text_cleaning.h"
#include "platform/rtl/array.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <cmath>

namespace ofenix {

namespace {

using TSpalten = rtl::Array<int, 1, ListingSpalten>;

// Millimetres on the page to character columns of the listing font.
int Spalte(std::string_view mm) {
    const double p = f_TextZahl(mm);
    // 0 stands for "no column" in Gesetzt; the upper limit also bounds how far a line is padded.
    if (!std::isfinite(p) || p <= 0 || p > 10000) return 0;
    // 44 characters span 85 mm: 170 mm gives column 88, the width of a rule line.
    return static_cast<int>(rtl::Round(p * 44 / 85));
}

void SpaltenSetzen(std::string_view rest, TSpalten& spalten) {
    // A shorter line of positions must not leave columns of the previous one behind.
    for (int& s : spalten)
        s = 0;
    int k = 1;
    while (k <= ListingSpalten) {
        const std::size_t semikolon = rest.find(';');
        spalten[k++] = Spalte(rest.substr(0, semikolon));
        if (semikolon == std::string_view::npos) break;
        rest.remove_prefix(semikolon + 1);
    }
}

std::string Gesetzt(std::string_view zeile, const TSpalten& spalten) {
    std::size_t semikolon = zeile.find(';');
    std::string out(zeile.substr(0, semikolon));
    for (int k = 1; semikolon != std::string_view::npos; ++k) {
        zeile.remove_prefix(semikolon + 1);
        semikolon = zeile.find(';');
        const int spalte = k <= ListingSpalten ? spalten[k] : 0;
        if (spalte <= 0) {
            // A cell without a column follows after a blank; it must not overwrite the text.
            out += ' ';
        } else if (static_cast<int>(out.size()) < spalte) {
            out.resize(static_cast<std::size_t>(spalte), ' ');
        } else {
            // Text that runs past the column is cut one character behind it: with column 10, 15
            // characters shrink to 11 and the cell follows there, while exactly 10 stay as they
            // are.
            out.resize(std::min(out.size(), static_cast<std::size_t>(spalte) + 1));
        }
        out.append(zeile.substr(0, semikolon));
    }
    return out;
}

} // namespace

std::vector<std::string> f_ListingZeilen(std::string_view codes,
                                         const std::function<const rtl::TStringList*(int liste)>& liste,
                                         int hoechsteStufe, bool alle) {
    std::vector<std::string> zeilen;
    TSpalten spalten{};
    for (const char code : codes) {
        const rtl::TStringList* quelle = liste(f_ZeichenZahl(code));
        if (!quelle) continue;
        for (int i = 0; i < quelle->Count(); ++i) {
            const std::string& roh = quelle->Strings(i);
            if (roh.empty()) continue;
            if (!alle && f_ZeichenZahl(roh[0]) > hoechsteStufe) continue;
            std::string zeile = roh.substr(1);
            P_MarkupEntfernen(zeile);
            if (zeile == "-" || zeile == "*" || zeile == "=") {
                zeilen.emplace_back(ListingLinienBreite, zeile[0]);
            } else if (rtl::StartsText("TAB", zeile)) {
                SpaltenSetzen(std::string_view(zeile).substr(3), spalten);
            } else {
                zeilen.push_back(Gesetzt(zeile, spalten));
            }
        }
    }
    return zeilen;
}

} // namespace ofenix
