/*
 * Converts stock records to and from fixed blocks of 567 bytes and reads or writes the whole stock
 * file as a run of such blocks. LagerFelder drives both directions, so encoder and decoder share
 * one layout. LagerZahl turns the number texts, which the records keep as entered, into values
 * when a caller needs to calculate.
 */
#include "tools/lager/core/stock_record.h"

#include "platform/rtl/binrec.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/sysutils.h"
#include "tools/shared/text_routines.h"

namespace roriz {

std::string SatzKodieren(const TLagerSatz& satz) {
    std::string record(LagerSatzGroesse, '\0');
    // A field takes 81 bytes, a length byte and 80 characters, so SOLL starts at 81 and IST at
    // 162.
    for (const LagerFeld& f : LagerFelder)
        rtl::WriteShortString(record, f.offset, LagerFeldLaenge, satz.*f.member);
    return record;
}

TLagerSatz SatzDekodieren(std::string_view record, std::size_t offset) {
    // Must come before substr, which would silently return a shorter piece for a record cut off at
    // the end.
    if (!rtl::FitsAt(record.size(), offset, LagerSatzGroesse))
        throw ELagerFehler("Unvollst\xE4ndiger Lagersatz");
    const std::string_view satz = record.substr(offset, LagerSatzGroesse);
    TLagerSatz s;
    for (const LagerFeld& f : LagerFelder)
        rtl::ReadShortString(satz, f.offset, LagerFeldLaenge, s.*f.member);
    return s;
}

std::vector<TLagerSatz> LagerLesen(const std::string& path) {
    std::string bytes;
    if (!rtl::ReadFileBytes(path, bytes))
        throw ELagerFehler("Die Datei " + path + " kann nicht gelesen werden.");
    // 1134 bytes are two records; 1200 leave a rest of 66 and are refused. An empty file passes
    // and gives an empty stock.
    if (bytes.size() % LagerSatzGroesse != 0)
        throw ELagerFehler("Die Datei " + path + " endet mitten in einem Satz.");
    std::vector<TLagerSatz> saetze;
    saetze.reserve(bytes.size() / LagerSatzGroesse);
    for (std::size_t at = 0; at < bytes.size(); at += LagerSatzGroesse)
        saetze.push_back(SatzDekodieren(bytes, at));
    return saetze;
}

void LagerSchreiben(const std::string& path, const std::vector<TLagerSatz>& saetze) {
    std::string bytes;
    bytes.reserve(saetze.size() * LagerSatzGroesse);
    for (const TLagerSatz& s : saetze)
        bytes += SatzKodieren(s);
    if (!rtl::SafeWriteFile(path, bytes))
        throw ELagerFehler("Die Datei " + path + " kann nicht geschrieben werden.");
}

std::string DateiImOrdner(const std::string& ordner, std::string_view name) {
    return rtl::ResolvePath(rtl::IncludeTrailingPathDelimiter(ordner) + std::string(name));
}

double LagerZahl(std::string_view text) {
    double wert = 0;
    if (!mivo_ofenix_tools::EingabeZuFloat(text, wert))
        throw rtl::EConvertError(rtl::ErrorText(rtl::RtlError::NotAFloat, text));
    return wert;
}

} // namespace roriz
