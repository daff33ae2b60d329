/*
 * Turns section records into fixed-layout bytes and back, and reads, checks, replaces and converts
 * the files that hold them. Field tables give the offset and capacity of the texts, so one pair of
 * loops serves both record kinds, while numbers, flags and the remark are handled by separate
 * offsets. Reads of a project file pass through one check of its size and first ten records before
 * anything is decoded. Replacing a single record takes the folder lock first, then reads, compares
 * and writes the whole file. A process-wide map remembers the records written here, so a later
 * replacement can recognise them.
 */
#include "pricetool/main/section_record.h"

#include "pricetool/main/file_copy.h"

#include "platform/rtl/binrec.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <thread>

namespace tarifo {

namespace {

// A text field or a row of text fields: count short strings of the capacity one after
// the other from the offset.
struct TTextFeld {
    std::string_view name;
    std::size_t offset;
    // Characters without the length byte, so each element takes kapazitaet + 1 bytes in the
    // record.
    std::size_t kapazitaet;
    long anzahl;
    // Gives the string for element i, counted from 1; single fields ignore i.
    std::string& (*wert)(TAbschnittSatz& s, long i);
};

template <std::string TAbschnittSatz::*M> std::string& Einzeln(TAbschnittSatz& s, long) {
    return s.*M;
}
// The member is an auto parameter because the rows differ in length and so in type. The index goes
// straight to the array, whose first element is 1.
template <auto M> std::string& Reihe(TAbschnittSatz& s, long i) {
    return (s.*M)[i];
}

// The record of the project file, in stored order.
constexpr std::array<TTextFeld, 11> kFelder{{
    {"Name", 0, 254, 1, &Einzeln<&TAbschnittSatz::Name>},
    {"Zeilen", 255, 80, kZeilenAnzahl, &Reihe<&TAbschnittSatz::Zeilen>},
    {"Datum", 2685, 12, 1, &Einzeln<&TAbschnittSatz::Datum>},
    {"Rabatt", 2698, 12, kRabattGruppen, &Reihe<&TAbschnittSatz::Rabatt>},
    {"TZ", 3088, 12, kRabattGruppen, &Reihe<&TAbschnittSatz::TZ>},
    {"SystemNr", 3478, 12, 1, &Einzeln<&TAbschnittSatz::SystemNr>},
    {"DnIndex", 3491, 3, 1, &Einzeln<&TAbschnittSatz::DnIndex>},
    {"ObjektRabatt", 3495, 12, 1, &Einzeln<&TAbschnittSatz::ObjektRabatt>},
    // 3508: a reserved string[254], written empty
    {"Anzahl", 3763, 8, kPositionenMax, &Reihe<&TAbschnittSatz::Anzahl>},
    {"ArtId", 4213, 12, kPositionenMax, &Reihe<&TAbschnittSatz::ArtId>},
    {"Position", 4863, 30, kPositionenMax, &Reihe<&TAbschnittSatz::Position>},
}};
// The last position text ends at 4863 + 50 x 31 = 6413, so three unused bytes precede this number.
constexpr std::size_t kPosAnzahl = 6416;
constexpr std::size_t kGespeichert = 6420;
constexpr std::size_t kBemerkungDa = 6421;
constexpr std::size_t kKonditionenAn = 6422;
constexpr TTextFeld kLzProzent{"LzProzent", 6436, 8, 1, &Einzeln<&TAbschnittSatz::LzProzent>};
constexpr TTextFeld kMontagetermin{"Montagetermin", 6445, 30, 1, &Einzeln<&TAbschnittSatz::Montagetermin>};
// The remark is no length-prefixed string, so it stays out of the field tables. Its 1000 bytes end
// at 7478, two short of the record size.
constexpr std::size_t kBemerkung = 6478;

// The old record: fewer text lines, no surcharges, positions and alloy share.
constexpr std::array<TTextFeld, 9> kAltFelder{{
    {"Name", 0, 80, 1, &Einzeln<&TAbschnittSatz::Name>},
    {"Zeilen", 81, 80, 15, &Reihe<&TAbschnittSatz::Zeilen>},
    {"Datum", 1296, 12, 1, &Einzeln<&TAbschnittSatz::Datum>},
    {"Rabatt", 1309, 12, kRabattGruppen, &Reihe<&TAbschnittSatz::Rabatt>},
    {"SystemNr", 1699, 12, 1, &Einzeln<&TAbschnittSatz::SystemNr>},
    {"DnIndex", 1712, 3, 1, &Einzeln<&TAbschnittSatz::DnIndex>},
    {"ObjektRabatt", 1716, 12, 1, &Einzeln<&TAbschnittSatz::ObjektRabatt>},
    {"Anzahl", 1729, 8, kPositionenMax, &Reihe<&TAbschnittSatz::Anzahl>},
    {"ArtId", 2179, 12, kPositionenMax, &Reihe<&TAbschnittSatz::ArtId>},
}};
// The article numbers end at 2179 + 50 x 13 = 2829; as in the new record, three bytes are skipped
// before the count.
constexpr std::size_t kAltPosAnzahl = 2832;
constexpr std::size_t kAltGespeichert = 2836;
constexpr std::size_t kAltBemerkungDa = 2837;
constexpr std::size_t kAltKonditionenAn = 2838;
constexpr std::size_t kAltBemerkung = 2839;

void TexteSchreiben(std::string& record, const TTextFeld& f, const TAbschnittSatz& satz) {
    // The accessor only reads here.
    auto& s = const_cast<TAbschnittSatz&>(satz);
    // Element i starts (i - 1) strides behind the offset: the third discount lies at 2698 + 2 x 13
    // = 2724.
    for (long i = 1; i <= f.anzahl; ++i)
        rtl::WriteShortString(record, f.offset + static_cast<std::size_t>(i - 1) * (f.kapazitaet + 1),
                              f.kapazitaet, f.wert(s, i));
}

// Mirror of TexteSchreiben with the same stride, so both directions agree as long as they use the
// same table entry. It checks no lengths itself; LaengenGueltig does that on the raw bytes.
void TexteLesen(std::string_view record, const TTextFeld& f, TAbschnittSatz& satz) {
    for (long i = 1; i <= f.anzahl; ++i)
        rtl::ReadShortString(record, f.offset + static_cast<std::size_t>(i - 1) * (f.kapazitaet + 1),
                             f.kapazitaet, f.wert(satz, i));
}

// Any nonzero byte counts as set here; the stricter rule of 0 or 1 is kept by FlaggeGueltig.
bool Flagge(std::string_view record, std::size_t offset) {
    return record[offset] != 0;
}

// The text ends at the first end mark or zero byte. If neither occurs, the search gives npos and
// all 1000 bytes are the remark.
std::string BemerkungLesen(std::string_view record, std::size_t offset) {
    const std::string_view feld = record.substr(offset, kBemerkungLaenge);
    // The explicit length 2 keeps the zero byte in the search set; without it the literal would
    // end before that byte.
    const std::size_t ende = feld.find_first_of(std::string_view("\x1B\0", 2));
    return std::string(feld.substr(0, ende));
}

// A text field whose length byte exceeds its capacity was not written by the program.
bool LaengenGueltig(std::string_view record, const TTextFeld& f) {
    // Counts from 0, unlike the loops that read and write, but reaches the same length bytes.
    for (long i = 0; i < f.anzahl; ++i)
        if (static_cast<unsigned char>(record[f.offset + static_cast<std::size_t>(i) * (f.kapazitaet + 1)]) >
            f.kapazitaet)
            return false;
    return true;
}

bool FlaggeGueltig(std::string_view record, std::size_t offset) {
    return record[offset] == 0 || record[offset] == 1;
}

// Empty or a whole number from 0 to max.
bool NummerGueltig(const std::string& text, int max) {
    // With max 30, "" and " 7 " pass, while "31", "-1" and "abc" fail.
    const std::string t = rtl::Trim(text);
    int n = 0;
    return t.empty() || (rtl::TryStrToInt(t, n) && n >= 0 && n <= max);
}

// The program stores a position's quantity as a number only; any other text is damage,
// which every total and document of the section would stumble over.
bool AnzahlenGueltig(const TAbschnittSatz& s) {
    // Only slots within the count are checked, so leftover text behind it does not matter. A count
    // of zero or below checks nothing and passes.
    for (int k = 1; k <= std::min(s.PosAnzahl, kPositionenMax); ++k) {
        const std::string t = rtl::Trim(s.Anzahl[k]);
        double zahl = 0;
        if (!t.empty() && !rtl::TryStrToFloat(t, zahl)) return false;
    }
    return true;
}

// What a section needs to be worked with: a system the program knows (the slots' empty
// marker 99 is none), a width index of the system's list and quantities that are numbers.
// A position count beyond the 50 slots is read as 50 where it is used.
bool InhaltGueltig(const TAbschnittSatz& s) {
    return NummerGueltig(s.SystemNr, kSystemNrMax) && NummerGueltig(s.DnIndex, kDnIndexMax) && AnzahlenGueltig(s);
}

// The path is resolved for the access, but the error text names the file as the caller gave it.
std::string DateiLesen(const std::string& datei) {
    std::string bytes;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(datei), bytes)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotFound, datei));
    return bytes;
}

