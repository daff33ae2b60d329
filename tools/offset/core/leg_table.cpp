/*
 * Converts the leg table between file bytes and an integer array, and single legs between integers
 * and editor text. Reading takes the last whole record, while writing leaves a file of just one,
 * so older records are gone after a save. The two lookups return 0 for no match, which a caller
 * must test before computing an index.
 */
#include "tools/offset/core/leg_table.h"

#include "platform/rtl/binrec.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "tools/shared/text_routines.h"

#include <cmath>
#include <limits>

namespace knickplan {

int SchenkelZeile(TSystem system, int winkel) {
    // The Zelon rows follow the three FU rows: Zelon with 30 degrees gives 3 + 2 = 5.
    const int basis = system == TSystem::Zelon ? 3 : 0;
    switch (winkel) {
    case 15:
        return basis + 1;
    case 30:
        return basis + 2;
    case 45:
        return basis + 3;
    default:
        return 0;
    }
}

int DNSpalte(int dn) {
    // Labels are compared as numbers, so "080" matches 80 and gives column 1.
    for (int k = 1; k <= DNAnzahl; ++k)
        if (rtl::StrToInt(std::string(DNListe[static_cast<std::size_t>(k - 1)])) == dn) return k;
    return 0;
}

std::string SchenkelSatzKodieren(const TSchenkelTabelle& tabelle) {
    // Allocated at full size because element i goes to byte i * 4; the last one, 84, fills bytes
    // 336 to 339.
    std::string satz(SchenkelSatzGroesse, '\0');
    for (long i = TSchenkelTabelle::Low; i <= TSchenkelTabelle::High; ++i)
        rtl::WriteLE<std::int32_t>(satz, static_cast<std::size_t>(i) * 4, tabelle[i]);
    return satz;
}

TSchenkelTabelle SchenkelSatzDekodieren(std::string_view satz) {
    if (satz.size() < SchenkelSatzGroesse) throw std::out_of_range("knickplan: short leg record");
    TSchenkelTabelle tabelle;
    for (long i = TSchenkelTabelle::Low; i <= TSchenkelTabelle::High; ++i)
        rtl::ReadLE<std::int32_t>(satz, static_cast<std::size_t>(i) * 4, tabelle[i]);
    return tabelle;
}

TSchenkelTabelle SchenkelTabelleLesen(const std::string& datei) {
    std::string bytes;
    if (!rtl::ReadFileBytes(datei, bytes))
        throw ETabellenFehler(rtl::FromUtf8("Datei kann nicht gelesen werden: ") + datei);
    // The division drops an incomplete tail: 700 bytes hold 2 records, the second is read from
    // byte 340 and the last 20 bytes are ignored.
    const std::size_t saetze = bytes.size() / SchenkelSatzGroesse;
    if (saetze == 0) throw ETabellenFehler(rtl::FromUtf8("Datei enthält keine Tabelle: ") + datei);
    return SchenkelSatzDekodieren(std::string_view(bytes).substr((saetze - 1) * SchenkelSatzGroesse));
}

void SchenkelTabelleSchreiben(const std::string& datei, const TSchenkelTabelle& tabelle) {
    if (!rtl::SafeWriteFile(datei, SchenkelSatzKodieren(tabelle)))
        throw ETabellenFehler(rtl::FromUtf8("Datei kann nicht geschrieben werden: ") + datei);
}

std::string ZellenText(std::int32_t wert) {
    return rtl::Format("%6.2f", {static_cast<double>(wert)});
}

std::int32_t ZellenWert(const std::string& text) {
    if (rtl::Trim(text).empty()) return 0;
    double wert = 0;
    if (!mivo_ofenix_tools::EingabeZuFloat(text, wert))
        throw rtl::EConvertError("'" + text + rtl::FromUtf8("' ist kein gültiger Gleitkommawert"));
    // Written as a negated comparison so that NaN fails too; it must come before the cast, which
    // is undefined for values outside the integer range.
    if (!(std::fabs(wert) <= std::numeric_limits<std::int32_t>::max()))
        throw rtl::EConvertError("'" + text + rtl::FromUtf8("' liegt außerhalb des gültigen Bereichs"));
    return static_cast<std::int32_t>(rtl::Round(wert));
}

} // namespace knickplan