// The project file's bytes once it is known to hold ten whole records.
std::string ProjektBytes(const std::string& datei) {
    std::string bytes = DateiLesen(datei);
    // The size must be a multiple of 7480 and at least 74800. A file of 82280 bytes passes with
    // eleven records, of which the loop below checks the first ten.
    if (bytes.size() % kAbschnittSatzGroesse != 0 ||
        bytes.size() < kAbschnittSatzGroesse * static_cast<std::size_t>(kAbschnittAnzahl))
        throw EUngueltigeProjektdatei(rtl::ErrorText(rtl::RtlError::InvalidFile, datei));
    for (std::size_t at = 0; at < kAbschnittSatzGroesse * kAbschnittAnzahl; at += kAbschnittSatzGroesse)
        if (!AbschnittSatzGueltig(std::string_view(bytes).substr(at, kAbschnittSatzGroesse)))
            throw EUngueltigeProjektdatei(rtl::ErrorText(rtl::RtlError::InvalidFile, datei));
    return bytes;
}

// Must run before an offset is computed: k = 0 would turn k - 1 into a huge unsigned value.
void PruefeAbschnitt(int k) {
    if (k < 1 || k > kAbschnittAnzahl) throw EInOutError("Section " + std::to_string(k) + " out of range");
}

// Raises an error on a failed write, so statements after a call run only when the file was
// written.
void Speichern(const std::string& datei, const std::string& bytes) {
    if (!rtl::SafeWriteFile(rtl::ResolvePath(datei), bytes)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));
}

} // namespace

namespace {

// The records this program wrote last into each file: finding one of them there again is
// finding the own state, whichever command wrote it.
std::map<std::pair<std::string, int>, TAbschnittSatz>& EigeneSaetze() {
    // Keyed by resolved path and section number, so different spellings that resolve to one path
    // share an entry. The map lives as long as the process.
    static std::map<std::pair<std::string, int>, TAbschnittSatz> saetze;
    return saetze;
}

} // namespace

std::string AbschnittSatzSchreiben(const TAbschnittSatz& satz) {
    // The record gets its full size at once because the fields are written in place. Gaps and the
    // reserved text stay zero since nothing writes there.
    std::string record(kAbschnittSatzGroesse, '\0');
    for (const TTextFeld& f : kFelder)
        TexteSchreiben(record, f, satz);
    rtl::WriteLE<std::int32_t>(record, kPosAnzahl, satz.PosAnzahl);
    record[kGespeichert] = satz.Gespeichert ? 1 : 0;
    record[kBemerkungDa] = satz.BemerkungDa ? 1 : 0;
    record[kKonditionenAn] = satz.KonditionenAn ? 1 : 0;
    TexteSchreiben(record, kLzProzent, satz);
    TexteSchreiben(record, kMontagetermin, satz);
    const std::string_view bemerkung = std::string_view(satz.Bemerkung).substr(0, kBemerkungLaenge);
    // Replaces as many bytes as it inserts, so the record keeps its length.
    record.replace(kBemerkung, bemerkung.size(), bemerkung);
    // A remark of "abc" fills 6478 to 6480 and gets its end mark at 6481. One of 1000 characters
    // fills the field and has no mark, which BemerkungLesen accepts.
    if (bemerkung.size() < kBemerkungLaenge) record[kBemerkung + bemerkung.size()] = kBemerkungEnde;
    return record;
}

TAbschnittSatz AbschnittSatzLesen(std::string_view record) {
    // Only a minimum is required: callers may pass the rest of a file, and bytes behind the first
    // record are ignored.
    if (record.size() < kAbschnittSatzGroesse) throw EInOutError(rtl::ErrorText(rtl::RtlError::ReadBeyondEnd));
    TAbschnittSatz s;
    for (const TTextFeld& f : kFelder)
        TexteLesen(record, f, s);
    rtl::ReadLE<std::int32_t>(record, kPosAnzahl, s.PosAnzahl);
    s.Gespeichert = Flagge(record, kGespeichert);
    s.BemerkungDa = Flagge(record, kBemerkungDa);
    s.KonditionenAn = Flagge(record, kKonditionenAn);
    TexteLesen(record, kLzProzent, s);
    TexteLesen(record, kMontagetermin, s);
    s.Bemerkung = BemerkungLesen(record, kBemerkung);
    return s;
}

// Checks the raw length and flag bytes before decoding. Decoding first would hide a flag of 2,
// which Flagge turns into true.
bool AbschnittSatzGueltig(std::string_view record) {
    if (record.size() < kAbschnittSatzGroesse) return false;
    for (const TTextFeld& f : kFelder)
        if (!LaengenGueltig(record, f)) return false;
    if (!LaengenGueltig(record, kLzProzent) || !LaengenGueltig(record, kMontagetermin)) return false;
    for (std::size_t flagge : {kGespeichert, kBemerkungDa, kKonditionenAn})
        if (!FlaggeGueltig(record, flagge)) return false;
    return InhaltGueltig(AbschnittSatzLesen(record));
}

bool AltSatzGueltig(std::string_view alt) {
    if (alt.size() < kAbschnittSatzAltGroesse) return false;
    for (const TTextFeld& f : kAltFelder)
        if (!LaengenGueltig(alt, f)) return false;
    for (std::size_t flagge : {kAltGespeichert, kAltBemerkungDa, kAltKonditionenAn})
        if (!FlaggeGueltig(alt, flagge)) return false;
    // The content rules are applied to the converted form, so old and new records share the same
    // limits.
    return InhaltGueltig(AltSatzKonvertieren(alt));
}

TAbschnittSatz AltSatzKonvertieren(std::string_view alt) {
    if (alt.size() < kAbschnittSatzAltGroesse) throw EInOutError(rtl::ErrorText(rtl::RtlError::ReadBeyondEnd));
    TAbschnittSatz s;
    // An old record fills only the first 15 of the 30 text lines; the other lines, the positions
    // and the mounting date keep their empty defaults.
    for (const TTextFeld& f : kAltFelder)
        TexteLesen(alt, f, s);
    rtl::ReadLE<std::int32_t>(alt, kAltPosAnzahl, s.PosAnzahl);
    s.Gespeichert = Flagge(alt, kAltGespeichert);
    s.BemerkungDa = Flagge(alt, kAltBemerkungDa);
    s.KonditionenAn = Flagge(alt, kAltKonditionenAn);
    s.Bemerkung = BemerkungLesen(alt, kAltBemerkung);
    // Set explicitly because the old layout has no such fields and they would otherwise stay
    // empty.
    s.TZ.fill("0,00");
    s.LzProzent = "100,00";
    return s;
}

void ProjektdateiLesen(const std::string& datei, TAbschnitte& abschnitte) {
    const std::string bytes = ProjektBytes(datei);
    // Decoded into a local array and moved over at the end, so an exception on the way leaves the
    // caller's sections untouched.
    TAbschnitte gelesen;
    for (int k = 1; k <= kAbschnittAnzahl; ++k)
        gelesen[k] = AbschnittSatzLesen(
            std::string_view(bytes).substr(static_cast<std::size_t>(k - 1) * kAbschnittSatzGroesse));
    abschnitte = std::move(gelesen);
}

TAbschnittSatz AbschnittLesen(const std::string& datei, int k) {
    PruefeAbschnitt(k);
    // Loads and checks the whole file even for one section, so damage in another of the ten
    // records also refuses this read.
    const std::string bytes = ProjektBytes(datei);
    return AbschnittSatzLesen(
        std::string_view(bytes).substr(static_cast<std::size_t>(k - 1) * kAbschnittSatzGroesse));
}

void ProjektdateiSchreiben(const std::string& datei, const TAbschnitte& abschnitte) {
    std::string bytes;
    bytes.reserve(kAbschnittSatzGroesse * kAbschnittAnzahl);
    for (const TAbschnittSatz& s : abschnitte)
        bytes += AbschnittSatzSchreiben(s);
    Speichern(datei, bytes);
    // Entered only after the write succeeded; a failed one leaves the remembered records as they
    // were.
    for (int k = 1; k <= kAbschnittAnzahl; ++k)
        EigeneSaetze()[std::make_pair(rtl::ResolvePath(datei), k)] = abschnitte[k];
}

TProjektSchreibSperre::TProjektSchreibSperre(const std::string& datei) {
    std::string ordner = rtl::ExtractFileDir(rtl::ResolvePath(datei));
    // A bare file name without a folder part locks the current folder.
    if (ordner.empty()) ordner = ".";
    // Another user's write takes milliseconds; one that holds the lock for seconds hangs.
    for (int i = 0; i < 100; ++i) {
        // Up to 100 tries with pauses of 30 ms give about three seconds of waiting before the
        // error below.
        if (sperre_.Acquire(ordner, rtl::FileLock::Exclusive)) return;
        // No folder: the read that follows reports the missing file.
        if (!rtl::DirectoryExists(ordner)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));
}

// Afterwards only the caller's own test can accept a record on disk, until the next write fills
// the map again.
void EigeneSaetzeVergessen() {
    EigeneSaetze().clear();
}

bool AbschnittSchreibenWennEigen(const std::string& datei, int k, const TAbschnittSatz& satz,
                                 const std::function<bool(const TAbschnittSatz& aufPlatte)>& eigen) {
    PruefeAbschnitt(k);
    // Taken before the file is read and held until the function returns. Reading first would let
    // another user's write slip in between and be overwritten with old bytes.
    const TProjektSchreibSperre sperre(datei);
    std::string bytes = ProjektBytes(datei);
    const std::size_t at = static_cast<std::size_t>(k - 1) * kAbschnittSatzGroesse;
    const auto schluessel = std::make_pair(rtl::ResolvePath(datei), k);
    // An empty function skips the comparison, and the record is replaced whatever the file holds.
    if (eigen) {
        const TAbschnittSatz aufPlatte = AbschnittSatzLesen(std::string_view(bytes).substr(at, kAbschnittSatzGroesse));
        const auto zuletzt = EigeneSaetze().find(schluessel);
        // Refuses only when both tests fail: the caller rejects the record on disk, and it differs
        // from the last one written here or none is remembered.
        if (!eigen(aufPlatte) && (zuletzt == EigeneSaetze().end() || !(zuletzt->second == aufPlatte))) return false;
    }
    // Old and new record have the same length, so the other sections and any records behind the
    // tenth keep their places and bytes.
    bytes.replace(at, kAbschnittSatzGroesse, AbschnittSatzSchreiben(satz));
    Speichern(datei, bytes);
    EigeneSaetze()[schluessel] = satz;
    return true;
}

void AbschnittSchreiben(const std::string& datei, int k, const TAbschnittSatz& satz) {
    // Without a test the result can only be true, so it is dropped; lock, file check and errors
    // apply as usual.
    AbschnittSchreibenWennEigen(datei, k, satz, nullptr);
}

void KlkKonvertieren(const std::string& alteDatei, const std::string& neueDatei) {
    const std::string alt = DateiLesen(alteDatei);
    if (alt.size() % kAbschnittSatzAltGroesse != 0 ||
        alt.size() < kAbschnittSatzAltGroesse * static_cast<std::size_t>(kAbschnittAnzahl))
        throw EUngueltigeProjektdatei(rtl::ErrorText(rtl::RtlError::InvalidFile, alteDatei));
    // Goes through the whole file, not just ten records, because the loop below converts every
    // record. One invalid record stops the conversion before the new file is touched.
    for (std::size_t at = 0; at < alt.size(); at += kAbschnittSatzAltGroesse)
        if (!AltSatzGueltig(std::string_view(alt).substr(at, kAbschnittSatzAltGroesse)))
            throw EUngueltigeProjektdatei(rtl::ErrorText(rtl::RtlError::InvalidFile, alteDatei));
    std::string neu;
    // Ten old records of 38400 bytes become 74800.
    neu.reserve(alt.size() / kAbschnittSatzAltGroesse * kAbschnittSatzGroesse);
    for (std::size_t at = 0; at < alt.size(); at += kAbschnittSatzAltGroesse)
        neu += AbschnittSatzSchreiben(AltSatzKonvertieren(std::string_view(alt).substr(at)));
    Speichern(neueDatei, neu);
}

} // namespace tarifo
